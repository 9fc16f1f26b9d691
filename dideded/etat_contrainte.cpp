/*
 * Turns gauge readings or a typed stress tensor into full stress and strain tensors, then into
 * principal values, directions and facet results. Calculer runs the chain: one of the two input
 * paths completes sigma and epsilon, and the eigen solution then works on sigma. The material
 * constants and the input must be set before it, and the kind must not be 0. The criteria and
 * facet methods compute on demand from the stored results, so they are only as current as the last
 * Calculer.
 */
#include "dideded/etat_contrainte.h"

#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"
#include "numerics/jacobi.h"

#include <cmath>
#include <numbers>

namespace {

using Vecteur = TEtat_de_contrainte::Vecteur;
using Tenseur = TEtat_de_contrainte::Tenseur;

Vecteur Produit(const Tenseur& t, const Vecteur& v) {
  Vecteur r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i] += t[i][j] * v[j];
  return r;
}

double Scalaire(const Vecteur& a, const Vecteur& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

void TEtat_de_contrainte::Calculer() {
  if (Type_etat == 4) Depuis_tenseur();
  else Depuis_dideded();
  // Must come last: it diagonalises the sigma that the line above may just have rebuilt.
  Valeurs_principales();
}

std::int32_t TEtat_de_contrainte::Angle_dideded() const {
  switch (Type_etat) {
    case 1: return 45;
    case 2: return 60;
    case 3: return 120;
    default: return 0;
  }
}

// Solves the rosette for the plane strains, then applies Hooke's law for plane stress. Gauge A
// lies along x, B at the rosette angle and C at twice that angle. An angle of 0 would make the
// determinant zero, which is why kind 0 must not come here.
void TEtat_de_contrainte::Depuis_dideded() {
  const double a = Angle_dideded() * std::numbers::pi / 180.0;
  epsilon = Tenseur{};
  const double exx = rA;
  double R[3], S[3], T[3];
  // A gauge at angle t reads exx cos2 t + eyy sin2 t + 2 exy sin t cos t. With exx known from
  // gauge A, B and C leave two equations in eyy and exy; index 0 of the arrays is unused.
  for (int i = 1; i <= 2; ++i) {
    const double c = std::cos(i * a), s = std::sin(i * a);
    const double r = i == 1 ? rB : rC;
    R[i] = r - c * c * exx;
    S[i] = s * s;
    T[i] = 2 * c * s;
  }
  // Cramer's rule. At 45 degrees S is 0.5 and 1, T is 1 and 0, so det is -1, eyy equals the
  // reading of C, and exy is rB - (rA + rC) / 2.
  const double det = S[1] * T[2] - S[2] * T[1];
  const double eyy = (R[1] * T[2] - R[2] * T[1]) / det;
  const double exy = (S[1] * R[2] - S[2] * R[1]) / det;
  epsilon[0][0] = exx;
  epsilon[1][1] = eyy;
  epsilon[0][1] = epsilon[1][0] = exy;
  // The free surface carries no normal stress, yet the material still thins or swells across it by
  // Poisson's effect.
  epsilon[2][2] = -nu * (exx + eyy) / (1 - nu);
  sigma = Tenseur{};
  const double f = E / (1 - nu * nu);
  sigma[0][0] = f * (exx + nu * eyy);
  sigma[1][1] = f * (nu * exx + eyy);
  sigma[0][1] = sigma[1][0] = E * exy / (1 + nu);
}

// Hooke's law in three dimensions: each term is scaled by (1 + nu) / E, then the trace is taken
// off the diagonal. A lone Sxx of 200 MPa with E = 200000 and nu = 0.3 gives 0.001 along x and
// -0.0003 along y and z.
void TEtat_de_contrainte::Depuis_tenseur() {
  const double t = sigma[0][0] + sigma[1][1] + sigma[2][2];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) epsilon[i][j] = (1 + nu) / E * sigma[i][j];
  for (int i = 0; i < 3; ++i) epsilon[i][i] -= nu * t / E;
}

