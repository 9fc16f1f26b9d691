// A rosette turned by one of its own angle steps, or turned over, reads the
// same strain field through other gauges: the principal values, the
// equivalent stresses and the energy stay, the principal angle measured
// from gauge A moves by the step (or changes sign). Each row is one
// rosette and one change of its readings; a second table turns a typed
// tensor with its facet.
#include "dideded/etat_contrainte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// A tensor and its facet turned together by R (or mirrored): the principal
// values, the equivalent stresses, the energy and the facet's normal and
// shear stresses stay; the principal directions and the facet's stress
// vector turn.
using Matrice = std::array<std::array<double, 3>, 3>;

Matrice Rotation(std::array<double, 3> n, double a) {
  const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (double& x : n) x /= l;
  const double c = std::cos(a), s = std::sin(a), t = 1 - c;
  return {{{t * n[0] * n[0] + c, t * n[0] * n[1] - s * n[2], t * n[0] * n[2] + s * n[1]},
           {t * n[0] * n[1] + s * n[2], t * n[1] * n[1] + c, t * n[1] * n[2] - s * n[0]},
           {t * n[0] * n[2] - s * n[1], t * n[1] * n[2] + s * n[0], t * n[2] * n[2] + c}}};
}

struct Tour {
  const char* nom;
  Matrice R;
};

const Tour tours[] = {
    {"autour_de_z", Rotation({0, 0, 1}, 0.6)},
    {"autour_d_un_axe_quelconque", Rotation({1, -2, 0.7}, 2.2)},
    {"miroir", {{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
};

TEtat_de_contrainte::Vecteur Tourner(const Matrice& R, const TEtat_de_contrainte::Vecteur& v) {
  TEtat_de_contrainte::Vecteur r{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) r[i] += R[i][k] * v[k];
  return r;
}

TEtat_de_contrainte Tenseur_et_facette(const TEtat_de_contrainte::Tenseur& sigma, TEtat_de_contrainte::Vecteur n) {
  TEtat_de_contrainte e;
  e.E = 200000;
  e.nu = 0.3;
  e.Type_etat = 4;
  e.sigma = sigma;
  e.Calculer();
  e.Definir_facette(n[0], n[1], n[2]);
  return e;
}

std::array<std::pair<double, TEtat_de_contrainte::Vecteur>, 3> Par_valeur(const TEtat_de_contrainte& e) {
  std::array<std::pair<double, TEtat_de_contrainte::Vecteur>, 3> r = {
      {{e.s1, e.directions[0]}, {e.s2, e.directions[1]}, {e.s3, e.directions[2]}}};
  std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  return r;
}

class Tenseur_tourne : public ::testing::TestWithParam<Tour> {};

TEST_P(Tenseur_tourne, Memes_valeurs_directions_tournees) {
  const Matrice& R = GetParam().R;
  const TEtat_de_contrainte::Tenseur sigma = {{{50, 30, -12}, {30, -20, 8}, {-12, 8, 10}}};
  const TEtat_de_contrainte::Vecteur n = {3, 4, 1.5};
  // R sigma R^T.
  TEtat_de_contrainte::Tenseur tourne{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) tourne[i][j] += R[i][k] * sigma[k][l] * R[j][l];
  const TEtat_de_contrainte a = Tenseur_et_facette(sigma, n), b = Tenseur_et_facette(tourne, Tourner(R, n));
  ASSERT_TRUE(a.calcule);
  ASSERT_TRUE(b.calcule);
  ASSERT_TRUE(a.facette);
  ASSERT_TRUE(b.facette);
  const double s = 100, t = 1e-9 * s;
  // A typed tensor's principal values come in the solver's order: matched
  // by value.
  const auto x = Par_valeur(a), y = Par_valeur(b);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(y[i].first, x[i].first, t) << "value " << i + 1;
  EXPECT_NEAR(b.Von_Mises(), a.Von_Mises(), t);
  EXPECT_NEAR(b.Tresca(), a.Tresca(), t);
  EXPECT_NEAR(b.Energie(), a.Energie(), 1e-9 * a.Energie());
  EXPECT_NEAR(b.Variation_de_volume(), a.Variation_de_volume(), 1e-15);
  EXPECT_NEAR(b.Contrainte_normale(), a.Contrainte_normale(), t);
  EXPECT_NEAR(b.Cisaillement(), a.Cisaillement(), t);
  EXPECT_NEAR(b.Allongement_unitaire(), a.Allongement_unitaire(), 1e-15);
  const auto T = Tourner(R, a.Vecteur_contrainte()), U = b.Vecteur_contrainte();
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(U[k], T[k], t) << k;
  // Each principal direction turned, up to its sense.
  for (std::size_t i = 0; i < 3; ++i) {
    const auto d = Tourner(R, x[i].second);
    double p = 0;
    for (int k = 0; k < 3; ++k) p += d[k] * y[i].second[k];
    EXPECT_NEAR(std::fabs(p), 1, 1e-9) << "direction " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Tenseurs, Tenseur_tourne, ::testing::ValuesIn(tours),
                         [](const ::testing::TestParamInfo<Tour>& i) { return std::string(i.param.nom); });

}  // namespace
