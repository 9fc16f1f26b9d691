// Window objects, the shared window procedure and the message dispatch.

#include "foundation/fenetres.h"

#include "foundation/application.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// ---------------------------------------------------------------- list and procedure

TWindowsObject* TListe_fenetres::Fenetre(std::int32_t i) const { return static_cast<TWindowsObject*>(Element(i)); }

// Positions run from 1 to nombre. The null test comes first because an object whose window is not
// created yet also holds a null handle, and a search for null would return the first such object.
TWindowsObject* TListe_fenetres::Chercher_hwnd(HWND h) const {
  if (!h) return nullptr;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    TWindowsObject* f = Fenetre(i);
    if (f && f->handle == h) return f;
  }
  return nullptr;
}

// Messages for a window whose handle no listed object holds go to DefWindowProcA. That covers
// messages sent while the window is being created, before its object has stored the handle.
LRESULT CALLBACK Procedure_fenetre(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!hwnd || !IsWindow(hwnd) || !Application_courante) {
    return DefWindowProcA(hwnd, message, wparam, lparam);
  }
  TWindowsObject* objet = Application_courante->fenetres->Chercher_hwnd(hwnd);
  if (!objet) return DefWindowProcA(hwnd, message, wparam, lparam);
  // Result starts at 0, so a handler that leaves it alone answers 0.
  TMessage_fenetre m{message, wparam, lparam, 0};
  {
    // The inner scope ends before Result is read. The destructor of traitement may run waiting
    // closes that delete objet, so nothing after the block may use objet; m is a local and stays
    // valid.
    TTraitement_message traitement;
    objet->Traiter_message(m);
  }
  return m.Result;
}

// ---------------------------------------------------------------- closes during a loop

namespace {

int boucles_en_cours = 0;
int traitements_en_cours = 0;
// Handles are kept instead of object pointers because an object may be deleted while its close
// waits. Each handle is looked up again when its turn comes.
std::vector<HWND> fermetures_differees;

void Faire_fermetures_differees() {
  if (boucles_en_cours > 0 || traitements_en_cours > 0 || fermetures_differees.empty()) return;
  std::vector<HWND> a_fermer;
  // The swap empties the shared list before the first close. Fermer can destroy windows, whose
  // messages come back here through TTraitement_message; that inner call then finds nothing to do,
  // and a close put off again goes into the fresh list, not the one being walked.
  a_fermer.swap(fermetures_differees);
  for (HWND h : a_fermer) {
    // Searched anew for each handle, since closing a parent earlier in this list may already have
    // freed its child.
    TWindowsObject* objet = Application_courante ? Application_courante->fenetres->Chercher_hwnd(h) : nullptr;
    if (objet) objet->Fermer();
  }
}

}  // namespace

TBoucle_imbriquee::TBoucle_imbriquee() { ++boucles_en_cours; }

// With two nested loops, the end of the inner one leaves the count at 1 and returns here; only the
// outermost goes on. WM_NULL asks nothing of the window, but handling it creates a
// TTraitement_message, whose destructor runs the closes.
TBoucle_imbriquee::~TBoucle_imbriquee() {
  if (--boucles_en_cours > 0 || fermetures_differees.empty()) return;
  // A loop run outside any handler: the closes come with the next message
  // handled, when whoever ran the loop is back in its own.
  if (traitements_en_cours == 0)
    for (HWND h : fermetures_differees) PostMessageA(h, WM_NULL, 0, 0);
}

bool TBoucle_imbriquee::En_cours() { return boucles_en_cours > 0; }

// Handles whose windows have since been destroyed do not count, so they cannot stop a loop for
// nothing.
bool TBoucle_imbriquee::Interrompue() {
  return std::any_of(fermetures_differees.begin(), fermetures_differees.end(),
                     [](HWND h) { return IsWindow(h) != FALSE; });
}

// A handle is stored once, however often the user asks to close the same window.
void TBoucle_imbriquee::Differer_fermeture(HWND h) {
  if (std::find(fermetures_differees.begin(), fermetures_differees.end(), h) == fermetures_differees.end())
    fermetures_differees.push_back(h);
}

TTraitement_message::TTraitement_message() { ++traitements_en_cours; }

TTraitement_message::~TTraitement_message() {
  // The count must drop before the call, or the outermost handler would still count itself and the
  // waiting closes would not run.
  --traitements_en_cours;
  Faire_fermetures_differees();
}

HINSTANCE Instance_programme() { return GetModuleHandleA(nullptr); }

// ---------------------------------------------------------------- TWindowsObject

