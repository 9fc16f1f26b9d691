/*
 * Exercises the triangulation from its parts up to whole meshes. The first tests call single
 * steps, such as orientation, the integer grid, insertion, diagonal exchange and side division, on
 * a handful of nodes whose results can be worked out by hand. The later ones run Trianguler on
 * full boundaries and pass the result to the shared checks on orientation, area and segments. In
 * the stepwise tests Construire comes first, since it places the boundary nodes on the grid that
 * the other steps read. Failures are observed through the mesher's error state and the messages
 * kept by the output object.
 */
#include "delaunay_test.h"

#include "foundation/textes.h"

#include <cstdio>
#include <map>

namespace {

// aire is the exact area of the polygons, holes taken off, not that of the circle a hole stands
// for.
struct Domaine {
  const char* nom;
  std::vector<Polygone> contours;
  double pas;
  double aire;
};

// The outline comes first in each list and the holes after it, as the centroid check relies on.
// The hole of the plate is a 32-gon of area about 0.7804, which leaves 7.2196.
std::vector<Domaine> Domaines() {
  return {
      {"carre", {Rectangle_polygone(0, 0, 1, 1)}, 0.1, 1.0},
      {"equerre", {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}, 0.125, 3.0},
      {"plaque_trouee",
       {Rectangle_polygone(-2, -1, 2, 1), Cercle_polygone(0, 0, 0.5, 32, true)},
       0.125,
       8.0 - 32 * 0.5 * 0.25 * std::sin(2 * std::numbers::pi / 32)},
  };
}

std::unique_ptr<TMaillage_frontiere> Frontiere(const Domaine& d) {
  auto f = std::make_unique<TMaillage_frontiere>();
  for (const Polygone& p : d.contours) Ajouter_contour(*f, p, d.pas);
  return f;
}

}  // namespace

// Orientation gives twice the signed area: positive counter-clockwise, negative clockwise, zero in
// line.
TEST(Delaunay, Orientation_exacte_aux_bords_de_la_grille) {
  EXPECT_GT(Orientation(-1000, -1000, 45340, -1000, 45340, 45340), 0);
  // The coordinates differ by 46340, the largest whole number whose square, 2147395600, still fits
  // a signed 32-bit integer. A grid any wider could overflow here.
  EXPECT_EQ(Orientation(-1000, -1000, 45340, -1000, 45340, 45340), 46340 * 46340);
  EXPECT_LT(Orientation(0, 0, 0, 10, 10, 0), 0);
  EXPECT_EQ(Orientation(0, 0, 5, 5, 10, 10), 0);
}

// The longer side is scaled to 44340 units whatever its real length, so both sizes give the same
// integer coordinates.
TEST(Delaunay, Meme_grille_pour_les_etendues_1_et_1000) {
  for (double cote : {1.0, 1000.0}) {
    TMaillage_frontiere f;
    Ajouter_contour(f, Rectangle_polygone(0, 0, cote, cote / 2), cote / 4);
    TSortie_Delaunay_test sortie;
    TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, -1);
    m.noeuds->Construire();
    ASSERT_FALSE(m.En_erreur());
    EXPECT_DOUBLE_EQ(m.noeuds->echelle * cote, 44340);
    // The bottom is cut into 4 pieces, nodes 1 to 4, so node 5 is the right-hand corner. The right
    // side has 2 pieces, which makes node 7 the upper corner at half of 44340.
    EXPECT_EQ(m.noeuds->Noeud(5)->x, 44340);
    EXPECT_EQ(m.noeuds->Noeud(5)->y, 0);
    EXPECT_EQ(m.noeuds->Noeud(7)->y, 22170);
    // Construire adds four nodes of its own after those of the boundary.
    EXPECT_EQ(m.noeuds->nombre, f.noeuds->nombre + 4);
  }
}

