#include "maillage_test.h"
#include "sortie_test.h"

#include "foundation/types_calcul.h"
#include "numerics/analyse_section.h"
#include "numerics/element_section.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// The analysis parks the mesh nodes in the program's temporary file, which
// without an installation lies in the current folder: each test has its own.
class Dossier_courant {
 public:
  explicit Dossier_courant(const std::string& dossier) : avant(std::filesystem::current_path()) {
    std::filesystem::current_path(dossier);
  }
  ~Dossier_courant() { std::filesystem::current_path(avant); }

 private:
  std::filesystem::path avant;
};

// Area and second moments of the mesh itself: the rule of six points is
// exact on the six-node triangles for these integrands.
struct Inerties {
  double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0;
};

Inerties Inerties_maillage(TMaillage& m) {
  Inerties r;
  for (std::int32_t i = 1; i <= m.elements->nombre; ++i) {
    TElement_plan e;
    m.elements->Vers_element_plan(i, e);
    Points_regle xi, eta, w;
    std::int32_t n = e.Points_integration(e.type_element == 11 ? 6 : 3, xi, eta, w);
    for (std::int32_t k = 0; k < n; ++k) {
      Valeurs_nodales N = {}, dx = {}, dy = {};
      e.Derivees_fonctions_de_forme(N, dx, dy, xi[k], eta[k]);
      double dA = w[k] * e.Determinant_jacobien(dx, dy), x = 0, y = 0;
      e.Interpoler(x, y, xi[k], eta[k]);
      r.A += dA;
      r.Sx += x * dA;
      r.Sy += y * dA;
      r.Ixx += y * y * dA;
      r.Iyy += x * x * dA;
    }
  }
  return r;
}

TMateriau Acier(double E = 2.1e11, double nu = 0.3) {
  TMateriau m;
  m.Fixer_propriete(1, E);
  m.Fixer_propriete(2, nu);
  return m;
}

struct Analyse {
  TResultats_section r;
  double k_xy = 0, k_yx = 0;
  Inerties inerties;
  bool reussi = false;
  std::int32_t elements = 0;
};

// Meshes the boundary in six-node triangles and analyses the section; with
// symmetries the mesh is the part and the moments are those of the whole.
Analyse Analyser(TMaillage_frontiere& f, TSymetries_section sym = {}, const TMateriau& materiau = Acier(),
                 std::uint8_t type = 11) {
  Analyse a;
  TMaillage maillage;
  TSortie_Delaunay_test sortie_maillage;
  EXPECT_TRUE(Mailler(f, type, 3, maillage, sortie_maillage));
  a.elements = maillage.elements->nombre;
  a.inerties = Inerties_maillage(maillage);
  double facteur = (sym.plan_41 ? 2 : 1) * (sym.plan_42 ? 2 : 1);
  TSortie_test sortie;
  TDossier_test dossier;
  Dossier_courant courant(dossier.chemin);
  TSolveur_calcul solveur(sortie, dossier.chemin + "/section", dossier.Prefixe());
  TCalcul_section calcul(solveur, maillage, facteur * a.inerties.A, facteur * a.inerties.Ixx, facteur * a.inerties.Iyy,
                         sym, &materiau);
  a.reussi = calcul.Executer(8, a.r);
  a.k_xy = calcul.k_xy;
  a.k_yx = calcul.k_yx;
  return a;
}

void Contour_rectangle(TMaillage_frontiere& f, double x0, double y0, double x1, double y1, double pas) {
  Ajouter_contour(f, Rectangle_polygone(x0, y0, x1, y1), pas, true);
}

// St Venant's series for a b x t rectangle (b >= t).
double J_rectangle(double b, double t) {
  double s = 0;
  for (int n = 1; n < 200; n += 2) s += std::tanh(n * std::numbers::pi * b / (2 * t)) / std::pow(n, 5);
  return b * t * t * t / 3 * (1 - 192 * t / (std::pow(std::numbers::pi, 5) * b) * s);
}

// A closed curve given by a parameter, with the middle nodes on the curve.
void Ajouter_courbe(TMaillage_frontiere& f, int n, const std::function<std::pair<double, double>(double)>& point) {
  std::int32_t premier = f.noeuds->nombre + 1;
  for (int k = 0; k < 2 * n; ++k) {
    auto [x, y] = point(static_cast<double>(k) / (2 * n));
    f.noeuds->Ajouter(new TNoeud_frontiere(x, y));
  }
  for (int k = 0; k < 2 * n; k += 2)
    f.elements->Ajouter(
        new TElement_frontiere(&f, premier + k, premier + k + 1, k + 2 < 2 * n ? premier + k + 2 : premier, 1));
}

}  // namespace

