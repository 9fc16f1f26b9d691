// Positions, sizes and show states of windows, kept in the window records and
// mirrored onto the Qt widgets; the messages that tell a window it moved.
#include "user/fenetres_internes.h"
#include "user/widgets_fenetres.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace kelm_plateforme {

namespace {

// Set while the layer itself moves widgets, so Qt's echo is not taken for
// the window manager's doing.
int geometrie_en_cours = 0;

QRect Zone_de_travail() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The geometry the Qt widget should have for the current record. A top-level widget covers the
// menu bar and the client area but not the rest of the frame. With rect.top() 100, marges.top() 50
// and hauteur_menu 20, the widget starts at 130, and the client area 20 pixels lower.
QRect Rect_qt_attendu(const Fenetre* f) {
  if (f->Enfant()) {
    // Children draw into their parent's surface: bounded there.
    return QRect(f->rect.topLeft(), Taille_pixels_bornee(f->rect.width(), f->rect.height()));
  }
  const QMargins& m = f->marges;
  // Qt gives a top-level widget a surface of its size: the window's record
  // keeps the size asked, the widget only what can be had.
  return QRect(QPoint(f->rect.left() + m.left(), f->rect.top() + m.top() - f->hauteur_menu),
               Taille_pixels_bornee(f->rect.width() - m.left() - m.right(),
                                    f->rect.height() - m.top() - m.bottom() + f->hauteur_menu));
}

// Sends WM_SIZE, then WM_MOVE. Either handler may destroy the window, so the guard keeps the
// record readable until the end.
void Envoyer_taille_et_position(Fenetre* f, bool taille, bool position) {
  Garde_fenetre g(f);
  if (taille) {
    const QRect c = f->Rect_client_local();
    // Minimised is tested first because a maximised window keeps maximisee set while it is
    // minimised.
    const WPARAM type = f->minimisee ? SIZE_MINIMIZED : f->maximisee ? SIZE_MAXIMIZED : SIZE_RESTORED;
    Appeler_procedure(f, WM_SIZE, type, MAKELPARAM(c.width(), c.height()));
  }
  if (position && !f->detruite) {
    // WM_MOVE carries the client area's origin, not the window's corner: relative to the parent's
    // client area for a child, on the screen for a top-level window.
    const QPoint o =
        f->Enfant() ? f->rect.topLeft() + QPoint(f->marges.left(), f->marges.top()) : Origine_client_ecran(f);
    Appeler_procedure(f, WM_MOVE, 0, MAKELPARAM(o.x(), o.y()));
  }
}

// WM_SHOWWINDOW and the repaint happen only when the window was hidden, but activation is
// requested even if it was already visible.
void Rendre_visible(Fenetre* f, bool activer) {
  Garde_fenetre g(f);
  if (!(f->style & WS_VISIBLE)) {
    Appeler_procedure(f, WM_SHOWWINDOW, TRUE, 0);
    if (f->detruite) return;
    f->style |= WS_VISIBLE;
    if (f->cadre) {
      ++geometrie_en_cours;
      // Qt reads this attribute while showing the widget, so it must be set before show().
      f->cadre->setAttribute(Qt::WA_ShowWithoutActivating, !activer);
      f->cadre->show();
      // Shown on top of everything: the windows it owns go back above it.
      if (!f->Enfant()) Monter_fenetre(f);
      --geometrie_en_cours;
    }
    Invalider(f, QRegion(f->Rect_client_local()), true);
  }
  if (activer && !f->Enfant()) Changer_activation(f->hwnd, true);
}

void Cacher(Fenetre* f) {
  if (!(f->style & WS_VISIBLE)) return;
  // The WM_SHOWWINDOW handler may destroy the window; the guard makes the detruite test below
  // valid.
  Garde_fenetre g(f);
  Appeler_procedure(f, WM_SHOWWINDOW, FALSE, 0);
  if (f->detruite) return;
  f->style &= ~WS_VISIBLE;
  if (f->cadre) f->cadre->hide();
  HWND focus = GetFocus();
  // The focus must not stay in a hidden window, nor in one of its descendants.
  if (focus == f->hwnd || IsChild(f->hwnd, focus)) Changer_focus(nullptr);
  if (!f->Enfant() && GetActiveWindow() == f->hwnd) {
    Fenetre* fo = Trouver_fenetre(f->proprietaire);
    // Activation passes to the owner if it is visible, otherwise to no window.
    Changer_activation(fo && (fo->style & WS_VISIBLE) ? fo->hwnd : nullptr, true);
  }
}

// The minimised state, in the record and in Qt's window state.
void Regler_minimisation(Fenetre* f, bool minimisee) {
  f->minimisee = minimisee;
  if (minimisee) f->style |= WS_MINIMIZE;
  else f->style &= ~WS_MINIMIZE;
  if (!f->cadre) return;
  ++geometrie_en_cours;
  const Qt::WindowStates etat = f->cadre->windowState();
  // Changes only the minimised bit, so Qt's other state flags, such as maximised, survive.
  f->cadre->setWindowState(minimisee ? etat | Qt::WindowMinimized : etat & ~Qt::WindowMinimized);
  --geometrie_en_cours;
}

// Leaves f->rect alone, so Restaurer has no rectangle to put back when it undoes this.
void Minimiser(Fenetre* f) {
  if (f->Enfant() || f->minimisee) return;
  Regler_minimisation(f, true);
  Envoyer_taille_et_position(f, true, false);
}

void Maximiser(Fenetre* f) {
  if (f->Enfant()) return;
  if (f->minimisee) Regler_minimisation(f, false);
  // Saved only on the first call: maximising twice would otherwise record the maximised rectangle
  // as the one to restore.
  if (!f->maximisee) f->rect_normal = f->rect;
  // Must be set before Changer_rect, which would otherwise overwrite rect_normal and report
  // SIZE_RESTORED.
  f->maximisee = true;
  f->style |= WS_MAXIMIZE;
  // The side border is pushed outside the work area. With a border of 4, a 1920 by 1040 area at
  // (0, 0) gives a window of 1928 by 1048 at (-4, -4).
  const int b = f->marges.left();
  Changer_rect(f, Zone_de_travail().adjusted(-b, -b, b, b), true);
}

// Undoes one state at a time: a window minimised while maximised comes back maximised, and a
// second call gives it its normal rectangle.
void Restaurer(Fenetre* f) {
  if (f->minimisee) {
    Regler_minimisation(f, false);
    Invalider(f, QRegion(f->Rect_client_local()), true);
    Envoyer_taille_et_position(f, true, false);
    return;
  }
  if (f->maximisee) {
    f->maximisee = false;
    f->style &= ~WS_MAXIMIZE;
    Changer_rect(f, f->rect_normal, true);
  }
}

}  // namespace

