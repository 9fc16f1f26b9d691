// Menus shown with Qt: the menu bar of a window (rebuilt at SetMenu and
// DrawMenuBar, placed above the client area by the window part), the system
// menu's deletions honoured on the frame's buttons, and TrackPopupMenu.
#include "menus/menus_internes.h"
#include "kernel/tas.h"
#include "menus/menus_qt.h"

#include "application_qt.h"
#include "test/reponses_dialogues.h"
#include "user/fenetres_internes.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <map>

namespace kelm_plateforme {

namespace {

// Dynamic property of a QMenuBar, true while the bar is in use. A bar that has not been given it
// yet reads as false, so the first menu opened on it counts as an activation.
const char* const propriete_barre_active = "kelm_barre_active";

// The QPointer turns null by itself when Qt deletes a bar, so an entry that is found may still
// hold null and has to be tested before use.
std::map<HWND, QPointer<QMenuBar>>& Barres_qt() {
  static std::map<HWND, QPointer<QMenuBar>> barres;
  return barres;
}

QString Libelle_qt(const std::string& texte) {
  // Qt shows what follows a tab as the key label, as Windows does.
  const Libelle_menu l = Decouper_libelle(texte);
  QString q = Qt_de_cp1252(l.texte);
  if (!l.touche.empty()) q += QLatin1Char('\t') + Qt_de_cp1252(l.touche);
  return q;
}

// Declared ahead because Ajouter_element and Remplir call each other, one level of sub-menu at a
// time.
void Remplir(QMenu* qmenu, HMENU menu, HWND proprietaire, const std::function<void(UINT)>& choix, int profondeur);

// Adds one item to a QMenu or a QMenuBar; one of the two casts gives null and selects the path.
// position is the item's index in its own menu, which the owner receives in WM_INITMENUPOPUP.
// choix is copied into the connections, because it is called long after this function has
// returned.
void Ajouter_element(QWidget* conteneur, const Element_menu& e, int position, HWND proprietaire,
                     const std::function<void(UINT)>& choix, int profondeur) {
  auto* qmenu = qobject_cast<QMenu*>(conteneur);
  auto* barre = qobject_cast<QMenuBar*>(conteneur);
  const bool actif = !(e.drapeaux & (MF_GRAYED | MF_DISABLED));
  if (e.drapeaux & MF_SEPARATOR) {
    if (qmenu) qmenu->addSeparator();
    else if (barre) barre->addSeparator();
    return;
  }
  if (e.drapeaux & MF_POPUP) {
    // For an MF_POPUP item the identifier is a menu handle, not a command number.
    HMENU sous = reinterpret_cast<HMENU>(e.identifiant);
    QMenu* q = qmenu ? qmenu->addMenu(Libelle_qt(e.texte)) : barre->addMenu(Libelle_qt(e.texte));
    q->setEnabled(actif);
    // The owner may change the items when the pop-up opens (WM_INITMENUPOPUP),
    // and hears WM_INITMENU first when the bar becomes active.
    QPointer<QMenuBar> barre_active = barre;
    // The lambda keeps the handle sous, not a pointer to its menu, and looks it up again at each
    // opening: a sub-menu destroyed meanwhile simply shows nothing. barre_active is null for a
    // menu nested in another menu, so only menus directly on the bar can send WM_INITMENU.
    QObject::connect(q, &QMenu::aboutToShow, q, [q, sous, position, proprietaire, choix, profondeur, barre_active] {
      if (barre_active && !barre_active->property(propriete_barre_active).toBool()) {
        barre_active->setProperty(propriete_barre_active, true);
        if (IsWindow(proprietaire))
          SendMessageA(proprietaire, WM_INITMENU, reinterpret_cast<WPARAM>(Menu_de_fenetre(proprietaire)), 0);
      }
      // Tested again because the WM_INITMENU handler may have destroyed the window. For the third
      // item of a menu the message carries position 2.
      if (IsWindow(proprietaire))
        SendMessageA(proprietaire, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sous), MAKELPARAM(position, 0));
      // Refilled only after the owner has handled the message, so that its changes show in this
      // very opening.
      q->clear();
      Remplir(q, sous, proprietaire, choix, profondeur + 1);
    });
    if (barre) {
      // Moving to the next menu of the bar hides this one first: the bar stays
      // active unless no menu of it is open once the events settle.
      QObject::connect(q, &QMenu::aboutToHide, q, [barre_active] {
        // The zero delay lets the opening of the next menu happen first; activeAction is then set
        // and the flag stays true, so sliding along the bar sends one WM_INITMENU, not one per
        // menu.
        QTimer::singleShot(0, barre_active, [barre_active] {
          if (barre_active && barre_active->activeAction() == nullptr)
            barre_active->setProperty(propriete_barre_active, false);
        });
      });
    }
    // Filled at once too, so the actions exist before the first opening.
    Remplir(q, sous, proprietaire, choix, profondeur + 1);
    return;
  }
  QAction* a = new QAction(Libelle_qt(e.texte), conteneur);
  a->setEnabled(actif);
  // Only a checked item is made checkable; a click on another item therefore cannot put a mark on
  // it that the menu's own data lacks.
  if (e.drapeaux & MF_CHECKED) {
    a->setCheckable(true);
    a->setChecked(true);
  }
  const UINT commande = static_cast<UINT>(e.identifiant);
  QObject::connect(a, &QAction::triggered, a, [choix, commande] { choix(commande); });
  conteneur->addAction(a);
}

// The depth limit ends the recursion for a menu that contains itself, directly or through others.
// The loop runs on a copy of the items, so it holds no reference into the live menu.
void Remplir(QMenu* qmenu, HMENU menu, HWND proprietaire, const std::function<void(UINT)>& choix, int profondeur) {
  const Objet_menu* m = Menu_de_handle(menu);
  if (m == nullptr || profondeur > 16) return;
  const std::vector<Element_menu> elements = m->elements;
  for (std::size_t i = 0; i < elements.size(); ++i)
    Ajouter_element(qmenu, elements[i], static_cast<int>(i), proprietaire, choix, profondeur);
}

// Posted, not sent, so the command runs from the message loop after Qt's menu code has returned.
// MAKEWPARAM keeps the low 16 bits of the command: 70000 would arrive as 4464.
void Poster_commande(HWND fenetre, UINT commande) {
  if (IsWindow(fenetre)) PostMessageA(fenetre, WM_COMMAND, MAKEWPARAM(commande, 0), 0);
}

void Actualiser_barre(HWND fenetre) {
  auto& barres = Barres_qt();
  HMENU menu = Menu_de_fenetre(fenetre);
  if (menu == nullptr || !IsWindow(fenetre)) {
    Definir_barre_menu(fenetre, nullptr);
    if (auto it = barres.find(fenetre); it != barres.end()) {
      // Deleted later because SetMenu may be called from a handler that one of this bar's own
      // menus is still running.
      if (it->second) it->second->deleteLater();
      barres.erase(it);
    }
    return;
  }
  Hors_compte_tas hors_compte;
  // The same QMenuBar is emptied and reused at each update; a new one is made the first time, or
  // when Qt has deleted the old one.
  QPointer<QMenuBar>& barre = barres[fenetre];
  if (!barre) barre = new QMenuBar;
  barre->clear();
  const Objet_menu* m = Menu_de_handle(menu);
  const auto choix = [fenetre](UINT commande) { Poster_commande(fenetre, commande); };
  for (std::size_t i = 0; i < m->elements.size(); ++i)
    Ajouter_element(barre, m->elements[i], static_cast<int>(i), fenetre, choix, 0);
  Definir_barre_menu(fenetre, barre);
}

void Actualiser_systeme(HWND fenetre) {
  Fenetre* f = Trouver_fenetre(fenetre);
  if (f == nullptr || f->Enfant() || !f->cadre) return;
  QWidget* cadre = f->cadre;
  Qt::WindowFlags drapeaux = cadre->windowFlags();
  // A button needs both its window style and its system menu item: a WS_SYSMENU window whose
  // SC_CLOSE was removed loses its close button.
  auto regler = [&](Qt::WindowType bouton, bool garder, bool style) {
    if (garder && style) drapeaux |= bouton;
    else drapeaux &= ~bouton;
  };
  regler(Qt::WindowCloseButtonHint, Menu_systeme_contient(fenetre, SC_CLOSE), (f->style & WS_SYSMENU) != 0);
  regler(Qt::WindowMinimizeButtonHint, Menu_systeme_contient(fenetre, SC_MINIMIZE), (f->style & WS_MINIMIZEBOX) != 0);
  regler(Qt::WindowMaximizeButtonHint, Menu_systeme_contient(fenetre, SC_MAXIMIZE), (f->style & WS_MAXIMIZEBOX) != 0);
  // setWindowFlags hides the widget, so it is avoided when nothing changes, and the visibility is
  // read beforehand to show the frame again.
  if (drapeaux == cadre->windowFlags()) return;
  const bool visible = cadre->isVisible();
  cadre->setWindowFlags(drapeaux);
  if (visible) cadre->show();
}

}  // namespace

