// LISTBOX over QListWidget: strings with their item data, the current
// selection, and LBN_SELCHANGE and LBN_DBLCLK for the user's actions only.
#include "controls/controles_internes.h"

#include <QListWidget>

#include <algorithm>
#include <cstring>

namespace kelm_plateforme {

namespace {

// Answers the Win32 list box messages with a QListWidget, whose items hold the strings and, under
// Qt::UserRole, the item data. Fabriquer_liste builds the widget and connects its signals;
// Procedure_liste reads and changes it message by message. Both sides share the programme flag
// kept here: while it is set, a change of the current row sends no LBN_SELCHANGE. Changes asked
// for by messages therefore run inside Sans_notification, and keyboard moves send the notification
// themselves from Deplacer.
struct Donnees_liste : Donnees_controle {
  bool programme = false;  // the layer itself is changing the selection
};

QListWidget* Liste(HWND h) { return Widget_controle<QListWidget>(h); }

std::string Ligne(QListWidget* l, int i) { return Cp1252_de_qt(l->item(i)->text()); }

bool Notifie(HWND h) { return (Style(h) & LBS_NOTIFY) != 0; }

// Runs a change of the layer's own without notifications.
template <class F>
void Sans_notification(HWND h, F f) {
  // The previous value is put back rather than false, so a nested call does not turn notifications
  // on again while the outer change still runs.
  auto* d = Donnees<Donnees_liste>(h);
  const bool ancien = d ? d->programme : false;
  if (d) d->programme = true;
  f();
  if (d) d->programme = ancien;
}

// A negative index means the end, or the sorted place in an LBS_SORT list. LB_INSERTSTRING turns
// its own negative index into the count first, so it keeps its position even in a sorted list.
int Inserer(HWND h, QListWidget* l, int index, const std::string& texte) {
  auto* element = new QListWidgetItem(Qt_de_cp1252(texte));
  if ((Style(h) & LBS_SORT) && index < 0) {
    // Sorted lists compare without regard to case, as Windows does.
    index = 0;
    // Equal strings are passed over too, so a duplicate lands after those already there: adding
    // "b" to a, B, c stops at c and gives 2.
    while (index < l->count() && QString::compare(l->item(index)->text(), element->text(), Qt::CaseInsensitive) <= 0)
      ++index;
  }
  if (index < 0 || index > l->count()) index = l->count();
  Sans_notification(h, [&] { l->insertItem(index, element); });
  return index;
}

// Searches in a circle from the item after depart, which is itself tried last. A prefix is enough
// unless exact is set.
int Chercher(QListWidget* l, WPARAM depart, const std::string& texte, bool exact) {
  const int n = l->count();
  if (n == 0) return LB_ERR;
  const int debut = static_cast<int>(static_cast<INT_PTR>(depart));
  const QString cherche = Qt_de_cp1252(texte);
  for (int k = 1; k <= n; ++k) {
    // With n = 4 and depart 2 the order is 3, 0, 1, 2; any negative depart counts as -1 and gives
    // 0, 1, 2, 3.
    const int i = ((debut < 0 ? -1 : debut) + k) % n;
    const QString t = l->item(i)->text();
    if (exact ? t.compare(cherche, Qt::CaseInsensitive) == 0 : t.startsWith(cherche, Qt::CaseInsensitive)) return i;
  }
  return LB_ERR;
}

// The target is clamped, so Page Down near the end stops on the last row, and a move that lands on
// the current row sends nothing. The signal is silenced during the change because LBN_SELCHANGE is
// sent explicitly afterwards.
void Deplacer(HWND h, QListWidget* l, int vers) {
  if (l->count() == 0) return;
  vers = std::clamp(vers, 0, l->count() - 1);
  if (vers == l->currentRow()) return;
  Sans_notification(h, [&] { l->setCurrentRow(vers); });
  if (Notifie(h)) Notifier(h, LBN_SELCHANGE);
}

}  // namespace

QWidget* Fabriquer_liste(HWND h, QWidget* parent) {
  Attacher_donnees(h, new Donnees_liste);
  auto* l = new QListWidget(parent);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setUniformItemSizes(true);
  l->setVerticalScrollBarPolicy((Style(h) & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (!(Style(h) & WS_BORDER)) l->setFrameShape(QFrame::NoFrame);
  // The handler captures h and looks the data up at each signal, so one that arrives when the data
  // is gone does nothing.
  QObject::connect(l, &QListWidget::currentRowChanged, l, [h](int) {
    auto* d = Donnees<Donnees_liste>(h);
    if (d && !d->programme && Notifie(h)) Notifier(h, LBN_SELCHANGE);
  });
  QObject::connect(l, &QListWidget::itemDoubleClicked, l, [h](QListWidgetItem*) {
    if (Trouver_fenetre(h) && Notifie(h)) Notifier(h, LBN_DBLCLK);
  });
  Preparer_widget(l, h, true);
  return l;
}

LRESULT CALLBACK Procedure_liste(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT r = 0;
  if (Messages_communs(h, message, wparam, lparam, &r)) return r;
  QListWidget* l = Liste(h);
  if (l == nullptr) return DefWindowProcA(h, message, wparam, lparam);
  const int n = l->count();
  // The signed cast turns a (WPARAM)-1 back into -1, which the range tests below rely on.
  const int index = static_cast<int>(static_cast<INT_PTR>(wparam));
  switch (message) {
    case LB_ADDSTRING: return Inserer(h, l, -1, Texte_de(lparam));
    case LB_INSERTSTRING:
      if (index > n) return LB_ERR;
      return Inserer(h, l, index < 0 ? n : index, Texte_de(lparam));
    case LB_DELETESTRING:
      if (index < 0 || index >= n) return LB_ERR;
      // takeItem gives up ownership, so the item must be deleted here. Removing the current row
      // makes Qt choose another, which must not look like a user's choice.
      Sans_notification(h, [&] { delete l->takeItem(index); });
      return l->count();
    case LB_RESETCONTENT: Sans_notification(h, [&] { l->clear(); }); return 0;
    case LB_GETCOUNT: return n;
    case LB_GETCURSEL: {
      const int i = l->currentRow();
      // Qt can keep a current item that is not selected; that counts as no selection.
      return i >= 0 && l->item(i)->isSelected() ? i : LB_ERR;
    }
    case LB_SETCURSEL:
      Sans_notification(h, [&] {
        if (index >= 0 && index < n) {
          l->setCurrentRow(index);
          l->scrollToItem(l->item(index));
        } else {
          l->setCurrentRow(-1);
          l->clearSelection();
        }
      });
      return index >= 0 && index < n ? index : LB_ERR;
    case LB_GETSEL: return index >= 0 && index < n ? (l->item(index)->isSelected() ? 1 : 0) : LB_ERR;
    case LB_GETTEXT: {
      if (index < 0 || index >= n || lparam == 0) return LB_ERR;
      const std::string t = Ligne(l, index);
      // The message carries no buffer size: the caller must have room for LB_GETTEXTLEN + 1 bytes.
      std::memcpy(reinterpret_cast<char*>(lparam), t.c_str(), t.size() + 1);
      return static_cast<LRESULT>(t.size());
    }
    case LB_GETTEXTLEN: return index >= 0 && index < n ? static_cast<LRESULT>(Ligne(l, index).size()) : LB_ERR;
    case LB_GETITEMDATA:
      return index >= 0 && index < n ? l->item(index)->data(Qt::UserRole).value<qlonglong>() : LB_ERR;
    case LB_SETITEMDATA:
      if (index < 0 || index >= n) return LB_ERR;
      l->item(index)->setData(Qt::UserRole, static_cast<qlonglong>(lparam));
      return 0;
    case LB_FINDSTRING: return Chercher(l, wparam, Texte_de(lparam), false);
    case LB_FINDSTRINGEXACT: return Chercher(l, wparam, Texte_de(lparam), true);
    case LB_SELECTSTRING: {
      const int i = Chercher(l, wparam, Texte_de(lparam), false);
      if (i != LB_ERR) SendMessageA(h, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
      return i;
    }
    case LB_GETTOPINDEX: {
      QListWidgetItem* e = l->itemAt(0, 0);
      return e ? l->row(e) : 0;
    }
    case LB_SETTOPINDEX:
      if (index < 0 || index >= n) return LB_ERR;
      l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
      return 0;
    case WM_KEYDOWN: {
      const int courant = l->currentRow();
      // One row less than fits, so a page move keeps a line in view: 100 pixels with rows of 16
      // give 6 - 1 = 5. An empty list has a row hint of -1, hence the inner max.
      const int page = std::max(1, l->viewport()->height() / std::max(1, l->sizeHintForRow(0)) - 1);
      switch (wparam) {
        case VK_UP: Deplacer(h, l, courant < 0 ? 0 : courant - 1); break;
        case VK_DOWN: Deplacer(h, l, courant + 1); break;
        case VK_HOME: Deplacer(h, l, 0); break;
        case VK_END: Deplacer(h, l, n - 1); break;
        case VK_PRIOR: Deplacer(h, l, courant - page); break;
        case VK_NEXT: Deplacer(h, l, courant + page); break;
        default: break;
      }
      return 0;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

}  // namespace kelm_plateforme
