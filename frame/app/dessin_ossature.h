#pragma once
// The drawing window of the frame program: axes, symmetry planes and the axis
// triad, then the content of the drawing mode (subdivisions, numbers,
// materials, supports, loads, masses, section logos, local axes), then the
// nodal frames.

#include "frame/engine/dessin_charges.h"

class TCas_de_charges;
class TLiaisons_ossature;
class TMasses;

class TDessin_ossature : public TDessin_charges {
 public:
  TDessin_ossature(TWindowsObject* proprietaire, TLiaisons_ossature& liaisons_, TCas_de_charges& cas_,
                   TMasses& masses_);

  void Peindre(HDC dc) override;
  void Preparer() override;
  void Echelle_initiale() override;

 private:
  TLiaisons_ossature& liaisons;
  TCas_de_charges& cas;
  TMasses& masses;

  void Dessiner_axes(HDC dc);
  void Dessiner_subdivisions(HDC dc);
  void Dessiner_logos(HDC dc);
  void Dessiner_proprietes(HDC dc);
};

// The modes that turn a plane frame into perspective.
bool Mode_en_perspective(std::int32_t mode);
