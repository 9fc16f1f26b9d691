// Points, curves, boundaries, zone limits, sub-domains, grouping, framing
// and the cuts of the limits, against hand calculations.

#include "plane/modeller/tests/geometrie_essai.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/listes.h"
#include "model/maillage/maillage.h"

#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

using Geometrie = Geometrie_essai;

TEST_F(Geometrie, Points_proches_et_rectangle_strict) {
  P(0, 0);
  P(0.05, 0);
  double x = 0.02, y = 0;
  // Both points are within 0.1 of x = 0.02; point 1, at 0.02, is returned rather than point 2, at
  // 0.03. The search also moves x and y onto the point found.
  EXPECT_EQ(g->points->Chercher(x, y, 0.1), 1);
  EXPECT_EQ(x, 0);
  // Set again because the search changed x. The distance to point 1 is now exactly the tolerance,
  // which does not count as near.
  x = 0.1, y = 0;
  EXPECT_FALSE(g->points->Point(1)->Proche(x, y, 0.1));
  // The corners may be given in either order, here from top right to bottom left. On the next
  // line, point 1 lies on the left edge, which counts as outside.
  EXPECT_TRUE(g->points->Point(2)->Dans_rectangle(1, 1, 0, -1));
  EXPECT_FALSE(g->points->Point(1)->Dans_rectangle(0, -1, 1, 1));
}

TEST_F(Geometrie, Aires_des_chaines) {
  Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  TPolycourbe chaine(g.get());
  for (std::int32_t i = 1; i <= 4; ++i) chaine.Ajouter(g->courbes->Courbe(i));
  EXPECT_NEAR(chaine.Aire(), 1, 1e-15);
  // The chain works on the geometry's own curves, so turning them after they were added changes
  // its area. With the four sides reversed the area changes sign, while the length stays 4.
  for (std::int32_t i = 1; i <= 4; ++i) g->courbes->Courbe(i)->sens = 2;
  EXPECT_NEAR(chaine.Aire(), -1, 1e-15);
  EXPECT_NEAR(chaine.Longueur(), 4, 1e-15);

  const std::int32_t p = P(3, 2);
  TPolycourbe cercle(g.get());
  // The same point at both ends gives a full circle, here of radius 1 around (2, 2), with a
  // positive area.
  cercle.Ajouter(g->courbes->Courbe(A(p, p, 2, 2)));
  EXPECT_EQ(cercle.Courbe(1)->Type_ligne(), 9);
  EXPECT_NEAR(cercle.Aire(), pi, 1e-15);
  EXPECT_NEAR(cercle.Longueur(), 2 * pi, 1e-15);
}

TEST_F(Geometrie, Arcs_boites_tangentes_et_longueurs) {
  const std::int32_t a = P(1, 0), b = P(0, 1), c = P(-1, 0);
  const struct {
    std::int32_t p1, p2;
    // In the order xmin, ymin, xmax, ymax.
    double boite[4];
    double longueur;
  } cas[] = {
      {a, b, {0, 0, 1, 1}, pi / 2},
      {b, a, {-1, -1, 1, 1}, 3 * pi / 2},
      {a, c, {-1, 0, 1, 1}, pi},
  };
  for (const auto& k : cas) {
    // Arcs run counter-clockwise from the first point to the second, so swapping the ends gives
    // the rest of the circle: a to b is a quarter, b to a the other three quarters, whose box
    // spans the whole circle.
    const TArc* arc = g->courbes->Arc(A(k.p1, k.p2, 0, 0));
    double b4[4];
    arc->Boite_englobante(b4[0], b4[1], b4[2], b4[3]);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(b4[i], k.boite[i], 1e-12) << k.p1 << k.p2 << i;
    EXPECT_NEAR(arc->Longueur(), k.longueur, 1e-12);
  }
  // Half circle: both tangents point into the arc, both along +y.
  const TArc* demi = g->courbes->Arc(3);
  double tx, ty;
  ASSERT_TRUE(demi->Tangente(a, tx, ty));
  EXPECT_NEAR(tx, 0, 1e-15);
  EXPECT_NEAR(ty, 1, 1e-15);
  // At c the arc is travelled towards -y. The result is +y because the tangent at an end point is
  // taken from that point into the arc.
  ASSERT_TRUE(demi->Tangente(c, tx, ty));
  EXPECT_NEAR(ty, 1, 1e-15);
  EXPECT_TRUE(g->courbes->Arc_existe(a, b, 0, 0));
  EXPECT_FALSE(g->courbes->Arc_existe(b, c, 0, 0));
}

