// Writes the plate model files of the whole-program tests into the folder
// given: the quarter of a simply supported square under uniform pressure, a
// model of every block, a small model for the reports, the same model in
// the older forms (ending "$FIN", version 4, without SI units), and two
// mesh hand-over files (TRI3 and QUA4; one QUA8).
#include "foundation/installation.h"
#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/symetries.h"
#include "plane/app/fichier_pla.h"
#include "plane/app/tests/programmes/generer_modeles.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/masses.h"
#include "plane/engine/structure_plane.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string dossier;

void Entete(TFichier_texte& f, const std::string& nom, const std::string& version, bool si) {
  essai_modeles::Entete(f, nom + ".pla", version, si);
}

struct Modele {
  TStructure_plane s;
  TLiaisons_plaque liaisons{&s};
  TCas_de_charges_plaque cas;
  bool kirchhoff = false;
  std::int32_t nx = 0, ny = 0;

  Modele() {
    s.Type_de_probleme = 4;
    cas.numero = 1;
  }
  // nx by ny cells on [0, Lx] x [0, Ly]; the rows from premiere_ligne_tri
  // up are cut into two TRI3 along their rising diagonal, the others QUA4.
  void Grille(std::int32_t nx_, std::int32_t ny_, double Lx, double Ly, std::int32_t premiere_ligne_tri, double h,
              std::int32_t type_quadrangle = 12) {
    nx = nx_, ny = ny_;
    TMateriau* m = s.Materiaux->Materiau(11);
    m->Fixer_propriete(1, 2.1e11);
    m->Fixer_propriete(2, 0.3);
    m->Fixer_propriete(3, 7800);
    s.epaisseurs[11] = h;
    for (std::int32_t j = 0; j <= ny; ++j)
      for (std::int32_t i = 0; i <= nx; ++i) s.noeuds->Ajouter(new TNoeud(&s, Lx * i / nx, Ly * j / ny, 0));
    for (std::int32_t j = 0; j < ny; ++j)
      for (std::int32_t i = 0; i < nx; ++i) {
        const std::int32_t a = En(i, j), b = En(i + 1, j), c = En(i + 1, j + 1), d = En(i, j + 1);
        if (j >= premiere_ligne_tri) {
          const std::int32_t t1[9] = {a, b, c}, t2[9] = {a, c, d};
          s.elements->Ajouter(new TElement_maille(&s, 10, 1, t1));
          s.elements->Ajouter(new TElement_maille(&s, 10, 1, t2));
        } else {
          const std::int32_t q[9] = {a, b, c, d};
          s.elements->Ajouter(new TElement_maille(&s, static_cast<std::uint8_t>(type_quadrangle), 1, q));
        }
      }
  }
  std::int32_t En(std::int32_t i, std::int32_t j) const { return j * (nx + 1) + i + 1; }
  void Appui(std::int32_t noeud, std::int32_t genre, double valeur = 0) {
    liaisons.Ajouter(new TLiaison(noeud, genre, valeur));
  }
  void Ajouter_cas(std::initializer_list<TCharge_plaque*> charges, bool poids = false) {
    cas.Vider();
    cas.numero = ++s.Nombre_de_cas;
    cas.poids = poids;
    for (TCharge_plaque* c : charges) cas.Ajouter(c);
    cas.Ranger_cas();
  }
  void Ecrire(const std::string& nom, const std::string& version = Version_texte(), bool si = true) {
    TFichier_texte f;
    if (!f.Creer(dossier + "/" + nom + ".pla")) std::exit(1);
    Entete(f, nom, version, si);
    TModele_pla m{s, liaisons, cas, kirchhoff};
    Compacter_cas_plaque(m);
    Ecrire_blocs_pla(f, m, "12:00:00");
    if (!f.Fermer()) std::exit(1);
  }
};

