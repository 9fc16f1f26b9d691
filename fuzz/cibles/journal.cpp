// The drawing journal as the exports replay it: PostScript, and HP-GL in
// both dialects, from the same records.
#include "fuzz/cible.h"
#include "shell/hpgl.h"
#include "shell/postscript.h"

#include <cstdio>

KELM_CIBLE_FUZZ(journal) {
  if (taille > (1u << 16)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("journal.txt", donnees, taille);
  const std::string sortie = chemin + ".sortie";
  TPostscript().Convertir(10, chemin, sortie);
  THpgl().Convertir(150, 20, chemin, sortie);
  THpgl().Convertir(151, 20, chemin, sortie);
  std::remove(sortie.c_str());
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
