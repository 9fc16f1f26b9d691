#pragma once
// Two small pop-up drawing windows the programs derive from: the image
// window, sized in screen drawing units, for pictures shown beside a main
// window, and the analysis window, which shows the details of a picked item
// as lines of text and only hides when closed.

#include "shell/fenetre_dessin.h"

#include <cstdint>
#include <initializer_list>
#include <string>

class TFenetre_image : public TFenetre_dessin {
 public:
  // w and h in screen drawing units.
  TFenetre_image(TWindowsObject* parent_, const std::string& titre_, double w, double h);

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_image"; }
  void Remplir_classe(WNDCLASSA& classe) override;
  void Traiter_message(TMessage_fenetre& message) override;
  // Commands sent to the window; a WParam of 0 becomes 1.
  virtual void Commande(TMessage_fenetre& message);
};

class TFenetre_analyse : public TFenetre_dessin {
 public:
  explicit TFenetre_analyse(TWindowsObject* parent_);

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_analyse"; }
  void Remplir_classe(WNDCLASSA& classe) override;
  bool Apres_creation() override;
  // Hides the window; it lives as long as its owner.
  void Fermeture(TMessage_fenetre& message) override;
  HICON Icone() const override;
  void Peindre(HDC dc) override {}
  void Traiter_message(TMessage_fenetre& message) override;
  virtual void Commande(TMessage_fenetre& message);

  // Sizes the window to columns x lines character cells, its corner staying
  // where it is, and shows it with the focus.
  void Dimensionner(std::int32_t colonnes, std::int32_t lignes);
  // The column just past the end of a text written left-aligned from column
  // colonne, measured in the window's font: what a listing needs so that no
  // text is cut by the window's edge.
  std::int32_t Fin_texte(std::int32_t colonne, const std::string& texte) const;

  // What the probe designates: a zone limit, a node, an element and the two
  // points of a limit; 0 for none.
  std::int32_t Limite_designee = 0;
  std::int32_t Noeud_designe = 0;
  std::int32_t Element_designe = 0;
  std::int32_t Point_limite_1 = 0;
  std::int32_t Point_limite_2 = 0;
  void Effacer_selection();
  bool Selection_presente() const;
};

// The system-menu items left to the pop-up windows of the programs: Move,
// Size and Close. The positions are deleted in the order given.
void Reduire_menu_systeme(HWND fenetre, std::initializer_list<UINT> positions);
