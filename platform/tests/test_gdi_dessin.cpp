// Raster drawing through the GDI calls, checked on the pixels that matter.
#include "gdi/dc_surface.h"
#include "win_gdi.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using kelm_plateforme::Creer_dc_sur_image;
using kelm_plateforme::Liberer_dc_sur_image;

// Draws through the GDI calls into a QImage and compares single pixels, or rows and columns turned
// into short texts such as "..rr..". Toile ties together the image, the DC painting on it and the
// area reported as changed; Plume keeps a pen selected for the length of a scope. Expected results
// follow GDI's rules: the last pixel of a line and the right and bottom edges of a shape are left
// out. Pens, brushes and bitmaps are put back before they are deleted, save where a test checks
// deletion while selected.
constexpr COLORREF blanc = RGB(255, 255, 255);
constexpr COLORREF noir = RGB(0, 0, 0);
constexpr COLORREF rouge = RGB(255, 0, 0);

// A white image with a DC over it, freed at the end of the test.
struct Toile {
  // The DC keeps the address of image and the callback keeps this, so a Toile has to stay where it
  // was built and must not be copied.
  Toile(int l = 64, int h = 48) : image(l, h, QImage::Format_RGB32) {
    image.fill(0xffffffffu);
    // Each reported rectangle is united with the earlier ones, so marque ends as the box around
    // everything drawn.
    dc = Creer_dc_sur_image(
        &image, [this](const QRect& r) { marque |= r; }, nullptr);
  }
  // Runs before the image member is destroyed, so the DC does not outlive its pixels.
  ~Toile() { Liberer_dc_sur_image(dc); }
  // QRgb holds red in the high part and COLORREF in the low byte, so the parts are taken out and
  // packed again before comparing.
  COLORREF Px(int x, int y) const {
    const QRgb v = image.pixel(x, y);
    return RGB(qRed(v), qGreen(v), qBlue(v));
  }
  // '.' white, '#' black, 'r' red, '?' any other colour.
  char Car(int x, int y) const {
    const COLORREF c = Px(x, y);
    return c == blanc ? '.' : c == noir ? '#' : c == rouge ? 'r' : '?';
  }
  // Both ends are included: Rangee(5, 0, 9) gives ten characters.
  std::string Rangee(int y, int x0, int x1) const {
    std::string s;
    for (int x = x0; x <= x1; ++x) s += Car(x, y);
    return s;
  }
  std::string Colonne(int x, int y0, int y1) const {
    std::string s;
    for (int y = y0; y <= y1; ++y) s += Car(x, y);
    return s;
  }
  QImage image;
  HDC dc;
  QRect marque;
};

// Selects a new pen and frees it when done.
struct Plume {
  // Declare it after its Toile: destruction runs in reverse, so the old pen goes back while the DC
  // still exists.
  Plume(HDC dc, int style, int largeur, COLORREF c) : dc_(dc), plume(CreatePen(style, largeur, c)) {
    ancienne = SelectObject(dc_, plume);
  }
  ~Plume() {
    SelectObject(dc_, ancienne);
    DeleteObject(plume);
  }
  HDC dc_;
  HPEN plume;
  HGDIOBJ ancienne;
};

TEST(GdiDessin, Ligne_exclut_le_dernier_pixel_et_marque_la_zone) {
  Toile t;
  Plume p(t.dc, PS_SOLID, 1, rouge);
  MoveToEx(t.dc, 2, 5, nullptr);
  LineTo(t.dc, 8, 5);
  EXPECT_EQ(t.Rangee(5, 0, 9), "..rrrrrr..");
  EXPECT_EQ(t.Px(2, 5), rouge);
  // Pixels 2 to 7 make a width of 6, so the end point at 8 is not reported either.
  EXPECT_EQ(t.marque, QRect(2, 5, 6, 1));
  // The current position moved to the end, so the next line starts there.
  LineTo(t.dc, 8, 9);
  // Rows 5 to 8 are red and row 9, the end point, stays white.
  EXPECT_EQ(t.Colonne(8, 4, 10), ".rrrr..");
}

