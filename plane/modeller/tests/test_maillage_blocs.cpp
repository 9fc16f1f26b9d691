// Block meshing of three- and four-sided zones: counts by element type,
// diagonal choice, the affine map of a parallelogram, refused divisions.

#include "plane/modeller/domaines_blocs.h"
#include "plane/modeller/maillage_blocs.h"
#include "plane/modeller/tests/controle_maillage.h"
#include "plane/modeller/tests/geometrie_essai.h"

#include "foundation/textes.h"
#include "test/reponses_dialogues.h"

#include <algorithm>
#include <vector>

namespace {

class Blocs : public Geometrie_essai {
 protected:
  // The zone limits of the drawn outline, each cut into n.
  void Preparer(std::int32_t n) {
    ASSERT_TRUE(g->limites->Construire());
    for (std::int32_t i = 1; i <= g->limites->nombre; ++i) g->limites->Limite(i)->Fixer_nombre_divisions(n);
  }
  std::int32_t Nombre_de_type(std::int32_t type) const { return maillage->elements->Nombre_de_type(type); }
  // A quarter ring between radii 1 and 2 about the origin.
  void Quart_d_anneau() {
    const std::int32_t a = P(1, 0), b = P(2, 0), c = P(0, 2), d = P(0, 1);
    S(a, b);
    A(b, c, 0, 0);
    S(c, d);
    A(a, d, 0, 0);
  }
};

TEST_F(Blocs, Carre_de_quatre_sur_quatre_par_type) {
  struct Cas {
    std::int32_t type, noeuds, elements, type_obtenu;
  };
  const Cas cas[] = {{12, 25, 16, 12}, {13, 65, 16, 13}, {14, 81, 16, 14}, {10, 25, 32, 10}, {11, 81, 32, 11}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    g->Vider();
    Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Preparer(4);
    ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, c.type));
    EXPECT_EQ(maillage->noeuds->nombre, c.noeuds);
    EXPECT_EQ(maillage->elements->nombre, c.elements);
    EXPECT_EQ(Nombre_de_type(c.type_obtenu), c.elements);
    const Bilan_maillage b = Controler_maillage(*g, *maillage, 1e-9);
    EXPECT_NEAR(b.aire, 1, 1e-12);
  }
}

TEST_F(Blocs, Diagonales_egales_coupees_de_a_b_vers_a1_b1) {
  Polygone({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
  Preparer(1);
  ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, 10));
  ASSERT_EQ(maillage->elements->nombre, 2);
  // Both triangles hold the corners (0, 0) and (2, 1).
  for (std::int32_t i = 1; i <= 2; ++i) {
    std::int32_t n = 0;
    double xs[10], ys[10];
    maillage->elements->Element(i)->Sommets(n, xs, ys);
    ASSERT_EQ(n, 3);
    std::int32_t trouves = 0;
    for (std::int32_t k = 0; k < 3; ++k)
      if ((xs[k] == 0 && ys[k] == 0) || (xs[k] == 2 && ys[k] == 1)) ++trouves;
    EXPECT_EQ(trouves, 2);
  }
}

TEST_F(Blocs, Parallelogramme_a_l_image_affine) {
  Polygone({{0, 0}, {3, 0}, {4, 2}, {1, 2}});
  Preparer(3);
  ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, 12));
  ASSERT_EQ(maillage->noeuds->nombre, 16);
  // Every node sits on x = 3u + v, y = 2v for u, v multiples of 1/3.
  for (std::int32_t i = 1; i <= 16; ++i) {
    const TNoeud* n = maillage->noeuds->Noeud_principal(i);
    const double v = n->y / 2, u = (n->x - v) / 3;
    EXPECT_NEAR(u * 3, std::round(u * 3), 1e-9) << i;
    EXPECT_NEAR(v * 3, std::round(v * 3), 1e-9) << i;
  }
  EXPECT_NEAR(Controler_maillage(*g, *maillage, 1e-9).aire, 6, 1e-12);
}

