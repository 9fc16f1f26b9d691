// kelmsolid from start to quit on the model files of its tests: a thick
// cylinder computed and checked against Lame, a slender cantilever's modes
// against beam theory, each problem kind saved and read back to the same
// file, the load cases compacted, 21 cases, older files, and the reports
// against their golden copies.
#include "e2e.h"

#include <unistd.h>

#include <cmath>
#include <map>
#include <regex>
#include <vector>

namespace {

using kelm_e2e::Cp1252;
using kelm_e2e::Lignes;
using kelm_e2e::Lire;
using kelm_e2e::Reels;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

const path& modeles = kelm_e2e::modeles_kelmsolid;

// The lines that change from one save to the next (date, time) masked.
std::string Masquer(const std::string& texte) {
  std::string r;
  bool masque = false;
  for (const std::string& l : Lignes(texte)) {
    r += (masque ? std::string("<masque>") : l) + "\n";
    masque = l == "$date" || l == "$HEURE" || l == "$nom du fichier";
  }
  return r;
}

// A node of the "$NOEUDS" block at (x, y); 0 when none.
int Noeud_en(const std::string& cal, double x, double y) {
  const std::vector<std::string> l = Lignes(cal);
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i] == "$NOEUDS") {
      const int n = std::stoi(l[i + 1]);
      for (int k = 1; k <= n; ++k) {
        const std::vector<double> v = Reels(l[i + 1 + static_cast<std::size_t>(k)]);
        if (std::fabs(v[1] - x) < 1e-9 && std::fabs(v[2] - y) < 1e-9) return k;
      }
    }
  return 0;
}

std::size_t Compter(const std::string& texte, const std::string& motif) {
  std::size_t n = 0;
  for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

class Kelmsolid : public kelm_e2e::Kelmsolid_cas {
 protected:
  void SetUp() override {
    Kelmsolid_cas::SetUp();
    Copier(modeles, [](const path& p) { return p.extension() == ".cal"; });
  }
};

}  // namespace

// Thick cylinder a = 1, b = 2 under p = 1 MPa, ends held: u(a) = (1 + nu)
// p a^2 / (E (b^2 - a^2)) ((1 - 2 nu) + b^2 / a^2), s_r(a) = -p,
// s_t(a) = 5p/3, s_t(b) = 2p/3.
TEST_F(Kelmsolid, Cylindre_de_Lame_calcule_lu_et_rapporte) {
  const auto r = Lancer_sur("lame.cal",
                            "enregistrer @S@/lame.cal\ncommande 216\ncommande 214\nimage @S@/deformee.png\n"
                            "dialogue \"Rapport des résultats\" | appuyer 1\ncommande 147\n");
  Sans_surprise(r);
  const std::string cal = Lire(sortie / "lame.cal"), E1 = Lire(sortie / "lame.E1");
  ASSERT_FALSE(E1.empty());
  const double p = 1e6, E = 2.1e11, nu = 0.3;
  const int a = Noeud_en(cal, 1, 0.05), b = Noeud_en(cal, 2, 0.05);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  const std::vector<double> ra = Resultat_noeud(E1, a), rb = Resultat_noeud(E1, b);
  ASSERT_EQ(ra.size(), 7u);
  ASSERT_EQ(rb.size(), 7u);
  const double u = (1 + nu) * p / (E * 3) * ((1 - 2 * nu) + 4);
  EXPECT_NEAR(ra[0], u, 0.005 * u);
  EXPECT_NEAR(ra[3], -p, 0.01 * p);
  EXPECT_NEAR(ra[5], 5 * p / 3, 0.01 * 5 * p / 3);
  EXPECT_NEAR(rb[5], 2 * p / 3, 0.01 * 2 * p / 3);
  // The results report of case 1: the state of the static results.
  const std::string rapport = Rapport();
  EXPECT_NE(rapport.find("Sommes des efforts"), std::string::npos) << rapport;
  EXPECT_GT(fs::file_size(sortie / "deformee.png"), 600u);
}