TEST(Delaunay, Noeuds_a_3_unites_refuses_a_4_gardes) {
  for (int ecart : {3, 4}) {
    TMaillage_frontiere f;
    // A square of exactly 44340 makes the scale 1, so the gaps of 3 and 4 below are grid units.
    Ajouter_contour(f, Rectangle_polygone(0, 0, 44340, 44340), 44340);
    f.noeuds->Ajouter(new TNoeud_frontiere(20000, 20000));
    f.noeuds->Ajouter(new TNoeud_frontiere(20000 + ecart, 20000));
    TSortie_Delaunay_test sortie;
    TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, -1);
    m.noeuds->Construire();
    // The limit lies between the two gaps: at 3 units the nodes are refused with error 1747, at 4
    // they are accepted.
    EXPECT_EQ(m.numero_erreur, ecart == 3 ? 1747 : 0);
  }
}

TEST(Delaunay, Qualite_du_triangle_equilateral) {
  TMaillage_frontiere f;
  Ajouter_contour(f, {{0, 0}, {10000, 0}, {5000, 5000 * std::sqrt(3.0)}}, 1e5);
  TSortie_Delaunay_test sortie;
  TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, -1);
  m.noeuds->Construire();
  // The grid rounds the apex; an exact equilateral on the grid is not
  // possible, so the exact points are set here.
  m.noeuds->Noeud(1)->x = 0, m.noeuds->Noeud(1)->y = 0;
  m.noeuds->Noeud(2)->x = 40000, m.noeuds->Noeud(2)->y = 0;
  // 20000 times the square root of 3 is 34641.016, so the triangle is equilateral to within a
  // small fraction of a unit; the tolerance of 2e-5 covers it.
  m.noeuds->Noeud(3)->x = 20000, m.noeuds->Noeud(3)->y = 34641;
  TTriangle t(1, 2, 3, m.noeuds.get());
  EXPECT_NEAR(t.Qualite(), 1.0, 2e-5);
  // The same corners in clockwise order: the quality carries the sign of the orientation.
  TTriangle h(1, 3, 2, m.noeuds.get());
  EXPECT_LT(h.Qualite(), 0);
}

TEST(Delaunay, Triangle_horaire_ou_aplati_signale_sans_arreter) {
  TMaillage_frontiere f;
  // The contour only supplies four nodes and is not meshed. Nodes 1, 3 and 2 lie on the axis at 0,
  // 2 and 4, which gives the flat triangle; node 4 lies above them.
  Ajouter_contour(f, {{0, 0}, {4, 0}, {2, 0}, {2, 2}}, 10);
  struct Cas {
    const char* nom;
    std::int32_t a, b, c;
    std::vector<std::string> boites;
  };
  const Cas cas[] = {
      {"direct", 1, 2, 4, {}},
      {"horaire", 1, 4, 2, {Message_numero(1738)}},
      {"aplati", 1, 3, 2, {Message_numero(1739)}},
  };
  for (const Cas& c : cas) {
    TSortie_Delaunay_test sortie;
    TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, -1);
    m.noeuds->Construire();
    TTriangle t(c.a, c.b, c.c, m.noeuds.get());
    t.Cercle_circonscrit();
    EXPECT_EQ(sortie.erreurs, c.boites) << c.nom;
    // A badly turned or flat triangle brings a message but leaves the mesher usable, unlike the
    // errors that stop it.
    EXPECT_FALSE(m.En_erreur()) << c.nom;
    // A flat triangle has no circumcircle, yet the results must stay finite for the code that
    // compares distances with them.
    EXPECT_TRUE(std::isfinite(t.cx) && std::isfinite(t.cy) && std::isfinite(t.rayon)) << c.nom;
    // The circle passes through the first vertex, flat or not.
    const TNoeud_Delaunay& n1 = *m.noeuds->Noeud(c.a);
    EXPECT_NEAR(std::hypot(t.cx - n1.x, t.cy - n1.y), t.rayon, 1e-9 * t.rayon) << c.nom;
  }
}

