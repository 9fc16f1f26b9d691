// The validators of the edit controls and the error boxes they show.

#include "foundation/validateurs.h"
#include "foundation/textes.h"

TEnsemble_caracteres Ensemble_caracteres(std::string_view caracteres) {
  TEnsemble_caracteres ensemble;
  for (char c : caracteres) ensemble.set(static_cast<unsigned char>(c));
  return ensemble;
}

bool TValidateur::Saisie_valide(const std::string&) { return true; }

bool TValidateur::Valide(const std::string&) { return true; }

bool TValidateur::Caractere_valide(char) { return true; }

bool TValidateur::Valider(const std::string& texte) {
  const bool accepte = Valide(texte);
  if (accepte)
    texte_accepte = Couper(texte, 80);
  else
    Erreur();
  return accepte;
}

// ---------------------------------------------------------------- filter

TValidateur_filtre::TValidateur_filtre(const TEnsemble_caracteres& caracteres)
    : caracteres_permis(caracteres) {}

void TValidateur_filtre::Erreur() { Message_erreur(Message_numero(292)); }

bool TValidateur_filtre::Saisie_valide(const std::string& texte) {
  for (char c : texte)
    if (!caracteres_permis.test(static_cast<unsigned char>(c))) return false;
  return true;
}

bool TValidateur_filtre::Valide(const std::string& texte) {
  return TValidateur_filtre::Saisie_valide(texte);
}

bool TValidateur_filtre::Caractere_valide(char c) {
  return caracteres_permis.test(static_cast<unsigned char>(c));
}

// ---------------------------------------------------------------- integer

namespace {

TEnsemble_caracteres Caracteres_entier(std::int32_t minimum) {
  // Without negative values the minus sign cannot be typed; the plus sign
  // stays.
  return Ensemble_caracteres(minimum >= 0 ? "+0123456789" : "+-0123456789");
}

}  // namespace

TValidateur_entier::TValidateur_entier(std::int32_t minimum_, std::int32_t maximum_)
    : TValidateur_filtre(Caracteres_entier(minimum_)), minimum(minimum_), maximum(maximum_) {}

void TValidateur_entier::Erreur() {
  Message_erreur(Message_formate(236, Couper(Entier_en_texte(minimum, 0), 20),
                                 Couper(Entier_en_texte(maximum, 0), 20)));
}

bool TValidateur_entier::Valide(const std::string& texte) {
  if (!TValidateur_filtre::Valide(texte)) return false;
  std::int32_t valeur = 0;
  if (!Texte_en_entier(texte, valeur)) return false;
  return minimum <= valeur && valeur <= maximum;
}

// ---------------------------------------------------------------- real

TValidateur_reel::TValidateur_reel(std::int8_t decimales_, double minimum_, double maximum_)
    : TValidateur_filtre(Ensemble_caracteres("+-.0123456789Ee")),
      minimum(minimum_),
      maximum(maximum_),
      decimales(decimales_) {}

void TValidateur_reel::Erreur() {
  Message_erreur(Message_formate(236, Couper(Format_reel_compact(20, decimales, minimum), 20),
                                 Couper(Format_reel_compact(20, decimales, maximum), 20)));
}

bool TValidateur_reel::Valide(const std::string& texte) {
  if (!TValidateur_filtre::Valide(texte)) return false;
  double valeur = 0;
  if (!Texte_en_reel(texte, valeur)) return false;
  return minimum <= valeur && valeur <= maximum;
}
