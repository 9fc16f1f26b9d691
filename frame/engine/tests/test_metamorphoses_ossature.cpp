// Changes that must not change the answer: each row is one frame model and
// its twin (turned, moved, mirrored, renumbered, beams split or reversed,
// a half model on its symmetry plane, its nodes there in frames or not,
// another reference vector, load cases split or scaled, loads without what
// the problem cannot carry), both run through the same analysis and
// compared on the figures their result files print, the twin's turned back
// into the first model's axes and numbers. A new model, analysis or change
// is one more line of its list.

#include "calcul_essai.h"
#include "frame/engine/calcul_ossature.h"
#include "frame/engine/charges.h"
#include "frame/engine/element_poutre.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "resultats_essai.h"

#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/symetries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iomanip>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using V3 = std::array<double, 3>;
using M3 = std::array<double, 9>;  // by rows

V3 operator+(V3 a, V3 b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
V3 operator-(V3 a, V3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 operator*(double s, V3 a) { return {s * a[0], s * a[1], s * a[2]}; }
double Scalaire(V3 a, V3 b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 Vectoriel(V3 a, V3 b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
V3 Norme(V3 a) { return (1 / std::sqrt(Scalaire(a, a))) * a; }
V3 Produit(const M3& m, V3 v) {
  return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
          m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}
M3 Transposee(const M3& m) { return {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]}; }
M3 Compose(const M3& a, const M3& b) {
  M3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r[3 * i + j] += a[3 * i + k] * b[3 * k + j];
  return r;
}
double Determinant(const M3& m) {
  return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}
M3 Lignes(V3 x, V3 y, V3 z) { return {x[0], x[1], x[2], y[0], y[1], y[2], z[0], z[1], z[2]}; }
constexpr M3 identite{1, 0, 0, 0, 1, 0, 0, 0, 1};
// Turn by angle a about the unit axis n (Rodrigues).
M3 Rotation(V3 n, double a) {
  n = Norme(n);
  const double c = std::cos(a), s = std::sin(a), t = 1 - c;
  return {t * n[0] * n[0] + c,        t * n[0] * n[1] - s * n[2], t * n[0] * n[2] + s * n[1],
          t * n[0] * n[1] + s * n[2], t * n[1] * n[1] + c,        t * n[1] * n[2] - s * n[0],
          t * n[0] * n[2] - s * n[1], t * n[1] * n[2] + s * n[0], t * n[2] * n[2] + c};
}
// The mirror across the plane through the origin of unit normal n.
M3 Miroir(V3 n) {
  n = Norme(n);
  M3 m = identite;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[3 * i + j] -= 2 * n[i] * n[j];
  return m;
}

// ------------------------------------------------------------ the models

struct Barre {
  int a, b;  // nodes, from 0
  std::uint8_t code = code_riri;
  int pieces = 1;
  V3 axe{};  // reference of local z; zero gives the program's default
};
struct Appui {
  int noeud, code;
  double valeur = 0;
};
struct Ressort {
  int a, b;
  double k, masse = 0;
};
struct Repere {
  int noeud;
  V3 x, y;
};
struct Charge {
  int genre, cible;  // node or beam from 0; -1 for none
  V3 v1{}, v2{};
  double a1 = 0, a2 = 0;
  bool locale = false;
};
struct Masse {
  int genre, cible;
  double valeur;
};
struct Plan {
  int code;  // 41 z, 42 y, 43 x
  double c;
};

struct Modele {
  std::int32_t type = 7;
  double A = 4e-3, Izz = 5e-5, Iyy = 2e-5, J = 3e-5, ky = 1, kz = 1;
  bool cisaillement = false;
  std::vector<V3> noeuds;
  std::vector<Barre> barres;
  std::vector<Appui> appuis;
  std::vector<Ressort> ressorts;
  std::vector<Repere> reperes;
  std::vector<std::vector<Charge>> cas;
  std::vector<std::vector<std::pair<int, double>>> combinaisons;
  std::vector<Masse> masses;
  std::vector<Plan> symetries;
  // A plane the model is symmetric about, for its half.
  std::vector<Plan> symetrique;
  int modes = 4;
  double decalage = 0;  // Hz
};

int Axe_du_plan(int code) { return code == 41 ? 2 : code == 42 ? 1 : 0; }

// A beam's local frame as the program builds it: x along the beam, z the
// part of the reference across it, y = z x x.
V3 Reference(const Modele& m, const Barre& b) {
  if (b.axe != V3{}) return b.axe;
  if (m.type == 7) return {0, 0, 1};
  const V3 x = Norme(m.noeuds[b.b] - m.noeuds[b.a]);
  const double h = std::hypot(x[0], x[1]);
  if (h <= 1e-7) return {0, -1, 0};
  return {x[1] / h, -x[0] / h, 0};
}
M3 Repere_local(const Modele& m, const Barre& b) {
  const V3 x = Norme(m.noeuds[b.b] - m.noeuds[b.a]);
  const V3 a = Reference(m, b);
  const V3 z = Norme(a - Scalaire(a, x) * x);
  return Lignes(x, Vectoriel(z, x), z);
}
double Longueur(const Modele& m, const Barre& b) {
  const V3 d = m.noeuds[b.b] - m.noeuds[b.a];
  return std::sqrt(Scalaire(d, d));
}
// The frame of a node as the program makes it from its two axes.
M3 Repere_noeud(const Repere& r) {
  const V3 x = Norme(r.x), z = Norme(Vectoriel(r.x, r.y));
  return Lignes(x, Vectoriel(z, x), z);
}
bool Couple(int genre) {
  return genre == charge_couple_noeud || genre == charge_couple_travee || genre == charge_couple_reparti;
}
bool Vectorielle(int genre) {
  return genre == charge_force_noeud || genre == charge_couple_noeud || genre == charge_uniforme ||
         genre == charge_lineaire || genre == charge_force_travee || genre == charge_couple_travee ||
         genre == charge_partielle || genre == charge_couple_reparti;
}
bool Nodale(int genre) { return genre == charge_force_noeud || genre == charge_couple_noeud; }

// ----------------------------------------------------------- the results

struct Etude {
  bool lue = false;
  std::vector<std::array<double, 6>> noeuds;
  std::vector<std::array<double, 16>> poutres;
  std::vector<std::array<double, 2>> ressorts;  // axial force at both ends
  std::map<int, std::array<double, 6>> reactions;
};
struct Mode {
  double valeur = 0;
  std::vector<std::array<double, 6>> noeuds;
  // Per mesh element, its shares of strain and kinetic energy.
  std::vector<std::array<double, 2>> energies;
  // The effective masses by direction letter.
  std::map<char, double> effectives;
};
// What one run printed, every node's figures in global axes.
struct Sortie {
  std::vector<Etude> etudes;  // by study number
  std::vector<Mode> modes;
  double masse_totale = 0;
};

enum class Analyse { statique, modale, modale_par_iteration_inverse, flambement, flambement_moments_extremites };
const char* Nom(Analyse a) {
  switch (a) {
    case Analyse::statique: return "statique";
    case Analyse::modale: return "modale";
    case Analyse::modale_par_iteration_inverse: return "modale_par_iteration_inverse";
    case Analyse::flambement_moments_extremites: return "flambement_moments_extremites";
    default: return "flambement";
  }
}
bool Modale(Analyse a) { return a == Analyse::modale || a == Analyse::modale_par_iteration_inverse; }

// How the twin's results map back: its node of each first-model node (-1
// when it has none), its pieces of each beam in order from the first
// node, its springs, its study of each study, the global map twin = M x +
// t, and what holds only in part.
struct Piece {
  int poutre;
  bool inverse;
};
struct Correspondance {
  M3 M = identite;
  std::vector<int> noeuds;
  std::vector<std::vector<Piece>> poutres;
  std::vector<int> ressorts;
  std::vector<int> etudes;
  // Twin reaction times this gives the first model's: a support on a
  // symmetry plane carries half, and what the plane holds is no support
  // of the whole (0: not compared).
  std::map<int, std::array<double, 6>> facteur_reaction;
  // The same for a spring's force (one lying in the plane keeps half).
  std::map<int, double> facteur_ressort;
  bool maxima = true;
  bool sous_spectre = false;
  // The axis across a half model's plane, whose effective mass is not the
  // whole's.
  char normale = 0;
};

struct Jumeau {
  Modele modele;
  Correspondance c;
};

Correspondance Identique(const Modele& m) {
  Correspondance c;
  c.noeuds.resize(m.noeuds.size());
  std::iota(c.noeuds.begin(), c.noeuds.end(), 0);
  for (std::size_t j = 0; j < m.barres.size(); ++j) c.poutres.push_back({{static_cast<int>(j), false}});
  c.ressorts.resize(m.ressorts.size());
  std::iota(c.ressorts.begin(), c.ressorts.end(), 0);
  const std::size_t n = 1 + m.cas.size() + m.combinaisons.size();
  c.etudes.resize(n);
  std::iota(c.etudes.begin(), c.etudes.end(), 0);
  return c;
}

bool Avec_genre(const Modele& m, std::function<bool(const Charge&)> f) {
  for (const auto& cas : m.cas)
    for (const Charge& c : cas)
      if (f(c)) return true;
  return false;
}

// ------------------------------------------------------ the changes

// A load's local components carried from the frame L of its beam to the
// frame L2 of the twin's, the global map being M.
V3 Local_vers(const M3& L, const M3& M, const M3& L2, V3 v, bool couple) {
  const double d = couple ? Determinant(M) : 1;
  return d * Produit(L2, Produit(M, Produit(Transposee(L), v)));
}

Jumeau Affine(const Modele& m, const M3& M, V3 t) {
  Jumeau j{m, Identique(m)};
  Modele& n = j.modele;
  j.c.M = M;
  const double d = Determinant(M);
  for (V3& p : n.noeuds) p = Produit(M, p) + t;
  for (std::size_t k = 0; k < m.barres.size(); ++k) n.barres[k].axe = Produit(M, Reference(m, m.barres[k]));
  for (Repere& r : n.reperes) r.x = Produit(M, r.x), r.y = Produit(M, r.y);
  // A support along the global axes is carried by a frame turned with the
  // model.
  if (M != identite)
    for (const Appui& a : m.appuis) {
      if (a.code == 30 || a.code == 31) continue;
      if (std::any_of(n.reperes.begin(), n.reperes.end(), [&](const Repere& r) { return r.noeud == a.noeud; }))
        continue;
      n.reperes.push_back({a.noeud, Produit(M, V3{1, 0, 0}), Produit(M, V3{0, 1, 0})});
    }
  // A frame turned over keeps its x and y and turns its z: the imposed
  // translation along z and rotations about x and y change sign.
  if (d < 0)
    for (Appui& a : n.appuis)
      if (a.code == 13 || a.code == 14 || a.code == 15) a.valeur = -a.valeur;
  for (Plan& p : n.symetries) p.c += t[static_cast<std::size_t>(Axe_du_plan(p.code))];
  for (Plan& p : n.symetrique) p.c += t[static_cast<std::size_t>(Axe_du_plan(p.code))];
  for (auto& cas : n.cas)
    for (Charge& c : cas) {
      if (!Vectorielle(c.genre)) continue;
      if (c.locale) {
        const Barre& b = m.barres[static_cast<std::size_t>(c.cible)];
        const M3 L = Repere_local(m, b), L2 = Repere_local(n, n.barres[static_cast<std::size_t>(c.cible)]);
        c.v1 = Local_vers(L, M, L2, c.v1, Couple(c.genre));
        c.v2 = Local_vers(L, M, L2, c.v2, Couple(c.genre));
      } else {
        const double s = Couple(c.genre) ? d : 1;
        c.v1 = s * Produit(M, c.v1);
        c.v2 = s * Produit(M, c.v2);
      }
    }
  return j;
}

// The weight and the vertical loads act along -y in a plane frame, -z
// otherwise, wherever the model stands: M must keep that axis.
bool Garde_la_verticale(const Modele& m, const M3& M) {
  if (!Avec_genre(m, [](const Charge& c) { return c.genre == charge_poids || c.genre == charge_verticale; }))
    return true;
  const V3 g = m.type == 7 ? V3{0, 1, 0} : V3{0, 0, 1}, h = Produit(M, g);
  return std::fabs(h[0] - g[0]) + std::fabs(h[1] - g[1]) + std::fabs(h[2] - g[2]) < 1e-12;
}
// Symmetry planes stay along the axes.
bool Mobile(const Modele& m, const M3& M) { return (m.symetries.empty() || M == identite) && Garde_la_verticale(m, M); }

Jumeau Renumerote(const Modele& m) {
  std::mt19937 hasard(20261228);
  auto permutation = [&](std::size_t n) {
    std::vector<int> p(n);
    std::iota(p.begin(), p.end(), 0);
    std::shuffle(p.begin(), p.end(), hasard);
    return p;
  };
  const std::vector<int> pn = permutation(m.noeuds.size()), pb = permutation(m.barres.size()),
                         pr = permutation(m.ressorts.size());
  Jumeau j{m, Identique(m)};
  Modele& n = j.modele;
  auto N = [&](int i) { return pn[static_cast<std::size_t>(i)]; };
  for (std::size_t i = 0; i < m.noeuds.size(); ++i) n.noeuds[static_cast<std::size_t>(N(int(i)))] = m.noeuds[i];
  for (std::size_t k = 0; k < m.barres.size(); ++k) {
    Barre b = m.barres[k];
    b.a = N(b.a);
    b.b = N(b.b);
    n.barres[static_cast<std::size_t>(pb[k])] = b;
    j.c.poutres[k] = {{pb[k], false}};
  }
  for (std::size_t k = 0; k < m.ressorts.size(); ++k) {
    Ressort r = m.ressorts[k];
    r.a = N(r.a);
    r.b = N(r.b);
    n.ressorts[static_cast<std::size_t>(pr[k])] = r;
  }
  j.c.ressorts = pr;
  j.c.noeuds = pn;
  for (Appui& a : n.appuis) a.noeud = N(a.noeud);
  for (Repere& r : n.reperes) r.noeud = N(r.noeud);
  for (auto& cas : n.cas)
    for (Charge& c : cas)
      if (c.cible >= 0) c.cible = Nodale(c.genre) ? N(c.cible) : pb[static_cast<std::size_t>(c.cible)];
  for (Masse& s : n.masses) s.cible = s.genre == 1 ? N(s.cible) : pb[static_cast<std::size_t>(s.cible)];
  return j;
}

// A frame on every node whose supports do not depend on one: its figures
// are then written in it. Out of space the frames turn about z, every
// other one turned over.
Jumeau Reperes_aux_noeuds(const Modele& m) {
  Jumeau j{m, Identique(m)};
  for (std::size_t i = 0; i < m.noeuds.size(); ++i) {
    const int n = static_cast<int>(i);
    if (std::any_of(m.reperes.begin(), m.reperes.end(), [&](const Repere& r) { return r.noeud == n; })) continue;
    if (std::any_of(m.appuis.begin(), m.appuis.end(),
                    [&](const Appui& a) { return a.noeud == n && a.code != 30 && a.code != 31; }))
      continue;
    const double a = 0.3 + 0.9 * double(i);
    if (m.type == 8) {
      const M3 R = Rotation({std::sin(a), std::cos(2 * a), 1 + 0.1 * a}, a);
      j.modele.reperes.push_back({n, Produit(R, V3{1, 0, 0}), Produit(R, V3{0, 1, 0})});
    } else {
      const double s = i % 2 ? -1 : 1;
      j.modele.reperes.push_back({n, {std::cos(a), std::sin(a), 0}, {-s * std::sin(a), s * std::cos(a), 0}});
    }
  }
  return j;
}

std::uint8_t Code_inverse(std::uint8_t c) {
  switch (c) {
    case code_pyri: return code_ripy;
    case code_ripy: return code_pyri;
    case code_pzri: return code_ripz;
    case code_ripz: return code_pzri;
    case code_rori: return code_riro;
    case code_riro: return code_rori;
    default: return c;
  }
}

// Every beam runs the other way, its loads written for it.
Jumeau Inverse(const Modele& m) {
  Jumeau j{m, Identique(m)};
  Modele& n = j.modele;
  for (std::size_t k = 0; k < m.barres.size(); ++k) {
    Barre& b = n.barres[k];
    std::swap(b.a, b.b);
    b.code = Code_inverse(b.code);
    b.axe = Reference(m, m.barres[k]);
    j.c.poutres[k] = {{static_cast<int>(k), true}};
  }
  for (auto& cas : n.cas)
    for (Charge& c : cas) {
      if (Nodale(c.genre) || c.cible < 0) continue;
      const std::size_t k = static_cast<std::size_t>(c.cible);
      const double L = Longueur(m, m.barres[k]);
      if (c.locale) {
        const M3 L1 = Repere_local(m, m.barres[k]), L2 = Repere_local(n, n.barres[k]);
        c.v1 = Local_vers(L1, identite, L2, c.v1, Couple(c.genre));
        c.v2 = Local_vers(L1, identite, L2, c.v2, Couple(c.genre));
      }
      if (c.genre == charge_lineaire) std::swap(c.v1, c.v2);
      if (c.genre == charge_force_travee || c.genre == charge_couple_travee) c.a1 = L - c.a1;
      if (c.genre == charge_partielle || c.genre == charge_couple_reparti) {
        std::swap(c.v1, c.v2);
        const double a1 = c.a1;
        c.a1 = L - c.a2;
        c.a2 = L - a1;
      }
    }
  return j;
}

bool Libre_au_debut(std::uint8_t c) { return c == code_rori || c == code_pyri || c == code_pzri; }
bool Libre_a_la_fin(std::uint8_t c) { return c == code_riro || c == code_ripy || c == code_ripz; }
// A bar free to turn at both ends cut in two is a mechanism; a beam in an
// odd number of pieces cut in two halves is meshed otherwise.
bool Se_coupe(const Barre& b, bool maillage_garde) {
  return (b.code == code_riri || Libre_au_debut(b.code) || Libre_a_la_fin(b.code)) &&
         (!maillage_garde || b.pieces % 2 == 0);
}
bool Coupable(const Modele& m, bool maillage_garde) {
  return std::any_of(m.barres.begin(), m.barres.end(), [=](const Barre& b) { return Se_coupe(b, maillage_garde); });
}

// Every beam that can be cut in two at a fraction of its length (f < 0:
// at its first point load, or at 0.3 when it has none); its loads shared
// between the pieces, a point load at the cut put on the new node.
Jumeau Coupe(const Modele& m, double f_donnee, bool maillage_garde) {
  Jumeau j{m, Identique(m)};
  Modele& n = j.modele;
  n.barres.clear();
  std::vector<int> seconde(m.barres.size(), -1);
  std::vector<double> fraction(m.barres.size());
  std::vector<int> milieu(m.barres.size());
  for (std::size_t k = 0; k < m.barres.size(); ++k) {
    const Barre& b = m.barres[k];
    if (!Se_coupe(b, maillage_garde)) {
      n.barres.push_back(b);
      continue;
    }
    double f = f_donnee;
    if (f < 0) {
      f = 0.3;
      for (const auto& cas : m.cas)
        for (const Charge& c : cas)
          if ((c.genre == charge_force_travee || c.genre == charge_couple_travee) && c.cible == int(k))
            f = c.a1 / Longueur(m, b);
    }
    fraction[k] = f;
    milieu[k] = static_cast<int>(n.noeuds.size());
    n.noeuds.push_back(m.noeuds[static_cast<std::size_t>(b.a)] +
                       f * (m.noeuds[static_cast<std::size_t>(b.b)] - m.noeuds[static_cast<std::size_t>(b.a)]));
    Barre p1 = b;
    p1.b = milieu[k];
    p1.axe = Reference(m, b);
    p1.code = Libre_a_la_fin(b.code) ? std::uint8_t(code_riri) : b.code;
    p1.pieces = std::max(1, b.pieces / 2);
    n.barres.push_back(p1);
  }
  for (std::size_t k = 0; k < m.barres.size(); ++k) {
    if (!Se_coupe(m.barres[k], maillage_garde)) continue;
    Barre p2 = n.barres[k];
    p2.a = milieu[k];
    p2.b = m.barres[k].b;
    p2.code = Libre_au_debut(m.barres[k].code) ? std::uint8_t(code_riri) : m.barres[k].code;
    seconde[k] = static_cast<int>(n.barres.size());
    n.barres.push_back(p2);
    j.c.poutres[k] = {{static_cast<int>(k), false}, {seconde[k], false}};
  }
  for (auto& cas : n.cas) {
    std::vector<Charge> nouvelles;
    for (Charge c : cas) {
      if (Nodale(c.genre) || c.cible < 0 || seconde[static_cast<std::size_t>(c.cible)] < 0) {
        nouvelles.push_back(c);
        continue;
      }
      const std::size_t k = static_cast<std::size_t>(c.cible);
      const double L = Longueur(m, m.barres[k]), s = fraction[k] * L;
      Charge c2 = c;
      c2.cible = seconde[k];
      switch (c.genre) {
        case charge_lineaire: {
          const V3 vm = c.v1 + fraction[k] * (c.v2 - c.v1);
          c.v2 = vm;
          c2.v1 = vm;
          nouvelles.push_back(c);
          nouvelles.push_back(c2);
          break;
        }
        case charge_force_travee:
        case charge_couple_travee:
          if (std::fabs(c.a1 - s) < 1e-12 * L) {
            V3 v = c.v1;
            if (c.locale) v = Produit(Transposee(Repere_local(m, m.barres[k])), v);
            nouvelles.push_back(
                {c.genre == charge_force_travee ? charge_force_noeud : charge_couple_noeud, milieu[k], v});
          } else if (c.a1 < s) {
            nouvelles.push_back(c);
          } else {
            c2.a1 = c.a1 - s;
            nouvelles.push_back(c2);
          }
          break;
        case charge_partielle:
        case charge_couple_reparti: {
          auto en = [&](double x) { return c.v1 + ((x - c.a1) / (c.a2 - c.a1)) * (c.v2 - c.v1); };
          if (c.a2 <= s) {
            nouvelles.push_back(c);
          } else if (c.a1 >= s) {
            c2.a1 = c.a1 - s;
            c2.a2 = c.a2 - s;
            nouvelles.push_back(c2);
          } else {
            Charge c1 = c;
            c1.a2 = s;
            c1.v2 = en(s);
            c2.a1 = 0;
            c2.a2 = c.a2 - s;
            c2.v1 = en(s);
            nouvelles.push_back(c1);
            nouvelles.push_back(c2);
          }
          break;
        }
        default:
          nouvelles.push_back(c);
          if (c.genre != charge_poids && c.genre != charge_temperature) nouvelles.push_back(c2);
      }
    }
    cas = nouvelles;
  }
  std::vector<Masse> masses;
  for (const Masse& s : m.masses) {
    masses.push_back(s);
    if (s.genre != 1 && seconde[static_cast<std::size_t>(s.cible)] >= 0)
      masses.push_back({s.genre, seconde[static_cast<std::size_t>(s.cible)], s.valeur});
  }
  n.masses = masses;
  j.c.maxima = false;
  return j;
}

// Each beam's reference turned about the beam: the section is the same
// about both axes.
Jumeau Autre_reference(const Modele& m) {
  Jumeau j{m, Identique(m)};
  for (std::size_t k = 0; k < m.barres.size(); ++k) {
    const Barre& b = m.barres[k];
    const M3 L = Repere_local(m, b);
    const V3 x{L[0], L[1], L[2]};
    j.modele.barres[k].axe = Produit(Rotation(x, 0.4 + 0.7 * double(k)), Reference(m, b));
  }
  for (auto& cas : j.modele.cas)
    for (Charge& c : cas)
      if (c.locale) {
        const std::size_t k = static_cast<std::size_t>(c.cible);
        const M3 L1 = Repere_local(m, m.barres[k]), L2 = Repere_local(j.modele, j.modele.barres[k]);
        c.v1 = Local_vers(L1, identite, L2, c.v1, false);
        c.v2 = Local_vers(L1, identite, L2, c.v2, false);
      }
  return j;
}

bool Section_symetrique(const Modele& m) {
  return m.type == 8 && m.Izz == m.Iyy && m.ky == m.kz &&
         std::all_of(m.barres.begin(), m.barres.end(), [](const Barre& b) {
           return b.code == code_riri || b.code == code_roro || b.code == code_riro || b.code == code_rori;
         });
}

// Each case's loads shared between two cases (odd and even), each first
// case studied as the combination of its two.
Jumeau Cas_partages(const Modele& m) {
  Jumeau j{m, Identique(m)};
  Modele& n = j.modele;
  const int nc = static_cast<int>(m.cas.size());
  n.cas.assign(static_cast<std::size_t>(2 * nc), {});
  for (int c = 0; c < nc; ++c) {
    const auto& charges = m.cas[static_cast<std::size_t>(c)];
    for (std::size_t i = 0; i < charges.size(); ++i)
      n.cas[static_cast<std::size_t>(2 * c + int(i % 2))].push_back(charges[i]);
  }
  n.combinaisons.clear();
  for (int c = 0; c < nc; ++c) n.combinaisons.push_back({{2 * c + 1, 1.0}, {2 * c + 2, 1.0}});
  for (const auto& t : m.combinaisons) {
    std::vector<std::pair<int, double>> termes;
    for (auto [cas, f] : t) termes.push_back({2 * cas - 1, f}), termes.push_back({2 * cas, f});
    n.combinaisons.push_back(termes);
  }
  for (int s = 1; s <= nc + int(m.combinaisons.size()); ++s) j.c.etudes[static_cast<std::size_t>(s)] = 2 * nc + s;
  return j;
}

// Each case's loads halved, studied as the combination with factor 2.
Jumeau Facteur_deux(const Modele& m) {
  Jumeau j{m, Identique(m)};
  Modele& n = j.modele;
  const int nc = static_cast<int>(m.cas.size());
  for (auto& cas : n.cas)
    for (Charge& c : cas)
      if (c.genre != charge_poids) {
        c.v1 = 0.5 * c.v1;
        c.v2 = 0.5 * c.v2;
      }
  n.combinaisons.clear();
  for (int c = 1; c <= nc; ++c) n.combinaisons.push_back({{c, 2.0}});
  for (const auto& t : m.combinaisons) {
    std::vector<std::pair<int, double>> termes;
    for (auto [cas, f] : t) termes.push_back({cas, 2 * f});
    n.combinaisons.push_back(termes);
  }
  for (int s = 1; s <= nc + int(m.combinaisons.size()); ++s) j.c.etudes[static_cast<std::size_t>(s)] = nc + s;
  return j;
}

// The weight's factor is always 1.
bool Facteur_applicable(const Modele& m) {
  return !Avec_genre(m, [](const Charge& c) { return c.genre == charge_poids; });
}

// The side of the symmetry plane the coordinates are at least c, the plane
// declared: loads and masses on the plane halved.
Jumeau Moitie(const Modele& m) {
  const Plan p = m.symetrique.front();
  const std::size_t axe = static_cast<std::size_t>(Axe_du_plan(p.code));
  Jumeau j{m, {}};
  Modele& n = j.modele;
  Correspondance& c = j.c;
  n.noeuds.clear();
  n.barres.clear();
  n.appuis.clear();
  n.ressorts.clear();
  n.reperes.clear();
  n.masses.clear();
  n.symetrique.clear();
  auto sur_plan = [&](int i) { return std::fabs(m.noeuds[static_cast<std::size_t>(i)][axe] - p.c) < 1e-9; };
  for (std::size_t i = 0; i < m.noeuds.size(); ++i)
    if (m.noeuds[i][axe] > p.c - 1e-9) {
      c.noeuds.push_back(static_cast<int>(n.noeuds.size()));
      n.noeuds.push_back(m.noeuds[i]);
    } else {
      c.noeuds.push_back(-1);
    }
  auto N = [&](int i) { return c.noeuds[static_cast<std::size_t>(i)]; };
  std::vector<int> barre(m.barres.size(), -1);
  for (std::size_t k = 0; k < m.barres.size(); ++k) {
    Barre b = m.barres[k];
    if (N(b.a) < 0 || N(b.b) < 0) {
      c.poutres.push_back({});
      continue;
    }
    b.axe = Reference(m, b);
    b.a = N(b.a);
    b.b = N(b.b);
    barre[k] = static_cast<int>(n.barres.size());
    c.poutres.push_back({{barre[k], false}});
    n.barres.push_back(b);
  }
  for (const Ressort& r : m.ressorts)
    if (N(r.a) >= 0 && N(r.b) >= 0) {
      const double f = sur_plan(r.a) && sur_plan(r.b) ? 0.5 : 1;
      if (f != 1) c.facteur_ressort[int(c.ressorts.size())] = 2;
      c.ressorts.push_back(static_cast<int>(n.ressorts.size()));
      n.ressorts.push_back({N(r.a), N(r.b), f * r.k, f * r.masse});
    } else {
      c.ressorts.push_back(-1);
    }
  for (Appui a : m.appuis)
    if (N(a.noeud) >= 0) {
      if (sur_plan(a.noeud)) {
        std::array<double, 6> f = {2, 2, 2, 2, 2, 2};
        for (int k : p.code == 41 ? std::array{3, 4, 5} : p.code == 42 ? std::array{2, 4, 6} : std::array{1, 5, 6})
          f[static_cast<std::size_t>(k - 1)] = 0;
        c.facteur_reaction[a.noeud] = f;
      }
      if (sur_plan(a.noeud) && a.code > 20 && a.code < 27) a.valeur /= 2;
      a.noeud = N(a.noeud);
      n.appuis.push_back(a);
    }
  for (Repere r : m.reperes)
    if (N(r.noeud) >= 0) r.noeud = N(r.noeud), n.reperes.push_back(r);
  for (std::size_t k = 0; k < m.cas.size(); ++k) {
    n.cas[k].clear();
    for (Charge ch : m.cas[k]) {
      if (Nodale(ch.genre)) {
        if (N(ch.cible) < 0) continue;
        if (sur_plan(ch.cible)) ch.v1 = 0.5 * ch.v1;
        ch.cible = N(ch.cible);
      } else if (ch.cible >= 0) {
        if (barre[static_cast<std::size_t>(ch.cible)] < 0) continue;
        ch.cible = barre[static_cast<std::size_t>(ch.cible)];
      }
      n.cas[k].push_back(ch);
    }
  }
  for (Masse s : m.masses) {
    const int cible = s.genre == 1 ? N(s.cible) : barre[static_cast<std::size_t>(s.cible)];
    if (cible < 0) continue;
    if (s.genre == 1 && sur_plan(s.cible)) s.valeur /= 2;
    s.cible = cible;
    n.masses.push_back(s);
  }
  n.symetries = {p};
  const std::size_t etudes = 1 + m.cas.size() + m.combinaisons.size();
  for (std::size_t s = 0; s < etudes; ++s) c.etudes.push_back(static_cast<int>(s));
  c.sous_spectre = true;
  c.normale = "xyz"[axe];
  return j;
}

// The nodes of a half model on its plane whose supports do not depend on a
// frame.
std::vector<int> Libres_sur_le_plan(const Modele& m, const Plan& p) {
  const std::size_t axe = static_cast<std::size_t>(Axe_du_plan(p.code));
  std::vector<int> r;
  for (std::size_t i = 0; i < m.noeuds.size(); ++i) {
    const int n = static_cast<int>(i);
    if (std::fabs(m.noeuds[i][axe] - p.c) < 1e-9 && std::none_of(m.appuis.begin(), m.appuis.end(), [&](const Appui& a) {
          return a.noeud == n && a.code != 30 && a.code != 31;
        }))
      r.push_back(n);
  }
  return r;
}
bool Avec_noeud_libre_sur_le_plan(const Modele& m, Analyse) {
  return !m.symetrique.empty() && !Libres_sur_le_plan(m, m.symetrique.front()).empty();
}

// The half model, its nodes on the plane in frames that keep an axis across
// it: turned about the normal, or a quarter turn that brings another axis
// onto it. A plane problem's frames turn about z only.
Jumeau Moitie_en_reperes(const Modele& m) {
  Jumeau j = Moitie(m);
  const Plan p = m.symetrique.front();
  const std::size_t a = static_cast<std::size_t>(Axe_du_plan(p.code));
  V3 normale{}, travers{};
  normale[a] = 1;
  travers[(a + 1) % 3] = 1;
  int k = 0;
  for (int n : Libres_sur_le_plan(j.modele, p)) {
    M3 R;
    if (m.type == 8) R = k % 2 ? Compose(Rotation(normale, 0.5), Rotation(travers, M_PI / 2)) : Rotation(normale, 0.7);
    else R = k % 2 ? Compose(Rotation({0, 0, 1}, M_PI), Miroir({0, 0, 1})) : Rotation({0, 0, 1}, M_PI / 2);
    j.modele.reperes.push_back({n, Produit(R, V3{1, 0, 0}), Produit(R, V3{0, 1, 0})});
    ++k;
  }
  return j;
}

// The half model, one node on the plane in a frame none of whose axes is
// across it.
Jumeau Moitie_en_repere_penche(const Modele& m) {
  Jumeau j = Moitie(m);
  const std::size_t a = static_cast<std::size_t>(Axe_du_plan(m.symetrique.front().code));
  V3 travers{};
  travers[(a + 1) % 3] = 1;
  const M3 R = m.type == 8 ? Rotation(travers, 0.4) : Rotation({0, 0, 1}, 0.4);
  j.modele.reperes.push_back(
      {Libres_sur_le_plan(j.modele, m.symetrique.front()).front(), Produit(R, V3{1, 0, 0}), Produit(R, V3{0, 1, 0})});
  return j;
}

// A load's vector without what a plane frame (forces along z, couples about
// x and y) or a grid (forces along x and y, couples about z) cannot carry.
V3 Dans_le_probleme(const Modele& m, const Charge& c, V3 v) {
  if (m.type == 8 || !Vectorielle(c.genre)) return v;
  const M3 L = c.locale ? Repere_local(m, m.barres[static_cast<std::size_t>(c.cible)]) : identite;
  V3 g = Produit(Transposee(L), v);
  if ((m.type == 7) != Couple(c.genre)) g[2] = 0;
  else g[0] = g[1] = 0;
  return Produit(L, g);
}
bool Charge_hors_du_probleme(const Modele& m, Analyse) {
  return Avec_genre(
      m, [&](const Charge& c) { return Dans_le_probleme(m, c, c.v1) != c.v1 || Dans_le_probleme(m, c, c.v2) != c.v2; });
}
// Every load without what the problem cannot carry.
Jumeau Sans_hors_du_probleme(const Modele& m) {
  Jumeau j{m, Identique(m)};
  for (auto& cas : j.modele.cas)
    for (Charge& c : cas) {
      c.v1 = Dans_le_probleme(m, c, c.v1);
      c.v2 = Dans_le_probleme(m, c, c.v2);
    }
  return j;
}

struct Transformation {
  const char* nom;
  std::function<bool(const Modele&, Analyse)> applicable;
  std::function<Jumeau(const Modele&)> faire;
};

bool Toujours(const Modele&, Analyse) { return true; }

// The plane of plane frames and grids is xy.
M3 Rotation_du_plan(const Modele& m) {
  return m.type == 8 ? Rotation({0.3, -0.5, 0.8}, 1.1) : Rotation({0, 0, 1}, 0.7);
}

bool Toujours_de_type(const Modele&) { return true; }
bool Dans_l_espace(const Modele& m) { return m.type == 8; }

// The model turned or mirrored by M and moved by t (along z only out of a
// plane frame's plane).
Transformation Mouvement(const char* nom, bool (*pour)(const Modele&), M3 (*M)(const Modele&), V3 t = {}) {
  return {nom, [=](const Modele& m, Analyse) { return pour(m) && Mobile(m, M(m)); },
          [=](const Modele& m) {
            return Affine(m, M(m), {t[0], t[1], m.type == 7 ? 0 : t[2]});
          }};
}

const std::vector<Transformation>& Transformations() {
  static const std::vector<Transformation> t = {
      Mouvement("tourne", Toujours_de_type, Rotation_du_plan),
      Mouvement("tourne_et_deplace", Dans_l_espace,
                [](const Modele&) {
                  return Rotation({-1, 2, 0.5}, 2.5);
                },
                {3, -2, 7}),
      Mouvement("tourne_autour_de_la_verticale", Dans_l_espace,
                [](const Modele&) {
                  return Rotation({0, 0, 1}, 0.9);
                }),
      Mouvement("deplace", Toujours_de_type, [](const Modele&) { return identite; }, {12.5, -7.25, 3.5}),
      Mouvement("miroir", Toujours_de_type,
                [](const Modele&) {
                  return Miroir({1, 0, 0});
                }),
      Mouvement("miroir_oblique", Dans_l_espace,
                [](const Modele&) {
                  return Miroir({0.6, -0.3, 0.7});
                },
                {1, 1, 1}),
      {"renumerote", Toujours, Renumerote},
      {"reperes_aux_noeuds", Toujours, Reperes_aux_noeuds},
      {"poutres_inversees", Toujours, Inverse},
      {"coupe_au_milieu", [](const Modele& m, Analyse) { return Coupable(m, true); },
       [](const Modele& m) { return Coupe(m, 0.5, true); }},
      {"coupe_sous_la_charge", [](const Modele& m, Analyse a) { return Coupable(m, false) && a == Analyse::statique; },
       [](const Modele& m) { return Coupe(m, -1, false); }},
      {"autre_reference", [](const Modele& m, Analyse) { return Section_symetrique(m); }, Autre_reference},
      {"cas_partages", [](const Modele&, Analyse a) { return a == Analyse::statique; }, Cas_partages},
      {"facteur_deux", [](const Modele& m, Analyse a) { return a == Analyse::statique && Facteur_applicable(m); },
       Facteur_deux},
      {"moitie", [](const Modele& m, Analyse) { return !m.symetrique.empty(); }, Moitie},
      {"moitie_en_reperes", Avec_noeud_libre_sur_le_plan, Moitie_en_reperes},
      {"sans_hors_du_probleme", Charge_hors_du_probleme, Sans_hors_du_probleme},
      // A shift below the first frequency leaves the modes found.
      {"decale", [](const Modele&, Analyse a) { return Modale(a); },
       [](const Modele& m) {
         Jumeau j{m, Identique(m)};
         j.modele.decalage = 0.8;
         return j;
       }},
  };
  return t;
}

// ------------------------------------------------------ the table

Charge Force(int noeud, V3 f) { return {charge_force_noeud, noeud, f}; }
Charge Couple_noeud(int noeud, V3 c) { return {charge_couple_noeud, noeud, c}; }
Charge Uniforme(int poutre, V3 q, bool locale = false) { return {charge_uniforme, poutre, q, {}, 0, 0, locale}; }
Charge Lineaire(int poutre, V3 q1, V3 q2, bool locale = false) {
  return {charge_lineaire, poutre, q1, q2, 0, 0, locale};
}
Charge En_travee(int genre, int poutre, V3 v, double a, bool locale = false) {
  return {genre, poutre, v, {}, a, 0, locale};
}
Charge Partielle(int genre, int poutre, V3 v1, V3 v2, double a1, double a2, bool locale = false) {
  return {genre, poutre, v1, v2, a1, a2, locale};
}
Charge Temperature_poutre(int poutre, double t) { return {charge_temperature_poutre, poutre, {t, 0, 0}}; }

// Two bays: a clamped foot, a pinned one, a roller on a 30 degree
// incline, a hinge, an elastic support, a spring to the ground, a
// settlement, shear; loads of every kind in two cases and a combination.
Modele Portique_plan() {
  Modele m;
  m.type = 7;
  m.cisaillement = true;
  m.ky = 0.8;
  m.noeuds = {{0, 0, 0}, {0, 4, 0}, {5, 4, 0}, {5, 0, 0}, {11, 4, 0}, {11, 1, 0}, {8, 6, 0}, {8, 7.5, 0}};
  m.barres = {{0, 1, code_riri, 4}, {1, 2, code_riri, 4}, {3, 2, code_riri, 4}, {2, 4, code_riro, 4},
              {4, 5, code_riri, 4}, {2, 6, code_riri, 2}, {6, 4, code_riri, 2}};
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  m.reperes = {{5, {-s, c, 0}, {c, s, 0}}};
  m.appuis = {{0, 31}, {3, 1}, {3, 12, -0.004}, {5, 1}, {5, 26, 4e6}, {7, 31}, {1, 21, 3e6}};
  m.ressorts = {{6, 7, 8e6, 40}};
  m.cas = {{Force(1, {2e4, -1e4, 0}), Uniforme(1, {0, -8e3, 0}), Lineaire(2, {-1e3, 0, 0}, {-4e3, 0, 0}),
            En_travee(charge_force_travee, 1, {0, -3e4, 0}, 1.5), Couple_noeud(4, {0, 0, 5e3}),
            Partielle(charge_partielle, 4, {0, -2e3, 0}, {0, -6e3, 0}, 1, 2.5, true), Temperature_poutre(0, 30)},
           {En_travee(charge_couple_travee, 3, {0, 0, -4e3}, 2), Uniforme(5, {0, -5e3, 0}, true),
            Force(6, {-8e3, -6e3, 0}), Partielle(charge_partielle, 6, {1e3, -3e3, 0}, {2e3, -1e3, 0}, 0.5, 3),
            Partielle(charge_couple_reparti, 0, {0, 0, 1e3}, {0, 0, 3e3}, 0.5, 3)}};
  m.combinaisons = {{{1, 1.35}, {2, 1.5}}};
  m.masses = {{1, 2, 900}, {2, 1, 150}};
  return m;
}

// Four columns, two levels of beams, a brace; a clamped foot, a pinned one,
// one on an inclined roller, one on elastic supports; a vertical spring and
// a slanting one, a hinge, a beam free to turn about its y at both ends, a
// settlement; loads in every direction, some in local axes.
Modele Portique_espace() {
  Modele m;
  m.type = 8;
  m.cisaillement = true;
  m.ky = 0.85;
  m.kz = 0.7;
  m.noeuds = {{0, 0, 0},   {6, 0, 0},   {6, 4, 0}, {0, 4, 0}, {0, 0, 3.5}, {6, 0, 3.5},
              {6, 4, 3.5}, {0, 4, 3.5}, {3, 2, 5}, {3, 2, 8}, {-1, 5, 2}};
  m.barres = {{0, 4, code_riri, 2}, {1, 5, code_riri, 2}, {2, 6, code_riri, 2}, {3, 7, code_riri, 2},
              {4, 5, code_riri, 2}, {5, 6, code_riro, 2}, {6, 7, code_riri, 2}, {7, 4, code_riri, 2},
              {4, 8, code_riri, 2}, {6, 8, code_riri, 2}, {0, 5, code_roro, 1}, {5, 8, code_pzri, 2},
              {5, 7, code_pypy, 2}};
  m.barres[4].axe = {0, 0.3, 1};
  m.reperes = {{2, {0.2, 0.3, 1}, {1, 0, 0}}};
  m.appuis = {{0, 31},      {1, 30},         {2, 1},       {2, 4},        {2, 5},
              {2, 6},       {3, 21, 5e6},    {3, 22, 7e6}, {3, 24, 2e6},  {3, 25, 3e6},
              {3, 26, 1e6}, {3, 13, -0.002}, {9, 31},      {1, 16, 1e-3}, {10, 31}};
  m.ressorts = {{8, 9, 9e6, 60}, {7, 10, 4e6, 25}};
  m.cas = {{Force(4, {1e4, 2e3, -5e3}), Uniforme(4, {0, 0, -6e3}), Uniforme(6, {0, -2e3, -3e3}, true),
            Lineaire(7, {1e3, 0, -2e3}, {3e3, 0, -1e3}, true), Couple_noeud(6, {2e3, -1e3, 4e3}),
            En_travee(charge_force_travee, 5, {3e3, 0, -8e3}, 1.2)},
           {Partielle(charge_partielle, 8, {0, 1e3, -2e3}, {0, 3e3, -4e3}, 0.4, 2.2),
            En_travee(charge_couple_travee, 9, {1e3, 2e3, 0}, 1.0, true),
            Force(8, {-3e3, 4e3, 2e3}),
            Temperature_poutre(6, -20),
            Partielle(charge_couple_reparti, 4, {1e3, 0, 0}, {2e3, 0, 0}, 1, 5),
            {charge_temperature, -1, {25, 0, 0}}}};
  m.combinaisons = {{{1, 1.0}, {2, -0.6}}};
  m.masses = {{1, 8, 500}, {2, 6, 120}};
  return m;
}

// A grid of beams in its plane, loaded across it: clamped, pinned, an
// elastic support in bending, a spring under a node, a settlement, a beam
// free to turn at one end; its weight and loads in local axes.
Modele Grille() {
  Modele m;
  m.type = 9;
  m.cisaillement = true;
  m.noeuds = {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {0, 3, 0}, {4, 3, 0}, {8, 3, 0}, {4, 3, -1}};
  m.barres = {{0, 1, code_riri, 4}, {1, 2, code_riri, 4}, {3, 4, code_riri, 4}, {4, 5, code_riro, 4},
              {0, 3, code_riri, 2}, {1, 4, code_riri, 4}, {2, 5, code_riri, 2}};
  m.appuis = {{0, 31}, {2, 3}, {2, 24, 4e6}, {3, 3}, {5, 13, -0.003}, {6, 31}, {5, 25, 2e6}};
  m.ressorts = {{4, 6, 5e6, 30}};
  m.cas = {{Force(1, {0, 0, -2e4}), Uniforme(2, {0, 0, -5e3}), Couple_noeud(4, {3e3, -2e3, 0}),
            En_travee(charge_force_travee, 5, {0, 0, -1e4}, 1.0)},
           {Lineaire(0, {0, 0, -1e3}, {0, 0, -3e3}),
            Partielle(charge_partielle, 1, {0, 0, -4e3}, {0, 0, -1e3}, 0.5, 3),
            En_travee(charge_couple_travee, 6, {1e3, 0, 2e3}, 1.5, true),
            {charge_poids, -1},
            {charge_verticale, 3, {-2e3, 0, 0}},
            Uniforme(6, {0, -1e3, 0}, true),
            Lineaire(4, {0, -2e3, 0}, {0, -1e3, 0}, true)}};
  m.combinaisons = {{{1, 1.35}, {2, 1.5}}};
  m.masses = {{1, 4, 200}, {2, 5, 80}};
  return m;
}

// Symmetric about x = 5: a portal of two bays whose middle column stands
// on the plane, on an elastic support with a settlement, a spring at its
// top, symmetric loads.
Modele Portique_plan_symetrique() {
  Modele m;
  m.type = 7;
  m.noeuds = {{0, 0, 0}, {0, 4, 0}, {5, 5, 0}, {10, 4, 0}, {10, 0, 0}, {5, 0, 0}, {5, 8, 0}};
  m.barres = {{0, 1, code_riri, 4}, {1, 2, code_riri, 4}, {3, 2, code_riri, 4},
              {4, 3, code_riri, 4}, {5, 1, code_riro, 4}, {5, 3, code_riro, 4}};
  m.appuis = {{0, 31}, {4, 31}, {5, 1}, {5, 12, -0.003}, {6, 30}};
  m.ressorts = {{2, 6, 4e6, 50}};
  m.cas = {{Uniforme(1, {0, -6e3, 0}), Uniforme(2, {0, -6e3, 0}), Force(2, {0, -2e4, 0}),
            En_travee(charge_force_travee, 0, {5e3, 0, 0}, 2), En_travee(charge_force_travee, 3, {-5e3, 0, 0}, 2)}};
  m.masses = {{1, 2, 400}};
  m.symetrique = {{43, 5}};
  return m;
}

// Symmetric about x = 5: a portal pinned at its feet with a hinge at its
// crown, on the plane.
Modele Portique_a_trois_articulations() {
  Modele m;
  m.type = 7;
  m.noeuds = {{0, 0, 0}, {0, 4, 0}, {5, 6, 0}, {10, 4, 0}, {10, 0, 0}};
  m.barres = {{0, 1, code_riri, 4}, {1, 2, code_riro, 4}, {3, 2, code_riro, 4}, {4, 3, code_riri, 4}};
  m.appuis = {{0, 30}, {4, 30}};
  m.cas = {{Uniforme(1, {0, -6e3, 0}), Uniforme(2, {0, -6e3, 0}), Force(2, {0, -1e4, 0})}};
  m.masses = {{1, 2, 300}};
  m.symetrique = {{43, 5}};
  return m;
}

// Symmetric about y = 2: a space frame on four columns whose beams cross
// the plane at their middles; a spring, elastic supports, a settlement.
Modele Portique_espace_symetrique() {
  Modele m;
  m.type = 8;
  m.Izz = m.Iyy = 4e-5;
  m.cisaillement = true;
  m.ky = m.kz = 0.8;
  m.noeuds = {{0, 0, 0}, {5, 0, 0}, {0, 4, 0}, {5, 4, 0}, {0, 0, 3},  {5, 0, 3},
              {0, 4, 3}, {5, 4, 3}, {0, 2, 3}, {5, 2, 3}, {2.5, 2, 6}};
  m.barres = {{0, 4, code_riri, 2}, {1, 5, code_riri, 2}, {2, 6, code_riri, 2}, {3, 7, code_riri, 2},
              {4, 5, code_riri, 2}, {6, 7, code_riri, 2}, {4, 8, code_riri, 2}, {8, 6, code_riri, 2},
              {5, 9, code_riri, 2}, {9, 7, code_riri, 2}};
  m.appuis = {{0, 31}, {2, 31}, {1, 2}, {3, 2}, {1, 21, 3e6}, {3, 21, 3e6}, {1, 13, -0.002}, {3, 13, -0.002}, {10, 31}};
  m.ressorts = {{8, 10, 6e6, 40}, {9, 10, 6e6, 40}};
  m.cas = {{Uniforme(4, {0, 0, -4e3}), Uniforme(5, {0, 0, -4e3}), Force(8, {2e3, 0, -1e4}), Force(4, {1e3, 1e3, 0}),
            Force(6, {1e3, -1e3, 0}), Couple_noeud(9, {0, 3e3, 0})}};
  m.masses = {{1, 9, 300}, {1, 4, 100}, {1, 6, 100}};
  m.symetrique = {{42, 2}};
  return m;
}

// Symmetric about x = 4: a grid whose cross beam lies across the plane, a
// spring under the middle, an elastic support in torsion.
Modele Grille_symetrique() {
  Modele m;
  m.type = 9;
  m.noeuds = {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {0, 3, 0}, {4, 3, 0}, {8, 3, 0}, {4, 1.5, 0}, {4, 1.5, -1}};
  m.barres = {{0, 1, code_riri, 4}, {1, 2, code_riri, 4}, {3, 4, code_riri, 4}, {4, 5, code_riri, 4},
              {0, 6, code_riri, 4}, {6, 5, code_riri, 4}, {3, 6, code_riri, 4}, {6, 2, code_riri, 4}};
  m.appuis = {{0, 31}, {2, 31}, {3, 3}, {5, 3}, {3, 24, 2e6}, {5, 24, 2e6}, {7, 31}, {1, 13, -0.001}};
  m.ressorts = {{6, 7, 5e6, 20}};
  m.cas = {{Force(6, {0, 0, -2e4}), Uniforme(2, {0, 0, -3e3}), Uniforme(3, {0, 0, -3e3}), Force(4, {0, 0, -5e3}),
            Couple_noeud(4, {2e3, 0, 0})}};
  m.masses = {{1, 6, 250}};
  m.symetrique = {{43, 4}};
  return m;
}

// A cantilever under a linear load from -1 to +1 kN/m: its resultant is
// zero, its moment is not.
Modele Console_charge_de_somme_nulle() {
  Modele m;
  m.type = 7;
  m.noeuds = {{0, 0, 0}, {4, 0, 0}};
  m.barres = {{0, 1}};
  m.appuis = {{0, 31}};
  m.cas = {{Lineaire(0, {0, -1e3, 0}, {0, 1e3, 0})}};
  return m;
}

// The plane frame under its weight, a uniform temperature, loads per
// horizontal length on its roof and one across a sloping beam.
Modele Portique_plan_pesant() {
  Modele m = Portique_plan();
  m.cas = {{{charge_poids, -1}, {charge_verticale, 5, {-4e3, 0, 0}}, {charge_verticale, 6, {-2e3, 0, 0}}},
           {{charge_temperature, -1, {-15, 0, 0}}, Uniforme(6, {0, -3e3, 0}, true), Force(2, {5e3, 0, 0})}};
  return m;
}

// The space frame under its weight and loads per horizontal length on its
// sloping beams.
Modele Portique_espace_pesant() {
  Modele m = Portique_espace();
  // Without its beam free to turn about y at both ends: with it and the
  // weight, some buckling runs miss the precision asked in 30 iterations.
  m.barres.pop_back();
  m.cas = {{{charge_poids, -1}, {charge_verticale, 8, {-4e3, 0, 0}}, {charge_verticale, 9, {-2e3, 0, 0}}},
           {Force(8, {0, 0, -1e4}), {charge_verticale, 4, {-3e3, 0, 0}}}};
  return m;
}

// The symmetric space frame turned so that its plane is across x, or
// across z.
Modele Tourne_symetrique(const M3& R, Plan p) {
  Modele m = Affine(Portique_espace_symetrique(), R, {}).modele;
  m.symetrique = {p};
  return m;
}
Modele Portique_espace_symetrique_en_x() { return Tourne_symetrique(Rotation({0, 0, 1}, -M_PI / 2), {43, 2}); }
Modele Portique_espace_symetrique_en_z() { return Tourne_symetrique(Rotation({1, 0, 0}, M_PI / 2), {41, 2}); }

// The grid under loads it cannot carry beside its own: forces along x and
// y, couples about z, of every kind, some in local axes.
Modele Grille_chargee_hors_de_son_plan() {
  Modele m = Grille();
  m.cas = {{Force(1, {3e3, -2e3, -2e4}), Couple_noeud(4, {3e3, -2e3, 4e3}), Uniforme(2, {1e3, 2e3, -5e3}),
            En_travee(charge_force_travee, 5, {2e3, -4e3, -1e4}, 1.0),
            En_travee(charge_couple_travee, 1, {1e3, 0, 3e3}, 1.5),
            Partielle(charge_couple_reparti, 0, {0, 5e2, 2e3}, {0, 0, 1e3}, 0.5, 3),
            Lineaire(3, {2e3, 0, -1e3}, {0, 1e3, -3e3}), Uniforme(6, {1e3, -1e3, 2e3}, true),
            Partielle(charge_couple_reparti, 4, {1e3, 2e3, 0}, {0, -1e3, 0}, 0.5, 2.5, true)}};
  m.combinaisons.clear();
  return m;
}

// The plane frame under loads it cannot carry beside its own: forces along
// z, couples about x and y, of every kind, some in local axes.
Modele Portique_plan_charge_hors_de_son_plan() {
  Modele m = Portique_plan();
  m.cas = {{Force(1, {2e4, -1e4, 3e3}), Couple_noeud(4, {1e3, -2e3, 5e3}), Uniforme(1, {0, -8e3, 2e3}),
            En_travee(charge_force_travee, 1, {0, -3e4, 4e3}, 1.5),
            En_travee(charge_couple_travee, 3, {2e3, -1e3, -4e3}, 2),
            Partielle(charge_couple_reparti, 0, {1e3, 5e2, 1e3}, {0, 2e3, 3e3}, 0.5, 3),
            Lineaire(2, {-1e3, 0, 1e3}, {-4e3, 0, -2e3}), Uniforme(5, {0, -5e3, 3e3}, true),
            Partielle(charge_partielle, 4, {0, -2e3, 1e3}, {0, -6e3, 0}, 1, 2.5, true)}};
  m.combinaisons.clear();
  return m;
}

struct Ligne_modele {
  const char* nom;
  Modele (*modele)();
  std::vector<Analyse> analyses;
};

const std::vector<Ligne_modele>& Modeles() {
  static const std::vector<Ligne_modele> m = {
      {"portique_plan",
       Portique_plan,
       {Analyse::statique, Analyse::modale, Analyse::modale_par_iteration_inverse, Analyse::flambement}},
      {"portique_espace",
       Portique_espace,
       {Analyse::statique, Analyse::modale, Analyse::flambement, Analyse::flambement_moments_extremites}},
      {"portique_plan_pesant", Portique_plan_pesant, {Analyse::statique, Analyse::flambement}},
      {"portique_espace_pesant",
       Portique_espace_pesant,
       {Analyse::statique, Analyse::flambement, Analyse::flambement_moments_extremites}},
      {"grille", Grille, {Analyse::statique, Analyse::modale, Analyse::modale_par_iteration_inverse}},
      {"portique_plan_symetrique", Portique_plan_symetrique, {Analyse::statique, Analyse::modale, Analyse::flambement}},
      {"portique_espace_symetrique",
       Portique_espace_symetrique,
       {Analyse::statique, Analyse::modale, Analyse::flambement, Analyse::flambement_moments_extremites}},
      {"portique_espace_symetrique_en_x",
       Portique_espace_symetrique_en_x,
       {Analyse::statique, Analyse::modale, Analyse::flambement}},
      {"portique_espace_symetrique_en_z",
       Portique_espace_symetrique_en_z,
       {Analyse::statique, Analyse::modale, Analyse::flambement}},
      {"portique_a_trois_articulations",
       Portique_a_trois_articulations,
       {Analyse::statique, Analyse::modale, Analyse::flambement}},
      {"grille_symetrique", Grille_symetrique, {Analyse::statique, Analyse::modale}},
      // A linear load whose end intensities add to zero: its moment alone.
      {"console_charge_de_somme_nulle", Console_charge_de_somme_nulle, {Analyse::statique}},
      {"grille_chargee_hors_de_son_plan", Grille_chargee_hors_de_son_plan, {Analyse::statique}},
      {"portique_plan_charge_hors_de_son_plan", Portique_plan_charge_hors_de_son_plan, {Analyse::statique}},
  };
  return m;
}

struct Ligne {
  const Ligne_modele* modele;
  Analyse analyse;
  const Transformation* transformation;
};

std::vector<Ligne> Lignes() {
  std::vector<Ligne> l;
  for (const Ligne_modele& m : Modeles())
    for (Analyse a : m.analyses)
      for (const Transformation& t : Transformations())
        if (t.applicable(m.modele(), a)) l.push_back({&m, a, &t});
  return l;
}

std::string Nom_ligne(const ::testing::TestParamInfo<Ligne>& i) {
  return std::string(i.param.modele->nom) + "_" + Nom(i.param.analyse) + "_" + i.param.transformation->nom;
}

// ------------------------------------------------------ the runs

class Metamorphose : public Calcul_essai, public ::testing::WithParamInterface<Ligne> {
 protected:
  Metamorphose() : Calcul_essai({2.1e11, 0.3, 7850, 0, 0, 0, 0}) {}
  std::unique_ptr<TCalcul_ossature> Nouveau_calcul() override {
    auto c = Calcul_essai::Nouveau_calcul();
    c->Masses = masses.get();
    return c;
  }

  void Construire(const Modele& m) {
    type.A = m.A;
    type.Izz = m.Izz;
    type.Iyy = m.Iyy;
    type.J = m.J;
    Nouveau();
    masses = std::make_unique<TMasses>();
    ossature->Type_de_probleme = m.type;
    ossature->Sans_cisaillement = !m.cisaillement;
    Section(1).Definir_propriete_constante(TSection_poutre::KYY, m.ky);
    Section(1).Definir_propriete_constante(TSection_poutre::KZZ, m.kz);
    for (std::size_t i = 0; i < m.noeuds.size(); ++i) {
      const V3& p = m.noeuds[i];
      ASSERT_EQ(ossature->Noeuds->Ajouter_noeud(1e-9, p[0], p[1], p[2]), std::int32_t(i + 1));
    }
    for (const Barre& b : m.barres) {
      auto* p = new TPoutre(b.a + 1, b.b + 1);
      p->Liaison = b.code;
      p->Section = 1;
      p->Materiau = 11;
      p->Subdivisions = static_cast<std::uint8_t>(b.pieces);
      const V3 a = Reference(m, b);
      for (int k = 0; k < 3; ++k) p->Axe_local[k] = a[static_cast<std::size_t>(k)];
      ossature->Poutres->Ajouter_direct(p);
    }
    for (const Ressort& r : m.ressorts)
      ASSERT_GT(ossature->Ressorts->Ajouter(new TRessort(r.a + 1, r.b + 1, 1, r.k, r.masse)), 0);
    for (const Repere& r : m.reperes)
      ossature->Reperes->Ajouter(
          new TChangement_repere(r.noeud + 1, {r.x[0], r.x[1], r.x[2]}, {r.y[0], r.y[1], r.y[2]}));
    for (const Appui& a : m.appuis) Liaison(a.noeud + 1, a.code, a.valeur);
    for (const Plan& p : m.symetries) {
      int noeud = 0;
      for (std::size_t i = 0; i < m.noeuds.size() && noeud == 0; ++i)
        if (std::fabs(m.noeuds[i][static_cast<std::size_t>(Axe_du_plan(p.code))] - p.c) < 1e-9) noeud = int(i) + 1;
      ossature->Symetries->Fixer(p.code, noeud, p.c);
    }
    for (const Masse& s : m.masses) masses->Ajouter(new TMasse(s.genre, s.valeur, s.cible + 1));
    for (std::size_t k = 0; k < m.cas.size(); ++k) {
      TCas_de_charges cas;
      cas.Numero = static_cast<std::uint8_t>(k + 1);
      for (const Charge& c : m.cas[k]) cas.Ajouter(Creer(c));
      ASSERT_TRUE(cas.Sauver());
    }
    ossature->Nombre_de_cas = static_cast<std::uint8_t>(m.cas.size());
    for (std::size_t k = 0; k < m.combinaisons.size(); ++k) {
      TTermes t;
      for (auto [cas, f] : m.combinaisons[k]) {
        t.cas[t.nombre] = cas;
        t.coefficient[t.nombre++] = f;
      }
      ossature->Combinaisons->Ajouter(new TCombinaison(std::int32_t(k + 1), t));
    }
  }
  static TCharge* Creer(const Charge& c) {
    const double v1[3] = {c.v1[0], c.v1[1], c.v1[2]}, v2[3] = {c.v2[0], c.v2[1], c.v2[2]};
    const std::int32_t cible = c.cible + 1;
    TCharge* r = nullptr;
    switch (c.genre) {
      case charge_force_noeud:
      case charge_couple_noeud: r = TCharge::Create_nodale(c.genre, v1, cible); break;
      case charge_uniforme: r = TCharge::Create_uniforme(cible, v1); break;
      case charge_lineaire: r = TCharge::Create_lineaire(cible, v1, v2); break;
      case charge_force_travee:
      case charge_couple_travee: r = TCharge::Create_en_travee(c.genre, v1, c.a1, cible); break;
      case charge_partielle: r = TCharge::Create_partielle(cible, v1, v2, c.a1, c.a2); break;
      case charge_couple_reparti: r = TCharge::Create_couple_reparti(cible, v1, v2, c.a1, c.a2); break;
      case charge_verticale: r = TCharge::Create_verticale(cible, c.v1[0]); break;
      case charge_poids: r = TCharge::Create_poids(1); break;
      case charge_temperature: r = TCharge::Create_temperature(c.v1[0]); break;
      case charge_temperature_poutre: r = TCharge::Create_temperature_poutre(cible, c.v1[0]); break;
    }
    if (c.locale) r->Passer_en_repere_local();
    return r;
  }

  // A node's six figures from its frame to global axes.
  static std::array<double, 6> Global(const Modele& m, int noeud, const std::array<double, 6>& d) {
    for (const Repere& r : m.reperes)
      if (r.noeud == noeud) {
        const M3 Rt = Transposee(Repere_noeud(r));
        const V3 u = Produit(Rt, V3{d[0], d[1], d[2]}), w = Produit(Rt, V3{d[3], d[4], d[5]});
        return {u[0], u[1], u[2], w[0], w[1], w[2]};
      }
    return d;
  }
  Mode Lire_mode(const Modele& m, const kelm_test::Mode_lu& l) {
    Mode r;
    r.valeur = l.valeur;
    r.energies = l.energies;
    for (std::size_t i = 0; i < m.noeuds.size() && i < l.noeuds.size(); ++i)
      r.noeuds.push_back(Global(m, int(i), l.noeuds[i]));
    return r;
  }

  Sortie Lancer(const Modele& m, Analyse a) {
    Sortie s;
    Construire(m);
    if (HasFatalFailure()) return s;
    ossature->Modes_propres->Precision = 1e-9;
    ossature->Flambement->Precision = 1e-8;
    if (Modale(a)) {
      ossature->Modes_propres->Nombre = m.modes;
      ossature->Modes_propres->Methode = a == Analyse::modale ? 1 : 2;
      ossature->Modes_propres->Decalage = m.decalage;
      ossature->Modes_propres->Energie = true;
      calcul = Nouveau_calcul();
      calcul->Calcul_modal();
      if (Refuse()) return s;
      for (const auto& l : kelm_test::Lire_modes(calcul->Nom_modes()).modes) s.modes.push_back(Lire_mode(m, l));
      const kelm_test::Masses_modales mm =
          kelm_test::Lire_masses_modales(calcul->Nom_masses_modales(), sortie.Message(1354), sortie.Message(1522));
      s.masse_totale = mm.totale;
      for (const auto& [direction, effectives] : mm.effectives)
        for (std::size_t i = 0; i < effectives.size() && i < s.modes.size(); ++i)
          s.modes[i].effectives[direction] = effectives[i];
      return s;
    }
    const bool imposes = liaisons->Nombre_deplacements_imposes() > 0;
    ossature->Etudes->Initialiser(imposes);
    calcul = Nouveau_calcul();
    calcul->Calcul_statique();
    if (Refuse()) return s;
    const std::size_t etudes = 1 + m.cas.size() + m.combinaisons.size();
    s.etudes.resize(etudes);
    for (std::size_t e = imposes ? 0 : 1; e < etudes; ++e) {
      const kelm_test::Resultat r = kelm_test::Lire_resultat(calcul->Nom_resultats(std::int32_t(e)));
      Etude& t = s.etudes[e];
      t.lue = r.lu;
      for (std::size_t i = 0; i < r.noeuds.size(); ++i) t.noeuds.push_back(Global(m, int(i), r.noeuds[i]));
      for (std::size_t k = 0; k < r.elements.size(); ++k)
        if (k < m.barres.size()) t.poutres.push_back(r.elements[k]);
        else t.ressorts.push_back({r.elements[k][0], r.elements[k][6]});
      for (const auto& [n, v] : r.reactions) t.reactions[n - 1] = Global(m, n - 1, v);
    }
    if (a == Analyse::flambement || a == Analyse::flambement_moments_extremites) {
      calcul.reset();
      ossature->Flambement->Nombre = m.modes;
      ossature->Flambement->Energie = a == Analyse::flambement_moments_extremites;
      calcul = Nouveau_calcul();
      calcul->Calcul_flambement(1);
      if (Refuse()) return s;
      for (const auto& l : kelm_test::Lire_modes(calcul->Nom_flambement()).modes) s.modes.push_back(Lire_mode(m, l));
      s.etudes.clear();
    }
    return s;
  }

  // A run that fails leaves the last run's files: nothing to compare.
  bool Refuse() {
    if (!calcul->erreur) return false;
    if (!refus_attendu) ADD_FAILURE() << (sortie.erreurs.empty() ? "" : sortie.erreurs.back());
    return true;
  }
  bool refus_attendu = false;

  std::unique_ptr<TMasses> masses;
};

// ------------------------------------------------------ the comparison

// A twin's node figures in the first model's axes: the translations by
// M's transpose, the rotations (axial vectors) by det M too.
std::array<double, 6> Retour(const M3& M, const std::array<double, 6>& d) {
  const M3 Mt = Transposee(M);
  const double s = Determinant(M);
  const V3 u = Produit(Mt, V3{d[0], d[1], d[2]}), w = s * Produit(Mt, V3{d[3], d[4], d[5]});
  return {u[0], u[1], u[2], w[0], w[1], w[2]};
}

// The printed figures agree to their digits: a difference below the
// digits kept of the largest figure of their kind.
struct Echelle {
  double translations = 0, rotations = 0;
  void Voir(const std::array<double, 6>& d) {
    for (int k = 0; k < 3; ++k) {
      translations = std::max(translations, std::fabs(d[static_cast<std::size_t>(k)]));
      rotations = std::max(rotations, std::fabs(d[static_cast<std::size_t>(k + 3)]));
    }
  }
};

void Comparer_six(const std::array<double, 6>& a, const std::array<double, 6>& b, const Echelle& e, double chiffres,
                  const std::string& quoi) {
  for (std::size_t k = 0; k < 6; ++k) {
    // Round-off of a figure that should be zero prints as a tiny one; a kind
    // that holds nothing else (the forces of a load with no resultant) is
    // read beside the other kind, as the reports print it.
    const double propre = k < 3 ? e.translations : e.rotations, autre = k < 3 ? e.rotations : e.translations;
    EXPECT_NEAR(b[k], a[k], chiffres * propre + 1e-9 * autre + 1e-15) << quoi << " component " << k + 1;
  }
}

// The end forces of a first-model beam from its twin's pieces, in the
// first beam's local axes.
std::array<double, 12> Bouts(const Modele& m, std::size_t k, const Modele& n, const Correspondance& c, const Etude& t,
                             bool& diagonale) {
  const std::vector<Piece>& p = c.poutres[k];
  const M3 L = Repere_local(m, m.barres[k]);
  std::array<double, 12> r{};
  for (int bout = 0; bout < 2; ++bout) {
    const Piece& q = bout == 0 ? p.front() : p.back();
    const std::size_t j = static_cast<std::size_t>(q.poutre);
    const M3 L2 = Repere_local(n, n.barres[j]);
    const M3 Q = Compose(L, Compose(Transposee(c.M), Transposee(L2)));
    for (double x : Q)
      if (std::fabs(x) > 1e-12 && std::fabs(std::fabs(x) - 1) > 1e-12) diagonale = false;
    const int source = (bout == 0) != q.inverse ? 0 : 6;
    const auto& e = t.poutres[j];
    const V3 f = Produit(Q, V3{e[static_cast<std::size_t>(source)], e[static_cast<std::size_t>(source + 1)],
                               e[static_cast<std::size_t>(source + 2)]});
    const V3 mo = Determinant(c.M) *
                  Produit(Q, V3{e[static_cast<std::size_t>(source + 3)], e[static_cast<std::size_t>(source + 4)],
                                e[static_cast<std::size_t>(source + 5)]});
    for (std::size_t i = 0; i < 3; ++i) {
      r[static_cast<std::size_t>(6 * bout) + i] = f[i];
      r[static_cast<std::size_t>(6 * bout + 3) + i] = mo[i];
    }
  }
  return r;
}

void Comparer_etude(const Modele& m, const Etude& a, const Modele& n, const Etude& b, const Correspondance& c) {
  ASSERT_TRUE(a.lue);
  ASSERT_TRUE(b.lue);
  Echelle e;
  for (const auto& d : a.noeuds) e.Voir(d);
  // R16 keeps ten digits.
  const double chiffres = 1e-8;
  for (std::size_t i = 0; i < m.noeuds.size(); ++i) {
    const int j = c.noeuds[i];
    if (j < 0) continue;
    Comparer_six(a.noeuds[i], Retour(c.M, b.noeuds[static_cast<std::size_t>(j)]), e, chiffres,
                 "node " + std::to_string(i + 1));
  }
  Echelle f;
  for (const auto& p : a.poutres) {
    std::array<double, 6> bout;
    for (int s = 0; s < 2; ++s) {
      std::copy(p.begin() + 6 * s, p.begin() + 6 * s + 6, bout.begin());
      f.Voir(bout);
    }
  }
  for (std::size_t k = 0; k < m.barres.size(); ++k) {
    if (c.poutres[k].empty()) continue;
    bool diagonale = true;
    const std::array<double, 12> r = Bouts(m, k, n, c, b, diagonale);
    for (int s = 0; s < 2; ++s) {
      std::array<double, 6> x, y;
      std::copy(a.poutres[k].begin() + 6 * s, a.poutres[k].begin() + 6 * s + 6, x.begin());
      std::copy(r.begin() + 6 * s, r.begin() + 6 * s + 6, y.begin());
      Comparer_six(x, y, f, chiffres, "beam " + std::to_string(k + 1) + " end " + std::to_string(s + 1));
    }
    if (c.maxima && diagonale && c.poutres[k].size() == 1) {
      const auto& y = b.poutres[static_cast<std::size_t>(c.poutres[k][0].poutre)];
      for (std::size_t x = 12; x < 16; ++x)
        EXPECT_NEAR(y[x], a.poutres[k][x], chiffres * (x < 14 ? f.translations : f.rotations))
            << "beam " << k + 1 << " largest " << x - 11;
    }
  }
  for (std::size_t k = 0; k < m.ressorts.size(); ++k) {
    const int j = c.ressorts[k];
    if (j < 0) continue;
    const auto facteur = c.facteur_ressort.find(int(k));
    const double x = facteur == c.facteur_ressort.end() ? 1 : facteur->second;
    for (std::size_t s = 0; s < 2; ++s)
      EXPECT_NEAR(x * b.ressorts[static_cast<std::size_t>(j)][s], a.ressorts[k][s], chiffres * f.translations)
          << "spring " << k + 1;
  }
  // Reactions keep seven digits.
  Echelle g;
  for (const auto& [noeud, v] : a.reactions) g.Voir(v);
  for (const auto& [noeud, v] : a.reactions) {
    const int j = c.noeuds[static_cast<std::size_t>(noeud)];
    if (j < 0) continue;
    const auto p = b.reactions.find(j);
    const bool appui = std::any_of(m.appuis.begin(), m.appuis.end(), [&](const Appui& x) { return x.noeud == noeud; });
    if (!appui) continue;
    ASSERT_NE(p, b.reactions.end()) << "reaction of node " << noeud + 1;
    std::array<double, 6> r = Retour(c.M, p->second), w = v;
    const auto facteur = c.facteur_reaction.find(noeud);
    if (facteur != c.facteur_reaction.end())
      for (std::size_t k = 0; k < 6; ++k) {
        r[k] *= facteur->second[k];
        if (facteur->second[k] == 0) w[k] = 0;
      }
    Comparer_six(w, r, g, 2e-6, "reaction of node " + std::to_string(noeud + 1));
  }
}

// Each first-model node's figures of a mode, scaled so that its largest
// term is 1.
std::vector<std::array<double, 6>> Normee(const std::vector<std::array<double, 6>>& d, std::size_t n, std::size_t k) {
  std::vector<std::array<double, 6>> r;
  for (const auto& x : d) {
    std::array<double, 6> y;
    for (std::size_t i = 0; i < 6; ++i) y[i] = x[i] / d[n][k];
    r.push_back(y);
  }
  return r;
}

// The first mesh element of each beam (pieces in order along it), the
// springs after the last beam.
std::vector<int> Premiers_elements(const Modele& m) {
  std::vector<int> r{0};
  for (const Barre& b : m.barres) r.push_back(r.back() + b.pieces);
  return r;
}

// The twin's element of piece p of a first-model beam k.
int Element_jumeau(const Modele& m, std::size_t k, int p, const Modele& n, const Correspondance& c) {
  const std::vector<int> premiers = Premiers_elements(n);
  const std::vector<Piece>& pieces = c.poutres[k];
  const int total = m.barres[k].pieces, moitie = total / static_cast<int>(pieces.size());
  const Piece& q = pieces[static_cast<std::size_t>(std::min<int>(p / moitie, int(pieces.size()) - 1))];
  const int r = p - moitie * (pieces.size() > 1 && p >= moitie ? 1 : 0);
  return premiers[static_cast<std::size_t>(q.poutre)] + (q.inverse ? moitie - 1 - r : r);
}

// A mode's effective masses summed over the directions, which a turn of
// the model keeps; a half model's along its plane are those of the whole,
// halved.
void Comparer_effectives(const Mode& x, const Mode& y, const Correspondance& c, double totale,
                         const std::string& quoi) {
  double a = 0, b = 0;
  for (const auto& [d, Me] : x.effectives)
    if (d != c.normale) a += Me;
  for (const auto& [d, Me] : y.effectives)
    if (d != c.normale) b += Me;
  EXPECT_NEAR((c.sous_spectre ? 2 : 1) * b, a, 1e-6 * totale) << quoi << " effective mass";
}

// Each element's energy shares of a mode. A half model's are not the
// whole's when an element lies in the plane (it keeps half its energy).
void Comparer_energies(const Modele& m, const Mode& x, const Modele& n, const Mode& y, const Correspondance& c,
                       const std::string& quoi) {
  const std::vector<int> premiers = Premiers_elements(m), jumeaux = Premiers_elements(n);
  ASSERT_EQ(x.energies.size(), std::size_t(premiers.back()) + m.ressorts.size()) << quoi;
  ASSERT_EQ(y.energies.size(), std::size_t(jumeaux.back()) + n.ressorts.size()) << quoi;
  // Shares in per cent of the largest.
  const double chiffres = 0.05;
  for (std::size_t k = 0; k < m.barres.size(); ++k) {
    if (c.poutres[k].empty()) continue;
    for (int p = 0; p < m.barres[k].pieces; ++p) {
      const auto& e = x.energies[static_cast<std::size_t>(premiers[k] + p)];
      const auto& f = y.energies[static_cast<std::size_t>(Element_jumeau(m, k, p, n, c))];
      EXPECT_NEAR(f[0], e[0], chiffres) << quoi << " beam " << k + 1 << " piece " << p + 1 << " strain";
      EXPECT_NEAR(f[1], e[1], chiffres) << quoi << " beam " << k + 1 << " piece " << p + 1 << " motion";
    }
  }
  for (std::size_t k = 0; k < m.ressorts.size(); ++k)
    if (c.ressorts[k] >= 0) {
      EXPECT_NEAR(y.energies[std::size_t(jumeaux.back() + c.ressorts[k])][0],
                  x.energies[std::size_t(premiers.back()) + k][0], chiffres)
          << quoi << " spring " << k + 1;
    }
}

void Comparer_modes(const Modele& m, const Sortie& a, const Modele& n, const Sortie& b, const Correspondance& c) {
  ASSERT_FALSE(a.modes.empty());
  ASSERT_FALSE(b.modes.empty());
  EXPECT_NEAR((c.sous_spectre ? 2 : 1) * b.masse_totale, a.masse_totale, 2e-3) << "total mass";
  // R11 keeps five digits.
  const double chiffres = 1.5e-4;
  for (std::size_t i = 0; i < b.modes.size(); ++i) {
    const Mode& y = b.modes[i];
    // The half model has only the symmetric modes of the whole.
    const Mode* x = nullptr;
    if (c.sous_spectre) {
      for (const Mode& z : a.modes)
        if (std::fabs(z.valeur - y.valeur) <= chiffres * std::fabs(z.valeur)) x = &z;
      ASSERT_NE(x, nullptr) << "mode " << i + 1 << " of the twin at " << y.valeur;
    } else {
      ASSERT_LT(i, a.modes.size());
      x = &a.modes[i];
      EXPECT_NEAR(y.valeur, x->valeur, chiffres * std::fabs(x->valeur)) << "mode " << i + 1;
    }
    // A shape is its own only where no other mode shares its value.
    bool seul = true;
    for (const Mode& z : a.modes)
      if (&z != x && std::fabs(z.valeur - x->valeur) < 1e-3 * std::fabs(x->valeur)) seul = false;
    if (!seul) continue;
    if (!x->effectives.empty()) Comparer_effectives(*x, y, c, a.masse_totale, "mode " + std::to_string(i + 1));
    if (!x->energies.empty() && !c.sous_spectre) Comparer_energies(m, *x, n, y, c, "mode " + std::to_string(i + 1));
    std::vector<std::array<double, 6>> tourne(m.noeuds.size());
    for (std::size_t n = 0; n < m.noeuds.size(); ++n)
      if (c.noeuds[n] >= 0) tourne[n] = Retour(c.M, y.noeuds[static_cast<std::size_t>(c.noeuds[n])]);
    // Both scaled by the first's largest term.
    std::size_t n0 = 0, k0 = 0;
    for (std::size_t n = 0; n < m.noeuds.size(); ++n)
      for (std::size_t k = 0; k < 6; ++k)
        if (c.noeuds[n] >= 0 && std::fabs(x->noeuds[n][k]) > std::fabs(x->noeuds[n0][k0])) n0 = n, k0 = k;
    const auto u = Normee(x->noeuds, n0, k0), v = Normee(tourne, n0, k0);
    for (std::size_t n = 0; n < m.noeuds.size(); ++n)
      if (c.noeuds[n] >= 0) {
        for (std::size_t k = 0; k < 6; ++k)
          EXPECT_NEAR(v[n][k], u[n][k], 1e-3) << "mode " << i + 1 << " node " << n + 1 << " component " << k + 1;
      }
  }
}

TEST_P(Metamorphose, Meme_reponse) {
  const Ligne& l = GetParam();
  Modele m = l.modele->modele();
  Jumeau j = l.transformation->faire(m);
  // The whole is asked enough modes to hold the half's.
  if (j.c.sous_spectre) {
    j.modele.modes = std::max(1, m.modes / 2);
    m.modes *= 2;
  }
  const Sortie a = Lancer(m, l.analyse);
  if (HasFailure()) return;
  const Sortie b = Lancer(j.modele, l.analyse);
  if (HasFailure()) return;
  if (l.analyse != Analyse::statique) {
    Comparer_modes(m, a, j.modele, b, j.c);
    return;
  }
  ASSERT_EQ(a.etudes.size(), 1 + m.cas.size() + m.combinaisons.size());
  for (std::size_t s = 0; s < a.etudes.size(); ++s) {
    if (!a.etudes[s].lue) continue;
    SCOPED_TRACE("study " + std::to_string(s));
    const std::size_t t = static_cast<std::size_t>(j.c.etudes[s]);
    ASSERT_LT(t, b.etudes.size());
    Comparer_etude(m, a.etudes[s], j.modele, b.etudes[t], j.c);
  }
}

INSTANTIATE_TEST_SUITE_P(Ossatures, Metamorphose, ::testing::ValuesIn(Lignes()), Nom_ligne);

// A twin the analyses must refuse, with the message that names its cause.
class Metamorphose_refusee : public Metamorphose {};

const Transformation repere_penche{"moitie_en_repere_penche", Avec_noeud_libre_sur_le_plan, Moitie_en_repere_penche};

std::vector<Ligne> Lignes_refusees() {
  std::vector<Ligne> l;
  for (const Ligne_modele& m : Modeles())
    for (Analyse a : m.analyses)
      if (repere_penche.applicable(m.modele(), a)) l.push_back({&m, a, &repere_penche});
  return l;
}

TEST_P(Metamorphose_refusee, Refus_nomme) {
  const Ligne& l = GetParam();
  const Modele m = l.modele->modele();
  const Jumeau j = l.transformation->faire(m);
  const Plan p = m.symetrique.front();
  refus_attendu = true;
  Lancer(j.modele, l.analyse);
  ASSERT_TRUE(calcul && calcul->erreur);
  ASSERT_EQ(sortie.erreurs.size(), 1u);
  std::ostringstream attendu;
  attendu << "<5253 " << j.modele.reperes.back().noeud + 1 << " "
          << "zyx"[p.code - 41] << " = " << std::fixed << std::setprecision(1) << p.c << " m>";
  EXPECT_NE(sortie.erreurs.back().find(attendu.str()), std::string::npos) << sortie.erreurs.back();
}

INSTANTIATE_TEST_SUITE_P(Ossatures, Metamorphose_refusee, ::testing::ValuesIn(Lignes_refusees()), Nom_ligne);

}  // namespace
