// kelmframe's whole runs on the largest tower its model holds (10 x 10 x 25
// nodes at 3 m, 6,900 beams of the 7,000 the beam list allows, 2,500 nodes
// of 5,000), against CalculiX on the same tower: the static run under the
// weight and a wind load, from the built model to the written ".o1", and
// ten modes to the written ".od" and ".oam". CalculiX gets B31 beams (its
// U1 beam gives wrong displacements), each beam cut in 16, timed from its
// start to its exit with its results written (.dat, .frd). The answers are
// set side by side before the times: the top floor's displacements and the
// ten frequencies, also against the limit CalculiX's answers on 8 and 16
// pieces point to.
//
// The section is a solid square: CalculiX expands a B31 into one brick
// across a rectangle, so the square keeps the local axes out of the
// comparison, and the torsion constant is the brick's, the polar moment.
// Both sides take shear into account (ours with 5/6 of the area) and a
// consistent mass (ours by beam element, CalculiX by brick).
#include "bench/calculs_complets.h"
#include "bench/tour_ossature.h"

#include "frame/engine/calcul_ossature.h"
#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"

#include "model/structure/combinaisons.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/ossature/poutres.h"
#include "test/outils_exterieurs.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace outils = kelm_plateforme::outils;

// KELM_BANC_TOUR=nx,ny,nz makes a smaller tower for a trial run,
// KELM_BANC_B31 sets the CalculiX elements per beam, KELM_BANC_PIECES our
// pieces per beam in the modal run, KELM_BENCH_RUNS and KELM_BENCH_RUNS_CCX
// the runs whose least time is kept (CalculiX takes a hundred times longer
// and varies less).
int nx = 10, ny = 10, nz = 25, pieces_ccx = 16, pieces_modes = 1, essais = 3, essais_ccx = 1;
constexpr double cote = 0.12, vent = 2e3, precision_modes = 1e-4;
constexpr int nombre_modes = 10;

double Secondes(std::chrono::steady_clock::time_point debut) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// The least of the runs' times; a failed run (NaN) leaves it.
void Garder_moindre(double& moindre, double t) {
  if (std::isnan(moindre) || t < moindre) moindre = t;
}

struct TTour {
  TTour() : banc("kelm_bench_complet_ossature"), courante(ossature), liaisons(nullptr, &ossature) {
    const double I = cote * cote * cote * cote / 12;
    Construire_tour(ossature, liaisons, nx, ny, nz, {cote * cote, I, I, 2 * I, 5.0 / 6});
    // One study: the weight and the wind on the face x = 0.
    TCas_de_charges cas;
    cas.Numero = 1;
    cas.Imposer_poids(1);
    for (int k = 1; k < nz; ++k)
      for (int j = 0; j < ny; ++j)
        cas.Ajouter(TCharge::Create_nodale(charge_force_noeud, {vent, 0, 0}, Noeud_tour(nx, ny, 0, j, k)));
    cas.Sauver();
    ossature.Nombre_de_cas = 1;
    ossature.Etudes->Initialiser(false);
    for (std::int32_t b = 1; b <= ossature.Poutres->nombre; ++b)
      ossature.Poutres->Poutre(b)->Subdivisions = static_cast<std::uint8_t>(pieces_modes);
    ossature.Modes_propres->Nombre = nombre_modes;
    ossature.Modes_propres->Precision = precision_modes;
  }
  // The data folder first: the beam list reads its limit there.
  TDossier_banc_ossature banc;
  TOssature ossature;
  TOssature_courante courante;
  TLiaisons_ossature liaisons;
  TMasses masses;
};

// The top floor's node numbers.
std::vector<int> Tete() {
  std::vector<int> t;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) t.push_back(Noeud_tour(nx, ny, i, j, nz - 1));
  return t;
}

