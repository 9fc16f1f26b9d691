// Plane geometry routines against hand-worked points and angles.

#include "foundation/geometrie_plane.h"

#include "foundation/listes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
// Runs the plane geometry functions on points whose answers can be worked out by hand, often
// through tables of cases. Results come back through reference arguments, arrays or point lists,
// so some tests start from odd values to see whether an output was written or left alone. Angles
// are in radians, and the places of a point list count from 1. The closing points of segments,
// arcs, circles and ellipses are compared exactly: they must be the given or first coordinates,
// not rounded neighbours.
constexpr double pi = std::numbers::pi;
}

TEST(Geometrie_plane, Angle_polaire_dans_chaque_quadrant) {
  // The directions go round in steps of pi / 4, covering each axis and each quadrant, and the null
  // vector gives 0. The true angle of (1e-11, -2) is 5e-12 past 3 * pi / 2, more than the
  // tolerance, so that case passes only if the tiny dx is taken as zero.
  struct {
    double dx, dy, angle;
  } const cas[] = {
      {1, 0, 0},   {1, 1, pi / 4},          {0, 1, pi / 2},      {-1, 1, 3 * pi / 4},
      {-1, 0, pi}, {-1, -1, 5 * pi / 4},    {0, -1, 3 * pi / 2}, {1, -1, 7 * pi / 4},
      {0, 0, 0},   {1e-11, -2, 3 * pi / 2},
  };
  for (const auto& c : cas) EXPECT_NEAR(Angle_polaire(c.dx, c.dy), c.angle, 1e-12) << c.dx << ", " << c.dy;
}

TEST(Geometrie_plane, Angle_entre_vecteurs_oriente) {
  // The angle runs counterclockwise from the first point to the second, seen from (xc, yc).
  // Swapping the points therefore turns pi / 2 into 2 * pi - pi / 2 = 3 * pi / 2.
  struct {
    double x1, y1, x2, y2, xc, yc, angle;
  } const cas[] = {
      {2, 1, 1, 2, 1, 1, pi / 2},  // quarter turn about (1, 1)
      {1, 2, 2, 1, 1, 1, 3 * pi / 2},  // the same, clockwise
      {1, 0, -1, 0, 0, 0, pi},  // half turn
      {1, 0, 1, 1, 0, 0, pi / 4},     {1, 0, 1, -1, 0, 0, 7 * pi / 4}, {3, 3, 3, 3, 0, 0, 0},  // both points equal
      {0, 0, 1, 0, 0, 0, 3 * pi / 2},  // first point at the centre
  };
  for (const auto& c : cas) EXPECT_NEAR(Angle_entre_vecteurs(c.x1, c.y1, c.x2, c.y2, c.xc, c.yc), c.angle, 1e-12);
}

TEST(Geometrie_plane, Petites_fonctions) {
  EXPECT_DOUBLE_EQ(Precision_geometrique(), 1e-4);
  EXPECT_DOUBLE_EQ(Module(3, 4), 5);
  // Lengths this small come back as exactly 0.
  EXPECT_DOUBLE_EQ(Module(1e-11, 0), 0);
  EXPECT_DOUBLE_EQ(Distance(1, 1, 4, 5), 5);
  // The result is held near 1e10; std::tan gives about 1.6e16 for this double.
  EXPECT_NEAR(Tangente(pi / 2), 1e10, 1);
  EXPECT_NEAR(Tangente(pi / 4), 1, 1e-15);
  EXPECT_NEAR(Degres(pi / 2), 90, 1e-12);
  EXPECT_NEAR(Radians(180), pi, 1e-15);
  EXPECT_DOUBLE_EQ(Puissance_entiere(0, 7), 1);
  // The exponent comes first and the base second: (-2) cubed is -8.
  EXPECT_DOUBLE_EQ(Puissance_entiere(3, -2), -8);
  EXPECT_EQ(Min_entier(-3, 2), -3);
  EXPECT_EQ(Max_entier(-3, 2), 2);
  // The corners may be given in either order: (2, 0) and (0, 2) span the same square as (0, 0) and
  // (2, 2).
  EXPECT_TRUE(Point_dans_rectangle(1, 1, 2, 0, 0, 2));
  EXPECT_TRUE(Point_dans_rectangle(2, 1, 2, 0, 0, 2));  // on the border
  EXPECT_FALSE(Point_dans_rectangle(2.1, 1, 0, 0, 2, 2));
  double x = 0, y = 0;
  Milieu(x, y, 1, 2, 3, 6);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 4);
}