// Side a = 2, h = 0.01, q = -1000 Pa: the quarter [0, 1]^2, simply
// supported on x = 0 and y = 0, symmetric on x = 1 and y = 1.
void Plaque_appuyee() {
  Modele m;
  const std::int32_t n = 8;
  m.Grille(n, n, 1, 1, n, 0.01);
  for (std::int32_t k = 0; k <= n; ++k) {
    m.Appui(m.En(0, k), 3);
    m.Appui(m.En(0, k), 4);
    m.Appui(m.En(k, 0), 3);
    m.Appui(m.En(k, 0), 5);
  }
  m.s.Symetries->Fixer(42, m.En(0, n), 1);
  m.s.Symetries->Fixer(43, m.En(n, 0), 1);
  m.Ajouter_cas({TCharge_plaque::Create_surfacique(TCharge_plaque::plaque, -1000, 0)});
  m.s.Parametres_modaux->Nombre = 2;
  m.Ecrire("plaque");
}

// Every block: both mass kinds, the Kirchhoff and "$COE" flags, a frame,
// points to mesh, each support kind, cases of every load kind and a
// weight-only case, symmetries, a combination, modes.
void Complet() {
  Modele m;
  m.Grille(3, 2, 3, 2, 1, 0.02);
  m.kirchhoff = true;
  m.s.Marque_COE = true;
  m.s.Definir_repere(m.En(3, 2), 0.5);
  m.s.Points_a_mailler->Ajouter(new TPoint_a_mailler(1.5, 0.25));
  const std::int32_t genres[] = {3, 4, 5, 13, 14, 15, 23, 24, 25};
  const double valeurs[] = {0, 0, 0, -0.001, 0.002, -0.003, 1.5e6, 2.5e5, 3.5e5};
  for (std::int32_t k = 0; k < 9; ++k) m.Appui(m.En(k % 4, k / 4 == 0 ? 0 : (k < 8 ? 1 : 2)), genres[k], valeurs[k]);
  m.Appui(m.En(0, 2), TLiaisons_plaque::encastrement);
  m.Ajouter_cas({TCharge_plaque::Create_nodale(m.En(2, 1), -1000, 12.5, -7.25),
                 TCharge_plaque::Create_lineique(m.En(1, 2), m.En(2, 2), 0, -500, 1.5, 2.5),
                 TCharge_plaque::Create_lineique(m.En(0, 1), m.En(1, 1), m.En(2, 1), -250, 0, 0)});
  m.Ajouter_cas({TCharge_plaque::Create_surfacique(TCharge_plaque::plaque, -2000, 0),
                 TCharge_plaque::Create_surfacique(TCharge_plaque::zone, -300, 1),
                 TCharge_plaque::Create_surfacique(TCharge_plaque::element, -125.5, 4)});
  m.Ajouter_cas({}, true);
  m.s.Symetries->Fixer(43, m.En(3, 0), 3);
  TTermes t;
  t.nombre = 2;
  t.cas[0] = 1, t.coefficient[0] = 1.35;
  t.cas[1] = 3, t.coefficient[1] = 1.5;
  m.s.Combinaisons->Ajouter(new TCombinaison(1, t));
  m.s.Parametres_modaux->Nombre = 3;
  m.s.Parametres_modaux->Energie = true;
  m.s.Masses->Ajouter(new TMasse_elements_finis(TMasse_elements_finis::nodale, 12.345678901234, m.En(3, 2)));
  m.s.Masses->Ajouter(new TMasse_elements_finis(TMasse_elements_finis::element, 3.25, 2));
  m.Ecrire("complet");
}

// Nine nodes of TRI3 clamped along x = 0, one uniform and one nodal load.
void Petite() {
  Modele m;
  m.Grille(2, 2, 1, 1, 0, 0.02);
  for (std::int32_t k = 0; k <= 2; ++k) m.Appui(m.En(0, k), TLiaisons_plaque::encastrement);
  m.Ajouter_cas({TCharge_plaque::Create_surfacique(TCharge_plaque::plaque, -1000, 0),
                 TCharge_plaque::Create_nodale(m.En(2, 2), -100, 0, 0)});
  m.s.Parametres_modaux->Nombre = 2;
  m.Ecrire("petite");
}

