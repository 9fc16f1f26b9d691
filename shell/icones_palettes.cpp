// Pictures of the supports and loads palettes.

#include "shell/fenetre_bitmaps.h"

#include "shell/transformation.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

}  // namespace

// ---------------------------------------------------------------- supports

void TFenetre_bitmaps::Icone_liaisons_1() {
  // Without a memory DC nothing is drawn, and the picture methods below open with the same test,
  // before any use of the cell width.
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // Fixed end: a wall with its hatching and a beam into it.
  Rectangle_plein(DC_memoire, 12, 12, 0.15 * w, 0.1 * w, 0.3 * w, 0.9 * w);
  // The four hatch strokes end on the left face of the wall at 0.15 w. For i = 0 the stroke runs
  // from (0.05 w, 0.1 w) to (0.15 w, 0.2 w), and for i = 3 it ends at 0.8 w, so the hatching stays
  // within the height of the wall.
  for (int i = 0; i < 4; ++i) {
    const double y_ = (0.2 + 0.2 * i) * w;
    Segment(DC_memoire, 124, 0.05 * w, y_ - 0.1 * w, 0.15 * w, y_);
  }
  // The beam starts at 0.3 w, exactly on the right face of the wall, so the two must be moved
  // together.
  Quadrilatere_contour(DC_memoire, 14, 14, 0.3 * w, 0.5 * w, 0.95 * w, 0.5 * w, 0.12 * w);
}

void TFenetre_bitmaps::Icone_liaisons_2() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // Pin: a triangle on hatched ground.
  Triangle_plein(DC_memoire, 12, 12, 0.2 * w, 0.3 * w, 0.8 * w, 0.3 * w, 0.5 * w, 0.8 * w);
  // The hinge is centred on the apex of the triangle and drawn after it, so that it covers the
  // tip.
  Cercle(DC_memoire, 14, 14, 0.5 * w, 0.8 * w, 0.08 * w);
  Segment(DC_memoire, 124, 0.1 * w, 0.25 * w, 0.9 * w, 0.25 * w);
  // Each stroke hangs from the ground line at 0.25 w and slants back by 0.1 w: the first goes from
  // (0.2 w, 0.25 w) to (0.1 w, 0.1 w).
  for (int i = 0; i < 4; ++i) {
    const double x_ = (0.2 + 0.2 * i) * w;
    Segment(DC_memoire, 124, x_, 0.25 * w, x_ - 0.1 * w, 0.1 * w);
  }
}

void TFenetre_bitmaps::Icone_liaisons_3() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // A roller on an inclined plane: the roller support turned by 30 degrees.
  TTransformation t;
  // The turn is about the middle of the cell. Its cosine and sine are passed, not the angle
  // itself.
  t.Rotation(0.5 * w, 0.5 * w, std::cos(pi / 6), std::sin(pi / 6));
  // The support is laid out upright and every point goes through this helper, so triangle, rollers
  // and ground keep their relative places. A point that skipped it would stay unturned.
  const auto point = [&t](double x_, double y_, double& xr, double& yr) { t.Appliquer(x_, y_, xr, yr); };
  double xs[3], ys[3];
  point(0.25 * w, 0.4 * w, xs[0], ys[0]);
  point(0.75 * w, 0.4 * w, xs[1], ys[1]);
  point(0.5 * w, 0.85 * w, xs[2], ys[2]);
  Polygone_plein(DC_memoire, 12, 12, 3, xs, ys);
  // Upright, the rollers fill the gap between ground and triangle: centre 0.32 w and radius 0.07 w
  // give 0.25 w to 0.39 w, between 0.24 w and 0.4 w. Only the centres need turning, as a circle
  // looks the same at any angle.
  for (const double xr : {0.32, 0.5, 0.68}) {
    double x_ = 0, y_ = 0;
    point(xr * w, 0.32 * w, x_, y_);
    Cercle(DC_memoire, 14, 14, x_, y_, 0.07 * w);
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The ends of the ground line lie about 0.48 w from the middle of the cell, so they stay inside
  // the cell at any angle of the turn.
  point(0.1 * w, 0.24 * w, x1, y1);
  point(0.9 * w, 0.24 * w, x2, y2);
  Segment(DC_memoire, 124, x1, y1, x2, y2);
}

void TFenetre_bitmaps::Icone_liaisons_4() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // Slider: a beam end in a sleeve.
  Rectangle_plein(DC_memoire, 12, 12, 0.1 * w, 0.3 * w, 0.2 * w, 0.7 * w);
  Rectangle_plein(DC_memoire, 12, 12, 0.8 * w, 0.3 * w, 0.9 * w, 0.7 * w);
  // The beam end leaves 0.1 w free on either side, between the plates that stop at 0.2 w and start
  // again at 0.8 w.
  Quadrilatere_contour(DC_memoire, 14, 14, 0.3 * w, 0.5 * w, 0.7 * w, 0.5 * w, 0.2 * w);
}

void TFenetre_bitmaps::Icone_liaisons_5() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // Imposed displacement: a support and its dimension arrow.
  Triangle_plein(DC_memoire, 12, 12, 0.1 * w, 0.2 * w, 0.5 * w, 0.2 * w, 0.3 * w, 0.6 * w);
  Segment(DC_memoire, 124, 0.05 * w, 0.15 * w, 0.55 * w, 0.15 * w);
  Cote(DC_memoire, 154, 1, 2, 0.35 * w, 0.8 * w, 0.95 * w, 0.8 * w, false);
}

