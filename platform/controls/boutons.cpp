// BUTTON: push buttons, check boxes (labelled on the left with BS_LEFTTEXT),
// radio buttons (exclusive inside their WS_GROUP group when automatic), group
// boxes and owner-drawn buttons drawn by the parent into an image through
// WM_DRAWITEM.
#include "controls/controles_internes.h"
#include "controls/groupes.h"

#include "gdi/dc_surface.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace kelm_plateforme {

namespace {

struct Donnees_bouton : Donnees_controle {
  int coche = BST_UNCHECKED;
  bool enfonce = false;
};

DWORD Type_bouton(HWND h) { return Style(h) & BS_TYPEMASK; }

bool Est_case(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}
bool Est_radio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
bool Est_poussoir(DWORD type) { return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW; }

// An owner-drawn button: the parent paints it into an image at each repaint.
class Bouton_dessine : public QAbstractButton {
 public:
  Bouton_dessine(HWND fenetre, QWidget* parent) : QAbstractButton(parent), fenetre_(fenetre) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Button));
    HDC dc = Creer_dc_sur_image(&image, nullptr, fenetre_);
    Fenetre* f = Trouver_fenetre(fenetre_);
    if (dc != nullptr && f != nullptr && f->parent != nullptr) {
      DRAWITEMSTRUCT d{};
      d.CtlType = ODT_BUTTON;
      d.CtlID = static_cast<UINT>(f->identifiant);
      d.itemAction = ODA_DRAWENTIRE;
      d.itemState = (isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0) | (isEnabled() ? 0 : ODS_DISABLED);
      d.hwndItem = fenetre_;
      d.hDC = dc;
      d.rcItem = RECT{0, 0, width(), height()};
      SendMessageA(f->parent, WM_DRAWITEM, static_cast<WPARAM>(d.CtlID), reinterpret_cast<LPARAM>(&d));
    }
    if (dc != nullptr) Liberer_dc_sur_image(dc);
    QPainter(this).drawImage(0, 0, image);
  }

 private:
  HWND fenetre_;
};

// A check box whose label stands left of the box (BS_LEFTTEXT). Qt's
// right-to-left direction would put the box right but also reorder the
// label's punctuation, so the box is placed as right-to-left and the text is
// drawn left-to-right, flush left or, with BS_RIGHT, against the box.
class Case_texte_a_gauche : public QCheckBox {
 public:
  Case_texte_a_gauche(const QString& texte, bool texte_a_droite, QWidget* parent)
      : QCheckBox(texte, parent), texte_a_droite_(texte_a_droite) {}

 protected:
  // The whole control answers clicks, as on Windows.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.direction = Qt::RightToLeft;
    const QRect boite = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    QRect zone_texte = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    zone_texte.setLeft(0);
    zone_texte.setRight(boite.left() - 4);
    QStyleOptionButton option_boite = option;
    option_boite.rect = boite;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option_boite, &peintre, this);
    const int alignement = (texte_a_droite_ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextShowMnemonic;
    style()->drawItemText(&peintre, zone_texte, alignement, option.palette, isEnabled(), text(), QPalette::WindowText);
  }

 private:
  bool texte_a_droite_;
};

void Montrer_coche(HWND h, int etat) {
  QWidget* w = Widget_de(h);
  if (auto* c = qobject_cast<QCheckBox*>(w)) {
    c->setCheckState(etat == BST_CHECKED         ? Qt::Checked
                     : etat == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                 : Qt::Unchecked);
  } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
    r->setChecked(etat == BST_CHECKED);
  }
}

void Positionner_coche(HWND h, int etat) {
  if (auto* d = Donnees<Donnees_bouton>(h)) d->coche = etat;
  Montrer_coche(h, etat);
}

