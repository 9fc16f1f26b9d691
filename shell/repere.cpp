/*
 * Turns space points into drawing coordinates and tests points and segments against a box with
 * sides along the axes. Orienter stores the sines and cosines that Projeter reads; they start at
 * zero, so Orienter or Initialiser must run first, or every point lands on (0, 0). The box tests
 * work on the xy, yz and zx projections and let everything through while the box is inactive.
 */
#include "shell/repere.h"

#include "foundation/geometrie_plane.h"
#include "shell/decoupage.h"

#include <cmath>

void TRepere::Orienter(double a, double b) {
  Angle_1 = a;
  Angle_2 = b;
  Cos_1 = std::cos(Radians(a));
  Sin_1 = std::sin(Radians(a));
  Cos_2 = std::cos(Radians(b));
  Sin_2 = std::sin(Radians(b));
}

void TRepere::Initialiser(std::int32_t genre) {
  Type_de_probleme = genre;
  if (genre == portique_plan) Orienter(0, 0);
  else Orienter(30, 30);
}

void TRepere::Projeter(double x, double y, double z, double& u, double& v) const {
  if (Type_de_probleme != portique_plan) {
    // At 30 and 30 degrees the point (1, 0, 0) gives u = -0.5 and v = -0.433, while (0, 0, 1)
    // gives u = 0 and v = 0.866, so z stays upright.
    u = y * Cos_1 - x * Sin_1;
    v = z * Cos_2 - (x * Cos_1 + y * Sin_1) * Sin_2;
  } else {
    u = x * Cos_1 - z * Sin_1;
    v = y * Cos_2 - (z * Cos_1 + x * Sin_1) * Sin_2;
  }
}

void TFenetre_3d::Reinitialiser() {
  Min_x = Min_y = Min_z = -1000;
  Max_x = Max_y = Max_z = 1000;
  Active = false;
}

void TFenetre_3d::Lire(double& min_x, double& min_y, double& min_z, double& max_x, double& max_y, double& max_z) const {
  min_x = Min_x;
  min_y = Min_y;
  min_z = Min_z;
  max_x = Max_x;
  max_y = Max_y;
  max_z = Max_z;
}

void TFenetre_3d::Definir(double x1, double y1, double z1, double x2, double y2, double z2) {
  Min_x = Min_reel(x1, x2);
  Max_x = Max_reel(x1, x2);
  Min_y = Min_reel(y1, y2);
  Max_y = Max_reel(y1, y2);
  Min_z = Min_reel(z1, z2);
  Max_z = Max_reel(z1, z2);
  if (Max_x - Min_x < 1e-6 || Max_y - Min_y < 1e-6 || Max_z - Min_z < 1e-6) Active = false;
}

bool TFenetre_3d::Contient_triangle(double x, double y, double z) const {
  if (!Active) return true;
  return Code_region_rectangle(x, y, Min_x, Min_y, Max_x, Max_y) == 0 &&
         Code_region_rectangle(y, z, Min_y, Min_z, Max_y, Max_z) == 0 &&
         Code_region_rectangle(z, x, Min_z, Min_x, Max_z, Max_x) == 0;
}

bool TFenetre_3d::Contient_element(double x1, double y1, double z1, double x2, double y2, double z2) const {
  if (!Active) return true;
  if (Contient_triangle(x1, y1, z1) && Contient_triangle(x2, y2, z2)) return true;
  double a1 = x1, b1 = y1, a2 = x2, b2 = y2;
  // Both ends may lie outside and the segment still cross the box, so each projection is clipped
  // in turn and one miss rejects it. The ends are reloaded before each call because clipping works
  // on the copies.
  if (!Couper_segment_rectangle(a1, b1, a2, b2, Min_x, Min_y, Max_x, Max_y)) return false;
  a1 = y1, b1 = z1, a2 = y2, b2 = z2;
  if (!Couper_segment_rectangle(a1, b1, a2, b2, Min_y, Min_z, Max_y, Max_z)) return false;
  a1 = z1, b1 = x1, a2 = z2, b2 = x2;
  return Couper_segment_rectangle(a1, b1, a2, b2, Min_z, Min_x, Max_z, Max_x);
}
