/*
 * Turns Windows-style names into paths on a case-sensitive Linux file system and runs the basic
 * file operations on them. A name first goes through Chemin_linux, which works on the text alone,
 * then Resoudre_chemin compares it with the disk component by component. The operations do this
 * resolving themselves, so callers hand over raw names. The reason for a failed operation is left
 * in errno, which is why cleanup code saves it before closing or unlinking. Nothing is cached
 * between calls, but relative names depend on the process's current folder and drive letters on
 * the environment.
 */
#include "kernel/chemins.h"

#include "kernel/pages_de_codes.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kelm_plateforme {

namespace {

// Folds ASCII letters only and ignores the locale; the bytes of accented letters compare exactly.
char Minuscule(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool Egal_sans_casse(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Minuscule(a[i]) != Minuscule(b[i])) return false;
  return true;
}

bool Est_lettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool Possede_joker(std::string_view nom) { return nom.find_first_of("*?") != std::string_view::npos; }

// Empty components are dropped, so "/a//b/" gives "a" and "b"; the caller has to remember a
// leading or trailing slash itself.
std::vector<std::string> Composants(const std::string& chemin) {
  std::vector<std::string> parties;
  size_t debut = 0;
  while (debut <= chemin.size()) {
    const size_t fin = chemin.find('/', debut);
    const size_t bout = fin == std::string::npos ? chemin.size() : fin;
    if (bout > debut) parties.push_back(chemin.substr(debut, bout - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return parties;
}

// The entry of folder equal to nom without regard to case; the smallest in
// byte order when several are.
std::optional<std::string> Trouver_sans_casse(const std::string& dossier, const std::string& nom) {
  // An empty folder stands for the current one, since opendir rejects an empty name.
  DIR* d = opendir(dossier.empty() ? "." : dossier.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> trouve;
  while (dirent* e = readdir(d)) {
    const std::string_view candidat = e->d_name;
    // The name is copied because the next readdir may overwrite the entry it points into.
    if (Egal_sans_casse(candidat, nom) && (!trouve || candidat < *trouve)) trouve = std::string(candidat);
  }
  closedir(d);
  return trouve;
}

// Matches the whole name, not a part of it. For "*.por" against "a.b.por", the first dot matches
// but 'p' fails on 'b'; the match then resumes just after the star, one byte further into the
// name, until the second dot fits and the rest follows.
bool Correspond(std::string_view motif, std::string_view nom) {
  // Iterative wildcard match with one back-track point per '*'.
  size_t m = 0, n = 0, etoile = std::string_view::npos, reprise = 0;
  while (n < nom.size()) {
    // The star is tested before the literal comparison because a Linux name may itself contain
    // '*', which would otherwise use up the wildcard as an ordinary character.
    if (m < motif.size() && motif[m] == '*') {
      etoile = m++;
      reprise = n;
    } else if (m < motif.size() && (motif[m] == '?' || Minuscule(motif[m]) == Minuscule(nom[n]))) {
      ++m;
      ++n;
    } else if (etoile != std::string_view::npos) {
      // Lets the last star swallow one more byte and retries what follows it. Earlier stars need
      // no second try: whatever they could absorb, the last one can absorb too.
      m = etoile + 1;
      n = ++reprise;
    } else {
      return false;
    }
  }
  while (m < motif.size() && motif[m] == '*') ++m;
  return m == motif.size();
}

// Climbs from a path that may not exist yet to the first ancestor that stat accepts: "/a/b/c" with
// only "/a" on disk gives "/a". A relative path with nothing left to climb ends at ".".
std::string Dossier_existant_le_plus_proche(std::string chemin) {
  struct stat s;
  while (!chemin.empty() && stat(chemin.c_str(), &s) != 0) {
    // The search starts before the final character so that a trailing slash is not taken for the
    // separator of the parent: "/a/b/" goes straight to "/a".
    const size_t barre = chemin.find_last_of('/', chemin.size() > 1 ? chemin.size() - 2 : 0);
    if (barre == std::string::npos) return ".";
    chemin = barre == 0 ? "/" : chemin.substr(0, barre);
  }
  return chemin.empty() ? "." : chemin;
}

}  // namespace

std::string Dossier_du_lecteur(char lettre) {
  const char majuscule = (lettre >= 'a' && lettre <= 'z') ? char(lettre - 'a' + 'A') : lettre;
  const std::string variable = std::string("KELM_LECTEUR_") + majuscule;
  // A variable that is set but empty counts as unset. Its value is returned unchanged, with or
  // without a final slash; Chemin_linux adds the slash when needed.
  if (const char* v = std::getenv(variable.c_str()); v && *v) return v;
  if (majuscule == 'C') {
    const char* maison = std::getenv("HOME");
    return (maison && *maison) ? maison : "/";
  }
  return std::string("/mnt/") + Minuscule(majuscule);
}

// With HOME set to /home/u and no variable for C, "C:\DATA\\x.por" becomes "/home/u/DATA/x.por".
// The drive is replaced before separators are collapsed, so doubled slashes in the drive's folder
// disappear as well.
std::string Chemin_linux(std::string_view nom) {
  // Names that are valid UTF-8 already (from the command line or the
  // environment) are kept; the system's own CP1252 names are converted.
  std::string texte = Est_utf8_valide(nom) ? std::string(nom) : Utf8_de_cp1252(nom);
  std::replace(texte.begin(), texte.end(), '\\', '/');
  if (texte.size() >= 2 && Est_lettre(texte[0]) && texte[1] == ':') {
    std::string racine = Dossier_du_lecteur(texte[0]);
    // Leading slashes are stripped from the rest so that "C:name" and "C:\name" end up at the same
    // place under the drive's folder.
    std::string reste = texte.substr(2);
    while (!reste.empty() && reste.front() == '/') reste.erase(0, 1);
    if (racine.empty() || racine.back() != '/') racine += '/';
    texte = racine + reste;
  }
  std::string sortie;
  sortie.reserve(texte.size());
  for (char c : texte)
    if (!(c == '/' && !sortie.empty() && sortie.back() == '/')) sortie.push_back(c);
  return sortie;
}

// With "Data/fiche.por" on disk, "DATA\FICHE.POR" resolves in two steps: "DATA" is not found as
// written and becomes "Data", then "FICHE.POR" is looked up inside "Data/" and becomes
// "fiche.por". An empty name stays empty.
std::string Resoudre_chemin(std::string_view nom) {
  const std::string linux = Chemin_linux(nom);
  if (linux.empty()) return linux;
  const bool absolu = linux.front() == '/';
  const bool barre_finale = linux.size() > 1 && linux.back() == '/';
  std::string resultat = absolu ? "/" : "";
  // Once a component is missing, nothing below it can exist, so the remaining ones are appended
  // without reading the disk.
  bool absent = false;
  for (const std::string& composant : Composants(linux)) {
    std::string suivant = resultat + composant;
    // "." and ".." are left for the system to interpret and are not looked up.
    if (!absent && composant != "." && composant != "..") {
      struct stat s;
      // lstat makes a symbolic link count as an exact match even when its target is missing. The
      // folder is scanned only when this cheap test fails.
      if (lstat(suivant.c_str(), &s) != 0) {
        if (auto trouve = Trouver_sans_casse(resultat, composant)) {
          suivant = resultat + *trouve;
        } else {
          absent = true;
        }
      }
    }
    resultat = suivant + "/";
  }
  // The loop leaves a slash after each component. It is removed unless the caller wrote one, and
  // the size test keeps the root "/" intact.
  if (!barre_finale && resultat.size() > 1) resultat.pop_back();
  return resultat;
}

std::string Nom_pour_systeme(std::string_view nom_linux) {
  if (Est_ascii(nom_linux) || !Est_utf8_valide(nom_linux)) return std::string(nom_linux);
  return Cp1252_de_utf8(nom_linux);
}

// Follows symbolic links, so a link whose target is missing does not exist for this test, although
// Resoudre_chemin and Lister still see it.
bool Existe(std::string_view nom) {
  struct stat s;
  return !nom.empty() && stat(Resoudre_chemin(nom).c_str(), &s) == 0;
}

bool Est_dossier(std::string_view nom) {
  struct stat s;
  return !nom.empty() && stat(Resoudre_chemin(nom).c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// Anything that exists and is not a folder passes, devices and pipes included.
bool Est_fichier(std::string_view nom) {
  struct stat s;
  return !nom.empty() && stat(Resoudre_chemin(nom).c_str(), &s) == 0 && !S_ISDIR(s.st_mode);
}

int Ouvrir_descripteur(std::string_view nom, int drapeaux, unsigned mode) {
  if (nom.empty()) {
    errno = ENOENT;
    return -1;
  }
  // O_CLOEXEC keeps the descriptor from being inherited by programs the process starts.
  return open(Resoudre_chemin(nom).c_str(), drapeaux | O_CLOEXEC, mode);
}

// A mode containing 'x' takes a separate route: Creer_exclusif makes the file, then fdopen wraps
// its descriptor with the 'x' removed, so "w+x" becomes "w+".
std::FILE* Ouvrir_flux(std::string_view nom, const char* mode) {
  if (nom.empty()) {
    errno = ENOENT;
    return nullptr;
  }
  const std::string_view m = mode ? mode : "";
  if (m.find('x') == std::string_view::npos) return std::fopen(Resoudre_chemin(nom).c_str(), mode);
  const int fd = Creer_exclusif(nom);
  if (fd < 0) return nullptr;
  std::string sans_x;
  for (char c : m)
    if (c != 'x') sans_x.push_back(c);
  std::FILE* flux = fdopen(fd, sans_x.c_str());
  if (!flux) {
    // close may change errno, so the reason fdopen failed is kept across it. The descriptor must
    // be closed here because no stream took charge of it.
    const int code = errno;
    close(fd);
    errno = code;
  }
  return flux;
}

// The name is resolved first, so creation also fails when the entry exists in another case: asking
// for "TMP1" beside "tmp1" gives EEXIST.
int Creer_exclusif(std::string_view nom) {
  return Ouvrir_descripteur(nom, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
}

bool Supprimer_fichier(std::string_view nom) { return unlink(Resoudre_chemin(nom).c_str()) == 0; }

bool Renommer(std::string_view ancien, std::string_view nouveau, bool remplacer) {
  const std::string source = Resoudre_chemin(ancien);
  std::string destination = Resoudre_chemin(nouveau);
  // Both names lead to the same entry, as when "fiche.por" is to become "FICHE.POR": the resolved
  // destination has the old case again, and renaming to it would change nothing.
  if (destination == source) {
    // Only the case changes: name the entry as the caller wrote it.
    destination = Partie_dossier(source) + Partie_nom(Chemin_linux(nouveau));
    if (destination == source) return true;
    return rename(source.c_str(), destination.c_str()) == 0;
  }
  struct stat s;
  // Tested before the destination so that a missing source is reported as ENOENT, not as EEXIST.
  if (lstat(source.c_str(), &s) != 0) return false;
  if (!remplacer && lstat(destination.c_str(), &s) == 0) {
    errno = EEXIST;
    return false;
  }
  if (rename(source.c_str(), destination.c_str()) == 0) return true;
  // rename cannot cross file systems and says so with EXDEV; any other error is final.
  if (errno != EXDEV) return false;
  // Another file system: copy, then remove the original.
  if (!Copier_fichier(source, destination, !remplacer)) return false;
  // The original goes only after a complete copy. If this step fails the result is false, with the
  // file present in both places.
  return unlink(source.c_str()) == 0;
}

bool Copier_fichier(std::string_view source_nom, std::string_view destination_nom, bool echouer_si_existe) {
  const std::string source = Resoudre_chemin(source_nom);
  const std::string destination = Resoudre_chemin(destination_nom);
  const int entree = open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (entree < 0) return false;
  struct stat s;
  if (fstat(entree, &s) != 0 || S_ISDIR(s.st_mode)) {
    const int code = S_ISDIR(s.st_mode) ? EISDIR : errno;
    close(entree);
    errno = code;
    return false;
  }
  struct stat d;
  // Refuses early, before copying data for nothing. lstat makes a dangling link count as an
  // existing destination.
  if (echouer_si_existe && lstat(destination.c_str(), &d) == 0) {
    close(entree);
    errno = EEXIST;
    return false;
  }
  // Written beside the destination and renamed over it, so a failed copy
  // never leaves the destination half written.
  std::string provisoire = Partie_dossier(destination) + ".kelm_copie_XXXXXX";
  // mkostemp writes the chosen name over the X's, so provisoire then holds the real one. Being in
  // the destination's folder, the file is on the same file system, which link and rename below
  // require.
  const int sortie = mkostemp(provisoire.data(), O_CLOEXEC);
  if (sortie < 0) {
    const int code = errno;
    close(entree);
    errno = code;
    return false;
  }
  bool bon = true;
  char tampon[65536];
  for (;;) {
    const ssize_t lus = read(entree, tampon, sizeof tampon);
    if (lus < 0) {
      if (errno == EINTR) continue;
      bon = false;
      break;
    }
    if (lus == 0) break;
    ssize_t fait = 0;
    while (fait < lus) {
      // write may accept less than asked. If 65536 bytes were read and 40000 written, the next
      // turn sends the remaining 25536 from offset 40000.
      const ssize_t ecrits = write(sortie, tampon + fait, size_t(lus - fait));
      if (ecrits < 0) {
        if (errno == EINTR) continue;
        bon = false;
        break;
      }
      fait += ecrits;
    }
    if (!bon) break;
  }
  // Saved now, because fchmod and the close calls below may overwrite errno.
  int code = bon ? 0 : errno;
  // mkostemp creates the file with mode 0600; this gives the copy the permission bits of the
  // source.
  fchmod(sortie, s.st_mode & 07777);
  // A delayed write error may surface only at close, so a failure here makes the copy fail too.
  if (close(sortie) != 0 && bon) {
    bon = false;
    code = errno;
  }
  close(entree);
  if (bon) {
    if (echouer_si_existe) {
      // link() refuses an existing name, closing the race with the test above.
      bon = link(provisoire.c_str(), destination.c_str()) == 0;
      code = errno;
      // link has given the file a second name, so the provisional one is removed whether or not
      // the link succeeded. errno was saved just before because unlink may change it.
      unlink(provisoire.c_str());
    } else {
      // rename replaces an existing destination in one step: other programs see either the old
      // file or the complete new one.
      bon = rename(provisoire.c_str(), destination.c_str()) == 0;
      code = errno;
    }
  }
  if (!bon) {
    unlink(provisoire.c_str());
    errno = code;
  }
  return bon;
}

bool Creer_dossier(std::string_view nom) { return mkdir(Resoudre_chemin(nom).c_str(), 0777) == 0; }

bool Supprimer_dossier(std::string_view nom) { return rmdir(Resoudre_chemin(nom).c_str()) == 0; }

// The buffer doubles while getcwd answers ERANGE. Any other failure, such as a current folder that
// was deleted, gives an empty string.
std::string Dossier_courant() {
  std::string tampon(4096, '\0');
  while (!getcwd(tampon.data(), tampon.size())) {
    if (errno != ERANGE) return std::string();
    tampon.resize(tampon.size() * 2);
  }
  tampon.resize(std::strlen(tampon.c_str()));
  return tampon;
}

// Affects the whole process: relative names in later calls are resolved from the new folder.
bool Changer_dossier_courant(std::string_view nom) {
  if (nom.empty()) {
    errno = ENOENT;
    return false;
  }
  return chdir(Resoudre_chemin(nom).c_str()) == 0;
}

std::optional<uint64_t> Espace_libre(std::string_view nom) {
  struct statvfs v;
  // Measuring the nearest existing ancestor lets a caller ask about a file or folder it has yet to
  // create.
  if (statvfs(Dossier_existant_le_plus_proche(Resoudre_chemin(nom.empty() ? "." : nom)).c_str(), &v) != 0)
    return std::nullopt;
  // f_bavail leaves out blocks reserved for the superuser and is counted in units of f_frsize:
  // 1000 blocks of 4096 bytes give 4096000. Both factors are widened first so that the product
  // cannot overflow 32 bits.
  return uint64_t(v.f_bavail) * uint64_t(v.f_frsize);
}

std::optional<uint64_t> Espace_total(std::string_view nom) {
  struct statvfs v;
  if (statvfs(Dossier_existant_le_plus_proche(Resoudre_chemin(nom.empty() ? "." : nom)).c_str(), &v) != 0)
    return std::nullopt;
  return uint64_t(v.f_blocks) * uint64_t(v.f_frsize);
}

// "*.*" matches "README" through the second attempt, where the pattern is cut to "*". "*." matches
// "README" but not "a.txt", because the name contains a dot.
bool Motif_correspond(std::string_view motif, std::string_view nom) {
  if (motif.size() >= 2 && motif.substr(motif.size() - 2) == ".*")
    return Correspond(motif, nom) || Correspond(motif.substr(0, motif.size() - 2), nom);
  if (!motif.empty() && motif.back() == '.')
    return nom.find('.') == std::string_view::npos && Correspond(motif.substr(0, motif.size() - 1), nom);
  return Correspond(motif, nom);
}

std::vector<Entree_dossier> Lister(std::string_view motif_windows) {
  std::vector<Entree_dossier> entrees;
  const std::string motif_linux = Chemin_linux(motif_windows);
  const std::string partie_dossier = Partie_dossier(motif_linux);
  const std::string motif = Partie_nom(motif_linux);
  // A pattern ending in a separator names no entry, so the list is empty.
  if (motif.empty()) return entrees;
  const std::string dossier = partie_dossier.empty() ? std::string() : Resoudre_chemin(partie_dossier);
  auto Remplir = [&](const std::string& nom) {
    Entree_dossier e;
    e.nom = nom;
    e.chemin = dossier.empty() ? nom : (dossier.back() == '/' ? dossier + nom : dossier + "/" + nom);
    struct stat s;
    // stat describes the target of a link, so a link to a folder is listed as a folder. When the
    // target is missing, lstat still finds the link, which is kept with the default size, date and
    // flags.
    if (stat(e.chemin.c_str(), &s) == 0) {
      e.dossier = S_ISDIR(s.st_mode);
      e.taille = e.dossier ? 0 : uint64_t(s.st_size);
      e.modification_ns = int64_t(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
      // Read-only means that nobody has write permission: mode 0444 qualifies, 0644 does not.
      e.lecture_seule = (s.st_mode & 0222) == 0;
    } else if (lstat(e.chemin.c_str(), &s) != 0) {
      return;  // vanished meanwhile
    }
    entrees.push_back(std::move(e));
  };
  if (!Possede_joker(motif)) {
    const std::string complet = Resoudre_chemin(motif_linux);
    struct stat s;
    // The name is taken from the resolved path, so the entry shows the case found on disk and not
    // the one in the request.
    if (lstat(complet.c_str(), &s) == 0) Remplir(Partie_nom(complet));
    return entrees;
  }
  DIR* d = opendir(dossier.empty() ? "." : dossier.c_str());
  if (!d) return entrees;
  std::vector<std::string> noms;
  while (dirent* e = readdir(d))
    if (Motif_correspond(motif, e->d_name)) noms.emplace_back(e->d_name);
  closedir(d);
  // Close to the order of a Windows listing: case-blind, then by bytes.
  std::sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
      if (Minuscule(a[i]) != Minuscule(b[i])) return Minuscule(a[i]) < Minuscule(b[i]);
    // When one name begins the other, the shorter comes first: "ab" before "ABC". Names differing
    // only in case fall to the byte comparison, "FICHE" before "fiche", so the order does not
    // depend on how the folder was read.
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
  });
  for (const std::string& nom : noms) Remplir(nom);
  return entrees;
}

// Partie_dossier and Partie_nom cut at the same place, so joining their results gives back the
// name. "C:fiche.por" has no separator and splits after the colon, into "C:" and "fiche.por".
std::string Partie_dossier(std::string_view nom) {
  const size_t barre = nom.find_last_of("/\\");
  if (barre == std::string_view::npos) {
    if (nom.size() >= 2 && Est_lettre(nom[0]) && nom[1] == ':') return std::string(nom.substr(0, 2));
    return std::string();
  }
  return std::string(nom.substr(0, barre + 1));
}

std::string Partie_nom(std::string_view nom) {
  const size_t barre = nom.find_last_of("/\\");
  if (barre == std::string_view::npos) {
    if (nom.size() >= 2 && Est_lettre(nom[0]) && nom[1] == ':') return std::string(nom.substr(2));
    return std::string(nom);
  }
  return std::string(nom.substr(barre + 1));
}

}  // namespace kelm_plateforme
