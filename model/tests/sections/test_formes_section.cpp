// Parametric shapes, rolled profiles and reduced outlines: dimensions, their
// validity, symmetry, turning and the outlines built.

#include "model/sections/section_droite.h"

#include "model/tests/outils_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

// Every contour of the outline is one closed chain of lines (holes list
// theirs in the order their points were added, so the chain is followed by
// travel, not by list order); the outer contour runs counterclockwise and
// the holes clockwise.
void Verifier_contours_orientes(TGeometrie_section_droite& g, const char* nom) {
  // Lines are grouped by contour as pairs of start and end in travel direction, so that the rest
  // of the check need not look at sens again.
  std::map<int, std::vector<std::pair<int, int>>> contours;
  for (int i = 1; i <= g.Nombre_lignes(); ++i) {
    const TLigne_frontiere& l = *g.Ligne(i);
    const int d = l.sens == 1 ? l.premier_point : l.second_point;
    const int f = l.sens == 1 ? l.second_point : l.premier_point;
    contours[l.numero_contour].push_back({d, f});
  }
  for (const auto& [k, parcours] : contours) {
    std::map<int, int> suivant;
    // emplace refuses a start point already present, so two lines of one contour leaving the same
    // point are reported. The map can then give a single next point.
    for (const auto& [d, f] : parcours) EXPECT_TRUE(suivant.emplace(d, f).second) << nom << " " << k;
    int p = parcours.front().first;
    // As many steps as there are lines must lead back to the start; a chain that stops early fails
    // at the lookup inside.
    for (std::size_t n = 0; n < parcours.size(); ++n) {
      auto it = suivant.find(p);
      // The iterator is used just below, so the failure has to be fatal. It leaves this helper
      // only, and the calling test goes on with its next shape.
      ASSERT_NE(it, suivant.end()) << nom << " contour " << k;
      p = it->second;
    }
    EXPECT_EQ(p, parcours.front().first) << nom << " contour " << k;
    if (k == 1) {
      EXPECT_GT(g.Aire_contour(k), 0) << nom;
    } else {
      EXPECT_LT(g.Aire_contour(k), 0) << nom << " trou " << k;
    }
  }
}

// Dimensions are written in the order the shape expects them, lengths in millimetres and angles in
// degrees, such as the 60 of shape 32.
struct Cas_forme {
  int code;
  std::vector<double> mm;
};

}  // namespace

TEST(Formes_section, Nombre_et_noms_des_dimensions) {
  // The sign of a code tells only how the shape is turned, so -8 has the four dimensions of 8.
  // Codes that stand for no parametric shape, such as 20, 47 and 111, give 0.
  EXPECT_EQ(Nombre_dimensions_forme(-8), 4);
  EXPECT_EQ(Nombre_dimensions_forme(20), 0);
  EXPECT_EQ(Nombre_dimensions_forme(47), 0);
  EXPECT_EQ(Nombre_dimensions_forme(111), 0);
  EXPECT_EQ(Nombre_dimensions_forme(109), 4);
  EXPECT_EQ(Nombre_dimensions_forme(107), 7);
  struct {
    int code;
    std::vector<std::string> noms;
  } const cas[] = {
      {7, {"hY", "hZ", "t"}},
      {13, {"d1", "d2", "t3", "t4"}},
      {35, {"d1", "d2", "d3"}},
      {108, {"d1", "d2", "d3", "d4", "d5"}},
      {23, {"d1", "d2", "d3", "t4", "t5", "t6", "t7"}},
      {101, {"h", "b", "tw", "tf", "r", "r1"}},
      {-32, {"r", "t", "alpha"}},
      {46, {"H", "L", "tH", "tsup", "tinf"}},
  };
  for (const auto& c : cas) {
    const Noms_dimensions noms = Noms_dimensions_forme(c.code);
    for (std::size_t i = 0; i < c.noms.size(); ++i) EXPECT_EQ(noms[i], c.noms[i]) << c.code;
    // The name after the last one must be empty, so a caller can stop there. This also catches a
    // shape that offers one name too many.
    EXPECT_EQ(noms[c.noms.size()], "") << c.code;
  }
}

