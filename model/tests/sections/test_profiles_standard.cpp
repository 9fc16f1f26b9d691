// The profiles library reader: the index, the family sheets, the outline
// table and its scramble, on small fixtures.

#include "model/sections/brouillage_profils.h"
#include "model/sections/profiles_standard.h"

#include "foundation/textes.h"

#include "model/tests/bibliotheque_essai.h"

#include <cmath>
#include <cstring>

namespace {

using kelm_test::Appeler;
using kelm_test::Appuyer;
using kelm_test::Choisir_ligne;

// The lines of the family list box of a shown dialog.
std::vector<std::string> Lignes_liste(HWND dialogue, int id) {
  // A missing list box gives an empty result: SendMessageA to a null window returns 0, and LB_ERR
  // (-1) also leaves the loop unentered.
  std::vector<std::string> lignes;
  HWND liste = GetDlgItem(dialogue, id);
  const auto n = SendMessageA(liste, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i) {
    // LB_GETTEXT is told nothing of the buffer's size, so a list line must fit in 299 characters
    // and its terminator.
    char t[300] = {};
    SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
    lignes.emplace_back(t);
  }
  return lignes;
}

class Index_profiles : public Bibliotheque_essai {};

// Each index is written, the dialog is driven through queued actions, and what the list showed is
// compared with the name handed back. Families count only between "$deb" and "$fin", in either
// case and even as "$ fin". The name is the first word under the title, in capitals: "h e a 2"
// gives "H". A last family with no closing line after it is not listed, and a title followed
// directly by another title leaves the list empty.
TEST_F(Index_profiles, TitresNomsEtFinDeListe) {
  struct Cas {
    const char* index;
    std::vector<std::string> titres;
    int ligne;  // chosen, from 0
    std::string nom;
  };
  const std::vector<Cas> cas = {
      {"x\n$DEB\n$Family one\nfam1 12\n$Family two\nfam2\n$fin\n", {"Family one", "Family two"}, 1, "FAM2"},
      {"$DEB\n$Family one\nfam1 12\n$Family two\nfam2\n", {"Family one"}, 0, "FAM1"},
      {"$DEB\n$A\n$B\nb\n$fin\n", {}, 0, "avant"},
      {"$DEB\n$A\nh e a 2\n$Fin\n$B\nb\n", {"A"}, 0, "H"},
      {"$DEB\n$A\na\n$ fin\n$B\nb\n", {"A"}, 0, "A"},
  };
  for (const Cas& c : cas) {
    Ecrire(dossier / "bibli" / "profiles.bib", c.index);
    std::vector<std::string> vues;
    // The list can only be read while the dialog is up, so this callback copies it out before the
    // later actions choose a line and press OK.
    std::vector<kelm_test::Action_dialogue> actions = {Appeler([&](HWND h) { vues = Lignes_liste(h, 501); })};
    // With an empty list there is no line to choose; OK is still pressed and the name must stay
    // "avant".
    if (!c.titres.empty()) actions.push_back(Choisir_ligne(501, c.ligne));
    actions.push_back(Appuyer(IDOK));
    // "WProfils.dat" is missing here: its box comes first.
    kelm_test::Attendre_boite_message(IDOK, "WProfils.dat");
    kelm_test::Attendre_dialogue("", actions);
    // Starting from 45 makes the reset to 0 visible; it is expected even when no family could be
    // chosen.
    std::int32_t angle = 45;
    std::string nom = "avant";
    Choisir_famille_profiles(nullptr, 2, angle, nom);
    EXPECT_EQ(vues, c.titres) << c.index;
    EXPECT_EQ(nom, c.nom) << c.index;
    EXPECT_EQ(angle, 0);
    EXPECT_FALSE(Fichier_existe(Nom_fichier_temporaire(33)));
  }
}

// A missing index is reported by a box, while an index whose "$DEB" comes after its entries is
// passed over silently. Both calls leave the name and angle as they were, unlike an empty list
// accepted with OK, which sets the angle to 0.
TEST_F(Index_profiles, SansIndexOuSansDebut) {
  std::int32_t angle = 90;
  std::string nom = "X";
  kelm_test::Attendre_boite_message(IDOK, "profiles.bib");
  Choisir_famille_profiles(nullptr, 1, angle, nom);
  Ecrire(dossier / "bibli" / "profiles.bib", "$Family\nfam\n$DEB");
  Choisir_famille_profiles(nullptr, 1, angle, nom);
  EXPECT_EQ(nom, "X");
  EXPECT_EQ(angle, 90);
  // One window over both calls: the box for the missing index. The second call must open nothing.
  EXPECT_EQ(kelm_test::Dialogues_vus().size(), 1u);
}

// ---------------------------------------------------------------- sheets

class Fiche_profiles : public Bibliotheque_essai {
 protected:
  // Writes the sheet, lets the reader put its records in a second file and returns what is read
  // back from there, so the tests cover the record format as well as the parsing. Pass false for
  // attendu when the sheet must be refused.
  std::vector<TSection_profile> Lire(const std::string& texte, std::int32_t angle, bool attendu = true) {
    const std::string chemin = (dossier / "F.pro").string();
    Ecrire(chemin, texte);
    const std::string temporaire = (dossier / "tailles").string();
    EXPECT_EQ(Lire_fiche_profiles(chemin, angle, famille, temporaire), attendu);
    return Lire_enregistrements_profiles(temporaire);
  }
  // Filled by Lire and kept for the rest of the test, so after a loop it holds the family of the
  // last sheet read.
  TFamille_profiles famille;
};

// The codes listed under "$caracteristiques", up to "///", set the order of the values in each
// section. In "100 20 10 -12.5 5 5 7.5", IYY is 100, YIN is -12.5 and AIR is 7.5.
const char* const en_tete =
    "titre\n$debut\n$version\n1\n$nom\nEssai\n$forme\n\n 102 reste\n$dimensions\n2\n"
    "$caracteristiques\nIYY\nIZZ\nYSU\nYIN\nZSU\nZIN\nAIR\n///\n";

// Distances lose their sign, and each modulus divides by the larger of its two: in the first case
// Wel_y = 100 / 5 = 20 and Wel_z = 20 / 12.5 = 1.6. Distances of zero give a modulus of zero
// instead of a division by zero. A half turn exchanges ysu and yin, 10 and 12.5, and leaves the
// moments alone.
TEST_F(Fiche_profiles, ModulesEtOrientations) {
  struct Cas {
    const char* proprietes;
    std::int32_t angle;
    double IYY, IZZ, Wel_y, Wel_z, ysu, yin, zsu, zin;
  };
  const Cas cas[] = {
      {"100 20 10 -12.5 5 5", 0, 100, 20, 20, 20 / 12.5, 10, 12.5, 5, 5},
      {"100 20 12.5 12.5 5 -4", 0, 100, 20, 20, 20 / 12.5, 12.5, 12.5, 5, 4},
      {"100 20 2 2 5 5", 90, 100, 100, 20, 20, 5, 5, 5, 5},
      {"100 20 10 -12.5 5 5", 180, 100, 20, 20, 20 / 12.5, 12.5, 10, 5, 5},
      {"100 20 0 0 0 0", 0, 100, 20, 0, 0, 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    // Text after "*" on the dimension line is the name, inner space included; the two numbers
    // before it fill the dimensions and the third stays 0.
    const auto tailles = Lire(std::string(en_tete) + "$sec\n80 46 *S 1\n" + c.proprietes + " 7.5\n$fin\n", c.angle);
    ASSERT_EQ(tailles.size(), 1u) << c.proprietes;
    const TSection_profile& p = tailles[0];
    EXPECT_DOUBLE_EQ(p.IYY, c.IYY) << c.proprietes;
    EXPECT_DOUBLE_EQ(p.IZZ, c.IZZ) << c.proprietes;
    EXPECT_DOUBLE_EQ(p.Wel_y, c.Wel_y) << c.proprietes;
    EXPECT_DOUBLE_EQ(p.Wel_z, c.Wel_z) << c.proprietes;
    EXPECT_DOUBLE_EQ(p.ysu, c.ysu) << c.proprietes;
    EXPECT_DOUBLE_EQ(p.yin, c.yin) << c.proprietes;
    EXPECT_DOUBLE_EQ(p.zsu, c.zsu) << c.proprietes;
    EXPECT_DOUBLE_EQ(p.zin, c.zin) << c.proprietes;
    EXPECT_DOUBLE_EQ(p.AIR, 7.5);
    EXPECT_EQ(p.kyy, 1);
    EXPECT_EQ(p.kzz, 1);
    EXPECT_EQ(p.Dimensions[0], 80);
    EXPECT_EQ(p.Dimensions[1], 46);
    EXPECT_EQ(p.Dimensions[2], 0);
    EXPECT_EQ(p.Texte_nom(), "S 1");
  }
  EXPECT_EQ(famille.Nom, "Essai");
  EXPECT_EQ(famille.Forme, 102);
  EXPECT_EQ(famille.Nombre_dimensions, 2);
}

TEST_F(Fiche_profiles, SectionsAvantLaVersionEtSansDebut) {
  // Only the section of 20 survives: the one of 10 stands before "$ver" and the one of 30 after
  // "$fin". Keywords may be shortened, and the name may follow the values instead of the
  // dimensions.
  const auto avant =
      Lire("$deb\n$dim\n1\n$cara\nAIR\n///\n$sec\n10\n1\n$ver\n1\n$sec\n20\n2 *B\n$fin\n$sec\n30\n3\n", 0);
  ASSERT_EQ(avant.size(), 1u);
  EXPECT_EQ(avant[0].Dimensions[0], 20);
  EXPECT_EQ(avant[0].Texte_nom(), "B");
  // Without "$deb" the reader returns false but shows no box.
  Lire("$ver\n1\n$dim\n1\n$sec\n10\n", 0, false);
  EXPECT_TRUE(Boites().empty());
}

TEST_F(Fiche_profiles, AuDelaDesLimitesRefuse) {
  std::string codes;
  for (int i = 0; i < 21; ++i) codes += "AIR\n";
  // Three sheets over a limit: 12 dimensions, 21 characteristics, and three lists of
  // characteristics. Each must raise one box naming the sheet and leave no record behind.
  const std::string textes[] = {
      "$deb\n$ver\n1\n$dim\n12\n$sec\n1\n",
      "$deb\n$ver\n1\n$dim\n1\n$cara\n" + codes + "///\n$sec\n1\n2\n",
      "$deb\n$cara\nAIR\n///\n$cara\nIYY\n///\n$cara\nIZZ\n///\n",
  };
  for (const std::string& t : textes) {
    kelm_test::Attendre_boite_message(IDOK, "F.pro");
    EXPECT_TRUE(Lire(t, 0, false).empty()) << t;
  }
}

TEST(Ligne_liste_profile, Mode2EtMode1) {
  TSection_profile p;
  p.Fixer_nom("S 100");
  p.AIR = 10.3;
  // The name is padded to 20 characters, then the area takes 8 with two decimals. Mode 2 adds
  // columns of 11, 12 and 12 (63 in all), mode 1 two of 16 (60), and mode 3 shows the name alone.
  EXPECT_EQ(Ligne_liste_profile(2, p).substr(0, 28), "S 100" + std::string(15, ' ') + "   10.30");
  EXPECT_EQ(Ligne_liste_profile(2, p).size(), 20u + 8 + 11 + 12 + 12);
  EXPECT_EQ(Ligne_liste_profile(1, p).size(), 20u + 8 + 16 + 16);
  EXPECT_EQ(Ligne_liste_profile(3, p), "S 100" + std::string(15, ' '));
}

// ---------------------------------------------------------------- outlines

TEST(Formes_section_profils, EtendueEtDessin) {
  // Points and contours are numbered from 1, hence arrays of 6 for five contours. Points 11 to 17
  // carry 1,1,1,1,2,2,2, so contour 1 runs from 11 to 14 and contour 2 from 15 to 17. A shape
  // whose first and last points are 0 has no contour.
  TFormes_section_profils f;
  f.Nombre_points = 17;
  f.Premiers[3] = 11;
  f.Derniers[3] = 17;
  const int contours[] = {1, 1, 1, 1, 2, 2, 2};
  for (int i = 0; i < 7; ++i) f.Contours[static_cast<std::size_t>(11 + i)] = static_cast<std::uint8_t>(contours[i]);
  std::int32_t n, premiers[6], derniers[6];
  f.Etendue(3, n, premiers, derniers);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(premiers[1], 11);
  EXPECT_EQ(derniers[1], 14);
  EXPECT_EQ(premiers[2], 15);
  EXPECT_EQ(derniers[2], 17);
  f.Etendue(4, n, premiers, derniers);
  EXPECT_EQ(n, 0);

  // A unit point on the x axis shows the turn directly. At angle 0 it lands at x = 60.4 + 12.3 =
  // 72.7, rounded to 73; at 90 it goes up, so the screen y falls to 37.9, rounded to 38. An angle
  // of 45 is drawn like 180.
  f.Points_x[11] = 1;
  f.Points_y[11] = 0;
  const double cx = 60.4, cy = 50.2, e = 12.3;
  struct Cas {
    std::int32_t angle;
    LONG x, y;
  };
  const Cas cas[] = {{0, std::lround(cx + e), std::lround(cy)},
                     {90, std::lround(cx), std::lround(cy - e)},
                     {180, std::lround(cx - e), std::lround(cy)},
                     {45, std::lround(cx - e), std::lround(cy)}};
  for (const Cas& c : cas) {
    const auto p = f.Dessiner(11, 11, cx, cy, e, c.angle);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].x, c.x) << c.angle;
    EXPECT_EQ(p[0].y, c.y) << c.angle;
  }
}

