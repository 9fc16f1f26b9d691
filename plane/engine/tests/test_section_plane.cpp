// Cross-sections meshed as plane models: torsion constants of a circle and
// of rectangles against the published series, principal axes, a channel's
// shear centre, a half model on its symmetry line, a shaft of two
// materials, and the ".es" file.

#include "plane/engine/section_plane.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/tests/dossier_donnees_temporaire.h"
#include "model/structure/symetries.h"
#include "outils_plan.h"
#include "sortie_muette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

using namespace essai_plan;

namespace {

constexpr double pi = std::numbers::pi;

// QUA8 (or QUA4) cells (i, j) of an nx by ny lattice that garder keeps,
// the node of half-cell point (I, J) placed by position.
void Maillage_qua8(TStructure_plane& s, int nx, int ny, const std::function<void(int, int, double&, double&)>& position,
                   const std::function<bool(int, int)>& garder = {}, std::int32_t type = 13) {
  std::map<std::pair<int, int>, std::int32_t> index;
  auto noeud = [&](int I, int J) {
    const auto it = index.find({I, J});
    if (it != index.end()) return it->second;
    double x = 0, y = 0;
    position(I, J, x, y);
    return index[{I, J}] = s.noeuds->Ajouter(new TNoeud(&s, x, y, 0));
  };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      if (garder && !garder(i, j)) continue;
      const int I = 2 * i, J = 2 * j;
      if (type == 12) {
        const std::int32_t q[9] = {noeud(I, J), noeud(I + 2, J), noeud(I + 2, J + 2), noeud(I, J + 2)};
        Grille::Ajouter(s, 12, q);
        continue;
      }
      const std::int32_t q[9] = {noeud(I, J),         noeud(I + 1, J),     noeud(I + 2, J),
                                 noeud(I + 2, J + 1), noeud(I + 2, J + 2), noeud(I + 1, J + 2),
                                 noeud(I, J + 2),     noeud(I, J + 1),     0};
      Grille::Ajouter(s, 13, q);
    }
  if (type != 13) return;
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    TElement_maille* el = s.elements->Element(e);
    double xc = 0, yc = 0;
    el->Centre_pondere(xc, yc);
    el->noeuds[8] = s.noeuds->nombre + s.noeuds->noeuds_supplementaires->Ajouter(new TNoeud(&s, xc, yc, 0));
  }
}

// A rectangle b along x by h along y, centred at (x0, y0) and turned by a.
void Rectangle(TStructure_plane& s, double b, double h, int nx, int ny, double x0 = 0, double y0 = 0, double a = 0) {
  Maillage_qua8(s, nx, ny, [&](int I, int J, double& x, double& y) {
    const double u = b * (double(I) / (2 * nx) - 0.5), v = h * (double(J) / (2 * ny) - 0.5);
    x = x0 + std::cos(a) * u - std::sin(a) * v;
    y = y0 + std::sin(a) * u + std::cos(a) * v;
  });
}

// A disc of radius R: concentric squares of the lattice become concentric
// circles, so the circle of radius R k / n is a line of nodes.
void Disque(TStructure_plane& s, double R, int n) {
  Maillage_qua8(s, 2 * n, 2 * n, [&](int I, int J, double& x, double& y) {
    const double a = double(I) / (2 * n) - 1, b = double(J) / (2 * n) - 1;
    double r = 0, phi = 0;
    if (std::abs(a) > std::abs(b)) {
      r = a, phi = pi / 4 * b / a;
    } else if (b != 0) {
      r = b, phi = pi / 2 - pi / 4 * a / b;
    }
    x = R * r * std::cos(phi);
    y = R * r * std::sin(phi);
  });
}

