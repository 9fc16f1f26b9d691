// Fixed-end forces of span loads against the work-equivalent loads of the
// cubic beam shapes, classic propped and pinned cases, temperature, weight,
// and the internal forces at a point.

#include "frame/engine/charges.h"
#include "element_essai.h"
#include "frame/engine/element_poutre.h"

#include "foundation/types_calcul.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double L = 4.0;
constexpr double E = 2.0e11;

struct Poutre : Element_essai {
  explicit Poutre(std::int32_t type, std::int32_t code = code_riri) : Element_essai(type, code, L) {
    materiau.propriete[0] = E;
    materiau.propriete[1] = 0.25;
    materiau.propriete[2] = 7800;
    materiau.propriete[3] = 1e-5;
    section.A = 6e-3;
    section.J = 3e-6;
    section.Iyy = 2e-5;
    section.Izz = 7e-5;
    e.negliger_cisaillement = true;
  }
};

// Generalised forces of the 12 dofs for a unit force (qx, qy, qz) and couple
// (mx, my, mz) at x, through the linear and cubic shapes.
void Travail(double x, const double (&q)[6], double (&f)[12]) {
  const double s = x / L;
  const double N1 = 1 - 3 * s * s + 2 * s * s * s, N3 = 3 * s * s - 2 * s * s * s;
  const double N2 = L * (s - 2 * s * s + s * s * s), N4 = L * (-s * s + s * s * s);
  const double d1 = (-6 * s + 6 * s * s) / L, d3 = -d1;
  const double d2 = 1 - 4 * s + 3 * s * s, d4 = -2 * s + 3 * s * s;
  // Axial and twist: linear shapes.
  f[0] += (1 - s) * q[0];
  f[6] += s * q[0];
  f[3] += (1 - s) * q[3];
  f[9] += s * q[3];
  // First plane: v with tz = v'.
  f[1] += N1 * q[1] + d1 * q[5];
  f[5] += N2 * q[1] + d2 * q[5];
  f[7] += N3 * q[1] + d3 * q[5];
  f[11] += N4 * q[1] + d4 * q[5];
  // Second plane: w with ty = -w'.
  f[2] += N1 * q[2] - d1 * q[4];
  f[4] += -N2 * q[2] + d2 * q[4];
  f[8] += N3 * q[2] - d3 * q[4];
  f[10] += -N4 * q[2] + d4 * q[4];
}

// Simpson over [a, b] of the work of a distributed load q(x).
void Travail_reparti(double a, double b, const std::function<void(double, double (&)[6])>& q, double (&f)[12]) {
  const int n = 2000;
  for (int i = 0; i <= n; ++i) {
    const double x = a + (b - a) * i / n;
    const double poids = (b - a) / n / 3 * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    double v[6];
    q(x, v);
    for (double& c : v) c *= poids;
    Travail(x, v, f);
  }
}

}  // namespace

TEST(Charges_poutre, Forces_d_encastrement_egales_au_travail_des_formes_cubiques) {
  const double q1[3] = {1.5e3, -2e3, 3e3}, q2[3] = {-0.5e3, 5e3, 1e3};
  struct Cas {
    const char* nom;
    TCharge* charge;
    std::function<void(double (&)[12])> reference;
  };
  const double a1 = 0.2 * L, a2 = 0.7 * L, a = 0.3 * L;
  auto lineaire = [&](double x0, double x1_) {
    return [&, x0, x1_](double x, double(&v)[6]) {
      for (int k = 0; k < 3; ++k) v[k] = q1[k] + (q2[k] - q1[k]) * (x - x0) / (x1_ - x0);
      v[3] = v[4] = v[5] = 0;
    };
  };
  Cas cas[] = {
      {"uniform", TCharge::Create_uniforme(1, q1),
       [&](double(&f)[12]) {
         Travail_reparti(
             0, L,
             [&](double, double(&v)[6]) {
               for (int k = 0; k < 3; ++k) v[k] = q1[k];
               v[3] = v[4] = v[5] = 0;
             },
             f);
       }},
      {"linear", TCharge::Create_lineaire(1, q1, q2),
       [&](double(&f)[12]) { Travail_reparti(0, L, lineaire(0, L), f); }},
      {"partial", TCharge::Create_partielle(1, q1, q2, a1, a2),
       [&](double(&f)[12]) { Travail_reparti(a1, a2, lineaire(a1, a2), f); }},
      {"point force", TCharge::Create_en_travee(charge_force_travee, q1, a, 1),
       [&](double(&f)[12]) {
         Travail(a, {q1[0], q1[1], q1[2], 0, 0, 0}, f);
       }},
      {"point force at 0", TCharge::Create_en_travee(charge_force_travee, q1, 0, 1),
       [&](double(&f)[12]) {
         Travail(0, {q1[0], q1[1], q1[2], 0, 0, 0}, f);
       }},
      {"point couple", TCharge::Create_en_travee(charge_couple_travee, q1, a, 1),
       [&](double(&f)[12]) {
         Travail(a, {0, 0, 0, q1[0], q1[1], q1[2]}, f);
       }},
      {"distributed couple", TCharge::Create_couple_reparti(1, q1, q2, a1, a2),
       [&](double(&f)[12]) {
         Travail_reparti(
             a1, a2,
             [&](double x, double(&v)[6]) {
               for (int k = 0; k < 3; ++k) v[3 + k] = q1[k] + (q2[k] - q1[k]) * (x - a1) / (a2 - a1);
               v[0] = v[1] = v[2] = 0;
             },
             f);
       }},
  };
  for (Cas& c : cas) {
    Poutre p(8);
    TListe_charges liste;
    liste.Ajouter(c.charge);
    Vecteur_element F;
    p.e.Forces_nodales_equivalentes(liste, F);
    double f[12] = {};
    c.reference(f);
    double echelle = 0;
    for (double x : f) echelle = std::max(echelle, std::fabs(x));
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(F[i], -f[i], 1e-9 * echelle) << c.nom << " dof " << i + 1;
    for (int i = 12; i < 18; ++i) EXPECT_EQ(F[i], 0);
  }
}

