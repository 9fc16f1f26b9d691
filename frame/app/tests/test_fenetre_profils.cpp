// The profiles library window: an IPE family computed size by size and its
// sheet checked against the rolled-section tables, a round bar against its
// polar moment, the rows that fail or compute nothing leaving the old sheet,
// the spreadsheet export read by Python's csv reader, and the library check.

#include "frame/app/fenetre_profils.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/outils_graphiques.h"
#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/textes.h"
#include "model/maillage/maillage.h"
#include "model/sections/profiles_standard.h"
#include "model/sections/section_droite.h"
#include "test/outils_exterieurs.h"
#include "test/pilote.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace kelm_test;

// Binary mode keeps line ends as they are on disk, so comparisons are byte for byte. A file that
// cannot be opened gives an empty string, and it is then the caller's expectation that fails.
std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Each test gets its own temporary folder with a library folder in it and one real window. The
// usual path is to write a .SEC family with Famille, have the window compute it, then read the
// resulting .pro sheet back with Fiche.
class Fenetre_profils : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    // An ASSERT that fails in the base SetUp only leaves that function, so without this test the
    // window would be built on a half-prepared application.
    if (HasFatalFailure()) return;
    fs::create_directories(bibli);
    installation.dossier_bibliotheque = bibli.string() + "/";
    installation.dossier_travail = dossier.chemin() + "/";
    installation.dossier_donnees = dossier.chemin() + "/";
    installation.dossier_programme = dossier.chemin() + "/";
    // The editor the window opens sheets in does nothing here.
    std::ofstream(dossier / "kelmdat.ini") << "[config]\nedit=true\n";
    // The tools object is shared by all the tests of the process, so its screen values are set
    // again each time. Fixed factors and sizes keep the drawing independent of the machine.
    outils.facteur_ecran = 1;
    outils.facteur_aspect = 1;
    outils.largeur_pixels = 900;
    outils.hauteur_utile = 700;
    Outils_graphiques = &outils;
    // Another test of the run may have left the process in a folder since
    // erased: the window's own folder is then checked from a sound one.
    std::error_code e;
    // With an error code, current_path reports a vanished folder through e instead of throwing,
    // which lets the fallback below choose a folder that exists.
    dossier_courant = fs::current_path(e);
    if (e) {
      fs::current_path(dossier.chemin());
      dossier_courant = fs::current_path();
    }
    fenetre = new TFenetre_profiles(nullptr);
    ASSERT_TRUE(application.Creer_fenetre(fenetre));
  }
  // The window is released and the message queue emptied while the drawing tools and the
  // application still exist; only then is the global pointer cleared. fenetre is still null when
  // SetUp stopped early.
  void TearDown() override {
    if (fenetre) fenetre->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Outils_graphiques = nullptr;
    Catalogue_reponses_et_application::TearDown();
  }
  static TOutils_graphiques& Outils_partages() {
    static TOutils_graphiques o;
    // The variable exists only for its initialisation: a function-local static is initialised
    // once, so the tools are created on the first call and reused by every later test.
    static const bool crees = o.Creer_outils();
    (void)crees;
    return o;
  }
  // The temporary stream is closed at the end of the statement, so the family is complete on disk
  // before the window reads it. A file of the same name is overwritten.
  void Famille(const std::string& nom, const std::string& texte) { std::ofstream(bibli / nom) << texte; }
  // The sheet as the library reads it.
  std::vector<TSection_profile> Fiche(const std::string& nom, TFamille_profiles& famille) {
    // Reading takes two steps: the sheet's heading goes into famille and its records into a
    // temporary file, which is then read as profiles. A sheet that cannot be read gives an empty
    // vector, caught by the callers' checks on the size.
    const std::string temporaire = dossier / "fiche.tmp";
    if (!Lire_fiche_profiles((bibli / nom).string(), 0, famille, temporaire)) return {};
    auto r = Lire_enregistrements_profiles(temporaire);
    fs::remove(temporaire);
    return r;
  }

  Dossier_temporaire dossier{"kelm_profils"};
  // Members are initialised in the order they are declared, so dossier must stay above bibli,
  // which is built from its path.
  fs::path bibli = fs::path(dossier.chemin()) / "bibli";
  TOutils_graphiques& outils = Outils_partages();
  TFenetre_profiles* fenetre = nullptr;
  fs::path dossier_courant;
};

