// Whole runs in one table: the frame's and the holed plate's static and
// modal runs, each on 1 thread and on all (the machine's cores, or
// KELM_THREADS), against CalculiX on the same model when ccx is installed,
// the answers compared before the times; then kelmframe's start to its main
// window with a file given. Our times are the least of KELM_BENCH_RUNS runs
// (3 by default), as are CalculiX's.
#include "bench/calculs_complets.h"
#include "bench/demarrage_ossature_banc.h"
#include "numerics/fils_calcul.h"
#include "test/outils_exterieurs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

int Passes() {
  const char* t = std::getenv("KELM_BENCH_RUNS");
  const int n = t != nullptr ? std::atoi(t) : 3;
  return n > 0 ? n : 3;
}

// kelmframe's start on the 5,050-beam frame's file, the least of the runs.
TLigne_calcul_complet Demarrage(int passes) {
  TLigne_calcul_complet l;
  l.modele = "frame 5,050 beams";
  l.calcul = "start to window";
  l.fils = 0;
  l.note = "kelmframe with its file, then closed";
  TDemarrage_ossature demarrage;
  if (!demarrage.Pret()) {
    l.note = "the model file could not be written";
    return l;
  }
  double temps = std::numeric_limits<double>::infinity();
  for (int i = 0; i < passes; ++i) {
    std::string erreur;
    const double t = demarrage.Mesurer(erreur);
    if (t < 0) {
      l.note = erreur.substr(0, 120);
      return l;
    }
    temps = std::min(temps, t);
  }
  l.temps = temps;
  return l;
}

std::string Nombre(const char* format, double x) {
  if (std::isnan(x)) return "-";
  char t[64];
  std::snprintf(t, sizeof t, format, x);
  return t;
}

void Imprimer(const std::vector<TLigne_calcul_complet>& lignes) {
  std::size_t m = 5, c = 3, r = 8;
  for (const auto& l : lignes) {
    m = std::max(m, l.modele.size());
    c = std::max(c, l.calcul.size());
    r = std::max(r, l.reponse.size());
  }
  const int M = static_cast<int>(m), C = static_cast<int>(c), R = static_cast<int>(r);
  std::printf("%-*s  %-*s  %7s  %8s  %8s  %6s  %5s  %4s  %10s  %-*s  %s\n", M, "model", C, "run", "threads", "ours s",
              "ccx s", "ratio", "aim", "met", "difference", R, "compared", "note");
  for (const auto& l : lignes) {
    const double ratio = l.temps / l.temps_ccx;
    const char* atteint = std::isnan(ratio) || std::isnan(l.aim) ? "-" : ratio <= l.aim ? "yes" : "no";
    std::printf("%-*s  %-*s  %7s  %8s  %8s  %6s  %5s  %4s  %10s  %-*s  %s\n", M, l.modele.c_str(), C, l.calcul.c_str(),
                l.fils > 0 ? std::to_string(l.fils).c_str() : "-", Nombre("%.3f", l.temps).c_str(),
                Nombre("%.3f", l.temps_ccx).c_str(), Nombre("%.3f", ratio).c_str(), Nombre("%.2f", l.aim).c_str(),
                atteint, Nombre("%.4f %%", 100 * l.ecart).c_str(), R, l.reponse.empty() ? "-" : l.reponse.c_str(),
                l.note.c_str());
  }
}

}  // namespace

int main() {
  const int fils_max = Nombre_fils_calcul();
  const int passes = Passes();
  const bool avec_ccx = kelm_plateforme::outils::Outil_present("ccx");
  std::vector<TLigne_calcul_complet> lignes = Calculs_complets_ossature(fils_max);
  for (auto& l : Calculs_complets_plaque(fils_max)) lignes.push_back(std::move(l));
  lignes.push_back(Demarrage(passes));
  if (avec_ccx)
    std::printf(
        "Whole runs against CalculiX (ccx) on the same models and threads; least of %d runs each; "
        "ccx on the tower once (KELM_BENCH_RUNS_CCX); ratio = ours / ccx, met when at most the aim; "
        "difference = largest relative difference of the compared answers\n",
        passes);
  else std::printf("CalculiX (ccx) is not installed: our times only (least of %d runs)\n", passes);
  Imprimer(lignes);
  return 0;
}