TEST(Delaunay, Aretes_opposees_s_annulent) {
  TAretes a;
  EXPECT_EQ(a.Ajouter(new TArete(1, 2)), 1);
  // The side 2-1 removes the side 1-2 already held instead of being added, and 0 reports that
  // nothing was stored. Sides shared by two triangles vanish in this way and only the outline of a
  // group remains.
  EXPECT_EQ(a.Ajouter(new TArete(2, 1)), 0);
  EXPECT_EQ(a.nombre, 0);
}

// Many keys in few slots, so that runs wrap round the block and removals
// move later keys back: every lookup must still agree with a plain map.
TEST(Delaunay, Index_des_cotes_suit_ajouts_et_effacements) {
  TCotes_triangles index;
  index.Vider(4);
  std::map<std::int64_t, std::int32_t> reference;
  std::uint64_t alea = 12345;
  auto tirer = [&](std::uint64_t n) {
    // Linear congruential generator, relying on unsigned arithmetic modulo 2^64. The seed is
    // fixed, so the test does not change from run to run, and the draw uses the high bits because
    // the low ones repeat with short periods.
    alea = alea * 6364136223846793005ull + 1442695040888963407ull;
    return (alea >> 33) % n;
  };
  for (int pas = 0; pas < 20000; ++pas) {
    // First node in the upper 32 bits, second in the lower ones, so 1-2 and 2-1 are different
    // keys. With both from 1 to 40 there are 1600 keys, few enough for repeated additions and
    // removals to meet.
    std::int64_t cle = (static_cast<std::int64_t>(1 + tirer(40)) << 32) | (1 + tirer(40));
    switch (tirer(4)) {
      case 0:
        index.Effacer(cle);
        reference.erase(cle);
        break;
      case 1: {
        // Values start at 1 because Trouver answers 0 for an absent key.
        std::int32_t v = static_cast<std::int32_t>(1 + tirer(1000));
        index.Ajouter_si_absent(cle, v);
        // emplace leaves an existing entry alone, which is what Ajouter_si_absent must do; Fixer,
        // in the default case, overwrites it.
        reference.emplace(cle, v);
        break;
      }
      default: {
        std::int32_t v = static_cast<std::int32_t>(1 + tirer(1000));
        index.Fixer(cle, v);
        reference[cle] = v;
      }
    }
    // All 1600 keys are compared, absent ones included, at every 97th step; doing so after each
    // change would cost 32 million lookups.
    if (pas % 97 == 0)
      for (std::int64_t a = 1; a <= 40; ++a)
        for (std::int64_t b = 1; b <= 40; ++b) {
          std::int64_t c = (a << 32) | b;
          auto it = reference.find(c);
          ASSERT_EQ(index.Trouver(c), it == reference.end() ? 0 : it->second) << pas;
        }
  }
}

TEST(Delaunay, Point_sur_le_cote_commun_donne_quatre_triangles) {
  TMaillage_frontiere f;
  Ajouter_contour(f, Rectangle_polygone(0, 0, 2, 2), 2);
  // Node 5, at the centre of the square, falls on the diagonal once scaled.
  f.noeuds->Ajouter(new TNoeud_frontiere(1, 1));
  TSortie_Delaunay_test sortie;
  TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, -1);
  m.noeuds->Construire();
  m.triangles->Initialiser();
  ASSERT_EQ(m.triangles->nombre, 2);
  // The two starting triangles share the corner diagonal; (1, 1) lies on it.
  EXPECT_TRUE(m.triangles->Inserer_noeud(5));
  // A point on a shared side splits both neighbours in two. Cutting only one of them would leave a
  // triangle of zero area, which the next check excludes.
  EXPECT_EQ(m.triangles->nombre, 4);
  for (std::int32_t i = 1; i <= 4; ++i) EXPECT_GT(m.triangles->Triangle(i)->Double_aire(), 0);
  EXPECT_FALSE(m.En_erreur());
}

