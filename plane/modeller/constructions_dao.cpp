// The geometry of the construction palettes, kept apart from the picks and
// dialogs so that each construction is a function of its inputs.

#include "plane/modeller/constructions_dao.h"

#include "plane/modeller/services_geometrie.h"

#include "foundation/geometrie_plane.h"
#include "shell/geometrie_elements_finis.h"
#include "shell/transformation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Positive when v is counter-clockwise from u: (1,0) and (0,1) give 1, the reverse order gives -1.
// The swaps below rest on this sign.
double Croix(TPoint_2d u, TPoint_2d v) { return u.x * v.y - u.y * v.x; }
TPoint_2d Moins(TPoint_2d a, TPoint_2d b) { return {a.x - b.x, a.y - b.y}; }
TPoint_2d Plus(TPoint_2d a, TPoint_2d b) { return {a.x + b.x, a.y + b.y}; }
TPoint_2d Fois(double k, TPoint_2d a) { return {k * a.x, k * a.y}; }
double Norme(TPoint_2d a) { return std::hypot(a.x, a.y); }
bool Unitaire(TPoint_2d v, TPoint_2d& u) { return Normer_vecteur(u.x, u.y, v.x, v.y); }
// Signed distance of P from the line A -> B, positive on its left.
double Cote(TPoint_2d p, TPoint_2d a, TPoint_2d b) {
  // The success flag is dropped. The callers in this source use only the sign of the result, to
  // tell on which side a pick lies.
  bool ok = false;
  return Intersection_droites_directions(p.x, p.y, a.x, a.y, b.x, b.y, ok);
}
// t is the position of the foot along A B, 0 at A and 1 at B. It is not clamped, so the foot may
// lie beyond the ends, as a fillet on extended lines needs. With A (0,0), B (4,0) and P (1,3), t =
// 4/16 and the foot is (1,0). When A and B coincide, P comes back unchanged.
TPoint_2d Pied(TPoint_2d p, TPoint_2d a, TPoint_2d b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  if (l2 <= 0) return p;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
  return {a.x + t * dx, a.y + t * dy};
}
bool Centre_trois_points(TPoint_2d a, TPoint_2d b, TPoint_2d c, TPoint_2d& centre) {
  return Cercle_trois_points(centre.x, centre.y, a.x, a.y, b.x, b.y, c.x, c.y);
}
// Zero counts as positive, so a pick exactly on a line still selects a side instead of cancelling
// the offset.
double Signe(double v) { return v < 0 ? -1.0 : 1.0; }

}  // namespace

// The last decimal digit of a line code is the style, the rest the colour. Integer division clears
// the digit: 101 with style 3 gives 103.
std::int32_t Code_style(std::int32_t code, std::int32_t style) { return code / 10 * 10 + style; }

// Keeps the style digit and replaces the rest: 101 with colour 5 gives 51.
std::int32_t Code_couleur(std::int32_t code, std::int32_t couleur) { return couleur * 10 + code % 10; }

bool Arc_sur_corde(std::int32_t bouton, TPoint_2d p1, TPoint_2d p2, TPoint_2d p3, TPoint_2d q, double R,
                   TArc_construit& arc) {
  // A counter-clockwise arc from P1 to P2 bulges to the right of the chord P1 P2. The ends are
  // exchanged when P3 is on the left, so the arc passes on P3's side. The branches below count on
  // this order.
  if (Croix(Moins(p3, p1), Moins(p2, p1)) < 0) std::swap(p1, p2);
  TPoint_2d c;
  if (bouton == 1) {
    if (!Centre_trois_points(p1, p2, p3, c)) return false;
  } else if (bouton == 2) {
    c = Fois(0.5, Plus(p1, p2));
  } else {
    const TPoint_2d m = Fois(0.5, Plus(p1, p2));
    const double h = 0.5 * Norme(Moins(p2, p1));
    TPoint_2d n;
    if (!Normale_unitaire(n.x, n.y, p2.x - p1.x, p2.y - p1.y)) return false;
    // s is the height of the arc above its chord. With half chord h = 1, s = 0.414 gives a radius
    // of 1.414, which is a quarter circle.
    double s = (std::sqrt(2.0) - 1) * h;
    if (bouton == 4) {
      if (R * R - h * h < 1e-7) return false;
      const double d = std::sqrt(R * R - h * h);
      // d is the distance from the centre to the chord. Q on the side away from the bulge gives
      // the short arc of height R - d, otherwise the long one of height R + d. With h = 3 and R =
      // 5, d is 4 and the height 1 or 9.
      s = Croix(Moins(p2, p1), Moins(q, p1)) > 0 ? R - d : R + d;
    }
    // The top of the arc, at height s from the chord's middle on P3's side, serves as the third
    // point of the circle.
    if (!Centre_trois_points(p1, p2, Moins(m, Fois(s, n)), c)) return false;
  }
  arc = {c, p1, p2};
  return true;
}

