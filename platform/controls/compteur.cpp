// Up-down control ("msctls_updown32"): two arrows that step a position inside
// a range, written into the buddy window (with UDS_SETBUDDYINT); with
// UDS_AUTOBUDDY the buddy is the sibling created just before it.
#include "controls/controles_internes.h"
#include "controls/groupes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cstdlib>

namespace kelm_plateforme {

namespace {

struct Donnees_compteur : Donnees_controle {
  int minimum = 100;  // Windows' default range runs from 100 down to 0
  int maximum = 0;
  int position = 0;
  HWND copain = nullptr;
};

// The buddy's text read back as the position, as Windows does before a step.
void Lire_copain(HWND h, Donnees_compteur& d) {
  if (!(Style(h) & UDS_SETBUDDYINT) || !IsWindow(d.copain)) return;
  char texte[64] = {};
  GetWindowTextA(d.copain, texte, sizeof texte);
  char* fin = nullptr;
  const long valeur = std::strtol(texte, &fin, 10);
  if (fin != texte) d.position = static_cast<int>(valeur);
}

void Ecrire_copain(HWND h, const Donnees_compteur& d) {
  if (!(Style(h) & UDS_SETBUDDYINT) || !IsWindow(d.copain)) return;
  SetWindowTextA(d.copain, std::to_string(d.position).c_str());
}

int Borner(const Donnees_compteur& d, int valeur) {
  return std::clamp(valeur, std::min(d.minimum, d.maximum), std::max(d.minimum, d.maximum));
}

// One step up (+1) or down (-1); "up" goes toward the maximum.
void Pas(HWND h, int sens) {
  auto* d = Donnees<Donnees_compteur>(h);
  Fenetre* f = Trouver_fenetre(h);
  if (d == nullptr || f == nullptr) return;
  Lire_copain(h, *d);
  const int delta = (d->maximum >= d->minimum) ? sens : -sens;
  int vers = d->position + delta;
  const int bas = std::min(d->minimum, d->maximum), haut = std::max(d->minimum, d->maximum);
  if (vers < bas || vers > haut) {
    if (!(f->style & UDS_WRAP)) vers = Borner(*d, vers);
    else vers = vers < bas ? haut : bas;
  }
  if (f->parent) {
    struct {
      NMHDR hdr;
      int iPos;
      int iDelta;
    } avis{{h, f->identifiant, UDN_DELTAPOS}, d->position, delta};
    if (SendMessageA(f->parent, WM_NOTIFY, f->identifiant, reinterpret_cast<LPARAM>(&avis)) != 0) return;
  }
  if (vers == d->position) return;
  d->position = vers;
  Ecrire_copain(h, *d);
  if (f->parent) {
    const UINT message = (f->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    SendMessageA(f->parent, message, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(d->position)),
                 reinterpret_cast<LPARAM>(h));
    SendMessageA(f->parent, message, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(d->position)),
                 reinterpret_cast<LPARAM>(h));
  }
}

class Compteur : public QWidget {
 public:
  Compteur(HWND fenetre, QWidget* parent) : QWidget(parent), fenetre_(fenetre) {}

 protected:
  bool Horizontal() const { return (Style(fenetre_) & UDS_HORZ) != 0; }
  QRect Moitie(bool haut) const {
    if (Horizontal())
      return haut ? QRect(width() / 2, 0, width() - width() / 2, height()) : QRect(0, 0, width() / 2, height());
    return haut ? QRect(0, 0, width(), height() / 2) : QRect(0, height() / 2, width(), height() - height() / 2);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (bool haut : {true, false}) {
      QStyleOption o;
      o.initFrom(this);
      o.rect = Moitie(haut);
      if (enfonce_ == (haut ? 1 : -1)) o.state |= QStyle::State_Sunken;
      style()->drawPrimitive(QStyle::PE_PanelButtonTool, &o, &p, this);
      const QStyle::PrimitiveElement fleche =
          Horizontal() ? (haut ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft)
                       : (haut ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown);
      style()->drawPrimitive(fleche, &o, &p, this);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !isEnabled()) return;
    enfonce_ = Moitie(true).contains(e->position().toPoint()) ? 1 : -1;
    update();
    Pas(fenetre_, enfonce_);
  }
  void mouseReleaseEvent(QMouseEvent*) override {
    enfonce_ = 0;
    update();
  }

 private:
  HWND fenetre_;
  int enfonce_ = 0;
};

}  // namespace

QWidget* Fabriquer_compteur(HWND h, QWidget* parent) {
  Attacher_donnees(h, new Donnees_compteur);
  auto* w = new Compteur(h, parent);
  Preparer_widget(w, h, false);
  return w;
}

LRESULT CALLBACK Procedure_compteur(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT r = 0;
  if (Messages_communs(h, message, wparam, lparam, &r)) return r;
  auto* d = Donnees<Donnees_compteur>(h);
  if (d == nullptr) return DefWindowProcA(h, message, wparam, lparam);
  switch (message) {
    case WM_CREATE:
      if (Style(h) & UDS_AUTOBUDDY) {
        const std::vector<HWND> freres = Enfants_de(GetParent(h));
        const auto ici = std::find(freres.begin(), freres.end(), h);
        if (ici != freres.end() && ici != freres.begin()) d->copain = *(ici - 1);
      }
      return 0;
    case UDM_SETRANGE:
      d->maximum = static_cast<SHORT>(LOWORD(lparam));
      d->minimum = static_cast<SHORT>(HIWORD(lparam));
      d->position = Borner(*d, d->position);
      return 0;
    case UDM_SETRANGE32:
      d->minimum = static_cast<int>(wparam);
      d->maximum = static_cast<int>(lparam);
      d->position = Borner(*d, d->position);
      return 0;
    case UDM_GETRANGE: return MAKELRESULT(static_cast<WORD>(d->maximum), static_cast<WORD>(d->minimum));
    case UDM_GETRANGE32:
      if (wparam) *reinterpret_cast<int*>(wparam) = d->minimum;
      if (lparam) *reinterpret_cast<int*>(lparam) = d->maximum;
      return 0;
    case UDM_SETPOS: {
      const int ancienne = d->position;
      d->position = Borner(*d, static_cast<SHORT>(LOWORD(lparam)));
      Ecrire_copain(h, *d);
      return ancienne;
    }
    case UDM_GETPOS: Lire_copain(h, *d); return MAKELRESULT(static_cast<WORD>(d->position), 0);
    case UDM_SETBUDDY: {
      HWND ancien = d->copain;
      d->copain = reinterpret_cast<HWND>(wparam);
      return reinterpret_cast<LRESULT>(ancien);
    }
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(d->copain);
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      if (wparam == VK_UP || wparam == VK_RIGHT) Pas(h, 1);
      else if (wparam == VK_DOWN || wparam == VK_LEFT) Pas(h, -1);
      return 0;
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

}  // namespace kelm_plateforme