TEST(GdiDessin, Ligne_oblique_suit_les_pixels_arrondis) {
  Toile t;
  MoveToEx(t.dc, 0, 0, nullptr);
  LineTo(t.dc, 10, 4);
  for (int x = 0; x < 10; ++x) {
    // Rounds to the nearest row: x = 3 gives 1.2 and row 1, x = 4 gives 1.6 and row 2. With a
    // slope of 0.4 no pixel falls halfway, so ties play no part here.
    const int y = static_cast<int>(std::floor(x * 0.4 + 0.5));
    EXPECT_EQ(t.Px(x, y), noir) << x;
  }
  EXPECT_EQ(t.Px(10, 4), blanc);
}

TEST(GdiDessin, Styles_de_plume_suivent_les_motifs_de_gdi) {
  struct Cas {
    int style;
    int mode_fond;
    const char* attendu;  // row 3, pixels 0 to 29
  };
  // Lengths in pixels: a dash is 18 on and 6 off, a dot 3 on and 3 off, and dash-dot is 9 on, 6
  // off, 3 on, 6 off.
  const Cas cas[] = {
      {PS_DASH, TRANSPARENT, "##################......######"},
      {PS_DOT, TRANSPARENT, "###...###...###...###...###..."},
      {PS_DASHDOT, TRANSPARENT, "#########......###......######"},
      {PS_SOLID, TRANSPARENT, "##############################"},
      {PS_NULL, TRANSPARENT, ".............................."},
  };
  for (const Cas& c : cas) {
    Toile t;
    SetBkMode(t.dc, c.mode_fond);
    Plume p(t.dc, c.style, 1, noir);
    MoveToEx(t.dc, 0, 3, nullptr);
    // Drawn to 40, past the 30 pixels compared, so the end of the line does not touch the pattern.
    LineTo(t.dc, 40, 3);
    EXPECT_EQ(t.Rangee(3, 0, 29), c.attendu) << c.style;
  }
}

TEST(GdiDessin, Fond_opaque_remplit_les_trous_des_pointilles) {
  Toile t;
  SetBkColor(t.dc, rouge);
  SetBkMode(t.dc, OPAQUE);
  Plume p(t.dc, PS_DOT, 1, noir);
  MoveToEx(t.dc, 0, 3, nullptr);
  LineTo(t.dc, 12, 3);
  EXPECT_EQ(t.Px(1, 3), noir);
  // Pixel 4 lies in the first gap, 3 to 5, which opaque mode paints in the background colour.
  // Pixel 12 is the excluded end and gets no background.
  EXPECT_EQ(t.Px(4, 3), rouge);
  EXPECT_EQ(t.Px(12, 3), blanc);
}

TEST(GdiDessin, Plume_epaisse_couvre_deux_rangees) {
  Toile t;
  Plume p(t.dc, PS_SOLID, 2, noir);
  MoveToEx(t.dc, 10, 20, nullptr);
  LineTo(t.dc, 40, 20);
  // An even width has no middle row: 2 pixels around y = 20 take rows 19 and 20.
  EXPECT_EQ(t.Colonne(25, 17, 22), "..##..");
  EXPECT_EQ(t.Rangee(19, 8, 12), "..###");
}

TEST(GdiDessin, Polygone_croise_selon_le_mode_de_remplissage) {
  // A five-pointed star drawn in one stroke: its centre has winding number 2.
  const POINT etoile[] = {{32, 2}, {44, 42}, {10, 16}, {54, 16}, {20, 42}};
  for (int mode : {ALTERNATE, WINDING}) {
    Toile t;
    HBRUSH b = CreateSolidBrush(rouge);
    HGDIOBJ ancien = SelectObject(t.dc, b);
    // No outline, so the pixels tested show the fill alone.
    SelectObject(t.dc, GetStockObject(NULL_PEN));
    // The call returns the previous mode, here the default of a new DC.
    EXPECT_EQ(SetPolyFillMode(t.dc, mode), ALTERNATE);
    EXPECT_EQ(GetPolyFillMode(t.dc), mode);
    Polygon(t.dc, etoile, 5);
    // The centre is enclosed twice: an even count leaves it empty under ALTERNATE, a non-zero one
    // fills it under WINDING.
    EXPECT_EQ(t.Px(32, 24), mode == WINDING ? rouge : blanc) << mode;
    EXPECT_EQ(t.Px(32, 8), rouge);  // a point of the star
    EXPECT_EQ(t.Px(2, 2), blanc);
    SelectObject(t.dc, ancien);
    DeleteObject(b);
  }
}

