#pragma once
// Changes that must leave a plane model's answer as it was: a model held as
// plain data, its twins (turned and moved, mirrored, renumbered, elements
// started at another corner, a half or quarter with its symmetry lines made
// whole), the runs of each analysis through the engine and the results read
// back from the files they write, each quantity tagged with the way it
// turns so that the twin's results can be brought back and compared.

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/maillage/reperes_maillage.h"
#include "model/structure/combinaisons.h"
#include "model/structure/liaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/symetries.h"
#include "outils_thermiques.h"
#include "plane/engine/calcul.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/flexion_plaques.h"
#include "plane/engine/liaisons_plaque.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace invariances {

using Point = std::array<double, 2>;

struct Element_m {
  std::int32_t type = 12;
  std::vector<std::int32_t> n;  // element order; a QUA9 ends with its centre
  std::uint8_t materiau = 11, zone = 1;
};

struct Appui {
  std::int32_t noeud, code;
  double valeur = 0;
};

// One load of any analysis, its kind the engine's. Nodal and side loads
// name their nodes (c = 0 for a side of two); v holds the values in the
// engine's order.
struct Charge {
  enum Famille { elastique, thermique, transitoire, plaque } famille;
  std::int32_t genre;
  std::int32_t a = 0, b = 0, c = 0;
  std::array<double, 3> v{};
};

struct Materiau_m {
  double E = 2e11, nu = 0.3, rho = 7800, alpha = 1.2e-5, k = 45, c = 460;
};

struct Modele {
  std::int32_t probleme = 1;  // 1 stress, 2 strain, 3 axisymmetric, 4 plate, 5 and 6 heat
  std::int32_t probleme_elastique = 0;  // the elastic run after the heat run, 0 for none
  double epaisseur = 0.01;
  std::map<std::uint8_t, Materiau_m> materiaux{{11, {}}};
  std::vector<Point> noeuds;
  std::vector<Element_m> elements;
  std::map<std::int32_t, double> reperes;  // node -> angle of its first axis
  std::vector<Appui> appuis;
  std::vector<Charge> charges;
  // Symmetry lines, each tied to a node on it: the plane's number, and
  // whether it is a line x = c (43 in the plane analyses, 42 in a section)
  // or y = c.
  struct Symetrie {
    std::int32_t plan, noeud;
    bool x;
  };
  std::vector<Symetrie> symetries;
  double T0 = 293;  // reference temperature of the thermal case
  std::int32_t pas = 0;  // transient steps
  double duree = 0;
  bool Kirchhoff = false;
  std::int32_t modes = 0;

  bool Axisymetrique() const { return probleme == 3 || probleme == 6; }
  bool Plaque() const { return probleme == 4; }
  bool Thermique() const { return probleme == 5 || probleme == 6; }
};

inline std::int32_t Noeuds_du_type(std::int32_t type) { return essai_plan::Noeuds_du_type(type); }
inline bool Quadratique(std::int32_t type) { return essai_plan::Quadratique(type); }

// A model meshed on [x0, x0 + Lx] x [y0, y0 + Ly]: nx by ny cells of the
// type, every node (mid-side ones too) then moved by deformer, so that
// quadratic elements get curved sides.
inline Modele Grille_modele(std::int32_t probleme, std::int32_t type, int nx, int ny, double x0, double y0, double Lx,
                            double Ly, const std::function<void(double&, double&)>& deformer = {}) {
  TStructure_plane s;
  essai_plan::Grille g(s, type, nx, ny, x0, y0, Lx, Ly);
  Modele m;
  m.probleme = probleme;
  for (std::int32_t i = 1; i <= s.noeuds->nombre; ++i) {
    double x = s.noeuds->Noeud(i)->x, y = s.noeuds->Noeud(i)->y;
    if (deformer) deformer(x, y);
    m.noeuds.push_back({x, y});
  }
  const std::int32_t n = Noeuds_du_type(type);
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    Element_m el;
    el.type = type;
    for (std::int32_t k = 0; k < (type == 13 ? 8 : n); ++k) el.n.push_back(s.elements->Element(e)->noeuds[k]);
    m.elements.push_back(el);
  }
  return m;
}

// The nodes, sides and loads of a model's edges.

inline std::vector<std::int32_t> Noeuds_ou(const Modele& m, const std::function<bool(double, double)>& garder,
                                           bool selon_y) {
  std::vector<std::int32_t> r;
  for (std::size_t i = 0; i < m.noeuds.size(); ++i)
    if (garder(m.noeuds[i][0], m.noeuds[i][1])) r.push_back(static_cast<std::int32_t>(i) + 1);
  std::sort(r.begin(), r.end(), [&](std::int32_t a, std::int32_t b) {
    const std::size_t k = selon_y ? 1 : 0;
    return m.noeuds[static_cast<std::size_t>(a - 1)][k] < m.noeuds[static_cast<std::size_t>(b - 1)][k];
  });
  return r;
}

