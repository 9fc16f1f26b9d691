// Menus as data: items by command and by position, states, sub-menus, the
// system menu, and accelerator tables matched against key messages.
#include "fenetre_essai.h"
#include "menus/accelerateurs_internes.h"
#include "menus/menus_internes.h"
#include "win_menus.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The File pop-up the programs build: two items, a separator, the Export
// sub-menu, a separator, the quit item.
struct Menu_fichier {
  // The handles are public so that tests can address each level directly; the constructor body
  // links them from the innermost outwards.
  HMENU barre = CreateMenu();
  HMENU fichier = CreatePopupMenu();
  HMENU exporter = CreatePopupMenu();
  Menu_fichier() {
    // Five items, 150 to 154: the number that GetMenuState later reports for this sub-menu.
    for (UINT c : {150u, 151u, 152u, 153u, 154u}) AppendMenuA(exporter, MF_STRING, c, "Export");
    AppendMenuA(fichier, MF_STRING, 147, "Ouvrir\tCtrl+O");
    AppendMenuA(fichier, MF_STRING, 148, "Enregistrer");
    AppendMenuA(fichier, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(fichier, MF_POPUP, reinterpret_cast<UINT_PTR>(exporter), "Exporter");
    AppendMenuA(fichier, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(fichier, MF_STRING, 142, "Quitter");
    AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(fichier), "Fichier");
  }
  // Destroying the bar takes the attached sub-menus with it, so the other two handles need no call
  // of their own. A test that detaches one must see to it itself.
  ~Menu_fichier() { DestroyMenu(barre); }
};

// Lists one level only. A separator shows as 0 and an item that opens a sub-menu as UINT(-1),
// since it has no command.
std::vector<UINT> Identifiants(HMENU menu) {
  std::vector<UINT> r;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) r.push_back(GetMenuItemID(menu, i));
  return r;
}

}  // namespace

TEST(Menu_donnees, Construit_le_menu_fichier_et_le_parcourt) {
  Menu_fichier m;
  EXPECT_EQ(GetMenuItemCount(m.barre), 1);
  EXPECT_EQ(GetSubMenu(m.barre, 0), m.fichier);
  EXPECT_EQ(GetSubMenu(m.fichier, 3), m.exporter);
  // Position 0 is a plain command, so there is no sub-menu to return.
  EXPECT_EQ(GetSubMenu(m.fichier, 0), nullptr);
  EXPECT_EQ(Identifiants(m.fichier), (std::vector<UINT>{147, 148, 0, UINT(-1), 0, 142}));
  EXPECT_EQ(GetMenuState(m.fichier, 2, MF_BYPOSITION), MF_SEPARATOR);
  // A pop-up item tells its item count in the high byte.
  EXPECT_EQ(GetMenuState(m.fichier, 3, MF_BYPOSITION), (5u << 8) | MF_POPUP);
  // The label is cut at the tab: the name on the left, the key text on the right.
  const auto libelle = kelm_plateforme::Decouper_libelle(kelm_plateforme::Menu_de_handle(m.fichier)->elements[0].texte);
  EXPECT_EQ(libelle.texte, "Ouvrir");
  EXPECT_EQ(libelle.touche, "Ctrl+O");
}

