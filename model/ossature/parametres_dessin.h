#pragma once
// The user's settings for drawing frames, kept in the "ossatures" section of
// the data ini file with the frame program's units, and their form.

#include "foundation/listes.h"

#include <cstdint>

class TWindowsObject;

class TParametres_dessin : public Classkelm {
 public:
  // Pen style digit of beams: 4 thick, 1 thin.
  std::int32_t Trait_poutre = 4;
  std::int32_t Npoints_effort = 100;
  std::int32_t Npoints_deformee = 100;
  // When not 0, only beams of that section can be picked.
  std::int32_t Filtre_section = 0;
  std::int32_t Echelle_deformee_angulaire = 30;
  // Sizes in mm.
  double Echelle_logo = 10;
  double Echelle_force = 15;
  double Echelle_effort = 30;
  double Echelle_deformee = 15;
  bool Sections_visibles = true;

  TParametres_dessin();
  void Lire();
  // Page 2 shows the beams and loads, any other page the diagrams.
  bool Modifier(TWindowsObject* parent, std::int32_t page);
  void Ecrire() const;
};
