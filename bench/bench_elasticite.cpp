// Plane elasticity runs on a square plane-stress plate with a central hole
// (a quarter with its two symmetry lines, 14,000 QUA8, about 85,700 equations):
// the static run from the built model to the written ".E1", and ten modes.
// The same mesh goes to CalculiX (CPS8R; *STATIC, then *FREQUENCY 10, one
// thread), timed from start to exit; without ccx only our times print.
#include "bench/plaque_trouee_banc.h"
#include "plane/engine/thermo_elasticite.h"
#include "test/outils_exterieurs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace outils = kelm_plateforme::outils;

// The mesh holds at most 14,000 elements: 35 x 400 QUA8 give about 85,700
// equations.
int n_rayon = 35, n_angle = 400;

TPlaque_trouee& Modele() {
  static std::unique_ptr<TPlaque_trouee> p = Construire_plaque_trouee(n_rayon, n_angle);
  return *p;
}

double temps_statique = 0, temps_modal = 0, temps_ccx_statique = 0, temps_ccx_modal = 0;

void BM_Calcul_statique(benchmark::State& state) {
  TPlaque_trouee& p = Modele();
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    std::int32_t equations = 0;
    if (!Calculer_plaque(p, false, &equations)) state.SkipWithError("static run failed");
    temps_statique = Secondes_depuis(debut);
    state.counters["equations"] = equations;
  }
}

void BM_Calcul_modal(benchmark::State& state) {
  TPlaque_trouee& p = Modele();
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    if (!Calculer_plaque(p, true)) state.SkipWithError("modal run failed");
    temps_modal = Secondes_depuis(debut);
  }
  // Where the modal time goes: assemblies, then the eigen solution.
  TSortie_banc sortie;
  TSolveur_calcul solveur(sortie, (p.dossier / "etapes").string(), (p.dossier / "$EC").string(), 200000);
  solveur.Demarrer("e", false);
  TThermo_elasticite etapes(solveur, p.s, p.liaisons.get());
  auto t = std::chrono::steady_clock::now();
  etapes.Preparer_equations();
  etapes.Assembler_rigidite();
  state.counters["rigidite_s"] = Secondes_depuis(t);
  t = std::chrono::steady_clock::now();
  etapes.Assembler_masse();
  state.counters["masse_s"] = Secondes_depuis(t);
  t = std::chrono::steady_clock::now();
  std::vector<double> f;
  etapes.Modes({15, 10, 0.01, 0.0}, f);
  state.counters["modes_s"] = Secondes_depuis(t);
  solveur.Terminer();
}

void BM_ccx(benchmark::State& state, bool frequences) {
  if (!outils::Outil_present("ccx")) {
    state.SkipWithError("ccx is not installed");
    return;
  }
  TPlaque_trouee& p = Modele();
  const std::string base = (p.dossier / (frequences ? "ccx_f" : "ccx_s")).string();
  Ecrire_ccx(p, base + ".inp", frequences);
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    const outils::Resultat_outil r = Lancer_ccx(base, 1);
    (frequences ? temps_ccx_modal : temps_ccx_statique) = Secondes_depuis(debut);
    if (r.code != 0) state.SkipWithError(("ccx failed: " + r.sortie.substr(0, 200)).c_str());
  }
}

BENCHMARK(BM_Calcul_statique)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Calcul_modal)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ccx, statique, false)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ccx, frequences, true)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // KELM_BANC_TAILLE=r,a makes a smaller plate for a trial run.
  if (const char* t = std::getenv("KELM_BANC_TAILLE")) std::sscanf(t, "%d,%d", &n_rayon, &n_angle);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("static: ours %.3f s", temps_statique);
  if (temps_ccx_statique > 0)
    std::printf(", ccx %.3f s, ratio %.3f (aim at most %.1f)", temps_ccx_statique, temps_statique / temps_ccx_statique,
                aim_statique_ccx);
  std::printf("\n10 modes: ours %.3f s", temps_modal);
  if (temps_ccx_modal > 0)
    std::printf(", ccx %.3f s, ratio %.3f (aim at most %.1f)", temps_ccx_modal, temps_modal / temps_ccx_modal,
                aim_modes_ccx);
  std::printf("\n");
  return 0;
}
