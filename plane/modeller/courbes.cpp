// Segments, arcs and circles of the geometry, chains of curves, the curve
// list with its searches and its "$courbes", "$SEG" and "$ARC" blocks.

#include "plane/modeller/courbes.h"

#include "plane/modeller/geometrie.h"
#include "plane/modeller/services_geometrie.h"
#include "shell/geometrie_elements_finis.h"

#include "foundation/geometrie_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// A missing point reads as the origin. The stand-in lives for the call
// alone: a static one would still be alive at the exit's object count.
template <class F>
auto Avec_point(const TGeometrie* g, std::int32_t i, F f) {
  // A null geometry takes the same way out as an unknown point number. The plain auto return type
  // drops any reference, so f's result does not refer to the temporary origin.
  if (const TPoint* p = g ? g->points->Point(i) : nullptr) return f(*p);
  const TPoint origine(0, 0);
  return f(origine);
}
}  // namespace

// ---------------------------------------------------------------- curve

void TCourbe::Extremites(double& x1, double& y1, double& x2, double& y2) const {
  // Curves hold point numbers, not coordinates, and the ends are looked up at each call. Moving a
  // point thus moves the curves attached to it, but an arc's centre stays behind until Recentrer.
  Origine(x1, y1);
  Extremite(x2, y2);
}

void TCourbe::Origine(double& x, double& y) const {
  Avec_point(geometrie, point_1, [&](const TPoint& p) { p.Coordonnees(x, y); });
}

void TCourbe::Extremite(double& x, double& y) const {
  Avec_point(geometrie, point_2, [&](const TPoint& p) { p.Coordonnees(x, y); });
}

// Tests the two ends and nothing between them: an arc whose ends are inside counts as inside even
// if it bulges out.
bool TCourbe::Dans_rectangle(double x1, double y1, double x2, double y2) const {
  const auto dedans = [&](const TPoint& p) { return p.Dans_rectangle(x1, y1, x2, y2); };
  return Avec_point(geometrie, point_1, dedans) && Avec_point(geometrie, point_2, dedans);
}

// ---------------------------------------------------------------- segment

bool TSegment::Direction(double& ux, double& uy) const {
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  return Normer_vecteur(ux, uy, x2 - x1, y2 - y1);
}

bool TSegment::Normale(double& nx, double& ny) const {
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  return Normale_unitaire(nx, ny, x2 - x1, y2 - y1);
}

// The direction leads from the given end into the segment, so it is reversed at point_2. For (0,0)
// to (2,0) it is (1,0) at the first end and (-1,0) at the second. Another number is treated like
// point_1.
bool TSegment::Tangente(std::int32_t point, double& tx, double& ty) const {
  if (!Direction(tx, ty)) return false;
  if (point == point_2 && point != point_1) {
    tx = -tx;
    ty = -ty;
  }
  return true;
}

double TSegment::Longueur() const {
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  return Distance(x1, y1, x2, y2);
}

void TSegment::Milieu(double& x, double& y) const {
  // The call below needs its leading ::, since the plain name would find this member instead of
  // the free function.
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  ::Milieu(x, y, x1, y1, x2, y2);
}

void TSegment::Discretiser(std::int32_t sens_, TPoints_2d& liste) const {
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  Discretiser_segment(static_cast<std::uint8_t>(sens_), liste, x1, y1, x2, y2);
}

bool TSegment::Point_proche(double& x, double& y, double tolerance) const {
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  return Point_sur_segment(x, y, tolerance, x1, y1, x2, y2);
}

void TSegment::Boite_englobante(double& xmin, double& ymin, double& xmax, double& ymax) const {
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  xmin = std::min(x1, x2);
  xmax = std::max(x1, x2);
  ymin = std::min(y1, y2);
  ymax = std::max(y1, y2);
}

double TSegment::Distance_signee(double x, double y) const {
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  bool ok = false;
  return Intersection_droites_directions(x, y, x1, y1, x2, y2, ok);
}

// The foot is taken on the whole line, possibly beyond the ends. When the projection fails, x and
// y keep their values.
void TSegment::Projeter(double& x, double& y) const {
  double x1, y1, x2, y2, xf, yf;
  Extremites(x1, y1, x2, y2);
  if (Projection_sur_droite(xf, yf, x, y, x1, y1, x2, y2)) {
    x = xf;
    y = yf;
  }
}