TEST(Element_section, Rigidite_du_triangle_rectangle) {
  TMateriau m = Acier(2.0, 0.0);  // G = 1
  TElement_section e;
  e.type_element = 10;
  e.nombre_de_noeuds = 3;
  e.x[1] = 1;
  e.y[2] = 1;
  e.noeuds[0] = 1, e.noeuds[1] = 2, e.noeuds[2] = 3;
  e.materiau = &m;
  e.Preparer(nullptr);
  Matrice_element K;
  e.Matrice_de_rigidite(K);
  const double attendu[3][3] = {{1, -0.5, -0.5}, {-0.5, 0.5, 0}, {-0.5, 0, 0.5}};
  for (int i = 1; i <= 3; ++i)
    for (int j = i; j <= 3; ++j) EXPECT_NEAR(Terme(K, i, j), attendu[i - 1][j - 1], 1e-14);
}

TEST(Element_section, Magasin_ferme_lit_des_zeros) {
  TDossier_test dossier;
  {
    TCisaillements_nodaux c(4, dossier.Prefixe());
    ASSERT_TRUE(c.ouvert);
    c.Ecrire(5, 1, 2, 3);
    double a, b, d;
    c.Lire(5, a, b, d);
    EXPECT_EQ(b, 2);
    c.Lire(6, a, b, d);
    EXPECT_EQ(a + b + d, 0);
  }
  EXPECT_TRUE(dossier.Fichiers().empty());
  TCisaillements_nodaux absent(4, dossier.chemin + "/absent/$TC");
  EXPECT_FALSE(absent.ouvert);
  double a = 1, b = 1, d = 1;
  absent.Lire(1, a, b, d);
  EXPECT_EQ(a + b + d, 0);
}

TEST(Analyse_section, Cercle_et_tube) {
  struct Cas {
    double r;
    double J, k;
  };
  const double pi = std::numbers::pi;
  const Cas cas[] = {{0, pi / 2, 7.0 / 6}, {0.5, pi * (1 - 0.0625) / 2, 1.70}};
  for (const Cas& c : cas) {
    TMaillage_frontiere f;
    Ajouter_cercle(f, 0, 0, 1, 64, true);
    if (c.r > 0) Ajouter_cercle(f, 0, 0, c.r, 40, true, true);
    Analyse a = Analyser(f);
    ASSERT_TRUE(a.reussi);
    std::printf("tube r = %.1f : %d elements, J %.5f (%.5f), k %.4f %.4f\n", c.r, a.elements, a.r.J, c.J, a.r.k_xx,
                a.r.k_yy);
    EXPECT_NEAR(a.r.J, c.J, 0.005 * c.J);
    EXPECT_NEAR(a.r.k_xx, c.k, 0.005 * c.k);
    EXPECT_NEAR(a.r.k_yy, c.k, 0.005 * c.k);
    EXPECT_NEAR(a.r.x_centre, 0, 1e-3);
    EXPECT_NEAR(a.r.y_centre, 0, 1e-3);
    EXPECT_NEAR(a.r.I_omega, 0, 1e-3 * c.J);
    double Z = 4.0 / 3 * (1 - c.r * c.r * c.r);
    EXPECT_NEAR(a.r.module_plastique_x, Z, 0.005 * Z);
    EXPECT_NEAR(a.r.module_plastique_y, Z, 0.005 * Z);
  }
}

