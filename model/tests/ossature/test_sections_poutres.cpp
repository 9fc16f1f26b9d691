// Beam sections: defaults, values along a varying section, the quarter
// turn, shape names and the closed-form check of computed properties.

#include "model/tests/ossature_essai.h"
#include "model/tests/outils_sections.h"

#include "foundation/textes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Sections_poutres = Ossature_essai;
using P = TSection_poutre;

// A section of the given kind and shape built from millimetres.
void Definir_forme(TSection_poutre& s, std::uint8_t type, int code, std::initializer_list<double> debut,
                   std::initializer_list<double> fin = {}) {
  // The end dimensions are set only when given, and the geometry is built last because it needs
  // both ends and the code. The cast to int8_t limits codes to 127, so 110 still fits.
  s.Logo = static_cast<std::int8_t>(code);
  s.Definir_type(type);
  s.Definir_dimensions(Dimensions_mm(code, debut));
  if (fin.size() > 0) s.Definir_dimensions_fin(Dimensions_mm(code, fin));
  s.Construire_geometrie();
}

}  // namespace

TEST_F(Sections_poutres, Section_neuve) {
  ASSERT_EQ(ossature->Sections->nombre, 80);
  const TSection_poutre& s = Section(80);
  // Properties and stations both count from 1: fifteen properties at five stations. Only the two
  // shear factors start at 1, the rest at 0.
  for (std::int32_t p = 1; p <= 15; ++p) {
    for (std::int32_t t = 1; t <= 5; ++t) {
      EXPECT_EQ(s.Valeur(p, t), (p == P::KYY || p == P::KZZ) ? 1 : 0) << p << " " << t;
    }
  }
  EXPECT_EQ(s.Type_section, P::quelconque);
  EXPECT_EQ(Section(1).Logo, 0);
  // The fixture's Section() dereferences the pointer, so a number out of range has to be asked of
  // the list itself.
  EXPECT_EQ(ossature->Sections->Section(81), nullptr);
}

TEST_F(Sections_poutres, Section_variable_interpolee) {
  TSection_poutre& s = Section(1);
  // 200 wide, 400 to 800 high: the area runs linearly, Iyy as h cubed.
  Definir_forme(s, P::variable, 5, {200, 400}, {200, 800});
  // The five stations stand at 0, 0.25, 0.5, 0.75 and 1, so 0.25 falls on station 2. The height
  // there is 500 mm and the area 0.2 x 0.5 = 0.1.
  EXPECT_DOUBLE_EQ(s.Propriete_en(P::AIRE, 0.25), s.Valeur(P::AIRE, 2));
  EXPECT_NEAR(s.Valeur(P::AIRE, 2), 0.2 * 0.5, 1e-15);
  // The quartic through five points of a cubic is the cubic.
  const double h = 0.4 + 0.4 * 0.125;
  // With h = 0.45 the moment is 0.2 x 0.45^3 / 12 = 0.00151875, a point between two stations.
  EXPECT_NEAR(s.Propriete_en(P::IYY, 0.125), 0.2 * h * h * h / 12, 1e-15);
  EXPECT_NEAR(s.Propriete_en(P::AIRE, 0.125), 0.2 * h, 1e-15);
  // Number 22 lies beyond the fifteen stored properties, yet gives width times height: 0.2 x 0.64
  // = 0.128.
  EXPECT_NEAR(s.Propriete_en(22, 0.6), 0.2 * (0.4 + 0.4 * 0.6), 1e-15);
  EXPECT_EQ(s.Propriete_en(24, 0.5), 0);
  EXPECT_NEAR(s.Plus_grande_dimension, 0.8, 1e-12);
  double A, J, Iyy, Izz;
  s.Caracteristiques_en(1, A, J, Iyy, Izz);
  EXPECT_NEAR(Izz, 0.8 * 0.2 * 0.2 * 0.2 / 12, 1e-15);
  double N[5];
  // Each function is 1 at its own station and 0 at the other four, so interpolating at a station
  // gives back the stored value. Position 0.75 is index 3.
  TSection_poutre::Fonctions_interpolation(0.75, N);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(N[i], i == 3 ? 1 : 0, 1e-15);
}

TEST_F(Sections_poutres, Quart_de_tour_deux_fois_revient) {
  for (int code : {8, 11, 13, 102}) {
    SCOPED_TRACE(code);
    TSection_poutre& s = Section(2);
    if (code == 102) Definir_forme(s, P::parametree, 102, {200, 100, 5.6, 8.5, 12});
    else if (code == 13) Definir_forme(s, P::parametree, 13, {100, 60, 8, 8});
    else Definir_forme(s, P::parametree, code, {200, 100, 6, 10});
    // The planted values differ from one another, so a missed swap or a wrong sign shows up.
    s.Valeur(P::YCISAILLEMENT, 1) = 0.01;
    s.Valeur(P::ZCISAILLEMENT, 1) = -0.02;
    s.Valeur(P::KYY, 1) = 0.5;
    s.Valeur(P::WPY, 1) = 3;
    double avant[15][5];
    // Copies the 15 x 5 table as 75 consecutive values. The copy is indexed from 0, whereas Valeur
    // counts from 1.
    std::copy(&s.Proprietes[0][0], &s.Proprietes[0][0] + 75, &avant[0][0]);
    const std::int8_t logo = s.Logo;
    s.Tourner_90();
    EXPECT_EQ(s.Logo, -logo);
    EXPECT_DOUBLE_EQ(s.Valeur(P::IYY, 1), avant[P::IZZ - 1][0]);
    EXPECT_DOUBLE_EQ(s.Valeur(P::KZZ, 1), 0.5);
    // The first turn sends (y, z) to (-z, y): (0.01, -0.02) becomes (0.02, 0.01). The second must
    // undo it rather than go on to a half turn, since the whole table has to come back.
    EXPECT_DOUBLE_EQ(s.Valeur(P::YCISAILLEMENT, 1), 0.02);
    EXPECT_DOUBLE_EQ(s.Valeur(P::ZCISAILLEMENT, 1), 0.01);
    s.Tourner_90();
    EXPECT_EQ(s.Logo, logo);
    for (int p = 0; p < 15; ++p) {
      for (int t = 0; t < 5; ++t) EXPECT_DOUBLE_EQ(s.Proprietes[p][t], avant[p][t]) << p + 1;
    }
  }
}

