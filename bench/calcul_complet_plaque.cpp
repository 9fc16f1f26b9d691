// The holed plate's whole runs (27 x 325 QUA8, about 54,000 equations): the
// static run from the built model to its written ".E1" and ten modes to
// their ".ed", each on 1 thread and on all, against CalculiX on the same
// mesh (CPS8R). The answers are read back from both programs' files and
// set side by side: every node's displacements, the ten frequencies.
#include "bench/calculs_complets.h"
#include "bench/plaque_trouee_banc.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

namespace outils = kelm_plateforme::outils;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A ccx run on several threads whose answers differ more than this from its
// own on one thread is wrong (its ".dat" holds 7 digits).
constexpr double ecart_ccx_fils = 1e-5;

int Passes() {
  const char* t = std::getenv("KELM_BENCH_RUNS");
  const int n = t != nullptr ? std::atoi(t) : 3;
  return n > 0 ? n : 3;
}

std::string Milliers(long n) {
  const std::string chiffres = std::to_string(n);
  std::string t;
  for (std::size_t i = 0; i < chiffres.size(); ++i) {
    if (i > 0 && (chiffres.size() - i) % 3 == 0) t += ',';
    t += chiffres[i];
  }
  return t;
}

// u, v of nodes 1 .. n from our ".E1" (its "$noeuds" lines).
std::vector<double> Deplacements_kelm(const std::string& chemin, std::int32_t n) {
  std::ifstream f(chemin);
  std::string ligne;
  while (std::getline(f, ligne) && ligne != "$noeuds") {
  }
  std::vector<double> u;
  for (std::int32_t j = 0; j < n && std::getline(f, ligne); ++j) {
    std::istringstream l(ligne);
    double a = NaN, b = NaN;
    l >> a >> b;
    u.push_back(a);
    u.push_back(b);
  }
  return u;
}

// The frequencies of our ".ed" (the line after each "frequence").
std::vector<double> Frequences_kelm(const std::string& chemin) {
  std::ifstream f(chemin);
  std::vector<double> v;
  for (std::string ligne; std::getline(f, ligne);)
    if (ligne == "frequence" && std::getline(f, ligne)) v.push_back(std::atof(ligne.c_str()));
  return v;
}

// The rows of CalculiX's ".dat" that start with four numbers, after the
// line holding titre and up to one holding fin (or the end).
std::vector<std::array<double, 4>> Table_ccx(const std::string& chemin, const char* titre, const char* fin = nullptr) {
  std::ifstream f(chemin);
  std::vector<std::array<double, 4>> table;
  bool dans = false;
  for (std::string ligne; std::getline(f, ligne);) {
    if (!dans) {
      dans = ligne.find(titre) != std::string::npos;
      continue;
    }
    if (fin != nullptr && ligne.find(fin) != std::string::npos) break;
    std::istringstream l(ligne);
    std::array<double, 4> r;
    if (l >> r[0] >> r[1] >> r[2] >> r[3]) table.push_back(r);
  }
  return table;
}

// The displacement table of the printed set (node, vx, vy, vz) into u, v
// by node.
std::vector<double> Deplacements_ccx(const std::string& chemin, std::int32_t n) {
  std::vector<double> u(2 * static_cast<std::size_t>(n), NaN);
  for (const auto& r : Table_ccx(chemin, "displacements")) {
    const long j = std::lround(r[0]);
    if (j < 1 || j > n) continue;
    u[2 * static_cast<std::size_t>(j) - 2] = r[1];
    u[2 * static_cast<std::size_t>(j) - 1] = r[2];
  }
  return u;
}

// The eigenvalue table's frequencies in cycles per time (mode, eigenvalue,
// rad/time, cycles/time).
std::vector<double> Frequences_ccx(const std::string& chemin) {
  std::vector<double> v;
  for (const auto& r : Table_ccx(chemin, "E I G E N V A L U E   O U T P U T", "P A R T I C I P A T I O N"))
    if (std::lround(r[0]) == static_cast<long>(v.size()) + 1) v.push_back(r[3]);
  return v;
}

