// Plane elasticity runs on a square plane-stress plate with a central hole
// (a quarter with its two symmetry lines, 14,000 QUA8, about 85,700 equations):
// the static run from the built model to the written ".E1", and ten modes.
// The same mesh goes to CalculiX (CPS8R; *STATIC, then *FREQUENCY 10, one
// thread), timed from start to exit; without ccx only our times print.
#include "foundation/installation.h"
#include "model/combinaisons.h"
#include "model/liaisons.h"
#include "model/materiaux.h"
#include "numerics/sortie_calcul.h"
#include "plane/engine/calcul.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/structure_plane.h"
#include "test/outils_exterieurs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <unistd.h>
#include <string>

namespace {

namespace outils = kelm_plateforme::outils;

// The mesh holds at most 14,000 elements: 35 x 400 QUA8 give about 85,700
// equations.
static int n_rayon = 35, n_angle = 400;
constexpr double a_trou = 0.1, W = 1.0;

class Sortie_banc : public TSortie_calcul {
 public:
  std::string Message(int numero) override { return "<" + std::to_string(numero) + " %s %s>"; }
  void Nouvelle_ligne() override {}
  void Ecrire_ligne(int, const std::string&) override {}
  void Ecrire_texte(int, const std::string&) override {}
  void Boite_erreur(const std::string& t, const std::string&) override { std::fprintf(stderr, "%s\n", t.c_str()); }
  void Message_erreur(const std::string& t) override { std::fprintf(stderr, "%s\n", t.c_str()); }
  bool Place_donnees(int64_t) override { return true; }
  double Aleatoire() override { return Tirage_aleatoire(etat); }
  uint32_t etat = 1;
};

struct Plaque {
  TStructure_plane s;
  std::unique_ptr<TLiaisons> liaisons;
  std::map<std::pair<int, int>, std::int32_t> index;
  std::filesystem::path dossier;
  TInstallation installation;
};

// The quarter between the hole and the square's sides: lattice (I, J), I
// radial (row by row, so that the equations stay banded), J round the hole.
std::unique_ptr<Plaque> Construire()
{
  auto p = std::make_unique<Plaque>();
  p->dossier = std::filesystem::temp_directory_path() / ("kelm_bench_elasticite_" + std::to_string(::getpid()));
  std::filesystem::create_directories(p->dossier);
  p->installation.dossier_donnees = p->dossier.string() + "/";
  Installation = &p->installation;
  TStructure_plane& s = p->s;
  s.Type_de_probleme = 1;
  TMateriau* m = s.Materiaux->Materiau(11);
  m->Fixer_propriete(1, 2.1e11);
  m->Fixer_propriete(2, 0.3);
  m->Fixer_propriete(3, 7800);
  s.epaisseurs[11] = 0.01;
  auto position = [](int I, int J, double& x, double& y) {
    const double t = std::numbers::pi / 2 * J / (2.0 * n_angle), r = double(I) / (2.0 * n_rayon);
    const double c = std::cos(t), sn = std::sin(t), R = W / std::max(c, sn);
    x = ((1 - r) * a_trou + r * R) * c;
    y = ((1 - r) * a_trou + r * R) * sn;
  };
  auto noeud = [&](int I, int J) {
    const auto it = p->index.find({I, J});
    if (it != p->index.end()) return it->second;
    double x, y;
    position(I, J, x, y);
    const std::int32_t n = s.noeuds->Ajouter(new TNoeud(&s, x, y, 0));
    p->index[{I, J}] = n;
    return n;
  };
  for (int J = 0; J <= 2 * n_angle; ++J)
    for (int I = 0; I <= 2 * n_rayon; ++I)
      if (I % 2 == 0 || J % 2 == 0) noeud(I, J);
  for (int j = 0; j < n_angle; ++j)
    for (int i = 0; i < n_rayon; ++i) {
      const int I = 2 * i, J = 2 * j;
      const std::int32_t n[9] = {noeud(I, J),         noeud(I + 1, J),     noeud(I + 2, J),
                                 noeud(I + 2, J + 1), noeud(I + 2, J + 2), noeud(I + 1, J + 2),
                                 noeud(I, J + 2),     noeud(I, J + 1),     0};
      s.elements->Ajouter(new TElement_maille(&s, 13, 1, n));
    }
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    TElement_maille* el = s.elements->Element(e);
    double xc = 0, yc = 0;
    for (int k = 0; k < 8; k += 2) xc += s.noeuds->Noeud(el->noeuds[k])->x / 4, yc += s.noeuds->Noeud(el->noeuds[k])->y / 4;
    el->noeuds[8] = s.noeuds->nombre + s.noeuds->noeuds_supplementaires->Ajouter(new TNoeud(&s, xc, yc, 0));
  }
  p->liaisons = std::make_unique<TLiaisons>(&s);
  for (int I = 0; I <= 2 * n_rayon; ++I) {
    p->liaisons->Ajouter(new TLiaison(noeud(I, 0), 2, 0));
    p->liaisons->Ajouter(new TLiaison(noeud(I, 2 * n_angle), 1, 0));
  }
  // Tension of 1 MPa on the side x = W (the first half of the outer edge).
  TCas_de_charges_elasticite cas;
  cas.numero = 1;
  for (int J = 0; J < n_angle; J += 2)
    cas.Ajouter(TCharge_elasticite::Create_lineique(noeud(2 * n_rayon, J), noeud(2 * n_rayon, J + 1),
                                                    noeud(2 * n_rayon, J + 2), 1e6 * 0.01, 0));
  cas.Sauver();
  s.Nombre_de_cas = 1;
  s.Etudes->Initialiser(false);
  s.Parametres_modaux->Nombre = 10;
  return p;
}

