// Changes that must not change a beam's answer: the beam run the other way,
// moved along its axis, its nodes entered in another order, a span cut by
// a new node with its loads shared. Each row is one beam and one change;
// the twin's deflections, rotations and reactions are brought back to the
// first beam's nodes and directions and compared.

#include "poutre_essai.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

struct Appui_m {
  int noeud, code;
  double valeur = 0;
};
struct Force_m {
  int noeud;
  double fy, mz;
};
// pa at node a, pb at node b.
struct Repartie {
  int a, b;
  double pa, pb;
};
// Between two nodes.
struct Section_m {
  int a, b;
  double aire, inertie;
};
struct Modele {
  std::vector<double> x;
  // None: one section over the whole beam.
  std::vector<Section_m> sections;
  std::vector<Appui_m> appuis;
  std::vector<Force_m> forces;
  std::vector<Repartie> reparties;
  bool poids = false;
};

// What a run gives at each node: v, the rotations left and right of it, and
// the reaction force and moment summed over its supports.
struct Noeud_r {
  double v, r1, r2, ry, mz;
};

// How a twin maps back: its node of each node, and the sign of the
// rotations and moments (-1 when the beam runs the other way, which also
// swaps the two sides of a hinge).
struct Correspondance {
  std::vector<int> noeuds;
  double sens = 1;
};
struct Jumeau {
  Modele modele;
  Correspondance c;
};

Correspondance Identique(const Modele& m) {
  Correspondance c;
  c.noeuds.resize(m.x.size());
  std::iota(c.noeuds.begin(), c.noeuds.end(), 0);
  return c;
}

Jumeau Inverse(const Modele& m) {
  Jumeau j{m, Identique(m)};
  const auto [a, b] = std::minmax_element(m.x.begin(), m.x.end());
  for (double& x : j.modele.x) x = *a + *b - x;
  for (Force_m& f : j.modele.forces) f.mz = -f.mz;
  for (Appui_m& s : j.modele.appuis)
    if (s.code == 16) s.valeur = -s.valeur;
  j.c.sens = -1;
  return j;
}

Jumeau Deplace(const Modele& m) {
  Jumeau j{m, Identique(m)};
  for (double& x : j.modele.x) x += 3.75;
  return j;
}

Jumeau Renumerote(const Modele& m) {
  std::mt19937 hasard(1228);
  std::vector<int> p(m.x.size());
  std::iota(p.begin(), p.end(), 0);
  std::shuffle(p.begin(), p.end(), hasard);
  Jumeau j{m, Identique(m)};
  Modele& n = j.modele;
  for (std::size_t i = 0; i < m.x.size(); ++i) n.x[static_cast<std::size_t>(p[i])] = m.x[i];
  auto N = [&](int i) { return p[static_cast<std::size_t>(i)]; };
  for (Appui_m& s : n.appuis) s.noeud = N(s.noeud);
  for (Force_m& f : n.forces) f.noeud = N(f.noeud);
  for (Repartie& r : n.reparties) r.a = N(r.a), r.b = N(r.b);
  for (Section_m& t : n.sections) t.a = N(t.a), t.b = N(t.b);
  j.c.noeuds = p;
  return j;
}

// A new node at 0.37 of every span, each distributed load over it shared
// at the node.
Jumeau Travees_coupees(const Modele& m) {
  Jumeau j{m, Identique(m)};
  Modele& n = j.modele;
  std::vector<int> ordre(m.x.size());
  std::iota(ordre.begin(), ordre.end(), 0);
  std::sort(ordre.begin(), ordre.end(), [&](int a, int b) { return m.x[std::size_t(a)] < m.x[std::size_t(b)]; });
  for (std::size_t k = 0; k + 1 < ordre.size(); ++k) {
    const int a = ordre[k], b = ordre[k + 1];
    const double xa = m.x[std::size_t(a)], xb = m.x[std::size_t(b)], xc = xa + 0.37 * (xb - xa);
    const int c = static_cast<int>(n.x.size());
    n.x.push_back(xc);
    std::vector<Repartie> reparties;
    for (const Repartie& r : n.reparties) {
      const double x1 = n.x[std::size_t(r.a)], x2 = n.x[std::size_t(r.b)];
      if (std::min(x1, x2) < xc && xc < std::max(x1, x2)) {
        const double pc = r.pa + (xc - x1) / (x2 - x1) * (r.pb - r.pa);
        reparties.push_back({r.a, c, r.pa, pc});
        reparties.push_back({c, r.b, pc, r.pb});
      } else {
        reparties.push_back(r);
      }
    }
    n.reparties = reparties;
  }
  return j;
}

struct Transformation {
  const char* nom;
  std::function<Jumeau(const Modele&)> faire;
};

const std::vector<Transformation>& Transformations() {
  static const std::vector<Transformation> t = {
      {"inversee", Inverse},
      {"deplacee", Deplace},
      {"renumerotee", Renumerote},
      {"travees_coupees", Travees_coupees},
  };
  return t;
}

// Three spans on a clamp, a spring, a settled support, a hinge and a pin
// held by a rotational spring; a trapezoid, a uniform load, one across the
// hinge, nodal forces and a couple, and the weight.
Modele Continue() {
  Modele m;
  m.x = {0, 4, 9, 12, 15.5};
  m.appuis = {{0, 31}, {1, 22, 2e6}, {2, 12, -0.005}, {3, 50}, {4, 2}, {4, 26, 3e6}};
  m.forces = {{1, -1e4, 3e3}, {3, -2e4, 0}};
  m.reparties = {{0, 1, -5e3, -12e3}, {1, 2, -8e3, -8e3}, {2, 4, -3e3, -1e3}};
  m.poids = true;
  return m;
}

