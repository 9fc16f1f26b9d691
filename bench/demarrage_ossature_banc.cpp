/*
 * Measures one whole start of kelmframe as a user would see it, from launch to exit. The
 * constructor prepares the scratch tree, settings, script and model once, Mesurer can then be
 * called repeatedly on them, and the destructor deletes the tree. Check Pret before measuring,
 * since the constructor reports a failed model only through it.
 */
#include "bench/demarrage_ossature_banc.h"

#include "frame/app/tests/portique_grille.h"
#include "test/outils_exterieurs.h"

#include <chrono>
#include <fstream>
#include <map>

#include <unistd.h>

namespace fs = std::filesystem;
namespace outils = kelm_plateforme::outils;

TDemarrage_ossature::TDemarrage_ossature()
    : racine(fs::temp_directory_path() / ("kelm_bench_demarrage_" + std::to_string(getpid()))),
      donnees(racine / "kelm6" / "donnees"),
      modele(racine / "modele"),
      script(racine / "script.txt"),
      execution(racine / "execution") {
  fs::create_directories(donnees);
  fs::create_directories(modele);
  fs::create_directories(execution);
  // The XDG convention wants a runtime folder open to its owner alone, whatever the umask gave.
  fs::permissions(execution, fs::perms::owner_all, fs::perm_options::replace);
  // The installed settings, the beam list's limit raised for the model.
  std::ifstream installe(fs::path(KELM_BIN_DIR) / "kelmdat.ini");
  std::ofstream ini(donnees / "kelmdat.ini");
  for (std::string ligne; std::getline(installe, ligne);) {
    // Every line is copied as it is; the raised limit goes in directly under its section header,
    // so it belongs to that section.
    ini << ligne << "\n";
    if (ligne.rfind("[ossatures]", 0) == 0) ini << "max_poutres=7000\n";
  }
  ini.close();
  std::ofstream(script) << "attendre_fenetre kelm_vx_6.15_ossatures\ncible kelm_vx_6.15_ossatures\n"
                           "attendre_poutres 5050\nfermer\n";
  pret = kelm_essai::Ecrire_portique_grille(modele.string(), 50, 50);
}

TDemarrage_ossature::~TDemarrage_ossature() {
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::error_code e;
  fs::remove_all(racine, e);
}

double TDemarrage_ossature::Mesurer(std::string& erreur) const {
  const std::map<std::string, std::string> variables{{"HOME", racine.string()},
                                                     {"KELM_SCRIPT", script.string()},
                                                     {"QT_QPA_PLATFORM", "offscreen"},
                                                     {"XDG_RUNTIME_DIR", execution.string()}};
  const auto debut = std::chrono::steady_clock::now();
  const outils::Resultat_outil r = outils::Lancer_programme(
      {std::string(KELM_BIN_DIR) + "/kelmframe", (modele / "grille.por").string()}, variables, 120);
  const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  // The output is cut to 300 characters, and -1 cannot be taken for a duration.
  if (r.code != 0) {
    erreur = "kelmframe failed: " + r.sortie.substr(0, 300);
    return -1;
  }
  return secondes;
}
