#pragma once
// The section optimisation window: a second frame over the beam that sets
// the three limits, chooses the family (solid circle, solid square or a
// catalogue family) and runs the search, showing its counts and results.

#include "beam/recherche_section.h"
#include "foundation/menus.h"
#include "shell/fenetre_principale.h"

class TFenetre_poutre_flexion;

class TMenu_optimisation : public TMenu {
 public:
  explicit TMenu_optimisation(TWindowsObject* proprietaire_);
};

class TFenetre_optimisation : public TFenetre_principale {
 public:
  TFenetre_poutre_flexion* fenetre_poutre;  // the owner
  TRecherche_section recherche;

  explicit TFenetre_optimisation(TFenetre_poutre_flexion* fenetre_poutre_);
  ~TFenetre_optimisation() override;

  void Executer_commande(TMessage_fenetre& message) override;
  void Peindre(HDC dc) override;
  // Closing only hides it: it lives as long as the main window.
  void Fermeture(TMessage_fenetre& message) override;

  void Effacer();
  void Limites();
  void Choisir_famille(std::int32_t code);
  void Optimiser();
};
