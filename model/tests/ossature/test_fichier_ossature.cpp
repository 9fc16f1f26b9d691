// A whole frame model written block after block in the frame file's order
// and read back through every key a structure-file reader recognises.

#include "model/tests/ossature_essai.h"

#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/symetries.h"

#include <gtest/gtest.h>

namespace {

using Fichier_ossature = Ossature_essai;

// The frame file after its header, without the supports, load cases and
// masses of the analysis engine.
void Ecrire_modele(TOssature& o, TFichier_texte& f) {
  f.Ecrire_ligne("$HEURE");
  f.Ecrire_ligne(o.Heure);
  f.Ecrire_ligne("$OSSATURE");
  // A type other than 7 or 8 is written as a floor, which reads back as 9.
  f.Ecrire_ligne(o.Type_de_probleme == 7 ? "plane" : o.Type_de_probleme == 8 ? "spatiale" : "plancher");
  o.Symetries->Ecrire(f);
  o.Noeuds->Ecrire(f);
  o.Poutres->Ecrire(f);
  o.Ressorts->Ecrire(f);
  o.Reperes->Ecrire(f);
  f.Ecrire_ligne("$SECTIONS");
  for (std::int32_t n = 1; n <= TSections_poutres::nombre_sections; ++n) {
    // Sections no beam uses are left out. Reading restores the same beams, so a second writing
    // picks the same sections.
    if (o.Poutres->Section_utilisee(n)) o.Sections->Ecrire(f, n);
  }
  // A zero in place of a section number closes the list; the materials end the same way.
  f.Ecrire_ligne("0");
  f.Ecrire_ligne("$MATERIAUX");
  for (std::int32_t n = 1; n <= 20; ++n) {
    if (o.Poutres->Materiau_utilise(n)) Ecrire_materiau_ossature(f, n, *o.Materiaux->Materiau(n));
  }
  f.Ecrire_ligne("0");
  // The key carries no value: its presence alone says that shear counts. The reader can clear the
  // flag but never sets it, so it relies on the frame starting with Sans_cisaillement true.
  if (!o.Sans_cisaillement) f.Ecrire_ligne("$cisaillement");
  o.Combinaisons->Ecrire(f);
  o.Modes_propres->Ecrire(f);
  o.Flambement->Ecrire(f);
  f.Ecrire_ligne("$maillage");
  f.Ecrire_ligne(std::to_string(o.Nombre_de_subdivisions));
  f.Ecrire_ligne("$FIN DU FICHIER");
}

bool Lire_modele(TOssature& o, TFichier_texte& f, std::int32_t version) {
  // A block that fails clears this flag without stopping the loop, so later blocks are still read.
  // Blocks read without &= have no say in the result.
  bool valide = true;
  std::string ligne;
  // Reads into its own string, leaving the key in ligne untouched for any later test.
  auto suivante = [&] {
    std::string s;
    f.Lire_ligne(s);
    return s;
  };
  while (f.Lire_ligne(ligne)) {
    ligne = Couper(ligne, 50);
    // Matching has to ignore case: the writer puts "$cisaillement" and "plane" in small letters,
    // while keys and words here mix both. A line that matches no key is passed over.
    auto cle = [&](const char* k) { return Commence_par(ligne, k); };
    if (cle("$HEU")) {
      o.Heure = Couper(suivante(), 9);
    } else if (cle("$OSS")) {
      const std::string t = suivante();
      o.Type_de_probleme = Commence_par(t, "PLANE")   ? 7
                           : Commence_par(t, "SPATI") ? 8
                           : Commence_par(t, "PLANC") ? 9
                                                      : 0;
      // Without a known problem type the remaining blocks are left unread.
      if (o.Type_de_probleme == 0) break;
    } else if (cle("$NOE")) {
      valide &= o.Noeuds->Lire(f, version);
    } else if (cle("$ELE") || cle("$POU")) {
      valide &= o.Poutres->Lire(f, version);
    } else if (cle("$RES")) {
      valide &= o.Ressorts->Lire(f);
    } else if (cle("$repe")) {
      valide &= o.Reperes->Lire(f);
    } else if (cle("$SEC")) {
      valide &= o.Sections->Lire(version, f);
    } else if (cle("$MAT")) {
      valide &= o.Materiaux->Lire(f, version);
    } else if (cle("$SYM")) {
      o.Symetries->Lire(f, version);
    } else if (cle("$XYS") || cle("$XZS") || cle("$YZS")) {
      double c = 0;
      Texte_en_reel(Supprimer_blancs(suivante()), c);
      // This form gives a coordinate but no node, so node 1 is a placeholder until
      // Placer_symetries runs. The key can still be tested here because suivante() didn't
      // overwrite ligne.
      o.Symetries->Fixer(cle("$XYS") ? 41 : cle("$XZS") ? 42 : 43, 1, c);
    } else if (cle("$SUP") || cle("$COM")) {
      valide &= o.Combinaisons->Lire(f, version);
    } else if (cle("$TRA") || cle("$cis")) {
      o.Sans_cisaillement = false;
    } else if (cle("$MOD") && version >= 5) {
      // Below version 5 this key is passed over like an unknown line.
      o.Modes_propres->Lire(f);
    } else if (cle("$mail")) {
      Texte_en_entier(Supprimer_blancs(suivante()), o.Nombre_de_subdivisions);
    } else if (cle("$flam")) {
      o.Flambement->Lire(f);
    } else if (cle("$FIN")) {
      break;
    }
  }
  // Done after the loop because a symmetry given by coordinate can come before the nodes it must
  // be matched with.
  o.Noeuds->Placer_symetries(version);
  return valide;
}

}  // namespace

