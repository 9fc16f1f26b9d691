// The programs' small windows: image and analysis windows beside a main
// window, the title window's place and picture, the message pane and its
// owner, and a secondary frame whose drawing keeps filling it.

#include "fenetre_principale_essai.h"

#include "foundation/textes.h"
#include "shell/fenetre_messages.h"
#include "shell/fenetre_secondaire.h"
#include "shell/fenetre_titre.h"
#include "shell/fenetres_annexes.h"

#include "test/outils_exterieurs.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace pilote = kelm_plateforme::pilote;

namespace {

std::vector<UINT> Menu_systeme(HWND h) {
  std::vector<UINT> ids;
  HMENU m = GetSystemMenu(h, FALSE);
  for (int i = 0; i < GetMenuItemCount(m); ++i) ids.push_back(GetMenuItemID(m, i));
  return ids;
}

// Move, Size, the separator and Close are left.
void Verifier_menu_reduit(HWND h) {
  const auto ids = Menu_systeme(h);
  ASSERT_GE(ids.size(), 3u);
  EXPECT_EQ(ids.front(), static_cast<UINT>(SC_MOVE));
  EXPECT_EQ(ids[1], static_cast<UINT>(SC_SIZE));
  EXPECT_EQ(ids.back(), static_cast<UINT>(SC_CLOSE));
  for (UINT id : ids) {
    EXPECT_NE(id, static_cast<UINT>(SC_RESTORE));
    EXPECT_NE(id, static_cast<UINT>(SC_MINIMIZE));
    EXPECT_NE(id, static_cast<UINT>(SC_MAXIMIZE));
  }
}

RECT Rectangle(HWND h) {
  RECT r{};
  GetWindowRect(h, &r);
  return r;
}

using Fenetres_annexes = Fenetre_principale_essai;

TEST_F(Fenetres_annexes, Image_en_unites_de_dessin_placee_sous_le_menu) {
  Principale_essai* f = Creer();
  outils->facteur_ecran = 4;
  auto* image = new TFenetre_image(f, "charges", 100, 50);
  EXPECT_EQ(image->Largeur_dessin, 400);
  EXPECT_EQ(image->Hauteur_dessin, 200);
  EXPECT_DOUBLE_EQ(image->Xmax, 400);
  EXPECT_DOUBLE_EQ(image->Ymax, 200);
  ASSERT_TRUE(f->Ouvrir_fenetre(image));
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(GetWindowLongA(image->handle, GWL_STYLE) & 0xFFFF0000, 0x80C00000 | WS_VISIBLE);
  const RECT r = Rectangle(image->handle);
  EXPECT_EQ(r.right - r.left, 400 + GetSystemMetrics(SM_CXBORDER));
  EXPECT_EQ(r.bottom - r.top, 200 + 2 * GetSystemMetrics(SM_CYBORDER) + ::Hauteur_caractere());
  // Placed by its owner, below the owner's menu.
  POINT coin{0, 0};
  ClientToScreen(f->handle, &coin);
  EXPECT_GE(r.top, coin.y);
  // Without a title the caption's height is added.
  TFenetre_image sans_titre(nullptr, "", 100, 50);
  EXPECT_EQ(sans_titre.hauteur, image->hauteur + GetSystemMetrics(SM_CYCAPTION));
}

TEST_F(Fenetres_annexes, Analyse_cachee_a_la_fermeture_puis_redimensionnee_en_place) {
  Principale_essai* f = Creer();
  auto* analyse = new TFenetre_analyse(f);
  ASSERT_TRUE(f->Ouvrir_fenetre(analyse));
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(analyse->handle, GWL_STYLE)) & 0xFFFF0000u, 0x80CC0000u | WS_VISIBLE);
  Verifier_menu_reduit(analyse->handle);
  // Moved by the user: where it shows again, sized anew.
  MoveWindow(analyse->handle, 150, 120, 200, 100, TRUE);
  const RECT avant = Rectangle(analyse->handle);

  SendMessageA(analyse->handle, WM_CLOSE, 0, 0);
  pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(IsWindow(analyse->handle));
  EXPECT_FALSE(IsWindowVisible(analyse->handle));

  analyse->Dimensionner(30, 12);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(IsWindowVisible(analyse->handle));
  const RECT apres = Rectangle(analyse->handle);
  EXPECT_EQ(apres.left, avant.left);
  EXPECT_EQ(apres.top, avant.top);
  EXPECT_EQ(apres.right - apres.left, 30 * Largeur_caractere());
  EXPECT_EQ(apres.bottom - apres.top, 12 * Hauteur_caractere());

  // A command without number reaches the default processing as command 1.
  TMessage_fenetre m{WM_COMMAND, 0, 0, 0};
  analyse->Commande(m);
  EXPECT_EQ(m.WParam, 1u);
}