TEST(Delaunay, Echange_refuse_sur_un_quadrilatere_concave) {
  TMaillage_frontiere f;
  // The corner (1, 1) lies on the near side of the line from (4, 0) to (0, 4), so the
  // quadrilateral is re-entrant there. The other diagonal would pass outside it and turn the
  // triangle 2-3-4 clockwise.
  Ajouter_contour(f, {{0, 0}, {4, 0}, {1, 1}, {0, 4}}, 10);
  TSortie_Delaunay_test sortie;
  TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, -1);
  m.noeuds->Construire();
  TTriangle t1(1, 2, 3, m.noeuds.get()), t2(1, 3, 4, m.noeuds.get());
  EXPECT_FALSE(Echanger_diagonale(m.noeuds.get(), &t1, &t2));
  // A refused exchange must leave both triangles as they were.
  EXPECT_EQ(t1.v1, 1);
  EXPECT_EQ(t2.v3, 4);
}

TEST(Delaunay, Division_d_un_cote) {
  // 3h between sizes h: two nodes at thirds; sizes 1 and 4 on 20: 8 nodes
  // in geometric progression of ratio 4^(1/10).
  struct Cas {
    double ha, hb, L;
    std::vector<double> abscisses;
  };
  const double r = std::pow(4.0, 0.1);
  std::vector<double> geo;
  double s = 0, d = r;
  // Sum of r to the powers 1 to 9, the nine intervals between a and b, since r to the tenth is 4.
  // Dividing each step by c brings the total to 1. The first point is at r / c, about 0.0599, or
  // 120 units along a side of 2000.
  double c = (4 - r) / (r - 1);
  // n = 8, but the eighth point lies 3.63 h_a from b, inside b's size 4 h_a,
  // and is dropped.
  for (int k = 0; k < 7; ++k, d *= r) geo.push_back(s += d / c);
  const Cas cas[] = {{100, 100, 300, {1.0 / 3, 2.0 / 3}}, {100, 400, 2000, geo}};
  for (const Cas& k : cas) {
    TMaillage_frontiere f;
    Ajouter_contour(f, Rectangle_polygone(0, 0, 44340, 44340), 44340);
    TSortie_Delaunay_test sortie;
    TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, 0);
    m.noeuds->Construire();
    auto* a = new TNoeud_Delaunay(1000, 2, 1000);
    auto* b = new TNoeud_Delaunay(1000 + static_cast<std::int32_t>(k.L), 2, 1000);
    // The sizes are set by hand so that the spacing depends only on the values of the case.
    a->taille = k.ha, b->taille = k.hb;
    std::int32_t ia = m.noeuds->Ajouter(a), ib = m.noeuds->Ajouter(b);
    std::int32_t n0 = m.noeuds->nombre;
    m.triangles->Initialiser();
    // One triangle holding the side a-b; its other two sides are segments,
    // which are never divided.
    m.triangles->TObjets::Vider();
    std::int32_t ic = m.noeuds->Ajouter(new TNoeud_Delaunay(1000, 2, 40000));
    m.segments->Ajouter(new TSegment_frontiere(ib, 0, ic));
    m.segments->Ajouter(new TSegment_frontiere(ic, 0, ia));
    // Taken again after the third corner was added, so that the difference below counts only the
    // nodes created by the division.
    n0 = m.noeuds->nombre;
    m.triangles->Ajouter(new TTriangle(ia, ib, ic, m.noeuds.get()));
    ASSERT_TRUE(m.Diviser_aretes());
    ASSERT_EQ(m.noeuds->nombre - n0, static_cast<std::int32_t>(k.abscisses.size()));
    for (std::size_t i = 0; i < k.abscisses.size(); ++i) {
      const TNoeud_Delaunay* p = m.noeuds->Noeud(n0 + 1 + static_cast<std::int32_t>(i));
      EXPECT_EQ(p->type, 4);
      // Coordinates are whole grid units, so a point may be up to half a unit from its exact
      // place.
      EXPECT_NEAR(p->x, 1000 + k.L * k.abscisses[i], 0.5);
      EXPECT_EQ(p->y, 1000);
    }
    if (k.ha == k.hb) {
      // Between two equal sizes the size given to a new node is that same size.
      EXPECT_DOUBLE_EQ(m.noeuds->Noeud(n0 + 1)->taille, 100);
    }
  }
}

