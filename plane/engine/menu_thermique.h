#pragma once
// The thermal loads palette of the elasticity window: imposed temperatures,
// fluxes, sources, convection and radiation given at the nodes, zone limits
// and elements the user picks, or taken away in the removing mode; and the
// dialog of the iteration and time parameters of the list.

#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TCharges_thermiques;
class TFenetre_structure_plane;

class TMenu_thermique : public TFenetre_outils {
 public:
  // Palette kind of button 2: imposed temperatures along a zone limit,
  // which gives imposed temperatures at its nodes.
  static constexpr std::int32_t temperature_limite = 9;

  TFenetre_structure_plane* Fenetre;  // not owned
  TCharges_thermiques* Charges;       // not owned

  TMenu_thermique(TFenetre_structure_plane* fenetre, TCharges_thermiques* charges);

  // Load kind of buttons 1 to 9; 0 for another button.
  static std::int32_t Type_de_charge(std::int32_t bouton);
  std::string Texte_type(std::int32_t genre) const;
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;
  // True when confirmed with values kept.
  bool Parametres();

  void Ajouter_nodales(std::int32_t genre);
  void Ajouter_temperatures_limite();
  void Ajouter_sur_limite(std::int32_t genre);
  void Ajouter_sources(std::int32_t genre);
  void Supprimer_nodales(std::int32_t genre);
  void Supprimer_temperatures_limite();
  void Supprimer_sur_limite(std::int32_t genre);
  void Supprimer_sources(std::int32_t genre);
  // Every load of the kind whose first node (or target) is cible, from the
  // last.
  void Supprimer(std::int32_t genre, std::int32_t cible);

 private:
  bool Axisymetrique() const;
  void Redessiner();
};
