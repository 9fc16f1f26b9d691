// The frame model's compaction and checks, beams and their local axes,
// element counts, splits, release codes and degrees of freedom.

#include "model/tests/ossature_essai.h"

#include "foundation/textes.h"
#include "model/ossature/deplacements.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Ossature = Ossature_essai;

// The points lie one unit apart on the x axis, so Poutre(O, A) followed by Poutre(A, B) gives two
// unit beams in line that share a node. Nodes are numbered from 1 in order of first use: O, A, B
// and C become 1, 2, 3 and 4 when the beams are added in that order.
const double O[3] = {0, 0, 0};
const double A[3] = {1, 0, 0};
const double B[3] = {2, 0, 0};
const double C[3] = {3, 0, 0};

// The order of the pair matters: a beam from 1 to 2 does not compare equal to one from 2 to 1, so
// the tests also check that a beam keeps its direction.
std::pair<std::int32_t, std::int32_t> Noeuds_de(const TOssature& o, std::int32_t i) {
  return {o.Poutres->Poutre(i)->Noeud_1, o.Poutres->Poutre(i)->Noeud_2};
}

}  // namespace

// Merging nodes shifts the numbers after them. Node 3 goes into node 2 and node 4 moves down to 3,
// so the second beam turns from 3-4 into 2-3 and the two beams become connected.
TEST_F(Ossature, Verifier_fusionne_les_noeuds_confondus) {
  // Beams 1-2 and 3-4, node 3 on node 2.
  ossature->Noeuds->Ajouter(new TNoeud_ossature(0, 0, 0));
  ossature->Noeuds->Ajouter(new TNoeud_ossature(1, 0, 0));
  ossature->Noeuds->Ajouter(new TNoeud_ossature(1, 0, 0));
  ossature->Noeuds->Ajouter(new TNoeud_ossature(2, 0, 0));
  ossature->Poutres->Ajouter_direct(new TPoutre(1, 2));
  ossature->Poutres->Ajouter_direct(new TPoutre(3, 4));
  // The link code and the section are given values that tell the second beam from the first, so
  // the test sees that both follow the beam through the renumbering.
  ossature->Poutres->Poutre(2)->Liaison = 7;
  ossature->Poutres->Poutre(2)->Section = 5;
  ossature->Verifier();
  ASSERT_EQ(ossature->Noeuds->nombre, 3);
  ASSERT_EQ(ossature->Poutres->nombre, 2);
  EXPECT_EQ(Noeuds_de(*ossature, 1), std::make_pair(1, 2));
  EXPECT_EQ(Noeuds_de(*ossature, 2), std::make_pair(2, 3));
  EXPECT_EQ(ossature->Poutres->Poutre(2)->Liaison, 7);
  EXPECT_EQ(ossature->Poutres->Poutre(2)->Section, 5);

  // The former lists stay in the scratch files for the program's re-seating.
  TNoeuds_ossature anciens;
  TPoutres anciennes;
  // Loading into fresh lists gives the state before the merge: four nodes, and a second beam that
  // still starts at node 3. Comparing it with the new lists is what lets old numbers be matched to
  // new ones.
  ASSERT_TRUE(anciens.Charger_temporaire());
  ASSERT_TRUE(anciennes.Charger_temporaire());
  EXPECT_EQ(anciens.nombre, 4);
  ASSERT_EQ(anciennes.nombre, 2);
  EXPECT_EQ(anciennes.Poutre(2)->Noeud_1, 3);
  EXPECT_EQ(anciennes.Poutre(2)->Liaison, 7);
}

