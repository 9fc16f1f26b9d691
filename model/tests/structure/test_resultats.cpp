// Result files of a structure: which are found on disk, and which open with
// the model's time stamp.

#include "model/tests/fichiers_modele.h"
#include "foundation/programme.h"
#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "model/structure/structure.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <utility>
#include <vector>

namespace {

class Resultats : public Catalogue_reponses_et_application {
 protected:
  // A frame of 3 load cases and 2 combinations, the second a single case
  // at 1.001.
  void Portique() {
    structure.Type_de_probleme = 7;
    structure.Nombre_de_cas = 3;
    TTermes deux;
    deux.nombre = 2;
    deux.cas[0] = 1;
    deux.cas[1] = 2;
    deux.coefficient[0] = 1.35;
    deux.coefficient[1] = 1.5;
    TTermes un;
    un.nombre = 1;
    un.cas[0] = 3;
    un.coefficient[0] = 1.001;
    // The combination is created here and handed to the list; the fixture does not delete it.
    structure.Combinaisons->Ajouter(new TCombinaison(0, deux));
    structure.Combinaisons->Ajouter(new TCombinaison(0, un));
    structure.Etudes->Initialiser(false);
  }
  // Pairs of nature and number in list order, so the tests check the order of discovery as well.
  // Nature 1 is a load case, 2 a combination and 3 a mode.
  std::vector<std::pair<std::int32_t, std::int32_t>> Trouves() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> r;
    for (std::int32_t i = 1; i <= structure.Resultats->nombre; ++i) {
      r.emplace_back(structure.Resultats->Resultat(i)->Nature, structure.Resultats->Resultat(i)->Numero);
    }
    return r;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_resultats"};
  TStructure structure;
};

using Liste = std::vector<std::pair<std::int32_t, std::int32_t>>;

}  // namespace

TEST_F(Resultats, Fichiers_du_portique_par_cas_puis_combinaison) {
  Portique();
  // File numbers run on from the cases to the combinations: with 3 cases, .o4 is combination 4 - 3
  // = 1 and .o5 is combination 2.
  for (int k : {1, 2, 3, 4, 5}) Ecrire_octets(dossier / ("portique.o" + std::to_string(k)), "");
  structure.Chercher_resultats(dossier / "portique", 0);
  EXPECT_EQ(Trouves(), (Liste{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}));
}

TEST_F(Resultats, Seul_le_quatrieme_donne_la_premiere_combinaison) {
  Portique();
  Ecrire_octets(dossier / "portique.o4", "");
  Ecrire_octets(dossier / "portique.od", "");
  // The last argument is the number of modes. The single file .od yields one result for each of
  // them, here modes 1 and 2, while the absent .o1 to .o3 and .o5 yield nothing.
  structure.Chercher_resultats(dossier / "portique", 2);
  EXPECT_EQ(Trouves(), (Liste{{2, 1}, {3, 1}, {3, 2}}));
}

TEST_F(Resultats, Noms_trouves_sans_egard_a_la_casse) {
  structure.Type_de_probleme = 1;
  structure.Nombre_de_cas = 1;
  structure.Etudes->Initialiser(true);
  // One extension is in capitals and the files are created in reverse order, yet the results must
  // come out by number, starting with case 0, the imposed displacements alone.
  Ecrire_octets(dossier / "plaque.E1", "");
  Ecrire_octets(dossier / "plaque.e0", "");
  structure.Chercher_resultats(dossier / "plaque", 0);
  EXPECT_EQ(Trouves(), (Liste{{1, 0}, {1, 1}}));
}

TEST_F(Resultats, Choisir_sans_dialogue_pour_un_seul) {
  TResultat* choisi = nullptr;
  // An empty list fails and a list of one result succeeds, both without opening a dialog, so no
  // reply is queued in this test.
  EXPECT_FALSE(structure.Resultats->Choisir(nullptr, choisi));
  structure.Resultats->Ajouter(new TResultat(2, 1));
  EXPECT_TRUE(structure.Resultats->Choisir(nullptr, choisi));
  EXPECT_EQ(choisi, structure.Resultats->Resultat(1));
}

