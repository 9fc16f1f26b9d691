// Plane geometry routines: every zero test uses the fixed tolerances below,
// so that callers in drawing, editing and analysis agree on degeneracy.

#include "foundation/geometrie_plane.h"

#include "foundation/listes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Computes lengths, angles, projections, intersections and point lists from plain coordinates,
// keeping no state between calls. Vector normalisation underlies the normal, band, circle and
// segment routines, and the circle centre is found as a line intersection. The segment, arc and
// circle discretisers empty the caller's list, work out one step and hand it to a shared walker
// that adds the points; the ellipse and annular sector fill fixed arrays instead. Routines that
// can meet a degenerate case return false, zero or an empty result.
constexpr double vecteur_nul = 1e-30;
constexpr double marge_extremite = 1e-7;
constexpr double demi_axe_nul = 1e-8;
constexpr double determinant_nul = 1e-9;
constexpr double angle_nul = 1e-10;
// Compared with a squared length, so it stands for a length of 1e-10.
constexpr double longueur_nulle_carre = 1e-20;
constexpr double pi = std::numbers::pi;

// Rotates (x, y) by the angle of cosine c and sine s about (xc, yc).
void tourner(double& x, double& y, double xc, double yc, double c, double s) {
  // Both offsets are taken before x is overwritten, since x and y are references and the new y
  // still needs the old x.
  const double dx = x - xc;
  const double dy = y - yc;
  x = xc + c * dx - s * dy;
  y = yc + s * dx + c * dy;
}

// Parts of a discretised line: the list's parameter, at least one.
std::int32_t Nombre_de_pas(const TPoints_2d& points) { return std::max<std::int32_t>(points.parametre, 1); }

// Adds (x, y), the n - 1 points that avancer reaches from it step by step and
// the exact end (xf, yf), so rounding never moves the end; mode 2 reverses them.
template <class Avancer>
void Parcourir(std::uint8_t mode, TPoints_2d& points, std::int32_t n, double x, double y, double xf, double yf,
               Avancer avancer) {
  points.Ajouter(x, y);
  for (std::int32_t i = 1; i < n; ++i) {
    avancer(x, y);
    points.Ajouter(x, y);
  }
  points.Ajouter(xf, yf);
  if (mode == 2) Inverser_points(points);
}

// The same, each step turning by the angle a about (xc, yc).
void Parcourir_en_tournant(std::uint8_t mode, TPoints_2d& points, std::int32_t n, double xc, double yc, double a,
                           double x, double y, double xf, double yf) {
  const double c = std::cos(a);
  const double s = std::sin(a);
  Parcourir(mode, points, n, x, y, xf, yf, [&](double& xp, double& yp) { tourner(xp, yp, xc, yc, c, s); });
}

}  // namespace

double Precision_geometrique() { return 1e-4; }

void Milieu(double& x, double& y, double x1, double y1, double x2, double y2) {
  x = (x1 + x2) / 2;
  y = (y1 + y2) / 2;
}

// Each product is zero or negative when the coordinate lies between the two bounds, so opposite
// corners may come in either order and the border counts as inside. With x = 3, x1 = 5, x2 = 1 the
// product is -2 * 2 = -4.
bool Point_dans_rectangle(double x, double y, double x1, double y1, double x2, double y2) {
  return (x - x1) * (x - x2) <= 0 && (y - y1) * (y - y2) <= 0;
}

// The 1e-30 limit only guards the division. It is far below the 1e-10 at which Module returns 0,
// so a vector of length 1e-12 still gets a direction here.
bool Normer_vecteur(double& ux, double& uy, double dx, double dy) {
  const double l = std::sqrt(dx * dx + dy * dy);
  if (l <= vecteur_nul) {
    ux = 0;
    uy = 0;
    return false;
  }
  ux = dx / l;
  uy = dy / l;
  return true;
}

