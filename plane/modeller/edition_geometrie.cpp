// The editing services of the geometry window that keep the geometry a
// connected graph: points added on curves split them, curves are never
// doubled, intersections become points, straight and circular
// continuations merge, and the rebuild passes everything through them
// again.

#include "plane/modeller/fenetre_iddao.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/geometrie.h"

#include "foundation/controles.h"
#include "foundation/geometrie_plane.h"
#include "foundation/programme.h"
#include "shell/fenetre_dessin.h"
#include "shell/geometrie_elements_finis.h"
#include "shell/transformation.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// ---------------------------------------------------------------- adding

std::int32_t TFenetre_iddao::Ajouter_point(double x, double y, double tolerance) {
  std::int32_t numero = 0;
  const std::int32_t genre = Accrocher(x, y, numero, tolerance);
  // Snapping on an existing point returns its number, so that a close end joins it instead of
  // doubling it; otherwise the curve that holds the new point is split, which makes the point an
  // end of both halves.
  if (genre == point) return numero;
  const std::int32_t p = Geometrie->points->Ajouter_point(x, y);
  if (p == 0) return 0;
  Dessiner_point(p);
  if (genre == segment) Couper_segment(numero, p);
  else if (genre == arc || genre == cercle) Couper_arc(numero, p);
  return p;
}

void TFenetre_iddao::Creer_segment(std::int32_t code, std::int32_t p1, std::int32_t p2) {
  TPoints& points = *Geometrie->points;
  TCourbes& courbes = *Geometrie->courbes;
  if (p1 == p2 || points.Distance(p1, p2) <= 1e-9 || courbes.Segment_existe(p1, p2)) return;
  const std::int32_t i = courbes.Ajouter(new TSegment(Geometrie.get(), code, p1, p2));
  if (i != 0) Dessiner_courbe(i);
}

void TFenetre_iddao::Ajouter_segment(std::int32_t code, double x1, double y1, double x2, double y2, double tolerance) {
  const std::int32_t p1 = Ajouter_point(x1, y1, tolerance);
  if (p1 == 0) return;
  const std::int32_t p2 = Ajouter_point(x2, y2, tolerance);
  // Both ends of a very short segment can snap on one point; no segment is created then, though
  // the point itself stays.
  if (p2 != 0 && p2 != p1) Creer_segment(code, p1, p2);
}

void TFenetre_iddao::Ajouter_polyligne(std::int32_t code, std::int32_t n, const double* xs, const double* ys,
                                       double tolerance) {
  // At most 20 points are read, which gives 19 segments; the rest are ignored, and n below 2 adds
  // nothing.
  n = std::min<std::int32_t>(n, 20);
  for (std::int32_t k = 1; k < n; ++k) Ajouter_segment(code, xs[k - 1], ys[k - 1], xs[k], ys[k], tolerance);
}

void TFenetre_iddao::Creer_arc(std::int32_t code, std::int32_t p1, std::int32_t p2, double xc, double yc) {
  auto* a = new TArc(Geometrie.get(), code, p1, p2, xc, yc);
  // The search for a double comes after Recentrer and uses the centre that it leaves in the arc.
  // Until Ajouter receives it the arc belongs to this function, so a refused one is deleted here.
  if (!a->Recentrer() || Geometrie->courbes->Arc_existe(p1, p2, a->xc, a->yc)) {
    delete a;
    return;
  }
  const std::int32_t i = Geometrie->courbes->Ajouter(a);
  if (i != 0) Dessiner_courbe(i);
}

void TFenetre_iddao::Ajouter_arc(std::int32_t code, double x1, double y1, double x2, double y2, double xc, double yc,
                                 double tolerance) {
  const std::int32_t p1 = Ajouter_point(x1, y1, tolerance);
  if (p1 == 0) return;
  const std::int32_t p2 = Ajouter_point(x2, y2, tolerance);
  if (p2 != 0) Creer_arc(code, p1, p2, xc, yc);
}

// ---------------------------------------------------------------- split

