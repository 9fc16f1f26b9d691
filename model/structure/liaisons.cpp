// The support list of a structure: per-node states and the compact rewrite.

#include "model/structure/liaisons.h"

#include "model/structure/structure.h"

// Counts imposed displacements and rewrites the support list in its shortest form. Regrouper goes
// through Limites, which merges the supports into one state per degree of freedom and node, then
// empties the list and refills it from those states.
TLiaisons::TLiaisons(TStructure* structure) : TObjets(100, maximum_absolu, 100), Structure(structure) {}

std::int32_t TLiaisons::Nombre_deplacements_imposes() const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const std::int32_t g = Liaison(i)->genre;
    // Genres 11 to 16 are imposed displacements, one for each degree of freedom.
    if (g >= 11 && g <= 16) ++n;
  }
  return n;
}

TLimites* TLiaisons::Limites() const {
  auto* limites = new TLimites(Structure ? Structure->Type_de_probleme : 0);
  // Each pass scans the whole list for one family of genres, so the priority between families does
  // not depend on the order of entry.
  auto passe = [&](auto garder) {
    for (std::int32_t i = 1; i <= nombre; ++i) {
      const TLiaison* l = Liaison(i);
      if (garder(l->genre)) limites->Ajouter_liaison(*l);
    }
  };
  passe([](std::int32_t g) { return g >= 21 && g <= 26; });
  passe([](std::int32_t g) { return g >= 11 && g <= 16; });
  passe([](std::int32_t g) { return (g >= 1 && g <= 6) || g == 30 || g == 31; });
  return limites;
}

void TLiaisons::Regrouper() {
  if (nombre == 0) return;
  TLimites* limites = Limites();
  limites->Masquer_ddl();
  // The list can be emptied only now, since Limites reads it.
  Vider();
  const std::int32_t type = limites->type_probleme;
  const bool elasticite = type >= 1 && type <= 3;
  const int translations = (elasticite || type == 7) ? 2 : 3;
  for (std::int32_t i = 1; i <= limites->nombre; ++i) {
    const TLimite* l = limites->Limite(i);
    auto bloque = [l](int k) { return l->etat[k] == '0' || l->etat[k] == 'S'; };
    auto tous_bloques = [&](int n) {
      for (int k = 0; k < n; ++k) {
        if (!bloque(k)) return false;
      }
      return true;
    };
    int premier = 0;  // the first degree of freedom examined, from 0
    if (!elasticite && tous_bloques(6)) {
      Ajouter(new TLiaison(l->noeud, 31, 0));
      // Genre 31 covers all six degrees of freedom, so the loop below has nothing left to add.
      premier = 6;
    } else if (type != 4 && type != 9 && tous_bloques(translations)) {
      Ajouter(new TLiaison(l->noeud, 30, 0));
      // Genre 30 stands for the translations; the loop resumes at the first rotation, index 3.
      premier = 3;
    }
    for (int k = premier; k < 6; ++k) {
      // The tens of the genre give the family: at k = 1, 'S' gives genre 2, 'I' gives 12 and 'E'
      // gives 22.
      switch (l->etat[k]) {
        case 'S': Ajouter(new TLiaison(l->noeud, k + 1, 0)); break;
        case 'I': Ajouter(new TLiaison(l->noeud, k + 11, l->valeur[k])); break;
        case 'E': Ajouter(new TLiaison(l->noeud, k + 21, l->valeur[k])); break;
        default: break;
      }
    }
  }
  delete limites;
}
