// Symbols as exact lists of what reaches the segment and polygon steps, in a
// window of one pixel a world unit and one pixel a drawing unit.

#include "dessin_essai.h"

#include <cmath>
#include <numbers>

using kelm_essai::Fixture_dessin;
using kelm_essai::Trace;

namespace {

using Symboles = Fixture_dessin;

void Attendre_trace(const Trace& t, double x1, double y1, double x2, double y2, const char* nom) {
  EXPECT_NEAR(t.x1, x1, 1e-9) << nom;
  EXPECT_NEAR(t.y1, y1, 1e-9) << nom;
  EXPECT_NEAR(t.x2, x2, 1e-9) << nom;
  EXPECT_NEAR(t.y2, y2, 1e-9) << nom;
}

TEST_F(Symboles, Ressort_de_17_pas_en_20_points) {
  auto& f = Dessin();
  f.Cadrer(0, 0, 2, 1.5);  // 200 px a world unit
  f.Symbole_appui(nullptr, 11, 0.5, 0.5, 1.5, 0.5, 0.1);
  ASSERT_EQ(f.traces.size(), 19u);
  const double d = 1.0 / 17;
  Attendre_trace(f.traces[0], 0.5, 0.5, 0.5 + 0.6 * d, 0.5, "depart");
  Attendre_trace(f.traces[1], 0.5 + 0.6 * d, 0.5, 0.5 + d, 0.45, "premiere pointe");
  Attendre_trace(f.traces[2], 0.5 + d, 0.45, 0.5 + 2 * d, 0.55, "zigzag");
  Attendre_trace(f.traces[17], 0.5 + 16 * d, 0.55, 1.5 - 0.6 * d, 0.5, "retour");
  Attendre_trace(f.traces[18], 1.5 - 0.6 * d, 0.5, 1.5, 0.5, "arrivee");

  // Too short for two pitches: one segment.
  f.Vider();
  f.Symbole_appui(nullptr, 11, 0.5, 0.5, 0.55, 0.5, 0.1);
  ASSERT_EQ(f.traces.size(), 1u);
  // Even counts become odd: 0.2 / 0.0577 = 3.46 -> 3; 0.23 -> 3.98 -> 4 -> 5.
  f.Vider();
  f.Symbole_appui(nullptr, 11, 0.5, 0.5, 0.73, 0.5, 0.1);
  EXPECT_EQ(f.traces.size(), 5u + 2u);
}

TEST_F(Symboles, Cote_a_tetes_ouvertes_de_deux_unites) {
  auto& f = Dessin();
  // Both heads outwards: kind 2 at the first end, 1 at the second.
  f.Cote(nullptr, 31, 2, 1, 100, 100, 200, 100, false);
  ASSERT_EQ(f.traces.size(), 5u);
  Attendre_trace(f.traces[0], 100, 100, 200, 100, "ligne");
  Attendre_trace(f.traces[1], 100, 100, 102, 100 + 2.0 / 3, "tete 1 +");
  Attendre_trace(f.traces[2], 100, 100, 102, 100 - 2.0 / 3, "tete 1 -");
  Attendre_trace(f.traces[3], 200, 100, 198, 100 + 2.0 / 3, "tete 2 +");
  Attendre_trace(f.traces[4], 200, 100, 198, 100 - 2.0 / 3, "tete 2 -");
  EXPECT_NEAR(std::atan2(2.0 / 3, 2) * 180 / std::numbers::pi, 18.43, 0.01);
  EXPECT_EQ(f.traces[1].code, 31);
  // Thick heads; both inwards.
  f.Vider();
  f.Cote(nullptr, 32, 1, 2, 100, 100, 200, 100, true);
  ASSERT_GE(f.traces.size(), 4u);
  const Trace& t = f.traces[f.traces.size() - 4];
  EXPECT_EQ(t.code, 34);
  Attendre_trace(t, 100, 100, 98, 100 + 2.0 / 3, "vers l'interieur");
  // Coinciding ends: nothing.
  f.Vider();
  f.Cote(nullptr, 31, 1, 1, 100, 100, 100, 100, false);
  EXPECT_TRUE(f.traces.empty());
}

TEST_F(Symboles, Fleches_pleines) {
  auto& f = Dessin();
  f.Fleche_simple(nullptr, 51, 100, 100, 110, 100);
  ASSERT_EQ(f.traces.size(), 1u);
  Attendre_trace(f.traces[0], 100, 100, 108.7, 100, "hampe");
  ASSERT_EQ(f.polygones.size(), 1u);
  EXPECT_EQ(f.polygones[0].couleur, 5);
  EXPECT_NEAR(f.polygones[0].ys[0], 100.65, 1e-9);
  EXPECT_NEAR(f.polygones[0].xs[2], 110, 1e-9);
  f.Vider();
  f.Fleche_simple(nullptr, 51, 100, 100, 100, 100);
  f.Fleche_double(nullptr, 5, 100, 100, 100, 100, false);
  EXPECT_TRUE(f.traces.empty());
  EXPECT_TRUE(f.polygones.empty());
  // The second head sits behind the first.
  f.Fleche_double(nullptr, 5, 100, 100, 120, 100, false);
  ASSERT_EQ(f.polygones.size(), 2u);
  EXPECT_NEAR(f.polygones[0].xs[2], 120, 1e-9);
  EXPECT_NEAR(f.polygones[1].xs[2], 117, 1e-9);
  EXPECT_NEAR(f.polygones[1].xs[0], 114, 1e-9);
  ASSERT_EQ(f.traces.size(), 1u);
  EXPECT_EQ(f.traces[0].code, 54);
}

TEST_F(Symboles, Fleche_large_courte_garde_sa_forme) {
  auto& f = Dessin();
  double xs[8], ys[8];
  f.Points_fleche_large(xs, ys, 100, 100, 102, 100);  // 2 units long, under 3
  EXPECT_NEAR(xs[0], 102, 1e-12);
  EXPECT_NEAR(xs[1], 100.5, 1e-12);
  EXPECT_NEAR(ys[1], 100.5, 1e-12);
  EXPECT_NEAR(xs[3], 100.5, 1e-12);  // the shaft ends 1.5 units behind the tip
  EXPECT_NEAR(ys[3], 100 + 0.5 / 3, 1e-12);
  f.Points_fleche_large(xs, ys, 100, 100, 100, 110);  // upwards
  EXPECT_NEAR(xs[1], 99, 1e-12);
  EXPECT_NEAR(ys[1], 107, 1e-12);
  EXPECT_NEAR(ys[4], 100, 1e-12);

  f.Symbole_cercle(nullptr, 3, 4, 100, 100, 110, 100);
  ASSERT_EQ(f.polygones.size(), 1u);
  EXPECT_EQ(f.polygones[0].xs.size(), 7u);
  EXPECT_NEAR(f.polygones[0].xs[0], 110, 1e-12);  // P7, the tip
  EXPECT_NEAR(f.polygones[0].ys[0], 100, 1e-12);
  f.Symbole_point(nullptr, 11, 100, 100, 110, 100);
  EXPECT_EQ(f.traces.size(), 7u);
}

TEST_F(Symboles, Fleche_courbe_horaire_tete_en_bas) {
  auto& f = Dessin();
  f.Fleche_courbe(nullptr, 11, 200, 150, 50, 0, -std::numbers::pi / 2);
  // Head outline (4), tail end (1), then two arcs.
  ASSERT_GT(f.traces.size(), 5u);
  // The head's tip (P2) lies at the bottom of the circle, pointing clockwise (-x).
  Attendre_trace(f.traces[1], 200, 150 - 50 + 4.0 / 3, 200 - 4, 100, "vers la pointe");
  // The tail sits at alpha = 0, on the x axis.
  Attendre_trace(f.traces[4], 200 + 50 - 4.0 / 9, 150, 200 + 50 + 4.0 / 9, 150, "queue");
  for (std::size_t i = 5; i < f.traces.size(); ++i) {
    const double r1 = std::hypot(f.traces[i].x1 - 200, f.traces[i].y1 - 150);
    EXPECT_TRUE(std::fabs(r1 - 50 - 4.0 / 9) < 1e-9 || std::fabs(r1 - 50 + 4.0 / 9) < 1e-9);
    EXPECT_LE(f.traces[i].y1, 150 + 1e-9);  // the lower right quarter
    EXPECT_GE(f.traces[i].x1, 200 - 1e-9);
  }
  f.Vider();
  f.Symbole_encastrement(nullptr, 3, 4, 200, 150, 50, 0, std::numbers::pi / 2);
  ASSERT_EQ(f.polygones.size(), 1u);
  EXPECT_EQ(f.polygones[0].xs.size(), 15u);
  // Outer end of the shaft, then the head from its outer barb to its inner one.
  EXPECT_NEAR(f.polygones[0].ys[11], 150 + 50 + 2.5 / 6, 1e-9);
  EXPECT_NEAR(f.polygones[0].ys[0], 150 + 50 - 2.5 / 6, 1e-9);
  EXPECT_NEAR(f.polygones[0].ys[12], 150 + 50 + 1.25, 1e-9);
  EXPECT_NEAR(f.polygones[0].xs[13], 200 - 2.5, 1e-9);
  EXPECT_NEAR(f.polygones[0].ys[14], 150 + 50 - 1.25, 1e-9);
}

TEST_F(Symboles, Marques_seulement_quand_le_point_est_dans_la_vue) {
  auto& f = Dessin();
  f.Marque(nullptr, 11, -0.5, 100, 10);
  f.Carre(nullptr, 11, 400.5, 100, 10);
  f.Croix(nullptr, 11, 100, -0.1, 10);
  EXPECT_TRUE(f.traces.empty());
  f.Carre(nullptr, 11, 100, 100, 10);
  EXPECT_EQ(f.traces.size(), 4u);
  f.Vider();
  f.Croix(nullptr, 11, 100, 100, 10);
  ASSERT_EQ(f.traces.size(), 4u);
  Attendre_trace(f.traces[0], 95, 95, 105, 95, "trait");
  Attendre_trace(f.traces[3], 95, 105, 95, 95, "trait");
}

TEST_F(Symboles, Cote_decalee_sans_tetes_sous_une_unite) {
  auto& f = Dessin();
  f.Cote_decalee(nullptr, 11, 1, 1, 100, 100, 100.5, 100, 100, 100.5, false);
  const auto arc = f.traces.size();
  f.Vider();
  f.Cote_decalee(nullptr, 11, 1, 1, 100, 100, 130, 100, 100, 130, false);
  const auto arc_et_tetes = f.traces.size();
  EXPECT_GT(arc, 0u);
  EXPECT_EQ(arc_et_tetes, 14u + 4u);
  // The barbs of the first head start at the arc's first end.
  EXPECT_NEAR(f.traces[14].x1, 130, 1e-9);
  EXPECT_NEAR(f.traces[14].y1, 100, 1e-9);
}

TEST_F(Symboles, Boite_en_perspective) {
  auto& f = Dessin();
  f.Symbole_bouton(nullptr, 7, 2, 10, 10, 20, 10, 5, 5);
  ASSERT_EQ(f.polygones.size(), 1u);
  EXPECT_EQ(f.polygones[0].xs, (std::vector<double>{10, 30, 35, 35, 15, 10}));
  EXPECT_EQ(f.polygones[0].ys, (std::vector<double>{10, 10, 15, 25, 25, 20}));
  ASSERT_EQ(f.traces.size(), 3u);
  EXPECT_EQ(f.traces[0].code, 21);
}

}  // namespace
