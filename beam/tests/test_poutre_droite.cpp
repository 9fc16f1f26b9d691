// The beam model: support normalisation, node search and selection, node
// deletion with renumbering, and the elements built from it.

#include "poutre_essai.h"

namespace {

// Builds small beams in the fixture's p, runs one operation and reads the lists back by number,
// counted from 1. A node's number is its order of entry and not its place along the beam, so
// several tests enter abscissas out of order to tell the two apart. Supports, loads, sections and
// elements refer to nodes by number, so a deletion has to rewrite them together.
class Modele : public Poutre_essai {};

TEST_F(Modele, Normalisation_garde_le_blocage_et_fait_un_encastrement) {
  TLiaisons_flexion l;
  l.Ajouter(new TLiaison_flexion(3, 50));
  l.Ajouter(new TLiaison_flexion(2, 22, 1e5));
  l.Ajouter(new TLiaison_flexion(2, 2));
  l.Ajouter(new TLiaison_flexion(1, 2));
  l.Ajouter(new TLiaison_flexion(1, 6));
  l.Ajouter(new TLiaison_flexion(3, 31));
  l.Ajouter(new TLiaison_flexion(4, 12, -0.01));
  l.Ajouter(new TLiaison_flexion(4, 12, -0.02));
  l.Ajouter(new TLiaison_flexion(4, 26, 7));
  // Eight entries become six. At node 1, codes 2 and 6 merge into 31; at node 2 the later 2
  // replaces 22 and its 1e5; at node 4 the later -0.02 replaces -0.01, while 26 stays beside it.
  // Code 50 goes to the end, after node 4.
  l.Normaliser();
  struct Attendu {
    std::int32_t noeud, code;
    double valeur;
  } attendus[] = {{1, 31, 0}, {2, 2, 0}, {3, 31, 0}, {4, 12, -0.02}, {4, 26, 7}, {3, 50, 0}};
  ASSERT_EQ(l.nombre, 6);
  for (std::int32_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(l.Liaison(i)->noeud, attendus[i - 1].noeud) << i;
    EXPECT_EQ(l.Liaison(i)->code, attendus[i - 1].code) << i;
    EXPECT_EQ(l.Liaison(i)->valeur, attendus[i - 1].valeur) << i;
  }
  EXPECT_EQ(l.Nombre_imposees(), 1);
  EXPECT_TRUE(l.Rotule_en(3));
  EXPECT_FALSE(l.Rotule_en(1));
}

TEST_F(Modele, Noeuds_recherches_et_limite_de_deux_cents) {
  TNoeuds_flexion n;
  n.Ajouter(1.0);
  n.Ajouter(1.0005);
  n.Ajouter(0.0);
  n.Ajouter(0.0);
  // Nodes 1 and 2 both lie within the search tolerance of 1.0, and the later one is returned
  // although node 1 is exact. Noeud_min does the reverse on a tie: nodes 3 and 4 are both at 0 and
  // it keeps 3.
  EXPECT_EQ(n.Noeud_en(1.0), 2);
  EXPECT_EQ(n.Noeud_en(0.5), 0);
  EXPECT_EQ(n.Noeud_min(), 3);
  EXPECT_EQ(n.Noeud_max(), 2);
  n.Selectionner(2, false);
  EXPECT_EQ(n.Noeud_max_selectionne(), 1);
  for (int i = 5; i <= 200; ++i) EXPECT_EQ(n.Ajouter(i), i);
  EXPECT_EQ(n.Ajouter(300), 0);
  EXPECT_EQ(n.nombre, 200);
}

TEST_F(Modele, Selection_d_un_intervalle_et_longueur) {
  Poutre({0, 4, 2, 6});
  // The ends may come in either order: node 4 is at 6 and node 3 at 2, so the nodes at 2, 4 and 6
  // are selected and the length is 6 - 2 = 4. Each call replaces the former selection.
  p.Selectionner_intervalle(4, 3);
  EXPECT_FALSE(p.noeuds.Selectionne(1));
  EXPECT_TRUE(p.noeuds.Selectionne(3));
  EXPECT_TRUE(p.noeuds.Selectionne(2));
  EXPECT_TRUE(p.noeuds.Selectionne(4));
  EXPECT_DOUBLE_EQ(p.Longueur(), 4);
  p.Selectionner_intervalle(1, 3);
  EXPECT_FALSE(p.noeuds.Selectionne(2));
  EXPECT_DOUBLE_EQ(p.Longueur(), 2);
  p.Selectionner_tout();
  EXPECT_DOUBLE_EQ(p.Longueur(), 6);
}

TEST_F(Modele, Elements_suivent_les_abscisses_et_les_articulations) {
  Poutre({0, 6, 2, 4});
  Appui(3, 50);
  // Along the beam the nodes run 1, 3, 4, 2. The type depends on where the code 50 of node 3
  // falls: 3 at the element's second node, 2 at its first, 1 at neither.
  p.Construire();
  ASSERT_EQ(p.elements.nombre, 3);
  const std::int32_t attendus[3][3] = {{1, 3, 3}, {3, 4, 2}, {4, 2, 1}};
  for (std::int32_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(p.elements.Element(i)->noeud_1, attendus[i - 1][0]);
    EXPECT_EQ(p.elements.Element(i)->noeud_2, attendus[i - 1][1]);
    EXPECT_EQ(p.elements.Element(i)->type, attendus[i - 1][2]);
    EXPECT_EQ(p.elements.Element(i)->section, 1);
  }
  // Node 3 ends element 1 and starts element 2; the search gives the one it starts, hence 0 for
  // the last node.
  EXPECT_EQ(p.Element_en(3), 2);
  EXPECT_EQ(p.Element_en(2), 0);
  EXPECT_EQ(p.Noeud_proche(2.05, 0.1), 3);
}

TEST_F(Modele, Suppression_d_un_noeud_libre_renumerote_les_references) {
  Poutre({0, 2, 4, 6});
  Appui(1, 2);
  Appui(4, 2);
  Force(3, -10);
  EXPECT_FALSE(p.Supprimer_noeud(1));
  EXPECT_FALSE(p.Supprimer_noeud(4));
  EXPECT_FALSE(p.Supprimer_noeud(3));
  // Node 2 carries no support or load, unlike the three refused above. The higher numbers drop by
  // one: the support moves from 4 to 3 and the force from 3 to 2.
  ASSERT_TRUE(p.Supprimer_noeud(2));
  EXPECT_EQ(p.noeuds.nombre, 3);
  EXPECT_EQ(p.liaisons.Liaison(2)->noeud, 3);
  EXPECT_EQ(p.charges.Charge(1)->noeud_1, 2);
  EXPECT_EQ(p.sections.Section(1)->noeud_fin, 3);
  ASSERT_EQ(p.elements.nombre, 2);
  EXPECT_EQ(p.elements.Element(1)->noeud_2, 2);
  EXPECT_DOUBLE_EQ(p.noeuds.Abscisse(2), 4);
}

TEST_F(Modele, Reinitialiser_fixe_l_acier_par_defaut) {
  Poutre({0, 1});
  p.materiau.nom = "Bois";
  p.materiau.Fixer_propriete(1, 1e10);
  p.charges.poids_propre = true;
  p.Reinitialiser();
  EXPECT_EQ(p.materiau.nom, "Acier");
  EXPECT_EQ(p.materiau.Propriete(1), 2.1e11);
  EXPECT_EQ(p.materiau.Propriete(3), 8000);
  EXPECT_EQ(p.materiau.Propriete(5), 2.5e8);
  EXPECT_EQ(p.noeuds.nombre, 0);
  EXPECT_TRUE(p.charges.Vide());
  EXPECT_EQ(p.Premier_noeud(), 0);
}

}  // namespace