// After the projection, the foot is between the ends when its distances to them add up to the
// length. On (0,0) to (4,0), a foot at x = 1 gives 1 + 3 = 4, one at x = 5 gives 5 + 1 = 6 and
// false. x and y hold the projected point in both cases.
bool TSegment::Pied_sur_segment(double& x, double& y) const {
  Projeter(x, y);
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  const double l = Distance(x1, y1, x2, y2);
  return std::fabs(Distance(x1, y1, x, y) + Distance(x, y, x2, y2) - l) <= 1e-8;
}

// The side is that of (xp, yp), and the new length comes from demi_longueur, not from the segment.
// For (0,0) to (4,0), distance 1, a point below and demi_longueur 10, the result runs from (-8,-1)
// to (12,-1).
void TSegment::Parallele(double distance, double xp, double yp, double demi_longueur, double& xa, double& ya,
                         double& xb, double& yb) const {
  double xm, ym, nx = 0, ny = 0, ux = 0, uy = 0;
  Milieu(xm, ym);
  Normale(nx, ny);
  Direction(ux, uy);
  if (Distance_signee(xp, yp) < 0) distance = -distance;
  xm += distance * nx;
  ym += distance * ny;
  xa = xm - demi_longueur * ux;
  ya = ym - demi_longueur * uy;
  xb = xm + demi_longueur * ux;
  yb = ym + demi_longueur * uy;
}

// ---------------------------------------------------------------- arc

void TArc::Donnees(double& xc_, double& yc_, double& x1, double& y1, double& x2, double& y2) const {
  xc_ = xc;
  yc_ = yc;
  Extremites(x1, y1, x2, y2);
}

// Measured from the first end alone. The second end is assumed to be at the same distance, which
// Recentrer restores after a point has moved.
double TArc::Rayon() const {
  double x1, y1;
  Origine(x1, y1);
  return Distance(x1, y1, xc, yc);
}

double TArc::Angle_origine() const {
  double x1, y1;
  Origine(x1, y1);
  return Angle_polaire(x1 - xc, y1 - yc);
}

double TArc::Angle_extremite() const {
  double x2, y2;
  Extremite(x2, y2);
  return Angle_polaire(x2 - xc, y2 - yc);
}

// Type 9 is treated as a full circle. Its turn is set outright because the angle between the ends
// could not tell a full turn from none. The other arcs run counter-clockwise from the first end to
// the second.
double TArc::Ouverture() const {
  if (Type_ligne() == 9) return 2 * std::numbers::pi;
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  return Angle_entre_vecteurs(x1, y1, x2, y2, xc, yc);
}

// As for a segment, the tangent leads from the end into the curve: counter-clockwise at point_1,
// backwards at the other end, which is why the radius is reversed there. With centre (0,0), the
// end (1,0) as point_1 gives (0,1). When both numbers are equal the first test wins.
bool TArc::Tangente(std::int32_t point, double& tx, double& ty) const {
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  if (point == point_1) return Normale_unitaire(tx, ty, x1 - xc, y1 - yc);
  return Normale_unitaire(tx, ty, xc - x2, yc - y2);
}

double TArc::Longueur() const { return Rayon() * Ouverture(); }

void TArc::Milieu(double& x, double& y) const {
  // Half the turn is added to the start angle rather than averaging the two end angles, which
  // fails across zero: from 350 to 10 degrees the middle is 350 + 10 = 360, not 180.
  const double a = Angle_origine() + Ouverture() / 2;
  const double r = Rayon();
  x = xc + r * std::cos(a);
  y = yc + r * std::sin(a);
}

// A full circle needs just its centre and one point; the arc routine takes both ends.
void TArc::Discretiser(std::int32_t sens_, TPoints_2d& liste) const {
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  if (Type_ligne() == 9) Discretiser_cercle(static_cast<std::uint8_t>(sens_), liste, xc, yc, x1, y1);
  else Discretiser_arc(static_cast<std::uint8_t>(sens_), liste, xc, yc, x1, y1, x2, y2);
}

