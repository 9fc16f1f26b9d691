// Primitives as they reach the segment and polygon steps: dash pieces, arc
// steps, filled shapes' visibility, and texts in the stroke font.

#include "dessin_essai.h"

#include "foundation/utilitaires.h"
#include "shell/contraste.h"
#include "shell/police_traits.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <set>
#include <string>

using kelm_essai::Fixture_dessin;

namespace {

using Primitives = Fixture_dessin;

TEST_F(Primitives, Pieces_des_tirets_a_l_echelle_de_l_ecran) {
  auto& f = Dessin();
  struct Cas {
    std::int32_t code;
    double longueur;
    std::vector<int> pieces;  // index of the first end, in pieces
    std::int32_t code_trace;
  } cas[] = {
      {12, 5, {0}, 11},  // Round(2.5) = 2 pieces
      {12, 1, {0}, 11},  // one piece, whole
      {32, 24, {0, 2, 4, 6, 8, 10}, 31},
      {33, 24, {0, 1, 2, 4, 6, 7, 8, 10}, 31},
      {36, 12, {0, 2, 4}, 34},
      {34, 24, {0}, 34},
      {31, 24, {0}, 31},
  };
  for (const auto& c : cas) {
    f.Vider();
    f.Segment(nullptr, c.code, 10, 10, 10 + c.longueur, 10);
    const double piece =
        c.code % 10 == 1 || c.code % 10 == 4 ? c.longueur : c.longueur / std::max(1.0, std::nearbyint(c.longueur / 2));
    std::vector<int> vus;
    for (const auto& t : f.traces) vus.push_back(static_cast<int>(std::lround((t.x1 - 10) / piece)));
    EXPECT_EQ(vus, c.pieces) << c.code << " " << c.longueur;
    std::set<std::int32_t> codes;
    for (const auto& t : f.traces) codes.insert(t.code);
    if (c.code % 10 != 3) {
      EXPECT_EQ(codes, std::set<std::int32_t>{c.code_trace}) << c.code;
    }
  }
  // The dot of a dash-dot line is thin; its long dashes too.
  f.Vider();
  f.Segment(nullptr, 33, 0, 10, 24, 10);
  for (const auto& t : f.traces) EXPECT_EQ(t.code, 31);
}

TEST_F(Primitives, Les_tirets_suivent_l_echelle_pas_la_longueur_du_monde) {
  auto& f = Dessin();
  f.Cadrer(0, 0, 1000, 750);  // 0.4 pixel a world unit
  f.Segment(nullptr, 12, 0, 100, 100, 100);
  EXPECT_EQ(f.traces.size(), 10u);  // 40 pixels: 20 pieces, 10 drawn
}

TEST_F(Primitives, Pas_des_arcs_et_cercles) {
  auto& f = Dessin();
  f.Fleche_angle(nullptr, 11, 200, 150, 10);
  EXPECT_EQ(f.traces.size(), 19u);
  EXPECT_NEAR(f.traces.front().x1, 210, 1e-12);
  EXPECT_NEAR(f.traces.back().x2, 210, 1e-9);
  EXPECT_NEAR(f.traces.back().y2, 150, 1e-9);

  // A quarter of radius 100 px: Trunc(10 x 0.6 x pi/2) = 9, raised to 15, minus 1.
  f.Vider();
  f.Fleche(nullptr, 11, 200, 150, 300, 150, 200, 250);
  EXPECT_EQ(f.traces.size(), 14u);
  EXPECT_NEAR(f.traces.back().x2, 200, 1e-9);
  EXPECT_NEAR(f.traces.back().y2, 250, 1e-9);

  // Dashed: four times the steps, the even ones drawn.
  f.Vider();
  f.Fleche_angle(nullptr, 12, 200, 150, 100);  // Trunc(min(300, 4 x 10 x 0.6 x 2 pi)) - 1 = 149
  EXPECT_EQ(f.traces.size(), 75u);
}

TEST_F(Primitives, Arc_sans_rayon_ou_fini_au_centre_ne_trace_rien) {
  auto& f = Dessin();
  f.Fleche(nullptr, 11, 100, 100, 150, 100, 100, 100);
  f.Fleche(nullptr, 11, 100, 100, 100, 100, 150, 100);
  f.Fleche_angle(nullptr, 11, 100, 100, 0);
  EXPECT_TRUE(f.traces.empty());
  EXPECT_FALSE(f.Trace_visible);
}

TEST_F(Primitives, Glyphes_donnes_et_grille_de_tous) {
  const auto& a = Points_glyphe(34);
  std::vector<std::pair<int, int>> points;
  for (const auto& p : a) points.emplace_back(p.x, p.y);
  EXPECT_EQ(points, (std::vector<std::pair<int, int>>{{1, 0}, {3, 6}, {3, 6}, {5, 0}, {2, 3}, {4, 3}}));
  const auto& g = Points_glyphe(72);
  ASSERT_EQ(g.size(), 22u);
  EXPECT_EQ(g[0].y, -1);
  EXPECT_EQ(g[1].x, 2);
  EXPECT_EQ(g[1].y, -2);
  EXPECT_TRUE(Points_glyphe(1).empty());
  EXPECT_TRUE(Points_glyphe(33).empty());

  for (std::int32_t i = 1; i <= nombre_glyphes; ++i) {
    const auto& p = Points_glyphe(i);
    EXPECT_EQ(p.size() % 2, 0u) << i;
    if (i != 1 && i != 33) {
      EXPECT_FALSE(p.empty()) << i;
    }
    for (const auto& q : p) {
      EXPECT_TRUE(q.x >= 0 && q.x <= 5 && q.y >= -2 && q.y <= 6) << i;
    }
  }
  const std::string e_aigu = Ansi_vers_oem("\xE9");
  ASSERT_EQ(e_aigu.size(), 1u);
  EXPECT_EQ(Glyphe_du_caractere(static_cast<unsigned char>(e_aigu[0])), 98);
  EXPECT_EQ(Glyphe_du_caractere('~'), 95);
  EXPECT_EQ(Glyphe_du_caractere(200), 0);
}

TEST_F(Primitives, Texte_en_traits_et_son_avance) {
  auto& f = Dessin();
  // "-" is the stroke (1, 3)-(5, 3): at width 4 and height 6, (x + 1, y + 3)-(x + 5, y + 3).
  f.Texte(nullptr, 11, 100, 100, 0, 6, 4, "-\x01-");
  ASSERT_EQ(f.traces.size(), 2u);
  EXPECT_DOUBLE_EQ(f.traces[0].x1, 101);
  EXPECT_DOUBLE_EQ(f.traces[0].y1, 103);
  EXPECT_DOUBLE_EQ(f.traces[0].x2, 105);
  // An unknown character still advances 1.4 widths.
  EXPECT_DOUBLE_EQ(f.traces[1].x1, 101 + 2 * 5.6);

  // Downwards at -pi/2: the second character sits 5.6 below the first.
  f.Vider();
  f.Texte(nullptr, 11, 100, 100, -std::numbers::pi / 2, 6, 4, "--");
  ASSERT_EQ(f.traces.size(), 2u);
  EXPECT_NEAR(f.traces[0].x1, 103, 1e-12);
  EXPECT_NEAR(f.traces[0].y1, 99, 1e-12);
  EXPECT_NEAR(f.traces[0].y2, 95, 1e-12);
  EXPECT_NEAR(f.traces[1].y1, 99 - 5.6, 1e-12);

  // Outside the view at its start: nothing, though most would show.
  f.Vider();
  f.Texte(nullptr, 11, -1, 100, 0, 6, 4, "------");
  EXPECT_TRUE(f.traces.empty());
  // No size: nothing.
  f.Texte(nullptr, 11, 100, 100, 0, 0, 4, "-");
  EXPECT_TRUE(f.traces.empty());
  // A hundred characters are cut to eighty.
  f.Texte(nullptr, 11, 0, 100, 0, 0.6, 0.4, std::string(100, '-'));
  EXPECT_EQ(f.traces.size(), 80u);
}

TEST_F(Primitives, Textes_places_par_leur_fin_ou_leur_milieu) {
  auto& f = Dessin();
  f.Texte_reel(nullptr, 11, 200, 100, 6, 4, "--");
  ASSERT_EQ(f.traces.size(), 2u);
  EXPECT_DOUBLE_EQ(f.traces[0].x1, 200 - 2 * 5.6 + 1);
  f.Vider();
  f.Texte_valeur(nullptr, 11, 200, 100, 6, 4, " - - ");
  ASSERT_EQ(f.traces.size(), 2u);
  EXPECT_DOUBLE_EQ(f.traces[0].x1, 200 - 5.6 + 1);
}

TEST_F(Primitives, Texte_ajuste_a_sa_place_sans_grandir) {
  auto& f = Dessin();
  struct Cas {
    std::string texte;
    double place, largeur;  // the characters' width once drawn
  } cas[] = {
      {"AB", 100, 4},  // fits: as asked
      {std::string(40, 'H'), 100, 100 / ((39 * 1.4 + 1.25) * 4) * 4},
      {"MZ ( N.m )", 20, 20 / ((9 * 1.4 + 1.25) * 4) * 4},
  };
  for (const auto& c : cas) {
    f.Vider();
    f.Texte_ajuste(nullptr, 11, 100, 100, 6, 4, c.place, c.texte);
    ASSERT_FALSE(f.traces.empty()) << c.texte;
    double fin = 0, haut = 0;
    for (const auto& t : f.traces) fin = std::max({fin, t.x1, t.x2}), haut = std::max({haut, t.y1, t.y2});
    EXPECT_LE(fin, 100 + c.place + 1e-9) << c.texte;
    // The height shrinks with the width: the capitals' tops at 6 / 4 of it.
    EXPECT_NEAR(haut, 100 + 1.5 * c.largeur, 1e-9) << c.texte;
  }
}

TEST_F(Primitives, Etiquette_sur_un_fond_qui_contraste_avec_sa_couleur) {
  auto& f = Dessin();
  // The isolines' colours: dark ones get a white backing, light ones a black.
  struct Cas {
    std::int32_t couleur, fond;
  } cas[] = {{9, 15}, {4, 15}, {2, 15}, {1, 15}, {7, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}};
  for (const auto& c : cas) {
    EXPECT_EQ(TFenetre_dessin::Couleur_contrastee(c.couleur), c.fond) << c.couleur;
    f.Vider();
    f.Texte_sur_fond(nullptr, c.couleur * 10 + 1, 100, 100, 6, 4, "1 : -2.5");
    ASSERT_EQ(f.polygones.size(), 1u);
    const auto& p = f.polygones[0];
    EXPECT_EQ(p.couleur, c.fond);
    // The backing holds every stroke of the text, drawn after it.
    const auto [xmin, xmax] = std::minmax_element(p.xs.begin(), p.xs.end());
    const auto [ymin, ymax] = std::minmax_element(p.ys.begin(), p.ys.end());
    ASSERT_FALSE(f.traces.empty());
    for (const auto& t : f.traces) {
      EXPECT_EQ(t.code, c.couleur * 10 + 1);
      for (const double x : {t.x1, t.x2}) EXPECT_TRUE(x > *xmin && x < *xmax) << x;
      for (const double y : {t.y1, t.y2}) EXPECT_TRUE(y > *ymin && y < *ymax) << y;
    }
  }
  // In black and white the text alone.
  f.Vider();
  f.Noir_et_blanc();
  f.Texte_sur_fond(nullptr, 91, 100, 100, 6, 4, "1");
  EXPECT_TRUE(f.polygones.empty());
  EXPECT_FALSE(f.traces.empty());
}

}  // namespace

