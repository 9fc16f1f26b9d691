// The node and beam palette on a small frame: forms answered by the test
// driver, nodes and beams designated by clicks.

#include "frame/modelling/tests/geometrie_ossature_essai.h"

#include "foundation/programme.h"
#include "foundation/textes.h"
#include "model/ossature/ressorts.h"
#include "test/reponses_dialogues.h"

#include <cmath>
#include <numbers>

namespace {

using kelm_test::Appuyer;
using kelm_test::Attendre_dialogue;
using kelm_test::Cocher;
using kelm_test::Mettre_texte;

// Palette() goes through geometrie, so a test calls Creer_geometrie() before it. The frame itself
// can be filled earlier, and most tests here do so.
class Palette_noeuds_poutres : public Geometrie_ossature {
 protected:
  TMenu_noeuds_poutres& Palette() { return *geometrie->Menu_noeuds_poutres; }
};

}  // namespace

TEST_F(Palette_noeuds_poutres, Tableau_de_noeuds_ignore_les_lignes_vides_et_change_d_unite) {
  Noeud(1, 1);
  Creer_geometrie();
  // Rows 1 and 3 filled (row 3 with x only), in centimetres.
  Attendre_dialogue(Message_numero(1212), {Cocher(102), Mettre_texte(301, "200"), Mettre_texte(302, "300"),
                                           Mettre_texte(501, "400"), Appuyer(IDOK)});
  Palette().Noeud_par_coordonnees();
  // Node 1 was there before the form; the two filled rows add nodes 2 and 3. The blank row between
  // them must not become a node at the origin.
  ASSERT_EQ(ossature.Noeuds->nombre, 3);
  EXPECT_TRUE(Au_point(Coordonnees(2), 2, 3, 0));
  // The y and z cells of that row were left blank and count as 0, while 400 cm becomes x = 4 m.
  EXPECT_TRUE(Au_point(Coordonnees(3), 4, 0, 0));
  EXPECT_EQ(unites.code_longueur, 2);
  EXPECT_TRUE(geometrie->Est_modifie());

  // Cancel adds nothing and keeps the unit.
  Attendre_dialogue(Message_numero(1212), {Cocher(103), Mettre_texte(301, "7"), Appuyer(IDCANCEL)});
  Palette().Noeud_par_coordonnees();
  EXPECT_EQ(ossature.Noeuds->nombre, 3);
  // The other unit was ticked before Cancel, so this shows that the form writes the unit back on
  // OK and not at the tick.
  EXPECT_EQ(unites.code_longueur, 2);
}

TEST_F(Palette_noeuds_poutres, Noeuds_intermediaires_reutilisent_ceux_en_place) {
  Noeud(0, 0);
  Noeud(4, 0);
  Noeud(2, 0);
  Noeud(0, 3);
  Creer_geometrie();
  Attendre_dialogue(Message_numero(1014), {Mettre_texte(100, "3"), Appuyer(IDOK)});
  Cliquer({N(1), N(2)}, false);
  Palette().Noeuds_intermediaires();
  // Three intermediate nodes between x = 0 and x = 4 fall at 1, 2 and 3. Node 3 already stands at
  // x = 2 and is reused, so two nodes join the four in place and the numbers 5 and 6 go to x = 1
  // and x = 3.
  ASSERT_EQ(ossature.Noeuds->nombre, 6);
  EXPECT_TRUE(Au_point(Coordonnees(5), 1, 0, 0));
  EXPECT_TRUE(Au_point(Coordonnees(6), 3, 0, 0));
}

