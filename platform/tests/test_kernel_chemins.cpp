/*
 * Exercises the Windows file calls, and the path helpers beneath them, on real files in a Linux
 * folder. A fixture fills a temporary folder with names in mixed case, and the tests reach them
 * through backslash paths in another case. They then check the result from both sides: the return
 * value and last error that a Windows caller sees, and the names and contents left on the disk.
 * The last error must be read straight after the call it belongs to, since a later call may change
 * it.
 */
#include "windows.h"

#include "kernel/chemins.h"
#include "test_kernel_outils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

using kelm_test_noyau::Dossier_temporaire;
using kelm_test_noyau::Ecrire;
using kelm_test_noyau::Lire;
namespace kp = kelm_plateforme;

namespace {

class Chemins : public ::testing::Test {
 protected:
  // Each file contains its own name as given here, so a later read tells which file was moved or
  // copied. The folders must exist before the file inside them is written.
  void SetUp() override {
    std::filesystem::create_directories(d / "sous/Dossier");
    for (const char* nom : {"Modele.POR", "x.por", "x.pored", "$O12$", "$O3$.tmp", "$Otemp.txt", "autre.txt",
                            "SANSPOINT", "r.e1", "sous/Dossier/Fic.txt"})
      Ecrire(d / nom, nom);
  }
  // Turns every slash into a backslash, those of the temporary folder included, so the code under
  // test gets a path wholly in Windows form.
  std::string Windows(const std::string& nom) const {
    std::string s = d.chemin() + "\\" + nom;
    for (char& c : s)
      if (c == '/') c = '\\';
    return s;
  }
  // Returns the names in the order in which the search yields them, without sorting; the tests
  // that compare lists therefore also fix that order. A search that finds nothing gives an empty
  // list.
  std::vector<std::string> Trouver(const std::string& motif) const {
    std::vector<std::string> noms;
    WIN32_FIND_DATAA donnees;
    HANDLE h = FindFirstFileA(motif.c_str(), &donnees);
    if (h == INVALID_HANDLE_VALUE) return noms;
    // FindFirstFileA already delivers the first match, so it is stored before the next one is
    // asked for.
    do noms.push_back(donnees.cFileName);
    while (FindNextFileA(h, &donnees));
    // Checked before FindClose, which could change the last error. A search must end because no
    // file is left, not for another reason.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(h));
    return noms;
  }
  Dossier_temporaire d;
};

}  // namespace

TEST_F(Chemins, Noms_resolus_sans_regard_a_la_casse_ni_au_separateur) {
  struct Cas {
    const char* demande;
    const char* trouve;
  } const cas[] = {
      {"MODELE.por", "Modele.POR"},
      {"SOUS\\dossier\\FIC.TXT", "sous/Dossier/Fic.txt"},
      {"sous/DOSSIER\\fic.txt", "sous/Dossier/Fic.txt"},
      {"Sous\\Dossier\\", "sous/Dossier/"},
      {"NOUVEAU.E1", "NOUVEAU.E1"},  // absent: the case given is kept
      {"SOUS\\Nouveau\\A.TXT", "sous/Nouveau/A.TXT"},
      {"x.por", "x.por"},
  };
  // Each existing part of a path takes the case found on disk, and a missing part keeps the case
  // asked for: "SOUS\Nouveau\A.TXT" becomes "sous/Nouveau/A.TXT". A trailing separator survives.
  for (const Cas& c : cas) EXPECT_EQ(kp::Resoudre_chemin(Windows(c.demande)), d / c.trouve) << c.demande;
  EXPECT_TRUE(kp::Existe(Windows("modele.por")));
  EXPECT_FALSE(kp::Existe(Windows("modele.pot")));
  EXPECT_TRUE(kp::Est_dossier(Windows("SOUS")));
}

