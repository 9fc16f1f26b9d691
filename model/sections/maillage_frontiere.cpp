// Boundary discretisation of a section: every line number of the contour is
// cut into equal parts of the edge length that the target number of
// triangles gives; lines sharing a number are spread as one.

#include "model/sections/maillage_frontiere.h"

#include "foundation/geometrie_plane.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "model/sections/section_droite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

// A node number of 0 marks an absent node, as in a 2-node edge. Its slot then stays at (0, 0),
// which looks like a real position, so callers must test the number and not the coordinates.
void TElement_frontiere::Coordonnees(double (&x)[3], double (&y)[3]) const {
  for (int i = 0; i < 3; ++i) {
    x[i] = y[i] = 0;
    if (noeuds[i] == 0 || !proprietaire) continue;
    if (const TNoeud_frontiere* n = proprietaire->noeuds->Noeud(noeuds[i])) n->Coordonnees(x[i], y[i]);
  }
}

// Edges refer to nodes by number, so nodes and edges have to be emptied together.
void TMaillage_frontiere::Vider() {
  noeuds->Vider();
  elements->Vider();
  noeuds_isoles->Vider();
}

// The box starts inverted at 1e10 and -1e10, so a mesh without nodes returns minima greater than
// maxima.
void TMaillage_frontiere::Limites(double& xmin, double& ymin, double& xmax, double& ymax) const {
  xmin = ymin = 1e10;
  xmax = ymax = -1e10;
  for (std::int32_t i = 1; i <= noeuds->nombre; ++i) {
    const TNoeud_frontiere& n = *noeuds->Noeud(i);
    xmin = std::min(xmin, n.x);
    ymin = std::min(ymin, n.y);
    xmax = std::max(xmax, n.x);
    ymax = std::max(ymax, n.y);
  }
}

// Gives each node a 2 and then lowers the middle nodes of edges to 1; the position in the list is
// the node number. The range test on m skips edges whose middle number is no valid node.
std::unique_ptr<TEntiers> TMaillage_frontiere::Types_noeuds() const {
  auto types = std::make_unique<TEntiers>(std::max<std::int32_t>(noeuds->nombre, 1));
  for (std::int32_t i = 1; i <= noeuds->nombre; ++i) types->Ajouter(2);
  for (std::int32_t i = 1; i <= elements->nombre; ++i) {
    const std::int32_t m = elements->Element(i)->Noeud_milieu();
    if (m >= 1 && m <= types->nombre) types->Valeur(m) = 1;
  }
  return types;
}

namespace {

std::int32_t Debut_parcours(const TLigne_frontiere& l) { return l.sens == 2 ? l.second_point : l.premier_point; }

std::int32_t Fin_parcours(const TLigne_frontiere& l) { return l.sens == 2 ? l.premier_point : l.second_point; }

// Samples one line into points, in travel order, with its list's count.
void Echantillonner(const TLigne_frontiere& l, TPoints_2d& points) {
  double y1, z1, y2, z2, yc, zc;
  l.Extremites(y1, z1, y2, z2, yc, zc);
  // Only a sens of 2 samples backwards. The number of parts travels inside the list, so
  // Fixer_parametre must be called on points first.
  const std::uint8_t mode = l.sens == 2 ? 2 : 1;
  switch (l.type) {
    case TLigne_frontiere::segment: Discretiser_segment(mode, points, y1, z1, y2, z2); break;
    case TLigne_frontiere::arc: Discretiser_arc(mode, points, yc, zc, y1, z1, y2, z2); break;
    case TLigne_frontiere::cercle: Discretiser_cercle(mode, points, yc, zc, y1, z1); break;
    default: points.Vider(); break;
  }
}

// A null point list stays possible for a segment of no length: it still
// has its two ends.
void Completer_segment_nul(const TLigne_frontiere& l, TPoints_2d& points) {
  if (points.nombre > 0) return;
  double y1, z1, y2, z2, yc, zc;
  l.Extremites(y1, z1, y2, z2, yc, zc);
  if (l.sens == 2) {
    std::swap(y1, y2);
    std::swap(z1, z2);
  }
  // The list gets n + 1 points, the count callers index by: with 4 parts, four copies of the
  // starting end and then the other end.
  const std::int32_t n = std::max<std::int32_t>(points.parametre, 1);
  for (std::int32_t i = 0; i <= n; ++i) points.Ajouter(i < n ? y1 : y2, i < n ? z1 : z2);
}

}  // namespace

