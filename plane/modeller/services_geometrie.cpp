// Plane helpers of the geometry editor.

#include "plane/modeller/services_geometrie.h"

#include "foundation/geometrie_plane.h"

#include <cmath>
#include <numbers>

bool Point_sur_arc_geometrie(double& x, double& y, double xc, double yc, double x1, double y1, double x2, double y2,
                             double tolerance) {
  const double r = Distance(x1, y1, xc, yc);
  const double d = Distance(x, y, xc, yc);
  // Excluding the centre also protects the division by d below. The point is left unmoved on every
  // refusal.
  if (std::fabs(d - r) >= tolerance || d <= 1e-30) return false;
  if (!(x1 == x2 && y1 == y2)) {
    const double ouverture = Angle_entre_vecteurs(x1, y1, x2, y2, xc, yc);
    double a = Angle_entre_vecteurs(x1, y1, x, y, xc, yc);
    // Within the tolerance of the first end, seen from the other side.
    const double marge = r > 1e-30 ? tolerance / r : 0;
    // With r = 10 and a tolerance of 0.1, marge is 0.01 rad: a point just before the first end
    // measures 6.28, above 6.273, and counts as angle 0.
    if (a > 2 * std::numbers::pi - marge) a = 0;
    if (a > ouverture + marge) return false;
  }
  x = xc + (x - xc) * r / d;
  y = yc + (y - yc) * r / d;
  return true;
}

// The result is signed: for A (0, 0), B (2, 0) and P (1, 3) the normal is (0, 1) and the result 3;
// P (1, -3) gives -3.
double Intersection_droites_directions(double xp, double yp, double xa, double ya, double xb, double yb, bool& ok) {
  double nx = 0, ny = 0;
  ok = Normale_unitaire(nx, ny, xb - xa, yb - ya);
  if (!ok) return 0;
  return (xp - xa) * nx + (yp - ya) * ny;
}