TEST(Geometrie_plane, Normes_et_normales) {
  double ux = 9, uy = 9;
  EXPECT_TRUE(Normer_vecteur(ux, uy, 3, 4));
  EXPECT_DOUBLE_EQ(ux, 0.6);
  EXPECT_DOUBLE_EQ(uy, 0.8);
  // A vector too short to normalise gives false and sets both outputs to 0, so no earlier
  // direction is left in them.
  EXPECT_FALSE(Normer_vecteur(ux, uy, 1e-31, 0));
  EXPECT_EQ(ux, 0);
  EXPECT_EQ(uy, 0);
  EXPECT_TRUE(Normale_unitaire(ux, uy, 3, 4));
  // The normal is the unit vector turned a quarter turn counterclockwise: (0.6, 0.8) becomes
  // (-0.8, 0.6).
  EXPECT_DOUBLE_EQ(ux, -0.8);
  EXPECT_DOUBLE_EQ(uy, 0.6);
  EXPECT_FALSE(Normale_unitaire(ux, uy, 0, 0));
  EXPECT_EQ(ux, 0);
  EXPECT_EQ(uy, 0);
}

TEST(Geometrie_plane, Point_sur_segment_projette_entre_les_marges) {
  struct {
    const char* nom;
    double x, y, t;
    bool sur;
    double xp, yp;
  } const cas[] = {
      {"pres de la droite", 2, 0.05, 0.1, true, 2, 0},
      {"a la distance t exactement", 2, 0.1, 0.1, false, 2, 0.1},
      {"au dela de t", 2, 0.2, 0.1, false, 2, 0.2},
      {"hors de la boite", 5, 0, 1, false, 5, 0},
      {"sur l'origine", 0, 0, 1, false, 0, 0},
      {"a 1e-8 de l'extremite", 4 - 1e-8, 0, 10, false, 4 - 1e-8, 0},
      {"a 1e-6 de l'extremite", 4 - 1e-6, 0, 10, true, 4 - 1e-6, 0},
  };
  for (const auto& c : cas) {
    // The function moves an accepted point onto the line and leaves a refused one where it was, so
    // each case works on copies. A distance equal to t is refused, and so is a point within a
    // small margin of the ends: 1e-8 is too close, 1e-6 is not.
    double x = c.x, y = c.y;
    EXPECT_EQ(Point_sur_segment(x, y, c.t, 0, 0, 4, 0), c.sur) << c.nom;
    EXPECT_NEAR(x, c.xp, 1e-15) << c.nom;
    EXPECT_NEAR(y, c.yp, 1e-15) << c.nom;
  }
  double x = 1, y = 1;
  EXPECT_FALSE(Point_sur_segment(x, y, 1, 1, 1, 1, 1));  // null segment
  // An oblique segment: the point goes to its foot on the line.
  x = 0;
  y = 2;
  // The point is sqrt(2), about 1.41, from the line y = x, which is within t = 2.
  EXPECT_TRUE(Point_sur_segment(x, y, 2, 0, 0, 2, 2));
  EXPECT_NEAR(x, 1, 1e-15);
  EXPECT_NEAR(y, 1, 1e-15);
}

TEST(Geometrie_plane, Intersection_de_droites) {
  double s = 0, t = 0, x = 0, y = 0;
  ASSERT_TRUE(Intersection_droites(s, t, 0, 0, 2, 2, 0, 2, 2, 0, x, y));
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 1);
  EXPECT_DOUBLE_EQ(s, 0.5);
  EXPECT_DOUBLE_EQ(t, 0.5);
  // Outside both segments: the parameters say where.
  ASSERT_TRUE(Intersection_droites(s, t, 0, 0, 1, 0, 3, -1, 3, 1, x, y));
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 0);
  // s and t are fractions of the first and second segment. s = 3 puts the crossing at x = 0 + 3 *
  // 1, past the end that s = 1 marks.
  EXPECT_DOUBLE_EQ(s, 3);
  EXPECT_DOUBLE_EQ(t, 0.5);
  // Parallel lines leave every output unchanged.
  s = t = x = y = 7;
  EXPECT_FALSE(Intersection_droites(s, t, 0, 0, 1, 1, 0, 1, 1, 2, x, y));
  EXPECT_EQ(s, 7);
  EXPECT_EQ(t, 7);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 7);
}

