// Single instance across two real processes, and the local socket's
// refusal of anything but its short requests.
#include "test_user_aide.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace essai_fenetres;
namespace pilote = kelm_plateforme::pilote;

namespace {

class Instance : public ::testing::Test {
 protected:
  void SetUp() override { Remettre_a_zero(); }
  void TearDown() override { Remettre_a_zero(); }
};

// A class name of this run only, so parallel runs do not meet.
std::string Nom_unique(const char* base) { return std::string(base) + "_" + std::to_string(::getpid()); }

// Returns the exit code of the second process, or -1 if it did not start or ended abnormally. When
// it does not start, *fini is left untouched, so callers set it to false first.
int Lancer_seconde(const std::string& classe, bool* fini) {
  QProcess p;
  p.start(QString::fromUtf8(KELM_BIN_DIR "/instance_seconde"), {QString::fromStdString(classe)});
  if (!p.waitForStarted(5000)) return -1;
  // The first process keeps pumping, as its message loop would.
  *fini = pilote::Pomper_jusqu_a([&] { return p.state() == QProcess::NotRunning; }, 4000);
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace

TEST_F(Instance, Seconde_trouve_la_premiere_la_restaure_et_la_releve_puis_finit) {
  const std::string classe = Nom_unique("kelm_essai_instance");
  HWND premiere = Principale(Classe(classe.c_str()));
  // A second window takes the foreground, so premiere is both minimised and inactive and each
  // change has to come from the other process.
  HWND autre = Principale();
  ShowWindow(premiere, SW_MINIMIZE);
  SetForegroundWindow(autre);
  ASSERT_TRUE(IsIconic(premiere));
  // Removes the WM_SIZE of the minimising, so the one found below belongs to the restore.
  journal.clear();
  bool fini = false;
  EXPECT_EQ(Lancer_seconde(classe, &fini), 0);
  EXPECT_TRUE(fini);
  EXPECT_FALSE(IsIconic(premiere));
  EXPECT_EQ(GetActiveWindow(), premiere);
  const Message_recu* taille = Premier(premiere, WM_SIZE);
  ASSERT_NE(taille, nullptr);
  EXPECT_EQ(taille->wparam, WPARAM(SIZE_RESTORED));
}

TEST_F(Instance, Sans_premiere_la_seconde_ne_trouve_rien) {
  bool fini = false;
  // The second process exits with 1 when it finds no window of the class, and with 0 when it does.
  EXPECT_EQ(Lancer_seconde(Nom_unique("kelm_essai_absente"), &fini), 1);
  EXPECT_TRUE(fini);
  EXPECT_EQ(FindWindowA(Nom_unique("kelm_essai_absente").c_str(), nullptr), nullptr);
}

TEST_F(Instance, Fenetre_detruite_n_est_plus_annoncee) {
  const std::string classe = Nom_unique("kelm_essai_partie");
  HWND h = Principale(Classe(classe.c_str()));
  DestroyWindow(h);
  pilote::Pomper_jusqu_au_repos();
  bool fini = false;
  EXPECT_EQ(Lancer_seconde(classe, &fini), 1);
}

TEST_F(Instance, Requete_inconnue_ou_trop_longue_ferme_la_connexion) {
  const std::string classe = Nom_unique("kelm_essai_requete");
  HWND h = Principale(Classe(classe.c_str()));
  // The minimised state is the witness: if a bad request were obeyed as a restore, IsIconic would
  // turn false.
  ShowWindow(h, SW_MINIMIZE);
  const char* dossier = std::getenv("XDG_RUNTIME_DIR");
  // The socket sits in the per-user folder; find it the way the layer does.
  std::string chemin = "/tmp/kelm-" + std::to_string(::getuid()) + "/" + classe;
  // The runtime folder is used only if the variable is set, not empty, and the socket exists
  // there; otherwise the path under /tmp with the user id stands.
  if (dossier && *dossier && access((std::string(dossier) + "/kelm/" + classe).c_str(), F_OK) == 0)
    chemin = std::string(dossier) + "/kelm/" + classe;
  // In turn, a request word with more text behind it, 200 bytes without a line end, and a word in
  // lower case.
  for (const QByteArray& requete : {QByteArray("RESTORE;rm -rf /\n"), QByteArray(200, 'R'), QByteArray("restore\n")}) {
    QLocalSocket s;
    s.connectToServer(QString::fromStdString(chemin));
    ASSERT_TRUE(s.waitForConnected(1000)) << chemin;
    s.write(requete);
    s.flush();
    // Both ends of the connection live in this process, so pumping has to serve the layer's side
    // while processEvents updates the client socket.
    const bool ferme = pilote::Pomper_jusqu_a(
        [&] {
          QCoreApplication::processEvents();
          return s.state() == QLocalSocket::UnconnectedState;
        },
        2000);
    EXPECT_TRUE(ferme) << requete.constData();
    EXPECT_TRUE(s.readAll().isEmpty()) << requete.constData();
    EXPECT_TRUE(IsIconic(h));
  }
}
