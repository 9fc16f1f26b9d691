#pragma once
// The text report of the beam: header, data (material, nodes, sections,
// weight, supports, loads) and, with valid results, the nodal displacements,
// end forces, extremes and reactions, in the display units.

#include "foundation/editions.h"

#include <string>

class TPoutre_droite;

class TEditions_flexion : public TEditions {
 public:
  // The report of this beam, saved under that document name (the file's
  // name without its extension, empty for a beam never saved).
  TEditions_flexion(TPoutre_droite& poutre, std::string nom_document);

  void Editer();

 private:
  void Ecrire_entete();
  void Ecrire_donnees();
  void Ecrire_resultats();
  // Stresses in exponent form in Pa and N/m2, with 2 decimals otherwise.
  std::int32_t Decimales_contrainte() const;

  TPoutre_droite& poutre;
  std::string nom_document;
};
