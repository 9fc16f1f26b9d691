#include "modele_test.h"
#include "sortie_test.h"

#include "numerics/solveur_calcul.h"

#include <gtest/gtest.h>

#include <Eigen/Eigenvalues>

#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

struct TCas_propre {
  TModele_test modele;
  TNumerotation_test num;
};

// Axial bar fixed at both ends: omega_k = k pi / L sqrt(EA / rhoA).
TCas_propre Barre_encastree(int n) {
  TCas_propre c{Poutre_chaine(n, 1.0, 1.0, 1.0, 1.0), {}};
  std::set<int32_t> b = {1, 3 * n + 1};
  for (int k = 0; k <= n; ++k) {
    b.insert(3 * k + 2);
    b.insert(3 * k + 3);
  }
  c.num = Numeroter(c.modele, b);
  return c;
}

// Simply supported beam in bending: omega_k = (k pi / L)^2 sqrt(EI / rhoA).
TCas_propre Poutre_appuyee(int n, bool geometrique = false) {
  TCas_propre c{geometrique ? Poutre_chaine_geometrique(n, 1.0, 1.0, 1.0) : Poutre_chaine(n, 1.0, 1.0, 1.0, 1.0), {}};
  std::set<int32_t> b = {2, 3 * n + 2};
  for (int k = 0; k <= n; ++k) b.insert(3 * k + 1);
  c.num = Numeroter(c.modele, b);
  return c;
}

struct TResultat_propre {
  std::vector<double> valeurs;
  std::vector<std::vector<double>> modes;
  std::vector<std::string> erreurs;
  std::vector<std::string> lignes;  // the window's
};

// Assembles K and the second matrix (times a factor: a sign or a scale),
// shifts, factorises and runs one eigen solver.
TResultat_propre Calculer(const TCas_propre& c, const TParametres_valeurs_propres& par, bool inverse,
                          double facteur_seconde = 1.0) {
  TDossier_test dossier;
  TSortie_test sortie;
  TResultat_propre r;
  {
    TSolveur_calcul s(sortie, dossier.chemin + "/modes", dossier.Prefixe(), 100);
    EXPECT_TRUE(s.Demarrer("o", true));
    Preparer_profil(s, c.modele, c.num);
    TModele_test second = c.modele;
    for (auto& el : second.elements) el.m *= facteur_seconde;
    s.rigidite = Assembler(s, c.modele, c.num, 19, false);
    s.seconde_matrice = Assembler(s, second, c.num, 20, true);
    s.Decaler_spectre(par.decalage);
    EXPECT_TRUE(s.rigidite->Factoriser());
    if (inverse) s.Iteration_inverse(s.rigidite, s.seconde_matrice, par);
    else s.Sous_espace(par);
    if (!s.erreur) {
      for (int i = 1; i <= par.nombre; ++i) {
        r.valeurs.push_back(s.valeurs_propres[i]);
        std::vector<double> v(static_cast<std::size_t>(s.n));
        s.fichier_modes->Lire(i, v.data());
        r.modes.push_back(v);
      }
    }
  }
  r.erreurs = sortie.erreurs;
  r.lignes = sortie.lignes;
  // Every work file is gone with the calculation; the log stays.
  EXPECT_EQ(dossier.Fichiers(), std::vector<std::string>{"modes.res"});
  return r;
}

// The number of the last iteration the window announced, 0 for none.
int Derniere_iteration(const TResultat_propre& r) {
  int derniere = 0;
  for (const auto& l : r.lignes) {
    const std::size_t k = l.find("<1250> ");
    if (k != std::string::npos) derniere = std::stoi(l.substr(k + 7));
  }
  return derniere;
}

// Eigen's generalised solution of the same discrete problem.
Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> Reference(const TCas_propre& c, double signe = 1.0) {
  Eigen::MatrixXd K = Matrice_eigen(c.modele, c.num, false);
  Eigen::MatrixXd M = signe * Eigen::MatrixXd(Matrice_eigen(c.modele, c.num, true));
  return Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd>(K, M);
}

}  // namespace

