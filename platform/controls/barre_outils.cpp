// Tool bar ("ToolbarWindow32"): buttons drawn from a bitmap strip, wrapped
// into rows by TBSTATE_WRAP, greyed when disabled and sunken when checked;
// a click sends WM_COMMAND to the parent, and with TBSTYLE_TOOLTIPS the
// parent is asked for each button's tooltip through WM_NOTIFY TTN_NEEDTEXT.
#include "controls/barre_outils.h"
#include "controls/controles_internes.h"

#include "gdi/gdi_interne.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cstring>
#include <vector>

namespace kelm_plateforme {

namespace {

constexpr int Largeur_separateur = 8;

struct Donnees_barre_outils : Donnees_controle {
  std::vector<TBBUTTON> boutons;
  QImage images;  // the strip, cells side by side
  int cellules = 0;
  QSize taille_bouton{24, 22};
  QSize taille_image{16, 15};
  int enfonce = -1;  // index of the button under a pressed mouse
  std::string derniere_bulle;
};

Donnees_barre_outils* Barre(HWND h) { return Donnees<Donnees_barre_outils>(h); }

int Index_de(const Donnees_barre_outils& d, int commande) {
  for (std::size_t i = 0; i < d.boutons.size(); ++i)
    if (d.boutons[i].idCommand == commande && !(d.boutons[i].fsStyle & TBSTYLE_SEP)) return static_cast<int>(i);
  return -1;
}

// Buttons left to right from (0, 0), a new row after each TBSTATE_WRAP item;
// hidden buttons take no room.
std::vector<QRect> Disposer(const Donnees_barre_outils& d) {
  std::vector<QRect> rects(d.boutons.size());
  int x = 0, y = 0, hauteur_rangee = 0;
  for (std::size_t i = 0; i < d.boutons.size(); ++i) {
    const TBBUTTON& b = d.boutons[i];
    if (b.fsState & TBSTATE_HIDDEN) {
      rects[i] = QRect();
    } else if (b.fsStyle & TBSTYLE_SEP) {
      const int largeur = b.iBitmap > 0 ? b.iBitmap : Largeur_separateur;
      rects[i] = QRect(x, y, largeur, d.taille_bouton.height());
      x += largeur;
      hauteur_rangee =
          std::max(hauteur_rangee, (b.fsState & TBSTATE_WRAP) && x == largeur ? largeur : d.taille_bouton.height());
    } else {
      rects[i] = QRect(QPoint(x, y), d.taille_bouton);
      x += d.taille_bouton.width();
      hauteur_rangee = std::max(hauteur_rangee, d.taille_bouton.height());
    }
    if (b.fsState & TBSTATE_WRAP) {
      y += hauteur_rangee;
      x = 0;
      hauteur_rangee = 0;
    }
  }
  return rects;
}

int Bouton_en(const Donnees_barre_outils& d, const QPoint& p) {
  const std::vector<QRect> rects = Disposer(d);
  for (std::size_t i = 0; i < rects.size(); ++i)
    if (rects[i].contains(p) && !(d.boutons[i].fsStyle & TBSTYLE_SEP)) return static_cast<int>(i);
  return -1;
}

QImage Cellule(const Donnees_barre_outils& d, int index) {
  if (index < 0 || index >= d.cellules || d.images.isNull()) return {};
  const int largeur = d.images.width() / std::max(1, d.cellules);
  return d.images.copy(index * largeur, 0, largeur, d.images.height());
}

// The disabled look: the picture in light grey, as Windows embosses it.
QImage Grisee(const QImage& image) {
  QImage g = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < g.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(g.scanLine(y));
    for (int x = 0; x < g.width(); ++x) {
      const int gris = qGray(ligne[x]);
      const int clair = 128 + gris / 2;
      ligne[x] = qRgba(clair, clair, clair, qAlpha(ligne[x]));
    }
  }
  return g;
}

class Barre_outils : public QWidget {
 public:
  Barre_outils(HWND fenetre, QWidget* parent) : QWidget(parent), fenetre_(fenetre) { setMouseTracking(true); }

 protected:
  void paintEvent(QPaintEvent*) override {
    Donnees_barre_outils* d = Barre(fenetre_);
    if (d == nullptr) return;
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const std::vector<QRect> rects = Disposer(*d);
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const TBBUTTON& b = d->boutons[i];
      const QRect& r = rects[i];
      if (r.isNull() || (b.fsStyle & TBSTYLE_SEP)) continue;
      const bool actif = (b.fsState & TBSTATE_ENABLED) != 0;
      const bool enfonce = (b.fsState & (TBSTATE_CHECKED | TBSTATE_PRESSED)) || d->enfonce == static_cast<int>(i);
      if (b.fsState & TBSTATE_CHECKED) p.fillRect(r.adjusted(1, 1, -1, -1), palette().color(QPalette::Midlight));
      p.setPen(palette().color(enfonce ? QPalette::Dark : QPalette::Light));
      p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
      p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
      p.setPen(palette().color(enfonce ? QPalette::Light : QPalette::Dark));
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
      QImage image = Cellule(*d, b.iBitmap);
      if (image.isNull()) continue;
      if (!actif) image = Grisee(image);
      const QSize t = d->taille_image;
      QPoint coin = r.center() - QPoint(t.width() / 2, t.height() / 2) + QPoint(1, 1);
      if (enfonce) coin += QPoint(1, 1);
      p.drawImage(QRect(coin, t), image);
    }
  }

