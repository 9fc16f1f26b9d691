#pragma once
// The reports of the plate window: the model with its supports and loads,
// and the static results of one study. The modal report is the window's.

#include "plane/engine/editions_structure_plane.h"

#include <cstdint>
#include <string>

class TCas_de_charges_plaque;
class TFenetre_plaque;
class TLiaisons_plaque;

class TEditions_plaque : public TEditions_structure_plane {
 public:
  TFenetre_plaque* Fenetre;
  const TLiaisons_plaque* Liaisons = nullptr;  // not owned

  explicit TEditions_plaque(TFenetre_plaque* fenetre);

  void Editer_modele();
  void Editer_resultats(std::int32_t n);

  void Ecrire_liaisons();
  void Ecrire_cas(const TCas_de_charges_plaque& cas);
  void Ecrire_deplacements();
  void Ecrire_contraintes();
  void Ecrire_reactions();
};
