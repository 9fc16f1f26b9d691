/*
 * Runs boundaries through Mailler and inspects the TMaillage it fills: element types, zones,
 * areas, angles and the position of middle nodes. Each case builds a TMaillage_frontiere, by hand
 * or from a section, then meshes it with a recording output and sums the element areas. Boundary
 * nodes are expected to come first in the mesh under their own numbers, which lets a test tell
 * them from nodes the mesher added. A boundary that cannot be meshed must give one message and no
 * element.
 */
#include "delaunay_test.h"
#include "maillage_test.h"

#include "foundation/textes.h"
#include "model/sections/section_droite.h"

#include <cstdio>

// The same circle with straight and with curved sides, so that the two areas show whether the
// middle nodes on the arc were kept.
TEST(Delaunay_maillage, Triangles_tri3_et_tri6_d_un_cercle) {
  for (std::uint8_t type : {std::uint8_t{10}, std::uint8_t{11}}) {
    TMaillage_frontiere f;
    Ajouter_cercle(f, 0, 0, 1, 48, type == 11);
    TMaillage maillage;
    TSortie_Delaunay_test sortie;
    TResultat_Delaunay resultat;
    ASSERT_TRUE(Mailler(f, type, 3, maillage, sortie, &resultat));
    EXPECT_TRUE(sortie.erreurs.empty());
    EXPECT_EQ(resultat.elements_maillage, maillage.elements->nombre);
    EXPECT_EQ(resultat.noeuds_frontiere, f.noeuds->nombre);
    EXPECT_FALSE(resultat.duree.empty());
    double aire = 0;
    for (std::int32_t i = 1; i <= maillage.elements->nombre; ++i) {
      const TElement_maille* e = maillage.elements->Element(i);
      ASSERT_EQ(e->type_element, type);
      EXPECT_EQ(e->zone, 1);
      TElement_plan p;
      maillage.elements->Vers_element_plan(i, p);
      aire += p.Surface();
      if (type == 11) {
        // Mid-side nodes on the contour are the boundary's middle nodes,
        // on the arc, not on the chord.
        for (int c = 0; c < 6; c += 2) {
          // Corner, middle node, next corner. For c = 4 the last index is 6 % 6 = 0, which closes
          // the triangle.
          std::int32_t a = e->noeuds[c], m = e->noeuds[c + 1], b = e->noeuds[(c + 2) % 6];
          // All three numbers must belong to the boundary. An inner side may join two boundary
          // nodes, but its middle node then has a higher number and need not lie on the circle.
          if (a <= f.noeuds->nombre && b <= f.noeuds->nombre && m <= f.noeuds->nombre) {
            const TNoeud* n = maillage.noeuds->Noeud(m);
            EXPECT_NEAR(std::hypot(n->x, n->y), 1.0, 1e-12);
          }
        }
      }
    }
    // A six-node triangle on an arc holds the parabola through its three
    // nodes: the area is that of the 96-gon less than the circle's.
    double polygone = 0.5 * 48 * std::sin(2 * std::numbers::pi / 48);
    // The 48-gon has area 24 sin(7.5 degrees), about 3.1326. Straight sides must give that value.
    // Curved ones must exceed 3.1406 and come within 2e-4 of pi, which straight chords cannot do.
    if (type == 10) {
      EXPECT_NEAR(aire, polygone, 1e-4);
    } else {
      EXPECT_GT(aire, polygone + 0.008);
      EXPECT_NEAR(aire, std::numbers::pi, 2e-4);
    }
  }
}

// The second and fourth sides cross at (0.5, 0.5), so no mesh exists. The nodes of the boundary
// are still handed over, one for one.
TEST(Delaunay_maillage, Echec_garde_les_noeuds_de_frontiere_sans_element) {
  TMaillage_frontiere f;
  Ajouter_contour(f, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 0.3);
  TMaillage maillage;
  TSortie_Delaunay_test sortie;
  EXPECT_FALSE(Mailler(f, 11, 3, maillage, sortie));
  EXPECT_EQ(maillage.elements->nombre, 0);
  EXPECT_EQ(maillage.noeuds->nombre, f.noeuds->nombre);
  ASSERT_EQ(sortie.erreurs.size(), 1u);
  EXPECT_EQ(sortie.erreurs[0], Message_numero(1744));
}

