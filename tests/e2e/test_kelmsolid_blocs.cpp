// kelmsolid's geometry editor: the block-meshing palette closed, shown
// again by its menu command, and a block meshed through it.
#include "e2e.h"

#include <fstream>
#include <string>

namespace {

namespace fs = kelm_e2e::fs;
using kelm_e2e::Lire;

// The count written after a block's heading line.
int Nombre_apres(const std::string& texte, const std::string& bloc) {
  const std::size_t p = texte.find("\n" + bloc + "\n");
  if (p == std::string::npos) return -1;
  return std::stoi(texte.substr(p + bloc.size() + 2));
}

// One unit square of outline segments: one block.
const char* const carre_geo =
    "$debut du fichier\n$version\n6.15\n$SI unites\n$nom du fichier\ncarre.geo\n$date\n27/12/2026\n"
    "$points\n4\n   1  0.0 0.0 0  1.00\n   2  1.0 0.0 0  1.00\n   3  1.0 1.0 0  1.00\n   4  0.0 1.0 0  1.00\n"
    "$courbes\nsegment 1 2 101 0\nsegment 2 3 101 0\nsegment 3 4 101 0\nsegment 4 1 101 0\n////\n"
    "$fenetre\n-0.1 1.1 -0.1 1.1\n$fin du fichier\n";

using Kelmsolid_blocs = kelm_e2e::Kelmsolid_cas;

}  // namespace

TEST_F(Kelmsolid_blocs, Palette_rouverte_par_le_menu_puis_bloc_maille) {
  std::ofstream(sortie / "carre.geo", std::ios::binary) << carre_geo;
  const auto r =
      Lancer_seul("carre.geo",
                  "attendre_fenetre kelm_vx_6.15_geometrie\ncible kelm_vx_6.15_geometrie\ncommande 437\n"
                  "cible kelm_vx_6.15_outils_flottants \"Maillage par blocs\"\nfermer\n"
                  "cible kelm_vx_6.15_geometrie\ncommande 465\n"
                  "cible kelm_vx_6.15_outils_flottants \"Maillage par blocs\"\n"
                  "commande 483\n"
                  "cible kelm_vx_6.15_geometrie\nmessage NO\ndialogue \"finir le probl\" | appuyer 1\ncommande 660\n"
                  "attendre_fenetre kelm_vx_6.15_elasticite\ncible kelm_vx_6.15_elasticite\n"
                  "enregistrer @S@/carre.cal\ncommande 143\ncible kelm_vx_6.15_elements_finis\nfermer\n");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string cal = Lire(sortie / "carre.cal");
  ASSERT_FALSE(cal.empty()) << r.sortie;
  // One division a side: one QUA8, its corners and mid-sides.
  EXPECT_EQ(Nombre_apres(cal, "$ELEMENTS"), 1);
  EXPECT_EQ(Nombre_apres(cal, "$NOEUDS"), 8);
}
