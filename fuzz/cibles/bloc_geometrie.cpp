// The GEOMETRIE block of the model files, then the properties of what it
// describes, as a section record reads it.
#include "foundation/ligne_fichier_texte.h"
#include "fuzz/cible.h"
#include "model/sections/section_droite.h"

#include <cstdio>

KELM_CIBLE_FUZZ(bloc_geometrie) {
  if (taille > (1u << 16)) return 0;
  const std::string chemin = kelm_fuzz::Fichier_entree("geometrie.txt", donnees, taille);
  TFichier_texte f;
  if (f.Ouvrir_lecture(chemin)) {
    TSection_droite s;
    s.Lire(f);
    f.Fermer();
    if (s.Organiser_contours()) s.Calculer_proprietes(true);
  }
  std::remove(chemin.c_str());
  return 0;
}
