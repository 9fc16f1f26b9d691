// Solver operations of the plane drivers on a small assembled model,
// checked against the dense assembly of the same elements.

#include "plane/engine/operations_solveur.h"

#include "foundation/tests/dossier_donnees_temporaire.h"
#include "foundation/textes.h"
#include "model/structure/liaisons.h"
#include "numerics/matrice_profil.h"
#include "numerics/sortie_calcul.h"
#include "outils_plan.h"
#include "plane/engine/thermo_elasticite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace essai_plan;

namespace {

// Runs the solver's vector and matrix operations on a 3 by 2 grid, clamped on its left side and
// with one imposed displacement. This output object stands in for the program's: it drops ordinary
// text, keeps error messages in a list and draws random numbers from its own state started at 1.
// The equations are numbered and the stiffness assembled first, since each later check reads them.
// The coupling is compared with a dense matrix, the other operations with values known beforehand,
// and the error list must end empty.
class Sortie_ops : public TSortie_calcul {
 public:
  // Message 12 reads "<12>", so a recorded error can still be traced to its number.
  std::string Message(int numero) override { return "<" + std::to_string(numero) + ">"; }
  void Nouvelle_ligne() override {}
  void Ecrire_ligne(int, const std::string&) override {}
  void Ecrire_texte(int, const std::string&) override {}
  void Boite_erreur(const std::string& t, const std::string&) override { erreurs.push_back(t); }
  void Message_erreur(const std::string& t) override { erreurs.push_back(t); }
  bool Place_donnees(int64_t) override { return true; }
  double Aleatoire() override { return Tirage_aleatoire(etat); }
  std::vector<std::string> erreurs;
  uint32_t etat = 1;
};

class Operations_solveur : public Dossier_donnees_temporaire {};

}  // namespace

