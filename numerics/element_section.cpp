// The cross-section element and the nodal shear store.
#include "numerics/element_section.h"

#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "numerics/fichiers_travail.h"

#include <algorithm>

// ---------------------------------------------------------------- element

std::int32_t TElement_section::Regle(Points_regle& xi, Points_regle& eta, Points_regle& poids) const {
  // The element type alone picks the number of points. A type outside 10 to 14 yields none, so the
  // loops of the callers do not run and their sums stay at zero.
  std::int32_t n = 0;
  switch (type_element) {
    case 10: n = 1; break;
    case 11: n = 6; break;
    case 12:
    case 13: n = 4; break;
    case 14: n = 9; break;
    default: return 0;
  }
  return Points_integration(n, xi, eta, poids);
}

// Without a material the modulus is 0, so every E-weighted result of the element is 0 while its
// plain area is still computed.
double TElement_section::Module_E() const { return materiau != nullptr ? materiau->Propriete(1) : 0; }

double TElement_section::Module_G() const { return materiau != nullptr ? materiau->Propriete(10) : 0; }

std::int32_t TElement_section::Regle_moments(Points_regle& xi, Points_regle& eta, Points_regle& poids) const {
  // The one point of a TRI3 leaves out each triangle's own second moments:
  // three points integrate them exactly, as the other rules do on
  // straight-sided elements.
  if (type_element == 10) return Points_integration(3, xi, eta, poids);
  return Regle(xi, eta, poids);
}

// Sums the pure geometry first and applies E and G once at the end, since the material is constant
// over the element. Sx is the moment of x, not the moment about the x axis. A 2 by 3 rectangle
// with a corner at the origin has A = 6, Sx = 6 and Ixx = 8, so E = 10 gives ESx = 60 and EIxx =
// 80.
TElement_section::Integrales TElement_section::Integrales_homogeneisees() {
  Integrales r;
  double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
  Points_regle xi, eta, w;
  const std::int32_t n = Regle_moments(xi, eta, w);
  for (std::int32_t p = 0; p < n; ++p) {
    Valeurs_nodales N = {}, dx = {}, dy = {};
    Derivees_fonctions_de_forme(N, dx, dy, xi[p], eta[p]);
    // Only the determinant is needed here, so dx and dy stay derivatives in the reduced
    // coordinates.
    const double a = w[p] * Determinant_jacobien(dx, dy);
    double X = 0, Y = 0;
    Interpoler(X, Y, xi[p], eta[p]);
    A += a, Sx += a * X, Sy += a * Y;
    Ixx += a * X * X, Iyy += a * Y * Y, Ixy += a * X * Y;
  }
  const double E = Module_E(), G = Module_G();
  r.A = A, r.EA = E * A, r.GA = G * A;
  r.ESx = E * Sx, r.ESy = E * Sy, r.EIxx = E * Ixx, r.EIyy = E * Iyy, r.EIxy = E * Ixy;
  return r;
}

// The naming is crossed compared with EIxx: rIy takes y squared and rIz takes x squared. For the
// same 2 by 3 rectangle with density 2, rIy = 2 x 18 = 36 and rIz = 2 x 8 = 16.
void TElement_section::Integrales_masse(double& rA, double& rIy, double& rIz) {
  rA = rIy = rIz = 0;
  Points_regle xi, eta, w;
  const std::int32_t n = Regle_moments(xi, eta, w);
  for (std::int32_t p = 0; p < n; ++p) {
    Valeurs_nodales N = {}, dx = {}, dy = {};
    Derivees_fonctions_de_forme(N, dx, dy, xi[p], eta[p]);
    const double a = w[p] * Determinant_jacobien(dx, dy);
    double X = 0, Y = 0;
    Interpoler(X, Y, xi[p], eta[p]);
    rA += a, rIy += a * Y * Y, rIz += a * X * X;
  }
  const double rho = materiau != nullptr ? materiau->Propriete(3) : 0;
  rA *= rho, rIy *= rho, rIz *= rho;
}

