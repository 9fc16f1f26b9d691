#include "foundation/valeurs_rapport.h"

#include "foundation/textes.h"

#include <algorithm>
#include <cmath>

double Sans_residu(double x, double plus_grand) { return std::abs(x) < plus_grand * 1e-9 || x == 0 ? 0.0 : x; }

std::string Format_sans_residu(std::int32_t largeur, std::int32_t decimales, double x, double plus_grand) {
  std::string t = Format_reel(largeur, decimales, Sans_residu(x, plus_grand));
  const std::size_t signe = t.find('-');
  // Only the fixed form can round a value to zero; the exponent form of a
  // non-zero value always has a non-zero digit.
  if (signe != std::string::npos && t.find_first_of("123456789") == std::string::npos) t[signe] = ' ';
  return t;
}

void TColonne_rapport::Noter(double x) {
  if (std::isfinite(x)) plus_grand_ = std::max(plus_grand_, std::abs(x));
}

std::string TColonne_rapport::Texte(double x, std::int32_t largeur) const {
  return " " + Format_sans_residu(largeur - 1, decimales_, x, plus_grand_);
}

std::string TColonne_rapport::Compact(double x) const {
  return Supprimer_blancs(Format_sans_residu(0, decimales_, x, plus_grand_));
}

std::string TParticipations_modales::Ligne(std::int32_t mode, double facteur, double masse_effective,
                                           double masse_totale) const {
  const double me = Masse(masse_effective);
  // The mass is the factor squared times the generalised mass: round-off in
  // a factor shows first in its mass, and a mode that moves no mass along
  // the direction has no participation there, whatever the factor reads.
  const double f = me == 0 ? 0.0 : facteurs_.Valeur(facteur);
  return Entier_en_texte(mode, 3) + std::string(12, ' ') + Format_reel(16, -1, f) + std::string(10, ' ') +
         Format_reel(15, -1, me) + Format_sans_residu(13, 4, 100 * me / masse_totale) + " %";
}
