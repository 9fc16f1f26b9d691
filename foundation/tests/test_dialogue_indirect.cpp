// Indirect dialogs: a template that cannot be built never reports OK, the
// button states preset and read back, OK refused on an invalid edit while
// Cancel closes.

#include "foundation/application.h"
#include "foundation/controles.h"
#include "foundation/dialogue_indirect.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

#include "catalogue_et_reponses.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kelm_test::Appeler;
using kelm_test::Appuyer;
using kelm_test::Cocher;
using kelm_test::Mettre_texte;

// Supplies templates for the dialog tests. The application object comes from the base fixture, so
// the modeless tests can check the list of windows it keeps.
class Dialogue : public Catalogue_reponses_et_application {
 protected:
  // A box of three check boxes, or of one edit, with OK and Cancel.
  static TBoite_de_dialogue* Boite(bool avec_cases, std::uint16_t double_id = 0) {
    // The box is handed to the dialog built from it, and the tests never delete it themselves.
    auto* b = new TBoite_de_dialogue("Essai", 10, 10, 120, 20);
    TElement_dialogue e;
    if (avec_cases) {
      for (std::uint16_t id = 11; id <= 13; ++id) {
        b->Element_case(e, "case " + std::to_string(id));
        // Places IDs 11, 12 and 13 at y = 4, 18 and 32.
        e.y = static_cast<std::int16_t>(4 + 14 * (id - 11));
        e.largeur = 60;
        e.identificateur = id;
        b->Ajouter(e);
      }
    } else {
      b->Element_saisie(e);
      e.y = 4;
      e.identificateur = 101;
      b->Ajouter(e);
    }
    // Zero means no extra item. Passing 101 without check boxes repeats the ID of the single edit,
    // which makes the template impossible to build.
    if (double_id) {
      b->Element_saisie(e);
      e.identificateur = double_id;
      b->Ajouter(e);
    }
    b->Ajuster();
    b->Ajouter_OK_Annuler(45);
    return b;
  }
};

}  // namespace

// The failure happens in the constructor, so the box answer is queued before the dialog is created
// and the status can be read before Executer.
TEST_F(Dialogue, Modele_impossible_ne_repond_pas_OK) {
  kelm_test::Attendre_boite_message(IDOK);  // message 289, the duplicate ID
  auto* d = new TDialogue_indirect(nullptr, Boite(false, 101));
  EXPECT_EQ(d->statut, TDialogue_indirect::statut_sans_modele);
  const std::int32_t r = d->Executer();
  EXPECT_EQ(r, TDialogue_indirect::statut_sans_modele);
  // The status has to differ from both button IDs: a caller that tests for OK or for Cancel must
  // not take a failed template for the user's choice.
  EXPECT_NE(r, IDOK);
  EXPECT_NE(r, IDCANCEL);
  EXPECT_FALSE(d->Creer_fenetre());
  for (const auto& v : kelm_test::Dialogues_vus()) {
    EXPECT_NE(v.genre, kelm_test::Genre_dialogue::Dialogue) << "nothing is shown";
  }
  d->Liberer();
}

// Each pair holds a control ID and a state. The pairs preset the buttons when the dialog opens,
// and OK writes the final states back into the same list, which the dialog owns.
TEST_F(Dialogue, Etats_des_boutons_prepositionnes_et_relus) {
  auto* d = new TDialogue_indirect(nullptr, Boite(true));
  d->etats_boutons = std::make_unique<TDonnees_dialogue>();
  d->etats_boutons->Ajouter(new TDonnee_dialogue(11, 1));
  d->etats_boutons->Ajouter(new TDonnee_dialogue(12, 0));
  // State 2 shows up as the pushed look (BST_PUSHED), not as a check mark. It is not kept: after
  // OK the pair for 13 reads 0.
  d->etats_boutons->Ajouter(new TDonnee_dialogue(13, 2));
  LRESULT presets[3] = {};
  LRESULT enfonce = 0;
  kelm_test::Attendre_dialogue("Essai", {Appeler([&](HWND h) {
                                           for (int i = 0; i < 3; ++i)
                                             presets[i] = SendDlgItemMessageA(h, 11 + i, BM_GETCHECK, 0, 0);
                                           enfonce = SendDlgItemMessageA(h, 13, BM_GETSTATE, 0, 0);
                                         }),
                                         Cocher(12, 1), Appuyer(IDOK)});
  EXPECT_EQ(d->Executer(), IDOK);
  EXPECT_EQ(presets[0], 1);
  EXPECT_EQ(presets[1], 0);
  EXPECT_NE(enfonce & BST_PUSHED, 0);
  EXPECT_EQ(d->etats_boutons->Etat(11), 1);
  EXPECT_EQ(d->etats_boutons->Etat(12), 1);
  EXPECT_EQ(d->etats_boutons->Etat(13), 0);
  // Both 11 and 12 end up checked; the last one in the list is returned, not the first.
  EXPECT_EQ(d->etats_boutons->Identificateur_coche(), 12);
  // The window is gone, but the dialog object and its states stay readable until Liberer.
  EXPECT_EQ(d->handle, nullptr);
  d->Liberer();
}

