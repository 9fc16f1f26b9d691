// The free and block meshers on the same geometry turned and moved: the
// block mesh the same, the free mesh as close as its integer grid allows.

#include "plane/modeller/maillage_blocs.h"
#include "plane/modeller/maillage_libre.h"
#include "plane/modeller/tests/controle_maillage.h"
#include "plane/modeller/tests/geometrie_essai.h"

#include "numerics/tests/delaunay_test.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each test meshes an outline as drawn, then the same outline sent through every entry of
// changements, and compares the two summaries. The drawing helpers pass points and arc centres
// through the member carte, so it has to be set before Libre or Blocs is called. Those two empty
// the geometry, redraw it, mesh it and return the figures Relever reads from the mesh. Free meshes
// are compared by count, area and mean quality, block meshes quality by quality.
struct Bilan {
  std::int32_t noeuds = 0, elements = 0;
  std::vector<double> qualites;
  double aire = 0;
};

// A geometry drawn through a map of the plane: points and arc centres
// alike.
using Carte = std::function<std::array<double, 2>(double, double)>;

class Invariances_maillage : public Geometrie_essai {
 protected:
  Carte carte = [](double x, double y) { return std::array<double, 2>{x, y}; };

  std::int32_t Point(double x, double y) {
    const auto p = carte(x, y);
    return P(p[0], p[1]);
  }
  void Contour(std::initializer_list<std::array<double, 2>> sommets) {
    // Points are numbered from 1, so the next one drawn is nombre + 1 and the outline may follow
    // others already in the geometry.
    const std::int32_t premier = g->points->nombre + 1;
    for (const auto& s : sommets) Point(s[0], s[1]);
    const auto n = static_cast<std::int32_t>(sommets.size());
    // The modulo closes the outline: with premier 1 and n = 4, the last side, k = 3, joins point 4
    // to point 1.
    for (std::int32_t k = 0; k < n; ++k) S(premier + k, premier + (k + 1) % n);
  }
  void Cercle(double xc, double yc, double r) {
    const std::int32_t p = Point(xc + r, yc);
    const auto c = carte(xc, yc);
    A(p, p, c[0], c[1]);
  }
  // A four-sided zone whose top is an arc about (1, -1).
  void Zone_cintree() {
    const std::int32_t a = Point(0, 0), b = Point(2, 0), c = Point(2, 1), d = Point(0, 1);
    S(a, b);
    S(b, c);
    // (2, 1) and (0, 1) both lie sqrt(5) from this centre, so the arc rises to about y = 1.236
    // midway.
    const auto centre = carte(1, -1);
    A(c, d, centre[0], centre[1]);
    S(d, a);
  }

  Bilan Relever() {
    Bilan b;
    b.noeuds = maillage->noeuds->Nombre_total();
    b.elements = maillage->elements->nombre;
    for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
      TElement_plan e;
      maillage->elements->Vers_element_plan(i, e);
      b.qualites.push_back(e.Qualite());
      b.aire += e.Surface();
    }
    // Sorting makes the lists comparable whatever order the elements were numbered in.
    std::sort(b.qualites.begin(), b.qualites.end());
    return b;
  }

  Bilan Libre(std::int32_t forme, std::int32_t commande) {
    g->Vider();
    if (forme == 0) {
      Contour({{{0, 0}}, {{2, 0}}, {{2, 1}}, {{1, 1}}, {{1, 2}}, {{0, 2}}});
    } else {
      Contour({{{0, 0}}, {{4, 0}}, {{4, 3}}, {{0, 3}}});
      Cercle(1.6, 1.3, 0.7);
    }
    EXPECT_TRUE(g->frontieres->Construire());
    EXPECT_TRUE(g->limites->Construire());
    g->parametres->nombre_elements = 250;
    TSortie_Delaunay_test sortie;
    TResultat_Delaunay etat;
    EXPECT_TRUE(Mailler_libre(*g, commande, sortie, etat, nullptr));
    return Relever();
  }

  Bilan Blocs(std::int32_t type) {
    g->Vider();
    Zone_cintree();
    EXPECT_TRUE(g->limites->Construire());
    // Sides facing each other need equal divisions or the block mesher refuses the zone. With the
    // four sides numbered as drawn, the bottom and the arc get 5 and the two uprights 3.
    for (std::int32_t i = 1; i <= g->limites->nombre; ++i) g->limites->Limite(i)->Fixer_nombre_divisions(i % 2 ? 5 : 3);
    EXPECT_TRUE(Mailler_par_blocs(*g, nullptr, type));
    return Relever();
  }
};

