// The parabola through three points of the beam program's pictures.

#include "shell/icones_flexion.h"

#include <gtest/gtest.h>

namespace {

TEST(Points_parabole, Bornes_du_nombre_et_point_du_milieu) {
  double X[21], Y[21];
  std::int32_t n = 0;
  Points_parabole(n, X, Y, 0, 0, 1, 2, 2, 0);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(X[0], 0);
  EXPECT_EQ(X[1], 2);
  n = 25;
  Points_parabole(n, X, Y, 0, 0, 1, 2, 2, 0);
  EXPECT_EQ(n, 20);
  EXPECT_EQ(X[20], 2);
  n = 2;
  Points_parabole(n, X, Y, 0, 0, 1, 2, 2, 0);
  EXPECT_EQ(X[1], 1);
  EXPECT_EQ(Y[1], 2);
  n = 4;
  Points_parabole(n, X, Y, 0, 0, 1, 2, 2, 0);
  // y = 2 - 2 (x - 1)^2 at x = 0.5.
  EXPECT_DOUBLE_EQ(X[1], 0.5);
  EXPECT_DOUBLE_EQ(Y[1], 1.5);
}

}  // namespace
