// The frame model file's blocks: a model with every kind of content written,
// read back into an emptied model and written again byte for byte, and the
// older layouts read into the current one.

#include "frame/app/fichier_por.h"

#include "foundation/textes.h"
#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/maillage/reperes_maillage.h"
#include "model/structure/symetries.h"
#include "model/tests/ossature_essai.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The structure comes from the base fixture, while supports and masses belong to this one. Ecrire
// and Relire hand all three over together in a TDonnees_por, so writing and reading work on the
// same objects.
class Fichier_por : public Ossature_essai {
 protected:
  void SetUp() override {
    Ossature_essai::SetUp();
    installation.dossier_travail = dossier.chemin() + "/";
    // The supports are constructed with null pointers, so they are tied to the structure here,
    // after the base SetUp has run.
    liaisons.Structure = ossature.get();
  }

  std::string Ecrire() {
    // The time is a fixed text because it is written under $HEURE: a real clock would make two
    // writings of the same model differ.
    TDonnees_por d{*ossature, liaisons, masses};
    return Ecrit(dossier, [&](TFichier_texte& f) { EXPECT_TRUE(Ecrire_blocs_por(f, d, "10/20/30")); });
  }
  // Empties everything the file holds, then reads the text.
  bool Relire(const std::string& texte, std::int32_t version) {
    // Everything is cleared first, so that a block the reader misses cannot pass thanks to what
    // the model held before. Only the reader's verdict is returned, which lets a test expect a
    // refusal; a file that does not open is reported here.
    ossature->Effacer();
    liaisons.Vider();
    masses.Vider();
    Ecrire_octets(dossier / "entree.por", texte);
    TFichier_texte f;
    EXPECT_TRUE(f.Ouvrir_lecture(dossier / "entree.por"));
    TDonnees_por d{*ossature, liaisons, masses};
    return Lire_blocs_por(f, version, d);
  }
  void Ajouter_cas(TCas_de_charges& cas) {
    // Cases are numbered from 1 in the order they are added, and Charger later finds a case by
    // that number.
    cas.Numero = ++ossature->Nombre_de_cas;
    ASSERT_TRUE(cas.Sauver());
  }

