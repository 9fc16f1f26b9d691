// The ten parametric shapes against closed forms (composite areas about the
// centroid worked out by hand), refused dimensions, texts and the list.

#include "poutre_essai.h"

#include "beam/sections_flexion.h"
#include "foundation/textes.h"

namespace {

// Checks what TSection derives from a shape number, an orientation and up to six dimensions. Each
// Cas_forme gives one run of the parameterised test: its millimetres are turned into metres,
// Calculer fills the properties, and these are scaled back to the table's units. The inputs must
// be set before Calculer, and it must be called again after they change, as the designation test
// does when it reuses one section for two shapes.
struct Cas_forme {
  const char* nom;
  std::int32_t genre;
  std::array<double, 6> mm;
  std::int32_t orientation;
  double aire_cm2;
  double inertie_cm4;
  double v_sup_mm;
  double v_inf_mm;
};

class Formes : public Poutre_essai, public ::testing::WithParamInterface<Cas_forme> {};

TEST_P(Formes, Proprietes_des_formules_fermees) {
  const auto& c = GetParam();
  TSection s;
  s.genre = c.genre;
  s.orientation = c.orientation;
  for (std::size_t i = 0; i < 6; ++i) s.dimensions[i] = c.mm[i] / 1000;
  ASSERT_TRUE(s.Calculer());
  // The two factors of 1e-3 make a relative tolerance of 1e-6, the same as for the inertia below.
  EXPECT_NEAR(s.aire * 1e4, c.aire_cm2, 1e-3 * c.aire_cm2 * 1e-3);
  EXPECT_NEAR(s.inertie * 1e8, c.inertie_cm4, 1e-6 * c.inertie_cm4);
  EXPECT_NEAR(s.v_sup * 1000, c.v_sup_mm, 1e-3);
  EXPECT_NEAR(s.v_inf * 1000, c.v_inf_mm, 1e-3);
  EXPECT_EQ(s.nom, Message_numero(TSection::Message_titre(c.genre)));
}

INSTANTIATE_TEST_SUITE_P(
    Dix_formes, Formes,
    ::testing::Values(Cas_forme{"cercle", 1, {100}, 0, 78.5398163, 490.873852, 50, 50},
                      Cas_forme{"tube", 2, {100, 10}, 0, 28.2743339, 289.811922, 50, 50},
                      Cas_forme{"carre", 3, {100}, 0, 100, 833.333333, 50, 50},
                      Cas_forme{"carre_creux", 4, {100, 10}, 0, 36, 492, 50, 50},
                      Cas_forme{"rectangle", 5, {200, 100}, 0, 200, 6666.666667, 100, 100},
                      Cas_forme{"rectangle_creux", 6, {200, 100, 10}, 0, 56, 2778.666667, 100, 100},
                      Cas_forme{"i", 7, {200, 100, 6, 10}, 0, 30.8, 2098.266667, 100, 100},
                      Cas_forme{"i_faible", 7, {200, 100, 6, 10}, 90, 30.8, 166.990667, 50, 50},
                      Cas_forme{
                          "i_dissymetrique", 8, {200, 100, 200, 10, 10, 20}, 0, 67, 3588.359453, 138.283582, 61.716418},
                      Cas_forme{"t", 9, {100, 100, 10, 10}, 0, 19, 180.004386, 71.315789, 28.684211},
                      Cas_forme{"t_retourne", 9, {100, 100, 10, 10}, 180, 19, 180.004386, 28.684211, 71.315789},
                      Cas_forme{"u", 10, {100, 50, 10, 5}, 0, 14, 24.023810, 37.857143, 12.142857}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Poutre_essai, Dimensions_impossibles_refusent_la_section) {
  struct Cas {
    std::int32_t genre;
    std::array<double, 6> m;
  } cas[] = {{2, {0.1, 0.05}},
             {4, {0.1, 0.05}},
             {7, {0.2, 0.1, 0.1, 0.01}},
             {7, {0.2, 0.1, 0.006, 0.1}},
             {8, {0.2, 0.1, 0.1, 0.01, 0.1, 0.1}},
             {9, {0.1, 0.1, 0.1, 0.01}},
             {10, {0.1, 0.05, 0.05, 0.05}},
             {11, {0.1}}};
  // Equality is already refused: a 0.1 tube with a 0.05 wall has no hole left, and two 0.1 flanges
  // fill the whole 0.2 height of the I. Shape 11 does not exist. The area stays 0 after a refusal.
  for (const auto& c : cas) {
    TSection s;
    s.genre = c.genre;
    s.dimensions = c.m;
    EXPECT_FALSE(s.Calculer()) << c.genre;
    EXPECT_EQ(s.aire, 0) << c.genre;
  }
}

TEST_F(Poutre_essai, Designation_et_texte_de_fibre) {
  TSection s;
  s.genre = 7;
  s.dimensions = {0.2, 0.1, 0.0056, 0.0085};
  ASSERT_TRUE(s.Calculer());
  EXPECT_EQ(s.designation, "H = 200.0  L = 100.0  tw = 5.6  tf = 8.5 (mm)");
  s.genre = 1;
  s.dimensions = {0.1};
  ASSERT_TRUE(s.Calculer());
  EXPECT_EQ(s.designation, "D = 100.00 (mm)");
  // The modulus is the inertia over the fibre distance: 490.87 cm4 / 5 cm = 98.17 cm3.
  EXPECT_EQ(s.Texte_fibre('s'), Message_numero(1222) + " : VY = 50.00 mm   Wel.Z = 98.17 cm3");
  TSection vide;
  // With no fibre distance to divide by, the modulus is 0 and its place in the text is left blank.
  EXPECT_EQ(vide.Texte_fibre('I'), Message_numero(1223) + " : VY = 0.00 mm   Wel.Z = ");
  EXPECT_EQ(vide.Module_elastique(), 0);
}

TEST_F(Poutre_essai, Premiere_identique_et_distance_max) {
  TSections l;
  auto fabriquer = [](double d) {
    auto* s = new TSection(1, 2);
    s->genre = 1;
    s->dimensions[0] = d;
    s->Calculer();
    return s;
  };
  l.Ajouter(fabriquer(0.1));
  l.Ajouter(fabriquer(0.2));
  l.Ajouter(fabriquer(0.1));
  // The search returns the lowest number with the same section, or the section's own number when
  // none before it matches.
  EXPECT_EQ(l.Premiere_identique(3), 1);
  EXPECT_EQ(l.Premiere_identique(2), 2);
  EXPECT_DOUBLE_EQ(l.Distance_max(), 0.1);
  // Number 0 gives an empty section that can be read, while a number past the end gives null.
  EXPECT_NE(l.Section(0), nullptr);
  EXPECT_EQ(l.Section(0)->inertie, 0);
  EXPECT_EQ(l.Section(4), nullptr);
}

}  // namespace