Plaque& Modele()
{
  static std::unique_ptr<Plaque> p = Construire();
  return *p;
}

double temps_statique = 0, temps_modal = 0, temps_ccx_statique = 0, temps_ccx_modal = 0;

double Secondes(std::chrono::steady_clock::time_point debut)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

void BM_Calcul_statique(benchmark::State& state)
{
  Plaque& p = Modele();
  for (auto _ : state) {
    Sortie_banc sortie;
    const auto debut = std::chrono::steady_clock::now();
    TSolveur_calcul solveur(sortie, (p.dossier / "plaque").string(), (p.dossier / "$EC").string(), 200000);
    solveur.Demarrer("e", false);
    TCalcul calcul(solveur, p.s, p.liaisons.get(), (p.dossier / "plaque").string());
    if (!calcul.Calcul_statique()) state.SkipWithError("static run failed");
    solveur.Terminer();
    temps_statique = Secondes(debut);
    state.counters["equations"] = calcul.nL + calcul.nI;
  }
}

void BM_Calcul_modal(benchmark::State& state)
{
  Plaque& p = Modele();
  for (auto _ : state) {
    Sortie_banc sortie;
    const auto debut = std::chrono::steady_clock::now();
    TSolveur_calcul solveur(sortie, (p.dossier / "plaque").string(), (p.dossier / "$EC").string(), 200000);
    solveur.Demarrer("e", false);
    TCalcul calcul(solveur, p.s, p.liaisons.get(), (p.dossier / "plaque").string());
    if (!calcul.Calcul_modal()) state.SkipWithError("modal run failed");
    solveur.Terminer();
    temps_modal = Secondes(debut);
  }
  // Where the modal time goes: assemblies, then the eigen solution.
  Sortie_banc sortie;
  TSolveur_calcul solveur(sortie, (p.dossier / "etapes").string(), (p.dossier / "$EC").string(), 200000);
  solveur.Demarrer("e", false);
  TThermo_elasticite etapes(solveur, p.s, p.liaisons.get());
  auto t = std::chrono::steady_clock::now();
  etapes.Preparer_equations();
  etapes.Assembler_rigidite();
  state.counters["rigidite_s"] = Secondes(t);
  t = std::chrono::steady_clock::now();
  etapes.Assembler_masse();
  state.counters["masse_s"] = Secondes(t);
  t = std::chrono::steady_clock::now();
  std::vector<double> f;
  etapes.Modes({15, 10, 0.01, 0.0}, f);
  state.counters["modes_s"] = Secondes(t);
  solveur.Terminer();
  {
  }
}