TEST(Formes_section, Conversion_des_unites) {
  Dimensions_forme d{100, 10, 90};
  // Lengths are divided by 1000, but the third dimension of shape 32 is an angle and goes from
  // degrees to radians: 90 becomes pi / 2. The sign of the code makes no difference to this.
  Dimensions_en_metres(-32, d);
  EXPECT_DOUBLE_EQ(d[0], 0.1);
  EXPECT_DOUBLE_EQ(d[1], 0.01);
  EXPECT_DOUBLE_EQ(d[2], pi / 2);
  Dimensions_en_millimetres(-32, d);
  // A value taken to metres and back may differ in its last digits, hence a tolerance where the
  // lines above ask for equality within a few units of rounding.
  EXPECT_NEAR(d[0], 100, 1e-12);
  EXPECT_NEAR(d[1], 10, 1e-12);
  EXPECT_NEAR(d[2], 90, 1e-12);
  Dimensions_forme e{200, 100, 5.6, 8.5, 12, 7};
  Dimensions_en_metres(102, e);
  EXPECT_DOUBLE_EQ(e[4], 0.012);
  EXPECT_DOUBLE_EQ(e[5], 7);  // beyond the code's five dimensions
}

TEST(Formes_section, Validite_des_dimensions) {
  struct {
    int code;
    Dimensions_forme d;
    bool valide;
  } const cas[] = {
      {2, {0.1, 0.05}, false},
      {2, {0.1, 0.04}, true},
      {13, {0.1, 0.1, 0.01, 0.01}, false},
      {13, {0.1, 0.05, 0.01, 0.01}, true},
      {1, {0, 0}, true},
      {-8, {0.2, 0.1, 0.1, 0.01}, false},
      {102, {0.2, 0.1, 0.0056, 0.0085, 0.012}, true},
      {102, {0.2, 0.025, 0.0056, 0.0085, 0.012}, false},
      {110, {0.2, 0.1, 0.01, 0.015, 0.01}, true},
      {110, {0.2, 0.03, 0.01, 0.015, 0.01}, false},
  };
  // The limits are strict: a tube of 0.1 with a wall of 0.05 has no bore left and is refused,
  // while 0.04 passes. For code 102 a width of 0.025 is less than the web and two fillets, 0.0056
  // + 2 x 0.012 = 0.0296. A circle of zero size is accepted.
  for (const auto& c : cas) EXPECT_EQ(Dimensions_valides(c.code, c.d), c.valide) << c.code;
}

TEST(Formes_section, Symetries_selon_le_code) {
  TGeometrie_section_droite g;
  // The dimensions are left empty because symmetry depends on the code alone. A negative code
  // exchanges the axes: 12 is symmetric about Y only and -12 about Z only.
  g.Definir(-12, {});
  EXPECT_FALSE(g.Symetrique_selon_Y());
  EXPECT_TRUE(g.Symetrique_selon_Z());
  g.Definir(12, {});
  EXPECT_TRUE(g.Symetrique_selon_Y());
  EXPECT_FALSE(g.Symetrique_selon_Z());
  g.Definir(13, {});
  EXPECT_FALSE(g.Symetrique_axe_1());
  EXPECT_FALSE(g.Symetrique_axe_2());
  g.Definir(0, {});
  EXPECT_FALSE(g.Symetrique_selon_Y());
  EXPECT_FALSE(g.Symetrique_selon_Z());
}

