// Area properties from the boundary integrals against closed forms.

#include "plane/modeller/proprietes_surface.h"
#include "plane/modeller/tests/geometrie_essai.h"

namespace {

constexpr double pi = std::numbers::pi;

class Surface : public Geometrie_essai {
 protected:
  void Cercle(double xc, double yc, double r) {
    const std::int32_t p = P(xc + r, yc);
    A(p, p, xc, yc);
  }
  TProprietes_surface Calculer() {
    EXPECT_TRUE(g->frontieres->Construire());
    s = Integrales_surface(*g);
    return Proprietes_surface(s, g.get());
  }
  TIntegrales_surface s;
};

TEST_F(Surface, Carre_unite) {
  Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  Calculer();
  const double attendu[7] = {4, 1, 0.5, 0.5, 1.0 / 3, 1.0 / 3, 0.25};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(s.S[k], attendu[k], 1e-14) << k;
}

TEST_F(Surface, Rectangle_un_sur_deux) {
  Polygone({{0, 0}, {1, 0}, {1, 2}, {0, 2}});
  const TProprietes_surface p = Calculer();
  ASSERT_TRUE(p.valides);
  EXPECT_NEAR(p.perimetre, 6, 1e-14);
  EXPECT_NEAR(p.xg, 0.5, 1e-14);
  EXPECT_NEAR(p.yg, 1, 1e-14);
  EXPECT_NEAR(p.igxx, 2.0 / 3, 1e-14);
  EXPECT_NEAR(p.igyy, 1.0 / 6, 1e-14);
  EXPECT_NEAR(p.igxy, 0, 1e-14);
  EXPECT_NEAR(p.ig1, 2.0 / 3, 1e-14);
  EXPECT_NEAR(p.ig2, 1.0 / 6, 1e-14);
  EXPECT_EQ(p.theta, 0);
  EXPECT_NEAR(p.rg1, std::sqrt(1.0 / 3), 1e-14);
  EXPECT_NEAR(p.rg2, std::sqrt(1.0 / 12), 1e-14);
  EXPECT_NEAR(p.wel1, 2.0 / 3, 1e-14);
  EXPECT_NEAR(p.wel2, 1.0 / 3, 1e-14);
}

TEST_F(Surface, Equerre_en_L) {
  // Two rectangles 2 x 1 and 1 x 1: G at (5/6, 5/6), IGxy = -1/3.
  Polygone({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  const TProprietes_surface p = Calculer();
  EXPECT_NEAR(p.aire, 3, 1e-14);
  EXPECT_NEAR(p.xg, 5.0 / 6, 1e-14);
  EXPECT_NEAR(p.yg, 5.0 / 6, 1e-14);
  EXPECT_NEAR(p.igxx, 11.0 / 12, 1e-13);
  EXPECT_NEAR(p.igyy, 11.0 / 12, 1e-13);
  EXPECT_NEAR(p.igxy, -1.0 / 3, 1e-13);
  EXPECT_NEAR(p.ig1, 5.0 / 4, 1e-13);
  EXPECT_NEAR(p.ig2, 7.0 / 12, 1e-13);
  EXPECT_NEAR(p.theta, pi / 4, 1e-12);
  // The corners (2, 0) and (0, 2) lie sqrt 2 from the 45-degree axis
  // through G.
  EXPECT_NEAR(p.e1, std::sqrt(2.0), 1e-12);
}

TEST_F(Surface, Anneau) {
  // Parabolic pieces over 8 degrees of arc: a relative error near 1e-6.
  Cercle(1, 1, 2);
  Cercle(1, 1, 1);
  const TProprietes_surface p = Calculer();
  EXPECT_NEAR(p.aire, 3 * pi, 1e-5);
  EXPECT_NEAR(p.perimetre, 6 * pi, 1e-5);
  EXPECT_NEAR(p.xg, 1, 2e-6);
  EXPECT_NEAR(p.yg, 1, 2e-6);
  EXPECT_NEAR(p.igxx, 15 * pi / 4, 2e-5);
  EXPECT_NEAR(p.igyy, 15 * pi / 4, 2e-5);
  EXPECT_NEAR(p.igxy, 0, 2e-5);
  EXPECT_EQ(p.theta, 0);
  EXPECT_NEAR(p.wel1, 15 * pi / 8, 2e-5);
  EXPECT_NEAR(p.rg1, std::sqrt(5.0 / 4), 2e-6);
}

TEST_F(Surface, Plaques_trouees) {
  struct Cas {
    double xc, yc;
  };
  // B x H = 4 x 2 with a hole of radius 0.4, centred then off-centre.
  for (const Cas c : {Cas{2, 1}, Cas{3, 1.4}}) {
    SCOPED_TRACE(c.xc);
    g->Vider();
    Polygone({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    const double r = 0.4, Ap = 8, At = pi * r * r;
    Cercle(c.xc, c.yc, r);
    const TProprietes_surface p = Calculer();
    const double A = Ap - At;
    const double xg = (Ap * 2 - At * c.xc) / A, yg = (Ap * 1 - At * c.yc) / A;
    const double i_trou = pi * r * r * r * r / 4;
    EXPECT_NEAR(p.aire, A, 2e-6);
    EXPECT_NEAR(p.xg, xg, 2e-6);
    EXPECT_NEAR(p.yg, yg, 2e-6);
    // Parallel axes from each part's centre to G.
    EXPECT_NEAR(p.igxx, 4 * 8.0 / 12 + Ap * (1 - yg) * (1 - yg) - i_trou - At * (c.yc - yg) * (c.yc - yg), 2e-6);
    EXPECT_NEAR(p.igyy, 2 * 64.0 / 12 + Ap * (2 - xg) * (2 - xg) - i_trou - At * (c.xc - xg) * (c.xc - xg), 2e-6);
    EXPECT_NEAR(p.igxy, Ap * (2 - xg) * (1 - yg) - At * (c.xc - xg) * (c.yc - yg), 2e-6);
  }
}

TEST_F(Surface, Stade_aux_bouts_en_demi_cercles) {
  // Square -1..1 and half discs of radius 1 on both sides; each half
  // circle is cut into an even number of pieces.
  const std::int32_t a = P(-1, -1), b = P(1, -1), c = P(1, 1), d = P(-1, 1);
  S(a, b);
  A(b, c, 1, 0);
  S(c, d);
  A(d, a, -1, 0);
  const TProprietes_surface p = Calculer();
  EXPECT_NEAR(p.aire, 4 + pi, 1e-5);
  EXPECT_NEAR(p.perimetre, 4 + 2 * pi, 1e-5);
  EXPECT_NEAR(p.xg, 0, 2e-6);
  EXPECT_NEAR(p.igxx, 4.0 / 3 + pi / 4, 2e-5);
  EXPECT_NEAR(p.igyy, 4 + 5 * pi / 4, 2e-5);
  // Axis 1 is the y axis: the ends are the fibres across it.
  EXPECT_NEAR(std::fabs(p.theta), pi / 2, 1e-12);
  EXPECT_NEAR(p.e1, 2, 2e-6);
  EXPECT_NEAR(p.e2, 1, 2e-6);
}

TEST_F(Surface, Petit_rectangle_incline_garde_son_angle) {
  // 10 mm along 30 degrees, 5 mm across: axis 1 is across, at -60 degrees.
  const double c = std::cos(pi / 6), s_ = std::sin(pi / 6);
  auto coin = [&](double u, double v) { return std::pair{0.01 + c * u - s_ * v, 0.02 + s_ * u + c * v}; };
  Polygone({coin(-5e-3, -2.5e-3), coin(5e-3, -2.5e-3), coin(5e-3, 2.5e-3), coin(-5e-3, 2.5e-3)});
  const TProprietes_surface p = Calculer();
  ASSERT_TRUE(p.valides);
  EXPECT_NEAR(p.theta * 180 / pi, -60, 1e-6);
  EXPECT_NEAR(p.ig1, 5e-3 * std::pow(1e-2, 3) / 12, 1e-20);
  EXPECT_NEAR(p.ig2, 1e-2 * std::pow(5e-3, 3) / 12, 1e-20);
}

TEST_F(Surface, Arc_d_un_degre_integre_comme_sa_corde) {
  TIntegrales_surface arc, corde;
  const std::int32_t a = P(1, 0), b = P(std::cos(pi / 180), std::sin(pi / 180));
  const std::int32_t i = A(a, b, 0, 0);
  Integrer_courbe(*g->courbes->Courbe(i), 1, arc);
  Integrer_segment(1, 0, std::cos(pi / 180), std::sin(pi / 180), corde);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(arc.S[k], corde.S[k]);
}

TEST_F(Surface, Sans_aire_rien) {
  const TProprietes_surface p = Proprietes_surface(TIntegrales_surface{});
  EXPECT_FALSE(p.valides);
}

}  // namespace

namespace {

TEST_F(Surface, Colonne_de_texte) {
  Polygone({{0, 0}, {1, 0}, {1, 2}, {0, 2}});
  const TProprietes_surface p = Calculer();
  const TUnites& mm = unites;
  const auto l = Lignes_proprietes_surface(p, mm);
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(l[0], "CARACTERISTIQUES DE LA SURFACE");
  EXPECT_EQ(l[2].rfind("AIRE = ", 0), 0u);
  EXPECT_NE(l[2].find(mm.Nom_longueur() + "2"), std::string::npos) << l[2];
  EXPECT_EQ(l[14].rfind("ANGLE Gx -> 1 = ", 0), 0u);
  EXPECT_TRUE(Lignes_proprietes_surface(TProprietes_surface{}, mm).empty());
}

}  // namespace

namespace {

TEST_F(Surface, Plaque_trouee_de_la_bibliotheque) {
  // Plate 20 x 16 about the origin, hole of radius 2 cut at the axes and
  // at the diagonal directions of the plate: arcs of 38.7 and 51.3 degrees.
  Polygone({{-10, -8}, {10, -8}, {10, 8}, {-10, 8}});
  const double R = 2, a = std::atan2(8.0, 10.0);
  const double angles[8] = {0, a, pi / 2, pi - a, pi, pi + a, 3 * pi / 2, 2 * pi - a};
  std::int32_t p[8];
  for (int k = 0; k < 8; ++k) p[k] = P(R * std::cos(angles[k]), R * std::sin(angles[k]));
  for (int k = 0; k < 8; ++k) A(p[k], p[(k + 1) % 8], 0, 0);
  const TProprietes_surface q = Calculer();
  // An arc cut into an odd count would lose its last piece: far off this.
  EXPECT_NEAR(q.aire, 320 - 4 * pi, 5e-5);
  EXPECT_NEAR(q.xg, 0, 1e-9);
  EXPECT_NEAR(q.yg, 0, 1e-9);
  EXPECT_NEAR(q.igxx, 20 * std::pow(16.0, 3) / 12 - pi * std::pow(R, 4) / 4, 1e-4);
  EXPECT_NEAR(q.igyy, 16 * std::pow(20.0, 3) / 12 - pi * std::pow(R, 4) / 4, 1e-4);
  EXPECT_NEAR(q.igxy, 0, 1e-6);
}

}  // namespace

namespace {

// The plate of 200 x 100 mm with a hole of radius 20 mm at its middle, read
// in metres and in millimetres: every value keeps its first digits, and the
// product of inertia, zero but for round-off, reads 0.
TEST_F(Surface, Valeurs_gardent_leurs_chiffres_en_toute_unite) {
  Polygone({{0, 0}, {0.2, 0}, {0.2, 0.1}, {0, 0.1}});
  Cercle(0.1, 0.05, 0.02);
  const TProprietes_surface p = Calculer();
  const struct {
    std::int32_t longueur;
    std::vector<std::string> lignes;
  } cas[] = {
      {1,
       {"AIRE = 0.0187 m2", "  x = 0.1000 , y = 0.0500 m", "  IGxx = 0.0000165 m4", "  IGyy = 0.0000665 m4",
        "  IGxy = 0.00 m4", "  rG2 = 0.0297 m", "Wel.2 = 0.000331 m3"}},
      {3,
       {"AIRE = 18743.36 mm2", "  x = 100.0000 , y = 50.0000 mm", "  IGxy = 0.00 mm4", "  rG2 = 29.71 mm",
        "Wel.2 = 330820.06 mm3"}},
  };
  for (const auto& c : cas) {
    unites.Fixer_longueur(c.longueur);
    const auto l = Lignes_proprietes_surface(p, unites);
    std::string texte;
    for (const std::string& s : l) texte += s + "\n";
    for (const std::string& s : c.lignes) EXPECT_NE(texte.find(s + "\n"), std::string::npos) << s << "\n" << texte;
  }
}

}  // namespace