// The state is a counter rather than a flag, so the end of a nested block does not clear the outer
// one.
bool Geometrie_interne() { return geometrie_en_cours > 0; }

void Monter_fenetre(Fenetre* f) {
  // Children are raised on every platform, top-level windows only on a real display.
  if (!f->cadre || !(f->Enfant() || Affichage_reel())) return;
  f->cadre->raise();
  if (f->Enfant()) return;
  // An owned window never goes below its owner, as on Windows; the X server
  // keeps no such order, and a window manager keeps it only for some kinds
  // of windows. The owned windows go up in the order they were made.
  std::vector<Fenetre*> a_monter{f};
  // The list grows while it is walked, so windows owned by owned windows are found too: if A owns
  // B and B owns C, they are raised as A, B, C. The search in a_monter keeps a window from being
  // added twice, which also ends a cycle of owners.
  for (size_t i = 0; i < a_monter.size(); ++i)
    for (HWND h : Toutes_les_fenetres()) {
      Fenetre* fo = Trouver_fenetre(h);
      if (!fo || fo->Enfant() || fo->proprietaire != a_monter[i]->hwnd || !(fo->style & WS_VISIBLE) || fo->minimisee ||
          !fo->cadre || std::find(a_monter.begin(), a_monter.end(), fo) != a_monter.end())
        continue;
      fo->cadre->raise();
      a_monter.push_back(fo);
    }
}

void Appliquer_geometrie_qt(Fenetre* f) {
  if (!f->cadre) return;
  ++geometrie_en_cours;
  f->cadre->setGeometry(Rect_qt_attendu(f));
  if (auto* cadre = dynamic_cast<Cadre_fenetre*>(f->cadre.data())) cadre->Disposer();
  --geometrie_en_cours;
}

