// The example models installed beside the programs: each one opened by its
// program, computed, and one figure of its results checked against a hand
// or textbook value.
#include "e2e.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

namespace {

using kelm_e2e::Lignes;
using kelm_e2e::Lire;
using kelm_e2e::Reels;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

const path exemples = path(KELM_BIN_DIR) / "exemples";

// The lines of values that follow a block keyword, up to the next keyword.
std::vector<std::vector<double>> Bloc(const std::string& texte, const std::string& cle) {
  std::vector<std::vector<double>> lignes;
  bool dedans = false;
  for (const std::string& l : Lignes(texte)) {
    if (!l.empty() && l[0] == '$') {
      dedans = l == cle;
      continue;
    }
    if (dedans) lignes.push_back(Reels(l));
  }
  return lignes;
}

// The mesh node of a model file at (x, y), counted from 1; 0 when none.
int Noeud_en(const std::string& modele, double x, double y) {
  const auto noeuds = Bloc(modele, "$NOEUDS");
  for (std::size_t k = 1; k < noeuds.size(); ++k)
    if (noeuds[k].size() >= 3 && std::fabs(noeuds[k][1] - x) < 1e-9 && std::fabs(noeuds[k][2] - y) < 1e-9)
      return static_cast<int>(k);
  return 0;
}

// Line k (from 1) of a result file's node block; empty when there is none.
std::vector<double> Noeud(const std::string& resultats, int k) {
  const auto noeuds = Bloc(resultats, "$noeuds");
  return k >= 1 && static_cast<std::size_t>(k) <= noeuds.size() ? noeuds[static_cast<std::size_t>(k) - 1]
                                                                : std::vector<double>{};
}

// The value after "label = " on the report line that starts with it.
double Valeur_rapport(const std::string& rapport, const std::string& debut) {
  for (const std::string& l : Lignes(rapport))
    if (l.rfind(debut, 0) == 0) return std::stod(l.substr(l.find('=', debut.size() - 1) + 1));
  ADD_FAILURE() << "no line " << debut << " in\n" << rapport;
  return NAN;
}

struct Sortie {
  path dossier;
  std::string rapport;
  std::string Fichier(const std::string& nom) const { return Lire(dossier / nom); }
};

struct Exemple;
void PrintTo(const Exemple& e, std::ostream* os);

struct Exemple {
  const char* fichier;
  const char* programme;
  const char* fenetre;  // the window the program opens on the file
  const char* script;  // what is done there; the report goes to the editor
  std::function<void(const Sortie&)> verifier;
  const char* vue = "";  // the result drawn before the picture is taken
};

void PrintTo(const Exemple& e, std::ostream* os) { *os << e.fichier; }

constexpr double E_acier = 2.1e11, nu_acier = 0.3;

const Exemple exemples_installes[] = {
    // Pinned-foot portal of span L = 6 and height h = 4, G = 10 kN/m on the
    // beam (case 1), W = 5 kN at the top (case 2), study 3 = 1.35 G + 1.5 W.
    {"portique_plan.por", "kelmframe", "kelm_vx_6.15_ossatures", "commande 216\n",
     [](const Sortie& s) {
       const double L = 6, h = 4, w = 1e4, H = 5e3;
       // Statics: the right foot takes 1.35 wL/2 + 1.5 H h / L.
       const auto reactions = Bloc(s.Fichier("portique_plan.o3"), "$reactions");
       ASSERT_EQ(reactions.size(), 3u);
       EXPECT_EQ(reactions[2].at(0), 4);
       EXPECT_NEAR(reactions[2].at(2), 1.35 * w * L / 2 + 1.5 * H * h / L, 1e-3);
       // The thrust of G, the beam's axial shortening neglected (0.1 %):
       // wL^2 / (4 h (2k + 3)), k = (Ib / Ic) (h / L).
       const double k = (8.356e-5 / 3.692e-5) * (h / L), poussee = w * L * L / (4 * h * (2 * k + 3));
       const auto g = Bloc(s.Fichier("portique_plan.o1"), "$reactions");
       ASSERT_EQ(g.size(), 3u);
       EXPECT_NEAR(g[1].at(1), poussee, 2e-3 * poussee);
     },
     // The bending moment of study 3.
     "dialogue \"Choix des r\" | ligne 101 2 | appuyer 1\ncommande 214\ncible kelm_vx_6.15_ossatures\ncommande 575\n"},
    // L bracket held at one end: arms a = 3 then b = 2, P = 1 kN down at the
    // free end: P a^3 / 3EI + P b^3 / 3EI + P b^2 a / GJ.
    {"console_spatiale.por", "kelmframe", "kelm_vx_6.15_ossatures", "commande 216\n",
     [](const Sortie& s) {
       const double a = 3, b = 2, P = 1e3, EI = E_acier * 1e-5, GJ = E_acier / (2 * (1 + nu_acier)) * 2e-5;
       const double fleche = P * a * a * a / (3 * EI) + P * b * b * b / (3 * EI) + P * b * b * a / GJ;
       EXPECT_NEAR(Noeud(s.Fichier("console_spatiale.o1"), 3).at(2), -fleche, 1e-6 * fleche);
     }},
    // Two equal crossing beams of span L = 4 on simple supports, P = 10 kN at
    // the crossing: each carries P/2, so P L^3 / 96 EI.
    {"grillage.por", "kelmframe", "kelm_vx_6.15_ossatures", "commande 216\n",
     [](const Sortie& s) {
       const double L = 4, P = 1e4, EI = E_acier * 1e-5, fleche = P * L * L * L / (96 * EI);
       EXPECT_NEAR(Noeud(s.Fichier("grillage.o1"), 2).at(2), -fleche, 1e-6 * fleche);
     }},
    // Two equal spans L = 5 under w = 10 kN/m: -wL^2/8 over the middle
    // support, which takes 5wL/4.
    {"poutre_continue.fle", "kelmbeam", "kelm_vx_6.15_flexion", "commande 218\ncommande 147\n",
     [](const Sortie& s) {
       const double L = 5, w = 1e4;
       EXPECT_NEAR(Valeur_rapport(s.rapport, "Moment minimal"), -w * L * L / 8, 0.01);
       EXPECT_NEAR(Valeur_rapport(s.rapport, "Noeud  2   RY"), 5 * w * L / 4, 0.01);
     }},
    // Quarter of a 2 x 2 plate with a hole of radius 0.1 under 1 MPa along x:
    // Kirsch's factor 3 at the top of the hole, for an infinite plate. The
    // hole is a tenth of the width (Howland: 3.03) and the smoothed nodal
    // stress of a coarse mesh lands within 2.6 to 3.2.
    {"plaque_trouee.cal", "kelmsolid", "kelm_vx_6.15_elasticite", "commande 216\n",
     [](const Sortie& s) {
       const int haut = Noeud_en(s.Fichier("plaque_trouee.cal"), 0, 0.1);
       ASSERT_GT(haut, 0);
       const double facteur = Noeud(s.Fichier("plaque_trouee.E1"), haut).at(2) / 1e6;
       EXPECT_GT(facteur, 2.6);
       EXPECT_LT(facteur, 3.2);
     },
     // The Von Mises stress in colour bands.
     "commande 214\nmenu 367\ncommande 330\n"},
    // Lamé: a = 0.1, b = 0.2 under p = 10 MPa, hoop stress p (a^2 + b^2) /
    // (b^2 - a^2) at the bore; quadratic elements along the radius give it
    // within 1 %.
    {"cylindre_epais.cal", "kelmsolid", "kelm_vx_6.15_elasticite", "commande 216\n",
     [](const Sortie& s) {
       const double a = 0.1, b = 0.2, p = 1e7, cerceau = p * (a * a + b * b) / (b * b - a * a);
       const int n = Noeud_en(s.Fichier("cylindre_epais.cal"), a, 0.01);
       ASSERT_GT(n, 0);
       EXPECT_NEAR(Noeud(s.Fichier("cylindre_epais.E1"), n).at(5), cerceau, 0.01 * cerceau);
     }},
    // A wall L = 0.2 thick, k = 1, held at 100 °C on one face and cooled by
    // air at 20 °C through h = 10 on the other: the outer face at
    // T0 - (T0 - Ta) (L/k) / (L/k + 1/h), exact for a linear profile.
    {"mur_thermique.cal", "kelmsolid", "kelm_vx_6.15_elasticite", "commande 216\n",
     [](const Sortie& s) {
       const double L = 0.2, k = 1, h = 10, T0 = 373.15, Ta = 293.15;
       const double T = T0 - (T0 - Ta) * (L / k) / (L / k + 1 / h);
       const int n = Noeud_en(s.Fichier("mur_thermique.cal"), L, 0.05);
       ASSERT_GT(n, 0);
       EXPECT_NEAR(Noeud(s.Fichier("mur_thermique.et"), n).at(0), T, 1e-6);
     }},
    // Simply supported square a = 2, h = 0.01, q = 1 kPa: the series gives
    // 0.00406 q a^4 / D at the centre; a 12 x 12 mesh within 1 %.
    {"dalle.pla", "kelmsolid", "kelm_vx_6.15_plaques", "commande 216\n",
     [](const Sortie& s) {
       const double a = 2, h = 0.01, q = -1e3, D = E_acier * h * h * h / (12 * (1 - nu_acier * nu_acier));
       const int centre = Noeud_en(s.Fichier("dalle.pla"), 1, 1);
       ASSERT_GT(centre, 0);
       EXPECT_NEAR(Noeud(s.Fichier("dalle.p1"), centre).at(0) / (0.00406 * q * a * a * a * a / D), 1, 0.01);
     }},
};

class Exemple_calcule : public kelm_e2e::Programme_cas, public ::testing::WithParamInterface<Exemple> {};

}  // namespace