  void mousePressEvent(QMouseEvent* e) override {
    Donnees_barre_outils* d = Barre(fenetre_);
    if (d == nullptr || e->button() != Qt::LeftButton) return;
    const int i = Bouton_en(*d, e->position().toPoint());
    if (i >= 0 && (d->boutons[static_cast<std::size_t>(i)].fsState & TBSTATE_ENABLED)) d->enfonce = i;
    update();
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    Donnees_barre_outils* d = Barre(fenetre_);
    if (d == nullptr || e->button() != Qt::LeftButton) return;
    const int i = d->enfonce;
    d->enfonce = -1;
    update();
    if (i >= 0 && Bouton_en(*d, e->position().toPoint()) == i) Cliquer_bouton(fenetre_, i);
  }

  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip) {
      auto* aide = static_cast<QHelpEvent*>(e);
      Donnees_barre_outils* d = Barre(fenetre_);
      const int i = d ? Bouton_en(*d, aide->pos()) : -1;
      const std::string texte =
          i >= 0 ? Demander_bulle(fenetre_, d->boutons[static_cast<std::size_t>(i)].idCommand) : std::string();
      if (texte.empty()) QToolTip::hideText();
      else QToolTip::showText(aide->globalPos(), Qt_de_cp1252(texte), this);
      return true;
    }
    return QWidget::event(e);
  }

 private:
  HWND fenetre_;
};

}  // namespace

void Cliquer_bouton(HWND barre, int index) {
  Donnees_barre_outils* d = Barre(barre);
  Fenetre* f = Trouver_fenetre(barre);
  if (d == nullptr || f == nullptr || index < 0 || index >= static_cast<int>(d->boutons.size())) return;
  TBBUTTON& b = d->boutons[static_cast<std::size_t>(index)];
  if (!(b.fsState & TBSTATE_ENABLED) || (b.fsStyle & TBSTYLE_SEP)) return;
  if (b.fsStyle & TBSTYLE_CHECK) b.fsState ^= TBSTATE_CHECKED;
  if (QWidget* w = Widget_de(barre)) w->update();
  if (f->parent)
    SendMessageA(f->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(b.idCommand), BN_CLICKED),
                 reinterpret_cast<LPARAM>(barre));
}

std::string Demander_bulle(HWND barre, int commande) {
  Donnees_barre_outils* d = Barre(barre);
  Fenetre* f = Trouver_fenetre(barre);
  if (d == nullptr || f == nullptr || f->parent == nullptr || !(f->style & TBSTYLE_TOOLTIPS)) return {};
  NMTTDISPINFOA demande{};
  demande.hdr.hwndFrom = barre;
  demande.hdr.idFrom = static_cast<UINT_PTR>(commande);
  demande.hdr.code = TTN_NEEDTEXTA;
  demande.lpszText = demande.szText;
  SendMessageA(f->parent, WM_NOTIFY, static_cast<WPARAM>(commande), reinterpret_cast<LPARAM>(&demande));
  std::string texte;
  if (demande.lpszText != nullptr && !IS_INTRESOURCE(demande.lpszText)) {
    // The answer may point at the buffer or anywhere else; read at most 80 bytes of the buffer.
    if (demande.lpszText == demande.szText)
      texte.assign(demande.szText, strnlen(demande.szText, sizeof demande.szText));
    else texte = demande.lpszText;
  }
  d->derniere_bulle = texte;
  return texte;
}

QWidget* Fabriquer_barre_outils(HWND h, QWidget* parent) {
  Attacher_donnees(h, new Donnees_barre_outils);
  auto* w = new Barre_outils(h, parent);
  Preparer_widget(w, h, false);
  return w;
}

