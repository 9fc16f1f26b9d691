// The plane model: its points to mesh and their block, and emptying.

#include "plane/engine/structure_plane.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/tests/dossier_donnees_temporaire.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// Takes one plane model through writing its mesh points to a text file, reading them back from a
// hand-written one, and emptying; each stage starts from the state the previous one left.
class Structure_plane : public Dossier_donnees_temporaire {};

TEST_F(Structure_plane, Points_a_mailler_et_effacement) {
  TStructure_plane s;
  const std::string chemin = dossier.string() + "/p.txt";
  auto ecrire = [&]() {
    TFichier_texte f;
    EXPECT_TRUE(f.Creer(chemin));
    s.Points_a_mailler->Ecrire(f);
    // Closed before the file is reopened, so buffered text is on disk when it is compared.
    EXPECT_TRUE(f.Fermer());
    std::ifstream in(chemin);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
  };
  // An empty list writes nothing at all, not even the heading or the closing 0.
  EXPECT_EQ(ecrire(), "");
  s.Points_a_mailler->Ajouter(new TPoint_a_mailler(1.5, -2));
  s.Points_a_mailler->Ajouter(new TPoint_a_mailler(0, 1e-3));
  EXPECT_EQ(ecrire(),
            "$points a mailler\n1  1.500000000E+00 -2.000000000E+00\n"
            "2  0.000000000E+00  1.000000000E-03\n0\n");
  // Reading replaces the two points already held: 3 1.0 2.0 becomes point 1, the -1 line adds
  // none, and 0 ends the list before 9 9 9.
  std::ofstream(chemin) << "3 1.0 2.0\n-1 5 5\n0\n9 9 9\n";
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture(chemin));
  s.Points_a_mailler->Lire(f);
  ASSERT_EQ(s.Points_a_mailler->nombre, 1);
  EXPECT_EQ(s.Points_a_mailler->Point(1)->x, 1.0);
  EXPECT_EQ(s.Points_a_mailler->Point(1)->y, 2.0);
  // Values unlike those expected after emptying, so a reset that skips one shows up.
  s.Parametres_modaux->Nombre = 7;
  s.Definir_repere(3, 1.0);
  s.epaisseurs[4] = 0.2;
  s.Effacer();
  EXPECT_EQ(s.Points_a_mailler->nombre, 0);
  EXPECT_EQ(s.Parametres_modaux->Nombre, 1);
  EXPECT_FALSE(s.Avec_reperes());
  EXPECT_EQ(s.epaisseurs[4], 0);
}
