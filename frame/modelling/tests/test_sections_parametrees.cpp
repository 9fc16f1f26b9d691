// The section forms answered through the test driver: typed values stored
// in metres and read back, refused dimensions, the values-only form by
// problem type, the natural frame of unsymmetric shapes and the shape
// chooser.

#include "frame/modelling/sections_parametrees.h"

#include "model/tests/ossature_essai.h"
#include "model/tests/outils_sections.h"

#include "foundation/textes.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"

#include <cstdlib>

#include <cmath>
#include <numbers>

namespace {

using P = TSection_poutre;
using namespace kelm_test;

// Fixture for the shape forms. A test picks a section, queues the answers the dialog will receive,
// then calls the form; the queue must be filled first because the call returns only once the
// dialog has closed.
class Sections_parametrees : public Ossature_essai {
 protected:
  void SetUp() override {
    Ossature_essai::SetUp();
    // The outline data the chooser draws its buttons with.
    installation.dossier_programme = std::string(KELM_SOURCE_DIR) + "/data/";
  }
  // Returns section n set up as a shape. Logo receives the shape code before Definir_type runs, so
  // that call already sees the new code. The code is narrowed to eight signed bits, so it must not
  // exceed 127.
  TSection_poutre& Forme(std::int32_t n, std::uint8_t type, int code) {
    TSection_poutre& s = Section(n);
    s.Logo = static_cast<std::int8_t>(code);
    s.Definir_type(type);
    return s;
  }
  // Builds the answers for a one-column form. The counter is incremented before use, so the texts
  // go to controls 100, 200, 300 and so on, and IDOK comes last: {"100", "10"} puts 100 in control
  // 100 and 10 in control 200.
  static std::vector<Action_dialogue> Valeurs(std::initializer_list<const char*> v) {
    std::vector<Action_dialogue> a;
    int k = 0;
    for (const char* t : v) a.push_back(Mettre_texte(100 * ++k, t));
    a.push_back(Appuyer(IDOK));
    return a;
  }
};

}  // namespace

TEST_F(Sections_parametrees, Tube_tape_en_millimetres_relu) {
  ossature->Type_de_probleme = TOssature::portique_spatial;
  TSection_poutre& s = Forme(4, P::parametree, 2);
  Attendre_dialogue(Message_numero(1071) + " 4 : ", Valeurs({"100", "10"}));
  ASSERT_TRUE(Saisir_section_parametree(nullptr, 4, s));
  Dimensions_forme d{};
  s.Dimensions_debut(d);
  EXPECT_DOUBLE_EQ(d[0], 0.1);
  EXPECT_DOUBLE_EQ(d[1], 0.01);
  // The designation is written in millimetres with one decimal, while the form field read below
  // shows three.
  EXPECT_EQ(s.Designation, "D = 100.0 e = 10.0 mm");
  EXPECT_EQ(s.Nom, Nom_forme(2));
  // The bore is 0.1 - 2 x 0.01 = 0.08 m, so the squared diameters are 0.01 and 0.0064 and the area
  // is about 2.827e-3 m2.
  EXPECT_NEAR(s.Propriete(P::AIRE), std::numbers::pi * (0.01 - 0.0064) / 4, 1e-9);
  // The form shows the stored values back in millimetres.
  std::string montre;
  // The second opening reads control 200, the thickness, while the window still exists, then
  // cancels; the form reports a cancel as false.
  Attendre_dialogue("", {Appeler([&](HWND h) {
                           char t[32] = {};
                           GetDlgItemTextA(h, 200, t, sizeof t);
                           montre = t;
                         }),
                         Appuyer(IDCANCEL)});
  EXPECT_FALSE(Saisir_section_parametree(nullptr, 4, s));
  EXPECT_EQ(montre, "10.000");
}

TEST_F(Sections_parametrees, Dimensions_refusees_et_angle_en_radians) {
  TSection_poutre& creux = Forme(1, P::parametree, 6);
  Attendre_dialogue("", Valeurs({"100", "50", "30", "10"}));
  Attendre_boite_message(IDOK, Message_numero(274));
  EXPECT_FALSE(Saisir_section_parametree(nullptr, 1, creux));
  // The designation is still empty, so a refused set of dimensions leaves no text behind.
  EXPECT_EQ(creux.Designation, "");

  TSection_poutre& arc = Forme(2, P::parametree, 32);
  // The third field of this shape is an angle typed in degrees, so it must not go through the
  // millimetre conversion: 8 becomes 8 x pi / 180 = 0.1396.
  Attendre_dialogue("", Valeurs({"500", "10", "8"}));
  Saisir_section_parametree(nullptr, 2, arc);
  Dimensions_forme d{};
  arc.Dimensions_debut(d);
  EXPECT_NEAR(d[2], 8 * std::numbers::pi / 180, 1e-12);
  EXPECT_NEAR(d[2], 0.1396, 1e-4);
}

