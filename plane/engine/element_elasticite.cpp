// Plane elasticity element.

#include "plane/engine/element_elasticite.h"

#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Integrates the matrices and load vectors of a plane or axisymmetric solid element and recovers
// its nodal stresses. Preparer comes first: it fixes the number of unknowns, the equation numbers
// and the elastic matrix. Stiffness, thermal loads and stresses go through Matrice_B, while mass,
// weight and rotation loads need just shape functions and a Jacobian. Integration is done in
// global axes; the results are then turned into the nodes' local frames, where the solved
// displacements also live. Vecteur serves two purposes, so it must point to displacements or to
// loads according to the call.
constexpr double deux_pi = 2 * std::numbers::pi;

bool Type_connu(std::int32_t type) { return type >= 10 && type <= 14; }

double& Bt(::Matrice_B& B, int ligne, int colonne) { return B[(ligne - 1) * 18 + colonne - 1]; }

}  // namespace

void TElement_elasticite::Preparer(const std::int32_t* codes) {
  // The clamp keeps the loops inside the fixed arrays of 18 entries.
  nombre_ddl = 2 * std::clamp(nombre_de_noeuds, 0, 9);
  std::fill(ddl, ddl + 18, 0);
  for (std::int32_t k = 0; k < nombre_ddl / 2; ++k) {
    const std::int32_t N = noeuds[k];
    // Node N owns codes[2N - 2] and codes[2N - 1]; node 5 reads codes[8] and codes[9]. Without
    // codes, or for a node number below 1, the entries stay 0, which later reads as a zero
    // displacement.
    if (codes != nullptr && N >= 1) {
      ddl[2 * k] = codes[2 * N - 2];
      ddl[2 * k + 1] = codes[2 * N - 1];
    }
  }
  Matrice_de_comportement();
}

std::int32_t TElement_elasticite::Regle(bool masse, Points_regle& xi, Points_regle& eta, Points_regle& w,
                                        bool signale) {
  std::int32_t nombre = 0;
  switch (type_element) {
    case 10: nombre = 1; break;
    case 11: nombre = 3; break;
    case 12: nombre = 4; break;
    // The mass of a QUA8 needs nine points: with four, its 8 x 8 matrix per direction would have
    // rank four at most.
    case 13: nombre = masse ? 9 : 4; break;
    case 14: nombre = 9; break;
    default:
      if (signale) {
        erreur = erreur_type;
        texte_erreur = Couper(Message_numero(erreur_type), 80);
      }
      // Zero points make the callers' integration loops do nothing.
      return 0;
  }
  return Points_integration(nombre, xi, eta, w);
}

// Axisymmetric integrals cover the full turn, so 2 pi replaces the thickness; callers multiply by
// the radius of the point themselves.
double TElement_elasticite::Facteur_epaisseur() const { return axisymetrique ? deux_pi : epaisseur; }

bool TElement_elasticite::Matrice_B(double xi, double eta, double& detJ, double& r, ::Matrice_B& B) {
  std::fill(B, B + 5 * 18, 0.0);
  Valeurs_nodales N = {}, d1 = {}, d2 = {};
  Derivees_fonctions_de_forme(N, d1, d2, xi, eta);
  Derivees_globales(detJ, d1, d2);
  // An error left by an earlier call also stops here, before the derivatives are used.
  if (erreur != 0) return false;
  const std::int32_t n = std::clamp(nombre_de_noeuds, 0, 9);
  r = 0;
  if (axisymetrique)
    for (std::int32_t k = 0; k < n; ++k) r += N[k] * x[k];
  for (std::int32_t k = 0; k < n; ++k) {
    const int c1 = 2 * k + 1, c2 = 2 * k + 2;
    // Rows are the two normal strains, the shear strain, then the hoop strain for axisymmetric
    // elements. Rows left unset remain zero from the fill above.
    Bt(B, 1, c1) = d1[k];
    Bt(B, 2, c2) = d2[k];
    Bt(B, 3, c1) = d2[k];
    Bt(B, 3, c2) = d1[k];
    // On the axis u_r / r tends to du_r / dr.
    if (axisymetrique) Bt(B, 4, c1) = std::abs(r) > 1e-7 ? N[k] / r : d1[k];
  }
  return true;
}

