// The plate elements one at a time: rigid modes, symmetry and rank,
// constant-curvature states, local frames, mass, loads and shear terms.

#include "model/maillage/reperes_maillage.h"
#include "plane/engine/elements_plaques.h"
#include "plane/engine/tests/outils_plaques.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace essai_plaque;

namespace {

// Checks single plate elements against exact results, with no global solver. The parameterised
// suite runs on the four formulations it lists: Forme picks a skew triangle or quadrangle, Champ
// turns an analytic deflection into nodal unknowns, and the stiffness, moments, frames and loads
// that come out are compared with theory. The later tests fix one or two formulations to look at
// mass, shear terms, the thin limit, a zero side and a tiny triangle. An element's Vecteur serves
// both ways: it supplies displacements for the moments and receives nodal forces for the loads.
const std::vector<std::pair<double, double>> triangle_quelconque = {{0.1, 0.05}, {1.3, 0.2}, {0.4, 0.9}};
const std::vector<std::pair<double, double>> quadrangle_quelconque = {{0.0, 0.0}, {1.2, 0.1}, {1.4, 1.1}, {-0.1, 0.8}};

// Returns a reference to one of the two constants above, so nothing is copied. Neither shape has a
// right angle or parallel sides, which keeps terms that cancel on regular shapes in play.
const std::vector<std::pair<double, double>>& Forme(Formulation f) {
  return Triangle(f) ? triangle_quelconque : quadrangle_quelconque;
}

// Nodal (w, theta_x, theta_y) of a field w with its slopes.
void Champ(const TElement_plaque& e, const std::function<void(double, double, double&, double&, double&)>& w,
           Vecteur_element& u) {
  // The loop below writes three entries a node, only nine for a triangle, so the rest of u relies
  // on this call.
  TElement::Effacer_vecteur(u);
  for (std::int32_t i = 0; i < e.nombre_de_noeuds; ++i) {
    double v = 0, wx = 0, wy = 0;
    w(e.x[i], e.y[i], v, wx, wy);
    u[3 * i] = v;
    // Small rotations give w = theta_x y - theta_y x, hence theta_x = dw/dy and theta_y = -dw/dx.
    // The field w = x, for example, puts (x, 0, -1) at a node.
    u[3 * i + 1] = wy;
    u[3 * i + 2] = -wx;
  }
}

class Element_plaque : public ::testing::TestWithParam<Formulation> {
 protected:
  // E, nu, density and thickness in SI units; the load test repeats 7800 and 0.02 as literals, so
  // change them together.
  Plaque_materiau mat{2.1e11, 0.3, 7800, 0.02};
};

// The generator turns Nom into the test suffix; gtest needs these suffixes unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Formulations, Element_plaque,
                         ::testing::Values(Formulation::DST, Formulation::DKT, Formulation::DKQ, Formulation::MITC4),
                         [](const auto& info) { return std::string(Nom(info.param)); });

TEST_P(Element_plaque, RigidModesGiveNoForcesAndTheStiffnessHasTheirRank) {
  auto e = Element(GetParam(), mat, Forme(GetParam()));
  Matrice_element K;
  e->Matrice_de_rigidite(K);
  ASSERT_EQ(e->erreur, 0);
  const std::int32_t n = e->nombre_ddl;
  const Eigen::MatrixXd A = Dense(K, n, false);
  EXPECT_LT((A - A.transpose()).norm(), 1e-12 * A.norm());
  using F = std::function<void(double, double, double&, double&, double&)>;
  // A plate has three motions without strain: a lift and a tilt along each axis. The slopes must
  // match w, otherwise the field would bend the element and produce forces.
  const F modes[3] = {[](double, double, double& w, double& wx, double& wy) { w = 1, wx = 0, wy = 0; },
                      [](double x, double, double& w, double& wx, double& wy) { w = x, wx = 1, wy = 0; },
                      [](double, double y, double& w, double& wx, double& wy) { w = y, wx = 0, wy = 1; }};
  for (const F& m : modes) {
    Vecteur_element u;
    Champ(*e, m, u);
    const Eigen::Map<const Eigen::VectorXd> v(u, n);
    // Dividing out both norms, in effect, makes the bound independent of E, the thickness and the
    // size of the mode.
    EXPECT_LT((A * v).norm(), 1e-10 * A.norm() * v.norm());
  }
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> es(A);
  const double plus_grande = es.eigenvalues().maxCoeff();
  int nulles = 0;
  // Exactly three near-zero eigenvalues leave rank 6 for a triangle and 9 for a quadrangle. A
  // fourth would be a deformation that costs no energy; a negative eigenvalue is counted here as
  // well, so it also fails the test.
  for (Eigen::Index i = 0; i < n; ++i) nulles += es.eigenvalues()(i) < 1e-10 * plus_grande;
  EXPECT_EQ(nulles, 3);
}

