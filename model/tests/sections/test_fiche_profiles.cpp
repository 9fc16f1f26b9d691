// The family calculation into a sheet and the outline file writer, on small
// family and shapes files.

#include "model/sections/brouillage_profils.h"
#include "model/sections/fiche_profiles.h"
#include "model/sections/formes_parametrees.h"

#include "foundation/textes.h"

#include "model/tests/bibliotheque_essai.h"

#include <cmath>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(Texte_reel_adapte, DecimalesAjouteesEtZerosOtes) {
  struct Cas {
    std::int32_t largeur, decimales;
    double valeur;
    const char* texte;
  };
  // Small values get more decimals than asked for, so 0.012345678 with 6 gives 0.01234568, while
  // 0.000000001 still falls to zero. Trailing zeros go but one decimal stays, as in 80.0, and the
  // text is not padded to the width.
  const Cas cas[] = {
      {18, 6, 0.000000001, "0.0"}, {18, 6, 0.0123, "0.0123"}, {18, 6, 0.012345678, "0.01234568"},
      {18, 3, 12.5, "12.5"},       {18, 3, -2.0, "-2.0"},     {12, 3, 80, "80.0"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Texte_reel_adapte(c.largeur, c.decimales, c.valeur), c.texte) << c.valeur;
}

TEST(Designation_profile, SelonLaForme) {
  // Shape 102 is named by its first dimension and shape 108 by its second, both giving 300 here.
  // Shapes 2 and 110 quote their dimensions, and shape 8 has no designation, so its text is empty.
  EXPECT_EQ(Designation_profile(102, {300, 150}), "300");
  EXPECT_EQ(Designation_profile(2, {168.3, 8}), "d=168.3 e=8.0");
  EXPECT_EQ(Designation_profile(110, {200, 100, 8}), "[200,100,8.0]");
  EXPECT_EQ(Designation_profile(108, {150, 300}), "300");
  EXPECT_EQ(Designation_profile(8, {100, 50}), "");
}

class Calcul_famille : public Bibliotheque_essai {
 protected:
  // Computes the family text; the number of sizes, the sheet text (empty
  // when none was written) and the error.
  std::int32_t Calculer(const std::string& texte, std::string& fiche, std::string& erreur) {
    const fs::path sec = dossier / "F.SEC";
    Ecrire(sec, texte);
    // The sheet is written beside the family file, under the same name with .pro. One left by an
    // earlier case would be taken for this one's, so it is removed first.
    fs::remove(dossier / "F.pro");
    TOptions_fiche options;
    // A fixed date and duration keep the sheet's text independent of the clock.
    options.date = "1/1/2027";
    options.duree_ms = 0;
    options.avertir = false;
    const std::int32_t n = Calculer_famille_profiles(sec.string(), options, erreur);
    // The caller may pass a string already in use; emptied here, it reads as "no sheet" when no
    // file was written.
    fiche.clear();
    if (fs::exists(dossier / "F.pro")) {
      std::ifstream f(dossier / "F.pro", std::ios::binary);
      std::ostringstream s;
      s << f.rdbuf();
      fiche = s.str();
    }
    return n;
  }
};

TEST_F(Calcul_famille, LignesAccepteesEtRefusees) {
  struct Cas {
    const char* texte;
    std::int32_t tailles;
    bool fiche;
  };
  // The count covers the rows reached, the refused one included, so it can be above 0 with no
  // sheet. Refused are a missing reference value after $ciy, a surplus number, an empty line
  // between rows, a 60 wall in a tube of 100, and two numbers for shape 15. Without $ver a sheet
  // is written with no sizes.
  const Cas cas[] = {
      {"$ver\n1\n$for\n-2\n$dim\n100 10 *T1\n120 10\n$fin\n", 2, true},
      {"$ver\n1\n$for\n2\n$ciy\n$dim\n100 10 *T1\n", 1, false},
      {"$ver\n1\n$for\n2\n$dim\n100 10 5\n", 1, false},
      {"$ver\n1\n$for\n2\n$dim\n100 10\n\n120 10\n", 2, false},
      {"$ver\n1\n$for\n2\n$dim\n100 60\n", 1, false},
      {"$ver\n1\n$for\n15\n$dim\n100 10\n", 0, false},
      {"$ver\n1\n$dim\n100 10\n", 0, false},
      {"$for\n2\n$dim\n100 10\n", 0, true},
  };
  for (const Cas& c : cas) {
    std::string fiche, erreur;
    EXPECT_EQ(Calculer(c.texte, fiche, erreur), c.tailles) << c.texte;
    EXPECT_EQ(!fiche.empty(), c.fiche) << c.texte;
    if (c.fiche) {
      // A result of 0 does not tell failure from an empty sheet; an empty error text goes with a
      // sheet that was written.
      EXPECT_EQ(erreur, "") << c.texte;
      EXPECT_NE(fiche.find("$fin du fichier"), std::string::npos);
      // The section after the last counted one must be absent. With 0 sizes this means that
      // "$section 1" itself is not there.
      EXPECT_EQ(fiche.find("$section " + std::to_string(c.tailles + 1)), std::string::npos);
    }
  }
  // With avertir off, refusals are reported through the error text alone and open no box.
  EXPECT_TRUE(Boites().empty());
}