inline bool Pres(double a, double b) { return std::abs(a - b) < 1e-9; }

// The sides along an edge's ordered nodes, in the given sense.
inline std::vector<std::array<std::int32_t, 3>> Cotes(const Modele& m, std::vector<std::int32_t> noeuds, bool inverse) {
  if (inverse) std::reverse(noeuds.begin(), noeuds.end());
  const bool q = Quadratique(m.elements.at(0).type);
  std::vector<std::array<std::int32_t, 3>> r;
  for (std::size_t a = 0; a + (q ? 2 : 1) < noeuds.size() + 0; a += q ? 2 : 1)
    r.push_back({noeuds[a], noeuds[a + 1], q ? noeuds[a + 2] : 0});
  return r;
}

inline void Cotes_charges(Modele& m, const std::vector<std::array<std::int32_t, 3>>& cotes, Charge::Famille f,
                          std::int32_t genre, std::array<double, 3> v) {
  for (const auto& c : cotes) m.charges.push_back({f, genre, c[0], c[1], c[2], v});
}

// Moves every node (mid-side ones too) by f: quadratic sides bend.
inline void Deformer(Modele& m, const std::function<void(double&, double&)>& f) {
  for (Point& p : m.noeuds) f(p[0], p[1]);
}

// ---------------------------------------------------------------- building and runs

inline void Construire(const Modele& m, TStructure_plane& s, std::int32_t probleme) {
  s.Effacer();
  s.Type_de_probleme = probleme;
  s.epaisseurs[11] = m.epaisseur;
  for (const auto& [numero, p] : m.materiaux) {
    TMateriau* t = s.Materiaux->Materiau(numero);
    t->Fixer_propriete(1, p.E);
    t->Fixer_propriete(2, p.nu);
    t->Fixer_propriete(3, p.rho);
    t->Fixer_propriete(4, p.alpha);
    t->Fixer_propriete(6, p.k);
    t->Fixer_propriete(7, p.c);
  }
  for (const Point& p : m.noeuds) s.noeuds->Ajouter(new TNoeud(&s, p[0], p[1], 0));
  for (const Element_m& e : m.elements) {
    std::int32_t n[9] = {};
    std::copy(e.n.begin(), e.n.end(), n);
    auto* el = new TElement_maille(&s, static_cast<std::uint8_t>(e.type), 1, n);
    el->attribut_materiau = e.materiau;
    el->zone = e.zone;
    s.elements->Ajouter(el);
  }
  // The QUA8 centre points are the mesh's second node list.
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    TElement_maille* el = s.elements->Element(e);
    if (el->type_element != 13) continue;
    double xc = 0, yc = 0;
    for (int k = 0; k < 8; k += 2) {
      xc += s.noeuds->Noeud(el->noeuds[k])->x / 4;
      yc += s.noeuds->Noeud(el->noeuds[k])->y / 4;
    }
    el->noeuds[8] = s.noeuds->nombre + s.noeuds->noeuds_supplementaires->Ajouter(new TNoeud(&s, xc, yc, 0));
  }
  // Frames of the structural run's kind, after a heat run too.
  const std::int32_t genre = m.probleme_elastique != 0 ? m.probleme_elastique : probleme;
  for (const auto& [noeud, angle] : m.reperes)
    s.reperes->Ajouter_repere(new TChangement_repere_maillage(genre, std::cos(angle), std::sin(angle), noeud));
  for (const Modele::Symetrie& p : m.symetries)
    s.Symetries->Fixer(p.plan, p.noeud, m.noeuds[static_cast<std::size_t>(p.noeud - 1)][p.x ? 0 : 1]);
}

// A quantity of the results: one value (or vector, or tensor xx, yy, xy)
// per real node, or a list of numbers of the whole model (frequencies).
enum class Nature { scalaire, vecteur, pseudo_vecteur, tenseur };

struct Champ {
  std::string nom;
  Nature nature = Nature::scalaire;
  bool par_noeud = true;
  // The relative round-off of the digits the file prints.
  double precision = 1e-9;
  std::vector<std::array<double, 3>> valeurs;
  // Not the whole's on a symmetry line: smoothed stresses, which the half
  // averages over one side only, and reactions, which the half holds for
  // its side and across the line.
  bool lisse = false;
  // Below this the values are round-off (reactions of a free expansion).
  double plancher = 0;

  Champ(std::string n, Nature t = Nature::scalaire, bool p = true, double e = 1e-9)
      : nom(std::move(n)), nature(t), par_noeud(p), precision(e) {}
};

