#pragma once
// Euler-Bernoulli beam elements between consecutive nodes of the beam, with
// the released ends of internal hinges condensed out: stiffness, fixed-end
// forces of a linearly varying load, recovery of the end forces and
// rotations, and the closed-form values inside the element.

#include "foundation/listes.h"

#include <array>
#include <cstdint>
#include <string>

class TPoutre_droite;

class TElement_flexion : public Classkelm {
 public:
  // 1 no hinge, 2 hinge at the first node, 3 at the second, 4 at both.
  std::int32_t type;
  std::int32_t noeud_1;
  std::int32_t noeud_2;
  std::int32_t section = 0;
  double EI = 0;
  double p1 = 0;
  double p2 = 0;
  // Ta, Ma, Tb, Mb: the fixed-end forces before the solve, the end forces
  // after it.
  std::array<double, 4> efforts{};
  // va, ra, vb, rb.
  std::array<double, 4> deplacements{};

  TElement_flexion(const TPoutre_droite* poutre, std::int32_t premier, std::int32_t type_, std::int32_t second);

  double Longueur() const;
  void Rigidite(double K[4][4]) const;
  void Charges_nodales();
  void Numeros_ddl(std::int32_t d[4]) const;
  void Rotations_liberees();
  void Efforts_extremites();
  double Valeurs_en_x(std::int32_t code, double x) const;
  double Efforts_en_x(std::int32_t code, double x) const;
  std::string Texte_type() const;

 private:
  const TPoutre_droite* poutre;
};

class TElements_flexion : public TObjets {
 public:
  static constexpr std::int32_t maximum = 199;

  TElements_flexion() : TObjets(10, maximum, 10) {}
  TElement_flexion* Element(std::int32_t i) const { return static_cast<TElement_flexion*>(TObjets::Element(i)); }
  void Calculer_efforts();
};
