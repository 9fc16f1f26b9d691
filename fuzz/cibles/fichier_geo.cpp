// The body of a ".geo" file after its header, in today's and the older
// layouts, then the boundaries, zone limits and cuts built from what was
// read.
#include "foundation/ligne_fichier_texte.h"
#include "fuzz/cible.h"
#include "model/maillage/maillage.h"
#include "plane/modeller/fichier_geo.h"
#include "plane/modeller/geometrie.h"

#include <cstdio>

KELM_CIBLE_FUZZ(fichier_geo) {
  if (taille > (1u << 16) || taille < 1) return 0;
  // The first byte picks the version of the layout.
  const std::uint8_t version = donnees[0] % 2 == 0 ? 6 : 5;
  const std::string chemin = kelm_fuzz::Fichier_entree("geometrie.geo", donnees + 1, taille - 1);
  TFichier_texte f;
  if (f.Ouvrir_lecture(chemin)) {
    TMaillage m;
    TGeometrie g(&m);
    TVue_geometrie vue;
    std::string erreur;
    const bool lu = Lire_corps_geo(f, version, g, vue, erreur);
    f.Fermer();
    if (lu && g.frontieres->Construire() && g.limites->Construire()) {
      g.limites->Creer_noeuds();
      g.Grouper_limites();
      TPoints_2d liste(10);
      for (std::int32_t i = 1; i <= g.limites->nombre; ++i) {
        liste.Vider();
        liste.parametre = 0;
        g.limites->Limite(i)->Discretiser_uniforme(liste);
        g.limites->Limite(i)->Discretiser(liste);
      }
    }
  }
  std::remove(chemin.c_str());
  return 0;
}