TEST_F(Calcul_famille, LaFicheSeRelitAvecSesEcarts) {
  // A round tube: A = pi (D^2 - d^2) / 4, I = pi (D^4 - d^4) / 64, J = 2 I.
  std::string fiche, erreur;
  // After $con a row holds the dimensions, then two reference moments, then the name after the
  // star. "DIY = " below comes from comparing them with the computed moments.
  ASSERT_EQ(Calculer("$ver\n1\n$nom\nTubes\n$ref\nessai\n$for\n2\n$con\n$dim\n"
                     "100 10 289.8 289.8 *T 100\n",
                     fiche, erreur),
            1);
  EXPECT_NE(fiche.find(Cp1252("  Référence : essai")), std::string::npos);
  EXPECT_NE(fiche.find("DIY = "), std::string::npos);
  EXPECT_NE(fiche.find("  Date : 1/1/2027"), std::string::npos);
  TFamille_profiles famille;
  const std::string temporaire = (dossier / "tailles").string();
  // Reading takes two steps: the family's general data go into famille and its sizes into a
  // temporary file, from which Lire_enregistrements_profiles loads them.
  ASSERT_TRUE(Lire_fiche_profiles((dossier / "F.pro").string(), 0, famille, temporaire));
  const auto t = Lire_enregistrements_profiles(temporaire);
  ASSERT_EQ(t.size(), 1u);
  const double pi = 3.14159265358979;
  // The sheet's results are in centimetres, so the 100 mm tube with a 10 mm wall has diameters 10
  // and 8: I = pi x (10000 - 4096) / 64 = 289.81 cm4, close to the 289.8 given as reference.
  const double I = pi * (std::pow(10.0, 4) - std::pow(8.0, 4)) / 64;
  EXPECT_NEAR(t[0].AIR, pi * (100 - 64) / 4, 1e-4);
  EXPECT_NEAR(t[0].IYY, I, 1e-3);
  EXPECT_NEAR(t[0].IZZ, I, 1e-3);
  EXPECT_NEAR(t[0].TOR, 2 * I, 2e-3);
  EXPECT_NEAR(t[0].per, pi * 10, 1e-4);
  EXPECT_NEAR(t[0].ysu, 5, 1e-9);
  EXPECT_NEAR(t[0].yin, 5, 1e-9);
  EXPECT_NEAR(t[0].Wel_z, I / 5, 1e-3);
  EXPECT_EQ(t[0].Texte_nom(), "T 100");
  EXPECT_EQ(famille.Nom, "Tubes");
  EXPECT_EQ(famille.Forme, 2);
  EXPECT_EQ(famille.Nombre_dimensions, 2);
  // Dimensions stay in millimetres, as typed in the family file, although the results beside them
  // are in centimetres.
  EXPECT_EQ(t[0].Dimensions[0], 100);
  EXPECT_EQ(t[0].Dimensions[1], 10);
}

TEST_F(Calcul_famille, LesMomentsDeReferenceDonnentLEcartMaximal) {
  std::string fiche, erreur;
  // The three rows are the same tube with different references. The gaps are about 0.004 % for
  // 289.8, 3.51 % for 300 and 3.39 % for 280, so the sheet must name section 2, which is neither
  // the first row nor the last.
  ASSERT_EQ(Calculer("$ver\n1\n$for\n2\n$ciz\n$dim\n100 10 289.8\n100 10 300\n100 10 280\n", fiche, erreur), 3);
  // (300 - 289.81) / 289.81 is the largest relative difference.
  const auto p = fiche.find(Message_numero(1254) + " : ");
  EXPECT_EQ(p, std::string::npos);
  EXPECT_NE(fiche.find("DIZ = 3.51"), std::string::npos);
  EXPECT_NE(fiche.find(" % [ Section 2 ]"), std::string::npos);
  // $ciz brings a reference for one axis only, so no comparison is printed for the other.
  EXPECT_EQ(fiche.find("DIY"), std::string::npos);
}

