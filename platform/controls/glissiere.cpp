// Track bar ("msctls_trackbar32") over QSlider: range, position, ticks, and
// WM_HSCROLL (WM_VSCROLL when vertical) to the parent with the TB_ codes.
#include "controls/controles_internes.h"

#include <QSlider>

#include <algorithm>
#include <set>

namespace kelm_plateforme {

namespace {

// graduations holds the ticks asked for, sorted and without duplicates. code_en_cours carries the
// TB_ code from actionTriggered to valueChanged, -1 meaning none; programme silences both while
// the program moves the slider.
struct Donnees_glissiere : Donnees_controle {
  std::set<int> graduations;
  bool programme = false;
  int code_en_cours = -1;
};

QSlider* Glissiere(HWND h) { return Widget_controle<QSlider>(h); }

// The position is cut to 16 bits: -5 arrives as 65531, and a parent using negative ranges must
// read it as a signed short.
void Dire_au_parent(HWND h, int code, int position) {
  Fenetre* f = Trouver_fenetre(h);
  if (f == nullptr || f->parent == nullptr) return;
  const UINT message = (f->style & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  SendMessageA(f->parent, message, MAKEWPARAM(code, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(h));
}

// Qt draws evenly spaced ticks: the finest interval the ticks asked for.
void Montrer_graduations(HWND h) {
  auto* d = Donnees<Donnees_glissiere>(h);
  QSlider* s = Glissiere(h);
  if (d == nullptr || s == nullptr) return;
  // Gaps are measured from the minimum, then from tick to tick: on 0 to 100, ticks at 10, 25 and
  // 50 give 10, 15 and 25, so the interval is 10. A tick on the minimum gives a gap of 0 and is
  // passed over. With no ticks pas stays 0, and Qt picks an interval from its steps.
  int pas = 0, precedente = s->minimum();
  for (int g : d->graduations) {
    const int ecart = g - precedente;
    if (ecart > 0) pas = pas == 0 ? ecart : std::min(pas, ecart);
    precedente = g;
  }
  s->setTickInterval(pas);
}

// Runs f with the signal handlers silenced, so that only the user's moves are reported through
// them. f runs even when the window has no data. Calls must not be nested, since the inner one
// would lower the flag for the rest of the outer one.
template <class F>
void Sans_notification(HWND h, F f) {
  auto* d = Donnees<Donnees_glissiere>(h);
  if (d) d->programme = true;
  f();
  if (d) d->programme = false;
}

}  // namespace

QWidget* Fabriquer_glissiere(HWND h, QWidget* parent) {
  Attacher_donnees(h, new Donnees_glissiere);
  const DWORD style = Style(h);
  auto* s = new QSlider((style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
  s->setRange(0, 100);
  s->setPageStep(20);
  // The order matters: no ticks wins over both sides, which wins over top. Below comes last
  // because TBS_BOTTOM is 0 and cannot be tested.
  if (style & TBS_NOTICKS) s->setTickPosition(QSlider::NoTicks);
  else if (style & TBS_BOTH) s->setTickPosition(QSlider::TicksBothSides);
  else if (style & TBS_TOP) s->setTickPosition(QSlider::TicksAbove);
  else s->setTickPosition(QSlider::TicksBelow);
  // Qt emits this before it changes the value, so the reason for the move is noted here and sent
  // from valueChanged. At the end of the range the value does not change and nothing is sent.
  QObject::connect(s, &QAbstractSlider::actionTriggered, s, [h](int action) {
    auto* d = Donnees<Donnees_glissiere>(h);
    if (d == nullptr || d->programme) return;
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub: d->code_en_cours = TB_LINEUP; break;
      case QAbstractSlider::SliderSingleStepAdd: d->code_en_cours = TB_LINEDOWN; break;
      case QAbstractSlider::SliderPageStepSub: d->code_en_cours = TB_PAGEUP; break;
      case QAbstractSlider::SliderPageStepAdd: d->code_en_cours = TB_PAGEDOWN; break;
      case QAbstractSlider::SliderToMinimum: d->code_en_cours = TB_TOP; break;
      case QAbstractSlider::SliderToMaximum: d->code_en_cours = TB_BOTTOM; break;
      case QAbstractSlider::SliderMove: d->code_en_cours = TB_THUMBTRACK; break;
      default: d->code_en_cours = -1; break;
    }
  });
  // The track bar moves by itself, then tells its parent where it is.
  QObject::connect(s, &QAbstractSlider::valueChanged, s, [h](int valeur) {
    auto* d = Donnees<Donnees_glissiere>(h);
    if (d == nullptr || d->programme || d->code_en_cours < 0) return;
    // Copied because the parent's handler runs inside the next call. A page step from 20 with step
    // 20 sends TB_PAGEDOWN with 40, then TB_ENDTRACK with 40.
    const int code = d->code_en_cours;
    Dire_au_parent(h, code, valeur);
    // A drag keeps its code, since more moves will follow it; sliderReleased ends it. The other
    // actions are complete after one move.
    if (code != TB_THUMBTRACK) {
      d->code_en_cours = -1;
      Dire_au_parent(h, TB_ENDTRACK, valeur);
    }
  });
  QObject::connect(s, &QAbstractSlider::sliderReleased, s, [h, s] {
    auto* d = Donnees<Donnees_glissiere>(h);
    if (d == nullptr || d->programme) return;
    d->code_en_cours = -1;
    Dire_au_parent(h, TB_THUMBPOSITION, s->value());
    Dire_au_parent(h, TB_ENDTRACK, s->value());
  });
  Preparer_widget(s, h, true);
  return s;
}

LRESULT CALLBACK Procedure_glissiere(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT r = 0;
  if (Messages_communs(h, message, wparam, lparam, &r)) return r;
  auto* d = Donnees<Donnees_glissiere>(h);
  QSlider* s = Glissiere(h);
  if (d == nullptr || s == nullptr) return DefWindowProcA(h, message, wparam, lparam);
  switch (message) {
    case TBM_GETPOS: return s->value();
    case TBM_SETPOS: Sans_notification(h, [&] { s->setValue(static_cast<int>(lparam)); }); return 0;
    case TBM_SETRANGE:
      // Both bounds are signed words: without the SHORT casts a minimum of -50 (0xFFCE) would
      // become 65486. The tick interval is redone afterwards because it is measured from the
      // minimum.
      Sans_notification(h,
                        [&] { s->setRange(static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))); });
      Montrer_graduations(h);
      return 0;
    case TBM_SETRANGEMIN: Sans_notification(h, [&] { s->setMinimum(static_cast<int>(lparam)); }); return 0;
    case TBM_SETRANGEMAX: Sans_notification(h, [&] { s->setMaximum(static_cast<int>(lparam)); }); return 0;
    case TBM_GETRANGEMIN: return s->minimum();
    case TBM_GETRANGEMAX: return s->maximum();
    case TBM_SETTIC: {
      const int position = static_cast<int>(lparam);
      // A tick outside the current range is refused. One that is already there succeeds and leaves
      // the set as it was.
      if (position < s->minimum() || position > s->maximum()) return FALSE;
      d->graduations.insert(position);
      Montrer_graduations(h);
      return TRUE;
    }
    case TBM_GETTIC: {
      // The index follows ascending positions, not the order of insertion: ticks set at 50 then 10
      // give 10 for index 0. The two ends counted by TBM_GETNUMTICS are not reachable here unless
      // they were set as ticks.
      if (wparam >= d->graduations.size()) return -1;
      auto it = d->graduations.begin();
      std::advance(it, static_cast<std::ptrdiff_t>(wparam));
      return *it;
    }
    case TBM_CLEARTICS:
      d->graduations.clear();
      Montrer_graduations(h);
      return 0;
    // The two ends count as ticks too.
    case TBM_GETNUMTICS: return static_cast<LRESULT>(d->graduations.size() + 2);
    case TBM_SETPAGESIZE: {
      const int ancienne = s->pageStep();
      s->setPageStep(static_cast<int>(lparam));
      return ancienne;
    }
    case TBM_SETLINESIZE: {
      const int ancienne = s->singleStep();
      s->setSingleStep(static_cast<int>(lparam));
      return ancienne;
    }
    // The slider moves first, silenced so that valueChanged does not report the same move, and the
    // parent then gets the value Qt has kept within the range. At 95 with a page step of 20 and a
    // maximum of 100, vers is 115 and TB_PAGEDOWN carries 100.
    case WM_KEYDOWN: {
      const int avant = s->value();
      int code = -1, vers = avant;
      switch (wparam) {
        case VK_LEFT:
        case VK_UP:
          code = TB_LINEUP;
          vers -= s->singleStep();
          break;
        case VK_RIGHT:
        case VK_DOWN:
          code = TB_LINEDOWN;
          vers += s->singleStep();
          break;
        case VK_PRIOR:
          code = TB_PAGEUP;
          vers -= s->pageStep();
          break;
        case VK_NEXT:
          code = TB_PAGEDOWN;
          vers += s->pageStep();
          break;
        case VK_HOME:
          code = TB_TOP;
          vers = s->minimum();
          break;
        case VK_END:
          code = TB_BOTTOM;
          vers = s->maximum();
          break;
        default: break;
      }
      if (code >= 0) {
        Sans_notification(h, [&] { s->setValue(vers); });
        Dire_au_parent(h, code, s->value());
        Dire_au_parent(h, TB_ENDTRACK, s->value());
      }
      return 0;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

}  // namespace kelm_plateforme
