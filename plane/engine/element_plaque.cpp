// What the three plate elements share.

#include "plane/engine/elements_plaques.h"

#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "model/maillage/reperes_maillage.h"

#include <algorithm>
#include <cmath>

namespace {

// Holds the work common to the plate elements: the dof table, the passage between global axes and
// the nodes' own frames, the change between the two rotation conventions, and the mass, load and
// moment formulas. Table_ddl comes first, because it fixes the dof count and the equation numbers
// that Deplacements_element reads later. Loads are integrated in a local vector, turned into the
// nodal frames, then added to Vecteur. Terms of matrices are addressed from 1, while vectors and
// node arrays start at 0. The integrating methods stop as soon as erreur is set.
double& Bt(::Matrice_B& B, int ligne, int colonne) { return B[(ligne - 1) * 18 + colonne - 1]; }

}  // namespace

void TElement_plaque::Table_ddl(const std::int32_t* codes) {
  // The limit of 6 nodes keeps the 3 dofs per node within the 18 entries of ddl.
  const std::int32_t n = std::clamp(nombre_de_noeuds, 0, 6);
  nombre_ddl = 3 * n;
  std::fill(ddl, ddl + 18, 0);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t N = noeuds[i];
    // Such a node keeps three zero codes, which Deplacements_element reads as zero displacements.
    // Otherwise node 4, for example, takes codes[9] to codes[11].
    if (codes == nullptr || N < 1) continue;
    for (std::int32_t k = 0; k < 3; ++k) ddl[3 * i + k] = codes[3 * (N - 1) + k];
  }
  Matrice_de_comportement();
}

void TElement_plaque::Efforts_internes(Efforts_element& rec) { rec = Efforts_element{}; }

void TElement_plaque::Deplacements_element(Vecteur_element& u) {
  Effacer_vecteur(u);
  // Equation numbers start at 1, so a code of 0 or less marks a dof without an equation and its
  // displacement stays 0.
  for (std::int32_t k = 0; k < std::clamp(nombre_ddl, 0, 18); ++k)
    if (ddl[k] > 0 && Vecteur != nullptr) u[k] = Vecteur[ddl[k] - 1];
}

void TElement_plaque::Signaler(std::int32_t message) {
  erreur = message;
  texte_erreur = Couper(Message_formate(message, Entier_en_texte_court(numero)), 80);
}

// Any other element type gets 0 points, so the loops of Matrice_de_masse and Charge_surfacique do
// not run and their sums stay zero.
std::int32_t TElement_plaque::Regle_surface(Points_regle& xi, Points_regle& eta, Points_regle& w) const {
  if (type_element == 10) return Points_integration(3, xi, eta, w);
  if (type_element == 12) return Points_integration(4, xi, eta, w);
  return 0;
}

// ------------------------------------------------------------ local frames

std::int32_t TElement_plaque::Matrices_reperes_nodaux(double (&R)[9][3][3]) const {
  std::int32_t avec = 0;
  const std::int32_t n = std::clamp(nombre_de_noeuds, 0, 9);
  // All nine blocks start as the identity, so callers can multiply every node by its block without
  // asking whether it has a frame.
  for (std::int32_t i = 0; i < 9; ++i)
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) R[i][a][b] = a == b ? 1 : 0;
  if (reperes == nullptr) return 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t k = reperes->Indice_noeud(noeuds[i]);
    if (k == 0 || reperes->Repere(k)->genre != 4) continue;
    reperes->Repere(k)->Matrice_rotation(R[i]);
    ++avec;
  }
  // The count lets Matrice_vers_reperes_nodaux return at once when no node is turned.
  return avec;
}

// Computes w = R v node by node. w is cleared before v is read, so the two must be different
// arrays.
void TElement_plaque::Vecteur_vers_reperes_nodaux(const Vecteur_element& v, Vecteur_element& w) const {
  double R[9][3][3];
  Matrices_reperes_nodaux(R);
  Effacer_vecteur(w);
  for (std::int32_t i = 0; i < std::clamp(nombre_de_noeuds, 0, 6); ++i)
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) w[3 * i + a] += R[i][a][b] * v[3 * i + b];
}

// Same product with the indices of R exchanged, that is R transposed, which undoes
// Vecteur_vers_reperes_nodaux because a rotation's inverse is its transpose. Here too v and w must
// be distinct.
void TElement_plaque::Vecteur_vers_global(const Vecteur_element& v, Vecteur_element& w) const {
  double R[9][3][3];
  Matrices_reperes_nodaux(R);
  Effacer_vecteur(w);
  for (std::int32_t i = 0; i < std::clamp(nombre_de_noeuds, 0, 6); ++i)
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) w[3 * i + a] += R[i][b][a] * v[3 * i + b];
}

