// Symbols of the drawing window built from its primitives: marks, arrows,
// curved arrows, springs and boxes, sized in drawing units so that they keep
// their size on screen. They write no journal record of their own.

#include "foundation/geometrie_plane.h"
#include "shell/fenetre_dessin.h"
#include "shell/transformation.h"

#include <cmath>

namespace {

constexpr double demi_racine_de_deux = 0.707106781186548;

}  // namespace

// ---------------------------------------------------------------- marks

void TFenetre_dessin::Marque(HDC dc, std::int32_t code, double x_, double y_, double s) {
  // The centre alone decides: a mark centred outside the region is dropped whole, even if one of
  // its arms would reach inside.
  if (Code_region(x_, y_) != 0) return;
  Segment(dc, code, x_ - s, y_, x_ + s, y_);
  Segment(dc, code, x_, y_ - s, x_, y_ + s);
}

void TFenetre_dessin::Marque_carree(HDC dc, std::int32_t code, double x_, double y_, double s) {
  if (Code_region(x_, y_) != 0) return;
  Segment(dc, code, x_ - s, y_ + s, x_ + s, y_ - s);
  Segment(dc, code, x_ - s, y_ - s, x_ + s, y_ + s);
}

void TFenetre_dessin::Carre(HDC dc, std::int32_t code, double x_, double y_, double s) {
  Marque(dc, code, x_, y_, s);
  // The diagonal arms reach 0.7071 s along each axis, which makes them s long like the upright
  // ones. The result is a star of eight equal arms.
  Marque_carree(dc, code, x_, y_, demi_racine_de_deux * s);
}

void TFenetre_dessin::Croix(HDC dc, std::int32_t code, double x_, double y_, double s) {
  if (Code_region(x_, y_) != 0) return;
  // s is the full side here, not the half-width as in Marque, so the square reaches s / 2 from its
  // centre.
  Trait(dc, code, x_ - s / 2, y_ - s / 2, x_ + s / 2, y_ + s / 2);
}

void TFenetre_dessin::Trait(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) {
  Segment(dc, code, x1, y1, x2, y1);
  Segment(dc, code, x2, y1, x2, y2);
  Segment(dc, code, x2, y2, x1, y2);
  Segment(dc, code, x1, y2, x1, y1);
}

// ---------------------------------------------------------------- straight arrows

void TFenetre_dessin::Cote(HDC dc, std::int32_t code, std::int32_t tete1, std::int32_t tete2, double x1, double y1,
                           double x2, double y2, bool epais) {
  double ux = 0, uy = 0;
  // Without a direction there is nothing to orient the heads by, so neither the line nor its heads
  // are drawn.
  if (!Normer_vecteur(ux, uy, x2 - x1, y2 - y1)) return;
  Segment(dc, code, x1, y1, x2, y2);
  // The tens of the code, which hold the colour, are kept and the last digit is replaced, so heads
  // keep their own line style whatever the shaft uses. Code 123 gives 121, or 124 when epais is
  // set.
  const std::int32_t trait = (code / 10) * 10 + (epais ? 4 : 1);
  const double u = Hauteur_caractere();
  const double ax = 2 * u * ux, ay = 2 * u * uy;
  const double bx = -ay / 3, by = ax / 3;
  // Kind 0 draws no head. Kind 1 lays the barbs back towards the first point, so the head points
  // along the line; another kind lays them forward and the head points the opposite way. Heads
  // facing outwards at both ends therefore need another kind at the first point and kind 1 at the
  // second. With u = 3 the barbs end 6 units along the line and 2 to each side.
  auto tete = [&](std::int32_t genre, double px, double py) {
    if (genre == 0) return;
    const double qx = genre == 1 ? px - ax : px + ax;
    const double qy = genre == 1 ? py - ay : py + ay;
    Segment(dc, trait, px, py, qx + bx, qy + by);
    Segment(dc, trait, px, py, qx - bx, qy - by);
  };
  tete(tete1, x1, y1);
  tete(tete2, x2, y2);
}

void TFenetre_dessin::Cote_simple(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) {
  Cote(dc, code, 0, 1, x1, y1, x2, y2, false);
}

void TFenetre_dessin::Fleche_simple(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) {
  const double l = Distance(x1, y1, x2, y2);
  if (l < 1e-8) return;
  // f scales the whole vector down to a head 1.3 u long. Half of that vector, turned by a right
  // angle, gives each side of the base, so the base is as wide as the head is long. The shaft
  // stops at the base and does not run under the head.
  const double f = 1.3 * Hauteur_caractere() / l;
  const double hx = f * (x2 - x1), hy = f * (y2 - y1);
  const double bx = x2 - hx, by = y2 - hy;
  Segment(dc, code, x1, y1, bx, by);
  const std::int32_t couleur = code / 10;
  Triangle_plein(dc, couleur, couleur, bx - hy / 2, by + hx / 2, bx + hy / 2, by - hx / 2, x2, y2);
}

