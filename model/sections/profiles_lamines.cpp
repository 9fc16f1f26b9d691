// Outlines of the rolled profiles with their root, toe and corner fillets and
// sloped faces, and the half and quarter outlines that the section analysis
// solves with symmetry conditions.

#include "model/sections/geometrie_section.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Fillets of a profile whose flange inner face slopes at s (y grows by s per
// unit of w, w = |z|) and whose web face is w = tw/2: the I-sections.
struct Conges_I {
  double yc, wc;  // root centre
  double yr_ame, yr_aile, wr_aile;  // root ends: on the web, on the flange face
  double yt, wt;  // toe centre
  double yt_aile, wt_aile;  // toe end on the flange face (the other is (yt, b/2))
};

// The offset y0 makes the inner face pass through y = h/2 - tf at w = b/4, so tf is the flange
// thickness a quarter of the width from the axis. The root centre lies in the void and the toe
// centre in the flange, which is why r k is subtracted for one and r1 k added for the other. Only
// the quarter with positive y and w is computed; callers mirror it by changing signs.
Conges_I Conges_ipn(double h, double b, double tw, double tf, double r, double r1, double s) {
  // A circle touches the sloped face when its centre is off the line by r along the normal, which
  // is r k along y. With s = 0.14, k is about 1.00975, so a radius of 7.5 moves the centre by
  // 7.573.
  const double k = std::sqrt(1 + s * s);
  // With h = 200, b = 90 and tf = 11.3, y0 = 100 - 11.3 - 3.15 = 85.55, and the face is back at
  // 88.7 for w = 22.5.
  const double y0 = h / 2 - tf - s * b / 4;  // inner face y = y0 + s w
  Conges_I c{};
  c.wc = tw / 2 + r;
  c.yc = y0 + s * c.wc - r * k;
  c.yr_ame = c.yc;
  // The tangent point is the centre moved by r along the unit normal (1, -s)/k. Continuing with tw
  // = 7.5 and r = 7.5, the centre is (79.55, 11.25) and this end (86.98, 10.21), which lies on y =
  // 85.55 + 0.14 w.
  c.yr_aile = c.yc + r / k;
  c.wr_aile = c.wc - r * s / k;
  c.wt = b / 2 - r1;
  c.yt = y0 + s * c.wt + r1 * k;
  c.yt_aile = c.yt - r1 / k;
  c.wt_aile = c.wt + r1 * s / k;
  return c;
}

// Fillets of a channel whose flange inner faces are |z| = z0 + s y.
struct Conges_U {
  double yc, wc;  // root centre; ends (tw, wc) and (yr_aile, wr_aile)
  double yr_aile, wr_aile;
  double yt, wt;  // toe centre; ends (b, wt) and (yt_aile, wt_aile)
  double yt_aile, wt_aile;
};

Conges_U Conges_upn(double h, double b, double tw, double tf, double r, double r1) {
  // The slope drops from 8 to 5 per cent above a height of 0.3. The small excess in the threshold
  // keeps 0.3 itself on the steeper side despite rounding, while 0.32 takes 0.05. The dimensions
  // must therefore come in the unit of this threshold.
  const double s = h < 0.30001 ? 0.08 : 0.05;
  const double k = std::sqrt(1 + s * s);
  // Here tf holds at mid flange, y = b/2, not at b/4 as for the I. With h = 0.2, b = 0.075, tf =
  // 0.0115 and s = 0.08, z0 = 0.1 - 0.0115 - 0.003 = 0.0855.
  const double z0 = h / 2 - tf - s * b / 2;
  Conges_U c{};
  c.yc = tw + r;
  // Same tangency as in Conges_ipn with the axes exchanged: the vertical web face fixes yc, and
  // the sloped face then fixes wc at that yc, so yc has to be known first.
  c.wc = z0 + s * c.yc - r * k;
  c.yr_aile = c.yc - r * s / k;
  c.wr_aile = c.wc + r / k;
  c.yt = b - r1;
  c.wt = z0 + s * c.yt + r1 * k;
  c.yt_aile = c.yt + r1 * s / k;
  c.wt_aile = c.wt - r1 / k;
  return c;
}

