// The mesher's triangles of a boundary that needs no forcing are CGAL's
// constrained Delaunay triangles of the same grid points.
#ifdef KELM_AVEC_CGAL

#include "delaunay_test.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>

#include <array>
#include <map>
#include <set>

namespace {

using Noyau = CGAL::Exact_predicates_exact_constructions_kernel;
using Triangulation_cgal = CGAL::Constrained_Delaunay_triangulation_2<Noyau>;

// A triangle by its sorted vertex numbers.
std::array<std::int32_t, 3> Cle_triangle(std::int32_t a, std::int32_t b, std::int32_t c) {
  std::array<std::int32_t, 3> t = {a, b, c};
  // Sorting drops the starting vertex and the orientation, so (7, 2, 5) and (5, 7, 2) both give
  // {2, 5, 7} and the two triangulations can be compared as sets.
  std::sort(t.begin(), t.end());
  return t;
}

}  // namespace

TEST(Delaunay_cgal, Triangles_d_un_contour_convexe_sans_forcage) {
  // Irregular points about an ellipse: no four on one circle.
  Polygone p;
  const int n = 41;
  for (int k = 0; k < n; ++k) {
    // The shift stays within 0.3 of a step either way, so successive angles still grow by at least
    // 0.4 of a step and the contour never doubles back.
    double a = 2 * std::numbers::pi * (k + 0.3 * std::sin(1.7 * k)) / n;
    // The radius is 1.02 at k = 0 and 2 but about 0.98 at k = 1, which falls inside their chord:
    // the hull then has faces outside the contour.
    double r = 1 + 0.02 * std::cos(3.1 * k);
    p.emplace_back(2 * r * std::cos(a), r * std::sin(a));
  }
  TMaillage_frontiere f;
  Ajouter_contour(f, p, 10);
  TSortie_Delaunay_test sortie;
  TTriangulation_de_Delaunay m(sortie, f, nullptr, 10, -1);
  m.noeuds->Construire();
  m.Preparer();
  m.triangles->Initialiser();
  for (std::int32_t i = 1; i <= f.noeuds->nombre; ++i) ASSERT_TRUE(m.triangles->Inserer_noeud(i));
  // Only when every boundary segment is already an edge must the unforced triangulation equal the
  // constrained one.
  ASSERT_EQ(m.segments->Segments_manquants(true), 0) << "the case needs forcing";
  m.triangles->Supprimer_exterieur();
  ASSERT_FALSE(m.En_erreur());

  Triangulation_cgal cgal;
  std::map<Triangulation_cgal::Vertex_handle, std::int32_t> numero;
  std::vector<Triangulation_cgal::Vertex_handle> sommets;
  for (std::int32_t i = 1; i <= f.noeuds->nombre; ++i) {
    // Coordinates come from the mesher's nodes, not from p, so both sides triangulate identical
    // points.
    const TNoeud_Delaunay* q = m.noeuds->Noeud(i);
    auto v = cgal.insert(Triangulation_cgal::Point(q->x, q->y));
    numero[v] = i;
    sommets.push_back(v);
  }
  // The modulo joins the last node to the first, closing the contour.
  for (std::size_t i = 0; i < sommets.size(); ++i)
    cgal.insert_constraint(sommets[i], sommets[(i + 1) % sommets.size()]);
  // The hull's faces outside the contour are not the domain's.
  Polygone grille;
  for (std::int32_t i = 1; i <= f.noeuds->nombre; ++i)
    grille.emplace_back(m.noeuds->Noeud(i)->x, m.noeuds->Noeud(i)->y);
  std::set<std::array<std::int32_t, 3>> attendus, obtenus;
  for (auto face = cgal.finite_faces_begin(); face != cgal.finite_faces_end(); ++face) {
    // The centroid lies strictly inside its face, so the polygon test never falls on a contour
    // side.
    double gx = 0, gy = 0;
    for (int k = 0; k < 3; ++k) {
      gx += CGAL::to_double(face->vertex(k)->point().x()) / 3;
      gy += CGAL::to_double(face->vertex(k)->point().y()) / 3;
    }
    if (Dans_polygone(grille, gx, gy))
      attendus.insert(Cle_triangle(numero[face->vertex(0)], numero[face->vertex(1)], numero[face->vertex(2)]));
  }
  for (std::int32_t i = 1; i <= m.triangles->nombre; ++i) {
    const TTriangle* t = m.triangles->Triangle(i);
    obtenus.insert(Cle_triangle(t->v1, t->v2, t->v3));
  }
  // A simple polygon of 41 corners has 39 triangles; a repeated one would merge in the set and
  // lower the count.
  EXPECT_EQ(obtenus.size(), static_cast<std::size_t>(n - 2));
  EXPECT_EQ(obtenus, attendus);
}

#endif
