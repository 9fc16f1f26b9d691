// Curves and their plot: the curve's stored form and legend lines, and the
// plot's journal against the positions worked out from the layout formulas
// (400 x 300 pixels, one pixel a drawing unit: margins m = 10, rows r = 7.5).

#include "dessin_essai.h"

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "shell/graphique.h"

#include "test/dossier_temporaire.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

using kelm_essai::Fixture_dessin;

namespace {

// Places after the given values stay zero. The copy checks no bound, so the list must not be
// longer than the array.
TGraphique::Tableau Tableau(std::initializer_list<double> v) {
  TGraphique::Tableau t{};
  std::copy(v.begin(), v.end(), t.begin());
  return t;
}

// The list the editor shows, by abscissa: round-off beside the largest
// ordinate (a shear stress on an axis of symmetry) and a signed zero
// written 0.
TEST(Graphique, Liste_des_valeurs_sans_residu) {
  TGraphique g;
  // The points come in the order 3, 1, 2, 0 and are listed from 0 to 3. Beside 1.2E+06, the
  // ordinate 3.1E-10 is a relative 2.6E-16 and is written as zero.
  g.Definir_points(4, Tableau({3, 1, 2, 0}), Tableau({-2.5e5, 3.1e-10, -0.0, 1.2e6}));
  const std::string blancs(6, ' ');
  EXPECT_EQ(g.Lignes_valeurs(),
            (std::vector<std::string>{
                "     0.000" + blancs + " 1.200000000E+06", "     1.000" + blancs + " 0.000000000E+00",
                "     2.000" + blancs + " 0.000000000E+00", "     3.000" + blancs + "-2.500000000E+05"}));
}

TEST(Graphique, Abscisses_decalees_extremes_ordre_et_titres) {
  TGraphique g;
  EXPECT_FALSE(g.Est_tracable());
  // Abscissae are counted from the first one: 10, 12, 15 become 0, 2, 5. The legends use these
  // shifted values, so the minimum 1 is reported at 2.00 and not at 12.
  g.Definir_points(3, Tableau({10, 12, 15}), Tableau({3, 1, 4}));
  EXPECT_DOUBLE_EQ(g.Abscisse(1), 0);
  EXPECT_DOUBLE_EQ(g.Abscisse(2), 2);
  EXPECT_DOUBLE_EQ(g.Abscisse(3), 5);
  EXPECT_DOUBLE_EQ(g.Etendue_abscisses, 5);
  EXPECT_TRUE(g.Est_tracable());
  g.Titre_ordonnees("kN", 8, 2);
  g.Titre_abscisses("m", 8, 2);
  EXPECT_EQ(g.Texte_minimum(), " MIN = 1.00 kN  A 2.00 m");
  EXPECT_EQ(g.Texte_maximum(), " MAX = 4.00 kN  A 5.00 m");
  g.Invalider();
  EXPECT_FALSE(g.Est_tracable());

  g.Definir_points(5, Tableau({0, 1, 2, 3, 4}), Tableau({3, 1, 1, 5, 5}));
  EXPECT_EQ(g.Indice_minimum, 2);  // first of the equal minima
  EXPECT_EQ(g.Indice_maximum, 5);  // last of the equal maxima

  g.Definir_points(4, Tableau({5, 1, 5, 0}), Tableau({}));
  // Point numbers start at 1. Abscissae 5, 1, 5, 0 give 4, 2, then 1 and 3, the equal ones keeping
  // their order of entry.
  EXPECT_EQ(g.Ordre_croissant(), (std::vector<std::int32_t>{4, 2, 1, 3}));

  const std::string quarante(40, 'x');
  g.Titre_abscisses(quarante, 10, 255);
  // The stored legend holds 30 characters, its leading blank included, so 29 of the 40 remain.
  EXPECT_EQ(g.Legende_abscisses, " " + std::string(29, 'x'));

  TGraphique::Tableau xs{};
  for (int i = 0; i < 200; ++i) xs[static_cast<std::size_t>(i)] = i;
  // The count is held between 0 and 200. Of the 250 announced points the first 200 stay, and the
  // rising ordinates put the maximum on the last of them.
  g.Definir_points(250, xs, xs);
  EXPECT_EQ(g.Nombre_points, 200);
  EXPECT_EQ(g.Indice_maximum, 200);
  g.Definir_points(-3, xs, xs);
  EXPECT_EQ(g.Nombre_points, 0);
  EXPECT_FALSE(g.Est_tracable());

  // Coinciding abscissae make a curve that is not drawn.
  g.Definir_points(3, Tableau({2, 2, 2}), Tableau({1, 2, 3}));
  EXPECT_FALSE(g.Est_tracable());

  std::int32_t n = 0;
  TGraphique::Tableau lx{}, ly{};
  // A curve that cannot be drawn can still be read back with its points.
  g.Lire_points(n, lx, ly);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(ly[2], 3);
}

// One journal record: its letter, its reals, then the code and text for the kinds that have them.
struct Ligne_journal {
  char genre;
  std::vector<double> v;
  std::int32_t code = 0;
  std::string texte;
};

// Splits the journal into records by their first letter: S has four reals and a code, T five
// reals, a code and a text, F four reals only. Records of another kind keep just their letter, and
// empty lines are passed over.
std::vector<Ligne_journal> Lire_journal(const std::string& nom) {
  std::ifstream f(nom);
  std::vector<Ligne_journal> lignes;
  std::string l;
  while (std::getline(f, l)) {
    if (l.empty()) continue;
    Ligne_journal j{l[0], {}, 0, {}};
    std::istringstream s(l.substr(1));
    const int reels = j.genre == 'S' ? 4 : j.genre == 'T' ? 5 : j.genre == 'F' ? 4 : 0;
    for (int i = 0; i < reels; ++i) {
      double x = 0;
      s >> x;
      j.v.push_back(x);
    }
    if (j.genre == 'S' || j.genre == 'T') s >> j.code;
    if (j.genre == 'T') {
      // Drops the one blank that separates the code from the text. Further blanks belong to the
      // text, as in " Effort", while trailing ones are removed below.
      s.get();
      std::getline(s, j.texte);
      while (!j.texte.empty() && j.texte.back() == ' ') j.texte.pop_back();
    }
    lignes.push_back(j);
  }
  return lignes;
}

// On the dark ground of the screen settings, whatever ground the class got.
class Graphe_essai : public TDessin_graphe {
 public:
  using TDessin_graphe::TDessin_graphe;
  void Peindre(HDC dc) override {
    RECT r{};
    GetClientRect(handle, &r);
    HBRUSH fond = CreateSolidBrush(RGB(0, 0, 64));
    FillRect(dc, &r, fond);
    DeleteObject(fond);
    TDessin_graphe::Peindre(dc);
  }
};

// Plots a curve in a real child window and checks the exported journal rather than pixels. The
// drawing is given the address of the fixture's curve, so a test changes the curve and exports
// again; the window is released in TearDown, while the curve still exists.
class Trace_graphe : public Fixture_dessin {
 protected:
  void SetUp() override {
    Fixture_dessin::SetUp();
    parent = new kelm_essai::Fenetre_parente;
    ASSERT_TRUE(parent->Creer_fenetre());
    graphe = new Graphe_essai(parent, &courbe);
    ASSERT_TRUE(graphe->Creer_fenetre());
    graphe->Deplacer(0, 0, 400, 300, true);
    // The new size has to be processed before the export, since the expected positions are those
    // of 400 x 300.
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    courbe.Titre_ordonnees("kN", 6, 1);
    courbe.Titre_abscisses("m", 6, 1);
    courbe.Titre_courbe = "Effort";
  }
  void TearDown() override {
    graphe->Liberer();
    Fixture_dessin::TearDown();
  }
  // Exports the plot and returns its records without the first one, the view. An empty result
  // therefore means that the export worked but nothing was drawn.
  std::vector<Ligne_journal> Journal() {
    const std::string nom = dossier.chemin() + "/graphe.jnl";
    EXPECT_TRUE(graphe->Exporter(nom));
    auto j = Lire_journal(nom);
    EXPECT_FALSE(j.empty());
    if (!j.empty()) j.erase(j.begin());  // the view
    return j;
  }
  static std::vector<Ligne_journal> De_code(const std::vector<Ligne_journal>& j, char genre, std::int32_t code) {
    std::vector<Ligne_journal> r;
    for (const auto& l : j)
      if (l.genre == genre && l.code == code) r.push_back(l);
    return r;
  }
  // End points are compared in the order written, so the same segment drawn from its other end is
  // not found.
  static bool Contient(const std::vector<Ligne_journal>& j, double x1, double y1, double x2, double y2) {
    for (const auto& l : j)
      if (l.genre == 'S' && std::fabs(l.v[0] - x1) < 1e-3 && std::fabs(l.v[1] - y1) < 1e-3 &&
          std::fabs(l.v[2] - x2) < 1e-3 && std::fabs(l.v[3] - y2) < 1e-3)
        return true;
    return false;
  }
  // Returns the first record with exactly this text, leading blanks included, or null. The pointer
  // leads into the caller's vector, which must be a named one that outlives it.
  static const Ligne_journal* Texte(const std::vector<Ligne_journal>& j, const std::string& t) {
    for (const auto& l : j)
      if (l.genre == 'T' && l.texte == t) return &l;
    return nullptr;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_graphe"};
  TGraphique courbe;
  TDessin_graphe* graphe = nullptr;
};

TEST_F(Trace_graphe, Trois_points_grille_legende_et_graduations_a_leur_place) {
  // x 0..10 (dx 1, kx 35), y 1..3 (dy 0.2, ky 120): X = 35 + 35 x, Y = 45 + 120 (y - 1).
  courbe.Definir_points(3, Tableau({0, 5, 10}), Tableau({1, 3, 2}));
  const auto j = Journal();
  const auto grille = De_code(j, 'S', 41);
  // Ten divisions each way give 11 upright and 11 level lines, 35 apart across and 0.2 x 120 = 24
  // apart upwards.
  ASSERT_EQ(grille.size(), 22u);
  for (int i = 0; i <= 10; ++i) {
    EXPECT_TRUE(Contient(grille, 35 + 35 * i, 45, 35 + 35 * i, 285)) << i;
    EXPECT_TRUE(Contient(grille, 35, 45 + 24 * i, 385, 45 + 24 * i)) << i;
  }
  const auto blancs = De_code(j, 'S', 151);
  // Crosses of half size 1.5 at (210, 285).
  EXPECT_TRUE(Contient(blancs, 208.5, 286.5, 211.5, 283.5));
  EXPECT_TRUE(Contient(blancs, 208.5, 283.5, 211.5, 286.5));
  // Legend box and its two rows.
  EXPECT_TRUE(Contient(blancs, 10, 15, 390, 15));
  EXPECT_TRUE(Contient(blancs, 10, 22.5, 390, 22.5));

  const auto* titre = Texte(j, " Effort");
  ASSERT_NE(titre, nullptr);
  EXPECT_NEAR(titre->v[0], 10, 1e-3);
  // Each legend text stands 0.3 r = 2.25 above the bottom of its row: 22.5, 15 and 7.5 give 24.75,
  // 17.25 and 9.75. The letters are 0.4 r = 3 high and 0.6 of that, 1.8, wide.
  EXPECT_NEAR(titre->v[1], 24.75, 1e-3);
  EXPECT_NEAR(titre->v[3], 3, 1e-4);
  EXPECT_NEAR(titre->v[4], 1.8, 1e-4);
  const auto* minimum = Texte(j, " MIN = 1.0 kN  A 0.0 m");
  ASSERT_NE(minimum, nullptr);
  EXPECT_NEAR(minimum->v[1], 17.25, 1e-3);
  const auto* maximum = Texte(j, " MAX = 3.0 kN  A 5.0 m");
  ASSERT_NE(maximum, nullptr);
  EXPECT_NEAR(maximum->v[1], 9.75, 1e-3);

  // Abscissae every second line, centred, at y = 5 r.
  for (int k = 0; k <= 5; ++k) {
    const std::string t = Format_reel_compact(6, 1, 2.0 * k);
    const auto* g = Texte(j, t);
    ASSERT_NE(g, nullptr) << t;
    if (k == 1 || k == 2) continue;  // "2.0" and "4.0" are also ordinate labels
    // A character advances 1.4 x 1.8 = 2.52. "6.0" is thus 7.56 long and, centred on the line at
    // 245, starts at 241.22.
    EXPECT_NEAR(g->v[0], 35 + 70 * k - t.size() * 1.4 * 1.8 / 2, 1e-3) << t;
    EXPECT_NEAR(g->v[1], 37.5, 1e-3);
  }
  // Ordinates 1.0 to 3.0 ending at x = 30, 1.5 below their line.
  for (int k = 0; k <= 5; ++k) {
    // For 1.4 the grid line is at 45 + 48 = 93 and the label at 91.5, starting at 30 - 7.56 =
    // 22.44. The height is compared along with the text, because an abscissa label may read the
    // same.
    const double y = 1 + 0.4 * k;
    const std::string t = Format_reel(3, 1, y);
    bool trouve = false;
    for (const auto& l : j)
      if (l.genre == 'T' && l.texte == t && std::fabs(l.v[1] - (45 + 120 * (y - 1) - 1.5)) < 1e-3) {
        trouve = true;
        EXPECT_NEAR(l.v[0], 30 - 3 * 1.4 * 1.8, 1e-3);
      }
    EXPECT_TRUE(trouve) << t;
  }
  // Axis titles.
  const auto* ordonnees = Texte(j, " kN");
  ASSERT_NE(ordonnees, nullptr);
  // The ordinate title ends at x = 25, one row above the grid's top at 285; the abscissa title
  // starts where the horizontal axis ends.
  EXPECT_NEAR(ordonnees->v[0], 25 - 3 * 1.4 * 1.8, 1e-3);
  EXPECT_NEAR(ordonnees->v[1], 292.5, 1e-3);
  const auto* abscisses = Texte(j, " m");
  ASSERT_NE(abscisses, nullptr);
  EXPECT_NEAR(abscisses->v[0], 385, 1e-3);
  EXPECT_NEAR(abscisses->v[1], 45, 1e-3);
}

TEST_F(Trace_graphe, Vingt_cinq_points_petites_croix_courbe_constante_et_deux_points) {
  TGraphique::Tableau xs{}, ys{};
  for (int i = 0; i < 25; ++i) {
    xs[static_cast<std::size_t>(i)] = i;
    ys[static_cast<std::size_t>(i)] = i * i;
  }
  courbe.Titre_courbe = "Moment le long de la poutre";
  courbe.Definir_points(25, xs, ys);
  auto j = Journal();
  // Point 2 (x 1, y 1): X = 35 + 350 / 24, Y = 45 + 240 / 576.
  const double X = 35 + 350.0 / 24, Y = 45 + 240.0 / 576;
  // With 25 points the crosses shrink from a half size of 1.5 to 0.8. The ordinates run from 0 to
  // 24 squared, 576, over the 240 pixels of height.
  EXPECT_TRUE(Contient(De_code(j, 'S', 151), X - 0.8, Y + 0.8, X + 0.8, Y - 0.8));
  if (const char* d = std::getenv("KELM_IMAGES")) {
    // The window is painted with the new curve before its picture is taken.
    graphe->Mettre_a_jour();
    EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(graphe->handle, std::string(d) + "/courbe.png"));
  }

  // Every ordinate 5: the range becomes 4.5 to 5.5, the points on the middle line.
  courbe.Definir_points(3, Tableau({0, 1, 2}), Tableau({5, 5, 5}));
  j = Journal();
  EXPECT_EQ(De_code(j, 'S', 41).size(), 22u);
  // A constant curve has no range to divide by; once widened, its value falls halfway between 45
  // and 285, at 165.
  EXPECT_TRUE(Contient(De_code(j, 'S', 151), 35 - 1.5, 165 + 1.5, 35 + 1.5, 165 - 1.5));
  // At zero the range is -1 to 1.
  courbe.Definir_points(3, Tableau({0, 1, 2}), Tableau({0, 0, 0}));
  j = Journal();
  EXPECT_TRUE(Contient(De_code(j, 'S', 41), 35, 45, 385, 45));
  EXPECT_TRUE(Contient(De_code(j, 'S', 151), 35 - 1.5, 165 + 1.5, 35 + 1.5, 165 - 1.5));

  courbe.Definir_points(2, Tableau({0, 1}), Tableau({0, 1}));
  // Two points are too few for a plot: only the view record is written, and Journal has removed
  // it.
  EXPECT_TRUE(Journal().empty());
}

}  // namespace
