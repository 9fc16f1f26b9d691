// Where a tool window opens, on screens drawn in rectangles.

#include "shell/placement_fenetres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool Dans(const RECT& r, LONG x, LONG y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

bool Se_touchent(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct Cas {
  std::string nom;
  LONG largeur, hauteur;
  bool redimensionnable;
  RECT proprietaire, dessin;
  std::vector<RECT> traits;  // what is drawn, in screen pixels
  RECT attendu;  // {} when only "hides nothing, inside the drawing" is asked
};

const RECT ecran{0, 0, 1024, 768};
const RECT plein{0, 0, 1024, 768}, dessin_plein{50, 90, 1020, 740};

}  // namespace

TEST(Placement_fenetres, Pres_du_proprietaire_sans_rien_cacher) {
  const Cas cas[] = {
      // Room on the screen to the owner's right: beside it, level with
      // its drawing.
      {"a cote", 200, 100, false, {0, 0, 700, 500}, {50, 90, 696, 480}, {{60, 100, 690, 470}}, {700, 90, 900, 190}},
      // No room beside: the right edge is free up to its top corner.
      {"coin haut droit", 200, 100, false, plein, dessin_plein, {{60, 300, 700, 700}}, {820, 90, 1020, 190}},
      // A line one pixel wide down the right of the drawing, the bottom
      // edge free under the structure.
      {"trait fin", 300, 60, false, plein, dessin_plein, {{100, 90, 1020, 600}, {1000, 90, 1001, 740}}, {}},
      // A frame whose sides reach every edge: the empty inside, for a
      // window that may be resized.
      {"dedans",
       200,
       100,
       true,
       plein,
       dessin_plein,
       {{50, 90, 1020, 110}, {50, 720, 1020, 740}, {50, 90, 70, 740}, {1000, 90, 1020, 740}},
       {}},
      // No edge free: a window of fixed size goes inside too.
      {"dedans, taille fixe",
       300,
       250,
       false,
       plein,
       dessin_plein,
       {{50, 90, 1020, 110}, {50, 720, 1020, 740}, {50, 90, 70, 740}, {1000, 90, 1020, 740}},
       {}},
      // A window that may be resized goes narrower into a free strip.
      {"plus etroite", 400, 300, true, plein, dessin_plein, {{50, 90, 800, 740}}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto dessine = [&](LONG x, LONG y) {
      for (const RECT& t : c.traits)
        if (Dans(t, x, y)) return true;
      return false;
    };
    const RECT r =
        Place_fenetre_outil(c.largeur, c.hauteur, c.redimensionnable, ecran, c.proprietaire, c.dessin, dessine);
    if (c.attendu.right > 0) {
      EXPECT_EQ(r.left, c.attendu.left);
      EXPECT_EQ(r.top, c.attendu.top);
      EXPECT_EQ(r.right, c.attendu.right);
      EXPECT_EQ(r.bottom, c.attendu.bottom);
    } else {
      EXPECT_GE(r.left, c.dessin.left);
      EXPECT_GE(r.top, c.dessin.top);
      EXPECT_LE(r.right, c.dessin.right);
      EXPECT_LE(r.bottom, c.dessin.bottom);
    }
    for (const RECT& t : c.traits) EXPECT_FALSE(Se_touchent(r, t));
    // Smaller only when it may be, and never below half its size.
    const LONG l = r.right - r.left, h = r.bottom - r.top;
    if (!c.redimensionnable) {
      EXPECT_TRUE(l == c.largeur && h == c.hauteur);
    }
    EXPECT_GE(2 * l, c.largeur);
    EXPECT_GE(2 * h, c.hauteur);
  }
}

TEST(Placement_fenetres, Tout_couvert_au_bord_qui_cache_le_moins) {
  // Drawn everywhere but a thinner band along the bottom: the window goes
  // there, at an edge, whole.
  auto dessine = [](LONG, LONG y) { return y < 700 || (y >= 720 && y < 725); };
  const RECT r = Place_fenetre_outil(300, 80, false, ecran, plein, dessin_plein, dessine);
  EXPECT_EQ(r.bottom, dessin_plein.bottom);
  EXPECT_EQ(r.right - r.left, 300);
  EXPECT_EQ(r.bottom - r.top, 80);
}

TEST(Placement_fenetres, Palette_repliee_quand_sa_rangee_cache_le_dessin) {
  // A palette of one row, of two rows, and of one column.
  const std::vector<SIZE> formes{{500, 40}, {250, 80}, {40, 480}};
  const struct {
    std::string nom;
    RECT ecran, proprietaire, dessin;
    std::vector<RECT> traits;
    std::size_t forme;
    RECT attendu;
  } cas[] = {
      // Its row beside an owner that leaves room below it.
      {"rangee sous le proprietaire",
       ecran,
       {0, 0, 1024, 700},
       {50, 90, 1020, 690},
       {{50, 90, 1020, 690}},
       0,
       {50, 700, 550, 740}},
      // Its row along the drawing's top, which is free.
      {"rangee en haut", ecran, plein, dessin_plein, {{50, 150, 1020, 740}}, 0, {520, 90, 1020, 130}},
      // A frame filling the drawing but for a strip at its right: only the
      // column goes there.
      {"colonne a droite", ecran, plein, dessin_plein, {{50, 90, 960, 740}}, 2, {980, 90, 1020, 570}},
      // Two rows in a free band too low for a column, too narrow for a row.
      {"deux rangees",
       ecran,
       plein,
       dessin_plein,
       {{50, 90, 1020, 640}, {50, 640, 700, 740}},
       1,
       {770, 660, 1020, 740}},
      // A wide screen leaves room beside the owner for its row.
      {"grand ecran",
       {0, 0, 1920, 1080},
       {0, 0, 1280, 1000},
       {50, 90, 1270, 960},
       {{50, 90, 1270, 960}},
       0,
       {1280, 90, 1780, 130}},
      // The column is taller than the drawing: of the others, the one
      // hiding the least.
      {"colonne trop haute", ecran, plein, {50, 90, 1020, 440}, {{50, 90, 960, 440}}, 1, {770, 90, 1020, 170}},
      // Nowhere free, a strip of 30 pixels at the right: the column there
      // hides the least.
      {"tout couvert",
       ecran,
       plein,
       dessin_plein,
       {{50, 90, 990, 740}, {990, 600, 1020, 740}},
       2,
       {980, 90, 1020, 570}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto dessine = [&](LONG x, LONG y) {
      for (const RECT& t : c.traits)
        if (Dans(t, x, y)) return true;
      return false;
    };
    const Place_outil p = Place_fenetre_outil(formes, false, c.ecran, c.proprietaire, c.dessin, dessine);
    EXPECT_EQ(p.forme, c.forme);
    EXPECT_EQ(p.rect.left, c.attendu.left);
    EXPECT_EQ(p.rect.top, c.attendu.top);
    EXPECT_EQ(p.rect.right, c.attendu.right);
    EXPECT_EQ(p.rect.bottom, c.attendu.bottom);
  }
}
