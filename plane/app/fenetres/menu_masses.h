#pragma once
// The masses palette of the plane module windows: nodal masses added at the
// nodes the user picks, or removed one per pick in the removing mode.

#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TFenetre_structure_plane;
class TMasses_elements_finis;

class TMenu_masses_elements_finis : public TFenetre_outils {
 public:
  TFenetre_structure_plane* Fenetre;  // not owned
  TMasses_elements_finis* Masses;  // not owned

  TMenu_masses_elements_finis(TFenetre_structure_plane* fenetre, TMasses_elements_finis* masses);

  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;

  void Ajouter_masses_nodales();
  // Kind 1 nodal masses at picked nodes, any other kind masses of picked
  // elements; the last entry of the pick goes.
  void Supprimer_masses(std::int32_t genre);
};
