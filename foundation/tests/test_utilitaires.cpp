// Text, file and menu utilities: accent-free capitals, support texts, column
// codes, framed titles and the erasure of a model's result files.

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"

#include "test/reponses_dialogues.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// Each test runs with its own installation object behind the global Installation pointer, its own
// folder and a clean list of dialog replies.
class Utilitaires : public ::testing::Test {
 protected:
  void SetUp() override {
    racine = dossier_essai.chemin();
    // Saved before anything can fail: TearDown runs even when the assertion below stops SetUp, and
    // would otherwise put back a null pointer.
    precedente = Installation;
    installation.bibliotheque_messages = LoadLibraryA((std::string(KELM_BIN_DIR) + "/messkelm6.dll").c_str());
    ASSERT_NE(installation.bibliotheque_messages, nullptr);
    Installation = &installation;
    kelm_test::Reinitialiser_reponses();
  }
  void TearDown() override {
    Installation = precedente;
    kelm_test::Reinitialiser_reponses();
  }
  // Binary mode keeps line ends as given, and the unnamed stream closes at once, so the file is
  // complete on return.
  void Creer(const std::string& nom, const std::string& contenu = "x") {
    std::ofstream(racine / nom, std::ios::binary) << contenu;
  }
  // A set, because the order of a directory listing is not defined.
  std::set<std::string> Fichiers() const {
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(racine)) noms.insert(e.path().filename().string());
    return noms;
  }

  kelm_test::Dossier_temporaire dossier_essai{"kelm_utilitaires"};
  fs::path racine;
  TInstallation installation;
  TInstallation* precedente = nullptr;
};

// Only the accented letters in the function's own list are changed: the ô of "rôle" stays as it
// is, in lower case, between capitals.
TEST(Utilitaire_texte, Majuscules_sans_accents_remplace_les_seules_lettres_francaises) {
  struct Cas {
    const char* texte;
    const char* attendu;
  } cas[] = {
      {"été", "ETE"},   {"à l'âge", "A L'AGE"},     {"garçon", "GARCON"}, {"où", "OU"},
      {"rôle", "RôLE"}, {"très bêta", "TRES BETA"}, {"x1-y2", "X1-Y2"},   {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(Majuscules_sans_accents(Cp1252(c.texte)), Cp1252(c.attendu)) << c.texte;
  // The result is cut to 80 characters.
  EXPECT_EQ(Majuscules_sans_accents(std::string(100, 'a')), std::string(80, 'A'));
}

TEST(Utilitaire_texte, Chaine_espaces_au_plus_80) {
  EXPECT_EQ(Chaine_espaces(0), "");
  EXPECT_EQ(Chaine_espaces(3), "   ");
  EXPECT_EQ(Chaine_espaces(200), std::string(80, ' '));
}

// Only types 3 and 6 name their axes r, z and t; the others tried here use x, y and z.
TEST(Utilitaire_texte, Lettres_axes_rzt_pour_l_axisymetrique) {
  for (std::uint8_t type : {1, 2, 4, 5, 7, 8, 9, 11}) EXPECT_EQ(Lettres_axes(type), "xyz");
  EXPECT_EQ(Lettres_axes(3), "rzt");
  EXPECT_EQ(Lettres_axes(6), "rzt");
}

// Each letter is one byte in both pages, so the length does not change, and these letters exist in
// both, so the way back is exact. Longer texts are cut to 100 characters.
TEST(Utilitaire_texte, Oem_et_ansi_se_repondent) {
  const std::string ansi = Cp1252("élève à Noël");
  const std::string oem = Ansi_vers_oem(ansi);
  EXPECT_EQ(oem.size(), ansi.size());
  EXPECT_EQ(static_cast<unsigned char>(oem[0]), 0x82);  // é in the OEM page
  EXPECT_EQ(Oem_vers_ansi(oem), ansi);
  EXPECT_EQ(Ansi_vers_oem(std::string(150, 'a')).size(), 100u);
}

// The units digit is the direction, 1 to 3 for displacements and 4 to 6 for rotations, and the
// tens give blocked, imposed or elastic. The axis letter is taken from the first argument: 13 with
// "rzt" names t. Codes without a meaning, such as 7, give no text.
TEST_F(Utilitaires, Texte_appui_selon_le_code_et_les_axes) {
  struct Cas {
    const char* lettres;
    int code;
    const char* attendu;
  } cas[] = {
      {"xyz", 1, "Déplacement x bloqué"},
      {"xyz", 5, "Rotation y bloquée"},
      {"rzt", 13, "Déplacement t imposé"},
      {"xyz", 14, "Rotation x imposée"},
      {"xyz", 22, "Appui élastique : Fy = - K dy"},
      {"xyz", 26, "Appui élastique : Mz = - K Rotz"},
      {"xyz", 30, "Appui articulé"},
      {"xyz", 31, "Encastrement"},
      {"xyz", 41, "Plan de symétrie z = A"},
      {"xyz", 43, "Plan de symétrie x = A"},
      {"xyz", 50, "Articulation interne"},
      {"xyz", 7, ""},
      {"xyz", 0, ""},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Texte_appui_elastique(c.lettres, static_cast<std::uint8_t>(c.code)), Cp1252(c.attendu)) << c.code;
  }
}

// A code is the first three characters of a line once blanks are removed and letters raised: "
// masse volumique" gives "MAS". The line "///" is consumed too, so the caller's next read gets the
// data that follow.
TEST_F(Utilitaires, Lire_liste_codes_s_arrete_apres_la_fin_de_liste) {
  Creer("codes.dat", " M O D  \nPOI\n masse volumique\n///\nacier 2.1e11\n");
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture((racine / "codes.dat").string()));
  TCodes_colonnes codes;
  // Starts at 9 to show that the function sets the count itself and does not add to it.
  std::uint8_t nombre = 9;
  Lire_liste_codes(f, nombre, codes);
  ASSERT_EQ(nombre, 3);
  EXPECT_EQ(codes[0], "MOD");
  EXPECT_EQ(codes[1], "POI");
  EXPECT_EQ(codes[2], "MAS");
  std::string suite;
  ASSERT_TRUE(f.Lire_ligne(suite));
  EXPECT_EQ(suite, "acier 2.1e11");
}

