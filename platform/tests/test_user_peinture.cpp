// Painting into the retained images: erasing with the class brush, drawing
// outside WM_PAINT, XOR drawing, resizing and scrolling, the image as PNG.
#include "test_user_aide.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace essai_fenetres;
namespace pilote = kelm_plateforme::pilote;

namespace {

class Peinture : public ::testing::Test {
 protected:
  void SetUp() override { Remettre_a_zero(); }
  void TearDown() override { Remettre_a_zero(); }
};

constexpr COLORREF vert = RGB(0, 128, 0);
constexpr COLORREF rouge = RGB(255, 0, 0);

// Made once and handed to the classes as their background. No test may delete it, since a class
// needs its brush each time one of its windows is erased.
HBRUSH Pinceau_vert() {
  static HBRUSH p = CreateSolidBrush(vert);
  return p;
}

// The right and bottom edges are excluded, as FillRect does: 10, 10, 30, 20 colours x from 10 to
// 29 and y from 10 to 19. The brush is passed and never selected into the DC, so it can be deleted
// at once.
void Remplir(HDC dc, int g, int h, int d, int b, COLORREF couleur) {
  HBRUSH p = CreateSolidBrush(couleur);
  RECT r{g, h, d, b};
  FillRect(dc, &r, p);
  DeleteObject(p);
}

// The process id in the name keeps test processes running at the same time from overwriting each
// other's pictures.
std::string Fichier(const char* nom) {
  return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + nom)).string();
}

}  // namespace

TEST_F(Peinture, Wm_paint_efface_avec_le_pinceau_de_classe_puis_dessine) {
  HWND h = Principale(Classe("essai_peinte", CS_HREDRAW | CS_VREDRAW, Pinceau_vert()));
  reactions[WM_PAINT] = [](HWND moi, WPARAM, LPARAM, LRESULT*) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(moi, &ps);
    EXPECT_FALSE(ps.fErase);  // the background was erased
    Remplir(dc, 10, 10, 30, 20, rouge);
    EndPaint(moi, &ps);
    return true;
  };
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(Messages_de(h, {WM_ERASEBKGND}).size(), 1u);
  EXPECT_EQ(pilote::Pixel(h, 5, 5), vert);
  // The next three points check the excluded edges: (10,10) and (29,19) are the first and last red
  // pixels, (30,20) is already background.
  EXPECT_EQ(pilote::Pixel(h, 10, 10), rouge);
  EXPECT_EQ(pilote::Pixel(h, 29, 19), rouge);
  EXPECT_EQ(pilote::Pixel(h, 30, 20), vert);
  // A point outside the client area gives all bits set, which no COLORREF made by RGB can equal.
  EXPECT_EQ(pilote::Pixel(h, -1, 0), 0xFFFFFFFFu);
}

TEST_F(Peinture, Dessin_hors_wm_paint_reste_dans_l_image) {
  HWND h = Principale(Classe("essai_peinte", CS_HREDRAW | CS_VREDRAW, Pinceau_vert()));
  pilote::Pomper_jusqu_au_repos();
  HDC dc = GetDC(h);
  ASSERT_NE(dc, nullptr);
  Remplir(dc, 50, 50, 60, 60, rouge);
  EXPECT_EQ(ReleaseDC(h, dc), 1);
  // The first release ended the hold on this DC, so a second one has nothing to release and
  // returns 0.
  EXPECT_EQ(ReleaseDC(h, dc), 0);
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(pilote::Pixel(h, 55, 55), rouge);  // nothing repainted over it
  // TRUE asks for the background to be erased, and UpdateWindow paints before it returns, so the
  // green is back without pumping.
  InvalidateRect(h, nullptr, TRUE);
  UpdateWindow(h);
  EXPECT_EQ(pilote::Pixel(h, 55, 55), vert);
}

