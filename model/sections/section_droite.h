#pragma once
// A section contour that knows its area, centroid and principal second
// moments, integrated along its lines; the beam-section records, the stress
// windows and the section analysis use it, and it cuts its boundary into
// edges for the mesher.

#include "model/sections/geometrie_section.h"

#include <cstdint>
#include <memory>

class TMaillage_frontiere;
class TParametres_du_maillage;

// The principal moments I1, I2 of second moments about the centroid and the
// angle of the first axis, counterclockwise from y. A product at round-off
// leaves the axes as they stand; axes within 5e-7 rad of y and z keep the
// first axis nearest y, so that a section turned by a hair keeps its
// labels; otherwise I1 is the smaller moment, the angle in (-pi/2, pi/2].
void Axes_principaux(double Iyy, double Izz, double Iyz, double& I1, double& I2, double& angle);

class TSection_droite : public TGeometrie_section_droite {
 public:
  double aire = 0;
  // In the coordinates the contour had when the properties were computed.
  double y_centre = 0;
  double z_centre = 0;
  // Integral of z^2 (I1) and of y^2 (I2) about the centroid, in the
  // principal axes when they were asked for.
  double I1 = 0;
  double I2 = 0;
  // From the y axis to the first principal axis, counterclockwise.
  double alpha = 0;

  TSection_droite() = default;

  // With principal true the contour is moved to its centroid and turned
  // into its principal axes.
  void Calculer_proprietes(bool principal);
  void Tourner();
  bool Symetrie_propriete(std::int32_t n) const;
  // Third-order moments: integrals of y (y^2 + z^2) and z (y^2 + z^2) about
  // the current origin.
  void Mailler_contour(double& Cy, double& Cz) const;
  std::unique_ptr<TSection_droite> Dupliquer() const;

  // Boundary discretisation for the mesher: element type 10 (3-node
  // triangles) or 11 (6-node), and the target number of triangles.
  void Construire_maillage_frontiere(std::int32_t type_element, std::int32_t nombre_elements,
                                     TMaillage_frontiere& frontiere) const;
  // The same with the element type and count of the mesh settings.
  void Construire_maillage_frontiere(const TParametres_du_maillage& parametres, TMaillage_frontiere& frontiere) const;
  std::int32_t Nombre_elements_conseille() const;
  std::int32_t Axe_de_symetrie(std::int32_t K, double& X1, double& X2, double& X3, double& X4) const;
};
