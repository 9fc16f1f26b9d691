#pragma once
// The menu bars of the finite-element module windows, one per state of the
// window (no model, model, results of each kind), with the variable list of
// load cases; and the elasticity window's choice of bar and enabling.

#include "foundation/menus.h"

#include <cstdint>

class TFenetre_elasticite;
class TFenetre_structure_plane;

class TMenu_elements_finis : public TMenu {
 public:
  static constexpr std::int32_t sans_modele = 1, modele = 2, resultats_thermiques = 4, resultats_section = 6,
                                resultats_statiques = 14, resultats_modaux = 15;

  explicit TMenu_elements_finis(TFenetre_structure_plane* fenetre_);

  // The load-case items of the model pop-up.
  void Completer() override;

  void Menu_initial();
  void Menu_modele_elasticite();
  void Menu_modele_thermique();
  void Menu_modele_section();
  void Menu_resultats_statiques();
  void Menu_resultats_modaux();
  void Menu_resultats_thermiques(bool transitoire);
  void Menu_resultats_section();

 protected:
  TFenetre_structure_plane* fenetre;
  // Pop-up 438 of the model bars, where the load cases go.
  HMENU modele_cas = nullptr;

  void Menu_fichier(bool resultats, bool modal);
  void Menu_affichage(HMENU vue);
  void Menu_aide();
};

class TMenu_elasticite : public TMenu_elements_finis {
 public:
  explicit TMenu_elasticite(TFenetre_elasticite* fenetre_);
  void Changer(std::int32_t nouvel_etat) override;
  void Actualiser() override;

 private:
  TFenetre_elasticite* elasticite;
};
