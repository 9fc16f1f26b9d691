#pragma once
// The reports of the elasticity window: the model with its supports and
// loads, and the static results of one study.

#include "plane/engine/editions_structure_plane.h"

#include <cstdint>
#include <string>

class TCas_de_charges_elasticite;
class TCharges_thermiques;
class TFenetre_elasticite;
class TLiaisons_elasticite;

class TEditions_elasticite : public TEditions_structure_plane {
 public:
  TFenetre_elasticite* Fenetre;
  const TLiaisons_elasticite* Liaisons = nullptr;  // not owned
  const TCharges_thermiques* Thermiques = nullptr;  // not owned
  const TCharges_thermiques* Transitoires = nullptr;  // not owned

  explicit TEditions_elasticite(TFenetre_elasticite* fenetre);

  void Editer_modele();
  void Editer_resultats(std::int32_t n);
  // Menu state 2: the section's data; any other: its properties.
  void Editer_section(std::int32_t etat);
  void Editer_donnees_section();
  void Editer_proprietes_section();
  void Editer_resultats_thermiques();

  void Ecrire_liaisons();
  void Ecrire_cas(const TCas_de_charges_elasticite& cas);
  void Ecrire_charges_thermiques(const TCharges_thermiques& liste);
  void Ecrire_deplacements();
  void Ecrire_contraintes();
  void Ecrire_reactions();

 private:
  std::string A() const;
  std::string B() const;
};
