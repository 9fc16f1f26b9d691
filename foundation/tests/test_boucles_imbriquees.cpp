// A window closed while a loop of its handler runs (a modal dialog, one
// message handled in a loop's step) stays whole until the handler returns,
// then closes; a dialog over the window still refuses the close.

#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_indirect.h"
#include "foundation/outils_graphiques.h"

#include "catalogue_et_reponses.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"

#include <functional>

namespace {

// Whether the window was still in the application's list once its loop was
// over (read from the list, never from the object).
bool vivante_apres_boucle = false;

// Command 1 runs the loop of the test, then goes on using the window, as
// the programs' commands do after a pick or a dialog.
class Fenetre_appelante : public TWindow {
 public:
  Fenetre_appelante() : TWindow(nullptr, "appelante") {}
  std::string Nom_de_classe() const override { return "kelm_vx_6.15_essai_appelante"; }
  void Traiter_message(TMessage_fenetre& m) override {
    if (m.Message == WM_COMMAND && LOWORD(m.WParam) == 1) {
      boucle(*this);
      vivante_apres_boucle = Application_courante->fenetres->Indice(this) > 0;
      Ecrire_titre("apres la boucle");
      return;
    }
    TWindow::Traiter_message(m);
  }
  std::function<void(Fenetre_appelante&)> boucle;
};

TBoite_de_dialogue* Boite() {
  auto* b = new TBoite_de_dialogue("Essai", 10, 10, 120, 20);
  TElement_dialogue e;
  b->Element_case(e, "case");
  e.y = 4;
  e.largeur = 60;
  e.identificateur = 11;
  b->Ajouter(e);
  b->Ajuster();
  b->Ajouter_OK_Annuler(45);
  return b;
}

class Boucles_imbriquees : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    outils.Creer_outils();
    Outils_graphiques = &outils;
  }
  void TearDown() override {
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Outils_graphiques = nullptr;
    Catalogue_reponses_et_application::TearDown();
  }
  TOutils_graphiques outils;
};

// The dialog answered: a close sent to the window first, then OK.
void Dialogue_pendant_une_fermeture(TWindowsObject* parent, HWND a_fermer) {
  kelm_test::Attendre_dialogue(
      "Essai",
      {kelm_test::Appeler([a_fermer](HWND) { PostMessageA(a_fermer, WM_CLOSE, 0, 0); }), kelm_test::Appuyer(IDOK)});
  auto* d = new TDialogue_indirect(parent, Boite());
  EXPECT_EQ(d->Executer(), IDOK);
  d->Liberer();
}

}  // namespace

TEST_F(Boucles_imbriquees, Fermeture_pendant_la_boucle_faite_au_retour_du_traitement) {
  struct Cas {
    const char* nom;
    std::function<void(Fenetre_appelante&)> boucle;
    bool fermee;
  } cas[] = {
      {"dialogue d une autre fenetre", [](Fenetre_appelante& f) { Dialogue_pendant_une_fermeture(nullptr, f.handle); },
       true},
      {"un message traite",
       [](Fenetre_appelante& f) {
         PostMessageA(f.handle, WM_CLOSE, 0, 0);
         Traiter_un_message();
       },
       true},
      // The dialog over the window refuses the close, as before any loop.
      {"dialogue sur la fenetre", [](Fenetre_appelante& f) { Dialogue_pendant_une_fermeture(&f, f.handle); }, false},
  };
  for (const auto& c : cas) {
    auto* f = new Fenetre_appelante;
    f->boucle = c.boucle;
    ASSERT_TRUE(f->Creer_fenetre()) << c.nom;
    HWND h = f->handle;
    vivante_apres_boucle = false;
    SendMessageA(h, WM_COMMAND, 1, 0);
    EXPECT_TRUE(vivante_apres_boucle) << c.nom;
    EXPECT_EQ(IsWindow(h) == FALSE, c.fermee) << c.nom;
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    EXPECT_EQ(IsWindow(h) == FALSE, c.fermee) << c.nom;
    if (!c.fermee) f->Liberer();
  }
}

// A loop run outside any handler: the close comes with the next message.
TEST_F(Boucles_imbriquees, Fermeture_apres_une_boucle_hors_traitement) {
  auto* f = new Fenetre_appelante;
  ASSERT_TRUE(f->Creer_fenetre());
  HWND h = f->handle;
  Dialogue_pendant_une_fermeture(nullptr, h);
  EXPECT_TRUE(IsWindow(h));
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_FALSE(IsWindow(h));
}