void TFenetre_iddao::Couper_segment(std::int32_t s, std::int32_t p) {
  TCourbe* c = Geometrie->courbes->Courbe(s);
  if (!c || c->point_1 == p || c->point_2 == p) return;
  // Erased before the end moves, while the curve still has the shape that is on the screen.
  Effacer_courbe(s);
  const std::int32_t ancien = c->point_2;
  c->point_2 = p;
  Dessiner_courbe(s);
  // The curve keeps its number as the first half and a new one takes the second: segment 1-2 cut
  // at 3 becomes 1-3, and 3-2 is added.
  Creer_segment(c->code, p, ancien);
}

void TFenetre_iddao::Couper_arc(std::int32_t a, std::int32_t p) {
  TArc* c = Geometrie->courbes->Arc(a);
  if (!c || c->point_1 == p || c->point_2 == p) return;
  Effacer_courbe(a);
  const std::int32_t ancien = c->point_2;
  c->point_2 = p;
  // The shortened arc is centred again on its new ends first, because the second half is built
  // from the centre it then has. An arc from 1 back to 1, cut at 3, gives 1-3 and 3-1.
  c->Recentrer();
  Dessiner_courbe(a);
  Creer_arc(c->code, p, ancien, c->xc, c->yc);
}

// ---------------------------------------------------------------- intersections

namespace {

struct Candidat {
  double x, y;
};

}  // namespace

// Each candidate kept on both curves becomes a point, and every curve that
// passes through it is split there.
static void Inserer_candidats(TFenetre_iddao& f, const std::vector<Candidat>& candidats, double proximite) {
  TGeometrie& g = *f.Geometrie;
  for (const Candidat& c : candidats) {
    double x = c.x, y = c.y;
    // A candidate near an existing point is dropped: no point is added and no curve is split.
    if (g.points->Chercher(x, y, proximite) != 0) continue;
    const std::int32_t p = g.points->Ajouter_point(c.x, c.y);
    if (p == 0) return;
    if (f.Dessin && f.Dessin->handle) g.points->Point(p)->Dessiner(*f.Dessin, nullptr);
    // All curves are tried, not just the two that were intersected, so a third one through the
    // same point is split too. The count is read once at the start; halves added by the cuts
    // already end at p and need no visit.
    for (std::int32_t k = g.courbes->nombre; k >= 1; --k) {
      TCourbe* courbe = g.courbes->Courbe(k);
      double xp = c.x, yp = c.y;
      if (courbe->point_1 == p || courbe->point_2 == p || !courbe->Point_proche(xp, yp, 1e-6)) continue;
      if (courbe->Est_arc()) f.Couper_arc(k, p);
      else f.Couper_segment(k, p);
    }
  }
}

void TFenetre_iddao::Intersections_segments(std::int32_t i, std::int32_t j) {
  const TCourbes& courbes = *Geometrie->courbes;
  const TSegment* a = courbes.Segment(i);
  const TSegment* b = courbes.Segment(j);
  if (!a || !b || i == j) return;
  double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
  a->Boite_englobante(ax1, ay1, ax2, ay2);
  b->Boite_englobante(bx1, by1, bx2, by2);
  if (ax2 < bx1 || bx2 < ax1 || ay2 < by1 || by2 < ay1) return;
  double x1, y1, x2, y2, x3, y3, x4, y4;
  a->Extremites(x1, y1, x2, y2);
  b->Extremites(x3, y3, x4, y4);
  double s = 0, t = 0, x = 0, y = 0;
  if (!Intersection_droites(s, t, x1, y1, x2, y2, x3, y3, x4, y4, x, y)) return;
  // Only crossings strictly inside both segments count. Segments (0, 0)-(2, 2) and (0, 2)-(2, 0)
  // give s = t = 0.5 and the point (1, 1); a contact at an end gives 0 or 1 and is left out.
  if (!(s > 0 && s < 1 && t > 0 && t < 1)) return;
  Inserer_candidats(*this, {{x, y}}, Precision_geometrique());
}

