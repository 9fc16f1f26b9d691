#pragma once
// The supports palette of the frame program: clamped, pinned, blocked,
// imposed and elastic supports on designated nodes, merged per node, their
// deletion by node, and the structure's three symmetry planes.

#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TFenetre_principale;
class TLiaisons_ossature;

class TBitmaps_liaisons : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_liaisons(TWindowsObject* barre) : TFenetre_bitmaps(barre, 14) {}
  void Dessiner_images() override;

 private:
  // A symmetry plane across axis (0 x, 1 y, 2 z), in perspective or seen
  // edge-on in a plane problem.
  void Plan_de_symetrie(int axe, bool perspective);
};

class TBarre_outils_liaisons : public TBarre_outils_kelm {
 public:
  explicit TBarre_outils_liaisons(TWindowsObject* palette);
};

class TMenu_liaisons : public TFenetre_outils {
 public:
  TFenetre_principale* Fenetre = nullptr;  // not owned
  TLiaisons_ossature* Liaisons = nullptr;  // the owner's supports, not owned

  TMenu_liaisons(TFenetre_principale* fenetre, TLiaisons_ossature* liaisons);

  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;
  void Activer_boutons() override;

  // Buttons 1 to 5: clamped, pinned, blocked, imposed, elastic.
  void Dialogue_liaison(std::int32_t genre);
  void Supprimer_liaisons();
  // Planes 41 (z), 42 (y), 43 (x).
  void Imposer_symetrie(std::int32_t plan);
  void Supprimer_symetrie(std::int32_t plan);
};
