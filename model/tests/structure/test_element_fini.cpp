// Plane isoparametric elements against hand calculations: shape function
// identities, exact integration of monomials, areas, qualities, Jacobian
// ratios, constitutive matrices and the stiffness of a unit square.

#include "model/structure/element_fini.h"

#include "foundation/types_calcul.h"
#include "model/tests/outils_maillage.h"
#include "test/reponses_dialogues.h"
#include "win_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// An element of the type on its reference nodes moved by x = a + A xi.
TElement_plan Element_affine(std::int32_t type, double a11 = 2, double a12 = 0.5, double a21 = 0.3, double a22 = 1.5) {
  TElement_plan e;
  e.type_element = type;
  // Indexed by type - 10, so the type must lie between 10 and 14: type 13 reads n[3], which is 8
  // nodes.
  const std::int32_t n[] = {3, 6, 4, 8, 9};
  e.nombre_de_noeuds = n[type - 10];
  Valeurs_nodales xi = {}, eta = {};
  e.Coordonnees_reduites(xi, eta);
  for (int i = 0; i < e.nombre_de_noeuds; ++i) {
    // Mid-side nodes go through the same map as the corners, so edges stay straight and the
    // Jacobian determinant is the constant a11 a22 - a12 a21. With the defaults it is 2 * 1.5 -
    // 0.5 * 0.3 = 2.85, positive, so the element is valid. The offsets 1 and -2 move it off the
    // origin without changing any derivative.
    e.x[i] = 1 + a11 * xi[i] + a12 * eta[i];
    e.y[i] = -2 + a21 * xi[i] + a22 * eta[i];
  }
  return e;
}

struct Cas_type {
  std::int32_t type;
  std::int32_t noeuds;
  // Rule sizes and the total degree each integrates exactly.
  std::vector<std::pair<std::int32_t, std::int32_t>> regles;
};

// Types 10 and 11 live on the reference triangle and 12 to 14 on the square, which is why the
// tests branch on type <= 11. On the square the sizes are products of Gauss rules: two points per
// direction give {4, 3}, three give {9, 5}, following degree 2n - 1.
const Cas_type types[] = {
    {10, 3, {{1, 1}, {3, 2}, {6, 4}}}, {11, 6, {{1, 1}, {3, 2}, {6, 4}}}, {12, 4, {{1, 1}, {4, 3}, {9, 5}}},
    {13, 8, {{1, 1}, {4, 3}, {9, 5}}}, {14, 9, {{1, 1}, {4, 3}, {9, 5}}},
};

double Factorielle(int n) { return n <= 1 ? 1 : n * Factorielle(n - 1); }

// Integral of xi^a eta^b over the reference element.
double Integrale_exacte(std::int32_t type, int a, int b) {
  // On the triangle with corners (0, 0), (1, 0), (0, 1) the integral is a! b! / (a + b + 2)!. For
  // a = b = 0 it gives the area 1/2, for a = b = 1 it gives 1/24.
  if (type <= 11) return Factorielle(a) * Factorielle(b) / Factorielle(a + b + 2);
  // The square runs from -1 to 1 both ways, so the integral is a product of two line integrals.
  // Odd powers cancel by symmetry; a = 2, b = 0 gives 2/3 * 2 = 4/3.
  auto une = [](int p) { return p % 2 == 1 ? 0.0 : 2.0 / (p + 1); };
  return une(a) * une(b);
}

}  // namespace

