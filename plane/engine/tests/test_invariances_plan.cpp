// Every plane analysis under the changes that must not change its answer:
// one model and its twins run through the same engine, compared on the
// digits their result files print, brought back where they are vectors or
// tensors. A row is one model on one element type with the changes it
// allows; a new analysis or change gets its rows by adding lines below.

#include "invariances_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <numbers>
#include <string>
#include <vector>

using namespace invariances;
using CE = TCharge_elasticite;
using CT = TCharge_thermique;
using CP = TCharge_plaque;

namespace {

constexpr double pi = std::numbers::pi;

void Deux_materiaux(Modele& m, double x_limite) {
  m.materiaux[12] = {7e10, 0.33, 2700, 2.3e-5, 200, 900};
  for (Element_m& e : m.elements) {
    double xc = 0;
    for (std::int32_t n : e.n) xc += m.noeuds[static_cast<std::size_t>(n - 1)][0] / static_cast<double>(e.n.size());
    if (xc > x_limite) e.materiau = 12, e.zone = 2;
  }
}

// ---------------------------------------------------------------- models

// A bracket of two materials, clamped on x = 0, with a roller, an inclined
// support on a node frame, a spring, a nodal force, a pressure and a line
// load, its sides bent.
Modele Console(std::int32_t probleme, std::int32_t type) {
  const double L = 2, H = 0.8;
  Modele m = Grille_modele(probleme, type, 4, 2, 0, 0, L, H);
  Deux_materiaux(m, 1);
  for (std::int32_t n : Noeuds_ou(
           m, [](double x, double) { return Pres(x, 0); }, true))
    m.appuis.push_back({n, 1});
  const auto bas = Noeuds_ou(
      m, [](double, double y) { return Pres(y, 0); }, false);
  m.appuis.push_back({bas.front(), 2});
  const auto droite = Noeuds_ou(
      m, [&](double x, double) { return Pres(x, L); }, true);
  // An inclined roller at the bottom right corner and a spring above it.
  m.reperes[droite.front()] = 0.4;
  m.appuis.push_back({droite.front(), 2});
  m.appuis.push_back({droite[1], 21, 5e8});
  const auto haut = Noeuds_ou(
      m, [&](double, double y) { return Pres(y, H); }, false);
  m.charges.push_back({Charge::elastique, CE::nodale, haut.back(), 0, 0, {3e4, -8e4, 0}});
  m.charges.push_back({Charge::elastique, CE::nodale, haut[haut.size() / 2], 0, 0, {-1e4, 2e4, 0}});
  Cotes_charges(m, Cotes(m, haut, true), Charge::elastique, CE::pression, {2e5, 0, 0});
  Cotes_charges(m, Cotes(m, droite, false), Charge::elastique, CE::lineique, {1e5, -4e4, 0});
  Deformer(m, [&](double& x, double& y) {
    y += 0.06 * std::sin(pi * x / L) * (1 + y);
    x += 0.05 * std::sin(pi * y / H) * x / L;
  });
  return m;
}

// A thick ring about the axis, r from 1 to 1.5, under inner pressure, a
// ring load and rotation, held along z on its base; its sides bent.
Modele Anneau(std::int32_t type) {
  Modele m = Grille_modele(3, type, 3, 3, 1, 0, 0.5, 0.6);
  Deux_materiaux(m, 1.25);
  for (std::int32_t n : Noeuds_ou(
           m, [](double, double y) { return Pres(y, 0); }, false))
    m.appuis.push_back({n, 2});
  const auto dedans = Noeuds_ou(
      m, [](double x, double) { return Pres(x, 1); }, true);
  Cotes_charges(m, Cotes(m, dedans, true), Charge::elastique, CE::pression, {3e6, 0, 0});
  const auto haut = Noeuds_ou(
      m, [](double, double y) { return Pres(y, 0.6); }, false);
  m.charges.push_back({Charge::elastique, CE::nodale, haut[1], 0, 0, {2e4, -5e4, 0}});
  m.charges.push_back({Charge::elastique, CE::inertie, 0, 0, 0, {120, 0, 0}});
  Deformer(m, [](double& x, double& y) {
    x += 0.05 * std::sin(pi * y / 0.6);
    y += 0.04 * std::sin(pi * (x - 1) / 0.5) * y;
  });
  return m;
}

// The half x >= 0 of a panel held by its symmetry line x = 0 (plane 43),
// on rollers along its base; a nodal force on the line, pressure on top.
// The supports of the line are held by the symmetry too, and keep the
// whole one from moving.
Modele Demi_panneau(std::int32_t probleme, std::int32_t type) {
  Modele m = Grille_modele(probleme, type, 3, 2, 0, 0, 1, 0.6);
  Deux_materiaux(m, 0.5);
  const auto axe = Noeuds_ou(
      m, [](double x, double) { return Pres(x, 0); }, true);
  m.symetries.push_back({43, axe.front(), true});
  m.appuis.push_back({axe.back(), 1});
  for (std::int32_t n : Noeuds_ou(
           m, [](double, double y) { return Pres(y, 0); }, false))
    m.appuis.push_back({n, 2});
  const auto haut = Noeuds_ou(
      m, [](double, double y) { return Pres(y, 0.6); }, false);
  m.charges.push_back({Charge::elastique, CE::nodale, haut.front(), 0, 0, {0, -6e4, 0}});
  Cotes_charges(m, Cotes(m, haut, true), Charge::elastique, CE::pression, {1e5, 0, 0});
  const auto droite = Noeuds_ou(
      m, [](double x, double) { return Pres(x, 1); }, true);
  Cotes_charges(m, Cotes(m, droite, false), Charge::elastique, CE::lineique, {5e4, 2e4, 0});
  Deformer(m, [](double& x, double& y) { y += 0.05 * std::sin(pi * x) * y; });
  return m;
}

// A quarter of a plate pulled on its far sides, held by the lines x = 0
// and y = 0; the corner's supports keep the whole one in place.
Modele Quart_panneau(std::int32_t probleme, std::int32_t type) {
  Modele m = Grille_modele(probleme, type, 3, 2, 0, 0, 1, 0.6);
  Deux_materiaux(m, 0.6);
  const auto gauche = Noeuds_ou(
      m, [](double x, double) { return Pres(x, 0); }, true);
  const auto bas = Noeuds_ou(
      m, [](double, double y) { return Pres(y, 0); }, false);
  m.symetries.push_back({43, gauche.back(), true});
  m.symetries.push_back({42, bas.back(), false});
  m.appuis.push_back({gauche.front(), 30});
  m.appuis.push_back({gauche.back(), 1});
  const auto droite = Noeuds_ou(
      m, [](double x, double) { return Pres(x, 1); }, true);
  Cotes_charges(m, Cotes(m, droite, false), Charge::elastique, CE::lineique, {4e5, 0, 0});
  const auto haut = Noeuds_ou(
      m, [](double, double y) { return Pres(y, 0.6); }, false);
  Cotes_charges(m, Cotes(m, haut, true), Charge::elastique, CE::pression, {-1e5, 0, 0});
  m.charges.push_back({Charge::elastique, CE::nodale, haut.back(), 0, 0, {2e4, 3e4, 0}});
  Deformer(m, [](double& x, double& y) { x += 0.04 * std::sin(pi * y / 0.6) * x; });
  return m;
}

// The bracket's first modes, with its roller, inclined support and spring.
Modele Console_modes(std::int32_t type) {
  Modele m = Console(1, type);
  m.charges.clear();
  m.modes = 3;
  return m;
}

// The ring's first modes.
Modele Anneau_modes(std::int32_t type) {
  Modele m = Anneau(type);
  m.charges.clear();
  m.modes = 3;
  return m;
}

// A bent plate conducting heat: imposed on x = 0, a flux in through its
// base, convection on top, radiation on the far side.
Modele Chaleur(std::int32_t probleme, std::int32_t type, std::int32_t pas = 0) {
  const double L = 0.2, H = 0.08;
  Modele m = Grille_modele(probleme, type, 4, 2, probleme == 6 ? 0.1 : 0, 0, L, H);
  Deux_materiaux(m, (probleme == 6 ? 0.1 : 0) + L / 2);
  const double x0 = probleme == 6 ? 0.1 : 0;
  const auto gauche = Noeuds_ou(
      m, [&](double x, double) { return Pres(x, x0); }, true);
  const auto droite = Noeuds_ou(
      m, [&](double x, double) { return Pres(x, x0 + L); }, true);
  const auto bas = Noeuds_ou(
      m, [](double, double y) { return Pres(y, 0); }, false);
  const auto haut = Noeuds_ou(
      m, [&](double, double y) { return Pres(y, H); }, false);
  for (std::int32_t n : gauche) m.charges.push_back({Charge::thermique, CT::imposee, n, 0, 0, {400, 0, 0}});
  Cotes_charges(m, Cotes(m, bas, false), Charge::thermique, CT::surfacique, {0, 3e3, 0});
  Cotes_charges(m, Cotes(m, haut, true), Charge::thermique, CT::convection, {290, 25, 0});
  Cotes_charges(m, Cotes(m, droite, false), Charge::thermique, CT::rayonnement, {300, 0.8, 0});
  if (pas > 0) {
    m.pas = pas;
    m.duree = 40;
    for (std::int32_t n : gauche) m.charges.push_back({Charge::transitoire, CT::imposee, n, 0, 0, {500, 0, 0}});
    Cotes_charges(m, Cotes(m, haut, true), Charge::transitoire, CT::convection, {290, 25, 0});
  }
  Deformer(m, [&](double& x, double& y) { y += 0.01 * std::sin(pi * (x - x0) / L) * (1 + 10 * y); });
  return m;
}

// The heat plate's temperatures straining it, held at one corner and on a
// roller.
Modele Thermo_elastique(std::int32_t probleme, std::int32_t type) {
  Modele m = Chaleur(probleme == 3 ? 6 : 5, type);
  m.probleme_elastique = probleme;
  const auto bas = Noeuds_ou(
      m, [](double, double y) { return Pres(y, 0); }, false);
  m.appuis.push_back({bas.front(), probleme == 3 ? 2 : 30});
  m.appuis.push_back({bas.back(), 2});
  m.T0 = 300;
  return m;
}

// A plate of two zones clamped on x = 0, simply supported on x = 2 (w and
// the rotation along that side), on a spring and an imposed deflection,
// under pressure, a zone's pressure, a nodal load and a line load on node
// frames.
Modele Plaque(std::int32_t type, bool kirchhoff, std::int32_t modes = 0) {
  const double L = 2, H = 1;
  Modele m = Grille_modele(4, type, 4, 2, 0, 0, L, H);
  Deux_materiaux(m, 1);
  m.Kirchhoff = kirchhoff;
  m.modes = modes;
  m.epaisseur = 0.02;
  for (std::int32_t n : Noeuds_ou(
           m, [](double x, double) { return Pres(x, 0); }, true))
    m.appuis.push_back({n, 31});
  const auto droite = Noeuds_ou(
      m, [&](double x, double) { return Pres(x, L); }, true);
  for (std::int32_t n : droite) m.appuis.push_back({n, 3}), m.appuis.push_back({n, 4});
  const auto haut = Noeuds_ou(
      m, [&](double, double y) { return Pres(y, H); }, false);
  m.appuis.push_back({haut[haut.size() / 2], 23, 4e6});
  m.appuis.push_back({haut[3], 13, modes > 0 ? 0 : -2e-4});
  if (modes == 0) {
    m.charges.push_back({Charge::plaque, CP::plaque, 0, 0, 0, {-2e3, 0, 0}});
    m.charges.push_back({Charge::plaque, CP::zone, 2, 0, 0, {-3e3, 0, 0}});
    const std::int32_t milieu = haut[haut.size() / 2 - 1];
    m.charges.push_back({Charge::plaque, CP::nodale, milieu, 0, 0, {-5e3, 800, -1200}});
    Cotes_charges(m, Cotes(m, haut, false), Charge::plaque, CP::lineique, {-1e3, 300, 500});
    m.reperes[milieu] = 0.6;
    for (std::size_t k = 0; k + 1 < haut.size(); k += 2) m.reperes[haut[k]] = -0.3;
  }
  Deformer(m, [&](double& x, double& y) { y += 0.08 * std::sin(pi * x / L) * (0.5 + y); });
  return m;
}

// The half x >= 0 of a plate held by its symmetry line, supported on w
// along y = 0 and y = 1.
Modele Demi_plaque(std::int32_t type, bool kirchhoff) {
  Modele m = Grille_modele(4, type, 3, 2, 0, 0, 1, 1);
  m.Kirchhoff = kirchhoff;
  m.epaisseur = 0.02;
  const auto axe = Noeuds_ou(
      m, [](double x, double) { return Pres(x, 0); }, true);
  m.symetries.push_back({43, axe.front(), true});
  for (std::int32_t n : Noeuds_ou(
           m, [](double, double y) { return Pres(y, 0) || Pres(y, 1); }, false))
    m.appuis.push_back({n, 3});
  m.charges.push_back({Charge::plaque, CP::plaque, 0, 0, 0, {-2e3, 0, 0}});
  m.charges.push_back({Charge::plaque, CP::nodale, axe[1], 0, 0, {-4e3, 500, 0}});
  const auto droite = Noeuds_ou(
      m, [](double x, double) { return Pres(x, 1); }, true);
  Cotes_charges(m, Cotes(m, droite, false), Charge::plaque, CP::lineique, {-1e3, 200, 100});
  return m;
}

// ---------------------------------------------------------------- changes

struct Changement {
  const char* nom;
  std::function<Jumeau(const Modele&)> appliquer;
};

const Changement tourne{"turned by 0.7 rad and moved", [](const Modele& m) { return Tourner(m, 0.7, {1.3, -0.4}); }};
const Changement miroir{"mirrored about x = 0.3", [](const Modele& m) {
                          return Transformer(m, {-1, 0, 0, 1}, {0.6, 0});
                        }};
const Changement renumerote{"renumbered", [](const Modele& m) { return Renumeroter(m); }};
const Changement autre_coin{"elements started at another corner", [](const Modele& m) { return Autre_coin(m); }};
const Changement le_long_de_l_axe{"moved along the axis", [](const Modele& m) {
                                    return Transformer(m, {1, 0, 0, 1}, {0, 2.5});
                                  }};
const Changement miroir_axe{"mirrored about z = 1", [](const Modele& m) {
                              return Transformer(m, {1, 0, 0, -1}, {0, 2});
                            }};
const Changement reperes{"frames on the nodes", [](const Modele& m) { return Avec_reperes(m); }};
const Changement entier_43{"the half made whole", [](const Modele& m) { return Entier(m, 43); }};
const Changement entier_43_42{"the quarter made whole", [](const Modele& m) {
                                Jumeau j = Entier(m, 43);
                                const Jumeau k = Entier(j.modele, 42);
                                j.modele = k.modele;
                                for (std::size_t i = 0; i < j.sur_ligne.size(); ++i)
                                  j.sur_ligne[i] = j.sur_ligne[i] || k.sur_ligne[i];
                                return j;
                              }};

const std::vector<Changement> plan{tourne, miroir, renumerote, autre_coin, reperes};
const std::vector<Changement> axisymetrique{le_long_de_l_axe, miroir_axe, renumerote, autre_coin, reperes};
const std::vector<Changement> chaleur{tourne, miroir, renumerote, autre_coin};
const std::vector<Changement> chaleur_axisymetrique{le_long_de_l_axe, miroir_axe, renumerote, autre_coin};

// ---------------------------------------------------------------- the table

struct Ligne {
  std::string nom;
  std::function<Modele()> modele;
  std::vector<Changement> changements;
};

std::vector<Ligne> Table() {
  std::vector<Ligne> t;
  const std::int32_t types[] = {10, 11, 12, 13, 14};
  const char* noms[] = {"TRI3", "TRI6", "QUA4", "QUA8", "QUA9"};
  for (int k = 0; k < 5; ++k) {
    const std::int32_t e = types[k];
    const std::string n = noms[k];
    t.push_back({"plane_stress_" + n, [e] { return Console(1, e); }, plan});
    t.push_back({"plane_strain_" + n, [e] { return Console(2, e); }, plan});
    t.push_back({"axisymmetric_" + n, [e] { return Anneau(e); }, axisymetrique});
    t.push_back({"plane_stress_half_" + n, [e] { return Demi_panneau(1, e); }, {entier_43, renumerote}});
    t.push_back({"plane_strain_quarter_" + n, [e] { return Quart_panneau(2, e); }, {entier_43_42}});
    t.push_back({"modes_" + n, [e] { return Console_modes(e); }, plan});
    t.push_back({"heat_steady_" + n, [e] { return Chaleur(5, e); }, chaleur});
    t.push_back({"heat_steady_axisymmetric_" + n, [e] { return Chaleur(6, e); }, chaleur_axisymetrique});
    t.push_back({"heat_transient_" + n, [e] { return Chaleur(5, e, 8); }, chaleur});
    t.push_back({"heat_transient_axisymmetric_" + n, [e] { return Chaleur(6, e, 8); }, chaleur_axisymetrique});
    t.push_back({"modes_axisymmetric_" + n, [e] { return Anneau_modes(e); }, axisymetrique});
    t.push_back({"thermo_elastic_plane_strain_" + n, [e] { return Thermo_elastique(2, e); }, plan});
    t.push_back({"thermo_elastic_" + n, [e] { return Thermo_elastique(1, e); }, plan});
    t.push_back({"thermo_elastic_axisymmetric_" + n, [e] { return Thermo_elastique(3, e); }, axisymetrique});
  }
  t.push_back({"plate_DKT", [] { return Plaque(10, true); }, plan});
  t.push_back({"plate_DST", [] { return Plaque(10, false); }, plan});
  t.push_back({"plate_MITC4", [] { return Plaque(12, false); }, plan});
  t.push_back({"plate_DKQ", [] { return Plaque(12, true); }, plan});
  t.push_back({"plate_modes_DKT", [] { return Plaque(10, true, 3); }, plan});
  t.push_back({"plate_modes_DST", [] { return Plaque(10, false, 3); }, plan});
  t.push_back({"plate_modes_MITC4", [] { return Plaque(12, false, 3); }, plan});
  t.push_back({"plate_half_DKT", [] { return Demi_plaque(10, true); }, {entier_43}});
  t.push_back({"plate_half_DST", [] { return Demi_plaque(10, false); }, {entier_43}});
  t.push_back({"plate_half_MITC4", [] { return Demi_plaque(12, false); }, {entier_43}});
  return t;
}

// The row's name in failure messages.
void PrintTo(const Ligne& l, std::ostream* os) { *os << l.nom; }

class Invariance : public Banc, public ::testing::WithParamInterface<Ligne> {};

}  // namespace

TEST_P(Invariance, Meme_reponse) {
  const Ligne& l = GetParam();
  const Modele m = l.modele();
  const Resultats a = Executer(m);
  ASSERT_FALSE(a.empty());
  for (const Changement& c : l.changements) {
    SCOPED_TRACE(c.nom);
    const Jumeau j = c.appliquer(m);
    const Resultats b = Executer(j.modele);
    ASSERT_FALSE(b.empty());
    Comparer(a, b, j);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Invariance, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<Ligne>& i) { return i.param.nom; });