TEST_P(Element_plaque, ConstantCurvaturesGiveExactMoments) {
  const double D = mat.D(), nu = 0.3;
  struct Cas {
    std::function<void(double, double, double&, double&, double&)> w;
    double Mx, My, Mxy;
  } cas[] = {
      {[](double x, double, double& w, double& wx, double& wy) { w = x * x / 2, wx = x, wy = 0; }, -D, -nu * D, 0},
      {[](double, double y, double& w, double& wx, double& wy) { w = y * y / 2, wx = 0, wy = y; }, -nu * D, -D, 0},
      {[](double x, double y, double& w, double& wx, double& wy) { w = x * y, wx = y, wy = x; }, 0, 0, -(1 - nu) * D}};
  for (const Cas& c : cas) {
    auto e = Element(GetParam(), mat, Forme(GetParam()));
    Vecteur_element u;
    Champ(*e, c.w, u);
    // Vecteur points at u rather than holding a copy, so u has to stay alive until the moments are
    // computed.
    e->Vecteur = u;
    Efforts_element rec;
    e->Efforts_internes(rec);
    ASSERT_EQ(rec.nombre, e->nombre_de_noeuds);
    for (int p = 0; p < rec.nombre; ++p) {
      EXPECT_EQ(rec.noeud[p], p + 1);
      EXPECT_NEAR(rec.valeurs[p][6], c.Mx, 1e-9 * D);
      EXPECT_NEAR(rec.valeurs[p][7], c.My, 1e-9 * D);
      EXPECT_NEAR(rec.valeurs[p][8], c.Mxy, 1e-9 * D);
      // Bending stress at the face is 6 M / h^2. With h = 0.02 the factor is 15000, which is why
      // this tolerance is wider than that of the moments.
      EXPECT_NEAR(rec.valeurs[p][0], 6 * c.Mx / (mat.h * mat.h), 1e-6 * D);
      EXPECT_EQ(rec.valeurs[p][3], 0);
      EXPECT_EQ(rec.valeurs[p][4], 0);
    }
  }
}

TEST_P(Element_plaque, AFrameAlongXChangesNothingAndATurnedFrameTurnsTheForces) {
  auto e = Element(GetParam(), mat, Forme(GetParam()));
  Matrice_element K0;
  e->Matrice_de_rigidite(K0);

  TChangements_repere_maillage reperes(nullptr);
  // The direction (1, 0) is the global x axis, so this frame is an identity: it exercises the
  // frame code without changing a term.
  reperes.Ajouter_repere(new TChangement_repere_maillage(4, 1, 0, 2));
  e->reperes = &reperes;
  Matrice_element K1;
  e->Matrice_de_rigidite(K1);
  for (int i = 0; i < 18 * 18; ++i) EXPECT_DOUBLE_EQ(K1[i], K0[i]);

  // Node 2 turned by 30 degrees: K' = T K T^T, so the forces of global
  // displacements turned into the frames are the global forces turned.
  const double a = std::numbers::pi / 6;
  reperes.Ajouter_repere(new TChangement_repere_maillage(4, std::cos(a), std::sin(a), 2));
  Matrice_element K2;
  e->Matrice_de_rigidite(K2);
  const std::int32_t n = e->nombre_ddl;
  Vecteur_element u = {}, ul, f, fl, fg;
  // Arbitrary values without symmetry, so that no rigid motion hides an error in the turned terms.
  for (std::int32_t i = 0; i < n; ++i) u[i] = std::sin(1.0 + i);
  // The chain is u to the frames, product with K', then forces back to global axes: T^T (T K T^T)
  // T u = K u, since T is orthogonal.
  e->Vecteur_vers_reperes_nodaux(u, ul);
  e->Produit_matrice_vecteur(K0, u, f);
  e->Produit_matrice_vecteur(K2, ul, fl);
  e->Vecteur_vers_global(fl, fg);
  for (std::int32_t i = 0; i < n; ++i) EXPECT_NEAR(fg[i], f[i], 1e-9 * Dense(K0, n).norm());
}