// The warping constant of a QUA4 mesh found apart from the analysis: the
// free-warping problem solved densely with the pole at the origin, then
// the part of its solution orthogonal to 1, x and y, which is the warping
// about the shear centre with zero mean, whatever the frame of the mesh.
double Gauchissement_qua4(const TStructure_plane& s) {
  const std::int32_t N = s.noeuds->Nombre_total();
  Eigen::MatrixXd K = Eigen::MatrixXd::Zero(N, N);
  Eigen::VectorXd f = Eigen::VectorXd::Zero(N);
  const double g = 1 / std::sqrt(3.0), xi[2] = {-g, g};
  struct Point {
    double N[4], x, y, dA;
    Eigen::Index n[4];
  };
  std::vector<Point> points;
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    const TElement_maille* el = s.elements->Element(e);
    double X[4], Y[4];
    for (int k = 0; k < 4; ++k) X[k] = s.noeuds->Noeud(el->noeuds[k])->x, Y[k] = s.noeuds->Noeud(el->noeuds[k])->y;
    for (double a : xi)
      for (double b : xi) {
        const double sa[4] = {-1, 1, 1, -1}, sb[4] = {-1, -1, 1, 1};
        double Nk[4], da[4], db[4], xa = 0, xb = 0, ya = 0, yb = 0;
        for (int k = 0; k < 4; ++k) {
          Nk[k] = (1 + sa[k] * a) * (1 + sb[k] * b) / 4;
          da[k] = sa[k] * (1 + sb[k] * b) / 4;
          db[k] = sb[k] * (1 + sa[k] * a) / 4;
          xa += da[k] * X[k], xb += db[k] * X[k], ya += da[k] * Y[k], yb += db[k] * Y[k];
        }
        const double det = xa * yb - xb * ya;
        Point p{};
        for (int k = 0; k < 4; ++k) {
          p.N[k] = Nk[k], p.n[k] = el->noeuds[k] - 1;
          p.x += Nk[k] * X[k], p.y += Nk[k] * Y[k];
        }
        p.dA = det;
        double gx[4], gy[4];
        for (int k = 0; k < 4; ++k) gx[k] = (yb * da[k] - ya * db[k]) / det, gy[k] = (xa * db[k] - xb * da[k]) / det;
        for (int i = 0; i < 4; ++i) {
          f(p.n[i]) += det * (p.y * gx[i] - p.x * gy[i]);
          for (int j = 0; j < 4; ++j) K(p.n[i], p.n[j]) += det * (gx[i] * gx[j] + gy[i] * gy[j]);
        }
        points.push_back(p);
      }
  }
  // The solution is known up to a constant: node 1 held at 0.
  const Eigen::VectorXd r = K.bottomRightCorner(N - 1, N - 1).ldlt().solve(f.tail(N - 1));
  Eigen::VectorXd w = Eigen::VectorXd::Zero(N);
  w.tail(N - 1) = r;
  Eigen::Matrix3d Gram = Eigen::Matrix3d::Zero();
  Eigen::Vector3d b = Eigen::Vector3d::Zero();
  auto valeur = [&](const Point& p) {
    return p.N[0] * w(p.n[0]) + p.N[1] * w(p.n[1]) + p.N[2] * w(p.n[2]) + p.N[3] * w(p.n[3]);
  };
  for (const Point& p : points) {
    const Eigen::Vector3d phi(1, p.x, p.y);
    Gram += p.dA * phi * phi.transpose();
    b += p.dA * valeur(p) * phi;
  }
  const Eigen::Vector3d c = Gram.ldlt().solve(b);
  double Iw = 0;
  for (const Point& p : points) {
    const double v = valeur(p) - c.dot(Eigen::Vector3d(1, p.x, p.y));
    Iw += p.dA * v * v;
  }
  return Iw;
}

class Section_plane : public Dossier_donnees_temporaire {
 protected:
  std::string Nom() const { return dossier.string() + "/section"; }
  TStructure_plane s;
  Sortie_muette sortie;
  std::unique_ptr<TSolveur_calcul> solveur;
  std::unique_ptr<TCalcul_section_plane> calcul;
  const double E = 2.1e11, nu = 0.3, G = E / (2 * (1 + nu));

  void SetUp() override {
    Dossier_donnees_temporaire::SetUp();
    Materiau(s, 11, E, nu, 7850);
  }
  TCalcul_section_plane& Executer() {
    calcul.reset();
    solveur = std::make_unique<TSolveur_calcul>(sortie, Nom(), dossier.string() + "/$SC");
    EXPECT_TRUE(solveur->Demarrer("c", true));
    calcul = std::make_unique<TCalcul_section_plane>(*solveur, s, Nom());
    EXPECT_TRUE(calcul->Executer_elements_finis());
    EXPECT_TRUE(sortie.erreurs.empty());
    return *calcul;
  }
};

}  // namespace

TEST_F(Section_plane, Cercle) {
  const double d = 0.04;
  Disque(s, d / 2, 8);
  const TCalcul_section_plane& c = Executer();
  EXPECT_NEAR(c.GJ / G, pi * std::pow(d, 4) / 32, 0.005 * pi * std::pow(d, 4) / 32);
  EXPECT_NEAR(c.A, pi * d * d / 4, 1e-3 * pi * d * d / 4);
  EXPECT_NEAR(c.Angle, 0, 1e-12);
  EXPECT_NEAR(c.x_C, 0, 1e-9);
  EXPECT_NEAR(c.y_C, 0, 1e-9);
}

