// The blocks of the plane and plate model files that the engines read:
// supports, load cases and added masses, each from the start of the input.
#include "foundation/ligne_fichier_texte.h"
#include "fuzz/cible.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/masses.h"
#include "plane/engine/structure_plane.h"

#include <cstdio>
#include <string>
#include <vector>

KELM_CIBLE_FUZZ(blocs_plans) {
  if (taille > (1u << 16)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("modele.cal", donnees, taille);
  auto lire = [&](auto&& lecteur) {
    TFichier_texte f;
    if (f.Ouvrir_lecture(chemin)) lecteur(f);
  };
  std::vector<std::string> rejets;
  TStructure_plane structure;
  lire([&](TFichier_texte& f) { TLiaisons_elasticite(&structure).Lire(f, &rejets); });
  lire([&](TFichier_texte& f) { TLiaisons_plaque(&structure).Lire(f, &rejets); });
  lire([&](TFichier_texte& f) { TCas_de_charges_elasticite().Lire_tous(f, 1, &rejets); });
  lire([&](TFichier_texte& f) { TCas_de_charges_plaque().Lire_tous(f, 1, &rejets); });
  lire([&](TFichier_texte& f) { TMasses_elements_finis().Lire(f, &rejets); });
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
