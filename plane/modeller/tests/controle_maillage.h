/*
 * Walks a mesh twice, first its elements and then its nodes, reporting faults through non-fatal
 * expectations so that one run lists them all. The area and the worst shape figures are gathered
 * on the way and returned, with no comparison to the domain's area made here.
 */
#pragma once
// Checks that every mesh of a geometry must pass: positive Jacobians,
// limit nodes on their limit's curves, total area equal to the domain's.

#include "model/structure/element_fini.h"
#include "model/maillage/maillage.h"
#include "plane/modeller/geometrie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// The minima start at or above what can be measured, so the first element replaces them; a mesh
// without elements returns these values.
struct Bilan_maillage {
  double aire = 0;
  double angle_minimal = 180;
  double rapport_minimal = 1e30;
};

inline Bilan_maillage Controler_maillage(const TGeometrie& g, const TMaillage& m, double tolerance) {
  Bilan_maillage b;
  for (std::int32_t i = 1; i <= m.elements->nombre; ++i) {
    TElement_plan E;
    m.elements->Vers_element_plan(i, E);
    double rmin = 0, rmax = 0;
    E.Extremes_nodaux(rmin, rmax);
    b.rapport_minimal = std::min(b.rapport_minimal, rmin);
    const double s = E.Surface();
    EXPECT_GT(s, 0) << "element " << i;
    b.aire += s;
    std::int32_t n = 0;
    double xs[10], ys[10];
    m.elements->Element(i)->Sommets(n, xs, ys);
    double signe = 0;
    for (std::int32_t k = 0; k < n; ++k) {
      const std::int32_t a = (k + n - 1) % n, c = (k + 1) % n;
      const double ux = xs[a] - xs[k], uy = ys[a] - ys[k], vx = xs[c] - xs[k], vy = ys[c] - ys[k];
      // Sums to twice the signed area of the corner polygon, positive when the corners turn
      // counter-clockwise.
      signe += xs[k] * ys[c] - xs[c] * ys[k];
      // The clamp keeps round-off from pushing a cosine past 1, where acos gives NaN.
      const double angle =
          std::acos(std::clamp((ux * vx + uy * vy) / std::hypot(ux, uy) / std::hypot(vx, vy), -1.0, 1.0));
      b.angle_minimal = std::min(b.angle_minimal, angle * 180 / std::numbers::pi);
    }
    EXPECT_GT(signe, 0) << "element " << i << " turns clockwise";
  }
  EXPECT_GT(b.rapport_minimal, 0);
  for (std::int32_t i = 1; i <= m.noeuds->nombre; ++i) {
    const TNoeud* n = m.noeuds->Noeud_principal(i);
    // Only nodes with a positive limit code must lie on a curve.
    if (n->code <= 0) continue;
    bool sur = false;
    for (std::int32_t c = 1; c <= g.courbes->nombre && !sur; ++c) {
      const TCourbe* k = g.courbes->Courbe(c);
      // Copies, so the node keeps its position whatever Point_proche does with them.
      double x = n->x, y = n->y;
      sur = k->limite == n->code && k->Point_proche(x, y, tolerance);
    }
    EXPECT_TRUE(sur) << "node " << i << " off limit " << n->code;
  }
  return b;
}
