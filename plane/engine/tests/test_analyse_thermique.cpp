// Steady heat conduction against closed forms: a wall with imposed faces,
// convection and radiation on a face, a fin, a cylinder wall; the ".et"
// file and scratch file 26 read back, and the refusals of a run.

#include "outils_thermiques.h"

#include "foundation/textes.h"
#include "plane/engine/flux_limite.h"
#include "plane/engine/resultats_nodaux.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <numbers>

using namespace essai_plan;
using C = TCharge_thermique;

namespace {

class Mur_thermique : public Calcul_thermique, public ::testing::WithParamInterface<std::int32_t> {};

}  // namespace

// T linear between the faces and q = k dT / L, exactly.
TEST_P(Mur_thermique, Faces_imposees) {
  const double L = 0.1, H = 0.02, k = 50, T1 = 400, T2 = 300;
  Conducteur(s, 5, k, 1, 1, 0.01);
  Grille g(s, GetParam(), 5, 2, 0, 0, L, H, [](int i, int j, double& x, double& y) {
    // Moved inner corners: the profile is linear whatever the shapes.
    if (i > 0 && i < 5 && j == 1) x += 0.004 * (i % 2 ? 1 : -1), y += 0.002;
  });
  Imposer_bord(permanentes, g, true, 0, T1);
  Imposer_bord(permanentes, g, true, g.Dernier_I(), T2);
  ASSERT_TRUE(Analyse().Calcul_permanent());
  EXPECT_TRUE(sortie.erreurs.empty());
  const auto r = Resultats();
  ASSERT_EQ(r.size(), static_cast<std::size_t>(s.noeuds->Nombre_total()));
  for (std::int32_t i = 1; i <= s.noeuds->nombre; ++i) {
    const double x = s.noeuds->Noeud(i)->x;
    EXPECT_NEAR(r[i - 1][0], T1 + (T2 - T1) * x / L, 1e-8) << i;
    EXPECT_NEAR(r[i - 1][1], k * (T1 - T2) / L, 1e-6 * k * (T1 - T2) / L) << i;
    EXPECT_NEAR(r[i - 1][2], 0, 1e-6 * k * (T1 - T2) / L) << i;
  }
  // The QUA8 centres carry the interpolated temperature.
  for (std::int32_t i = s.noeuds->nombre + 1; i <= s.noeuds->Nombre_total(); ++i)
    EXPECT_NEAR(r[i - 1][0], T1 + (T2 - T1) * s.noeuds->Noeud(i)->x / L, 1e-8) << i;
  // Scratch file 26 holds every node's temperature for the thermo-elastic run.
  std::ifstream f(Nom_fichier_temporaire(26), std::ios::binary);
  std::vector<double> T(r.size());
  f.read(reinterpret_cast<char*>(T.data()), static_cast<std::streamsize>(8 * T.size()));
  ASSERT_TRUE(f);
  EXPECT_EQ(f.peek(), EOF);
  for (std::size_t i = 0; i < T.size(); ++i) EXPECT_NEAR(T[i], r[i][0], 1e-8);
}