TEST_F(Operations_solveur, Ordres_couplage_combinaisons_et_petites_matrices) {
  TStructure_plane s;
  Materiau(s, 1, 100, 0.3, 0, 0, 1);
  Grille g(s, 12, 3, 2, 0, 0, 3, 2);
  // Ranks in list order, whose wider profile spans several blocks.
  for (std::int32_t i = 1; i <= s.noeuds->nombre; ++i) s.noeuds->Noeud(i)->nouveau_numero = i;
  TLiaisons liaisons(&s);
  for (int J = 0; J <= g.Dernier_J(); ++J) liaisons.Ajouter(new TLiaison(g.En(0, J), 30, 0));
  liaisons.Ajouter(new TLiaison(g.En(3, 1), 11, 0.01));
  Sortie_ops sortie;
  TSolveur_calcul solveur(sortie, dossier.string() + "/ops", dossier.string() + "/$EC", 20);
  ASSERT_TRUE(solveur.Demarrer("e", false));
  TThermo_elasticite calcul(solveur, s, &liaisons);
  ASSERT_TRUE(calcul.Preparer_equations());
  ASSERT_TRUE(calcul.Assembler_rigidite());
  // With more than two blocks, the operations below have to work across block limits.
  ASSERT_GT(solveur.blocs->Nombre(), 2);
  Systeme dense(s);
  ASSERT_TRUE(dense.Assembler());
  const std::int32_t n = solveur.n;
  // Node-dof order and back.
  std::vector<double> V(static_cast<std::size_t>(n));
  // Each entry holds its own rank, so a value put back in the wrong place shows.
  for (std::int32_t i = 0; i < n; ++i) V[static_cast<std::size_t>(i)] = i + 1;
  std::vector<double> W = V;
  Vers_ordre_equations(solveur, n, W);
  Vers_ordre_noeuds(solveur, n, W);
  // A dof without an equation has no place in the equation order, so its value is lost on the way
  // and returns as 0.
  for (std::int32_t i = 1; i <= n; ++i)
    EXPECT_EQ(W[static_cast<std::size_t>(i - 1)], solveur.Equation(i) > 0 ? i : 0) << i;
  // Coupling: the column of the imposed dof restricted to the free rows.
  const std::int32_t d = 2 * g.En(3, 1) - 1, q = solveur.Equation(d);
  // Imposed equations are numbered after the nL free ones.
  ASSERT_GT(q, calcul.nL);
  std::vector<double> U(static_cast<std::size_t>(n), 0.0);
  // With a single 1 at q, the product is column q of the stiffness itself.
  U[static_cast<std::size_t>(q - 1)] = 1;
  std::vector<double> T;
  ASSERT_TRUE(Produit_couplage(solveur, *solveur.rigidite, U, T));
  for (std::int32_t i = 1; i <= 2 * s.noeuds->nombre; ++i) {
    // Equations count from 1 and the dense matrix from 0 in node-dof order, hence the shifts by
    // one. Rows that are blocked or imposed are skipped, as the coupling concerns the free ones.
    const std::int32_t e = solveur.Equation(i);
    if (e >= 1 && e <= calcul.nL) {
      EXPECT_NEAR(T[static_cast<std::size_t>(e - 1)], dense.K(i - 1, d - 1), 1e-12) << i;
    }
  }
  std::vector<double> F(static_cast<std::size_t>(n), 1.0);
  ASSERT_TRUE(Retrancher_couplage(solveur, *solveur.rigidite, U, F));
  // F started at 1 everywhere, so taking the coupling away leaves 1 - T.
  EXPECT_NEAR(F[0], 1 - T[0], 1e-15);
  Inserer_valeurs_imposees(solveur, F, U);
  EXPECT_EQ(F[static_cast<std::size_t>(q - 1)], 1.0);
  // 3 K - 2 K by copy and combination gives K back.
  TMatrice_globale* C = solveur.Creer_matrice(20);
  TMatrice_globale* D = solveur.Creer_matrice(21);
  ASSERT_TRUE(C && D && C->Preparer() && D->Preparer());
  C->Fermer();
  D->Fermer();
  ASSERT_TRUE(Copier_matrice(solveur, *solveur.rigidite, *C));
  // C is a copy of K, so D = 3 K - 2 C must equal K; the check compares the extremes found in each
  // matrix, with tolerances scaled to their size.
  ASSERT_TRUE(Combiner_matrices(solveur, *solveur.rigidite, *C, 3, -2, *D));
  double dmin, dmax, tmax, dmin2, dmax2, tmax2;
  ASSERT_TRUE(Bilan_diagonale(solveur, *solveur.rigidite, dmin, dmax, tmax));
  ASSERT_TRUE(Bilan_diagonale(solveur, *D, dmin2, dmax2, tmax2));
  EXPECT_NEAR(dmax2, dmax, 1e-12 * dmax);
  EXPECT_NEAR(tmax2, tmax, 1e-12 * tmax);
  EXPECT_NEAR(dmax, solveur.rigidite->Plus_grande_diagonale(), 1e-12 * dmax);
  EXPECT_GT(dmin, 0);
  // A small matrix on equations 1 and 2 adds to their diagonals only.
  TMatrice_petite p;
  p.m = 2;
  p.equations[0] = 1, p.equations[1] = 2;
  // Only the upper triangle is filled; the 1 couples equations 1 and 2 and must not show on the
  // diagonal.
  p.terme[0][0] = 5, p.terme[0][1] = 1, p.terme[1][1] = 7;
  ASSERT_TRUE(Ecrire_matrice_petite(p));
  std::vector<double> avant(static_cast<std::size_t>(n)), apres(static_cast<std::size_t>(n));
  // Zone 0 holds the diagonal, one term per equation. It is read before and after, as D already
  // contains K and only the difference, 5 and 7, belongs to the small matrix.
  ASSERT_TRUE(D->Lire_zone(0, avant.data()));
  ASSERT_TRUE(Assembler_fichier(solveur, *D));
  ASSERT_TRUE(D->Lire_zone(0, apres.data()));
  EXPECT_NEAR(apres[0] - avant[0], 5, 1e-12);
  EXPECT_NEAR(apres[1] - avant[1], 7, 1e-12);
  EXPECT_NEAR(apres[2], avant[2], 1e-12);
  // The small matrix travels through a temporary file, which must be gone once assembled.
  EXPECT_FALSE(std::filesystem::exists(Nom_fichier_temporaire_c(24)));
  EXPECT_TRUE(sortie.erreurs.empty());
}
