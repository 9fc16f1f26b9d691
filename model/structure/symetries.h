#pragma once
// The three symmetry planes of a structure, named by their support codes: 41
// parallel to x and y (at a z), 42 to x and z (at a y), 43 to y and z (at an
// x); each is tied to a node lying on it, 0 when the plane is not set.

#include "foundation/listes.h"

#include <cstdint>

class TFichier_texte;

class TSymetries : public Classkelm {
 public:
  // Planes 41, 42, 43 in that order.
  std::int32_t noeud[3] = {};
  double coordonnee[3] = {};

  void Effacer();
  void Fixer(std::int32_t plan, std::int32_t n, double c);
  void Supprimer(std::int32_t plan) { Fixer(plan, 0, 0); }
  bool Existe() const;
  bool Active(std::int32_t plan) const { return Noeud_du_plan(plan) > 0; }
  std::int32_t Noeud_du_plan(std::int32_t plan) const;
  std::int32_t Type_plan(std::int32_t plan) const { return Noeud_du_plan(plan); }
  double Coordonnee(std::int32_t plan) const;
  bool Sur_un_plan(double tolerance, double x, double y, double z) const;
  void Ecrire(TFichier_texte& fichier) const;
  void Lire(TFichier_texte& fichier, std::int32_t version);
};
