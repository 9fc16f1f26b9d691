// Dialogs run from templates built in code, modal or modeless.

#include "foundation/dialogue_indirect.h"

#include "foundation/application.h"
#include "foundation/controles.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

// Runs a dialog from a template held in memory, modal through Executer or modeless through
// Creer_fenetre, and turns its messages into virtual operations. Initialisation leads to
// Apres_creation, which presets the buttons from etats_boutons; on OK in a modal dialog, Valider
// asks Peut_fermer, reads the states back and calls Terminer. The modal flag decides how a dialog
// goes away: a modal one ends with a code, a modeless one is closed or hidden. A non-zero statut
// blocks both ways of starting. Lists are numbered from 1, and the lookup below lets the last
// matching pair win.
std::int32_t TDonnees_dialogue::Etat(std::int32_t identificateur) const {
  std::int32_t etat = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Donnee(i)->identificateur == identificateur) etat = Donnee(i)->etat;
  }
  return etat;
}

// Only a state of exactly 1 counts as checked, and the loop runs to the end, so the last checked
// pair wins.
std::int32_t TDonnees_dialogue::Identificateur_coche() const {
  std::int32_t id = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Donnee(i)->etat == 1) id = Donnee(i)->identificateur;
  }
  return id;
}

// Takes ownership of boite, which is freed once serialised. A null boite or a failed build sets
// statut to -2, so that Executer returns it at once and Creer_fenetre answers false.
TDialogue_indirect::TDialogue_indirect(TWindowsObject* parent_, TBoite_de_dialogue* boite) : TWindowsObject(parent_) {
  Desactiver_creation_automatique();
  if (boite) modele = boite->Construire_modele();
  delete boite;
  if (!modele || !modele->donnees) statut = statut_sans_modele;
}

TDialogue_indirect::~TDialogue_indirect() {
  // A report still posted to this dialog will not be answered.
  Controle_sur_perte_focus = true;
}

std::int32_t TDialogue_indirect::Executer() {
  if (statut != 0) return statut;
  const bool non_fermeture_avant = parent ? parent->non_fermeture : false;
  if (parent) parent->non_fermeture = true;
  Desactiver_creation_automatique();
  Activer_clavier();
  modal = true;
  // A nested dialog may take over the application's keyboard dialog; the one noted here is put
  // back after the run.
  TWindowsObject* clavier = Application_courante ? Application_courante->fenetre_dialogue : nullptr;
  // Stays -1 when there is no template, so that case shares the error path of a failed
  // DialogBoxIndirectParamA.
  INT_PTR resultat = -1;
  if (modele && modele->donnees) {
    TBoucle_imbriquee boucle;
    // The object travels as an LPARAM, which loses its type. Converting to Classkelm* first fixes
    // which base pointer is sent, and the receiver must cast back to that same type.
    resultat = DialogBoxIndirectParamA(Instance_programme(), reinterpret_cast<LPCDLGTEMPLATEA>(modele->donnees),
                                       parent ? parent->handle : nullptr, Procedure_dialogue,
                                       reinterpret_cast<LPARAM>(static_cast<Classkelm*>(this)));
  }
  if (Application_courante) Application_courante->fenetre_dialogue = clavier;
  if (resultat == -1) {
    // The failure is remembered: a later Executer returns -1 without trying again.
    statut = -1;
    Message_erreur(Message_numero(293));
  }
  // The system has destroyed the window by the time the modal call returns, so the old handle must
  // not be used again.
  handle = nullptr;
  if (parent) parent->non_fermeture = non_fermeture_avant;
  return static_cast<std::int32_t>(resultat);
}

bool TDialogue_indirect::Creer_fenetre() {
  if (statut != 0) return false;
  Desactiver_creation_automatique();
  Activer_clavier();
  modal = false;
  HWND h = nullptr;
  if (modele && modele->donnees) {
    h = CreateDialogIndirectParamA(Instance_programme(), reinterpret_cast<LPCDLGTEMPLATEA>(modele->donnees),
                                   parent ? parent->handle : nullptr, Procedure_dialogue,
                                   reinterpret_cast<LPARAM>(static_cast<Classkelm*>(this)));
  }
  if (!h) {
    statut = -1;
    Message_erreur(Message_numero(293));
  } else if (!handle) {
    // A handle already set while the window was being created is kept.
    handle = h;
  }
  return statut == 0;
}

