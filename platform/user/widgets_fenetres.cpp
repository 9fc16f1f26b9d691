// Qt events of the layer's widgets turned into Windows messages: mouse input
// (posted, in client coordinates, to the capturing window when there is one),
// keys, focus, activation, the close button and the window manager's moves.
#include "user/widgets_fenetres.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindowStateChangeEvent>

namespace kelm_plateforme {

namespace {

// Shift between a widget's origin and its client image. With left and top margins of 2, widget
// point (10, 10) in a child is client point (8, 8); a top-level's client widget has no shift, as
// its frame is a separate widget.
QPoint Decalage_image(const Fenetre* f) {
  return f->Enfant() ? QPoint(f->marges.left(), f->marges.top()) : QPoint(0, 0);
}

// Qt's buttons() gives the state after the event, so the message for a left release carries no
// MK_LBUTTON.
WPARAM Drapeaux_souris(Qt::MouseButtons boutons, Qt::KeyboardModifiers modificateurs) {
  WPARAM d = 0;
  if (boutons & Qt::LeftButton) d |= MK_LBUTTON;
  if (boutons & Qt::RightButton) d |= MK_RBUTTON;
  if (boutons & Qt::MiddleButton) d |= MK_MBUTTON;
  if (modificateurs & Qt::ShiftModifier) d |= MK_SHIFT;
  if (modificateurs & Qt::ControlModifier) d |= MK_CONTROL;
  return d;
}

// Relies on Windows numbering down, up and double click in a row for each button: 0x0201, 0x0202,
// 0x0203 for the left one. Other buttons give 0, on which the caller drops the event.
UINT Message_bouton(Qt::MouseButton bouton, QEvent::Type type) {
  const int decalage = type == QEvent::MouseButtonRelease ? 1 : type == QEvent::MouseButtonDblClick ? 2 : 0;
  switch (bouton) {
    case Qt::LeftButton: return WM_LBUTTONDOWN + decalage;
    case Qt::RightButton: return WM_RBUTTONDOWN + decalage;
    case Qt::MiddleButton: return WM_MBUTTONDOWN + decalage;
    default: return 0;
  }
}

// Goes through screen coordinates because the capturing window may not be the one under the mouse.
// Client point (5, 5) of a window whose client origin is (100, 100) is (105, 105) on screen; for a
// capturing window with its origin at (300, 100) it becomes (-195, 5).
void Convertir_souris(HWND recepteur, const QMouseEvent& e) {
  Fenetre* f = Trouver_fenetre(recepteur);
  if (!f) return;
  const QPoint client_recepteur = e.position().toPoint() - Decalage_image(f);
  const QPoint ecran = Origine_client_ecran(f) + client_recepteur;
  HWND cible = recepteur;
  if (HWND c = Fenetre_capture()) cible = c;
  Fenetre* fc = Trouver_fenetre(cible);
  if (!fc) return;
  const QPoint client = ecran - Origine_client_ecran(fc);
  Noter_position_souris(ecran, cible);
  // Noted before the returns below, so the key states stay current even when the event produces no
  // message.
  Noter_etat_touche(VK_LBUTTON, e.buttons() & Qt::LeftButton);
  Noter_etat_touche(VK_RBUTTON, e.buttons() & Qt::RightButton);
  Noter_etat_touche(VK_MBUTTON, e.buttons() & Qt::MiddleButton);
  Noter_etat_touche(VK_SHIFT, e.modifiers() & Qt::ShiftModifier);
  Noter_etat_touche(VK_CONTROL, e.modifiers() & Qt::ControlModifier);
  Noter_etat_touche(VK_MENU, e.modifiers() & Qt::AltModifier);
  UINT message = WM_MOUSEMOVE;
  if (e.type() != QEvent::MouseMove) {
    message = Message_bouton(e.button(), e.type());
    if (!message) return;
  }
  if (e.type() == QEvent::MouseButtonPress) {
    // A click activates its top-level window first, as on Windows.
    const HWND haut = Fenetre_de_premier_niveau(cible);
    if (haut && haut != GetActiveWindow()) Changer_activation(haut, true);
    // Activation may end in the target's destruction, so its handle is looked up again before
    // posting.
    if (!Trouver_fenetre(cible)) return;
  }
  // Each coordinate keeps 16 bits: -195 travels as 0xFF3D, and the receiver must read it back as
  // signed.
  const LPARAM lp = MAKELPARAM(client.x(), client.y());
  const MSG m{cible, message, Drapeaux_souris(e.buttons(), e.modifiers()), lp, Temps_courant(), {ecran.x(), ecran.y()}};
  if (e.type() == QEvent::MouseButtonDblClick) {
    // Qt sends the second press and then the double click; Windows sends the
    // double click in place of the press, for classes that ask for it.
    if (!(fc->classe->style & CS_DBLCLKS)) return;
    // message - 2 is the matching press, 0x0203 giving 0x0201. When that press can no longer be
    // changed, the double click is posted as a message of its own.
    if (Changer_dernier_message(cible, message - 2, message)) return;
  }
  Poster_entree(m);
}

}  // namespace

Widget_client::Widget_client(HWND fenetre, QWidget* parent) : QWidget(parent), fenetre_(fenetre) {
  // With these two attributes Qt erases nothing before paintEvent, which avoids flicker but leaves
  // the border and the image to supply the pixels.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Without tracking, Qt reports moves only while a button is held, and plain hovering would give
  // no WM_MOUSEMOVE.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  if (Fenetre* f = Trouver_fenetre(fenetre); f && f->classe->curseur) setCursor(Curseur_qt(f->classe->curseur));
}

// Mouse and key events end here with true: passed on to a parent widget, one click could become
// messages for two windows.
bool Widget_client::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: Convertir_souris(fenetre_, *static_cast<QMouseEvent*>(e)); return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Before QWidget::event, which would move the focus on Tab.
      if (Trouver_fenetre(fenetre_))
        Convertir_touche(fenetre_, *static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress);
      return true;
    case QEvent::FocusIn:
      if (Focus_qt_suivi(e) && Trouver_fenetre(fenetre_) && GetFocus() != fenetre_) Changer_focus(fenetre_);
      return true;
    default: return QWidget::event(e);
  }
}

