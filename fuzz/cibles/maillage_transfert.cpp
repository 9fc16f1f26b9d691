// The mesh hand-over file that the geometry window writes, read by the
// modeller's two-pass reader, then what the elasticity and plate windows do
// with the mesh read (the plate elements checked, parts numbered, outlines
// built).
#include "foundation/unites.h"
#include "fuzz/cible.h"
#include "model/maillage/contours_maillage.h"
#include "plane/app/fichier_pla.h"
#include "plane/engine/structure_plane.h"
#include "plane/modeller/maillage_transfert.h"

#include <cstdio>
#include <string>
#include <vector>

KELM_CIBLE_FUZZ(maillage_transfert) {
  if (taille > (1u << 16)) return 0;
  kelm_fuzz::Preparer_programme();
  // Its writer gives metres, and says so in the unit settings.
  Unites->Fichier_en_SI = true;
  const std::string chemin = kelm_fuzz::Fichier_entree("transfert.tmp", donnees, taille);
  TStructure_plane s;
  std::string nom;
  std::vector<TPoint_transfert> points;
  if (Lire_maillage_transfert(chemin, s, nom, points)) {
    Maillage_pour_plaques(s);
    Refus_elements_plaque(s);
    for (const TPoint_transfert& p : points) s.Points_a_mailler->Ajouter(new TPoint_a_mailler(p.x, p.y));
    s.Renumeroter();
    s.contours->Construire();
    s.Texte_bilan();
  }
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
