/*
 * Builds the plate model in memory, runs our solver on it and writes the same model as a CalculiX
 * input. Construire_plaque_trouee comes first: it sets the global Installation and saves the load
 * case that Ecrire_ccx reads back. Calculer_plaque and Lancer_ccx then run the two programs, with
 * their files in the plate's folder. Material, thickness and number of modes appear both in the
 * construction and as text in Ecrire_ccx, and must change together.
 */
#include "bench/plaque_trouee_banc.h"

#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "plane/engine/calcul.h"
#include "plane/engine/tests/maillage_ccx.h"
#include "plane/engine/cas_de_charges.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>

#include <unistd.h>

namespace {

// Hole radius and half side of the full square, in metres.
constexpr double a_trou = 0.1, W = 1.0;

}  // namespace

// Gives a stand-alone format with two text slots in place of a real message: 12 becomes "<12 %s
// %s>".
std::string TSortie_banc::Message(int numero) {
  std::string t = std::to_string(numero);
  t += " %s %s>";
  return '<' + t;
}

void TSortie_banc::Boite_erreur(const std::string& t, const std::string&) { std::fprintf(stderr, "%s\n", t.c_str()); }

void TSortie_banc::Message_erreur(const std::string& t) { std::fprintf(stderr, "%s\n", t.c_str()); }

TPlaque_trouee::~TPlaque_trouee() {
  // Cleared only if it still points here, as a later owner may have put its own installation in
  // place.
  if (Installation == &installation) Installation = nullptr;
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
}

// The quarter between the hole and the square's sides, numbered row by row
// radially, so that the equations stay banded.
std::unique_ptr<TPlaque_trouee> Construire_plaque_trouee(int n_rayon, int n_angle) {
  auto p = std::make_unique<TPlaque_trouee>();
  p->n_rayon = n_rayon;
  p->n_angle = n_angle;
  p->dossier = std::filesystem::temp_directory_path() / ("kelm_bench_plaque_" + std::to_string(::getpid()));
  std::filesystem::create_directories(p->dossier);
  p->installation.dossier_donnees = p->dossier.string() + "/";
  // The global points into the plate itself, so the plate must outlive every use of it.
  Installation = &p->installation;
  TStructure_plane& s = p->s;
  s.Type_de_probleme = 1;
  TMateriau* m = s.Materiaux->Materiau(11);
  m->Fixer_propriete(1, 2.1e11);
  m->Fixer_propriete(2, 0.3);
  m->Fixer_propriete(3, 7800);
  s.epaisseurs[11] = 0.01;
  // Maps a lattice point to the plane by sliding along a ray at angle t, from the hole (r = 0) to
  // the square (r = 1). R is the length of the ray up to the square's side: at J = n_angle, t is
  // 45 degrees, R is 1.414 and the outer point is the corner (1, 1). J = 0 lies on the x axis and
  // J = 2 n_angle on the y axis.
  auto position = [&](int I, int J, double& x, double& y) {
    const double t = std::numbers::pi / 2 * J / (2.0 * n_angle), r = double(I) / (2.0 * n_rayon);
    const double c = std::cos(t), sn = std::sin(t), R = W / std::max(c, sn);
    x = ((1 - r) * a_trou + r * R) * c;
    y = ((1 - r) * a_trou + r * R) * sn;
  };
  // Returns the node of a lattice point, creating it on first request. The index gives one node
  // per point, so neighbouring elements share their edge nodes.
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
      // Round the element from its inner corner: corners in the even slots, mid-side nodes in the
      // odd ones. The ninth, the centre, is filled in below.
      const std::int32_t n[9] = {noeud(I, J),         noeud(I + 1, J),     noeud(I + 2, J),
                                 noeud(I + 2, J + 1), noeud(I + 2, J + 2), noeud(I + 1, J + 2),
                                 noeud(I, J + 2),     noeud(I, J + 1),     0};
      s.elements->Ajouter(new TElement_maille(&s, 13, 1, n));
    }
  // Centre nodes live in a separate list and are numbered after the ordinary ones, so this loop
  // must follow the creation of all ordinary nodes: a later one would shift the offset. Each
  // centre is the mean of the four corners, slots 0, 2, 4 and 6.
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    TElement_maille* el = s.elements->Element(e);
    double xc = 0, yc = 0;
    for (int k = 0; k < 8; k += 2)
      xc += s.noeuds->Noeud(el->noeuds[k])->x / 4, yc += s.noeuds->Noeud(el->noeuds[k])->y / 4;
    el->noeuds[8] = s.noeuds->nombre + s.noeuds->noeuds_supplementaires->Ajouter(new TNoeud(&s, xc, yc, 0));
  }
  p->liaisons = std::make_unique<TLiaisons>(&s);
  // Symmetry: the nodes on the x axis are held in y (2) and those on the y axis in x (1).
  // Ecrire_ccx writes the same numbers as CalculiX's degrees of freedom.
  for (int I = 0; I <= 2 * n_rayon; ++I) {
    p->liaisons->Ajouter(new TLiaison(noeud(I, 0), 2, 0));
    p->liaisons->Ajouter(new TLiaison(noeud(I, 2 * n_angle), 1, 0));
  }
  // Tension of 1 MPa on the side x = W (the first half of the outer edge).
  TCas_de_charges_elasticite cas;
  cas.numero = 1;
  // Each load covers three successive nodes of the outer edge, two corners and the mid-side node
  // between them. Pressure times thickness gives the force per length: 1e6 x 0.01 = 10,000 N/m.
  for (int J = 0; J < n_angle; J += 2)
    cas.Ajouter(TCharge_elasticite::Create_lineique(noeud(2 * n_rayon, J), noeud(2 * n_rayon, J + 1),
                                                    noeud(2 * n_rayon, J + 2), 1e6 * 0.01, 0));
  cas.Sauver();
  s.Nombre_de_cas = 1;
  s.Etudes->Initialiser(false);
  s.Parametres_modaux->Nombre = 10;
  return p;
}

