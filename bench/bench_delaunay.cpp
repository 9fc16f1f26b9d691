// The Delaunay mesher on a plate with a hole at about 7,000 and 100,000
// triangles (the table's cap raised for the second), and, when it is
// installed, gmsh's 2-D meshing of the same domain with one uniform size
// sized to the same count within 10 %, on one thread, timed in the process
// (its start outside the timing): its Delaunay algorithm is the reference
// of the ratios, its default Frontal-Delaunay is shown beside it. The
// closing table gives counts, the least time of the runs, rates, minimum
// angles and the time ratios against their aims.
#include "model/sections/maillage_frontiere.h"
#include "numerics/delaunay.h"
#include "numerics/tests/delaunay_test.h"

#include <benchmark/benchmark.h>

#ifdef KELM_AVEC_GMSH
#include <gmsh.h>
#endif

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {

constexpr double largeur = 4, hauteur = 2, rayon = 0.5;

struct Mesure {
  std::int32_t triangles = 0;
  double secondes = 0;
  double angle_minimal = 180;
};
std::map<std::string, Mesure> mesures;

class TSortie_muette : public TSortie_Delaunay {
 public:
  void Fixer_ligne(std::int32_t) override {}
  void Ajouter_ligne(const std::string&) override {}
  void Ecrire_case(std::int32_t, std::int32_t, const std::string&, std::int32_t) override {}
  void Message_erreur(const std::string& texte) override { std::fprintf(stderr, "%s\n", texte.c_str()); }
  void Curseur(bool) override {}
};

double Angle_minimal(double ax, double ay, double bx, double by, double cx, double cy) {
  const double p[3][2] = {{ax, ay}, {bx, by}, {cx, cy}};
  double m = 180;
  for (int k = 0; k < 3; ++k) {
    const double* o = p[k];
    const double* u = p[(k + 1) % 3];
    const double* v = p[(k + 2) % 3];
    double ux = u[0] - o[0], uy = u[1] - o[1], vx = v[0] - o[0], vy = v[1] - o[1];
    m = std::min(m, std::atan2(std::abs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / std::numbers::pi);
  }
  return m;
}

void Mailleur(benchmark::State& etat, double pas, std::int32_t maximum, const char* nom) {
  for (auto _ : etat) {
    etat.PauseTiming();
    TMaillage_frontiere f;
    Ajouter_contour(f, Rectangle_polygone(-largeur / 2, -hauteur / 2, largeur / 2, hauteur / 2), pas);
    int n = static_cast<int>(std::ceil(2 * std::numbers::pi * rayon / pas));
    Ajouter_cercle(f, 0, 0, rayon, n, false, true);
    TSortie_muette sortie;
    TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, 3, 0.7, maximum);
    etat.ResumeTiming();
    auto debut = std::chrono::steady_clock::now();
    m.Trianguler();
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    etat.PauseTiming();
    // The least of the runs: the machine's other load only adds time.
    Mesure& r = mesures[nom];
    if (r.secondes > 0 && r.secondes <= t) {
      etat.ResumeTiming();
      continue;
    }
    r.triangles = m.En_erreur() ? 0 : m.triangles->nombre;
    r.secondes = t;
    r.angle_minimal = 180;
    for (std::int32_t i = 1; i <= m.triangles->nombre; ++i) {
      std::int32_t x[3], y[3];
      m.triangles->Triangle(i)->Coordonnees(x, y);
      r.angle_minimal = std::min(r.angle_minimal, Angle_minimal(x[0], y[0], x[1], y[1], x[2], y[2]));
    }
    etat.counters["triangles"] = r.triangles;
    etat.ResumeTiming();
  }
}

#ifdef KELM_AVEC_GMSH
// One 2-D meshing of the plate with the size lc; the generation alone timed.
Mesure Gmsh_une_fois(double lc) {
  Mesure r;
  gmsh::model::add("plaque");
  namespace g = gmsh::model::geo;
  int p1 = g::addPoint(-largeur / 2, -hauteur / 2, 0, lc), p2 = g::addPoint(largeur / 2, -hauteur / 2, 0, lc);
  int p3 = g::addPoint(largeur / 2, hauteur / 2, 0, lc), p4 = g::addPoint(-largeur / 2, hauteur / 2, 0, lc);
  int c = g::addPoint(0, 0, 0, lc), q1 = g::addPoint(rayon, 0, 0, lc), q2 = g::addPoint(-rayon, 0, 0, lc);
  int l1 = g::addLine(p1, p2), l2 = g::addLine(p2, p3), l3 = g::addLine(p3, p4), l4 = g::addLine(p4, p1);
  int a1 = g::addCircleArc(q1, c, q2), a2 = g::addCircleArc(q2, c, q1);
  int exterieur = g::addCurveLoop({l1, l2, l3, l4}), trou = g::addCurveLoop({a1, a2});
  g::addPlaneSurface({exterieur, trou});
  g::synchronize();
  auto debut = std::chrono::steady_clock::now();
  gmsh::model::mesh::generate(2);
  r.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::vector<std::size_t> etiquettes, noeuds_elements;
  gmsh::model::mesh::getElementsByType(2, etiquettes, noeuds_elements);
  r.triangles = static_cast<std::int32_t>(etiquettes.size());
  std::vector<std::size_t> noeuds;
  std::vector<double> coordonnees, parametres;
  gmsh::model::mesh::getNodes(noeuds, coordonnees, parametres);
  std::map<std::size_t, std::size_t> indice;
  for (std::size_t i = 0; i < noeuds.size(); ++i) indice[noeuds[i]] = i;
  for (std::size_t e = 0; e + 2 < noeuds_elements.size(); e += 3) {
    const double* a = &coordonnees[3 * indice[noeuds_elements[e]]];
    const double* b = &coordonnees[3 * indice[noeuds_elements[e + 1]]];
    const double* d = &coordonnees[3 * indice[noeuds_elements[e + 2]]];
    r.angle_minimal = std::min(r.angle_minimal, Angle_minimal(a[0], a[1], b[0], b[1], d[0], d[1]));
  }
  gmsh::model::remove();
  return r;
}

// Sized to the count of the mesher's run within 10 %, then timed, on one
// thread with the 2-D algorithm given (5 Delaunay, 6 Frontal-Delaunay).
void Gmsh(benchmark::State& etat, int algorithme, const std::string& reference, const std::string& nom) {
  gmsh::initialize();
  gmsh::option::setNumber("General.Terminal", 0);
  gmsh::option::setNumber("General.NumThreads", 1);
  gmsh::option::setNumber("Mesh.MaxNumThreads2D", 1);
  gmsh::option::setNumber("Mesh.Algorithm", algorithme);
  double lc = 0.05;
  const double cible = mesures[reference].triangles;
  Mesure r;
  for (int essai = 0; essai < 8; ++essai) {
    r = Gmsh_une_fois(lc);
    if (cible <= 0 || std::abs(r.triangles - cible) <= 0.1 * cible) break;
    lc *= std::sqrt(r.triangles / cible);
  }
  Mesure meilleure;
  for (auto _ : etat) {
    r = Gmsh_une_fois(lc);
    etat.SetIterationTime(r.secondes);
    if (meilleure.secondes == 0 || r.secondes < meilleure.secondes) meilleure = r;
  }
  etat.counters["triangles"] = meilleure.triangles;
  mesures[nom] = meilleure;
  gmsh::finalize();
}
#endif

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Delaunay/7000", Mailleur, 0.042, 10000, "kelm 7000")
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5);
  benchmark::RegisterBenchmark("Delaunay/100000", Mailleur, 0.011, 150000, "kelm 100000")
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5);
#ifdef KELM_AVEC_GMSH
  // Delaunay is the reference; the default Frontal-Delaunay is shown beside it.
  for (const char* taille : {"7000", "100000"}) {
    for (auto [algorithme, nom] : {std::pair{5, "gmsh"}, std::pair{6, "gmsh frontal"}}) {
      benchmark::RegisterBenchmark((std::string(nom) + "/" + taille).c_str(), Gmsh, algorithme,
                                   std::string("kelm ") + taille, std::string(nom) + " " + taille)
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(5);
    }
  }
