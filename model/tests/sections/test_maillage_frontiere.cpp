// Boundary discretisation of sections: node and edge counts worked by hand
// from the edge length h = 2 sqrt(A / (N sqrt 3)).

#include "model/sections/maillage_frontiere.h"

#include "foundation/geometrie_plane.h"
#include "model/sections/section_droite.h"
#include "model/tests/outils_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::unique_ptr<TSection_droite> Preparer(int code, std::initializer_list<double> mm) {
  auto s = Section_mm(code, mm);
  s->Calculer_proprietes(true);
  return s;
}

// Consecutive edges share their end nodes and every contour closes.
void Verifier_chaine_fermee(const TMaillage_frontiere& f) {
  std::int32_t debut = 0;
  for (std::int32_t i = 1; i <= f.elements->nombre; ++i) {
    const TElement_frontiere& e = *f.elements->Element(i);
    if (debut == 0) debut = e.Premier_noeud();
    const TElement_frontiere* suivant = f.elements->Element(i + 1);
    if (e.Dernier_noeud() == debut) {
      debut = 0;
      continue;
    }
    ASSERT_NE(suivant, nullptr);
    EXPECT_EQ(suivant->Premier_noeud(), e.Dernier_noeud()) << "arete " << i;
  }
  EXPECT_EQ(debut, 0);
}

}  // namespace

TEST(Maillage_frontiere, Rectangle_coins_puis_cotes) {
  // 100 x 60, N = 300: h = 6.796 mm; sides of 100 in 15 parts, of 60 in 9.
  auto s = Preparer(5, {100, 60});
  TMaillage_frontiere f;
  s->Construire_maillage_frontiere(10, 300, f);
  EXPECT_EQ(f.noeuds->nombre, 4 + 2 * 14 + 2 * 8);
  EXPECT_EQ(f.elements->nombre, 2 * 15 + 2 * 9);
  EXPECT_EQ(f.premier_noeud, 1);
  double x, y;
  f.noeuds->Noeud(1)->Coordonnees(x, y);
  EXPECT_DOUBLE_EQ(x, -0.05);
  EXPECT_DOUBLE_EQ(y, -0.03);
  // The first side's interior nodes follow the corners, evenly spaced.
  f.noeuds->Noeud(5)->Coordonnees(x, y);
  EXPECT_NEAR(x, -0.05 + 0.1 / 15, 1e-15);
  EXPECT_NEAR(y, -0.03, 1e-15);
  Verifier_chaine_fermee(f);
  for (std::int32_t i = 1; i <= f.elements->nombre; ++i) {
    EXPECT_EQ(f.elements->Element(i)->Ordre(), 1);
    EXPECT_EQ(f.elements->Element(i)->drapeau, 1);
  }
  double xmin, ymin, xmax, ymax;
  f.Limites(xmin, ymin, xmax, ymax);
  EXPECT_DOUBLE_EQ(xmax - xmin, 0.1);
  EXPECT_DOUBLE_EQ(ymax - ymin, 0.06);

  // Six-node triangles: every part doubled, edges of three nodes.
  s->Construire_maillage_frontiere(11, 300, f);
  EXPECT_EQ(f.noeuds->nombre, 4 + 2 * 29 + 2 * 17);
  EXPECT_EQ(f.elements->nombre, 15 + 9 + 15 + 9);
  Verifier_chaine_fermee(f);
  auto types = f.Types_noeuds();
  ASSERT_EQ(types->nombre, f.noeuds->nombre);
  int milieux = 0;
  for (std::int32_t i = 1; i <= types->nombre; ++i) milieux += types->Valeur(i) == 1;
  EXPECT_EQ(milieux, f.elements->nombre);
  EXPECT_EQ(types->Valeur(1), 2);
}

TEST(Maillage_frontiere, Cercle_et_petit_cercle) {
  // Diameter 100, N = 300: h = 7.776 mm, 100 pi / h = 40.4, so 40 parts.
  auto s = Preparer(1, {100});
  TMaillage_frontiere f;
  s->Construire_maillage_frontiere(10, 300, f);
  EXPECT_EQ(f.noeuds->nombre, 40);
  EXPECT_EQ(f.elements->nombre, 40);
  EXPECT_EQ(f.elements->Element(40)->Dernier_noeud(), 1);
  Verifier_chaine_fermee(f);
  for (std::int32_t i = 1; i <= f.noeuds->nombre; ++i) {
    double x, y;
    f.noeuds->Noeud(i)->Coordonnees(x, y);
    EXPECT_NEAR(std::hypot(x, y), 0.05, 1e-12);
  }
  // A 2 mm hole in a 100 x 60 plate: round(2 pi R / h) = round(0.92) = 1,
  // so the hole gets 3 parts (6 with six-node triangles).
  auto plaque = Preparer(44, {100, 60, 2});
  plaque->Construire_maillage_frontiere(10, 300, f);
  EXPECT_EQ(f.elements->nombre, 2 * 15 + 2 * 9 + 3);
  Verifier_chaine_fermee(f);
  plaque->Construire_maillage_frontiere(11, 300, f);
  EXPECT_EQ(f.elements->nombre, 15 + 9 + 15 + 9 + 3);
  EXPECT_EQ(f.noeuds->nombre, 4 + 2 * 29 + 2 * 17 + 6);
}

TEST(Maillage_frontiere, Ligne_longue_limitee_a_250_parties) {
  // A 10 m x 1 mm strip: its long sides would take far more than 250 parts.
  TSection_droite s;
  s.Vider();
  s.code_forme = TGeometrie_section_droite::code_contour_libre;
  s.Ajouter_rectangle(1, 0, 0, 5, 0.0005);
  s.Calculer_proprietes(false);
  TMaillage_frontiere f;
  s.Construire_maillage_frontiere(10, 3000, f);
  EXPECT_EQ(f.elements->nombre, 250 + 1 + 250 + 1);
  Verifier_chaine_fermee(f);
}

