// Button bars and their image strips: wrapping, images, limits, errors.

#include "essai_barres.h"

#include "foundation/textes.h"

#include <gtest/gtest.h>

namespace {

using Barre_outils = Essai_barres;

// A bar of declared (command, image) pairs over a plain strip of n cells.
TBarre_outils_kelm* Barre(TWindowsObject* parent, std::int32_t lignes, std::int32_t colonnes,
                          const std::vector<std::pair<int, int>>& boutons, std::int32_t cases) {
  auto* b = new TBarre_outils_kelm(parent, lignes, colonnes);
  // A pair whose command is 0 becomes a separator. Images are numbered from 1, as cells of the
  // strip.
  for (const auto& [c, i] : boutons) b->Ajouter_bouton(c, i);
  // With no cells the bar keeps a null Source_images, the case tested by
  // Sans_source_d_images_la_barre_reste_vide.
  if (cases > 0) b->Source_images = new TFenetre_bitmaps(b, cases);
  return b;
}

}  // namespace

// The items are A, B, a separator and C. With three columns the separator takes the third place
// and carries the wrap, so C opens the second row. With one column each item wraps, the separator
// included.
TEST_F(Barre_outils, Retour_a_la_ligne_compte_les_separateurs) {
  struct Cas {
    const char* nom;
    std::int32_t lignes, colonnes;
    std::vector<BYTE> retours;  // TBSTATE_WRAP of each item
  };
  const Cas cas[] = {
      {"3 colonnes", 2, 3, {0, 0, TBSTATE_WRAP, 0}},
      {"1 colonne", 4, 1, {TBSTATE_WRAP, TBSTATE_WRAP, TBSTATE_WRAP, TBSTATE_WRAP}},
  };
  for (const auto& c : cas) {
    auto* barre = Barre(Fenetre(), c.lignes, c.colonnes, {{10, 1}, {11, 2}, {0, 0}, {12, 3}}, 3);
    ASSERT_TRUE(Fenetre()->Creer_fenetre() || barre->handle) << c.nom;
    const auto boutons = Boutons(*barre);
    ASSERT_EQ(boutons.size(), 4u) << c.nom;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(boutons[i].fsState & TBSTATE_WRAP, c.retours[i]) << c.nom << " " << i;
    }
    EXPECT_EQ(boutons[2].fsStyle, TBSTYLE_SEP);
    // The control counts images from 0 and the declaration from 1, so image 3 is read back as 2.
    EXPECT_EQ(boutons[3].iBitmap, 2);
    RECT a{}, cc{};
    ASSERT_TRUE(barre->Rectangle_commande(10, a));
    ASSERT_TRUE(barre->Rectangle_commande(12, cc));
    EXPECT_GT(cc.top, a.top) << c.nom;  // C on a row of its own
    EXPECT_EQ(cc.left, a.left) << c.nom;
    // The separator has no entry in Commandes, which holds only real buttons, in their declared
    // order.
    EXPECT_EQ(Commandes(*barre), (std::vector<std::int32_t>{10, 11, 12}));
    EXPECT_EQ(barre->Source_images, nullptr);  // freed once the strip exists
    EXPECT_EQ(barre->Boutons, nullptr);
    fenetre->Liberer();
    // Cleared so that Fenetre() makes a new parent for the next case and TearDown does not free
    // this one again.
    fenetre = nullptr;
  }
}

