#pragma once
// A plane module window with a plane drawing for the window tests, with
// the units, a scratch data folder, and clicks at model points played by
// the script runner while the window picks.

#include "plane/app/fenetres/fenetre_structure_plane.h"

#include "foundation/installation.h"
#include "foundation/unites.h"
#include "plane/app/fenetres/dessin_structure_plane.h"
#include "plane/engine/structure_plane.h"
#include "shell/fenetre_dessin.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"
#include "test/reponses_dialogues.h"
#include "test/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace essai_plan {

class Module_essai : public TFenetre_structure_plane {
 public:
  Module_essai() : TFenetre_structure_plane(nullptr, "module") {
    Dessin = new TDessin_structure_plane(this, Structure.get());
  }
  void Actualiser_etat() override { ++actualisations; }
  int actualisations = 0;
};

class Fenetre_plan : public kelm_essai::Fixture_dessin {
 protected:
  void SetUp() override {
    Fixture_dessin::SetUp();
    kelm_test::Reinitialiser_reponses();
    installation.dossier_donnees = dossier.chemin() + "/";
    precedente = Installation;
    Installation = &installation;
    unites_precedentes = Unites;
    Unites = &unites;
    module = new Module_essai;
    ASSERT_NE(application.Creer_fenetre(module), nullptr);
    module->Montrer(SW_SHOWNORMAL);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  void TearDown() override {
    module->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    kelm_test::Reinitialiser_reponses();
    Fixture_dessin::TearDown();
    Installation = precedente;
    Unites = unites_precedentes;
  }
  void Commande(std::int32_t c) {
    SendMessageA(module->handle, WM_COMMAND, static_cast<WPARAM>(c), 0);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  // The view fitted to the mesh, as the module windows show it.
  void Cadrer() {
    module->Dessin->Echelle_initiale();
    module->Dessin->Vue_initiale();
  }
  // Clicks at each model point in turn, then a right click that ends the
  // picks; the script runs while the window waits for a pick.
  void Cliquer(const std::vector<std::pair<double, double>>& points) {
    std::string texte = "cible kelm_vx_6.15_fenetre_dessin\n";
    for (const auto& [x, y] : points) {
      std::int32_t px = 0, py = 0;
      module->Dessin->Vers_ecran(x, y, px, py);
      texte += "deplacer " + std::to_string(px) + " " + std::to_string(py) + "\nclic " + std::to_string(px) + " " +
               std::to_string(py) + "\n";
    }
    texte += "clic 2 2 droit\n";
    const std::string nom = dossier.chemin() + "/clics_" + std::to_string(++scripts) + ".txt";
    std::ofstream(nom) << texte;
    std::string erreur;
    ASSERT_TRUE(kelm_plateforme::script::Charger(nom, &erreur)) << erreur;
  }
  void Cliquer_noeuds(const std::vector<std::int32_t>& noeuds) {
    std::vector<std::pair<double, double>> p;
    for (std::int32_t n : noeuds)
      p.emplace_back(module->Structure->noeuds->Noeud(n)->x, module->Structure->noeuds->Noeud(n)->y);
    Cliquer(p);
  }
  std::int32_t Noeud_en(double x, double y) const { return module->Structure->noeuds->Chercher(x, y, 1e-9); }

  kelm_test::Dossier_temporaire dossier{"kelm_module_plan"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
  TUnites unites{"elements_finis"};
  TUnites* unites_precedentes = nullptr;
  Module_essai* module = nullptr;
  int scripts = 0;
};

// Typed values of a standard dialog's fields (field n has the edit 100 n),
// then OK.
inline std::vector<kelm_test::Action_dialogue> Valeurs_puis_ok(const std::vector<std::pair<int, std::string>>& champs) {
  std::vector<kelm_test::Action_dialogue> a;
  for (const auto& [champ, texte] : champs) a.push_back(kelm_test::Mettre_texte(100 * champ, texte));
  a.push_back(kelm_test::Appuyer(IDOK));
  return a;
}

}  // namespace essai_plan
