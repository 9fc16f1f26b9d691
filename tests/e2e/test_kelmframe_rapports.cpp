// kelmframe's modal masses report on the installed portal: its frequencies
// and pulsations are those of the modes file, and a mode's round-off along
// a direction is written 0, not as a participation.
#include "e2e.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using kelm_e2e::Lignes;
using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

std::vector<std::string> Mots(const std::string& ligne) {
  std::istringstream in(ligne);
  std::vector<std::string> m;
  for (std::string w; in >> w;) m.push_back(w);
  return m;
}

class Kelmframe_rapports : public kelm_e2e::Programme_cas {};

}  // namespace

TEST_F(Kelmframe_rapports, Masses_modales_du_portique) {
  fs::copy_file(path(KELM_BIN_DIR) / "exemples" / "portique_plan.por", sortie / "portique_plan.por");
  const auto r = Lancer_script("kelmframe",
                               Ecrire_script("modes",
                                             "attendre_fenetre kelm_vx_6.15_ossatures\n"
                                             "cible kelm_vx_6.15_ossatures\n"
                                             "dialogue \"Param\" | appuyer 1\n"
                                             "enregistrer @SORTIE@/portique_plan.por\n"
                                             "commande 217\n"
                                             "attendre_programmes\nfermer\n"),
                               "portique_plan.por", 120);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  std::vector<double> frequences;
  const std::vector<std::string> od = Lignes(Lire(sortie / "portique_plan.od"));
  for (std::size_t i = 0; i + 1 < od.size(); ++i)
    if (od[i] == "frequence") frequences.push_back(std::stod(od[i + 1]));
  ASSERT_GE(frequences.size(), 3u);
  const std::string oam = Lire(sortie / "portique_plan.oam");
  std::vector<std::vector<std::string>> table, participations;
  bool direction = false;
  for (const std::string& l : Lignes(oam)) {
    const std::vector<std::string> m = Mots(l);
    if (m.size() >= 3 && m[m.size() - 2] == ":" && m.back().size() == 1) direction = true;
    if (m.size() != 5 || !std::isdigit(static_cast<unsigned char>(m[0][0]))) continue;
    (direction ? participations : table).push_back(m);
  }
  ASSERT_EQ(table.size(), frequences.size()) << oam;
  for (std::size_t k = 0; k < table.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(std::stod(table[k][1]), std::round(frequences[k] * 1000) / 1000);
    EXPECT_DOUBLE_EQ(std::stod(table[k][2]), std::round(2 * std::numbers::pi * frequences[k] * 1000) / 1000);
  }
  // Two directions of a plane frame, a line per mode each.
  ASSERT_EQ(participations.size(), 2 * frequences.size()) << oam;
  double gamma = 0, masse = 0;
  for (const auto& m : participations) {
    gamma = std::max(gamma, std::fabs(std::stod(m[1])));
    masse = std::max(masse, std::fabs(std::stod(m[2])));
  }
  for (const auto& m : participations) {
    const double g = std::fabs(std::stod(m[1])), me = std::fabs(std::stod(m[2]));
    EXPECT_TRUE(g == 0 || g > 1e-9 * gamma) << m[1] << "\n" << oam;
    EXPECT_TRUE(me == 0 || me > 1e-9 * masse) << m[2] << "\n" << oam;
    if (g == 0) {
      EXPECT_EQ(m[1].find('-'), std::string::npos) << oam;
    }
  }
}