TEST(Charges_poutre, Cas_classiques_de_poutres_encastrees_et_articulees) {
  const double q = 1e4;
  struct Cas {
    std::int32_t code;
    double F2, F6, F8, F12;
  };
  const Cas cas[] = {
      {code_riri, -q * L / 2, -q * L * L / 12, -q * L / 2, q * L * L / 12},
      // Pinned at node 1 about z: the propped cantilever.
      {code_pzri, -3 * q * L / 8, 0, -5 * q * L / 8, q * L * L / 8},
      {code_ripz, -5 * q * L / 8, -q * L * L / 8, -3 * q * L / 8, 0},
      {code_roro, -q * L / 2, 0, -q * L / 2, 0},
  };
  for (const Cas& c : cas) {
    Poutre p(8, c.code);
    TListe_charges liste;
    liste.Ajouter(TCharge::Create_uniforme(1, {0, q, 0}));
    Vecteur_element F;
    p.e.Forces_nodales_equivalentes(liste, F);
    EXPECT_NEAR(F[1], c.F2, 1e-9 * q * L) << c.code;
    EXPECT_NEAR(F[5], c.F6, 1e-9 * q * L * L) << c.code;
    EXPECT_NEAR(F[7], c.F8, 1e-9 * q * L) << c.code;
    EXPECT_NEAR(F[11], c.F12, 1e-9 * q * L * L) << c.code;
  }
  // Along z in a space frame: the opposite moment signs.
  Poutre p(8);
  TListe_charges liste;
  liste.Ajouter(TCharge::Create_uniforme(1, {0, 0, q}));
  Vecteur_element F;
  p.e.Forces_nodales_equivalentes(liste, F);
  EXPECT_NEAR(F[2], -q * L / 2, 1e-9 * q * L);
  EXPECT_NEAR(F[8], -q * L / 2, 1e-9 * q * L);
  EXPECT_NEAR(F[4], q * L * L / 12, 1e-9 * q * L * L);
  EXPECT_NEAR(F[10], -q * L * L / 12, 1e-9 * q * L * L);
}

// A pinned bar under q = -1e3 + 500 x, whole-beam or as a partial load over
// it: no resultant, a moment of 2666.67 about node 1, so the supports give
// the couple of two opposite forces of 2666.67 / L.
TEST(Charges_poutre, Barre_articulee_sous_charge_de_resultante_nulle) {
  const double q1[3] = {0, -1e3, 0}, q2[3] = {0, 1e3, 0}, R = 8000.0 / 3 / L;
  for (TCharge* c : {TCharge::Create_lineaire(1, q1, q2), TCharge::Create_partielle(1, q1, q2, 0, L)}) {
    SCOPED_TRACE(c->genre);
    Poutre p(7, code_roro);
    TListe_charges liste;
    liste.Ajouter(c);
    Vecteur_element F;
    p.e.Forces_nodales_equivalentes(liste, F);
    EXPECT_NEAR(F[1], R, 1e-9 * R);
    EXPECT_NEAR(F[7], -R, 1e-9 * R);
    EXPECT_NEAR(F[5], 0, 1e-9 * R * L);
    EXPECT_NEAR(F[11], 0, 1e-9 * R * L);
  }
}

