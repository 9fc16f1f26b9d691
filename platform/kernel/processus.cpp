/*
 * Command lines, documents, addresses and help pages are turned into an argument vector and
 * started as separate processes. The three Windows-style calls at the end first settle the program
 * and its file or address, then go through Lancer_et_verifier, which starts the child and watches
 * it briefly for an early failure. Each child has a detached thread that reaps it and publishes
 * its exit state in a structure shared with the launcher. Failures travel through errno up to
 * those calls, which turn them into Windows codes.
 */
#include "kernel/processus.h"

#include "win_kernel.h"

#include "kernel/chemins.h"
#include "kernel/erreurs.h"
#include "kernel/modules.h"
#include "kernel/tas.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

extern char** environ;

namespace kelm_plateforme {

namespace {

bool Est_blanc(char c) { return c == ' ' || c == '\t'; }

// Quotes are dropped and may open or close inside a word: a "b c"d gives the two words a and b cd.
// An unclosed quote runs to the end of the text.
std::vector<std::string> Mots(std::string_view texte) {
  std::vector<std::string> mots;
  std::string mot;
  bool dans_mot = false, guillemets = false;
  for (char c : texte) {
    if (c == '"') {
      guillemets = !guillemets;
      // Makes "" count as a word, though an empty one.
      dans_mot = true;
    } else if (Est_blanc(c) && !guillemets) {
      if (dans_mot) mots.push_back(mot);
      mot.clear();
      dans_mot = false;
    } else {
      mot.push_back(c);
      dans_mot = true;
    }
  }
  if (dans_mot) mots.push_back(mot);
  return mots;
}

bool Commence_comme_un_chemin(std::string_view mot) {
  if (mot.empty()) return false;
  if (mot[0] == '/' || mot[0] == '\\' || mot[0] == '.' || mot[0] == '~') return true;
  return mot.size() >= 2 && mot[1] == ':' && ((mot[0] >= 'A' && mot[0] <= 'Z') || (mot[0] >= 'a' && mot[0] <= 'z'));
}

std::string Sans_blancs_autour(std::string_view s) {
  size_t debut = 0, fin = s.size();
  while (debut < fin && Est_blanc(s[debut])) ++debut;
  while (fin > debut && Est_blanc(s[fin - 1])) --fin;
  return std::string(s.substr(debut, fin - debut));
}

std::string Fichier_pour_programme(const std::string& nom) {
  if (nom.size() >= 2 && nom[0] == '~' && nom[1] == '/')
    if (const char* maison = std::getenv("HOME")) return Resoudre_chemin(std::string(maison) + nom.substr(1));
  return Resoudre_chemin(nom);
}

bool Est_adresse(std::string_view s) {
  // "scheme:" with a scheme of two letters or more, so "C:\x" stays a path.
  size_t i = 0;
  while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '+' || s[i] == '-' || s[i] == '.'))
    ++i;
  // The first character must be a letter, so "12:30" is not taken for an address.
  return i >= 2 && i < s.size() && s[i] == ':' && std::isalpha(static_cast<unsigned char>(s[0]));
}

std::string Adresse_fichier(const std::string& chemin) {
  static const char* const hexa = "0123456789ABCDEF";
  std::string adresse = "file://";
  // Encodes byte by byte, so a space becomes %20 and a two-byte UTF-8 character becomes two
  // escapes. The unsigned type keeps c >> 4 within 0..15 for bytes above 0x7F.
  for (unsigned char c : chemin) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      adresse.push_back(char(c));
    } else {
      adresse.push_back('%');
      adresse.push_back(hexa[c >> 4]);
      adresse.push_back(hexa[c & 15]);
    }
  }
  return adresse;
}

}  // namespace

std::string Programme_ouverture() {
  // An empty KELM_OUVRIR counts as unset.
  if (const char* p = std::getenv("KELM_OUVRIR"); p && *p) return p;
  return "xdg-open";
}

std::vector<std::string> Arguments_de_ligne(std::string_view ligne_brute, bool* fichier_trouve) {
  const std::string ligne = Sans_blancs_autour(ligne_brute);
  if (fichier_trouve) *fichier_trouve = false;
  size_t coupure = std::string::npos;
  // Going from the left, the first tail that is a file is also the longest, which keeps blanks in
  // names whole. In "kedit -n /tmp/my file.txt" the blank at 5 leaves "-n /tmp/my file.txt", no
  // file; the blank at 8 leaves "/tmp/my file.txt", and if that exists the cut is there.
  for (size_t i = 0; i < ligne.size() && coupure == std::string::npos; ++i)
    if (Est_blanc(ligne[i])) {
      const std::string reste = Sans_blancs_autour(ligne.substr(i + 1));
      if (!reste.empty() && Est_fichier(Fichier_pour_programme(reste))) coupure = i;
    }
  if (coupure == std::string::npos) {
    // Here the file need not exist, so an editor can be given the name of a new one. Only the
    // start of a word counts, and the cut falls on the blank before it.
    for (size_t i = 1; i < ligne.size() && coupure == std::string::npos; ++i)
      if (Est_blanc(ligne[i - 1]) && !Est_blanc(ligne[i]) && Commence_comme_un_chemin(ligne.substr(i))) coupure = i - 1;
  }
  if (coupure == std::string::npos) return Mots(ligne);
  std::vector<std::string> argv = Mots(ligne.substr(0, coupure));
  argv.push_back(Fichier_pour_programme(Sans_blancs_autour(ligne.substr(coupure + 1))));
  // Says that a file argument was cut off, not that the file exists.
  if (fichier_trouve) *fichier_trouve = true;
  return argv;
}

