// The dialog windows of the layer: their class (#32770), the data each keeps,
// and the dialog units of its font.
#pragma once

#include "controls/controles_internes.h"

namespace kelm_plateforme {

struct Donnees_dialogue : Donnees_controle {
  bool modal = false;
  bool fini = false;
  INT_PTR resultat = 0;
  HWND focus_garde = nullptr;
  int unite_x = 8;  // average character width of the dialog font
  int unite_y = 16;  // its height
  HFONT fonte_creee = nullptr;  // made from DS_SETFONT, deleted with the dialog
  HWND proprietaire_desactive = nullptr;  // the owner a modal run disabled
};

// Dialog units to pixels with the dialog's font.
int Pixels_x(const Donnees_dialogue& d, int unites);
int Pixels_y(const Donnees_dialogue& d, int unites);

// The base units of a font: average width of the 52 letters and height.
void Unites_de_base(HFONT fonte, int& largeur, int& hauteur);

LRESULT CALLBACK Procedure_classe_dialogue(HWND, UINT, WPARAM, LPARAM);

// Moves the focus as the dialog manager does: edits get their whole text selected.
void Donner_focus_dialogue(HWND dialogue, HWND controle);

// The modal dialog currently waiting for its user, innermost first.
HWND Dialogue_modal_courant();

}  // namespace kelm_plateforme
