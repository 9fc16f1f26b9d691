// The dideded program from start to quit: a 45-degree rosette typed in, then
// a tensor and a facet, the report written, the window saved as an image.
#include "e2e.h"

namespace {

using kelm_e2e::Lire;

class Dideded : public kelm_e2e::Programme {};

}  // namespace

TEST_F(Dideded, Rosette_tenseur_facette_rapport_et_image) {
  const std::string image_rosette = (racine / "rosette.png").string();
  const std::string image_tenseur = (racine / "tenseur.png").string();
  const auto r = Lancer("dideded", R"(attendre_fenetre kelm_vx_6.15_didededs
cible kelm_vx_6.15_didededs
dialogue Rosette | texte 100 500 | texte 200 300 | texte 300 -100 | appuyer 1
commande 680
attendre
image )" + image_rosette + R"(
dialogue Tenseur | texte 101 50 | texte 102 30 | texte 104 -20 | texte 106 10 | appuyer 1
commande 663
attendre
dialogue Normale | texte 100 3 | texte 200 4 | texte 300 0 | appuyer 1
commande 683
attendre
commande 147
attendre
image )" + image_tenseur + R"(
attendre_programmes
fermer
)");
  EXPECT_EQ(r.code, 0) << r.sortie;
  // No box about memory left behind: a box not queued would have failed the run.
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string rapport = Lire(racine / "rapport.txt");
  EXPECT_NE(rapport.find("Von Mises = 80.00 MPa"), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("= 34.00 MPa"), std::string::npos) << rapport;  // normal stress on (3, 4, 0)
  EXPECT_NE(rapport.find("= 42.00 MPa"), std::string::npos) << rapport;  // shear on it
  EXPECT_EQ(rapport.find(" E-6"), std::string::npos);  // a tensor has no readings
  // Drawn windows: a blank one compresses to a few hundred bytes.
  for (const std::string& chemin : {image_rosette, image_tenseur}) {
    ASSERT_TRUE(kelm_e2e::fs::exists(chemin)) << chemin;
    EXPECT_GT(kelm_e2e::fs::file_size(chemin), 4000u) << chemin;
  }
}
