// The installation in a temporary tree: folders, both ini files, libraries.

#include "foundation/installation.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

#include "programme_temporaire.h"
#include "test/reponses_dialogues.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Starts a TInstallation on a small program folder laid out afresh for each test, and looks at
// what the start leaves behind: folders, copied files, message boxes, the current directory. The
// fixture writes kelm.ini, the kelmdat.ini template, the message catalogue and a library file; a
// test may spoil or replace one of them before it calls Initialiser_depuis. Where a box is
// expected, its answer is queued before the call that opens it. Catalogue texts are read through
// the global Installation, so tests that need them point it at their own object. A separate table
// checks the Windows version texts.
void Ecrire(const fs::path& p, const std::string& contenu) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << contenu;
}

class Installation_temporaire : public Programme_temporaire {
 protected:
  Installation_temporaire() : Programme_temporaire("kelm_installation_") {}

  // The program folder is complete before a start reads it. The work and data folders are merely
  // named in kelm.ini, not created, so that a test can see the start make them.
  void SetUp() override {
    Programme_temporaire::SetUp();
    fs::create_directories(programme / "resources");
    Copier_catalogue("messkelm6.txt");
    fs::copy_file(fs::path(KELM_BIN_DIR) / "resources" / "reskelm6.txt", programme / "resources" / "reskelm6.txt");
    // The start compares this date with the one in the user's copy; a different date makes it
    // write the copy anew.
    Ecrire(programme / "kelmdat.ini", "[config]\ndate=1\ndebug=non\nedit=true\n");
    Ecrire(programme / "bibli" / "materiau.dat", "acier\n");
    Ecrire_kelm_ini((racine / "travail/").string(), (racine / "donnees/").string());
    // Initialiser_depuis moves the process into the work folder, so the place to return to is
    // noted before a test runs.
    dossier_courant = fs::current_path();
  }
  void TearDown() override {
    // Back out of the tree before it goes.
    fs::current_path(dossier_courant);
    Programme_temporaire::TearDown();
  }
  // Folder paths are written with their final slash, because the tests expect dossier_donnees to
  // come back exactly as given here. An empty travail stops the start, while an empty temp falls
  // back on the work folder.
  void Ecrire_kelm_ini(const std::string& travail, const std::string& temp) {
    Ecrire(programme / "kelm.ini",
           "[config]\nbibli=" + (racine / "bibli/").string() + "\ntravail=" + travail + "\ntemp=" + temp + "\n");
  }
  // The texts of the message boxes shown so far.
  std::vector<std::string> Boites() const {
    std::vector<std::string> textes;
    for (const auto& vu : kelm_test::Dialogues_vus()) textes.push_back(vu.texte);
    return textes;
  }

  fs::path dossier_courant;
};

TEST_F(Installation_temporaire, Premier_demarrage_cree_les_dossiers_et_copie_kelmdat) {
  TInstallation inst;
  ASSERT_TRUE(inst.Initialiser_depuis(programme.string()));
  EXPECT_TRUE(Boites().empty());
  EXPECT_TRUE(fs::is_directory(racine / "travail"));
  EXPECT_TRUE(fs::is_directory(racine / "bibli"));
  EXPECT_EQ(Lire_tout(racine / "bibli" / "materiau.dat"), "acier\n");
  EXPECT_EQ(inst.dossier_donnees, (racine / "donnees/").string());
  // A successful start leaves the process in the work folder, not in the program folder.
  EXPECT_EQ(fs::current_path(), racine / "travail");
  EXPECT_TRUE(inst.recree);
  EXPECT_EQ(Lire_tout(racine / "donnees" / "kelmdat.ini"), Lire_tout(programme / "kelmdat.ini"));
  EXPECT_NE(inst.bibliotheque_messages, nullptr);
  // Message_numero finds the catalogue through this global, so it must be set before the two
  // lookups below.
  Installation = &inst;
  // The text comes back raw: its %s is still there for Message_formate to fill.
  EXPECT_NE(Message_numero(255).find("%s"), std::string::npos);
  EXPECT_FALSE(Message_numero(6).empty());
}

// Three starts on one tree. The first makes the copy with date=1; the second finds date=1 on both
// sides and keeps the user's lines; the third finds date=2 in the program folder and replaces the
// user's file, mon_editeur included.
TEST_F(Installation_temporaire, Kelmdat_recree_seulement_quand_la_date_change) {
  {
    TInstallation inst;
    ASSERT_TRUE(inst.Initialiser_depuis(programme.string()));
  }
  // The user's own setting survives while the dates agree.
  Ecrire(racine / "donnees" / "kelmdat.ini", "[config]\ndate=1\nedit=mon_editeur\n");
  {
    TInstallation inst;
    ASSERT_TRUE(inst.Initialiser_depuis(programme.string()));
    EXPECT_FALSE(inst.recree);
    EXPECT_EQ(TFichier_ini(inst.Fichier_ini_donnees()).Lire_texte("config", "edit", ""), "mon_editeur");
  }
  // The line of 100 x comes back with 80, so a renewed copy equals the template only while its
  // lines stay within 80 characters.
  Ecrire(programme / "kelmdat.ini", "[config]\ndate=2\ndebug=non\n" + std::string(100, 'x') + "\n");
  TInstallation inst;
  ASSERT_TRUE(inst.Initialiser_depuis(programme.string()));
  EXPECT_TRUE(inst.recree);
  EXPECT_EQ(Lire_tout(racine / "donnees" / "kelmdat.ini"),
            "[config]\ndate=2\ndebug=non\n" + std::string(80, 'x') + "\n");
}

