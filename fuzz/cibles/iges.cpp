// IGES drawings turned into section contour text, as the import command
// reads a user's file.
#include "fuzz/cible.h"
#include "model/echanges/importer_iges.h"

#include <cstdio>

KELM_CIBLE_FUZZ(iges) {
  if (taille > (1u << 18)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("dessin.igs", donnees, taille);
  TImporter_iges importer;
  if (importer.Importer(chemin, 0.001)) std::remove(importer.Nom_fichier_contours().c_str());
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
