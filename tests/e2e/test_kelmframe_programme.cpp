// kelmframe as a program: every model drawing mode of a plane and a space
// frame with the beam orientation command, the document commands and their
// cancellations, a second start raising the first copy, and the test batch
// of the work folder.
#include "e2e.h"

#include <chrono>
#include <vector>
#include <future>
#include <regex>
#include <thread>

namespace {

using kelm_e2e::Lire;
using kelm_e2e::fs::path;
namespace fs = kelm_e2e::fs;

class Kelmframe_programme : public kelm_e2e::Programme_cas {
 protected:
  Kelmframe_programme() : Programme_cas(path(KELM_SOURCE_DIR) / "tests" / "e2e" / "kelmframe_programme") {}
  void SetUp() override {
    Programme_cas::SetUp();
    travail = racine / "kelm6" / "travail";
    fs::create_directories(travail);
  }
  // The script of the case with its place-holders filled, run on the frame
  // file given (none: the empty window).
  kelm_plateforme::outils::Resultat_outil Lancer_cas(const std::string& cas, const std::string& fichier,
                                                     std::map<std::string, std::string> valeurs = {}) {
    const path chemin =
        Ecrire_script(cas + "_" + std::to_string(++lancements), Lire(source / (cas + ".txt")), std::move(valeurs));
    return Lancer_script("kelmframe", chemin, fichier, 60);
  }
  static void Sans_surprise(const kelm_plateforme::outils::Resultat_outil& r) {
    EXPECT_EQ(r.code, 0) << r.sortie;
    // Any box or dialog the script did not expect is reported on the output.
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  }
  // The axis of beam n as the beam block writes it; empty when not found.
  static std::vector<double> Axe_poutre(const std::string& fichier, int n) {
    std::smatch m;
    const std::regex ligne("\n +" + std::to_string(n) + " [A-Z]{4} +[0-9]+ +[0-9]+ +(\\S+) +(\\S+) +(\\S+) ");
    if (!std::regex_search(fichier, m, ligne)) return {};
    return {std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str())};
  }
  static void Axe_attendu(const std::string& fichier, int n, std::vector<double> attendu) {
    const std::vector<double> axe = Axe_poutre(fichier, n);
    ASSERT_EQ(axe.size(), 3u) << "beam " << n << "\n" << fichier;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(axe[i], attendu[i], 1e-9) << "beam " << n << " component " << i;
  }

  path travail;
  int lancements = 0;
};

const char* const modes[] = {"65", "5", "6", "7", "1", "10", "60", "61", "62", "63", "64", "66", "8", "12", "13", "14"};

TEST_F(Kelmframe_programme, Cadre_plan_dans_chaque_mode_et_poutre_retournee) {
  const auto r = Lancer_cas("modes", "portique.por", {{"CADRE", "plan"}, {"ORIENTER", ""}, {"POUTRE", "1"}});
  Sans_surprise(r);
  for (const char* m : modes) {
    const path image = sortie / (std::string("plan_") + m + ".png");
    ASSERT_TRUE(fs::exists(image)) << image;
    EXPECT_GT(fs::file_size(image), 600u) << image;
  }
  const std::string copie = Lire(sortie / "plan_copie.por");
  ASSERT_FALSE(copie.empty());
  // The picked beam's local y turned over (its z reference with it); the others kept.
  Axe_attendu(copie, 1, {0, 0, -1});
  Axe_attendu(copie, 2, {0, 0, 1});
}

TEST_F(Kelmframe_programme, Cadre_spatial_dans_chaque_mode_et_poutre_tournee) {
  const auto r =
      Lancer_cas("modes", "spatial.por",
                 {{"CADRE", "spatial"},
                  {"ORIENTER", "dialogue \"Orientation des poutres\" | cocher 102 0 | cocher 103 1 | appuyer 1"},
                  {"POUTRE", "5"}});
  Sans_surprise(r);
  for (const char* m : modes) {
    const path image = sortie / (std::string("spatial_") + m + ".png");
    ASSERT_TRUE(fs::exists(image)) << image;
    EXPECT_GT(fs::file_size(image), 600u) << image;
  }
  const std::string copie = Lire(sortie / "spatial_copie.por");
  ASSERT_FALSE(copie.empty());
  // Beam 5 runs along x: its local y, upwards at first, turned by 90 degrees
  // lies along -y, so its z reference is -z.
  Axe_attendu(copie, 5, {0, 0, -1});
  Axe_attendu(copie, 7, {0, -1, 0});
}

TEST_F(Kelmframe_programme, Commandes_de_document_et_leurs_abandons) {
  const auto r = Lancer_cas("documents", "portique.por");
  Sans_surprise(r);
  // Open and new cancelled at the save question kept the model: its copy is whole.
  const std::string copie = Lire(sortie / "copie.por");
  for (const char* cle : {"$noeuds ( 4 )", "$poutres ( 3 )", "$LIAISONS ( 2 )", "NOM vent"})
    EXPECT_NE(copie.find(cle), std::string::npos) << cle << "\n" << copie;
  // "No" on closing wrote the scratch copy of the modified model.
  const std::string brouillon = Lire(travail / "$$$.por");
  EXPECT_NE(brouillon.find("$noeuds ( 4 )"), std::string::npos) << brouillon;
  // The shear setting was toggled once before the save and once after.
  EXPECT_NE(copie.find("$cisaillement") == std::string::npos, brouillon.find("$cisaillement") == std::string::npos);
  EXPECT_TRUE(fs::exists(sortie / "ferme.png"));
  EXPECT_TRUE(fs::exists(sortie / "vide.png"));
}

TEST_F(Kelmframe_programme, Un_second_lancement_ramene_le_premier) {
  auto premier = std::async(std::launch::async, [this] { return Lancer_cas("premier", "portique.por"); });
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fs::exists(sortie / "pret") && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(fs::exists(sortie / "pret"));
  const auto second = Lancer_cas("second", "spatial.por");
  Sans_surprise(second);
  // The second copy never drew a window of its own.
  EXPECT_FALSE(fs::exists(sortie / "second.png"));
  const auto r = premier.get();
  Sans_surprise(r);
  EXPECT_TRUE(fs::exists(sortie / "restauree.png"));
}

TEST_F(Kelmframe_programme, Lot_de_test_sur_trois_modeles_dont_un_absent) {
  for (const char* f : {"portique.por", "spatial.por"}) fs::copy_file(sortie / f, travail / f);
  fs::copy_file(source / "test_ossat.txt", travail / "test_ossat.txt");
  const auto r = Lancer_cas("lot", "");
  Sans_surprise(r);
  // The static study of the first, the modes of the second; nothing after "$fin".
  EXPECT_TRUE(fs::exists(travail / "portique.o1"));
  EXPECT_TRUE(fs::exists(travail / "spatial.od"));
  EXPECT_FALSE(fs::exists(travail / "spatial.o1"));
  EXPECT_FALSE(fs::exists(travail / "$$$.por"));
  // The missing model was named in the message pane.
  EXPECT_TRUE(fs::exists(sortie / "volet.png"));
  // No model was saved again.
  EXPECT_EQ(Lire(travail / "portique.por"), Lire(sortie / "portique.por"));
}

}  // namespace
