// The elasticity driver on the out-of-core solver: numbering with supports,
// axis and symmetry, imposed displacements, reactions and sums, static
// solutions against closed forms and the first frequency of a strip.

#include "plane/engine/thermo_elasticite.h"

#include "foundation/tests/dossier_donnees_temporaire.h"
#include "model/structure/liaisons.h"
#include "model/structure/reactions.h"
#include "model/structure/symetries.h"
#include "numerics/sortie_calcul.h"
#include "outils_plan.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/contraintes.h"
#include "plane/engine/masses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace essai_plan;

namespace {

constexpr double pi = std::numbers::pi;

class Sortie_essai : public TSortie_calcul {
 public:
  std::string Message(int numero) override { return "<" + std::to_string(numero) + " %s %s>"; }
  void Nouvelle_ligne() override {}
  void Ecrire_ligne(int, const std::string&) override {}
  void Ecrire_texte(int, const std::string&) override {}
  void Boite_erreur(const std::string& texte, const std::string&) override { erreurs.push_back(texte); }
  void Message_erreur(const std::string& texte) override { erreurs.push_back(texte); }
  bool Place_donnees(int64_t) override { return true; }
  double Aleatoire() override { return Tirage_aleatoire(etat); }
  std::vector<std::string> erreurs;
  uint32_t etat = 1;
};

class Calcul_plan : public Dossier_donnees_temporaire {
 protected:
  void SetUp() override {
    Dossier_donnees_temporaire::SetUp();
    liaisons = std::make_unique<TLiaisons>(&s);
  }
  std::unique_ptr<TSolveur_calcul> Solveur(std::int32_t bloc = 12000) {
    auto r = std::make_unique<TSolveur_calcul>(sortie, dossier.string() + "/essai", dossier.string() + "/$EC", bloc);
    EXPECT_TRUE(r->Demarrer("e", false));
    return r;
  }
  void Appui(std::int32_t noeud, std::int32_t genre, double valeur = 0) {
    liaisons->Ajouter(new TLiaison(noeud, genre, valeur));
  }
  // Solves one case; the solution in equation order.
  std::vector<double> Statique(TSolveur_calcul& solveur, TThermo_elasticite& calcul,
                               const TCas_de_charges_elasticite& cas, std::vector<double>& F) {
    EXPECT_TRUE(calcul.Preparer_equations());
    EXPECT_TRUE(calcul.Assembler_rigidite());
    F = calcul.Vecteur_force_cas(cas);
    std::vector<std::vector<double>> U;
    EXPECT_TRUE(calcul.Resoudre({F}, U));
    EXPECT_TRUE(sortie.erreurs.empty()) << (sortie.erreurs.empty() ? "" : sortie.erreurs[0]);
    return U.empty() ? std::vector<double>() : U[0];
  }
  double Sigma_xx(TThermo_elasticite& calcul, std::vector<double> u, std::int32_t noeud) {
    calcul.Centres_QUA8(u);
    // Back to node-dof order for the smoothing.
    std::vector<double> d(u.size(), 0.0);
    for (std::int32_t j = 1; j <= s.noeuds->Nombre_total(); ++j)
      calcul.Deplacement_noeud(j, u, d[2 * j - 2], d[2 * j - 1]);
    for (std::int32_t j = calcul.N + 1; j <= s.noeuds->Nombre_total(); ++j)
      d[2 * j - 2] = u[2 * j - 2], d[2 * j - 1] = u[2 * j - 1];
    TContraintes store(static_cast<std::uint8_t>(s.Type_de_probleme));
    std::string texte;
    EXPECT_EQ(Lisser_contraintes(s, d.data(), nullptr, s.noeuds->Nombre_total(), store, texte), 0);
    TContraintes::Enregistrement r;
    store.Lire(noeud, r);
    return r[0];
  }

  TStructure_plane s;
  std::unique_ptr<TLiaisons> liaisons;
  Sortie_essai sortie;
};

}  // namespace

