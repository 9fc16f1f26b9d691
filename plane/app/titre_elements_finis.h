#pragma once
// The start screen of the finite-element program: the title texts over a
// meshed gear tooth, and the small application whose only window it is.

#include "shell/fenetre_titre.h"

#include <array>
#include <cstdint>

class TFenetre_titre_mef : public TFenetre_titre {
 public:
  static constexpr std::int32_t nombre_noeuds = 82, nombre_elements = 61;
  struct Point {
    std::int32_t x, y;
  };

  TFenetre_titre_mef();
  void Peindre(HDC dc) override;

  // The picture's mesh, in integer world units with y upwards.
  static const std::array<Point, nombre_noeuds>& Noeuds();
  static const std::array<std::array<std::uint8_t, 4>, nombre_elements>& Elements();
  static const std::array<std::uint8_t, 24>& Contour();
};

class TApplication_titre_mef : public TApplication_titre {
 public:
  void Creer_fenetre_principale() override;
};
