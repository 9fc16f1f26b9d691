// HP-GL writer: the plotter instructions for small journals, and the plot
// of both dialects by hp2xx.

#include "shell/hpgl.h"

#include "outils_export.h"

#include "foundation/textes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Hpgl = Essai_export;

// Frame 0 to 20 by 0 to 10, plotted 10 cm wide: 200 plotter units a unit.
constexpr const char* cadre = "F 0.0000E+00 2.0000E+01 0.0000E+00 1.0000E+01\n";

}  // namespace

TEST_F(Hpgl, Cadre_seul_donne_l_entete_la_fenetre_et_la_fin) {
  const std::string journal = Ecrire("j", cadre);
  THpgl h;
  // Twenty units on 10 cm at 400 plotter units a centimetre make 4000, or 200 a unit. With the
  // offset of 5, the window runs from 5 to 4005 and from 5 to 2005. The second dialect adds one
  // line, the pen width, before the window.
  ASSERT_TRUE(h.Convertir(THpgl::hpgl, 10, journal, dossier / "a.plt"));
  EXPECT_EQ(Lire(dossier / "a.plt"), "IN;IN;IN;SP1;PA0,0;\nIW5,5,4005,2005;\nPU;PA0,0;SP0\n");
  THpgl h2;
  ASSERT_TRUE(h2.Convertir(THpgl::hpgl_2, 10, journal, dossier / "b.plt"));
  EXPECT_EQ(Lire(dossier / "b.plt"), "IN;IN;IN;SP1;PA0,0;\nPW0.17;\nIW5,5,4005,2005;\nPU;PA0,0;SP0\n");
}

TEST_F(Hpgl, Instructions_des_enregistrements) {
  struct Cas {
    const char* nom;
    std::int32_t dialecte;
    const char* enregistrements;
    const char* attendu;  // the lines between the window and the end
  };
  // A coordinate v becomes 200 v + 5, so (1, 0) is 205,5. The pen is lifted only when a segment
  // does not start where the last one ended, and a style or width instruction comes only on a
  // change. A circle is given by its centre and a point on it: radius 1 gives CI200, with a chord
  // angle of 30 for the small one. A limit is cut to the frame: -1 to 3 by 2 to 40 becomes 0 to 3
  // by 2 to 10. Accents form a second label, written over the first from the same point.
  const Cas cas[] = {
      {"segments joints : un seul lever", THpgl::hpgl, "S 0 0 1 0 11\nS 1 0 1 1 11\n", "PU5,5;|PD205,5;|PD205,205;|"},
      {"x = 20 au bord", THpgl::hpgl, "S 20 0 20 1 11\n", "PU4005,5;|PD4005,205;|"},
      {"style 4 en HP-GL : trait plein", THpgl::hpgl, "S 0 0 1 0 14\n", "PU5,5;|PD205,5;|"},
      {"style 4 en HP-GL/2 : largeur d'abord", THpgl::hpgl_2, "S 0 0 1 0 14\n", "PW0.4;|PU5,5;|PD205,5;|"},
      {"de 1 a 5 puis 1", THpgl::hpgl, "S 0 0 1 0 15\nS 0 0 1 0 11\n", "PU5,5;|PD205,5;|LT;|PU5,5;|PD205,5;|"},
      {"tirets et mixte", THpgl::hpgl_2, "S 0 0 1 0 12\nS 0 0 1 0 13\n",
       "PW0.1;|LT2,1;|PU5,5;|PD205,5;|LT5,3;|PU5,5;|PD205,5;|"},
      {"cercle de 0,5 cm", THpgl::hpgl, "C 5 5 6 5 11\n", "PU;PA1005,1005;|CI200,30;|"},
      {"cercle de 2 cm", THpgl::hpgl, "C 5 5 9 5 11\n", "PU;PA1005,1005;|CI800;|"},
      {"arc d'un quart", THpgl::hpgl, "A 5 5 6 5 5 6 11\n", "PU;PA1205,1005;|PD;AA1005,1005,90;|"},
      {"disque : son contour", THpgl::hpgl, "E 3 4 5 5 1\n", "PU1005,1005;|CI200,30;|"},
      {"polygone ferme", THpgl::hpgl, "P 1 2 3\n0 0\n1 0\n1 1\n", "PU5,5;|PD205,5;|PD205,205;|PD5,5;|"},
      {"limite dans le cadre", THpgl::hpgl, "R -1 2 3 40\n", "IW5,405,605,2005;|"},
      {"texte puis segment : la plume est relevee", THpgl::hpgl, "S 0 0 1 0 11\nT 1 0 0 0.5 0.25 11 ab\nS 1 0 2 0 11\n",
       "PU5,5;|PD205,5;|SI0.108,0.250;|LBab\x03;|PU205,5;|PD405,5;|"},
      {"texte accentue : deux etiquettes", THpgl::hpgl, "T 1 0 1.5707963 0.5 0.5 11 \xE9t\xE9\n",
       "DI0.000,1.000;|SI0.217,0.250;|PU;PA205,5;|LBete\x03;|PU;PA205,5;|LB' '\x03;|"},
  };
  for (const auto& c : cas) {
    // Each case has its own writer, so no pen position, style or width passes from one to the
    // next.
    THpgl h;
    ASSERT_TRUE(h.Convertir(c.dialecte, 10, Ecrire("j", std::string(cadre) + c.enregistrements), dossier / "c.plt"))
        << c.nom;
    std::string corps;
    const auto lignes = Lignes(dossier / "c.plt");
    // The head is two lines long, three in HP-GL/2 with its pen width. The loop also leaves out
    // the last line, which puts the pen away.
    const std::size_t debut = c.dialecte == THpgl::hpgl_2 ? 3 : 2;
    for (std::size_t i = debut; i + 1 < lignes.size(); ++i) corps += lignes[i] + "|";
    EXPECT_EQ(corps, c.attendu) << c.nom;
  }
}

