// Finite-element base and the plane isoparametric element.

#include "model/structure/element_fini.h"

#include "foundation/textes.h"
#include "foundation/types_calcul.h"

#include <algorithm>
#include <cmath>

// Computes element products and energies, and for plane elements the shape functions, integration
// points, Jacobian, material matrix and shape checks. Types 10 and 11 are triangles with 3 and 6
// nodes, 12 to 14 quadrangles with 4, 8 and 9. Shape function derivatives in reduced coordinates
// go to Jacobien, which combines them with the node positions, and area, global derivatives and
// nodal checks build on its determinant. Element matrices are 18 x 18 and used through their upper
// triangle only. Failures are recorded in erreur, which these methods set but do not clear.
void TElement::Deplacements_element(Vecteur_element&) {}
void TElement::Matrice_de_rigidite(Matrice_element&) {}
void TElement::Matrice_de_masse(Matrice_element&) {}

void TElement::Effacer_matrice(Matrice_element& K) { std::fill(K, K + 18 * 18, 0.0); }

void TElement::Effacer_vecteur(Vecteur_element& v) { std::fill(v, v + 18, 0.0); }

namespace {

// Reads the mirrored term below the diagonal, since Ajouter_BtDB fills only terms with row <=
// column.
double Terme_superieur(const Matrice_element& K, std::int32_t i, std::int32_t j) {
  return i <= j ? Terme(K, i, j) : Terme(K, j, i);
}

}  // namespace

// The result is cleared before u is read, so u and r must not be the same array. Entries beyond
// nombre_ddl stay 0.
void TElement::Produit_matrice_vecteur(const Matrice_element& K, const Vecteur_element& u, Vecteur_element& r) const {
  const std::int32_t n = std::clamp(nombre_ddl, 0, 18);
  Effacer_vecteur(r);
  for (std::int32_t i = 1; i <= n; ++i) {
    double s = 0;
    for (std::int32_t j = 1; j <= n; ++j) s += Terme_superieur(K, i, j) * u[j - 1];
    r[i - 1] = s;
  }
}

// Sums u[i] A[i][j] u[j] over the full symmetric matrix, so each off-diagonal pair counts twice.
// An element that supplies no displacements gives 0, because u starts at zero.
double TElement::Energie(const Matrice_element& A) {
  Vecteur_element u = {};
  Deplacements_element(u);
  const std::int32_t n = std::clamp(nombre_ddl, 0, 18);
  double e = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = 1; j <= n; ++j) e += u[i - 1] * Terme_superieur(A, i, j) * u[j - 1];
  return e;
}

double TElement::Energie_de_deformation() {
  Matrice_element K = {};
  Matrice_de_rigidite(K);
  return Energie(K);
}

double TElement::Energie_cinetique() {
  Matrice_element M = {};
  Matrice_de_masse(M);
  return Energie(M);
}

// ---------------------------------------------------------------- plane element

namespace {

// Nodes run around the edge, corners and midsides in turn: the 6-node triangle has its corners at
// indices 0, 2 and 4. The quadrangle ends with its centre at index 8, so the 8-node element uses
// the first 8 entries. The shape functions and Coins rely on this order.
constexpr double xi_tri6[6] = {0, 0.5, 1, 0.5, 0, 0};
constexpr double eta_tri6[6] = {0, 0, 0, 0.5, 1, 0.5};
constexpr double xi_qua9[9] = {-1, 0, 1, 1, 1, 0, -1, -1, 0};
constexpr double eta_qua9[9] = {-1, -1, -1, 0, 1, 1, 1, 0, 0};
// One-dimensional node (0: -1, 1: 0, 2: +1) of each QUA9 node, in xi then eta.
constexpr int ix_qua9[9] = {0, 1, 2, 2, 2, 1, 0, 0, 1};
constexpr int iy_qua9[9] = {0, 0, 0, 1, 2, 2, 2, 1, 1};

bool Est_triangle(std::int32_t type) { return type == 10 || type == 11; }

}  // namespace