void TFenetre_iddao::Intersections_segment_arc(std::int32_t i, std::int32_t j) {
  const TCourbes& courbes = *Geometrie->courbes;
  const TSegment* s = courbes.Segment(i);
  const TArc* a = courbes.Arc(j);
  if (!s || !a) return;
  double x1, y1, x2, y2;
  s->Extremites(x1, y1, x2, y2);
  double u1, v1, u2, v2;
  if (!Intersection_cercle_droite(u1, v1, u2, v2, a->xc, a->yc, a->Rayon(), x1, y1, x2, y2)) return;
  std::vector<Candidat> gardes;
  for (const Candidat& c : {Candidat{u1, v1}, Candidat{u2, v2}}) {
    double xa = c.x, ya = c.y, xs = c.x, ys = c.y;
    // The intersection is computed from the circle's centre and radius and the line through the
    // segment, so each result must also lie on the arc and on the segment, within 1e-6.
    if (a->Point_proche(xa, ya, 1e-6) && s->Point_proche(xs, ys, 1e-6)) gardes.push_back(c);
  }
  if (gardes.size() == 2 && Distance(gardes[0].x, gardes[0].y, gardes[1].x, gardes[1].y) < 1e-6) gardes.pop_back();
  Inserer_candidats(*this, gardes, 1e-6);
}

void TFenetre_iddao::Intersections_arcs(std::int32_t i, std::int32_t j) {
  const TCourbes& courbes = *Geometrie->courbes;
  const TArc* a = courbes.Arc(i);
  const TArc* b = courbes.Arc(j);
  if (!a || !b || i == j) return;
  double u1, v1, u2, v2;
  if (!Intersection_deux_cercles(u1, v1, u2, v2, a->xc, a->yc, a->Rayon(), b->xc, b->yc, b->Rayon())) return;
  std::vector<Candidat> gardes;
  for (const Candidat& c : {Candidat{u1, v1}, Candidat{u2, v2}}) {
    double xa = c.x, ya = c.y, xb = c.x, yb = c.y;
    if (a->Point_proche(xa, ya, 1e-6) && b->Point_proche(xb, yb, 1e-6)) gardes.push_back(c);
  }
  // Circles that just touch can yield the same point twice; one copy is enough.
  if (gardes.size() == 2 && Distance(gardes[0].x, gardes[0].y, gardes[1].x, gardes[1].y) < 1e-6) gardes.pop_back();
  Inserer_candidats(*this, gardes, 1e-6);
}

void TFenetre_iddao::Intersections_courbes(std::int32_t i, std::int32_t j) {
  const TCourbes& courbes = *Geometrie->courbes;
  const TCourbe* a = courbes.Courbe(i);
  const TCourbe* b = courbes.Courbe(j);
  if (!a || !b) return;
  // Intersections_segment_arc wants the segment first, hence the swapped numbers when the second
  // curve is the segment.
  if (!a->Est_arc() && !b->Est_arc()) Intersections_segments(i, j);
  else if (!a->Est_arc()) Intersections_segment_arc(i, j);
  else if (!b->Est_arc()) Intersections_segment_arc(j, i);
  else Intersections_arcs(i, j);
}

// ---------------------------------------------------------------- merge

namespace {

std::int32_t Autre_bout(const TCourbe& c, std::int32_t p) { return c.point_1 == p ? c.point_2 : c.point_1; }

}  // namespace

