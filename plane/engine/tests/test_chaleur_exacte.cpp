// Steady heat fields the elements hold exactly, uniform or linear, under
// every kind of side condition on every side, alone and next to each
// other, with the inner nodes moved and the inner sides bent: every
// temperature and flux of the ".et" file is the field's.

#include "invariances_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace invariances;
using CT = TCharge_thermique;

namespace {

constexpr double L = 0.1, H = 0.05, k = 2, sigma = TAnalyse_thermique::sigma;

// T = T0 + g x.
struct Champ_exact {
  double T0, g;
  double T(double x) const { return T0 + g * x; }
};

// One side's condition: nothing (insulated), imposed temperatures, the
// flux in, convection or radiation to the outside temperature that the
// field asks for.
enum class Condition { isolee, imposee, flux, convection, rayonnement };

struct Cas {
  std::string nom;
  Champ_exact champ;
  Condition gauche, bas, droite, haut;
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

// The side x = const (normal n along x, +1 or -1) or y = const (the
// field's gradient along it is nil).
void Poser(Modele& m, const Champ_exact& f, Condition c, const std::vector<std::int32_t>& noeuds, bool inverse,
           double x, double n) {
  const double h = 30, eps = 0.7;
  const double Tc = f.T(x), sortant = -k * f.g * n;  // the conducted flux out
  switch (c) {
    case Condition::isolee: return;
    case Condition::imposee:
      for (std::int32_t j : noeuds)
        m.charges.push_back(
            {Charge::thermique, CT::imposee, j, 0, 0, {f.T(m.noeuds[static_cast<std::size_t>(j - 1)][0])}});
      return;
    case Condition::flux:
      Cotes_charges(m, Cotes(m, noeuds, inverse), Charge::thermique, CT::surfacique, {0, -sortant, 0});
      return;
    case Condition::convection:
      Cotes_charges(m, Cotes(m, noeuds, inverse), Charge::thermique, CT::convection, {Tc - sortant / h, h, 0});
      return;
    case Condition::rayonnement:
      Cotes_charges(m, Cotes(m, noeuds, inverse), Charge::thermique, CT::rayonnement,
                    {std::pow(std::pow(Tc, 4) - sortant / (eps * sigma), 0.25), eps, 0});
      return;
  }
}

Modele Modele_exact(const Cas& c, std::int32_t type) {
  Modele m = Grille_modele(5, type, 4, 2, 0, 0, L, H);
  m.materiaux[11].k = k;
  const auto gauche = Noeuds_ou(
      m, [](double x, double) { return Pres(x, 0); }, true);
  const auto droite = Noeuds_ou(
      m, [](double x, double) { return Pres(x, L); }, true);
  const auto bas = Noeuds_ou(
      m, [](double, double y) { return Pres(y, 0); }, false);
  const auto haut = Noeuds_ou(
      m, [](double, double y) { return Pres(y, H); }, false);
  // Along y = const the field's gradient is tangent: only the uniform field
  // can exchange there.
  Poser(m, c.champ, c.gauche, gauche, true, 0, -1);
  Poser(m, c.champ, c.droite, droite, false, L, 1);
  Poser(m, c.champ, c.bas, bas, false, 0, 0);
  Poser(m, c.champ, c.haut, haut, true, 0, 0);
  // Inner nodes moved, the outline kept straight.
  Deformer(m, [](double& x, double& y) {
    const double b = std::sin(std::numbers::pi * x / L) * std::sin(std::numbers::pi * y / H);
    x += 0.15 * L / 4 * b;
    y += 0.1 * H / 2 * b;
  });
  return m;
}

class Chaleur_exacte : public Banc, public ::testing::WithParamInterface<Cas> {};

const Champ_exact uniforme{420, 0}, lineaire{400, 200};
using C = Condition;
const Cas cas[] = {
    {"uniform_convection_everywhere", uniforme, C::convection, C::convection, C::convection, C::convection},
    {"uniform_radiation_everywhere", uniforme, C::rayonnement, C::rayonnement, C::rayonnement, C::rayonnement},
    {"uniform_imposed_and_nil_fluxes", uniforme, C::imposee, C::flux, C::flux, C::flux},
    {"uniform_each_kind", uniforme, C::imposee, C::convection, C::rayonnement, C::flux},
    {"uniform_convection_and_radiation", uniforme, C::convection, C::rayonnement, C::convection, C::rayonnement},
    {"uniform_radiation_next_to_imposed", uniforme, C::imposee, C::rayonnement, C::convection, C::flux},
    {"linear_imposed_both_ends", lineaire, C::imposee, C::isolee, C::imposee, C::isolee},
    {"linear_imposed_and_flux", lineaire, C::imposee, C::flux, C::flux, C::isolee},
    {"linear_imposed_and_convection", lineaire, C::imposee, C::isolee, C::convection, C::flux},
    {"linear_imposed_and_radiation", lineaire, C::imposee, C::isolee, C::rayonnement, C::isolee},
    {"linear_convection_and_radiation", lineaire, C::convection, C::isolee, C::rayonnement, C::isolee},
    {"linear_radiation_and_flux", lineaire, C::rayonnement, C::flux, C::flux, C::flux},
    {"linear_radiation_and_imposed", lineaire, C::rayonnement, C::isolee, C::imposee, C::isolee},
};

}  // namespace

TEST_P(Chaleur_exacte, Champ_exact) {
  const Cas& c = GetParam();
  for (std::int32_t type : {10, 11, 12, 13, 14}) {
    SCOPED_TRACE("type " + std::to_string(type));
    const Modele m = Modele_exact(c, type);
    const Resultats r = Executer(m);
    ASSERT_EQ(r.size(), 2u);
    for (std::size_t i = 0; i < m.noeuds.size(); ++i) {
      const double x = m.noeuds[i][0];
      EXPECT_NEAR(r[0].valeurs[i][0], c.champ.T(x), 1e-7 * c.champ.T(x)) << "node " << i + 1;
      EXPECT_NEAR(r[1].valeurs[i][0], -k * c.champ.g, 1e-6 * (1 + k * c.champ.g)) << "node " << i + 1;
      EXPECT_NEAR(r[1].valeurs[i][1], 0, 1e-6 * (1 + k * c.champ.g)) << "node " << i + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Chaleur_exacte, ::testing::ValuesIn(cas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return i.param.nom; });
