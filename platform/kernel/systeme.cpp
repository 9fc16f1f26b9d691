// System queries: memory status, tick count and clock, the kernel's version,
// file versions, and the one registry value the system reads (the
// processor's frequency).
#include "win_kernel.h"

#include "kernel/chemins.h"
#include "kernel/erreurs.h"
#include "kernel/modules.h"
#include "kernel/objets_noyau.h"

#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

using namespace kelm_plateforme;

namespace {

// The version of the suite's programs, and of the common controls whose part
// the layer plays.
constexpr DWORD version_programmes_ms = (6u << 16) | 15u;
// Major number in the high word, minor in the low one: 6.0 is 0x00060000.
constexpr DWORD version_comctl_ms = (6u << 16) | 0u;

// Values come in KiB and are stored in bytes: "MemTotal: 1000 kB" gives 1024000. If the file
// cannot be read the map is empty, and GlobalMemoryStatus then sees zeros.
std::map<std::string, uint64_t> Lire_meminfo() {
  std::map<std::string, uint64_t> valeurs;
  std::ifstream f("/proc/meminfo");
  std::string ligne;
  while (std::getline(f, ligne)) {
    const size_t deux_points = ligne.find(':');
    if (deux_points == std::string::npos) continue;
    std::istringstream reste(ligne.substr(deux_points + 1));
    uint64_t kio = 0;
    if (reste >> kio) valeurs[ligne.substr(0, deux_points)] = kio * 1024;
  }
  return valeurs;
}

uint64_t Taille_virtuelle_du_processus() {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind("VmSize:", 0) == 0) {
      // 7 is the length of "VmSize:".
      std::istringstream reste(ligne.substr(7));
      uint64_t kio = 0;
      reste >> kio;
      return kio * 1024;
    }
  return 0;
}

// The monotonic clock does not jump when the date is set, so differences between two readings stay
// usable.
uint64_t Millisecondes_monotones() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return uint64_t(t.tv_sec) * 1000u + uint64_t(t.tv_nsec) / 1000000u;
}

void Remplir_heure(const tm& h, long nanosecondes, LPSYSTEMTIME heure) {
  // tm counts years from 1900 and months from 0, SYSTEMTIME from year 0 and month 1; both number
  // Sunday as 0.
  heure->wYear = WORD(h.tm_year + 1900);
  heure->wMonth = WORD(h.tm_mon + 1);
  heure->wDayOfWeek = WORD(h.tm_wday);
  heure->wDay = WORD(h.tm_mday);
  heure->wHour = WORD(h.tm_hour);
  heure->wMinute = WORD(h.tm_min);
  heure->wSecond = WORD(h.tm_sec);
  heure->wMilliseconds = WORD(nanosecondes / 1000000);
}

// The version resource of a file, when it has one.
bool Version_de(LPCSTR fichier, DWORD& version_ms) {
  if (!fichier || !*fichier) return false;
  std::string nom = Partie_nom(Chemin_linux(fichier));
  for (char& c : nom)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  // Recognised by name alone, with or without a folder; no such file has to exist.
  if (nom == "comctl32.dll" || nom == "comctl32") {
    version_ms = version_comctl_ms;
    return true;
  }
  const std::string chemin = Resoudre_chemin(fichier);
  // Links are followed, so a link to the running program is recognised as the program. The result
  // is allocated by realpath, or null on failure, and both may go to free.
  char* reel = realpath(chemin.c_str(), nullptr);
  const bool meme = reel && Chemin_programme() == reel;
  std::free(reel);
  // The other programs are known by lower-cased name, but the file must exist.
  const bool programme_de_la_suite =
      (nom == "kelmframe" || nom == "kelmsolid" || nom == "kelmbeam" || nom == "dideded") && Est_fichier(chemin);
  if (!meme && !programme_de_la_suite) return false;
  version_ms = version_programmes_ms;
  return true;
}

// The block GetFileVersionInfoA fills: a marker, then the fixed record.
struct Bloc_version {
  // VerQueryValueA compares this to recognise a block that GetFileVersionInfoA filled.
  char marque[8];
  VS_FIXEDFILEINFO fixe;
};
constexpr char marque_bloc[8] = {'k', 'e', 'l', 'm', 'v', 'e', 'r', '\0'};