// sigma = F / A and delta = F L / E A, loaded or by an imposed end
// displacement; the reactions balance the loads.
TEST_F(Calcul_plan, Barre_en_traction) {
  const double L = 4, H = 1, t = 0.1, E = 2e5, F = 300;
  for (const bool impose : {false, true}) {
    TStructure_plane& st = s;
    st.noeuds->Vider();
    st.elements->Vider();
    liaisons->Vider();
    Materiau(st, 1, E, 0.3, 0, 0, t);
    Grille g(st, 13, 8, 2, 0, 0, L, H);
    for (int J = 0; J <= g.Dernier_J(); ++J) Appui(g.En(0, J), 1);
    Appui(g.En(0, 0), 2);
    const double delta = F * L / (E * H * t);
    TCas_de_charges_elasticite cas;
    cas.numero = 1;
    const int d = g.Dernier_I();
    for (int J = 0; J < g.Dernier_J(); J += 2) {
      if (impose) continue;
      cas.Ajouter(TCharge_elasticite::Create_lineique(g.En(d, J), g.En(d, J + 1), g.En(d, J + 2), F / H, 0));
    }
    if (impose)
      for (int J = 0; J <= g.Dernier_J(); ++J) Appui(g.En(d, J), 11, delta);
    auto solveur = Solveur(200);
    TThermo_elasticite calcul(*solveur, st, liaisons.get());
    std::vector<double> f;
    const std::vector<double> u = Statique(*solveur, calcul, cas, f);
    ASSERT_FALSE(u.empty());
    EXPECT_EQ(calcul.nI, impose ? g.Dernier_J() + 1 : 0);
    double u1, u2;
    calcul.Deplacement_noeud(g.En(d, 1), u, u1, u2);
    EXPECT_NEAR(u1, delta, 1e-9 * delta) << impose;
    EXPECT_NEAR(Sigma_xx(calcul, u, g.En(d / 2, 1)), F / (H * t), 1e-6 * F / (H * t));
    calcul.Reactions_et_sommes(f, u);
    const TReactions& R = *s.Reactions;
    EXPECT_NEAR(R.Somme[0], 0, 1e-9 * F);
    EXPECT_NEAR(R.Somme[1], 0, 1e-9 * F);
    // The left edge takes -F (by dof it is the elastic force minus the load).
    double gauche = 0;
    for (std::int32_t i = 1; i <= R.nombre; ++i)
      if (s.noeuds->Noeud(R.Reaction(i)->Noeud)->x < 1e-9) gauche += R.Reaction(i)->Valeurs[0];
    EXPECT_NEAR(gauche, -F, 1e-9 * F);
  }
}

// Lame under an internal pressure through a pressure load, ends held;
// a node at a negative radius is refused.
TEST_F(Calcul_plan, Cylindre_epais_et_axe) {
  const double a = 1, b = 2, p = 1, nu = 0.3, h = 0.1;
  Materiau(s, 3, 1e3, nu);
  Grille g(s, 14, 16, 1, a, 0, b - a, h);
  for (int I = 0; I <= g.Dernier_I(); ++I) {
    Appui(g.En(I, 0), 2);
    Appui(g.En(I, 2), 2);
  }
  TCas_de_charges_elasticite cas;
  cas.numero = 1;
  // Walked downwards the left normal of the inner face points to +r.
  cas.Ajouter(TCharge_elasticite::Create_pression(g.En(0, 2), g.En(0, 1), g.En(0, 0), p));
  auto solveur = Solveur();
  TThermo_elasticite calcul(*solveur, s, liaisons.get());
  std::vector<double> f;
  const std::vector<double> u = Statique(*solveur, calcul, cas, f);
  ASSERT_FALSE(u.empty());
  // u_r(a) of the closed form with ends held (plane strain).
  const double E = 1e3, A = p * a * a / (b * b - a * a);
  const double ur = (1 + nu) / E * (A * (1 - 2 * nu) * a + A * b * b / a);
  double u1, u2;
  calcul.Deplacement_noeud(g.En(0, 1), u, u1, u2);
  EXPECT_NEAR(u1, ur, 1e-3 * ur);
  calcul.Reactions_et_sommes(f, u);
  // Radial sums do not balance (no radial support); axial ones do.
  EXPECT_NEAR(s.Reactions->Somme[1], 0, 1e-9);

  s.noeuds->Noeud(g.En(0, 0))->x = -0.1;
  auto second = Solveur();
  TThermo_elasticite refuse(*second, s, liaisons.get());
  EXPECT_FALSE(refuse.Preparer_equations());
  ASSERT_FALSE(sortie.erreurs.empty());
  EXPECT_NE(sortie.erreurs.back().find("5304 " + std::to_string(g.En(0, 0))), std::string::npos);
}

