#pragma once
// Cross-sections of a continuous beam: the bending properties over a range of
// nodes, computed from one of ten parametric shapes, typed in, or taken from
// the profiles catalogue; and the beam's list of them.

#include "foundation/listes.h"

#include <array>
#include <cstdint>
#include <string>

class TFichier_texte;
class TLigne_fichier_texte;
struct TRefus_lecture;

// The profiles library's family dialog in the mode that offers the
// orientation 0, 90 or 180 degrees: a profile may bend about its weak axis,
// its records then carry that axis's inertia, modulus and fibre distances.
inline constexpr std::int32_t mode_profiles_flexion = 1;

class TSection : public Classkelm {
 public:
  std::int32_t noeud_debut = 0;
  std::int32_t noeud_fin = 0;
  // 0 properties read from a file, 1..10 parametric shapes, 20 typed in,
  // 21 catalogue profile.
  std::int32_t genre = 0;
  std::string nom;
  std::string designation;
  double aire = 0;
  double inertie = 0;
  double v_sup = 0;
  double v_inf = 0;
  std::array<double, 6> dimensions{};
  // 0; 90 for an I bent about its weak axis; 180 for a T or U turned over.
  std::int32_t orientation = 0;

  TSection() = default;
  TSection(std::int32_t debut, std::int32_t fin) : noeud_debut(debut), noeud_fin(fin) {}

  std::int32_t Nombre_dimensions() const;
  std::array<double, 6> Dimensions_mm() const;
  bool Calculer();
  void Completer_distances();
  double Module_elastique() const;
  std::string Texte_fibre(char fibre) const;
  // A copy of the bounds, kind, texts and properties (not the dimensions).
  TSection* Copie() const;

  static double Aire_cercle(double d);
  static double Inertie_cercle(double d);
  static double Aire_rectangle(double a, double b);
  static double Inertie_rectangle(double h, double b);
  // The title message of a parametric shape, 0 for other kinds.
  static std::int32_t Message_titre(std::int32_t genre);
};

class TSections : public TObjets {
 public:
  TSections() : TObjets(20, maximum_absolu, 10) {}

  // The all-zero default for 0, null outside 0..nombre.
  TSection* Section(std::int32_t i) const;
  std::int32_t Premiere_identique(std::int32_t i) const;
  double Distance_max() const;
  // Reads from the line after "$sections"; v is the file's version. False
  // at the first line refused (refus): one that does not parse, or nodes
  // outside 1..nombre_noeuds.
  bool Lire(TFichier_texte& fichier, double v, std::int32_t nombre_noeuds, TRefus_lecture& refus);
  void Ecrire(TFichier_texte& fichier) const;

 private:
  TSection defaut;
};
