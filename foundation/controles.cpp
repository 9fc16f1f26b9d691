// The control objects: subclassing, the edit's refusal of invalid input,
// buttons, lists, scroll bars and the common controls.

#include "foundation/controles.h"

#include "foundation/application.h"
#include "foundation/dialogue_indirect.h"
#include "foundation/outils_graphiques.h"

#include <algorithm>

// Wraps the native Windows controls as objects. Once a control's window exists, Apres_creation
// puts the shared window procedure in place of the class's own and keeps the old one. Messages
// then reach the object's Traiter_message, and those it does not settle go on to the old procedure
// through Traitement_par_defaut. Edits add a validator consulted on characters, keys, focus loss
// and closing; buttons and scroll bars act on WM_COMMAND and then pass it to the parent. The flag
// below is shared by the edits: while it is false, no focus loss is reported.
bool Controle_sur_perte_focus = true;

// Climbs from h through its parents until one is found among the application's windows, so a
// control nested inside a window counts as well as the window itself. A null handle gives false
// because the loop never runs; Perte_focus relies on this when the focus leaves for no known
// window.
bool Fenetre_de_l_application(HWND h) {
  if (!Application_courante) return false;
  for (HWND f = h; f; f = GetParent(f)) {
    if (Application_courante->fenetres->Chercher_hwnd(f)) return true;
  }
  return false;
}

// ---------------------------------------------------------------- common controls

namespace {

HMODULE module_comctl = nullptr;
using Fonction_init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
Fonction_init init_ex = nullptr;

}  // namespace

void Charger_controles_communs() {
  // GetModuleHandleA only finds a library already in the process and loads nothing. When it is
  // absent, module_comctl stays null and the next call to Initialiser_controles_communs looks
  // again.
  module_comctl = GetModuleHandleA("comctl32.dll");
  if (module_comctl) {
    // Through void* as the entry's real type is known only here.
    init_ex =
        reinterpret_cast<Fonction_init>(reinterpret_cast<void*>(GetProcAddress(module_comctl, "InitCommonControlsEx")));
  }
}

bool Initialiser_controles_communs(DWORD classes) {
  if (!module_comctl) Charger_controles_communs();
  // The 8 is the structure's size in bytes, two DWORDs, which the library checks before reading
  // the classes.
  INITCOMMONCONTROLSEX init{8, classes};
  const bool ok = init_ex && init_ex(&init);
  // The older entry point is the fallback when the extended one is missing or refuses the classes.
  // The result is still false then, so false does not mean that no common control was registered.
  if (!ok) InitCommonControls();
  return ok;
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TWindowsObject* parent_, std::intptr_t identifiant, const std::string& titre_, std::int32_t x_,
                   std::int32_t y_, std::int32_t largeur_, std::int32_t hauteur_)
    : TWindow(parent_, titre_) {
  identificateur = identifiant;
  x = x_;
  y = y_;
  largeur = largeur_;
  hauteur = hauteur_;
  style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
}

// For a control belonging to a dialog: it carries no style, size or title of its own, and the flag
// makes Apres_creation leave its font alone.
TControl::TControl(TWindowsObject* parent_, std::intptr_t identifiant) : TWindow(parent_, std::string()) {
  drapeaux |= controle_de_dialogue;
  style = 0;
  style_etendu = 0;
  x = y = largeur = hauteur = 0;
  identificateur = identifiant;
}

TControl::~TControl() { Restaurer_procedure(); }

// Puts the class's own procedure back while the window still exists, so that messages arriving
// during the rest of the destruction no longer go through this object. The saved pointer is
// cleared in both cases, which makes a second call harmless.
void TControl::Restaurer_procedure() {
  if (procedure_sauvee && handle) {
    SetWindowLongA(handle, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_sauvee));
  }
  procedure_sauvee = nullptr;
}

