// Section contours: organisation of loose lines, areas, lengths and the box.

#include "model/sections/geometrie_section.h"
#include "model/sections/section_droite.h"

#include "test/reponses_dialogues.h"
#include "win_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Error boxes are answered and counted, so a test can tell a refusal from a
// silent failure.
class Contours : public ::testing::Test {
 protected:
  void SetUp() override {
    // Boxes seen by an earlier test are forgotten first, since Boites counts from the last reset.
    // Automatic answers are then switched on so that no box waits for a user.
    kelm_test::Reinitialiser_reponses();
    kelm_test::Activer_reponses_automatiques(true);
  }
  void TearDown() override { kelm_test::Reinitialiser_reponses(); }
  static std::size_t Boites() { return kelm_test::Dialogues_vus().size(); }
  // At least one box must have been seen, because back() on an empty list is undefined; the caller
  // checks Boites first.
  static std::string Derniere_boite() { return kelm_test::Dialogues_vus().back().texte; }
};

struct Segment {
  int p1, p2;
};

// Point numbers count from 1. The lines go in exactly in the order and direction given, which the
// tests shuffle so that Organiser_contours has to chain and turn them.
void Ajouter_segments(TGeometrie_section_droite& g, std::initializer_list<Segment> segments) {
  for (const Segment& s : segments) {
    g.Nouvelle_ligne();
    g.Ajouter_ligne(TLigne_frontiere::segment, s.p1, s.p2, 0, 0, 1);
  }
}

// Travel start and end of line i.
void Parcours(TGeometrie_section_droite& g, int i, int& debut, int& fin) {
  const TLigne_frontiere& l = *g.Ligne(i);
  // With sens 1 a line runs from its first point to its second, otherwise the other way. A line
  // stored as 4, 1 with sens 2 is therefore travelled from 1 to 4.
  debut = l.sens == 1 ? l.premier_point : l.second_point;
  fin = l.sens == 1 ? l.second_point : l.premier_point;
}

// Each contour is one closed chain in list order, numbered 1, 2, 3 ...
void Verifier_chaines(TGeometrie_section_droite& g) {
  // Contour 0 stands for "none yet", so the first line opens contour 1 without a closing check on
  // a contour before it.
  int debut_contour = 0, fin_precedente = 0, contour = 0;
  for (int i = 1; i <= g.Nombre_lignes(); ++i) {
    int debut, fin;
    Parcours(g, i, debut, fin);
    const TLigne_frontiere& l = *g.Ligne(i);
    EXPECT_EQ(l.numero_ligne, i);
    if (l.numero_contour != contour) {
      if (contour != 0) {
        // A change of contour number is the moment to check that the contour just left came back
        // to its starting point.
        EXPECT_EQ(fin_precedente, debut_contour) << "contour " << contour;
      }
      // Numbers must rise by exactly one, so a skipped number fails, and so does a contour whose
      // lines are split by another one.
      EXPECT_EQ(l.numero_contour, contour + 1);
      contour = l.numero_contour;
      debut_contour = debut;
    } else {
      EXPECT_EQ(debut, fin_precedente) << "ligne " << i;
    }
    fin_precedente = fin;
  }
  // No later line triggers the closing check for the last contour, so it is made here.
  EXPECT_EQ(fin_precedente, debut_contour);
}

}  // namespace

TEST_F(Contours, Rectangle_en_desordre_devient_contour_direct) {
  TGeometrie_section_droite g;
  g.Vider();
  g.Ajouter_point(0, 0);
  g.Ajouter_point(2, 0);
  g.Ajouter_point(2, 1);
  g.Ajouter_point(0, 1);
  // The counterclockwise round is 1, 2, 3, 4. The lines come out of order, and {3, 2} alone runs
  // against that round, so both sorting and turning are needed to reach an area of +2.
  Ajouter_segments(g, {{3, 2}, {4, 1}, {3, 4}, {1, 2}});
  ASSERT_TRUE(g.Organiser_contours());
  EXPECT_EQ(Boites(), 0u);
  EXPECT_NEAR(g.Aire_contour(1), 2, 1e-15);
  Verifier_chaines(g);
  EXPECT_EQ(g.compteur_lignes, 4);
}

