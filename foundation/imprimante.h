#pragma once
// The printer settings of the run: the default printer taken at start-up,
// the printed length and the colour choice of the data ini file, and the
// printer set-up and print dialogs.

#include <cstdint>

#include "windows.h"
#include "foundation/classkelm.h"

class TWindowsObject;

class TImprimante : public Classkelm {
 public:
  static constexpr std::int32_t longueur_minimum = 10;
  static constexpr std::int32_t longueur_maximum = 1000;
  static constexpr std::int32_t longueur_defaut = 250;

  std::int32_t longueur = longueur_defaut;
  bool couleur = true;
  // Keeps the chosen printer's device mode and names between uses.
  PRINTDLGA dialogue_impression{};

  // Takes the default printer without showing anything (works with no
  // printer installed) and reads the settings from the data ini file.
  TImprimante();
  ~TImprimante() override;
  TImprimante(const TImprimante&) = delete;
  TImprimante& operator=(const TImprimante&) = delete;

  void Ecrire_parametres();
  // The printer set-up dialog; the owner cannot be closed meanwhile.
  BOOL Configurer(TWindowsObject* proprietaire);
  // The print dialog for one copy; a printer device context, or 0 when
  // cancelled.
  HDC Choisir(TWindowsObject* proprietaire);
};

// The one printer settings object, made by the start-up.
extern TImprimante* Imprimante;