bool TControl::Apres_creation() {
  const bool ok = TWindow::Apres_creation();
  // The font is sent before the procedure is replaced, so WM_SETFONT goes straight to the
  // control's own procedure. Dialog controls are skipped and keep the font they already have.
  if (!(drapeaux & controle_de_dialogue) && handle) {
    SendMessageA(handle, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  }
  if (handle) {
    // SetWindowLongA returns the procedure it replaces. It must be kept: Traitement_par_defaut
    // calls it for the control's normal behaviour, and Restaurer_procedure reinstalls it.
    procedure_sauvee =
        reinterpret_cast<WNDPROC>(SetWindowLongA(handle, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure_fenetre)));
  }
  // The handle counts of the object counter watch 32-bit values: Linux
  // handles are pointers, so they stay at zero here.
  return ok;
}

// Without a saved procedure or a window nothing is called and m.Result keeps its value, so callers
// that need a certain result must set it themselves.
void TControl::Traitement_par_defaut(TMessage_fenetre& m) {
  if (!procedure_sauvee || !handle) return;
  m.Result = CallWindowProcA(procedure_sauvee, handle, m.Message, m.WParam, m.LParam);
}

void TControl::Traiter_message(TMessage_fenetre& m) {
  // The old procedure runs first, even for WM_NCDESTROY, because it needs the two fields cleared
  // below to do its own final work.
  Traitement_par_defaut(m);
  // The window is gone: the object must not destroy it again later.
  if (m.Message == WM_NCDESTROY) {
    procedure_sauvee = nullptr;
    handle = nullptr;
  }
}

// ---------------------------------------------------------------- buttons

std::int32_t TCheckBox::Etat() { return static_cast<std::int32_t>(Envoyer_message(BM_GETCHECK, 0, 0)); }

void TCheckBox::Positionner(std::int32_t etat) {
  Envoyer_message(BM_SETCHECK, static_cast<WPARAM>(etat), 0);
  // BM_SETCHECK does not produce a BN_CLICKED notification, so the group has to be told here; a
  // user's click is reported by Clic instead.
  if (groupe) groupe->Selection_changee(static_cast<std::uint16_t>(Identificateur()));
}

void TCheckBox::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_COMMAND) {
    // Only clicks are acted on. Any other notification stops here, reaching neither the group nor
    // the parent.
    if (HIWORD(m.WParam) == BN_CLICKED) Clic(m);
    return;
  }
  TButton::Traiter_message(m);
}

void TCheckBox::Clic(TMessage_fenetre& m) {
  Traitement_par_defaut(m);
  // The group hears of the change before the parent receives the click itself, so the parent gets
  // the group's notification first.
  if (groupe) groupe->Selection_changee(static_cast<std::uint16_t>(Identificateur()));
  Transmettre_au_parent(m);
}

// Tells the parent by WM_COMMAND, with the group's ID in the low word and, where a notification
// code normally stands, the ID of the button that changed. Button 101 in group 200 gives
// 0x006500C8. SendMessageA waits, so the parent has reacted when this returns.
void TGroupBox::Selection_changee(std::uint16_t code) {
  if (!handle || !notifier || !parent || !parent->handle) return;
  SendMessageA(parent->handle, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(Identificateur()), code),
               reinterpret_cast<LPARAM>(handle));
}

// ---------------------------------------------------------------- static and edit

TStatic::TStatic(TWindowsObject* parent_, std::intptr_t identifiant, const std::string& texte, std::int32_t x_,
                 std::int32_t y_, std::int32_t largeur_, std::int32_t hauteur_)
    : TControl(parent_, identifiant, texte, x_, y_, largeur_, hauteur_) {
  style &= ~static_cast<DWORD>(WS_TABSTOP);
}

TEdit::TEdit(TWindowsObject* parent_, std::intptr_t identifiant, const std::string& texte, std::int32_t x_,
             std::int32_t y_, std::int32_t largeur_, std::int32_t hauteur_, std::uint16_t longueur_maximale_)
    : TStatic(parent_, identifiant, texte, x_, y_, largeur_, hauteur_), longueur_maximale(longueur_maximale_) {
  // WS_TABSTOP has to be added again because the TStatic constructor has just removed it.
  style |= WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
}

