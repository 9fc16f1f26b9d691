// The editing services that keep the geometry a connected graph: splits
// where a point lands on a curve, no doubled curves, intersections, merges
// of straight and circular continuations in the rebuild, and the points the
// rebuild keeps.

#include "plane/modeller/tests/fenetre_dao_essai.h"

#include "foundation/geometrie_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Services = Fenetre_dao_essai;

// Tolerance handed to the window's Ajouter_ calls. It is tiny beside shapes of side 1, yet far
// wider than the 1e-9 gap of the refused segment.
const double t = 1e-4;

// One row of the table: faire runs on an emptied geometry, and the three numbers are the totals it
// must leave, not the increase made by its last call.
struct Cas_service {
  const char* nom;
  std::function<void(TFenetre_dao&)> faire;
  std::int32_t points, segments, arcs;
};

}  // namespace

TEST_F(Services, Cas_des_services_d_edition) {
  const Cas_service cas[] = {
      {"point sur un segment le coupe",
       [](TFenetre_dao& f) {
         // The first segment brings 2 points. The second starts at (1, 0), inside the first, which
         // becomes two pieces: 2 + 1 segments on 4 points.
         f.Ajouter_segment(101, 0, 0, 2, 0, t);
         f.Ajouter_segment(101, 1, 0, 1, 1, t);
       },
       4, 3, 0},
      {"segment double ou retourne garde un segment",
       [](TFenetre_dao& f) {
         f.Ajouter_segment(101, 0, 0, 1, 0, t);
         f.Ajouter_segment(101, 0, 0, 1, 0, t);
         f.Ajouter_segment(101, 1, 0, 0, 0, t);
       },
       2, 1, 0},
      {"segment de 1e-9 refuse",
       [](TFenetre_dao& f) {
         // These points go straight into the list with no tolerance, so both exist although 1e-9
         // apart. The refusal then has to come from Creer_segment itself, and the two points stay.
         const std::int32_t a = f.Geometrie->points->Ajouter_point(0, 0);
         const std::int32_t b = f.Geometrie->points->Ajouter_point(1e-9, 0);
         f.Creer_segment(101, a, b);
       },
       2, 0, 0},
      {"point sur un cercle le coupe en deux arcs",
       [](TFenetre_dao& f) {
         // Equal ends (1, 0) make a full circle held by a single point. Adding (-1, 0) gives the
         // second point and two half circles.
         f.Ajouter_arc(101, 1, 0, 1, 0, 0, 0, t);
         f.Ajouter_point(-1, 0, t);
       },
       2, 0, 2},
      {"arc double refuse",
       [](TFenetre_dao& f) {
         f.Ajouter_arc(101, 1, 0, 0, 1, 0, 0, t);
         f.Ajouter_arc(101, 1, 0, 0, 1, 0, 0, t);
       },
       2, 0, 1},
      {"croisement de deux segments",
       [](TFenetre_dao& f) {
         // The diagonals meet at (1, 1): 4 ends and 1 crossing make 5 points, and each segment
         // becomes two. The arguments 1 and 2 below are curve numbers in order of creation.
         f.Ajouter_segment(101, 0, 0, 2, 2, t);
         f.Ajouter_segment(101, 0, 2, 2, 0, t);
         f.Intersections_segments(1, 2);
       },
       5, 4, 0},
      {"segment a travers un cercle",
       [](TFenetre_dao& f) {
         // The line y = 0.5 meets the unit circle at x = -0.866 and x = 0.866. Two segment ends,
         // the circle's own point and two crossings give 5 points.
         f.Ajouter_arc(101, 1, 0, 1, 0, 0, 0, t);
         f.Ajouter_segment(101, -2, 0.5, 2, 0.5, t);
         f.Intersections_courbes(2, 1);
       },
       // The circle's own point makes the third arc.
       5, 3, 3},
      {"deux cercles secants",
       [](TFenetre_dao& f) {
         // Unit circles about (0, 0) and (1.5, 0) cross at x = 0.75, on both sides of the axis.
         // Each circle carries its own point and the two crossings, hence three arcs each.
         f.Ajouter_arc(101, 1, 0, 1, 0, 0, 0, t);
         f.Ajouter_arc(101, 2.5, 0, 2.5, 0, 1.5, 0, t);
         f.Intersections_arcs(1, 2);
       },
       4, 0, 6},
  };
  for (const Cas_service& c : cas) {
    // Emptying first lets each case count from nothing and name its curves 1 and 2.
    G().Vider();
    c.faire(*fenetre);
    EXPECT_EQ(G().points->nombre, c.points) << c.nom;
    EXPECT_EQ(Segments(), c.segments) << c.nom;
    EXPECT_EQ(Arcs(), c.arcs) << c.nom;
  }
}

