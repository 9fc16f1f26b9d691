#pragma once
// Detection of the blocks of block meshing: outline curves bound the region,
// construction curves divide it; every closed face of at most four zone
// limits becomes a numbered zone.

#include <cstdint>
#include <string>
#include <vector>

class TGeometrie;

struct TDetection_domaines {
  // 0 done; 1767 open or non-manifold outline (points_en_defaut); -1 a face
  // that does not close in four sides (cotes_en_defaut holds its limits).
  std::int32_t erreur = 0;
  std::int32_t domaines = 0;
  std::vector<std::int32_t> points_en_defaut;
  std::vector<std::int32_t> cotes_en_defaut;
  bool Reussie() const { return erreur == 0; }
};

// The warning of a face that cannot be closed.
std::string Texte_domaine_non_ferme();

// Rebuilds the zone limits and gives each limit the zones on its sides.
TDetection_domaines Detecter_domaines(TGeometrie& g);