TEST(Analyse_section, Rectangles_entiers_et_quarts) {
  for (double rapport : {2.0, 10.0}) {
    const double b = rapport, t = 1;
    const double J = J_rectangle(b, t);
    for (bool quart : {false, true}) {
      TMaillage_frontiere f;
      TSymetries_section sym;
      double pas = t / (rapport > 5 ? 8 : 10);
      if (quart) {
        Contour_rectangle(f, 0, 0, b / 2, t / 2, pas);
        sym.plan_41 = sym.plan_42 = true;
      } else {
        Contour_rectangle(f, -b / 2, -t / 2, b / 2, t / 2, pas);
      }
      Analyse a = Analyser(f, sym);
      ASSERT_TRUE(a.reussi);
      std::printf("rectangle %g:1 %s : %d elements, J %.5f (%.5f), k %.4f %.4f\n", rapport, quart ? "quart" : "entier",
                  a.elements, a.r.J, J, a.r.k_xx, a.r.k_yy);
      EXPECT_NEAR(a.r.J, J, 0.005 * J);
      // Shear along the long side (x) and the short one: both 6/5.
      EXPECT_NEAR(a.r.k_xx, 1.2, 0.006);
      EXPECT_NEAR(a.r.k_yy, 1.2, 0.006);
      EXPECT_NEAR(a.r.module_plastique_x, b * t * t / 4, 0.005 * b * t * t / 4);
      EXPECT_NEAR(a.r.module_plastique_y, t * b * b / 4, 0.005 * t * b * b / 4);
      EXPECT_NEAR(a.r.x_centre, 0, 1e-6 * b);
      EXPECT_NEAR(a.r.y_centre, 0, 1e-6 * b);
      EXPECT_NEAR(a.k_xy, 0, 1e-6);
      EXPECT_NEAR(a.k_yx, 0, 1e-6);
    }
  }
  std::printf("beta 2:1 = %.4f, 10:1 = %.4f\n", J_rectangle(2, 1) / 2, J_rectangle(10, 1) / 10);
  EXPECT_NEAR(J_rectangle(2, 1) / 2, 0.2287, 1e-4);
  EXPECT_NEAR(J_rectangle(10, 1) / 10, 0.3123, 1e-4);
}

TEST(Analyse_section, Ellipse_et_triangle) {
  const double pi = std::numbers::pi;
  {
    TMaillage_frontiere f;
    Ajouter_courbe(f, 80, [](double s) {
      return std::pair{2 * std::cos(2 * std::numbers::pi * s), std::sin(2 * std::numbers::pi * s)};
    });
    Analyse a = Analyser(f);
    ASSERT_TRUE(a.reussi);
    double J = pi * 8 / 5;
    EXPECT_NEAR(a.r.J, J, 0.005 * J);
  }
  {
    const double h = std::sqrt(3.0) / 2;
    TMaillage_frontiere f;
    // Centroid at the origin.
    Ajouter_contour(f, {{-0.5, -h / 3}, {0.5, -h / 3}, {0, 2 * h / 3}}, 0.05, true);
    Analyse a = Analyser(f);
    ASSERT_TRUE(a.reussi);
    double J = std::sqrt(3.0) / 80;
    EXPECT_NEAR(a.r.J, J, 0.005 * J);
    EXPECT_NEAR(a.r.x_centre, 0, 1e-4);
    EXPECT_NEAR(a.r.y_centre, 0, 1e-4);
  }
}