std::string Trouver_programme(const std::string& programme) {
  if (programme.empty()) return std::string();
  auto Executable = [](const std::string& chemin) {
    struct stat s;
    // The regular-file test is needed because a folder can pass the X_OK test too.
    return stat(chemin.c_str(), &s) == 0 && S_ISREG(s.st_mode) && access(chemin.c_str(), X_OK) == 0;
  };
  if (programme.find_first_of("/\\") != std::string::npos || Commence_comme_un_chemin(programme)) {
    const std::string chemin = Fichier_pour_programme(programme);
    return Executable(chemin) ? chemin : std::string();
  }
  const char* path = std::getenv("PATH");
  std::string dossiers = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t debut = 0;
  // The bound is <= so that the loop ends only when debut has passed the separator position after
  // the last folder, size() + 1. Empty entries of PATH are skipped rather than read as the current
  // folder.
  while (debut <= dossiers.size()) {
    size_t fin = dossiers.find(':', debut);
    if (fin == std::string::npos) fin = dossiers.size();
    const std::string dossier = dossiers.substr(debut, fin - debut);
    if (!dossier.empty()) {
      const std::string chemin = dossier + "/" + programme;
      if (Executable(chemin)) return chemin;
    }
    debut = fin + 1;
  }
  return std::string();
}

namespace {

// Children started and not yet reaped; changed from the launching thread and the waiter threads,
// hence atomic.
std::atomic<int> en_cours{0};

// What the waiter learns of a child, for the launcher that waits a moment.
struct Suivi_enfant {
  // Guards fini and etat; etat has a meaning only once fini is true.
  std::mutex verrou;
  std::condition_variable fin;
  bool fini = false;
  int etat = 0;
};

pid_t Lancer_suivi(const std::vector<std::string>& argv, std::shared_ptr<Suivi_enfant>* suivi) {
  if (argv.empty()) {
    errno = EINVAL;
    return -1;
  }
  std::vector<char*> pointeurs;
  for (const std::string& a : argv) pointeurs.push_back(const_cast<char*>(a.c_str()));
  // posix_spawn finds the end of the arguments by this null pointer. The others point into argv,
  // which must stay unchanged until the call returns.
  pointeurs.push_back(nullptr);
  posix_spawnattr_t attributs;
  posix_spawnattr_init(&attributs);
  // Its own session: the editor or browser outlives the program and its terminal.
  posix_spawnattr_setflags(&attributs, POSIX_SPAWN_SETSID);
  pid_t pid = -1;
  const int code = posix_spawn(&pid, argv[0].c_str(), nullptr, &attributs, pointeurs.data(), environ);
  posix_spawnattr_destroy(&attributs);
  if (code != 0) {
    // posix_spawn returns its error instead of setting errno, which the callers read.
    errno = code;
    return -1;
  }
  // The waiter lives until the child ends, which may be after the program's
  // heap check: it is the layer's, not the program's.
  Hors_compte_tas hors_compte;
  // Shared ownership, because the launcher may stop waiting and return long before the thread
  // writes the result.
  auto etat_enfant = std::make_shared<Suivi_enfant>();
  if (suivi) *suivi = etat_enfant;
  // Counted before the thread starts, so that its decrement cannot come first.
  ++en_cours;
  std::thread([pid, etat_enfant] {
    int etat = 0;
    // A signal can interrupt the wait; giving up then would leave the child unreaped.
    while (waitpid(pid, &etat, 0) < 0 && errno == EINTR) {
    }
    {
      std::lock_guard<std::mutex> garde(etat_enfant->verrou);
      etat_enfant->fini = true;
      etat_enfant->etat = etat;
    }
    etat_enfant->fin.notify_all();
    --en_cours;
  }).detach();
  return pid;
}

}  // namespace

int Programmes_lances_en_cours() { return en_cours.load(); }

pid_t Lancer(const std::vector<std::string>& argv) { return Lancer_suivi(argv, nullptr); }

bool Lancer_et_verifier(const std::vector<std::string>& argv) {
  std::shared_ptr<Suivi_enfant> suivi;
  if (Lancer_suivi(argv, &suivi) < 0) return false;
  std::unique_lock<std::mutex> verrou(suivi->verrou);
  // The predicate is tested before waiting too, so a child that ended before this point is not
  // missed.
  if (!suivi->fin.wait_for(verrou, std::chrono::milliseconds(delai_echec_immediat_ms), [&] { return suivi->fini; }))
    return true;  // still running: an editor or a browser at work
  // A child killed by a signal within the delay counts as a failure as well, since WIFEXITED is
  // then false.
  if (WIFEXITED(suivi->etat) && WEXITSTATUS(suivi->etat) == 0) return true;
  errno = ENOEXEC;
  return false;
}