// Fillets of a rolled T: flange face y = F0 - s w, web face w = W0 - s y.
struct Conges_T {
  double yt, wt, yt_aile, wt_aile;  // toe (r2); other end (yt, b/2)
  double yr, wr, yr_aile, wr_aile, yr_ame, wr_ame;  // root (r1)
  double yp, wp, yp_ame, wp_ame;  // tip (r3); other end (h, wp)
};

Conges_T Conges_te(double b, double h, double tw, double tf, double r1, double r2, double r3) {
  const double s = 0.02;
  const double k = std::sqrt(1 + s * s);
  // Both faces slope: tf holds at w = b/4 and tw at y = h/2. With b = h = 100 and tf = tw = 11, F0
  // = 11.5 and W0 = 6.5; the flange face is at 11 for w = 25 and the half web goes from 5.5 at mid
  // height to 4.5 at y = 100.
  const double F0 = tf + s * b / 4;
  const double W0 = tw / 2 + s * h / 2;
  Conges_T c{};
  c.wt = b / 2 - r2;
  c.yt = F0 - s * c.wt - r2 * k;
  c.yt_aile = c.yt + r2 / k;
  c.wt_aile = c.wt + r2 * s / k;
  // The root circle touches two sloped lines, so its centre solves yr + s wr = F0 + r1 k and wr +
  // s yr = W0 + r1 k together. Eliminating yr gives this quotient, and yr follows from the first
  // equation, so it must come after wr. The divisor is 0.9996.
  c.wr = (W0 - s * F0 + r1 * k * (1 - s)) / (1 - s * s);
  c.yr = F0 + r1 * k - s * c.wr;
  c.yr_aile = c.yr - r1 / k;
  c.wr_aile = c.wr - r1 * s / k;
  c.yr_ame = c.yr - r1 * s / k;
  c.wr_ame = c.wr - r1 / k;
  c.yp = h - r3;
  // The tip centre is inside the web, hence minus r3 k, where the root centre, outside it, had
  // plus r1 k.
  c.wp = W0 - s * c.yp - r3 * k;
  c.yp_ame = c.yp + r3 * s / k;
  c.wp_ame = c.wp + r3 / k;
  return c;
}

// A point of the equal angle given along its legs u1 = (-1, -1)/sqrt 2 and
// u2 = (1, -1)/sqrt 2.
std::pair<double, double> yz(double alpha, double beta) {
  // The heel is the origin and the bisector of the legs lies on y = 0, so exchanging alpha and
  // beta only changes the sign of y. The inner corner without its fillet, yz(t, t), is (0, -t sqrt
  // 2).
  const double c45 = 1 / std::sqrt(2.0);
  return {(beta - alpha) * c45, -(alpha + beta) * c45};
}

// Half widths, wall and corner radii of a square (109) or rectangular (110)
// hollow section, whose dimensions differ only by the second side.
struct Caisson {
  double A, B, t, re, ri;
};

Caisson Cotes_caisson(std::int32_t code, double d1, double d2, double d3, double d4, double d5) {
  // A square section has no second side, so its values sit one place earlier: d2, d3 and d4 are t,
  // re and ri, where code 110 has them in d3, d4 and d5.
  if (std::abs(code) == 109) return {d1 / 2, d1 / 2, d2, d3, d4};
  return {d1 / 2, d2 / 2, d3, d4, d5};
}

// Adds the points in order and appends their numbers to p.
void Ajouter_points(TGeometrie_section_droite& g, std::vector<std::int32_t>& p,
                    std::initializer_list<std::pair<double, double>> liste) {
  // The place of a number in p follows the order in the braces, whatever number Ajouter_point
  // returns. Callers refer to points by that place, so inserting one shifts every later index.
  for (const auto& [y, z] : liste) p.push_back(g.Ajouter_point(y, z));
}