  // A space frame of three beams with springs, a nodal frame, symmetry,
  // supports, three load cases with every kind, masses and combinations.
  void Construire_modele() {
    ossature->Type_de_probleme = TOssature::portique_spatial;
    ossature->Sans_cisaillement = false;
    ossature->Nombre_de_subdivisions = 40;
    const double P[4][3] = {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}};
    // The four points form a portal, and beam i + 1 joins point i to the next one. The last
    // argument is 1, 2 then 3, so a value swapped between beams would show in the text.
    for (int i = 0; i < 3; ++i) Poutre(P[i], P[i + 1], static_cast<std::uint8_t>(i + 1));
    ossature->Poutres->Poutre(2)->Section = 2;
    ossature->Poutres->Poutre(3)->Materiau = 4;
    TSection_poutre& s = Section(2);
    // The type is set first, then the shape, then its dimensions, and the geometry is built last.
    // The file reader asks for the same order and refuses a type or a shape that comes after the
    // values depending on it.
    s.Definir_type(TSection_poutre::parametree);
    s.Logo = 5;
    s.Definir_dimensions({0.3, 0.5});
    s.Construire_geometrie();
    s.Nom = "Poutre principale";
    Section(1).Definir_propriete_constante(TSection_poutre::AIRE, 0.01);
    // Unused but defined: kept on saving.
    Section(7).Definir_propriete_constante(TSection_poutre::AIRE, 0.02);
    // No beam is given this material here, yet its name must still be written and read back.
    ossature->Materiaux->Materiau(9)->nom = "bois";
    // This node lies on no beam. The spring below links it to node 4.
    const std::int32_t n = Noeud(6, 0, 0);
    ossature->Ressorts->Ajouter(new TRessort(4, n, 0, 1e5, 2));
    const double a[3] = {1, 0, 1}, b[3] = {0, 1, 0};
    ossature->Reperes->Ajouter(new TChangement_repere(1, a, b));
    // The second argument is the node of the plane: after reading, Noeud_du_plan(43) must give 3
    // again.
    ossature->Symetries->Fixer(43, 3, 4.0);
    liaisons.Ajouter(new TLiaison_ossature(1, 31, 0));
    liaisons.Ajouter(new TLiaison_ossature(4, 30, 0));
    liaisons.Ajouter(new TLiaison_ossature(4, 2, 0));
    liaisons.Ajouter(new TLiaison_ossature(5, 13, -0.01));
    liaisons.Ajouter(new TLiaison_ossature(5, 21, 2e6));
    TCas_de_charges c1;
    c1.Nom = "permanent";
    c1.Imposer_poids(1);
    c1.Ajouter(TCharge::Create_uniforme(2, {0, 0, -5e3}));
    auto* l = TCharge::Create_lineaire(1, {1, 2, 3}, {4, 5, 6});
    l->Passer_en_repere_local();
    c1.Ajouter(l);
    Ajouter_cas(c1);
    TCas_de_charges c2;
    // This case has no name, unlike the other two, and holds six loads, each from a different
    // creation function. The count is checked after the file has been read back.
    c2.Ajouter(TCharge::Create_nodale(charge_force_noeud, {1e3, -2e3, 0}, 3));
    c2.Ajouter(TCharge::Create_nodale(charge_couple_noeud, {0, 0, 5e2}, 2));
    c2.Ajouter(TCharge::Create_en_travee(charge_force_travee, {0, -7e3, 0}, 1.25, 2));
    c2.Ajouter(TCharge::Create_en_travee(charge_couple_travee, {0, 0, 2e3}, 0.5, 2));
    c2.Ajouter(TCharge::Create_partielle(2, {0, -1, 0}, {0, -3, 0}, 0.5, 2.5));
    auto* cr = TCharge::Create_couple_reparti(3, {1, 0, 0}, {2, 0, 0}, 0, 1);
    cr->Passer_en_repere_local();
    c2.Ajouter(cr);
    Ajouter_cas(c2);
    TCas_de_charges c3;
    c3.Nom = "thermique";
    c3.Imposer_temperature(25);
    c3.Ajouter(TCharge::Create_temperature_poutre(3, -10));
    c3.Ajouter(TCharge::Create_verticale(1, -4e3));
    Ajouter_cas(c3);
    masses.Ajouter(new TMasse(1, 150, 2));
    masses.Ajouter(new TMasse(2, 30, 3));
    // The two combinations are 1.35 times case 1 plus 1.5 times case 2, then 1.35 times case 1
    // plus 1.5 times case 3.
    for (std::int32_t k = 0; k < 2; ++k) {
      TTermes t;
      t.nombre = 2;
      t.cas[0] = 1;
      t.coefficient[0] = 1.35;
      t.cas[1] = 2 + k;
      t.coefficient[1] = 1.5;
      ossature->Combinaisons->Ajouter(new TCombinaison(0, t));
    }
    ossature->Modes_propres->Nombre = 6;
    ossature->Modes_propres->Energie = true;
    ossature->Flambement->Nombre = 3;
  }

  TLiaisons_ossature liaisons{nullptr, nullptr};
  TMasses masses;
};

}  // namespace