void TDialogue_indirect::Terminer(std::int32_t code) {
  if (!modal) return;
  // EndDialog only marks the dialog as finished; the window goes after the message is handled. The
  // child controls therefore still exist below, when their own procedures are put back and their
  // objects let go of the handles. The code becomes the result of Executer: 1 from Valider, 2 from
  // Annuler.
  if (handle) EndDialog(handle, code);
  std::unique_ptr<TListe_fenetres> enfants(Liste_enfants());
  for (std::int32_t i = 1; i <= enfants->nombre; ++i) {
    TWindowsObject* e = enfants->Fenetre(i);
    if (auto* c = dynamic_cast<TControl*>(e)) c->Restaurer_procedure();
    e->handle = nullptr;
  }
  // A focus-loss report posted just before the end is never answered.
  Controle_sur_perte_focus = true;
}

bool TDialogue_indirect::Apres_creation() {
  const bool ok = TWindowsObject::Apres_creation();
  if (etats_boutons && handle) {
    for (std::int32_t i = 1; i <= etats_boutons->nombre; ++i) {
      const TDonnee_dialogue* d = etats_boutons->Donnee(i);
      if (d->etat == 0 || d->etat == 1) {
        SendDlgItemMessageA(handle, d->identificateur, BM_SETCHECK, static_cast<WPARAM>(d->etat), 0);
      } else {
        // BM_SETSTATE changes the pushed look, not the check mark, so an unchecked button preset
        // with 2 and left alone is read back as 0 by Valider.
        SendDlgItemMessageA(handle, d->identificateur, BM_SETSTATE, 2, 0);
      }
    }
  }
  return ok;
}

bool TDialogue_indirect::Peut_fermer() {
  bool oui = TWindowsObject::Peut_fermer();
  // The extra check is asked only once the inherited one has agreed.
  if (oui && controle_fermeture) oui = controle_fermeture->Accepter();
  return oui;
}

// Makes no call to a default window procedure: a dialog procedure answers FALSE to leave the
// default work to the dialog manager.
void TDialogue_indirect::Traitement_par_defaut(TMessage_fenetre& m) { m.Result = 0; }

void TDialogue_indirect::Traiter_message(TMessage_fenetre& m) {
  switch (m.Message) {
    case WM_CLOSE: Fermeture(m); break;
    case WM_QUERYENDSESSION: Fin_de_session(m); break;
    // A modeless dialog destroyed with its owner forgets its window, so
    // that freeing the object later does not destroy it again.
    case WM_NCDESTROY: Destruction_finale(m); break;
    case WM_DRAWITEM: Dessin_element(m); break;
    case WM_NCACTIVATE: Activation_cadre(m); break;
    // An active modeless dialog becomes the application's keyboard dialog,
    // so that Tab and Enter work in it from the main loop.
    case WM_ACTIVATE: Activation(m); break;
    case WM_INITDIALOG: Initialisation(m); break;
    case WM_COMMAND:
      // Only the ID is tested, so Enter and Escape, which the dialog manager turns into IDOK and
      // IDCANCEL, take the same path as the buttons.
      if (LOWORD(m.WParam) == IDOK) Valider();
      else if (LOWORD(m.WParam) == IDCANCEL) Annuler();
      else Traitement_par_defaut(m);
      break;
    case WM_HSCROLL: Defilement_horizontal(m); break;
    case WM_VSCROLL: Defilement_vertical(m); break;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      if (Outils_graphiques && !Outils_graphiques->fond_dlg && Outils_graphiques->pinceau_dialogue) {
        // Without transparent mode, text would paint its own background rectangle over the brush
        // returned here.
        SetBkMode(reinterpret_cast<HDC>(m.WParam), TRANSPARENT);
        m.Result = reinterpret_cast<LRESULT>(Outils_graphiques->pinceau_dialogue);
      } else {
        Traitement_par_defaut(m);
      }
      break;
    case message_saisie_refusee: Saisie_refusee(m); break;
    default: Traitement_par_defaut(m); break;
  }
}

