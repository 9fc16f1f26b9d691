// The help picture of the beam and dideded programs: a question mark, its
// hook a twelve-corner outline above its dot.
#include "shell/fenetre_bitmaps.h"

void TFenetre_bitmaps::Icone_flexion_13() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double x0 = 0, y0 = 0;
  // Fractions of the cell, counter-clockwise from the foot of the stem.
  static constexpr double crochet[12][2] = {{0.44, 0.30}, {0.56, 0.30}, {0.56, 0.45}, {0.72, 0.58},
                                            {0.72, 0.80}, {0.58, 0.90}, {0.38, 0.90}, {0.26, 0.78},
                                            {0.38, 0.74}, {0.56, 0.78}, {0.60, 0.62}, {0.44, 0.50}};
  double xs[12], ys[12];
  for (int i = 0; i < 12; ++i) {
    xs[i] = x0 + crochet[i][0] * w;
    ys[i] = y0 + crochet[i][1] * w;
  }
  Polygone_plein(DC_memoire, 14, 14, 12, xs, ys);
  Rectangle_plein(DC_memoire, 14, 14, x0 + 0.44 * w, y0 + 0.1 * w, x0 + 0.56 * w, y0 + 0.22 * w);
}
