// kelmsolid's commands that pick in the drawing, from start to quit: the
// probe of a node after a static run in three result views, the heat flow
// through a zone limit (read from the status bar's text), the step and time
// response of a node after a transient run, and the probe of a node and a
// zone limit in the load views. The probe, the status bar and the
// time-response window are compared with images of this folder when
// KELM_COMPARER_IMAGES is set (KELM_REGENERER rewrites them).
#include "e2e.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

namespace {

using kelm_e2e::Lignes;
using kelm_e2e::Lire;
using kelm_e2e::Reels;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

const path& modeles = kelm_e2e::modeles_kelmsolid;
const path images = path(KELM_SOURCE_DIR) / "tests" / "e2e" / "kelmsolid_pointages";

// The pixel of (x, y) in the drawing window of the offscreen screen
// (752 x 690), where the view fits the box of the nodes less 100 pixels
// each way.
struct Vue {
  double xmin, ymin, xmax, ymax;
  std::string Pixel(double x, double y) const {
    const double pas = std::max((xmax - xmin) / 652, (ymax - ymin) / 590);
    const long px = std::lround(376 + (x - (xmin + xmax) / 2) / pas);
    const long py = std::lround(345 - (y - (ymin + ymax) / 2) / pas);
    return std::to_string(px) + " " + std::to_string(py);
  }
};

// A right click on (x, y) in the drawing, then the probe's picture and its
// lines (IMAGE.txt).
std::string Sonder(const Vue& v, double x, double y, const std::string& image) {
  const std::string p = v.Pixel(x, y);
  return "cible kelm_vx_6.15_fenetre_dessin\ndeplacer " + p + "\nclic " + p +
         " droit\nattendre\ncible kelm_vx_6.15_analyse\nimage @S@/" + image + "\ntexte_sonde @S@/" +
         fs::path(image).replace_extension(".txt").string() + "\ncible kelm_vx_6.15_elasticite\n";
}

class Kelmsolid_pointages : public kelm_e2e::Kelmsolid_cas {
 protected:
  void SetUp() override {
    Kelmsolid_cas::SetUp();
    Copier(modeles, [](const path& p) { return p.extension() == ".cal"; });
  }
  // Unexpected boxes fail the run.
  void Lancer(const std::string& modele, const std::string& script) { Sans_surprise(Lancer_sur(modele, script)); }
  void Comparer_image(const std::string& nom) {
    const std::string obtenue = Lire(sortie / nom);
    ASSERT_GT(obtenue.size(), 600u) << nom;
    if (std::getenv("KELM_REGENERER")) std::ofstream(images / nom, std::ios::binary) << obtenue;
    // The pictures hold text drawn in the system's fonts: they equal their
    // copies only where the fonts are those they were made with, so the
    // comparison is asked for (KELM_COMPARER_IMAGES) rather than always run.
    if (std::getenv("KELM_COMPARER_IMAGES")) {
      EXPECT_TRUE(obtenue == Lire(images / nom)) << nom << " differs from its copy in " << images;
    }
  }
};

// The line of node n of each "$pas" block of a ".ett" history.
std::vector<std::vector<double>> Lignes_par_pas(const std::string& ett, int noeud) {
  std::istringstream in(ett);
  std::vector<std::vector<double>> lignes;
  for (std::string l; std::getline(in, l);)
    if (l.rfind("$pas ", 0) == 0) {
      for (int i = 1; i <= noeud; ++i) std::getline(in, l);
      lignes.push_back(Reels(l));
    }
  return lignes;
}

// The time response's table (step, time, temperature, flux along x) against
// the node's lines of the history, the time checked when a step is given.
void Comparer_table(const std::string& rapport, const std::vector<std::vector<double>>& attendu,
                    std::optional<double> pas) {
  std::istringstream table(rapport);
  std::size_t k = 0;
  for (std::string l; std::getline(table, l);) {
    const std::vector<double> r = Reels(l);
    if (r.size() != 6 || k >= attendu.size()) continue;
    SCOPED_TRACE(l);
    EXPECT_EQ(r[0], static_cast<double>(k));
    if (pas) {
      EXPECT_NEAR(r[1], *pas * static_cast<double>(k), 1e-9);
    }
    EXPECT_NEAR(r[2], attendu[k][0], 5e-4);
    EXPECT_NEAR(r[3], attendu[k][1], 1e-5 * std::fabs(attendu[k][1]) + 1e-9);
    ++k;
  }
  EXPECT_EQ(k, 11u);
}

}  // namespace