TEST_F(Calcul_plan, Numerotation_axe_symetrie_et_appuis) {
  Materiau(s, 3, 1, 0.3);
  Grille g(s, 12, 2, 2, 0, 0, 2, 2);
  s.Symetries->Fixer(42, 1, 0.0);
  const std::int32_t n = g.En(1, 1);
  Appui(n, 11, 0.5);
  Appui(n, 1);
  Appui(g.En(2, 2), 12, 0.25);
  Appui(g.En(2, 1), 21, 100);
  auto solveur = Solveur();
  TThermo_elasticite calcul(*solveur, s, liaisons.get());
  ASSERT_TRUE(calcul.Preparer_equations());
  std::int32_t a, b;
  calcul.Equations_noeud(g.En(0, 1), a, b);
  EXPECT_EQ(a, 0);  // on the axis
  EXPECT_GT(b, 0);
  calcul.Equations_noeud(g.En(1, 0), a, b);
  EXPECT_GT(a, 0);
  EXPECT_EQ(b, 0);  // on the symmetry line
  calcul.Equations_noeud(n, a, b);
  EXPECT_EQ(a, 0);  // a block after an imposed value fixes it
  calcul.Equations_noeud(g.En(2, 2), a, b);
  EXPECT_GT(b, calcul.nL);
  EXPECT_EQ(calcul.nI, 1);
  // 9 nodes, 3 on the axis, 3 on the line (one of them on both), one blocked.
  EXPECT_EQ(calcul.nL + calcul.nI, 18 - 3 - 3 - 1);
  // The spring's node gets its own reaction entry.
  const std::int32_t i = s.Reactions->Indice_noeud(g.En(2, 1));
  ASSERT_GT(i, 0);
  EXPECT_EQ(s.Reactions->Reaction(i)->Codes[0], 'A');
  EXPECT_EQ(s.Reactions->Reaction(i)->Codes[1], 'L');
}

// In-plane bending of a cantilever strip L/H = 20: f1 = 1.875^2 / (2 pi L^2)
// sqrt(EI / rho A), within the shear and rotary inertia it neglects.
TEST_F(Calcul_plan, Premiere_frequence_d_une_bande_encastree) {
  const double L = 10, H = 0.5, E = 2.1e11, rho = 7800, t = 0.01;
  Materiau(s, 1, E, 0.0, rho, 0, t);
  Grille g(s, 13, 20, 2, 0, 0, L, H);
  for (int J = 0; J <= g.Dernier_J(); ++J) Appui(g.En(0, J), 30);
  auto solveur = Solveur(2000);
  TThermo_elasticite calcul(*solveur, s, liaisons.get());
  ASSERT_TRUE(calcul.Preparer_equations());
  ASSERT_TRUE(calcul.Assembler_rigidite());
  ASSERT_TRUE(calcul.Assembler_masse());
  EXPECT_NEAR(calcul.Masse_totale, rho * L * H * t, 1e-9 * rho * L * H * t);
  std::vector<double> f;
  TParametres_valeurs_propres par{15, 2, 1e-6, 0.0};
  ASSERT_TRUE(calcul.Modes(par, f));
  const double I = t * H * H * H / 12, A = t * H;
  const double f1 = 1.875104 * 1.875104 / (2 * pi * L * L) * std::sqrt(E * I / (rho * A));
  EXPECT_NEAR(f[0], f1, 0.01 * f1);
}

