// Private ini files with Windows' semantics. The file is read at every call
// (nothing is cached, so two programs see each other's writes) and written
// back whole through a file renamed over it, keeping every line it does not
// change as it was, in the file's own encoding and line ends.
#include "win_kernel.h"

#include "kernel/chemins.h"
#include "kernel/erreurs.h"
#include "kernel/pages_de_codes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace kelm_plateforme;

namespace {

// What Charger reads out of a file and Ecrire needs to rebuild it. The lines stay in the file's
// own bytes and are converted one at a time when looked at, so an edit touches just the lines it
// replaces, adds or removes.
struct Texte_ini {
  std::vector<std::string> lignes;  // as in the file, without line ends
  // Stays false for a pure ASCII file, whose bytes read the same in both encodings.
  bool utf8 = false;  // lines hold UTF-8 with non-ASCII characters
  bool bom = false;
  bool crlf = false;
};

bool Est_blanc(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Blanks inside the text stay; a string of blanks alone gives an empty one.
std::string Rogner(std::string_view s) {
  size_t debut = 0, fin = s.size();
  while (debut < fin && Est_blanc(s[debut])) ++debut;
  while (fin > debut && Est_blanc(s[fin - 1])) --fin;
  return std::string(s.substr(debut, fin - debut));
}

// Folds the ASCII letters alone: "Main" equals "MAIN", while accented letters must match byte for
// byte.
bool Egal_sans_casse(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Appends to contenu without clearing it, so the caller passes an empty string. False means the
// file could not be opened.
bool Lire_fichier(const std::string& chemin, std::string& contenu) {
  const int fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char tampon[16384];
  for (;;) {
    const ssize_t lus = read(fd, tampon, sizeof tampon);
    // A signal can interrupt the read before any byte arrives; that is not the end of the file, so
    // it is tried again.
    if (lus < 0 && errno == EINTR) continue;
    if (lus <= 0) break;
    contenu.append(tampon, size_t(lus));
  }
  close(fd);
  return true;
}

// A file that cannot be opened gives an empty text rather than an error: readers then fall back to
// their default, and a write starts a new file.
Texte_ini Charger(const std::string& chemin) {
  Texte_ini texte;
  std::string contenu;
  if (!Lire_fichier(chemin, contenu)) return texte;
  if (contenu.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    texte.bom = true;
    contenu.erase(0, 3);
  }
  // Decided once for the whole content, after the mark is removed. Bytes that are not valid UTF-8
  // are taken as CP1252 already.
  texte.utf8 = !Est_ascii(contenu) && Est_utf8_valide(contenu);
  size_t debut = 0;
  bool premiere = true;
  while (debut < contenu.size()) {
    size_t fin = contenu.find('\n', debut);
    if (fin == std::string::npos) fin = contenu.size();
    std::string ligne = contenu.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') {
      ligne.pop_back();
      // The first line alone sets the line end that Ecrire puts after every line.
      if (premiere) texte.crlf = true;
    }
    premiere = false;
    texte.lignes.push_back(std::move(ligne));
    // Steps over the line feed. "a\nb\n" gives two lines and no empty third one, and a last line
    // without a line feed is still kept.
    debut = fin + 1;
  }
  return texte;
}

// The system's CP1252 view of a line of the file.
std::string En_cp1252(const Texte_ini& texte, const std::string& ligne) {
  return texte.utf8 ? Cp1252_de_utf8(ligne) : ligne;
}

// The way back, for lines built from the caller's CP1252 strings. Each line stored in a Texte_ini
// must pass through here to match the encoding of its neighbours.
std::string Depuis_cp1252(const Texte_ini& texte, const std::string& ligne) {
  return texte.utf8 ? Utf8_de_cp1252(ligne) : ligne;
}

// autre covers blank lines, comments and text without "=". Lookups skip such lines, but they stay
// in the file.
enum class Genre_ligne { autre, section, cle };

struct Ligne_analysee {
  Genre_ligne genre = Genre_ligne::autre;
  std::string nom;  // section or key, CP1252
  std::string valeur;  // CP1252, trimmed
};

// Classifies one raw line after conversion and trimming, so an indented header or key counts as
// well. The raw line is left as it was.
Ligne_analysee Analyser(const Texte_ini& texte, const std::string& brute) {
  Ligne_analysee a;
  const std::string ligne = Rogner(En_cp1252(texte, brute));
  if (ligne.empty() || ligne[0] == ';') return a;
  if (ligne[0] == '[') {
    const size_t fin = ligne.find(']');
    a.genre = Genre_ligne::section;
    // For "[Main]" fin is 5, so 4 characters are taken from index 1. Without a "]" the rest of the
    // line is the name, and text after the "]" is ignored.
    a.nom = Rogner(ligne.substr(1, fin == std::string::npos ? std::string::npos : fin - 1));
    return a;
  }
  // The first "=" splits the line: "a=b=c" is the key "a" with the value "b=c". Quotes are still
  // in the value here.
  const size_t egal = ligne.find('=');
  if (egal == std::string::npos) return a;
  a.genre = Genre_ligne::cle;
  a.nom = Rogner(ligne.substr(0, egal));
  a.valeur = Rogner(ligne.substr(egal + 1));
  return a;
}

// Indexes into Texte_ini::lignes, valid until lines are inserted or erased. The section's own
// lines run from entete + 1 up to, not including, fin.
struct Section_trouvee {
  size_t entete = 0;  // index of the "[name]" line
  size_t fin = 0;  // index of the next header, or the line count
};

// The first header with that name wins; a later section of the same name is not merged in. Any
// header ends the section, and without one it runs to the end of the file.
std::optional<Section_trouvee> Trouver_section(const Texte_ini& texte, std::string_view nom) {
  for (size_t i = 0; i < texte.lignes.size(); ++i) {
    const Ligne_analysee a = Analyser(texte, texte.lignes[i]);
    if (a.genre != Genre_ligne::section || !Egal_sans_casse(a.nom, nom)) continue;
    Section_trouvee s{i, texte.lignes.size()};
    for (size_t j = i + 1; j < texte.lignes.size(); ++j)
      if (Analyser(texte, texte.lignes[j]).genre == Genre_ligne::section) {
        s.fin = j;
        break;
      }
    return s;
  }
  return std::nullopt;
}

// Returns the index of the first match, so a repeated key further down is hidden by it. analyse is
// written only when the key is found.
std::optional<size_t> Trouver_cle(const Texte_ini& texte, const Section_trouvee& s, std::string_view cle,
                                  Ligne_analysee* analyse = nullptr) {
  for (size_t i = s.entete + 1; i < s.fin; ++i) {
    Ligne_analysee a = Analyser(texte, texte.lignes[i]);
    if (a.genre == Genre_ligne::cle && Egal_sans_casse(a.nom, cle)) {
      if (analyse) *analyse = std::move(a);
      return i;
    }
  }
  return std::nullopt;
}

// Removes one pair of matching quotes: "'a b'" gives "a b". The size test keeps a lone quote from
// counting as both ends.
std::string Sans_guillemets(const std::string& valeur) {
  if (valeur.size() >= 2 && (valeur.front() == '"' || valeur.front() == '\'') && valeur.back() == valeur.front())
    return valeur.substr(1, valeur.size() - 2);
  return valeur;
}

// Needs taille of at least 1, since taille - 1 would wrap at zero; GetPrivateProfileStringA checks
// this first. With taille 4, "abcdef" becomes "abc" and the answer is 3, the null not counted.
DWORD Copier_texte(const std::string& texte, LPSTR tampon, DWORD taille) {
  const size_t n = std::min<size_t>(texte.size(), taille - 1);
  std::memcpy(tampon, texte.data(), n);
  tampon[n] = '\0';
  return DWORD(n);
}

// Names each followed by a null, then one more null; cut to the buffer as
// Windows does (the answer is then size - 2).
DWORD Copier_liste(const std::vector<std::string>& noms, LPSTR tampon, DWORD taille) {
  if (taille < 2) {
    tampon[0] = '\0';
    return 0;
  }
  // With room enough, "a" and "bc" give a, null, b, c, null, null and the answer 5: each name's
  // own null is counted, the closing one is not. With taille 5, "bc" no longer fits whole; one
  // character of it is copied, then two nulls, and the answer is 3.
  size_t pos = 0;
  for (const std::string& nom : noms) {
    if (pos + nom.size() + 1 > size_t(taille) - 1) {
      // The names before may already fill the room up to the two closing nulls.
      const size_t reste = pos < size_t(taille) - 2 ? size_t(taille) - 2 - pos : 0;
      std::memcpy(tampon + pos, nom.data(), std::min(reste, nom.size()));
      tampon[taille - 2] = '\0';
      tampon[taille - 1] = '\0';
      return taille - 2;
    }
    std::memcpy(tampon + pos, nom.data(), nom.size());
    pos += nom.size();
    tampon[pos++] = '\0';
  }
  tampon[pos] = '\0';
  return DWORD(pos);
}

// The process's umask, which a new ini file honours as open(2) would.
mode_t Masque_creation() {
  const mode_t masque = umask(0);
  umask(masque);
  return masque;
}

// Writes the whole text to a temporary file beside the target and renames it over. Until the
// rename succeeds the old file is untouched, and a failure after the temporary file is created
// removes it again.
bool Ecrire(const std::string& chemin_resolu, const Texte_ini& texte) {
  // Through a symbolic link, the file it names is the one replaced.
  std::string cible = chemin_resolu;
  // realpath fails when the file does not exist yet; the path is then used as given. Its result is
  // allocated with malloc, hence the free.
  if (char* reel = realpath(chemin_resolu.c_str(), nullptr)) {
    cible = reel;
    std::free(reel);
  }
  std::string contenu = texte.bom ? "\xEF\xBB\xBF" : "";
  const char* fin_ligne = texte.crlf ? "\r\n" : "\n";
  for (const std::string& ligne : texte.lignes) contenu += ligne + fin_ligne;

  // The file is replaced, not written into: honour its read-only mode first.
  if (access(cible.c_str(), F_OK) == 0 && access(cible.c_str(), W_OK) != 0) return Echec(ERROR_ACCESS_DENIED);
  // The same folder keeps both names on one file system, which rename requires. mkostemp replaces
  // the X's in place, so provisoire then holds the real name.
  std::string provisoire = Partie_dossier(cible) + ".kelm_ini_XXXXXX";
  const int fd = mkostemp(provisoire.data(), O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Echec(ERROR_PATH_NOT_FOUND) : Echec_errno();
  struct stat s;
  // mkostemp creates the file for its owner alone, so the mode is set by hand: that of the file
  // replaced, or the usual one for a new file.
  if (stat(cible.c_str(), &s) == 0) fchmod(fd, s.st_mode & 07777);
  else fchmod(fd, 0666 & ~Masque_creation());
  size_t fait = 0;
  while (fait < contenu.size()) {
    const ssize_t n = write(fd, contenu.data() + fait, contenu.size() - fait);
    // write may take part of the data; fait counts what is done and the loop sends the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // close and unlink may change errno, so the cause is kept aside and put back before
      // Echec_errno.
      const int code = errno;
      close(fd);
      unlink(provisoire.c_str());
      errno = code;
      return Echec_errno();
    }
    fait += size_t(n);
  }
  // close can report a write error that came late, so it is checked before the new file takes the
  // old one's place.
  if (close(fd) != 0 || rename(provisoire.c_str(), cible.c_str()) != 0) {
    const int code = errno;
    unlink(provisoire.c_str());
    errno = code;
    return Echec_errno();
  }
  return true;
}

}  // namespace

// A null section lists the section names, a null key lists the keys of the section, and otherwise
// the value is copied. Without a file name the text is empty, which leads to an empty list or the
// default.
DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR cle, LPCSTR defaut, LPSTR tampon, DWORD taille,
                                      LPCSTR fichier) {
  if (!tampon || taille == 0) return 0;
  const Texte_ini texte = fichier ? Charger(Resoudre_chemin(fichier)) : Texte_ini();
  if (!section) {
    std::vector<std::string> noms;
    for (const std::string& ligne : texte.lignes) {
      const Ligne_analysee a = Analyser(texte, ligne);
      if (a.genre != Genre_ligne::section) continue;
      // A name met again in another case is listed once, in the spelling seen first.
      bool deja = false;
      for (const std::string& n : noms) deja = deja || Egal_sans_casse(n, a.nom);
      if (!deja) noms.push_back(a.nom);
    }
    return Copier_liste(noms, tampon, taille);
  }
  const auto s = Trouver_section(texte, section);
  if (!cle) {
    std::vector<std::string> noms;
    if (s)
      for (size_t i = s->entete + 1; i < s->fin; ++i) {
        const Ligne_analysee a = Analyser(texte, texte.lignes[i]);
        if (a.genre != Genre_ligne::cle) continue;
        bool deja = false;
        for (const std::string& n : noms) deja = deja || Egal_sans_casse(n, a.nom);
        if (!deja) noms.push_back(a.nom);
      }
    return Copier_liste(noms, tampon, taille);
  }
  Ligne_analysee a;
  // Quotes come off values read from the file, not off the default.
  if (s && Trouver_cle(texte, *s, cle, &a)) return Copier_texte(Sans_guillemets(a.valeur), tampon, taille);
  std::string valeur_defaut = defaut ? defaut : "";
  while (!valeur_defaut.empty() && valeur_defaut.back() == ' ') valeur_defaut.pop_back();
  return Copier_texte(valeur_defaut, tampon, taille);
}

