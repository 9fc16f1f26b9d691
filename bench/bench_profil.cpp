// Assembly, block LDLt factorisation, solution and the 10 lowest modes of a
// space frame (about 10,000 nodes, 60,000 equations) and a plane-stress
// mesh (about 100,000 equations), each numbered for a small profile; Eigen's
// simplicial LDLt (natural ordering) and CHOLMOD (its own ordering) on the
// same matrices. The skyline runs on one thread, on 8 and on all the
// solver's; the closing table gives one and all side by side: rates,
// ratios, assembly times. As many one-thread factorisations of separate
// copies at once as threads reduce show what the machine itself gives
// that many threads sharing nothing, on 8 threads and on all.
// OpenBLAS's DGEMM on one thread, measured in the same run, gives what one
// core does; each kernel's one-thread rate is set against it, and the
// closing table says which aims were met and why each other was not.
// Each measure is the least of KELM_BENCH_RUNS runs (3 by default).
#include "model/maillage/renumerotation.h"
#include "numerics/fils_calcul.h"
#include "numerics/noyaux_profil.h"
#include "numerics/solveur_calcul.h"
#include "numerics/tests/modele_test.h"
#include "numerics/tests/sortie_test.h"

#include <benchmark/benchmark.h>
#include <cholmod.h>

#include <Eigen/SparseCholesky>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Space-frame beam element along a global axis (0 x, 1 y, 2 z).
Eigen::MatrixXd Raideur_poutre_3d(int axe, double L, double E, double G, double A, double I, double J) {
  Eigen::MatrixXd kl = Eigen::MatrixXd::Zero(12, 12);
  auto mettre = [&kl](int i, int j, double v) {
    kl(i, j) += v;
    if (i != j) kl(j, i) += v;
  };
  double a = E * A / L, t = G * J / L, b12 = 12 * E * I / (L * L * L), b6 = 6 * E * I / (L * L), b4 = 4 * E * I / L,
         b2 = 2 * E * I / L;
  mettre(0, 0, a);
  mettre(6, 6, a);
  mettre(0, 6, -a);
  mettre(3, 3, t);
  mettre(9, 9, t);
  mettre(3, 9, -t);
  // Bending in the local x-y plane (v, rz) and x-z plane (w, ry).
  mettre(1, 1, b12);
  mettre(7, 7, b12);
  mettre(1, 7, -b12);
  mettre(1, 5, b6);
  mettre(1, 11, b6);
  mettre(7, 5, -b6);
  mettre(7, 11, -b6);
  mettre(5, 5, b4);
  mettre(11, 11, b4);
  mettre(5, 11, b2);
  mettre(2, 2, b12);
  mettre(8, 8, b12);
  mettre(2, 8, -b12);
  mettre(2, 4, -b6);
  mettre(2, 10, -b6);
  mettre(8, 4, b6);
  mettre(8, 10, b6);
  mettre(4, 4, b4);
  mettre(10, 10, b4);
  mettre(4, 10, b2);
  // Local axes are a cyclic permutation of the global ones.
  Eigen::Matrix3d R = Eigen::Matrix3d::Zero();
  for (int i = 0; i < 3; ++i) R(i, (axe + i) % 3) = 1;
  Eigen::MatrixXd T = Eigen::MatrixXd::Zero(12, 12);
  for (int k = 0; k < 4; ++k) T.block<3, 3>(3 * k, 3 * k) = R;
  return T.transpose() * kl * T;
}

// nx by ny by nz nodes, the long z axis slowest; the base z = 0 clamped.
TModele_test Ossature_spatiale(int nx, int ny, int nz) {
  TModele_test modele;
  modele.ddl_par_noeud = 6;
  modele.n = 6 * nx * ny * nz;
  auto noeud = [&](int i, int j, int k) { return (k * ny + j) * nx + i; };
  const double L = 3.0, E = 2.1e11, G = 8.1e10, A = 5e-3, I = 4e-5, J = 8e-5, masse = 500.0;
  Eigen::MatrixXd kr[3];
  for (int a = 0; a < 3; ++a) kr[a] = Raideur_poutre_3d(a, L, E, G, A, I, J);
  Eigen::MatrixXd m = Eigen::MatrixXd::Zero(12, 12);
  for (int d : {0, 1, 2, 6, 7, 8}) m(d, d) = masse / 2;
  for (int d : {3, 4, 5, 9, 10, 11}) m(d, d) = masse / 2 * 0.1;
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        for (int a = 0; a < 3; ++a) {
          int i2 = i + (a == 0), j2 = j + (a == 1), k2 = k + (a == 2);
          if (i2 >= nx || j2 >= ny || k2 >= nz) continue;
          TElement_test el;
          for (int n : {noeud(i, j, k), noeud(i2, j2, k2)})
            for (int d = 1; d <= 6; ++d) el.ddl.push_back(6 * n + d);
          el.k = kr[a];
          el.m = m;
          modele.elements.push_back(el);
        }
  return modele;
}

struct TModele_bench {
  TModele_test modele;
  TNumerotation_test num;
  Eigen::SparseMatrix<double> A;
  double flops = 0, termes = 0;
  std::set<int32_t> bloques;
};

