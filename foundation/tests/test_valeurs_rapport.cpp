#include "foundation/valeurs_rapport.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Valeurs_rapport, Residu_et_zero_negatif_ecrits_0) {
  const struct {
    double x, plus_grand;
    int largeur, decimales;
    const char* texte;
  } cas[] = {
      {4.54747350886464e-13, 1e4, 10, 2, "      0.00"},  // a sum of forces that balance
      {-3.8085e-11, 6e4, 10, 2, "      0.00"},
      {-1e-8, 1, 10, 8, "-0.00000001"},  // above the round-off: kept
      {-1e-8, 1e3, 10, 8, "0.00000000"},
      {3.4597e-10, 20, 11, -1, " 0.0000E+00"},  // a plate's reaction moment at a hinge
      {-6.419517646e-10, 4.24, 11, -1, " 0.0000E+00"},  // a participation beside the largest
      {-0.004, 1, 8, 2, "    0.00"},  // rounds to nothing in its decimals: no sign
      {-0.005, 1, 8, 2, "   -0.01"},
      {-0.0, 0, 6, 1, "   0.0"},
      {1.3e-16, 1.0, 11, -1, " 0.0000E+00"},  // a mode shape's round-off
      {-1.3e-9, 1.0, 11, -1, "-1.3000E-09"},
      {-1.3e-9, 0, 11, -1, "-1.3000E-09"},
  };
  for (const auto& c : cas) EXPECT_EQ(Format_sans_residu(c.largeur, c.decimales, c.x, c.plus_grand), c.texte) << c.x;
}

// A column keeps every value a word of its own, the widest ones too, and
// reads round-off beside its largest value as 0.
TEST(Valeurs_rapport, Colonne_separee_et_sans_residu) {
  TColonne_rapport c(9, 2);
  for (const double x : {-76013.0, -1092057.66, 3.1e-10}) c.Noter(x);
  EXPECT_EQ(c.Texte(-76013.0), " -76013.00");
  EXPECT_EQ(c.Texte(-1092057.66) + c.Texte(-76013.0), " -1092057.66 -76013.00");
  EXPECT_EQ(c.Texte(-3.1e-10), "     0.00");
  EXPECT_EQ(c.Compact(-3.1e-10), "0.00");
  EXPECT_EQ(c.Compact(-1092057.66), "-1092057.66");
  EXPECT_EQ(c.Texte(NAN), "     0.00");
}

// The portal's modes along y: the third does not move the mass vertically,
// its factor is round-off a few 1e-9 of the largest, and its effective mass
// (the factor squared times 14.67 kg) far below the largest one.
TEST(Valeurs_rapport, Participation_sans_masse_effective_ecrite_0) {
  const double mi[3] = {26.37486946, 20.62667380, 14.66518083};
  const double x[3] = {4.388543351, 0, 1.513562739}, y[3] = {0, -2.785897389, -8.347032929e-09};
  TParticipations_modales t;
  for (const double* d : {x, y})
    for (int m = 0; m < 3; ++m) t.Noter(d[m], d[m] * d[m] * mi[m]);
  const double Mt = 591.497;
  EXPECT_EQ(t.Ligne(3, y[2], y[2] * y[2] * mi[2], Mt),
            "  3             0.000000000E+00           0.00000000E+00       0.0000 %");
  // A real participation keeps its factor and its mass.
  EXPECT_EQ(t.Ligne(2, y[1], y[1] * y[1] * mi[1], Mt),
            "  2            -2.785897389E+00           1.60088241E+02      27.0649 %");
}