TEST(Charges_poutre, Temperature_donne_la_seule_force_axiale) {
  for (std::int32_t type : {7, 8}) {
    for (std::int32_t genre : {charge_temperature, charge_temperature_poutre}) {
      Poutre p(type);
      TListe_charges liste;
      auto* t = new TCharge(genre);
      t->d[0] = 30;
      liste.Ajouter(t);
      Vecteur_element F;
      p.e.Forces_nodales_equivalentes(liste, F);
      const double N = E * p.section.A * 1e-5 * 30;
      for (int i = 0; i < 18; ++i) {
        const double attendu = i == 0 ? N : i == 6 ? -N : 0;
        EXPECT_NEAR(F[i], attendu, 1e-9 * N) << "dof " << i + 1;
      }
    }
  }
}

TEST(Charges_poutre, Poids_propre_d_une_poutre_horizontale) {
  Poutre p(7);
  TListe_charges poids, uniforme;
  poids.Ajouter(TCharge::Create_poids(1));
  const double g = Parametres_calcul ? Parametres_calcul->acceleration_pesanteur : 10;
  const double q = -7800 * g * p.section.A;
  uniforme.Ajouter(TCharge::Create_uniforme(1, {0, q, 0}));
  Vecteur_element F1, F2;
  p.e.Forces_nodales_equivalentes(poids, F1);
  p.e.Forces_nodales_equivalentes(uniforme, F2);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(F1[i], F2[i], 1e-9 * std::fabs(q) * L * L);
}

TEST(Charges_poutre, Efforts_en_un_point_de_la_poutre_bi_encastree) {
  const double q = 1e4;
  Poutre p(8);
  TListe_charges liste;
  liste.Ajouter(TCharge::Create_uniforme(1, {0, q, 0}));
  liste.Ajouter(TCharge::Create_en_travee(charge_force_travee, {2e3, 0, 0}, L / 4, 1));
  Vecteur_element F;
  p.e.Forces_nodales_equivalentes(liste, F);
  // At X = 0 the part beyond balances the clamp at node 1.
  double P[7] = {0};
  p.e.Efforts_en_un_point(F, liste, P);
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(P[1 + k], -F[k], 1e-9 * q * L * L) << k;
  double M[7] = {L / 2};
  p.e.Efforts_en_un_point(F, liste, M);
  EXPECT_NEAR(M[6], -q * L * L / 24, 1e-9 * q * L * L);
  EXPECT_NEAR(M[2], 0, 1e-9 * q * L);
  // The axial force past the point load is that of the far clamp only.
  EXPECT_NEAR(M[1], F[6], 1e-9);
  double points[2][8] = {{0}, {L / 2}};
  p.e.Efforts_aux_points(2, F, points, liste);
  for (int k = 0; k < 6; ++k) {
    EXPECT_DOUBLE_EQ(points[0][1 + k], P[1 + k]);
    EXPECT_DOUBLE_EQ(points[1][1 + k], M[1 + k]);
  }
}

TEST(Charges_poutre, Troncons_vides_et_bras_nul_n_ajoutent_rien_d_indefini) {
  Poutre p(8);
  const double q1[3] = {0, 1e3, 0}, q2[3] = {0, -1e3, 0};
  struct Cas {
    TCharge* charge;
    double X;
  };
  Cas cas[] = {
      {TCharge::Create_partielle(1, q1, q1, 2, 2), 0},
      {TCharge::Create_couple_reparti(1, q1, q1, 1, 1), 0},
      {TCharge::Create_en_travee(charge_force_travee, q1, L, 1), L},
      {TCharge::Create_partielle(1, q1, q1, 1, 2), 2},
  };
  for (Cas& c : cas) {
    Efforts r;
    p.e.Forces_encastrement(*c.charge, c.X, r);
    for (double x : r) EXPECT_EQ(x, 0);
    delete c.charge;
  }
  // Opposite ends: no resultant, but the couple d^2 (2 qb + qa) / 6.
  TCharge* c = TCharge::Create_partielle(1, q1, q2, 0, L);
  Efforts r;
  p.e.Forces_encastrement(*c, 0, r);
  for (double x : r) EXPECT_TRUE(std::isfinite(x));
  EXPECT_EQ(r[1], 0);
  EXPECT_NEAR(r[5], -1e3 * L * L / 6, 1e-9 * 1e3 * L * L);
  delete c;
}

