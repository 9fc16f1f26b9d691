#pragma once
// Where a tool window opens: beside its owner when the screen has room for
// it there, else against an edge of the owner's drawing where it covers the
// fewest drawn pixels; never over the owner's menu or tool bars.

#include "windows.h"

#include <functional>

class TWindowsObject;

// The place, in screen pixels, of a window of outer size largeur x hauteur
// (smaller when redimensionnable lets it hide nothing so): ecran is the work
// area, proprietaire the owner's outer rectangle, dessin its drawing area on
// the screen, and dessine tells whether a screen pixel of that area is in
// use (part of the drawing, or another window).
RECT Place_fenetre_outil(LONG largeur, LONG hauteur, bool redimensionnable, const RECT& ecran, const RECT& proprietaire,
                         const RECT& dessin, const std::function<bool(LONG x, LONG y)>& dessine);

// Moves the window to that place beside its owner, whose drawing window,
// when it has one, is brought up to date and read.
void Placer_pres_du_proprietaire(TWindowsObject& fenetre);