// A link code of 0 marks a beam as deleted, but it stays in the list until Verifier compacts it.
// Beams 1-2 and 2-3 survive. Node 4, at C, was used by the deleted beam alone and goes, so the
// spring's node 5 becomes node 4.
TEST_F(Ossature, Verifier_retire_les_poutres_supprimees_et_leurs_noeuds) {
  Poutre(O, A);
  Poutre(A, B);
  Poutre(B, C);
  ossature->Poutres->Poutre(3)->Liaison = 0;
  // A spring from a node no beam uses.
  const std::int32_t n = Noeud(5, 5);
  ossature->Ressorts->Ajouter(new TRessort(n, 2, 0, 1000, 0));
  // A degenerate and a duplicated beam go too.
  ossature->Poutres->Ajouter_direct(new TPoutre(2, 2));
  // Ajouter_direct takes pairs that the ordinary way of adding refuses, which is how 2-2 and 2-1
  // get into the list. The second one repeats beam 1-2 with its ends swapped, so duplicates are
  // recognised whichever way round they run.
  ossature->Poutres->Ajouter_direct(new TPoutre(2, 1));
  ossature->Verifier();
  EXPECT_EQ(ossature->Poutres->nombre, 2);
  ASSERT_EQ(ossature->Noeuds->nombre, 4);
  // The spring's own node comes after the beam nodes.
  EXPECT_EQ(ossature->Noeuds->Noeud(4)->x, 5);
  ASSERT_EQ(ossature->Ressorts->nombre, 1);
  EXPECT_EQ(ossature->Ressorts->Ressort(1)->Noeud_1, 4);
  EXPECT_EQ(ossature->Ressorts->Ressort(1)->Noeud_2, 2);
  EXPECT_EQ(ossature->Ressorts->Ressort(1)->Type_ressort, 1);
}

// Nodes alone do not make a model, so both are dropped. Not every setting is reset with them: the
// subdivision count of 50 survives, while Sans_cisaillement goes back to true.
TEST_F(Ossature, Verifier_sans_poutre_ni_ressort_vide_tout) {
  Noeud(0, 0);
  Noeud(1, 0);
  ossature->Nombre_de_subdivisions = 50;
  ossature->Sans_cisaillement = false;
  ossature->Verifier();
  EXPECT_EQ(ossature->Noeuds->nombre, 0);
  EXPECT_EQ(ossature->Nombre_de_subdivisions, 50);
  EXPECT_TRUE(ossature->Sans_cisaillement);
  EXPECT_EQ(ossature->Type_de_probleme, 7);
}

// Beams 1-2 and 3-4 form two separate pieces, which is refused with a message box. A spring from 2
// to 3 joins them, so springs count as connections just as beams do, and the second call needs no
// box.
TEST_F(Ossature, Verifier_liaisons_avec_et_sans_ressort) {
  Poutre(O, A);
  Poutre(B, C);
  kelm_test::Attendre_boite_message(IDOK, "seul tenant");
  EXPECT_FALSE(ossature->Verifier_liaisons(nullptr));
  ossature->Ressorts->Ajouter(new TRessort(2, 3, 0, 1000, 0));
  EXPECT_TRUE(ossature->Verifier_liaisons(nullptr));
}

// The spring 2-3 is listed before 1-2 on purpose. One pass through the list starting from node 1
// would reach node 2 only after passing over 2-3 and would miss node 3, so the result must not
// depend on the order of the list.
TEST_F(Ossature, Ressorts_seuls_lies_en_chaine) {
  for (double x : {0.0, 1.0, 2.0}) Noeud(x, 0);
  ossature->Ressorts->Ajouter(new TRessort(2, 3, 0, 1000, 0));
  ossature->Ressorts->Ajouter(new TRessort(1, 2, 0, 1000, 0));
  EXPECT_TRUE(ossature->Verifier_liaisons(nullptr));
}

// The area and IZZ are enough until the problem type becomes 8. From then on the torsion constant
// and IYY are needed as well, and torsion without IYY is still refused.
TEST_F(Ossature, Sections_definies_selon_le_type_de_probleme) {
  Poutre(O, A);
  TSection_poutre& s = Section(1);
  s.Definir_propriete_constante(TSection_poutre::AIRE, 0.01);
  s.Definir_propriete_constante(TSection_poutre::IZZ, 1e-5);
  EXPECT_TRUE(ossature->Sections_definies());
  ossature->Type_de_probleme = 8;
  EXPECT_FALSE(ossature->Sections_definies());
  s.Definir_propriete_constante(TSection_poutre::TORSION, 1e-6);
  EXPECT_FALSE(ossature->Sections_definies());
  s.Definir_propriete_constante(TSection_poutre::IYY, 1e-5);
  EXPECT_TRUE(ossature->Sections_definies());
  // A deleted beam is not looked at.
  Poutre(A, B);
  // Section 2 has been given no properties, so this beam alone makes the check fail as long as it
  // is active.
  ossature->Poutres->Poutre(2)->Section = 2;
  EXPECT_FALSE(ossature->Sections_definies());
  ossature->Poutres->Poutre(2)->Liaison = 0;
  EXPECT_TRUE(ossature->Sections_definies());
}

