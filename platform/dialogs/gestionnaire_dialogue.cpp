// The dialog manager: the dialog class procedure with DefDlgProc's default
// handling, IsDialogMessageA's keyboard (Tab, group arrows, Enter, Escape,
// the labels' underlined letters), and the Dlg* calls.
#include "dialogs/dialogues_internes.h"

#include "controls/groupes.h"
#include "win_gdi.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kelm_plateforme {

namespace {

// Looks at the window's own style bits only, not at its parents'; a handle with no window counts
// as unusable.
bool Utilisable(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  return f && (f->style & WS_VISIBLE) && !(f->style & WS_DISABLED);
}

// With a message, the control can claim that very key (DLGC_WANTMESSAGE); with null it only tells
// what kind of control it is.
LRESULT Code_dialogue(HWND controle, const MSG* message) {
  return SendMessageA(controle, WM_GETDLGCODE, message ? message->wParam : 0, reinterpret_cast<LPARAM>(message));
}

// The identifier Enter chooses: the focused push button, else the default one.
int Identifiant_defaut(HWND dialogue, HWND focus) {
  if (focus && IsChild(dialogue, focus) &&
      (Code_dialogue(focus, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
    return GetDlgCtrlID(focus);
  // Sent as a message so that the dialog's own procedure can answer before the default search. An
  // answer without DC_HASDEFID falls back to IDOK.
  const LRESULT defaut = SendMessageA(dialogue, DM_GETDEFID, 0, 0);
  return HIWORD(defaut) == DC_HASDEFID ? LOWORD(defaut) : IDOK;
}

// A disabled button beeps and sends nothing. A missing one still sends the command, with a null
// handle, so Escape reaches a dialog that has no Cancel button.
void Presser(HWND dialogue, int identifiant) {
  HWND bouton = GetDlgItem(dialogue, identifiant);
  if (bouton && !IsWindowEnabled(bouton)) {
    MessageBeep(0);
    return;
  }
  SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(identifiant, BN_CLICKED), reinterpret_cast<LPARAM>(bouton));
}

// Folds A to Z only; accented letters must match exactly as typed.
char Minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The character after the single '&' of a label ("&&" shows one '&'); 0 if none.
char Lettre_soulignee(HWND controle) {
  char texte[256] = {};
  GetWindowTextA(controle, texte, sizeof texte);
  for (const char* c = texte; *c != '\0'; ++c) {
    if (*c != '&') continue;
    // In "Fish && &Chips" the first pair is skipped whole and the result is 'c'. A lone '&' at the
    // end gives 0, which Mnemonique never looks for.
    if (c[1] != '&') return Minuscule(c[1]);
    ++c;
  }
  return 0;
}

// Alt+letter, or the letter alone where the focus takes no characters: the
// next control after the focus whose label underlines it. A label (static or
// group box) hands the focus to the control after it; a push button is
// clicked; a check box or radio button takes the focus and is clicked.
bool Mnemonique(HWND dialogue, char lettre) {
  lettre = Minuscule(lettre);
  // The cast matters: where char is signed, accented letters are negative and would be refused
  // along with the control characters.
  if (lettre == '\0' || static_cast<unsigned char>(lettre) <= ' ') return false;
  const std::vector<HWND> enfants = Enfants_de(dialogue);
  const std::size_t n = enfants.size();
  const auto ici = std::find(enfants.begin(), enfants.end(), GetFocus());
  // Without a focused child the start is the last index, so that k = 1 lands on index 0. With 4
  // children and the focus on index 2, the order tried is 3, 0, 1, 2: the focused control comes
  // last.
  const std::size_t depart = ici == enfants.end() ? n - 1 : static_cast<std::size_t>(ici - enfants.begin());
  for (std::size_t k = 1; k <= n; ++k) {
    const std::size_t i = (depart + k) % n;
    HWND e = enfants[i];
    if (!Utilisable(e)) continue;
    const LRESULT code = Code_dialogue(e, nullptr);
    const bool etiquette = (code & DLGC_STATIC) != 0;
    if (!etiquette && !(code & DLGC_BUTTON)) continue;
    // The low style bits mean different things in each class, so SS_NOPREFIX counts only once the
    // class is known to be Static.
    if (etiquette && (Style(e) & SS_NOPREFIX) && Meme_nom_de_classe(Trouver_fenetre(e)->classe->nom, "Static"))
      continue;
    if (Lettre_soulignee(e) != lettre) continue;
    if (etiquette) {
      // Looks past further labels and unusable controls, wrapping round the end. If nothing can
      // take the focus the letter still counts as handled.
      for (std::size_t j = 1; j < n; ++j) {
        HWND suivant = enfants[(i + j) % n];
        if (Utilisable(suivant) && !(Code_dialogue(suivant, nullptr) & DLGC_STATIC)) {
          Donner_focus_dialogue(dialogue, suivant);
          break;
        }
      }
    } else {
      // A push button is clicked without being given the focus here; other buttons take it first,
      // so that their click handler already finds it on them.
      if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) Donner_focus_dialogue(dialogue, e);
      SendMessageA(e, BM_CLICK, 0, 0);
    }
    return true;
  }
  return false;
}

LRESULT Traitement_par_defaut(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* d = Donnees<Donnees_dialogue>(h);
  switch (message) {
    case WM_ERASEBKGND: {
      if (wparam == 0) return 0;
      // Goes through the full class procedure, so the program's dialog procedure may supply the
      // brush. The default answer below is 0, which leads to the system face colour.
      auto pinceau = reinterpret_cast<HBRUSH>(SendMessageA(h, WM_CTLCOLORDLG, wparam, reinterpret_cast<LPARAM>(h)));
      if (pinceau == nullptr) pinceau = GetSysColorBrush(COLOR_3DFACE);
      RECT r;
      GetClientRect(h, &r);
      FillRect(reinterpret_cast<HDC>(wparam), &r, pinceau);
      return 1;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    // 0 means that no brush was chosen, and the sender falls back to its own; the WM_ERASEBKGND
    // case above relies on it.
    case WM_CTLCOLORSTATIC: return 0;
    case WM_CLOSE: {
      HWND annuler = GetDlgItem(h, IDCANCEL);
      // Closing becomes a Cancel command, posted so that it runs after this message has returned.
      // A disabled Cancel button blocks the close; a missing one does not.
      if (annuler == nullptr || IsWindowEnabled(annuler))
        PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(annuler));
      return 0;
    }
    case WM_ACTIVATE:
      // On leaving, the focused child is remembered; on return it gets the focus back, or the
      // first tab stop does if that child is gone or no longer belongs to the dialog.
      if (d && LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(h, focus)) d->focus_garde = focus;
      } else if (d) {
        HWND vers = IsWindow(d->focus_garde) && IsChild(h, d->focus_garde) ? d->focus_garde
                                                                           : GetNextDlgTabItem(h, nullptr, FALSE);
        if (vers) SetFocus(vers);
      }
      return 0;
    case WM_SETFOCUS: {
      // The dialog window passes the focus on to a child and keeps it only when there is no
      // remembered child and no usable tab stop.
      HWND vers = d && IsWindow(d->focus_garde) && IsChild(h, d->focus_garde) ? d->focus_garde
                                                                              : GetNextDlgTabItem(h, nullptr, FALSE);
      if (vers) SetFocus(vers);
      return 0;
    }
    case WM_NEXTDLGCTL: {
      // With lparam set, wparam is the handle of the control to focus; otherwise it is a
      // direction, nonzero meaning the previous tab stop.
      HWND vers = lparam ? reinterpret_cast<HWND>(wparam) : GetNextDlgTabItem(h, GetFocus(), wparam != 0);
      if (vers) Donner_focus_dialogue(h, vers);
      return 0;
    }
    case DM_GETDEFID:
      // Both tests are needed: the style bits of an edit or a static can equal BS_DEFPUSHBUTTON,
      // and only the dialog code confirms a button.
      for (HWND e : Enfants_de(h))
        if ((Style(e) & BS_TYPEMASK) == BS_DEFPUSHBUTTON && (Code_dialogue(e, nullptr) & DLGC_DEFPUSHBUTTON))
          return MAKELRESULT(GetDlgCtrlID(e), DC_HASDEFID);
      return 0;
    case DM_SETDEFID:
      // Every other push button goes back to the plain style, so the old default loses its mark.
      // An identifier that matches no push button leaves the dialog without a default.
      for (HWND e : Enfants_de(h)) {
        const LRESULT code = Code_dialogue(e, nullptr);
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
          SendMessageA(e, BM_SETSTYLE, GetDlgCtrlID(e) == static_cast<int>(wparam) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                       TRUE);
      }
      return TRUE;
    case WM_NCDESTROY: {
      // The font handle is copied out first because d must not be read after Liberer_donnees. The
      // font itself goes last, once the data that refers to it is released.
      HFONT fonte = d ? d->fonte_creee : nullptr;
      Liberer_donnees(h);
      if (fonte) DeleteObject(fonte);
      return DefWindowProcA(h, message, wparam, lparam);
    }
    case WM_GETFONT: return d ? reinterpret_cast<LRESULT>(d->fonte) : 0;
    case WM_SETFONT:
      // Only the handle is noted, without ownership: WM_NCDESTROY deletes fonte_creee, not a font
      // set here.
      if (d) d->fonte = reinterpret_cast<HFONT>(wparam);
      return 0;
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

}  // namespace

// Rounds to the nearest pixel, halves away from zero. With unite_x = 6, 7 units give (42 + 2) / 4
// = 11 and -7 give -11.
int Pixels_x(const Donnees_dialogue& d, int unites) { return (unites * d.unite_x + (unites >= 0 ? 2 : -2)) / 4; }
// The same rounding in eighths of the height: with unite_y = 13, 5 units give (65 + 4) / 8 = 8.
int Pixels_y(const Donnees_dialogue& d, int unites) { return (unites * d.unite_y + (unites >= 0 ? 4 : -4)) / 8; }

void Unites_de_base(HFONT fonte, int& largeur, int& hauteur) {
  const QFontMetrics m(Police_qt(fonte));
  const int lettres = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Rounded average over 52 letters, in two integer steps: a total advance of 390 gives 390 / 26 =
  // 15, then (15 + 1) / 2 = 8. The floor of 1 keeps an empty measure from reducing every size to
  // zero.
  largeur = std::max(1, (lettres / 26 + 1) / 2);
  hauteur = std::max(1, m.height());
}

// Also records the control in focus_garde, so that WM_ACTIVATE and WM_SETFOCUS come back to it. A
// null control changes nothing, which lets callers pass on a failed search.
void Donner_focus_dialogue(HWND dialogue, HWND controle) {
  if (controle == nullptr) return;
  SetFocus(controle);
  if (Code_dialogue(controle, nullptr) & DLGC_HASSETSEL) SendMessageA(controle, EM_SETSEL, 0, -1);
  if (auto* d = Donnees<Donnees_dialogue>(dialogue)) d->focus_garde = controle;
}

// The program's procedure sees each message first; a zero result means it did not handle it, and
// the default treatment follows.
LRESULT CALLBACK Procedure_classe_dialogue(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(h, DWLP_DLGPROC));
  if (procedure != nullptr) {
    const INT_PTR r = procedure(h, message, wparam, lparam);
    if (r != 0) {
      switch (message) {
        // These answer through the procedure's result, the rest through DWLP_MSGRESULT.
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_INITDIALOG: return r;
        // The procedure may have destroyed the dialog, for instance while handling a command, so
        // the handle is checked again before its window data is read.
        default: return IsWindow(h) ? GetWindowLongPtrA(h, DWLP_MSGRESULT) : 0;
      }
    }
    if (!IsWindow(h)) return 0;
  }
  return Traitement_par_defaut(h, message, wparam, lparam);
}

// Does nothing when the class already exists, so it may be called repeatedly. The extra window
// bytes hold the DWLP_ values that the class procedure reads.
void Enregistrer_classe_dialogue() {
  if (Trouver_classe("#32770")) return;
  Classe_fenetre c;
  c.nom = "#32770";
  c.style = CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS;
  c.procedure = Procedure_classe_dialogue;
  c.octets_fenetre = DLGWINDOWEXTRA;
  c.curseur = LoadCursorA(nullptr, IDC_ARROW);
  Enregistrer_classe_integree(c);
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

LRESULT WINAPI DefDlgProcA(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  return Procedure_classe_dialogue(h, message, wparam, lparam);
}

// TRUE means the message has been fully dealt with, either as a dialog key or by the dispatch at
// the end, so the caller must not dispatch it again. FALSE means it belongs to another window.
BOOL WINAPI IsDialogMessageA(HWND dialogue, LPMSG message) {
  if (message == nullptr || !IsWindow(dialogue)) return FALSE;
  HWND cible = message->hwnd;
  if (cible != dialogue && !IsChild(dialogue, cible)) return FALSE;
  if (message->message == WM_KEYDOWN) {
    // The control under the key is asked about this exact message. A key sent to the dialog itself
    // has no control to claim it, hence 0.
    const LRESULT code = cible != dialogue ? Code_dialogue(cible, message) : 0;
    if (!(code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))) {
      switch (message->wParam) {
        case VK_TAB:
          // Leaving the switch sends the key on to the ordinary dispatch below, so the control
          // receives its tab; the arrows work the same way.
          if (code & DLGC_WANTTAB) break;
          Donner_focus_dialogue(dialogue, GetNextDlgTabItem(dialogue, GetFocus(), GetKeyState(VK_SHIFT) < 0));
          return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
          if (code & DLGC_WANTARROWS) break;
          const bool precedent = message->wParam == VK_LEFT || message->wParam == VK_UP;
          HWND vers = GetNextDlgGroupItem(dialogue, GetFocus(), precedent);
          // A group with no other usable member swallows the arrow without moving the focus or
          // clicking again.
          if (vers == nullptr || vers == GetFocus()) return TRUE;
          Donner_focus_dialogue(dialogue, vers);
          // An automatic radio button reached by the arrows becomes the chosen one.
          if ((Style(vers) & BS_TYPEMASK) == BS_AUTORADIOBUTTON && (Code_dialogue(vers, nullptr) & DLGC_RADIOBUTTON))
            SendMessageA(vers, BM_CLICK, 0, 0);
          return TRUE;
        }
        case VK_RETURN: Presser(dialogue, Identifiant_defaut(dialogue, GetFocus())); return TRUE;
        case VK_ESCAPE: Presser(dialogue, IDCANCEL); return TRUE;
        default: break;
      }
    }
  }
  // Alt+letter is tried whatever the focus, while a plain character is tried only if the control
  // wants no characters. A letter that matches no label is dispatched normally.
  if (message->message == WM_SYSCHAR ||
      (message->message == WM_CHAR && cible != dialogue &&
       !(Code_dialogue(cible, message) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)))) {
    if (Mnemonique(dialogue, static_cast<char>(message->wParam))) return TRUE;
  }
  TranslateMessage(message);
  DispatchMessageA(message);
  return TRUE;
}

