#pragma once
// The loads palette of the frame program: it names the current load case,
// adds each kind of load through its form and deletes loads by designating
// their node or beam; the case goes to its work file after every command.

#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TCas_de_charges;
class TFenetre_principale;

class TBitmaps_charges : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_charges(TWindowsObject* barre) : TFenetre_bitmaps(barre, 19) {}
  void Dessiner_images() override;

 private:
  void Barre_horizontale();
  void Barre_inclinee();
  // Two distributed-couple marks, the second scaled by rapport.
  void Couples_repartis(double rapport);
};

class TBarre_outils_charges : public TBarre_outils_kelm {
 public:
  explicit TBarre_outils_charges(TWindowsObject* palette);
};

class TMenu_charges : public TFenetre_outils {
 public:
  TFenetre_principale* Fenetre = nullptr;  // not owned
  TCas_de_charges* Cas = nullptr;  // the owner's current case, not owned

  TMenu_charges(TFenetre_principale* fenetre, TCas_de_charges* cas);

  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;
  void Activer_boutons() override;

  // The caption names the case on view.
  void Actualiser_titre();
  void Nommer_cas();
  void Dialogue_temperature_poutres();
  // Position of the first load of that code on a designated node or beam;
  // 0 when the designation ends.
  std::int32_t Designer_charge(std::int32_t code);
  void Supprimer_charges(std::int32_t code);
};

// The load code of a palette button (12, 20 and 21 are the local uniform
// load and the two distributed couples), 0 for none.
std::int32_t Code_charge_bouton(std::int32_t commande);
// The tooltip of a load code, empty for a code without one.
std::string Texte_code_charge(std::int32_t code);