// Each call makes its own solver and calculation, so a static and a modal run can follow each
// other on one plate. The equation count is handed back even when the run failed.
bool Calculer_plaque(TPlaque_trouee& p, bool modal, std::int32_t* equations) {
  TSortie_banc sortie;
  TSolveur_calcul solveur(sortie, p.Nom(), (p.dossier / "$EC").string(), 200000);
  solveur.Demarrer("e", false);
  TCalcul calcul(solveur, p.s, p.liaisons.get(), p.Nom());
  const bool bon = modal ? calcul.Calcul_modal() : calcul.Calcul_statique();
  solveur.Terminer();
  if (equations != nullptr) *equations = calcul.nL;
  return bon;
}

void Ecrire_ccx(const TPlaque_trouee& p, const std::string& chemin, bool frequences,
                const std::vector<std::int32_t>& imprimes) {
  const TStructure_plane& s = p.s;
  std::ofstream f(chemin);
  // Coordinates and forces nearly to the last digit, as the answers are
  // compared: 14 digits keep each number within ccx's 20 characters.
  f.precision(14);
  Ecrire_maillage_ccx(f, s);
  if (!imprimes.empty()) {
    f << "*NSET, NSET=NCOMP\n";
    // Eight numbers a line, with no comma after the last: ten nodes give a line of eight and one
    // of two.
    for (std::size_t i = 0; i < imprimes.size(); ++i)
      f << imprimes[i] << (i % 8 == 7 || i + 1 == imprimes.size() ? "\n" : ", ");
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
    // The load is read back from the saved case and turned into nodal forces by our own code, so
    // CalculiX does not apply its own rule for a line load.
    std::string texte;
    TCas_de_charges_elasticite cas;
    cas.numero = 1;
    cas.Charger_cas(1);
    Forces_du_cas(s, cas, F, texte);
    // F holds two components per node, x then y, with nodes counted from 1: the x force of node 3
    // is F[4]. Only x forces are written, and zeros are skipped.
    for (std::int32_t j = 1; j <= s.noeuds->nombre; ++j)
      if (F[static_cast<std::size_t>(2 * j - 2)] != 0)
        f << j << ", 1, " << F[static_cast<std::size_t>(2 * j - 2)] << "\n";
    f << "*NODE FILE\nU\n*EL FILE\nS\n";
    if (!imprimes.empty()) f << "*NODE PRINT, NSET=NCOMP\nU\n";
  }
  f << "*END STEP\n";
}

// Changes the working folder of the whole process while ccx runs, so no other thread may rely on
// relative paths meanwhile. The local object restores it after the result is made, or on an
// exception. base needs a folder part, since an empty path makes current_path throw, and should be
// absolute, as a relative one would be looked up from the new folder.
kelm_plateforme::outils::Resultat_outil Lancer_ccx(const std::string& base, int fils, int fils_solveur) {
  const std::string n = std::to_string(fils), n_solveur = std::to_string(fils_solveur > 0 ? fils_solveur : fils);
  // Its solver leaves "spooles.out" in the working folder: the model's.
  struct Dossier_de_travail {
    std::filesystem::path avant = std::filesystem::current_path();
    explicit Dossier_de_travail(const std::filesystem::path& d) { std::filesystem::current_path(d); }
    ~Dossier_de_travail() {
      std::error_code e;
      std::filesystem::current_path(avant, e);
    }
  } dossier(std::filesystem::path(base).parent_path());
  return kelm_plateforme::outils::Lancer_programme({"ccx", "-i", base},
                                                   {{"OMP_NUM_THREADS", n},
                                                    {"CCX_NPROC_STIFFNESS", n},
                                                    {"CCX_NPROC_EQUATION_SOLVER", n_solveur},
                                                    {"CCX_NPROC_RESULTS", n}},
                                                   3600);
}