LRESULT CALLBACK Procedure_barre_outils(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT r = 0;
  if (Messages_communs(h, message, wparam, lparam, &r)) return r;
  Donnees_barre_outils* d = Barre(h);
  if (d == nullptr) return DefWindowProcA(h, message, wparam, lparam);
  QWidget* w = Widget_de(h);
  auto redessiner = [w] {
    if (w) w->update();
  };
  const int commande = static_cast<int>(wparam);
  const int index = Index_de(*d, commande);
  auto changer_etat = [&](BYTE bit, bool mettre) -> LRESULT {
    if (index < 0) return FALSE;
    BYTE& etat = d->boutons[static_cast<std::size_t>(index)].fsState;
    etat = mettre ? (etat | bit) : (etat & ~bit);
    redessiner();
    return TRUE;
  };
  auto etat = [&](BYTE bit) -> LRESULT {
    return index >= 0 && (d->boutons[static_cast<std::size_t>(index)].fsState & bit) ? TRUE : FALSE;
  };
  switch (message) {
    // The structures are the layer's own TBBUTTON whatever size the caller names.
    case TB_BUTTONSTRUCTSIZE: return 0;
    case TB_SETBUTTONSIZE:
      d->taille_bouton =
          QSize(std::max(1, static_cast<int>(LOWORD(lparam))), std::max(1, static_cast<int>(HIWORD(lparam))));
      redessiner();
      return TRUE;
    case TB_GETBUTTONSIZE: return MAKELRESULT(d->taille_bouton.width(), d->taille_bouton.height());
    case TB_SETBITMAPSIZE:
      d->taille_image =
          QSize(std::max(1, static_cast<int>(LOWORD(lparam))), std::max(1, static_cast<int>(HIWORD(lparam))));
      redessiner();
      return TRUE;
    case TB_ADDBITMAP: {
      const auto* ajout = reinterpret_cast<const TBADDBITMAP*>(lparam);
      if (ajout == nullptr || wparam == 0 || ajout->hInst != nullptr) return -1;
      auto* bitmap = Objet_de_type<Bitmap_gdi>(reinterpret_cast<HGDIOBJ>(ajout->nID), Type_objet::bitmap);
      if (bitmap == nullptr || bitmap->image.isNull()) return -1;
      const int premier = d->cellules;
      const QImage bande = bitmap->image.convertToFormat(QImage::Format_ARGB32);
      const int largeur_cellule = bande.width() / static_cast<int>(wparam);
      if (d->images.isNull()) {
        d->images = bande.copy(0, 0, largeur_cellule * static_cast<int>(wparam), bande.height());
      } else {
        QImage jointe(d->images.width() + largeur_cellule * static_cast<int>(wparam),
                      std::max(d->images.height(), bande.height()), QImage::Format_ARGB32);
        jointe.fill(Qt::transparent);
        QPainter p(&jointe);
        p.drawImage(0, 0, d->images);
        p.drawImage(d->images.width(), 0, bande);
        d->images = jointe;
      }
      d->cellules += static_cast<int>(wparam);
      redessiner();
      return premier;
    }
    case TB_ADDBUTTONSA:
    case TB_INSERTBUTTONA: {
      const auto* boutons = reinterpret_cast<const TBBUTTON*>(lparam);
      if (boutons == nullptr) return FALSE;
      if (message == TB_ADDBUTTONSA) {
        d->boutons.insert(d->boutons.end(), boutons, boutons + wparam);
      } else {
        const std::size_t position = std::min<std::size_t>(wparam, d->boutons.size());
        d->boutons.insert(d->boutons.begin() + static_cast<std::ptrdiff_t>(position), *boutons);
      }
      redessiner();
      return TRUE;
    }
    case TB_DELETEBUTTON:
      if (wparam >= d->boutons.size()) return FALSE;
      d->boutons.erase(d->boutons.begin() + static_cast<std::ptrdiff_t>(wparam));
      redessiner();
      return TRUE;
    case TB_BUTTONCOUNT: return static_cast<LRESULT>(d->boutons.size());
    case TB_GETBUTTON:
      if (wparam >= d->boutons.size() || lparam == 0) return FALSE;
      *reinterpret_cast<TBBUTTON*>(lparam) = d->boutons[wparam];
      return TRUE;
    case TB_COMMANDTOINDEX: return index;
    case TB_GETITEMRECT: {
      if (wparam >= d->boutons.size() || lparam == 0) return FALSE;
      const QRect q = Disposer(*d)[wparam];
      *reinterpret_cast<RECT*>(lparam) = RECT{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
      return TRUE;
    }
    case TB_ENABLEBUTTON: return changer_etat(TBSTATE_ENABLED, LOWORD(lparam) != 0);
    case TB_CHECKBUTTON: return changer_etat(TBSTATE_CHECKED, LOWORD(lparam) != 0);
    case TB_PRESSBUTTON: return changer_etat(TBSTATE_PRESSED, LOWORD(lparam) != 0);
    case TB_HIDEBUTTON: return changer_etat(TBSTATE_HIDDEN, LOWORD(lparam) != 0);
    case TB_ISBUTTONENABLED: return etat(TBSTATE_ENABLED);
    case TB_ISBUTTONCHECKED: return etat(TBSTATE_CHECKED);
    case TB_ISBUTTONPRESSED: return etat(TBSTATE_PRESSED);
    case TB_ISBUTTONHIDDEN: return etat(TBSTATE_HIDDEN);
    case TB_GETSTATE: return index >= 0 ? d->boutons[static_cast<std::size_t>(index)].fsState : -1;
    case TB_SETSTATE:
      if (index < 0) return FALSE;
      d->boutons[static_cast<std::size_t>(index)].fsState = static_cast<BYTE>(LOWORD(lparam));
      redessiner();
      return TRUE;
    case TB_CHANGEBITMAP:
      if (index < 0) return FALSE;
      d->boutons[static_cast<std::size_t>(index)].iBitmap = static_cast<int>(lparam);
      redessiner();
      return TRUE;
    case TB_GETBITMAP: return index >= 0 ? d->boutons[static_cast<std::size_t>(index)].iBitmap : 0;
    case TB_AUTOSIZE: return 0;
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

}  // namespace kelm_plateforme
