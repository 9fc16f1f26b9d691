// The elasticity element against hand-computed stiffness and mass terms,
// patch tests on distorted meshes, local frames, load vectors and closed
// forms of beams and thick cylinders.

#include "plane/engine/element_elasticite.h"

#include "outils_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace essai_plan;

namespace {

constexpr double pi = std::numbers::pi;

// One element of the type on the given corners (mid-side nodes at the middles).
TElement_elasticite Seul(TStructure_plane& s, std::int32_t type, const double (&xs)[9], const double (&ys)[9],
                         std::int32_t n) {
  for (std::int32_t k = 0; k < n; ++k) s.noeuds->Ajouter(new TNoeud(&s, xs[k], ys[k], 0));
  std::int32_t nn[9] = {};
  for (std::int32_t k = 0; k < n; ++k) nn[k] = k + 1;
  s.elements->Ajouter(new TElement_maille(&s, static_cast<std::uint8_t>(type), 1, nn));
  std::vector<std::int32_t> codes(18);
  for (int i = 0; i < 18; ++i) codes[i] = i + 1;
  TElement_elasticite E;
  s.elements->Vers_element_plan(1, E);
  E.Structure = &s;
  E.Preparer(codes.data());
  return E;
}

double K_sym(const Matrice_element& K, int i, int j) { return i <= j ? Terme(K, i, j) : Terme(K, j, i); }

}  // namespace

// The bilinear unit square in plane stress and plane strain: the textbook
// 8 x 8 matrix E t / (1 - nu^2) [k1 .. k8] of its first row.
TEST(Element_elasticite, Carre_unite_QUA4_rigidite_de_manuel) {
  for (std::int32_t probleme : {1, 2}) {
    TStructure_plane s;
    const double E0 = 210e3, nu0 = 0.3, t = 0.5;
    Materiau(s, probleme, E0, nu0, 0, 0, t);
    const double xs[9] = {0, 1, 1, 0}, ys[9] = {0, 0, 1, 1};
    TElement_elasticite e = Seul(s, 12, xs, ys, 4);
    Matrice_element K;
    e.Matrice_de_rigidite(K);
    ASSERT_EQ(e.erreur, 0);
    const double E = probleme == 1 ? E0 : E0 / (1 - nu0 * nu0);
    const double nu = probleme == 1 ? nu0 : nu0 / (1 - nu0);
    const double f = E * t / (1 - nu * nu);
    const double k[8] = {0.5 - nu / 6,    0.125 + nu / 8,  -0.25 - nu / 12, -0.125 + 3 * nu / 8,
                         -0.25 + nu / 12, -0.125 - nu / 8, nu / 6,          0.125 - 3 * nu / 8};
    for (int j = 1; j <= 8; ++j) EXPECT_NEAR(K_sym(K, 1, j), f * k[j - 1], 1e-9 * f) << probleme << j;
    // Upper triangle only without local frames.
    EXPECT_EQ(Terme(K, 2, 1), 0.0);
  }
}

