// The KELM_SCRIPT runner: splitting lines, the actions of the window layer,
// and a script run from the idle moments of the loop.
#include "test_user_aide.h"

#include "test/reponses_dialogues.h"
#include "test/script.h"
#include "user/fenetres_internes.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace essai_fenetres;
namespace pilote = kelm_plateforme::pilote;
namespace script = kelm_plateforme::script;
using script::Resultat_action;

namespace {

// Files of this process and test only: ctest runs tests side by side.
std::string Temporaire(const std::string& nom) {
  // There is no current test outside a running one, and the name then falls back to "x".
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return (std::filesystem::temp_directory_path() /
          (std::string(test ? test->name() : "x") + "_" + std::to_string(::getpid()) + "_" + nom))
      .string();
}

class Script : public ::testing::Test {
 protected:
  void SetUp() override { Remettre_a_zero(); }
  void TearDown() override {
    // The idle hook comes off before the reset, so that a script left unfinished by a failed test
    // cannot act during the clean-up.
    kelm_plateforme::Definir_crochet_repos(nullptr);
    Remettre_a_zero();
  }
};

}  // namespace

TEST_F(Script, Decoupe_les_mots_et_garde_les_guillemets) {
  // Spaces, tabs and a trailing carriage return all separate words, so a script with Windows line
  // ends reads the same; quotes group words and are then dropped.
  EXPECT_EQ(script::Decouper_ligne("  clic 10\t20 \"bouton droit\"\r"),
            (std::vector<std::string>{"clic", "10", "20", "bouton droit"}));
  EXPECT_TRUE(script::Decouper_ligne("   ").empty());
}

TEST_F(Script, Actions_de_la_couche_fenetres) {
  HWND h = Principale();
  SetFocus(h);
  pilote::Pomper_jusqu_au_repos();
  journal.clear();
  const std::string image = Temporaire("image.png");
  struct Cas {
    std::string ligne;
    Resultat_action attendu;
  };
  // The lines run in order against the same window, and their effects are checked together after
  // the loop. Waiting for a window that does not exist is no error: it asks to be tried again
  // later.
  const Cas cas[] = {
      {"commande 171", Resultat_action::fait},   {"touche F5 ctrl+F8", Resultat_action::fait},
      {"texte \"ab\"", Resultat_action::fait},   {"clic 15 25", Resultat_action::fait},
      {"image " + image, Resultat_action::fait}, {"attendre", Resultat_action::fait},
      {"# a comment", Resultat_action::fait},    {"attendre_fenetre kelm_pas_encore_la", Resultat_action::attendre},
      {"commande", Resultat_action::erreur},     {"touche hyper+F5", Resultat_action::erreur},
      {"sauter 3", Resultat_action::erreur},     {"dialogue X | cocher abc", Resultat_action::erreur},
  };
  for (const auto& c : cas) {
    // A fresh string for each line, so that every failing line has to supply its own explanation.
    std::string erreur;
    EXPECT_EQ(script::Executer_ligne(c.ligne, &erreur), c.attendu) << c.ligne;
    if (c.attendu == Resultat_action::erreur) {
      EXPECT_FALSE(erreur.empty()) << c.ligne;
    }
  }
  pilote::Pomper_jusqu_au_repos();
  const Message_recu* commande = Premier(h, WM_COMMAND);
  ASSERT_NE(commande, nullptr);
  EXPECT_EQ(commande->wparam, 171u);
  std::vector<WPARAM> touches, caracteres;
  for (const auto& m : journal) {
    if (m.message == WM_KEYDOWN) touches.push_back(m.wparam);
    if (m.message == WM_CHAR) caracteres.push_back(m.wparam);
  }
  // Control goes down as a key of its own before F8.
  EXPECT_EQ(touches, (std::vector<WPARAM>{VK_F5, VK_CONTROL, VK_F8, 'A', 'B'}));
  // The keys above are key codes, hence capitals, while the characters are the lower case text the
  // script asked for. The function keys and Control add none.
  EXPECT_EQ(caracteres, (std::vector<WPARAM>{'a', 'b'}));
  const Message_recu* clic = Premier(h, WM_LBUTTONDOWN);
  ASSERT_NE(clic, nullptr);
  EXPECT_EQ(GET_X_LPARAM(clic->lparam), 15);
  EXPECT_FALSE(QImage(QString::fromStdString(image)).isNull());
  std::filesystem::remove(image);
}

