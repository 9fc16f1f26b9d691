// Plane transformation: each kind against points worked by hand.

#include "shell/transformation.h"

#include <gtest/gtest.h>

namespace {

// Runs points through plane transformations and compares the images with hand-worked ones. Small
// builders return a ready transformation by value, so each table row can hold its own next to the
// input point and the expected image. A separate round trip then checks that two of the kinds
// cancel out.
struct Cas_image {
  const char* nom;
  TTransformation t;
  double x, y, xr, yr;
};

TTransformation rotation(double xa, double ya, double c, double s) {
  TTransformation t;
  t.Rotation(xa, ya, c, s);
  return t;
}

TTransformation symetrie(double x1, double y1, double x2, double y2) {
  TTransformation t;
  t.Symetrie(x1, y1, x2, y2);
  return t;
}

TTransformation rotation_translation(double c, double s, double tx, double ty) {
  TTransformation t;
  t.Rotation_translation(c, s, tx, ty);
  return t;
}

TTransformation translation_rotation(double tx, double ty, double c, double s) {
  TTransformation t;
  t.Translation_rotation(tx, ty, c, s);
  return t;
}

// Sets the kind and offsets directly on the fields, where the other builders go through a method.
TTransformation translation(double tx, double ty) {
  TTransformation t;
  t.Genre = TTransformation::translation;
  t.Tx = tx;
  t.Ty = ty;
  return t;
}

}  // namespace

TEST(Transformation, Chaque_genre_donne_l_image_attendue) {
  const Cas_image cas[] = {
      {"identite", TTransformation(), 7.5, -2.0, 7.5, -2.0},
      {"translation", translation(1, -2), 3, 4, 4, 2},
      {"quart de tour autour de (1, 1)", rotation(1, 1, 0, 1), 2, 1, 1, 2},
      {"symetrie par l'axe x", symetrie(0, 0, 1000, 0), 3, 4, 3, -4},
      {"symetrie par la diagonale", symetrie(0, 0, 1, 1), 3, 1, 1, 3},
      {"symetrie par x = 2", symetrie(2, 0, 2, 5), 3, 4, 1, 4},
      {"points confondus : identite", symetrie(1, 1, 1, 1), 3, 4, 3, 4},
      {"rotation puis translation", rotation_translation(0, 1, 5, 0), 1, 0, 5, 1},
      {"translation puis rotation inverse", translation_rotation(-5, 0, 0, 1), 5, 1, 1, 0},
  };
  for (const auto& c : cas) {
    // Starting at 99, a value no row expects, makes an image left unwritten fail, even for the
    // identity.
    double xr = 99, yr = 99;
    c.t.Appliquer(c.x, c.y, xr, yr);
    EXPECT_NEAR(xr, c.xr, 1e-12) << c.nom;
    EXPECT_NEAR(yr, c.yr, 1e-12) << c.nom;
  }
}

TEST(Transformation, Genre_5_defait_le_genre_4) {
  const double c = 0.6, s = 0.8;
  TTransformation aller = rotation_translation(c, s, 2.5, -1.25);
  // The inverse takes the negated offsets but the same c and s, since this kind turns the other
  // way after translating: (0.3, 0.7) goes to (2.12, -0.59), shifts back to (-0.38, 0.66), then
  // turns back to (0.3, 0.7).
  TTransformation retour = translation_rotation(-2.5, 1.25, c, s);
  double x = 0, y = 0, xr = 0, yr = 0;
  aller.Appliquer(0.3, 0.7, x, y);
  retour.Appliquer(x, y, xr, yr);
  EXPECT_NEAR(xr, 0.3, 1e-12);
  EXPECT_NEAR(yr, 0.7, 1e-12);
}
