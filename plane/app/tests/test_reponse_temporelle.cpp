// The table of a node's transient history: the flux of a uniform start is
// round-off beside the flux that follows, and is written 0.

#include "plane/app/reponse_temporelle.h"

#include "foundation/tests/dossier_donnees_temporaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using Reponse_temporelle = Dossier_donnees_temporaire;

}  // namespace

TEST_F(Reponse_temporelle, Flux_du_depart_uniforme_ecrit_0) {
  TFenetre_reponse_temporelle f(nullptr);
  f.Pas = 2;
  f.Duree = 60;
  f.Temperatures = {293.15, 300, 310};
  f.Flux_1 = {-1.2e-9, 150, 80};
  f.Flux_2 = {3e-10, 0, -40};
  const std::string nom = f.Ecrire_tableau();
  ASSERT_FALSE(nom.empty());
  std::ifstream in(nom);
  std::vector<std::vector<double>> lignes;
  for (std::string l; std::getline(in, l);) {
    std::istringstream mots(l);
    std::vector<double> v;
    for (double x; mots >> x;) v.push_back(x);
    if (v.size() == 6) lignes.push_back(v);
  }
  ASSERT_EQ(lignes.size(), 3u);
  // Step, time, temperature, the two components and the norm.
  EXPECT_EQ(lignes[0], (std::vector<double>{0, 0, 293.15, 0, 0, 0}));
  EXPECT_EQ(lignes[1], (std::vector<double>{1, 30, 300, 150, 0, 150}));
  EXPECT_EQ(lignes[2][3], 80);
  EXPECT_EQ(lignes[2][4], -40);
  EXPECT_NEAR(lignes[2][5], std::hypot(80, 40), 1e-3);
}
