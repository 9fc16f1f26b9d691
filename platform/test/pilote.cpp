/*
 * Drives the program as a user would, by building Qt mouse and key events and sending them to the
 * Qt window that holds the target, or to the widget itself when that window is not shown. The
 * input functions deliver their events at once, but what the program posts in reply waits until
 * one of the pumping functions runs, so a test normally pumps between an action and its check. The
 * buttons held down are shared state that lasts from one mouse call to the next. Other functions
 * find windows and read or save their pictures.
 */
#include "test/pilote.h"

#include "application_qt.h"
#include "user/fenetres_internes.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include <iterator>

namespace kelm_plateforme::pilote {

namespace {

Qt::MouseButton Bouton_qt(int bouton) {
  switch (bouton) {
    case VK_RBUTTON: return Qt::RightButton;
    case VK_MBUTTON: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

Qt::KeyboardModifiers Modificateurs(UINT touches) {
  Qt::KeyboardModifiers m;
  if (touches & MK_SHIFT) m |= Qt::ShiftModifier;
  if (touches & MK_CONTROL) m |= Qt::ControlModifier;
  return m;
}

// Buttons held now, kept between calls. A press must therefore be matched by a release, or later
// moves will still look like a drag.
Qt::MouseButtons boutons_enfonces;

// Sends a mouse event to the Qt window that holds the widget, so Qt routes it
// (grabs, child widgets) as it routes input from the window system.
bool Envoyer_souris(HWND h, QEvent::Type type, int x, int y, Qt::MouseButton bouton, UINT touches) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f || !f->zone_client) return false;
  QWidget* w = f->zone_client;
  // A child's widget also covers its margins, so client coordinates are shifted by them; a
  // top-level window's client widget begins at the client origin.
  const QPoint decalage = f->Enfant() ? QPoint(f->marges.left(), f->marges.top()) : QPoint(0, 0);
  const QPoint dans_widget = QPoint(x, y) + decalage;
  const QPoint ecran = Origine_client_ecran(f) + QPoint(x, y);
  // Updated before the event is built, because Qt's button state includes the button just pressed
  // and leaves out the one just released.
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) boutons_enfonces |= bouton;
  if (type == QEvent::MouseButtonRelease) boutons_enfonces &= ~Qt::MouseButtons(bouton);
  QWidget* haut = w->window();
  QWindow* fenetre_qt = haut->windowHandle();
  if (fenetre_qt && haut->isVisible()) {
    const QPointF local = w->mapTo(haut, dans_widget);
    QMouseEvent e(type, local, local, ecran, bouton, boutons_enfonces, Modificateurs(touches));
    QCoreApplication::sendEvent(fenetre_qt, &e);
  } else {
    QMouseEvent e(type, dans_widget, dans_widget, ecran, bouton, boutons_enfonces, Modificateurs(touches));
    QCoreApplication::sendEvent(w, &e);
  }
  return true;
}

// The text a key would produce. Control with a letter gives a control character, so Ctrl+C gives
// 3; without Shift, 'A' (65) becomes 'a' (97). A digit with Shift gives no text, as do keys not
// listed here.
QString Texte_de_touche(int vk, bool majuscule, bool controle) {
  if (vk >= 'A' && vk <= 'Z') {
    if (controle) return QString(QChar(vk - 'A' + 1));
    return QString(QChar(majuscule ? vk : vk + 32));
  }
  if (controle) return QString();
  if (vk >= '0' && vk <= '9' && !majuscule) return QString(QChar(vk));
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return QString(QChar('0' + vk - VK_NUMPAD0));
  switch (vk) {
    case VK_SPACE: return QStringLiteral(" ");
    case VK_RETURN: return QStringLiteral("\r");
    case VK_ESCAPE: return QString(QChar(27));
    case VK_BACK: return QString(QChar(8));
    case VK_TAB: return QStringLiteral("\t");
    default: return QString();
  }
}

// True means the event was delivered, not that the program made use of it. With neither a focus
// nor an active window there is no target and the result is false.
bool Envoyer_touche(QEvent::Type type, int cle, Qt::KeyboardModifiers m, const QString& texte, int vk) {
  HWND cible = GetFocus() ? GetFocus() : GetActiveWindow();
  Fenetre* f = Trouver_fenetre(cible);
  if (!f || !f->zone_client) return false;
  QWidget* haut = f->zone_client->window();
  QKeyEvent e(type, cle, m, 0, static_cast<quint32>(vk), 0, texte);
  if (QWindow* fenetre_qt = haut->windowHandle(); fenetre_qt && haut->isVisible())
    QCoreApplication::sendEvent(fenetre_qt, &e);
  else QCoreApplication::sendEvent(f->zone_client, &e);
  return true;
}

// A key with its modifiers as a keyboard sends it: Shift, Control and Alt go
// down before it and up after it, so no modifier stays held.
bool Envoyer_avec_modificateurs(Qt::KeyboardModifiers m, const std::function<bool()>& touche) {
  struct Modificateur {
    Qt::KeyboardModifier qt;
    int cle;
    int vk;
  };
  static const Modificateur modificateurs[] = {{Qt::ShiftModifier, Qt::Key_Shift, VK_SHIFT},
                                               {Qt::ControlModifier, Qt::Key_Control, VK_CONTROL},
                                               {Qt::AltModifier, Qt::Key_Alt, VK_MENU}};
  Qt::KeyboardModifiers tenus;
  bool ok = true;
  // For Shift and Control the sequence is Shift down, Control down, the key, Control up, Shift up.
  // Each press already carries its own modifier in tenus and each release no longer does.
  for (const auto& mod : modificateurs)
    if (m & mod.qt) {
      tenus |= mod.qt;
      ok = Envoyer_touche(QEvent::KeyPress, mod.cle, tenus, QString(), mod.vk) && ok;
    }
  // The key is left out when a modifier could not be delivered, but the releases below are still
  // sent.
  ok = ok && touche();
  for (auto it = std::rbegin(modificateurs); it != std::rend(modificateurs); ++it)
    if (m & it->qt) {
      tenus &= ~Qt::KeyboardModifiers(it->qt);
      Envoyer_touche(QEvent::KeyRelease, it->cle, tenus, QString(), it->vk);
    }
  return ok;
}

}  // namespace

