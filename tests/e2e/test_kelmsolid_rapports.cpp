// kelmsolid's results reports on the installed examples in every stress
// unit: each value of every table a word of its own, no round-off written
// as a value, no signed zero, and the sums of forces with their unit.
#include "e2e.h"

#include <cmath>
#include <regex>
#include <vector>

namespace {

using kelm_e2e::Lignes;
using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

const path exemples = path(KELM_BIN_DIR) / "exemples";

std::vector<std::string> Mots(const std::string& ligne) {
  std::istringstream in(ligne);
  std::vector<std::string> m;
  for (std::string w; in >> w;) m.push_back(w);
  return m;
}

// The lines of the table whose heading line holds every one of the texts:
// from the line after the blank one that follows the heading to the next
// blank line.
std::vector<std::string> Tableau(const std::string& rapport, const std::vector<std::string>& tetes) {
  const std::vector<std::string> l = Lignes(rapport);
  for (std::size_t i = 0; i + 1 < l.size(); ++i) {
    bool tout = true;
    for (const std::string& t : tetes) tout = tout && l[i].find(t) != std::string::npos;
    if (!tout) continue;
    std::vector<std::string> lignes;
    for (std::size_t k = i + 2; k < l.size() && !l[k].empty(); ++k) lignes.push_back(l[k]);
    return lignes;
  }
  ADD_FAILURE() << "no table headed by " << tetes.front() << " in\n" << rapport;
  return {};
}

// Every line of the table has n words (the last one may have fewer when the
// table sets several nodes on a line).
void Mots_par_ligne(const std::vector<std::string>& lignes, const std::vector<std::size_t>& n,
                    bool derniere_courte = false) {
  ASSERT_FALSE(lignes.empty());
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const std::size_t attendu = n[i % n.size()];
    if (derniere_courte && i + 1 == lignes.size()) EXPECT_LE(Mots(lignes[i]).size(), attendu) << lignes[i];
    else EXPECT_EQ(Mots(lignes[i]).size(), attendu) << lignes[i];
  }
}

void Sans_zero_signe(const std::string& rapport) {
  static const std::regex zero_signe("(^|[^0-9.])-0\\.0+([^0-9E]|$)");
  for (const std::string& l : Lignes(rapport)) EXPECT_FALSE(std::regex_search(l, zero_signe)) << l;
}

// A sum of forces: its value, and its unit after it.
void Somme(const std::string& rapport, const std::string& debut, const std::string& unite, double plus_grande) {
  for (const std::string& l : Lignes(rapport))
    if (l.rfind(debut, 0) == 0) {
      const std::vector<std::string> m = Mots(l.substr(debut.size()));
      ASSERT_GE(m.size(), 2u) << l;
      EXPECT_EQ(m[1], unite) << l;
      const double v = std::fabs(std::stod(m[0]));
      EXPECT_TRUE(v == 0 || v > 1e-9 * plus_grande) << l;
      return;
    }
  ADD_FAILURE() << "no line " << debut << " in\n" << rapport;
}

class Kelmsolid_rapports : public kelm_e2e::Kelmsolid_cas {
 protected:
  // The units of the finite-element program set in the data folder's ini.
  void Unites(const std::string& longueur, const std::string& force, const std::string& contrainte) {
    const path ini = donnees / "kelmdat.ini";
    std::string texte, section;
    for (const std::string& l : Lignes(Lire(ini))) {
      if (!l.empty() && l[0] == '[') section = l;
      std::string ligne = l;
      if (section == "[elements_finis]") {
        if (l.rfind("longueur=", 0) == 0) ligne = "longueur=" + longueur;
        if (l.rfind("force=", 0) == 0) ligne = "force=" + force;
        if (l.rfind("contrainte=", 0) == 0) ligne = "contrainte=" + contrainte;
      }
      texte += ligne + "\n";
    }
    std::ofstream(ini, std::ios::binary) << texte;
  }
  // The example computed and its results report written; its header names
  // the data file saved, extension and all.
  std::string Rapport_de(const std::string& exemple, const std::string& dialogue) {
    fs::copy_file(exemples / exemple, sortie / exemple, fs::copy_options::overwrite_existing);
    fs::remove(racine / "rapport.txt");
    Sans_surprise(Lancer_sur(
        exemple, "enregistrer @S@/" + exemple + "\ncommande 216\ncommande 214\n" + dialogue + "commande 147\n"));
    const std::string r = Rapport();
    EXPECT_NE(r.find("Fichier de données : " + (sortie / exemple).string() + "\n"), std::string::npos) << r;
    return r;
  }
};

}  // namespace

