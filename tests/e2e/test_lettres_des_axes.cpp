// dideded's Mohr diagram of a hydrostatic state (100, 100, 100 MPa): the
// letters of the three equal principal stresses, written one after the
// other at their common point, stay clear of the sigma axis's name.
#include "e2e.h"

#include "test/pilote.h"

#include <algorithm>

namespace {

using kelm_plateforme::pilote::Image_png;

class Lettres_des_axes : public kelm_e2e::Programme {};

}  // namespace

TEST_F(Lettres_des_axes, Lettres_des_contraintes_egales_loin_du_nom_de_l_axe) {
  const std::string image = (racine / "hydrostatique.png").string();
  const auto r = Lancer("dideded", R"(attendre_fenetre kelm_vx_6.15_didededs
cible kelm_vx_6.15_didededs
dialogue Tenseur | texte 101 100 | texte 104 100 | texte 106 100 | appuyer 1
commande 663
attendre
image )" + image + R"(
fermer
)");
  EXPECT_EQ(r.code, 0) << r.sortie;
  const Image_png i = kelm_plateforme::pilote::Lire_image_png(image);
  ASSERT_FALSE(i.Vide());
  // The red columns of the sigma axis's line, halfway down the diagram
  // (the tau axis's name is at its top): "XYZ", then "SIGMA".
  std::vector<int> colonnes;
  for (int x = 0; x < i.largeur * 6 / 10; ++x)
    for (int y = i.hauteur * 4 / 10; y < i.hauteur * 6 / 10; ++y)
      if (i.Pixel(x, y) == RGB(255, 0, 0)) {
        colonnes.push_back(x);
        break;
      }
  // Runs of red columns: the letters, an "I" or an "M" sometimes in two.
  std::vector<std::pair<int, int>> lettres;
  for (int x : colonnes) {
    if (lettres.empty() || x > lettres.back().second + 1) lettres.push_back({x, x});
    else lettres.back().second = x;
  }
  ASSERT_GE(lettres.size(), 8u);
  const int pas = lettres[1].first - lettres[0].first;  // from X to Y
  int ecart = 0;
  for (std::size_t k = 1; k < lettres.size(); ++k) ecart = std::max(ecart, lettres[k].first - lettres[k - 1].second);
  // The widest gap, between "Z" and "SIGMA", spans two letters at least.
  EXPECT_GE(ecart, 2 * pas) << "letter step " << pas;
}
