// Node numberings of the space frame (about 10,000 nodes) and the
// plane-stress grid (about 50,000 nodes) of bench_profil: the natural
// numbering, the frame engine's ten-slice start, Renumeroter_noeuds from
// that start, Boost.Graph's reverse Cuthill-McKee and, on the grid, the
// mesh model's slice numbering. Prints node profiles, equation skylines
// and times, and whether Renumeroter_noeuds stays at or below reverse
// Cuthill-McKee's profile within 1.5 times its time, on both models and on
// each model numbered at random. Each time is the least of several runs.
#include "foundation/installation.h"
#include "model/maillage/maillage.h"
#include "model/maillage/renumerotation.h"
#include "numerics/tests/modele_test.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/cuthill_mckee_ordering.hpp>

#include <algorithm>
#include <array>
#include <random>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Node numbers in connexions count from 1 while xyz counts from 0, so node i has its coordinates
// in xyz[i - 1]. The numberings made below follow the same rule: p[i - 1] is the new number, from
// 1, of node i.
struct Modele_renum {
  std::int32_t n = 0;
  int ddl_par_noeud = 1;
  std::vector<std::array<double, 3>> xyz;
  TConnexions connexions;
};

// Nodes of nx by ny by nz at 3 m, bars along the three axes, numbered as
// bench_profil numbers them.
std::unique_ptr<Modele_renum> Ossature(int nx, int ny, int nz) {
  auto m = std::make_unique<Modele_renum>();
  m->n = nx * ny * nz;
  m->ddl_par_noeud = 6;
  // i runs fastest, then j, then k. With 8 by 8 nodes per floor, the neighbours of node 1 are 2
  // along x, 9 along y and 65 along z.
  auto noeud = [&](int i, int j, int k) { return (k * ny + j) * nx + i + 1; };
  m->xyz.resize(static_cast<std::size_t>(m->n));
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        m->xyz[static_cast<std::size_t>(noeud(i, j, k) - 1)] = {3.0 * i, 3.0 * j, 3.0 * k};
        // Each bar is added from its lower end, and the bound tests drop the bars that would leave
        // the last plane.
        if (i + 1 < nx) m->connexions.Ajouter(new TConnexion(noeud(i, j, k), noeud(i + 1, j, k)));
        if (j + 1 < ny) m->connexions.Ajouter(new TConnexion(noeud(i, j, k), noeud(i, j + 1, k)));
        if (k + 1 < nz) m->connexions.Ajouter(new TConnexion(noeud(i, j, k), noeud(i, j, k + 1)));
      }
  return m;
}

// The grid of four-node elements, one connection per node pair of each element.
std::unique_ptr<Modele_renum> Grille(int nx, int ny) {
  const TModele_test modele = Grille_plane(nx, ny);
  auto m = std::make_unique<Modele_renum>();
  m->n = (nx + 1) * (ny + 1);
  m->ddl_par_noeud = 2;
  m->xyz.resize(static_cast<std::size_t>(m->n));
  // These coordinates must follow the node order of Grille_plane, since the connections come from
  // its elements and the slice methods read positions.
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) m->xyz[static_cast<std::size_t>(j * (nx + 1) + i)] = {double(i), double(j), 0};
  for (const TElement_test& e : modele.elements) {
    std::vector<std::int32_t> noeuds;
    // Equations come in pairs per node, counted from 1, so the first of each pair gives the node:
    // equation 1 gives node 1, equation 5 gives (5 - 1) / 2 + 1 = 3.
    for (std::size_t k = 0; k < e.ddl.size(); k += 2) noeuds.push_back((e.ddl[k] - 1) / 2 + 1);
    // Four nodes give six pairs, diagonals included. A side shared by two elements is added twice.
    for (std::size_t a = 0; a < noeuds.size(); ++a)
      for (std::size_t b = a + 1; b < noeuds.size(); ++b) m->connexions.Ajouter(new TConnexion(noeuds[a], noeuds[b]));
  }
  return m;
}

