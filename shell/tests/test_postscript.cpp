// PostScript writer: the file text for small journals, and the rendering of
// a journal of every record by ghostscript (box, ink, text size).

#include "shell/postscript.h"

#include "outils_export.h"

#include "foundation/textes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Postscript = Essai_export;

// Points per drawing unit: 10 cm over a frame 10 wide is 1 cm a unit, and a point is 0.03527 cm,
// which gives about 28.3527.
constexpr double echelle_10_cm = 10.0 / 10.0 / 0.03527;  // frame 0 to 10

// Frame 0 to 10 both ways; a segment of each style, a circle, an arc, a
// polygon, a disc, texts at 0 and 90 degrees, then a clip to the left half
// before the last segment.
const char* const journal_complet =
    "F 0.0000E+00 1.0000E+01 0.0000E+00 1.0000E+01\n"
    "S 1.0000E+00 1.0000E+00 9.0000E+00 1.0000E+00 11\n"
    "S 1.0000E+00 2.0000E+00 9.0000E+00 2.0000E+00 12\n"
    "S 1.0000E+00 3.0000E+00 9.0000E+00 3.0000E+00 13\n"
    "S 1.0000E+00 4.0000E+00 9.0000E+00 4.0000E+00 14\n"
    "S -5.0000E+00 8.5000E+00 1.5000E+01 8.5000E+00 16\n"
    "C 2.0000E+00 5.5000E+00 3.0000E+00 5.5000E+00 11\n"
    "A 5.0000E+00 5.0000E+00 7.0000E+00 5.0000E+00 5.0000E+00 7.0000E+00 11\n"
    "P 3 4 3\n"
    "6.0000E+00 6.0000E+00\n"
    "8.0000E+00 6.0000E+00\n"
    "7.0000E+00 7.5000E+00\n"
    "E 1 4 8.5000E+00 5.0000E+00 5.0000E-01\n"
    "T 1.0000E+00 7.0000E+00 0.0000E+00 5.0000E-01 5.0000E-01 11 HEH\n"
    "T 9.5000E+00 1.5000E+00 1.5707963E+00 3.0000E-01 3.0000E-01 11 (\xE9t\xE9)\n"
    "R 0.0000E+00 0.0000E+00 5.0000E+00 1.0000E+01\n"
    "S 0.0000E+00 9.5000E+00 1.0000E+01 9.5000E+00 11\n";

// The search resumes one character after each match, so overlapping matches would be counted
// separately.
std::size_t Compter(const std::string& texte, const std::string& motif) {
  std::size_t n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

}  // namespace

TEST_F(Postscript, Cadre_seul_donne_le_texte_de_reference) {
  const std::string journal = Ecrire("j", "F 0.0000E+00 1.0000E+01 0.0000E+00 5.0000E+00\n");
  TPostscript ps;
  ASSERT_TRUE(ps.Convertir(10, journal, dossier / "c.eps"));
  // The whole file is compared, so a change to the prologue, the number format or the line ends
  // shows up here.
  EXPECT_EQ(Lire(dossier / "c.eps"), Lire(std::string(KELM_TEST_DATA) + "/cadre_seul.eps"));
  EXPECT_NEAR(ps.scale, 28.3527, 1e-4);
}

TEST_F(Postscript, Styles_n_ecrivent_que_ce_qui_change) {
  struct Cas {
    const char* nom;
    const char* codes;  // pen codes of consecutive segments
    const char* attendu;  // the style lines written after the prologue's own
  };
  // Only the last digit, the style, counts. From 12 to 13 the width stays 0.23 and just the dashes
  // are written again; 31 and 91 differ in colour alone and write nothing; style 5 writes nothing
  // either, so 4 writes both its lines.
  const Cas cas[] = {
      {"deux segments d'un style", "11 11", ""},
      {"de 1 a 2", "11 12", "0.23 sl|[3 3] 3 sd|"},
      {"de 2 a 3", "12 13", "0.23 sl|[3 3] 3 sd|[18 3 3 3] 3 sd|"},
      {"vers 5 rien, puis 4", "15 14", "1.42 sl|[10 0] 0 sd|"},
      {"la couleur ne compte pas", "31 91", ""},
  };
  for (const auto& c : cas) {
    std::string journal = "F 0 10 0 10\n";
    std::istringstream codes(c.codes);
    for (std::string code; codes >> code;) journal += "S 1 1 2 2 " + code + "\n";
    TPostscript ps;
    ASSERT_TRUE(ps.Convertir(10, Ecrire("j", journal), dossier / "s.eps")) << c.nom;
    std::string styles;
    // vus counts the width and dash lines alone, as the test on the line's ending comes first. The
    // first two belong to the prologue and are skipped.
    int vus = 0;
    for (const auto& l : Lignes(dossier / "s.eps")) {
      // The prologue's own width and dashes come first.
      if ((l.ends_with(" sl") || l.ends_with(" sd")) && ++vus > 2) styles += l + "|";
    }
    EXPECT_EQ(styles, c.attendu) << c.nom;
  }
}

