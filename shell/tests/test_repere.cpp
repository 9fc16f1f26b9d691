// Viewing angles and the space box.

#include "shell/repere.h"

#include <gtest/gtest.h>

namespace {

// Checks projected axes against 30-degree values, then which points and segments a space box
// accepts. With turn and tilt both 30, x lands on (-sin 30, -cos 30 x sin 30) = (-0.5, -0.433).
TEST(Repere, Projection_a_30_degres_et_portique_plan) {
  TRepere r;
  r.Initialiser(8);
  EXPECT_EQ(r.Angle_1, 30);
  double u = 0, v = 0;
  r.Projeter(1, 0, 0, u, v);
  EXPECT_NEAR(u, -0.5, 1e-12);
  EXPECT_NEAR(v, -0.4330127018922193, 1e-12);
  r.Projeter(0, 0, 1, u, v);
  EXPECT_NEAR(u, 0, 1e-12);
  EXPECT_NEAR(v, 0.8660254037844387, 1e-12);
  r.Projeter_point(TPoint_espace{0, 1, 0}, u, v);
  EXPECT_NEAR(u, 0.8660254037844387, 1e-12);
  EXPECT_NEAR(v, -0.25, 1e-12);

  // Kind 7 is the flat case: x and y pass through and z = 5 has no effect.
  r.Initialiser(7);
  r.Projeter(3, 4, 5, u, v);
  EXPECT_DOUBLE_EQ(u, 3);
  EXPECT_DOUBLE_EQ(v, 4);
}

TEST(Repere, Boite_de_l_espace) {
  TFenetre_3d b;
  EXPECT_FALSE(b.Active);
  EXPECT_TRUE(b.Contient_triangle(5000, 0, 0));
  EXPECT_TRUE(b.Contient_element(5000, 0, 0, 6000, 0, 0));

  // Raised by hand so that the false below can only come from Definir turning down a flat box.
  b.Active = true;
  b.Definir(0, 0, 0, 1, 1, 0);
  EXPECT_FALSE(b.Active);  // flat in z

  b.Active = true;
  // Corners given in reverse must read back sorted, minima first.
  b.Definir(1, 1, 1, 0, 0, 0);
  ASSERT_TRUE(b.Active);
  double c[6];
  b.Lire(c[0], c[1], c[2], c[3], c[4], c[5]);
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[5], 1);
  struct Cas {
    const char* nom;
    double p[6];
    bool dedans;
  } cas[] = {
      {"dedans", {0.2, 0.2, 0.2, 0.8, 0.8, 0.8}, true},  {"sur le bord", {0, 0, 0, 1, 1, 1}, true},
      {"traverse", {-1, 0.5, 0.5, 2, 0.5, 0.5}, true},   {"diagonale traversante", {-1, -1, -1, 2, 2, 2}, true},
      {"manque dans z", {-1, 0.5, 2, 2, 0.5, 2}, false}, {"a cote", {2, 2, 2, 3, 3, 3}, false},
  };
  // Both ends may lie outside: "traverse" runs from x = -1 to 2 and counts, while "manque dans z"
  // stays at z = 2.
  for (const auto& k : cas)
    EXPECT_EQ(b.Contient_element(k.p[0], k.p[1], k.p[2], k.p[3], k.p[4], k.p[5]), k.dedans) << k.nom;
  EXPECT_TRUE(b.Contient_triangle(1, 1, 1));
  EXPECT_FALSE(b.Contient_triangle(1, 1, 1.01));
  b.Reinitialiser();
  EXPECT_FALSE(b.Active);
  EXPECT_EQ(b.Max_x, 1000);
}

}  // namespace
