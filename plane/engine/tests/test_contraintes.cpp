// Principal stresses, Von Mises stress and the smoothing store.

#include "plane/engine/contraintes.h"

#include "foundation/tests/dossier_donnees_temporaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Checks the stress formulas on values worked out by hand, then the store that sums element
// stresses at the nodes. The store is filled, read, closed and read again through a second object,
// so both the sums in use and the file left behind are covered.
constexpr double pi = std::numbers::pi;

struct Cas_principal {
  double s11, s22, s12, s1, s2, theta;
};

class Principales : public testing::TestWithParam<Cas_principal> {};

TEST_P(Principales, Contraintes_et_angle) {
  const Cas_principal c = GetParam();
  // The call overwrites its arguments: the normal stresses become the principal ones and the shear
  // becomes the angle, hence the copies.
  double a = c.s11, b = c.s22, t = c.s12;
  Contraintes_principales(a, b, t);
  EXPECT_NEAR(a, c.s1, 1e-12);
  EXPECT_NEAR(b, c.s2, 1e-12);
  EXPECT_NEAR(t, c.theta, 1e-9);
  EXPECT_GE(t, 0);
  EXPECT_LT(t, pi);
}

// Last case: mean 10, half difference 20 and shear 20 give a radius of sqrt(800) and an angle of
// atan2(20, 20) / 2 = pi / 8. A shear of -5 alone gives 3 pi / 4, not -pi / 4, as angles lie in
// [0, pi).
INSTANTIATE_TEST_SUITE_P(
    Cas, Principales,
    testing::Values(Cas_principal{0, 0, 5, 5, -5, pi / 4}, Cas_principal{0, 0, -5, 5, -5, 3 * pi / 4},
                    Cas_principal{100, 0, 0, 100, 0, 0}, Cas_principal{0, 100, 0, 100, 0, pi / 2},
                    // Folded back to 0 within 1e-6 of pi.
                    Cas_principal{100, 0, -1e-10, 100, 0, 0},
                    // Equal normal stresses and no shear.
                    Cas_principal{7, 7, 0, 7, 7, 3 * pi / 4},
                    Cas_principal{30, -10, 20, 10 + std::sqrt(800.0), 10 - std::sqrt(800.0), pi / 8}));

TEST(Von_Mises, Formule_et_ordre) {
  EXPECT_DOUBLE_EQ(Contrainte_Von_Mises(100, 0, 0), 100);
  // sqrt((10^2 + 5^2 + 5^2) / 2) = sqrt(75) = 5 sqrt(3).
  EXPECT_NEAR(Contrainte_Von_Mises(5, -5, 0), 5 * std::sqrt(3.0), 1e-12);
  EXPECT_DOUBLE_EQ(Contrainte_Von_Mises(3, 1, -2), Contrainte_Von_Mises(-2, 3, 1));
}

class Store : public Dossier_donnees_temporaire {};

TEST_F(Store, Sommes_par_genre_et_fichier) {
  const double v[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (std::uint8_t genre : {1, 4}) {
    TContraintes c(genre);
    ASSERT_TRUE(c.Initialiser(3));
    c.Ajouter_element(2, v);
    c.Ajouter_element(2, v);
    TContraintes::Enregistrement r;
    c.Lire(2, r);
    // Two additions double each value kept. Kind 1 keeps positions 0, 1, 2 and 5; kind 4 drops 5
    // and 9.
    const double plan[10] = {2, 4, 6, 0, 0, 12, 0, 0, 0, 0};
    const double plaque[10] = {2, 4, 6, 8, 10, 0, 14, 16, 18, 0};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(r[k], genre == 4 ? plaque[k] : plan[k]) << k;
    ASSERT_TRUE(c.Fermer());
    // Read back from the file after closing.
    TContraintes d(genre);
    d.Lire(2, r);
    EXPECT_EQ(r[0], 2);
    EXPECT_EQ(d.Nombre(), 3);
    // Record 4 lies past the three stored. It must read as zero, and r still held 2 from the read
    // before.
    d.Lire(4, r);
    EXPECT_EQ(r[0], 0);
  }
}

}  // namespace