TEST_F(Barre_outils, Repliee_en_moins_de_colonnes_aucune_rangee_ne_commence_par_un_blanc) {
  // A palette's row: A B | C D | E, declared in one row of 7 items.
  struct Cas {
    std::int32_t colonnes;
    std::vector<std::vector<std::int32_t>> rangees;  // commands row by row
  };
  const Cas cas[] = {
      {7, {{10, 11, 12, 13, 14}}},
      {3, {{10, 11, 12}, {13, 14}}},
      {2, {{10, 11}, {12, 13}, {14}}},
      {1, {{10}, {11}, {12}, {13}, {14}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.colonnes);
    auto* barre = Barre(Fenetre(), 1, 7, {{10, 1}, {11, 1}, {0, 0}, {12, 1}, {13, 1}, {0, 0}, {14, 1}}, 1);
    ASSERT_TRUE(Fenetre()->Creer_fenetre() || barre->handle);
    // The widths are listed from the widest to the narrowest, and 6 and 4 are not among them.
    EXPECT_EQ(barre->Colonnes_possibles(), (std::vector<std::int32_t>{7, 5, 3, 2, 1}));
    barre->Replier(c.colonnes);
    // Button 10 is the reference for all the others: its height is the step between rows and its
    // left edge is where each row starts. With two columns, button 14 is in row 2 and must lie
    // exactly two button heights below it.
    RECT premier{};
    ASSERT_TRUE(barre->Rectangle_commande(10, premier));
    for (std::size_t r = 0; r < c.rangees.size(); ++r)
      for (std::size_t k = 0; k < c.rangees[r].size(); ++k) {
        RECT b{};
        ASSERT_TRUE(barre->Rectangle_commande(c.rangees[r][k], b));
        const LONG cote = premier.bottom - premier.top;
        EXPECT_EQ(b.top, premier.top + static_cast<LONG>(r) * cote) << c.rangees[r][k];
        // Each row starts at the left edge; a gap only between groups.
        if (k == 0) {
          EXPECT_EQ(b.left, premier.left) << c.rangees[r][k];
        }
      }
    RECT fenetre_barre{};
    GetWindowRect(barre->handle, &fenetre_barre);
    // The window must be at least as high as its rows together, five button heights when folded to
    // one column, or the last ones would be cut off.
    EXPECT_GE(fenetre_barre.bottom - fenetre_barre.top,
              static_cast<LONG>(c.rangees.size()) * (premier.bottom - premier.top));
    fenetre->Liberer();
    fenetre = nullptr;
  }
}

// The bar window is still created, but the declared button reaches neither the control nor
// Commandes, and no message box reports it.
TEST_F(Barre_outils, Sans_source_d_images_la_barre_reste_vide) {
  auto* barre = Barre(Fenetre(), 1, 3, {{10, 1}}, 0);
  ASSERT_TRUE(Fenetre()->Creer_fenetre());
  EXPECT_EQ(SendMessageA(barre->handle, TB_BUTTONCOUNT, 0, 0), 0);
  EXPECT_EQ(barre->Commandes->nombre, 0);
  EXPECT_EQ(barre->Bitmap, nullptr);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(Barre_outils, Image_hors_de_la_bande_donne_une_erreur_et_l_image_1) {
  // The answer is prepared before the bar is made, so that it is ready whenever the error box
  // comes up.
  kelm_test::Attendre_boite_message(IDOK, "TBarre_outils_kelm");
  auto* barre = Barre(Fenetre(), 1, 3, {{10, 2}, {11, 4}, {12, 3}}, 3);
  ASSERT_TRUE(Fenetre()->Creer_fenetre());
  const auto boutons = Boutons(*barre);
  ASSERT_EQ(boutons.size(), 3u);
  EXPECT_EQ(boutons[0].iBitmap, 1);
  // Image 4 does not exist in a strip of 3 cells, so the button falls back to image 1, index 0.
  // Its neighbours keep images 2 and 3, and one box is shown in all.
  EXPECT_EQ(boutons[1].iBitmap, 0);
  EXPECT_EQ(boutons[2].iBitmap, 2);
  EXPECT_EQ(Boites().size(), 1u);
}

TEST_F(Barre_outils, Au_plus_100_boutons_atteignent_la_barre) {
  kelm_test::Attendre_boite_message(IDOK, "TBarre_outils_kelm");
  std::vector<std::pair<int, int>> boutons;
  // Every tenth item is a separator. The first 100 items therefore hold 90 buttons and 10
  // separators, and the last button kept is item 98, command 198. Items 100 to 129 are dropped.
  for (int i = 0; i < 130; ++i) boutons.push_back({i % 10 == 9 ? 0 : 100 + i, 1});
  auto* barre = Barre(Fenetre(), 13, 10, boutons, 1);
  ASSERT_TRUE(Fenetre()->Creer_fenetre());
  EXPECT_EQ(SendMessageA(barre->handle, TB_BUTTONCOUNT, 0, 0), 100);
  EXPECT_EQ(barre->Commandes->nombre, 90);
  EXPECT_EQ(barre->Commandes->Valeur(90), 198);
}

TEST_F(Barre_outils, Activer_tous_ne_touche_que_les_vrais_boutons) {
  auto* barre = Barre(Fenetre(), 1, 5, {{10, 1}, {0, 0}, {11, 1}, {0, 0}, {12, 1}}, 1);
  ASSERT_TRUE(Fenetre()->Creer_fenetre());
  barre->Desactiver_tous();
  auto boutons = Boutons(*barre);
  for (const auto& b : boutons) {
    // Separators lack the enabled bit after both calls, so switching all the buttons on must not
    // set it on them.
    if (b.fsStyle == TBSTYLE_SEP) EXPECT_EQ(b.fsState & TBSTATE_ENABLED, 0);
    else EXPECT_FALSE(barre->Bouton_actif(b.idCommand)) << b.idCommand;
  }
  barre->Activer_tous();
  // Read again because Boutons returns a copy of the states, which does not follow later changes
  // in the bar.
  boutons = Boutons(*barre);
  for (const auto& b : boutons) {
    if (b.fsStyle == TBSTYLE_SEP) EXPECT_EQ(b.fsState & TBSTATE_ENABLED, 0);
    else EXPECT_TRUE(barre->Bouton_actif(b.idCommand)) << b.idCommand;
  }
}

namespace {

// A strip of the four mode pictures after one plain cell.
class Bitmaps_modes : public TFenetre_bitmaps {
 public:
  explicit Bitmaps_modes(TWindowsObject* barre) : TFenetre_bitmaps(barre, 5) {}
  // Drawing starts at cell 2, so the four pictures fill cells 2 to 5 and cell 1 stays plain for
  // button 10.
  void Dessiner_images() override { Dessiner_icones_bascule(2); }
};

}  // namespace

TEST_F(Barre_outils, Boutons_de_mode_prennent_leurs_images) {
  struct Cas {
    const char* nom;
    bool images_mode;
    int image_3000, image_3002;  // TBBUTTON.iBitmap
  };
  const Cas cas[] = {
      {"avec les images de mode", true, 3, 2},  // 3000 pressed (cell 4), 3002 released (cell 3)
      {"sans : les images declarees", false, 0, 0},
  };
  for (const auto& c : cas) {
    auto* barre = new TBarre_outils_kelm(Fenetre(), 1, 5);
    barre->Ajouter_bouton(10, 1);
    // Adds four items after button 10, which makes five, with the two mode buttons at indexes 3
    // and 4.
    barre->Ajouter_boutons_mode();
    if (c.images_mode) barre->Source_images = new Bitmaps_modes(barre);
    else barre->Source_images = new TFenetre_bitmaps(barre, 1);
    ASSERT_TRUE(Fenetre()->Creer_fenetre());
    const auto boutons = Boutons(*barre);
    ASSERT_EQ(boutons.size(), 5u) << c.nom;
    EXPECT_EQ(boutons[3].idCommand, 3000);
    EXPECT_EQ(boutons[3].iBitmap, c.image_3000) << c.nom;
    EXPECT_EQ(boutons[4].iBitmap, c.image_3002) << c.nom;
    if (c.images_mode) {
      // These fields hold cell numbers counted from 1. The pressed 3000 uses cell 4, hence iBitmap
      // 3, and the released 3002 uses cell 3, hence iBitmap 2.
      EXPECT_EQ(barre->Image_3000_inactif, 2);
      EXPECT_EQ(barre->Image_3002_inactif, 3);
      EXPECT_EQ(barre->Image_3000_actif, 4);
      EXPECT_EQ(barre->Image_3002_actif, 5);
    }
    EXPECT_TRUE(Boites().empty()) << c.nom;
    fenetre->Liberer();
    fenetre = nullptr;
  }
}

TEST_F(Barre_outils, Bande_de_9_cases_de_16_pixels) {
  auto* barre = new TBarre_outils_kelm(Fenetre(), 1, 9);
  auto* source = new TFenetre_bitmaps(barre, 9);
  EXPECT_EQ(source->Cote_case, 16);
  // 9 cells of 16 pixels make 144, known as soon as the source is built and before any window
  // exists.
  EXPECT_EQ(source->Largeur_bande, 144);
  barre->Source_images = source;
  // Image 9 is the last cell of the strip, so the upper bound itself is in use here.
  barre->Ajouter_bouton(10, 9);
  ASSERT_TRUE(Fenetre()->Creer_fenetre());
  ASSERT_NE(barre->Bitmap, nullptr);
  BITMAP b{};
  ASSERT_NE(GetObjectA(barre->Bitmap, sizeof b, &b), 0);
  EXPECT_EQ(b.bmWidth, 144);
  EXPECT_EQ(b.bmHeight, 16);
}

TEST_F(Barre_outils, Choisir_case_hors_de_la_bande) {
  auto* source = new TFenetre_bitmaps(Fenetre(), 9);
  ASSERT_TRUE(Fenetre()->Creer_fenetre());
  EXPECT_DOUBLE_EQ(source->Largeur_case(), 16);
  // The offset is (cell - 1) * 16, so cell 3 starts at 32.
  source->Choisir_case(3);
  EXPECT_DOUBLE_EQ(source->Decalage_x, 32);
  EXPECT_TRUE(Boites().empty());

  kelm_test::Attendre_boite_message(IDOK, "TFenetre_bitmaps");
  // A cell outside 1..9 is reported but still applied: cell 0 moves the offset to -16, and cell 10
  // to 144, just past the strip.
  source->Choisir_case(0);
  EXPECT_DOUBLE_EQ(source->Decalage_x, -16);
  EXPECT_EQ(source->Case_courante, 0);

  kelm_test::Attendre_boite_message(IDOK, Message_numero(295) + " : TFenetre_bitmaps");
  source->Choisir_case(10);
  EXPECT_DOUBLE_EQ(source->Decalage_x, 144);
}

// The outline is centred on the origin. Its half side is 0.5, the inner edges of the flanges lie
// at 0.5 - 0.2 = 0.3, and the web reaches 0.1 on either side. The 16 points start at the middle of
// the y = -0.5 edge, include the middle of the web on both sides, and do not repeat the first
// point at the end.
TEST(Contour_profil, Profil_en_I_de_cote_1_et_d_epaisseur_0_2) {
  double xs[16], ys[16];
  ASSERT_EQ(TFenetre_bitmaps::Contour_profil(xs, ys, 1, 0.2), 16);
  const double attendu[16][2] = {{0, -0.5},   {-0.5, -0.5}, {-0.5, -0.3}, {-0.1, -0.3}, {-0.1, 0},  {-0.1, 0.3},
                                 {-0.5, 0.3}, {-0.5, 0.5},  {0, 0.5},     {0.5, 0.5},   {0.5, 0.3}, {0.1, 0.3},
                                 {0.1, 0},    {0.1, -0.3},  {0.5, -0.3},  {0.5, -0.5}};
  for (int i = 0; i < 16; ++i) {
    EXPECT_NEAR(xs[i], attendu[i][0], 1e-12) << i;
    EXPECT_NEAR(ys[i], attendu[i][1], 1e-12) << i;
  }
}

// The buttons keep the rule's 26 pixels where the bar fits, else take the
// largest size that fits (20 at least, never above a cap), and grow back.
TEST_F(Barre_outils, Boutons_a_la_taille_de_la_place) {
  struct Cas {
    std::int32_t largeur, hauteur, plafond;
    std::int32_t cote;
  };
  // 10 buttons and 2 separators of 8 pixels in a row: 10 b + 16 wide.
  auto* ligne =
      Barre(Fenetre(), 1, 30,
            {{1, 1}, {2, 1}, {0, 0}, {3, 1}, {4, 1}, {5, 1}, {0, 0}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}, 1);
  // 6 buttons one under the other: 6 b high.
  auto* colonne = Barre(Fenetre(), 30, 1, {{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}}, 1);
  ASSERT_TRUE(Fenetre()->Creer_fenetre());
  // A width of 236 gives (236 - 16) / 10 = 22. A width of 100 would give 8, so the minimum of 20
  // holds and the bar is wider than its place. The cap of 21 wins although 26 would fit in 400,
  // and the last case, with a cap of 0, grows back to 26. The cases share one bar, so their order
  // matters.
  for (const Cas& c : {Cas{400, 0, 0, 26}, {236, 0, 0, 22}, {100, 0, 0, 20}, {400, 0, 21, 21}, {400, 0, 0, 26}}) {
    ligne->Ajuster(c.largeur, c.hauteur, c.plafond);
    EXPECT_EQ(ligne->Taille_bouton(), c.cote) << c.largeur << " " << c.plafond;
    EXPECT_EQ(ligne->hauteur_barre, c.cote);
    RECT r{}, fin{};
    GetWindowRect(ligne->handle, &r);
    ASSERT_TRUE(ligne->Rectangle_commande(10, fin));
    EXPECT_EQ(fin.right, 10 * c.cote + 16);
    // The bar window ends exactly at its last button: for a size of 22, 10 * 22 + 16 = 236.
    EXPECT_EQ(r.right - r.left, fin.right);
  }
  colonne->Ajuster(0, 130);
  // 130 / 6 is rounded down to 21, which takes 126 pixels of height; 22 would need 132.
  EXPECT_EQ(colonne->Taille_bouton(), 21);
  EXPECT_EQ(colonne->largeur_barre, 21);
  RECT bas{};
  ASSERT_TRUE(colonne->Rectangle_commande(16, bas));
  EXPECT_LE(bas.bottom, 130);
}