// Convection on the far face: q from the series resistances L/k + 1/h;
// radiation: the face temperature of the hand-solved energy balance.
TEST_P(Mur_thermique, Convection_et_rayonnement) {
  const double L = 0.05, H = 0.01, k = 2, T1 = 500, Tinf = 300, h = 40, eps = 0.8;
  for (bool rayonnement : {false, true}) {
    s.Effacer();
    permanentes.Vider();
    Conducteur(s, 5, k, 1, 1, 0.01);
    // The finest tolerance the parameters dialog allows.
    permanentes.Tolerance = 1e-6;
    Grille g(s, GetParam(), 4, 1, 0, 0, L, H);
    Imposer_bord(permanentes, g, true, 0, T1);
    Cotes_bord(permanentes, g, true, g.Dernier_I(), rayonnement ? C::rayonnement : C::convection, Tinf,
               rayonnement ? eps : h);
    ASSERT_TRUE(Analyse().Calcul_permanent());
    EXPECT_TRUE(sortie.erreurs.empty());
    const auto r = Resultats();
    double Ts = 0;
    if (rayonnement) {
      // k (T1 - Ts) / L = eps sigma (Ts^4 - Tinf^4), by bisection.
      double a = Tinf, b = T1;
      for (int i = 0; i < 200; ++i) {
        Ts = (a + b) / 2;
        const double f = k * (T1 - Ts) / L - eps * 5.67e-8 * (std::pow(Ts, 4) - std::pow(Tinf, 4));
        (f > 0 ? a : b) = Ts;
      }
      EXPECT_GE(analyse->Iterations, 2);
      EXPECT_LT(analyse->Iterations, 20);
    } else {
      Ts = T1 - (T1 - Tinf) * (L / k) / (L / k + 1 / h);
    }
    const double q = k * (T1 - Ts) / L;
    for (std::int32_t i = 1; i <= s.noeuds->nombre; ++i) {
      const double x = s.noeuds->Noeud(i)->x;
      EXPECT_NEAR(r[i - 1][0], T1 + (Ts - T1) * x / L, 1e-4) << i << (rayonnement ? " ray" : " con");
      EXPECT_NEAR(r[i - 1][1], q, 1e-6 * q) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Types, Mur_thermique, ::testing::Values(10, 11, 12, 13, 14));

// A thin fin, base at Tb, convection on both faces, adiabatic tip:
// T = Tinf + (Tb - Tinf) cosh(m (L - x)) / cosh(m L), m^2 = 2 h / (k t).
TEST_F(Calcul_thermique, Ailette) {
  const double L = 0.1, t = 0.005, k = 200, h = 50, Tb = 400, Tinf = 300;
  Conducteur(s, 5, k, 1, 1, 0.02);
  Grille g(s, 13, 40, 1, 0, 0, L, t);
  Imposer_bord(permanentes, g, true, 0, Tb);
  Cotes_bord(permanentes, g, false, 0, C::convection, Tinf, h);
  Cotes_bord(permanentes, g, false, g.Dernier_J(), C::convection, Tinf, h);
  ASSERT_TRUE(Analyse().Calcul_permanent());
  const auto r = Resultats();
  const double m = std::sqrt(2 * h / (k * t));
  for (int I = 0; I <= g.Dernier_I(); I += 4) {
    const std::int32_t j = g.En(I, 0);
    const double x = s.noeuds->Noeud(j)->x;
    const double theta = std::cosh(m * (L - x)) / std::cosh(m * L);
    EXPECT_NEAR((r[j - 1][0] - Tinf) / (Tb - Tinf), theta, 0.005 * theta) << x;
  }
}

// A short fin of five QUA8 whose faces exchange strongly next to its held
// base: the exchange terms of the first sides couple the free nodes with
// the imposed ones, and the temperatures follow the fin's exact profile to
// 0.1 K of the 100 K above the air (leaving that coupling out puts them
// 1 to 3.5 K off).
TEST_F(Calcul_thermique, Ailette_courte_a_fort_echange) {
  const double L = 0.1, t = 0.002, k = 200, Tb = 400, Tinf = 300;
  for (double h : {100.0, 400.0}) {
    s.Effacer();
    permanentes.Vider();
    Conducteur(s, 5, k, 1, 1, 0.02);
    Grille g(s, 13, 5, 1, 0, 0, L, t);
    Imposer_bord(permanentes, g, true, 0, Tb);
    Cotes_bord(permanentes, g, false, 0, C::convection, Tinf, h);
    Cotes_bord(permanentes, g, false, g.Dernier_J(), C::convection, Tinf, h);
    ASSERT_TRUE(Analyse().Calcul_permanent());
    const auto r = Resultats();
    const double m = std::sqrt(2 * h / (k * t));
    for (int I = 0; I <= g.Dernier_I(); ++I)
      for (int J : {0, g.Dernier_J()}) {
        const std::int32_t j = g.En(I, J);
        const double x = s.noeuds->Noeud(j)->x;
        EXPECT_NEAR(r[j - 1][0], Tinf + (Tb - Tinf) * std::cosh(m * (L - x)) / std::cosh(m * L), 0.1) << h << " " << x;
      }
  }
}

// A cylinder wall a < r < b: T(r) = Ti + (To - Ti) ln(r/a) / ln(b/a), and
// the heat flow through any radius 2 pi k H (Ti - To) / ln(b/a).
TEST_F(Calcul_thermique, Cylindre_axisymetrique) {
  const double a = 0.05, b = 0.1, H = 0.02, k = 15, Ti = 400, To = 300;
  Conducteur(s, 6, k);
  // Radial cells graded like the profile.
  Grille g(s, 13, 8, 1, 0, 0, 1, H, [&](int, int, double& x, double&) { x = a * std::pow(b / a, x); });
  Imposer_bord(permanentes, g, true, 0, Ti);
  Imposer_bord(permanentes, g, true, g.Dernier_I(), To);
  ASSERT_TRUE(Analyse().Calcul_permanent());
  const auto r = Resultats();
  const double Q = 2 * std::numbers::pi * k * H * (Ti - To) / std::log(b / a);
  for (std::int32_t i = 1; i <= s.noeuds->nombre; ++i) {
    const double x = s.noeuds->Noeud(i)->x;
    const double T = Ti + (To - Ti) * std::log(x / a) / std::log(b / a);
    EXPECT_NEAR(r[i - 1][0], T, 0.005 * (Ti - To)) << x;
    EXPECT_NEAR(r[i - 1][1] * 2 * std::numbers::pi * x * H, Q, 0.005 * Q) << x;
  }
  // The same flow through the cylinder of any radius, over its circumference.
  s.degre = 2;
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(Nom() + ".et"));
  std::string ligne;
  for (int i = 0; i < 6; ++i) f.Lire_ligne(ligne);
  TFichier_resultats store(&s);
  ASSERT_TRUE(store.Lire_thermique(f, Nom() + ".et"));
  for (int I : {2, 8, 14}) {
    std::vector<std::int32_t> chaine;
    for (int J = g.Dernier_J(); J >= 0; --J) chaine.push_back(g.En(I, J));
    EXPECT_NEAR(Flux_a_travers_limite(s, store, chaine), Q, 0.005 * Q) << I;
  }
}

// A source in every element of a slab held at 0 on both faces: the
// parabola Q x (L - x) / (2 k); the same source on the zone and on each
// element adds up likewise.
TEST_F(Calcul_thermique, Sources_volumiques) {
  const double L = 0.2, k = 4, Q = 1e4;
  for (std::int32_t genre : {C::source_totale, C::source_zone, C::source_element}) {
    s.Effacer();
    permanentes.Vider();
    Conducteur(s, 5, k, 1, 1, 0.1);
    Grille g(s, 14, 4, 1, 0, 0, L, 0.05);
    Imposer_bord(permanentes, g, true, 0, 0);
    Imposer_bord(permanentes, g, true, g.Dernier_I(), 0);
    if (genre == C::source_element)
      for (std::int32_t e = 1; e <= s.elements->nombre; ++e) permanentes.Ajouter(Charge(genre, 0, Q, e));
    else permanentes.Ajouter(Charge(genre, 0, Q, genre == C::source_zone ? 1 : 0));
    ASSERT_TRUE(Analyse().Calcul_permanent());
    const auto r = Resultats();
    for (std::int32_t i = 1; i <= s.noeuds->nombre; ++i) {
      const double x = s.noeuds->Noeud(i)->x;
      EXPECT_NEAR(r[i - 1][0], Q * x * (L - x) / (2 * k), 1e-8 * Q * L * L / k) << genre;
    }
  }
}

// A nodal flux and a surface flux into an insulated bar held at one end
// raise the far end by the flux times L / (k A).
TEST_F(Calcul_thermique, Flux_nodal_et_surfacique) {
  const double L = 1, H = 0.1, t = 0.1, k = 10, q = 500;
  for (bool nodal : {false, true}) {
    s.Effacer();
    permanentes.Vider();
    Conducteur(s, 5, k, 1, 1, t);
    Grille g(s, 12, 10, 1, 0, 0, L, H);
    Imposer_bord(permanentes, g, true, 0, 300);
    if (nodal) {
      permanentes.Ajouter(Charge(C::nodale, 0, q * H * t / 2, g.En(g.Dernier_I(), 0)));
      permanentes.Ajouter(Charge(C::nodale, 0, q * H * t / 2, g.En(g.Dernier_I(), 1)));
    } else {
      Cotes_bord(permanentes, g, true, g.Dernier_I(), C::surfacique, 0, q);
    }
    ASSERT_TRUE(Analyse().Calcul_permanent());
    const auto r = Resultats();
    EXPECT_NEAR(r[g.En(g.Dernier_I(), 1) - 1][0], 300 + q * L / k, 1e-8);
    EXPECT_NEAR(r[g.En(5, 0) - 1][1], -q, 1e-8);
  }
}

// Every node imposed: no equation to solve, with or without radiation.
TEST_F(Calcul_thermique, Tous_les_noeuds_imposes) {
  Conducteur(s, 5, 1);
  Grille g(s, 12, 2, 1, 0, 0, 1, 1);
  for (std::int32_t i = 1; i <= s.noeuds->nombre; ++i) permanentes.Ajouter(Charge(C::imposee, 300 + i, 0, i));
  for (bool rayonnement : {false, true}) {
    if (rayonnement) Cotes_bord(permanentes, g, true, g.Dernier_I(), C::rayonnement, 250, 0.5);
    ASSERT_TRUE(Analyse().Calcul_permanent());
    EXPECT_TRUE(sortie.erreurs.empty());
    const auto r = Resultats();
    for (std::int32_t i = 1; i <= s.noeuds->nombre; ++i) EXPECT_NEAR(r[i - 1][0], 300 + i, 1e-9);
  }
}

// The results store reads the ".et" node block.
TEST_F(Calcul_thermique, Fichier_et_lu_par_le_store) {
  Conducteur(s, 5, 1);
  Grille g(s, 13, 2, 1, 0, 0, 1, 1);
  Imposer_bord(permanentes, g, true, 0, 10);
  Imposer_bord(permanentes, g, true, g.Dernier_I(), 20);
  ASSERT_TRUE(Analyse().Calcul_permanent());
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(Nom() + ".et"));
  std::string ligne;
  for (int i = 0; i < 6; ++i) f.Lire_ligne(ligne);
  TFichier_resultats store(&s);
  ASSERT_TRUE(store.Lire_thermique(f, Nom() + ".et"));
  const auto rec = store.Lire_noeud(g.En(g.Dernier_I(), 0));
  ASSERT_NE(rec, nullptr);
  EXPECT_NEAR(rec->Temperature_noeud(), 20, 1e-9);
  EXPECT_NEAR(rec->Flux_x(), -10, 1e-9);
}