TEST(Formes_section, Chaque_forme_donne_des_contours_fermes_et_orientes) {
  const Cas_forme cas[] = {
      {1, {100}},
      {2, {100, 10}},
      {3, {50}},
      {4, {50, 5}},
      {5, {100, 60}},
      {6, {100, 60, 5, 8}},
      {7, {100, 60, 5}},
      {8, {200, 100, 6, 9}},
      {9, {300, 150, 200, 8, 10, 14}},
      {10, {100, 10}},
      {11, {100, 80, 8, 10}},
      {12, {200, 75, 8, 11}},
      {13, {100, 50, 10, 8}},
      {14, {200, 80, 6, 9}},
      {15, {50}},
      {16, {50, 5}},
      {17, {100, 60}},
      {18, {100, 60, 5}},
      {19, {50, 40, 60}},
      {21, {60, 5}},
      {22, {200, 200, 80, 12, 8}},
      {23, {200, 150, 80, 12, 10, 8, 6}},
      {26, {100, 200, 80, 5, 6, 4}},
      {32, {100, 10, 60}},
      {33, {100, 60, 20, 4}},
      {34, {60}},
      {35, {100, 40, 20}},
      {36, {100, 80, 10}},
      {37, {200, 150, 10, 12}},
      {38, {100, 20}},
      {39, {100, 80}},
      {40, {100, 30}},
      {41, {100, 60, 20, 4, 15, 4}},
      {42, {200, 120, 10, 8, 6}},
      {43, {100, 200, 80, 12, 10, 8}},
      {44, {100, 60, 30}},
      {45, {200, 300, 100, 10, 8, 6}},
      {46, {200, 100, 8, 12, 10}},
      {101, {200, 90, 7.5, 11.3, 7.5, 4.5}},
      {102, {200, 100, 5.6, 8.5, 12}},
      {103, {200, 75, 8.5, 11.5, 11.5, 6}},
      {104, {200, 75, 8.5, 11.5, 12}},
      {105, {100, 10, 12, 6}},
      {106, {100, 50, 8, 8, 4}},
      {107, {100, 100, 11, 11, 11, 6, 3}},
      {108, {100, 100, 6, 10, 12}},
      {109, {100, 5, 7.5, 5}},
      {110, {200, 100, 8, 12, 8}},
  };
  for (const auto& c : cas) {
    TSection_droite s;
    const Dimensions_forme d = Dimensions_mm(c.code, c.mm);
    // Validity is checked first, so a bad row in the table is reported as such and not as a shape
    // that fails to build.
    ASSERT_TRUE(Dimensions_valides(c.code, d)) << c.code;
    s.Definir(c.code, d);
    ASSERT_TRUE(s.Construire()) << c.code;
    ASSERT_GT(s.Nombre_lignes(), 0) << c.code;
    Verifier_contours_orientes(s, std::to_string(c.code).c_str());
    // Reduced outlines: one counterclockwise contour.
    s.Definir(c.code, d);
    // Symmetry is asked for after Definir and before Construire, which then builds the reduced
    // outline. Shapes without symmetry, such as 13, go through the same calls and must still give
    // closed contours.
    s.Utiliser_symetrie();
    ASSERT_TRUE(s.Construire()) << c.code;
    Verifier_contours_orientes(s, ("demi " + std::to_string(c.code)).c_str());
  }
}

TEST(Formes_section, Points_des_contours_cites) {
  struct {
    int code;
    std::vector<double> mm;
    bool reduit;
    int points, lignes;
  } const cas[] = {
      {8, {200, 100, 6, 9}, false, 16, 16},
      {8, {200, 100, 6, 9}, true, 6, 6},
      {2, {100, 10}, false, 2, 2},
      {2, {100, 10}, true, 2, 2},
      {102, {200, 100, 5.6, 8.5, 12}, false, 20, 20},
      {102, {200, 100, 5.6, 8.5, 0}, false, 20, 20},
      {102, {200, 100, 5.6, 8.5, 12}, true, 7, 7},
      {101, {200, 90, 7.5, 11.3, 7.5, 4.5}, false, 24, 24},
      {103, {200, 75, 8.5, 11.5, 11.5, 6}, false, 14, 14},
      {105, {100, 10, 12, 6}, false, 9, 9},
      {105, {100, 10, 12, 6}, true, 6, 6},
      {107, {100, 100, 11, 11, 11, 6, 3}, false, 16, 16},
      {107, {100, 100, 11, 11, 11, 6, 3}, true, 9, 9},
      {109, {100, 5, 7.5, 5}, false, 24, 24},
      {110, {200, 100, 8, 12, 8}, true, 8, 8},
      {20, {}, false, 0, 0},
  };
  for (const auto& c : cas) {
    TSection_droite s;
    const Dimensions_forme d = Dimensions_mm(c.code, c.mm);
    s.Definir(c.code, d);
    if (c.reduit) s.Utiliser_symetrie();
    // Code 20 succeeds with no point and no line, so true from Construire does not promise an
    // outline.
    EXPECT_TRUE(s.Construire()) << c.code;
    // The counts show some fixed rules: code 102 keeps its 20 points when the fillet radius is 0,
    // and a tube keeps its two circles when symmetry is asked for. For code 8 the quarter has 6
    // points instead of 16.
    EXPECT_EQ(s.Nombre_points(), c.points) << c.code << (c.reduit ? " demi" : "");
    EXPECT_EQ(s.Nombre_lignes(), c.lignes) << c.code << (c.reduit ? " demi" : "");
  }
  // Code 8 splits its faces at mid-web and mid-flange.
  auto i8 = Section_mm(8, {200, 100, 6, 9});
  double y, z;
  i8->Coordonnees_point(5, y, z);
  EXPECT_DOUBLE_EQ(y, 0.1);
  EXPECT_DOUBLE_EQ(z, 0);
  i8->Coordonnees_point(9, y, z);
  EXPECT_DOUBLE_EQ(y, 0);
  // Half of the 6 mm web, in metres: the point lies on the web's face at mid-height.
  EXPECT_DOUBLE_EQ(z, 0.003);
  // The tube's hole is a circle of contour 2 run clockwise.
  auto tube = Section_mm(2, {100, 10});
  EXPECT_EQ(tube->Ligne(2)->numero_contour, 2);
  EXPECT_EQ(tube->Ligne(2)->sens, 2);
}