TEST(Menu_donnees, Etats_par_commande_jusque_dans_les_sous_menus_et_par_position) {
  Menu_fichier m;
  // By command the search reaches the Export sub-menu from the bar.
  EXPECT_EQ(EnableMenuItem(m.barre, 152, MF_BYCOMMAND | MF_GRAYED), static_cast<BOOL>(MF_ENABLED));
  // 152 is the third of 150 to 154, hence position 2.
  EXPECT_EQ(GetMenuState(m.exporter, 2, MF_BYPOSITION), MF_GRAYED);
  // The return value is the state before the call, here the grey set just above.
  EXPECT_EQ(EnableMenuItem(m.barre, 152, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
  // Position 1 is command 148, which the next line looks up by number from the bar.
  EXPECT_EQ(CheckMenuItem(m.fichier, 1, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(m.barre, 148, MF_BYCOMMAND), MF_CHECKED);
  // MF_BYCOMMAND is zero, so leaving it out still means a search by command.
  EXPECT_EQ(CheckMenuItem(m.fichier, 148, MF_UNCHECKED), MF_CHECKED);
  // Items that are not there.
  EXPECT_EQ(GetMenuState(m.barre, 999, MF_BYCOMMAND), UINT(-1));
  // Six items occupy positions 0 to 5, so 6 is the first one outside.
  EXPECT_EQ(EnableMenuItem(m.fichier, 6, MF_BYPOSITION | MF_GRAYED), -1);
  EXPECT_EQ(CheckMenuItem(m.fichier, 999, MF_CHECKED), DWORD(-1));
}

TEST(Menu_donnees, Insere_modifie_supprime_et_retire) {
  Menu_fichier m;
  EXPECT_TRUE(InsertMenuA(m.fichier, 0, MF_BYPOSITION | MF_STRING, 146, "Nouveau"));
  // By command, the new item goes in just before the one named: 143 lands ahead of 142.
  EXPECT_TRUE(InsertMenuA(m.fichier, 142, MF_BYCOMMAND | MF_GRAYED, 143, "Imprimer"));
  // Position -1 means the end of the menu.
  EXPECT_TRUE(InsertMenuA(m.fichier, UINT(-1), MF_BYPOSITION, 101, "Fin"));
  EXPECT_EQ(Identifiants(m.fichier), (std::vector<UINT>{146, 147, 148, 0, UINT(-1), 0, 143, 142, 101}));
  EXPECT_EQ(GetMenuState(m.fichier, 143, MF_BYCOMMAND), MF_GRAYED);
  // With no item 999 to insert before, the call fails and does not append instead.
  EXPECT_FALSE(InsertMenuA(m.fichier, 999, MF_BYCOMMAND, 1, "x"));

  // The item takes the new number as well as the new text and state, so from here on it answers to
  // 149 and not to 148.
  EXPECT_TRUE(ModifyMenuA(m.fichier, 148, MF_BYCOMMAND | MF_CHECKED, 149, "Enregistrer sous"));
  EXPECT_EQ(GetMenuState(m.fichier, 149, MF_BYCOMMAND), MF_CHECKED);
  char texte[32];
  // The size includes the final null: 6 leaves room for five characters, and the return value
  // counts those five.
  EXPECT_EQ(GetMenuStringA(m.fichier, 149, texte, 6, MF_BYCOMMAND), 5);
  EXPECT_STREQ(texte, "Enreg");

  // RemoveMenu keeps the sub-menu alive; DeleteMenu destroys it.
  HMENU exporter = m.exporter;
  // The sub-menu was at position 3 and moved to 4 when 146 was inserted at the front.
  EXPECT_TRUE(RemoveMenu(m.fichier, 4, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(exporter));
  EXPECT_TRUE(AppendMenuA(m.fichier, MF_POPUP, reinterpret_cast<UINT_PTR>(exporter), "Exporter"));
  // Appending put the sub-menu last, so its position is the count less one.
  EXPECT_TRUE(DeleteMenu(m.fichier, GetMenuItemCount(m.fichier) - 1, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(exporter));
  // The search starts at the bar and reaches into the File menu; the same call then fails because
  // the item is gone.
  EXPECT_TRUE(DeleteMenu(m.barre, 146, MF_BYCOMMAND));
  EXPECT_FALSE(DeleteMenu(m.barre, 146, MF_BYCOMMAND));
  EXPECT_EQ(Identifiants(m.fichier), (std::vector<UINT>{147, 149, 0, 0, 143, 142, 101}));
}

TEST(Menu_donnees, Handles_nuls_detruits_ou_inventes_sont_refuses) {
  HMENU menu = CreatePopupMenu();
  HMENU sous = CreatePopupMenu();
  ASSERT_TRUE(AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sous), "s"));
  EXPECT_TRUE(DestroyMenu(menu));
  // The sub-menu goes with its menu.
  for (HMENU h : {menu, sous, static_cast<HMENU>(nullptr), reinterpret_cast<HMENU>(0x1234)}) {
    // The loop passes a destroyed menu, its sub-menu, null and a made-up value; the outcome must
    // be the same for all four.
    EXPECT_FALSE(IsMenu(h));
    EXPECT_FALSE(AppendMenuA(h, MF_STRING, 1, "x"));
    // -1 keeps an invalid handle apart from an empty menu, which would give 0.
    EXPECT_EQ(GetMenuItemCount(h), -1);
    EXPECT_EQ(GetSubMenu(h, 0), nullptr);
    EXPECT_FALSE(DestroyMenu(h));
  }
  HMENU autre = CreatePopupMenu();
  // The sub-menu handle is checked when the item is added, so a menu cannot hold a reference to
  // something that is not a menu.
  EXPECT_FALSE(AppendMenuA(autre, MF_POPUP, 0x1234, "pas un menu"));
  DestroyMenu(autre);
}

TEST(Menu_donnees, Menu_systeme_perd_ses_elements_par_position) {
  HWND fenetre = kelm_essai::Creer_fenetre_essai();
  HMENU systeme = GetSystemMenu(fenetre, FALSE);
  ASSERT_EQ(GetMenuItemCount(systeme), 7);
  EXPECT_EQ(GetSystemMenu(fenetre, FALSE), systeme);
  // The secondary windows' reduction: positions 8 and 7 do not exist.
  for (UINT position : {8u, 7u, 3u, 3u, 0u}) DeleteMenu(systeme, position, MF_BYPOSITION);
  // Seven items have positions 0 to 6, so deleting 8 and 7 does nothing. Deleting 3 twice removes
  // the original items 3 and 4, because the rest move up, and deleting 0 removes the first. The
  // original items 1, 2, 5 and 6 remain.
  EXPECT_EQ(Identifiants(systeme), (std::vector<UINT>{SC_MOVE, SC_SIZE, 0, SC_CLOSE}));
  EXPECT_FALSE(kelm_plateforme::Menu_systeme_contient(fenetre, SC_MAXIMIZE));
  EXPECT_TRUE(kelm_plateforme::Menu_systeme_contient(fenetre, SC_CLOSE));
  // TRUE restores the standard menu and returns null; the next call with FALSE gives the full menu
  // again.
  EXPECT_EQ(GetSystemMenu(fenetre, TRUE), nullptr);
  EXPECT_TRUE(kelm_plateforme::Menu_systeme_contient(fenetre, SC_MAXIMIZE));
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(fenetre, FALSE)), 7);
  // Fetched again after the reset, so that the checks below use the current handle.
  systeme = GetSystemMenu(fenetre, FALSE);
  HMENU barre = CreateMenu();
  ASSERT_TRUE(SetMenu(fenetre, barre));
  DestroyWindow(fenetre);
  // Both went with their window, before any other menu call.
  EXPECT_FALSE(IsMenu(systeme));
  EXPECT_FALSE(IsMenu(barre));
  EXPECT_EQ(GetSystemMenu(fenetre, FALSE), nullptr);
}

namespace {

// The accelerators of the frame program, in the order the application builds them.
HACCEL Table_ossatures() {
  // F8 and F9 each appear twice, plain and with Control, under different commands, so a match has
  // to take the modifiers into account.
  ACCEL entrees[] = {
      {FVIRTKEY, VK_F1, 108}, {FVIRTKEY, VK_F5, 171}, {FVIRTKEY, VK_F9, 175}, {FVIRTKEY | FCONTROL, VK_F8, 174},
      {FVIRTKEY, VK_F6, 177}, {FVIRTKEY, VK_F7, 172}, {FVIRTKEY, VK_F8, 173}, {FVIRTKEY | FCONTROL, VK_F9, 176}};
  return CreateAcceleratorTableA(entrees, 8);
}

}  // namespace

TEST(Menu_accelerateurs, Touches_de_fonction_et_controle) {
  using kelm_plateforme::Commande_accelerateur;
  using kelm_plateforme::Modificateurs;
  HACCEL table = Table_ossatures();
  ASSERT_NE(table, nullptr);
  struct Cas {
    UINT message;
    WPARAM touche;
    bool controle, majuscule;
    int commande;  // -1: none
  } cas[] = {
      {WM_KEYDOWN, VK_F1, false, false, 108}, {WM_KEYDOWN, VK_F8, false, false, 173},
      {WM_KEYDOWN, VK_F8, true, false, 174},  {WM_KEYDOWN, VK_F9, true, false, 176},
      {WM_KEYDOWN, VK_F9, false, false, 175}, {WM_KEYDOWN, VK_F9, false, true, -1},
      {WM_KEYDOWN, VK_F5, true, false, -1},   {WM_KEYUP, VK_F5, false, false, -1},
      {WM_CHAR, VK_F5, false, false, -1},     {WM_KEYDOWN, VK_F12, false, false, -1},
  };
  for (const Cas& c : cas) {
    MSG message{};
    message.message = c.message;
    message.wParam = c.touche;
    // Modifiers must match exactly: Shift+F9 and Control+F5 find nothing although plain F9 and F5
    // are in the table. Key releases and characters do not match either, even with the same key
    // code.
    const auto commande = Commande_accelerateur(table, message, Modificateurs{c.controle, c.majuscule, false});
    SCOPED_TRACE(testing::Message() << "key " << c.touche << " ctrl " << c.controle);
    EXPECT_EQ(commande ? int(*commande) : -1, c.commande);
  }
  ACCEL copie[8];
  // A null destination asks only for the number of entries.
  EXPECT_EQ(CopyAcceleratorTableA(table, nullptr, 0), 8);
  EXPECT_EQ(CopyAcceleratorTableA(table, copie, 8), 8);
  // Index 3 is Control+F8 in the list above: the copy keeps the order of creation.
  EXPECT_EQ(copie[3].cmd, 174);
  EXPECT_TRUE(DestroyAcceleratorTable(table));
  EXPECT_FALSE(DestroyAcceleratorTable(table));
  MSG f1{};
  f1.message = WM_KEYDOWN;
  f1.wParam = VK_F1;
  // A destroyed table simply yields no command, even for a key it used to hold.
  EXPECT_FALSE(Commande_accelerateur(table, f1, {}).has_value());
  EXPECT_EQ(CreateAcceleratorTableA(nullptr, 3), nullptr);
}
