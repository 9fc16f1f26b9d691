// The scramble of the outline file, writer and reader side by side so that
// they keep the same constants.

#include "model/sections/brouillage_profils.h"

#include <cmath>

using namespace brouillage_profils;

namespace {

// The entries that carry the table offset, in the same pass for both sides:
// the choice for outlines 2 to 109 depends on a first entry that is not 0
// both before and after the offset, since no index reaches 40000.
template <typename F>
void Pour_entrees(std::uint16_t (&premiers)[111], std::uint16_t (&derniers)[111], F&& f) {
  f(derniers[1]);
  for (int n = 2; n <= 109; ++n) {
    if (premiers[n] == 0) continue;
    f(premiers[n]);
    f(derniers[n]);
  }
  f(premiers[110]);
}

}  // namespace

void Brouiller(std::uint16_t (&premiers)[111], std::uint16_t (&derniers)[111], std::int32_t nombre, double* x,
               double* y, const std::int32_t* contours) {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    x[i] += multiple_contour * contours[i] + facteur_x * (i % modulo_x) + decalage_x;
    y[i] += facteur_y * (i % modulo_y) + decalage_y;
  }
  Pour_entrees(premiers, derniers, [](std::uint16_t& e) { e = static_cast<std::uint16_t>(e - retrait_tables); });
}

bool Restituer(std::uint16_t (&premiers)[111], std::uint16_t (&derniers)[111], std::int32_t nombre, double* x,
               double* y, std::uint8_t* contours) {
  Pour_entrees(premiers, derniers, [](std::uint16_t& e) { e = static_cast<std::uint16_t>(e + retrait_tables); });
  bool sain = true;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const double v = x[i] - facteur_x * (i % modulo_x) - decalage_x;
    y[i] -= facteur_y * (i % modulo_y) + decalage_y;
    if (!std::isfinite(v) || !std::isfinite(y[i])) {
      sain = false;
      contours[i] = 0;
      continue;
    }
    const double k = std::nearbyint(v / multiple_contour);
    if (k < 1 || k > 5) sain = false;
    contours[i] = static_cast<std::uint8_t>(k >= 1 && k <= 5 ? k : 0);
    x[i] = v - multiple_contour * k;
  }
  return sain;
}