TEST_F(Fenetres_annexes, Titre_aux_deux_tiers_de_l_ecran_centre_et_son_image) {
  outils->largeur_pixels = 1200;
  outils->hauteur_utile = 900;
  auto* titre = new TFenetre_titre_ossature;
  EXPECT_EQ(titre->Texte, Message_numero(662));
  ASSERT_NE(application.Creer_fenetre(titre), nullptr);
  // Kept on screen for the picture.
  KillTimer(titre->handle, TFenetre_titre::minuterie);
  pilote::Pomper_jusqu_au_repos();
  const RECT r = Rectangle(titre->handle);
  EXPECT_EQ(r.left, 200);
  EXPECT_EQ(r.top, 150);
  EXPECT_EQ(r.right - r.left, 800);
  EXPECT_EQ(r.bottom - r.top, 600);
  EXPECT_TRUE(IsWindowVisible(titre->handle));
  EXPECT_EQ(TFenetre_titre::Periode(true), 300u);
  EXPECT_EQ(TFenetre_titre::Periode(false), 3000u);

  InvalidateRect(titre->handle, nullptr, TRUE);
  UpdateWindow(titre->handle);
  // The grey band along the border, the dark blue ground inside it, the
  // frame's light grey members in the middle.
  EXPECT_EQ(pilote::Pixel(titre->handle, 0, 0), Couleur(8));
  EXPECT_EQ(pilote::Pixel(titre->handle, 799, 599), Couleur(8));
  EXPECT_EQ(pilote::Pixel(titre->handle, 6, 300), Couleur(1));
  // Repainting draws the band in pixels again, whatever view the picture left.
  UpdateWindow(titre->handle);
  InvalidateRect(titre->handle, nullptr, TRUE);
  UpdateWindow(titre->handle);
  EXPECT_EQ(pilote::Pixel(titre->handle, 799, 0), Couleur(8));
  if (const char* d = std::getenv("KELM_IMAGES")) {
    EXPECT_TRUE(pilote::Enregistrer_image_client(titre->handle, std::string(d) + "/titre.png"));
  }

  // Its timer closes it.
  SetTimer(titre->handle, TFenetre_titre::minuterie, 50, nullptr);
  const HWND h = titre->handle;
  EXPECT_TRUE(pilote::Pomper_jusqu_a([h] { return !IsWindow(h); }));
}

TEST_F(Fenetres_annexes, Titre_entier_dans_sa_fenetre_a_toute_taille_d_ecran) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  LOGFONTA stock{};
  GetObjectA(GetStockObject(ANSI_VAR_FONT), sizeof stock, &stock);
  const std::string titres[] = {Message_numero(661), Message_numero(663), Message_numero(688),
                                "Rosette de jauges - contraintes et d\xE9"
                                "formations",
                                "KELM"};
  // Screen widths; the window takes two thirds of them, less its margins.
  for (const std::int32_t ecran : {640, 800, 1024, 1280, 1920}) {
    const std::int32_t largeur = 2 * (ecran / 3) - 2 * 8;
    for (const std::string& titre : titres) {
      HFONT fonte = TFenetre_titre::Fonte_titre(dc, titre, largeur);
      ASSERT_NE(fonte, nullptr);
      HGDIOBJ avant = SelectObject(dc, fonte);
      SIZE taille{};
      ASSERT_TRUE(GetTextExtentPoint32A(dc, titre.c_str(), static_cast<int>(titre.size()), &taille));
      LOGFONTA lf{};
      GetObjectA(fonte, sizeof lf, &lf);
      SelectObject(dc, avant);
      DeleteObject(fonte);
      EXPECT_LE(taille.cx, largeur) << titre << " on " << ecran;
      // Never larger than the title's own size; a short title keeps it.
      EXPECT_LE(lf.lfHeight, 4 * stock.lfHeight) << titre;
      if (titre == "KELM") {
        EXPECT_EQ(lf.lfHeight, 4 * stock.lfHeight);
      }
    }
  }
  DeleteDC(dc);
}