void TFenetre_dessin::Fleche_double(HDC dc, std::int32_t couleur, double x1, double y1, double x2, double y2,
                                    bool simple) {
  const double l = Distance(x1, y1, x2, y2);
  if (l < 1e-8) return;
  const double u = Hauteur_caractere();
  const double h_ = 3 * u;
  const double f = h_ / l;
  const double hx = f * (x2 - x1), hy = f * (y2 - y1);
  const double bx = x2 - hx, by = y2 - hy;
  if (f >= h_) Quadrilatere_contour(dc, 12, 12, x1, y1, bx, by, 0.3 * u);
  else Segment(dc, couleur * 10 + 4, x1, y1, bx, by);
  Triangle_plein(dc, couleur, couleur, bx - hy / 2, by + hx / 2, bx + hy / 2, by - hx / 2, x2, y2);
  if (simple) return;
  // The second head has its tip on the base of the first, so the two follow each other without a
  // gap. It comes after the shaft because it lies over the shaft's end.
  const double cx = bx - hx, cy = by - hy;
  Triangle_plein(dc, couleur, couleur, cx - hy / 2, cy + hx / 2, cx + hy / 2, cy - hx / 2, bx, by);
}

// Computes the outline of a broad arrow from a to b, with its tip on b. The points are laid out
// with the tip at the origin and the body towards negative x, then turned and moved. The first and
// last points are both the tip, which closes the outline for callers that draw it segment by
// segment.
void TFenetre_dessin::Points_fleche_large(double (&xs)[8], double (&ys)[8], double xa, double ya, double xb,
                                          double yb) const {
  const double u = Hauteur_caractere();
  double h_ = 3 * u;
  double l = Distance(xa, ya, xb, yb);
  // Below a length of 3 u the shaft is given up: with l equal to h_ its points fall on the base of
  // the head, and a head 1.5 u long remains, whatever the distance.
  if (l < h_) h_ = l = 1.5 * u;
  const double w1 = h_ / 3;
  const double w2 = w1 / 3;
  const double lx[8] = {0, -h_, -h_, -l, -l, -h_, -h_, 0};
  const double ly[8] = {0, w1, w2, w2, -w2, -w2, -w1, 0};
  double c = 0, s = 0;
  if (!Normer_vecteur(c, s, xb - xa, yb - ya)) {
    // Coincident points give no direction, so the arrow is set along positive y and the symbol
    // still appears.
    c = 0;
    s = 1;
  }
  TTransformation t;
  t.Rotation_translation(c, s, xb, yb);
  for (int i = 0; i < 8; ++i) t.Appliquer(lx[i], ly[i], xs[i], ys[i]);
}

