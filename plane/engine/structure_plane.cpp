#include "plane/engine/structure_plane.h"

#include <cmath>

TStructure_plane::TStructure_plane() = default;

bool TStructure_plane::Rotation_noeud(std::int32_t noeud, double (&R)[4]) const
{
  const auto it = reperes.find(noeud);
  if (it == reperes.end()) {
    R[0] = 1, R[1] = 0, R[2] = 0, R[3] = 1;
    return false;
  }
  const double c = std::cos(it->second), s = std::sin(it->second);
  R[0] = c, R[1] = s, R[2] = -s, R[3] = c;
  return true;
}

void TStructure_plane::Definir_repere(std::int32_t noeud, double angle)
{
  reperes[noeud] = angle;
}
