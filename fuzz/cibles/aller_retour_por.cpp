// The blocks of a ".por" file of version 4, 5 or 6 (first byte) read into an
// emptied frame model, written back and read again as a current file: what
// the program accepted and wrote must be accepted, and the second writing
// must give the first one's text.
#include "fuzz/cible.h"
#include "fuzz/modele_ossature.h"

#include <cstdio>

namespace {

// Reads chemin's blocks into a new model and writes them to sortie; false
// when either is refused.
bool Lire_et_ecrire(const std::string& chemin, std::int32_t version, const std::string& sortie) {
  kelm_fuzz::Modele_ossature m;
  if (!m.Lire(chemin, version)) return false;
  TFichier_texte e;
  if (!e.Creer(sortie)) return false;
  const bool ecrit = Ecrire_blocs_por(e, m.donnees, "12:00:00");
  return e.Fermer() && ecrit;
}

}  // namespace

KELM_CIBLE_FUZZ(aller_retour_por) {
  if (taille > (1u << 16) || taille < 1) return 0;
  kelm_fuzz::Preparer_programme();
  const std::int32_t version = 4 + donnees[0] % 3;
  const std::string chemin = kelm_fuzz::Fichier_entree("lu.por", donnees + 1, taille - 1);
  const std::string premier = chemin + ".1", second = chemin + ".2";
  if (Lire_et_ecrire(chemin, version, premier)) {
    if (!Lire_et_ecrire(premier, 6, second)) __builtin_trap();
    if (kelm_fuzz::Contenu_fichier(second) != kelm_fuzz::Contenu_fichier(premier)) __builtin_trap();
  }
  for (const std::string& n : {chemin, premier, second}) std::remove(n.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