void TElement_plaque::Matrice_vers_reperes_nodaux(Matrice_element& K) const {
  double R[9][3][3];
  if (Matrices_reperes_nodaux(R) == 0) return;
  const std::int32_t n = std::clamp(nombre_de_noeuds, 0, 6);
  const std::int32_t m = 3 * n;
  // T K, then (T K) T^T; T is block-diagonal so each term mixes one block.
  Matrice_element A = {};
  for (std::int32_t i = 0; i < n; ++i)
    for (int a = 0; a < 3; ++a)
      for (std::int32_t c = 1; c <= m; ++c) {
        double s = 0;
        for (int b = 0; b < 3; ++b) s += R[i][a][b] * Terme(K, 3 * i + b + 1, c);
        Terme(A, 3 * i + a + 1, c) = s;
      }
  for (std::int32_t r = 1; r <= m; ++r)
    for (std::int32_t j = 0; j < n; ++j)
      for (int a = 0; a < 3; ++a) {
        double s = 0;
        for (int b = 0; b < 3; ++b) s += Terme(A, r, 3 * j + b + 1) * R[j][a][b];
        // K can be overwritten in place because this second product reads only A.
        Terme(K, r, 3 * j + a + 1) = s;
      }
}

void TElement_plaque::Ajouter_au_vecteur_global(const Vecteur_element& f) {
  Vecteur_element g;
  // The terms are turned before they are added, since the global array holds each node's dofs in
  // that node's own frame.
  Vecteur_vers_reperes_nodaux(f, g);
  if (Vecteur == nullptr) return;
  // Places are counted by node and not by equation: node 4 receives its terms at indices 9, 10 and
  // 11. Nodes numbered below 1 are skipped.
  for (std::int32_t i = 0; i < std::clamp(nombre_de_noeuds, 0, 6); ++i)
    if (noeuds[i] >= 1)
      for (int k = 0; k < 3; ++k) Vecteur[3 * (noeuds[i] - 1) + k] += g[3 * i + k];
}

// -------------------------------------------------------- shared formulas

bool TElement_plaque::Matrice_B_flexion(::Matrice_B& B, double& detJ, double xi, double eta) {
  // All five rows are cleared, but only the first three are filled below: the columns of w and the
  // two last rows stay zero.
  std::fill(B, B + 5 * 18, 0.0);
  Valeurs_nodales N = {}, dx = {}, dy = {};
  Derivees_fonctions_de_forme(N, dx, dy, xi, eta);
  Derivees_globales(detJ, dx, dy);
  if (erreur != 0) return false;
  for (std::int32_t i = 0; i < std::clamp(nombre_de_noeuds, 0, 6); ++i) {
    // Columns count from 1: the second node (i = 1) has w in column 4, beta_x in 5 and beta_y in
    // 6.
    const int bx = 3 * i + 2, by = 3 * i + 3;
    Bt(B, 1, bx) = dx[i];
    Bt(B, 2, by) = dy[i];
    Bt(B, 3, bx) = dy[i];
    Bt(B, 3, by) = dx[i];
  }
  return true;
}

void TElement_plaque::Vers_rotations_nodales(Matrice_element& K) const {
  // beta_x = theta_y and beta_y = -theta_x: the theta_x column is minus the
  // beta_y one and the theta_y column the beta_x one; the same on the rows.
  const std::int32_t n = nombre_de_noeuds == 4 ? 4 : 3;
  for (std::int32_t r = 1; r <= 18; ++r)
    for (std::int32_t i = 0; i < n; ++i) {
      double& bx = Terme(K, r, 3 * i + 2);
      double& by = Terme(K, r, 3 * i + 3);
      // bx and by refer to the matrix itself, so the old value must be kept before the first
      // assignment destroys it.
      const double ancien_bx = bx;
      bx = -by;
      by = ancien_bx;
    }
  // The rows are turned after the columns, on the matrix already changed, which gives both sides
  // of the congruence and keeps a symmetric K symmetric.
  for (std::int32_t c = 1; c <= 18; ++c)
    for (std::int32_t i = 0; i < n; ++i) {
      double& bx = Terme(K, 3 * i + 2, c);
      double& by = Terme(K, 3 * i + 3, c);
      const double ancien_bx = bx;
      bx = -by;
      by = ancien_bx;
    }
}

// Here values are converted, not matrix columns, so the minus sign falls on the second slot:
// rotations (0.1, 0.2) become (0.2, -0.1).
void TElement_plaque::Vers_rotations_normale(Vecteur_element& u) const {
  for (std::int32_t i = 0; i < std::clamp(nombre_de_noeuds, 0, 6); ++i) {
    const double theta_x = u[3 * i + 1], theta_y = u[3 * i + 2];
    u[3 * i + 1] = theta_y;
    u[3 * i + 2] = -theta_x;
  }
}

void TElement_plaque::Ecrire_point(Efforts_element& rec, std::int32_t p, const double (&kappa)[3]) const {
  double M[3];
  for (int i = 0; i < 3; ++i) {
    M[i] = 0;
    // D is stored with 5 terms per row, so the bending block is its first three columns in its
    // first three rows.
    for (int j = 0; j < 3; ++j) M[i] += D[i * 5 + j] * kappa[j];
  }
  // A thickness of 0.2 gives f = 150, so a moment of 10 gives a stress of 1500. Without a positive
  // thickness the stresses are 0 while the moments are still written.
  const double f = epaisseur > 0 ? 6 / (epaisseur * epaisseur) : 0;
  double* v = rec.valeurs[p];
  for (int i = 0; i < 3; ++i) {
    v[i] = f * M[i];
    v[6 + i] = M[i];
  }
  v[3] = v[4] = 0;
}