TEST(Delaunay, Contours_orientes_et_plus_grand_en_premier) {
  TMaillage_frontiere f;
  // The hole first, counter-clockwise; the outer square clockwise.
  Ajouter_contour(f, Rectangle_polygone(0.4, 0.4, 0.6, 0.6), 0.1);
  Polygone exterieur = Rectangle_polygone(0, 0, 1, 1);
  std::reverse(exterieur.begin(), exterieur.end());
  Ajouter_contour(f, exterieur, 0.25);
  // Segments out of order and some reversed.
  std::swap(f.elements->Element(2)->noeuds[0], f.elements->Element(2)->noeuds[1]);
  TSortie_Delaunay_test sortie;
  TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, -1);
  m.noeuds->Construire();
  m.Preparer();
  ASSERT_FALSE(m.En_erreur()) << m.texte_erreur;
  EXPECT_EQ(m.segments->nombre_contours, 2);
  // Whatever the input order and sense, the outline becomes contour 1 with a positive area and the
  // hole follows with a negative one. Later steps read the domain's side from these signs.
  EXPECT_GT(m.segments->Aire_contour(1), 0);
  EXPECT_LT(m.segments->Aire_contour(2), 0);
  EXPECT_EQ(m.segments->Segment(1)->contour, 1);
  EXPECT_NEAR(m.segments->Aire_contour(1), 44340.0 * 44340.0, 1);
  for (std::int32_t i = 2; i <= m.segments->nombre_segments_contour; ++i) {
    const TSegment_frontiere *p = m.segments->Segment(i - 1), *s = m.segments->Segment(i);
    // Chained in order; reversing a contour turns each segment round.
    if (p->contour == s->contour) {
      // Successive segments of one contour must share a node, in either direction of travel.
      EXPECT_TRUE(p->b == s->a || p->a == s->b);
    }
  }
}

// Each boundary is wrong in one way and must stop Trianguler with exactly one message, the one for
// that case.
TEST(Delaunay, Echecs_d_une_frontiere) {
  struct Cas {
    const char* nom;
    void (*construire)(TMaillage_frontiere&);
    std::int32_t texte;
  };
  const Cas cas[] = {
      {"segments croises",
       [](TMaillage_frontiere& f) {
         Ajouter_contour(f, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 2);
       },
       1744},
      {"noeud sur un segment",
       [](TMaillage_frontiere& f) {
         Ajouter_contour(f, Rectangle_polygone(0, 0, 1, 1), 0.5);
         // The line creates its own node at (0.5, 0), where the contour already has one, so it
         // touches the contour without being joined to it.
         Ajouter_ligne_interieure(f, 0.5, 0.0, 0.5, 0.8, 2);
       },
       1745},
      {"noeud de trois segments",
       [](TMaillage_frontiere& f) {
         Ajouter_contour(f, Rectangle_polygone(0, 0, 1, 1), 1);
         f.noeuds->Ajouter(new TNoeud_frontiere(0.5, 0.5));
         // Node 1 already ends the first and the last side of the square; this edge to the centre
         // is its third.
         f.elements->Ajouter(new TElement_frontiere(&f, 1, 5, 0, 1));
       },
       281},
      {"contour ouvert",
       [](TMaillage_frontiere& f) {
         Ajouter_contour(f, Rectangle_polygone(0, 0, 1, 1), 1);
         Ajouter_contour(f, Rectangle_polygone(0.2, 0.2, 0.4, 0.4), 1);
         // Elements 1 to 4 form the outer square and 5 to 8 the inner one. Edge 8-5 becomes 8-1
         // and edge 4-1 becomes 4-8, so node 5 keeps a single segment while three meet at node 8:
         // the chain cannot close.
         f.elements->Element(8)->noeuds[1] = 1;
         f.elements->Element(4)->noeuds[1] = 8;
       },
       281},
      {"etendue nulle",
       [](TMaillage_frontiere& f) {
         // Three nodes at one point leave nothing to scale to the grid.
         for (int i = 0; i < 3; ++i) f.noeuds->Ajouter(new TNoeud_frontiere(1, 1));
       },
       1743},
      {"deux noeuds",
       [](TMaillage_frontiere& f) {
         f.noeuds->Ajouter(new TNoeud_frontiere(0, 0));
         f.noeuds->Ajouter(new TNoeud_frontiere(1, 1));
         f.elements->Ajouter(new TElement_frontiere(&f, 1, 2, 0, 1));
       },
       1743},
  };
  for (const Cas& c : cas) {
    TMaillage_frontiere f;
    c.construire(f);
    TSortie_Delaunay_test sortie;
    {
      // The inner block destroys the mesher before the messages are counted, so whatever it
      // reports up to its end is included.
      TTriangulation_de_Delaunay m(sortie, f, nullptr, 11, 3);
      m.Trianguler();
      EXPECT_TRUE(m.En_erreur()) << c.nom;
    }
    ASSERT_EQ(sortie.erreurs.size(), 1u) << c.nom;
    if (c.texte == 281) {
      // Only the first four characters are compared for this message, which leaves the rest of its
      // text free.
      EXPECT_EQ(sortie.erreurs[0].substr(0, 4), Message_numero(281).substr(0, 4)) << c.nom;
    } else {
      EXPECT_EQ(sortie.erreurs[0], Message_numero(c.texte)) << c.nom;
    }
  }
}