std::int32_t TSection_droite::Nombre_elements_conseille() const {
  // A negative code is the same shape turned a quarter turn, so it gets the same count.
  switch (std::abs(code_forme)) {
    case 1:
    case 38:
    case 39: return 400;
    case 33:
    case 125: return 500;
    default: return 300;
  }
}

// Turns the kept contour points into nodes, then cuts each composite line into n parts and links
// their nodes into edges. The edge length comes from aire, which must already be calculated. A
// failed insertion raises the global error and leaves the mesh empty, never half built.
void TSection_droite::Construire_maillage_frontiere(std::int32_t type_element, std::int32_t nombre_elements,
                                                    TMaillage_frontiere& frontiere) const {
  frontiere.Vider();
  auto echec = [&frontiere]() {
    Erreur_globale = true;
    Message_erreur(Message_numero(1755));
    frontiere.Vider();
  };

  // Points inside a composite line are no nodes.
  const std::int32_t nb_points = points->nombre;
  // Points are numbered from 1, so entry 0 is unused and a node number of 0 can mean that the
  // point has no node.
  std::vector<bool> candidat(static_cast<std::size_t>(nb_points) + 1, true);
  std::vector<std::int32_t> noeud_du_point(static_cast<std::size_t>(nb_points) + 1, 0);
  auto exclure = [&](std::int32_t p) {
    if (p >= 1 && p <= nb_points) candidat[static_cast<std::size_t>(p)] = false;
  };
  // Each group keeps the order of the line list, which must therefore be the travel order along
  // the composite line.
  std::vector<std::vector<const TLigne_frontiere*>> groupes(static_cast<std::size_t>(std::max(compteur_lignes, 0)) + 1);
  for (std::int32_t i = 1; i <= lignes->nombre; ++i) {
    const TLigne_frontiere* l = lignes->Ligne(i);
    if (l->numero_ligne >= 1 && l->numero_ligne <= compteur_lignes)
      groupes[static_cast<std::size_t>(l->numero_ligne)].push_back(l);
  }
  for (const auto& groupe : groupes) {
    if (groupe.size() < 2) continue;
    // For a group running 1-2, 2-3, 3-4, this drops points 2 and 3 and keeps 1 and 4, where
    // neighbouring lines attach.
    exclure(Fin_parcours(*groupe.front()));
    exclure(Debut_parcours(*groupe.back()));
    for (std::size_t j = 1; j + 1 < groupe.size(); ++j) {
      exclure(groupe[j]->premier_point);
      exclure(groupe[j]->second_point);
    }
  }
  for (std::int32_t p = 1; p <= nb_points; ++p) {
    if (!candidat[static_cast<std::size_t>(p)]) continue;
    const TPoint_frontiere& pt = *points->Point(p);
    const std::int32_t n = frontiere.noeuds->Ajouter(new TNoeud_frontiere(pt.y, pt.z));
    if (n == 0) return echec();
    noeud_du_point[static_cast<std::size_t>(p)] = n;
  }
  auto noeud_de = [&](std::int32_t p) {
    return (p >= 1 && p <= nb_points) ? noeud_du_point[static_cast<std::size_t>(p)] : 0;
  };

  // Side of an equilateral triangle of area aire / nombre_elements, from area = sqrt(3) / 4 * h^2.
  // An area of 0.01 and 300 triangles give about 0.0088. A count of zero or less gives h = 0 and
  // so the finest division.
  const double h = nombre_elements > 0 ? 2 * std::sqrt(aire / (nombre_elements * std::sqrt(3.0))) : 0;
  const double D = Plus_grande_dimension();
  TPoints_2d echantillons(100);
  TPoints_2d fins(100);
  for (std::int32_t k = 1; k <= compteur_lignes; ++k) {
    const auto& groupe = groupes[static_cast<std::size_t>(k)];
    if (groupe.empty()) continue;
    double L = 0;
    for (const TLigne_frontiere* l : groupe) L += l->Longueur();
    const double rapport = h > 0 ? L / h : 1e9;
    // The ratio is capped before the cast so that it fits a 32-bit integer.
    std::int32_t n = static_cast<std::int32_t>(std::nearbyint(std::min(rapport, 1e9)));
    n = std::clamp(n, 1, 1000);
    // A single part would join a circle's starting point to itself.
    if (groupe.size() == 1 && groupe.front()->type == TLigne_frontiere::cercle && n == 1) n = 3;
    // Type 11 edges use two parts each, so n must be even; the cap of 250 below is even too and
    // keeps this true. A ratio of 7.4 gives 7 parts, doubled to 14 for 7 edges.
    if (type_element == 11) n *= 2;
    if (n > 250) n = 250;

    echantillons.Fixer_parametre(n);
    if (groupe.size() == 1) {
      Echantillonner(*groupe.front(), echantillons);
      Completer_segment_nul(*groupe.front(), echantillons);
    } else {
      // A fine polyline along the whole group, then n equal lengths on it.
      std::vector<double> py, pz;
      for (const TLigne_frontiere* l : groupe) {
        std::int32_t parts = 1;
        // The chord count grows with the arc's share of the section size: an arc half as long as D
        // gets 126 chords.
        if (l->type == TLigne_frontiere::arc)
          parts = (D > 0 ? static_cast<std::int32_t>(250 * l->Longueur() / D) : 0) + 1;
        else if (l->type == TLigne_frontiere::cercle) parts = 999;
        fins.Fixer_parametre(parts);
        Echantillonner(*l, fins);
        Completer_segment_nul(*l, fins);
        // Later lines skip their first sample, which repeats the last point of the line before.
        for (std::int32_t j = py.empty() ? 1 : 2; j <= fins.nombre; ++j) {
          double y, z;
          fins.Point(j, y, z);
          py.push_back(y);
          pz.push_back(z);
        }
      }
      // The length is measured on the chords, not taken from L, so that the n equal steps end
      // exactly at the last point.
      double P = 0;
      for (std::size_t j = 1; j < py.size(); ++j) P += Distance(py[j - 1], pz[j - 1], py[j], pz[j]);
      echantillons.Vider();
      echantillons.Ajouter(py.front(), pz.front());
      std::vector<bool> place(static_cast<std::size_t>(n) + 2, false);
      std::vector<double> qy(static_cast<std::size_t>(n) + 2, 0), qz(static_cast<std::size_t>(n) + 2, 0);
      // A thirtieth of a step of tolerance lets rounding at a vertex lose no target; place then
      // stops the next chord from taking the same target again.
      const double marge = P / (30.0 * n);
      double pos = 0;
      for (std::size_t j = 1; j < py.size(); ++j) {
        const double len = Distance(py[j - 1], pz[j - 1], py[j], pz[j]);
        // A chord of no length would divide by zero in f.
        if (len > 0) {
          for (std::int32_t i = 2; i <= n; ++i) {
            if (place[static_cast<std::size_t>(i)]) continue;
            // Target i lies i - 1 steps from the start: with P = 3 and n = 3, targets 2 and 3 lie
            // at 1 and 2.
            const double q = (i - 1) * P / n;
            if (pos - marge < q && q <= pos + len + marge) {
              const double f = (q - pos) / len;
              qy[static_cast<std::size_t>(i)] = py[j - 1] + f * (py[j] - py[j - 1]);
              qz[static_cast<std::size_t>(i)] = pz[j - 1] + f * (pz[j] - pz[j - 1]);
              place[static_cast<std::size_t>(i)] = true;
            }
          }
        }
        pos += len;
      }
      for (std::int32_t i = 2; i <= n; ++i)
        echantillons.Ajouter(qy[static_cast<std::size_t>(i)], qz[static_cast<std::size_t>(i)]);
      // The list now holds n + 1 points like a single sampled line, so the node loop below serves
      // both cases.
      echantillons.Ajouter(py.back(), pz.back());
    }

    // s1 and s(n+1) are the nodes of the group's ends; the others are new.
    std::vector<std::int32_t> s(static_cast<std::size_t>(n) + 2, 0);
    // Reusing the end nodes is what joins neighbouring lines without duplicate nodes.
    s[1] = noeud_de(Debut_parcours(*groupe.front()));
    s[static_cast<std::size_t>(n) + 1] = noeud_de(Fin_parcours(*groupe.back()));
    for (std::int32_t i = 2; i <= n; ++i) {
      double y = 0, z = 0;
      echantillons.Point(i, y, z);
      const std::int32_t m = frontiere.noeuds->Ajouter(new TNoeud_frontiere(y, z));
      if (m == 0) return echec();
      s[static_cast<std::size_t>(i)] = m;
    }
    if (type_element == 11) {
      // Consecutive edges share an end node: n = 4 gives s1-s2-s3 and s3-s4-s5, the second number
      // being the middle node.
      for (std::int32_t i = 1; i + 2 <= n + 1; i += 2) {
        auto* e = new TElement_frontiere(&frontiere, s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>(i) + 1],
                                         s[static_cast<std::size_t>(i) + 2], 1);
        if (frontiere.elements->Ajouter(e) == 0) return echec();
      }
    } else {
      // Element type 10, and any other type, get 2-node edges.
      for (std::int32_t i = 1; i <= n; ++i) {
        auto* e = new TElement_frontiere(&frontiere, s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>(i) + 1],
                                         0, 1);
        if (frontiere.elements->Ajouter(e) == 0) return echec();
      }
    }
    if (k == 1) frontiere.premier_noeud = s[1];
  }
}

