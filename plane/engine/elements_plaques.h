#pragma once
// Plate bending elements: the discrete shear triangle (DST), the discrete
// Kirchhoff triangle and quadrilateral (DKT, DKQ) and the MITC4
// quadrilateral, on a common base holding the degrees of freedom, the turns
// into the nodes' local frames, the consistent mass and the surface loads.
//
// Signs. Every node carries (w, theta_x, theta_y): w along +z, theta_x the
// rotation about x, theta_y about y; for a thin plate theta_x = dw/dy and
// theta_y = -dw/dx. Inside the formulas the rotations of the normal are
// beta_x = theta_y and beta_y = -theta_x, the curvatures are
// (d beta_x/dx, d beta_y/dy, d beta_x/dy + d beta_y/dx) and the moments per
// unit width (Mx, My, Mxy) = Db times them, so that w = x^2/2 gives
// Mx = -D and My = -nu D. Pressures and nodal forces are positive along +z;
// the weight is -rho g h per area.
//
// An element is built from a mesh element, prepared with Table_ddl, used and
// freed; its arrays are fixed-size and nothing is allocated.

#include "model/structure/element_fini.h"
#include "plane/engine/element_elasticite.h"

#include <cstdint>

class TChangements_repere_maillage;

// Per point (the element's nodes): values 1..3 the stresses at the extreme
// fibre 6M/h^2, 4 and 5 zero, 7..9 the moments Mx, My, Mxy per unit width.
using Efforts_element = Contraintes_element;

class TElement_plaque : public TElement_plan {
 public:
  // Message numbers of the element's own stops; the text names the element.
  static constexpr std::int32_t erreur_cote_nul = 5340;
  static constexpr std::int32_t erreur_cisaillement = 5341;

  // The nodes' frames (only those of kind 4 turn anything); not owned.
  const TChangements_repere_maillage* reperes = nullptr;
  // Not owned: the solution by equation (Deplacements_element) or the load
  // array by node dof, 3(N - 1) + k (the load operations).
  double* Vecteur = nullptr;

  TElement_plaque() = default;

  // codes[3(N - 1) + k - 1]: the equation of dof k of node N.
  virtual void Table_ddl(const std::int32_t* codes);
  virtual void Efforts_internes(Efforts_element& rec);

  void Deplacements_element(Vecteur_element& u) override;
  void Matrice_de_masse(Matrice_element& M) override;

  // R of each node (identity without a frame); how many nodes have one.
  std::int32_t Matrices_reperes_nodaux(double (&R)[9][3][3]) const;
  void Vecteur_vers_reperes_nodaux(const Vecteur_element& v, Vecteur_element& w) const;
  void Vecteur_vers_global(const Vecteur_element& v, Vecteur_element& w) const;
  // K' = T K T^T, the whole matrix.
  void Matrice_vers_reperes_nodaux(Matrice_element& K) const;
  void Ajouter_au_vecteur_global(const Vecteur_element& f);

  // Bending rows over (w, beta_x, beta_y) of each node at (xi, eta); false
  // with erreur set when the Jacobian is not positive.
  bool Matrice_B_flexion(::Matrice_B& B, double& detJ, double xi, double eta);
  // From (w, beta_x, beta_y) to (w, theta_x, theta_y), rows and columns.
  void Vers_rotations_nodales(Matrice_element& K) const;
  // (w, theta_x, theta_y) of the nodes to (w, beta_x, beta_y).
  void Vers_rotations_normale(Vecteur_element& u) const;

  void Charge_surfacique(double q);
  void Poids_propre();
  void Forces_nodales(Vecteur_element& f);

 protected:
  // The moments of curvature kappa at point p of the record.
  void Ecrire_point(Efforts_element& rec, std::int32_t p, const double (&kappa)[3]) const;
  // Elimination of the side increments: the 3n x 3n block of K becomes
  // Kuu + Kua A + A^T Kau + A^T Kaa A, K over 4n unknowns, A n x 3n.
  void Eliminer_increments(Matrice_element& K, const double (&A)[4][12]) const;
  void Signaler(std::int32_t message);
  std::int32_t Regle_surface(Points_regle& xi, Points_regle& eta, Points_regle& w) const;
};

// Discrete shear triangle, TRI3.
class TElement_DST : public TElement_plaque {
 public:
  // Sides 4 (node 1 to 2), 5 (2 to 3), 6 (3 to 1), at index side - 1.
  double L[9] = {}, C[9] = {}, S[9] = {};
  double aire = 0;
  double dxi_dx = 0, deta_dx = 0, dxi_dy = 0, deta_dy = 0;
  // alpha_k = sum A_alpha(k, j) u_j over (w, beta_x, beta_y) of the nodes.
  double A_alpha[3][9] = {};
  double K_alpha[3][3] = {};

  void Table_ddl(const std::int32_t* codes) override;
  void Matrice_de_rigidite(Matrice_element& K) override;
  void Efforts_internes(Efforts_element& rec) override;

  void Derivees_fonctions_milieux(double xi, double eta, double (&dP_dxi)[3], double (&dP_deta)[3]) const;
  // 3 rows over the 12 unknowns (nodes, then alpha_4..alpha_6).
  void Matrice_B_flexion_dst(double xi, double eta, ::Matrice_B& B) const;
  void Rigidite_flexion_etendue(Matrice_element& K) const;
  // False with erreur set when the side matrix is singular.
  bool Matrice_alpha();
};

// Discrete Kirchhoff triangle (TRI3) and quadrilateral (QUA4).
class TElement_Kirchhoff : public TElement_plaque {
 public:
  // Side k (node k to k + 1) at index n + k - 1.
  double L[9] = {}, C[9] = {}, S[9] = {};
  double A_alpha[4][12] = {};

  void Table_ddl(const std::int32_t* codes) override;
  void Matrice_de_rigidite(Matrice_element& K) override;
  void Efforts_internes(Efforts_element& rec) override;

  // Items n + 1..2n of the arrays.
  void Derivees_fonctions_milieux(double xi, double eta, double (&dP_dxi)[8], double (&dP_deta)[8]) const;
  // Columns 3n + 1..4n of the bending rows.
  void Colonnes_alpha(::Matrice_B& B, double xi, double eta);
  void Rigidite_etendue(Matrice_element& K);
  // False with erreur set at a side of zero length.
  bool Matrice_alpha();

 private:
  bool Cotes();
};

// Four-node Mindlin quadrilateral with shear tied at the mid-sides.
class TElement_MITC4 : public TElement_plaque {
 public:
  double a[4] = {}, b[4] = {}, c[4] = {}, d[4] = {};

  void Matrice_de_rigidite(Matrice_element& K) override;
  void Efforts_internes(Efforts_element& rec) override;

  void Coefficients_cisaillement();
  // Rows gamma_xz, gamma_yz over (w, beta_x, beta_y) of the nodes.
  bool Matrice_B_cisaillement(double xi, double eta, ::Matrice_B& B, double& detJ);
};