TEST_F(Sections_parametrees, Section_variable_refusee_si_un_jeu_est_faux) {
  // The bad set is typed first in the end column, then in the start column, so a check covering
  // just one end would fail one of the passes.
  for (bool debut_faux : {false, true}) {
    SCOPED_TRACE(debut_faux);
    TSection_poutre& s = Forme(3, P::variable, 8);
    // I-section: h, b, tw, tf; a web thicker than the flange is refused.
    const char* bon[4] = {"200", "100", "6", "10"};
    // The web of 120 mm is wider than the 100 mm flange, which no I-section can have.
    const char* faux[4] = {"200", "100", "120", "10"};
    std::vector<Action_dialogue> a;
    for (int k = 0; k < 4; ++k) {
      // Each dimension has two controls, suffix 1 for the start and 2 for the end: k = 0 gives 201
      // and 202, k = 3 gives 501 and 502.
      a.push_back(Mettre_texte(100 * (k + 2) + 1, debut_faux ? faux[k] : bon[k]));
      a.push_back(Mettre_texte(100 * (k + 2) + 2, debut_faux ? bon[k] : faux[k]));
    }
    a.push_back(Appuyer(IDOK));
    Attendre_dialogue("", a);
    Attendre_boite_message(IDOK, Message_numero(274));
    EXPECT_FALSE(Saisir_section_variable(nullptr, 3, s));
    Dimensions_forme d{};
    s.Dimensions_fin(d);
    // In the second pass the end set is the valid one, yet its web is still 0: a good end is not
    // stored when the start is refused.
    EXPECT_EQ(d[2], 0);
  }
  TSection_poutre& s = Forme(3, P::variable, 8);
  std::vector<Action_dialogue> a;
  const char* debut[4] = {"200", "100", "6", "10"};
  const char* fin[4] = {"400", "100", "6", "10"};
  for (int k = 0; k < 4; ++k) {
    a.push_back(Mettre_texte(100 * (k + 2) + 1, debut[k]));
    a.push_back(Mettre_texte(100 * (k + 2) + 2, fin[k]));
  }
  a.push_back(Appuyer(IDOK));
  Attendre_dialogue("", a);
  ASSERT_TRUE(Saisir_section_variable(nullptr, 3, s));
  EXPECT_EQ(s.Nom, "Variable");
  // Only the height differs, from 200 to 400 mm, so the flanges cancel out and the gain is 0.2 m
  // of web 0.006 m thick, 0.0012 m2.
  EXPECT_NEAR(s.Propriete_en(P::AIRE, 1) - s.Propriete_en(P::AIRE, 0), 0.2 * 0.006, 1e-9);
}

TEST_F(Sections_parametrees, Formulaire_des_valeurs_selon_le_probleme) {
  // In a plane frame only Iz shows: Iy and J keep their values.
  ossature->Type_de_probleme = TOssature::portique_plan;
  TSection_poutre& s = Section(5);
  s.Definir_propriete_constante(P::IYY, 3e-6);
  s.Definir_propriete_constante(P::TORSION, 4e-7);
  // Without Iy and J the inertia Iz sits in control 400 and the two coefficients in 500 and 600.
  // Area is typed in cm2 and inertia in cm4, hence the factors 1e-4 and 1e-8 below.
  Attendre_dialogue("", Valeurs({"Poteau", "HEA", "25.5", "1200", "0.8", "0.9"}));
  ASSERT_TRUE(Saisir_section_quelconque(nullptr, 5, s));
  EXPECT_EQ(s.Nom, "Poteau");
  EXPECT_EQ(s.Designation, "HEA");
  EXPECT_NEAR(s.Propriete(P::AIRE), 25.5e-4, 1e-12);
  EXPECT_NEAR(s.Propriete(P::IZZ), 1200e-8, 1e-15);
  // Exact equality is intended: a hidden property must not even make a round trip through text.
  EXPECT_EQ(s.Propriete(P::IYY), 3e-6);
  EXPECT_EQ(s.Propriete(P::TORSION), 4e-7);
  EXPECT_NEAR(s.Propriete(P::KYY), 0.8, 1e-12);
  EXPECT_NEAR(s.Propriete(P::KZZ), 0.9, 1e-12);
  // A space frame shows J, Iy and Iz.
  ossature->Type_de_probleme = TOssature::portique_spatial;
  // J and Iy are inserted before Iz, which moves from control 400 to 600, with the coefficients in
  // 700 and 800.
  Attendre_dialogue("", Valeurs({"Poutre", "", "10", "5", "300", "40", "1", "1"}));
  ASSERT_TRUE(Saisir_section_quelconque(nullptr, 5, s));
  EXPECT_NEAR(s.Propriete(P::TORSION), 5e-8, 1e-18);
  EXPECT_NEAR(s.Propriete(P::IYY), 300e-8, 1e-16);
  EXPECT_NEAR(s.Propriete(P::IZZ), 40e-8, 1e-16);
}