// Gives the element one unknown per node. A null equations table leaves ddl as it was, and an
// absent node (number 0) gets equation 0. Node 5 reads equations[4]. The problem type is set
// before the behaviour matrix is built.
void TElement_section::Preparer(const std::int32_t* equations) {
  type_de_probleme = probleme_section;
  nombre_ddl = nombre_de_noeuds;
  if (equations != nullptr)
    for (std::int32_t k = 0; k < nombre_de_noeuds; ++k) ddl[k] = noeuds[k] > 0 ? equations[noeuds[k] - 1] : 0;
  Matrice_de_comportement();
}

void TElement_section::Matrice_gradient(double xi, double eta, double (&B)[2][9], double& det) {
  Valeurs_nodales N = {}, dx = {}, dy = {};
  Derivees_fonctions_de_forme(N, dx, dy, xi, eta);
  det = 0;
  Derivees_globales(det, dx, dy);
  // All nine columns are written, so those past the last node hold 0 and not leftovers.
  for (int k = 0; k < 9; ++k) {
    B[0][k] = k < nombre_de_noeuds ? dx[k] : 0;
    B[1][k] = k < nombre_de_noeuds ? dy[k] : 0;
  }
  // A zero determinant makes the point weigh nothing in the stiffness and in the torsion
  // right-hand side.
  if (erreur != 0) det = 0;
}

void TElement_section::Matrice_de_rigidite(Matrice_element& K) {
  Effacer_matrice(K);
  Points_regle xi, eta, w;
  std::int32_t n = Regle(xi, eta, w);
  for (std::int32_t p = 0; p < n; ++p) {
    double B[2][9], det = 0;
    Matrice_gradient(xi[p], eta[p], B, det);
    Matrice_B b = {};
    for (int k = 0; k < nombre_de_noeuds; ++k) {
      // The flat matrix keeps its second row 18 places after the first: the third node (k = 2)
      // goes to b[2] and b[20].
      b[k] = B[0][k];
      b[18 + k] = B[1][k];
    }
    Ajouter_BtDB(2, nombre_de_noeuds, D, w[p] * det, b, K);
  }
}

void TElement_section::Valeurs_nodales_champ(Valeurs_nodales& u) const {
  for (int k = 0; k < 9; ++k)
    u[k] = (champ != nullptr && k < nombre_de_noeuds && noeuds[k] > 0) ? champ[noeuds[k] - 1] : 0;
}

// Here champ is the right-hand side, not a solution. Terms are added to it, so that elements
// sharing a node accumulate, and the caller must clear it before the first element. With G w det =
// 1 at X = 2, Y = 3, a node whose derivatives are 0.5 and 0.25 receives 3 x 0.5 - 2 x 0.25 = 1.
void TElement_section::Second_membre_torsion() {
  if (champ == nullptr) return;
  const double G = Module_G();
  Points_regle xi, eta, w;
  std::int32_t n = Regle(xi, eta, w);
  for (std::int32_t p = 0; p < n; ++p) {
    double B[2][9], det = 0, X = 0, Y = 0;
    Matrice_gradient(xi[p], eta[p], B, det);
    Interpoler(X, Y, xi[p], eta[p]);
    for (int j = 0; j < nombre_de_noeuds; ++j)
      if (noeuds[j] > 0) champ[noeuds[j] - 1] += G * w[p] * det * (Y * B[0][j] - X * B[1][j]);
  }
}

// Needs the solved field in champ. The gradient is evaluated directly at the nodes' reduced
// coordinates, not extrapolated from the integration points.
std::int32_t TElement_section::Contraintes_nodales(std::int32_t genre, std::int32_t (&numeros)[9], double (&tx)[9],
                                                   double (&ty)[9]) {
  if (type_element < 10 || type_element > 14) return 0;
  std::int32_t n = type_element == 13 ? 9 : nombre_de_noeuds;
  Valeurs_nodales Xi = {}, Eta = {}, u = {};
  Coordonnees_reduites(Xi, Eta);
  // Type 13 reports a ninth point, the centre. Its gradient still comes from the element's own
  // nodes only, as the sum below stops at nombre_de_noeuds.
  if (type_element == 13) Xi[8] = Eta[8] = 0;
  Valeurs_nodales_champ(u);
  const double G = Module_G();
  for (std::int32_t k = 0; k < n; ++k) {
    double B[2][9], det = 0;
    Matrice_gradient(Xi[k], Eta[k], B, det);
    double gx = 0, gy = 0;
    for (int j = 0; j < nombre_de_noeuds; ++j) {
      gx += B[0][j] * u[j];
      gy += B[1][j] * u[j];
    }
    // The rotation terms have the signs that match Second_membre_torsion. With a zero field and G
    // = 80, a node at (3, 4) gets tx = -320 and ty = 240.
    if (genre == 1) {
      double X = 0, Y = 0;
      Interpoler(X, Y, Xi[k], Eta[k]);
      gx -= Y;
      gy += X;
    }
    numeros[k] = noeuds[k];
    tx[k] = G * gx;
    ty[k] = G * gy;
  }
  return n;
}

