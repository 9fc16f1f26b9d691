// The frame model's blocks read and written back byte for byte, the older
// layouts they still read, and the lines they refuse.

#include "model/tests/ossature_essai.h"

#include "foundation/textes.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/symetries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Relire is the round trip the table test rests on: it lays a text down as a file, lets one
// callback read it into the model and another write the model out, and returns what was written.
// Dossier and the model itself come from the base fixture.
class Blocs_ossature : public Ossature_essai {
 protected:
  // Three nodes in the x-y plane for the blocks that name nodes.
  void Trois_noeuds() {
    // The creation order gives the numbers 1, 2 and 3 that the block texts use. Beam 1-2 runs
    // along +x, which the expected axes of the version 4 test depend on.
    Noeud(0, 0);
    Noeud(4, 0);
    Noeud(4, 3);
  }
  // Reads texte (keyword line included) with lire, writes it back with ecrire.
  std::string Relire(const std::string& texte, const std::function<bool(TFichier_texte&)>& lire,
                     const std::function<void(TFichier_texte&)>& ecrire, bool* lu = nullptr) {
    TFichier_texte entree;
    // EXPECT and not ASSERT: gtest's fatal macros return without a value, so they do not compile
    // in a function that returns a string.
    EXPECT_TRUE(Ouvrir_apres_cle(dossier, texte, entree));
    const bool ok = lire(entree);
    // The read's verdict goes out through an optional pointer because the return value is already
    // taken by the written text. The write happens even after a refused read.
    if (lu) *lu = ok;
    return Ecrit(dossier, ecrire);
  }
};

// The callbacks take the model as an argument, so the table's lambdas need no capture and can also
// be built outside the fixture, as Section_lue is.
struct Cas_bloc {
  const char* nom;
  std::string texte;
  bool avec_noeuds;
  std::function<bool(TOssature&, TFichier_texte&)> lire;
  std::function<void(TOssature&, TFichier_texte&)> ecrire;
};

// Sections->Lire takes the version first and the file second, the reverse of Noeuds->Lire and
// Poutres->Lire.
auto Section_lue = [](TOssature& o, TFichier_texte& f) { return o.Sections->Lire(6, f); };
// Ecrire puts out a single section, so its number is bound here. It is captured by value because
// the inner lambda outlives the call that made it. The number must match the one on the text's
// second line.
auto Section_ecrite = [](std::int32_t n) { return [n](TOssature& o, TFichier_texte& f) { o.Sections->Ecrire(f, n); }; };

}  // namespace

