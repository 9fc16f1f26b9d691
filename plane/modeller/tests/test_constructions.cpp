// The constructions of the palettes against hand results, and a few
// palette commands run end to end with scripted picks and typed values.

#include "plane/modeller/constructions_dao.h"
#include "plane/modeller/palettes_dao.h"
#include "plane/modeller/tests/fenetre_dao_essai.h"

#include "foundation/textes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0);

void Egal(TPoint_2d p, double x, double y, const char* quoi) {
  EXPECT_NEAR(p.x, x, 1e-9) << quoi;
  EXPECT_NEAR(p.y, y, 1e-9) << quoi;
}

// The arc's sweep, counter-clockwise from a to b.
double Ouverture(const TArc_construit& a) {
  const double t1 = std::atan2(a.a.y - a.c.y, a.a.x - a.c.x), t2 = std::atan2(a.b.y - a.c.y, a.b.x - a.c.x);
  double d = t2 - t1;
  while (d <= 0) d += 2 * std::acos(-1.0);
  return d;
}

}  // namespace

TEST(Constructions, Codes_de_trait) {
  EXPECT_EQ(Code_style(101, 3), 103);
  EXPECT_EQ(Code_couleur(103, 20), 203);
}

TEST(Constructions, Arcs_sur_une_corde) {
  TArc_construit a;
  // Through three points: the order is kept, or the ends exchanged.
  ASSERT_TRUE(Arc_sur_corde(1, {1, 0}, {-1, 0}, {0, 1}, {}, 0, a));
  Egal(a.c, 0, 0, "centre");
  Egal(a.a, 1, 0, "origine");
  ASSERT_TRUE(Arc_sur_corde(1, {1, 0}, {-1, 0}, {0, -1}, {}, 0, a));
  Egal(a.a, -1, 0, "origine echangee");
  EXPECT_FALSE(Arc_sur_corde(1, {0, 0}, {1, 0}, {2, 0}, {}, 0, a));
  // Quarter circles on the chord (0, 0) (2, 0).
  ASSERT_TRUE(Arc_sur_corde(3, {0, 0}, {2, 0}, {1, -0.5}, {}, 0, a));
  Egal(a.c, 1, 1, "quart vers le bas");
  EXPECT_NEAR(Ouverture(a), std::acos(-1.0) / 2, 1e-9);
  ASSERT_TRUE(Arc_sur_corde(3, {0, 0}, {2, 0}, {1, 0.5}, {}, 0, a));
  Egal(a.c, 1, -1, "quart vers le haut");
  // Radius 1 on a chord of 2 is too small; radius 2 gives the minor arc
  // with the centre on the left, the major one otherwise.
  EXPECT_FALSE(Arc_sur_corde(4, {0, 0}, {2, 0}, {1, -0.5}, {1, 5}, 1, a));
  ASSERT_TRUE(Arc_sur_corde(4, {0, 0}, {2, 0}, {1, -0.5}, {1, 5}, 2, a));
  Egal(a.c, 1, r3, "arc mineur");
  EXPECT_NEAR(Ouverture(a), std::acos(-1.0) / 3, 1e-9);
  ASSERT_TRUE(Arc_sur_corde(4, {0, 0}, {2, 0}, {1, -0.5}, {1, -5}, 2, a));
  Egal(a.c, 1, -r3, "arc majeur");
  EXPECT_NEAR(Ouverture(a), 5 * std::acos(-1.0) / 3, 1e-9);
}

TEST(Constructions, Arcs_par_centre) {
  TArc_construit a;
  ASSERT_TRUE(Arc_centre_angle({1, 1}, {2, 1}, std::acos(-1.0) / 2, a));
  Egal(a.b, 1, 2, "quart");
  EXPECT_FALSE(Arc_centre_angle({1, 1}, {2, 1}, 0, a));
  // The end is brought onto the circle; the arc passes by the side point.
  ASSERT_TRUE(Arc_centre_extremites({0, 0}, {1, 0}, {0, 3}, {-1, -1}, a));
  Egal(a.a, 0, 1, "origine");
  Egal(a.b, 1, 0, "extremite");
}

