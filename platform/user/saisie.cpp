// Keyboard focus, activation, mouse capture, key codes and key states.
#include "user/fenetres_internes.h"

#include "kernel/tas.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <array>

namespace kelm_plateforme {

namespace {

// Keeps the process's input state and turns Qt key events into Windows messages. A filter on a
// widget hands key presses and releases to Convertir_touche, which updates the physical key table
// and posts a message with a record of the Qt event. Suivre_message_pris brings the message-time
// table up to date, and Rejouer_touche can give a recorded key back to a widget. Focus, activation
// and capture store the new handle before they notify windows, so a handler that asks sees the new
// state and may change it again.
HWND focus = nullptr;
HWND actif = nullptr;
HWND capture = nullptr;
HWND fenetre_souris = nullptr;
QPoint position_souris(0, 0);
std::array<bool, 256> touches_enfoncees{};  // as Qt reports the keys
std::array<bool, 256> touches_du_message{};  // as of the last input message taken
// True while Rejouer_touche sends its event. The filter then lets the key through to the widget
// instead of posting it as a new message, which would go round in a loop.
bool rejeu = false;

struct Correspondance {
  int qt;
  int vk;
};
// Order matters for the lookup from virtual key to Qt key, which takes the first match: VK_TAB
// gives Key_Tab and not Key_Backtab, VK_RETURN gives Key_Return and not Key_Enter, 0xBB gives
// Key_Plus.
constexpr Correspondance correspondances[] = {
    {Qt::Key_Escape, VK_ESCAPE},     {Qt::Key_Tab, VK_TAB},          {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Backspace, VK_BACK},    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Insert, VK_INSERT},     {Qt::Key_Delete, VK_DELETE},    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_Print, VK_SNAPSHOT},    {Qt::Key_Clear, VK_CLEAR},      {Qt::Key_Home, VK_HOME},
    {Qt::Key_End, VK_END},           {Qt::Key_Left, VK_LEFT},        {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},       {Qt::Key_Down, VK_DOWN},        {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},     {Qt::Key_Shift, VK_SHIFT},      {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},          {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL}, {Qt::Key_Space, VK_SPACE},      {Qt::Key_Help, VK_HELP},
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, 0xBB},           {Qt::Key_Equal, 0xBB},
    {Qt::Key_Comma, 0xBC},           {Qt::Key_Minus, 0xBD},          {Qt::Key_Period, 0xBE},
    {Qt::Key_Slash, 0xBF},           {Qt::Key_Semicolon, 0xBA},      {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},     {Qt::Key_Backslash, 0xDC},      {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
};

// Diverts the keys of one widget into posted messages. It is a QObject child of that widget and so
// is deleted with it, but it keeps only the window's handle and looks the window up again at each
// key.
class Filtre_touches : public QObject {
 public:
  Filtre_touches(QObject* parent, HWND fenetre) : QObject(parent), fenetre_(fenetre) {}

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::ShortcutOverride && !rejeu && Dans_un_dialogue()) {
      // The dialog manager handles the labels' letters, as Windows does:
      // Qt's own mnemonics must not take the key first.
      e->accept();
      return true;
    }
    // Returning false leaves the event to Qt's normal path, which replayed keys need to reach the
    // widget.
    if (rejeu || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)) return false;
    if (!Trouver_fenetre(fenetre_)) return false;
    Convertir_touche(fenetre_, *static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress);
    // The widget must not act on the key yet: the program's message loop and procedure get it
    // first.
    return true;
  }

 private:
  bool Dans_un_dialogue() const {
    Fenetre* f = Trouver_fenetre(Fenetre_de_premier_niveau(fenetre_));
    return f && f->classe && Meme_nom_de_classe(f->classe->nom, "#32770");
  }
  HWND fenetre_;
};