TEST_F(Palette_noeuds_poutres, Poutre_entre_deux_noeuds_puis_suppression) {
  for (double x : {0.0, 3.0, 6.0}) Noeud(x, 0);
  Noeud(0, 3);
  Creer_geometrie();
  // 1-2, a repeated 2-1 refused, then 2-3.
  Cliquer({N(1), N(2), N(2), N(1), N(2), N(3)});
  Palette().Saisir_poutres();
  // The clicks are taken in pairs. The pair 2-1 names the same beam as 1-2 with its ends exchanged
  // and uses up no number, so 2-3 becomes beam 2.
  ASSERT_EQ(ossature.Poutres->nombre, 2);
  EXPECT_EQ(ossature.Poutres->Poutre(2)->Noeud_1, 2);
  EXPECT_EQ(ossature.Poutres->Poutre(2)->Noeud_2, 3);
  Cliquer({P(1)});
  Palette().Supprimer_poutres();
  // A deleted beam keeps its place in the table with Liaison set to 0. The numbers of the other
  // beams therefore stay valid, and the live ones are counted through Actives() rather than
  // nombre.
  EXPECT_EQ(ossature.Poutres->Poutre(1)->Liaison, 0);
  EXPECT_EQ(Actives(), 1);
}

TEST_F(Palette_noeuds_poutres, Pied_de_noeud_sur_poutre) {
  // px and py place the node to project on the beam from x = 0 to x = 4, and code is the beam's
  // Liaison. The totals noeuds and actives are those expected afterwards. premiere and seconde are
  // the codes of the two pieces, 0 meaning that no split is expected.
  struct Cas {
    const char* nom;
    double px, py;
    std::uint8_t code;
    std::int32_t noeuds, actives;
    std::uint8_t premiere, seconde;
  };
  // A foot inside splits with the releases of the ends; beyond node j only
  // the node is added; at an end neither a node nor a beam.
  const Cas cas[] = {
      {"milieu_roro", 2, 1, 2, 4, 2, 7, 9},
      {"au_dela", 6, 1, 1, 4, 1, 0, 0},
      {"a_une_extremite", 4, 2, 1, 3, 1, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The window of the previous row is released before the frame it displays is emptied; on the
    // first pass there is none yet.
    if (geometrie) geometrie->Liberer();
    ossature.Effacer();
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
    Poutre(a, b);
    ossature.Poutres->Poutre(1)->Liaison = c.code;
    Noeud(c.px, c.py);
    Creer_geometrie();
    Cliquer({N(3), P(1)}, false);
    Palette().Noeud_sur_poutre();
    // Nodes 1 to 3 are the beam's ends and the projected point. The foot of (2, 1) is (2, 0) and
    // that of (6, 1) is (6, 0), each a fourth node; the foot of (4, 2) is node 2 itself, so the
    // count stays at 3.
    EXPECT_EQ(ossature.Noeuds->nombre, c.noeuds);
    EXPECT_EQ(Actives(), c.actives);
    // Expected for all three rows, even the one that leaves the counts unchanged.
    EXPECT_TRUE(geometrie->Est_modifie());
    if (c.premiere != 0) {
      // The pieces are looked up by their end nodes, so the test does not depend on the numbers
      // that the split gives them.
      const std::int32_t i = ossature.Poutres->Chercher(1, 4), j = ossature.Poutres->Chercher(4, 2);
      ASSERT_GT(i, 0);
      ASSERT_GT(j, 0);
      EXPECT_EQ(ossature.Poutres->Poutre(i)->Liaison, c.premiere);
      EXPECT_EQ(ossature.Poutres->Poutre(j)->Liaison, c.seconde);
    }
  }
}

TEST_F(Palette_noeuds_poutres, Division_garde_les_relaxations_des_extremites) {
  struct Cas {
    std::uint8_t code;
    std::uint8_t attendus[3];
  };
  // With codes 4 and 2 the first and last pieces carry a code for the outer end and the middle
  // piece gets 1. Code 2 gives the same 7 and 9 as the split at a foot above. Codes 8 and 1 pass
  // unchanged to the three pieces.
  const Cas cas[] = {{4, {3, 1, 10}}, {2, {7, 1, 9}}, {8, {8, 8, 8}}, {1, {1, 1, 1}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.code));
    if (geometrie) geometrie->Liberer();
    ossature.Effacer();
    const double a[3] = {0, 0, 0}, b[3] = {3, 0, 0};
    Poutre(a, b);
    TPoutre& p = *ossature.Poutres->Poutre(1);
    p.Liaison = c.code;
    p.Materiau = 4;
    // A unit vector square to the beam (0.36 + 0.64 = 1) but along neither y nor z, so a piece
    // that did not inherit it would show.
    p.Axe_local[0] = 0;
    p.Axe_local[1] = 0.6;
    p.Axe_local[2] = 0.8;
    Creer_geometrie(TOssature::portique_spatial);
    Palette().Diviser(1, 3);
    ASSERT_EQ(ossature.Poutres->Nombre_actives(), 3);
    for (int k = 0; k < 3; ++k) {
      // Piece k runs from x = k to x = k + 1. Its end nodes are found by position within 1e-4,
      // then the beam by those nodes, whatever the numbering after the division.
      const TPoutre& piece = *ossature.Poutres->Poutre(ossature.Poutres->Chercher(
          ossature.Noeuds->Chercher(1e-4, k, 0, 0), ossature.Noeuds->Chercher(1e-4, k + 1, 0, 0)));
      EXPECT_EQ(piece.Liaison, c.attendus[k]) << k;
      EXPECT_EQ(piece.Materiau, 4);
      EXPECT_DOUBLE_EQ(piece.Axe_local[2], 0.8);
    }
  }
}

