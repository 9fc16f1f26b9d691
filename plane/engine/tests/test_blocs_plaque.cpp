// Plate supports and load cases: their blocks written and read back, old
// units, bad lines, the summary and the case's scratch file.

#include "foundation/ligne_fichier_texte.h"
#include "foundation/tests/dossier_donnees_temporaire.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/liaisons_plaque.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Takes support and load-case blocks through real text files: one pair of helpers writes a list
// and returns the whole file as a string, and another puts a given text on disk and opens it for
// the reader under test. A test can thus compare exact text, then feed it back and compare fields.
// The units global is swapped only in tests that ask for it, and teardown restores it.
class Blocs_plaque : public Dossier_donnees_temporaire {
 protected:
  void SetUp() override {
    Dossier_donnees_temporaire::SetUp();
    // The load-case summary's words are the French catalogue's.
    installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
    ASSERT_NE(installation.bibliotheque_messages, nullptr);
  }
  std::string Chemin(const std::string& nom) const { return Nom_fichier_temporaire(90) + nom; }
  template <typename L>
  std::string Ecrire(const L& liste) {
    TFichier_texte f;
    EXPECT_TRUE(f.Creer(Chemin("bloc.txt")));
    liste.Ecrire(f);
    // Closed before the stream below reads the same file, so that the text is complete on disk.
    EXPECT_TRUE(f.Fermer());
    std::ifstream in(Chemin("bloc.txt"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string Ecrire_cas(const TCas_de_charges_plaque& c) {
    TFichier_texte f;
    EXPECT_TRUE(f.Creer(Chemin("cas.txt")));
    c.Ecrire_tous(f);
    EXPECT_TRUE(f.Fermer());
    std::ifstream in(Chemin("cas.txt"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Ouvrir(TFichier_texte& f, const std::string& texte) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened for reading.
    std::ofstream(Chemin("lu.txt")) << texte;
    ASSERT_TRUE(f.Ouvrir_lecture(Chemin("lu.txt")));
  }
  // Old files: the readers convert by their own factors.
  void Anciennes_unites() {
    // Call this before reading: the expected values below hold only with the flag false and the
    // global pointing at this object.
    unites.Fichier_en_SI = false;
    avant = Unites;
    Unites = &unites;
    remplacees = true;
  }
  void TearDown() override {
    // Back to what it was, null included: a test run after this one must
    // not find the fixture's units.
    if (remplacees) Unites = avant;
    Dossier_donnees_temporaire::TearDown();
  }
  TUnites unites{"unites"};
  TUnites* avant = nullptr;
  // A separate flag, since a null avant can be a genuine saved value and cannot tell whether the
  // swap took place.
  bool remplacees = false;
};

TEST_F(Blocs_plaque, SupportsWrittenAndReadBack) {
  TLiaisons_plaque l(nullptr);
  // An empty list writes nothing, not even its title.
  EXPECT_EQ(Ecrire(l), "");
  l.Ajouter(new TLiaison(12, 31, 0));
  l.Ajouter(new TLiaison(7, 23, 2.5e6));
  l.Ajouter(new TLiaison(3, 14, -0.01));
  l.Ajouter(new TLiaison(4, 5, 0));
  l.Ajouter(new TLiaison(10000, 0, 0));
  const std::string ecrit = Ecrire(l);
  // The tens digit of the kind picks the word and the units digit follows it: 23 gives "ELA 3", 14
  // gives "IMP 4", 5 gives "SUP 5". Kind 31 gives ENC without its digit, and kind 0 the bare node
  // number. The node comes last, after any value.
  EXPECT_EQ(ecrit, "$LIAISONS\n5\nENC 12\nELA 3  2.500000E+06 7\nIMP 4 -1.000000E-02 3\nSUP 5 4\n10000\n");
  TLiaisons_plaque m(nullptr);
  TFichier_texte f;
  // The title line is cut off: the reader starts at the count.
  Ouvrir(f, ecrit.substr(ecrit.find('\n') + 1));
  std::vector<std::string> rejets;
  m.Lire(f, &rejets);
  EXPECT_TRUE(rejets.empty());
  ASSERT_EQ(m.nombre, 5);
  for (std::int32_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(m.Liaison(i)->noeud, l.Liaison(i)->noeud);
    EXPECT_EQ(m.Liaison(i)->genre, l.Liaison(i)->genre);
    EXPECT_DOUBLE_EQ(m.Liaison(i)->valeur, l.Liaison(i)->valeur);
  }
}

TEST_F(Blocs_plaque, SupportsOfOldFilesAndBadLines) {
  Anciennes_unites();
  TLiaisons_plaque l(nullptr);
  TFichier_texte f;
  // Each line holds word, direction, value if any, then node. An imposed 1 in direction 4 is
  // degrees and becomes 0.0174533 rad; 5 in direction 3 is millimetres and becomes 0.005 m. The
  // stiffness 2 becomes 2000, and the rotational one is scaled by 0.001 * 180 / pi.
  Ouvrir(f, "5\nIMP 4 1 2\nIMP 3 5 3\nELA 3 2 4\nSUP x 5\nELA 5 1 6\n");
  std::vector<std::string> rejets;
  l.Lire(f, &rejets);
  // The bad line uses up one of the five announced, yet the line after it is still read, as
  // support 4.
  ASSERT_EQ(l.nombre, 4);
  EXPECT_NEAR(l.Liaison(1)->valeur, 0.0174533, 1e-7);
  EXPECT_DOUBLE_EQ(l.Liaison(2)->valeur, 0.005);
  EXPECT_DOUBLE_EQ(l.Liaison(3)->valeur, 2000);
  EXPECT_NEAR(l.Liaison(4)->valeur, 0.001 * 180 / 3.14159265358979, 1e-9);
  ASSERT_EQ(rejets.size(), 1u);
  EXPECT_NE(rejets[0].find("SUP x 5"), std::string::npos);
}

TEST_F(Blocs_plaque, LoadCaseWrittenAndReadBack) {
  TCas_de_charges_plaque c;
  c.numero = 3;
  c.Ajouter(TCharge_plaque::Create_nodale(7, -1000, 20, -30));
  c.Ajouter(TCharge_plaque::Create_lineique(10000, 12, 0, -500, 0, 1.5));
  c.Ajouter(TCharge_plaque::Create_lineique(1, 2, 3, -200, 0, 0));
  c.Ajouter(TCharge_plaque::Create_surfacique(TCharge_plaque::plaque, -1e4, 0));
  c.Ajouter(TCharge_plaque::Create_surfacique(TCharge_plaque::zone, 2e3, 4));
  c.Ajouter(TCharge_plaque::Create_surfacique(TCharge_plaque::element, 5, 9));
  c.poids = true;
  EXPECT_EQ(c.Resume(), Message_numero(889) + " 3 :   nod = 1  lin = 2  surf = 3   pesanteur");
  const std::string ecrit = Ecrire_cas(c);
  // Node 10000 keeps a blank before it, away from the node count.
  EXPECT_NE(ecrit.find("  2 10000   12\n"), std::string::npos) << ecrit;
  EXPECT_NE(ecrit.find("  3    1    2    3\n"), std::string::npos) << ecrit;
  TCas_de_charges_plaque d;
  TFichier_texte f;
  // The text handed over starts at the case number's line, just after the title.
  Ouvrir(f, ecrit.substr(ecrit.find('\n') + 1));
  std::vector<std::string> rejets;
  d.Lire_tous(f, 3, &rejets);
  EXPECT_TRUE(rejets.empty());
  ASSERT_EQ(d.nombre, c.nombre);
  EXPECT_TRUE(d.poids);
  for (std::int32_t i = 1; i <= c.nombre; ++i) {
    const TCharge_plaque &a = *c.Charge(i), &b = *d.Charge(i);
    EXPECT_EQ(b.genre, a.genre);
    EXPECT_EQ(b.cible, a.cible);
    EXPECT_EQ(b.noeud_2, a.noeud_2);
    EXPECT_EQ(b.noeud_3, a.noeud_3);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(b.valeurs[k], a.valeurs[k]);
  }
  // Comparing the whole text also covers the case number, which the loop above leaves out.
  EXPECT_EQ(Ecrire_cas(d), ecrit);
}

TEST_F(Blocs_plaque, LoadCaseOfAnOldFileAndBadLines) {
  Anciennes_unites();
  TCas_de_charges_plaque c;
  TFichier_texte f;
  Ouvrir(f,
         "\nNODALES\n2\n4 10 2000 3000\n5 x 1 1\nLINEIQUES\n1\n2 7 8 2 3 4\n"
         "SURFACIQUES\n3\nPLA 0.01\nDOM z 1\nXYZ 4\nPOIDS\n///\nNODALES\n");
  std::vector<std::string> rejets;
  c.Lire_tous(f, 1, &rejets);
  // One nodal load, one line load, PLA and the unknown XYZ: the unknown word stays in the list
  // with kind 0 and is not among the rejected lines.
  ASSERT_EQ(c.nombre, 4);
  EXPECT_DOUBLE_EQ(c.Charge(1)->valeurs[0], 10);
  // The force 10 is unchanged, while the moments 2000 and 3000 are divided by 1000.
  EXPECT_DOUBLE_EQ(c.Charge(1)->valeurs[1], 2);
  EXPECT_DOUBLE_EQ(c.Charge(1)->valeurs[2], 3);
  EXPECT_DOUBLE_EQ(c.Charge(2)->valeurs[0], 2000);
  EXPECT_EQ(c.Charge(2)->Nombre_de_valeurs(), 2);
  EXPECT_DOUBLE_EQ(c.Charge(3)->valeurs[0], 1e4);
  EXPECT_EQ(c.Charge(4)->genre, 0);
  EXPECT_TRUE(c.poids);
  ASSERT_EQ(rejets.size(), 2u);
  EXPECT_NE(rejets[0].find("5 x 1 1"), std::string::npos);
  EXPECT_NE(rejets[1].find("DOM z 1"), std::string::npos);
  // The unknown word is not written back.
  EXPECT_EQ(Ecrire_cas(c).find("XYZ"), std::string::npos);
}

TEST_F(Blocs_plaque, WeightOnlyCaseAndItsScratchFile) {
  TCas_de_charges_plaque c;
  c.numero = 2;
  EXPECT_TRUE(c.Vide());
  EXPECT_EQ(c.Resume(), Message_numero(889) + " 2 : ");
  c.poids = true;
  EXPECT_EQ(Ecrire_cas(c), "$CAS DE CHARGES\n2\nPOIDS\n///\n");
  ASSERT_TRUE(c.Ranger_cas());
  std::ifstream brut(c.Nom_fichier(), std::ios::binary);
  std::stringstream s;
  s << brut.rdbuf();
  // Pins the size of the binary file for a case with weight and no loads; a change to the stored
  // layout shows up here.
  ASSERT_EQ(s.str().size(), 40u);
  EXPECT_EQ(s.str()[0], 9);

  c.Ajouter(TCharge_plaque::Create_lineique(4, 5, 0, -1, 2, 3));
  // Storing case 2 again replaces its earlier content: the reload below finds the weight and the
  // single load.
  ASSERT_TRUE(c.Ranger_cas());
  TCas_de_charges_plaque d;
  ASSERT_TRUE(d.Charger_cas(2));
  EXPECT_TRUE(d.poids);
  ASSERT_EQ(d.nombre, 1);
  EXPECT_EQ(d.Charge(1)->noeud_3, 0);
  EXPECT_DOUBLE_EQ(d.Charge(1)->valeurs[2], 3);
  d.Vider();
  EXPECT_TRUE(d.Vide());
  // No case 5 was stored, so loading it must report failure.
  EXPECT_FALSE(d.Charger_cas(5));
}

}  // namespace