Etat_pompe Pomper_jusqu_au_repos(int tours_max) {
  Assurer_application_qt();
  for (int i = 0; i < tours_max; ++i) {
    MSG m;
    // Windows messages come first, one per turn; Qt's events are handled only when the queue is
    // empty. Since those may post new messages, the queue is looked at again before rest is
    // declared.
    if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) return Etat_pompe{false, true, static_cast<int>(m.wParam)};
      TranslateMessage(&m);
      DispatchMessageA(&m);
      continue;
    }
    Traiter_evenements_qt(false);
    if (File_vide()) return Etat_pompe{true, false, 0};
  }
  // The turns ran out: neither repos nor quitte is set, which lets the caller tell a program that
  // never settles from an idle one.
  return Etat_pompe{};
}

bool Pomper_jusqu_a(const std::function<bool()>& condition, int tours_max) {
  Assurer_application_qt();
  // Fires every 5 ms so that Qt has an event to deliver even when the program is quiet, and the
  // condition is tested again.
  QTimer reveil;
  reveil.setInterval(5);
  reveil.start();
  for (int i = 0; i < tours_max; ++i) {
    if (condition()) return true;
    const Etat_pompe e = Pomper_jusqu_au_repos();
    if (e.quitte) PostQuitMessage(e.code);  // left for the program's own loop
    // Tested again before the next Qt pass, since the pumping may just have made it true.
    if (condition()) return true;
    Traiter_evenements_qt(true);
  }
  return condition();
}

HWND Chercher_fenetre(const char* classe, const char* titre, HWND parent) {
  return FindWindowExA(parent, nullptr, classe, titre);
}

std::vector<HWND> Fenetres_de_classe(const char* classe) {
  std::vector<HWND> v;
  // A null class name keeps every window.
  for (HWND h : Toutes_les_fenetres())
    if (Fenetre* f = Trouver_fenetre(h); f && (!classe || Meme_nom_de_classe(f->classe->nom, classe))) v.push_back(h);
  return v;
}

std::vector<std::string> Textes_enfants(HWND parent, const char* classe) {
  std::vector<std::string> textes;
  // Each call resumes after the child found before, so the texts come in the order of the
  // children.
  for (HWND h = FindWindowExA(parent, nullptr, classe, nullptr); h; h = FindWindowExA(parent, h, classe, nullptr)) {
    // Longer texts are cut to 255 characters, the last byte being the terminating zero.
    char texte[256] = {};
    GetWindowTextA(h, texte, sizeof texte);
    textes.emplace_back(texte);
  }
  return textes;
}

HWND Chercher_controle(HWND parent, int identifiant) {
  Fenetre* f = Trouver_fenetre(parent);
  if (!f) return nullptr;
  // Only direct children are searched, and the first with this identifier wins.
  for (HWND e : f->enfants)
    if (GetDlgCtrlID(e) == identifiant) return e;
  return nullptr;
}

HWND Fenetre_principale() {
  if (HWND a = GetActiveWindow()) return a;
  for (HWND h : Toutes_les_fenetres())
    if (Fenetre* f = Trouver_fenetre(h); f && !f->Enfant() && (f->style & WS_VISIBLE)) return h;
  return nullptr;
}

bool Commande(HWND h, int numero) { return PostMessageA(h, WM_COMMAND, static_cast<WPARAM>(numero), 0) != 0; }

// A move changes no button, hence NoButton, but the event still carries those held.
// Appuyer_bouton, Deplacer_souris, then Relacher_bouton thus make a drag.
bool Deplacer_souris(HWND h, int x, int y, UINT touches) {
  return Envoyer_souris(h, QEvent::MouseMove, x, y, Qt::NoButton, touches);
}

bool Appuyer_bouton(HWND h, int x, int y, int bouton, UINT touches) {
  return Envoyer_souris(h, QEvent::MouseButtonPress, x, y, Bouton_qt(bouton), touches);
}

