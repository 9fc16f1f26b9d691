// The plane program's mesh blocks as the transfer file and the plane model
// files hold them, then what is computed from the mesh read.
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "fuzz/cible.h"
#include "model/maillage/maillage.h"

#include <cstdio>

// Blocks may come in any order, repeat or be absent; the computations run on whatever mesh
// results.
KELM_CIBLE_FUZZ(blocs_maillage) {
  if (taille > (1u << 16)) return 0;
  const std::string chemin = kelm_fuzz::Fichier_entree("maillage.txt", donnees, taille);
  TFichier_texte f;
  if (f.Ouvrir_lecture(chemin)) {
    TMaillage m;
    std::string ligne;
    // Each reader continues from the line after its heading on the same file, and the loop resumes
    // where it stopped. Lines that match no heading are passed over.
    while (f.Lire_ligne(ligne)) {
      if (Commence_par(ligne, "$NOEUDS")) m.noeuds->Lire(f);
      else if (Commence_par(ligne, "$ELEMENTS")) m.elements->Lire(6, f);
      else if (Commence_par(ligne, "$limites")) m.limites_des_zones->Lire(f);
      else if (Commence_par(ligne, "$epaisseurs")) m.Lire_epaisseurs(f);
      else if (Commence_par(ligne, "$repere")) m.reperes->Lire(f);
    }
    f.Fermer();
    // Done once the whole file is read, before the elements are used.
    m.Renumeroter();
    // Results are dropped: the calls are there to exercise the code on the mesh read.
    for (std::int32_t i = 1; i <= m.elements->nombre; ++i) {
      TElement_plan e;
      m.elements->Vers_element_plan(i, e);
      e.Volume();
      e.Fleche_des_cotes();
      m.elements->Element(i)->Contient_point(0.5, 0.5);
    }
    for (std::int32_t i = 1; i <= m.limites_des_zones->nombre; ++i)
      m.limites_des_zones->Element_de_limite(i)->Noeuds(0);
  }
  std::remove(chemin.c_str());
  return 0;
}