// Updates the record, the widget and the image, and marks what needs painting, before sending any
// message, so the handlers see a consistent window. Callers must expect the window to be destroyed
// on return.
void Changer_rect(Fenetre* f, const QRect& nouveau, bool redessiner) {
  const QRect ancien_client = f->Rect_client_local();
  const QPoint ancienne_position = f->rect.topLeft();
  // Negative sizes become 0. The reference passed in may be f->rect_normal itself, as from
  // Restaurer, so it is read here before the next line writes that field.
  f->rect = QRect(nouveau.topLeft(), QSize(std::max(0, nouveau.width()), std::max(0, nouveau.height())));
  if (!f->maximisee && !f->minimisee) f->rect_normal = f->rect;
  Appliquer_geometrie_qt(f);
  const QRect client = f->Rect_client_local();
  // Compares client sizes, so a plain move sends WM_MOVE without WM_SIZE and keeps the image.
  const bool taille = client.size() != ancien_client.size();
  if (taille) {
    Redimensionner_image(f);
    if (redessiner) {
      const UINT cs = f->classe->style;
      const bool tout = ((cs & CS_HREDRAW) && client.width() != ancien_client.width()) ||
                        ((cs & CS_VREDRAW) && client.height() != ancien_client.height());
      // Without the redraw styles only the newly uncovered part is invalidated: growing from 100
      // by 80 to 120 by 80 marks the strip from x = 100 to 119, and shrinking marks nothing.
      Invalider(f, tout ? QRegion(client) : QRegion(client).subtracted(QRegion(ancien_client)), true);
    }
  }
  Envoyer_taille_et_position(f, taille, f->rect.topLeft() != ancienne_position);
}

// Brings a move or resize made outside the layer back into the record. The layer's own changes are
// skipped, as are those of a minimised window.
void Geometrie_changee_par_qt(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f || !f->cadre || geometrie_en_cours || f->minimisee) return;
  const QRect qt = f->cadre->geometry();
  // Compared with the bounded geometry: a window whose widget was cut to the pixel limit keeps the
  // larger size in its record.
  if (qt == Rect_qt_attendu(f)) return;
  QRect r = qt;
  if (!f->Enfant()) {
    const QMargins& m = f->marges;
    // The inverse of Rect_qt_attendu: a widget top of 130 with a top margin of 50 and a menu of 20
    // gives back a window top of 100.
    r = QRect(qt.left() - m.left(), qt.top() - (m.top() - f->hauteur_menu), qt.width() + m.left() + m.right(),
              qt.height() - f->hauteur_menu + m.top() + m.bottom());
  }
  Changer_rect(f, r, true);
}

void Definir_barre_menu(HWND h, QWidget* barre) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f || f->Enfant()) return;
  auto* cadre = dynamic_cast<Cadre_fenetre*>(f->cadre.data());
  // The previous bar is hidden, not deleted.
  if (f->barre_menu && f->barre_menu != barre) f->barre_menu->hide();
  f->barre_menu = barre;
  int hauteur = 0;
  if (barre && cadre) {
    barre->setParent(cadre);
    barre->setEnabled(!(f->style & WS_DISABLED));
    barre->show();
    hauteur = std::max(GetSystemMetrics(SM_CYMENU), barre->sizeHint().height());
  }
  // The window keeps its rectangle; its client area shrinks below the bar.
  const QRect ancien_client = f->Rect_client_local();
  // The menu height and the margins must change together, before the geometry is applied, since
  // Rect_qt_attendu uses both. Without a bar the height is 0.
  f->hauteur_menu = hauteur;
  f->marges = Marges_non_client(f->style, f->style_etendu, false, hauteur);
  Appliquer_geometrie_qt(f);
  if (f->Rect_client_local().size() != ancien_client.size()) {
    Redimensionner_image(f);
    Invalider(f, QRegion(f->Rect_client_local()), true);
    Envoyer_taille_et_position(f, true, false);
  }
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

// Returns whether the window was visible before the call, not whether the command worked. For
// another program's window it returns whether the request succeeded.
BOOL WINAPI ShowWindow(HWND h, int commande) {
  if (Est_mandataire(h)) {
    if (commande == SW_RESTORE || commande == SW_SHOWNORMAL || commande == SW_SHOW)
      return Demander_a_distance(h, "RESTORE") ? TRUE : FALSE;
    return FALSE;
  }
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return FALSE;
  Garde_fenetre g(f);
  const BOOL etait_visible = (f->style & WS_VISIBLE) ? TRUE : FALSE;
  switch (commande) {
    case SW_HIDE: Cacher(f); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      // Minimised before it is shown, so a hidden window does not first appear at its normal size.
      Minimiser(f);
      Rendre_visible(f, false);
      break;
    case SW_SHOWMAXIMIZED:
      Maximiser(f);
      Rendre_visible(f, true);
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
      Restaurer(f);
      Rendre_visible(f, true);
      break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE: Rendre_visible(f, false); break;
    default: Rendre_visible(f, true); break;
  }
  return etait_visible;
}

BOOL WINAPI IsIconic(HWND h) {
  if (Est_mandataire(h)) {
    std::string reponse;
    return Demander_a_distance(h, "ICONIC", &reponse) && reponse == "1";
  }
  Fenetre* f = Trouver_fenetre(h);
  return f && f->minimisee;
}