// A small table written scrambled, as the outline writer does.
struct Table_essai {
  // Entry 0 is unused: shapes are numbered 1 to 110, and points 1 to 7 below.
  std::uint16_t premiers[111] = {};
  std::uint16_t derniers[111] = {};
  std::int32_t n = 0;
  double x[8] = {}, y[8] = {};
  std::int32_t c[8] = {};

  Table_essai() {
    n = 7;
    premiers[1] = 1;
    derniers[1] = 3;
    premiers[50] = 4;
    derniers[50] = 7;
    premiers[110] = 7;
    derniers[110] = 7;
    const double px[] = {0, -50, 10.5, 3, 0, 54.9, -1, 2};
    const double py[] = {0, 20, -30, 1e-3, 40, 2, -54, 8};
    const int pc[] = {0, 1, 1, 1, 1, 1, 2, 1};
    for (int i = 1; i <= 7; ++i) {
      x[i] = px[i];
      y[i] = py[i];
      c[i] = pc[i];
    }
  }
  // Scrambles the members in place, so call it once per table and compare with a separate copy.
  // The layout is 110 first points, 110 last points (2 bytes each), the count at byte 440, then 16
  // bytes a point: 444 + 112 = 556 bytes here. Contour numbers have no field of their own; the
  // loader has to recover them from the scrambled data.
  std::string Fichier() {
    Brouiller(premiers, derniers, n, x, y, c);
    std::string t(444 + 16 * static_cast<std::size_t>(n), '\0');
    std::memcpy(t.data(), premiers + 1, 220);
    std::memcpy(t.data() + 220, derniers + 1, 220);
    std::memcpy(t.data() + 440, &n, 4);
    for (int i = 1; i <= n; ++i) {
      std::memcpy(t.data() + 444 + 16 * (i - 1), &x[i], 8);
      std::memcpy(t.data() + 452 + 16 * (i - 1), &y[i], 8);
    }
    return t;
  }
};

