#pragma once
// The model part of the plane reports: heading, nodes and local frames,
// elements, thicknesses, materials, symmetry planes, eigenvalue parameters
// and added masses. The elasticity and plate reports open the file, call
// these sections in their order and add their results.

#include "foundation/editions.h"

#include <cstdint>
#include <string>

class TStructure_plane;

class TEditions_structure_plane : public TEditions {
 public:
  TStructure_plane* Structure = nullptr;
  std::int32_t Probleme = 0;
  // The model's data file with its extension, named in the heading.
  std::string Nom_donnees;
  // Plates: the Kirchhoff formulations (DKT, DKQ) rather than DST, MITC4.
  bool Kirchhoff = false;

  TEditions_structure_plane(TStructure_plane* structure, std::string nom_donnees);

  void Ecrire_entete();
  void Ecrire_noeuds();
  void Ecrire_reperes();
  void Ecrire_elements();
  void Ecrire_epaisseurs();
  void Ecrire_materiaux();
  void Ecrire_symetries();
  void Ecrire_masses();
};
