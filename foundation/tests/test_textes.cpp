// Conversions between numbers and text, the keyword test and text lines.

#include "foundation/textes.h"
#include "foundation/ligne_fichier_texte.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Blanks are dropped wherever they stand, so " 1 2 " reads as 12, and either sign is accepted as
// long as a digit follows. A letter, a decimal point or a number beyond 32 bits fails, and the
// failure also stores 0 in the result.
TEST(Textes, Texte_en_entier_par_table) {
  struct Cas {
    const char* texte;
    bool ok;
    int valeur;
  } cas[] = {{"", true, 0},    {" 1 2 ", true, 12}, {"12a", false, 0},         {"-45", true, -45},
             {"+7", true, 7},  {"-", false, 0},     {"99999999999", false, 0}, {"2147483647", true, 2147483647},
             {"1.5", false, 0}};
  for (const auto& c : cas) {
    // The start value 99 is none of the expected ones, so a call that returned without storing
    // anything would be noticed, on failure as well as on success.
    std::int32_t n = 99;
    EXPECT_EQ(Texte_en_entier(c.texte, n), c.ok) << c.texte;
    EXPECT_EQ(n, c.valeur) << c.texte;
  }
}

// The exponent is held between -30 and 30 while the mantissa is kept: 1.5e-45 reads as 1.5e-30 and
// 1e99 as 1e30, both as successes. D serves as an exponent letter like E, in either case, and may
// stand without digits ("1D" is 1). An exponent without a mantissa, a second exponent or a decimal
// comma fails and stores 0.
TEST(Textes, Texte_en_reel_par_table) {
  struct Cas {
    const char* texte;
    bool ok;
    double valeur;
  } cas[] = {{"", true, 0},       {"1.5e-45", true, 1.5e-30}, {"e3", false, 0},
             {"1,5", false, 0},   {"2.1d11", true, 2.1e11},   {"1e99", true, 1e30},
             {"3.", true, 3},     {" - 2 . 5 ", true, -2.5},  {".5", true, 0.5},
             {"1e5e3", false, 0}, {"abc", false, 0},          {"-1.25E+2", true, -125},
             {"1D", true, 1}};
  for (const auto& c : cas) {
    double x = 99;
    EXPECT_EQ(Texte_en_reel(c.texte, x), c.ok) << c.texte;
    EXPECT_DOUBLE_EQ(x, c.valeur) << c.texte;
  }
}

// With decimals of 0 or more the form is fixed and the width is only a minimum: -12.5 asked in 2
// columns with 3 decimals takes 7. Decimals of -1 choose the exponent form, where the width sets
// the decimals: 12 columns less 7 for sign, digit, point and exponent leave 5, and 18 leave 11.
// Values are clipped at 1e30 and those below 1e-30 are written as 0 without a sign, so -3e-30
// stays but 9.9e-31 does not.
TEST(Textes, Format_reel_fixe_et_scientifique) {
  struct Cas {
    int largeur, decimales;
    double x;
    const char* attendu;
  } cas[] = {{10, 2, 3.14159, "      3.14"},
             {2, 3, -12.5, "-12.500"},
             {12, -1, 2e40, " 1.00000E+30"},
             {18, -1, 1.23456789012, " 1.23456789012E+00"},
             {18, -1, -0.000123456789012, "-1.23456789012E-04"},
             {12, -1, 0, " 0.00000E+00"},
             {12, -1, 1e-150, " 0.00000E+00"},
             {12, -1, -3e-99, " 0.00000E+00"},
             {12, -1, -3e-30, "-3.00000E-30"},
             {12, -1, 9.9e-31, " 0.00000E+00"},
             {8, 0, 2.25, "       2"}};
  for (const auto& c : cas) {
    EXPECT_EQ(Format_reel(c.largeur, c.decimales, c.x), c.attendu) << c.largeur << " " << c.decimales << " " << c.x;
  }
  // The compact form drops the sign column that a positive number leaves blank: 11 characters
  // instead of 12.
  EXPECT_EQ(Format_reel_compact(12, -1, 1500), "1.50000E+03");
  // One character more than the 18 columns of the exponent form.
  EXPECT_EQ(Reel_en_texte_18_blanc(1).size(), 19u);
}