// Adds the points in order and returns their numbers, indexed from 1.
std::vector<std::int32_t> Points(TGeometrie_section_droite& g, std::initializer_list<std::pair<double, double>> liste) {
  // The dummy 0 makes p[1] the first point. Ajouter_points called later on the same vector carries
  // on the count: after a half outline of 11 points, the next one is p[12].
  std::vector<std::int32_t> p{0};
  Ajouter_points(g, p, liste);
  return p;
}

// Outer contour of a hollow section with rounded corners, points from
// (0, -B) counterclockwise; arcs at the four corners.
std::vector<std::int32_t> Points_caisson(TGeometrie_section_droite& g, double A, double B, double rc) {
  // Points 1, 4, 7 and 10 are the middles of the sides; the pairs 2-3, 5-6, 8-9 and 11-12 are the
  // ends of the corner arcs. The radius must not exceed A or B, or the points along a side change
  // order.
  return Points(g, {{0, -B},
                    {A - rc, -B},
                    {A, -B + rc},
                    {A, 0},
                    {A, B - rc},
                    {A - rc, B},
                    {0, B},
                    {-(A - rc), B},
                    {-A, B - rc},
                    {-A, 0},
                    {-A, -(B - rc)},
                    {-(A - rc), -B}});
}

}  // namespace

TGeometrie_section_droite::Sept_dimensions TGeometrie_section_droite::Premieres_dimensions() const {
  return {dimensions[0], dimensions[1], dimensions[2], dimensions[3], dimensions[4], dimensions[5], dimensions[6]};
}

void TGeometrie_section_droite::segment(std::int32_t a, std::int32_t b, bool nouvelle) {
  Ajouter_segment(a, b, nouvelle);
}

// In the calls below, a and b run counterclockwise about the centre, with y to the right and z up.
// An arc that the outline follows in that direction has sens 1; one that it follows from b to a,
// such as a root fillet or a corner of the hole, has sens 2. That is why the two ends look
// reversed there.
void TGeometrie_section_droite::arc(std::int32_t a, std::int32_t b, double yc, double zc, std::int32_t sens,
                                    bool nouvelle) {
  // Ajouter_arc takes nouvelle before sens, the reverse of this wrapper. A bool and an integer
  // convert to each other silently, so the compiler would not report a swap.
  Ajouter_arc(a, b, yc, zc, nouvelle, sens);
}

void TGeometrie_section_droite::chaine(const std::vector<std::int32_t>& p, std::int32_t de, std::int32_t a) {
  // Both bounds name the start of a segment, so the last one ends at p[a + 1] and p must reach
  // that far: chaine(p, 3, 8) draws six segments, from 3-4 to 8-9.
  for (std::int32_t i = de; i <= a; ++i) segment(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(i + 1)]);
}

void TGeometrie_section_droite::polygone(std::initializer_list<std::pair<double, double>> sommets, std::int32_t sens) {
  double Y[31] = {}, Z[31] = {};
  std::int32_t n = 0;
  for (const auto& [y, z] : sommets) {
    // Index 0 is unused, so 31 places hold 30 vertices. The test precedes the increment, which
    // keeps n within the arrays; vertices after the thirtieth are dropped without a message.
    if (n >= 30) break;
    ++n;
    Y[n] = y;
    Z[n] = z;
  }
  Ajouter_polygone(true, sens, Y, Z, n);
}

// Draws the half with z <= 0, from the back of the web round to (tw, 0), and leaves it open. The
// half section closes it along the axis from p[8] to p[1]; the full section goes on from p[8] with
// the returned numbers. Both ends must therefore stay on z = 0.
std::vector<std::int32_t> TGeometrie_section_droite::demi_upn() {
  const auto [h, b, tw, tf, r, r1, d7] = Premieres_dimensions();
  const Conges_U c = Conges_upn(h, b, tw, tf, r, r1);
  const auto p = Points(*this, {{0, 0},
                                {0, -h / 2},
                                {b, -h / 2},
                                {b, -c.wt},
                                {c.yt_aile, -c.wt_aile},
                                {c.yr_aile, -c.wr_aile},
                                {tw, -c.wc},
                                {tw, 0}});
  segment(p[1], p[2]);
  segment(p[2], p[3]);
  segment(p[3], p[4]);
  arc(p[4], p[5], c.yt, -c.wt, 1, false);
  segment(p[5], p[6]);
  arc(p[7], p[6], c.yc, -c.wc, 2);
  segment(p[7], p[8]);
  return p;
}

