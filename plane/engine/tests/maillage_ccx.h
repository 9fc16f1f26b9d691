// A plane QUA8 mesh as CalculiX's nodes and CPS8R elements: corners then
// mid-sides in ccx's order. Shared by the comparison test and the benchmark.
#pragma once

#include "plane/engine/structure_plane.h"

#include <cstdint>
#include <ostream>

inline void Ecrire_maillage_ccx(std::ostream& f, const TStructure_plane& s) {
  f << "*NODE, NSET=NALL\n";
  for (std::int32_t j = 1; j <= s.noeuds->nombre; ++j)
    f << j << ", " << s.noeuds->Noeud(j)->x << ", " << s.noeuds->Noeud(j)->y << ", 0\n";
  f << "*ELEMENT, TYPE=CPS8R, ELSET=EALL\n";
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    const std::int32_t* n = s.elements->Element(e)->noeuds;
    f << e << ", " << n[0] << ", " << n[2] << ", " << n[4] << ", " << n[6] << ", " << n[1] << ", " << n[3] << ", "
      << n[5] << ", " << n[7] << "\n";
  }
}
