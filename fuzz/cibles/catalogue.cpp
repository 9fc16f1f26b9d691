// Message and resource catalogues as the layer loads them.
#include "fuzz/cible.h"
#include "kernel/modules.h"

#include <cstdio>

KELM_CIBLE_FUZZ(catalogue) {
  if (taille > (1u << 18)) return 0;
  const std::string chemin = kelm_fuzz::Fichier_entree("messfuzz6.txt", donnees, taille);
  kelm_plateforme::Catalogue catalogue;
  kelm_plateforme::Lire_catalogue(chemin, catalogue);
  std::remove(chemin.c_str());
  return 0;
}