// The frame engine's start: slices one tenth of the largest extent thick.
std::vector<std::int32_t> Depart_dix_tranches(const Modele_renum& m) {
  std::vector<std::int32_t> p(static_cast<std::size_t>(m.n));
  double bas[3] = {1e300, 1e300, 1e300}, haut[3] = {-1e300, -1e300, -1e300};
  for (const auto& c : m.xyz)
    for (int a = 0; a < 3; ++a) bas[a] = std::min(bas[a], c[a]), haut[a] = std::max(haut[a], c[a]);
  // The strict comparison keeps the earlier axis when two extents are equal.
  int axe = 0;
  for (int a = 1; a < 3; ++a)
    if (haut[a] - bas[a] > haut[axe] - bas[axe]) axe = a;
  const double pas = (haut[axe] - bas[axe]) / 10;
  double s = std::min(bas[axe], 1e6);
  std::int32_t c = 0;
  // A zero in p marks a node without a number yet. The test against s is strict, so nodes on a
  // slice's upper bound wait for the next one: on the grid pas is 25, the tenth slice stops short
  // of y = 250, and an eleventh pass takes that last row. The loop needs a positive pas to end,
  // hence nodes that do not all coincide.
  while (c < m.n) {
    s += pas;
    for (std::int32_t i = 0; i < m.n; ++i)
      if (p[static_cast<std::size_t>(i)] == 0 && m.xyz[static_cast<std::size_t>(i)][axe] < s)
        p[static_cast<std::size_t>(i)] = ++c;
  }
  return p;
}

std::vector<std::int32_t> Cuthill_mckee_boost(const Modele_renum& m) {
  using Graphe = boost::adjacency_list<
      boost::vecS, boost::vecS, boost::undirectedS,
      boost::property<boost::vertex_color_t, boost::default_color_type, boost::property<boost::vertex_degree_t, int>>>;
  // Vertices count from 0, so node numbers lose 1 on the way in. Edge lists of type vecS keep
  // parallel edges, so the grid's repeated pairs also count in the vertex degrees.
  Graphe g(static_cast<std::size_t>(m.n));
  for (std::int32_t k = 1; k <= m.connexions.nombre; ++k) {
    const TConnexion* c = m.connexions.Connexion(k);
    boost::add_edge(static_cast<std::size_t>(c->noeud_1 - 1), static_cast<std::size_t>(c->noeud_2 - 1), g);
  }
  std::vector<std::size_t> ordre(static_cast<std::size_t>(m.n));
  // Boost writes the Cuthill-McKee order front to back; giving it the reverse iterator stores that
  // order from the end, which makes it the reverse ordering.
  boost::cuthill_mckee_ordering(g, ordre.rbegin(), boost::get(boost::vertex_color, g), boost::make_degree_map(g));
  std::vector<std::int32_t> p(static_cast<std::size_t>(m.n));
  // ordre lists the old vertex at each new place, and p needs the inverse: if ordre[0] is 6, node
  // 7 gets number 1.
  for (std::size_t k = 0; k < ordre.size(); ++k) p[ordre[k]] = static_cast<std::int32_t>(k + 1);
  return p;
}

struct Resultat {
  std::int64_t profil = 0;
  std::int64_t ligne_de_ciel = 0;
  double secondes = 0;
};

// Models are built on first request and kept until main clears them. Their addresses stay fixed
// meanwhile, which the table of starts in Numeroter relies on, as it is keyed by address.
std::map<std::string, std::unique_ptr<Modele_renum>> modeles;
std::map<std::string, std::map<std::string, Resultat>> resultats;
// Serves both to register the runs and to order the printed rows. Numeroter compares against these
// same strings and sends whatever it does not recognise to the mesh model, so a new name needs its
// own branch there.
const char* const methodes[] = {"naturelle", "dix_tranches", "Renumeroter_noeuds", "RCM_boost", "TMaillage_tranches"};

// The same model with its nodes listed in a random order.
std::unique_ptr<Modele_renum> Melanger(const Modele_renum& m) {
  std::vector<std::int32_t> place(static_cast<std::size_t>(m.n));
  for (std::int32_t i = 0; i < m.n; ++i) place[static_cast<std::size_t>(i)] = i;
  // The fixed seed gives the same shuffle on each run with a given standard library, so profiles
  // can be compared between runs.
  std::shuffle(place.begin(), place.end(), std::mt19937(12345));
  auto r = std::make_unique<Modele_renum>();
  r->n = m.n;
  r->ddl_par_noeud = m.ddl_par_noeud;
  r->xyz.resize(m.xyz.size());
  // place[i] is the new index of old node i, and coordinates and connections must both go through
  // it: if place[0] is 41, node 1 becomes node 42 and its position moves to xyz[41].
  for (std::int32_t i = 0; i < m.n; ++i)
    r->xyz[static_cast<std::size_t>(place[static_cast<std::size_t>(i)])] = m.xyz[static_cast<std::size_t>(i)];
  for (std::int32_t k = 1; k <= m.connexions.nombre; ++k) {
    const TConnexion* c = m.connexions.Connexion(k);
    r->connexions.Ajouter(new TConnexion(place[static_cast<std::size_t>(c->noeud_1 - 1)] + 1,
                                         place[static_cast<std::size_t>(c->noeud_2 - 1)] + 1));
  }
  return r;
}

