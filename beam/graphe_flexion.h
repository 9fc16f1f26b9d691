#pragma once
// The diagram of one result along the selected stretch of the beam: sampled
// points with one or two values and their extremes.

#include "foundation/listes.h"
#include "foundation/valeurs_rapport.h"

#include <cstdint>

// Result codes, which are also the commands that show them.
namespace code_resultat {
constexpr std::int32_t fleche = 218;
constexpr std::int32_t rotation = 552;
constexpr std::int32_t effort_tranchant = 555;
constexpr std::int32_t moment = 559;
constexpr std::int32_t contraintes = 560;
constexpr std::int32_t contrainte_superieure = 583;
constexpr std::int32_t contrainte_inferieure = 584;
}  // namespace code_resultat

class TPoint_graphe : public Classkelm {
 public:
  double x;
  double valeur_1 = 0;
  double valeur_2 = 0;

  explicit TPoint_graphe(double x_) : x(x_) {}
};

class TGraphe : public TObjets {
 public:
  double x_minimum = 0;
  double x_maximum = 0;
  double minimum = 0;
  double maximum = 0;
  std::int32_t nombre_courbes = 1;

  TGraphe() : TObjets(300, maximum_absolu, 100) {}
  TPoint_graphe* Point(std::int32_t i) const { return static_cast<TPoint_graphe*>(Element(i)); }
  double Extremum_absolu() const;
};
