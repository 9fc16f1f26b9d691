// kelmsolid's plate window from start to quit on the plate models of its
// tests: the model file saved and read back, its older forms, a quarter of
// a simply supported square against the Navier series and its first mode,
// the three reports against their golden copies.
#include "e2e.h"

#include <unistd.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <vector>

namespace {

using kelm_e2e::fs::path;
using kelm_e2e::Lire;
namespace fs = kelm_e2e::fs;

const path modeles = path(KELM_SOURCE_DIR) / "plane" / "app" / "tests" / "data";

// The scripts are read one byte a character, as the program's texts are:
// two-byte UTF-8 letters become one CP1252 byte.
std::string En_cp1252(const std::string& texte)
{
  std::string r;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const auto c = static_cast<unsigned char>(texte[i]);
    if (c == 0xC3 && i + 1 < texte.size())
      r += static_cast<char>(static_cast<unsigned char>(texte[++i]) + 0x40);
    else
      r += texte[i];
  }
  return r;
}

std::vector<std::string> Decouper(const std::string& texte)
{
  std::vector<std::string> l;
  std::istringstream in(texte);
  for (std::string s; std::getline(in, s);) l.push_back(s);
  return l;
}

std::vector<double> Nombres(const std::string& ligne)
{
  std::vector<double> v;
  std::istringstream in(ligne);
  for (double x; in >> x;) v.push_back(x);
  return v;
}

// The model's blocks from "$HEURE" on, its time stamp masked.
std::string Blocs(const std::string& texte)
{
  const std::size_t debut = texte.find("$HEURE");
  if (debut == std::string::npos) return std::string();
  std::string r;
  bool heure = false;
  for (const std::string& l : Decouper(texte.substr(debut))) {
    r += (heure ? std::string("<heure>") : l) + "\n";
    heure = l == "$HEURE";
  }
  return r;
}

class Kelmsolid_plaques : public kelm_e2e::Programme {
 protected:
  void SetUp() override
  {
    kelm_e2e::Programme::SetUp();
    sortie = racine / "sortie";
    fs::create_directories(sortie);
    for (const auto& e : fs::directory_iterator(modeles))
      if (e.path().extension() == ".pla" || e.path().stem() == "non_si" || e.path().extension() == ".txt")
        if (e.path().filename().string().rfind("rapport", 0) != 0) fs::copy_file(e.path(), sortie / e.path().filename());
  }
  // The program started on a plate model with a script; @S@ stands for the
  // output folder. The workspace is closed at the end.
  kelm_plateforme::outils::Resultat_outil Lancer_sur(const std::string& modele, const std::string& script,
                                                     const std::string& avant = std::string())
  {
    const std::string texte = avant + "attendre_fenetre kelm_vx_6.15_plaques\ncible kelm_vx_6.15_plaques\n" +
                              std::regex_replace(script, std::regex("@S@"), sortie.string()) +
                              "attendre_programmes\ncible kelm_vx_6.15_elements_finis\nfermer\n";
    const path chemin = racine / "script.txt";
    std::ofstream(chemin, std::ios::binary) << En_cp1252(texte);
    return kelm_plateforme::outils::Lancer_programme(
        {std::string(KELM_BIN_DIR) + "/kelmsolid", (sortie / modele).string()}, Environnement(chemin), 60);
  }
  static void Sans_surprise(const kelm_plateforme::outils::Resultat_outil& r)
  {
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  }
  // The report but its lines that carry the day or the folder.
  std::string Rapport_masque() const
  {
    std::string r;
    for (const std::string& l : Decouper(Lire(racine / "rapport.txt"))) {
      const bool variable = l.find(sortie.string()) != std::string::npos || l.rfind("Date", 0) == 0;
      r += (variable ? std::string("<masque>") : Sans_bruit(l)) + "\n";
    }
    return r;
  }
  // Round-off values (sums of balanced reactions) as zero.
  static std::string Sans_bruit(const std::string& ligne)
  {
    static const std::regex reel("-?[0-9]\\.[0-9]+E[-+][0-9]+");
    std::string r;
    std::size_t debut = 0;
    for (auto it = std::sregex_iterator(ligne.begin(), ligne.end(), reel); it != std::sregex_iterator(); ++it) {
      r += ligne.substr(debut, static_cast<std::size_t>(it->position()) - debut);
      r += std::fabs(std::stod(it->str())) < 1e-6 ? std::string("0") : it->str();
      debut = static_cast<std::size_t>(it->position() + it->length());
    }
    return r + ligne.substr(debut);
  }
  void Comparer_au_modele(const std::string& attendu)
  {
    const std::string obtenu = Rapport_masque();
    const path reference = modeles / attendu;
    if (std::getenv("KELM_REGENERER")) std::ofstream(reference, std::ios::binary) << obtenu;
    EXPECT_EQ(obtenu, Lire(reference)) << attendu;
  }
  // Node k's line of the "$noeuds" block of a result file.
  static std::vector<double> Resultat_noeud(const std::string& fichier, int k)
  {
    const std::vector<std::string> l = Decouper(fichier);
    for (std::size_t i = 0; i < l.size(); ++i)
      if (l[i] == "$noeuds" && i + static_cast<std::size_t>(k) < l.size()) return Nombres(l[i + static_cast<std::size_t>(k)]);
    return {};
  }