TEdit::TEdit(TWindowsObject* parent_, std::intptr_t identifiant, std::uint16_t longueur_maximale_)
    : TStatic(parent_, identifiant), longueur_maximale(longueur_maximale_) {}

bool TEdit::Apres_creation() {
  const bool ok = TStatic::Apres_creation();
  // The limit sent is one less than the stored length: 21 allows 20 typed characters. A length of
  // 0 sends nothing and leaves the control's own limit.
  if (longueur_maximale != 0) Envoyer_message(EM_LIMITTEXT, longueur_maximale - 1u, 0);
  return ok;
}

void TEdit::Selection(std::int32_t& debut, std::int32_t& fin) {
  const auto r = static_cast<DWORD>(Envoyer_message(EM_GETSEL, 0, 0));
  debut = LOWORD(r);
  fin = HIWORD(r);
}

bool TEdit::Modifie() { return Envoyer_message(EM_GETMODIFY, 0, 0) != 0; }

// An edit without a validator accepts any text. Focus and dialog-code handling pass false to test
// quietly; closing and the Tab key pass true so that the user learns why they are refused.
bool TEdit::Valider(bool avec_message) {
  if (!validateur) return true;
  const std::string texte = Lire_titre();
  return avec_message ? validateur->Valider(texte) : validateur->Valide(texte);
}

// The edit takes ownership: the previous validator is deleted, and null removes validation
// altogether.
void TEdit::Affecter_validateur(TValidateur* nouveau) { validateur.reset(nouveau); }

bool TEdit::Peut_fermer() {
  bool oui = TStatic::Peut_fermer();
  // A disabled edit is not checked, since the user could not correct it and the window could never
  // close. Valider comes last so that its message appears only when the other conditions hold.
  if (oui && handle && IsWindowEnabled(handle) && !Valider(true)) {
    SetFocus(handle);
    oui = false;
  }
  return oui;
}

void TEdit::Traiter_message(TMessage_fenetre& m) {
  switch (m.Message) {
    case WM_KILLFOCUS: Perte_focus(m); break;
    case WM_GETDLGCODE: Code_dialogue(m); break;
    case WM_KEYDOWN: Touche(m); break;
    case WM_CHAR: Caractere(m); break;
    default: TStatic::Traiter_message(m); break;
  }
}

void TEdit::Caractere(TMessage_fenetre& m) {
  // Character 8 is backspace and bypasses the validator, otherwise a wrong entry could not be
  // erased. A refused character never reaches the control, so the text stays unchanged.
  if (validateur && m.WParam != 8 && !validateur->Caractere_valide(static_cast<char>(m.WParam))) {
    m.Result = 0;
    return;
  }
  Traitement_par_defaut(m);
}

void TEdit::Touche(TMessage_fenetre& m) {
  // Tab arrives here in a dialog because Code_dialogue asks for it while the text is invalid.
  // Dropping it keeps the focus in the field after the validator's message.
  if (m.WParam == VK_TAB && !Valider(true)) {
    m.Result = 0;
    return;
  }
  if (!validateur) {
    Traitement_par_defaut(m);
    return;
  }
  std::int32_t debut = 0, fin = 0;
  Selection(debut, fin);
  // The text is checked only when a key brings the caret to the end from elsewhere. With "12x4"
  // and the caret at 2, End moves it to 4 and Saisie_valide judges the whole text. The position
  // must be read before the default processing moves it.
  const bool au_bout_avant = fin == static_cast<std::int32_t>(Lire_titre().size());
  Traitement_par_defaut(m);
  Selection(debut, fin);
  const std::string texte = Lire_titre();
  if (!au_bout_avant && fin == static_cast<std::int32_t>(texte.size()) && !validateur->Saisie_valide(texte)) {
    validateur->Erreur();
  }
}

