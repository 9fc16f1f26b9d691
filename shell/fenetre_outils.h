#pragma once
// The floating palettes: captioned pop-up tool windows holding one button
// bar, which open beside the drawing they serve, hide instead of closing,
// hide while one of their commands runs, and keep their pair of mode
// buttons 3000 and 3002 exclusive.

#include "foundation/fenetres.h"

#include <cstdint>
#include <string>

class TBarre_outils_kelm;

class TFenetre_outils : public TWindow {
 public:
  // Made by the derived palette as a child before the window is created.
  TBarre_outils_kelm* Barre = nullptr;
  bool Mode_3000 = true;
  bool Mode_3002 = false;

  TFenetre_outils(TWindowsObject* parent_, const std::string& titre_);

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_outils_flottants"; }
  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Fermeture(TMessage_fenetre& message) override;
  std::string Texte_bulle(std::int32_t identifiant) const override;

  virtual void Garder_actif(TMessage_fenetre& message);
  virtual void Executer_commande(std::int32_t commande) {}
  virtual void Activer_boutons() {}

  // Shows the modes on the buttons when Mode_3002 is no longer ancien.
  void Actualiser_boutons_mode(bool ancien);

 private:
  // Sizes the window to its bar, the bar to the screen; the outer size.
  SIZE Ajuster_a_la_barre();
  // Beside its owner's drawing, whenever it shows, until the user moves it.
  void Placer();
};