// Our run on the given threads: its time, and the top displacements
// (x, y, z by node of Tete()) or the frequencies it wrote.
double Notre_calcul(TTour& tour, bool modes, int fils, std::vector<double>& reponse) {
  setenv("KELM_THREADS", std::to_string(fils).c_str(), 1);
  TSortie_muette sortie;
  const std::string nom = (tour.banc.dossier / "tour").string();
  const auto debut = std::chrono::steady_clock::now();
  TCalcul_ossature calcul(sortie, nom, (tour.banc.dossier / "$KC").string(), &tour.ossature);
  calcul.Liaisons = &tour.liaisons;
  calcul.Masses = &tour.masses;
  if (modes) calcul.Calcul_modal();
  else calcul.Calcul_statique();
  const double t = Secondes(debut);
  reponse.clear();
  if (calcul.erreur) return std::numeric_limits<double>::quiet_NaN();
  std::ifstream f(modes ? calcul.Nom_modes() : calcul.Nom_resultats(1));
  std::string ligne;
  if (modes) {
    while (std::getline(f, ligne))
      if (ligne == "frequence" && std::getline(f, ligne)) reponse.push_back(std::stod(ligne));
    return t;
  }
  // The nodes' lines follow "$noeuds" in their order: x, y, z first.
  while (std::getline(f, ligne) && ligne != "$noeuds") {
  }
  std::vector<std::array<double, 3>> D;
  for (int i = 0; i < nx * ny * nz && std::getline(f, ligne); ++i) {
    std::istringstream in(ligne);
    std::array<double, 3> d{};
    in >> d[0] >> d[1] >> d[2];
    D.push_back(d);
  }
  if (static_cast<int>(D.size()) < nx * ny * nz) return t;
  for (int n : Tete())
    for (double d : D[static_cast<std::size_t>(n - 1)]) reponse.push_back(d);
  return t;
}

// The same tower for CalculiX, each beam in `pieces` B31, shorter toward
// its ends (cosine spacing): a B31 bends at one curvature along its length,
// and the joints gain most from short pieces.
void Ecrire_ccx(const TTour& tour, const std::string& chemin, bool modes, int pieces) {
  const TOssature& o = tour.ossature;
  std::ofstream f(chemin);
  f.precision(12);
  f << "*NODE, NSET=NALL\n";
  for (std::int32_t i = 1; i <= o.Noeuds->nombre; ++i) {
    const TNoeud_ossature* n = o.Noeuds->Noeud(i);
    f << i << ", " << n->x << ", " << n->y << ", " << n->z << "\n";
  }
  // Each beam's chain of nodes, the pieces' inner nodes numbered after.
  std::int32_t suivant = o.Noeuds->nombre;
  std::vector<std::vector<std::int32_t>> chaines[2];
  for (std::int32_t b = 1; b <= o.Poutres->nombre; ++b) {
    const TPoutre* p = o.Poutres->Poutre(b);
    double x1, y1, z1, x2, y2, z2;
    p->Origine(x1, y1, z1);
    p->Extremite(x2, y2, z2);
    std::vector<std::int32_t> c = {p->Noeud_1};
    for (int k = 1; k < pieces; ++k) {
      const double s = (1 - std::cos(std::numbers::pi * k / pieces)) / 2;
      f << ++suivant << ", " << x1 + s * (x2 - x1) << ", " << y1 + s * (y2 - y1) << ", " << z1 + s * (z2 - z1) << "\n";
      c.push_back(suivant);
    }
    c.push_back(p->Noeud_2);
    chaines[z1 != z2 ? 0 : 1].push_back(std::move(c));
  }
  std::int32_t e = 0;
  for (int groupe = 0; groupe < 2; ++groupe) {
    f << "*ELEMENT, TYPE=B31, ELSET=" << (groupe == 0 ? "POTEAUX" : "POUTRES") << "\n";
    for (const auto& c : chaines[groupe])
      for (std::size_t k = 0; k + 1 < c.size(); ++k) f << ++e << ", " << c[k] << ", " << c[k + 1] << "\n";
  }
  auto ensemble = [&f](const char* nom, const std::vector<int>& noeuds) {
    f << "*NSET, NSET=" << nom << "\n";
    for (std::size_t i = 0; i < noeuds.size(); ++i) f << noeuds[i] << (i % 10 == 9 ? ",\n" : ", ");
    f << "\n";
  };
  std::vector<int> base, face;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) base.push_back(Noeud_tour(nx, ny, i, j, 0));
  for (int k = 1; k < nz; ++k)
    for (int j = 0; j < ny; ++j) face.push_back(Noeud_tour(nx, ny, 0, j, k));
  ensemble("BASE", base);
  ensemble("FACE", face);
  ensemble("TETE", Tete());
  f << "*ELSET, ELSET=EALL\nPOTEAUX, POUTRES\n";
  f << "*BOUNDARY\nBASE, 1, 6\n*MATERIAL, NAME=ACIER\n*ELASTIC\n2.1e11, 0.3\n*DENSITY\n7850\n";
  // The first local axis is normal to the beam; the square makes its choice
  // free.
  f << "*BEAM SECTION, ELSET=POTEAUX, MATERIAL=ACIER, SECTION=RECT\n" << cote << ", " << cote << "\n1, 0, 0\n";
  f << "*BEAM SECTION, ELSET=POUTRES, MATERIAL=ACIER, SECTION=RECT\n" << cote << ", " << cote << "\n0, 0, 1\n";
  f << "*STEP\n";
  if (modes) {
    f << "*FREQUENCY\n" << nombre_modes << "\n*NODE FILE\nU\n";
  } else {
    f << "*STATIC\n*DLOAD\nEALL, GRAV, " << Parametres_calcul->acceleration_pesanteur << ", 0, 0, -1\n";
    f << "*CLOAD\nFACE, 1, " << vent << "\n*NODE PRINT, NSET=TETE\nU\n*NODE FILE\nU, RF\n*EL FILE\nS\n";
  }
  f << "*END STEP\n";
}

