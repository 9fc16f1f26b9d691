// The contour table and the structure numbering of a QUA8 mesh of up to
// 14,000 elements (a grid of 140 by 100): both should grow linearly with the
// element count and stay under 50 ms at full size.
#include "foundation/installation.h"
#include "model/maillage/maillage.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// nx by ny QUA8 elements of unit size; the nodes of the 9-node grid, the
// centres left unused.
std::unique_ptr<TMaillage> Grille(int nx, int ny) {
  auto m = std::make_unique<TMaillage>();
  const int lx = 2 * nx + 1;
  for (int j = 0; j <= 2 * ny; ++j)
    for (int i = 0; i < lx; ++i) m->noeuds->Ajouter(new TNoeud(m.get(), i * 0.5, j * 0.5, 0));
  auto id = [lx](int i, int j) { return j * lx + i + 1; };
  for (int b = 0; b < ny; ++b)
    for (int a = 0; a < nx; ++a) {
      const int i = 2 * a, j = 2 * b;
      const std::int32_t n[9] = {id(i, j),         id(i + 1, j),     id(i + 2, j),
                                 id(i + 2, j + 1), id(i + 2, j + 2), id(i + 1, j + 2),
                                 id(i, j + 2),     id(i, j + 1),     0};
      m->elements->Ajouter(new TElement_maille(m.get(), 13, 1, n));
    }
  return m;
}

struct Dossier {
  TInstallation installation;
  std::filesystem::path chemin;
  Dossier() {
    chemin = std::filesystem::temp_directory_path() / ("kelm_bench_maillage_" + std::to_string(::getpid()));
    std::filesystem::create_directories(chemin);
    installation.dossier_donnees = chemin.string() + "/";
    Installation = &installation;
  }
  ~Dossier() {
    Installation = nullptr;
    std::filesystem::remove_all(chemin);
  }
};

void BM_Table_des_cotes(benchmark::State& etat) {
  Dossier dossier;
  auto m = Grille(static_cast<int>(etat.range(0)), 100);
  for (auto _ : etat) benchmark::DoNotOptimize(m->contours->Construire());
  etat.SetComplexityN(m->elements->nombre);
}
BENCHMARK(BM_Table_des_cotes)->Arg(35)->Arg(70)->Arg(140)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Numerotation_des_structures(benchmark::State& etat) {
  auto m = Grille(static_cast<int>(etat.range(0)), 100);
  for (auto _ : etat) {
    for (std::int32_t i = 1; i <= m->elements->nombre; ++i) m->elements->Element(i)->zone = 0;
    m->Renumeroter();
  }
  etat.SetComplexityN(m->elements->nombre);
}
BENCHMARK(BM_Numerotation_des_structures)->Arg(35)->Arg(70)->Arg(140)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
