/*
 * Writes one output line per count, taking nodes and elements from the mesh, supports and masses
 * from the caller's effectifs, and materials and thicknesses from a pass over the elements that
 * counts the distinct ones in use.
 */
#include "plane/engine/resume_modele.h"

#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "model/structure/parametres_analyse_modale.h"
#include "numerics/solveur_calcul.h"
#include "plane/engine/structure_plane.h"

void Ecrire_resume_modele(TSolveur_calcul& solveur, const TStructure_plane& structure,
                          const TEffectifs_modele& effectifs) {
  TSortie_calcul& w = solveur.Sortie();
  auto ligne = [&](std::int32_t n, const std::string& suite) { w.Ecrire_ligne(14, Entier_en_texte_court(n) + suite); };
  w.Ecrire_ligne(11, solveur.Message(86));
  w.Nouvelle_ligne();
  ligne(structure.noeuds->nombre, solveur.Message(762));
  ligne(structure.elements->nombre, solveur.Message(764));
  // The flags are indexed by the elements' attributes, which must therefore lie in 0 to 255;
  // elements with materials 1, 1 and 3 count as two materials.
  bool materiau[256] = {}, epaisseur[256] = {};
  std::int32_t materiaux = 0, epaisseurs = 0;
  for (std::int32_t e = 1; e <= structure.elements->nombre; ++e) {
    const TElement_maille* el = structure.elements->Element(e);
    if (!materiau[el->attribut_materiau]) materiau[el->attribut_materiau] = true, ++materiaux;
    if (!epaisseur[el->attribut_epaisseur]) epaisseur[el->attribut_epaisseur] = true, ++epaisseurs;
  }
  ligne(materiaux, " " + solveur.Message(642));
  if (effectifs.epaisseurs) ligne(epaisseurs, " " + solveur.Message(644));
  if (effectifs.chargement) {
    ligne(effectifs.liaisons, " " + solveur.Message(1568));
    if (structure.Nombre_de_cas > 0) ligne(structure.Nombre_de_cas, " " + solveur.Message(879));
    if (structure.Combinaisons->nombre > 0) ligne(structure.Combinaisons->nombre, " " + solveur.Message(888));
    if (effectifs.masses > 0) ligne(effectifs.masses, " " + solveur.Message(effectifs.message_masses));
    // The pointer is tested before its count, so a model without modal parameters simply gets no
    // line.
    if (structure.Parametres_modaux != nullptr && structure.Parametres_modaux->Nombre > 0)
      ligne(structure.Parametres_modaux->Nombre, " " + solveur.Message(835));
  }
  w.Nouvelle_ligne();
}