// The right triangle (0,0), (1,0), (0,1): K = t A B^T D B with B constant.
TEST(Element_elasticite, Triangle_rectangle_TRI3_plan_et_axisymetrique) {
  {
    TStructure_plane s;
    Materiau(s, 1, 100, 0.25, 0, 0, 2);
    const double xs[9] = {0, 1, 0}, ys[9] = {0, 0, 1};
    TElement_elasticite e = Seul(s, 10, xs, ys, 3);
    Matrice_element K;
    e.Matrice_de_rigidite(K);
    const double D11 = 100 / (1 - 0.0625), D12 = 0.25 * D11, D33 = 100 / 2.5;
    // t / (4 A) = 1 with A = 1/2, t = 2.
    EXPECT_NEAR(K_sym(K, 1, 1), D11 + D33, 1e-10);
    EXPECT_NEAR(K_sym(K, 2, 2), D11 + D33, 1e-10);
    EXPECT_NEAR(K_sym(K, 1, 2), D12 + D33, 1e-10);
    EXPECT_NEAR(K_sym(K, 1, 3), -D11, 1e-10);
    EXPECT_NEAR(K_sym(K, 1, 4), -D33, 1e-10);
    EXPECT_NEAR(K_sym(K, 3, 3), D11, 1e-10);
    EXPECT_NEAR(K_sym(K, 3, 6), D12, 1e-10);
    EXPECT_NEAR(K_sym(K, 5, 5), D33, 1e-10);
  }
  {
    // (1,0), (2,0), (1,1): one point at the centroid r = 4/3, hoop row N/r.
    TStructure_plane s;
    const double E = 100, nu = 0.25;
    Materiau(s, 3, E, nu);
    const double xs[9] = {1, 2, 1}, ys[9] = {0, 0, 1};
    TElement_elasticite e = Seul(s, 10, xs, ys, 3);
    Matrice_element K;
    e.Matrice_de_rigidite(K);
    const double a = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu)), b = a * nu / (1 - nu);
    const double G = E / 2.5, r = 4.0 / 3, A = 0.5, h = 1 / (3 * r);
    // Node 1: dN/dr = -1, dN/dz = -1.
    const double k11 = 2 * pi * r * A * (a * 1 + G * 1 + 2 * b * (-1) * h + a * h * h);
    const double k22 = 2 * pi * r * A * (a + G);
    const double k12 = 2 * pi * r * A * (b * 1 + G * 1 + b * h * (-1));
    EXPECT_NEAR(K_sym(K, 1, 1), k11, 1e-10 * k11);
    EXPECT_NEAR(K_sym(K, 2, 2), k22, 1e-10 * k22);
    EXPECT_NEAR(K_sym(K, 1, 2), k12, 1e-10 * std::abs(k12));
  }
}

TEST(Element_elasticite, Masse_TRI3_un_point_et_QUA8_neuf_points) {
  TStructure_plane s;
  Materiau(s, 1, 1, 0.3, 7800, 0, 0.01);
  const double xs[9] = {0, 2, 0.5}, ys[9] = {0, 0, 1.5};
  TElement_elasticite e = Seul(s, 10, xs, ys, 3);
  Matrice_element M;
  e.Matrice_de_masse(M);
  const double m = 7800 * 0.01 * 1.5 / 9;
  for (int a = 1; a <= 3; ++a)
    for (int b = a; b <= 3; ++b) {
      EXPECT_NEAR(Terme(M, 2 * a - 1, 2 * b - 1), m, 1e-9);
      EXPECT_NEAR(Terme(M, 2 * a, 2 * b), m, 1e-9);
      EXPECT_EQ(Terme(M, 2 * a - 1, 2 * b), 0.0);
    }
  // The consistent mass of a distorted QUA8 sums to its mass, once per direction.
  TStructure_plane q;
  Materiau(q, 1, 1, 0.3, 1000, 0, 0.1);
  Grille g(q, 13, 1, 1, 0, 0, 2, 1, [](int i, int j, double& x, double& y) {
    if (i == 1 && j == 1) x += 0.4, y += 0.3;
  });
  Systeme sys(q);
  ASSERT_TRUE(sys.Assembler(true));
  EXPECT_NEAR(sys.M.sum() / 2, 1000 * 0.1 * (2 + 0.5 * 0.4 * 1 + 0.5 * 2 * 0.3), 1e-9);
}

