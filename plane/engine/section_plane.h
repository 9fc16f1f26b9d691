#pragma once
// The cross-section analysis of a plane model of several materials: the
// modulus-weighted properties and principal axes, the mesh moved into the
// principal frame for the shared torsion and shear steps, the torsion load
// of a composite section, the mass properties, the extreme fibres and the
// ".es" file. The model's node coordinates come back when it goes.

#include "numerics/analyse_section.h"

#include <string>

class TStructure_plane;

class TCalcul_section_plane : public TCalcul_section {
 public:
  // nom: the data file's path without its extension.
  TCalcul_section_plane(TSolveur_calcul& solveur, TStructure_plane& structure, std::string nom);

  TStructure_plane& Structure;
  std::string Nom;
  // In the model's axes until the principal step; EI_y = sum of E y^2 dA,
  // EI_z = sum of E x^2 dA, then about the principal axes (EI_yz 0).
  double ESx = 0, ESy = 0, EI_y = 0, EI_z = 0, EI_yz = 0;
  double Angle = 0, xc = 0, yc = 0;

  // The whole run once the caller has started the solver; false, with no
  // file, when the first system cannot be prepared.
  bool Executer_elements_finis();
  void Proprietes_homogeneisees();
  void Proprietes_masse(double& rA, double& rIy, double& rIz);
  void Second_membre_torsion_composite(std::vector<double>& f);
  void Fibres_extremes(double& xmin, double& xmax, double& ymin, double& ymax);
  bool Ecrire_es();
};
