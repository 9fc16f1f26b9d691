#include "fuzz/cible.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kelm_fuzz {

std::map<std::string, Entree>& Cibles()
{
  static std::map<std::string, Entree> cibles;
  return cibles;
}

std::string Fichier_entree(const char* nom, const std::uint8_t* donnees, std::size_t taille)
{
  const char* tmp = std::getenv("TMPDIR");
  const std::string chemin = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelm_fuzz_" + std::to_string(::getpid()) +
                             "_" + nom;
  if (std::FILE* f = std::fopen(chemin.c_str(), "wb")) {
    if (taille) std::fwrite(donnees, 1, taille, f);
    std::fclose(f);
  }
  return chemin;
}

}  // namespace kelm_fuzz