void TEdit::Code_dialogue(TMessage_fenetre& m) {
  Traitement_par_defaut(m);
  // The flag is added to the control's own answer rather than replacing it, so the default call
  // must come first. Once the text is valid, the dialog handles Tab as usual.
  if (!Valider(false)) m.Result |= DLGC_WANTTAB;
}

void TEdit::Perte_focus(TMessage_fenetre& m) {
  const HWND vers = reinterpret_cast<HWND>(m.WParam);
  // The cheap tests come first and the text is read last. Moving to Cancel must stay possible with
  // an invalid entry, and OK is left to the check made by Peut_fermer. Focus going to another
  // application is not reported either.
  const bool signaler = Controle_sur_perte_focus && Fenetre_de_l_application(vers) && GetDlgCtrlID(vers) != IDOK &&
                        GetDlgCtrlID(vers) != IDCANCEL && !Valider(false);
  Traitement_par_defaut(m);
  if (!signaler) return;
  // Only a dialog answers the report and arms the check again: elsewhere,
  // or when the report cannot be posted, the check stays armed.
  auto* dialogue = dynamic_cast<TDialogue_indirect*>(parent);
  // The report is posted, not sent, so the dialog handles it after the current focus change has
  // finished.
  if (dialogue && dialogue->handle &&
      PostMessageA(dialogue->handle, message_saisie_refusee, reinterpret_cast<WPARAM>(handle), 0)) {
    Controle_sur_perte_focus = false;
  }
  m.Result = 0;
}

// ---------------------------------------------------------------- list box

TListBox::TListBox(TWindowsObject* parent_, std::intptr_t identifiant) : TControl(parent_, identifiant) {}

TListBox::~TListBox() = default;

bool TListBox::Apres_creation() {
  const bool ok = TControl::Apres_creation();
  if (chaines) Remplir();
  return ok;
}

// Takes ownership of the strings. Before the window exists Remplir does nothing, and
// Apres_creation fills the list later.
void TListBox::Affecter_chaines(TChaines* nouvelles) {
  chaines.reset(nouvelles);
  Remplir();
}

std::int32_t TListBox::Ajouter(const std::string& texte) {
  return static_cast<std::int32_t>(Envoyer_message(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texte.c_str())));
}

void TListBox::Vider() { Envoyer_message(LB_RESETCONTENT, 0, 0); }

std::int32_t TListBox::Nombre() { return static_cast<std::int32_t>(Envoyer_message(LB_GETCOUNT, 0, 0)); }

std::int32_t TListBox::Selection() {
  // LB_ERR rather than 0, since 0 would designate the first line.
  if (!handle) return LB_ERR;
  return static_cast<std::int32_t>(Envoyer_message(LB_GETCURSEL, 0, 0));
}

void TListBox::Selectionner(std::int32_t indice) { Envoyer_message(LB_SETCURSEL, static_cast<WPARAM>(indice), 0); }

void TListBox::Remplir() {
  if (!handle) return;
  if (chaines) {
    for (std::int32_t i = 1; i <= chaines->nombre; ++i) {
      if (const TChaine* c = chaines->Chaine(i)) Ajouter(c->Valeur());
    }
  }
  if (Nombre() > 0) Selectionner(0);
}

// ---------------------------------------------------------------- scroll bar

bool TScrollBar::Apres_creation() {
  const bool ok = TControl::Apres_creation();
  if (handle) SetScrollRange(handle, SB_CTL, 0, 100, FALSE);
  return ok;
}

void TScrollBar::Lire_bornes(std::int32_t& minimum, std::int32_t& maximum) {
  int a = 0, b = 0;
  if (handle) GetScrollRange(handle, SB_CTL, &a, &b);
  minimum = a;
  maximum = b;
}

std::int32_t TScrollBar::Position() { return handle ? GetScrollPos(handle, SB_CTL) : 0; }

void TScrollBar::Ecrire_bornes(std::int32_t minimum, std::int32_t maximum) {
  if (handle) SetScrollRange(handle, SB_CTL, minimum, maximum, FALSE);
}

