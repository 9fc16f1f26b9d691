// Section properties against closed forms, hand calculations by rectangles
// and the published tables of European rolled steel profiles.

#include "model/sections/section_droite.h"

#include "model/tests/outils_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double cm2 = 1e-4;
constexpr double cm4 = 1e-8;

void Attendre_proche(double valeur, double attendu, double relatif, const std::string& nom) {
  EXPECT_NEAR(valeur, attendu, std::fabs(attendu) * relatif) << nom;
}

}  // namespace

TEST(Proprietes_section, Formes_fermees) {
  struct Cas {
    const char* nom;
    int code;
    std::initializer_list<double> mm;
    double A, I1, I2;  // SI
  };
  const double R = 0.05, r = 0.04;
  const double h = 0.2, b = 0.1, tw = 0.006, tf = 0.009, hw = h - 2 * tf;
  const Cas cas[] = {
      {"rectangle", 5, {100, 60}, 0.006, 1.8e-6, 5e-6},
      {"cercle", 1, {100}, pi * R * R, pi * std::pow(R, 4) / 4, pi * std::pow(R, 4) / 4},
      {"tube",
       2,
       {100, 10},
       pi * (R * R - r * r),
       pi * (std::pow(R, 4) - std::pow(r, 4)) / 4,
       pi * (std::pow(R, 4) - std::pow(r, 4)) / 4},
      {"poutre en I",
       8,
       {200, 100, 6, 9},
       2 * b * tf + hw * tw,
       2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12,
       (b * h * h * h - (b - tw) * std::pow(hw, 3)) / 12},
      {"carre creux",
       4,
       {100, 10},
       0.01 - 0.0064,
       (std::pow(0.1, 4) - std::pow(0.08, 4)) / 12,
       (std::pow(0.1, 4) - std::pow(0.08, 4)) / 12},
      {"rectangle perce d'un trou rond",
       44,
       {100, 60, 30},
       0.006 - pi * 0.015 * 0.015,
       0.1 * std::pow(0.06, 3) / 12 - pi * std::pow(0.03, 4) / 64,
       0.06 * std::pow(0.1, 3) / 12 - pi * std::pow(0.03, 4) / 64},
      {"triangle", 17, {100, 60}, 0.003, std::pow(0.06, 3) * 0.1 / 48, 0.06 * std::pow(0.1, 3) / 36},
  };
  for (const Cas& c : cas) {
    auto s = Section_mm(c.code, c.mm);
    s->Calculer_proprietes(true);
    Attendre_proche(s->aire, c.A, 1e-12, c.nom);
    Attendre_proche(s->I1, c.I1, 1e-10, c.nom);
    Attendre_proche(s->I2, c.I2, 1e-10, c.nom);
    EXPECT_EQ(s->alpha, 0) << c.nom;
  }
  // The triangle's centroid lies at a third of its height.
  auto t = Section_mm(17, {100, 60});
  t->Calculer_proprietes(false);
  EXPECT_NEAR(t->y_centre, 0.1 / 3, 1e-15);
  EXPECT_NEAR(t->z_centre, 0, 1e-18);
}

TEST(Proprietes_section, Arcs_en_forme_fermee) {
  // Circular segment of height 20 in a 100 bar: R^2 acos(0.6) - 0.03 x 0.04.
  auto seg = Section_mm(38, {100, 20});
  seg->Calculer_proprietes(false);
  EXPECT_NEAR(seg->aire, 0.0025 * std::acos(0.6) - 0.03 * 0.04, 1e-12);
  const double A = seg->aire;
  // Centroid of a circular segment: 2 R^3 sin^3(a) / (3 A), a the half-angle.
  EXPECT_NEAR(seg->y_centre, -2 * std::pow(0.05, 3) * std::pow(0.8, 3) / (3 * A), 1e-9);
  EXPECT_NEAR(seg->y_centre, -0.038155, 1e-6);

  // Annular sector of 60 degrees: area and centroid of the ring sector.
  auto sect = Section_mm(32, {100, 10, 60});
  sect->Calculer_proprietes(false);
  const double a = pi / 6, Re = 0.1, Ri = 0.09;
  EXPECT_NEAR(sect->aire, a * (Re * Re - Ri * Ri), 1e-14);
  EXPECT_NEAR(sect->y_centre, 2 * std::sin(a) * (std::pow(Re, 3) - std::pow(Ri, 3)) / (3 * a * (Re * Re - Ri * Ri)),
              1e-12);

  // Semicircle from code 38 with the segment as high as the radius.
  auto demi = Section_mm(38, {100, 50});
  demi->Calculer_proprietes(true);
  EXPECT_NEAR(demi->aire, pi * 0.0025 / 2, 1e-14);
  EXPECT_NEAR(demi->I1, pi * std::pow(0.05, 4) / 8, 1e-14);
  EXPECT_NEAR(demi->I2, pi * std::pow(0.05, 4) / 8 - demi->aire * std::pow(4 * 0.05 / (3 * pi), 2), 1e-14);
}