// The tolerance is a fraction of the reference: 1943 with 2e-3 accepts a gap of 3.886. A reference
// of zero would leave no tolerance at all.
void Pres(double valeur, double reference, double relative, const char* quoi) {
  EXPECT_NEAR(valeur, reference, relative * std::fabs(reference)) << quoi;
}

// Dimensions (mm), then Iyy about the weak and Izz about the strong axis
// (cm4) from the tables.
const char* famille_ipe = R"(
  Poutrelles IPE
$debut du fichier
$version
1
$nom
IPE
$reference
tables
$forme
102
$con
$dimensions
200 100 5.6 8.5 12   142.4 1943   *IPE 200
220 110 5.9 9.2 12   204.9 2772   *IPE 220
$fin du fichier
)";

TEST_F(Fenetre_profils, Famille_ipe_calculee_comme_les_tables) {
  Famille("IPE.SEC", famille_ipe);
  // The index writes names in capitals; the file is found whatever its case.
  EXPECT_EQ(fenetre->Calculer_famille("ipe"), 2);
  // Computing a family must leave the process in the folder it was in before the call.
  EXPECT_EQ(fs::current_path(), dossier_courant);
  TFamille_profiles famille;
  // The sheet takes its name from the .SEC file as spelled on disk, not from the "ipe" that was
  // asked for, which matters where file names are case sensitive.
  const std::vector<TSection_profile> p = Fiche("IPE.pro", famille);
  // This stops the test rather than letting it go on, because p[0] and p[1] are used below.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(famille.Forme, 102);
  EXPECT_EQ(famille.Nom, "IPE");
  EXPECT_EQ(p[0].Texte_nom(), "IPE 200");
  // Area and second moments within the tables' rounding, torsion within 3 %
  // (the tables add the fillet's share by a formula), plastic modulus 1 %.
  struct Table {
    // Area is in cm2, the second moments and torsion in cm4 and the plastic modulus in cm3.
    double A, Iyy, Izz, It, Wpl;
  };
  const Table tables[] = {{28.48, 142.4, 1943, 6.98, 220.6}, {33.37, 204.9, 2772, 9.07, 285.4}};
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(p[k].Texte_nom());
    Pres(p[k].AIR, tables[k].A, 1e-3, "A");
    Pres(p[k].IYY, tables[k].Iyy, 2e-3, "Iyy");
    Pres(p[k].IZZ, tables[k].Izz, 2e-3, "Izz");
    Pres(p[k].TOR, tables[k].It, 0.03, "It");
    // 220.6 is the IPE 200 modulus about the strong axis, so wpz goes with IZZ and not with IYY.
    Pres(p[k].wpz, tables[k].Wpl, 0.01, "Wpl");
    // Dimensions keep the millimetres typed in the family, although the computed properties are in
    // centimetre units.
    EXPECT_EQ(p[k].Dimensions[0], k == 0 ? 200 : 220);
  }
  // The deviations from the references are small, and the window shows the
  // last size's mesh.
  const std::string texte = Lire(bibli / "IPE.pro");
  std::istringstream lignes(texte);
  std::string ligne;
  int comparaisons = 0;
  while (std::getline(lignes, ligne)) {
    // rfind from position 0 can match only at the start of the line, which makes it a prefix test.
    if (ligne.rfind("DIY = ", 0) != 0) continue;
    ++comparaisons;
    double diy = 0, diz = 0;
    ASSERT_EQ(std::sscanf(ligne.c_str(), "DIY = %lf %% - DIZ = %lf", &diy, &diz), 2) << ligne;
    // These deviations are written in percent, so 0.2 is the same bound as the relative 2e-3 used
    // for Iyy and Izz above.
    EXPECT_LT(std::fabs(diy), 0.2);
    EXPECT_LT(std::fabs(diz), 0.2);
  }
  // One line of deviations is due for each size. Without this count the loop would also pass on a
  // sheet that has none.
  EXPECT_EQ(comparaisons, 2);
  EXPECT_NE(texte.find("  Date : "), std::string::npos);
  EXPECT_GT(fenetre->Maillage->elements->nombre, 0);
  EXPECT_EQ(fenetre->Dessin->Mode, 1);
  // No file with the $$$ prefix may stay in the library once the sheet is written.
  EXPECT_FALSE(fs::exists(bibli / "$$$IPE.SEC"));
  EXPECT_FALSE(fs::exists(bibli / "$$$IPE.pro"));
}

