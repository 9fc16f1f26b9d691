// Menus on real windows: the bar above the client area, a menu item and an
// accelerator both arriving as WM_COMMAND, TrackPopupMenu answered by the
// test driver, WM_INITMENU before WM_INITMENUPOPUP, and the system menu's
// deletions on the frame.
#include "fenetre_essai.h"
#include "menus/menus_qt.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"
#include "win_menus.h"

#include "user/fenetres_internes.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

using kelm_essai::Creer_fenetre_essai;
using kelm_essai::Recus;
using kelm_essai::Recus_de;
namespace pilote = kelm_plateforme::pilote;

namespace {

// Items 147, 142 and 171 start enabled and 174 greyed. The caller owns the bar until a window
// takes it, and again once it is detached.
HMENU Barre_programme() {
  HMENU barre = CreateMenu();
  HMENU fichier = CreatePopupMenu();
  AppendMenuA(fichier, MF_STRING, 147, "Ouvrir");
  AppendMenuA(fichier, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(fichier, MF_STRING, 142, "Quitter");
  HMENU vues = CreatePopupMenu();
  // The byte \xea is the ê of code page 1252. The t after it is not a hexadecimal digit, so the
  // escape ends there.
  AppendMenuA(vues, MF_STRING, 171, "Zoom fen\xeatre\tF5");
  AppendMenuA(vues, MF_STRING | MF_GRAYED, 174, "Vue initiale\tCtrl+F8");
  AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(fichier), "&Fichier");
  AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(vues), "&Vues");
  return barre;
}

// Looks through the items directly under each menu of the bar and compares only the start of the
// text, because the key label follows it after a tab. Returns null when nothing matches.
QAction* Action(QMenuBar* barre, const QString& debut) {
  for (QAction* menu : barre->actions())
    if (menu->menu())
      for (QAction* a : menu->menu()->actions())
        if (a->text().startsWith(debut)) return a;
  return nullptr;
}

// Turns each WM_COMMAND received into a pair: the command in the low word and its origin in the
// high word, 0 for a menu and 1 for an accelerator.
std::vector<std::pair<int, int>> Commandes() {
  std::vector<std::pair<int, int>> r;
  for (const auto& m : Recus_de(WM_COMMAND)) r.emplace_back(LOWORD(m.wparam), HIWORD(m.wparam));
  return r;
}

class Menus_fenetres : public testing::Test {
 protected:
  void SetUp() override {
    fenetre_ = Creer_fenetre_essai();
    ASSERT_NE(fenetre_, nullptr);
    // Creating the window already sends it messages; clearing them leaves only what the test
    // causes.
    Recus().clear();
    kelm_test::Reinitialiser_reponses();
  }
  void TearDown() override {
    DestroyWindow(fenetre_);
    // Reset here as well as in SetUp, so that an unused answer or a recorded failure does not
    // reach another test.
    kelm_test::Reinitialiser_reponses();
  }
  HWND fenetre_ = nullptr;
};

}  // namespace

