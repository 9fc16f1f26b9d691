/*
 * Checks that programs, documents, web addresses and help pages start with exactly the right
 * arguments, through WinExecA, ShellExecuteA and WinHelpA. The fixture's environment variables
 * name a recorder executable as the opener and a journal for it to write. A call under test starts
 * that recorder, and the test then polls the journal and compares its whole text, so a lost, split
 * or repeated launch shows up as a difference. The last tests start real programs instead, to
 * check the heap count and the result of launches that fail.
 */
#include "windows.h"

#include "kernel/processus.h"
#include "test_kernel_outils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using kelm_test_noyau::Dossier_temporaire;
using kelm_test_noyau::Ecrire;
using kelm_test_noyau::Lire;

namespace {

// The recorder adds an "appel" line for each start and then each argument in brackets, so the
// expected texts below show where one argument ends and the next begins.
const std::string enregistreur = std::string(KELM_BIN_DIR) + "/enregistreur_arguments";

// Starts nothing itself: waits for the recorder's records, then a little more
// so that a second, unwanted start would show too.
std::string Attendre_enregistrement(const std::string& fichier, int appels = 1) {
  // The deadline keeps a launch that never happens from hanging the run: the text read so far is
  // returned and the caller's comparison fails.
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string contenu;
  for (;;) {
    contenu = Lire(fichier);
    size_t n = 0;
    // Each start counts once, so two records give n = 2 and end the wait when appels is 2.
    for (size_t p = contenu.find("appel\n"); p != std::string::npos; p = contenu.find("appel\n", p + 1)) ++n;
    if (int(n) >= appels || std::chrono::steady_clock::now() > fin) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return Lire(fichier);
}

class Kernel_processus : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes googletest skip the test body, so a recorder that was not built
    // is reported once, at its cause.
    ASSERT_TRUE(std::filesystem::exists(enregistreur));
    setenv("KELM_ENREGISTREMENT", journal.c_str(), 1);
    setenv("KELM_OUVRIR", enregistreur.c_str(), 1);
    // The blank, the dollar sign and the lower-case letters in this name exercise word splitting,
    // variable expansion and case matching all at once.
    Ecrire(d / "mon fichier $x.txt", "texte");
  }
  void TearDown() override {
    unsetenv("KELM_ENREGISTREMENT");
    unsetenv("KELM_OUVRIR");
  }
  Dossier_temporaire d;
  // Must stay declared after d: members are built in declaration order and this initializer uses
  // d.
  const std::string journal = d / "journal";
};

}  // namespace

TEST_F(Kernel_processus, Editeur_recoit_le_nom_de_fichier_entier_une_fois) {
  // The name is unquoted, in capitals and behind a backslash, yet the journal must show the path
  // as it is spelled on disk, as a single argument.
  const std::string ligne = enregistreur + " " + d.chemin() + "\\MON FICHIER $X.TXT";
  // WinExec reports success with a value above 31; anything lower is an error code.
  EXPECT_GT(WinExecA(ligne.c_str(), SW_SHOWMAXIMIZED), 31u);
  EXPECT_EQ(Attendre_enregistrement(journal), "appel\n[" + (d / "mon fichier $x.txt") + "]\n");
}