// All 9 slots are copied whatever the node count, so entries past nombre_de_noeuds mean nothing.
void TElement_plan::Coordonnees_noeuds(Valeurs_nodales& Xn, Valeurs_nodales& Yn) const {
  std::copy(x, x + 9, Xn);
  std::copy(y, y + 9, Yn);
}

// An unknown type leaves both arrays untouched, so callers should initialise them.
void TElement_plan::Coordonnees_reduites(Valeurs_nodales& Xi, Valeurs_nodales& Eta) const {
  switch (type_element) {
    case 10:
      Xi[0] = 0, Eta[0] = 0;
      Xi[1] = 1, Eta[1] = 0;
      Xi[2] = 0, Eta[2] = 1;
      break;
    case 11:
      std::copy(xi_tri6, xi_tri6 + 6, Xi);
      std::copy(eta_tri6, eta_tri6 + 6, Eta);
      break;
    case 12:
      Xi[0] = -1, Eta[0] = -1;
      Xi[1] = 1, Eta[1] = -1;
      Xi[2] = 1, Eta[2] = 1;
      Xi[3] = -1, Eta[3] = 1;
      break;
    case 13:
      std::copy(xi_qua9, xi_qua9 + 8, Xi);
      std::copy(eta_qua9, eta_qua9 + 8, Eta);
      break;
    case 14:
      std::copy(xi_qua9, xi_qua9 + 9, Xi);
      std::copy(eta_qua9, eta_qua9 + 9, Eta);
      break;
    default: break;
  }
}

// Returns the number of points written, or 0 after an error message when the element has no rule
// with that many points. Triangles accept 1, 3 or 6, quadrangles 1, 4 or 9.
std::int32_t TElement_plan::Points_integration(std::int32_t nombre, Points_regle& Xi, Points_regle& Eta,
                                               Points_regle& Poids) const {
  std::int32_t n = 0;
  if (Est_triangle(type_element)) {
    if (nombre == 1) {
      // Triangle weights add up to 0.5, the area of the reference triangle, so the sum of weight
      // times determinant gives the area with no further factor.
      Xi[0] = 1.0 / 3.0, Eta[0] = 1.0 / 3.0, Poids[0] = 0.5;
      n = 1;
    } else if (nombre == 3) {
      const double a = 1.0 / 6.0, b = 2.0 / 3.0, w = 1.0 / 6.0;
      Xi[0] = a, Eta[0] = a;
      Xi[1] = b, Eta[1] = a;
      Xi[2] = a, Eta[2] = b;
      Poids[0] = Poids[1] = Poids[2] = w;
      n = 3;
    } else if (nombre == 6) {
      const double a = 0.445948490915965, wa = 0.111690794839005;
      const double b = 0.091576213509771, wb = 0.054975871827661;
      // Two groups of three points, each group sharing a weight: 3 x (0.11169 + 0.05498) = 0.5.
      const double p[6][3] = {{a, a, wa}, {1 - 2 * a, a, wa}, {a, 1 - 2 * a, wa},
                              {b, b, wb}, {1 - 2 * b, b, wb}, {b, 1 - 2 * b, wb}};
      for (int k = 0; k < 6; ++k) Xi[k] = p[k][0], Eta[k] = p[k][1], Poids[k] = p[k][2];
      n = 6;
    }
  } else if (type_element >= 12 && type_element <= 14) {
    // The quadrangle rule is a product of one-dimensional rules, so 9 points mean 3 per direction.
    // Eta varies fastest.
    const std::int32_t m = nombre == 1 ? 1 : nombre == 4 ? 2 : nombre == 9 ? 3 : 0;
    if (m > 0) {
      double a[3], w[3];
      Points_de_gauss(m, a, w);
      for (std::int32_t i = 0; i < m; ++i)
        for (std::int32_t j = 0; j < m; ++j, ++n) {
          Xi[n] = a[i];
          Eta[n] = a[j];
          Poids[n] = w[i] * w[j];
        }
    }
  }
  if (n == 0) Message_erreur(Message_numero(8937));
  return n;
}

