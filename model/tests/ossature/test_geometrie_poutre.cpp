// Fibres of beam sections and the normal stresses along a beam, against
// sigma = N / A + My z / Iyy - Mz y / Izz worked by hand.

#include "model/tests/ossature_essai.h"
#include "model/tests/outils_sections.h"

#include "model/ossature/geometrie_poutre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Geometrie_poutre = Ossature_essai;
using P = TSection_poutre;

// Dimensions are given in millimetres and stored in metres: {200, 400} becomes 0.2 by 0.4. The
// list for the second end is for variable sections; left empty, it leaves that end unset. Geometry
// is built last, from everything set before.
void Definir_forme(TSection_poutre& s, std::uint8_t type, int code, std::initializer_list<double> debut,
                   std::initializer_list<double> fin = {}) {
  s.Logo = static_cast<std::int8_t>(code);
  s.Definir_type(type);
  s.Definir_dimensions(Dimensions_mm(code, debut));
  if (fin.size() > 0) s.Definir_dimensions_fin(Dimensions_mm(code, fin));
  s.Construire_geometrie();
}

// One station at x with N, Mt, My, Mz.
void Station(Efforts_station& e, double x, double N, double Mt, double My, double Mz) {
  // Cleared first because entries 2 and 3, which no argument fills, would otherwise hold
  // indeterminate values.
  for (double& v : e) v = 0;
  e[0] = x;
  e[1] = N;
  e[4] = Mt;
  e[5] = My;
  e[6] = Mz;
}

}  // namespace

TEST_F(Geometrie_poutre, Rectangle_donne_ses_coins_et_le_premier_encore) {
  TSection_poutre& s = Section(1);
  Definir_forme(s, P::parametree, 5, {200, 400});
  TGeometrie_poutre g(s);
  g.Construire_fibres();
  // Four corners and the first one repeated, which closes the outline; the exact comparisons below
  // rely on the last being a true copy.
  ASSERT_EQ(g.Fibres.nombre, 5);
  EXPECT_EQ(g.Fin_contour(1), 5);
  double y0, z0, y4, z4;
  g.Fibres.Fibre(1)->Debut(y0, z0);
  g.Fibres.Fibre(5)->Debut(y4, z4);
  EXPECT_EQ(y0, y4);
  EXPECT_EQ(z0, z4);
  // The argument is the position along the beam as a fraction of its length, 0 for the first end
  // and 1 for the second.
  EXPECT_NEAR(g.Y_maximum(0), 0.1, 1e-12);
  EXPECT_NEAR(g.Z_minimum(1), -0.2, 1e-12);
}

TEST_F(Geometrie_poutre, Contraintes_extremes_d_un_rectangle) {
  TSection_poutre& s = Section(1);
  Definir_forme(s, P::parametree, 5, {200, 400});
  EXPECT_NEAR(s.Valeur(P::IYY, 1), 0.2 * 0.4 * 0.4 * 0.4 / 12, 1e-15);
  TGeometrie_poutre g(s);
  g.Construire_fibres();
  const double L = 4;
  const double x[2] = {0, 2}, N[2] = {8e4, 8e4}, My[2] = {1e4, 0}, Mz[2] = {0, 5e3};
  double min[2], max[2];
  // The second argument is the index of the last station, not their number: 1 covers both. At the
  // first, N / A = 8e4 / 0.08 = 1e6, and bending adds or takes away 1e4 * 0.2 / 1.0667e-3 =
  // 1.875e6.
  g.Contraintes_normales(true, 1, L, x, N, My, Mz, min, max);
  EXPECT_NEAR(min[0], 1e6 - 1.875e6, 1e-6);
  EXPECT_NEAR(max[0], 1e6 + 1.875e6, 1e-6);
  // Mz over Izz = 0.4 * 0.2^3 / 12 at y = 0.1.
  EXPECT_NEAR(max[1], 1e6 + 5e3 * 0.1 / (0.4 * 0.008 / 12), 1e-6);
  // With false the N / A part is dropped, leaving bending alone, equal and opposite on the two
  // faces.
  g.Contraintes_normales(false, 0, L, x, N, My, Mz, min, max);
  EXPECT_NEAR(min[0], -1.875e6, 1e-6);
  EXPECT_NEAR(max[0], 1.875e6, 1e-6);

  Efforts_station e[1];
  Station(e[0], 1, 8e4, 0, 1e4, 0);
  double smax[1];
  g.Contrainte_maximale(0, e, L, smax);
  EXPECT_NEAR(smax[0], 2.875e6, 1e-6);
  double combinee[1];
  g.Contraintes_combinees(0, e, L, combinee);
  // The rectangle gives 0 here although its normal stress reaches 2.875e6; the tube below is the
  // case with a combined value.
  EXPECT_EQ(combinee[0], 0);
}

