// The ".geo" file: written and read back to the same text, older layouts
// read, malformed files refused whole, failed saves that keep the old file.

#include "plane/modeller/fichier_geo.h"
#include "plane/modeller/tests/geometrie_essai.h"

#include "foundation/application.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/maillage/maillage.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk, so two files can be compared byte for byte. A
// file that can't be opened gives an empty string, not an error.
std::string Lire_tout(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The lines after "$date" and its date.
std::vector<std::string> Corps(const fs::path& p) {
  // Stays empty when the file has no "$date" line.
  std::vector<std::string> lignes;
  std::ifstream f(p, std::ios::binary);
  bool apres = false;
  int sauter = 0;
  for (std::string l; std::getline(f, l);) {
    // This test comes before the one that looks for "$date", so that line itself is not kept. The
    // date then finds sauter at 1 and is dropped, and the line after it finds 0 and is the first
    // one kept.
    if (apres && sauter-- <= 0) lignes.push_back(l);
    if (l == "$date") apres = true, sauter = 1;
  }
  return lignes;
}

const char* const entete_6 = "$debut du fichier\n$version\n6.15\n$SI unites\n$nom du fichier\nX.geo\n$date\n1/1/2026\n";

// Gives the tests a current application, a main window and a scratch folder, on top of the empty
// geometry g and the mesh of the base fixture.
class Fichier_geo : public Geometrie_essai {
 protected:
  // The base goes first because dossier is used just below. The application pointer is set before
  // the window is built, and TearDown undoes this in reverse, so the window is also destroyed with
  // a current application in place.
  void SetUp() override {
    Geometrie_essai::SetUp();
    Application_courante = &application;
    installation.dossier_travail = dossier.string() + "/";
    fenetre = std::make_unique<TFenetre_principale>(nullptr, "essai", 640, 480);
  }
  void TearDown() override {
    fenetre.reset();
    Application_courante = nullptr;
    Geometrie_essai::TearDown();
  }
  // Gives a path without extension, as Ecrire_geo and Lire_geo take it: they work on "forme.geo"
  // when given "forme". Fichier, below, needs the extension written out.
  std::string Nom(const std::string& n) const { return (dossier / n).string(); }
  void Fichier(const std::string& nom, const std::string& contenu) {
    // The stream is a temporary, closed at the end of this statement, so the content is on disk
    // before a test reads it.
    std::ofstream(dossier / nom, std::ios::binary) << contenu;
  }
  // A small geometry of every kind of point and curve.
  void Remplir() {
    // Point 4 has a tiny ordinate, 3e-7, which a format with fixed decimals would lose on the way
    // to the file and back.
    P(0, 0), P(2, 0), P(2, 1.5), P(-0.125, 3e-7);
    g->points->Point(3)->genre = 2;
    g->points->Point(3)->coefficient = 2.5;
    g->points->Point(1)->genre = 1;
    S(1, 2);
    S(2, 3, 102);
    A(3, 1, 0.5, 0.75);
    // Starting and ending at point 4 makes this arc a full circle, which the round trip test
    // expects back as line type 9.
    A(4, 4, -1, 0);
    g->courbes->Courbe(2)->limite = 7;
    // These three values lie within the bounds the reader applies, so they come back unchanged; -2
    // is itself the lowest smoothing value kept.
    g->parametres->nombre_elements = 450;
    g->parametres->lissage = -2;
    g->parametres->limite_jacobien = 0.65;
  }

  TApplication application;
  std::unique_ptr<TFenetre_principale> fenetre;
};

TEST_F(Fichier_geo, Ecrit_relu_et_recrit_a_l_identique) {
  Remplir();
  const TVue_geometrie vue{-1, 5, -2, 3.25};
  // Set by hand so that the check after the save proves Ecrire_geo clears it.
  fenetre->Modifie = true;
  ASSERT_TRUE(Ecrire_geo(*fenetre, Nom("forme"), *g, vue));
  EXPECT_FALSE(fenetre->Modifie);
  const std::string texte = Lire_tout(dossier / "forme.geo");
  // The coordinates carry eleven decimals and an exponent; the point's genre and its coefficient,
  // with two decimals, follow on the same line.
  EXPECT_NE(texte.find("\n   3  2.00000000000E+00  1.50000000000E+00 2  2.50\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find("\nsegment 2 3 102 7\n"), std::string::npos);
  EXPECT_NE(texte.find("\nlissage -2\njacobien 0.65\n////\n$fin du fichier\n"), std::string::npos);

  // A second geometry on the same mesh, so nothing left in g can make the checks below pass.
  TGeometrie relue(maillage.get());
  TVue_geometrie vue_lue;
  ASSERT_TRUE(Lire_geo(*fenetre, Nom("forme"), relue, vue_lue));
  ASSERT_EQ(relue.points->nombre, 4);
  ASSERT_EQ(relue.courbes->nombre, 4);
  EXPECT_EQ(relue.courbes->Courbe(4)->Type_ligne(), 9);
  EXPECT_DOUBLE_EQ(relue.points->Point(4)->y, 3e-7);
  EXPECT_EQ(relue.parametres->lissage, -2);
  EXPECT_DOUBLE_EQ(vue_lue.ymax, 3.25);
  // Saved again under the same name because the comparison below covers the whole file, header
  // included, and not only the body that Corps would return.
  ASSERT_TRUE(Ecrire_geo(*fenetre, Nom("forme"), relue, vue_lue));
  EXPECT_EQ(Lire_tout(dossier / "forme.geo"), texte);
}

TEST_F(Fichier_geo, Geometrie_vide) {
  g->parametres->nombre_elements = 300;
  g->parametres->lissage = 3;
  g->parametres->limite_jacobien = 0.7;
  ASSERT_TRUE(Ecrire_geo(*fenetre, Nom("vide"), *g, TVue_geometrie{}));
  // With no curve there is no "$courbes" block at all, while "$points" is still written with a
  // count of 0. The view line holds xmin, xmax, ymin, ymax, here the default 0 1 0 1.
  EXPECT_EQ(
      Corps(dossier / "vide.geo"),
      (std::vector<std::string>{"$points", "0", "$fenetre",
                                Format_reel(12, -1, 0) + " " + Format_reel(12, -1, 1) + " " + Format_reel(12, -1, 0) +
                                    " " + Format_reel(12, -1, 1),
                                "$maillage", "elements 300", "lissage 3", "jacobien 0.70", "////", "$fin du fichier"}));
  EXPECT_EQ(fenetre->Nom_fichier, Nom("vide"));
}

TEST_F(Fichier_geo, Versions_4_et_5_en_millimetres) {
  // The second pass reads into the g filled by the first, so a count of 3 points again shows that
  // reading replaces the geometry instead of adding to it.
  for (const char* version : {"4.0", "5.1"}) {
    SCOPED_TRACE(version);
    // A free line ahead of "$debut du fichier" is accepted here. In "$POI", the entry "3 2.5"
    // gives point 3 genre 2 and coefficient 2.5, "-1 9" does not stop the reading, and 0 ends the
    // list.
    Fichier("VIEUX.GEO",
            std::string("   ancien\n$debut du fichier\n$version\n") + version +
                "\n$nom du fichier\nVIEUX.GEO\n$date\n1/2/1999\n"
                "$points\n3\n1 0 0\n2 1000 0\n   3   1000   2000\n$points a mailler\n"
                "$SEG\n2\n1 1 2 101\n2 2 3 101 0\n$ARC\n1\n1 3 1 0 2000 101 0\n"
                "$fenetre\n0 2000 0 3000\n$MAI\n$POI\n3 2.5\n-1 9\n0\n$PAR\nmax 500\nlis -1\njac 0.8\n///\n"
                "$fin du fichier\n");
    TVue_geometrie vue;
    ASSERT_TRUE(Lire_geo(*fenetre, Nom("VIEUX"), *g, vue));
    ASSERT_EQ(g->points->nombre, 3);
    // Lengths in these layouts are divided by 1000 on reading: the file has 1000 and 2000 for
    // point 3. The arc's centre and the view are converted in the same way.
    EXPECT_DOUBLE_EQ(g->points->Point(3)->x, 1);
    EXPECT_DOUBLE_EQ(g->points->Point(3)->y, 2);
    EXPECT_EQ(g->points->Point(3)->genre, 2);
    EXPECT_DOUBLE_EQ(g->points->Point(3)->coefficient, 2.5);
    EXPECT_DOUBLE_EQ(g->points->Point(2)->coefficient, 1);
    ASSERT_EQ(g->courbes->nombre, 3);
    // Segments and arcs are numbered separately in the file but share one list in memory, so arc 1
    // becomes curve 3, after the two segments.
    const TArc* arc = g->courbes->Arc(3);
    ASSERT_NE(arc, nullptr);
    EXPECT_DOUBLE_EQ(arc->yc, 2);
    EXPECT_DOUBLE_EQ(vue.xmax, 2);
    EXPECT_DOUBLE_EQ(vue.ymax, 3);
    EXPECT_EQ(g->parametres->nombre_elements, 500);
    EXPECT_EQ(g->parametres->lissage, -1);
    EXPECT_DOUBLE_EQ(g->parametres->limite_jacobien, 0.8);

    // Saved in today's layout, it reads back into the same geometry.
    ASSERT_TRUE(Ecrire_geo(*fenetre, Nom("neuf"), *g, vue));
    TGeometrie relue(maillage.get());
    TVue_geometrie v2;
    ASSERT_TRUE(Lire_geo(*fenetre, Nom("neuf"), relue, v2));
    ASSERT_EQ(relue.points->nombre, 3);
    // Exact comparison also catches a conversion from millimetres applied a second time to the new
    // file.
    for (std::int32_t i = 1; i <= 3; ++i) {
      EXPECT_DOUBLE_EQ(relue.points->Point(i)->x, g->points->Point(i)->x);
      EXPECT_DOUBLE_EQ(relue.points->Point(i)->y, g->points->Point(i)->y);
      EXPECT_EQ(relue.points->Point(i)->genre, g->points->Point(i)->genre);
    }
    ASSERT_EQ(relue.courbes->nombre, 3);
    EXPECT_DOUBLE_EQ(relue.courbes->Arc(3)->yc, 2);
  }
}

TEST_F(Fichier_geo, Parametres_hors_bornes_et_fenetre_vide) {
  Fichier("p.geo",
          std::string(entete_6) +
              "$points\n2\n1 0 0\n2 4 2\n$courbes\nsegment 1 2 101 0\n//// fin\n"
              "$fenetre\n1 1 0 2\n$maillage\nelements 5000\nlissage -7\njacobien 0.2\n////\n$fin du fichier\n");
  TVue_geometrie vue;
  ASSERT_TRUE(Lire_geo(*fenetre, Nom("p"), *g, vue));
  // Values out of bounds are brought to the nearest bound, not refused: 5000 becomes 3000, -7
  // becomes -2 and 0.2 becomes 0.4.
  EXPECT_EQ(g->parametres->nombre_elements, 3000);
  EXPECT_EQ(g->parametres->lissage, -2);
  EXPECT_DOUBLE_EQ(g->parametres->limite_jacobien, 0.4);
  // The view in the file runs from x = 1 to x = 1. Having no width, it is replaced by the box
  // around the points (0, 0) and (4, 2).
  EXPECT_DOUBLE_EQ(vue.xmin, 0);
  EXPECT_DOUBLE_EQ(vue.xmax, 4);
  EXPECT_DOUBLE_EQ(vue.ymax, 2);
  double echelle = 0;
  // The scale is the smaller of 400 / 4 and 400 / 2, so 100 pixels per unit. The height shown is
  // then 400 / 100 = 4, and the extra room goes above: ymax moves from 2 to 4.
  Ajuster_vue(vue, 400, 400, echelle);
  EXPECT_DOUBLE_EQ(echelle, 100);
  EXPECT_DOUBLE_EQ(vue.ymax, 4);
}

// A damaged file is refused in one box naming it and the line where its
// reading stopped (the refused line itself when its reader names it); the
// geometry in hand and the window's name stay as they were.
TEST_F(Fichier_geo, Fichiers_mal_formes_refuses_entiers) {
  // One point more than the 1500 a geometry can hold, with each line valid in itself, so only the
  // count can cause the refusal.
  std::string beaucoup = "$points\n1501\n";
  for (int i = 1; i <= 1501; ++i) beaucoup += std::to_string(i) + " " + std::to_string(i) + " 0\n";
  // Two points are enough for 1501 curves, which keeps the limit on points out of this case.
  std::string tant_de_courbes = "$points\n2\n1 0 0\n2 1 0\n$courbes\n";
  for (int i = 1; i <= 1501; ++i) tant_de_courbes += "segment 1 2 101 0\n";
  const std::string fin = "$fin du fichier\n";
  // The header's four lines come first: a body's line n is the file's n + 4.
  const struct {
    const char* nom;
    std::string corps;
    // The "$POI" case and the last one use 5.0 for their old layout, but a "$SEG" block is also
    // read under 6.15: that case is refused for its bad line, not for its keyword.
    const char* version;
    std::string boite;  // after "mal.geo refusé : "
  } cas[] = {
      {"point illisible", "$points\n2\n1 0 0\nx 1 0\n" + fin, "6.15", "bloc de la ligne 5, ligne 8 refusée : x 1 0"},
      {"point numero 0", "$points\n1\n0 1 0\n" + fin, "6.15", "bloc de la ligne 5, ligne 7 refusée : 0 1 0"},
      {"genre 3", "$points\n1\n1 0 0 3 1.0\n" + fin, "6.15", "bloc de la ligne 5, ligne 7 refusée : 1 0 0 3 1.0"},
      {"coefficient nul", "$points\n1\n1 0 0 0 0\n" + fin, "6.15", "bloc de la ligne 5, ligne 7 refusée : 1 0 0 0 0"},
      {"mot de courbe illisible", "$points\n2\n1 0 0\n2 1 0\n$courbes\nsegment 1 x 101 0\n" + fin, "6.15",
       "bloc de la ligne 9, ligne 10 refusée : segment 1 x 101 0"},
      {"point de courbe hors liste", "$points\n2\n1 0 0\n2 1 0\n$courbes\nsegment 1 3 101 0\n" + fin, "6.15",
       "bloc de la ligne 9, ligne 10 refusée : segment 1 3 101 0"},
      {"arc de rayon nul", "$points\n2\n1 0 0\n2 1 0\n$courbes\narc 1 2 0 0 101 0\n" + fin, "6.15",
       "bloc de la ligne 9, ligne 10 refusée : arc 1 2 0 0 101 0"},
      {"ancien bloc illisible", "$points\n2\n1 0 0\n2 1 0\n$SEG\n1\n1 1 ? 101\n" + fin, "6.15",
       "bloc de la ligne 9, ligne 11 refusée : 1 1 ? 101"},
      {"point a mailler hors liste", "$points\n1\n1 0 0\n$MAI\n$POI\n9 2\n0\n" + fin, "5.0",
       "bloc de la ligne 8, ligne 10 refusée : 9 2"},
      {"trop de points", beaucoup + fin, "6.15", "plus de 1500 points, le plus qu'une géométrie puisse avoir"},
      {"trop de courbes", tant_de_courbes + fin, "6.15", "plus de 1500 courbes, le plus qu'une géométrie puisse avoir"},
      // Cut: in the points, before the view's values, without the end line.
      {"coupe dans les points", "$points\n3\n1 0 0\n2 1 0\n3 1 5.0", "6.15", "il s'arrête à la ligne 9, avant sa fin"},
      {"coupe avant la vue", "$points\n1\n1 0 0\n$fenetre\n", "6.15", "il s'arrête à la ligne 8, avant sa fin"},
      {"sans ligne de fin", "$points\n1\n1 0 0\n$maillage\nelements 300\n////\n", "6.15",
       "il s'arrête à la ligne 10, avant sa fin"},
      {"ancien sans ligne de fin", "$points\n1\n1 0 0\n$MAI\n$PAR\nmax 500\n///\n", "5.0",
       "il s'arrête à la ligne 11, avant sa fin"},
  };
  // Puts 4 points, 4 curves and 450 elements in hand, the values that must survive each refusal
  // below.
  Remplir();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Fichier("mal.geo", std::string("$debut du fichier\n$version\n") + c.version + "\n$SI unites\n" + c.corps);
    // The answer is queued before the call, since the box opens inside Lire_geo. Finding no answer
    // left afterwards proves that the box was shown.
    kelm_test::Attendre_boite_message(IDOK);
    fenetre->Nom_fichier = "ancien";
    TVue_geometrie vue;
    bool vide = false;
    // The callback is where a caller empties its document, so it must not run for a file that ends
    // up refused.
    EXPECT_FALSE(Lire_geo(*fenetre, Nom("mal"), *g, vue, [&] { vide = true; }));
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    // Searching backwards from position 0 can only match at the start, so this tests a prefix and
    // leaves the end of the message free. The expected text is converted because the box holds
    // code page 1252.
    EXPECT_EQ(Derniere_boite().rfind(Cp1252("mal.geo refusé : ") + Cp1252(c.boite), 0), 0u) << Derniere_boite();
    EXPECT_FALSE(vide);
    EXPECT_EQ(g->points->nombre, 4);
    EXPECT_EQ(g->courbes->nombre, 4);
    EXPECT_EQ(g->parametres->nombre_elements, 450);
    EXPECT_EQ(fenetre->Nom_fichier, "ancien");
  }
}

// A file read whole takes the place of the geometry in hand once the
// caller has emptied its document.
TEST_F(Fichier_geo, Fichier_entier_remplace_la_geometrie) {
  Remplir();
  Fichier("bon.geo", std::string(entete_6) + "$points\n1\n1 7 8\n$fin du fichier\n");
  fenetre->Nom_fichier = "ancien";
  TVue_geometrie vue;
  bool vide = false;
  // The callback here only raises a flag, so the drop to 1 point and 0 curves below is the work of
  // Lire_geo itself.
  ASSERT_TRUE(Lire_geo(*fenetre, Nom("bon"), *g, vue, [&] { vide = true; }));
  EXPECT_TRUE(vide);
  ASSERT_EQ(g->points->nombre, 1);
  EXPECT_DOUBLE_EQ(g->points->Point(1)->y, 8);
  EXPECT_EQ(g->courbes->nombre, 0);
  EXPECT_EQ(fenetre->Nom_fichier, Nom("bon"));
}

TEST_F(Fichier_geo, Fichier_sans_entete_refuse_avec_son_nom) {
  const struct {
    const char* nom;
    // A std::string rather than a char pointer, because the binary case contains zero bytes and
    // needs its length of 17 given.
    std::string texte;
  } cas[] = {
      {"vide", ""},
      {"binaire", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17)},
      {"commentaire avant l'entete", "// sans entete\n$debut du fichier\n$version\n6.15\n$points\n1\n1 0 0\n"},
      {"version trop ancienne", "$debut du fichier\n$version\n3.4\n$points\n1\n1 0 0\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Fichier("nu.geo", c.texte);
    // Here the whole text is expected: message 239 with the full path and its extension put in.
    kelm_test::Attendre_boite_message(IDOK, Substituer(Message_numero(239), Nom("nu") + ".geo"));
    fenetre->Nom_fichier = "ancien";
    TVue_geometrie vue;
    EXPECT_FALSE(Lire_geo(*fenetre, Nom("nu"), *g, vue));
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    // The last two cases do contain a valid point, so 0 shows that nothing was taken from them.
    EXPECT_EQ(g->points->nombre, 0);
    EXPECT_EQ(fenetre->Nom_fichier, "ancien");
  }
}

TEST_F(Fichier_geo, Echec_d_enregistrement_sans_dommage) {
  Remplir();
  // This successful save also sets the window's file name to "garde", which the failed one must
  // leave in place.
  ASSERT_TRUE(Ecrire_geo(*fenetre, Nom("garde"), *g, TVue_geometrie{}));
  const std::string avant = Lire_tout(dossier / "garde.geo");
  // A folder in the way of the new file: the save fails at its end.
  fs::create_directory(dossier / "bloque.geo");
  // Raised again because the first save cleared it; work that could not be saved must still count
  // as modified.
  fenetre->Modifie = true;
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(Ecrire_geo(*fenetre, Nom("bloque"), *g, TVue_geometrie{}));
  EXPECT_TRUE(fenetre->Modifie);
  EXPECT_EQ(fenetre->Nom_fichier, Nom("garde"));
  EXPECT_EQ(Lire_tout(dossier / "garde.geo"), avant);
  EXPECT_TRUE(fs::is_directory(dossier / "bloque.geo"));
}

}  // namespace

namespace {

TEST_F(Fichier_geo, Cadrage_et_vue_lue_dans_la_fenetre_de_dessin) {
  TFenetre_dessin dessin(nullptr, std::string(), 600, 600);
  // The drawing area is set to 600 by 300, unlike the window's 600 by 600, so the scales below
  // show which of the two sizes is used.
  dessin.Largeur_dessin = 600;
  dessin.Hauteur_dessin = 300;
  Polygone({{0, 0}, {4, 0}, {4, 2}, {0, 2}});
  g->Cadrer(dessin);
  // The 4 by 2 rectangle is widened by a fifth to 4.8 by 2.4; 600 / 4.8 and 300 / 2.4 both give
  // 125.
  EXPECT_DOUBLE_EQ(dessin.Echelle_ref, 125);
  EXPECT_NEAR(dessin.Xmax_ref - dessin.Xmin_ref, 4.8, 1e-12);
  EXPECT_DOUBLE_EQ(dessin.Echelle, 125);
  // A view of 2 by 2 read from a file fills 600 by 300 pixels at 150.
  Appliquer_vue(dessin, TVue_geometrie{1, 3, 0, 2});
  EXPECT_DOUBLE_EQ(dessin.Echelle_ref, 150);
  EXPECT_DOUBLE_EQ(dessin.Xmin_ref, 1);
  // At 150 pixels per unit, 600 pixels show 4 units, so xmax goes from the 3 that was asked for to
  // 1 + 4 = 5, with xmin unchanged.
  EXPECT_DOUBLE_EQ(dessin.Xmax_ref, 5);
  EXPECT_DOUBLE_EQ(dessin.Ymax_ref, 2);
  // What comes back is the widened view, not the one passed in, so a save would record what the
  // drawing area really shows.
  const TVue_geometrie v = Vue_reference(dessin);
  EXPECT_DOUBLE_EQ(v.xmax, 5);
}

}  // namespace
