// Heat-conduction element.

#include "plane/engine/element_thermique.h"

#include "foundation/types_calcul.h"

#include <algorithm>
#include <numbers>

namespace {

// Integrates the conduction matrices and source terms of one element over its Gauss points, and
// derives the heat flux from the nodal temperatures. Preparer has to run first: it settles the
// kind of problem, and with it the axisymmetric flag that decides the volume factor everywhere
// else. Vecteur has two uses, receiving the terms of Source_volumique and supplying temperatures
// to Flux_aux_noeuds, so the caller must point it at the right array before each.
constexpr double deux_pi = 2 * std::numbers::pi;

}  // namespace

void TElement_thermique::Preparer(const std::int32_t* codes) {
  if (type_de_probleme == 1 || type_de_probleme == 2) type_de_probleme = 5;
  if (type_de_probleme == 3) type_de_probleme = 6;
  // Read after the kinds have been converted, so an original kind 3 counts as axisymmetric.
  // Calling Preparer again changes nothing, as kinds 5 and 6 are left alone.
  axisymetrique = type_de_probleme == 6;
  nombre_ddl = nombre_de_noeuds;
  for (std::int32_t j = 0; j < 18; ++j) ddl[j] = 0;
  if (codes != nullptr)
    for (std::int32_t j = 0; j < nombre_de_noeuds; ++j) ddl[j] = noeuds[j] > 0 ? codes[noeuds[j] - 1] : 0;
  Matrice_de_comportement();
}

// The capacity integrates products of shape functions, of higher degree than the products of their
// derivatives in the conductivity, hence more points for types 11 and 13. An unknown type gives no
// points, and the matrices stay zero.
std::int32_t TElement_thermique::Regle(bool capacite, Points_regle& xi, Points_regle& eta, Points_regle& w) const {
  std::int32_t n = 0;
  switch (type_element) {
    case 10: n = 1; break;
    case 11: n = capacite ? 6 : 3; break;
    case 12: n = 4; break;
    case 13: n = capacite ? 9 : 4; break;
    case 14: n = 9; break;
    default: return 0;
  }
  return Points_integration(n, xi, eta, w);
}

// Only the constant part of the volume factor: the full turn or the thickness. The radius varies
// from point to point, so callers multiply by it themselves.
double TElement_thermique::Facteur() const { return axisymetrique ? deux_pi : epaisseur; }

bool TElement_thermique::Matrice_B(double xi, double eta, double& detJ, double& r, double (&B)[2][9]) {
  Valeurs_nodales N = {}, dx = {}, dy = {};
  Derivees_fonctions_de_forme(N, dx, dy, xi, eta);
  detJ = 0;
  Derivees_globales(detJ, dx, dy);
  for (std::int32_t k = 0; k < 9; ++k) {
    B[0][k] = k < nombre_de_noeuds ? dx[k] : 0;
    B[1][k] = k < nombre_de_noeuds ? dy[k] : 0;
  }
  r = axisymetrique ? Rayon_au_point(N) : 0;
  return erreur == 0;
}

void TElement_thermique::Matrice_conductivite(Matrice_element& K) {
  Effacer_matrice(K);
  Points_regle xi, eta, w;
  const std::int32_t n = Regle(false, xi, eta, w);
  const double f = Facteur();
  for (std::int32_t p = 0; p < n; ++p) {
    double B[2][9], det = 0, r = 0;
    if (!Matrice_B(xi[p], eta[p], det, r, B)) return;
    double a = w[p] * det * f;
    if (axisymetrique) a *= r;
    ::Matrice_B b = {};
    for (std::int32_t k = 0; k < nombre_de_noeuds; ++k) {
      // Ajouter_BtDB takes rows of 18 terms, so the y derivatives begin at index 18: the third
      // node fills b[2] and b[20].
      b[k] = B[0][k];
      b[18 + k] = B[1][k];
    }
    Ajouter_BtDB(2, nombre_de_noeuds, D, a, b, K);
  }
}

