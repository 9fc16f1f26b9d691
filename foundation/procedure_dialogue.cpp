// The one dialog procedure of the system: it finds the dialog object of a
// handle and lets it handle the message.

#include "foundation/application.h"
#include "foundation/controles.h"

INT_PTR CALLBACK Procedure_dialogue(HWND dialogue, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!Application_courante) return 0;
  TListe_fenetres& fenetres = *Application_courante->fenetres;
  if (message == WM_INITDIALOG && lparam != 0) {
    // The dialog object came as the creation parameter; it is trusted only
    // once found in the window list.
    auto* objet = reinterpret_cast<Classkelm*>(lparam);
    if (fenetres.Indice(objet) > 0) {
      auto* fenetre = static_cast<TWindowsObject*>(objet);
      if (!fenetre->handle) fenetre->handle = dialogue;
    }
  }
  TWindowsObject* objet = fenetres.Chercher_hwnd(dialogue);
  if (!objet) return 0;
  TMessage_fenetre m{message, wparam, lparam, 1};
  {
    TTraitement_message traitement;
    objet->Traiter_message(m);
  }
  return static_cast<INT_PTR>(m.Result);
}
