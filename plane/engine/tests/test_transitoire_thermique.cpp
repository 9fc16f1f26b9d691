// Transient heat conduction: a slab suddenly held at one face against the
// series solution, the ".ett" file and its copy into the transient store,
// the critical time step of a uniform mesh, and the runs that cannot start.

#include "outils_thermiques.h"

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "plane/engine/fichier_thermique.h"

#include <cmath>
#include <filesystem>
#include <numbers>

using namespace essai_plan;
using C = TCharge_thermique;

namespace {

// (T - T1) / (T0 - T1) in a slab 0 < x < L at T0, held at T1 at x = 0 and
// insulated at x = L, Fourier number Fo.
double Serie(double x, double L, double Fo) {
  double s = 0;
  for (int n = 0; n < 200; ++n) {
    const double l = (2 * n + 1) * std::numbers::pi / 2;
    s += 2 / l * std::sin(l * x / L) * std::exp(-l * l * Fo);
  }
  return s;
}

class Transitoire : public Calcul_thermique, public ::testing::WithParamInterface<double> {};

}  // namespace

TEST_P(Transitoire, Mur_soudain_refroidi) {
  const double L = 1, k = 2, rho = 4, c = 0.5, T0 = 400, T1 = 300, duree = 0.5;
  const double alpha = GetParam();
  Conducteur(s, 5, k, rho, c, 0.1);
  Grille g(s, 13, 20, 1, 0, 0, L, 0.05);
  Imposer_bord(permanentes, g, true, 0, T0);
  Imposer_bord(permanentes, g, true, g.Dernier_I(), T0);
  Imposer_bord(transitoires, g, true, 0, T1);
  transitoires.Secondes = duree;
  transitoires.Pas = alpha < 0.9 ? 100 : 400;
  transitoires.Alpha = alpha;
  ASSERT_TRUE(Analyse().Calcul_transitoire());
  EXPECT_TRUE(sortie.erreurs.empty());
  const std::int32_t n = s.noeuds->Nombre_total();
  const std::vector<std::string> l = Lignes_fichier(Nom() + ".ett");
  ASSERT_GE(l.size(), 10u);
  EXPECT_EQ(l[5], "$npas");
  EXPECT_EQ(l[6], std::to_string(transitoires.Pas + 1));
  EXPECT_EQ(l[7], "$nnoeuds");
  EXPECT_EQ(l[8], std::to_string(n));
  ASSERT_EQ(l.size(), 10u + static_cast<std::size_t>(transitoires.Pas + 1) * (n + 1));
  EXPECT_EQ(l.back(), "$fin");
  const double dt = duree / transitoires.Pas, a = k / (rho * c);
  std::vector<std::vector<Ligne_noeud>> pas;
  for (std::int32_t k2 = 0; k2 <= transitoires.Pas; ++k2) {
    const std::size_t debut = 9 + static_cast<std::size_t>(k2) * (n + 1);
    TLigne_fichier_texte entete;
    entete.Decouper(l[debut]);
    double t = -1;
    std::int32_t numero = -1;
    ASSERT_TRUE(entete.Commence_par("$pas") && entete.Mot_entier(2, numero) && entete.Mot_reel(3, t));
    EXPECT_EQ(numero, k2);
    EXPECT_NEAR(t, k2 * dt, 1e-12);
    pas.push_back(Lignes_noeuds(l, debut + 1, static_cast<std::size_t>(n)));
  }
  // Step 0 is the steady state of the steady loads.
  for (const Ligne_noeud& v : pas[0]) EXPECT_NEAR(v[0], T0, 1e-9);
  for (double Fo : {0.05, 0.1, 0.2, 0.5}) {
    const auto k2 = static_cast<std::size_t>(std::lround(Fo * L * L / a / dt));
    for (int I : {5, 10, 20, 40}) {
      const std::int32_t j = g.En(I, 0);
      const double x = s.noeuds->Noeud(j)->x;
      EXPECT_NEAR((pas[k2][j - 1][0] - T1) / (T0 - T1), Serie(x, L, Fo), 0.01) << Fo << " " << x;
    }
  }
  // The window copies the file into the store; a node's history comes back.
  TFichier_thermique store;
  store.Noeuds = n;
  store.Dernier_pas = transitoires.Pas;
  ASSERT_TRUE(store.Positionner(0));
  for (const auto& p : pas)
    for (const Ligne_noeud& v : p) ASSERT_TRUE(store.Ecrire({v[0], v[1], v[2]}));
  store.Fermer();
  double T[200], qx[200], qy[200];
  const std::int32_t j = g.En(20, 1);
  store.Lire_historique(j, T, qx, qy);
  for (int k2 : {0, 7, 100}) {
    EXPECT_DOUBLE_EQ(T[k2], pas[static_cast<std::size_t>(k2)][j - 1][0]);
    EXPECT_DOUBLE_EQ(qx[k2], pas[static_cast<std::size_t>(k2)][j - 1][1]);
  }
  // A history is cut at 200 steps.
  if (transitoires.Pas >= 200) {
    EXPECT_DOUBLE_EQ(T[199], pas[199][j - 1][0]);
  }
}