// L = 10, H = 0.5 steel cantilever: f1 = 1.8751^2 / (2 pi L^2) sqrt(EI / rho A),
// f2 = 4.6941^2 / (2 pi L^2) sqrt(EI / rho A).
TEST_F(Kelmsolid, Modes_d_une_console_et_leur_rapport) {
  const auto r = Lancer_sur("console.cal",
                            "dialogue \"Paramètres des modes propres\" | appuyer 1\nenregistrer @S@/console.cal\n"
                            "commande 217\ndialogue \"Choix des résultats\" | ligne 101 1 | appuyer 1\ncommande 214\n"
                            "image @S@/mode.png\ncommande 147\n");
  Sans_surprise(r);
  const std::vector<std::string> ed = Lignes(Lire(sortie / "console.ed"));
  std::vector<double> f;
  for (std::size_t i = 0; i + 1 < ed.size(); ++i)
    if (ed[i] == "frequence") f.push_back(Reels(ed[i + 1]).at(0));
  ASSERT_EQ(f.size(), 3u);
  const double c = std::sqrt(2e11 * 0.5 * 0.5 / 12 / 7800) / (2 * M_PI * 100);
  EXPECT_NEAR(f[0], 1.8751 * 1.8751 * c, 0.01 * 1.8751 * 1.8751 * c);
  EXPECT_NEAR(f[1], 4.6941 * 4.6941 * c, 0.02 * 4.6941 * 4.6941 * c);
  EXPECT_TRUE(fs::exists(sortie / "console.eam"));
  const std::string rapport = Rapport();
  for (int m = 1; m <= 3; ++m)
    EXPECT_NE(rapport.find("Mode propre " + std::to_string(m)), std::string::npos) << rapport;
  char frequence[32];
  std::snprintf(frequence, sizeof frequence, "%10.3f Hz", f[0]);
  EXPECT_NE(rapport.find(std::string("Fréquence = ") + frequence), std::string::npos) << rapport;
}

// Every block of each kind: saved, read back and saved again, the file is
// the same but its time lines.
TEST_F(Kelmsolid, Aller_retour_des_quatre_types) {
  for (const char* type : {"1", "3", "5", "11"}) {
    SCOPED_TRACE(type);
    const std::string n = type;
    const auto r = Lancer_sur("complet" + n + ".cal",
                              "enregistrer @S@/copie" + n + ".cal\ncommande 143\nouvrir @S@/copie" + n +
                                  ".cal\ncommande 145\nenregistrer @S@/copie" + n + "_2.cal\ncommande 143\n");
    Sans_surprise(r);
    const std::string copie = Lire(sortie / ("copie" + n + ".cal"));
    ASSERT_FALSE(copie.empty());
    EXPECT_EQ(Masquer(Lire(sortie / ("copie" + n + "_2.cal"))), Masquer(copie));
    for (const char* bloc : {"$repere", "$points a mailler", "$liaisons", "$symetrie", "$combinaisons", "$masses"})
      EXPECT_NE(copie.find(bloc), std::string::npos) << bloc;
    EXPECT_EQ(Compter(copie, "$cas de charges"), 3u);
    EXPECT_EQ(copie.find("$modes propres") != std::string::npos, n == "1" || n == "3");
    if (n == "11") {
      EXPECT_NE(copie.find("$PROBLEME\nsection droite\n"), std::string::npos);
    }
  }
}

// Cases 1 (empty), 2 and 3 become 1 and 2, and the combination of 2 and 3
// follows them.
TEST_F(Kelmsolid, Cas_vides_compactes) {
  Sans_surprise(Lancer_sur("cas.cal", "commande 114\nenregistrer @S@/compacte.cal\ncommande 143\n"));
  const std::string t = Lire(sortie / "compacte.cal");
  EXPECT_EQ(Compter(t, "$cas de charges"), 2u);
  EXPECT_NE(t.find("$cas de charges\n1\nnodales\n1\n"), std::string::npos) << t;
  EXPECT_NE(t.find("$cas de charges\n2\nnodales\n1\n"), std::string::npos) << t;
  const std::string combinaisons = t.substr(t.find("$combinaisons"));
  const std::string attendu = Lire(sortie / "cas.cal").substr(Lire(sortie / "cas.cal").find("$combinaisons"));
  EXPECT_NE(combinaisons, attendu);
  EXPECT_EQ(Compter(combinaisons, " 3 "), 0u) << combinaisons;
}

// A file of more cases than the window addresses is refused whole, its
// 21st case being one the model cannot hold; with 20 cases a new case
// changes nothing.
TEST_F(Kelmsolid, Vingt_cas_au_plus) {
  Sans_surprise(Lancer_sur("vingt_et_un.cal", "enregistrer @S@/vide.cal\ncommande 143\n",
                           "message OK \"vingt_et_un.cal refusé : plus de 20 cas de charges\"\n"));
  EXPECT_EQ(Compter(Lire(sortie / "vide.cal"), "$cas de charges"), 0u);
  // The same file without its 21st case, the last of its blocks.
  const std::string t21 = Lire(sortie / "vingt_et_un.cal");
  std::ofstream(sortie / "vingt.cal", std::ios::binary)
      << t21.substr(0, t21.rfind("$cas de charges")) + "$fin du fichier\n";
  Sans_surprise(Lancer_sur("vingt.cal", "commande 227\nenregistrer @S@/vingt_lu.cal\ncommande 143\n"));
  const std::string t = Lire(sortie / "vingt_lu.cal");
  EXPECT_EQ(Compter(t, "$cas de charges"), 20u);
  EXPECT_EQ(t.find("2.100000E+02"), std::string::npos);
}

