// Beam element stiffness against the textbook Euler-Bernoulli and Timoshenko
// matrices, releases, the spring element and the passage to global axes.

#include "element_essai.h"
#include "frame/engine/element_poutre.h"

#include "foundation/types_calcul.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double L = 3.0;
constexpr double E = 2.1e11;
constexpr double nu = 0.3;

struct Poutre_essai : Element_essai {
  explicit Poutre_essai(std::int32_t type, std::int32_t code = code_riri) : Element_essai(type, code, L) {
    materiau.propriete[0] = E;
    materiau.propriete[1] = nu;
    materiau.propriete[2] = 7850;
    materiau.propriete[3] = 1.2e-5;
    section.A = 5e-3;
    section.J = 2e-6;
    section.Iyy = 3e-5;
    section.Izz = 8e-5;
    section.kyy = section.kzz = 1;
    e.negliger_cisaillement = true;
  }
  double G() const { return E / 2 / (1 + nu); }
};

// The classical 12 x 12 matrix of a prismatic beam in local axes, with the
// shear parameters phi_y (first plane) and phi_z (second plane).
void Matrice_classique(double A, double J, double Iyy, double Izz, double G, double phy, double phz,
                       double (&K)[12][12]) {
  for (auto& l : K)
    for (double& x : l) x = 0;
  auto poser = [&K](int i, int j, double v) { K[i - 1][j - 1] = K[j - 1][i - 1] = v; };
  const double a = E * A / L;
  poser(1, 1, a);
  poser(7, 7, a);
  poser(1, 7, -a);
  const double t = G * J / L;
  poser(4, 4, t);
  poser(10, 10, t);
  poser(4, 10, -t);
  // First plane: v (2, 8), tz (6, 12).
  {
    const double c = E * Izz / (1 + phy);
    poser(2, 2, 12 * c / (L * L * L));
    poser(8, 8, 12 * c / (L * L * L));
    poser(2, 8, -12 * c / (L * L * L));
    poser(2, 6, 6 * c / (L * L));
    poser(2, 12, 6 * c / (L * L));
    poser(6, 8, -6 * c / (L * L));
    poser(8, 12, -6 * c / (L * L));
    poser(6, 6, (4 + phy) * c / L);
    poser(12, 12, (4 + phy) * c / L);
    poser(6, 12, (2 - phy) * c / L);
  }
  // Second plane: w (3, 9), ty (5, 11), opposite coupling.
  {
    const double c = E * Iyy / (1 + phz);
    poser(3, 3, 12 * c / (L * L * L));
    poser(9, 9, 12 * c / (L * L * L));
    poser(3, 9, -12 * c / (L * L * L));
    poser(3, 5, -6 * c / (L * L));
    poser(3, 11, -6 * c / (L * L));
    poser(5, 9, 6 * c / (L * L));
    poser(9, 11, 6 * c / (L * L));
    poser(5, 5, (4 + phz) * c / L);
    poser(11, 11, (4 + phz) * c / L);
    poser(5, 11, (2 - phz) * c / L);
  }
}

void Comparer(const Matrice_element& K, const double (&R)[12][12], double tol) {
  double echelle = 0;
  for (auto& l : R)
    for (double x : l) echelle = std::max(echelle, std::fabs(x));
  for (int i = 1; i <= 18; ++i)
    for (int j = 1; j <= 18; ++j) {
      const double attendu = (i <= 12 && j <= 12) ? R[i - 1][j - 1] : 0;
      const double tol_terme = std::max(tol * std::fabs(attendu), 1e-12 * echelle);
      EXPECT_NEAR(Terme(K, i, j), attendu, tol_terme) << "term " << i << ", " << j;
    }
}

}  // namespace

TEST(Element_poutre, Rigidite_egale_la_matrice_d_euler_bernoulli) {
  Poutre_essai p(8);
  Matrice_element K;
  p.e.Rigidite_locale(K);
  double R[12][12];
  Matrice_classique(p.section.A, p.section.J, p.section.Iyy, p.section.Izz, p.G(), 0, 0, R);
  Comparer(K, R, 1e-10);
  EXPECT_NEAR(Terme(K, 8, 12), -6 * E * p.section.Izz / (L * L), 1e-3);
  EXPECT_NEAR(Terme(K, 9, 11), 6 * E * p.section.Iyy / (L * L), 1e-3);
}

