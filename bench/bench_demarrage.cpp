// kelmframe started on the 5,050-beam frame's file until its main window
// shows the frame, then closed (see demarrage_ossature_banc.h).
#include "bench/demarrage_ossature_banc.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void Demarrage_avec_fichier(benchmark::State& etat) {
  static TDemarrage_ossature demarrage;
  if (!demarrage.Pret()) {
    etat.SkipWithError("the model file could not be written");
    return;
  }
  for (auto _ : etat) {
    std::string erreur;
    const double secondes = demarrage.Mesurer(erreur);
    if (secondes < 0) {
      etat.SkipWithError(erreur.c_str());
      return;
    }
    etat.SetIterationTime(secondes);
  }
}

BENCHMARK(Demarrage_avec_fichier)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