bool Arc_de_coin(TPoint_2d i, TPoint_2d a1, TPoint_2d a2, TPoint_2d q, double R, TArc_construit& arc) {
  if (std::fabs(R) < 1e-10) return false;
  // Q is brought onto the circle with the two ends. Only there does its side of the chord A1 A2
  // tell which of the two arcs contains it. The parameters are copies, so the caller's points stay
  // as they were.
  TPoint_2d* points[3] = {&q, &a1, &a2};
  for (TPoint_2d* p : points) {
    TPoint_2d u;
    if (!Unitaire(Moins(*p, i), u)) return false;
    *p = Plus(i, Fois(R, u));
  }
  if (Croix(Moins(q, a1), Moins(a2, a1)) < 0) std::swap(a1, a2);
  arc = {i, a1, a2};
  return true;
}

bool Arc_centre_extremites(TPoint_2d c, TPoint_2d p1, TPoint_2d p2, TPoint_2d q, TArc_construit& arc) {
  TPoint_2d u;
  if (!Unitaire(Moins(p2, c), u)) return false;
  // Only the direction of P2 counts: it is brought to P1's distance from C, so both ends lie on
  // one circle.
  p2 = Plus(c, Fois(Norme(Moins(p1, c)), u));
  // Angles counted from P1 counter-clockwise: the arc passes by Q.
  const double tq = Angle_entre_vecteurs(p1.x, p1.y, q.x, q.y, c.x, c.y);
  const double t2 = Angle_entre_vecteurs(p1.x, p1.y, p2.x, p2.y, c.x, c.y);
  // P2 met before Q means that the arc from P1 misses Q, so the other arc is taken. With P1 at 0,
  // P2 at 90 and Q at 180 degrees, the arc runs from P2 to P1 over 270 degrees.
  if (t2 < tq) std::swap(p1, p2);
  arc = {c, p1, p2};
  return true;
}

bool Arc_centre_angle(TPoint_2d c, TPoint_2d p1, double balayage, TArc_construit& arc) {
  if (std::fabs(balayage) <= 1e-6) return false;
  const double R = Norme(Moins(p1, c));
  const double a0 = Angle_polaire(p1.x - c.x, p1.y - c.y);
  arc = {c, p1, {c.x + R * std::cos(a0 + balayage), c.y + R * std::sin(a0 + balayage)}};
  return true;
}

TArc_construit Arc_court(TPoint_2d f, TPoint_2d t1, TPoint_2d t2) {
  // The cross product is the sine of the angle from t1 to t2, up to a positive factor. Once it is
  // not negative, the counter-clockwise way is at most half a turn.
  if (Croix(Moins(t1, f), Moins(t2, f)) < 0) std::swap(t1, t2);
  return {f, t1, t2};
}

bool Raccord_droites(TPoint_2d a1, TPoint_2d b1, TPoint_2d a2, TPoint_2d b2, TPoint_2d q, double Rf,
                     TArc_construit& arc) {
  TPoint_2d n1, n2;
  if (!Normale_unitaire(n1.x, n1.y, b1.x - a1.x, b1.y - a1.y) ||
      !Normale_unitaire(n2.x, n2.y, b2.x - a2.x, b2.y - a2.y))
    return false;
  // Each line is shifted by Rf towards Q and the centre is where the shifted lines cross. For the
  // two axes, Q in the first quadrant and Rf = 1, the centre is (1,1) and the feet are (1,0) and
  // (0,1).
  const TPoint_2d d1 = Fois(Signe(Cote(q, a1, b1)) * Rf, n1), d2 = Fois(Signe(Cote(q, a2, b2)) * Rf, n2);
  const TPoint_2d p1 = Plus(a1, d1), q1 = Plus(b1, d1), p2 = Plus(a2, d2), q2 = Plus(b2, d2);
  double s = 0, t = 0;
  TPoint_2d f;
  if (!Intersection_droites(s, t, p1.x, p1.y, q1.x, q1.y, p2.x, p2.y, q2.x, q2.y, f.x, f.y)) return false;
  arc = Arc_court(f, Pied(f, a1, b1), Pied(f, a2, b2));
  return true;
}