TEST_F(Geometrie_poutre, Profil_en_I_atteint_le_bord_de_ses_semelles) {
  TSection_poutre& s = Section(2);
  // h 200 along y, flanges 100 wide along z: the flange tips lie at
  // y = +-0.1, z = +-0.05.
  Definir_forme(s, P::parametree, 8, {200, 100, 6, 10});
  // Each rectangle is y from, y to, z from, z to: flange, web, flange. Their summed inertias check
  // the section's own by another route.
  const Rectangles r({{-0.1, -0.09, -0.05, 0.05}, {-0.09, 0.09, -0.003, 0.003}, {0.09, 0.1, -0.05, 0.05}});
  EXPECT_NEAR(s.Valeur(P::IZZ, 1), r.Izz, 1e-12);
  EXPECT_NEAR(s.Valeur(P::IYY, 1), r.Iyy, 1e-12);
  TGeometrie_poutre g(s);
  g.Construire_fibres();
  Efforts_station e[1];
  Station(e[0], 0, -1e4, 0, 2e3, 3e3);
  double min[1], max[1];
  g.Contraintes_extremes(true, 0, 1, e, min, max);
  // A flange tip is farthest in both y and z, so the two bending stresses simply add there. By
  // symmetry the opposite tip has the same sum with the other sign, and N / A shifts both.
  const double attendu = 2e3 * 0.05 / r.Iyy + 3e3 * 0.1 / r.Izz;
  EXPECT_NEAR(max[0], -1e4 / r.A + attendu, 1e-6 * attendu);
  EXPECT_NEAR(min[0], -1e4 / r.A - attendu, 1e-6 * attendu);
}

TEST_F(Geometrie_poutre, Profil_en_T_dissymetrique) {
  TSection_poutre& s = Section(3);
  // T: 200 high along y, flange 100 x 10, web 6.
  Definir_forme(s, P::parametree, 11, {200, 100, 6, 10});
  const double A = 0.1 * 0.01 + 0.19 * 0.006;
  const double yf = 0.1 * 0.01 * 0.005, yw = 0.19 * 0.006 * (0.01 + 0.095);
  // Measured from the flange's outer face: A = 0.00214 and yG = 1.247e-4 / 0.00214, about 0.0583,
  // which leaves 0.1417 to the foot of the web.
  const double yG = (yf + yw) / A;
  // Stops the test if the area differs, since yG rests on the same dimensions.
  ASSERT_NEAR(s.Valeur(P::AIRE, 1), A, 1e-12);
  TGeometrie_poutre g(s);
  g.Construire_fibres();
  // The two extremes in y lie at distances yG and 0.2 - yG, whichever side
  // the shape puts its flange.
  const double a = std::fabs(g.Y_maximum(0)), b = std::fabs(g.Y_minimum(0));
  EXPECT_NEAR(std::min(a, b), std::min(yG, 0.2 - yG), 1e-9);
  EXPECT_NEAR(std::max(a, b), std::max(yG, 0.2 - yG), 1e-9);
  Efforts_station e[1];
  Station(e[0], 0, 0, 0, 0, 1e3);
  double min[1], max[1];
  g.Contraintes_extremes(false, 0, 1, e, min, max);
  const double Izz = s.Valeur(P::IZZ, 1);
  // Sorting the two magnitudes makes the check independent of the flange's side. The larger stress
  // is at the web's foot, about 2.4 times the other.
  EXPECT_NEAR(std::max(-min[0], max[0]), 1e3 * std::max(yG, 0.2 - yG) / Izz, 1e-3);
  EXPECT_NEAR(std::min(-min[0], max[0]), 1e3 * std::min(yG, 0.2 - yG) / Izz, 1e-3);
}