TEST_F(Fenetre_profils, Barre_ronde_et_moment_polaire) {
  // The keys are cut to three letters here and must be accepted like the full words of the IPE
  // family. The row gives one dimension and a name, with no reference values.
  Famille("ROND.SEC", "$deb\n$ver\n1\n$nom\nRond\n$for\n1\n$dim\n50 *D50\n$fin\n");
  EXPECT_EQ(fenetre->Calculer_famille("ROND"), 1);
  TFamille_profiles famille;
  const auto p = Fiche("ROND.pro", famille);
  ASSERT_EQ(p.size(), 1u);
  const double d = 5.0;  // cm
  // For a full circle the torsion constant equals the polar moment: pi * 5^4 / 32 is about 61.36
  // cm4, and the tolerance allows about 0.06.
  Pres(p[0].TOR, std::numbers::pi * std::pow(d, 4) / 32, 1e-3, "J");
}

// A small rectangle keeps each size quick.
std::string Rectangle(const std::string& entete, const std::string& lignes) {
  // Both arguments must end with a newline, since the next key is appended directly. Keys such as
  // $mail or $ciy belong in entete, ahead of the rows.
  return "$debut\n" + entete + "$dim\n" + lignes + "$fin\n";
}

TEST_F(Fenetre_profils, Lignes_refusees_et_familles_vides_gardent_l_ancienne_fiche) {
  struct Cas {
    const char* nom;
    std::string texte;
    // This is what Calculer_famille returns, and a refused row is included: "ligne courte" has one
    // good row and one short one and gives 2. The warning, where there is one, ends with the same
    // figure.
    std::int32_t tailles;
    const char* boite;  // the warning, null when none
  };
  const std::string entete = "$ver\n1\n$nom\nR\n$for\n5\n";
  // Shape 5 takes two dimensions. The rows fail by giving one of them, by lacking the reference
  // that $ciy announces, by adding a value no key announces, or by being empty. Code 15 computes
  // nothing and raises no warning.
  const Cas cas[] = {
      {"sans version", Rectangle("$nom\nR\n$for\n5\n", "100 50\n"), 0, " 0"},
      {"version 0", Rectangle("$ver\n0\n$nom\nR\n$for\n5\n", "100 50\n"), 0, " 0"},
      {"code 15", Rectangle("$ver\n1\n$for\n15\n", "100\n"), 0, nullptr},
      {"ligne courte", Rectangle(entete, "100 50\n100\n"), 2, " 2"},
      {"reference manquante", Rectangle(entete + "$ciy\n", "100 50 *R\n"), 1, " 1"},
      {"valeur de trop", Rectangle(entete, "100 50 7\n"), 1, " 1"},
      {"ligne vide", Rectangle(entete, "100 50\n\n"), 2, " 2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The old sheet is written again for each case, so that no case can pass or fail because of
    // the one before it.
    std::ofstream(bibli / "R.pro") << "ancienne fiche\n";
    Famille("R.SEC", c.texte);
    // The answer has to be queued before the call, because the box opens while the family is being
    // computed.
    if (c.boite) Attendre_boite_message(IDOK, Message_numero(231) + " - " + Message_numero(1197) + c.boite);
    EXPECT_EQ(fenetre->Calculer_famille("R"), c.tailles);
    EXPECT_EQ(Lire(bibli / "R.pro"), "ancienne fiche\n");
    // An answer still queued here means that the expected box never opened.
    EXPECT_EQ(Reponses_en_attente(), 0u);
  }
}

TEST_F(Fenetre_profils, Code_negatif_et_maillage_borne) {
  struct Cas {
    const char* entete;
    std::int32_t elements;
  };
  double aire = 0;
  // A request for 50 elements is raised to 200, one for 5000 is cut to 3000, and a family without
  // $mail gets 400.
  for (const Cas& c : {Cas{"$for\n5\n$mail\n50\n", 200}, Cas{"$for\n-5\n$mail\n5000\n", 3000}, Cas{"$for\n5\n", 400}}) {
    SCOPED_TRACE(c.entete);
    Famille("R.SEC", Rectangle(std::string("$ver\n1\n") + c.entete, "40 20 *R\n"));
    EXPECT_EQ(fenetre->Calculer_famille("R"), 1);
    EXPECT_EQ(fenetre->Parametres->nombre_elements, c.elements);
    TFamille_profiles famille;
    const auto p = Fiche("R.pro", famille);
    ASSERT_EQ(p.size(), 1u);
    // The sign of the code is not kept: the family written with -5 also reads back as shape 5.
    EXPECT_EQ(famille.Forme, 5);
    // The first case sets the reference area, and the others must match it whatever their mesh or
    // the sign of their code.
    if (aire == 0) aire = p[0].AIR;
    EXPECT_DOUBLE_EQ(p[0].AIR, aire);
  }
  // 40 mm by 20 mm is 800 mm2, or 8 cm2. Checked after the loop, this also fails if no area was
  // ever read.
  EXPECT_NEAR(aire, 8.0, 1e-9);
}

TEST_F(Fenetre_profils, Bibliotheque_calculee_par_son_index) {
  Famille("R.SEC", Rectangle("$ver\n1\n$nom\nR\n$for\n5\n", "40 20 *A\n30 20 *B\n"));
  // The line before $DEBUT is not an entry. The index says "r" where the file is R.SEC, and NULLE
  // has no family file at all, which must not keep the run from reaching its closing box.
  std::ofstream(bibli / "profiles.bib") << "en-tete\n$DEBUT\n$Rectangles\nr 5\n$Absente\nNULLE 5\n$FIN\n";
  Attendre_boite_message(IDOK, "2 " + Message_numero(341));
  EXPECT_EQ(fenetre->Calculer_bibliotheque(false), 2);
  TFamille_profiles famille;
  EXPECT_EQ(Fiche("R.pro", famille).size(), 2u);
}

// ---------------------------------------------------------------- export

TEST(Texte_reel_virgule, Decimales_ajoutees_et_zeros_gardes) {
  // Three decimals are asked for in both cases: 0.05 gets two more so that its digits are not
  // lost, while 12.5 keeps three with its zeros.
  EXPECT_EQ(Texte_reel_virgule(16, 3, 0.05), "0,05000");
  EXPECT_EQ(Texte_reel_virgule(16, 3, 12.5), "12,500");
  EXPECT_EQ(Texte_reel_virgule(12, 0, 7.0), "7");
}

std::string Python() {
  // Importing csv proves that the interpreter runs and has the module, not merely that it exists.
  // When neither candidate works the result is empty and the test is skipped.
  for (const char* python : {"/usr/bin/python3", "python3"})
    if (kelm_plateforme::outils::Lancer_outil({python, "-c", "import csv"}).code == 0) return python;
  return std::string();
}

TEST_F(Fenetre_profils, Export_lu_par_le_lecteur_csv) {
  const std::string python = Python();
  if (python.empty()) GTEST_SKIP() << "python3 is not installed";
  struct Cas {
    std::int32_t code;
    bool colonnes_inf;
  };
  // Shape 102 has no Yinf and Zinf columns and shape 106 has both, so the two layouts go through
  // the same checks.
  for (const Cas& c : {Cas{102, false}, Cas{106, true}}) {
    SCOPED_TRACE(c.code);
    const std::int32_t n = Nombre_dimensions_forme(c.code);
    std::vector<TSection_profile> profils(2);
    for (std::size_t k = 0; k < 2; ++k) {
      profils[k].Fixer_nom("P" + std::to_string(k + 1));
      // The profiles are filled by hand with 10, 20, 30 and so on, since the export needs no
      // computed section.
      for (std::int32_t i = 0; i < n; ++i) profils[k].Dimensions[i] = 10.0 * (i + 1);
      profils[k].AIR = 0.05;
      profils[k].IYY = 1234.5;
    }
    const std::string chemin = dossier / "famille.XLS";
    ASSERT_TRUE(Ecrire_xls(chemin, c.code, n, profils));
    const char* script = R"(
import csv, sys
with open(sys.argv[1], newline="", encoding="cp1252") as f:
    for ligne in csv.reader(f, delimiter=";"):
        print(len(ligne), "|".join(ligne))
)";
    // With -c, the argument after the script becomes sys.argv[1], here the path of the exported
    // file.
    const auto r = kelm_plateforme::outils::Lancer_outil({python, "-c", script, chemin});
    ASSERT_EQ(r.code, 0) << r.sortie;
    std::istringstream s(r.sortie);
    std::string titres, unites, ligne;
    std::getline(s, titres);
    std::getline(s, unites);
    // The script prints the number of cells, a space, then the cells, so the text before the first
    // space is the count. The units and each profile must have as many cells as the titles.
    const std::string cellules = titres.substr(0, titres.find(' '));
    EXPECT_EQ(unites.substr(0, unites.find(' ')), cellules);
    int lignes = 0;
    while (std::getline(s, ligne)) {
      ++lignes;
      EXPECT_EQ(ligne.substr(0, ligne.find(' ')), cellules) << ligne;
      // Area is the first property after the perimeter.
      EXPECT_NE(ligne.find("|0,05000|"), std::string::npos) << ligne;
    }
    // Two profiles give two lines after the titles and units; this also catches a loop that never
    // ran.
    EXPECT_EQ(lignes, 2);
    EXPECT_EQ(titres.find("|Yinf|") != std::string::npos, c.colonnes_inf) << titres;
    EXPECT_EQ(titres.find("|Zinf|") != std::string::npos, c.colonnes_inf) << titres;
    EXPECT_NE(titres.find("|IY|IZ|"), std::string::npos) << titres;
  }
}

