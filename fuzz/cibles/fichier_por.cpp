// The frame model file ".por": its blocks read into an emptied model with
// its supports and masses, as kelmframe reads a user's file, then checked.
#include "foundation/ligne_fichier_texte.h"
#include "frame/app/fichier_por.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "fuzz/cible.h"
#include "model/ossature.h"

#include <cstdio>

KELM_CIBLE_FUZZ(fichier_por)
{
  if (taille > (1u << 16)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("modele.por", donnees, taille);
  TOssature ossature;
  TOssature_courante courante(ossature);
  TLiaisons_ossature liaisons(nullptr, &ossature);
  TMasses masses;
  TDonnees_por d{ossature, liaisons, masses};
  TFichier_texte f;
  if (f.Ouvrir_lecture(chemin)) {
    if (Lire_blocs_por(f, 6, d)) ossature.Verifier_liaisons(nullptr);
    f.Fermer();
  }
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
