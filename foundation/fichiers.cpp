// Names built on the installation, file checks and erasing, the text editor,
// time texts and the system queries of the information box.

#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

#include "kernel/processus.h"

#include <cstring>

// ---------------------------------------------------------------- names

std::string Fichier_ini_programme() {
  // Without an Installation object a bare file name is returned, with no folder.
  return Installation ? Installation->Fichier_ini_programme() : std::string("kelm.ini");
}

std::string Fichier_ini_donnees() {
  return Installation ? Installation->Fichier_ini_donnees() : std::string("kelmdat.ini");
}

// The entry may hold arguments after the program name, since Editer_fichier simply puts the file
// name behind it.
std::string Nom_editeur() { return TFichier_ini(Fichier_ini_donnees()).Lire_texte("config", "edit", "notepad"); }

namespace {

// File names are appended directly, so the stored folder must end with its separator. Without an
// Installation the result is empty and the names become relative to the current directory.
std::string Dossier_programme() { return Installation ? Installation->dossier_programme : ""; }
std::string Dossier_donnees() { return Installation ? Installation->dossier_donnees : ""; }

}  // namespace

std::string Fichier_aide_elasticite() { return Couper(Dossier_programme() + "elas.hlp", 255); }

std::string Fichier_aide_programme() {
  const char* aide = "kelmframe.hlp";
  // Letters other than E, F and R keep kelmframe.hlp.
  switch (Lettre_programme) {
    case 'E': aide = "kelmsolid.hlp"; break;
    case 'F': aide = "kelmbeam.hlp"; break;
    case 'R': aide = "dideded.hlp"; break;
    default: break;
  }
  return Couper(Dossier_programme() + aide, 255);
}

std::string Prefixe_temporaire() { return Couper(Dossier_donnees() + "$" + std::string(1, Lettre_programme), 255); }

std::string Nom_fichier_temporaire(std::int32_t n) {
  return Couper(Prefixe_temporaire() + std::to_string(n) + "$", 255);
}

std::string Prefixe_temporaire_c() { return Couper(Prefixe_temporaire() + "C", 255); }

// The added C separates this numbering from the plain one: file 3 ends in $EC3$ instead of $E3$.
// Both still match the mask of Effacer_fichiers_temporaires.
std::string Nom_fichier_temporaire_c(std::int32_t n) {
  return Couper(Prefixe_temporaire_c() + std::to_string(n) + "$", 255);
}

std::string Fichier_temp_txt() { return Couper(Prefixe_temporaire() + "temp.txt", 255); }

// ---------------------------------------------------------------- files

bool Verifier_es(const std::string& nom) {
  // Must be called right after the file operation, before another system call replaces the error
  // code. The code is reset at once so that the next check does not report this error again.
  const DWORD code = GetLastError();
  SetLastError(0);
  if (code == 0) return true;
  // 250 is the general message for codes without one of their own; code 5, for example, selects
  // 246.
  std::int32_t message = 250;
  switch (code) {
    case 2: message = 243; break;
    case 3: message = 244; break;
    case 4: message = 245; break;
    case 5: message = 246; break;
    case 6: message = 247; break;
    case 102: message = 248; break;
    case 103: message = 249; break;
    default: break;
  }
  Message_erreur(Message_numero(message) + " : " + nom);
  return false;
}

// A folder of that name does not count as a file.
bool Fichier_existe(const std::string& nom) {
  const DWORD attributs = GetFileAttributesA(nom.c_str());
  return attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
}

// A file that is already absent counts as erased; only a failed deletion shows a message.
bool Effacer_fichier(const std::string& nom) {
  if (!Fichier_existe(nom)) return true;
  if (DeleteFileA(nom.c_str())) return true;
  Message_erreur(Message_numero(8792) + " : " + nom);
  return false;
}

