// kelmsolid: every command of the geometry editor's and the elasticity
// window's menus and toolbars reaches a handler.

#include "parcours_commandes.h"

#include "plane/app/fenetre_elasticite.h"
#include "plane/modeller/tests/fenetre_dao_essai.h"

#include "foundation/installation.h"
#include "plane/app/menu_elasticite.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace kelm_commandes;

// Offered with no action of their own: the geometry editor's "Construction"
// entry (115) only heads its menu.
const std::set<std::int32_t> sans_action{115};

std::set<std::int32_t> Admises() { return sans_action; }

// Not sent: closing the window would end the walk.
const std::set<std::int32_t> a_part{142};

using Commandes_kelmsolid_geometrie = Fenetre_dao_essai;

// The elasticity window as the workspace opens it, lengths in metres.
class Commandes_kelmsolid_elasticite : public Fenetre_programme {
 protected:
  void SetUp() override {
    Fenetre_programme::SetUp();
    if (HasFatalFailure()) return;
    precedentes = Unites;
    Unites = &unites;
    Creer(new TFenetre_elasticite(nullptr));
  }
  void TearDown() override {
    Fenetre_programme::TearDown();
    Unites = precedentes;
  }
  TFenetre_elasticite& Elasticite() { return static_cast<TFenetre_elasticite&>(*fenetre); }

  TUnites unites{"elements_finis"};
  TUnites* precedentes = nullptr;
};

}  // namespace

TEST_F(Commandes_kelmsolid_geometrie, Chaque_commande_de_l_editeur_a_son_traitement) {
  struct Etat {
    const char* nom;
    std::int32_t etat;  // 0: the state the file opens in
    bool avec_geometrie;
  };
  const Etat etats[] = {{"vide", 0, false},
                        {"edition", 0, true},
                        {"maillage libre", TMenu_geometrie::maillage_libre, true},
                        {"maillage par blocs", TMenu_geometrie::maillage_blocs, true},
                        {"construction", TMenu_geometrie::construction, true}};
  for (const Etat& e : etats) {
    SCOPED_TRACE(e.nom);
    if (!fenetre || !IsWindow(fenetre->handle)) {
      fenetre = new TFenetre_dao(nullptr, &cadre);
      application.Creer_fenetre(fenetre);
      kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    }
    if (e.avec_geometrie) fenetre->Ouvrir_geo(Copier_donnee("plaque.geo"));
    if (e.etat != 0) fenetre->Menu->Changer(e.etat);
    Verifier_commandes(*fenetre, e.nom, a_part, Admises(), fenetre->Dessin ? fenetre->Dessin->handle : nullptr);
    if (fenetre && IsWindow(fenetre->handle)) {
      fenetre->Marquer_enregistre();
      fenetre->Liberer();
      kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    }
    fenetre = nullptr;
  }
}

TEST_F(Commandes_kelmsolid_elasticite, Chaque_commande_de_la_fenetre_d_elasticite_a_son_traitement) {
  Verifier_commandes(*fenetre, "sans modele", a_part, Admises(), fenetre->Dessin ? fenetre->Dessin->handle : nullptr);
}

TEST_F(Commandes_kelmsolid_elasticite, Chaque_commande_d_un_modele_a_son_traitement) {
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "plane/app/tests/data/console.cal", dossier / "console.cal");
  Elasticite().Lire_cal(dossier / "console");
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_EQ(fenetre->Etat_menu(), TMenu_elements_finis::modele);
  Verifier_commandes(*fenetre, "modele", a_part, Admises(), fenetre->Dessin ? fenetre->Dessin->handle : nullptr);
}