TEST_F(Script, Execute_au_repos_une_action_apres_l_autre) {
  HWND h = Principale(Classe("essai_script_principale"));
  std::vector<WPARAM> commandes;
  reactions[WM_COMMAND] = [&](HWND, WPARAM w, LPARAM, LRESULT*) {
    commandes.push_back(w);
    // A command that opens a window later in the script's life.
    if (w == 2) Principale(Classe("essai_script_secondaire"));
    return true;
  };
  const std::string chemin = Temporaire("essai.script");
  {
    // The inner scope closes the file, so all of it is on disk before it is loaded.
    std::ofstream f(chemin);
    f << "# drives the test window\n"
         "commande 1\n"
         "commande 2\n"
         "attendre_fenetre essai_script_secondaire\n"
         "cible essai_script_principale\n"
         "commande 3\n"
         "fermer\n";
  }
  std::string erreur;
  // Loading only arms the script: it is still running on the next line, and its actions take place
  // while the loop is pumped.
  ASSERT_TRUE(script::Charger(chemin, &erreur)) << erreur;
  EXPECT_TRUE(script::Script_en_cours());
  // With two windows open, the disappearance of this one shows that the closing went to the window
  // named by "cible".
  EXPECT_TRUE(pilote::Pomper_jusqu_a([&] { return !IsWindow(h); }));
  EXPECT_EQ(commandes, (std::vector<WPARAM>{1, 2, 3}));
  EXPECT_FALSE(script::Script_en_cours());
  std::filesystem::remove(chemin);
  EXPECT_FALSE(script::Charger("/pas/de/tel/script", &erreur));
}

namespace {

struct Sortie {
  // Stays at -1 when the program hangs or crashes, which matches none of the exit codes the tests
  // expect.
  int code = -1;
  std::string erreurs;
};

Sortie Lancer_avec_script(const std::string& texte) {
  const std::string chemin = Temporaire("boucle.script");
  // The stream is a temporary, closed at the end of this statement, so the script is complete
  // before the program starts.
  std::ofstream(chemin) << texte;
  QProcess p;
  // The program inherits the current environment; the offscreen platform lets it open windows
  // without a display.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KELM_SCRIPT", QString::fromStdString(chemin));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.start(QString::fromUtf8(KELM_BIN_DIR "/boucle_script"), {});
  Sortie s;
  if (!p.waitForFinished(30000)) {
    // Killing is followed by a second wait, so the process has really ended before its QProcess is
    // destroyed.
    p.kill();
    p.waitForFinished();
    return s;
  }
  // An exit code means nothing after a crash, so only a normal exit passes it on.
  s.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  s.erreurs = p.readAllStandardError().toStdString();
  std::filesystem::remove(chemin);
  return s;
}

}  // namespace

TEST_F(Script, Conduit_un_programme_entier_jusqu_a_sa_fermeture) {
  const std::string image = Temporaire("boucle.png");
  // Removes any older picture, so that the one read below must come from this run.
  std::filesystem::remove(image);
  const Sortie s = Lancer_avec_script("commande 5\nimage " + image + "\nfermer\n");
  EXPECT_EQ(s.code, 4) << s.erreurs;  // the program's own quit code
  const QImage lue(QString::fromStdString(image));
  std::filesystem::remove(image);
  ASSERT_FALSE(lue.isNull());
  // The centre is computed from the picture's own size, so the check does not depend on how large
  // the window is.
  EXPECT_EQ(lue.pixel(lue.width() / 2, lue.height() / 2), qRgb(255, 0, 0));
}