TEST_F(Sections_parametrees, Repere_naturel_des_formes_dissymetriques) {
  struct Cas {
    std::int32_t probleme, code;
    std::initializer_list<const char*> valeurs;
    bool alpha;  // the natural frame is property 14, else pi/4
    // False when the problem type must leave the angle alone.
    bool touche;
  };
  // The last row repeats the first shape under another problem type, so the type alone decides
  // whether the angle is set.
  const Cas cas[] = {{8, 13, {"100", "50", "10", "10"}, true, true},
                     {8, 10, {"60", "6"}, false, true},
                     {7, 13, {"100", "50", "10", "10"}, true, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    ossature->Type_de_probleme = c.probleme;
    TSection_poutre& s = Forme(6, P::parametree, c.code);
    s.Angle_repere_naturel = 0;
    Attendre_dialogue("", Valeurs(c.valeurs));
    Saisir_section_parametree(nullptr, 6, s);
    if (!c.touche) {
      EXPECT_EQ(s.Angle_repere_naturel, 0);
    } else if (c.alpha) {
      EXPECT_EQ(s.Angle_repere_naturel, s.Propriete(P::ALPHA));
    } else {
      EXPECT_DOUBLE_EQ(s.Angle_repere_naturel, std::numbers::pi / 4);
    }
    // If both the angle and the property were 0 the equality above would pass without proving
    // anything.
    if (c.touche && c.alpha) {
      EXPECT_NE(s.Angle_repere_naturel, 0);
    }
    Reinitialiser_reponses();
  }
}

TEST_F(Sections_parametrees, Choix_des_formes) {
  // Buttons 51 to 60 follow the codes except that 46 is inserted at button 58, which shifts 8 and
  // 9 to buttons 59 and 60.
  const std::int32_t courtes[10] = {1, 2, 3, 4, 5, 6, 7, 46, 8, 9};
  for (std::int32_t i = 0; i < 10; ++i) EXPECT_EQ(Code_bouton_forme(51 + i), courtes[i]);
  EXPECT_EQ(Code_bouton_forme(58), 46);
  // From 89 to 98 the code is the button number plus 12; 99 lies past the end and gives 0, meaning
  // no shape.
  EXPECT_EQ(Code_bouton_forme(89), 101);
  EXPECT_EQ(Code_bouton_forme(98), 110);
  EXPECT_EQ(Code_bouton_forme(99), 0);
  struct Cas {
    bool complet;
    std::vector<Action_dialogue> actions;
    std::int32_t code;
  };
  const char* images = std::getenv("KELM_IMAGES");
  const std::string image = (images ? std::string(images) : dossier.chemin()) + "/formes_sections.png";
  // The first case presses 62 and then 51 and expects code 1, so the last button pressed before
  // IDOK wins.
  const Cas cas[] = {{true,
                      {Appuyer(62), Appeler([&](HWND h) { kelm_plateforme::pilote::Enregistrer_image(h, image); }),
                       Appuyer(51), Appuyer(IDOK)},
                      1},
                     {true, {Appuyer(58), Appuyer(IDOK)}, 46},
                     {true, {Appuyer(89), Appuyer(IDOK)}, 101},
                     {false, {Appuyer(60), Appuyer(IDOK)}, 9}};
  for (const Cas& c : cas) {
    auto* d = new TSection_parametree(nullptr, c.complet);
    Attendre_dialogue(Message_numero(c.complet ? 1112 : 1113), c.actions);
    EXPECT_EQ(d->Executer(), 1);
    // The code is read before Liberer, after which d must not be used.
    EXPECT_EQ(d->Code_forme(), c.code);
    d->Liberer();
    Reinitialiser_reponses();
  }
}

// With the English catalogue the dimension labels of the angles, the
// channel-like shape and the hexagons are English, their blank leads kept.
TEST_F(Sections_parametrees, Libelles_en_anglais) {
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  struct Cas {
    std::int32_t code;
    std::vector<std::string> libelles;
  };
  const Cas cas[] = {
      {12, {"Length", "Height", "Thickness t - web", "      - flanges"}},
      {13, {"Length - long leg", "     - short leg", "Thickness t - long leg", "      - short leg"}},
      {14, {"Height", "Leg length", "Thickness t - web", "      - flanges"}},
      {16, {"Side of the hexagon", "Thickness t"}},
  };
  // The expected list also supplies the number of labels requested, so this checks their text and
  // order, not how many dimensions a shape has.
  for (const Cas& c : cas)
    EXPECT_EQ(Libelles_dimensions(c.code, static_cast<std::int32_t>(c.libelles.size())), c.libelles) << c.code;
}