// The rules of the dot: "*.*" also matches a name without one, as "SANSPOINT", and "*." matches
// only names without one, so "abc" but not "a.b". A "?" takes one character, so "?.por" refuses
// "xy.por". The pattern must cover the whole name: "*.por" refuses "x.pored".
TEST(Chemins_motifs, Motifs_windows_sans_regard_a_la_casse) {
  struct Cas {
    const char* motif;
    const char* nom;
    bool attendu;
  } const cas[] = {
      {"*.*", "SANSPOINT", true},    {"*.*", "a.b.c", true},        {"*.por", "X.POR", true},
      {"*.por", "x.pored", false},   {"*.POR", "modele.por", true}, {"$O*.*", "$o12$", true},
      {"$O*.*", "$Otemp.txt", true}, {"$O*.*", "a$O", false},       {"*.", "abc", true},
      {"*.", "a.b", false},          {"?.por", "x.por", true},      {"?.por", "xy.por", false},
      {"*", "n'importe", true},      {"a*b*c", "aXbYbZc", true},    {"a*b*c", "aXbYbZ", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(kp::Motif_correspond(c.motif, c.nom), c.attendu) << c.motif << " " << c.nom;
}

TEST_F(Chemins, Recherche_de_fichiers_par_motif) {
  EXPECT_EQ(Trouver(Windows("$O*.*")), (std::vector<std::string>{"$O12$", "$O3$.tmp", "$Otemp.txt"}));
  EXPECT_EQ(Trouver(Windows("*.POR")), (std::vector<std::string>{"Modele.POR", "x.por"}));
  // "." and ".." come first, as in a Windows listing, and only where the pattern matches them:
  // "$O*.*" above does not bring them.
  EXPECT_EQ(Trouver(Windows("SOUS\\DOSSIER\\*.*")), (std::vector<std::string>{".", "..", "Fic.txt"}));
  // A name without wildcards is a valid search too, and returns the case on disk rather than the
  // one asked for.
  EXPECT_EQ(Trouver(Windows("modele.por")), (std::vector<std::string>{"Modele.POR"}));
  WIN32_FIND_DATAA donnees;
  EXPECT_EQ(FindFirstFileA(Windows("*.xyz").c_str(), &donnees), INVALID_HANDLE_VALUE);
  // An existing folder without a match gives "file not found"; a folder that does not exist gives
  // "path not found".
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(FindFirstFileA(Windows("absent\\*.*").c_str(), &donnees), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
  ASSERT_NE(FindFirstFileA(Windows("sous").c_str(), &donnees), INVALID_HANDLE_VALUE);
  EXPECT_TRUE(donnees.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(Chemins, Lettres_de_lecteur_vers_dossiers_linux) {
  // The variable named after a drive letter sets the Linux folder that stands for that drive.
  setenv("KELM_LECTEUR_D", d.chemin().c_str(), 1);
  EXPECT_EQ(kp::Resoudre_chemin("d:\\SOUS\\dossier\\fic.txt"), d / "sous/Dossier/Fic.txt");
  // Without a backslash after the colon the name still starts from the drive's folder.
  EXPECT_EQ(kp::Resoudre_chemin("D:modele.por"), d / "Modele.POR");
  unsetenv("KELM_LECTEUR_D");
  // With no variable set, C: falls back to the home folder, and E: below to /mnt/e.
  unsetenv("KELM_LECTEUR_C");
  const char* maison = std::getenv("HOME");
  EXPECT_EQ(kp::Chemin_linux("C:\\KELM6\\execkelm\\"), std::string(maison ? maison : "/") + "/KELM6/execkelm/");
  EXPECT_EQ(kp::Chemin_linux("e:\\x"), "/mnt/e/x");
}

TEST_F(Chemins, Creer_par_dessus_un_nom_de_casse_differente_remplace_ce_fichier) {
  HANDLE h =
      CreateFileA(Windows("R.E1").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // CREATE_ALWAYS succeeds on an existing file and still sets this code; it says that a file was
  // replaced and is no failure.
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  DWORD ecrits = 0;
  ASSERT_TRUE(WriteFile(h, "neuf", 4, &ecrits, nullptr));
  EXPECT_TRUE(CloseHandle(h));
  // The first close ends the handle's life, so a second one must be refused.
  EXPECT_FALSE(CloseHandle(h));
  EXPECT_EQ(Lire(d / "r.e1"), "neuf");
  // The disk tells "R.E1" from "r.e1", so a second file beside the first would show that the name
  // was not resolved.
  EXPECT_FALSE(std::filesystem::exists(d / "R.E1"));
}

// Exclusive creation must not follow a link: "$O7$" points to "cible", and a write through it
// would change the target. The three ways to create are tried, and the target's text must stay as
// it was.
TEST_F(Chemins, Creation_exclusive_refuse_un_nom_existant_ou_un_lien) {
  Ecrire(d / "cible", "intact");
  ASSERT_EQ(symlink((d / "cible").c_str(), (d / "$O7$").c_str()), 0);
  EXPECT_EQ(CreateFileA(Windows("$o7$").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));
  EXPECT_LT(kp::Creer_exclusif(d / "$O7$"), 0);
  EXPECT_LT(kp::Creer_exclusif(Windows("$o12$")), 0);
  // "x" in the mode asks for exclusive creation, so an existing name yields no stream.
  EXPECT_EQ(kp::Ouvrir_flux(Windows("$O7$"), "wx"), nullptr);
  EXPECT_EQ(Lire(d / "cible"), "intact");
  std::FILE* flux = kp::Ouvrir_flux(Windows("$O9$"), "wx");
  ASSERT_NE(flux, nullptr);
  std::fputs("neuf", flux);
  std::fclose(flux);
  EXPECT_EQ(Lire(d / "$O9$"), "neuf");
  const int fd = kp::Creer_exclusif(Windows("$O8$"));
  ASSERT_GE(fd, 0);
  struct stat s;
  ASSERT_EQ(fstat(fd, &s), 0);
  // Only the owner may read and write the new file; the mask keeps the permission bits and drops
  // the file type.
  EXPECT_EQ(s.st_mode & 0777, 0600u);
  close(fd);
}

// The steps build on one another: "SANSPOINT" first receives the text of "autre.txt" by a move,
// then that of "r.e1" by a copy. Reordering them changes the expected contents.
TEST_F(Chemins, Effacer_deplacer_copier) {
  EXPECT_TRUE(DeleteFileA(Windows("MODELE.POR").c_str()));
  EXPECT_FALSE(std::filesystem::exists(d / "Modele.POR"));
  EXPECT_FALSE(DeleteFileA(Windows("MODELE.POR").c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(DeleteFileA(Windows("absent\\x.por").c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
  // DeleteFileA is for files and must refuse a folder.
  EXPECT_FALSE(DeleteFileA(Windows("sous").c_str()));

  // A plain move does not overwrite; only MOVEFILE_REPLACE_EXISTING below allows it.
  EXPECT_FALSE(MoveFileA(Windows("X.POR").c_str(), Windows("AUTRE.TXT").c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(MoveFileA(Windows("X.POR").c_str(), Windows("sous\\Y.POR").c_str()));
  EXPECT_EQ(Lire(d / "sous/Y.POR"), "x.por");
  EXPECT_TRUE(MoveFileExA(Windows("autre.txt").c_str(), Windows("SANSPOINT").c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(Lire(d / "SANSPOINT"), "autre.txt");

  // The last argument TRUE means "fail if the target exists"; with FALSE the same copy replaces
  // it.
  EXPECT_FALSE(CopyFileA(Windows("r.e1").c_str(), Windows("SANSpoint").c_str(), TRUE));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));
  EXPECT_EQ(Lire(d / "SANSPOINT"), "autre.txt");
  EXPECT_TRUE(CopyFileA(Windows("r.e1").c_str(), Windows("SANSpoint").c_str(), FALSE));
  EXPECT_EQ(Lire(d / "SANSPOINT"), "r.e1");
  EXPECT_TRUE(CopyFileA(Windows("R.E1").c_str(), Windows("copie.e1").c_str(), TRUE));
  EXPECT_EQ(Lire(d / "copie.e1"), "r.e1");
  EXPECT_FALSE(CopyFileA(Windows("absent").c_str(), Windows("copie2").c_str(), FALSE));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

TEST_F(Chemins, Dossiers_courant_et_attributs) {
  // The current folder belongs to the whole process, so it is saved here and put back before the
  // temporary folder goes away.
  char avant[MAX_PATH];
  ASSERT_GT(GetCurrentDirectoryA(sizeof avant, avant), 0u);
  ASSERT_TRUE(SetCurrentDirectoryA(Windows("SOUS\\DOSSIER").c_str()));
  char ici[MAX_PATH];
  const DWORD n = GetCurrentDirectoryA(sizeof ici, ici);
  // The system reports the current folder with links resolved, hence the canonical form.
  EXPECT_EQ(std::string(ici, n), std::filesystem::canonical(d / "sous/Dossier").string());
  // When the buffer is too small the call returns the size needed, with the final null, whereas n
  // on success leaves the null out.
  EXPECT_EQ(GetCurrentDirectoryA(2, ici), n + 1);
  // A relative name starts from the new current folder. Were the file not found,
  // INVALID_FILE_ATTRIBUTES has all bits set and the test would fail.
  EXPECT_EQ(GetFileAttributesA("FIC.TXT") & FILE_ATTRIBUTE_DIRECTORY, 0u);
  ASSERT_TRUE(SetCurrentDirectoryA(avant));
  EXPECT_FALSE(SetCurrentDirectoryA(Windows("absent").c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));

  EXPECT_EQ(GetFileAttributesA(Windows("absent").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(GetFileAttributesA(Windows("SOUS").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_TRUE(CreateDirectoryA(Windows("neuf").c_str(), nullptr));
  // The folder just made is found again in another case, so no second one may appear beside it.
  EXPECT_FALSE(CreateDirectoryA(Windows("NEUF").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(RemoveDirectoryA(Windows("Neuf").c_str()));

  ULARGE_INTEGER libre, total;
  ASSERT_TRUE(GetDiskFreeSpaceExA(Windows("SOUS\\").c_str(), &libre, &total, nullptr));
  EXPECT_GT(total.QuadPart, 0u);
  EXPECT_LE(libre.QuadPart, total.QuadPart);
}

TEST_F(Chemins, Noms_cp1252_deviennent_utf8_sur_le_disque) {
  // The call receives CP1252, where 0xE9 is an accented e; the name on disk holds the same letter
  // as the two UTF-8 bytes C3 A9.
  HANDLE h = CreateFileA(Windows("\xE9t\xE9.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  EXPECT_TRUE(std::filesystem::exists(d / "\xC3\xA9t\xC3\xA9.txt"));
  // The way back: the search returns the disk name in CP1252 and matches the pattern in that code
  // page.
  EXPECT_EQ(Trouver(Windows("*t\xE9.TXT")), (std::vector<std::string>{"\xE9t\xE9.txt"}));
}

TEST_F(Chemins, Lecture_et_position_par_handle) {
  HANDLE h = CreateFileA(Windows("SOUS\\DOSSIER\\FIC.TXT").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // The file holds its own path, "sous/Dossier/Fic.txt", which is 20 bytes. Position 5 skips
  // "sous/" and leaves 15 to read.
  EXPECT_EQ(GetFileSize(h, nullptr), 20u);
  EXPECT_EQ(SetFilePointer(h, 5, nullptr, FILE_BEGIN), 5u);
  char tampon[32] = {};
  DWORD lus = 0;
  // Asking for 32 bytes with 15 left succeeds; lus gives the true count.
  ASSERT_TRUE(ReadFile(h, tampon, sizeof tampon, &lus, nullptr));
  EXPECT_EQ(std::string(tampon, lus), "Dossier/Fic.txt");
  CloseHandle(h);
  EXPECT_EQ(CreateFileA(Windows("absent.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

// A caller tells a missing folder (3) from a missing file (2) by the code.
TEST_F(Chemins, Dossier_absent_distingue_du_fichier_absent) {
  // Tells only whether the open worked. A failed open makes no further file call, so its last
  // error is still there for the loop to check.
  const auto ouvrir = [&](const char* nom, DWORD creation) {
    HANDLE h = CreateFileA(Windows(nom).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, creation, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    return h != INVALID_HANDLE_VALUE;
  };
  // One call bound to fail, with the code it must leave. A file used as a folder, as in
  // "r.e1\x.txt", counts as a missing path.
  struct Cas {
    const char* quoi;
    std::function<bool()> appel;
    DWORD code;
  } cas[] = {
      {"ouvrir un fichier absent", [&] { return ouvrir("absent.txt", OPEN_EXISTING); }, ERROR_FILE_NOT_FOUND},
      {"ouvrir dans un dossier absent", [&] { return ouvrir("absent\\x.txt", OPEN_EXISTING); }, ERROR_PATH_NOT_FOUND},
      {"tronquer dans un dossier absent", [&] { return ouvrir("absent\\x.txt", TRUNCATE_EXISTING); },
       ERROR_PATH_NOT_FOUND},
      {"creer dans un dossier absent", [&] { return ouvrir("absent\\x.txt", CREATE_ALWAYS); }, ERROR_PATH_NOT_FOUND},
      {"creer sous un fichier", [&] { return ouvrir("r.e1\\x.txt", CREATE_NEW); }, ERROR_PATH_NOT_FOUND},
      {"chercher dans un dossier absent",
       [&] {
         WIN32_FIND_DATAA donnees;
         return FindFirstFileA(Windows("absent\\*.*").c_str(), &donnees) != INVALID_HANDLE_VALUE;
       },
       ERROR_PATH_NOT_FOUND},
      {"chercher un motif sans fichier",
       [&] {
         WIN32_FIND_DATAA donnees;
         return FindFirstFileA(Windows("*.absent").c_str(), &donnees) != INVALID_HANDLE_VALUE;
       },
       ERROR_FILE_NOT_FOUND},
      {"dossier sous un parent absent",
       [&] { return CreateDirectoryA(Windows("absent\\neuf").c_str(), nullptr) != FALSE; }, ERROR_PATH_NOT_FOUND},
      {"deplacer vers un dossier absent",
       [&] { return MoveFileA(Windows("r.e1").c_str(), Windows("absent\\r.e1").c_str()) != FALSE; },
       ERROR_PATH_NOT_FOUND},
      {"deplacer un fichier absent",
       [&] { return MoveFileA(Windows("absent.txt").c_str(), Windows("y.txt").c_str()) != FALSE; },
       ERROR_FILE_NOT_FOUND},
      {"copier vers un dossier absent",
       [&] { return CopyFileA(Windows("r.e1").c_str(), Windows("absent\\r.e1").c_str(), FALSE) != FALSE; },
       ERROR_PATH_NOT_FOUND},
  };
  for (const Cas& c : cas) {
    // Cleared so that a code left by the previous case cannot pass for this one.
    SetLastError(0);
    EXPECT_FALSE(c.appel()) << c.quoi;
    EXPECT_EQ(GetLastError(), c.code) << c.quoi;
  }
  // A move that failed must leave its source in place.
  EXPECT_TRUE(std::filesystem::exists(d / "r.e1"));
}