// Turns the unit vector a quarter turn from the x axis towards the y axis: (1, 0) gives (0, 1).
bool Normale_unitaire(double& nx, double& ny, double dx, double dy) {
  double ux = 0;
  double uy = 0;
  const bool ok = Normer_vecteur(ux, uy, dx, dy);
  nx = -uy;
  ny = ux;
  // Negating a zero uy would leave nx as negative zero.
  if (!ok) {
    nx = 0;
    ny = 0;
  }
  return ok;
}

double Module(double x, double y) {
  const double c = x * x + y * y;
  return c > longueur_nulle_carre ? std::sqrt(c) : 0.0;
}

double Distance(double x1, double y1, double x2, double y2) { return Module(x1 - x2, y1 - y2); }

double Angle_polaire(double dx, double dy) {
  if (std::fabs(dx) < angle_nul) {
    if (std::fabs(dy) < angle_nul) return 0;
    return dy > 0 ? pi / 2 : 3 * pi / 2;
  }
  // atan covers only half a turn, so the signs of dx and dy choose the quadrant. For (-1, -1) it
  // gives pi/4, and adding pi makes 5 pi/4.
  double a = std::atan(dy / dx);
  if (dx < 0) a += pi;
  else if (dy < 0) a += 2 * pi;
  return a;
}

double Angle_entre_vecteurs(double x1, double y1, double x2, double y2, double xc, double yc) {
  // Coinciding points give 0, not a full turn, so an arc whose ends meet does not go round the
  // circle.
  if (Distance(x1, y1, x2, y2) < angle_nul) return 0;
  const double u1x = x1 - xc;
  const double u1y = y1 - yc;
  const double u2x = x2 - xc;
  const double u2y = y2 - yc;
  const double scalaire = u1x * u2x + u1y * u2y;
  const double vectoriel = u1x * u2y - u1y * u2x;
  // The ratio of cross to dot product is the tangent of the angle, with the quadrant restored from
  // their signs. A dot product near zero means a right angle, and the cross product alone tells
  // which: from (1, 0) to (0, -1) about the origin it is -1, giving 3 pi/2.
  if (std::fabs(scalaire) > angle_nul) {
    double a = std::atan(vectoriel / scalaire);
    if (scalaire < 0) a += pi;
    else if (vectoriel < 0) a += 2 * pi;
    return a;
  }
  return vectoriel > 0 ? pi / 2 : 3 * pi / 2;
}

double Tangente(double a) {
  double c = std::cos(a);
  // Keeps the sign of the cosine while bounding its size, so the result stays finite, near 1e10 in
  // magnitude at pi/2.
  if (std::fabs(c) < angle_nul) c = c < 0 ? -angle_nul : angle_nul;
  return std::sin(a) / c;
}

double Degres(double a) { return a * 180 / pi; }

double Radians(double a) { return pi * a / 180; }

double Puissance_entiere(std::uint8_t n, double x) {
  double p = 1;
  for (int i = 0; i < n; ++i) p *= x;
  return p;
}

