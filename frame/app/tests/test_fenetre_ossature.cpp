// The frame main window without its system window: a model file read,
// written back and read again, the save prompt's three answers, a failed
// save, and the menu states with their enabling rules.

#include "frame/app/fenetre_ossature.h"

#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/textes.h"
#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "model/structure/combinaisons.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/tests/fichiers_modele.h"
#include "test/dossier_temporaire.h"
#include "test/pilote.h"

#include <filesystem>
#include <sstream>

namespace {

using namespace kelm_test;
namespace fs = std::filesystem;

const fs::path donnees = fs::path(KELM_SOURCE_DIR) / "frame" / "app" / "tests" / "data";

// GoogleTest builds a new fixture object for each test, so no test sees the files or the model
// that another one left. The window is created but never shown; the tests call its methods
// directly and read its public state.
class Fenetre_ossature : public Catalogue_reponses_et_application {
 protected:
  // A fatal failure in the base SetUp only leaves that function, hence the explicit test before
  // going on. After an early return the window pointer is still null, which the delete in TearDown
  // accepts.
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    installation.dossier_travail = dossier.chemin() + "/";
    // The model is copied into the working folder, so the tests read and save there and leave the
    // source tree alone.
    fs::copy_file(donnees / "portique.por", dossier / "portique.por");
    fenetre = new TFenetre_ossature;
  }
  void TearDown() override {
    delete fenetre;
    Catalogue_reponses_et_application::TearDown();
  }
  // The window's read and save methods take this path without its extension: saving to
  // Base("copie") produces copie.por, which the byte reads must name in full.
  std::string Base(const char* nom) const { return dossier / nom; }
  // Meaningful only for an item that is in the menu. For an absent one GetMenuState returns -1,
  // whose bits are all set, and this would answer true; call Present first.
  bool Grise(std::int32_t commande) const {
    return (GetMenuState(fenetre->Menu->handle, commande, MF_BYCOMMAND) & MF_GRAYED) != 0;
  }
  bool Present(std::int32_t commande) const {
    return GetMenuState(fenetre->Menu->handle, commande, MF_BYCOMMAND) != static_cast<UINT>(-1);
  }
  // The lines a new save changes (name, date, time) masked.
  static std::string Masquer(const std::string& texte) {
    std::istringstream in(texte);
    std::string ligne, resultat;
    // The flag is computed from the original line and applied to the next one: "$date" itself is
    // kept and the line under it becomes <masque>. The number of lines does not change, so an
    // added or lost line still shows in a comparison.
    bool masque = false;
    while (std::getline(in, ligne)) {
      resultat += (masque ? std::string("<masque>") : ligne) + "\n";
      masque = ligne == "$date" || ligne == "$HEURE" || ligne == "$nom du fichier";
    }
    return resultat;
  }

  // Destroyed with the fixture, after TearDown, so the folder object outlives the window.
  Dossier_temporaire dossier{"kelm_fenetre_ossature"};
  TFenetre_ossature* fenetre = nullptr;
};

}  // namespace

TEST_F(Fenetre_ossature, Fichier_lu_ecrit_relu_et_reecrit_a_l_identique) {
  fenetre->Lire_fichier_por(Base("portique"));
  const TOssature& o = *fenetre->Ossature;
  EXPECT_EQ(o.Type_de_probleme, TOssature::portique_plan);
  EXPECT_EQ(o.Noeuds->nombre, 4);
  EXPECT_EQ(o.Poutres->nombre, 3);
  EXPECT_EQ(o.Nombre_de_cas, 1);
  EXPECT_EQ(fenetre->Liaisons->nombre, 2);
  EXPECT_EQ(fenetre->Cas->nombre, 1);
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_ossature::edition);
  EXPECT_EQ(fenetre->Dessin->Mode, 65);
  EXPECT_FALSE(fenetre->Est_modifie());

  ASSERT_TRUE(fenetre->Ecrire_fichier_por(Base("copie")));
  EXPECT_EQ(fenetre->Nom_fichier, Base("copie"));
  const std::string copie = Lire_octets(Base("copie.por"));
  // Pins the written form of the modulus: an exponent and three decimals.
  EXPECT_NE(copie.find("NOM acier\nMOD  2.100E+11\n"), std::string::npos) << copie;

  // Emptying the model first means that the second read cannot succeed on what the first one left
  // in memory.
  fenetre->Effacer_structure();
  EXPECT_EQ(fenetre->Ossature->Noeuds->nombre, 0);
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_ossature::sans_structure);
  fenetre->Lire_fichier_por(Base("copie"));
  ASSERT_TRUE(fenetre->Ecrire_fichier_por(Base("copie2")));
  // Both files compared were written by the program, so the layout of the source model does not
  // matter; its content is covered by the counts above.
  EXPECT_EQ(Masquer(Lire_octets(Base("copie2.por"))), Masquer(copie));
}