bool Tangente_deux_cercles(TPoint_2d c1, double R1, TPoint_2d a1, TPoint_2d c2, double R2, TPoint_2d a2,
                           TSegment_construit& seg) {
  const double D = Norme(Moins(c2, c1));
  TPoint_2d u;
  if (D < 1e-10 || !Unitaire(Moins(c2, c1), u)) return false;
  // The picture is turned about C1 until C2 lies on the positive x side, which reduces the choice
  // of tangent to the signs of y. The second transformation turns the result back.
  TTransformation aller, retour;
  aller.Rotation(c1.x, c1.y, u.x, -u.y);
  retour.Rotation(c1.x, c1.y, u.x, u.y);
  TPoint_2d a1r, a2r;
  aller.Appliquer(a1.x, a1.y, a1r.x, a1r.y);
  aller.Appliquer(a2.x, a2.y, a2r.x, a2r.y);
  const double s = (a1r.y - c1.y) * (a2r.y - c1.y);
  // Picks on opposite sides of the line of centres call for the crossing tangent, with the sum of
  // the radii; picks on the same side for the outer one, with their difference.
  const double d = s <= 0 ? R2 + R1 : R2 - R1;
  if (D < d) return false;
  const double c = d / D;
  double q = std::sqrt(std::max(1 - c * c, 1e-12));
  if (a2r.y < c1.y) q = -q;
  // n is the unit normal of the tangent, from C2 to its contact point. With R1 = 1, R2 = 2, D = 5
  // and a crossing tangent, c = 0.6 and q = 0.8.
  TPoint_2d n{-c, q};
  const TPoint_2d t2 = Plus(Plus(c1, {D, 0}), Fois(R2, n));
  // The contact on the first circle of a crossing tangent faces the opposite way, so n is reversed
  // after t2 is computed and before t1.
  if (s <= 0) n = Fois(-1, n);
  const TPoint_2d t1 = Plus(c1, Fois(R1, n));
  retour.Appliquer(t1.x, t1.y, seg.a.x, seg.a.y);
  retour.Appliquer(t2.x, t2.y, seg.b.x, seg.b.y);
  return true;
}

bool Raccord_cercles(TPoint_2d c1, double R1, TPoint_2d a1, TPoint_2d c2, double R2, TPoint_2d a2, TPoint_2d q,
                     double Rf, TArc_construit& arc) {
  const double D = Norme(Moins(c2, c1));
  if (std::fabs(R1 - R2) > D) return false;
  const double sq = Cote(q, c1, c2);
  const bool dehors_1 = Cote(a1, c1, c2) * sq > 0, dehors_2 = Cote(a2, c1, c2) * sq > 0;
  // A circle picked on Q's side is touched from outside, with its centre at R + Rf from the
  // fillet's. One picked on the far side is at the difference of the radii.
  const double r1 = dehors_1 ? R1 + Rf : Rf - R1, r2 = dehors_2 ? R2 + Rf : Rf - R2;
  TPoint_2d i1, i2;
  if (!Intersection_deux_cercles(i1.x, i1.y, i2.x, i2.y, c1.x, c1.y, std::fabs(r1), c2.x, c2.y, std::fabs(r2)))
    return false;
  // The two candidates mirror each other in the line of centres; the one on Q's side is kept.
  const TPoint_2d f = Cote(i1, c1, c2) * sq < 0 ? i2 : i1;
  TPoint_2d u1, u2;
  if (!Unitaire(Moins(f, c1), u1) || !Unitaire(Moins(f, c2), u2)) return false;
  // For a circle picked on the far side, the contact lies beyond its centre as seen from f, hence
  // the reversed direction.
  if (!dehors_1) u1 = Fois(-1, u1);
  if (!dehors_2) u2 = Fois(-1, u2);
  arc = Arc_court(f, Plus(c1, Fois(R1, u1)), Plus(c2, Fois(R2, u2)));
  return true;
}

