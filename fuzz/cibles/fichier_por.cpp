// The frame model file ".por": its blocks read into an emptied model with
// its supports and masses, as kelmframe reads a user's file, then checked.
#include "fuzz/cible.h"
#include "fuzz/modele_ossature.h"

#include <cstdio>

KELM_CIBLE_FUZZ(fichier_por) {
  if (taille > (1u << 16)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("modele.por", donnees, taille);
  kelm_fuzz::Modele_ossature m;
  if (m.Lire(chemin, 6)) m.ossature.Verifier_liaisons(nullptr);
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
