// Floating palettes and the results bar.

#include "essai_barres.h"

#include "foundation/textes.h"
#include "shell/barre_resultats.h"
#include "shell/fenetre_outils.h"

#include <gtest/gtest.h>

namespace {

class Bitmaps_palette : public TFenetre_bitmaps {
 public:
  // The 5 matches the last argument given to the bar in Palette. Cell 1 is the image that
  // Ajouter_bouton(20, 1) asks for, and the icons of the mode pair start at cell 2.
  explicit Bitmaps_palette(TWindowsObject* barre) : TFenetre_bitmaps(barre, 5) {}
  void Dessiner_images() override {
    Choisir_case(1);
    Icone_materiaux();
    Dessiner_icones_bascule(2);
  }
};

// A palette of one command and the mode pair; its command may switch to
// the second mode.
class Palette : public TFenetre_outils {
 public:
  explicit Palette(TWindowsObject* parent_) : TFenetre_outils(parent_, "Palette") {
    // The buttons and the image source are set up in the constructor, before any window exists, so
    // that they are ready when the bar is created.
    Barre = new TBarre_outils_kelm(this, 1, 5);
    Barre->Ajouter_bouton(20, 1);
    Barre->Ajouter_boutons_mode();
    Barre->Source_images = new Bitmaps_palette(Barre);
  }
  // Sets only the flag of the second mode. Bringing the buttons into line is left to the base
  // class, which is what the command test checks.
  void Executer_commande(std::int32_t commande) override {
    commandes.push_back(commande);
    visible_pendant = IsWindowVisible(handle) != 0;
    if (commande == 20) Mode_3002 = true;
  }
  // Keeps WParam as it stands on reaching the default processing, which may differ from the value
  // that was sent.
  void Traitement_par_defaut(TMessage_fenetre& m) override {
    if (m.Message == WM_NCACTIVATE) activations.push_back(m.WParam);
    TFenetre_outils::Traitement_par_defaut(m);
  }
  std::vector<std::int32_t> commandes;
  std::vector<WPARAM> activations;
  // Starts true, so a false value proves that a command ran and found the palette hidden.
  bool visible_pendant = true;
};

class Fenetre_outils : public Essai_barres {
 protected:
  // The palette is attached to its parent first; creating the parent's window then creates the
  // palette's too. EXPECT is used because ASSERT cannot appear in a function that returns a value.
  Palette* Creer_palette() {
    auto* p = new Palette(Fenetre());
    EXPECT_TRUE(Fenetre()->Creer_fenetre());
    return p;
  }
  // SendMessage returns only once the command has been handled, so callers can check the result at
  // once.
  static void Commande(TWindowsObject* w, int c) { SendMessageA(w->handle, WM_COMMAND, c, 0); }
  // TB_GETBITMAP gives a zero-based index, while the Image_ fields count from one; comparisons
  // therefore subtract 1.
  static int Image(TToolBar& b, int commande) {
    return static_cast<int>(SendMessageA(b.handle, TB_GETBITMAP, commande, 0));
  }
};

}  // namespace

TEST_F(Fenetre_outils, Creee_cachee_ajustee_a_sa_barre_en_mode_3000) {
  Palette* p = Creer_palette();
  ASSERT_NE(p->handle, nullptr);
  EXPECT_FALSE(IsWindowVisible(p->handle));
  EXPECT_TRUE(p->Mode_3000);
  EXPECT_FALSE(p->Mode_3002);
  EXPECT_TRUE(p->Barre->Bouton_coche(3000));
  EXPECT_FALSE(p->Barre->Bouton_coche(3002));
  RECT client{}, barre{};
  GetClientRect(p->handle, &client);
  GetWindowRect(p->Barre->handle, &barre);
  // The client area must equal the bar's outer size, with no margin on either side.
  EXPECT_EQ(client.right, barre.right - barre.left);
  EXPECT_EQ(client.bottom, barre.bottom - barre.top);
  EXPECT_EQ(p->genre, 1);
}

