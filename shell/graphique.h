#pragma once
// One curve y(x) of at most 200 points with its titles and number formats,
// and the drawing window that plots it with a grid, graduations and a
// legend of its minimum and maximum. The points are not joined.
//
// Points are counted from 1 (point i at array position i - 1); abscissae are
// stored shifted so that the smallest is 0.

#include "foundation/classkelm.h"
#include "shell/fenetre_dessin.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TGraphique : public Classkelm {
 public:
  static constexpr std::int32_t maximum_points = 200;
  using Tableau = std::array<double, maximum_points>;

  std::int32_t Nombre_points = 0;
  std::int32_t Indice_minimum = 1;
  std::int32_t Indice_maximum = 1;
  bool Valide = false;
  Tableau Abscisses{};
  Tableau Ordonnees{};
  std::string Titre_courbe;  // at most 80 characters
  std::string Legende_abscisses;  // leading blank, at most 30 characters
  std::string Legende_ordonnees;
  std::uint8_t Largeur_abscisses = 10;
  std::uint8_t Decimales_abscisses = 255;  // 255: the exponent form
  std::uint8_t Largeur_ordonnees = 10;
  std::uint8_t Decimales_ordonnees = 255;
  double Etendue_abscisses = 0;

  TGraphique() { Initialiser(); }

  void Initialiser();
  void Invalider() { Valide = false; }
  bool Est_tracable() const;
  // n is kept within 0 to 200.
  void Definir_points(std::int32_t n, const Tableau& xs, const Tableau& ys);
  void Lire_points(std::int32_t& n, Tableau& xs, Tableau& ys) const;
  void Titre_abscisses(const std::string& titre, std::uint8_t largeur, std::uint8_t decimales);
  void Titre_ordonnees(const std::string& titre, std::uint8_t largeur, std::uint8_t decimales);
  // Point numbers (from 1) by increasing abscissa, the smaller number first
  // among equal ones.
  std::vector<std::int32_t> Ordre_croissant() const;
  // The points' list as the editor shows it, in that order: the abscissa
  // and the ordinate, round-off beside the largest ordinate written as 0.
  std::vector<std::string> Lignes_valeurs() const;
  std::string Texte_minimum() const;
  std::string Texte_maximum() const;

  double Abscisse(std::int32_t i) const { return Abscisses[static_cast<std::size_t>(i - 1)]; }
  double Ordonnee(std::int32_t i) const { return Ordonnees[static_cast<std::size_t>(i - 1)]; }

 private:
  std::string Texte_extreme(const char* etiquette, std::int32_t i) const;
};

class TDessin_graphe : public TFenetre_dessin {
 public:
  TGraphique* Graphique = nullptr;  // not owned

  // 100 x 100 pixels; the program window sizes it.
  TDessin_graphe(TWindowsObject* parent_, TGraphique* graphique);
  void Peindre(HDC dc) override;
};
