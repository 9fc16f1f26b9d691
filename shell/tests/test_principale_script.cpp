// A whole main window driven by a KELM_SCRIPT file: it prints its drawing
// centred on a portrait PDF page, zooms on a picked rectangle, saves and
// reads back its model through the header, and refuses to close while a
// calculation window exists.

#include "test/dossier_temporaire.h"
#include "test/outils_exterieurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A program's exit code, -1 when it had not ended in time; what it wrote
// goes to the test's output.
int Lancer(const std::vector<std::string>& mots, const std::map<std::string, std::string>& variables, int secondes) {
  const auto r = kelm_plateforme::outils::Lancer_programme(mots, variables, secondes);
  if (r.code != 0) std::fprintf(stderr, "%s\n", r.sortie.c_str());
  return r.code;
}

std::vector<double> Nombres(const std::string& ligne) {
  std::istringstream s(ligne);
  std::string mot;
  s >> mot;
  std::vector<double> v;
  for (double x; s >> x;) v.push_back(x);
  return v;
}

TEST(Principale_script, Zoom_enregistrement_impression_et_calcul_ouvert) {
  kelm_test::Dossier_temporaire dossier("kelm_script");
  const fs::path racine = dossier.chemin();
  const fs::path pdf = racine / "page.pdf";
  std::ofstream(racine / "script.txt") << R"(cible kelm_vx_6.15_cadre_de_travail
commande 1005
impression 10
imprimer OK
commande 148
attendre
commande 171
cible kelm_vx_6.15_fenetre_dessin
clic 100 100
clic 300 250
cible kelm_vx_6.15_cadre_de_travail
commande 1005
commande 1001
commande 1002
commande 1003
attendre
cible kelm_vx_6.15_cadre_de_travail
fermer
attendre
ouverte
commande 1004
attendre
fermer
)";
  const int code = Lancer({std::string(KELM_BIN_DIR) + "/principale_script", racine.string()},
                          {{"KELM_SCRIPT", (racine / "script.txt").string()},
                           {"KELM_FICHIER_PDF", pdf.string()},
                           {"QT_QPA_PLATFORM", "offscreen"}},
                          60);
  ASSERT_EQ(code, 0);
  std::vector<std::string> lignes;
  std::ifstream trace(racine / "trace.txt");
  for (std::string l; std::getline(trace, l);) lignes.push_back(l);
  ASSERT_EQ(lignes.size(), 5u);

  // The zoomed view is centred on the picked rectangle and holds it.
  const std::vector<double> avant = Nombres(lignes[0]), apres = Nombres(lignes[1]);
  ASSERT_EQ(avant.size(), 5u);
  ASSERT_EQ(apres.size(), 5u);
  const double e = avant[4];
  const double x1 = avant[0] + 100 / e, x2 = avant[0] + 300 / e;
  const double y1 = avant[3] - 250 / e, y2 = avant[3] - 100 / e;
  EXPECT_NEAR((apres[0] + apres[2]) / 2, (x1 + x2) / 2, 1e-6);
  EXPECT_NEAR((apres[1] + apres[3]) / 2, (y1 + y2) / 2, 1e-6);
  EXPECT_LE(apres[0], x1 + 1e-9);
  EXPECT_GE(apres[2], x2 - 1e-9);
  EXPECT_LE(apres[1], y1 + 1e-9);
  EXPECT_GE(apres[3], y2 - 1e-9);
  EXPECT_TRUE(std::fabs((apres[2] - apres[0]) - (x2 - x1)) < 1e-6 ||
              std::fabs((apres[3] - apres[1]) - (y2 - y1)) < 1e-6);

  EXPECT_EQ(lignes[2], "enregistre 1 " + (racine / "MODELE").string());
  const std::vector<double> relu = Nombres(lignes[3]);
  ASSERT_EQ(relu.size(), 2u);
  EXPECT_DOUBLE_EQ(relu[0], 6.15);
  EXPECT_EQ(relu[1], 6);
  EXPECT_EQ(lignes[4], "fin 0");
  EXPECT_TRUE(fs::exists(racine / "MODELE.POR"));

  // The page: portrait, the 10 cm drawing turned and centred.
  const std::string sortie = (racine / "page").string();
  ASSERT_EQ(Lancer({"/usr/bin/pdftoppm", "-r", "30", "-singlefile", pdf.string(), sortie}, {}, 30), 0);
  std::ifstream f(sortie + ".ppm", std::ios::binary);
  std::string magie;
  int l = 0, h = 0, maximum = 0;
  f >> magie >> l >> h >> maximum;
  f.get();
  std::vector<unsigned char> rgb(3u * l * h);
  f.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  ASSERT_GT(h, l);
  int gauche = l, droite = -1, haut = h, bas = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < l; ++x) {
      const unsigned char* p = &rgb[3 * (static_cast<std::size_t>(y) * l + x)];
      if (std::min({p[0], p[1], p[2]}) > 200) continue;
      gauche = std::min(gauche, x), droite = std::max(droite, x);
      haut = std::min(haut, y), bas = std::max(bas, y);
    }
  }
  ASSERT_GE(droite, 0);
  EXPECT_NEAR((gauche + droite) / 2.0, l / 2.0, 0.02 * l);
  EXPECT_NEAR((haut + bas) / 2.0, h / 2.0, 0.02 * h);
  EXPECT_NEAR(bas - haut, 10 * 30 / 2.54, 3);
}

}  // namespace
