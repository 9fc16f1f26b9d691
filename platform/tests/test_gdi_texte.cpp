// Fonts and text through the GDI calls: face mapping, metrics, alignment,
// background and the CP1252 and Symbol conversions.
#include "application_qt.h"
#include "gdi/dc_surface.h"
#include "gdi/texte.h"
#include "win_gdi.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using kelm_plateforme::Creer_dc_sur_image;
using kelm_plateforme::Liberer_dc_sur_image;

// Ties a white image to a device context that paints on it, so a test can draw through GDI calls
// and then judge the pixels in memory.
struct Toile {
  Toile(int l = 200, int h = 80) : image(l, h, QImage::Format_RGB32) {
    // Qt needs an application object before it can handle fonts, so this comes ahead of the DC.
    kelm_plateforme::Assurer_application_qt();
    // A new QImage holds undefined pixels. White is also the colour that Encre() takes for bare
    // paper.
    image.fill(0xffffffffu);
    dc = Creer_dc_sur_image(&image, {}, nullptr);
  }
  // The body runs before the members are destroyed, so the DC is released while its image still
  // exists.
  ~Toile() { Liberer_dc_sur_image(dc); }
  // Bounding box of the pixels that are not white.
  QRect Encre() const {
    // Starts empty and grows by one-pixel rectangles; a blank image therefore gives an empty
    // rectangle. The mask drops the alpha byte.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xffffff) != 0xffffff) r |= QRect(x, y, 1, 1);
    return r;
  }
  QImage image;
  HDC dc;
};

// The sign of hauteur matters: negative asks for an em height, positive for the height of the
// whole character cell.
HFONT Fonte(int hauteur, const char* nom, int jeu = ANSI_CHARSET) {
  return CreateFontA(hauteur, 0, 0, 0, FW_NORMAL, 0, 0, 0, static_cast<DWORD>(jeu), OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, nom);
}

