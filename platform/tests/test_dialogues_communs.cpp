// Message boxes, the open and save dialogs and the print dialog, answered by
// the test driver's queue.
#include "dialogs/dialogues_fichiers.h"
#include "kernel/modules.h"
#include "test/dossier_temporaire.h"
#include "test/reponses_dialogues.h"
#include "win_dialogs.h"
#include "win_gdi.h"
#include "win_kernel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Checks message boxes, file dialogs and the print dialog without a user: a test queues the
// answers, makes the Win32 call and compares the result, the error code and what the driver
// recorded. This fixture empties that shared record around every test that uses it, under three
// alias names so the suites are listed apart. Answers must be queued before the call, which blocks
// until the dialog is answered. The Dialogue_fichier_montre tests skip the queue and inspect the
// Qt dialog object itself.
class Reponses : public testing::Test {
 protected:
  void SetUp() override { kelm_test::Reinitialiser_reponses(); }
  // A leftover answer means an expected dialog never came up, so it fails the test. The reset then
  // keeps it from reaching the next one.
  void TearDown() override {
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u) << "answers left unused";
    kelm_test::Reinitialiser_reponses();
  }
};

// A scratch folder; the current folder, which the file dialogs move, is put back.
class Dossier_temporaire {
 public:
  Dossier_temporaire() : ancien_(fs::current_path()) {}
  // The destructor body runs before the members are destroyed, so the process has already left the
  // scratch folder when dossier_ goes.
  ~Dossier_temporaire() { fs::current_path(ancien_); }
  fs::path Chemin() const { return dossier_.chemin(); }

 private:
  kelm_test::Dossier_temporaire dossier_{"kelm_dialogues"};
  fs::path ancien_;
};

}  // namespace

using Dialogue_boite_message = Reponses;

TEST_F(Dialogue_boite_message, Rend_le_bouton_de_la_reponse_et_note_ce_qu_elle_dit) {
  // Each case gives a box style, the answer to play and the value MessageBoxA must return.
  struct Cas {
    UINT style;
    int reponse;
    int attendu;
  } cas[] = {
      {MB_OK | MB_ICONHAND | MB_SYSTEMMODAL, IDOK, IDOK},
      {MB_SYSTEMMODAL | MB_ICONQUESTION | MB_YESNOCANCEL, IDNO, IDNO},
      {MB_SYSTEMMODAL | MB_ICONQUESTION | MB_YESNOCANCEL, IDCANCEL, IDCANCEL},
      {MB_SYSTEMMODAL | MB_ICONQUESTION | MB_YESNO, IDYES, IDYES},
      {MB_OKCANCEL | MB_ICONINFORMATION, IDCANCEL, IDCANCEL},
  };
  // The five answers are queued together and taken in the same order by the five boxes of the next
  // loop.
  for (const Cas& c : cas) kelm_test::Attendre_boite_message(c.reponse, "Enregistrer");
  for (const Cas& c : cas) EXPECT_EQ(MessageBoxA(nullptr, "Enregistrer les modifications ?", "", c.style), c.attendu);
  EXPECT_TRUE(kelm_test::Echecs_reponses().empty());
  // Stops the test here if the count is wrong, since the next lines index into the list.
  ASSERT_EQ(kelm_test::Dialogues_vus().size(), 5u);
  EXPECT_EQ(kelm_test::Dialogues_vus()[1].texte, "Enregistrer les modifications ?");
  // The style is recorded unchanged: MB_SYSTEMMODAL 0x1000, MB_ICONQUESTION 0x20 and
  // MB_YESNOCANCEL 0x3 add up to 0x1023.
  EXPECT_EQ(kelm_test::Dialogues_vus()[1].style, 0x1023u);
}

TEST_F(Dialogue_boite_message, Une_autre_boite_que_celle_attendue_echoue_en_disant_ce_qui_est_apparu) {
  // The second argument is a piece of text the box must contain for this answer to apply.
  kelm_test::Attendre_boite_message(IDYES, "Supprimer");
  // Not the box expected: cancelled (No for a yes/no box), the answer kept.
  EXPECT_EQ(MessageBoxA(nullptr, "Calcul impossible", "", MB_YESNO), IDNO);
  ASSERT_EQ(kelm_test::Echecs_reponses().size(), 1u);
  // The failure message must name both the box that appeared and the one awaited.
  EXPECT_NE(kelm_test::Echecs_reponses()[0].find("Calcul impossible"), std::string::npos);
  EXPECT_NE(kelm_test::Echecs_reponses()[0].find("Supprimer"), std::string::npos);
  // The answer kept from the mismatch above is used here, now that the text fits.
  EXPECT_EQ(MessageBoxA(nullptr, "Supprimer le noeud ?", "", MB_YESNO), IDYES);
  // With nothing queued the box is answered by closing it, and that fails too.
  EXPECT_EQ(MessageBoxA(nullptr, "Encore", "", MB_OK), IDOK);
  // A button the box does not have.
  kelm_test::Attendre_boite_message(IDYES);
  // An impossible answer falls back to closing the box, and unlike a text mismatch it leaves the
  // queue, or TearDown would count it.
  EXPECT_EQ(MessageBoxA(nullptr, "Erreur", "", MB_OK), IDOK);
  // One failure each for the wrong text, the empty queue and the missing button.
  EXPECT_EQ(kelm_test::Echecs_reponses().size(), 3u);
}

