// Pictures of the main bars: the mode pair, the common commands and the
// model and analysis commands of the frame program.

#include "shell/fenetre_bitmaps.h"

#include "foundation/geometrie_plane.h"
#include "foundation/outils_graphiques.h"

#include <cmath>
#include <numbers>

namespace {

// Paints button pictures into the current cell of a memory bitmap. Positions are fractions of the
// cell width w, with y growing upwards, so a picture follows the cell's size. Shapes are painted
// in order and later ones cover earlier ones, which several pictures use to hide joints. The Icone
// methods do nothing to the bitmap without a DC_memoire, while the shared marks Coche and
// Marque_bascule leave that test to their callers. The four mode pictures also record their cell
// number, inactive and active, for the two buttons.
constexpr double pi = std::numbers::pi;

}  // namespace

// ---------------------------------------------------------------- mode pair

void TFenetre_bitmaps::Icone_bascule_1() {
  // The cell number is recorded before the test of DC_memoire, so it is set even when nothing can
  // be drawn.
  Image_3000_inactif = Case_courante;
  if (DC_memoire) Coche(15);
}

void TFenetre_bitmaps::Icone_bascule_3() {
  Image_3000_actif = Case_courante;
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // The background must come first or it would cover the mark. The inactive picture draws its mark
  // in colour 15, which is the background here, hence the change to 12.
  Rectangle_plein(DC_memoire, 15, 15, 0.001 * w, 0.001 * w, 0.999 * w, 0.999 * w);
  Coche(12);
}

// A check mark of two bands: the first mode applies the tool.
void TFenetre_bitmaps::Coche(std::int32_t couleur) {
  const double w = Largeur_case();
  // The two bands share the point (0.2, 0.2), the low corner of the mark; moving it means changing
  // both lines.
  Quadrilatere_contour(DC_memoire, couleur, couleur, 0.05 * w, 0.5 * w, 0.2 * w, 0.2 * w, 0.05 * w);
  Quadrilatere_contour(DC_memoire, couleur, couleur, 0.2 * w, 0.2 * w, 0.8 * w, 0.8 * w, 0.05 * w);
}

// Two strokes crossing near the middle of the cell. Icone_loupe and Icone_repere_local also lay
// this mark over their own pictures.
void TFenetre_bitmaps::Marque_bascule() {
  const double w = Largeur_case();
  Quadrilatere_contour(DC_memoire, 12, 12, 0.2 * w, 0.2 * w, 0.8 * w, 0.8 * w, 0.05 * w);
  Quadrilatere_contour(DC_memoire, 12, 12, 0.6 * w, 0.2 * w, 0.4 * w, 0.9 * w, 0.05 * w);
}

void TFenetre_bitmaps::Icone_bascule_2() {
  Image_3002_inactif = Case_courante;
  if (DC_memoire) Marque_bascule();
}

void TFenetre_bitmaps::Icone_bascule_4() {
  Image_3002_actif = Case_courante;
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // The mark has colour 12 in both states, so this square alone tells the active picture from the
  // inactive one.
  Rectangle_plein(DC_memoire, 15, 15, 0.001 * w, 0.001 * w, 0.999 * w, 0.999 * w);
  Marque_bascule();
}

// ---------------------------------------------------------------- common commands

void TFenetre_bitmaps::Icone_nouveau() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double xs[5] = {0.2 * w, 0.2 * w, 0.8 * w, 0.8 * w, 0.6 * w};
  const double ys[5] = {0.05 * w, 0.95 * w, 0.95 * w, 0.25 * w, 0.05 * w};
  Polygone_plein(DC_memoire, 14, 4, 5, xs, ys);
  // The fold uses both ends of the page's cut corner, (0.6, 0.05) and (0.8, 0.25), so the two
  // shapes must be changed together.
  Triangle_plein(DC_memoire, 8, 4, 0.6 * w, 0.05 * w, 0.6 * w, 0.25 * w, 0.8 * w, 0.25 * w);
}

void TFenetre_bitmaps::Icone_ouvrir() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double xs1[6] = {0.05 * w, 0.05 * w, 0.15 * w, 0.4 * w, 0.45 * w, 0.8 * w};
  const double ys1[6] = {0.15 * w, 0.8 * w, 0.9 * w, 0.9 * w, 0.8 * w, 0.8 * w};
  // The back of the folder: six points for the left side and the tab, then a seventh at the lower
  // right to complete the outline.
  double xs[7], ys[7];
  for (int i = 0; i < 6; ++i) xs[i] = xs1[i], ys[i] = ys1[i];
  xs[6] = 0.8 * w, ys[6] = 0.15 * w;
  Polygone_plein(DC_memoire, 14, 4, 7, xs, ys);
  // The front shares the back's lower edge, from 0.05 to 0.8 at height 0.15, and leans right to
  // 0.98. Painted second, it hides the lower part of the back.
  const double xs2[4] = {0.05 * w, 0.25 * w, 0.98 * w, 0.8 * w};
  const double ys2[4] = {0.15 * w, 0.6 * w, 0.6 * w, 0.15 * w};
  Polygone_plein(DC_memoire, 6, 4, 4, xs2, ys2);
}

