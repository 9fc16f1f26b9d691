/*
 * Checks a finite element solver's matrices, vector exchanges and eigenvalue methods on small
 * axial bars whose answers can be worked out by hand. A bar supplies the model and its numbering;
 * the profile is prepared from them, then stiffness and mass are assembled on it. The eigenvalue
 * tests factorise the stiffness, after any spectrum shift, before iterating, and read the values
 * and modes back from the solver. Expected failures are compared as text, since the test output
 * records each error box as title, bar, message.
 */
#include "modele_test.h"
#include "sortie_test.h"

#include "numerics/solveur_calcul.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// A bar of n elements fixed at x = 0, axial dofs only.
struct TBarre {
  TModele_test modele;
  TNumerotation_test num;
  explicit TBarre(int n, bool fixe_aux_deux_bouts = true) : modele(Poutre_chaine(n, 1.0, 1.0, 1.0, 1.0)) {
    std::set<int32_t> b = {1};
    // Dof 3n + 1 is the axial one of the last node. With both ends fixed, n elements leave n - 1
    // free equations, so 6 elements give N1 = 5.
    if (fixe_aux_deux_bouts) b.insert(3 * n + 1);
    for (int k = 0; k <= n; ++k) b.insert(3 * k + 2), b.insert(3 * k + 3);
    num = Numeroter(modele, b);
  }
};

struct TCalcul_test {
  // Declared before the solver, which is built from the folder's paths and the output; members are
  // destroyed in reverse order, so both outlive it.
  TDossier_test dossier;
  TSortie_test sortie;
  TSolveur_calcul s;
  TCalcul_test() : s(sortie, dossier.chemin + "/calcul", dossier.Prefixe(), 100) { s.Demarrer("o", false); }
  void Assembler_tout(const TBarre& b) {
    Preparer_profil(s, b.modele, b.num);
    s.rigidite = Assembler(s, b.modele, b.num, 19, false);
    s.seconde_matrice = Assembler(s, b.modele, b.num, 20, true);
  }
  std::vector<double> Diagonale(TMatrice_globale* m) {
    m->Ouvrir();
    // The diagonal must be read into memory first: without it Terme_vecteur reports error 1348 and
    // returns 0.
    m->Lire_vecteur();
    std::vector<double> d;
    for (int i = 1; i <= s.nombre_equations; ++i) d.push_back(m->Terme_vecteur(i));
    m->Fermer();
    return d;
  }
};

}  // namespace

TEST(Decalage, Sous_le_seuil_rien_au_dessus_k_plus_w2_m) {
  TBarre barre(6);
  TCalcul_test c;
  c.Assembler_tout(barre);
  std::vector<double> k0 = c.Diagonale(c.s.rigidite), m = c.Diagonale(c.s.seconde_matrice);
  c.s.Decaler_spectre(1e-6);
  EXPECT_EQ(c.Diagonale(c.s.rigidite), k0);
  c.s.Decaler_spectre(0.5);
  std::vector<double> k1 = c.Diagonale(c.s.rigidite);
  // The shift is a frequency f and adds (2 pi f)^2 times the mass; f = 0.5 gives exactly pi^2.
  const double w2 = std::numbers::pi * std::numbers::pi;
  for (std::size_t i = 0; i < k0.size(); ++i) EXPECT_NEAR(k1[i], k0[i] + w2 * m[i], 1e-12 * k1[i]);
  // Off-diagonal terms too: K + w2 M times a vector.
  std::vector<double> x(static_cast<std::size_t>(c.s.n), 1.0), y(x.size(), 0.0);
  c.s.rigidite->Produit(x.data(), y.data());
  Eigen::VectorXd attendu = (Eigen::MatrixXd(Matrice_eigen(barre.modele, barre.num, false)) +
                             w2 * Eigen::MatrixXd(Matrice_eigen(barre.modele, barre.num, true))) *
                            Eigen::VectorXd::Ones(barre.num.N1);
  // Only the N1 free equations have a row in the dense reference, although x and y are n long.
  for (int32_t i = 0; i < barre.num.N1; ++i) EXPECT_NEAR(y[i], attendu[i], 1e-12);
  EXPECT_FALSE(c.s.erreur);
}