TEST_F(Services, Reconstruction_fusionne_les_continuations_et_garde_les_points_a_mailler) {
  // The first curve always has code 101 and code_2 belongs to the second. Equal codes let the
  // rebuild join the two, while 101 next to 102 must stay two curves.
  struct Cas {
    const char* nom;
    std::int32_t code_2;
    bool arcs;
    std::int32_t courbes;
  };
  for (const Cas& c : {Cas{"colineaires meme code", 101, false, 1},
                       {"colineaires codes differents", 102, false, 2},
                       {"arcs d'un meme cercle", 101, true, 1}}) {
    G().Vider();
    if (c.arcs) {
      fenetre->Ajouter_arc(101, 1, 0, 0, 1, 0, 0, t);
      fenetre->Ajouter_arc(c.code_2, 0, 1, -1, 0, 0, 0, t);
    } else {
      fenetre->Ajouter_segment(101, 0, 0, 1, 0, t);
      fenetre->Ajouter_segment(c.code_2, 1, 0, 3, 0, t);
    }
    fenetre->Reconstruire(false);
    EXPECT_EQ(G().courbes->nombre, c.courbes) << c.nom;
  }
  // The merged arc runs counter-clockwise from (1, 0) to (-1, 0).
  const TArc* a = G().courbes->Arc(1);
  // The arcs case comes last in the loop, so its geometry is still in place here; moving it up the
  // list would break these checks. Two quarter circles make the half turn expected below.
  ASSERT_NE(a, nullptr);
  double x1, y1, x2, y2;
  a->Extremites(x1, y1, x2, y2);
  EXPECT_NEAR(x1, 1, 1e-12);
  EXPECT_NEAR(x2, -1, 1e-12);
  EXPECT_NEAR(a->Ouverture(), std::acos(-1.0), 1e-9);

  // A limit end no curve holds disappears; a point to mesh stays.
  G().Vider();
  fenetre->Ajouter_segment(101, 0, 0, 1, 0, t);
  G().points->Ajouter_point(5, 5);
  G().points->Ajouter_point(6, 6);
  // Points 1 and 2 are the segment's ends and 3 and 4 are held by no curve. Kind 1 is the limit
  // end, kind 2 the point to mesh.
  G().points->Point(3)->genre = 1;
  G().points->Point(4)->genre = 2;
  G().points->Point(4)->coefficient = 2.5;
  fenetre->Reconstruire(false);
  ASSERT_EQ(G().points->nombre, 3);
  // Dropping point 3 moves point 4 down to number 3. Its x of 6 and its coefficient show that the
  // whole record moved with it.
  EXPECT_EQ(G().points->Point(3)->genre, 2);
  EXPECT_EQ(G().points->Point(3)->x, 6);
  EXPECT_EQ(G().points->Point(3)->coefficient, 2.5);
  EXPECT_TRUE(fenetre->Est_modifie());
}

TEST_F(Services, Bascule_de_contour_et_suppression_par_designation) {
  // The toggle swaps 101 and 102, but it is not its own inverse for every code: 154 gives 152. A
  // code such as 113 comes back unchanged.
  EXPECT_EQ(Code_bascule(101), 102);
  EXPECT_EQ(Code_bascule(154), 152);
  EXPECT_EQ(Code_bascule(102), 101);
  EXPECT_EQ(Code_bascule(113), 113);
  Cadrer(-1, -1, 4, 4);
  // The segment lies on y = 0 and the circle has radius 1 about (1, 2). The first click, (1, 3),
  // therefore falls on the circle and the second, (1.5, 0), on the segment.
  fenetre->Ajouter_segment(101, 0, 0, 2, 0, t);
  fenetre->Ajouter_arc(101, 1, 1, 1, 1, 1, 2, t);
  // Variant 1 takes segments only: the click on the circle is passed over;
  // with no segment left the loop ends by itself.
  Script(Clic(1, 3) + Clic(1.5, 0), false);
  fenetre->Supprimer_courbes(1);
  EXPECT_EQ(Segments(), 0);
  EXPECT_EQ(Arcs(), 1);
}