TEST_F(Menus_fenetres, Barre_au_dessus_du_client_et_commandes_du_menu_et_des_accelerateurs) {
  RECT avant{}, apres{};
  GetClientRect(fenetre_, &avant);
  HMENU barre = Barre_programme();
  ASSERT_TRUE(SetMenu(fenetre_, barre));
  EXPECT_EQ(GetMenu(fenetre_), barre);
  GetClientRect(fenetre_, &apres);
  EXPECT_LT(apres.bottom, avant.bottom);  // the client area starts below the bar

  QMenuBar* qt = kelm_plateforme::Barre_qt_de(fenetre_);
  ASSERT_NE(qt, nullptr);
  // One action for each pop-up of the bar, File and Views.
  ASSERT_EQ(qt->actions().size(), 2);
  QAction* zoom = Action(qt, QStringLiteral("Zoom"));
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->text(), QStringLiteral("Zoom fen\u00eatre\tF5"));  // the key label after the tab
  EXPECT_FALSE(Action(qt, QStringLiteral("Vue initiale"))->isEnabled());

  // A choice in the menu, then the same command by its accelerator.
  zoom->trigger();
  ACCEL entrees[] = {{FVIRTKEY, VK_F5, 171}, {FVIRTKEY | FCONTROL, VK_F8, 174}};
  HACCEL table = CreateAcceleratorTableA(entrees, 2);
  int traduits = 0;
  // Empties the queue in the order of a real message loop: accelerators are tried first, and a
  // translated message is not dispatched, or the key would also reach the window as ordinary
  // input.
  auto boucle = [&] {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.hwnd && TranslateAcceleratorA(fenetre_, table, &m)) {
        ++traduits;
        continue;
      }
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  };
  pilote::Taper_touche(VK_F5);
  boucle();
  pilote::Taper_touche(VK_F8, false, true);  // greyed in the menu: swallowed
  boucle();
  // Both keys count as translated, although the command behind the second is greyed.
  EXPECT_EQ(traduits, 2);
  // Command 171 arrives twice, with origin 0 from the menu and 1 from F5; the greyed 174 sends
  // nothing.
  EXPECT_EQ(Commandes(), (std::vector<std::pair<int, int>>{{171, 0}, {171, 1}}));

  // Rebuilt at each state change: DrawMenuBar shows the new state.
  EnableMenuItem(barre, 174, MF_BYCOMMAND | MF_ENABLED);
  DrawMenuBar(fenetre_);
  // The bar is asked for again rather than reusing qt, since the redraw may have replaced its
  // actions.
  EXPECT_TRUE(Action(kelm_plateforme::Barre_qt_de(fenetre_), QStringLiteral("Vue initiale"))->isEnabled());
  DestroyAcceleratorTable(table);
  // Detaching the bar first leaves it to the test to destroy. A bar still attached would go with
  // the window in TearDown.
  EXPECT_TRUE(SetMenu(fenetre_, nullptr));
  EXPECT_EQ(GetMenu(fenetre_), nullptr);
  DestroyMenu(barre);
}

TEST_F(Menus_fenetres, Menu_surgissant_rend_la_commande_choisie) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 61, "Noeud");
  AppendMenuA(menu, MF_STRING | MF_GRAYED, 62, "Poutre");
  // The answer has to be set beforehand, because TrackPopupMenu does not return until the menu
  // closes.
  kelm_test::Attendre_menu_surgissant(61);
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, 100, 100, 0, fenetre_, nullptr), 61);
  // A command posted by mistake would still be in the queue, so the queue is emptied before
  // checking that nothing came.
  pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(Commandes().empty());  // TPM_RETURNCMD: the command is returned, not sent

  kelm_test::Attendre_menu_surgissant(61);
  // Without TPM_RETURNCMD the result only says whether the call succeeded, and the choice arrives
  // as WM_COMMAND.
  EXPECT_TRUE(TrackPopupMenu(menu, TPM_LEFTALIGN, 100, 100, 0, fenetre_, nullptr));
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Commandes(), (std::vector<std::pair<int, int>>{{61, 0}}));

  // A greyed command cannot be chosen: the menu is dismissed and the test told.
  kelm_test::Attendre_menu_surgissant(62);
  // 0 means that nothing was chosen.
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, fenetre_, nullptr), 0);
  EXPECT_EQ(kelm_test::Echecs_reponses().size(), 1u);
  DestroyMenu(menu);
}