BOOL WINAPI IsZoomed(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  return f && f->maximisee;
}

BOOL WINAPI MoveWindow(HWND h, int x, int y, int largeur, int hauteur, BOOL redessiner) {
  // SWP_NOZORDER matters here: a null second argument equals HWND_TOP and would otherwise raise
  // the window.
  return SetWindowPos(h, nullptr, x, y, largeur, hauteur,
                      SWP_NOZORDER | SWP_NOACTIVATE | (redessiner ? 0 : SWP_NOREDRAW));
}

BOOL WINAPI SetWindowPos(HWND h, HWND apres, int x, int y, int largeur, int hauteur, UINT drapeaux) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return FALSE;
  Garde_fenetre g(f);
  // Starts from the current rectangle, so the part excluded by SWP_NOMOVE or SWP_NOSIZE stays as
  // it is.
  QRect r = f->rect;
  if (!(drapeaux & SWP_NOMOVE)) r.moveTo(x, y);
  if (!(drapeaux & SWP_NOSIZE)) r.setSize(QSize(std::max(0, largeur), std::max(0, hauteur)));
  if (r != f->rect) {
    // A window placed by the program is no longer maximised.
    if (f->maximisee && !(drapeaux & SWP_NOSIZE)) {
      // Cleared before Changer_rect, so that the new rectangle also becomes rect_normal and
      // WM_SIZE reports SIZE_RESTORED.
      f->maximisee = false;
      f->style &= ~WS_MAXIMIZE;
    }
    Changer_rect(f, r, !(drapeaux & SWP_NOREDRAW));
  }
  // A WM_SIZE or WM_MOVE handler may have destroyed the window; the remaining flags then no longer
  // apply.
  if (f->detruite) return TRUE;
  if (drapeaux & SWP_FRAMECHANGED) {
    // New styles set with SetWindowLong take effect: the frame is measured again.
    const QRect ancien_client = f->Rect_client_local();
    f->marges = Marges_non_client(f->style, f->style_etendu, f->Enfant(), f->hauteur_menu);
    Appliquer_geometrie_qt(f);
    if (f->Rect_client_local().size() != ancien_client.size()) {
      Redimensionner_image(f);
      Invalider(f, QRegion(f->Rect_client_local()), true);
      Envoyer_taille_et_position(f, true, false);
    }
  }
  if (!(drapeaux & SWP_NOZORDER) && f->cadre) {
    if (apres == HWND_BOTTOM && (f->Enfant() || Affichage_reel())) f->cadre->lower();
    else if (apres == HWND_TOP || apres == HWND_TOPMOST) Monter_fenetre(f);
  }
  if (drapeaux & SWP_SHOWWINDOW) Rendre_visible(f, !(drapeaux & SWP_NOACTIVATE));
  if (drapeaux & SWP_HIDEWINDOW) Cacher(f);
  return TRUE;
}

BOOL WINAPI GetWindowRect(HWND h, LPRECT rect) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f || !rect) return FALSE;
  // The right and bottom edges are exclusive, so they are computed from the width and height: left
  // 10 and width 100 give 110, where QRect::right() would give 109.
  QRect r = f->rect;
  if (f->Enfant())
    if (Fenetre* p = Trouver_fenetre(f->parent)) r.translate(Origine_client_ecran(p));
  *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND h, LPRECT rect) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f || !rect) return FALSE;
  const QRect c = f->Rect_client_local();
  *rect = RECT{0, 0, c.width(), c.height()};
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND h, LPPOINT p) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f || !p) return FALSE;
  const QPoint o = Origine_client_ecran(f);
  p->x -= o.x();
  p->y -= o.y();
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND h, LPPOINT p) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f || !p) return FALSE;
  const QPoint o = Origine_client_ecran(f);
  p->x += o.x();
  p->y += o.y();
  return TRUE;
}

// A handle that matches no window counts as the screen, with origin (0, 0). From a client origin
// of (100, 50) to one of (30, 20), each point gains (70, 30), and that offset is returned with x
// in the low word.
int WINAPI MapWindowPoints(HWND de, HWND vers, LPPOINT points, UINT nombre) {
  QPoint d(0, 0);
  if (Fenetre* f = Trouver_fenetre(de)) d += Origine_client_ecran(f);
  if (Fenetre* f = Trouver_fenetre(vers)) d -= Origine_client_ecran(f);
  for (UINT i = 0; points && i < nombre; ++i) {
    points[i].x += d.x();
    points[i].y += d.y();
  }
  return MAKELONG(d.x(), d.y());
}