// The seven-node hexagon after its static run: the probe of the centre node
// shows its displacements (4.8956E-07 and 4.9489E-07 m) on the deformed
// shape and its stresses on the arrows view; the probe of the clamped left
// corner shows its reaction (-999.0140 N, 1.7078 N) on the reactions view.
TEST_F(Kelmsolid_pointages, Sonde_d_un_noeud_apres_un_calcul_statique) {
  const Vue v{-1, -std::sqrt(0.75), 1, std::sqrt(0.75)};
  Lancer("sept.cal", "enregistrer @S@/sept.cal\ncommande 216\ncommande 214\n" + Sonder(v, 0, 0, "sonde_deformee.png") +
                         "commande 384\n" + Sonder(v, 0, 0, "sonde_contraintes.png") + "commande 506\n" +
                         Sonder(v, -1, 0, "sonde_reactions.png"));
  // The probe's lines, as it paints them.
  const auto tient = [](const std::vector<std::string>& l, const std::string& ligne) {
    return std::find(l.begin(), l.end(), ligne) != l.end();
  };
  const std::vector<std::string> deformee = Lignes(Lire(sortie / "sonde_deformee.txt")),
                                 contraintes = Lignes(Lire(sortie / "sonde_contraintes.txt")),
                                 reactions = Lignes(Lire(sortie / "sonde_reactions.txt"));
  EXPECT_TRUE(tient(deformee, "dx = 4.8956E-07 m   dy = 4.9489E-07 m")) << Lire(sortie / "sonde_deformee.txt");
  EXPECT_TRUE(tient(contraintes, "dx = 4.8956E-07 m   dy = 4.9489E-07 m")) << Lire(sortie / "sonde_contraintes.txt");
  EXPECT_TRUE(tient(reactions, "Noeud 5  [ -1.000 , 0.000 m ]")) << Lire(sortie / "sonde_reactions.txt");
  EXPECT_TRUE(tient(reactions, "Rx = -999.0140 N   Ry = 1.7078 N")) << Lire(sortie / "sonde_reactions.txt");
  for (const char* image : {"sonde_deformee.png", "sonde_contraintes.png", "sonde_reactions.png"}) {
    SCOPED_TRACE(image);
    Comparer_image(image);
  }
}

// qx = 100 W/m2 through the plate's right side, from (0, 0) to (0, 2), 0.01
// thick: the status bar says -2.00 W (the heat leaves the body).
TEST_F(Kelmsolid_pointages, Flux_a_travers_une_limite) {
  const Vue v{-1, 0, 0, 2};
  const std::string p = v.Pixel(0, 0.6);
  Lancer("flux.cal",
         "enregistrer @S@/flux.cal\ncommande 216\ncommande 214\ncommande 668\nattendre\n"
         "cible kelm_vx_6.15_fenetre_dessin\ndeplacer " +
             p + "\nclic " + p +
             "\nattendre\nclic 5 5 droit\nattendre\ncible msctls_statusbar32\nimage @S@/flux.png\n"
             "texte_barre @S@/flux.txt\ncible kelm_vx_6.15_elasticite\n");
  Comparer_image("flux.png");
  // The first part of the bar, its number right-aligned in ten places.
  const std::string barre = Lire(sortie / "flux.txt");
  EXPECT_EQ(barre.substr(0, barre.find('\n')), kelm_e2e::Cp1252("Flux à travers une limite =      -2.00 W")) << barre;
}

