// The report writer: the file it writes against golden texts, the library of
// the report's language, units frozen at creation, and the editor started on
// the closed file with the file as one argument.

#include "foundation/editions.h"
#include "foundation/installation.h"
#include "foundation/textes.h"
#include "foundation/unites.h"

#include "programme_temporaire.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A report as the programs derive them: a title, a text of its library and
// values in the units of its creation.
class TRapport_essai : public TEditions {
 public:
  void Ecrire() {
    Ecrire_titre("Reactions, case 1");
    fichier.Ecrire_ligne(Message(7));
    fichier.Ecrire_ligne("L = " + Format_reel(10, 3, 2.5 * facteur_longueur) + " " + nom_longueur);
    fichier.Ecrire_ligne("A = " + Format_reel(10, 3, 0.01 * facteur_surface) + " " + nom_surface);
    fichier.Ecrire_ligne("F = " + Format_reel(10, 3, 12500 * facteur_force) + " " + nom_force);
    fichier.Ecrire_ligne("E = " + Format_reel(10, 3, 2.1e11 * facteur_contrainte) + " " + nom_contrainte);
    fichier.Ecrire_ligne("a = " + Format_reel(10, 3, 0.5 * facteur_angle) + " " + nom_angle);
  }
};

class Editions : public Programme_temporaire {
 protected:
  Editions() : Programme_temporaire("kelm_editions_") {}

  void SetUp() override {
    Programme_temporaire::SetUp();
    donnees = racine / "donnees";
    fs::create_directories(donnees);
    for (const char* c : {"messkelm6.txt", "messang6.txt"}) Copier_catalogue(c);
    enregistrement = racine / "appels.txt";
    std::ofstream(donnees / "kelmdat.ini") << "[config]\nedit=" << KELM_BIN_DIR << "/enregistreur_arguments\n";
    setenv("KELM_ENREGISTREMENT", enregistrement.c_str(), 1);

    installation = new TInstallation;
    installation->dossier_programme = programme.string() + "/";
    installation->dossier_donnees = donnees.string() + "/";
    installation->bibliotheque_messages = LoadLibraryA((programme / "messkelm6.dll").string().c_str());
    Installation = installation;

    unites_precedentes = Unites;
    unites.code_longueur = 3;
    unites.code_force = 3;
    unites.code_contrainte = 3;
    unites.code_angle = 2;
    Unites = &unites;
  }
  void TearDown() override {
    Unites = unites_precedentes;
    delete installation;
    unsetenv("KELM_ENREGISTREMENT");
    Programme_temporaire::TearDown();
  }
  // The editor's record, once it has started.
  std::string Appel_editeur() {
    kelm_plateforme::pilote::Pomper_jusqu_a([&] {
      const std::string r = Lire_tout(enregistrement);
      return !r.empty() && r.back() == '\n' && r.find("]\n") != std::string::npos;
    });
    return Lire_tout(enregistrement);
  }

  fs::path donnees, enregistrement;
  TInstallation* installation = nullptr;
  TUnites unites{"ossatures"};
  TUnites* unites_precedentes = nullptr;
};

TEST_F(Editions, Rapport_ecrit_dans_la_langue_et_les_unites_de_sa_creation) {
  struct Cas {
    std::int32_t langue;
    const char* golden;
  } cas[] = {{0, "rapport_en.txt"}, {-1, "rapport_en.txt"}, {1, "rapport_fr.txt"}, {33, "rapport_fr.txt"}};
  for (const auto& c : cas) {
    unites.code_longueur = 3;
    unites.code_force = 3;
    unites.code_contrainte = 3;
    unites.code_angle = 2;
    auto* rapport = new TRapport_essai;
    // The settings change after creation: the report keeps its units.
    unites.code_longueur = 1;
    unites.code_force = 1;
    unites.code_contrainte = 1;
    unites.code_angle = 1;
    rapport->langue = c.langue;
    ASSERT_TRUE(rapport->Ouvrir()) << c.langue;
    EXPECT_EQ(rapport->nom_fichier, Fichier_temp_txt());
    rapport->Ecrire();
    const std::string nom = rapport->nom_fichier;
    fs::remove(enregistrement);
    delete rapport;

    EXPECT_EQ(Appel_editeur(), "appel\n[" + nom + "]\n") << c.langue;
    const std::string attendu = Lire_tout(fs::path(KELM_TEST_DATA) / "editions" / c.golden);
    // Read by an editor only: UTF-8, accents and degree sign whole.
    const std::string ecrit = Lire_tout(nom);
    EXPECT_TRUE(Est_utf8_valide(ecrit)) << c.langue;
    EXPECT_EQ(ecrit, attendu) << c.langue;
  }
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
}

