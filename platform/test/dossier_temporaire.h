// A scratch folder of its own for one test, removed with everything in it.
// Tests of one program run side by side in separate processes, so no two
// may share a fixed name under the system's temporary folder.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace kelm_test {

class Dossier_temporaire {
 public:
  // prefixe names the folder for a reader of /tmp; keep it short where a
  // path must fit in a message line.
  explicit Dossier_temporaire(const std::string& prefixe = "kelm") {
    std::string modele = (std::filesystem::temp_directory_path() / (prefixe + "_XXXXXX")).string();
    if (mkdtemp(modele.data())) chemin_ = modele;
  }
  ~Dossier_temporaire() {
    std::error_code e;
    if (!chemin_.empty()) std::filesystem::remove_all(chemin_, e);
  }
  Dossier_temporaire(const Dossier_temporaire&) = delete;
  Dossier_temporaire& operator=(const Dossier_temporaire&) = delete;

  // Empty when the folder could not be made.
  const std::string& chemin() const { return chemin_; }
  std::string operator/(const std::string& nom) const { return chemin_ + "/" + nom; }

 private:
  std::string chemin_;
};

}  // namespace kelm_test
