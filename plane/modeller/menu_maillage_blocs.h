#pragma once
// The block-meshing palette of the geometry editor: the divisions of the
// zone limits and one button per element type, each meshing every block.

#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TFenetre_dao;

class TBitmaps_maillage_blocs : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_maillage_blocs(TWindowsObject* barre) : TFenetre_bitmaps(barre, 6) {}
  void Dessiner_images() override;
};

class TMenu_maillage_blocs : public TFenetre_outils {
 public:
  TFenetre_dao* Fenetre;

  explicit TMenu_maillage_blocs(TFenetre_dao* fenetre);
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;
  // 479 TRI3, 480 TRI6, 482 QUA4, 483 QUA8, 484 QUA9; 0 for any other.
  static std::int32_t Type_element(std::int32_t commande);
  void Executer(std::int32_t commande);
};