TEST_F(Fenetre_outils, Modes_exclusifs_et_second_appui_sans_effet) {
  Palette* p = Creer_palette();
  TBarre_outils_kelm& b = *p->Barre;
  EXPECT_EQ(Image(b, 3000), b.Image_3000_actif - 1);
  EXPECT_EQ(Image(b, 3002), b.Image_3002_inactif - 1);
  // The second pass presses a button that is already down. A plain check button would come up
  // again; here the mode, the checks and the images must all stay.
  for (int fois = 0; fois < 2; ++fois) {
    Commande(p, 3002);
    EXPECT_TRUE(p->Mode_3002) << fois;
    EXPECT_FALSE(p->Mode_3000) << fois;
    EXPECT_TRUE(b.Bouton_coche(3002)) << fois;
    EXPECT_FALSE(b.Bouton_coche(3000)) << fois;
    EXPECT_EQ(Image(b, 3000), b.Image_3000_inactif - 1) << fois;
    EXPECT_EQ(Image(b, 3002), b.Image_3002_actif - 1) << fois;
  }
  Commande(p, 3000);
  EXPECT_TRUE(p->Mode_3000);
  EXPECT_TRUE(b.Bouton_coche(3000));
  EXPECT_FALSE(b.Bouton_coche(3002));
  EXPECT_EQ(Image(b, 3000), b.Image_3000_actif - 1);
  // The mode commands are dealt with in the base class and do not reach Executer_commande.
  EXPECT_TRUE(p->commandes.empty());
}

TEST_F(Fenetre_outils, Commande_cache_la_palette_puis_montre_le_mode_qu_elle_a_choisi) {
  Palette* p = Creer_palette();
  // The palette has to be on screen first, or finding it hidden during the command would prove
  // nothing.
  p->Montrer_et_activer();
  Commande(p, 20);
  EXPECT_EQ(p->commandes, std::vector<std::int32_t>{20});
  EXPECT_FALSE(p->visible_pendant);
  EXPECT_TRUE(IsWindowVisible(p->handle));
  EXPECT_TRUE(p->Mode_3002);
  EXPECT_TRUE(p->Barre->Bouton_coche(3002));
  EXPECT_FALSE(p->Barre->Bouton_coche(3000));
}

TEST_F(Fenetre_outils, Fermeture_cache_et_garde_l_etat) {
  Palette* p = Creer_palette();
  p->Montrer_et_activer();
  Commande(p, 3002);
  SendMessageA(p->handle, WM_CLOSE, 0, 0);
  // Lets any message posted by the close run, so that a delayed destruction would show in the next
  // check.
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(IsWindow(p->handle));
  EXPECT_FALSE(IsWindowVisible(p->handle));
  p->Montrer_et_activer();
  EXPECT_TRUE(IsWindowVisible(p->handle));
  EXPECT_TRUE(p->Mode_3002);
  EXPECT_TRUE(p->Barre->Bouton_coche(3002));
}

TEST_F(Fenetre_outils, Legende_reste_active) {
  Palette* p = Creer_palette();
  // Creating the window may already have recorded activations; only the two sent below should
  // count.
  p->activations.clear();
  SendMessageA(p->handle, WM_NCACTIVATE, 0, 0);
  SendMessageA(p->handle, WM_NCACTIVATE, 1, 0);
  // The 0 that asks for an inactive caption arrives as 1, so the caption keeps its active look.
  EXPECT_EQ(p->activations, (std::vector<WPARAM>{1, 1}));
}

TEST_F(Fenetre_outils, Bulles_des_commandes_communes) {
  Palette* p = Creer_palette();
  // Pairs of command and message number. Neighbouring mode commands share a text: 3000 and 3001
  // use 331, 3002 and 3003 use 332.
  const std::pair<int, int> cas[] = {{330, 506},  {331, 508},  {664, 509},  {665, 510},
                                     {3000, 331}, {3001, 331}, {3002, 332}, {3003, 332}};
  for (const auto& [commande, message] : cas) {
    EXPECT_EQ(p->Texte_bulle(commande), Message_numero(message)) << commande;
    // Without this, two missing texts would compare equal and the check above would pass.
    EXPECT_FALSE(Message_numero(message).empty()) << message;
  }
  EXPECT_EQ(p->Texte_bulle(108), Message_numero(452));  // left to every window
  const std::string bulle = kelm_plateforme::Demander_bulle(p->Barre->handle, 3002);
  EXPECT_NE(bulle.find(Message_numero(332)), std::string::npos) << bulle;
}

