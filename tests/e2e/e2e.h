// What every whole-program run shares: a scratch home folder whose data
// folder holds the installed settings with a text editor that does nothing,
// and the program started there on a script.
#pragma once

#include "test/dossier_temporaire.h"
#include "test/outils_exterieurs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace kelm_e2e {

namespace fs = std::filesystem;

inline std::string Lire(const fs::path& p)
{
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Programme : public ::testing::Test {
 protected:
  // The data folder as the first start would make it, with an editor that
  // keeps a copy of the report it is given (the programs erase theirs).
  void SetUp() override
  {
    racine = dossier.chemin();
    donnees = racine / "kelm6" / "donnees";
    fs::create_directories(donnees);
    std::istringstream installe(Lire(fs::path(KELM_BIN_DIR) / "kelmdat.ini"));
    std::ofstream ini(donnees / "kelmdat.ini", std::ios::binary);
    for (std::string ligne; std::getline(installe, ligne);)
      ini << (ligne.rfind("edit=", 0) == 0 ? "edit=" + std::string(KELM_BIN_DIR) + "/editeur_copie" : ligne) << "\n";
  }
  // A runtime folder of this run alone: the single-instance sockets live
  // there, so runs of one program side by side do not find each other.
  std::string Dossier_execution()
  {
    const fs::path d = racine / "execution";
    fs::create_directories(d);
    fs::permissions(d, fs::perms::owner_all, fs::perm_options::replace);
    return d.string();
  }
  // What every run is given: the scratch home, its own runtime folder, the
  // script, the offscreen display and where the editor copies reports.
  std::map<std::string, std::string> Environnement(const fs::path& script)
  {
    return {{"HOME", racine.string()},
            {"KELM_SCRIPT", script.string()},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"XDG_RUNTIME_DIR", Dossier_execution()},
            {"KELM_COPIE", (racine / "rapport.txt").string()}};
  }
  // Runs the program on the script; its exit code and output.
  kelm_plateforme::outils::Resultat_outil Lancer(const std::string& programme, const std::string& script,
                                                 int secondes = 120)
  {
    const fs::path chemin = racine / "script.txt";
    std::ofstream(chemin) << script;
    return kelm_plateforme::outils::Lancer_programme({std::string(KELM_BIN_DIR) + "/" + programme},
                                                     Environnement(chemin), secondes);
  }

  kelm_test::Dossier_temporaire dossier{"kelm_e2e"};
  fs::path racine, donnees;
};

}  // namespace kelm_e2e
