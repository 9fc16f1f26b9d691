#pragma once
// The model of the plane programs: a mesh with the local frames of its
// nodes. A node with a frame has its two degrees of freedom along the
// frame's axes.

#include "model/maillage.h"

#include <cstdint>
#include <map>

class TStructure_plane : public TMaillage {
 public:
  TStructure_plane();

  // Rows of the rotation from global to local components of node N:
  // (c, s) and (-s, c). False, and the identity, for a node without a frame.
  bool Rotation_noeud(std::int32_t noeud, double (&R)[4]) const;
  // Angle of the first local axis from x, radians.
  void Definir_repere(std::int32_t noeud, double angle);
  void Supprimer_reperes() { reperes.clear(); }
  bool Avec_reperes() const { return !reperes.empty(); }

 private:
  std::map<std::int32_t, double> reperes;
};
