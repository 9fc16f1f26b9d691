#pragma once
// How well a colour reads on another: the relative-luminance contrast ratio
// of the accessibility guidelines, from 1 (the same) to 21 (black on white).
// The drawings give a light outline to what they draw too close to their
// background.

#include "windows.h"

double Luminance_relative(COLORREF c);
double Rapport_contraste(COLORREF a, COLORREF b);

// Below it a line or a text does not stand out from what it is drawn on.
inline constexpr double contraste_lisible = 3.0;

// The background of the drawing windows on screen, from the user's settings.
COLORREF Couleur_fond_ecran();