TEST(Valeurs_propres, Frequences_de_la_barre_et_de_la_poutre_par_les_deux_methodes) {
  struct {
    const char* nom;
    TCas_propre cas;
    double (*exacte)(int k);
  } modeles[] = {
      {"barre encastree", Barre_encastree(40), [](int k) { return k * pi / (2 * pi); }},
      {"poutre appuyee", Poutre_appuyee(20), [](int k) { return k * k * pi * pi / (2 * pi); }},
  };
  for (auto& m : modeles) {
    auto ref = Reference(m.cas);
    for (bool inverse : {false, true})
      for (double decalage : {0.0, 0.2}) {
        SCOPED_TRACE(std::string(m.nom) + (inverse ? " inverse" : " sous-espace") + " decalage " +
                     std::to_string(decalage));
        TParametres_valeurs_propres par{15, 3, 1e-5, decalage};
        TResultat_propre r = Calculer(m.cas, par, inverse);
        ASSERT_TRUE(r.erreurs.empty()) << r.erreurs[0];
        ASSERT_EQ(r.valeurs.size(), 3u);
        for (int k = 1; k <= 3; ++k) {
          double f_discrete = std::sqrt(ref.eigenvalues()[k - 1]) / (2 * pi);
          EXPECT_NEAR(r.valeurs[k - 1], f_discrete, 1e-8 * f_discrete) << k;
          EXPECT_NEAR(r.valeurs[k - 1], m.exacte(k), 5e-3 * m.exacte(k)) << k;
          // Unit length, along Eigen's mode.
          Eigen::VectorXd x = Eigen::Map<const Eigen::VectorXd>(r.modes[k - 1].data(), m.cas.num.N1);
          Eigen::VectorXd e = ref.eigenvectors().col(k - 1).normalized();
          EXPECT_NEAR(x.norm(), 1.0, 1e-12);
          EXPECT_NEAR(std::fabs(x.dot(e)), 1.0, 1e-6) << k;
        }
      }
  }
}

TEST(Valeurs_propres, Precision_de_1e_9_atteinte_par_les_deux_methodes) {
  // Frequencies asked for to 1e-9: the relative changes of the eigenvalues
  // are then compared with 1e-18, below what doubles can tell. A subspace
  // as large as the model holds every mode from the first iteration, though
  // on a basis as ill-conditioned as the spectrum is wide: the second
  // iteration mends that and the third confirms it. Larger models converge
  // within the 30 iterations, and every frequency matches Eigen's dense
  // solution of the same matrices to 1e-9.
  struct {
    const char* nom;
    TCas_propre cas;
    int nombre;
    bool inverse;
    int iterations;  // at most; 0: not checked
  } cas[] = {
      {"trois poutres, sous-espace entier", Poutre_appuyee(3), 3, false, 3},
      {"trois poutres, iteration inverse", Poutre_appuyee(3), 3, true, 0},
      {"vingt poutres, sous-espace", Poutre_appuyee(20), 4, false, 0},
      {"vingt poutres, iteration inverse", Poutre_appuyee(20), 4, true, 0},
      {"barre, sous-espace", Barre_encastree(12), 5, false, 0},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto ref = Reference(c.cas);
    TResultat_propre r = Calculer(c.cas, TParametres_valeurs_propres{15, c.nombre, 1e-9, 0.0}, c.inverse);
    ASSERT_TRUE(r.erreurs.empty()) << r.erreurs[0];
    ASSERT_EQ(r.valeurs.size(), static_cast<std::size_t>(c.nombre));
    if (c.iterations > 0) {
      EXPECT_LE(Derniere_iteration(r), c.iterations);
    }
    for (int k = 1; k <= c.nombre; ++k) {
      const double f = std::sqrt(ref.eigenvalues()[k - 1]) / (2 * pi);
      EXPECT_NEAR(r.valeurs[k - 1], f, 1e-9 * f) << k;
    }
  }
}