void TFenetre_bitmaps::Icone_enregistrer() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double xs[5] = {0.08 * w, 0.08 * w, 0.92 * w, 0.92 * w, 0.82 * w};
  const double ys[5] = {0.08 * w, 0.92 * w, 0.92 * w, 0.18 * w, 0.08 * w};
  Polygone_plein(DC_memoire, 7, 0, 5, xs, ys);
  // Both rectangles lie on the body and reach its edges, one at the top (0.92), the other at the
  // bottom (0.08), so they must follow it.
  Rectangle_plein(DC_memoire, 15, 0, 0.22 * w, 0.55 * w, 0.78 * w, 0.92 * w);
  Rectangle_plein(DC_memoire, 10, 0, 0.3 * w, 0.08 * w, 0.7 * w, 0.35 * w);
}

void TFenetre_bitmaps::Icone_aide() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // A question mark: its dot and its hook.
  Rectangle_plein(DC_memoire, 14, 0, 0.42 * w, 0.05 * w, 0.58 * w, 0.2 * w);
  const double xs[10] = {0.42 * w, 0.42 * w, 0.62 * w, 0.62 * w, 0.35 * w,
                         0.2 * w,  0.35 * w, 0.8 * w,  0.8 * w,  0.58 * w};
  const double ys[10] = {0.28 * w, 0.5 * w,  0.62 * w, 0.78 * w, 0.78 * w,
                         0.72 * w, 0.95 * w, 0.95 * w, 0.55 * w, 0.42 * w};
  double xs2[11], ys2[11];
  for (int i = 0; i < 10; ++i) xs2[i] = xs[i], ys2[i] = ys[i];
  // The eleventh point closes the foot of the stem at 0.28, giving it the same width as the dot
  // below, 0.42 to 0.58.
  xs2[10] = 0.58 * w, ys2[10] = 0.28 * w;
  Polygone_plein(DC_memoire, 14, 0, 11, xs2, ys2);
}

void TFenetre_bitmaps::Icone_imprimer() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double xs[4] = {0.25 * w, 0.25 * w, 0.75 * w, 0.75 * w};
  const double ys[4] = {0.5 * w, 0.95 * w, 0.95 * w, 0.5 * w};
  Polygone_plein(DC_memoire, 15, 0, 4, xs, ys);
  Symbole_bouton(DC_memoire, 8, 0, 0.05 * w, 0.1 * w, 0.7 * w, 0.35 * w, 0.15 * w, 0.15 * w);
  Symbole_bouton(DC_memoire, 14, 0, 0.12 * w, 0.18 * w, 0.2 * w, 0.08 * w, 0.03 * w, 0.03 * w);
  // At height 0.5 this slanted face runs from 0.25 to 0.75, exactly the sheet's lower edge.
  // Painted last, it hides that edge and the sheet seems to come out of the printer.
  Quadrilatere(DC_memoire, 14, 0, 0.2 * w, 0.45 * w, 0.3 * w, 0.55 * w, 0.8 * w, 0.55 * w, 0.7 * w, 0.45 * w);
}

void TFenetre_bitmaps::Icone_editions() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Rectangle_plein(DC_memoire, 14, 0, 0.15 * w, 0.05 * w, 0.85 * w, 0.95 * w);
  for (int i = 0; i < 5; ++i) {
    // Five lines at heights 0.8, 0.65, 0.5, 0.35 and 0.2, alternately long (to 0.75) and short (to
    // 0.6), so that they look like text.
    const double y_ = (0.8 - 0.15 * i) * w;
    Segment(DC_memoire, 41, 0.25 * w, y_, (i % 2 ? 0.6 : 0.75) * w, y_);
  }
}

void TFenetre_bitmaps::Icone_redessiner() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // Centre 0.5 plus radius 0.35 puts the top at 0.85, where the two strokes of the head meet;
  // another radius would need another 0.85.
  Fleche_angle(DC_memoire, 141, 0.5 * w, 0.5 * w, 0.35 * w);
  // The head of a turning arrow at the top of the circle.
  Segment(DC_memoire, 141, 0.5 * w, 0.85 * w, 0.7 * w, 0.98 * w);
  Segment(DC_memoire, 141, 0.5 * w, 0.85 * w, 0.68 * w, 0.7 * w);
}

