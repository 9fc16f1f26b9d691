// Discrete Kirchhoff triangle and quadrilateral: the rotations carry a
// quadratic tangential part along each side, tied to the slope of w so that
// the shear strain vanishes on average along every side.

#include "plane/engine/elements_plaques.h"

#include <algorithm>
#include <cmath>

namespace {

// Computes the stiffness and nodal curvatures of thin plate elements with three or four nodes, n
// being also the number of sides. Cotes supplies side lengths and cosines, and Matrice_alpha turns
// them into the relation giving each side's increment from the nodal unknowns. The stiffness is
// integrated on 4n unknowns, then reduced to 3n through that relation; Efforts_internes applies
// the same relation to the solved displacements. Side data are stored from index n on, after the
// places of the nodes.
double& Bt(::Matrice_B& B, int ligne, int colonne) { return B[(ligne - 1) * 18 + colonne - 1]; }

std::int32_t Cotes_de(std::int32_t nombre_de_noeuds) { return nombre_de_noeuds == 4 ? 4 : 3; }

}  // namespace

// The loop goes on after a zero side, so L, C and S are filled for each side whatever the result;
// the zero cosines avoid a division by zero.
bool TElement_Kirchhoff::Cotes() {
  const std::int32_t n = Cotes_de(nombre_de_noeuds);
  bool valide = true;
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t i = k, j = (k + 1) % n;
    const double dx = x[j] - x[i], dy = y[j] - y[i];
    const double l = std::hypot(dx, dy);
    L[n + k] = l;
    C[n + k] = l > 0 ? dx / l : 0;
    S[n + k] = l > 0 ? dy / l : 0;
    valide = valide && l > 0;
  }
  return valide;
}

void TElement_Kirchhoff::Table_ddl(const std::int32_t* codes) {
  TElement_plaque::Table_ddl(codes);
  // The result is not needed here: Matrice_alpha measures the sides again and signals a zero
  // length.
  Cotes();
}

void TElement_Kirchhoff::Derivees_fonctions_milieux(double xi, double eta, double (&dP_dxi)[8],
                                                    double (&dP_deta)[8]) const {
  std::fill(dP_dxi, dP_dxi + 8, 0.0);
  std::fill(dP_deta, dP_deta + 8, 0.0);
  if (nombre_de_noeuds != 4) {
    // Triangle: derivatives of 4 xi (1 - xi - eta), 4 xi eta and 4 eta (1 - xi - eta), at indices
    // 3 to 5.
    dP_dxi[3] = 4 * (1 - 2 * xi - eta);
    dP_dxi[4] = 4 * eta;
    dP_dxi[5] = -4 * eta;
    dP_deta[3] = -4 * xi;
    dP_deta[4] = 4 * xi;
    dP_deta[5] = 4 * (1 - xi - 2 * eta);
    return;
  }
  // Quadrilateral: derivatives of (1 - xi^2)(1 - eta) / 2 and its three counterparts, each equal
  // to 1 at the middle of its side.
  dP_dxi[4] = -xi * (1 - eta);
  dP_dxi[5] = (1 - eta * eta) / 2;
  dP_dxi[6] = -xi * (1 + eta);
  dP_dxi[7] = -(1 - eta * eta) / 2;
  dP_deta[4] = -(1 - xi * xi) / 2;
  dP_deta[5] = -eta * (1 + xi);
  dP_deta[6] = (1 - xi * xi) / 2;
  dP_deta[7] = -eta * (1 - xi);
}

// Adds the increment columns, 3n + 1 to 4n, to a B whose nodal columns are already set; callers
// therefore run Matrice_B_flexion first. The cosines project the tangential increment on x and y.
void TElement_Kirchhoff::Colonnes_alpha(::Matrice_B& B, double xi, double eta) {
  const std::int32_t n = Cotes_de(nombre_de_noeuds);
  double dP_dxi[8], dP_deta[8], Ji[4];
  Derivees_fonctions_milieux(xi, eta, dP_dxi, dP_deta);
  Jacobien_inverse(xi, eta, Ji);
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t j = n + k;
    const double dx = Ji[0] * dP_dxi[j] + Ji[1] * dP_deta[j];
    const double dy = Ji[2] * dP_dxi[j] + Ji[3] * dP_deta[j];
    Bt(B, 1, 3 * n + k + 1) = dx * C[j];
    Bt(B, 2, 3 * n + k + 1) = dy * S[j];
    Bt(B, 3, 3 * n + k + 1) = dy * C[j] + dx * S[j];
  }
}

