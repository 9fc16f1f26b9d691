// Menus: a program's bar rebuilt for a state shows the right items greyed
// and checked, the File and Export pieces, and the function-key items by
// program.

#include "foundation/application.h"
#include "foundation/installation.h"
#include "foundation/menus.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

#include "test/pilote.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A program menu: state 1 has no model (print greyed), state 2 a model with
// the zoom checked.
class Menu_programme : public TMenu {
 public:
  using TMenu::TMenu;
  // The base call comes first because it renews the bar in handle that the pieces are added to.
  // Activer and Cocher find their items by command number, so they must follow the calls that add
  // 148 (the File menu) and 171 (the function keys).
  void Changer(std::int32_t nouvel_etat) override {
    TMenu::Changer(nouvel_etat);
    Ajouter_menu_fichier();
    HMENU vue = CreatePopupMenu();
    Ajouter_touches(vue, false);
    Ajouter_sous_menu_texte(handle, vue, "Vue");
    Activer(148, nouvel_etat != 1);
    Cocher(171, nouvel_etat == 2);
  }
};

// Turns a menu into a list of numbers, 0 for a separator, -1 for a sub-menu and the command
// otherwise, so that one comparison checks content and order together.
std::vector<int> Identifiants(HMENU menu) {
  std::vector<int> ids;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    const UINT etat = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    if (etat & MF_SEPARATOR) ids.push_back(0);
    else if (GetSubMenu(menu, i)) ids.push_back(-1);
    else ids.push_back(static_cast<int>(GetMenuItemID(menu, i)));
  }
  return ids;
}

std::string Texte(HMENU menu, int position) {
  char t[100] = {};
  GetMenuStringA(menu, static_cast<UINT>(position), t, sizeof t, MF_BYPOSITION);
  return t;
}

// Installation and Lettre_programme are globals that these tests change, so both are saved here
// and put back afterwards. The installation is never started: it is given the message catalogue
// alone, which is enough for the menu texts.
class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    precedente = Installation;
    lettre = Lettre_programme;
    installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without its
    // texts.
    ASSERT_NE(installation.bibliotheque_messages, nullptr);
    Installation = &installation;
  }
  void TearDown() override {
    Installation = precedente;
    Lettre_programme = lettre;
  }
  TInstallation installation;
  TInstallation* precedente = nullptr;
  char lettre = 'O';
};

}  // namespace

// State 2 comes twice in a row to show that rebuilding replaces the bar instead of adding to it.
// State 3 has printing enabled and the zoom unchecked, so marks of the earlier states must not
// linger.
TEST_F(Menu, Etat_reconstruit_grise_et_coche) {
  Menu_programme m(nullptr, 0);
  const struct {
    int etat;
    bool impression_grisee;
    bool zoom_coche;
  } cas[] = {{1, true, false}, {2, false, true}, {2, false, true}, {3, false, false}};
  for (const auto& c : cas) {
    m.Changer(c.etat);
    ASSERT_NE(m.handle, nullptr);
    EXPECT_EQ(m.etat, c.etat);
    // The same state rebuilds the bar too: two pop-ups, never more.
    EXPECT_EQ(GetMenuItemCount(m.handle), 2) << c.etat;
    // MF_BYCOMMAND searches the pop-ups too, so the bar's own handle is enough to reach their
    // items.
    const UINT impression = GetMenuState(m.handle, 148, MF_BYCOMMAND);
    const UINT zoom = GetMenuState(m.handle, 171, MF_BYCOMMAND);
    EXPECT_EQ((impression & MF_GRAYED) != 0, c.impression_grisee) << c.etat;
    EXPECT_EQ((zoom & MF_CHECKED) != 0, c.zoom_coche) << c.etat;
    EXPECT_EQ(zoom & MF_GRAYED, 0u) << c.etat;
  }
  m.Detruire_menu();
  EXPECT_EQ(m.handle, nullptr);
  m.Griser(148);  // without a menu, nothing
}

TEST_F(Menu, Fichier_et_exportation) {
  TMenu m(nullptr, 1);
  m.Ajouter_menu_fichier();
  ASSERT_EQ(GetMenuItemCount(m.handle), 1);
  EXPECT_EQ(Texte(m.handle, 0), Message_numero(409));
  HMENU fichier = m.Sous_menu(0);
  ASSERT_NE(fichier, nullptr);
  // Two commands, a separator, the Export sub-menu at position 3, another separator, then 142.
  EXPECT_EQ(Identifiants(fichier), (std::vector<int>{147, 148, 0, -1, 0, 142}));
  EXPECT_EQ(Texte(fichier, 0), Message_numero(518));
  EXPECT_EQ(Texte(fichier, 3), Message_numero(418));
  HMENU exportation = GetSubMenu(fichier, 3);
  EXPECT_EQ(Identifiants(exportation), (std::vector<int>{150, 151, 152, 153, 154}));
  EXPECT_EQ(Texte(exportation, 1), "HPGL 2");
  TMenu::Ajouter(nullptr, 1, "rien");  // a null handle is ignored
  m.Detruire_menu();
}