TEST_F(Blocs, Dix_divisions_en_qua8_donnent_une_grille_de_21) {
  Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  Preparer(10);
  ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, 13));
  // 21 x 21 positions less the 100 cell centres.
  EXPECT_EQ(maillage->noeuds->nombre, 21 * 21 - 100);
  EXPECT_EQ(maillage->elements->nombre, 100);
}

TEST_F(Blocs, Triangle_en_qua8_donne_des_tri6) {
  Polygone({{0, 0}, {1, 0}, {0, 1}});
  Preparer(4);
  ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, 13));
  // 9 positions a side: 45 nodes, 16 six-node triangles.
  EXPECT_EQ(maillage->noeuds->nombre, 45);
  EXPECT_EQ(Nombre_de_type(11), 16);
  EXPECT_EQ(maillage->elements->nombre, 16);
  EXPECT_NEAR(Controler_maillage(*g, *maillage, 1e-9).aire, 0.5, 1e-12);

  ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, 10));
  EXPECT_EQ(maillage->noeuds->nombre, 15);
  EXPECT_EQ(Nombre_de_type(10), 16);
  EXPECT_NEAR(Controler_maillage(*g, *maillage, 1e-9).aire, 0.5, 1e-12);
}

TEST_F(Blocs, Cotes_courbes_suivis) {
  Quart_d_anneau();
  Preparer(6);
  ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, 14));
  const Bilan_maillage bilan = Controler_maillage(*g, *maillage, 1e-6);
  // Parabolic sides over 15 degrees each miss the arcs by about R2 t5 / 1440.
  EXPECT_NEAR(bilan.aire, 3 * std::numbers::pi / 4, 5e-5);
  for (std::int32_t i = 1; i <= maillage->noeuds->nombre; ++i) {
    const TNoeud* n = maillage->noeuds->Noeud_principal(i);
    const double r = std::hypot(n->x, n->y);
    // The limits are cut along a fine polyline of the arcs.
    EXPECT_GE(r, 1 - 1e-5);
    EXPECT_LE(r, 2 + 1e-5);
  }
}

TEST_F(Blocs, Noeuds_des_arcs_gardes_sur_un_anneau_grossier) {
  // A quarter ring between radii 1 and 2 in one division: the exact ring
  // elements stay under the Jacobian limit 0.7, and the shape correction
  // moves only the nodes off the arcs. The six-node triangle whose side is
  // the inner arc, bulging into it, would fold: its arc node leaves the arc.
  Quart_d_anneau();
  struct Cas {
    std::int32_t type;
    std::vector<std::string> messages;
    bool sur_les_arcs;
  };
  const std::string gardee = Message_formate(7800, "1", "0.70");
  const Cas cas[] = {{13, {gardee}, true}, {14, {gardee}, true}, {11, {gardee, Message_formate(7801, "1")}, false}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.type);
    Preparer(1);
    for (const std::string& m : k.messages) kelm_test::Attendre_boite_message(IDOK, m);
    ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, k.type));
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    // The mid-side nodes of the two arcs, inner first.
    std::vector<double> rayons;
    for (std::int32_t i = 1; i <= maillage->noeuds->nombre; ++i) {
      const TNoeud* n = maillage->noeuds->Noeud_principal(i);
      if (n->code != 0 && n->x > 1e-9 && n->y > 1e-9) rayons.push_back(std::hypot(n->x, n->y));
    }
    std::sort(rayons.begin(), rayons.end());
    ASSERT_EQ(rayons.size(), 2u);
    // The limits are cut along a fine polyline of the arcs.
    EXPECT_NEAR(rayons[1], 2, 1e-5);
    if (k.sur_les_arcs) {
      EXPECT_NEAR(rayons[0], 1, 1e-5);
    } else {
      // Pulled towards its chord, whose middle is at 1 / sqrt(2).
      EXPECT_LT(rayons[0], 1 - 1e-3);
      EXPECT_GT(rayons[0], std::sqrt(0.5));
    }
    for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
      TElement_plan E;
      maillage->elements->Vers_element_plan(i, E);
      double rmin = 0, rmax = 0;
      E.Extremes_nodaux(rmin, rmax);
      EXPECT_GT(rmin, 0.01) << i;
    }
  }
}