TEST_F(Fichier_por, Modele_complet_relu_et_recrit_octet_pour_octet) {
  Construire_modele();
  const std::string ecrit = Ecrire();
  const std::string golden = std::string(KELM_SOURCE_DIR) + "/frame/app/tests/data/modele_complet.txt";
  // With KELM_REECRIRE set, the reference file is replaced by the present output and the
  // comparison below passes by construction. Use it only for an intended change of format, and
  // look at the differences before keeping the new file.
  if (std::getenv("KELM_REECRIRE")) Ecrire_octets(golden, ecrit);
  // A round trip alone would not notice a change made alike in the writer and the reader. The
  // stored file does.
  EXPECT_EQ(ecrit, Lire_octets(golden));
  // The comparison above only says that the texts differ; this search names the block that is
  // gone.
  for (const char* cle : {"$HEURE\n10/20/30\n$OSSATURE\nspatiale\n", "$symetrie", "$poutres", "$ressorts", "$repere",
                          "$LIAISONS", "$CAS DE CHARGES\n3\nNOM thermique", "$masses", "$cisaillement", "$combinaisons",
                          "$modes propres", "$flambement", "$maillage\n40\n$FIN DU FICHIER\n", "NOM bois"}) {
    EXPECT_NE(ecrit.find(cle), std::string::npos) << cle;
  }

  // 6 is the version under which the writer's own output is read back throughout these tests.
  ASSERT_TRUE(Relire(ecrit, 6));
  EXPECT_EQ(ossature->Nombre_de_cas, 3);
  EXPECT_EQ(ossature->Heure, "10/20/30");
  EXPECT_EQ(ossature->Flambement->Nombre, 3);
  EXPECT_EQ(ossature->Symetries->Noeud_du_plan(43), 3);
  EXPECT_EQ(liaisons.nombre, 5);
  EXPECT_EQ(masses.nombre, 2);
  EXPECT_FALSE(ossature->Sans_cisaillement);
  // No beam uses section 7, so this shows that an unused section survives the save, and with its
  // exact value.
  EXPECT_EQ(Section(7).Propriete(TSection_poutre::AIRE), 0.02);
  EXPECT_EQ(ossature->Materiaux->Materiau(9)->nom, "bois");
  TCas_de_charges cas;
  // The load cases are fetched by number, and case 2 must have all six of its loads.
  ASSERT_TRUE(cas.Charger(2));
  EXPECT_EQ(cas.nombre, 6);
  // The second writing covers every written field that has no check of its own above.
  EXPECT_EQ(Ecrire(), ecrit);
}

TEST_F(Fichier_por, Sans_cisaillement_ni_modes_en_version_4) {
  // In this older layout the beams stand under $ELEMENTS, the blocks begin with a count, and
  // nothing speaks of shear.
  const std::string texte =
      "$HEURE\n01/02/03\n$OSSATURE\nPLANE\n$NOEUDS\n2\n1 0 0 0\n2 3 0 0\n"
      "$ELEMENTS\n1\n1 RIRI 1 2 1 1 0\n$modes propres\nnombre 9\n////\n$FIN\n";
  ASSERT_TRUE(Relire(texte, 4));
  EXPECT_EQ(ossature->Type_de_probleme, TOssature::portique_plan);
  EXPECT_EQ(ossature->Poutres->nombre, 1);
  // The absence of a $cisaillement block is itself the information: the model is then read as one
  // without shear.
  EXPECT_TRUE(ossature->Sans_cisaillement);
  // The block asks for 9 modes, but in version 4 it must not reach the model.
  EXPECT_NE(ossature->Modes_propres->Nombre, 9);
  // The writer follows the same convention and leaves the key out for a model without shear.
  EXPECT_EQ(Ecrire().find("$cisaillement"), std::string::npos);
}

TEST_F(Fichier_por, Ossature_inconnue_arrete_la_lecture) {
  // An unknown kind of frame is not a refusal. The reading returns true but stops there, so the
  // type stays 0 and the nodes that follow are not read.
  ASSERT_TRUE(Relire("$OSSATURE\ncoque\n$NOEUDS\n2\n1 0 0 0\n2 3 0 0\n$FIN\n", 4));
  EXPECT_EQ(ossature->Type_de_probleme, 0);
  EXPECT_EQ(ossature->Noeuds->nombre, 0);
}