// When several children share an identifier, the first in child order wins; the other Dlg calls
// that take an identifier inherit this.
HWND WINAPI GetDlgItem(HWND dialogue, int identifiant) {
  for (HWND e : Enfants_de(dialogue))
    if (GetDlgCtrlID(e) == identifiant) return e;
  return nullptr;
}

BOOL WINAPI SetDlgItemTextA(HWND dialogue, int identifiant, LPCSTR texte) {
  HWND e = GetDlgItem(dialogue, identifiant);
  return e ? SetWindowTextA(e, texte) : FALSE;
}

UINT WINAPI GetDlgItemTextA(HWND dialogue, int identifiant, LPSTR texte, int taille) {
  HWND e = GetDlgItem(dialogue, identifiant);
  if (e == nullptr) {
    // The buffer is emptied even when the control is missing, so that the caller does not read old
    // contents.
    if (texte && taille > 0) texte[0] = '\0';
    return 0;
  }
  return static_cast<UINT>(GetWindowTextA(e, texte, taille));
}

BOOL WINAPI SetDlgItemInt(HWND dialogue, int identifiant, UINT valeur, BOOL signe) {
  // The same bits read two ways: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when not.
  const std::string texte = signe ? std::to_string(static_cast<int>(valeur)) : std::to_string(valeur);
  return SetDlgItemTextA(dialogue, identifiant, texte.c_str());
}