TEST_F(Fenetre_ossature, Fichier_absent_signale_et_modele_vide) {
  // The answer is prepared before the call because the box opens inside it.
  Attendre_boite_message(IDOK);
  fenetre->Lire_fichier_por(Base("absent"));
  EXPECT_EQ(fenetre->Ossature->Noeuds->nombre, 0);
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_ossature::sans_structure);
}

TEST_F(Fenetre_ossature, Non_ecrit_la_copie_de_secours_puis_vide_le_modele) {
  fenetre->Lire_fichier_por(Base("portique"));
  fenetre->Document_modifie();
  Attendre_boite_message(IDNO);
  // True tells the caller that it may go on, here after the model has been dropped; the next test
  // has the false cases.
  EXPECT_TRUE(fenetre->Proposer_enregistrement());
  EXPECT_TRUE(fs::exists(dossier / "$$$.por"));
  EXPECT_EQ(fenetre->Ossature->Noeuds->nombre, 0);
  EXPECT_TRUE(fenetre->Nom_fichier.empty());
  EXPECT_EQ(fenetre->Etat_menu(), TMenu_ossature::sans_structure);
}

TEST_F(Fenetre_ossature, Annuler_ou_oui_puis_annuler_gardent_le_modele) {
  fenetre->Lire_fichier_por(Base("portique"));
  fenetre->Document_modifie();
  Attendre_boite_message(IDCANCEL);
  EXPECT_FALSE(fenetre->Proposer_enregistrement());
  Attendre_boite_message(IDYES);
  Attendre_fichier_enregistrer("");
  // Yes is not enough to go on: when the choice of a file is then abandoned, the result is false,
  // as for Cancel, and the model, its name and its modified mark stay.
  EXPECT_FALSE(fenetre->Proposer_enregistrement());
  EXPECT_EQ(fenetre->Ossature->Noeuds->nombre, 4);
  EXPECT_TRUE(fenetre->Est_modifie());
  EXPECT_EQ(fenetre->Nom_fichier, Base("portique"));
}

TEST_F(Fenetre_ossature, Enregistrement_impossible_garde_nom_et_etat) {
  fenetre->Lire_fichier_por(Base("portique"));
  fenetre->Document_modifie();
  Attendre_boite_message(IDOK);
  // The folder "absent" does not exist, so the file cannot be created. The name passed is adopted
  // only when the save succeeds.
  EXPECT_FALSE(fenetre->Ecrire_fichier_por(Base("absent/copie")));
  EXPECT_EQ(fenetre->Nom_fichier, Base("portique"));
  EXPECT_TRUE(fenetre->Est_modifie());
}