TEST(Delaunay, Table_pleine_est_une_erreur) {
  TMaillage_frontiere f;
  Ajouter_contour(f, Rectangle_polygone(0, 0, 1, 1), 0.02);
  TSortie_Delaunay_test sortie;
  {
    // The last argument limits the table to 300 triangles. The boundary has 4 x 50 = 200 nodes,
    // and 200 nodes inside a frame of four corners need 2 + 2 x 200 = 402, so the table fills
    // before the mesh is complete.
    TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, 3, 0.7, 300);
    m.Trianguler();
    EXPECT_TRUE(m.En_erreur());
    EXPECT_EQ(m.triangles->nombre, 300);
  }
  ASSERT_EQ(sortie.erreurs.size(), 1u);
  EXPECT_EQ(sortie.erreurs[0], Message_formate(message_table_triangles_pleine, "300"));
}

TEST(Delaunay, Domaines_mailles_a_chaque_niveau) {
  for (const Domaine& d : Domaines()) {
    for (std::int32_t niveau : {-1, 0, 3}) {
      auto f = Frontiere(d);
      TSortie_Delaunay_test sortie;
      TTriangulation_de_Delaunay m(sortie, *f, nullptr, 10, niveau);
      m.Trianguler();
      ASSERT_FALSE(m.En_erreur()) << d.nom << " " << niveau << ": " << m.texte_erreur;
      Bilan_triangles b = Verifier_triangles(m);
      // The area of the grid's polygons, then that of the real ones.
      double grille = m.segments->Aire_contour(1);
      for (std::int32_t c = 2; c <= m.segments->nombre_contours; ++c) grille += m.segments->Aire_contour(c);
      // Holes have negative areas, so the plain sum is the net area; dividing by the scale squared
      // returns it to real units.
      grille /= m.noeuds->echelle * m.noeuds->echelle;
      // Against the polygons on the grid the areas must agree almost exactly, as no node is
      // rounded any more. Against the real domain the tolerance is wider, for the rounding of the
      // boundary to whole units.
      EXPECT_NEAR(b.aire, grille, 1e-9 * d.aire) << d.nom << " " << niveau;
      EXPECT_NEAR(b.aire, d.aire, 1e-5 * d.aire) << d.nom << " " << niveau;
      // The empty circle rule is asked only of levels -1 and 0; the mesh of level 3 is judged by
      // its smallest angle instead.
      if (niveau <= 0) {
        EXPECT_EQ(Violations_delaunay(m), 0) << d.nom << " " << niveau;
      }
      for (std::int32_t i = 1; i <= m.triangles->nombre; ++i) {
        std::int32_t x[3], y[3];
        m.triangles->Triangle(i)->Coordonnees(x, y);
        // Back from grid to real coordinates: divide by the scale, then add the origin. The
        // centroid must lie in the outline and in none of the holes, which shows that outside
        // triangles were removed.
        double gx = (x[0] + x[1] + x[2]) / 3.0 / m.noeuds->echelle + m.noeuds->xmin;
        double gy = (y[0] + y[1] + y[2]) / 3.0 / m.noeuds->echelle + m.noeuds->ymin;
        bool dedans = Dans_polygone(d.contours[0], gx, gy);
        for (std::size_t c = 1; c < d.contours.size(); ++c) dedans = dedans && !Dans_polygone(d.contours[c], gx, gy);
        EXPECT_TRUE(dedans) << d.nom << " triangle " << i;
      }
      std::printf("%-14s niveau %2d : %5d triangles, angle minimal %5.1f\n", d.nom, niveau, b.nombre, b.angle_minimal);
      if (niveau == 3) {
        EXPECT_GE(b.angle_minimal, 20.0) << d.nom;
      }
    }
  }
}

