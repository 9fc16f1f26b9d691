#pragma once
// The added-masses palette of the frame program: nodal masses and masses
// per length of beams on designated nodes and beams, and their deletion.

#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TFenetre_principale;
class TMasses;

class TBitmaps_masses : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_masses(TWindowsObject* barre) : TFenetre_bitmaps(barre, 6) {}
  void Dessiner_images() override;
};

class TBarre_outils_masses : public TBarre_outils_kelm {
 public:
  explicit TBarre_outils_masses(TWindowsObject* palette);
};

class TMenu_masses : public TFenetre_outils {
 public:
  TFenetre_principale* Fenetre = nullptr;  // not owned
  TMasses* Masses = nullptr;  // the owner's masses, not owned

  TMenu_masses(TFenetre_principale* fenetre, TMasses* masses);

  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;

  void Saisir_masse_nodale();
  void Saisir_masse_uniforme();
};