TEST(Element_elasticite, Type_inconnu_et_jacobien_negatif) {
  TStructure_plane s;
  Materiau(s, 1, 1, 0.3);
  const double xs[9] = {0, 1, 1, 0}, ys[9] = {0, 0, 1, 1};
  TElement_elasticite e = Seul(s, 12, xs, ys, 4);
  e.type_element = 15;
  Matrice_element K;
  e.Matrice_de_rigidite(K);
  EXPECT_EQ(e.erreur, 279);
  // A weight load of an unknown type integrates nothing and is no error.
  TElement_elasticite f = Seul(s, 12, xs, ys, 4);
  std::vector<double> v(8, 0.0);
  f.type_element = 15;
  f.Vecteur = v.data();
  f.Charges_de_poids();
  EXPECT_EQ(f.erreur, 0);
  // Clockwise nodes.
  TStructure_plane r;
  Materiau(r, 1, 1, 0.3);
  const double xr[9] = {0, 0, 1, 1}, yr[9] = {0, 1, 1, 0};
  TElement_elasticite g = Seul(r, 12, xr, yr, 4);
  g.Matrice_de_rigidite(K);
  EXPECT_EQ(g.erreur, 1752);
}

// A linear displacement field imposed on the boundary of a distorted 2 x 2
// patch comes back exactly at the free interior nodes and gives one
// constant stress state at every node of every element.
struct Cas_patch {
  std::int32_t type, probleme;
};

class Patch : public testing::TestWithParam<Cas_patch> {};

TEST_P(Patch, Contraintes_constantes) {
  const auto [type, probleme] = GetParam();
  TStructure_plane s;
  const double E = 1000, nu = 0.3;
  Materiau(s, probleme, E, nu, 0, 0, 0.7);
  const double x0 = probleme == 3 ? 1.0 : 0.0;
  Grille g(s, type, 2, 2, x0, 0, 2, 2, [](int i, int j, double& x, double& y) {
    if (i == 1 && j == 1) x += 0.23, y += 0.17;
    if (i == 2 && j == 1) y -= 0.2;
  });
  Systeme sys(s);
  ASSERT_TRUE(sys.Assembler());
  // Axisymmetry: u_r = a r, u_z = b z; plane: a general linear field.
  auto champ = [&](double x, double y, double& u, double& v) {
    if (probleme == 3) {
      u = 1e-3 * x, v = -2e-3 * y;
    } else {
      u = 1e-3 + 2e-3 * x - 1e-3 * y;
      v = -0.5e-3 + 0.5e-3 * x + 3e-3 * y;
    }
  };
  std::map<std::int32_t, double> imposes;
  for (int I = 0; I <= g.Dernier_I(); ++I)
    for (int J = 0; J <= g.Dernier_J(); ++J) {
      // The rules do not integrate the radius-weighted terms exactly, so an
      // axisymmetric patch is held at every node.
      const bool bord = probleme == 3 || I == 0 || J == 0 || I == g.Dernier_I() || J == g.Dernier_J();
      const std::int32_t N = g.En(I, J);
      if (!bord || N == 0) continue;
      double u, v;
      champ(s.noeuds->Noeud(N)->x, s.noeuds->Noeud(N)->y, u, v);
      imposes[2 * N - 1] = u;
      imposes[2 * N] = v;
    }
  Eigen::VectorXd u = sys.Resoudre(imposes);
  for (std::int32_t N = 1; N <= s.noeuds->Nombre_total(); ++N) {
    if (sys.K(2 * N - 2, 2 * N - 2) == 0) continue;
    double ue, ve;
    champ(s.noeuds->Noeud(N)->x, s.noeuds->Noeud(N)->y, ue, ve);
    EXPECT_NEAR(u(2 * N - 2), ue, 1e-13) << N;
    EXPECT_NEAR(u(2 * N - 1), ve, 1e-13) << N;
  }
  // Expected stresses from D and the constant strains.
  double ex, ey, gxy, et;
  if (probleme == 3) ex = 1e-3, ey = -2e-3, gxy = 0, et = 1e-3;
  else ex = 2e-3, ey = 3e-3, gxy = -0.5e-3, et = 0;
  TElement_elasticite ref;
  ref.type_de_probleme = probleme;
  ref.materiau = s.Materiau(11);
  ref.Matrice_de_comportement();
  const double eps[4] = {ex, ey, gxy, et};
  double sig[4] = {};
  for (int i = 0; i < ref.ordre_comportement; ++i)
    for (int j = 0; j < ref.ordre_comportement; ++j) sig[i] += ref.D[i * 5 + j] * eps[j];
  if (probleme == 2) sig[3] = nu * (sig[0] + sig[1]);
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    TElement_elasticite el = sys.Element(e, u.data());
    Contraintes_element rec;
    el.Contraintes_aux_noeuds(nullptr, rec);
    ASSERT_EQ(el.erreur, 0);
    ASSERT_EQ(rec.nombre, type == 13 ? 9 : Noeuds_du_type(type));
    for (int p = 0; p < rec.nombre; ++p)
      for (int c : {0, 1, 2, 5}) EXPECT_NEAR(rec.valeurs[p][c], sig[c == 5 ? 3 : c], 1e-10) << e << p;
  }
}

