// The drawing window's mapping, view fitting, clipping, resizing and colour
// tables, on numbers worked by hand.

#include "dessin_essai.h"

#include "shell/decoupage.h"

#include <cmath>
#include <limits>

using kelm_essai::Fixture_dessin;

namespace {

using Vue_dessin = Fixture_dessin;

// Screen y runs down while world y runs up, so py comes from Ymax - y: world 0 lands on 300 and
// world 300 on 0.
TEST_F(Vue_dessin, Vue_de_reference_un_pixel_par_unite_origine_en_bas_a_gauche) {
  auto& f = Dessin();
  EXPECT_EQ(f.Echelle, 1);
  EXPECT_EQ(f.Xmax, 400);
  EXPECT_EQ(f.Ymax, 300);
  std::int32_t px = -1, py = -1;
  f.Vers_ecran(0, 0, px, py);
  EXPECT_EQ(px, 0);
  EXPECT_EQ(py, 300);
  f.Vers_ecran(400, 300, px, py);
  EXPECT_EQ(px, 400);
  EXPECT_EQ(py, 0);
  // Halves go to the even neighbour.
  f.Vers_ecran(2.5, 296.5, px, py);
  // 2.5 goes down to 2, while 300 - 296.5 = 3.5 goes up to 4.
  EXPECT_EQ(px, 2);
  EXPECT_EQ(py, 4);
  double x = 0, y = 0;
  f.Vers_monde(100, 50, x, y);
  EXPECT_DOUBLE_EQ(x, 100);
  EXPECT_DOUBLE_EQ(y, 250);
}

TEST_F(Vue_dessin, Cadrer_centre_le_sens_qui_a_de_la_place) {
  auto& f = Dessin();
  f.Cadrer(0, 0, 10, 5);
  // 400 / 10 = 40 and 300 / 5 = 60; the smaller scale is kept so the whole rectangle fits. The
  // height then shows 300 / 40 = 7.5 units, and the spare 2.5 is split into 1.25 below and 1.25
  // above.
  EXPECT_DOUBLE_EQ(f.Echelle, 40);
  EXPECT_DOUBLE_EQ(f.Xmin, 0);
  EXPECT_DOUBLE_EQ(f.Xmax, 10);
  EXPECT_DOUBLE_EQ(f.Ymin, -1.25);
  EXPECT_DOUBLE_EQ(f.Ymax, 6.25);
  EXPECT_DOUBLE_EQ(f.Hauteur_caractere(), 1.0 / 40);

  // Too thin: nothing moves.
  f.Cadrer(3, 3, 3 + 1e-9, 8);
  EXPECT_DOUBLE_EQ(f.Echelle, 40);
  EXPECT_DOUBLE_EQ(f.Ymin, -1.25);

  // A tiny rectangle is shown at the largest scale, centred.
  f.Cadrer(0, 0, 2e-7, 2e-7);
  // Fitting 2e-7 into 300 pixels would take a scale of 1.5e9, so the limit of 1e7 applies. The
  // view is 4e-5 wide and Xmin is -(4e-5 - 2e-7) / 2 = -1.99e-5.
  EXPECT_DOUBLE_EQ(f.Echelle, 1e7);
  EXPECT_DOUBLE_EQ(f.Xmin, -(400 / 1e7 - 2e-7) / 2);
  EXPECT_NEAR(f.Xmax - f.Xmin, 400 / 1e7, 1e-18);
  EXPECT_NEAR(f.Ymax - f.Ymin, 300 / 1e7, 1e-18);
}

TEST_F(Vue_dessin, Points_lointains_et_non_finis_bornes_a_un_milliard) {
  auto& f = Dessin();
  // Each axis is bounded by itself: an infinite x leaves py at its ordinary 300. The y sign flips,
  // so -1e12 ends at +1e9, and NaN goes to the lower bound. Converting such doubles to int32
  // without a bound would be undefined behaviour.
  struct Cas {
    double x, y;
    std::int32_t px, py;
  } cas[] = {
      {1e12, -1e12, 1000000000, 1000000000},
      {-1e12, 1e12, -1000000000, -1000000000},
      {std::numeric_limits<double>::infinity(), 0, 1000000000, 300},
      {std::nan(""), std::nan(""), -1000000000, -1000000000},
  };
  for (const auto& c : cas) {
    std::int32_t px = 0, py = 0;
    f.Vers_ecran(c.x, c.y, px, py);
    EXPECT_EQ(px, c.px) << c.x;
    EXPECT_EQ(py, c.py) << c.y;
  }
}

TEST_F(Vue_dessin, Le_decalage_ne_sert_qu_a_l_aller) {
  auto& f = Dessin();
  // The shift is in pixels, rightwards and upwards: py = 300 - 5 = 295. Vers_monde does not take
  // it off again, so the way back gives (10, 5) and not (0, 0).
  f.Decalage_x = 10;
  f.Decalage_y = 5;
  std::int32_t px = 0, py = 0;
  f.Vers_ecran(0, 0, px, py);
  EXPECT_EQ(px, 10);
  EXPECT_EQ(py, 295);
  double x = 0, y = 0;
  f.Vers_monde(10, 295, x, y);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 5);
}

