// Discrete shear triangle: rotations with a quadratic part along each side,
// transverse shear from the moment equilibrium, and the side conditions
// that tie the quadratic parts to the nodal unknowns.

#include "plane/engine/elements_plaques.h"

#include "shell/geometrie_elements_finis.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds the stiffness of a three-node plate element that can deform in shear, and recovers its
// curvatures at the nodes. Table_ddl has to run first, once the coordinates are set: it leaves the
// side lengths and cosines, the area and the constant derivatives of xi and eta that the other
// methods read. The stiffness is formed on twelve unknowns, nine at the nodes and one increment
// alpha per side. Matrice_alpha expresses the alphas by the nine nodal unknowns, which lets them
// be eliminated. Efforts_internes rebuilds the same alphas from the solved displacements.
double& Bt(::Matrice_B& B, int ligne, int colonne) { return B[(ligne - 1) * 18 + colonne - 1]; }

// In place; the matrix is scaled by its diagonal first so that the test on
// the determinant does not depend on the element's size. False, A unchanged,
// when it is singular.
bool Inverser_3x3_equilibre(double (&A)[3][3]) {
  double s[3];
  for (int i = 0; i < 3; ++i) {
    // Written as a negated test so that a NaN on the diagonal is refused as well as a zero.
    if (!(std::abs(A[i][i]) > 0)) return false;
    // The absolute value keeps the sign in the scaled matrix: diagonal terms 4 and -9 give s = 1/2
    // and 1/3 and become 1 and -1.
    s[i] = 1 / std::sqrt(std::abs(A[i][i]));
  }
  double B[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) B[i * 3 + j] = s[i] * A[i][j] * s[j];
  if (!Inverser_matrice_3x3(B)) return false;
  // (S A S)^-1 = S^-1 A^-1 S^-1, hence A^-1 = S (S A S)^-1 S.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) A[i][j] = s[i] * B[i * 3 + j] * s[j];
  return true;
}

}  // namespace

void TElement_DST::Table_ddl(const std::int32_t* codes) {
  TElement_plaque::Table_ddl(codes);
  // Side k runs from node k to node fin[k], that is 1-2, 2-3, 3-1; its data sit at index 3 + k.
  const int fin[3] = {1, 2, 0};
  for (int k = 0; k < 3; ++k) {
    const int i = k, j = fin[k];
    const double dx = x[j] - x[i], dy = y[j] - y[i];
    L[3 + k] = std::hypot(dx, dy);
    C[3 + k] = L[3 + k] > 0 ? dx / L[3 + k] : 0;
    S[3 + k] = L[3 + k] > 0 ? dy / L[3 + k] : 0;
  }
  const double x21 = x[1] - x[0], x31 = x[2] - x[0], y21 = y[1] - y[0], y31 = y[2] - y[0];
  const double deux_A = x21 * y31 - x31 * y21;
  // Signed: positive for nodes numbered counter-clockwise. With a zero area the derivatives below
  // are not updated, and Matrice_de_rigidite refuses such an element before using them.
  aire = deux_A / 2;
  if (deux_A != 0) {
    dxi_dx = y31 / deux_A;
    deta_dx = -y21 / deux_A;
    dxi_dy = -x31 / deux_A;
    deta_dy = x21 / deux_A;
  }
}

void TElement_DST::Derivees_fonctions_milieux(double xi, double eta, double (&dP_dxi)[3], double (&dP_deta)[3]) const {
  // Derivatives of 4 xi (1 - xi - eta), 4 xi eta and 4 eta (1 - xi - eta): each is 1 at the middle
  // of its own side and 0 on the two others.
  dP_dxi[0] = 4 * (1 - 2 * xi - eta);
  dP_dxi[1] = 4 * eta;
  dP_dxi[2] = -4 * eta;
  dP_deta[0] = -4 * xi;
  dP_deta[1] = 4 * xi;
  dP_deta[2] = 4 * (1 - xi - 2 * eta);
}

