// The thermal palette on a plane module window: the parameters dialog of
// the iterations and of the time stepping, and the sources of every element
// added and removed.

#include "plane/app/fenetres/menu_thermique.h"

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "plane/engine/tests/outils_plan.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/app/fenetres/dessin_structure_plane.h"
#include "plane/app/fenetres/fenetre_structure_plane.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"
#include "test/reponses_dialogues.h"

#include <gtest/gtest.h>

using namespace essai_plan;
using namespace kelm_test;

namespace {

// Runs the thermal palette against a plane module window, with prepared replies standing in for
// the user. Module_essai gives the window a drawing of its own structure; the fixture shows it,
// fills in a two-element mesh and holds the transient loads that the palettes edit. Replies are
// queued before the command that opens the dialog, and TearDown fails the test if a reply was left
// over or went wrong.
class Module_essai : public TFenetre_structure_plane {
 public:
  Module_essai() : TFenetre_structure_plane(nullptr, "module") {
    Dessin = new TDessin_structure_plane(this, Structure.get());
  }
};

class Palette_thermique : public kelm_essai::Fixture_dessin {
 protected:
  void SetUp() override {
    Fixture_dessin::SetUp();
    // The replies live outside the fixture, so they are cleared here as well as at the end: one
    // left by an earlier test could answer a dialog of this one.
    Reinitialiser_reponses();
    installation.dossier_donnees = dossier.chemin() + "/";
    precedente = Installation;
    Installation = &installation;
    module = new Module_essai;
    ASSERT_NE(application.Creer_fenetre(module), nullptr);
    module->Montrer(SW_SHOWNORMAL);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Materiau(*module->Structure, 5, 1, 0);
    Grille g(*module->Structure, 12, 2, 1, 0, 0, 2, 1);
  }
  void TearDown() override {
    module->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    // These checks come before the reset, which would wipe out the replies and failures they look
    // for.
    EXPECT_EQ(Reponses_en_attente(), 0u);
    EXPECT_TRUE(Echecs_reponses().empty());
    Reinitialiser_reponses();
    Fixture_dessin::TearDown();
    Installation = precedente;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_palette_thermique"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
  Module_essai* module = nullptr;
  TCharges_thermiques transitoires{TCharges_thermiques::transitoire};
};

}  // namespace

TEST_F(Palette_thermique, Parametres_du_calcul_transitoire) {
  TMenu_thermique palette(module, &transitoires);
  Attendre_dialogue({}, {Mettre_texte(200, "50"), Mettre_texte(300, "0.0001"), Mettre_texte(400, "0.5"),
                         Mettre_texte(600, "1"), Mettre_texte(700, "2"), Mettre_texte(800, "30"),
                         Mettre_texte(900, "40"), Mettre_texte(1000, "0.75"), Appuyer(IDOK)});
  module->Modifie = false;
  ASSERT_TRUE(palette.Parametres());
  EXPECT_EQ(transitoires.Iterations_maximum, 50);
  EXPECT_DOUBLE_EQ(transitoires.Tolerance, 0.0001);
  EXPECT_DOUBLE_EQ(transitoires.Relaxation, 0.5);
  // Fields 600, 700 and 800 are hours, minutes and seconds: 1 x 3600 + 2 x 60 + 30 = 3750.
  EXPECT_DOUBLE_EQ(transitoires.Duree_totale(), 3750);
  EXPECT_EQ(transitoires.Pas, 40);
  EXPECT_DOUBLE_EQ(transitoires.Alpha, 0.75);
  EXPECT_TRUE(module->Modifie);
  // A duration of nothing keeps the former duration and steps.
  Attendre_dialogue({}, {Mettre_texte(200, "20"), Mettre_texte(600, "0"), Mettre_texte(700, "0"),
                         Mettre_texte(800, "0"), Mettre_texte(900, "10"), Appuyer(IDOK)});
  module->Modifie = false;
  ASSERT_TRUE(palette.Parametres());
  EXPECT_EQ(transitoires.Iterations_maximum, 20);
  // Zero in all three duration fields also drops the 10 steps typed in field 900, while the 20
  // iterations from the same dialog are kept.
  EXPECT_DOUBLE_EQ(transitoires.Duree_totale(), 3750);
  EXPECT_EQ(transitoires.Pas, 40);
  // The new iteration count must reach the file.
  EXPECT_TRUE(module->Modifie);
  // Confirmed unchanged: the model and its results stay as saved.
  Attendre_dialogue({}, {Appuyer(IDOK)});
  module->Modifie = false;
  ASSERT_TRUE(palette.Parametres());
  EXPECT_DOUBLE_EQ(transitoires.Alpha, 0.75);
  // The dialog opens on the current values, and reading them back through their texts must not
  // count as a change.
  EXPECT_FALSE(module->Modifie);
  // Cancelled: nothing changes.
  Attendre_dialogue({}, {Mettre_texte(200, "99"), Appuyer(IDCANCEL)});
  EXPECT_FALSE(palette.Parametres());
  EXPECT_EQ(transitoires.Iterations_maximum, 20);
}

TEST_F(Palette_thermique, Sources_de_tous_les_elements) {
  TMenu_thermique palette(module, &transitoires);
  EXPECT_EQ(TMenu_thermique::Type_de_charge(6), TCharge_thermique::source_totale);
  EXPECT_EQ(TMenu_thermique::Type_de_charge(2), TMenu_thermique::temperatures_limite);
  // The dialog asks for the source but no click is needed: the command covers the whole mesh. Two
  // elements still give a single load in the list, not one each.
  for (const char* q : {"5000", "0.0000001"}) {
    Attendre_dialogue({}, {Mettre_texte(100, q), Appuyer(IDOK)});
    palette.Executer_commande(6);
  }
  // The second source is too small to add.
  ASSERT_EQ(transitoires.nombre, 1);
  EXPECT_DOUBLE_EQ(transitoires.Charge(1)->B, 5000);
  EXPECT_EQ(transitoires.Dessin, 0);
  EXPECT_TRUE(module->Modifie);
  // The two mode flags are set together, as a switch from adding to removing. No reply is queued
  // for the next command, because removing asks for no value.
  palette.Mode_3002 = true;
  palette.Mode_3000 = false;
  palette.Executer_commande(6);
  EXPECT_EQ(transitoires.nombre, 0);
  // The list is empty: back to adding.
  EXPECT_FALSE(palette.Mode_3002);
}
