// kelmsolid's results kept from one run to the next: a modal run after a
// static one on the same saved model, in the elasticity and plate windows.
#include "e2e.h"

#include "test/pilote.h"

#include <map>
#include <string>

namespace {

using kelm_e2e::Cp1252;
using kelm_e2e::Lignes;
using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

// The colours of a picture that cover more than a few text strokes.
int Couleurs_etendues(const fs::path& image) {
  const auto q = kelm_plateforme::pilote::Lire_image_png(image.string());
  std::map<COLORREF, int> pixels;
  for (const COLORREF c : q.pixels) ++pixels[c];
  int n = 0;
  for (const auto& [couleur, nombre] : pixels) n += nombre >= 200 ? 1 : 0;
  return q.Vide() ? -1 : n;
}

class Kelmsolid_resultats : public kelm_e2e::Kelmsolid_cas {
 protected:
  void SetUp() override {
    Kelmsolid_cas::SetUp();
    Copier(kelm_e2e::modeles_kelmsolid,
           [](const path& p) { return p.stem() == "lame" || p.stem() == "plaque" || p.stem() == "transitoire"; });
  }
};

}  // namespace

// The modes dialog confirmed as it stands leaves the model unmodified: the
// modal run writes no model again (which would erase the static results)
// and closing asks nothing.
TEST_F(Kelmsolid_resultats, Calcul_modal_apres_statique_garde_les_resultats_statiques) {
  struct Cas {
    const char *fenetre, *modele, *statique, *modal;
  };
  for (const Cas c : {Cas{"kelm_vx_6.15_elasticite", "lame.cal", "lame.E1", "lame.ed"},
                      Cas{"kelm_vx_6.15_plaques", "plaque.pla", "plaque.p1", "plaque.pd"}}) {
    fenetre = c.fenetre;
    Sans_surprise(Lancer_sur(c.modele, std::string("enregistrer @S@/") + c.modele +
                                           "\ncommande 216\n"
                                           "dialogue \"Paramètres des modes propres\" | appuyer 1\ncommande 217\n"));
    const std::string statique = Lire(sortie / c.statique);
    EXPECT_NE(statique.find("$noeuds"), std::string::npos) << c.statique;
    EXPECT_NE(Lire(sortie / c.modal).find("frequence"), std::string::npos) << c.modal;
  }
}

// Closing the structure from the modes' menu (one mode: shown without a
// choice) leaves the window empty: the model saved next holds no element,
// and the files of the closed model stay.
TEST_F(Kelmsolid_resultats, Fermer_la_structure_depuis_les_modes) {
  Sans_surprise(Lancer_sur("lame.cal",
                           "dialogue \"Paramètres des modes propres\" | appuyer 1\nenregistrer @S@/lame.cal\n"
                           "commande 217\ncommande 214\ncommande 141\nenregistrer @S@/vide.cal\ncommande 143\n"));
  EXPECT_NE(Lire(sortie / "lame.cal").find("$NOEUDS"), std::string::npos);
  EXPECT_NE(Lire(sortie / "lame.ed").find("frequence"), std::string::npos);
  const std::string vide = Lire(sortie / "vide.cal");
  EXPECT_NE(vide.find("$NOEUDS\n0\n"), std::string::npos) << vide;
  EXPECT_EQ(vide.find("$ELEMENTS"), std::string::npos) << vide;
}

// The slab's transient run of 10 steps over one minute: its results open
// on the last step, not on the uniform start, and the status bar says which
// step is on view, also after another step is chosen.
TEST_F(Kelmsolid_resultats, Resultats_transitoires_ouverts_sur_le_dernier_pas) {
  Sans_surprise(Lancer_sur("transitoire.cal",
                           "enregistrer @S@/transitoire.cal\ncommande 216\ncommande 214\ncible msctls_statusbar32\n"
                           "texte_barre @S@/dernier.txt\ncible kelm_vx_6.15_elasticite\n"
                           "dialogue \"Pas de temps\" | texte 100 3 | appuyer 1\ncommande 673\n"
                           "cible msctls_statusbar32\ntexte_barre @S@/choisi.txt\ncible kelm_vx_6.15_elasticite\n"));
  EXPECT_EQ(Lignes(Lire(sortie / "dernier.txt")).at(0), Cp1252("Pas 10 sur 10 affiché : t = 60.00 s"));
  EXPECT_EQ(Lignes(Lire(sortie / "choisi.txt")).at(0), Cp1252("Pas 3 sur 10 affiché : t = 18.00 s"));
}

// The heat flux of the slab's uniform start is round-off (about 1e-9 W/m2):
// it is drawn as one uniform zero (the background, one colour and the
// lines), where the flux of the last step fills its ten bands.
TEST_F(Kelmsolid_resultats, Flux_du_depart_uniforme_dessine_uniforme) {
  std::string script = "enregistrer @S@/transitoire.cal\ncommande 216\ncommande 214\n";
  for (const char* pas : {"0", "10"})
    script += std::string("cible kelm_vx_6.15_elasticite\ndialogue \"Pas de temps\" | texte 100 ") + pas +
              " | appuyer 1\ncommande 673\nmenu 379\ncommande 330\nattendre\ncible kelm_vx_6.15_fenetre_dessin\n"
              "image @S@/flux_" +
              pas + ".png\n";
  Sans_surprise(Lancer_sur("transitoire.cal", script + "cible kelm_vx_6.15_elasticite\n"));
  EXPECT_LE(Couleurs_etendues(sortie / "flux_0.png"), 3);
  EXPECT_GE(Couleurs_etendues(sortie / "flux_10.png"), 11);
}