// Reads the value as text through GetPrivateProfileStringA. With "" as the default there, a
// missing key and an empty value both give length 0, and so defaut.
UINT WINAPI GetPrivateProfileIntA(LPCSTR section, LPCSTR cle, INT defaut, LPCSTR fichier) {
  char tampon[256];
  if (GetPrivateProfileStringA(section, cle, "", tampon, sizeof tampon, fichier) == 0) return UINT(defaut);
  // Leading digits as Windows reads them: "12abc" is 12, "abc" is 0, "0x1F" is 31.
  const char* p = tampon;
  while (*p == ' ' || *p == '\t') ++p;
  bool negatif = false;
  if (*p == '-' || *p == '+') negatif = *p++ == '-';
  int base = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  }
  long long valeur = 0;
  for (;; ++p) {
    int chiffre;
    if (*p >= '0' && *p <= '9') chiffre = *p - '0';
    else if (base == 16 && *p >= 'a' && *p <= 'f') chiffre = *p - 'a' + 10;
    else if (base == 16 && *p >= 'A' && *p <= 'F') chiffre = *p - 'A' + 10;
    else break;
    valeur = valeur * base + chiffre;
    // Capped at each digit, so a long number cannot overflow: "99999999999" gives 4294967295.
    if (valeur > 0xFFFFFFFFLL) valeur = 0xFFFFFFFFLL;
  }
  // A negative value wraps into the unsigned result: "-5" is 4294967291, which a caller storing it
  // in an INT reads as -5.
  return UINT(negatif ? -valeur : valeur);
}