TEST_F(Blocs_ossature, Chaque_bloc_se_relit_octet_pour_octet) {
  // Each text is both input and expected output, so spacing and digit counts matter. Section texts
  // stop at the /// of their one record, without a closing 0, and must still read as complete. The
  // variable section lists five values per property, from one end to the other: width 0.2 with
  // height 0.4, 0.5, 0.6, 0.7, 0.8 gives areas 0.08, 0.10, 0.12, 0.14, 0.16. In the first
  // section's name the literal is split after \xE9 because a hex escape would otherwise swallow
  // the following e.
  const Cas_bloc cas[] = {
      {"noeuds",
       "$noeuds ( 2 )\n   1  1.00000000000E+00  2.50000000000E-01 -3.00000000000E+00\n"
       "   2  0.00000000000E+00  0.00000000000E+00  1.23456789012E+04\n   0\n",
       false, [](TOssature& o, TFichier_texte& f) { return o.Noeuds->Lire(f, 6); },
       [](TOssature& o, TFichier_texte& f) { o.Noeuds->Ecrire(f); }},
      {"poutres",
       "$poutres ( 3 )\n   1 RORI     1    2  0.00000000000E+00  0.00000000000E+00  1.00000000000E+00  1 11\n"
       // Beam 2 has no section yet: it is kept.
       "   2 NULL     2    3  0.00000000000E+00  0.00000000000E+00  1.00000000000E+00  0  3\n"
       "   3 PZPZ     3    1  0.00000000000E+00  0.00000000000E+00 -1.00000000000E+00 80 20\n   0\n",
       true, [](TOssature& o, TFichier_texte& f) { return o.Poutres->Lire(f, 6); },
       [](TOssature& o, TFichier_texte& f) { o.Poutres->Ecrire(f); }},
      {"ressorts",
       "$ressorts\nline   1   2  1.00000E+03  0.00000E+00 0 0\nline   3   2  2.50000E+05  1.20000E+01 0 0\n////\n",
       true, [](TOssature& o, TFichier_texte& f) { return o.Ressorts->Lire(f); },
       [](TOssature& o, TFichier_texte& f) { o.Ressorts->Ecrire(f); }},
      {"reperes",
       "$repere\n  2   7.071067812E-01  7.071067812E-01  0.000000000E+00 -7.071067812E-01  7.071067812E-01  "
       "0.000000000E+00\n  0\n",
       true, [](TOssature& o, TFichier_texte& f) { return o.Reperes->Lire(f); },
       [](TOssature& o, TFichier_texte& f) { o.Reperes->Ecrire(f); }},
      {"section_quelconque",
       "$SECTIONS\n3\nTYPE QUELCONQUE\nNOM *Tap\xE9"
       "e\nDESIGNATION *Valeurs du catalogue\nLOGO 0\n"
       "AIRE  1.00000000000E-02\nIYY  2.00000000000E-05\nIZZ  3.00000000000E-05\n"
       "alpha  0.00000000000E+00\nWPY  0.00000000000E+00\nWPZ  0.00000000000E+00\n"
       "TORSION  4.00000000000E-06\nKYY  0.8333333\nKZZ  1.0000000\nIWW  0.00000000000E+00\n"
       "YCISAILLEMENT  0.00000000000E+00\nZCISAILLEMENT  0.00000000000E+00\n"
       "BTY  0.00000000000E+00\nBTZ  0.00000000000E+00\nBTW  0.00000000000E+00\n"
       "repere_naturel  5.000000E-01\n///\n",
       false, Section_lue, Section_ecrite(3)},
      {"section_rectangle",
       "$SECTIONS\n1\nTYPE PARAMETREE\nNOM *Rectangle plein\nDESIGNATION *200x400mm\nLOGO 5\n"
       "DIMENSIONS 2\n 2.000000E-01\n 4.000000E-01\n"
       "AIRE  8.000000000000002E-02\nIYY  1.0666666666666674E-03\nIZZ  2.666666666666668E-04\n"
       "WPY  0.00000000000E+00\nWPZ  0.00000000000E+00\nTORSION  7.32000000000E-04\n"
       "KYY  0.8333333\nKZZ  0.8333333\nIWW  0.00000000000E+00\n///\n",
       false, Section_lue, Section_ecrite(1)},
      {"section_variable",
       "$SECTIONS\n2\nTYPE VARIABLE\nNOM *\nDESIGNATION *\nLOGO 5\nDIMENSIONS 2\n"
       " 2.000000E-01  2.000000E-01\n 4.000000E-01  8.000000E-01\n"
       "AIRE  8.000000000000002E-02  1.00000000000E-01  1.2000000000000002E-01  1.40000000000E-01  "
       "1.6000000000000003E-01\n"
       "IYY  1.0666666666666674E-03  2.0833333333333346E-03  3.6000000000000042E-03  5.716666666666673E-03  "
       "8.533333333333339E-03\n"
       "IZZ  2.666666666666668E-04  3.333333333333335E-04  4.000000000000002E-04  4.666666666666673E-04  "
       "5.333333333333336E-04\n"
       "WPY  0.00000000000E+00  0.00000000000E+00  0.00000000000E+00  0.00000000000E+00  0.00000000000E+00\n"
       "WPZ  0.00000000000E+00  0.00000000000E+00  0.00000000000E+00  0.00000000000E+00  0.00000000000E+00\n"
       "TORSION  1.00000000000E-03  2.00000000000E-03  3.00000000000E-03  4.00000000000E-03  5.00000000000E-03\n"
       "KYY  1.0000000  1.0000000  1.0000000  1.0000000  1.0000000\n"
       "KZZ  1.0000000  1.0000000  1.0000000  1.0000000  1.0000000\n"
       "IWW  0.00000000000E+00  0.00000000000E+00  0.00000000000E+00  0.00000000000E+00  0.00000000000E+00\n///\n",
       false, Section_lue, Section_ecrite(2)},
      {"section_110_tournee",
       "$SECTIONS\n4\nTYPE PARAMETREE\nNOM *\nDESIGNATION *\nLOGO -110\nDIMENSIONS 5\n"
       " 1.000000E-01\n 2.000000E-01\n 8.000000E-03\n 1.600000E-02\n 8.000000E-03\n"
       "AIRE  4.379185789489239E-03\nIYY  2.1462136460461907E-05\nIZZ  7.191873635808705E-06\n"
       "WPY  0.00000000000E+00\nWPZ  0.00000000000E+00\nTORSION  0.00000000000E+00\n"
       "KYY  1.0000000\nKZZ  1.0000000\nIWW  0.00000000000E+00\n///\n",
       false, Section_lue, Section_ecrite(4)},
  };
  for (const Cas_bloc& c : cas) {
    SCOPED_TRACE(c.nom);
    // One model serves all the cases, so what the previous one read must go first, or it would be
    // written out again.
    ossature->Effacer();
    // The node block is read without these three, as it brings its own. Beams, springs and local
    // frames refer to nodes that their texts do not hold.
    if (c.avec_noeuds) Trois_noeuds();
    bool lu = false;
    const std::string ecrit = Relire(
        c.texte, [&](TFichier_texte& f) { return c.lire(*ossature, f); },
        [&](TFichier_texte& f) {
          // Sections->Ecrire writes a record without its keyword line, unlike the other writers
          // here, so the test supplies it. Comparing rfind from position 0 with 0 is a "starts
          // with" test.
          if (c.texte.rfind("$SECTIONS", 0) == 0) f.Ecrire_ligne("$SECTIONS");
          c.ecrire(*ossature, f);
        },
        &lu);
    EXPECT_TRUE(lu);
    EXPECT_EQ(ecrit, c.texte);
  }
}

