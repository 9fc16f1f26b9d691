// EDIT, single line. Keys reach it as WM_KEYDOWN and WM_CHAR through its
// window procedure chain; only this procedure applies them to the Qt line
// edit, so a subclass can refuse a character and EM_GETSEL tells what it did.
#include "controls/controles_internes.h"

#include <QLineEdit>

namespace kelm_plateforme {

namespace {

#ifndef WM_CUT
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
#endif

// limite counts characters and is consulted only by Caractere, for typed text. modifie is what
// EM_GETMODIFY reports; WM_SETTEXT clears it.
struct Donnees_saisie : Donnees_controle {
  LONG limite = 30000;
  bool modifie = false;
};

QLineEdit* Ligne(HWND h) { return Widget_controle<QLineEdit>(h); }

// Reads the widget, which holds the text as the user has edited it; an absent widget gives an
// empty text.
std::string Texte(HWND h) {
  QLineEdit* l = Ligne(h);
  return l ? Cp1252_de_qt(l->text()) : std::string();
}

// GetKeyState sets the high bit of its SHORT while the key is down, which makes the value
// negative.
bool Majuscule() { return GetKeyState(VK_SHIFT) < 0; }
bool Controle() { return GetKeyState(VK_CONTROL) < 0; }

// The selection as Windows gives it: start and end, the caret at one of them.
void Selection(QLineEdit* l, int& debut, int& fin) {
  // Qt gives a start and a text where Windows wants two ends: characters 2 to 4 of "Bonjour"
  // selected give debut 2 and fin 5. With no selection both are the caret.
  if (l->hasSelectedText()) {
    debut = l->selectionStart();
    fin = debut + static_cast<int>(l->selectedText().size());
  } else {
    debut = fin = l->cursorPosition();
  }
}

void Caractere(HWND h, unsigned char c) {
  QLineEdit* l = Ligne(h);
  auto* d = Donnees<Donnees_saisie>(h);
  if (l == nullptr || d == nullptr) return;
  const DWORD style = Style(h);
  // Ctrl with a letter arrives as the letter's rank in the alphabet: 3 is Ctrl+C, 22 Ctrl+V, 24
  // Ctrl+X and 26 Ctrl+Z. Copying comes before the read-only test below because it changes
  // nothing.
  switch (c) {
    case 3: l->copy(); return;
    case 22:
      if (!l->isReadOnly()) {
        l->paste();
        d->modifie = true;
      }
      return;
    case 24:
      if (!l->isReadOnly()) {
        l->cut();
        d->modifie = true;
      }
      return;
    case 26: l->undo(); return;
    default: break;
  }
  if (l->isReadOnly()) return;
  if (c == 8) {
    l->backspace();
    d->modifie = true;
    return;
  }
  // The remaining control codes, such as Tab, Enter and Escape, would otherwise be inserted as
  // text.
  if (c < 0x20 || c == 0x7F) return;
  if ((style & ES_NUMBER) && (c < '0' || c > '9')) {
    MessageBeep(0);
    return;
  }
  std::string s(1, static_cast<char>(c));
  // Only the unaccented letters change case; an accented one goes in as typed.
  if ((style & ES_UPPERCASE) && c >= 'a' && c <= 'z') s[0] = static_cast<char>(c - 'a' + 'A');
  if ((style & ES_LOWERCASE) && c >= 'A' && c <= 'Z') s[0] = static_cast<char>(c - 'A' + 'a');
  int debut = 0, fin = 0;
  Selection(l, debut, fin);
  // The length the text would have afterwards, as the insertion replaces the selection. With a
  // limit of 5 and "abcde", two selected characters give 5 - 2 + 1 = 4 and the key is accepted;
  // with none selected, 6 is refused.
  const LONG longueur = static_cast<LONG>(l->text().size()) - (fin - debut) + 1;
  if (longueur > d->limite) {
    // Windows tells the parent that the text is full.
    Notifier(h, EN_MAXTEXT);
    return;
  }
  l->insert(Qt_de_cp1252(s));
  d->modifie = true;
}

// Handles the keys that produce no character. Backspace is absent because it arrives as WM_CHAR 8,
// and treating it here too would erase twice. With Shift held, the movements extend the selection.
void Touche(HWND h, WPARAM touche) {
  QLineEdit* l = Ligne(h);
  auto* d = Donnees<Donnees_saisie>(h);
  if (l == nullptr || d == nullptr) return;
  const bool marquer = Majuscule();
  switch (touche) {
    case VK_LEFT:
      if (Controle()) l->cursorWordBackward(marquer);
      else l->cursorBackward(marquer);
      break;
    case VK_RIGHT:
      if (Controle()) l->cursorWordForward(marquer);
      else l->cursorForward(marquer);
      break;
    case VK_HOME: l->home(marquer); break;
    case VK_END: l->end(marquer); break;
    case VK_DELETE:
      if (l->isReadOnly()) break;
      // Shift+Delete cuts to the clipboard, and Shift+Insert and Ctrl+Insert below paste and copy:
      // the older Windows shortcuts.
      if (marquer) l->cut();
      else l->del();
      d->modifie = true;
      break;
    case VK_INSERT:
      if (marquer && !l->isReadOnly()) {
        l->paste();
        d->modifie = true;
      } else if (Controle()) {
        l->copy();
      }
      break;
    default: break;
  }
}

}  // namespace

QWidget* Fabriquer_saisie(HWND h, QWidget* parent) {
  Attacher_donnees(h, new Donnees_saisie);
  Fenetre* f = Trouver_fenetre(h);
  auto* l = new QLineEdit(parent);
  const DWORD style = f ? f->style : 0;
  l->setFrame((style & WS_BORDER) != 0 || (f && (f->style_etendu & WS_EX_CLIENTEDGE)));
  l->setAlignment((style & ES_RIGHT) ? Qt::AlignRight : (style & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
  if (style & ES_PASSWORD) l->setEchoMode(QLineEdit::Password);
  l->setReadOnly((style & ES_READONLY) != 0);
  // Qt's own menu would edit the text without passing through the window procedure.
  l->setContextMenuPolicy(Qt::NoContextMenu);
  // Filled before textChanged is connected, so the parent gets no EN_CHANGE while the control is
  // being created.
  if (f) l->setText(Qt_de_cp1252(f->texte));
  QObject::connect(l, &QLineEdit::textChanged, l, [h] {
    if (Trouver_fenetre(h)) {
      Notifier(h, EN_UPDATE);
      Notifier(h, EN_CHANGE);
    }
  });
  Preparer_widget(l, h, true);
  return l;
}

LRESULT CALLBACK Procedure_saisie(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT r = 0;
  if (Messages_communs(h, message, wparam, lparam, &r)) return r;
  QLineEdit* l = Ligne(h);
  auto* d = Donnees<Donnees_saisie>(h);
  if (l == nullptr || d == nullptr) return DefWindowProcA(h, message, wparam, lparam);
  switch (message) {
    case WM_SETTEXT:
      DefWindowProcA(h, message, wparam, lparam);
      // A text that differs from the current one raises textChanged, so the parent gets EN_UPDATE
      // and EN_CHANGE for it as for typing.
      l->setText(Qt_de_cp1252(Texte_de(lparam)));
      d->modifie = false;
      return TRUE;
    case WM_GETTEXT: return Copier_texte(Texte(h), wparam, lparam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(Texte(h).size());
    // The unsigned cast keeps CP1252 bytes above 127 positive: 0xE9 stays 233 and passes the
    // control-code test in Caractere.
    case WM_CHAR: Caractere(h, static_cast<unsigned char>(wparam)); return 0;
    case WM_KEYDOWN: Touche(h, wparam); return 0;
    case EM_GETSEL: {
      int debut = 0, fin = 0;
      Selection(l, debut, fin);
      if (wparam) *reinterpret_cast<DWORD*>(wparam) = static_cast<DWORD>(debut);
      if (lparam) *reinterpret_cast<DWORD*>(lparam) = static_cast<DWORD>(fin);
      // The packed result has only 16 bits for each end (2 and 5 give 0x00050002); the pointers
      // receive the full values.
      return MAKELRESULT(debut, fin);
    }
    case EM_SETSEL: {
      const int longueur = static_cast<int>(l->text().size());
      const int debut = static_cast<int>(static_cast<INT_PTR>(wparam));
      int fin = static_cast<int>(lparam);
      // A negative start removes the selection, and a negative end means the end of the text: 0
      // and -1 on seven characters select all seven. If the start is past the end, as with 5 and
      // 2, Qt gets length -3 and selects backwards.
      if (debut < 0) {
        l->deselect();
        return 0;
      }
      if (fin < 0 || fin > longueur) fin = longueur;
      const int a = std::min(debut, longueur);
      l->setSelection(a, fin - a);
      return 0;
    }
    case EM_REPLACESEL:
      l->insert(Qt_de_cp1252(Texte_de(lparam)));
      if (wparam) d->modifie = true;
      return 0;
    case EM_LIMITTEXT:
      // Zero asks for the largest limit. The minimum is taken before the cast, so a large WPARAM
      // cannot become a negative LONG.
      d->limite = wparam == 0 ? 0x7FFFFFFE : static_cast<LONG>(std::min<WPARAM>(wparam, 0x7FFFFFFE));
      return 0;
    case EM_GETLIMITTEXT: return d->limite;
    case EM_GETMODIFY: return d->modifie ? TRUE : FALSE;
    case EM_SETMODIFY: d->modifie = wparam != 0; return 0;
    case EM_SETREADONLY: l->setReadOnly(wparam != 0); return TRUE;
    case EM_GETLINECOUNT: return 1;
    case WM_CUT: l->cut(); return 0;
    case WM_COPY: l->copy(); return 0;
    case WM_PASTE: l->paste(); return 0;
    case WM_CLEAR: l->del(); return 0;
    // DLGC_HASSETSEL tells the dialog manager that it can select the text with EM_SETSEL; the
    // other flags keep characters and arrows for the control.
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS: Notifier(h, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: Notifier(h, EN_KILLFOCUS); return 0;
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

}  // namespace kelm_plateforme