// Operations of the column reduction over the profile, and the profile's
// terms, its diagonal counted.
double Flops_profil(const TModele_test& modele, const TNumerotation_test& num, double& termes) {
  const int32_t N = num.N1;
  std::vector<int32_t> top(static_cast<std::size_t>(N) + 1);
  for (int32_t j = 1; j <= N; ++j) top[j] = j;
  for (const auto& el : modele.elements) {
    int32_t bas = N + 1;
    for (int32_t d : el.ddl) {
      int32_t e = num.equation[d - 1];
      if (e > 0 && e <= N) bas = std::min(bas, e);
    }
    for (int32_t d : el.ddl) {
      int32_t e = num.equation[d - 1];
      if (e > 0 && e <= N) top[e] = std::min(top[e], bas);
    }
  }
  double f = 0;
  termes = 0;
  for (int32_t j = 1; j <= N; ++j) {
    for (int32_t r = top[j] + 1; r < j; ++r) f += 2.0 * (r - std::max(top[r], top[j]));
    f += 3.0 * (j - top[j]);
    termes += j - top[j] + 1;
  }
  return f;
}

TModele_bench& Modele(const std::string& nom) {
  static std::map<std::string, TModele_bench> modeles;
  auto it = modeles.find(nom);
  if (it != modeles.end()) return it->second;
  TModele_bench& m = modeles[nom];
  std::set<int32_t> bloques;
  if (nom == "ossature") {
    m.modele = Ossature_spatiale(8, 8, 157);
    for (int n = 0; n < 64; ++n)
      for (int d = 1; d <= 6; ++d) bloques.insert(6 * n + d);
  } else {
    // Rows of 201 nodes across the short side.
    m.modele = Grille_plane(200, 250, 2.1e11, 0.3);
    for (int k = 0; k <= 200; ++k) bloques.insert(2 * k + 1), bloques.insert(2 * k + 2);
  }
  m.num = Numeroter(m.modele, bloques);
  m.bloques = bloques;
  m.A = Matrice_eigen(m.modele, m.num, false);
  m.flops = Flops_profil(m.modele, m.num, m.termes);
  return m;
}

// The model's equations after the mesh renumbering of its nodes (the passes,
// reverse Cuthill-McKee or Sloan's ordering, whichever gives the least
// profile), or after Sloan's ordering alone: a node's dofs stay together.
TNumerotation_test Renumerote(const TModele_bench& m, bool sloan_seul) {
  const int32_t noeuds = m.modele.n / m.modele.ddl_par_noeud;
  TConnexions connexions;
  std::set<std::pair<int32_t, int32_t>> vues;
  for (const auto& el : m.modele.elements)
    for (std::size_t a = 0; a < el.ddl.size(); ++a)
      for (std::size_t b = 0; b < el.ddl.size(); ++b) {
        const int32_t na = (el.ddl[a] - 1) / m.modele.ddl_par_noeud + 1,
                      nb = (el.ddl[b] - 1) / m.modele.ddl_par_noeud + 1;
        if (na < nb && vues.insert({na, nb}).second) connexions.Ajouter(new TConnexion(na, nb));
      }
  std::vector<int32_t> numero(static_cast<std::size_t>(noeuds));
  if (sloan_seul) {
    Numeroter_sloan(noeuds, connexions, numero.data());
  } else {
    TEntiers numerotation(noeuds);
    numerotation.Fixer_capacite(noeuds);
    for (int32_t i = 1; i <= noeuds; ++i) numerotation.Ajouter(i);
    Renumeroter_noeuds(noeuds, connexions, numerotation);
    std::copy(numerotation.Donnees(), numerotation.Donnees() + noeuds, numero.begin());
  }
  std::vector<int32_t> ordre(static_cast<std::size_t>(noeuds));
  for (int32_t i = 0; i < noeuds; ++i) ordre[static_cast<std::size_t>(numero[i] - 1)] = i;
  TNumerotation_test num;
  num.equation.assign(static_cast<std::size_t>(m.modele.n), 0);
  for (int32_t i : ordre)
    for (int d = 1; d <= m.modele.ddl_par_noeud; ++d) {
      const int32_t ddl = i * m.modele.ddl_par_noeud + d;
      if (!m.bloques.count(ddl)) num.equation[static_cast<std::size_t>(ddl - 1)] = ++num.N1;
    }
  return num;
}

std::map<std::string, double> secondes;  // factorisation time by method and model
// The waits of the fastest factorisation, and its solution's time, by key.
std::map<std::string, TMatrice_globale::TAttentes> attentes;

// One calculation on the skyline solver: profile, assembly, factorisation.
struct TCalcul_bench {
  TDossier_test dossier;
  TSortie_test sortie;
  TSolveur_calcul solveur;
  TCalcul_bench(int taille_bloc) : solveur(sortie, dossier.chemin + "/bench", dossier.Prefixe(), taille_bloc) {
    solveur.Demarrer("o", false);
  }
};

// The solver's thread count: 1, or the machine's (KELM_THREADS as set
// when the benchmark started).
int fils_machine = 1;

