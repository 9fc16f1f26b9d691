#pragma once
// Symbols of the plane programs drawn around a point of a drawing window,
// beside those of the drawing window itself.

#include "windows.h"

#include <cstdint>

class TFenetre_dessin;

// The four sides of the square of corners (x +- s, y +- s) when the point is
// in view.
void Carre_autour(TFenetre_dessin& fenetre, HDC dc, std::int32_t code, double s, double x, double y);
