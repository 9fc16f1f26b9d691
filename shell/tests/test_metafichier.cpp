// The metafile recorder through a drawing window's repaint: the file read back
// by an outside converter shows the screen's colours, positions and stacking,
// and a walk over its records counts the brush changes.

#include "dessin_essai.h"

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "shell/metafichier.h"

#include "test/dossier_temporaire.h"
#include "test/outils_exterieurs.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

using kelm_essai::Fixture_dessin;
using kelm_plateforme::outils::Lancer_outil;
using kelm_plateforme::outils::Outil_present;

namespace {

// A file that cannot be opened gives an empty vector rather than an error, so the checks on the
// records or shapes found are what catch it.
std::vector<std::uint8_t> Lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Little-endian read: bytes 01 02 00 00 give 0x201, or 513. The top byte is made unsigned before
// the shift because a byte promoted to int would reach the sign bit at 24. There is no bounds
// check, so the caller must know that p + 3 lies inside the vector.
std::uint32_t U32(const std::vector<std::uint8_t>& o, std::size_t p) {
  return o[p] | (o[p + 1] << 8) | (o[p + 2] << 16) | (static_cast<std::uint32_t>(o[p + 3]) << 24);
}

// debut is the record's offset in the file and taille its whole size, the 8 bytes of type and size
// included. A record's own fields therefore start at debut + 8.
struct Record {
  std::uint32_t type;
  std::size_t debut;
  std::uint32_t taille;
};

// Each record gives its own size, which leads to the next one. A bad size ends the list early
// instead of failing, so a caller that needs the whole file must check that the last record is the
// end record.
std::vector<Record> Records(const std::vector<std::uint8_t>& o) {
  std::vector<Record> r;
  for (std::size_t p = 0; p + 8 <= o.size();) {
    const std::uint32_t taille = U32(o, p + 4);
    // A size of 0 would keep p in place for ever, and one running past the end would let later
    // reads leave the buffer.
    if (taille < 8 || p + taille > o.size()) break;
    r.push_back({U32(o, p), p, taille});
    p += taille;
  }
  return r;
}

// Record types of the EMF format. Polygons have two, for 32-bit and 16-bit coordinates, and the
// tests accept either.
constexpr std::uint32_t emr_polygone = 3, emr_polygone16 = 86, emr_selection = 37, emr_brosse = 39, emr_lineto = 54,
                        emr_deplacement = 27, emr_eof = 14;

// One shape of the converter's SVG: its kind, geometry and paints.
struct Forme {
  // A missing attribute leaves its string empty: an ellipse, for one, has no d. texte keeps all
  // the attributes as read, for failure messages.
  std::string genre, d, trait, fond;
  std::string texte;
};

// Shapes come out in document order, which in SVG is also the painting order. A shape's index in
// the result can therefore stand for its place in the stacking.
std::vector<Forme> Formes_svg(const std::string& svg) {
  std::vector<Forme> formes;
  const std::regex element(R"(<(path|ellipse|polygon|polyline|line)\b([^>]*)>)");
  // The equals sign must follow the name at once, so "stroke" does not pick up stroke-width, and
  // the word boundary keeps "d" from matching the end of "id".
  const auto attribut = [](const std::string& s, const std::string& nom) {
    std::smatch m;
    if (std::regex_search(s, m, std::regex("\\b" + nom + "=\"([^\"]*)\""))) return m[1].str();
    return std::string();
  };
  for (auto i = std::sregex_iterator(svg.begin(), svg.end(), element); i != std::sregex_iterator(); ++i) {
    const std::string a = (*i)[2].str();
    formes.push_back({(*i)[1].str(), attribut(a, "d"), attribut(a, "stroke"), attribut(a, "fill"), a});
  }
  return formes;
}

class Metafichier_essai : public Fixture_dessin {
 protected:
  // The scratch file goes under dossier_donnees, so each test gets a folder of its own. The global
  // pointer is saved first, to be put back by TearDown.
  void SetUp() override {
    Fixture_dessin::SetUp();
    precedente = Installation;
    installation.dossier_donnees = dossier.chemin() + "/";
    Installation = &installation;
  }
  // installation is a member of the fixture, so the global must stop pointing at it before the
  // fixture is destroyed.
  void TearDown() override {
    Installation = precedente;
    Fixture_dessin::TearDown();
  }

