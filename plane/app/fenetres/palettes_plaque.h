#pragma once
// The supports and loads palettes of the plate window: clamped, blocked,
// imposed and elastic supports, symmetry planes, and the loads of the case
// on view, given at picked nodes, zone limits and elements.

#include "plane/app/fenetres/palettes_liaisons.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TCas_de_charges_plaque;
class TFenetre_structure_plane;
class TLiaisons_plaque;

class TMenu_liaisons_plaque : public TMenu_liaisons_plan {
 public:
  TMenu_liaisons_plaque(TFenetre_structure_plane* fenetre, TLiaisons_plaque* liaisons);

  std::string Texte_bulle(std::int32_t identifiant) const override;

  // Buttons 1 clamping, 2 blocked dofs, 3 imposed values, 4 springs.
  void Ajouter_liaisons(std::int32_t bouton) override;
  void Supprimer_liaisons() override;

 private:
  // One support per marked dof (or a clamp for button 1); true when the
  // list took one.
  bool Creer_liaisons(std::int32_t noeud, std::int32_t bouton, const char (&codes)[6], const double (&valeurs)[6]);
};

class TMenu_charges_plaque : public TFenetre_outils {
 public:
  TFenetre_structure_plane* Fenetre;  // not owned
  TCas_de_charges_plaque* Cas;  // not owned

  TMenu_charges_plaque(TFenetre_structure_plane* fenetre, TCas_de_charges_plaque* cas);

  // 1 nodal (18), 2 line (19), 3 element (17), 4 zone (16), 5 whole plate
  // (15), 6 self-weight (9); 0 for another button.
  static std::int32_t Type_de_charge(std::int32_t bouton);
  static std::string Texte_type(std::int32_t genre);
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;
  void Afficher_cas();

  void Ajouter_nodales();
  void Ajouter_lineiques();
  void Ajouter_surfaciques(std::int32_t genre);
  void Supprimer_charges(std::int32_t genre);
};
