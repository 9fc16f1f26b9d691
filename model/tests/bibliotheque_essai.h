/*
 * Gives each test its own folder and points the program's global pointers at objects owned by the
 * fixture. SetUp must run before the helpers, which write below the folder it prepares; TearDown
 * checks the dialogs and then takes the pointers away again.
 */
#pragma once
// Test fixture of the profiles library: an installation whose program,
// library and data folders are one scratch folder, the French catalogue, the
// graphic tools, a current application and the dialogs answered by the test
// driver.

#include "foundation/application.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"

#include "test/dossier_temporaire.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class Bibliotheque_essai : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears answers and dialogs left from before, so that a test starts from its own.
    kelm_test::Reinitialiser_reponses();
    kelm_test::Signaler_echecs_par([](const std::string& m) { ADD_FAILURE() << m; });
    dossier = dossier_essai.chemin();
    std::filesystem::create_directories(dossier / "bibli");
    installation.dossier_programme = dossier.string() + "/";
    installation.dossier_bibliotheque = dossier.string() + "/bibli/";
    installation.dossier_donnees = dossier.string() + "/";
    installation.bibliotheque_messages = LoadLibraryA((std::string(KELM_BIN_DIR) + "/messkelm6.dll").c_str());
    // A failed load leaves SetUp here, and the test body is then not run.
    ASSERT_NE(installation.bibliotheque_messages, nullptr);
    precedente = Installation;
    Installation = &installation;
    outils.Creer_outils();
    Outils_graphiques = &outils;
    Application_courante = &application;
  }
  void TearDown() override {
    // An answer still queued means that a dialog the test expected never came up.
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    // The objects pointed to die with the fixture, so no global may keep their address.
    Application_courante = nullptr;
    Outils_graphiques = nullptr;
    Installation = precedente;
    kelm_test::Signaler_echecs_par(nullptr);
    kelm_test::Reinitialiser_reponses();
  }
  // The installed library and outline file, copied into the scratch folder.
  void Installer_donnees() {
    const std::filesystem::path source = std::filesystem::path(KELM_SOURCE_DIR) / "data";
    // Only one level is walked, and copy_file throws when the target exists, so call this once per
    // test.
    for (const auto& f : std::filesystem::directory_iterator(source / "bibli"))
      std::filesystem::copy_file(f.path(), dossier / "bibli" / f.path().filename());
    std::filesystem::copy_file(source / "WProfils.dat", dossier / "WProfils.dat");
  }
  void Ecrire(const std::filesystem::path& chemin, const std::string& texte) {
    // Binary mode keeps line ends exactly as the test gives them.
    std::ofstream(chemin, std::ios::binary) << texte;
  }
  std::vector<std::string> Boites() const {
    std::vector<std::string> t;
    for (const auto& vu : kelm_test::Dialogues_vus())
      if (vu.genre == kelm_test::Genre_dialogue::Boite_message) t.push_back(vu.texte);
    return t;
  }

  // Declared first, so destroyed last, after the members below it.
  kelm_test::Dossier_temporaire dossier_essai{"kelm_profils"};
  std::filesystem::path dossier;
  TInstallation installation;
  TInstallation* precedente = nullptr;
  TOutils_graphiques outils;
  TApplication application;
};
