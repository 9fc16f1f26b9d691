// Boundary discretisations of simple domains and the checks every mesh of
// them must pass, for the mesher's tests.
#pragma once

#include "model/sections/maillage_frontiere.h"
#include "numerics/delaunay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using Polygone = std::vector<std::pair<double, double>>;

// The mesher's output kept for inspection.
class TSortie_Delaunay_test : public TSortie_Delaunay {
 public:
  // The line counter follows both explicit positioning and added lines, as a caller that mixes the
  // two expects.
  void Fixer_ligne(std::int32_t n) override { ligne = n; }
  void Ajouter_ligne(const std::string& texte) override {
    ++ligne;
    lignes.push_back(texte);
  }
  // Cells are counted and their text dropped.
  void Ecrire_case(std::int32_t, std::int32_t, const std::string&, std::int32_t) override { ++cases; }
  // Messages are kept in order, so that a test can check both how many came and what they say.
  void Message_erreur(const std::string& texte) override { erreurs.push_back(texte); }
  void Curseur(bool) override {}

  std::int32_t ligne = 0;
  std::int32_t cases = 0;
  std::vector<std::string> lignes, erreurs;
};

// Appends a closed contour whose sides are cut into pieces of about pas,
// as 2-node edges (drapeau 1) or 3-node ones (middle node at the middle).
inline void Ajouter_contour(TMaillage_frontiere& f, const Polygone& p, double pas, bool trois_noeuds = false,
                            std::uint8_t drapeau = 1) {
  // Numbers start at 1, so the first node added here gets the present count plus one. The last
  // edge needs it to close the contour, which also allows several contours in one boundary.
  std::int32_t premier = f.noeuds->nombre + 1;
  std::vector<std::int32_t> sommets;
  for (std::size_t i = 0; i < p.size(); ++i) {
    auto [x1, y1] = p[i];
    // The modulo joins the last vertex to the first; the caller does not repeat the first point.
    auto [x2, y2] = p[(i + 1) % p.size()];
    // Rounded up, so pieces are never longer than pas beyond rounding: a side of 1 with pas 0.3
    // gives 4 pieces of 0.25. The 1e-9 keeps a quotient such as 10.0000000001 from giving 11. At
    // least one piece is made, even on a side shorter than pas.
    int n = std::max(1, static_cast<int>(std::ceil(std::hypot(x2 - x1, y2 - y1) / pas - 1e-9)));
    // Stops before the end of the side: that vertex is the first node of the next side, and adding
    // it here would double it.
    for (int k = 0; k < n; ++k) {
      double t = static_cast<double>(k) / n;
      sommets.push_back(f.noeuds->Ajouter(new TNoeud_frontiere(x1 + t * (x2 - x1), y1 + t * (y2 - y1))));
      if (trois_noeuds) {
        // Halfway between the parameters k / n and (k + 1) / n; with n = 4, the first middle node
        // is at 0.125.
        double u = (k + 0.5) / n;
        sommets.push_back(f.noeuds->Ajouter(new TNoeud_frontiere(x1 + u * (x2 - x1), y1 + u * (y2 - y1))));
      }
    }
  }
  std::size_t n = sommets.size();
  if (trois_noeuds) {
    // sommets holds ends and middle nodes in turn, hence the step of 2. The last edge has no
    // following entry and ends on premier.
    for (std::size_t i = 0; i < n; i += 2)
      f.elements->Ajouter(
          new TElement_frontiere(&f, sommets[i], sommets[i + 1], i + 2 < n ? sommets[i + 2] : premier, drapeau));
  } else {
    // The third node number is 0 for a two-node edge.
    for (std::size_t i = 0; i < n; ++i)
      f.elements->Ajouter(new TElement_frontiere(&f, sommets[i], i + 1 < n ? sommets[i + 1] : premier, 0, drapeau));
  }
}

// A circle of n edges whose nodes, middle nodes included, lie on the arc;
// horaire gives a hole.
inline void Ajouter_cercle(TMaillage_frontiere& f, double cx, double cy, double r, int n, bool trois_noeuds,
                           bool horaire = false) {
  std::int32_t premier = f.noeuds->nombre + 1;
  // With three-node edges the circle gets twice as many nodes: even k are ends, odd k are middle
  // nodes. For n = 48 this makes 96 nodes and 48 edges.
  int m = trois_noeuds ? 2 * n : n;
  double sens = horaire ? -1 : 1;
  for (int k = 0; k < m; ++k) {
    // The angle is taken directly from k rather than accumulated, so rounding does not build up
    // round the circle. A negative sense runs clockwise.
    double a = sens * 2 * std::numbers::pi * k / m;
    f.noeuds->Ajouter(new TNoeud_frontiere(cx + r * std::cos(a), cy + r * std::sin(a)));
  }
  int pas = trois_noeuds ? 2 : 1;
  for (int k = 0; k < m; k += pas) {
    // The edge that would run past the last node returns to premier.
    std::int32_t a = premier + k, b = k + pas < m ? premier + k + pas : premier;
    if (trois_noeuds) f.elements->Ajouter(new TElement_frontiere(&f, a, a + 1, b, 1));
    else f.elements->Ajouter(new TElement_frontiere(&f, a, b, 0, 1));
  }
}

