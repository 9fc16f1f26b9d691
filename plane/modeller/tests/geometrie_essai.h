#pragma once
// Fixture of the geometry tests: the catalogue, a scratch data folder,
// answered boxes, the unit settings, a mesh and a geometry over it, and
// small builders of points and curves.

#include "model/tests/outils_maillage.h"
#include "plane/modeller/geometrie.h"

#include "foundation/unites.h"

#include <cmath>
#include <memory>

class Geometrie_essai : public Maillage_essai {
 protected:
  void SetUp() override {
    Maillage_essai::SetUp();
    precedentes = Unites;
    Unites = &unites;
    unites.Fichier_en_SI = true;
    g = std::make_unique<TGeometrie>(maillage.get());
  }
  void TearDown() override {
    g.reset();
    Unites = precedentes;
    Maillage_essai::TearDown();
  }
  std::int32_t P(double x, double y) { return g->points->Ajouter_point(x, y); }
  std::int32_t S(std::int32_t a, std::int32_t b, std::int32_t code = 101) {
    const std::int32_t i = g->courbes->Ajouter_segment(a, b);
    g->courbes->Courbe(i)->code = code;
    return i;
  }
  std::int32_t A(std::int32_t a, std::int32_t b, double xc, double yc) { return g->courbes->Ajouter_arc(a, b, xc, yc); }
  // The closed polygon through the given points, in that order.
  void Polygone(std::initializer_list<std::pair<double, double>> sommets) {
    const std::int32_t premier = g->points->nombre + 1;
    for (const auto& [x, y] : sommets) P(x, y);
    const std::int32_t n = static_cast<std::int32_t>(sommets.size());
    for (std::int32_t k = 0; k < n; ++k) S(premier + k, premier + (k + 1) % n);
  }

  TUnites unites{"essai"};
  TUnites* precedentes = nullptr;
  std::unique_ptr<TGeometrie> g;
};