void TElement_plan::Fonctions_de_forme(Valeurs_nodales& N, double xi, double eta) const {
  Valeurs_nodales dx, dy;
  Derivees_fonctions_de_forme(N, dx, dy, xi, eta);
}

// Fills only the entries of the element's own nodes, and none for an unknown type; callers that
// sum over nodes therefore start from zeroed arrays.
void TElement_plan::Derivees_fonctions_de_forme(Valeurs_nodales& N, Valeurs_nodales& dN_dxi, Valeurs_nodales& dN_deta,
                                                double xi, double eta) const {
  // Third area coordinate of the triangle, equal to 1 at the first node. Its derivative is -1 in
  // both xi and eta, which explains the 1 - 4 * L terms below.
  const double L = 1 - xi - eta;
  switch (type_element) {
    case 10: {
      const double n[3] = {L, xi, eta}, dx[3] = {-1, 1, 0}, dy[3] = {-1, 0, 1};
      std::copy(n, n + 3, N);
      std::copy(dx, dx + 3, dN_dxi);
      std::copy(dy, dy + 3, dN_deta);
      break;
    }
    case 11: {
      const double n[6] = {L * (2 * L - 1), 4 * L * xi,          xi * (2 * xi - 1),
                           4 * xi * eta,    eta * (2 * eta - 1), 4 * eta * L};
      const double dx[6] = {1 - 4 * L, 4 * (L - xi), 4 * xi - 1, 4 * eta, 0, -4 * eta};
      const double dy[6] = {1 - 4 * L, -4 * xi, 0, 4 * xi, 4 * eta - 1, 4 * (L - eta)};
      std::copy(n, n + 6, N);
      std::copy(dx, dx + 6, dN_dxi);
      std::copy(dy, dy + 6, dN_deta);
      break;
    }
    case 12: {
      const double n[4] = {(1 - xi) * (1 - eta) / 4, (1 + xi) * (1 - eta) / 4, (1 + xi) * (1 + eta) / 4,
                           (1 - xi) * (1 + eta) / 4};
      const double dx[4] = {-(1 - eta) / 4, (1 - eta) / 4, (1 + eta) / 4, -(1 + eta) / 4};
      const double dy[4] = {-(1 - xi) / 4, -(1 + xi) / 4, (1 + xi) / 4, (1 - xi) / 4};
      std::copy(n, n + 4, N);
      std::copy(dx, dx + 4, dN_dxi);
      std::copy(dy, dy + 4, dN_deta);
      break;
    }
    case 13: {
      const double n[8] = {(1 - xi) * (1 - eta) * (-1 - xi - eta) / 4, (1 - xi * xi) * (1 - eta) / 2,
                           (1 + xi) * (1 - eta) * (xi - eta - 1) / 4,  (1 + xi) * (1 - eta * eta) / 2,
                           (1 + xi) * (1 + eta) * (xi + eta - 1) / 4,  (1 - xi * xi) * (1 + eta) / 2,
                           (1 - xi) * (1 + eta) * (eta - xi - 1) / 4,  (1 - xi) * (1 - eta * eta) / 2};
      const double dx[8] = {
          (2 * xi + eta) * (1 - eta) / 4, -xi * (1 - eta), (2 * xi - eta) * (1 - eta) / 4, (1 - eta * eta) / 2,
          (2 * xi + eta) * (1 + eta) / 4, -xi * (1 + eta), (2 * xi - eta) * (1 + eta) / 4, -(1 - eta * eta) / 2};
      const double dy[8] = {
          (1 - xi) * (2 * eta + xi) / 4, -(1 - xi * xi) / 2, (1 + xi) * (2 * eta - xi) / 4, -eta * (1 + xi),
          (1 + xi) * (2 * eta + xi) / 4, (1 - xi * xi) / 2,  (1 - xi) * (2 * eta - xi) / 4, -eta * (1 - xi)};
      std::copy(n, n + 8, N);
      std::copy(dx, dx + 8, dN_dxi);
      std::copy(dy, dy + 8, dN_deta);
      break;
    }
    case 14: {
      double nx[3], dnx[3], ny[3], dny[3];
      Fonctions_de_forme_1d(3, nx, dnx, xi);
      Fonctions_de_forme_1d(3, ny, dny, eta);
      for (int k = 0; k < 9; ++k) {
        // Each function is a product of two one-dimensional ones: node index 3, at (1, 0), takes
        // nx[2] * ny[1].
        const int i = ix_qua9[k], j = iy_qua9[k];
        N[k] = nx[i] * ny[j];
        dN_dxi[k] = dnx[i] * ny[j];
        dN_deta[k] = nx[i] * dny[j];
      }
      break;
    }
    default: break;
  }
}

