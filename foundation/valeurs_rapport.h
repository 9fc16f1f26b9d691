#pragma once
// The values of the reports' tables, shared by the four programs: round-off
// beside a table's largest value written as 0, no signed zero, and every
// value a word of its own whatever its magnitude or unit.

#include <cstdint>
#include <string>

// The solves' round-off reaches about 1e-10 of the largest value of a
// table: x, beside values up to plus_grand, is round-off below 1e-9 of it
// and reads 0 (a negative zero too).
double Sans_residu(double x, double plus_grand);

// Format_reel of x without its round-off beside plus_grand; a value that
// rounds to zero in the decimals asked is written without a sign ("-0.00"
// reads 0.00: a changed sign of nothing is no result).
std::string Format_sans_residu(std::int32_t largeur, std::int32_t decimales, double x, double plus_grand = 0);

// One column of a table of results, or a whole table whose columns hold one
// quantity: each value right-aligned in the width after at least one blank,
// and round-off beside the largest value noted written as 0. Every value is
// noted before the first is written.
class TColonne_rapport {
 public:
  TColonne_rapport(std::int32_t largeur, std::int32_t decimales) : largeur_(largeur), decimales_(decimales) {}
  void Noter(double x);
  double Plus_grand() const { return plus_grand_; }
  double Valeur(double x) const { return Sans_residu(x, plus_grand_); }
  // The value in its width, a blank first.
  std::string Texte(double x) const { return Texte(x, largeur_); }
  // The same in another width, for the columns of one quantity.
  std::string Texte(double x, std::int32_t largeur) const;
  // The value alone, without blanks, for a label's "= value".
  std::string Compact(double x) const;

 private:
  std::int32_t largeur_;
  std::int32_t decimales_;
  double plus_grand_ = 0;
};

// The participations of a modal analysis, a line a mode for each direction:
// the participation factor, the effective mass and its share of the total
// mass, round-off beside the largest factor and the largest effective mass
// of all directions written as 0. Every value is noted before the first
// line is written.
class TParticipations_modales {
 public:
  void Noter(double facteur, double masse_effective) {
    facteurs_.Noter(facteur);
    masses_.Noter(masse_effective);
  }
  // The effective mass as its line writes it, for the direction's sum.
  double Masse(double masse_effective) const { return masses_.Valeur(masse_effective); }
  std::string Ligne(std::int32_t mode, double facteur, double masse_effective, double masse_totale) const;

 private:
  TColonne_rapport facteurs_{16, -1}, masses_{15, -1};
};
