// The gear-tooth picture of the finite-element program's start screen.

#include "plane/app/titre_elements_finis.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

#include <cmath>

namespace {

// Rim rows from the bottom, 14 nodes each; the last is the rim's upper edge
// with the two root fillets. The tooth adds three rows of 4 nodes above the
// edge's four middle nodes.
constexpr std::int32_t colonnes_jante = 14;
// One x per column, symmetric about 0 and shared by the five rim rows, so the rim's vertical mesh
// lines are straight.
constexpr std::int32_t x_bord[colonnes_jante] = {-314, -199, -183, -157, -132, -115, -38,
                                                 38,   115,  132,  157,  183,  199,  314};
// Heights of row 4 only. Columns 1 to 5 trace the left root fillet (25, 5, 0, 5, 25) and columns 8
// to 12 mirror it on the right; both arrays must keep the same column order.
constexpr std::int32_t y_bord[colonnes_jante] = {25, 25, 5, 0, 5, 25, 25, 25, 25, 5, 0, 5, 25, 25};
constexpr std::int32_t y_rangs[4] = {-230, -143, -55, -15};
constexpr std::int32_t y_dent[3] = {92, 158, 225};

// Node numbers count from 1, row by row: row 4, column 13 gives 4 * 14 + 13 + 1 = 70, the last rim
// node.
std::int32_t Noeud_jante(std::int32_t rang, std::int32_t colonne) { return rang * colonnes_jante + colonne + 1; }

// Row 0 of the tooth is the edge's columns 5 to 8.
std::int32_t Noeud_dent(std::int32_t rang, std::int32_t colonne) {
  // Row 0 returns rim nodes 62 to 65, so tooth and rim share them without duplicates. New nodes
  // start at 71, and row 3, column 3 gives 70 + 8 + 3 + 1 = 82, which must equal nombre_noeuds.
  return rang == 0 ? Noeud_jante(4, 5 + colonne) : 5 * colonnes_jante + (rang - 1) * 4 + colonne + 1;
}

}  // namespace

const std::array<TFenetre_titre_mef::Point, TFenetre_titre_mef::nombre_noeuds>& TFenetre_titre_mef::Noeuds() {
  static const std::array<Point, nombre_noeuds> noeuds = [] {
    std::array<Point, nombre_noeuds> n{};
    for (std::int32_t r = 0; r < 5; ++r)
      for (std::int32_t c = 0; c < colonnes_jante; ++c)
        n[static_cast<std::size_t>(Noeud_jante(r, c) - 1)] = {x_bord[c], r < 4 ? y_rangs[r] : y_bord[c]};
    // The flanks run straight from the root points (+-115, 25) to the tip
    // corners (+-42, 225); each row is cut in three equal parts.
    for (std::int32_t r = 1; r <= 3; ++r) {
      const double y = y_dent[r - 1];
      // Half-width of the tooth at height y: 115 at y = 25, 42 at y = 225. At y = 92 it is about
      // 90.5, so the row's rounded x values are -91, -30, 30 and 91.
      const double demi = 115 - 73 * (y - 25) / 200;
      for (std::int32_t c = 0; c < 4; ++c) {
        const double x = -demi + c * (2 * demi / 3);
        n[static_cast<std::size_t>(Noeud_dent(r, c) - 1)] = {static_cast<std::int32_t>(std::lround(x)),
                                                             static_cast<std::int32_t>(y)};
      }
    }
    return n;
  }();
  return noeuds;
}

const std::array<std::array<std::uint8_t, 4>, TFenetre_titre_mef::nombre_elements>& TFenetre_titre_mef::Elements() {
  // Four bands of 13 rim quadrilaterals and nine in the tooth make 52 + 9 = 61, the size of the
  // array; k has no other bound. Corners run counter-clockwise with y upwards.
  static const std::array<std::array<std::uint8_t, 4>, nombre_elements> elements = [] {
    std::array<std::array<std::uint8_t, 4>, nombre_elements> e{};
    std::size_t k = 0;
    auto q = [&](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
      e[k++] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
                static_cast<std::uint8_t>(d)};
    };
    for (std::int32_t r = 0; r < 4; ++r)
      for (std::int32_t c = 0; c + 1 < colonnes_jante; ++c)
        q(Noeud_jante(r, c), Noeud_jante(r, c + 1), Noeud_jante(r + 1, c + 1), Noeud_jante(r + 1, c));
    for (std::int32_t r = 0; r < 3; ++r)
      for (std::int32_t c = 0; c < 3; ++c)
        q(Noeud_dent(r, c), Noeud_dent(r, c + 1), Noeud_dent(r + 1, c + 1), Noeud_dent(r + 1, c));
    return e;
  }();
  return elements;
}

