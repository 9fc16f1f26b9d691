#pragma once
// Masses added to a plane model's elements for its modal analyses, with
// their "$masses" block.

#include "foundation/listes.h"

#include <cstdint>
#include <string>
#include <vector>

class TFichier_texte;

class TMasse_elements_finis : public Classkelm {
 public:
  static constexpr std::int32_t nodale = 1, element = 2;

  std::int32_t Genre = nodale;
  // Node (nodal) or element number.
  std::int32_t Numero = 0;
  double Valeur = 0;  // kg

  TMasse_elements_finis(std::int32_t genre, double valeur, std::int32_t numero)
      : Genre(genre), Numero(numero), Valeur(valeur)
  {
  }
};

class TMasses_elements_finis : public TObjets {
 public:
  TMasses_elements_finis();

  TMasse_elements_finis* Masse(std::int32_t i) const
  {
    return static_cast<TMasse_elements_finis*>(Element(i));
  }
  // Nothing for an empty list; values keep 12 significant digits.
  void Ecrire(TFichier_texte& fichier) const;
  // After the keyword line; refused lines (message 271 and the line) go to
  // rejets when given.
  void Lire(TFichier_texte& fichier, std::vector<std::string>* rejets = nullptr);
};