void TScrollBar::Positionner(std::int32_t position) {
  if (!handle) return;
  std::int32_t a = 0, b = 0;
  Lire_bornes(a, b);
  // The bounds are put in order because std::clamp requires the lower one first. With a range of 0
  // to 100, a page step of 10 from 95 asks for 105 and stops at 100. An unchanged position causes
  // no redraw.
  const std::int32_t p = std::clamp(position, std::min(a, b), std::max(a, b));
  if (p != Position()) SetScrollPos(handle, SB_CTL, p, TRUE);
}

void TScrollBar::Deplacer(std::int32_t delta) {
  if (delta != 0) Positionner(Position() + delta);
}

void TScrollBar::Traiter_message(TMessage_fenetre& m) {
  // The scroll code travels in the high word of WM_COMMAND. Codes above 7, such as SB_ENDSCROLL,
  // are not movements and take the ordinary path.
  if (m.Message != WM_COMMAND || HIWORD(m.WParam) > 7) {
    TControl::Traiter_message(m);
    return;
  }
  std::int32_t a = 0, b = 0;
  switch (HIWORD(m.WParam)) {
    case SB_LINEUP: Deplacer(-pas_ligne); break;
    case SB_LINEDOWN: Deplacer(pas_ligne); break;
    case SB_PAGEUP: Deplacer(-pas_page); break;
    case SB_PAGEDOWN: Deplacer(pas_page); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: Positionner(static_cast<std::int32_t>(m.LParam)); break;
    case SB_TOP:
      Lire_bornes(a, b);
      Positionner(a);
      break;
    case SB_BOTTOM:
      Lire_bornes(a, b);
      Positionner(b);
      break;
    default: break;
  }
  // Forwarded after the move, so that a parent asking for Position gets the new value.
  Transmettre_au_parent(m);
}

// ---------------------------------------------------------------- status bar

TStatusBar::TStatusBar(TWindowsObject* parent_, const TLargeurs_parties& parties)
    : TControl(parent_, identifiant_barre, std::string(), 0, 0, 100, 10),
      nombre_parties(parties.nombre),
      largeurs(parties.largeurs) {
  // Replaces the style set by TControl, so the bar is neither a tab stop nor the start of a group.
  style = WS_CHILD | WS_VISIBLE;
}

std::string TStatusBar::Nom_de_classe() const {
  // Asking for the class name also registers the class, which must happen before a window of that
  // class can be created. The tool bar, track bar and up-down do the same.
  Initialiser_controles_communs(ICC_BAR_CLASSES);
  return "msctls_statusbar32";
}

bool TStatusBar::Apres_creation() {
  const bool ok = TControl::Apres_creation();
  Envoyer_message(SB_SETMINHEIGHT, static_cast<WPARAM>(Hauteur_caractere() * 4 / 3), 0);
  return ok;
}

void TStatusBar::Effacer() {
  for (std::int32_t i = 0; i <= nombre_parties; ++i) {
    Envoyer_message(SB_SETTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(""));
  }
}

std::int32_t TStatusBar::Bordures() {
  if (!handle) return 0;
  int bords[3] = {};
  Envoyer_message(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(bords));
  // The second value is the vertical border width, counted twice for top and bottom. Hauteur adds
  // it to the same four thirds of the character height that Apres_creation sets as minimum: 15
  // pixels give 20.
  return 2 * bords[1];
}

std::int32_t TStatusBar::Hauteur() { return Bordures() + Hauteur_caractere() * 4 / 3; }

void TStatusBar::Ecrire(std::int32_t partie, const std::string& texte) {
  if (partie < 0 || partie > nombre_parties) return;
  Envoyer_message(SB_SETTEXTA, static_cast<WPARAM>(partie), reinterpret_cast<LPARAM>(texte.c_str()));
}