// An empty temp is no error: the work folder serves as data folder too, and the copy of
// kelmdat.ini lands there.
TEST_F(Installation_temporaire, Temp_vide_donne_le_dossier_de_travail) {
  Ecrire_kelm_ini((racine / "travail/").string(), "");
  TInstallation inst;
  ASSERT_TRUE(inst.Initialiser_depuis(programme.string()));
  EXPECT_EQ(inst.dossier_donnees, inst.dossier_travail);
  EXPECT_TRUE(fs::exists(racine / "travail" / "kelmdat.ini"));
}

// On a case-sensitive file system a path put in lower case or stripped of its blanks would name
// another folder, so the value from kelm.ini has to come through unchanged.
TEST_F(Installation_temporaire, Dossier_aux_blancs_garde_sa_casse_et_ses_blancs) {
  Ecrire_kelm_ini((racine / "Mes Travaux/").string(), (racine / "Mes Donnees/").string());
  TInstallation inst;
  ASSERT_TRUE(inst.Initialiser_depuis(programme.string()));
  EXPECT_EQ(inst.dossier_donnees, (racine / "Mes Donnees/").string());
  EXPECT_TRUE(fs::exists(racine / "Mes Donnees" / "kelmdat.ini"));
}

// Unlike temp, travail has nothing to fall back on: the start shows one box and returns false.
TEST_F(Installation_temporaire, Travail_vide_arrete_avec_le_message_270) {
  Ecrire_kelm_ini("", "");
  kelm_test::Attendre_boite_message(IDOK);
  TInstallation inst;
  Installation = &inst;
  EXPECT_FALSE(inst.Initialiser_depuis(programme.string()));
  ASSERT_EQ(Boites().size(), 1u);
  // Boxes show at most 80 characters.
  EXPECT_EQ(Boites()[0], Couper(Message_formate(270, (programme / "kelm.ini").string()), 80));
}

// With no catalogue, the words are the program's own and name the file.
TEST_F(Installation_temporaire, Bibliotheque_de_messages_absente_donne_son_chemin) {
  fs::remove(programme / "messages" / "messkelm6.txt");
  kelm_test::Attendre_boite_message(IDOK);
  TInstallation inst;
  EXPECT_FALSE(inst.Initialiser_depuis(programme.string()));
  ASSERT_EQ(Boites().size(), 1u);
  // rfind from position 0 can match only at the very start, so a result of 0 means the box begins
  // with these words. What follows the line break is left open, and the whole box is printed on
  // failure.
  EXPECT_EQ(Boites()[0].rfind("Cannot start: the file " + (programme / "messages" / "messkelm6.txt").string() +
                                  " is missing or cannot be read.\n",
                              0),
            0u)
      << Boites()[0];
}

TEST_F(Installation_temporaire, Kelm_ini_absent_donne_son_chemin) {
  fs::remove(programme / "kelm.ini");
  kelm_test::Attendre_boite_message(IDOK);
  TInstallation inst;
  EXPECT_FALSE(inst.Initialiser_depuis(programme.string()));
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_NE(Boites()[0].find("kelm.ini"), std::string::npos);
}

// The leading blank and the capital in " Oui" must not keep the trace from being switched on.
TEST_F(Installation_temporaire, Debug_oui_active_la_trace) {
  Ecrire(programme / "kelmdat.ini", "[config]\ndate=1\ndebug= Oui\n");
  TQualite_logiciel compteur;
  // A local counter stands in for the global one, so the trace is switched on there and not in the
  // counter other tests use. The installation lives in an inner block and is gone before the
  // global is put back.
  TQualite_logiciel* avant = Qualite_logiciel;
  Qualite_logiciel = &compteur;
  {
    TInstallation inst;
    ASSERT_TRUE(inst.Initialiser_depuis(programme.string()));
  }
  EXPECT_TRUE(compteur.trace_active);
  Qualite_logiciel = avant;
  compteur.trace_active = false;
  compteur.nombre_vivants = 0;
}