INSTANTIATE_TEST_SUITE_P(Types, Patch,
                         testing::Values(Cas_patch{10, 1}, Cas_patch{11, 1}, Cas_patch{12, 1}, Cas_patch{13, 1},
                                         Cas_patch{14, 1}, Cas_patch{10, 2}, Cas_patch{11, 2}, Cas_patch{12, 2},
                                         Cas_patch{13, 2}, Cas_patch{14, 2}, Cas_patch{10, 3}, Cas_patch{11, 3},
                                         Cas_patch{12, 3}, Cas_patch{13, 3}, Cas_patch{14, 3}),
                         [](const testing::TestParamInfo<Cas_patch>& i) {
                           return "type" + std::to_string(i.param.type) + "_probleme" +
                                  std::to_string(i.param.probleme);
                         });

// A node frame turned by 30 degrees: K' = Q K Q^T keeps the strain energy
// of a displacement given in the local components, and loads land in them.
TEST(Element_elasticite, Reperes_locaux) {
  TStructure_plane s;
  Materiau(s, 1, 500, 0.2, 100, 0, 1);
  const double xs[9] = {0, 2, 1.8, 0.1}, ys[9] = {0, 0.2, 1.5, 1};
  TElement_elasticite e = Seul(s, 12, xs, ys, 4);
  Matrice_element K0;
  e.Matrice_de_rigidite(K0);
  s.Definir_repere(3, pi / 6);
  Matrice_element K1;
  e.Matrice_de_rigidite(K1);
  EXPECT_NE(Terme(K1, 2, 1), 0.0);
  const Vecteur_element ug = {0.1, -0.2, 0.3, 0.05, -0.1, 0.2, 0.4, -0.3};
  Vecteur_element ul;
  e.Vecteur_vers_local(ug, ul);
  Vecteur_element retour;
  e.Vecteur_vers_global(ul, retour);
  double w0 = 0, w1 = 0;
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j) {
      w0 += ug[i - 1] * K_sym(K0, i, j) * ug[j - 1];
      w1 += ul[i - 1] * Terme(K1, i, j) * ul[j - 1];
    }
  EXPECT_NEAR(w1, w0, 1e-10 * w0);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(retour[i], ug[i], 1e-15);
  EXPECT_NEAR(ul[4], std::cos(pi / 6) * ug[4] + std::sin(pi / 6) * ug[5], 1e-15);
  // The weight of node 3 in its frame: (-q sin, -q cos) of the global -y.
  std::vector<double> F(8, 0.0);
  e.Vecteur = F.data();
  e.Charges_de_poids();
  double total = 0;
  for (int k : {1, 3, 7}) total += F[k];
  const double f3 = std::hypot(F[4], F[5]);
  EXPECT_NEAR(F[4] / f3, -std::sin(pi / 6), 1e-12);
  EXPECT_NEAR(F[5] / f3, -std::cos(pi / 6), 1e-12);
  EXPECT_NEAR(total - f3, -100 * 10 * e.Surface(), 1e-9);
}