// J = beta b t^3, beta 0.1406, 0.229 and 0.312 for b/t = 1, 2 and 10;
// EIy = E b h^3 / 12 with the axes of the mesh.
TEST_F(Section_plane, Rectangles) {
  const double t = 0.01;
  const struct {
    double rapport, beta;
    int nx, ny;
  } cas[] = {{1, 0.1406, 8, 8}, {2, 0.229, 12, 6}, {10, 0.312, 40, 4}};
  for (const auto& k : cas) {
    // The last analysis gives the model its nodes back first.
    calcul.reset();
    s.Effacer();
    Materiau(s, 11, E, nu, 7850);
    const double b = k.rapport * t;
    Rectangle(s, b, t, k.nx, k.ny, 0.3, -0.2);
    const TCalcul_section_plane& c = Executer();
    const double J = k.beta * b * t * t * t;
    EXPECT_NEAR(c.GJ / G, J, 0.01 * J) << k.rapport;
    EXPECT_NEAR(c.EI_y, E * b * t * t * t / 12, 1e-9 * E * b * t * t * t) << k.rapport;
    EXPECT_NEAR(c.EI_z, E * t * b * b * b / 12, 1e-9 * E * t * b * b * b) << k.rapport;
    EXPECT_EQ(c.Angle, 0) << k.rapport;
    EXPECT_NEAR(c.xc, 0.3, 1e-12);
    EXPECT_NEAR(c.yc, -0.2, 1e-12);
    EXPECT_NEAR(c.GA, G * b * t, 1e-9 * G * b * t);
  }
}

// A rectangle cut into two TRI3 has the rectangle's moments and masses,
// each triangle's own second moments counted.
TEST_F(Section_plane, Moments_exacts_en_tri3) {
  const double b = 0.04, h = 0.02, rho = 7850;
  Grille g(s, 10, 1, 1, -b / 2, -h / 2, b, h);
  const TCalcul_section_plane& c = Executer();
  EXPECT_NEAR(c.EI_y, E * b * h * h * h / 12, 1e-9 * E * b * h * h * h);
  EXPECT_NEAR(c.EI_z, E * h * b * b * b / 12, 1e-9 * E * h * b * b * b);
  double rA = 0, rIy = 0, rIz = 0;
  calcul->Proprietes_masse(rA, rIy, rIz);
  EXPECT_NEAR(rA, rho * b * h, 1e-9 * rho * b * h);
  EXPECT_NEAR(rIy, rho * b * h * h * h / 12, 1e-9 * rho * b * h * h * h);
  EXPECT_NEAR(rIz, rho * h * b * b * b / 12, 1e-9 * rho * h * b * b * b);
}

TEST_F(Section_plane, Rectangle_tourne) {
  const double b = 0.06, h = 0.02, a = pi / 6;
  Rectangle(s, b, h, 12, 4, 0.1, 0.05, a);
  const TCalcul_section_plane& c = Executer();
  EXPECT_NEAR(c.Angle, a, 1e-9);
  EXPECT_NEAR(c.EI_y, E * b * h * h * h / 12, 1e-9 * E * b * h * h * h);
  EXPECT_NEAR(c.EI_z, E * h * b * b * b / 12, 1e-9 * E * h * b * b * b);
  // The model's nodes come back when the analysis goes.
  const double x1 = s.noeuds->Noeud(1)->x;
  calcul.reset();
  EXPECT_NEAR(s.noeuds->Noeud(1)->x, 0.1 - std::cos(a) * b / 2 + std::sin(a) * h / 2, 1e-12);
  EXPECT_NE(x1, s.noeuds->Noeud(1)->x);
}

// Thin channel, flanges b wide from the web's line: the shear centre lies
// e = 3 b^2 tf / (6 b tf + h tw) behind the web.
TEST_F(Section_plane, Centre_de_torsion_d_un_U) {
  const double t = 0.002, b = 0.05, h = 0.1;
  const int nx = 51, ny = 102;
  Maillage_qua8(
      s, nx, ny,
      [&](int I, int J, double& x, double& y) {
        x = -t / 2 + (b + t / 2) * I / (2.0 * nx);
        y = -(h + t) / 2 + (h + t) * J / (2.0 * ny);
      },
      [&](int i, int j) { return i < 2 || j < 2 || j >= ny - 2; });
  const TCalcul_section_plane& c = Executer();
  const double e = 3 * b * b * t / (6 * b * t + h * t);
  EXPECT_NEAR(-c.x_C, e, 0.03 * e);
  EXPECT_NEAR(c.y_C, 0, 1e-9);
  EXPECT_EQ(c.Angle, 0);
}