void TElement_plaque::Eliminer_increments(Matrice_element& K, const double (&A)[4][12]) const {
  const std::int32_t n = nombre_de_noeuds == 4 ? 4 : 3;
  const std::int32_t m = 3 * n;
  // Kua A, (m x m), and Kaa A, (n x m).
  double KuaA[12][12] = {}, KaaA[4][12] = {};
  for (std::int32_t i = 0; i < m; ++i)
    for (std::int32_t j = 0; j < m; ++j)
      for (std::int32_t k = 0; k < n; ++k) KuaA[i][j] += Terme(K, i + 1, m + k + 1) * A[k][j];
  for (std::int32_t i = 0; i < n; ++i)
    for (std::int32_t j = 0; j < m; ++j)
      for (std::int32_t k = 0; k < n; ++k) KaaA[i][j] += Terme(K, m + i + 1, m + k + 1) * A[k][j];
  Matrice_element R = {};
  for (std::int32_t i = 0; i < m; ++i)
    for (std::int32_t j = 0; j < m; ++j) {
      // KuaA[j][i] stands for the transposed term A^T Kau, so Kau is never read and K has to be
      // symmetric.
      double s = Terme(K, i + 1, j + 1) + KuaA[i][j] + KuaA[j][i];
      for (std::int32_t k = 0; k < n; ++k) s += A[k][i] * KaaA[k][j];
      Terme(R, i + 1, j + 1) = s;
    }
  // The sum is built in R because K is still being read. The copy also zeroes all that lies
  // outside the 3n x 3n block, including the rows and columns of the eliminated increments.
  std::copy(R, R + 18 * 18, K);
}

// ------------------------------------------------------- mass and loads

void TElement_plaque::Matrice_de_masse(Matrice_element& M) {
  Effacer_matrice(M);
  Points_regle xi, eta, w;
  const std::int32_t np = Regle_surface(xi, eta, w);
  const double rho = materiau != nullptr ? materiau->Propriete(3) : 0;
  // Mass per area for w and rotary inertia for both rotations: rho = 2400 and a thickness of 0.1
  // give m = 240 and I = 0.2.
  const double m = rho * epaisseur, I = rho * epaisseur * epaisseur * epaisseur / 12;
  const std::int32_t n = std::clamp(nombre_de_noeuds, 0, 6);
  for (std::int32_t p = 0; p < np; ++p) {
    Valeurs_nodales N = {}, d1 = {}, d2 = {};
    Derivees_fonctions_de_forme(N, d1, d2, xi[p], eta[p]);
    const double dv = w[p] * Determinant_jacobien(d1, d2);
    if (erreur != 0) return;
    for (std::int32_t i = 0; i < n; ++i)
      for (std::int32_t j = i; j < n; ++j) {
        const double nn = N[i] * N[j] * dv;
        Terme(M, 3 * i + 1, 3 * j + 1) += m * nn;
        Terme(M, 3 * i + 2, 3 * j + 2) += I * nn;
        Terme(M, 3 * i + 3, 3 * j + 3) += I * nn;
      }
  }
  Matrice_vers_reperes_nodaux(M);
}

void TElement_plaque::Charge_surfacique(double q) {
  Vecteur_element f = {};
  Points_regle xi, eta, w;
  const std::int32_t np = Regle_surface(xi, eta, w);
  for (std::int32_t p = 0; p < np; ++p) {
    Valeurs_nodales N = {}, d1 = {}, d2 = {};
    Derivees_fonctions_de_forme(N, d1, d2, xi[p], eta[p]);
    const double dv = w[p] * Determinant_jacobien(d1, d2);
    // f is local, so a failed Jacobian at any point leaves the global array untouched.
    if (erreur != 0) return;
    // The pressure works on w alone, so the two rotation terms of each node stay zero.
    for (std::int32_t i = 0; i < std::clamp(nombre_de_noeuds, 0, 6); ++i) f[3 * i] += q * N[i] * dv;
  }
  Ajouter_au_vecteur_global(f);
}

void TElement_plaque::Poids_propre() {
  // Without calculation parameters gravity is taken as 10, and without a material the weight is 0.
  const double g = Parametres_calcul != nullptr ? Parametres_calcul->acceleration_pesanteur : 10;
  const double rho = materiau != nullptr ? materiau->Propriete(3) : 0;
  Charge_surfacique(-rho * g * epaisseur);
}

// Multiplies the stiffness by the element's displacements. Vecteur must therefore hold the
// solution by equation here, not the load array by node dof that the load methods fill.
void TElement_plaque::Forces_nodales(Vecteur_element& f) {
  Matrice_element K;
  Matrice_de_rigidite(K);
  Vecteur_element u;
  Deplacements_element(u);
  Produit_matrice_vecteur(K, u, f);
}