TEST_F(Fichier_por, Cles_en_majuscules_et_fins_de_ligne_crlf) {
  // These lists have no count and end with a line holding 0. With CRLF, that 0 and the keys are
  // followed by a carriage return, which must not keep them from being recognised.
  const std::string texte =
      "$OSSATURE\r\nspatiale\r\n$NOEUDS\r\n   1 0 0 0\r\n   2 0 0 3\r\n   0\r\n"
      "$POUTRES\r\n   1 RORI 1 2 0 1 0 1 11\r\n   0\r\n$FIN\r\n";
  ASSERT_TRUE(Relire(texte, 6));
  EXPECT_EQ(ossature->Type_de_probleme, TOssature::portique_spatial);
  EXPECT_EQ(ossature->Noeuds->nombre, 2);
  ASSERT_EQ(ossature->Poutres->nombre, 1);
  // The four letters RORI are held in the model as the number 7.
  EXPECT_EQ(ossature->Poutres->Poutre(1)->Liaison, 7);
}

TEST_F(Fichier_por, Plus_de_vingt_cas_gardes_et_recrits) {
  ossature->Type_de_probleme = TOssature::portique_plan;
  const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0};
  Poutre(a, b);
  for (int k = 1; k <= 22; ++k) {
    TCas_de_charges c;
    // The force equals the number of its case, so the value read back tells which case was loaded:
    // case 22 must give 22. The product with 1.0 makes it a double, since braces do not allow an
    // int to narrow.
    c.Ajouter(TCharge::Create_nodale(charge_force_noeud, {1.0 * k, 0, 0}, 2));
    Ajouter_cas(c);
  }
  const std::string ecrit = Ecrire();
  ASSERT_TRUE(Relire(ecrit, 6));
  EXPECT_EQ(ossature->Nombre_de_cas, 22);
  TCas_de_charges c;
  ASSERT_TRUE(c.Charger(22));
  EXPECT_EQ(c.Charge(1)->d[0], 22.0);
  EXPECT_EQ(Ecrire(), ecrit);
}

TEST_F(Fichier_por, Appui_incline_de_version_5_devient_repere_nodal) {
  // The "ain" line is the inclined support of the older layout, on node 1; "enc" is an ordinary
  // one.
  const std::string texte =
      "$OSSATURE\nspatiale\n$noeuds\n   1 0 0 0\n   2 3 0 0\n   0\n$poutres\n   1 RIRI 1 2 0 0 1 1 11\n   0\n"
      "$LIAISONS\nain 1 0 1 2\nenc 1\n///\n$FIN\n";
  ASSERT_TRUE(Relire(texte, 5));
  // Both lines still count as supports, and the inclination is held apart as one nodal frame. It
  // is then saved under $repere, and the result must be stable when read as version 6.
  EXPECT_EQ(liaisons.nombre, 2);
  EXPECT_EQ(ossature->Reperes->nombre, 1);
  const std::string ecrit = Ecrire();
  EXPECT_NE(ecrit.find("$repere"), std::string::npos);
  ASSERT_TRUE(Relire(ecrit, 6));
  EXPECT_EQ(Ecrire(), ecrit);
}

TEST_F(Fichier_por, Autant_de_noeuds_que_le_modele_en_tient_acceptes) {
  std::string texte = "$OSSATURE\nplane\n$noeuds\n";
  // Each node gets its own abscissa, so no two coincide. The closing 0 comes after the last
  // allowed node, and the reader must reach it without refusing the file.
  for (int i = 1; i <= TNoeuds_ossature::maximum; ++i) texte += std::to_string(i) + " " + std::to_string(i) + " 0 0\n";
  ASSERT_TRUE(Relire(texte + "0\n$FIN\n", 6));
  EXPECT_EQ(ossature->Noeuds->nombre, TNoeuds_ossature::maximum);
  // The extra slot the reading allows is taken back.
  EXPECT_EQ(ossature->Noeuds->capacite_maximale, TNoeuds_ossature::maximum);
  // Once the list is full, Ajouter answers 0, so a complete model cannot grow past its maximum
  // after a reading.
  EXPECT_EQ(ossature->Noeuds->Ajouter(new TNoeud_ossature(0, 1, 0)), 0);
}