TEST(Proprietes_section, Profiles_lamines_selon_les_tables) {
  // Table values of the European rolled profiles (cm2, cm4), compared within
  // the tables' rounding.
  struct Cas {
    const char* nom;
    int code;
    std::initializer_list<double> mm;
    double A, I_fort, I_faible;
    bool fort_selon_y;  // the strong axis bends about z (integral of y^2)
  };
  const Cas cas[] = {
      {"IPE 200", 102, {200, 100, 5.6, 8.5, 12}, 28.48, 1943, 142.4, true},
      {"HEA 200", 102, {190, 200, 6.5, 10, 18}, 53.83, 3692, 1336, true},
      {"HEB 300", 102, {300, 300, 11, 19, 27}, 149.1, 25170, 8563, true},
      {"IPN 200", 101, {200, 90, 7.5, 11.3, 7.5, 4.5}, 33.4, 2140, 117, true},
      {"UPE 200", 104, {200, 80, 6, 11, 13}, 29.0, 1910, 187, false},
      {"UPN 200", 103, {200, 75, 8.5, 11.5, 11.5, 6}, 32.2, 1910, 148, false},
      {"L 100 x 100 x 10", 105, {100, 10, 12, 6}, 19.2, 280, 73.0, true},
  };
  for (const Cas& c : cas) {
    auto s = Section_mm(c.code, c.mm);
    s->Calculer_proprietes(true);
    Attendre_proche(s->aire / cm2, c.A, 0.004, c.nom);
    Attendre_proche((c.fort_selon_y ? s->I2 : s->I1) / cm4, c.I_fort, 0.006, c.nom);
    Attendre_proche((c.fort_selon_y ? s->I1 : s->I2) / cm4, c.I_faible, 0.01, c.nom);
  }
}

TEST(Proprietes_section, Axes_principaux_de_la_corniere_a_45_degres) {
  // A sharp L 100 x 100 x 10 with its legs along y and z, as a drawn contour.
  TSection_droite s;
  s.Vider();
  double Y[31] = {0, 0, 0.1, 0.1, 0.01, 0.01, 0};
  double Z[31] = {0, 0, 0, 0.01, 0.01, 0.1, 0.1};
  s.Ajouter_polygone(true, 1, Y, Z, 6);
  const Rectangles ref({{0, 0.1, 0, 0.01}, {0, 0.01, 0.01, 0.1}});
  s.Calculer_proprietes(true);
  EXPECT_NEAR(s.aire, ref.A, 1e-15);
  EXPECT_NEAR(s.y_centre, ref.yG, 1e-14);
  EXPECT_NEAR(s.I1, ref.I_min(), 1e-16);
  EXPECT_NEAR(s.I2, ref.I_max(), 1e-16);
  EXPECT_LT(s.I1, s.I2);
  // The minor axis runs across the symmetry line y = z.
  EXPECT_NEAR(s.alpha, -pi / 4, 1e-12);
  // The heel now lies on the symmetry line, turned onto the z axis.
  double y, z;
  s.Coordonnees_point(1, y, z);
  EXPECT_NEAR(y, 0, 1e-15);
  EXPECT_NEAR(z, -ref.yG * std::sqrt(2.0), 1e-14);

  // Read from a model file, the same contour is turned alike but keeps no
  // angle.
  TSection_droite libre;
  libre.Vider();
  libre.code_forme = TGeometrie_section_droite::code_contour_libre;
  libre.Ajouter_polygone(true, 1, Y, Z, 6);
  libre.Calculer_proprietes(true);
  EXPECT_EQ(libre.alpha, 0);
  EXPECT_NEAR(libre.I1, ref.I_min(), 1e-16);
  libre.Coordonnees_point(1, y, z);
  EXPECT_NEAR(y, 0, 1e-15);
}

