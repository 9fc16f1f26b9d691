// The compact rewrite of support lists for each problem kind.

#include "model/structure/liaisons.h"
#include "model/structure/structure.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using Appuis = std::vector<std::tuple<std::int32_t, std::int32_t, double>>;

// Returns the supports in list order, so a comparison with the expected list covers order, count
// and values at once. The structure carries nothing but the problem type, the one thing that
// differs between cases besides the supports.
Appuis Regroupes(std::int32_t type, const Appuis& entree) {
  TStructure structure;
  structure.Type_de_probleme = type;
  TLiaisons liaisons(&structure);
  for (const auto& [noeud, genre, valeur] : entree) liaisons.Ajouter(new TLiaison(noeud, genre, valeur));
  liaisons.Regrouper();
  Appuis sortie;
  for (std::int32_t i = 1; i <= liaisons.nombre; ++i) {
    const TLiaison* l = liaisons.Liaison(i);
    sortie.emplace_back(l->noeud, l->genre, l->valeur);
  }
  return sortie;
}

}  // namespace

TEST(Liaisons, Regrouper_selon_le_type_de_probleme) {
  struct Cas {
    const char* nom;
    std::int32_t type;
    Appuis entree;
    Appuis attendu;
  };
  // In portique_plan, kinds 1, 2 and 6 of node 1 merge into a single 31, and the node comes after
  // 2 and 4 because it is handled in the blocked pass. A blocked direction wins over a
  // displacement imposed in it: kind 1 removes kind 11 on node 5. In elasticite_plane 31 becomes
  // 30, and kind 43 disappears.
  const Cas cas[] = {
      // Nodes come out in the order of the elastic, imposed, then blocked
      // passes.
      {"portique_plan",
       7,
       {{1, 1, 0}, {1, 2, 0}, {1, 6, 0}, {2, 30, 0}, {2, 26, 5e3}, {3, 1, 0}, {4, 12, 0.01}, {4, 1, 0}},
       {{2, 30, 0}, {2, 26, 5e3}, {4, 1, 0}, {4, 12, 0.01}, {1, 31, 0}, {3, 1, 0}}},
      {"blocage_sur_deplacement_impose", 7, {{5, 11, 0.02}, {5, 1, 0}}, {{5, 1, 0}}},
      {"ossature_spatiale",
       8,
       {{1, 30, 0}, {2, 31, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}, {3, 24, 7}},
       {{3, 30, 0}, {3, 24, 7}, {1, 30, 0}, {2, 31, 0}}},
      {"plancher", 9, {{1, 3, 0}, {1, 4, 0}, {1, 5, 0}, {2, 30, 0}}, {{1, 31, 0}, {2, 3, 0}}},
      {"plaque", 4, {{1, 31, 0}, {2, 3, 0}, {2, 15, 0.1}}, {{2, 3, 0}, {2, 15, 0.1}, {1, 31, 0}}},
      {"elasticite_plane", 1, {{1, 31, 0}, {2, 1, 0}, {2, 22, 1e6}, {3, 43, 0}}, {{2, 1, 0}, {2, 22, 1e6}, {1, 30, 0}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Regroupes(c.type, c.entree), c.attendu);
  }
}

TEST(Liaisons, Deplacements_imposes_et_liste_vide) {
  TStructure structure;
  structure.Type_de_probleme = 8;
  TLiaisons liaisons(&structure);
  liaisons.Regrouper();
  EXPECT_EQ(liaisons.nombre, 0);
  liaisons.Ajouter(new TLiaison(1, 11, 0.1));
  liaisons.Ajouter(new TLiaison(1, 16, 0.2));
  liaisons.Ajouter(new TLiaison(2, 21, 3));
  // Kinds 11 and 16 count as imposed displacements, while 21 does not.
  EXPECT_EQ(liaisons.Nombre_deplacements_imposes(), 2);
  TLimites* limites = liaisons.Limites();
  ASSERT_EQ(limites->nombre, 2);
  EXPECT_EQ(limites->type_probleme, 8);
  EXPECT_EQ(std::string(limites->Limite(2)->etat, 6), "ILLLLI");
  // Limites returns a new object that belongs to the caller.
  delete limites;
}