// Visits every point and joins two curves of the same kind and code that meet there alone and
// continue each other. The point itself is not removed here; in Reconstruire it goes when the
// geometry is emptied, unless a curve end or a kept node brings it back.
void TFenetre_iddao::Fusionner_courbes() {
  TCourbes& courbes = *Geometrie->courbes;
  for (std::int32_t p = 1; p <= Geometrie->points->nombre; ++p) {
    std::vector<std::int32_t> segments, arcs;
    for (std::int32_t k = 1; k <= courbes.nombre; ++k) {
      const TCourbe* c = courbes.Courbe(k);
      if (c->point_1 != p && c->point_2 != p) continue;
      (c->Est_arc() ? arcs : segments).push_back(k);
    }
    if (segments.size() == 2 && arcs.empty()) {
      const TCourbe* a = courbes.Courbe(segments[0]);
      const TCourbe* b = courbes.Courbe(segments[1]);
      double t1x, t1y, t2x, t2y;
      if (a->code != b->code || !a->Tangente(p, t1x, t1y) || !b->Tangente(p, t2x, t2y)) continue;
      // Both tangents leave p, so a straight continuation has them opposite: (1, 0) and (-1, 0)
      // give a product of -1 and the sum 0. The limit 1e-6 allows a bend of about 0.08 degree.
      if (std::fabs(t1x * t2x + t1y * t2y + 1) >= 1e-6) continue;
      const std::int32_t code = a->code, q1 = Autre_bout(*a, p), q2 = Autre_bout(*b, p);
      // Code and far ends are copied beforehand, as a and b are not to be used after the deletion.
      // The higher number goes first, so that the lower one still names its curve if the list
      // closes up.
      Supprimer_courbe(segments[1]);
      Supprimer_courbe(segments[0]);
      Creer_segment(code, q1, q2);
    } else if (arcs.size() == 2 && segments.empty()) {
      const TArc* a = courbes.Arc(arcs[0]);
      const TArc* b = courbes.Arc(arcs[1]);
      double t1x, t1y, t2x, t2y;
      if (a->code != b->code || Distance(a->xc, a->yc, b->xc, b->yc) >= 1e-7) continue;
      if (a->Type_ligne() == 9 || b->Type_ligne() == 9) continue;
      if (!a->Tangente(p, t1x, t1y) || !b->Tangente(p, t2x, t2y)) continue;
      if (std::fabs(t1x * t2x + t1y * t2y + 1) >= 1e-4) continue;
      // The arc arriving at p comes first, so that the merge stays
      // counter-clockwise.
      const TArc* premier = a->point_2 == p ? a : b;
      const TArc* second = premier == a ? b : a;
      if (second->point_1 != p) continue;
      const std::int32_t code = a->code, q1 = premier->point_1, q2 = second->point_2;
      const double xc = a->xc, yc = a->yc;
      Supprimer_courbe(arcs[1]);
      Supprimer_courbe(arcs[0]);
      Creer_arc(code, q1, q2, xc, yc);
    }
  }
}

// ---------------------------------------------------------------- transformations

TTrace_courbe TFenetre_iddao::Trace(std::int32_t courbe) {
  // The record holds coordinates, not point numbers, so it stays usable after the curve is deleted
  // or the geometry emptied. An unknown number gives a default record.
  TTrace_courbe t;
  const TCourbe* c = Geometrie_dao->courbes->Courbe(courbe);
  if (!c) return t;
  t.genre = c->Type_ligne();
  t.code = c->code;
  c->Extremites(t.x1, t.y1, t.x2, t.y2);
  if (const auto* a = dynamic_cast<const TArc*>(c)) {
    t.xc = a->xc;
    t.yc = a->yc;
  }
  return t;
}

namespace {

TTrace_courbe Transformer(const TTrace_courbe& c, const TTransformation& t) {
  TTrace_courbe r = c;
  t.Appliquer(c.x1, c.y1, r.x1, r.y1);
  t.Appliquer(c.x2, c.y2, r.x2, r.y2);
  if (c.genre != 1) {
    t.Appliquer(c.xc, c.yc, r.xc, r.yc);
    // A mirrored arc runs the other way: its ends change places.
    if (t.Genre == TTransformation::symetrie) {
      // The quarter from (1, 0) to (0, 1) about the origin, mirrored in the y axis, would run from
      // (-1, 0) to (0, 1); swapped, it goes counter-clockwise from (0, 1) to (-1, 0).
      std::swap(r.x1, r.x2);
      std::swap(r.y1, r.y2);
    }
  }
  return r;
}

}  // namespace