TEST_F(Peinture, Ligne_xor_tracee_deux_fois_rend_l_image_intacte) {
  HWND h = Principale(Classe("essai_peinte", CS_HREDRAW | CS_VREDRAW, Pinceau_vert()));
  pilote::Pomper_jusqu_au_repos();
  const std::string avant = Fichier("kelm_xor_avant.png"), apres = Fichier("kelm_xor_apres.png");
  ASSERT_TRUE(pilote::Enregistrer_image_client(h, avant));
  // Both modes undo themselves. With a white pen, XOR flips each colour bit: green (0,128,0)
  // becomes (255,127,255) on the first pass and (0,128,0) again on the second.
  for (int mode : {R2_NOT, R2_XORPEN}) {
    for (int fois = 0; fois < 2; ++fois) {
      HDC dc = GetDC(h);
      HPEN plume = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
      HGDIOBJ ancienne = SelectObject(dc, plume);
      SetROP2(dc, mode);
      MoveToEx(dc, 5, 5, nullptr);
      LineTo(dc, 200, 120);
      // Only the first pass is checked, to prove that something was drawn; otherwise two lines
      // that draw nothing would also leave the image intact. LineTo includes its starting point,
      // hence (5,5).
      if (fois == 0) {
        EXPECT_NE(pilote::Pixel(h, 5, 5), vert) << mode;
      }
      // The old pen goes back first, because a pen must not be deleted while it is selected into a
      // DC.
      SelectObject(dc, ancienne);
      DeleteObject(plume);
      ReleaseDC(h, dc);
    }
  }
  ASSERT_TRUE(pilote::Enregistrer_image_client(h, apres));
  const QImage image_avant(QString::fromStdString(avant)), image_apres(QString::fromStdString(apres));
  std::filesystem::remove(avant);
  std::filesystem::remove(apres);
  // Two null images compare equal, so the comparison below means something only if loading worked.
  EXPECT_FALSE(image_avant.isNull());
  EXPECT_EQ(image_avant, image_apres);
}

TEST_F(Peinture, Agrandie_garde_l_ancien_contenu_et_invalide_selon_la_classe) {
  // With both redraw styles, a change of size invalidates the whole client area; with neither,
  // only the newly uncovered part.
  struct Cas {
    UINT style;
    bool tout_invalide;
  };
  for (const Cas& c : {Cas{CS_HREDRAW | CS_VREDRAW, true}, Cas{0, false}}) {
    // Two cases share one test body, so the fixture's reset is repeated for each.
    Remettre_a_zero();
    HWND parent = Principale();
    HWND h = Enfant(parent, 1, 0, 0, 100, 80,
                    Classe(c.style ? "essai_redessinee" : "essai_non_redessinee", c.style, Pinceau_vert()));
    pilote::Pomper_jusqu_au_repos();
    HDC dc = GetDC(h);
    Remplir(dc, 0, 0, 10, 10, rouge);
    ReleaseDC(h, dc);
    MoveWindow(h, 0, 0, 150, 80, TRUE);
    EXPECT_EQ(pilote::Pixel(h, 5, 5), rouge) << c.style;  // kept until repainted
    RECT maj;
    ASSERT_TRUE(GetUpdateRect(h, &maj, FALSE));
    // Growing from 100 to 150 uncovers the strip from 100 to 150. Without the redraw styles the
    // update rectangle starts at 100, with them at 0.
    EXPECT_EQ(maj.left, c.tout_invalide ? 0 : 100) << c.style;
    EXPECT_EQ(maj.right, 150);
    pilote::Pomper_jusqu_au_repos();
    // Erasing follows the update region: the red square at the left edge is wiped when everything
    // is invalid and survives when only the strip is.
    EXPECT_EQ(pilote::Pixel(h, 5, 5), c.tout_invalide ? vert : rouge) << c.style;
    EXPECT_EQ(pilote::Pixel(h, 140, 5), vert) << c.style;
  }
}

TEST_F(Peinture, Scrollwindow_deplace_l_image_et_invalide_ce_qui_est_decouvert) {
  HWND parent = Principale();
  HWND h = Enfant(parent, 1, 0, 0, 100, 80, Classe("essai_defilee", 0, Pinceau_vert()));
  HWND petit = Enfant(h, 2, 10, 10, 5, 5);
  pilote::Pomper_jusqu_au_repos();
  HDC dc = GetDC(h);
  // A red band from x = 0 to 9. Scrolled 20 to the right it covers 20 to 29, which is why pixel 25
  // is red, and the strip from 0 to 20 is left to repaint.
  Remplir(dc, 0, 0, 10, 80, rouge);
  ReleaseDC(h, dc);
  ScrollWindow(h, 20, 0, nullptr, nullptr);
  EXPECT_EQ(pilote::Pixel(h, 25, 5), rouge);
  RECT maj;
  ASSERT_TRUE(GetUpdateRect(h, &maj, FALSE));
  EXPECT_EQ(maj.left, 0);
  EXPECT_EQ(maj.right, 20);
  RECT r;
  // GetWindowRect answers in screen coordinates, so the corner is converted back to the parent's
  // client area: 10 before the scroll, 10 + 20 = 30 after it.
  GetWindowRect(petit, &r);
  POINT p{r.left, r.top};
  ScreenToClient(h, &p);
  EXPECT_EQ(p.x, 30);  // children move along
}