TEST_F(Contours, Trou_trace_direct_est_retourne) {
  TGeometrie_section_droite g;
  g.Vider();
  // The hole first: the outer contour must still end as contour 1.
  g.Ajouter_point(1, 1);
  g.Ajouter_point(2, 1);
  g.Ajouter_point(2, 2);
  g.Ajouter_point(1, 2);
  g.Ajouter_point(0, 0);
  g.Ajouter_point(4, 0);
  g.Ajouter_point(4, 4);
  g.Ajouter_point(0, 4);
  // The hole is traced counterclockwise and the outer square clockwise, 5, 8, 7, 6, so both
  // contours have to be turned. The areas then tell them apart: 16 for the 4 x 4 square, taken
  // without its hole, and -1 for the hole.
  Ajouter_segments(g, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {6, 5}, {7, 6}, {8, 7}, {5, 8}});
  ASSERT_TRUE(g.Organiser_contours());
  EXPECT_NEAR(g.Aire_contour(1), 16, 1e-12);
  EXPECT_NEAR(g.Aire_contour(2), -1, 1e-12);
  Verifier_chaines(g);
  // The hole keeps its lines, reversed, each travelled backwards.
  for (int i = 5; i <= 8; ++i) {
    EXPECT_EQ(g.Ligne(i)->numero_contour, 2);
    EXPECT_EQ(g.Ligne(i)->sens, 2);
  }
  // Reversal puts the hole's last line {4, 1} first. Its stored points do not change; sens 2 makes
  // it run from 1 to 4, and the chain goes on 4, 3, 2, 1, which is clockwise.
  EXPECT_EQ(g.Ligne(5)->premier_point, 4);
  EXPECT_EQ(g.Ligne(5)->second_point, 1);
}

TEST_F(Contours, Lignes_mal_jointes_sont_refusees) {
  {
    // Four points, three lines.
    TGeometrie_section_droite g;
    g.Vider();
    // The points (0,0), (1,1), (2,4), (3,9) differ only to be distinct places. What matters is
    // their number: closed contours have as many points as lines, and here 4 stands against 3.
    for (int i = 0; i < 4; ++i) g.Ajouter_point(i, i * i);
    Ajouter_segments(g, {{1, 2}, {2, 3}, {3, 1}});
    kelm_test::Attendre_boite_message(IDOK);
    EXPECT_FALSE(g.Organiser_contours());
    ASSERT_EQ(Boites(), 1u);
    // The message has to quote both counts, so that the user sees what does not match.
    EXPECT_NE(Derniere_boite().find("4 "), std::string::npos);
    EXPECT_NE(Derniere_boite().find(" <> 3 "), std::string::npos);
    // After the refusal the first line still has the direction it was given.
    EXPECT_EQ(g.Ligne(1)->sens, 1);
  }
  {
    // A triangle with a tail: corner 3 has three line ends.
    TGeometrie_section_droite g;
    g.Vider();
    g.Ajouter_point(0, 0);
    g.Ajouter_point(1, 0);
    g.Ajouter_point(0, 1);
    g.Ajouter_point(2, 2);
    // Four points and four lines pass the comparison of counts, so this refusal has to come from
    // the joints: corner 3 has three line ends and corner 4 only one.
    Ajouter_segments(g, {{1, 2}, {2, 3}, {3, 1}, {3, 4}});
    kelm_test::Attendre_boite_message(IDOK);
    EXPECT_FALSE(g.Organiser_contours());
    // The count runs on through the blocks of this test, since the reset is done once in SetUp:
    // one box more for each refusal, 2 here, then 3 and 4.
    EXPECT_EQ(Boites(), 2u);
  }
  {
    // One segment alone cannot close.
    TGeometrie_section_droite g;
    g.Vider();
    g.Ajouter_point(0, 0);
    // One point and one line agree in number, yet a segment from a point to itself encloses
    // nothing. A circle also has a single point but is accepted, as the next test shows.
    Ajouter_segments(g, {{1, 1}});
    kelm_test::Attendre_boite_message(IDOK);
    EXPECT_FALSE(g.Organiser_contours());
    EXPECT_EQ(Boites(), 3u);
  }
  {
    // Nothing to organise.
    TGeometrie_section_droite g;
    g.Vider();
    kelm_test::Attendre_boite_message(IDOK);
    EXPECT_FALSE(g.Organiser_contours());
    EXPECT_EQ(Boites(), 4u);
  }
  EXPECT_TRUE(kelm_test::Echecs_reponses().empty());
}

