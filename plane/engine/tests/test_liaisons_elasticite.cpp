// The "$liaisons" block: its lines, regrouping, old inclined rollers and
// refused lines.

#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/masses.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/tests/dossier_donnees_temporaire.h"
#include "outils_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

using namespace essai_plan;

namespace {

// Sends support and mass lists through real text files in a temporary folder and compares what
// comes back. A block is read from text given by the test, written out, then read again, and the
// second reading must give the same text or the same values. The written block opens with its key
// line, while the reader starts at the count line, so each test drops the key before reading
// again.
class Liaisons_bloc : public Dossier_donnees_temporaire {
 protected:
  std::string Ecrire(const TLiaisons_elasticite& l) {
    const std::string chemin = dossier.string() + "/l.txt";
    TFichier_texte f;
    EXPECT_TRUE(f.Creer(chemin));
    l.Ecrire(f);
    // Closing comes before the file is opened again, so that no text is still waiting in a buffer.
    EXPECT_TRUE(f.Fermer());
    std::ifstream in(chemin);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A failed ASSERT leaves only this helper; the calling test runs on with whatever the list then
  // holds.
  void Lire(TLiaisons_elasticite& l, const std::string& texte, std::vector<std::string>* r = nullptr) {
    const std::string chemin = dossier.string() + "/lu.txt";
    // The unnamed stream is destroyed at the end of this statement, so the text is on disk before
    // the next open.
    std::ofstream(chemin) << texte;
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture(chemin));
    l.Lire(f, r);
  }
  TStructure_plane s;
};

}  // namespace

TEST_F(Liaisons_bloc, Lignes_ecrites_relues_et_regroupees) {
  Materiau(s, 1, 1, 0.3);
  Grille g(s, 12, 6, 6, 0, 0, 1, 1);
  TLiaisons_elasticite l(&s);
  // An empty list writes nothing, not even the key line.
  EXPECT_EQ(Ecrire(l), "");
  std::vector<std::string> rejets;
  Lire(l,
       "7 supports\nsup 1 7\nsup 2 7\nimp 1 0.001 25\nela 2 5e6 3\nrien 4\ninc 30 12\n"
       "sup 1 999\n",
       &rejets);
  // Only the line on node 999 is reported; "rien 4" is neither reported nor written back.
  ASSERT_EQ(rejets.size(), 1u);
  EXPECT_NE(rejets[0].find("sup 1 999"), std::string::npos);
  const std::string ecrit = Ecrire(l);
  // Directions 1 and 2 held on node 7 merge into one "rot" line, which is why seven lines read
  // give four written.
  EXPECT_NE(ecrit.find("\nrot 7\n"), std::string::npos);
  EXPECT_NE(ecrit.find("\nimp 1  1.00000000000E-03 25\n"), std::string::npos);
  EXPECT_NE(ecrit.find("\nela 2  5.00000000000E+06 3\n"), std::string::npos);
  // The old "inc 30 12" becomes a plain support in direction 1, its 30 degrees kept in the
  // structure as the frame of node 12: cos 30 and sin 30 = 0.5.
  EXPECT_NE(ecrit.find("\nsup 1 12\n"), std::string::npos);
  EXPECT_EQ(ecrit.substr(0, 12), "$liaisons\n4\n");
  double R[4];
  ASSERT_TRUE(s.Rotation_noeud(12, R));
  EXPECT_NEAR(R[0], std::cos(std::numbers::pi / 6), 1e-15);
  EXPECT_NEAR(R[1], 0.5, 1e-15);
  // Values come back whole.
  TLiaisons_elasticite relu(&s);
  // "$liaisons" and its line end take 10 characters, so the text starts at the count "4".
  Lire(relu, ecrit.substr(10));
  EXPECT_EQ(Ecrire(relu), ecrit);
  EXPECT_EQ(relu.Liaison(0), nullptr);
  EXPECT_EQ(relu.Liaison(relu.nombre + 1), nullptr);
}

TEST_F(Liaisons_bloc, Bloc_des_masses) {
  TMasses_elements_finis m;
  {
    const std::string chemin = dossier.string() + "/m.txt";
    TFichier_texte f;
    ASSERT_TRUE(f.Creer(chemin));
    m.Ecrire(f);
    ASSERT_TRUE(f.Fermer());
    EXPECT_EQ(std::filesystem::file_size(chemin), 0u);
  }
  const std::string texte = "4\nlineique 12 5.0\nnodale x 3\nnod 3 0.123456789012345\nautre 1 1\n";
  const std::string chemin = dossier.string() + "/lu.txt";
  std::ofstream(chemin) << texte;
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(chemin));
  std::vector<std::string> rejets;
  m.Lire(f, &rejets);
  // "nod" is taken as "nodale"; the line with x for a number and the unknown "autre" are the two
  // rejected.
  ASSERT_EQ(m.nombre, 2);
  EXPECT_EQ(m.Masse(1)->Genre, TMasse_elements_finis::element);
  EXPECT_EQ(m.Masse(1)->Numero, 12);
  EXPECT_EQ(m.Masse(1)->Valeur, 5.0);
  EXPECT_EQ(rejets.size(), 2u);
  const std::string sortie = dossier.string() + "/m2.txt";
  TFichier_texte g;
  ASSERT_TRUE(g.Creer(sortie));
  m.Ecrire(g);
  ASSERT_TRUE(g.Fermer());
  std::ifstream in(sortie);
  std::stringstream s;
  s << in.rdbuf();
  // 5.0 is printed with 12 significant digits, but 0.123456789012345 needs 15 and gets them.
  EXPECT_EQ(s.str(), "$masses\n2\nlineique 12  5.00000000000E+00\nnodale 3  1.23456789012345E-01\n");
  // Read again, every value is the one written.
  TFichier_texte h;
  ASSERT_TRUE(h.Ouvrir_lecture(sortie));
  TLigne_fichier_texte cle;
  // Takes the "$masses" line, leaving the file at the count where the reader starts.
  cle.Lire(h);
  TMasses_elements_finis relu;
  relu.Lire(h);
  ASSERT_EQ(relu.nombre, 2);
  EXPECT_EQ(relu.Masse(2)->Valeur, 0.123456789012345);
  EXPECT_EQ(relu.Masse(2)->Valeur, m.Masse(2)->Valeur);
}

// An imposed value or a stiffness of any digits comes back as the very value.
TEST_F(Liaisons_bloc, Valeurs_relues_telles_qu_ecrites) {
  Materiau(s, 1, 1, 0.3);
  Grille g(s, 12, 6, 6, 0, 0, 1, 1);
  for (const char* cle : {"imp", "ela"}) {
    for (double x : {210000.5e6, 2.0594e11, 0.1, 1.0 / 3, 7.85e-9}) {
      char texte[80];
      // Seventeen significant digits identify any double, so the first reading already holds x
      // exactly and a difference at the end would come from the block's own writing.
      std::snprintf(texte, sizeof texte, "1 support\n%s 1 %.17g 3\n", cle, x);
      TLiaisons_elasticite l(&s);
      Lire(l, texte);
      ASSERT_EQ(l.nombre, 1) << texte;
      const std::string ecrit = Ecrire(l);
      TLiaisons_elasticite relu(&s);
      Lire(relu, ecrit.substr(10));
      ASSERT_EQ(relu.nombre, 1) << ecrit;
      EXPECT_EQ(relu.Liaison(1)->valeur, x) << ecrit;
    }
  }
}
