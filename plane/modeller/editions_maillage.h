#pragma once
// The report of the geometry and its mesh: heading, points, curves, and
// when there is a mesh its nodes, boundary segments and elements.

#include "foundation/editions.h"

class TFenetre_iddao;
class TMaillage_frontiere;

class TEditions_maillage : public TEditions {
 public:
  TFenetre_iddao* fenetre = nullptr;  // not owned
  TMaillage_frontiere* Frontiere = nullptr;  // not owned, set before Editer

  explicit TEditions_maillage(TFenetre_iddao* fenetre_) : fenetre(fenetre_) {}

  void Editer();
  void Ecrire_entete();
  void Ecrire_points();
  void Ecrire_courbes();
  void Ecrire_noeuds();
  void Ecrire_segments_frontiere();
  void Ecrire_elements();
};
