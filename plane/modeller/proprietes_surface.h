#pragma once
// Area properties of the region enclosed by the outline curves: the seven
// boundary integrals (perimeter, area, first and second moments about the
// drawing's origin) and what the area window derives from them.

#include <cstdint>
#include <string>
#include <vector>

class TGeometrie;
class TCourbe;

// S0 perimeter, S1 = area, S2 = int y dA, S3 = int x dA, S4 = int y2 dA,
// S5 = int x2 dA, S6 = int xy dA.
struct TIntegrales_surface {
  double S[7] = {};
};

void Integrer_segment(double xa, double ya, double xb, double yb, TIntegrales_surface& s);
void Integrer_arc_quadratique(const double (&x)[3], const double (&y)[3], TIntegrales_surface& s);
// One curve in the given traversal sense (1 from point 1, 2 reversed).
void Integrer_courbe(const TCourbe& c, std::int32_t sens, TIntegrales_surface& s);
// Every boundary in its traversal sense; the boundaries must be built.
TIntegrales_surface Integrales_surface(const TGeometrie& g);

struct TProprietes_surface {
  double perimetre = 0, aire = 0;
  double xg = 0, yg = 0;
  double igxx = 0, igyy = 0, igxy = 0;
  double ig1 = 0, ig2 = 0;
  // From the x axis to principal axis 1, radians.
  double theta = 0;
  double rg1 = 0, rg2 = 0;
  // Extreme-fibre distances across axis 1 and across axis 2, and the moduli.
  double e1 = 0, e2 = 0;
  double wel1 = 0, wel2 = 0;
  // False for a degenerate domain (no area, a non-positive principal moment).
  bool valides = false;
};

// Centroid, central and principal moments, angle and radii; the moduli
// only when the geometry is given (its outline gives the extreme fibres).
TProprietes_surface Proprietes_surface(const TIntegrales_surface& s, const TGeometrie* g = nullptr);

class TUnites;

// The title and the 16 lines of the area window's text column, in the
// settings' length unit; empty for a degenerate domain.
std::vector<std::string> Lignes_proprietes_surface(const TProprietes_surface& p, const TUnites& unites);
