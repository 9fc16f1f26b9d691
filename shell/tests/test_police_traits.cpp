// The stroke font reaches every text of the programs: a letter outside its
// glyph set is drawn as its base letter, never lost.

#include "shell/police_traits.h"

#include "kernel/pages_de_codes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::int32_t> Glyphes(const std::string& ascii) {
  std::vector<std::int32_t> g;
  for (const char c : ascii) g.push_back(Glyphe_du_caractere(static_cast<unsigned char>(c)));
  return g;
}

TEST(Police_traits, Lettre_hors_de_la_police_dessinee_comme_sa_lettre_de_base) {
  struct Cas {
    std::string cp1252;
    std::vector<std::int32_t> glyphes;
  } cas[] = {
      {"\xC9nergie", Glyphes("Energie")},  // É
      {"MOD\xC8LE", Glyphes("MODELE")},  // È
      {"\xC0 \xD4", Glyphes("A O")},  // À, Ô
      {"c\x9Cur", Glyphes("coeur")},  // œ takes two cells
      {"\xEE\xEF\xFB\xF4", Glyphes("iiuo")},  // î ï û ô
      {"\xE9\xE8\xEA\xE0\xE2\xE7\xB0", {98, 99, 100, 97, 96, 101, 102}},  // the font's own
      {"a\x81z", {66, 0, 91}},  // no likeness: one blank cell
  };
  for (const auto& c : cas) EXPECT_EQ(Glyphes_texte(c.cp1252), c.glyphes) << c.cp1252;
}

TEST(Police_traits, Chaque_caractere_des_catalogues_se_dessine) {
  for (const char* nom : {"messkelm6.txt", "messang6.txt"}) {
    std::ifstream f(std::string(KELM_SOURCE_DIR) + "/data/messages/" + nom, std::ios::binary);
    ASSERT_TRUE(f) << nom;
    int textes = 0;
    for (std::string ligne; std::getline(f, ligne);) {
      if (ligne.empty() || ligne[0] == '#') continue;
      const auto tab = ligne.find('\t');
      if (tab == std::string::npos) continue;
      const std::string texte = kelm_plateforme::Cp1252_de_utf8(ligne.substr(tab + 1));
      ++textes;
      // Each cell draws strokes, or is the blank of a space.
      const auto glyphes = Glyphes_texte(texte);
      for (std::size_t i = 0; i < glyphes.size(); ++i)
        EXPECT_TRUE(glyphes[i] == 1 || !Points_glyphe(glyphes[i]).empty())
            << nom << " " << ligne.substr(0, tab) << ": cell " << i + 1 << " of \"" << ligne.substr(tab + 1)
            << "\" draws nothing";
    }
    EXPECT_GT(textes, 1000) << nom;
  }
}

}  // namespace