void TEtat_de_contrainte::Valeurs_principales() {
  TJacobi jacobi(3, [](int n) { return Message_numero(n); });
  if (jacobi.Ordre() == 0) return;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) jacobi.Matrice()[i + 1][j + 1] = sigma[i][j];
  TStatut_jacobi statut;
  jacobi.Resoudre(statut, 1e-6);
  if (statut.code != 0) {
    // The previous values belong to another input: nothing is shown.
    calcule = false;
    code_erreur = statut.code;
    texte_erreur = statut.texte;
  } else {
    calcule = true;
    code_erreur = 0;
    texte_erreur.clear();
    double* s[3] = {&s1, &s2, &s3};
    for (int i = 0; i < 3; ++i) {
      *s[i] = jacobi.Valeur_propre(i + 1);
      jacobi.Vecteur_propre(i + 1, directions[i].data());
    }
  }
  // For a rosette the first two values are ordered so that s1 is the larger, each direction moving
  // with its value. The first direction is then turned to the side of positive x, which keeps its
  // angle within 90 degrees of the x axis.
  if (Type_etat >= 1 && Type_etat <= 3) {
    if (s2 > s1) {
      std::swap(s1, s2);
      std::swap(directions[0], directions[1]);
    }
    if (directions[0][0] < 0) {
      directions[0][0] = -directions[0][0];
      directions[0][1] = -directions[0][1];
    }
  }
  const Vecteur& d1 = directions[0];
  const Vecteur& d3 = directions[2];
  // The second direction is rebuilt as the third crossed with the first, so that the three stay
  // right-handed after a swap or a change of sign.
  directions[1] = {d3[1] * d1[2] - d3[2] * d1[1], d3[2] * d1[0] - d3[0] * d1[2], d3[0] * d1[1] - d3[1] * d1[0]};
  const double somme = s1 + s2 + s3;
  e1 = ((1 + nu) * s1 - nu * somme) / E;
  e2 = ((1 + nu) * s2 - nu * somme) / E;
  e3 = ((1 + nu) * s3 - nu * somme) / E;
}

void TEtat_de_contrainte::Definir_facette(double x, double y, double z) {
  normale_saisie = {x, y, z};
  const double longueur = std::sqrt(x * x + y * y + z * z);
  // A normal of length 0.001 or less defines no plane and switches the facet off. Otherwise (1, 1,
  // 0) becomes (0.7071, 0.7071, 0).
  facette = longueur > 0.001;
  normale = facette ? Vecteur{x / longueur, y / longueur, z / longueur} : Vecteur{};
}

double Maximum_principal(double s1, double s2, double s3) {
  double m = s1;
  if (s2 > m) m = s2;
  if (s3 > m) m = s3;
  return m;
}

double Minimum_principal(double s1, double s2, double s3) {
  double m = s1;
  if (s2 < m) m = s2;
  if (s3 < m) m = s3;
  return m;
}

double Von_Mises_principal(double s1, double s2, double s3) {
  // A single stress of 100 MPa gives the root of (10000 + 10000 + 0) / 2, that is 100 again.
  return std::sqrt(((s1 - s2) * (s1 - s2) + (s1 - s3) * (s1 - s3) + (s2 - s3) * (s2 - s3)) / 2);
}

double Tresca_principal(double s1, double s2, double s3) {
  return Maximum_principal(s1, s2, s3) - Minimum_principal(s1, s2, s3);
}

double TEtat_de_contrainte::Contrainte_maximale() const { return Maximum_principal(s1, s2, s3); }

double TEtat_de_contrainte::Contrainte_minimale() const { return Minimum_principal(s1, s2, s3); }

double TEtat_de_contrainte::Von_Mises() const { return Von_Mises_principal(s1, s2, s3); }

double TEtat_de_contrainte::Tresca() const { return Tresca_principal(s1, s2, s3); }

double TEtat_de_contrainte::Energie() const { return 0.5 * (s1 * e1 + s2 * e2 + s3 * e3); }

double TEtat_de_contrainte::Variation_de_volume() const { return e1 + e2 + e3; }

double TEtat_de_contrainte::Angle_principal() const {
  double a = Angle_polaire(directions[0][0], directions[0][1]);
  // Brings the angle back to at most half a turn either way: 330 degrees becomes -30.
  if (a > std::numbers::pi) a -= 2 * std::numbers::pi;
  return a;
}

TEtat_de_contrainte::Vecteur TEtat_de_contrainte::Vecteur_contrainte() const {
  if (Type_etat == 0 || !facette) return Vecteur{};
  return Produit(sigma, normale);
}

double TEtat_de_contrainte::Contrainte_normale() const {
  if (!facette) return 0;
  return Scalaire(normale, Produit(sigma, normale));
}

TEtat_de_contrainte::Vecteur TEtat_de_contrainte::Vecteur_tangentiel() const {
  if (!facette) return Vecteur{};
  const Vecteur T = Produit(sigma, normale);
  const double tn = Scalaire(T, normale);
  // What remains of the stress vector once its part along the normal is removed; this needs a unit
  // normal. Cisaillement takes its length.
  return {T[0] - tn * normale[0], T[1] - tn * normale[1], T[2] - tn * normale[2]};
}

double TEtat_de_contrainte::Cisaillement() const {
  const Vecteur t = Vecteur_tangentiel();
  return std::sqrt(Scalaire(t, t));
}

double TEtat_de_contrainte::Allongement_unitaire() const {
  if (!facette) return 0;
  return Scalaire(normale, Produit(epsilon, normale));
}