TEST(Element_poutre, Rigidite_egale_la_matrice_de_timoshenko) {
  Poutre_essai p(8);
  p.e.negliger_cisaillement = false;
  p.section.kzz = 0.5;
  Matrice_element K;
  p.e.Rigidite_locale(K);
  const double G = p.G(), A = p.section.A;
  const double phy = 12 * E * p.section.Izz / (G * A * 1.0 * L * L);
  const double phz = 12 * E * p.section.Iyy / (G * A * 0.5 * L * L);
  double R[12][12];
  Matrice_classique(A, p.section.J, p.section.Iyy, p.section.Izz, G, phy, phz, R);
  Comparer(K, R, 1e-10);
}

TEST(Element_poutre, Coefficient_de_cisaillement_minuscule_ignore_le_cisaillement) {
  Poutre_essai p(8);
  p.e.negliger_cisaillement = false;
  p.section.kyy = p.section.kzz = 1e-7;
  Matrice_element K;
  p.e.Rigidite_locale(K);
  double R[12][12];
  Matrice_classique(p.section.A, p.section.J, p.section.Iyy, p.section.Izz, p.G(), 0, 0, R);
  Comparer(K, R, 1e-10);
}

TEST(Element_poutre, Types_plans_n_ont_que_leurs_termes) {
  struct Cas {
    std::int32_t type;
    std::int32_t code;
    int nuls[8];
  };
  const Cas cas[] = {
      {7, code_riri, {3, 4, 5, 9, 10, 11, 0, 0}}, {9, code_riri, {1, 7, 3, 5, 9, 11, 0, 0}},
      {8, code_roro, {2, 3, 4, 5, 6, 8, 9, 10}},  {8, code_cabl, {2, 3, 4, 5, 6, 8, 9, 10}},
      {9, code_roro, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Cas& c : cas) {
    Poutre_essai p(c.type, c.code);
    Matrice_element K;
    p.e.Rigidite_locale(K);
    for (int d : c.nuls) {
      if (d == 0) continue;
      for (int j = 1; j <= 18; ++j) {
        EXPECT_EQ(Terme(K, d, j), 0) << "type " << c.type << " code " << c.code << " row " << d;
        EXPECT_EQ(Terme(K, j, d), 0);
      }
    }
    if (c.code == code_roro || c.code == code_cabl) {
      const double axial = c.type == 9 ? 0 : E * p.section.A / L;
      EXPECT_NEAR(Terme(K, 7, 7), axial, 1e-3);
      EXPECT_NEAR(Terme(K, 1, 7), -axial, 1e-3);
      EXPECT_EQ(Terme(K, 12, 12), 0);
      EXPECT_EQ(Terme(K, 11, 11), 0);
    }
  }
}

TEST(Element_poutre, Liberations_d_une_extremite_par_condensation) {
  // A beam pinned at one end about one axis: 3EI/L^3, 3EI/L^2, 3EI/L.
  Poutre_essai base(8);
  const double Iyy = base.section.Iyy, Izz = base.section.Izz;
  struct Attendu {
    std::int32_t code;
    int libere;
    int v1, v2, t;  // translations of the plane, the kept rotation
    double I;
    double signe;  // sign of the coupling term (v2, t)
  };
  const Attendu cas[] = {
      {code_pyri, 5, 3, 9, 11, Iyy, +1},
      {code_pzri, 6, 2, 8, 12, Izz, -1},
      {code_ripy, 11, 3, 9, 5, Iyy, +1},
      {code_ripz, 12, 2, 8, 6, Izz, -1},
  };
  for (const Attendu& c : cas) {
    Poutre_essai p(8, c.code);
    Matrice_element K;
    p.e.Rigidite_locale(K);
    for (int j = 1; j <= 12; ++j) {
      EXPECT_EQ(Terme(K, c.libere, j), 0);
      EXPECT_EQ(Terme(K, j, c.libere), 0);
    }
    const double EI = E * c.I;
    EXPECT_NEAR(Terme(K, c.v1, c.v1), 3 * EI / (L * L * L), 1e-6 * EI);
    EXPECT_NEAR(Terme(K, c.v2, c.v2), 3 * EI / (L * L * L), 1e-6 * EI);
    EXPECT_NEAR(Terme(K, c.v1, c.v2), -3 * EI / (L * L * L), 1e-6 * EI);
    EXPECT_NEAR(Terme(K, c.t, c.t), 3 * EI / L, 1e-6 * EI);
    EXPECT_NEAR(std::fabs(Terme(K, c.v2, c.t)), 3 * EI / (L * L), 1e-6 * EI);
    // The other plane and the axial and torsion terms are untouched.
    EXPECT_NEAR(Terme(K, 7, 7), E * p.section.A / L, 1e-3);
    EXPECT_NEAR(Terme(K, 10, 10), p.G() * p.section.J / L, 1e-6);
  }
  // A released rotation the problem type does not carry condenses nothing.
  Poutre_essai plan(7, code_pyri), rigide(7, code_riri);
  Matrice_element K1, K2;
  plan.e.Rigidite_locale(K1);
  rigide.e.Rigidite_locale(K2);
  for (int i = 0; i < 18 * 18; ++i) EXPECT_EQ(K1[i], K2[i]);
}

TEST(Element_poutre, Ressort_axial_seul) {
  for (std::int32_t type : {7, 8, 9}) {
    TElement_poutre e;
    e.code = code_resl;
    e.type_de_probleme = type;
    e.raideur_ressort = 4.5e6;
    Matrice_element K;
    e.Rigidite_locale(K);
    for (int i = 1; i <= 18; ++i)
      for (int j = 1; j <= 18; ++j) {
        double attendu = 0;
        if ((i == 1 || i == 7) && (j == 1 || j == 7)) attendu = i == j ? 4.5e6 : -4.5e6;
        EXPECT_EQ(Terme(K, i, j), attendu);
      }
  }
}

TEST(Element_poutre, Matrice_globale_triangle_superieur_et_mouvement_rigide) {
  // A beam along (1, 2, 2)/3 with a turned frame: the full global matrix
  // gives no force under any rigid-body motion.
  Poutre_essai p(8);
  const double x[3] = {1 / 3.0, 2 / 3.0, 2 / 3.0};
  double y[3] = {-2 / 3.0, -1 / 3.0, 2 / 3.0};
  const double z[3] = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
  for (int k = 0; k < 3; ++k) {
    p.e.repere[k] = x[k];
    p.e.repere[3 + k] = y[k];
    p.e.repere[6 + k] = z[k];
  }
  Matrice_element K;
  p.e.Matrice_de_rigidite(K);
  for (int i = 1; i <= 18; ++i)
    for (int j = 1; j < i; ++j) EXPECT_EQ(Terme(K, i, j), 0);
  // Node 1 at the origin, node 2 at L x; translation t and rotation w.
  const double t[3] = {0.3, -0.2, 0.5}, w[3] = {0.01, 0.02, -0.03};
  Vecteur_element u = {};
  for (int k = 0; k < 3; ++k) {
    u[k] = u[6 + k] = t[k];
    u[3 + k] = u[9 + k] = w[k];
  }
  const double r[3] = {L * x[0], L * x[1], L * x[2]};
  u[6] += w[1] * r[2] - w[2] * r[1];
  u[7] += w[2] * r[0] - w[0] * r[2];
  u[8] += w[0] * r[1] - w[1] * r[0];
  Vecteur_element f;
  p.e.Produit_matrice_vecteur(K, u, f);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(f[i], 0, 1e-6 * E * p.section.A / L) << i;
  // Stretching along the beam gives EA/L at both ends along its axis.
  Vecteur_element v = {};
  for (int k = 0; k < 3; ++k) v[6 + k] = 1e-3 * x[k];
  p.e.Produit_matrice_vecteur(K, v, f);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(f[6 + k], E * p.section.A / L * 1e-3 * x[k], 1e-3);
    EXPECT_NEAR(f[k], -E * p.section.A / L * 1e-3 * x[k], 1e-3);
  }
}