// A mass given on an element goes to its real nodes, not to the node that
// happens to carry the element's number.
TEST_F(Calcul_plan, Masse_d_element_repartie) {
  Materiau(s, 1, 1, 0.3, 0, 0, 1);
  Grille g(s, 12, 2, 1, 0, 0, 2, 1);
  auto solveur = Solveur();
  TThermo_elasticite calcul(*solveur, s, liaisons.get());
  TMasses_elements_finis masses;
  masses.Ajouter(new TMasse_elements_finis(TMasse_elements_finis::element, 8.0, 2));
  calcul.Masses = &masses;
  ASSERT_TRUE(calcul.Preparer_equations());
  ASSERT_TRUE(calcul.Assembler_masse());
  EXPECT_DOUBLE_EQ(calcul.Masse_totale, 8.0);
  TMatrice_globale* M = solveur->seconde_matrice;
  ASSERT_TRUE(M->Ouvrir());
  M->Lire_vecteur();
  std::int32_t a, b;
  calcul.Equations_noeud(1, a, b);
  EXPECT_EQ(M->Terme_vecteur(a), 0.0);
  const TElement_maille* el = s.elements->Element(2);
  calcul.Equations_noeud(el->noeuds[2], a, b);
  EXPECT_DOUBLE_EQ(M->Terme_vecteur(a), 2.0);
  EXPECT_DOUBLE_EQ(M->Terme_vecteur(b), 2.0);
  M->Fermer();
}

// A thin disc spinning about its axis: hoop stress at the centre
// (3 + nu) rho w^2 b^2 / 8 of the plane-stress solution.
TEST_F(Calcul_plan, Disque_mince_en_rotation) {
  const double b = 1, h = 0.02, rho = 7800, w = 100, nu = 0.3;
  Materiau(s, 3, 2e11, nu, rho);
  Grille g(s, 13, 20, 1, 0, 0, b, h);
  Appui(g.En(0, 0), 2);
  TCas_de_charges_elasticite cas;
  cas.numero = 1;
  cas.Fixer_inertie(w);
  auto solveur = Solveur();
  TThermo_elasticite calcul(*solveur, s, liaisons.get());
  std::vector<double> f;
  std::vector<double> u = Statique(*solveur, calcul, cas, f);
  ASSERT_FALSE(u.empty());
  calcul.Centres_QUA8(u);
  const std::vector<double> d = calcul.Solution_par_ddl(u);
  TContraintes store(3);
  std::string texte;
  ASSERT_EQ(Lisser_contraintes(s, d.data(), nullptr, s.noeuds->Nombre_total(), store, texte), 0);
  TContraintes::Enregistrement r;
  store.Lire(g.En(0, 1), r);
  const double attendu = (3 + nu) * rho * w * w * b * b / 8;
  EXPECT_NEAR(r[5], attendu, 0.02 * attendu);
}

// Kirsch: a quarter of a plate 20 hole diameters wide under a tension of 1
// along x; the hoop stress at the top of the hole is 3 (the finite width
// adds a fraction of a percent).
TEST_F(Calcul_plan, Trou_de_Kirsch) {
  const double a = 1, W = 20 * a;  // half-width, ten diameters
  Materiau(s, 1, 2e5, 0.3, 0, 0, 1);
  const int nr = 16, na = 24;
  // Lattice (I, J): I radial with a cubic grading towards the hole, J round it.
  Grille g(s, 13, nr, na, 0, 0, 1, 1, [&](int, int, double& x, double& y) {
    const double t = std::numbers::pi / 2 * y, r = x * x * x;
    const double c = std::cos(t), sn = std::sin(t), R = W / std::max(c, sn);
    x = ((1 - r) * a + r * R) * c;
    y = ((1 - r) * a + r * R) * sn;
  });
  // The mid-side nodes follow the curved hole.
  for (int J = 0; J <= g.Dernier_J(); ++J) {
    TNoeud* p = s.noeuds->Noeud(g.En(0, J));
    const double t = std::numbers::pi / 2 * J / g.Dernier_J();
    p->x = a * std::cos(t), p->y = a * std::sin(t);
  }
  for (int I = 0; I <= g.Dernier_I(); ++I) {
    Appui(g.En(I, 0), 2);
    Appui(g.En(I, g.Dernier_J()), 1);
  }
  TCas_de_charges_elasticite cas;
  cas.numero = 1;
  const int d = g.Dernier_I();
  for (int J = 0; J < g.Dernier_J() / 2; J += 2)
    cas.Ajouter(TCharge_elasticite::Create_lineique(g.En(d, J), g.En(d, J + 1), g.En(d, J + 2), 1, 0));
  auto solveur = Solveur();
  TThermo_elasticite calcul(*solveur, s, liaisons.get());
  std::vector<double> f;
  std::vector<double> u = Statique(*solveur, calcul, cas, f);
  ASSERT_FALSE(u.empty());
  EXPECT_NEAR(Sigma_xx(calcul, u, g.En(0, g.Dernier_J())), 3.0, 0.03 * 3.0);
}

