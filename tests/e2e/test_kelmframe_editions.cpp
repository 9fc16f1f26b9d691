// kelmframe writing its three reports from the command line: the data
// report of a plane grid, the results report of a study on view and the end
// forces of every study, each answered in its dialog and handed to the
// editor; the copy the editor kept equals the reviewed golden text.
#include "e2e.h"

#include <chrono>
#include <regex>
#include <thread>

namespace {

using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

const path goldens = path(KELM_SOURCE_DIR) / "frame" / "app" / "tests" / "data" / "editions";

// The report without its data-file and date lines.
std::string Sans_fichier_ni_date(const std::string& texte) {
  std::istringstream in(texte);
  std::string ligne, r;
  while (std::getline(in, ligne)) {
    if (ligne.rfind("Fichier de donn", 0) == 0 || ligne.rfind("Date :", 0) == 0) continue;
    r += ligne + "\n";
  }
  return r;
}

class Kelmframe_editions : public kelm_e2e::Programme {
 protected:
  // The model given on the command line, the script run; the report the
  // editor copied, waited for since the editor runs on its own.
  std::string Rapport(const std::string& modele, const std::string& script) {
    const path sortie = racine / "sortie";
    fs::create_directories(sortie);
    fs::copy_file(goldens / (modele + ".por"), sortie / (modele + ".por"), fs::copy_options::overwrite_existing);
    const path chemin = racine / "script.txt";
    std::ofstream(chemin) << std::regex_replace(script, std::regex("@SORTIE@"), sortie.string());
    fs::remove(racine / "rapport.txt");
    const auto r = kelm_plateforme::outils::Lancer_programme(
        {std::string(KELM_BIN_DIR) + "/kelmframe", (sortie / (modele + ".por")).string()}, Environnement(chemin), 90);
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
    for (int i = 0; i < 100 && !fs::exists(racine / "rapport.txt"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return Lire(racine / "rapport.txt");
  }
};

}  // namespace

TEST_F(Kelmframe_editions, Donnees_resultats_et_efforts_de_toutes_les_etudes) {
  const std::string debut = "attendre_fenetre kelm_vx_6.15_ossatures\ncible kelm_vx_6.15_ossatures\n";
  // Computed and saved first; then the study chosen in the list of results.
  // Each dialog's answer is queued before the command that shows it.
  const std::string calcul = "enregistrer @SORTIE@/resultats_plan.por\ncommande 216\n";
  struct Cas {
    const char* modele;
    std::string script;
    const char* golden;
  } cas[] = {
      {"donnees_plancher",
       debut + "dialogue \"Rapport des donn\" | appuyer 1\ncommande 147\nattendre_programmes\nfermer\n",
       "donnees_plancher_fr.txt"},
      {"resultats_plan",
       debut + calcul +
           "dialogue \"Choix des r\" | ligne 101 0 | appuyer 1\ncommande 214\n"
           "dialogue \"Rapport des r\" | appuyer 1\ncommande 563\nattendre_programmes\nfermer\n",
       "resultats_plan_1_fr.txt"},
      {"resultats_plan",
       debut + calcul +
           "dialogue \"Choix des r\" | ligne 101 2 | appuyer 1\ncommande 214\n"
           "dialogue \"Efforts aux extr\" | appuyer 1\ncommande 564\nattendre_programmes\nfermer\n",
       "elements_plan_fr.txt"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    const std::string rapport = Rapport(c.modele, c.script);
    ASSERT_FALSE(rapport.empty());
    // Written for a Linux editor: its accents in UTF-8, as the golden text.
    EXPECT_NE(rapport.find("é"), std::string::npos);
    EXPECT_EQ(Sans_fichier_ni_date(rapport), Lire(goldens / c.golden));
  }
}