TEST(Delaunay, Niveau_moins_2_garde_l_exterieur) {
  TMaillage_frontiere f;
  Ajouter_contour(f, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0.5);
  TSortie_Delaunay_test sortie;
  TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, -2);
  m.Trianguler();
  ASSERT_FALSE(m.En_erreur());
  Bilan_triangles b = Verifier_triangles(m);
  // Part of the notch of the L is meshed too.
  EXPECT_GT(b.aire, 3.0 + 0.1);
}

TEST(Delaunay, Ligne_interieure_fait_deux_zones) {
  TMaillage_frontiere f;
  Ajouter_contour(f, Rectangle_polygone(0, 0, 2, 1), 0.2);
  Ajouter_ligne_interieure(f, 1, 0, 1, 1, 5);
  // The interior line's ends are contour nodes already: join them.
  TMaillage_frontiere g;
  Ajouter_contour(g, Rectangle_polygone(0, 0, 2, 1), 0.2);
  // The contour's own nodes at (1, 0) and (1, 1). They exist because the sides of length 2 are cut
  // into 10 pieces, which puts a node at the middle.
  std::int32_t bas = 0, haut = 0;
  for (std::int32_t i = 1; i <= g.noeuds->nombre; ++i) {
    const TNoeud_frontiere* n = g.noeuds->Noeud(i);
    if (std::abs(n->x - 1) < 1e-9 && std::abs(n->y) < 1e-9) bas = i;
    if (std::abs(n->x - 1) < 1e-9 && std::abs(n->y - 1) < 1e-9) haut = i;
  }
  ASSERT_TRUE(bas != 0 && haut != 0);
  std::int32_t precedent = bas;
  for (int k = 1; k <= 5; ++k) {
    // The first four steps create nodes at heights 0.2 to 0.8; the fifth reuses the upper contour
    // node, so the line is joined at both ends and divides the rectangle completely.
    std::int32_t i = k < 5 ? g.noeuds->Ajouter(new TNoeud_frontiere(1, k / 5.0)) : haut;
    g.elements->Ajouter(new TElement_frontiere(&g, precedent, i, 0, 0));
    precedent = i;
  }
  TSortie_Delaunay_test sortie;
  TTriangulation_de_Delaunay m(sortie, g, nullptr, 10, 3);
  m.Trianguler();
  ASSERT_FALSE(m.En_erreur()) << m.texte_erreur;
  Verifier_triangles(m);
  TEntiers zones(1);
  m.Zones(zones);
  std::int32_t z1 = zones.Valeur(1);
  EXPECT_EQ(z1, 1);
  for (std::int32_t i = 1; i <= m.triangles->nombre; ++i) {
    std::int32_t x[3], y[3];
    m.triangles->Triangle(i)->Coordonnees(x, y);
    // 22170 is half of the grid's 44340, where the line x = 1 falls on a width of 2.
    bool gauche = (x[0] + x[1] + x[2]) / 3.0 < 22170;
    std::int32_t x1[3], y1[3];
    m.triangles->Triangle(1)->Coordonnees(x1, y1);
    bool gauche1 = (x1[0] + x1[1] + x1[2]) / 3.0 < 22170;
    // The zone of triangle 1 is number 1, whichever side it lies on, so each triangle is compared
    // with triangle 1 rather than with a fixed left or right.
    EXPECT_EQ(zones.Valeur(i), gauche == gauche1 ? 1 : 2) << i;
  }
}

