/*
 * Checks the Windows module calls as the platform layer provides them: loading message libraries,
 * fetching texts by number, naming the running program and looking up registered procedures. A
 * module handle comes from LoadLibraryA or GetModuleHandleA and is then passed to LoadStringA,
 * GetProcAddress or FreeLibrary. Loads are counted, so each one needs its own release.
 */
#include "windows.h"

#include "kernel/modules.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace {

const std::string bibliotheque_essai = std::string(KELM_TEST_DATA) + "/kernel/MESSTEST6.DLL";

// The filler 0x7F shows up if the call writes nothing; the text is read up to the first null.
std::string Texte(HINSTANCE module, UINT numero, int taille = 256, int* longueur = nullptr) {
  std::string tampon(size_t(taille), '\x7F');
  const int n = LoadStringA(module, numero, tampon.data(), taille);
  if (longueur) *longueur = n;
  return std::string(tampon.c_str());
}

INT_PTR WINAPI Procedure_essai() { return 42; }
BOOL WINAPI Procedure_typee(const int* x) { return *x == 7; }

}  // namespace

TEST(Kernel_modules, Texte_par_numero_present_absent_et_trop_long) {
  HMODULE m = LoadLibraryA(bibliotheque_essai.c_str());
  ASSERT_NE(m, nullptr);
  int n = 0;
  EXPECT_EQ(Texte(m, 1, 256, &n), "premier");  // the first of two equal numbers
  EXPECT_EQ(n, 7);
  EXPECT_EQ(Texte(m, 2), "deux mots  ");
  EXPECT_EQ(Texte(m, 7), "\xE9t\xE9");  // UTF-8 in the file, CP1252 for the system
  EXPECT_EQ(Texte(m, 99, 256, &n), "");
  EXPECT_EQ(n, 0);
  // Ten bytes hold nine characters and the null, and the length returned is that of the cut text.
  EXPECT_EQ(Texte(m, 5, 10, &n), "xxxxxxxxx");
  EXPECT_EQ(n, 9);
  EXPECT_EQ(Texte(m, 5, 256).size(), 100u);  // the catalogue keeps it; callers cut to 80
  EXPECT_EQ(Texte(m, 3), "");  // "3x" is not a number
  EXPECT_TRUE(FreeLibrary(m));
}

TEST(Kernel_modules, Bibliotheques_des_messages_du_dossier_du_programme) {
  char programme[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, programme, sizeof programme);
  char attendu[MAX_PATH] = {};
  // readlink adds no null, so the length k bounds the string.
  const ssize_t k = readlink("/proc/self/exe", attendu, sizeof attendu - 1);
  ASSERT_GT(k, 0);
  EXPECT_EQ(std::string(programme, n), std::string(attendu, size_t(k)));

  const std::string dossier = kelm_plateforme::Dossier_programme();
  HMODULE francais = LoadLibraryA((dossier + "messkelm6.dll").c_str());
  // A bare name is enough, in any case; the other library is given by its full path.
  HMODULE anglais = LoadLibraryA("MESSANG6.DLL");
  ASSERT_NE(francais, nullptr);
  ASSERT_NE(anglais, nullptr);
  EXPECT_EQ(Texte(francais, 8), "mars");
  EXPECT_EQ(Texte(francais, 13), "ao\xFBt");
  EXPECT_EQ(Texte(anglais, 8), "March");
  char chemin[MAX_PATH];
  GetModuleFileNameA(francais, chemin, sizeof chemin);
  // The name asked for ends in .dll, but the module reports the text catalogue that it stands for.
  EXPECT_EQ(std::string(chemin), dossier + "messages/messkelm6.txt");
  EXPECT_EQ(GetModuleHandleA("messang6.dll"), anglais);
  FreeLibrary(francais);
  FreeLibrary(anglais);
}

TEST(Kernel_modules, Compter_les_chargements_et_refuser_le_reste) {
  HMODULE a = LoadLibraryA(bibliotheque_essai.c_str());
  HMODULE b = LoadLibraryA(bibliotheque_essai.c_str());
  EXPECT_EQ(a, b);
  EXPECT_TRUE(FreeLibrary(a));
  // One release out of two: the library must still answer.
  EXPECT_EQ(Texte(b, 1), "premier");
  EXPECT_TRUE(FreeLibrary(b));
  // The count has reached zero, so the handle is no longer valid.
  EXPECT_FALSE(FreeLibrary(b));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));

  // Shared objects of the system are refused like missing names, even by full path.
  for (const char* nom : {"absente6.dll", "libc.so.6", "/lib/x86_64-linux-gnu/libm.so.6", ""}) {
    EXPECT_EQ(LoadLibraryA(nom), nullptr) << nom;
    EXPECT_NE(GetLastError(), DWORD(ERROR_SUCCESS));
  }
}

TEST(Kernel_modules, Nom_du_programme_coupe_au_tampon) {
  char tampon[5];
  // A cut name returns the full buffer size, 5, for four characters and a null.
  EXPECT_EQ(GetModuleFileNameA(nullptr, tampon, sizeof tampon), 5u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::string(tampon), kelm_plateforme::Chemin_programme().substr(0, 4));
}

TEST(Kernel_modules, Controles_communs_et_leurs_procedures) {
  // The common controls are there without having been loaded, and loading them gives the same
  // handle.
  HMODULE comctl = GetModuleHandleA("COMCTL32.DLL");
  ASSERT_NE(comctl, nullptr);
  EXPECT_EQ(LoadLibraryA("comctl32.dll"), comctl);
  EXPECT_EQ(GetModuleHandleA(nullptr), GetModuleHandleA(nullptr));
  EXPECT_NE(GetModuleHandleA(nullptr), comctl);
  EXPECT_EQ(GetModuleHandleA("user32.dll"), nullptr);
  kelm_plateforme::Enregistrer_procedure("comctl32.dll", "Procedure_essai", &Procedure_essai);
  FARPROC p = GetProcAddress(comctl, "Procedure_essai");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p(), 42);
  kelm_plateforme::Enregistrer_procedure("comctl32.dll", "Procedure_typee", &Procedure_typee);
  // The step through void (*)() keeps compilers from warning about a cast between unlike function
  // types. The call itself must use the true signature.
  auto typee = reinterpret_cast<BOOL(WINAPI*)(const int*)>(
      reinterpret_cast<void (*)()>(GetProcAddress(comctl, "Procedure_typee")));
  ASSERT_NE(typee, nullptr);
  const int sept = 7;
  EXPECT_TRUE(typee(&sept));
  EXPECT_EQ(GetProcAddress(comctl, "Absente"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PROC_NOT_FOUND));
}