// Refusals say why: no steady load, an unknown node, a side of no element,
// invalid thicknesses; none leaves a result file.
TEST_F(Calcul_thermique, Refus) {
  Conducteur(s, 5, 1);
  Grille g(s, 12, 2, 1, 0, 0, 1, 1);
  struct Cas {
    std::function<void()> preparer;
    std::string message;
  } cas[] = {
      {[] {}, "<5585>"},
      {[&] { permanentes.Ajouter(Charge(C::imposee, 300, 0, 99)); }, "<5582>"},
      {[&] { permanentes.Ajouter(Charge(C::convection, 300, 5, g.En(0, 0), g.En(1, 1))); }, "<5583>"},
      {[&] { permanentes.Ajouter(Charge(C::source_element, 0, 5, 7)); }, "<5584>"},
      {[&] {
         permanentes.Ajouter(Charge(C::imposee, 300, 0, 1));
         s.epaisseurs[11] = 0;
       },
       "<262>"},
  };
  for (const Cas& c : cas) {
    permanentes.Vider();
    sortie.erreurs.clear();
    c.preparer();
    EXPECT_FALSE(Analyse().Calcul_permanent());
    ASSERT_EQ(sortie.erreurs.size(), 1u) << c.message;
    EXPECT_NE(sortie.erreurs[0].find(c.message), std::string::npos) << sortie.erreurs[0];
    EXPECT_FALSE(std::filesystem::exists(Nom() + ".et"));
  }
}

