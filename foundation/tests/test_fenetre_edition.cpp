// The log window: its size, the lines written in place until the window is
// full, the scrolling that keeps the last lines, no repaint per line; and the
// temporary prompt's place and size.

#include "foundation/application.h"
#include "foundation/fenetre_edition.h"
#include "foundation/outils_graphiques.h"

#include "test/pilote.h"

#include <gtest/gtest.h>

namespace {

// Drives real log windows and reads their pixels back to find out on which line text was drawn.
// The window subclass counts its repaints and then passes the message on, so the drawing itself is
// unchanged. The fixture publishes its own graphic tools and application through the global
// pointers before a window is made, and its character height turns line numbers into bands of
// pixels. Each test frees its windows itself, before the fixture empties the queue and clears the
// pointers.
class Journal_essai : public TFenetre_edition {
 public:
  using TFenetre_edition::TFenetre_edition;
  void Peinture(TMessage_fenetre& m) override {
    ++peintures;
    TFenetre_edition::Peinture(m);
  }
  int peintures = 0;
};

class Fenetre_edition_test : public ::testing::Test {
 protected:
  void SetUp() override {
    outils.Creer_outils();
    Outils_graphiques = &outils;
    Application_courante = &application;
    ch = Hauteur_caractere();
    cw = Largeur_caractere();
  }
  void TearDown() override {
    // Messages still queued are handled while the globals are valid; outils and application die
    // with the fixture just afterwards.
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Application_courante = nullptr;
    Outils_graphiques = nullptr;
  }
  // Whether text shows in the band of line ligne (from 1) of the black
  // client area, over the first columns.
  bool Texte_en_ligne(HWND h, int ligne) const {
    for (int y = (ligne - 1) * ch + 1; y < ligne * ch + 1; ++y)
      for (int x = 0; x < 10 * cw; ++x)
        if (kelm_plateforme::pilote::Pixel(h, x, y) != RGB(0, 0, 0)) return true;
    return false;
  }

