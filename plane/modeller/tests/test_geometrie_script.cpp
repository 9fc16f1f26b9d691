// The geometry editor driven whole by KELM_SCRIPT files through its host
// program: a plate with a hole drawn with the palettes, and shape 14 from
// the library, each saved, closed and reopened with the same counts.

#include "test/dossier_temporaire.h"
#include "test/outils_exterieurs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the geometry editor as a child process on a script written into the test's own directory,
// then judges the run by its exit code and by the counts left in trace.txt there. Each test first
// builds and saves a geometry, then launches the program again on the saved file with a script
// that only counts and closes. Both runs share the directory, so script.txt is overwritten each
// time.
int Lancer(const fs::path& racine, const std::string& script, const std::string& geo = std::string()) {
  // The unnamed stream is destroyed at the end of this statement, so the script is flushed and
  // closed before the program starts.
  std::ofstream(racine / "script.txt") << script;
  std::vector<std::string> mots{std::string(KELM_BIN_DIR) + "/geometrie_script", racine.string()};
  if (!geo.empty()) mots.push_back(geo);
  const auto r = kelm_plateforme::outils::Lancer_programme(
      mots, {{"KELM_SCRIPT", (racine / "script.txt").string()}, {"QT_QPA_PLATFORM", "offscreen"}}, 60);
  if (r.code != 0 || r.sortie.find("KELM_SCRIPT") != std::string::npos) std::fprintf(stderr, "%s\n", r.sortie.c_str());
  // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT: unexpected"), std::string::npos) << r.sortie;
  return r.code;
}

std::vector<std::string> Comptes(const fs::path& racine) {
  std::vector<std::string> c;
  std::ifstream trace(racine / "trace.txt");
  // rfind from position 0 matches only at the start of the line. A missing trace yields an empty
  // list, which the callers' size checks catch.
  for (std::string l; std::getline(trace, l);)
    if (l.rfind("compte ", 0) == 0) c.push_back(l);
  return c;
}

const char* const relire = "cible kelm_vx_6.15_geometrie\ncompter\nfermer\n";

}  // namespace

TEST(Geometrie_script, Plaque_trouee_dessinee_aux_palettes_enregistree_et_relue) {
  kelm_test::Dossier_temporaire dossier("kelm_geometrie_script");
  const fs::path racine = dossier.chemin();
  const std::string fichier = (racine / "plaque_dessinee.geo").string();
  // The eight clicks each lie 0.001 off a plate corner in x and y, yet must give only four
  // segments.
  const std::string script = R"(cible kelm_vx_6.15_geometrie
dialogue Nouveau | texte 400 0.3 | texte 500 0.2 | texte 601 -0.05 | texte 602 -0.05 | appuyer 1
commande 146
pret
commande 421
pret
dialogue points | texte 301 0.2 | texte 401 0.2 | texte 402 0.1 | texte 502 0.1 | texte 601 0.1 | texte 602 0.05 | appuyer 1
palette 2 2
pret
cible kelm_vx_6.15_geometrie
commande 422
pret
cible kelm_vx_6.15_fenetre_dessin
palette 0 1
point 0.001 0.001
point 0.199 0.001
point 0.201 0.001
point 0.199 0.099
point 0.201 0.099
point 0.001 0.099
point 0.001 0.101
point 0.001 0.001
touche ESCAPE
pret
cible kelm_vx_6.15_geometrie
commande 425
pret
dialogue m | texte 100 0.02 | appuyer 1
palette 4 1
point 0.1005 0.0505
pret
compter
cible kelm_vx_6.15_geometrie
enregistrer )" + fichier + R"(
commande 143
pret
fermer
)";
  ASSERT_EQ(Lancer(racine, script), 0);
  ASSERT_TRUE(fs::exists(fichier));
  ASSERT_EQ(Lancer(racine, relire, fichier), 0);
  const auto c = Comptes(racine);
  // Both scripts count, so a single line means the trace holds the second run alone.
  ASSERT_EQ(c.size(), 1u);
  // Five points and the circle's own, four segments, one circle.
  EXPECT_EQ(c[0], "compte 6 4 1");
}

TEST(Geometrie_script, Forme_14_de_la_bibliotheque_enregistree_et_relue) {
  kelm_test::Dossier_temporaire dossier("kelm_geometrie_script");
  const fs::path racine = dossier.chemin();
  const std::string fichier = (racine / "forme14.geo").string();
  const std::string script = R"(cible kelm_vx_6.15_geometrie
dialogue Structure | texte 100 14 | cocher 200 1 | appuyer 1
dialogue 14 | texte 300 10 | texte 400 8 | texte 500 2 | appuyer 1
commande 105
pret
compter
enregistrer )" + fichier + R"(
commande 143
pret
fermer
)";
  ASSERT_EQ(Lancer(racine, script), 0);
  std::ifstream trace(racine / "trace.txt");
  // Read before the relaunch, whose trace keeps only its own count.
  const auto avant = Comptes(racine);
  ASSERT_EQ(avant.size(), 1u);
  EXPECT_EQ(avant[0], "compte 24 24 16");
  ASSERT_EQ(Lancer(racine, relire, fichier), 0);
  const auto apres = Comptes(racine);
  ASSERT_EQ(apres.size(), 1u);
  EXPECT_EQ(apres[0], avant[0]);
}