bool TArc::Point_proche(double& x, double& y, double tolerance) const {
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  if (Type_ligne() == 9) return Point_sur_cercle(x, y, tolerance, xc, yc, Rayon());
  return Point_sur_arc_geometrie(x, y, xc, yc, x1, y1, x2, y2, tolerance);
}

void TArc::Boite_englobante(double& xmin, double& ymin, double& xmax, double& ymax) const {
  double x1, y1, x2, y2;
  Extremites(x1, y1, x2, y2);
  xmin = std::min(x1, x2);
  xmax = std::max(x1, x2);
  ymin = std::min(y1, y2);
  ymax = std::max(y1, y2);
  const double r = Rayon();
  // Beyond its ends an arc can reach its extremes only at these four points. For radius 1 about
  // the origin, from 45 to 135 degrees, the ends give a top of 0.707 and the point (0,1) raises it
  // to 1.
  const double extremes[4][2] = {{xc + r, yc}, {xc, yc + r}, {xc - r, yc}, {xc, yc - r}};
  for (const auto& e : extremes) {
    // Copies are passed because Point_proche takes its coordinates by reference; the box is then
    // widened with the exact values of the table.
    double x = e[0], y = e[1];
    if (!Point_proche(x, y, 1e-7)) continue;
    xmin = std::min(xmin, e[0]);
    xmax = std::max(xmax, e[0]);
    ymin = std::min(ymin, e[1]);
    ymax = std::max(ymax, e[1]);
  }
}

void TArc::Projeter(double& x, double& y) const {
  const double d = Distance(x, y, xc, yc);
  // The centre itself has no direction to project along and is left where it is.
  if (d <= 1e-30) return;
  const double r = Rayon();
  // The point slides along its radius onto the full circle, possibly outside the arc. With centre
  // (0,0) and r = 2, (3,4) is at d = 5 and becomes (1.2, 1.6).
  x = xc + (x - xc) * r / d;
  y = yc + (y - yc) * r / d;
}

// Puts the centre back at equal distance from both ends. False means that the arc has collapsed,
// with a null radius or coincident ends, and Recentrer_arcs then deletes it.
bool TArc::Recentrer() {
  if (Rayon() <= 1e-10) return false;
  if (Type_ligne() == 9) return true;
  double x1, y1, x2, y2, nx = 0, ny = 0, mx, my;
  Extremites(x1, y1, x2, y2);
  if (!Normale_unitaire(nx, ny, x2 - x1, y2 - y1)) return false;
  ::Milieu(mx, my, x1, y1, x2, y2);
  // t is the centre's offset from the chord's middle along the normal; the part along the chord is
  // dropped. With ends (0,0) and (4,0), a centre at (3,1) moves to (2,1).
  const double t = (xc - mx) * nx + (yc - my) * ny;
  xc = mx + t * nx;
  yc = my + t * ny;
  return true;
}

// ---------------------------------------------------------------- chain

double TPolycourbe::Aire() const {
  // Sums the contour integral of x dy - y dx, halved, so the area is signed: positive
  // counter-clockwise, negative clockwise. The sum is an area only if the curves form a closed
  // chain and each sens matches the direction of travel.
  double somme = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TCourbe* c = Courbe(i);
    double x1, y1, x2, y2;
    c->Extremites(x1, y1, x2, y2);
    double terme;
    if (const auto* a = dynamic_cast<const TArc*>(c)) {
      const double r = a->Rayon();
      // The integral along an arc, centre terms included. For a full circle the ends coincide, the
      // first two terms vanish and half of r * r * 2 pi remains.
      terme = (y2 - y1) * a->xc - (x2 - x1) * a->yc + r * r * a->Ouverture();
    } else {
      terme = x1 * y2 - y1 * x2;
    }
    // A sens of 2 means that the curve is travelled from its second end to its first, which
    // changes the sign of its share.
    somme += (c->sens == 2 ? -terme : terme) / 2;
  }
  return somme;
}

double TPolycourbe::Longueur() const {
  double l = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) l += Courbe(i)->Longueur();
  return l;
}

// ---------------------------------------------------------------- list