// A half rectangle above its symmetry line y = 0 gives the whole one's values.
TEST_F(Section_plane, Demi_modele) {
  const double b = 0.04, h = 0.02;
  Rectangle(s, b, h, 8, 4);
  const TCalcul_section_plane& entier = Executer();
  const double J = entier.GJ, EIy = entier.EI_y, EIz = entier.EI_z, A = entier.A;
  calcul.reset();
  s.Effacer();
  Materiau(s, 11, E, nu, 7850);
  Rectangle(s, b, h / 2, 8, 2, 0, h / 4);
  s.Symetries->Fixer(41, 1, 0.0);
  const TCalcul_section_plane& demi = Executer();
  EXPECT_NEAR(demi.A, A, 1e-12 * A);
  EXPECT_NEAR(demi.EI_y, EIy, 1e-9 * EIy);
  EXPECT_NEAR(demi.EI_z, EIz, 1e-9 * EIz);
  EXPECT_NEAR(demi.GJ, J, 1e-3 * J);
  EXPECT_EQ(demi.yc, 0);
}

// An inner disc of G1 in a ring of G2: G1 J1 + G2 (J2 - J1).
TEST_F(Section_plane, Arbre_de_deux_materiaux) {
  const double R = 0.03, E2 = 7e10, nu2 = 0.33, G2 = E2 / (2 * (1 + nu2));
  TMateriau* m = s.Materiaux->Materiau(12);
  m->Fixer_propriete(1, E2);
  m->Fixer_propriete(2, nu2);
  Disque(s, R, 8);
  // The inner half of the radius is of the first material.
  for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
    TElement_maille* el = s.elements->Element(e);
    double xc, yc;
    el->Centre(xc, yc);
    el->attribut_materiau = std::hypot(xc, yc) < R / 2 ? 11 : 12;
  }
  const TCalcul_section_plane& c = Executer();
  const double J1 = pi * std::pow(R / 2, 4) / 2, J2 = pi * std::pow(R, 4) / 2;
  const double attendu = G * J1 + G2 * (J2 - J1);
  EXPECT_NEAR(c.GJ, attendu, 0.005 * attendu);
  const double EA = E * pi * R * R / 4 + E2 * pi * R * R * 3 / 4;
  EXPECT_NEAR(c.EA, EA, 2e-3 * EA);
}

TEST_F(Section_plane, Fichier_es) {
  Rectangle(s, 0.02, 0.01, 4, 2);
  s.Heure = "10:11:12";
  Executer();
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(Nom() + ".es"));
  std::vector<std::string> l;
  for (std::string ligne; f.Lire_ligne(ligne);) l.push_back(ligne);
  const std::vector<std::string> cles = {"$debut",   "$heure", "$aire",          "$hmembrane", "$axe neutre",
                                         "$hfy",     "$hfz",   "$hcisaillement", "$angle",     "$centre de torsion",
                                         "$torsion", "$kyy",   "$kyz",           "$kzy",       "$kzz",
                                         "$vyinf",   "$vysup", "$vzinf",         "$vzsup",     "$hgauchissement",
                                         "$betay",   "$betaz", "$betaw",         "$rmembrane", "$rfy",
                                         "$rfz",     "$noeuds"};
  ASSERT_GE(l.size(), 2 * cles.size());
  EXPECT_EQ(l[0], "$debut");
  for (std::size_t k = 1; k < cles.size(); ++k) EXPECT_EQ(l[2 * k - 1], cles[k]);
  EXPECT_EQ(l[2], "10:11:12");
  double A = 0;
  ASSERT_TRUE(Texte_en_reel(l[4], A));
  EXPECT_NEAR(A, 2e-4, 1e-15);
  EXPECT_EQ(l[4].size(), 12u);
  double vysup = 0, rA = 0;
  ASSERT_TRUE(Texte_en_reel(l[32], vysup) && Texte_en_reel(l[46], rA));
  EXPECT_NEAR(vysup, 0.01, 1e-12);
  EXPECT_NEAR(rA, 7850 * 2e-4, 1e-9);
  const std::size_t debut = 2 * cles.size() - 2;
  ASSERT_EQ(l.size(), debut + s.noeuds->Nombre_total() + 1);
  EXPECT_EQ(l.back(), "$fin");
  TLigne_fichier_texte ligne;
  EXPECT_EQ(ligne.Decouper(l[debut]), 9);
}

