/*
 * Turns closed outlines into section properties with no mesh, by replacing each area integral with
 * a line integral along the boundary (Green's theorem). Integrales_surface walks the boundaries
 * and sends each curve to Integrer_courbe, which cuts it into straight or parabolic pieces whose
 * Gauss points all add into the same seven sums. Proprietes_surface then moves those sums to the
 * centroid, finds the principal axes and, given the geometry, walks the outline again for the
 * extreme fibres. Lignes_proprietes_surface prints the result, or nothing unless valides was set.
 */
#include "plane/modeller/proprietes_surface.h"

#include "plane/modeller/geometrie.h"

#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"

#include <algorithm>
#include <cmath>

namespace {

// Adds one Gauss point, where (dx, dy) is the derivative of the position along the piece. S[1] to
// S[6] change sign with the direction of travel: counter-clockwise outlines add and clockwise
// ones, such as holes, subtract. S[0] grows either way, so the edge of a hole counts in the
// perimeter.
void Accumuler(double x, double y, double dx, double dy, double w, TIntegrales_surface& s) {
  s.S[0] += std::sqrt(dx * dx + dy * dy) * w;
  s.S[1] += x * dy * w;
  s.S[2] += x * y * dy * w;
  s.S[3] -= x * y * dx * w;
  s.S[4] += x * y * y * dy * w;
  s.S[5] -= x * x * y * dx * w;
  s.S[6] += 0.5 * x * x * y * dy * w;
}

}  // namespace

// Two Gauss points are exact here, since the integrands are at most cubic along a straight line.
// From (2, 0) to (2, 1), dx = 0 and dy = 0.5, so S[1] gains 2 * 0.5 at each point, 2 in all: the
// whole area of a 2 x 1 rectangle standing on the origin.
void Integrer_segment(double xa, double ya, double xb, double yb, TIntegrales_surface& s) {
  double a[4], w[4];
  Points_de_gauss(2, a, w);
  const double dx = (xb - xa) / 2, dy = (yb - ya) / 2;
  for (int k = 0; k < 2; ++k) {
    const double n1 = (1 - a[k]) / 2, n2 = (1 + a[k]) / 2;
    Accumuler(n1 * xa + n2 * xb, n1 * ya + n2 * yb, dx, dy, w[k], s);
  }
}

// Integrates along the parabola through three points, given in travel order with the middle one at
// e = 0. The integrands of S[1] to S[6] reach degree 7 in e, which four Gauss points still
// integrate exactly; only the length, a square root, is approximate.
void Integrer_arc_quadratique(const double (&x)[3], const double (&y)[3], TIntegrales_surface& s) {
  double a[4], w[4];
  Points_de_gauss(4, a, w);
  for (int k = 0; k < 4; ++k) {
    const double e = a[k];
    const double N[3] = {-0.5 * e * (1 - e), 1 - e * e, 0.5 * e * (1 + e)};
    const double dN[3] = {e - 0.5, -2 * e, e + 0.5};
    double xp = 0, yp = 0, dx = 0, dy = 0;
    for (int j = 0; j < 3; ++j) {
      xp += N[j] * x[j];
      yp += N[j] * y[j];
      dx += dN[j] * x[j];
      dy += dN[j] * y[j];
    }
    Accumuler(xp, yp, dx, dy, w[k], s);
  }
}

void Integrer_courbe(const TCourbe& c, std::int32_t sens, TIntegrales_surface& s) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  c.Extremites(x1, y1, x2, y2);
  // The swap serves the straight paths below; a discretised arc gets its direction from the sens
  // passed to Discretiser.
  if (sens == 2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (!c.Est_arc()) {
    Integrer_segment(x1, y1, x2, y2, s);
    return;
  }
  const auto& arc = static_cast<const TArc&>(c);
  // About one interval per 4 degrees: 45 degrees gives 11, made 12 below, hence six parabolas. An
  // arc that rounds to less than 4 degrees gives 0 and is replaced by its chord. The cap is even,
  // so the increment cannot pass it.
  std::int32_t n = std::min(static_cast<std::int32_t>(std::lround(Degres(arc.Ouverture()))) / 4, 300);
  if (n == 0) {
    Integrer_segment(x1, y1, x2, y2, s);
    return;
  }
  // Pieces go by three points: an odd count would leave the last one out.
  if (n % 2 != 0) ++n;
  TPoints_2d liste(1000);
  liste.Fixer_parametre(n);
  c.Discretiser(sens, liste);
  // Steps by two because neighbouring parabolas share an end point.
  for (std::int32_t i = 1; i + 2 <= liste.nombre; i += 2) {
    double x[3], y[3];
    for (int j = 0; j < 3; ++j) liste.Point(i + j, x[j], y[j]);
    Integrer_arc_quadratique(x, y, s);
  }
}

