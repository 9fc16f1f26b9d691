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
class TLiaisons;
struct TRefus_fichier;

namespace module_plan {

// The window addresses cases 1 to 20.
constexpr std::int32_t cas_maximum = 20;

// The text of a refused line (message 271 and the line) added to rejets.
void Rejeter(std::vector<std::string>& rejets, const std::string& ligne);

// Reads the block whose key line is "ligne" (cut to 30 characters) when it
// is one of the plane model's: units, name and date, time, nodes, local
// frames, zone limits old and new, points to mesh, elements, materials,
// masses, thicknesses, symmetries, combinations, the "$COE" mark and the
// eigenvalue parameters. False, nothing read, for any other key. With
// refus, a block its reader refuses stops the reading (Refuser_bloc, at the
// key line as read, ligne_lue) and its readers show no box of their own.
bool Lire_bloc_structure(TFichier_texte& f, const std::string& ligne, double version, TStructure_plane& s,
                         std::vector<std::string>& rejets, TRefus_fichier* refus = nullptr,
                         const std::string& ligne_lue = std::string());

// In a reading that takes the file whole (refus given), the block of key
// line cle is refused when its reader failed (lu false) or gave a refused
// line to rejets (beyond the "avant" it had before the block): the reading
// stops there. Nothing without refus.
void Refuser_bloc(TFichier_texte& f, TRefus_fichier* refus, const std::string& cle, bool lu,
                  const std::vector<std::string>& rejets, std::size_t avant);

// After a whole reading not refused so far: refused (messages 7002, 7003)
// when a support, or a load of case cas_du_noeud (noeud_des_charges, the
// highest node the cases' loads name), goes to a node the mesh lacks.
void Verifier_noeuds(TRefus_fichier& refus, const TStructure_plane& s, const TLiaisons& liaisons,
                     std::int32_t noeud_des_charges, std::int32_t cas_du_noeud);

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
