#pragma once
// The diagrams of the static study on view along the beams: the values of
// a drawing mode at the stations of each beam, the largest value that sets
// the scale, and the largest drawn value with its beam and abscissa.

#include <cstdint>
#include <vector>

class TOssature;

// Intervals of a beam's diagram (2 to 60) and of its deformed shape (1 to
// 90) for its share of the total length.
std::int32_t Intervalles_diagramme(double longueur, double totale, std::int32_t npoints);
std::int32_t Intervalles_deformee(double longueur, double pas);

struct TDiagramme_poutre {
  std::int32_t poutre = 0;
  std::vector<double> x, v, w;
};

struct TDiagramme {
  // The largest value of the mode over the beams of the filter (SI), and
  // the largest |v|, |w| and magnitude of (v, w) drawn, with where.
  double extreme = 0;
  double max_v = 0, max_w = 0, max_vw = 0;
  std::int32_t poutre_max = 0;
  double abscisse_max = 0;
  std::vector<TDiagramme_poutre> poutres;
};

// Modes 29, 54, 70 to 74 over the beams of section filtre (0: all); only
// the visible beams get stations. False when there is nothing to draw.
bool Calculer_diagramme(const TOssature& ossature, std::int32_t mode, std::int32_t filtre, TDiagramme& d);