TSegment* TCourbes::Segment(std::int32_t i) const { return dynamic_cast<TSegment*>(Courbe(i)); }

// Null for a number that holds a segment, so loops over all curves can use the result as a filter.
TArc* TCourbes::Arc(std::int32_t i) const { return dynamic_cast<TArc*>(Courbe(i)); }

std::int32_t TCourbes::Ajouter_segment(std::int32_t p1, std::int32_t p2) {
  // The new curve is handed over to the list at once. Without a geometry the code falls back to
  // 101, colour 10 and style 1.
  return Ajouter(new TSegment(geometrie, geometrie ? geometrie->code_ligne : 101, p1, p2));
}

std::int32_t TCourbes::Ajouter_arc(std::int32_t p1, std::int32_t p2, double xc, double yc) {
  return Ajouter(new TArc(geometrie, geometrie ? geometrie->code_ligne : 101, p1, p2, xc, yc));
}

std::int32_t TCourbes::Nombre_segments() const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) n += Courbe(i)->Est_arc() ? 0 : 1;
  return n;
}

std::int32_t TCourbes::Nombre_arcs() const { return nombre - Nombre_segments(); }

// A segment is the same in either direction, so both orders of the ends match.
bool TCourbes::Segment_existe(std::int32_t p1, std::int32_t p2) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TCourbe* c = Courbe(i);
    if (!c->Est_arc() && ((c->point_1 == p1 && c->point_2 == p2) || (c->point_1 == p2 && c->point_2 == p1)))
      return true;
  }
  return false;
}

// Here the order counts: the same ends exchanged about the same centre describe the complementary
// arc.
bool TCourbes::Arc_existe(std::int32_t p1, std::int32_t p2, double xc, double yc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TArc* a = Arc(i);
    if (a && a->point_1 == p1 && a->point_2 == p2 && Distance(a->xc, a->yc, xc, yc) < 1e-7) return true;
  }
  return false;
}

// Gives the first curve in list order within the tolerance, not the nearest, and 0 when there is
// none.
std::int32_t TCourbes::Chercher(double& x, double& y, double tolerance) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Courbe(i)->Point_proche(x, y, tolerance)) return i;
  return 0;
}

// The kind is tested first, so a curve of the wrong kind never receives x and y, which are passed
// by reference.
std::int32_t TCourbes::Chercher_segment(double& x, double& y, double tolerance) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (!Courbe(i)->Est_arc() && Courbe(i)->Point_proche(x, y, tolerance)) return i;
  return 0;
}

std::int32_t TCourbes::Chercher_arc(double& x, double& y, double tolerance) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Courbe(i)->Est_arc() && Courbe(i)->Point_proche(x, y, tolerance)) return i;
  return 0;
}

std::int32_t TCourbes::Chercher_centre(double& x, double& y, double tolerance) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TArc* a = Arc(i);
    if (a && Distance(a->xc, a->yc, x, y) < tolerance) {
      // The caller's point is snapped to the exact centre found; it is untouched when the search
      // gives 0.
      x = a->xc;
      y = a->yc;
      return i;
    }
  }
  return 0;
}

namespace {
// genre 0 takes every curve, 1 the segments, 2 the arcs. The result receives the list's own
// pointers, not copies. A curve with both ends at p is added once.
std::unique_ptr<TPolycourbe> Du_point(const TCourbes& courbes, std::int32_t p, int genre) {
  auto liste = std::make_unique<TPolycourbe>(courbes.geometrie);
  for (std::int32_t i = 1; i <= courbes.nombre; ++i) {
    TCourbe* c = courbes.Courbe(i);
    if (genre == 1 && c->Est_arc()) continue;
    if (genre == 2 && !c->Est_arc()) continue;
    if (c->point_1 == p || c->point_2 == p) liste->Ajouter(c);
  }
  return liste;
}
}  // namespace

std::unique_ptr<TPolycourbe> TCourbes::Courbes_du_point(std::int32_t p) const { return Du_point(*this, p, 0); }

std::unique_ptr<TPolycourbe> TCourbes::Segments_du_point(std::int32_t p) const { return Du_point(*this, p, 1); }

std::unique_ptr<TPolycourbe> TCourbes::Arcs_du_point(std::int32_t p) const { return Du_point(*this, p, 2); }

