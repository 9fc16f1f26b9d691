#pragma once
// The base of the frame program's main window: it opens the cross-section
// window and keeps the one it opened last.

#include "shell/fenetre_principale.h"

#include <cstdint>

class TFenetre_section_droite;

class TFenetre_ossature_principale : public TFenetre_principale {
 public:
  // The section window opened last; it belongs to the application's window
  // list, frees itself on closing and then clears this reference.
  TFenetre_section_droite* Fenetre_section = nullptr;

  // Without owner, titled by the program's name, as large as the screen.
  TFenetre_ossature_principale();
  ~TFenetre_ossature_principale() override;

  // The open section window when there is one, else a new one in the state
  // (2 section, 7 beam).
  TFenetre_section_droite* Ouvrir_fenetre_section(std::int32_t etat);
  // Computes the torsion, shear and warping properties of section n into
  // the model's record, in a section window of its own.
  void Montrer_section(std::int32_t n);
};
