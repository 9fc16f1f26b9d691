// The blocks of the structure base model read and written back byte for
// byte, and the unit and capacity conversions of older files.

#include "model/tests/fichiers_modele.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/reactions.h"
#include "model/structure/structure.h"
#include "model/structure/symetries.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how the blocks of a structure are read from text and written back. A test hands a short
// text, keyword line included, to Ouvrir_apres_cle, which leaves the file open just after the
// keyword, and then calls the reader of that block. The table from Cas_blocs pairs a text with a
// function that reads and rewrites it, so one loop compares input and output. The other tests
// cover refused lines, merged reactions, symmetry planes and conversions by units or file version.
// Two of them point the global Unites at a local object during the read.
struct Cas_bloc {
  const char* nom;
  std::string texte;  // keyword line included
  // Reads the block after its keyword and writes it back; false when the
  // reader refused it.
  std::function<bool(TStructure&, TFichier_texte&, TFichier_texte*)> relire;
};

std::vector<Cas_bloc> Cas_blocs() {
  auto reactions = [](std::int32_t type) {
    return [type](TStructure& s, TFichier_texte& e, TFichier_texte* sortie) {
      // The type must be set before the read because it fixes how many values follow the node
      // number: the texts below carry six for type 7, two for type 1 and three for type 4.
      s.Type_de_probleme = type;
      const bool ok = s.Reactions->Lire(e);
      if (sortie) s.Reactions->Ecrire(*sortie);
      return ok;
    };
  };
  auto modal = [](std::int32_t nature) {
    return [nature](TStructure&, TFichier_texte& e, TFichier_texte* sortie) {
      TParametres_analyse_modale p(nature);
      // The result of Lire is not looked at and true is returned, so a modal block read wrongly
      // shows up only as a difference in the rewritten text. The structure plays no part here, the
      // parameters being a local object built for the nature given.
      p.Lire(e);
      if (sortie) p.Ecrire(*sortie);
      return true;
    };
  };
  // Materials 1 and 3 of the block, written in the dialect given.
  auto materiaux = [](bool ossature) {
    return [ossature](TStructure& s, TFichier_texte& e, TFichier_texte* sortie) {
      const bool ok = s.Materiaux->Lire(e, 6.15);
      if (sortie) {
        // The two material writers put out a single entry, so the keyword line and the closing 0
        // are added here to rebuild the whole block.
        sortie->Ecrire_ligne("$MATERIAUX");
        // The numbers are fixed, so a text that uses this function must hold materials 1 and 3 and
        // no other. The gap at 2 checks that an entry goes to the number it carries and not to its
        // rank in the file.
        for (std::int32_t i : {1, 3}) {
          if (ossature) {
            Ecrire_materiau_ossature(*sortie, i, *s.Materiaux->Materiau(i));
          } else {
            Ecrire_materiau_elements_finis(*sortie, i, *s.Materiaux->Materiau(i));
          }
        }
        sortie->Ecrire_ligne("0");
      }
      return ok;
    };
  };
  return {
      {"combinaisons", "$combinaisons\n2\n2  1 1.3500  2 1.5000\n1  3 -1.0000\n",
       [](TStructure& s, TFichier_texte& e, TFichier_texte* sortie) {
         // The block gives the number of combinations, then for each one its number of terms
         // followed by pairs of case and coefficient. The line "2  1 1.3500  2 1.5000" is
         // therefore two terms, 1.35 times case 1 and 1.5 times case 2.
         const bool ok = s.Combinaisons->Lire(e, 6.15);
         if (sortie) s.Combinaisons->Ecrire(*sortie);
         return ok;
       }},
      {"symetrie_43", "$symetrie\nyzs  2.500000E+00 7\n////\n",
       [](TStructure& s, TFichier_texte& e, TFichier_texte* sortie) {
         s.Symetries->Lire(e, 6);
         if (sortie) s.Symetries->Ecrire(*sortie);
         return true;
       }},
      {"modes_propres",
       "$modes propres\nnombre 5\nmethode iteration_inverse\nprecision 1.00000E-03\n"
       "decalage_spectral 2.50000E+01\n////\n",
       modal(TParametres_analyse_modale::modes_propres)},
      {"flambement",
       "$flambement\nnombre 2\nmethode sous_espace\nprecision 1.00000E-02\n"
       "decalage_spectral 0.00000E+00\nenergie\n////\n",
       modal(TParametres_analyse_modale::flambement)},
      {"reactions_ossature",
       "$reactions\n2\n1  1.000000E+03 -2.500000E+04  0.000000E+00  0.000000E+00  0.000000E+00"
       "  1.250000E+05 \n4 -1.000000E+03  2.500000E+04  0.000000E+00  0.000000E+00  0.000000E+00"
       "  0.000000E+00 \n",
       reactions(7)},
      {"reactions_plane", "$reactions\n1\n12  3.000000E+02 -4.000000E+02 \n", reactions(1)},
      {"reactions_plaque", "$reactions\n1\n3  1.000000E+00  2.000000E-01 -3.000000E-01 \n", reactions(4)},
      {"materiaux_ossature",
       "$MATERIAUX\n 1\nNOM Acier S235\nMOD  2.100E+11\nPOI 0.3000\nMAS 7850.00\nDIL  1.2000E-05\n"
       "LIM  2.350E+08\n///\n 3\nNOM Alu\nMOD  7.000E+10\nPOI 0.3000\nMAS 2700.00\nDIL  2.3000E-05\n"
       "LIM  2.400E+08\n///\n0\n",
       materiaux(true)},
      {"materiaux_elements_finis",
       "$MATERIAUX\n1\nMOD  2.100000E+11\nPOI  3.000000E-01\nMAS  7.850000E+03\nDIL  1.200000E-05\n"
       "CON  5.300000E+01\nLIM  2.350000E+08\nCAP  4.400000E+02\nNOM Acier\n///\n3\n"
       "MOD  3.300000E+10\nPOI  2.000000E-01\nMAS  2.500000E+03\nDIL  1.000000E-05\n"
       "CON  1.400000E+00\nLIM  3.000000E+07\nCAP  8.800000E+02\nNOM Beton C30/37\n///\n0\n",
       materiaux(false)},
      // Values typed with more digits than the usual width holds come back
      // whole, in as many more digits as they need.
      {"materiaux_ossature_chiffres",
       "$MATERIAUX\n 1\nNOM S355\nMOD  2.0594E+11\nPOI 0.2857\nMAS 7850.00\nDIL  1.23456E-05\n"
       "LIM  3.5555E+08\n///\n 3\nNOM Alu\nMOD  7.000E+10\nPOI 0.3000\nMAS 2700.00\nDIL  2.3000E-05\n"
       "LIM  2.400E+08\n///\n0\n",
       materiaux(true)},
      {"materiaux_elements_finis_chiffres",
       "$MATERIAUX\n1\nMOD  2.0594123E+11\nPOI  3.000000E-01\nMAS  7.850000E+03\nDIL  1.200000E-05\n"
       "CON  5.300000E+01\nLIM  3.5555555E+08\nCAP  4.400000E+02\nNOM Acier\n///\n3\n"
       "MOD  3.300000E+10\nPOI  2.000000E-01\nMAS  2.500000E+03\nDIL  1.000000E-05\n"
       "CON  1.400000E+00\nLIM  3.000000E+07\nCAP  8.800000E+02\nNOM Beton C30/37\n///\n0\n",
       materiaux(false)},
  };
}

}  // namespace