void Widget_client::paintEvent(QPaintEvent* e) {
  Fenetre* f = Trouver_fenetre_meme_detruite(fenetre_);
  if (!f) return;
  f->zone_signalee = QRect();
  QPainter p(this);
  const QPoint d = Decalage_image(f);
  if (!d.isNull() || f->marges.right() || f->marges.bottom()) {
    // A child's border: a plain dark frame around the client image.
    p.fillRect(rect(), QColor(64, 64, 64));
  }
  if (!f->image.isNull()) {
    // Exposed areas are in widget coordinates: shifted into the image, clipped to it, then shifted
    // back. With margins of 2, the exposed 20x20 square at (0, 0) copies image pixels (0, 0) to
    // (17, 17) to widget point (2, 2), leaving the border visible.
    for (const QRect& r : e->region()) {
      const QRect source = r.translated(-d).intersected(f->image.rect());
      if (!source.isEmpty()) p.drawImage(source.topLeft() + d, f->image, source);
    }
  }
}

void Widget_client::resizeEvent(QResizeEvent*) {
  // Only a child whose frame is this widget reports its geometry here; for a top-level window,
  // Cadre_fenetre does it.
  if (Fenetre* f = Trouver_fenetre(fenetre_); f && f->Enfant() && f->cadre == this) Geometrie_changee_par_qt(fenetre_);
}

void Widget_client::moveEvent(QMoveEvent*) {
  if (Fenetre* f = Trouver_fenetre(fenetre_); f && f->Enfant() && f->cadre == this) Geometrie_changee_par_qt(fenetre_);
}

Cadre_fenetre::Cadre_fenetre(HWND fenetre, QWidget* proprietaire, Qt::WindowFlags drapeaux)
    : QWidget(proprietaire, drapeaux), fenetre_(fenetre) {
  setFocusPolicy(Qt::NoFocus);
}

// A 300x200 frame with a 20-pixel menu gets a 300x180 client at (0, 20); a frame shorter than its
// menu gets a client height of 0. A new hauteur_menu takes effect only when this runs again.
void Cadre_fenetre::Disposer() {
  Fenetre* f = Trouver_fenetre_meme_detruite(fenetre_);
  if (!f) return;
  const int menu = f->hauteur_menu;
  if (f->barre_menu) f->barre_menu->setGeometry(0, 0, width(), menu);
  if (f->zone_client) f->zone_client->setGeometry(0, menu, width(), std::max(0, height() - menu));
}

bool Cadre_fenetre::event(QEvent* e) {
  if (Affichage_reel() && Trouver_fenetre(fenetre_) && !Geometrie_interne()) {
    if (e->type() == QEvent::WindowActivate && GetActiveWindow() != fenetre_) {
      // Activated by the window manager, which raised it alone.
      if (Fenetre* f = Trouver_fenetre(fenetre_)) Monter_fenetre(f);
      Changer_activation(fenetre_, false);
    }
    // With another window of the application active, that window's own activation makes the
    // change; only leaving the application clears the active window.
    if (e->type() == QEvent::WindowDeactivate && GetActiveWindow() == fenetre_ && !QApplication::activeWindow())
      Changer_activation(nullptr, false);
  }
  return QWidget::event(e);
}

void Cadre_fenetre::resizeEvent(QResizeEvent*) {
  // Laid out first, so the client widget already has its new size when the change is reported.
  Disposer();
  Geometrie_changee_par_qt(fenetre_);
}

void Cadre_fenetre::moveEvent(QMoveEvent*) { Geometrie_changee_par_qt(fenetre_); }

void Cadre_fenetre::closeEvent(QCloseEvent* e) {
  // The window manager's close button: the program decides, as with WM_CLOSE.
  e->ignore();
  // A disabled window, such as the owner of a modal dialog, ignores the button.
  if (IsWindowEnabled(fenetre_)) SendMessageA(fenetre_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Cadre_fenetre::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || Geometrie_interne()) return;
  Fenetre* f = Trouver_fenetre(fenetre_);
  if (!f) return;
  const Qt::WindowStates etat = windowState();
  // Only a difference between Qt's state and the layer's flags sends a command, so a state already
  // recorded is not asked for again. Minimising is tested first: a window both minimised and
  // maximised for Qt gets SC_MINIMIZE alone.
  if ((etat & Qt::WindowMinimized) && !f->minimisee) SendMessageA(fenetre_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  else if (!(etat & Qt::WindowMinimized) && f->minimisee) SendMessageA(fenetre_, WM_SYSCOMMAND, SC_RESTORE, 0);
  else if ((etat & Qt::WindowMaximized) && !f->maximisee) SendMessageA(fenetre_, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
}

}  // namespace kelm_plateforme