// These counts do look at deleted beams: the second beam has link code 0, yet its material and
// section are counted. They are also numbers of distinct values, not highest numbers, which would
// give 3 and 9.
TEST_F(Ossature, Comptes_de_materiaux_et_de_sections) {
  Poutre(O, A);
  Poutre(A, B);
  ossature->Poutres->Poutre(2)->Materiau = 3;
  ossature->Poutres->Poutre(2)->Section = 9;
  ossature->Poutres->Poutre(2)->Liaison = 0;
  EXPECT_EQ(ossature->Nombre_de_materiaux(), 2);
  EXPECT_EQ(ossature->Nombre_de_sections(), 2);
}

// ---------------------------------------------------------------- beams

TEST_F(Ossature, Axes_locaux_par_defaut) {
  // One beam from the origin to fin. axe is the expected default reference axis, which is also the
  // local z, and y is the expected local y.
  struct Cas {
    std::int32_t type;
    double fin[3];
    double axe[3];
    double y[3];
  };
  // Each y is the product of z and x. For the type 8 beam along x, (0, -1, 0) times (1, 0, 0)
  // gives (0, 0, 1). In type 8 the default z is the negative global y; a beam along y has no part
  // of that axis across it and takes global x instead.
  const Cas cas[] = {
      {7, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {7, {0, 2, 0}, {0, 0, 1}, {-1, 0, 0}},
      {8, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}}, {8, {0, 0, 3}, {0, -1, 0}, {-1, 0, 0}},
      {8, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type * 100 + c.fin[0] * 10 + c.fin[1]);
    ossature->Effacer();
    // The type has to be set before the beam is added, because the default axis is already in
    // Axe_local afterwards without any call to Normer_axe_local.
    ossature->Type_de_probleme = c.type;
    ASSERT_EQ(Poutre(O, c.fin), 1);
    const TPoutre& p = *ossature->Poutres->Poutre(1);
    double x[3], y[3], z[3];
    p.Axes_locaux(x, y, z);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(p.Axe_local[i], c.axe[i], 1e-12);
      EXPECT_NEAR(z[i], c.axe[i], 1e-12);
      EXPECT_NEAR(y[i], c.y[i], 1e-12);
    }
    // The angle is measured from the default axis, so a beam left at its default reads zero.
    EXPECT_NEAR(p.Angle_axe_local(), 0, 1e-12);
  }
}

