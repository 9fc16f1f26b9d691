// Button pictures of the beam programs.

#include "shell/icones_flexion.h"

#include "shell/fenetre_bitmaps.h"

#include <algorithm>
#include <cmath>

// Draws the button pictures of the beam programs into the current cell of a TFenetre_bitmaps, and
// computes the points of a parabola through three given points for one of them. The local helpers
// Rect and Trait take fractions of the cell width and scale them, while direct calls on b need
// coordinates already multiplied by w. The public Icone functions test DC_memoire before drawing,
// and the local helpers rely on that. Several pictures start from a shared base, the motif or the
// block, and paint their own shapes over it, so the base must come first.
void Points_parabole(std::int32_t& n, double* X, double* Y, double x1, double y1, double x2, double y2, double x3,
                     double y3) {
  // The caller's n is changed too and must be read back. The arrays receive n + 1 points, so they
  // need up to 21 places.
  n = std::clamp(n, 1, 20);
  X[0] = x1;
  Y[0] = y1;
  X[n] = x3;
  Y[n] = y3;
  for (std::int32_t i = 1; i < n; ++i) {
    // o runs from -1 to 1, and the weights a, b, c sum to 1, each being 1 at its own point. With n
    // = 6, i = 3 gives o = 0 and exactly point 2; i = 1 gives 5/9, 5/9 and -1/9. An odd n steps
    // over point 2.
    const double o = 2.0 * i / n - 1;
    const double a = o * (o - 1) / 2, b = (1 - o) * (1 + o), c = o * (o + 1) / 2;
    X[i] = x1 * a + x2 * b + x3 * c;
    Y[i] = y1 * a + y2 * b + y3 * c;
  }
}

namespace {

void Rect(TFenetre_bitmaps& b, std::int32_t couleur, std::int32_t contour, double x1, double y1, double x2, double y2) {
  const double w = b.Largeur_case();
  b.Rectangle_plein(b.DC_memoire, couleur, contour, x1 * w, y1 * w, x2 * w, y2 * w);
}

void Trait(TFenetre_bitmaps& b, std::int32_t code, double x1, double y1, double x2, double y2) {
  const double w = b.Largeur_case();
  b.Segment(b.DC_memoire, code, x1 * w, y1 * w, x2 * w, y2 * w);
}

void Bloc(TFenetre_bitmaps& b) { Rect(b, 12, 4, 0.05, 0.05, 0.95, 0.25); }

}  // namespace

void Motif_commun_flexion(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  double X[8], Y[8];
  std::int32_t n = 6;
  Points_parabole(n, X, Y, 0.9 * w, 0.3 * w, 0.75 * w, 0.55 * w, 0.9 * w, 0.8 * w);
  // Two left corners around the n + 1 = 7 curve points make n + 3 = 9 points, within the 10
  // places. A larger n needs larger arrays here and above.
  double xs[10], ys[10];
  xs[0] = 0.1 * w, ys[0] = 0.3 * w;
  for (int i = 0; i <= n; ++i) xs[i + 1] = X[i], ys[i + 1] = Y[i];
  xs[n + 2] = 0.1 * w, ys[n + 2] = 0.8 * w;
  b.Polygone_plein(b.DC_memoire, 8, 4, n + 3, xs, ys);
  Trait(b, 41, 0.1, 0.55, 0.8, 0.55);
  b.Quadrilatere(b.DC_memoire, 15, 15, 0.15 * w, 0.65 * w, 0.35 * w, 0.65 * w, 0.35 * w, 0.75 * w, 0.15 * w, 0.75 * w);
  Rect(b, 8, 8, 0.05, 0.1, 0.95, 0.2);
}

void Icone_bibliotheque_flexion(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  Motif_commun_flexion(b);
  const double w = b.Largeur_case();
  // Four circles around (0.23, 0.25): centres 0.2 apart with a radius of 0.1, so that neighbours
  // just touch.
  for (double dx : {-0.1, 0.1})
    for (double dy : {-0.1, 0.1}) b.Cercle(b.DC_memoire, 13, 4, (0.23 + dx) * w, (0.25 + dy) * w, 0.1 * w);
}