TEST_F(Menus_fenetres, Menu_systeme_reduit_retire_les_boutons_du_cadre) {
  QWidget* cadre = kelm_plateforme::Widget_de(fenetre_);
  ASSERT_NE(cadre, nullptr);
  EXPECT_TRUE(cadre->windowFlags() & Qt::WindowMaximizeButtonHint);
  HMENU systeme = GetSystemMenu(fenetre_, FALSE);
  // Positions 8 and 7 are outside the seven items. The two deletions at 3 take out the minimize
  // and maximize entries, and the frame must lose the matching buttons without any further call.
  for (UINT position : {8u, 7u, 3u, 3u, 0u}) DeleteMenu(systeme, position, MF_BYPOSITION);
  EXPECT_FALSE(cadre->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(cadre->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(cadre->windowFlags() & Qt::WindowCloseButtonHint);
  // Only now does the close button go: the deletions above left its entry in place.
  DeleteMenu(systeme, SC_CLOSE, MF_BYCOMMAND);
  EXPECT_FALSE(cadre->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(GetSystemMenu(nullptr, FALSE), nullptr);
}

namespace {

// A window procedure is a plain function with no data of its own, so its record lives at namespace
// level, and the test clears it before each sequence.
std::vector<std::pair<UINT, WPARAM>> initialisations;

LRESULT CALLBACK Procedure_initialisations(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITMENU || message == WM_INITMENUPOPUP) initialisations.emplace_back(message, wparam);
  // Passes each message on to the usual test procedure, so the window behaves as before and the
  // record is only an addition.
  return kelm_essai::Procedure_essai(h, message, wparam, lparam);
}

using Initialisations = std::vector<std::pair<UINT, WPARAM>>;
// Both messages carry the menu's handle in wParam, so the expected lists are written with handles.
WPARAM W(HMENU m) { return reinterpret_cast<WPARAM>(m); }

}  // namespace

TEST_F(Menus_fenetres, WM_INITMENU_precede_WM_INITMENUPOPUP) {
  SetWindowLongPtrA(fenetre_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure_initialisations));
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 61, "Noeud");
  initialisations.clear();
  kelm_test::Attendre_menu_surgissant(0);
  // The returned command is not looked at: this call serves only to trigger the two messages.
  TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, fenetre_, nullptr);
  EXPECT_EQ(initialisations, (Initialisations{{WM_INITMENU, W(menu)}, {WM_INITMENUPOPUP, W(menu)}}));

  // The bar: WM_INITMENU with the bar's handle once it becomes active, not
  // again when the user moves to the next menu of the same bar.
  HMENU barre = Barre_programme();
  SetMenu(fenetre_, barre);
  const QList<QAction*> menus = kelm_plateforme::Barre_qt_de(fenetre_)->actions();
  // Attaching the bar comes before this, so whatever it may have recorded is dropped.
  initialisations.clear();
  // The signals stand for the user's moves. The second menu opens before the event loop has run,
  // so the bar still counts as active.
  emit menus[0]->menu()->aboutToShow();
  emit menus[0]->menu()->aboutToHide();
  emit menus[1]->menu()->aboutToShow();
  emit menus[1]->menu()->aboutToHide();
  // Once the loop has run with no menu open, the bar is no longer active, and the next opening
  // sends WM_INITMENU again.
  pilote::Pomper_jusqu_au_repos();
  emit menus[0]->menu()->aboutToShow();
  // Five messages for three openings: the bar is announced at the first and third only, and each
  // opening announces its own sub-menu.
  const Initialisations attendues{{WM_INITMENU, W(barre)},
                                  {WM_INITMENUPOPUP, W(GetSubMenu(barre, 0))},
                                  {WM_INITMENUPOPUP, W(GetSubMenu(barre, 1))},
                                  {WM_INITMENU, W(barre)},
                                  {WM_INITMENUPOPUP, W(GetSubMenu(barre, 0))}};
  EXPECT_EQ(initialisations, attendues);
  SetMenu(fenetre_, nullptr);
  DestroyMenu(barre);
  DestroyMenu(menu);
  // The usual procedure is put back before TearDown destroys the window, so the messages of its
  // destruction are not recorded here.
  SetWindowLongPtrA(fenetre_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(kelm_essai::Procedure_essai));
}
