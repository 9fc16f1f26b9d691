// DXF drawings read into the curves the geometry import builds: every
// curve given back must be finite, a segment of two distinct ends, an arc
// with its ends at one distance from its centre.
#include "fuzz/cible.h"
#include "plane/modeller/lecture_dxf.h"

#include <cmath>
#include <cstdlib>
#include <string>

KELM_CIBLE_FUZZ(dxf) {
  if (taille > (1u << 18)) return 0;
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);
  for (const double echelle : {1.0, 0.001}) {
    TDessin_dxf dessin;
    const bool lu = Lire_texte_dxf(texte, echelle, dessin);
    if (lu != (dessin.ligne_erreur == 0)) std::abort();
    for (const TTrace_courbe& c : dessin.courbes) {
      for (const double v : {c.x1, c.y1, c.x2, c.y2, c.xc, c.yc})
        if (!std::isfinite(v)) std::abort();
      if (c.code != 101 && c.code != 102) std::abort();
      if (c.genre == 1) {
        if (c.x1 == c.x2 && c.y1 == c.y2) std::abort();
      } else {
        const double r1 = std::hypot(c.x1 - c.xc, c.y1 - c.yc);
        const double r2 = std::hypot(c.x2 - c.xc, c.y2 - c.yc);
        if (!(r1 > 0) || std::fabs(r1 - r2) > 1e-6 * r1) std::abort();
      }
    }
  }
  return 0;
}