TEST_F(Ossature, Axe_parallele_a_la_poutre_remplace_par_le_defaut) {
  ossature->Type_de_probleme = 8;
  Poutre(O, A);
  TPoutre& p = *ossature->Poutres->Poutre(1);
  // This reference lies along the beam and has no part across it that could be normed, so the
  // default (0, -1, 0) must take its place.
  p.Axe_local[0] = 3;
  p.Axe_local[1] = 0;
  p.Axe_local[2] = 0;
  p.Normer_axe_local();
  EXPECT_NEAR(p.Axe_local[1], -1, 1e-12);
  // An oblique reference keeps its part across the beam, as a unit vector.
  p.Axe_local[0] = 1;
  p.Axe_local[1] = 1;
  p.Axe_local[2] = 1;
  p.Normer_axe_local();
  EXPECT_NEAR(p.Axe_local[0], 0, 1e-12);
  EXPECT_NEAR(p.Axe_local[1], std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(p.Axe_local[2], std::sqrt(0.5), 1e-12);
  // The angle turns about the beam's x from the default (0, -1, 0). Turning by t gives (0, -cos t,
  // -sin t), and both components equal sqrt(0.5) at t = 225 degrees, or 5 pi / 4.
  EXPECT_NEAR(p.Angle_axe_local(), 5 * std::acos(-1.0) / 4, 1e-12);
}

TEST_F(Ossature, Axe_d_un_portique_plan_reste_normal_au_plan) {
  ossature->Type_de_probleme = TOssature::portique_plan;
  // A node off the plane, nearly above the other: the normal is kept as it
  // is instead of being turned across the beam.
  const double haut[3] = {4, 0, 3e7};
  // The part of (0, 0, 1) across this beam is only about 1.3e-7 long. Norming it would give nearly
  // (-1, 0, 0), an axis lying in the plane instead of normal to it.
  Poutre(O, haut);
  TPoutre& p = *ossature->Poutres->Poutre(1);
  // Turned over, it stays turned over.
  const struct {
    std::array<double, 3> lu;
    double z;
  } cas[] = {{{0, 0, 1}, 1}, {{0, -1, 0}, 1}, {{0, 0, 0}, 1}, {{0, 0, -1}, -1}, {{0.3, 0, -2}, -1}};
  // Only the sign of the third component counts: (0.3, 0, -2) gives -1, while (0, -1, 0) and the
  // zero vector, with nothing in z, give +1. The results are compared exactly because the axis is
  // one of two fixed vectors.
  for (const auto& c : cas) {
    for (int i = 0; i < 3; ++i) p.Axe_local[i] = c.lu[i];
    p.Normer_axe_local();
    EXPECT_EQ(p.Axe_local[0], 0);
    EXPECT_EQ(p.Axe_local[1], 0);
    EXPECT_EQ(p.Axe_local[2], c.z);
  }
}

// A return of 0 means refused, and otherwise the beam's number comes back. Swapped ends still
// count as the same beam. A deleted beam no longer blocks its pair of nodes but keeps its place in
// the list, so the new one gets number 2.
TEST_F(Ossature, Poutre_en_double_refusee_tant_qu_active) {
  Poutre(O, A);
  EXPECT_EQ(Poutre(A, O), 0);
  ossature->Poutres->Poutre(1)->Liaison = 0;
  EXPECT_EQ(Poutre(A, O), 2);
  EXPECT_EQ(Poutre(A, A), 0);
}

// The lengths are 1, 2 and 7, so 20 elements over 10 m give 2 per metre: 2, 4 and 14.
TEST_F(Ossature, Subdivisions_partagees_selon_les_longueurs) {
  const double P[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {8, 2, 0}};
  for (int i = 0; i < 3; ++i) Poutre(P[i], P[i + 1]);
  ossature->Poutres->Calculer_subdivisions();
  EXPECT_EQ(ossature->Poutres->Poutre(1)->Subdivisions, 2);
  EXPECT_EQ(ossature->Poutres->Poutre(2)->Subdivisions, 4);
  EXPECT_EQ(ossature->Poutres->Poutre(3)->Subdivisions, 14);
  // A hinged bar of a space frame is one element; in a plane frame it
  // takes its share.
  ossature->Poutres->Poutre(3)->Liaison = 2;
  ossature->Type_de_probleme = 8;
  ossature->Poutres->Calculer_subdivisions();
  EXPECT_EQ(ossature->Poutres->Poutre(3)->Subdivisions, 1);
  ossature->Type_de_probleme = 7;
  ossature->Poutres->Calculer_subdivisions();
  EXPECT_EQ(ossature->Poutres->Poutre(3)->Subdivisions, 14);
}

TEST_F(Ossature, Subdivisions_tronquees_a_partir_de_dix_poutres) {
  // Twelve beams of 1.3 m: 20 elements over 15.6 m give 1.67 each.
  for (int i = 0; i < 12; ++i) {
    // Both ends are computed with the same expression, so the end of one beam equals the start of
    // the next exactly and the chain shares its nodes.
    const double a[3] = {1.3 * i, 0, 0}, b[3] = {1.3 * (i + 1), 0, 0};
    Poutre(a, b);
  }
  ossature->Poutres->Calculer_subdivisions();
  // Rounding 1.67 would give 2; the expected 1 shows that the share is truncated.
  EXPECT_EQ(ossature->Poutres->Poutre(1)->Subdivisions, 1);
  // Deleted beams leave the total length, which falls to 11.7 m. If they still counted, the share
  // would stay at 1.67 and the result at 1.
  ossature->Poutres->Poutre(12)->Liaison = 0;
  ossature->Poutres->Poutre(11)->Liaison = 0;
  ossature->Poutres->Poutre(10)->Liaison = 0;
  ossature->Poutres->Calculer_subdivisions();
  // Still twelve in the list: truncated, 20 / 9 = 2.22.
  EXPECT_EQ(ossature->Poutres->Poutre(1)->Subdivisions, 2);
}

TEST_F(Ossature, Couper_a_l_abscisse_garde_les_liaisons_des_bouts) {
  struct Cas {
    std::uint8_t code, premier, second;
  };
  // Each code describes both ends. Code 2, hinged at both, splits into 7 (hinged, then rigid) and
  // 9 (rigid, then hinged), so the new joint is rigid. Code 8, a cable, has no such ends and
  // passes to both pieces unchanged.
  const Cas cas[] = {{1, 1, 1}, {2, 7, 9}, {3, 3, 1}, {4, 3, 10},  {5, 5, 1},  {6, 5, 11},
                     {7, 7, 1}, {8, 8, 8}, {9, 1, 9}, {10, 1, 10}, {11, 1, 11}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.code));
    ossature->Effacer();
    Poutre(O, B, c.code);
    // The cut beam is not replaced in place: it stays as number 1 with link code 0 and the pieces
    // are appended as 2 and 3. The node at the cut is node 3, after the two ends.
    ossature->Poutres->Couper_a_abscisse(nullptr, 1, 1.0);
    ASSERT_EQ(ossature->Poutres->nombre, 3);
    EXPECT_EQ(ossature->Poutres->Poutre(1)->Liaison, 0);
    EXPECT_EQ(ossature->Poutres->Poutre(2)->Liaison, c.premier);
    EXPECT_EQ(ossature->Poutres->Poutre(3)->Liaison, c.second);
    EXPECT_EQ(Noeuds_de(*ossature, 2), std::make_pair(1, 3));
    EXPECT_EQ(Noeuds_de(*ossature, 3), std::make_pair(3, 2));
  }
}

