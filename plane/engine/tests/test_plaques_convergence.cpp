// The plate elements assembled on quarter models of square plates, against
// the series solutions of the thin-plate theory (nu = 0.3) and the Mindlin
// value of a thick plate; the tables are printed for the record.

#include "plane/engine/tests/outils_plaques.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

using namespace essai_plaque;

namespace {

constexpr double a = 1, q = 1;

struct Resultat {
  double w, M_centre, M_bord;
};

// Uniform pressure, or P at the centre (a quarter of it on the quarter model).
Resultat Plaque_carree(Formulation f, std::int32_t n, double h, bool encastre, double P = 0) {
  Plaque_materiau mat(2.1e11, 0.3, 7800, h);
  Quart_de_plaque p(f, mat, n, a / 2, encastre);
  p.Assembler();
  const std::int32_t centre = p.Noeud(n, n), bord = p.Noeud(0, n);
  if (P != 0) p.F(3 * (centre - 1)) = P / 4;
  else p.Pression(q);
  p.Resoudre();
  return {p.W(centre), p.Moment(centre, 0), p.Moment(bord, 0)};
}

// Navier's series of the simply supported square: uniform q, or P at the
// centre; w at the centre over q a^4/D or P a^2/D.
double Navier(bool ponctuelle) {
  const double pi = std::numbers::pi;
  double s = 0;
  for (int m = 1; m < 400; m += 2)
    for (int n = 1; n < 400; n += 2) {
      const double signe = ((m + n) / 2 - 1) % 2 == 0 ? 1 : -1;
      // (m^2 + n^2)^2 is past the range of an int once m^2 + n^2 > 46340.
      const double r2 = m * m + n * n;
      const double k = r2 * r2;
      s += ponctuelle ? 1 / k : signe / (m * n * k);
    }
  return ponctuelle ? 4 / std::pow(pi, 4) * s : 16 / std::pow(pi, 6) * s;
}

struct Cas_carre {
  const char* nom;
  bool encastre;
  bool ponctuelle;
  // The three-digit values of the tables, then the series (the clamped
  // square's deflection from the literature to six digits) that the fall
  // of the error is measured against.
  double w, M_centre, M_bord, w_exact;
};

const Cas_carre cas_carres[] = {
    {"simply supported, uniform", false, false, 0.00406, 0.0479, 0, Navier(false)},
    {"clamped, uniform", true, false, 0.00126, 0.0231, -0.0513, 0.00126532},
    {"simply supported, central load", false, true, 0.0116, 0, 0, Navier(true)},
};

class Convergence : public ::testing::TestWithParam<Formulation> {};

INSTANTIATE_TEST_SUITE_P(Formulations, Convergence,
                         ::testing::Values(Formulation::DST, Formulation::DKT, Formulation::DKQ, Formulation::MITC4),
                         [](const auto& info) { return std::string(Nom(info.param)); });

TEST(Convergence_references, NavierSeriesGivesTheTableValues) {
  EXPECT_NEAR(Navier(false), 0.00406, 5e-6);
  EXPECT_NEAR(Navier(true), 0.0116, 5e-5);
  // The central load's series taken on far enough to settle its seventh
  // digit: the truncated sum stands within 5e-8 of it.
  EXPECT_NEAR(Navier(true), 0.01160084, 1e-7);
}

// MITC4 takes its moments at the nodes from bilinear rotations: at a
// clamped edge that is the mean slope over the first row of elements, an
// error of the first order in the mesh size (12 % at 16 x 16 here).
TEST_P(Convergence, SquarePlatesApproachTheSeriesSolutions) {
  const double h = 0.001;
  const double D = Plaque_materiau(2.1e11, 0.3, 0, h).D();
  const bool mitc4 = GetParam() == Formulation::MITC4;
  for (const Cas_carre& c : cas_carres) {
    std::printf("%s, %s\n  mesh     w/ref    Mc/ref   Me/ref\n", Nom(GetParam()), c.nom);
    double erreur_w = 1e300, erreur_bord = 1e300;
    for (std::int32_t n : {4, 8, 16}) {
      const Resultat r = Plaque_carree(GetParam(), n, h, c.encastre, c.ponctuelle ? 1 : 0);
      const double echelle_w = c.ponctuelle ? a * a / D : q * a * a * a * a / D;
      const double rw = r.w / (c.w * echelle_w);
      const double rc = c.M_centre != 0 ? r.M_centre / (c.M_centre * q * a * a) : 0;
      const double re = c.M_bord != 0 ? r.M_bord / (c.M_bord * q * a * a) : 0;
      std::printf("  %2dx%-2d  %7.4f  %7.4f  %7.4f\n", n, n, rw, rc, re);
      const double e = std::abs(r.w / (c.w_exact * echelle_w) - 1);
      // Below 0.1 % the error is at the level of the series' digits.
      if (e > 1e-3) {
        EXPECT_LT(e, erreur_w) << c.nom << " " << n;
      }
      erreur_w = e;
      if (c.M_bord != 0) {
        EXPECT_LT(std::abs(re - 1), erreur_bord) << c.nom << " " << n;
        erreur_bord = std::abs(re - 1);
      }
      if (n == 16) {
        EXPECT_NEAR(rw, 1, 0.01) << c.nom;
        if (c.M_centre != 0) {
          EXPECT_NEAR(rc, 1, 0.03) << c.nom;
        }
        if (c.M_bord != 0) {
          EXPECT_NEAR(re, 1, mitc4 ? 0.13 : 0.03) << c.nom;
        }
      }
    }
  }
}

// Circular plates of radius a under uniform load, the quarter disc mapped
// from the square mesh: the clamped one, and the simply supported one held
// by w alone on its polygonal edge.
TEST_P(Convergence, CircularPlatesApproachTheClosedForms) {
  const double h = 0.001, nu = 0.3;
  Plaque_materiau mat(2.1e11, nu, 0, h);
  const double D = mat.D();
  struct {
    const char* nom;
    bool encastre;
    double w;
  } cas[] = {{"clamped circle", true, 1.0 / 64}, {"simply supported circle", false, (5 + nu) / (64 * (1 + nu))}};
  for (const auto& c : cas) {
    std::printf("%s, %s\n  mesh     w/ref\n", Nom(GetParam()), c.nom);
    double erreur = 1e300;
    for (std::int32_t n : {4, 8, 16}) {
      Quart_de_plaque p(GetParam(), mat, n, a, c.encastre, true);
      p.Assembler();
      p.Pression(q);
      p.Resoudre();
      const double rw = p.W(p.Noeud(0, 0)) / (c.w * q * a * a * a * a / D);
      std::printf("  %2dx%-2d  %7.4f\n", n, n, rw);
      if (std::abs(rw - 1) > 1e-3) {
        EXPECT_LT(std::abs(rw - 1), erreur) << c.nom << " " << n;
      }
      erreur = std::abs(rw - 1);
      if (n == 16) {
        EXPECT_NEAR(rw, 1, 0.01) << c.nom;
      }
    }
  }
}

// Thick plate: the shear flexibility adds to the thin-plate deflection;
// thin plate: the shear elements do not lock and meet the Kirchhoff ones.
TEST(Convergence_cisaillement, ThickPlateMeetsMindlinAndThinPlateDoesNotLock) {
  const double nu = 0.3;
  for (Formulation f : {Formulation::DST, Formulation::MITC4}) {
    const double h = 0.1 * a;
    const double D = Plaque_materiau(2.1e11, nu, 0, h).D();
    const Resultat r = Plaque_carree(f, 16, h, false);
    const double rw = r.w / (0.00427 * q * a * a * a * a / D);
    std::printf("%s h/a = 0.1, 16x16: w/Mindlin = %.4f\n", Nom(f), rw);
    EXPECT_NEAR(rw, 1, 0.01) << Nom(f);

    const Formulation kirchhoff = f == Formulation::DST ? Formulation::DKT : Formulation::DKQ;
    const double mince = 0.01 * a;
    const Resultat r1 = Plaque_carree(f, 16, mince, false);
    const Resultat r2 = Plaque_carree(kirchhoff, 16, mince, false);
    std::printf("%s / %s h/a = 0.01, 16x16: %.5f\n", Nom(f), Nom(kirchhoff), r1.w / r2.w);
    EXPECT_NEAR(r1.w / r2.w, 1, 0.005) << Nom(f);
  }
}

TEST_P(Convergence, FirstFrequencyOfTheSimplySupportedSquare) {
  const double h = 0.001, rho = 7800;
  Plaque_materiau mat(2.1e11, 0.3, rho, h);
  Quart_de_plaque p(GetParam(), mat, 16, a / 2, false);
  p.Assembler();
  const double f = std::sqrt(p.Omega_carre()) / (2 * std::numbers::pi);
  const double reference = std::numbers::pi / (a * a) * std::sqrt(mat.D() / (rho * h));
  std::printf("%s first frequency 16x16: f/ref = %.5f\n", Nom(GetParam()), f / reference);
  EXPECT_NEAR(f / reference, 1, 0.01);
}

}  // namespace