// Codes past the twentieth are read and dropped, so the array is not overrun and the file still
// ends up past the whole list. A list without "///" ends with the file.
TEST_F(Utilitaires, Lire_liste_codes_garde_vingt_codes_et_finit_avec_le_fichier) {
  std::string liste;
  for (int i = 1; i <= 25; ++i) liste += "C" + std::to_string(i) + "\n";
  Creer("longue.dat", liste);
  TFichier_texte f;
  ASSERT_TRUE(f.Ouvrir_lecture((racine / "longue.dat").string()));
  TCodes_colonnes codes;
  std::uint8_t nombre = 0;
  Lire_liste_codes(f, nombre, codes);
  EXPECT_EQ(nombre, 20);
  EXPECT_EQ(codes[19], "C20");
  EXPECT_TRUE(f.Fin());
}

// The frame is two dashes wider than the text, 12 for the 10 characters of "Resultats!". The
// longer title is cut to 80 and framed with 82. Each title brings its own blank lines, so two
// stand between the frames.
TEST_F(Utilitaires, Titre_encadre_entre_deux_lignes_vides) {
  const std::string nom = (racine / "titre.txt").string();
  {
    TFichier_texte f;
    ASSERT_TRUE(f.Creer(nom));
    Ecrire_titre_encadre(f, "Resultats!");
    Ecrire_titre_encadre(f, std::string(90, 't'));
    ASSERT_TRUE(f.Fermer());
  }
  std::ifstream lu(nom, std::ios::binary);
  const std::string contenu((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  const std::string long_cadre = "+" + std::string(82, '-') + "+\n";
  EXPECT_EQ(contenu,
            "\n+------------+\n| Resultats! |\n+------------+\n\n"
            "\n" +
                long_cadre + "| " + std::string(80, 't') + " |\n" + long_cadre + "\n");
}

// The name before the dot must match in full, whatever its case, so "ponts.o1" stays. A numbered
// kind needs its number and nothing after it: "pont.o", "pont.ox" and "pont.o1.bak" all stay.
TEST_F(Utilitaires, Effacer_resultats_d_une_ossature_quel_que_soit_le_numero_et_la_casse) {
  const char* effaces[] = {"pont.o1",   "PONT.O25", "pont.od",  "pont.OAM", "Pont.f3",
                           "pont.f120", "pont.a7",  "pont.s21", "pont.d",   "pont.TS",
                           "pont.res",  "pont.vib", "pont.don", "pont.o20", "pont.s1"};
  const char* gardes[] = {"pont.por", "pont.et",     "pont.o", "pont.ox",  "ponts.o1", "pont.e1",  "pont.ett",
                          "pont.es",  "pont.o1.bak", "pont.f", "autre.o1", "pont.pd",  "pont.ofx1"};
  for (const char* n : effaces) Creer(n);
  for (const char* n : gardes) Creer(n);
  // The model is given by its path without an extension.
  Effacer_fichiers_resultats('o', (racine / "pont").string());
  EXPECT_EQ(Fichiers(), std::set<std::string>(std::begin(gardes), std::end(gardes)));
  EXPECT_TRUE(kelm_test::Dialogues_vus().empty());
}

// The letter decides which kinds go: .et, .ett and .es are results for 'e', though they were kept
// for 'o', and .es is kept again for 'p'. Model files such as .cal and .pla stay.
TEST_F(Utilitaires, Effacer_resultats_plans_et_plaques) {
  struct Cas {
    char lettre;
    std::vector<std::string> effaces, gardes;
  } cas[] = {
      {'e',
       {"dalle.E1", "dalle.e30", "dalle.ed", "dalle.EAM", "dalle.et", "dalle.ETT", "dalle.es", "dalle.res"},
       {"dalle.cal", "dalle.f1", "dalle.p1", "dalle.e"}},
      {'p',
       {"dalle.p1", "dalle.P42", "dalle.pd", "dalle.pam", "dalle.a3"},
       {"dalle.pla", "dalle.es", "dalle.e1", "dalle.pdx"}},
  };
  for (const auto& c : cas) {
    for (const auto& n : c.effaces) Creer(n);
    for (const auto& n : c.gardes) Creer(n);
    Effacer_fichiers_resultats(c.lettre, (racine / "dalle").string());
    EXPECT_EQ(Fichiers(), std::set<std::string>(c.gardes.begin(), c.gardes.end())) << c.lettre;
    // The files kept are removed by hand so that the next letter starts from an empty folder; a
    // "dalle.cal" left behind would spoil its comparison.
    for (const auto& n : c.gardes) fs::remove(racine / n);
  }
}

TEST_F(Utilitaires, Erreur_fichier_nomme_le_fichier) {
  // The reply is queued before the call, since the box is answered while Erreur_fichier is
  // running.
  kelm_test::Attendre_boite_message(IDOK);
  Erreur_fichier("profils.bib");
  ASSERT_EQ(kelm_test::Dialogues_vus().size(), 1u);
  EXPECT_EQ(kelm_test::Dialogues_vus()[0].texte, "Lecture impossible du fichier profils.bib");
  EXPECT_EQ(kelm_test::Dialogues_vus()[0].style & MB_ICONHAND, static_cast<UINT>(MB_ICONHAND));
}

TEST(Utilitaire_menu, Basculer_coche_menu_alterne) {
  HMENU menu = CreatePopupMenu();
  // The item is added without a check mark, so the first switch sets it and the second clears it.
  ASSERT_TRUE(AppendMenuA(menu, MF_STRING, 57, "Grille"));
  Basculer_coche_menu(menu, 57);
  EXPECT_TRUE(GetMenuState(menu, 57, MF_BYCOMMAND) & MF_CHECKED);
  Basculer_coche_menu(menu, 57);
  EXPECT_FALSE(GetMenuState(menu, 57, MF_BYCOMMAND) & MF_CHECKED);
  // A menu not attached to a window is not freed by the system while the program runs, so it is
  // destroyed here.
  DestroyMenu(menu);
}

}  // namespace