// A uniform qx = 100 W/m2 through a limit 2 m high of a plate 0.01 thick:
// -2 W along the upward chain, +2 W the other way.
TEST_F(Calcul_thermique, Flux_a_travers_une_limite) {
  for (std::int32_t type : {12, 13}) {
    s.Effacer();
    permanentes.Vider();
    Conducteur(s, 5, 1, 1, 1, 0.01);
    s.degre = type == 13 ? 2 : 1;
    Grille g(s, type, 4, 2, 0, 0, 1, 2);
    Imposer_bord(permanentes, g, true, 0, 400);
    Imposer_bord(permanentes, g, true, g.Dernier_I(), 300);
    ASSERT_TRUE(Analyse().Calcul_permanent());
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture(Nom() + ".et"));
    std::string ligne;
    for (int i = 0; i < 6; ++i) f.Lire_ligne(ligne);
    TFichier_resultats store(&s);
    ASSERT_TRUE(store.Lire_thermique(f, Nom() + ".et"));
    std::vector<std::int32_t> chaine;
    for (int J = 0; J <= g.Dernier_J(); ++J) chaine.push_back(g.En(g.Dernier_I() / 2, J));
    EXPECT_NEAR(Flux_a_travers_limite(s, store, chaine), -2, 1e-9) << type;
    std::reverse(chaine.begin(), chaine.end());
    EXPECT_NEAR(Flux_a_travers_limite(s, store, chaine), 2, 1e-9) << type;
    EXPECT_EQ(Flux_a_travers_limite(s, store, {chaine[0]}), 0);
  }
}

