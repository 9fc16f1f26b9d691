// The mesh hand-over file that the geometry window writes, read by the
// elasticity window through the modeller's two-pass reader and by the plate
// window through its own, then what both windows do after reading (parts
// numbered, outlines built, the plate elements checked).
#include "foundation/ligne_fichier_texte.h"
#include "foundation/unites.h"
#include "fuzz/cible.h"
#include "model/contours_maillage.h"
#include "plane/app/fichier_pla.h"
#include "plane/engine/structure_plane.h"
#include "plane/modeller/maillage_transfert.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void Apres_lecture(TStructure_plane& s)
{
  s.Renumeroter();
  s.contours->Construire();
  s.Texte_bilan();
}

}  // namespace

KELM_CIBLE_FUZZ(maillage_transfert)
{
  if (taille > (1u << 16)) return 0;
  kelm_fuzz::Preparer_programme();
  // Its writer gives metres, and says so in the unit settings.
  Unites->Fichier_en_SI = true;
  // The plate window's reader first: the other one erases the file it read.
  const std::string chemin = kelm_fuzz::Fichier_entree("transfert.tmp", donnees, taille);
  {
    TStructure_plane s;
    std::string nom;
    std::vector<std::string> rejets;
    TFichier_texte f;
    if (f.Ouvrir_lecture(chemin)) {
      const bool plaque = Lire_transfert_plaque(f, s, nom, rejets);
      f.Fermer();
      if (plaque) Apres_lecture(s);
    }
  }
  {
    TStructure_plane s;
    std::string nom;
    std::vector<TPoint_transfert> points;
    if (Lire_maillage_transfert(chemin, s, nom, points)) {
      for (const TPoint_transfert& p : points) s.Points_a_mailler->Ajouter(new TPoint_a_mailler(p.x, p.y));
      Maillage_pour_plaques(s);
      Apres_lecture(s);
    }
  }
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
