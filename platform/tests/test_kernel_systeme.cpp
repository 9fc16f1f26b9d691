/*
 * Compares the Win32 answers about the machine and the process with facts taken straight from
 * Linux: /proc/cpuinfo, sysinfo, uname and localtime_r. The registry tests allow one key with one
 * value and expect a refusal for the other paths tried. The heap tests read the byte and block
 * counters before and after known allocations, with a small tolerance. The rest covers file
 * version blocks and conversions between code pages, including characters that have no equivalent.
 */
#include "kernel/tas.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

namespace {

const char* const cle_processeur = "Hardware\\Description\\System\\CentralProcessor\\0";

// The first processor's frequency, read here on its own from /proc/cpuinfo.
long Frequence_de_cpuinfo() {
  std::ifstream f("/proc/cpuinfo");
  std::string ligne;
  // rfind from position 0 tests for a prefix. In a line such as "cpu MHz : 2399.6" the text after
  // the colon goes to atof, which skips the blank, and lround gives 2400.
  while (std::getline(f, ligne))
    if (ligne.rfind("cpu MHz", 0) == 0) return std::lround(std::atof(ligne.c_str() + ligne.find(':') + 1));
  // Some machines have no such line; -1 tells the test to expect a missing value.
  return -1;
}

}  // namespace

TEST(Kernel_registre, Frequence_du_processeur_et_rien_d_autre) {
  HKEY cle = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, cle_processeur, 0, KEY_QUERY_VALUE, &cle), ERROR_SUCCESS);
  const long attendue = Frequence_de_cpuinfo();
  // taille goes in as the buffer size and comes back as the size of the value.
  DWORD type = 0, mhz = 0, taille = sizeof mhz;
  const LSTATUS lu = RegQueryValueExA(cle, "~MHz", nullptr, &type, reinterpret_cast<LPBYTE>(&mhz), &taille);
  // A frequency that cannot be read is reported as a missing value, not as zero.
  if (attendue < 0) {
    EXPECT_EQ(lu, ERROR_FILE_NOT_FOUND);
  } else {
    ASSERT_EQ(lu, ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_DWORD));
    EXPECT_EQ(taille, 4u);
    EXPECT_EQ(long(mhz), attendue);
    // Two bytes cannot hold a DWORD: the call must fail and still give the size needed, 4.
    BYTE petit[2];
    DWORD taille_petite = sizeof petit;
    EXPECT_EQ(RegQueryValueExA(cle, "~MHz", nullptr, nullptr, petit, &taille_petite), ERROR_MORE_DATA);
    EXPECT_EQ(taille_petite, 4u);
  }
  EXPECT_EQ(RegQueryValueExA(cle, "ProcessorNameString", nullptr, &type, nullptr, &taille), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegCloseKey(cle), ERROR_SUCCESS);
  // The handle was closed just above, so using it again must be refused.
  EXPECT_EQ(RegQueryValueExA(cle, "~MHz", nullptr, &type, reinterpret_cast<LPBYTE>(&mhz), &taille),
            ERROR_INVALID_HANDLE);

  // The cases are the right path under the wrong root, an unrelated key, a processor number that
  // is too high, a sub-key below the known key, and an empty path.
  struct Absente {
    HKEY racine;
    const char* chemin;
  } const absentes[] = {
      {HKEY_CURRENT_USER, cle_processeur},
      {HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion"},
      {HKEY_LOCAL_MACHINE, "Hardware\\Description\\System\\CentralProcessor\\99999"},
      {HKEY_LOCAL_MACHINE, "Hardware\\Description\\System\\CentralProcessor\\0\\x"},
      {HKEY_LOCAL_MACHINE, ""},
  };
  for (const Absente& a : absentes) {
    // Starts out non-null so that finding null afterwards proves the failed call wrote to it.
    HKEY h = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyExA(a.racine, a.chemin, 0, KEY_READ, &h), ERROR_FILE_NOT_FOUND) << a.chemin;
    EXPECT_EQ(h, nullptr);
  }
}

TEST(Kernel_systeme, Memoire_selon_le_noyau) {
  MEMORYSTATUS etat{};
  etat.dwLength = sizeof etat;
  GlobalMemoryStatus(&etat);
  struct sysinfo info;
  ASSERT_EQ(sysinfo(&info), 0);
  // sysinfo counts memory in units of mem_unit bytes; multiplying as double avoids overflow in the
  // product.
  const double total = double(info.totalram) * info.mem_unit;
  EXPECT_NEAR(double(etat.dwTotalPhys), total, 4096.0);
  EXPECT_LE(etat.dwAvailPhys, etat.dwTotalPhys);
  EXPECT_GT(etat.dwAvailPhys, 0u);
  EXPECT_LE(etat.dwMemoryLoad, 100u);
  EXPECT_GE(etat.dwTotalPageFile, etat.dwAvailPageFile);
  EXPECT_GT(etat.dwAvailVirtual, 0u);
  // Strictly less, because the running process already occupies part of its address space.
  EXPECT_LT(etat.dwAvailVirtual, etat.dwTotalVirtual);
}