TEST(Blocs_structure, Chaque_bloc_se_relit_octet_pour_octet) {
  kelm_test::Dossier_temporaire dossier("kelm_blocs");
  for (const Cas_bloc& c : Cas_blocs()) {
    SCOPED_TRACE(c.nom);
    // A new structure for each block, so that nothing read from one text can show up in the output
    // of the next.
    TStructure structure;
    TFichier_texte entree;
    ASSERT_TRUE(Ouvrir_apres_cle(dossier, c.texte, entree));
    std::string ecrit;
    bool lu = false;
    // Reading and writing both take place inside the callback. Ecrit gives back only the text, so
    // the reader's answer comes out through lu, which starts at false and stays so if the callback
    // is not run.
    ecrit = Ecrit(dossier, [&](TFichier_texte& sortie) { lu = c.relire(structure, entree, &sortie); });
    EXPECT_TRUE(lu);
    EXPECT_EQ(ecrit, c.texte);
  }
}

TEST(Blocs_structure, Rien_a_ecrire_ne_donne_aucune_ligne) {
  kelm_test::Dossier_temporaire dossier("kelm_blocs");
  TStructure structure;
  // An empty list must leave out its keyword line too, which is why the whole output is compared
  // and not just the entries.
  EXPECT_EQ(Ecrit(dossier, [&](TFichier_texte& f) { structure.Combinaisons->Ecrire(f); }), "");
  EXPECT_EQ(Ecrit(dossier, [&](TFichier_texte& f) { structure.Symetries->Ecrire(f); }), "");
}