TEST(GdiTexte, Hauteurs_negative_et_positive_de_logfont) {
  Toile t;
  HFONT em = Fonte(-20, "Arial");
  HFONT cellule = Fonte(20, "Arial");
  TEXTMETRICA m{};
  SelectObject(t.dc, em);
  ASSERT_TRUE(GetTextMetricsA(t.dc, &m));
  EXPECT_EQ(m.tmHeight, m.tmAscent + m.tmDescent);
  // With -20 the em is what is asked for, and the em is the cell height less the internal leading.
  EXPECT_EQ(m.tmHeight - m.tmInternalLeading, 20);
  EXPECT_GT(m.tmAveCharWidth, 3);
  EXPECT_GE(m.tmMaxCharWidth, m.tmAveCharWidth);
  SelectObject(t.dc, cellule);
  ASSERT_TRUE(GetTextMetricsA(t.dc, &m));
  // With +20 it is tmHeight itself that must come near 20.
  EXPECT_NEAR(m.tmHeight, 20, 1);
  SIZE s{};
  ASSERT_TRUE(GetTextExtentPoint32A(t.dc, "Kelm", 4, &s));
  EXPECT_EQ(s.cy, m.tmHeight);
  SIZE s2{};
  GetTextExtentPoint32A(t.dc, "KelmKelm", 8, &s2);
  // An exact double shows that the width is a plain sum of advances, with nothing gained or lost
  // where "m" meets "K".
  EXPECT_EQ(s2.cx, 2 * s.cx);
  // A font must not be deleted while a DC has it selected, so a stock font takes its place first.
  // The other tests here do the same.
  SelectObject(t.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(em);
  DeleteObject(cellule);
}

TEST(GdiTexte, Courier_new_est_a_chasse_fixe_et_arial_non) {
  Toile t;
  struct Cas {
    const char* nom;
    bool fixe;
  };
  for (const Cas& c : {Cas{"Courier New", true}, Cas{"Arial", false}, Cas{"MS Sans Serif", false}}) {
    HFONT f = Fonte(-16, c.nom);
    SelectObject(t.dc, f);
    SIZE i{}, w{};
    GetTextExtentPoint32A(t.dc, "iiii", 4, &i);
    GetTextExtentPoint32A(t.dc, "WWWW", 4, &w);
    // Narrow and wide letters take equal widths only in a fixed pitch font.
    EXPECT_EQ(i.cx == w.cx, c.fixe) << c.nom;
    TEXTMETRICA m{};
    GetTextMetricsA(t.dc, &m);
    // The pitch bit means "variable" in TEXTMETRIC.
    EXPECT_EQ((m.tmPitchAndFamily & 1) == 0, c.fixe) << c.nom;
    SelectObject(t.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
  }
  LOGFONTA lf{};
  // GetObjectA returns the number of bytes it wrote, so a full LOGFONTA is expected.
  EXPECT_EQ(GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_LT(lf.lfHeight, 0);
}

TEST(GdiTexte, Alignements_placent_le_texte_autour_du_point) {
  const int x = 100, y = 40;
  for (UINT a : {TA_LEFT | TA_TOP, TA_CENTER | TA_BASELINE, TA_RIGHT | TA_BOTTOM, TA_CENTER | TA_TOP}) {
    // A new canvas for each alignment, or Encre() would box the earlier texts as well.
    Toile t;
    HFONT f = Fonte(-18, "Arial");
    SelectObject(t.dc, f);
    SetBkMode(t.dc, TRANSPARENT);
    SetTextAlign(t.dc, a);
    // Flat capitals without descenders: the lowest ink row lies just above the baseline.
    TextOutA(t.dc, x, y, "HEH", 3);
    const QRect e = t.Encre();
    ASSERT_FALSE(e.isEmpty()) << a;
    // Mask 6 isolates the horizontal part: TA_LEFT is 0, TA_RIGHT 2 and TA_CENTER 6.
    switch (a & 6) {
      case TA_LEFT: EXPECT_NEAR(e.left(), x, 3) << a; break;
      case TA_RIGHT: EXPECT_NEAR(e.right(), x - 1, 3) << a; break;
      case TA_CENTER: EXPECT_NEAR((e.left() + e.right()) / 2.0, x, 2) << a; break;
    }
    // TA_BASELINE (24) contains the bit of TA_BOTTOM (8), so it must be tested first and on its
    // full value.
    if ((a & TA_BASELINE) == TA_BASELINE) {
      EXPECT_EQ(e.bottom(), y - 1) << a;  // capitals stand on the baseline
    } else if (a & TA_BOTTOM) {
      // Here y is the bottom of the cell. The descent lies between it and the capitals, so the ink
      // ends a few pixels higher.
      EXPECT_LT(e.bottom(), y) << a;
      EXPECT_GT(e.bottom(), y - 8) << a;
    } else {
      EXPECT_GE(e.top(), y) << a;
      EXPECT_LT(e.top(), y + 8) << a;
    }
    SelectObject(t.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
  }
}

TEST(GdiTexte, Fond_opaque_et_couleur_du_texte) {
  Toile t;
  SetBkMode(t.dc, OPAQUE);
  SetBkColor(t.dc, RGB(255, 0, 0));
  SetTextColor(t.dc, RGB(0, 0, 255));
  TextOutA(t.dc, 10, 10, "x", 1);
  // The corner of the opaque cell shows the background. COLORREF keeps red in its low byte and
  // QRgb in its high one, so RGB(255, 0, 0) must arrive as 0xff0000.
  EXPECT_EQ(t.image.pixel(10, 10) & 0xffffff, 0xff0000u);
  bool bleu = false;
  for (int y = 10; y < 40; ++y)
    for (int x = 10; x < 40; ++x) bleu = bleu || (t.image.pixel(x, y) & 0xffffff) == 0x0000ffu;
  EXPECT_TRUE(bleu);
  // No antialiasing: only the two colours and white.
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 200; ++x) {
      const QRgb p = t.image.pixel(x, y) & 0xffffff;
      ASSERT_TRUE(p == 0xffffffu || p == 0xff0000u || p == 0x0000ffu) << x << "," << y;
    }
}

TEST(GdiTexte, DrawText_centre_une_ligne_dans_le_rectangle) {
  Toile t;
  SetBkMode(t.dc, TRANSPARENT);
  RECT r{20, 10, 180, 70};
  EXPECT_GT(DrawTextA(t.dc, "OK", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 0);
  const QRect e = t.Encre();
  // The rectangle's centre is (20 + 180) / 2 = 100 across and (10 + 70) / 2 = 40 down. The
  // vertical margin is wider because the cell is centred, not the ink of the capitals.
  EXPECT_NEAR((e.left() + e.right()) / 2.0, 100, 2);
  EXPECT_NEAR((e.top() + e.bottom()) / 2.0, 40, 4);
  RECT calcul{0, 0, 0, 0};
  // DT_CALCRECT measures without drawing and writes the size back into the rectangle. Without
  // DT_SINGLELINE the "\n" starts a second line, hence twice tmHeight.
  const int h = DrawTextA(t.dc, "un\ndeux", -1, &calcul, DT_CALCRECT | DT_LEFT);
  TEXTMETRICA m{};
  GetTextMetricsA(t.dc, &m);
  EXPECT_EQ(h, 2 * m.tmHeight);
  EXPECT_EQ(calcul.bottom, h);
  EXPECT_GT(calcul.right, 0);
}

TEST(GdiTexte, Octets_cp1252_et_symbol_vers_unicode) {
  using kelm_plateforme::Texte_cp1252;
  using kelm_plateforme::Texte_symbole;
  // Bytes 0x80 and 0x9C tell CP1252 from Latin-1, where they are control codes.
  EXPECT_EQ(Texte_cp1252("\x80\xe9\x9c", 3), QString::fromUtf8("€éœ"));
  // Letters become Greek by the Symbol layout, while the degree and plus-minus signs keep their
  // Latin-1 places.
  EXPECT_EQ(Texte_symbole("abpWD\xb0\xb1", 7), QString::fromUtf8("αβπΩΔ°±"));
  EXPECT_EQ(Texte_symbole("12", 2), QString("12"));
  // A Symbol font draws other shapes than a Latin one for the same bytes.
  Toile latin, grec;
  HFONT a = Fonte(-24, "Arial"), s = Fonte(-24, "Symbol", SYMBOL_CHARSET);
  SelectObject(latin.dc, a);
  SelectObject(grec.dc, s);
  TextOutA(latin.dc, 5, 5, "abp", 3);
  TextOutA(grec.dc, 5, 5, "abp", 3);
  EXPECT_NE(latin.image, grec.image);
  SelectObject(latin.dc, GetStockObject(SYSTEM_FONT));
  SelectObject(grec.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(a);
  DeleteObject(s);
}

TEST(GdiTexte, Texte_tourne_par_escapement) {
  Toile t(120, 120);
  // Angles are in tenths of a degree, so 900 is 90 degrees. Escapement turns the line and
  // orientation the characters; both get the same value.
  HFONT f = CreateFontA(-16, 0, 900, 900, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  SelectObject(t.dc, f);
  SetBkMode(t.dc, TRANSPARENT);
  SetTextAlign(t.dc, TA_LEFT | TA_BASELINE);
  TextOutA(t.dc, 60, 100, "HHHHHH", 6);
  const QRect e = t.Encre();
  // A quarter turn counter-clockwise: the text goes up from the point.
  EXPECT_GT(e.height(), e.width());
  EXPECT_LE(e.bottom(), 100);
  // The turned baseline is the vertical x = 60, and the capitals stand to its left.
  EXPECT_LE(e.right(), 60);
  SelectObject(t.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(f);
}

}  // namespace