using Dialogue_fichier = Reponses;

TEST_F(Dialogue_fichier, Ouvrir_rend_le_chemin_et_change_le_dossier_courant) {
  Dossier_temporaire dossier;
  fs::create_directories(dossier.Chemin() / "X");
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before the dialog looks for it.
  std::ofstream(dossier.Chemin() / "X" / "bati.por") << "x";

  // The buffer works both ways: it carries a pattern in and the chosen path out.
  char nom[256] = "*.por";
  // Pairs of description and pattern, each ended by a zero. The zero the compiler adds to the
  // literal closes the list.
  const char filtre[] = "Fichiers ( *.por )\0*.por\0";
  OPENFILENAMEA ofn{};
  ofn.lStructSize = 88;
  ofn.lpstrFile = nom;
  // One less than the array, so a terminating zero has room even at the limit.
  ofn.nMaxFile = 255;
  ofn.lpstrFilter = filtre;
  ofn.nFilterIndex = 1;
  ofn.lpstrDefExt = "por";
  ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
  // The name as a user of the system would give it: other case, backslashes.
  kelm_test::Attendre_fichier_ouvrir((dossier.Chemin() / "x").string() + "\\BATI.POR");
  ASSERT_TRUE(GetOpenFileNameA(&ofn));
  const std::string attendu = (dossier.Chemin() / "X" / "bati.por").string();
  // The path comes back in the spelling found on disk, \"X\" and \"bati.por\", not as typed.
  EXPECT_EQ(std::string(nom), attendu);
  // Both offsets count from the start of the buffer: one to the file name after the last
  // separator, the other to the extension after its dot.
  EXPECT_EQ(std::string(nom + ofn.nFileOffset), "bati.por");
  EXPECT_EQ(std::string(nom + ofn.nFileExtension), "por");
  // The flags do not include OFN_NOCHANGEDIR, so accepting a file moves the current folder to the
  // one holding it.
  EXPECT_EQ(fs::current_path(), dossier.Chemin() / "X");

  // A file that does not exist is refused by OFN_FILEMUSTEXIST; cancelling gives FALSE without error.
  kelm_test::Attendre_fichier_ouvrir((dossier.Chemin() / "absent.por").string());
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(kelm_test::Echecs_reponses().size(), 1u);
  // An empty path plays the user pressing Cancel.
  kelm_test::Attendre_fichier_ouvrir("");
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  // Zero tells a cancelled dialog from one that failed, since both return FALSE.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  // Drops the refusal provoked above and empties the queue before TearDown counts it.
  kelm_test::Reinitialiser_reponses();
}

namespace {

// A file-level counter, because the hook is a plain function pointer and cannot capture a local
// variable.
int appels_crochet = 0;
UINT_PTR CALLBACK Crochet(HWND, UINT message, WPARAM, LPARAM lparam) {
  // The message is tested first, as lparam points to an NMHDR for WM_NOTIFY but not for other
  // messages.
  if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lparam)->code == CDN_INITDONE) ++appels_crochet;
  return 0;
}

}  // namespace

