// The per-element value file.

#include "model/maillage/grandeur_elements.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "kernel/chemins.h"

#include <algorithm>
#include <bit>

// Keeps one record of ten doubles per element in a temporary file, written in sequence and read
// back by element number. The constructor creates the file and closes it; Ouvrir must succeed
// before Ecrire or Lire does anything, and Effacer, also run by the destructor, closes and removes
// it.
static_assert(std::endian::native == std::endian::little, "value records are little-endian doubles");

TGrandeur_elements::TGrandeur_elements() : nom(Nom_fichier_temporaire(numero_fichier)) {
  std::FILE* f = Creer_flux_exclusif(nom);
  existe = f != nullptr;
  if (f != nullptr) std::fclose(f);
}

TGrandeur_elements::~TGrandeur_elements() { Effacer(); }

void TGrandeur_elements::Ouvrir() {
  Fermer();
  if (!existe) return;
  fichier = kelm_plateforme::Ouvrir_flux(nom, "r+b");
  ouvert = fichier != nullptr;
}

void TGrandeur_elements::Fermer() {
  if (ouvert && fichier != nullptr) std::fclose(fichier);
  fichier = nullptr;
  ouvert = false;
}

void TGrandeur_elements::Effacer() {
  Fermer();
  if (existe) Effacer_fichier(nom);
  existe = false;
}

bool TGrandeur_elements::Ecrire(const Valeurs_element& v) {
  if (!ouvert) return false;
  // A read may have left the position elsewhere: writes follow one another.
  std::fseek(fichier, 0, SEEK_CUR);
  return std::fwrite(v, sizeof(double), 10, fichier) == 10;
}

bool TGrandeur_elements::Lire(std::int32_t i, Valeurs_element& v) {
  if (!ouvert || i < 1) return false;
  // Records have a fixed size and elements count from 1: element 3 starts at byte 160.
  if (std::fseek(fichier, static_cast<long>(i - 1) * static_cast<long>(taille_enregistrement), SEEK_SET) != 0)
    return false;
  // Reading into a local buffer keeps v unchanged when the record is short or absent.
  double lu[10];
  if (std::fread(lu, sizeof(double), 10, fichier) != 10) return false;
  std::copy(lu, lu + 10, v);
  return true;
}