const std::array<std::uint8_t, 24>& TFenetre_titre_mef::Contour() {
  // An open path of 24 nodes: from the rim's upper left corner (node 57), over the tooth and down
  // the right side to node 14. The left side and the bottom are left out, since a band shifted up
  // and right from them would lie under the mesh.
  static const std::array<std::uint8_t, 24> contour = [] {
    std::array<std::uint8_t, 24> c{};
    std::size_t k = 0;
    auto a = [&](std::int32_t n) { c[k++] = static_cast<std::uint8_t>(n); };
    for (std::int32_t j = 0; j <= 5; ++j) a(Noeud_jante(4, j));
    a(Noeud_dent(1, 0)), a(Noeud_dent(2, 0));
    for (std::int32_t j = 0; j < 4; ++j) a(Noeud_dent(3, j));
    a(Noeud_dent(2, 3)), a(Noeud_dent(1, 3));
    for (std::int32_t j = 8; j < colonnes_jante; ++j) a(Noeud_jante(4, j));
    for (std::int32_t r = 3; r >= 0; --r) a(Noeud_jante(r, colonnes_jante - 1));
    return c;
  }();
  return contour;
}

TFenetre_titre_mef::TFenetre_titre_mef() : TFenetre_titre(Message_numero(663)) {}

void TFenetre_titre_mef::Peindre(HDC dc) {
  TFenetre_titre::Peindre(dc);
  const double F = Facteur_ecran(), c = ::Hauteur_caractere();
  const double H = Hauteur_dessin, W = Largeur_dessin;
  // 455 is the picture's height, from -230 to 225. What remains of the window after 25 F and seven
  // character heights sets the scale: H = 700, F = 1 and c = 16 give 563 / 455, about 1.24.
  const double s = (H - 25 * F - 7 * c) / 455;
  // In a window too low for the texts the tooth is left out; this also keeps s from being a zero
  // divisor below.
  if (!(s > 0)) return;
  Echelle = s;
  // x = 0, the tooth's axis, falls in the middle of the window, and W / s uses the same scale as H
  // / s, so the tooth is not distorted.
  Xmin = -W / (2 * s);
  Xmax = Xmin + W / s;
  Ymin = -230 - 3 * c / s - 10 * Hauteur_caractere();
  Ymax = Ymin + H / s;
  const auto& n = Noeuds();
  // The part's thickness: a slanted band to the upper right of the outline.
  const std::int32_t w = static_cast<std::int32_t>(std::lround(4 * F));
  const auto& contour = Contour();
  // Each pair of successive nodes gives one band, 23 in all, closed by the same edge moved by (w,
  // w / 2). The halving is in integers: w = 5 moves y by 2.
  for (std::size_t k = 0; k + 1 < contour.size(); ++k) {
    const Point& a = n[contour[k] - 1u];
    const Point& b = n[contour[k + 1] - 1u];
    const double xs[4] = {double(a.x), double(b.x), double(b.x + w), double(a.x + w)};
    const double ys[4] = {double(a.y), double(b.y), double(b.y + w / 2), double(a.y + w / 2)};
    Polygone_plein(dc, 4, 14, 4, xs, ys);
  }
  // The elements come after the bands and cover the parts of them that fall inside the outline.
  for (const auto& e : Elements()) {
    double xs[4], ys[4];
    for (int i = 0; i < 4; ++i) xs[i] = n[e[i] - 1u].x, ys[i] = n[e[i] - 1u].y;
    Polygone_plein(dc, 12, 14, 4, xs, ys);
  }
}

void TApplication_titre_mef::Creer_fenetre_principale() { fenetre_principale = new TFenetre_titre_mef; }
