#pragma once
// Drawing routines of the beam programs on a drawing window: text widths at
// the standard size, the standard text, the turned filled rectangle of a
// clamp and the roller support symbol. u is the window's character height.

#include "windows.h"

#include <cstdint>
#include <string>

class TFenetre_dessin;

// 1.4 times the number of characters (at most 80).
double Largeur_texte_caracteres(const std::string& texte);
// Width in world units of the text at the standard size (character width 2u).
double Largeur_texte(const TFenetre_dessin& dessin, const std::string& texte);
// The text at angle 0, height 3u and character width 2u.
void Texte_standard(TFenetre_dessin& dessin, HDC dc, std::int32_t code, const std::string& texte, double x, double y);
// A filled quadrilateral of colour 12, outline 4: the rectangle from
// (-d, -h/2) to (0, h/2) turned by angle and moved to (x, y).
void Rectangle_oriente(TFenetre_dessin& dessin, HDC dc, double d, double h, double angle, double x, double y);
// The roller support (apex at the origin, towards negative x before
// turning), turned by angle and moved to (x, y).
void Symbole_appui_rouleaux(TFenetre_dessin& dessin, HDC dc, double angle, double x, double y);
