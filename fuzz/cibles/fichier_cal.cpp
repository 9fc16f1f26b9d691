// The plane model file ".cal" read as kelmsolid's elasticity window reads a
// user's file: its header by a main window, the blocks with the heat loads,
// then what the window does after reading and before a run (symmetries tied,
// parts numbered, outlines built, thicknesses checked, cases compacted and
// the model written back).
#include "foundation/ligne_fichier_texte.h"
#include "fuzz/cible.h"
#include "model/maillage/contours_maillage.h"
#include "plane/app/fichier_cal.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/structure_plane.h"
#include "shell/fenetre_principale.h"

#include <cstdio>
#include <string>
#include <vector>

KELM_CIBLE_FUZZ(fichier_cal) {
  if (taille > (1u << 16)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("modele.CAL", donnees, taille);
  const std::string sans_extension = chemin.substr(0, chemin.size() - 4);
  // Kept for the whole run and never freed: the process ends with it.
  static TFenetre_principale* fenetre = new TFenetre_principale(nullptr, "fuzz", 100, 100);
  TModele_cal_a_part a_part;
  TStructure_plane& s = *a_part.structure;
  TModele_cal& m = a_part.modele;
  TFichier_texte f;
  std::uint8_t version = 0;
  const double version_lue = fenetre->Lire_entete_fichier(f, sans_extension, ".CAL", version);
  if (version_lue != 0) {
    std::vector<std::string> rejets;
    Lire_blocs_cal(f, version_lue, m, rejets);
    f.Fermer();
    s.Rattacher_symetries(version);
    s.Renumeroter();
    s.contours->Construire();
    s.Texte_bilan();
    if (s.Epaisseurs_valides()) {
      Compacter_cas(m);
      const std::string copie = kelm_fuzz::Fichier_entree("copie.cal", nullptr, 0);
      TFichier_texte sortie;
      if (sortie.Creer(copie)) {
        Ecrire_blocs_cal(sortie, m, "00:00:00");
        sortie.Fermer();
      }
      std::remove(copie.c_str());
    }
  }
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