void TElement_DST::Matrice_B_flexion_dst(double xi, double eta, ::Matrice_B& B) const {
  std::fill(B, B + 5 * 18, 0.0);
  const double dN_dxi[3] = {-1, 1, 0}, dN_deta[3] = {-1, 0, 1};
  for (int i = 0; i < 3; ++i) {
    const double dx = dN_dxi[i] * dxi_dx + dN_deta[i] * deta_dx;
    const double dy = dN_dxi[i] * dxi_dy + dN_deta[i] * deta_dy;
    // Unknowns per node are w, beta_x, beta_y. The w column stays zero because curvatures come
    // from the rotations alone.
    Bt(B, 1, 3 * i + 2) = dx;
    Bt(B, 2, 3 * i + 3) = dy;
    Bt(B, 3, 3 * i + 2) = dy;
    Bt(B, 3, 3 * i + 3) = dx;
  }
  double dP_dxi[3], dP_deta[3];
  Derivees_fonctions_milieux(xi, eta, dP_dxi, dP_deta);
  for (int k = 0; k < 3; ++k) {
    const double dx = dP_dxi[k] * dxi_dx + dP_deta[k] * deta_dx;
    const double dy = dP_dxi[k] * dxi_dy + dP_deta[k] * deta_dy;
    // An increment acts along its side, so its share in beta_x is weighted by C and its share in
    // beta_y by S; columns 10 to 12 hold the three sides.
    Bt(B, 1, 10 + k) = dx * C[3 + k];
    Bt(B, 2, 10 + k) = dy * S[3 + k];
    Bt(B, 3, 10 + k) = dy * C[3 + k] + dx * S[3 + k];
  }
}

void TElement_DST::Rigidite_flexion_etendue(Matrice_element& K) const {
  Points_regle xi, eta, w;
  const std::int32_t np = Points_integration(3, xi, eta, w);
  for (std::int32_t p = 0; p < np; ++p) {
    ::Matrice_B B;
    Matrice_B_flexion_dst(xi[p], eta[p], B);
    // The Jacobian of a straight-sided triangle is constant and equals twice the area.
    Ajouter_BtDB(3, 12, D, w[p] * 2 * aire, B, K);
  }
  for (std::int32_t i = 1; i <= 12; ++i)
    for (std::int32_t j = 1; j < i; ++j) Terme(K, i, j) = Terme(K, j, i);
}

bool TElement_DST::Matrice_alpha() {
  auto d = [this](int i, int j) { return D[(i - 1) * 5 + (j - 1)]; };
  // Moment equilibrium written on second derivatives of the rotations: row 1 is M_x,x + M_xy,y,
  // row 2 is M_xy,x + M_y,y. The columns follow the row order of D2 below.
  const double Hd[2][6] = {{d(1, 1), d(3, 3), 2 * d(1, 3), d(1, 3), d(2, 3), d(1, 2) + d(3, 3)},
                           {d(1, 3), d(2, 3), d(1, 2) + d(3, 3), d(3, 3), d(2, 2), 2 * d(2, 3)}};
  // Second derivatives in (xi xi, eta eta, xi eta) per alpha, of beta_x
  // (with C) and beta_y (with S).
  auto reduites = [this](const double(&c)[9], double(&r)[3][3]) {
    const double v[3][3] = {{-8 * c[3], 0, 0}, {0, 0, -8 * c[5]}, {-4 * c[3], 4 * c[4], -4 * c[5]}};
    std::copy(&v[0][0], &v[0][0] + 9, &r[0][0]);
  };
  // Chain rule for second derivatives; no first-derivative terms appear because the mapping is
  // linear.
  const double T[3][3] = {{dxi_dx * dxi_dx, deta_dx * deta_dx, 2 * dxi_dx * deta_dx},
                          {dxi_dy * dxi_dy, deta_dy * deta_dy, 2 * dxi_dy * deta_dy},
                          {dxi_dx * dxi_dy, deta_dx * deta_dy, dxi_dx * deta_dy + deta_dx * dxi_dy}};
  double rx[3][3], ry[3][3];
  reduites(C, rx);
  reduites(S, ry);
  // Rows: beta_x,xx, beta_x,yy, beta_x,xy, beta_y,xx, beta_y,yy, beta_y,xy.
  double D2[6][3] = {};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j) {
        D2[i][k] += T[i][j] * rx[j][k];
        D2[3 + i][k] += T[i][j] * ry[j][k];
      }
  double H[2][3] = {}, Bg[2][3];
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 6; ++j) H[r][k] += Hd[r][j] * D2[j][k];
  // One shear stiffness serves both directions; it is a divisor, so it must be strictly positive.
  const double Ds = d(4, 4);
  if (!(Ds > 0)) {
    Signaler(erreur_cisaillement);
    return false;
  }
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 3; ++k) Bg[r][k] = H[r][k] / Ds;
  // Shear energy of the increments. The shear forces H are constant over the element, so the
  // integral is just the area times H^T H / Ds.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) K_alpha[i][j] = aire * (H[0][i] * Bg[0][j] + H[1][i] * Bg[1][j]);

  double An[3][3];
  // Side condition: the mean shear strain along a side equals the one from equilibrium. The
  // parabola 4 s (1 - s) integrates to 2 L / 3, hence the diagonal; the Bg terms move the
  // equilibrium shear to the left-hand side. When Ds is very large they vanish and alpha tends to
  // 1.5 (w_i - w_j) / L - 0.75 (sum of the end rotations along the side).
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3; ++j)
      An[k][j] = (k == j ? 2 * L[3 + k] / 3 : 0) - L[3 + k] * (C[3 + k] * Bg[0][j] + S[3 + k] * Bg[1][j]);
  if (!Inverser_3x3_equilibre(An)) {
    Signaler(erreur_cisaillement);
    return false;
  }
  double Aw[3][9] = {};
  const int fin[3] = {1, 2, 0};
  for (int k = 0; k < 3; ++k) {
    const int i = k, j = fin[k];
    const double l = L[3 + k];
    Aw[k][3 * i] = 1;
    Aw[k][3 * j] = -1;
    Aw[k][3 * i + 1] = Aw[k][3 * j + 1] = -l * C[3 + k] / 2;
    Aw[k][3 * i + 2] = Aw[k][3 * j + 2] = -l * S[3 + k] / 2;
  }
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 9; ++j) {
      A_alpha[k][j] = 0;
      for (int m = 0; m < 3; ++m) A_alpha[k][j] += An[k][m] * Aw[m][j];
    }
  return true;
}