TWindowsObject::TWindowsObject(TWindowsObject* parent_) : parent(parent_) {
  // Listed from construction, while handle is still null; Chercher_hwnd can find the object only
  // once handle is set.
  if (Application_courante) Application_courante->fenetres->Ajouter(this);
  if (parent) {
    // The children form a ring; the last child points to the first.
    if (parent->dernier_enfant) {
      // Example: with the ring A, B and dernier_enfant at B, adding C sets C.suivant to A and
      // B.suivant to C, then dernier_enfant to C. The first child is therefore
      // dernier_enfant->suivant.
      suivant = parent->dernier_enfant->suivant;
      parent->dernier_enfant->suivant = this;
    } else {
      suivant = this;
    }
    parent->dernier_enfant = this;
  }
  drapeaux = creation_automatique;
}

// Undoes what the constructor linked: the parent's ring, the window list and the application's
// pointers to this object, which would otherwise dangle. The native window and handle are left as
// they are.
void TWindowsObject::Detacher() {
  if (parent) {
    if (suivant == this) {
      parent->dernier_enfant = nullptr;
    } else {
      // The ring has forward links only, so the predecessor is found by going round it. Removing C
      // from A, B, C links B to A and, as C was last, makes B the last child.
      TWindowsObject* precedent = suivant;
      while (precedent->suivant != this) precedent = precedent->suivant;
      precedent->suivant = suivant;
      if (parent->dernier_enfant == this) parent->dernier_enfant = precedent;
    }
    parent = nullptr;
    suivant = nullptr;
  }
  if (Application_courante) {
    TListe_fenetres& liste = *Application_courante->fenetres;
    const std::int32_t i = liste.Indice(this);
    if (i > 0) liste.Supprimer(i);
    if (Application_courante->fenetre_dialogue == this) Application_courante->fenetre_dialogue = nullptr;
    if (Application_courante->fenetre_principale == this) {
      Application_courante->fenetre_principale = nullptr;
    }
  }
}

TWindowsObject::~TWindowsObject() {
  if (dernier_enfant) Detruire_enfants();
  // Out of the list first: a window destroyed from here gets the default
  // procedure, not the half-destroyed object.
  TWindowsObject* parent_avant = parent;
  Detacher();
  // The window of a dialog control is left to the dialog that owns it.
  if (!(drapeaux & controle_de_dialogue) && handle) {
    parent = parent_avant;
    // The derived parts are already gone here, so only the base version can run. Overrides of
    // Detruire_fenetre are reached through Liberer, before deletion starts.
    TWindowsObject::Detruire_fenetre();
    parent = nullptr;
  }
}

// The object must have been made with new, and the caller must not touch it afterwards. The
// children's objects are freed by the destructor, once their windows are gone.
void TWindowsObject::Liberer() {
  if (handle && !(drapeaux & controle_de_dialogue)) Detruire_fenetre();
  // Children whose windows were not children of this window (none in this
  // system) are destroyed the same way.
  if (TListe_fenetres* enfants = Liste_enfants()) {
    for (std::int32_t i = enfants->nombre; i >= 1; --i) {
      TWindowsObject* e = enfants->Fenetre(i);
      if (e->handle && !(e->drapeaux & controle_de_dialogue) && IsWindow(e->handle)) {
        e->Detruire_fenetre();
      }
    }
    delete enfants;
  }
  delete this;
}

// Ends because each freed child leaves the ring through Detacher, which moves dernier_enfant back
// to its predecessor: for A, B, C the order is C, B, A.
void TWindowsObject::Detruire_enfants() {
  while (dernier_enfant) dernier_enfant->Liberer();
}

// Builds a list in creation order, first child first. It is empty, not null, without children, and
// the caller must delete it.
TListe_fenetres* TWindowsObject::Liste_enfants() const {
  auto* liste = new TListe_fenetres;
  if (dernier_enfant) {
    TWindowsObject* e = dernier_enfant->suivant;
    while (true) {
      liste->Ajouter(e);
      if (e == dernier_enfant) break;
      e = e->suivant;
    }
  }
  return liste;
}

// A window without the automatic creation flag is passed over and counts as success.
bool TWindowsObject::Creer_si_automatique() {
  bool ok = true;
  if (drapeaux & creation_automatique) ok = Creer_fenetre();
  if (ok && handle && IsIconic(handle)) {
    char tampon[256] = {};
    GetWindowTextA(handle, tampon, sizeof tampon);
    SetWindowTextA(handle, tampon);
  }
  return ok;
}