// A CPU frequency in MHz: /proc/cpuinfo of that processor, else the
// frequency the kernel's cpufreq reports.
std::optional<DWORD> Frequence_processeur(int numero) {
  std::ifstream f("/proc/cpuinfo");
  std::string ligne;
  // No processor section entered yet, so no frequency line can match.
  int courant = -1;
  while (std::getline(f, ligne)) {
    if (ligne.rfind("processor", 0) == 0) {
      const size_t p = ligne.find(':');
      // A line without a colon is numbered by counting on from the one before.
      courant = p == std::string::npos ? courant + 1 : std::atoi(ligne.c_str() + p + 1);
    } else if (courant == numero && ligne.rfind("cpu MHz", 0) == 0) {
      const size_t p = ligne.find(':');
      if (p != std::string::npos) {
        const double mhz = std::atof(ligne.c_str() + p + 1);
        // A zero or unreadable frequency is passed over, which leaves the cpufreq files as the
        // next source.
        if (mhz > 0) return DWORD(std::lround(mhz));
      }
    }
  }
  for (const char* fichier : {"cpuinfo_max_freq", "scaling_cur_freq"}) {
    std::ifstream g("/sys/devices/system/cpu/cpu" + std::to_string(numero) + "/cpufreq/" + fichier);
    uint64_t khz = 0;
    // The files give kHz; adding 500 rounds to the nearest MHz, so 2899999 gives 2900.
    if (g >> khz && khz > 0) return DWORD((khz + 500) / 1000);
  }
  return std::nullopt;
}

// An open processor key. Its own type lets the registry calls tell it, by dynamic_cast, from other
// objects in the same handle table.
struct Cle_processeur : Objet_noyau {
  int numero = 0;
};

