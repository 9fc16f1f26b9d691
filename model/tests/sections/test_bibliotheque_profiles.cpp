// The installed profiles library against the published tables, its
// regeneration from the family files, the choice dialogs through the test
// driver, and the attribute palette.

#include "model/sections/fiche_profiles.h"
#include "model/sections/formes_parametrees.h"
#include "model/structure/menu_attribut.h"
#include "model/sections/profiles_standard.h"
#include "model/sections/geometrie_section.h"

#include "foundation/controles.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

#include "model/tests/bibliotheque_essai.h"
#include "test/outils_exterieurs.h"
#include "test/pilote.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using kelm_test::Appeler;
using kelm_test::Appuyer;
using kelm_test::Choisir_ligne;
using kelm_test::Cocher;

const fs::path donnees = fs::path(KELM_SOURCE_DIR) / "data";

std::string Contenu(const fs::path& chemin) {
  // Binary mode keeps line ends as they are, so that comparisons are byte for byte. A file that
  // cannot be opened gives an empty string.
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Families are found by their ".SEC" files, not by their sheets, so a family whose sheet is
// missing is still listed and fails when the sheet is opened. The order is whatever the directory
// gives.
std::vector<std::string> Familles() {
  std::vector<std::string> noms;
  for (const auto& f : fs::directory_iterator(donnees / "bibli"))
    if (f.path().extension() == ".SEC") noms.push_back(f.path().stem().string());
  return noms;
}

// The colour at the centre of what a dialog draws for an owner-drawn
// control of that size, drawn into a memory bitmap.
COLORREF Centre_dessine(TDialogue_indirect& d, int id, int largeur, int hauteur) {
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  // The bitmap is made compatible with the screen, not with dc: a new memory context holds a
  // monochrome bitmap, and one made to match it would lose the colours.
  HBITMAP image = CreateCompatibleBitmap(ecran, largeur, hauteur);
  HGDIOBJ ancienne = SelectObject(dc, image);
  d.Dessiner_bouton(dc, id, 0, 0, largeur, hauteur);
  const COLORREF c = GetPixel(dc, largeur / 2, hauteur / 2);
  // The former bitmap goes back first, since one still selected into a context cannot be deleted.
  // The created context is deleted, the borrowed screen context released.
  SelectObject(dc, ancienne);
  DeleteObject(image);
  DeleteDC(dc);
  ReleaseDC(nullptr, ecran);
  return c;
}

class Donnees_profiles : public Bibliotheque_essai {
 protected:
  // Reads a family in two steps: the sheet's sizes go to a scratch file, which is then read back
  // as records. The scratch file has the same name for each family, so its content is good only
  // until the next call.
  std::vector<TSection_profile> Famille(const std::string& nom) {
    TFamille_profiles famille;
    const std::string temporaire = (dossier / "tailles").string();
    EXPECT_TRUE(Lire_fiche_profiles((donnees / "bibli" / (nom + ".pro")).string(), 0, famille, temporaire));
    return Lire_enregistrements_profiles(temporaire);
  }
};

// Every sheet's deviation lines: computed second moments against the
// tables' own. The deep channels, whose flanges slope at 5 %, differ more:
// their outline has 0.8 % less area than the tables give, whatever the size.
TEST_F(Donnees_profiles, EcartsAuxTablesSousUnPourCent) {
  const std::map<std::string, double> exceptions = {{"UPN 320", 2}, {"UPN 350", 2}, {"UPN 380", 2}, {"UPN 400", 2}};
  const auto familles = Familles();
  // These are the thirteen families of the references table below. The count keeps a missing
  // family file from passing unnoticed.
  ASSERT_EQ(familles.size(), 13u);
  for (const std::string& nom : familles) {
    TFichier_texte f;
    ASSERT_TRUE(f.Ouvrir_lecture((donnees / "bibli" / (nom + ".pro")).string())) << nom;
    std::string ligne, taille;
    std::int32_t lignes = 0;
    while (f.Lire_ligne(ligne)) {
      // A size's name follows two blanks and a star, hence the skip of three characters: "  *IPE
      // 80" gives "IPE 80". It is kept for the deviation line that comes later in the file. Lines
      // that start with "$" are keys, not sizes.
      const auto etoile = ligne.find("  *");
      if (etoile != std::string::npos && ligne[0] != '$') taille = ligne.substr(etoile + 3);
      if (ligne.rfind("DIY = ", 0) != 0) continue;
      ++lignes;
      TLigne_fichier_texte l;
      l.Decouper(ligne);
      double diy = 0, diz = 0;
      // Word 3 is the figure after "DIY =", and word 8 is the one for the other axis on the same
      // line. Both are percentages and may be negative, hence the absolute values below.
      ASSERT_TRUE(l.Mot_reel(3, diy)) << ligne;
      ASSERT_TRUE(l.Mot_reel(8, diz)) << ligne;
      const auto e = exceptions.find(taille);
      const double borne = e != exceptions.end() ? e->second : 1.0;
      EXPECT_LE(std::fabs(diy), borne) << nom << " " << taille;
      EXPECT_LE(std::fabs(diz), borne) << nom << " " << taille;
    }
    // Without this a sheet with no deviation line at all would pass, because the loop would check
    // nothing.
    EXPECT_GT(lignes, 5) << nom;
  }
}

// Area and strong-axis elastic modulus of the tables, for the smallest, a
// middle and the largest size of each family (0: the table gives none).
struct Reference {
  const char* famille;
  const char* taille;
  // Area in cm2 and modulus in cm3, the units of the sheets, so the values are compared without
  // conversion.
  double A, Wel;
};
const Reference references[] = {
    {"IPE", "IPE 80", 7.64, 20.03},       {"IPE", "IPE 240", 39.12, 324.3},      {"IPE", "IPE 600", 156.0, 3069},
    {"HEA", "HEA 100", 21.24, 72.76},     {"HEA", "HEA 300", 112.5, 1260},       {"HEA", "HEA 1000", 346.8, 11190},
    {"HEB", "HEB 100", 26.04, 89.91},     {"HEB", "HEB 300", 149.1, 1678},       {"HEB", "HEB 1000", 400.0, 12890},
    {"HEM", "HEM 100", 53.24, 190.4},     {"HEM", "HEM 300", 303.1, 3482},       {"HEM", "HEM 1000", 444.2, 14330},
    {"IPN", "IPN 80", 7.57, 19.5},        {"IPN", "IPN 300", 69.0, 653},         {"IPN", "IPN 600", 254, 4630},
    {"UPN", "UPN 50", 7.12, 10.6},        {"UPN", "UPN 200", 32.2, 191},         {"UPE", "UPE 80", 10.1, 0},
    {"UPE", "UPE 200", 29.0, 0},          {"UPE", "UPE 400", 91.9, 0},           {"UAP", "UAP 80", 10.67, 0},
    {"UAP", "UAP 200", 31.98, 0},         {"UAP", "UAP 300", 58.60, 0},          {"LEGAUX", "L 30x30x3", 1.74, 0},
    {"LEGAUX", "L 100x100x10", 19.2, 0},  {"LEGAUX", "L 250x250x35", 163, 0},    {"LINEGAUX", "L 40x25x4", 2.46, 0},
    {"LINEGAUX", "L 100x75x8", 13.5, 0},  {"LINEGAUX", "L 200x150x12", 40.8, 0}, {"CHS", "CHS 21.3x2.6", 1.53, 0.639},
    {"CHS", "CHS 168.3x8", 40.3, 154},    {"CHS", "CHS 508x12.5", 195, 2350},    {"SHS", "SHS 40x40x4", 5.59, 0},
    {"SHS", "SHS 100x100x5", 18.7, 55.9}, {"SHS", "SHS 200x200x10", 74.9, 449},  {"RHS", "RHS 50x30x4", 5.59, 6.60},
    {"RHS", "RHS 200x100x8", 44.8, 0},    {"RHS", "RHS 500x300x16", 244, 0},
};

TEST_F(Donnees_profiles, AiresEtModulesDesTables) {
  std::map<std::string, std::vector<TSection_profile>> lues;
  for (const Reference& r : references) {
    // A family's sheet is read when its first size comes up and kept for the following rows. The
    // reference stays valid while other families are added, as a std::map does not move its
    // elements.
    auto& tailles = lues[r.famille];
    if (tailles.empty()) tailles = Famille(r.famille);
    const TSection_profile* p = nullptr;
    for (const auto& t : tailles)
      if (t.Texte_nom() == r.taille) p = &t;
    // Stops here if no size bears exactly this name, since p is dereferenced below. The names must
    // match to the letter, as in "CHS 21.3x2.6".
    ASSERT_NE(p, nullptr) << r.taille;
    // The tolerance is 1 % of the table's value: 0.0764 cm2 for the 7.64 cm2 of the IPE 80.
    EXPECT_NEAR(p->AIR, r.A, 0.01 * r.A) << r.taille;
    if (r.Wel == 0) continue;
    // The channels stand with their web along z: their strong axis is y.
    const std::string f = r.famille;
    const double wel = f == "UPN" || f == "UPE" || f == "UAP" ? p->Wel_y : p->Wel_z;
    EXPECT_NEAR(wel, r.Wel, 0.01 * r.Wel) << r.taille;
  }
  // A round tube's torsion constant is its polar moment.
  const auto chs = Famille("CHS");
  ASSERT_FALSE(chs.empty());
  // By symmetry both second moments of a round tube are equal, so their sum, the polar moment, is
  // twice IYY.
  EXPECT_DOUBLE_EQ(chs[0].TOR, 2 * chs[0].IYY);
}

// Plastic moduli of the tables about the strong and the weak axis (0: the
// table gives none), from the section analysis of the meshed outline.
struct Reference_plastique {
  const char* famille;
  const char* taille;
  // Strong axis first, then weak, in cm3. A round tube has the same modulus about both.
  double fort, faible;
};
const Reference_plastique modules_plastiques[] = {
    {"IPE", "IPE 80", 23.22, 5.82},
    {"IPE", "IPE 240", 366.6, 73.92},
    {"IPE", "IPE 600", 3512, 485.6},
    {"HEA", "HEA 100", 83.01, 41.14},
    {"HEA", "HEA 300", 1383, 641.2},
    {"HEA", "HEA 1000", 12820, 1470},
    {"HEB", "HEB 100", 104.2, 51.42},
    {"HEB", "HEB 300", 1869, 870.1},
    {"HEB", "HEB 1000", 14860, 1716},
    {"HEM", "HEM 100", 235.8, 116.3},
    {"HEM", "HEM 300", 4078, 1913},
    {"HEM", "HEM 1000", 16570, 1940},
    {"IPN", "IPN 80", 22.8, 0},
    {"IPN", "IPN 300", 762, 0},
    {"IPN", "IPN 600", 5460, 0},
    {"UPN", "UPN 200", 228, 0},
    {"CHS", "CHS 21.3x2.6", 0.915, 0.915},
    {"CHS", "CHS 168.3x8", 206, 206},
    {"CHS", "CHS 508x12.5", 3070, 3070},
};

TEST_F(Donnees_profiles, ModulesPlastiquesDesTables) {
  std::map<std::string, std::vector<TSection_profile>> lues;
  for (const Reference_plastique& r : modules_plastiques) {
    auto& tailles = lues[r.famille];
    if (tailles.empty()) tailles = Famille(r.famille);
    const TSection_profile* p = nullptr;
    for (const auto& t : tailles)
      if (t.Texte_nom() == r.taille) p = &t;
    ASSERT_NE(p, nullptr) << r.taille;
    // The channels stand with their web along z: their strong axis is y.
    const bool u = std::string(r.famille) == "UPN";
    EXPECT_NEAR(u ? p->wpy : p->wpz, r.fort, 0.01 * r.fort) << r.taille;
    if (r.faible != 0) {
      EXPECT_NEAR(u ? p->wpz : p->wpy, r.faible, 0.01 * r.faible) << r.taille;
    }
  }
}

// The tables take It and Iw from thin-walled formulas: for rolled I and H
// sections It = 2/3 (b - 0.63 tf) tf^3 + 1/3 (h - 2 tf) tw^3 with the
// web-to-flange fillets' share, and Iw = tf b^3 (h - tf)^2 / 24 of the
// flanges alone; for hollow
// sections of mean corner radius Rc, It = t^3 p / 3 + 2 K Ah with the mean
// perimeter p and the enclosed area Ah. The analysis of the full outline
// differs most on the thick-flanged H sections.
TEST_F(Donnees_profiles, TorsionEtGauchissementDesFormulesDesTables) {
  const double pi = 3.14159265358979323846;
  // The deviation is relative to the table formula, so 0.05 means 5 % whatever the size.
  auto Ecart = [](double calcule, double table) { return std::fabs(calcule - table) / table; };
  for (const char* nom : {"IPE", "HEA", "HEB", "HEM"}) {
    double plus_grand_it = 0, plus_grand_iw = 0;
    const auto tailles = Famille(nom);
    // Guards against a family read as empty or cut short, for which the loop would check little or
    // nothing.
    ASSERT_GT(tailles.size(), 10u) << nom;
    for (const TSection_profile& p : tailles) {
      // Height, width, web, flange and fillet radius, in millimetres.
      const double h = p.Dimensions[0], b = p.Dimensions[1], tw = p.Dimensions[2], tf = p.Dimensions[3],
                   r = p.Dimensions[4];
      // D is the diameter of the largest circle that fits in the junction of web and flange. For
      // 200 x 100 x 5.6 x 8.5 with r = 12: (14.8^2 + 20.5^2 - 12^2) / 32.5 = 15.24 mm.
      const double D = ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
      // Flanges, web, then the two junctions, whose share grows as D^4. For the same 200 x 100
      // section the terms are about 38750, 10710 and 20340 mm^4; the factor 1e-4 turns their sum
      // into 6.98 cm^4.
      const double it = (2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw / 3 +
                         2 * (tw / tf) * (0.145 + 0.1 * r / tf) * D * D * D * D) *
                        1e-4;
      // The factor 1e-6 turns mm^6 into cm^6: 8.5 x 100^3 x 191.5^2 / 24 gives about 12990 cm^6
      // for that section.
      const double iw = tf * b * b * b * (h - tf) * (h - tf) / 24 * 1e-6;
      plus_grand_it = std::max(plus_grand_it, Ecart(p.TOR, it));
      plus_grand_iw = std::max(plus_grand_iw, Ecart(p.iww, iw));
      EXPECT_LE(Ecart(p.TOR, it), 0.05) << p.Texte_nom();
      EXPECT_LE(Ecart(p.iww, iw), 0.05) << p.Texte_nom();
    }
    // The largest deviations are printed for information; the limit itself is checked size by size
    // above.
    std::printf("%s : It %.2f %%, Iw %.2f %%\n", nom, 100 * plus_grand_it, 100 * plus_grand_iw);
  }
  for (const char* nom : {"SHS", "RHS"}) {
    double plus_grand = 0;
    for (const TSection_profile& p : Famille(nom)) {
      const bool carre = std::string(nom) == "SHS";
      // A square tube's sheet gives only side and thickness, so the width repeats the height and
      // the thickness moves from the third place to the second.
      const double H = p.Dimensions[0], B = carre ? H : p.Dimensions[1], t = p.Dimensions[carre ? 1 : 2];
      // The corners are taken with an outer radius of 1.5 t and an inner radius of t, so the mean
      // is 1.25 t: 10 mm for t = 8.
      const double Rc = (1.5 * t + t) / 2;
      // The perimeter and the area of the mid-line rectangle, each less what the rounded corners
      // cut off. For 200 x 100 x 8 they are 568 - 17.2 = 550.8 mm and 17664 - 85.8 = 17578 mm^2.
      const double perimetre = 2 * ((B - t) + (H - t)) - 2 * Rc * (4 - pi);
      const double Ah = (B - t) * (H - t) - Rc * Rc * (4 - pi);
      // The inner bracket is K = 2 Ah t / p. For the same 200 x 100 x 8 tube the closed-cell term
      // dominates, and the total is about 1804 cm^4.
      const double it = (t * t * t * perimetre / 3 + 2 * (2 * Ah * t / perimetre) * Ah) * 1e-4;
      plus_grand = std::max(plus_grand, Ecart(p.TOR, it));
      EXPECT_LE(Ecart(p.TOR, it), 0.05) << p.Texte_nom();
    }
    std::printf("%s : It %.2f %%\n", nom, 100 * plus_grand);
  }
}

TEST_F(Donnees_profiles, LesFichesSeRegenerentALIdentique) {
  for (const auto& f : fs::directory_iterator(donnees / "bibli")) {
    // Only the inputs are copied. The sheets stay behind, so those compared below can only be the
    // generator's own.
    const std::string e = f.path().extension().string();
    if (e == ".SEC" || e == ".bib") fs::copy_file(f.path(), dossier / "bibli" / f.path().filename());
  }
  // The generator runs the section analysis, which the model does not link.
  const auto r = kelm_plateforme::outils::Lancer_outil(
      {std::string(KELM_BIN_DIR) + "/generer_profils", "fiches", (dossier / "bibli").string() + "/"});
  // No date is passed, so the generator writes its default one. The sheets in the source tree must
  // bear that same date to compare equal.
  EXPECT_EQ(r.code, 0) << r.sortie;
  // The whole output is compared, so adding or removing a size in a family file means changing
  // this number.
  EXPECT_EQ(r.sortie, "306 sizes\n");
  std::string erreur;
  // The contents are compared inside EXPECT_TRUE so that a failure names the family instead of
  // printing two whole sheets.
  for (const std::string& nom : Familles())
    EXPECT_TRUE(Contenu(dossier / "bibli" / (nom + ".pro")) == Contenu(donnees / "bibli" / (nom + ".pro"))) << nom;

  TFormes_section_parametrees formes;
  // The outline file needs no section analysis, so it is converted here directly rather than
  // through the generator.
  EXPECT_TRUE(formes.Convertir((donnees / "formes_profils.txt").string(), (dossier / "WProfils.dat").string(), erreur))
      << erreur;
  EXPECT_TRUE(Contenu(dossier / "WProfils.dat") == Contenu(donnees / "WProfils.dat"));
  // The preview's reader has fixed maximum sizes, and the converted outlines must fit in them.
  EXPECT_LE(formes.nombre_points, TFormes_section_profils::maximum_points);
  EXPECT_LE(formes.plus_grand_contour, TFormes_section_profils::maximum_points_contour);
}

TEST_F(Donnees_profiles, LesContoursInstallesTiennentDansLApercu) {
  Installer_donnees();
  TFormes_section_profils f;
  f.Charger();
  ASSERT_GT(f.Nombre_points, 0);
  // Every shape code with dimensions has its outline; the library's
  // families among them.
  for (std::int32_t code = 1; code <= 110; ++code) {
    std::int32_t n, p[6], d[6];
    f.Etendue(code, n, p, d);
    // Checked both ways: a shape with dimensions has an outline, and a code without any has none.
    EXPECT_EQ(n > 0, Nombre_dimensions_forme(code) > 0) << code;
    // The points of a shape run from Premiers to Derniers, both included. The test on n skips
    // codes without an outline, and each coordinate must stay within 55 of the origin.
    for (std::int32_t i = f.Premiers[code]; n > 0 && i <= f.Derniers[code]; ++i)
      EXPECT_LE(std::max(std::fabs(f.Points_x[static_cast<std::size_t>(i)]),
                         std::fabs(f.Points_y[static_cast<std::size_t>(i)])),
                55.0)
          << code;
  }
  for (std::int32_t code : {2, 101, 102, 103, 104, 105, 106, 109, 110}) {
    std::int32_t n, p[6], d[6];
    f.Etendue(code, n, p, d);
    // Hollow shapes have two contours, outer and inner; the others have one.
    EXPECT_EQ(n, code == 2 || code >= 109 ? 2 : 1) << code;
  }
  EXPECT_TRUE(Boites().empty());
}

// ---------------------------------------------------------------- dialogs

class Choix_profile : public Bibliotheque_essai {
 protected:
  void SetUp() override {
    Bibliotheque_essai::SetUp();
    Installer_donnees();
  }
  // The dialog saved as a PNG.
  std::function<void(HWND)> Regarder(const std::string& image) {
    // The name is captured by value, because the function runs later, once the dialog is open.
    return [image](HWND h) {
      fs::create_directories(fs::path(KELM_BIN_DIR) / "images");
      kelm_plateforme::pilote::Enregistrer_image(h, std::string(KELM_BIN_DIR) + "/images/" + image);
    };
  }
};

TEST_F(Choix_profile, Mode2RendLeProfileChoisi) {
  kelm_test::Attendre_dialogue("Biblioth",
                               {Choisir_ligne(501, 0), Appeler(Regarder("profils_IPE.png")), Choisir_ligne(501, 11),
                                Appeler(Regarder("profils_RHS.png")), Choisir_ligne(501, 2), Appuyer(IDOK)});
  kelm_test::Attendre_dialogue("HEB", {Choisir_ligne(101, 10), Appuyer(IDOK)});
  TFamille_profiles famille;
  TSection_profile p;
  ASSERT_TRUE(Choisir_profile(nullptr, 2, famille, p));
  EXPECT_EQ(p.Texte_nom(), "HEB 300");
  EXPECT_EQ(famille.Nom, "HEB");
  EXPECT_EQ(famille.Forme, 102);
  EXPECT_EQ(famille.Nombre_dimensions, 5);
  // The path ends with the family's name, without an extension.
  EXPECT_EQ(famille.Chemin, installation.dossier_bibliotheque + "HEB");
  EXPECT_NEAR(p.IZZ, 25170, 0.01 * 25170);
  EXPECT_NEAR(p.IYY, 8563, 0.01 * 8563);
  EXPECT_NEAR(p.AIR, 149.1, 1.491);
  EXPECT_EQ(p.Dimensions[0], 300);
  EXPECT_EQ(p.Dimensions[4], 27);
  EXPECT_FALSE(Fichier_existe(Nom_fichier_temporaire(33)));
  const auto& vus = kelm_test::Dialogues_vus();
  ASSERT_FALSE(vus.empty());
}

TEST_F(Choix_profile, LApercuDessineLeContourDeLaLigneChoisie) {
  auto* d = new TDialogue_profiles(nullptr, 1);
  auto* titres = new TChaines;
  titres->Ajouter(new TChaine("IPE"));
  titres->Ajouter(new TChaine("RHS"));
  titres->Ajouter(new TChaine("sans dessin"));
  d->Liste->Affecter_chaines(titres);
  // These numbers go line by line with the titles: a shape code for each, and 0 for the family
  // without a drawing.
  for (std::int32_t n : {102, 110, 0}) d->Numeros->Ajouter(n);
  // The web of the I passes through the centre, turned or not; the tube is
  // hollow there; a family without outline leaves the background.
  std::vector<COLORREF> vus;
  // Drawn at 120 x 120 while the dialog runs, so each sample at (60, 60) shows the state left by
  // the action just before it.
  auto regarder = [&](HWND) { vus.push_back(Centre_dessine(*d, 502, 120, 120)); };
  kelm_test::Attendre_dialogue(
      "Biblioth", {Appeler(regarder), Cocher(505), Appeler(regarder), Choisir_ligne(501, 1), Appeler(regarder),
                   Choisir_ligne(501, 2), Appeler(regarder), Appuyer(IDOK)});
  EXPECT_EQ(d->Executer(), IDOK);
  EXPECT_EQ(d->Resultat, 3);
  EXPECT_EQ(d->Angle, 90);
  d->Liberer();
  EXPECT_EQ(vus, (std::vector<COLORREF>{Couleur(14), Couleur(14), Couleur(1), Couleur(1)}));
}

TEST_F(Choix_profile, UnDoubleClicValideLaLigne) {
  // HEB selected, then a double click on the first line (IPE).
  kelm_test::Attendre_dialogue("Biblioth", {Choisir_ligne(501, 2), Appeler([](HWND h) {
                                              // The point (10, 4) falls on the first line. No OK
                                              // follows in the script, so the double click alone
                                              // has to close the dialog.
                                              kelm_plateforme::pilote::Double_cliquer(GetDlgItem(h, 501), 10, 4);
                                            })});
  // Starts at neither 0 nor 90, so the check below proves that the call writes the angle.
  std::int32_t angle = 45;
  std::string nom;
  Choisir_famille_profiles(nullptr, 2, angle, nom);
  EXPECT_EQ(nom, "IPE");
  EXPECT_EQ(angle, 0);
}

TEST_F(Choix_profile, Mode1A90DegresRendLAxeFaible) {
  // No line is chosen, so OK takes the one selected at opening, the IPE family.
  kelm_test::Attendre_dialogue("Biblioth", {Cocher(505), Appeler(Regarder("profils_mode1_90.png")), Appuyer(IDOK)});
  kelm_test::Attendre_dialogue("IPE", {Choisir_ligne(101, 10), Appuyer(IDOK)});
  TFamille_profiles famille;
  TSection_profile p;
  ASSERT_TRUE(Choisir_profile(nullptr, 1, famille, p));
  EXPECT_EQ(p.Texte_nom(), "IPE 300");
  // In mode 1 a turned profile gets its weak-axis values in the z fields, while IYY keeps the weak
  // moment too: this is no swap of the two axes.
  EXPECT_NEAR(p.IZZ, 603.8, 6.038);
  EXPECT_NEAR(p.IYY, 603.8, 6.038);
  EXPECT_NEAR(p.Wel_z, 80.50, 0.805);
  // Half the 150 mm width, in centimetres. It agrees with the modulus above: 603.8 / 7.5 = 80.5.
  EXPECT_DOUBLE_EQ(p.ysu, 7.5);
}

TEST_F(Choix_profile, AnnulerNeChoisitRien) {
  // The scripts serve two calls in order: the first is cancelled in the family list, the second
  // goes on to the sizes of HEM and is cancelled there.
  kelm_test::Attendre_dialogue("Biblioth", {Choisir_ligne(501, 3), Appuyer(IDCANCEL)});
  kelm_test::Attendre_dialogue("Biblioth", {Choisir_ligne(501, 3), Appuyer(IDOK)});
  kelm_test::Attendre_dialogue("HEM", {Appuyer(IDCANCEL)});
  TFamille_profiles famille;
  TSection_profile p;
  EXPECT_FALSE(Choisir_profile(nullptr, 2, famille, p));
  EXPECT_FALSE(Choisir_profile(nullptr, 2, famille, p));
  // The family is filled in even though the call returned false, so only the return value tells
  // whether a profile was chosen.
  EXPECT_EQ(famille.Nom, "HEM");
  EXPECT_FALSE(Fichier_existe(Nom_fichier_temporaire(33)));
}

TEST_F(Choix_profile, FamilleSansDimensions) {
  // Replaces the library's index with a single family, whose sheet below has a section key but no
  // sizes.
  Ecrire(dossier / "bibli" / "profiles.bib", "$DEB\n$Vide\nvide 102\n$FIN\n");
  Ecrire(dossier / "bibli" / "VIDE.pro", "$deb\n$ver\n1\n$nom\nVide\n$sec\n1\n$fin\n");
  kelm_test::Attendre_dialogue("Biblioth", {Appuyer(IDOK)});
  // A message box takes the place of the size dialog, so no second dialog is scripted.
  kelm_test::Attendre_boite_message(IDOK, "dimensions");
  TFamille_profiles famille;
  TSection_profile p;
  EXPECT_FALSE(Choisir_profile(nullptr, 1, famille, p));
}

// ---------------------------------------------------------------- palette

class Palette : public Bibliotheque_essai {};

TEST_F(Palette, UnBoutonChoisitLAttributEtRepeintLEchantillon) {
  auto* palette = new TMenu_attribut(nullptr, Boite_dialogue_materiaux(), 1);
  EXPECT_EQ(palette->Attribut, 11);
  EXPECT_EQ(palette->Type_palette, 1);
  EXPECT_EQ(palette->genre, 1);
  ASSERT_TRUE(palette->Creer_fenetre());
  HWND h = palette->handle;
  // The first painting must be over before the update region is looked at; otherwise the sample
  // would still be waiting for it and the check for an empty region would fail.
  ShowWindow(h, SW_SHOW);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  // Control 49 is the sample. The colour buttons are numbered from 50, so 57 stands for colour 7
  // and 50 for colour 0.
  HWND echantillon = GetDlgItem(h, 49);
  HWND bouton = GetDlgItem(h, 57);
  // This asks the palette to draw the sample into memory, so it shows the current attribute
  // whether or not the window has been repainted.
  auto centre = [&] { return Centre_dessine(*palette, 49, 20, 20); };
  EXPECT_EQ(centre(), Couleur(11));
  EXPECT_EQ(Centre_dessine(*palette, 57, 20, 20), Couleur(7));
  RECT a_peindre{};
  EXPECT_FALSE(GetUpdateRect(echantillon, &a_peindre, FALSE));

  // SendMessage returns once the click has been handled, while the painting waits for the message
  // loop. The update region can thus be seen between the two.
  SendMessageA(h, WM_COMMAND, MAKEWPARAM(57, BN_CLICKED), reinterpret_cast<LPARAM>(bouton));
  // The sample waits for its repaint.
  EXPECT_TRUE(GetUpdateRect(echantillon, &a_peindre, FALSE));
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(palette->Attribut, 7);
  EXPECT_EQ(centre(), Couleur(7));
  // Sent without the button's handle: the control number alone must be enough to choose the
  // colour.
  SendMessageA(h, WM_COMMAND, MAKEWPARAM(50, BN_CLICKED), 0);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_EQ(palette->Attribut, 0);
  EXPECT_EQ(centre(), Couleur(0));
  palette->Liberer();
}

}  // namespace