// A file without "$SI unites" holds millimetres; a version-4 file's
// eigenvalue block is not read.
TEST_F(Kelmsolid, Fichiers_anciens) {
  Sans_surprise(Lancer_sur("millimetres.cal", "enregistrer @S@/metres.cal\ncommande 143\n"));
  EXPECT_EQ(Noeud_en(Lire(sortie / "metres.cal"), 2, 1), Noeud_en(Lire(sortie / "millimetres.cal"), 2000, 1000));
  Sans_surprise(Lancer_sur("version4.cal", "enregistrer @S@/version6.cal\ncommande 143\n"));
  const std::string v6 = Lire(sortie / "version6.cal");
  EXPECT_NE(v6.find("$modes propres\nnombre 1\n"), std::string::npos) << v6;
}

// A save that cannot be put in place says so and keeps the old file with
// its results.
TEST_F(Kelmsolid, Dossier_en_lecture_seule) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold this user";
  const path dossier = sortie / "lecture_seule";
  fs::create_directories(dossier);
  fs::copy_file(sortie / "sept.cal", dossier / "sept.cal");
  std::ofstream(dossier / "sept.E1") << "$debut\n";
  const std::string avant = Lire(dossier / "sept.cal");
  fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  const auto r = kelm_plateforme::outils::Lancer_programme(
      {std::string(KELM_BIN_DIR) + "/kelmsolid", (dossier / "sept.cal").string()}, Environnement([&] {
        const path s = racine / "script.txt";
        std::ofstream(s) << "attendre_fenetre kelm_vx_6.15_elasticite\ncible kelm_vx_6.15_elasticite\n"
                         << "message OK\nenregistrer " << (dossier / "sept.cal").string()
                         << "\ncommande 143\ncible kelm_vx_6.15_elements_finis\nfermer\n";
        return s;
      }()),
      60);
  fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::replace);
  Sans_surprise(r);
  EXPECT_EQ(Lire(dossier / "sept.cal"), avant);
  EXPECT_TRUE(fs::exists(dossier / "sept.E1"));
}

// The reports against their golden copies: the model with a spring line,
// the units of axisymmetry and the data of a cross-section; the results of
// seven nodes.
TEST_F(Kelmsolid, Rapports_du_modele) {
  for (const char* type : {"1", "3", "11"}) {
    SCOPED_TRACE(type);
    Sans_surprise(Lancer_sur(std::string("complet") + type + ".cal",
                             "dialogue \"Rapport des données\" | appuyer 1\ncommande 147\n"));
    Comparer_au_modele(std::string("rapport_modele_") + type + ".txt");
  }
  // Imposed temperatures of a heat run.
  Sans_surprise(Lancer_sur("chauffee.cal", "dialogue \"Rapport des données\" | appuyer 1\ncommande 147\n"));
  Comparer_au_modele("rapport_modele_chauffee.txt");
}

TEST_F(Kelmsolid, Rapports_des_resultats) {
  Sans_surprise(Lancer_sur("sept.cal", "dialogue \"Rapport des données\" | appuyer 1\ncommande 147\n"));
  Comparer_au_modele("rapport_modele_sept.txt");
  Sans_surprise(Lancer_sur("sept.cal",
                           "enregistrer @S@/sept.cal\ncommande 216\ncommande 214\n"
                           "dialogue \"Rapport des résultats\" | appuyer 1\ncommande 147\n"));
  Comparer_au_modele("rapport_resultats_sept.txt");
}

// A plate held at every node and heated by 50 K: the heat run, then the
// static case on its temperatures, sigma = -E alpha dT / (1 - nu) both ways.
TEST_F(Kelmsolid, Thermo_elasticite_d_une_plaque_tenue) {
  Sans_surprise(Lancer_sur("chauffee.cal", "enregistrer @S@/chauffee.cal\ncommande 216\n"));
  EXPECT_TRUE(fs::exists(sortie / "chauffee.et"));
  const std::string E1 = Lire(sortie / "chauffee.E1");
  ASSERT_FALSE(E1.empty());
  const double s = -2e11 * 1.2e-5 * 50 / (1 - 0.3);
  for (int n = 1; n <= 6; ++n) {
    const std::vector<double> r = Resultat_noeud(E1, n);
    ASSERT_EQ(r.size(), 7u) << n;
    EXPECT_NEAR(r[2], s, 1e-6 * std::fabs(s)) << n;
    EXPECT_NEAR(r[3], s, 1e-6 * std::fabs(s)) << n;
  }
}