TEST(Constructions, Raccords_et_tangentes) {
  TArc_construit a;
  ASSERT_TRUE(Raccord_droites({-3, 0}, {0, 0}, {0, 0}, {0, 5}, {2, 2}, 1, a));
  Egal(a.c, 1, 1, "centre du raccord");
  // Less than half a turn: from (0, 1) to (1, 0) by the corner.
  Egal(a.a, 0, 1, "point tangent 1");
  Egal(a.b, 1, 0, "point tangent 2");
  EXPECT_FALSE(Raccord_droites({0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5, 0.5}, 0.2, a));

  TPoint_2d t;
  ASSERT_TRUE(Tangente_point_cercle({2, 0}, {0, 0}, 1, {0, 1}, t));
  Egal(t, 0.5, r3 / 2, "tangente d'un point");
  EXPECT_FALSE(Tangente_point_cercle({0.5, 0}, {0, 0}, 1, {0, 1}, t));

  TSegment_construit s;
  ASSERT_TRUE(Tangente_deux_cercles({0, 0}, 1, {0, 1}, {4, 0}, 1, {4, 1}, s));
  Egal(s.a, 0, 1, "tangente exterieure");
  Egal(s.b, 4, 1, "tangente exterieure");
  ASSERT_TRUE(Tangente_deux_cercles({0, 0}, 1, {0, 1}, {4, 0}, 1, {4, -1}, s));
  // The crossing tangent passes through (2, 0).
  EXPECT_NEAR((s.b.y - s.a.y) * (2 - s.a.x) - (s.b.x - s.a.x) * (0 - s.a.y), 0, 1e-9);
  EXPECT_NEAR(std::hypot(s.a.x, s.a.y), 1, 1e-9);

  // Tangent at 90 degrees to the circle of radius 2, picked on its left.
  Egal(Point_tangent({0, 0}, 2, {-2, 0.1}, -1, 0), -2, 0, "tangente inclinee");

  // Two circles of radius 1 four apart, filleted from outside above.
  ASSERT_TRUE(Raccord_cercles({0, 0}, 1, {0, 1}, {4, 0}, 1, {4, 1}, {2, 3}, 2, a));
  Egal(a.c, 2, std::sqrt(5.0), "centre du raccord de cercles");
  EXPECT_NEAR(std::hypot(a.a.x - a.c.x, a.a.y - a.c.y), 2, 1e-9);

  // A segment along y = 0 and a circle of radius 1 about (0, 2.5): the
  // fillet of radius 1 has its centre 2 from (0, 2.5) on y = 1, on the
  // side of the segment's pick, and touches the circle half-way.
  ASSERT_TRUE(Raccord_droite_cercle({-5, 0}, {5, 0}, {2, 0}, {0, 2.5}, 1, {1, 2.5}, 1, 100, a));
  Egal(a.c, std::sqrt(1.75), 1, "centre du raccord segment arc");
  Egal(a.b, std::sqrt(1.75), 0, "point sur le segment");
  Egal(a.a, std::sqrt(1.75) / 2, 1.75, "point sur l'arc");
}

TEST(Constructions, Droites) {
  TSegment_construit s[3];
  ASSERT_TRUE(Droite_deux_points({0, 0}, {1, 0}, 10, s));
  Egal(s[1].b, -10, 0, "vers l'arriere");
  // The forward piece starts at the second point: nothing overlaps.
  Egal(s[2].a, 1, 0, "depuis le second point");
  Egal(s[2].b, 11, 0, "vers l'avant");
  EXPECT_FALSE(Droite_deux_points({0, 0}, {0, 0}, 10, s));
  TSegment_construit b[2];
  ASSERT_TRUE(Bissectrices({0, 0}, {1, 0}, {0, 0}, {0, 1}, 1, b));
  Egal(b[0].b, 1 / r2, 1 / r2, "premiere bissectrice");
  EXPECT_FALSE(Bissectrices({0, 0}, {1, 0}, {0, 1}, {1, 1}, 1, b));
}

namespace {

using Palettes = Fenetre_dao_essai;

}  // namespace

TEST_F(Palettes, Segment_horizontal_de_longueur_negative) {
  Cadrer(-6, -2, 4, 4);
  auto* p = static_cast<TMenu_segments*>(fenetre->Palettes[0]);
  Script(Clic(1, 1), false);
  kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(100, "-5"), kelm_test::Appuyer(IDOK)});
  p->Executer_commande(2);
  ASSERT_EQ(Segments(), 1);
  double x1, y1, x2, y2;
  G().courbes->Courbe(1)->Extremites(x1, y1, x2, y2);
  EXPECT_NEAR(x2 - x1, -5, 1e-9);
  EXPECT_EQ(y2, y1);
  EXPECT_TRUE(fenetre->Est_modifie());
}