using Resultats = std::vector<Champ>;

inline std::vector<double> Mots(const std::string& ligne) {
  TLigne_fichier_texte l;
  l.Decouper(ligne);
  std::vector<double> r;
  for (std::int32_t i = 1;; ++i) {
    double x = 0;
    if (l.Mot(i).empty() || !l.Mot_reel(i, x)) break;
    r.push_back(x);
  }
  return r;
}

inline std::size_t Apres(const std::vector<std::string>& l, const std::string& cle, std::size_t debut = 0) {
  for (std::size_t i = debut; i < l.size(); ++i)
    if (l[i] == cle) return i + 1;
  ADD_FAILURE() << "no " << cle;
  return l.size();
}

// The stress tensor of principal values s1, s2, s1 at angle t from x.
inline std::array<double, 3> Tenseur(double s1, double s2, double t) {
  const double c = std::cos(t), s = std::sin(t);
  return {s1 * c * c + s2 * s * s, s1 * s * s + s2 * c * c, (s1 - s2) * s * c};
}

// The reactions block: the sum of each node's entries, global components.
inline Champ Reactions(const std::vector<std::string>& l, std::size_t N) {
  Champ r{"reactions", Nature::vecteur, true, 1e-6};
  r.plancher = 1e-6;
  r.lisse = true;
  r.valeurs.assign(N, {});
  const std::size_t i = Apres(l, "$reactions");
  const std::size_t n = i < l.size() ? static_cast<std::size_t>(std::stoi(l[i])) : 0;
  for (std::size_t k = 1; k <= n && i + k < l.size(); ++k) {
    const std::vector<double> v = Mots(l[i + k]);
    const auto j = static_cast<std::size_t>(v.at(0)) - 1;
    if (j >= N) continue;
    r.valeurs[j][0] += v.at(1), r.valeurs[j][1] += v.at(2);
  }
  return r;
}

class Banc : public Dossier_donnees_temporaire {
 protected:
  essai_plan::Sortie_muette sortie;
  int compteur = 0;

  std::string Nom() { return dossier.string() + "/m" + std::to_string(compteur); }

  // The static results of elasticity, study 1.
  void Lire_E(const std::string& fichier, std::size_t N, Resultats& r) {
    const std::vector<std::string> l = essai_plan::Lignes_fichier(fichier);
    Champ u{"u", Nature::vecteur}, s{"contraintes", Nature::tenseur}, s3{"s3"}, vm{"von Mises"};
    std::size_t i = Apres(l, "$noeuds");
    for (std::size_t k = 0; k < N && i + k < l.size(); ++k) {
      const std::vector<double> v = Mots(l[i + k]);
      EXPECT_EQ(v.size(), 7u) << l[i + k];
      if (v.size() < 7) return;
      u.valeurs.push_back({v[0], v[1], 0});
      s.valeurs.push_back(Tenseur(v[2], v[3], v[4]));
      s3.valeurs.push_back({v[5], 0, 0});
      vm.valeurs.push_back({v[6], 0, 0});
    }
    s.lisse = s3.lisse = vm.lisse = true;
    r.insert(r.end(), {u, s, s3, vm, Reactions(l, N)});
  }

  bool Cas_elastique(const Modele& m, TStructure_plane& s) {
    TCas_de_charges_elasticite cas;
    cas.numero = 1;
    for (const Charge& c : m.charges) {
      if (c.famille != Charge::elastique) continue;
      switch (c.genre) {
        case TCharge_elasticite::nodale: cas.Ajouter(TCharge_elasticite::Create_nodale(c.a, c.v[0], c.v[1])); break;
        case TCharge_elasticite::pression:
          cas.Ajouter(TCharge_elasticite::Create_pression(c.a, c.b, c.c, c.v[0]));
          break;
        case TCharge_elasticite::lineique:
          cas.Ajouter(TCharge_elasticite::Create_lineique(c.a, c.b, c.c, c.v[0], c.v[1]));
          break;
        case TCharge_elasticite::inertie: cas.Fixer_inertie(c.v[0]); break;
        default: ADD_FAILURE() << c.genre;
      }
    }
    if (m.probleme_elastique != 0) cas.Fixer_thermique(m.T0);
    s.Nombre_de_cas = 1;
    s.Etudes->Initialiser(false);
    return cas.Sauver();
  }

  void Liaisons(const Modele& m, TLiaisons& L) {
    for (const Appui& a : m.appuis) L.Ajouter(new TLiaison(a.noeud, a.code, a.valeur));
  }