TEST(Element_poutre, Repere_nodal_change_les_translations_seules_au_noeud_charniere) {
  Poutre_essai p(8);
  // Nodal frame turned by 90 degrees about z: columns are its axes.
  const double N[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  p.e.noeud_modele_origine = 1;
  p.e.avec_repere_origine = p.e.avec_repere_extremite = true;
  for (int i = 0; i < 9; ++i) p.e.repere_noeud_origine[i] = p.e.repere_noeud_extremite[i] = N[i];
  p.e.noeud_modele_extremite = 2;
  p.e.noeud_2_est_modele = false;
  double T[4][9];
  p.e.Matrices_rotation(T);
  const double RN[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(T[0][i], RN[i]);
    EXPECT_EQ(T[1][i], RN[i]);
    EXPECT_EQ(T[2][i], RN[i]);
    EXPECT_EQ(T[3][i], p.e.repere[i]);
  }
  // A unit displacement along the node's first axis (global y) is local v.
  Vecteur_element a = {}, b;
  a[0] = 1;
  p.e.Vecteur_global_vers_local(a, b);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[1], 1);
  Vecteur_element c;
  p.e.Vecteur_local_vers_global(b, c);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(c[i], a[i]);
}

namespace {

// A section whose inertias vary linearly along the beam.
class TSection_effilee : public TSection_element {
 public:
  bool Constante() const override { return false; }
  void Caracteristiques_en(double s, double& A, double& J, double& Iyy, double& Izz) const override {
    A = 4e-3 * (1 - 0.5 * s);
    J = 1e-6;
    Iyy = 2e-5;
    Izz = 8e-5 * (1 - 0.6 * s);
  }
  double Propriete_en(std::int32_t, double) const override { return 0; }
};

}  // namespace

