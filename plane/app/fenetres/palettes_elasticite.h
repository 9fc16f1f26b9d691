#pragma once
// The supports and loads palettes of the elasticity window: floating tool
// windows whose buttons add supports, symmetry planes and loads of the
// current case at the nodes and zone limits the user picks, or remove them
// in the palette's removing mode.

#include "plane/app/fenetres/palettes_liaisons.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TCas_de_charges_elasticite;
class TFenetre_structure_plane;
class TLiaisons_elasticite;

class TMenu_liaisons_elasticite : public TMenu_liaisons_plan {
 public:
  TMenu_liaisons_elasticite(TFenetre_structure_plane* fenetre, TLiaisons_elasticite* liaisons);

  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Activer_boutons() override;

  // Buttons 1 to 5: a pin, a blocked degree 1 or 2, imposed displacements,
  // springs at the picked nodes.
  void Ajouter_liaisons(std::int32_t bouton) override;
  void Supprimer_liaisons() override;
};

class TMenu_charges_elasticite : public TFenetre_outils {
 public:
  TFenetre_structure_plane* Fenetre;  // not owned
  TCas_de_charges_elasticite* Cas;  // not owned

  TMenu_charges_elasticite(TFenetre_structure_plane* fenetre, TCas_de_charges_elasticite* cas);

  // Load kind of a button: 1 nodal, 14 line, 12 pressure, 9 weight, 10
  // thermal, 13 rotation; 0 for another button.
  static std::int32_t Type_de_charge(std::int32_t bouton);
  std::string Texte_type(std::int32_t genre) const;
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;
  void Activer_boutons() override;
  // The caption names the case.
  void Afficher_cas();

  void Ajouter_nodales();
  void Ajouter_lineiques();
  void Ajouter_pressions();
  void Ajouter_thermique();
  void Ajouter_rotation();
  void Supprimer_nodales();
  // Line loads (14) or pressures (12) along picked zone limits.
  void Supprimer_sur_limite(std::int32_t genre);

 private:
  bool Axisymetrique() const;
};

// A temperature typed in the user's unit, in kelvin.
double Temperature_en_kelvin(double t);