void TCourbes::Compter_courbes_du_point(std::int32_t p, std::int32_t& contour, std::int32_t& autres) const {
  contour = 0;
  autres = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TCourbe* c = Courbe(i);
    // A closed curve on p counts once, not once per end.
    if (c->point_1 != p && c->point_2 != p) continue;
    (c->Est_contour() ? contour : autres) += 1;
  }
}

bool TCourbes::Intersection(std::int32_t i, std::int32_t j, double& x, double& y) const {
  const TCourbe* a = Courbe(i);
  const TCourbe* b = Courbe(j);
  if (!a || !b) return false;
  double x1, y1, x2, y2, x3, y3, x4, y4, s, t;
  a->Extremites(x1, y1, x2, y2);
  b->Extremites(x3, y3, x4, y4);
  // s and t, the positions along the two lines, are dropped: nothing here checks that the crossing
  // lies between the ends.
  return Intersection_droites(s, t, x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}

void TCourbes::Recentrer_arcs(std::int32_t p) {
  // Runs from the last to the first because Supprimer may remove the current arc; the numbers
  // still to be visited are lower and do not shift. p = 0 covers all arcs.
  for (std::int32_t i = nombre; i >= 1; --i) {
    TArc* a = Arc(i);
    if (!a || (p != 0 && a->point_1 != p && a->point_2 != p)) continue;
    if (!a->Recentrer()) Supprimer(i);
  }
}

void TCourbes::Ecrire(TFichier_texte& f) const {
  if (nombre == 0) return;
  f.Ecrire_ligne("$courbes");
  // The points are written by number, so they must already be in the geometry when the block is
  // read again. A segment line reads "segment 1 2 101 0": two ends, code and limite. An arc has
  // its centre before the code, which moves the code to word 6 in Lire.
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TCourbe* c = Courbe(i);
    std::string t;
    if (const auto* a = dynamic_cast<const TArc*>(c))
      t = "arc " + std::to_string(c->point_1) + " " + std::to_string(c->point_2) + " " + Format_reel_fidele(18, a->xc) +
          " " + Format_reel_fidele(18, a->yc);
    else t = "segment " + std::to_string(c->point_1) + " " + std::to_string(c->point_2);
    f.Ecrire_ligne(t + " " + std::to_string(c->code) + " " + std::to_string(c->limite));
  }
  // Lire stops at a line beginning with "///", which this one does.
  f.Ecrire_ligne("//// fin");
}

// Takes charge of c. A curve that fails the checks is deleted here; once Ajouter has been called,
// the pointer is not touched again. The radius is tested last because it needs valid point
// numbers.
bool TCourbes::Ajouter_lue(TCourbe* c, const std::string& ligne, std::string& erreur) {
  const std::int32_t n = geometrie ? geometrie->points->nombre : 0;
  bool bon = c->point_1 >= 1 && c->point_1 <= n && c->point_2 >= 1 && c->point_2 <= n;
  if (bon)
    if (auto* a = dynamic_cast<TArc*>(c)) bon = std::isfinite(a->xc) && std::isfinite(a->yc) && a->Rayon() > 1e-10;
  if (!bon || Ajouter(c) == 0) {
    if (!bon) delete c;
    erreur = ligne;
    return false;
  }
  return true;
}

// Lines that are neither curves nor the end mark are passed over, and the end of the file also
// closes the block. On an error, erreur receives the line and the curves already read stay in the
// list.
bool TCourbes::Lire(TFichier_texte& f, std::string& erreur) {
  TLigne_fichier_texte ligne;
  while (!f.Fin()) {
    ligne.Lire(f);
    if (ligne.Commence_par("///")) break;
    std::int32_t p1 = 0, p2 = 0, code = 0, limite = 0;
    double xc = 0, yc = 0;
    if (ligne.Commence_par("seg")) {
      if (!(ligne.Mot_entier(2, p1) && ligne.Mot_entier(3, p2) && ligne.Mot_entier(4, code) &&
            ligne.Mot_entier(5, limite))) {
        erreur = ligne.Texte();
        return false;
      }
      auto* s = new TSegment(geometrie, code, p1, p2);
      s->limite = limite;
      if (!Ajouter_lue(s, ligne.Texte(), erreur)) return false;
    } else if (ligne.Commence_par("arc")) {
      if (!(ligne.Mot_entier(2, p1) && ligne.Mot_entier(3, p2) && ligne.Mot_reel(4, xc) && ligne.Mot_reel(5, yc) &&
            ligne.Mot_entier(6, code) && ligne.Mot_entier(7, limite))) {
        erreur = ligne.Texte();
        return false;
      }
      auto* a = new TArc(geometrie, code, p1, p2, xc, yc);
      a->limite = limite;
      if (!Ajouter_lue(a, ligne.Texte(), erreur)) return false;
    }
  }
  return true;
}

