#pragma once
// The cross-section window: it meshes one section of the frame model and
// analyses it, either to store the section's torsion, shear and warping
// properties (state 2) or to map the stresses of a beam's internal forces
// at an abscissa along it (state 7).

#include "shell/fenetre_principale.h"

#include <cstdint>

class TFenetre_ossature_principale;

class TFenetre_section_droite : public TFenetre_principale {
 public:
  static constexpr std::uint8_t genre_section = 2;

  TFenetre_section_droite(TFenetre_ossature_principale* proprietaire_, std::int32_t etat_);
  ~TFenetre_section_droite() override;

  // The owner, cleared when it goes first.
  TFenetre_ossature_principale* proprietaire = nullptr;

  std::int32_t Etat() const { return etat; }
  void Montrer_section(std::int32_t n);
  void Afficher_poutre(std::int32_t b);

 private:
  std::int32_t etat = 0;
};
