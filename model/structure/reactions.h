#pragma once
// The support reactions of one static result: the "$reactions" block of the
// static result files, with the sums the frame calculation writes after it.

#include "foundation/listes.h"

#include <cstdint>

class TFichier_texte;
class TStructure;

class TReaction : public Classkelm {
 public:
  std::int32_t Noeud = 0;
  // Per degree of freedom: '0' unknown, 'L' free, 'A' a support reaction.
  char Codes[6] = {'0', '0', '0', '0', '0', '0'};
  // Forces then moments, SI.
  double Valeurs[6] = {};

  double Force_resultante() const;
  double Moment_resultant() const;
};

class TReactions : public TObjets {
 public:
  TStructure* Structure;  // not owned
  double Somme_reactions[3] = {};
  double Somme[3] = {};

  explicit TReactions(TStructure* structure);

  // A second reaction of a node gives its 'A' codes to the first and is
  // freed; the answer is then the first one's index.
  std::int32_t Ajouter(Classkelm* objet) override;
  TReaction* Reaction(std::int32_t i) const { return static_cast<TReaction*>(Element(i)); }
  std::int32_t Indice_noeud(std::int32_t n) const;
  void Effacer_valeurs();
  // Components per reaction for the structure's problem kind.
  std::int32_t Nombre_composantes() const;
  void Ecrire(TFichier_texte& fichier) const;
  // False when the file ends before the count or a line cannot be read.
  bool Lire(TFichier_texte& fichier);
  // Somme_reactions from the values (forces of a frame only).
  void Sommer_reactions();
};
