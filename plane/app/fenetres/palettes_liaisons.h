#pragma once
// What the supports palettes of the elasticity and plate windows share: the
// support buttons first and the two symmetry planes after them, adding or,
// in the removing mode, removing at the picked nodes. Each palette asks for
// its own supports.

#include "shell/fenetre_outils.h"

#include <cstdint>
#include <functional>
#include <string>

class TFenetre_structure_plane;
class TLiaisons_plan;

class TMenu_liaisons_plan : public TFenetre_outils {
 public:
  TFenetre_structure_plane* Fenetre;  // not owned
  TLiaisons_plan* Liaisons;  // not owned
  // The model has supports or symmetry planes.
  bool Avec_liaisons = false;

  // "boutons" support buttons, then the planes x = A and y = A.
  TMenu_liaisons_plan(TFenetre_structure_plane* fenetre, TLiaisons_plan* liaisons, const std::string& titre,
                      std::int32_t boutons);

  void Executer_commande(std::int32_t commande) override;

  virtual void Ajouter_liaisons(std::int32_t bouton) = 0;
  virtual void Supprimer_liaisons() = 0;

 protected:
  // Asks for nodes until the user stops, "poser" adding the supports of each
  // through Ajouter_liaison; true when the list took one.
  bool Poser_aux_noeuds(const std::function<bool(std::int32_t noeud)>& poser);
  // A support added and drawn; true when the list took it.
  bool Ajouter_liaison(std::int32_t noeud, std::int32_t genre, double valeur);
  // Asks for nodes while there are supports and removes theirs; true when
  // one went.
  bool Retirer_aux_noeuds();

 private:
  std::int32_t boutons_liaisons;
};
