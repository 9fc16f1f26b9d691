#pragma once
// The results of one beam of the study on view (element-forces store 1 and
// loads by beam 1) and its values at stations along it: internal forces,
// strain energy, fibre stresses. Every station asked for is kept, however
// many load points the beam carries.

#include "frame/engine/charges_sur_poutres.h"
#include "frame/engine/element_poutre.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TOssature;

class TResultats_poutre {
 public:
  std::int32_t poutre = 0;
  TElement_poutre element;
  Vecteur_element F = {};
  std::unique_ptr<TCharges_sur_poutre> charges;

  // False when the beam is missing.
  bool Charger(std::int32_t b, const TOssature* ossature = nullptr);
  // n intervals, and two stations about each load point.
  std::vector<Station_poutre> Stations(std::int32_t n) const;
  // The forces at abscissa x: N, Ty, Tz, Mx, My, Mz.
  void Efforts_en(double x, double (&efforts)[6]) const;
};

// Fibre stresses at the stations: genre 1 the smallest and largest normal
// stress (with N / A when avec_effort_normal), 2 the largest magnitude of
// the normal stress, 3 the Von Mises stress of round sections (in premiere).
// False when the beam's section has no outline.
bool Contraintes_stations(const TResultats_poutre& r, const std::vector<Station_poutre>& stations, std::int32_t genre,
                          bool avec_effort_normal, std::vector<double>& premiere, std::vector<double>& seconde);

// The translations of a beam of the study on view at the points of its
// deformed shape, in the global axes.
struct Deplacements_poutre {
  std::int32_t poutre = 0;
  std::vector<double> abscisses;
  std::vector<std::array<double, 3>> translations;
};
// Every beam that has an element, at points about pas apart.
std::vector<Deplacements_poutre> Deplacements_le_long_des_poutres(const TOssature& ossature, double pas);

// The largest of a displacement along the active beams: its value (signed
// for a component), where it is, beam 0 when none.
struct Maximum_le_long {
  double valeur = 0;
  std::int32_t poutre = 0;
  double abscisse = 0;
};
// x, y, z, then the length of the translation.
std::array<Maximum_le_long, 4> Maxima_le_long_des_poutres(const TOssature& ossature,
                                                          const std::vector<Deplacements_poutre>& deplacements);
// The step between points that the deformed shape takes.
double Pas_deformee(const TOssature& ossature);