// Right edges of parts 0 to n, worked out from the right: the last part ends at droite and each
// edge is the next one minus that next part's width. With n = 2, droite = 300 and widths 80 and 50
// at indices 1 and 2, the edges are 170, 250 and 300. Part 0 takes what remains, so largeurs_[0]
// is never read.
std::array<std::int32_t, 11> TStatusBar::Bords_parties(std::int32_t nombre,
                                                       const std::array<std::int32_t, 11>& largeurs_,
                                                       std::int32_t droite) {
  std::array<std::int32_t, 11> bords{};
  const std::int32_t n = std::min<std::int32_t>(nombre, 10);
  if (n < 1) return bords;
  bords[static_cast<std::size_t>(n)] = droite;
  for (std::int32_t i = n - 1; i >= 0; --i) {
    const auto k = static_cast<std::size_t>(i);
    bords[k] = bords[k + 1] - largeurs_[k + 1];
  }
  return bords;
}

void TStatusBar::Positionner_parties() {
  if (nombre_parties < 1 || !parent || !parent->handle) return;
  const std::int32_t n = std::min<std::int32_t>(nombre_parties, 10);
  RECT r{};
  GetClientRect(parent->handle, &r);
  std::array<int, 11> bords{};
  const auto calcul = Bords_parties(n, largeurs, r.right);
  std::copy(calcul.begin(), calcul.end(), bords.begin());
  // The count is n + 1 because part 0 comes on top of the n parts of given width; the cap at 10
  // keeps it within the 11 entries.
  Envoyer_message(SB_SETPARTS, static_cast<WPARAM>(n + 1), reinterpret_cast<LPARAM>(bords.data()));
}

// ---------------------------------------------------------------- tool bar

TToolBar::TToolBar(TWindowsObject* parent_, std::int32_t lignes_, std::int32_t colonnes_)
    : TControl(parent_, identifiant_barre, std::string(), 0, 0, Hauteur_bouton_pixels() * colonnes_,
               Hauteur_bouton_pixels() * lignes_),
      colonnes(colonnes_),
      lignes(lignes_),
      hauteur_barre(Hauteur_bouton_pixels() * lignes_),
      largeur_barre(Hauteur_bouton_pixels() * colonnes_) {
  style = 0x5000014Eu;
}

std::string TToolBar::Nom_de_classe() const {
  Initialiser_controles_communs(ICC_BAR_CLASSES);
  return "ToolbarWindow32";
}

bool TToolBar::Apres_creation() {
  const bool ok = TControl::Apres_creation();
  const auto b = static_cast<WORD>(Hauteur_bouton_pixels());
  Envoyer_message(TB_BUTTONSTRUCTSIZE, 20, 0);
  Envoyer_message(TB_SETBUTTONSIZE, 0, MAKELONG(b, b));
  // Buttons are square and their images 10 pixels smaller each way: a 26-pixel button holds a
  // 16-pixel image.
  Envoyer_message(TB_SETBITMAPSIZE, 0, MAKELONG(b - 10, b - 10));
  return ok;
}

std::int32_t TToolBar::Index(std::int32_t commande) {
  return static_cast<std::int32_t>(Envoyer_message(TB_COMMANDTOINDEX, static_cast<WPARAM>(commande), 0));
}

bool TToolBar::Bouton_actif(std::int32_t commande) {
  return commande != 0 && Envoyer_message(TB_ISBUTTONENABLED, static_cast<WPARAM>(commande), 0) != 0;
}

bool TToolBar::Bouton_coche(std::int32_t commande) {
  return commande != 0 && Envoyer_message(TB_ISBUTTONCHECKED, static_cast<WPARAM>(commande), 0) != 0;
}

void TToolBar::Activer_bouton(std::int32_t commande) {
  // The state is asked first, so a button already enabled gets no message and is not redrawn.
  // Command 0 stands for no button throughout these methods.
  if (commande != 0 && !Bouton_actif(commande)) {
    Envoyer_message(TB_ENABLEBUTTON, static_cast<WPARAM>(commande), 1);
  }
}