bool Egal_sans_casse(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

void WINAPI GlobalMemoryStatus(LPMEMORYSTATUS etat) {
  if (!etat) return;
  const auto m = Lire_meminfo();
  auto Valeur = [&](const char* cle) {
    const auto it = m.find(cle);
    return it == m.end() ? uint64_t(0) : it->second;
  };
  const uint64_t total = Valeur("MemTotal");
  // MemAvailable also counts memory the kernel can reclaim; MemFree serves when it is absent.
  const uint64_t disponible = m.count("MemAvailable") ? Valeur("MemAvailable") : Valeur("MemFree");
  const uint64_t limite = m.count("CommitLimit") ? Valeur("CommitLimit") : total + Valeur("SwapTotal");
  const uint64_t engage = Valeur("Committed_AS");
  // The user half of the 64-bit address space, as the virtual total.
  const uint64_t virtuel_total = (uint64_t(1) << 47) - 1;
  const uint64_t virtuel_pris = Taille_virtuelle_du_processus();
  etat->dwLength = sizeof *etat;
  // With a total of 16000 and 4000 available the load is 75. The min keeps the unsigned
  // subtraction from wrapping, and a total of 0 gives 0 instead of a division by zero.
  etat->dwMemoryLoad = total ? DWORD((total - std::min(disponible, total)) * 100 / total) : 0;
  etat->dwTotalPhys = total;
  etat->dwAvailPhys = disponible;
  etat->dwTotalPageFile = limite;
  // Commitments can exceed the limit when the kernel overcommits; the answer is then 0, not a
  // wrapped value.
  etat->dwAvailPageFile = limite > engage ? limite - engage : 0;
  etat->dwTotalVirtual = virtuel_total;
  etat->dwAvailVirtual = virtuel_total > virtuel_pris ? virtuel_total - virtuel_pris : 0;
}

// Keeps the low 32 bits, so the count starts again from 0 after about 49.7 days. Unsigned
// subtraction of two readings still gives the right interval across one such wrap.
DWORD WINAPI GetTickCount() { return DWORD(Millisecondes_monotones() & 0xFFFFFFFFu); }

uint64_t WINAPI GetTickCount64() { return Millisecondes_monotones(); }

void WINAPI GetLocalTime(LPSYSTEMTIME heure) {
  if (!heure) return;
  timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  tm h;
  localtime_r(&t.tv_sec, &h);
  Remplir_heure(h, t.tv_nsec, heure);
}

void WINAPI GetSystemTime(LPSYSTEMTIME heure) {
  if (!heure) return;
  timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  tm h;
  // UTC, where GetLocalTime uses the time zone of the process.
  gmtime_r(&t.tv_sec, &h);
  Remplir_heure(h, t.tv_nsec, heure);
}

void WINAPI Sleep(DWORD millisecondes) { std::this_thread::sleep_for(std::chrono::milliseconds(millisecondes)); }

BOOL WINAPI GetVersionExA(LPOSVERSIONINFOA version) {
  // The caller must fill in the size before the call; a smaller structure is refused before
  // anything is written.
  if (!version || version->dwOSVersionInfoSize < sizeof(OSVERSIONINFOA)) return Echec(ERROR_INSUFFICIENT_BUFFER);
  utsname u;
  if (uname(&u) != 0) return Echec_errno();
  unsigned majeure = 0, mineure = 0, construction = 0;
  // Reading stops at the first part that does not fit, and numbers not reached stay 0:
  // "6.8.0-45-generic" gives 6, 8 and 0.
  std::sscanf(u.release, "%u.%u.%u", &majeure, &mineure, &construction);
  version->dwMajorVersion = majeure;
  version->dwMinorVersion = mineure;
  version->dwBuildNumber = construction;
  version->dwPlatformId = VER_PLATFORM_WIN32_NT;
  const std::string texte = std::string(u.sysname) + " " + u.release + " " + u.machine;
  // Cuts a long text to the field and still ends it with a zero.
  std::snprintf(version->szCSDVersion, sizeof version->szCSDVersion, "%s", texte.c_str());
  return TRUE;
}

DWORD WINAPI GetFileVersionInfoSizeA(LPCSTR fichier, LPDWORD inutilise) {
  if (inutilise) *inutilise = 0;
  DWORD v;
  if (!Version_de(fichier, v)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  // The caller allocates this many bytes and passes them to GetFileVersionInfoA, which refuses
  // less.
  return sizeof(Bloc_version);
}

BOOL WINAPI GetFileVersionInfoA(LPCSTR fichier, DWORD, DWORD taille, LPVOID donnees) {
  DWORD v;
  if (!Version_de(fichier, v)) return Echec(ERROR_RESOURCE_NAME_NOT_FOUND);
  if (!donnees || taille < sizeof(Bloc_version)) return Echec(ERROR_INSUFFICIENT_BUFFER);
  Bloc_version bloc;
  // Fields not set below, such as the low halves of the versions, read as 0.
  std::memset(&bloc, 0, sizeof bloc);
  std::memcpy(bloc.marque, marque_bloc, sizeof marque_bloc);
  bloc.fixe.dwSignature = 0xFEEF04BD;
  bloc.fixe.dwStrucVersion = 0x00010000;
  bloc.fixe.dwFileVersionMS = bloc.fixe.dwProductVersionMS = v;
  bloc.fixe.dwFileFlagsMask = 0x3F;
  bloc.fixe.dwFileOS = 0x00040004;  // VOS_NT_WINDOWS32
  bloc.fixe.dwFileType = 1;  // VFT_APP
  std::memcpy(donnees, &bloc, sizeof bloc);
  return TRUE;
}

BOOL WINAPI VerQueryValueA(LPCVOID bloc, LPCSTR chemin, LPVOID* valeur, PUINT longueur) {
  if (!bloc || !chemin || !valeur) return Echec(ERROR_INVALID_PARAMETER);
  const auto* b = static_cast<const Bloc_version*>(bloc);
  // Only the root path, a single backslash, is answered; string tables and translations are not in
  // the block.
  if (std::memcmp(b->marque, marque_bloc, sizeof marque_bloc) != 0 || std::strcmp(chemin, "\\") != 0)
    return Echec(ERROR_RESOURCE_NAME_NOT_FOUND);
  *valeur = const_cast<VS_FIXEDFILEINFO*>(&b->fixe);
  // The value handed back points into the caller's block, so it lasts only as long as that block
  // and must not be freed by itself.
  if (longueur) *longueur = sizeof(VS_FIXEDFILEINFO);
  return TRUE;
}

// Opens only the numbered processor keys under HKEY_LOCAL_MACHINE, in either slash style and any
// letter case. The new key stays in the handle table until it is closed.
LSTATUS WINAPI RegOpenKeyExA(HKEY racine, LPCSTR sous_cle, DWORD, REGSAM, PHKEY resultat) {
  if (!resultat) return ERROR_INVALID_PARAMETER;
  *resultat = nullptr;
  const std::string prefixe = "hardware\\description\\system\\centralprocessor\\";
  std::string cle = sous_cle ? sous_cle : "";
  for (char& c : cle)
    if (c == '/') c = '\\';
  // Requiring more than the prefix ensures that at least one character is left for the number.
  if (racine != HKEY_LOCAL_MACHINE || cle.size() <= prefixe.size() ||
      !Egal_sans_casse(cle.substr(0, prefixe.size()), prefixe))
    return ERROR_FILE_NOT_FOUND;
  const std::string numero = cle.substr(prefixe.size());
  // Four digits at most keep atoi well within the range of int.
  if (numero.size() > 4 || numero.find_first_not_of("0123456789") != std::string::npos) return ERROR_FILE_NOT_FOUND;
  const int n = std::atoi(numero.c_str());
  // hardware_concurrency may return 0 when it does not know; one processor is then assumed. With 8
  // processors, 0 to 7 are accepted.
  if (n >= long(std::thread::hardware_concurrency() ? std::thread::hardware_concurrency() : 1))
    return ERROR_FILE_NOT_FOUND;
  auto objet = std::make_unique<Cle_processeur>();
  objet->numero = n;
  *resultat = static_cast<HKEY>(Enregistrer_objet_noyau(std::move(objet)));
  return ERROR_SUCCESS;
}

LSTATUS WINAPI RegQueryValueExA(HKEY cle, LPCSTR valeur, LPDWORD, LPDWORD type, LPBYTE donnees, LPDWORD taille) {
  // Null both for a handle not in the table and for an object of another kind.
  auto* processeur = dynamic_cast<Cle_processeur*>(Objet_de_handle(cle));
  if (!processeur) return ERROR_INVALID_HANDLE;
  if (!valeur || !Egal_sans_casse(valeur, "~MHz")) return ERROR_FILE_NOT_FOUND;
  // Read afresh at each query, and before the size is answered, so a size request fails too when
  // no frequency is known.
  const auto mhz = Frequence_processeur(processeur->numero);
  if (!mhz) return ERROR_FILE_NOT_FOUND;
  if (type) *type = REG_DWORD;
  // A null buffer asks only for the size and type.
  if (!donnees) {
    if (taille) *taille = sizeof(DWORD);
    return ERROR_SUCCESS;
  }
  if (!taille) return ERROR_INVALID_PARAMETER;
  // The needed size is reported so that the caller can retry with a larger buffer.
  if (*taille < sizeof(DWORD)) {
    *taille = sizeof(DWORD);
    return ERROR_MORE_DATA;
  }
  std::memcpy(donnees, &*mhz, sizeof(DWORD));
  *taille = sizeof(DWORD);
  return ERROR_SUCCESS;
}

LSTATUS WINAPI RegCloseKey(HKEY cle) {
  // The predefined roots are constants that were never put in the table, so closing them succeeds
  // and frees nothing.
  if (cle == HKEY_LOCAL_MACHINE || cle == HKEY_CURRENT_USER || cle == HKEY_CLASSES_ROOT || cle == HKEY_USERS)
    return ERROR_SUCCESS;
  // The type is checked before freeing, so this call cannot destroy a kernel object of another
  // kind.
  if (!dynamic_cast<Cle_processeur*>(Objet_de_handle(cle))) return ERROR_INVALID_HANDLE;
  Liberer_objet(cle);
  return ERROR_SUCCESS;
}