INSTANTIATE_TEST_SUITE_P(Alpha, Transitoire, ::testing::Values(0.5, 1.0));

TEST(Fichier_thermique, Ouvert_vide_et_historique_coupe) {
  kelm_test::Dossier_temporaire dossier{"kelm_store"};
  TInstallation installation;
  installation.dossier_donnees = dossier.chemin() + "/";
  TInstallation* avant = Installation;
  Installation = &installation;
  {
    TFichier_thermique store;
    EXPECT_FALSE(std::filesystem::exists(store.Nom_fichier()));
    EXPECT_TRUE(store.Ouvrir());
    EXPECT_TRUE(std::filesystem::exists(store.Nom_fichier()));
    store.Noeuds = 2;
    store.Dernier_pas = 250;
    ASSERT_TRUE(store.Positionner(0));
    for (int k = 0; k <= 250; ++k)
      for (int i = 1; i <= 2; ++i) ASSERT_TRUE(store.Ecrire({k + 0.5 * i, -1.0 * k, 2.0 * i}));
    store.Fermer();
    double T[200], qx[200], qy[200];
    store.Lire_historique(2, T, qx, qy);
    EXPECT_DOUBLE_EQ(T[0], 1);
    EXPECT_DOUBLE_EQ(T[199], 200);
    EXPECT_DOUBLE_EQ(qx[150], -150);
    EXPECT_DOUBLE_EQ(qy[3], 4);
    ASSERT_TRUE(store.Positionner(250));
    TFichier_thermique::Enregistrement r;
    ASSERT_TRUE(store.Lire(r));
    EXPECT_DOUBLE_EQ(r.T, 250.5);
    store.Fermer();
  }
  // The store erases its file when it goes.
  EXPECT_FALSE(std::filesystem::exists(TFichier_thermique::Nom_fichier()));
  Installation = avant;
}

// A uniform 40 x 40 QUA4 mesh of side h: the largest eigenvalue of
// K x = lambda C x is 24 k / (rho c h^2), so mu = rho c h^2 / (24 k).
TEST_F(Calcul_thermique, Pas_de_temps_critique) {
  const double h = 0.01, k = 1, rho = 2000, c = 900;
  Conducteur(s, 5, k, rho, c, 0.1);
  Grille g(s, 12, 40, 40, 0, 0, 40 * h, 40 * h);
  const double mu = rho * c * h * h / (24 * k);
  for (double alpha : {0.5, 1.0}) {
    transitoires.Alpha = alpha;
    sortie.erreurs.clear();
    ASSERT_TRUE(Analyse().Pas_de_temps_critique());
    EXPECT_NEAR(analyse->Mu, mu, 0.01 * mu);
    ASSERT_EQ(sortie.erreurs.size(), 1u);
    const std::string& boite = sortie.erreurs[0];
    EXPECT_EQ(boite.rfind("<1275> dt < ", 0), 0u) << boite;
    if (alpha < 0.9) {
      double dt = 0;
      ASSERT_TRUE(Texte_en_reel(boite.substr(12, boite.size() - 14), dt)) << boite;
      EXPECT_NEAR(dt, 2 * mu, 0.02 * mu);
      EXPECT_EQ(boite.substr(boite.size() - 2), " s");
    } else {
      EXPECT_EQ(boite.substr(12), "<1276>");
    }
  }
  // A step far below a second keeps its digits.
  s.Materiaux->Materiau(11)->Fixer_propriete(3, 0.2);
  transitoires.Alpha = 0.5;
  sortie.erreurs.clear();
  ASSERT_TRUE(Analyse().Pas_de_temps_critique());
  ASSERT_EQ(sortie.erreurs.size(), 1u);
  double dt = 0;
  ASSERT_TRUE(Texte_en_reel(sortie.erreurs[0].substr(12, sortie.erreurs[0].size() - 14), dt));
  EXPECT_NEAR(dt, 2 * mu / 1e4, 0.02 * mu / 1e4);
  // Below 0.01 s in exponent form, with the digits the fixed form would
  // lose: 1.5e-3 s there reads 0.0015, 1.5e-6 s 0.0000.
  for (double rho2 : {0.2, 2e-4}) {
    s.Materiaux->Materiau(11)->Fixer_propriete(3, rho2);
    sortie.erreurs.clear();
    ASSERT_TRUE(Analyse().Pas_de_temps_critique());
    ASSERT_EQ(sortie.erreurs.size(), 1u);
    const std::string texte = sortie.erreurs[0].substr(12, sortie.erreurs[0].size() - 14);
    EXPECT_NE(texte.find('E'), std::string::npos) << texte;
    ASSERT_TRUE(Texte_en_reel(texte, dt)) << texte;
    EXPECT_NEAR(dt, 2 * analyse->Mu, 1e-5 * dt) << texte;
    EXPECT_NEAR(dt, 2 * mu * rho2 / rho, 0.02 * mu * rho2 / rho) << texte;
  }
}

