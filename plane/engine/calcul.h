#pragma once
// The static and modal runs of a plane elasticity model: every static study
// solved, smoothed and written, or the modes and their file.

#include "plane/engine/thermo_elasticite.h"

#include <cstdint>
#include <string>
#include <vector>

class TCalcul : public TThermo_elasticite {
 public:
  // nom: the data file's path without its extension.
  TCalcul(TSolveur_calcul& solveur, TStructure_plane& structure, const TLiaisons* liaisons, std::string nom);

  std::string Nom;

  // The model's counts in the window; always true.
  bool Resume_modele();
  // The cases are read from their scratch files (1 to the structure's
  // count); one ".E" file per study of the structure's list.
  bool Calcul_statique();
  // With the structure's eigenvalue parameters and added masses.
  bool Calcul_modal();

 private:
  // Nodal changes from T0 of the temperatures that the heat run left, one
  // real per real node; message 233 naming the file otherwise.
  bool Temperatures(double T0, std::vector<double>& dT);
};
