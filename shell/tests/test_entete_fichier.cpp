// The model-file header: what is written, what the reader accepts, and saves
// that replace the old file only when the whole new one reached the disk.

#include "shell/fenetre_principale.h"

#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "test/dossier_temporaire.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Read in binary, so that comparisons cover each byte, line ends included.
std::string Lire_tout(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Splits on the line feed only, so a carriage return would stay in the text and make a comparison
// fail. A final line feed adds no empty line at the end of the list.
std::vector<std::string> Lignes(const fs::path& p) {
  std::vector<std::string> lignes;
  std::ifstream f(p, std::ios::binary);
  for (std::string l; std::getline(f, l);) lignes.push_back(l);
  return lignes;
}

// Fixture that calls the header methods on a main window object whose window is never created.
// This is why it is deleted directly and not released as the windows on screen are.
class Entete_fichier : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // before going on. TearDown still runs then, and deleting the null window is harmless.
    if (HasFatalFailure()) return;
    racine = dossier_essai.chemin();
    installation.dossier_travail = racine.string() + "/";
    fenetre = new TFenetre_principale(nullptr, "essai", 640, 480);
    // This global outlives each test of the process, so a failure in one test would otherwise show
    // in the next.
    Erreur_globale = false;
  }
  void TearDown() override {
    delete fenetre;
    Catalogue_reponses_et_application::TearDown();
  }
  std::set<std::string> Fichiers(const fs::path& dossier) const {
    std::set<std::string> noms;
    // Names starting with a dot are listed too, so a scratch file left by a save is seen. The set
    // makes the order of the listing irrelevant.
    for (const auto& e : fs::directory_iterator(dossier)) noms.insert(e.path().filename().string());
    return noms;
  }
  // The temporary stream closes at the end of the statement, so the content can be read back at
  // once.
  void Ecrire(const fs::path& p, const std::string& contenu) { std::ofstream(p, std::ios::binary) << contenu; }
  // A file with this header text, read back; the version and its byte.
  double Lire(const std::string& contenu, std::uint8_t& octet, TFichier_texte& f) {
    Ecrire(racine / "LU.POR", contenu);
    // On success f stays open, placed after the version line, and belongs to the caller.
    return fenetre->Lire_entete_fichier(f, (racine / "LU").string(), ".POR", octet);
  }

  kelm_test::Dossier_temporaire dossier_essai{"kelm_entete"};
  fs::path racine;
  TFenetre_principale* fenetre = nullptr;
};

TEST_F(Entete_fichier, Chaque_modele_ecrit_puis_relu_en_version_6_15) {
  struct Cas {
    const char* extension;
    // 0 marks a model whose file has no title block before "$debut du fichier".
    int message;
  } cas[] = {
      {".CAL", 666}, {".PLA", 672}, {".GEO", 682}, {".POR", 665}, {".FLE", 664}, {".SEC", 0},
  };
  for (const auto& c : cas) {
    const std::string modele = (racine / "MODELE").string();
    TFichier_texte f;
    ASSERT_TRUE(fenetre->Ecrire_entete_fichier(modele, c.extension, f)) << c.extension;
    f.Ecrire_ligne("$fin du fichier");
    ASSERT_TRUE(f.Fermer()) << c.extension;

    std::vector<std::string> lignes = Lignes(racine / ("MODELE" + std::string(c.extension)));
    std::size_t debut = 0;
    if (c.message) {
      ASSERT_GE(lignes.size(), 7u);
      EXPECT_EQ(lignes[0], "");
      EXPECT_EQ(lignes[1], "   KELM - " + Message_numero(c.message)) << c.extension;
      EXPECT_EQ(lignes[2], "   " + Message_numero(61));
      EXPECT_EQ(lignes[4], "   " + Message_numero(62) + " - 6.15 - " + Date_version_texte());
      EXPECT_EQ(lignes[5] + lignes[6], "");
      debut = 7;
    }
    const std::vector<std::string> attendu = {"$debut du fichier",
                                              "$version",
                                              "6.15",
                                              "$SI unites",
                                              "$nom du fichier",
                                              "MODELE" + std::string(c.extension),
                                              "$date",
                                              Date_texte(),
                                              "$fin du fichier"};
    EXPECT_EQ(std::vector<std::string>(lignes.begin() + static_cast<long>(debut), lignes.end()), attendu)
        << c.extension;
    EXPECT_EQ(fenetre->Nom_fichier, modele);

    std::uint8_t octet = 0;
    TFichier_texte relu;
    EXPECT_DOUBLE_EQ(fenetre->Lire_entete_fichier(relu, modele, c.extension, octet), 6.15) << c.extension;
    EXPECT_EQ(octet, 6);
    std::string suivante;
    ASSERT_TRUE(relu.Lire_ligne(suivante));
    // The reader stops just after the version, so the caller goes on from the next header line.
    EXPECT_EQ(suivante, "$SI unites");
  }
}

