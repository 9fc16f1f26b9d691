// The data summary that every plane run writes at its start: the counts of
// nodes, elements, materials, thicknesses, supports, load cases,
// combinations, added masses and modes asked for.
#pragma once

#include <cstdint>

class TSolveur_calcul;
class TStructure_plane;

struct TEffectifs_modele {
  bool epaisseurs = true;  // not for axisymmetric and cross-section problems
  bool chargement = true;  // supports, cases and combinations (not for cross-sections)
  std::int32_t liaisons = 0;
  std::int32_t masses = 0;  // added masses, with their message
  std::int32_t message_masses = 0;
};

void Ecrire_resume_modele(TSolveur_calcul& solveur, const TStructure_plane& structure,
                          const TEffectifs_modele& effectifs);