// A side exchanging with the temperature its imposed neighbour holds leaves
// the field uniform, exactly: a 50 x 10 mm strip held at 500 K on x = 0
// whose face y = 0 radiates or convects to 500 K, on every element type,
// plane and axisymmetric, and one QUA4 held at its first node only. The
// coupling with the imposed nodes goes through the linear matrix, and the
// exchange terms of a side touching an imposed node reach that coupling.
TEST_F(Calcul_thermique, Echange_contre_une_temperature_imposee) {
  struct Cas {
    std::int32_t probleme, type, nx, ny, genre;
    bool un_noeud;  // held at the first node only
  };
  std::vector<Cas> table;
  for (std::int32_t probleme : {5, 6})
    for (std::int32_t type : {10, 11, 12, 13, 14})
      for (std::int32_t genre : {C::rayonnement, C::convection})
        table.push_back({probleme, type, Quadratique(type) ? 6 : 12, Quadratique(type) ? 2 : 4, genre, false});
  table.push_back({5, 12, 1, 1, C::rayonnement, true});
  table.push_back({6, 12, 1, 1, C::rayonnement, true});
  const double T0 = 500;
  for (const Cas& c : table) {
    s.Effacer();
    permanentes.Vider();
    Conducteur(s, c.probleme, 2, 1, 1, 0.01);
    permanentes.Tolerance = 1e-6;
    Grille g(s, c.type, c.nx, c.ny, 0, 0, 0.05, 0.01);
    if (c.un_noeud) {
      permanentes.Ajouter(Charge(C::imposee, T0, 0, g.En(0, 0)));
      permanentes.Ajouter(Charge(c.genre, T0, 0.8, g.En(0, 0), g.En(1, 0)));
    } else {
      Imposer_bord(permanentes, g, true, 0, T0);
      Cotes_bord(permanentes, g, false, 0, c.genre, T0, c.genre == C::rayonnement ? 0.8 : 40);
    }
    ASSERT_TRUE(Analyse().Calcul_permanent()) << c.probleme << " " << c.type;
    const auto r = Resultats();
    ASSERT_EQ(r.size(), static_cast<std::size_t>(s.noeuds->Nombre_total()));
    double ecart = 0;
    std::size_t pire = 0;
    for (std::size_t i = 0; i < r.size(); ++i)
      if (std::abs(r[i][0] - T0) > ecart) ecart = std::abs(r[i][0] - T0), pire = i + 1;
    EXPECT_LT(ecart, 1e-6) << "problem " << c.probleme << ", type " << c.type << ", kind " << c.genre << ", node "
                           << pire << (c.un_noeud ? ", one node held" : "");
  }
}

// Newton's runs limited to one iteration: that iteration is tested, since
// no other follows. Every node imposed, it has converged and the result is
// written; with free nodes the first correction from the guess is not a
// result: message 1253 and no file.
TEST_F(Calcul_thermique, Une_seule_iteration) {
  for (const bool transitoire : {false, true})
    for (const bool tous_imposes : {true, false}) {
      s.Effacer();
      permanentes.Vider();
      transitoires.Vider();
      sortie.erreurs.clear();
      std::filesystem::remove(Nom() + ".et");
      std::filesystem::remove(Nom() + ".ett");
      Conducteur(s, 5, 2, 1, 1, 0.01);
      Grille g(s, 12, 2, 1, 0, 0, 0.05, 0.01);
      TCharges_thermiques& L = transitoire ? transitoires : permanentes;
      if (transitoire) Imposer_bord(permanentes, g, true, 0, 400);
      for (int I = 0; I <= g.Dernier_I(); ++I)
        if (tous_imposes || I == 0) Imposer_bord(L, g, true, I, 400 + 10 * I);
      Cotes_bord(L, g, true, g.Dernier_I(), C::rayonnement, 300, 0.8);
      L.Iterations_maximum = 1;
      const bool bon = transitoire ? Analyse().Calcul_transitoire() : Analyse().Calcul_permanent();
      const std::string fichier = Nom() + (transitoire ? ".ett" : ".et");
      EXPECT_EQ(bon, tous_imposes) << transitoire;
      EXPECT_EQ(std::filesystem::exists(fichier), tous_imposes) << transitoire;
      if (tous_imposes) {
        EXPECT_TRUE(sortie.erreurs.empty()) << transitoire;
      } else {
        ASSERT_EQ(sortie.erreurs.size(), 1u) << transitoire;
        EXPECT_EQ(sortie.erreurs[0], "<1253>");
      }
    }
}