TEST_P(Element_plaque, SurfaceLoadAddsUpToThePressureTimesTheArea) {
  auto e = Element(GetParam(), mat, Forme(GetParam()));
  // Twelve entries hold the four nodes of a quadrangle; a triangle uses the first nine.
  std::vector<double> F(12, 0.0);
  e->Vecteur = F.data();
  e->Charge_surfacique(-1000);
  const double aire = e->Surface();
  double s = 0;
  for (std::int32_t i = 0; i < e->nombre_de_noeuds; ++i) {
    s += F[static_cast<std::size_t>(3 * i)];
    EXPECT_EQ(F[static_cast<std::size_t>(3 * i + 1)], 0);
    if (Triangle(GetParam())) {
      // A triangle shares the load equally, here -162.5 a node for an area of 0.4875. On the skew
      // quadrangle the shares may differ, so only their sum is checked.
      EXPECT_NEAR(F[static_cast<std::size_t>(3 * i)], -1000 * aire / 3, 1e-9);
    }
  }
  EXPECT_NEAR(s, -1000 * aire, 1e-9);
  // The weight goes to the same F, which is cleared so that the second sum holds no pressure.
  std::fill(F.begin(), F.end(), 0.0);
  e->Poids_propre();
  s = 0;
  for (std::int32_t i = 0; i < e->nombre_de_noeuds; ++i) s += F[static_cast<std::size_t>(3 * i)];
  // Weight acts towards negative w with g taken as 10, giving -1560 per unit area.
  EXPECT_NEAR(s, -7800 * 10 * 0.02 * aire, 1e-9);
}

TEST(Element_plaque_masse, TriangleMassIsTheConsistentOne) {
  Plaque_materiau mat(2.1e11, 0.3, 7800, 0.02);
  auto e = Element(Formulation::DKT, mat, triangle_quelconque);
  Matrice_element M;
  e->Matrice_de_masse(M);
  const double A = e->Surface(), m = 7800 * 0.02, I = 7800 * 0.02 * 0.02 * 0.02 / 12;
  for (int i = 1; i <= 3; ++i)
    for (int j = i; j <= 3; ++j) {
      const double f = i == j ? A / 6 : A / 12;
      EXPECT_NEAR(Terme(M, 3 * i - 2, 3 * j - 2), m * f, 1e-12);
      EXPECT_NEAR(Terme(M, 3 * i - 1, 3 * j - 1), I * f, 1e-15);
      EXPECT_NEAR(Terme(M, 3 * i, 3 * j), I * f, 1e-15);
      EXPECT_EQ(Terme(M, 3 * i - 2, 3 * j - 1), 0);
    }
}

TEST(Element_plaque_mitc4, ShearCoefficientsOfARectangle) {
  Plaque_materiau mat(2.1e11, 0.3, 7800, 0.02);
  const double a = 2, b = 0.5;
  // The corner is at (1, 1) rather than the origin, so a result depending on absolute position
  // would show.
  auto e = Element(Formulation::MITC4, mat, {{1, 1}, {1 + a, 1}, {1 + a, 1 + b}, {1, 1 + b}});
  auto& m = static_cast<TElement_MITC4&>(*e);
  // Fills the arrays read below, so it must come first. The cast above holds because Element was
  // asked for MITC4.
  m.Coefficients_cisaillement();
  const double xi[4] = {-1, 1, 1, -1}, eta[4] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(m.a[i], xi[i] * a / 2);
    EXPECT_DOUBLE_EQ(m.d[i], eta[i] * b / 2);
    EXPECT_EQ(m.b[i], 0);
    EXPECT_EQ(m.c[i], 0);
  }
}