// In this older layout a beam line gives an angle after the section and material instead of an
// axis vector, and a count line opens the block, with no closing 0. The reader has to turn the
// angle into the vector kept in Axe_local.
TEST_F(Blocs_ossature, Poutres_de_version_4_prennent_leur_axe_de_l_angle) {
  struct Cas {
    std::int32_t version, type;
    const char* angle;
    double axe[3];
  };
  // For type 7, angle 0 gives +z, while pi in version 4 and 90 in version 3 both give -z. For type
  // 8, the beam along x with local y on +z has its local z on x cross y = (0, -1, 0); turning that
  // by pi/2 about x gives (0, 0, -1).
  const Cas cas[] = {
      {4, 7, "3.14159265358979", {0, 0, -1}},
      {4, 7, "0", {0, 0, 1}},
      {3, 7, "90", {0, 0, -1}},
      // Along x in space the default y is +z: a quarter turn brings z onto -z.
      {4, 8, "1.5707963267949", {0, 0, -1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.angle);
    ossature->Effacer();
    // Set before the read, because the axis expected for an angle depends on the problem type.
    ossature->Type_de_probleme = c.type;
    Trois_noeuds();
    TFichier_texte f;
    ASSERT_TRUE(Ouvrir_apres_cle(dossier, std::string("$ELEMENTS\n1\n1 RIRI 1 2 4 11 ") + c.angle + "\n", f));
    EXPECT_TRUE(ossature->Poutres->Lire(f, c.version));
    ASSERT_EQ(ossature->Poutres->nombre, 1);
    const TPoutre& p = *ossature->Poutres->Poutre(1);
    // The angles are typed with 14 or 15 digits, so the turned axis misses the exact one by some
    // 1e-15. The tolerance absorbs that.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p.Axe_local[i], c.axe[i], 1e-12);
    EXPECT_EQ(p.Section, 4);
  }
}

// Two things are checked per case: the reader reports the bad line by returning false, and it
// still keeps what was good. A reader that stopped at the first bad line would fail noeud_absent,
// where beam 2 follows the refused beam 1.
TEST_F(Blocs_ossature, Lignes_hors_du_modele_sont_refusees) {
  struct Cas {
    const char* nom;
    std::string texte;
    std::function<bool(TFichier_texte&)> lire;
    // What compte must return after the read. This is a number of items, except for
    // section_hors_liste, where it is the area of section 2.
    std::int32_t gardes;
    std::function<std::int32_t()> compte;
  };
  auto poutres = [this](TFichier_texte& f) { return ossature->Poutres->Lire(f, 6); };
  auto nb_poutres = [this] { return ossature->Poutres->nombre; };
  const std::string axe = " 0 0 1 ";
  // Section 81 is refused while 80 passes in the round-trip test, so 80 is the highest number. The
  // record of section 81 has to be skipped up to its ///, or its AIRE 1 could land elsewhere;
  // section 2 then reads its area of 2. In fin_manquante the beam is sound and is kept, yet the
  // missing closing 0 makes the read fail.
  const Cas cas[] = {
      {"noeud_absent", "$poutres\n1 RIRI 1 9" + axe + "1 11\n2 RIRI 1 2" + axe + "1 11\n0\n", poutres, 1, nb_poutres},
      {"section_81", "$poutres\n1 RIRI 1 2" + axe + "81 11\n0\n", poutres, 0, nb_poutres},
      {"materiau_0", "$poutres\n1 RIRI 1 2" + axe + "1 0\n0\n", poutres, 0, nb_poutres},
      {"fin_manquante", "$poutres\n1 RIRI 1 2" + axe + "1 11\n\n", poutres, 1, nb_poutres},
      {"ressort_hors_liste", "$ressorts\nline 1 4 1000 0 0 0\nline 1 2 1000 0 0 0\n////\n",
       [this](TFichier_texte& f) { return ossature->Ressorts->Lire(f); }, 1,
       [this] { return ossature->Ressorts->nombre; }},
      {"repere_hors_liste", "$repere\n7 1 0 0 0 1 0\n0\n",
       [this](TFichier_texte& f) { return ossature->Reperes->Lire(f); }, 0,
       [this] { return ossature->Reperes->nombre; }},
      {"section_hors_liste", "$SECTIONS\n81\nTYPE QUELCONQUE\nAIRE 1\n///\n2\nAIRE 2\n///\n0\n",
       [this](TFichier_texte& f) { return ossature->Sections->Lire(6, f); }, 2,
       [this] { return static_cast<std::int32_t>(Section(2).Valeur(TSection_poutre::AIRE, 1)); }},
      {"noeud_illisible", "$noeuds\n1 0 0 x\n0\n", [this](TFichier_texte& f) { return ossature->Noeuds->Lire(f, 6); },
       0, [this] { return ossature->Noeuds->nombre; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ossature->Effacer();
    // These nodes set the limit the cases overstep: nodes 9 and 4 do not exist. For
    // noeud_illisible they must also vanish, since reading a node block replaces the list: the
    // expected count is 0, not 3.
    Trois_noeuds();
    TFichier_texte f;
    ASSERT_TRUE(Ouvrir_apres_cle(dossier, c.texte, f));
    EXPECT_FALSE(c.lire(f));
    EXPECT_EQ(c.compte(), c.gardes);
  }
}

// The numbers written in the block are not kept: 10, 20 and 30 become nodes 1, 2 and 3, so
// Noeud(3) is the line that began with 30.
TEST_F(Blocs_ossature, Noeuds_numerotes_dans_l_ordre_du_bloc) {
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$NOEUDS\n10 0 0 0\n20 1 0 0\n30 2 0 0\n   0\n", f));
  EXPECT_TRUE(ossature->Noeuds->Lire(f, 6));
  ASSERT_EQ(ossature->Noeuds->nombre, 3);
  EXPECT_EQ(ossature->Noeuds->Noeud(3)->x, 2);
  TFichier_texte ancien;
  // In version 4 the count, 2, says how many lines follow, so the leading 0 of the first line is
  // an ordinary node number and not the end mark it is in version 6. The three earlier nodes are
  // replaced, leaving 2 and not 5.
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$NOEUDS\n2\n0 5 0 0\n7 6 0 0\n", ancien));
  EXPECT_TRUE(ossature->Noeuds->Lire(ancien, 4));
  ASSERT_EQ(ossature->Noeuds->nombre, 2);
  EXPECT_EQ(ossature->Noeuds->Noeud(2)->x, 6);
}

TEST_F(Blocs_ossature, Plan_de_symetrie_lie_a_son_noeud) {
  Noeud(0, 0, 2.0);
  Noeud(1, 0, 1.0);
  Noeud(2, 0, 2.0);
  TSymetries& s = *ossature->Symetries;
  // Below version 5 the plane is bound to the last node lying on it.
  s.Fixer(41, 1, 2.0);
  // The plane was given node 1, which has the third coordinate 2.0 just as node 3 does. The result
  // 3 shows that the given node is ignored and the later match wins.
  ossature->Noeuds->Placer_symetries(4);
  EXPECT_EQ(s.Noeud_du_plan(41), 3);
  // From version 5 its node gives its coordinate.
  s.Fixer(41, 2, 7.0);
  // Here the node wins over the coordinate: the 7.0 passed in is replaced by the 1.0 of node 2.
  ossature->Noeuds->Placer_symetries(6);
  EXPECT_EQ(s.Noeud_du_plan(41), 2);
  EXPECT_EQ(s.Coordonnee(41), 1.0);
  // A node beyond the list is bound by coordinate instead.
  s.Fixer(41, 9, 2.0);
  ossature->Noeuds->Placer_symetries(6);
  EXPECT_EQ(s.Noeud_du_plan(41), 3);
}

TEST_F(Blocs_ossature, Ancien_enregistrement_de_section) {
  struct Cas {
    std::int32_t version;
    double echelle_dimensions, echelle_aire;
  };
  // Version 3 scales typed dimensions by 0.001 and a typed area by 1e-4. An area computed from
  // dimensions takes the square of the length factor instead, 1e-6, which is why the two sections
  // check their areas differently.
  for (const Cas& c : {Cas{4, 1, 1}, Cas{3, 0.001, 1e-4}}) {
    SCOPED_TRACE(c.version);
    ossature->Effacer();
    TFichier_texte f;
    ASSERT_TRUE(Ouvrir_apres_cle(dossier,
                                 "$SECTIONS\n  5\nTYP VARIABLE\nLOG 5\nNOM*Ancienne\nKYY 0\nTOR 3\n"
                                 "PAR 4\n0.2\n0.4\n0.2\n0.8\n///\n  6\nTYP QUELCONQUE\nAIR 12\nIYY 5\n///\n  0\n",
                                 f));
    EXPECT_TRUE(ossature->Sections->Lire(c.version, f));
    const TSection_poutre& v = Section(5);
    EXPECT_EQ(v.Type_section, TSection_poutre::variable);
    // PAR announces four values, but a variable section splits them between its ends: 0.2 and 0.4
    // at the start, 0.2 and 0.8 at the end. That makes two dimensions, not four.
    EXPECT_EQ(v.Nombre_de_dimensions, 2);
    Dimensions_forme d0, d1;
    v.Dimensions_debut(d0);
    v.Dimensions_fin(d1);
    EXPECT_DOUBLE_EQ(d0[1], 0.4 * c.echelle_dimensions);
    EXPECT_DOUBLE_EQ(d1[1], 0.8 * c.echelle_dimensions);
    EXPECT_EQ(v.Nom, "Ancienne");
    // The record gives KYY 0, which the reader replaces with 1.
    EXPECT_EQ(v.Valeur(TSection_poutre::KYY, 3), 1);
    // The record has no area, so it is worked out from the shape. At the last of the five stations
    // this is 0.2 * 0.8 = 0.16 in version 4 and 1.6e-7 in version 3.
    EXPECT_NEAR(v.Valeur(TSection_poutre::AIRE, 5), 0.2 * 0.8 * c.echelle_dimensions * c.echelle_dimensions, 1e-15);
    const TSection_poutre& q = Section(6);
    // A section of constant shape answers with its single value at whichever station is asked,
    // here the fourth: 12 in version 4, 12e-4 in version 3.
    EXPECT_DOUBLE_EQ(q.Valeur(TSection_poutre::AIRE, 4), 12 * c.echelle_aire);
  }
}

TEST_F(Blocs_ossature, Listes_vides_n_ecrivent_rien) {
  // Not even a keyword line or an end mark may appear for an empty list.
  EXPECT_EQ(Ecrit(dossier,
                  [&](TFichier_texte& f) {
                    ossature->Noeuds->Ecrire(f);
                    ossature->Poutres->Ecrire(f);
                    ossature->Ressorts->Ecrire(f);
                    ossature->Reperes->Ecrire(f);
                  }),
            "");
}

// With LOGO 0 and no DIMENSIONS there is no shape to compute from, so the typed properties must
// survive the read. Lines may be left out: WPY, KYY and others are absent and the record is still
// accepted.
TEST_F(Blocs_ossature, Bibliotheque_sans_contour_garde_ses_valeurs) {
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier,
                               "$SECTIONS\n7\nTYPE BIBLIOTHEQUE\nNOM *HEA 100\nLOGO 0\n"
                               "AIRE 2.12E-03\nIYY 3.49E-06\nIZZ 1.34E-06\nalpha 0.1\nBTY 1e-9\n"
                               "TORSION 5.2E-08\n///\n0\n",
                               f));
  EXPECT_TRUE(ossature->Sections->Lire(6, f));
  const TSection_poutre& s = Section(7);
  EXPECT_DOUBLE_EQ(s.Propriete(TSection_poutre::AIRE), 2.12e-3);
  EXPECT_DOUBLE_EQ(s.Propriete(TSection_poutre::IZZ), 1.34e-6);
  EXPECT_DOUBLE_EQ(s.Propriete(TSection_poutre::ALPHA), 0.1);
  EXPECT_DOUBLE_EQ(s.Propriete(TSection_poutre::BTY), 1e-9);
  EXPECT_DOUBLE_EQ(s.Propriete(TSection_poutre::TORSION), 5.2e-8);
}

// Every real a block keeps comes back as the very value written, however
// many digits it was typed or computed with.
TEST_F(Blocs_ossature, Chaque_reel_se_relit_tel_qu_il_fut_ecrit) {
  using Fixer = std::function<void(TOssature&, double)>;
  using Valeur = std::function<double(TOssature&)>;
  // One real field of the model with the way to set it, fetch it, and write and read the block
  // that holds it. A new field needs only a new row in the table.
  struct Champ {
    const char* nom;
    Fixer fixer;
    Valeur valeur;
    std::function<bool(TOssature&, TFichier_texte&)> lire;
    std::function<void(TOssature&, TFichier_texte&)> ecrire;
  };
  auto noeuds_lus = [](TOssature& o, TFichier_texte& f) { return o.Noeuds->Lire(f, 6); };
  auto noeuds_ecrits = [](TOssature& o, TFichier_texte& f) { o.Noeuds->Ecrire(f); };
  auto ressorts_lus = [](TOssature& o, TFichier_texte& f) { return o.Ressorts->Lire(f); };
  auto ressorts_ecrits = [](TOssature& o, TFichier_texte& f) { o.Ressorts->Ecrire(f); };
  // The result of this Lire is not used; the constant true only fits the shared signature. The
  // comparison of the value is what checks these two rows.
  auto modes_lus = [](TOssature& o, TFichier_texte& f) {
    o.Modes_propres->Lire(f);
    return true;
  };
  auto modes_ecrits = [](TOssature& o, TFichier_texte& f) { o.Modes_propres->Ecrire(f); };
  auto section_ecrite = [](TOssature& o, TFichier_texte& f) {
    f.Ecrire_ligne("$SECTIONS");
    o.Sections->Ecrire(f, 1);
  };
  auto propriete = [](std::int32_t p) -> Fixer {
    return [p](TOssature& o, double x) { o.Sections->Section(1)->Definir_propriete_constante(p, x); };
  };
  auto propriete_lue = [](std::int32_t p) -> Valeur {
    return [p](TOssature& o) { return o.Sections->Section(1)->Propriete(p); };
  };
  // The node rows fetch the last node because Trois_noeuds has already made three, so the one
  // under test is the fourth both before and after the trip. The springs join nodes 1 and 2, which
  // must exist when their block is read.
  const Champ champs[] = {
      {"noeud x", [](TOssature& o, double x) { o.Noeuds->Ajouter_noeud(1e-4, x, 1, 2); },
       [](TOssature& o) { return o.Noeuds->Noeud(o.Noeuds->nombre)->x; }, noeuds_lus, noeuds_ecrits},
      {"noeud z", [](TOssature& o, double x) { o.Noeuds->Ajouter_noeud(1e-4, 1, 2, x); },
       [](TOssature& o) { return o.Noeuds->Noeud(o.Noeuds->nombre)->z; }, noeuds_lus, noeuds_ecrits},
      {"raideur", [](TOssature& o, double x) { o.Ressorts->Ajouter(new TRessort(1, 2, 0, x, 0)); },
       [](TOssature& o) { return o.Ressorts->Ressort(1)->Raideur; }, ressorts_lus, ressorts_ecrits},
      {"masse du ressort", [](TOssature& o, double x) { o.Ressorts->Ajouter(new TRessort(1, 2, 0, 1, x)); },
       [](TOssature& o) { return o.Ressorts->Ressort(1)->Masse; }, ressorts_lus, ressorts_ecrits},
      {"precision", [](TOssature& o, double x) { o.Modes_propres->Precision = x; },
       [](TOssature& o) { return o.Modes_propres->Precision; }, modes_lus, modes_ecrits},
      {"decalage", [](TOssature& o, double x) { o.Modes_propres->Decalage = x; },
       [](TOssature& o) { return o.Modes_propres->Decalage; }, modes_lus, modes_ecrits},
      {"AIRE", propriete(TSection_poutre::AIRE), propriete_lue(TSection_poutre::AIRE), Section_lue, section_ecrite},
      {"KYY", propriete(TSection_poutre::KYY), propriete_lue(TSection_poutre::KYY), Section_lue, section_ecrite},
  };
  for (const Champ& c : champs) {
    // These values overflow the usual column formats. 210000.5e6 is 2.100005E+11, one digit more
    // than the springs' 1.00000E+03 form holds; 1/3 has no short decimal form; 7.85e-9 would
    // become 0.0000000 in the seven decimals used for KYY.
    for (double x : {210000.5e6, 2.0594e11, 0.1, 1.0 / 3, 7.85e-9}) {
      // std::to_string prints six decimals, so 7.85e-9 shows as 0.000000 in a failure message.
      SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(x));
      ossature->Effacer();
      Trois_noeuds();
      c.fixer(*ossature, x);
      const std::string texte = Ecrit(dossier, [&](TFichier_texte& f) { c.ecrire(*ossature, f); });
      // Clearing the model makes sure the value found later comes from the text and not from the
      // first setting. The nodes are then rebuilt because the spring block does not carry them.
      ossature->Effacer();
      Trois_noeuds();
      TFichier_texte entree;
      ASSERT_TRUE(Ouvrir_apres_cle(dossier, texte, entree));
      ASSERT_TRUE(c.lire(*ossature, entree)) << texte;
      // Exact equality is intended: a tolerance would hide the loss of the last digits.
      EXPECT_EQ(c.valeur(*ossature), x) << texte;
    }
  }
}