// A name must be ossature, grille, or one of these followed by an underscore and a suffix. The
// part before the underscore selects the model to shuffle, so grille_melangee shuffles grille.
Modele_renum& Modele(const std::string& nom) {
  // The reference survives the recursive call below, which may insert another model, because
  // std::map does not move its elements.
  auto& m = modeles[nom];
  if (m) return *m;
  if (nom == "ossature") m = Ossature(8, 8, 157);
  else if (nom == "grille") m = Grille(200, 250);
  else m = Melanger(Modele(nom.substr(0, nom.find('_'))));
  return *m;
}

void Noter(benchmark::State& state, const std::string& modele, const std::string& methode,
           const std::vector<std::int32_t>& p, double secondes) {
  const Modele_renum& m = Modele(modele);
  Resultat r;
  r.profil = Profil_numerotation(m.n, m.connexions, p.data());
  // Equations node by node: every coupled node pair fills d x d terms.
  const std::int64_t d = m.ddl_par_noeud;
  // The second term is the lower triangle of each node's diagonal block, with its diagonal: 21
  // terms per node for the frame's 6 equations, 3 for the grid's 2. The cast keeps the product in
  // 64 bits.
  r.ligne_de_ciel = d * d * r.profil + static_cast<std::int64_t>(m.n) * d * (d + 1) / 2;
  r.secondes = secondes;
  resultats[modele][methode] = r;
  state.counters["profil"] = static_cast<double>(r.profil);
  state.counters["ligne_de_ciel"] = static_cast<double>(r.ligne_de_ciel);
}