namespace {

// The elliptic membrane of the usual benchmark: a quarter between the
// ellipses (x/2)^2 + y^2 = 1 and (x/3.25)^2 + (y/2.75)^2 = 1, thickness 0.1,
// 10 MPa of outward traction on the outer edge; sigma_yy at D = (2, 0) is
// 92.7 MPa. Every node, mid-side ones too, lies on the mapping, so the
// sides follow the ellipses.
double Membrane_elliptique(TStructure_plane& s, TLiaisons& liaisons, Sortie_essai& sortie, const std::string& dossier,
                           std::int32_t type, int nr, int na) {
  Materiau(s, 1, 210e3, 0.3, 0, 0, 0.1);
  Grille g(s, type, nr, na, 0, 0, 1, 1);
  auto placer = [&](int I, int J, TNoeud* p) {
    const double u = double(I) / g.Dernier_I(), t = std::numbers::pi / 2 * J / g.Dernier_J();
    p->x = (1 - u) * 2 * std::cos(t) + u * 3.25 * std::cos(t);
    p->y = (1 - u) * 1 * std::sin(t) + u * 2.75 * std::sin(t);
  };
  for (const auto& [ij, n] : g.index) placer(ij.first, ij.second, s.noeuds->Noeud(n));
  // QUA8 centres between their corners.
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    TElement_maille* el = s.elements->Element(e);
    if (el->type_element != 13) continue;
    double xc = 0, yc = 0;
    for (int k = 0; k < 8; ++k) {
      const double w = k % 2 == 0 ? -0.25 : 0.5;
      xc += w * s.noeuds->Noeud(el->noeuds[k])->x;
      yc += w * s.noeuds->Noeud(el->noeuds[k])->y;
    }
    s.noeuds->Noeud(el->noeuds[8])->Definir_coordonnees(xc, yc);
  }
  for (int I = 0; I <= g.Dernier_I(); ++I) {
    liaisons.Ajouter(new TLiaison(g.En(I, 0), 2, 0));
    liaisons.Ajouter(new TLiaison(g.En(I, g.Dernier_J()), 1, 0));
  }
  TCas_de_charges_elasticite cas;
  cas.numero = 1;
  const int d = g.Dernier_I(), m = g.m;
  // Walked clockwise the left normal points outwards.
  for (int J = g.Dernier_J(); J > 0; J -= m)
    cas.Ajouter(TCharge_elasticite::Create_pression(g.En(d, J), g.En(d, J - 1), m == 2 ? g.En(d, J - 2) : 0, 10));
  TSolveur_calcul solveur(sortie, dossier + "/le1", dossier + "/$EC");
  EXPECT_TRUE(solveur.Demarrer("e", false));
  TThermo_elasticite calcul(solveur, s, &liaisons);
  EXPECT_TRUE(calcul.Preparer_equations());
  EXPECT_TRUE(calcul.Assembler_rigidite());
  const std::vector<double> F = calcul.Vecteur_force_cas(cas);
  std::vector<std::vector<double>> U;
  EXPECT_TRUE(calcul.Resoudre({F}, U));
  if (U.empty()) return 0;
  calcul.Centres_QUA8(U[0]);
  const std::vector<double> dd = calcul.Solution_par_ddl(U[0]);
  TContraintes store(1);
  std::string texte;
  EXPECT_EQ(Lisser_contraintes(s, dd.data(), nullptr, s.noeuds->Nombre_total(), store, texte), 0);
  TContraintes::Enregistrement r;
  store.Lire(g.En(0, 0), r);
  return r[0];
}

}  // namespace

TEST_F(Calcul_plan, Membrane_elliptique_LE1) {
  auto calcul = [&](std::int32_t type, int nr, int na) {
    TStructure_plane m;
    TLiaisons l(&m);
    return Membrane_elliptique(m, l, sortie, dossier.string(), type, nr, na);
  };
  for (std::int32_t type : {13, 14}) EXPECT_NEAR(calcul(type, 6, 12), 92.7, 0.02 * 92.7) << type;
  for (std::int32_t type : {10, 12}) {
    const double grossier = std::abs(calcul(type, 4, 8) - 92.7);
    const double fin = std::abs(calcul(type, 12, 24) - 92.7);
    EXPECT_LT(fin, grossier) << type;
  }
}

