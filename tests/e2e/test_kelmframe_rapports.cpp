// kelmframe's modal masses report on the installed portal: its frequencies
// and pulsations are those of the modes file, and a mode's round-off along
// a direction is written 0, not as a participation; the largest
// displacement at the nodes and along the beams, each named.
#include "e2e.h"

#include "test/pilote.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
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

TEST_F(Kelmframe_rapports, Deplacement_maximal_aux_noeuds_et_le_long_des_poutres) {
  // The portal's permanent case: 10 kN/m on the 6 m girder (IPE 300,
  // Iz = 8.356e-5 m4) between 4 m columns (HEA 200, Iz = 3.692e-5 m4,
  // A = 5.383e-3 m2) pinned at their feet, E = 210 GPa. The knee moment
  // is qL^2 / (4 (3 + 2k)), k = Ib h / (Ic L); the girder's middle goes down
  // by 5qL^4 / 384EI - M L^2 / 8EI on top of the columns' shortening qL h / 2EA.
  const double q = 1e4, L = 6, h = 4, E = 2.1e11, Ib = 8.356e-5, Ic = 3.692e-5, A = 5.383e-3;
  const double k = Ib * h / (Ic * L), M = q * L * L / (4 * (3 + 2 * k));
  const double milieu = 5 * q * std::pow(L, 4) / (384 * E * Ib) - M * L * L / (8 * E * Ib) + q * L / 2 * h / (E * A);
  fs::copy_file(path(KELM_BIN_DIR) / "exemples" / "portique_plan.por", sortie / "portique_plan.por");
  const auto r =
      Lancer_script("kelmframe",
                    Ecrire_script("maximum",
                                  "attendre_fenetre kelm_vx_6.15_ossatures\ncible kelm_vx_6.15_ossatures\n"
                                  "enregistrer @SORTIE@/portique_plan.por\ncommande 216\n"
                                  "dialogue \"Choix des r\" | ligne 101 0 | appuyer 1\ncommande 214\n"
                                  // Asked over the energy diagram, then over the deformed shape.
                                  "cible kelm_vx_6.15_ossatures\ncommande 393\nattendre\ncommande 571\nattendre\n"
                                  "texte_barre @SORTIE@/barre.txt\ncible kelm_vx_6.15_fenetre_dessin\n"
                                  "image @SORTIE@/sur_energie.png\ncible kelm_vx_6.15_ossatures\n"
                                  "commande 218\nattendre\ncommande 571\nattendre\ncible kelm_vx_6.15_fenetre_dessin\n"
                                  "image @SORTIE@/sur_deformee.png\ncible kelm_vx_6.15_ossatures\n"
                                  "dialogue \"Rapport des r\" | appuyer 1\ncommande 563\n"
                                  "attendre_programmes\nfermer\n"),
                    "portique_plan.por", 120);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  // The status bar's is along the beams, and says so (its texts in CP1252).
  const std::string barre = Lire(sortie / "barre.txt");
  const std::string le_long = "D\xE9placement total maximal le long des poutres = ";
  const std::size_t b = barre.find(le_long);
  ASSERT_NE(b, std::string::npos) << barre;
  const std::vector<std::string> mots = Mots(barre.substr(b + le_long.size()));
  ASSERT_GE(mots.size(), 6u) << barre;
  EXPECT_NEAR(std::stod(mots[0]), milieu, 1e-3 * milieu) << barre;
  EXPECT_EQ(mots[2] + " " + mots[3], "poutre 2") << barre;
  EXPECT_EQ(mots[5], "3.000") << barre;
  // The mark goes with the deformed shape, whichever diagram was on view.
  const auto energie = kelm_plateforme::pilote::Lire_image_png((sortie / "sur_energie.png").string());
  const auto deformee = kelm_plateforme::pilote::Lire_image_png((sortie / "sur_deformee.png").string());
  ASSERT_FALSE(deformee.Vide());
  EXPECT_TRUE(energie.pixels == deformee.pixels);
  // The report gives both, each named, the largest along the beams with the
  // status bar's value.
  std::string noeuds, poutres;
  for (int i = 0; i < 100 && !fs::exists(racine / "rapport.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (const std::string& l : Lignes(Lire(racine / "rapport.txt"))) {
    if (l.rfind("Déplacement total maximal aux noeuds :", 0) == 0) noeuds = l;
    if (l.rfind("Déplacement total maximal le long des poutres :", 0) == 0) poutres = l;
  }
  const std::vector<std::string> n = Mots(noeuds), p = Mots(poutres);
  ASSERT_EQ(n.size(), 12u) << noeuds;
  EXPECT_EQ(n[7] + " " + n[8] + " " + n[9] + " " + n[10], "m [ Noeud 2") << noeuds;
  // The knee goes down by the column's shortening and sideways by half the
  // girder's, under the thrust M / h.
  const double genou = std::hypot(q * L / 2 * h / (E * A), M / h * L / (2 * E * A));
  EXPECT_NEAR(std::stod(n[6]), genou, 1e-2 * genou) << noeuds;
  ASSERT_EQ(p.size(), 19u) << poutres;
  EXPECT_NEAR(std::stod(p[8]), std::stod(mots[0]), 1e-3 * milieu) << poutres;
  EXPECT_NEAR(std::stod(p[8]), milieu, 1e-3 * milieu) << poutres;
  EXPECT_EQ(p[11] + " " + p[12] + " " + p[16], "Poutre 2 3.000") << poutres;
}