void TElement_elasticite::Deplacements_element(Vecteur_element& u) {
  Effacer_vecteur(u);
  // Equation numbers count from 1 and 0 means no equation, so such an unknown is read as zero. The
  // values are in the nodes' local frames.
  for (std::int32_t i = 0; i < std::clamp(nombre_ddl, 0, 18); ++i)
    u[i] = ddl[i] != 0 && Vecteur != nullptr ? Vecteur[ddl[i] - 1] : 0;
}

void TElement_elasticite::Matrice_de_rigidite(Matrice_element& K) {
  Effacer_matrice(K);
  Points_regle xi, eta, w;
  const std::int32_t n = Regle(false, xi, eta, w, true);
  const double t = Facteur_epaisseur();
  for (std::int32_t i = 0; i < n; ++i) {
    ::Matrice_B B;
    double detJ = 0, r = 0;
    // K is then partial and still in global axes; the error set on the element tells the caller to
    // discard it.
    if (!Matrice_B(xi[i], eta[i], detJ, r, B)) return;
    // The volume weight is detJ times thickness in plane problems and detJ times 2 pi r on a ring.
    Ajouter_BtDB(ordre_comportement, nombre_ddl, D, w[i] * detJ * t * (axisymetrique ? r : 1), B, K);
  }
  Matrice_vers_local(K);
}

void TElement_elasticite::Matrice_de_masse(Matrice_element& M) {
  Effacer_matrice(M);
  Points_regle xi, eta, w;
  const std::int32_t n = Regle(true, xi, eta, w, true);
  const double rho = materiau != nullptr ? materiau->Propriete(3) : 0;
  const double t = Facteur_epaisseur();
  const std::int32_t nn = std::clamp(nombre_de_noeuds, 0, 9);
  for (std::int32_t i = 0; i < n; ++i) {
    Valeurs_nodales N = {}, d1 = {}, d2 = {};
    Derivees_fonctions_de_forme(N, d1, d2, xi[i], eta[i]);
    const double detJ = Determinant_jacobien(d1, d2);
    if (erreur != 0) return;
    // The radius stays 1 in plane problems so that one formula for m serves both cases.
    double r = 1;
    if (axisymetrique) {
      r = 0;
      for (std::int32_t k = 0; k < nn; ++k) r += N[k] * x[k];
    }
    const double m = w[i] * detJ * rho * t * r;
    // Fills the upper triangle only; Matrice_vers_local mirrors it just when a node has a frame.
    // The two directions are not coupled and receive the same terms.
    for (std::int32_t a = 1; a <= nn; ++a)
      for (std::int32_t b = a; b <= nn; ++b) {
        const double v = m * N[a - 1] * N[b - 1];
        Terme(M, 2 * a - 1, 2 * b - 1) += v;
        Terme(M, 2 * a, 2 * b) += v;
      }
  }
  Matrice_vers_local(M);
}

void TElement_elasticite::Contrainte_thermique(const double* T, double xi, double eta, double (&sigma)[4]) const {
  std::fill(sigma, sigma + 4, 0.0);
  if (T == nullptr || materiau == nullptr) return;
  Valeurs_nodales N = {};
  Fonctions_de_forme(N, xi, eta);
  // Temperature change at the point, interpolated from the nodes; node numbers below 1 contribute
  // nothing.
  double Tp = 0;
  for (std::int32_t k = 0; k < std::clamp(nombre_de_noeuds, 0, 9); ++k)
    if (noeuds[k] >= 1) Tp += N[k] * T[noeuds[k] - 1];
  const double nu = materiau->Propriete(2);
  // Stress that would hold back free expansion in one direction, -E alpha T; each case then adds
  // the effect of restraint in the other directions. With E alpha T = 40 and nu = 0.3, plane
  // stress gives -57.1 and plane strain gives -100 in the plane and -40 across it. Cases 2 and 3
  // need nu different from 0.5.
  const double s = -materiau->Propriete(1) * materiau->Propriete(4) * Tp;
  switch (type_de_probleme) {
    case 1: sigma[0] = sigma[1] = s / (1 - nu); break;
    case 2:
      sigma[0] = sigma[1] = s / (1 - 2 * nu);
      sigma[3] = s;
      break;
    case 3: sigma[0] = sigma[1] = sigma[3] = s / (1 - 2 * nu); break;
    default: break;
  }
}

