/*
 * Checks reading and writing of INI settings through the Windows profile calls. Most tests write a
 * small file in a temporary folder, query it or change it, and compare the values returned or the
 * exact bytes left on disk. The reads cover defaults, number parsing, cut buffers and lists of
 * names; the writes check that untouched lines, line ends and encoding survive.
 */
#include "windows.h"

#include "test_kernel_outils.h"

#include <gtest/gtest.h>

using kelm_test_noyau::Dossier_temporaire;
using kelm_test_noyau::Ecrire;
using kelm_test_noyau::Lire;

namespace {

// Each odd line serves a rule: blanks around a value, an empty value, quotes, a key given twice,
// digits followed by letters. The order of the sections is that of the expected list.
const char* const fichier_exemple =
    "; settings kept by hand\n"
    "[Config]\n"
    "edit = gedit \n"
    "Largeur_ecran=320\n"
    "vide=\n"
    "guillemets = \"  a b  \"\n"
    "double=premier\n"
    "double=second\n"
    "nombre=12abc\n"
    "hexa=0x1F\n"
    "negatif=-5\n"
    "\n"
    "[Autre]\n"
    "x=1\n";

// The buffer starts full of 0x7F, so text that the call did not write shows up. The result stops
// at the first null, hence the list tests, whose names are separated by nulls, use their own
// buffer.
std::string Lire_texte(const std::string& fichier, const char* section, const char* cle, const char* defaut,
                       DWORD taille = 256, DWORD* longueur = nullptr) {
  std::string tampon(taille, '\x7F');
  const DWORD n = GetPrivateProfileStringA(section, cle, defaut, tampon.data(), taille, fichier.c_str());
  if (longueur) *longueur = n;
  return std::string(tampon.c_str());
}

}  // namespace

TEST(Ini, Lecture_de_textes_selon_windows) {
  Dossier_temporaire d;
  const std::string f = d / "kelmdat.ini";
  Ecrire(f, fichier_exemple);
  struct Cas {
    const char* section;
    const char* cle;
    const char* defaut;
    const char* attendu;
  } const cas[] = {
      {"config", "EDIT", "notepad", "gedit"},  // case and trimming
      {"CONFIG", "largeur_ecran", "", "320"},
      {"config", "double", "", "premier"},  // the first match wins
      {"config", "vide", "defaut", ""},  // present and empty
      {"config", "guillemets", "", "  a b  "},  // quotes removed
      {"config", "absente", "defaut  ", "defaut"},  // default without trailing blanks
      {"config", "absente", nullptr, ""},
      {"manquante", "x", "d", "d"},
      {"AUTRE", "X", "", "1"},
  };
  // Section and key match in any case. An empty value counts as present and hides the default; a
  // null default reads as empty text.
  for (const Cas& c : cas) EXPECT_EQ(Lire_texte(f, c.section, c.cle, c.defaut), c.attendu) << c.section << "/" << c.cle;
  EXPECT_EQ(Lire_texte(d / "absent.ini", "config", "edit", "notepad"), "notepad");
}

TEST(Ini, Valeur_coupee_au_tampon_et_longueur_rendue) {
  Dossier_temporaire d;
  const std::string f = d / "a.ini";
  Ecrire(f, fichier_exemple);
  DWORD n = 0;
  // Four bytes hold "ged" and the null; the length returned leaves the null out.
  EXPECT_EQ(Lire_texte(f, "config", "edit", "", 4, &n), "ged");
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(Lire_texte(f, "config", "edit", "", 256, &n), "gedit");
  EXPECT_EQ(n, 5u);
}

