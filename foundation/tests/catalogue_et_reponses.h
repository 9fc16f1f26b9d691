#pragma once
// Test fixture for the foundation's dialogs and validators: the French message
// catalogue installed, the message boxes answered by the test driver, and
// every answer left unused or driver failure reported as a test failure; the
// second fixture adds a current application for the dialogs that need one.

#include "foundation/application.h"
#include "foundation/installation.h"

#include "test/dossier_temporaire.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Catalogue_et_reponses : public ::testing::Test {
 protected:
  void SetUp() override {
    kelm_test::Reinitialiser_reponses();
    kelm_test::Signaler_echecs_par([](const std::string& m) { ADD_FAILURE() << m; });
    precedente = Installation;
    // Scratch files (the programs' "$" files) go to a folder of this test
    // alone unless the test names another: tests run side by side.
    installation.dossier_donnees = donnees_par_defaut.chemin() + "/";
    installation.dossier_travail = donnees_par_defaut.chemin() + "/";
    installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
    ASSERT_NE(installation.bibliotheque_messages, nullptr);
    Installation = &installation;
  }
  void TearDown() override {
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    Installation = precedente;
    kelm_test::Signaler_echecs_par(nullptr);
    kelm_test::Reinitialiser_reponses();
  }
  // The texts of the message boxes shown so far.
  static std::vector<std::string> Boites() {
    std::vector<std::string> textes;
    for (const auto& vu : kelm_test::Dialogues_vus()) textes.push_back(vu.texte);
    return textes;
  }

  kelm_test::Dossier_temporaire donnees_par_defaut{"kelm_donnees"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
};

class Catalogue_reponses_et_application : public Catalogue_et_reponses {
 protected:
  void SetUp() override {
    Catalogue_et_reponses::SetUp();
    if (HasFatalFailure()) return;
    Application_courante = &application;
  }
  void TearDown() override {
    Application_courante = nullptr;
    Catalogue_et_reponses::TearDown();
  }

  TApplication application;
};