TEST_F(Fenetre_outils, Barre_de_resultats_selon_la_nature) {
  struct Cas {
    std::int32_t nature, variante;
    std::vector<std::int32_t> commandes;
    std::vector<int> images;  // TBBUTTON.iBitmap
  };
  // Every bar with buttons holds 664, 665, 330 and 331 with images 4, 5, 6 and 8; nature and
  // variant decide the rest. Natures 4 and 13 with variant 16 get 661 and 671, and with the other
  // variants here 572 instead. Nature 7 gives an empty bar.
  const Cas cas[] = {
      {4, 16, {218, 661, 664, 665, 330, 331, 671}, {0, 2, 4, 5, 6, 8, 7}},
      {13, 16, {218, 384, 661, 664, 665, 330, 331, 671}, {0, 3, 2, 4, 5, 6, 8, 7}},
      {4, 2, {218, 572, 664, 665, 330, 331}, {0, 1, 4, 5, 6, 8}},
      {13, 0, {218, 572, 664, 665, 330, 331}, {0, 1, 4, 5, 6, 8}},
      {17, 16, {666, 664, 665, 330, 331}, {3, 4, 5, 6, 8}},
      {11, 0, {612, 664, 665, 330, 331}, {3, 4, 5, 6, 8}},
      {18, 3, {612, 664, 665, 330, 331}, {3, 4, 5, 6, 8}},
      {7, 16, {}, {}},
  };
  for (const auto& c : cas) {
    auto* barre = new TBarre_outils_resultats(Fenetre(), c.nature, c.variante);
    EXPECT_EQ(barre->Fenetre, Fenetre());
    EXPECT_EQ(barre->colonnes, 1);
    ASSERT_TRUE(Fenetre()->Creer_fenetre());
    EXPECT_EQ(Commandes(*barre), c.commandes) << c.nature << "/" << c.variante;
    const auto boutons = Boutons(*barre);
    // Stops here on a difference, since the loop below indexes both lists together.
    ASSERT_EQ(boutons.size(), c.images.size());
    for (std::size_t i = 0; i < boutons.size(); ++i) {
      EXPECT_EQ(boutons[i].iBitmap, c.images[i]) << c.nature << " " << i;
      // A wrap after each button is what stacks them in a single column.
      EXPECT_EQ(boutons[i].fsState & TBSTATE_WRAP, TBSTATE_WRAP);
    }
    EXPECT_TRUE(Boites().empty()) << c.nature;
    fenetre->Liberer();
    // The pointer must not keep the released window, because the next turn asks Fenetre() for one
    // again.
    fenetre = nullptr;
  }
}

TEST_F(Fenetre_outils, Titre_d_un_texte_de_menu_sans_ses_marques) {
  // A single mark is dropped, a doubled one becomes one character, and a mark with nothing after
  // it stays. The \xE9 and \xE8 escapes are single-byte accented letters.
  const std::pair<const char*, const char*> titres[] = {
      {"&R\xE9sultats", "R\xE9sultats"}, {"Mod\xE8le && charges", "Mod\xE8le & charges"}, {"Fin &", "Fin &"}};
  for (const auto& [menu, titre] : titres) {
    SCOPED_TRACE(menu);
    auto* p = new TFenetre_outils(Fenetre(), menu);
    ASSERT_TRUE(Fenetre()->Creer_fenetre());
    char lu[64] = {};
    GetWindowTextA(p->handle, lu, sizeof lu);
    EXPECT_STREQ(lu, titre);
  }
}