// Largest difference over the largest value for displacements (a node
// near rest would make a relative figure of noise), each frequency's own
// relative difference for modes; NaN when the answers do not pair up.
double Ecart(const std::vector<double>& nous, const std::vector<double>& ccx, bool chacun) {
  if (nous.empty() || nous.size() != ccx.size()) return NaN;
  double plus_grand = 0, ecart = 0;
  for (double v : ccx) plus_grand = std::max(plus_grand, std::abs(v));
  for (std::size_t i = 0; i < nous.size(); ++i) {
    if (std::isnan(nous[i]) || std::isnan(ccx[i])) return NaN;
    ecart = std::max(ecart, std::abs(nous[i] - ccx[i]) / (chacun ? std::abs(ccx[i]) : plus_grand));
  }
  return ecart;
}

// The last words of a program's output, on one line: where it says why it
// stopped.
std::string Fin_de_sortie(std::string sortie) {
  while (!sortie.empty() && std::isspace(static_cast<unsigned char>(sortie.back()))) sortie.pop_back();
  if (sortie.size() > 160) sortie = sortie.substr(sortie.size() - 160);
  std::replace(sortie.begin(), sortie.end(), '\n', ' ');
  return sortie;
}

std::string Texte(const char* format, double a, double b = 0) {
  char t[128];
  std::snprintf(t, sizeof t, format, a, b);
  return t;
}

}  // namespace