// J holds dx/dxi, dy/dxi, dx/deta, dy/deta in that order. A flat element, or one whose nodes run
// clockwise, gives a determinant below the threshold; J is then zeroed and erreur set, while det
// keeps the computed value.
void TElement_plan::Jacobien(const Valeurs_nodales& dN_dxi, const Valeurs_nodales& dN_deta, double& det,
                             double (&J)[4]) {
  double j1 = 0, j2 = 0, j3 = 0, j4 = 0;
  const std::int32_t n = std::clamp(nombre_de_noeuds, 0, 9);
  for (std::int32_t i = 0; i < n; ++i) {
    j1 += dN_dxi[i] * x[i];
    j2 += dN_dxi[i] * y[i];
    j3 += dN_deta[i] * x[i];
    j4 += dN_deta[i] * y[i];
  }
  det = j1 * j4 - j2 * j3;
  const double seuil = Parametres_calcul != nullptr ? Parametres_calcul->seuil_pivot : 1e-12;
  if (det >= seuil) {
    J[0] = j1, J[1] = j2, J[2] = j3, J[3] = j4;
  } else {
    J[0] = J[1] = J[2] = J[3] = 0;
    erreur = 1752;
    texte_erreur = Couper(Message_formate(1752, Entier_en_texte_court(numero)), 80);
  }
}

double TElement_plan::Determinant_jacobien(const Valeurs_nodales& dN_dxi, const Valeurs_nodales& dN_deta) {
  double det = 0, J[4];
  Jacobien(dN_dxi, dN_deta, det, J);
  // Tests erreur, not det, so an error recorded earlier on this element also gives 0.
  return erreur != 0 ? 0 : det;
}

// On entry dN_1 and dN_2 hold derivatives in xi and eta, on return those in x and y. After an
// error they are left as they came, so erreur must be checked before using them.
void TElement_plan::Derivees_globales(double& det, Valeurs_nodales& dN_1, Valeurs_nodales& dN_2) {
  double J[4];
  Jacobien(dN_1, dN_2, det, J);
  if (erreur != 0) return;
  const std::int32_t n = std::clamp(nombre_de_noeuds, 0, 9);
  for (std::int32_t i = 0; i < n; ++i) {
    // Both old values are saved first because each new one needs the pair.
    const double a = dN_1[i], b = dN_2[i];
    dN_1[i] = (J[3] * a - J[1] * b) / det;
    dN_2[i] = (-J[2] * a + J[0] * b) / det;
  }
}

void TElement_plan::Interpoler(double& xg, double& yg, double xi, double eta) const {
  Valeurs_nodales N = {};
  Fonctions_de_forme(N, xi, eta);
  xg = 0;
  yg = 0;
  const std::int32_t n = std::clamp(nombre_de_noeuds, 0, 9);
  for (std::int32_t i = 0; i < n; ++i) {
    xg += N[i] * x[i];
    yg += N[i] * y[i];
  }
}

