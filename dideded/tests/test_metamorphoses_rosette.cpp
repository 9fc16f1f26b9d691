// A rosette turned by one of its own angle steps, or turned over, reads the
// same strain field through other gauges: the principal values, the
// equivalent stresses and the energy stay, the principal angle measured
// from gauge A moves by the step (or changes sign). Each row is one
// rosette and one change of its readings.
#include "dideded/etat_contrainte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

struct Lectures {
  double a, b, c;
};

TEtat_de_contrainte Rosette(int type, Lectures l) {
  TEtat_de_contrainte e;
  e.E = 200000;
  e.nu = 0.3;
  e.Type_etat = type;
  e.rA = l.a * 1e-6;
  e.rB = l.b * 1e-6;
  e.rC = l.c * 1e-6;
  e.Calculer();
  return e;
}

// The gauges' readings once the rosette is changed, and the principal
// angle's image: its angle plus the shift, times the sign.
struct Changement {
  const char* nom;
  int type;  // 1 at 45 degrees (A 0, B 45, C 90), 2 at 60 (0, 60, 120), 3 at 120 (0, 120, 240)
  std::function<Lectures(Lectures)> lectures;
  double signe, decalage;
};

// A strain reads the same along a direction and its opposite, and two
// perpendicular gauges sum to the same: e(135) = e(0) + e(90) - e(45).
const Changement changements[] = {
    {"a_45_tournee_de_45", 1,
     [](Lectures l) {
       return Lectures{l.b, l.c, l.a + l.c - l.b};
     },
     1, -pi / 4},
    {"a_45_tournee_de_90", 1,
     [](Lectures l) {
       return Lectures{l.c, l.a + l.c - l.b, l.a};
     },
     1, -pi / 2},
    {"a_45_retournee", 1,
     [](Lectures l) {
       return Lectures{l.a, l.a + l.c - l.b, l.c};
     },
     -1, 0},
    {"a_60_tournee_de_60", 2,
     [](Lectures l) {
       return Lectures{l.b, l.c, l.a};
     },
     1, -pi / 3},
    {"a_60_retournee", 2,
     [](Lectures l) {
       return Lectures{l.a, l.c, l.b};
     },
     -1, 0},
    {"a_120_tournee_de_120", 3,
     [](Lectures l) {
       return Lectures{l.b, l.c, l.a};
     },
     1, -2 * pi / 3},
    {"a_120_retournee", 3,
     [](Lectures l) {
       return Lectures{l.a, l.c, l.b};
     },
     -1, 0},
};

const Lectures lectures[] = {{500, 300, -100}, {-250, 420, 80}, {120, -340, 610}};

// Two principal angles agree as directions: modulo pi.
double Ecart_de_direction(double a, double b) {
  const double d = std::remainder(a - b, pi);
  return std::fabs(d);
}

class Metamorphose_rosette : public ::testing::TestWithParam<Changement> {};

TEST_P(Metamorphose_rosette, Memes_valeurs_principales_angle_decale) {
  const Changement& c = GetParam();
  for (const Lectures& l : lectures) {
    SCOPED_TRACE(std::to_string(l.a) + " " + std::to_string(l.b) + " " + std::to_string(l.c));
    const TEtat_de_contrainte a = Rosette(c.type, l), b = Rosette(c.type, c.lectures(l));
    ASSERT_TRUE(a.calcule);
    ASSERT_TRUE(b.calcule);
    const double s = std::max(std::fabs(a.s1), std::fabs(a.s2)), e = std::max(std::fabs(a.e1), std::fabs(a.e2));
    EXPECT_NEAR(b.s1, a.s1, 1e-9 * s);
    EXPECT_NEAR(b.s2, a.s2, 1e-9 * s);
    EXPECT_NEAR(b.s3, a.s3, 1e-9 * s);
    EXPECT_NEAR(b.e1, a.e1, 1e-9 * e);
    EXPECT_NEAR(b.e2, a.e2, 1e-9 * e);
    EXPECT_NEAR(b.e3, a.e3, 1e-9 * e);
    EXPECT_NEAR(b.Von_Mises(), a.Von_Mises(), 1e-9 * s);
    EXPECT_NEAR(b.Tresca(), a.Tresca(), 1e-9 * s);
    EXPECT_NEAR(b.Energie(), a.Energie(), 1e-9 * std::fabs(a.Energie()));
    EXPECT_NEAR(b.Variation_de_volume(), a.Variation_de_volume(), 1e-9 * e);
    EXPECT_LT(Ecart_de_direction(b.Angle_principal(), c.signe * a.Angle_principal() + c.decalage), 1e-9)
        << a.Angle_principal() << " " << b.Angle_principal();
  }
}

INSTANTIATE_TEST_SUITE_P(Rosettes, Metamorphose_rosette, ::testing::ValuesIn(changements),
                         [](const ::testing::TestParamInfo<Changement>& i) { return std::string(i.param.nom); });

}  // namespace
