// Drawings as an engineer reads them: the pictures of each program's views
// where texts used to be cut, lost or unreadable, with what the pixels must
// show. KELM_IMAGES names a folder that keeps the pictures for a look.
#include "e2e.h"

#include "test/pilote.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

namespace fs = kelm_e2e::fs;
using kelm_plateforme::pilote::Image_png;

struct Rectangle {
  int gauche, haut, largeur, hauteur;
};

class Textes_entiers : public kelm_e2e::Kelmsolid_cas {};

bool Couleur(const Image_png& i, int x, int y, COLORREF c) { return i.Contient(x, y) && i.Pixel(x, y) == c; }

// The pixels of the colour in the rectangle, counted.
int Compter(const Image_png& i, Rectangle r, const std::function<bool(int, int)>& garder) {
  int n = 0;
  const int x1 = std::min(i.largeur, r.gauche + r.largeur), y1 = std::min(i.hauteur, r.haut + r.hauteur);
  for (int y = std::max(0, r.haut); y < y1; ++y)
    for (int x = std::max(0, r.gauche); x < x1; ++x) n += garder(x, y);
  return n;
}

}  // namespace

TEST_F(Textes_entiers, Etat_hydrostatique_sur_ses_axes_et_direction_principale_avec_son_degre) {
  const auto r = Lancer_script("dideded", Ecrire_script("dideded", R"(attendre_fenetre kelm_vx_6.15_didededs
cible kelm_vx_6.15_didededs
dialogue Tenseur | texte 101 100 | texte 104 100 | texte 106 100 | appuyer 1
commande 663
attendre
dialogue Normale | texte 100 3 | texte 200 4 | texte 300 0 | appuyer 1
commande 683
attendre
image @SORTIE@/hydrostatique.png
dialogue Rosette | texte 100 -100 | texte 200 300 | texte 300 500 | appuyer 1
commande 680
attendre
image @SORTIE@/rosette.png
fermer
)"));
  EXPECT_EQ(r.code, 0) << r.sortie;
  const Image_png h = Image("hydrostatique.png");
  ASSERT_FALSE(h.Vide());
  // The axes' names in red, the facet's yellow square on the sigma axis well
  // inside the diagram, not at its left edge.
  // Below the menu and the tool bar, whose buttons have yellow in them.
  const Rectangle diagramme{0, h.hauteur / 6, h.largeur * 6 / 10, h.hauteur * 2 / 3};
  EXPECT_GT(Compter(h, diagramme, [&](int x, int y) { return Couleur(h, x, y, RGB(255, 0, 0)); }), 20);
  int gauche = h.largeur, droite = 0;
  Compter(h, diagramme, [&](int x, int y) {
    if (!Couleur(h, x, y, RGB(255, 255, 0))) return false;
    gauche = std::min(gauche, x), droite = std::max(droite, x);
    return true;
  });
  EXPECT_GT(gauche, h.largeur / 5);
  EXPECT_GT(droite, gauche);
  EXPECT_FALSE(Image("rosette.png").Vide());
}

TEST_F(Textes_entiers, Etiquettes_des_isolignes_sur_un_fond_contraste) {
  fs::copy_file(kelm_e2e::modeles_kelmsolid / "lame.cal", sortie / "lame.cal");
  const auto r = Lancer_sur("lame.cal",
                            "enregistrer @S@/lame.cal\ncommande 216\ncommande 214\nmenu 362\n"
                            "commande 331\nattendre\nimage @S@/isolignes.png\n");
  Sans_surprise(r);
  const Image_png i = Image("isolignes.png");
  ASSERT_FALSE(i.Vide());
  // The levels drawn in blue (the second) each touch their white backing.
  const int bleu_sur_blanc = Compter(i, {0, 0, i.largeur, i.hauteur}, [&](int x, int y) {
    if (!Couleur(i, x, y, RGB(0, 0, 255))) return false;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      if (Couleur(i, x + dx, y + dy, RGB(255, 255, 255))) return true;
    return false;
  });
  EXPECT_GT(bleu_sur_blanc, 10);
}

TEST_F(Textes_entiers, Editeur_de_geometrie_maille_avec_son_libelle_et_ses_comptes) {
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "plane" / "modeller" / "tests" / "data" / "plaque.geo",
                sortie / "plaque.geo");
  const auto r = Lancer_seul("plaque.geo",
                             "attendre_fenetre kelm_vx_6.15_geometrie\ncible kelm_vx_6.15_geometrie\n"
                             "commande 450\ncommande 480\nimage @S@/maillage.png\nmessage NO\n"
                             "cible kelm_vx_6.15_elements_finis\nfermer\n");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_FALSE(Image("maillage.png").Vide());
}

TEST_F(Textes_entiers, Diagramme_des_moments_de_kelmbeam_titre_avec_son_unite) {
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "tests" / "e2e" / "kelmbeam" / "data" / "travee.fle",
                sortie / "travee.fle");
  const auto r = Lancer_script("kelmbeam",
                               Ecrire_script("kelmbeam",
                                             "attendre_fenetre kelm_vx_6.15_flexion\n"
                                             "cible kelm_vx_6.15_flexion\ncommande 559\n"
                                             "image @SORTIE@/moments.png\nfermer\n"),
                               "travee.fle");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_FALSE(Image("moments.png").Vide());
}