TEST(Proprietes_section, Angle_principal_d_un_rectangle_incline) {
  // A 100 x 20 rectangle whose long side makes 30 degrees with y, and a
  // 5 x 4 one at 10 degrees, whose moments differ by less than 1e-10 m^4.
  const struct {
    double L, e, a, y0, z0;
  } cas[] = {{0.1, 0.02, pi / 6, 0.3, -0.2}, {0.005, 0.004, pi / 18, 0.003, -0.002}};
  for (const auto& k : cas) {
    const double L = k.L, e = k.e, a = k.a;
    const std::string nom = std::to_string(L);
    TSection_droite s;
    s.Vider();
    double Y[31] = {}, Z[31] = {};
    const double coins[4][2] = {{-L / 2, -e / 2}, {L / 2, -e / 2}, {L / 2, e / 2}, {-L / 2, e / 2}};
    for (int i = 0; i < 4; ++i) {
      Y[i + 1] = k.y0 + coins[i][0] * std::cos(a) - coins[i][1] * std::sin(a);
      Z[i + 1] = k.z0 + coins[i][0] * std::sin(a) + coins[i][1] * std::cos(a);
    }
    s.Ajouter_polygone(true, 1, Y, Z, 4);
    s.Calculer_proprietes(true);
    EXPECT_NEAR(s.y_centre, k.y0, 1e-14) << nom;
    EXPECT_NEAR(s.z_centre, k.z0, 1e-14) << nom;
    EXPECT_NEAR(s.alpha, a, 1e-12) << nom;
    Attendre_proche(s.I1, L * e * e * e / 12, 5e-10, nom);
    Attendre_proche(s.I2, e * L * L * L / 12, 5e-10, nom);
    // Moved to its centroid and turned into its axes.
    EXPECT_NEAR(s.y_max - s.y_min, L, 1e-12) << nom;
    EXPECT_NEAR(s.z_max - s.z_min, e, 1e-12) << nom;
    EXPECT_NEAR(s.y_max, L / 2, 1e-12) << nom;
  }
}