TEST_F(Entete_fichier, Regle_des_versions) {
  struct Cas {
    const char* version;
    double attendu;
    int octet;
  } cas[] = {
      {"3.49", 0, 0},      {"3.5", 3.5, 4}, {"4.5", 4.5, 4}, {"6.15", 6.15, 6},
      {"6.151", 6.151, 6}, {"6.152", 0, 0}, {"abc", 0, 0},   {"", 0, 0},
  };
  for (const auto& c : cas) {
    // Starts at a value no case expects, so a refusal must really write 0.
    std::uint8_t octet = 99;
    TFichier_texte f;
    const double v =
        Lire("   commentaire\n$debut du fichier\n$version\n\n  " + std::string(c.version) + "  reste\n$SI unites\n",
             octet, f);
    EXPECT_DOUBLE_EQ(v, c.attendu) << c.version;
    EXPECT_EQ(octet, c.octet) << c.version;
    // A refused file is left closed.
    EXPECT_EQ(f.Ouvert(), c.attendu != 0) << c.version;
    // A refused version is told by the 0 returned alone; the global error is left for other
    // failures, such as an absent file.
    EXPECT_FALSE(Erreur_globale);
  }
}

TEST_F(Entete_fichier, Lignes_avant_le_debut) {
  struct Cas {
    const char* debut;
    double attendu;
  } cas[] = {
      {"quoi que ce soit\n\n   KELM\n$debut du fichier\n", 6.15},
      {"$ DEBUT du fichier\n", 6.15},
      {"// pas d'entete\n$debut du fichier\n", 0},
      {"   /// commentaire\n$debut du fichier\n", 0},
      {"rien\n", 0},
  };
  for (const auto& c : cas) {
    std::uint8_t octet = 0;
    TFichier_texte f;
    EXPECT_DOUBLE_EQ(Lire(std::string(c.debut) + "$version\n6.15\n", octet, f), c.attendu) << c.debut;
  }
}

TEST_F(Entete_fichier, Sans_nom_dans_le_dossier_de_travail) {
  fenetre->Nom_fichier = "ancien";
  fenetre->Modifie = true;
  TFichier_texte f;
  ASSERT_TRUE(fenetre->Ecrire_entete_fichier("", ".POR", f));
  ASSERT_TRUE(f.Fermer());
  const fs::path ecrit = racine / "$$$.POR";
  ASSERT_TRUE(fs::exists(ecrit));
  const std::vector<std::string> lignes = Lignes(ecrit);
  ASSERT_GE(lignes.size(), 13u);
  // Seven title lines come first, then the start, the version and its value, the units and the
  // name keyword, so the name is at index 12. A nameless save writes the full path there.
  EXPECT_EQ(lignes[12], racine.string() + "/$$$.POR");
  // A nameless save goes to the work folder without counting as a save of the model: the window
  // keeps its name and stays modified.
  EXPECT_EQ(fenetre->Nom_fichier, "ancien");
  EXPECT_TRUE(fenetre->Modifie);

  std::uint8_t octet = 0;
  TFichier_texte relu;
  EXPECT_DOUBLE_EQ(fenetre->Lire_entete_fichier(relu, racine.string() + "/$$$", ".POR", octet), 6.15);
  // Reading that file back leaves the window without a name, so "$$$" is never taken for the name
  // of the model.
  EXPECT_EQ(fenetre->Nom_fichier, "");
}

TEST_F(Entete_fichier, Fichier_absent_bip_et_erreur_globale) {
  std::uint8_t octet = 0;
  TFichier_texte f;
  EXPECT_EQ(fenetre->Lire_entete_fichier(f, (racine / "ABSENT").string(), ".POR", octet), 0);
  EXPECT_TRUE(Erreur_globale);
  EXPECT_FALSE(f.Ouvert());
}

// ---------------------------------------------------------------- saves