TEST(Geometrie_plane, Cercle_par_trois_points) {
  double xc = 0, yc = 0;
  // The three points are all at distance 2 from (1, 2).
  ASSERT_TRUE(Cercle_trois_points(xc, yc, 3, 2, 1, 4, -1, 2));
  EXPECT_NEAR(xc, 1, 1e-12);
  EXPECT_NEAR(yc, 2, 1e-12);
  EXPECT_FALSE(Cercle_trois_points(xc, yc, 0, 0, 1, 1, 2, 2));  // aligned
  EXPECT_FALSE(Cercle_trois_points(xc, yc, 0, 0, 0, 0, 2, 2));  // null side
}

TEST(Geometrie_plane, Bande_autour_d_un_segment) {
  double X[4], Y[4];
  // The last argument is the full width, 1 on each side. The corners start to the right of the
  // first point and go round.
  ASSERT_TRUE(Rectangle_autour_segment(X, Y, 0, 0, 4, 0, 2));
  const double x_attendu[4] = {0, 4, 4, 0};
  const double y_attendu[4] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(X[i], x_attendu[i]) << i;
    EXPECT_DOUBLE_EQ(Y[i], y_attendu[i]) << i;
  }
  EXPECT_FALSE(Rectangle_autour_segment(X, Y, 0, 0, 4, 0, 1e-10));
  // The earlier corners would give sums of -1, 3, 5 and 1, so zeros here show that a refusal
  // overwrites them.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(X[i] + Y[i], 0);
  EXPECT_FALSE(Rectangle_autour_segment(X, Y, 1, 1, 1, 1, 2));
}