// The width asked is where the search starts: 10 columns give 3 decimals, enough for 2.1e11.
// 2.0594e11 would read back as 2.059e11, so it gets a fourth decimal and an eleventh column, and
// 1/3 needs 15 decimals.
TEST(Textes, Format_reel_fidele_s_elargit_jusqu_a_se_relire) {
  struct Cas {
    int largeur;
    double x;
    const char* attendu;
  } cas[] = {{10, 2.1e11, " 2.100E+11"},
             {10, 2.0594e11, " 2.0594E+11"},
             {10, -1.5, "-1.500E+00"},
             {10, 0, " 0.000E+00"},
             // Beyond the range written: the clipped text, no wider.
             {10, 2e40, " 1.000E+30"},
             {10, 1.0 / 3, " 3.333333333333333E-01"}};
  for (const auto& c : cas) {
    const std::string t = Format_reel_fidele(c.largeur, c.x);
    EXPECT_EQ(t, c.attendu) << c.x;
    double relu = 0;
    EXPECT_TRUE(Texte_en_reel(t, relu));
    // 2e40 is written as 1e30 and can't read back as itself, so only values inside the written
    // range are compared.
    if (std::fabs(c.x) <= 1e30) {
      // Exact equality is meant here: a text that reads back one bit off is not faithful.
      EXPECT_EQ(relu, c.x) << t;
    }
  }
}

// Decimals are added to the fixed form until the text reads back equal, and the width grows by as
// many columns. 0.28571 at 4 decimals would read as 0.2857, so it takes 5 decimals and 9 columns;
// -1/3 goes from 4 to 16 decimals, hence from 8 to 20 columns. Decimals of -1 go straight to the
// exponent form, which widens in the same way.
TEST(Textes, Format_reel_fidele_fixe_garde_sa_forme_tant_qu_elle_se_relit) {
  struct Cas {
    int largeur, decimales;
    double x;
    const char* attendu;
  } cas[] = {{8, 4, 0.3, "  0.3000"},
             {8, 2, 7850, " 7850.00"},
             {8, 4, 0.28571, "  0.28571"},
             {8, 4, -1.0 / 3, " -0.3333333333333333"},
             // No fixed form of twenty decimals holds it: the exponent form.
             {8, 4, 7.85e-25, " 7.85E-25"},
             // Exponent forms as asked.
             {18, -1, 0.1, " 1.00000000000E-01"},
             {18, -1, 210000.5e6, " 2.10000500000E+11"},
             {18, -1, 1.0 / 3, " 3.333333333333333E-01"}};
  for (const auto& c : cas) {
    const std::string t = Format_reel_fidele(c.largeur, c.decimales, c.x);
    EXPECT_EQ(t, c.attendu) << c.x;
    double relu = 0;
    EXPECT_TRUE(Texte_en_reel(t, relu));
    EXPECT_EQ(relu, c.x) << t;
  }
  // 7.85e-9 survives the 11 decimals of the 18-column form, so the exact text is that form
  // unchanged. 1/3 does not, and gets the widened one.
  EXPECT_EQ(Reel_en_texte_exact(7.85e-9), Reel_en_texte_18(7.85e-9));
  EXPECT_EQ(Reel_en_texte_exact(1.0 / 3), Format_reel_fidele(18, 1.0 / 3));
}

// The 23 columns are the sign, one digit, the point, 14 decimals and six for the exponent. There
// is no cut at 1e-30 as in Format_reel: 1e-200 keeps its value.
TEST(Textes, Reel_en_texte_a_23_caracteres_et_exposant_a_4_chiffres) {
  struct Cas {
    double x;
    const char* attendu;
  } cas[] = {{1, " 1.00000000000000E+0000"},
             {-2.5e-7, "-2.50000000000000E-0007"},
             {6.02214076e23, " 6.02214076000000E+0023"},
             {1e-200, " 1.00000000000000E-0200"}};
  for (const auto& c : cas) EXPECT_EQ(Reel_en_texte(c.x), c.attendu) << c.x;
}