TEST_F(Postscript, Texte_protege_echappe_sans_couper_un_echappement) {
  struct Cas {
    std::string texte, attendu;
  };
  // The result holds at most 80 characters. After 79 letters an escaped parenthesis would need two
  // more places, so it is dropped whole rather than leave a lone backslash. Accented letters lose
  // their accent, while the ligature and the degree sign become octal codes: 0x9C is 234, 0xB0 is
  // 260.
  const Cas cas[] = {
      {"(a)", "\\(a\\)"},
      {"a\\b", "a\\\\b"},
      {Cp1252("éléphant à cœur"), "elephant a c\\234ur"},
      {Cp1252("45°"), "45\\260"},
      {std::string(79, 'x') + "(", std::string(79, 'x')},
      {std::string(100, 'y'), std::string(80, 'y')},
  };
  for (const auto& c : cas) EXPECT_EQ(TPostscript::Texte_protege(c.texte), c.attendu) << c.texte;
}

TEST_F(Postscript, Texte_tourne_entre_gs_et_gr_et_police_a_l_echelle) {
  const std::string journal = Ecrire("j",
                                     "F 0 10 0 10\n"
                                     "T 1 1 0 0.5 0.5 11  a b\n"
                                     "T 1 1 1e-6 0.5 0.5 11 c\n"
                                     "T 1 1 1.5707963 0.25 0.25 11 d\n");
  TPostscript ps;
  ASSERT_TRUE(ps.Convertir(10, journal, dossier / "t.eps"));
  const std::string eps = Lire(dossier / "t.eps");
  // The font size is twice the character width: 2 * 0.5 * 28.3527 is about 28.35 points.
  EXPECT_NE(eps.find(TPostscript::Nombre(2 * 0.5 * echelle_10_cm) + " scalefont\n"), std::string::npos);
  // One font for the two texts of width 0.5 and one for the text of 0.25: an unchanged size is not
  // written again.
  EXPECT_EQ(Compter(eps, "scalefont"), 2u);
  EXPECT_NE(eps.find("( a b) sh\n"), std::string::npos);  // one blank only is the separator
  // The rotation stands between gs and gr, which save and restore the graphics state, so it cannot
  // carry over to later records. An angle of 1e-6 counts as no rotation, hence the single rotate.
  EXPECT_EQ(Compter(eps, "\ngs\n90.00 rotate\n(d) sh\ngr\n"), 1u);
  EXPECT_EQ(Compter(eps, "rotate"), 1u);
}

TEST_F(Postscript, Echecs_disent_le_fichier_et_ne_laissent_rien) {
  const std::string sortie = dossier / "x.eps";
  {
    // The expected message box has to be announced before Convertir, which shows it during the
    // call.
    kelm_test::Attendre_boite_message(IDOK, "absent.jnl");
    TPostscript ps;
    EXPECT_FALSE(ps.Convertir(10, dossier / "absent.jnl", sortie));
    EXPECT_FALSE(Existe(sortie));
  }
  // In turn: a segment before any frame, an empty journal, a frame whose first range is zero, and
  // a number with a stray letter. Each must be refused before an output file is left behind.
  for (const char* contenu : {"S 0 0 1 1 11\nF 0 10 0 10\n", "", "F 0 0 0 10\n", "F 0 1x 0 10\n"}) {
    kelm_test::Attendre_boite_message(IDOK, "sans_cadre.jnl");
    TPostscript ps;
    EXPECT_FALSE(ps.Convertir(10, Ecrire("sans_cadre.jnl", contenu), sortie)) << contenu;
    EXPECT_FALSE(Existe(sortie)) << contenu;
  }
  kelm_test::Attendre_boite_message(IDOK, "pas_de_dossier");
  TPostscript ps;
  EXPECT_FALSE(ps.Convertir(10, Ecrire("j", "F 0 10 0 10\n"), dossier / "pas_de_dossier/x.eps"));
}

TEST_F(Postscript, Polygones_trop_grands_sont_sautes_avec_leurs_lignes) {
  std::string journal = "F 0 10 0 10\nP 1 2 20\n";
  // These 20 lines belong to the polygon that is skipped. They have to be read past as well, or
  // the records after them would not be found in their place.
  for (int i = 0; i < 20; ++i) journal += "1 " + std::to_string(i % 10) + "\n";
  journal += "P 1 2 3\n1 1\n2 1\n2 2\nS 5 5 6 6 11\n";
  TPostscript ps;
  ASSERT_TRUE(ps.Convertir(10, Ecrire("j", journal), dossier / "p.eps"));
  const std::string eps = Lire(dossier / "p.eps");
  EXPECT_EQ(Compter(eps, " L\nS\n"), 4u);  // the triangle's three edges and the segment
}