TEST_F(Vue_dessin, Le_redimensionnement_garde_l_echelle_et_le_coin_haut_gauche) {
  auto& f = Dessin(400, 300, true);
  f.Cadrer(0, 0, 10, 5);
  MoveWindow(f.handle, 0, 0, 200, 100, TRUE);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(f.Largeur_dessin, 200);
  EXPECT_EQ(f.Hauteur_dessin, 100);
  EXPECT_DOUBLE_EQ(f.Echelle, 40);
  EXPECT_DOUBLE_EQ(f.Xmin, 0);
  EXPECT_DOUBLE_EQ(f.Ymax, 6.25);
  // At scale 40 the new size shows 200 / 40 = 5 by 100 / 40 = 2.5 units; with the top held at
  // 6.25, the bottom is 3.75.
  EXPECT_DOUBLE_EQ(f.Xmax, 5);
  EXPECT_DOUBLE_EQ(f.Ymin, 3.75);

  // The reference view is fitted to the new size the same way.
  f.Vue_initiale();
  EXPECT_DOUBLE_EQ(f.Echelle, 1);
  EXPECT_DOUBLE_EQ(f.Xmax, 200);
  // The top stays at the reference 300, so 100 pixels at scale 1 reach down to 200.
  EXPECT_DOUBLE_EQ(f.Ymin, 200);
  EXPECT_DOUBLE_EQ(f.Ymax, 300);
  // An explicit size still wins.
  f.Ecrire_largeur(640);
  f.Ecrire_hauteur(480);
  f.Initialiser_echelle();
  EXPECT_DOUBLE_EQ(f.Xmax, 640);
  EXPECT_DOUBLE_EQ(f.Ymax, 480);
}

TEST_F(Vue_dessin, Decoupage_de_segments) {
  auto& f = Dessin();
  // Couper_segment takes no rectangle: it clips to the view limits, set here directly to the unit
  // square.
  f.Xmin = 0;
  f.Ymin = 0;
  f.Xmax = 1;
  f.Ymax = 1;
  // a1 to b2 are the ends expected after the call; a rejected segment must keep its input. "frole
  // le coin" has ends in different regions, left and above, so only the computed crossing rejects
  // it: at x = 0 its y is about 1.57.
  struct Cas {
    const char* nom;
    double x1, y1, x2, y2;
    bool visible;
    double a1, b1, a2, b2;
  } cas[] = {
      {"dedans", 0.2, 0.2, 0.8, 0.6, true, 0.2, 0.2, 0.8, 0.6},
      {"gauche", -1, 0.5, 0.5, 0.5, true, 0, 0.5, 0.5, 0.5},
      {"droite", 0.5, 0.5, 3, 0.5, true, 0.5, 0.5, 1, 0.5},
      {"bas", 0.5, -2, 0.5, 0.5, true, 0.5, 0, 0.5, 0.5},
      {"haut", 0.5, 0.5, 0.5, 9, true, 0.5, 0.5, 0.5, 1},
      {"coin bas gauche", -1, -1, 0.5, 0.5, true, 0, 0, 0.5, 0.5},
      {"coin haut droit", 0.5, 0.5, 2, 2, true, 0.5, 0.5, 1, 1},
      {"diagonale traversante", -1, -1, 2, 2, true, 0, 0, 1, 1},
      {"traversant de gauche a droite", -1, 0.25, 2, 0.25, true, 0, 0.25, 1, 0.25},
      {"a gauche", -2, 0, -1, 1, false, -2, 0, -1, 1},
      {"au-dessus", 0, 2, 1, 3, false, 0, 2, 1, 3},
      {"frole le coin", -1, 0.5, 0.4, 2, false, -1, 0.5, 0.4, 2},
      {"bouts a un milliard", -1e9, 0.5, 1e9, 0.5, true, 0, 0.5, 1, 0.5},
      {"sur le bord", 0, 0, 0, 1, true, 0, 0, 0, 1},
  };
  for (const auto& c : cas) {
    double a1 = c.x1, b1 = c.y1, a2 = c.x2, b2 = c.y2;
    EXPECT_EQ(f.Couper_segment(a1, b1, a2, b2), c.visible) << c.nom;
    EXPECT_NEAR(a1, c.a1, 1e-12) << c.nom;
    EXPECT_NEAR(b1, c.b1, 1e-12) << c.nom;
    EXPECT_NEAR(a2, c.a2, 1e-12) << c.nom;
    EXPECT_NEAR(b2, c.b2, 1e-12) << c.nom;
  }
  // The sides are bits that add up: 1 left, 2 right, 4 below, 8 above. A point exactly on an edge
  // counts as inside, hence 0 for (1, 0).
  EXPECT_EQ(f.Code_region(-1, 2), 1 + 8);
  EXPECT_EQ(f.Code_region(2, -1), 2 + 4);
  EXPECT_EQ(f.Code_region(1, 0), 0);
}