TEST_F(Palettes, Points_par_coordonnees_puis_segments_accroches_et_cercle) {
  Cadrer(-0.05, -0.05, 0.25, 0.15);
  auto* points = static_cast<TMenu_points*>(fenetre->Palettes[2]);
  kelm_test::Attendre_dialogue(
      "", {kelm_test::Mettre_texte(301, "0.2"), kelm_test::Mettre_texte(401, "0.2"),
           kelm_test::Mettre_texte(402, "0.1"), kelm_test::Mettre_texte(502, "0.1"),
           kelm_test::Mettre_texte(601, "0.1"), kelm_test::Mettre_texte(602, "0.05"), kelm_test::Appuyer(IDOK)});
  points->Executer_commande(2);
  // Row 1 left at (0, 0); five points.
  ASSERT_EQ(G().points->nombre, 5);
  EXPECT_EQ(G().points->Point(3)->x, 0.2);
  EXPECT_EQ(G().points->Point(4)->y, 0.1);
  // Segments by clicks near the points: they snap onto them.
  auto* segments = static_cast<TMenu_segments*>(fenetre->Palettes[0]);
  const double e = 0.2 * fenetre->Tolerance_alignement();
  Script(Clic(e, -e) + Clic(0.2 + e, e) + Clic(0.2 - e, e) + Clic(0.2 + e, 0.1 - e) + Clic(0.2, 0.1 + e) +
         Clic(-e, 0.1) + Clic(e, 0.1) + Clic(0, e));
  segments->Executer_commande(1);
  EXPECT_EQ(Segments(), 4);
  EXPECT_EQ(G().points->nombre, 5);
  // A circle by its centre (the fifth point) and a typed radius.
  auto* cercles = static_cast<TMenu_cercles*>(fenetre->Palettes[4]);
  Script(Clic(0.1 + e, 0.05), false);
  kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(100, "0.02"), kelm_test::Appuyer(IDOK)});
  cercles->Executer_commande(1);
  ASSERT_EQ(Arcs(), 1);
  EXPECT_NEAR(G().courbes->Arc(5)->Rayon(), 0.02, 1e-12);
  EXPECT_EQ(G().courbes->Arc(5)->xc, 0.1);
}

TEST_F(Palettes, Style_et_couleur_du_trait) {
  auto* trait = static_cast<TMenu_trait*>(fenetre->Palettes[6]);
  trait->Executer_commande(3);
  EXPECT_EQ(G().code_ligne, 103);
  trait->Executer_commande(24);
  EXPECT_EQ(G().code_ligne, 203);
  EXPECT_FALSE(fenetre->Est_modifie());
}

TEST_F(Palettes, Cercle_divise_en_quatre_arcs) {
  Cadrer(-2, -2, 2, 2);
  fenetre->Ajouter_arc(101, 1, 0, 1, 0, 0, 0, 1e-4);
  auto* points = static_cast<TMenu_points*>(fenetre->Palettes[2]);
  Script(Clic(0, 1), false);
  kelm_test::Attendre_dialogue("", {kelm_test::Mettre_texte(100, "4"), kelm_test::Appuyer(IDOK)});
  points->Executer_commande(9);
  ASSERT_EQ(Arcs(), 4);
  for (std::int32_t i = 1; i <= 4; ++i) {
    EXPECT_NEAR(G().courbes->Arc(i)->Ouverture(), std::acos(-1.0) / 2, 1e-9);
    EXPECT_NEAR(G().courbes->Arc(i)->xc, 0, 1e-12);
  }
}

TEST_F(Palettes, Arc_par_trois_points_et_droite_par_deux_points) {
  Cadrer(-2, -2, 2, 2);
  auto* arcs = static_cast<TMenu_arcs*>(fenetre->Palettes[1]);
  Script(Clic(1, 0) + Clic(-1, 0) + Clic(0, 1), false);
  arcs->Executer_commande(1);
  ASSERT_EQ(Arcs(), 1);
  const TArc* a = G().courbes->Arc(1);
  // Clicks land on pixels: a hundredth of the view.
  EXPECT_NEAR(a->xc, 0, 0.04);
  EXPECT_NEAR(a->yc, 0, 0.04);
  EXPECT_NEAR(a->Ouverture(), std::acos(-1.0), 0.05);
  auto* droites = static_cast<TMenu_droites*>(fenetre->Palettes[3]);
  Script(Clic(-1, -1.5) + Clic(1, -1.5), false);
  droites->Executer_commande(4);
  EXPECT_EQ(Segments(), 3);
}
