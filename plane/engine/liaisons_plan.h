#pragma once
// What the support lists of the plane elasticity and plate models share:
// drawn over the mesh support by support, erased in the background colour
// and removed node by node. Each list draws its own symbol and reads and
// writes its own block.

#include "model/structure/liaisons.h"

#include "windows.h"

#include <cstdint>

class TFenetre_dessin;

class TLiaisons_plan : public TLiaisons {
 public:
  using TLiaisons::TLiaisons;

  // The symbol of one support at its node; nil dc draws on the window's own.
  virtual void Dessiner_un(TFenetre_dessin& fenetre, HDC dc, const TLiaison& liaison) const = 0;
  void Effacer_un(TFenetre_dessin& fenetre, const TLiaison& liaison) const;
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  // Takes the support and draws it; false when the list refused it.
  bool Ajouter_dessine(TFenetre_dessin& fenetre, TLiaison* liaison);
  // Every support of the node erased and deleted, the last first; true when
  // there was one.
  bool Supprimer_au_noeud(TFenetre_dessin& fenetre, std::int32_t noeud);
};
