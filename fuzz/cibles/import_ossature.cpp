// A drawing imported into a frame as kelmframe's import commands read a
// user's file: the first byte picks the reader (DXF, IGES or ".geo") and
// the kind of frame, the rest is the file.
#include "frame/app/importations_ossature.h"
#include "fuzz/cible.h"
#include "model/ossature/ossature.h"

#include <cstdio>

KELM_CIBLE_FUZZ(import_ossature) {
  if (taille > (1u << 16) || taille < 1) return 0;
  kelm_fuzz::Preparer_programme();
  static constexpr struct {
    const char* nom;
    void (TImporter_dessin::*lire)();
  } lecteurs[] = {{"dessin.dxf", &TImporter_dessin::Lire_dxf},
                  {"dessin.igs", &TImporter_dessin::Lire_iges},
                  {"dessin.geo", &TImporter_dessin::Lire_geo}};
  static constexpr std::int32_t problemes[] = {TOssature::portique_plan, TOssature::portique_spatial,
                                               TOssature::plancher};
  const auto& lecteur = lecteurs[donnees[0] % 3];
  const std::string chemin = kelm_fuzz::Fichier_entree(lecteur.nom, donnees + 1, taille - 1);
  TOssature ossature;
  TOssature_courante courante(ossature);
  ossature.Type_de_probleme = problemes[(donnees[0] / 3) % 3];
  TImporter_dessin importeur;
  importeur.Nom_fichier = chemin;
  importeur.Echelle = (donnees[0] & 0x80) ? 0.001 : 1.0;
  (importeur.*lecteur.lire)();
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
