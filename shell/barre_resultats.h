#pragma once
// The results tool bar, whose buttons depend on the kind of results shown,
// and the nine pictures of its strip.

#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"

#include <cstdint>
#include <utility>
#include <vector>

class TBitmaps_resultats : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_resultats(TWindowsObject* barre) : TFenetre_bitmaps(barre, 9) {}
  void Dessiner_images() override;
};

class TBarre_outils_resultats : public TBarre_outils_kelm {
 public:
  std::int32_t Nature = 0;
  std::int32_t Variante = 0;
  TWindowsObject* Fenetre = nullptr;

  // A vertical bar, one button a row.
  TBarre_outils_resultats(TWindowsObject* fenetre, std::int32_t nature, std::int32_t variante);

  // The (command, image) pairs of a kind of results, in bar order.
  static std::vector<std::pair<std::int32_t, std::int32_t>> Boutons_resultats(std::int32_t nature,
                                                                              std::int32_t variante);
};
