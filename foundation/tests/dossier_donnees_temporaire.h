#pragma once
// Test fixture: an installation whose data folder is a fresh temporary folder
// named after the test, in place while the test runs and removed after it.

#include "foundation/installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class Dossier_donnees_temporaire : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* unite = ::testing::UnitTest::GetInstance();
    // The seed keeps runs side by side apart.
    dossier = std::filesystem::path(testing::TempDir()) /
              ("kelm_donnees_" + std::to_string(unite->random_seed()) +
               std::string(unite->current_test_info()->name()));
    std::filesystem::create_directories(dossier);
    installation.dossier_donnees = dossier.string() + "/";
    precedente = Installation;
    Installation = &installation;
  }
  void TearDown() override {
    Installation = precedente;
    installation.dossier_donnees.clear();
    std::filesystem::remove_all(dossier);
  }
  // A file of the data folder holding exactly these bytes.
  void Ecrire_donnees(const std::string& nom, const std::string& contenu) {
    std::ofstream(dossier / nom, std::ios::binary) << contenu;
  }

  std::filesystem::path dossier;
  TInstallation installation;
  TInstallation* precedente = nullptr;
};
