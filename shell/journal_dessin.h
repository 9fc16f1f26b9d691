#pragma once
// The lines of the drawing journal: one record a primitive, the letter first,
// fields separated by one blank, reals in the exponent form 1.5000E+00. The
// drawing window writes them; the printer and the export writers read them.

#include <cstdint>
#include <string>

// A real as the journal writes it, clamped to +-1e30 (NaN as 0).
std::string Reel_journal(double x);

// F: the view when the journal was opened (x range, then y range).
std::string Record_vue(double xmin, double xmax, double ymin, double ymax);
// S: a segment with its pen code.
std::string Record_segment(double x1, double y1, double x2, double y2, std::int32_t code);
// R: clipping of what follows to this rectangle.
std::string Record_rectangle(double x1, double y1, double x2, double y2);
// P: a filled polygon of n vertices; n lines of Record_sommet follow it.
std::string Record_polygone(std::int32_t couleur, std::int32_t contour, std::int32_t n);
std::string Record_sommet(double x, double y);
// C: a full circle of centre (xc, yc) through (x1, y1).
std::string Record_cercle(double xc, double yc, double x1, double y1, std::int32_t code);
// A: an arc of centre (xc, yc) from (x1, y1) counter-clockwise towards (x2, y2).
std::string Record_arc(double xc, double yc, double x1, double y1, double x2, double y2, std::int32_t code);
// T: a text, cut to 80 characters, after one blank at the end of the line.
std::string Record_texte(double x, double y, double angle, double hauteur, double largeur, std::int32_t code,
                         const std::string& texte);
// E: a filled disc.
std::string Record_disque(std::int32_t couleur, std::int32_t contour, double x, double y, double r);