void TFenetre_dessin::Symbole_point(HDC dc, std::int32_t code, double xa, double ya, double xb, double yb) {
  if (Code_region(xb, yb) != 0) return;
  double xs[8], ys[8];
  Points_fleche_large(xs, ys, xa, ya, xb, yb);
  for (int i = 0; i < 7; ++i) Segment(dc, code, xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void TFenetre_dessin::Symbole_cercle(HDC dc, std::int32_t couleur, std::int32_t contour, double xa, double ya,
                                     double xb, double yb) {
  if (Code_region(xb, yb) != 0) return;
  double xs[8], ys[8];
  Points_fleche_large(xs, ys, xa, ya, xb, yb);
  double px[7], py[7];
  for (int i = 0; i < 7; ++i) {
    // Index 0 is left out because it repeats the tip already taken from index 7, so the polygon
    // gets seven distinct corners, in reverse order.
    px[i] = xs[7 - i];
    py[i] = ys[7 - i];
  }
  Polygone_plein(dc, couleur, contour, 7, px, py);
}

// ---------------------------------------------------------------- curved arrows

void TFenetre_dessin::Cote_decalee(HDC dc, std::int32_t code, std::int32_t tete1, std::int32_t tete2, double xc,
                                   double yc, double x1, double y1, double x2, double y2, bool epais) {
  Fleche(dc, code, xc, yc, x1, y1, x2, y2);
  const double u = Hauteur_caractere();
  const double r = Distance(xc, yc, x1, y1);
  // On an arc of radius below u a head would be larger than the curve, so only the arc is drawn.
  if (r < u) return;
  const std::int32_t trait = (code / 10) * 10 + (epais ? 4 : 1);
  auto tete = [&](std::int32_t genre, double px, double py) {
    if (genre == 0) return true;
    double tx = 0, ty = 0;
    if (!Normale_unitaire(tx, ty, px - xc, py - yc)) return false;
    const double sens = genre == 1 ? -2 * u : 2 * u;
    double qx = px + sens * tx, qy = py + sens * ty;
    double ux = 0, uy = 0;
    if (!Normer_vecteur(ux, uy, qx - xc, qy - yc)) return false;
    // The step of 2 u along the tangent leaves the circle, so the point is pulled back to radius r
    // and the head follows the curve. With u = 1, r = 5 and a head at (5, 0), a step to (5, 2)
    // comes back to (4.64, 1.86), and the barbs end at radii 5.6 and 4.4.
    qx = xc + r * ux;
    qy = yc + r * uy;
    const double bx = 0.6 * u * ux, by = 0.6 * u * uy;
    Segment(dc, trait, px, py, qx + bx, qy + by);
    Segment(dc, trait, px, py, qx - bx, qy - by);
    return true;
  };
  if (!tete(tete1, x1, y1)) return;
  tete(tete2, x2, y2);
}

void TFenetre_dessin::Cote_decalee_simple(HDC dc, std::int32_t code, bool sens, double xc, double yc, double x1,
                                          double y1, double x2, double y2) {
  // Both cases use head kind 1; sens only chooses the end that carries it, the second point when
  // true and the first when false.
  Cote_decalee(dc, code, sens ? 0 : 1, sens ? 1 : 0, xc, yc, x1, y1, x2, y2, false);
}

namespace {

// The seven points of a moment arrow about the origin, head at alpha + theta.
void Points_fleche_courbe(double (&px)[7], double (&py)[7], double x, double y, double R, double alpha, double theta,
                          double h, double w1, double w2) {
  const double a = std::fabs(theta);
  // The shape is built with the head's base on the y axis and the tail at angle a before it.
  // Points 0 to 4 run round the head from the inner to the outer edge, with the tip at 2; points 5
  // and 6 are the outer and inner corners of the tail. Callers rely on this order.
  const double lx[7] = {0, 0, -h, 0, 0, (R + w2) * std::sin(a), (R - w2) * std::sin(a)};
  const double ly[7] = {R - w2, R - w1, R, R + w1, R + w2, (R + w2) * std::cos(a), (R - w2) * std::cos(a)};
  TTransformation rotation, miroir, placement;
  // This turn brings the tail to angle 0 and the head to angle a. For a quarter turn the sine is 1
  // and the cosine 0, so nothing moves: the tail is already on the x axis and the head on the y
  // axis. A negative theta is then mirrored about the x axis, and alpha is added last.
  rotation.Rotation(0, 0, std::sin(a), -std::cos(a));
  miroir.Symetrie(0, 0, 1000, 0);
  placement.Rotation_translation(std::cos(alpha), std::sin(alpha), x, y);
  for (int i = 0; i < 7; ++i) {
    double u = 0, v = 0;
    rotation.Appliquer(lx[i], ly[i], u, v);
    if (theta < 0) miroir.Appliquer(u, v, u, v);
    placement.Appliquer(u, v, px[i], py[i]);
  }
}

}  // namespace

void TFenetre_dessin::Fleche_courbe(HDC dc, std::int32_t code, double x_, double y_, double R, double alpha,
                                    double theta) {
  if (Code_region(x_, y_) != 0) return;
  const double u = Hauteur_caractere();
  double h_ = 4 * u;
  // An arc shorter than the head would vanish behind it, so the head is halved. With u = 1 this
  // happens below an arc length of 4.
  if (R * std::fabs(theta) < h_) h_ = 2 * u;
  const double w1 = h_ / 3;
  const double w2 = w1 / 3;
  double px[7], py[7];
  Points_fleche_courbe(px, py, x_, y_, R, alpha, theta, h_, w1, w2);
  for (int i = 0; i < 4; ++i) Segment(dc, code, px[i], py[i], px[i + 1], py[i + 1]);
  Segment(dc, code, px[6], py[6], px[5], py[5]);
  // The ends are swapped with the sign of theta so that both edges are drawn towards increasing
  // angle: from tail to head when it is positive, from head to tail otherwise.
  if (theta > 0) {
    Fleche(dc, code, x_, y_, px[5], py[5], px[4], py[4]);
    Fleche(dc, code, x_, y_, px[6], py[6], px[0], py[0]);
  } else {
    Fleche(dc, code, x_, y_, px[4], py[4], px[5], py[5]);
    Fleche(dc, code, x_, y_, px[0], py[0], px[6], py[6]);
  }
}

void TFenetre_dessin::Symbole_encastrement(HDC dc, std::int32_t couleur, std::int32_t contour, double x_, double y_,
                                           double R, double alpha, double theta) {
  if (Code_region(x_, y_) != 0) return;
  const double u = Hauteur_caractere();
  double h_ = 2.5 * u;
  if (R * std::fabs(theta) < h_) h_ = 1.25 * u;
  const double w1 = h_ / 2;
  const double w2 = w1 / 3;
  double px[7], py[7];
  Points_fleche_courbe(px, py, x_, y_, R, alpha, theta, h_, w1, w2);
  // The head takes three places from index n + 1, so with 21 places n may not exceed 17.
  double xs[21], ys[21];
  std::uint8_t n = 5;
  // The inner radius first: the sector's outline then ends on the outer side
  // at the head, so the head's points follow without crossing.
  Points_secteur_annulaire(n, xs, ys, x_, y_, R - w2, R + w2, alpha, theta);
  std::int32_t m = n + 1;
  const int tete[3] = {3, 2, 1};
  for (int k = 0; k < 3; ++k) {
    const int i = theta > 0 ? tete[k] : tete[2 - k];
    xs[m] = px[i];
    ys[m] = py[i];
    ++m;
  }
  Polygone_plein(dc, couleur, contour, m, xs, ys);
}

// ---------------------------------------------------------------- springs and boxes

void TFenetre_dessin::Symbole_appui(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2, double a) {
  const double l = Distance(x1, y1, x2, y2);
  if (l < 1e-10) return;
  const double h_ = a / 2;
  // The step follows from the width, so the zigzag keeps its slope at different lengths. With a =
  // 2 and l = 10 the step is 1.155 and the count 8.66, rounded to 9; d then becomes 1.111 so that
  // the steps fill the length exactly.
  const double pas = h_ / 0.866;
  const double tours = l / pas;
  // Round(tours) < 2; a NaN (no width) also gives a plain segment.
  if (!(tours >= 1.5)) {
    Segment(dc, code, x1, y1, x2, y2);
    return;
  }
  auto n = tours > 151 ? 151 : static_cast<std::int32_t>(std::nearbyint(tours));
  if (n > 150) n = 151;
  // An odd count gives an even number of peaks, the first at -h_ and the last at h_, so as many
  // fall on each side of the axis.
  if (n % 2 == 0) ++n;
  const double d = l / n;
  // There are n + 3 points, at most 154 since n stops at 151. Raising that limit means enlarging
  // these arrays.
  double lx[156], ly[156];
  std::int32_t m = 0;
  auto ajouter = [&](double u, double v) {
    lx[m] = u;
    ly[m] = v;
    ++m;
  };
  ajouter(0, 0);
  ajouter(0.6 * d, 0);
  ajouter(d, -h_);
  for (std::int32_t i = 2; i < n; ++i) ajouter(i * d, i % 2 == 1 ? -h_ : h_);
  ajouter(l - 0.6 * d, 0);
  ajouter(l, 0);
  TTransformation t;
  t.Rotation_translation((x2 - x1) / l, (y2 - y1) / l, x1, y1);
  double ax = 0, ay = 0;
  t.Appliquer(lx[0], ly[0], ax, ay);
  for (std::int32_t i = 1; i < m; ++i) {
    double bx = 0, by = 0;
    t.Appliquer(lx[i], ly[i], bx, by);
    Segment(dc, code, ax, ay, bx, by);
    ax = bx;
    ay = by;
  }
}

void TFenetre_dessin::Symbole_bouton(HDC dc, std::int32_t couleur, std::int32_t contour, double x0, double y0, double a,
                                     double b, double c, double e) {
  const double xs[6] = {x0, x0 + a, x0 + a + e, x0 + a + e, x0 + e, x0};
  const double ys[6] = {y0, y0, y0 + c, y0 + c + b, y0 + c + b, y0 + b};
  // The filled outline comes first because the three inner edges lie on top of it. They meet at
  // the front corner (x0 + a, y0 + b): with x0 = y0 = 0, a = 4, b = 3, c = 1 and e = 2, that is
  // (4, 3), and the back face is shifted by (2, 1).
  Polygone_plein(dc, couleur, contour, 6, xs, ys);
  const std::int32_t trait = contour * 10 + 1;
  Segment_coupe(dc, trait, x0, y0 + b, x0 + a, y0 + b);
  Segment_coupe(dc, trait, x0 + a, y0 + b, x0 + a + e, y0 + c + b);
  Segment_coupe(dc, trait, x0 + a, y0 + b, x0 + a, y0);
}
