/*
 * Turns colours into relative luminances, compares two of them as a contrast ratio, and gives the
 * screen background to compare with.
 */
#include "shell/contraste.h"

#include "foundation/outils_graphiques.h"

#include <algorithm>
#include <cmath>

namespace {

double Lineaire(int composante) {
  const double c = composante / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double Luminance_relative(COLORREF c) {
  return 0.2126 * Lineaire(GetRValue(c)) + 0.7152 * Lineaire(GetGValue(c)) + 0.0722 * Lineaire(GetBValue(c));
}

double Rapport_contraste(COLORREF a, COLORREF b) {
  const double la = Luminance_relative(a), lb = Luminance_relative(b);
  // Ordering by luminance makes the arguments interchangeable; the 0.05 keeps black from dividing
  // by zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF Couleur_fond_ecran() {
  const std::int32_t fond = Outils_graphiques ? Outils_graphiques->fond : 64;
  // 256 means white; other values are a blue level, so 64 gives RGB(0, 0, 64).
  return fond == 256 ? RGB(255, 255, 255) : RGB(0, 0, std::clamp(fond, 0, 255));
}
