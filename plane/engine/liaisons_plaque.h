#pragma once
// Supports of a plate model and their "$LIAISONS" block. A plate node has
// dofs 3 (w), 4 (theta_x) and 5 (theta_y): kinds 3..5 block one, 13..15
// impose a value on it, 23..25 put a spring on it, 31 clamps the node.
// Other kinds are kept and written back but act on nothing.

#include "plane/engine/liaisons_plan.h"

#include <cstdint>
#include <string>
#include <vector>

class TFichier_texte;
class TFenetre_dessin;

class TLiaisons_plaque : public TLiaisons_plan {
 public:
  static constexpr std::int32_t encastrement = 31;

  explicit TLiaisons_plaque(TStructure* structure);

  // Writes nothing for an empty list.
  void Ecrire(TFichier_texte& fichier) const;
  // After the keyword line; replaces the list. A line that does not read is
  // skipped and its text (message 271 and the line) goes to rejets.
  void Lire(TFichier_texte& fichier, std::vector<std::string>* rejets = nullptr);

  // A cross at the support's node.
  void Dessiner_un(TFenetre_dessin& fenetre, HDC dc, const TLiaison& liaison) const override;
};
