// A scratch folder for the kernel tests, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kelm_test_noyau {

class Dossier_temporaire {
 public:
  Dossier_temporaire()
  {
    std::string modele = (std::filesystem::temp_directory_path() / "kelm_noyau_XXXXXX").string();
    chemin_ = mkdtemp(modele.data());
  }
  ~Dossier_temporaire()
  {
    std::error_code e;
    std::filesystem::remove_all(chemin_, e);
  }
  Dossier_temporaire(const Dossier_temporaire&) = delete;
  Dossier_temporaire& operator=(const Dossier_temporaire&) = delete;

  const std::string& chemin() const { return chemin_; }
  std::string operator/(const std::string& nom) const { return chemin_ + "/" + nom; }

 private:
  std::string chemin_;
};

inline void Ecrire(const std::string& chemin, const std::string& contenu)
{
  std::ofstream f(chemin, std::ios::binary);
  f << contenu;
}

inline std::string Lire(const std::string& chemin)
{
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace kelm_test_noyau
