// Data errors of the model and mesh file readers.

#include "model/structure/erreur_format.h"

#include "foundation/textes.h"

void Erreur_format() { Message_erreur(Message_numero(271)); }

void Erreur_format_ligne(const std::string& ligne) { Message_erreur(Message_numero(271) + " : " + Couper(ligne, 80)); }

void Erreur_format_ligne(const std::string& ligne, std::string* refusee) {
  if (refusee != nullptr) *refusee = ligne;
  else Erreur_format_ligne(ligne);
}