TEST_F(Vue_dessin, Decoupage_de_points_non_finis_s_arrete) {
  const double inf = std::numeric_limits<double>::infinity();
  const double cas[][4] = {{std::nan(""), 0.5, 2, 0.5}, {-inf, 0.5, 0.5, 0.5}, {-inf, -inf, inf, inf}};
  for (const auto& c : cas) {
    double x1 = c[0], y1 = c[1], x2 = c[2], y2 = c[3];
    Couper_segment_rectangle(x1, y1, x2, y2, 0, 0, 1, 1);  // returns, whatever it keeps
  }
  SUCCEED();
}

TEST_F(Vue_dessin, Trace_visible_suit_le_dernier_segment) {
  auto& f = Dessin();
  // The second segment crosses the left edge and sets the flag; repeating the first one shows that
  // the flag is cleared again and does not stick.
  f.Segment(nullptr, 11, -10, -10, -5, -5);
  EXPECT_FALSE(f.Trace_visible);
  f.Segment(nullptr, 11, -10, 10, 10, 10);
  EXPECT_TRUE(f.Trace_visible);
  f.Segment(nullptr, 11, -10, -10, -5, -5);
  EXPECT_FALSE(f.Trace_visible);
}

TEST_F(Vue_dessin, Palettes_en_couleur_et_en_gris) {
  auto& f = Dessin();
  std::int32_t p[10];
  std::int32_t b[6];
  // Colours need isovaleurs on and Niveaux_de_gris off. Either grey levels or isovaleurs off gives
  // the grey table that starts at 21.
  outils.isovaleurs = true;
  f.Palette(p);
  f.Couleurs_bandes(b);
  EXPECT_EQ(std::vector<int>(p, p + 10), (std::vector<int>{9, 19, 11, 18, 10, 17, 14, 20, 16, 12}));
  EXPECT_EQ(std::vector<int>(b, b + 6), (std::vector<int>{1, 9, 10, 14, 20, 12}));
  f.Niveaux_de_gris = true;
  f.Palette(p);
  f.Couleurs_bandes(b);
  EXPECT_EQ(std::vector<int>(p, p + 10), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
  EXPECT_EQ(std::vector<int>(b, b + 6), (std::vector<int>{22, 24, 26, 28, 29, 30}));
  f.Niveaux_de_gris = false;
  outils.isovaleurs = false;
  f.Palette(p);
  EXPECT_EQ(p[0], 21);
}

TEST_F(Vue_dessin, Changer_de_mode_cache_la_palette_d_outils) {
  auto& f = Dessin(400, 300, true);
  auto* outils_mode = new kelm_essai::Fenetre_parente;
  ASSERT_TRUE(outils_mode->Creer_fenetre());
  ShowWindow(outils_mode->handle, SW_SHOW);
  f.Fenetre_outils = outils_mode;
  f.Changer_mode(3);
  EXPECT_EQ(f.Mode, 3);
  EXPECT_EQ(f.Mode_precedent, 0);
  EXPECT_FALSE(IsWindowVisible(outils_mode->handle));
  f.Changer_mode(5);
  EXPECT_EQ(f.Mode_precedent, 3);
  // The drawing window must let go of the pointer before the palette it points to is released.
  f.Fenetre_outils = nullptr;
  outils_mode->Liberer();
}

}  // namespace