// The plate with a hole pulled at 1 MPa: stresses up to 3 MPa, written
// -1092057.66 in Pa, as wide as their column.
TEST_F(Kelmsolid_rapports, Colonnes_separees_dans_toutes_les_unites) {
  const struct {
    const char *longueur, *force, *contrainte;
  } unites[] = {
      {"m", "N", "Pa"}, {"mm", "daN", "N/m2"}, {"cm", "kN", "MPa"}, {"mm", "N", "N/mm2"}, {"m", "kN", "daN/mm2"}};
  for (const auto& u : unites) {
    SCOPED_TRACE(u.contrainte);
    Unites(u.longueur, u.force, u.contrainte);
    const std::string r = Rapport_de("plaque_trouee.cal", "dialogue \"Rapport des résultats\" | appuyer 1\n");
    ASSERT_FALSE(r.empty());
    Mots_par_ligne(Tableau(r, {"Angle", "Tresca", "Mises", "Delta"}), {4, 7});
    Mots_par_ligne(Tableau(r, {"dx", "dy", "Noeud", "    Noeud"}), {9}, true);
    const std::vector<std::string> reactions = Tableau(r, {"Rx", "Ry"});
    Mots_par_ligne(reactions, {3});
    double plus_grande = 0;
    for (const std::string& l : reactions)
      for (std::size_t k = 1; k < 3; ++k) plus_grande = std::max(plus_grande, std::fabs(std::stod(Mots(l).at(k))));
    Somme(r, "  Fx = ", u.force, plus_grande);
    Somme(r, "  Fy = ", u.force, plus_grande);
    Sans_zero_signe(r);
  }
}

// The thick cylinder's ends are held: its axial displacements are round-off,
// and so is their largest value.
TEST_F(Kelmsolid_rapports, Cylindre_deplacements_axiaux_nuls) {
  const std::string r = Rapport_de("cylindre_epais.cal", "dialogue \"Rapport des résultats\" | appuyer 1\n");
  ASSERT_FALSE(r.empty());
  for (const std::string& l : Tableau(r, {"dr", "dz", "Noeud"})) {
    const std::vector<std::string> m = Mots(l);
    for (std::size_t k = 2; k < m.size(); k += 3) EXPECT_EQ(std::stod(m[k]), 0.0) << l;
  }
  bool trouve = false;
  for (const std::string& l : Lignes(r))
    if (l.find(" z : ") != std::string::npos) {
      trouve = true;
      EXPECT_EQ(std::stod(l.substr(l.find(" z : ") + 5)), 0.0) << l;
    }
  EXPECT_TRUE(trouve) << r;
  Sans_zero_signe(r);
}

// Heat through a wall: the flux along the wall is round-off at every node.
TEST_F(Kelmsolid_rapports, Flux_de_chaleur_sans_residu) {
  const std::string r = Rapport_de("mur_thermique.cal", "");
  ASSERT_FALSE(r.empty());
  const std::vector<std::string> t = Tableau(r, {"Fx", "Fy"});
  Mots_par_ligne(t, {5});
  for (const std::string& l : t) EXPECT_EQ(std::stod(Mots(l).at(3)), 0.0) << l;
  Sans_zero_signe(r);
}

// The slab's deflections in mm, its moments and stresses in every unit.
TEST_F(Kelmsolid_rapports, Plaque_colonnes_separees) {
  fenetre = "kelm_vx_6.15_plaques";
  for (const char* contrainte : {"Pa", "MPa"}) {
    SCOPED_TRACE(contrainte);
    Unites("mm", "N", contrainte);
    const std::string r = Rapport_de("dalle.pla", "dialogue \"Rapport des résultats\" | appuyer 1\n");
    ASSERT_FALSE(r.empty());
    Mots_par_ligne(Tableau(r, {"SXX", "SYY", "Angle", "Mises"}), {7, 5});
    Mots_par_ligne(Tableau(r, {"dz", "rotx", "roty"}), {8}, true);
    Mots_par_ligne(Tableau(r, {"Rz", "Mx", "My"}), {4});
    Sans_zero_signe(r);
  }
}
