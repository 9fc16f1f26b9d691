// The text report of the dideded program's stress and strain state, written
// into the scratch report file and opened in the text editor.
#pragma once

#include "foundation/editions.h"

class TEtat_de_contrainte;

class TEditions_dideded : public TEditions {
 public:
  explicit TEditions_dideded(const TEtat_de_contrainte& etat_) : etat(etat_) {}
  // After a successful Ouvrir, for a state of a kind other than 0.
  void Ecrire();

 private:
  const TEtat_de_contrainte& etat;
};
