#pragma once
// The editing level of the frame program's main window: the drawing-mode
// commands of the frame views, local frames at nodes, finding a node or a
// beam by number, the node and beam palette's shortcuts and the choice of
// the problem type of a new model. The main window of the program derives
// from it and fills its references when it makes the model and the palette.

#include "frame/modelling/fenetre_ossature_principale.h"

#include <cstdint>

class TMenu_noeuds_poutres;
class TNoeuds_ossature;
class TPoutres;

class TFenetre_geometrie_ossature : public TFenetre_ossature_principale {
 public:
  // The current model's lists, not owned.
  TNoeuds_ossature* Liste_noeuds = nullptr;
  TPoutres* Liste_poutres = nullptr;
  // The results on view; the derived main window gives them their meaning.
  std::int32_t Etude_affichee = 0;
  std::int32_t Genre_resultats = 0;
  std::int32_t Mode_flambement = 0;
  // A child window of this one, not owned here.
  TMenu_noeuds_poutres* Menu_noeuds_poutres = nullptr;

  TFenetre_geometrie_ossature();

  void Vue_initiale() override;
  void Executer_commande(TMessage_fenetre& message) override;

  // The problem-type dialog; true when it ended with OK.
  bool Choisir_probleme();
  void Mode_sections() { Choisir_mode(60); }
  void Mode_materiaux() { Choisir_mode(10); }
  void Mode_liaisons() { Choisir_mode(8); }

  void Ouvrir_menu_noeuds_poutres();
  void Chercher_noeud();
  void Chercher_poutre();
  void Definir_repere_local();
  void Supprimer_reperes_locaux();

 private:
  // Axis 1 or 2 of a local frame; the direction goes into a or b.
  std::int32_t axe = 1;
  double a[3] = {};
  double b[3] = {};

  bool Choisir_direction();
  bool Direction_par_deux_noeuds();
  bool Direction_par_parametres();
  bool Direction_par_angle();
  void Stocker_direction(const double (&v)[3]);
  bool Probleme_spatial() const;
};