TEST_F(Fenetres_annexes, Volet_de_messages_en_cases_colorees_et_rendu_a_son_proprietaire) {
  Principale_essai* f = Creer();
  ASSERT_TRUE(f->Ouvrir_fenetre_messages());
  auto* volet = f->Volet_messages;
  ASSERT_NE(volet, nullptr);
  ASSERT_TRUE(f->Volet_ouvert);
  // Opened once: a second call keeps the same pane.
  EXPECT_TRUE(f->Ouvrir_fenetre_messages());
  EXPECT_EQ(f->Volet_messages, volet);
  EXPECT_FALSE(IsWindowVisible(volet->handle));
  Verifier_menu_reduit(volet->handle);

  volet->Ajouter_message(0, 15, 1, 1, "ancien");
  volet->Ajuster_taille("Valeurs", 45, 10);
  EXPECT_EQ(volet->Lignes->nombre, 0);
  EXPECT_EQ(volet->Lire_titre(), "Valeurs");
  const std::int32_t cw = Largeur_caractere(), ch = Hauteur_caractere();
  volet->Ajouter_message(12, 15, 3, 2, "ABCDEF");
  volet->Ajouter_message(9, 14, 3, 2, "XY");  // same cell, on top
  volet->Ajouter_message(10, 0, 40, 10, std::string(100, 'z'));
  EXPECT_EQ(volet->Lignes->Message(3)->Texte.size(), 80u);
  pilote::Pomper_jusqu_au_repos();
  RECT client{};
  GetClientRect(volet->handle, &client);
  EXPECT_EQ(client.right, 45 * cw);
  EXPECT_EQ(client.bottom, 10 * ch);
  EXPECT_TRUE(IsWindowVisible(volet->handle));

  const auto Present = [&](std::int32_t colonne, std::int32_t ligne, COLORREF c) {
    for (int px = (colonne - 1) * cw; px < colonne * cw; ++px)
      for (int py = (ligne - 1) * ch + 1; py < ligne * ch; ++py)
        if (pilote::Pixel(volet->handle, px, py) == c) return true;
    return false;
  };
  EXPECT_TRUE(Present(3, 2, Couleur(9)));  // the later line over the first
  EXPECT_FALSE(Present(3, 2, Couleur(12)));
  EXPECT_TRUE(Present(6, 2, Couleur(12)));  // the first line beyond it
  EXPECT_TRUE(Present(40, 10, Couleur(10)));
  EXPECT_FALSE(Present(3, 3, Couleur(12)));

  SendMessageA(volet->handle, WM_CLOSE, 0, 0);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(f->Volet_messages, nullptr);
  EXPECT_FALSE(f->Volet_ouvert);

  // The owner may open a new pane.
  ASSERT_TRUE(f->Ouvrir_fenetre_messages());
  auto* nouveau = f->Volet_messages;
  ASSERT_NE(nouveau, nullptr);
  nouveau->Ajuster_taille("Encore", 20, 3);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(IsWindowVisible(nouveau->handle));
  // Freed with its owner.
}

class Secondaire_essai : public TFenetre_secondaire {
 public:
  Secondaire_essai() : TFenetre_secondaire(nullptr, "secondaire", 500, 400) {
    Dessin = new Dessin_essai(this, std::string(), 100, 100);
    Invite = "une invite";
  }
};

TEST_F(Fenetres_annexes, Secondaire_garde_son_dessin_sur_toute_la_zone_client) {
  auto* s = new Secondaire_essai;
  ASSERT_NE(application.Creer_fenetre(s), nullptr);
  s->Montrer(SW_SHOWNORMAL);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_TRUE(s->Invite.empty());
  Verifier_menu_reduit(s->handle);
  // After a size change the drawing counts one pixel less each way.
  const auto Remplit = [&](std::int32_t retrait) {
    const RECT c = Client(s->handle);
    const RECT d = Place(s->Dessin->handle);
    EXPECT_EQ(d.left, 0);
    EXPECT_EQ(d.top, 0);
    EXPECT_EQ(d.right, c.right);
    EXPECT_EQ(d.bottom, c.bottom);
    EXPECT_EQ(s->Dessin->Largeur_dessin, c.right - retrait);
    EXPECT_EQ(s->Dessin->Hauteur_dessin, c.bottom - retrait);
    EXPECT_DOUBLE_EQ(s->Dessin->Xmax, c.right - retrait);
    return c;
  };
  Remplit(0);
  MoveWindow(s->handle, 10, 10, 700, 520, TRUE);
  pilote::Pomper_jusqu_au_repos();
  const RECT grand = Remplit(1);
  EXPECT_GT(grand.right, 600);
  ShowWindow(s->handle, SW_MAXIMIZE);
  pilote::Pomper_jusqu_au_repos();
  const RECT maximal = Remplit(1);
  EXPECT_GE(maximal.right, grand.right);
  s->Liberer();
  pilote::Pomper_jusqu_au_repos();
}

}  // namespace

namespace {

// The title application started with a file closes on its short timer.
TEST(Application_titre, Avec_un_fichier_se_ferme_sur_sa_minuterie_courte) {
  const auto r = kelm_plateforme::outils::Lancer_outil({std::string(KELM_BIN_DIR) + "/titre_ossature", "MODELE.POR"});
  ASSERT_EQ(r.code, 0) << r.sortie;
  long long ms = -1;
  // Qt may warn on the same output first.
  const std::size_t ligne = r.sortie.find("fermee ");
  ASSERT_NE(ligne, std::string::npos) << r.sortie;
  ASSERT_EQ(std::sscanf(r.sortie.c_str() + ligne, "fermee %lld", &ms), 1) << r.sortie;
  // The 300 ms timer, which Qt's coarse timers may fire a little early, and
  // not the three seconds of a start without a file.
  EXPECT_GE(ms, 250);
  EXPECT_LT(ms, 3000);
}

}  // namespace
