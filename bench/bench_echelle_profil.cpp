// How the skyline solver's cost grows with the model: a plane-stress grid
// twice as long as wide, numbered across, its short edge clamped, at about
// 10^4, 10^5 and 10^6 equations (996,004). The half-bandwidth grows as the square
// root of the equations, so the factorisation's operations grow about a
// hundredfold per tenfold step, the assembly's tenfold. The closing table
// gives, for one thread and for all the solver's: the assembly time
// (profile, files and assembly), the factorisation time, their ratio and
// the peak memory of the calculation.
// Each time is the least of KELM_BENCH_RUNS runs (3 by default); 10^6
// equations write an 8 GB block file in the system's temporary folder and
// take minutes: --benchmark_filter picks the sizes and thread counts.
#include "numerics/fils_calcul.h"
#include "numerics/solveur_calcul.h"
#include "numerics/tests/modele_test.h"
#include "numerics/tests/sortie_test.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

// k nodes across, 2k + 1 along: 4 k^2 equations once the first row is
// clamped.
struct TGrille_bench {
  TModele_test modele;
  TNumerotation_test num;
};

TGrille_bench& Grille(int k) {
  static std::map<int, TGrille_bench> grilles;
  auto it = grilles.find(k);
  if (it != grilles.end()) return it->second;
  // One size at a time in memory: the largest model alone takes a GiB.
  grilles.clear();
  TGrille_bench& g = grilles[k];
  g.modele = Grille_plane(k - 1, 2 * k, 2.1e11, 0.3);
  std::set<int32_t> bloques;
  for (int i = 0; i < 2 * k; ++i) bloques.insert(i + 1);
  g.num = Numeroter(g.modele, bloques);
  return g;
}

// Kilobytes of a /proc/self/status line (VmRSS, VmHWM).
int64_t Memoire_ko(const char* cle) {
  std::ifstream f("/proc/self/status");
  std::string mot;
  while (f >> mot)
    if (mot == cle) {
      int64_t ko = 0;
      f >> ko;
      return ko;
    }
  return 0;
}

// Sets the peak resident size back to the present one.
void Remettre_pic() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct TMesure {
  double assemblage = 0, factorisation = 0;
  int64_t pic_ko = 0, ajout_ko = 0;
  int32_t equations = 0;
  double termes = 0;
};
std::map<std::pair<int, int>, TMesure> mesures;  // by grid and thread count

void BM_Echelle(benchmark::State& state, int k, int fils) {
  TGrille_bench& g = Grille(k);
  setenv("KELM_THREADS", std::to_string(fils).c_str(), 1);
  TMesure m;
  m.assemblage = m.factorisation = 1e30;
  m.equations = g.num.N1;
  for (auto _ : state) {
    const int64_t avant = Memoire_ko("VmRSS:");
    Remettre_pic();
    TDossier_test dossier;
    TSortie_test sortie;
    TSolveur_calcul solveur(sortie, dossier.chemin + "/echelle", dossier.Prefixe(), 200000);
    solveur.Demarrer("o", false);
    const auto t0 = std::chrono::steady_clock::now();
    Preparer_profil(solveur, g.modele, g.num);
    TMatrice_globale* K = Assembler(solveur, g.modele, g.num, 19, false);
    const auto t1 = std::chrono::steady_clock::now();
    const bool bon = K != nullptr && K->Factoriser();
    const auto t2 = std::chrono::steady_clock::now();
    if (!bon) {
      state.SkipWithError(sortie.erreurs.empty() ? "factorisation" : sortie.erreurs.front().c_str());
      return;
    }
    const double a = std::chrono::duration<double>(t1 - t0).count(), f = std::chrono::duration<double>(t2 - t1).count();
    m.assemblage = std::min(m.assemblage, a);
    m.factorisation = std::min(m.factorisation, f);
    const int64_t pic = Memoire_ko("VmHWM:");
    m.pic_ko = std::max(m.pic_ko, pic);
    m.ajout_ko = std::max(m.ajout_ko, pic - avant);
    m.termes = static_cast<double>(solveur.adresses[static_cast<std::size_t>(solveur.nombre_equations) + 1] - 1);
    state.SetIterationTime(a + f);
  }
  mesures[{k, fils}] = m;
  state.counters["equations"] = m.equations;
  state.counters["assemblage_s"] = m.assemblage;
  state.counters["factorisation_s"] = m.factorisation;
  state.counters["pic_Mo"] = static_cast<double>(m.pic_ko) / 1024;
}

int Essais() {
  const char* texte = std::getenv("KELM_BENCH_RUNS");
  const int n = texte ? std::atoi(texte) : 3;
  return n > 0 ? n : 3;
}

}  // namespace

int main(int argc, char** argv) {
  const int tous = Nombre_fils_calcul();
  std::vector<int> comptes = {1};
  if (tous > 1) comptes.push_back(tous);
  // 10,000, 99,856 and 996,004 equations, the last short of the solver's
  // million degrees of freedom.
  const int cotes[] = {50, 158, 499};
  // Sizes outermost: each grid is made once.
  for (int k : cotes)
    for (int fils : comptes)
      benchmark::RegisterBenchmark(
          ("Echelle/equations:" + std::to_string(4 * k * k) + "/fils:" + std::to_string(fils)).c_str(),
          [k, fils](benchmark::State& s) { BM_Echelle(s, k, fils); })
          ->Iterations(Essais())
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf(
      "\nPlane grid, blocks of 200,000 terms; the least of %d run(s); peak: the process's resident peak\n"
      "during the calculation, and what the calculation adds to the model's resident size\n",
      Essais());
  std::printf(
      "equations   profile terms  threads  assembly s  factorisation s  assembly/fact.  growth of fact.  "
      "peak MiB  added MiB\n");
  for (int fils : comptes) {
    double precedente = 0;
    for (int k : cotes) {
      auto it = mesures.find({k, fils});
      if (it == mesures.end()) {
        precedente = 0;
        continue;
      }
      const TMesure& m = it->second;
      char croissance[32] = "";
      if (precedente > 0) std::snprintf(croissance, sizeof croissance, "x %.1f", m.factorisation / precedente);
      std::printf("%9d  %14.0f  %7d  %10.2f  %15.2f  %14.3f  %15s  %8.0f  %9.0f\n", m.equations, m.termes, fils,
                  m.assemblage, m.factorisation, m.assemblage / m.factorisation, croissance,
                  static_cast<double>(m.pic_ko) / 1024, static_cast<double>(m.ajout_ko) / 1024);
      precedente = m.factorisation;
    }
  }
  return 0;
}
