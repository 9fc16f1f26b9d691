// The beam program's title picture: three supports, a beam over 534 units,
// three point loads and a linearly varying distributed load.

#include "beam/titre_flexion.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

TFenetre_titre_flexion::TFenetre_titre_flexion() : TFenetre_titre(Message_numero(661)) {}

void TFenetre_titre_flexion::Peindre(HDC dc) {
  TFenetre_titre::Peindre(dc);
  const double W = Largeur_dessin, H = Hauteur_dessin;
  Echelle = (W - 40 * Facteur_ecran()) / 534;
  if (!(Echelle > 0)) return;
  const double u = Hauteur_caractere();
  Xmin = -20 * u;
  Ymin = 100 - (H / Echelle) / 2;
  Xmax = Xmin + W / Echelle;
  Ymax = Ymin + H / Echelle;
  // Supports: a ground block under a triangle, at 0, 200 and 500.
  for (double d : {0.0, 200.0, 500.0}) {
    Quadrilatere(dc, 13, 15, d - 20, 60, d + 20, 60, d + 20, 70, d - 20, 70);
    Triangle_plein(dc, 13, 15, d - 14, 70, d + 14, 70, d, 95);
  }
  // The beam and its two ends.
  Quadrilatere(dc, 4, 14, -10, 95, 524, 95, 524, 105, -10, 105);
  Quadrilatere(dc, 12, 14, -16, 93, -10, 93, -10, 107, -16, 107);
  Quadrilatere(dc, 12, 14, 524, 93, 530, 93, 530, 107, 524, 107);
  // Point loads down onto the beam.
  for (auto [x, l] : {std::pair{200.0, 50.0}, {100.0, 120.0}, {400.0, 100.0}})
    Symbole_cercle(dc, 9, 11, x, 105 + l, x, 105);
  // A distributed load growing from left to right.
  for (int i = 1; i <= 14; ++i) {
    const double x = 160 + 25 * i;
    Cote_simple(dc, 101, x, 105 + 20 + 5 * i, x, 105);
  }
}

void TApplication_titre_flexion::Creer_fenetre_principale() { fenetre_principale = new TFenetre_titre_flexion; }