UINT WINAPI GetDlgItemInt(HWND dialogue, int identifiant, BOOL* traduit, BOOL signe) {
  char texte[64] = {};
  GetDlgItemTextA(dialogue, identifiant, texte, sizeof texte);
  const char* debut = texte;
  while (*debut == ' ') ++debut;
  char* fin = nullptr;
  const long long valeur = std::strtoll(debut, &fin, 10);
  while (fin && *fin == ' ') ++fin;
  // The whole text must be a number, with spaces allowed around it: " 42 " gives 42, while "12a"
  // and an empty text fail. "4294967295" passes unsigned only, and "-5" signed only. Values too
  // large for strtoll are clamped by it and then refused by the range.
  const bool ok = fin != debut && fin && *fin == '\0' && (signe || valeur >= 0) && valeur <= 0xFFFFFFFFLL &&
                  (!signe || (valeur >= INT32_MIN && valeur <= INT32_MAX));
  if (traduit) *traduit = ok ? TRUE : FALSE;
  // Failure also returns 0, so only traduit tells it apart from a real zero.
  return ok ? static_cast<UINT>(valeur) : 0;
}

LRESULT WINAPI SendDlgItemMessageA(HWND dialogue, int identifiant, UINT message, WPARAM wparam, LPARAM lparam) {
  HWND e = GetDlgItem(dialogue, identifiant);
  return e ? SendMessageA(e, message, wparam, lparam) : 0;
}