  void Charges_thermiques(const Modele& m, TCharges_thermiques& P, TCharges_thermiques& T) {
    for (const Charge& c : m.charges) {
      if (c.famille != Charge::thermique && c.famille != Charge::transitoire) continue;
      auto* t = essai_plan::Charge(c.genre, c.v[0], c.v[1], c.a, c.b, c.c);
      (c.famille == Charge::thermique ? P : T).Ajouter(t);
    }
    T.Pas = m.pas;
    T.Secondes = m.duree;
  }

  // Heat results: each node's temperature and flux, of the steady run or
  // of every transient step.
  void Lire_thermique(const Modele& m, const std::string& nom, std::size_t N, Resultats& r) {
    if (m.pas == 0) {
      const std::vector<std::string> l = essai_plan::Lignes_fichier(nom + ".et");
      const std::size_t i = Apres(l, "$noeuds");
      Champ T{"T"}, q{"q", Nature::vecteur};
      for (std::size_t k = 0; k < N && i + k < l.size(); ++k) {
        const std::vector<double> v = Mots(l[i + k]);
        T.valeurs.push_back({v.at(0), 0, 0});
        q.valeurs.push_back({v.at(1), v.at(2), 0});
      }
      r.insert(r.end(), {T, q});
      return;
    }
    const std::vector<std::string> l = essai_plan::Lignes_fichier(nom + ".ett");
    std::size_t i = Apres(l, "$nnoeuds");
    const std::size_t n = i < l.size() ? static_cast<std::size_t>(std::stoi(l[i])) : 0;
    for (std::int32_t p = 0; p <= m.pas; ++p) {
      const std::size_t d = i + 2 + static_cast<std::size_t>(p) * (n + 1);
      Champ T{"T pas " + std::to_string(p)}, q{"q pas " + std::to_string(p), Nature::vecteur};
      for (std::size_t k = 0; k < N && d + k < l.size(); ++k) {
        const std::vector<double> v = Mots(l[d + k]);
        T.valeurs.push_back({v.at(0), 0, 0});
        q.valeurs.push_back({v.at(1), v.at(2), 0});
      }
      r.insert(r.end(), {T, q});
    }
  }