class Fichier_formes : public Bibliotheque_essai {};

TEST_F(Fichier_formes, RestituerDefaitBrouiller) {
  Table_essai t;
  const Table_essai original;
  Ecrire(dossier / "WProfils.dat", t.Fichier());
  TFormes_section_profils f;
  f.Charger();
  ASSERT_EQ(f.Nombre_points, 7);
  for (int k = 1; k <= 110; ++k) {
    EXPECT_EQ(f.Premiers[k], original.premiers[k]) << k;
    EXPECT_EQ(f.Derniers[k], original.derniers[k]) << k;
  }
  for (int i = 1; i <= 7; ++i) {
    // Coordinates may come back with a little round-off; indexes and contour numbers must match
    // exactly.
    EXPECT_NEAR(f.Points_x[static_cast<std::size_t>(i)], original.x[i], 1e-12);
    EXPECT_NEAR(f.Points_y[static_cast<std::size_t>(i)], original.y[i], 1e-12);
    EXPECT_EQ(f.Contours[static_cast<std::size_t>(i)], original.c[i]);
  }
  EXPECT_TRUE(Boites().empty());
}

TEST_F(Fichier_formes, FichierEndommageRefuse) {
  struct Cas {
    const char* quoi;
    // Applied before scrambling, so the wrong value sits in an otherwise well-formed file;
    // tronquer instead changes the finished bytes.
    std::function<void(Table_essai&)> abimer;
    std::function<void(std::string&)> tronquer;
  };
  const Cas cas[] = {
      {"count beyond the file", nullptr, [](std::string& s) { s.resize(s.size() - 16); }},
      {"bytes after the points", nullptr, [](std::string& s) { s += "x"; }},
      {"header only", nullptr, [](std::string& s) { s.resize(300); }},
      {"index beyond the count", [](Table_essai& t) { t.derniers[50] = 8; }, nullptr},
      {"first after last",
       [](Table_essai& t) {
         t.premiers[50] = 6;
         t.derniers[50] = 5;
       },
       nullptr},
      {"contour 6", [](Table_essai& t) { t.c[5] = 6; }, nullptr},
      {"contour 0", [](Table_essai& t) { t.c[2] = 0; }, nullptr},
      {"count too large", [](Table_essai& t) { t.n = 2901; }, nullptr},
  };
  for (const Cas& c : cas) {
    Table_essai t;
    if (c.abimer) c.abimer(t);
    // A count of 2901 would run past the 8-entry arrays while the file is built, so the file is
    // made with 7 points and the large count is then written over bytes 440 to 443.
    const std::int32_t n = t.n;
    if (n > 7) t.n = 7;
    std::string s = t.Fichier();
    if (n > 7) std::memcpy(s.data() + 440, &n, 4);
    if (c.tronquer) c.tronquer(s);
    Ecrire(dossier / "WProfils.dat", s);
    kelm_test::Reinitialiser_reponses();
    kelm_test::Signaler_echecs_par([](const std::string& m) { ADD_FAILURE() << m; });
    kelm_test::Attendre_boite_message(IDOK, "WProfils.dat");
    TFormes_section_profils f;
    f.Charger();
    EXPECT_EQ(f.Nombre_points, 0) << c.quoi;
    // A refused file must leave every shape empty, not only a zero count, so that later drawing
    // finds no contour.
    for (int k = 1; k <= 110; ++k) ASSERT_EQ(f.Premiers[k] | f.Derniers[k], 0) << c.quoi;
    std::int32_t nombre, p[6], d[6];
    f.Etendue(50, nombre, p, d);
    EXPECT_EQ(nombre, 0) << c.quoi;
  }
}

// Runs are limited, not just contour numbers: the alternating 2,1,2,1,2,1,2 uses two valid numbers
// but makes seven runs.
TEST_F(Fichier_formes, PlusDeCinqContoursRefuse) {
  Table_essai t;
  t.premiers[1] = 1;
  t.derniers[1] = 7;
  // The other two shapes are emptied so that only shape 1 can cause the refusal.
  t.premiers[50] = t.derniers[50] = 0;
  t.premiers[110] = t.derniers[110] = 0;
  for (int i = 1; i <= 7; ++i) t.c[i] = 1 + (i % 2);
  Ecrire(dossier / "WProfils.dat", t.Fichier());
  kelm_test::Attendre_boite_message(IDOK, "WProfils.dat");
  TFormes_section_profils f;
  f.Charger();
  EXPECT_EQ(f.Nombre_points, 0);
}

}  // namespace
