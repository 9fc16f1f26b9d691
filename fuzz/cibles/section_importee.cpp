// A section outline imported from a ".geo" file or from the contour text of
// the IGES reader (first byte even or odd), then its properties computed,
// as the sections window imports a drawn outline.
#include "frame/modelling/importer_section.h"
#include "fuzz/cible.h"
#include "model/sections/section_droite.h"

#include <cstdio>

KELM_CIBLE_FUZZ(section_importee) {
  if (taille > (1u << 16) || taille < 1) return 0;
  kelm_fuzz::Preparer_programme();
  const bool geo = donnees[0] % 2 == 0;
  const std::string chemin = kelm_fuzz::Fichier_entree(geo ? "section.geo" : "contours.txt", donnees + 1, taille - 1);
  TImporter_une_section_droite importeur(1.0, 1e-5);
  const bool lu = geo ? importeur.Lire_fichier_geo(chemin) : importeur.Lire_fichier_contours(chemin);
  if (lu) {
    if (auto section = importeur.Section_lue()) section->Calculer_proprietes(false);
  }
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