std::string Lire(const std::string& nom) {
  std::ifstream in(nom, std::ios::binary);
  std::stringstream t;
  t << in.rdbuf();
  return t.str();
}

void Remplacer(std::string& t, const std::string& a, const std::string& b) {
  const std::size_t p = t.find(a);
  if (p == std::string::npos) std::exit(1);
  t.replace(p, a.size(), b);
}

// The model of every block as older programs wrote it.
void Anciens() {
  const std::string complet = Lire(dossier + "/complet.pla");
  std::string fin = complet;
  Remplacer(fin, "$fin du fichier", "$FIN");
  std::ofstream(dossier + "/ancien.pla", std::ios::binary) << fin;
  std::string v4 = complet;
  Remplacer(v4, "$version\n" + Version_texte(), "$version\n4.0");
  std::ofstream(dossier + "/version4.pla", std::ios::binary) << v4;
}

// Results of an old model without SI units: the plate's reactions in
// newtons and newton-millimetres.
void Ancien_avec_resultats() {
  Modele m;
  m.Grille(1, 1, 1, 1, 1, 0.01);
  for (std::int32_t k = 1; k <= 4; ++k) m.Appui(k, TLiaisons_plaque::encastrement);
  m.Ajouter_cas({TCharge_plaque::Create_nodale(3, -10, 0, 0)});
  m.Ecrire("non_si", Version_texte(), false);
  std::ofstream p(dossier + "/non_si.p1", std::ios::binary);
  p << "$debut\n$heure\n12:00:00\n$version\n" << Version_texte() << "\n$noeuds\n";
  for (int k = 1; k <= 4; ++k) p << "0 0 0 0 0 0 0 0 0 0 0 0\n";
  p << "$reactions\n2\n1 1000 2000 3000\n2 -1000 -2000 -3000\n$somme\n10 4000 5000\n$fin\n";
}

void Transfert(const std::string& nom, TStructure_plane& s) {
  TFichier_texte f;
  if (!f.Creer(dossier + "/" + nom + ".txt")) std::exit(1);
  f.Ecrire_ligne("$NOM");
  f.Ecrire_ligne("importee");
  s.noeuds->Ecrire(f);
  s.limites_des_zones->Ecrire(f);
  s.elements->Ecrire(f);
  f.Ecrire_ligne("$FIN");
  if (!f.Fermer()) std::exit(1);
}

// A 2 x 2 mesh of QUA4 and TRI3; the same square as two QUA4 and one
// QUA8 with its centre point.
void Transferts() {
  Modele m;
  m.Grille(2, 2, 2, 2, 1, 0.01);
  Transfert("transfert", m.s);
  Modele q;
  q.Grille(2, 1, 2, 1, 1, 0.01);
  const double x[] = {0, 1, 2, 2, 2, 1, 0, 0}, y[] = {1, 1, 1, 1.5, 2, 2, 2, 1.5};
  const std::int32_t reutilises[] = {4, 5, 6};
  std::int32_t n[9] = {};
  for (int k = 0; k < 8; ++k) n[k] = k < 3 ? reutilises[k] : q.s.noeuds->Ajouter(new TNoeud(&q.s, x[k], y[k], 0));
  n[8] = q.s.noeuds->nombre + q.s.noeuds->noeuds_supplementaires->Ajouter(new TNoeud(&q.s, 1, 1.5, 0));
  q.s.elements->Ajouter(new TElement_maille(&q.s, 13, 1, n));
  Transfert("transfert_qua8", q.s);
}

}  // namespace

int main(int argc, char** argv) {
  return essai_modeles::Generer(argc, argv, "generer_modeles_pla", dossier, [] {
    Plaque_appuyee();
    Complet();
    Petite();
    Anciens();
    Ancien_avec_resultats();
    Transferts();
  });
}