// A float could hold 1e-31 and 5e31, so the 0 and the 1e30 come from the function's own limits and
// not from the narrower type. They are the limits Format_reel applies.
TEST(Textes, Reel_en_simple_coupe_et_borne) {
  EXPECT_EQ(Reel_en_simple(1e-31), 0.0f);
  EXPECT_EQ(Reel_en_simple(-2e31), -1e30f);
  EXPECT_EQ(Reel_en_simple(5e31), 1e30f);
  EXPECT_EQ(Reel_en_simple(0.1), 0.1f);
}

// Zeros are taken only from the end of a decimal part, and one decimal stays: "3.000" gives "3.0".
// "100" has no point and is left alone, as is "1.00E+10", whose last zero belongs to the exponent.
TEST(Textes, Supprimer_zeros_par_table) {
  struct Cas {
    const char* texte;
    const char* attendu;
  } cas[] = {{"12.500", "12.5"}, {"3.000", "3.0"},    {"100", "100"},
             {"1.0", "1.0"},     {"  2.50", "  2.5"}, {"1.00E+10", "1.00E+10"}};
  for (const auto& c : cas) EXPECT_EQ(Supprimer_zeros(c.texte), c.attendu) << c.texte;
}

// Groups of three are counted from the right and no point is put in front of the first: "123456"
// gives "123.456", not ".123.456".
TEST(Textes, Grouper_milliers_par_table) {
  struct Cas {
    const char* texte;
    const char* attendu;
  } cas[] = {{"1234567", "1.234.567"}, {"123456", "123.456"}, {"12", "12"}, {"", ""}, {"1000", "1.000"}};
  for (const auto& c : cas) EXPECT_EQ(Grouper_milliers(c.texte), c.attendu) << c.texte;
  EXPECT_EQ(Entier_en_texte_groupe(4096000), "4.096.000");
}

// Units above the first one that is not zero are left out, but every unit below it is written even
// at 0. 61005 ms is 60000 + 1000 + 5, hence 1 min, 1 s and 5 ms, while 3600000 shows three zeros
// after its hour.
TEST(Textes, Duree_par_table) {
  struct Cas {
    std::uint32_t ms;
    const char* attendu;
  } cas[] = {{61005, "1 min  1 s  5 ms"}, {3600000, "1 h  0 min  0 s  0 ms"}, {7, "7 ms"}, {2500, "2 s  500 ms"}};
  for (const auto& c : cas) EXPECT_EQ(Texte_duree(c.ms), c.attendu) << c.ms;
}