TEST(Proprietes_section, Axes_principaux_d_un_rectangle_tourne) {
  // Rectangles a wide along y and b high along z turned by t about their
  // centre: about their own axes Iu = a b^3 / 12 and Iv = b a^3 / 12. With
  // the axes within a hair of y and z the first axis stays the one nearest
  // y, as for the unturned section, so a tall rectangle keeps its labels
  // when round-off turns it; otherwise the first axis is the smaller
  // moment's, its angle in (-pi/2, pi/2].
  const double deg = pi / 180;
  struct Cas {
    const char* nom;
    double a, b, t;
    double alpha;
    bool premier_u;  // I1 is Iu, else Iv
  };
  const Cas cas[] = {
      {"haut a 0", 0.02, 0.1, 0, 0, true},
      {"haut a +1e-9", 0.02, 0.1, 1e-9, 1e-9, true},
      {"haut a -1e-9", 0.02, 0.1, -1e-9, -1e-9, true},
      {"haut a +1e-3", 0.02, 0.1, 1e-3, 1e-3 - pi / 2, false},
      {"haut a -1e-3", 0.02, 0.1, -1e-3, pi / 2 - 1e-3, false},
      {"haut a 30", 0.02, 0.1, 30 * deg, -60 * deg, false},
      {"haut a 45 - 1e-9", 0.02, 0.1, 45 * deg - 1e-9, -45 * deg - 1e-9, false},
      {"haut a 45 + 1e-9", 0.02, 0.1, 45 * deg + 1e-9, -45 * deg + 1e-9, false},
      {"large a 0", 0.1, 0.02, 0, 0, true},
      {"large a +1e-9", 0.1, 0.02, 1e-9, 1e-9, true},
      {"large a -1e-3", 0.1, 0.02, -1e-3, -1e-3, true},
      {"large a 30", 0.1, 0.02, 30 * deg, 30 * deg, true},
      {"large a 45 - 1e-9", 0.1, 0.02, 45 * deg - 1e-9, 45 * deg - 1e-9, true},
      {"large a 45 + 1e-9", 0.1, 0.02, 45 * deg + 1e-9, 45 * deg + 1e-9, true},
      // Moments of 1e-15 m^4 and below: their product is no round-off.
      {"fil de 0.5 x 0.1 mm a 30", 5e-4, 1e-4, 30 * deg, 30 * deg, true},
  };
  for (const Cas& c : cas) {
    TSection_droite s;
    s.Vider();
    double Y[31] = {}, Z[31] = {};
    const double coins[4][2] = {{-c.a / 2, -c.b / 2}, {c.a / 2, -c.b / 2}, {c.a / 2, c.b / 2}, {-c.a / 2, c.b / 2}};
    for (int i = 0; i < 4; ++i) {
      Y[i + 1] = coins[i][0] * std::cos(c.t) - coins[i][1] * std::sin(c.t);
      Z[i + 1] = coins[i][0] * std::sin(c.t) + coins[i][1] * std::cos(c.t);
    }
    s.Ajouter_polygone(true, 1, Y, Z, 4);
    s.Calculer_proprietes(true);
    const double Iu = c.a * c.b * c.b * c.b / 12, Iv = c.b * c.a * c.a * c.a / 12;
    EXPECT_NEAR(s.alpha, c.alpha, 1e-12) << c.nom;
    Attendre_proche(s.I1, c.premier_u ? Iu : Iv, 1e-10, c.nom);
    Attendre_proche(s.I2, c.premier_u ? Iv : Iu, 1e-10, c.nom);
  }
}

TEST(Proprietes_section, Corniere_inegale_deplacee_au_centre) {
  auto s = Section_mm(13, {100, 50, 10, 8});
  const Rectangles ref({{0, 0.1, -0.01, 0}, {0, 0.008, -0.05, -0.01}});
  s->Calculer_proprietes(true);
  EXPECT_NEAR(s->y_centre, ref.yG, 1e-14);
  EXPECT_NEAR(s->z_centre, ref.zG, 1e-14);
  EXPECT_NEAR(s->I1, ref.I_min(), 1e-15);
  EXPECT_NEAR(s->I2, ref.I_max(), 1e-15);
  EXPECT_NE(s->alpha, 0);
  // In its principal axes the contour has its centroid at the origin and
  // the same moments; its angle is now zero.
  s->Calculer_proprietes(true);
  EXPECT_NEAR(s->y_centre, 0, 1e-14);
  EXPECT_NEAR(s->z_centre, 0, 1e-14);
  EXPECT_NEAR(s->I1, ref.I_min(), 1e-15);
  EXPECT_NEAR(s->I2, ref.I_max(), 1e-15);
  EXPECT_NEAR(s->alpha, 0, 1e-9);
}

