// In-plane modes of a cantilever plate against CalculiX on the same mesh
// (eight-node plane-stress elements with reduced integration). Skipped when
// ccx is not installed.

#include "plane/engine/calcul.h"
#include "plane/engine/tests/maillage_ccx.h"

#include "foundation/tests/dossier_donnees_temporaire.h"
#include "model/structure/liaisons.h"
#include "numerics/sortie_calcul.h"
#include "test/outils_exterieurs.h"
#include "outils_plan.h"

#include "sortie_muette.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace essai_plan;
namespace outils = kelm_plateforme::outils;

namespace {

using Sortie_ccx = essai_plan::Sortie_muette;

// The frequencies (cycles per time) of the eigenvalue table of a .dat file.
std::vector<double> Frequences_ccx(const std::string& chemin) {
  // A file that cannot be opened gives an empty result, which the size check in the test then
  // catches.
  std::ifstream f(chemin);
  std::string ligne;
  std::vector<double> r;
  bool table = false;
  while (std::getline(f, ligne)) {
    // Rows are looked for only from this title on, so numbers printed earlier in the file are not
    // taken for modes.
    if (ligne.find("E I G E N V A L U E   O U T P U T") != std::string::npos) table = true;
    if (!table) continue;
    std::istringstream in(ligne);
    int mode;
    double valeur, omega, frequence;
    // A row must begin with an integer and three reals, of which the fourth number is kept.
    // Heading lines fail this and are passed over while r is empty; after the first row, the first
    // line that fails ends the table.
    if (in >> mode >> valeur >> omega >> frequence) r.push_back(frequence);
    else if (!r.empty()) break;
  }
  return r;
}

}  // namespace

class Comparaison_ccx : public Dossier_donnees_temporaire {};

TEST_F(Comparaison_ccx, Modes_dans_le_plan_d_une_plaque_console) {
  if (!outils::Outil_present("ccx")) GTEST_SKIP() << "ccx is not installed";
  const double L = 4, H = 1, E = 2.1e11, nu = 0.3, rho = 7800, t = 0.01;
  TStructure_plane s;
  Materiau(s, 1, E, nu, rho, 0, t);
  // Sixteen by four elements on a 4 x 1 plate make squares of side 0.25.
  Grille g(s, 13, 16, 4, 0, 0, L, H);
  TLiaisons liaisons(&s);
  // Every node of the left edge is held, mid-side nodes included; the deck below fixes the same
  // set.
  for (int J = 0; J <= g.Dernier_J(); ++J) liaisons.Ajouter(new TLiaison(g.En(0, J), 30, 0));
  Sortie_ccx sortie;
  const std::string nom = dossier.string() + "/plaque";
  std::vector<double> nous;
  {
    TSolveur_calcul solveur(sortie, nom, dossier.string() + "/$EC");
    ASSERT_TRUE(solveur.Demarrer("e", false));
    TCalcul calcul(solveur, s, &liaisons, nom);
    // The equations are prepared before the matrices are assembled, and Modes comes last because
    // it needs both stiffness and mass.
    ASSERT_TRUE(calcul.Preparer_equations());
    ASSERT_TRUE(calcul.Assembler_rigidite());
    ASSERT_TRUE(calcul.Assembler_masse());
    ASSERT_TRUE(calcul.Modes({15, 5, 1e-6, 0.0}, nous)) << (sortie.erreurs.empty() ? "" : sortie.erreurs[0]);
  }
  // The same mesh: corners then mid-sides in CalculiX's order.
  {
    std::ofstream f(dossier.string() + "/ccx.inp");
    Ecrire_maillage_ccx(f, s);
    f << "*NSET, NSET=FIXE\n";
    for (int J = 0; J <= g.Dernier_J(); ++J) f << g.En(0, J) << ",\n";
    // Both displacements of the clamped nodes are fixed, and five frequencies are asked for, the
    // number compared below.
    f << "*BOUNDARY\nFIXE, 1, 2\n*MATERIAL, NAME=ACIER\n*ELASTIC\n"
      << E << ", " << nu << "\n*DENSITY\n"
      << rho << "\n*SOLID SECTION, ELSET=EALL, MATERIAL=ACIER\n"
      << t << "\n*STEP\n*FREQUENCY\n5\n*END STEP\n";
  }
  // ccx takes the job name without extension: it reads ccx.inp and writes ccx.dat beside it.
  const outils::Resultat_outil r = outils::Lancer_outil({"ccx", "-i", dossier.string() + "/ccx"});
  ASSERT_EQ(r.code, 0) << r.sortie;
  const std::vector<double> eux = Frequences_ccx(dossier.string() + "/ccx.dat");
  // Both sizes are asserted before the loop, which indexes the two lists up to 4.
  ASSERT_GE(eux.size(), 5u) << r.sortie;
  ASSERT_EQ(nous.size(), 5u);
  // The tolerance is relative, one percent of the CalculiX frequency: 100 would allow 99 to 101.
  for (std::size_t m = 0; m < 5; ++m) EXPECT_NEAR(nous[m], eux[m], 0.01 * eux[m]) << m + 1;
}
