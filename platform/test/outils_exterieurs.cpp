#include "test/outils_exterieurs.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace kelm_plateforme::outils {

bool Outil_present(const std::string& programme)
{
  if (programme.find('/') != std::string::npos) return ::access(programme.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string reste = path ? path : "/usr/bin:/bin";
  size_t debut = 0;
  while (debut <= reste.size()) {
    const size_t fin = reste.find(':', debut);
    std::string dossier = reste.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    if (dossier.empty()) dossier = ".";
    const std::string chemin = dossier + "/" + programme;
    struct stat s {};
    if (::stat(chemin.c_str(), &s) == 0 && S_ISREG(s.st_mode) && ::access(chemin.c_str(), X_OK) == 0) return true;
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return false;
}

Resultat_outil Lancer_outil(const std::vector<std::string>& arguments)
{
  Resultat_outil r;
  if (arguments.empty()) return r;
  int tube[2];
  if (::pipe(tube) != 0) {
    r.sortie = "pipe failed";
    return r;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, tube[0]);
  posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
  posix_spawn_file_actions_adddup2(&actions, tube[1], 2);
  posix_spawn_file_actions_addclose(&actions, tube[1]);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", 0, 0);
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int erreur = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(tube[1]);
  if (erreur != 0) {
    ::close(tube[0]);
    r.sortie = arguments[0] + ": cannot start (errno " + std::to_string(erreur) + ")";
    return r;
  }
  char tampon[4096];
  for (;;) {
    const ssize_t n = ::read(tube[0], tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    r.sortie.append(tampon, size_t(n));
  }
  ::close(tube[0]);
  int statut = 0;
  while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
  }
  r.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  return r;
}

}  // namespace kelm_plateforme::outils