// Qt puts off the activation of a window that X has not mapped yet until it
// maps, and keeps it when the layer activated another window meanwhile: a
// window shown after another took the keyboard from the one activated last
// (a program's workspace from the model it opened at start). The layer holds
// that request itself and makes it once the window shows, if it is still the
// active one.
class Activation_differee : public QObject {
 public:
  Activation_differee(QWindow* fenetre_qt, HWND fenetre) : QObject(fenetre_qt), fenetre_(fenetre) {
    fenetre_qt->installEventFilter(this);
  }
  bool eventFilter(QObject* objet, QEvent* e) override {
    // Qt also sends Expose when a window stops being exposed, hence the second test. fait_ covers
    // further events that arrive before deleteLater takes effect.
    if (fait_ || e->type() != QEvent::Expose || !static_cast<QWindow*>(objet)->isExposed()) return false;
    fait_ = true;
    Fenetre* f = Trouver_fenetre(fenetre_);
    if (f && f->cadre && actif == fenetre_) f->cadre->activateWindow();
    deleteLater();
    return false;
  }

 private:
  HWND fenetre_;
  bool fait_ = false;
};

void Demander_activation_a_qt(Fenetre* f) {
  Monter_fenetre(f);
  QWindow* w = f->cadre->windowHandle();
  // With no native window there is no Expose event to wait for, and an exposed window can be
  // activated at once.
  if (!w || w->isExposed()) {
    f->cadre->activateWindow();
    return;
  }
  if (!w->findChild<Activation_differee*>(QString(), Qt::FindDirectChildrenOnly)) new Activation_differee(w, f->hwnd);
}

}  // namespace

bool Affichage_reel() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

// The caller must pass a QFocusEvent, as the cast is unchecked. On the offscreen platform a focus
// change that Qt makes because a window became active is not followed; changes for other reasons
// are.
bool Focus_qt_suivi(const QEvent* e) {
  return Affichage_reel() || static_cast<const QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason;
}

// Letters, digits and function keys are contiguous in both numberings, so an offset is enough:
// Key_F5 gives VK_F1 + 4. Other keys go through the table, and 0 means that no virtual key is
// known.
int Touche_virtuelle_de_qt(int cle) {
  if (cle >= Qt::Key_A && cle <= Qt::Key_Z) return 'A' + (cle - Qt::Key_A);
  if (cle >= Qt::Key_0 && cle <= Qt::Key_9) return '0' + (cle - Qt::Key_0);
  if (cle >= Qt::Key_F1 && cle <= Qt::Key_F24) return VK_F1 + (cle - Qt::Key_F1);
  for (const auto& c : correspondances)
    if (c.qt == cle) return c.vk;
  return 0;
}

int Cle_qt_de_touche_virtuelle(int vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  // Not an exact inverse: VK_NUMPAD5 gives Key_5, which converts back to '5' unless the keypad
  // modifier comes with it.
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return Qt::Key_0 + (vk - VK_NUMPAD0);
  if (vk >= VK_F1 && vk <= VK_F1 + 23) return Qt::Key_F1 + (vk - VK_F1);
  for (const auto& c : correspondances)
    if (c.vk == vk) return c.qt;
  return 0;
}

void Noter_etat_touche(int touche, bool enfoncee) {
  // The range test also drops the 0 that Touche_virtuelle_de_qt returns for an unknown key.
  if (touche > 0 && touche < 256) touches_enfoncees[static_cast<size_t>(touche)] = enfoncee;
}

int Modificateurs_physiques() {
  return (touches_enfoncees[VK_SHIFT] ? Modificateur_majuscule : 0) |
         (touches_enfoncees[VK_CONTROL] ? Modificateur_controle : 0) |
         (touches_enfoncees[VK_MENU] ? Modificateur_alt : 0);
}