TEST_F(Blocs, Divisions_opposees_differentes_refusees) {
  Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  Preparer(4);
  g->limites->Limite(g->courbes->Courbe(3)->limite)->Fixer_nombre_divisions(5);
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(Mailler_par_blocs(*g, nullptr, 12));
  EXPECT_EQ(Derniere_boite(), Message_numero(295) + " [" + Message_numero(780) + "]");
  // Only the limit end nodes remain.
  EXPECT_EQ(maillage->elements->nombre, 0);
  EXPECT_EQ(maillage->noeuds->nombre, 4);
}

TEST_F(Blocs, Grille_trop_grande_refusee) {
  Polygone({{0, 0}, {1, 0}, {0, 1}});
  Preparer(300);
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(Mailler_par_blocs(*g, nullptr, 13));
  EXPECT_EQ(Derniere_boite(), Message_numero(295) + " [" + Message_numero(780) + "]");
}

TEST_F(Blocs, Deux_zones_d_un_rectangle_coupe) {
  // 0..4 x 0..2 cut at x = 2, zones given by hand as the detection would.
  Polygone({{0, 0}, {2, 0}, {4, 0}, {4, 2}, {2, 2}, {0, 2}});
  const std::int32_t milieu = S(2, 5, 102);
  Preparer(2);
  auto limite = [&](std::int32_t courbe) { return g->limites->Limite(g->courbes->Courbe(courbe)->limite); };
  for (std::int32_t c : {2, 3, 4}) limite(c)->zone_1 = 2;
  limite(milieu)->zone_2 = 2;
  ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, 12));
  // 5 x 3 grid points.
  EXPECT_EQ(maillage->noeuds->nombre, 15);
  EXPECT_EQ(maillage->elements->nombre, 8);
  EXPECT_NEAR(Controler_maillage(*g, *maillage, 1e-9).aire, 8, 1e-12);
  std::int32_t zone2 = 0;
  for (std::int32_t i = 1; i <= 8; ++i) zone2 += maillage->elements->Element(i)->region == 2;
  EXPECT_EQ(zone2, 4);
}

TEST_F(Blocs, Zone_a_cinq_cotes_sans_maillage) {
  Polygone({{0, 0}, {2, 0}, {3, 1}, {1, 2}, {-1, 1}});
  Preparer(2);
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(Mailler_par_blocs(*g, nullptr, 12));
  EXPECT_EQ(Derniere_boite(), Texte_domaine_non_ferme());
  EXPECT_EQ(maillage->elements->nombre, 0);
}

}  // namespace

namespace {

class Domaines : public Blocs {
 protected:
  void Diviser(std::int32_t n) {
    for (std::int32_t i = 1; i <= g->limites->nombre; ++i) g->limites->Limite(i)->Fixer_nombre_divisions(n);
  }
};

TEST_F(Domaines, Rectangle_coupe_en_deux_domaines) {
  Polygone({{0, 0}, {2, 0}, {4, 0}, {4, 2}, {2, 2}, {0, 2}});
  S(2, 5, 102);
  const TDetection_domaines d = Detecter_domaines(*g);
  ASSERT_TRUE(d.Reussie());
  EXPECT_EQ(d.domaines, 2);
  EXPECT_EQ(g->limites->Nombre_de_zones(), 2);
  Diviser(2);
  ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, 13));
  EXPECT_EQ(maillage->elements->nombre, 8);
  EXPECT_NEAR(Controler_maillage(*g, *maillage, 1e-9).aire, 8, 1e-12);
}

TEST_F(Domaines, Equerre_en_trois_blocs) {
  Polygone({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}});
  S(2, 5, 102);
  S(5, 8, 102);
  const TDetection_domaines d = Detecter_domaines(*g);
  ASSERT_TRUE(d.Reussie());
  EXPECT_EQ(d.domaines, 3);
  Diviser(3);
  ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, 12));
  EXPECT_EQ(maillage->elements->nombre, 27);
  // Shared sides share their nodes: 3 blocks of 16 less 2 sides of 4.
  EXPECT_EQ(maillage->noeuds->nombre, 40);
  EXPECT_NEAR(Controler_maillage(*g, *maillage, 1e-9).aire, 3, 1e-12);
}