BOOL WINAPI CheckDlgButton(HWND dialogue, int identifiant, UINT etat) {
  HWND e = GetDlgItem(dialogue, identifiant);
  if (e == nullptr) return FALSE;
  SendMessageA(e, BM_SETCHECK, etat, 0);
  return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dialogue, int identifiant) {
  // A missing control gives 0, the same answer as an unchecked button.
  return static_cast<UINT>(SendDlgItemMessageA(dialogue, identifiant, BM_GETCHECK, 0, 0));
}

BOOL WINAPI CheckRadioButton(HWND dialogue, int premier, int dernier, int coche) {
  bool trouve = false;
  for (HWND e : Enfants_de(dialogue)) {
    const int id = GetDlgCtrlID(e);
    // Buttons outside the range keep their state. If coche itself lies outside it, the whole range
    // is unchecked and the result is FALSE.
    if (id < premier || id > dernier) continue;
    SendMessageA(e, BM_SETCHECK, id == coche ? BST_CHECKED : BST_UNCHECKED, 0);
    trouve = trouve || id == coche;
  }
  return trouve ? TRUE : FALSE;
}

HWND WINAPI GetNextDlgTabItem(HWND dialogue, HWND controle, BOOL precedent) {
  std::vector<HWND> enfants = Enfants_de(dialogue);
  // Going backwards is the same forward search over the reversed list.
  if (precedent) std::reverse(enfants.begin(), enfants.end());
  const auto ici = std::find(enfants.begin(), enfants.end(), controle);
  const std::size_t n = enfants.size();
  // An unknown or null control starts at the last index, so the search begins with the first
  // child, or the last one when reversed. For A, B, C with the focus on C, the start is 2 and (2 +
  // 1) % 3 leads to A.
  const std::size_t depart = ici == enfants.end() ? n - 1 : static_cast<std::size_t>(ici - enfants.begin());
  for (std::size_t k = 1; k <= n; ++k) {
    HWND e = enfants[(depart + k) % n];
    if ((Style(e) & WS_TABSTOP) && Utilisable(e)) return e;
  }
  // No usable tab stop: the caller gets its own control back, which is null if it passed null.
  return controle;
}

