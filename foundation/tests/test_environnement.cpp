// Start-up and shut-down of the global objects, and the object counter's
// report at the end of the run.

#include "foundation/environnement.h"
#include "foundation/imprimante.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"

#include "test/reponses_dialogues.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Starts the program's global objects with one call, stops them with another, and checks what the
// object counter reports when it is destroyed. The fixture points HOME and the current folder into
// a temporary folder, so the paths taken from them stay inside it. Message boxes are given their
// answer beforehand; the helper below copies out the texts that were shown, in order. The globals
// belong to the whole process, so a test that sets one by hand clears it again before it ends.
std::vector<std::string> Boites() {
  std::vector<std::string> textes;
  for (const auto& vu : kelm_test::Dialogues_vus()) textes.push_back(vu.texte);
  return textes;
}

// A temporary home, current folder and data folder for one test.
class Environnement_temporaire : public ::testing::Test {
 protected:
  void SetUp() override {
    racine = dossier_essai.chemin();
    fs::create_directories(racine / "home");
    // getenv gives null for an unset variable, and null must not be assigned to a std::string. The
    // copy is taken before setenv, which may invalidate the text the pointer refers to.
    if (const char* h = std::getenv("HOME")) home_avant = h;
    setenv("HOME", (racine / "home").c_str(), 1);
    courant_avant = fs::current_path();
    fs::current_path(racine);
    kelm_test::Reinitialiser_reponses();
    lettre_avant = Lettre_programme;
  }
  void TearDown() override {
    Lettre_programme = lettre_avant;
    // The fixture's members are destroyed after TearDown, so the process has already left the
    // folder when dossier_essai goes.
    fs::current_path(courant_avant);
    if (!home_avant.empty()) setenv("HOME", home_avant.c_str(), 1);
    kelm_test::Reinitialiser_reponses();
  }
  kelm_test::Dossier_temporaire dossier_essai{"kelm_env"};
  fs::path racine;
  fs::path courant_avant;
  std::string home_avant;
  char lettre_avant = 'O';
};

TEST_F(Environnement_temporaire, Demarrage_cree_tout_et_arret_libere_sans_fuite) {
  Lettre_programme = 'R';
  // Raised on purpose: the check further down then proves that start-up clears the flag.
  Erreur_globale = true;
  ASSERT_TRUE(Initialiser_environnement(4096000));
  ASSERT_NE(Qualite_logiciel, nullptr);
  ASSERT_NE(Installation, nullptr);
  ASSERT_NE(Outils_graphiques, nullptr);
  ASSERT_NE(Imprimante, nullptr);
  ASSERT_NE(Unites, nullptr);
  ASSERT_NE(Parametres_calcul, nullptr);
  EXPECT_EQ(Unites->section, "flexion");
  EXPECT_FALSE(Erreur_globale);
  EXPECT_EQ(Graine_aleatoire, 58236726u);
  // The folders of the installed kelm.ini are made under the home folder.
  EXPECT_TRUE(fs::is_directory(racine / "home" / "kelm6" / "travail"));
  EXPECT_TRUE(fs::exists(racine / "home" / "kelm6" / "donnees" / "kelmdat.ini"));
  EXPECT_EQ(Parametres_calcul->bloc_matrice, 12000);
  EXPECT_NE(Outils_graphiques->plumes[30], nullptr);
  const std::string temporaire = Nom_fichier_temporaire(5);
  // The stream is an unnamed temporary, so the file is closed at the end of this statement, before
  // the shut-down that has to remove it.
  std::ofstream(temporaire) << "x";
  Terminer_environnement();
  EXPECT_EQ(Qualite_logiciel, nullptr);
  EXPECT_EQ(Installation, nullptr);
  EXPECT_EQ(Outils_graphiques, nullptr);
  EXPECT_EQ(Imprimante, nullptr);
  EXPECT_EQ(Unites, nullptr);
  EXPECT_EQ(Parametres_calcul, nullptr);
  EXPECT_FALSE(fs::exists(temporaire));
  EXPECT_TRUE(Boites().empty());
}