void TElement_elasticite::Charges_thermiques(const double* T) {
  Vecteur_element F = {};
  Points_regle xi, eta, w;
  const std::int32_t n = Regle(false, xi, eta, w, true);
  const double t = Facteur_epaisseur();
  // Plane problems have no strain row for the out-of-plane stress, and the thermal shear is zero,
  // so two rows are enough there.
  const int c = axisymetrique ? 4 : 2;
  for (std::int32_t p = 0; p < n; ++p) {
    double sth[4];
    Contrainte_thermique(T, xi[p], eta[p], sth);
    ::Matrice_B B;
    double detJ = 0, r = 0;
    // Leaving here adds nothing to Vecteur, because F is assembled only after the last point.
    if (!Matrice_B(xi[p], eta[p], detJ, r, B)) return;
    const double f = w[p] * detJ * t * (axisymetrique ? r : 1);
    for (std::int32_t i = 1; i <= nombre_ddl; ++i)
      for (int k = 1; k <= c; ++k) F[i - 1] -= Bt(B, k, i) * sth[k - 1] * f;
  }
  Ajouter_vecteur(F);
}

void TElement_elasticite::Charges_de_poids() {
  Vecteur_element F = {};
  Points_regle xi, eta, w;
  // An unknown type reports no error here; it gives zero points and so a zero load.
  const std::int32_t n = Regle(false, xi, eta, w, false);
  // Gravity falls back to 10 when no calculation parameters are attached.
  const double g = Parametres_calcul != nullptr ? Parametres_calcul->acceleration_pesanteur : 10;
  const double q = (materiau != nullptr ? materiau->Propriete(3) : 0) * g;
  const std::int32_t nn = std::clamp(nombre_de_noeuds, 0, 9);
  for (std::int32_t p = 0; p < n; ++p) {
    Valeurs_nodales N = {}, d1 = {}, d2 = {};
    Derivees_fonctions_de_forme(N, d1, d2, xi[p], eta[p]);
    const double detJ = Determinant_jacobien(d1, d2);
    if (erreur != 0) return;
    double poids = w[p] * detJ * q * epaisseur;
    if (axisymetrique) {
      double r = 0;
      for (std::int32_t k = 0; k < nn; ++k) r += N[k] * x[k];
      poids = w[p] * detJ * deux_pi * r * q;
    }
    // Weight acts against the second axis, the odd 0-based entries of F.
    for (std::int32_t k = 1; k <= nn; ++k) F[2 * k - 1] -= poids * N[k - 1];
  }
  Ajouter_vecteur(F);
}

// The ring factor 2 pi r is applied without looking at the problem type, so this load belongs to
// axisymmetric elements. The radius enters twice: once in the ring's volume, once in the
// acceleration omega^2 r, directed along the first axis.
void TElement_elasticite::Charges_centrifuges(double omega) {
  Vecteur_element F = {};
  Points_regle xi, eta, w;
  const std::int32_t n = Regle(false, xi, eta, w, false);
  const double rho = materiau != nullptr ? materiau->Propriete(3) : 0;
  const std::int32_t nn = std::clamp(nombre_de_noeuds, 0, 9);
  for (std::int32_t p = 0; p < n; ++p) {
    Valeurs_nodales N = {}, d1 = {}, d2 = {};
    Derivees_fonctions_de_forme(N, d1, d2, xi[p], eta[p]);
    const double detJ = Determinant_jacobien(d1, d2);
    if (erreur != 0) return;
    double r = 0;
    for (std::int32_t k = 0; k < nn; ++k) r += N[k] * x[k];
    const double c = w[p] * detJ * deux_pi * r * rho;
    for (std::int32_t k = 1; k <= nn; ++k) F[2 * k - 2] += omega * omega * r * c * N[k - 1];
  }
  Ajouter_vecteur(F);
}