// The slab's transient run: the last step chosen, the probe of node 5 at
// (0.02, 0) shows its 375.97 K; its time response opens on the
// temperature curve, and its table holds the node's line of every step of
// ".ett". A second pick, node 10 at (0.04, 0.01), replaces the window: its
// flux along x rises to 30300.71 W/m2 at 18 s and falls to 12933.56.
TEST_F(Kelmsolid_pointages, Reponse_temporelle_d_un_noeud) {
  const Vue v{0, 0, 0.04, 0.01};
  const std::string p = v.Pixel(0.02, 0), q = v.Pixel(0.04, 0.01);
  Lancer("transitoire.cal",
         "enregistrer @S@/transitoire.cal\ncommande 216\ncommande 214\n"
         "dialogue \"Pas de temps\" | appuyer 1\ncommande 673\nattendre\n" +
             Sonder(v, 0.02, 0, "sonde_pas.png") +
             "commande 674\nattendre\ncible kelm_vx_6.15_fenetre_dessin\ndeplacer " + p + "\nclic " + p +
             "\nattendre\nattendre_fenetre kelm_vx_6.15_cadre_de_travail\ncible kelm_vx_6.15_cadre_de_travail\n"
             "image @S@/reponse.png\ncommande 147\nattendre_programmes\ncible kelm_vx_6.15_elasticite\n"
             "commande 674\nattendre\ncible kelm_vx_6.15_fenetre_dessin\ndeplacer " +
             q + "\nclic " + q +
             "\nattendre\nattendre_fenetre kelm_vx_6.15_cadre_de_travail\ncible kelm_vx_6.15_cadre_de_travail\n"
             "commande 380\nimage @S@/reponse_flux.png\ncible kelm_vx_6.15_elasticite\n");
  Comparer_image("sonde_pas.png");
  Comparer_image("reponse.png");
  Comparer_image("reponse_flux.png");
  // Node 5's temperature and flux of each "$pas" block against the table.
  const std::vector<std::vector<double>> attendu = Lignes_par_pas(Lire(sortie / "transitoire.ett"), 5);
  ASSERT_EQ(attendu.size(), 11u);
  Comparer_table(Lire(racine / "rapport.txt"), attendu, 6.0);
  EXPECT_NEAR(attendu.back()[0], 375.97, 0.01);
}