namespace {
// The count line of an old block; -1 when it does not read.
std::int32_t Lire_compte(TFichier_texte& f, TLigne_fichier_texte& ligne) {
  // Lines for which Lire gives no positive count are skipped, so blank lines may precede the
  // number.
  while (!f.Fin())
    if (ligne.Lire(f) > 0) break;
  std::int32_t n = 0;
  return ligne.Mot_entier(1, n) ? n : -1;
}
}  // namespace

bool TCourbes::Lire_segments(TFichier_texte& f, std::string& erreur) {
  TLigne_fichier_texte ligne;
  const std::int32_t n = Lire_compte(f, ligne);
  if (n < 0) {
    erreur = ligne.Texte();
    return false;
  }
  for (std::int32_t k = 1; k <= n; ++k) {
    // Clearing matters at the end of the file: the loop below then reads nothing, and without it
    // the previous line would be taken again as another curve. With it, a block shorter than its
    // count ends in an error.
    ligne.Effacer();
    while (!f.Fin())
      if (ligne.Lire(f) > 0) break;
    std::int32_t numero = 0, p1 = 0, p2 = 0, code = 0, limite = 0;
    // The leading number must be readable but is not used further; the curve's number comes from
    // its place in the list.
    if (!(ligne.Mot_entier(1, numero) && ligne.Mot_entier(2, p1) && ligne.Mot_entier(3, p2) &&
          ligne.Mot_entier(4, code))) {
      erreur = ligne.Texte();
      return false;
    }
    // The fifth word is optional, and an unreadable one counts as 0 instead of stopping the
    // reading.
    if (ligne.nombre_mots >= 5 && !ligne.Mot_entier(5, limite)) limite = 0;
    auto* s = new TSegment(geometrie, code, p1, p2);
    s->limite = limite;
    if (!Ajouter_lue(s, ligne.Texte(), erreur)) return false;
  }
  return true;
}

bool TCourbes::Lire_arcs(TFichier_texte& f, std::string& erreur) {
  TLigne_fichier_texte ligne;
  const std::int32_t n = Lire_compte(f, ligne);
  if (n < 0) {
    erreur = ligne.Texte();
    return false;
  }
  // Brings the centre of a file not in SI to the geometry's unit: 250 becomes 0.25. It must be
  // applied before Ajouter_lue, which measures the radius from the centre to a stored point.
  const double facteur = (Unites && !Unites->Fichier_en_SI) ? 0.001 : 1.0;
  for (std::int32_t k = 1; k <= n; ++k) {
    ligne.Effacer();
    while (!f.Fin())
      if (ligne.Lire(f) > 0) break;
    std::int32_t numero = 0, p1 = 0, p2 = 0, code = 0, limite = 0;
    double xc = 0, yc = 0;
    if (!(ligne.Mot_entier(1, numero) && ligne.Mot_entier(2, p1) && ligne.Mot_entier(3, p2) && ligne.Mot_reel(4, xc) &&
          ligne.Mot_reel(5, yc) && ligne.Mot_entier(6, code))) {
      erreur = ligne.Texte();
      return false;
    }
    if (ligne.nombre_mots >= 7 && !ligne.Mot_entier(7, limite)) limite = 0;
    auto* a = new TArc(geometrie, code, p1, p2, xc * facteur, yc * facteur);
    a->limite = limite;
    if (!Ajouter_lue(a, ligne.Texte(), erreur)) return false;
  }
  return true;
}
