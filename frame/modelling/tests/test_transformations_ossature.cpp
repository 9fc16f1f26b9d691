// Translations, rotations and mirrors against hand coordinates, and the
// dialog moving and copying beams of a small frame.

#include "frame/modelling/transformations_ossature.h"

#include "frame/modelling/tests/geometrie_ossature_essai.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/programme.h"
#include "test/reponses_dialogues.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using kelm_test::Appuyer;
using kelm_test::Attendre_dialogue;
using kelm_test::Mettre_texte;

constexpr double pi = std::numbers::pi;

struct Point {
  double x, y, z;
};

// Appliquer changes the coordinates in place; p is a copy, so the caller's point stays as it was
// and the image is returned.
Point Image(const TTransformation_ossature& t, Point p) {
  t.Appliquer(p.x, p.y, p.z);
  return p;
}

// Fixture that drives the transformation dialog on a small frame. A test builds beams and nodes,
// calls Creer_geometrie, opens the dialog on that geometry, queues typed answers and clicks, then
// runs an operation by its command code.
class Transformations : public Geometrie_ossature {
 protected:
  void TearDown() override {
    // The dialog was built on geometrie, so it is released before the base class tears its own
    // objects down.
    if (dialogue) dialogue->Liberer();
    dialogue = nullptr;
    Geometrie_ossature::TearDown();
  }
  // The dialog with its window, the entity and operation buttons checked.
  TMenu_transformations& Dialogue(std::int32_t entite = 20, std::int32_t operation = 30) {
    dialogue = new TMenu_transformations(geometrie);
    // The radio buttons can be checked only once the window exists, since CheckRadioButton needs
    // its handle.
    EXPECT_TRUE(dialogue->Creer_fenetre());
    // Entity 20 is a single beam and 21 a group; operation 30 moves and 31 copies.
    CheckRadioButton(dialogue->handle, 20, 22, entite);
    CheckRadioButton(dialogue->handle, 30, 31, operation);
    return *dialogue;
  }
  // Queues the answer to the question for the number of copies. When an operation also asks for a
  // value, that answer must be queued before this one.
  void Copies(std::int32_t n) { Attendre_dialogue("", {Mettre_texte(100, std::to_string(n)), Appuyer(IDOK)}); }
  // The beam joining the nodes at two points, 0 when none is active.
  std::int32_t Entre(Point a, Point b) const {
    // Node numbers start at 1, so 0 means that no node lies within 1e-6 of the point, and the beam
    // search is then skipped.
    const std::int32_t i = ossature.Noeuds->Chercher(1e-6, a.x, a.y, a.z);
    const std::int32_t j = ossature.Noeuds->Chercher(1e-6, b.x, b.y, b.z);
    return i && j ? ossature.Poutres->Chercher_paire(i, j) : 0;
  }

  TMenu_transformations* dialogue = nullptr;
};

void Attendu(Point p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-12);
  EXPECT_NEAR(p.y, y, 1e-12);
  EXPECT_NEAR(p.z, z, 1e-12);
}

}  // namespace

TEST(Transformation_ossature, Translation_trop_petite_non_definie) {
  TTransformation_ossature t(nullptr);
  // This vector is 0.0003 long and is ignored, leaving points where they are; the second one,
  // about 0.00087 long, is accepted.
  t.Definir_translation(0.0002, -0.0002, 0.0001);
  EXPECT_EQ(t.Genre, TTransformation_ossature::aucune);
  Attendu(Image(t, {1, 2, 3}), 1, 2, 3);
  t.Definir_translation(0.0005, 0.0005, 0.0005);
  EXPECT_EQ(t.Genre, TTransformation_ossature::translation);
  Attendu(Image(t, {1, 2, 3}), 1.0005, 2.0005, 3.0005);
}

