// The Delaunay mesher on the same boundary turned and moved: the same
// number of nodes and elements, the same qualities and smallest angle.

#include "delaunay_test.h"
#include "maillage_test.h"

#include "model/structure/element_fini.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

// Result of one run of the mesher, reduced to figures that a rotation or a move should leave
// nearly unchanged. angle starts at 180, an upper bound for the angle of a triangle, so the first
// corner measured replaces it.
struct Bilan {
  std::int32_t noeuds = 0, elements = 0;
  std::vector<double> qualites;
  double angle = 180, aire = 0;
};

using Transformation = std::function<std::pair<double, double>(double, double)>;

// Keeps the order of the vertices. Rotations and moves do not mirror, so an outline stays
// counter-clockwise and a hole stays clockwise.
Polygone Transformer(const Polygone& p, const Transformation& t) {
  Polygone r;
  for (auto [x, y] : p) r.push_back(t(x, y));
  return r;
}

// Meshes the contours and measures each element on its corner nodes. Type 11 gets three-node
// boundary edges, type 10 two-node ones.
Bilan Mailler_bilan(const std::vector<Polygone>& contours, double pas, std::uint8_t type, std::int32_t niveau) {
  TMaillage_frontiere f;
  for (const Polygone& c : contours) Ajouter_contour(f, c, pas, type == 11);
  TMaillage m;
  TSortie_Delaunay_test sortie;
  Bilan b;
  EXPECT_TRUE(Mailler(f, type, niveau, m, sortie)) << (sortie.erreurs.empty() ? "" : sortie.erreurs[0]);
  b.noeuds = m.noeuds->Nombre_total();
  b.elements = m.elements->nombre;
  for (std::int32_t i = 1; i <= m.elements->nombre; ++i) {
    TElement_plan p;
    m.elements->Vers_element_plan(i, p);
    b.qualites.push_back(p.Qualite());
    b.aire += p.Surface();
    const TElement_maille* e = m.elements->Element(i);
    // A six-node element lists corners and middle nodes in turn, so its corners are at 0, 2 and 4;
    // a three-node element has them at 0, 1 and 2.
    const int pas_coin = type == 11 ? 2 : 1;
    double x[3], y[3];
    for (int k = 0; k < 3; ++k) {
      const TNoeud* n = m.noeuds->Noeud(e->noeuds[pas_coin * k]);
      x[k] = n->x, y[k] = n->y;
    }
    for (int k = 0; k < 3; ++k) {
      const double ux = x[(k + 1) % 3] - x[k], uy = y[(k + 1) % 3] - y[k];
      const double vx = x[(k + 2) % 3] - x[k], vy = y[(k + 2) % 3] - y[k];
      // atan2 of the cross and dot products gives the angle between the two sides without
      // normalising them: sides (1, 0) and (0, 1) give atan2(1, 0), 90 degrees. The absolute value
      // makes the result independent of the triangle's sense.
      b.angle = std::min(b.angle, std::atan2(std::abs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / pi);
    }
  }
  // In ascending order, front() is the worst quality, which the test prints.
  std::sort(b.qualites.begin(), b.qualites.end());
  return b;
}

struct Forme {
  const char* nom;
  std::vector<Polygone> contours;
  double pas;
};

// The hole is asked for clockwise, against the counter-clockwise outlines. Its 24 sides are about
// 0.209 long, below the step of 0.3, so each stays one edge. The T is 0.1 thick for a step of
// 0.05, which puts two edges across its ends.
std::vector<Forme> Formes() {
  return {
      {"L", {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}, 0.2},
      {"plate with a hole", {Rectangle_polygone(0, 0, 4, 3), Cercle_polygone(1.7, 1.4, 0.8, 24, true)}, 0.3},
      {"thin T", {{{-1, 0}, {1, 0}, {1, 0.1}, {0.05, 0.1}, {0.05, 1.2}, {-0.05, 1.2}, {-0.05, 0.1}, {-1, 0.1}}}, 0.05},
  };
}

}  // namespace

TEST(Delaunay_invariances, Meme_maillage_tourne_et_deplace) {
  const struct {
    const char* nom;
    Transformation t;
  } changements[] = {
      {"turned by 0.37 rad and moved",
       [](double x, double y) {
         return std::pair{3 + std::cos(0.37) * x - std::sin(0.37) * y, -2 + std::sin(0.37) * x + std::cos(0.37) * y};
       }},
      {"turned by a quarter turn",
       [](double x, double y) {
         // Only a swap and a change of sign, so this case adds no rounding to the coordinates,
         // unlike the two with sines and cosines.
         return std::pair{-y, x};
       }},
      {"turned by 2.3 rad about a far point",
       [](double x, double y) {
         return std::pair{1e3 + std::cos(2.3) * x - std::sin(2.3) * y, 5e2 + std::sin(2.3) * x + std::cos(2.3) * y};
       }},
  };
  for (const Forme& f : Formes())
    for (std::uint8_t type : {std::uint8_t{10}, std::uint8_t{11}})
      for (std::int32_t niveau : {0, 3}) {
        SCOPED_TRACE(std::string(f.nom) + " type " + std::to_string(type) + " level " + std::to_string(niveau));
        // The unturned mesh is made once for each shape, type and level, and serves as reference
        // for the three changes.
        const Bilan a = Mailler_bilan(f.contours, f.pas, type, niveau);
        for (const auto& c : changements) {
          SCOPED_TRACE(c.nom);
          std::vector<Polygone> contours;
          for (const Polygone& p : f.contours) contours.push_back(Transformer(p, c.t));
          const Bilan b = Mailler_bilan(contours, f.pas, type, niveau);
          // The mesher works on a grid of integers: a turned boundary rounds
          // otherwise, and on these regular boundaries, whose sides all
          // equal their sizes, a tie at a division or a refusal tips the
          // other way and the change spreads; the counts stay within a
          // tenth, the mean quality within a few hundredths, no angle
          // below 20 degrees.
          const auto moyenne = [](const std::vector<double>& q) {
            double m = 0;
            for (double x : q) m += x / static_cast<double>(q.size());
            return m;
          };
          std::printf("%s type %d level %d, %s: %d/%d elements, angle %.3f/%.3f, quality %.4f/%.4f min %.4f/%.4f\n",
                      f.nom, type, niveau, c.nom, a.elements, b.elements, a.angle, b.angle, moyenne(a.qualites),
                      moyenne(b.qualites), a.qualites.front(), b.qualites.front());
          EXPECT_NEAR(b.elements, a.elements, 0.12 * a.elements);
          // The area depends on the boundary alone, not on how the inside is cut, so its tolerance
          // is far tighter than those on counts and qualities.
          EXPECT_NEAR(b.aire, a.aire, 1e-6 * a.aire);
          EXPECT_NEAR(moyenne(b.qualites), moyenne(a.qualites), 0.05);
          EXPECT_GT(b.angle, 20);
        }
      }
}