TEST_F(Postscript, Ghostscript_rend_le_dessin_dans_sa_boite) {
  if (!Programme_present("gs")) GTEST_SKIP() << "ghostscript absent";
  const std::string eps = dossier / "d.eps";
  TPostscript ps;
  ASSERT_TRUE(ps.Convertir(10, Ecrire("d.jnl", journal_complet), eps));

  std::string sortie;
  ASSERT_EQ(Executer({"gs", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-q", "-sDEVICE=bbox", eps}, sortie), 0) << sortie;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const auto p = sortie.find("%%HiResBoundingBox:");
  ASSERT_NE(p, std::string::npos) << sortie;
  // 19 is the length of "%%HiResBoundingBox:", so the four numbers are read from just after it.
  std::istringstream(sortie.substr(p + 19)) >> x1 >> y1 >> x2 >> y2;
  // The frame's 10 units plus the margin of 18 points come to about 301.5, the right and top edge
  // of the box.
  const double bord = 10 * echelle_10_cm + 18;
  EXPECT_GE(x1, 18.0 - 0.05);
  EXPECT_GE(y1, 18.0 - 0.05);
  EXPECT_LE(x2, std::ceil(bord));
  EXPECT_LE(y2, std::ceil(bord));
  EXPECT_GT(x2, bord - 1);  // the long segment reaches the box's edge, clipped there

  // Two pixels a point; the page is the box's size plus its margin.
  const std::string pgm = dossier / "d.pgm";
  // At 144 dots an inch a point is two pixels, so 640 pixels are 320 points: enough for the 301.5
  // of the drawing and a margin of 18 beyond.
  ASSERT_EQ(Executer({"gs", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-q", "-sDEVICE=pgmraw", "-r144", "-g640x640",
                      "-sOutputFile=" + pgm, eps},
                     sortie),
            0)
      << sortie;
  Image_encre image;
  ASSERT_TRUE(image.Lire(pgm));
  // These turn drawing units into pixels: x = 1 gives 2 * (28.35 + 18), rounded to 93. Image rows
  // count downwards, so y = 1 falls on row 640 - 93 = 547.
  const auto px = [](double x) { return static_cast<int>(std::lround(2 * (x * echelle_10_cm + 18))); };
  const auto py = [](double y) { return 640 - static_cast<int>(std::lround(2 * (y * echelle_10_cm + 18))); };
  for (double x = 1.5; x < 9; x += 1) {
    EXPECT_TRUE(image.Encre_pres(px(x), py(1))) << "solid, x = " << x;
    EXPECT_TRUE(image.Encre_pres(px(x), py(4))) << "thick, x = " << x;
    EXPECT_TRUE(image.Encre_pres(px(x), py(8.5))) << "clipped only at the box, x = " << x;
  }
  int encres_tirets = 0, points = 0;
  for (double x = 1.2; x < 8.8; x += 0.05, ++points) {
    const int X = px(x), Y = py(2);
    // Looking at the rows above and below allows for the rounding of the line's position.
    encres_tirets += image.Encre(X, Y - 1) || image.Encre(X, Y) || image.Encre(X, Y + 1);
  }
  // Dashes of 3 on and 3 off should ink about half the samples. The wide limits tell them from a
  // solid line and from an empty one.
  EXPECT_GT(encres_tirets, points / 4);
  EXPECT_LT(encres_tirets, points * 3 / 4);
  EXPECT_TRUE(image.Encre_pres(px(3), py(5.5)));  // circle of radius 1 about (2, 5.5)
  EXPECT_TRUE(image.Encre_pres(px(5), py(7)));  // the arc's end
  // The arc goes from (7, 5) to (5, 7) about (5, 5) with radius 2. The point (3, 5) is on the same
  // circle, but only a turn the other way would reach it.
  EXPECT_FALSE(image.Encre_pres(px(3), py(5), 4));  // the arc turned counter-clockwise only
  EXPECT_TRUE(image.Encre_pres(px(7), py(6)));  // polygon outline
  EXPECT_TRUE(image.Encre_pres(px(9), py(5)));  // disc outline
  EXPECT_TRUE(image.Encre_pres(px(2), py(9.5)));  // inside the clip
  // The clip ends at x = 5, so the last segment, drawn from 0 to 10 at this height, shows at 2 but
  // not at 8.
  EXPECT_FALSE(image.Encre_pres(px(8), py(9.5), 4));

  // Capitals stand about 0.72 of the font size, twice the character width.
  int haut = 640, bas = 0;
  // The rows run from y = 8 down to 6.9, around the text HEH that stands on 7. The first and last
  // inked rows give the capitals' height, halved below because a point is two pixels.
  for (int y = py(8); y <= py(6.9); ++y)
    for (int x = px(1); x <= px(2.5); ++x)
      if (image.Encre(x, y)) haut = std::min(haut, y), bas = std::max(bas, y);
  const double hauteur_points = (bas - haut + 1) / 2.0;
  EXPECT_NEAR(hauteur_points, 0.72 * 2 * 0.5 * echelle_10_cm, 1.5);
  // The turned text runs upwards from its point.
  bool encre_verticale = false;
  // The text is turned by 90 degrees about (9.5, 1.5), so its letters lie just left of x = 9.5.
  // Ink in one of these rows is enough.
  for (int y = py(2.5); y <= py(1.6); ++y) encre_verticale |= image.Encre_pres(px(9.4), y, 3);
  EXPECT_TRUE(encre_verticale);
}
