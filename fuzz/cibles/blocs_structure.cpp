// The blocks every model file shares, read as the model readers read them:
// the header, materials, combinations, symmetries, reactions, modal settings,
// and the materials library.
#include "foundation/ligne_fichier_texte.h"
#include "fuzz/cible.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/reactions.h"
#include "model/structure/symetries.h"
#include "shell/fenetre_principale.h"

#include <cstdio>

KELM_CIBLE_FUZZ(blocs_structure) {
  if (taille > (1u << 16)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("modele.por", donnees, taille);
  {
    // Kept for the whole run and never freed: the process ends with it.
    static TFenetre_principale* fenetre = new TFenetre_principale(nullptr, "fuzz", 100, 100);
    TFichier_texte f;
    std::uint8_t octet = 0;
    if (f.Ouvrir_lecture(chemin)) fenetre->Lire_entete_fichier(f, chemin, ".POR", octet);
  }
  // Each reader from the start of the file, on what follows its keyword.
  auto lire = [&](auto&& lecteur) {
    TFichier_texte f;
    if (f.Ouvrir_lecture(chemin)) lecteur(f);
  };
  lire([](TFichier_texte& f) { TMateriaux().Lire(f, 6.15); });
  lire([](TFichier_texte& f) { TMateriaux().Lire(f, 6.1); });
  lire([](TFichier_texte& f) { TCombinaisons().Lire(f, 6.15); });
  lire([](TFichier_texte& f) { TSymetries().Lire(f, 6); });
  lire([](TFichier_texte& f) { TReactions(nullptr).Lire(f); });
  lire([](TFichier_texte& f) { TParametres_analyse_modale(13).Lire(f); });
  TObjets materiaux(20, 1000, 20);
  Lire_bibliotheque_materiaux(chemin, materiaux);
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