TEST(Formes_section, Demi_et_quart_de_section_gardent_leur_part_d_aire) {
  const struct {
    int code;
    std::vector<double> mm;
    double parts;
  } cas[] = {
      {8, {200, 100, 6, 9}, 4},
      {9, {300, 150, 200, 8, 10, 14}, 2},
      {12, {200, 75, 8, 11}, 2},
      {101, {200, 90, 7.5, 11.3, 7.5, 4.5}, 4},
      {102, {200, 100, 5.6, 8.5, 12}, 4},
      {103, {200, 75, 8.5, 11.5, 11.5, 6}, 2},
      {104, {200, 75, 8.5, 11.5, 12}, 2},
      {105, {100, 10, 12, 6}, 2},
      {107, {100, 100, 11, 11, 11, 6, 3}, 2},
      {108, {100, 100, 6, 10, 12}, 2},
      {109, {100, 5, 7.5, 5}, 4},
      {110, {200, 100, 8, 12, 8}, 4},
  };
  for (const auto& c : cas) {
    const Dimensions_forme d = Dimensions_mm(c.code, c.mm);
    TSection_droite entiere, reduite;
    entiere.Definir(c.code, d);
    entiere.Construire();
    entiere.Calculer_proprietes(false);
    reduite.Definir(c.code, d);
    reduite.Utiliser_symetrie();
    // Demi_section is true for a quarter as well as for a half; how much of the section remains
    // depends on the shape, and the table gives it as parts.
    ASSERT_TRUE(reduite.Demi_section());
    reduite.Construire();
    // For code 8 the whole is 2892 mm2 and the quarter must be 723 mm2. The tolerance is scaled by
    // the area because these areas are only some thousandths of a square metre.
    EXPECT_NEAR(reduite.Aire_contour(1) * c.parts, entiere.aire, 1e-12 * entiere.aire) << c.code;
  }
}