TEST(Element_plan, Fonctions_de_forme_partition_kronecker_et_derivees) {
  // The first three points lie inside the reference triangle. The last two have a negative
  // coordinate, which is inside the square but outside the triangle, and the loop skips them for
  // types 10 and 11.
  const double points[][2] = {{0.1, 0.2}, {0.3, 0.25}, {0.6, 0.1}, {-0.7, 0.4}, {0.45, -0.9}};
  for (const Cas_type& c : types) {
    SCOPED_TRACE(c.type);
    TElement_plan e = Element_affine(c.type);
    Valeurs_nodales xi = {}, eta = {};
    e.Coordonnees_reduites(xi, eta);
    for (int j = 0; j < c.noeuds; ++j) {
      Valeurs_nodales N = {};
      e.Fonctions_de_forme(N, xi[j], eta[j]);
      // Each function must be 1 at its own node and 0 at the others, otherwise nodal values would
      // not be the values of the interpolated field.
      for (int i = 0; i < c.noeuds; ++i) EXPECT_NEAR(N[i], i == j ? 1 : 0, 1e-14) << i << j;
    }
    for (const auto& p : points) {
      if (c.type <= 11 && p[0] + p[1] > 1) continue;
      if (c.type <= 11 && (p[0] < 0 || p[1] < 0)) continue;
      Valeurs_nodales N = {}, dx = {}, dy = {};
      e.Derivees_fonctions_de_forme(N, dx, dy, p[0], p[1]);
      double s = 0, sx = 0, sy = 0;
      for (int i = 0; i < c.noeuds; ++i) s += N[i], sx += dx[i], sy += dy[i];
      // Functions that sum to 1 everywhere reproduce a constant field, so their derivatives must
      // sum to 0; a rigid translation then gives no strain.
      EXPECT_NEAR(s, 1, 1e-14);
      EXPECT_NEAR(sx, 0, 1e-14);
      EXPECT_NEAR(sy, 0, 1e-14);
      // Central differences have an error of order h^2 plus rounding near 1e-16 / 1e-6 = 1e-10,
      // hence the tolerance of 1e-8 below instead of 1e-14. The comparison also fixes that dx and
      // dy are derivatives in xi and eta at this stage, not yet in x and y.
      const double h = 1e-6;
      Valeurs_nodales a = {}, b = {}, c1 = {}, d = {};
      e.Fonctions_de_forme(a, p[0] + h, p[1]);
      e.Fonctions_de_forme(b, p[0] - h, p[1]);
      e.Fonctions_de_forme(c1, p[0], p[1] + h);
      e.Fonctions_de_forme(d, p[0], p[1] - h);
      for (int i = 0; i < c.noeuds; ++i) {
        EXPECT_NEAR(dx[i], (a[i] - b[i]) / (2 * h), 1e-8) << i;
        EXPECT_NEAR(dy[i], (c1[i] - d[i]) / (2 * h), 1e-8) << i;
      }
    }
  }
}

TEST(Element_plan, Regles_exactes_sur_les_monomes_de_leur_degre) {
  for (const Cas_type& c : types) {
    TElement_plan e = Element_affine(c.type);
    for (const auto& [nombre, degre] : c.regles) {
      SCOPED_TRACE(testing::Message() << c.type << " rule " << nombre);
      Points_regle xi, eta, w;
      // An ASSERT, because the sums below read the first nombre entries of the three arrays and
      // would use unset values if the rule were missing.
      ASSERT_EQ(e.Points_integration(nombre, xi, eta, w), nombre);
      for (int a = 0; a <= degre; ++a)
        for (int b = 0; b <= degre; ++b) {
          // Triangles: total degree; squares: degree in each direction.
          if (c.type <= 11 && a + b > degre) continue;
          double s = 0;
          // For a = b = 0 both powers are 1, even at a point with a zero coordinate, so the first
          // monomial checks that the weights add up to the reference area, 0.5 or 4.
          for (int k = 0; k < nombre; ++k) s += w[k] * std::pow(xi[k], a) * std::pow(eta[k], b);
          EXPECT_NEAR(s, Integrale_exacte(c.type, a, b), 1e-13) << a << " " << b;
        }
    }
  }
}

using Element_plan_messages = Catalogue_essai;

TEST_F(Element_plan_messages, Regle_quatre_points_dans_l_ordre_et_regle_absente) {
  TElement_plan e;
  e.type_element = 12;
  Points_regle xi, eta, w;
  ASSERT_EQ(e.Points_integration(4, xi, eta, w), 4);
  // The two-point Gauss abscissa 1 / sqrt(3). The table below fixes the order of the points as
  // well as their values: eta changes fastest, and the positive side comes first.
  const double g = 0.577350269189626;
  const double attendu[4][2] = {{g, g}, {g, -g}, {-g, g}, {-g, -g}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(xi[k], attendu[k][0]);
    EXPECT_DOUBLE_EQ(eta[k], attendu[k][1]);
  }
  // The reply is queued before the call because the box opens inside Points_integration. Four
  // points exist for the square but not for the triangle, so type 10 must report the missing rule
  // and return 0.
  kelm_test::Attendre_boite_message(IDOK);
  e.type_element = 10;
  EXPECT_EQ(e.Points_integration(4, xi, eta, w), 0);
  EXPECT_NE(Derniere_boite().find("Points d"), std::string::npos);
}