// Stops at the first child that fails; those created before it keep their windows.
bool TWindowsObject::Creer_enfants() {
  if (!dernier_enfant) return true;
  std::unique_ptr<TListe_fenetres> enfants(Liste_enfants());
  for (std::int32_t i = 1; i <= enfants->nombre; ++i) {
    if (!enfants->Fenetre(i)->Creer_si_automatique()) return false;
  }
  return true;
}

void TWindowsObject::Ecrire_titre(const std::string& texte) {
  // The limit of 255 leaves room for the ending zero in the 256-byte buffer of Lire_titre.
  titre = Couper(texte, 255);
  if (handle) SetWindowTextA(handle, titre.c_str());
}

// While a window exists its own text wins and refreshes titre; otherwise the stored titre is
// returned.
std::string TWindowsObject::Lire_titre() {
  if (handle) {
    char tampon[256] = {};
    GetWindowTextA(handle, tampon, sizeof tampon);
    titre = tampon;
  }
  return titre;
}

// Touches only the given bits: clearing creation_automatique (4) from drapeaux 5 leaves
// clavier_dialogue (1).
void TWindowsObject::Positionner_drapeau(std::uint8_t bits, bool actif) {
  if (actif) drapeaux |= bits;
  else drapeaux &= static_cast<std::uint8_t>(~bits);
}

void TWindowsObject::Montrer(int commande) {
  if (handle) ShowWindow(handle, commande);
}

void TWindowsObject::Montrer_et_activer() {
  if (!handle) return;
  ShowWindow(handle, SW_SHOWNORMAL);
  SetFocus(handle);
}

void TWindowsObject::Cacher() { Montrer(SW_HIDE); }

// Without a window the answer is 0, which a caller cannot tell from a real reply of 0.
LRESULT TWindowsObject::Envoyer_message(UINT message, WPARAM wparam, LPARAM lparam) {
  return handle ? SendMessageA(handle, message, wparam, lparam) : 0;
}

// May delete this object, so callers must not use it after the call. The main window is asked
// through the application, the others through their own Peut_fermer.
void TWindowsObject::Fermer() {
  if (handle && TBoucle_imbriquee::En_cours()) {
    // A loop under way may still use this window. A dialog over it refuses
    // now, as it would when asked.
    if (!Fermeture_bloquee()) TBoucle_imbriquee::Differer_fermeture(handle);
    return;
  }
  const bool oui = (Application_courante && Application_courante->fenetre_principale == this)
                       ? Application_courante->Peut_fermer()
                       : Peut_fermer();
  if (oui) Liberer();
}

bool TWindowsObject::Fermeture_bloquee() const {
  if (non_fermeture) return true;
  if (!dernier_enfant) return false;
  // The end test follows the check of e, so the last child is examined too. A child without a
  // window is skipped along with its own children.
  for (TWindowsObject* e = dernier_enfant->suivant;; e = e->suivant) {
    if (e->handle && e->Fermeture_bloquee()) return true;
    if (e == dernier_enfant) return false;
  }
}

// A class already registered counts as success, so many windows can share one. The structure is
// reset after the lookup, and nom must live until RegisterClassA returns because lpszClassName
// points into it.
bool TWindowsObject::Enregistrer_classe() {
  const std::string nom = Nom_de_classe();
  WNDCLASSA classe{};
  if (GetClassInfoA(Instance_programme(), nom.c_str(), &classe)) return true;
  classe = WNDCLASSA{};
  Remplir_classe(classe);
  classe.lpszClassName = nom.c_str();
  return RegisterClassA(&classe) != 0;
}

void TWindowsObject::Detruire_fenetre() {
  if (!handle) return;
  // A handle that no longer names a window is reported and cleared, so it is not tried again.
  if (!IsWindow(handle)) {
    Message_erreur(Nom_classe() + " " + std::to_string(reinterpret_cast<std::uintptr_t>(handle)));
    handle = nullptr;
    return;
  }
  // MDI children do not exist in this system: every window is destroyed
  // directly.
  HWND h = handle;
  // Destruction_finale can clear handle while this call runs, hence the local copy.
  DestroyWindow(h);
  handle = nullptr;
}

// A derived class that gets registered must override this; reaching the base version ends the
// program.
void TWindowsObject::Remplir_classe(WNDCLASSA&) {
  Erreur_message_278();
  std::exit(EXIT_FAILURE);
}

bool TWindowsObject::Apres_creation() {
  if (!Creer_enfants()) {
    statut = -4;
    return false;
  }
  return true;
}