// A tube of radii R and r cut by a slot of width s across the wall at
// angle 0, as one contour of 3-node edges with their middle nodes on the
// arcs.
inline void Tube_fendu(TMaillage_frontiere& f, double R, double r, double s, int n) {
  // Half the slot seen from the centre, for each radius. Both arcs then end at heights of plus and
  // minus s / 2, so the slot has parallel faces. For s = 0.05 the angles are about 0.00625 at R =
  // 4 and 0.00667 at r = 3.75.
  const double aR = std::asin(s / 2 / R), ar = std::asin(s / 2 / r);
  std::vector<std::pair<double, double>> points;
  // Counter-clockwise along the outer arc, from one lip of the slot to the other. The 2n + 1
  // points begin and end with an edge end, with middle nodes at odd positions.
  for (int k = 0; k <= 2 * n; ++k) {
    double a = aR + (2 * std::numbers::pi - 2 * aR) * k / (2 * n);
    points.emplace_back(R * std::cos(a), R * std::sin(a));
  }
  auto milieu = [](std::pair<double, double> p, std::pair<double, double> q) {
    return std::pair{(p.first + q.first) / 2, (p.second + q.second) / 2};
  };
  // First point of the inner arc, worked out ahead because the middle of the slot's face is needed
  // before that arc is added.
  std::pair<double, double> fin_r{r * std::cos(-ar), r * std::sin(-ar)};
  // This point takes the odd position 2n + 1. Without it the inner arc would start on an odd
  // position and its ends and middle nodes would change places.
  points.push_back(milieu(points.back(), fin_r));
  for (int k = 0; k <= 2 * n; ++k) {
    // The inner arc runs back clockwise, so that the wall stays on the left of the whole contour.
    double a = -ar - (2 * std::numbers::pi - 2 * ar) * k / (2 * n);
    points.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  // Middle of the second face, which closes the contour. In all there are 4n + 4 points and 2n + 2
  // edges: 388 and 194 for n = 96.
  points.push_back(milieu(points.back(), points.front()));
  std::int32_t premier = f.noeuds->nombre + 1;
  for (auto [x, y] : points) f.noeuds->Ajouter(new TNoeud_frontiere(x, y));
  const std::int32_t m = static_cast<std::int32_t>(points.size());
  for (std::int32_t k = 0; k < m; k += 2)
    f.elements->Ajouter(
        new TElement_frontiere(&f, premier + k, premier + k + 1, k + 2 < m ? premier + k + 2 : premier, 1));
}

// An open polyline inside the domain, as 2-node interior lines (drapeau 0).
inline void Ajouter_ligne_interieure(TMaillage_frontiere& f, double x1, double y1, double x2, double y2, int n) {
  // Both ends are new nodes, even where the boundary already has one at that place. To share a
  // contour node, the caller must build the edges itself.
  std::int32_t precedent = f.noeuds->Ajouter(new TNoeud_frontiere(x1, y1));
  for (int k = 1; k <= n; ++k) {
    double t = static_cast<double>(k) / n;
    std::int32_t i = f.noeuds->Ajouter(new TNoeud_frontiere(x1 + t * (x2 - x1), y1 + t * (y2 - y1)));
    f.elements->Ajouter(new TElement_frontiere(&f, precedent, i, 0, 0));
    precedent = i;
  }
}

// Counter-clockwise when x0 < x1 and y0 < y1, starting at (x0, y0). Tests that name nodes by
// number rely on this order.
inline Polygone Rectangle_polygone(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Vertices only, the first at angle 0. Ajouter_contour may cut the chords further, and the nodes
// it adds then lie on the chord, not on the arc.
inline Polygone Cercle_polygone(double cx, double cy, double r, int n, bool horaire = false) {
  Polygone p;
  for (int k = 0; k < n; ++k) {
    double a = 2 * std::numbers::pi * k / n * (horaire ? -1 : 1);
    p.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return p;
}

// Counts the sides crossed by a ray going right from the point; an odd count means inside,
// whatever the sense of the polygon. In the unit square, (0.5, 0.5) crosses only the side x = 1.
inline bool Dans_polygone(const Polygone& p, double x, double y) {
  bool dedans = false;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    auto [xi, yi] = p[i];
    auto [xj, yj] = p[j];
    // One end strictly above and the other not: a vertex at the ray's height is counted
    // consistently, and horizontal sides are passed over before the division by yj - yi.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dedans = !dedans;
  }
  return dedans;
}

// Figures gathered by Verifier_triangles; the angle is in degrees, and 180 stands until a triangle
// is measured.
struct Bilan_triangles {
  double aire = 0;
  double angle_minimal = 180;
  std::int32_t nombre = 0;
};

// Triangles counter-clockwise, segments sides, the area in real units.
inline Bilan_triangles Verifier_triangles(const TTriangulation_de_Delaunay& m) {
  Bilan_triangles b;
  const TNoeuds_Delaunay& n = *m.noeuds;
  const TTriangles_Delaunay& t = *m.triangles;
  b.nombre = t.nombre;
  for (std::int32_t i = 1; i <= t.nombre; ++i) {
    const TTriangle* tr = t.Triangle(i);
    EXPECT_GT(tr->Double_aire(), 0) << "triangle " << i;
    // Grid units are real ones times echelle, so areas divide by its square. Half a unit square at
    // scale 44340 has a double area of 44340 squared, which gives 0.5.
    b.aire += tr->Double_aire() / 2.0 / (n.echelle * n.echelle);
    std::int32_t x[3], y[3];
    tr->Coordonnees(x, y);
    for (int k = 0; k < 3; ++k) {
      double ux = x[(k + 1) % 3] - x[k], uy = y[(k + 1) % 3] - y[k];
      double vx = x[(k + 2) % 3] - x[k], vy = y[(k + 2) % 3] - y[k];
      double a = std::atan2(std::abs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / std::numbers::pi;
      b.angle_minimal = std::min(b.angle_minimal, a);
    }
  }
  const TSegments_frontiere& s = *m.segments;
  for (std::int32_t i = 1; i <= s.nombre; ++i) {
    const TSegment_frontiere* g = s.Segment(i);
    // Triangle_par_arete takes a directed side and gives 0 when no triangle has it. An interior
    // line may be followed in either direction, so both are tried.
    bool cote = t.Triangle_par_arete(g->a, g->b) != 0 || t.Triangle_par_arete(g->b, g->a) != 0;
    EXPECT_TRUE(cote) << "segment " << i;
    // Contour segments come first in the list. They must be sides in their own direction a to b,
    // which puts the counter-clockwise triangle, and so the domain, on their left.
    if (i <= s.nombre_segments_contour) {
      EXPECT_NE(t.Triangle_par_arete(g->a, g->b), 0);
    }
  }
  return b;
}

// No node strictly inside a circumcircle unless a segment hides it from the
// triangle.
inline std::int32_t Violations_delaunay(const TTriangulation_de_Delaunay& m) {
  const TNoeuds_Delaunay& n = *m.noeuds;
  const TTriangles_Delaunay& t = *m.triangles;
  const TSegments_frontiere& s = *m.segments;
  // Only nodes that are corners of a triangle are tested; others in the table are not part of the
  // mesh. The extra place lets numbers from 1 serve as indices.
  std::vector<bool> utilise(static_cast<std::size_t>(n.nombre) + 1, false);
  for (std::int32_t i = 1; i <= t.nombre; ++i)
    for (std::int32_t v : {t.Triangle(i)->v1, t.Triangle(i)->v2, t.Triangle(i)->v3})
      utilise[static_cast<std::size_t>(v)] = true;
  // Tells whether a segment stands between the two points, from the signs of four orientations.
  auto coupe = [&](double px, double py, double qx, double qy) {
    for (std::int32_t k = 1; k <= s.nombre; ++k) {
      const TNoeud_Delaunay *a = n.Noeud(s.Segment(k)->a), *b = n.Noeud(s.Segment(k)->b);
      auto o = [](double ax, double ay, double bx, double by, double cx, double cy) {
        return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
      };
      double o1 = o(a->x, a->y, b->x, b->y, px, py), o2 = o(a->x, a->y, b->x, b->y, qx, qy);
      double o3 = o(px, py, qx, qy, a->x, a->y), o4 = o(px, py, qx, qy, b->x, b->y);
      // The second product is strict, so a segment that touches the line of sight only with its
      // end hides nothing. A node that ends a segment is therefore not hidden by that segment.
      if (o1 * o2 <= 0 && o3 * o4 < 0) return true;
    }
    return false;
  };
  std::int32_t violations = 0;
  for (std::int32_t i = 1; i <= t.nombre; ++i) {
    const TTriangle* tr = t.Triangle(i);
    std::int32_t x[3], y[3];
    tr->Coordonnees(x, y);
    // The centroid is strictly inside the triangle and serves as the viewpoint from which a node
    // is visible or hidden.
    double gx = (x[0] + x[1] + x[2]) / 3.0, gy = (y[0] + y[1] + y[2]) / 3.0;
    for (std::int32_t v = 1; v <= n.nombre; ++v) {
      if (!utilise[static_cast<std::size_t>(v)] || tr->A_sommet(v)) continue;
      const TNoeud_Delaunay* p = n.Noeud(v);
      double d = std::hypot(p->x - tr->cx, p->y - tr->cy);
      // The margin keeps nodes on the circle itself, such as the fourth corner of a square, from
      // counting through rounding. The costly search through the segments runs only for nodes
      // inside the circle.
      if (d < tr->rayon * (1 - 1e-9) && !coupe(gx, gy, p->x, p->y)) ++violations;
    }
  }
  return violations;
}