// Lame in plane strain on a quarter ring whose sides follow the circles.
TEST_F(Calcul_plan, Cylindre_epais_de_Lame_deformation_plane) {
  const double a = 1, b = 2, p = 1, nu = 0.3;
  Materiau(s, 2, 1e3, nu, 0, 0, 1);
  Grille g(s, 14, 12, 12, 0, 0, 1, 1);
  for (const auto& [ij, n] : g.index) {
    const double r = a + (b - a) * ij.first / g.Dernier_I(), t = std::numbers::pi / 2 * ij.second / g.Dernier_J();
    s.noeuds->Noeud(n)->Definir_coordonnees(r * std::cos(t), r * std::sin(t));
  }
  for (int I = 0; I <= g.Dernier_I(); ++I) {
    Appui(g.En(I, 0), 2);
    Appui(g.En(I, g.Dernier_J()), 1);
  }
  TCas_de_charges_elasticite cas;
  cas.numero = 1;
  // Walked clockwise round the hole, the left normal points into the ring.
  for (int J = g.Dernier_J(); J > 0; J -= 2)
    cas.Ajouter(TCharge_elasticite::Create_pression(g.En(0, J), g.En(0, J - 1), g.En(0, J - 2), p));
  auto solveur = Solveur();
  TThermo_elasticite calcul(*solveur, s, liaisons.get());
  std::vector<double> f;
  std::vector<double> u = Statique(*solveur, calcul, cas, f);
  ASSERT_FALSE(u.empty());
  calcul.Centres_QUA8(u);
  const std::vector<double> d = calcul.Solution_par_ddl(u);
  TContraintes store(2);
  std::string texte;
  ASSERT_EQ(Lisser_contraintes(s, d.data(), nullptr, s.noeuds->Nombre_total(), store, texte), 0);
  TContraintes::Enregistrement ra, rb;
  store.Lire(g.En(0, 0), ra);
  store.Lire(g.En(g.Dernier_I(), 0), rb);
  const double sz = 2 * nu * p * a * a / (b * b - a * a);
  EXPECT_NEAR(ra[0], 5.0 / 3, 0.01 * 5 / 3);
  EXPECT_NEAR(ra[1], -1, 0.01);
  EXPECT_NEAR(rb[0], 2.0 / 3, 0.01 * 2 / 3);
  // sigma_zz is the same everywhere; away from the loaded face.
  TContraintes::Enregistrement rm;
  store.Lire(g.En(g.Dernier_I() / 2, g.Dernier_J() / 2), rm);
  EXPECT_NEAR(rm[5], sz, 0.01 * sz);
}

// Local frames through a whole run: every node of a bar turned by 30
// degrees, supports and loads given in those frames, gives the bar's
// global answer back (displacements, reactions and sums in global
// components).
TEST_F(Calcul_plan, Reperes_locaux_sur_tous_les_noeuds) {
  const double L = 4, H = 1, E = 1e3, F = 2;
  Materiau(s, 1, E, 0.0, 0, 0, 1);
  Grille g(s, 12, 4, 1, 0, 0, L, H);
  const double a = std::numbers::pi / 6, c = std::cos(a), sn = std::sin(a);
  for (std::int32_t j = 1; j <= s.noeuds->nombre; ++j) s.Definir_repere(j, a);
  // Held along x at the left: in the local frame both components.
  for (int J = 0; J <= 1; ++J) Appui(g.En(0, J), 30);
  TCas_de_charges_elasticite cas;
  cas.numero = 1;
  // A global force (F/2, 0) at each right node, as local components.
  for (int J = 0; J <= 1; ++J) cas.Ajouter(TCharge_elasticite::Create_nodale(g.En(4, J), F / 2, 0));
  auto solveur = Solveur();
  TThermo_elasticite calcul(*solveur, s, liaisons.get());
  std::vector<double> f;
  std::vector<double> u = Statique(*solveur, calcul, cas, f);
  ASSERT_FALSE(u.empty());
  // Nodal loads are turned into the nodes' frames.
  EXPECT_NEAR(f[2 * g.En(4, 0) - 2], c * F / 2, 1e-12);
  EXPECT_NEAR(f[2 * g.En(4, 0) - 1], -sn * F / 2, 1e-12);
  double u1, u2;
  calcul.Deplacement_noeud(g.En(4, 1), u, u1, u2);
  // With nu = 0 and both left nodes pinned: u = F L / (E H), v = 0.
  EXPECT_NEAR(u1, F * L / (E * H), 1e-9);
  EXPECT_NEAR(u2, 0, 1e-9);
  calcul.Reactions_et_sommes(f, u);
  const TReactions& R = *s.Reactions;
  EXPECT_NEAR(R.Somme[0], 0, 1e-9);
  EXPECT_NEAR(R.Somme[1], 0, 1e-9);
  EXPECT_NEAR(R.Somme_reactions[0], -F, 1e-9);
}

