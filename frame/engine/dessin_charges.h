#pragma once
// The drawing window of a frame that shows loads: it keeps the largest
// concentrated force and distributed intensity drawn so far, which set the
// arrows' scales so that the largest load of each family has a fixed length.

#include "shell/fenetre_dessin.h"

class TFenetre_principale;

class TDessin_charges : public TFenetre_dessin {
 public:
  using TFenetre_dessin::TFenetre_dessin;

  double Force_maximale = 1e-6;
  double Intensite_maximale = 1e-6;

  void Initialiser_maxima() { Force_maximale = Intensite_maximale = 1e-6; }
};

// The load drawing of a main window, none when its drawing keeps no scales.
TDessin_charges* Dessin_charges(const TFenetre_principale* fenetre);