TEST(Ini, Listes_des_sections_et_des_cles) {
  Dossier_temporaire d;
  const std::string f = d / "a.ini";
  Ecrire(f, fichier_exemple);
  char tampon[256];
  // A null section lists the sections; a null key, further down, lists the keys of one section.
  const DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "", tampon, sizeof tampon, f.c_str());
  // "Config" and "Autre" with a null each make 7 + 6 = 13. The null that closes the list is not
  // counted, and the explicit length keeps the inner nulls in the expected string.
  EXPECT_EQ(std::string(tampon, n), std::string("Config\0Autre\0", 13));
  const DWORD m = GetPrivateProfileStringA("autre", nullptr, "", tampon, sizeof tampon, f.c_str());
  EXPECT_EQ(std::string(tampon, m), std::string("x\0", 2));
}

TEST(Ini, Entiers_selon_windows) {
  Dossier_temporaire d;
  const std::string f = d / "a.ini";
  Ecrire(f, fichier_exemple);
  struct Cas {
    const char* cle;
    int attendu;
  } const cas[] = {
      {"largeur_ecran", 320}, {"nombre", 12}, {"hexa", 31},
      {"negatif", -5},        {"vide", 64},  // an empty value gives the default
      {"absente", 64},        {"edit", 0},
  };
  // Reading stops at the first character that is no digit: "12abc" gives 12, and "gedit" gives 0
  // rather than the default 64. The call returns an unsigned type, so the cast brings -5 back.
  for (const Cas& c : cas) EXPECT_EQ(int(GetPrivateProfileIntA("Config", c.cle, 64, f.c_str())), c.attendu) << c.cle;
  EXPECT_EQ(int(GetPrivateProfileIntA("config", "x", 7, (d / "absent.ini").c_str())), 7);
}