TEST(Valeurs_propres, Flambement_stocke_le_facteur_de_charge_positif) {
  // A unit compression: the second matrix is minus the unit geometric
  // stiffness, and the load factor read by the frame is pi^2 EI / L^2.
  TCas_propre c = Poutre_appuyee(16, true);
  // -Kg is not definite: Eigen solves (-Kg) x = mu K x, mu = 1 / lambda.
  Eigen::MatrixXd K = Matrice_eigen(c.modele, c.num, false);
  Eigen::MatrixXd G = -Eigen::MatrixXd(Matrice_eigen(c.modele, c.num, true));
  Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> ref(G, K);
  TParametres_valeurs_propres par{14, 2, 1e-8, 0.0};
  TResultat_propre r = Calculer(c, par, false, -1.0);
  ASSERT_TRUE(r.erreurs.empty()) << r.erreurs[0];
  const double facteur = -1 / ref.eigenvalues()[0];
  EXPECT_NEAR(r.valeurs[0], facteur, 1e-8 * facteur);
  EXPECT_NEAR(r.valeurs[0], pi * pi, 1e-4 * pi * pi);
  EXPECT_NEAR(r.valeurs[1], 4 * pi * pi, 1e-3 * 4 * pi * pi);
}

TEST(Valeurs_propres, Iteration_inverse_refuse_une_seconde_matrice_sans_norme) {
  // x.Mx < 0 for every start: an error, not a NaN.
  TCas_propre c = Poutre_appuyee(8, true);
  TParametres_valeurs_propres par{14, 1, 1e-4, 0.0};
  TResultat_propre r = Calculer(c, par, true, -1.0);
  ASSERT_EQ(r.erreurs.size(), 1u);
  EXPECT_EQ(r.erreurs[0], "<232>|<1507>");
}

TEST(Valeurs_propres, Sous_espace_refuse_les_demandes_impossibles) {
  struct {
    const char* nom;
    TCas_propre cas;
    int nature;
    int nombre;
    bool masse_diagonale_partielle;
    const char* erreur;
  } cas[] = {
      {"plus de modes que d'equations", Barre_encastree(4), 15, 4, false, "<232>|<1506>"},
      {"sous-espace trop grand", Barre_encastree(70), 15, 51, false, "<232>|<1521>"},
      {"masse sur trop peu d'equations", Barre_encastree(10), 15, 3, true, "<232>|<1518>"},
      {"flambement sur trop peu d'equations", Barre_encastree(10), 14, 3, true, "<232>|<1519>"},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.nom);
    if (c.masse_diagonale_partielle)
      for (std::size_t e = 0; e < c.cas.modele.elements.size(); ++e)
        if (e != 4) c.cas.modele.elements[e].m.setZero();
    TParametres_valeurs_propres par{c.nature, c.nombre, 0.01, 0.0};
    TResultat_propre r = Calculer(c.cas, par, false);
    ASSERT_EQ(r.erreurs.size(), 1u);
    EXPECT_EQ(r.erreurs[0], c.erreur);
  }
}

TEST(Valeurs_propres, Sous_espace_s_arrete_sans_resultat_en_cours_d_iteration) {
  struct {
    const char* nom;
    double precision;
    // A large shift brings the eigenvalues together, so the subspace
    // converges slowly.
    double decalage;
    // K and M times these: with K far above M, K^-1 M v and so the new
    // vectors are too short to divide by.
    double echelle_rigidite, echelle_masse;
    int iterations;
    const char* erreur;
  } cas[] = {
      {"convergence trop lente", 1e-6, 10.0, 1.0, 1.0, 30, "<232>|<1253 30>"},
      {"vecteur nouveau de norme nulle", 1e-3, 0.0, 1e41, 1e10, 1, "<232>|<1511>"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TCas_propre barre = Barre_encastree(10);
    for (auto& el : barre.modele.elements) el.k *= c.echelle_rigidite;
    TParametres_valeurs_propres par{15, 2, c.precision, c.decalage};
    TResultat_propre r = Calculer(barre, par, false, c.echelle_masse);
    EXPECT_EQ(r.erreurs, std::vector<std::string>{c.erreur});
    EXPECT_EQ(Derniere_iteration(r), c.iterations);
    EXPECT_TRUE(r.valeurs.empty());
  }
}
