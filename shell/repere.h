#pragma once
// Viewing angles of three-dimensional drawings and the box that restricts
// what is drawn of a space model. Every drawing window owns a TRepere; plane
// problems use the same code with a projection that keeps x and y.

#include "foundation/listes.h"

#include <cstdint>

struct TPoint_espace {
  double x = 0;
  double y = 0;
  double z = 0;
};

class TRepere : public Classkelm {
 public:
  // Problem kind of the model drawn; the plane frame selects the plane
  // projection.
  static constexpr std::int32_t portique_plan = 7;

  std::int32_t Type_de_probleme = 0;
  double Angle_1 = 0;
  double Angle_2 = 0;
  double Cos_1 = 0;
  double Sin_1 = 0;
  double Cos_2 = 0;
  double Sin_2 = 0;

  TRepere() = default;

  // Angles in degrees: a turns the model about its vertical, b tilts the view.
  void Orienter(double a, double b);
  void Initialiser(std::int32_t genre);
  void Projeter(double x, double y, double z, double& u, double& v) const;
  void Projeter_point(const TPoint_espace& p, double& u, double& v) const { Projeter(p.x, p.y, p.z, u, v); }
};

class TFenetre_3d : public Classkelm {
 public:
  bool Active = false;
  double Min_x = -1000;
  double Min_y = -1000;
  double Min_z = -1000;
  double Max_x = 1000;
  double Max_y = 1000;
  double Max_z = 1000;

  TFenetre_3d() { Reinitialiser(); }

  void Reinitialiser();
  void Lire(double& min_x, double& min_y, double& min_z, double& max_x, double& max_y, double& max_z) const;
  // Never activates the box: the caller sets Active first; a flat box is
  // made inactive.
  void Definir(double x1, double y1, double z1, double x2, double y2, double z2);
  bool Contient_triangle(double x, double y, double z) const;
  bool Contient_element(double x1, double y1, double z1, double x2, double y2, double z2) const;
};
