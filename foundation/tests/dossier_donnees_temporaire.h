#pragma once
// Test fixture: an installation whose data folder is a fresh temporary folder
// named after the test, in place while the test runs and removed after it.

#include "foundation/installation.h"
#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class Dossier_donnees_temporaire : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = dossier_essai.chemin();
    installation.dossier_donnees = dossier.string() + "/";
    precedente = Installation;
    Installation = &installation;
  }
  void TearDown() override {
    Installation = precedente;
    installation.dossier_donnees.clear();
  }
  // A file of the data folder holding exactly these bytes.
  void Ecrire_donnees(const std::string& nom, const std::string& contenu) {
    std::ofstream(dossier / nom, std::ios::binary) << contenu;
  }

  kelm_test::Dossier_temporaire dossier_essai{"kelm_donnees"};
  std::filesystem::path dossier;
  TInstallation installation;
  TInstallation* precedente = nullptr;
};
