// kelmsolid's plate window from start to quit on the plate models of its
// tests: the model file saved and read back, its older forms, a quarter of
// a simply supported square against the Navier series and its first mode,
// the three reports against their golden copies.
#include "e2e.h"

#include <unistd.h>

#include <cmath>
#include <iterator>
#include <numbers>
#include <regex>
#include <vector>

namespace {

using kelm_e2e::Lignes;
using kelm_e2e::Lire;
using kelm_e2e::Reels;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

const path& modeles = kelm_e2e::modeles_kelmsolid;

// The model's blocks from "$HEURE" on, its time stamp masked.
std::string Blocs(const std::string& texte) {
  const std::size_t debut = texte.find("$HEURE");
  if (debut == std::string::npos) return std::string();
  std::string r;
  bool heure = false;
  for (const std::string& l : Lignes(texte.substr(debut))) {
    r += (heure ? std::string("<heure>") : l) + "\n";
    heure = l == "$HEURE";
  }
  return r;
}

class Kelmsolid_plaques : public kelm_e2e::Kelmsolid_cas {
 protected:
  Kelmsolid_plaques() {
    fenetre = "kelm_vx_6.15_plaques";
    bruit = 1e-6;
  }
  void SetUp() override {
    Kelmsolid_cas::SetUp();
    Copier(modeles, [](const path& p) {
      return (p.extension() == ".pla" || p.stem() == "non_si" || p.extension() == ".txt") &&
             p.filename().string().rfind("rapport", 0) != 0;
    });
  }
};

// Side a = 2 (the quarter [0, 1]^2 with two symmetry planes), h = 0.01,
// steel, q = -1000 Pa.
constexpr double E = 2.1e11, nu = 0.3, rho = 7800, h = 0.01, a = 2, q = -1000;
const double D = E * h * h * h / (12 * (1 - nu * nu));
constexpr int centre = 81;

}  // namespace

// Every block saved, read back and saved again: the same blocks but the
// time stamp, and the same as the file first read.
TEST_F(Kelmsolid_plaques, Aller_retour_du_fichier_pla) {
  Sans_surprise(Lancer_sur("complet.pla",
                           "enregistrer @S@/copie.pla\ncommande 143\nouvrir @S@/copie.pla\n"
                           "commande 145\nenregistrer @S@/copie_2.pla\ncommande 143\n"));
  const std::string copie = Lire(sortie / "copie.pla");
  ASSERT_FALSE(copie.empty());
  EXPECT_EQ(Blocs(Lire(sortie / "copie_2.pla")), Blocs(copie));
  EXPECT_EQ(Blocs(copie), Blocs(Lire(sortie / "complet.pla")));
  for (const char* bloc : {"$repere", "$points a mailler", "$LIAISONS", "$KIRCHHOFF", "$symetrie", "$combinaisons",
                           "$COE", "$modes propres", "$masses"})
    EXPECT_NE(copie.find(bloc), std::string::npos) << bloc;
  EXPECT_EQ(copie.substr(copie.size() - 16), "$fin du fichier\n");
}

// A file ending "$FIN" reads whole; a version-4 file's eigenvalue block is
// passed over.
TEST_F(Kelmsolid_plaques, Fichiers_anciens) {
  Sans_surprise(Lancer_sur("ancien.pla", "enregistrer @S@/ancien_lu.pla\ncommande 143\n"));
  EXPECT_EQ(Blocs(Lire(sortie / "ancien_lu.pla")), Blocs(Lire(sortie / "complet.pla")));
  Sans_surprise(Lancer_sur("version4.pla", "enregistrer @S@/version6.pla\ncommande 143\n"));
  const std::string v6 = Lire(sortie / "version6.pla");
  EXPECT_NE(v6.find("$modes propres\nnombre 1\n"), std::string::npos) << v6;
  EXPECT_NE(v6.find("$masses"), std::string::npos) << v6;
}

// A save that cannot be put in place keeps the old file and its results.
TEST_F(Kelmsolid_plaques, Dossier_en_lecture_seule) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold this user";
  const path dossier = sortie / "lecture_seule";
  fs::create_directories(dossier);
  fs::copy_file(sortie / "plaque.pla", dossier / "plaque.pla");
  std::ofstream(dossier / "plaque.p1") << "$debut\n";
  const std::string avant = Lire(dossier / "plaque.pla");
  fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  const auto r = Lancer_sur("lecture_seule/plaque.pla",
                            "message OK\nenregistrer " + (dossier / "plaque.pla").string() + "\ncommande 143\n");
  fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::replace);
  Sans_surprise(r);
  EXPECT_EQ(Lire(dossier / "plaque.pla"), avant);
  EXPECT_TRUE(fs::exists(dossier / "plaque.p1"));
}

