// Plane geometry of the finite-element program.

#include "shell/geometrie_elements_finis.h"

#include "foundation/geometrie_plane.h"

#include <cmath>

// Solves small plane problems with unit vectors and dot products. Lines are first reduced to a
// unit direction, which fails when their two points coincide. Both circle intersections turn their
// data into a signed distance from a centre along a unit vector, and Points_sur_corde finishes the
// work for them. The matrix inverse and the blank padding stand apart from the rest.
double Produit_scalaire_2d(double a, double b, double c, double d) { return a * c + b * d; }

// Positive when (c, d) is turned anticlockwise from (a, b): (1, 0) and (0, 1) give 1.
double Produit_vectoriel_2d(double a, double b, double c, double d) { return a * d - b * c; }

namespace {

// Unit vector of B - A; false when A and B coincide.
bool Unitaire(double& ux, double& uy, double ax, double ay, double bx, double by) {
  const double l = std::hypot(bx - ax, by - ay);
  if (l <= 1e-30) {
    ux = uy = 0;
    return false;
  }
  ux = (bx - ax) / l;
  uy = (by - ay) / l;
  return true;
}

}  // namespace

double Distance_point_droite(bool& trouve, double px, double py, double ax, double ay, double bx, double by) {
  double ux, uy;
  trouve = Unitaire(ux, uy, ax, ay, bx, by);
  // (-uy, ux) is the direction turned a quarter turn left. For P (0, 2) and a line from (0, 0) to
  // (5, 0) the result is 2. A result of 0 can also mean a point on the line, so trouve must be
  // tested.
  return trouve ? Produit_scalaire_2d(px - ax, py - ay, -uy, ux) : 0;
}

bool Projection_sur_droite(double& x, double& y, double px, double py, double ax, double ay, double bx, double by) {
  double ux, uy;
  if (!Unitaire(ux, uy, ax, ay, bx, by)) {
    x = y = 0;
    return false;
  }
  // t is not limited to the segment: for P (7, 2) and the same line to (5, 0), the foot is (7, 0),
  // beyond B.
  const double t = Produit_scalaire_2d(px - ax, py - ay, ux, uy);
  x = ax + t * ux;
  y = ay + t * uy;
  return true;
}

bool Point_sur_cercle(double& px, double& py, double tolerance, double cx, double cy, double R) {
  const double d = std::hypot(px - cx, py - cy);
  // The centre has no direction to be moved along, hence the test on d, which is also the divisor.
  // P is unchanged on failure.
  if (d <= 0 || std::abs(d - R) >= tolerance) return false;
  px = cx + R * (px - cx) / d;
  py = cy + R * (py - cy) / d;
  return true;
}

bool Point_sur_arc(double& px, double& py, double tolerance, double cx, double cy, double ax, double ay, double bx,
                   double by) {
  // A alone fixes the radius; B serves only for the end of the arc.
  const double R = std::hypot(ax - cx, ay - cy), d = std::hypot(px - cx, py - cy);
  const double marge = Precision_geometrique() / 4;
  if (d <= 0 || std::abs(d - R) >= tolerance) return false;
  if (std::hypot(px - ax, py - ay) <= marge || std::hypot(px - bx, py - by) <= marge) return false;
  // Angles are measured from A about the centre; P must come before B.
  if (Angle_entre_vecteurs(ax, ay, px, py, cx, cy) >= Angle_entre_vecteurs(ax, ay, bx, by, cx, cy)) return false;
  px = cx + R * (px - cx) / d;
  py = cy + R * (py - cy) / d;
  return true;
}

bool Points_sur_corde(double& x1, double& y1, double& x2, double& y2, double cx, double cy, double R, double ux,
                      double uy, double d) {
  // The square of half the chord. For R = 5 and d = 3 it is 16, so the points lie 4 either side of
  // the chord's middle. Within 1e-7 of zero the line counts as tangent and both points coincide.
  const double q = R * R - d * d;
  if (q < -1e-7) {
    x1 = y1 = x2 = y2 = 0;
    return false;
  }
  const double h = q < 1e-7 ? 0 : std::sqrt(q);
  const double mx = cx + d * ux, my = cy + d * uy;
  // The first point is on the left of u, the second on its right.
  x1 = mx - h * uy, y1 = my + h * ux;
  x2 = mx + h * uy, y2 = my - h * ux;
  return true;
}

bool Intersection_deux_cercles(double& x1, double& y1, double& x2, double& y2, double c1x, double c1y, double R1,
                               double c2x, double c2y, double R2) {
  const double L = std::hypot(c2x - c1x, c2y - c1y);
  if (L < 1e-5) {
    x1 = y1 = x2 = y2 = 0;
    return false;
  }
  const double ux = (c2x - c1x) / L, uy = (c2y - c1y) / L;
  // Distance from the first centre to the common chord: with both radii 5 and centres 6 apart, (36
  // + 25 - 25) / 2 / 6 = 3.
  const double d = (L * L + R1 * R1 - R2 * R2) / 2 / L;
  return Points_sur_corde(x1, y1, x2, y2, c1x, c1y, R1, ux, uy, d);
}

bool Intersection_cercle_droite(double& x1, double& y1, double& x2, double& y2, double cx, double cy, double R,
                                double ax, double ay, double bx, double by) {
  double ux, uy;
  if (!Unitaire(ux, uy, ax, ay, bx, by)) {
    x1 = y1 = x2 = y2 = 0;
    return false;
  }
  const double nx = -uy, ny = ux;
  const double s = Produit_scalaire_2d(cx - ax, cy - ay, nx, ny);
  // The line lies at -s along the normal from the centre, hence the reversed vector. This also
  // makes the first point the one further along A to B.
  return Points_sur_corde(x1, y1, x2, y2, cx, cy, R, -nx, -ny, s);
}

bool Inverser_matrice_3x3(double (&M)[9]) {
  auto m = [&M](int i, int j) { return M[(i - 1) * 3 + j - 1]; };
  double c[9];
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      // Taking the next two indices in a cycle (for 2: 3, then 1) builds the cofactor's sign in,
      // so no alternating signs are needed.
      const int i1 = i % 3 + 1, i2 = (i + 1) % 3 + 1, j1 = j % 3 + 1, j2 = (j + 1) % 3 + 1;
      c[(i - 1) * 3 + j - 1] = m(i1, j1) * m(i2, j2) - m(i1, j2) * m(i2, j1);
    }
  const double det = m(1, 1) * c[0] + m(2, 1) * c[3] + m(3, 1) * c[6];
  if (std::abs(det) < 1e-10) return false;
  // The inverse is the transposed cofactors over the determinant. M may be overwritten now because
  // c and det are complete.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) M[i * 3 + j] = c[j * 3 + i] / det;
  return true;
}

bool Code_axisymetrique(int type_probleme) { return type_probleme == 3 || type_probleme == 6; }

std::string Completer_blancs(const std::string& texte, std::size_t n) {
  return texte.size() >= n ? texte : texte + std::string(n - texte.size(), ' ');
}