// This method chooses its cells itself, 21 to 23, where the single pictures above paint into the
// cell already chosen. The width is read once for all three, and cell 23 is the last one chosen on
// return.
void TFenetre_bitmaps::Icones_liaisons_suite() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // Springs in x, y and rotation.
  Choisir_case(21);
  Rectangle_plein(DC_memoire, 12, 12, 0.05 * w, 0.3 * w, 0.15 * w, 0.7 * w);
  Symbole_appui(DC_memoire, 141, 0.15 * w, 0.5 * w, 0.9 * w, 0.5 * w, 0.3 * w);
  Choisir_case(22);
  Rectangle_plein(DC_memoire, 12, 12, 0.3 * w, 0.05 * w, 0.7 * w, 0.15 * w);
  // This is the picture of cell 21 with x and y exchanged, plate and spring alike; a change to one
  // belongs in the other.
  Symbole_appui(DC_memoire, 141, 0.5 * w, 0.15 * w, 0.5 * w, 0.9 * w, 0.3 * w);
  Choisir_case(23);
  Rectangle_plein(DC_memoire, 12, 12, 0.4 * w, 0.4 * w, 0.6 * w, 0.6 * w);
  Fleche_courbe(DC_memoire, 141, 0.5 * w, 0.5 * w, 0.35 * w, 0, 1.5 * pi);
}

// Cells 38 and 39 are chosen here in turn, and 39 is the last one chosen on return.
void TFenetre_bitmaps::Icones_liaisons_fin() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // Symmetry plane and the removal of a support.
  Choisir_case(38);
  Quadrilatere_contour(DC_memoire, 14, 14, 0.5 * w, 0.05 * w, 0.5 * w, 0.95 * w, 0.06 * w);
  Cote(DC_memoire, 124, 2, 1, 0.15 * w, 0.5 * w, 0.85 * w, 0.5 * w, false);
  Choisir_case(39);
  Triangle_plein(DC_memoire, 12, 12, 0.2 * w, 0.2 * w, 0.8 * w, 0.2 * w, 0.5 * w, 0.7 * w);
  // The cross comes after the triangle so that it lies over the support it strikes out.
  Segment(DC_memoire, 154, 0.1 * w, 0.1 * w, 0.9 * w, 0.9 * w);
  Segment(DC_memoire, 154, 0.1 * w, 0.9 * w, 0.9 * w, 0.1 * w);
}

// ---------------------------------------------------------------- loads

void TFenetre_bitmaps::Icone_charges_1() {
  if (!DC_memoire) return;
  // Position and height go to Lettres as plain fractions, not multiplied by w as in the drawing
  // calls.
  Lettres(Couleur_icone(), 0.5, 0.5, 0.35, "NOM");
}

void TFenetre_bitmaps::Icone_charges_2() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Symbole_cercle(DC_memoire, 9, 9, 0.5 * w, 0.95 * w, 0.5 * w, 0.1 * w);
}

void TFenetre_bitmaps::Icone_charges_3() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Symbole_encastrement(DC_memoire, 9, 9, 0.5 * w, 0.5 * w, 0.3 * w, -0.25 * pi, 1.5 * pi);
}

void TFenetre_bitmaps::Icone_charges_6() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Cercle(DC_memoire, 13, 13, 0.5 * w, 0.5 * w, 0.3 * w);
}

void TFenetre_bitmaps::Icone_charges_7() {
  if (!DC_memoire) return;
  Lettres(Couleur_icone(), 0.5, 0.5, 0.6, "T");
}

void TFenetre_bitmaps::Icone_charges_8() {
  if (!DC_memoire) return;
  Lettres(Couleur_icone(), 0.5, 0.5, 0.5, "TE");
}

void TFenetre_bitmaps::Icone_charges_9() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // A load over the whole bar.
  Rectangle_plein(DC_memoire, 14, 14, 0.1 * w, 0.25 * w, 0.9 * w, 0.35 * w);
  // The load line and the dimension below share the ends of the bar, 0.1 w and 0.9 w; this is what
  // tells the picture from the partial load.
  Segment(DC_memoire, 144, 0.1 * w, 0.6 * w, 0.9 * w, 0.6 * w);
  Cote(DC_memoire, 101, 1, 1, 0.1 * w, 0.1 * w, 0.9 * w, 0.1 * w, false);
}

void TFenetre_bitmaps::Icone_charges_10() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // A load over part of the bar, placed from its start.
  Rectangle_plein(DC_memoire, 14, 14, 0.1 * w, 0.25 * w, 0.9 * w, 0.35 * w);
  // The load covers 0.4 w to 0.8 w. The first dimension measures its offset from the start of the
  // bar, 0.1 w to 0.4 w, and the second its length, so all three share these abscissas.
  Segment(DC_memoire, 144, 0.4 * w, 0.6 * w, 0.8 * w, 0.6 * w);
  Cote(DC_memoire, 101, 1, 1, 0.1 * w, 0.1 * w, 0.4 * w, 0.1 * w, false);
  Cote(DC_memoire, 101, 1, 1, 0.4 * w, 0.85 * w, 0.8 * w, 0.85 * w, false);
}
