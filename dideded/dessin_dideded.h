// The drawing of the dideded program's main window: the three Mohr circles
// with the gauge rays of a rosette, a sketch of the rosette with the first
// principal direction, the values of the state in a column on the right and
// the point of the facet. Rebuilt from the state on every paint.
#pragma once

#include "shell/fenetre_dessin.h"

class TEtat_de_contrainte;

class TDessin_dideded : public TFenetre_dessin {
 public:
  // A child of 100 x 100 pixels; the owner lays it over its client area.
  TDessin_dideded(TWindowsObject* proprietaire, const TEtat_de_contrainte& etat_);

  void Peindre(HDC dc) override;
  // The view follows the size at once, so that an export's frame, written
  // before its repaint, is the one the repaint draws in.
  void Dimensionnement(TMessage_fenetre& message) override;

 private:
  const TEtat_de_contrainte& etat;
  // Shared by the steps of one paint.
  double F = 1, q = 1, r = 1, k = 1, h = 0;
  double smin = 0;
  double xbande = 0, ytexte = 0;

  double Abscisse_contrainte(double s) const { return (s - smin) * k + 10 * F; }
  void Dessiner_mohr(HDC dc);
  void Ecrire_tenseur(HDC dc);
  void Dessiner_dideded(HDC dc);
  void Dessiner_facette(HDC dc);
  void Ligne(HDC dc, double y, const std::string& texte);
};