// Returns 2 with the values set, or 0 with all four at zero for a shape not listed. K matters only
// as equal to 8 or not.
std::int32_t TSection_droite::Axe_de_symetrie(std::int32_t K, double& X1, double& X2, double& X3, double& X4) const {
  X1 = X2 = X3 = X4 = 0;
  const double d1 = dimensions[0], d2 = dimensions[1], d3 = dimensions[2];
  const std::int32_t c = code_forme;
  const double w = d2 / 2 + d3;
  switch (std::abs(c)) {
    case 2:
    case 109:
    case 110:
      X1 = 10;
      X2 = -1;
      return 2;
    case 8:
    case 101:
    case 102:
    case 107:
    case 108:
      // A negative code swaps the two cases, following the quarter turn. With d1 = 0.2, d2 = 0.01
      // and d3 = 0.1, w is 0.105, and a positive code with K = 8 gives -0.2, 0.105, 0, 0.105.
      if ((c > 0 && K == 8) || (c < 0 && K != 8)) {
        X1 = -d1;
        X2 = w;
        X3 = 0;
        X4 = w;
      } else {
        X1 = w;
        X2 = d1;
        X3 = w;
        X4 = 0;
      }
      return 2;
    case 12:
    case 103:
    case 104:
      // Here the sign of the code counts only when K is not 8.
      if (K == 8) X1 = 10;
      else if (c > 0) X2 = 10;
      else X1 = -10;
      return 2;
    default: return 0;
  }
}