TEST_F(Kernel_processus, Decoupage_de_la_ligne_de_commande) {
  // In the first three cases the path keeps its blanks as one argument, even when it names nothing
  // on disk; quotes around the program are removed. The last case has no path, so it splits at
  // runs of blanks, and backquotes and $( ) stay plain text because no shell reads them.
  struct Cas {
    std::string ligne;
    std::vector<std::string> attendu;
  } const cas[] = {
      {"gedit --new-window " + (d / "mon fichier $x.txt"), {"gedit", "--new-window", d / "mon fichier $x.txt"}},
      {"\"/opt/Mon Editeur/ed\" -n " + (d / "mon fichier $x.txt"),
       {"/opt/Mon Editeur/ed", "-n", d / "mon fichier $x.txt"}},
      {"gedit /absent/a b; rm -rf $HOME.txt", {"gedit", "/absent/a b; rm -rf $HOME.txt"}},
      {"  kate   `touch x` $(y)  ", {"kate", "`touch", "x`", "$(y)"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(kelm_plateforme::Arguments_de_ligne(c.ligne), c.attendu) << c.ligne;
}

TEST_F(Kernel_processus, Editeur_introuvable_passe_le_fichier_au_programme_d_ouverture) {
  const std::string ligne = "notepad " + (d / "mon fichier $x.txt");
  EXPECT_GT(WinExecA(ligne.c_str(), SW_SHOWMAXIMIZED), 31u);
  EXPECT_EQ(Attendre_enregistrement(journal), "appel\n[" + (d / "mon fichier $x.txt") + "]\n");
  // With no file on the line there is nothing to hand to the opener, so the missing program's own
  // error comes back.
  EXPECT_EQ(WinExecA("programme_absent_de_kelm", SW_SHOW), UINT(ERROR_FILE_NOT_FOUND));
}

TEST_F(Kernel_processus, Ouvrir_un_document_ou_une_adresse) {
  const std::string fichier = d.chemin() + "/MON fichier $X.txt";
  EXPECT_GT(reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", fichier.c_str(), "", "", SW_SHOWDEFAULT)), 32);
  Attendre_enregistrement(journal);  // one at a time, so the records keep their order
  // ShellExecute returns a fake HINSTANCE, to be read as an integer: above 32 is success. The
  // address must reach the opener whole, with its ? and & untouched.
  EXPECT_GT(reinterpret_cast<INT_PTR>(
                ShellExecuteA(nullptr, "open", "https://exemple.org/a?b=1&c", nullptr, nullptr, SW_SHOWDEFAULT)),
            32);
  EXPECT_EQ(Attendre_enregistrement(journal, 2),
            "appel\n[" + (d / "mon fichier $x.txt") + "]\nappel\n[https://exemple.org/a?b=1&c]\n");
  EXPECT_EQ(reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", (d / "absent").c_str(), "", "", 10)), SE_ERR_FNF);
}

TEST_F(Kernel_processus, Aide_ouvre_la_page_a_l_ancre_du_contexte) {
  const std::string dossier = std::string(KELM_BIN_DIR) + "/";
  // KELMFRAME.HLP with context 130 becomes help/kelmframe.html#contexte-130: the name is
  // lower-cased and the context number becomes the anchor. HELP_CONTENTS below gives the page with
  // no anchor.
  EXPECT_TRUE(WinHelpA(nullptr, (dossier + "KELMFRAME.HLP").c_str(), HELP_CONTEXT, 130));
  Attendre_enregistrement(journal);
  EXPECT_TRUE(WinHelpA(nullptr, (dossier + "elas.hlp").c_str(), HELP_CONTENTS, 0));
  EXPECT_EQ(Attendre_enregistrement(journal, 2), "appel\n[file://" + dossier + "help/kelmframe.html#contexte-130]\n" +
                                                     "appel\n[file://" + dossier + "help/elas.html]\n");
  EXPECT_FALSE(WinHelpA(nullptr, (dossier + "absent.hlp").c_str(), HELP_CONTEXT, 10));
}

// A started program may outlive the one that started it: waiting for it is
// the layer's business and weighs nothing on the program's heap count.
TEST_F(Kernel_processus, Programme_lance_ne_pese_pas_sur_le_tas_compte) {
  const SIZE_T octets = Octets_tas_en_usage();
  // The child sleeps for a second, so the count is normally read again while it is still running.
  const pid_t pid = kelm_plateforme::Lancer({"/bin/sleep", "1"});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(Octets_tas_en_usage(), octets);
}

// A program that cannot run, or that fails at once (an opener with no
// application for the file), is a failed launch, not a silent success.
TEST_F(Kernel_processus, Lancement_qui_echoue_aussitot_est_un_echec) {
  const std::string fichier = d / "mon fichier $x.txt";
  // Now the opener fails as well, so falling back to it cannot turn a failed launch into a
  // success.
  setenv("KELM_OUVRIR", "/bin/false", 1);
  EXPECT_LE(WinExecA(("/bin/false " + fichier).c_str(), SW_SHOWMAXIMIZED), 31u);
  EXPECT_LE(WinExecA(("programme_absent_de_kelm " + fichier).c_str(), SW_SHOWMAXIMIZED), 31u);
  EXPECT_LE(reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", fichier.c_str(), "", "", SW_SHOWDEFAULT)), 32);
  EXPECT_FALSE(WinHelpA(nullptr, (std::string(KELM_BIN_DIR) + "/KELMFRAME.HLP").c_str(), HELP_CONTEXT, 130));
  // Here the opener does not exist at all, unlike /bin/false, which starts and then ends with an
  // error status.
  setenv("KELM_OUVRIR", (d / "absent").c_str(), 1);
  EXPECT_LE(WinExecA(("programme_absent_de_kelm " + fichier).c_str(), SW_SHOWMAXIMIZED), 31u);
  // A program that keeps running past the short wait has started.
  const std::string lent = d / "editeur_lent";
  // Ecrire closes its stream before returning, which matters because Linux refuses to execute a
  // file that is still open for writing.
  Ecrire(lent, "#!/bin/sh\nsleep 1\n");
  std::filesystem::permissions(lent, std::filesystem::perms::owner_all);
  // The opener still points at a missing file, so this success can only come from the script
  // itself.
  EXPECT_GT(WinExecA((lent + " " + fichier).c_str(), SW_SHOWMAXIMIZED), 31u);
}
