// The plate model file ".pla" read as kelmsolid's plate window reads a
// user's file: its header by a main window, the blocks, then what the
// window does after reading and before a run (symmetries tied, parts
// numbered, outlines built, thicknesses checked, cases compacted and the
// model written back).
#include "foundation/ligne_fichier_texte.h"
#include "fuzz/cible.h"
#include "model/maillage/contours_maillage.h"
#include "plane/app/fichier_pla.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/structure_plane.h"
#include "shell/fenetre_principale.h"

#include <cstdio>
#include <string>
#include <vector>

KELM_CIBLE_FUZZ(fichier_pla) {
  if (taille > (1u << 16)) return 0;
  kelm_fuzz::Preparer_programme();
  const std::string chemin = kelm_fuzz::Fichier_entree("plaque.PLA", donnees, taille);
  const std::string sans_extension = chemin.substr(0, chemin.size() - 4);
  // Kept for the whole run and never freed: the process ends with it.
  static TFenetre_principale* fenetre = new TFenetre_principale(nullptr, "fuzz", 100, 100);
  TModele_pla_a_part a_part;
  TStructure_plane& s = *a_part.structure;
  TModele_pla& m = a_part.modele;
  TFichier_texte f;
  std::uint8_t version = 0;
  const double version_lue = fenetre->Lire_entete_fichier(f, sans_extension, ".PLA", version);
  if (version_lue != 0) {
    std::vector<std::string> rejets;
    const bool plaque = Lire_blocs_pla(f, version_lue, m, rejets);
    f.Fermer();
    if (plaque) {
      s.Rattacher_symetries(version);
      s.Renumeroter();
      s.contours->Construire();
      s.Texte_bilan();
      if (s.Epaisseurs_valides()) {
        Compacter_cas_plaque(m);
        const std::string copie = kelm_fuzz::Fichier_entree("copie.pla", nullptr, 0);
        TFichier_texte sortie;
        if (sortie.Creer(copie)) {
          Ecrire_blocs_pla(sortie, m, "00:00:00");
          sortie.Fermer();
        }
        std::remove(copie.c_str());
      }
    }
  }
  std::remove(chemin.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