void TElement_thermique::Matrice_capacite(Matrice_element& C) {
  Effacer_matrice(C);
  Points_regle xi, eta, w;
  const std::int32_t n = Regle(true, xi, eta, w);
  const double rho = materiau != nullptr ? materiau->Propriete(3) : 0;
  const double c = materiau != nullptr ? materiau->Propriete(7) : 0;
  // Without a material both properties are 0 and so is the whole matrix.
  const double f = Facteur() * c * rho;
  for (std::int32_t p = 0; p < n; ++p) {
    Valeurs_nodales N = {}, dx = {}, dy = {};
    Derivees_fonctions_de_forme(N, dx, dy, xi[p], eta[p]);
    const double det = Determinant_jacobien(dx, dy);
    if (erreur != 0) return;
    double a = w[p] * det * f;
    if (axisymetrique) a *= Rayon_au_point(N);
    // Only terms with j >= i are written; the lower triangle keeps the zeros of Effacer_matrice.
    for (std::int32_t i = 1; i <= nombre_de_noeuds; ++i)
      for (std::int32_t j = i; j <= nombre_de_noeuds; ++j) Terme(C, i, j) += a * N[i - 1] * N[j - 1];
  }
}

void TElement_thermique::Source_volumique(double Q) {
  if (Vecteur == nullptr) return;
  Points_regle xi, eta, w;
  const std::int32_t n = Regle(false, xi, eta, w);
  for (std::int32_t p = 0; p < n; ++p) {
    Valeurs_nodales N = {}, dx = {}, dy = {};
    Derivees_fonctions_de_forme(N, dx, dy, xi[p], eta[p]);
    const double det = Determinant_jacobien(dx, dy);
    if (erreur != 0) return;
    const double a = det * w[p] * Q * (axisymetrique ? deux_pi * Rayon_au_point(N) : epaisseur);
    for (std::int32_t j = 0; j < nombre_de_noeuds; ++j)
      if (noeuds[j] > 0) Vecteur[noeuds[j] - 1] += a * N[j];
  }
}

// Applies Fourier's law, q = -k grad T, with one conductivity for both directions: k = 2 and a
// gradient of 5 along x give qx = -10. A failed Jacobian leaves both fluxes at 0.
void TElement_thermique::Flux_au_point(double xi, double eta, const Valeurs_nodales& T, double& qx, double& qy) {
  double B[2][9], det = 0, r = 0;
  qx = qy = 0;
  if (!Matrice_B(xi, eta, det, r, B)) return;
  const double k = materiau != nullptr ? materiau->Propriete(6) : 0;
  for (std::int32_t i = 0; i < nombre_de_noeuds; ++i) {
    qx -= k * B[0][i] * T[i];
    qy -= k * B[1][i] * T[i];
  }
}

void TElement_thermique::Flux_aux_noeuds(Flux_element& f) {
  Valeurs_nodales T = {}, Xi = {}, Eta = {};
  for (std::int32_t j = 0; j < nombre_de_noeuds; ++j)
    T[j] = Vecteur != nullptr && noeuds[j] > 0 ? Vecteur[noeuds[j] - 1] : 0;
  Coordonnees_reduites(Xi, Eta);
  const std::int32_t p = type_element == 13 ? 9 : std::clamp(nombre_de_noeuds, 0, 9);
  // The ninth point is the centre of the reference square, set after Coordonnees_reduites has
  // filled the arrays.
  if (type_element == 13) Xi[8] = Eta[8] = 0;
  f.nombre = static_cast<std::uint8_t>(p);
  for (std::int32_t j = 0; j < p; ++j) {
    f.noeud[j] = noeuds[j];
    Flux_au_point(Xi[j], Eta[j], T, f.qx[j], f.qy[j]);
  }
}

TFlux_nodaux::TFlux_nodaux(std::int32_t n) : TObjets(std::max(1, n), maximum_absolu, 100) {
  // The capacity is at least 1, but the loop follows n, so n = 0 gives an empty list.
  for (std::int32_t i = 0; i < n; ++i) TObjets::Ajouter(new TFlux_nodal);
}
