// kelmframe computing a plane cantilever from the command line: the static
// run checks and saves the model first, the modal run keeps its settings
// and the static results; the result files hold the hand values, and each
// result drawing is saved as an image.
#include "e2e.h"

#include <cmath>
#include <numbers>
#include <regex>

namespace {

using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

class Kelmframe_calculs : public kelm_e2e::Programme_cas {
 protected:
  Kelmframe_calculs() : Programme_cas(path(KELM_SOURCE_DIR) / "tests" / "e2e" / "kelmframe_calculs") {}
  kelm_plateforme::outils::Resultat_outil Lancer_cas(const std::string& cas, const std::string& fichier) {
    return Programme_cas::Lancer_cas("kelmframe", cas, fichier, 90);
  }
  // The reals of the lines that follow a block keyword, line by line.
  static std::vector<std::vector<double>> Bloc(const std::string& texte, const std::string& cle) {
    std::vector<std::vector<double>> lignes;
    std::istringstream in(texte);
    std::string ligne;
    bool dedans = false;
    while (std::getline(in, ligne)) {
      if (!ligne.empty() && ligne[0] == '$') {
        dedans = ligne == cle;
        continue;
      }
      if (!dedans) continue;
      std::istringstream l(ligne);
      std::vector<double> v;
      for (double x; l >> x;) v.push_back(x);
      lignes.push_back(v);
    }
    return lignes;
  }
  static double Relatif(double a, double b) { return std::fabs(a - b) / std::fabs(b); }
};

}  // namespace

TEST_F(Kelmframe_calculs, Statique_puis_modes_et_dessins_des_resultats) {
  const auto r = Lancer_cas("calculs", "console.por");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  // A slender cantilever of 10 m, EI = 2.1e11 x 1e-6, tip load 10 N.
  const double L = 10, EI = 2.1e5, P = 10;
  const std::string statique = Lire(sortie / "console.o1");
  ASSERT_FALSE(statique.empty());
  const auto noeuds = Bloc(statique, "$noeuds");
  ASSERT_GE(noeuds.size(), 2u);
  ASSERT_GE(noeuds[1].size(), 6u);
  EXPECT_LT(Relatif(noeuds[1][1], -P * L * L * L / (3 * EI)), 1e-6);
  EXPECT_LT(Relatif(noeuds[1][5], -P * L * L / (2 * EI)), 1e-6);
  const auto reactions = Bloc(statique, "$reactions");
  ASSERT_GE(reactions.size(), 2u);
  ASSERT_GE(reactions[1].size(), 7u);
  EXPECT_EQ(reactions[1][0], 1);
  EXPECT_LT(Relatif(reactions[1][2], P), 1e-6);
  EXPECT_LT(Relatif(reactions[1][6], P * L), 1e-6);
  // The modal run left the static file; its first three bending modes.
  const std::string modes = Lire(sortie / "console.od");
  ASSERT_FALSE(modes.empty());
  const double rhoA = 7850 * 0.01;
  const double beta[3] = {1.8751, 4.6941, 7.8548};
  std::istringstream in(modes);
  std::vector<double> frequences;
  for (std::string ligne; std::getline(in, ligne);)
    if (ligne == "frequence" && std::getline(in, ligne)) frequences.push_back(std::stod(ligne));
  ASSERT_EQ(frequences.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const double f = beta[k] * beta[k] * std::sqrt(EI / rhoA) / (2 * std::numbers::pi * L * L);
    EXPECT_LT(Relatif(frequences[static_cast<std::size_t>(k)], f), 1e-3) << k;
  }
  EXPECT_TRUE(fs::exists(sortie / "console.res"));
  // The modal report went to the editor.
  const std::string rapport = Lire(racine / "rapport.txt");
  EXPECT_NE(rapport.find("Mode propre 3"), std::string::npos) << rapport << r.sortie;
  for (const char* image :
       {"deformee.png", "moment.png", "tranchant.png", "normal.png", "energie.png", "von_mises.png", "inspection.png",
        "poutre.png", "poutre_efforts.png", "mode1.png", "mode30.png", "mode38.png"}) {
    ASSERT_TRUE(fs::exists(sortie / image)) << image;
    EXPECT_GT(fs::file_size(sortie / image), 600u) << image;
  }
}

TEST_F(Kelmframe_calculs, Flambement_d_une_colonne_articulee) {
  const auto r = Lancer_cas("flambement", "colonne.por");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  // Euler's load of a pinned column of 3 m, EI = 2.1e5, over the 1000 N applied.
  const std::string texte = Lire(sortie / "colonne.f1");
  std::istringstream in(texte);
  std::vector<double> facteurs;
  for (std::string ligne; std::getline(in, ligne);)
    if (ligne == "frequence" && std::getline(in, ligne)) facteurs.push_back(std::stod(ligne));
  ASSERT_EQ(facteurs.size(), 1u) << texte;
  EXPECT_LT(Relatif(facteurs[0] * 1000, std::numbers::pi * std::numbers::pi * 2.1e5 / 9), 1e-3);
  for (const char* image : {"flambement.png", "contrainte.png"}) {
    ASSERT_TRUE(fs::exists(sortie / image)) << image;
    EXPECT_GT(fs::file_size(sortie / image), 600u) << image;
  }
}

TEST_F(Kelmframe_calculs, Contraintes_et_section_d_une_poutre_des_resultats) {
  const auto r = Lancer_cas("section", "rectangle.por");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  EXPECT_TRUE(fs::exists(sortie / "rectangle.o1"));
  for (const char* image : {"contraintes.png", "coupe.png"}) {
    ASSERT_TRUE(fs::exists(sortie / image)) << image;
    EXPECT_GT(fs::file_size(sortie / image), 600u) << image;
  }
}