  // One repaint of the window recorded into nom.
  std::string Enregistrer(kelm_essai::Dessin_essai& f, const std::string& nom, bool blanc_en_noir = false) {
    const std::string chemin = dossier.chemin() + "/" + nom;
    Description_metafichier d;
    d.Fenetre = f.handle;
    d.Echelle = f.Echelle;
    d.Xmin = f.Xmin;
    d.Ymin = f.Ymin;
    d.Xmax = f.Xmax;
    d.Ymax = f.Ymax;
    d.Blanc_en_noir = blanc_en_noir;
    d.Nom = chemin;
    auto m = std::make_unique<TMetafichier>();
    EXPECT_TRUE(m->Commencer(d));
    // The window records only while this pointer is set, here for a single repaint. It is cleared
    // before the recorder is destroyed, so that no later repaint follows a dangling pointer.
    f.Metafichier = m.get();
    f.Mettre_a_jour();
    f.Metafichier = nullptr;
    // Destroying the recorder completes the file and removes its scratch file. The path is
    // returned for reading only after that.
    m.reset();
    EXPECT_FALSE(Fichier_existe(Nom_fichier_temporaire(3)));
    return chemin;
  }

  std::string Svg(const std::string& emf) {
    const std::string svg = emf + ".svg";
    const auto r = Lancer_outil({"emf2svg-conv", "-i", emf, "-o", svg});
    EXPECT_EQ(r.code, 0) << r.sortie;
    const auto o = Lire(svg);
    return {o.begin(), o.end()};
  }