// Whoever runs it: a save whose file cannot take the place of what holds
// its name fails, and the results of that name stay.
TEST_F(Kelmsolid_plaques, Enregistrement_impossible) {
  fs::create_directories(sortie / "occupe.pla" / "dedans");
  std::ofstream(sortie / "occupe.p1") << "$debut\n";
  Sans_surprise(Lancer_sur("plaque.pla",
                           "enregistrer @S@/occupe.pla\nmessage OK\ncommande 143\n"
                           "enregistrer @S@/apres.pla\ncommande 143\n"));
  EXPECT_TRUE(fs::is_directory(sortie / "occupe.pla"));
  EXPECT_TRUE(fs::exists(sortie / "occupe.p1"));
  // The model was not saved: it is still the document to save.
  EXPECT_FALSE(Lire(sortie / "apres.pla").empty());
}

// Calculer writes ".p1": the centre deflection is 0.00406 q a^4 / D; the
// results read back draw the oblique view. The modal run then keeps ".p1",
// writes ".pd" with f1 = (pi / a^2) sqrt(D / rho h) and ".pam", which
// command 693 opens.
TEST_F(Kelmsolid_plaques, Carre_appuye_statique_et_modal) {
  Sans_surprise(
      Lancer_sur("plaque.pla", "enregistrer @S@/plaque.pla\ncommande 216\ncommande 214\nimage @S@/oblique.png\n"));
  const std::vector<double> r = Resultat_noeud(Lire(sortie / "plaque.p1"), centre);
  ASSERT_GE(r.size(), 3u);
  const double w = 0.00406 * q * a * a * a * a / D;
  EXPECT_NEAR(r[0] / w, 1, 0.01);
  EXPECT_GT(fs::file_size(sortie / "oblique.png"), 600u);

  // The saved model and its static results stand: no save before the modes.
  Sans_surprise(Lancer_sur("plaque.pla",
                           "dialogue \"Paramètres des modes propres\" | appuyer 1\n"
                           "commande 217\ndialogue \"Choix des résultats\" | ligne 101 0 | appuyer 1\n"
                           "commande 214\nimage @S@/mode.png\ncommande 693\n"));
  const std::vector<std::string> pd = Lignes(Lire(sortie / "plaque.pd"));
  std::vector<double> f;
  for (std::size_t i = 0; i + 1 < pd.size(); ++i)
    if (pd[i] == "frequence") f.push_back(Reels(pd[i + 1]).at(0));
  ASSERT_EQ(f.size(), 2u);
  const double f1 = std::numbers::pi / (a * a) * std::sqrt(D / (rho * h));
  EXPECT_NEAR(f[0] / f1, 1, 0.02);
  // The editor reads the CP1252 result file as UTF-8.
  const std::string lu = Lire(racine / "rapport.txt");
  EXPECT_NE(lu.find("Masses généralisées"), std::string::npos) << lu;
  EXPECT_EQ(kelm_e2e::Cp1252(lu), Lire(sortie / "plaque.pam"));
  EXPECT_GT(fs::file_size(sortie / "mode.png"), 600u);
}

// The model, static and modal reports of a nine-node plate.
TEST_F(Kelmsolid_plaques, Rapports) {
  Sans_surprise(Lancer_sur("petite.pla", "dialogue \"Rapport des données\" | appuyer 1\ncommande 147\n"));
  Comparer_au_modele("rapport_plaque_modele.txt");
  Sans_surprise(Lancer_sur("petite.pla",
                           "enregistrer @S@/petite.pla\ncommande 216\ncommande 214\n"
                           "dialogue \"Rapport des résultats\" | appuyer 1\ncommande 147\n"));
  Comparer_au_modele("rapport_plaque_resultats.txt");
  Sans_surprise(Lancer_sur("petite.pla",
                           "dialogue \"Paramètres des modes propres\" | appuyer 1\ncommande 217\n"
                           "dialogue \"Choix des résultats\" | ligne 101 1 | appuyer 1\n"
                           "commande 214\ncommande 147\n"));
  Comparer_au_modele("rapport_plaque_modes.txt");
}