// Blanks and case are ignored in both the text and the key, so "abc" begins with "a b c". A text
// shorter than the key does not match.
TEST(Textes, Commence_par_par_table) {
  struct Cas {
    const char* texte;
    const char* cle;
    bool attendu;
  } cas[] = {{"  $noeuds 12", "$NOE", true},
             {"$NO", "$NOE", false},
             {"anything", "", true},
             {"$ NOEUDS", "$noe", true},
             {"abc", "a b c", true},
             // The text is cut to 30 before its blanks are removed.
             {"                              xyz", "X", false},
             // The key is cut to 15.
             {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOP", true}};
  for (const auto& c : cas) EXPECT_EQ(Commence_par(c.texte, c.cle), c.attendu) << c.texte;
}

// The width is a minimum: 123456 is not cut to 3 columns, and a negative width adds no padding.
// Longueur_entier counts the minus sign, so -100 has length 4. Debut_sans_blancs removes the
// blanks before it counts its 4 characters.
TEST(Textes, Entiers_en_texte_et_intervalle) {
  EXPECT_EQ(Entier_en_texte(42, 5), "   42");
  EXPECT_EQ(Entier_en_texte(123456, 3), "123456");
  EXPECT_EQ(Entier_en_texte(-7, -1), "-7");
  EXPECT_EQ(Longueur_entier(-100), 4);
  EXPECT_EQ(Texte_intervalle(1, 150), " [ 1..150 ]");
  EXPECT_EQ(Debut_sans_blancs(4, " a b c d e"), "ABCD");
}

// A dot counts as the start of an extension only after the last separator, so the one in "dir.x"
// is left alone, and of several dots only the last is used. Backslash, slash and the drive's colon
// all end the folder part.
TEST(Textes, Noms_de_fichier) {
  EXPECT_EQ(Nom_sans_extension("c:\\dir.x\\file.por"), "c:\\dir.x\\file");
  EXPECT_EQ(Nom_sans_extension("c:\\dir.x\\file"), "c:\\dir.x\\file");
  EXPECT_EQ(Nom_sans_extension("/tmp/a.b.c"), "/tmp/a.b");
  EXPECT_EQ(Nom_de_fichier("c:\\dir\\file.por"), "file.por");
  EXPECT_EQ(Nom_de_fichier("c:file.por"), "file.por");
  EXPECT_EQ(Nom_de_fichier("/home/u/file.por"), "file.por");
}

// The literals are UTF-8 in the source and become one byte per character. The euro sign and the oe
// ligature fall in the 0x80 to 0x9F range, where CP1252 differs from Latin-1. A character the page
// lacks becomes a single question mark, however many bytes it had.
TEST(Textes, Cp1252_des_litteraux_francais) {
  EXPECT_EQ(Cp1252("Mémoire"), "M\xE9moire");
  EXPECT_EQ(Cp1252("€ œ"), "\x80 \x9C");
  EXPECT_EQ(Cp1252("漢"), "?");
  EXPECT_EQ(Version_majeure(), "6");
}

// Words are separated by blanks only, so a tab stays inside its word. Mots_avant counts the words
// that end before the one holding the character, and gives all of them when the character is
// absent.
TEST(Ligne_fichier_texte, Mots_et_positions) {
  TLigne_fichier_texte l;
  EXPECT_EQ(l.Decouper("a b = 3"), 4);
  EXPECT_EQ(l.Mots_avant('='), 2);
  EXPECT_EQ(l.Mots_avant('#'), 4);
  EXPECT_EQ(l.Texte_apres('='), " 3");
  EXPECT_EQ(l.Texte_apres('#'), "");
  // The sign is glued to the first word here, so no whole word stands before it.
  l.Decouper("ab= 3");
  EXPECT_EQ(l.Mots_avant('='), 0);
  l.Decouper("  un\tdeux  12  1.5e3");
  EXPECT_EQ(l.nombre_mots, 3);
  EXPECT_EQ(l.Mot(1), "un\tdeux");
  EXPECT_EQ(l.Mot(4), "");
  std::int32_t n = 0;
  double x = 0;
  EXPECT_TRUE(l.Mot_entier(2, n));
  EXPECT_EQ(n, 12);
  EXPECT_TRUE(l.Mot_reel(3, x));
  EXPECT_EQ(x, 1500);
  // A word number past the last one fails instead of reading outside the line, and Mot_reel then
  // sets its result to 0 in place of the 1500 left from before.
  EXPECT_FALSE(l.Mot_entier(5, n));
  EXPECT_FALSE(l.Mot_reel(5, x));
  EXPECT_EQ(x, 0);
  EXPECT_TRUE(l.Commence_par("UN"));
  l.Decouper(std::string(40, 'w'));
  // A word is cut to 30 characters.
  EXPECT_EQ(l.Mot(1).size(), 30u);
}

// Lire returns the number of words, at most 60, and keeps at most 255 characters of a line. What
// is cut off is lost and does not spill into the next read.
TEST(Ligne_fichier_texte, Lit_un_fichier_windows_de_longues_lignes) {
  const kelm_test::Dossier_temporaire d;
  const std::string nom = d / "lignes_kelm.txt";
  std::string beaucoup;
  // The 70 numbers take 201 characters, under the limit of 255, so the 60 words found below show
  // the word limit and not the line limit.
  for (int k = 1; k <= 70; ++k) beaucoup += std::to_string(k) + " ";
  {
    std::ofstream f(nom, std::ios::binary);
    f << "$noeuds\r\n" << beaucoup << "\r\n" << std::string(300, 'x') << "\r\n\r\nz\xC3\xA9ro\r\nfin";
  }
  TFichier_texte fichier;
  ASSERT_TRUE(fichier.Ouvrir_lecture(nom));
  TLigne_fichier_texte l;
  EXPECT_EQ(l.Lire(fichier), 1);
  EXPECT_EQ(l.Texte(), "$noeuds");
  EXPECT_EQ(l.Lire(fichier), 60);
  EXPECT_EQ(l.Mot(60), "60");
  EXPECT_EQ(l.Lire(fichier), 1);
  EXPECT_EQ(l.Texte().size(), 255u);
  EXPECT_EQ(l.Lire(fichier), 0);  // blank line
  // A blank line and a read past the end both return 0 words, so a reading loop must ask Fin to
  // tell them apart.
  EXPECT_FALSE(fichier.Fin());
  EXPECT_EQ(l.Lire(fichier), 1);
  EXPECT_EQ(l.Texte(), "z\xE9ro");  // UTF-8 read as CP1252
  EXPECT_EQ(l.Lire(fichier), 1);
  EXPECT_EQ(l.Texte(), "fin");
  EXPECT_TRUE(fichier.Fin());
  EXPECT_EQ(l.Lire(fichier), 0);
  std::remove(nom.c_str());
}

// A lone 0xE9 before a line end is not valid UTF-8, so the byte is kept as CP1252 instead of being
// converted.
TEST(Ligne_fichier_texte, Fichier_cp1252_lu_tel_quel) {
  const kelm_test::Dossier_temporaire d;
  const std::string nom = d / "cp1252_kelm.txt";
  {
    std::ofstream f(nom, std::ios::binary);
    f << "caf\xE9\n";
  }
  TFichier_texte fichier;
  ASSERT_TRUE(fichier.Ouvrir_lecture(nom));
  std::string ligne;
  EXPECT_TRUE(fichier.Lire_ligne(ligne));
  EXPECT_EQ(ligne, "caf\xE9");
  // The line end after the last line does not open another, empty one.
  EXPECT_FALSE(fichier.Lire_ligne(ligne));
  std::remove(nom.c_str());
}

// Line ends of DOS, of Unix, and a stray carriage return before either:
// the line holds none of them, so it is written back the same.
TEST(Ligne_fichier_texte, Retours_chariot_de_fin_de_ligne_enleves) {
  const kelm_test::Dossier_temporaire d;
  const std::string nom = d / "fins_kelm.txt";
  {
    std::ofstream f(nom, std::ios::binary);
    // "perdu" loses both carriage returns and "dernier" loses its own without any line feed after
    // it. The one inside "au\rmilieu" neither ends the line nor is removed.
    f << "dos\r\nunix\nperdu\r\r\nau\rmilieu\ndernier\r";
  }
  TFichier_texte fichier;
  ASSERT_TRUE(fichier.Ouvrir_lecture(nom));
  std::string ligne;
  for (const char* attendu : {"dos", "unix", "perdu", "au\rmilieu", "dernier"}) {
    EXPECT_TRUE(fichier.Lire_ligne(ligne));
    EXPECT_EQ(ligne, attendu);
  }
  EXPECT_FALSE(fichier.Lire_ligne(ligne));
}

}  // namespace

namespace {

// Creer_temporaire must put a new file in place of whatever bears the name. Were the link
// followed, "neuf" would land in the target and "intact" would be lost.
TEST(Fichier_texte, Temporaire_ne_suit_pas_un_lien_pose_a_sa_place) {
  const kelm_test::Dossier_temporaire d;
  const std::string cible = d / "cible_kelm.txt";
  const std::string nom = d / "$O7$";
  std::remove(nom.c_str());
  {
    std::ofstream f(cible);
    f << "intact\n";
  }
  ASSERT_EQ(symlink(cible.c_str(), nom.c_str()), 0);
  TFichier_texte f;
  ASSERT_TRUE(f.Creer_temporaire(nom));
  f.Ecrire_ligne("neuf");
  // Closed before the name is read again, so that the line has reached the disk.
  ASSERT_TRUE(f.Fermer());
  TFichier_texte relu;
  std::string ligne;
  ASSERT_TRUE(relu.Ouvrir_lecture(cible));
  relu.Lire_ligne(ligne);
  EXPECT_EQ(ligne, "intact");
  ASSERT_TRUE(relu.Ouvrir_lecture(nom));
  relu.Lire_ligne(ligne);
  EXPECT_EQ(ligne, "neuf");
  std::remove(nom.c_str());
  std::remove(cible.c_str());
}

// What is not a regular file is refused before it is opened, with the
// system's reason or, for a pipe, that it is not a file.
TEST(Fichier_texte, Lecture_refuse_ce_qui_n_est_pas_un_fichier_ordinaire) {
  const kelm_test::Dossier_temporaire d;
  const std::string tube = d / "tube.cal", dossier = d / "dossier.cal", boucle = d / "boucle.cal";
  ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
  ASSERT_EQ(mkdir(dossier.c_str(), 0700), 0);
  // A link to itself can never be resolved, which gives the ELOOP case.
  ASSERT_EQ(symlink(boucle.c_str(), boucle.c_str()), 0);
  // A writer waits on the pipe: were it opened for reading, the reader would
  // meet it and end instead of hanging the test.
  std::thread ecrivain([&] { close(open(tube.c_str(), O_WRONLY)); });
  const struct {
    std::string nom;
    std::string raison;
  } cas[] = {
      {tube, Message_numero(7001)},
      {dossier, std::strerror(EISDIR)},
      {boucle, std::strerror(ELOOP)},
      {d / "absent.cal", std::strerror(ENOENT)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new object for each case, so that no reason is carried over from the one before.
    TFichier_texte f;
    EXPECT_FALSE(f.Ouvrir_lecture(c.nom));
    EXPECT_FALSE(f.Ouvert());
    EXPECT_EQ(f.Raison_lecture(), c.raison);
    EXPECT_EQ(Message_lecture_impossible(c.nom, f), Message_chemin(7000, c.nom, c.raison));
  }
  // The writer is let go: a reader stays on the pipe until it has left.
  const int lecteur = open(tube.c_str(), O_RDONLY | O_NONBLOCK);
  // The non-blocking open above returns at once even if the thread has not reached its own open
  // yet. Closing before the join could leave the thread waiting for a reader forever.
  ecrivain.join();
  close(lecteur);
  // A regular file read after a refusal has no reason left.
  const std::string bon = d / "bon.cal";
  // The unnamed stream is closed at the end of the statement, so the file is complete when it is
  // read below.
  std::ofstream(bon) << "x\n";
  TFichier_texte f;
  // Refused first on purpose: the same object then holds a reason that the successful open has to
  // clear.
  EXPECT_FALSE(f.Ouvrir_lecture(tube));
  ASSERT_TRUE(f.Ouvrir_lecture(bon));
  EXPECT_TRUE(f.Raison_lecture().empty());
  // Without a reason the message falls back to number 239, which takes the name alone.
  EXPECT_EQ(Message_lecture_impossible(bon, f), Message_formate(239, bon));
}

}  // namespace

// The target is erased before the rename is tried. A caller can't count on the old target after a
// false return: with no source, "b" is gone all the same.
TEST(Fichiers, Renommer_remplace_la_cible_et_efface_la_cible_meme_sans_source) {
  kelm_test::Dossier_temporaire d("kelm_renommer");
  std::ofstream(d / "a") << "a";
  std::ofstream(d / "b") << "b";
  EXPECT_TRUE(Renommer_fichier(d / "a", d / "b"));
  EXPECT_FALSE(Fichier_existe(d / "a"));
  std::ifstream lu(d / "b");
  std::string texte;
  lu >> texte;
  EXPECT_EQ(texte, "a");
  EXPECT_FALSE(Renommer_fichier(d / "absent", d / "b"));
  EXPECT_FALSE(Fichier_existe(d / "b"));
}