  kelm_test::Dossier_temporaire dossier{"kelm_emf"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
};

// Colours 9 (blue), 10 (green) and 12 (red) in turn over a 40 x 25 grid.
void Dessin_complet(TFenetre_dessin& f, HDC dc) {
  // The last digit of a pen code is the style and the rest the colour: 121 is colour 12, style 1.
  // Heights count upwards, so in a window 300 high y = 290 becomes 10 in the SVG.
  f.Segment(dc, 121, 10, 290, 390, 290);  // thin red
  f.Segment(dc, 94, 10, 280, 390, 280);  // thick blue
  f.Segment(dc, 23, 10, 270, 390, 270);  // dash-dot green
  f.Segment(dc, 42, 10, 260, 390, 260);  // dashed
  f.Segment(dc, 116, 10, 250, 390, 250);  // thick dashes
  const std::int32_t couleurs[3] = {9, 10, 12};
  for (int i = 0; i < 1000; ++i) {
    // Column i % 40 and row i / 40, in steps of 5 with legs of 4, so neighbours never touch. The
    // grid spans 20 to 219 across and 20 to 144 up, clear of the hexagon and the disc.
    const double x = 20 + (i % 40) * 5, y = 20 + (i / 40) * 5;
    f.Triangle_plein(dc, couleurs[i % 3], 0, x, y, x + 4, y, x, y + 4);
  }
  const double hx[6] = {300, 320, 330, 320, 300, 290};
  const double hy[6] = {100, 100, 117, 134, 134, 117};
  f.Polygone_plein(dc, 14, 0, 6, hx, hy);
  f.Cercle(dc, 11, 0, 340, 200, 20);
  // Height 80 lies within the grid, so this line shows whether shapes drawn after the triangles
  // also stay above them.
  f.Segment(dc, 1, 15, 80, 230, 80);  // over the triangles
  f.Segment(dc, 131, -100, 230, 100, 230);  // half outside
}

TEST_F(Metafichier_essai, Le_convertisseur_lit_les_couleurs_places_et_empilement_de_l_ecran) {
  if (!Outil_present("emf2svg-conv")) GTEST_SKIP() << "emf2svg-conv absent (Debian package emf2svg)";
  auto& f = Dessin(400, 300, true);
  f.dessin = Dessin_complet;
  const std::string emf = Enregistrer(f, "complet.EMF");
  const std::string svg = Svg(emf);
  const auto formes = Formes_svg(svg);
  ASSERT_FALSE(formes.empty()) << svg;
  // Print of the converter's first shapes on failure.
  std::string debut;
  for (std::size_t i = 0; i < formes.size() && i < 30; ++i) debut += formes[i].texte + "\n";
  SCOPED_TRACE(debut);

  std::map<std::string, int> triangles;
  // -1 means not found. The order checks below then fail for a shape that never appeared, since no
  // index can be less than -1.
  std::ptrdiff_t dernier_triangle = -1, ligne_apres = -1, hexagone = -1, disque = -1;
  for (std::size_t i = 0; i < formes.size(); ++i) {
    const auto& s = formes[i];
    if (s.genre == "ellipse") disque = static_cast<std::ptrdiff_t>(i);
    if (s.d.find("Z") != std::string::npos || s.genre == "polygon") {
      // The hexagon is known by its first vertex: (300, 100) in the drawing is (300, 200) in the
      // SVG, as 300 - 100 = 200. The other closed shapes are counted by their fill.
      if (s.d.find("300.0000,200.0000") != std::string::npos) hexagone = static_cast<std::ptrdiff_t>(i);
      else {
        ++triangles[s.fond];
        dernier_triangle = static_cast<std::ptrdiff_t>(i);
      }
    }
    if (s.d.find("15.0000,220.0000 L 230.0000,220.0000") != std::string::npos)
      ligne_apres = static_cast<std::ptrdiff_t>(i);
  }
  // 1000 cells over three colours in turn give 334 to the first and 333 to each of the others.
  // Both spellings of the hexadecimal digits are added, since an absent key counts 0.
  EXPECT_EQ(triangles["#0000FF"] + triangles["#0000ff"], 334);
  EXPECT_EQ(triangles["#00FF00"] + triangles["#00ff00"], 333);
  EXPECT_EQ(triangles["#FF0000"] + triangles["#ff0000"], 333);
  EXPECT_GT(ligne_apres, dernier_triangle);
  EXPECT_GT(hexagone, dernier_triangle);
  EXPECT_GT(disque, hexagone);
  // The half-visible green line starts on the left edge.
  EXPECT_NE(svg.find("M 0.0000,70.0000 L 100.0000,70.0000"), std::string::npos);
  EXPECT_NE(svg.find("M 10.0000,10.0000 L 390.0000,10.0000"), std::string::npos);
}

// The colour changes at every cell, so recording them in drawing order would select a brush about
// 1000 times. Three selections show that the deferred triangles are grouped by colour.
TEST_F(Metafichier_essai, Les_triangles_changent_trois_fois_de_pinceau_apres_les_traits) {
  auto& f = Dessin(400, 300, true);
  f.dessin = Dessin_complet;
  const auto o = Lire(Enregistrer(f, "pinceaux.EMF"));
  const auto records = Records(o);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().type, emr_eof);
  std::map<std::uint32_t, bool> brosses;  // EMF handle index -> is a brush
  std::ptrdiff_t premier = -1, dernier = -1;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    // The handle index is the first field after the 8-byte header, in the record that creates a
    // brush as in the one that selects an object. That lets selections of brushes be told from
    // those of pens.
    if (r.type == emr_brosse) brosses[U32(o, r.debut + 8)] = true;
    const bool polygone = r.type == emr_polygone || r.type == emr_polygone16;
    // The vertex count sits at 24, after the header (8) and the bounding rectangle (16). Asking
    // for 3 leaves out the hexagon.
    if (polygone && U32(o, r.debut + 24) == 3) {
      if (premier < 0) premier = static_cast<std::ptrdiff_t>(i);
      dernier = static_cast<std::ptrdiff_t>(i);
    }
  }
  ASSERT_GE(premier, 0);
  // From the last line drawn before the cells to the last cell.
  std::ptrdiff_t debut = premier;
  while (debut > 0 && records[static_cast<std::size_t>(debut)].type != emr_lineto) --debut;
  // The range starts at the last line so that the selection of the first brush, made before the
  // first triangle, is counted too. All polygons are counted, whatever their size: a hexagon mixed
  // in would give 1001.
  int selections = 0, triangles = 0;
  for (auto i = debut; i <= dernier; ++i) {
    const auto& r = records[static_cast<std::size_t>(i)];
    if (r.type == emr_selection && brosses.count(U32(o, r.debut + 8))) ++selections;
    if (r.type == emr_polygone || r.type == emr_polygone16) ++triangles;
  }
  EXPECT_EQ(selections, 3);
  EXPECT_EQ(triangles, 1000);
}