void TFenetre_bitmaps::Icone_loupe(std::int32_t k) {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // The handle starts inside the lens, about 0.21 from its centre for a radius of 0.3, so the disc
  // painted next covers the joint.
  Quadrilatere_contour(DC_memoire, 6, 6, 0.55 * w, 0.45 * w, 0.92 * w, 0.08 * w, 0.14 * w);
  Cercle(DC_memoire, 15, 0, 0.4 * w, 0.6 * w, 0.3 * w);
  // Centre and half size of the sign in the lens. The corners of the window sign lie about 0.21
  // from the centre, within the radius of 0.3.
  const double c = 0.4 * w, d = 0.6 * w, a = 0.15 * w;
  switch (k) {
    case 1:  // zoom in
      Segment(DC_memoire, 124, c - a, d, c + a, d);
      Segment(DC_memoire, 124, c, d - a, c, d + a);
      break;
    case 2:  // zoom out
      Segment(DC_memoire, 124, c - a, d, c + a, d);
      break;
    case 3:  // a window
      Segment(DC_memoire, 124, c - a, d - a, c + a, d - a);
      Segment(DC_memoire, 124, c + a, d - a, c + a, d + a);
      Segment(DC_memoire, 124, c + a, d + a, c - a, d + a);
      Segment(DC_memoire, 124, c - a, d + a, c - a, d - a);
      break;
    // Any k other than 1, 2 or 3 comes here.
    default:  // the whole drawing
      Segment(DC_memoire, 124, c - a, d - a, c + a, d + a);
      Segment(DC_memoire, 124, c - a, d + a, c + a, d - a);
      Marque_bascule();
      break;
  }
}

void TFenetre_bitmaps::Icone_unites() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // A folding rule.
  const double xs[6] = {0.05 * w, 0.05 * w, 0.75 * w, 0.95 * w, 0.95 * w, 0.25 * w};
  const double ys[6] = {0.3 * w, 0.5 * w, 0.9 * w, 0.9 * w, 0.7 * w, 0.3 * w};
  Polygone_plein(DC_memoire, 14, 0, 6, xs, ys);
}

// ---------------------------------------------------------------- model and analysis

void TFenetre_bitmaps::Icone_calcul_statique() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Rectangle_plein(DC_memoire, 12, 0, 0.1 * w, 0.35 * w, 0.9 * w, 0.5 * w);
  // The loads stop at 0.55, just above the beam, whose top is at 0.5.
  Fleche_simple(DC_memoire, 151, 0.3 * w, 0.95 * w, 0.3 * w, 0.55 * w);
  Fleche_simple(DC_memoire, 151, 0.7 * w, 0.95 * w, 0.7 * w, 0.55 * w);
  Fleche(DC_memoire, 144, 0.5 * w, 0.3 * w, 0.75 * w, 0.15 * w, 0.25 * w, 0.15 * w);
}

void TFenetre_bitmaps::Icone_calcul_modal() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  double xp = 0, yp = 0;
  // 40 points make 39 segments, and dividing by 39 brings the last point to the end of one full
  // sine period: x runs from 0.05 to 0.95. The first point has no predecessor, so it draws
  // nothing.
  for (int i = 0; i < 40; ++i) {
    const double x_ = (0.05 + 0.9 * i / 39.0) * w;
    const double y_ = (0.5 + 0.35 * std::sin(2 * pi * i / 39.0)) * w;
    if (i > 0) Segment(DC_memoire, 144, xp, yp, x_, y_);
    xp = x_, yp = y_;
  }
}

void TFenetre_bitmaps::Icone_noeuds_poutres() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Segment(DC_memoire, 101, 0.15 * w, 0.2 * w, 0.15 * w, 0.8 * w);
  Segment(DC_memoire, 101, 0.15 * w, 0.8 * w, 0.85 * w, 0.8 * w);
  Fleche_simple(DC_memoire, 151, 0.5 * w, 0.45 * w, 0.5 * w, 0.75 * w);
  Fleche_simple(DC_memoire, 151, 0.5 * w, 0.45 * w, 0.85 * w, 0.45 * w);
  // The nodes come last, to cover the ends of the bars.
  Dessiner_noeud(15, 0.15 * w, 0.8 * w);
  Dessiner_noeud(15, 0.85 * w, 0.8 * w);
  Dessiner_noeud(15, 0.15 * w, 0.2 * w);
}

void TFenetre_bitmaps::Icone_materiaux() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Cercle(DC_memoire, 13, 0, 0.5 * w, 0.5 * w, 0.38 * w);
}

void TFenetre_bitmaps::Icone_sections() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  double xs[16], ys[16];
  // Contour_profil returns the number of points, which must not exceed the 16 places of the
  // arrays. The outline is then moved by half a cell both ways.
  const std::int32_t n = Contour_profil(xs, ys, 0.7 * w, 0.15 * w);
  for (int i = 0; i < n; ++i) xs[i] += 0.5 * w, ys[i] += 0.5 * w;
  Polygone_plein(DC_memoire, 14, 4, n, xs, ys);
}