// A heat run that fails starts no static run: no ".E1".
TEST_F(Kelmsolid, Echec_du_calcul_thermique_sans_statique) {
  Sans_surprise(Lancer_sur("chauffee_echec.cal",
                           "enregistrer @S@/chauffee_echec.cal\nmessage OK \"Charge thermique sur le noeud 99, "
                           "absent du maillage\"\ncommande 216\n"));
  EXPECT_FALSE(fs::exists(sortie / "chauffee_echec.E1"));
  EXPECT_FALSE(fs::exists(sortie / "chauffee_echec.et"));
}

// A square section of side a: J = 0.140577 a^4, I = a^4 / 12; the
// properties report after the section run.
TEST_F(Kelmsolid, Proprietes_d_une_section_carree) {
  Sans_surprise(Lancer_sur("carre.cal", "enregistrer @S@/carre.cal\ncommande 216\ncommande 214\ncommande 147\n"));
  const double a = 0.1, G = 2e11 / 2.6;
  const std::vector<std::string> es = Lignes(Lire(sortie / "carre.es"));
  double GJ = 0;
  for (std::size_t i = 0; i + 1 < es.size(); ++i)
    if (es[i] == "$torsion") GJ = Reels(es[i + 1]).at(0);
  EXPECT_NEAR(GJ / G, 0.140577 * std::pow(a, 4), 0.005 * 0.140577 * std::pow(a, 4));
  const std::string rapport = Rapport();
  const std::size_t j = rapport.find("Constante de torsion J");
  ASSERT_NE(j, std::string::npos) << rapport;
  EXPECT_NEAR(std::stod(rapport.substr(rapport.find('=', j) + 1)), 0.140577 * std::pow(a, 4),
              0.005 * 0.140577 * std::pow(a, 4));
  const std::size_t i = rapport.find("IYY  = ");
  ASSERT_NE(i, std::string::npos) << rapport;
  EXPECT_NEAR(std::stod(rapport.substr(i + 7)), std::pow(a, 4) / 12, 1e-4 * std::pow(a, 4) / 12);
  // The square is symmetric about both axes: its Wagner coefficients, its
  // cross shear factors and its centres are round-off, written 0 unsigned.
  for (const char* debut : {"   BETAY  = ", "   BETAZ  = ", "   BETAW  = ", "   kYZ = ", "   kZY = "}) {
    const std::size_t k = rapport.find(debut);
    ASSERT_NE(k, std::string::npos) << debut << rapport;
    EXPECT_EQ(std::stod(rapport.substr(k + std::string(debut).size())), 0.0) << rapport.substr(k, 40);
  }
  static const std::regex zero_signe("(^|[^0-9.])-0\\.0+([^0-9E]|$)");
  for (const std::string& l : Lignes(rapport)) EXPECT_FALSE(std::regex_search(l, zero_signe)) << l;
}

// A half section on its symmetry line x = 0, opened and computed: the whole
// 0.1 x 0.2 section's values, E Iz = E b^3 h / 12 with the neutral axis on
// the line and J = 0.2287 h b^3; saved again, the model is the same.
TEST_F(Kelmsolid, Demi_section_ouverte_sur_sa_ligne_de_symetrie) {
  const std::string avant = Lire(sortie / "demi_section.cal");
  ASSERT_NE(avant.find("\nxzs  0.000000E+00 1\n"), std::string::npos);
  Sans_surprise(Lancer_sur("demi_section.cal",
                           "enregistrer @S@/demi_section.cal\ncommande 216\n"
                           "enregistrer @S@/encore.cal\ncommande 143\n"));
  const std::vector<std::string> es = Lignes(Lire(sortie / "demi_section.es"));
  std::map<std::string, std::vector<double>> v;
  for (std::size_t i = 0; i + 1 < es.size(); ++i)
    if (!es[i].empty() && es[i][0] == '$') v[es[i]] = Reels(es[i + 1]);
  const double b = 0.1, h = 0.2, E = 2.6;
  ASSERT_EQ(v["$axe neutre"].size(), 2u);
  EXPECT_EQ(v["$axe neutre"][0], 0);
  EXPECT_NEAR(v["$hfz"].at(0), E * b * b * b * h / 12, 1e-5 * E * b * b * b * h / 12);
  EXPECT_NEAR(v["$hfy"].at(0), E * b * h * h * h / 12, 1e-5 * E * b * h * h * h / 12);
  EXPECT_NEAR(v["$torsion"].at(0), 0.2287 * h * b * b * b, 0.01 * 0.2287 * h * b * b * b);
  const std::string apres = Lire(sortie / "encore.cal");
  ASSERT_NE(apres.find("$PROBLEME"), std::string::npos);
  EXPECT_EQ(apres.substr(apres.find("$PROBLEME")), avant.substr(avant.find("$PROBLEME")));
}

