#pragma once
// A plane transformation held as a small value object: symbols, toolbar
// pictures and section outlines are given in a local frame and placed with it.

#include "foundation/listes.h"

#include <cstdint>

class TTransformation : public Classkelm {
 public:
  // Kinds of Genre.
  static constexpr std::int32_t identite = 0;
  static constexpr std::int32_t translation = 1;
  static constexpr std::int32_t rotation = 2;
  static constexpr std::int32_t symetrie = 3;
  static constexpr std::int32_t rotation_translation = 4;
  static constexpr std::int32_t translation_rotation = 5;

  std::int32_t Genre = identite;
  double Tx = 0;
  double Ty = 0;
  double Xa = 0;
  double Ya = 0;
  double Cosinus = 1;
  double Sinus = 0;

  TTransformation() = default;

  void Rotation(double xa, double ya, double c, double s);
  void Rotation_translation(double c, double s, double tx, double ty);
  void Translation_rotation(double tx, double ty, double c, double s);
  // Mirror in the line through the two points; identity when they coincide.
  void Symetrie(double x1, double y1, double x2, double y2);
  void Appliquer(double x, double y, double& xr, double& yr) const;
};