TEST_F(Contours, Un_cercle_seul_est_un_contour_exterieur) {
  TGeometrie_section_droite g;
  g.Vider();
  g.Ajouter_cercle(2, 0, 0, 1);  // drawn as a hole: turned round
  ASSERT_TRUE(g.Organiser_contours());
  EXPECT_EQ(Boites(), 0u);
  EXPECT_EQ(g.Ligne(1)->sens, 1);
  EXPECT_EQ(g.Ligne(1)->numero_ligne, 1);
  EXPECT_NEAR(g.Aire_contour(1), pi, 1e-14);

  // A round bar drawn as one circle is a whole section: the disc.
  TSection_droite d;
  d.Vider();
  d.code_forme = TGeometrie_section_droite::code_contour_libre;
  d.Ajouter_cercle(1, 0.3, -0.2, 0.05);
  ASSERT_TRUE(d.Organiser_contours());
  d.Calculer_proprietes(true);
  EXPECT_NEAR(d.aire, pi * 0.0025, 1e-15);
  EXPECT_NEAR(d.y_centre, 0.3, 1e-14);
  EXPECT_NEAR(d.z_centre, -0.2, 1e-14);
  // The moment is taken about the disc's own centre and not the origin: pi x 0.05^4 / 4 is about
  // 4.909e-6 m4. The centre at (0.3, -0.2) adds nothing to it.
  EXPECT_NEAR(d.I1, pi * std::pow(0.05, 4) / 4, 1e-17);
  EXPECT_NEAR(d.I2, pi * std::pow(0.05, 4) / 4, 1e-17);
  EXPECT_EQ(Boites(), 0u);
}

TEST_F(Contours, Contours_d_aires_egales_rendent_faux) {
  TGeometrie_section_droite g;
  g.Vider();
  // Two equal right triangles, 5 apart along y, have an area of 0.5 each, so neither can be picked
  // as the outer contour by size.
  for (double dx : {0.0, 5.0}) {
    g.Ajouter_point(dx, 0);
    g.Ajouter_point(dx + 1, 0);
    g.Ajouter_point(dx, 1);
  }
  Ajouter_segments(g, {{1, 2}, {2, 3}, {3, 1}, {4, 5}, {5, 6}, {6, 4}});
  // False comes without a box here, unlike the refusals above, and the lines have been organised
  // all the same: the second contour is already turned into a hole of -0.5. A caller must not take
  // false to mean that nothing changed.
  EXPECT_FALSE(g.Organiser_contours());
  EXPECT_EQ(Boites(), 0u);
  EXPECT_EQ(g.Ligne(1)->numero_contour, 1);  // the first chained stays first
  EXPECT_NEAR(g.Aire_contour(1), 0.5, 1e-15);
  EXPECT_NEAR(g.Aire_contour(2), -0.5, 1e-15);
}