TEST(Vecteurs, Deux_ddl_d_une_meme_equation_ajoutent_leurs_charges_et_recoivent_sa_valeur) {
  TBarre barre(3);
  TCalcul_test c;
  Preparer_profil(c.s, barre.modele, barre.num);
  TMatrice_globale* K = Assembler(c.s, barre.modele, barre.num, 19, false);
  // Dof 3 (a blocked rotation) shares the equation of dof 4.
  c.s.Equation(3) = c.s.Equation(4);
  std::vector<double> f(static_cast<std::size_t>(c.s.n), 0.0);
  f[2] = 1.5;
  f[3] = 2.0;
  K->Resoudre_plusieurs_reels(c.s.n, f.data());
  // Loads go in by dof and come out by equation: 1.5 + 2.0 = 3.5 in the shared place.
  EXPECT_EQ(f[static_cast<std::size_t>(c.s.Equation(4) - 1)], 3.5);
  std::vector<double> g(static_cast<std::size_t>(c.s.n), 0.0);
  g[2] = 1.5;
  g[3] = 2.0;
  K->Resoudre_plusieurs(c.s.n, g.data());
  // This variant does not add: the load of the later dof, 2.0, replaces the 1.5.
  EXPECT_EQ(g[static_cast<std::size_t>(c.s.Equation(4) - 1)], 2.0);
  std::vector<double> x(static_cast<std::size_t>(c.s.n), 0.0);
  x[static_cast<std::size_t>(c.s.Equation(4) - 1)] = 9.0;
  // The reverse direction, from equations to dofs: both sharing dofs receive 9, and blocked dof 1
  // reads zero.
  K->Completer_solution(c.s.n, x.data());
  EXPECT_EQ(x[2], 9.0);
  EXPECT_EQ(x[3], 9.0);
  EXPECT_EQ(x[0], 0.0);
}

TEST(Vecteurs, Diagonale_hors_memoire_refusee_avec_le_message_1348) {
  TBarre barre(3);
  TCalcul_test c;
  Preparer_profil(c.s, barre.modele, barre.num);
  TMatrice_globale* K = Assembler(c.s, barre.modele, barre.num, 19, false);
  EXPECT_EQ(K->Terme_vecteur(1), 0.0);
  K->Definir_terme_vecteur(1, 5.0);
  // One error for the refused read, which still returns 0, and one for the refused write.
  EXPECT_EQ(c.sortie.erreurs, (std::vector<std::string>{"<232>|<1348>", "<232>|<1348>"}));
}

TEST(Vecteurs, Vecteur_temporaire_absent_signale_par_son_nom) {
  TCalcul_test c;
  c.s.Initialiser_equations(3);
  std::vector<double> v = {1, 2, 3};
  c.s.Lire_vecteur_temporaire(29, 0, v.data());
  // A failed read leaves the caller's vector as it was, and reports through Message_erreur rather
  // than an error box.
  EXPECT_EQ(v, (std::vector<double>{1, 2, 3}));
  ASSERT_EQ(c.sortie.messages_erreur.size(), 1u);
  EXPECT_EQ(c.sortie.messages_erreur[0], "<233 " + c.dossier.Prefixe() + "29$0>");
  std::vector<double> w = {4, 5, 6};
  c.s.Ecrire_vecteur_temporaire(29, 0, w.data());
  c.s.Lire_vecteur_temporaire(29, 0, v.data());
  EXPECT_EQ(v, w);
}

TEST(Vecteurs, Equations_actives_de_la_masse) {
  TBarre barre(6);
  // Elements count from 0 here, so 4 to 6 lose their mass; this must precede the assembly.
  for (std::size_t e = 3; e < barre.modele.elements.size(); ++e) barre.modele.elements[e].m.setZero();
  TCalcul_test c;
  c.Assembler_tout(barre);
  // Elements 1 to 3 carry mass: their free axial dofs are nodes 2, 3, 4.
  EXPECT_EQ(c.s.seconde_matrice->Verifier_diagonale(), 3);
  EXPECT_EQ(c.s.rigidite->Verifier_diagonale(), barre.num.N1);
}

