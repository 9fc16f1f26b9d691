/*
 * Finds and runs outside programs without a shell, gathering their stdout and stderr into one
 * string. Both public launchers go through Lancer, which spawns the child with its output on a
 * pipe, then alternates between reading, checking whether the child has ended and checking the
 * deadline. They differ in the environment passed and the time allowed. Failures are reported in
 * the result, as code -1 with an explanation in the output where there is one.
 */
#include "test/outils_exterieurs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

extern char** environ;

namespace kelm_plateforme::outils {

bool Outil_present(const std::string& programme) {
  if (programme.find('/') != std::string::npos) return ::access(programme.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string reste = path ? path : "/usr/bin:/bin";
  size_t debut = 0;
  // The bound includes the size so that a trailing colon counts: "/usr/bin:" gives "/usr/bin",
  // then an empty entry, which means the current folder.
  while (debut <= reste.size()) {
    const size_t fin = reste.find(':', debut);
    std::string dossier = reste.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    if (dossier.empty()) dossier = ".";
    const std::string chemin = dossier + "/" + programme;
    // Folders usually have the execute bit too, so only a regular file counts.
    struct stat s {};
    if (::stat(chemin.c_str(), &s) == 0 && S_ISREG(s.st_mode) && ::access(chemin.c_str(), X_OK) == 0) return true;
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return false;
}

namespace {

Resultat_outil Lancer(const std::vector<std::string>& arguments, char** environnement, int secondes) {
  Resultat_outil r;
  if (arguments.empty()) return r;
  int tube[2];
  if (::pipe(tube) != 0) {
    r.sortie = "pipe failed";
    return r;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These actions run in the child in this order: the write end must be copied onto stdout and
  // stderr before it is closed. Input comes from /dev/null, so a program that reads it meets the
  // end of file instead of waiting.
  posix_spawn_file_actions_addclose(&actions, tube[0]);
  posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
  posix_spawn_file_actions_adddup2(&actions, tube[1], 2);
  posix_spawn_file_actions_addclose(&actions, tube[1]);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", 0, 0);
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int erreur = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environnement);
  posix_spawn_file_actions_destroy(&actions);
  ::close(tube[1]);
  // posix_spawnp returns the error number itself and does not report through errno. The parent's
  // write end is already closed by now; while it stayed open, reading could never reach the end of
  // file.
  if (erreur != 0) {
    ::close(tube[0]);
    r.sortie = arguments[0] + ": cannot start (errno " + std::to_string(erreur) + ")";
    return r;
  }
  // Read without blocking past the deadline: the program may hang.
  ::fcntl(tube[0], F_SETFL, ::fcntl(tube[0], F_GETFL) | O_NONBLOCK);
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
  int statut = 0;
  bool ferme = false;  // end of its output
  char tampon[4096];
  for (;;) {
    if (!ferme) {
      const ssize_t n = ::read(tube[0], tampon, sizeof tampon);
      if (n > 0) {
        r.sortie.append(tampon, size_t(n));
        continue;
      }
      // EAGAIN only means that nothing is waiting yet; the pipe counts as finished at end of file
      // or on a real error.
      ferme = n == 0 || (errno != EAGAIN && errno != EINTR);
    }
    // Ended: what it wrote is in; a child it left may keep the pipe open.
    if (::waitpid(pid, &statut, WNOHANG) == pid) {
      // Takes what was written between the last read and the end of the child. The pipe does not
      // block, so this stops as soon as it is empty.
      for (ssize_t n; !ferme && (n = ::read(tube[0], tampon, sizeof tampon)) > 0;) r.sortie.append(tampon, size_t(n));
      break;
    }
    if (std::chrono::steady_clock::now() > fin) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &statut, 0);
      ::close(tube[0]);
      r.code = -1;
      r.sortie += "\n(killed after " + std::to_string(secondes) + " s)";
      return r;
    }
    ::usleep(20000);
  }
  ::close(tube[0]);
  r.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  return r;
}

}  // namespace

Resultat_outil Lancer_outil(const std::vector<std::string>& arguments) { return Lancer(arguments, environ, 3600); }

Resultat_outil Lancer_programme(const std::vector<std::string>& arguments,
                                const std::map<std::string, std::string>& variables, int secondes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    // An inherited variable is dropped when the caller gives one of the same name, so the child
    // never sees both.
    if (!variables.count(v.substr(0, v.find('=')))) env.push_back(v);
  }
  for (const auto& [cle, valeur] : variables) env.push_back(cle + "=" + valeur);
  // Pointers are taken only once env is complete, since a growing vector may move its strings.
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  return Lancer(arguments, envp.data(), secondes);
}

}  // namespace kelm_plateforme::outils