void Suivre_message_pris(const Message_en_file& e) {
  // A negative value means that the message carries no key state, so the table keeps what the
  // previous input message left.
  if (e.modificateurs < 0) return;
  // Modifiers come from the state stored with the message, not from the keyboard now: a Shift
  // released while the message waited still counts as down for it.
  touches_du_message[VK_SHIFT] = e.modificateurs & Modificateur_majuscule;
  touches_du_message[VK_CONTROL] = e.modificateurs & Modificateur_controle;
  touches_du_message[VK_MENU] = e.modificateurs & Modificateur_alt;
  const UINT m = e.msg.message;
  const auto vk = static_cast<size_t>(e.msg.wParam & 0xFF);
  if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) touches_du_message[vk] = true;
  else if (m == WM_KEYUP || m == WM_SYSKEYUP) touches_du_message[vk] = false;
  else if (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) {
    // The low word holds the button flags; in a wheel message the high word holds the rotation and
    // must be left out.
    const WPARAM boutons = LOWORD(e.msg.wParam);
    touches_du_message[VK_LBUTTON] = boutons & MK_LBUTTON;
    touches_du_message[VK_RBUTTON] = boutons & MK_RBUTTON;
    touches_du_message[VK_MBUTTON] = boutons & MK_MBUTTON;
  }
}

void Convertir_touche(HWND h, const QKeyEvent& e, bool appui) {
  // Keys follow the layer's own focus, whichever widget Qt delivered them to; h serves only when
  // no live window has the focus.
  HWND cible = focus && Trouver_fenetre(focus) ? focus : h;
  if (!Trouver_fenetre(cible)) return;
  int vk = Touche_virtuelle_de_qt(e.key());
  // Qt gives keypad digits the same key codes as the main row, so the modifier decides: Key_5 with
  // it becomes VK_NUMPAD0 + 5, without it '5'.
  if ((e.modifiers() & Qt::KeypadModifier) && e.key() >= Qt::Key_0 && e.key() <= Qt::Key_9)
    vk = VK_NUMPAD0 + (e.key() - Qt::Key_0);
  // The three modifiers are refreshed from the event first and the key itself is noted last, so
  // that for Shift, Control or Alt the press or release wins over the modifier flags.
  Noter_etat_touche(VK_SHIFT, e.modifiers() & Qt::ShiftModifier);
  Noter_etat_touche(VK_CONTROL, e.modifiers() & Qt::ControlModifier);
  Noter_etat_touche(VK_MENU, e.modifiers() & Qt::AltModifier);
  Noter_etat_touche(vk, appui);
  // F10 counts as a system key even without Alt, as on Windows, but bit 29 below is set for Alt
  // alone.
  const bool alt = (e.modifiers() & Qt::AltModifier) || vk == VK_F10;
  const UINT message = appui ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
  // Packs a repeat count of 1, the scan code in bits 16 to 23, Alt in bit 29, "was down" in bit 30
  // and "released" in bit 31. Releasing scan code 0x1E without Alt gives 0xC01E0001.
  LPARAM lp = 1 | (static_cast<LPARAM>(e.nativeScanCode() & 0xFF) << 16);
  if (e.modifiers() & Qt::AltModifier) lp |= LPARAM(1) << 29;
  if (!appui) lp |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
  else if (e.isAutoRepeat()) lp |= LPARAM(1) << 30;
  std::shared_ptr<Donnees_touche> touche;
  {
    // The layer's record of the key: the last message taken keeps it until
    // the next one, past the program's own end.
    Hors_compte_tas hors_compte;
    touche = std::make_shared<Donnees_touche>();
  }
  touche->cle_qt = e.key();
  touche->modificateurs = static_cast<int>(e.modifiers());
  touche->texte = e.text();
  touche->repetition = e.isAutoRepeat();
  // Time and mouse position are fixed now, so the message describes the moment of the key and not
  // the moment it is read.
  MSG m{cible, message, static_cast<WPARAM>(vk), lp, Temps_courant(), {position_souris.x(), position_souris.y()}};
  Poster_entree(m, touche);
}

void Router_touches_par_procedure(QWidget* widget, HWND h) {
  if (widget) widget->installEventFilter(new Filtre_touches(widget, h));
}

void Rejouer_touche(QWidget* widget, const Donnees_touche& t, bool appui) {
  if (!widget) return;
  QKeyEvent e(appui ? QEvent::KeyPress : QEvent::KeyRelease, t.cle_qt, Qt::KeyboardModifiers(t.modificateurs), t.texte,
              t.repetition);
  // The old value is put back rather than false, so a replay started inside another one does not
  // end the outer one's protection.
  const bool ancien = rejeu;
  rejeu = true;
  QCoreApplication::sendEvent(widget, &e);
  rejeu = ancien;
}