namespace {

TEST_F(Primitives, Le_contexte_garde_sa_plume_et_son_pinceau) {
  auto& f = Dessin(400, 300, true);
  HDC dc = GetDC(f.handle);
  HGDIOBJ plume = GetStockObject(BLACK_PEN);
  HGDIOBJ pinceau = GetStockObject(WHITE_BRUSH);
  SelectObject(dc, plume);
  SelectObject(dc, pinceau);
  f.Segment(dc, 94, 10, 10, 100, 10);
  f.Segment(dc, 123, 10, 20, 100, 20);
  f.Texte_entier(dc, 121, 50, 50, "Kelm");
  f.Cercle(dc, 12, 3, 200, 150, 20);
  f.Rectangle_plein(dc, 9, 1, 10, 100, 50, 140);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), plume);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), pinceau);
  ReleaseDC(f.handle, dc);
}

}  // namespace

namespace {

TEST_F(Primitives, Trait_proche_du_fond_borde_de_clair) {
  auto& f = Dessin(400, 300, true);
  const COLORREF fond = RGB(0, 0, outils.fond);
  // Navy, maroon, purple, black and blue are lost on the default navy
  // background; cyan, red and white read on it.
  struct Cas {
    std::int32_t couleur;
    bool bordee;
  } cas[] = {{1, true}, {4, true}, {5, true}, {0, true}, {9, true}, {11, false}, {12, false}, {15, false}};
  EXPECT_LT(Rapport_contraste(Couleur(1), RGB(0, 0, 64)), 1.3);
  EXPECT_NEAR(Rapport_contraste(RGB(0, 0, 0), RGB(255, 255, 255)), 21, 1e-9);
  f.dessin = [&](TFenetre_dessin& d, HDC dc) {
    for (std::size_t k = 0; k < std::size(cas); ++k) {
      const double y = d.Ymax - 20 - 30 * static_cast<double>(k);
      d.Segment(dc, cas[k].couleur * 10 + 1, d.Xmin + 20, y, d.Xmin + 200, y);
    }
  };
  f.Mettre_a_jour();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  for (std::size_t k = 0; k < std::size(cas); ++k) {
    std::int32_t px, py;
    f.Vers_ecran(f.Xmin + 100, f.Ymax - 20 - 30 * static_cast<double>(k), px, py);
    EXPECT_EQ(kelm_plateforme::pilote::Pixel(f.handle, px, py), Couleur(cas[k].couleur)) << cas[k].couleur;
    const COLORREF bord = kelm_plateforme::pilote::Pixel(f.handle, px, py - 1);
    if (cas[k].bordee) {
      EXPECT_GE(Rapport_contraste(bord, fond), contraste_lisible) << cas[k].couleur;
      EXPECT_GE(Rapport_contraste(bord, Couleur(cas[k].couleur)), contraste_lisible) << cas[k].couleur;
    } else {
      EXPECT_EQ(bord, fond) << cas[k].couleur;
    }
  }
}

}  // namespace