TEST(Geometrie_plane, Discretiser_segment_selon_le_parametre) {
  TPoints_2d points(10);
  // The parameter is the number of parts, so 4 parts make 5 points and the second lies a quarter
  // of the way along.
  points.Fixer_parametre(4);
  Discretiser_segment(1, points, 0, 0, 1, 2);
  ASSERT_EQ(points.nombre, 5);
  double x = 0, y = 0;
  points.Point(2, x, y);
  EXPECT_NEAR(x, 0.25, 1e-15);
  EXPECT_NEAR(y, 0.5, 1e-15);
  points.Point(5, x, y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);

  // A first argument of 2 stores the same points from the end to the start.
  Discretiser_segment(2, points, 0, 0, 1, 2);
  ASSERT_EQ(points.nombre, 5);
  points.Point(1, x, y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  points.Point(5, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);

  // A null segment leaves the list empty instead of keeping the five points of the call before.
  Discretiser_segment(1, points, 3, 3, 3, 3);
  EXPECT_EQ(points.nombre, 0);
}

TEST(Geometrie_plane, Discretiser_arc_et_cercle) {
  TPoints_2d points(10);
  points.Fixer_parametre(3);
  // Quarter arc of radius 2 about (1, 1) from (3, 1) to (1, 3).
  Discretiser_arc(1, points, 1, 1, 3, 1, 1, 3);
  ASSERT_EQ(points.nombre, 4);
  double x = 0, y = 0;
  points.Point(2, x, y);
  // A quarter turn in 3 parts makes steps of pi / 6.
  EXPECT_NEAR(x, 1 + 2 * std::cos(pi / 6), 1e-12);
  EXPECT_NEAR(y, 1 + 2 * std::sin(pi / 6), 1e-12);
  points.Point(4, x, y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 3);
  // The arc runs counterclockwise: from (1, 3) to (3, 1) is three quarters.
  Discretiser_arc(2, points, 1, 1, 1, 3, 3, 1);
  points.Point(3, x, y);  // second sample from the start, now in third place
  // Three quarters of a turn in 3 parts makes steps of pi / 2: starting from pi / 2, the second
  // sample is at pi.
  EXPECT_NEAR(x, 1 + 2 * std::cos(pi), 1e-12);
  EXPECT_NEAR(y, 1 + 2 * std::sin(pi), 1e-12);
  points.Point(1, x, y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 1);

  points.Fixer_parametre(8);
  Discretiser_cercle(1, points, 0, 0, 1, 0);
  // Eight parts and a last point that repeats the first; place 3 is two steps of pi / 4 from the
  // start.
  ASSERT_EQ(points.nombre, 9);
  points.Point(3, x, y);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  points.Point(9, x, y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 0);
}

TEST(Geometrie_plane, Inverser_points_renverse_la_liste) {
  TPoints_2d points(10);
  for (int i = 1; i <= 5; ++i) points.Ajouter(i, -i);
  Inverser_points(points);
  for (int i = 1; i <= 5; ++i) {
    double x = 0, y = 0;
    points.Point(i, x, y);
    // Place i now holds what was added at 6 - i; the middle point, 3, stays where it is.
    EXPECT_EQ(x, 6 - i);
    EXPECT_EQ(y, i - 6);
  }
}

TEST(Geometrie_plane, Ellipse_fermee_et_cas_degeneres) {
  // Room for the largest count, 200 parts, and the closing point. n goes in as the count asked for
  // and comes back as the count made.
  double X[201], Y[201];
  std::int32_t n = 12;
  Points_ellipse(n, X, Y, 3, 2);
  ASSERT_EQ(n, 12);
  for (int i = 0; i <= n; ++i) {
    EXPECT_NEAR(X[i], 3 * std::cos(i * pi / 6), 1e-12) << i;
    EXPECT_NEAR(Y[i], 2 * std::sin(i * pi / 6), 1e-12) << i;
  }
  EXPECT_EQ(X[12], X[0]);
  EXPECT_EQ(Y[12], Y[0]);

  n = 500;
  Points_ellipse(n, X, Y, 1, 1);
  EXPECT_EQ(n, 200);

  n = 10;
  Points_ellipse(n, X, Y, 0, 2);
  // With one axis null the ellipse shrinks to a single segment between its two ends; an axis of
  // 1e-9 counts as null too.
  EXPECT_EQ(n, 1);
  EXPECT_EQ(X[0], 0);
  EXPECT_EQ(Y[0], 2);
  EXPECT_EQ(Y[1], -2);
  n = 10;
  Points_ellipse(n, X, Y, 5, 1e-9);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(X[1], -5);
  n = 10;
  Points_ellipse(n, X, Y, 0, 0);
  EXPECT_EQ(n, 0);
}

TEST(Geometrie_plane, Secteur_annulaire_compte_et_sens) {
  double X[21], Y[21];
  std::uint8_t n = 12;  // more than 9 parts per arc are not made
  Points_secteur_annulaire(n, X, Y, 0, 0, 2, 1, 0, pi / 2);
  // n comes back as the last index: 9 parts per arc give 10 points each, 20 in all, numbered 0 to
  // 19.
  ASSERT_EQ(n, 19);
  EXPECT_NEAR(X[0], 0, 1e-12);  // outer arc starts at the end angle
  EXPECT_NEAR(Y[0], 2, 1e-12);
  EXPECT_NEAR(X[9], 2, 1e-12);  // and ends at the start angle
  EXPECT_NEAR(Y[9], 0, 1e-12);
  EXPECT_NEAR(X[10], 1, 1e-12);  // inner arc walked forwards
  EXPECT_NEAR(Y[10], 0, 1e-12);
  EXPECT_NEAR(X[19], 0, 1e-12);
  EXPECT_NEAR(Y[19], 1, 1e-12);

  n = 2;
  Points_secteur_annulaire(n, X, Y, 1, 1, 2, 1, 0, -pi / 2);
  ASSERT_EQ(n, 5);
  // Reversed: the inner arc's end comes first, the outer arc's start last.
  EXPECT_NEAR(X[0], 1 + std::cos(-pi / 2), 1e-12);
  EXPECT_NEAR(Y[0], 1 + std::sin(-pi / 2), 1e-12);
  EXPECT_NEAR(X[5], 1, 1e-12);
  EXPECT_NEAR(Y[5], -1, 1e-12);
  // Two parts per arc give indexes 0 to 5. The outer arc begins at index 3, at angle 0: (1 + 2, 1)
  // = (3, 1).
  EXPECT_NEAR(X[3], 3, 1e-12);
  EXPECT_NEAR(Y[3], 1, 1e-12);
}
