// The thermal load lists: replacement on the same target, the blocks
// written and read back, older files in degrees Celsius, bad lines.

#include "plane/engine/charges_thermiques.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/unites.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using C = TCharge_thermique;

namespace {

// Exercises a list of thermal loads in memory and through its text block. Nouvelle builds a load
// on the heap and the tests pass it straight to Ajouter, keeping no pointer and deleting nothing.
// The fixture sends each text through one file in a temporary directory: Ecrire returns what the
// list wrote, and Lire writes a given text there, consumes the key line and lets the list read the
// rest. Loads are then compared by their 1-based place, and refused lines by the text collected in
// rejets.
TCharge_thermique* Nouvelle(std::int32_t genre, double A, double B, std::int32_t n1, std::int32_t n2 = 0,
                            std::int32_t n3 = 0) {
  auto* c = new C(genre);
  c->A = A, c->B = B, c->noeud_1 = n1, c->noeud_2 = n2, c->noeud_3 = n3;
  if (genre == C::rayonnement) c->C = 1.0;
  return c;
}

class Blocs_thermiques : public ::testing::Test {
 protected:
  kelm_test::Dossier_temporaire dossier{"kelm_thermique"};
  std::string Chemin() const { return dossier.chemin() + "/bloc.txt"; }

  // The file is closed before it is read back, so that no text is left in a buffer. Reading in
  // binary returns the line ends as they are on disk.
  std::string Ecrire(const TCharges_thermiques& L) {
    TFichier_texte f;
    EXPECT_TRUE(f.Creer(Chemin()));
    L.Ecrire(f);
    EXPECT_TRUE(f.Fermer());
    std::ifstream in(Chemin(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The key line is the caller's: it is skipped as the model reader does.
  void Lire(const std::string& texte, TCharges_thermiques& L, std::vector<std::string>* rejets = nullptr) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened for reading below.
    std::ofstream(Chemin(), std::ios::binary) << texte;
    TFichier_texte f;
    // A failed ASSERT here leaves only Lire: the calling test goes on with the list as it was.
    ASSERT_TRUE(f.Ouvrir_lecture(Chemin()));
    std::string cle;
    f.Lire_ligne(cle);
    L.Lire(f, rejets);
  }
};

}  // namespace

TEST(Charges_thermiques, Meme_cible_remplacee_sources_ajoutees) {
  TCharges_thermiques L(TCharges_thermiques::permanente);
  // Ajouter returns the place of the load. The second temperature on node 5 returns 1 again and
  // its 310 takes the place of 300.
  EXPECT_EQ(L.Ajouter(Nouvelle(C::imposee, 300, 0, 5)), 1);
  EXPECT_EQ(L.Ajouter(Nouvelle(C::imposee, 310, 0, 5)), 1);
  EXPECT_DOUBLE_EQ(L.Charge(1)->A, 310);
  // Same node 5 but another kind of load, so nothing is replaced and it gets place 2.
  EXPECT_EQ(L.Ajouter(Nouvelle(C::nodale, 0, 3, 5)), 2);
  EXPECT_EQ(L.Ajouter(Nouvelle(C::convection, 290, 10, 1, 2)), 3);
  EXPECT_EQ(L.Ajouter(Nouvelle(C::convection, 295, 12, 1, 2)), 3);
  // The order of the nodes is part of the target: side 2-1 is not side 1-2, and both convections
  // stay.
  EXPECT_EQ(L.Ajouter(Nouvelle(C::convection, 295, 12, 2, 1)), 4);
  EXPECT_EQ(L.Ajouter(Nouvelle(C::source_element, 0, 7, 3)), 5);
  // Sources add up instead of replacing each other: two identical ones on element 3 hold places 5
  // and 6.
  EXPECT_EQ(L.Ajouter(Nouvelle(C::source_element, 0, 7, 3)), 6);
  // Places start at 1, so 0 can stand for a null load that was not added.
  EXPECT_EQ(L.Ajouter(nullptr), 0);
  EXPECT_EQ(L.Nombre_de_type(C::source_element), 2);
  L.Heures = 1, L.Minutes = 30, L.Secondes = 0;
  // 1 h 30 min 0 s = 3600 + 1800 = 5400 s.
  EXPECT_DOUBLE_EQ(L.Duree_totale(), 5400);
  // Vider also puts the time parameters back to their defaults: 20 steps, 60 s in all and the
  // eight-digit 0.66666666.
  L.Vider();
  EXPECT_EQ(L.nombre, 0);
  EXPECT_EQ(L.Pas, 20);
  EXPECT_DOUBLE_EQ(L.Duree_totale(), 60);
  EXPECT_DOUBLE_EQ(L.Alpha, 0.66666666);
}

// One load of each kind, with distinct values, so that a swapped field or node shows up in the
// text or after reading.
TEST_F(Blocs_thermiques, Ecrits_et_relus) {
  TCharges_thermiques L(TCharges_thermiques::transitoire);
  L.Ajouter(Nouvelle(C::imposee, 293.15, 0, 12));
  L.Ajouter(Nouvelle(C::nodale, 0, -4.5, 3));
  L.Ajouter(Nouvelle(C::surfacique, 0, 1.25e3, 4, 5, 6));
  L.Ajouter(Nouvelle(C::source_totale, 0, 8e5, 0));
  L.Ajouter(Nouvelle(C::source_zone, 0, 2e5, 2));
  L.Ajouter(Nouvelle(C::source_element, 0, 3e5, 9));
  L.Ajouter(Nouvelle(C::convection, 310, 25, 7, 8));
  L.Ajouter(Nouvelle(C::rayonnement, 280, 0.8, 8, 9, 10));
  L.Heures = 1, L.Minutes = 30, L.Secondes = 0, L.Pas = 45, L.Alpha = 0.5;
  const std::string texte = Ecrire(L);
  std::istringstream in(texte);
  std::vector<std::string> l;
  for (std::string s; std::getline(in, s);) l.push_back(s);
  // Surface, convection and radiation lines give a node count before their nodes; the other lines
  // give at most one number as target. Convection writes B before A: A = 310 and B = 25 come out
  // as 25 then 310. Radiation does the same and adds C.
  const std::vector<std::string> attendu = {"$tthermique",
                                            "imp  2.93150000000E+02 12",
                                            "nod -4.50000000000E+00 3",
                                            "sur  1.25000000000E+03 3 4 5 6",
                                            "str  8.00000000000E+05",
                                            "dom  2.00000000000E+05 2",
                                            "ele  3.00000000000E+05 9",
                                            "con  2.50000000000E+01  3.10000000000E+02 2 7 8",
                                            "ray  8.00000000000E-01  2.80000000000E+02  1.00000000000E+00 3 8 9 10",
                                            "heu 1",
                                            "min 30",
                                            "sec  0.00000000000E+00",
                                            "npas 45",
                                            "alpha  5.00000000000E-01",
                                            "///"};
  EXPECT_EQ(l, attendu);
  TCharges_thermiques M(TCharges_thermiques::transitoire);
  std::vector<std::string> rejets;
  Lire(texte, M, &rejets);
  EXPECT_TRUE(rejets.empty());
  ASSERT_EQ(M.nombre, L.nombre);
  for (std::int32_t i = 1; i <= L.nombre; ++i) {
    const C &a = *L.Charge(i), &b = *M.Charge(i);
    EXPECT_EQ(a.genre, b.genre);
    EXPECT_DOUBLE_EQ(a.A, b.A) << i;
    EXPECT_DOUBLE_EQ(a.B, b.B) << i;
    EXPECT_DOUBLE_EQ(a.C, b.C) << i;
    EXPECT_EQ(a.noeud_1, b.noeud_1);
    EXPECT_EQ(a.noeud_2, b.noeud_2);
    EXPECT_EQ(a.noeud_3, b.noeud_3);
  }
  EXPECT_EQ(M.Heures, 1);
  EXPECT_EQ(M.Minutes, 30);
  EXPECT_EQ(M.Pas, 45);
  // The seconds have no check of their own; they are covered by this total.
  EXPECT_DOUBLE_EQ(M.Duree_totale(), 5400);
  EXPECT_DOUBLE_EQ(M.Alpha, 0.5);
  // An empty list writes no block, so its time parameters come back as the
  // defaults.
  L.Vider();
  EXPECT_EQ(Ecrire(L), "");
}

TEST_F(Blocs_thermiques, Fichier_ancien_et_lignes_refusees) {
  TUnites unites("unites");
  // With this flag off the reader takes the temperatures of imp and con as Celsius: 25 becomes
  // 298.15.
  unites.Fichier_en_SI = false;
  TUnites* avant = Unites;
  // The reader finds the units through a global pointer, aimed here at a local object.
  Unites = &unites;
  TCharges_thermiques L(TCharges_thermiques::permanente);
  std::vector<std::string> rejets;
  // The second imp line replaces the first, the blank line is passed over without being rejected,
  // and reading stops at the slashes, so the load on node 6 is not seen.
  Lire(
      "$thermique\n"
      "imp 20 5\n"
      "\n"
      "imp 25 5\n"
      "con 10 15 2 1 2\n"
      "ray 0.5 300 1 2 3 4\n"
      "sur 100 4 1 2 3 4\n"
      "nod abc 3\n"
      "imp 20 0\n"
      "str 5\n"
      "str 5\n"
      "///\n"
      "imp 30 6\n",
      L, &rejets);
  // Restored before the first ASSERT of this body, which could return and leave the global
  // pointing at a destroyed object.
  Unites = avant;
  // One imp, one con, one ray and two str make five.
  ASSERT_EQ(L.nombre, 5);
  EXPECT_DOUBLE_EQ(L.Charge(1)->A, 298.15);
  EXPECT_EQ(L.Charge(1)->noeud_1, 5);
  EXPECT_DOUBLE_EQ(L.Charge(2)->A, 288.15);
  EXPECT_DOUBLE_EQ(L.Charge(2)->B, 10);
  // The ray temperature is not shifted: 300 stays 300, whereas the 15 of the con line became
  // 288.15.
  EXPECT_DOUBLE_EQ(L.Charge(3)->A, 300);
  EXPECT_EQ(L.Charge(3)->noeud_2, 4);
  EXPECT_EQ(L.Charge(3)->noeud_3, 0);
  EXPECT_EQ(L.Nombre_de_type(C::source_totale), 2);
  // The refused lines are kept in file order: a surface with four nodes, a value that is not a
  // number, and node 0.
  ASSERT_EQ(rejets.size(), 3u);
  EXPECT_NE(rejets[0].find("sur 100 4"), std::string::npos);
  EXPECT_NE(rejets[1].find("nod abc"), std::string::npos);
  EXPECT_NE(rejets[2].find("imp 20 0"), std::string::npos);
}

// An alpha outside [0, 1] makes no theta scheme (and a negative critical
// step): its line is refused and named, alpha keeps its value; the bounds
// themselves are taken.
TEST_F(Blocs_thermiques, Alpha_hors_de_0_a_1_refuse) {
  const struct {
    const char* ligne;
    double alpha;
  } table[] = {
      {"alpha 1.5", 0.66666666}, {"alpha -0.1", 0.66666666}, {"alpha 0", 0}, {"alpha 1", 1}, {"alpha 0.55", 0.55}};
  for (const auto& c : table) {
    // A new list for each row, so that a refused line leaves the default alpha and not the value
    // of the row before.
    TCharges_thermiques L(TCharges_thermiques::transitoire);
    std::vector<std::string> rejets;
    Lire(std::string("$tthermique\n") + c.ligne + "\n///\n", L, &rejets);
    EXPECT_DOUBLE_EQ(L.Alpha, c.alpha) << c.ligne;
    // The expected alpha doubles as the mark of a refused row. The exact comparison holds because
    // both sides come from the same literal; a row that accepts 0.66666666 would be misjudged.
    const bool refuse = c.alpha == 0.66666666;
    ASSERT_EQ(rejets.size(), refuse ? 1u : 0u) << c.ligne;
    if (refuse) {
      EXPECT_NE(rejets[0].find(c.ligne), std::string::npos) << rejets[0];
    }
  }
}