namespace {

TSection* Cercle(std::int32_t a, std::int32_t b, double d) {
  auto* s = new TSection(a, b);
  s->genre = 1;
  s->dimensions[0] = d;
  s->Calculer();
  return s;
}

TEST_F(Modele, Sections_regroupees_par_suites_identiques) {
  p.Reinitialiser();
  for (double x : {0.0, 2.0, 4.0, 6.0}) p.noeuds.Ajouter(x);
  p.sections.Ajouter(Cercle(1, 4, 0.1));
  p.Regrouper_sections();
  // The same section on a middle stretch leaves one section.
  p.sections.Ajouter(Cercle(3, 2, 0.1));
  p.Regrouper_sections();
  ASSERT_EQ(p.sections.nombre, 1);
  EXPECT_EQ(p.sections.Section(1)->noeud_debut, 1);
  EXPECT_EQ(p.sections.Section(1)->noeud_fin, 4);
  // Another one in the middle splits it in three runs.
  p.sections.Ajouter(Cercle(2, 3, 0.2));
  // The section added last wins on the elements it covers, giving diameters 0.1, 0.2, 0.1. The two
  // outer runs are identical but not adjacent, so they stay separate.
  p.Regrouper_sections();
  ASSERT_EQ(p.sections.nombre, 3);
  const std::int32_t bornes[3][2] = {{1, 2}, {2, 3}, {3, 4}};
  for (std::int32_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(p.sections.Section(i)->noeud_debut, bornes[i - 1][0]);
    EXPECT_EQ(p.sections.Section(i)->noeud_fin, bornes[i - 1][1]);
  }
  EXPECT_EQ(p.sections.Section(2)->designation, "D = 200.00 (mm)");
  for (std::int32_t e = 1; e <= 3; ++e) EXPECT_EQ(p.elements.Element(e)->section, e);
}

TEST_F(Modele, Element_sans_section_forme_une_suite_de_la_section_vide) {
  p.Reinitialiser();
  for (double x : {0.0, 2.0, 4.0}) p.noeuds.Ajouter(x);
  p.sections.Ajouter(Cercle(1, 2, 0.1));
  p.Regrouper_sections();
  ASSERT_EQ(p.sections.nombre, 2);
  EXPECT_EQ(p.sections.Section(2)->inertie, 0);
  EXPECT_EQ(p.sections.Section(2)->noeud_debut, 2);
  EXPECT_EQ(p.sections.Section(2)->noeud_fin, 3);
}

}  // namespace