TEST(Kernel_systeme, Tas_compte_les_allocations) {
  const SIZE_T octets = Octets_tas_en_usage();
  const SIZE_T blocs = Blocs_tas_en_usage();
  auto bloc = std::make_unique<char[]>(1 << 20);
  // At least, not exactly: the counters may include more than the bytes asked for.
  EXPECT_GE(Octets_tas_en_usage(), octets + (1 << 20));
  EXPECT_GE(Blocs_tas_en_usage(), blocs + 1);
  bloc.reset();
  // The counters are unsigned, so they are cast before subtracting; otherwise a count slightly
  // below the start would wrap to a huge value.
  EXPECT_LT(std::llabs(static_cast<long long>(Octets_tas_en_usage()) - static_cast<long long>(octets)), 4096);
}

TEST(Kernel_systeme, Horloges) {
  const DWORD avant = GetTickCount();
  Sleep(30);
  // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF0 to 0x10 gives 0x20,
  // that is 32 ms.
  const DWORD ecoule = GetTickCount() - avant;
  EXPECT_GE(ecoule, 30u);
  EXPECT_LT(ecoule, 5000u);

  SYSTEMTIME maintenant;
  GetLocalTime(&maintenant);
  const std::time_t t = std::time(nullptr);
  std::tm local;
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0, while SYSTEMTIME holds the full year and months
  // from 1. Both number the days of the week from Sunday = 0.
  EXPECT_EQ(maintenant.wYear, local.tm_year + 1900);
  EXPECT_EQ(maintenant.wMonth, local.tm_mon + 1);
  EXPECT_EQ(maintenant.wDay, local.tm_mday);
  EXPECT_EQ(maintenant.wDayOfWeek, local.tm_wday);
  EXPECT_LT(maintenant.wMilliseconds, 1000);
}

TEST(Kernel_systeme, Versions_du_noyau_et_des_fichiers) {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(GetVersionExA(&version));
  utsname u;
  ASSERT_EQ(uname(&u), 0);
  unsigned majeure = 0, mineure = 0;
  // sscanf stops after the second number, so whatever follows it in the release string is ignored.
  std::sscanf(u.release, "%u.%u", &majeure, &mineure);
  EXPECT_EQ(version.dwMajorVersion, majeure);
  EXPECT_EQ(version.dwMinorVersion, mineure);
  EXPECT_EQ(version.dwPlatformId, DWORD(VER_PLATFORM_WIN32_NT));
  // Only the start is compared: the text must begin with the system name and release, and more may
  // follow.
  EXPECT_EQ(std::string(version.szCSDVersion).rfind(std::string(u.sysname) + " " + u.release, 0), 0u);

  char programme[MAX_PATH];
  GetModuleFileNameA(nullptr, programme, sizeof programme);
  // The major version sits in the high word and the minor in the low word: (6 << 16) | 15 is
  // 0x0006000F, version 6.15. The common controls library answers 6.0 both by its bare name and by
  // a full path in capitals.
  struct Cas {
    std::string fichier;
    DWORD attendu;
  } const cas[] = {{programme, (6u << 16) | 15u}, {"comctl32.dll", 6u << 16}, {"C:\\WINDOWS\\COMCTL32.DLL", 6u << 16}};
  for (const Cas& c : cas) {
    DWORD inutilise = 1;
    const DWORD taille = GetFileVersionInfoSizeA(c.fichier.c_str(), &inutilise);
    ASSERT_GT(taille, 0u) << c.fichier;
    std::string bloc(taille, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(c.fichier.c_str(), 0, taille, bloc.data()));
    VS_FIXEDFILEINFO* fixe = nullptr;
    UINT longueur = 0;
    // The path "\\" asks for the root block. The pointer it returns lies inside bloc, so bloc must
    // outlive fixe.
    ASSERT_TRUE(VerQueryValueA(bloc.data(), "\\", reinterpret_cast<LPVOID*>(&fixe), &longueur));
    EXPECT_EQ(fixe->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixe->dwFileVersionMS, c.attendu) << c.fichier;
    EXPECT_EQ(fixe->dwFileVersionLS, 0u);
  }
  // A file without version information has size 0, and the second parameter may be null.
  EXPECT_EQ(GetFileVersionInfoSizeA("/etc/hostname", nullptr), 0u);
}

