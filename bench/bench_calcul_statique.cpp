// Static run of a space frame of 2,500 nodes and 6,900 beams (10 by 10 by 25
// nodes at 3 m, bars along the three axes, the base clamped) with 3 load
// cases and 2 combinations. Prints the time of the factorisation and of
// everything else (mesh, numbering, assembly, studies, result files): the
// aim is the rest below the factorisation.
#include "frame/engine/calcul_ossature.h"
#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"

#include "foundation/installation.h"
#include "foundation/types_calcul.h"
#include "model/combinaisons.h"
#include "model/materiaux.h"
#include "model/noeuds_ossature.h"
#include "model/ossature.h"
#include "model/poutres.h"
#include "model/sections_poutres.h"
#include "numerics/sortie_calcul.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

class TSortie_muette : public TSortie_calcul {
 public:
  std::string Message(int) override { return std::string(); }
  void Nouvelle_ligne() override {}
  void Ecrire_ligne(int, const std::string&) override {}
  void Ecrire_texte(int, const std::string&) override {}
  void Boite_erreur(const std::string& texte, const std::string&) override {
    std::fprintf(stderr, "%s\n", texte.c_str());
  }
  void Message_erreur(const std::string& texte) override { std::fprintf(stderr, "%s\n", texte.c_str()); }
  bool Place_donnees(int64_t) override { return true; }
  double Aleatoire() override { return 0.5; }
};

void Construire(TOssature& o, TLiaisons_ossature& liaisons, int nx, int ny, int nz)
{
  o.Type_de_probleme = 8;
  o.Sans_cisaillement = true;
  TMateriau* m = o.Materiaux->Materiau(11);
  m->propriete[0] = 2.1e11;
  m->propriete[1] = 0.3;
  m->propriete[2] = 7850;
  TSection_poutre& s = *o.Sections->Section(1);
  s.Definir_propriete_constante(TSection_poutre::AIRE, 5e-3);
  s.Definir_propriete_constante(TSection_poutre::IYY, 2e-5);
  s.Definir_propriete_constante(TSection_poutre::IZZ, 6e-5);
  s.Definir_propriete_constante(TSection_poutre::TORSION, 1e-6);
  o.Section_courante = 1;
  auto noeud = [&](int i, int j, int k) { return 1 + i + nx * (j + ny * k); };
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) o.Noeuds->Ajouter_noeud(1e-4, 3.0 * i, 3.0 * j, 3.0 * k);
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        if (i + 1 < nx) o.Poutres->Ajouter_direct(new TPoutre(noeud(i, j, k), noeud(i + 1, j, k)));
        if (j + 1 < ny) o.Poutres->Ajouter_direct(new TPoutre(noeud(i, j, k), noeud(i, j + 1, k)));
        if (k + 1 < nz) o.Poutres->Ajouter_direct(new TPoutre(noeud(i, j, k), noeud(i, j, k + 1)));
      }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) liaisons.Ajouter(new TLiaison_ossature(noeud(i, j, 0), 31, 0));
  // Weight; a wind load on one face; a uniform load on every beam of the top.
  TCas_de_charges c1, c2, c3;
  c1.Numero = 1;
  c1.Imposer_poids(1);
  c2.Numero = 2;
  for (int k = 1; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      c2.Ajouter(TCharge::Create_nodale(charge_force_noeud, {2e3, 0, 0}, noeud(0, j, k)));
  c3.Numero = 3;
  for (std::int32_t b = 1; b <= o.Poutres->nombre; ++b) {
    const TPoutre* p = o.Poutres->Poutre(b);
    double x1, y1, z1, x2, y2, z2;
    p->Origine(x1, y1, z1);
    p->Extremite(x2, y2, z2);
    if (z1 == 3.0 * (nz - 1) && z2 == z1) c3.Ajouter(TCharge::Create_uniforme(b, {0, 0, -5e3}));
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

void Calcul_statique(benchmark::State& state)
{
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("kelm_bench_statique_" + std::to_string(getpid()));
  std::filesystem::create_directories(dossier);
  TInstallation installation;
  installation.dossier_donnees = dossier.string() + "/";
  Installation = &installation;
  // The beam list's limit is a setting of the data folder.
  std::FILE* ini = std::fopen((dossier / "kelmdat.ini").string().c_str(), "w");
  if (ini) {
    std::fputs("[ossatures]\nmax_poutres=7000\n", ini);
    std::fclose(ini);
  }
  TParametres_calcul parametres;
  Parametres_calcul = &parametres;
  TOssature ossature;
  TOssature_courante courante(ossature);
  TLiaisons_ossature liaisons(nullptr, &ossature);
  Construire(ossature, liaisons, 10, 10, 25);
  TSortie_muette sortie;
  double total = 0, factorisation = 0;
  int tours = 0;
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    TCalcul_ossature calcul(sortie, (dossier / "ossature").string(), (dossier / "$KC").string(),
                            &ossature);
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
    std::printf("nodes %d, beams %d: factorisation %.3f s, everything else %.3f s\n",
                ossature.Noeuds->nombre, ossature.Poutres->nombre, factorisation / tours,
                (total - factorisation) / tours);
  }
  Parametres_calcul = nullptr;
  Installation = nullptr;
  std::filesystem::remove_all(dossier);
}

BENCHMARK(Calcul_statique)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
