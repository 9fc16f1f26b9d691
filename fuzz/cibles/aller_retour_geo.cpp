// A whole ".geo" file read as kelmsolid opens it, written back and read
// again: a file the program accepted must be accepted once it has written
// it, and the second writing must give the first one's text.
#include "fuzz/cible.h"
#include "model/maillage/maillage.h"
#include "plane/modeller/fichier_geo.h"
#include "plane/modeller/geometrie.h"
#include "shell/fenetre_principale.h"

#include <cstdio>

KELM_CIBLE_FUZZ(aller_retour_geo) {
  if (taille > (1u << 16)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("lue.geo", donnees, taille);
  const std::string ecrit = chemin.substr(0, chemin.size() - 7) + "ecrite";
  static TFenetre_principale* fenetre = new TFenetre_principale(nullptr, "fuzz", 100, 100);
  TMaillage m;
  TGeometrie g(&m);
  TVue_geometrie vue;
  if (Lire_geo(*fenetre, chemin.substr(0, chemin.size() - 4), g, vue) && Ecrire_geo(*fenetre, ecrit, g, vue)) {
    const std::string premier = kelm_fuzz::Contenu_fichier(ecrit + ".geo");
    TMaillage m2;
    TGeometrie relue(&m2);
    TVue_geometrie vue2;
    if (!Lire_geo(*fenetre, ecrit, relue, vue2)) __builtin_trap();
    if (!Ecrire_geo(*fenetre, ecrit, relue, vue2) || kelm_fuzz::Contenu_fichier(ecrit + ".geo") != premier)
      __builtin_trap();
  }
  std::remove((ecrit + ".geo").c_str());
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