TEST(Element_plan, Surface_et_jacobiens_relatifs_affines_puis_distordus) {
  for (const Cas_type& c : types) {
    SCOPED_TRACE(c.type);
    TElement_plan e = Element_affine(c.type);
    const double reference = c.type <= 11 ? 0.5 : 4.0;
    // The area is the reference area times the constant determinant 2.85: 1.425 for the triangles
    // and 11.4 for the quadrilaterals.
    EXPECT_NEAR(e.Surface(), reference * (2 * 1.5 - 0.5 * 0.3), 1e-12);
    double r_min, r_max;
    e.Extremes_nodaux(r_min, r_max);
    EXPECT_NEAR(r_min, 1, 1e-12);
    EXPECT_NEAR(r_max, 1, 1e-12);
    // Pulling the second node inwards keeps the element valid but distorted.
    TElement_plan d = Element_affine(c.type);
    // A single node moves, so the map stops being affine for every type but 10 and the determinant
    // varies from node to node. The shift is small enough to keep it positive, which the zero
    // erreur confirms.
    d.x[1] -= 0.2;
    d.y[1] += 0.1;
    d.Extremes_nodaux(r_min, r_max);
    EXPECT_EQ(d.erreur, 0);
    // A three-node triangle stays affine whatever its corners.
    if (c.type == 10) EXPECT_NEAR(r_min, 1, 1e-12);
    else EXPECT_LT(r_min, 1 - 1e-3);
  }
}

TEST(Element_plan, Qualites_des_formes_simples) {
  // The first node is left unset: the helper relies on a new element having its coordinates at the
  // origin.
  auto tri3 = [](double x2, double y2, double x3, double y3) {
    TElement_plan e;
    e.type_element = 10;
    e.nombre_de_noeuds = 3;
    e.x[1] = x2, e.y[1] = y2, e.x[2] = x3, e.y[2] = y3;
    return e;
  };
  auto qua4 = [](double a, double b) {
    TElement_plan e;
    e.type_element = 12;
    e.nombre_de_noeuds = 4;
    const double x[] = {0, a, a, 0}, y[] = {0, 0, b, b};
    for (int i = 0; i < 4; ++i) e.x[i] = x[i], e.y[i] = y[i];
    return e;
  };
  TElement_plan droit = tri3(1, 0, 0, 1);
  // The expected value is 2 sqrt(3) times the inscribed radius over the longest edge. Here the
  // radius is 1 / (2 + sqrt(2)) and the edge sqrt(2), giving about 0.717; the equilateral triangle
  // below gives exactly 1.
  EXPECT_NEAR(droit.Qualite(), 2 * std::sqrt(3.0) / (2 + std::sqrt(2.0)) / std::sqrt(2.0), 1e-14);
  EXPECT_NEAR(droit.Surface(), 0.5, 1e-15);
  Valeurs_nodales r = {};
  droit.Jacobiens_relatifs(r);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i], 1, 1e-14);
  EXPECT_NEAR(tri3(1, 0, 0.5, std::sqrt(3.0) / 2).Qualite(), 1, 1e-14);
  EXPECT_NEAR(qua4(1, 1).Qualite(), 1, 1e-14);
  // This equals sqrt(2) times the short side over the diagonal, 1 and sqrt(5) here, or about
  // 0.632. The unit square reaches 1 by the same formula.
  EXPECT_NEAR(qua4(2, 1).Qualite(), std::sqrt(2.0) / std::sqrt(5.0), 1e-14);
}

TEST_F(Element_plan_messages, Triangle_horaire_echoue_avec_son_numero) {
  TElement_plan e;
  e.type_element = 10;
  e.nombre_de_noeuds = 3;
  e.numero = 37;
  // The corners (0, 0), (0, 1), (1, 0) turn clockwise, so the determinant is 0 * 0 - 1 * 1 = -1.
  e.x[1] = 0, e.y[1] = 1, e.x[2] = 1, e.y[2] = 0;
  Valeurs_nodales N = {}, dx = {}, dy = {};
  e.Derivees_fonctions_de_forme(N, dx, dy, 0.2, 0.2);
  // J starts with nines so that the zeros checked below can only come from Jacobien, which clears
  // it when the determinant is not usable.
  double det = 0, J[4] = {9, 9, 9, 9};
  e.Jacobien(dx, dy, det, J);
  EXPECT_DOUBLE_EQ(det, -1);
  EXPECT_EQ(e.erreur, 1752);
  EXPECT_NE(e.texte_erreur.find("37"), std::string::npos) << e.texte_erreur;
  for (double j : J) EXPECT_EQ(j, 0);
  EXPECT_EQ(e.Surface(), 0);
  TElement_plan inconnu;
  inconnu.type_element = 15;
  EXPECT_EQ(inconnu.Surface(), 0);
  EXPECT_EQ(inconnu.erreur, 279);
}