TEST(Analyse_section, Profils_minces_U_et_I) {
  {
    // Channel of mid-lines: web 2c, flanges c, walls 0.1c; c = 1.
    const double t = 0.1;
    Polygone p = {{-t / 2, -1 - t / 2}, {1, -1 - t / 2}, {1, -1 + t / 2}, {t / 2, -1 + t / 2},
                  {t / 2, 1 - t / 2},   {1, 1 - t / 2},  {1, 1 + t / 2},  {-t / 2, 1 + t / 2}};
    double aire_ame = t * (2 + t), aire_ailes = 2 * t * (1 - t / 2);
    double xg = aire_ailes * (t / 2 + (1 - t / 2) / 2) / (aire_ame + aire_ailes);
    for (auto& [x, y] : p) x -= xg;
    TMaillage_frontiere f;
    Ajouter_contour(f, p, 0.05, true);
    Analyse a = Analyser(f);
    ASSERT_TRUE(a.reussi);
    EXPECT_NEAR(a.inerties.Sx, 0, 1e-9);
    std::printf("U : %d elements, J %.6f, centre %.5f %.5f\n", a.elements, a.r.J, a.r.x_centre, a.r.y_centre);
    EXPECT_NEAR(a.r.J, 0.00133, 0.005 * 0.00133);
    EXPECT_NEAR(a.r.x_centre, -0.62055, 0.005 * 0.62055);
    EXPECT_NEAR(a.r.y_centre, 0, 1e-4);
  }
  {
    // I section: height h, flanges b x tf, web tw.
    const double h = 1, b = 0.5, tf = 0.05, tw = 0.03;
    Polygone p = {{-b / 2, -h / 2},     {b / 2, -h / 2},       {b / 2, -h / 2 + tf},   {tw / 2, -h / 2 + tf},
                  {tw / 2, h / 2 - tf}, {b / 2, h / 2 - tf},   {b / 2, h / 2},         {-b / 2, h / 2},
                  {-b / 2, h / 2 - tf}, {-tw / 2, h / 2 - tf}, {-tw / 2, -h / 2 + tf}, {-b / 2, -h / 2 + tf}};
    for (auto& [x, y] : p) std::swap(x, y);
    std::reverse(p.begin(), p.end());
    TMaillage_frontiere f;
    Ajouter_contour(f, p, 0.02, true);
    Analyse a = Analyser(f);
    ASSERT_TRUE(a.reussi);
    double J = (2 * b * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3;
    double hf = h - tf;
    double Iw = tf * b * b * b * hf * hf / 24;
    double Z = b * tf * (h - tf) + tw * (h - 2 * tf) * (h - 2 * tf) / 4;
    std::printf("I : %d elements, J %.4e (%.4e), Iw %.4e (%.4e), Z %.5f (%.5f)\n", a.elements, a.r.J, J, a.r.I_omega,
                Iw, a.r.module_plastique_y, Z);
    EXPECT_NEAR(a.r.J, J, 0.03 * J);
    EXPECT_NEAR(a.r.I_omega, Iw, 0.02 * Iw);
    // Turned a quarter: the strong axis is y here.
    EXPECT_NEAR(a.r.module_plastique_y, Z, 0.005 * Z);
  }
}

TEST(Analyse_section, Noeuds_milieux_sans_element_en_tri3) {
  // Three-node edges meshed in TRI3: their middle nodes are in no element
  // and take no equation.
  TMaillage_frontiere f;
  Ajouter_cercle(f, 0, 0, 1, 48, true);
  Analyse a = Analyser(f, {}, Acier(), 10);
  ASSERT_TRUE(a.reussi);
  EXPECT_NEAR(a.r.J, std::numbers::pi / 2, 0.05 * std::numbers::pi / 2);
}

TEST(Analyse_section, Resultats_independants_de_E_et_nu) {
  TMaillage_frontiere f;
  Contour_rectangle(f, -1, -0.5, 1, 0.5, 0.1);
  Analyse a = Analyser(f, {}, Acier(2.1e11, 0.3));
  Analyse b = Analyser(f, {}, Acier(7e10, 0.0));
  ASSERT_TRUE(a.reussi && b.reussi);
  double ra[9], rb[9];
  a.r.Valeurs(ra);
  b.r.Valeurs(rb);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(ra[i], rb[i], 1e-6 * (std::abs(ra[i]) + 1e-9)) << i;
}

TEST(Analyse_section, Tube_de_Pilkey_entier_et_fendu) {
  {
    TMaillage_frontiere f;
    Ajouter_cercle(f, 0, 0, 4, 96, true);
    Ajouter_cercle(f, 0, 0, 3.75, 96, true, true);
    Analyse a = Analyser(f);
    ASSERT_TRUE(a.reussi);
    EXPECT_NEAR(a.r.J, 91.49, 0.005 * 91.49);
  }
  {
    TMaillage_frontiere f;
    Tube_fendu(f, 4, 3.75, 0.05, 96);
    Analyse a = Analyser(f);
    ASSERT_TRUE(a.reussi);
    std::printf("tube fendu : %d elements, J %.4f\n", a.elements, a.r.J);
    EXPECT_NEAR(a.r.J, 0.13, 0.05 * 0.13);
  }
}

TEST(Analyse_section, Champs_nodaux_par_couple_et_par_effort) {
  TMaillage_frontiere f;
  Ajouter_cercle(f, 0, 0, 1, 32, true);
  TMaillage maillage;
  TSortie_Delaunay_test sortie_maillage;
  ASSERT_TRUE(Mailler(f, 11, 3, maillage, sortie_maillage));
  Inerties in = Inerties_maillage(maillage);
  TMateriau acier = Acier();
  for (std::int32_t probleme : {8, 7}) {
    SCOPED_TRACE(probleme);
    TSortie_test sortie;
    TDossier_test dossier;
    Dossier_courant courant(dossier.chemin);
    TSolveur_calcul solveur(sortie, dossier.chemin + "/section", dossier.Prefixe());
    const std::string nom = dossier.chemin + "/champs";
    {
      TCalcul_section calcul(solveur, maillage, in.A, in.Ixx, in.Iyy, {}, &acier);
      ASSERT_TRUE(calcul.Executer_torsion(probleme, nom));
    }
    std::ifstream fichier(nom, std::ios::binary);
    std::vector<double> r(9);
    std::int32_t N = maillage.noeuds->Nombre_total(), lus = 0;
    double tau_max = 0, cis_max = 0, omega_max = 0;
    while (fichier.read(reinterpret_cast<char*>(r.data()), 72)) {
      ++lus;
      omega_max = std::max(omega_max, std::abs(r[0]));
      tau_max = std::max(tau_max, std::hypot(r[3], r[4]));
      cis_max = std::max(cis_max, std::hypot(r[5], r[6]));
    }
    EXPECT_EQ(lus, N);
    // Torque T on a circle: tau = T r / J, so 1 / J at the rim; no warping.
    if (probleme == 8) {
      EXPECT_NEAR(tau_max, 2 / std::numbers::pi, 0.01);
    } else {
      EXPECT_EQ(tau_max, 0);
    }
    EXPECT_LT(omega_max, 1e-6);
    // Shear force V on a circle: between V / A and 1.5 V / A across the
    // neutral line; only the order is checked.
    EXPECT_GT(cis_max, 1.0 / in.A);
    EXPECT_LT(cis_max, 2.0 / in.A);
    // The store went with the analysis.
    for (const std::string& n : dossier.Fichiers()) EXPECT_EQ(n.find("C40$"), std::string::npos) << n;
  }
}

// The frame program's sections under the changes that keep a section: in
// its centroid axes, mirrored about either axis, turned a quarter, meshed
// in the other triangle, and a half or quarter with its symmetry options
// against the whole. Each change says how the nine values come back.
TEST(Analyse_section, Memes_valeurs_sous_les_changements) {
  using Carte = std::function<std::pair<double, double>(double, double)>;
  struct Section {
    const char* nom;
    Polygone contour;  // the whole, centroid at the origin
    bool symetrique_x, symetrique_y;  // about the line x = 0, y = 0
    double pas;
  };
  const double t = 0.1;
  // A channel, centroid moved to the origin, symmetric about y = 0.
  Polygone u = {{-t / 2, -1 - t / 2}, {1, -1 - t / 2}, {1, -1 + t / 2}, {t / 2, -1 + t / 2},
                {t / 2, 1 - t / 2},   {1, 1 - t / 2},  {1, 1 + t / 2},  {-t / 2, 1 + t / 2}};
  const double aire_ame = t * (2 + t), aire_ailes = 2 * t * (1 - t / 2);
  const double xg = aire_ailes * (t / 2 + (1 - t / 2) / 2) / (aire_ame + aire_ailes);
  for (auto& [x, y] : u) x -= xg;
  const double b = 0.6, h = 1, tf = 0.08, tw = 0.05;
  const Polygone i = {{-b / 2, -h / 2},     {b / 2, -h / 2},       {b / 2, -h / 2 + tf},   {tw / 2, -h / 2 + tf},
                      {tw / 2, h / 2 - tf}, {b / 2, h / 2 - tf},   {b / 2, h / 2},         {-b / 2, h / 2},
                      {-b / 2, h / 2 - tf}, {-tw / 2, h / 2 - tf}, {-tw / 2, -h / 2 + tf}, {-b / 2, -h / 2 + tf}};
  const Section sections[] = {{"channel", u, false, true, 0.05}, {"I", i, true, true, 0.04}};
  // The values of a run: J, the shear centre, k_xx, k_yy, I_omega,
  // omega_r2, the plastic moduli.
  auto valeurs = [](const Analyse& a) {
    double r[9];
    a.r.Valeurs(r);
    return std::vector<double>(r, r + 9);
  };
  auto analyser = [&](const Polygone& p, const Carte& carte, TSymetries_section sym, std::uint8_t type, double pas) {
    Polygone q;
    for (auto [x, y] : p) q.push_back(carte(x, y));
    // A reflection turns the contour over: it is walked back.
    const double a = (q[1].first - q[0].first) * (q[2].second - q[0].second) -
                     (q[1].second - q[0].second) * (q[2].first - q[0].first);
    const double a0 = (p[1].first - p[0].first) * (p[2].second - p[0].second) -
                      (p[1].second - p[0].second) * (p[2].first - p[0].first);
    if ((a > 0) != (a0 > 0)) std::reverse(q.begin(), q.end());
    TMaillage_frontiere f;
    Ajouter_contour(f, q, pas, type == 11);
    Analyse r = Analyser(f, sym, Acier(), type);
    EXPECT_TRUE(r.reussi);
    return valeurs(r);
  };
  const Carte identite = [](double x, double y) { return std::pair{x, y}; };
  // Each change: its map, and the model's values from the twin's.
  struct Changement {
    const char* nom;
    Carte carte;
    std::function<std::vector<double>(std::vector<double>)> ramener;
  };
  const Changement changements[] = {
      {"mirrored about x = 0",
       [](double x, double y) {
         return std::pair{-x, y};
       },
       [](std::vector<double> v) {
         v[0] = -v[0];
         return v;
       }},
      {"mirrored about y = 0",
       [](double x, double y) {
         return std::pair{x, -y};
       },
       [](std::vector<double> v) {
         v[1] = -v[1];
         return v;
       }},
      {"turned a quarter",
       [](double x, double y) {
         return std::pair{-y, x};
       },
       [](std::vector<double> v) {
         // (x, y) of the model is (y', -x') of the twin.
         const double xc = v[1], yc = -v[0];
         v[0] = xc, v[1] = yc;
         std::swap(v[3], v[4]);
         std::swap(v[7], v[8]);
         return v;
       }},
  };
  for (const Section& s : sections) {
    SCOPED_TRACE(s.nom);
    const std::vector<double> a = analyser(s.contour, identite, {}, 11, s.pas);
    const double taille = 1;
    auto comparer = [&](const std::vector<double>& v, double ecart) {
      ASSERT_EQ(v.size(), 9u);
      for (std::size_t k = 0; k < 9; ++k) {
        // The shear centre against the section's size, omega_r2 against
        // its largest term.
        const double echelle = k <= 1 ? taille : k == 6 ? std::abs(a[6]) + 1e-3 : std::abs(a[k]);
        EXPECT_NEAR(v[k], a[k], ecart * echelle) << "value r" << k;
      }
    };
    for (const Changement& c : changements) {
      SCOPED_TRACE(c.nom);
      // The mesher may cut a symmetric outline otherwise once it is turned
      // over: a few parts in a hundred thousand.
      comparer(c.ramener(analyser(s.contour, c.carte, {}, 11, s.pas)), 1e-4);
    }
    {
      SCOPED_TRACE("meshed in TRI3");
      comparer(analyser(s.contour, identite, {}, 10, s.pas / 2), 5e-2);
    }
    // The part on the symmetric side, with its options.
    TSymetries_section sym;
    sym.plan_41 = s.symetrique_y;
    sym.plan_42 = s.symetrique_x;
    if (sym.Existe()) {
      SCOPED_TRACE("the symmetric part");
      // The outline cut to x >= 0 and y >= 0 as the options ask: its
      // corners there, the points where its sides cross the lines, and the
      // corner on both lines.
      std::vector<std::pair<double, double>> c;
      const auto dedans = [&](double x, double y) {
        return (!sym.plan_42 || x >= -1e-12) && (!sym.plan_41 || y >= -1e-12);
      };
      const auto& p = s.contour;
      for (std::size_t k = 0; k < p.size(); ++k) {
        const auto A = p[k], B = p[(k + 1) % p.size()];
        if (dedans(A.first, A.second)) c.push_back(A);
        // Where the side crosses a symmetry line.
        for (int axe = 0; axe < 2; ++axe) {
          if (axe == 0 && !sym.plan_42) continue;
          if (axe == 1 && !sym.plan_41) continue;
          const double ua = axe == 0 ? A.first : A.second, ub = axe == 0 ? B.first : B.second;
          if ((ua < -1e-12 && ub > 1e-12) || (ua > 1e-12 && ub < -1e-12)) {
            const double l = ua / (ua - ub);
            const std::pair<double, double> X{A.first + l * (B.first - A.first), A.second + l * (B.second - A.second)};
            if (dedans(X.first, X.second)) c.push_back(X);
          }
        }
      }
      if (sym.plan_41 && sym.plan_42) {
        std::size_t k = 0;
        while (k < c.size() && !(std::abs(c[k].first) < 1e-12 && std::abs(c[(k + 1) % c.size()].second) < 1e-12)) ++k;
        if (k < c.size()) c.insert(c.begin() + static_cast<std::ptrdiff_t>(k + 1), {0, 0});
      }
      comparer(analyser(c, identite, sym, 11, s.pas), 5e-3);
    }
  }
}