TEST_F(Palette_noeuds_poutres, Prolonger_en_arriere_et_modifier_un_noeud_de_5_mm) {
  const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
  Poutre(a, b);
  Noeud(0, 1);
  Creer_geometrie();
  // A negative length extends the beam from its first node, away from the second: the new beam
  // runs from (0, 0, 0) to (-2, 0, 0).
  Attendre_dialogue(Message_numero(1023), {Mettre_texte(100, "-2"), Appuyer(IDOK)});
  Cliquer({P(1)}, false);
  Palette().Prolonger_poutre();
  ASSERT_EQ(ossature.Poutres->nombre, 2);
  const TPoutre& nouvelle = *ossature.Poutres->Poutre(2);
  EXPECT_TRUE(Au_point(Coordonnees(nouvelle.Noeud_1), 0, 0, 0));
  EXPECT_TRUE(Au_point(Coordonnees(nouvelle.Noeud_2), -2, 0, 0));
  EXPECT_TRUE(geometrie->Est_modifie());

  // A move of 5 mm is made (the node's own place does not refuse it);
  // onto another node it is not.
  Cadrer();
  // Only x is typed; y keeps the 1 already shown in the form.
  Attendre_dialogue(Message_numero(1011), {Mettre_texte(100, "0.005"), Appuyer(IDOK)});
  Cliquer({N(3)}, false);
  Palette().Modifier_noeud();
  EXPECT_TRUE(Au_point(Coordonnees(3), 0.005, 1, 0));
  // The target (1.004, 0) lies 4 mm from node 2 at (1, 0). That is near enough to count as the
  // same place, so node 3 must stay where it was.
  Attendre_dialogue(Message_numero(1011), {Mettre_texte(100, "1.004"), Mettre_texte(200, "0"), Appuyer(IDOK)});
  Cliquer({N(3)}, false);
  Palette().Modifier_noeud();
  EXPECT_TRUE(Au_point(Coordonnees(3), 0.005, 1, 0));
}