TEST_F(Sections_poutres, Contour_libre_revient_en_quatre_quarts) {
  TSection_poutre& s = Section(3);
  auto g = std::make_unique<TSection_droite>();
  g->Ajouter_rectangle(1, 0.03, 0.01, 0.2, 0.1);
  g->Organiser_contours();
  s.Definir_type(P::geometrie);
  // The outline is moved into the section, so g is empty from here on.
  s.Calculer_geometrie(std::move(g), false);
  s.Valeur(P::BTY, 1) = 1;
  s.Valeur(P::BTZ, 1) = 2;
  s.Valeur(P::YCISAILLEMENT, 1) = 3;
  for (int k = 1; k <= 4; ++k) {
    s.Tourner_90();
    // A free outline keeps its code, with no sign to record a turn. Turns therefore add up, and
    // two of them reverse the signs of BTY and BTZ.
    EXPECT_EQ(s.Logo, 125);
    if (k == 2) {
      EXPECT_DOUBLE_EQ(s.Valeur(P::BTY, 1), -1);
      EXPECT_DOUBLE_EQ(s.Valeur(P::BTZ, 1), -2);
    }
  }
  EXPECT_DOUBLE_EQ(s.Valeur(P::BTY, 1), 1);
  EXPECT_DOUBLE_EQ(s.Valeur(P::BTZ, 1), 2);
  EXPECT_DOUBLE_EQ(s.Valeur(P::YCISAILLEMENT, 1), 3);
}

TEST_F(Sections_poutres, Tube_rectangulaire_tourne_relu_tel_quel) {
  TSection_poutre& s = Section(4);
  Definir_forme(s, P::parametree, 110, {200, 100, 8, 16, 8});
  const double iyy = s.Valeur(P::IYY, 1), izz = s.Valeur(P::IZZ, 1);
  s.Tourner_90();
  EXPECT_EQ(s.Logo, -110);
  Dimensions_forme d;
  s.Lire_dimensions(d);
  // The dimensions are read as turned: the first is now the 100 mm side.
  EXPECT_DOUBLE_EQ(d[0], 0.1);
  EXPECT_DOUBLE_EQ(s.Valeur(P::IYY, 1), izz);
  const std::string ecrit = Ecrit(dossier, [&](TFichier_texte& f) {
    f.Ecrire_ligne("$SECTIONS");
    ossature->Sections->Ecrire(f, 4);
    f.Ecrire_ligne("0");
  });
  // The model is emptied so that the values checked below can come only from the file. Section(4)
  // is looked up again instead of using s.
  ossature->Effacer();
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_apres_cle(dossier, ecrit, f));
  EXPECT_TRUE(ossature->Sections->Lire(6, f));
  EXPECT_NEAR(Section(4).Valeur(P::IYY, 1), izz, 1e-12 * izz);
  EXPECT_NEAR(Section(4).Valeur(P::IZZ, 1), iyy, 1e-12 * iyy);
}

TEST_F(Sections_poutres, Noms_des_formes) {
  // The sign only marks a turned shape, so it does not change the name.
  EXPECT_EQ(Nom_forme(-5), Nom_forme(5));
  EXPECT_EQ(Nom_forme(5), Message_numero(1084));
  EXPECT_EQ(Nom_forme(13), Message_numero(1101));
  // A code without a name of its own gets a general text followed by its number.
  EXPECT_EQ(Nom_forme(20), Message_numero(122) + " 20");
  EXPECT_FALSE(Message_numero(1107).empty());
}

TEST_F(Sections_poutres, Proprietes_analytiques_des_formes) {
  struct Cas {
    int code;
    std::initializer_list<double> mm;
  };
  // The lists in this array live as long as the array itself; a Cas copied out of this test would
  // hold a dangling list.
  const Cas cas[] = {
      {1, {100}},
      {2, {100, 10}},
      {3, {80}},
      {4, {80, 5}},
      {5, {200, 100}},
      {6, {200, 100, 8, 6}},
      {7, {200, 100, 8}},
      {8, {200, 100, 6, 10}},
      {-8, {200, 100, 6, 10}},
      {102, {200, 100, 5.6, 8.5, 12}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    auto s = Section_mm(c.code, c.mm);
    s->Calculer_proprietes(true);
    EXPECT_TRUE(Proprietes_analytiques_forme(*s));
  }
  // The rolled I's strong-axis moment, as the tables give it.
  auto ipe = Section_mm(102, {200, 100, 5.6, 8.5, 12});
  ipe->Calculer_proprietes(true);
  // The factor 1e8 turns m^4 into cm^4.
  EXPECT_NEAR(ipe->I2 * 1e8, 1943.2, 0.5);
  // A computed value off by more than the tolerance is reported.
  ipe->I2 *= 1.01;
  // The answer is queued before the call because the check reports the deviation in a message box.
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(Proprietes_analytiques_forme(*ipe));
}
