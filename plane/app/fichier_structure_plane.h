#pragma once
// What the elasticity (".cal") and plate (".pla") model files share: the
// blocks of the plane model that both readers know by the same keys, the
// refusal of a line, and the compaction of the load cases.

#include "model/structure/combinaisons.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class TFichier_texte;

namespace module_plan {

// The window addresses cases 1 to 20.
constexpr std::int32_t cas_maximum = 20;

// The text of a refused line (message 271 and the line) added to rejets.
void Rejeter(std::vector<std::string>& rejets, const std::string& ligne);

// Reads the block whose key line is "ligne" (cut to 30 characters) when it
// is one of the plane model's: units, name and date, time, nodes, local
// frames, zone limits old and new, points to mesh, elements, materials,
// masses, thicknesses, symmetries, combinations, the "$COE" mark and the
// eigenvalue parameters. False, nothing read, for any other key.
bool Lire_bloc_structure(TFichier_texte& f, const std::string& ligne, double version, TStructure_plane& s,
                         std::vector<std::string>& rejets);

// Removes the empty cases and renumbers the others 1 to n, the combinations
// with them. The case in memory stays in memory under its new number; when
// it was empty, case 1 is loaded. "ranger" stores the case in memory in its
// scratch file, "vide" tells an empty case.
template <class C, class R, class V>
void Compacter_cas(TStructure_plane& s, C& cas, R ranger, V vide) {
  if (s.Nombre_de_cas == 0) return;
  const std::int32_t courant = cas.numero;
  if (courant >= 1 && courant <= s.Nombre_de_cas) ranger();
  TTable_cas table{};
  std::int32_t nouveau = 0, courant_renumerote = 0;
  const std::int32_t n = std::min<std::int32_t>(s.Nombre_de_cas, cas_maximum);
  for (std::int32_t k = 1; k <= n; ++k) {
    cas.Charger_cas(k);
    if (vide()) continue;
    table[static_cast<std::size_t>(k - 1)] = ++nouveau;
    cas.numero = nouveau;
    ranger();
    if (k == courant) courant_renumerote = nouveau;
  }
  s.Nombre_de_cas = static_cast<std::uint8_t>(nouveau);
  s.Combinaisons->Retirer_cas(table);
  if (courant_renumerote > 0) cas.Charger_cas(courant_renumerote);
  else if (nouveau > 0) cas.Charger_cas(1);
  else {
    cas.Vider();
    cas.numero = 1;
  }
}

}  // namespace module_plan
