// The standard-profiles library as the pickers read it: a family sheet at
// the three orientations, and the table of outlines with each drawn.
#include "fuzz/cible.h"
#include "model/sections/profiles_standard.h"

#include <cstdio>

KELM_CIBLE_FUZZ(profiles) {
  if (taille > (1u << 18)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("FAMILLE.pro", donnees, taille);
  const std::string temporaire = kelm_fuzz::Fichier_entree("famille.tmp", nullptr, 0);
  for (std::int32_t angle : {0, 90, 180}) {
    TFamille_profiles famille;
    Lire_fiche_profiles(chemin, angle, famille, temporaire);
  }
  Lire_enregistrements_profiles(temporaire);
  // The same bytes as an outline table.
  TFormes_section_profils formes;
  if (formes.Charger_fichier(chemin))
    for (std::int32_t f = 1; f <= TFormes_section_profils::nombre_formes; ++f) formes.Dessiner(f, f, 50, 50, 1, 90);
  std::remove(chemin.c_str());
  std::remove(temporaire.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