// The Kirchhoff command: the report names the elements DKT, and the
// deflection of the thicker plate changes, shear strain being left out.
TEST_F(Kelmsolid_plaques, Elements_de_Kirchhoff) {
  Sans_surprise(Lancer_sur("petite.pla", "enregistrer @S@/dst.pla\ncommande 216\n"));
  Sans_surprise(Lancer_sur("petite.pla",
                           "commande 395\ndialogue \"Rapport des données\" | appuyer 1\ncommande 147\n"
                           "enregistrer @S@/dkt.pla\ncommande 216\n"));
  const std::string rapport = Lire(racine / "rapport.txt");
  EXPECT_NE(rapport.find("DKT"), std::string::npos) << rapport;
  EXPECT_EQ(rapport.find("DST"), std::string::npos) << rapport;
  EXPECT_NE(Lire(sortie / "dkt.pla").find("$KIRCHHOFF"), std::string::npos);
  const std::vector<double> dst = Resultat_noeud(Lire(sortie / "dst.p1"), 9),
                            dkt = Resultat_noeud(Lire(sortie / "dkt.p1"), 9);
  ASSERT_GE(dst.size(), 1u);
  ASSERT_GE(dkt.size(), 1u);
  EXPECT_NE(dst[0], dkt[0]);
  // A thin plate: the two stay within a few percent of each other.
  EXPECT_NEAR(dkt[0] / dst[0], 1, 0.05);
}

// The oblique pictures (loads in mode 13, a mode in 22, its animation in 31)
// leave every node where it was: the file saved after them has the nodes
// read (their ranks aside: the run numbers a mesh read without them).
TEST_F(Kelmsolid_plaques, Vues_obliques_sans_deplacer_les_noeuds) {
  Sans_surprise(Lancer_sur("plaque.pla",
                           "dialogue \"Paramètres des modes propres\" | appuyer 1\nenregistrer @S@/plaque.pla\n"
                           "commande 217\ndialogue \"Choix des résultats\" | ligne 101 0 | appuyer 1\ncommande 214\n"
                           "image @S@/mode_22.png\ncommande 572\nimage @S@/mode_31.png\ncommande 212\n"
                           "commande 192\nimage @S@/charges.png\nenregistrer @S@/apres.pla\ncommande 143\n"));
  auto noeuds = [](const std::string& t) {
    const std::size_t a = t.find("$NOEUDS"), b = t.find("$limites de zones");
    if (a == std::string::npos || b == std::string::npos) return std::string();
    std::istringstream lignes(t.substr(a, b - a));
    std::string ligne, resultat;
    while (std::getline(lignes, ligne)) {
      std::istringstream mots(ligne);
      std::vector<std::string> m{std::istream_iterator<std::string>(mots), {}};
      if (m.size() == 5) m.erase(m.begin() + 3);
      for (const std::string& x : m) resultat += x + " ";
      resultat += "\n";
    }
    return resultat;
  };
  const std::string apres = noeuds(Lire(sortie / "apres.pla"));
  ASSERT_FALSE(apres.empty());
  EXPECT_EQ(apres, noeuds(Lire(modeles / "plaque.pla")));
  for (const char* image : {"mode_22.png", "mode_31.png", "charges.png"})
    EXPECT_GT(fs::file_size(sortie / image), 600u) << image;
}

// The results of a model written without SI units: the reactions' moments
// Mx and My and the sums of the moments come in N.mm, the forces in N.
TEST_F(Kelmsolid_plaques, Resultats_d_un_modele_ancien) {
  Sans_surprise(
      Lancer_sur("non_si.pla", "commande 214\ndialogue \"Rapport des résultats\" | appuyer 1\ncommande 147\n"));
  const std::string rapport = Lire(racine / "rapport.txt");
  EXPECT_NE(rapport.find("   1  1.0000E+03  2.0000E+00  3.0000E+00"), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("   2 -1.0000E+03 -2.0000E+00 -3.0000E+00"), std::string::npos) << rapport;
  const std::size_t sommes = rapport.find("  Fz = ");
  ASSERT_NE(sommes, std::string::npos) << rapport;
  const std::vector<double> v = Reels(
      std::regex_replace(rapport.substr(sommes, rapport.find('\n', sommes) - sommes), std::regex("[A-Za-z=.]+ "), " "));
  ASSERT_EQ(v.size(), 3u) << rapport;
  EXPECT_DOUBLE_EQ(v[0], 10);
  EXPECT_DOUBLE_EQ(v[1], 4);
  EXPECT_DOUBLE_EQ(v[2], 5);
}