TEST(Blocs_structure, Lignes_refusees_par_les_lecteurs) {
  kelm_test::Dossier_temporaire dossier("kelm_blocs");
  struct Cas {
    const char* nom;
    std::string texte;
    std::function<bool(TStructure&, TFichier_texte&)> lire;
  };
  // No version is passed here, unlike in the round trip above, so the default argument of Lire
  // applies.
  auto combinaisons = [](TStructure& s, TFichier_texte& f) { return s.Combinaisons->Lire(f); };
  auto materiaux = [](TStructure& s, TFichier_texte& f) { return s.Materiaux->Lire(f, 6.15); };
  // The combination texts go past both ends of what is accepted: a term count of -1 or 11, and a
  // case number of 0 or 21. The material texts give a property that is not finite, is cut by a
  // control character or is missing altogether.
  const Cas cas[] = {
      // A property that is no finite number would be read as 0.
      {"module_nan", "$MATERIAUX\n1\nNOM Acier\nMOD nan\n///\n0\n", materiaux},
      {"masse_inf", "$MATERIAUX\n1\nMAS inf\n///\n0\n", materiaux},
      {"capacite_coupee", "$MATERIAUX\n1\nMOD  2.1E+11\nCAP  4.\x01\n///\n0\n", materiaux},
      {"poisson_vide", "$MATERIAUX\n1\nPOI\n///\n0\n", materiaux},
      {"onze_termes", "$combinaisons\n1\n11  1 1  2 1  3 1  4 1  5 1  6 1  7 1  8 1  9 1 10 1 11 1\n", combinaisons},
      {"terme_negatif", "$combinaisons\n1\n-1  1 1.0\n", combinaisons},
      {"cas_21", "$combinaisons\n1\n1 21 1.5\n", combinaisons},
      {"cas_0", "$combinaisons\n1\n1  0 1.5\n", combinaisons},
      {"reactions_courtes", "$reactions\n3\n1 1.0 2.0\n",
       [](TStructure& s, TFichier_texte& f) {
         // With type 1 a line holds a node and two values, so "1 1.0 2.0" is complete. The refusal
         // then comes from the two lines that are announced but absent, not from a short line.
         s.Type_de_probleme = 1;
         return s.Reactions->Lire(f);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TStructure structure;
    TFichier_texte f;
    ASSERT_TRUE(Ouvrir_apres_cle(dossier, c.texte, f));
    EXPECT_FALSE(c.lire(structure, f));
  }
}

TEST(Blocs_structure, Reactions_courtes_gardent_ce_qui_a_ete_lu) {
  kelm_test::Dossier_temporaire dossier("kelm_blocs");
  TStructure structure;
  structure.Type_de_probleme = 7;
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$reactions\n3\n2 1 2 3 0 0 0\n", f));
  // Three reactions are announced and one is there. The reader reports failure but does not empty
  // the list, so a caller must not take false to mean that nothing was stored.
  EXPECT_FALSE(structure.Reactions->Lire(f));
  ASSERT_EQ(structure.Reactions->nombre, 1);
  // The sums are kept up even when the read fails. Node 2 is alone in the list, so the third sum
  // equals its third value, 3.
  EXPECT_EQ(structure.Reactions->Somme_reactions[2], 3);
}

TEST(Blocs_structure, Materiau_hors_liste_est_saute_jusqu_a_sa_fin) {
  kelm_test::Dossier_temporaire dossier("kelm_blocs");
  TStructure structure;
  TFichier_texte f;
  ASSERT_TRUE(
      Ouvrir_apres_cle(dossier, "$MATERIAUX\n25\nNOM Perdu\nMOD 1.0E+09\n///\n2\nNOM Garde\nPOI 0.25\n///\n0\n", f));
  // Number 25 is refused, yet the reader goes on past its closing /// and still loads material 2.
  // The false result reports the loss without stopping the block.
  EXPECT_FALSE(structure.Materiaux->Lire(f, 6.15));
  EXPECT_EQ(structure.Materiaux->Materiau(2)->nom, "Garde");
  EXPECT_DOUBLE_EQ(structure.Materiaux->Materiau(2)->propriete[1], 0.25);
  // Material 1 still bears the default name, which shows that the refused entry was not stored in
  // the first place of the list instead.
  EXPECT_EQ(structure.Materiaux->Materiau(1)->nom, structure.Materiaux->Materiau_defaut->nom);
}

TEST(Blocs_structure, Fichier_sans_unites_SI_est_converti) {
  kelm_test::Dossier_temporaire dossier("kelm_blocs");
  TUnites unites("ossatures");
  unites.Fichier_en_SI = false;
  TUnites* precedentes = Unites;
  // The reader takes its units from this global, so it has to be switched before Lire is called.
  // The former pointer is kept because the local object ends with the test.
  Unites = &unites;
  TStructure structure;
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$MATERIAUX\n4\nMOD 2.1e5\nMAS 7.85e-6\nLIM 235\n///\n0\n", f));
  EXPECT_TRUE(structure.Materiaux->Lire(f, 6.15));
  Unites = precedentes;
  const TMateriau& m = *structure.Materiaux->Materiau(4);
  // The modulus and the limit are multiplied by 1e6 and the density by 1e9: 2.1e5 becomes 2.1e11,
  // 235 becomes 2.35e8 and 7.85e-6 becomes 7850. The tolerances follow the size of each value, as
  // the products need not be exact in binary.
  EXPECT_NEAR(m.propriete[0], 2.1e11, 1);
  EXPECT_NEAR(m.propriete[2], 7850, 1e-9);
  EXPECT_NEAR(m.propriete[4], 2.35e8, 1e-3);
}

TEST(Blocs_structure, Capacite_volumique_des_anciens_fichiers) {
  kelm_test::Dossier_temporaire dossier("kelm_blocs");
  struct Cas {
    double version;
    double masse;
    double capacite_attendue;
  };
  // 3.6e6 J/(m3.K) for 8000 kg/m3 is 450 J/(kg.K); a zero density keeps the
  // value as read.
  const Cas cas[] = {{6.15, 8000, 3.6}, {6.1, 8000, 450}, {6.1, 0, 3.6}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.version);
    TStructure structure;
    TFichier_texte f;
    ASSERT_TRUE(
        Ouvrir_apres_cle(dossier, "$MATERIAUX\n1\nMAS " + Format_reel(13, -1, c.masse) + "\nCAP 3.6\n///\n0\n", f));
    // MAS stands before CAP in the text, so the density is already known when the capacity is
    // read.
    structure.Materiaux->Lire(f, c.version);
    EXPECT_NEAR(structure.Materiaux->Materiau(1)->propriete[6], c.capacite_attendue, 1e-9);
  }
}

TEST(Blocs_structure, Deux_reactions_du_meme_noeud_se_fondent) {
  TStructure structure;
  auto* a = new TReaction;
  a->Noeud = 5;
  a->Codes[0] = 'A';
  auto* b = new TReaction;
  b->Noeud = 5;
  b->Codes[2] = 'A';
  b->Codes[1] = 'L';
  EXPECT_EQ(structure.Reactions->Ajouter(a), 1);
  // The second call returns the rank of the reaction already held for node 5, not a new one, and
  // the count stays at 1.
  EXPECT_EQ(structure.Reactions->Ajouter(b), 1);
  ASSERT_EQ(structure.Reactions->nombre, 1);
  // The merged codes end up in the first object. The A at index 2 of b is carried over, while its
  // L at index 1 leaves the 0 of a in place. The length 6 is given so that the comparison does not
  // depend on a terminator.
  EXPECT_EQ(std::string(a->Codes, 6), "A0A000");
}

TEST(Blocs_structure, Methode_sous_espace_garde_la_methode_courante) {
  kelm_test::Dossier_temporaire dossier("kelm_blocs");
  for (std::int32_t nature : {15, 17}) {
    TParametres_analyse_modale p(nature);
    TFichier_texte f;
    ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$modes propres\nmethode sous_espace\n", f));
    p.Lire(f);
    // The same line leaves Methode at 2 for nature 17 and at 1 for nature 15, so sous_espace does
    // not select one fixed number. The text also lacks its closing line, and the read ends with
    // the file.
    EXPECT_EQ(p.Methode, nature == 17 ? 2 : 1);
  }
}

TEST(Blocs_structure, Symetries_anciennes_marquent_le_plan) {
  kelm_test::Dossier_temporaire dossier("kelm_blocs");
  TSymetries s;
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$symetrie\nxys 1.5\nxzs 2.0 9\n", f));
  s.Lire(f, 4);
  // In a version 4 file the plane is only marked, with 1 in place of a node number. The 9 after
  // the xzs coordinate is not kept as the node, and plane 43, absent from the text, stays
  // inactive.
  EXPECT_EQ(s.Noeud_du_plan(41), 1);
  EXPECT_EQ(s.Noeud_du_plan(42), 1);
  EXPECT_DOUBLE_EQ(s.Coordonnee(42), 2.0);
  EXPECT_FALSE(s.Active(43));
}

TEST(Blocs_structure, Sur_un_plan_est_strict) {
  TSymetries s;
  s.Fixer(41, 3, 2.0);
  // The first argument is the tolerance and the others are x, y and z. Plane 41 is compared with z
  // alone: 2.25 is 0.25 away from 2.0 and passes, 2.5 is exactly 0.5 away and fails, and x and y
  // at 2.0 do not count.
  EXPECT_TRUE(s.Sur_un_plan(0.5, 9, 9, 2.25));
  EXPECT_FALSE(s.Sur_un_plan(0.5, 9, 9, 2.5));
  EXPECT_FALSE(s.Sur_un_plan(0.5, 2.0, 2.0, 9));
}

TEST(Blocs_structure, Reactions_de_plaque_hors_SI_en_moments) {
  kelm_test::Dossier_temporaire dossier("kelm_blocs");
  TUnites unites("elements_finis");
  unites.Fichier_en_SI = false;
  TUnites* precedentes = Unites;
  Unites = &unites;
  TStructure structure;
  structure.Type_de_probleme = 4;
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, "$reactions\n1\n3 10 2000 3000\n", f));
  EXPECT_TRUE(structure.Reactions->Lire(f));
  Unites = precedentes;
  const TReaction& r = *structure.Reactions->Reaction(1);
  // With type 4 the first value is kept as read, while the two moments are divided by 1000, so
  // 2000 and 3000 become 2 and 3.
  EXPECT_DOUBLE_EQ(r.Valeurs[0], 10);
  EXPECT_DOUBLE_EQ(r.Valeurs[1], 2);
  EXPECT_DOUBLE_EQ(r.Valeurs[2], 3);
  // The first sum stays at 0 although the node's first value is 10.
  EXPECT_EQ(structure.Reactions->Somme_reactions[0], 0);
}