TEST(Proprietes_section, Section_tournee_calculee_deux_fois) {
  auto droite = Section_mm(8, {200, 100, 6, 9});
  droite->Calculer_proprietes(true);
  auto tournee = Section_mm(-8, {200, 100, 6, 9});
  tournee->Calculer_proprietes(true);
  EXPECT_NEAR(tournee->aire, droite->aire, 1e-15);
  EXPECT_NEAR(tournee->I1, droite->I2, 1e-15);
  EXPECT_NEAR(tournee->I2, droite->I1, 1e-15);
  EXPECT_NEAR(tournee->z_max - tournee->z_min, 0.2, 1e-12);
  double y, z;
  tournee->Coordonnees_point(5, y, z);  // (h/2, 0), turned a quarter
  EXPECT_NEAR(y, 0, 1e-15);
  EXPECT_NEAR(z, 0.1, 1e-15);
  // Again: no second turn, no second exchange.
  tournee->Calculer_proprietes(true);
  EXPECT_NEAR(tournee->I1, droite->I2, 1e-15);
  EXPECT_NEAR(tournee->I2, droite->I1, 1e-15);
  tournee->Coordonnees_point(5, y, z);
  EXPECT_NEAR(y, 0, 1e-15);
  EXPECT_NEAR(z, 0.1, 1e-15);
  tournee->Calculer_proprietes(false);
  EXPECT_NEAR(tournee->I1, droite->I2, 1e-15);

  // Turning a computed section and turning it back.
  droite->Tourner();
  EXPECT_EQ(droite->code_forme, -8);
  const double I1 = droite->I1, I2 = droite->I2;
  droite->Calculer_proprietes(true);
  EXPECT_NEAR(droite->I1, I1, 1e-15);
  EXPECT_NEAR(droite->I2, I2, 1e-15);
  droite->Tourner();
  EXPECT_EQ(droite->code_forme, 8);
  droite->Calculer_proprietes(true);
  EXPECT_NEAR(droite->I1, I2, 1e-15);
}

TEST(Proprietes_section, Caisson_110_tourne_par_ses_dimensions) {
  // A turned code-110 section carries its turn in its exchanged sizes.
  auto debout = Section_mm(110, {200, 100, 8, 12, 8});
  debout->Calculer_proprietes(true);
  auto couche = Section_mm(-110, {100, 200, 8, 12, 8});
  couche->Calculer_proprietes(true);
  EXPECT_NEAR(couche->I1, debout->I2, 1e-15);
  EXPECT_NEAR(couche->I2, debout->I1, 1e-15);
  EXPECT_NEAR(couche->y_max - couche->y_min, 0.1, 1e-12);
  EXPECT_NEAR(couche->z_max - couche->z_min, 0.2, 1e-12);
}

TEST(Proprietes_section, Moments_du_troisieme_ordre) {
  // Offset rectangle: integrals of y^3 + y z^2 and z y^2 + z^3 in closed form.
  TSection_droite r;
  r.Vider();
  r.Ajouter_rectangle(1, 0.3, 0.1, 0.05, 0.02);
  double Cy = 0, Cz = 0;
  r.Mailler_contour(Cy, Cz);
  const double y1 = 0.25, y2 = 0.35, z1 = 0.08, z2 = 0.12;
  const double ref_y = (std::pow(y2, 4) - std::pow(y1, 4)) / 4 * (z2 - z1) +
                       (y2 * y2 - y1 * y1) / 2 * (std::pow(z2, 3) - std::pow(z1, 3)) / 3;
  const double ref_z = (std::pow(z2, 4) - std::pow(z1, 4)) / 4 * (y2 - y1) +
                       (z2 * z2 - z1 * z1) / 2 * (std::pow(y2, 3) - std::pow(y1, 3)) / 3;
  EXPECT_NEAR(Cy, ref_y, 1e-12 * ref_y);
  EXPECT_NEAR(Cz, ref_z, 1e-12 * ref_z);

  // Off-centre disc of radius R at (a, 0): A (a^3 + a R^2).
  TSection_droite d;
  d.Vider();
  d.Ajouter_cercle(1, 0.2, 0, 0.05);
  d.Mailler_contour(Cy, Cz);
  const double A = pi * 0.0025;
  EXPECT_NEAR(Cy, A * (0.008 + 0.2 * 0.0025), 1e-6 * Cy);
  EXPECT_NEAR(Cz, 0, 1e-12);

  // A symmetric shape has none once centred.
  auto i = Section_mm(8, {200, 100, 6, 9});
  i->Calculer_proprietes(true);
  i->Mailler_contour(Cy, Cz);
  EXPECT_EQ(Cy, 0);
  EXPECT_EQ(Cz, 0);
}