TEST_F(Ossature, Couper_sur_un_bout_ne_change_rien) {
  Poutre(O, B, 4);
  // The beam is 2 long, so the first two cuts fall practically on its ends and would leave a piece
  // of almost no length. The third lies beyond the second node.
  for (double s : {1e-5, 2 - 1e-5, 2.5}) {
    SCOPED_TRACE(s);
    ossature->Poutres->Couper_a_abscisse(nullptr, 1, s);
    EXPECT_EQ(ossature->Poutres->nombre, 1);
    EXPECT_EQ(ossature->Poutres->Poutre(1)->Liaison, 4);
    EXPECT_EQ(ossature->Noeuds->nombre, 2);
  }
}

TEST_F(Ossature, Diviser_en_parties_egales) {
  Poutre(O, B, 4);
  ossature->Poutres->Poutre(1)->Section = 6;
  ossature->Poutres->Couper_poutre(nullptr, 1, 2);
  ASSERT_EQ(ossature->Poutres->nombre, 3);
  EXPECT_EQ(ossature->Poutres->Poutre(1)->Liaison, 0);
  for (std::int32_t i : {2, 3}) {
    EXPECT_EQ(ossature->Poutres->Poutre(i)->Section, 6);
    EXPECT_NEAR(ossature->Poutres->Poutre(i)->Longueur(), 1, 1e-15);
  }
}