  // Frequencies of the ".ed" or ".pd" file.
  static Champ Frequences(const std::string& fichier) {
    const std::vector<std::string> l = essai_plan::Lignes_fichier(fichier);
    Champ f{"frequences", Nature::scalaire, false, 2e-5};
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == "frequence") f.valeurs.push_back({Mots(l[i + 1]).at(0), 0, 0});
    return f;
  }

  void Lire_plaque(const std::string& fichier, std::size_t N, Resultats& r) {
    const std::vector<std::string> l = essai_plan::Lignes_fichier(fichier);
    Champ w{"w", Nature::scalaire, true, 1e-4}, t{"rotations", Nature::pseudo_vecteur, true, 1e-4};
    Champ s{"contraintes principales", Nature::scalaire, true, 1e-4}, vm{"von Mises", Nature::scalaire, true, 1e-4};
    Champ M{"moments", Nature::tenseur, true, 1e-4};
    std::size_t i = Apres(l, "$noeuds");
    for (std::size_t k = 0; k < N && i + k < l.size(); ++k) {
      const std::vector<double> v = Mots(l[i + k]);
      EXPECT_GE(v.size(), 10u) << l[i + k];
      if (v.size() < 10) return;
      w.valeurs.push_back({v[0], 0, 0});
      t.valeurs.push_back({v[1], v[2], 0});
      s.valeurs.push_back({std::max(v[3], v[4]), std::min(v[3], v[4]), 0});
      vm.valeurs.push_back({v[6], 0, 0});
      M.valeurs.push_back({v[7], v[8], v[9]});
    }
    s.lisse = vm.lisse = M.lisse = true;
    r.insert(r.end(), {w, t, s, vm, M});
    // Fz and the moments: read as two quantities.
    Champ Fz{"reactions Fz", Nature::scalaire, true, 1e-4}, Mr{"reactions M", Nature::pseudo_vecteur, true, 1e-4};
    Fz.plancher = Mr.plancher = 1e-6;
    Fz.lisse = Mr.lisse = true;
    Fz.valeurs.assign(N, {});
    Mr.valeurs.assign(N, {});
    std::size_t j = Apres(l, "$reactions");
    const std::size_t n = j < l.size() ? static_cast<std::size_t>(std::stoi(l[j])) : 0;
    for (std::size_t k = 1; k <= n && j + k < l.size(); ++k) {
      const std::vector<double> v = Mots(l[j + k]);
      const auto q = static_cast<std::size_t>(v.at(0)) - 1;
      Fz.valeurs[q][0] += v.at(1);
      Mr.valeurs[q][0] += v.at(2), Mr.valeurs[q][1] += v.at(3);
    }
    r.insert(r.end(), {Fz, Mr});
  }

 public:
  // Runs the model's analysis and reads back its results; empty, with a
  // failure given, when a run fails.
  Resultats Executer(const Modele& m) {
    ++compteur;
    const std::string nom = Nom();
    const std::size_t N = m.noeuds.size();
    TStructure_plane s;
    Resultats r;
    sortie.erreurs.clear();
    if (m.Plaque()) {
      Construire(m, s, 4);
      TLiaisons_plaque L(&s);
      Liaisons(m, L);
      TCas_de_charges_plaque cas;
      cas.numero = 1;
      for (const Charge& c : m.charges) {
        if (c.famille != Charge::plaque) continue;
        if (c.genre == TCharge_plaque::nodale) cas.Ajouter(TCharge_plaque::Create_nodale(c.a, c.v[0], c.v[1], c.v[2]));
        else if (c.genre == TCharge_plaque::lineique)
          cas.Ajouter(TCharge_plaque::Create_lineique(c.a, c.b, c.c, c.v[0], c.v[1], c.v[2]));
        else cas.Ajouter(TCharge_plaque::Create_surfacique(c.genre, c.v[0], c.a));
      }
      TSolveur_calcul solveur(sortie, nom, dossier.string() + "/$PC" + std::to_string(compteur), 20000);
      EXPECT_TRUE(solveur.Demarrer("p", false));
      TFlexion_des_plaques calcul(solveur, s, &L);
      calcul.Kirchhoff = m.Kirchhoff;
      if (m.modes > 0) {
        TParametres_valeurs_propres p;
        p.nombre = m.modes;
        p.precision = 1e-6;
        if (!calcul.Calcul_modal(nom, p)) return Echec();
        r.push_back(Frequences(nom + ".pd"));
        return r;
      }
      s.Nombre_de_cas = 1;
      s.Etudes->Initialiser(false);
      EXPECT_TRUE(cas.Ranger_cas());
      if (!calcul.Calcul_statique(nom)) return Echec();
      Lire_plaque(nom + ".p1", N, r);
      return r;
    }
    if (m.Thermique()) {
      Construire(m, s, m.probleme);
      TCharges_thermiques P{TCharges_thermiques::permanente}, T{TCharges_thermiques::transitoire};
      Charges_thermiques(m, P, T);
      P.Tolerance = 1e-9;
      P.Iterations_maximum = 200;
      {
        TSolveur_calcul solveur(sortie, nom, dossier.string() + "/$EC");
        EXPECT_TRUE(solveur.Demarrer("e", true));
        TAnalyse_thermique analyse(solveur, s, P, T, nom);
        if (!(m.pas > 0 ? analyse.Calcul_transitoire() : analyse.Calcul_permanent())) return Echec();
      }
      Lire_thermique(m, nom, N, r);
      if (m.probleme_elastique == 0) return r;
      s.Type_de_probleme = m.probleme_elastique;
    } else {
      Construire(m, s, m.probleme);
    }
    TLiaisons L(&s);
    Liaisons(m, L);
    if (m.modes == 0 && !Cas_elastique(m, s)) return Echec();
    TSolveur_calcul solveur(sortie, nom, dossier.string() + "/$EC");
    EXPECT_TRUE(solveur.Demarrer("e", false));
    TCalcul calcul(solveur, s, &L, nom);
    if (m.modes > 0) {
      s.Parametres_modaux->Nombre = m.modes;
      s.Parametres_modaux->Precision = 1e-6;
      if (!calcul.Calcul_modal()) return Echec();
      r.push_back(Frequences(nom + ".ed"));
      return r;
    }
    if (!calcul.Calcul_statique()) return Echec();
    Lire_E(nom + ".E1", N, r);
    return r;
  }

 private:
  Resultats Echec() {
    ADD_FAILURE() << "the run failed: " << (sortie.erreurs.empty() ? "" : sortie.erreurs[0]);
    return {};
  }
};

// ---------------------------------------------------------------- transformations

// The twin of a model and the way back: x' = Q x + t for geometry; node i
// of the model is node image[i - 1] of the twin.
struct Jumeau {
  Modele modele;
  std::array<double, 4> Q{1, 0, 0, 1};  // row-major
  std::vector<std::int32_t> image;
  // The model's nodes on a symmetry line the twin has made whole.
  std::vector<bool> sur_ligne;
};

inline double Det(const std::array<double, 4>& Q) { return Q[0] * Q[3] - Q[1] * Q[2]; }

inline std::array<double, 2> Appliquer(const std::array<double, 4>& Q, double x, double y) {
  return {Q[0] * x + Q[1] * y, Q[2] * x + Q[3] * y};
}