TEST(Proprietes_section, Symetrie_des_proprietes_et_copie) {
  auto u = Section_mm(12, {200, 75, 8, 11});
  EXPECT_TRUE(u->Symetrie_propriete(6));  // shear centre off the web
  EXPECT_FALSE(u->Symetrie_propriete(7));
  EXPECT_FALSE(u->Symetrie_propriete(14));
  auto c = Section_mm(1, {100});
  EXPECT_FALSE(c->Symetrie_propriete(8));
  auto l = Section_mm(13, {100, 50, 10, 8});
  EXPECT_TRUE(l->Symetrie_propriete(14));

  l->Calculer_proprietes(true);
  auto copie = l->Dupliquer();
  EXPECT_EQ(copie->aire, l->aire);
  EXPECT_EQ(copie->I1, l->I1);
  EXPECT_EQ(copie->alpha, l->alpha);
  EXPECT_EQ(copie->y_centre, 0);
  EXPECT_EQ(copie->Nombre_lignes(), l->Nombre_lignes());
}

// A 100 x 60 rectangle whose right side is an arc bulging out, of radii from
// the nearly straight ones of drawing imports to a semicircle, as drawn and
// turned by 30 degrees and moved: against the rectangle plus its circular
// segment, integrated apart across the chord.
TEST(Proprietes_section, Arcs_presque_droits) {
  const double a = 0.05, c = 0.03;
  struct Exact {
    double A, yG, Iyy, Izz;  // centroid on the y axis; moments about it
  };
  auto exact = [&](double R) {
    // The segment over the chord y = a: y from a to a + f(z), z = c sin(p).
    const double h = std::sqrt(R * R - c * c);
    double A = 0, Sy = 0, Iyy = 0, Izz = 0;
    const int n = 4000;
    for (int i = 0; i <= n; ++i) {
      const double p = -pi / 2 + pi * i / n, z = c * std::sin(p);
      const double q = c * c - z * z, f = q > 0 ? q / (std::sqrt(R * R - z * z) + h) : 0;
      const double w = (i == 0 || i == n ? 1 : i % 2 == 1 ? 4 : 2) * (pi / n) / 3 * c * std::cos(p);
      A += w * f;
      Sy += w * (a * f + f * f / 2);
      Iyy += w * z * z * f;
      Izz += w * (f * (3 * a * a + 3 * a * f + f * f)) / 3;
    }
    A += 4 * a * c;
    Iyy += 2 * a * std::pow(2 * c, 3) / 12;
    Izz += 2 * c * std::pow(2 * a, 3) / 12;
    const double yG = Sy / A;
    return Exact{A, yG, Iyy, Izz - A * yG * yG};
  };
  for (const double R : {1e5, 4e4, 1e4, 0.1, 0.04, 0.03}) {
    const Exact e = exact(R);
    for (const double b : {0.0, pi / 6}) {
      auto placer = [&](double y, double z, double& Y, double& Z) {
        Y = 0.2 + std::cos(b) * y - std::sin(b) * z;
        Z = -0.1 + std::sin(b) * y + std::cos(b) * z;
      };
      TSection_droite s;
      s.Vider();
      s.code_forme = TGeometrie_section_droite::code_contour_libre;
      const double coins[4][2] = {{-a, -c}, {a, -c}, {a, c}, {-a, c}};
      std::int32_t p[4];
      for (int i = 0; i < 4; ++i) {
        double Y, Z;
        placer(coins[i][0], coins[i][1], Y, Z);
        p[i] = s.Ajouter_point(Y, Z);
      }
      double yc, zc;
      placer(a - std::sqrt(R * R - c * c), 0, yc, zc);
      s.Ajouter_segment(p[0], p[1], true);
      s.Ajouter_arc(p[1], p[2], yc, zc, true, 1);
      s.Ajouter_segment(p[2], p[3], true);
      s.Ajouter_segment(p[3], p[0], true);
      s.Calculer_proprietes(true);
      double yG, zG;
      placer(e.yG, 0, yG, zG);
      const std::string nom = "R " + std::to_string(R) + (b != 0 ? " turned" : "");
      Attendre_proche(s.aire, e.A, 1e-10, nom);
      EXPECT_NEAR(s.y_centre, yG, 1e-12) << nom;
      EXPECT_NEAR(s.z_centre, zG, 1e-12) << nom;
      Attendre_proche(s.I1, e.Iyy, 1e-9, nom);
      Attendre_proche(s.I2, e.Izz, 1e-9, nom);
    }
  }
}