// K and u are both in the nodes' local frames, hence f is too. The stiffness is integrated again
// at each call, and thermal loads are not deducted.
void TElement_elasticite::Forces_nodales(Vecteur_element& f) {
  Matrice_element K;
  Matrice_de_rigidite(K);
  Vecteur_element u;
  Deplacements_element(u);
  Produit_matrice_vecteur(K, u, f);
}

void TElement_elasticite::Contraintes_aux_noeuds(const double* T, Contraintes_element& rec) {
  // The point count is set at the very end, so after an early return rec reports zero points.
  rec = Contraintes_element{};
  Vecteur_element ul, u;
  Deplacements_element(ul);
  // B works in global axes, so the displacements must leave the local frames before the strains
  // are formed.
  Vecteur_vers_global(ul, u);
  Valeurs_nodales xi = {}, eta = {};
  Coordonnees_reduites(xi, eta);
  std::int32_t points = std::clamp(nombre_de_noeuds, 0, 9);
  // The centre lies at (0, 0) in reduced coordinates; noeuds[8] must hold its number, since it is
  // copied into rec like the others.
  if (type_element == 13) {
    // The centre point, numbered by the mesh after the real nodes.
    xi[8] = 0, eta[8] = 0;
    points = 9;
  }
  if (!Type_connu(type_element)) {
    erreur = erreur_type;
    texte_erreur = Couper(Message_numero(erreur_type), 80);
    return;
  }
  const double nu = materiau != nullptr ? materiau->Propriete(2) : 0;
  const std::int32_t nD = std::clamp(ordre_comportement, 0, 5);
  for (std::int32_t p = 0; p < points; ++p) {
    ::Matrice_B B;
    double detJ = 0, r = 0;
    if (!Matrice_B(xi[p], eta[p], detJ, r, B)) return;
    double eps[5] = {}, sigma[5] = {};
    for (std::int32_t i = 1; i <= nD; ++i)
      for (std::int32_t j = 1; j <= nombre_ddl; ++j) eps[i - 1] += Bt(B, i, j) * u[j - 1];
    for (std::int32_t i = 0; i < nD; ++i)
      for (std::int32_t j = 0; j < nD; ++j) sigma[i] += D[i * 5 + j] * eps[j];
    double sth[4] = {};
    if (T != nullptr) {
      Contrainte_thermique(T, xi[p], eta[p], sth);
      for (int k = 0; k < 4; ++k) sigma[k] += sth[k];
    }
    if (type_de_probleme == 1) sigma[3] = 0;
    // Overrides the sum above: (1 - 2 nu) sth[0] equals -E alpha T, giving nu (s1 + s2) - E alpha
    // T. Fully restrained with the numbers used for the thermal stress: 0.3 x (-200) - 40 = -100,
    // the same as in the plane.
    if (type_de_probleme == 2) sigma[3] = nu * (sigma[0] + sigma[1]) + (1 - 2 * nu) * sth[0];
    rec.noeud[p] = noeuds[p];
    rec.valeurs[p][0] = sigma[0];
    rec.valeurs[p][1] = sigma[1];
    rec.valeurs[p][2] = sigma[2];
    rec.valeurs[p][5] = sigma[3];
  }
  rec.nombre = static_cast<std::uint8_t>(points);
}

