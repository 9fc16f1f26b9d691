#pragma once
// Symbols of the plane programs drawn around a point of a drawing window,
// beside those of the drawing window itself.

#include "windows.h"

#include <cstdint>

class TFenetre_dessin;

// The three sides of a triangle around (x, y) when the point is in view:
// apex 1.33 s above, base 0.66 s below, half-base s / 0.866.
void Triangle_autour(TFenetre_dessin& fenetre, HDC dc, std::int32_t code, double s, double x,
                     double y);
// The four sides of the square of corners (x +- s, y +- s) when the point is
// in view.
void Carre_autour(TFenetre_dessin& fenetre, HDC dc, std::int32_t code, double s, double x,
                  double y);
// The two strokes of an arrow head at the tip, its base `longueur` along the
// direction (dx, dy) and spread by longueur tan(angle); nothing for a null
// direction.
void Pointe_de_fleche(TFenetre_dessin& fenetre, HDC dc, std::int32_t code, double angle,
                      double longueur, double dx, double dy, double x, double y);