TEST_F(Calcul_thermique, Transitoire_impossible) {
  Conducteur(s, 5, 1);
  Grille g(s, 12, 2, 1, 0, 0, 1, 1);
  // No steady load.
  Imposer_bord(transitoires, g, true, 0, 300);
  EXPECT_FALSE(Analyse().Calcul_transitoire());
  ASSERT_EQ(sortie.erreurs.size(), 1u);
  EXPECT_EQ(sortie.erreurs[0], "<5585>");
  // No time step (only a file can give it).
  Imposer_bord(permanentes, g, true, 0, 300);
  transitoires.Pas = 0;
  sortie.erreurs.clear();
  EXPECT_FALSE(Analyse().Calcul_transitoire());
  ASSERT_EQ(sortie.erreurs.size(), 1u);
  EXPECT_EQ(sortie.erreurs[0], "<5586>");
  EXPECT_FALSE(std::filesystem::exists(Nom() + ".ett"));
}

// With radiation every step iterates; long after the start the slab has
// the steady profile of the transient loads.
TEST_F(Calcul_thermique, Transitoire_avec_rayonnement) {
  const double L = 0.05, k = 2, rho = 100, c = 10, T1 = 500, Tinf = 300;
  Conducteur(s, 5, k, rho, c, 0.01);
  Grille g(s, 13, 4, 1, 0, 0, L, 0.01);
  Imposer_bord(permanentes, g, true, 0, 400);
  Imposer_bord(transitoires, g, true, 0, T1);
  Cotes_bord(transitoires, g, true, g.Dernier_I(), C::rayonnement, Tinf, 0.8);
  transitoires.Tolerance = 1e-6;
  // Ten times L^2 / a.
  transitoires.Secondes = 10 * L * L * rho * c / k;
  transitoires.Pas = 60;
  transitoires.Alpha = 1;
  ASSERT_TRUE(Analyse().Calcul_transitoire());
  EXPECT_TRUE(sortie.erreurs.empty());
  const std::int32_t n = s.noeuds->Nombre_total();
  const std::vector<std::string> l = Lignes_fichier(Nom() + ".ett");
  ASSERT_EQ(l.size(), 10u + 61u * static_cast<std::size_t>(n + 1));
  const auto fin = Lignes_noeuds(l, 9 + 60u * static_cast<std::size_t>(n + 1) + 1, static_cast<std::size_t>(n));
  // The same loads as a steady run.
  permanentes.Vider();
  for (std::int32_t i = 1; i <= transitoires.nombre; ++i) {
    const C& a = *transitoires.Charge(i);
    permanentes.Ajouter(Charge(a.genre, a.A, a.B, a.noeud_1, a.noeud_2, a.noeud_3));
  }
  permanentes.Tolerance = 1e-6;
  ASSERT_TRUE(Analyse().Calcul_permanent());
  const auto r = Resultats();
  for (std::int32_t i = 1; i <= n; ++i) EXPECT_NEAR(fin[i - 1][0], r[i - 1][0], 1e-3) << i;
}
