#pragma once
// The 20 numbered materials of a structure with the "$MATERIAUX" block of the
// model files, the material dialogs of each problem kind, and the materials
// library "materiau.dat" from which a standard material is copied.

#include "foundation/types_calcul.h"

#include <cstdint>
#include <memory>
#include <string>

class TFichier_texte;
class TWindowsObject;

class TMateriaux : public TObjets {
 public:
  static constexpr std::int32_t nombre_materiaux = 20;

  std::unique_ptr<TMateriau> Materiau_defaut;

  TMateriaux();

  // Every material becomes a copy of the default one; nothing is freed.
  void Vider() override;
  TMateriau* Materiau(std::int32_t i) const;
  // False when an entry is numbered outside 1 to 20 (it is skipped).
  bool Lire(TFichier_texte& fichier, double version);
  void Choisir_dans_bibliotheque(TWindowsObject* parent, std::int32_t i);
  // The dialog of the problem kind; true on OK.
  bool Modifier(TWindowsObject* parent, std::int32_t type_probleme, std::int32_t i);
};

// The entry of one material as the frame program writes it, and as the plane
// program does.
void Ecrire_materiau_ossature(TFichier_texte& fichier, std::int32_t numero, const TMateriau& m);
void Ecrire_materiau_elements_finis(TFichier_texte& fichier, std::int32_t numero, const TMateriau& m);

// Lets the user pick a row of the library; the row replaces the name and the
// seven properties of the material. True when a row was taken.
bool Choisir_materiau_bibliotheque(TWindowsObject* parent, TMateriau& materiau);

// The rows of a library file, values as the file holds them except the
// expansion (1/K) and, for a version-0 file, the capacity (per kg). False
// when the file cannot be read.
bool Lire_bibliotheque_materiaux(const std::string& chemin, TObjets& materiaux);