// 80 point loads on one beam: 60 intervals and two stations about each load
// point, 221 in all, none dropped; the fixed-size table stops at 201.
TEST(Charges_poutre, Stations_le_long_au_dela_de_la_table) {
  Poutre p(7);
  TListe_charges liste;
  liste.Ajouter(TCharge::Create_uniforme(1, {0, -2e3, 0}));
  for (int k = 1; k <= 80; ++k)
    liste.Ajouter(TCharge::Create_en_travee(charge_force_travee, {0, -10, 0}, k * L / 81, 1));
  Vecteur_element F;
  p.e.Forces_nodales_equivalentes(liste, F);
  const std::vector<Station_poutre> s = p.e.Stations_le_long(60, F, liste);
  ASSERT_EQ(s.size(), 61u + 160u);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) EXPECT_LT(s[i][0], s[i + 1][0]) << i;
  const double M0 = 2e3 * L * L;
  for (std::size_t i : {std::size_t{1}, std::size_t{100}, std::size_t{219}}) {
    double P[7] = {s[i][0]};
    p.e.Efforts_en_un_point(F, liste, P);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(s[i][1 + k], P[1 + k], 1e-9 * M0) << i << " " << k;
    // Plane frame, shear neglected: N^2 / 2EA + Mz^2 / 2EI.
    const double e = s[i][1] * s[i][1] / (2 * E * p.section.A) + s[i][6] * s[i][6] / (2 * E * p.section.Izz);
    EXPECT_NEAR(s[i][7], e, 1e-9 * e) << i;
  }
  double t[TElement_poutre::points_maximum][8];
  std::int32_t n = 60;
  p.e.Efforts_le_long(n, F, t, liste);
  EXPECT_EQ(n, TElement_poutre::points_maximum - 1);
  for (std::int32_t i = 0; i < n; ++i) EXPECT_LT(t[i][0], t[i + 1][0]) << i;
}

// Under the table's size both give the same stations.
TEST(Charges_poutre, Stations_le_long_egales_a_la_table_sous_sa_taille) {
  Poutre p(8);
  TListe_charges liste;
  liste.Ajouter(TCharge::Create_uniforme(1, {0, 1e4, -3e3}));
  liste.Ajouter(TCharge::Create_en_travee(charge_force_travee, {2e3, 0, 5e2}, L / 4, 1));
  liste.Ajouter(TCharge::Create_partielle(1, {0, 1e3, 0}, {0, 2e3, 0}, 1, 3));
  Vecteur_element F;
  p.e.Forces_nodales_equivalentes(liste, F);
  const std::vector<Station_poutre> s = p.e.Stations_le_long(70, F, liste);
  double t[TElement_poutre::points_maximum][8];
  std::int32_t n = 70;
  p.e.Efforts_le_long(n, F, t, liste);
  ASSERT_EQ(s.size(), static_cast<std::size_t>(n) + 1);
  EXPECT_EQ(n, 70 + 2 + 4);
  for (std::int32_t i = 0; i <= n; ++i)
    for (int k = 0; k < 8; ++k) EXPECT_EQ(s[static_cast<std::size_t>(i)][k], t[i][k]) << i << " " << k;
}

// A simply supported span loaded over [0, a]: the largest moment is where the
// shear vanishes, x0 = R1 / q with R1 = q a (L - a/2) / L, and is R1^2 / 2q.
// x0 = 1.21875 lies between the stations of the maxima (every 0.2 m).
TEST(Charges_poutre, Moment_maximal_ou_s_annule_l_effort_tranchant) {
  const double q = 1e4, a = 1.5, R1 = q * a * (L - a / 2) / L, x0 = R1 / q;
  Poutre p(7, code_roro);
  TListe_charges liste;
  liste.Ajouter(TCharge::Create_partielle(1, {0, -q, 0}, {0, -q, 0}, 0, a));
  Vecteur_element F;
  p.e.Forces_nodales_equivalentes(liste, F);
  const std::vector<Station_poutre> s = p.e.Stations_le_long(20, F, liste);
  EXPECT_NEAR(s.front()[6], 0, 1e-9 * q);
  EXPECT_NEAR(s.back()[6], 0, 1e-9 * q);
  double x = 0;
  EXPECT_NEAR(p.e.Extreme_le_long(6, F, liste, s, x), R1 * R1 / (2 * q), 1e-9 * q);
  EXPECT_NEAR(x, x0, 1e-9);
  // The shear's extreme stays at its support, R1.
  EXPECT_NEAR(p.e.Extreme_le_long(2, F, liste, s, x), R1, 1e-9 * q);
  EXPECT_NEAR(x, 0, 1e-12);
  p.e.Maxima_efforts(F, liste);
  EXPECT_NEAR(F[17], R1 * R1 / (2 * q), 1e-9 * q);
  EXPECT_NEAR(F[14], R1, 1e-9 * q);
}
