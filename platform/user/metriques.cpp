// System metrics, the work area and the rectangle helpers.
#include "user/fenetres_internes.h"

#include "application_qt.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// Answers questions about screen sizes and does plain arithmetic on RECTs. The screen and
// work-area figures come from Qt's primary screen at the moment of the call, the frame, caption
// and scroll bar sizes from fixed constants, and nothing is cached between calls. The rectangle
// helpers share one convention: left and top belong to the rectangle, right and bottom lie just
// past it. They refuse null pointers instead of following them.
QRect Ecran() {
  kelm_plateforme::Assurer_application_qt();
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

// Unlike the full geometry, this leaves out what the desktop reserves for panels and docks;
// without a screen both give the same 1024 by 768.
QRect Zone_de_travail() {
  kelm_plateforme::Assurer_application_qt();
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The non-client sizes of a classic Windows desktop at 96 pixels per inch.
constexpr int cadre_redimensionnable = 4;
constexpr int cadre_fixe = 3;
constexpr int bordure = 1;
constexpr int bord_relief = 2;
constexpr int hauteur_titre = 20;
constexpr int hauteur_petit_titre = 16;
constexpr int hauteur_menu = 20;
constexpr int barre_defilement = 17;

}  // namespace

int WINAPI GetSystemMetrics(int index) {
  const QRect ecran = Ecran();
  const QRect travail = Zone_de_travail();
  switch (index) {
    case SM_CXSCREEN: return ecran.width();
    case SM_CYSCREEN: return ecran.height();
    case SM_CXVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return barre_defilement;
    case SM_CYCAPTION: return hauteur_titre;
    case SM_CXBORDER:
    case SM_CYBORDER: return bordure;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return cadre_fixe;
    case SM_CXFRAME:
    case SM_CYFRAME: return cadre_redimensionnable;
    case SM_CXEDGE:
    case SM_CYEDGE: return bord_relief;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return hauteur_menu;
    case SM_CYSMCAPTION: return hauteur_petit_titre;
    case SM_CXSIZE:
    case SM_CYSIZE: return hauteur_titre - 2;
    case SM_CXFULLSCREEN: return travail.width();
    // The caption is taken off the work area: 1040 pixels of height give 1020.
    case SM_CYFULLSCREEN: return travail.height() - hauteur_titre;
    case SM_CXMAXIMIZED:
    // A maximized window hangs its frame over both edges, so a work area 1920 wide gives 1920 + 2
    // * 4 = 1928.
    case SM_CXMAXTRACK: return travail.width() + 2 * cadre_redimensionnable;
    case SM_CYMAXIMIZED:
    case SM_CYMAXTRACK: return travail.height() + 2 * cadre_redimensionnable;
    case SM_CXMIN:
    case SM_CXMINTRACK: return 112;
    case SM_CYMIN:
    case SM_CYMINTRACK: return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_MOUSEPRESENT: return 1;
    case SM_SWAPBUTTON: return 0;
    // The virtual screen is the primary screen alone, which agrees with the single monitor
    // reported below.
    case SM_CXVIRTUALSCREEN: return ecran.width();
    case SM_CYVIRTUALSCREEN: return ecran.height();
    case SM_CMONITORS: return 1;
    default: return 0;
  }
}

BOOL WINAPI SystemParametersInfoA(UINT action, UINT, LPVOID valeur, UINT) {
  if (action != SPI_GETWORKAREA || !valeur) return FALSE;
  // The edges are built from left plus width because QRect::right() is one less than the exclusive
  // edge a RECT needs.
  const QRect t = Zone_de_travail();
  *static_cast<RECT*>(valeur) = RECT{t.left(), t.top(), t.left() + t.width(), t.top() + t.height()};
  return TRUE;
}

BOOL WINAPI SetRect(LPRECT r, int gauche, int haut, int droite, int bas) {
  if (!r) return FALSE;
  *r = RECT{gauche, haut, droite, bas};
  return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT r) { return SetRect(r, 0, 0, 0, 0); }

BOOL WINAPI CopyRect(LPRECT d, const RECT* s) {
  if (!d || !s) return FALSE;
  *d = *s;
  return TRUE;
}

// A null or inverted rectangle counts as empty, as does one with no width or no height.
BOOL WINAPI IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

// With left 0 and right 10, x = 0 and x = 9 are inside and x = 10 is not, so adjoining rectangles
// never share a point.
BOOL WINAPI PtInRect(const RECT* r, POINT p) {
  return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

BOOL WINAPI OffsetRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return TRUE;
}

// Negative amounts shrink and may invert: 0..10 with dx = -6 becomes 6..4, which IsRectEmpty
// reports as empty.
BOOL WINAPI InflateRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  r->left -= dx;
  r->right += dx;
  r->top -= dy;
  r->bottom += dy;
  return TRUE;
}

BOOL WINAPI IntersectRect(LPRECT d, const RECT* a, const RECT* b) {
  if (!d || !a || !b) return FALSE;
  // Worked out in a local first, so d may be the same rectangle as a or b.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  // Disjoint inputs cross over, 0..10 and 20..30 giving 20..10; the result is then stored as all
  // zeros.
  if (IsRectEmpty(&r)) r = RECT{0, 0, 0, 0};
  *d = r;
  return !IsRectEmpty(d);
}

BOOL WINAPI UnionRect(LPRECT d, const RECT* a, const RECT* b) {
  if (!d || !a || !b) return FALSE;
  // An empty side is ignored, otherwise a zero rectangle would stretch the union to the origin. If
  // both are empty, d receives b and the answer is FALSE.
  if (IsRectEmpty(a)) *d = *b;
  else if (IsRectEmpty(b)) *d = *a;
  else
    *d = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
              std::max(a->bottom, b->bottom)};
  return !IsRectEmpty(d);
}

// Coordinates are compared, not areas: two empty rectangles at different places are unequal.
BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