void Installer_menus_qt() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  Definir_observateurs_menus(Actualiser_barre, Actualiser_systeme);
  Definir_attache_menu([](HWND fenetre, HMENU menu) { SetMenu(fenetre, menu); });
}

QMenuBar* Barre_qt_de(HWND fenetre) {
  auto it = Barres_qt().find(fenetre);
  return it == Barres_qt().end() ? nullptr : it->second.data();
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT drapeaux, int x, int y, int, HWND proprietaire, const RECT*) {
  if (Menu_de_handle(menu) == nullptr || !IsWindow(proprietaire)) return FALSE;
  Assurer_application_qt();
  // Both messages run the owner's code, which may destroy the menu or the window; hence the same
  // test after each one.
  SendMessageA(proprietaire, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
  if (Menu_de_handle(menu) == nullptr || !IsWindow(proprietaire)) return FALSE;
  SendMessageA(proprietaire, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
  if (Menu_de_handle(menu) == nullptr || !IsWindow(proprietaire)) return FALSE;
  UINT choisi = 0;
  // An answer prepared by a test replaces the display. Its button is the command chosen, 0 meaning
  // that the menu was dismissed.
  if (auto r = kelm_test::Prendre_reponse(kelm_test::Genre_dialogue::Menu_surgissant, "")) {
    choisi = static_cast<UINT>(r->bouton);
    const UINT etat = choisi ? GetMenuState(menu, choisi, MF_BYCOMMAND) : 0;
    // GetMenuState gives -1 for an absent command. A test can thus choose only what a user could
    // have clicked; otherwise the failure is reported and nothing is chosen.
    if (choisi && (etat == static_cast<UINT>(-1) || (etat & (MF_GRAYED | MF_DISABLED | MF_POPUP)))) {
      kelm_test::Signaler_echec("the pop-up menu has no enabled command " + std::to_string(choisi));
      choisi = 0;
    }
  } else {
    // Over the top-level frame, which disabling a window leaves enabled.
    QMenu qmenu(Widget_de(Fenetre_de_premier_niveau(proprietaire)));
    // Capturing choisi by reference works because exec returns only once the menu has closed, and
    // qmenu dies before choisi.
    const auto choix = [&choisi](UINT commande) { choisi = commande; };
    const std::vector<Element_menu> elements = Menu_de_handle(menu)->elements;
    for (std::size_t i = 0; i < elements.size(); ++i)
      Ajouter_element(&qmenu, elements[i], static_cast<int>(i), proprietaire, choix, 0);
    QPoint coin(x, y);
    const QSize taille = qmenu.sizeHint();
    // x and y are the anchor point. With a menu 120 wide and x at 500, the left edge goes to 380
    // for right alignment and 440 for centring.
    if (drapeaux & TPM_RIGHTALIGN) coin.rx() -= taille.width();
    else if (drapeaux & TPM_CENTERALIGN) coin.rx() -= taille.width() / 2;
    if (drapeaux & TPM_BOTTOMALIGN) coin.ry() -= taille.height();
    else if (drapeaux & TPM_VCENTERALIGN) coin.ry() -= taille.height() / 2;
    qmenu.exec(coin);
  }
  kelm_test::Noter_dialogue({kelm_test::Genre_dialogue::Menu_surgissant, {}, {}, drapeaux, static_cast<int>(choisi)});
  // With TPM_RETURNCMD the caller gets the command itself, 0 when nothing was chosen, and no
  // WM_COMMAND is posted.
  if (drapeaux & TPM_RETURNCMD) return static_cast<BOOL>(choisi);
  if (choisi != 0 && !(drapeaux & TPM_NONOTIFY)) Poster_commande(proprietaire, choisi);
  return TRUE;
}