// The value of a quantity of the twin brought back into the model's axes.
inline std::array<double, 3> Ramener(const std::array<double, 4>& Q, Nature n, const std::array<double, 3>& v) {
  switch (n) {
    case Nature::scalaire: return v;
    case Nature::vecteur:
    case Nature::pseudo_vecteur: {
      const double d = n == Nature::pseudo_vecteur ? Det(Q) : 1;
      // Q^T v
      return {d * (Q[0] * v[0] + Q[2] * v[1]), d * (Q[1] * v[0] + Q[3] * v[1]), 0};
    }
    case Nature::tenseur: {
      // Q^T T Q
      const double T[4] = {v[0], v[2], v[2], v[1]};
      double A[4], B[4];
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) A[2 * i + j] = T[2 * i] * Q[j] + T[2 * i + 1] * Q[2 + j];
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) B[2 * i + j] = Q[i] * A[j] + Q[2 + i] * A[2 + j];
      return {B[0], B[3], B[1]};
    }
  }
  return v;
}

// How a load's values turn: per kind, the natures of its values.
inline void Tourner_charge(Charge& c, const std::array<double, 4>& Q) {
  auto vecteur = [&](int i, double d) {
    const std::array<double, 2> w =
        Appliquer(Q, c.v[static_cast<std::size_t>(i)], c.v[static_cast<std::size_t>(i) + 1]);
    c.v[static_cast<std::size_t>(i)] = d * w[0], c.v[static_cast<std::size_t>(i) + 1] = d * w[1];
  };
  if (c.famille == Charge::elastique &&
      (c.genre == TCharge_elasticite::nodale || c.genre == TCharge_elasticite::lineique))
    vecteur(0, 1);
  if (c.famille == Charge::plaque && (c.genre == TCharge_plaque::nodale || c.genre == TCharge_plaque::lineique))
    vecteur(1, Det(Q));
}

// Turns the node frames and supports of the model by Q: a node with a
// support along one of its axes gets a frame when Q leaves the axes; an
// imposed value follows its axis' sign.
// The nodes with a support along one of their axes.
inline std::map<std::int32_t, bool> Appuis_orientes(const Modele& m) {
  std::map<std::int32_t, bool> r;
  for (const Appui& a : m.appuis) {
    const std::int32_t c = a.code;
    if (m.Plaque() ? (c == 4 || c == 5 || c == 14 || c == 15 || c == 24 || c == 25)
                   : (c == 1 || c == 2 || c == 11 || c == 12 || c == 21 || c == 22))
      r[a.noeud] = true;
  }
  return r;
}

inline void Tourner_reperes(const Modele& m, Modele& j, const std::array<double, 4>& Q) {
  const bool plaque = m.Plaque();
  const std::map<std::int32_t, bool> avec_appui = Appuis_orientes(m);
  const bool alignee = std::abs(Q[1]) < 1e-14 && std::abs(Q[2]) < 1e-14;
  j.reperes.clear();
  std::map<std::int32_t, double> signe2;  // the sign of the node's second dof in the twin
  std::map<std::int32_t, double> signe1;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(m.noeuds.size()); ++n) {
    const auto it = m.reperes.find(n);
    const bool repere = it != m.reperes.end();
    if (!repere && (alignee || !avec_appui.count(n))) {
      signe1[n] = alignee ? Q[0] : 1;
      signe2[n] = alignee ? Q[3] : 1;
      continue;
    }
    const double a = repere ? it->second : 0;
    const std::array<double, 2> e1 = Appliquer(Q, std::cos(a), std::sin(a)),
                                e2 = Appliquer(Q, -std::sin(a), std::cos(a));
    const double b = std::atan2(e1[1], e1[0]);
    j.reperes[n] = b;
    signe1[n] = 1;
    signe2[n] = e2[0] * -std::sin(b) + e2[1] * std::cos(b);
  }
  j.appuis = m.appuis;
  for (Appui& a : j.appuis) {
    const std::int32_t degre = plaque ? a.code % 10 : a.code % 10;
    if (plaque && (a.code == 14 || a.code == 15)) a.valeur *= Det(Q) * (degre == 4 ? signe1[a.noeud] : signe2[a.noeud]);
    if (!plaque && (a.code == 11 || a.code == 12)) a.valeur *= degre == 1 ? signe1[a.noeud] : signe2[a.noeud];
  }
}

// Reverses the turning sense of an element's outline, corner 1 first.
inline void Retourner(Element_m& e) {
  const std::size_t nb = e.type == 14 ? 8 : e.n.size();
  std::reverse(e.n.begin() + 1, e.n.begin() + static_cast<std::ptrdiff_t>(nb));
}

