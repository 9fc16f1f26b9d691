// The Help menu's tail: each program's items in its own order under their
// labels, the shared commands under the one label they have everywhere, and
// About last after a separator.

#include "shell/menu_aide.h"

#include "foundation/installation.h"
#include "foundation/textes.h"

#include "windows.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Per item: its command and its text; 0 and "" for a separator.
std::vector<std::pair<int, std::string>> Articles(HMENU menu) {
  std::vector<std::pair<int, std::string>> articles;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) {
      articles.emplace_back(0, "");
      continue;
    }
    char t[200] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), t, sizeof t, MF_BYPOSITION);
    articles.emplace_back(static_cast<int>(GetMenuItemID(menu, i)), t);
  }
  return articles;
}

class Menu_aide : public ::testing::Test {
 protected:
  void SetUp() override {
    precedente = Installation;
    installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
    ASSERT_NE(installation.bibliotheque_messages, nullptr);
    Installation = &installation;
  }
  void TearDown() override { Installation = precedente; }
  TInstallation installation;
  TInstallation* precedente = nullptr;
};

}  // namespace

TEST_F(Menu_aide, Fin_de_chaque_programme_dans_son_ordre_et_sous_ses_libelles) {
  ASSERT_FALSE(Message_numero(457).empty());
  // The command and the message of each item expected; 0, 0 a separator.
  const struct {
    const char* programme;
    std::vector<TEntree_aide> entrees;
    std::vector<std::pair<int, int>> attendu;
  } cas[] = {
      {"kelmbeam, dideded",
       {{110}, {102}, {}, {126}},
       {{110, 454}, {102, 455}, {0, 0}, {126, 151}, {0, 0}, {101, 457}}},
      {"kelmsolid's frame",
       {{110}, {102}, {}, {147, 415}, {}, {126}},
       {{110, 454}, {102, 455}, {0, 0}, {147, 415}, {0, 0}, {126, 151}, {0, 0}, {101, 457}}},
      {"kelmsolid's module windows", {{110}, {106, 456}}, {{110, 454}, {106, 456}, {0, 0}, {101, 457}}},
      {"kelmframe",
       {{102}, {110}, {106, 456}, {}, {618, 459}, {}, {126}},
       {{102, 455}, {110, 454}, {106, 456}, {0, 0}, {618, 459}, {0, 0}, {126, 151}, {0, 0}, {101, 457}}},
      {"nothing of its own", {}, {{0, 0}, {101, 457}}},
  };
  for (const auto& c : cas) {
    HMENU aide = CreatePopupMenu();
    Ajouter_fin_menu_aide(aide, c.entrees);
    std::vector<std::pair<int, std::string>> attendu;
    for (auto [commande, message] : c.attendu) attendu.emplace_back(commande, message ? Message_numero(message) : "");
    EXPECT_EQ(Articles(aide), attendu) << c.programme;
    DestroyMenu(aide);
  }
}