// The warping constant is the section's own: a channel in its own axes and
// turned by 30 degrees and moved, and an L of unequal legs whose principal
// axes are not the mesh's, drawn along x and y and turned, against the
// warping solved apart on the same mesh.
TEST_F(Section_plane, Gauchissement_aux_axes_tournes) {
  const double t = 0.005, b = 0.05, h = 0.1;
  const int nx = 21, ny = 42;
  auto u = [&](double a, double x0, double y0) {
    Maillage_qua8(
        s, nx, ny,
        [&](int I, int J, double& x, double& y) {
          const double X = -t / 2 + (b + t / 2) * I / (2.0 * nx), Y = -(h + t) / 2 + (h + t) * J / (2.0 * ny);
          x = x0 + std::cos(a) * X - std::sin(a) * Y;
          y = y0 + std::sin(a) * X + std::cos(a) * Y;
        },
        [&](int i, int j) { return i < 2 || j < 2 || j >= ny - 2; });
  };
  u(0, 0, 0);
  const double Iw = Executer().EIw / E;
  // The thin-walled channel: tf b^3 h^2 (3 b tf + 2 h tw) / (12 (6 b tf + h tw)).
  const double mince = t * b * b * b * h * h * (3 * b * t + 2 * h * t) / (12 * (6 * b * t + h * t));
  EXPECT_NEAR(Iw, mince, 0.03 * mince);
  calcul.reset();
  s.Effacer();
  Materiau(s, 11, E, nu, 7850);
  u(pi / 6, 0.2, -0.1);
  const TCalcul_section_plane& tourne = Executer();
  // Its axes turned with it (which of the two comes first aside).
  EXPECT_NEAR(std::remainder(tourne.Angle - pi / 6, pi / 2), 0, 1e-9);
  EXPECT_NEAR(tourne.EIw / E, Iw, 1e-6 * Iw);

  // L 60 x 40 x 10 in cells of 5 mm, its heel at the origin.
  for (const double a : {0.0, 0.7}) {
    calcul.reset();
    s.Effacer();
    Materiau(s, 11, E, nu, 7850);
    Maillage_qua8(
        s, 12, 8,
        [&](int I, int J, double& x, double& y) {
          const double X = 0.0025 * I, Y = 0.0025 * J;
          x = 0.1 + std::cos(a) * X - std::sin(a) * Y;
          y = 0.3 + std::sin(a) * X + std::cos(a) * Y;
        },
        [](int i, int j) { return i < 2 || j < 2; }, 12);
    const double attendu = Gauchissement_qua4(s);
    const TCalcul_section_plane& l = Executer();
    EXPECT_GT(std::abs(l.Angle - a), 0.1) << a;
    EXPECT_NEAR(l.EIw / E, attendu, 1e-6 * attendu) << a;
  }
}

// A T 60 x 60, 10 thick, symmetric about x = 0, whole and as its half x >= 0
// on plane 42: the same stiffnesses, shear centre and shear coefficients;
// the cross coefficients, zero for the whole by its symmetry, are written 0
// for the half, whose doubled odd integrals would not be.
TEST_F(Section_plane, Demi_T_sur_x_nul) {
  auto te = [&](int nx, double x0, const std::function<bool(int, int)>& garder) {
    Maillage_qua8(
        s, nx, 12,
        [&](int I, int J, double& x, double& y) {
          x = x0 + 0.0025 * I;
          y = 0.0025 * J;
        },
        garder);
  };
  te(12, -0.03, [](int i, int j) { return j >= 10 || i == 5 || i == 6; });
  const TCalcul_section_plane& entier = Executer();
  const double J = entier.GJ, EIy = entier.EI_y, EIz = entier.EI_z, yC = entier.y_C;
  const double kxx = entier.k_xx, kyy = entier.k_yy;
  EXPECT_NEAR(entier.k_xy, 0, 1e-9);
  EXPECT_NEAR(entier.k_yx, 0, 1e-9);
  calcul.reset();
  s.Effacer();
  Materiau(s, 11, E, nu, 7850);
  te(6, 0, [](int i, int j) { return j >= 10 || i == 0; });
  s.Symetries->Fixer(42, 1, 0.0);
  const TCalcul_section_plane& demi = Executer();
  EXPECT_NEAR(demi.EI_y, EIy, 1e-9 * EIy);
  EXPECT_NEAR(demi.EI_z, EIz, 1e-9 * EIz);
  EXPECT_NEAR(demi.GJ, J, 1e-6 * J);
  EXPECT_EQ(demi.x_C, 0);
  EXPECT_NEAR(demi.y_C, yC, 1e-9);
  EXPECT_NEAR(demi.k_xx, kxx, 1e-6 * kxx);
  EXPECT_NEAR(demi.k_yy, kyy, 1e-6 * kyy);
  EXPECT_EQ(demi.k_xy, 0);
  EXPECT_EQ(demi.k_yx, 0);
}