// The children with windows are asked even after one has refused: if the second of three says no,
// the third is still asked and the result stays false.
bool TWindowsObject::Peut_fermer() {
  if (non_fermeture) return false;
  bool oui = true;
  if (dernier_enfant) {
    std::unique_ptr<TListe_fenetres> enfants(Liste_enfants());
    for (std::int32_t i = 1; i <= enfants->nombre; ++i) {
      TWindowsObject* e = enfants->Fenetre(i);
      if (e->handle && !e->Peut_fermer()) oui = false;
    }
  }
  return oui;
}

void TWindowsObject::Masquer_enfants() {
  if (!dernier_enfant) return;
  std::unique_ptr<TListe_fenetres> enfants(Liste_enfants());
  for (std::int32_t i = 1; i <= enfants->nombre; ++i) {
    if (enfants->Fenetre(i)->genre == 1) enfants->Fenetre(i)->Cacher();
  }
}

void TWindowsObject::Traiter_message(TMessage_fenetre& m) {
  switch (m.Message) {
    case WM_CLOSE: Fermeture(m); break;
    case WM_DESTROY: Destruction(m); break;
    case WM_NCDESTROY: Destruction_finale(m); break;
    case WM_ACTIVATE: Activation(m); break;
    case WM_QUERYENDSESSION: Fin_de_session(m); break;
    case WM_HSCROLL: Defilement_horizontal(m); break;
    case WM_VSCROLL: Defilement_vertical(m); break;
    default: Traitement_par_defaut(m); break;
  }
}

// Except for WM_COMMAND, WParam is overwritten with this window's identifier so the parent knows
// which child sent it. The caller's message is modified, and Result comes back from the parent.
void TWindowsObject::Transmettre_au_parent(TMessage_fenetre& m) {
  if (!parent) return;
  if (m.Message != WM_COMMAND) m.WParam = static_cast<WPARAM>(Identifiant());
  parent->Traiter_message(m);
}

void TWindowsObject::Transmettre_au_controle(TMessage_fenetre& m) {
  if (m.LParam == 0) {
    Traitement_par_defaut(m);
    return;
  }
  if (!Application_courante) return;
  TWindowsObject* controle = Application_courante->fenetres->Chercher_hwnd(reinterpret_cast<HWND>(m.LParam));
  if (!controle) return;
  // Scroll code and position are repacked as a command. For control 12 with code 4 and position
  // 120, WParam holds 12 low and 4 high, and LParam is 120.
  TMessage_fenetre commande{WM_COMMAND, MAKEWPARAM(controle->Identifiant(), LOWORD(m.WParam)),
                            static_cast<LPARAM>(HIWORD(m.WParam)), 0};
  controle->Traiter_message(commande);
  m.Result = commande.Result;
}

// A window with a scroll bar of its own keeps the default handling; otherwise the message is taken
// to come from a scroll bar control.
void TWindowsObject::Defilement_vertical(TMessage_fenetre& m) {
  if (handle && (GetWindowLongA(handle, GWL_STYLE) & WS_VSCROLL)) Traitement_par_defaut(m);
  else Transmettre_au_controle(m);
}

void TWindowsObject::Defilement_horizontal(TMessage_fenetre& m) {
  if (handle && (GetWindowLongA(handle, GWL_STYLE) & WS_HSCROLL)) Traitement_par_defaut(m);
  else Transmettre_au_controle(m);
}

void TWindowsObject::Fermeture(TMessage_fenetre&) { Fermer(); }

void TWindowsObject::Destruction(TMessage_fenetre& m) {
  // Works only while fenetre_principale still points here. Detacher clears it, which is why
  // Liberer destroys the window before deleting the object.
  if (Application_courante && Application_courante->fenetre_principale == this) PostQuitMessage(0);
  Traitement_par_defaut(m);
}

void TWindowsObject::Destruction_finale(TMessage_fenetre& m) {
  // The default handling comes first, while handle is still set; WM_NCDESTROY is the last message
  // a window receives.
  Traitement_par_defaut(m);
  handle = nullptr;
}

void TWindowsObject::Activation(TMessage_fenetre& m) {
  Traitement_par_defaut(m);
  // A WParam of 0, a plain deactivation, leaves the application's current choice alone.
  if (m.WParam != 0 && Application_courante) {
    Application_courante->Fenetre_dialogue_active((drapeaux & clavier_dialogue) ? this : nullptr);
  }
}

// Asks the same questions as Fermer but closes nothing: 1 lets the session end, 0 holds it back.
void TWindowsObject::Fin_de_session(TMessage_fenetre& m) {
  bool oui;
  if (Application_courante && Application_courante->fenetre_principale == this) {
    oui = Application_courante->Peut_fermer();
  } else {
    oui = Peut_fermer();
  }
  m.Result = oui ? 1 : 0;
}
