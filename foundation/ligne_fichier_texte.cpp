// Text files and their lines.

#include "foundation/ligne_fichier_texte.h"

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "kernel/chemins.h"
#include "kernel/erreurs.h"
#include "kernel/pages_de_codes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The Windows code of a failed open, for Verifier_es: the platform's code
// where Verifier_es has a message for it, otherwise a write fault.
DWORD Code_es(int e) {
  const DWORD code = kelm_plateforme::Erreur_de_errno(e);
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_ACCESS_DENIED: return code;
    default: return ERROR_WRITE_FAULT;
  }
}

// The last error is set on both outcomes, 0 on success, so Verifier_es never reads a stale code.
// errno is read straight after the open, before another call can change it.
bool Ouvrir_flux(std::FILE*& flux, const std::string& nom, const char* mode) {
  flux = kelm_plateforme::Ouvrir_flux(nom, mode);
  SetLastError(flux ? 0 : Code_es(errno));
  return flux != nullptr;
}

void Erreur_remplacement(const std::string& chemin, int code) {
  Message_erreur(Message_chemin(5030, chemin, Cp1252(std::strerror(code))));
}

// Creer_voisin_exclusif builds names from these two parts and Processus_du_voisin takes them apart
// again. If the two disagreed, abandoned scratch files would no longer be recognised.
constexpr std::string_view prefixe_voisin = ".kelm_";
constexpr std::string_view suffixe_voisin = ".tmp";

// The writer's process id in a scratch name ".kelm_PID_N.tmp"; 0 for any
// other name.
pid_t Processus_du_voisin(std::string_view nom) {
  // The length test comes first: it demands at least one character between prefix and suffix, and
  // keeps the subtraction below from wrapping around.
  if (nom.size() <= prefixe_voisin.size() + suffixe_voisin.size() ||
      nom.substr(0, prefixe_voisin.size()) != prefixe_voisin ||
      nom.substr(nom.size() - suffixe_voisin.size()) != suffixe_voisin)
    return 0;
  // ".kelm_1234_7.tmp" leaves "1234_7", with the underscore at index 4.
  nom = nom.substr(prefixe_voisin.size(), nom.size() - prefixe_voisin.size() - suffixe_voisin.size());
  const std::size_t tiret = nom.find('_');
  // Both numbers must be present, and at most nine digits of process id are taken, so the
  // conversion below cannot overflow.
  if (tiret == 0 || tiret == std::string_view::npos || tiret > 9 || tiret + 1 == nom.size()) return 0;
  // Only plain digits pass. A sign would let "-5_1" through as process -5, which kill takes for a
  // process group.
  auto chiffres = [](std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!chiffres(nom.substr(0, tiret)) || !chiffres(nom.substr(tiret + 1))) return 0;
  return static_cast<pid_t>(std::stol(std::string(nom.substr(0, tiret))));
}

// The scratch files that writers killed in the middle of a save left beside
// their target: no rename will ever come for them. A live writer's, this
// program's among them, are being written and stay.
void Effacer_voisins_abandonnes(const std::string& dossier) {
  // The pattern only narrows the listing; Processus_du_voisin then does the strict check on each
  // name.
  const std::string motif = dossier + std::string(prefixe_voisin) + "*" + std::string(suffixe_voisin);
  for (const kelm_plateforme::Entree_dossier& e : kelm_plateforme::Lister(motif)) {
    const pid_t pid = Processus_du_voisin(e.nom);
    // This process may have another replacement under way, so its own files are left alone. A pid
    // of 0 marks a foreign name, and kill would take it for the whole process group.
    if (e.dossier || pid <= 0 || pid == getpid()) continue;
    // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone proves it gone:
    // EPERM means it runs under another user, and its file stays.
    if (kill(pid, 0) != 0 && errno == ESRCH) kelm_plateforme::Supprimer_fichier(e.chemin);
  }
}