TEST_F(Editions, Facteurs_inverses_des_unites) {
  TEditions rapport;
  EXPECT_DOUBLE_EQ(rapport.facteur_longueur, 1000);
  EXPECT_DOUBLE_EQ(rapport.facteur_volume, 1e9);
  EXPECT_DOUBLE_EQ(rapport.facteur_moment, 1);
  EXPECT_DOUBLE_EQ(rapport.facteur_force_lineique, 1e-6);
  EXPECT_DOUBLE_EQ(rapport.facteur_force_bis, 1e-3);
  EXPECT_DOUBLE_EQ(rapport.facteur_poids_volumique, 1e-12);
  EXPECT_EQ(rapport.nom_moment, "kN.mm");
  EXPECT_EQ(rapport.nom_poids_volumique, "kN/mm3");
  EXPECT_EQ(rapport.nom_angle_long, Cp1252("degré"));
  EXPECT_FALSE(rapport.ouvert);
}

TEST_F(Editions, Bibliotheque_absente_refuse_le_rapport_avec_son_chemin) {
  fs::remove(programme / "messages" / "messang6.txt");
  kelm_test::Attendre_boite_message(IDOK);
  {
    TEditions rapport;
    rapport.langue = 0;
    EXPECT_FALSE(rapport.Ouvrir());
    EXPECT_FALSE(rapport.ouvert);
    EXPECT_EQ(rapport.Message(6), "");
  }
  ASSERT_EQ(kelm_test::Dialogues_vus().size(), 1u);
  EXPECT_EQ(kelm_test::Dialogues_vus()[0].texte,
            Couper("Lecture impossible du fichier " + (programme / "messang6.dll").string(), 80));
}

TEST_F(Editions, Date_du_jour_avec_le_mois_de_la_bibliotheque) {
  TEditions rapport;
  rapport.langue = 0;
  ASSERT_TRUE(rapport.Ouvrir());
  const char* mois[] = {"January", "February", "March",     "April",   "May",      "June",
                        "July",    "August",   "September", "October", "November", "December"};
  std::int32_t j = 0, m = 0, a = 0;
  Date_du_jour(j, m, a);
  EXPECT_EQ(rapport.Date_du_jour(), std::to_string(j) + " " + mois[m - 1] + " " + std::to_string(a));
  // Not shown in the editor: the test is done with it.
  rapport.ouvert = false;
  rapport.fichier.Fermer();
}

// The editor reads UTF-8: a CP1252 file goes to it as a UTF-8 copy of the
// same name in the data folder, left on the disk; any other file as it is.
TEST_F(Editions, Editeur_recoit_de_l_utf8_sous_le_nom_du_fichier) {
  const std::string copies = donnees.string() + "/copies_utf8/";
  const struct {
    const char* nom;
    std::string contenu;
    std::string remis;  // the path the editor gets; empty: the file itself
    std::string lu;  // what it reads there
  } cas[] = {
      {"portique.res",
       "Fichier de donn\xe9"
       "es\nDur\xe9"
       "e : 55 ms\n",
       copies + "portique.res", "Fichier de données\nDurée : 55 ms\n"},
      // A newer journal of the same name replaces the copy.
      {"portique.res", "\xc9l\xe9ments\n", copies + "portique.res", "Éléments\n"},
      {"rapport.txt", "Données\n", "", "Données\n"},
      {"ascii.txt", "Mode 1\n", "", "Mode 1\n"},
      {"binaire.dat", std::string("\xe9\0\x01", 3), "", std::string("\xe9\0\x01", 3)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const fs::path original = racine / c.nom;
    std::ofstream(original, std::ios::binary) << c.contenu;
    fs::remove(enregistrement);
    ASSERT_TRUE(Editer_fichier(original.string()));
    const std::string remis = c.remis.empty() ? original.string() : c.remis;
    EXPECT_EQ(Appel_editeur(), "appel\n[" + remis + "]\n");
    EXPECT_EQ(Lire_tout(remis), c.lu);
    // The result file itself stays as the programs write it.
    EXPECT_EQ(Lire_tout(original), c.contenu);
  }
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
}

}  // namespace