TEST_F(Installation_temporaire, Fichiers_temporaires_nommes_et_effaces_avec_l_installation) {
  // Made with new so that the test can end its life by hand and then look at the folder.
  auto* inst = new TInstallation;
  ASSERT_TRUE(inst->Initialiser_depuis(programme.string()));
  Installation = inst;
  const std::string nom = Nom_fichier_temporaire(12);
  // With the program letter O, number 12 gives $O12$ and the C form of 3 gives $OC3$, both in the
  // data folder.
  EXPECT_EQ(nom, inst->dossier_donnees + "$" + std::string(1, Lettre_programme) + "12$");
  EXPECT_EQ(Nom_fichier_temporaire_c(3), inst->dossier_donnees + "$" + std::string(1, Lettre_programme) + "C3$");
  Ecrire(nom, "x");
  Ecrire(Fichier_temp_txt(), "x");
  Ecrire(racine / "donnees" / "garde.txt", "x");
  EXPECT_TRUE(Fichier_existe(nom));
  delete inst;
  // The object is gone, so the global must not keep its address.
  Installation = nullptr;
  // Deleting the installation sweeps the numbered temporary file away but spares garde.txt, which
  // lies in the same folder under an ordinary name.
  EXPECT_FALSE(fs::exists(nom));
  EXPECT_TRUE(fs::exists(racine / "donnees" / "garde.txt"));
  // Erasing a file that is not there counts as success and opens no box.
  EXPECT_TRUE(Effacer_fichier((racine / "absent").string()));
  EXPECT_TRUE(Boites().empty());
}

// The failed opening leaves an error pending; Verifier_es turns it into a box with the error text
// and the file name, and returns false.
TEST_F(Installation_temporaire, Verifier_es_nomme_l_erreur_et_le_fichier) {
  TInstallation inst;
  ASSERT_TRUE(inst.Initialiser_depuis(programme.string()));
  Installation = &inst;
  TFichier_texte f;
  EXPECT_FALSE(f.Ouvrir_lecture((racine / "absent.txt").string()));
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(Verifier_es("absent.txt"));
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], Message_numero(243) + " : absent.txt");
  // The first call used the error up, so the same question now gets true.
  EXPECT_TRUE(Verifier_es("absent.txt"));
}

}  // namespace

namespace {

// a.sec and C.PRO go into the package and b.txt does not, which makes the count 2. The capitals of
// .PRO do not keep a file out, and CR LF line ends are packed as a bare line feed.
TEST_F(Installation_temporaire, Paquet_de_bibliotheque_des_fichiers_retenus) {
  Ecrire(racine / "bibli" / "a.sec", "ligne 1\r\nligne 2\r\n");
  Ecrire(racine / "bibli" / "b.txt", "non\n");
  Ecrire(racine / "bibli" / "C.PRO", "profil\n");
  TInstallation inst;
  ASSERT_TRUE(inst.Initialiser_depuis(programme.string()));
  Installation = &inst;
  kelm_test::Attendre_boite_message(IDOK);
  Construire_bibliotheque();
  ASSERT_EQ(Boites().size(), 1u);
  EXPECT_EQ(Boites()[0], "2 Fichiers");
  // One block per file, in the order of the folder scan.
  const std::string paquet = Lire_tout(programme / "bibli.dat");
  EXPECT_NE(paquet.find("?debut_fichier\nC.PRO\nprofil\n?fin_fichier\n"), std::string::npos);
  EXPECT_NE(paquet.find("?debut_fichier\na.sec\nligne 1\nligne 2\n?fin_fichier\n"), std::string::npos);
  EXPECT_EQ(paquet.find("b.txt"), std::string::npos);
  // The end mark has 11 characters and its line feed makes 12, so nothing may follow it in the
  // package.
  EXPECT_EQ(paquet.substr(paquet.size() - 12), "$$fin_bibli\n");
  EXPECT_EQ(Date_version_texte(), "18 " + Message_numero(8) + " 2003");
}

// Known versions get a name, with the service pack in brackets if there is one. NT 5.10 is not
// among the named ones and shows the pack text alone; the unknown platform 7 shows its number.
TEST(Systeme, Version_windows_par_table) {
  struct Cas {
    DWORD plateforme, majeure, mineure;
    const char* pack;
    const char* attendu;
  } cas[] = {{VER_PLATFORM_WIN32s, 0, 0, "", "Win32s"},
             {VER_PLATFORM_WIN32_WINDOWS, 4, 10, "", "Windows 98"},
             {VER_PLATFORM_WIN32_WINDOWS, 4, 90, "", "Windows Me"},
             {VER_PLATFORM_WIN32_NT, 4, 0, "", "Windows NT 4.0"},
             {VER_PLATFORM_WIN32_NT, 5, 1, "Service Pack 1", "Windows XP   [ Service Pack 1 ]"},
             {VER_PLATFORM_WIN32_NT, 5, 2, "", "Windows Server 2003 family"},
             {VER_PLATFORM_WIN32_NT, 5, 10, "Linux 5.10.0 x86_64", "Linux 5.10.0 x86_64"},
             {7, 0, 0, "", "7"}};
  for (const auto& c : cas) {
    OSVERSIONINFOA v{};
    v.dwPlatformId = c.plateforme;
    v.dwMajorVersion = c.majeure;
    v.dwMinorVersion = c.mineure;
    // The field has a fixed size; snprintf cuts a longer text and still ends it with a zero.
    std::snprintf(v.szCSDVersion, sizeof v.szCSDVersion, "%s", c.pack);
    EXPECT_EQ(Version_windows(v), c.attendu);
  }
  EXPECT_FALSE(Version_windows().empty());
}

}  // namespace