void Icone_sections_flexion(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  Motif_commun_flexion(b);
  const double w = b.Largeur_case();
  double xs[16], ys[16];
  const std::int32_t n = TFenetre_bitmaps::Contour_profil(xs, ys, 0.4 * w, 0.09 * w);
  // The profile is moved to 0.43 both ways, over the motif already painted.
  for (int i = 0; i < n; ++i) xs[i] += 0.43 * w, ys[i] += 0.43 * w;
  b.Polygone_plein(b.DC_memoire, 14, 4, n, xs, ys);
}

namespace {

// An I outline of flanges of half widths a (top) and c (bottom).
void Profil_i(TFenetre_bitmaps& b, double a, double c) {
  const double w = b.Largeur_case();
  // t is the flange thickness and e half the web thickness. The half widths a and c must stay
  // above e for the flanges to stand out.
  const double t = 0.12, e = 0.06;
  const double px[12] = {0.5 - c, 0.5 + c, 0.5 + c, 0.5 + e, 0.5 + e, 0.5 + a,
                         0.5 + a, 0.5 - a, 0.5 - a, 0.5 - e, 0.5 - e, 0.5 - c};
  const double py[12] = {0.1, 0.1, 0.1 + t, 0.1 + t, 0.9 - t, 0.9 - t, 0.9, 0.9, 0.9 - t, 0.9 - t, 0.1 + t, 0.1 + t};
  double xs[12], ys[12];
  for (int i = 0; i < 12; ++i) xs[i] = px[i] * w, ys[i] = py[i] * w;
  b.Polygone_plein(b.DC_memoire, 14, 14, 12, xs, ys);
}

}  // namespace

void Icone_section_i(TFenetre_bitmaps& b) {
  if (b.DC_memoire) Profil_i(b, 0.35, 0.35);
}

void Icone_section_i_dissymetrique(TFenetre_bitmaps& b) {
  // The top flange runs from 0.25 to 0.75, the bottom one from 0.1 to 0.9.
  if (b.DC_memoire) Profil_i(b, 0.25, 0.4);
}

void Icone_liaisons_encastrement(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  Rect(b, 12, 4, 0.05, 0.05, 0.3, 0.95);
  // The beam starts at 0.3, the face of the wall, so the two touch.
  Rect(b, 14, 4, 0.3, 0.42, 0.95, 0.58);
}

void Icone_liaisons_rotation(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  Rect(b, 12, 4, 0.05, 0.05, 0.3, 0.95);
  Rect(b, 14, 4, 0.3, 0.42, 0.95, 0.58);
  Trait(b, 154, 0.6, 0.2, 0.6, 0.8);
}

void Icone_liaisons_deplacement(TFenetre_bitmaps& b, bool long_) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  Bloc(b);
  b.Cote_simple(b.DC_memoire, 154, 0.2 * w, 0.9 * w, 0.2 * w, 0.4 * w);
  Rect(b, 14, 4, 0.35, 0.5, long_ ? 0.95 : 0.75, 0.62);
}