std::int32_t Min_entier(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
std::int32_t Max_entier(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
double Min_reel(double a, double b) { return a < b ? a : b; }
double Max_reel(double a, double b) { return a > b ? a : b; }

// The box widened by t rejects distant points before any square root. Then d is the distance to
// the line and s the position along it. x and y change only on success: (1, 0.05) with t = 0.1 on
// (0, 0)-(2, 0) gives d = 0.05, s = 1 and becomes (1, 0).
bool Point_sur_segment(double& x, double& y, double t, double x1, double y1, double x2, double y2) {
  if (!(std::min(x1, x2) - t < x && x < std::max(x1, x2) + t)) return false;
  if (!(std::min(y1, y2) - t < y && y < std::max(y1, y2) + t)) return false;
  double ux = 0;
  double uy = 0;
  if (!Normer_vecteur(ux, uy, x2 - x1, y2 - y1)) return false;
  const double px = x - x1;
  const double py = y - y1;
  const double d = std::fabs(-uy * px + ux * py);
  const double s = ux * px + uy * py;
  const double longueur = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  if (!(d < t)) return false;
  if (!(marge_extremite < s && s < longueur - marge_extremite)) return false;
  x = x1 + ux * s;
  y = y1 + uy * s;
  return true;
}

bool Intersection_droites(double& s, double& t, double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double& x, double& y) {
  const double ax = x2 - x1;
  const double ay = y2 - y1;
  const double cx = x4 - x3;
  const double cy = y4 - y3;
  // Cross product of the two directions, zero for parallel lines. It grows with the lengths of
  // both vectors, so the tolerance is not a pure angle limit. For (0, 0)-(2, 0) and (1, -1)-(1, 1)
  // it is -4, giving s = t = 0.5 and the point (1, 0).
  const double det = ay * cx - ax * cy;
  if (std::fabs(det) <= determinant_nul) return false;
  s = ((x1 - x3) * cy - (y1 - y3) * cx) / det;
  t = ((x1 - x3) * ay - (y1 - y3) * ax) / det;
  x = x3 + t * cx;
  y = y3 + t * cy;
  return true;
}

// The centre is where the perpendicular bisectors of 1-2 and 2-3 cross. Their directions are unit
// normals, so the determinant is the sine of the angle between them and the alignment test does
// not depend on the size of the figure. On failure xc and yc keep their values.
bool Cercle_trois_points(double& xc, double& yc, double x1, double y1, double x2, double y2, double x3, double y3) {
  double n1x = 0, n1y = 0, n2x = 0, n2y = 0;
  if (!Normale_unitaire(n1x, n1y, x2 - x1, y2 - y1)) return false;
  if (!Normale_unitaire(n2x, n2y, x3 - x2, y3 - y2)) return false;
  double m1x = 0, m1y = 0, m2x = 0, m2y = 0;
  Milieu(m1x, m1y, x1, y1, x2, y2);
  Milieu(m2x, m2y, x2, y2, x3, y3);
  double s = 0, t = 0;
  return Intersection_droites(s, t, m1x, m1y, m1x + n1x, m1y + n1y, m2x, m2y, m2x + n2x, m2y + n2y, xc, yc);
}

bool Rectangle_autour_segment(double (&X)[4], double (&Y)[4], double x1, double y1, double x2, double y2, double w) {
  std::fill(std::begin(X), std::end(X), 0.0);
  std::fill(std::begin(Y), std::end(Y), 0.0);
  double ux = 0;
  double uy = 0;
  if (!Normer_vecteur(ux, uy, x2 - x1, y2 - y1) || w < determinant_nul) return false;
  const double h = w / 2;
  // Half the width along the normal. For (0, 0)-(10, 0) and w = 2 it is (0, -1), so the corners
  // run (0, -1), (10, -1), (10, 1), (0, 1).
  const double vx = uy * h;
  const double vy = -ux * h;
  X[0] = x1 + vx;
  Y[0] = y1 + vy;
  X[1] = x2 + vx;
  Y[1] = y2 + vy;
  X[2] = x2 - vx;
  Y[2] = y2 - vy;
  X[3] = x1 - vx;
  Y[3] = y1 - vy;
  return true;
}

void Inverser_points(TPoints_2d& points) {
  const std::int32_t n = points.nombre;
  // Points are numbered from 1, and with an odd count the middle one stays in place.
  for (std::int32_t i = 1, j = n; i < j; ++i, --j) {
    double xi = 0, yi = 0, xj = 0, yj = 0;
    points.Point(i, xi, yi);
    points.Point(j, xj, yj);
    points.Modifier(i, xj, yj);
    points.Modifier(j, xi, yi);
  }
}

void Discretiser_segment(std::uint8_t mode, TPoints_2d& points, double x1, double y1, double x2, double y2) {
  points.Vider();
  double ux = 0;
  double uy = 0;
  // A segment without length leaves the list empty, not holding one point.
  if (!Normer_vecteur(ux, uy, x2 - x1, y2 - y1)) return;
  const std::int32_t n = Nombre_de_pas(points);
  const double pas = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) / n;
  Parcourir(mode, points, n, x1, y1, x2, y2, [&](double& x, double& y) {
    x += pas * ux;
    y += pas * uy;
  });
}

void Discretiser_arc(std::uint8_t mode, TPoints_2d& points, double xc, double yc, double x1, double y1, double x2,
                     double y2) {
  points.Vider();
  const std::int32_t n = Nombre_de_pas(points);
  Parcourir_en_tournant(mode, points, n, xc, yc, Angle_entre_vecteurs(x1, y1, x2, y2, xc, yc) / n, x1, y1, x2, y2);
}

void Discretiser_cercle(std::uint8_t mode, TPoints_2d& points, double xc, double yc, double x0, double y0) {
  points.Vider();
  const std::int32_t n = Nombre_de_pas(points);
  // Start and end are the same point, so the list closes on itself with n + 1 points.
  Parcourir_en_tournant(mode, points, n, xc, yc, 2 * pi / n, x0, y0, x0, y0);
}

void Points_ellipse(std::int32_t& n, double (&X)[201], double (&Y)[201], double a, double b) {
  const bool a_nul = std::fabs(a) < demi_axe_nul;
  const bool b_nul = std::fabs(b) < demi_axe_nul;
  // When both half-axes vanish, n = 0 and the arrays are left untouched. When only one does, the
  // outline shrinks to a single part joining the two ends of the other axis.
  if (a_nul && b_nul) {
    n = 0;
    return;
  }
  if (a_nul) {
    n = 1;
    X[0] = X[1] = 0;
    Y[0] = b;
    Y[1] = -b;
    return;
  }
  if (b_nul) {
    n = 1;
    Y[0] = Y[1] = 0;
    X[0] = a;
    X[1] = -a;
    return;
  }
  // A non-positive request cannot make an outline: keep at least one part.
  n = std::clamp<std::int32_t>(n, 1, 200);
  const double theta = 2 * pi / n;
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  // Scaling by a / b lets one fixed rotation step follow the ellipse without calling cos and sin
  // for each point.
  const double k = a / b;
  X[0] = a;
  Y[0] = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    X[i] = X[i - 1] * c - Y[i - 1] * s * k;
    Y[i] = X[i - 1] * s / k + Y[i - 1] * c;
  }
  // Replaces the last computed point, which carries the accumulated rounding, so the outline
  // closes exactly. With n = 200 this is index 200, the last slot.
  X[n] = X[0];
  Y[n] = Y[0];
}