TEST_F(Environnement_temporaire, Sonde_memoire_impossible_arrete_le_demarrage) {
  kelm_test::Attendre_boite_message(IDOK);
  // 1 << 62 is about 4.6e18, far more than the probe can obtain; the 64-bit type is needed for the
  // shift to fit. The counter exists and Installation does not, so the probe runs between the two.
  EXPECT_FALSE(Initialiser_environnement(std::int64_t{1} << 62));
  EXPECT_NE(Qualite_logiciel, nullptr);
  EXPECT_EQ(Installation, nullptr);
  // Shut-down must also work after a start-up that stopped halfway.
  Terminer_environnement();
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], Cp1252("Mémoire physique disponible insuffisante"));
}

TEST_F(Environnement_temporaire, Installation_impossible_ne_cree_pas_la_suite) {
  // A home that is a file: the work folder cannot be made.
  std::ofstream(racine / "fichier") << "x";
  setenv("HOME", (racine / "fichier").c_str(), 1);
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(Initialiser_environnement(4096000));
  EXPECT_NE(Installation, nullptr);
  EXPECT_EQ(Outils_graphiques, nullptr);
  EXPECT_EQ(Imprimante, nullptr);
  EXPECT_EQ(Unites, nullptr);
  EXPECT_EQ(Parametres_calcul, nullptr);
  Terminer_environnement();
  // One box, the folder's; no object is reported as leaked.
  ASSERT_EQ(Boites().size(), 1u);
  // rfind limited to position 0 can match only at the start, so 0 means that the box begins with
  // the first ten characters of message 255.
  EXPECT_EQ(Boites()[0].rfind(Message_numero(255).substr(0, 10), 0), 0u);
}

std::vector<std::string> Lignes(const fs::path& p) {
  std::ifstream f(p);
  std::vector<std::string> lignes;
  std::string l;
  while (std::getline(f, l)) lignes.push_back(l);
  return lignes;
}

TEST_F(Environnement_temporaire, Trace_liste_les_objets_restants) {
  // The editor named in the data ini file opens the trace: here a no-op.
  TInstallation installation;
  installation.dossier_donnees = racine.string() + "/";
  std::ofstream(racine / "kelmdat.ini") << "[config]\nedit=true\n";
  Installation = &installation;

  // Made after installation, so that the two TChaine below are all it counts: 2 created, 1 left.
  auto* compteur = new TQualite_logiciel;
  Qualite_logiciel = compteur;
  compteur->Activer_trace();
  auto* fuite = new TChaine("perdu");
  delete new TChaine("rendu");
  kelm_test::Attendre_boite_message(IDOK);
  // The counter's destructor writes the trace, shows the box and clears the global pointer, so
  // fuite must still be alive here.
  delete compteur;
  EXPECT_EQ(Qualite_logiciel, nullptr);
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], Cp1252("Objets non détruits = 1"));
  const auto lignes = Lignes(racine / "fichier_trace.txt");
  ASSERT_EQ(lignes.size(), 8u);
  EXPECT_EQ(lignes[1], Date_texte());
  EXPECT_EQ(lignes[3], Cp1252("Objets créés durant la session = 2"));
  EXPECT_EQ(lignes[5], Cp1252("Objets non détruits = 1"));
  EXPECT_EQ(lignes[7], "  TChaine");
  // Freed once the counter is gone: deleting a counted object has to work with Qualite_logiciel
  // null.
  delete fuite;
  installation.dossier_donnees.clear();
  // installation is a local variable, so the global must not keep its address.
  Installation = nullptr;
}

TEST_F(Environnement_temporaire, Sans_objet_restant_ni_trace_ni_boite) {
  auto* compteur = new TQualite_logiciel;
  Qualite_logiciel = compteur;
  compteur->Activer_trace();
  delete new TChaine("rendu");
  delete compteur;
  EXPECT_FALSE(fs::exists(racine / "fichier_trace.txt"));
  EXPECT_TRUE(Boites().empty());
}

TEST(Aleatoire, Suite_reproductible) {
  Graine_aleatoire = 58236726u;
  const double a = Nombre_aleatoire();
  // One step of a linear congruential generator. The unsigned product wraps modulo 2^32, which the
  // u suffixes ensure here as well.
  EXPECT_EQ(Graine_aleatoire, 58236726u * 134775813u + 1u);
  EXPECT_GE(a, 0.0);
  EXPECT_LT(a, 1.0);
  Graine_aleatoire = 58236726u;
  EXPECT_EQ(Nombre_aleatoire(), a);
}

}  // namespace