void Fixer_fils(int fils) { setenv("KELM_THREADS", std::to_string(fils).c_str(), 1); }

void BM_Profil(benchmark::State& state, const std::string& nom, int taille_bloc, int fils) {
  TModele_bench& m = Modele(nom);
  Fixer_fils(fils);
  // The least of the runs: the machine may be shared.
  double assemblage = 1e30, factorisation = 1e30, solution = 1e30;
  TMatrice_globale::TAttentes attentes_meilleures;
  for (auto _ : state) {
    TCalcul_bench c(taille_bloc);
    auto t0 = std::chrono::steady_clock::now();
    Preparer_profil(c.solveur, m.modele, m.num);
    TMatrice_globale* K = Assembler(c.solveur, m.modele, m.num, 19, false);
    auto t1 = std::chrono::steady_clock::now();
    bool bon = K->Factoriser();
    auto t2 = std::chrono::steady_clock::now();
    std::vector<double> x(static_cast<std::size_t>(m.modele.n), 1.0);
    K->Resoudre(x.data());
    auto t3 = std::chrono::steady_clock::now();
    if (!bon) state.SkipWithError("factorisation");
    const double a = std::chrono::duration<double>(t1 - t0).count(), f = std::chrono::duration<double>(t2 - t1).count(),
                 r = std::chrono::duration<double>(t3 - t2).count();
    assemblage = std::min(assemblage, a);
    if (f < factorisation) attentes_meilleures = K->Attentes_factorisation();
    factorisation = std::min(factorisation, f);
    solution = std::min(solution, r);
    state.SetIterationTime(a + f + r);
  }
  const std::string cle = std::to_string(taille_bloc) + " " + nom + " " + std::to_string(fils);
  secondes["profil " + cle] = factorisation;
  secondes["assemblage " + cle] = assemblage;
  secondes["solution " + cle] = solution;
  attentes[cle] = attentes_meilleures;
  state.counters["assemblage_s"] = assemblage;
  state.counters["factorisation_s"] = factorisation;
  state.counters["solution_s"] = solution;
  state.counters["GFLOP/s"] = m.flops / factorisation * 1e-9;
  state.counters["equations"] = m.num.N1;
}

// The one-thread factorisation with the kernels of one instruction set.
void BM_Noyau(benchmark::State& state, const std::string& nom, TJeu_instructions jeu) {
  TModele_bench& m = Modele(nom);
  Fixer_fils(1);
  const TJeu_instructions avant = Imposer_jeu_instructions(jeu);
  double factorisation = 1e30;
  for (auto _ : state) {
    TCalcul_bench c(200000);
    Preparer_profil(c.solveur, m.modele, m.num);
    TMatrice_globale* K = Assembler(c.solveur, m.modele, m.num, 19, false);
    auto t0 = std::chrono::steady_clock::now();
    if (!K->Factoriser()) state.SkipWithError("factorisation");
    const double f = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    factorisation = std::min(factorisation, f);
    state.SetIterationTime(f);
  }
  Imposer_jeu_instructions(avant);
  secondes[std::string("noyau ") + Nom_jeu_instructions(jeu) + " " + nom] = factorisation;
  state.counters["GFLOP/s"] = m.flops / factorisation * 1e-9;
}

// OpenBLAS, loaded by name so that its DGEMM runs on one thread whatever
// BLAS the loader gave CHOLMOD; nullptr when it is not installed.
struct TOpenblas {
  using Dgemm = void (*)(int, int, int, int, int, int, double, const double*, int, const double*, int, double, double*,
                         int);
  using Fixer = void (*)(int);
  using Lire = int (*)();
  Dgemm dgemm = nullptr;
  Fixer fixer_fils = nullptr;
  Lire fils = nullptr;
};
const TOpenblas& Openblas() {
  static const TOpenblas o = [] {
    TOpenblas r;
    void* bib = dlopen("libopenblas.so.0", RTLD_NOW | RTLD_LOCAL);
    if (bib == nullptr) return r;
    r.dgemm = reinterpret_cast<TOpenblas::Dgemm>(dlsym(bib, "cblas_dgemm"));
    r.fixer_fils = reinterpret_cast<TOpenblas::Fixer>(dlsym(bib, "openblas_set_num_threads"));
    r.fils = reinterpret_cast<TOpenblas::Lire>(dlsym(bib, "openblas_get_num_threads"));
    if (r.fixer_fils == nullptr || r.fils == nullptr) r.dgemm = nullptr;
    return r;
  }();
  return o;
}

// C := A B, n by n, on one thread: the rate one core reaches.
void BM_Dgemm(benchmark::State& state, int n) {
  const TOpenblas& o = Openblas();
  if (o.dgemm == nullptr) {
    for (auto _ : state) state.SkipWithError("libopenblas.so.0 not found");
    return;
  }
  const int avant = o.fils();
  o.fixer_fils(1);
  const std::size_t t = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  std::vector<double> A(t), B(t), C(t);
  for (std::size_t i = 0; i < t; ++i) A[i] = std::sin(0.001 * i), B[i] = std::cos(0.002 * i);
  double meilleur = 1e30;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    o.dgemm(102, 111, 111, n, n, n, 1.0, A.data(), n, B.data(), n, 0.0, C.data(), n);  // column-major, no transpose
    const double e = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    meilleur = std::min(meilleur, e);
    state.SetIterationTime(e);
  }
  o.fixer_fils(avant);
  secondes["dgemm"] = meilleur;
  state.counters["GFLOP/s"] = 2.0 * n * n * static_cast<double>(n) / meilleur * 1e-9;
}