// Every example that ships is computed below (each run takes its file from
// the installed copy); results the programs wrote beside the installed
// copies do not count.
TEST(Exemples_installes, Chacun_est_calcule) {
  std::set<std::string> livres, calcules;
  for (const auto& e : fs::directory_iterator(path(KELM_SOURCE_DIR) / "data" / "exemples"))
    livres.insert(e.path().filename().string());
  for (const Exemple& e : exemples_installes) calcules.insert(e.fichier);
  EXPECT_EQ(livres, calcules);
}

TEST_P(Exemple_calcule, Valeur_de_reference) {
  const Exemple& e = GetParam();
  fs::copy_file(exemples / e.fichier, sortie / e.fichier);
  const std::string programme = e.programme;
  std::string script = std::string("attendre_fenetre ") + e.fenetre + "\ncible " + e.fenetre + "\n";
  // kelmframe and kelmsolid save the model before they compute it.
  if (programme != "kelmbeam") script += std::string("enregistrer @SORTIE@/") + e.fichier + "\n";
  script += e.script + std::string("attendre_programmes\n") + e.vue + "attendre\n";
  // The window computed, with the result the README shows where it shows
  // one; KELM_IMAGES keeps it (scripts/images_readme makes the README's
  // pictures so).
  const std::string image = fs::path(e.fichier).stem().string() + ".png";
  script += "image @SORTIE@/" + image + "\n";
  if (programme == "kelmsolid") script += "cible kelm_vx_6.15_elements_finis\n";
  script += "fermer\n";
  const auto r = Lancer_script(e.programme, Ecrire_script("exemple", script), e.fichier, 120);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  e.verifier({sortie, Lire(racine / "rapport.txt")});
  EXPECT_TRUE(fs::exists(sortie / image)) << image;
  kelm_e2e::Garder_image(sortie / image);
}

INSTANTIATE_TEST_SUITE_P(Exemples, Exemple_calcule, ::testing::ValuesIn(exemples_installes),
                         [](const ::testing::TestParamInfo<Exemple>& i) {
                           std::string nom = i.param.fichier;
                           std::replace_if(
                               nom.begin(), nom.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
                           return nom;
                         });