// The numbers of the table after a title of a .dat file: columns 2 to 4 of
// each line (the displacements), or column 4 only (cycles per time).
std::vector<double> Table_ccx(const std::string& chemin, const std::string& titre, bool frequences) {
  std::ifstream f(chemin);
  std::vector<double> r;
  bool table = false;
  for (std::string ligne; std::getline(f, ligne);) {
    if (!table) {
      table = ligne.find(titre) != std::string::npos;
      continue;
    }
    std::istringstream in(ligne);
    long numero;
    double v[3];
    if (!(in >> numero >> v[0] >> v[1] >> v[2])) {
      if (!r.empty()) break;
      continue;
    }
    if (frequences) r.push_back(v[2]);
    else r.insert(r.end(), v, v + 3);
  }
  return r;
}

// CalculiX on the given threads (all of its thread variables): its time
// from start to exit, its answers as Notre_calcul gives them.
double Calcul_ccx(const std::string& base, bool modes, int fils, std::vector<double>& reponse) {
  const std::string n = std::to_string(fils);
  const std::map<std::string, std::string> variables = {{"OMP_NUM_THREADS", n},           {"NUMBER_OF_CPUS", n},
                                                        {"CCX_NPROC_EQUATION_SOLVER", n}, {"CCX_NPROC_STIFFNESS", n},
                                                        {"CCX_NPROC_RESULTS", n},         {"OPENBLAS_NUM_THREADS", n}};
  // Its solver leaves a log in the working folder: the scratch one.
  std::error_code ec;
  const std::filesystem::path ici = std::filesystem::current_path(ec);
  std::filesystem::current_path(std::filesystem::path(base).parent_path(), ec);
  const auto debut = std::chrono::steady_clock::now();
  const outils::Resultat_outil r = outils::Lancer_programme({"ccx", "-i", base}, variables, 3600);
  const double t = Secondes(debut);
  if (!ici.empty()) std::filesystem::current_path(ici, ec);
  reponse.clear();
  if (r.code != 0) {
    std::fprintf(stderr, "ccx failed: %s\n", r.sortie.substr(0, 400).c_str());
    return std::numeric_limits<double>::quiet_NaN();
  }
  reponse = modes ? Table_ccx(base + ".dat", "E I G E N V A L U E   O U T P U T", true)
                  : Table_ccx(base + ".dat", "displacements (vx,vy,vz) for set TETE", false);
  return t;
}

// The largest difference relative to the largest of CalculiX's values (the
// displacements), or to each of them (the frequencies); NaN when either is
// missing.
double Ecart(const std::vector<double>& nous, const std::vector<double>& eux, bool modes) {
  if (nous.empty() || nous.size() != eux.size()) return std::numeric_limits<double>::quiet_NaN();
  double plus_grand = 0, ecart = 0;
  for (double v : eux) plus_grand = std::max(plus_grand, std::fabs(v));
  for (std::size_t i = 0; i < nous.size(); ++i)
    ecart = std::max(ecart, std::fabs(nous[i] - eux[i]) / (modes ? std::fabs(eux[i]) : plus_grand));
  return ecart;
}

std::string Reponse(const std::vector<double>& nous, const std::vector<double>& eux, bool modes) {
  char texte[160];
  auto valeur = [](const std::vector<double>& v, std::size_t i) {
    return i < v.size() ? v[i] : std::numeric_limits<double>::quiet_NaN();
  };
  if (modes) {
    std::snprintf(texte, sizeof texte, "f1 %.4f Hz (ccx %.4f), f10 %.4f Hz (ccx %.4f)", valeur(nous, 0), valeur(eux, 0),
                  valeur(nous, nombre_modes - 1), valeur(eux, nombre_modes - 1));
  } else {
    // The wind's side: the top floor's first node, along x.
    std::snprintf(texte, sizeof texte, "top ux %.3f mm (ccx %.3f), uz %.3f mm (ccx %.3f)", 1e3 * valeur(nous, 0),
                  1e3 * valeur(eux, 0), 1e3 * valeur(nous, 2), 1e3 * valeur(eux, 2));
  }
  return texte;
}

}  // namespace