// As the thickness goes to zero the shear terms of the DST vanish against
// the bending ones and it becomes the discrete Kirchhoff triangle.
TEST(Element_plaque_dst, ThinDstTendsToTheKirchhoffTriangleAndThickOneIsSofter) {
  double ecart_precedent = 1e300;
  // Thickness must decrease, because each gap is compared with the previous one; the starting
  // 1e300 lets the first pass.
  for (double h : {0.1, 0.01, 0.001}) {
    Plaque_materiau mat(2.1e11, 0.3, 0, h);
    auto dst = Element(Formulation::DST, mat, triangle_quelconque);
    auto dkt = Element(Formulation::DKT, mat, triangle_quelconque);
    Matrice_element K1, K2;
    dst->Matrice_de_rigidite(K1);
    dkt->Matrice_de_rigidite(K2);
    // Stiffness grows as h^3, a factor of 1e6 over this loop, so only a relative gap can be
    // compared between thicknesses.
    const double ecart = (Dense(K1, 9) - Dense(K2, 9)).norm() / Dense(K2, 9).norm();
    EXPECT_LT(ecart, ecart_precedent);
    ecart_precedent = ecart;
    // The shear flexibility lowers the energy of a bending state.
    const Eigen::VectorXd v = Eigen::VectorXd::LinSpaced(9, 0.3, 1.1);
    EXPECT_LE(v.dot(Dense(K1, 9) * v), v.dot(Dense(K2, 9) * v) * (1 + 1e-12));
  }
  EXPECT_LT(ecart_precedent, 1e-4);
}

// Sides are said, and the element named, rather than dividing by zero.
TEST(Element_plaque_erreurs, ZeroSideStopsWithTheElementNumber) {
  Plaque_materiau mat(2.1e11, 0.3, 0, 0.01);
  for (Formulation f : {Formulation::DST, Formulation::DKT}) {
    // Nodes 1 and 2 coincide: that side has length zero while the other two have length 1.
    auto e = Element(f, mat, {{0, 0}, {0, 0}, {0, 1}});
    e->numero = 17;
    Matrice_element K;
    e->Matrice_de_rigidite(K);
    EXPECT_EQ(e->erreur, TElement_plaque::erreur_cote_nul) << Nom(f);
  }
}

// The side matrix of a one-millimetre triangle in metres has a determinant
// far below 1e-10; scaled by its diagonal it still inverts.
TEST(Element_plaque_dst, MillimetreTriangleStillInvertsItsSideMatrix) {
  Plaque_materiau mat(2.1e11, 0.3, 0, 0.0005);
  auto petit = Element(Formulation::DST, mat, {{0, 0}, {0.001, 0}, {0, 0.001}});
  Matrice_element K;
  petit->Matrice_de_rigidite(K);
  EXPECT_EQ(petit->erreur, 0);
  // The same triangle 1000 times larger and thicker: rotation terms scale
  // as D and as G h L^2, both by 1e9.
  Plaque_materiau gros_mat(2.1e11, 0.3, 0, 0.5);
  auto gros = Element(Formulation::DST, gros_mat, {{0, 0}, {1, 0}, {0, 1}});
  Matrice_element G;
  gros->Matrice_de_rigidite(G);
  // Term (2, 2) couples theta_x of node 1 with itself. The factor 1e9 holds only for rotation
  // pairs; a w pair scales as D / L^2, by 1e3.
  EXPECT_NEAR(Terme(K, 2, 2) * 1e9, Terme(G, 2, 2), 1e-6 * Terme(G, 2, 2));
}

}  // namespace