TEST(Ini, Ecriture_cree_et_garde_les_autres_lignes) {
  Dossier_temporaire d;
  const std::string f = d / "kelmdat.ini";
  // The file does not exist yet: the call creates it, with its section.
  ASSERT_TRUE(WritePrivateProfileStringA("config", "edit", "gedit", f.c_str()));
  EXPECT_EQ(Lire(f), "[config]\nedit=gedit\n");

  Ecrire(f, "; en-tete\n[Config]\nEdit = vi ; vieux\n# note\nfond=64\n\n[imprimante]\nlongueur=250\n");
  // The line is replaced in place. The key keeps the case of the file, while the blanks around "="
  // and the words after the old value go.
  ASSERT_TRUE(WritePrivateProfileStringA("CONFIG", "edit", "gedit", f.c_str()));
  // A new key goes after the last filled line of its section, ahead of the blank line that parts
  // it from the next one.
  ASSERT_TRUE(WritePrivateProfileStringA("config", "loupe", "3", f.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("materiau", "nom", "acier", f.c_str()));
  EXPECT_EQ(Lire(f),
            "; en-tete\n[Config]\nEdit=gedit\n# note\nfond=64\nloupe=3\n\n[imprimante]\nlongueur=250\n"
            "\n[materiau]\nnom=acier\n");
  EXPECT_EQ(Lire_texte(f, "config", "loupe", ""), "3");

  // A null value removes the key; a null key, on the next line, removes the whole section.
  ASSERT_TRUE(WritePrivateProfileStringA("config", "fond", nullptr, f.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringA("imprimante", nullptr, nullptr, f.c_str()));
  // Only the two lines of the section go. The blank lines before and after it stay, hence two in a
  // row.
  EXPECT_EQ(Lire(f), "; en-tete\n[Config]\nEdit=gedit\n# note\nloupe=3\n\n\n[materiau]\nnom=acier\n");
  EXPECT_EQ(Lire_texte(f, "imprimante", "longueur", "absent"), "absent");

  // A missing folder is not created for the file.
  EXPECT_FALSE(WritePrivateProfileStringA("config", "edit", "vi", (d / "absent/kelmdat.ini").c_str()));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

TEST(Ini, Fichier_utf8_reste_utf8_et_se_lit_en_cp1252) {
  Dossier_temporaire d;
  const std::string f = d / "a.ini";
  Ecrire(f, "[materiau]\r\nnom=Acier trait\xC3\xA9\r\n");
  EXPECT_EQ(Lire_texte(f, "materiau", "nom", ""), "Acier trait\xE9");
  ASSERT_TRUE(WritePrivateProfileStringA("materiau", "titre", "\xE9t\xE9", f.c_str()));
  // The added line takes the CRLF ends of the file, and its CP1252 text is stored as UTF-8.
  EXPECT_EQ(Lire(f), "[materiau]\r\nnom=Acier trait\xC3\xA9\r\ntitre=\xC3\xA9t\xC3\xA9\r\n");
}

TEST(Ini, Nom_de_fichier_sans_regard_a_la_casse) {
  Dossier_temporaire d;
  Ecrire(d / "kelm.ini", "[config]\ntravail=/tmp/\n");
  const std::string windows = d.chemin() + "\\KELM.INI";
  EXPECT_EQ(Lire_texte(windows, "config", "travail", ""), "/tmp/");
  // The write must land in the existing "kelm.ini", not in a second file named in capitals.
  ASSERT_TRUE(WritePrivateProfileStringA("config", "temp", "x", windows.c_str()));
  EXPECT_EQ(Lire(d / "kelm.ini"), "[config]\ntravail=/tmp/\ntemp=x\n");
}

// Lists cut at every buffer size: never a byte past the buffer, two nulls at
// the end, and size - 2 returned when the list did not fit.
TEST(Ini, Listes_coupees_a_chaque_taille_de_tampon) {
  Dossier_temporaire d;
  const std::string f = d / "liste.ini";
  Ecrire(f, "[Donnees]\r\n[Resultats]\r\ncle=1\r\nautre_cle=2\r\n");
  // A list with the nulls after its names: 8 + 10 = 18 bytes for the sections, 4 + 10 = 14 for the
  // keys.
  struct Cas {
    const char* section;
    std::string complete;
  } cas[] = {{nullptr, std::string("Donnees\0Resultats\0", 18)}, {"Resultats", std::string("cle\0autre_cle\0", 14)}};
  // Marked bytes kept behind the part that the call may use; an overrun would alter them.
  constexpr size_t garde = 32;
  for (const Cas& c : cas)
    for (DWORD taille = 1; taille <= c.complete.size() + 2; ++taille) {
      std::string tampon(taille + garde, '\x7F');
      const DWORD n = GetPrivateProfileStringA(c.section, nullptr, "", tampon.data(), taille, f.c_str());
      EXPECT_EQ(tampon.substr(taille), std::string(garde, '\x7F')) << "taille " << taille;
      // A single byte has room for one null only, so size - 2 does not apply.
      if (taille < 2) {
        EXPECT_EQ(n, 0u);
        EXPECT_EQ(tampon[0], '\0');
      } else if (taille <= c.complete.size()) {
        // The closing null needs room too: the list of 18 is cut at size 18, returning 16, and
        // first fits at 19.
        EXPECT_EQ(n, taille - 2) << "taille " << taille;
        EXPECT_EQ(tampon[taille - 2], '\0');
        EXPECT_EQ(tampon[taille - 1], '\0');
        // What is kept is the start of the full list.
        EXPECT_EQ(tampon.substr(0, taille - 2), c.complete.substr(0, taille - 2)) << "taille " << taille;
      } else {
        EXPECT_EQ(n, c.complete.size());
        EXPECT_EQ(tampon.substr(0, n + 1), c.complete + '\0');
      }
    }
  // The short cases found outside.
  Ecrire(f, "[\n[ab");
  // Section headers without a closing bracket, read with room for two bytes; whatever the list
  // holds, the marked bytes must stay.
  std::string tampon(2 + garde, '\x7F');
  GetPrivateProfileStringA(nullptr, nullptr, "", tampon.data(), 2, f.c_str());
  EXPECT_EQ(tampon.substr(2), std::string(garde, '\x7F'));
}
