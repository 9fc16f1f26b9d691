#pragma once
// Test fixture for the installation and the reports: a fresh temporary tree
// named after the test, with a program folder that receives the built message
// catalogues, and the current installation and scripted answers restored.

#include "foundation/installation.h"
#include "test/dossier_temporaire.h"

#include "test/reponses_dialogues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

// The whole file as bytes.
inline std::string Lire_tout(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Programme_temporaire : public ::testing::Test {
 protected:
  // The prefix names the scratch tree after its test file.
  explicit Programme_temporaire(std::string prefixe_racine) : prefixe(std::move(prefixe_racine)) {}

  void SetUp() override {
    racine = dossier_essai.chemin();
    programme = racine / "prog";
    std::filesystem::create_directories(programme / "messages");
    kelm_test::Reinitialiser_reponses();
    precedente = Installation;
  }
  void TearDown() override {
    Installation = precedente;
    kelm_test::Reinitialiser_reponses();
  }
  // A message catalogue of the built programs, copied into the program folder.
  void Copier_catalogue(const std::string& nom) {
    std::filesystem::copy_file(std::filesystem::path(KELM_BIN_DIR) / "messages" / nom, programme / "messages" / nom);
  }

  std::string prefixe;
  kelm_test::Dossier_temporaire dossier_essai{prefixe};
  std::filesystem::path racine, programme;
  TInstallation* precedente = nullptr;
};