void TFenetre_iddao::Copier_courbe(const TTrace_courbe& c, const TTransformation& t) {
  const TTrace_courbe r = Transformer(c, t);
  // A thousandth of the usual precision, so that a copy joins only points practically in the same
  // place; Reconstruire uses the full value.
  const double tolerance = Precision_geometrique() * 0.001;
  if (r.genre == 1) Ajouter_segment(r.code, r.x1, r.y1, r.x2, r.y2, tolerance);
  else Ajouter_arc(r.code, r.x1, r.y1, r.x2, r.y2, r.xc, r.yc, tolerance);
}

void TFenetre_iddao::Repeter_courbe(const TTrace_courbe& c, const TTransformation& t, std::int32_t n) {
  TTrace_courbe courant = c;
  for (std::int32_t k = 1; k <= n; ++k) {
    // Each copy starts from the one before: a shift of 10 with n = 3 gives copies at 10, 20 and
    // 30.
    Copier_courbe(courant, t);
    courant = Transformer(courant, t);
  }
}

void TFenetre_iddao::Deplacer_courbe(std::int32_t courbe, const TTransformation& t) {
  if (!Geometrie->courbes->Courbe(courbe)) return;
  // Recorded before the deletion, since the copy is made from the old shape.
  const TTrace_courbe c = Trace(courbe);
  Supprimer_courbe(courbe);
  Copier_courbe(c, t);
}

void TFenetre_iddao::Dupliquer_courbe(std::int32_t courbe, const TTransformation& t, std::int32_t n) {
  if (!Geometrie->courbes->Courbe(courbe)) return;
  Repeter_courbe(Trace(courbe), t, n);
}

// ---------------------------------------------------------------- rebuild

void TFenetre_iddao::Reconstruire(bool redessiner) {
  TGeometrie& g = *Geometrie;
  // Merging comes first, so that cuts at points no longer needed vanish before the curves are
  // recorded.
  if (g.courbes->nombre > 0) Fusionner_courbes();
  // The records stay in memory: the geometry is emptied before they are
  // read back, and a file lost in between would lose it all.
  std::vector<TTrace_courbe> courbes;
  for (std::int32_t i = 1; i <= g.courbes->nombre; ++i) courbes.push_back(Trace(i));
  struct Noeud {
    double x, y, coefficient;
    std::int32_t genre;
  };
  std::vector<Noeud> noeuds;
  for (std::int32_t i = 1; i <= g.points->nombre; ++i) {
    const TPoint* p = g.points->Point(i);
    // Other points are not recorded: they come back only as ends of the curves added below.
    if (p->genre == 1 || p->genre == 2) noeuds.push_back({p->x, p->y, p->coefficient, p->genre});
  }
  g.Vider();
  if (redessiner && Dessin && Dessin->handle) Dessin->Mettre_a_jour();
  // With the full precision, close ends are welded into one point and a curve is split where an
  // end falls on it. Crossings without a common end are not searched for here.
  const double t = Precision_geometrique();
  for (const TTrace_courbe& c : courbes) {
    if (c.genre == 1) Ajouter_segment(c.code, c.x1, c.y1, c.x2, c.y2, t);
    else Ajouter_arc(c.code, c.x1, c.y1, c.x2, c.y2, c.xc, c.yc, t);
  }
  // Nodes follow the curves, so that the search finds the ends already re-created. A genre 2 node
  // in the middle of a merged segment is not found, and Ajouter_point splits the segment there
  // again; then genre and coefficient are restored.
  for (const Noeud& n : noeuds) {
    double x = n.x, y = n.y;
    std::int32_t p = g.points->Chercher(x, y, t);
    // A limit end that no curve holds any more is not re-created.
    if (p == 0 && n.genre == 2) p = Ajouter_point(n.x, n.y, t);
    if (p == 0) continue;
    g.points->Point(p)->genre = n.genre;
    g.points->Point(p)->coefficient = n.coefficient;
    Dessiner_point(p);
  }
  if (Barre_d_etat) Barre_d_etat->Effacer();
  Document_modifie();
}