TEST(Transformation_ossature, Rotation_autour_de_x_et_axe_quelconque_selon_rodrigues) {
  TTransformation_ossature t(nullptr);
  t.Definir_rotation(pi / 2, {0, 0, 0}, {1, 0, 0});
  // A positive angle turns y towards z about x, the right-handed sense.
  Attendu(Image(t, {0, 1, 0}), 0, 0, 1);
  // Axis through (1, 0, 0) along (0, 1, 1) / sqrt 2, 60 degrees, by hand:
  // v' = v cos a + (k x v) sin a + k (k . v)(1 - cos a) about the axis point.
  TTransformation_ossature r(nullptr);
  const double a = pi / 3;
  // The axis is given by two points, not a direction: (1, 2, 2) - (1, 0, 0) = (0, 2, 2), which has
  // to be normalised to give k.
  r.Definir_rotation(a, {1, 0, 0}, {1, 2, 2});
  const double k[3] = {0, 1 / std::sqrt(2.0), 1 / std::sqrt(2.0)};
  // The formula holds for vectors from a point of the axis, so x = 1 is subtracted here and added
  // back in the final check.
  const double v[3] = {2 - 1, 0.5, -1};
  const double kv[3] = {k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
  const double kdv = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
  double attendu[3];
  for (int i = 0; i < 3; ++i) attendu[i] = v[i] * std::cos(a) + kv[i] * std::sin(a) + k[i] * kdv * (1 - std::cos(a));
  Attendu(Image(r, {2, 0.5, -1}), 1 + attendu[0], attendu[1], attendu[2]);
  // Coincident axis points define nothing.
  TTransformation_ossature n(nullptr);
  // The points are 0.0005 apart, not equal: an axis this short counts as undefined.
  n.Definir_rotation(1, {1, 1, 1}, {1, 1, 1.0005});
  EXPECT_EQ(n.Genre, TTransformation_ossature::aucune);
}

TEST(Transformation_ossature, Symetrie_par_un_plan_et_direction_reflechie) {
  TTransformation_ossature t(nullptr);
  // The plane x = 2, as operation 155 builds it from a node at x = 2.
  t.Definir_symetrie({2, 0, 0}, {2, 10, 0}, {2, 0, 10});
  ASSERT_EQ(t.Genre, TTransformation_ossature::symetrie);
  // The distance to the plane changes sign: 2 x 2 - 5 = -1.
  Attendu(Image(t, {5, 1, 2}), -1, 1, 2);
  double v[3] = {1, 1, 0};
  // A direction ignores the position of the plane: x goes from 1 to -1, whereas a point at x = 1
  // would go to 3.
  t.Appliquer_direction(v);
  EXPECT_NEAR(v[0], -1, 1e-12);
  EXPECT_NEAR(v[1], 1, 1e-12);
  TTransformation_ossature plat(nullptr);
  // Three points in line do not fix a plane, so no mirror is defined.
  plat.Definir_symetrie({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
  EXPECT_EQ(plat.Genre, TTransformation_ossature::aucune);
}

TEST_F(Transformations, Copie_par_deux_points_reutilise_les_noeuds) {
  Poutre({0, 0, 0}, {1, 0, 0});
  Noeud(0, 2);
  Creer_geometrie();
  TMenu_transformations& d = Dialogue(20, 31);
  Copies(3);
  // The first two nodes give the vector (1, 0, 0); the beam clicked next is the one copied.
  Cliquer({N(1), N(2), P(1)});
  d.Executer(142);
  EXPECT_EQ(ossature.Poutres->nombre, 4);
  // Three nodes exist at the start and the copies add those at x = 2, 3 and 4. Without reuse of
  // the node shared by neighbouring beams there would be more than 6.
  EXPECT_EQ(ossature.Noeuds->nombre, 6);
  for (double x : {1.0, 2.0, 3.0}) EXPECT_GT(Entre({x, 0, 0}, {x + 1, 0, 0}), 0) << x;
  EXPECT_TRUE(geometrie->Est_modifie());
}

TEST_F(Transformations, Copies_en_double_sautees) {
  struct Cas {
    const char* nom;
    std::int32_t code;
    std::int32_t copies;
    const char* valeur;
    std::int32_t ajoutees;
  };
  // A beam on the mirror line maps onto itself; the fourth quarter turn
  // comes back onto the beam.
  const Cas cas[] = {{"miroir", 155, 0, nullptr, 0}, {"quatre_quarts", 148, 4, "90", 3}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case starts from an empty frame. The dialog goes first, then the geometry, then the
    // frame contents, so nothing is released while a later object still relies on it.
    if (dialogue) dialogue->Liberer();
    dialogue = nullptr;
    if (geometrie) geometrie->Liberer();
    ossature.Effacer();
    Poutre({2, 0, 0}, {2, 3, 0});
    Creer_geometrie();
    TMenu_transformations& d = Dialogue(20, 31);
    if (c.valeur) Attendre_dialogue("", {Mettre_texte(100, c.valeur), Appuyer(IDOK)});
    if (c.copies) Copies(c.copies);
    Cliquer({N(1), P(1)});
    d.Executer(c.code);
    EXPECT_EQ(ossature.Poutres->Nombre_actives(), 1 + c.ajoutees);
  }
  // The frame still holds the quarter-turn case. About (2, 0), the end (2, 3) goes to (-1, 0)
  // after one turn and (2, -3) after two.
  EXPECT_GT(Entre({2, 0, 0}, {-1, 0, 0}), 0);
  EXPECT_GT(Entre({2, 0, 0}, {2, -3, 0}), 0);
}

TEST_F(Transformations, Copie_translatee_garde_un_axe_local_tourne) {
  Poutre({0, 0, 0}, {1, 0, 0});
  Noeud(0, 1, 1);
  TPoutre& p = *ossature.Poutres->Poutre(1);
  // The axis (0, 0.6, 0.8) has unit length and is perpendicular to the beam along x, yet matches
  // no global axis, so a copy given a default axis would be noticed.
  p.Axe_local[0] = 0;
  p.Axe_local[1] = 0.6;
  p.Axe_local[2] = 0.8;
  Creer_geometrie(TOssature::portique_spatial);
  TMenu_transformations& d = Dialogue(20, 31);
  // The space frame asks for three components; this is a shift of 2 along y, which must leave
  // directions unchanged.
  Attendre_dialogue("", {Mettre_texte(100, "0"), Mettre_texte(200, "2"), Mettre_texte(300, "0"), Appuyer(IDOK)});
  Copies(1);
  Cliquer({P(1)});
  d.Executer(143);
  ASSERT_EQ(ossature.Poutres->nombre, 2);
  const TPoutre& copie = *ossature.Poutres->Poutre(2);
  EXPECT_DOUBLE_EQ(copie.Axe_local[1], 0.6);
  EXPECT_DOUBLE_EQ(copie.Axe_local[2], 0.8);
}

TEST_F(Transformations, Chaine_deplacee_garde_toutes_ses_poutres) {
  Poutre({0, 0, 0}, {1, 0, 0});
  Poutre({1, 0, 0}, {2, 0, 0});
  Noeud(0, 1);
  Creer_geometrie();
  // The group of beam 1's section: both beams, moved by one beam length.
  TMenu_transformations& d = Dialogue(21, 30);
  Attendre_dialogue("", {Mettre_texte(100, "1"), Appuyer(IDOK)});
  Cliquer({P(1)});
  // Beam 1 lands exactly where beam 2 stood. Were it compared with beams that are themselves about
  // to move, it would be taken for a duplicate and lost.
  d.Executer(145);
  EXPECT_EQ(ossature.Poutres->Nombre_actives(), 2);
  EXPECT_GT(Entre({1, 0, 0}, {2, 0, 0}), 0);
  EXPECT_GT(Entre({2, 0, 0}, {3, 0, 0}), 0);
  EXPECT_EQ(Entre({0, 0, 0}, {1, 0, 0}), 0);
}

TEST_F(Transformations, Transformation_annulee_ne_change_rien) {
  Poutre({0, 0, 0}, {1, 0, 0});
  Creer_geometrie();
  TMenu_transformations& d = Dialogue();
  // A shift of 0.0004 is too small to define a translation, so the operation stops before any beam
  // is picked or the number of copies asked.
  Attendre_dialogue("", {Mettre_texte(100, "0.0004"), Appuyer(IDOK)});
  d.Executer(145);
  EXPECT_EQ(ossature.Poutres->nombre, 1);
  EXPECT_FALSE(geometrie->Est_modifie());
}

TEST_F(Transformations, Liste_pleine_arrete_la_copie_et_le_dit_une_fois) {
  Poutre({0, 0, 0}, {1, 0, 0});
  Noeud(0, 2);
  // With one beam present and room for three, only two of the five requested copies fit.
  ossature.Poutres->Nombre_maximum = 3;
  Creer_geometrie();
  TMenu_transformations& d = Dialogue(20, 31);
  Attendre_dialogue("", {Mettre_texte(100, "1"), Appuyer(IDOK)});
  Copies(5);
  // One answer is queued for the message box although several copies are left over, so the full
  // list must end the whole loop at the first refusal.
  kelm_test::Attendre_boite_message(IDOK, "max_poutres");
  Cliquer({P(1)}, false);
  d.Executer(145);
  EXPECT_EQ(ossature.Poutres->nombre, 3);
}

// The palette's labels come from the catalogue in use: with the English one,
// every word is English; coordinate names stay as they are.
TEST_F(Transformations, Libelles_du_catalogue_anglais) {
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  const std::vector<std::string> communs = {"Operation",  "Move",
                                            "Copy",       "Applies to",
                                            "Beam",       "Group",
                                            "Window",     "Translation defined by:",
                                            "Two points", "dx dy",
                                            "dx",         "dy",
                                            "dz",         "Rotation defined by:"};
  struct Cas {
    std::int32_t type;
    std::vector<std::string> suite;
  };
  for (const Cas& c :
       {Cas{TOssature::portique_plan,
            {"Node + angle", "Mirror about a plane:", "Through two nodes", "Horizontal line", "Vertical line"}},
        Cas{TOssature::portique_spatial,
            {"two points", "parallel to x", "parallel to y", "parallel to z",
             "Mirror about a plane:", "Through three nodes", "parallel to xy", "parallel to xz", "parallel to yz"}}}) {
    SCOPED_TRACE(c.type);
    // The palette is built without arguments and its labels depend on the problem type, so the
    // type must be set before the call below.
    ossature.Type_de_probleme = c.type;
    std::vector<std::string> attendus = communs;
    // Index 9 is the combined translation entry, the one shared label that differs in space.
    if (c.type == TOssature::portique_spatial) attendus[9] = "dx dy dz";
    attendus.insert(attendus.end(), c.suite.begin(), c.suite.end());
    attendus.push_back("Close");
    const std::unique_ptr<TBoite_de_dialogue> b(Boite_dialogue_transformations());
    std::vector<std::string> textes;
    for (std::int32_t i = 0; i < b->nombre_elements; ++i)
      textes.push_back(b->elements[static_cast<std::size_t>(i)].texte);
    // Comparing whole lists checks the order and number of the elements as well as their words.
    EXPECT_EQ(textes, attendus);
  }
}