// OK validates the edit and keeps the dialog open on 300; Cancel closes with the same text and no
// second message. The visibility is read between the two, once the box has been answered.
TEST_F(Dialogue, OK_refuse_une_saisie_invalide_Annuler_ferme) {
  auto* d = new TDialogue_indirect(nullptr, Boite(false));
  auto* edit = new TEdit(d, 101, 10);
  edit->Affecter_validateur(new TValidateur_entier(0, 255));
  bool ouvert = false;
  kelm_test::Attendre_dialogue(
      "Essai", {Mettre_texte(101, "300"), Appuyer(IDOK), Appeler([&](HWND h) { ouvert = IsWindowVisible(h) != 0; }),
                Appuyer(IDCANCEL)});
  kelm_test::Attendre_boite_message(IDOK, Message_formate(236, "0", "255"));
  EXPECT_EQ(d->Executer(), IDCANCEL);
  EXPECT_TRUE(ouvert);
  // The control object outlives the run, without its window.
  EXPECT_EQ(edit->handle, nullptr);
  // The saved procedure is cleared together with the handle, so the object keeps nothing that
  // belongs to the destroyed window.
  EXPECT_EQ(edit->procedure_sauvee, nullptr);
  d->Liberer();
}

// When an ID occurs twice the later pair wins, so 5 reads 0 in spite of its first pair. An ID that
// is absent also reads 0 and cannot be told from an unchecked one.
TEST(Dialogue_donnees, Etat_de_la_derniere_paire) {
  TDonnees_dialogue l;
  l.Ajouter(new TDonnee_dialogue(5, 1));
  l.Ajouter(new TDonnee_dialogue(6, 1));
  l.Ajouter(new TDonnee_dialogue(5, 0));
  EXPECT_EQ(l.Etat(5), 0);
  EXPECT_EQ(l.Etat(7), 0);
  EXPECT_EQ(l.Identificateur_coche(), 6);
}

// In a modeless dialog Cancel just hides the window and leaves the object registered, while OK
// destroys the window and frees the object. That is why there is no Liberer at the end.
TEST_F(Dialogue, Non_modal_annuler_cache_OK_ferme_et_libere) {
  auto* d = new TDialogue_indirect(nullptr, Boite(true));
  ASSERT_TRUE(d->Creer_fenetre());
  ASSERT_NE(d->handle, nullptr);
  // The handle is copied because d must not be dereferenced once OK has freed it.
  const HWND h = d->handle;
  EXPECT_TRUE(IsWindowVisible(h));
  SendMessageA(h, WM_ACTIVATE, WA_ACTIVE, 0);
  // Activation is what records the dialog as the application's current one; closing it must clear
  // that pointer again, as checked at the end.
  EXPECT_EQ(application.fenetre_dialogue, d);
  SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  EXPECT_FALSE(IsWindowVisible(h));
  EXPECT_EQ(application.fenetres->Indice(d), 1);
  SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(application.fenetres->nombre, 0);
  EXPECT_EQ(application.fenetre_dialogue, nullptr);
}

// Windows asks the dialog for a background brush through WM_CTLCOLORSTATIC. With fond_dlg true the
// answer is some other brush; with false it is pinceau_dialogue, and the text mode becomes
// transparent so that letters do not paint a box of their own over it.
TEST_F(Dialogue, Fond_jaune_peint_les_textes_sur_le_pinceau_du_dialogue) {
  TOutils_graphiques outils;
  outils.pinceau_dialogue = CreateSolidBrush(RGB(255, 255, 192));
  TOutils_graphiques* precedents = Outils_graphiques;
  Outils_graphiques = &outils;
  LRESULT standard = 0, jaune = 0;
  int mode = 0;
  auto* d = new TDialogue_indirect(nullptr, Boite(true));
  kelm_test::Attendre_dialogue("Essai", {Appeler([&](HWND h) {
                                           HDC dc = GetDC(h);
                                           outils.fond_dlg = true;
                                           standard =
                                               SendMessageA(h, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), 0);
                                           outils.fond_dlg = false;
                                           jaune = SendMessageA(h, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), 0);
                                           // The mode is read after the second message and before
                                           // the device context is released, while it still holds
                                           // what that message set.
                                           mode = GetBkMode(dc);
                                           ReleaseDC(h, dc);
                                         }),
                                         Appuyer(IDCANCEL)});
  EXPECT_EQ(d->Executer(), IDCANCEL);
  EXPECT_NE(standard, reinterpret_cast<LRESULT>(outils.pinceau_dialogue));
  EXPECT_EQ(jaune, reinterpret_cast<LRESULT>(outils.pinceau_dialogue));
  EXPECT_EQ(mode, TRANSPARENT);
  d->Liberer();
  // The test created the brush and deletes it. The pointer is then cleared so that outils does not
  // end its life holding a dead handle.
  DeleteObject(outils.pinceau_dialogue);
  outils.pinceau_dialogue = nullptr;
  Outils_graphiques = precedents;
}

// A modeless dialog whose window went with its owner's frees without trying
// to destroy that window again (an error box naming the class).
TEST_F(Dialogue, Non_modal_detruit_avec_son_proprietaire_se_libere_sans_erreur) {
  auto* proprietaire = new TDialogue_indirect(nullptr, Boite(true));
  ASSERT_TRUE(proprietaire->Creer_fenetre());
  auto* d = new TDialogue_indirect(proprietaire, Boite(true));
  ASSERT_TRUE(d->Creer_fenetre());
  const HWND h = d->handle;
  ASSERT_NE(h, nullptr);
  // Windows destroys owned windows along with their owner, so d loses its window without being
  // asked to close. Both objects must then have null handles, which is what lets Liberer skip the
  // window.
  DestroyWindow(proprietaire->handle);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(d->handle, nullptr);
  EXPECT_EQ(proprietaire->handle, nullptr);
  d->Liberer();
  proprietaire->Liberer();
  EXPECT_TRUE(Boites().empty());
  EXPECT_EQ(application.fenetres->nombre, 0);
}