// Weight and rotation sums over an axisymmetric ring, against the volume
// integrals 2 pi int r dA and 2 pi int r^2 dA.
TEST(Element_elasticite, Poids_et_rotation_axisymetriques) {
  for (std::int32_t type : {10, 11, 12, 13, 14}) {
    TStructure_plane s;
    Materiau(s, 3, 1, 0.3, 2000);
    Grille g(s, type, 2, 1, 1, 0, 1, 0.5);
    std::vector<double> F(2 * static_cast<std::size_t>(s.noeuds->Nombre_total()), 0.0);
    std::vector<double> R(F.size(), 0.0);
    Systeme sys(s);
    for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
      TElement_elasticite el = sys.Element(e, F.data());
      el.Charges_de_poids();
      el.Vecteur = R.data();
      el.Charges_centrifuges(3);
    }
    double fr = 0, fz = 0, rr = 0;
    for (std::size_t i = 0; i < F.size(); i += 2) fr += F[i], fz += F[i + 1], rr += R[i];
    EXPECT_NEAR(fr, 0, 1e-9);
    // int r dA over [1, 2] x [0, 0.5] = 0.75; int r^2 dA = 7/6.
    EXPECT_NEAR(fz, -2 * pi * 0.75 * 2000 * 10, 1e-8) << type;
    // The one-point TRI3 rule is not exact for r^2.
    EXPECT_NEAR(rr, 2 * pi * 2000 * 9 * 7.0 / 6, (type == 10 ? 1e-2 : 1e-9) * rr) << type;
  }
}

// A uniform temperature rise: held everywhere the stress is the thermal
// one (also out of plane, but for plane stress), free there is none.
TEST(Element_elasticite, Dilatation_thermique) {
  const double E = 2e5, nu = 0.3, alpha = 1.2e-5, dT = 50;
  for (std::int32_t probleme : {1, 2, 3}) {
    TStructure_plane s;
    Materiau(s, probleme, E, nu, 0, alpha, 1);
    Grille g(s, 13, 2, 2, 1, 0, 1, 1);
    const std::vector<double> T(static_cast<std::size_t>(s.noeuds->Nombre_total()), dT);
    Systeme sys(s);
    ASSERT_TRUE(sys.Assembler());
    for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
      TElement_elasticite el = sys.Element(e, sys.F.data());
      el.Charges_thermiques(T.data());
    }
    const double bloque = probleme == 1 ? -E * alpha * dT / (1 - nu) : -E * alpha * dT / (1 - 2 * nu);
    Eigen::VectorXd zero = Eigen::VectorXd::Zero(sys.n);
    TElement_elasticite el = sys.Element(1, zero.data());
    Contraintes_element rec;
    el.Contraintes_aux_noeuds(T.data(), rec);
    EXPECT_NEAR(rec.valeurs[0][0], bloque, 1e-9 * std::abs(bloque)) << probleme;
    EXPECT_NEAR(rec.valeurs[0][5], probleme == 1 ? 0.0 : bloque, 1e-9 * std::abs(bloque));
    // Free: z held along the bottom, r (or x) held at one node only
    // (axisymmetric rings expand freely in r).
    std::map<std::int32_t, double> imposes;
    for (int I = 0; I <= g.Dernier_I(); ++I) imposes[2 * g.En(I, 0)] = 0;
    if (probleme != 3) imposes[2 * g.En(0, 0) - 1] = 0;
    Eigen::VectorXd u = sys.Resoudre(imposes);
    if (probleme == 3) {
      EXPECT_NEAR(u(2 * g.En(0, 0) - 2), alpha * dT * 1.0, 1e-12);
    }
    for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
      TElement_elasticite libre = sys.Element(e, u.data());
      libre.Contraintes_aux_noeuds(T.data(), rec);
      for (int p = 0; p < rec.nombre; ++p)
        for (int c : {0, 1, 2}) EXPECT_NEAR(rec.valeurs[p][c], 0, 1e-8 * std::abs(bloque)) << probleme;
    }
  }
}
