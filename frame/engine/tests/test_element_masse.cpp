// Beam element mass and geometric stiffness against the classical
// consistent matrices, and released pieces under a rigid rotation.

#include "element_essai.h"
#include "frame/engine/element_poutre.h"

#include "frame/engine/charges.h"
#include "model/structure/materiaux.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Both the element and the reference matrices below read this length, so they agree only while
// each Piece is built with it.
constexpr double L = 2.5;
constexpr double rho = 7850;

// Iyy and Izz differ, and J is not their sum, so an exchange of planes or a wrong twist inertia
// shows up in the comparisons.
struct Piece : Element_essai {
  explicit Piece(std::int32_t type, std::int32_t code = code_riri) : Element_essai(type, code, L) {
    materiau.propriete[0] = 2.1e11;
    materiau.propriete[1] = 0.3;
    materiau.propriete[2] = rho;
    section.A = 5e-3;
    section.J = 2e-6;
    section.Iyy = 3e-5;
    section.Izz = 8e-5;
  }
};

using Matrice12 = double[12][12];

// The Poser_ functions add to R and a local Matrice12 starts undefined, so each reference is
// emptied first.
void Vider(Matrice12& R) {
  for (auto& l : R)
    for (double& x : l) x = 0;
}

// Adds a 4 x 4 bending matrix (v1, t1, v2, t2) on the dofs d, with the
// rotations' sign s (-1 where the rotation is minus the slope).
void Poser_plan(Matrice12& R, const std::int32_t (&d)[4], double s, const double (&P)[4][4]) {
  // Only the terms coupling a translation with a rotation change sign with s: 22 L becomes -22 L,
  // while 4 L^2 is multiplied by s twice and stays.
  const double signe[4] = {1, s, 1, s};
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) R[d[a] - 1][d[b] - 1] += signe[a] * signe[b] * P[a][b];
}

// (v1, t1, v2, t2) matrices times their factor.
void Masse_flexion(double f, double (&P)[4][4]) {
  // A unit translation of both ends picks 156 + 54 + 54 + 156 = 420, so a factor of rho A L / 420
  // gives back the whole mass.
  const double M[4][4] = {{156, 22 * L, 54, -13 * L},
                          {22 * L, 4 * L * L, 13 * L, -3 * L * L},
                          {54, 13 * L, 156, -22 * L},
                          {-13 * L, -3 * L * L, -22 * L, 4 * L * L}};
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) P[a][b] = f * M[a][b];
}
void Matrice_30(double f, double (&P)[4][4]) {
  const double M[4][4] = {{36, 3 * L, -36, 3 * L},
                          {3 * L, 4 * L * L, -3 * L, -L * L},
                          {-36, -3 * L, 36, -3 * L},
                          {3 * L, -L * L, -3 * L, 4 * L * L}};
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) P[a][b] = f * M[a][b];
}
// Here d is the 1-based dof at the first node, its partner at the second being d + 6. The four
// terms add up to 6 f, hence the sixth of the total that callers pass.
void Poser_lineaire(Matrice12& R, std::int32_t d, double f) {
  R[d - 1][d - 1] += 2 * f;
  R[d + 5][d + 5] += 2 * f;
  R[d - 1][d + 5] += f;
  R[d + 5][d - 1] += f;
}

void Comparer(const Matrice_element& K, const Matrice12& R) {
  // The tolerance follows the largest reference term, so that terms expected to be zero still
  // allow for rounding.
  double echelle = 0;
  for (const auto& l : R)
    for (double x : l) echelle = std::max(echelle, std::fabs(x));
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) EXPECT_NEAR(Terme(K, i, j), R[i - 1][j - 1], 1e-12 * echelle) << i << ", " << j;
}

constexpr std::int32_t plan_1[4] = {2, 6, 8, 12};
constexpr std::int32_t plan_2[4] = {3, 5, 9, 11};

// End forces of a beam under an axial force P (tension positive).
void Effort_normal(double P, Vecteur_element& F) {
  for (double& x : F) x = 0;
  // Tension pulls the first node backwards and the second forwards along the beam.
  F[0] = -P;
  F[6] = P;
}

double Forme_quadratique(const Matrice_element& M, const double (&u)[12]) {
  double s = 0;
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) s += u[i - 1] * Terme(M, i, j) * u[j - 1];
  return s;
}

}  // namespace

TEST(Masse_element, Riri_egale_la_masse_coherente_classique) {
  Piece p(8);
  Matrice_element M;
  p.e.Masse_locale(M);
  const TSection_prismatique& s = p.section;
  Matrice12 R;
  Vider(R);
  Poser_lineaire(R, 1, rho * s.A * L / 6);
  // Twist inertia takes the polar moment Iyy + Izz = 1.1e-4, not the torsion constant J = 2e-6.
  Poser_lineaire(R, 4, rho * (s.Iyy + s.Izz) * L / 6);
  double P[4][4], Q[4][4];
  Masse_flexion(rho * s.A * L / 420, P);
  Poser_plan(R, plan_1, 1, P);
  Poser_plan(R, plan_2, -1, P);
  // Rotary inertia depends on the bending plane, Izz in the first and Iyy in the second, whereas
  // the translational part above is the same in both.
  Matrice_30(rho * s.Izz / (30 * L), Q);
  Poser_plan(R, plan_1, 1, Q);
  Matrice_30(rho * s.Iyy / (30 * L), Q);
  Poser_plan(R, plan_2, -1, Q);
  Comparer(M, R);
}

