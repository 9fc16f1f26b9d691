// The calculation mesh: extra nodes at hinged ends and cut points, element
// codes of cut beams, the starting order, and the "$maillage" block.

#include "frame/engine/element_poutre.h"
#include "frame/engine/maillage_ossature.h"

#include "model/ossature/ressorts.h"
#include "model/tests/ossature_essai.h"

// A plane frame of four nodes and three beams. Each hinged end gets a node of its own, hence 4 + 2
// nodes, and the spring comes after the beams as element 4.
TEST_F(Ossature_essai, Maillage_entier_noeuds_de_charniere_et_ressort) {
  ossature->Type_de_probleme = 7;
  Poutre({0, 0, 0}, {1, 0, 0});
  Poutre({1, 0, 0}, {2, 0, 0}, code_rori);
  Poutre({2, 0, 0}, {3, 0, 0}, code_riro);
  ossature->Ressorts->Ajouter(new TRessort(1, 4, 1, 1e6, 0));
  TMaillage_ossature m(ossature.get());
  ASSERT_TRUE(m.Construire(true));
  EXPECT_EQ(m.Noeuds->nombre, 6);
  ASSERT_EQ(m.Elements->nombre, 4);
  // The hinge now lies in the doubled node, 5 at the start of beam 2 and 6 at the end of beam 3,
  // so the element itself is rigidly joined.
  EXPECT_EQ(m.Elements->Element(2)->code, code_riri);
  EXPECT_EQ(m.Elements->Element(2)->noeud_1, 5);
  EXPECT_EQ(m.Elements->Element(3)->noeud_2, 6);
  EXPECT_EQ(m.Elements->Element(4)->code, code_resl);
  // An extra node at a hinge leads back to the model node it doubles; a model node leads to
  // itself.
  EXPECT_EQ(m.Noeud_du_modele(5), 2);
  EXPECT_EQ(m.Noeud_du_modele(6), 4);
  EXPECT_EQ(m.Noeud_du_modele(3), 3);
}

TEST_F(Ossature_essai, Maillage_coupe_codes_des_morceaux_et_bloc_relu) {
  ossature->Type_de_probleme = 8;
  const std::int32_t a = Poutre({0, 0, 0}, {4, 0, 0}, code_roro);
  const std::int32_t b = Poutre({4, 0, 0}, {4, 3, 0}, code_pyri);
  ossature->Poutres->Poutre(a)->Subdivisions = 4;
  ossature->Poutres->Poutre(b)->Subdivisions = 3;
  TMaillage_ossature m(ossature.get());
  ASSERT_TRUE(m.Construire(false));
  // 3 cut points and 2 end nodes on the first beam, 2 cut points on the second.
  EXPECT_EQ(m.Noeuds->nombre, 3 + 5 + 2);
  ASSERT_EQ(m.Elements->nombre, 7);
  // RORO is carried wholly by the two doubled end nodes, which leaves four RIRI pieces. PYRI adds
  // no node: its release stays in the element's code.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.Elements->Element(i)->code, code_riri);
  EXPECT_EQ(m.Elements->Element(5)->code, code_pyri);
  // The release of the first end stays on the first piece only.
  EXPECT_EQ(m.Elements->Element(6)->code, code_riri);
  EXPECT_EQ(m.Elements->Element(7)->code, code_riri);
  // Node 4 is the first number after the three model nodes. A cut point doubles no model node, so
  // the answer is 0.
  EXPECT_EQ(m.Noeud_du_modele(4), 0);
  const std::string ecrit = Ecrit(dossier, [&](TFichier_texte& f) { m.Ecrire(f); });
  TMaillage_ossature relu(ossature.get());
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, ecrit, f));
  ASSERT_TRUE(relu.Lire(f));
  EXPECT_EQ(Ecrit(dossier, [&](TFichier_texte& s) { relu.Ecrire(s); }), ecrit);
  ASSERT_EQ(relu.Noeuds->nombre, m.Noeuds->nombre);
  // Coordinates read back from the text block are compared within 1e-12; those from the work file
  // below must be exactly equal.
  for (std::int32_t i = 1; i <= m.Noeuds->nombre; ++i) {
    EXPECT_NEAR(relu.Noeuds->Noeud(i)->x, m.Noeuds->Noeud(i)->x, 1e-12);
    EXPECT_NEAR(relu.Noeuds->Noeud(i)->y, m.Noeuds->Noeud(i)->y, 1e-12);
  }
  // The work file gives the same mesh, without model node count.
  ASSERT_TRUE(m.Sauver_maillage_temporaire());
  TMaillage_ossature garde(ossature.get());
  ASSERT_TRUE(garde.Reconstruire_noeuds());
  EXPECT_EQ(garde.Noeuds->nombre_noeuds_modele, 0);
  ASSERT_EQ(garde.Noeuds->nombre, m.Noeuds->nombre);
  ASSERT_EQ(garde.Elements->nombre, m.Elements->nombre);
  EXPECT_EQ(garde.Noeuds->Noeud(8)->x, m.Noeuds->Noeud(8)->x);
  EXPECT_EQ(garde.Elements->Element(7)->abscisse_2, m.Elements->Element(7)->abscisse_2);
  EXPECT_EQ(garde.Elements->Element(5)->code, code_pyri);
  // A block whose extra nodes skip a number is refused.
  TFichier_texte g;
  // The model has three nodes, so the first extra one must be 4; this block starts at 5.
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$maillage\nRIRI 1 1 5 1 0 0 2\nRIRI 1 5 2 0 2 2 4\n////\n", g));
  EXPECT_FALSE(relu.Lire(g));
  // The seven elements read earlier are gone too: a refused block leaves the mesh empty.
  EXPECT_EQ(relu.Elements->nombre, 0);
}