// Separate copies of the calculation, one thread each, factorised at once:
// the time is that of the last to end.
void BM_Copies(benchmark::State& state, const std::string& nom, int taille_bloc, int copies) {
  TModele_bench& m = Modele(nom);
  Fixer_fils(1);
  double factorisation = 1e30;
  for (auto _ : state) {
    std::vector<std::unique_ptr<TCalcul_bench>> calculs;
    std::vector<TMatrice_globale*> matrices;
    for (int k = 0; k < copies; ++k) {
      calculs.push_back(std::make_unique<TCalcul_bench>(taille_bloc));
      Preparer_profil(calculs.back()->solveur, m.modele, m.num);
      matrices.push_back(Assembler(calculs.back()->solveur, m.modele, m.num, 19, false));
    }
    std::vector<char> bons(static_cast<std::size_t>(copies), 0);
    TSignal_fils depart;
    std::vector<std::thread> fils;
    for (int k = 0; k < copies; ++k)
      fils.emplace_back([&, k] {
        depart.Attendre([](int32_t v) { return v > 0; });
        bons[static_cast<std::size_t>(k)] = matrices[static_cast<std::size_t>(k)]->Factoriser();
      });
    auto t0 = std::chrono::steady_clock::now();
    depart.Changer(1);
    for (auto& f : fils) f.join();
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (std::count(bons.begin(), bons.end(), 0) > 0) state.SkipWithError("factorisation");
    factorisation = std::min(factorisation, t);
    state.SetIterationTime(t);
  }
  secondes["copies " + std::to_string(copies) + " " + std::to_string(taille_bloc) + " " + nom] = factorisation;
  state.counters["GFLOP/s"] = copies * m.flops / factorisation * 1e-9;
}

void BM_Eigen_ldlt(benchmark::State& state, const std::string& nom) {
  TModele_bench& m = Modele(nom);
  double t = 1e30;
  for (auto _ : state) {
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper, Eigen::NaturalOrdering<int>> ldlt;
    ldlt.analyzePattern(m.A);
    auto t0 = std::chrono::steady_clock::now();
    ldlt.factorize(m.A);
    auto t1 = std::chrono::steady_clock::now();
    if (ldlt.info() != Eigen::Success) state.SkipWithError("eigen");
    const double e = std::chrono::duration<double>(t1 - t0).count();
    t = std::min(t, e);
    state.SetIterationTime(e);
  }
  secondes["eigen " + nom] = t;
  state.counters["GFLOP/s"] = m.flops / t * 1e-9;
}

void BM_Cholmod(benchmark::State& state, const std::string& nom) {
  TModele_bench& m = Modele(nom);
  Eigen::SparseMatrix<double> haut = m.A.triangularView<Eigen::Upper>();
  haut.makeCompressed();
  // CHOLMOD's BLAS on one thread too, when it is OpenBLAS.
  const TOpenblas& o = Openblas();
  const int fils_blas = o.fils ? o.fils() : 0;
  if (o.fixer_fils) o.fixer_fils(1);
  double t = 1e30;
  for (auto _ : state) {
    cholmod_common commun;
    cholmod_start(&commun);
    cholmod_sparse S{};
    S.nrow = S.ncol = static_cast<size_t>(haut.rows());
    S.nzmax = static_cast<size_t>(haut.nonZeros());
    S.p = haut.outerIndexPtr();
    S.i = haut.innerIndexPtr();
    S.x = haut.valuePtr();
    S.stype = 1;
    S.itype = CHOLMOD_INT;
    S.xtype = CHOLMOD_REAL;
    S.dtype = CHOLMOD_DOUBLE;
    S.sorted = 1;
    S.packed = 1;
    cholmod_factor* L = cholmod_analyze(&S, &commun);
    auto t0 = std::chrono::steady_clock::now();
    cholmod_factorize(&S, L, &commun);
    auto t1 = std::chrono::steady_clock::now();
    if (commun.status != CHOLMOD_OK) state.SkipWithError("cholmod");
    const double e = std::chrono::duration<double>(t1 - t0).count();
    t = std::min(t, e);
    state.SetIterationTime(e);
    state.counters["flops_cholmod"] = commun.fl;
    secondes["cholmod flops " + nom] = commun.fl;
    secondes["cholmod termes " + nom] = commun.lnz;
    cholmod_free_factor(&L, &commun);
    cholmod_finish(&commun);
  }
  if (o.fixer_fils) o.fixer_fils(fils_blas);
  secondes["cholmod " + nom] = t;
}

// The fastest modal run's subspace times by thread count.
std::map<int, TSolveur_calcul::TTemps_sous_espace> temps_modes;
std::map<int, std::vector<double>> frequences_modes;

