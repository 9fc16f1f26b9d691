// The colour table, the screen settings and the shared tools.

#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"

#include "dossier_donnees_temporaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Checks the colour lookup and the life of TOutils_graphiques: its settings are read from the
// [config] section of kelmdat.ini in a temporary data folder, written back there, and used to
// create pens, brushes and fonts. Tests of the settings write the file first and then load it into
// a fresh object, so a missing or refused value shows up as the default.
class Outils : public Dossier_donnees_temporaire {
 protected:
  void Ecrire_ini(const std::string& config) { Ecrire_donnees("kelmdat.ini", "[config]\n" + config); }
};

TEST(Couleurs, Table_et_indices_hors_table) {
  EXPECT_EQ(Couleur(12), RGB(255, 0, 0));
  EXPECT_EQ(Couleur(22), RGB(228, 228, 228));
  EXPECT_EQ(Couleur(30), RGB(0, 0, 0));
  EXPECT_EQ(Couleur(31), RGB(0, 0, 0));
  EXPECT_EQ(Couleur(255), RGB(0, 0, 0));
}

// Refused values keep the default: width 50 stays 320, height 20 stays 16, magnifier 6 stays 2.
// Colour names are read regardless of case and of a leading blank, and a colour given for
// isovaleurs or fond_dlg turns that switch off.
TEST_F(Outils, Configuration_lue_avec_bornes_et_valeurs_gardees) {
  struct Cas {
    const char* config;
    int largeur, bouton, hauteur, loupe;
    bool iso, dlg;
  } cas[] = {{"", 320, 3, 16, 2, true, true},
             {"largeur_ecran=50\nbouton=Bleu clair\nhauteur_bouton=20\nloupe=4\n", 320, 9, 16, 4, true, true},
             {"largeur_ecran=640\nbouton=rouge\nhauteur_bouton=11\nisovaleurs=gris\nfond_dlg=jaune\n", 640, 3, 11, 2,
              false, false},
             {"bouton= gris\nloupe=6\n", 320, 7, 16, 2, true, true}};
  for (const auto& c : cas) {
    Ecrire_ini(c.config);
    TOutils_graphiques o;
    ASSERT_TRUE(o.Lire_configuration());
    EXPECT_EQ(o.largeur_ecran, c.largeur) << c.config;
    EXPECT_EQ(o.couleur_bouton, c.bouton) << c.config;
    EXPECT_EQ(o.hauteur_bouton, c.hauteur) << c.config;
    EXPECT_EQ(o.loupe, c.loupe) << c.config;
    EXPECT_EQ(o.isovaleurs, c.iso) << c.config;
    EXPECT_EQ(o.fond_dlg, c.dlg) << c.config;
    EXPECT_EQ(o.fond, 64) << c.config;
  }
}

TEST_F(Outils, Configuration_ecrite_se_relit) {
  Ecrire_ini("");
  TOutils_graphiques o;
  // The width, the button colour, both display switches and fond differ from their defaults, so a
  // key that was not written would show on reading back.
  o.largeur_ecran = 500;
  o.couleur_bouton = 9;
  o.bip = false;
  o.isovaleurs = false;
  o.fond_dlg = false;
  o.fond = 0;
  ASSERT_TRUE(o.Ecrire_configuration());
  TOutils_graphiques relu;
  relu.Lire_configuration();
  EXPECT_EQ(relu.largeur_ecran, 500);
  EXPECT_EQ(relu.couleur_bouton, 9);
  EXPECT_FALSE(relu.bip);
  EXPECT_FALSE(relu.isovaleurs);
  EXPECT_FALSE(relu.fond_dlg);
  // A present 0 is a value, not an absent key.
  EXPECT_EQ(relu.fond, 0);
}

TEST_F(Outils, Outils_crees_pour_chaque_couleur_et_echelle_de_l_ecran) {
  Ecrire_ini("largeur_ecran=200\n");
  TOutils_graphiques o;
  ASSERT_TRUE(o.Creer_outils());
  EXPECT_GT(o.largeur_pixels, 0);
  // Pixels per unit of configured width: 1000 pixels over 200 would give 5, and a button of height
  // 16 would then take 80 pixels and the bar 84.
  EXPECT_DOUBLE_EQ(o.facteur_ecran, o.largeur_pixels / 200.0);
  EXPECT_EQ(o.grand_ecran, o.largeur_pixels > 1300);
  EXPECT_GT(o.hauteur_caractere_systeme, 2);
  EXPECT_GT(o.largeur_caractere_variable, 0);
  for (int i = 0; i < nombre_couleurs; ++i) {
    EXPECT_NE(o.plumes[i], nullptr);
    EXPECT_NE(o.plumes_epaisses[i], nullptr);
    EXPECT_NE(o.pinceaux[i], nullptr);
  }
  EXPECT_NE(o.pinceau_fond, nullptr);
  EXPECT_NE(o.plume_pointillee, nullptr);
  EXPECT_NE(o.fonte_symbole, nullptr);
  // Three tools for each colour, pen, thick pen and brush, plus four shared ones; a tool added to
  // Creer_outils changes this sum.
  EXPECT_EQ(o.outils.nombre, 2 + 1 + 1 + 3 * nombre_couleurs);
  // The two height functions take the scale from this global, which is cleared again before o goes
  // out of scope.
  Outils_graphiques = &o;
  EXPECT_EQ(Hauteur_bouton_pixels(), static_cast<int>(std::nearbyint(o.facteur_ecran * 16)));
  EXPECT_EQ(Hauteur_barre_pixels(), Hauteur_bouton_pixels() + 4);
  Outils_graphiques = nullptr;
}

}  // namespace
