// STATIC: text (left, centred, right), an icon of the resource catalogue by
// name, and filled or framed rectangles. The parent's WM_CTLCOLORSTATIC
// answer gives the colours at each repaint.
#include "controls/controles_internes.h"

#include "kernel/ressources.h"
#include "win_gdi.h"
#include "win_kernel.h"

#include <QPainter>

namespace kelm_plateforme {

namespace {

// Paints static controls on a plain QWidget that keeps only its window handle: style and text are
// read from the window record at each repaint. Procedure_statique changes what is painted.
// WM_CREATE and WM_SETTEXT load the icon named by the window text, STM_SETICON replaces it, and
// the last two ask for a repaint. The icon handle kept here links the message side to paintEvent.
struct Donnees_statique : Donnees_controle {
  HICON icone = nullptr;
};

// Windows shows "&x" as an underlined x; the layer drops the marks.
QString Sans_mnemoniques(const QString& texte) {
  QString r;
  for (qsizetype i = 0; i < texte.size(); ++i) {
    // The mark is skipped and the character after it copied untested, so "A&&B &C" becomes "A&B
    // C". A single mark at the very end has nothing to announce and is kept.
    if (texte[i] == QLatin1Char('&') && i + 1 < texte.size()) ++i;
    r.append(texte[i]);
  }
  return r;
}

class Statique : public QWidget {
 public:
  Statique(HWND fenetre, QWidget* parent) : QWidget(parent), fenetre_(fenetre) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    Fenetre* f = Trouver_fenetre(fenetre_);
    if (f == nullptr) return;
    QPainter p(this);
    const DWORD type = f->style & SS_TYPEMASK;
    const QRect r = rect();
    // Rectangles, frames and the etched line return from inside the switch, so the parent is asked
    // for colours only for icons and text.
    switch (type) {
      case SS_BLACKRECT: {
        const COLORREF cadre = GetSysColor(COLOR_WINDOWFRAME);
        p.fillRect(r, QColor(GetRValue(cadre), GetGValue(cadre), GetBValue(cadre)));
        return;
      }
      case SS_GRAYRECT: p.fillRect(r, QColor(128, 128, 128)); return;
      case SS_WHITERECT: p.fillRect(r, Qt::white); return;
      case SS_BLACKFRAME:
        p.setPen(Qt::black);
        // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and
        // height; without the -1 the right and bottom edges would fall outside the widget.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
      case SS_GRAYFRAME:
        p.setPen(QColor(128, 128, 128));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
      case SS_WHITEFRAME:
        p.setPen(Qt::white);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
      case SS_ETCHEDHORZ:
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, r.width(), 0);
        p.setPen(Qt::white);
        p.drawLine(0, 1, r.width(), 1);
        return;
      default: break;
    }
    const Couleurs_controle c = Demander_couleurs(fenetre_, WM_CTLCOLORSTATIC);
    if (c.fond_defini) p.fillRect(r, c.fond);
    if (type == SS_ICON) {
      auto* d = Donnees<Donnees_statique>(fenetre_);
      const QImage image = d ? Image_icone(d->icone) : QImage();
      if (!image.isNull()) p.drawImage(0, 0, image);
      return;
    }
    int alignement = Qt::AlignTop;
    if (type == SS_CENTER) alignement |= Qt::AlignHCenter;
    else if (type == SS_RIGHT) alignement |= Qt::AlignRight;
    else alignement |= Qt::AlignLeft;
    if (type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE) alignement |= Qt::TextWordWrap;
    // The top flag has to go before the vertical centring is added, or both would be set at once.
    if (f->style & SS_CENTERIMAGE) alignement = (alignement & ~Qt::AlignTop) | Qt::AlignVCenter;
    QString texte = Qt_de_cp1252(f->texte);
    if (!(f->style & SS_NOPREFIX)) texte = Sans_mnemoniques(texte);
    // A disabled control ignores the parent's text colour and takes the palette's disabled one.
    p.setPen(isEnabled() ? c.texte : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(r, alignement, texte);
  }

 private:
  HWND fenetre_;
};

// The text of an SS_ICON control is the resource name of its icon, so the window record must hold
// the style and text before this runs. An empty text leaves no icon; other types are left alone.
void Charger_icone(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  auto* d = Donnees<Donnees_statique>(h);
  if (f == nullptr || d == nullptr || (f->style & SS_TYPEMASK) != SS_ICON) return;
  d->icone = f->texte.empty() ? nullptr : LoadIconA(f->instance, f->texte.c_str());
}

}  // namespace

QWidget* Fabriquer_statique(HWND h, QWidget* parent) {
  Attacher_donnees(h, new Donnees_statique);
  auto* w = new Statique(h, parent);
  Preparer_widget(w, h, false);
  // Without SS_NOTIFY the mouse passes through to the parent, as if the control were not there.
  w->setAttribute(Qt::WA_TransparentForMouseEvents, !(Style(h) & SS_NOTIFY));
  return w;
}

LRESULT CALLBACK Procedure_statique(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT r = 0;
  if (Messages_communs(h, message, wparam, lparam, &r)) return r;
  switch (message) {
    case WM_CREATE: Charger_icone(h); return 0;
    case WM_SETTEXT:
      // The default procedure stores the new text first, because Charger_icone reads the name from
      // the window record.
      r = DefWindowProcA(h, message, wparam, lparam);
      Charger_icone(h);
      if (QWidget* w = Widget_de(h)) w->update();
      return r;
    case STM_SETICON: {
      auto* d = Donnees<Donnees_statique>(h);
      if (d == nullptr) return 0;
      // The old handle goes back to the sender and nothing is destroyed here, so the sender stays
      // in charge of both icons.
      HICON ancienne = d->icone;
      d->icone = reinterpret_cast<HICON>(wparam);
      if (QWidget* w = Widget_de(h)) w->update();
      return reinterpret_cast<LRESULT>(ancienne);
    }
    case STM_GETICON: {
      auto* d = Donnees<Donnees_statique>(h);
      return d ? reinterpret_cast<LRESULT>(d->icone) : 0;
    }
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

}  // namespace kelm_plateforme
