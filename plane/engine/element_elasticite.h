#pragma once
// The isoparametric element of the plane elasticity runs: plane stress,
// plane strain and axisymmetric solids on TRI3, TRI6, QUA4, QUA8 and QUA9,
// two degrees of freedom per node. Stiffness and consistent mass, the load
// vectors of temperature, weight and rotation, nodal forces, stresses at the
// nodes and the turns into the nodes' local frames. Built, used and freed one
// at a time; all its arrays are fixed-size.

#include "model/structure/element_fini.h"

#include <cstdint>

class TStructure_plane;

// Stresses of an element at its points (its nodes, and the centre of a
// QUA8): values 1, 2, 3 the first normal, second normal and shear stress,
// 6 the out-of-plane normal stress; the others are the smoothing's.
struct Contraintes_element {
  std::uint8_t nombre = 0;
  std::int32_t noeud[9] = {};
  double valeurs[9][10] = {};
};

class TElement_elasticite : public TElement_plan {
 public:
  static constexpr std::int32_t erreur_type = 279;

  // Whose local frames the element uses; not owned.
  const TStructure_plane* Structure = nullptr;
  // A global vector, not owned: read by equation number (displacements),
  // added into by node dof (loads, entries 2N - 1 and 2N of node N).
  double* Vecteur = nullptr;

  TElement_elasticite() = default;

  // codes: the equation of dof i at codes[i - 1], two per node.
  void Preparer(const std::int32_t* codes);

  void Deplacements_element(Vecteur_element& u) override;
  void Matrice_de_rigidite(Matrice_element& K) override;
  void Matrice_de_masse(Matrice_element& M) override;

  // B (rows 1..4) at (xi, eta); r is the radius of the point when
  // axisymmetric, else 0. False with erreur set when it fails.
  bool Matrice_B(double xi, double eta, double& detJ, double& r, ::Matrice_B& B);
  // Initial stress of the nodal temperature changes T (T[N - 1] of node N).
  void Contrainte_thermique(const double* T, double xi, double eta, double (&sigma)[4]) const;

  void Charges_thermiques(const double* T);
  void Charges_de_poids();
  void Charges_centrifuges(double omega);

  void Forces_nodales(Vecteur_element& f);
  // T: nodal temperature changes, or nullptr.
  void Contraintes_aux_noeuds(const double* T, Contraintes_element& rec);

  // Rotations R_k (rows e1, e2 of node k); returns how many nodes have a frame.
  std::int32_t Rotations_nodales(double (&R)[9][4]) const;
  void Vecteur_vers_local(const Vecteur_element& v, Vecteur_element& w) const;
  void Vecteur_vers_global(const Vecteur_element& v, Vecteur_element& w) const;
  void Matrice_vers_local(Matrice_element& K) const;
  void Ajouter_vecteur(const Vecteur_element& f);

 private:
  // Points of the stiffness (or the mass) rule; 0 and error 279 for a type
  // outside 10..14 when signale.
  std::int32_t Regle(bool masse, Points_regle& xi, Points_regle& eta, Points_regle& w, bool signale);
  double Facteur_epaisseur() const;
};
