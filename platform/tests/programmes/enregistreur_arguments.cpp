// Records how it was started, for the launch tests: appends one record
// ("appel", then each argument in brackets, one a line) to the file that
// KELM_ENREGISTREMENT names, in a single write so records never interleave.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const char* fichier = std::getenv("KELM_ENREGISTREMENT");
  if (!fichier) return 2;
  std::string enregistrement = "appel\n";
  for (int i = 1; i < argc; ++i) enregistrement += std::string("[") + argv[i] + "]\n";
  const int fd = open(fichier, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return 1;
  const bool ok = write(fd, enregistrement.data(), enregistrement.size()) == ssize_t(enregistrement.size());
  close(fd);
  return ok ? 0 : 1;
}
