// The one model object of the dideded program: the state of stress and
// strain at a point, from the three readings of a strain-gauge rosette or
// from a stress tensor typed in, with its principal values, criteria and the
// stresses on a facet. The main window writes the input, calls Calculer, and
// the drawing and the report read the results. MPa, strains, radians.
#pragma once

#include "foundation/classkelm.h"

#include <array>
#include <cstdint>
#include <string>

// On three principal values: ties keep the earlier value.
double Maximum_principal(double s1, double s2, double s3);
double Minimum_principal(double s1, double s2, double s3);
double Von_Mises_principal(double s1, double s2, double s3);
double Tresca_principal(double s1, double s2, double s3);

class TEtat_de_contrainte : public Classkelm {
 public:
  using Vecteur = std::array<double, 3>;
  using Tenseur = std::array<Vecteur, 3>;

  // 0 none, 1 to 3 rosettes at 45, 60 and 120 degrees, 4 stress tensor.
  std::int32_t Type_etat = 0;
  std::string nom_materiau;  // at most 30 characters
  double E = 0;
  double nu = 0;
  Tenseur sigma{};
  Tenseur epsilon{};  // shear terms are tensor components
  // As typed: Sxx, Sxy, Sxz, Syy, Syz, Szz.
  std::array<double, 6> composantes{};
  Tenseur directions{};  // row i: principal direction i, unit
  double s1 = 0, s2 = 0, s3 = 0;
  double e1 = 0, e2 = 0, e3 = 0;
  double rA = 0, rB = 0, rC = 0;  // gauge readings as strains
  Vecteur normale_saisie{};
  Vecteur normale{};  // unit
  bool facette = false;
  // False when the last eigen solution failed: the principal values are not
  // those of the current input, and nothing is to be shown or reported.
  bool calcule = false;
  // The solver's status when it failed (message 1309 and its text).
  std::int32_t code_erreur = 0;
  std::string texte_erreur;

  TEtat_de_contrainte() = default;

  void Calculer();
  void Depuis_dideded();
  void Depuis_tenseur();
  void Valeurs_principales();
  // The typed normal, made unit when it is longer than 0.001.
  void Definir_facette(double x, double y, double z);

  std::int32_t Angle_dideded() const;
  double Contrainte_maximale() const;
  double Contrainte_minimale() const;
  double Von_Mises() const;
  double Tresca() const;
  double Energie() const;
  double Variation_de_volume() const;
  double Angle_principal() const;
  Vecteur Vecteur_contrainte() const;
  double Contrainte_normale() const;
  Vecteur Vecteur_tangentiel() const;
  double Cisaillement() const;
  double Allongement_unitaire() const;
};