TEST_F(Resultats, Choisir_dans_la_liste) {
  structure.Resultats->Ajouter(new TResultat(1, 0));
  structure.Resultats->Ajouter(new TResultat(2, 3));
  structure.Resultats->Ajouter(new TResultat(3, 2));
  std::vector<std::string> lignes;
  kelm_test::Attendre_dialogue("Choix des r", {kelm_test::Appeler([&](HWND d) {
                                                 for (int i = 0; i < 3; ++i) {
                                                   char t[128] = {};
                                                   SendDlgItemMessageA(d, 101, LB_GETTEXT, i,
                                                                       reinterpret_cast<LPARAM>(t));
                                                   lignes.emplace_back(t);
                                                 }
                                               }),
                                               kelm_test::Choisir_ligne(101, 1), kelm_test::Appuyer(IDOK)});
  TResultat* choisi = nullptr;
  EXPECT_TRUE(structure.Resultats->Choisir(nullptr, choisi));
  // Row 1 of the list box counts from 0 and is therefore result 2 of the list, which counts from
  // 1.
  EXPECT_EQ(choisi, structure.Resultats->Resultat(2));
  EXPECT_EQ(lignes,
            (std::vector<std::string>{Cp1252("Cas 0 : déplacements imposés seuls"), "Combinaison  3", "Mode 2"}));
  kelm_test::Attendre_dialogue("Choix des r", {kelm_test::Appuyer(IDCANCEL)});
  EXPECT_FALSE(structure.Resultats->Choisir(nullptr, choisi));
  // Cancel leaves the caller's pointer at the earlier choice.
  EXPECT_EQ(choisi, structure.Resultats->Resultat(2));
}

TEST_F(Resultats, Ouverture_selon_l_heure) {
  struct Cas {
    const char* nom;
    std::string heure_modele;
    std::string contenu;  // empty: no file
    bool ouvert;
    std::string message;  // part of the error box, empty: none
  };
  const std::string chemin = dossier / "portique.o1";
  // Text before the start mark and after it on the same line is accepted, and so is the mark in
  // capitals. Two empty times match each other, but an empty model time does not match 10:20:30. A
  // file without the start mark is refused with no box, unlike a wrong time or an absent file.
  const Cas cas[] = {
      {"meme_heure", "10:20:30", "   essai\n$debut du fichier\n$heure\n10:20:30\nsuite\n", true, ""},
      {"autre_heure", "10:20:30", "$debut\n$heure\n10:20:31\nsuite\n", false, Cp1252("ne correspondent pas")},
      {"modele_jamais_enregistre", "", "$DEBUT\n$heure\n\nsuite\n", true, ""},
      {"vide_contre_heure", "", "$debut\n$heure\n10:20:30\n", false, "ne correspondent pas"},
      {"sans_debut", "10:20:30", "$heure\n10:20:30\n", false, ""},
      {"absent", "10:20:30", "", false, Cp1252("Fichier de résultats absent : ") + chemin},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // All cases share one path, so the file of the previous case has to go; otherwise the absent
    // case would find it.
    std::remove(chemin.c_str());
    if (!c.contenu.empty()) Ecrire_octets(chemin, c.contenu);
    structure.Heure = c.heure_modele;
    if (!c.message.empty()) kelm_test::Attendre_boite_message(IDOK, c.message);
    TFichier_texte fichier;
    // The flag is preset to the opposite of the expected result, which proves that the call writes
    // it on success as well as on failure.
    Erreur_globale = c.ouvert;
    EXPECT_EQ(structure.Ouvrir_resultats(chemin, fichier), c.ouvert);
    EXPECT_EQ(Erreur_globale, !c.ouvert);
    EXPECT_EQ(fichier.Ouvert(), c.ouvert);
    std::string suite;
    if (c.ouvert) {
      // Opening leaves the reader just after the time line, so the next line read is the first one
      // of the results.
      EXPECT_TRUE(fichier.Lire_ligne(suite));
      EXPECT_EQ(suite, "suite");
    }
    // No reply may be left over: an expected box that did not open would remain in the queue and
    // disturb the next case.
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
  }
  // The flag is global and the last case leaves it set, so it is cleared for the tests that
  // follow.
  Erreur_globale = false;
}

TEST_F(Resultats, Fichier_illisible_montre_l_erreur_d_entree_sortie) {
  // A link to itself cannot be opened, whoever runs the test.
  const std::string chemin = dossier / "boucle.o1";
  ASSERT_EQ(symlink(chemin.c_str(), chemin.c_str()), 0);
  // Just the end of the message is matched, since the text before the path is the system's
  // description of the error. The link exists on disk, so this is a failure to open and not the
  // absent file of the previous test.
  kelm_test::Attendre_boite_message(IDOK, " : " + chemin);
  TFichier_texte fichier;
  EXPECT_FALSE(structure.Ouvrir_resultats(chemin, fichier));
  EXPECT_TRUE(Erreur_globale);
  Erreur_globale = false;
}