// x' = Q x + t, nodes, frames, supports and loads alike; a reflection
// reverses each element's outline and each side's order.
inline Jumeau Transformer(const Modele& m, const std::array<double, 4>& Q, Point t) {
  Jumeau j{m, Q, {}, {}};
  for (std::size_t i = 0; i < m.noeuds.size(); ++i) {
    const std::array<double, 2> p = Appliquer(Q, m.noeuds[i][0], m.noeuds[i][1]);
    j.modele.noeuds[i] = {p[0] + t[0], p[1] + t[1]};
    j.image.push_back(static_cast<std::int32_t>(i) + 1);
  }
  Tourner_reperes(m, j.modele, Q);
  for (Charge& c : j.modele.charges) Tourner_charge(c, Q);
  if (Det(Q) < 0) {
    for (Element_m& e : j.modele.elements) Retourner(e);
    for (Charge& c : j.modele.charges)
      if (c.b != 0) std::swap(c.a, c.c ? c.c : c.b);
  }
  // A symmetry line stays a line of the same family only under axis-aligned maps.
  return j;
}

inline Jumeau Tourner(const Modele& m, double angle, Point t) {
  const double c = std::cos(angle), s = std::sin(angle);
  return Transformer(m, {c, -s, s, c}, t);
}

// Nodes given new numbers at random, elements in another order.
inline Jumeau Renumeroter(const Modele& m, unsigned graine = 7) {
  Jumeau j{m, {1, 0, 0, 1}, {}, {}};
  std::vector<std::int32_t> p(m.noeuds.size());
  std::iota(p.begin(), p.end(), 1);
  std::mt19937 g(graine);
  std::shuffle(p.begin(), p.end(), g);
  j.image = p;
  for (std::size_t i = 0; i < p.size(); ++i) j.modele.noeuds[static_cast<std::size_t>(p[i] - 1)] = m.noeuds[i];
  auto nouveau = [&](std::int32_t n) { return n > 0 ? p[static_cast<std::size_t>(n - 1)] : 0; };
  for (Element_m& e : j.modele.elements)
    for (std::int32_t& n : e.n) n = nouveau(n);
  std::vector<std::size_t> pe(m.elements.size());
  std::iota(pe.begin(), pe.end(), 0);
  std::shuffle(pe.begin(), pe.end(), g);
  std::vector<std::int32_t> rang(m.elements.size());
  const std::vector<Element_m> avant = j.modele.elements;
  for (std::size_t k = 0; k < pe.size(); ++k) {
    j.modele.elements[k] = avant[pe[k]];
    rang[pe[k]] = static_cast<std::int32_t>(k) + 1;
  }
  j.modele.reperes.clear();
  for (const auto& [n, a] : m.reperes) j.modele.reperes[nouveau(n)] = a;
  for (Appui& a : j.modele.appuis) a.noeud = nouveau(a.noeud);
  for (Charge& c : j.modele.charges) {
    const bool noeuds =
        !(c.famille == Charge::plaque && c.genre != TCharge_plaque::nodale && c.genre != TCharge_plaque::lineique) &&
        !(c.famille == Charge::elastique && c.genre == TCharge_elasticite::inertie);
    if (c.famille == Charge::plaque && c.genre == TCharge_plaque::element)
      c.a = rang[static_cast<std::size_t>(c.a - 1)];
    if (!noeuds) continue;
    c.a = nouveau(c.a), c.b = nouveau(c.b), c.c = nouveau(c.c);
  }
  for (Modele::Symetrie& p : j.modele.symetries) p.noeud = nouveau(p.noeud);
  return j;
}

// A frame of its own on every node whose supports do not name its axes:
// its loads, given in global axes, and its results, written in them, stay.
inline Jumeau Avec_reperes(const Modele& m) {
  Jumeau j{m, {1, 0, 0, 1}, {}, {}};
  const std::map<std::int32_t, bool> orientes = Appuis_orientes(m);
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(m.noeuds.size()); ++n) {
    j.image.push_back(n);
    if (!orientes.count(n) && !m.reperes.count(n)) j.modele.reperes[n] = std::remainder(0.3 + 0.71 * n, 2 * 3.14159);
  }
  return j;
}

// Each element's outline started at its next corner.
inline Jumeau Autre_coin(const Modele& m) {
  Jumeau j{m, {1, 0, 0, 1}, {}, {}};
  for (std::size_t i = 0; i < m.noeuds.size(); ++i) j.image.push_back(static_cast<std::int32_t>(i) + 1);
  for (Element_m& e : j.modele.elements) {
    const std::size_t nb = e.type == 14 ? 8 : e.n.size();
    std::rotate(e.n.begin(), e.n.begin() + (Quadratique(e.type) ? 2 : 1),
                e.n.begin() + static_cast<std::ptrdiff_t>(nb));
  }
  return j;
}