TEST_F(Geometrie, Carre_avec_trou_et_boucle_exterieure) {
  // The hole drawn first and counter-clockwise, the outer square clockwise.
  Polygone({{1, 1}, {3, 1}, {3, 3}, {1, 3}});
  Polygone({{0, 0}, {0, 4}, {4, 4}, {4, 0}});
  // Neither drawing order nor direction matters: the outer loop comes out first with a positive
  // area, and the hole second with a negative one.
  ASSERT_TRUE(g->frontieres->Construire());
  ASSERT_EQ(g->frontieres->nombre, 2);
  // 16 for the outer square less 4 for the hole. The perimeter adds both loops: 16 + 8 = 24.
  EXPECT_NEAR(g->frontieres->aire, 12, 1e-12);
  EXPECT_NEAR(g->frontieres->perimetre, 24, 1e-12);
  EXPECT_NEAR(g->frontieres->Frontiere(1)->Courbes()->Aire(), 16, 1e-12);
  EXPECT_NEAR(g->frontieres->Frontiere(2)->Courbes()->Aire(), -4, 1e-12);
  // A loop beside the outer square is no hole.
  Polygone({{10, 0}, {11, 0}, {11, 1}, {10, 1}});
  // A second call starts afresh. The total is 12 + 1 = 13, so the areas of the first call are not
  // counted twice.
  ASSERT_TRUE(g->frontieres->Construire());
  EXPECT_NEAR(g->frontieres->aire, 13, 1e-12);
  EXPECT_NEAR(g->frontieres->Frontiere(3)->Courbes()->Aire(), 1, 1e-12);
}

