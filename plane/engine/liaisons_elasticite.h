#pragma once
// The supports of a plane elasticity model with their "$liaisons" block.

#include "plane/engine/liaisons_plan.h"

#include <cstdint>
#include <string>
#include <vector>

class TFichier_texte;
class TFenetre_dessin;
class TStructure_plane;

class TLiaisons_elasticite : public TLiaisons_plan {
 public:
  TStructure_plane* Structure_plane;

  explicit TLiaisons_elasticite(TStructure_plane* structure);

  // Nothing is written for an empty list. Values keep every digit they read
  // back with.
  void Ecrire(TFichier_texte& fichier) const;
  // After the keyword line. A line that names no node of the mesh, or whose
  // numbers do not read, is skipped; its text (message 271 and the line)
  // goes to rejets when given, as does a key line met before the count of
  // supports is reached. The list is regrouped.
  void Lire(TFichier_texte& fichier, std::vector<std::string>* rejets = nullptr);

  // A triangle along the blocked axis, a circle for a pin, a square for an
  // imposed displacement or a spring.
  void Dessiner_un(TFenetre_dessin& fenetre, HDC dc, const TLiaison& liaison) const override;
};
