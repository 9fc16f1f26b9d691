#pragma once
// Helpers of the section tests: shapes from millimetres, and the properties
// of sections made of rectangles, worked as in a hand calculation.

#include "model/sections/section_droite.h"

#include <cmath>
#include <initializer_list>
#include <memory>

// The dimensions of a shape given in millimetres, in metres.
template <typename Suite>
Dimensions_forme Dimensions_mm(int code, const Suite& mm) {
  Dimensions_forme d{};
  std::size_t i = 0;
  for (double v : mm) d[i++] = v;
  Dimensions_en_metres(code, d);
  return d;
}

// A section of the given code built from dimensions in millimetres.
inline std::unique_ptr<TSection_droite> Section_mm(int code, std::initializer_list<double> mm) {
  const Dimensions_forme d = Dimensions_mm(code, mm);
  auto s = std::make_unique<TSection_droite>();
  s->Definir(code, d);
  s->Construire();
  return s;
}

// Area, centroid and second moments about the centroid of a union of
// disjoint axis-aligned rectangles [y1, y2] x [z1, z2].
struct Rectangles {
  struct R {
    double y1, y2, z1, z2;
  };
  double A = 0, yG = 0, zG = 0, Iyy = 0, Izz = 0, Iyz = 0;

  explicit Rectangles(std::initializer_list<R> liste) {
    double Sy = 0, Sz = 0;
    for (const R& r : liste) {
      const double a = (r.y2 - r.y1) * (r.z2 - r.z1);
      A += a;
      Sy += a * (r.y1 + r.y2) / 2;
      Sz += a * (r.z1 + r.z2) / 2;
    }
    yG = Sy / A;
    zG = Sz / A;
    for (const R& r : liste) {
      const double b = r.y2 - r.y1, h = r.z2 - r.z1, a = b * h;
      const double dy = (r.y1 + r.y2) / 2 - yG, dz = (r.z1 + r.z2) / 2 - zG;
      Iyy += b * h * h * h / 12 + a * dz * dz;
      Izz += h * b * b * b / 12 + a * dy * dy;
      Iyz += a * dy * dz;
    }
  }
  double I_min() const { return (Iyy + Izz) / 2 - std::hypot((Iyy - Izz) / 2, Iyz); }
  double I_max() const { return (Iyy + Izz) / 2 + std::hypot((Iyy - Izz) / 2, Iyz); }
};
