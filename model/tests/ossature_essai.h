#pragma once
// Fixture of the frame model tests: the message catalogue and box answers,
// a scratch data folder, and a frame model installed as the current one
// without any window.

#include "fichiers_modele.h"
#include "foundation/tests/catalogue_et_reponses.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "model/ossature/sections_poutres.h"

#include <memory>

class Ossature_essai : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    installation.dossier_donnees = dossier.chemin() + "/";
    ossature = std::make_unique<TOssature>();
    courante = std::make_unique<TOssature_courante>(*ossature);
  }
  void TearDown() override {
    courante.reset();
    ossature.reset();
    Catalogue_reponses_et_application::TearDown();
  }

  std::int32_t Noeud(double x, double y, double z = 0) { return ossature->Noeuds->Ajouter_noeud(1e-4, x, y, z); }
  // A beam of section 1 between two points, its nodes added as needed.
  std::int32_t Poutre(const double (&a)[3], const double (&b)[3], std::uint8_t liaison = 1) {
    ossature->Section_courante = 1;
    const std::int32_t k = ossature->Poutres->Ajouter_entre_points(1e-4, a, b);
    if (k > 0) ossature->Poutres->Poutre(k)->Liaison = liaison;
    return k;
  }
  TSection_poutre& Section(std::int32_t i) { return *ossature->Sections->Section(i); }

  kelm_test::Dossier_temporaire dossier{"kelm_ossature"};
  std::unique_ptr<TOssature> ossature;
  std::unique_ptr<TOssature_courante> courante;
};
