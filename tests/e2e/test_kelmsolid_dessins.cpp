// kelmsolid on a drawing from another program: the geometry window imports a
// DXF file in millimetres, saves it as a geometry, meshes it and writes the
// mesh as a FEMAP neutral file, which opens in the text editor.
#include "e2e.h"

#include <regex>

namespace {

namespace fs = kelm_e2e::fs;
using kelm_e2e::Lire;

const fs::path geometries = fs::path(KELM_SOURCE_DIR) / "plane" / "modeller" / "tests" / "data";

class Kelmsolid_dessins : public kelm_e2e::Programme {};

// How many lines of the text, but the first, begin with the key.
int Lignes_commencant(const std::string& texte, const std::string& cle) {
  int n = 0;
  for (std::size_t p = 0; (p = texte.find("\n" + cle, p)) != std::string::npos; ++p) ++n;
  return n;
}

}  // namespace

TEST_F(Kelmsolid_dessins, Dessin_dxf_importe_maille_et_exporte_en_femap) {
  const fs::path sortie = racine / "sortie";
  fs::create_directories(sortie);
  fs::copy_file(geometries / "plaque.geo", sortie / "plaque.geo");
  // A 100 x 50 mm plate, closed polyline, with a hole of 10 mm radius.
  std::ofstream(sortie / "plaque.dxf", std::ios::binary)
      << "0\nSECTION\n2\nENTITIES\n"
         "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n100\n20\n0\n10\n100\n20\n50\n10\n0\n20\n50\n"
         "0\nCIRCLE\n8\n0\n10\n30\n20\n25\n40\n10\n"
         "0\nENDSEC\n0\nEOF\n";
  // The unit dialog (its title begins "Param") takes millimetres (101).
  const std::string script = std::regex_replace(std::string(R"(attendre_fenetre kelm_vx_6.15_geometrie
cible kelm_vx_6.15_geometrie
ouvrir @S@/plaque.dxf
dialogue Param | cocher 101 1 | appuyer 1
commande 157
attendre
image @S@/dessin.png
enregistrer @S@/dessin.geo
commande 143
attendre
commande 450
commande 479
image @S@/maillage.png
enregistrer @S@/dessin.NEU
commande 155
attendre_programmes
message NO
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
  EXPECT_TRUE(fs::exists(sortie / "dessin.png"));
  // The plate's four corners and the circle's point, in metres.
  const std::string geo = Lire(sortie / "dessin.geo");
  ASSERT_FALSE(geo.empty()) << r.sortie;
  EXPECT_NE(geo.find("$points\n5\n"), std::string::npos) << geo.substr(0, 600);
  EXPECT_NE(geo.find(" 1.00000000000E-01  5.00000000000E-02 "), std::string::npos) << geo.substr(0, 600);
  // The neutral file: its header, node and element blocks, each closed.
  const std::string neu = Lire(sortie / "dessin.NEU");
  ASSERT_FALSE(neu.empty()) << r.sortie;
  // The file the text editor was given is the one written.
  EXPECT_EQ(Lire(racine / "rapport.txt"), neu);
  EXPECT_EQ(neu.rfind("   -1\n   100\n", 0), 0u) << neu.substr(0, 200);
  EXPECT_NE(neu.find("\n   -1\n   403\n"), std::string::npos);
  EXPECT_NE(neu.find("\n   -1\n   404\n"), std::string::npos);
  // One line a node in the node block, the plate's corner first; a TRI3 mesh
  // of the plate holds well over a hundred nodes.
  EXPECT_NE(neu.find("   403\n1,0,0,1,46,"), std::string::npos) << neu.substr(0, 300);
  EXPECT_GT(Lignes_commencant(neu, "1") + Lignes_commencant(neu, "2") + Lignes_commencant(neu, "3"), 100);
}