// Same contract as demi_upn with nine points, from the middle of the flange at (0, 0) to the
// middle of the web tip at (h, 0). Case 107 and its half section rely on p[9] being that tip.
std::vector<std::int32_t> TGeometrie_section_droite::demi_te() {
  const auto [b, h, tw, tf, r1, r2, r3] = Premieres_dimensions();
  const Conges_T c = Conges_te(b, h, tw, tf, r1, r2, r3);
  const auto p = Points(*this, {{0, 0},
                                {0, -b / 2},
                                {c.yt, -b / 2},
                                {c.yt_aile, -c.wt_aile},
                                {c.yr_aile, -c.wr_aile},
                                {c.yr_ame, -c.wr_ame},
                                {c.yp_ame, -c.wp_ame},
                                {h, -c.wp},
                                {h, 0}});
  segment(p[1], p[2]);
  segment(p[2], p[3]);
  arc(p[3], p[4], c.yt, -c.wt, 1, false);
  segment(p[4], p[5]);
  arc(p[6], p[5], c.yr, -c.wr, 2);
  segment(p[6], p[7]);
  arc(p[7], p[8], c.yp, -c.wp, 1);
  segment(p[8], p[9], false);
  return p;
}

// Draws a flange at y_aile and both sides of its web down to y = 0, open between p[11] and p[1].
// Code 102 passes h/2 and goes on with the mirrored flange; code 108 passes the whole height of
// the T and closes the outline at once.
std::vector<std::int32_t> TGeometrie_section_droite::demi_ipe(double y_aile, double b, double tw, double tf, double r) {
  // With y_aile = 100, tf = 8.5, tw = 5.6 and r = 12, the inner face is at a = 91.5 and the root
  // centres are at y = 79.5, z = -14.8 and 14.8.
  const double a = y_aile - tf, ac = a - r, wc = tw / 2 + r;
  const auto p = Points(*this, {{0, -tw / 2},
                                {ac, -tw / 2},
                                {a, -wc},
                                {a, -b / 2},
                                {y_aile, -b / 2},
                                {y_aile, 0},
                                {y_aile, b / 2},
                                {a, b / 2},
                                {a, wc},
                                {ac, tw / 2},
                                {0, tw / 2}});
  segment(p[1], p[2]);
  arc(p[3], p[2], ac, -wc, 2);
  chaine(p, 3, 8);
  arc(p[10], p[9], ac, wc, 2);
  segment(p[10], p[11]);
  return p;
}

// The first segment lies on z = 0 and the last on y = 0. For an I, called with h/2, both are axes
// of symmetry; for a T, called with its full height, the last one is the real end of the web.
void TGeometrie_section_droite::quart_ipe(double y_aile, double b, double tw, double tf, double r) {
  const double a = y_aile - tf;
  const auto p =
      Points(*this, {{0, 0}, {y_aile, 0}, {y_aile, b / 2}, {a, b / 2}, {a, tw / 2 + r}, {a - r, tw / 2}, {0, tw / 2}});
  chaine(p, 1, 4);
  arc(p[6], p[5], a - r, tw / 2 + r, 2);
  segment(p[6], p[7]);
  segment(p[7], p[1]);
}