std::int32_t TElement_elasticite::Rotations_nodales(double (&R)[9][4]) const {
  std::int32_t avec = 0;
  for (std::int32_t k = 0; k < 9; ++k) {
    // Identity first, so that a node without a frame passes through the products unchanged.
    R[k][0] = 1, R[k][1] = 0, R[k][2] = 0, R[k][3] = 1;
    if (Structure != nullptr && k < nombre_de_noeuds && Structure->Rotation_noeud(noeuds[k], R[k])) ++avec;
  }
  return avec;
}

void TElement_elasticite::Vecteur_vers_local(const Vecteur_element& v, Vecteur_element& w) const {
  std::copy(v, v + 18, w);
  double R[9][4];
  if (Rotations_nodales(R) == 0) return;
  for (std::int32_t k = 0; k < std::clamp(nombre_de_noeuds, 0, 9); ++k) {
    const double a = v[2 * k], b = v[2 * k + 1];
    // R holds e1 then e2, so the products project v on the local axes. For e1 = (0, 1), e2 = (-1,
    // 0), the vector (3, 5) becomes (5, -3).
    w[2 * k] = R[k][0] * a + R[k][1] * b;
    w[2 * k + 1] = R[k][2] * a + R[k][3] * b;
  }
}

void TElement_elasticite::Vecteur_vers_global(const Vecteur_element& v, Vecteur_element& w) const {
  std::copy(v, v + 18, w);
  double R[9][4];
  if (Rotations_nodales(R) == 0) return;
  for (std::int32_t k = 0; k < std::clamp(nombre_de_noeuds, 0, 9); ++k) {
    const double a = v[2 * k], b = v[2 * k + 1];
    // Uses the transpose, which is the inverse of a rotation: (5, -3) in that same frame comes
    // back as (3, 5).
    w[2 * k] = R[k][0] * a + R[k][2] * b;
    w[2 * k + 1] = R[k][1] * a + R[k][3] * b;
  }
}

void TElement_elasticite::Matrice_vers_local(Matrice_element& K) const {
  double R[9][4];
  if (Rotations_nodales(R) == 0) return;
  const std::int32_t n = std::clamp(nombre_ddl, 0, 18);
  // The products below read both triangles, while the integration loops may have filled just the
  // upper one.
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = 1; j < i; ++j) Terme(K, i, j) = Terme(K, j, i);
  // K' = Q K Q^T, Q block-diagonal of the node rotations: rows, then columns.
  auto q = [&R](std::int32_t i, std::int32_t j) {
    const std::int32_t k = (i - 1) / 2;
    if ((j - 1) / 2 != k) return 0.0;
    return R[k][2 * ((i - 1) % 2) + (j - 1) % 2];
  };
  Matrice_element A = {};
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = 1; j <= n; ++j) {
      // m is the first unknown of the node that owns row i: rows 5 and 6 both give 5. The other
      // entries of Q in that row are zero, so two terms replace the full sum.
      const std::int32_t m = (i - 1) / 2 * 2 + 1;
      Terme(A, i, j) = q(i, m) * Terme(K, m, j) + q(i, m + 1) * Terme(K, m + 1, j);
    }
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = 1; j <= n; ++j) {
      const std::int32_t m = (j - 1) / 2 * 2 + 1;
      Terme(K, i, j) = Terme(A, i, m) * q(j, m) + Terme(A, i, m + 1) * q(j, m + 1);
    }
}

// Takes a load in global axes and adds it by node number, not by equation number: node 5 goes to
// entries 8 and 9. Nodes numbered below 1 are skipped, and without a vector nothing happens.
void TElement_elasticite::Ajouter_vecteur(const Vecteur_element& f) {
  if (Vecteur == nullptr) return;
  Vecteur_element w;
  Vecteur_vers_local(f, w);
  for (std::int32_t k = 0; k < std::clamp(nombre_de_noeuds, 0, 9); ++k) {
    const std::int32_t N = noeuds[k];
    if (N < 1) continue;
    Vecteur[2 * N - 2] += w[2 * k];
    Vecteur[2 * N - 1] += w[2 * k + 1];
  }
}