// Integrates E v x and E v y, where v is the field interpolated from its nodal values. A constant
// field of 2 on a 2 by 3 rectangle with a corner at the origin and E = 10 gives Sx = 120 and Sy =
// 180.
void TElement_section::Moments_gauchissement(double& Sx, double& Sy) {
  Sx = Sy = 0;
  Points_regle xi, eta, w;
  std::int32_t n = Regle(xi, eta, w);
  Valeurs_nodales u;
  Valeurs_nodales_champ(u);
  for (std::int32_t p = 0; p < n; ++p) {
    Valeurs_nodales N = {}, dx = {}, dy = {};
    Derivees_fonctions_de_forme(N, dx, dy, xi[p], eta[p]);
    double det = Determinant_jacobien(dx, dy), X = 0, Y = 0, v = 0;
    Interpoler(X, Y, xi[p], eta[p]);
    for (int j = 0; j < nombre_de_noeuds; ++j) v += N[j] * u[j];
    Sx += w[p] * det * v * X;
    Sy += w[p] * det * v * Y;
  }
  const double E = Module_E();
  Sx *= E;
  Sy *= E;
}

// ---------------------------------------------------------------- store

class TFichier_cisaillements : public TFichier_temporaire {
 public:
  // The null output means creation neither checks the data space nor shows a message.
  explicit TFichier_cisaillements(const std::string& prefixe)
      : TFichier_temporaire(TCisaillements_nodaux::numero_fichier, prefixe, nullptr) {}
  bool Creer(std::int64_t octets) { return Creer_a_la_taille(octets); }
  bool Transferer(bool ecrire, std::int64_t position, double* tampon) {
    return Transferer_enregistrements(ecrire, position, 3, tampon);
  }
};

TCisaillements_nodaux::TCisaillements_nodaux(std::int32_t N, const std::string& prefixe)
    : fichier(std::make_unique<TFichier_cisaillements>(prefixe)) {
  // Each record is three doubles, 24 bytes: N = 100 gives 300 records and 7200 bytes. A negative N
  // counts as 0, and every index is then refused.
  nombre = 3 * std::max(0, N);
  // Created at full size: the reserved blocks read as zeros.
  ouvert = fichier->Creer(static_cast<std::int64_t>(nombre) * 24) && fichier->Ouvrir();
}

// Defined here because the unique_ptr needs the complete file class to delete it. That deletion
// closes the file and removes it from the disk.
TCisaillements_nodaux::~TCisaillements_nodaux() = default;

// Indices start at 1, and one out of range is ignored. With N = 100, node 7 of the shear along x
// is record 107, which starts at double 318.
void TCisaillements_nodaux::Ecrire(std::int32_t i, double a, double b, double c) {
  if (!ouvert || i < 1 || i > nombre) return;
  double t[3] = {a, b, c};
  fichier->Transferer(true, static_cast<std::int64_t>(i - 1) * 3, t);
}

void TCisaillements_nodaux::Lire(std::int32_t i, double& a, double& b, double& c) {
  double t[3] = {0, 0, 0};
  // A failed read may have filled part of the buffer, so all three values go back to 0.
  if (ouvert && i >= 1 && i <= nombre && !fichier->Transferer(false, static_cast<std::int64_t>(i - 1) * 3, t))
    t[0] = t[1] = t[2] = 0;
  a = t[0];
  b = t[1];
  c = t[2];
}
