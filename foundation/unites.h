#pragma once
// The unit system: values are computed in SI units and shown and typed in the
// units the user chose, kept in the program's own section of the data ini
// file. Gives every dialog, report and drawing its factors and unit texts.

#include "foundation/listes.h"

#include <cstdint>
#include <string>

class TUnites : public Classkelm {
 public:
  std::string section;
  std::uint8_t code_longueur = 1;  // m, cm, mm, µm
  std::uint8_t code_force = 1;  // N, daN, kN
  std::uint8_t code_angle = 1;  // radian, degree
  std::uint8_t code_temperature = 1;  // kelvin, Celsius
  std::uint8_t code_contrainte = 1;  // Pa, N/m2, MPa, N/mm2, daN/mm2
  // The model file being read gives its values in SI units.
  bool Fichier_en_SI = true;

  explicit TUnites(const std::string& nom_section);

  void Lire();
  void Ecrire() const;
  void Fixer_longueur(std::int32_t c);
  void Fixer_force(std::int32_t c);
  void Fixer_contrainte(std::int32_t c);
  void Fixer_angle(std::int32_t c);
  void Fixer_temperature(std::int32_t c);

  double Facteur_longueur() const;
  double Facteur_force() const;
  double Facteur_force_bis() const { return Facteur_force(); }
  double Facteur_contrainte() const;
  double Facteur_angle() const;
  double Facteur_surface() const;
  double Facteur_volume() const;
  double Facteur_moment() const;
  double Facteur_force_lineique() const;
  double Facteur_poids_volumique() const;

  std::string Nom_longueur() const;
  std::string Nom_force() const;
  std::string Nom_force_bis() const { return Nom_force(); }
  std::string Nom_contrainte() const;
  std::string Nom_angle() const;
  std::string Nom_angle_long() const;
  std::string Nom_temperature() const;
  std::string Nom_surface() const;
  std::string Nom_volume() const;
  std::string Nom_moment() const;
  std::string Nom_force_lineique() const;
  std::string Nom_pression_volumique() const;
  std::string Texte() const;
};

extern TUnites* Unites;

// The unit section of the data ini file for a program-kind letter.
std::string Section_unites(char lettre);
