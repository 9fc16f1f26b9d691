#pragma once
// Fixtures of the mesh tests: a scratch data folder for the work files,
// scripted answers checked at the end, and small meshes built by hand.

#include "foundation/tests/dossier_donnees_temporaire.h"
#include "model/maillage/maillage.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

// The French catalogue, a scratch data folder, answers checked at the end.
class Catalogue_essai : public Dossier_donnees_temporaire {
 protected:
  void SetUp() override {
    Dossier_donnees_temporaire::SetUp();
    installation.bibliotheque_messages = LoadLibraryA((std::string(KELM_BIN_DIR) + "/messkelm6.dll").c_str());
    ASSERT_NE(installation.bibliotheque_messages, nullptr);
    kelm_test::Reinitialiser_reponses();
    kelm_test::Signaler_echecs_par([](const std::string& m) { ADD_FAILURE() << m; });
  }
  void TearDown() override {
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    kelm_test::Signaler_echecs_par(nullptr);
    kelm_test::Reinitialiser_reponses();
    Dossier_donnees_temporaire::TearDown();
  }
  std::string Derniere_boite() const {
    const auto& vus = kelm_test::Dialogues_vus();
    return vus.empty() ? std::string() : vus.back().texte;
  }
};

class Maillage_essai : public Catalogue_essai {
 protected:
  void SetUp() override {
    Catalogue_essai::SetUp();
    maillage = std::make_unique<TMaillage>();
  }
  void TearDown() override {
    maillage.reset();
    Catalogue_essai::TearDown();
  }

  std::int32_t Noeud(double x, double y) { return maillage->noeuds->Ajouter(new TNoeud(maillage.get(), x, y, 0)); }
  std::int32_t Element(std::uint8_t type, std::initializer_list<std::int32_t> liste) {
    std::int32_t n[9] = {};
    std::int32_t k = 0;
    for (std::int32_t v : liste) n[k++] = v;
    return maillage->elements->Ajouter(new TElement_maille(maillage.get(), type, 1, n));
  }

  std::unique_ptr<TMaillage> maillage;
};