// A null key removes the section, a null value removes the key, and otherwise the key is set.
// Removing what is not there succeeds without writing the file.
BOOL WINAPI WritePrivateProfileStringA(LPCSTR section, LPCSTR cle, LPCSTR valeur, LPCSTR fichier) {
  if (!fichier || !*fichier) return Echec(ERROR_INVALID_PARAMETER);
  // With all three null, Windows flushes its cache; nothing is cached here, so there is nothing to
  // do.
  if (!section) return (cle || valeur) ? Echec(ERROR_INVALID_PARAMETER) : TRUE;
  const std::string chemin = Resoudre_chemin(fichier);
  Texte_ini texte = Charger(chemin);
  const auto s = Trouver_section(texte, section);
  auto& lignes = texte.lignes;
  // Index of the section's last line that is not blank, or of its header if there is none. It
  // reads lignes by reference with the indexes of t, so it must run before the lines change.
  auto Derniere_utile = [&](const Section_trouvee& t) {
    size_t d = t.entete;
    for (size_t i = t.entete + 1; i < t.fin; ++i)
      if (!Rogner(lignes[i]).empty()) d = i;
    return d;
  };
  if (!cle) {
    if (!s) return TRUE;
    lignes.erase(lignes.begin() + long(s->entete), lignes.begin() + long(Derniere_utile(*s)) + 1);
    return Ecrire(chemin, texte);
  }
  if (!valeur) {
    if (!s) return TRUE;
    const auto i = Trouver_cle(texte, *s, cle);
    if (!i) return TRUE;
    lignes.erase(lignes.begin() + long(*i));
    return Ecrire(chemin, texte);
  }
  if (s) {
    Ligne_analysee a;
    if (const auto i = Trouver_cle(texte, *s, cle, &a)) {
      // The key keeps the spelling it has in the file, not the caller's.
      lignes[*i] = Depuis_cp1252(texte, a.nom + "=" + valeur);
    } else {
      // Goes after the last line in use, so the blank lines that separate the section from the
      // next one stay below the new key.
      lignes.insert(lignes.begin() + long(Derniere_utile(*s)) + 1,
                    Depuis_cp1252(texte, std::string(cle) + "=" + valeur));
    }
  } else {
    // Sets the new section apart with one blank line, unless the file is empty or already ends
    // with a blank one.
    if (!lignes.empty() && !Rogner(lignes.back()).empty()) lignes.emplace_back();
    lignes.push_back(Depuis_cp1252(texte, "[" + std::string(section) + "]"));
    lignes.push_back(Depuis_cp1252(texte, std::string(cle) + "=" + valeur));
  }
  return Ecrire(chemin, texte);
}