// Without the extras, 176 and 179 are missing. The separator and 178 at the end depend on the
// letter: the S and O rows have them, the F row does not.
TEST_F(Menu, Touches_de_fonction_selon_le_programme) {
  const struct {
    char lettre;
    bool extras;
    std::vector<int> ids;
  } cas[] = {
      {'S', true, {171, 172, 173, 174, 177, 176, 179, 175, 0, 178}},
      {'F', true, {171, 172, 173, 174, 177, 176, 179, 175}},
      {'O', false, {171, 172, 173, 174, 177, 175, 0, 178}},
  };
  for (const auto& c : cas) {
    Lettre_programme = c.lettre;
    HMENU menu = CreatePopupMenu();
    TMenu::Ajouter_touches(menu, c.extras);
    EXPECT_EQ(Identifiants(menu), c.ids) << c.lettre;
    // Position 3 is command 174 in the three rows, so one label check serves them all.
    EXPECT_EQ(Texte(menu, 3), Message_numero(424) + "\tCtrl+F8");
    DestroyMenu(menu);
  }
}

// The key depends on the program as well as on the command: 145 carries Ctrl+O for O and none for
// R. In a Windows menu the tab sets the key apart in its own column.
TEST_F(Menu, Libelles_avec_la_touche_de_leur_commande) {
  const struct {
    char lettre;
    std::int32_t commande, message;
    const char* touche;  // empty: the text alone
  } cas[] = {
      {'O', 145, 410, "Ctrl+O"},
      {'E', 143, 413, "Ctrl+S"},
      {'F', 148, 416, "Ctrl+P"},
      {'R', 148, 416, "Ctrl+P"},
      {'R', 108, 452, "F1"},
      {'F', 175, 427, "F9"},
      // The strain-gauge program opens no file; a command without a key.
      {'R', 145, 410, ""},
      {'O', 147, 518, ""},
  };
  for (const auto& c : cas) {
    Lettre_programme = c.lettre;
    HMENU menu = CreatePopupMenu();
    TMenu::Ajouter_message(menu, c.commande, c.message);
    const std::string touche = c.touche;
    EXPECT_EQ(Texte(menu, 0), Message_numero(c.message) + (touche.empty() ? "" : "\t" + touche))
        << c.lettre << " " << c.commande;
    // A text that names its key already keeps it.
    TMenu::Ajouter(menu, c.commande, "Aide\tF2");
    EXPECT_EQ(Texte(menu, 1), "Aide\tF2");
    DestroyMenu(menu);
  }
}

namespace {

class Fenetre_commandes : public TWindow {
 public:
  Fenetre_commandes() : TWindow(nullptr, "Commandes") {}
  // The command is noted before the base class handles the message; its number is in the low word
  // of WParam.
  void Traiter_message(TMessage_fenetre& m) override {
    if (m.Message == WM_COMMAND) commandes.push_back(LOWORD(m.WParam));
    TWindow::Traiter_message(m);
  }
  std::vector<int> commandes;
};

}  // namespace

TEST_F(Menu, Menu_surgissant_envoie_la_commande_choisie) {
  kelm_test::Reinitialiser_reponses();
  TApplication application;
  Application_courante = &application;
  auto* fenetre = new Fenetre_commandes;
  ASSERT_TRUE(fenetre->Creer_fenetre());
  {
    TMenu_popup menu(fenetre);
    TMenu::Ajouter_touches(menu.handle, false);
    // The choice has to be queued before Montrer, which opens the menu and takes the answer.
    kelm_test::Attendre_menu_surgissant(172);
    menu.Montrer();
    // The chosen command reaches the window as a message, so the queue is run until idle before
    // the result is read.
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  EXPECT_EQ(fenetre->commandes, std::vector<int>{172});
  // Nothing left waiting proves that the menu really opened and used the queued choice.
  EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
  fenetre->Liberer();
  Application_courante = nullptr;
  kelm_test::Reinitialiser_reponses();
}

// An owner freed first (a window closed while its menu object lives on)
// leaves the pop-up menu nothing to ask it: the menu still goes.
TEST_F(Menu, Menu_surgissant_detruit_apres_sa_fenetre) {
  TApplication application;
  Application_courante = &application;
  auto* fenetre = new Fenetre_commandes;
  ASSERT_TRUE(fenetre->Creer_fenetre());
  // Held by a pointer so that the test can destroy the menu after its window.
  auto menu = std::make_unique<TMenu_popup>(fenetre);
  TMenu::Ajouter_touches(menu->handle, false);
  // Copied now, because the menu object is gone by the time IsMenu is asked.
  const HMENU h = menu->handle;
  fenetre->Liberer();
  menu.reset();
  EXPECT_FALSE(IsMenu(h));
  Application_courante = nullptr;
}
