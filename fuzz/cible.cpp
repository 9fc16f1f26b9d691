/*
 * Gives the fuzz targets their common ground: a register of entries by name, a one-time program
 * environment, and helpers that pass input bytes through scratch files. A target that needs the
 * environment calls Preparer_programme first, which fills the global Installation and Unites.
 * Scratch names carry the process number, so processes running side by side do not overwrite each
 * other's files.
 */
#include "fuzz/cible.h"

#include "application_qt.h"
#include "foundation/installation.h"
#include "foundation/unites.h"
#include "kernel/modules.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelm_fuzz {

// Being local to the function, the map is built on first use, so targets can register during
// static initialisation whatever the order of their files.
std::map<std::string, Entree>& Cibles() {
  static std::map<std::string, Entree> cibles;
  return cibles;
}

void Preparer_programme() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  kelm_plateforme::Assurer_application_qt();
  kelm_test::Activer_reponses_automatiques(true);
  const char* tmp = std::getenv("TMPDIR");
  const std::string dossier =
      std::string(tmp && *tmp ? tmp : "/tmp") + "/kelm_fuzz_prog_" + std::to_string(::getpid()) + "/";
  ::mkdir(dossier.c_str(), 0700);
  // One folder a run: gone with the run, as the run's scratch files are.
  static const std::string a_effacer = dossier;
  // Registered after a_effacer is built, so it runs before that string is destroyed.
  std::atexit([] {
    std::error_code e;
    std::filesystem::remove_all(a_effacer, e);
  });
  // Kept for the whole run and never freed, as a program's is.
  static TInstallation& installation = *new TInstallation;
  installation.dossier_programme = kelm_plateforme::Dossier_programme();
  installation.dossier_bibliotheque = dossier;
  installation.dossier_travail = dossier;
  installation.dossier_donnees = dossier;
  // Needs dossier_programme, set above, to find the catalogue.
  installation.bibliotheque_messages = LoadLibraryA((installation.dossier_programme + "messkelm6.dll").c_str());
  Installation = &installation;
  // The readers of older files convert by the program's unit settings.
  static TUnites& unites = *new TUnites("unites");
  Unites = &unites;
}

void Oublier_boites() { kelm_test::Reinitialiser_reponses(); }

std::string Fichier_entree(const char* nom, const std::uint8_t* donnees, std::size_t taille) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string chemin =
      std::string(tmp && *tmp ? tmp : "/tmp") + "/kelm_fuzz_" + std::to_string(::getpid()) + "_" + nom;
  if (std::FILE* f = std::fopen(chemin.c_str(), "wb")) {
    // An empty input still creates an empty file, without reading donnees.
    if (taille) std::fwrite(donnees, 1, taille, f);
    std::fclose(f);
  }
  return chemin;
}

std::string Contenu_fichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool Modele_et_resultats(const std::uint8_t* donnees, std::size_t taille, std::string& modele, std::string& resultats) {
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);
  const std::string separation = "\n@@@@\n";
  const std::size_t p = texte.find(separation);
  if (p == std::string::npos) return false;
  // The model keeps its final line break: "M\n@@@@\nR" gives p = 1, "M\n" and "R".
  modele = texte.substr(0, p + 1);
  resultats = texte.substr(p + separation.size());
  return true;
}

}  // namespace kelm_fuzz
