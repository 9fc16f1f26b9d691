// Pictures of the result commands: internal forces, stresses and the kinds
// of result plots.

#include "shell/fenetre_bitmaps.h"

#include <string>

// ---------------------------------------------------------------- forces and stresses

void TFenetre_bitmaps::Icone_effort_normal() {
  if (DC_memoire) Lettres(Couleur_icone(), 0.5, 0.5, 0.6, "N");
}

void TFenetre_bitmaps::Icone_effort_tranchant() {
  if (DC_memoire) Lettres(Couleur_icone(), 0.5, 0.5, 0.6, "T");
}

void TFenetre_bitmaps::Icone_moment_torsion() {
  if (DC_memoire) Lettres(Couleur_icone(), 0.5, 0.5, 0.5, "MT");
}

void TFenetre_bitmaps::Icone_moment_flechissant() {
  if (DC_memoire) Lettres(Couleur_icone(), 0.5, 0.5, 0.5, "MF");
}

// A zero character draws the profile alone, without a letter.
void TFenetre_bitmaps::Icone_contrainte(char lettre) {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // A stress profile across a section.
  const double xs[10] = {0.3, 0.45, 0.55, 0.6, 0.62, 0.62, 0.6, 0.55, 0.45, 0.3};
  // Ten points make nine segments. The ordinates climb by 0.1 w from 0.05 w to 0.95 w, so a change
  // in the number of points also needs a new step.
  for (int i = 0; i + 1 < 10; ++i) {
    Segment(DC_memoire, Couleur_icone(), xs[i] * w, (0.05 + 0.1 * i) * w, xs[i + 1] * w, (0.15 + 0.1 * i) * w);
  }
  if (lettre != '\0') Lettres(Couleur_icone(), 0.25, 0.5, 0.45, std::string(1, lettre));
}

// ---------------------------------------------------------------- result plots

void TFenetre_bitmaps::Axes_graphe() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // Both axes are one L-shaped polygon with arms 0.05 w thick. Its inner corner is at (0.1 w, 0.1
  // w), which is why the bars and arrows of the plots below start at 0.1 w.
  const double xs[6] = {0.05 * w, 0.05 * w, 0.95 * w, 0.95 * w, 0.1 * w, 0.1 * w};
  const double ys[6] = {0.95 * w, 0.05 * w, 0.05 * w, 0.1 * w, 0.1 * w, 0.95 * w};
  Polygone_plein(DC_memoire, 0, 14, 6, xs, ys);
}

void TFenetre_bitmaps::Icone_histogramme() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // The axes are painted first so that the plot lies over them.
  Axes_graphe();
  const std::int32_t couleurs[5] = {9, 10, 14, 14, 12};
  const double hauteurs[5] = {0.35, 0.6, 0.85, 0.5, 0.3};
  for (int i = 0; i < 5; ++i) {
    // A step of 0.16 w and a width of 0.13 w leave 0.03 w between bars. The fifth bar runs from
    // 0.79 w to 0.92 w, just inside the end of the axis at 0.95 w.
    const double x_ = (0.15 + 0.16 * i) * w;
    // The heights are ordinates of the bar tops, not lengths: 0.35 gives a bar 0.25 w tall, since
    // it stands on 0.1 w.
    Rectangle_plein(DC_memoire, couleurs[i], couleurs[i], x_, 0.1 * w, x_ + 0.13 * w, hauteurs[i] * w);
  }
}

void TFenetre_bitmaps::Icone_traits_couleurs() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Axes_graphe();
  const std::int32_t plumes[4] = {114, 144, 124, 134};
  for (int i = 0; i < 4; ++i) {
    const double y_ = (0.25 + 0.2 * i) * w;
    Segment(DC_memoire, plumes[i], 0.2 * w, y_, 0.9 * w, y_);
  }
}

void TFenetre_bitmaps::Icone_courbe_marquee(std::int32_t v) {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Axes_graphe();
  double xs[4] = {0.2, 0.4, 0.6, 0.85};
  double ys[4] = {0.3, 0.7, 0.45, 0.8};
  // Only the value 1 changes the curve, lowering its third point from 0.45 to 0.25; other values
  // share the same picture.
  if (v == 1) ys[2] = 0.25;
  // The points are scaled once, in place, so that lines and marks use identical coordinates.
  for (int i = 0; i < 4; ++i) xs[i] *= w, ys[i] *= w;
  for (int i = 0; i + 1 < 4; ++i) Segment(DC_memoire, 121, xs[i], ys[i], xs[i + 1], ys[i + 1]);
  // The marks wait until the whole line is drawn, so that no later segment crosses a square.
  for (int i = 0; i < 4; ++i) Carre(DC_memoire, 151, xs[i], ys[i], 0.07 * w);
}

void TFenetre_bitmaps::Icone_fleches_cotes() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Axes_graphe();
  const double hauteurs[5] = {0.4, 0.7, 0.85, 0.6, 0.35};
  for (int i = 0; i < 5; ++i) {
    const double x_ = (0.22 + 0.16 * i) * w;
    // Pens alternate along the row: 121 for the even arrows and 151 for the odd ones.
    Cote(DC_memoire, i % 2 ? 151 : 121, 2, 1, x_, 0.1 * w, x_, hauteurs[i] * w, false);
  }
}

void TFenetre_bitmaps::Icone_fleches_simples() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Axes_graphe();
  const std::int32_t plumes[5] = {121, 131, 151, 131, 121};
  const double hauteurs[5] = {0.4, 0.7, 0.85, 0.6, 0.35};
  for (int i = 0; i < 5; ++i) {
    const double x_ = (0.22 + 0.16 * i) * w;
    // The arrows stand where those of Icone_fleches_cotes do, but the pens mirror about the
    // tallest arrow in the middle.
    Cote_simple(DC_memoire, plumes[i], x_, 0.1 * w, x_, hauteurs[i] * w);
  }
}

void TFenetre_bitmaps::Icone_cercles() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Cercle(DC_memoire, 14, 14, 0.5 * w, 0.5 * w, 0.42 * w);
  // Both small discs must follow the large one, which would cover them. They stay inside it: the
  // first centre is 0.25 w from the middle, and 0.125 w of radius brings it to 0.375 w, below 0.42
  // w.
  Cercle(DC_memoire, 10, 10, 0.3 * w, 0.65 * w, 0.25 * w / 2);
  Cercle(DC_memoire, 10, 10, 0.68 * w, 0.35 * w, 0.25 * w / 2);
}