TEST_F(Ossature_essai, Maillage_coupe_liberations_aux_pieces_d_extremite_et_cable_entier) {
  ossature->Type_de_probleme = 8;
  // For a beam in three pieces, the code expected on the first and last. PYPY splits into PYRI and
  // RIPY, and the middle piece is always RIRI.
  const struct {
    std::uint8_t code;
    std::int32_t premiere, derniere;
  } cas[] = {{code_pypy, code_pyri, code_ripy},
             {code_pzpz, code_pzri, code_ripz},
             {code_ripz, code_riri, code_ripz},
             {code_pzri, code_pzri, code_riri}};
  for (const auto& c : cas) {
    // The cast makes the trace show a number; a std::uint8_t would print as a character.
    SCOPED_TRACE(static_cast<int>(c.code));
    ossature->Poutres->Vider();
    const std::int32_t b = Poutre({0, 0, 0}, {3, 0, 0}, c.code);
    ossature->Poutres->Poutre(b)->Subdivisions = 3;
    TMaillage_ossature m(ossature.get());
    ASSERT_TRUE(m.Construire(false));
    ASSERT_EQ(m.Elements->nombre, 3);
    EXPECT_EQ(m.Elements->Element(1)->code, c.premiere);
    EXPECT_EQ(m.Elements->Element(2)->code, code_riri);
    EXPECT_EQ(m.Elements->Element(3)->code, c.derniere);
  }
  ossature->Poutres->Vider();
  const std::int32_t b = Poutre({0, 0, 0}, {3, 0, 0}, code_cabl);
  ossature->Poutres->Poutre(b)->Subdivisions = 5;
  TMaillage_ossature m(ossature.get());
  ASSERT_TRUE(m.Construire(false));
  // Five subdivisions are asked, yet the cable stays whole: with axial stiffness alone, nothing
  // would hold an inner node sideways.
  ASSERT_EQ(m.Elements->nombre, 1);
  EXPECT_EQ(m.Elements->Element(1)->code, code_cabl);
}

TEST_F(Ossature_essai, Ordre_initial_par_tranches) {
  // Along x the nodes come in the order 1, 4, 3, 2 (0, 0.5, 5, 10).
  for (double x : {0.0, 10.0, 5.0, 0.5}) Noeud(x, 0);
  TMaillage_ossature m(ossature.get());
  m.Vider();
  TEntiers P(4);
  for (int i = 0; i < 4; ++i) P.Ajouter(0);
  m.Ordre_initial(P);
  // The order only exchanges 2 and 4, so it reads the same from node to rank as from rank to node.
  EXPECT_EQ(P.Valeur(1), 1);
  EXPECT_EQ(P.Valeur(4), 2);
  EXPECT_EQ(P.Valeur(3), 3);
  EXPECT_EQ(P.Valeur(2), 4);
}
