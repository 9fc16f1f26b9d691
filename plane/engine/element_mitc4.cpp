// MITC4: bilinear w and rotations, with the covariant transverse shear
// strains taken at the mid-points of the sides and interpolated from there,
// which keeps thin plates free of shear locking.

#include "plane/engine/elements_plaques.h"

#include <algorithm>

namespace {

// Builds the stiffness of a four-node plate from separate bending and shear parts, and recovers
// nodal curvatures from the bending part. Coefficients_cisaillement stores the geometric factors
// a, b, c and d, which Matrice_B_cisaillement reads, so it must run again whenever the coordinates
// change. Both parts are summed at the same four points, then the matrix is converted to the nodal
// rotations and frames.
double& Bt(::Matrice_B& B, int ligne, int colonne) { return B[(ligne - 1) * 18 + colonne - 1]; }

constexpr double xi_n[4] = {-1, 1, 1, -1};
constexpr double eta_n[4] = {-1, -1, 1, 1};

}  // namespace

void TElement_MITC4::Coefficients_cisaillement() {
  for (int i = 0; i < 4; ++i) {
    Valeurs_nodales N = {}, d1 = {}, d2 = {};
    Derivees_fonctions_de_forme(N, d1, d2, xi_n[i], eta_n[i]);
    double x_xi = 0, y_xi = 0, x_eta = 0, y_eta = 0;
    for (int k = 0; k < 4; ++k) {
      x_xi += d1[k] * x[k];
      y_xi += d1[k] * y[k];
      x_eta += d2[k] * x[k];
      y_eta += d2[k] * y[k];
    }
    // On a bilinear element the xi derivative at a node is half the vector of the side through it.
    // For a side from (0, 0) to (4, 0), x_xi = 2 and a is -2 and 2 at its ends; times d1 = -0.5
    // and 0.5, each end rotation gets weight 1.
    a[i] = xi_n[i] * x_xi;
    b[i] = xi_n[i] * y_xi;
    c[i] = eta_n[i] * x_eta;
    d[i] = eta_n[i] * y_eta;
  }
}

bool TElement_MITC4::Matrice_B_cisaillement(double xi, double eta, ::Matrice_B& B, double& detJ) {
  std::fill(B, B + 5 * 18, 0.0);
  Valeurs_nodales N = {}, d1 = {}, d2 = {};
  Derivees_fonctions_de_forme(N, d1, d2, xi, eta);
  double J[4];
  Jacobien(d1, d2, detJ, J);
  // Has to precede the divisions by detJ below.
  if (erreur != 0) return false;
  for (int i = 0; i < 4; ++i) {
    // Covariant strains per unknown of node i.
    const double g_xi[3] = {d1[i], d1[i] * a[i], d1[i] * b[i]};
    // No loop over mid-points is needed: d1 varies linearly with eta and d2 with xi, which carries
    // the side values across the element.
    const double g_eta[3] = {d2[i], d2[i] * c[i], d2[i] * d[i]};
    for (int k = 0; k < 3; ++k) {
      // Inverse Jacobian applied to the covariant strains, giving the shear strains along x and y.
      Bt(B, 1, 3 * i + k + 1) = (J[3] * g_xi[k] - J[1] * g_eta[k]) / detJ;
      Bt(B, 2, 3 * i + k + 1) = (-J[2] * g_xi[k] + J[0] * g_eta[k]) / detJ;
    }
  }
  return true;
}

void TElement_MITC4::Matrice_de_rigidite(Matrice_element& K) {
  Effacer_matrice(K);
  Coefficients_cisaillement();
  Points_regle xi, eta, w;
  const std::int32_t np = Points_integration(4, xi, eta, w);
  const double Ds = D[3 * 5 + 3];
  for (std::int32_t p = 0; p < np; ++p) {
    ::Matrice_B B;
    double detJ = 0;
    // The shear terms must be added before Matrice_B_flexion, which reuses the same B.
    if (!Matrice_B_cisaillement(xi[p], eta[p], B, detJ)) return;
    for (int i = 1; i <= 12; ++i)
      for (int j = i; j <= 12; ++j)
        Terme(K, i, j) += Ds * w[p] * detJ * (Bt(B, 1, i) * Bt(B, 1, j) + Bt(B, 2, i) * Bt(B, 2, j));
    if (!Matrice_B_flexion(B, detJ, xi[p], eta[p])) return;
    Ajouter_BtDB(3, 12, D, w[p] * detJ, B, K);
  }
  // The shear loop fills only the upper triangle, so the lower one is copied before the
  // conversions.
  for (std::int32_t i = 1; i <= 12; ++i)
    for (std::int32_t j = 1; j < i; ++j) Terme(K, i, j) = Terme(K, j, i);
  Vers_rotations_nodales(K);
  Matrice_vers_reperes_nodaux(K);
}

void TElement_MITC4::Efforts_internes(Efforts_element& rec) {
  rec = Efforts_element{};
  Vecteur_element v, u;
  Deplacements_element(v);
  Vecteur_vers_global(v, u);
  // Converted after the turn to global axes, since the bending B expects rotations of the normal
  // there.
  Vers_rotations_normale(u);
  rec.nombre = 4;
  for (int p = 0; p < 4; ++p) {
    rec.noeud[p] = noeuds[p];
    ::Matrice_B B;
    double detJ = 0;
    if (!Matrice_B_flexion(B, detJ, xi_n[p], eta_n[p])) return;
    double kappa[3] = {};
    for (int r = 0; r < 3; ++r)
      for (int j = 0; j < 12; ++j) kappa[r] += B[r * 18 + j] * u[j];
    Ecrire_point(rec, p, kappa);
  }
}