// Adds weight times determinant over the points. For the 3-node triangle (0,0), (4,0), (0,3) the
// determinant is 12 and the weight 0.5, giving 6.
double TElement_plan::Surface() {
  std::int32_t nombre = 0;
  switch (type_element) {
    case 10: nombre = 1; break;
    case 11: nombre = 3; break;
    case 12: nombre = 4; break;
    case 13:
    case 14: nombre = 9; break;
    default: erreur = 279; return 0;
  }
  Points_regle xi, eta, w;
  const std::int32_t n = Points_integration(nombre, xi, eta, w);
  double aire = 0;
  for (std::int32_t k = 0; k < n; ++k) {
    Valeurs_nodales N = {}, dx = {}, dy = {};
    Derivees_fonctions_de_forme(N, dx, dy, xi[k], eta[k]);
    aire += w[k] * Determinant_jacobien(dx, dy);
  }
  return aire;
}

// Writes the upper triangle for the problem kind, then mirrors it. Terms that a case does not
// assign, such as (1,3) in case 1, keep what D held, so D must be zero there beforehand. With no
// material every property is 0 and so is each assigned term.
void TElement_plan::Matrice_de_comportement() {
  auto d = [this](int i, int j) -> double& { return D[(i - 1) * 5 + (j - 1)]; };
  const double E = materiau != nullptr ? materiau->Propriete(1) : 0;
  const double nu = materiau != nullptr ? materiau->Propriete(2) : 0;
  const double k = materiau != nullptr ? materiau->Propriete(6) : 0;
  const double G = E / (2 * (1 + nu));
  std::int32_t ordre = 0;
  switch (type_de_probleme) {
    case 1:
      ordre = 3;
      // Plane stress. With E = 210000 and nu = 0.3 this gives about 230769, then 69231 for (1,2)
      // and 80769 for the shear term.
      d(1, 1) = d(2, 2) = E / (1 - nu * nu);
      d(1, 2) = nu * d(1, 1);
      d(3, 3) = G;
      break;
    case 2:
      ordre = 3;
      // Plane strain. The divisor reaches 0 at nu = 0.5; the material form accepts at most 0.49.
      d(1, 1) = d(2, 2) = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu));
      d(1, 2) = d(1, 1) * nu / (1 - nu);
      d(3, 3) = G;
      break;
    case 3: {
      ordre = 4;
      const double a = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu));
      const double b = a * nu / (1 - nu);
      // Rows 1, 2 and 4 are the direct strains and row 3 the shear, so the coupling terms skip row
      // 3.
      d(1, 1) = d(2, 2) = d(4, 4) = a;
      d(1, 2) = d(1, 4) = d(2, 4) = b;
      d(3, 3) = G;
      break;
    }
    case 4: {
      ordre = 5;
      const double h = epaisseur;
      const double Db = E * h * h * h / 12 / (1 - nu * nu);
      d(1, 1) = d(2, 2) = Db;
      d(1, 2) = nu * Db;
      d(3, 3) = (1 - nu) * Db / 2;
      // Transverse shear stiffness G * h / 1.2, that is 5/6 of G * h, beside the bending terms in
      // h cubed.
      d(4, 4) = d(5, 5) = E * h / 1.2 / 2 / (1 + nu);
      break;
    }
    case 5:
    case 6:
      ordre = 2;
      d(1, 1) = d(2, 2) = k;
      d(1, 2) = 0;
      break;
    case 11:
      ordre = 2;
      d(1, 1) = d(2, 2) = 0.5 * E / (1 + nu);
      d(1, 2) = 0;
      break;
    default: erreur = 280; return;
  }
  ordre_comportement = ordre;
  for (int i = 2; i <= ordre; ++i)
    for (int j = 1; j < i; ++j) d(i, j) = d(j, i);
}