TEST_F(Fenetre_ossature, Etats_du_menu_et_regles_d_activation) {
  EXPECT_TRUE(Present(146));
  EXPECT_FALSE(Present(143));
  fenetre->Lire_fichier_por(Base("portique"));
  fenetre->Actualiser_commandes();
  struct Cas {
    std::int32_t commande;
    bool present, grise;
  };
  // One load case, no combination: no 223; 216 needs a load case or an
  // imposed displacement.
  const Cas cas[] = {{143, true, false},  {241, true, false}, {227, true, false},
                     {223, false, false}, {228, true, false}, {216, true, false},
                     {579, true, false},  {214, true, true},  {242, false, false}};
  for (const Cas& c : cas) {
    EXPECT_EQ(Present(c.commande), c.present) << c.commande;
    // The third column is not checked for absent items, such as 223 and 242 here.
    if (c.present) {
      EXPECT_EQ(Grise(c.commande), c.grise) << c.commande;
    }
  }
  // A second case brings the combinations item.
  fenetre->Nouveau_cas_de_charges();
  EXPECT_EQ(fenetre->Ossature->Nombre_de_cas, 2);
  EXPECT_TRUE(Present(242));
  EXPECT_TRUE(Present(223));
  // An absent item would pass this test too, since -1 contains the checked bit; the presence check
  // on 242 above is what gives it meaning.
  EXPECT_EQ(GetMenuState(fenetre->Menu->handle, 242, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
  fenetre->Basculer_cisaillement();
  EXPECT_TRUE(fenetre->Est_modifie());
}

TEST_F(Fenetre_ossature, Nombre_de_subdivisions_demande_et_applique) {
  fenetre->Lire_fichier_por(Base("portique"));
  Attendre_dialogue("", {Mettre_texte(100, "7"), Appuyer(IDOK)});
  fenetre->Subdivisions_poutres();
  EXPECT_EQ(fenetre->Ossature->Nombre_de_subdivisions, 7);
  EXPECT_EQ(fenetre->Dessin->Mode, 1);
  EXPECT_TRUE(fenetre->Est_modifie());
  Attendre_dialogue("", {Appuyer(IDCANCEL)});
  fenetre->Subdivisions_poutres();
  EXPECT_EQ(fenetre->Ossature->Nombre_de_subdivisions, 7);
  // Confirmed unchanged: the saved file and its results stay valid.
  fenetre->Marquer_enregistre();
  Attendre_dialogue("", {Appuyer(IDOK)});
  fenetre->Subdivisions_poutres();
  // The mark was cleared just before, so only this confirmation of the same 7 could have set it
  // again.
  EXPECT_FALSE(fenetre->Est_modifie());
}

TEST_F(Fenetre_ossature, Verification_fusionne_les_noeuds_et_suit_les_references) {
  // Two beams whose shared end is given twice; a support, a nodal load and
  // a mass on the duplicate node.
  Ecrire_octets(Base("double.por"),
                "$debut du fichier\n$version\n6.15\n$OSSATURE\nplane\n$noeuds\n   1 0 0 0\n   2 0 3 0\n"
                "   3 0 3 0\n   4 4 3 0\n   0\n$poutres\n   1 RIRI 1 2 0 0 1 1 11\n   2 RIRI 3 4 0 0 1 1 11\n   0\n"
                "$LIAISONS\nenc 1\nrot 3\n///\n$CAS DE CHARGES\n1\n////\n$CAS DE CHARGES\n2\nFNOD 3 1 0 0\n////\n"
                "$CAS DE CHARGES\n3\nFUNI 2 0 -1 0\n////\n$masses\nnodale 3 10\n///\n"
                "$combinaisons\n1\n2 1 1.0 2 1.5\n$FIN\n");
  fenetre->Lire_fichier_por(Base("double"));
  // The read keeps the duplicate node and the empty case, so the changes below come from the
  // verification alone.
  ASSERT_EQ(fenetre->Ossature->Noeuds->nombre, 4);
  ASSERT_EQ(fenetre->Ossature->Nombre_de_cas, 3);
  // Nodes 2 and 3 both lie at (0, 3, 0). Node 3 goes, and the support, the mass and the nodal load
  // that named it must now name node 2.
  fenetre->Verifier_structure();
  const TOssature& o = *fenetre->Ossature;
  EXPECT_EQ(o.Noeuds->nombre, 3);
  EXPECT_EQ(o.Poutres->nombre, 2);
  ASSERT_EQ(fenetre->Liaisons->nombre, 2);
  EXPECT_EQ(fenetre->Liaisons->Liaison(2)->noeud, 2);
  ASSERT_EQ(fenetre->Masses->nombre, 1);
  EXPECT_EQ(fenetre->Masses->Masse(1)->cible, 2);
  // The empty case 1 is dropped: cases 2 and 3 become 1 and 2, and the
  // combination loses its term on the old case 1.
  EXPECT_EQ(o.Nombre_de_cas, 2);
  TCas_de_charges c;
  ASSERT_TRUE(c.Charger(1));
  ASSERT_EQ(c.nombre, 1);
  EXPECT_EQ(c.Charge(1)->cible, 2);
  ASSERT_TRUE(c.Charger(2));
  // The uniform load was in case 3; finding it in case 2 shows that the remaining cases kept their
  // order.
  EXPECT_EQ(c.Charge(1)->genre, charge_uniforme);
  ASSERT_EQ(o.Combinaisons->nombre, 1);
  EXPECT_EQ(o.Combinaisons->Combinaison(1)->Termes.nombre, 1);
  // The terms were 1.0 on case 1 and 1.5 on case 2. The one left is that of old case 2, now
  // numbered 1.
  EXPECT_EQ(o.Combinaisons->Combinaison(1)->Cas(1), 1);
  EXPECT_TRUE(fenetre->Est_modifie());
}

TEST_F(Fenetre_ossature, Limites_de_la_structure_en_boite) {
  // The expected title is read from the catalogue, so the test follows its wording.
  Attendre_dialogue(Message_numero(456), {Appuyer(IDOK)});
  fenetre->Informations_structure();
}
