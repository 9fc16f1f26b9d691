// kelmsolid on a geometry file: the plate with a hole shown in the area
// properties window, meshed freely in TRI6,
// handed over to the elasticity window, which reads the same mesh and
// erases the transfer file, then saved as a model file.
#include "e2e.h"

#include <regex>
#include <vector>

namespace {

namespace fs = kelm_e2e::fs;
using kelm_e2e::Lire;

const fs::path donnees_geo = fs::path(KELM_SOURCE_DIR) / "plane" / "modeller" / "tests" / "data";

// The count written after a block's heading line.
int Nombre_apres(const std::string& texte, const std::string& bloc) {
  const std::size_t p = texte.find("\n" + bloc + "\n");
  if (p == std::string::npos) return -1;
  return std::stoi(texte.substr(p + bloc.size() + 2));
}

class Kelmsolid_maillage : public kelm_e2e::Kelmsolid_cas {
 protected:
  void SetUp() override {
    Kelmsolid_cas::SetUp();
    fs::copy_file(donnees_geo / "plaque.geo", sortie / "plaque.geo");
  }
  kelm_plateforme::outils::Resultat_outil Lancer_sur_geo(const std::string& script) {
    return Lancer_seul("plaque.geo", script);
  }
};

TEST_F(Kelmsolid_maillage, Plaque_trouee_maillee_en_tri6_puis_transmise_a_l_elasticite) {
  const auto r = Lancer_sur_geo(
      "attendre_fenetre kelm_vx_6.15_geometrie\ncible kelm_vx_6.15_geometrie\n"
      "commande 213\nattendre_fenetre kelm_vx_6.15_surface\ncible kelm_vx_6.15_surface\n"
      "image @S@/surface.png\ncible kelm_vx_6.15_geometrie\n"
      "commande 450\ncommande 480\nimage @S@/maillage.png\n"
      "message NO\ndialogue \"finir le probl\" | appuyer 1\ncommande 660\n"
      "attendre_fenetre kelm_vx_6.15_elasticite\ncible kelm_vx_6.15_elasticite\n"
      "image @S@/elasticite.png\n"
      "enregistrer @S@/plaque.cal\ncommande 143\n"
      "cible kelm_vx_6.15_elements_finis\nfermer\n");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  EXPECT_TRUE(fs::exists(sortie / "surface.png"));
  const std::string cal = Lire(sortie / "plaque.cal");
  ASSERT_FALSE(cal.empty()) << r.sortie;
  // The plate with its hole at 300 elements asked.
  const int elements = Nombre_apres(cal, "$ELEMENTS");
  EXPECT_GT(elements, 300 * 0.75) << cal.substr(0, 400);
  EXPECT_LT(elements, 300 * 1.25);
  EXPECT_GT(Nombre_apres(cal, "$NOEUDS"), 2 * elements);
  // The transfer file is gone once read.
  for (const auto& e : fs::recursive_directory_iterator(racine)) {
    const std::string nom = e.path().filename().string();
    EXPECT_FALSE(nom.size() >= 2 && nom.substr(nom.size() - 2) == "1$") << e.path();
  }
}

// A geometry file asking for 5000 elements, beyond the 3000 the mesher
// takes: the mesh at 3000 says so in the status bar.
TEST_F(Kelmsolid_maillage, Cinq_mille_elements_demandes_maille_a_3000_et_le_dit) {
  std::string geo = Lire(sortie / "plaque.geo");
  const std::size_t p = geo.find("\nelements 300\n");
  ASSERT_NE(p, std::string::npos);
  geo.replace(p, 14, "\nelements 5000\n");
  std::ofstream(sortie / "plaque.geo", std::ios::binary) << geo;
  const auto r = Lancer_sur_geo(
      "attendre_fenetre kelm_vx_6.15_geometrie\ncible kelm_vx_6.15_geometrie\n"
      "commande 450\ncommande 480\ntexte_barre @S@/barre.txt\n"
      "message NO\ncible kelm_vx_6.15_elements_finis\nfermer\n");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string barre = Lire(sortie / "barre.txt");
  EXPECT_EQ(barre.substr(0, barre.find('\n')), kelm_e2e::Cp1252("Nombre d'éléments visé : 3000, le maximum")) << barre;
}

// An L of three unit blocks: eight outline segments, two construction ones.
const char* const equerre_geo =
    "$debut du fichier\n$version\n6.15\n$SI unites\n$nom du fichier\nequerre.geo\n$date\n26/12/2026\n"
    "$points\n8\n"
    "   1  0.0 0.0 0  1.00\n   2  1.0 0.0 0  1.00\n   3  2.0 0.0 0  1.00\n   4  2.0 1.0 0  1.00\n"
    "   5  1.0 1.0 0  1.00\n   6  1.0 2.0 0  1.00\n   7  0.0 2.0 0  1.00\n   8  0.0 1.0 0  1.00\n"
    "$courbes\n"
    "segment 1 2 101 0\nsegment 2 3 101 0\nsegment 3 4 101 0\nsegment 4 5 101 0\n"
    "segment 5 6 101 0\nsegment 6 7 101 0\nsegment 7 8 101 0\nsegment 8 1 101 0\n"
    "segment 2 5 102 0\nsegment 5 8 102 0\n////\n"
    "$fenetre\n-0.1 2.1 -0.1 2.1\n$fin du fichier\n";

TEST_F(Kelmsolid_maillage, Equerre_maillee_par_blocs_en_qua8_puis_transmise) {
  std::ofstream(sortie / "plaque.geo", std::ios::binary | std::ios::trunc) << equerre_geo;
  const auto r = Lancer_sur_geo(
      "attendre_fenetre kelm_vx_6.15_geometrie\ncible kelm_vx_6.15_geometrie\n"
      "commande 437\n"
      "cible kelm_vx_6.15_outils_flottants \"Maillage par blocs\"\ncommande 483\n"
      "cible kelm_vx_6.15_geometrie\nimage @S@/blocs.png\n"
      "message NO\ndialogue \"finir le probl\" | appuyer 1\ncommande 660\n"
      "attendre_fenetre kelm_vx_6.15_elasticite\ncible kelm_vx_6.15_elasticite\n"
      "enregistrer @S@/equerre.cal\ncommande 143\n"
      "cible kelm_vx_6.15_elements_finis\nfermer\n");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string cal = Lire(sortie / "equerre.cal");
  ASSERT_FALSE(cal.empty()) << r.sortie;
  // One division a side: one QUA8 a block, the 8 corners and 10 mid-sides.
  EXPECT_EQ(Nombre_apres(cal, "$ELEMENTS"), 3);
  EXPECT_EQ(Nombre_apres(cal, "$NOEUDS"), 18);
}

}  // namespace
