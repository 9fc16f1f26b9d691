// Static run of a space frame of 2,500 nodes and 6,900 beams (10 by 10 by 25
// nodes at 3 m, bars along the three axes, the base clamped) with 3 load
// cases and 2 combinations. Prints the time of the factorisation and of
// everything else (mesh, numbering, assembly, studies, result files): the
// aim is the rest below the factorisation.
#include "bench/tour_ossature.h"
#include "frame/engine/calcul_ossature.h"
#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"

#include "model/structure/combinaisons.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The tower's three load cases and two combinations.
void Charger(TOssature& o, int nx, int ny, int nz) {
  auto noeud = [&](int i, int j, int k) { return Noeud_tour(nx, ny, i, j, k); };
  // Weight; a wind load on one face; a uniform load on every beam of the top.
  TCas_de_charges c1, c2, c3;
  c1.Numero = 1;
  c1.Imposer_poids(1);
  c2.Numero = 2;
  for (int k = 1; k < nz; ++k)
    for (int j = 0; j < ny; ++j) c2.Ajouter(TCharge::Create_nodale(charge_force_noeud, {2e3, 0, 0}, noeud(0, j, k)));
  c3.Numero = 3;
  for (std::int32_t b = 1; b <= o.Poutres->nombre; ++b) {
    const TPoutre* p = o.Poutres->Poutre(b);
    double x1, y1, z1, x2, y2, z2;
    p->Origine(x1, y1, z1);
    p->Extremite(x2, y2, z2);
    if (z1 == pas_tour * (nz - 1) && z2 == z1) c3.Ajouter(TCharge::Create_uniforme(b, {0, 0, -5e3}));
  }
  c1.Sauver();
  c2.Sauver();
  c3.Sauver();
  o.Nombre_de_cas = 3;
  TTermes t;
  t.nombre = 3;
  t.cas[0] = 1;
  t.cas[1] = 2;
  t.cas[2] = 3;
  t.coefficient[0] = 1.35;
  t.coefficient[1] = 1.5;
  t.coefficient[2] = 1.5;
  o.Combinaisons->Ajouter(new TCombinaison(1, t));
  t.coefficient[1] = 0.9;
  o.Combinaisons->Ajouter(new TCombinaison(2, t));
  o.Etudes->Initialiser(false);
}

void Calcul_statique(benchmark::State& state) {
  TDossier_banc_ossature banc("kelm_bench_statique");
  const std::filesystem::path& dossier = banc.dossier;
  TOssature ossature;
  TOssature_courante courante(ossature);
  TLiaisons_ossature liaisons(nullptr, &ossature);
  Construire_tour(ossature, liaisons, 10, 10, 25, {5e-3, 2e-5, 6e-5, 1e-6});
  Charger(ossature, 10, 10, 25);
  TSortie_muette sortie;
  double total = 0, factorisation = 0;
  int tours = 0;
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    TCalcul_ossature calcul(sortie, (dossier / "ossature").string(), (dossier / "$KC").string(), &ossature);
    calcul.Liaisons = &liaisons;
    calcul.Calcul_statique();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    factorisation += calcul.duree_factorisation;
    ++tours;
    if (calcul.erreur) state.SkipWithError("the static run failed");
  }
  if (tours > 0) {
    state.counters["factorisation_s"] = factorisation / tours;
    state.counters["reste_s"] = (total - factorisation) / tours;
    std::printf("nodes %d, beams %d: factorisation %.3f s, everything else %.3f s\n", ossature.Noeuds->nombre,
                ossature.Poutres->nombre, factorisation / tours, (total - factorisation) / tours);
  }
}

BENCHMARK(Calcul_statique)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