TEST_F(Fichier_ossature, Modele_complet_relu_octet_pour_octet) {
  ossature->Type_de_probleme = 8;
  ossature->Heure = "10/20/30";
  ossature->Sans_cisaillement = false;
  ossature->Nombre_de_subdivisions = 40;
  const double P[4][3] = {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}};
  // Three beams in a chain, up, across and down; the middle one gets Liaison 2, checked after
  // reading.
  for (int i = 0; i < 3; ++i) Poutre(P[i], P[i + 1], i == 1 ? 2 : 1);
  ossature->Poutres->Poutre(2)->Section = 2;
  // Using materials 1 to 20 sparsely makes the writer skip numbers, so the reader must go by the
  // number written and not by position.
  ossature->Poutres->Poutre(3)->Materiau = 4;
  TSection_poutre& s = Section(2);
  s.Logo = 5;
  s.Definir_type(TSection_poutre::parametree);
  s.Definir_dimensions({0.3, 0.5});
  s.Construire_geometrie();
  s.Nom = "Poutre principale";
  // Section 1 has a property given directly and section 2 a shape with dimensions, so both kinds
  // pass through the file.
  Section(1).Definir_propriete_constante(TSection_poutre::AIRE, 0.01);
  const std::int32_t n = Noeud(6, 0, 0);
  ossature->Ressorts->Ajouter(new TRessort(4, n, 0, 1e5, 2));
  const double a[3] = {1, 0, 1}, b[3] = {0, 1, 0};
  ossature->Reperes->Ajouter(new TChangement_repere(1, a, b));
  // Plane 43 is normal to x; node 3 is P[2] = (4, 0, 3), so the coordinate 4.0 agrees with the
  // node.
  ossature->Symetries->Fixer(43, 3, 4.0);
  TTermes termes;
  termes.nombre = 1;
  termes.cas[0] = 2;
  termes.coefficient[0] = 1.35;
  ossature->Combinaisons->Ajouter(new TCombinaison(0, termes));
  ossature->Modes_propres->Nombre = 6;
  ossature->Flambement->Nombre = 3;
  ossature->Flambement->Energie = true;

  const std::string ecrit = Ecrit(dossier, [&](TFichier_texte& f) { Ecrire_modele(*ossature, f); });
  // The frame is emptied first, so whatever is found afterwards can only have come from the file.
  ossature->Effacer();
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(dossier / "sortie.txt"));
  // Version 6 matters: from 5 on, the natural modes block is read, and without it the second
  // writing would lose their number.
  ASSERT_TRUE(Lire_modele(*ossature, f, 6));
  EXPECT_EQ(ossature->Flambement->Nombre, 3);
  EXPECT_TRUE(ossature->Flambement->Energie);
  EXPECT_EQ(ossature->Symetries->Noeud_du_plan(43), 3);
  EXPECT_EQ(ossature->Poutres->Poutre(2)->Liaison, 2);
  EXPECT_EQ(Section(2).Nom, "Poutre principale");
  // Comparing whole texts also covers the fields that have no check of their own above, such as
  // the spring, the local frame and the combination.
  EXPECT_EQ(Ecrit(dossier, [&](TFichier_texte& g) { Ecrire_modele(*ossature, g); }), ecrit);
}

TEST_F(Fichier_ossature, Ancien_fichier_lie_sa_symetrie_par_coordonnee) {
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier,
                               "$debut\n$OSSATURE\nplane\n$NOEUDS\n3\n1 0 0 2\n2 1 0 2\n3 2 0 1\n"
                               "$XYS\n2.0\n$ELEMENTS\n2\n1 RIRI 1 2 1 11 0\n2 RIRI 2 3 1 11 0\n$FIN\n",
                               f));
  // Version 4 with a coordinate-only "$XYS" block: the plane gets its node when Placer_symetries
  // runs at the end.
  ASSERT_TRUE(Lire_modele(*ossature, f, 4));
  EXPECT_EQ(ossature->Poutres->nombre, 2);
  // Nodes 1 and 2 both have 2 as last coordinate, and node 2 is expected. It differs from the
  // placeholder 1, so the check proves that the plane was really placed.
  EXPECT_EQ(ossature->Symetries->Noeud_du_plan(41), 2);
  EXPECT_EQ(ossature->Symetries->Coordonnee(41), 2.0);
  // The text has no shear key, so the flag keeps its starting value.
  EXPECT_TRUE(ossature->Sans_cisaillement);
}