// The same mesh, supports and load for CalculiX.
void Ecrire_ccx(const std::string& chemin, bool frequences)
{
  Plaque& p = Modele();
  TStructure_plane& s = p.s;
  std::ofstream f(chemin);
  f << "*NODE, NSET=NALL\n";
  for (std::int32_t j = 1; j <= s.noeuds->nombre; ++j)
    f << j << ", " << s.noeuds->Noeud(j)->x << ", " << s.noeuds->Noeud(j)->y << ", 0\n";
  f << "*ELEMENT, TYPE=CPS8R, ELSET=EALL\n";
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    const std::int32_t* n = s.elements->Element(e)->noeuds;
    f << e << ", " << n[0] << ", " << n[2] << ", " << n[4] << ", " << n[6] << ", " << n[1] << ", " << n[3]
      << ", " << n[5] << ", " << n[7] << "\n";
  }
  f << "*BOUNDARY\n";
  for (std::int32_t i = 1; i <= p.liaisons->nombre; ++i) {
    const TLiaison* l = p.liaisons->Liaison(i);
    f << l->noeud << ", " << l->genre << ", " << l->genre << "\n";
  }
  f << "*MATERIAL, NAME=ACIER\n*ELASTIC\n2.1e11, 0.3\n*DENSITY\n7800\n"
       "*SOLID SECTION, ELSET=EALL, MATERIAL=ACIER\n0.01\n*STEP\n";
  if (frequences) {
    f << "*FREQUENCY\n10\n";
  } else {
    f << "*STATIC\n*CLOAD\n";
    // Nodal forces of the same line load.
    std::vector<double> F;
    std::string texte;
    TCas_de_charges_elasticite cas;
    cas.numero = 1;
    cas.Charger_cas(1);
    Forces_du_cas(s, cas, F, texte);
    for (std::int32_t j = 1; j <= s.noeuds->nombre; ++j)
      if (F[static_cast<std::size_t>(2 * j - 2)] != 0) f << j << ", 1, " << F[static_cast<std::size_t>(2 * j - 2)] << "\n";
    f << "*NODE FILE\nU\n*EL FILE\nS\n";
  }
  f << "*END STEP\n";
}

void BM_ccx(benchmark::State& state, bool frequences)
{
  if (!outils::Outil_present("ccx")) {
    state.SkipWithError("ccx is not installed");
    return;
  }
  Plaque& p = Modele();
  const std::string base = (p.dossier / (frequences ? "ccx_f" : "ccx_s")).string();
  Ecrire_ccx(base + ".inp", frequences);
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    const outils::Resultat_outil r =
        outils::Lancer_programme({"ccx", "-i", base}, {{"OMP_NUM_THREADS", "1"}}, 3600);
    (frequences ? temps_ccx_modal : temps_ccx_statique) = Secondes(debut);
    if (r.code != 0) state.SkipWithError(("ccx failed: " + r.sortie.substr(0, 200)).c_str());
  }
}

BENCHMARK(BM_Calcul_statique)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Calcul_modal)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ccx, statique, false)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ccx, frequences, true)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
  // KELM_BANC_TAILLE=r,a makes a smaller plate for a trial run.
  if (const char* t = std::getenv("KELM_BANC_TAILLE")) std::sscanf(t, "%d,%d", &n_rayon, &n_angle);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("static: ours %.3f s", temps_statique);
  if (temps_ccx_statique > 0)
    std::printf(", ccx %.3f s, ratio %.3f (aim at most 0.3)", temps_ccx_statique, temps_statique / temps_ccx_statique);
  std::printf("\n10 modes: ours %.3f s", temps_modal);
  if (temps_ccx_modal > 0)
    std::printf(", ccx %.3f s, ratio %.3f (aim at most 0.5)", temps_ccx_modal, temps_modal / temps_ccx_modal);
  std::printf("\n");
  std::filesystem::remove_all(Modele().dossier);
  return 0;
}
