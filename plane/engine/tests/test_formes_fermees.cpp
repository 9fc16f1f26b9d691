// Solutions of the element assembled in dense form against closed forms:
// a cantilever against beam theory with shear, a thick cylinder against
// Lame, smoothed through the nodal stress store.

#include "plane/engine/contraintes.h"
#include "plane/engine/element_elasticite.h"

#include "foundation/tests/dossier_donnees_temporaire.h"
#include "outils_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace essai_plan;

namespace {

constexpr double pi = std::numbers::pi;

class Formes_fermees : public Dossier_donnees_temporaire {};

// Consistent forces of a uniform traction q on a side of nodes a (b) c.
void Cote(std::map<std::int32_t, double>& F, bool quadratique, std::int32_t a, std::int32_t b, std::int32_t c,
          std::int32_t direction, double total) {
  if (quadratique) {
    F[2 * a - 2 + direction] += total / 6;
    F[2 * b - 2 + direction] += 4 * total / 6;
    F[2 * c - 2 + direction] += total / 6;
  } else {
    F[2 * a - 2 + direction] += total / 2;
    F[2 * c - 2 + direction] += total / 2;
  }
}

}  // namespace

class Console : public Formes_fermees, public testing::WithParamInterface<std::int32_t> {};

// L/H = 10 under an end shear P: PL^3/3EI + PL/(kGA), k = 5/6; the root
// held along x with its mid-height node held along y too.
TEST_P(Console, Fleche_et_contrainte_d_encastrement) {
  const std::int32_t type = GetParam();
  const double L = 10, H = 1, E = 1e4, nu = 0.3, P = 1;
  TStructure_plane s;
  Materiau(s, 1, E, nu);
  Grille g(s, type, 10, 2, 0, -H / 2, L, H);
  Systeme sys(s);
  ASSERT_TRUE(sys.Assembler());
  std::map<std::int32_t, double> imposes, forces;
  for (int J = 0; J <= g.Dernier_J(); ++J) imposes[2 * g.En(0, J) - 1] = 0;
  imposes[2 * g.En(0, g.Dernier_J() / 2)] = 0;
  for (int J = 0; J < g.Dernier_J(); J += 2)
    Cote(forces, true, g.En(g.Dernier_I(), J), g.En(g.Dernier_I(), J + 1), g.En(g.Dernier_I(), J + 2), 1, -P / 2);
  for (const auto& [d, f] : forces) sys.F(d) = f;
  Eigen::VectorXd u = sys.Resoudre(imposes);
  const double I = H * H * H / 12, G = E / (2 * (1 + nu));
  const double fleche = P * L * L * L / (3 * E * I) + P * L / (5.0 / 6 * G * H);
  EXPECT_NEAR(-u(2 * g.En(g.Dernier_I(), g.Dernier_J() / 2) - 1), fleche, 0.015 * fleche);
  TContraintes store(1);
  std::string texte;
  ASSERT_EQ(Lisser_contraintes(s, u.data(), nullptr, s.noeuds->Nombre_total(), store, texte), 0);
  TContraintes::Enregistrement r;
  store.Lire(g.En(0, g.Dernier_J()), r);
  const double Mc_I = P * L * (H / 2) / I;
  EXPECT_NEAR(r[0], Mc_I, 0.01 * Mc_I);
  // The major direction is along x: an angle near 0 or near pi.
  EXPECT_LT(std::min(r[2], pi - r[2]), 0.05);
  store.Lire(g.En(0, 0), r);
  EXPECT_NEAR(r[1], -Mc_I, 0.01 * Mc_I);
}

INSTANTIATE_TEST_SUITE_P(Types, Console, testing::Values(13, 14), [](const testing::TestParamInfo<std::int32_t>& i) {
  return "type" + std::to_string(i.param);
});

// Thick cylinder a = 1, b = 2 under p = 1, ends held (axisymmetric):
// sr(a) = -1, st(a) = 5/3, st(b) = 2/3, sz = 2 nu p a^2 / (b^2 - a^2).
TEST_F(Formes_fermees, Cylindre_epais_de_Lame_axisymetrique) {
  for (std::int32_t type : {13, 14}) {
    const double a = 1, b = 2, p = 1, nu = 0.3, h = 0.1;
    TStructure_plane s;
    Materiau(s, 3, 1e3, nu);
    Grille g(s, type, 16, 1, a, 0, b - a, h);
    Systeme sys(s);
    ASSERT_TRUE(sys.Assembler());
    std::map<std::int32_t, double> imposes, forces;
    for (int I = 0; I <= g.Dernier_I(); ++I) {
      if (g.En(I, 0) != 0) imposes[2 * g.En(I, 0)] = 0;
      if (g.En(I, 2) != 0) imposes[2 * g.En(I, 2)] = 0;
    }
    Cote(forces, true, g.En(0, 0), g.En(0, 1), g.En(0, 2), 0, 2 * pi * a * h * p);
    for (const auto& [d, f] : forces) sys.F(d) = f;
    Eigen::VectorXd u = sys.Resoudre(imposes);
    TContraintes store(3);
    std::string texte;
    ASSERT_EQ(Lisser_contraintes(s, u.data(), nullptr, s.noeuds->Nombre_total(), store, texte), 0);
    TContraintes::Enregistrement ra, rb;
    store.Lire(g.En(0, 1), ra);
    store.Lire(g.En(g.Dernier_I(), 1), rb);
    // sigma_zz is the major principal stress of the (rr, zz) pair.
    const double sz = 2 * nu * p * a * a / (b * b - a * a);
    EXPECT_NEAR(ra[1], -1, 0.01) << type;
    EXPECT_NEAR(ra[0], sz, 0.01 * sz) << type;
    EXPECT_NEAR(ra[5], 5.0 / 3, 0.01 * 5 / 3) << type;
    EXPECT_NEAR(rb[5], 2.0 / 3, 0.01 * 2 / 3) << type;
  }
}