// One numbering by one method, and the seconds it took.
double Numeroter(const Modele_renum& m, const std::string& methode, std::vector<std::int32_t>& p) {
  // Done before the clock starts, so clearing the output is not counted.
  p.assign(static_cast<std::size_t>(m.n), 0);
  auto t0 = std::chrono::steady_clock::now();
  if (methode == "naturelle") {
    for (std::int32_t i = 0; i < m.n; ++i) p[static_cast<std::size_t>(i)] = i + 1;
  } else if (methode == "dix_tranches") {
    p = Depart_dix_tranches(m);
  } else if (methode == "Renumeroter_noeuds") {
    // Timed from the frame engine's start, as the engine calls it.
    static std::map<const Modele_renum*, std::vector<std::int32_t>> departs;
    auto& depart = departs[&m];
    // The start is computed once per model and kept, outside the timed part.
    if (depart.empty()) depart = Depart_dix_tranches(m);
    // Each call works on a fresh copy, because the result is read back from this list and the kept
    // start must serve the next run unchanged.
    TEntiers numerotation(m.n);
    for (std::int32_t v : depart) numerotation.Ajouter(v);
    t0 = std::chrono::steady_clock::now();
    Renumeroter_noeuds(m.n, m.connexions, numerotation);
    const auto t1 = std::chrono::steady_clock::now();
    p.assign(numerotation.Donnees(), numerotation.Donnees() + m.n);
    return std::chrono::duration<double>(t1 - t0).count();
  } else if (methode == "RCM_boost") {
    // This time covers building the graph from the connections as well as ordering it.
    p = Cuthill_mckee_boost(m);
  } else {
    TMaillage maillage;
    for (const auto& c : m.xyz) maillage.noeuds->Ajouter(new TNoeud(&maillage, c[0], c[1], 0));
    // The clock restarts here so that filling the mesh with nodes is left out. The mesh gets x and
    // y with z at 0, which is why main registers this method for the grids alone.
    t0 = std::chrono::steady_clock::now();
    maillage.Numeroter_par_tranches();
    const auto t1 = std::chrono::steady_clock::now();
    for (std::int32_t i = 1; i <= m.n; ++i)
      p[static_cast<std::size_t>(i - 1)] = maillage.noeuds->Noeud(i)->nouveau_numero;
    return std::chrono::duration<double>(t1 - t0).count();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// On a shared machine the least of several runs (KELM_BENCH_RUNS, 7 by
// default) is the figure that means something.
int Nombre_de_passages() {
  const char* texte = std::getenv("KELM_BENCH_RUNS");
  // atoi gives 0 for text that is not a number, which falls back to 7 just as zero and negative
  // counts do.
  const int n = texte ? std::atoi(texte) : 7;
  return n > 0 ? n : 7;
}

void BM_Numerotation(benchmark::State& state, const std::string& modele, const std::string& methode) {
  const Modele_renum& m = Modele(modele);
  for (auto _ : state) {
    // The numbering recorded is the first run's; the later runs, six by default, can lower the
    // time but their numberings are dropped.
    std::vector<std::int32_t> p;
    double s = Numeroter(m, methode, p);
    for (int k = 1; k < Nombre_de_passages(); ++k) {
      std::vector<std::int32_t> q;
      s = std::min(s, Numeroter(m, methode, q));
    }
    // Google Benchmark reports this figure rather than its own clock, which works together with
    // UseManualTime in main.
    state.SetIterationTime(s);
    Noter(state, modele, methode, p, s);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The mesh model keeps its work files in a scratch data folder.
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("kelm_bench_renum_" + std::to_string(getpid()));
  // The process number in the folder's name keeps simultaneous runs apart.
  std::filesystem::create_directories(dossier);
  TInstallation installation;
  installation.dossier_donnees = dossier.string() + "/";
  // Set before the benchmarks run, since they build the mesh model. It points to a local variable,
  // so it is reset to null before main returns.
  Installation = &installation;

  for (const std::string modele : {"ossature", "grille", "ossature_melangee", "grille_melangee"})
    for (const std::string methode : methodes) {
      // A prefix test, so the shuffled grid is kept too.
      if (methode == "TMaillage_tranches" && modele.rfind("grille", 0) != 0) continue;
      // The lambda copies both names because it runs after these loops have ended.
      benchmark::RegisterBenchmark(("Numerotation/" + modele + "/" + methode).c_str(),
                                   [modele, methode](benchmark::State& s) { BM_Numerotation(s, modele, methode); })
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  bool but_atteint = true;
  // Holds just the runs that took place, as a benchmark filter on the command line may skip some;
  // hence the lookups that tolerate a missing method. Models come out in alphabetical order.
  for (const auto& [modele, parmi] : resultats) {
    std::printf("\n%s (%d nodes)\n%-20s %14s %16s %10s\n", modele.c_str(), Modele(modele).n, "numbering",
                "node profile", "eq. skyline", "time (s)");
    for (const char* methode : methodes) {
      auto it = parmi.find(methode);
      if (it == parmi.end()) continue;
      std::printf("%-20s %14lld %16lld %10.4f\n", methode, static_cast<long long>(it->second.profil),
                  static_cast<long long>(it->second.ligne_de_ciel), it->second.secondes);
    }
    auto renum = parmi.find("Renumeroter_noeuds"), rcm = parmi.find("RCM_boost");
    if (renum != parmi.end() && rcm != parmi.end()) {
      const bool au_plus = renum->second.profil <= rcm->second.profil;
      std::printf("Renumeroter_noeuds / RCM profile: %.3f (aim at most 1: %s)\n",
                  double(renum->second.profil) / double(rcm->second.profil), au_plus ? "met" : "NOT met");
      const double rapport = renum->second.secondes / rcm->second.secondes;
      std::printf("Renumeroter_noeuds / RCM time: %.2f (aim at most 1.5: %s)\n", rapport,
                  rapport <= 1.5 ? "met" : "NOT met");
      // One missed aim on one model is enough to make the final verdict negative. The verdict is
      // printed, and the exit code stays 0 either way.
      but_atteint = but_atteint && au_plus && rapport <= 1.5;
    }
  }
  std::printf("\nAim %s\n", but_atteint ? "met" : "NOT met");
  Installation = nullptr;
  modeles.clear();
  std::filesystem::remove_all(dossier);
  return 0;
}
