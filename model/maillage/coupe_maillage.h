#pragma once
// Cut lines through a mesh: a straight segment or a stretch of boundary
// between two boundary nodes, as the ordered points where it crosses element
// sides. The cut-plot windows read them.

#include "foundation/listes.h"

#include <cstdint>

class TMaillage;

class TSegment_coupe : public Classkelm {
 public:
  std::int32_t noeud_1 = 0;
  std::int32_t noeud_2 = 0;
  std::int32_t element_1 = 0;
  std::int32_t element_2 = 0;
  // Position along the crossed side, 0 at noeud_1 (straight cuts).
  double parametre = 0;
  double abscisse = 0;
};

class TCoupe : public TObjets {
 public:
  static constexpr std::int32_t nombre_maximal = 200;

  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  // 0 empty, 1 straight cut, 2 contour cut.
  std::int32_t genre = 0;
  std::int32_t noeud_debut = 0;
  std::int32_t noeud_fin = 0;
  std::int32_t noeud_passage = 0;

  TCoupe() : TObjets(100, nombre_maximal, 20) {}
  TSegment_coupe* Segment(std::int32_t i) const { return static_cast<TSegment_coupe*>(Element(i)); }
  bool Pleine() const { return nombre >= nombre_maximal; }
};

// The crossings of the segment (x1, y1)-(x2, y2) with the sides of the
// active elements' sub-triangles; genre 1, or emptied below 3 points.
// plein is set when the 200 points were reached.
void Construire_coupe_droite(const TMaillage& maillage, TCoupe& coupe, bool& plein);
// The boundary walk from noeud_debut to noeud_fin through noeud_passage;
// genre 2, or emptied.
void Construire_coupe_contour(TMaillage& maillage, TCoupe& coupe);
