#pragma once
// The plane and axisymmetric heat-conduction element on TRI3, TRI6, QUA4,
// QUA8 and QUA9: one temperature per node; conductivity and capacity
// matrices, the nodal terms of a volume source and the heat flux at its
// nodes. TFlux_nodaux gathers the fluxes the elements give a node.

#include "foundation/listes.h"
#include "model/structure/element_fini.h"

#include <cstdint>

class TStructure_plane;

// The fluxes of an element at its points: its nodes, and the centre of a QUA8.
struct Flux_element {
  std::uint8_t nombre = 0;
  std::int32_t noeud[9] = {};
  double qx[9] = {};
  double qy[9] = {};
};

class TElement_thermique : public TElement_plan {
 public:
  const TStructure_plane* Structure = nullptr;
  // Node-indexed (node i at index i - 1), not owned: the source terms add
  // into it and the temperatures are read from it.
  double* Vecteur = nullptr;

  TElement_thermique() = default;

  // Elasticity kinds become conduction ones (1, 2 to 5; 3 to 6); one dof a
  // node, dof j the code of node j (codes[N - 1] of node N).
  void Preparer(const std::int32_t* codes);
  // r is the radius of the point when axisymmetric, else 0; false when the
  // Jacobian fails.
  bool Matrice_B(double xi, double eta, double& detJ, double& r, double (&B)[2][9]);
  void Matrice_conductivite(Matrice_element& K);
  void Matrice_capacite(Matrice_element& C);
  void Source_volumique(double Q);
  void Flux_au_point(double xi, double eta, const Valeurs_nodales& T, double& qx, double& qy);
  void Flux_aux_noeuds(Flux_element& f);

 private:
  // The points of the conductivity rule, or of the capacity rule.
  std::int32_t Regle(bool capacite, Points_regle& xi, Points_regle& eta, Points_regle& w) const;
  double Facteur() const;
};

class TFlux_nodal : public Classkelm {
 public:
  double qx = 0, qy = 0;
  std::int32_t nombre = 0;
};

class TFlux_nodaux : public TObjets {
 public:
  // n zeroed entries, entry i that of node i.
  explicit TFlux_nodaux(std::int32_t n);
  TFlux_nodal* Flux(std::int32_t i) const { return static_cast<TFlux_nodal*>(Element(i)); }
};