void TFenetre_bitmaps::Icone_relaxations() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Rectangle_plein(DC_memoire, 14, 0, 0.05 * w, 0.42 * w, 0.95 * w, 0.58 * w);
  // The radius of 0.18 exceeds the bar's half height of 0.08, so the disc stands out above and
  // below it.
  Cercle(DC_memoire, 10, 0, 0.5 * w, 0.5 * w, 0.18 * w);
}

void TFenetre_bitmaps::Icone_liaisons() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Rectangle_plein(DC_memoire, 7, 0, 0.05 * w, 0.05 * w, 0.95 * w, 0.2 * w);
  // Rollers of radius 0.1 centred at 0.3 touch both the ground, whose top is at 0.2, and the
  // support's base at 0.4.
  Cercle(DC_memoire, 13, 0, 0.3 * w, 0.3 * w, 0.1 * w);
  Cercle(DC_memoire, 13, 0, 0.7 * w, 0.3 * w, 0.1 * w);
  Triangle_plein(DC_memoire, 12, 0, 0.15 * w, 0.4 * w, 0.85 * w, 0.4 * w, 0.5 * w, 0.9 * w);
}

void TFenetre_bitmaps::Icone_charges() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Rectangle_plein(DC_memoire, 14, 0, 0.05 * w, 0.05 * w, 0.95 * w, 0.25 * w);
  // The arrow stays 0.05 clear of the bar, whose top is at 0.25.
  Fleche_simple(DC_memoire, 121, 0.5 * w, 0.95 * w, 0.5 * w, 0.3 * w);
}

void TFenetre_bitmaps::Icone_section_droite() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double f = Facteur_ecran();
  Rectangle_plein(DC_memoire, 14, 0, 0.2 * w, 0.1 * w, 0.8 * w, 0.9 * w);
  Rectangle_plein(DC_memoire, 14, 4, 0.3 * w, 0.2 * w, 0.7 * w, 0.8 * w);
  // The thickness of this cutting line comes from the screen factor and not from w, unlike the
  // other sizes here.
  Quadrilatere_contour(DC_memoire, 14, 14, 0.5 * w, 0.05 * w, 0.5 * w, 0.95 * w, 0.6 * f);
}

void TFenetre_bitmaps::Icone_forme_section(std::int32_t c) {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double s = 0.06 * w;
  const auto marque = [&](double x_, double y_) {
    Rectangle_plein(DC_memoire, 14, 14, x_ - s, y_ - s, x_ + s, y_ + s);
  };
  // The points through which the user draws the shape.
  const double xa = 0.15 * w, ya = 0.2 * w, xb = 0.5 * w, yb = 0.85 * w, xc = 0.85 * w, yc = 0.2 * w;
  // With a, b and c the three marks: 480 draws the arc, 482 the lines ac and ab, 483 the arc and
  // its chord ac, and 484 the triangle. 479, 481 and any other value show the marks alone.
  if (c != 479 && c != 481) {
    double xo = 0, yo = 0;
    if (c == 480 || c == 483) {
      // The arc is skipped if no centre is found. For these points the centre is at about (0.5,
      // 0.43), with a radius of about 0.42.
      if (Cercle_trois_points(xo, yo, xa, ya, xb, yb, xc, yc)) {
        Fleche(DC_memoire, 101, xo, yo, xc, yc, xa, ya);
      }
    }
    if (c == 482 || c == 483 || c == 484) {
      Segment(DC_memoire, 101, xa, ya, xc, yc);
      if (c != 483) Segment(DC_memoire, 101, xa, ya, xb, yb);
      if (c == 484) Segment(DC_memoire, 101, xb, yb, xc, yc);
    }
  }
  // The marks are painted last so that they stay visible over the ends of the lines.
  marque(xa, ya);
  marque(xb, yb);
  marque(xc, yc);
}

void TFenetre_bitmaps::Icone_masses() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Cercle(DC_memoire, 11, 0, 0.5 * w, 0.5 * w, 0.3 * w);
}

void TFenetre_bitmaps::Icone_repere_local(std::int32_t c) {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Fleche_simple(DC_memoire, 21, 0.2 * w, 0.2 * w, 0.95 * w, 0.2 * w);
  Fleche_simple(DC_memoire, 21, 0.2 * w, 0.2 * w, 0.2 * w, 0.95 * w);
  // This square is centred on the origin of the axes, (0.2, 0.2), and covers the start of both
  // arrows.
  Rectangle_plein(DC_memoire, 14, 0, 0.1 * w, 0.1 * w, 0.3 * w, 0.3 * w);
  if (c == 443) Marque_bascule();
}