// What a click does before the parent hears of it, as Windows' automatic styles.
void Cliquer(HWND h) {
  const DWORD type = Type_bouton(h);
  auto* d = Donnees<Donnees_bouton>(h);
  if (d != nullptr) {
    if (type == BS_AUTOCHECKBOX) {
      Positionner_coche(h, d->coche == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    } else if (type == BS_AUTO3STATE) {
      Positionner_coche(h, (d->coche + 1) % 3);
    } else if (type == BS_AUTORADIOBUTTON) {
      for (HWND autre : Groupe_de(h))
        if (autre != h && (Style(autre) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
          SendMessageA(autre, BM_SETCHECK, BST_UNCHECKED, 0);
      Positionner_coche(h, BST_CHECKED);
    } else {
      // Manual boxes keep their state: the parent sets it.
      Montrer_coche(h, d->coche);
    }
  }
  Notifier(h, BN_CLICKED);
}

QString Texte_qt(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  return f ? Qt_de_cp1252(f->texte) : QString();
}

// Qt would make "&X" a shortcut of its own; the dialog manager handles it.
void Donner_texte(QAbstractButton* b, const QString& texte) {
  b->setText(texte);
  b->setShortcut(QKeySequence());
}

}  // namespace

QWidget* Fabriquer_bouton(HWND h, QWidget* parent) {
  Attacher_donnees(h, new Donnees_bouton);
  const DWORD style = Style(h);
  const DWORD type = style & BS_TYPEMASK;
  QWidget* w = nullptr;
  if (type == BS_GROUPBOX) {
    auto* g = new QGroupBox(Texte_qt(h), parent);
    Preparer_widget(g, h, false);
    return g;
  }
  QAbstractButton* b = nullptr;
  if (Est_case(type)) {
    auto* c = (style & BS_LEFTTEXT) ? new Case_texte_a_gauche(Texte_qt(h), (style & BS_CENTER) == BS_RIGHT, parent)
                                    : new QCheckBox(Texte_qt(h), parent);
    c->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
    b = c;
  } else if (Est_radio(type)) {
    auto* r = new QRadioButton(Texte_qt(h), parent);
    r->setAutoExclusive(false);
    b = r;
  } else if (type == BS_OWNERDRAW) {
    b = new Bouton_dessine(h, parent);
  } else {
    auto* p = new QPushButton(Texte_qt(h), parent);
    p->setAutoDefault(false);
    p->setDefault(type == BS_DEFPUSHBUTTON);
    b = p;
  }
  if ((style & BS_LEFTTEXT) && Est_radio(type)) b->setLayoutDirection(Qt::RightToLeft);
  // A click from Qt: undo Qt's own toggle, then apply Windows' rule.
  QObject::connect(b, &QAbstractButton::clicked, b, [h] {
    if (Trouver_fenetre(h)) Cliquer(h);
  });
  b->setShortcut(QKeySequence());
  w = b;
  Preparer_widget(w, h, true);
  return w;
}

LRESULT CALLBACK Procedure_bouton(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT r = 0;
  if (Messages_communs(h, message, wparam, lparam, &r)) return r;
  auto* d = Donnees<Donnees_bouton>(h);
  const DWORD type = Type_bouton(h);
  switch (message) {
    case WM_SETTEXT: {
      r = DefWindowProcA(h, message, wparam, lparam);
      QWidget* w = Widget_de(h);
      if (auto* b = qobject_cast<QAbstractButton*>(w)) Donner_texte(b, Texte_qt(h));
      else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(Texte_qt(h));
      return r;
    }
    case BM_GETCHECK: return d && !Est_poussoir(type) ? d->coche : 0;
    case BM_SETCHECK:
      if (d && (Est_case(type) || Est_radio(type))) Positionner_coche(h, static_cast<int>(wparam) & 3);
      return 0;
    case BM_GETSTATE: return d ? (d->coche | (d->enfonce ? BST_PUSHED : 0) | (GetFocus() == h ? BST_FOCUS : 0)) : 0;
    case BM_SETSTATE:
      if (d) d->enfonce = wparam != 0;
      if (auto* b = Widget_controle<QAbstractButton>(h)) b->setDown(wparam != 0);
      return 0;
    case BM_SETSTYLE: {
      Fenetre* f = Trouver_fenetre(h);
      if (f == nullptr) return 0;
      f->style = (f->style & ~0xFFFFu) | static_cast<DWORD>(wparam & 0xFFFF);
      if (auto* p = Widget_controle<QPushButton>(h)) p->setDefault((wparam & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
      return 0;
    }
    case BM_CLICK:
      if (IsWindowEnabled(h)) Cliquer(h);
      return 0;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_BUTTON;
      if (type == BS_DEFPUSHBUTTON) code |= DLGC_DEFPUSHBUTTON;
      else if (type == BS_PUSHBUTTON || type == BS_OWNERDRAW) code |= DLGC_UNDEFPUSHBUTTON;
      else if (Est_radio(type)) code |= DLGC_RADIOBUTTON;
      else if (type == BS_GROUPBOX) code = DLGC_STATIC;
      return code;
    }
    case WM_KEYDOWN:
      if (wparam == VK_SPACE && type != BS_GROUPBOX) SendMessageA(h, BM_SETSTATE, TRUE, 0);
      return 0;
    case WM_KEYUP:
      if (wparam == VK_SPACE && d && d->enfonce) {
        SendMessageA(h, BM_SETSTATE, FALSE, 0);
        Cliquer(h);
      }
      return 0;
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

}  // namespace kelm_plateforme
