// The validators of the edit controls and the error boxes they show.

#include "foundation/validateurs.h"
#include "foundation/textes.h"

#include <charconv>
#include <cmath>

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
  if (accepte) texte_accepte = Couper(texte, 80);
  else Erreur();
  return accepte;
}

// ---------------------------------------------------------------- filter

TValidateur_filtre::TValidateur_filtre(const TEnsemble_caracteres& caracteres) : caracteres_permis(caracteres) {}

void TValidateur_filtre::Erreur() { Message_erreur(Message_numero(292)); }

bool TValidateur_filtre::Saisie_valide(const std::string& texte) {
  for (char c : texte)
    if (!caracteres_permis.test(static_cast<unsigned char>(c))) return false;
  return true;
}

bool TValidateur_filtre::Valide(const std::string& texte) { return TValidateur_filtre::Saisie_valide(texte); }

bool TValidateur_filtre::Caractere_valide(char c) { return caracteres_permis.test(static_cast<unsigned char>(c)); }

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
  Message_erreur(
      Message_formate(236, Couper(Entier_en_texte(minimum, 0), 20), Couper(Entier_en_texte(maximum, 0), 20)));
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

namespace {

// A bound in the shortest text that reads back as the same value: the
// field's decimals would write 1e-6 as 0.000, and a huge bound overflows them.
std::string Borne_en_texte(double x) {
  char tampon[64];
  const double a = std::fabs(x);
  const bool fixe = a == 0 || (a >= 1e-6 && a < 1e15);
  const auto r =
      std::to_chars(tampon, tampon + sizeof tampon, x, fixe ? std::chars_format::fixed : std::chars_format::scientific);
  std::string texte(tampon, r.ptr);
  for (char& c : texte)
    if (c == 'e') c = 'E';
  return texte;
}

// The range of a real field as its error says it. The forms' "no bound"
// (1e30) is no limit to show; a tiny positive minimum asks for a value
// above 0.
std::string Texte_plage(double minimum, double maximum) {
  const bool sans_minimum = minimum <= -Reel_sans_borne;
  const bool sans_maximum = maximum >= Reel_sans_borne;
  const bool positif = minimum > 0 && minimum <= Reel_minimum_positif;
  if (sans_minimum && sans_maximum) return Message_numero(6200);
  if (positif && sans_maximum) return Message_numero(6201);
  if (positif) return Message_formate(6204, Borne_en_texte(maximum));
  if (sans_maximum) return Message_formate(6202, Borne_en_texte(minimum));
  if (sans_minimum) return Message_formate(6203, Borne_en_texte(maximum));
  return Message_formate(236, Borne_en_texte(minimum), Borne_en_texte(maximum));
}

}  // namespace

void TValidateur_reel::Erreur() { Message_erreur(Texte_plage(minimum, maximum)); }

bool TValidateur_reel::Valide(const std::string& texte) {
  if (!TValidateur_filtre::Valide(texte)) return false;
  double valeur = 0;
  if (!Texte_en_reel(texte, valeur)) return false;
  return minimum <= valeur && valeur <= maximum;
}