void Points_secteur_annulaire(std::uint8_t& n, double (&X)[21], double (&Y)[21], double xc, double yc, double R,
                              double r, double theta0, double delta) {
  // Zero parts would divide by zero below; one part per arc is the least.
  const int m = std::clamp<int>(n, 1, 9);
  const double c = std::cos(delta / m);
  const double s = std::sin(delta / m);
  // The outer arc runs back from theta0 + delta to theta0, then the inner arc runs forward again,
  // so the outline never crosses itself. With m = 2, indices 0 to 2 are outer and 3 to 5 inner;
  // the first point is not repeated.
  X[0] = xc + R * std::cos(theta0 + delta);
  Y[0] = yc + R * std::sin(theta0 + delta);
  for (int i = 1; i <= m; ++i) {
    X[i] = X[i - 1];
    Y[i] = Y[i - 1];
    tourner(X[i], Y[i], xc, yc, c, -s);
  }
  X[m + 1] = xc + r * std::cos(theta0);
  Y[m + 1] = yc + r * std::sin(theta0);
  for (int i = m + 2; i <= 2 * m + 1; ++i) {
    X[i] = X[i - 1];
    Y[i] = Y[i - 1];
    tourner(X[i], Y[i], xc, yc, c, s);
  }
  n = static_cast<std::uint8_t>(2 * m + 1);
  // A negative delta walks the outline the other way round; reversing it keeps one orientation for
  // both signs.
  if (delta < 0) {
    std::reverse(X, X + n + 1);
    std::reverse(Y, Y + n + 1);
  }
}
