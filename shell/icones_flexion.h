#pragma once
// Button pictures of the beam programs, painted into the current cell of an
// image strip in fractions of the cell width w.

#include <cstdint>

class TFenetre_bitmaps;

// A filled outline with a straight and a parabolic edge, a line, a
// quadrilateral and a rectangle: the ground of the two pictures below.
void Motif_commun_flexion(TFenetre_bitmaps& b);
void Icone_bibliotheque_flexion(TFenetre_bitmaps& b);
void Icone_sections_flexion(TFenetre_bitmaps& b);
void Icone_section_i(TFenetre_bitmaps& b);
void Icone_section_i_dissymetrique(TFenetre_bitmaps& b);
void Icone_liaisons_encastrement(TFenetre_bitmaps& b);
void Icone_liaisons_rotation(TFenetre_bitmaps& b);
void Icone_liaisons_deplacement(TFenetre_bitmaps& b, bool long_);
void Icone_liaisons_rotation_imposee(TFenetre_bitmaps& b);
void Icone_ressort(TFenetre_bitmaps& b, bool double_);
void Icone_ressort_rotation(TFenetre_bitmaps& b);
void Icone_charges_3_flexion(TFenetre_bitmaps& b);
// A force arrow and the moment arc of the beam program.
void Icone_force_moment(TFenetre_bitmaps& b);
void Icone_charge_uniforme(TFenetre_bitmaps& b, bool fleches);
void Icone_charge_trapeze(TFenetre_bitmaps& b, bool fleches);
void Icone_rotation(TFenetre_bitmaps& b);
void Icone_valeur(TFenetre_bitmaps& b);

// The points of the parabola through three points: n brought into 1..20,
// n + 1 points from (x1, y1) to (x3, y3), the middle point at the middle.
void Points_parabole(std::int32_t& n, double* X, double* Y, double x1, double y1, double x2, double y2, double x3,
                     double y3);