TEST_F(Domaines, Plaque_trouee_en_quatre_blocs) {
  // Square 0..4 with a hole of radius 1 at its centre, cut along the
  // diagonals into four blocks.
  Polygone({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  const double c = 2, r = 1, s = std::sqrt(0.5);
  const std::int32_t a = P(c + r * s, c + r * s), b = P(c - r * s, c + r * s), e = P(c - r * s, c - r * s),
                     f = P(c + r * s, c - r * s);
  A(f, a, c, c);
  A(a, b, c, c);
  A(b, e, c, c);
  A(e, f, c, c);
  S(3, a, 102);
  S(4, b, 102);
  S(1, e, 102);
  S(2, f, 102);
  const TDetection_domaines d = Detecter_domaines(*g);
  ASSERT_TRUE(d.Reussie()) << d.erreur;
  EXPECT_EQ(d.domaines, 4);
  Diviser(4);
  ASSERT_TRUE(g->frontieres->Construire());
  for (std::int32_t type : {12, 13, 11}) {
    SCOPED_TRACE(type);
    ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, type));
    const Bilan_maillage bilan = Controler_maillage(*g, *maillage, 1e-5);
    // QUA4 cut the hole as a 16-sided polygon; quadratic sides follow it.
    const double trou = type == 12 ? 8 * std::sin(std::numbers::pi / 8) : std::numbers::pi;
    EXPECT_NEAR(bilan.aire, 16 - trou, 5e-4);
  }
  EXPECT_EQ(maillage->elements->nombre, 4 * 32);
}

TEST_F(Domaines, Pentagone_refuse) {
  Polygone({{0, 0}, {2, 0}, {3, 1}, {1, 2}, {-1, 1}});
  const TDetection_domaines d = Detecter_domaines(*g);
  EXPECT_EQ(d.erreur, -1);
  EXPECT_EQ(d.cotes_en_defaut.size(), 4u);
  EXPECT_EQ(Texte_domaine_non_ferme(), "Un domaine ne peut \xEAtre ferm\xE9; voir documentation maillage");
}

TEST_F(Domaines, Contour_ouvert_refuse) {
  P(0, 0);
  P(1, 0);
  P(1, 1);
  S(1, 2);
  S(2, 3);
  // A construction curve ending on an outline point makes three curves.
  const TDetection_domaines d = Detecter_domaines(*g);
  EXPECT_EQ(d.erreur, 1767);
  EXPECT_EQ(d.points_en_defaut, (std::vector<std::int32_t>{1, 3}));
}

}  // namespace

namespace {

TEST_F(Domaines, Divisions_par_groupe_puis_maillage) {
  // Two blocks side by side: the three vertical sides form one group.
  Polygone({{0, 0}, {2, 0}, {4, 0}, {4, 2}, {2, 2}, {0, 2}});
  const std::int32_t milieu = S(2, 5, 102);
  TDetection_domaines d;
  ASSERT_TRUE(Preparer_maillage_blocs(*g, d));
  EXPECT_EQ(maillage->noeuds->nombre, 6);
  const std::int32_t l = g->courbes->Courbe(milieu)->limite;
  EXPECT_EQ(Fixer_divisions_groupe(*g, l, 3).size(), 3u);
  EXPECT_EQ(Fixer_divisions_groupe(*g, g->courbes->Courbe(1)->limite, 2).size(), 2u);
  EXPECT_EQ(Fixer_divisions_groupe(*g, g->courbes->Courbe(2)->limite, 4).size(), 2u);
  ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, 12));
  EXPECT_EQ(maillage->elements->nombre, 2 * 3 + 4 * 3);
  EXPECT_NEAR(Controler_maillage(*g, *maillage, 1e-9).aire, 8, 1e-12);
}

}  // namespace
