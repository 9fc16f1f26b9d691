// kelmsolid on a damaged drawing: the geometry window imports a DXF file cut
// short in the middle of an entity, tells where the reading stopped, and the
// lines read before it, each with the style last set, become the geometry
// that is then saved.
#include "e2e.h"

#include <regex>

namespace {

namespace fs = kelm_e2e::fs;
using kelm_e2e::Lire;

class Kelmsolid_dxf_abime : public kelm_e2e::Programme {};

}  // namespace

TEST_F(Kelmsolid_dxf_abime, Dessin_coupe_importe_jusqu_a_sa_ligne) {
  const fs::path sortie = racine / "sortie";
  fs::create_directories(sortie);
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "plane" / "modeller" / "tests" / "data" / "plaque.geo",
                sortie / "plaque.geo");
  // A dashed line, a line of a type the program does not know (it keeps the
  // dashes), then a circle cut before its radius.
  std::ofstream(sortie / "coupe.dxf", std::ios::binary) << "0\nSECTION\n2\nENTITIES\n"
                                                           "0\nLINE\n8\n0\n6\nDASHED\n10\n0\n20\n0\n11\n100\n21\n0\n"
                                                           "0\nLINE\n8\n0\n6\nCENTER\n10\n0\n20\n10\n11\n100\n21\n10\n"
                                                           "0\nCIRCLE\n8\n0\n10\n50\n20\n";
  const std::string script = std::regex_replace(std::string(R"(attendre_fenetre kelm_vx_6.15_geometrie
cible kelm_vx_6.15_geometrie
ouvrir @S@/coupe.dxf
dialogue Param | cocher 101 1 | appuyer 1
message OK coupe.dxf
commande 157
attendre
enregistrer @S@/coupe.geo
commande 143
attendre
cible kelm_vx_6.15_elements_finis
fermer
)"),
                                                std::regex("@S@"), sortie.string());
  const fs::path chemin = racine / "script.txt";
  std::ofstream(chemin, std::ios::binary) << script;
  const auto r = kelm_plateforme::outils::Lancer_programme(
      {std::string(KELM_BIN_DIR) + "/kelmsolid", (sortie / "plaque.geo").string()}, Environnement(chemin), 60);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string geo = Lire(sortie / "coupe.geo");
  ASSERT_FALSE(geo.empty()) << r.sortie;
  // The two lines' four ends, in metres; no circle.
  EXPECT_NE(geo.find("$points\n4\n"), std::string::npos) << geo.substr(0, 600);
  EXPECT_NE(geo.find("segment 1 2 102 "), std::string::npos) << geo;
  EXPECT_NE(geo.find("segment 3 4 102 "), std::string::npos) << geo;
  EXPECT_EQ(geo.find("arc "), std::string::npos) << geo;
}
