// Text lines cut into words, and every number conversion on the words, as
// each model reader does line after line.
#include "foundation/ligne_fichier_texte.h"
#include "fuzz/cible.h"

#include <cstdio>

KELM_CIBLE_FUZZ(ligne_texte) {
  if (taille > (1u << 16)) return 0;
  const std::string chemin = kelm_fuzz::Fichier_entree("lignes.txt", donnees, taille);
  TFichier_texte f;
  if (f.Ouvrir_lecture(chemin)) {
    TLigne_fichier_texte ligne;
    while (!f.Fin()) {
      const std::int32_t mots = ligne.Lire(f);
      for (std::int32_t i = 0; i <= mots + 1; ++i) {
        std::int32_t n = 0;
        double x = 0;
        ligne.Mot(i);
        ligne.Mot_entier(i, n);
        ligne.Mot_reel(i, x);
      }
      ligne.Commence_par("$deb");
      ligne.Texte_apres(':');
      ligne.Mots_avant('/');
    }
    f.Fermer();
  }
  std::remove(chemin.c_str());
  return 0;
}