TEST_F(Geometrie, Contours_ouverts_refuses) {
  std::vector<std::int32_t> defauts;
  // A geometry without curves has no boundary and is a failure too.
  EXPECT_FALSE(g->frontieres->Construire(&defauts));
  const std::int32_t o = P(0, 0);
  // Three segments leave one point: three curves meet at point 1 and only one reaches each of
  // points 2, 3 and 4. A closed outline has two at each point, so all four are reported.
  S(o, P(1, 0)), S(o, P(0, 1)), S(o, P(-1, 0));
  EXPECT_FALSE(g->frontieres->Construire(&defauts));
  EXPECT_EQ(defauts, (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(g->frontieres->nombre, 0);
}

TEST_F(Geometrie, Cercle_seul) {
  const std::int32_t p = P(2, 0);
  A(p, p, 0, 0);
  ASSERT_TRUE(g->frontieres->Construire());
  // With radius 2 the area and the perimeter are the same number, 4 pi.
  EXPECT_NEAR(g->frontieres->aire, 4 * pi, 1e-12);
  EXPECT_NEAR(g->frontieres->perimetre, 4 * pi, 1e-12);
  ASSERT_TRUE(g->limites->Construire());
  ASSERT_EQ(g->limites->nombre, 1);
  // A circle has no corner to start from, so its only point serves as both ends of the limit and
  // is given genre 1.
  EXPECT_EQ(g->limites->Limite(1)->premier_point, p);
  EXPECT_EQ(g->limites->Limite(1)->dernier_point, p);
  EXPECT_EQ(g->points->Point(p)->genre, 1);
  EXPECT_NEAR(g->limites->Limite(1)->Longueur(), 4 * pi, 1e-12);
}

TEST_F(Geometrie, Limites_d_un_carre_et_coins) {
  struct Cas {
    const char* nom;
    bool milieux;  // each side made of two collinear segments
    bool noeud;  // the middle of the first side an isolated node
    std::int32_t limites;
  } cas[] = {{"quatre cotes", false, false, 4}, {"cotes doubles", true, false, 4}, {"noeud isole", true, true, 5}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Empties the geometry so that numbers start again at 1; the checks below name points by
    // number.
    g->Vider();
    if (c.milieux) {
      Polygone({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}});
    } else {
      Polygone({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    }
    // Point 2 lies in the middle of the first side. Genre 2 makes it end a limit although the line
    // is straight there, which gives the fifth limit.
    if (c.noeud) g->points->Point(2)->genre = 2;
    ASSERT_TRUE(g->limites->Construire());
    EXPECT_EQ(g->limites->nombre, c.limites);
    if (c.milieux) {
      // Point 4 is the middle of the second side, where two segments in line join: the limit runs
      // through it and it keeps genre 0.
      EXPECT_EQ(g->points->Point(4)->genre, 0);
    }
    for (std::int32_t i = 1; i <= g->limites->nombre; ++i) {
      EXPECT_EQ(g->limites->Limite(i)->zone_1, 1);
      EXPECT_EQ(g->limites->Limite(i)->zone_2, 0);
    }
  }
  // An inner segment between two corners: zones 1 and 1.
  const std::int32_t diagonale = S(1, 5, 102);
  ASSERT_TRUE(g->limites->Construire());
  const TLimite_de_zone_dao* l = g->limites->Limite(g->courbes->Courbe(diagonale)->limite);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->zone_1, 1);
  EXPECT_EQ(l->zone_2, 1);
}

TEST_F(Geometrie, Coude_de_10_degres_sans_coin_et_de_20_avec) {
  // The line turns by this angle at p2. The threshold for a corner therefore lies between 10 and
  // 20 degrees, and a corner splits the line into two limits. The line is open, which limits
  // accept and boundaries do not.
  for (const auto& [angle, limites] : {std::pair{10.0, 1}, {20.0, 2}}) {
    g->Vider();
    const double a = angle * pi / 180;
    const std::int32_t p1 = P(-1, 0), p2 = P(0, 0), p3 = P(std::cos(a), std::sin(a));
    S(p1, p2);
    S(p2, p3);
    ASSERT_TRUE(g->limites->Construire());
    EXPECT_EQ(g->limites->nombre, limites) << angle;
  }
}

TEST_F(Geometrie, Deux_blocs_donnent_trois_groupes) {
  // 0..4 x 0..2 cut at x = 2; zone 1 on the left, zone 2 on the right.
  Polygone({{0, 0}, {2, 0}, {4, 0}, {4, 2}, {2, 2}, {0, 2}});
  const std::int32_t milieu = S(2, 5, 102);
  ASSERT_TRUE(g->limites->Construire());
  // One limit for each curve: points 2 and 5 are on straight sides, but the middle segment also
  // ends there, so they cut the bottom and the top in two.
  ASSERT_EQ(g->limites->nombre, 7);
  // Goes through the limit number that Construire stored on the curve, because limits need not be
  // numbered like the curves.
  auto limite = [&](std::int32_t courbe) { return g->limites->Limite(g->courbes->Courbe(courbe)->limite); };
  // Construire gave zone 1 to both blocks, so the right one is set to zone 2 by hand: its three
  // outer sides here, and the far side of the middle segment on the next line.
  for (std::int32_t c : {2, 3, 4}) limite(c)->zone_1 = 2;
  limite(milieu)->zone_2 = 2;
  // Must come before the sub-domains, whose corners are looked up as node numbers. There is one
  // node for each of the six points, shared by the limits that meet there.
  g->limites->Creer_noeuds();
  EXPECT_EQ(maillage->noeuds->nombre, 6);

  TSous_domaine gauche(g.get(), 1);
  ASSERT_TRUE(gauche.valide);
  EXPECT_EQ(gauche.nombre_cotes, 4);
  // Corners counter-clockwise: a positive polygon area.
  double aire = 0;
  // Half the cross product of successive corners, summed round the block. It gives +4 for the 2 by
  // 2 block only if the corners are in order and counter-clockwise.
  for (int k = 0; k < 4; ++k) {
    const TNoeud* a = maillage->noeuds->Noeud(gauche.sommets[k]);
    const TNoeud* b = maillage->noeuds->Noeud(gauche.sommets[(k + 1) % 4]);
    aire += (a->x * b->y - a->y * b->x) / 2;
  }
  EXPECT_NEAR(aire, 4, 1e-12);

  g->Grouper_limites();
  auto groupe = [&](std::int32_t courbe) { return g->limites->groupes->Valeur(g->courbes->Courbe(courbe)->limite); };
  // Opposite sides of a block share a group: 1 with 5 on the left, 2 with 4 on the right. The
  // middle segment faces curve 6 in one block and curve 3 in the other, which ties these three
  // together.
  EXPECT_EQ(groupe(1), 1);
  EXPECT_EQ(groupe(5), 1);
  EXPECT_EQ(groupe(2), 2);
  EXPECT_EQ(groupe(4), 2);
  EXPECT_EQ(groupe(3), 3);
  EXPECT_EQ(groupe(milieu), 3);
  EXPECT_EQ(groupe(6), 3);
}

TEST_F(Geometrie, Bloc_a_trois_cotes_dessine_a_l_envers) {
  // These points turn clockwise, yet the sub-domain must list its corners counter-clockwise, as
  // the positive area below checks.
  Polygone({{0, 0}, {0, 1}, {1, 0}});
  ASSERT_TRUE(g->limites->Construire());
  g->limites->Creer_noeuds();
  TSous_domaine d(g.get(), 1);
  ASSERT_TRUE(d.valide);
  EXPECT_EQ(d.nombre_cotes, 3);
  // With three sides, the fourth place in both arrays holds 0. Code that goes round the block must
  // use nombre_cotes and not 4.
  EXPECT_EQ(d.sommets[3], 0);
  EXPECT_EQ(d.cotes[3], 0);
  double aire = 0;
  for (int k = 0; k < 3; ++k) {
    const TNoeud* a = maillage->noeuds->Noeud(d.sommets[k]);
    const TNoeud* b = maillage->noeuds->Noeud(d.sommets[(k + 1) % 3]);
    aire += (a->x * b->y - a->y * b->x) / 2;
  }
  EXPECT_NEAR(aire, 0.5, 1e-12);
  g->Grouper_limites();
  // A triangle has no opposite sides, so its three limits form a single group.
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(g->limites->groupes->Valeur(i), 1);
}

TEST_F(Geometrie, Zone_a_cinq_cotes_signalee) {
  Polygone({{0, 0}, {2, 0}, {3, 1}, {1, 2}, {-1, 1}});
  ASSERT_TRUE(g->limites->Construire());
  TSous_domaine d(g.get(), 1);
  EXPECT_FALSE(d.valide);
  // The real number of sides is kept even though the block is not valid, so a caller can tell the
  // user what is wrong.
  EXPECT_EQ(d.nombre_cotes, 5);
}

TEST_F(Geometrie, Cadrage) {
  double vue[4], echelle = 0;
  // Framing is first tried with nothing drawn: the box then has a default extent, with xmax at 1,
  // so there is a size to divide by.
  g->Cadrage(600, 600, vue, echelle);
  double b[4];
  g->Boite_englobante(b[0], b[1], b[2], b[3]);
  EXPECT_EQ(b[2], 1);
  Polygone({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
  g->Cadrage(600, 600, vue, echelle);
  // The longer side, 4, is widened by a fifth to 4.8, and 600 / 4.8 = 125. The reference length
  // stays 4, without the margin.
  EXPECT_DOUBLE_EQ(echelle, 125);
  EXPECT_DOUBLE_EQ(g->longueur_reference, 4);
  // A tenth of the width is left on the side, 0.4, then the view is shifted right by 0.24, a
  // twentieth of 4.8. The vertical has no such shift: centre 1 less half of 4.8 gives -1.4.
  EXPECT_NEAR(vue[0], -0.4 + 0.24, 1e-12);
  EXPECT_NEAR(vue[2] - vue[0], 4.8, 1e-12);
  EXPECT_NEAR(vue[1], -1.4, 1e-12);
}

class Decoupage : public Geometrie_essai {
 protected:
  // A straight limit of length 10 from (0, 0) to (10, 0), coefficients c1, c2.
  TLimite_de_zone_dao* Droite(double c1, double c2) {
    const std::int32_t a = P(0, 0), b = P(10, 0);
    S(a, b);
    g->points->Point(1)->coefficient = c1;
    g->points->Point(2)->coefficient = c2;
    // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
    // function that returns one.
    EXPECT_TRUE(g->limites->Construire());
    return g->limites->Limite(1);
  }
  std::vector<double> Abscisses(const TPoints_2d& l) {
    std::vector<double> x;
    // Points in the list are numbered from 1, while the vector returned starts at 0.
    for (std::int32_t i = 1; i <= l.nombre; ++i) {
      double a, b;
      l.Point(i, a, b);
      x.push_back(a);
    }
    return x;
  }
};

TEST_F(Decoupage, Uniforme_en_quatre) {
  TLimite_de_zone_dao* l = Droite(1, 1);
  l->Fixer_nombre_divisions(4);
  // The 10 is no ceiling: a list built the same way receives 21 points in a later test.
  TPoints_2d liste(10);
  l->Discretiser_uniforme(liste);
  const std::vector<double> x = Abscisses(liste);
  ASSERT_EQ(x.size(), 5u);
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(x[static_cast<std::size_t>(k)], 2.5 * k, 1e-12);
  double x1, y1, x2, y2;
  // The number passed is not that of the last node, and the thirds are then counted from the far
  // end: 20/3 first, 10/3 second.
  l->Points_aux_tiers(l->dernier_noeud + 99, x1, y1, x2, y2);
  EXPECT_NEAR(x1, 20.0 / 3, 1e-12);
  EXPECT_NEAR(x2, 10.0 / 3, 1e-12);
}

TEST_F(Decoupage, Quart_de_cercle_en_deux) {
  const std::int32_t a = P(1, 0), b = P(0, 1);
  A(a, b, 0, 0);
  ASSERT_TRUE(g->limites->Construire());
  TLimite_de_zone_dao* l = g->limites->Limite(1);
  l->Fixer_nombre_divisions(2);
  TPoints_2d liste(10);
  l->Discretiser_uniforme(liste);
  ASSERT_EQ(liste.nombre, 3);
  double x, y;
  // Point 2 of 3 is halfway along the arc, at 45 degrees. The tolerance is wider than on a
  // straight limit, where 1e-12 is asked for.
  liste.Point(2, x, y);
  EXPECT_NEAR(x, std::sqrt(0.5), 1e-5);
  EXPECT_NEAR(y, std::sqrt(0.5), 1e-5);
  EXPECT_NEAR(std::hypot(x, y), 1, 2e-6);
}

TEST_F(Decoupage, Gradue_a_coefficients_egaux) {
  TLimite_de_zone_dao* l = Droite(1, 1);
  g->parametres->taille_reference = 1;
  // A length of 10 with size 1 gives 10 sides, so 11 points. Type 11 adds a point in the middle of
  // each side: 2 x 10 + 1 = 21, at a step of 0.5.
  for (const auto& [type, points] : {std::pair{10, 11}, {11, 21}}) {
    g->parametres->type_element = type;
    TPoints_2d liste(10);
    l->Discretiser(liste);
    const std::vector<double> x = Abscisses(liste);
    ASSERT_EQ(static_cast<int>(x.size()), points);
    const double pas = 10.0 / (points - 1);
    for (std::size_t k = 0; k < x.size(); ++k) EXPECT_NEAR(x[k], pas * static_cast<double>(k), 1e-9);
  }
}

TEST_F(Decoupage, Gradue_vers_un_point_quatre_fois_plus_fin) {
  // The coefficient divides the size: 1 at the start and 1/4 at the end. This is where 10.25 / 11
  // comes from, as (10 + 0.25) / (10 + 1).
  TLimite_de_zone_dao* l = Droite(1, 4);
  g->parametres->taille_reference = 1;
  g->parametres->type_element = 10;
  TPoints_2d liste(10);
  l->Discretiser(liste);
  const std::vector<double> x = Abscisses(liste);
  // q0 = 10.25 / 11, m = ln(1/4) / ln q0 = 19.63, n = 18: 19 steps.
  ASSERT_EQ(x.size(), 20u);
  // The root is 20, which is n + 2, for 19 steps: sizes 1 and 0.25 stand just outside the first
  // and last steps, so going from one to the other takes the ratio twenty times, about 0.933 each.
  const double q = std::pow(0.25, 1.0 / 20);
  double somme = 0;
  for (std::size_t k = 1; k < x.size(); ++k) {
    const double pas = x[k] - x[k - 1];
    somme += pas;
    if (k >= 2) {
      EXPECT_NEAR(pas / (x[k - 1] - x[k - 2]), q, 1e-9) << k;
    }
  }
  // The last point must fall exactly on the end of the limit, or neighbouring limits would not
  // meet there.
  EXPECT_DOUBLE_EQ(x.back(), 10);
  EXPECT_NEAR(somme, 10, 1e-12);
}

TEST_F(Decoupage, Gradue_sans_pas_interieur_et_sans_taille) {
  TLimite_de_zone_dao* l = Droite(1, 1.5);
  g->parametres->type_element = 10;
  g->parametres->taille_reference = 100;
  TPoints_2d liste(10);
  l->Discretiser(liste);
  // The graded rule gives n < 1; the uniform rule keeps the two ends.
  EXPECT_EQ(liste.nombre, 2);
  // Without a reference size there is nothing to grade from, so the number of divisions decides: 5
  // give 6 points. The list is reused, and the count shows that its 2 earlier points were
  // replaced.
  g->parametres->taille_reference = 0;
  l->Fixer_nombre_divisions(5);
  l->Discretiser(liste);
  EXPECT_EQ(liste.nombre, 6);
}

// A hole much smaller than the mesh size: its cut keeps a side every 45
// degrees at least, its points on the arc, evenly spaced.
TEST_F(Decoupage, Petit_arc_suit_sa_courbure) {
  struct Cas {
    double ouverture;  // degrees; 360: a full circle
    std::int32_t type, points;
  };
  for (const Cas& c : {Cas{360, 10, 9}, {360, 11, 17}, {180, 10, 5}, {90, 10, 3}}) {
    g->Vider();
    const double R = 0.2, a = c.ouverture * pi / 180;
    const std::int32_t p1 = P(R, 0);
    // A full circle must reuse p1 itself. A second point at the same place would have another
    // number, and the arc would no longer be closed.
    const std::int32_t p2 = c.ouverture == 360 ? p1 : P(R * std::cos(a), R * std::sin(a));
    A(p1, p2, 0, 0);
    ASSERT_TRUE(g->limites->Construire());
    ASSERT_EQ(g->limites->nombre, 1);
    TLimite_de_zone_dao* l = g->limites->Limite(1);
    // One side per 45 degrees: 8, 4 and 2 for 360, 180 and 90. The points follow as sides + 1, or
    // 2 x 8 + 1 = 17 for type 11.
    EXPECT_EQ(l->Cotes_minimum(), static_cast<std::int32_t>(std::lround(c.ouverture / 45)));
    // The size of a mesh of 300 elements on a plate 8 x 4: about 0.6.
    g->parametres->taille_reference = 0.6;
    g->parametres->type_element = c.type;
    TPoints_2d liste(10);
    l->Discretiser(liste);
    ASSERT_EQ(liste.nombre, c.points) << c.ouverture << " " << c.type;
    for (std::int32_t i = 1; i <= liste.nombre; ++i) {
      double x, y;
      liste.Point(i, x, y);
      EXPECT_NEAR(std::hypot(x, y), R, 1e-4 * R) << i;
      // atan2 returns negative angles for the lower half, so a turn is added: the sixth of 9
      // points is at -135, read as 225 degrees. The small margin keeps rounding at the first point
      // from turning 0 into a full turn. On a full circle the last point is back at angle 0.
      EXPECT_NEAR(std::atan2(y, x) < -1e-9 ? std::atan2(y, x) + 2 * pi : std::atan2(y, x),
                  (i == liste.nombre && c.ouverture == 360 ? 0 : a * (i - 1) / (liste.nombre - 1)), 1e-3)
          << i;
    }
  }
}

}  // namespace

namespace {

TEST_F(Geometrie_essai, Limites_ecrites_pour_le_maillage_et_relues_par_lui) {
  Polygone({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
  ASSERT_TRUE(g->limites->Construire());
  // The file carries node numbers, so the nodes must exist before the limits are written.
  g->limites->Creer_noeuds();
  g->limites->Limite(2)->Fixer_nombre_divisions(12);
  const std::string nom = (dossier / "limites.txt").string();
  {
    // This block has its own file object, closed before the same file is opened for reading below.
    TFichier_texte f;
    ASSERT_TRUE(f.Creer(nom));
    g->limites->Ecrire(f);
    ASSERT_TRUE(f.Fermer());
  }
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(nom));
  std::string cle;
  // Takes the heading out of the way, because the mesh's Lire starts on the line after it.
  f.Lire_ligne(cle);
  EXPECT_EQ(cle, "$limites de zones");
  ASSERT_TRUE(maillage->limites_des_zones->Lire(f));
  ASSERT_EQ(maillage->limites_des_zones->nombre, 4);
  for (std::int32_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(maillage->limites_des_zones->Element_de_limite(i)->premier_noeud, g->limites->Limite(i)->premier_noeud);
    EXPECT_EQ(maillage->limites_des_zones->Element_de_limite(i)->dernier_noeud, g->limites->Limite(i)->dernier_noeud);
  }
}

}  // namespace
