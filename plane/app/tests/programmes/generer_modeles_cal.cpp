// Writes the model files of the whole-program tests into the folder given:
// the thick cylinder, the slender cantilever, a model of every block for
// each problem kind, the cases to compact, 21 cases, an older file in
// millimetres, a version-4 file and a plate with a zone limit. The meshes
// are those of the engine tests' grids.
#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "model/maillage/contours_maillage.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/symetries.h"
#include "plane/app/fichier_cal.h"
#include "plane/app/tests/programmes/generer_modeles.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/masses.h"
#include "plane/engine/structure_plane.h"
#include "plane/engine/tests/outils_plan.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <numbers>
#include <filesystem>
#include <string>

using essai_plan::Grille;
using essai_plan::Materiau;

namespace {

std::string dossier;

void Entete(TFichier_texte& f, const std::string& nom, const std::string& version, bool si) {
  essai_modeles::Entete(f, nom + ".cal", version, si);
}

struct Modele {
  TStructure_plane s;
  TLiaisons_elasticite liaisons{&s};
  TCas_de_charges_elasticite cas;
  TCharges_thermiques thermiques{TCharges_thermiques::permanente};
  TCharges_thermiques transitoires{TCharges_thermiques::transitoire};
  std::int32_t nombre_cas = 0;
  Modele() { cas.structure = &s; }

