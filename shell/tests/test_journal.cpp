// The journal of one repaint against texts written by hand.

#include "dessin_essai.h"

#include "test/dossier_temporaire.h"

#include <fstream>
#include <sstream>
#include <string>

using kelm_essai::Fixture_dessin;

namespace {

class Journal_dessin : public Fixture_dessin {
 protected:
  // Binary mode keeps the line ends as written, so the comparison is byte for byte. A file that
  // cannot be opened reads as an empty string.
  std::string Lire(const std::string& nom) {
    std::ifstream f(nom, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string Nom(const char* n) { return dossier.chemin() + "/" + n; }
  kelm_test::Dossier_temporaire dossier{"kelm_journal"};
};

TEST_F(Journal_dessin, Petit_dessin_enregistre_tel_qu_ecrit) {
  outils.facteur_ecran = 2;  // a drawing unit is 0.05 world units below
  auto& f = Dessin(400, 300, true);
  // 400 pixels for 10 units make 40 per unit, so the 300 pixels of height show 7.5 units. Centred
  // on 2.5 they run from -1.25 to 6.25, the limits in the expected F line.
  f.Cadrer(0, 0, 10, 5);
  int peintures = 0;
  f.dessin = [&](TFenetre_dessin& d, HDC dc) {
    ++peintures;
    // Each part is 0.09 long and parts 1, 3 and 5 are written. They carry 11 instead of 12: the
    // dashes are already cut, so each piece is a solid line.
    d.Segment(dc, 12, 1, 1, 1.45, 1);  // 0.45 / 0.1: 5 parts, 3 written
    d.Segment(dc, 23, -5, 2, 5, 2);  // half outside: written unclipped
    d.Segment(dc, 11, 20, 20, 30, 30);  // outside: not written
    // The mode acts on what is recorded: the triangle asked for in 12 and 13 is written as "P 0 0
    // 3". Couleur must follow, or the later records would lose their colours too.
    d.Noir_et_blanc();
    d.Triangle_plein(dc, 12, 13, 1, 1, 2, 1, 1, 2);
    d.Couleur();
    // The record keeps only the first 80 of the 100 characters.
    d.Texte(dc, 11, 1, 3, 0.5, 0.15, 0.09, std::string(100, 'x'));
    d.Texte(dc, 11, 20, 3, 0, 0.15, 0.09, "dehors");
    d.Fleche_angle(dc, 21, 5, 2, 1);
    d.Fleche(dc, 31, 5, 2, 6, 2, 5, 3);
    d.Cercle(dc, 4, 5, 2, 2, 0.5);
    d.Limiter(dc, 0, 0, 10, 5);
    // Nothing is written for the release: in the expected text the R line is followed directly by
    // the rectangle's P.
    d.Liberer_region();
    // All four corners lie outside the view, so a test on the corners alone would drop a shape
    // that fills it.
    d.Rectangle_plein(dc, 3, 3, -100, -100, 100, 100);  // covers the view
    // The disc reaches x = 0.3 and is written; the next one stops at -0.1 and is not.
    d.Cercle(dc, 2, 2, -0.2, 2, 0.5);  // centre outside, disc inside
    d.Cercle(dc, 2, 2, -0.6, 2, 0.5);  // wholly outside
    d.Segment(dc, 33, 0, 4, 8, 4);
  };
  ASSERT_TRUE(f.Exporter(Nom("dessin.jnl")));
  // The export must call the drawing function once, as a second pass would double the records.
  EXPECT_EQ(peintures, 1);
  EXPECT_FALSE(f.Journal_ouvert);
  const std::string attendu =
      "F 0.0000E+00 1.0000E+01 -1.2500E+00 6.2500E+00\n"
      "S 1.0000E+00 1.0000E+00 1.0900E+00 1.0000E+00 11\n"
      "S 1.1800E+00 1.0000E+00 1.2700E+00 1.0000E+00 11\n"
      "S 1.3600E+00 1.0000E+00 1.4500E+00 1.0000E+00 11\n"
      "S -5.0000E+00 2.0000E+00 5.0000E+00 2.0000E+00 23\n"
      "P 0 0 3\n"
      "1.0000E+00 1.0000E+00\n"
      "2.0000E+00 1.0000E+00\n"
      "1.0000E+00 2.0000E+00\n"
      "T 1.0000E+00 3.0000E+00 5.0000E-01 1.5000E-01 9.0000E-02 11 " +
      std::string(80, 'x') +
      "\n"
      "C 5.0000E+00 2.0000E+00 6.0000E+00 2.0000E+00 21\n"
      "A 5.0000E+00 2.0000E+00 6.0000E+00 2.0000E+00 5.0000E+00 3.0000E+00 31\n"
      "E 4 5 2.0000E+00 2.0000E+00 5.0000E-01\n"
      "R 0.0000E+00 0.0000E+00 1.0000E+01 5.0000E+00\n"
      "P 3 3 4\n"
      "-1.0000E+02 -1.0000E+02\n"
      "-1.0000E+02 1.0000E+02\n"
      "1.0000E+02 1.0000E+02\n"
      "1.0000E+02 -1.0000E+02\n"
      "E 2 2 -2.0000E-01 2.0000E+00 5.0000E-01\n"
      "S 0.0000E+00 4.0000E+00 8.0000E+00 4.0000E+00 33\n";
  EXPECT_EQ(Lire(Nom("dessin.jnl")), attendu);
}

TEST_F(Journal_dessin, Arc_en_tirets_ecrit_ses_tirets) {
  outils.facteur_ecran = 2;
  auto& f = Dessin(400, 300, true);
  f.Cadrer(0, 0, 10, 5);
  // Circumference 2 pi x 0.1 over 0.1: 7 parts, the odd ones written.
  f.dessin = [](TFenetre_dessin& d, HDC dc) { d.Fleche_angle(dc, 52, 5, 2, 0.1); };
  ASSERT_TRUE(f.Exporter(Nom("arc.jnl")));
  std::istringstream lignes(Lire(Nom("arc.jnl")));
  std::string ligne;
  // The first line is the frame, not a dash, so it is read and left out of the count.
  std::getline(lignes, ligne);
  int n = 0;
  while (std::getline(lignes, ligne)) {
    ++n;
    EXPECT_EQ(ligne.substr(0, 2), "S ");
    // Pen 52 asked for style 2; the dashes come out in style 1 with the same colour 5.
    EXPECT_EQ(ligne.substr(ligne.size() - 3), " 51");
  }
  // Of the 7 parts, 1, 3, 5 and 7 are written.
  EXPECT_EQ(n, 4);
}

TEST_F(Journal_dessin, Dessin_vide_et_fichier_impossible) {
  auto& f = Dessin(400, 300, true);
  int peintures = 0;
  f.dessin = [&](TFenetre_dessin&, HDC) { ++peintures; };
  ASSERT_TRUE(f.Exporter(Nom("vide.jnl")));
  // Without Cadrer the frame is the window itself in pixels, and an empty drawing still writes
  // this line.
  EXPECT_EQ(Lire(Nom("vide.jnl")), "F 0.0000E+00 4.0000E+02 0.0000E+00 3.0000E+02\n");
  peintures = 0;
  // The directory "absent" does not exist, so the file cannot be opened. The export must then fail
  // before painting and leave no journal open.
  EXPECT_FALSE(f.Exporter(Nom("absent/vide.jnl")));
  EXPECT_EQ(peintures, 0);
  EXPECT_FALSE(f.Journal_ouvert);
}

TEST_F(Journal_dessin, Long_tiret_limite_a_151_parties) {
  auto& f = Dessin(400, 300, true);
  f.dessin = [](TFenetre_dessin& d, HDC dc) { d.Segment(dc, 72, 0, 100, 400, 100); };
  ASSERT_TRUE(f.Exporter(Nom("long.jnl")));
  std::istringstream lignes(Lire(Nom("long.jnl")));
  std::string ligne;
  // Starting at -1 leaves the frame line out of the count.
  int n = -1;
  while (std::getline(lignes, ligne)) ++n;
  // With 151 parts the odd ones number (151 + 1) / 2 = 76.
  EXPECT_EQ(n, 76);
}

}  // namespace
