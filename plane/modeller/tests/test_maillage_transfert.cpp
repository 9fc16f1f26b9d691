// The mesh transfer file: its exact text for a small mesh, and its reading
// back into the same nodes, elements and limits.

#include "plane/modeller/maillage_blocs.h"
#include "plane/modeller/maillage_transfert.h"
#include "plane/modeller/tests/geometrie_essai.h"

#include "test/reponses_dialogues.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Writes a small block mesh to the transfer file, compares its text and reads it back into a fresh
// TMaillage. Mailler must run before a test writes, because it draws the rectangle and creates the
// nodes, elements and limits that the file holds. The file lies in the test's own folder, and
// reading it also removes it, so its text has to be checked before any reading. The last test
// leaves the file aside and checks which element types are accepted for plates.
class Transfert : public Geometrie_essai {
 protected:
  // A 2 x 1 rectangle in two QUA4 and a point to be meshed.
  void Mailler() {
    Polygone({{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    P(1, 0.5);
    g->points->Point(5)->genre = 2;
    ASSERT_TRUE(g->limites->Construire());
    // Divisions belong to limits, which exist only once Construire has run, and a curve gives the
    // number of its limit. The two opposite sides of length 2 get the same count, which cuts the
    // rectangle into two unit squares.
    g->limites->Limite(g->courbes->Courbe(1)->limite)->Fixer_nombre_divisions(2);
    g->limites->Limite(g->courbes->Courbe(3)->limite)->Fixer_nombre_divisions(2);
    ASSERT_TRUE(Mailler_par_blocs(*g, nullptr, 12));
  }
  // Gives an empty string when the file cannot be opened, so a missing file shows up as a text
  // mismatch.
  std::string Texte(const std::string& chemin) const {
    std::ifstream in(chemin);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
  }
  void SetUp() override {
    Geometrie_essai::SetUp();
    // The test's own folder is known only once the base is set up.
    chemin = (dossier / "transfert.txt").string();
  }
  std::string chemin;
};

TEST_F(Transfert, Texte_du_fichier) {
  Mailler();
  // Set to false first so that the check after the writing proves that the writer switches it on.
  unites.Fichier_en_SI = false;
  ASSERT_TRUE(Ecrire_maillage_transfert(*g, "", chemin));
  EXPECT_TRUE(unites.Fichier_en_SI);
  const std::string t = Texte(chemin);
  // The name line is empty for a geometry never saved.
  EXPECT_EQ(t.rfind("$NOM\n\n$limites de zones\n4\n", 0), 0u) << t;
  EXPECT_NE(t.find("\n$NOEUDS\n"), std::string::npos);
  EXPECT_NE(t.find("\n$ELEMENTS\n"), std::string::npos);
  // The corners are listed along with the centre point, and a line with 0 closes the list.
  const std::string fin =
      "$points a mailler\n1  0.00000000E+00  0.00000000E+00\n2  2.00000000E+00  0.00000000E+00\n"
      "3  2.00000000E+00  1.00000000E+00\n4  0.00000000E+00  1.00000000E+00\n"
      "5  1.00000000E+00  5.00000000E-01\n0\n$FIN DU FICHIER\n";
  // Sizes are unsigned: on a shorter text the subtraction below would wrap round, so the test
  // stops here.
  ASSERT_GE(t.size(), fin.size());
  EXPECT_EQ(t.substr(t.size() - fin.size()), fin) << t;
}

TEST_F(Transfert, Relu_a_l_identique) {
  Mailler();
  ASSERT_TRUE(Ecrire_maillage_transfert(*g, "/tmp/plaque.geo", chemin));
  TMaillage relu;
  std::string nom;
  std::vector<TPoint_transfert> points;
  ASSERT_TRUE(Lire_maillage_transfert(chemin, relu, nom, points));
  // The reader deletes the transfer file once it has been read.
  EXPECT_FALSE(std::filesystem::exists(chemin));
  EXPECT_EQ(nom, "/tmp/plaque.geo");
  ASSERT_EQ(relu.noeuds->nombre, maillage->noeuds->nombre);
  for (std::int32_t i = 1; i <= relu.noeuds->nombre; ++i) {
    EXPECT_DOUBLE_EQ(relu.noeuds->Noeud(i)->x, maillage->noeuds->Noeud(i)->x);
    EXPECT_DOUBLE_EQ(relu.noeuds->Noeud(i)->y, maillage->noeuds->Noeud(i)->y);
    EXPECT_EQ(relu.noeuds->Noeud(i)->code, maillage->noeuds->Noeud(i)->code);
  }
  ASSERT_EQ(relu.elements->nombre, 2);
  for (std::int32_t i = 1; i <= 2; ++i)
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(relu.elements->Element(i)->noeuds[k], maillage->elements->Element(i)->noeuds[k]);
  ASSERT_EQ(relu.limites_des_zones->nombre, g->limites->nombre);
  for (std::int32_t i = 1; i <= g->limites->nombre; ++i) {
    // Both node lists start from the first node of the geometry's limit, so they must agree in
    // order as well as in content.
    auto a = relu.limites_des_zones->Element_de_limite(i)->Noeuds(g->limites->Limite(i)->premier_noeud);
    auto b = g->limites->Limite(i)->Noeuds(g->limites->Limite(i)->premier_noeud);
    ASSERT_EQ(a->nombre, b->nombre);
    for (std::int32_t k = 1; k <= a->nombre; ++k) EXPECT_EQ(a->Valeur(k), b->Valeur(k));
  }
  ASSERT_EQ(points.size(), 5u);
  // Point numbers start at 1 and the vector at 0, so index 4 holds point 5, the centre.
  EXPECT_EQ(points[4].numero, 5);
  EXPECT_EQ(points[4].x, 1);
  EXPECT_EQ(points[4].y, 0.5);
}

TEST_F(Transfert, Ecriture_impossible_signalee) {
  Mailler();
  // The folder "absent" is never created, so the file cannot be opened and the writer must return
  // false.
  EXPECT_FALSE(Ecrire_maillage_transfert(*g, "", (dossier / "absent" / "t.txt").string()));
}

}  // namespace

namespace {

TEST_F(Transfert, Plaques_seulement_en_tri3_et_qua4) {
  // A mesh without elements is refused.
  EXPECT_FALSE(Maillage_pour_plaques(*maillage));
  Mailler();
  EXPECT_TRUE(Maillage_pour_plaques(*maillage));
  // A later element of another type is refused too.
  maillage->elements->Element(2)->type_element = 13;
  EXPECT_FALSE(Maillage_pour_plaques(*maillage));
}

}  // namespace