  void Ajouter_cas(std::initializer_list<TCharge_elasticite*> charges) {
    cas.Vider();
    cas.numero = ++nombre_cas;
    for (TCharge_elasticite* c : charges) cas.Ajouter(c);
    cas.Sauver();
    s.Nombre_de_cas = static_cast<std::uint8_t>(nombre_cas);
  }
  void Ecrire(const std::string& nom, const std::string& version = Version_texte(), bool si = true) {
    TFichier_texte f;
    if (!f.Creer(dossier + "/" + nom + ".cal")) std::exit(1);
    Entete(f, nom, version, si);
    TModele_cal m{s, liaisons, cas, &thermiques, &transitoires};
    Compacter_cas(m);
    Ecrire_blocs_cal(f, m, "12:00:00");
    if (!f.Fermer()) std::exit(1);
  }
};

void Cylindre_de_Lame() {
  // a = 1, b = 2, h = 0.1, p = 1 MPa, ends held along z.
  Modele m;
  Materiau(m.s, 3, 2.1e11, 0.3, 7800);
  Grille g(m.s, 14, 16, 1, 1, 0, 1, 0.1);
  for (int I = 0; I <= g.Dernier_I(); ++I) {
    m.liaisons.Ajouter(new TLiaison(g.En(I, 0), 2, 0));
    m.liaisons.Ajouter(new TLiaison(g.En(I, 2), 2, 0));
  }
  // From top to bottom, so that the left normal points outwards along r.
  m.Ajouter_cas({TCharge_elasticite::Create_pression(g.En(0, 2), g.En(0, 1), g.En(0, 0), 1e6)});
  m.Ecrire("lame");
}

void Console() {
  // L = 10, H = 0.5, steel, held at x = 0.
  Modele m;
  Materiau(m.s, 1, 2e11, 0.3, 7800, 0, 1);
  Grille g(m.s, 14, 20, 2, 0, 0, 10, 0.5);
  for (int J = 0; J <= g.Dernier_J(); ++J) m.liaisons.Ajouter(new TLiaison(g.En(0, J), 30, 0));
  m.s.Parametres_modaux->Nombre = 3;
  m.s.Parametres_modaux->Precision = 1e-5;
  m.Ecrire("console");
}

// Every block: frames, points to mesh, each support kind, three cases of
// every load kind, symmetries, a combination, the modes and the masses.
void Complet(std::int32_t type) {
  Modele m;
  Materiau(m.s, type, 2e11, 0.3, 7800, 1.2e-5, 0.02);
  Grille g(m.s, 12, 2, 1, 0, 0, 2, 1);
  m.s.reperes->Ajouter_repere(new TChangement_repere_maillage(type, 0.8, 0.6, g.En(2, 1)));
  m.s.Points_a_mailler->Ajouter(new TPoint_a_mailler(0.5, 0.5));
  m.s.Points_a_mailler->Ajouter(new TPoint_a_mailler(1.5, 0.25));
  const std::int32_t n1 = g.En(0, 0), n2 = g.En(1, 0), n3 = g.En(2, 0), n4 = g.En(2, 1), n5 = g.En(0, 1);
  m.liaisons.Ajouter(new TLiaison(n1, 30, 0));
  m.liaisons.Ajouter(new TLiaison(n5, 1, 0));
  m.liaisons.Ajouter(new TLiaison(n2, 2, 0));
  m.liaisons.Ajouter(new TLiaison(n3, 12, -0.001));
  m.liaisons.Ajouter(new TLiaison(n4, 21, 1e7));
  for (int k = 1; k <= 3; ++k)
    m.Ajouter_cas({TCharge_elasticite::Create_nodale(n4, 100.0 * k, -50.0 * k),
                   TCharge_elasticite::Create_lineique(n3, n4, 0, 10.0 * k, 0),
                   TCharge_elasticite::Create_pression(n4, g.En(1, 1), 0, 1e5 * k), TCharge_elasticite::Create_poids(1),
                   TCharge_elasticite::Create_thermique(293.15 + k), TCharge_elasticite::Create_inertie(10.0 * k)});
  m.s.Symetries->Fixer(41, n1, 0);
  TTermes t;
  t.nombre = 2;
  t.cas[0] = 1, t.coefficient[0] = 1.35;
  t.cas[1] = 3, t.coefficient[1] = 1.5;
  m.s.Combinaisons->Ajouter(new TCombinaison(1, t));
  m.s.Parametres_modaux->Nombre = 4;
  m.s.Parametres_modaux->Energie = true;
  m.s.Masses->Ajouter(new TMasse_elements_finis(TMasse_elements_finis::nodale, 12.5, n4));
  m.s.Masses->Ajouter(new TMasse_elements_finis(TMasse_elements_finis::element, 3.25, 2));
  m.Ecrire("complet" + std::to_string(type));
}

// Cases 1 (empty), 2 and 3, a combination of cases 2 and 3; the empty case
// is written as its block of no load.
void Cas_a_compacter() {
  Modele m;
  Materiau(m.s, 1, 2e11, 0.3, 7800, 0, 0.01);
  Grille g(m.s, 12, 2, 1, 0, 0, 2, 1);
  m.liaisons.Ajouter(new TLiaison(g.En(0, 0), 30, 0));
  m.liaisons.Ajouter(new TLiaison(g.En(0, 1), 30, 0));
  m.Ajouter_cas({});
  m.Ajouter_cas({TCharge_elasticite::Create_nodale(g.En(2, 1), 0, -1000)});
  m.Ajouter_cas({TCharge_elasticite::Create_nodale(g.En(2, 0), 500, 0)});
  TTermes t;
  t.nombre = 2;
  t.cas[0] = 2, t.coefficient[0] = 1;
  t.cas[1] = 3, t.coefficient[1] = 2;
  m.s.Combinaisons->Ajouter(new TCombinaison(1, t));
  TFichier_texte f;
  if (!f.Creer(dossier + "/cas.cal")) std::exit(1);
  Entete(f, "cas", Version_texte(), true);
  // The blocks by hand, so that the empty case keeps its place.
  f.Ecrire_ligne("$HEURE");
  f.Ecrire_ligne("12:00:00");
  f.Ecrire_ligne("$PROBLEME");
  f.Ecrire_ligne("CONTRAINTES PLANES");
  m.s.noeuds->Ecrire(f);
  m.s.elements->Ecrire(f);
  m.s.Ecrire_materiaux(f);
  m.s.Ecrire_epaisseurs(f);
  m.liaisons.Ecrire(f);
  for (std::int32_t k = 1; k <= 3; ++k) {
    m.cas.Charger_cas(k);
    m.cas.Ecrire_tous(f);
  }
  m.s.Combinaisons->Ecrire(f);
  f.Ecrire_ligne("$fin du fichier");
  if (!f.Fermer()) std::exit(1);
}

void Vingt_et_un_cas() {
  Modele m;
  Materiau(m.s, 1, 2e11, 0.3, 7800, 0, 0.01);
  Grille g(m.s, 12, 1, 1, 0, 0, 1, 1);
  m.liaisons.Ajouter(new TLiaison(g.En(0, 0), 30, 0));
  m.liaisons.Ajouter(new TLiaison(g.En(0, 1), 30, 0));
  TFichier_texte f;
  if (!f.Creer(dossier + "/vingt_et_un.cal")) std::exit(1);
  Entete(f, "vingt_et_un", Version_texte(), true);
  f.Ecrire_ligne("$HEURE");
  f.Ecrire_ligne("12:00:00");
  f.Ecrire_ligne("$PROBLEME");
  f.Ecrire_ligne("CONTRAINTES PLANES");
  m.s.noeuds->Ecrire(f);
  m.s.elements->Ecrire(f);
  m.s.Ecrire_materiaux(f);
  m.s.Ecrire_epaisseurs(f);
  m.liaisons.Ecrire(f);
  for (std::int32_t k = 1; k <= 21; ++k) {
    TCas_de_charges_elasticite c;
    c.numero = k;
    c.Ajouter(TCharge_elasticite::Create_nodale(g.En(1, 1), 10.0 * k, 0));
    c.Ecrire_tous(f);
  }
  f.Ecrire_ligne("$fin du fichier");
  if (!f.Fermer()) std::exit(1);
}

// A plate held at every node, heated by 50 K from 293.15 K: the stresses
// are -E alpha dT / (1 - nu) both ways. The same plate with its imposed
// temperature on a node the mesh lacks: the heat run fails.
void Plaque_chauffee(bool echec) {
  Modele m;
  Materiau(m.s, 1, 2e11, 0.3, 7800, 1.2e-5, 0.01);
  Grille g(m.s, 12, 2, 1, 0, 0, 2, 1);
  for (std::int32_t n = 1; n <= m.s.noeuds->nombre; ++n) {
    m.liaisons.Ajouter(new TLiaison(n, 30, 0));
    auto* t = new TCharge_thermique(TCharge_thermique::imposee);
    t->noeud_1 = echec && n == 1 ? 99 : n;
    t->A = 343.15;
    m.thermiques.Ajouter(t);
  }
  m.Ajouter_cas({TCharge_elasticite::Create_thermique(293.15)});
  m.Ecrire(echec ? "chauffee_echec" : "chauffee");
}

// A steel slab at 300 K whose left side is brought to 400 K: ten steps
// over 60 s.
void Plaque_transitoire() {
  Modele m;
  Materiau(m.s, 5, 2e11, 0.3, 7800, 1.2e-5, 0.01);
  Grille g(m.s, 12, 4, 1, 0, 0, 0.04, 0.01);
  // The steady state of the steady loads is the start: 300 K throughout.
  for (int J = 0; J <= 1; ++J)
    for (auto [liste, T] : {std::pair{&m.thermiques, 300.0}, std::pair{&m.transitoires, 400.0}}) {
      auto* t = new TCharge_thermique(TCharge_thermique::imposee);
      t->noeud_1 = g.En(0, J);
      t->A = T;
      liste->Ajouter(t);
    }
  m.transitoires.Pas = 10;
  m.transitoires.Minutes = 1;
  m.transitoires.Secondes = 0;
  m.transitoires.Temperature_initiale = 300;
  m.Ecrire("transitoire");
}

// A fin 0.1 m long and 5 mm high, k = 50 W/(m.K), its base at 400 K and
// both long sides in air at 300 K with h = 100 W/(m2.K).
void Ailette() {
  Modele m;
  Materiau(m.s, 5, 2e11, 0.3, 7800, 1.2e-5, 0.01);
  m.s.Materiaux->Materiau(11)->Fixer_propriete(6, 50);
  Grille g(m.s, 12, 40, 1, 0, 0, 0.1, 0.005);
  for (int J = 0; J <= 1; ++J) {
    auto* t = new TCharge_thermique(TCharge_thermique::imposee);
    t->noeud_1 = g.En(0, J);
    t->A = 400;
    m.thermiques.Ajouter(t);
  }
  for (int J = 0; J <= 1; ++J)
    for (int I = 0; I < 40; ++I) {
      auto* t = new TCharge_thermique(TCharge_thermique::convection);
      t->noeud_1 = g.En(J == 0 ? I : I + 1, J);
      t->noeud_2 = g.En(J == 0 ? I + 1 : I, J);
      t->A = 300;
      t->B = 100;
      m.thermiques.Ajouter(t);
    }
  m.Ecrire("ailette");
}

// A plate [-1, 0] x [2 m], 0.01 thick, k = 1 W/(m.K), 400 K on its left
// side and 300 K on its right one: qx = 100 W/m2 throughout. Its right side
// is zone limit 1, from (0, 0) to (0, 2): 2 W leave through it.
void Flux_limite() {
  Modele m;
  Materiau(m.s, 5, 2e11, 0.3, 7800, 1.2e-5, 0.01);
  m.s.Materiaux->Materiau(11)->Fixer_propriete(6, 1);
  Grille g(m.s, 12, 4, 2, -1, 0, 1, 2);
  for (int J = 0; J <= g.Dernier_J(); ++J)
    for (auto [I, T] : {std::pair{0, 400.0}, std::pair{g.Dernier_I(), 300.0}}) {
      auto* t = new TCharge_thermique(TCharge_thermique::imposee);
      t->noeud_1 = g.En(I, J);
      t->A = T;
      m.thermiques.Ajouter(t);
    }
  const int I = g.Dernier_I();
  for (int J = 1; J < g.Dernier_J(); ++J) m.s.noeuds->Noeud(g.En(I, J))->code = 1;
  m.s.limites_des_zones->Ajouter(new TLimite_de_zone(&m.s, 1, g.En(I, 0), g.En(I, g.Dernier_J())));
  m.Ecrire("flux");
}

// A square section of side 0.1 m, steel.
void Section_carree() {
  Modele m;
  Materiau(m.s, 11, 2e11, 0.3, 7800);
  Grille g(m.s, 14, 8, 8, -0.05, -0.05, 0.1, 0.1);
  m.Ecrire("carre");
}

// The half x >= 0 of a 0.1 x 0.2 m section on its symmetry line x = 0,
// switched on as the window does (type 1: node 1, which lies at y = -0.1);
// E = 2.6 makes G = 1.
void Demi_section() {
  Modele m;
  Materiau(m.s, 11, 2.6, 0.3, 7800);
  Grille g(m.s, 12, 4, 16, 0, -0.1, 0.05, 0.2);
  m.s.Symetries->Fixer(42, 1, 0);
  m.Ecrire("demi_section");
}

// Seven nodes: a hexagon of six triangles round its centre, held along
// its left side, pulled at its right corner.
void Sept_noeuds() {
  Modele m;
  Materiau(m.s, 1, 2.1e11, 0.3, 7800, 0, 0.01);
  m.s.noeuds->Ajouter(new TNoeud(&m.s, 0, 0, 0));
  for (int k = 0; k < 6; ++k) {
    const double a = k * std::numbers::pi / 3;
    m.s.noeuds->Ajouter(new TNoeud(&m.s, std::cos(a), std::sin(a), 0));
  }
  for (int k = 0; k < 6; ++k) {
    const std::int32_t n[9] = {1, 2 + k, 2 + (k + 1) % 6};
    m.s.elements->Ajouter(new TElement_maille(&m.s, 10, 1, n));
  }
  m.liaisons.Ajouter(new TLiaison(5, 30, 0));
  m.liaisons.Ajouter(new TLiaison(4, 1, 0));
  m.liaisons.Ajouter(new TLiaison(6, 22, 5e6));
  m.Ajouter_cas({TCharge_elasticite::Create_nodale(2, 1000, 0)});
  m.Ecrire("sept");
}

// The cylinder's mesh in an older file: millimetres, no "$SI unites"; and a
// version-4 file whose eigenvalue block is not read.
void Anciens() {
  {
    Modele m;
    Materiau(m.s, 1, 2.1e11, 0.3, 7800, 0, 0.01);
    Grille g(m.s, 12, 2, 1, 0, 0, 2000, 1000);
    m.liaisons.Ajouter(new TLiaison(g.En(0, 0), 30, 0));
    m.Ecrire("millimetres", Version_texte(), false);
  }
  {
    Modele m;
    Materiau(m.s, 1, 2.1e11, 0.3, 7800, 0, 0.01);
    Grille g(m.s, 12, 2, 1, 0, 0, 2, 1);
    m.liaisons.Ajouter(new TLiaison(g.En(0, 0), 30, 0));
    m.s.Parametres_modaux->Nombre = 7;
    m.Ecrire("version4", "4.00");
  }
}

}  // namespace

int main(int argc, char** argv) {
  return essai_modeles::Generer(argc, argv, "generer_modeles_cal", dossier, [] {
    Cylindre_de_Lame();
    Console();
    for (std::int32_t type : {1, 3, 5, 11}) Complet(type);
    Cas_a_compacter();
    Vingt_et_un_cas();
    Anciens();
    Sept_noeuds();
    Plaque_chauffee(false);
    Plaque_chauffee(true);
    Section_carree();
    Demi_section();
    Plaque_transitoire();
    Ailette();
    Flux_limite();
  });
}
