// The mesh written as a neutral exchange file: a two-element mesh against
// its reviewed file, the node places of each element type, and a refused
// mesh that leaves no file.
#include "plane/modeller/export_femap.h"

#include "model/elements_maillage.h"
#include "model/maillage.h"
#include "model/noeuds_maillage.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& nom) {
  std::ifstream f(nom, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A QUA8 square of side 1 and, on its right side, a TRI6 reaching (2, 0.5).
void Deux_elements(TMaillage& m, std::uint8_t type_carre = 13) {
  const double xy[11][2] = {{0, 0}, {0.5, 0}, {1, 0},    {1, 0.5},   {1, 1},    {0.5, 1},
                            {0, 1}, {0, 0.5}, {1.5, 0.25}, {2, 0.5}, {1.5, 0.75}};
  for (const auto& p : xy) m.noeuds->Ajouter(new TNoeud(&m, p[0], p[1], 0));
  const std::int32_t carre[9] = {1, 2, 3, 4, 5, 6, 7, 8, 0};
  const std::int32_t triangle[9] = {3, 9, 10, 11, 5, 4, 0, 0, 0};
  ASSERT_TRUE(m.elements->Ajouter_element(nullptr, type_carre, carre, 1));
  ASSERT_TRUE(m.elements->Ajouter_element(nullptr, 11, triangle, 1));
}

TEST(Export_neu, Maillage_de_deux_elements_contre_son_fichier_relu) {
  kelm_test::Dossier_temporaire dossier{"kelm_neu"};
  TMaillage m;
  Deux_elements(m);
  const fs::path nom = fs::path(dossier.chemin()) / "deux.NEU";
  ASSERT_EQ(Ecrire_neu(m, nom.string()), 0);
  EXPECT_EQ(Lire(nom), Lire(fs::path(KELM_TEST_DATA) / "deux_elements.NEU"));
  EXPECT_FALSE(fs::exists(nom.string() + ".tmp"));
}

TEST(Export_neu, Places_des_noeuds_par_type) {
  const std::int32_t n[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const struct {
    std::int32_t type;
    const char* entete;
    const char* noeuds;
    const char* zeros;
  } cas[] = {
      {10, "7,124,1,19,2,1,0,1,0,0,0,0,0", "1,2,3,", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
      {11, "7,124,1,20,3,1,0,1,0,0,0,0,0", "1,3,5,0,2,4,6,", "0,0,0,0,0,0,0,0,0,0,0,0,0,"},
      {12, "7,124,1,19,4,1,0,1,0,0,0,0,0", "1,2,3,4,", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"},
      {13, "7,124,1,20,5,1,0,1,0,0,0,0,0", "1,3,5,7,2,4,6,8,", "0,0,0,0,0,0,0,0,0,0,0,0,"},
  };
  for (const auto& c : cas) {
    const std::string attendu = std::string(c.entete) + "\n" + c.noeuds + "\n" + c.zeros +
                                "\n0.,0.,0.,\n0.,0.,0.,\n0.,0.,0.,\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\n";
    EXPECT_EQ(Element_neu(7, c.type, n), attendu) << c.type;
  }
  EXPECT_EQ(Element_neu(7, 14, n), "");
}

TEST(Export_neu, Qua9_refuse_sans_fichier_et_ancien_fichier_garde) {
  kelm_test::Dossier_temporaire dossier{"kelm_neu"};
  TMaillage m;
  Deux_elements(m, 14);
  const fs::path nom = fs::path(dossier.chemin()) / "refus.NEU";
  EXPECT_NE(Ecrire_neu(m, nom.string()), 0);
  EXPECT_FALSE(fs::exists(nom));
  std::ofstream(nom) << "ancien\n";
  EXPECT_NE(Ecrire_neu(m, nom.string()), 0);
  EXPECT_EQ(Lire(nom), "ancien\n");
}

TEST(Export_neu, Maillage_vide_et_bloc_d_entete) {
  kelm_test::Dossier_temporaire dossier{"kelm_neu"};
  TMaillage m;
  const fs::path nom = fs::path(dossier.chemin()) / "vide.NEU";
  ASSERT_EQ(Ecrire_neu(m, nom.string()), 0);
  EXPECT_EQ(Lire(nom), "   -1\n   100\n<NULL>\n6.\n   -1\n   -1\n   403\n   -1\n   -1\n   404\n   -1\n");
}

}  // namespace
