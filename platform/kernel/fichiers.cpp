// The Windows-style file calls over the path module: folder scans, delete,
// move, copy, folders, attributes, free space, and file handles.
#include "win_kernel.h"

#include "kernel/chemins.h"
#include "kernel/erreurs.h"
#include "kernel/objets_noyau.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace kelm_plateforme;

namespace {

// The state of one folder scan. The whole listing is taken when the scan starts, so files created
// or deleted later do not disturb it; suivante is the index of the entry to hand out next.
struct Recherche : Objet_noyau {
  std::vector<Entree_dossier> entrees;
  size_t suivante = 0;
};

// Owns its descriptor and closes it on destruction, so releasing the object is what closes the
// file. Copying one would close the descriptor twice.
struct Fichier_ouvert : Objet_noyau {
  int descripteur = -1;
  ~Fichier_ouvert() override {
    if (descripteur >= 0) close(descripteur);
  }
};

// Windows file times count 100 ns from 1601.
FILETIME Temps_fichier(int64_t ns_depuis_1970) {
  // The constant is the count of 100 ns steps from 1601 to 1970, so time 0 gives the constant
  // itself and one second later gives 10000000 more. The result is split into two 32-bit halves.
  const uint64_t t = uint64_t(ns_depuis_1970 / 100 + 116444736000000000LL);
  return FILETIME{DWORD(t & 0xFFFFFFFFu), DWORD(t >> 32)};
}

// Cuts a long name to taille - 1 bytes and terminates it. taille must be at least 1, because zero
// would wrap around in the subtraction.
void Copier_nom(char* destination, size_t taille, const std::string& nom) {
  const size_t n = std::min(nom.size(), taille - 1);
  std::memcpy(destination, nom.data(), n);
  destination[n] = '\0';
}

void Remplir(const Entree_dossier& e, LPWIN32_FIND_DATAA d) {
  std::memset(d, 0, sizeof *d);
  d->dwFileAttributes = e.dossier ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if (e.lecture_seule) d->dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
  // Linux marks hidden files by a leading dot, which becomes the Windows attribute; "." and ".."
  // are exempt.
  if (!e.nom.empty() && e.nom[0] == '.' && e.nom != "." && e.nom != "..") d->dwFileAttributes |= FILE_ATTRIBUTE_HIDDEN;
  // An entry carries only its modification time, so the three dates are the same.
  d->ftCreationTime = d->ftLastAccessTime = d->ftLastWriteTime = Temps_fichier(e.modification_ns);
  // A size of 5 GiB, 5368709120 bytes, is stored as high 1 and low 1073741824.
  d->nFileSizeHigh = DWORD(e.taille >> 32);
  d->nFileSizeLow = DWORD(e.taille & 0xFFFFFFFFu);
  Copier_nom(d->cFileName, sizeof d->cFileName, Nom_pour_systeme(e.nom));
}

// Gives null for a handle of another kind, such as a folder scan, so the file calls can reject it.
Fichier_ouvert* Fichier_de(HANDLE h) { return dynamic_cast<Fichier_ouvert*>(Objet_de_handle(h)); }

// A missing folder on the way is "path not found", as Windows reports it; a
// missing last component is "file not found".
DWORD Erreur_chemin(std::string_view nom) {
  // Reads the errno of the call that just failed, so nothing may disturb it before this function
  // runs. The folder test below can itself change errno.
  if (errno != ENOENT) return Erreur_de_errno(errno);
  const std::string dossier = Partie_dossier(nom);
  return (dossier.empty() || Est_dossier(dossier)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

}  // namespace

HANDLE WINAPI FindFirstFileA(LPCSTR motif, LPWIN32_FIND_DATAA donnees) {
  if (!motif || !*motif || !donnees) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::string dossier = Partie_dossier(motif);
  // Lister returns an empty list both for a missing folder and for no match; this test tells the
  // two errors apart.
  if (!dossier.empty() && !Est_dossier(dossier)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  auto recherche = std::make_unique<Recherche>();
  recherche->entrees = Lister(motif);
  if (recherche->entrees.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  Remplir(recherche->entrees[0], donnees);
  // Entry 0 has just been given to the caller, so FindNextFileA continues at 1.
  recherche->suivante = 1;
  return Enregistrer_objet_noyau(std::move(recherche));
}

BOOL WINAPI FindNextFileA(HANDLE h, LPWIN32_FIND_DATAA donnees) {
  auto* recherche = dynamic_cast<Recherche*>(Objet_de_handle(h));
  if (!recherche || !donnees) return Echec(ERROR_INVALID_HANDLE);
  // The normal end of a scan, which callers recognise by this code; the handle stays valid until
  // FindClose.
  if (recherche->suivante >= recherche->entrees.size()) return Echec(ERROR_NO_MORE_FILES);
  Remplir(recherche->entrees[recherche->suivante++], donnees);
  return TRUE;
}

BOOL WINAPI FindClose(HANDLE h) {
  // The kind is checked before releasing, so that a file handle passed here by mistake is not
  // closed.
  if (!dynamic_cast<Recherche*>(Objet_de_handle(h))) return Echec(ERROR_INVALID_HANDLE);
  Liberer_objet(h);
  return TRUE;
}

BOOL WINAPI DeleteFileA(LPCSTR nom) {
  if (!nom || !*nom) return Echec(ERROR_INVALID_PARAMETER);
  // Est_dossier follows links, so a link to a folder is refused as well.
  if (Est_dossier(nom)) return Echec(ERROR_ACCESS_DENIED);
  if (Supprimer_fichier(nom)) return TRUE;
  return Echec(Erreur_chemin(nom));
}

BOOL WINAPI MoveFileExA(LPCSTR ancien, LPCSTR nouveau, DWORD options) {
  if (!ancien || !nouveau || !*ancien || !*nouveau) return Echec(ERROR_INVALID_PARAMETER);
  if (Renommer(ancien, nouveau, (options & MOVEFILE_REPLACE_EXISTING) != 0)) return TRUE;
  if (errno == EEXIST) return Echec(ERROR_ALREADY_EXISTS);
  // The source is there: what is missing is the target's folder.
  const int erreur = errno;
  if (erreur == ENOENT && Existe(ancien)) return Echec(ERROR_PATH_NOT_FOUND);
  // Existe may have changed errno, and Erreur_chemin reads it, so the original value is put back.
  errno = erreur;
  return Echec(Erreur_chemin(ancien));
}

// Without MOVEFILE_REPLACE_EXISTING, a different file already at the target makes the move fail
// with ERROR_ALREADY_EXISTS.
BOOL WINAPI MoveFileA(LPCSTR ancien, LPCSTR nouveau) { return MoveFileExA(ancien, nouveau, MOVEFILE_COPY_ALLOWED); }

BOOL WINAPI CopyFileA(LPCSTR source, LPCSTR destination, BOOL echouer_si_existe) {
  if (!source || !destination || !*source || !*destination) return Echec(ERROR_INVALID_PARAMETER);
  if (Copier_fichier(source, destination, echouer_si_existe != FALSE)) return TRUE;
  // An existing target is ERROR_FILE_EXISTS here but ERROR_ALREADY_EXISTS in MoveFileExA.
  if (errno == EEXIST) return Echec(ERROR_FILE_EXISTS);
  const int erreur = errno;
  // The source exists, so ENOENT must come from the destination's folder.
  if (erreur == ENOENT && Existe(source)) return Echec(ERROR_PATH_NOT_FOUND);
  errno = erreur;
  return Echec(Erreur_chemin(source));
}

BOOL WINAPI CreateDirectoryA(LPCSTR nom, LPSECURITY_ATTRIBUTES) {
  if (!nom || !*nom) return Echec(ERROR_INVALID_PARAMETER);
  if (Creer_dossier(nom)) return TRUE;
  // For mkdir, ENOENT means that a parent is missing, whereas the general mapping would report a
  // missing file.
  return Echec(errno == ENOENT ? ERROR_PATH_NOT_FOUND : Erreur_de_errno(errno));
}

BOOL WINAPI RemoveDirectoryA(LPCSTR nom) {
  if (!nom || !*nom) return Echec(ERROR_INVALID_PARAMETER);
  if (Supprimer_dossier(nom)) return TRUE;
  return Echec(Erreur_chemin(nom));
}

DWORD WINAPI GetFileAttributesA(LPCSTR nom) {
  if (!nom || !*nom) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_FILE_ATTRIBUTES;
  }
  struct stat s;
  if (stat(Resoudre_chemin(nom).c_str(), &s) != 0) {
    SetLastError(Erreur_chemin(nom));
    return INVALID_FILE_ATTRIBUTES;
  }
  DWORD attributs = S_ISDIR(s.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if ((s.st_mode & 0222) == 0) attributs |= FILE_ATTRIBUTE_READONLY;
  return attributs;
}

DWORD WINAPI GetCurrentDirectoryA(DWORD taille, LPSTR tampon) {
  const std::string dossier = Nom_pour_systeme(Dossier_courant());
  if (dossier.empty()) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  // Too small a buffer: the size needed, null included, as Windows answers.
  if (!tampon || taille <= dossier.size()) return DWORD(dossier.size() + 1);
  std::memcpy(tampon, dossier.c_str(), dossier.size() + 1);
  return DWORD(dossier.size());
}

BOOL WINAPI SetCurrentDirectoryA(LPCSTR nom) {
  if (!nom || !*nom) return Echec(ERROR_INVALID_PARAMETER);
  return Changer_dossier_courant(nom) ? TRUE : Echec(errno == ENOENT ? ERROR_PATH_NOT_FOUND : Erreur_de_errno(errno));
}

DWORD WINAPI GetTempPathA(DWORD taille, LPSTR tampon) {
  std::string dossier = "/tmp/";
  if (const char* t = std::getenv("TMPDIR"); t && *t) {
    dossier = t;
    // The result ends in a slash so that the caller can append a file name directly.
    if (dossier.back() != '/') dossier += '/';
  }
  dossier = Nom_pour_systeme(dossier);
  if (!tampon || taille <= dossier.size()) return DWORD(dossier.size() + 1);
  std::memcpy(tampon, dossier.c_str(), dossier.size() + 1);
  return DWORD(dossier.size());
}

BOOL WINAPI GetDiskFreeSpaceExA(LPCSTR dossier, PULARGE_INTEGER libre_pour_appelant, PULARGE_INTEGER total,
                                PULARGE_INTEGER libre_total) {
  const std::string nom = dossier ? dossier : ".";
  // Needed because Espace_libre and Espace_total climb to an existing ancestor and would report
  // success for a missing folder.
  if (!Est_dossier(nom) && !Existe(nom)) return Echec(ERROR_PATH_NOT_FOUND);
  const auto libre = Espace_libre(nom);
  const auto tout = Espace_total(nom);
  if (!libre || !tout) return Echec_errno();
  if (libre_pour_appelant) libre_pour_appelant->QuadPart = *libre;
  if (total) total->QuadPart = *tout;
  if (libre_total) libre_total->QuadPart = *libre;
  return TRUE;
}

// Translates access and creation mode into open flags; the sharing mode, security attributes,
// flags and template handle are ignored. Success also sets the last error, so callers can learn
// whether the file was already there.
HANDLE WINAPI CreateFileA(LPCSTR nom, DWORD acces, DWORD, LPSECURITY_ATTRIBUTES, DWORD creation, DWORD, HANDLE) {
  if (!nom || !*nom) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  int drapeaux = 0;
  const bool lire = (acces & GENERIC_READ) != 0;
  const bool ecrire = (acces & GENERIC_WRITE) != 0;
  // With neither read nor write access requested, the file is opened for reading.
  drapeaux |= (lire && ecrire) ? O_RDWR : ecrire ? O_WRONLY : O_RDONLY;
  switch (creation) {
    case CREATE_NEW: drapeaux |= O_CREAT | O_EXCL | O_NOFOLLOW; break;
    case CREATE_ALWAYS: drapeaux |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: drapeaux |= O_CREAT; break;
    case TRUNCATE_EXISTING: drapeaux |= O_TRUNC; break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
  }
  // open would accept a folder for reading on Linux, so it is refused here first.
  if (Est_dossier(nom)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  // Must be asked before opening, since the open itself may create the file.
  const bool existait = Existe(nom);
  const int fd = Ouvrir_descripteur(nom, drapeaux, 0666);
  if (fd < 0) {
    // With CREATE_NEW, a symbolic link at the name counts as an existing file, whether open
    // reports it as EEXIST or ELOOP.
    const bool refus_existant = errno == EEXIST || (creation == CREATE_NEW && errno == ELOOP);
    SetLastError(refus_existant ? ERROR_FILE_EXISTS : Erreur_chemin(nom));
    return INVALID_HANDLE_VALUE;
  }
  auto fichier = std::make_unique<Fichier_ouvert>();
  fichier->descripteur = fd;
  // Windows says when CREATE_ALWAYS or OPEN_ALWAYS found the file already there.
  SetLastError((existait && (creation == CREATE_ALWAYS || creation == OPEN_ALWAYS)) ? ERROR_ALREADY_EXISTS
                                                                                    : ERROR_SUCCESS);
  return Enregistrer_objet_noyau(std::move(fichier));
}

// Repeats read until the request is filled or the file ends. Reaching the end is not an error: the
// call returns TRUE with a short count, which is 0 when already at the end.
BOOL WINAPI ReadFile(HANDLE h, LPVOID tampon, DWORD a_lire, LPDWORD lus, LPVOID) {
  if (lus) *lus = 0;
  Fichier_ouvert* f = Fichier_de(h);
  if (!f) return Echec(ERROR_INVALID_HANDLE);
  size_t total = 0;
  while (total < a_lire) {
    const ssize_t n = read(f->descripteur, static_cast<char*>(tampon) + total, a_lire - total);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Echec(ERROR_READ_FAULT);
    if (n == 0) break;
    total += size_t(n);
  }
  if (lus) *lus = DWORD(total);
  return TRUE;
}

BOOL WINAPI WriteFile(HANDLE h, LPCVOID tampon, DWORD a_ecrire, LPDWORD ecrits, LPVOID) {
  if (ecrits) *ecrits = 0;
  Fichier_ouvert* f = Fichier_de(h);
  if (!f) return Echec(ERROR_INVALID_HANDLE);
  size_t total = 0;
  while (total < a_ecrire) {
    const ssize_t n = write(f->descripteur, static_cast<const char*>(tampon) + total, a_ecrire - total);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Reports what was written before the failure, so the caller knows how far the file got.
      if (ecrits) *ecrits = DWORD(total);
      return Echec(errno == ENOSPC || errno == EDQUOT ? ERROR_DISK_FULL : ERROR_WRITE_FAULT);
    }
    total += size_t(n);
  }
  if (ecrits) *ecrits = DWORD(total);
  return TRUE;
}

BOOL WINAPI SetFilePointerEx(HANDLE h, LARGE_INTEGER distance, PLARGE_INTEGER nouvelle, DWORD origine) {
  Fichier_ouvert* f = Fichier_de(h);
  if (!f) return Echec(ERROR_INVALID_HANDLE);
  // Any origin other than FILE_BEGIN and FILE_CURRENT counts from the end.
  const int depart = origine == FILE_BEGIN ? SEEK_SET : origine == FILE_CURRENT ? SEEK_CUR : SEEK_END;
  const off_t position = lseek(f->descripteur, off_t(distance.QuadPart), depart);
  if (position < 0) return Echec(ERROR_INVALID_PARAMETER);
  if (nouvelle) nouvelle->QuadPart = position;
  return TRUE;
}

DWORD WINAPI SetFilePointer(HANDLE h, LONG distance, LONG* distance_haute, DWORD origine) {
  LARGE_INTEGER d;
  // With a high half, the low half is taken as unsigned so that its sign does not spill upward:
  // high 1 and low -1 give 0x1FFFFFFFF. Without one, distance keeps its sign, and -1 means one
  // byte back.
  d.QuadPart = distance_haute ? (int64_t(*distance_haute) << 32) | uint32_t(distance) : int64_t(distance);
  LARGE_INTEGER position;
  if (!SetFilePointerEx(h, d, &position, origine)) return INVALID_SET_FILE_POINTER;
  if (distance_haute) *distance_haute = LONG(position.QuadPart >> 32);
  // The low half of a valid position can equal INVALID_SET_FILE_POINTER; a cleared last error lets
  // the caller tell it from a failure.
  SetLastError(ERROR_SUCCESS);
  return DWORD(position.QuadPart & 0xFFFFFFFFu);
}

BOOL WINAPI GetFileSizeEx(HANDLE h, PLARGE_INTEGER taille) {
  Fichier_ouvert* f = Fichier_de(h);
  struct stat s;
  // fstat leaves the file position alone, so the size can be asked between reads and writes.
  if (!f || fstat(f->descripteur, &s) != 0) return Echec(ERROR_INVALID_HANDLE);
  if (taille) taille->QuadPart = s.st_size;
  return TRUE;
}

DWORD WINAPI GetFileSize(HANDLE h, LPDWORD taille_haute) {
  LARGE_INTEGER taille;
  if (!GetFileSizeEx(h, &taille)) return INVALID_FILE_SIZE;
  if (taille_haute) *taille_haute = DWORD(uint64_t(taille.QuadPart) >> 32);
  return DWORD(taille.QuadPart & 0xFFFFFFFFu);
}

// Makes the current position the end of the file: data beyond it is cut off, and a position past
// the old end extends the file with zeros. The position itself does not move.
BOOL WINAPI SetEndOfFile(HANDLE h) {
  Fichier_ouvert* f = Fichier_de(h);
  if (!f) return Echec(ERROR_INVALID_HANDLE);
  const off_t position = lseek(f->descripteur, 0, SEEK_CUR);
  return (position >= 0 && ftruncate(f->descripteur, position) == 0) ? TRUE : Echec_errno();
}

BOOL WINAPI FlushFileBuffers(HANDLE h) {
  Fichier_ouvert* f = Fichier_de(h);
  if (!f) return Echec(ERROR_INVALID_HANDLE);
  // fsync waits for the data to reach the device, so this call can be slow.
  return fsync(f->descripteur) == 0 ? TRUE : Echec_errno();
}