  TOutils_graphiques outils;
  TApplication application;
  int ch = 0, cw = 0;
};

TEST_F(Fenetre_edition_test, Taille_de_80_sur_25_caracteres_dans_l_ecran) {
  struct Cas {
    int ecran_l, ecran_h, largeur, hauteur;
  } cas[] = {
      {4000, 3000, 80 * cw, 25 * ch},
      {40 * cw, 10 * ch, 40 * cw, 10 * ch},
  };
  for (const auto& c : cas) {
    // The constructor works out the window's size and place from these fields, so they are set
    // first; the real screen then has no influence.
    outils.largeur_pixels = c.ecran_l;
    outils.hauteur_utile = c.ecran_h;
    auto* f = new TFenetre_edition(nullptr, "calcul");
    EXPECT_EQ(f->largeur, c.largeur);
    EXPECT_EQ(f->hauteur, c.hauteur);
    // Centred across the screen. In the second case the window is as wide as the screen and x is
    // 0.
    EXPECT_EQ(f->x, (c.ecran_l - c.largeur) / 2);
    EXPECT_EQ(f->style, 0x90CF0000u);
    EXPECT_EQ(f->Ligne_courante(), 1);
    EXPECT_EQ(f->couleur_texte, 2);
    EXPECT_FALSE(f->defile);
    f->Liberer();
  }
}

TEST_F(Fenetre_edition_test, Lignes_en_place_puis_defilement_qui_garde_les_lignes) {
  auto* f = new Journal_essai(nullptr, "calcul");
  ASSERT_TRUE(f->Creer_fenetre());
  const int n = f->Nombre_de_lignes();
  // With fewer lines the places checked below (1, 2, n - 3 and n - 2) would run together.
  ASSERT_GE(n, 8);

  f->Ecrire_ligne(1, "MMMMMMMM");
  EXPECT_EQ(f->Ligne_courante(), 2);
  for (int i = 3; i <= n - 2; ++i) {
    f->Ecrire_ligne(1, "");
    EXPECT_EQ(f->Ligne_courante(), i);
  }
  EXPECT_FALSE(f->defile);
  EXPECT_TRUE(Texte_en_ligne(f->handle, 2));
  EXPECT_FALSE(Texte_en_ligne(f->handle, 1));

  // Full: the content moves up one line and the new line takes the last place.
  f->Ecrire_ligne(1, "");
  EXPECT_EQ(f->Ligne_courante(), n - 2);
  EXPECT_TRUE(f->defile);
  EXPECT_TRUE(Texte_en_ligne(f->handle, 1));
  EXPECT_FALSE(Texte_en_ligne(f->handle, 2));

  // A second scroll pushes the row of M off the top, while the new text takes line n - 2.
  f->Ecrire_ligne(1, "WWWWWWWW");
  EXPECT_EQ(f->Ligne_courante(), n - 2);
  EXPECT_FALSE(Texte_en_ligne(f->handle, 1));
  EXPECT_TRUE(Texte_en_ligne(f->handle, n - 2));
  f->Ecrire_ligne(1, "");
  EXPECT_TRUE(Texte_en_ligne(f->handle, n - 3));
  EXPECT_FALSE(Texte_en_ligne(f->handle, n - 2));

  // Once the queue is empty the written lines are still there.
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(Texte_en_ligne(f->handle, n - 3));
  f->Liberer();
}

TEST_F(Fenetre_edition_test, Long_journal_sans_repeinte_a_chaque_ligne) {
  auto* f = new Journal_essai(nullptr, "calcul");
  ASSERT_TRUE(f->Creer_fenetre());
  const int n = f->Nombre_de_lignes();
  for (int i = 1; i <= 500; ++i) f->Ecrire_ligne(3, i == 500 ? "MMMM" : "ligne");
  // Only the repaint the new window owed, before its first line.
  EXPECT_LE(f->peintures, 1);
  EXPECT_EQ(f->Ligne_courante(), n - 2);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(Texte_en_ligne(f->handle, n - 2));
  EXPECT_FALSE(Texte_en_ligne(f->handle, n - 1));
  f->Liberer();
}

TEST_F(Fenetre_edition_test, Message_temporaire_en_haut_a_gauche_du_parent) {
  auto* parent = new TWindow(nullptr, "dessin");
  parent->style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  parent->x = 10;
  parent->y = 10;
  parent->largeur = 600;
  parent->hauteur = 400;
  ASSERT_TRUE(parent->Creer_fenetre());
  RECT r{};
  GetClientRect(parent->handle, &r);

  auto* message = new TMessage_temporaire(parent, "Pointer A!");
  const int chi = outils.hauteur_caractere_interface;
  const int cwi = outils.largeur_caractere_interface;
  // The text has 10 characters; with 4 more as margin that makes 14 widths.
  EXPECT_EQ(message->largeur, 14 * cwi);
  EXPECT_EQ(message->hauteur, chi + 2);
  EXPECT_EQ(message->x, 5 * cwi);
  EXPECT_EQ(message->y, r.top + 2);
  EXPECT_EQ(message->style, 0x50000000u);
  ASSERT_TRUE(message->Creer_fenetre());
  EXPECT_EQ(message->Nom_de_classe(), "kelm_vx_6.15_message_temporaire");

  // Paints at once instead of waiting for the queue, so the pixels can be read on the next lines.
  UpdateWindow(message->handle);
  RECT m{};
  GetClientRect(message->handle, &m);
  // The corner pixel stands for the background, which keeps the check independent of the colours
  // in use.
  const COLORREF fond = kelm_plateforme::pilote::Pixel(message->handle, 0, 0);
  bool texte = false;
  for (int x = 0; x < m.right && !texte; ++x)
    for (int y = 0; y < m.bottom && !texte; ++y) texte = kelm_plateforme::pilote::Pixel(message->handle, x, y) != fond;
  EXPECT_TRUE(texte);
  // The child goes first: freeing a parent frees its children too and would leave this pointer
  // dangling.
  message->Liberer();
  parent->Liberer();
}

}  // namespace
