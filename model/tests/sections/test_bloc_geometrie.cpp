// The GEOMETRIE block of the model files, read and written back, and the
// listing of the section reports.

#include "model/sections/section_droite.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/tests/outils_sections.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Binary mode keeps the line ends as stored, so two files compared through this are compared byte
// for byte. A file that cannot be opened gives an empty string, not an error.
std::string Contenu(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Donnee(const char* nom) { return std::string(KELM_TEST_DATA) + "/" + nom; }

// The folder is made at the first call and shared by the tests of the process, so each test here
// uses a file name of its own.
std::string Temporaire(const char* nom) {
  // One folder for the process, removed at its end.
  static const kelm_test::Dossier_temporaire dossier{"kelm_sections"};
  return dossier / nom;
}

// Opens a block file and reads past its keyword line, as the section
// records do.
bool Ouvrir_bloc(TFichier_texte& f, const std::string& chemin) {
  // False means either that the file did not open or that its first line does not begin with the
  // keyword. GEOMETRIE in capitals passes as well, as the truncated block below shows. On success
  // f stands at the first line after the keyword, where Lire takes over.
  if (!f.Ouvrir_lecture(chemin)) return false;
  TLigne_fichier_texte ligne;
  ligne.Lire(f);
  return Commence_par(ligne.Texte(), "geo");
}

}  // namespace

TEST(Bloc_geometrie, Bloc_lu_puis_reecrit_a_l_identique) {
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_bloc(f, Donnee("geometrie_libre.txt")));
  TSection_droite s;
  s.Lire(f);
  f.Fermer();
  EXPECT_EQ(s.code_forme, 125);
  EXPECT_EQ(s.Nombre_points(), 6);
  ASSERT_EQ(s.Nombre_lignes(), 6);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(s.Ligne(i)->sens, 1);
    EXPECT_EQ(s.Ligne(i)->numero_ligne, i);
    // Just after reading, the circle still belongs to contour 1 like the other lines. It becomes
    // contour 2 only when Organiser_contours has sorted the lines below.
    EXPECT_EQ(s.Ligne(i)->numero_contour, 1);
  }
  EXPECT_EQ(s.Ligne(4)->type, TLigne_frontiere::arc);
  EXPECT_EQ(s.Ligne(6)->type, TLigne_frontiere::cercle);

  const std::string sortie = Temporaire("geometrie_reecrite.txt");
  TFichier_texte g;
  ASSERT_TRUE(g.Creer(sortie));
  s.Ecrire(g);
  // The file must be closed successfully before it is read back, or the comparison could see only
  // part of what was written.
  ASSERT_TRUE(g.Fermer());
  EXPECT_EQ(Contenu(sortie), Contenu(Donnee("geometrie_libre.txt")));

  // The contour read is a usable section: a square with a round end and a
  // round hole.
  ASSERT_TRUE(s.Organiser_contours());
  EXPECT_GT(s.Aire_contour(1), 0);
  EXPECT_LT(s.Aire_contour(2), 0);
  s.Calculer_proprietes(false);
  const double pi = 3.14159265358979324;
  // In square metres: the 0.1 square gives 0.01, the half disc of radius 0.05 adds 0.003927 and
  // the hole of radius 0.02 removes 0.001257, which leaves about 0.01267.
  EXPECT_NEAR(s.aire, 0.01 + pi * 0.0025 / 2 - pi * 0.0004, 1e-15);
}

TEST(Bloc_geometrie, Mots_cles_en_toute_casse_et_fin_abregee) {
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_bloc(f, Donnee("geometrie_casse.txt")));
  TSection_droite s;
  s.Lire(f);
  // The block ends at its "fin" line; what follows is the caller's.
  TLigne_fichier_texte suite;
  suite.Lire(f);
  EXPECT_EQ(suite.Texte(), "apres le bloc");
  EXPECT_EQ(s.Nombre_points(), 5);
  ASSERT_EQ(s.Nombre_lignes(), 5);
  const TLigne_frontiere& c = *s.Ligne(5);
  EXPECT_EQ(c.type, TLigne_frontiere::cercle);
  EXPECT_EQ(c.premier_point, 5);
  // A circle is a closed line, so its two ends are the same point; the centre is held apart, in
  // centre_y and centre_z.
  EXPECT_EQ(c.second_point, 5);
  EXPECT_DOUBLE_EQ(c.centre_y, 0.25);
  EXPECT_DOUBLE_EQ(c.centre_z, 0.5);
  ASSERT_TRUE(s.Organiser_contours());
  EXPECT_NEAR(s.Aire_contour(1), 1, 1e-15);
}