// The HTML page of a help file: help/<stem>.html beside the help file, beside
// the program, or the page itself.
std::string Page_aide(std::string_view fichier_aide) {
  const std::string linux = Chemin_linux(fichier_aide);
  std::string souche = Partie_nom(linux);
  // "kelmframe.hlp" gives "kelmframe"; a dot in first place is kept, as cutting there would leave
  // nothing.
  if (const size_t point = souche.rfind('.'); point != std::string::npos && point > 0) souche.erase(point);
  if (souche.empty()) return std::string();
  std::vector<std::string> dossiers;
  if (!Partie_dossier(linux).empty()) dossiers.push_back(Partie_dossier(linux));
  dossiers.push_back(Dossier_programme());
  for (const std::string& d : dossiers)
    for (const char* sous : {"help/", ""}) {
      // The parts are joined without a separator, so each folder must already end in '/'. The help
      // file's own folder goes before the program's, and help/ before the folder itself.
      const std::string page = Resoudre_chemin(d + sous + souche + ".html");
      if (Est_fichier(page)) return page;
    }
  return std::string();
}

std::string Adresse_aide(const std::string& page, unsigned commande, unsigned long long donnees) {
  std::string adresse = Adresse_fichier(page);
  // Other commands open the page at its top and ignore donnees.
  if (commande == HELP_CONTEXT) adresse += "#contexte-" + std::to_string(donnees);
  return adresse;
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

UINT WINAPI WinExecA(LPCSTR ligne_de_commande, UINT) {
  if (!ligne_de_commande) return ERROR_INVALID_PARAMETER;
  bool fichier_trouve = false;
  std::vector<std::string> argv = Arguments_de_ligne(ligne_de_commande, &fichier_trouve);
  if (argv.empty()) return ERROR_FILE_NOT_FOUND;
  std::string programme = Trouver_programme(argv[0]);
  if (programme.empty()) {
    // The Windows default ("notepad") or a missing editor: the desktop's own
    // application for the file.
    if (argv.size() < 2 || !Est_fichier(argv.back())) return ERROR_FILE_NOT_FOUND;
    // The file name is copied into the new list before argv is replaced.
    argv = {Programme_ouverture(), argv.back()};
    programme = Trouver_programme(argv[0]);
    if (programme.empty()) return ERROR_FILE_NOT_FOUND;
  }
  // posix_spawn does not search PATH, so it needs the full path found above.
  argv[0] = programme;
  if (!Lancer_et_verifier(argv)) return errno == ENOMEM ? 0 : ERROR_BAD_FORMAT;
  // WinExec reports success by a value above 31, so the error codes returned before must stay
  // below that.
  return 33;
}

HINSTANCE WINAPI ShellExecuteA(HWND, LPCSTR verbe, LPCSTR fichier, LPCSTR, LPCSTR, INT) {
  auto Resultat = [](ULONG_PTR code) { return reinterpret_cast<HINSTANCE>(code); };
  if (!fichier || !*fichier) return Resultat(SE_ERR_FNF);
  // A null or empty verb means the default action, taken here as "open".
  if (verbe && *verbe) {
    std::string v = verbe;
    for (char& c : v) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (v != "open") return Resultat(SE_ERR_NOASSOC);
  }
  std::string cible = fichier;
  // An address goes to the opener untouched; resolving it as a path would spoil it.
  if (!Est_adresse(cible)) {
    cible = Resoudre_chemin(cible);
    if (!Existe(cible)) return Resultat(SE_ERR_FNF);
  }
  const std::string programme = Trouver_programme(Programme_ouverture());
  if (programme.empty()) return Resultat(SE_ERR_NOASSOC);
  if (!Lancer_et_verifier({programme, cible})) return Resultat(errno == ENOMEM ? SE_ERR_OOM : SE_ERR_NOASSOC);
  // Callers take a value above 32 as success.
  return Resultat(42);
}

BOOL WINAPI WinHelpA(HWND, LPCSTR fichier_aide, UINT commande, ULONG_PTR donnees) {
  // Answered before the file name is checked, because a quit request needs none; there is nothing
  // to close here.
  if (commande == HELP_QUIT) return TRUE;
  if (!fichier_aide) return Echec(ERROR_INVALID_PARAMETER);
  const std::string page = Page_aide(fichier_aide);
  if (page.empty()) return Echec(ERROR_FILE_NOT_FOUND);
  const std::string programme = Trouver_programme(Programme_ouverture());
  if (programme.empty()) return Echec(ERROR_FILE_NOT_FOUND);
  if (!Lancer_et_verifier({programme, Adresse_aide(page, commande, donnees)})) return Echec(ERROR_BAD_FORMAT);
  return TRUE;
}