void Effacer_fichiers(const std::string& masque) {
  // The search returns names without their folder, so the folder is cut from the mask, separator
  // included: D:\DATA\$E*.* gives D:\DATA\. A mask with no separator gives an empty folder.
  const std::size_t fin_dossier = masque.find_last_of("\\/:");
  const std::string dossier = fin_dossier == std::string::npos ? std::string() : masque.substr(0, fin_dossier + 1);
  WIN32_FIND_DATAA entree{};
  HANDLE recherche = FindFirstFileA(masque.c_str(), &entree);
  if (recherche == INVALID_HANDLE_VALUE) return;
  do {
    // In this do loop, continue goes to the FindNextFileA test, so a folder is skipped without
    // ending the search.
    if (entree.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    Effacer_fichier(dossier + entree.cFileName);
  } while (FindNextFileA(recherche, &entree));
  FindClose(recherche);
}

void Effacer_fichiers_temporaires() { Effacer_fichiers(Prefixe_temporaire() + "*.*"); }

namespace {

// The whole file as it lies on the disk; false when it cannot be read.
bool Lire_octets(const std::string& nom, std::string& octets) {
  // Sharing for reading only makes the open fail while another handle has the file open for
  // writing; the result is then false.
  HANDLE f = CreateFileA(nom.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  octets.clear();
  char tampon[65536];
  DWORD lus = 0;
  // The end of the file is a successful read of 0 bytes, so lu tells it from a failed read once
  // the loop is over. After a failure octets may hold only the beginning of the file.
  bool lu = true;
  while ((lu = ReadFile(f, tampon, sizeof tampon, &lus, nullptr) != 0) && lus > 0) octets.append(tampon, lus);
  CloseHandle(f);
  return lu;
}

}  // namespace

std::string Dossier_copies_editeur() {
  std::string dossier = Dossier_donnees();
  if (dossier.empty()) {
    char temp[MAX_PATH] = {};
    const DWORD n = GetTempPathA(sizeof temp, temp);
    // GetTempPathA returns the size it needs when the buffer is too small, so a larger n means
    // temp holds no usable path.
    if (n > 0 && n < sizeof temp) dossier.assign(temp, n);
  }
  return dossier + "copies_utf8/";
}

// Returns the name to open: the file itself when it is already valid UTF-8, or a UTF-8 copy. Every
// failure on the way falls back to the original name, so the caller need not handle errors.
std::string Fichier_pour_editeur(const std::string& nom) {
  std::string octets;
  if (nom.empty() || !Fichier_existe(nom) || !Lire_octets(nom, octets)) return nom;
  // A zero byte is no text of ours: such a file goes over as it is.
  if (Est_utf8_valide(octets) || octets.find('\0') != std::string::npos) return nom;
  const std::string dossier = Dossier_copies_editeur();
  CreateDirectoryA(dossier.c_str(), nullptr);
  // CreateDirectoryA leaves an error code when the folder already exists, which is the usual case
  // after the first copy. It is cleared so that a later Verifier_es does not blame a file for it.
  SetLastError(0);
  // The copy replaces an older one of the same name in one rename, so an
  // editor still showing that one keeps its file whole; no copy is erased,
  // since the editor outlives the program.
  const std::string copie = dossier + Nom_de_fichier(nom);
  TFichier_texte f;
  if (!f.Creer_remplacement(copie)) return nom;
  f.Ecrire_en_utf8();
  f.Ecrire(octets);
  // The copy is named only if Fermer succeeds; otherwise the editor gets the original.
  return f.Fermer() ? copie : nom;
}

bool Editer_fichier(const std::string& nom) {
  // The layer splits the editor from the file name and starts it with an
  // argument vector: nothing goes through a shell.
  const std::string editeur = Nom_editeur();
  // WinExec reports success with a value above 31; smaller values are error codes.
  if (WinExecA((editeur + " " + Fichier_pour_editeur(nom)).c_str(), SW_SHOWMAXIMIZED) > 31) return true;
  // Said, with the file: a scratch report is erased when the program ends.
  Message_erreur(nom.empty() ? Message_formate(6211, editeur) : Message_chemin(6210, nom, editeur));
  return false;
}

void Signaler_ouverture_impossible(const std::string& quoi) {
  Message_erreur(Message_chemin(6212, quoi, kelm_plateforme::Programme_ouverture()));
}

bool Ouvrir_aide(HWND fenetre, const std::string& fichier_aide, UINT commande, ULONG_PTR donnee) {
  if (WinHelpA(fenetre, fichier_aide.c_str(), commande, donnee)) return true;
  const std::string page = kelm_plateforme::Page_aide(fichier_aide);
  // Names the page the platform layer gives for this help file, or the help file itself when there
  // is none.
  Signaler_ouverture_impossible(page.empty() ? fichier_aide : page);
  return false;
}

bool Renommer_fichier(const std::string& ancien, const std::string& nouveau) {
  // MoveFileA does not replace an existing file, so the target has to go first.
  Effacer_fichier(nouveau);
  if (!Fichier_existe(ancien)) return false;
  return MoveFileA(ancien.c_str(), nouveau.c_str()) != 0;
}

// ---------------------------------------------------------------- time

std::uint32_t Temps_ms() { return GetTickCount(); }

// Unsigned subtraction stays right when the tick counter wraps after about 49.7 days: from t0 =
// 4294967000 to a count of 704 it gives 1000. Durations longer than one full turn cannot be told
// apart.
std::uint32_t Duree_ms(std::uint32_t t0) { return GetTickCount() - t0; }

void Date_du_jour(std::int32_t& jour, std::int32_t& mois, std::int32_t& annee) {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  jour = t.wDay;
  mois = t.wMonth;
  annee = t.wYear;
}

std::string Date_texte() {
  std::int32_t j, m, a;
  Date_du_jour(j, m, a);
  return Couper(std::to_string(j) + "/" + std::to_string(m) + "/" + std::to_string(a), 30);
}

std::string Heure_texte() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  // Pads to two digits, so 9 h 5 min 30 s gives 09/05/30.
  auto deux = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return deux(t.wHour) + "/" + deux(t.wMinute) + "/" + deux(t.wSecond);
}

std::string Duree_texte(std::uint32_t t0) { return Texte_duree(Duree_ms(t0)); }

// ---------------------------------------------------------------- system

void Etat_memoire(MEMORYSTATUS& etat) {
  etat = MEMORYSTATUS{};
  etat.dwLength = 32;
  GlobalMemoryStatus(&etat);
}

// Works only from the structure passed in, without asking the system; the overload without
// arguments fills one and calls this.
std::string Version_windows(const OSVERSIONINFOA& v) {
  std::string r;
  switch (v.dwPlatformId) {
    case VER_PLATFORM_WIN32s: r = "Win32s"; break;
    case VER_PLATFORM_WIN32_WINDOWS:
      // Minor version 0 gives 95, 10 gives 98 and the others Me.
      r = std::string("Windows ") + (v.dwMinorVersion == 0 ? "95" : v.dwMinorVersion == 10 ? "98" : "Me");
      break;
    case VER_PLATFORM_WIN32_NT: {
      // On Linux the layer names the real system there; Windows names would lie.
      if (std::strncmp(v.szCSDVersion, "Linux", 5) == 0) return Couper(v.szCSDVersion, 80);
      r = "Windows ";
      // Version 4.0 gives Windows NT 4.0, 5.1 gives Windows XP and 6.1 gives Windows 6.1.
      if (v.dwMajorVersion >= 1 && v.dwMajorVersion <= 4) {
        r += "NT " + std::to_string(v.dwMajorVersion) + "." + std::to_string(v.dwMinorVersion);
      } else if (v.dwMajorVersion == 5) {
        r += v.dwMinorVersion == 0 ? "2000" : v.dwMinorVersion == 1 ? "XP" : "Server 2003 family";
      } else {
        // Later kernels: their own numbers.
        r += std::to_string(v.dwMajorVersion) + "." + std::to_string(v.dwMinorVersion);
      }
      // The service pack is added only when there is one, as in Windows XP   [ Service Pack 3 ].
      const std::string pack = Couper(v.szCSDVersion, 30);
      if (!pack.empty()) r += "   [ " + pack + " ]";
      break;
    }
    default: r = std::to_string(v.dwPlatformId); break;
  }
  return Couper(r, 80);
}

std::string Version_windows() {
  OSVERSIONINFOA v{};
  // GetVersionExA fails unless the size is set beforehand; a failure gives an empty text.
  v.dwOSVersionInfoSize = sizeof v;
  if (!GetVersionExA(&v)) return std::string();
  return Version_windows(v);
}

// Returns 0 when the file has no version resource or it cannot be read, so 0 means unknown to the
// caller.
std::uint32_t Version_fichier(const std::string& chemin) {
  DWORD inutilise = 0;
  const DWORD taille = GetFileVersionInfoSizeA(chemin.c_str(), &inutilise);
  if (taille == 0) return 0;
  std::string bloc(taille, '\0');
  if (!GetFileVersionInfoA(chemin.c_str(), 0, taille, bloc.data())) return 0;
  VS_FIXEDFILEINFO* info = nullptr;
  UINT longueur = 0;
  if (!VerQueryValueA(bloc.data(), "\\", reinterpret_cast<LPVOID*>(&info), &longueur) || !info) {
    return 0;
  }
  // Major number in the high 16 bits, minor in the low: 6.15 gives 6 * 65536 + 15 = 393231. info
  // points into bloc, which dies on return, so the value itself is returned.
  return info->dwFileVersionMS;
}