TEST_F(Metafichier_essai, Sans_couleur_tout_est_noir_et_le_blanc_devient_noir_sur_demande) {
  if (!Outil_present("emf2svg-conv")) GTEST_SKIP() << "emf2svg-conv absent (Debian package emf2svg)";
  auto& f = Dessin(400, 300, true);
  f.dessin = Dessin_complet;
  f.Noir_et_blanc();
  const auto noir = Formes_svg(Svg(Enregistrer(f, "noir.EMF")));
  ASSERT_GT(noir.size(), 1000u);
  // An absent stroke or fill is accepted, but a colour that is written must be black.
  for (const auto& s : noir) {
    EXPECT_TRUE(s.trait.empty() || s.trait == "#000000") << s.texte;
    EXPECT_TRUE(s.fond == "none" || s.fond.empty() || s.fond == "#000000") << s.texte;
  }

  f.Couleur();
  // One white segment, colour 15 in style 1, recorded twice: it stays white by default and turns
  // black when Blanc_en_noir is set.
  f.dessin = [](TFenetre_dessin& g, HDC dc) { g.Segment(dc, 151, 10, 150, 390, 150); };
  struct Cas {
    bool blanc_en_noir;
    const char* trait;
  } cas[] = {{false, "#FFFFFF"}, {true, "#000000"}};
  for (const auto& c : cas) {
    const auto formes = Formes_svg(Svg(Enregistrer(f, "blanc.EMF", c.blanc_en_noir)));
    ASSERT_EQ(formes.size(), 1u);
    EXPECT_EQ(formes[0].trait, c.trait);
    // These 35 characters stop after the first decimal of the last coordinate. Height 150 is the
    // middle of the 300, so turning the axis over leaves it unchanged.
    EXPECT_EQ(formes[0].d.substr(0, 35), "M 10.0000,150.0000 L 390.0000,150.0");
  }
}