void BM_Modes(benchmark::State& state, int fils) {
  TModele_bench& m = Modele("ossature");
  Fixer_fils(fils);
  double meilleur = 1e30;
  for (auto _ : state) {
    TCalcul_bench c(12000);
    Preparer_profil(c.solveur, m.modele, m.num);
    c.solveur.rigidite = Assembler(c.solveur, m.modele, m.num, 19, false);
    c.solveur.seconde_matrice = Assembler(c.solveur, m.modele, m.num, 20, true);
    auto t0 = std::chrono::steady_clock::now();
    c.solveur.rigidite->Factoriser();
    auto tf = std::chrono::steady_clock::now();
    TParametres_valeurs_propres par{15, 10, 0.01, 0.0};
    c.solveur.Sous_espace(par);
    auto t1 = std::chrono::steady_clock::now();
    if (c.solveur.erreur) state.SkipWithError("modes");
    const double e = std::chrono::duration<double>(t1 - t0).count();
    if (e < meilleur) {
      temps_modes[fils] = c.solveur.temps_sous_espace;
      frequences_modes[fils].assign(c.solveur.valeurs_propres + 1, c.solveur.valeurs_propres + 11);
      secondes["modes factorisation " + std::to_string(fils)] = std::chrono::duration<double>(tf - t0).count();
    }
    meilleur = std::min(meilleur, e);
    state.SetIterationTime(e);
    state.counters["f1_Hz"] = c.solveur.valeurs_propres[1];
    state.counters["f10_Hz"] = c.solveur.valeurs_propres[10];
  }
  secondes["modes " + std::to_string(fils)] = meilleur;
}

// Runs of each measure (KELM_BENCH_RUNS, 3 by default), the least kept.
int Essais() {
  const char* texte = std::getenv("KELM_BENCH_RUNS");
  const int n = texte ? std::atoi(texte) : 3;
  return n > 0 ? n : 3;
}

// The thread counts beyond one the speed-up is measured on: 8 and the
// machine's, those it has.
std::vector<int> Comptes_multiples() {
  std::vector<int> comptes;
  for (int n : {8, fils_machine})
    if (n > 1 && n <= fils_machine && std::find(comptes.begin(), comptes.end(), n) == comptes.end())
      comptes.push_back(n);
  return comptes;
}

