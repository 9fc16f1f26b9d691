// Rosettes and tensors against the textbook: strain transformation of the
// gauges, plane-stress Hooke's law, Mohr's circle worked by hand, Von Mises
// and Tresca computed from the principal values, Cauchy's facet stress.
#include "dideded/etat_contrainte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Angle_principal gives radians; dividing by this constant turns them into the degrees the
// expected values are written in.
constexpr double degre = std::numbers::pi / 180.0;

// Types 1, 2 and 3 are the rosettes at 45, 60 and 120 degrees. Readings come in microstrain, so
// 500 is stored as 5e-4, and all inputs are set before Calculer derives the results from them.
TEtat_de_contrainte Rosette(int type, double a, double b, double c) {
  TEtat_de_contrainte e;
  e.E = 200000;
  e.nu = 0.3;
  e.Type_etat = type;
  e.rA = a * 1e-6;
  e.rB = b * 1e-6;
  e.rC = c * 1e-6;
  e.Calculer();
  return e;
}

// The arguments are the upper triangle read row by row, so syy comes fourth. The lower triangle is
// mirrored from it, which keeps sigma symmetric.
TEtat_de_contrainte Tenseur(double sxx, double sxy, double sxz, double syy, double syz, double szz) {
  TEtat_de_contrainte e;
  e.E = 200000;
  e.nu = 0.3;
  e.Type_etat = 4;
  e.sigma = {{{sxx, sxy, sxz}, {sxy, syy, syz}, {sxz, syz, szz}}};
  e.Calculer();
  return e;
}

}  // namespace

TEST(Etat_contrainte, Rosette_a_45_degres) {
  const TEtat_de_contrainte e = Rosette(1, 500, 300, -100);
  ASSERT_TRUE(e.calcule);
  EXPECT_NEAR(e.epsilon[0][0], 5e-4, 1e-12);
  EXPECT_NEAR(e.epsilon[1][1], -1e-4, 1e-12);
  // Shear strain is the middle reading less the mean of the outer two: 300 - (500 - 100) / 2 = 100
  // microstrain.
  EXPECT_NEAR(e.epsilon[0][1], 1e-4, 1e-12);
  // Plane stress still strains the thickness: -0.3 / 0.7 * (500 - 100) = -171.43 microstrain.
  EXPECT_NEAR(e.epsilon[2][2], -1.7143e-4, 1e-8);
  EXPECT_NEAR(e.sigma[0][0], 103.297, 1e-3);
  EXPECT_NEAR(e.sigma[1][1], 10.989, 1e-3);
  EXPECT_NEAR(e.sigma[0][1], 15.385, 1e-3);
  EXPECT_NEAR(e.s1, 105.793, 1e-3);
  EXPECT_NEAR(e.s2, 8.492, 1e-3);
  EXPECT_NEAR(e.s3, 0, 1e-9);
  EXPECT_NEAR(e.Angle_principal() / degre, 9.217, 1e-3);
  EXPECT_NEAR(e.Von_Mises(), 101.813, 1e-3);
  // The free surface gives s3 = 0, the smallest principal value here, so Tresca equals s1 and not
  // s1 - s2.
  EXPECT_NEAR(e.Tresca(), 105.793, 1e-3);
  EXPECT_NEAR(e.e1, 5.1623e-4, 1e-8);
  EXPECT_NEAR(e.e2, -1.1623e-4, 1e-8);
  EXPECT_NEAR(e.e3, -1.7143e-4, 1e-8);
  EXPECT_NEAR(e.Variation_de_volume(), 2.2857e-4, 1e-8);
  EXPECT_NEAR(e.Energie(), 0.026813, 1e-6);
  // The frame of the directions is right-handed.
  const auto& d = e.directions;
  // Each row of directions is one vector; this checks the z component of the cross product of the
  // first two against the third.
  EXPECT_NEAR(d[0][0] * d[1][1] - d[0][1] * d[1][0], d[2][2], 1e-9);
}

TEST(Etat_contrainte, Rosettes_a_60_et_120_degres) {
  const TEtat_de_contrainte a = Rosette(2, 500, 300, -100);
  EXPECT_NEAR(a.s1, 120.939, 1e-3);
  EXPECT_NEAR(a.s2, 12.395, 1e-3);
  EXPECT_NEAR(a.Angle_principal() / degre, 20.447, 1e-3);
  // A gauge at 120 degrees reads what one at -60 degrees does.
  const TEtat_de_contrainte b = Rosette(3, 500, -100, 300);
  EXPECT_NEAR(b.s1, a.s1, 1e-9);
  EXPECT_NEAR(b.s2, a.s2, 1e-9);
  EXPECT_NEAR(b.Angle_principal(), a.Angle_principal(), 1e-9);
}