TEST_F(Geometrie_poutre, Tube_et_contrainte_combinee) {
  TSection_poutre& s = Section(4);
  Definir_forme(s, P::parametree, 2, {100, 10});
  // For a round section the torsion constant is the polar inertia, Iyy + Izz = 2 Izz. It must be
  // set before J is read on the next line.
  s.Definir_propriete_constante(P::TORSION, 2 * s.Valeur(P::IZZ, 1));
  const double Izz = s.Valeur(P::IZZ, 1), J = s.Valeur(P::TORSION, 1);
  constexpr double pi = std::numbers::pi;
  EXPECT_NEAR(Izz, pi * (std::pow(0.05, 4) - std::pow(0.04, 4)) / 4, 1e-12);
  TGeometrie_poutre g(s);
  g.Construire_fibres();
  // 40 parts on each circle, each closed.
  EXPECT_EQ(g.Fin_contour(1), 42);
  Efforts_station e[2];
  Station(e[0], 0, 0, 0, 3e3, 4e3);
  Station(e[1], 1, 0, 600, 3e3, 4e3);
  double min[2], max[2], s_comb[2];
  g.Contraintes_extremes(true, 1, 2, e, min, max);
  const double sM = 5e3 * 0.05 / Izz;
  EXPECT_NEAR(max[0], sM, 1e-6 * sM);
  EXPECT_NEAR(min[0], -sM, 1e-6 * sM);
  g.Contraintes_combinees(1, e, 2, s_comb);
  // No torque at this station, so the combined stress falls back to the bending stress.
  EXPECT_NEAR(s_comb[0], sM, 1e-6 * sM);
  const double tau = 600 * 0.05 / J;
  // Von Mises: bending of about 86.3e6 with a shear of about 5.2e6 gives about 86.7e6.
  EXPECT_NEAR(s_comb[1], std::sqrt(sM * sM + 3 * tau * tau), 1e-6 * sM);
}

TEST_F(Geometrie_poutre, Section_variable_suit_ses_deux_bouts) {
  TSection_poutre& s = Section(5);
  Definir_forme(s, P::variable, 5, {200, 400}, {200, 800});
  TGeometrie_poutre g(s);
  g.Construire_fibres();
  // Still five fibres, not ten: one fibre runs the whole length and carries its position at both
  // ends.
  ASSERT_EQ(g.Fibres.nombre, 5);
  EXPECT_NEAR(g.Z_maximum(0), 0.2, 1e-12);
  EXPECT_NEAR(g.Z_maximum(1), 0.4, 1e-12);
  // Heights vary linearly between the ends: halfway from 0.2 to 0.4 is 0.3.
  EXPECT_NEAR(g.Z_maximum(0.5), 0.3, 1e-12);
  // At mid-length the interpolated Iyy of a 200 x 600 rectangle.
  const double x[1] = {1.5}, N[1] = {0}, My[1] = {1e4}, Mz[1] = {0};
  double min[1], max[1];
  g.Contraintes_normales(false, 0, 3, x, N, My, Mz, min, max);
  // Inertia has to come from the interpolated 0.6 height, 0.0036, giving about 833e3. Averaging
  // the inertias of the two ends would give 0.0048 and only 625e3.
  EXPECT_NEAR(max[0], 1e4 * 0.3 / (0.2 * 0.216 / 12), 1e-3);
}

TEST_F(Geometrie_poutre, Section_sans_contour_sans_fibres) {
  TSection_poutre& s = Section(6);
  // An area without a shape: there is no outline to take fibres from.
  s.Definir_propriete_constante(P::AIRE, 1);
  TGeometrie_poutre g(s);
  g.Construire_fibres();
  EXPECT_EQ(g.Fibres.nombre, 0);
  Efforts_station e[1];
  Station(e[0], 0, 1e3, 0, 1, 1);
  double min[1], max[1];
  g.Contraintes_extremes(true, 0, 1, e, min, max);
  // Without fibres the result is 0, not N / A = 1e3, even though the area is known.
  EXPECT_EQ(min[0], 0);
  EXPECT_EQ(max[0], 0);
  EXPECT_EQ(g.Y_maximum(0), 0);
}

TEST_F(Geometrie_poutre, Propriete_nulle_ne_donne_pas_nan) {
  TSection_poutre& s = Section(7);
  Definir_forme(s, P::parametree, 5, {200, 400});
  // Overrides the inertia the shape had just produced, so it must come after Definir_forme.
  s.Definir_propriete_constante(P::IYY, 0);
  TGeometrie_poutre g(s);
  g.Construire_fibres();
  Efforts_station e[1];
  Station(e[0], 0, 8e4, 0, 1e4, 0);
  double min[1], max[1];
  g.Contraintes_extremes(true, 0, 1, e, min, max);
  // The My term is left out rather than divided by zero, so both extremes are N / A = 8e4 / 0.08.
  EXPECT_DOUBLE_EQ(min[0], 1e6);
  EXPECT_DOUBLE_EQ(max[0], 1e6);
}