// Draws the complete outline, counterclockwise. The sign of the code plays no part in the choice.
// A code without a case adds nothing and the result is still true, so true does not prove that an
// outline was drawn.
bool TGeometrie_section_droite::Construire_profile() {
  const auto [d1, d2, d3, d4, d5, d6, d7] = Premieres_dimensions();

  switch (std::abs(code_forme)) {
    case 101: {
      const double h = d1, b = d2, tw = d3, tf = d4, r = d5, r1 = d6;
      const Conges_I c = Conges_ipn(h, b, tw, tf, r, r1, 0.14);
      const auto p = Points(*this, {{0, -tw / 2},
                                    {c.yr_ame, -tw / 2},
                                    {c.yr_aile, -c.wr_aile},
                                    {c.yt_aile, -c.wt_aile},
                                    {c.yt, -b / 2},
                                    {h / 2, -b / 2},
                                    {h / 2, 0},
                                    {h / 2, b / 2},
                                    {c.yt, b / 2},
                                    {c.yt_aile, c.wt_aile},
                                    {c.yr_aile, c.wr_aile},
                                    {c.yr_ame, tw / 2},
                                    {0, tw / 2},
                                    {-c.yr_ame, tw / 2},
                                    {-c.yr_aile, c.wr_aile},
                                    {-c.yt_aile, c.wt_aile},
                                    {-c.yt, b / 2},
                                    {-h / 2, b / 2},
                                    {-h / 2, 0},
                                    {-h / 2, -b / 2},
                                    {-c.yt, -b / 2},
                                    {-c.yt_aile, -c.wt_aile},
                                    {-c.yr_aile, -c.wr_aile},
                                    {-c.yr_ame, -tw / 2}});
      segment(p[1], p[2]);
      arc(p[3], p[2], c.yc, -c.wc, 2);
      segment(p[3], p[4]);
      arc(p[4], p[5], c.yt, -c.wt, 1);
      // A toe arc and the flange tip beside it go in as a pair, and the second of the two passes
      // false for nouvelle: the segment here, the arc at the other toe of this flange.
      segment(p[5], p[6], false);
      segment(p[6], p[7]);
      segment(p[7], p[8]);
      segment(p[8], p[9]);
      arc(p[9], p[10], c.yt, c.wt, 1, false);
      segment(p[10], p[11]);
      arc(p[12], p[11], c.yc, c.wc, 2);
      segment(p[12], p[13]);
      segment(p[13], p[14]);
      arc(p[15], p[14], -c.yc, c.wc, 2);
      segment(p[15], p[16]);
      arc(p[16], p[17], -c.yt, c.wt, 1);
      segment(p[17], p[18], false);
      segment(p[18], p[19]);
      segment(p[19], p[20]);
      segment(p[20], p[21]);
      arc(p[21], p[22], -c.yt, -c.wt, 1, false);
      segment(p[22], p[23]);
      arc(p[24], p[23], -c.yc, -c.wc, 2);
      segment(p[24], p[1]);
      break;
    }
    case 102: {
      const double h = d1, b = d2, tw = d3, tf = d4, r = d5;
      const double a = h / 2 - tf, ac = a - r, wc = tw / 2 + r;
      // The half outline ends at p[11] = (0, tw/2). The nine points added next are the mirror
      // image in y and become p[12] to p[20].
      auto p = demi_ipe(h / 2, b, tw, tf, r);
      Ajouter_points(*this, p,
                     {{-ac, tw / 2},
                      {-a, wc},
                      {-a, b / 2},
                      {-h / 2, b / 2},
                      {-h / 2, 0},
                      {-h / 2, -b / 2},
                      {-a, -b / 2},
                      {-a, -wc},
                      {-ac, -tw / 2}});
      segment(p[11], p[12]);
      arc(p[13], p[12], -ac, wc, 2);
      chaine(p, 13, 18);
      arc(p[20], p[19], -ac, -wc, 2);
      segment(p[20], p[1]);
      break;
    }
    case 103: {
      const double h = d1, b = d2, tw = d3, tf = d4, r = d5, r1 = d6;
      // demi_upn returns only point numbers, so the fillets are computed again here. Both calls
      // use the same dimensions, and the two halves therefore match.
      const Conges_U c = Conges_upn(h, b, tw, tf, r, r1);
      auto p = demi_upn();
      Ajouter_points(*this, p,
                     {{tw, c.wc}, {c.yr_aile, c.wr_aile}, {c.yt_aile, c.wt_aile}, {b, c.wt}, {b, h / 2}, {0, h / 2}});
      segment(p[8], p[9]);
      arc(p[10], p[9], c.yc, c.wc, 2);
      segment(p[10], p[11]);
      arc(p[11], p[12], c.yt, c.wt, 1);
      segment(p[12], p[13], false);
      segment(p[13], p[14]);
      segment(p[14], p[1]);
      break;
    }
    case 104: {
      const double h = d1, b = d2, tw = d3, tf = d4, r = d5;
      const double a = h / 2 - tf, ac = a - r;
      const auto p = Points(*this, {{0, 0},
                                    {0, -h / 2},
                                    {b, -h / 2},
                                    {b, -a},
                                    {tw + r, -a},
                                    {tw, -ac},
                                    {tw, 0},
                                    {tw, ac},
                                    {tw + r, a},
                                    {b, a},
                                    {b, h / 2},
                                    {0, h / 2}});
      chaine(p, 1, 4);
      arc(p[6], p[5], tw + r, -ac, 2);
      segment(p[6], p[7]);
      segment(p[7], p[8]);
      arc(p[9], p[8], tw + r, ac, 2);
      chaine(p, 9, 11);
      segment(p[12], p[1]);
      break;
    }
    case 105: {
      const double a = d1, t = d2, r = d3, r1 = d4;
      // The outline goes out along the first leg and comes back by the second. Only the inner edge
      // of each leg end is rounded; the outer corners yz(a, 0) and yz(0, a) stay sharp.
      const auto p = Points(*this, {yz(0, 0), yz(a, 0), yz(a, t - r1), yz(a - r1, t), yz(t + r, t), yz(t, t + r),
                                    yz(t, a - r1), yz(t - r1, a), yz(0, a)});
      const auto toe1 = yz(a - r1, t - r1), racine = yz(t + r, t + r), toe2 = yz(t - r1, a - r1);
      segment(p[1], p[2]);
      segment(p[2], p[3]);
      arc(p[3], p[4], toe1.first, toe1.second, 1, false);
      segment(p[4], p[5]);
      arc(p[6], p[5], racine.first, racine.second, 2);
      segment(p[6], p[7]);
      arc(p[7], p[8], toe2.first, toe2.second, 1);
      segment(p[8], p[9], false);
      segment(p[9], p[1]);
      break;
    }
    case 106: {
      const double a = d1, b = d2, t = d3, r = d4, r1 = d5;
      // Unlike the equal angle, this one is not turned: its heel is at the origin, leg b runs
      // towards negative z and leg a along positive y.
      const auto p = Points(*this, {{0, 0},
                                    {0, -b},
                                    {t - r1, -b},
                                    {t, -b + r1},
                                    {t, -(t + r)},
                                    {t + r, -t},
                                    {a - r1, -t},
                                    {a, -(t - r1)},
                                    {a, 0}});
      segment(p[1], p[2]);
      segment(p[2], p[3]);
      arc(p[3], p[4], t - r1, -b + r1, 1, false);
      segment(p[4], p[5]);
      arc(p[6], p[5], t + r, -(t + r), 2);
      segment(p[6], p[7]);
      arc(p[7], p[8], a - r1, -(t - r1), 1);
      segment(p[8], p[9], false);
      segment(p[9], p[1]);
      break;
    }
    case 107: {
      const double b = d1, h = d2, tw = d3, tf = d4, r1 = d5, r2 = d6, r3 = d7;
      const Conges_T c = Conges_te(b, h, tw, tf, r1, r2, r3);
      auto p = demi_te();
      // The half ended at p[9] = (h, 0), so its mirrored points follow in reverse order from
      // p[10], and the last segment returns to p[1] in the middle of the flange.
      Ajouter_points(*this, p,
                     {{h, c.wp},
                      {c.yp_ame, c.wp_ame},
                      {c.yr_ame, c.wr_ame},
                      {c.yr_aile, c.wr_aile},
                      {c.yt_aile, c.wt_aile},
                      {c.yt, b / 2},
                      {0, b / 2}});
      segment(p[9], p[10]);
      arc(p[10], p[11], c.yp, c.wp, 1, false);
      segment(p[11], p[12]);
      arc(p[13], p[12], c.yr, c.wr, 2, false);
      segment(p[13], p[14]);
      arc(p[14], p[15], c.yt, c.wt, 1);
      segment(p[15], p[16], false);
      segment(p[16], p[1]);
      break;
    }
    case 108: {
      const auto p = demi_ipe(d1, d2, d3, d4, d5);
      segment(p[11], p[1]);
      break;
    }
    case 109:
    case 110: {
      const auto [A, B, t, re, ri] = Cotes_caisson(code_forme, d1, d2, d3, d4, d5);
      const auto p = Points_caisson(*this, A, B, re);
      const double ae = A - re, be = B - re;
      segment(p[1], p[2]);
      arc(p[2], p[3], ae, -be, 1);
      segment(p[3], p[4]);
      segment(p[4], p[5]);
      arc(p[5], p[6], ae, be, 1);
      segment(p[6], p[7]);
      segment(p[7], p[8]);
      arc(p[8], p[9], -ae, be, 1);
      segment(p[9], p[10]);
      segment(p[10], p[11]);
      arc(p[11], p[12], -ae, -be, 1);
      segment(p[12], p[1]);
      // Must stand between the last outer segment and the first one of the hole, since it
      // separates the two contours.
      Nouveau_contour();
      const auto q = Points_caisson(*this, A - t, B - t, ri);
      // When re = ri + t the inner and outer arcs share their centre: A = 50, t = 6, re = 12 and
      // ri = 6 give ae = ai = 38. Otherwise the wall thickness varies round the corner.
      const double ai = A - t - ri, bi = B - t - ri;
      // The hole's points are numbered counterclockwise like the outer ones, so it is walked
      // backwards, from q[1] through q[12] down to q[2]. It thus runs clockwise, and the material
      // stays on the left of both contours.
      segment(q[1], q[12]);
      arc(q[11], q[12], -ai, -bi, 2);
      segment(q[11], q[10]);
      segment(q[10], q[9]);
      arc(q[8], q[9], -ai, bi, 2);
      segment(q[8], q[7]);
      segment(q[7], q[6]);
      arc(q[5], q[6], ai, bi, 2);
      segment(q[5], q[4]);
      segment(q[4], q[3]);
      arc(q[2], q[3], ai, -bi, 2);
      segment(q[2], q[1]);
      break;
    }
    default: break;
  }
  return true;
}