// The whole of a model held by one of its symmetry lines: the mirror image joined along the line, the loads of the
// line's nodes added to their images, the line dropped.
inline Jumeau Entier(const Modele& m, std::int32_t plan) {
  const auto ligne = std::find_if(m.symetries.begin(), m.symetries.end(),
                                  [plan](const Modele::Symetrie& p) { return p.plan == plan; });
  const bool x = ligne->x;
  const std::int32_t noeud = ligne->noeud;
  const double c = m.noeuds[static_cast<std::size_t>(noeud - 1)][x ? 0 : 1];
  double taille = 0;
  for (const Point& p : m.noeuds) taille = std::max({taille, std::abs(p[0]), std::abs(p[1])});
  const std::array<double, 4> Q = x ? std::array<double, 4>{-1, 0, 0, 1} : std::array<double, 4>{1, 0, 0, -1};
  const Jumeau miroir = Transformer(m, Q, x ? Point{2 * c, 0} : Point{0, 2 * c});
  Jumeau j{m, {1, 0, 0, 1}, {}, {}};
  const std::size_t N = m.noeuds.size();
  std::vector<std::int32_t> copie(N + 1, 0);
  for (std::size_t i = 0; i < N; ++i) {
    j.image.push_back(static_cast<std::int32_t>(i) + 1);
    const bool sur_ligne = std::abs(m.noeuds[i][x ? 0 : 1] - c) < 1e-9 * taille;
    j.sur_ligne.push_back(sur_ligne);
    if (sur_ligne) {
      copie[i + 1] = static_cast<std::int32_t>(i) + 1;
      continue;
    }
    j.modele.noeuds.push_back(miroir.modele.noeuds[i]);
    copie[i + 1] = static_cast<std::int32_t>(j.modele.noeuds.size());
  }
  auto image = [&](std::int32_t n) { return n > 0 ? copie[static_cast<std::size_t>(n)] : 0; };
  for (Element_m e : miroir.modele.elements) {
    for (std::int32_t& n : e.n) n = image(n);
    j.modele.elements.push_back(e);
  }
  for (const auto& [n, a] : miroir.modele.reperes)
    if (image(n) != n) j.modele.reperes[image(n)] = a;
  for (Appui a : miroir.modele.appuis)
    if (image(a.noeud) != a.noeud) {
      a.noeud = image(a.noeud);
      j.modele.appuis.push_back(a);
    }
  for (Charge ch : miroir.modele.charges) {
    const bool surface =
        (ch.famille == Charge::plaque && ch.genre != TCharge_plaque::nodale && ch.genre != TCharge_plaque::lineique) ||
        (ch.famille == Charge::elastique && ch.genre == TCharge_elasticite::inertie);
    if (surface) continue;  // loads of every element already
    ch.a = image(ch.a), ch.b = image(ch.b), ch.c = image(ch.c);
    j.modele.charges.push_back(ch);
  }
  j.modele.symetries.erase(j.modele.symetries.begin() + (ligne - m.symetries.begin()));
  return j;
}

// The twin's results brought back onto the model's nodes and compared.
inline void Comparer(const Resultats& a, const Resultats& b, const Jumeau& j, double facteur = 1) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    const Champ& A = a[k];
    const Champ& B = b[k];
    SCOPED_TRACE(A.nom);
    double plus_grand = 0;
    for (const auto& v : A.valeurs) plus_grand = std::max({plus_grand, std::abs(v[0]), std::abs(v[1]), std::abs(v[2])});
    const double tolerance = facteur * A.precision * plus_grand + A.plancher + 1e-300;
    if (!A.par_noeud) {
      ASSERT_EQ(A.valeurs.size(), B.valeurs.size());
      for (std::size_t i = 0; i < A.valeurs.size(); ++i) EXPECT_NEAR(A.valeurs[i][0], B.valeurs[i][0], tolerance) << i;
      continue;
    }
    ASSERT_EQ(A.valeurs.size(), j.image.size());
    int ecarts = 0;
    for (std::size_t i = 0; i < A.valeurs.size(); ++i) {
      if (A.lisse && i < j.sur_ligne.size() && j.sur_ligne[i]) continue;
      const auto q = static_cast<std::size_t>(j.image[i] - 1);
      ASSERT_LT(q, B.valeurs.size());
      const std::array<double, 3> v = Ramener(j.Q, A.nature, B.valeurs[q]);
      for (int c = 0; c < 3; ++c)
        if (std::abs(A.valeurs[i][c] - v[c]) > tolerance && ++ecarts <= 3)
          ADD_FAILURE() << "node " << i + 1 << " component " << c << ": " << A.valeurs[i][c] << " against " << v[c]
                        << " (largest " << plus_grand << ")";
    }
  }
}

}  // namespace invariances