// The free mesher's Delaunay grid of integers rounds a turned boundary
// otherwise, and a tie tips: the counts stay within a tenth, the mean
// quality within a few hundredths.
void Comparer_libre(const Bilan& a, const Bilan& b) {
  // With 200 elements in a, b may differ by up to 24.
  EXPECT_NEAR(b.elements, a.elements, 0.12 * a.elements);
  EXPECT_NEAR(b.aire, a.aire, 1e-6 * a.aire);
  double qa = 0, qb = 0;
  for (double q : a.qualites) qa += q / static_cast<double>(a.qualites.size());
  for (double q : b.qualites) qb += q / static_cast<double>(b.qualites.size());
  EXPECT_NEAR(qb, qa, 0.05);
}

// The block mesher maps its grid onto the zone: the same mesh, turned.
void Comparer(const Bilan& a, const Bilan& b) {
  EXPECT_EQ(b.noeuds, a.noeuds);
  EXPECT_EQ(b.elements, a.elements);
  EXPECT_NEAR(b.aire, a.aire, 1e-9 * a.aire);
  // A size mismatch has to stop here, since the loop indexes both lists with the range of a.
  ASSERT_EQ(b.qualites.size(), a.qualites.size());
  for (std::size_t i = 0; i < a.qualites.size(); ++i) EXPECT_NEAR(b.qualites[i], a.qualites[i], 1e-6) << i;
}

const struct {
  const char* nom;
  Carte carte;
} changements[] = {
    {"turned by 0.61 rad and moved",
     [](double x, double y) {
       return std::array<double, 2>{5 + std::cos(0.61) * x - std::sin(0.61) * y,
                                    -1 + std::sin(0.61) * x + std::cos(0.61) * y};
     }},
    {"turned by a quarter turn",
     [](double x, double y) {
       // A quarter turn only swaps and negates coordinates, so it adds no rounding: (2, 1) becomes
       // (-1, 2).
       return std::array<double, 2>{-y, x};
     }},
};

}  // namespace

TEST_F(Invariances_maillage, Maillage_libre_tourne) {
  for (std::int32_t forme : {0, 1})
    for (std::int32_t commande : {479, 480}) {
      SCOPED_TRACE("shape " + std::to_string(forme) + " command " + std::to_string(commande));
      // The loop below leaves the last map in carte, so the identity must be put back before the
      // reference mesh is drawn.
      carte = [](double x, double y) { return std::array<double, 2>{x, y}; };
      const Bilan a = Libre(forme, commande);
      for (const auto& c : changements) {
        SCOPED_TRACE(c.nom);
        carte = c.carte;
        Comparer_libre(a, Libre(forme, commande));
      }
    }
}

TEST_F(Invariances_maillage, Maillage_par_blocs_tourne) {
  // On a 4 by 4 grid, types 10 and 11 give 32 triangles where 12, 13 and 14 give 16
  // quadrilaterals.
  for (std::int32_t type : {10, 11, 12, 13, 14}) {
    SCOPED_TRACE("type " + std::to_string(type));
    carte = [](double x, double y) { return std::array<double, 2>{x, y}; };
    const Bilan a = Blocs(type);
    for (const auto& c : changements) {
      SCOPED_TRACE(c.nom);
      carte = c.carte;
      Comparer(a, Blocs(type));
    }
  }
}