TEST_F(Metafichier_essai, Refus_et_bornes_du_recorder) {
  auto& f = Dessin(400, 300, true);
  Description_metafichier d;
  d.Nom = dossier.chemin() + "/sans_fenetre.EMF";
  d.Xmax = 400;
  d.Ymax = 300;
  {
    TMetafichier m;
    EXPECT_FALSE(m.Commencer(d));  // no window
  }
  EXPECT_FALSE(Fichier_existe(d.Nom));

  d.Fenetre = f.handle;
  d.Nom = dossier.chemin() + "/sans_temporaire.EMF";
  // A folder that does not exist keeps the scratch file from being created. Commencer must then
  // refuse without leaving the output file behind.
  installation.dossier_donnees = dossier.chemin() + "/absent/";
  {
    TMetafichier m;
    EXPECT_FALSE(m.Commencer(d));  // no scratch file
  }
  EXPECT_FALSE(Fichier_existe(d.Nom));
  installation.dossier_donnees = dossier.chemin() + "/";

  d.Nom = dossier.chemin() + "/bornes.EMF";
  std::size_t polygones = 0;
  {
    TMetafichier m;
    ASSERT_TRUE(m.Commencer(d));
    EXPECT_TRUE(m.Fichier_ouvert);
    EXPECT_TRUE(Fichier_existe(Nom_fichier_temporaire(3)));
    double xs[20], ys[20];
    // Steps of 0.314 radian bring 20 points almost full circle, all between 150 and 250 across and
    // 100 and 200 up, so none is refused for lying outside.
    for (int i = 0; i < 20; ++i) {
      xs[i] = 200 + 50 * std::cos(i * 0.314);
      ys[i] = 150 + 50 * std::sin(i * 0.314);
    }
    m.Polygone(9, 0, 20, xs, ys);  // too many vertices
    m.Polygone(9, 0, 19, xs, ys);  // drawn at once
    m.Polygone(77, 0, 3, xs, ys);  // deferred, colour out of the table
    const double loin_x[3] = {500, 600, 550}, loin_y[3] = {10, 10, 50};
    m.Polygone(9, 0, 3, loin_x, loin_y);  // outside
    // Only the triangle of colour 77 waits: the 20 vertices were refused, the 19 drawn at once and
    // the last triangle lies beyond Xmax = 400. Colour 77 is counted as colour 0.
    EXPECT_EQ(m.Nombre_differes, 1);
    EXPECT_TRUE(m.Couleur_utilisee[0]);
    m.Segment(11, -50, -50, -10, -10);  // outside: nothing, nothing flushed
    EXPECT_EQ(m.Nombre_differes, 1);
  }
  const auto o = Lire(d.Nom);
  for (const auto& r : Records(o)) {
    if (r.type == emr_polygone || r.type == emr_polygone16) {
      ++polygones;
      EXPECT_NE(U32(o, r.debut + 24), 20u);
    }
    EXPECT_NE(r.type, emr_lineto);
  }
  // The polygon of 19 vertices and the deferred triangle, which is written when the recorder is
  // destroyed at the end of the block.
  EXPECT_EQ(polygones, 2u);
  EXPECT_FALSE(Fichier_existe(Nom_fichier_temporaire(3)));
}

TEST_F(Metafichier_essai, Plumes_changees_seulement_quand_le_code_change_traits_enchaines) {
  auto& f = Dessin(400, 300, true);
  Description_metafichier d;
  d.Fenetre = f.handle;
  d.Xmax = 400;
  d.Ymax = 300;
  d.Nom = dossier.chemin() + "/plumes.EMF";
  {
    TMetafichier m;
    ASSERT_TRUE(m.Commencer(d));
    // The drawing's (0, 300) is the top left corner, which is the origin where Commencer left the
    // current position.
    m.Segment(91, 0, 300, 10, 290);  // a new pen, from the origin: no move
    m.Segment(96, 10, 290, 20, 300);  // style 6 keeps the pen; connected
    m.Segment(91, 30, 300, 40, 300);  // code changed: the same thin pen again, a move
    m.Segment(94, 40, 300, 50, 300);  // thick pen, connected
  }
  const auto o = Lire(d.Nom);
  // Selections, moves and lines in file order.
  std::string suite;
  for (const auto& r : Records(o)) {
    if (r.type == emr_lineto) suite += 'L';
    if (r.type == emr_deplacement) suite += 'M';
    if (r.type == emr_selection) suite += 'S';
  }
  // Commencer selects its pen and brush and moves to the origin; the end
  // selects the former objects again.
  const auto debut = suite.find('L');
  ASSERT_NE(debut, std::string::npos) << suite;
  // The text starts one letter before the first line, to take in its pen. By segment: SL, L, SML,
  // SL. Eight letters stop short of the selections made at the end.
  EXPECT_EQ(suite.substr(debut - 1, 8), "SLLSMLSL") << suite;
}

}  // namespace