TIntegrales_surface Integrales_surface(const TGeometrie& g) {
  TIntegrales_surface s;
  const TFrontieres& f = *g.frontieres;
  for (std::int32_t i = 1; i <= f.nombre; ++i) {
    auto chaine = f.Frontiere(i)->Courbes();
    for (std::int32_t k = 1; k <= chaine->nombre; ++k) {
      const TCourbe* c = chaine->Courbe(k);
      Integrer_courbe(*c, c->sens, s);
    }
  }
  return s;
}

TProprietes_surface Proprietes_surface(const TIntegrales_surface& s, const TGeometrie* g) {
  TProprietes_surface p;
  p.perimetre = s.S[0];
  p.aire = s.S[1];
  const double A = p.aire;
  // Written as a negation so that NaN is refused too, along with an outline whose net direction is
  // clockwise. Perimeter and area are already set, and valides stays false.
  if (!(A > 1e-10)) return p;
  p.xg = s.S[3] / A;
  p.yg = s.S[2] / A;
  // Parallel axis theorem: the sums are about the origin, and removing A times the squared offset
  // brings them to the centroid.
  p.igxx = s.S[4] - p.yg * p.yg * A;
  p.igyy = s.S[5] - p.xg * p.xg * A;
  p.igxy = s.S[6] - A * p.xg * p.yg;
  // Mohr's circle, with centre m and radius R, so ig1 is never less than ig2.
  const double m = (p.igxx + p.igyy) / 2;
  const double d = (p.igxx - p.igyy) / 2;
  const double R = std::sqrt(d * d + p.igxy * p.igxy);
  p.ig1 = m + R;
  p.ig2 = m - R;
  // Relative to the moments' size, so that small domains keep their angle.
  const double seuil = 1e-9 * (p.igxx + p.igyy);
  double t = 0;
  // When both terms are negligible every axis is principal, as for a circle or a square, and the
  // angle stays 0 instead of following round-off.
  if (std::fabs(p.igxy) >= seuil || std::fabs(d) >= seuil) {
    // The polar angle in (-pi, pi], without the absolute cut of small vectors.
    t = std::atan2(p.igxy, d);
  }
  // The minus sign comes from igxy being the plain integral of xy. For an area stretched along y =
  // x, d = 0 and igxy > 0, so t = pi/2 and theta = -pi/4: axis 1, of largest moment, lies across
  // the length.
  p.theta = -t / 2;
  if (!(p.ig1 / A > 1e-16) || !(p.ig2 / A > 1e-16)) return p;
  p.rg1 = std::sqrt(p.ig1 / A);
  p.rg2 = std::sqrt(p.ig2 / A);
  p.valides = true;
  if (!g) return p;
  const double c = std::cos(p.theta), sn = std::sin(p.theta);
  const TFrontieres& f = *g->frontieres;
  for (std::int32_t i = 1; i <= f.nombre; ++i) {
    auto chaine = f.Frontiere(i)->Courbes();
    for (std::int32_t k = 1; k <= chaine->nombre; ++k) {
      const TCourbe* courbe = chaine->Courbe(k);
      // The two ends are enough for a segment, as the distance to an axis peaks at an end. An arc
      // can bulge past its ends and is sampled about every 2 degrees.
      std::int32_t n = 1;
      if (courbe->Est_arc())
        n = std::clamp(
            static_cast<std::int32_t>(std::lround(Degres(static_cast<const TArc*>(courbe)->Ouverture()))) / 2, 1, 200);
      TPoints_2d liste(1000);
      liste.Fixer_parametre(n);
      courbe->Discretiser(courbe->sens, liste);
      for (std::int32_t j = 1; j <= liste.nombre; ++j) {
        double x = 0, y = 0;
        liste.Point(j, x, y);
        // Coordinates in the principal axes: yr is the distance from axis 1, so it feeds e1, and
        // xr feeds e2.
        const double xr = c * (x - p.xg) + sn * (y - p.yg);
        const double yr = -sn * (x - p.xg) + c * (y - p.yg);
        p.e1 = std::max(p.e1, std::fabs(yr));
        p.e2 = std::max(p.e2, std::fabs(xr));
      }
    }
  }
  if (p.e1 > 0) p.wel1 = p.ig1 / p.e1;
  if (p.e2 > 0) p.wel2 = p.ig2 / p.e2;
  return p;
}