// A scratch name beside the target, made exclusively: ".kelm_PID_N.tmp", so
// a later save can tell whether its writer still runs. -1 and errno when
// none could be made.
int Creer_voisin_exclusif(const std::string& cible, std::string& nom) {
  // Kept from call to call, so that two replacements open at once in this process get different
  // names.
  static unsigned compteur = 0;
  const std::string dossier = kelm_plateforme::Partie_dossier(cible);
  Effacer_voisins_abandonnes(dossier);
  // Only a name already taken is worth another try, for instance one left by an earlier process
  // that had the same pid, which the cleaning above spares. Any other error goes back at once with
  // its errno.
  for (int essai = 0; essai < 100; ++essai) {
    nom = dossier + std::string(prefixe_voisin) + std::to_string(getpid()) + "_" + std::to_string(++compteur) +
          std::string(suffixe_voisin);
    const int fd = kelm_plateforme::Creer_exclusif(nom);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::string Message_chemin(std::int32_t numero, const std::string& chemin, const std::string& raison) {
  std::string texte = Message_formate(numero, chemin, raison);
  if (texte.size() <= 80) return texte;
  // The room for the path is what 80 characters leave once the message is formatted with "..."
  // alone. If that takes 45, the last 35 characters of the path are kept; if it takes 80 or more,
  // none are and only the dots remain.
  const std::size_t reste = Message_formate(numero, "...", raison).size();
  const std::size_t garde = reste < 80 ? std::min(chemin.size(), 80 - reste) : 0;
  return Message_formate(numero, "..." + chemin.substr(chemin.size() - garde), raison);
}

// Without a recorded reason message 239 gives the path alone. A failed Ouvrir_lecture leaves one,
// and message 7000 then gives both, shortened by Message_chemin.
std::string Message_lecture_impossible(const std::string& chemin, const TFichier_texte& fichier) {
  if (fichier.Raison_lecture().empty()) return Message_formate(239, chemin);
  return Message_chemin(7000, chemin, fichier.Raison_lecture());
}

namespace {

// The data folder refused a scratch file, and no scratch file was made there
// since: said once.
bool dossier_donnees_refuse = false;
// Never reset, unlike the flag above: a reader compares the count before and after its work.
std::int32_t echecs_temporaires = 0;

// The dummy name "x" lets both folders come out of Partie_dossier, so they are compared in the
// same form. Before the installation exists no name belongs to the data folder.
bool Dans_dossier_donnees(const std::string& nom) {
  if (!Installation || Installation->dossier_donnees.empty()) return false;
  return kelm_plateforme::Partie_dossier(nom) == kelm_plateforme::Partie_dossier(Installation->dossier_donnees + "x");
}

}  // namespace

std::FILE* Creer_flux_exclusif(const std::string& nom) {
  // The result is not needed: if the old file is still there, the exclusive mode "x" below makes
  // the open fail.
  kelm_plateforme::Supprimer_fichier(nom);
  std::FILE* f = kelm_plateforme::Ouvrir_flux(nom, "wbx");
  if (!f) {
    // The message box may change errno, so it is saved and put back for the caller;
    // Creer_temporaire turns it into a last error.
    const int code = errno;
    Signaler_echec_temporaire(nom, code);
    errno = code;
  } else if (Dans_dossier_donnees(nom)) {
    // The folder accepts scratch files again, so the next refusal will be announced anew.
    dossier_donnees_refuse = false;
  }
  return f;
}

void Signaler_echec_temporaire(const std::string& nom, int code) {
  if (!Dans_dossier_donnees(nom)) return;
  // Counted before the test on the flag, so refusals that show no box are counted too.
  ++echecs_temporaires;
  if (dossier_donnees_refuse) return;
  dossier_donnees_refuse = true;
  Message_erreur(Message_chemin(7732, Installation->dossier_donnees, Cp1252(std::strerror(code ? code : EIO))));
}

bool Temporaire_refuse(const std::string& nom) { return dossier_donnees_refuse && Dans_dossier_donnees(nom); }

std::int32_t Echecs_temporaires() { return echecs_temporaires; }

// ---------------------------------------------------------------- TFichier_texte

bool TFichier_texte::Ouvrir_lecture(const std::string& nom) {
  // Closing first means that a replacement still pending on this object is put in place, or fails
  // with its box, before the reading starts.
  Fermer();
  raison_lecture.clear();
  // Code 0 stands for a name that is not a regular file, for which the system has no errno;
  // message 7001 then gives the reason. The object is already closed here, so after a refusal
  // Ouvert is false and Fin is true.
  auto refuser = [&](int code) {
    SetLastError(Code_es(code));
    raison_lecture = code == 0 ? Message_numero(7001) : Cp1252(std::strerror(code));
    return false;
  };
  // Looked at before it is opened: opening a pipe waits for a writer.
  struct stat etat {};
  // An empty name never reaches stat, so errno says nothing about it and ENOENT is given instead.
  if (nom.empty() || stat(kelm_plateforme::Resoudre_chemin(nom).c_str(), &etat) != 0)
    return refuser(nom.empty() ? ENOENT : errno);
  if (S_ISDIR(etat.st_mode)) return refuser(EISDIR);
  if (!S_ISREG(etat.st_mode)) return refuser(0);
  // Not blocking, and checked again once open, should the name have been
  // given to a pipe in between.
  const int fd = kelm_plateforme::Ouvrir_descripteur(nom, O_RDONLY | O_NONBLOCK);
  if (fd < 0) return refuser(errno);
  if (fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    close(fd);
    return refuser(0);
  }
  // Once fdopen succeeds the stream owns the descriptor and fclose closes both. When it fails the
  // descriptor must be closed by hand, after errno has been saved.
  std::FILE* f = fdopen(fd, "rb");
  if (!f) {
    const int code = errno;
    close(fd);
    return refuser(code);
  }
  SetLastError(0);
  std::string brut;
  char tampon[65536];
  std::size_t lus;
  while ((lus = std::fread(tampon, 1, sizeof tampon, f)) > 0) brut.append(tampon, lus);
  std::fclose(f);
  // Converted whole and once, so Lire_ligne can search and cut by bytes.
  contenu = kelm_plateforme::Cp1252_de_fichier(brut);
  position = 0;
  lecture = true;
  return true;
}

// Writes straight into the named file, whose old content is lost at once; Creer_remplacement is
// the way to keep it until the new one is complete.
bool TFichier_texte::Creer(const std::string& nom) {
  Fermer();
  erreur_ecriture = false;
  return Ouvrir_flux(flux, nom, "wb");
}

bool TFichier_texte::Creer_temporaire(const std::string& nom) {
  Fermer();
  erreur_ecriture = false;
  flux = Creer_flux_exclusif(nom);
  SetLastError(flux ? 0 : Code_es(errno));
  return flux != nullptr;
}

bool TFichier_texte::Ouvrir_ajout(const std::string& nom) {
  Fermer();
  erreur_ecriture = false;
  return Ouvrir_flux(flux, nom, "ab");
}

// An early return before Fermer thus leaves the target of a replacement untouched. For the other
// modes the stream is closed but a write error goes unreported, so a writer that needs the result
// must call Fermer itself.
TFichier_texte::~TFichier_texte() { Abandonner(); }

bool TFichier_texte::Creer_remplacement(const std::string& nom, std::function<void()> apres) {
  Fermer();
  erreur_ecriture = false;
  errno_ecriture = 0;
  std::string nom_temporaire;
  // The scratch file lies in the target's own folder, because a rename can only swap files within
  // one file system.
  const int fd = Creer_voisin_exclusif(nom, nom_temporaire);
  if (fd >= 0) {
    // The new file keeps the old one's permissions, or gets a new file's.
    struct stat ancien {};
    if (stat(kelm_plateforme::Resoudre_chemin(nom).c_str(), &ancien) == 0) {
      // The mask keeps the permission bits and drops the file type that st_mode also holds.
      fchmod(fd, ancien.st_mode & 07777);
    } else {
      // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
      // new file gets 0644.
      const mode_t masque = umask(0);
      umask(masque);
      fchmod(fd, 0666 & ~masque);
    }
    flux = fdopen(fd, "wb");
    if (!flux) {
      const int code = errno;
      close(fd);
      kelm_plateforme::Supprimer_fichier(nom_temporaire);
      errno = code;
    }
  }
  // Fermer left flux null, so a scratch file that could not be made and a failed fdopen both end
  // here, with errno telling why.
  if (!flux) {
    const int code = errno;
    SetLastError(Code_es(code));
    if (boites) Erreur_remplacement(nom, code);
    return false;
  }
  SetLastError(0);
  // Set only once everything has succeeded: a non-empty temporaire is what tells Fermer and
  // Abandonner that a replacement is pending.
  cible = nom;
  temporaire = nom_temporaire;
  apres_remplacement = std::move(apres);
  return true;
}

// Called by Fermer with flux open. The first error is the one kept: each later step runs only
// while code is 0, except the close, which must happen in any case.
bool TFichier_texte::Valider_remplacement() {
  int code = erreur_ecriture ? errno_ecriture : 0;
  if (!code && std::fflush(flux) != 0) code = errno;
  if (!code && std::ferror(flux)) code = EIO;
  // The data must reach the disk before the rename. Otherwise a power cut could leave the target's
  // name on a file whose content was never written.
  if (!code && fsync(fileno(flux)) != 0) code = errno;
  if (std::fclose(flux) != 0 && !code) code = errno;
  flux = nullptr;
  if (!code && !kelm_plateforme::Renommer(temporaire, cible, true)) code = errno;
  if (!code) {
    // The rename itself reaches the disk with its folder.
    const std::string dossier = kelm_plateforme::Resoudre_chemin(kelm_plateforme::Partie_dossier(cible));
    // A failure here is not reported, since the new file already stands under its name. An empty
    // folder part means the current folder.
    const int d = open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY);
    if (d >= 0) {
      fsync(d);
      close(d);
    }
  }
  // The name and the callback are moved to locals and the members cleared before anything else
  // runs, so apres may open this same object again.
  const std::string nom = cible;
  std::function<void()> apres = std::move(apres_remplacement);
  if (code) kelm_plateforme::Supprimer_fichier(temporaire);
  cible.clear();
  temporaire.clear();
  apres_remplacement = nullptr;
  erreur_ecriture = false;
  utf8 = false;
  if (code) {
    SetLastError(Code_es(code));
    if (boites) Erreur_remplacement(nom, code);
    return false;
  }
  SetLastError(0);
  // Last of all, and only after a success: the callback finds the new file in place.
  if (apres) apres();
  return true;
}

void TFichier_texte::Abandonner() {
  if (temporaire.empty()) {
    Fermer();
    return;
  }
  // The result of the close does not matter, as the content is thrown away.
  if (flux) std::fclose(flux);
  flux = nullptr;
  kelm_plateforme::Supprimer_fichier(temporaire);
  cible.clear();
  temporaire.clear();
  apres_remplacement = nullptr;
  erreur_ecriture = false;
  utf8 = false;
}

// Closing an object that is not open does nothing and returns true, which lets each opening method
// begin with it.
bool TFichier_texte::Fermer() {
  if (!temporaire.empty() && flux) return Valider_remplacement();
  bool ok = !erreur_ecriture;
  if (flux) {
    // Buffered text may only be written out here, so a full disk can show up at the close although
    // every write seemed to succeed.
    if (std::fclose(flux) != 0) ok = false;
    flux = nullptr;
    if (!ok) SetLastError(ERROR_WRITE_FAULT);
  }
  lecture = false;
  contenu.clear();
  position = 0;
  erreur_ecriture = false;
  utf8 = false;
  return ok;
}

bool TFichier_texte::Lire_ligne(std::string& ligne) {
  ligne.clear();
  if (Fin()) return false;
  // "a\nb" gives "a", then "b": the last line needs no line feed, and position then goes one past
  // the size, which Fin allows for. "a\n" gives one line, with no empty one after it.
  std::size_t fin = contenu.find('\n', position);
  if (fin == std::string::npos) fin = contenu.size();
  std::size_t longueur = fin - position;
  // Every carriage return before the line's end goes: one left over would
  // be written back before a new line and read off as its end next time.
  while (longueur > 0 && contenu[position + longueur - 1] == '\r') --longueur;
  ligne.assign(contenu, position, longueur);
  position = fin + 1;
  return true;
}

void TFichier_texte::Ecrire(std::string_view texte) {
  if (!flux || texte.empty()) return;
  // Every CP1252 byte is a whole character, so a text may be written in pieces cut anywhere and
  // still convert correctly.
  const std::string converti = utf8 ? kelm_plateforme::Utf8_de_cp1252(texte) : std::string();
  const std::string_view sortie = utf8 ? std::string_view(converti) : texte;
  // A failed write is only noted; the caller learns of it from Fermer.
  if (std::fwrite(sortie.data(), 1, sortie.size(), flux) != sortie.size()) Noter_erreur_ecriture();
}

void TFichier_texte::Ecrire_ligne(std::string_view texte) {
  Ecrire(texte);
  if (flux && std::fputc('\n', flux) == EOF) Noter_erreur_ecriture();
}

void TFichier_texte::Noter_erreur_ecriture() {
  // The first cause is kept, since later failures often just follow from it. EIO stands in when
  // errno is 0, because Valider_remplacement takes 0 for success.
  if (!erreur_ecriture) errno_ecriture = errno ? errno : EIO;
  erreur_ecriture = true;
}

// ---------------------------------------------------------------- TLigne_fichier_texte

void TLigne_fichier_texte::Effacer() {
  texte.clear();
  nombre_mots = 0;
  for (int k = 0; k < mots_maximum; ++k) {
    debut_mot[k] = 0;
    longueur_mot[k] = 0;
  }
}

std::int32_t TLigne_fichier_texte::Lire(TFichier_texte& fichier) {
  Effacer();
  std::string ligne;
  if (!fichier.Lire_ligne(ligne)) return 0;
  return Decouper(ligne);
}

std::int32_t TLigne_fichier_texte::Decouper(std::string_view ligne) {
  Effacer();
  // The cut at 255 characters is also what lets starts counted from 1, and lengths, fit in one
  // byte.
  texte = Couper(ligne, longueur_maximale);
  bool dans_mot = false;
  for (std::size_t p = 0; p < texte.size(); ++p) {
    // Only the space separates words; a tab is part of one. "AB  12" gives the starts 1 and 5,
    // both of length 2.
    if (texte[p] == ' ') {
      dans_mot = false;
      continue;
    }
    if (dans_mot) {
      ++longueur_mot[nombre_mots - 1];
      continue;
    }
    // Words past the 60th are left in the text but not indexed.
    if (nombre_mots == mots_maximum) break;
    dans_mot = true;
    debut_mot[nombre_mots] = static_cast<std::uint8_t>(p + 1);
    longueur_mot[nombre_mots] = 1;
    ++nombre_mots;
  }
  return nombre_mots;
}

// Words are numbered from 1, and a number out of range gives an empty text. A word is cut to 30
// characters, which also holds for the numbers read through Mot_entier and Mot_reel.
std::string TLigne_fichier_texte::Mot(std::int32_t i) const {
  if (i < 1 || i > nombre_mots) return std::string();
  return Couper(std::string_view(texte).substr(debut_mot[i - 1] - 1u, longueur_mot[i - 1]), 30);
}

bool TLigne_fichier_texte::Mot_entier(std::int32_t i, std::int32_t& n) const {
  const std::string mot = Mot(i);
  // Cleared first, so a missing word gives 0 along with false.
  n = 0;
  if (mot.empty()) return false;
  return Texte_en_entier(mot, n);
}

bool TLigne_fichier_texte::Mot_reel(std::int32_t i, double& x) const {
  const std::string mot = Mot(i);
  x = 0;
  if (mot.empty()) return false;
  return Texte_en_reel(mot, x);
}

// The leading :: reaches the free function, which the member of the same name hides.
bool TLigne_fichier_texte::Commence_par(std::string_view cle) const { return ::Commence_par(texte, cle); }

// Takes what follows the first c, up to 30 characters: "N=12" with '=' gives "12". Without c the
// text is empty.
std::string TLigne_fichier_texte::Texte_apres(char c) const {
  const std::size_t p = texte.find(c);
  if (p == std::string::npos) return std::string();
  return Couper(std::string_view(texte).substr(p + 1), 30);
}

std::int32_t TLigne_fichier_texte::Mots_avant(char c) const {
  const std::size_t p = texte.find(c);
  if (p == std::string::npos) return nombre_mots;
  const std::size_t position_c = p + 1;
  std::int32_t n = 0;
  for (int k = 0; k < nombre_mots; ++k) {
    // Start plus length is the position just after the word, so a word that contains c is not
    // counted. For '=', "A B = 3" gives 2 but "A B=3" gives 1, as "B=3" is one word.
    if (static_cast<std::size_t>(debut_mot[k]) + longueur_mot[k] < position_c) ++n;
  }
  return n;
}

TArret_lecture Retrouver_arret(const std::string& chemin, std::int32_t lignes_restantes, const std::string& bloc,
                               const std::string& ligne_refusee, std::size_t longueur_bloc) {
  // Read twice: once to count the lines, once to take those to name.
  TArret_lecture r;
  std::int32_t total = 0;
  std::string ligne;
  TFichier_texte f;
  if (f.Ouvrir_lecture(chemin))
    while (f.Lire_ligne(ligne)) ++total;
  r.arret = total - lignes_restantes;
  std::string texte_refuse;
  if (r.arret >= 1 && f.Ouvrir_lecture(chemin)) {
    for (std::int32_t i = 1; i <= r.arret && f.Lire_ligne(ligne); ++i) {
      // Each new line that reads bloc starts the search again and forgets a refusal found in an
      // earlier block, so the last block before the stop wins.
      if (!bloc.empty() && (longueur_bloc ? Couper(ligne, longueur_bloc) : ligne) == bloc) {
        r.debut_bloc = i;
        r.refusee = 0;
      } else if (r.debut_bloc > 0 && r.refusee == 0 && !ligne_refusee.empty() &&
                 Couper(ligne, TLigne_fichier_texte::longueur_maximale) == ligne_refusee) {
        // The first line of the block with the refused text.
        r.refusee = i;
        // The whole line is kept, not the 255 characters used to compare it.
        texte_refuse = ligne;
      }
      if (i == r.arret) r.texte = ligne;
    }
  }
  if (r.refusee > 0) r.texte = texte_refuse;
  const std::size_t debut = r.texte.find_first_not_of(" \t");
  r.texte = debut == std::string::npos ? std::string() : r.texte.substr(debut);
  return r;
}