TEST_F(Calcul_famille, LAnalyseBrancheeRemplitSesColonnes) {
  std::vector<std::int32_t> cibles;
  TOptions_fiche options;
  options.date = "1/1/2027";
  options.duree_ms = 0;
  options.avertir = false;
  // The analysis is called once per row, with the dimensions already in metres and a section whose
  // area is known. It fills r and returns true, or returns false to fail the row. The locals
  // captured by reference outlive the calls.
  options.analyse = [&](std::int32_t code, const Dimensions_forme& d, const TSection_droite& s, std::int32_t elements,
                        TResultats_analyse_section& r) {
    cibles.push_back(elements);
    EXPECT_EQ(code, 102);
    EXPECT_DOUBLE_EQ(d[0], 0.2);
    EXPECT_GT(s.aire, 0);
    // This condition is met only by the 200 mm wide size at the end of the test, which is how a
    // failure is provoked.
    if (d[1] > 0.15) return false;
    r.y_cisaillement = 0.01;
    r.z_cisaillement = -0.02;
    r.torsion = 7e-8;
    r.facteur_cisaillement_y = 2;
    r.facteur_cisaillement_z = 4;
    r.gauchissement = 1.3e-8;
    r.beta_w = 2e-9;
    r.module_plastique_y = 4.4e-5;
    r.module_plastique_z = 2.2e-4;
    r.noeuds = 120;
    r.elements = 200;
    return true;
  };
  // The value under $mail is a target number of elements: 50 is raised to 200, 5000 is lowered to
  // 3000, and a word that is no number gives 400.
  for (const char* maillage : {"50", "5000", "x"}) {
    Ecrire(dossier / "F.SEC",
           std::string("$ver\n1\n$mail\n") + maillage + "\n$for\n102\n$dim\n200 100 5.6 8.5 12 *I 200\n");
    std::string erreur;
    EXPECT_EQ(Calculer_famille_profiles((dossier / "F.SEC").string(), options, erreur), 1);
    EXPECT_EQ(erreur, "");
  }
  // One call per family file, in order; a second call for the same row would lengthen this list.
  EXPECT_EQ(cibles, (std::vector<std::int32_t>{200, 3000, 400}));
  TFamille_profiles famille;
  const std::string temporaire = (dossier / "tailles").string();
  ASSERT_TRUE(Lire_fiche_profiles((dossier / "F.pro").string(), 0, famille, temporaire));
  const auto t = Lire_enregistrements_profiles(temporaire);
  ASSERT_EQ(t.size(), 1u);
  // Results come back from the analysis in metres and are stored in centimetres: 7e-8 m4 x 1e8 = 7
  // cm4, and below 1.3e-8 m6 x 1e12 = 13000 cm6 and 4.4e-5 m3 x 1e6 = 44 cm3.
  EXPECT_NEAR(t[0].TOR, 7, 1e-9);
  // The sheet holds the inverse of the factor returned by the analysis: 2 gives 0.5, and 4 gives
  // 0.25.
  EXPECT_NEAR(t[0].kyy, 0.5, 1e-9);
  EXPECT_NEAR(t[0].kzz, 0.25, 1e-9);
  EXPECT_NEAR(t[0].iww, 13000, 1e-6);
  EXPECT_NEAR(t[0].btw, 2000, 1e-6);
  EXPECT_NEAR(t[0].wpy, 44, 1e-9);
  EXPECT_NEAR(t[0].wpz, 220, 1e-9);
  EXPECT_NEAR(t[0].yci, 1, 1e-9);
  EXPECT_NEAR(t[0].zci, -2, 1e-9);
  std::ifstream f(dossier / "F.pro", std::ios::binary);
  std::ostringstream texte;
  texte << f.rdbuf();
  // The node and element counts are those reported by the analysis, 120 and 200, not the target
  // that was asked for. The words come from the message catalogue, so the test does not depend on
  // their wording.
  EXPECT_NE(texte.str().find(Message_numero(683) + " : 120 " + Message_numero(780) + "  200 " + Message_numero(792)),
            std::string::npos);

  // A failed analysis fails its row: no sheet.
  Ecrire(dossier / "F.SEC", "$ver\n1\n$for\n102\n$dim\n200 100 5.6 8.5 12\n200 200 9 15 18\n");
  // The sheet of the successful runs is still there and would hide the absence checked at the end.
  fs::remove(dossier / "F.pro");
  std::string erreur;
  // Both rows are counted although the second fails, and the error text names that row.
  EXPECT_EQ(Calculer_famille_profiles((dossier / "F.SEC").string(), options, erreur), 2);
  EXPECT_NE(erreur.find(Message_numero(1197) + " 2"), std::string::npos) << erreur;
  EXPECT_FALSE(fs::exists(dossier / "F.pro"));
}

// ---------------------------------------------------------------- outlines

class Formes_parametrees : public Bibliotheque_essai {};