TEST_F(Hpgl, Etiquette_tient_sur_80_caracteres) {
  THpgl h;
  ASSERT_TRUE(h.Convertir(THpgl::hpgl, 10,
                          Ecrire("j", std::string(cadre) + "T 1 1 0 1 1 11 " + std::string(80, 'x') + "\n"),
                          dossier / "l.plt"));
  for (const auto& l : Lignes(dossier / "l.plt")) {
    if (l.starts_with("LB")) {
      // The instruction takes two characters for LB, 76 of text, the end mark and the semicolon:
      // 80 in all. The last four of the 80 letters are dropped.
      EXPECT_EQ(l, "LB" + std::string(76, 'x') + "\x03;");
    }
  }
}

TEST_F(Hpgl, Journal_sans_cadre_ne_laisse_rien) {
  // The refusal shows a message box naming the journal. Its answer is prepared before the
  // conversion, which would otherwise wait on the box.
  kelm_test::Attendre_boite_message(IDOK, "sans_cadre.jnl");
  THpgl h;
  EXPECT_FALSE(h.Convertir(THpgl::hpgl, 10, Ecrire("sans_cadre.jnl", "S 0 0 1 1 11\n"), dossier / "x.plt"));
  EXPECT_FALSE(Existe(dossier / "x.plt"));
}

TEST_F(Hpgl, Hp2xx_trace_les_deux_dialectes_aux_bons_endroits) {
  if (!Programme_present("hp2xx")) GTEST_SKIP() << "hp2xx absent";
  // One record of each kind, set apart so that a point can be tested for ink without meeting its
  // neighbour.
  const std::string journal = Ecrire("d.jnl", std::string(cadre) +
                                                  "S 1 1 19 1 11\n"
                                                  "S 1 3 19 3 14\n"
                                                  "S 1 5 19 5 12\n"
                                                  "C 7.5 8 8.5 8 11\n"
                                                  "A 15 7 17 7 15 9 11\n"
                                                  "T 2 8 0 1 1 11 HE\xE9\n"
                                                  "P 1 2 3\n10 8\n12 8\n11 9.5\n");
  for (const std::int32_t dialecte : {THpgl::hpgl, THpgl::hpgl_2}) {
    const std::string plt = dossier / "d.plt";
    THpgl h;
    ASSERT_TRUE(h.Convertir(dialecte, 10, journal, plt));
    std::string sortie;
    EXPECT_EQ(Executer({"hp2xx", "-m", "png", "-f", dossier / "d.png", plt}, sortie), 0) << sortie;
    // The searches leave out the first letter so that both "Error" and "error" are found, even
    // when hp2xx ends with code 0.
    EXPECT_EQ(sortie.find("rror"), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find("nknown"), std::string::npos) << sortie;
    EXPECT_TRUE(Existe(dossier / "d.png"));

    // True size at 101.6 dpi: four plotter units a pixel; the plot's range
    // fixed to the frame's corners.
    ASSERT_EQ(Executer({"hp2xx", "-q", "-m", "pbm", "-t", "-d", "102", "-x", "5", "-X", "4005", "-y", "5", "-Y", "2005",
                        "-f", dossier / "d.pbm", plt},
                       sortie),
              0)
        << sortie;
    Image_encre image;
    ASSERT_TRUE(image.Lire(dossier / "d.pbm")) << sortie;
    // The image spans the 20 units of the frame, about 400 pixels, so a unit is about 20 pixels.
    const double px_par_unite = static_cast<double>(image.largeur) / 20;
    const auto px = [&](double x) { return static_cast<int>(std::lround(x * px_par_unite)); };
    // Image rows count down from the top while y goes up, hence the reversal.
    const auto py = [&](double y) { return image.hauteur - 1 - static_cast<int>(std::lround(y * px_par_unite)); };
    EXPECT_NEAR(image.largeur, 2 * image.hauteur, 3);
    // Only the lines at y = 1 and y = 3 are sampled; the one at y = 5 is dashed, and a sample
    // could fall in a gap.
    for (double x = 2; x < 19; x += 2) {
      EXPECT_TRUE(image.Encre_pres(px(x), py(1))) << dialecte << " x = " << x;
      EXPECT_TRUE(image.Encre_pres(px(x), py(3))) << dialecte << " x = " << x;
    }
    // The blank between the two lines shows that ink is not simply found everywhere.
    EXPECT_FALSE(image.Encre_pres(px(10), py(2), 3)) << dialecte;
    EXPECT_TRUE(image.Encre_pres(px(8.5), py(8))) << dialecte;  // circle of radius 1
    EXPECT_TRUE(image.Encre_pres(px(6.5), py(8))) << dialecte;
    EXPECT_FALSE(image.Encre_pres(px(7.5), py(8), 3)) << dialecte;  // no dot at its centre
    EXPECT_TRUE(image.Encre_pres(px(15), py(9), 3)) << dialecte;  // the arc's end
    EXPECT_FALSE(image.Encre_pres(px(15), py(5.2), 3)) << dialecte;
    EXPECT_TRUE(image.Encre_pres(px(11), py(8))) << dialecte;  // polygon's base
    bool texte = false;
    // The strokes of the first letter are thin and their exact place depends on the plotter's
    // font, so several points across it are tried at y = 8.4 and one with ink is enough.
    for (double x = 2.1; x < 3; x += 0.1) texte |= image.Encre_pres(px(x), py(8.4), 1);
    EXPECT_TRUE(texte) << dialecte;
  }
}