// A transient run of a slab: ".ett" holds the start and each of the ten
// steps, the left side reaches 400 K; the thermal results report follows.
TEST_F(Kelmsolid, Plaque_en_regime_transitoire) {
  Sans_surprise(
      Lancer_sur("transitoire.cal", "enregistrer @S@/transitoire.cal\ncommande 216\ncommande 214\ncommande 147\n"));
  const std::string ett = Lire(sortie / "transitoire.ett");
  EXPECT_EQ(Compter(ett, "\n$pas "), 11u);
  const std::size_t dernier = ett.find("$pas 10 ");
  ASSERT_NE(dernier, std::string::npos);
  const std::vector<std::string> l = Lignes(ett.substr(dernier));
  EXPECT_NEAR(Reels(l.at(1)).at(0), 400, 1e-9);
  const std::string rapport = Rapport();
  EXPECT_NE(rapport.find("Températures et flux de chaleur aux noeuds"), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("\n  10 "), std::string::npos) << rapport;
}

// A transient history emptied or overwritten after the run: the Results
// command says it cannot take it, naming the file, and shows the rest.
TEST_F(Kelmsolid, Historique_transitoire_illisible_nomme) {
  Sans_surprise(Lancer_sur("transitoire.cal", "enregistrer @S@/transitoire.cal\ncommande 216\n"));
  ASSERT_TRUE(fs::exists(sortie / "transitoire.ett"));
  const struct {
    const char* nom;
    std::string contenu;
  } cas[] = {{"vide", ""},
             {"binaire", std::string("\x7f"
                                     "ELF\x02\x01\0\0\xff\xfe\n\x01\x02",
                                     13)}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::ofstream(sortie / "transitoire.ett", std::ios::binary) << c.contenu;
    const std::string boite = "Historique des températures refusé : " + (sortie / "transitoire.ett").string();
    Sans_surprise(Lancer_sur("transitoire.cal", "message OK \"" + boite + "\"\ncommande 214\n"));
  }
}

// A model file that names no problem: the problem dialog asks it, each
// click setting the kind.
TEST_F(Kelmsolid, Probleme_demande_a_la_lecture) {
  std::string t = Lire(sortie / "sept.cal");
  const std::string mot = "$PROBLEME\nCONTRAINTES PLANES\n";
  ASSERT_NE(t.find(mot), std::string::npos);
  t.replace(t.find(mot), mot.size(), "$PROBLEME\n");
  std::ofstream(sortie / "sans_probleme.cal", std::ios::binary) << t;
  Sans_surprise(Lancer_sur("sans_probleme.cal", "enregistrer @S@/avec_probleme.cal\ncommande 143\n",
                           "dialogue \"Définir le problème\" | appuyer 103 | appuyer 1\n"));
  EXPECT_NE(Lire(sortie / "avec_probleme.cal").find("$PROBLEME\nDEFORMATIONS PLANES\n"), std::string::npos);
}

// A fin with an insulated tip: T(x) = Ta + (Tb - Ta) cosh(m (L - x)) /
// cosh(m L), m^2 = 2 h / (k H).
TEST_F(Kelmsolid, Profil_de_temperature_d_une_ailette) {
  Sans_surprise(Lancer_sur("ailette.cal", "enregistrer @S@/ailette.cal\ncommande 216\n"));
  const std::string cal = Lire(sortie / "ailette.cal"), et = Lire(sortie / "ailette.et");
  ASSERT_FALSE(et.empty());
  const double L = 0.1, m = std::sqrt(2 * 100 / (50 * 0.005));
  for (double x : {0.0, 0.025, 0.05, 0.1}) {
    const int n = Noeud_en(cal, x, 0);
    ASSERT_GT(n, 0) << x;
    const double T = 300 + 100 * std::cosh(m * (L - x)) / std::cosh(m * L);
    EXPECT_NEAR(Resultat_noeud(et, n).at(0), T, 0.002 * (T - 300)) << x;
  }
}
