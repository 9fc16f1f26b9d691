// An X server (Xvfb) for the whole-program runs that need a real display:
// started on a display number it finds free itself, so runs side by side
// each get their own, and stopped with the object.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace kelm_e2e {

struct Ecran {
  int largeur, hauteur;
};

class Serveur_x {
 public:
  Serveur_x(const std::string& programme, Ecran e) {
    int tube[2];
    if (pipe(tube) != 0) return;
    const std::string ecran = std::to_string(e.largeur) + "x" + std::to_string(e.hauteur) + "x24";
    std::vector<std::string> a{programme,   "-displayfd", std::to_string(tube[1]), "-screen", "0", ecran,
                               "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, programme.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    // The server writes its display number once it accepts clients.
    std::string numero;
    char c = 0;
    while (pid_ > 0 && read(tube[0], &c, 1) == 1 && c != '\n') numero += c;
    close(tube[0]);
    if (!numero.empty()) affichage_ = ":" + numero;
  }
  ~Serveur_x() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Serveur_x(const Serveur_x&) = delete;
  Serveur_x& operator=(const Serveur_x&) = delete;
  bool Pret() const { return pid_ > 0 && !affichage_.empty(); }
  std::string Affichage() const { return affichage_; }

 private:
  std::string affichage_;
  pid_t pid_ = -1;
};

// A window manager (twm) on a server's display, stopped with the object.
class Gestionnaire_fenetres {
 public:
  Gestionnaire_fenetres(const std::string& programme, const std::string& affichage) {
    std::vector<std::string> a{programme, "-display", affichage};
    std::vector<char*> argv;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, programme.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // It takes the screen over before the program maps its first window.
    if (pid_ > 0) usleep(700000);
  }
  ~Gestionnaire_fenetres() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Gestionnaire_fenetres(const Gestionnaire_fenetres&) = delete;
  Gestionnaire_fenetres& operator=(const Gestionnaire_fenetres&) = delete;
  bool Pret() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
};

inline std::string Chercher_programme(const std::string& nom) {
  for (const char* d : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
    if (std::filesystem::exists(std::string(d) + nom)) return std::string(d) + nom;
  return {};
}

inline std::string Chercher_xvfb() { return Chercher_programme("Xvfb"); }

}  // namespace kelm_e2e
