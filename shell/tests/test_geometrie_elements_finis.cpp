// Plane geometry of the finite-element program against hand values.

#include "shell/geometrie_elements_finis.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Geometrie_elements_finis, Droites_cercles_et_arcs) {
  bool trouve = false;
  // The distance is signed by the side of the directed line: from (0, 0) to (3, 0), the point (1,
  // 2) lies to the left and gives 2, its mirror (1, -2) gives -2.
  EXPECT_DOUBLE_EQ(Distance_point_droite(trouve, 1, 2, 0, 0, 3, 0), 2);
  EXPECT_TRUE(trouve);
  EXPECT_DOUBLE_EQ(Distance_point_droite(trouve, 1, -2, 0, 0, 3, 0), -2);
  // Two equal points define no line. The result is then 0, which a point on the line would give
  // too, so only the flag tells the cases apart.
  EXPECT_EQ(Distance_point_droite(trouve, 1, 2, 1, 1, 1, 1), 0);
  EXPECT_FALSE(trouve);
  double x, y;
  ASSERT_TRUE(Projection_sur_droite(x, y, 2, 2, 0, 0, 1, 1));
  EXPECT_NEAR(x, 2, 1e-15);
  EXPECT_NEAR(y, 2, 1e-15);
  x = 1.001, y = 0;
  // The point is passed in and out: within 0.01 of the unit circle, 1.001 is moved onto it.
  ASSERT_TRUE(Point_sur_cercle(x, y, 0.01, 0, 0, 1));
  EXPECT_DOUBLE_EQ(x, 1);
  // Quarter arc from (1, 0) to (0, 1): its start point is not on it.
  x = 1, y = 0;
  EXPECT_FALSE(Point_sur_arc(x, y, 0.01, 0, 0, 1, 0, 0, 1));
  x = std::sqrt(0.5) * 1.001, y = std::sqrt(0.5) * 1.001;
  EXPECT_TRUE(Point_sur_arc(x, y, 0.01, 0, 0, 1, 0, 0, 1));
  // On the circle, but at 180 degrees, outside the quarter.
  x = -1, y = 0;
  EXPECT_FALSE(Point_sur_arc(x, y, 0.01, 0, 0, 1, 0, 0, 1));
  double x1, y1, x2, y2;
  // Radii 1 and centres 2 apart: the circles touch, and both results hold the single point (1, 0).
  // At 3 apart they no longer meet.
  ASSERT_TRUE(Intersection_deux_cercles(x1, y1, x2, y2, 0, 0, 1, 2, 0, 1));
  EXPECT_NEAR(x1, 1, 1e-12);
  EXPECT_NEAR(y1, 0, 1e-12);
  EXPECT_NEAR(x2, 1, 1e-12);
  EXPECT_FALSE(Intersection_deux_cercles(x1, y1, x2, y2, 0, 0, 1, 3, 0, 1));
  ASSERT_TRUE(Intersection_cercle_droite(x1, y1, x2, y2, 0, 0, 2, -5, 1, 5, 1));
  EXPECT_NEAR(y1, 1, 1e-12);
  EXPECT_NEAR(y2, 1, 1e-12);
  // Which of the two crossings comes first is left open, hence the absolute value and the opposite
  // signs.
  EXPECT_NEAR(std::abs(x1), std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(x1, -x2, 1e-12);
}

TEST(Geometrie_elements_finis, Inverse_3x3_et_textes) {
  double M[9] = {2, 0, 1, 1, 3, 0, 0, 1, 4};
  // The inverse replaces M, so the product needs this untouched copy.
  const double A[9] = {2, 0, 1, 1, 3, 0, 0, 1, 4};
  ASSERT_TRUE(Inverser_matrice_3x3(M));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += A[i * 3 + k] * M[k * 3 + j];
      EXPECT_NEAR(s, i == j ? 1 : 0, 1e-14);
    }
  // Two equal rows make the matrix singular; the refusal must leave every element as it was.
  double S[9] = {1, 2, 3, 1, 2, 3, 0, 1, 1};
  const double copie[9] = {1, 2, 3, 1, 2, 3, 0, 1, 1};
  EXPECT_FALSE(Inverser_matrice_3x3(S));
  for (int k = 0; k < 9; ++k) EXPECT_EQ(S[k], copie[k]);
  EXPECT_TRUE(Code_axisymetrique(6));
  EXPECT_FALSE(Code_axisymetrique(2));
  // Blanks fill up to the width, but a longer text is not cut.
  EXPECT_EQ(Completer_blancs("ab", 4), "ab  ");
  EXPECT_EQ(Completer_blancs("abcde", 4), "abcde");
}