class Enregistrement : public Entete_fichier {
 protected:
  // Starts from an old model in lower case with a result file beside it, and a modified window
  // under another name, so that each effect of a save can be told from no effect.
  void SetUp() override {
    Entete_fichier::SetUp();
    if (HasFatalFailure()) return;
    Ecrire(racine / "bati.por", ancien);
    Ecrire(racine / "bati.o1", "resultats");
    fenetre->Nom_fichier = "avant";
    fenetre->Modifie = true;
  }
  // What a failed save must leave as it was.
  void Verifier_intact() {
    EXPECT_EQ(Lire_tout(racine / "bati.por"), ancien);
    EXPECT_TRUE(fs::exists(racine / "bati.o1"));
    EXPECT_TRUE(fenetre->Modifie);
    EXPECT_EQ(fenetre->Nom_fichier, "avant");
    // The exact list also shows that no scratch file or new folder was left behind.
    EXPECT_EQ(Fichiers(racine), (std::set<std::string>{"bati.por", "bati.o1"}));
  }
  const std::string ancien = "$debut du fichier\n$version\n6.15\nancien modele\n";
};

TEST_F(Enregistrement, Remplace_le_meme_nom_sans_regard_a_la_casse) {
  // An unusual mode, checked again at the end: the new file must take over the permissions of the
  // one it replaces.
  chmod((racine / "bati.por").c_str(), 0640);
  TFichier_texte f;
  ASSERT_TRUE(fenetre->Ecrire_entete_fichier((racine / "BATI").string(), ".POR", f));
  // Nothing changes before the file is in place.
  EXPECT_EQ(Lire_tout(racine / "bati.por"), ancien);
  // The window stays modified until Fermer succeeds, since up to then the lines are not in the
  // model file.
  EXPECT_TRUE(fenetre->Modifie);
  f.Ecrire_ligne("$fin du fichier");
  ASSERT_TRUE(f.Fermer());
  // The old lower-case name is kept, with no second file BATI.POR beside it, and the result file
  // of the former model is removed. Inside the header the name is still the one asked for.
  EXPECT_EQ(Fichiers(racine), (std::set<std::string>{"bati.por"}));
  EXPECT_NE(Lire_tout(racine / "bati.por").find("BATI.POR\n$date"), std::string::npos);
  struct stat s {};
  ASSERT_EQ(stat((racine / "bati.por").c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0640u);
  EXPECT_FALSE(fenetre->Modifie);
  EXPECT_EQ(fenetre->Nom_fichier, (racine / "BATI").string());
}

TEST_F(Enregistrement, Ecriture_interrompue_garde_l_ancien_fichier) {
  struct rlimit avant {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
  // Going over the size limit raises SIGXFSZ, which ends the process by default. Once ignored, the
  // write fails with an ordinary error instead.
  auto* signal_avant = signal(SIGXFSZ, SIG_IGN);
  TFichier_texte f;
  ASSERT_TRUE(fenetre->Ecrire_entete_fichier((racine / "BATI").string(), ".POR", f));
  struct rlimit petite = avant;
  petite.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &petite), 0);
  // A thousand lines of 50 characters go far past the 4096 bytes allowed.
  for (int i = 0; i < 1000; ++i) f.Ecrire_ligne("ligne de modele assez longue pour passer la limite");
  kelm_test::Attendre_boite_message(IDOK, "BATI.POR");
  const bool ferme = f.Fermer();
  // The limit and the signal are restored before any assertion, because a fatal one would leave
  // the test with the whole process still limited.
  setrlimit(RLIMIT_FSIZE, &avant);
  signal(SIGXFSZ, signal_avant);
  EXPECT_FALSE(ferme);
  ASSERT_EQ(kelm_test::Dialogues_vus().size(), 1u);
  EXPECT_NE(kelm_test::Dialogues_vus()[0].texte.find("File too large"), std::string::npos)
      << kelm_test::Dialogues_vus()[0].texte;
  Verifier_intact();
}

// The failure comes at the header, before any line is written, and the absent folder is not
// created.
TEST_F(Enregistrement, Dossier_absent) {
  kelm_test::Attendre_boite_message(IDOK, "ABSENT");
  TFichier_texte f;
  EXPECT_FALSE(fenetre->Ecrire_entete_fichier((racine / "ABSENT" / "BATI").string(), ".POR", f));
  EXPECT_FALSE(f.Ouvert());
  Verifier_intact();
}

TEST_F(Enregistrement, Dossier_en_lecture_seule) {
  TFichier_texte f;
  chmod(racine.c_str(), 0555);
  // The superuser writes there anyway.
  const bool tenu = access(racine.c_str(), W_OK) != 0;
  if (tenu) {
    kelm_test::Attendre_boite_message(IDOK, "BATI.POR");
    EXPECT_FALSE(fenetre->Ecrire_entete_fichier((racine / "BATI").string(), ".POR", f));
  }
  // Made writable again before the checks, so that a failure among them cannot leave a folder
  // whose files cannot be deleted.
  chmod(racine.c_str(), 0755);
  Verifier_intact();
  // Skipped last, so that the check of the untouched folder runs in both cases.
  if (!tenu) GTEST_SKIP() << "permissions do not hold this user";
}