std::vector<TLigne_calcul_complet> Calculs_complets_ossature(int fils_max) {
  if (const char* t = std::getenv("KELM_BANC_TOUR")) std::sscanf(t, "%d,%d,%d", &nx, &ny, &nz);
  if (const char* t = std::getenv("KELM_BANC_B31")) pieces_ccx = std::max(1, std::atoi(t));
  if (const char* t = std::getenv("KELM_BANC_PIECES")) pieces_modes = std::clamp(std::atoi(t), 1, 99);
  if (const char* t = std::getenv("KELM_BENCH_RUNS")) essais = std::max(1, std::atoi(t));
  if (const char* t = std::getenv("KELM_BENCH_RUNS_CCX")) essais_ccx = std::max(1, std::atoi(t));
  const char* fils_avant = std::getenv("KELM_THREADS");
  const std::string fils_gardes = fils_avant ? fils_avant : "";
  std::vector<TLigne_calcul_complet> lignes;
  TTour tour;
  const bool ccx = outils::Outil_present("ccx");
  char modele[64];
  std::snprintf(modele, sizeof modele, "tower %d nodes, %d beams", tour.ossature.Noeuds->nombre,
                tour.ossature.Poutres->nombre);
  std::vector<int> fils = {1};
  if (fils_max > 1) fils.push_back(fils_max);
  for (bool modes : {false, true}) {
    const std::string base = (tour.banc.dossier / (modes ? "ccx_modes" : "ccx_statique")).string();
    // CalculiX's answers on half the pieces, once: with them its own
    // converge toward the limit of ever shorter pieces (their error falls
    // as the square of the length), where ours should sit.
    std::vector<double> moitie;
    if (ccx) {
      Ecrire_ccx(tour, base + "_moitie.inp", modes, pieces_ccx / 2);
      Calcul_ccx(base + "_moitie", modes, fils.back(), moitie);
      Ecrire_ccx(tour, base + ".inp", modes, pieces_ccx);
    }
    std::vector<double> eux_un_fil;
    for (int n : fils) {
      TLigne_calcul_complet l;
      l.modele = modele;
      l.calcul = modes ? "10 modes" : "static";
      l.fils = n;
      l.aim = 1.0;
      l.note = ccx ? "ccx B31, " + std::to_string(pieces_ccx) + " per beam (its U1 beam is wrong)" : "no ccx";
      std::vector<double> nous, eux;
      for (int k = 0; k < essais; ++k) Garder_moindre(l.temps, Notre_calcul(tour, modes, n, nous));
      for (int k = 0; ccx && k < essais_ccx; ++k) Garder_moindre(l.temps_ccx, Calcul_ccx(base, modes, n, eux));
      // ccx's threaded solver is known to go wrong now and then: say so
      // when its answers leave its own on one thread.
      if (n == 1) eux_un_fil = eux;
      else if (eux.size() == eux_un_fil.size() && !eux.empty()) {
        const double ecart_ccx = Ecart(eux, eux_un_fil, modes);
        if (ecart_ccx > 1e-5) {
          char texte[96];
          std::snprintf(texte, sizeof texte, "; ccx off by %.2f %% from its 1-thread answers", 100 * ecart_ccx);
          l.note += texte;
        }
      }
      l.ecart = Ecart(nous, eux, modes);
      l.reponse = Reponse(nous, eux, modes);
      if (moitie.size() == eux.size() && !eux.empty()) {
        std::vector<double> limite(eux.size());
        for (std::size_t i = 0; i < eux.size(); ++i) limite[i] = (4 * eux[i] - moitie[i]) / 3;
        char texte[96];
        std::snprintf(texte, sizeof texte, "; %.2f %% from ccx's limit (%d and %d per beam)",
                      100 * Ecart(nous, limite, modes), pieces_ccx / 2, pieces_ccx);
        l.reponse += texte;
      }
      lignes.push_back(l);
    }
  }
  if (fils_avant) setenv("KELM_THREADS", fils_gardes.c_str(), 1);
  else unsetenv("KELM_THREADS");
  return lignes;
}