TEST(Valeurs_propres_limites, Cinquante_modes_remplissent_la_table_sans_la_depasser) {
  struct {
    // 61 elements leave 60 free equations, 56 leave 55.
    int elements, demandes;
  } cas[] = {{61, 50}, {56, 51}};  // q = 58; q = N1 = 55 with 51 asked
  for (const auto& k : cas) {
    SCOPED_TRACE(k.demandes);
    TBarre barre(k.elements);
    TCalcul_test c;
    c.Assembler_tout(barre);
    ASSERT_TRUE(c.s.rigidite->Factoriser());
    c.s.Sous_espace({15, k.demandes, 0.01, 0.0});
    EXPECT_FALSE(c.s.erreur) << (c.sortie.erreurs.empty() ? "" : c.sortie.erreurs[0]);
    // A fixed bar of unit length and unit wave speed has its first frequency at 1 / 2L = 0.5.
    EXPECT_NEAR(c.s.valeurs_propres[1], 0.5, 1e-3);
    EXPECT_GT(c.s.valeurs_propres[50], c.s.valeurs_propres[49]);
    // The mode file stops at 50, even when 51 are asked for.
    EXPECT_EQ(c.s.fichier_modes->m, 50);
  }
}

TEST(Valeurs_propres_limites, Iteration_inverse_sans_convergence_en_100_iterations_est_une_erreur) {
  // A shift of 10 Hz brings the eigenvalues of the shifted problem within
  // 1 % of each other: the first mode is still far from 1e-12 after 100
  // iterations.
  TBarre barre(5);
  TCalcul_test c;
  c.Assembler_tout(barre);
  c.s.Decaler_spectre(10.0);
  ASSERT_TRUE(c.s.rigidite->Factoriser());
  // The shift adds about 3948 to eigenvalues near 10 and 40, a ratio of about 0.99, so 100
  // iterations only roughly halve the second mode's share.
  c.s.Iteration_inverse(c.s.rigidite, c.s.seconde_matrice, {14, 2, 1e-12, 0.0});
  EXPECT_TRUE(c.s.erreur);
  EXPECT_EQ(c.sortie.erreurs, std::vector<std::string>{"<232>|<1253 100>"});
}

TEST(Valeurs_propres_limites, Iteration_inverse_stocke_lambda_et_le_sous_espace_moins_lambda) {
  TBarre barre(10);
  double valeur[2];
  for (bool inverse : {false, true}) {
    TCalcul_test c;
    c.Assembler_tout(barre);
    ASSERT_TRUE(c.s.rigidite->Factoriser());
    if (inverse) c.s.Iteration_inverse(c.s.rigidite, c.s.seconde_matrice, {14, 1, 1e-10, 0.0});
    else c.s.Sous_espace({14, 1, 1e-10, 0.0});
    ASSERT_FALSE(c.s.erreur);
    // The flag is the index: 0 holds the subspace value, 1 the inverse iteration's.
    valeur[inverse] = c.s.valeurs_propres[1];
  }
  EXPECT_LT(valeur[0], 0.0);
  EXPECT_NEAR(valeur[1], -valeur[0], 1e-8 * valeur[1]);
}

TEST(Valeurs_propres_limites, Sous_espace_en_memoire_ou_sur_disque_memes_resultats) {
  TBarre barre(30);
  std::vector<double> valeurs[2], mode[2];
  for (bool memoire : {false, true}) {
    TCalcul_test c;
    c.s.vecteurs_en_memoire = memoire;
    c.Assembler_tout(barre);
    ASSERT_TRUE(c.s.rigidite->Factoriser());
    c.s.Sous_espace({15, 4, 1e-4, 0.0});
    ASSERT_FALSE(c.s.erreur);
    // Values are stored from index 1, so this range takes the four modes asked for.
    valeurs[memoire].assign(c.s.valeurs_propres + 1, c.s.valeurs_propres + 5);
    mode[memoire].resize(static_cast<std::size_t>(c.s.n));
    c.s.fichier_modes->Lire(4, mode[memoire].data());
  }
  // Exact equality is intended: where the vectors are kept must not change the arithmetic.
  EXPECT_EQ(valeurs[0], valeurs[1]);
  EXPECT_EQ(mode[0], mode[1]);
}

TEST(Vecteurs, Modele_au_dela_de_999999_ddl_refuse_sans_ecrire_hors_de_la_numerotation) {
  TCalcul_test c;
  c.s.Initialiser_equations(1000000);
  EXPECT_TRUE(c.s.erreur);
  EXPECT_EQ(c.sortie.erreurs, std::vector<std::string>{"<232>|<1358 1000000 999999>"});
  EXPECT_EQ(c.s.n, 0);
  // Beyond the limit the assignment is dropped: the entry reads back 0, not 5.
  c.s.Equation(1000000) = 5;
  EXPECT_EQ(c.s.Equation(1000000), 0);
}