TEST_F(Palette_noeuds_poutres, Boutons_et_images_selon_le_type_de_probleme) {
  struct Cas {
    std::int32_t type;
    bool b12, b16;
  };
  // b12 is the expected state of button 12, and b16 that of buttons 16 and 20 together.
  const Cas cas[] = {{TOssature::portique_plan, false, true},
                     {TOssature::portique_spatial, true, true},
                     {TOssature::plancher, false, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    if (geometrie) geometrie->Liberer();
    Creer_geometrie(c.type);
    Palette().Activer_boutons();
    TToolBar& barre = *Palette().Barre;
    EXPECT_EQ(barre.Bouton_actif(12), c.b12);
    EXPECT_EQ(barre.Bouton_actif(16), c.b16);
    EXPECT_EQ(barre.Bouton_actif(20), c.b16);
    EXPECT_TRUE(barre.Bouton_actif(1));
    // Plane pictures (axes x and y only) outside space frames.
    const bool spatial = c.type == TOssature::portique_spatial;
    const std::pair<std::int32_t, std::int32_t> images[] = {{1, 21}, {2, 22}, {10, 23}, {11, 24}};
    for (auto [bouton, plane] : images) {
      // TB_GETBITMAP returns an index counted from 0 while the table counts pictures from 1, hence
      // the + 1.
      EXPECT_EQ(SendMessageA(barre.handle, TB_GETBITMAP, static_cast<WPARAM>(bouton), 0) + 1, spatial ? bouton : plane)
          << bouton;
    }
  }
  EXPECT_EQ(Palette().Texte_bulle(7), Message_numero(572));
  EXPECT_EQ(Palette().Texte_bulle(13), Message_numero(1022));
  EXPECT_EQ(Palette().Texte_bulle(21), "");
}

TEST_F(Palette_noeuds_poutres, Suppression_par_section_et_par_fenetre) {
  Poutre({0, 0, 0}, {2, 0, 0});
  Poutre({2, 0, 0}, {4, 0, 0});
  Poutre({4, 0, 0}, {4, 3, 0});
  ossature.Poutres->Poutre(2)->Section = 3;
  ossature.Poutres->Poutre(3)->Section = 3;
  Creer_geometrie();
  // Every beam of beam 2's section.
  Cliquer({P(2)}, false);
  Palette().Supprimer_poutres_section();
  // Beam 1 has another section and must survive; beams 2 and 3 share section 3, so the click on
  // beam 2 removes both.
  EXPECT_EQ(ossature.Poutres->Poutre(1)->Liaison, 1);
  EXPECT_EQ(ossature.Poutres->Poutre(2)->Liaison, 0);
  EXPECT_EQ(ossature.Poutres->Poutre(3)->Liaison, 0);
  // A window holding the first beam whole and one end of a new one.
  Poutre({2, 0, 0}, {2, 3, 0});
  Cadrer();
  // The window spans x from -0.5 to 2.5 and y from -0.5 to 1.5. Beam 1 lies wholly inside; the new
  // beam, number 4 because deleted ones keep theirs, ends at y = 3 and must stay.
  Glisser(-0.5, -0.5, 2.5, 1.5);
  Palette().Supprimer_poutres_fenetre();
  EXPECT_EQ(ossature.Poutres->Poutre(1)->Liaison, 0);
  EXPECT_EQ(ossature.Poutres->Poutre(4)->Liaison, 1);
}

TEST_F(Palette_noeuds_poutres, Noeud_polaire_et_chaine_de_poutres) {
  Noeud(1, 0, 0);
  Noeud(0, 3, 0);
  Creer_geometrie(TOssature::portique_spatial);
  // Degrees whatever the angle unit: 90 and 30 from node 1 at R = 2.
  Attendre_dialogue(Message_numero(1012),
                    {Mettre_texte(100, "90"), Mettre_texte(200, "30"), Mettre_texte(300, "2"), Appuyer(IDOK)});
  Cliquer({N(1)}, false);
  Palette().Noeud_polaire();
  ASSERT_EQ(ossature.Noeuds->nombre, 3);
  // The first angle turns in the x-y plane and the second rises from it: x = 1 + 2 cos 30 cos 90 =
  // 1, y = 2 cos 30 sin 90 = 1.732, z = 2 sin 30 = 1.
  const std::vector<double> p = Coordonnees(3);
  EXPECT_NEAR(p[0], 1, 1e-12);
  EXPECT_NEAR(p[1], 2 * std::cos(std::numbers::pi / 6), 1e-12);
  EXPECT_NEAR(p[2], 1, 1e-12);

  // A chain 1-2-3, the repeated 2 ignored.
  Cadrer();
  Cliquer({N(1), N(2), N(2), N(3)});
  Palette().Chaine_de_poutres();
  ASSERT_EQ(ossature.Poutres->nombre, 2);
  // Chercher gives the beam's number, so these two lines also check the order of creation.
  EXPECT_EQ(ossature.Poutres->Chercher(1, 2), 1);
  EXPECT_EQ(ossature.Poutres->Chercher(2, 3), 2);
}