TEST(Etat_contrainte, Cas_particuliers_des_rosettes) {
  constexpr double E = 200000, nu = 0.3;
  struct Cas {
    const char* quoi;
    int type;
    double a, b, c;
    // Zero in both s1 and s2 means that the stresses are not compared for that case, only their
    // order and the angle.
    double s1, s2, angle;  // MPa, MPa, degrees
  } cas[] = {
      {"equal readings at 45", 1, 200, 200, 200, E * 2e-4 / (1 - nu), E * 2e-4 / (1 - nu), 0},
      {"equal readings at 60", 2, 200, 200, 200, E * 2e-4 / (1 - nu), E * 2e-4 / (1 - nu), 0},
      {"equal readings at 120", 3, 200, 200, 200, E * 2e-4 / (1 - nu), E * 2e-4 / (1 - nu), 0},
      // Pure shear: the middle gauge alone, at 45 degrees.
      {"pure shear", 1, 0, 300, 0, E * 3e-4 / (1 + nu), -E * 3e-4 / (1 + nu), 45},
      // Equal outer gauges: the quadrant follows the middle one.
      {"middle above", 1, 100, 400, 100, 0, 0, 45},
      {"middle below", 1, 100, -200, 100, 0, 0, -45},
  };
  for (const Cas& c : cas) {
    const TEtat_de_contrainte e = Rosette(c.type, c.a, c.b, c.c);
    if (c.s1 != 0) {
      EXPECT_NEAR(e.s1, c.s1, 1e-6) << c.quoi;
      EXPECT_NEAR(e.s2, c.s2, 1e-6) << c.quoi;
    }
    EXPECT_GE(e.s1, e.s2) << c.quoi;
    // Equal principal values leave the direction to the solver.
    if (c.s1 != c.s2 || c.s1 == 0) {
      EXPECT_NEAR(e.Angle_principal() / degre, c.angle, 1e-6) << c.quoi;
    }
  }
}

TEST(Etat_contrainte, Tenseur_saisi_et_facette) {
  TEtat_de_contrainte e = Tenseur(50, 30, 0, -20, 0, 10);
  // The facet is set after Calculer, and its results are read without calculating again. The
  // normal (3, 4, 0) is reduced to unit length, (0.6, 0.8, 0).
  e.Definir_facette(3, 4, 0);
  ASSERT_TRUE(e.calcule);
  EXPECT_NEAR(e.Contrainte_maximale(), 61.0977, 1e-4);
  EXPECT_NEAR(e.Contrainte_minimale(), -31.0977, 1e-4);
  EXPECT_NEAR(e.s1 + e.s2 + e.s3, 40, 1e-9);
  EXPECT_NEAR(e.Von_Mises(), 80, 1e-6);
  EXPECT_NEAR(e.Tresca(), 92.195, 1e-3);
  const auto T = e.Vecteur_contrainte();
  // 50 * 0.6 + 30 * 0.8 = 54, and below, 30 * 0.6 - 20 * 0.8 = 2.
  EXPECT_NEAR(T[0], 54, 1e-9);
  EXPECT_NEAR(T[1], 2, 1e-9);
  EXPECT_NEAR(T[2], 0, 1e-9);
  EXPECT_NEAR(e.Contrainte_normale(), 34, 1e-9);
  // What the normal part leaves of the vector: sqrt(54² + 2² - 34²) = 42.
  EXPECT_NEAR(e.Cisaillement(), 42, 1e-9);
  // Energy density as half the double contraction of the two tensors.
  double demi_produit = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) demi_produit += 0.5 * e.sigma[i][j] * e.epsilon[i][j];
  EXPECT_NEAR(e.Energie(), demi_produit, 1e-12);
  // The normal strain on the facet from the strain tensor.
  const double exx = (1.3 * 50 - 0.3 * 40) / 200000, eyy = (1.3 * -20 - 0.3 * 40) / 200000, exy = 1.3 * 30 / 200000;
  EXPECT_NEAR(e.Allongement_unitaire(), 0.36 * exx + 0.64 * eyy + 2 * 0.48 * exy, 1e-15);
}

TEST(Etat_contrainte, Tenseur_hydrostatique_et_sans_facette) {
  const TEtat_de_contrainte e = Tenseur(70, 0, 0, 70, 0, 70);
  EXPECT_NEAR(e.Von_Mises(), 0, 1e-9);
  EXPECT_NEAR(e.Tresca(), 0, 1e-9);
  for (double ei : {e.e1, e.e2, e.e3}) EXPECT_NEAR(ei, (1 - 0.6) * 70 / 200000, 1e-15);
  EXPECT_FALSE(e.facette);
  EXPECT_EQ(e.Vecteur_contrainte(), (TEtat_de_contrainte::Vecteur{}));
  EXPECT_EQ(e.Contrainte_normale(), 0);
  EXPECT_EQ(e.Cisaillement(), 0);
  EXPECT_EQ(e.Allongement_unitaire(), 0);
  TEtat_de_contrainte f = e;
  // A normal this short gives no usable direction, so the facet stays unset.
  f.Definir_facette(0.0005, 0, 0);
  EXPECT_FALSE(f.facette);
}

TEST(Etat_contrainte, Angle_principal_dans_moins_pi_pi) {
  TEtat_de_contrainte e;
  // The direction is written straight into the state, without Calculer, to reach the quadrants
  // where a plain arctangent of y / x would lose the sign.
  e.directions[0] = {0, -1, 0};
  EXPECT_NEAR(e.Angle_principal(), -std::numbers::pi / 2, 1e-12);
  e.directions[0] = {-1, 0, 0};
  EXPECT_NEAR(e.Angle_principal(), std::numbers::pi, 1e-12);
  EXPECT_EQ(e.Angle_dideded(), 0);
}