bool Relacher_bouton(HWND h, int x, int y, int bouton, UINT touches) {
  return Envoyer_souris(h, QEvent::MouseButtonRelease, x, y, Bouton_qt(bouton), touches);
}

// When the press cannot be delivered, the release is not tried.
bool Cliquer(HWND h, int x, int y, int bouton, UINT touches) {
  return Appuyer_bouton(h, x, y, bouton, touches) && Relacher_bouton(h, x, y, bouton, touches);
}

bool Double_cliquer(HWND h, int x, int y) {
  // The sequence Qt makes of a double click: press, release, press, double click, release.
  return Cliquer(h, x, y) && Appuyer_bouton(h, x, y) &&
         Envoyer_souris(h, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, 0) && Relacher_bouton(h, x, y);
}

bool Taper_touche(int touche, bool majuscule, bool controle, bool alt) {
  Assurer_application_qt();
  const int cle = Cle_qt_de_touche_virtuelle(touche);
  if (!cle) return false;
  Qt::KeyboardModifiers m;
  if (majuscule) m |= Qt::ShiftModifier;
  if (controle) m |= Qt::ControlModifier;
  if (alt) m |= Qt::AltModifier;
  // Marks a digit as coming from the numeric pad. It has no key of its own, so
  // Envoyer_avec_modificateurs sends no extra press for it.
  if (touche >= VK_NUMPAD0 && touche <= VK_NUMPAD9) m |= Qt::KeypadModifier;
  // With Alt the key carries no text, whatever the other modifiers.
  const QString texte = alt ? QString() : Texte_de_touche(touche, majuscule, controle);
  return Envoyer_avec_modificateurs(m, [&] {
    return Envoyer_touche(QEvent::KeyPress, cle, m, texte, touche) &&
           Envoyer_touche(QEvent::KeyRelease, cle, m, texte, touche);
  });
}

bool Taper_texte(const std::string& texte) {
  Assurer_application_qt();
  const QString t = Qt_de_cp1252(texte);
  for (QChar c : t) {
    const QChar haut = c.toUpper();
    // Qt's key codes for ASCII characters are those of the capitals: 'a' gives 65. Other
    // characters, such as an accented letter, get key 0 and are carried by the event's text alone.
    int cle = haut.unicode() < 128 ? haut.unicode() : 0;
    if (c == QLatin1Char(' ')) cle = Qt::Key_Space;
    // Virtual key codes match characters only for letters and digits. '%' is 37, which is also
    // VK_LEFT, so other characters send 0 rather than pass for another key.
    const int vk =
        (haut >= QLatin1Char('A') && haut <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ? haut.unicode()
            : 0;
    const Qt::KeyboardModifiers m = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    const bool ok = Envoyer_avec_modificateurs(m, [&] {
      return Envoyer_touche(QEvent::KeyPress, cle, m, QString(c), vk) &&
             Envoyer_touche(QEvent::KeyRelease, cle, m, QString(c), vk);
    });
    // Stops at the first character that cannot be delivered; those before it have already been
    // typed.
    if (!ok) return false;
  }
  return true;
}

bool Enregistrer_image(HWND h, const std::string& chemin) {
  QWidget* w = Widget_de(h);
  if (!w) return false;
  Assurer_application_qt();
  return w->grab().toImage().save(QString::fromStdString(chemin), "PNG");
}

bool Enregistrer_image_client(HWND h, const std::string& chemin) {
  Fenetre* f = Trouver_fenetre(h);
  // Saves the retained image as it stands, without asking the window to paint, so pending drawing
  // must be pumped first.
  if (!f || f->image.isNull()) return false;
  return f->image.save(QString::fromStdString(chemin), "PNG");
}

COLORREF Pixel(HWND h, int x, int y) {
  Fenetre* f = Trouver_fenetre(h);
  // The point must lie in both the image and the current client area, as the two may differ in
  // size.
  if (!f || f->image.isNull() || !f->image.rect().contains(x, y) || !f->Rect_client_local().contains(x, y))
    return 0xFFFFFFFFu;
  // QRgb holds red in its high colour byte and COLORREF in its low one, so the colour is rebuilt
  // rather than copied.
  const QRgb c = f->image.pixel(x, y);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

Image_png Lire_image_png(const std::string& chemin) {
  Image_png image;
  // Format_RGB32 makes each row an array of QRgb, which the cast below relies on. A file that
  // cannot be read stays a null image through the conversion and gives an empty result.
  const QImage q = QImage(QString::fromStdString(chemin)).convertToFormat(QImage::Format_RGB32);
  if (q.isNull()) return image;
  image.largeur = q.width();
  image.hauteur = q.height();
  image.pixels.reserve(static_cast<std::size_t>(q.width()) * static_cast<std::size_t>(q.height()));
  for (int y = 0; y < q.height(); ++y) {
    const auto* ligne = reinterpret_cast<const QRgb*>(q.constScanLine(y));
    for (int x = 0; x < q.width(); ++x) image.pixels.push_back(RGB(qRed(ligne[x]), qGreen(ligne[x]), qBlue(ligne[x])));
  }
  return image;
}

}  // namespace kelm_plateforme::pilote
