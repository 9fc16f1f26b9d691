// Button pictures of the plane programs' palettes.

#include "plane/app/fenetres/icones_plan.h"

#include "shell/fenetre_bitmaps.h"

#include <numbers>

// Each function paints one palette picture, or two for the symmetry pair, as a few strokes and
// filled shapes placed by fractions of Largeur_case, so the pictures scale with the cell. Without
// a memory device context a function returns before it draws. They share no state but the strip
// passed in, and the caller chooses the cell first, except for Icones_paire_liaisons, which
// chooses its own two.
void Icone_rouleau_vertical(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  b.Triangle_plein(b.DC_memoire, 12, 12, 0.35 * w, 0.2 * w, 0.35 * w, 0.8 * w, 0.8 * w, 0.5 * w);
  for (const double y : {0.3, 0.5, 0.7}) b.Cercle(b.DC_memoire, 14, 14, 0.27 * w, y * w, 0.07 * w);
  b.Segment(b.DC_memoire, 124, 0.18 * w, 0.1 * w, 0.18 * w, 0.9 * w);
}

// Cell n + 1 is still the current one on return, so a caller that paints more has to choose its
// next cell again.
void Icones_paire_liaisons(TFenetre_bitmaps& b, std::int32_t n) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  // The plane as a long dashed line, the mirrored halves as two arrows.
  b.Choisir_case(n);
  // Five dashes of 0.12 w start 0.2 w apart: the first covers 0.05 to 0.17, the last 0.85 to 0.97,
  // so the line stays inside the cell.
  for (int i = 0; i < 5; ++i)
    b.Segment(b.DC_memoire, 121, 0.5 * w, (0.05 + 0.2 * i) * w, 0.5 * w, (0.17 + 0.2 * i) * w);
  b.Cote(b.DC_memoire, 151, 1, 2, 0.1 * w, 0.5 * w, 0.9 * w, 0.5 * w, false);
  b.Choisir_case(n + 1);
  for (int i = 0; i < 5; ++i)
    b.Segment(b.DC_memoire, 121, (0.05 + 0.2 * i) * w, 0.5 * w, (0.17 + 0.2 * i) * w, 0.5 * w);
  b.Cote(b.DC_memoire, 151, 1, 2, 0.5 * w, 0.1 * w, 0.5 * w, 0.9 * w, false);
}

void Icone_charge_lineique_plan(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  b.Segment(b.DC_memoire, 151, 0.1 * w, 0.15 * w, 0.9 * w, 0.15 * w);
  for (const double x : {0.15, 0.38, 0.62, 0.85}) b.Cote_simple(b.DC_memoire, 101, x * w, 0.85 * w, x * w, 0.18 * w);
  b.Segment(b.DC_memoire, 101, 0.15 * w, 0.85 * w, 0.85 * w, 0.85 * w);
}

void Icone_pression_plan(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  // Arrows normal to a curved face.
  b.Arc_general(b.DC_memoire, false, 151, 0.5 * w, -0.4 * w, 0.05 * w, 0.25 * w, 0.95 * w, 0.25 * w);
  b.Cote_simple(b.DC_memoire, 131, 0.5 * w, 0.9 * w, 0.5 * w, 0.4 * w);
  // The outer arrows mirror each other about 0.5 w and lean inwards, from 0.15 to 0.3 and from
  // 0.85 to 0.7, to meet the curve at a slant.
  b.Cote_simple(b.DC_memoire, 131, 0.15 * w, 0.8 * w, 0.3 * w, 0.33 * w);
  b.Cote_simple(b.DC_memoire, 131, 0.85 * w, 0.8 * w, 0.7 * w, 0.33 * w);
}

void Icone_charges_plan_6(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  b.Segment(b.DC_memoire, 123, 0.5 * w, 0.05 * w, 0.5 * w, 0.95 * w);
  b.Fleche_courbe(b.DC_memoire, 131, 0.5 * w, 0.5 * w, 0.3 * w, 0.25 * std::numbers::pi, 1.5 * std::numbers::pi);
}

void Icone_charge_surfacique(TFenetre_bitmaps& b, const char* lettre) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  b.Quadrilatere(b.DC_memoire, 14, 151, 0.1 * w, 0.1 * w, 0.9 * w, 0.1 * w, 0.7 * w, 0.45 * w, 0.3 * w, 0.45 * w);
  // The strokes end at 0.3 w, inside the trapezoid that spans 0.1 to 0.45, so the load seems to
  // land on the surface and not on its edge.
  for (const double x : {0.3, 0.5, 0.7}) b.Cote_simple(b.DC_memoire, 101, x * w, 0.9 * w, x * w, 0.3 * w);
  b.Texte_valeur(b.DC_memoire, 151, 0.15 * w, 0.75 * w, 0.3 * w, 0.2 * w, lettre);
}

void Icone_charge_lineique_plaque(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  b.Segment(b.DC_memoire, 151, 0.05 * w, 0.2 * w, 0.95 * w, 0.2 * w);
  for (const double x : {0.2, 0.5, 0.8}) b.Cote_simple(b.DC_memoire, 101, x * w, 0.75 * w, x * w, 0.22 * w);
  b.Fleche_courbe(b.DC_memoire, 131, 0.5 * w, 0.2 * w, 0.15 * w, 0, 1.5 * std::numbers::pi);
}

void Icone_ressort_plaque(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  b.Rectangle_plein(b.DC_memoire, 12, 12, 0.3 * w, 0.05 * w, 0.7 * w, 0.15 * w);
  // The spring starts at 0.15 w, where the bar ends, and stops at 0.8 w, inside the disc that
  // spans 0.77 to 0.93, so the three pieces join without a gap.
  b.Symbole_appui(b.DC_memoire, 141, 0.5 * w, 0.15 * w, 0.5 * w, 0.8 * w, 0.3 * w);
  b.Cercle(b.DC_memoire, 14, 14, 0.5 * w, 0.85 * w, 0.08 * w);
}

void Icone_masse_nodale(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  b.Cercle(b.DC_memoire, 11, 11, 0.5 * w, 0.5 * w, 0.25 * w);
}
