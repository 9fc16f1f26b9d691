// The beam file ".fle" read as kelmbeam reads a user's file (its header by
// a main window), then solved, as opening and computing a beam does.
#include "beam/fichier_flexion.h"
#include "beam/poutre_droite.h"
#include "fuzz/cible.h"
#include "shell/fenetre_principale.h"

#include <cstdio>

KELM_CIBLE_FUZZ(fichier_fle) {
  if (taille > (1u << 16)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("poutre.fle", donnees, taille);
  // Kept for the whole run and never freed: the process ends with it.
  static TFenetre_principale* fenetre = new TFenetre_principale(nullptr, "fuzz", 100, 100);
  TPoutre_droite poutre;
  const std::string sans_extension = chemin.substr(0, chemin.size() - 4);
  if (Lire_fichier_flexion(*fenetre, sans_extension, poutre) > 0) poutre.Resoudre();
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