TEST_F(Formes_parametrees, ConversionsEtTables) {
  struct Cas {
    const char* formes;
    std::int32_t points;
    bool reussi;
  };
  // A circle is turned into 70 points and a tube into two circles, 140. In the fourth case the
  // missing wall thickness stops the conversion, so the valid shape after it is not stored either.
  // Points set to -1 means the number is not checked in the loop.
  const Cas cas[] = {
      {"rien\n$fin\n", 0, true},       {"$forme 1\n80\n", 70, true},
      {"$forme 2\n80 8\n", 140, true}, {"$forme 2\n80\n$forme 1\n80\n", 0, false},
      {"$forme x\n80\n", 0, false},    {"$forme 102\n100 55 4 6 7\n$forme 102\n100 55 4 6 7\n", -1, true},
  };
  for (const Cas& c : cas) {
    Ecrire(dossier / "formes.txt", c.formes);
    TFormes_section_parametrees f;
    std::string erreur;
    EXPECT_EQ(f.Convertir((dossier / "formes.txt").string(), (dossier / "W.dat").string(), erreur), c.reussi)
        << c.formes;
    TFormes_section_profils lu;
    // The output file can be loaded even after a failed conversion; it then holds an empty table.
    ASSERT_TRUE(lu.Charger_fichier((dossier / "W.dat").string())) << c.formes;
    if (c.points >= 0) {
      EXPECT_EQ(lu.Nombre_points, c.points) << c.formes;
    }
    if (c.points == 0) {
      // First and last point both at 0 mark a shape without an outline, and the bitwise or tests
      // the two at once.
      for (int k = 1; k <= 110; ++k) EXPECT_EQ(lu.Premiers[k] | lu.Derniers[k], 0) << c.formes;
    }
  }
  // A shape converted twice keeps its last outline; the first one's points
  // stay in the table.
  TFormes_section_profils lu;
  ASSERT_TRUE(lu.Charger_fichier((dossier / "W.dat").string()));
  // W.dat is still the one from the last case, which must therefore stay last in the table. With n
  // points for each outline the file holds 2n, and shape 102 must refer to n + 1 up to 2n.
  EXPECT_EQ(lu.Premiers[102], lu.Nombre_points / 2 + 1);
  EXPECT_EQ(lu.Derniers[102], lu.Nombre_points);
  std::string erreur;
  TFormes_section_parametrees f;
  EXPECT_FALSE(f.Convertir((dossier / "absent.txt").string(), (dossier / "W.dat").string(), erreur));
  EXPECT_EQ(erreur, "Fichier absent");
}

// With the English catalogue the sheet's heading and comparison, and the
// outline converter's errors, are English; the file's keywords stay.
TEST_F(Formes_parametrees, FicheEtErreursEnAnglais) {
  // Texts are taken from the library set here, so it has to be loaded before the calculation
  // writes its heading.
  installation.bibliotheque_messages = LoadLibraryA((std::string(KELM_BIN_DIR) + "/messang6.dll").c_str());
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  Ecrire(dossier / "F.SEC", "$ver\n1\n$nom\nTubes\n$ref\nessai\n$for\n2\n$con\n$dim\n100 10 289.8 289.8 *T 100\n");
  TOptions_fiche options;
  options.date = "1/1/2027";
  options.duree_ms = 0;
  options.avertir = false;
  std::string erreur;
  ASSERT_EQ(Calculer_famille_profiles((dossier / "F.SEC").string(), options, erreur), 1);
  std::ifstream in(dossier / "F.pro", std::ios::binary);
  std::ostringstream fiche;
  fiche << in.rdbuf();
  // The line breaks around the first two texts make them whole lines, so a heading with anything
  // added to it would not match.
  for (const char* attendu : {"\n  Date: 1/1/2027\n", "\n  Reference : essai\n", "$debut du fichier\n"})
    EXPECT_NE(fiche.str().find(attendu), std::string::npos) << attendu << "\n" << fiche.str();
  struct Cas {
    const char* formes;
    const char* erreur;
  };
  // A null text means that no file is written, and the conversion meets a missing path. The other
  // error quotes the shape number and the values found, here 2 and 80.
  for (const Cas& c : {Cas{nullptr, "File missing"}, Cas{"$forme 2\n80\n", "shape : 2 80"}}) {
    const fs::path chemin = dossier / (c.formes ? "formes.txt" : "absent.txt");
    if (c.formes) Ecrire(chemin, c.formes);
    TFormes_section_parametrees f;
    EXPECT_FALSE(f.Convertir(chemin.string(), (dossier / "W.dat").string(), erreur));
    EXPECT_EQ(erreur, c.erreur);
  }
}

}  // namespace
