// Boundary sides of a mesh and their work file.

#include "model/maillage/contours_maillage.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "kernel/chemins.h"
#include "model/maillage/maillage.h"
#include "model/sections/maillage_frontiere.h"

#include <bit>
#include <cstring>

// Parks the boundary sides of a mesh in a binary work file and turns them back into objects when
// they are needed. Each record holds five 32-bit integers: three nodes, then the elements on
// either side. The file has to be written before Charger can fill the list, and Cotes_exterieurs
// empties the list again once the sides are split into segments.
static_assert(std::endian::native == std::endian::little, "side records are little-endian integers");

std::string TContours::Nom_fichier() { return Nom_fichier_temporaire(numero_fichier); }

bool TContours::Construire_cotes(const TMaillage_frontiere& frontiere) {
  Vider();
  std::FILE* f = Creer_flux_exclusif(Nom_fichier());
  if (f == nullptr) return false;
  bool ecrit = true;
  for (std::int32_t i = 1; ecrit && i <= frontiere.elements->nombre; ++i) {
    const TElement_frontiere* e = frontiere.elements->Element(i);
    const std::int32_t n1 = e->noeuds[0], n2 = e->noeuds[1], n3 = e->noeuds[2];
    // The second element is 0, which Charger takes as the mark of an outer side.
    const std::int32_t enregistrement[5] = {n1, n2, n3, maillage->elements->Element_du_cote(n1, n2), 0};
    ecrit = std::fwrite(enregistrement, sizeof(std::int32_t), 5, f) == 5;
  }
  // fclose comes first so that the stream is closed after a failed write too.
  return std::fclose(f) == 0 && ecrit;
}

void TContours::Charger(std::int32_t mode) {
  Vider();
  std::FILE* f = kelm_plateforme::Ouvrir_flux(Nom_fichier(), "rb");
  if (f == nullptr) return;
  std::int32_t r[5];
  while (std::fread(r, sizeof(std::int32_t), 5, f) == 5) {
    bool garder = true;
    if (r[4] != 0) {
      // Ending here relies on the outer sides standing first in the file.
      if (mode == 1) break;
      const TElement_maille* a = maillage->elements->Element(r[3]);
      const TElement_maille* b = maillage->elements->Element(r[4]);
      garder = a != nullptr && b != nullptr &&
               ((mode == 2 && a->attribut_epaisseur != b->attribut_epaisseur) ||
                (mode == 3 && a->attribut_materiau != b->attribut_materiau));
    }
    if (!garder) continue;
    auto* cote = new TCote_element(maillage);
    std::memcpy(cote->noeuds, r, sizeof cote->noeuds);
    std::memcpy(cote->elements, r + 3, sizeof cote->elements);
    if (Ajouter(cote) == 0) break;
  }
  std::fclose(f);
}

std::unique_ptr<TSegments_exterieurs> TContours::Cotes_exterieurs() {
  Charger(1);
  auto segments = std::make_unique<TSegments_exterieurs>();
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TCote_element* c = Cote(i);
    // A side 4, 9, 5 gives the segments 4-9 and 9-5, both with the side's first element.
    for (std::int32_t j = 1; j < c->Nombre_de_noeuds(); ++j)
      segments->Ajouter(new TSegment_exterieur(c->Noeud(j), c->Noeud(j + 1), c->Element(1)));
  }
  Vider();
  return segments;
}