TEST(Delaunay_maillage, Section_en_I_en_tri6_passe_le_controle) {
  // A landed shape: an I section 300 x 150, web 7.1, flanges 10.7.
  auto s = Section_mm(8, {300, 150, 7.1, 10.7, 0, 0});
  // The properties come before the boundary, and s->aire is the reference for the sum of the
  // element areas below.
  s->Calculer_proprietes(true);
  TMaillage_frontiere f;
  s->Construire_maillage_frontiere(11, 600, f);
  TMaillage maillage;
  TSortie_Delaunay_test sortie;
  ASSERT_TRUE(Mailler(f, 11, 3, maillage, sortie)) << (sortie.erreurs.empty() ? "" : sortie.erreurs[0]);
  double aire = 0;
  for (std::int32_t i = 1; i <= maillage.elements->nombre; ++i) {
    TElement_plan p;
    maillage.elements->Vers_element_plan(i, p);
    EXPECT_GT(p.Qualite(), 0) << i;
    aire += p.Surface();
  }
  // The relative tolerance of one in a million would show a lost or doubled element in a web or a
  // flange.
  EXPECT_NEAR(aire, s->aire, 1e-6 * s->aire);
  std::printf("section en I : %d elements, %d noeuds\n", maillage.elements->nombre, maillage.noeuds->Nombre_total());
}

// Walls thin against the size of the section: the tube is 0.25 thick at a radius of 4, with a slot
// of 0.05. The meshes need only succeed, without message, at each level; no minimum quality is
// asked.
TEST(Delaunay_maillage, Fente_et_profil_mince_a_chaque_niveau) {
  struct Cas {
    const char* nom;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*construire)(TMaillage_frontiere&);
  };
  const Cas cas[] = {
      {"tube fendu", [](TMaillage_frontiere& f) { Tube_fendu(f, 4, 3.75, 0.05, 96); }},
      {"I mince",
       [](TMaillage_frontiere& f) {
         auto s = Section_mm(8, {300, 150, 7.1, 10.7, 0, 0});
         s->Calculer_proprietes(true);
         s->Construire_maillage_frontiere(11, 600, f);
       }},
  };
  for (const Cas& c : cas) {
    for (std::int32_t niveau : {-1, 0, 3}) {
      TMaillage_frontiere f;
      c.construire(f);
      TMaillage maillage;
      TSortie_Delaunay_test sortie;
      ASSERT_TRUE(Mailler(f, 11, niveau, maillage, sortie)) << c.nom << " " << niveau;
      double aire = 0, angle = 180;
      for (std::int32_t i = 1; i <= maillage.elements->nombre; ++i) {
        TElement_plan p;
        maillage.elements->Vers_element_plan(i, p);
        aire += p.Surface();
        const TElement_maille* e = maillage.elements->Element(i);
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) {
          // Both boundaries are meshed with six-node elements, so the corners are the even
          // entries.
          const TNoeud* n = maillage.noeuds->Noeud(e->noeuds[2 * k]);
          x[k] = n->x, y[k] = n->y;
        }
        for (int k = 0; k < 3; ++k) {
          double ux = x[(k + 1) % 3] - x[k], uy = y[(k + 1) % 3] - y[k];
          double vx = x[(k + 2) % 3] - x[k], vy = y[(k + 2) % 3] - y[k];
          angle = std::min(angle, std::atan2(std::abs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / std::numbers::pi);
        }
      }
      std::printf("%-10s niveau %2d : %5d elements, angle minimal %5.1f, aire %.6g\n", c.nom, niveau,
                  maillage.elements->nombre, angle, aire);
      // The angle falls to zero when three corners are in line, so this rejects a flattened
      // element without setting a floor for thin ones.
      EXPECT_GT(angle, 0);
      EXPECT_TRUE(sortie.erreurs.empty());
    }
  }
}