void Icone_liaisons_rotation_imposee(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  // Cosine and sine of 20 degrees, the slope of both plates.
  const double c = 0.939692620785908, s = 0.342020143325669;
  for (auto [couleur, y0] : {std::pair{12, 0.3}, std::pair{14, 0.5}}) {
    const double x0 = 0.1, l = 0.8, e = 0.12;
    // Corners go l along the slope, then e across it. For y0 = 0.3 the far lower corner is at
    // about (0.85, 0.57). The second plate, 0.2 higher, leaves a gap of about 0.07 between them.
    const double xs[4] = {x0 * w, (x0 + l * c) * w, (x0 + l * c - e * s) * w, (x0 - e * s) * w};
    const double ys[4] = {y0 * w, (y0 + l * s) * w, (y0 + l * s + e * c) * w, (y0 + e * c) * w};
    b.Quadrilatere(b.DC_memoire, couleur, 4, xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
  }
  Trait(b, 154, 0.5, 0.1, 0.5, 0.9);
}

void Icone_ressort(TFenetre_bitmaps& b, bool double_) {
  if (!b.DC_memoire) return;
  Bloc(b);
  double y = 0.25;
  // Six strokes of 0.08 climb from the block's top at 0.25 to 0.73, the underside of the plate.
  // The swapped ends make each stroke start where the last one stopped.
  for (int i = 0; i < 6; ++i, y += 0.08) Trait(b, 124, i % 2 ? 0.6 : 0.4, y, i % 2 ? 0.4 : 0.6, y + 0.08);
  Rect(b, 14, 4, 0.1, 0.73, 0.9, 0.83);
  if (double_) Rect(b, 14, 4, 0.3, 0.85, 0.7, 0.93);
}

void Icone_ressort_rotation(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  Bloc(b);
  Trait(b, 124, 0.5, 0.25, 0.5, 0.5);
  Rect(b, 14, 4, 0.1, 0.5, 0.9, 0.62);
  // The turning arrow is centred at 0.56, the middle of the plate's thickness.
  b.Fleche(b.DC_memoire, 124, 0.5 * w, 0.56 * w, 0.8 * w, 0.75 * w, 0.2 * w, 0.75 * w);
}

void Icone_charges_3_flexion(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  b.Symbole_encastrement(b.DC_memoire, 9, 15, 0.55 * w, 0.1 * w, 0.45 * w, 0.7853981633974483, 1.3508848410436112);
}

void Icone_force_moment(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  b.Symbole_cercle(b.DC_memoire, 9, 15, 0.3 * w, 0.95 * w, 0.3 * w, 0.25 * w);
  Icone_charges_3_flexion(b);
}

namespace {

void Charge_repartie(TFenetre_bitmaps& b, bool fleches, double pas) {
  const double w = b.Largeur_case();
  Rect(b, 14, 4, 0.05, 0.05, 0.95, 0.2);
  if (!fleches) return;
  Trait(b, 144, 0.1, 0.2, 0.9, 0.2);
  for (int i = 0; i < 6; ++i) {
    const double x = 0.12 + i * 0.15;
    b.Cote_simple(b.DC_memoire, 101, x * w, (0.55 + i * pas) * w, x * w, 0.22 * w);
  }
}

}  // namespace

void Icone_charge_uniforme(TFenetre_bitmaps& b, bool fleches) {
  if (b.DC_memoire) Charge_repartie(b, fleches, 0);
}

void Icone_charge_trapeze(TFenetre_bitmaps& b, bool fleches) {
  if (b.DC_memoire) Charge_repartie(b, fleches, 0.05);
}

void Icone_rotation(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  b.Texte(b.DC_memoire, TFenetre_bitmaps::Couleur_icone(), 0.3 * w, 0.2 * w, 0, 0.6 * w, 0.4 * w, "P");
}

void Icone_valeur(TFenetre_bitmaps& b) {
  if (!b.DC_memoire) return;
  const double w = b.Largeur_case();
  b.Fleche_simple(b.DC_memoire, 151, 0.1 * w, 0.1 * w, 0.95 * w, 0.1 * w);
  b.Fleche_simple(b.DC_memoire, 151, 0.1 * w, 0.1 * w, 0.1 * w, 0.95 * w);
  b.Cote_simple(b.DC_memoire, 124, 0.55 * w, 0.95 * w, 0.55 * w, 0.6 * w);
  // The two guide lines meet at (0.55, 0.5) and drop to the axes, showing a point with its two
  // coordinates.
  Trait(b, 151, 0.55, 0.1, 0.55, 0.5);
  Trait(b, 151, 0.1, 0.5, 0.55, 0.5);
}