TEST(Masse_element, Barres_et_cables_portent_une_masse_lineaire_transversale) {
  for (std::int32_t code : {code_roro, code_cabl}) {
    SCOPED_TRACE(code);
    Piece p(8, code);
    Matrice_element M;
    p.e.Masse_locale(M);
    Matrice12 R;
    Vider(R);
    // Only the three translations carry mass; the rotation terms of R stay zero and are compared
    // too.
    for (std::int32_t d : {1, 2, 3}) Poser_lineaire(R, d, rho * p.section.A * L / 6);
    Comparer(M, R);
  }
}

TEST(Masse_element, Cadre_plan_sans_torsion_ni_second_plan) {
  Piece p(7);
  Matrice_element M;
  p.e.Masse_locale(M);
  for (std::int32_t d : {3, 4, 5, 9, 10, 11})
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(Terme(M, d, j), 0) << d << ", " << j;
}

TEST(Rigidite_geometrique_element, Riri_sous_effort_normal) {
  // Compression, so the stiffness is negative: the first transverse diagonal term is 36 P / (30 L)
  // = -177600.
  const double P = -3.7e5;
  Piece p(8);
  Vecteur_element F;
  Effort_normal(P, F);
  TListe_charges aucune;
  Matrice_element K;
  p.e.Rigidite_geometrique(F, aucune, K);
  Matrice12 R;
  Vider(R);
  double Q[4][4];
  Matrice_30(P / (30 * L), Q);
  Poser_plan(R, plan_1, 1, Q);
  Poser_plan(R, plan_2, -1, Q);
  // Twist stiffness is P times the squared polar radius of gyration over L: 0.022 * -3.7e5 / 2.5 =
  // -3256.
  const double r = (p.section.Iyy + p.section.Izz) * P / p.section.A / L;
  R[3][3] = R[9][9] = r;
  R[3][9] = R[9][3] = -r;
  Comparer(K, R);
}

TEST(Rigidite_geometrique_element, Sans_effort_elle_est_nulle) {
  Piece p(8);
  Vecteur_element F = {};
  TListe_charges aucune;
  Matrice_element K;
  p.e.Rigidite_geometrique(F, aucune, K);
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(Terme(K, i, j), 0);
}

// A piece released at one end turned rigidly about its first node by a
// unit angle: kinetic energy of the rigid rotation, and P L of the slope.
TEST(Masse_element, Piece_liberee_tourne_rigidement) {
  struct Cas {
    std::int32_t code;
    int plan;  // 1: v, tz; 2: w, ty
  };
  for (const Cas c : {Cas{code_ripz, 1}, Cas{code_pzri, 1}, Cas{code_ripy, 2}, Cas{code_pyri, 2}}) {
    SCOPED_TRACE(c.code);
    Piece p(8, c.code);
    double u[12] = {};
    // v = x tz; w = -x ty.
    if (c.plan == 1) {
      // Both end rotations follow the rigid motion, the released one included, so the piece stays
      // straight.
      u[5] = u[11] = 1;
      u[7] = L;
    } else {
      u[4] = u[10] = 1;
      u[8] = -L;
    }
    Matrice_element M;
    p.e.Masse_locale(M);
    const double I = c.plan == 1 ? p.section.Izz : p.section.Iyy;
    // Integral of rho A x^2 plus the rotary inertia: 204.43 + 1.57 in the first plane.
    const double attendu = rho * p.section.A * L * L * L / 3 + rho * I * L;
    EXPECT_NEAR(Forme_quadratique(M, u), attendu, 1e-12 * attendu);
    const double P = 1e5;
    Vecteur_element F;
    Effort_normal(P, F);
    TListe_charges aucune;
    Matrice_element K;
    p.e.Rigidite_geometrique(F, aucune, K);
    EXPECT_NEAR(Forme_quadratique(K, u), P * L, 1e-12 * P * L);
  }
}

TEST(Rigidite_geometrique_element, Ressort_selon_son_allongement) {
  Piece p(8, code_resl);
  p.e.raideur_ressort = 2e6;
  p.e.allongement_ressort = 1e-3;
  Vecteur_element F = {};
  TListe_charges aucune;
  Matrice_element K;
  p.e.Rigidite_geometrique(F, aucune, K);
  // The end forces are zero, so the stiffness comes from the spring's own force: 2000 / 2.5 = 800.
  const double g = 2e6 * 1e-3 / L;
  Matrice12 R;
  Vider(R);
  for (std::int32_t d : {2, 3}) {
    R[d - 1][d - 1] = R[d + 5][d + 5] = g;
    R[d - 1][d + 5] = R[d + 5][d - 1] = -g;
  }
  Comparer(K, R);
  // K still holds the previous terms, so this also requires the call to replace them rather than
  // add to them.
  p.e.allongement_ressort = 0;
  p.e.Rigidite_geometrique(F, aucune, K);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(Terme(K, i, i), 0);
}