TEST_F(Fenetre_profils, Export_d_une_famille_choisie_dans_l_index) {
  const fs::path installee = fs::path(KELM_SOURCE_DIR) / "data";
  // The installed data is copied first, so the export is written in the temporary library and not
  // in the source tree.
  fs::copy_file(installee / "WProfils.dat", dossier / "WProfils.dat");
  fs::copy_file(installee / "bibli" / "IPE.pro", bibli / "IPE.pro");
  std::ofstream(bibli / "profiles.bib") << "$DEBUT\n$Poutrelles IPE\nIPE 102\n$FIN\n";
  // The dialog opens inside Exporter_xls, so its answers are queued beforehand: the first line of
  // list 501, then OK.
  Attendre_dialogue("", {Choisir_ligne(501, 0), Appuyer(IDOK)});
  fenetre->Exporter_xls();
  const std::string xls = Lire(bibli / "IPE.XLS");
  std::istringstream s(xls);
  std::vector<std::string> lignes;
  for (std::string l; std::getline(s, l);) lignes.push_back(l);
  // Titles, units and 18 sizes make 20 lines. The test stops here if they are missing, because
  // lignes[0] and lignes[2] are read next.
  ASSERT_EQ(lignes.size(), 20u);
  // A sheet for a spreadsheet, in UTF-8.
  EXPECT_EQ(lignes[0].rfind("Désignation;h;b;tw;tf;r;Périmètre;Aire;IY;IZ;Ysup;Zsup;WplY;WplZ;kY;kZ;J;Iw", 0), 0u)
      << lignes[0];
  EXPECT_EQ(lignes[2].rfind("IPE 80;80,000;46,000;3,800;5,200;5,000;", 0), 0u) << lignes[2];
}