// The total mass and the volumes of the energy shares come from the
// elements' shapes, whatever frames their nodes have: a hexagon of side 1
// with three nodes turned by 30 degrees weighs rho (3 sqrt(3) / 2) t, and
// framed grids of every type, plane and axisymmetric, their exact mass;
// the energy shares of one global field are those of the unframed model.
TEST_F(Calcul_plan, Masse_totale_avec_reperes_nodaux) {
  const double rho = 7800, t = 0.01, a = pi / 6;
  struct Cas {
    std::int32_t probleme, type;  // type 0: the hexagon of 6 TRI3
    double masse;
  };
  const double anneau = rho * pi * (1.5 * 1.5 - 1) * 0.2;
  const Cas table[] = {{1, 0, rho * 3 * std::sqrt(3.0) / 2 * t},
                       {1, 10, rho * t * 0.1},
                       {1, 13, rho * t * 0.1},
                       {3, 10, anneau},
                       {3, 11, anneau},
                       {3, 12, anneau},
                       {3, 13, anneau},
                       {3, 14, anneau}};
  for (const Cas& c : table) {
    std::vector<double> parts[2][2];
    for (const bool reperes : {false, true}) {
      s.Effacer();
      Materiau(s, c.probleme, 2e11, 0.3, rho, 0, t);
      if (c.type == 0) {
        s.noeuds->Ajouter(new TNoeud(&s, 0, 0, 0));
        for (int k = 0; k < 6; ++k) s.noeuds->Ajouter(new TNoeud(&s, std::cos(k * pi / 3), std::sin(k * pi / 3), 0));
        for (std::int32_t k = 0; k < 6; ++k) Grille::Ajouter(s, 10, {1, 2 + k, 2 + (k + 1) % 6});
      } else {
        Grille(s, c.type, 2, 2, 1, 0, 0.5, 0.2);
      }
      if (reperes)
        for (std::int32_t j = 2; j <= s.noeuds->nombre; j += 2) s.Definir_repere(j, a);
      auto solveur = Solveur();
      TThermo_elasticite calcul(*solveur, s, liaisons.get());
      ASSERT_TRUE(calcul.Preparer_equations());
      ASSERT_TRUE(calcul.Assembler_masse());
      EXPECT_NEAR(calcul.Masse_totale, c.masse, 1e-9 * c.masse) << c.probleme << " " << c.type << " " << reperes;
      // The field (x y, x) in the nodes' components.
      std::vector<double> v(static_cast<std::size_t>(solveur->n), 0.0);
      for (std::int32_t j = 1; j <= calcul.N; ++j) {
        const TNoeud* p = s.noeuds->Noeud(j);
        const double g1 = p->x * p->y, g2 = p->x;
        double R[4];
        s.Rotation_noeud(j, R);
        std::int32_t e1, e2;
        calcul.Equations_noeud(j, e1, e2);
        v[static_cast<std::size_t>(e1 - 1)] = R[0] * g1 + R[1] * g2;
        v[static_cast<std::size_t>(e2 - 1)] = R[2] * g1 + R[3] * g2;
      }
      calcul.Parts_d_energie(v, parts[reperes][0], parts[reperes][1]);
    }
    for (int k = 0; k < 2; ++k)
      for (std::size_t e = 0; e < parts[0][k].size(); ++e)
        EXPECT_NEAR(parts[1][k][e], parts[0][k][e], 1e-9) << c.probleme << " " << c.type << " " << e;
  }
}
