#pragma once
// Masses added to a plane model's elements for its modal analyses, with
// their "$masses" block.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <string>
#include <vector>

class TFichier_texte;
class TFenetre_dessin;
class TMaillage;

class TMasse_elements_finis : public Classkelm {
 public:
  static constexpr std::int32_t nodale = 1, element = 2;

  std::int32_t Genre = nodale;
  // Node (nodal) or element number.
  std::int32_t Numero = 0;
  double Valeur = 0;  // kg

  TMasse_elements_finis(std::int32_t genre, double valeur, std::int32_t numero)
      : Genre(genre), Numero(numero), Valeur(valeur) {}
  // A circle at the node, or the outline of the element.
  void Dessiner_avec_stylo(const TMaillage& maillage, TFenetre_dessin& fenetre, HDC dc, std::int32_t stylo) const;
  void Dessiner(const TMaillage& maillage, TFenetre_dessin& fenetre, HDC dc) const {
    Dessiner_avec_stylo(maillage, fenetre, dc, 114);
  }
};

class TMasses_elements_finis : public TObjets {
 public:
  TMasses_elements_finis();

  TMasse_elements_finis* Masse(std::int32_t i) const { return static_cast<TMasse_elements_finis*>(Element(i)); }
  // Nothing for an empty list; values keep every digit they read back with.
  void Ecrire(TFichier_texte& fichier) const;
  // After the keyword line; refused lines (message 271 and the line) go to
  // rejets when given.
  void Lire(TFichier_texte& fichier, std::vector<std::string>* rejets = nullptr);
  // The mesh, then every mass.
  void Dessiner(const TMaillage& maillage, TFenetre_dessin& fenetre, HDC dc) const;
};