// Files the program accepts come back from a save as they were read: a
// first writing read again writes the same text. Entries that could not
// come back are refused instead.
TEST_F(Fichier_por, Fichier_accepte_relu_a_l_identique_ou_refuse) {
  // Three nodes forming a right angle, shared by several cases. Given a second time after the
  // beams, the same block is refused.
  const std::string noeuds = "$noeuds\n1 0 0 0\n2 0 3 0\n3 4 3 0\n0\n";
  // version applies to the first reading only, and accepte is the verdict expected from it. Cases
  // often go in pairs: LOGO after DIMENSIONS is refused, while the order the writer uses, LOGO
  // first, is accepted.
  const struct {
    const char* nom;
    std::int32_t version;
    std::string texte;
    bool accepte;
  } cas[] = {
      {"section sans mot de type", 6, "$SECTIONS\n1\nAIRE 1\nTYPE\n///\n0\n", false},
      {"section de type inconnu", 6, "$SECTIONS\n1\nTYPE COQUE\nAIRE 1\n///\n0\n", false},
      {"ancienne section de type inconnu", 4, "$SECTIONS\n1\nTYP COQUE\nAIR 1\n///\n0\n", false},
      {"type apres une valeur", 6, "$SECTIONS\n1\nAIRE 1\nTYPE PARAMETREE\n///\n0\n", false},
      {"forme apres ses dimensions", 6, "$SECTIONS\n2\nTYPE PARAMETREE\nDIMENSIONS 2\n0.3\n0.5\nLOGO 5\n///\n0\n",
       false},
      {"section dans l'ordre ecrit", 6,
       "$SECTIONS\n2\nTYPE PARAMETREE\nNOM *a\nLOGO 5\nDIMENSIONS 2\n0.3\n0.5\nTORSION 1e-3\n///\n"
       "3\nNOM *b\nTYPE QUELCONQUE\nAIRE 2e-3\nYCISAILLEMENT 0.01\n///\n0\n",
       true},
      {"section lue deux fois", 6,
       "$SECTIONS\n2\nTYPE PARAMETREE\nLOGO 5\nYCISAILLEMENT 0.1\n///\n2\nTYPE PARAMETREE\n///\n0\n", true},
      {"ancienne section tapee avec son angle", 4,
       "$SECTIONS\n1\nTYP QUELCONQUE\nAIR 0.02\nALP 0.737\n///\n2\nTYP PARAMETREE\nLOG 5\nAIR 0.03\nALP 0.5\n///\n0\n",
       true},
      {"appui elastique sans degre", 5, "$LIAISONS\nela x 6 5\n///\n", false},
      {"degre impose hors des six", 6, "$LIAISONS\nimposer 7 0.1 2\nencastrement 1\n///\n", false},
      {"ancien blocage hors des six", 4, "$LIAISONS\n1\nSUP 9 3\n", false},
      {"ancien appui de cle inconnue", 4, "$LIAISONS\n3\nXYZ 3\nENC 2\nSUP 2 0\n", true},
      {"poutre de longueur nulle", 6,
       "$OSSATURE\nspatiale\n" + noeuds + "$poutres\n1 RIRI 3 3 0 2 0 1 1\n2 NULL 2 2 0 0 0 1 1\n0\n", true},
      {"second bloc de noeuds apres les poutres", 6,
       "$OSSATURE\nspatiale\n" + noeuds + "$poutres\n1 RIRI 1 3 0 -1 0 1 1\n0\n" + noeuds, false},
      {"ossature changee apres les poutres", 6,
       "$noeuds\n1 0 0 0\n2 0 0 3\n0\n$poutres\n1 RIRI 1 2 0 0 1 1 1\n0\n$OSSATURE\nspatiale\n", false},
      {"poutre presque selon x", 6,
       "$OSSATURE\nspatiale\n$noeuds\n1 0 0 0\n2 4 1.1e-8 0\n3 4000000 0.000000008 0\n0\n"
       "$poutres\n1 RIRI 1 2 0 -1 0 1 1\n2 RIRI 1 3 0 -1 0 1 1\n3 RIRI 2 3 0.3 0.2 1 1 1\n0\n",
       true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const bool lu = Relire(c.texte + "$FIN\n", c.version);
    EXPECT_EQ(lu, c.accepte);
    // A refused text leaves no complete model to write, so the round trip concerns accepted files
    // only.
    if (!lu) continue;
    const std::string ecrit = Ecrire();
    ASSERT_TRUE(Relire(ecrit, 6));
    // The comparison is between two writings and not with the source text, since an older layout
    // or an entry left aside is not written back as it was typed.
    EXPECT_EQ(Ecrire(), ecrit);
  }
}

// Old supports that name no condition or no node hold nothing: the block
// keeps the others and counts them.
TEST_F(Fichier_por, Ancien_appui_sans_condition_laisse_de_cote) {
  ASSERT_TRUE(Relire("$LIAISONS\n3\nXYZ 3\nENC 2\nSUP 2 0\n$FIN\n", 4));
  // The list still holds all three entries. The two that hold nothing, XYZ for its unknown key and
  // SUP 2 0 for its missing condition, are dropped on writing, which is why the file announces 1.
  EXPECT_EQ(liaisons.nombre, 3);
  const std::string ecrit = Ecrire();
  EXPECT_NE(ecrit.find("$LIAISONS ( 1 )\nencastrement 2\n///\n"), std::string::npos) << ecrit;
}

// A refused file's message names the line to blame: the refused entry of a
// reader that reads on past it, else the line the reading stopped at.
TEST_F(Fichier_por, Refus_nomme_la_ligne_fautive) {
  const std::string debut = "$OSSATURE\nplane\n$noeuds\n1 0 0 0\n2 1 0 0\n0\n";  // lines 1 to 6
  const struct {
    const char* nom;
    std::string texte;
    // bloc is the line of the block's key and ligne the line to blame. contenu is that line
    // without its leading blanks, as the case of beam 2 shows.
    std::int32_t message, bloc, ligne;
    const char* contenu;
  } cas[] = {
      {"poutre vers un noeud absent", debut + "$poutres\n1 RIRI 1 2 0 0 1 1 1\n   2 RIRI 1 9 0 0 1 1 1\n0\n", 6850, 7,
       9, "2 RIRI 1 9 0 0 1 1 1"},
      {"section hors des 80", debut + "$SECTIONS\n1\nTYPE QUELCONQUE\n///\n81\nTYPE QUELCONQUE\n///\n0\n", 6850, 7, 11,
       "81"},
      {"type apres une valeur", debut + "$SECTIONS\n1\nTYPE QUELCONQUE\n///\n2\nAIRE 1\nTYPE QUELCONQUE\n///\n0\n",
       6000, 7, 13, "TYPE QUELCONQUE"},
      {"appui hors des six degres", debut + "$LIAISONS\nencastrement 1\nsupprimer 8 2\nrotule 2\n///\n", 6000, 7, 9,
       "supprimer 8 2"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // A refused reading may leave part of its model behind, so each case starts from an empty one.
    // The masses are not cleared because no case has any.
    ossature->Effacer();
    liaisons.Vider();
    const std::string chemin = dossier / "abime.por";
    Ecrire_octets(chemin, c.texte + "$FIN\n");
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture(chemin));
    TDonnees_por d{*ossature, liaisons, masses};
    TRefus_por r;
    // The optional last argument receives the place of the refusal, which the other tests do
    // without.
    ASSERT_FALSE(Lire_blocs_por(f, 6, d, &r));
    // The message is made from the path and the refusal alone, so the file can be closed first. It
    // shows the file's name without its folder.
    f.Fermer();
    EXPECT_EQ(Texte_refus_por(chemin, r),
              Message_formate(c.message, {"abime.por", std::to_string(c.bloc), std::to_string(c.ligne), c.contenu}));
  }
}
