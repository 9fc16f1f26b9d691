// The two message catalogues must stay in step: every line well formed, no
// number twice, every text within 80 CP1252 characters, the same numbers in
// French and in English.
#include "kernel/pages_de_codes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <map>
#include <string>
#include <vector>

namespace {

// Result of reading one catalogue: the texts by number, and the faults in the order of the file's
// lines.
struct Lecture {
  std::map<long, std::string> textes;
  std::vector<std::string> fautes;
};

// The name only labels the faults. An unreadable file gives one fault and no texts, so a
// comparison then also reports each number of the other catalogue as missing.
Lecture Lire_catalogue(const std::string& chemin, const std::string& nom) {
  Lecture l;
  std::ifstream f(chemin, std::ios::binary);
  if (!f) {
    l.fautes.push_back(nom + ": cannot be read");
    return l;
  }
  std::string ligne;
  int numero_ligne = 0;
  while (std::getline(f, ligne)) {
    ++numero_ligne;
    // Done before the test for an empty line, so that a blank line ending in CRLF counts as blank
    // too.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == '#') continue;
    const std::string ou = nom + ":" + std::to_string(numero_ligne);
    const size_t tab = ligne.find('\t');
    const std::string numero = ligne.substr(0, tab);
    // At most nine digits: 999999999 still fits a 32-bit long, so std::stol below cannot overflow.
    bool chiffres = !numero.empty() && numero.size() <= 9;
    for (char c : numero) chiffres = chiffres && c >= '0' && c <= '9';
    // A number with nothing after its tab is malformed as well: "12\t" has its tab at 2 and a size
    // of 3, and 2 + 1 >= 3. The line is dropped, so its number can also turn up as missing.
    if (tab == std::string::npos || !chiffres || tab + 1 >= ligne.size()) {
      l.fautes.push_back(ou + ": malformed line");
      continue;
    }
    const long n = std::stol(numero);
    const std::string texte = ligne.substr(tab + 1);
    if (!kelm_plateforme::Est_utf8_valide(texte)) l.fautes.push_back(ou + ": not UTF-8");
    bool ok = true;
    const std::string cp1252 = kelm_plateforme::Cp1252_de_utf8(texte, &ok);
    if (!ok) l.fautes.push_back(ou + ": character outside CP1252");
    // Counted after conversion, where a character is one byte; in UTF-8 an accented letter would
    // count twice.
    if (cp1252.size() > 80) l.fautes.push_back(ou + ": text over 80 characters");
    // emplace leaves an existing entry alone, so the first text of a repeated number stays.
    if (!l.textes.emplace(n, texte).second) l.fautes.push_back(ou + ": number " + numero + " twice");
  }
  return l;
}

// Faults come in a fixed order: French lines, English lines, numbers missing in English, then
// numbers missing in French. The test on the faulty catalogues compares the whole list and relies
// on it.
std::vector<std::string> Verifier_catalogues(const std::string& francais, const std::string& anglais) {
  const Lecture fr = Lire_catalogue(francais, "fr");
  const Lecture en = Lire_catalogue(anglais, "en");
  std::vector<std::string> fautes = fr.fautes;
  fautes.insert(fautes.end(), en.fautes.begin(), en.fautes.end());
  for (const auto& [n, texte] : fr.textes)
    if (!en.textes.count(n)) fautes.push_back("number " + std::to_string(n) + " missing in English");
  for (const auto& [n, texte] : en.textes)
    if (!fr.textes.count(n)) fautes.push_back("number " + std::to_string(n) + " missing in French");
  return fautes;
}

}  // namespace

TEST(Catalogue_messages, Les_catalogues_installes_sont_corrects) {
  const std::string dossier = std::string(KELM_SOURCE_DIR) + "/data/messages/";
  const auto fautes = Verifier_catalogues(dossier + "messkelm6.txt", dossier + "messang6.txt");
  // One failure for each fault, so a single run shows them all.
  for (const std::string& f : fautes) ADD_FAILURE() << f;
}

TEST(Catalogue_messages, La_verification_trouve_chaque_faute) {
  const std::string dossier = std::string(KELM_TEST_DATA) + "/kernel/catalogues/";
  const auto fautes = Verifier_catalogues(dossier + "faux_fr.txt", dossier + "faux_en.txt");
  const std::vector<std::string> attendues = {
      "fr:4: number 10 twice",          "fr:5: malformed line",         "fr:6: text over 80 characters",
      "fr:8: character outside CP1252", "number 11 missing in English", "number 15 missing in French",
  };
  // Equality of the whole lists also catches a fault reported in excess. Line numbers in the
  // messages count comments and blank lines.
  EXPECT_EQ(fautes, attendues);
}

TEST(Catalogue_messages, Chaque_numero_ecrit_dans_le_code_a_son_texte) {
  // The numbers written literally in calls that fetch a text; a number with
  // no text shows an empty line to the user.
  namespace fs = std::filesystem;
  const std::string racine = KELM_SOURCE_DIR;
  const Lecture fr = Lire_catalogue(racine + "/data/messages/messkelm6.txt", "fr");
  // The digits must be followed by a comma or a closing parenthesis. "Message(12, x)" gives 12,
  // while "Message(n)" and "Message(12 + k)" are passed over. Source text is searched raw,
  // comments included.
  const std::regex appel(R"(\b(Message_numero|Message_formate|Message)\(\s*([0-9]+)\s*[,)])");
  int appels = 0;
  for (const char* dossier : {"foundation", "shell", "model", "numerics", "frame", "plane", "beam", "dideded"}) {
    // A folder that does not exist is skipped without failing; the count checked at the end keeps
    // a search that found no call from passing.
    if (!fs::exists(racine + "/" + dossier)) continue;
    for (const auto& e : fs::recursive_directory_iterator(racine + "/" + dossier)) {
      const std::string chemin = e.path().string();
      if (!e.is_regular_file() || chemin.find("/tests/") != std::string::npos) continue;
      if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
      std::ifstream f(chemin);
      const std::string source((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      for (std::sregex_iterator m(source.begin(), source.end(), appel), fin; m != fin; ++m) {
        ++appels;
        const long n = std::stol((*m)[2]);
        if (!fr.textes.count(n)) ADD_FAILURE() << chemin << ": message " << n << " has no text";
      }
    }
  }
  EXPECT_GT(appels, 0);
}