TEST(Element_plan, Matrice_de_comportement_par_type_de_probleme) {
  TMateriau m;
  m.Fixer_propriete(1, 200e9);
  m.Fixer_propriete(2, 0.3);
  m.Fixer_propriete(6, 45);
  const double E = m.Propriete(1), nu = m.Propriete(2), G = E / (2 * (1 + nu));
  // First diagonal term of plane strain, about 1.346 E for nu = 0.3. It grows without bound as nu
  // approaches 0.5, so the material must stay below that value.
  const double a = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu));
  const double h = 0.02, Db = E * h * h * h / 12 / (1 - nu * nu);
  struct Cas {
    std::int32_t type;
    std::int32_t ordre;
    std::vector<std::vector<double>> D;
  };
  // Type 1 is plane stress and type 2 plane strain. Type 3 adds a fourth row for the hoop strain,
  // type 4 has three bending rows followed by two shear rows with the factor 5/6, types 5 and 6
  // put property 6 on the diagonal, and type 11 the shear modulus.
  const Cas cas[] = {
      {1,
       3,
       {{E / (1 - nu * nu), nu * E / (1 - nu * nu), 0}, {nu * E / (1 - nu * nu), E / (1 - nu * nu), 0}, {0, 0, G}}},
      {2, 3, {{a, a * nu / (1 - nu), 0}, {a * nu / (1 - nu), a, 0}, {0, 0, G}}},
      {3,
       4,
       {{a, a * nu / (1 - nu), 0, a * nu / (1 - nu)},
        {a * nu / (1 - nu), a, 0, a * nu / (1 - nu)},
        {0, 0, G, 0},
        {a * nu / (1 - nu), a * nu / (1 - nu), 0, a}}},
      {4,
       5,
       {{Db, nu * Db, 0, 0, 0},
        {nu * Db, Db, 0, 0, 0},
        {0, 0, (1 - nu) * Db / 2, 0, 0},
        {0, 0, 0, 5.0 / 6 * G * h, 0},
        {0, 0, 0, 0, 5.0 / 6 * G * h}}},
      {5, 2, {{45, 0}, {0, 45}}},
      {6, 2, {{45, 0}, {0, 45}}},
      {11, 2, {{G, 0}, {0, G}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    TElement_plan e;
    // The material is a local object shared by all the elements of the test: an element borrows it
    // and must not outlive it.
    e.materiau = &m;
    e.epaisseur = h;
    e.type_de_probleme = c.type;
    e.Matrice_de_comportement();
    EXPECT_EQ(e.erreur, 0);
    EXPECT_EQ(e.ordre_comportement, c.ordre);
    // D keeps rows of 5 terms whatever the order in use, so the term (1, 0) of a 2 by 2 matrix is
    // D[5], not D[2].
    for (int i = 0; i < c.ordre; ++i)
      for (int j = 0; j < c.ordre; ++j) EXPECT_NEAR(e.D[i * 5 + j], c.D[i][j], 1e-9 * E) << i << j;
  }
  TElement_plan cadre;
  cadre.materiau = &m;
  cadre.type_de_probleme = 7;
  // A marker value: type 7 has no plane matrix, and the failure must set the order to 0 while
  // leaving D as it was.
  cadre.D[0] = 42;
  cadre.Matrice_de_comportement();
  EXPECT_EQ(cadre.erreur, 280);
  EXPECT_EQ(cadre.ordre_comportement, 0);
  EXPECT_EQ(cadre.D[0], 42);
}

namespace {

// Plane-stress stiffness of an element by its own rule, dofs (u1, v1, u2, ...).
void Rigidite(TElement_plan& e, std::int32_t points, Matrice_element& K) {
  // Ajouter_BtDB adds to K and the callers pass it uninitialised, so it has to be cleared first.
  TElement::Effacer_matrice(K);
  e.Matrice_de_comportement();
  Points_regle xi, eta, w;
  const std::int32_t n = e.Points_integration(points, xi, eta, w);
  for (int k = 0; k < n; ++k) {
    Valeurs_nodales N = {}, dx = {}, dy = {};
    e.Derivees_fonctions_de_forme(N, dx, dy, xi[k], eta[k]);
    double det = 0;
    // Turns dx and dy in place from reference to global derivatives and yields the determinant for
    // the weight. It must run before B is filled, since strains are derivatives in x and y.
    e.Derivees_globales(det, dx, dy);
    Matrice_B B = {};
    // Rows of B hold 18 terms, two for each of up to 9 nodes. Node i takes columns 2i and 2i + 1,
    // and the three rows give eps_x, eps_y and gamma_xy.
    for (int i = 0; i < e.nombre_de_noeuds; ++i) {
      B[0 * 18 + 2 * i] = dx[i];
      B[1 * 18 + 2 * i + 1] = dy[i];
      B[2 * 18 + 2 * i] = dy[i];
      B[2 * 18 + 2 * i + 1] = dx[i];
    }
    TElement_plan::Ajouter_BtDB(3, 2 * e.nombre_de_noeuds, e.D, w[k] * det * e.epaisseur, B, K);
  }
}

// Energie asks the element for its displacements through the virtual Deplacements_element, so this
// override lets a test set them by hand in u.
class Element_deplace : public TElement_plan {
 public:
  Vecteur_element u = {};
  // All 18 terms are copied whatever the number of nodes; the terms a smaller element does not use
  // stay at zero from the initialiser.
  void Deplacements_element(Vecteur_element& v) override { std::copy(u, u + 18, v); }
};

}  // namespace

TEST(Element_plan, Carre_unite_rigidite_connue_et_essai_de_la_rustine) {
  TMateriau m;
  m.Fixer_propriete(1, 1.0);
  m.Fixer_propriete(2, 0.25);
  const double nu = 0.25;
  Element_deplace e;
  e.type_element = 12;
  e.nombre_de_noeuds = 4;
  e.nombre_ddl = 8;
  e.type_de_probleme = 1;
  e.materiau = &m;
  e.epaisseur = 1;
  const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) e.x[i] = x[i], e.y[i] = y[i];
  Matrice_element K;
  Rigidite(e, 4, K);
  // k11 = E t / (1 - nu^2) (1/2 - nu/6) for a square.
  EXPECT_NEAR(Terme(K, 1, 1), (0.5 - nu / 6) / (1 - nu * nu), 1e-14);
  // Only the upper triangle is accumulated.
  EXPECT_EQ(Terme(K, 2, 1), 0);
  // A rigid motion stores nothing; a uniform strain eps_x = 1 stores
  // E / (1 - nu^2) times the area (u^T K u, no half).
  const double rigide[8] = {0, 1, 0, 1, 0, 1, 0, 1};
  // Small rotation u = -y, v = x: the corner (1, 1) moves by (-1, 1). The two parts of the shear
  // strain, -1 and +1, cancel, so no energy is stored.
  const double rotation[8] = {0, 0, 0, 1, -1, 1, -1, 0};
  std::copy(rigide, rigide + 8, e.u);
  EXPECT_NEAR(e.Energie(K), 0, 1e-14);
  std::copy(rotation, rotation + 8, e.u);
  EXPECT_NEAR(e.Energie(K), 0, 1e-14);
  const double etirement[8] = {0, 0, 1, 0, 1, 0, 0, 0};
  std::copy(etirement, etirement + 8, e.u);
  EXPECT_NEAR(e.Energie(K), 1 / (1 - nu * nu), 1e-14);
  Vecteur_element r;
  // With the lower triangle of K left at zero, the product has to use each upper term for its
  // mirror image too; otherwise u^T K u would differ from Energie.
  e.Produit_matrice_vecteur(K, e.u, r);
  double uKu = 0;
  for (int i = 0; i < 8; ++i) uKu += e.u[i] * r[i];
  EXPECT_NEAR(uKu, 1 / (1 - nu * nu), 1e-14);
  // The same strain on a distorted TRI6 patch: energy = D11 times its area.
  Element_deplace t;
  t.type_element = 11;
  t.nombre_de_noeuds = 6;
  t.nombre_ddl = 12;
  t.type_de_probleme = 1;
  t.materiau = &m;
  t.epaisseur = 1;
  // Corners and mid-side nodes alternate, and the mid-side nodes are off the middle of their
  // edges: (1.1, 0.1) instead of (1, 0.15). The edges are therefore curved and the determinant
  // varies.
  const double tx[] = {0, 1.1, 2, 1.3, 0.4, 0.1}, ty[] = {0, 0.1, 0.3, 0.8, 1.5, 0.7};
  for (int i = 0; i < 6; ++i) {
    t.x[i] = tx[i], t.y[i] = ty[i];
    // u = x and v = 0 at the nodes. An isoparametric element reproduces this field exactly, so
    // eps_x is 1 at every point even with curved edges. The energy is then D11 times the sum of w
    // det, which the 3-point rule integrates exactly because det has degree 2.
    t.u[2 * i] = tx[i];
  }
  Matrice_element Kt;
  Rigidite(t, 3, Kt);
  EXPECT_NEAR(t.Energie(Kt), t.Surface() / (1 - nu * nu), 1e-12);
  TElement vide;
  EXPECT_EQ(vide.Energie(K), 0);
}
