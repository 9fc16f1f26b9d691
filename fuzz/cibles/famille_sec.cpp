// A profile family file ".SEC" computed into its sheet, as the profiles
// library window does, the section analysis replaced by a quick stand-in;
// the sheet written is then read back as the pickers read it.
#include "fuzz/cible.h"
#include "model/sections/fiche_profiles.h"
#include "model/sections/profiles_standard.h"
#include "model/sections/section_droite.h"

#include <cstdio>

KELM_CIBLE_FUZZ(famille_sec) {
  if (taille > (1u << 14)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("FAMILLE.SEC", donnees, taille);
  const std::string fiche = chemin.substr(0, chemin.size() - 4) + ".pro";
  TOptions_fiche options;
  options.date = "1/1/2027";
  options.duree_ms = 0;
  options.avertir = false;
  options.analyse = [](std::int32_t, const Dimensions_forme&, const TSection_droite& complete, std::int32_t elements,
                       TResultats_analyse_section& r) {
    r.torsion = complete.aire * 1e-4;
    r.noeuds = elements;
    r.elements = elements;
    return complete.aire > 0;
  };
  std::string erreur;
  if (Calculer_famille_profiles(chemin, options, erreur) > 0 && erreur.empty()) {
    TFamille_profiles famille;
    const std::string tailles = chemin + ".tailles";
    if (Lire_fiche_profiles(fiche, 0, famille, tailles)) Lire_enregistrements_profiles(tailles);
    std::remove(tailles.c_str());
  }
  std::remove(fiche.c_str());
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
