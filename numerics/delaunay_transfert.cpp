// The mesher's target mesh: its nodes and elements written from the
// triangle table.
#include "numerics/delaunay.h"

#include "foundation/fenetres.h"

void TTriangulation_de_Delaunay::Liberer_fenetre_messages() {
  if (fenetre_messages != nullptr) fenetre_messages->Liberer();
  fenetre_messages = nullptr;
}

void TTriangulation_de_Delaunay::Ajouter_noeud_maillage(double, double) {}
void TTriangulation_de_Delaunay::Vider_elements_maillage() {}
void TTriangulation_de_Delaunay::Transferer() {}
void TTriangulation_de_Delaunay::Bilan(TResultat_Delaunay&) const {}