TEST_F(Peinture, Image_enregistree_en_png_montre_la_fenetre) {
  HWND h = Principale(Classe("essai_peinte", CS_HREDRAW | CS_VREDRAW, Pinceau_vert()));
  HWND enfant =
      Enfant(h, 1, 100, 50, 80, 60, Classe("essai_enfant_blanc", 0, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
  // Reactions are keyed by message alone, so this one paints both windows and must tell them apart
  // by handle.
  reactions[WM_PAINT] = [&](HWND moi, WPARAM, LPARAM, LRESULT*) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(moi, &ps);
    if (moi != enfant) {
      Remplir(dc, 10, 10, 60, 40, rouge);
    } else {
      MoveToEx(dc, 0, 0, nullptr);
      LineTo(dc, 80, 60);
    }
    EndPaint(moi, &ps);
    return true;
  };
  pilote::Pomper_jusqu_au_repos();
  const std::string chemin = Fichier("essai_fenetre.png");
  ASSERT_TRUE(pilote::Enregistrer_image(h, chemin));
  const QImage image(QString::fromStdString(chemin));
  std::filesystem::remove(chemin);
  ASSERT_FALSE(image.isNull());
  RECT client;
  GetClientRect(h, &client);
  // The picture is as wide as the client area, so the pixel positions below are client
  // coordinates.
  EXPECT_EQ(image.width(), client.right);
  EXPECT_EQ(image.pixel(5, 5), qRgb(0, 128, 0));
  EXPECT_EQ(image.pixel(20, 20), qRgb(255, 0, 0));
  // The child covers 100 to 180 across and 50 to 110 down, so this is its point (70,50), just off
  // the diagonal. The next one is its point (40,30), exactly on it, since 40 * 60 / 80 = 30.
  EXPECT_EQ(image.pixel(170, 100), qRgb(255, 255, 255));  // the child, drawn over
  EXPECT_EQ(image.pixel(140, 80), qRgb(0, 0, 0));  // its diagonal line
}

TEST_F(Peinture, Invalidatergn_ajoute_la_region_et_beginpaint_la_donne) {
  HWND h = Principale(Classe("essai_peinte", CS_HREDRAW | CS_VREDRAW, Pinceau_vert()));
  pilote::Pomper_jusqu_au_repos();
  // Two separate rectangles joined into one region. Its bounding box is 10, 20, 60, 40, which is
  // what rcPaint must give, although the region has a gap from 30 to 50.
  HRGN region = CreateRectRgn(10, 20, 30, 40);
  HRGN autre = CreateRectRgn(50, 20, 60, 25);
  CombineRgn(region, region, autre, RGN_OR);
  EXPECT_TRUE(InvalidateRgn(h, region, FALSE));
  // InvalidateRgn does not take ownership, so the caller deletes both regions, and the paint that
  // comes later must not need them.
  DeleteObject(autre);
  DeleteObject(region);
  RECT r{};
  reactions[WM_PAINT] = [&](HWND moi, WPARAM, LPARAM, LRESULT*) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(moi, &ps);
    r = ps.rcPaint;
    EXPECT_EQ(WindowFromDC(dc), moi);
    Remplir(dc, 0, 0, 100, 100, rouge);  // lands only where the window was invalid
    EndPaint(moi, &ps);
    return true;
  };
  pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right, 60);
  EXPECT_EQ(r.bottom, 40);
  EXPECT_EQ(pilote::Pixel(h, 15, 25), rouge);
  // This point lies in the gap, and (55,30) lies below the second rectangle. Both are inside
  // rcPaint but outside the region, so the clipping must keep the red off them.
  EXPECT_EQ(pilote::Pixel(h, 40, 25), vert);
  EXPECT_EQ(pilote::Pixel(h, 55, 22), rouge);
  EXPECT_EQ(pilote::Pixel(h, 55, 30), vert);
}