// Draws a quarter for the shapes with two axes of symmetry, codes 8, 101, 102, 109 and 110, and a
// half for the others it handles. The cuts along the axes belong to the closed outline like any
// other edge.
bool TGeometrie_section_droite::Construire_demi_section() {
  const auto [d1, d2, d3, d4, d5, d6, d7] = Premieres_dimensions();

  switch (std::abs(code_forme)) {
    case 8: {
      const double h = d1, b = d2, tw = d3, tf = d4;
      polygone({{0, 0}, {h / 2, 0}, {h / 2, b / 2}, {h / 2 - tf, b / 2}, {h / 2 - tf, tw / 2}, {0, tw / 2}});
      break;
    }
    case 9: {
      const double h = d1, bfs = d2, bfi = d3, tw = d4, tfs = d5, tfi = d6;
      // The flange bfs is at y = h and bfi at y = 0. The list starts and ends on the axis, at (h,
      // 0) and (0, 0).
      polygone({{h, 0},
                {h, bfs / 2},
                {h - tfs, bfs / 2},
                {h - tfs, tw / 2},
                {tfi, tw / 2},
                {tfi, bfi / 2},
                {0, bfi / 2},
                {0, 0}});
      break;
    }
    case 12: {
      const double h = d1, b = d2, tw = d3, tf = d4;
      polygone({{tw, 0}, {tw, h / 2 - tf}, {b, h / 2 - tf}, {b, h / 2}, {0, h / 2}, {0, 0}});
      break;
    }
    case 101: {
      const double h = d1, b = d2, tw = d3, tf = d4, r = d5, r1 = d6;
      const Conges_I c = Conges_ipn(h, b, tw, tf, r, r1, 0.14);
      const auto p = Points(*this, {{0, 0},
                                    {h / 2, 0},
                                    {h / 2, b / 2},
                                    {c.yt, b / 2},
                                    {c.yt_aile, c.wt_aile},
                                    {c.yr_aile, c.wr_aile},
                                    {c.yr_ame, tw / 2},
                                    {0, tw / 2}});
      segment(p[1], p[2]);
      segment(p[2], p[3]);
      segment(p[3], p[4]);
      arc(p[4], p[5], c.yt, c.wt, 1, false);
      segment(p[5], p[6]);
      arc(p[7], p[6], c.yc, c.wc, 2);
      segment(p[7], p[8]);
      segment(p[8], p[1]);
      break;
    }
    case 102: quart_ipe(d1 / 2, d2, d3, d4, d5); break;
    case 103: {
      const auto p = demi_upn();
      segment(p[8], p[1]);
      break;
    }
    case 104: {
      const double h = d1, b = d2, tw = d3, tf = d4, r = d5;
      const double a = h / 2 - tf;
      const auto p = Points(*this, {{tw, 0}, {tw, a - r}, {tw + r, a}, {b, a}, {b, h / 2}, {0, h / 2}, {0, 0}});
      segment(p[1], p[2]);
      arc(p[3], p[2], tw + r, a - r, 2);
      chaine(p, 3, 6);
      segment(p[7], p[1]);
      break;
    }
    case 105: {
      const double a = d1, t = d2, r = d3, r1 = d4;
      const auto racine = yz(t + r, t + r), toe2 = yz(t - r1, a - r1);
      // The second point is where the root arc crosses the bisector: the centre is at z = -(t + r)
      // sqrt 2 and the arc passes r above it. With t = r = 10 that is -28.28 + 10 = -18.28,
      // against -14.14 for a sharp corner.
      const auto p = Points(
          *this, {{0, 0}, {0, -(t + r) * std::sqrt(2.0) + r}, yz(t, t + r), yz(t, a - r1), yz(t - r1, a), yz(0, a)});
      segment(p[1], p[2]);
      arc(p[3], p[2], racine.first, racine.second, 2);
      segment(p[3], p[4]);
      arc(p[4], p[5], toe2.first, toe2.second, 1);
      segment(p[5], p[6], false);
      segment(p[6], p[1]);
      break;
    }
    case 107: {
      const auto p = demi_te();
      segment(p[9], p[1]);
      break;
    }
    // The height is passed whole, not halved as for code 102, because a T has no second axis of
    // symmetry.
    case 108: quart_ipe(d1, d2, d3, d4, d5); break;
    case 109:
    case 110: {
      const auto [A, B, t, re, ri] = Cotes_caisson(code_forme, d1, d2, d3, d4, d5);
      // A quarter of the wall is a single band, so no second contour is needed: p[4] to p[5] is
      // the cut at y = 0 and p[8] to p[1] the cut at z = 0, each joining the outer and inner
      // faces.
      const auto p = Points(
          *this,
          {{A, 0}, {A, B - re}, {A - re, B}, {0, B}, {0, B - t}, {A - t - ri, B - t}, {A - t, B - t - ri}, {A - t, 0}});
      segment(p[1], p[2]);
      arc(p[2], p[3], A - re, B - re, 1);
      chaine(p, 3, 5);
      arc(p[7], p[6], A - t - ri, B - t - ri, 2);
      segment(p[7], p[8]);
      segment(p[8], p[1]);
      break;
    }
    default: break;
  }
  return true;
}