// ---------------------------------------------------------------- check

TEST_F(Fenetre_profils, Verification_des_references) {
  // A 100 mm square: both moments are 100^4 / 12 mm4.
  std::ofstream(bibli / "profiles.ver") << "liste\n"
                                           "sec 3 100 833.33333333 833.33333333 * exact\n"
                                           "sec 3 100 0 833.33333333\n"
                                           "sec 3 100 833.3\n"
                                           "sec 2 50 30 1 1\n"
                                           "$fin\n"
                                           "sec 3 100 1 1\n";
  Attendre_boite_message(IDOK, Message_numero(274));
  const std::string rapport = dossier / "verification.txt";
  ASSERT_TRUE(Verifier_profiles((bibli / "profiles.ver").string(), rapport, fenetre));
  std::vector<std::string> lignes;
  std::istringstream s(Lire(rapport));
  for (std::string l; std::getline(s, l);) lignes.push_back(l);
  // Rows are copied to the report until $fin; the title line is not. The rows "sec 3 100 833.3"
  // and "sec 2 50 30 1 1" are copied without results. A reference of 0 is reported as a 100 %
  // error.
  const std::vector<std::string> attendu = {"",
                                            "sec 3 100 833.33333333 833.33333333 * exact",
                                            "",
                                            "iyy = 833.3333 cm4   erreur = 0.000000 %",
                                            "izz = 833.3333 cm4   erreur = 0.000000 %",
                                            "",
                                            "sec 3 100 0 833.33333333",
                                            "",
                                            "iyy = 833.3333 cm4   erreur = 100.000000 %",
                                            "izz = 833.3333 cm4   erreur = 0.000000 %",
                                            "",
                                            "sec 3 100 833.3",
                                            "",
                                            "",
                                            "sec 2 50 30 1 1",
                                            ""};
  EXPECT_EQ(lignes, attendu);
  // A list that does not exist makes the check return false, and no box is expected for it.
  EXPECT_FALSE(Verifier_profiles((bibli / "absente.ver").string(), rapport, fenetre));
}

}  // namespace