void Noter_position_souris(const QPoint& ecran, HWND h) {
  position_souris = ecran;
  // A null window updates the position alone and keeps the last window under the mouse.
  if (h) fenetre_souris = h;
}

// Withdraws a dying window from the input state. DestroyWindow calls it while the window is still
// in the table, because releasing capture, focus and activation sends messages to it. Capture or
// focus held by a descendant is withdrawn too.
void Oublier_fenetre_saisie(HWND h) {
  if (capture == h || IsChild(h, capture)) ReleaseCapture();
  if (focus == h || IsChild(h, focus)) Changer_focus(nullptr);
  if (actif == h) {
    Fenetre* f = Trouver_fenetre(h);
    Fenetre* fo = f ? Trouver_fenetre(f->proprietaire) : nullptr;
    // Activation goes back to the owner only if that is visible, as when a dialog closes over its
    // main window; otherwise no window is active.
    Changer_activation(fo && (fo->style & WS_VISIBLE) ? fo->hwnd : nullptr, true);
  }
  if (fenetre_souris == h) fenetre_souris = nullptr;
}

void Changer_focus(HWND nouvelle) {
  const HWND ancienne = focus;
  if (ancienne == nouvelle) return;
  // Stored before WM_KILLFOCUS is sent, so that GetFocus in the handler already answers with the
  // new window and a nested call is noticed below.
  focus = nouvelle;
  if (Trouver_fenetre(ancienne)) SendMessageA(ancienne, WM_KILLFOCUS, reinterpret_cast<WPARAM>(nouvelle), 0);
  if (focus != nouvelle) return;  // the handler moved it elsewhere
  if (Fenetre* f = Trouver_fenetre(nouvelle)) {
    // Qt's focus moves before WM_SETFOCUS, so a handler of that message may move both again
    // without being undone here.
    if (f->zone_client) f->zone_client->setFocus(Qt::OtherFocusReason);
    SendMessageA(nouvelle, WM_SETFOCUS, reinterpret_cast<WPARAM>(ancienne), 0);
  }
}

void Changer_activation(HWND nouvelle, bool demander_a_qt) {
  Fenetre* fn = Trouver_fenetre(nouvelle);
  // Comes before the early return on purpose: a window that is already active for the layer may
  // still need raising and activating in Qt.
  if (demander_a_qt && Affichage_reel() && fn && fn->cadre && (fn->style & WS_VISIBLE)) Demander_activation_a_qt(fn);
  const HWND ancienne = actif;
  if (ancienne == nouvelle) return;
  actif = nouvelle;
  if (Trouver_fenetre(ancienne)) {
    SendMessageA(ancienne, WM_NCACTIVATE, FALSE, 0);
    SendMessageA(ancienne, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(ancienne) ? 1 : 0),
                 reinterpret_cast<LPARAM>(nouvelle));
  }
  // A handler of the old window may have activated another one; going on would announce an
  // activation that no longer holds.
  if (actif != nouvelle) return;
  if (Trouver_fenetre(nouvelle)) {
    SendMessageA(nouvelle, WM_NCACTIVATE, TRUE, 0);
    SendMessageA(nouvelle, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, IsIconic(nouvelle) ? 1 : 0),
                 reinterpret_cast<LPARAM>(ancienne));
  } else if (focus) {
    // With no active window left, no window may keep the keyboard.
    Changer_focus(nullptr);
  }
}

HWND Fenetre_capture() { return capture; }
HWND Fenetre_sous_souris() { return fenetre_souris; }

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

// Activates the top-level window before moving the focus. The default WM_ACTIVATE handling calls
// back here with the top-level window itself; actif is already set by then, so this does not
// recurse further, and the last step moves the focus on to h.
HWND WINAPI SetFocus(HWND h) {
  const HWND ancienne = focus;
  if (h) {
    Fenetre* f = Trouver_fenetre(h);
    if (!f || (f->style & WS_DISABLED)) return nullptr;
    const HWND haut = Fenetre_de_premier_niveau(h);
    if (haut != actif) Changer_activation(haut, true);
  }
  Changer_focus(h);
  return ancienne;
}

