// kelmframe's supports, loads and masses palettes from start to quit: a
// portal opened by the command line gets a pin, a uniform load and a nodal
// mass through its palettes, clicked in the drawing, and is saved; the file
// holds them in SI units.
#include "e2e.h"

#include <regex>

namespace {

namespace fs = kelm_e2e::fs;
using kelm_e2e::Lire;

class Kelmframe_charges : public kelm_e2e::Programme {};

// Pixels of the portal's nodes in the drawing window of the offscreen
// screen, where the view is fitted to the nodes: 1 (0, 0), 2 (0, 3),
// 3 (4, 3), 4 (4, 0) at 156.75 pixels a metre. A right click ends each
// designation.
constexpr const char* script_palettes = R"(# Supports, loads and masses entered through their palettes.
attendre_fenetre kelm_vx_6.15_ossatures
cible kelm_vx_6.15_ossatures
commande 500
cible kelm_vx_6.15_outils_flottants Liaisons
commande 2
cible kelm_vx_6.15_fenetre_dessin
deplacer 62 110
clic 62 110
clic 5 5 droit
image @SORTIE@/liaisons.png
cible kelm_vx_6.15_ossatures
commande 219
dialogue "Charge uniforme" | texte 300 -1500 | appuyer 1
cible kelm_vx_6.15_outils_flottants "Cas de charges  1"
commande 9
cible kelm_vx_6.15_fenetre_dessin
deplacer 375 110
clic 375 110
clic 5 5 droit
image @SORTIE@/charges.png
cible kelm_vx_6.15_ossatures
commande 228
dialogue "Masses nodales" | texte 100 12 | appuyer 1
cible kelm_vx_6.15_outils_flottants "Masses ajout@E@es"
commande 1
cible kelm_vx_6.15_fenetre_dessin
deplacer 689 110
clic 689 110
clic 5 5 droit
image @SORTIE@/masses.png
cible kelm_vx_6.15_ossatures
enregistrer @SORTIE@/charges.por
commande 143
fermer
)";

}  // namespace

TEST_F(Kelmframe_charges, Palettes_ajoutent_liaison_charge_et_masse_enregistrees) {
  const fs::path sortie = racine / "sortie";
  fs::create_directories(sortie);
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "tests" / "e2e" / "kelmframe" / "data" / "portique.por",
                sortie / "portique.por");
  std::string script = std::regex_replace(script_palettes, std::regex("@SORTIE@"), sortie.string());
  // The palette's caption is in the program's code page.
  script = std::regex_replace(script, std::regex("@E@"), "\xe9");
  const fs::path chemin = racine / "palettes.txt";
  std::ofstream(chemin, std::ios::binary) << script;
  auto r = kelm_plateforme::outils::Lancer_programme(
      {std::string(KELM_BIN_DIR) + "/kelmframe", (sortie / "portique.por").string()}, Environnement(chemin), 60);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string por = Lire(sortie / "charges.por");
  ASSERT_FALSE(por.empty());
  // The pin joins the two clamps; the uniform load of -1500 N/m lies on the
  // beam 2-3; the mass of 12 kg on node 3.
  EXPECT_NE(por.find("$LIAISONS ( 3 )\n"), std::string::npos) << por;
  EXPECT_NE(por.find("\nrotule 2\n"), std::string::npos) << por;
  EXPECT_NE(por.find("\nencastrement 1\n"), std::string::npos) << por;
  EXPECT_NE(por.find("\nencastrement 4\n"), std::string::npos) << por;
  const std::regex uniforme(R"(\nFUNI    2 +0\.0+E\+00 +-1\.50+E\+03 +0\.0+E\+00\n)");
  EXPECT_TRUE(std::regex_search(por, uniforme)) << por;
  EXPECT_NE(por.find("$CAS DE CHARGES\n1\nNOM vent\nFNOD    2"), std::string::npos) << por;
  EXPECT_TRUE(std::regex_search(por, std::regex(R"(\$masses \( 1 \)\nnodale 3 +1\.20*E\+0*1\n///\n)"))) << por;
  for (const char* image : {"liaisons.png", "charges.png", "masses.png"}) {
    ASSERT_TRUE(fs::exists(sortie / image)) << image;
    EXPECT_GT(fs::file_size(sortie / image), 600u) << image;
  }
}