void TElement_DST::Matrice_de_rigidite(Matrice_element& K) {
  Effacer_matrice(K);
  // A clockwise numbering gives a negative area and is refused here too.
  if (!(L[3] > 0 && L[4] > 0 && L[5] > 0) || !(aire > 0)) {
    Signaler(erreur_cote_nul);
    return;
  }
  Rigidite_flexion_etendue(K);
  if (!Matrice_alpha()) return;
  // Must come before the elimination: K_alpha belongs to the alpha unknowns, which
  // Eliminer_increments condenses through A.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) Terme(K, 10 + i, 10 + j) += K_alpha[i][j];
  double A[4][12] = {};
  for (int k = 0; k < 3; ++k) std::copy(A_alpha[k], A_alpha[k] + 9, A[k]);
  Eliminer_increments(K, A);
  Vers_rotations_nodales(K);
  Matrice_vers_reperes_nodaux(K);
}

void TElement_DST::Efforts_internes(Efforts_element& rec) {
  rec = Efforts_element{};
  Vecteur_element v, u;
  Deplacements_element(v);
  Vecteur_vers_global(v, u);
  // The B matrix is written for the rotations of the normal in global axes, so the solved values
  // leave the nodal frames first and are converted next, the reverse of the last two steps of the
  // stiffness.
  Vers_rotations_normale(u);
  // On failure rec keeps its zero point count.
  if (!Matrice_alpha()) return;
  double U[12];
  std::copy(u, u + 9, U);
  for (int k = 0; k < 3; ++k) {
    U[9 + k] = 0;
    for (int j = 0; j < 9; ++j) U[9 + k] += A_alpha[k][j] * u[j];
  }
  rec.nombre = 3;
  const double xi_n[3] = {0, 1, 0}, eta_n[3] = {0, 0, 1};
  for (int p = 0; p < 3; ++p) {
    rec.noeud[p] = noeuds[p];
    ::Matrice_B B;
    Matrice_B_flexion_dst(xi_n[p], eta_n[p], B);
    double kappa[3] = {};
    for (int r = 0; r < 3; ++r)
      for (int j = 0; j < 12; ++j) kappa[r] += B[r * 18 + j] * U[j];
    Ecrire_point(rec, p, kappa);
  }
}