// Its left end moved and turned by imposed values, two hinges held by
// springs, a pin, a clamp; loads given from their right node.
Modele Articulee() {
  Modele m;
  m.x = {2, 5, 7.5, 10, 14};
  m.appuis = {{0, 12, 0.002}, {0, 16, -0.001}, {1, 50}, {1, 22, 5e5}, {2, 2}, {3, 50}, {3, 22, 8e5}, {4, 31}};
  m.forces = {{2, 0, -4e3}, {1, -6e3, 0}};
  m.reparties = {{4, 2, -2e3, -7e3}, {1, 0, -4e3, -1e3}};
  return m;
}

// Three sections along the beam, the weight on them, a spring and a
// settlement.
Modele Sections_variees() {
  Modele m;
  m.x = {0, 3, 6, 8, 11};
  m.sections = {{0, 2, 1.2e-2, 2e-5}, {2, 3, 8e-3, 6e-6}, {3, 4, 1e-2, 1.1e-5}};
  m.appuis = {{0, 2}, {1, 12, -0.002}, {2, 22, 3e6}, {3, 2}, {4, 31}};
  m.forces = {{2, -1.5e4, 2e3}};
  m.reparties = {{0, 2, -2e3, -6e3}, {2, 4, -5e3, -5e3}};
  m.poids = true;
  return m;
}

struct Ligne_modele {
  const char* nom;
  Modele (*modele)();
};
const Ligne_modele modeles[] = {
    {"continue", Continue}, {"articulee", Articulee}, {"sections_variees", Sections_variees}};

struct Ligne {
  const Ligne_modele* modele;
  const Transformation* transformation;
};
std::vector<Ligne> Lignes() {
  std::vector<Ligne> l;
  for (const Ligne_modele& m : modeles)
    for (const Transformation& t : Transformations()) l.push_back({&m, &t});
  return l;
}

class Metamorphose_flexion : public Poutre_essai, public ::testing::WithParamInterface<Ligne> {
 protected:
  std::vector<Noeud_r> Lancer(const Modele& m) {
    p.Reinitialiser();
    for (double x : m.x) p.noeuds.Ajouter(x);
    std::vector<Section_m> sections = m.sections;
    if (sections.empty()) sections.push_back({p.Premier_noeud() - 1, p.Dernier_noeud() - 1, 1e-2, 1e-5});
    for (const Section_m& t : sections) {
      auto* s = new TSection(t.a + 1, t.b + 1);
      s->nom = "R";
      s->aire = t.aire;
      s->inertie = t.inertie;
      s->v_sup = s->v_inf = 0.05;
      p.sections.Ajouter(s);
    }
    for (const Appui_m& a : m.appuis) Appui(a.noeud + 1, a.code, a.valeur);
    for (const Force_m& f : m.forces) Force(f.noeud + 1, f.fy, f.mz);
    // The first intensity is at the left node.
    for (const Repartie& r : m.reparties) {
      const bool a_gauche = m.x[std::size_t(r.a)] < m.x[std::size_t(r.b)];
      p.charges.Ajouter(
          TCharge_flexion::Create_trapeze(r.a + 1, r.b + 1, a_gauche ? r.pa : r.pb, a_gauche ? r.pb : r.pa));
    }
    p.charges.poids_propre = m.poids;
    p.Resoudre();
    EXPECT_TRUE(p.resultats_valides);
    std::vector<Noeud_r> r(m.x.size());
    for (std::size_t i = 0; i < m.x.size(); ++i) {
      Noeud_r& n = r[i];
      if (p.Rotations_au_noeud(std::int32_t(i + 1), n.v, n.r1, n.r2) < 2) n.r2 = n.r1;
      n.ry = n.mz = 0;
    }
    for (std::int32_t k = 1; k <= p.liaisons.nombre; ++k) {
      const TLiaison_flexion& l = *p.liaisons.Liaison(k);
      if (l.code == 50) continue;
      r[std::size_t(l.noeud - 1)].ry += l.reaction_y;
      r[std::size_t(l.noeud - 1)].mz += l.reaction_mz;
    }
    return r;
  }
};

TEST_P(Metamorphose_flexion, Meme_reponse) {
  const Modele m = GetParam().modele->modele();
  const Jumeau j = GetParam().transformation->faire(m);
  const std::vector<Noeud_r> a = Lancer(m);
  const std::vector<Noeud_r> b = Lancer(j.modele);
  double v = 0, r = 0, f = 0, c = 0;
  for (const Noeud_r& n : a) {
    v = std::max(v, std::fabs(n.v));
    r = std::max({r, std::fabs(n.r1), std::fabs(n.r2)});
    f = std::max(f, std::fabs(n.ry));
    c = std::max(c, std::fabs(n.mz));
  }
  const double s = j.c.sens, chiffres = 1e-9;
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE("node " + std::to_string(i + 1));
    const Noeud_r& y = b[std::size_t(j.c.noeuds[i])];
    EXPECT_NEAR(y.v, a[i].v, chiffres * v);
    EXPECT_NEAR(s * (s > 0 ? y.r1 : y.r2), a[i].r1, chiffres * r);
    EXPECT_NEAR(s * (s > 0 ? y.r2 : y.r1), a[i].r2, chiffres * r);
    EXPECT_NEAR(y.ry, a[i].ry, chiffres * f);
    EXPECT_NEAR(s * y.mz, a[i].mz, chiffres * c);
  }
}

INSTANTIATE_TEST_SUITE_P(Poutres, Metamorphose_flexion, ::testing::ValuesIn(Lignes()),
                         [](const ::testing::TestParamInfo<Ligne>& i) {
                           return std::string(i.param.modele->nom) + "_" + i.param.transformation->nom;
                         });

}  // namespace
