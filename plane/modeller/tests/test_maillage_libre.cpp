// Free meshing of the geometry through the Delaunay mesher: element size,
// counts near the target, valid elements, nodes on their limits, area.

#include "plane/modeller/maillage_libre.h"
#include "plane/modeller/tests/controle_maillage.h"
#include "plane/modeller/tests/geometrie_essai.h"

#include "model/sections/maillage_frontiere.h"
#include "numerics/tests/delaunay_test.h"

#include "foundation/textes.h"

namespace {

// Meshes small plane shapes with the free mesher and checks the result against figures worked out
// by hand. A test draws its outline, calls Preparer to build the frontiers and limits and set the
// target count, then runs Mailler, which fills sortie, etat and frontiere_ok while the mesh itself
// is read from maillage. Other tests call the steps around the mesher directly: element size,
// boundary construction, statistics lines, reading of the count field and preparation.
constexpr double pi = std::numbers::pi;

class Maillage_libre : public Geometrie_essai {
 protected:
  // Call it after the outline is drawn, since frontiers and limits are built from the curves
  // present. A failed ASSERT_TRUE leaves only this helper: N is then not stored and the calling
  // test goes on.
  void Preparer(std::int32_t N) {
    ASSERT_TRUE(g->frontieres->Construire());
    ASSERT_TRUE(g->limites->Construire());
    g->parametres->nombre_elements = N;
  }
  // A circle through (xc + r, yc) about (xc, yc).
  void Cercle(double xc, double yc, double r) {
    // The arc starts and ends at the same point, which stands for a full turn.
    const std::int32_t p = P(xc + r, yc);
    A(p, p, xc, yc);
  }
  bool Mailler(std::int32_t commande) { return Mailler_libre(*g, commande, sortie, etat, &frontiere_ok); }
  TSortie_Delaunay_test sortie;
  TResultat_Delaunay etat;
  bool frontiere_ok = false;
};

TEST(Taille_elements, Carre_unite_a_300) {
  // The size is the side of an equilateral triangle of area 1/300: sqrt(4 / (300 sqrt 3)) =
  // 0.0877. A count of zero gives size 0 instead of a division by zero.
  EXPECT_NEAR(Taille_elements(1, 300), 0.0877, 5e-5);
  EXPECT_EQ(Taille_elements(1, 0), 0);
}

TEST_F(Maillage_libre, Formes_en_tri3_et_tri6) {
  struct Cas {
    const char* nom;
    std::int32_t commande;
    double aire;
  };
  // An area of 0 is filled in by the shape's branch below, because it depends on pi.
  const Cas cas[] = {{"carre", 479, 1},         {"carre", 480, 1},         {"L", 479, 3},
                     {"plaque trouee", 479, 0}, {"plaque trouee", 480, 0}, {"anneau", 481, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(c.commande));
    // The cases share one geometry, so without this the curves of one shape would stay in the
    // next.
    g->Vider();
    double aire = c.aire;
    const std::string nom = c.nom;
    if (nom == "carre") {
      Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    } else if (nom == "L") {
      Polygone({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    } else if (nom == "plaque trouee") {
      Polygone({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
      Cercle(2, 2, 1);
      // The 4 x 4 square less a disc of radius 1.
      aire = 16 - pi;
    } else {
      Cercle(0, 0, 2);
      Cercle(0, 0, 1);
      // Ring between radii 2 and 1: pi (4 - 1).
      aire = 3 * pi;
    }
    Preparer(300);
    ASSERT_TRUE(Mailler(c.commande));
    EXPECT_TRUE(frontiere_ok);
    EXPECT_TRUE(sortie.erreurs.empty());
    const std::int32_t n = maillage->elements->nombre;
    // The mesher lets its triangles grow away from the boundary: the unit
    // square gets about 204 for 300.
    EXPECT_GT(n, 300 * 0.65);
    // For a target of 300 the accepted range is 195 to 375, both excluded.
    EXPECT_LT(n, 300 * 1.25);
    EXPECT_EQ(maillage->elements->Nombre_de_type(c.commande == 479 ? 10 : 11), n);
    EXPECT_EQ(etat.elements_maillage, n);
    // Straight-sided TRI6 take their boundary mid-side nodes off the arcs.
    const Bilan_maillage b = Controler_maillage(*g, *maillage, c.commande == 481 ? 2e-2 : 1e-5);
    EXPECT_GE(b.angle_minimal, 15);
    // Straight sides cut the circles' segments off.
    EXPECT_NEAR(b.aire, aire, c.commande == 480 ? 1e-4 * aire : 5e-3 * aire);
  }
}

// Command 480 normally gives TRI6 (type 11), but a smoothing of -2 overrides it and writes type 10
// into the parameters. The second run on the same geometry, with -1, must bring back TRI6 alone,
// so neither the forced type nor the first mesh may linger.
TEST_F(Maillage_libre, Lissage_moins_deux_donne_du_tri3) {
  Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  Preparer(100);
  g->parametres->lissage = -2;
  ASSERT_TRUE(Mailler(480));
  EXPECT_EQ(g->parametres->type_element, 10);
  EXPECT_EQ(maillage->elements->Nombre_de_type(10), maillage->elements->nombre);
  g->parametres->lissage = -1;
  ASSERT_TRUE(Mailler(480));
  EXPECT_EQ(maillage->elements->Nombre_de_type(11), maillage->elements->nombre);
}

TEST_F(Maillage_libre, Frontiere_des_limites) {
  Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  P(0.5, 0.5);
  g->points->Point(5)->genre = 2;
  g->points->Point(5)->coefficient = 3;
  Preparer(300);
  // No mesher command runs in this test, so the element type is set by hand before the limits
  // create their nodes.
  g->parametres->type_element = 11;
  g->limites->Creer_noeuds();
  TMaillage_frontiere f;
  ASSERT_TRUE(Construire_frontiere(*g, f));
  EXPECT_NEAR(g->parametres->taille_reference, 0.0877, 5e-5);
  // Every node of the mesh is a boundary node; 3-node edges close the loop.
  EXPECT_EQ(f.noeuds->nombre, maillage->noeuds->nombre);
  // On a closed loop each 3-node edge brings one corner and one mid-side node, hence twice as many
  // nodes as edges.
  EXPECT_EQ(f.elements->nombre * 2, f.noeuds->nombre);
  for (std::int32_t i = 1; i <= f.elements->nombre; ++i) {
    EXPECT_EQ(f.elements->Element(i)->Ordre(), 2);
    EXPECT_EQ(f.elements->Element(i)->drapeau, 1);
  }
  ASSERT_EQ(f.noeuds_isoles->nombre, 1);
  // The isolated point carries its coefficient over as the node's value.
  EXPECT_EQ(f.noeuds_isoles->Noeud(1)->valeur, 3);
  EXPECT_GE(f.premier_noeud, 1);
}

}  // namespace

namespace {

TEST_F(Maillage_libre, Statistiques) {
  Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  Preparer(50);
  ASSERT_TRUE(Mailler(479));
  const auto l = Lignes_statistiques(etat, *maillage->elements);
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[2], Entier_en_texte(maillage->noeuds->nombre, 5) + "      " + Message_numero(354));
  EXPECT_EQ(l[3], Entier_en_texte(maillage->elements->nombre, 5) + "      " + Message_numero(552));
  // Finding the text at position 0 with rfind is a prefix test; the figures after it are left
  // free.
  EXPECT_EQ(l[4].rfind(Message_numero(1733) + " : min ", 0), 0u) << l[4];
  EXPECT_EQ(l[6].rfind(Message_numero(1249), 0), 0u);
}

}  // namespace

namespace {

TEST(Nombre_elements, Champ_invalide_lu_400) {
  EXPECT_EQ(Lire_nombre_elements("250"), 250);
  EXPECT_EQ(Lire_nombre_elements(" 3000 "), 3000);
  // 0 and 3001 lie just outside the accepted range, and "12x" shows that trailing characters
  // invalidate the whole field.
  for (const char* t : {"", "abc", "0", "3001", "-5", "12x"}) EXPECT_EQ(Lire_nombre_elements(t), 400) << t;
}

}  // namespace

namespace {

TEST_F(Maillage_libre, Preparation) {
  EXPECT_FALSE(Preparer_maillage_libre(*g));
  Polygone({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  ASSERT_TRUE(Preparer_maillage_libre(*g));
  EXPECT_EQ(maillage->noeuds->nombre, 4);
  // The frontiers were not built by the test, so this area shows that the preparation builds them
  // itself.
  EXPECT_NEAR(g->frontieres->aire, 1, 1e-12);
}

}  // namespace