#endif
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n%-20s %10s %12s %16s %12s\n", "run", "triangles", "time (ms)", "triangles / s", "min angle");
  for (const auto& [nom, m] : mesures)
    std::printf("%-20s %10d %12.1f %16.0f %12.1f\n", nom.c_str(), m.triangles, 1e3 * m.secondes,
                m.secondes > 0 ? m.triangles / m.secondes : 0.0, m.angle_minimal);
  for (const char* taille : {"7000", "100000"}) {
    auto k = mesures.find(std::string("kelm ") + taille), g = mesures.find(std::string("gmsh ") + taille);
    if (k != mesures.end() && g != mesures.end() && g->second.secondes > 0)
      std::printf("%s: kelm / gmsh time %.2f (aim: at most 0.5)\n", taille, k->second.secondes / g->second.secondes);
  }
  if (mesures.count("kelm 7000") && mesures.count("kelm 100000")) {
    const Mesure &a = mesures["kelm 7000"], &b = mesures["kelm 100000"];
    if (a.secondes > 0 && a.triangles > 0)
      std::printf("time per triangle, 100000 against 7000: %.2f (aim: at most 1.5; 1 is linear)\n",
                  (b.secondes / b.triangles) / (a.secondes / a.triangles));
  }
  benchmark::Shutdown();
  return 0;
}
