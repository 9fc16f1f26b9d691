#pragma once
// The title window of the beam program: the common timed title window with
// a loaded continuous beam drawn under the title, and its application.

#include "shell/fenetre_titre.h"

class TFenetre_titre_flexion : public TFenetre_titre {
 public:
  TFenetre_titre_flexion();
  void Peindre(HDC dc) override;
};

class TApplication_titre_flexion : public TApplication_titre {
 public:
  void Creer_fenetre_principale() override;
};