std::vector<std::string> Lignes_proprietes_surface(const TProprietes_surface& p, const TUnites& unites) {
  std::vector<std::string> l;
  if (!p.valides) return l;
  const double f = unites.Facteur_longueur();
  const std::string L = unites.Nom_longueur();
  // The decimals given, or, below 0.1, as many more as keep three digits:
  // a plate of 200 x 100 mm in metres has IGxx = 0.0000165 m4, which 2
  // decimals showed as 0.00. A value below a billionth of its kind's size (a centre
  // or a product of inertia that is zero but for round-off) reads 0.
  auto v = [](std::int32_t largeur, std::int32_t decimales, double x, double taille) {
    // A taille of 0 turns this rounding off, since no absolute value is below 0.
    if (std::fabs(x) < 1e-9 * taille) x = 0;
    // For 0.05 and 2 decimals the product goes 5, 50, 500, so it stops at 4 decimals and prints
    // 0.0500.
    while (decimales < 12 && x != 0 && std::fabs(x) < 0.1 && std::fabs(x) * std::pow(10.0, decimales) < 100)
      ++decimales;
    return Format_reel_compact(largeur, decimales, x);
  };
  const double f2 = f * f, f3 = f2 * f, f4 = f2 * f2;
  // Both sizes are in the displayed unit, like the values compared with them.
  const double longueur = p.perimetre / f, moment = std::max(std::fabs(p.ig1), std::fabs(p.ig2)) / f4;
  auto l_ = [&](std::int32_t largeur, std::int32_t decimales, double x) { return v(largeur, decimales, x, longueur); };
  auto i_ = [&](std::int32_t largeur, std::int32_t decimales, double x) { return v(largeur, decimales, x, moment); };
  l.push_back(Message_numero(8740));
  l.push_back(Message_numero(8741) + " = " + l_(7, 2, p.perimetre / f) + " " + L);
  l.push_back(Message_numero(8742) + " = " + v(7, 2, p.aire / f2, 0) + " " + L + "2");
  l.push_back(Message_numero(8743) + " :");
  l.push_back("  x = " + l_(12, 4, p.xg / f) + " , y = " + l_(12, 4, p.yg / f) + " " + L);
  l.push_back(Message_numero(8744) + " :");
  l.push_back("  IGxx = " + i_(8, 2, p.igxx / f4) + " " + L + "4");
  l.push_back("  IGyy = " + i_(8, 2, p.igyy / f4) + " " + L + "4");
  l.push_back("  IGxy = " + i_(8, 2, p.igxy / f4) + " " + L + "4");
  l.push_back("  IG1 = " + i_(9, 2, p.ig1 / f4) + " " + L + "4");
  l.push_back("  IG2 = " + i_(9, 2, p.ig2 / f4) + " " + L + "4");
  l.push_back(Message_numero(8745) + " :");
  l.push_back("  rG1 = " + l_(7, 2, p.rg1 / f) + " " + L);
  l.push_back("  rG2 = " + l_(7, 2, p.rg2 / f) + " " + L);
  // Adding 0.0 turns a negative zero into zero: never "-0.0 DEGRES".
  l.push_back(Message_numero(8746) + " Gx -> 1 = " + Format_reel_compact(5, 1, Degres(p.theta) + 0.0) + " " +
              Message_numero(8747));
  l.push_back("Wel.1 = " + v(9, 2, p.wel1 / f3, 0) + " " + L + "3");
  l.push_back("Wel.2 = " + v(9, 2, p.wel2 / f3, 0) + " " + L + "3");
  return l;
}