TEST(Delaunay, Points_isoles_inseres) {
  TMaillage_frontiere f;
  Ajouter_contour(f, Rectangle_polygone(0, 0, 1, 1), 0.25);
  f.noeuds_isoles->Ajouter(new TNoeud_isole(0.3, 0.6, 4));
  TSortie_Delaunay_test sortie;
  TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, 3);
  m.Trianguler();
  ASSERT_FALSE(m.En_erreur()) << m.texte_erreur;
  std::int32_t kind3 = 0;
  for (std::int32_t i = 1; i <= m.noeuds->nombre; ++i)
    if (m.noeuds->Noeud(i)->type == 3) kind3 = i;
  // The isolated point comes straight after the boundary nodes, before any node added by
  // refinement.
  ASSERT_EQ(kind3, f.noeuds->nombre + 1);
  // 0.3 x 44340 = 13302 exactly: refinement and smoothing must not have moved the point.
  EXPECT_EQ(m.noeuds->Noeud(kind3)->x, 13302);
  Bilan_triangles b = Verifier_triangles(m);
  EXPECT_NEAR(b.aire, 1.0, 1e-9);
}

// A table large enough to be laid out again in memory during refinement and
// smoothing, meshed twice in a row (the second run on the blocks the first
// gave back): a sound mesh, and the same triangles both times.
TEST(Delaunay, Grand_maillage_identique_d_une_passe_a_l_autre) {
  struct Resultat {
    std::vector<std::int32_t> sommets;
    Bilan_triangles bilan;
  };
  // The boundary, output and mesher are local, so their memory is given back before the second
  // call begins.
  auto mailler = [] {
    TMaillage_frontiere f;
    Ajouter_contour(f, Rectangle_polygone(-2, -1, 2, 1), 0.022);
    // The hole has 143 edges of about 0.022, the same step as the rectangle, which keeps the
    // element size even all round.
    Ajouter_cercle(f, 0, 0, 0.5, static_cast<int>(std::ceil(std::numbers::pi / 0.022)), false, true);
    TSortie_Delaunay_test sortie;
    TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, 3, 0.7, 100000);
    m.Trianguler();
    Resultat r;
    EXPECT_FALSE(m.En_erreur()) << m.texte_erreur;
    r.bilan = Verifier_triangles(m);
    for (std::int32_t i = 1; i <= m.triangles->nombre; ++i) {
      std::int32_t x[3], y[3];
      m.triangles->Triangle(i)->Coordonnees(x, y);
      // Grid coordinates are integers and are stored in triangle order, so the final comparison is
      // exact and also catches a change in numbering.
      for (int k = 0; k < 3; ++k) r.sommets.insert(r.sommets.end(), {x[k], y[k]});
    }
    return r;
  };
  Resultat a = mailler();
  Resultat b = mailler();
  EXPECT_GT(a.bilan.nombre, 20000);
  // The hole is a 143-gon, slightly smaller than its circle, so the area is only near 8 - pi / 4,
  // about 7.2146.
  EXPECT_NEAR(a.bilan.aire, 8 - std::numbers::pi * 0.25, 0.01);
  EXPECT_GT(a.bilan.angle_minimal, 28);
  EXPECT_EQ(a.bilan.nombre, b.bilan.nombre);
  EXPECT_TRUE(a.sommets == b.sommets);
}
