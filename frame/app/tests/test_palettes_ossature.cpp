// The supports, loads and masses palettes of the frame main window: each
// command shows its palette over its drawing mode.

#include "frame/app/fenetre_ossature.h"

#include "shell/tests/fenetre_principale_essai.h"

#include "foundation/textes.h"
#include "frame/app/menu_charges.h"
#include "frame/app/menu_liaisons.h"
#include "frame/app/menu_masses.h"
#include "shell/fenetre_dessin.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Opens a real main window on a copy of the portal frame model, so that tests can send it menu
// commands and look at which palette is shown.
class Palettes_ossature : public Fenetre_principale_essai {
 protected:
  void SetUp() override {
    Fenetre_principale_essai::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be tested
    // here before going on.
    if (HasFatalFailure()) return;
    fs::copy_file(fs::path(KELM_SOURCE_DIR) / "frame" / "app" / "tests" / "data" / "portique.por",
                  racine / "portique.por");
    ossature = new TFenetre_ossature;
    application.Creer_fenetre(ossature);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    // The name is passed without its .por extension.
    ossature->Lire_fichier_por((racine / "portique").string());
  }
  void TearDown() override {
    if (ossature && ossature->handle) {
      // Marked as saved first, so no pending change is left when the window is released. The base
      // fixture is torn down only after that.
      ossature->Marquer_enregistre();
      ossature->Liberer();
    }
    Fenetre_principale_essai::TearDown();
  }
  void Commande(int c) {
    ASSERT_TRUE(kelm_plateforme::pilote::Commande(ossature->handle, c));
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  // A palette whose window has not been created has a null handle and counts as hidden.
  static bool Visible(TWindowsObject* w) { return w->handle && IsWindowVisible(w->handle); }

  TFenetre_ossature* ossature = nullptr;
};

}  // namespace

TEST_F(Palettes_ossature, Chaque_commande_montre_sa_palette_sur_son_mode) {
  EXPECT_FALSE(Visible(ossature->Menu_liaisons));
  Commande(500);
  EXPECT_EQ(ossature->Dessin->Mode, 8);
  EXPECT_TRUE(Visible(ossature->Menu_liaisons));
  // Each command must also hide the palette shown before it, so the previous one is checked after
  // every switch.
  Commande(219);
  EXPECT_EQ(ossature->Dessin->Mode, 12);
  EXPECT_FALSE(Visible(ossature->Menu_liaisons));
  EXPECT_TRUE(Visible(ossature->Menu_charges));
  EXPECT_EQ(ossature->Menu_charges->Lire_titre(), Message_numero(904) + "  1");
  Commande(228);
  EXPECT_EQ(ossature->Dessin->Mode, 14);
  EXPECT_FALSE(Visible(ossature->Menu_charges));
  EXPECT_TRUE(Visible(ossature->Menu_masses));
}
