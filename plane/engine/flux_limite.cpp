// Heat flow through a limit.

#include "plane/engine/flux_limite.h"

#include "foundation/types_calcul.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"

#include <cmath>
#include <numbers>

// Integrates the nodal heat flux along a chain of nodes, edge by edge, with Gauss points.
// Neighbouring edges share their end node, so the index advances by one node for linear edges and
// two for quadratic ones. An edge with a missing node or result is left out of the sum.
double Flux_a_travers_limite(const TStructure_plane& s, TFichier_resultats& store,
                             const std::vector<std::int32_t>& noeuds) {
  const bool axi = s.Axisymetrique();
  const std::int32_t m = s.degre == 2 ? 3 : 2;
  double total = 0;
  for (std::size_t d = 0; d + static_cast<std::size_t>(m) <= noeuds.size(); d += static_cast<std::size_t>(m - 1)) {
    double x[3] = {}, y[3] = {}, qx[3] = {}, qy[3] = {};
    bool bon = true;
    for (std::int32_t k = 0; k < m && bon; ++k) {
      const std::int32_t i = noeuds[d + static_cast<std::size_t>(k)];
      const TNoeud* n = s.noeuds->Noeud(i);
      const auto r = n != nullptr ? store.Lire_noeud(i) : nullptr;
      if (r == nullptr) {
        bon = false;
        break;
      }
      x[k] = n->x, y[k] = n->y, qx[k] = r->Flux_x(), qy[k] = r->Flux_y();
    }
    if (!bon) continue;
    const double t = axi ? 0 : s.Epaisseur_sur_cote(noeuds[d], noeuds[d + 1]);
    const std::int32_t np = (m == 3 || axi) ? 3 : 1;
    double a[3], w[3];
    Points_de_gauss(np, a, w);
    for (std::int32_t g = 0; g < np; ++g) {
      double N[3] = {}, dN[3] = {};
      Fonctions_de_forme_1d(m, N, dN, a[g]);
      double dx = 0, dy = 0, fx = 0, fy = 0, r = 0;
      for (std::int32_t k = 0; k < m; ++k) {
        dx += dN[k] * x[k], dy += dN[k] * y[k];
        fx += N[k] * qx[k], fy += N[k] * qy[k];
        r += N[k] * x[k];
      }
      if (r < 1e-10) r = 0;
      const double f = w[g] * (axi ? 2 * std::numbers::pi * r : t);
      // Flow towards the left of the direction of travel counts as positive, so reversing the list
      // changes the sign. Along +x, length 2, fy = 3 and thickness 0.5 give 3.
      total += (fy * dx - fx * dy) * f;
    }
  }
  return total;
}