void TDialogue_indirect::Valider() {
  if (!modal) {
    Fermer();
    return;
  }
  // The check comes before the states are read, so a refused OK leaves etats_boutons as it was.
  if (!Peut_fermer()) return;
  if (etats_boutons && handle) {
    for (std::int32_t i = 1; i <= etats_boutons->nombre && i <= 255; ++i) {
      TDonnee_dialogue* d = etats_boutons->Donnee(i);
      d->etat = static_cast<std::int32_t>(SendDlgItemMessageA(handle, d->identificateur, BM_GETCHECK, 0, 0));
    }
  }
  Terminer(1);
}

// Cancel neither asks Peut_fermer nor reads the buttons, so etats_boutons keeps its values. A
// modeless dialog is only hidden.
void TDialogue_indirect::Annuler() {
  if (!modal) Cacher();
  else Terminer(2);
}

void TDialogue_indirect::Fermeture(TMessage_fenetre&) {
  if (!modal) Cacher();
  else Annuler();
}

void TDialogue_indirect::Fin_de_session(TMessage_fenetre& m) {
  // When this dialog is the main window, the question goes to the whole application instead of the
  // dialog alone.
  const bool oui =
      (Application_courante && static_cast<TWindowsObject*>(Application_courante->fenetre_principale) == this)
          ? Application_courante->Peut_fermer()
          : Peut_fermer();
  m.Result = oui ? 0 : 1;
}

void TDialogue_indirect::Initialisation(TMessage_fenetre&) { Apres_creation(); }

void TDialogue_indirect::Activation_cadre(TMessage_fenetre& m) {
  if (!modal && m.WParam == 0) m.WParam = 1;
  Traitement_par_defaut(m);
}

void TDialogue_indirect::Saisie_refusee(TMessage_fenetre& m) {
  // WParam carries the handle of the edit that reported invalid text.
  TWindowsObject* objet =
      Application_courante ? Application_courante->fenetres->Chercher_hwnd(reinterpret_cast<HWND>(m.WParam)) : nullptr;
  if (objet) {
    SetFocus(objet->handle);
    auto* edit = dynamic_cast<TEdit*>(objet);
    if (edit && edit->validateur) edit->validateur->Erreur();
  }
  // Armed again last, after the focus has moved back and the validator has reported, so that those
  // steps cannot trigger another report. This also happens when no object was found; otherwise
  // later losses of focus would go unreported.
  Controle_sur_perte_focus = true;
}

void TDialogue_indirect::Dessin_element(TMessage_fenetre& m) {
  const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam);
  if (d && d->CtlType == ODT_BUTTON) {
    // Only owner-drawn buttons reach Dessiner_bouton, which draws nothing unless a derived dialog
    // overrides it.
    Dessiner_bouton(d->hDC, static_cast<std::int32_t>(d->CtlID), d->rcItem.left, d->rcItem.top, d->rcItem.right,
                    d->rcItem.bottom);
  }
  Traitement_par_defaut(m);
}

HWND TDialogue_indirect::Element(std::int32_t identificateur) const {
  return handle ? GetDlgItem(handle, identificateur) : nullptr;
}

void TDialogue_indirect::Redessiner_element(std::int32_t identificateur) const {
  // The test matters: InvalidateRect with a null handle would redraw every window on the screen.
  if (HWND h = Element(identificateur)) InvalidateRect(h, nullptr, TRUE);
}

LRESULT TDialogue_indirect::Envoyer_message_element(std::int32_t identificateur, UINT message, WPARAM wparam,
                                                    LPARAM lparam) const {
  // Without a window the answer is 0, which a caller cannot tell from a control that answered 0.
  return handle ? SendDlgItemMessageA(handle, identificateur, message, wparam, lparam) : 0;
}