// Each property of a material, in the frame's entry and in the plane's, comes
// back as the very value written, whatever digits it was typed with.
TEST(Blocs_structure, Proprietes_des_materiaux_relues_telles_qu_ecrites) {
  kelm_test::Dossier_temporaire dossier("kelm_blocs");
  for (const bool ossature : {true, false}) {
    // The frame's entry keeps the first five, the plane's all seven.
    for (std::int32_t k = 0; k < (ossature ? 5 : 7); ++k) {
      for (double x : {210000.5e6, 2.0594e11, 0.1, 0.28571, 1.0 / 3, 7.85e-9, 7850.123}) {
        SCOPED_TRACE((ossature ? "ossature " : "plan ") + std::to_string(k) + " " + std::to_string(x));
        // Only property k is set and the rest keep their defaults, so a failure points to a single
        // property.
        TMateriau m;
        // The index is not the order of the lines in the plane's entry: LIM is property 4 and CON
        // property 5, although CON is written first. This is what lets the frame's entry, which
        // has no CON or CAP, hold exactly the first five.
        m.propriete[k] = x;
        const std::string texte = Ecrit(dossier, [&](TFichier_texte& f) {
          f.Ecrire_ligne("$MATERIAUX");
          if (ossature) Ecrire_materiau_ossature(f, 2, m);
          else Ecrire_materiau_elements_finis(f, 2, m);
          f.Ecrire_ligne("0");
        });
        TStructure structure;
        TFichier_texte entree;
        ASSERT_TRUE(Ouvrir_apres_cle(dossier, texte, entree));
        ASSERT_TRUE(structure.Materiaux->Lire(entree, 6.15));
        // The comparison is exact on purpose. A value such as 1.0 / 3 comes back equal only if
        // enough digits were written to tell it from its neighbours, so a tolerance would hide a
        // lost digit.
        EXPECT_EQ(structure.Materiaux->Materiau(2)->propriete[k], x) << texte;
      }
    }
  }
}