HWND WINAPI GetNextDlgGroupItem(HWND dialogue, HWND controle, BOOL precedent) {
  // Without a starting control inside the dialog there is no group to walk, so the first tab stop
  // serves instead.
  if (controle == nullptr || !IsChild(dialogue, controle)) return GetNextDlgTabItem(dialogue, nullptr, FALSE);
  std::vector<HWND> groupe = Groupe_de(controle);
  if (precedent) std::reverse(groupe.begin(), groupe.end());
  const auto ici = std::find(groupe.begin(), groupe.end(), controle);
  const std::size_t n = groupe.size();
  if (ici == groupe.end() || n == 0) return controle;
  const std::size_t depart = static_cast<std::size_t>(ici - groupe.begin());
  // Stops before n, since the full turn would only come back to controle, which is returned
  // anyway.
  for (std::size_t k = 1; k < n; ++k) {
    HWND e = groupe[(depart + k) % n];
    if (Utilisable(e)) return e;
  }
  return controle;
}

BOOL WINAPI MapDialogRect(HWND dialogue, LPRECT rect) {
  auto* d = Donnees<Donnees_dialogue>(dialogue);
  if (d == nullptr || rect == nullptr) return FALSE;
  // Each edge is rounded on its own, so a width can differ from the conversion of the width alone:
  // with unite_x = 6, left 1 and right 4 become 2 and 6, 4 pixels wide, while 3 units give 5.
  rect->left = Pixels_x(*d, rect->left);
  rect->right = Pixels_x(*d, rect->right);
  rect->top = Pixels_y(*d, rect->top);
  rect->bottom = Pixels_y(*d, rect->bottom);
  return TRUE;
}

LONG WINAPI GetDialogBaseUnits() {
  int largeur = 8, hauteur = 16;
  Unites_de_base(reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT)), largeur, hauteur);
  // Width in the low word, height in the high word.
  return MAKELONG(largeur, hauteur);
}