TEST_F(Enregistrement, Fichier_abandonne_sans_fermer) {
  {
    TFichier_texte f;
    ASSERT_TRUE(fenetre->Ecrire_entete_fichier((racine / "bati").string(), ".POR", f));
    f.Ecrire_ligne("jamais en place");
  }
  // The destructor of f has run by now: without Fermer the lines are dropped, the scratch file is
  // removed and the old model stays.
  Verifier_intact();
}

// A save killed before its rename leaves its scratch file, named after its
// process: the next save beside it removes it once that process is gone,
// and leaves those of running programs and every other name alone.
TEST_F(Enregistrement, Fichier_temporaire_d_une_sauvegarde_tuee_efface_a_la_suivante) {
  // The child ends at once, through _exit so that it runs none of the cleanup inherited from the
  // test. Waiting for it matters: until then its number would still belong to a process.
  const pid_t mort = fork();
  ASSERT_GE(mort, 0);
  if (mort == 0) _exit(0);
  ASSERT_EQ(waitpid(mort, nullptr, 0), mort);
  const std::string abandonne = ".kelm_" + std::to_string(mort) + "_1.tmp";
  // The parent process is still running, so its number stands for another program in the middle of
  // a save.
  const std::string vivant = ".kelm_" + std::to_string(getppid()) + "_3.tmp";
  const std::string le_mien = ".kelm_" + std::to_string(getpid()) + "_9999.tmp";
  for (const std::string& nom :
       {abandonne, vivant, le_mien, std::string(".kelm_x_1.tmp"), std::string(".kelm_copie_AB12CD")})
    Ecrire(racine / nom, "ancien modele a moitie ecrit");
  TFichier_texte f;
  ASSERT_TRUE(fenetre->Ecrire_entete_fichier((racine / "bati").string(), ".POR", f));
  ASSERT_TRUE(f.Fermer());
  // Only the file of the ended process is gone. The last two names do not have the form with a
  // process number and must stay. The result file goes too, as after any successful save over this
  // model.
  EXPECT_EQ(Fichiers(racine),
            (std::set<std::string>{"bati.por", vivant, le_mien, ".kelm_x_1.tmp", ".kelm_copie_AB12CD"}));
}

TEST_F(Enregistrement, Vers_un_autre_dossier) {
  const fs::path autre = racine / "autre";
  fs::create_directory(autre);
  Ecrire(autre / "BATI.O2", "vieux resultats");
  TFichier_texte f;
  ASSERT_TRUE(fenetre->Ecrire_entete_fichier((autre / "BATI").string(), ".POR", f));
  ASSERT_TRUE(f.Fermer());
  // The old results are removed beside the new file, under its own name, while the model and
  // results in the first folder are untouched.
  EXPECT_EQ(Fichiers(autre), (std::set<std::string>{"BATI.POR"}));
  EXPECT_EQ(Lire_tout(racine / "bati.por"), ancien);
  EXPECT_TRUE(fs::exists(racine / "bati.o1"));
  EXPECT_EQ(fenetre->Nom_fichier, (autre / "BATI").string());
  EXPECT_FALSE(fenetre->Modifie);
}

}  // namespace

namespace {

TEST_F(Entete_fichier, Sans_nom_le_dialogue_choisit_le_fichier) {
  Ecrire(racine / "CHOISI.POR", "$debut du fichier\n$version\n6.1\n");
  struct Cas {
    std::string chemin;
    double attendu;
    std::string nom;
    bool erreur;
  } cas[] = {
      {(racine / "CHOISI.POR").string(), 6.1, (racine / "CHOISI").string(), false},
      {"", 0, "", true},
  };
  for (const auto& c : cas) {
    fenetre->Nom_fichier = "avant";
    kelm_test::Attendre_fichier_ouvrir(c.chemin);
    std::uint8_t octet = 0;
    TFichier_texte f;
    EXPECT_DOUBLE_EQ(fenetre->Lire_entete_fichier(f, "", ".POR", octet), c.attendu) << c.chemin;
    // The dialog gives a path with its extension, and the window keeps it without.
    EXPECT_EQ(fenetre->Nom_fichier, c.nom);
    EXPECT_EQ(Erreur_globale, c.erreur);
  }
}

}  // namespace
