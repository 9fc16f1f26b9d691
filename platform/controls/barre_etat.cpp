// Status bar ("msctls_statusbar32"): up to 256 parts given by their right
// edges (-1: to the end), a text in each, the borders and minimum height.
#include "controls/controles_internes.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace kelm_plateforme {

namespace {

// Windows' borders: none horizontally, 2 pixels vertically, 2 between parts.
constexpr int Bord_horizontal = 0;
constexpr int Bord_vertical = 2;
constexpr int Espace_parties = 2;

struct Partie {
  int droite = -1;
  std::string texte;
  WORD type = 0;  // SBT_NOBORDERS, SBT_POPOUT
};

struct Donnees_barre_etat : Donnees_controle {
  std::vector<Partie> parties{Partie{}};
  int hauteur_minimale = 0;
  bool simple = false;
  std::string texte_simple;
};

// The rectangle of part i in the bar's client coordinates.
QRect Rect_partie(const Donnees_barre_etat& d, int i, const QRect& client) {
  const int gauche = i == 0 ? Bord_horizontal : d.parties[static_cast<std::size_t>(i - 1)].droite + Espace_parties;
  int droite = d.parties[static_cast<std::size_t>(i)].droite;
  if (droite < 0 || droite > client.width()) droite = client.width();
  return QRect(QPoint(gauche, Bord_vertical),
               QPoint(std::max(gauche, droite) - 1, client.height() - 1 - Bord_vertical));
}

class Barre_etat : public QWidget {
 public:
  Barre_etat(HWND fenetre, QWidget* parent) : QWidget(parent), fenetre_(fenetre) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    auto* d = Donnees<Donnees_barre_etat>(fenetre_);
    if (d == nullptr) return;
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const int n = d->simple ? 1 : static_cast<int>(d->parties.size());
    for (int i = 0; i < n; ++i) {
      const Partie& partie = d->parties[static_cast<std::size_t>(i)];
      QRect r = d->simple ? rect().adjusted(0, Bord_vertical, 0, -Bord_vertical) : Rect_partie(*d, i, rect());
      if (!(partie.type & SBT_NOBORDERS)) {
        const bool relief = (partie.type & SBT_POPOUT) != 0;
        p.setPen(palette().color(relief ? QPalette::Light : QPalette::Mid));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(relief ? QPalette::Mid : QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
      }
      p.setPen(palette().color(QPalette::WindowText));
      const std::string& t = d->simple ? d->texte_simple : partie.texte;
      // Tabs split a part's text into a left, a centred and a right run.
      const QStringList morceaux = Qt_de_cp1252(t).split(QLatin1Char('\t'));
      const QRect texte = r.adjusted(3, 1, -3, -1);
      const int alignements[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
      for (qsizetype k = 0; k < morceaux.size() && k < 3; ++k)
        p.drawText(texte, alignements[k] | Qt::AlignVCenter | Qt::TextSingleLine, morceaux[k]);
    }
  }

 private:
  HWND fenetre_;
};

}  // namespace

QWidget* Fabriquer_barre_etat(HWND h, QWidget* parent) {
  Attacher_donnees(h, new Donnees_barre_etat);
  auto* w = new Barre_etat(h, parent);
  Preparer_widget(w, h, false);
  return w;
}

LRESULT CALLBACK Procedure_barre_etat(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT r = 0;
  if (Messages_communs(h, message, wparam, lparam, &r)) return r;
  auto* d = Donnees<Donnees_barre_etat>(h);
  if (d == nullptr) return DefWindowProcA(h, message, wparam, lparam);
  QWidget* w = Widget_de(h);
  auto redessiner = [w] {
    if (w) w->update();
  };
  switch (message) {
    case SB_SETPARTS: {
      const int n = static_cast<int>(wparam);
      if (n < 1 || n > 256 || lparam == 0) return FALSE;
      const int* bords = reinterpret_cast<const int*>(lparam);
      d->parties.resize(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) d->parties[static_cast<std::size_t>(i)].droite = bords[i];
      redessiner();
      return TRUE;
    }
    case SB_GETPARTS: {
      const int n = static_cast<int>(d->parties.size());
      if (lparam != 0)
        for (int i = 0; i < std::min(n, static_cast<int>(wparam)); ++i)
          reinterpret_cast<int*>(lparam)[i] = d->parties[static_cast<std::size_t>(i)].droite;
      return n;
    }
    case SB_SETTEXTA: {
      const int partie = static_cast<int>(wparam & 0xFF);
      if (partie == 0xFF) {
        d->texte_simple = Texte_de(lparam);
      } else {
        if (partie >= static_cast<int>(d->parties.size())) return FALSE;
        d->parties[static_cast<std::size_t>(partie)].texte = Texte_de(lparam);
        d->parties[static_cast<std::size_t>(partie)].type = static_cast<WORD>(wparam & 0xFF00);
      }
      redessiner();
      return TRUE;
    }
    case SB_GETTEXTA:
    case SB_GETTEXTLENGTHA: {
      const int partie = static_cast<int>(wparam & 0xFF);
      if (partie >= static_cast<int>(d->parties.size())) return 0;
      const Partie& p = d->parties[static_cast<std::size_t>(partie)];
      if (message == SB_GETTEXTA && lparam != 0)
        std::copy(p.texte.c_str(), p.texte.c_str() + p.texte.size() + 1, reinterpret_cast<char*>(lparam));
      return MAKELRESULT(static_cast<WORD>(p.texte.size()), p.type);
    }
    case SB_GETBORDERS: {
      if (lparam == 0) return FALSE;
      int* bords = reinterpret_cast<int*>(lparam);
      bords[0] = Bord_horizontal;
      bords[1] = Bord_vertical;
      bords[2] = Espace_parties;
      return TRUE;
    }
    case SB_SETMINHEIGHT: d->hauteur_minimale = static_cast<int>(wparam); return 0;
    case SB_SIMPLE:
      d->simple = wparam != 0;
      redessiner();
      return 0;
    case SB_GETRECT: {
      const int partie = static_cast<int>(wparam);
      if (partie < 0 || partie >= static_cast<int>(d->parties.size()) || lparam == 0) return FALSE;
      RECT client;
      GetClientRect(h, &client);
      const QRect q = Rect_partie(*d, partie, QRect(0, 0, client.right, client.bottom));
      *reinterpret_cast<RECT*>(lparam) = RECT{q.left(), q.top(), q.right() + 1, q.bottom() + 1};
      return TRUE;
    }
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

}  // namespace kelm_plateforme