// The ends of the whole beam keep its releases, the inner joints are
// rigid; a cable or a released beam stays so in every piece.
TEST_F(Ossature, Diviser_garde_les_liaisons_des_extremites) {
  struct Cas {
    std::uint8_t code;
    std::int32_t n;
    // The expected link text of each piece, in order from the first node of the whole beam to its
    // second.
    std::vector<const char*> morceaux;
  };
  const Cas cas[] = {
      {4, 2, {"PYRI", "RIPY"}}, {4, 3, {"PYRI", "RIRI", "RIPY"}}, {2, 3, {"RORI", "RIRI", "RIRO"}},
      {6, 2, {"PZRI", "RIPZ"}}, {7, 3, {"RORI", "RIRI", "RIRI"}}, {10, 2, {"RIRI", "RIPY"}},
      {1, 2, {"RIRI", "RIRI"}}, {8, 3, {"CABL", "CABL", "CABL"}}, {12, 2, {"RESL", "RESL"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(Code_liaison_texte(c.code) + " / " + std::to_string(c.n));
    ossature->Noeuds->Vider();
    ossature->Poutres->Vider();
    Poutre(O, C, c.code);
    ossature->Poutres->Couper_poutre(nullptr, 1, c.n);
    ASSERT_EQ(ossature->Poutres->nombre, c.n + 1);
    // The pieces follow each other from the first node to the second.
    for (std::int32_t k = 0; k < c.n; ++k) {
      // Piece k is at k + 2 because numbering starts at 1 and the deleted original holds the first
      // place.
      const TPoutre& p = *ossature->Poutres->Poutre(k + 2);
      EXPECT_NEAR(ossature->Noeuds->Noeud(p.Noeud_1)->x, 3.0 * k / c.n, 1e-12);
      EXPECT_EQ(Code_liaison_texte(p.Liaison), c.morceaux[static_cast<std::size_t>(k)]) << k;
    }
  }
}

TEST_F(Ossature, Degres_de_liberte_des_noeuds) {
  // O -RORO- A -RORI- B: A is the RORI beam's rigid second end, B its
  // hinged first end; O, C and D are reached by hinged ends only; the last
  // node by nothing.
  const double D[3] = {0, 5, 0};
  Poutre(O, A, 2);
  Poutre(B, A, 7);
  Poutre(O, C, 2);
  Poutre(C, D, 2);
  Noeud(9, 9);
  TEntiers n(10);
  // Only the list to fill is passed, so the function finds the model by itself. It also resizes
  // the list: created for 10 values, it ends with one for each of the 6 nodes.
  Degres_de_liberte_noeuds(n);
  ASSERT_EQ(n.nombre, 6);
  // One rigid end is enough to keep all six: A is hinged to the first beam but rigid on the
  // second. A node that no beam reaches gets 6 too.
  const std::int32_t attendus[6] = {3, 6, 3, 3, 3, 6};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(n.Valeur(i + 1), attendus[i]) << i + 1;
}

// Reading ignores case and blanks and gives 0 for a text it does not accept. RESL is written for
// code 12 but not read back, so the round trip holds only for codes 1 to 11.
TEST(Codes_liaison, Textes_des_codes) {
  EXPECT_EQ(Texte_code_liaison("rori"), 7);
  EXPECT_EQ(Texte_code_liaison(" R I P Z"), 11);
  EXPECT_EQ(Texte_code_liaison("RESL"), 0);
  EXPECT_EQ(Texte_code_liaison("NULL"), 0);
  EXPECT_EQ(Texte_code_liaison("RIR"), 0);
  EXPECT_EQ(Code_liaison_texte(12), "RESL");
  EXPECT_EQ(Code_liaison_texte(13), "NULL");
  for (std::int32_t c = 1; c <= 11; ++c) EXPECT_EQ(Texte_code_liaison(Code_liaison_texte(c)), c);
}

// A text has one part per end: code 10 is rigid at the first end and released about Y at the
// second, the axis letter being filled into message 967. A cable has a single text and code 12 an
// empty one.
TEST_F(Ossature, Textes_des_relaxations) {
  EXPECT_EQ(Texte_relaxation(1), Message_numero(965) + " - " + Message_numero(965));
  EXPECT_EQ(Texte_relaxation(10), Message_numero(965) + " - " + Substituer(Message_numero(967), "Y"));
  EXPECT_EQ(Texte_relaxation(8), Message_numero(968));
  EXPECT_EQ(Texte_relaxation(12), "");
}

TEST_F(Ossature, Recherche_de_noeuds) {
  Noeud(0, 0);
  ossature->Noeuds->Ajouter(new TNoeud_ossature(0.00005, 0, 0));
  // Both nodes are within the tolerance, at 0.00004 and 0.00001. Node 1 is returned, so the lowest
  // number wins and not the nearest node.
  EXPECT_EQ(ossature->Noeuds->Chercher(1e-4, 0.00004, 0, 0), 1);
  // Node 1 is now exactly one tolerance away and no longer matches, which leaves node 2 at
  // 0.00005.
  EXPECT_EQ(ossature->Noeuds->Chercher(1e-4, 0.0001, 0, 0), 2);
  EXPECT_EQ(ossature->Noeuds->Chercher(1e-4, 0.00016, 0, 0), 0);
  double x[101], y[101], z[101];
  Noeud(2, 0);
  // One intermediate point between nodes 1 and 3 gives three points, since both ends are included.
  // With the ends at 0 and 2, the middle one is at 1.
  EXPECT_EQ(ossature->Noeuds->Points_intermediaires(1, 3, 1, x, y, z), 3);
  EXPECT_DOUBLE_EQ(x[1], 1);
}