void TElement_Kirchhoff::Rigidite_etendue(Matrice_element& K) {
  const std::int32_t n = Cotes_de(nombre_de_noeuds);
  Points_regle xi, eta, w;
  const std::int32_t np = Points_integration(type_element == 10 ? 3 : 4, xi, eta, w);
  for (std::int32_t p = 0; p < np; ++p) {
    ::Matrice_B B;
    double detJ = 0;
    // Leaves K without its lower triangle; Matrice_de_rigidite checks erreur before going on.
    if (!Matrice_B_flexion(B, detJ, xi[p], eta[p])) return;
    Colonnes_alpha(B, xi[p], eta[p]);
    Ajouter_BtDB(3, 4 * n, D, w[p] * detJ, B, K);
  }
  for (std::int32_t i = 1; i <= 4 * n; ++i)
    for (std::int32_t j = 1; j < i; ++j) Terme(K, i, j) = Terme(K, j, i);
}

bool TElement_Kirchhoff::Matrice_alpha() {
  const std::int32_t n = Cotes_de(nombre_de_noeuds);
  if (!Cotes()) {
    Signaler(erreur_cote_nul);
    return false;
  }
  for (std::int32_t k = 0; k < n; ++k) {
    const std::int32_t i = k, j = (k + 1) % n, s = n + k;
    std::fill(A_alpha[k], A_alpha[k] + 12, 0.0);
    // Zero mean shear along the side gives alpha = 1.5 (w_i - w_j) / L - 0.75 (sum of the end
    // rotations along the side). For L = 2 along x, w going from 0 to 1 and beta_x = -0.5 at both
    // ends, this is -0.75 + 0.75 = 0: a plain tilt bends nothing.
    A_alpha[k][3 * i] = 1.5 / L[s];
    A_alpha[k][3 * j] = -1.5 / L[s];
    A_alpha[k][3 * i + 1] = A_alpha[k][3 * j + 1] = -0.75 * C[s];
    A_alpha[k][3 * i + 2] = A_alpha[k][3 * j + 2] = -0.75 * S[s];
  }
  return true;
}

void TElement_Kirchhoff::Matrice_de_rigidite(Matrice_element& K) {
  Effacer_matrice(K);
  // Comes first because it refreshes the cosines used by Colonnes_alpha and stops on a zero side
  // before any integration.
  if (!Matrice_alpha()) return;
  Rigidite_etendue(K);
  if (erreur != 0) return;
  Eliminer_increments(K, A_alpha);
  Vers_rotations_nodales(K);
  Matrice_vers_reperes_nodaux(K);
}

void TElement_Kirchhoff::Efforts_internes(Efforts_element& rec) {
  rec = Efforts_element{};
  const std::int32_t n = Cotes_de(nombre_de_noeuds);
  Valeurs_nodales Xi = {}, Eta = {};
  Coordonnees_reduites(Xi, Eta);
  // A failure here leaves rec with zero points.
  if (!Matrice_alpha()) return;
  Vecteur_element v, u;
  Deplacements_element(v);
  Vecteur_vers_global(v, u);
  Vers_rotations_normale(u);
  double U[16] = {};
  std::copy(u, u + 3 * n, U);
  // Recovers the increments that the stiffness eliminated; without them the curvatures would lack
  // their quadratic rotation part.
  for (std::int32_t k = 0; k < n; ++k)
    for (std::int32_t j = 0; j < 3 * n; ++j) U[3 * n + k] += A_alpha[k][j] * u[j];
  rec.nombre = static_cast<std::uint8_t>(n);
  for (std::int32_t p = 0; p < n; ++p) {
    rec.noeud[p] = noeuds[p];
    ::Matrice_B B;
    double detJ = 0;
    if (!Matrice_B_flexion(B, detJ, Xi[p], Eta[p])) return;
    Colonnes_alpha(B, Xi[p], Eta[p]);
    double kappa[3] = {};
    for (int r = 0; r < 3; ++r)
      for (std::int32_t j = 0; j < 4 * n; ++j) kappa[r] += B[r * 18 + j] * U[j];
    Ecrire_point(rec, p, kappa);
  }
}