TEST(GdiDessin, Ellipse_et_rectangle_excluent_droite_et_bas) {
  Toile t;
  HBRUSH b = CreateSolidBrush(rouge);
  SelectObject(t.dc, b);
  // The box from 10 to 20 covers pixels 10 to 19: one of outline on each side and eight of fill
  // between.
  Ellipse(t.dc, 10, 10, 20, 20);
  // Middle rows: the outline reaches x = 10 and x = 19, not 20.
  EXPECT_EQ(t.Rangee(14, 9, 20), ".#rrrrrrrr#.");
  EXPECT_EQ(t.Colonne(14, 9, 20), ".#rrrrrrrr#.");
  EXPECT_EQ(t.Px(14, 14), rouge);
  EXPECT_EQ(t.Px(10, 14), noir);
  Rectangle(t.dc, 30, 10, 40, 20);
  EXPECT_EQ(t.Rangee(15, 29, 40), ".#rrrrrrrr#.");
  EXPECT_EQ(t.Rangee(10, 29, 40), ".##########.");
  EXPECT_EQ(t.Rangee(19, 29, 40), ".##########.");
  EXPECT_EQ(t.Px(35, 15), rouge);
  // Corners given the other way round make the same rectangle.
  Toile u;
  SelectObject(u.dc, b);
  Rectangle(u.dc, 40, 20, 30, 10);
  EXPECT_EQ(u.Rangee(15, 29, 40), ".#rrrrrrrr#.");
  EXPECT_EQ(u.Rangee(10, 29, 40), ".##########.");
  EXPECT_EQ(u.Px(35, 15), rouge);
  // The brush is selected in two DCs, and both must let it go before it is deleted.
  SelectObject(t.dc, GetStockObject(WHITE_BRUSH));
  SelectObject(u.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(b);
}

TEST(GdiDessin, Segment_tres_lointain_coupe_sans_debordement) {
  struct Cas {
    POINT a, b;
  };
  // Products of such coordinates reach 10^18, far past 32 bits, so a plain integer line algorithm
  // would overflow.
  const Cas cas[] = {
      {{0, 0}, {1000000000, 500000000}},
      {{1000000000, 500000000}, {0, 0}},
      {{-1000000000, 20}, {1000000000, 20}},
      {{30, -1000000000}, {30, 1000000000}},
  };
  for (const Cas& c : cas) {
    Toile t;
    MoveToEx(t.dc, c.a.x, c.a.y, nullptr);
    LineTo(t.dc, c.b.x, c.b.y);
    int encre = 0;
    for (int y = 0; y < t.image.height(); ++y)
      for (int x = 0; x < t.image.width(); ++x)
        if (t.Px(x, y) == noir) {
          ++encre;
          // Every inked pixel lies on the ideal line.
          const double dx = double(c.b.x) - c.a.x, dy = double(c.b.y) - c.a.y;
          // Distance from the pixel to the line: the cross product divided by the length of the
          // segment, worked out in double. Rounding to a pixel moves it by half a pixel at most,
          // below the 0.75 allowed.
          const double distance = std::abs((x - c.a.x) * dy - (y - c.a.y) * dx) / std::hypot(dx, dy);
          EXPECT_LT(distance, 0.75) << x << "," << y;
        }
    // Guards against a line clipped away entirely. The vertical case crosses 48 rows, the shortest
    // path here, so 40 leaves a margin.
    EXPECT_GE(encre, 40) << c.b.x;
  }
  Toile t;
  MoveToEx(t.dc, 0, 0, nullptr);
  LineTo(t.dc, 1000000000, 500000000);
  EXPECT_EQ(t.Px(20, 10), noir);
  // Half of 21 is 10.5, and the tie goes to the larger row, 11. In the same way x = 63 gives 31.5
  // and row 32.
  EXPECT_EQ(t.Px(21, 11), noir);
  EXPECT_EQ(t.Px(63, 32), noir);
}

TEST(GdiDessin, Formes_tres_lointaines_coupees_avant_le_trace) {
  const int g = -1000000000, d = 1000000000;
  Toile t;
  HBRUSH b = CreateSolidBrush(rouge);
  SelectObject(t.dc, b);
  SelectObject(t.dc, GetStockObject(NULL_PEN));
  // The square reaches far beyond the image on all four sides, so every row must come out red from
  // end to end.
  const POINT carre[] = {{g, g}, {d, g}, {d, d}, {g, d}};
  Polygon(t.dc, carre, 4);
  EXPECT_EQ(t.Rangee(0, 0, 63), std::string(64, 'r'));
  EXPECT_EQ(t.Rangee(47, 0, 63), std::string(64, 'r'));
  const RECT tout{0, 0, 64, 48};
  FillRect(t.dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The centre is at (0, 0) with a radius of 10^9, so the whole image lies inside the curve.
  Ellipse(t.dc, g, g, d, d);
  EXPECT_EQ(t.Rangee(24, 0, 63), std::string(64, 'r'));
  FillRect(t.dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The outline is wanted again: the near edges at 10 must show, while the far ones fall outside
  // the image.
  SelectObject(t.dc, GetStockObject(BLACK_PEN));
  Rectangle(t.dc, 10, 10, d, d);
  EXPECT_EQ(t.Rangee(20, 8, 12), "..#rr");
  EXPECT_EQ(t.Colonne(30, 8, 12), "..#rr");
  {
    // A width of 3 covers rows 39 to 41. The inner scope puts the black pen back before the test
    // goes on.
    Plume p(t.dc, PS_SOLID, 3, noir);
    MoveToEx(t.dc, g, 40, nullptr);
    LineTo(t.dc, d, 40);
  }
  EXPECT_EQ(t.Car(30, 39), '#');
  EXPECT_EQ(t.Car(30, 40), '#');
  EXPECT_EQ(t.Car(30, 41), '#');
  EXPECT_NE(t.Car(30, 43), '#');
  SelectObject(t.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(b);
}

TEST(GdiDessin, Xor_et_not_se_defont_au_second_trace) {
  QImage fond(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) fond.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) & 255));
  const POINT etoile[] = {{32, 2}, {44, 42}, {10, 16}, {54, 16}, {20, 42}};
  for (int rop : {R2_XORPEN, R2_NOT, R2_NOTXORPEN}) {
    for (int largeur : {1, 3}) {
      QImage image = fond.copy();
      HDC dc = Creer_dc_sur_image(&image, {}, nullptr);
      HPEN p = CreatePen(PS_DOT, largeur, RGB(200, 100, 50));
      HBRUSH b = CreateSolidBrush(RGB(10, 200, 30));
      SelectObject(dc, p);
      SelectObject(dc, b);
      // Leaves the gaps of the dotted pen untouched, so the opaque background plays no part in the
      // result.
      SetBkMode(dc, TRANSPARENT);
      SetROP2(dc, rop);
      // These modes undo themselves: d xor p xor p is d, and two inversions cancel. The image
      // comes back only if both passes touch the same pixels the same number of times.
      for (int fois = 0; fois < 2; ++fois) {
        MoveToEx(dc, -5, 3, nullptr);
        LineTo(dc, 70, 40);
        Polygon(dc, etoile, 5);
        Ellipse(dc, 5, 5, 30, 25);
        Rectangle(dc, 35, 20, 60, 45);
        // The first pass must change something, or the equality at the end would hold even if
        // nothing were drawn.
        if (fois == 0) {
          EXPECT_NE(image, fond) << rop;
        }
      }
      EXPECT_EQ(image, fond) << rop << " " << largeur;
      Liberer_dc_sur_image(dc);
      DeleteObject(p);
      DeleteObject(b);
    }
  }
}

TEST(GdiDessin, FillRect_prend_les_pinceaux_systeme_et_de_stock) {
  Toile t;
  const RECT r{5, 5, 15, 10};
  FillRect(t.dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(t.Rangee(7, 4, 15), ".##########.");
  EXPECT_EQ(t.Colonne(10, 4, 10), ".#####.");
  const RECT r2{6, 6, 8, 8};
  // A system colour can stand in for a brush handle as its index plus one, which keeps index 0
  // apart from a null handle.
  FillRect(t.dc, &r2, reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1)));
  EXPECT_EQ(t.Px(6, 6), GetSysColor(COLOR_WINDOW));
  FillRect(t.dc, &r2, reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_BTNFACE + 1)));
  EXPECT_EQ(t.Px(7, 7), GetSysColor(COLOR_BTNFACE));
  // FillRect ignores the drawing mode.
  SetROP2(t.dc, R2_XORPEN);
  // Under XOR, black would leave the button colour as it was, so a black pixel proves a plain
  // copy.
  FillRect(t.dc, &r2, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(t.Px(7, 7), noir);
  const RECT cadre{20, 20, 30, 26};
  FrameRect(t.dc, &cadre, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // FrameRect draws a border one pixel wide with the brush and leaves the inside alone.
  EXPECT_EQ(t.Rangee(22, 19, 30), ".#........#.");
  EXPECT_EQ(t.Rangee(20, 19, 30), ".##########.");
}

TEST(GdiDessin, SelectObject_rend_l_ancien_et_la_suppression_attend_la_liberation) {
  Toile t;
  HPEN rouge_plume = CreatePen(PS_SOLID, 1, rouge);
  HGDIOBJ ancienne = SelectObject(t.dc, rouge_plume);
  // A new DC starts with the stock black pen, and SelectObject hands back whatever it replaces.
  EXPECT_EQ(ancienne, GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(t.dc, ancienne), rouge_plume);
  SelectObject(t.dc, rouge_plume);
  // Deleting the selected pen does not pull it from under the DC.
  EXPECT_TRUE(DeleteObject(rouge_plume));
  // The deleted pen must still draw, since its release waits until the DC selects another.
  MoveToEx(t.dc, 0, 1, nullptr);
  LineTo(t.dc, 5, 1);
  EXPECT_EQ(t.Px(0, 1), rouge);
  SelectObject(t.dc, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(DeleteObject(rouge_plume));  // now gone
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(0x1234)));
  // Deleting a stock object reports success, and the object stays usable.
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
  LOGPEN lp{};
  HPEN tiret = CreatePen(PS_DASH, 1, rouge);
  // The return value is the number of bytes written into the structure.
  EXPECT_EQ(GetObjectA(tiret, sizeof lp, &lp), static_cast<int>(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
  EXPECT_EQ(lp.lopnColor, rouge);
  DeleteObject(tiret);
}

TEST(GdiDessin, Decoupage_par_region_et_rectangle) {
  Toile t;
  // Put in order, this is x from 10 to 30 and y from 5 to 20, with the right and bottom edges
  // outside.
  HRGN r = CreateRectRgn(30, 20, 10, 5);  // corners in either order
  EXPECT_EQ(SelectClipRgn(t.dc, r), SIMPLEREGION);
  MoveToEx(t.dc, 0, 10, nullptr);
  LineTo(t.dc, 60, 10);
  EXPECT_EQ(t.Rangee(10, 8, 31), "..####################..");
  EXPECT_EQ(IntersectClipRect(t.dc, 20, 0, 64, 48), SIMPLEREGION);
  const RECT tout{0, 0, 64, 48};
  FillRect(t.dc, &tout, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The clip is now the overlap of both: x from 20 to 29 is painted, though the fill covers the
  // whole image.
  EXPECT_EQ(t.Rangee(12, 18, 31), "..##########..");
  RECT boite;
  EXPECT_EQ(GetClipBox(t.dc, &boite), SIMPLEREGION);
  EXPECT_EQ(boite.left, 20);
  EXPECT_EQ(boite.right, 30);
  // A null region removes the clip, so pixel (1, 1), outside it until now, can be painted.
  SelectClipRgn(t.dc, nullptr);
  SetPixel(t.dc, 1, 1, rouge);
  EXPECT_EQ(t.Px(1, 1), rouge);
  // Two separate rectangles: a line crosses both and the gap between stays white.
  HRGN a = CreateRectRgn(0, 30, 10, 40), b = CreateRectRgn(20, 30, 30, 40), u = CreateRectRgn(0, 0, 0, 0);
  // CombineRgn writes into a region that already exists, which is why u was created empty.
  EXPECT_EQ(CombineRgn(u, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(u, 25, 35));
  EXPECT_FALSE(PtInRegion(u, 15, 35));
  SelectClipRgn(t.dc, u);
  MoveToEx(t.dc, 0, 35, nullptr);
  LineTo(t.dc, 64, 35);
  EXPECT_EQ(t.Rangee(35, 8, 31), "##..........##########..");
  // SelectClipRgn works on a copy, so the regions can go while the DC is still clipped.
  for (HRGN h : {r, a, b, u}) DeleteObject(h);
}

TEST(GdiDessin, SaveDC_et_RestoreDC_rendent_les_attributs) {
  Toile t;
  const int n = SaveDC(t.dc);
  // Returns the depth of the saved state, which starts at 1.
  EXPECT_EQ(n, 1);
  HPEN p = CreatePen(PS_SOLID, 1, rouge);
  SelectObject(t.dc, p);
  SetROP2(t.dc, R2_XORPEN);
  IntersectClipRect(t.dc, 0, 0, 1, 1);
  DeleteObject(p);  // waits: still selected
  // -1 means the most recent save. It brings back pen, drawing mode and clip together, and frees
  // the deleted pen.
  EXPECT_TRUE(RestoreDC(t.dc, -1));
  EXPECT_EQ(GetROP2(t.dc), R2_COPYPEN);
  EXPECT_EQ(GetCurrentObject(t.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
  // Row 5 lies outside the one-pixel clip set above, so a visible line proves the clip was
  // restored too.
  MoveToEx(t.dc, 0, 5, nullptr);
  LineTo(t.dc, 5, 5);
  EXPECT_EQ(t.Px(4, 5), noir);
  // The one saved state has been used, so nothing is left to restore.
  EXPECT_FALSE(RestoreDC(t.dc, -1));
}

TEST(GdiDessin, Bitmap_memoire_peinte_puis_copiee_dans_une_fenetre) {
  Toile fenetre;
  HDC memoire = CreateCompatibleDC(fenetre.dc);
  ASSERT_NE(memoire, nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(fenetre.dc, 16, 8);
  HGDIOBJ ancien = SelectObject(memoire, bitmap);
  ASSERT_NE(ancien, nullptr);
  const RECT tout{0, 0, 16, 8};
  // A new bitmap has no defined contents, so it is painted white before the drawing.
  FillRect(memoire, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetPixel(memoire, 3, 2, rouge);
  MoveToEx(memoire, 0, 7, nullptr);
  LineTo(memoire, 16, 7);
  EXPECT_TRUE(BitBlt(fenetre.dc, 10, 20, 16, 8, memoire, 0, 0, SRCCOPY));
  // Pixel (3, 2) of the bitmap lands at (10 + 3, 20 + 2).
  EXPECT_EQ(fenetre.Px(13, 22), rouge);
  EXPECT_EQ(fenetre.Rangee(27, 9, 26), ".################.");
  EXPECT_EQ(fenetre.marque, QRect(10, 20, 16, 8));
  // Doubled by StretchBlt, and inverted by SRCINVERT twice.
  EXPECT_TRUE(StretchBlt(fenetre.dc, 30, 0, 32, 16, memoire, 0, 0, 16, 8, SRCCOPY));
  // Doubled, pixel (3, 2) covers x 36 to 37 and y 4 to 5, and the white one beside it starts at
  // 38.
  EXPECT_EQ(fenetre.Px(36, 4), rouge);
  EXPECT_EQ(fenetre.Px(37, 5), rouge);
  EXPECT_EQ(fenetre.Px(38, 4), blanc);
  const QImage avant = fenetre.image.copy();
  // SRCINVERT combines source and target by XOR, so the same copy done twice restores the target.
  BitBlt(fenetre.dc, 5, 5, 16, 8, memoire, 0, 0, SRCINVERT);
  EXPECT_NE(fenetre.image, avant);
  BitBlt(fenetre.dc, 5, 5, 16, 8, memoire, 0, 0, SRCINVERT);
  EXPECT_EQ(fenetre.image, avant);
  PatBlt(fenetre.dc, 0, 0, 4, 4, BLACKNESS);
  EXPECT_EQ(fenetre.Px(3, 3), noir);
  // A bitmap is in one memory DC at a time.
  HDC autre = CreateCompatibleDC(fenetre.dc);
  // Still selected in the first DC, so the second refuses it with null. Once the old bitmap is
  // back, the same call succeeds.
  EXPECT_EQ(SelectObject(autre, bitmap), nullptr);
  EXPECT_EQ(SelectObject(memoire, ancien), bitmap);
  EXPECT_NE(SelectObject(autre, bitmap), nullptr);
  // Deleted while selected, it stays usable until its DC lets it go.
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_EQ(SetPixel(autre, 1, 1, rouge), rouge);
  EXPECT_EQ(GetPixel(autre, 1, 1), rouge);
  EXPECT_TRUE(DeleteDC(autre));
  // Deleting its DC was the last hold on the bitmap, so the pending deletion is done and the
  // handle no longer has a type.
  EXPECT_EQ(GetObjectType(bitmap), 0u);
  EXPECT_TRUE(DeleteDC(memoire));
  EXPECT_FALSE(DeleteDC(memoire));
}

TEST(GdiDessin, Capacites_du_peripherique) {
  Toile t;
  EXPECT_GT(GetDeviceCaps(t.dc, HORZRES), 0);
  EXPECT_GT(GetDeviceCaps(t.dc, HORZSIZE), 0);
  EXPECT_EQ(GetDeviceCaps(t.dc, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(t.dc, BITSPIXEL) * GetDeviceCaps(t.dc, PLANES), 32);
  // -1 means more colours than the field can count, as expected at 32 bits per pixel.
  EXPECT_EQ(GetDeviceCaps(t.dc, NUMCOLORS), -1);
  EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 0);
}

}  // namespace

TEST(GdiDessin, Poignees_liberees_refusees_apres_usage) {
  HPEN p = CreatePen(PS_SOLID, 1, rouge);
  {
    Toile t;
    HGDIOBJ ancienne = SelectObject(t.dc, p);
    MoveToEx(t.dc, 0, 5, nullptr);
    LineTo(t.dc, 5, 5);
    EXPECT_EQ(t.Px(4, 5), rouge);
    SelectObject(t.dc, ancienne);
    EXPECT_TRUE(DeleteObject(p));
    // The handle was freed a line earlier, and selecting it must give null instead of reaching the
    // old pen.
    EXPECT_EQ(SelectObject(t.dc, p), nullptr);
    // The clip of the last lines is not kept once the image grows.
    t.image = QImage(128, 48, QImage::Format_RGB32);
    // The assignment keeps the address the DC holds but changes the width from 64 to 128, so a
    // clip remembered from the last line would cut at 64, short of the pixel tested at 110.
    t.image.fill(0xffffffffu);
    MoveToEx(t.dc, 0, 6, nullptr);
    LineTo(t.dc, 120, 6);
    EXPECT_EQ(t.Px(110, 6), noir);
  }
  Toile autre;
  HDC ancien = autre.dc;
  Liberer_dc_sur_image(ancien);
  // The freed handle is still held here, and a call on it has to return FALSE.
  EXPECT_FALSE(MoveToEx(ancien, 0, 0, nullptr));
  // Gives the Toile a live DC again, so its destructor does not free the same handle twice.
  autre.dc = Creer_dc_sur_image(&autre.image, {}, nullptr);
}
