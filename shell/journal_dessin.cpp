/*
 * Turns drawing primitives into the text records of the journal, returning each as a string
 * without a line end and writing nothing itself. The reals of a record pass through Reels, which
 * puts a blank before each one, so a list can follow a letter or an integer directly. Integers
 * carry no blank of their own and are joined with one by hand.
 */
#include "shell/journal_dessin.h"

#include "foundation/textes.h"

#include <cmath>

namespace {

std::string Reels(std::initializer_list<double> valeurs) {
  std::string s;
  for (double v : valeurs) {
    s += ' ';
    s += Reel_journal(v);
  }
  return s;
}

}  // namespace

std::string Reel_journal(double x) {
  // NaN has to be caught first, because both comparisons below are false for it and would let it
  // through. Infinities end at the limits.
  if (std::isnan(x)) x = 0;
  if (x > 1e30) x = 1e30;
  if (x < -1e30) x = -1e30;
  return Format_reel_compact(11, -1, x);
}

std::string Record_vue(double xmin, double xmax, double ymin, double ymax) {
  return "F" + Reels({xmin, xmax, ymin, ymax});
}

std::string Record_segment(double x1, double y1, double x2, double y2, std::int32_t code) {
  return "S" + Reels({x1, y1, x2, y2}) + ' ' + std::to_string(code);
}

std::string Record_rectangle(double x1, double y1, double x2, double y2) { return "R" + Reels({x1, y1, x2, y2}); }

std::string Record_polygone(std::int32_t couleur, std::int32_t contour, std::int32_t n) {
  return "P " + std::to_string(couleur) + ' ' + std::to_string(contour) + ' ' + std::to_string(n);
}

// A vertex line has no letter, so the blank that Reels puts in front is removed.
std::string Record_sommet(double x, double y) { return Reels({x, y}).substr(1); }

std::string Record_cercle(double xc, double yc, double x1, double y1, std::int32_t code) {
  return "C" + Reels({xc, yc, x1, y1}) + ' ' + std::to_string(code);
}

std::string Record_arc(double xc, double yc, double x1, double y1, double x2, double y2, std::int32_t code) {
  return "A" + Reels({xc, yc, x1, y1, x2, y2}) + ' ' + std::to_string(code);
}

std::string Record_texte(double x, double y, double angle, double hauteur, double largeur, std::int32_t code,
                         const std::string& texte) {
  // The text comes last because it may contain blanks itself: a reader takes the six numbers and
  // then the rest of the line.
  return "T" + Reels({x, y, angle, hauteur, largeur}) + ' ' + std::to_string(code) + ' ' + texte.substr(0, 80);
}

std::string Record_disque(std::int32_t couleur, std::int32_t contour, double x, double y, double r) {
  return "E " + std::to_string(couleur) + ' ' + std::to_string(contour) + Reels({x, y, r});
}
