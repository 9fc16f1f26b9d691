#pragma once
// Button pictures of the plane programs' palettes, painted into the current
// cell of an image strip in fractions of the cell width.

#include <cstdint>

class TFenetre_bitmaps;

// A roller on a vertical wall: degree 2 free, degree 1 blocked.
void Icone_rouleau_vertical(TFenetre_bitmaps& b);
// Cells n and n + 1: the symmetry planes x = A and y = A.
void Icones_paire_liaisons(TFenetre_bitmaps& b, std::int32_t n);
void Icone_charge_lineique_plan(TFenetre_bitmaps& b);
void Icone_pression_plan(TFenetre_bitmaps& b);
// Rotation about the axis of revolution.
void Icone_charges_plan_6(TFenetre_bitmaps& b);
// A load spread over a surface with its letter: plate, zone or element.
void Icone_charge_surfacique(TFenetre_bitmaps& b, const char* lettre);
// A line load with its moments along a side.
void Icone_charge_lineique_plaque(TFenetre_bitmaps& b);
// A spring under a node, for the plate's elastic supports.
void Icone_ressort_plaque(TFenetre_bitmaps& b);
// A filled circle, the nodal mass.
void Icone_masse_nodale(TFenetre_bitmaps& b);