TEST_F(Contours, Aires_longueurs_et_boite_des_arcs) {
  TGeometrie_section_droite g;
  g.Vider();
  g.Ajouter_point(1, 0);
  g.Ajouter_point(-1, 0);
  // A half circle of radius 1 runs from (1, 0) over the top to (-1, 0) and the segment closes it
  // along the diameter, hence the area pi / 2 and the perimeter pi + 2.
  g.Ajouter_arc(1, 2, 0, 0, true, 1);
  g.Ajouter_segment(2, 1, true);
  EXPECT_NEAR(g.Aire_contour(1), pi / 2, 1e-14);
  EXPECT_NEAR(g.Ligne(1)->Longueur(), pi, 1e-14);
  EXPECT_NEAR(g.Perimetre(), pi + 2, 1e-14);
  g.Calculer_boite();
  // The arc bounds the box by its polygon of 4-degree steps, which stops
  // at 88 degrees short of the top.
  EXPECT_NEAR(g.z_max, std::sin(88 * pi / 180), 1e-12);
  EXPECT_NEAR(g.z_min, 0, 1e-15);
  // The width from -1 to 1 gives this value; the height is just under 1.
  EXPECT_NEAR(g.Plus_grande_dimension(), 2, 1e-12);

  TGeometrie_section_droite c;
  c.Vider();
  c.Ajouter_cercle(2, 0, 0, 1);
  // The circle is not organised here, so it keeps its direction 2 and counts as a hole. The sign
  // affects the area only; the perimeter stays positive.
  EXPECT_NEAR(c.Aire_contour(1), -pi, 1e-14);
  EXPECT_NEAR(c.Perimetre(), 2 * pi, 1e-14);

  TGeometrie_section_droite p;
  p.Vider();
  p.Ajouter_point(3, -2);
  // One point without lines is enough for a box: it has no extent, and its centre is the point
  // itself.
  p.Calculer_boite();
  EXPECT_EQ(p.y_min, 3);
  EXPECT_EQ(p.y_max, 3);
  double yc, zc;
  p.Centre_boite(yc, zc);
  EXPECT_EQ(yc, 3);
  EXPECT_EQ(zc, -2);
}

TEST_F(Contours, Listes_pleines_refusent_le_point_et_la_ligne) {
  TGeometrie_section_droite g;
  g.Vider();
  for (int i = 1; i <= 1000; ++i) ASSERT_EQ(g.Ajouter_point(i, 0), i);
  // Ajouter_point returns the number of the new point, counted from 1, so 0 is free to mean that
  // the list of 1000 is full.
  EXPECT_EQ(g.Ajouter_point(0, 0), 0);
  for (int i = 1; i <= 1000; ++i) ASSERT_TRUE(g.Ajouter_segment(i, i % 1000 + 1, true));
  EXPECT_FALSE(g.Ajouter_segment(1, 2, true));
  EXPECT_EQ(g.Nombre_lignes(), 1000);
}

TEST_F(Contours, Copie_et_quart_de_tour) {
  TGeometrie_section_droite g;
  g.Vider();
  g.Ajouter_rectangle(1, 1, 0, 1, 0.5);
  // Without this call the circle would go into the rectangle's contour; with it the circle is in
  // contour 2, which the copy must preserve.
  g.Nouveau_contour();
  g.Ajouter_cercle(2, 1, 0, 0.2);
  TGeometrie_section_droite copie;
  g.Copier_dans(copie);
  ASSERT_EQ(copie.Nombre_points(), 5);
  ASSERT_EQ(copie.Nombre_lignes(), 5);
  EXPECT_EQ(copie.Ligne(5)->numero_contour, 2);
  // Each line points back to the geometry that holds it. A plain copy of the line would still
  // refer to g, so the copy has to set this pointer anew.
  EXPECT_EQ(copie.Ligne(5)->proprietaire, &copie);
  copie.Tourner_90();
  double y, z;
  copie.Coordonnees_point(3, y, z);  // (2, 0.5) turned counterclockwise
  EXPECT_DOUBLE_EQ(y, -0.5);
  EXPECT_DOUBLE_EQ(z, 2);
  // A quarter turn sends (y, z) to (-z, y). Centres stored in the lines must turn with the points:
  // (1, 0) becomes (0, 1).
  EXPECT_DOUBLE_EQ(copie.Ligne(5)->centre_y, 0);
  EXPECT_DOUBLE_EQ(copie.Ligne(5)->centre_z, 1);
  g.Coordonnees_point(3, y, z);
  // The original must not move when its copy is turned, which shows that the points are not
  // shared.
  EXPECT_DOUBLE_EQ(y, 2);
}
