// The beam solve against beam tables and the three-moment equation, with
// E = 210 GPa, Iz = 1e-5 m4 (EI = 2.1e6 N.m2), L = 5 m, p = -1e4 N/m.

#include "poutre_essai.h"

#include "beam/graphe_flexion.h"

#include <cmath>

namespace {

// Checks the solver's deflections, rotations, moments and reactions against closed-form beam
// results, and then the data it refuses. A test builds the beam with Poutre, which resets the
// model and so comes before the supports and loads, then solves and asserts that the results are
// valid before it reads them. Downward loads and deflections are negative, upward reactions and
// sagging moments positive. A refusal test has to announce the expected message box before the
// solve.
constexpr double EI = 2.1e6;
constexpr double L = 5;
constexpr double q = -1e4;

using namespace code_resultat;

class Calcul_flexion : public Poutre_essai {};

TEST_F(Calcul_flexion, Travee_sur_deux_appuis_sous_charge_uniforme) {
  Poutre({0, L});
  Appui(1, 2);
  Appui(2, 2);
  Uniforme(1, 2, q);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  // q L^3 / (24 EI), the left end turning clockwise.
  EXPECT_NEAR(R(1), -0.0248016, 1e-7);
  EXPECT_NEAR(R(2), 0.0248016, 1e-7);
  EXPECT_NEAR(Valeur(fleche, L / 2), -0.0387525, 1e-7);
  EXPECT_NEAR(Valeur(moment, L / 2), 31250, 1e-6);
  EXPECT_NEAR(Reaction(1)->reaction_y, 25000, 1e-6);
  EXPECT_NEAR(Reaction(2)->reaction_y, 25000, 1e-6);
  EXPECT_NEAR(p.Maximum(moment), 31250, 1e-6);
  EXPECT_NEAR(p.graphe.x_maximum, L / 2, 1e-12);
  // Maximum gives a magnitude: the deflection read as -0.0387525 above appears here as +0.0387525.
  EXPECT_NEAR(p.Maximum(fleche), 5 * 1e4 * std::pow(L, 4) / (384 * EI), 1e-9);
}

TEST_F(Calcul_flexion, Deux_travees_continues_par_les_trois_moments) {
  Poutre({0, L, 2 * L});
  for (int n : {1, 2, 3}) Appui(n, 2);
  Uniforme(1, 3, q);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  // 3 q L / 8 at the ends and 10 q L / 8 in the middle, which add up to the whole load of 100000
  // N.
  EXPECT_NEAR(Reaction(1)->reaction_y, 18750, 1e-6);
  EXPECT_NEAR(Reaction(2)->reaction_y, 62500, 1e-6);
  EXPECT_NEAR(Reaction(3)->reaction_y, 18750, 1e-6);
  EXPECT_NEAR(Valeur(moment, L), -31250, 1e-6);
  EXPECT_NEAR(V(2), 0, 1e-15);
}

TEST_F(Calcul_flexion, Console_sous_force_en_bout) {
  Poutre({0, L});
  Appui(1, 31);
  Force(2, -1000);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  EXPECT_NEAR(V(2), -0.0198413, 1e-7);
  EXPECT_NEAR(Reaction(1)->reaction_y, 1000, 1e-9);
  EXPECT_NEAR(Reaction(1)->reaction_mz, 5000, 1e-9);
  EXPECT_NEAR(Valeur(moment, 0), -5000, 1e-9);
}

TEST_F(Calcul_flexion, Poutre_bi_encastree_sous_charge_uniforme) {
  Poutre({0, L / 2, L});
  Appui(1, 31);
  Appui(3, 31);
  Uniforme(1, 3, q);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  EXPECT_NEAR(Reaction(1)->reaction_mz, 20833.333333, 1e-5);
  EXPECT_NEAR(Valeur(moment, 0), -20833.333333, 1e-5);
  EXPECT_NEAR(Valeur(moment, L / 2), 10416.666667, 1e-5);
  EXPECT_NEAR(V(2), -0.00775050, 1e-8);
}

TEST_F(Calcul_flexion, Poutre_encastree_et_appuyee) {
  Poutre({0, L});
  Appui(1, 31);
  Appui(2, 2);
  Uniforme(1, 2, q);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  // 5 q L / 8 and q L^2 / 8 give the same figure only because L is 5.
  EXPECT_NEAR(Reaction(1)->reaction_y, 31250, 1e-6);
  EXPECT_NEAR(Reaction(1)->reaction_mz, 31250, 1e-6);
  EXPECT_NEAR(Reaction(2)->reaction_y, 18750, 1e-6);
  // The free rotation at the roller: q L^3 / (48 EI).
  EXPECT_NEAR(R(2), 1e4 * L * L * L / (48 * EI), 1e-10);
}

TEST_F(Calcul_flexion, Articulation_entre_encastrement_et_appui) {
  Poutre({0, L, 2 * L});
  Appui(1, 31);
  Appui(2, 50);
  Appui(3, 2);
  Uniforme(1, 3, q);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  ASSERT_EQ(p.elements.nombre, 2);
  EXPECT_EQ(p.elements.Element(1)->type, 3);
  EXPECT_EQ(p.elements.Element(2)->type, 2);
  EXPECT_EQ(p.numeros[4], 0);
  // The right span hands q L / 2 = 25000 N to the cantilever through the hinge, so the fixed end
  // carries 50000 + 25000 N and a moment of 125000 + 125000 N.m.
  EXPECT_NEAR(Reaction(1)->reaction_y, 75000, 1e-6);
  EXPECT_NEAR(Reaction(1)->reaction_mz, 250000, 1e-5);
  EXPECT_NEAR(Reaction(3)->reaction_y, 25000, 1e-6);
  EXPECT_NEAR(Valeur(moment, L), 0, 1e-6);
  double v, r1, r2;
  ASSERT_EQ(p.Rotations_au_noeud(2, v, r1, r2), 2);
  EXPECT_NEAR(v, -0.868056, 1e-6);
  // The hinge has one deflection but a rotation on each side. The left one is 0.099206 + 0.148810
  // from the load and the hinge force; the right one is the chord slope 0.868056 / 5 less
  // 0.024802.
  EXPECT_NEAR(r1, -0.248016, 1e-6);
  EXPECT_NEAR(r2, 0.148810, 1e-6);
}

// valeur is a stiffness with code 22 and an imposed deflection with code 12. v_bout and
// reaction_bout belong to node 2, moment_encastrement to node 1.
struct Cas_appui_elastique {
  const char* nom;
  std::int32_t code;
  double valeur;
  double fy;
  double v_bout;
  double reaction_bout;
  double moment_encastrement;
};

class Console_au_bout_retenu : public Calcul_flexion, public ::testing::WithParamInterface<Cas_appui_elastique> {};

TEST_P(Console_au_bout_retenu, Fleche_et_reactions) {
  const auto& c = GetParam();
  Poutre({0, L});
  Appui(1, 31);
  Appui(2, c.code, c.valeur);
  // With fy at zero the imposed deflection alone bends the beam: 3 EI / L^3 = 50400 N/m, so 0.01 m
  // takes 504 N.
  if (c.fy != 0) Force(2, c.fy);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  EXPECT_NEAR(V(2), c.v_bout, 1e-8);
  EXPECT_NEAR(Reaction(2)->reaction_y, c.reaction_bout, 1e-3);
  EXPECT_NEAR(Reaction(1)->reaction_mz, c.moment_encastrement, 1e-3);
}

// Spring: v = F / (K + 3EI/L^3); imposed v = -0.01 needs 3 EI |v| / L^3.
INSTANTIATE_TEST_SUITE_P(Cas, Console_au_bout_retenu,
                         ::testing::Values(Cas_appui_elastique{"ressort", 22, 1e5, -1000, -1000 / (1e5 + 3 * EI / 125),
                                                               1e5 * 1000 / (1e5 + 3 * EI / 125),
                                                               5 * 1000 * (3 * EI / 125) / (1e5 + 3 * EI / 125)},
                                           Cas_appui_elastique{"fleche_imposee", 12, -0.01, 0, -0.01, -504, 2520}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Calcul_flexion, Ressort_en_bout_donne_la_fleche_des_tables) {
  Poutre({0, L});
  Appui(1, 31);
  Appui(2, 22, 1e5);
  Force(2, -1000);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  EXPECT_NEAR(V(2), -0.00664894, 1e-8);
}

TEST_F(Calcul_flexion, Tassement_de_l_appui_central) {
  Poutre({0, L, 2 * L});
  Appui(1, 2);
  Appui(2, 12, -0.01);
  Appui(3, 2);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  EXPECT_NEAR(V(2), -0.01, 1e-15);
  EXPECT_NEAR(std::abs(Valeur(moment, L)), 3 * EI * 0.01 / (L * L), 1e-6);
  EXPECT_NEAR(std::abs(Valeur(moment, L)), 2520, 1e-6);
}

TEST_F(Calcul_flexion, Charge_triangulaire_sur_deux_appuis) {
  Poutre({0, L});
  Appui(1, 2);
  Appui(2, 2);
  // Zero at the left, q at the right, given from the right node first.
  p.charges.Ajouter(TCharge_flexion::Create_trapeze(2, 1, 0, q));
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  // q L / 6 on the left and q L / 3 on the right confirm that the two intensities keep their
  // left-to-right order although the nodes are given in reverse.
  EXPECT_NEAR(Reaction(1)->reaction_y, 8333.333333, 1e-5);
  EXPECT_NEAR(Reaction(2)->reaction_y, 16666.666667, 1e-5);
  // The sampled diagram comes within half a newton-metre of the peak.
  EXPECT_NEAR(p.Maximum(moment), 16037.5, 0.5);
  EXPECT_NEAR(p.graphe.x_maximum, L / std::sqrt(3.0), 0.02);
  EXPECT_NEAR(Valeur(moment, L / std::sqrt(3.0)), 1e4 * L * L / (9 * std::sqrt(3.0)), 0.5);
}

// No displacement is left to solve for, and the solve must still report valid results, with exact
// zeros.
TEST_F(Calcul_flexion, Poutre_bi_encastree_sans_charge_n_a_aucune_equation) {
  Poutre({0, L});
  Appui(1, 31);
  Appui(2, 31);
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  EXPECT_EQ(p.Maximum(fleche), 0);
  EXPECT_EQ(p.Maximum(moment), 0);
}

TEST_F(Calcul_flexion, Poids_propre_agit_comme_une_charge_uniforme) {
  Poutre({0, L});
  Appui(1, 2);
  Appui(2, 2);
  p.charges.poids_propre = true;
  p.Resoudre();
  ASSERT_TRUE(p.resultats_valides);
  // 8000 kg/m3 x 0.01 m2 x g = 10.
  EXPECT_NEAR(Reaction(1)->reaction_y, 800 * L / 2, 1e-9);
}

class Donnees_refusees : public Calcul_flexion {};

// Node 2 has a hinge and no vertical support, so the two spans fold freely about it.
TEST_F(Donnees_refusees, Mecanisme_donne_le_message_257) {
  Poutre({0, L, 2 * L});
  Appui(1, 2);
  Appui(2, 50);
  Appui(3, 2);
  Uniforme(1, 3, q);
  kelm_test::Attendre_boite_message(IDOK, "canisme");
  p.Resoudre();
  EXPECT_FALSE(p.resultats_valides);
}

TEST_F(Donnees_refusees, Section_sans_inertie_donne_le_message_258_meme_inutilisee) {
  Poutre({0, L});
  Appui(1, 31);
  // This section runs from node 1 to node 1 and covers no length, yet its zero inertia is enough
  // for the refusal.
  auto* s = new TSection(1, 1);
  p.sections.Ajouter(s);
  kelm_test::Attendre_boite_message(IDOK, "inertie nulle");
  p.Resoudre();
  EXPECT_FALSE(p.resultats_valides);
}

// Both ends are fixed, so the hinge alone leaves the beam stable and the refusal comes from what
// is put on node 2: a nodal moment for 0, a second support item for 16 and 26.
TEST_F(Donnees_refusees, Moment_sur_une_articulation_est_refuse_en_nommant_le_noeud) {
  for (std::int32_t code : {0, 16, 26}) {
    Poutre({0, L, 2 * L});
    Appui(1, 31);
    Appui(2, 50);
    Appui(3, 31);
    if (code == 0) Force(2, 0, 1000);
    else Appui(2, code, 1e3);
    kelm_test::Attendre_boite_message(IDOK, "Noeud 2 :");
    p.Resoudre();
    EXPECT_FALSE(p.resultats_valides) << code;
  }
}

}  // namespace