TEST(Formes_section, Conges_tangents_aux_faces) {
  // IPN 200: the toe fillet's end on the flange face lies at r1 from its
  // centre, in the full and in the quarter outline alike.
  for (bool reduit : {false, true}) {
    TSection_droite s;
    Dimensions_forme d{200, 90, 7.5, 11.3, 7.5, 4.5};
    // Definir takes metres, so the millimetres above are converted first; the radii looked for
    // below are 0.0075 and 0.0045.
    Dimensions_en_metres(101, d);
    s.Definir(101, d);
    if (reduit) s.Utiliser_symetrie();
    s.Construire();
    int arcs = 0;
    for (int i = 1; i <= s.Nombre_lignes(); ++i) {
      const TLigne_frontiere& l = *s.Ligne(i);
      if (l.type != TLigne_frontiere::arc) continue;
      ++arcs;
      double y1, z1, y2, z2, yc, zc;
      l.Extremites(y1, z1, y2, z2, yc, zc);
      const double r = std::hypot(y1 - yc, z1 - zc);
      // The arc stores its centre and its two end points separately, so nothing forces them to
      // agree. Equal distances show that both ends really lie on one circle.
      EXPECT_NEAR(std::hypot(y2 - yc, z2 - zc), r, 1e-12);
      EXPECT_TRUE(std::fabs(r - 0.0075) < 1e-12 || std::fabs(r - 0.0045) < 1e-12) << r;
      // The flange faces slope, so a fillet turns through a quarter circle at most.
      EXPECT_LT(l.Ouverture(), pi / 2 + 1e-12);
    }
    // The full outline has four root fillets and four toe fillets; the quarter keeps one of each.
    EXPECT_EQ(arcs, reduit ? 2 : 8);
  }
  // The channel's flange slope follows its height.
  for (double h : {300.0, 320.0}) {
    auto u = Section_mm(103, {h, 100, 10, 16, 16, 8});
    // Root fillet end on the flange face and toe centre lie on one face line.
    double ya, za, yb, zb;
    u->Coordonnees_point(5, ya, za);
    u->Coordonnees_point(6, yb, zb);
    // The absolute value makes the result independent of the direction in which the face is drawn.
    const double pente = std::fabs((zb - za) / (yb - ya));
    // The slope is 8 % for a height of 300 and 5 % for 320; the 310 here only separates the two
    // cases of the loop.
    EXPECT_NEAR(pente, h < 310 ? 0.08 : 0.05, 1e-12) << h;
  }
}

TEST(Formes_section, Tourner_selon_code_change_le_signe) {
  auto r = Section_mm(5, {100, 60});
  r->Tourner_selon_code();
  // A turned rectangle is again a rectangle of code 5, so the code keeps its sign and the sides
  // change places: the extent along y goes from 0.1 to 0.06.
  EXPECT_EQ(r->code_forme, 5);
  EXPECT_NEAR(r->y_max - r->y_min, 0.06, 1e-15);

  auto i = Section_mm(8, {200, 100, 6, 9});
  i->Tourner_selon_code();
  EXPECT_EQ(i->code_forme, -8);
  EXPECT_NEAR(i->z_max - i->z_min, 0.2, 1e-15);
  i->Tourner_selon_code();
  EXPECT_EQ(i->code_forme, 8);
  EXPECT_NEAR(i->y_max - i->y_min, 0.2, 1e-15);

  TGeometrie_section_droite libre;
  libre.Vider();
  libre.code_forme = TGeometrie_section_droite::code_contour_libre;
  libre.Ajouter_rectangle(1, 0, 0, 1, 2);
  libre.Tourner_selon_code();
  // A free contour has no turned variant of its code; its points carry the rotation, and the code
  // remains 125.
  EXPECT_EQ(libre.code_forme, 125);
}

TEST(Formes_section, Formes_degenerees_videes) {
  struct {
    int code;
    std::vector<double> mm;
  } const cas[] = {
      {38, {100, 0}},
      {39, {100, 100}},
      {40, {10, 20}},
      // The inner triangle of a 1 x 1 triangle closes before t = 0.32.
      {18, {1000, 1000, 320}},
      {18, {100, 0.001, 1}},
  };
  for (const auto& c : cas) {
    TSection_droite s;
    const Dimensions_forme d = Dimensions_mm(c.code, c.mm);
    s.Definir(c.code, d);
    // A shape whose dimensions leave no outline makes Construire return false and empties the
    // section, its code included. It must be defined again before it can be built.
    EXPECT_FALSE(s.Construire()) << c.code;
    EXPECT_EQ(s.Nombre_points(), 0) << c.code;
    EXPECT_EQ(s.Nombre_lignes(), 0) << c.code;
    EXPECT_EQ(s.code_forme, 0) << c.code;
  }
  // Just thinner than the limit, the triangular tube is built.
  auto t = Section_mm(18, {1000, 1000, 300});
  // Three lines would be the outer triangle alone; more of them show that the inner one was built
  // too. The limit thus lies between the 300 accepted here and the 320 refused above.
  EXPECT_GT(t->Nombre_lignes(), 3);
}
