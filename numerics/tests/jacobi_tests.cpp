/*
 * Checks two eigenvalue solvers, one for a symmetric matrix and one for the problem B x = lambda A
 * x, against closed forms, residuals and Eigen. The tests fill the matrices in place with indices
 * from 1, call Resoudre, then read values and vectors by index. The index itself promises no
 * order, so the values are sorted or reached through Rang where order matters.
 */
#include "sortie_test.h"

#include "numerics/jacobi.h"
#include "numerics/journal_calcul.h"

#include <gtest/gtest.h>

#include <Eigen/Eigenvalues>

#include <fstream>
#include <sstream>

namespace {

// At file scope because the lambda below captures nothing and may be called after Messages has
// returned.
TSortie_test sortie_messages;
TJacobi::Source_messages Messages() {
  return [](int n) { return sortie_messages.Message(n); };
}

std::string Lire(const std::string& nom) {
  std::ifstream f(nom);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

TEST(Jacobi, Valeurs_et_vecteurs_propres_d_une_matrice_connue) {
  // Second differences: eigenvalues 2 - 2 cos(k pi / 4), vectors sin(i k pi / 4).
  TJacobi j(3, Messages());
  const double a[3][3] = {{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) j.Matrice()[r][c] = a[r - 1][c - 1];
  TStatut_jacobi statut;
  j.Resoudre(statut, 1e-12);
  ASSERT_EQ(statut.code, 0);
  std::vector<double> attendues = {2 - std::sqrt(2.0), 2.0, 2 + std::sqrt(2.0)};
  std::vector<double> trouvees;
  for (int i = 1; i <= 3; ++i) {
    double l = j.Valeur_propre(i);
    trouvees.push_back(l);
    double v[3];
    j.Vecteur_propre(i, v);
    for (int r = 0; r < 3; ++r) {
      // The product uses the local a, so the residual is taken against the input whatever the
      // solver does to its own matrix.
      double av = 0;
      for (int c = 0; c < 3; ++c) av += a[r][c] * v[c];
      EXPECT_NEAR(av, l * v[r], 1e-12);
    }
    EXPECT_NEAR(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1.0, 1e-14);
  }
  std::sort(trouvees.begin(), trouvees.end());
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(trouvees[i], attendues[i], 1e-12);
}

TEST(Jacobi, Matrice_diagonale_converge_au_premier_balayage_sans_rotation) {
  TJacobi j(4, Messages());
  // Off-diagonal terms are not set: the test relies on a new matrix being zero. Without rotation
  // the diagonal comes back unchanged, hence the exact comparison below.
  for (int i = 1; i <= 4; ++i) j.Matrice()[i][i] = i;
  TStatut_jacobi statut;
  j.Resoudre(statut, 1e-10);
  EXPECT_EQ(statut.code, 0);
  EXPECT_EQ(statut.texte, "<1304 1 1>");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(j.Valeur_propre(i), i);
}

TEST(Jacobi, Ordre_au_dela_de_58_refuse) {
  EXPECT_EQ(TJacobi(59).Ordre(), 0);
  EXPECT_EQ(TJacobi(58).Ordre(), 58);
}

TEST(Methode_jacobi, Probleme_generalise_comme_eigen) {
  const int n = 7;
  Eigen::MatrixXd A(n, n), B(n, n);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      A(r, c) = 1.0 / (1 + r + c) + (r == c ? 1.0 : 0.0);
      // Swapping r and c swaps the two cosines, so B is symmetric.
      B(r, c) = std::cos(r + 2.0 * c) + std::cos(c + 2.0 * r) + (r == c ? 8.0 : 0.0);
    }
  TMethode_jacobi j(n, Messages());
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) {
      j.Matrice_A()[r][c] = A(r - 1, c - 1);
      j.Matrice_B()[r][c] = B(r - 1, c - 1);
    }
  ASSERT_TRUE(j.Resoudre(nullptr, 1e-10));
  // B x = lambda A x.
  Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> ref(B, A);
  for (int k = 1; k <= n; ++k) {
    int i = j.Rang(k);
    EXPECT_NEAR(j.Valeur_propre(i), ref.eigenvalues()[k - 1], 1e-10 * ref.eigenvalues()[k - 1]) << k;
    Eigen::VectorXd x(n);
    for (int r = 1; r <= n; ++r) x[r - 1] = j.Vecteur(r, i);
    // Vectors have unit Euclidean length here, while Eigen scales them by the second matrix, so
    // they are checked by residual and not term by term.
    EXPECT_NEAR(x.norm(), 1.0, 1e-12);
    EXPECT_LT((B * x - j.Valeur_propre(i) * A * x).norm(), 1e-9 * ref.eigenvalues()[k - 1]);
  }
}

TEST(Methode_jacobi, Identite_en_second_donne_les_inverses_et_l_ordre_garde_les_egalites) {
  TMethode_jacobi j(3, Messages());
  const double d[3] = {2.0, -2.0, 1.0};
  for (int i = 1; i <= 3; ++i) {
    j.Matrice_A()[i][i] = d[i - 1];
    j.Matrice_B()[i][i] = 1.0;
  }
  ASSERT_TRUE(j.Resoudre(nullptr, 1e-10));
  EXPECT_EQ(j.Valeur_propre(1), 0.5);
  EXPECT_EQ(j.Valeur_propre(2), -0.5);
  EXPECT_EQ(j.Valeur_propre(3), 1.0);
  // Ranks follow the absolute value: 0.5 and -0.5 tie and keep their index order, then comes 1.0.
  // A signed order would put -0.5 first.
  EXPECT_EQ(j.Rang(1), 1);
  EXPECT_EQ(j.Rang(2), 2);
  EXPECT_EQ(j.Rang(3), 3);
}

TEST(Methode_jacobi, Second_non_defini_positif_refuse_avec_le_pivot) {
  TDossier_test dossier;
  TJournal_calcul journal;
  ASSERT_TRUE(journal.Creer(dossier.chemin + "/j.res"));
  TMethode_jacobi j(2, Messages());
  j.Matrice_A()[1][1] = j.Matrice_A()[2][2] = 1;
  j.Matrice_B()[1][1] = 1;
  // With 2 off the diagonal the second Cholesky pivot is 1 - 2 * 2 = -3, the value expected in the
  // log.
  j.Matrice_B()[1][2] = j.Matrice_B()[2][1] = 2;
  j.Matrice_B()[2][2] = 1;
  EXPECT_FALSE(j.Resoudre(&journal, 1e-8));
  journal.Fermer();
  EXPECT_EQ(Lire(dossier.chemin + "/j.res"), "<1296>\n<1313>-3.00000000000000E+0000\n\n");
}

TEST(Methode_jacobi, Pivot_de_cholesky_egal_au_seuil_accepte) {
  TMethode_jacobi j(1, Messages());
  j.Matrice_B()[1][1] = 1e-30;
  EXPECT_TRUE(j.Factoriser_B(nullptr));
  // The threshold itself passes and anything below it fails. The term is set afresh because the
  // same object is factorised twice.
  j.Matrice_B()[1][1] = 0.99e-30;
  EXPECT_FALSE(j.Factoriser_B(nullptr));
}
