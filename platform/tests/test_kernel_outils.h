// Scratch folders and whole-file reads and writes for the kernel tests.
#pragma once

#include "test/dossier_temporaire.h"

#include <fstream>
#include <sstream>
#include <string>

namespace kelm_test_noyau {

using kelm_test::Dossier_temporaire;

inline void Ecrire(const std::string& chemin, const std::string& contenu) {
  std::ofstream f(chemin, std::ios::binary);
  f << contenu;
}

inline std::string Lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace kelm_test_noyau