// A transient run on one QUA8 (8 nodes, 9 lines a step with its centre):
// Results takes the history, and the time response of the mid-side node 4
// at (0.02, 0.005) holds that node's line of every step of ".ett".
TEST_F(Kelmsolid_pointages, Reponse_temporelle_sur_un_QUA8) {
  std::string cal = Lire(modeles / "transitoire.cal");
  const std::size_t debut = cal.find("$NOEUDS"), fin = cal.find("$materiaux");
  ASSERT_NE(debut, std::string::npos);
  ASSERT_NE(fin, std::string::npos);
  cal.replace(debut, fin - debut,
              "$NOEUDS\n8\n"
              "   1  0.0000000000E+00  0.0000000000E+00     0     0\n"
              "   2  1.0000000000E-02  0.0000000000E+00     0     0\n"
              "   3  2.0000000000E-02  0.0000000000E+00     0     0\n"
              "   4  2.0000000000E-02  5.0000000000E-03     0     0\n"
              "   5  2.0000000000E-02  1.0000000000E-02     0     0\n"
              "   6  1.0000000000E-02  1.0000000000E-02     0     0\n"
              "   7  0.0000000000E+00  1.0000000000E-02     0     0\n"
              "   8  0.0000000000E+00  5.0000000000E-03     0     0\n"
              "$limites de zones\n0\n$ELEMENTS\n1\n"
              "   1 QUA8 1   1  11  11      1      2      3      4      5      6      7      8\n");
  for (const char* ancien : {"imp  3.00000000000E+02 4\n", "imp  4.00000000000E+02 4\n"}) {
    const std::size_t p = cal.find(ancien);
    ASSERT_NE(p, std::string::npos) << ancien;
    const std::string T = std::string(ancien).substr(0, 23);
    cal.replace(p, std::string(ancien).size(), T + "7\n" + T + "8\n");
  }
  std::ofstream(sortie / "qua8.cal", std::ios::binary) << cal;
  const Vue v{0, 0, 0.02, 0.01};
  const std::string p = v.Pixel(0.02, 0.005);
  Lancer("qua8.cal",
         "enregistrer @S@/qua8.cal\ncommande 216\ncommande 214\ncommande 674\nattendre\n"
         "cible kelm_vx_6.15_fenetre_dessin\ndeplacer " +
             p + "\nclic " + p +
             "\nattendre\nattendre_fenetre kelm_vx_6.15_cadre_de_travail\ncible kelm_vx_6.15_cadre_de_travail\n"
             "commande 147\nattendre_programmes\ncible kelm_vx_6.15_elasticite\n");
  const std::string ett = Lire(sortie / "qua8.ett");
  // The history holds nine points a step: the nodes, then the centre.
  const std::size_t n = ett.find("$nnoeuds\n");
  ASSERT_NE(n, std::string::npos);
  EXPECT_EQ(std::stoi(ett.substr(n + 9)), 9);
  const std::vector<std::vector<double>> attendu = Lignes_par_pas(ett, 4);
  ASSERT_EQ(attendu.size(), 11u);
  // Heated from 300 K towards the 400 K of its left side.
  EXPECT_NEAR(attendu.front()[0], 300, 1e-9);
  EXPECT_GT(attendu.back()[0], 300.5);
  Comparer_table(Lire(racine / "rapport.txt"), attendu, std::nullopt);
}

// The heat-load view of the plate: a click on nothing leaves the probe
// empty; node 9 and the zone limit x = 0 (picked just outside the mesh,
// between its nodes 9 and 10) each fill it with their own lines, and the
// limit again in the load-case view with other lines.
TEST_F(Kelmsolid_pointages, Sonde_des_vues_de_charges) {
  const Vue v{-1, 0, 0, 2};
  // Three pixels right of the side x = 0: within the pick tolerance.
  const double d = 3 * std::max(1.0 / 652, 2.0 / 590);
  Lancer("flux.cal", "commande 191\n" + Sonder(v, 0.5, 1.5, "vide_thermique.png") +
                         Sonder(v, 0, 0, "noeud_thermique.png") + Sonder(v, d, 0.6, "limite_thermique.png") +
                         "commande 192\n" + Sonder(v, d, 0.6, "limite_cas.png"));
  const std::string vide = Lire(sortie / "vide_thermique.png"), noeud = Lire(sortie / "noeud_thermique.png"),
                    limite = Lire(sortie / "limite_thermique.png"), cas = Lire(sortie / "limite_cas.png");
  ASSERT_FALSE(vide.empty());
  EXPECT_EQ(Lire(sortie / "vide_thermique.txt"), "");
  EXPECT_EQ(Lignes(Lire(sortie / "noeud_thermique.txt")).at(0), "Noeud 9  [ 0.000 , 0.000 m ]");
  // Compared as wholes: a failure names the pictures, not their bytes.
  EXPECT_TRUE(noeud != vide) << "the node opened no probe";
  EXPECT_TRUE(limite != vide) << "the zone limit opened no probe";
  EXPECT_TRUE(limite != noeud) << "the zone limit shows the node's lines";
  EXPECT_TRUE(cas != limite) << "the load-case view shows the heat loads";
}

// The workspace closed while the flux pick waits for its zone limit: the
// pick ends, then the program closes cleanly.
TEST_F(Kelmsolid_pointages, Fermeture_pendant_le_pointage_d_une_limite) {
  Lancer("flux.cal", "enregistrer @S@/flux.cal\ncommande 216\ncommande 214\ncommande 668\nattendre\n");
}
