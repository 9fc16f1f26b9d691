// kelmframe started on the 5,050-beam frame's file until its main window
// shows the frame: each run starts the built program under a script that
// waits for the main window and its 5,050 beams, then closes it, in a
// scratch home whose data folder lifts the beam limit. The time is from the
// start to the exit, so it holds the close as well.
#include "frame/app/tests/portique_grille.h"
#include "test/outils_exterieurs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace outils = kelm_plateforme::outils;

struct Maison {
  fs::path racine = fs::temp_directory_path() / ("kelm_bench_demarrage_" + std::to_string(getpid()));
  fs::path donnees = racine / "kelm6" / "donnees";
  fs::path modele = racine / "modele";
  fs::path script = racine / "script.txt";
  fs::path execution = racine / "execution";
  bool prete = false;

  Maison() {
    fs::create_directories(donnees);
    fs::create_directories(modele);
    fs::create_directories(execution);
    fs::permissions(execution, fs::perms::owner_all, fs::perm_options::replace);
    // The installed settings, the beam list's limit raised for the model.
    std::ifstream installe(fs::path(KELM_BIN_DIR) / "kelmdat.ini");
    std::ofstream ini(donnees / "kelmdat.ini");
    for (std::string ligne; std::getline(installe, ligne);) {
      ini << ligne << "\n";
      if (ligne.rfind("[ossatures]", 0) == 0) ini << "max_poutres=7000\n";
    }
    ini.close();
    std::ofstream(script) << "attendre_fenetre kelm_vx_6.15_ossatures\ncible kelm_vx_6.15_ossatures\n"
                                 "attendre_poutres 5050\nfermer\n";
    prete = kelm_essai::Ecrire_portique_grille(modele.string(), 50, 50);
  }
  ~Maison() {
    std::error_code e;
    fs::remove_all(racine, e);
  }
};

void Demarrage_avec_fichier(benchmark::State& etat) {
  static Maison maison;
  if (!maison.prete) {
    etat.SkipWithError("the model file could not be written");
    return;
  }
  const std::map<std::string, std::string> variables{{"HOME", maison.racine.string()},
                                                     {"KELM_SCRIPT", maison.script.string()},
                                                     {"QT_QPA_PLATFORM", "offscreen"},
                                                     {"XDG_RUNTIME_DIR", maison.execution.string()}};
  for (auto _ : etat) {
    const outils::Resultat_outil r = outils::Lancer_programme(
        {std::string(KELM_BIN_DIR) + "/kelmframe", (maison.modele / "grille.por").string()}, variables, 120);
    if (r.code != 0) {
      etat.SkipWithError(("kelmframe failed: " + r.sortie.substr(0, 300)).c_str());
      return;
    }
  }
}

BENCHMARK(Demarrage_avec_fichier)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
