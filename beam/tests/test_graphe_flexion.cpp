// Diagrams: point density per element, extremes over both fibres, the value
// at an abscissa and the restriction to a selected stretch.

#include "poutre_essai.h"

#include <cmath>

namespace {

using namespace code_resultat;

class Diagrammes : public Poutre_essai {};

TEST_F(Diagrammes, Une_travee_donne_201_points_et_dix_elements_700) {
  Poutre({0, 5});
  Appui(1, 2);
  Appui(2, 2);
  Uniforme(1, 2, -1e4);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  p.Calculer_graphe(moment);
  EXPECT_EQ(p.graphe.nombre, 201);

  Poutre({0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5});
  Appui(1, 2);
  Appui(11, 2);
  Uniforme(1, 11, -1e4);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  p.Calculer_graphe(fleche);
  EXPECT_EQ(p.graphe.nombre, 700);
  EXPECT_NEAR(p.graphe.minimum, -0.0387525, 1e-7);
  EXPECT_NEAR(p.graphe.x_minimum, 2.5, 1e-12);
}

TEST_F(Diagrammes, Fleche_sur_les_appuis_sans_residu_de_calcul) {
  // Two spans, the first cut at 2.5: the deflection sampled on the middle
  // support is round-off, so the largest deflection is the 0 of the first
  // support and the moment at the free ends is 0 too.
  Poutre({0, 5, 10, 2.5});
  for (std::int32_t n : {1, 2, 3}) Appui(n, 2);
  Uniforme(1, 2, -1e4);
  Uniforme(2, 3, -1e4);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  p.Calculer_graphe(fleche);
  EXPECT_EQ(p.graphe.maximum, 0.0);
  EXPECT_EQ(p.graphe.x_maximum, 0.0);
  EXPECT_LT(p.graphe.minimum, -1e-3);
  p.Calculer_graphe(moment);
  EXPECT_EQ(p.graphe.Point(1)->valeur_1, 0.0);
  EXPECT_EQ(p.graphe.Point(p.graphe.nombre)->valeur_1, 0.0);
}

TEST_F(Diagrammes, Element_tres_court_garde_cinq_points) {
  Poutre({0, 0.001 * 5, 5});
  Appui(1, 31);
  Force(3, -1000);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  p.Calculer_graphe(effort_tranchant);
  EXPECT_EQ(p.graphe.nombre, 5 + 201);
}

TEST_F(Diagrammes, Valeur_au_noeud_est_celle_de_l_element_de_gauche) {
  Poutre({0, 2.5, 5});
  Appui(1, 2);
  Appui(3, 2);
  Force(2, -1000);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  double a, b;
  EXPECT_GT(p.Valeur_en_x(effort_tranchant, 2.5, a, b), 0);
  // Left of the load the shear is -R1 = -500 in this sign convention.
  EXPECT_NEAR(a, -500, 1e-9);
  EXPECT_NEAR(Valeur(effort_tranchant, 2.6), 500, 1e-9);
  EXPECT_EQ(p.Valeur_en_x(effort_tranchant, 5.1, a, b), 0);
  EXPECT_EQ(a, 0);
}

TEST_F(Diagrammes, Deux_fibres_et_extremes_sur_les_deux_courbes) {
  Poutre({0, 5});
  p.sections.Section(1)->v_sup = 0.03;
  p.sections.Section(1)->v_inf = 0.07;
  Appui(1, 2);
  Appui(2, 2);
  Uniforme(1, 2, -1e4);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  p.Calculer_graphe(contraintes);
  EXPECT_EQ(p.graphe.nombre_courbes, 2);
  // M = 31250 at mid-span: bottom fibre in tension, top in compression.
  EXPECT_NEAR(p.graphe.maximum, 31250 * 0.07 / 1e-5, 1e-3);
  EXPECT_NEAR(p.graphe.minimum, -31250 * 0.03 / 1e-5, 1e-3);
  EXPECT_NEAR(p.Maximum(contrainte_superieure), 31250 * 0.03 / 1e-5, 1e-3);
  EXPECT_NEAR(p.Maximum(contrainte_inferieure), 31250 * 0.07 / 1e-5, 1e-3);
}

TEST_F(Diagrammes, Selection_restreint_le_diagramme) {
  Poutre({0, 5, 10});
  for (int n : {1, 2, 3}) Appui(n, 2);
  Uniforme(1, 3, -1e4);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  p.Selectionner_intervalle(2, 3);
  p.Calculer_graphe(moment);
  EXPECT_EQ(p.graphe.nombre, 201);
  EXPECT_DOUBLE_EQ(p.graphe.Point(1)->x, 5);
  EXPECT_NEAR(p.graphe.minimum, -31250, 1e-6);
  EXPECT_DOUBLE_EQ(p.graphe.x_minimum, 5);
}

}  // namespace
