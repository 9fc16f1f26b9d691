#pragma once
// The small picture beside the point-load and partial-load forms: a beam
// with the load being entered and the dimensions the form asks for.

#include "shell/fenetres_annexes.h"

#include <cstdint>

class TImage_charge : public TFenetre_image {
 public:
  std::uint8_t Genre = 0;

  TImage_charge(TWindowsObject* parent_, std::int32_t genre);
  void Peindre(HDC dc) override;
};