void Enregistrer() {
  const int tous = fils_machine;
  const int essais = Essais();
  std::vector<int> comptes = {1};
  if (tous > 1) comptes.push_back(tous);
  benchmark::RegisterBenchmark("Dgemm_openblas/n:2000/fils:1", [](benchmark::State& s) { BM_Dgemm(s, 2000); })
      ->Iterations(essais)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  for (const char* nom : {"ossature", "plan"}) {
    std::string n = nom;
    for (int taille : {12000, 200000}) {
      // The 8 threads' speed-up on the larger blocks alone, as the copies'.
      std::vector<int> fils_bloc = {1};
      for (int fils : taille == 200000 ? Comptes_multiples() : std::vector<int>(comptes.begin() + 1, comptes.end()))
        fils_bloc.push_back(fils);
      for (int fils : fils_bloc)
        benchmark::RegisterBenchmark(
            ("Profil/" + n + "/bloc:" + std::to_string(taille) + "/fils:" + std::to_string(fils)).c_str(),
            [n, taille, fils](benchmark::State& s) { BM_Profil(s, n, taille, fils); })
            ->Iterations(essais)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    // The best set is the solver's own, measured above.
    for (TJeu_instructions jeu : {TJeu_instructions::simple, TJeu_instructions::avx2})
      if (Jeu_disponible(jeu) && jeu != Meilleur_jeu_instructions())
        benchmark::RegisterBenchmark(("Noyau/" + n + "/" + Nom_jeu_instructions(jeu)).c_str(),
                                     [n, jeu](benchmark::State& s) { BM_Noyau(s, n, jeu); })
            ->Iterations(essais)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    // As many copies as the threads that reduce.
    for (int fils : Comptes_multiples()) {
      const int copies = Fils_de_reduction(fils);
      benchmark::RegisterBenchmark(("Copies/" + n + "/bloc:200000/copies:" + std::to_string(copies)).c_str(),
                                   [n, copies](benchmark::State& s) { BM_Copies(s, n, 200000, copies); })
          ->Iterations(essais)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(("Eigen_ldlt/" + n).c_str(), [n](benchmark::State& s) { BM_Eigen_ldlt(s, n); })
        ->Iterations(essais)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Cholmod/" + n).c_str(), [n](benchmark::State& s) { BM_Cholmod(s, n); })
        ->Iterations(essais)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  for (int fils : comptes)
    benchmark::RegisterBenchmark(("Modes_10/ossature/fils:" + std::to_string(fils)).c_str(),
                                 [fils](benchmark::State& s) { BM_Modes(s, fils); })
        ->Iterations(essais)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// The BLAS that CHOLMOD reached through the loader: OpenBLAS says so itself;
// anything else is taken for the reference BLAS.
std::string Blas_de_cholmod() {
  using Config = char* (*)();
  using Fils = int (*)();
  auto config = reinterpret_cast<Config>(dlsym(RTLD_DEFAULT, "openblas_get_config"));
  if (!config) return "reference BLAS";
  std::string texte = config();  // starts with "OpenBLAS" and its version
  if (auto fils = reinterpret_cast<Fils>(dlsym(RTLD_DEFAULT, "openblas_get_num_threads")))
    texte += ", " + std::to_string(fils()) + " thread(s)";
  return texte;
}

// The system's load averages over 1, 5 and 15 minutes, as /proc/loadavg
// gives them; empty where it cannot be read.
std::string Charge_systeme() {
  std::FILE* f = std::fopen("/proc/loadavg", "r");
  if (f == nullptr) return "";
  double a = 0, b = 0, c = 0;
  const int lus = std::fscanf(f, "%lf %lf %lf", &a, &b, &c);
  std::fclose(f);
  if (lus != 3) return "";
  char texte[64];
  std::snprintf(texte, sizeof texte, "%.2f %.2f %.2f", a, b, c);
  return texte;
}

}  // namespace

int main(int argc, char** argv) {
  fils_machine = Nombre_fils_calcul();
  const std::string charge_debut = Charge_systeme();
  Enregistrer();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const std::string charge_fin = Charge_systeme();
  const int tous = fils_machine;
  auto temps = [](const std::string& cle) { return secondes.count(cle) ? secondes[cle] : 0.0; };
  auto rapport = [](double a, double b) { return a > 0 && b > 0 ? a / b : 0.0; };
  std::printf("\nFactorisation, 1 thread | %d threads (the solver's; KELM_THREADS sets them; %d reduce)\n", tous,
              Fils_de_reduction(tous));
  std::printf("                      GFLOP/s         Eigen/profil     profil/CHOLMOD   speed-up   assembly s\n");
  for (const char* nom : {"ossature", "plan"}) {
    const double eigen = temps(std::string("eigen ") + nom), cholmod = temps(std::string("cholmod ") + nom);
    for (int taille : {12000, 200000}) {
      const std::string cle = std::to_string(taille) + " " + nom + " ";
      const double t1 = temps("profil " + cle + "1"), tn = temps("profil " + cle + std::to_string(tous));
      if (t1 == 0) continue;
      const double f = Modele(nom).flops * 1e-9;
      std::printf("%-8s bloc %-7d %6.2f | %6.2f   %6.2f | %6.2f   %6.2f | %6.2f   %8.2f   %5.2f | %5.2f\n", nom, taille,
                  rapport(f, t1), rapport(f, tn), rapport(eigen, t1), rapport(eigen, tn), rapport(t1, cholmod),
                  rapport(tn, cholmod), rapport(t1, tn), temps("assemblage " + cle + "1"),
                  temps("assemblage " + cle + std::to_string(tous)));
    }
  }
  // The speed-up on n threads against that of as many one-thread copies as
  // threads reduce: what the machine gives them sharing nothing.
  auto temps_copies = [&](int fils, const char* nom) {
    return temps("copies " + std::to_string(Fils_de_reduction(fils)) + " 200000 " + nom);
  };
  for (const char* nom : {"ossature", "plan"})
    for (int fils : Comptes_multiples()) {
      const double t1 = temps(std::string("profil 200000 ") + nom + " 1"), tc = temps_copies(fils, nom),
                   tn = temps(std::string("profil 200000 ") + nom + " " + std::to_string(fils));
      if (t1 == 0 || tc == 0) continue;
      // One copy alone takes t1; `copies` of them at once take tc.
      const int copies = Fils_de_reduction(fils);
      std::printf(
          "%-8s bloc 200000: %2d threads %5.2f times one; %2d one-thread copies at once %6.2f GFLOP/s in all, %5.2f "
          "times one alone\n",
          nom, fils, rapport(t1, tn), copies, copies * Modele(nom).flops * 1e-9 / tc, copies * t1 / tc);
    }
  std::printf("CHOLMOD's BLAS: %s; held to 1 thread while CHOLMOD factorises\n", Blas_de_cholmod().c_str());

  // Where the threads waited, as shares of the threads' time (threads times
  // the reduction's wall time), and the solution's share of factorisation
  // and solution together.
  std::printf(
      "\nWaits of the fastest factorisation  threads  reduction s  front  hand-over  meetings  end   "
      "solution share\n");
  std::vector<int> comptes_attentes = {1};
  for (int fils : Comptes_multiples()) comptes_attentes.push_back(fils);
  for (const char* nom : {"ossature", "plan"})
    for (int taille : {12000, 200000})
      for (int fils : comptes_attentes) {
        const std::string cle = std::to_string(taille) + " " + nom + " " + std::to_string(fils);
        if (!attentes.count(cle)) continue;
        const TMatrice_globale::TAttentes& a = attentes[cle];
        const double total = a.fils * a.duree;
        const double f = temps("profil " + cle), r = temps("solution " + cle);
        std::printf("%-8s bloc %-7d                 %7d  %11.3f  %5.3f  %9.3f  %8.3f  %5.3f %6.3f\n", nom, taille,
                    a.fils, a.duree, rapport(a.colonnes, total), rapport(a.tranches, total),
                    rapport(a.rencontres, total), rapport(a.fin, total), rapport(r, f + r));
      }

  // What each ordering leaves to do: the skyline's profile and operations
  // against CHOLMOD's factor and operations (its own ordering).
  std::printf(
      "\nmodel                            profile terms   CHOLMOD's L terms   ratio   skyline GFLOP   CHOLMOD's GFLOP  "
      " ratio\n");
  std::map<std::string, double> flops_renumerote;  // the least of the two orderings
  for (const char* nom : {"ossature", "plan"}) {
    const TModele_bench& m = Modele(nom);
    const double lc = temps(std::string("cholmod termes ") + nom), fc = temps(std::string("cholmod flops ") + nom);
    std::printf("%-8s %37.0f %19.0f %7.2f %15.2f %17.2f %7.2f\n", nom, m.termes, lc, rapport(m.termes, lc),
                m.flops * 1e-9, fc * 1e-9, rapport(m.flops, fc));
    // The same model through the mesh renumbering, and Sloan's ordering alone.
    for (bool sloan : {false, true}) {
      double termes = 0;
      const double flops = Flops_profil(m.modele, Renumerote(m, sloan), termes);
      double& moins = flops_renumerote[nom];
      if (moins == 0 || flops < moins) moins = flops;
      std::printf("  %-31s %12.0f %19.0f %7.2f %15.2f %17.2f %7.2f\n",
                  sloan ? "Sloan's ordering alone" : "renumbered (Renumeroter_noeuds)", termes, lc, rapport(termes, lc),
                  flops * 1e-9, fc * 1e-9, rapport(flops, fc));
    }
  }

  // Where the fastest modal run's time went.
  std::printf(
      "\nModes_10, ossature   total s  factorisation  M products  solutions  reduced  new vectors  files  "
      "other  iterations\n");
  for (const auto& [fils, t] : temps_modes) {
    const double f = temps("modes factorisation " + std::to_string(fils)),
                 total = temps("modes " + std::to_string(fils));
    std::printf("%2d thread(s)        %8.3f  %13.3f  %10.3f  %9.3f  %7.3f  %11.3f  %5.3f  %5.3f  %10d\n", fils, total,
                f, t.produits, t.solutions, t.reduit, t.combinaisons, t.fichiers,
                total - f - t.produits - t.solutions - t.reduit - t.combinaisons - t.fichiers, t.iterations);
  }

  // Every digit of the frequencies, the same on every thread count.
  for (const auto& [fils, f] : frequences_modes) {
    std::printf("%2d thread(s), Hz:", fils);
    for (double v : f) std::printf(" %.17g", v);
    std::printf("\n");
  }

  // Each kernel's one-thread rate against one core's DGEMM.
  const double dgemm = temps("dgemm") > 0 ? 2.0 * 2000 * 2000 * 2000.0 / temps("dgemm") * 1e-9 : 0;
  const TJeu_instructions meilleur = Meilleur_jeu_instructions();
  std::printf("\nKernel the solver ran: %s. OpenBLAS DGEMM, 1 thread, n = 2000: %.2f GFLOP/s\n",
              Nom_jeu_instructions(meilleur), dgemm);
  std::printf("kernel, 1 thread, bloc 200000    ossature GFLOP/s (/DGEMM)   plan GFLOP/s (/DGEMM)\n");
  auto temps_noyau = [&](TJeu_instructions jeu, const char* nom) {
    return jeu == meilleur ? temps(std::string("profil 200000 ") + nom + " 1")
                           : temps(std::string("noyau ") + Nom_jeu_instructions(jeu) + " " + nom);
  };
  for (TJeu_instructions jeu : {TJeu_instructions::simple, TJeu_instructions::avx2, TJeu_instructions::avx512}) {
    if (!Jeu_disponible(jeu)) continue;
    std::printf("%-32s", Nom_jeu_instructions(jeu));
    for (const char* nom : {"ossature", "plan"}) {
      const double g = rapport(Modele(nom).flops * 1e-9, temps_noyau(jeu, nom));
      std::printf("   %8.2f (%4.2f)      ", g, rapport(g, dgemm));
    }
    std::printf("\n");
  }

  // The aims, each with its measure and whether it was met; under each one
  // not met, why, from this run's figures.
  const std::string charge_texte =
      charge_debut.empty() ? "not read" : charge_debut + " at the start, " + charge_fin + " at the end";
  std::printf("\naim (load average over 1, 5, 15 min: %s)\n", charge_texte.c_str());
  std::printf("%-62s %9s %6s   %s\n", "", "measure", "aim", "met");
  auto but = [](const std::string& texte, double mesure, double cible, bool au_plus) {
    if (mesure <= 0) {
      std::printf("%-62s %9s %6.2f   not measured\n", texte.c_str(), "-", cible);
      return true;
    }
    const bool atteint = au_plus ? mesure <= cible : mesure >= cible;
    std::printf("%-62s %9.2f %6.2f   %s\n", texte.c_str(), mesure, cible, atteint ? "yes" : "no");
    return atteint;
  };
  for (const char* nom : {"ossature", "plan"}) {
    const TModele_bench& m = Modele(nom);
    const double t1 = temps(std::string("profil 200000 ") + nom + " 1");
    const double g1 = rapport(m.flops * 1e-9, t1);
    if (Jeu_disponible(TJeu_instructions::avx2)) {
      const double g = rapport(m.flops * 1e-9, temps_noyau(TJeu_instructions::avx2, nom));
      if (!but(std::string("AVX2 kernel / DGEMM, 1 thread, ") + nom + " (at least)", rapport(g, dgemm), 0.5, false)) {
        std::printf("    the AVX2 kernel ran %.2f GFLOP/s, DGEMM %.2f on the same core; half of DGEMM is %.2f\n", g,
                    dgemm, 0.5 * dgemm);
        std::printf(
            "    as docs/benchmarks.md measured: columns starting anywhere (loads across two lines), each tile's fixed "
            "work, sixteen registers\n");
      }
    }
    const double cible_cholmod = std::string(nom) == "ossature" ? 1.2 : 3.0;
    const double tc = temps(std::string("cholmod ") + nom), fc = temps(std::string("cholmod flops ") + nom);
    if (!but(std::string("profil / CHOLMOD time, 1 thread, ") + nom + " (at most)", rapport(t1, tc), cible_cholmod,
             true) &&
        fc > 0) {
      // The time ratio is the fill (operations over CHOLMOD's) times the rate
      // (CHOLMOD's GFLOP/s over the skyline's).
      const double gc = fc * 1e-9 / tc, remplissage = rapport(m.flops, fc);
      std::printf(
          "    %.2f = fill %.2f (%.2f GFLOP against CHOLMOD's %.2f; %.2f the best renumbering) x rate %.2f "
          "(CHOLMOD's GFLOP/s %.2f over the skyline's %.2f)\n",
          rapport(t1, tc), remplissage, m.flops * 1e-9, fc * 1e-9, rapport(flops_renumerote[nom], fc), rapport(gc, g1),
          gc, g1);
      std::printf(
          "    at %.2f GFLOP/s CHOLMOD's operations would take %.3f s against its %.3f; %.2f on this fill needs %.2f "
          "GFLOP/s (%.2f of DGEMM)\n",
          g1, rapport(fc * 1e-9, g1), tc, cible_cholmod, rapport(m.flops * 1e-9, cible_cholmod * tc),
          rapport(rapport(m.flops * 1e-9, cible_cholmod * tc), dgemm));
    }
    for (int fils : Comptes_multiples()) {
      const std::string cle = "200000 " + std::string(nom) + " " + std::to_string(fils);
      const double tn = temps("profil " + cle), tcop = temps_copies(fils, nom);
      const int copies = Fils_de_reduction(fils);
      if (but("speed-up / copies' speed-up, " + std::to_string(fils) + " threads, " + nom + " (at least)",
              rapport(rapport(t1, tn), rapport(copies * t1, tcop)), 0.8, false) ||
          !attentes.count(cle))
        continue;
      const TMatrice_globale::TAttentes& a = attentes[cle];
      const double total = a.fils * a.duree, r = temps("solution " + cle);
      std::printf(
          "    %.2f times one against %d copies' %.2f; threads' time waiting for the front %.2f, "
          "hand-over, meetings and end %.2f\n",
          rapport(t1, tn), copies, rapport(copies * t1, tcop), rapport(a.colonnes, total),
          rapport(a.tranches + a.rencontres + a.fin, total));
      std::printf(
          "    solution %.2f of factorisation and solution; under load, as docs/benchmarks.md measured, the "
          "thread at the front is put aside and the others wait\n",
          rapport(r, tn + r));
    }
  }
  // Modes_10 against what the one-thread run allows at the copies' speed-up.
  auto but_modes = [&](int fils, double cible) {
    const std::string f = std::to_string(fils);
    const double total = temps("modes " + f);
    if (but("Modes_10, ossature, " + f + (fils == 1 ? " thread" : " threads") + ", s (at most)", total, cible, true) ||
        !temps_modes.count(fils))
      return;
    const TSolveur_calcul::TTemps_sous_espace& t = temps_modes[fils];
    const double fact = temps("modes factorisation " + f);
    std::printf("    factorisation %.3f s, solutions %.3f s (%d iterations), the rest %.3f s\n", fact, t.solutions,
                t.iterations, total - fact - t.solutions);
    const double tcop = temps_copies(fils, "ossature");
    if (fils > 1 && temps_modes.count(1) && tcop > 0) {
      const double t1 = temps("profil 200000 ossature 1"), un = temps("modes 1");
      const double acceleration = rapport(Fils_de_reduction(fils) * t1, tcop);
      std::printf(
          "    on one thread %.3f s; at the speed-up of %d one-thread factorisations at once (%.2f) that is %.3f s; "
          "%.2f s needs %.2f times one\n",
          un, Fils_de_reduction(fils), acceleration, rapport(un, acceleration), cible, rapport(un, cible));
    }
  };
  but_modes(1, 3.0);
  if (tous > 1) but_modes(tous, 0.5);
  return 0;
}
