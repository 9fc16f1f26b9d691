// kelmsolid's supports palettes from start to quit: the palette the supports
// command shows in the elasticity and plate windows is the one that holds
// the support buttons, and only one such window is shown.
#include "e2e.h"

#include <map>
#include <sstream>

namespace {

using kelm_e2e::Lignes;
using kelm_e2e::Lire;
namespace fs = kelm_e2e::fs;

class Kelmsolid_palettes : public kelm_e2e::Kelmsolid_cas {};

}  // namespace

TEST_F(Kelmsolid_palettes, Palette_des_liaisons_montree_avec_ses_boutons) {
  const struct {
    const char* exemple;
    const char* fenetre;
    int boutons;  // support buttons and the two symmetry planes
  } cas[] = {
      {"plaque_trouee.cal", "kelm_vx_6.15_elasticite", 7},
      {"dalle.pla", "kelm_vx_6.15_plaques", 6},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.exemple);
    fs::copy_file(fs::path(KELM_BIN_DIR) / "exemples" / c.exemple, sortie / c.exemple,
                  fs::copy_options::overwrite_existing);
    fenetre = c.fenetre;
    Sans_surprise(Lancer_sur(c.exemple, "commande 500\nattendre\nrectangles @S@/rectangles.txt\n"));
    // The palettes shown, each with the buttons it shows.
    std::map<int, int> boutons_de;
    for (const std::string& ligne : Lignes(Lire(sortie / "rectangles.txt"))) {
      std::istringstream in(ligne);
      std::string genre, nom;
      int numero = 0;
      in >> genre >> numero >> nom;
      if (genre == "fenetre" && nom == "kelm_vx_6.15_outils_flottants") boutons_de[numero] = 0;
      if (genre == "bouton" && boutons_de.count(numero)) ++boutons_de[numero];
    }
    ASSERT_EQ(boutons_de.size(), 1u);
    EXPECT_GE(boutons_de.begin()->second, c.boutons);
  }
}
