#pragma once
// Where a tool window opens: beside its owner when the screen has room for
// it there, else against an edge of the owner's drawing where it covers the
// fewest drawn pixels; never over the owner's menu or tool bars.

#include "windows.h"

#include <cstddef>
#include <functional>
#include <vector>

class TWindowsObject;
struct TMessage_fenetre;

// The place, in screen pixels, of a window of outer size largeur x hauteur
// (smaller when redimensionnable lets it hide nothing so): ecran is the work
// area, proprietaire the owner's outer rectangle, dessin its drawing area on
// the screen, and dessine tells whether a screen pixel of that area is in
// use (part of the drawing, or another window).
RECT Place_fenetre_outil(LONG largeur, LONG hauteur, bool redimensionnable, const RECT& ecran, const RECT& proprietaire,
                         const RECT& dessin, const std::function<bool(LONG x, LONG y)>& dessine);

// The same for a window that may take one of several outer sizes (a palette
// whose buttons wrap into fewer columns), in order of preference: the first
// that finds a place hiding nothing; else, of them all, the one hiding least
// at an edge of the drawing. forme is its index.
struct Place_outil {
  RECT rect{};
  std::size_t forme = 0;
};
Place_outil Place_fenetre_outil(const std::vector<SIZE>& formes, bool redimensionnable, const RECT& ecran,
                                const RECT& proprietaire, const RECT& dessin,
                                const std::function<bool(LONG x, LONG y)>& dessine);

// Moves the window to that place beside its owner, whose drawing window,
// when it has one, is brought up to date and read; formes, when given, are
// the outer sizes it may take, and the index of the one chosen is returned.
// An owner that is a drawing window is that drawing, inside its main window.
std::size_t Placer_pres_du_proprietaire(TWindowsObject& fenetre, const std::vector<SIZE>& formes = {});

// Whether the user moved the window away from where that routine put it
// last: a window placed again each time it shows stays there then.
bool Deplacee_par_l_utilisateur(const TWindowsObject& fenetre);

// On the message showing the window: placed so, against the drawing as it
// is then, unless the user moved it since.
void Placer_a_l_affichage(TWindowsObject& fenetre, const TMessage_fenetre& message);

// Shows the window and activates it, placed as that routine places it
// unless the user moved it since.
void Montrer_a_sa_place(TWindowsObject& fenetre);