TEST(Maillage_frontiere, Ligne_composee_sans_noeud_au_point_de_tangence) {
  auto s = Preparer(101, {200, 90, 7.5, 11.3, 7.5, 4.5});
  TMaillage_frontiere f;
  s->Construire_maillage_frontiere(10, 300, f);
  Verifier_chaine_fermee(f);
  // The tangent points inside the four grouped lines are no nodes.
  for (int p : {5, 9, 17, 21}) {
    double yp, zp;
    s->Coordonnees_point(p, yp, zp);
    for (std::int32_t i = 1; i <= f.noeuds->nombre; ++i) {
      double x, y;
      f.noeuds->Noeud(i)->Coordonnees(x, y);
      EXPECT_FALSE(std::fabs(x - yp) < 1e-12 && std::fabs(y - zp) < 1e-12) << p;
    }
  }
  // The toe group (arc 4 -> 5, then the flange edge 5-6) is cut into equal
  // lengths along the arc and the edge joined.
  const TLigne_frontiere& arc = *s->Ligne(4);
  const TLigne_frontiere& bord = *s->Ligne(5);
  ASSERT_EQ(arc.numero_ligne, bord.numero_ligne);
  double y4, z4, y6, z6, yc, zc, y5, z5;
  arc.Extremites(y4, z4, y5, z5, yc, zc);
  bord.Extremites(y5, z5, y6, z6, yc, zc);
  arc.Centre(yc, zc);
  const double longueur = arc.Longueur() + bord.Longueur();
  std::vector<double> abscisses;
  std::int32_t n4 = 0;
  for (std::int32_t i = 1; i <= f.noeuds->nombre && !n4; ++i) {
    double x, y;
    f.noeuds->Noeud(i)->Coordonnees(x, y);
    if (x == y4 && y == z4) n4 = i;
  }
  ASSERT_NE(n4, 0);
  for (std::int32_t i = 1; i <= f.elements->nombre; ++i) {
    const TElement_frontiere& e = *f.elements->Element(i);
    if (e.Premier_noeud() != n4 && abscisses.empty()) continue;
    double x[3], y[3];
    e.Coordonnees(x, y);
    const double u = x[1], v = y[1];
    const bool sur_le_bord = std::fabs(v - z6) < 1e-12;
    abscisses.push_back(sur_le_bord ? arc.Longueur() + std::hypot(u - y5, v - z5)
                                    : arc.Rayon() * Angle_entre_vecteurs(y4, z4, u, v, yc, zc));
    if (x[1] == y6 && y[1] == z6) break;
  }
  ASSERT_GE(abscisses.size(), 2u);
  const double pas = longueur / static_cast<double>(abscisses.size());
  for (std::size_t i = 0; i < abscisses.size(); ++i)
    EXPECT_NEAR(abscisses[i], pas * static_cast<double>(i + 1), 2e-5) << i;
  // One closed contour: as many edges as nodes.
  EXPECT_EQ(f.elements->nombre, f.noeuds->nombre);
  // The other twenty points come first, in point order.
  double x, y, yp, zp;
  f.noeuds->Noeud(5)->Coordonnees(x, y);
  s->Coordonnees_point(6, yp, zp);
  EXPECT_EQ(x, yp);
  EXPECT_EQ(y, zp);
}

TEST(Maillage_frontiere, Limites_vides_et_axes_de_symetrie) {
  TMaillage_frontiere f;
  double xmin, ymin, xmax, ymax;
  f.Limites(xmin, ymin, xmax, ymax);
  EXPECT_EQ(xmin, 1e10);
  EXPECT_EQ(ymin, 1e10);
  EXPECT_EQ(xmax, -1e10);
  EXPECT_EQ(ymax, -1e10);

  double X1, X2, X3, X4;
  EXPECT_EQ(Section_mm(5, {100, 60})->Axe_de_symetrie(8, X1, X2, X3, X4), 0);
  EXPECT_EQ(X1 + X2 + X3 + X4, 0);
  EXPECT_EQ(Section_mm(2, {100, 10})->Axe_de_symetrie(8, X1, X2, X3, X4), 2);
  EXPECT_EQ(X1, 10);
  EXPECT_EQ(X2, -1);
  auto i = Section_mm(8, {200, 100, 6, 9});
  EXPECT_EQ(i->Axe_de_symetrie(8, X1, X2, X3, X4), 2);
  EXPECT_DOUBLE_EQ(X1, -0.2);
  EXPECT_DOUBLE_EQ(X2, 0.056);
  EXPECT_DOUBLE_EQ(X4, 0.056);
  EXPECT_EQ(i->Axe_de_symetrie(3, X1, X2, X3, X4), 2);
  EXPECT_DOUBLE_EQ(X1, 0.056);
  EXPECT_DOUBLE_EQ(X2, 0.2);
  auto u = Section_mm(-12, {200, 75, 8, 11});
  EXPECT_EQ(u->Axe_de_symetrie(3, X1, X2, X3, X4), 2);
  EXPECT_EQ(X1, -10);

  EXPECT_EQ(Section_mm(1, {100})->Nombre_elements_conseille(), 400);
  EXPECT_EQ(Section_mm(33, {100, 60, 20, 4})->Nombre_elements_conseille(), 500);
  EXPECT_EQ(Section_mm(8, {200, 100, 6, 9})->Nombre_elements_conseille(), 300);
}
