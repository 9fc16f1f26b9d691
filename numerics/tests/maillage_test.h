// Meshing a boundary discretisation into a mesh model as the section
// windows do, with the mesher's output kept for the tests.
#pragma once

#include "delaunay_test.h"

#include "model/maillage/maillage.h"
#include "model/tests/outils_sections.h"

// Empties the mesh, gives it one node per boundary node, runs the mesher
// and frees it; true when the mesh holds elements.
inline bool Mailler(TMaillage_frontiere& f, std::uint8_t type, std::int32_t niveau, TMaillage& maillage,
                    TSortie_Delaunay_test& sortie, TResultat_Delaunay* resultat = nullptr,
                    std::int32_t maximum = TTriangles_Delaunay::maximum_programmes) {
  maillage.Vider();
  for (std::int32_t i = 1; i <= f.noeuds->nombre; ++i) {
    const TNoeud_frontiere* n = f.noeuds->Noeud(i);
    maillage.noeuds->Ajouter(new TNoeud(&maillage, n->x, n->y, 0));
  }
  {
    TTriangulation_de_Delaunay m(sortie, f, &maillage, type, niveau, 0.7, maximum);
    m.Executer(resultat);
  }
  return maillage.elements->nombre > 0;
}