std::vector<TLigne_calcul_complet> Calculs_complets_plaque(int fils_max) {
  // KELM_BANC_TAILLE=r,a makes a smaller plate for a trial run.
  int n_rayon = 27, n_angle = 325;
  if (const char* t = std::getenv("KELM_BANC_TAILLE")) std::sscanf(t, "%d,%d", &n_rayon, &n_angle);
  const std::unique_ptr<TPlaque_trouee> p = Construire_plaque_trouee(n_rayon, n_angle);
  const std::int32_t noeuds = p->s.noeuds->nombre;
  const bool avec_ccx = outils::Outil_present("ccx");
  const std::string base_s = (p->dossier / "ccx_s").string(), base_f = (p->dossier / "ccx_f").string();
  if (avec_ccx) {
    std::vector<std::int32_t> tous(static_cast<std::size_t>(noeuds));
    for (std::int32_t j = 1; j <= noeuds; ++j) tous[static_cast<std::size_t>(j - 1)] = j;
    Ecrire_ccx(*p, base_s + ".inp", false, tous);
    Ecrire_ccx(*p, base_f + ".inp", true);
  }
  const int passes = Passes();
  const char* fils_avant = std::getenv("KELM_THREADS");
  const std::string fils_initiaux = fils_avant != nullptr ? fils_avant : "";
  std::vector<TLigne_calcul_complet> lignes;
  // ccx's answers on one thread, static and modal.
  std::vector<double> reference_ccx[2];
  std::string modele = "holed plate";
  std::vector<int> comptes{1};
  if (fils_max > 1) comptes.push_back(fils_max);
  for (int fils : comptes) {
    setenv("KELM_THREADS", std::to_string(fils).c_str(), 1);
    for (bool modal : {false, true}) {
      TLigne_calcul_complet l;
      l.calcul = modal ? "10 modes" : "static";
      l.fils = fils;
      l.aim = modal ? aim_modes_ccx : aim_statique_ccx;
      double temps = std::numeric_limits<double>::infinity();
      std::int32_t equations = 0;
      for (int i = 0; i < passes; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        if (!Calculer_plaque(*p, modal, &equations)) {
          temps = NaN;
          l.note = "our run failed";
          break;
        }
        temps = std::min(temps, Secondes_depuis(debut));
      }
      l.temps = temps;
      if (equations > 0) modele = "holed plate " + Milliers(equations) + " eq.";
      if (avec_ccx && !std::isnan(temps)) {
        l.note = "ccx CPS8R";
        const std::string& base = modal ? base_f : base_s;
        // Our answers, the same on any thread count.
        const std::vector<double> nous =
            modal ? Frequences_kelm(p->Nom() + ".ed") : Deplacements_kelm(p->Nom() + ".E1", noeuds);
        if (modal && nous.size() == 10) {
          l.reponse = Texte("f1-f10, %.2f-%.1f Hz", nous.front(), nous.back());
        } else if (!modal) {
          double plus_grand = 0;
          for (double v : nous) plus_grand = std::max(plus_grand, std::abs(v));
          l.reponse = "u, v at " + Milliers(noeuds) + " nodes" + Texte(", largest %.4g um", plus_grand * 1e6);
        }
        // On several threads ccx 2.20's equation solver now and then gives
        // displacements off by up to tens of per cent, and nearly always
        // frequencies off by a per cent or two, and runs slower: each run is
        // set against ccx's own answers on one thread, a run that differs is
        // not timed, and ccx on several threads is also timed with its
        // solver alone on one, the faster right one kept.
        std::vector<double>& seul = reference_ccx[modal ? 1 : 0];
        struct Passes_ccx {
          double temps = std::numeric_limits<double>::infinity(), ecart = NaN, pire = 0;
          int fausses = 0, faites = 0;
          std::string echec;
        };
        auto chronometrer = [&](int fils_solveur) {
          Passes_ccx c;
          for (int i = 0; i < passes; ++i) {
            const auto debut = std::chrono::steady_clock::now();
            const outils::Resultat_outil r = Lancer_ccx(base, fils, fils_solveur);
            const double t = Secondes_depuis(debut);
            if (r.code != 0) {
              c.echec = "ccx failed: " + Fin_de_sortie(r.sortie);
              break;
            }
            ++c.faites;
            const std::vector<double> ccx =
                modal ? Frequences_ccx(base + ".dat") : Deplacements_ccx(base + ".dat", noeuds);
            if (fils == 1 && seul.empty()) seul = ccx;
            const double a_part = fils == 1 || seul.empty() ? 0 : Ecart(ccx, seul, modal);
            if (!(a_part <= ecart_ccx_fils)) {
              ++c.fausses;
              c.pire = std::max(c.pire, std::isnan(a_part) ? 1.0 : a_part);
            } else if (t < c.temps) {
              c.temps = t;
              c.ecart = Ecart(nous, ccx, modal);
            }
          }
          if (std::isinf(c.temps)) c.temps = NaN;
          return c;
        };
        auto fausses = [](const Passes_ccx& c) {
          return Texte("off by %.3g %% from its 1-thread answers in ", 100 * c.pire) + std::to_string(c.fausses) +
                 " of " + std::to_string(c.faites) + " runs (not timed)";
        };
        Passes_ccx c = chronometrer(fils);
        if (!c.echec.empty()) l.note = c.echec;
        if (c.fausses > 0) l.note += "; ccx " + fausses(c);
        if (fils > 1 && c.echec.empty()) {
          const Passes_ccx solveur_seul = chronometrer(1);
          if (!std::isnan(solveur_seul.temps) && !(solveur_seul.temps >= c.temps)) {
            l.note += std::string("; timed with ccx's solver on 1 thread") + (std::isnan(c.temps) ? "" : ", faster");
            c = solveur_seul;
            if (c.fausses > 0) l.note += ", " + fausses(c);
          }
        }
        l.temps_ccx = c.temps;
        l.ecart = c.ecart;
        if (std::isnan(c.ecart) && c.fausses < c.faites) l.reponse += " (not paired)";
      }
      lignes.push_back(l);
    }
  }
  if (fils_avant != nullptr) setenv("KELM_THREADS", fils_initiaux.c_str(), 1);
  else unsetenv("KELM_THREADS");
  for (auto& l : lignes) l.modele = modele;
  return lignes;
}
