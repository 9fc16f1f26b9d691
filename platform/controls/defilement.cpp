// SCROLLBAR and the scroll functions. As on Windows a scroll bar does not move
// by itself: it tells its parent (WM_HSCROLL, WM_VSCROLL with its handle) and
// the parent sets the new position. The scroll bars of ordinary windows
// (SB_HORZ, SB_VERT) keep their range and position here.
#include "controls/controles_internes.h"

#include <QScrollBar>

#include <algorithm>
#include <map>
#include <utility>

namespace kelm_plateforme {

namespace {

// The minimum may exceed the maximum: both are stored as given, and the position is kept between
// the smaller and the larger.
struct Etat_defilement {
  int minimum = 0;
  int maximum = 100;
  int position = 0;
};

// etat is the authority and the QScrollBar only displays it. programme is true while Montrer
// writes to the widget, which silences the signal handlers.
struct Donnees_defilement : Donnees_controle {
  Etat_defilement etat;
  bool programme = false;
};

// The standard scroll bars of windows, by window and bar.
std::map<std::pair<HWND, int>, Etat_defilement>& Barres_fenetres() {
  static std::map<std::pair<HWND, int>, Etat_defilement> barres;
  return barres;
}

QScrollBar* Barre(HWND h) { return Widget_controle<QScrollBar>(h); }

void Montrer(HWND h) {
  auto* d = Donnees<Donnees_defilement>(h);
  QScrollBar* b = Barre(h);
  if (d == nullptr || b == nullptr) return;
  // Qt can emit sliderMoved when a position is set while the thumb is held. Without the flag, a
  // parent that answers SB_THUMBTRACK by setting the position could get another SB_THUMBTRACK from
  // its own call.
  d->programme = true;
  b->setRange(d->etat.minimum, d->etat.maximum);
  b->setValue(d->etat.position);
  b->setSliderPosition(d->etat.position);
  d->programme = false;
}

// The position travels in 16 bits, so 70000 arrives as 4464. The control's handle in LPARAM tells
// the parent this is not one of its own window scroll bars.
void Dire_au_parent(HWND h, int code, int position) {
  Fenetre* f = Trouver_fenetre(h);
  if (f == nullptr || f->parent == nullptr) return;
  const UINT message = (f->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  SendMessageA(f->parent, message, MAKEWPARAM(code, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(h));
}

// The vertical names serve horizontal bars too, as SB_LINELEFT and the like have the same values.
// Any other action gives -1, including SliderMove, because drags are reported through sliderMoved.
int Code_action(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    default: return -1;
  }
}

// For SB_CTL the state lives in the control's data. For a window's own bars the first request
// creates an entry with range 0 to 100 and position 0; the IsWindow test keeps unknown handles
// from creating one. Later insertions in the map do not move an entry, so the pointer stays
// usable.
Etat_defilement* Etat_de(HWND h, int barre) {
  if (barre == SB_CTL) {
    auto* d = Donnees<Donnees_defilement>(h);
    return d ? &d->etat : nullptr;
  }
  if ((barre != SB_HORZ && barre != SB_VERT) || !IsWindow(h)) return nullptr;
  return &Barres_fenetres()[{h, barre}];
}

}  // namespace

QWidget* Fabriquer_defilement(HWND h, QWidget* parent) {
  // Attached before the signals are connected, since every handler below looks the data up by
  // handle and gives up when there is none.
  Attacher_donnees(h, new Donnees_defilement);
  auto* b = new QScrollBar((Style(h) & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
  b->setRange(0, 100);
  QObject::connect(b, &QAbstractSlider::actionTriggered, b, [h, b](int action) {
    auto* d = Donnees<Donnees_defilement>(h);
    const int code = Code_action(action);
    if (d == nullptr || d->programme || code < 0) return;
    // Qt has moved the thumb already: put it back, the parent decides.
    b->setSliderPosition(d->etat.position);
    // The position sent is the old one: a page down at 10 sends SB_PAGEDOWN with 10, and the
    // parent works out the new position and sets it.
    Dire_au_parent(h, code, d->etat.position);
    Dire_au_parent(h, SB_ENDSCROLL, 0);
  });
  QObject::connect(b, &QAbstractSlider::sliderMoved, b, [h](int valeur) {
    auto* d = Donnees<Donnees_defilement>(h);
    // Here valeur is where the thumb is under the mouse, while etat.position keeps its value from
    // before the drag.
    if (d && !d->programme) Dire_au_parent(h, SB_THUMBTRACK, valeur);
  });
  QObject::connect(b, &QAbstractSlider::sliderReleased, b, [h, b] {
    auto* d = Donnees<Donnees_defilement>(h);
    if (d == nullptr || d->programme) return;
    // Read before Montrer, which puts the thumb back. After a drag from 20 to 60 the bar shows 20
    // again, the parent receives SB_THUMBPOSITION with 60, and the bar goes there only if the
    // parent sets it.
    const int valeur = b->sliderPosition();
    Montrer(h);
    Dire_au_parent(h, SB_THUMBPOSITION, valeur);
    Dire_au_parent(h, SB_ENDSCROLL, 0);
  });
  Preparer_widget(b, h, true);
  return b;
}

LRESULT CALLBACK Procedure_defilement(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT r = 0;
  if (Messages_communs(h, message, wparam, lparam, &r)) return r;
  auto* d = Donnees<Donnees_defilement>(h);
  // Without attached data, as after WM_NCDESTROY, only the default handling is left.
  if (d == nullptr) return DefWindowProcA(h, message, wparam, lparam);
  Etat_defilement& e = d->etat;
  switch (message) {
    case SBM_SETPOS: {
      const int ancienne = e.position;
      // std::clamp requires its low bound not to exceed the high one, hence the min and max for an
      // inverted range. With 0 to 100, a request for 150 stores 100.
      e.position = std::clamp(static_cast<int>(wparam), std::min(e.minimum, e.maximum), std::max(e.minimum, e.maximum));
      Montrer(h);
      return ancienne;
    }
    case SBM_GETPOS: return e.position;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      const int ancienne = e.position;
      e.minimum = static_cast<int>(wparam);
      e.maximum = static_cast<int>(lparam);
      // A narrower range pulls the position in: 80 becomes 50 when 0 to 100 shrinks to 0 to 50.
      // The value returned is the position before that.
      e.position = std::clamp(e.position, std::min(e.minimum, e.maximum), std::max(e.minimum, e.maximum));
      Montrer(h);
      return ancienne;
    }
    case SBM_GETRANGE:
      if (wparam) *reinterpret_cast<LPINT>(wparam) = e.minimum;
      if (lparam) *reinterpret_cast<LPINT>(lparam) = e.maximum;
      return 0;
    // Keys follow the same rule as the mouse: the bar stays put and the parent gets the code with
    // the current position, then SB_ENDSCROLL. Other keys send nothing.
    case WM_KEYDOWN: {
      int code = -1;
      switch (wparam) {
        case VK_UP:
        case VK_LEFT: code = SB_LINEUP; break;
        case VK_DOWN:
        case VK_RIGHT: code = SB_LINEDOWN; break;
        case VK_PRIOR: code = SB_PAGEUP; break;
        case VK_NEXT: code = SB_PAGEDOWN; break;
        case VK_HOME: code = SB_TOP; break;
        case VK_END: code = SB_BOTTOM; break;
        default: break;
      }
      if (code >= 0) {
        Dire_au_parent(h, code, e.position);
        Dire_au_parent(h, SB_ENDSCROLL, 0);
      }
      return 0;
    }
    // Keeps the dialog manager from using the arrows to change control.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

// A control is reached by message, so a subclass sees the change and the widget is updated; for a
// window's own bars only the stored number changes. A result of 0 can mean an old position of 0 or
// no such bar.
int WINAPI SetScrollPos(HWND h, int barre, int position, BOOL) {
  if (barre == SB_CTL) return static_cast<int>(SendMessageA(h, SBM_SETPOS, static_cast<WPARAM>(position), 0));
  Etat_defilement* e = Etat_de(h, barre);
  if (e == nullptr) return 0;
  const int ancienne = e->position;
  e->position = std::clamp(position, std::min(e->minimum, e->maximum), std::max(e->minimum, e->maximum));
  return ancienne;
}

int WINAPI GetScrollPos(HWND h, int barre) {
  Etat_defilement* e = Etat_de(h, barre);
  return e ? e->position : 0;
}

BOOL WINAPI SetScrollRange(HWND h, int barre, int minimum, int maximum, BOOL) {
  if (barre == SB_CTL) {
    // Checked here because the result of SBM_SETRANGE is the old position and cannot signal a
    // failure.
    if (!Donnees<Donnees_defilement>(h)) return FALSE;
    SendMessageA(h, SBM_SETRANGE, static_cast<WPARAM>(minimum), maximum);
    return TRUE;
  }
  Etat_defilement* e = Etat_de(h, barre);
  if (e == nullptr) return FALSE;
  e->minimum = minimum;
  e->maximum = maximum;
  e->position = std::clamp(e->position, std::min(minimum, maximum), std::max(minimum, maximum));
  return TRUE;
}

BOOL WINAPI GetScrollRange(HWND h, int barre, LPINT minimum, LPINT maximum) {
  Etat_defilement* e = Etat_de(h, barre);
  if (e == nullptr) return FALSE;
  if (minimum) *minimum = e->minimum;
  if (maximum) *maximum = e->maximum;
  return TRUE;
}