HWND WINAPI GetFocus() { return Trouver_fenetre(focus) ? focus : nullptr; }
HWND WINAPI GetActiveWindow() { return Trouver_fenetre(actif) ? actif : nullptr; }
HWND WINAPI GetForegroundWindow() { return GetActiveWindow(); }

HWND WINAPI SetActiveWindow(HWND h) {
  const HWND ancienne = actif;
  Fenetre* f = Trouver_fenetre(h);
  // A child cannot be the active window; SetForegroundWindow, by contrast, climbs from a child to
  // its top-level window.
  if (!f || f->Enfant()) return nullptr;
  Changer_activation(h, true);
  return ancienne;
}

BOOL WINAPI SetForegroundWindow(HWND h) {
  if (Est_mandataire(h)) return Demander_a_distance(h, "RAISE") ? TRUE : FALSE;
  Fenetre* f = Trouver_fenetre(Fenetre_de_premier_niveau(h));
  if (!f) return FALSE;
  Changer_activation(f->hwnd, true);
  return TRUE;
}

BOOL WINAPI BringWindowToTop(HWND h) {
  if (Est_mandataire(h)) return Demander_a_distance(h, "RAISE") ? TRUE : FALSE;
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return FALSE;
  Monter_fenetre(f);
  if (!f->Enfant()) Changer_activation(h, true);
  return TRUE;
}

HWND WINAPI SetCapture(HWND h) {
  const HWND ancienne = capture;
  Fenetre* f = Trouver_fenetre(h);
  // A null or dead handle changes nothing; letting go of the mouse is the work of ReleaseCapture.
  if (!f) return ancienne;
  capture = h;
  if (f->zone_client && f->zone_client->isVisible() && Affichage_reel()) f->zone_client->grabMouse();
  // The loser is told only after the new capture is stored, and not at all when the same window
  // captures again.
  if (ancienne && ancienne != h && Trouver_fenetre(ancienne))
    SendMessageA(ancienne, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(h));
  return ancienne;
}

BOOL WINAPI ReleaseCapture() {
  const HWND ancienne = capture;
  if (!ancienne) return TRUE;
  // Cleared before WM_CAPTURECHANGED, so a handler that calls ReleaseCapture again returns at once
  // instead of recursing.
  capture = nullptr;
  if (Fenetre* f = Trouver_fenetre(ancienne)) {
    if (f->zone_client && Affichage_reel()) f->zone_client->releaseMouse();
    SendMessageA(ancienne, WM_CAPTURECHANGED, 0, 0);
  }
  return TRUE;
}

HWND WINAPI GetCapture() { return Trouver_fenetre(capture) ? capture : nullptr; }

BOOL WINAPI GetCursorPos(LPPOINT p) {
  if (!p) return FALSE;
  // Answers from the position last noted, without asking Qt, so it agrees with the position
  // stamped on key messages.
  p->x = position_souris.x();
  p->y = position_souris.y();
  return TRUE;
}

BOOL WINAPI SetCursorPos(int x, int y) {
  position_souris = QPoint(x, y);
  QCursor::setPos(x, y);
  return TRUE;
}

SHORT WINAPI GetKeyState(int touche) {
  if (touche <= 0 || touche >= 256) return 0;
  // Bit 15 makes the SHORT negative, so both the usual "< 0" test and "& 0x8000" work. This table
  // moves with the messages taken; GetAsyncKeyState reads the one that changes as soon as Qt
  // reports a key.
  return touches_du_message[static_cast<size_t>(touche)] ? static_cast<SHORT>(0x8000) : 0;
}

SHORT WINAPI GetAsyncKeyState(int touche) {
  if (touche <= 0 || touche >= 256) return 0;
  return touches_enfoncees[static_cast<size_t>(touche)] ? static_cast<SHORT>(0x8000) : 0;
}