TEST_F(Dialogue_fichier, Enregistrer_ajoute_l_extension_appelle_le_crochet_et_tient_compte_du_tampon) {
  Dossier_temporaire dossier;
  char nom[256] = "BATI.por";
  const char filtre[] = "Fichiers ( *.por )\0*.por\0";
  OPENFILENAMEA ofn{};
  ofn.lpstrFile = nom;
  ofn.nMaxFile = 255;
  ofn.lpstrFilter = filtre;
  ofn.lpstrDefExt = "por";
  ofn.lpfnHook = Crochet;
  ofn.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
  // The counter outlives a test, so a repeated run in the same process needs it back at zero.
  appels_crochet = 0;
  // Answered without an extension, so lpstrDefExt has to turn "neuf" into "neuf.por".
  kelm_test::Attendre_fichier_enregistrer((dossier.Chemin() / "neuf").string());
  ASSERT_TRUE(GetSaveFileNameA(&ofn));
  EXPECT_EQ(std::string(nom), (dossier.Chemin() / "neuf.por").string());
  // The hook must hear CDN_INITDONE exactly once for one dialog.
  EXPECT_EQ(appels_crochet, 1);
  EXPECT_EQ(fs::current_path(), dossier.Chemin());
  // Guards the call to back() that follows, which is undefined on an empty list.
  ASSERT_FALSE(kelm_test::Dialogues_vus().empty());
  EXPECT_EQ(kelm_test::Dialogues_vus().back().genre, kelm_test::Genre_dialogue::Fichier_enregistrer);

  // A folder that does not exist (OFN_PATHMUSTEXIST) and a buffer too small.
  kelm_test::Attendre_fichier_enregistrer((dossier.Chemin() / "pas_la" / "x.por").string());
  EXPECT_FALSE(GetSaveFileNameA(&ofn));
  EXPECT_EQ(kelm_test::Echecs_reponses().size(), 1u);
  // "long.por" with its zero takes 9 characters, so the folder in front of it cannot fit in 10.
  ofn.nMaxFile = 10;
  kelm_test::Attendre_fichier_enregistrer((dossier.Chemin() / "long.por").string());
  EXPECT_FALSE(GetSaveFileNameA(&ofn));
  // A short buffer is an error of the call, not of the script: the failure count stays at 1 here
  // and reaches 2 with the wrong dialog below.
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
  // An open dialog is not the save dialog expected.
  kelm_test::Attendre_fichier_enregistrer((dossier.Chemin() / "y.por").string());
  // Room again in the buffer, so the kind of dialog is what makes the next call fail.
  ofn.nMaxFile = 255;
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(kelm_test::Echecs_reponses().size(), 2u);
  kelm_test::Reinitialiser_reponses();
}

namespace {

// The label or button text a user reads, without its mnemonic.
QString Lu(QString t) { return t.remove(QLatin1Char('&')); }

// The interface language for one test, put back to English after.
class Langue_interface {
 public:
  explicit Langue_interface(LANGID langue) { SetThreadUILanguage(langue); }
  // Running in the destructor, this also restores English when an ASSERT leaves the test early.
  ~Langue_interface() { SetThreadUILanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT)); }
};

}  // namespace

TEST(Dialogue_fichier_montre, Parle_la_langue_du_programme) {
  char nom[256] = "*.por";
  const char filtre[] = "Fichiers ( *.por )\0*.por\0";
  OPENFILENAMEA ofn{};
  ofn.lpstrFile = nom;
  ofn.nMaxFile = 255;
  ofn.lpstrFilter = filtre;
  ofn.Flags = OFN_FILEMUSTEXIST;
  struct Cas {
    LANGID langue;
    const char *regarder, *nom, *annuler;
  } cas[] = {
      {MAKELANGID(LANG_FRENCH, SUBLANG_DEFAULT), "Voir dans", "Nom de fichier", "Annuler"},
      {MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT), "Look in", "File name", "Cancel"},
  };
  for (const Cas& c : cas) {
    // Set before the dialog is built, so its texts are made in this language. Declared first, it
    // is also destroyed after the dialog.
    Langue_interface langue(c.langue);
    EXPECT_EQ(GetThreadUILanguage(), c.langue);
    const auto d = kelm_plateforme::Dialogue_fichier_qt(ofn, false);
    // These are the object names Qt gives the parts of its own file dialog. A native dialog would
    // have no such children.
    const auto* regarder = d->findChild<QLabel*>(QStringLiteral("lookInLabel"));
    const auto* fichier = d->findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    const auto* boutons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    // The pointers are read just below, so a missing part must stop the test.
    ASSERT_TRUE(regarder && fichier && boutons && boutons->button(QDialogButtonBox::Cancel));
    // Compares the start alone, which leaves room for a colon after the words.
    EXPECT_TRUE(Lu(regarder->text()).startsWith(QString::fromUtf8(c.regarder))) << regarder->text().toStdString();
    EXPECT_TRUE(Lu(fichier->text()).startsWith(QString::fromUtf8(c.nom))) << fichier->text().toStdString();
    EXPECT_EQ(Lu(boutons->button(QDialogButtonBox::Cancel)->text()).toStdString(), c.annuler);
  }
  // Primary language 0x07 is neither French nor English, and 0 is how the call reports a language
  // it does not take.
  EXPECT_EQ(SetThreadUILanguage(MAKELANGID(0x07, SUBLANG_DEFAULT)), 0);
}