TEST_F(Script, Une_action_inconnue_arrete_le_programme_en_le_disant) {
  const Sortie s = Lancer_avec_script("commande 5\nsauter 3\nfermer\n");
  // The program ends with 3 on the second line and never reaches "fermer"; script lines are
  // counted from 1.
  EXPECT_EQ(s.code, 3);
  EXPECT_NE(s.erreurs.find("KELM_SCRIPT: line 2: unknown action sauter"), std::string::npos) << s.erreurs;
}

TEST_F(Script, Repond_a_la_boite_de_message_qui_suit) {
  struct Cas {
    const char* reponse;
    int code;  // the program quits with the answer it got
  };
  for (const Cas& c : {Cas{"YES", IDYES}, Cas{"NO", IDNO}}) {
    // The answer is queued before the command that opens the box, since the box has to find it
    // ready when it appears.
    const Sortie s = Lancer_avec_script(std::string("message ") + c.reponse + " Effacer\ncommande 6\nfermer\n");
    EXPECT_EQ(s.code, c.code) << c.reponse << s.erreurs;
  }
}

TEST_F(Script, Une_boite_inattendue_fait_echouer_le_programme) {
  struct Cas {
    const char* script;
    const char* dit;
  } cas[] = {
      // The box is cancelled, the program goes on and ends, the run fails.
      {"commande 6\nfermer\n", "unexpected message box"},
      {"message YES Imprimer\ncommande 6\nfermer\n", "expected message box \"Imprimer\""},
  };
  // In the second case an answer is queued but its text does not match the box, which counts as
  // one unexpected dialog just like having no answer at all.
  for (const Cas& c : cas) {
    const Sortie s = Lancer_avec_script(c.script);
    EXPECT_EQ(s.code, 3) << c.script << s.erreurs;
    EXPECT_NE(s.erreurs.find(c.dit), std::string::npos) << s.erreurs;
    EXPECT_NE(s.erreurs.find("KELM_SCRIPT: the run met 1 dialog(s) the script did not expect"), std::string::npos)
        << s.erreurs;
  }
}

TEST_F(Script, Un_script_fini_sans_fermer_arrete_le_programme_en_nommant_la_fenetre) {
  const Sortie s = Lancer_avec_script("commande 5\n");
  // Code 3 marks a failed run. The message gives the class and title of the window left open, so
  // the reader of a log knows where the script stopped.
  EXPECT_EQ(s.code, 3) << s.erreurs;
  EXPECT_NE(s.erreurs.find("the script is done but the program still runs, waiting for input: "
                           "kelm_essai_boucle_script \"Boucle\""),
            std::string::npos)
      << s.erreurs;
}

// An answer queued for a dialog that never comes (the run stopped short of
// it) is still held at exit: its texts are the driver's, not the program's
// leak.
TEST_F(Script, Une_reponse_jamais_prise_ne_pese_pas_sur_le_tas_compte) {
  // Both texts are too long for the buffer inside std::string, so holding them takes real heap
  // memory; short ones would let the test pass without proving anything.
  const std::string long_texte(60, 'x'), chemin = "/un/dossier/assez/long/pour/sortir/du/tampon/court.cal";
  const std::function<void()> cas[] = {
      [&] { kelm_test::Attendre_boite_message(IDOK, long_texte); },
      [&] { kelm_test::Attendre_fichier_ouvrir(chemin); },
      [&] { kelm_test::Attendre_fichier_enregistrer(chemin); },
      [&] { kelm_test::Attendre_dialogue(long_texte, {kelm_test::Mettre_texte(5, long_texte)}); },
      [&] { EXPECT_TRUE(kelm_test::Attendre_selon_texte("message OK " + long_texte)); },
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const SIZE_T avant = Octets_tas_en_usage();
    cas[i]();
    // Confirms that the answer is still held when the bytes are compared; an answer dropped at
    // once would leave the count unchanged too.
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 1u) << i;
    EXPECT_EQ(Octets_tas_en_usage(), avant) << i;
    // Empties the queue, so that the next case again finds exactly one answer waiting.
    kelm_test::Reinitialiser_reponses();
  }
}