TEST(Element_poutre, Console_effilee_contre_une_integrale_de_simpson) {
  Poutre_essai p(7);
  TSection_effilee section;
  p.e.section = &section;
  Matrice_element K;
  p.e.Rigidite_locale(K);
  // Tip flexibility under a tip force: inverse of the node-2 bending block.
  const double a = Terme(K, 8, 8), b = Terme(K, 8, 12), c = Terme(K, 12, 12);
  const double f_tip = c / (a * c - b * b);
  const int n = 2000;
  double s = 0;
  for (int i = 0; i <= n; ++i) {
    const double x = L * i / n;
    double A, J, Iyy, Izz;
    section.Caracteristiques_en(x / L, A, J, Iyy, Izz);
    const double v = (L - x) * (L - x) / (E * Izz);
    s += v * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
  }
  s *= L / n / 3;
  EXPECT_NEAR(f_tip, s, 1e-6 * s);
}

namespace {

// A section whose area and inertias grow linearly along the beam.
class Section_evasee : public TSection_element {
 public:
  bool Constante() const override { return false; }
  void Caracteristiques_en(double s, double& a, double& j, double& iyy, double& izz) const override {
    a = 0.01 * (1 + s);
    j = 2e-5 * (1 + s);
    iyy = 1e-5 * (1 + s);
    izz = 3e-5 * (1 + 2 * s);
  }
  double Propriete_en(std::int32_t, double) const override { return 0; }
};

}  // namespace

// Over the whole of a piece of a tapered beam, the partial integrals are the
// element's own, wherever the piece lies along the beam.
TEST(Element_poutre, Integrales_partielles_d_une_piece_de_poutre_evasee) {
  Element_essai essai(8, code_riri, 4);
  Section_evasee section;
  essai.e.section = &section;
  essai.e.negliger_cisaillement = true;
  essai.e.x1 = 1.5;
  essai.e.x2 = 2.5;
  double F[8], P[8];
  essai.e.Integrales_flexibilite(F);
  essai.e.Integrales_flexibilite_partielles(essai.e.Longueur(), P);
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(P[k], F[k], 1e-12 * std::fabs(F[k])) << k;
  // FA = integral of dx / A over [1.5, 2.5] with A = 0.01 (1 + x / 4).
  EXPECT_NEAR(F[0], 400 * std::log(6.5 / 5.5), 1e-9);
}