TEST(Dialogue_fichier_montre, Filtres_lus_comme_ecrits_et_exemples_parmi_les_lieux) {
  // The lengths beside the literals are needed because a std::string built from a plain pointer
  // stops at the first zero. "Fichiers ( *.por )" has 18 characters, its zero makes 19, "*.por"
  // brings 24 and the last zero 25.
  struct Cas {
    std::string filtre;  // pairs of zero-ended texts
    std::vector<std::string> attendu;
  } cas[] = {
      {std::string("Fichiers ( *.por )\0*.por\0", 25), {"Fichiers ( *.por )"}},
      {std::string("Structures\0*.por;*.txt\0", 23), {"Structures (*.por *.txt)"}},
      // A description that shows other patterns than it filters gets its own.
      {std::string("Fichiers ( *.por )\0*.por;*.bak\0", 31), {"Fichiers ( *.por ) (*.por *.bak)"}},
      {std::string("A (*.cal)\0*.cal\0B\0*.pla\0", 24), {"A (*.cal)", "B (*.pla)"}},
  };
  for (const Cas& c : cas) {
    char nom[256] = "";
    // Adds the second zero that ends the whole list, which the counted strings leave out.
    const std::string filtre = c.filtre + '\0';
    OPENFILENAMEA ofn{};
    ofn.lpstrFile = nom;
    ofn.nMaxFile = 255;
    ofn.lpstrFilter = filtre.c_str();
    const auto d = kelm_plateforme::Dialogue_fichier_qt(ofn, false);
    std::vector<std::string> lus;
    for (const QString& f : d->nameFilters()) lus.push_back(f.toStdString());
    // A description that already shows its patterns is kept as it is. Otherwise they are appended,
    // with spaces for semicolons: "Structures" becomes "Structures (*.por *.txt)".
    EXPECT_EQ(lus, c.attendu) << c.attendu.front();
  }

  // The examples installed beside the program are among the places.
  const std::string exemples = kelm_plateforme::Dossier_programme() + "exemples";
  // The rest needs the examples folder beside the test program, so its absence ends the test with
  // the path shown.
  ASSERT_TRUE(fs::is_directory(exemples)) << exemples;
  EXPECT_EQ(kelm_plateforme::Dossier_exemples(), exemples);
  char nom[256] = "";
  OPENFILENAMEA ofn{};
  ofn.lpstrFile = nom;
  ofn.nMaxFile = 255;
  const auto d = kelm_plateforme::Dialogue_fichier_qt(ofn, true);
  EXPECT_TRUE(d->sidebarUrls().contains(QUrl::fromLocalFile(QString::fromStdString(exemples))));
}

using Dialogue_impression = Reponses;

TEST_F(Dialogue_impression, Imprimante_par_defaut_sans_rien_montrer_puis_reglage_garde) {
  Dossier_temporaire dossier;
  // Names a PDF file inside the scratch folder for the print calls below; the last argument
  // replaces a value already set.
  setenv("KELM_FICHIER_PDF", (dossier.Chemin() / "sortie.pdf").c_str(), 1);
  PRINTDLGA pd{};
  pd.lStructSize = 66;
  pd.Flags = PD_RETURNDEFAULT;
  // Nothing queued: PD_RETURNDEFAULT shows nothing, whether or not a printer is installed.
  ASSERT_TRUE(PrintDlgA(&pd));
  EXPECT_NE(pd.hDevMode, nullptr);
  EXPECT_NE(pd.hDevNames, nullptr);
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
  // Kept to check later that the dialogs go on using this same handle and do not put another in
  // its place.
  const HGLOBAL mode = pd.hDevMode;
  // Asked again with the handles set, Windows refuses.
  EXPECT_FALSE(PrintDlgA(&pd));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(PDERR_RETDEFFAILURE));

  // The print dialog for one copy, no page numbers, no selection, with a DC.
  pd.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
  pd.nCopies = 1;
  kelm_test::Attendre_impression(IDOK);
  ASSERT_TRUE(PrintDlgA(&pd));
  EXPECT_EQ(pd.hDevMode, mode);
  ASSERT_NE(pd.hDC, nullptr);
  EXPECT_GT(GetDeviceCaps(pd.hDC, HORZRES), 0);
  // With PD_RETURNDC the caller owns the printer DC and has to delete it.
  DeleteDC(pd.hDC);
  pd.hDC = nullptr;

  kelm_test::Attendre_impression(IDCANCEL);
  pd.Flags = PD_PRINTSETUP;
  EXPECT_FALSE(PrintDlgA(&pd));
  // Cancelling returns FALSE with error 0, unlike the refusal above, and the settings handle stays
  // as it was.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(pd.hDevMode, mode);
  EXPECT_TRUE(kelm_test::Echecs_reponses().empty());
  // The environment belongs to the whole process, so later tests must not inherit a path in a
  // folder about to go.
  unsetenv("KELM_FICHIER_PDF");
}