void TToolBar::Desactiver_bouton(std::int32_t commande) {
  if (commande != 0 && Bouton_actif(commande)) {
    Envoyer_message(TB_ENABLEBUTTON, static_cast<WPARAM>(commande), 0);
  }
}

void TToolBar::Activer(std::int32_t commande, bool actif) {
  if (actif) Activer_bouton(commande);
  else Desactiver_bouton(commande);
}

void TToolBar::Cocher_bouton(std::int32_t commande) {
  if (commande != 0 && !Bouton_coche(commande)) {
    Envoyer_message(TB_CHECKBUTTON, static_cast<WPARAM>(commande), 1);
  }
}

void TToolBar::Decocher_bouton(std::int32_t commande) {
  if (commande != 0 && Bouton_coche(commande)) {
    Envoyer_message(TB_CHECKBUTTON, static_cast<WPARAM>(commande), 0);
  }
}

void TToolBar::Cocher(std::int32_t commande, bool coche) {
  if (commande == 0) return;
  if (coche) Cocher_bouton(commande);
  else Decocher_bouton(commande);
}

bool TToolBar::Rectangle_bouton(std::int32_t indice, RECT& rectangle) {
  // Cleared first, so a failed request leaves an empty rectangle instead of the caller's old
  // values.
  rectangle = RECT{};
  return Envoyer_message(TB_GETITEMRECT, static_cast<WPARAM>(indice), reinterpret_cast<LPARAM>(&rectangle)) != 0;
}

bool TToolBar::Rectangle_commande(std::int32_t commande, RECT& rectangle) {
  if (commande == 0) return false;
  return Rectangle_bouton(Index(commande), rectangle);
}

bool TToolBar::Changer_image(std::int32_t commande, std::int32_t image) {
  // Images are numbered from 1 by callers and from 0 by the control: image 3 is sent as 2.
  return Envoyer_message(TB_CHANGEBITMAP, static_cast<WPARAM>(commande), image - 1) != 0;
}

// ---------------------------------------------------------------- track bar and up-down

TTrackBar::TTrackBar(TWindowsObject* parent_, std::intptr_t identifiant, std::int32_t x_, std::int32_t y_,
                     std::int32_t largeur_, std::int32_t hauteur_)
    : TControl(parent_, identifiant, std::string(), x_, y_, largeur_, hauteur_) {
  style |= WS_BORDER;
}

std::string TTrackBar::Nom_de_classe() const {
  Initialiser_controles_communs(ICC_BAR_CLASSES);
  return "msctls_trackbar32";
}

bool TTrackBar::Apres_creation() {
  const bool ok = TControl::Apres_creation();
  Graduer();
  return ok;
}

void TTrackBar::Graduer() {
  for (std::int32_t k = 1; k <= 9; ++k) {
    Envoyer_message(TBM_SETTIC, 0, static_cast<LPARAM>(Etendue() / 10 * k));
  }
}

void TTrackBar::Positionner(std::int32_t position) {
  // The upper limit is never allowed below minimum, as std::clamp requires; if maximum is smaller,
  // each position becomes minimum.
  Envoyer_message(TBM_SETPOS, TRUE, std::clamp(position, minimum, std::max(minimum, maximum)));
}

std::int32_t TTrackBar::Position() { return static_cast<std::int32_t>(Envoyer_message(TBM_GETPOS, 0, 0)); }

std::string TUpdown::Nom_de_classe() const {
  Initialiser_controles_communs(ICC_UPDOWN_CLASS);
  return "msctls_updown32";
}

void TUpdown::Ecrire_bornes(std::int32_t minimum_, std::int32_t maximum_) {
  if (minimum_ == minimum && maximum_ == maximum) return;
  minimum = minimum_;
  maximum = maximum_;
  // The message packs the maximum in the low word and the minimum in the high word, so both bounds
  // must fit in a signed 16-bit value.
  Envoyer_message(UDM_SETRANGE, 0, MAKELONG(static_cast<WORD>(maximum), static_cast<WORD>(minimum)));
}