TEST(Kernel_pages_de_codes, Ansi_et_oem) {
  // CP850 positions of the code page's published table.
  struct Cas {
    // Bytes are written as escapes, so the test does not depend on the encoding of the source.
    // Each character here exists in both code pages, which is why the way back must restore the
    // original exactly.
    const char* ansi;
    const char* oem;
  } const cas[] = {
      {"abc XYZ 019", "abc XYZ 019"},
      {"\xE9\xE8\xEA\xE0\xE7\xF9", "\x82\x8A\x88\x85\x87\x97"},  // é è ê à ç ù
      {"\xC9\xC7\xD6\xDC\xDF", "\x90\x80\x99\x9A\xE1"},  // É Ç Ö Ü ß
      {"\xB0\xB1\xB2\xB5\xA3\xA7", "\xF8\xF1\xFD\xE6\x9C\xF5"},  // ° ± ² µ £ §
  };
  for (const Cas& c : cas) {
    char oem[64];
    ASSERT_TRUE(CharToOemA(c.ansi, oem));
    EXPECT_STREQ(oem, c.oem) << c.ansi;
    char retour[64];
    ASSERT_TRUE(OemToCharA(oem, retour));
    EXPECT_STREQ(retour, c.ansi);
  }
  char oem[8];
  CharToOemA("\x80\x99", oem);  // the euro and trade-mark signs have no CP850 place
  EXPECT_STREQ(oem, "??");
  char ansi[8];
  OemToCharA("\xB0\xC9", ansi);  // box-drawing characters have no CP1252 place
  EXPECT_STREQ(ansi, "??");
}

TEST(Kernel_pages_de_codes, Multioctet_vers_large) {
  uint16_t large[8] = {};
  // With an output size of 0 nothing is written and the call returns the room needed.
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "\x80\xE9\x9C", 3, nullptr, 0), 3);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\x80\xE9\x9C", 3, large, 8), 3);
  // In code page 1252 the byte 0x80 is the euro sign, U+20AC, and 0x9C is U+0153, so simply
  // widening the bytes would fail here.
  EXPECT_EQ(large[0], 0x20AC);
  EXPECT_EQ(large[1], 0x00E9);
  EXPECT_EQ(large[2], 0x0153);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "ab", -1, large, 8), 3);  // the null counts
  EXPECT_EQ(large[2], 0);
  // Six characters do not fit in two places: the result is 0, not a partial count.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abcdef", 6, large, 2), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xC3\xA9\xF0\x9F\x98\x80", 6, large, 8), 3);  // é and a surrogate pair
  // The four-byte sequence is U+1F600. Less 0x10000 that leaves 0xF600; its upper ten bits, 0x3D,
  // give 0xD83D and its lower ten, 0x200, give 0xDE00.
  EXPECT_EQ(large[1], 0xD83D);
  EXPECT_EQ(large[2], 0xDE00);

  const uint16_t texte[] = {0x20AC, 0x00E9, 0x4E2D, 0};
  char octets[8] = {};
  BOOL remplace = FALSE;
  // U+4E2D has no place in code page 1252, so it becomes a question mark and sets the flag. The
  // length -1 includes the final null, hence 4.
  EXPECT_EQ(WideCharToMultiByte(1252, 0, texte, -1, octets, 8, nullptr, &remplace), 4);
  EXPECT_STREQ(octets, "\x80\xE9?");
  EXPECT_TRUE(remplace);
}

// What the layer keeps for the process is made outside the count, and a
// block freed by other code than the one that made it still balances.
TEST(Kernel_systeme, Tas_hors_compte_et_liberation_croisee) {
  const SIZE_T octets = Octets_tas_en_usage();
  char* garde = nullptr;
  {
    // Allocations made while this object lives stay out of the count; the closing brace ends that.
    kelm_plateforme::Hors_compte_tas hors_compte;
    garde = new char[1 << 16];
  }
  // The margin is far below the 65536 bytes just allocated, so counting them would fail here.
  EXPECT_LT(Octets_tas_en_usage(), octets + 4096);
  auto compte = std::make_unique<char[]>(1 << 16);
  delete[] garde;  // uncounted: takes nothing off the count
  // Had the delete been deducted, the count would have dropped by 65536, back to about its start,
  // and this would fail.
  EXPECT_GE(Octets_tas_en_usage(), octets + (1 << 16));
  compte.reset();
  EXPECT_LT(std::llabs(static_cast<long long>(Octets_tas_en_usage()) - static_cast<long long>(octets)), 4096);
}