  path sortie;
};

// Side a = 2 (the quarter [0, 1]^2 with two symmetry planes), h = 0.01,
// steel, q = -1000 Pa.
constexpr double E = 2.1e11, nu = 0.3, rho = 7800, h = 0.01, a = 2, q = -1000;
const double D = E * h * h * h / (12 * (1 - nu * nu));
constexpr int centre = 81;

}  // namespace

// Every block saved, read back and saved again: the same blocks but the
// time stamp, and the same as the file first read.
TEST_F(Kelmsolid_plaques, Aller_retour_du_fichier_pla)
{
  Sans_surprise(Lancer_sur("complet.pla", "enregistrer @S@/copie.pla\ncommande 143\nouvrir @S@/copie.pla\n"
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
TEST_F(Kelmsolid_plaques, Fichiers_anciens)
{
  Sans_surprise(Lancer_sur("ancien.pla", "enregistrer @S@/ancien_lu.pla\ncommande 143\n"));
  EXPECT_EQ(Blocs(Lire(sortie / "ancien_lu.pla")), Blocs(Lire(sortie / "complet.pla")));
  Sans_surprise(Lancer_sur("version4.pla", "enregistrer @S@/version6.pla\ncommande 143\n"));
  const std::string v6 = Lire(sortie / "version6.pla");
  EXPECT_NE(v6.find("$modes propres\nnombre 1\n"), std::string::npos) << v6;
  EXPECT_NE(v6.find("$masses"), std::string::npos) << v6;
}

// A save that cannot be put in place keeps the old file and its results.
TEST_F(Kelmsolid_plaques, Dossier_en_lecture_seule)
{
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
TEST_F(Kelmsolid_plaques, Enregistrement_impossible)
{
  fs::create_directories(sortie / "occupe.pla" / "dedans");
  std::ofstream(sortie / "occupe.p1") << "$debut\n";
  Sans_surprise(Lancer_sur("plaque.pla", "enregistrer @S@/occupe.pla\nmessage OK\ncommande 143\n"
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
TEST_F(Kelmsolid_plaques, Carre_appuye_statique_et_modal)
{
  Sans_surprise(Lancer_sur("plaque.pla",
                           "enregistrer @S@/plaque.pla\ncommande 216\ncommande 214\nimage @S@/oblique.png\n"));
  const std::vector<double> r = Resultat_noeud(Lire(sortie / "plaque.p1"), centre);
  ASSERT_GE(r.size(), 3u);
  const double w = 0.00406 * q * a * a * a * a / D;
  EXPECT_NEAR(r[0] / w, 1, 0.01);
  EXPECT_GT(fs::file_size(sortie / "oblique.png"), 600u);

  Sans_surprise(Lancer_sur("plaque.pla",
                           "dialogue \"Paramètres des modes propres\" | appuyer 1\nenregistrer @S@/plaque.pla\n"
                           "commande 217\ndialogue \"Choix des résultats\" | ligne 101 0 | appuyer 1\n"
                           "commande 214\nimage @S@/mode.png\ncommande 693\n"));
  const std::vector<std::string> pd = Decouper(Lire(sortie / "plaque.pd"));
  std::vector<double> f;
  for (std::size_t i = 0; i + 1 < pd.size(); ++i)
    if (pd[i] == "frequence") f.push_back(Nombres(pd[i + 1]).at(0));
  ASSERT_EQ(f.size(), 2u);
  const double f1 = std::numbers::pi / (a * a) * std::sqrt(D / (rho * h));
  EXPECT_NEAR(f[0] / f1, 1, 0.02);
  EXPECT_EQ(Lire(racine / "rapport.txt"), Lire(sortie / "plaque.pam"));
  EXPECT_GT(fs::file_size(sortie / "mode.png"), 600u);
}

// The model, static and modal reports of a nine-node plate.
TEST_F(Kelmsolid_plaques, Rapports)
{
  Sans_surprise(Lancer_sur("petite.pla", "dialogue \"Rapport des données\" | appuyer 1\ncommande 147\n"));
  Comparer_au_modele("rapport_plaque_modele.txt");
  Sans_surprise(Lancer_sur("petite.pla", "enregistrer @S@/petite.pla\ncommande 216\ncommande 214\n"
                                         "dialogue \"Rapport des résultats\" | appuyer 1\ncommande 147\n"));
  Comparer_au_modele("rapport_plaque_resultats.txt");
  Sans_surprise(Lancer_sur("petite.pla", "dialogue \"Paramètres des modes propres\" | appuyer 1\n"
                                         "enregistrer @S@/petite.pla\ncommande 217\n"
                                         "dialogue \"Choix des résultats\" | ligne 101 1 | appuyer 1\n"
                                         "commande 214\ncommande 147\n"));
  Comparer_au_modele("rapport_plaque_modes.txt");
}

// The Kirchhoff command: the report names the elements DKT, and the
// deflection of the thicker plate changes, shear strain being left out.
TEST_F(Kelmsolid_plaques, Elements_de_Kirchhoff)
{
  Sans_surprise(Lancer_sur("petite.pla", "enregistrer @S@/dst.pla\ncommande 216\n"));
  Sans_surprise(Lancer_sur("petite.pla", "commande 395\ndialogue \"Rapport des données\" | appuyer 1\ncommande 147\n"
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
// read.
TEST_F(Kelmsolid_plaques, Vues_obliques_sans_deplacer_les_noeuds)
{
  Sans_surprise(Lancer_sur("plaque.pla",
                           "dialogue \"Paramètres des modes propres\" | appuyer 1\nenregistrer @S@/plaque.pla\n"
                           "commande 217\ndialogue \"Choix des résultats\" | ligne 101 0 | appuyer 1\ncommande 214\n"
                           "image @S@/mode_22.png\ncommande 572\nimage @S@/mode_31.png\ncommande 212\n"
                           "commande 192\nimage @S@/charges.png\nenregistrer @S@/apres.pla\ncommande 143\n"));
  auto noeuds = [](const std::string& t) {
    const std::size_t a = t.find("$NOEUDS"), b = t.find("$limites de zones");
    return a == std::string::npos || b == std::string::npos ? std::string() : t.substr(a, b - a);
  };
  const std::string apres = noeuds(Lire(sortie / "apres.pla"));
  ASSERT_FALSE(apres.empty());
  EXPECT_EQ(apres, noeuds(Lire(modeles / "plaque.pla")));
  for (const char* image : {"mode_22.png", "mode_31.png", "charges.png"})
    EXPECT_GT(fs::file_size(sortie / image), 600u) << image;
}

// The results of a model written without SI units: the reactions' moments
// Mx and My and the sums of the moments come in N.mm, the forces in N.
TEST_F(Kelmsolid_plaques, Resultats_d_un_modele_ancien)
{
  Sans_surprise(Lancer_sur("non_si.pla", "commande 214\ndialogue \"Rapport des résultats\" | appuyer 1\ncommande 147\n"));
  const std::string rapport = Lire(racine / "rapport.txt");
  EXPECT_NE(rapport.find("   1  1.0000E+03  2.0000E+00  3.0000E+00"), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("   2 -1.0000E+03 -2.0000E+00 -3.0000E+00"), std::string::npos) << rapport;
  const std::size_t sommes = rapport.find("  Fz = ");
  ASSERT_NE(sommes, std::string::npos) << rapport;
  const std::vector<double> v = Nombres(std::regex_replace(rapport.substr(sommes, rapport.find('\n', sommes) - sommes),
                                                           std::regex("[A-Za-z=.]+ "), " "));
  ASSERT_EQ(v.size(), 3u) << rapport;
  EXPECT_DOUBLE_EQ(v[0], 10);
  EXPECT_DOUBLE_EQ(v[1], 4);
  EXPECT_DOUBLE_EQ(v[2], 5);
}