// Adds one integration point's share to K, so the caller must clear K before the first point. The
// parameter D hides the member of the same name.
void TElement_plan::Ajouter_BtDB(std::int32_t n_D, std::int32_t n_ddl, const Matrice_comportement& D, double poids,
                                 const Matrice_B& B, Matrice_element& K) {
  n_D = std::clamp(n_D, 0, 5);
  n_ddl = std::clamp(n_ddl, 0, 18);
  auto b = [&B](int r, int c) { return B[(r - 1) * 18 + (c - 1)]; };
  for (std::int32_t c = 1; c <= n_ddl; ++c) {
    // Holds weight * D * column c of B, computed once and reused for every row r of that column.
    double t[5] = {};
    for (std::int32_t i = 1; i <= n_D; ++i)
      for (std::int32_t j = 1; j <= n_D; ++j) t[i - 1] += poids * D[(i - 1) * 5 + j - 1] * b(j, c);
    for (std::int32_t r = 1; r <= c; ++r) {
      double s = 0;
      for (std::int32_t i = 1; i <= n_D; ++i) s += b(i, r) * t[i - 1];
      Terme(K, r, c) += s;
    }
  }
}

// Gives corner node numbers counted from 1, going around the element; midside and centre nodes are
// left out.
std::int32_t TElement_plan::Coins(std::int32_t (&coins)[4]) const {
  switch (type_element) {
    case 10: coins[0] = 1, coins[1] = 2, coins[2] = 3; return 3;
    case 11: coins[0] = 1, coins[1] = 3, coins[2] = 5; return 3;
    case 12: coins[0] = 1, coins[1] = 2, coins[2] = 3, coins[3] = 4; return 4;
    default: coins[0] = 1, coins[1] = 3, coins[2] = 5, coins[3] = 7; return 4;
  }
}

// Scores the shape from straight corner-to-corner lengths, with 1 for an equilateral triangle or a
// square. A 3-4-5 triangle gives 3.464 * (12 / 12) / 5 = 0.69, and a 1 x 2 rectangle 1.414 * 1 /
// 2.236 = 0.63.
double TElement_plan::Qualite() const {
  std::int32_t c[4];
  const std::int32_t n = Coins(c);
  double px[4], py[4];
  for (std::int32_t i = 0; i < n; ++i) px[i] = x[c[i] - 1], py[i] = y[c[i] - 1];
  auto l = [&](int i, int j) { return std::hypot(px[j] - px[i], py[j] - py[i]); };
  if (Est_triangle(type_element)) {
    const double l1 = l(0, 1), l2 = l(1, 2), l3 = l(2, 0);
    const double l_max = std::max({l1, l2, l3});
    // Twice the signed area, so a triangle numbered clockwise gets a negative score.
    const double A2 = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
    return std::sqrt(12.0) * (A2 / (l1 + l2 + l3)) / l_max;
  }
  const double l_min = std::min({l(0, 1), l(1, 2), l(2, 3), l(3, 0)});
  const double d_max = std::max(l(0, 2), l(1, 3));
  return std::sqrt(2.0) * l_min / d_max;
}

void TElement_plan::Jacobiens_relatifs(Valeurs_nodales& r) {
  const double A = Surface();
  // Inverse of the mean determinant: reference area, 0.5 or 4, over real area. An undistorted
  // element therefore gets 1 at each node, and one with almost no area gets 0 instead of a
  // division by zero.
  const double f = A < 1e-10 ? 0 : Est_triangle(type_element) ? 0.5 / A : 4 / A;
  Valeurs_nodales xi = {}, eta = {};
  Coordonnees_reduites(xi, eta);
  const std::int32_t n = std::clamp(nombre_de_noeuds, 0, 9);
  for (std::int32_t i = 0; i < n; ++i) {
    Valeurs_nodales N = {}, dx = {}, dy = {};
    Derivees_fonctions_de_forme(N, dx, dy, xi[i], eta[i]);
    r[i] = f * Determinant_jacobien(dx, dy);
  }
}

void TElement_plan::Extremes_nodaux(double& r_min, double& r_max) {
  Valeurs_nodales r = {};
  Jacobiens_relatifs(r);
  // Starting values lie beyond any expected ratio; with no nodes they are returned as they are,
  // minimum above maximum.
  r_min = 1e15;
  r_max = -1e15;
  const std::int32_t n = std::clamp(nombre_de_noeuds, 0, 9);
  for (std::int32_t i = 0; i < n; ++i) {
    r_min = std::min(r_min, r[i]);
    r_max = std::max(r_max, r[i]);
  }
}