bool Raccord_droite_cercle(TPoint_2d a, TPoint_2d b, TPoint_2d s, TPoint_2d c, double R, TPoint_2d p, double Rf,
                           double L, TArc_construit& arc) {
  TPoint_2d n;
  if (!Normale_unitaire(n.x, n.y, b.x - a.x, b.y - a.y)) return false;
  const TPoint_2d cn = Plus(c, n);
  // The line through C along n separates the two halves of the circle; the sides of P and S
  // relative to it decide between outer and inner contact.
  const double sa = Cote(p, c, cn), ss = Cote(s, c, cn);
  const double r = Norme(Moins(s, c)) > R && sa * ss > 0 ? R + Rf : std::fabs(R - Rf);
  // The parallel on the side of the arc's pick.
  TPoint_2d t;
  Normer_vecteur(t.x, t.y, b.x - a.x, b.y - a.y);
  const TPoint_2d d = Fois(Signe(Cote(p, a, b)) * Rf, n);
  const TPoint_2d m = Plus(Fois(0.5, Plus(a, b)), d);
  const TPoint_2d e1 = Moins(m, Fois(L, t)), e2 = Plus(m, Fois(L, t));
  TPoint_2d i1, i2;
  if (!Intersection_cercle_droite(i1.x, i1.y, i2.x, i2.y, c.x, c.y, r, e1.x, e1.y, e2.x, e2.y)) return false;
  const TPoint_2d f = Cote(i1, c, cn) * ss < 0 ? i2 : i1;
  TPoint_2d u;
  if (!Unitaire(Moins(c, f), u)) return false;
  TPoint_2d ta = Plus(f, Fois(Rf, u));
  // The contact lies on the line of centres, towards C or away from it. With R = 5 and Rf = 1 in
  // inner contact, f is 4 from C: the first try is 3 from C, the second 5, on the circle.
  if (std::fabs(Norme(Moins(ta, c)) - R) >= 1e-6) ta = Moins(f, Fois(Rf, u));
  arc = Arc_court(f, ta, Pied(f, a, b));
  return true;
}

bool Tangente_point_cercle(TPoint_2d p, TPoint_2d c, double R, TPoint_2d a, TPoint_2d& t) {
  const double d = Norme(Moins(p, c));
  if (d < R) return false;
  // The tangent points see P C under a right angle, so they lie on the circle of diameter P C. For
  // P (5,0), C (0,0) and R = 3 they are (1.8, 2.4) and (1.8, -2.4).
  const TPoint_2d m = Fois(0.5, Plus(p, c));
  TPoint_2d t1, t2;
  if (!Intersection_deux_cercles(t1.x, t1.y, t2.x, t2.y, c.x, c.y, R, m.x, m.y, d / 2)) return false;
  t = Cote(a, p, c) * Cote(t1, p, c) < 0 ? t2 : t1;
  return true;
}

bool Droite_deux_points(TPoint_2d p1, TPoint_2d p2, double L, TSegment_construit (&s)[3]) {
  TPoint_2d u;
  if (!Unitaire(Moins(p2, p1), u)) return false;
  s[0] = {p1, p2};
  s[1] = {p1, Moins(p1, Fois(L, u))};
  s[2] = {p2, Plus(p2, Fois(L, u))};
  return true;
}

bool Bissectrices(TPoint_2d a1, TPoint_2d b1, TPoint_2d a2, TPoint_2d b2, double L, TSegment_construit (&s)[2]) {
  TPoint_2d t1, t2, w, i;
  if (!Unitaire(Moins(b1, a1), t1) || !Unitaire(Moins(b2, a2), t2)) return false;
  double p = 0, q = 0;
  if (!Intersection_droites(p, q, a1.x, a1.y, b1.x, b1.y, a2.x, a2.y, b2.x, b2.y, i.x, i.y)) return false;
  // The sum of two unit vectors bisects their angle. Reversing one of the lines merely exchanges
  // the two bisectors, so the click order of the ends affects only their order and sense.
  if (!Unitaire(Fois(0.5, Plus(t1, t2)), w)) return false;
  const TPoint_2d w2{w.y, -w.x};
  s[0] = {Moins(i, Fois(L, w)), Plus(i, Fois(L, w))};
  s[1] = {Plus(i, Fois(L, w2)), Moins(i, Fois(L, w2))};
  return true;
}

TPoint_2d Point_tangent(TPoint_2d c, double R, TPoint_2d a, double tx, double ty) {
  // t gives the direction of the radius, and a negative R takes the opposite contact point. With C
  // (0,0), R = 2, t (1,0) and A (-3,1), the result is (-2,0).
  if ((a.x - c.x) * tx + (a.y - c.y) * ty < 0) R = -R;
  return {c.x + R * tx, c.y + R * ty};
}