TEST(Bloc_geometrie, Forme_parametree_relue_comme_contour_libre) {
  auto i = Section_mm(8, {200, 100, 6, 9});
  const std::string chemin = Temporaire("geometrie_i.txt");
  TFichier_texte g;
  ASSERT_TRUE(g.Creer(chemin));
  i->Ecrire(g);
  g.Fermer();

  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_bloc(f, chemin));
  TSection_droite s;
  s.Lire(f);
  EXPECT_EQ(s.code_forme, 125);
  // The lines read back are organised before the properties are computed, as in the first test.
  // Only then is the outer contour known from the holes.
  ASSERT_TRUE(s.Organiser_contours());
  s.Calculer_proprietes(true);
  i->Calculer_proprietes(true);
  EXPECT_NEAR(s.I1, i->I1, 1e-18);
  EXPECT_NEAR(s.I2, i->I2, 1e-17);
  // Flanges 2 x 100 x 9 and web 182 x 6 make 2892 mm2, or 0.002892 m2, so the tolerance leaves
  // room for rounding only.
  EXPECT_NEAR(s.aire, i->aire, 1e-15);
}

TEST(Bloc_geometrie, Bloc_tronque_garde_ce_qui_a_ete_lu) {
  const std::string chemin = Temporaire("geometrie_tronquee.txt");
  {
    std::ofstream o(chemin, std::ios::binary);
    // There is no "fin" line, so reading has to stop at the end of the file. The braces close the
    // stream first, so the text is on disk when the block is opened.
    o << "GEOMETRIE\npoint 0 0\npoint 1 0\npoint 1 1\nsegment 1 2\nsegment 2 x\n";
  }
  TFichier_texte f;
  ASSERT_TRUE(Ouvrir_bloc(f, chemin));
  TSection_droite s;
  s.Lire(f);
  EXPECT_EQ(s.Nombre_points(), 3);
  ASSERT_EQ(s.Nombre_lignes(), 2);
  EXPECT_EQ(s.Ligne(2)->second_point, 0);  // a word that is no number reads 0
}

TEST(Bloc_geometrie, Liste_du_rapport) {
  TSection_droite s;
  s.Vider();
  s.Ajouter_point(0.1, -0.2);
  s.Ajouter_point(0.3, 0);
  s.Ajouter_arc(1, 2, 0.2, -0.1, true, 2);
  // The circle brings its own point, at its centre moved by the radius along y: (0 + 0.05, 0). It
  // is listed as point 3, and the circle's line refers to it.
  s.Ajouter_cercle(1, 0, 0, 0.05);
  const std::string chemin = Temporaire("geometrie_liste.txt");
  TFichier_texte g;
  ASSERT_TRUE(g.Creer(chemin));
  s.Ecrire_liste(g);
  g.Fermer();
  // The numbers go through Format_reel here too, so the test fixes the order, spacing and headings
  // of the list and not how a real is written.
  const std::string attendu =
      "points\n"
      " 1 " +
      Format_reel(14, -1, 0.1) + " " + Format_reel(14, -1, -0.2) + "\n" + " 2 " + Format_reel(14, -1, 0.3) + " " +
      Format_reel(14, -1, 0.0) + "\n" + " 3 " + Format_reel(14, -1, 0.05) + " " + Format_reel(14, -1, 0.0) + "\n" +
      "lignes\n" + " 1 arc     1     2 " + Format_reel(14, -1, 0.2) + " " + Format_reel(14, -1, -0.1) + "  1  2  1\n" +
      " 2 cer     3 " + Format_reel(14, -1, 0.0) + " " + Format_reel(14, -1, 0.0) + "  1  1  2\n";
  EXPECT_EQ(Contenu(chemin), attendu);
}
