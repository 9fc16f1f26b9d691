// kelmsolid's labels against what their commands do: the workspace, the
// geometry editor in each of its states, the elasticity window with no
// model, with a mechanical, a heat and a cross-section model and in each
// results state, its results pop-up, and the plate window.

#include "parcours_commandes.h"
#include "parcours_libelles.h"

#include "plane/app/cadre_de_travail.h"
#include "plane/app/commandes_elasticite.h"
#include "plane/app/fenetre_elasticite.h"
#include "plane/app/fenetre_plaque.h"
#include "plane/app/menu_elasticite.h"
#include "plane/app/reponse_temporelle.h"
#include "plane/engine/structure_plane.h"
#include "plane/modeller/tests/fenetre_dao_essai.h"

#include "foundation/installation.h"
#include "foundation/menus.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace kelm_commandes;
using kelm_libelles::Table;
using kelm_libelles::Verifier_fenetre;

using Libelles_kelmsolid_geometrie = Fenetre_dao_essai;

// The module windows as the workspace opens them, lengths in metres.
class Libelles_kelmsolid : public Fenetre_programme {
 protected:
  void SetUp() override {
    Fenetre_programme::SetUp();
    if (HasFatalFailure()) return;
    // Unites is shared beyond this fixture, so the earlier pointer is kept for TearDown to put
    // back.
    precedentes = Unites;
    Unites = &unites;
  }
  void TearDown() override {
    // The base fixture is torn down first, while Unites still points at this fixture's units.
    // Putting the pointer back afterwards keeps it from outliving unites, which is destroyed with
    // the fixture.
    Fenetre_programme::TearDown();
    Unites = precedentes;
  }
  // A model of the plane tests read into a new elasticity window.
  TFenetre_elasticite& Elasticite(const std::string& modele = "") {
    // An empty name leaves the window without a model. With "console", console.cal is copied to
    // the scratch folder and read back as dossier / "console", without the extension.
    auto* f = new TFenetre_elasticite(nullptr);
    Creer(f);
    if (!modele.empty()) {
      fs::copy_file(fs::path(KELM_SOURCE_DIR) / "plane/app/tests/data" / (modele + ".cal"),
                    dossier / (modele + ".cal"));
      f->Lire_cal(dossier / modele);
      kelm_plateforme::pilote::Pomper_jusqu_au_repos();
      // EXPECT and not ASSERT: a fatal assertion returns without a value, which a method returning
      // a reference cannot do. A model that fails to load is therefore reported, but the caller
      // still goes on with the window.
      EXPECT_EQ(f->Etat_menu(), TMenu_elements_finis::modele) << modele;
    }
    return *f;
  }
  // Taking the base type lets the elasticity and plate windows share this check.
  void Verifier(TFenetre_structure_plane& f, const std::string& lieu) {
    Verifier_fenetre(f, {f.Barre_haut, f.Barre_gauche}, lieu, table);
  }
  // The results pop-up of the state on view.
  void Verifier_menu_resultats(TFenetre_structure_plane& f, const std::string& lieu) {
    auto menu = f.Structure->Menu_resultats(f);
    // A fatal failure here leaves only this helper; the test that called it carries on with its
    // next line.
    ASSERT_NE(menu, nullptr) << lieu;
    std::map<std::int32_t, std::string> textes;
    kelm_libelles::Verifier_menu(menu->handle, lieu + " > pop-up", table, textes);
    // The map starts empty for each call, so the count belongs to this pop-up alone. At least
    // three entries are required, or a nearly empty menu would pass for want of labels to check.
    EXPECT_GT(textes.size(), 2u) << lieu;
  }

  const Table table{libelles_elasticite};
  TUnites unites{"elements_finis"};
  TUnites* precedentes = nullptr;
};

}  // namespace

TEST_F(Libelles_kelmsolid_geometrie, Editeur_dans_chacun_de_ses_etats) {
  const Table table{libelles_dao};
  struct Etat {
    const char* nom;
    std::int32_t etat;  // 0: the state the file opens in
    bool avec_geometrie;
  };
  // The first two rows both keep state 0 and differ only by the geometry: "vide" checks the editor
  // with no file opened, "edition" the state that plaque.geo opens in.
  const Etat etats[] = {{"vide", 0, false},
                        {"edition", 0, true},
                        {"maillage libre", TMenu_geometrie::maillage_libre, true},
                        {"maillage par blocs", TMenu_geometrie::maillage_blocs, true},
                        {"construction", TMenu_geometrie::construction, true}};
  for (const Etat& e : etats) {
    SCOPED_TRACE(e.nom);
    // Later passes arrive with a null pointer and get a new editor, so no state carries over from
    // one row to the next. IsWindow also covers a pointer whose window is already gone.
    if (!fenetre || !IsWindow(fenetre->handle)) {
      fenetre = new TFenetre_dao(nullptr, &cadre);
      application.Creer_fenetre(fenetre);
      kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    }
    // The file is opened before the state is changed, since opening it settles a state of its own.
    if (e.avec_geometrie) fenetre->Ouvrir_geo(Copier_donnee("plaque.geo"));
    if (e.etat != 0) fenetre->Menu->Changer(e.etat);
    Verifier_fenetre(*fenetre, {fenetre->Barre_haut, fenetre->Barre_gauche}, e.nom, table);
    fenetre->Marquer_enregistre();
    fenetre->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    // Null makes the test at the top of the loop stop at its first condition, without reading the
    // handle of the window just released.
    fenetre = nullptr;
  }
}

TEST_F(Libelles_kelmsolid, Cadre_de_travail) {
  auto* cadre = new TWinkelm;
  Creer(cadre);
  // The workspace is checked against two lists joined in one table, with no tool bars handed over.
  Verifier_fenetre(*cadre, {}, "cadre de travail", Table{libelles_elasticite, libelles_cadre});
}

TEST_F(Libelles_kelmsolid, Elasticite_sans_modele) { Verifier(Elasticite(), "sans modele"); }

// A plane-stress model, then the results states its menu takes.
TEST_F(Libelles_kelmsolid, Elasticite_modele_et_resultats) {
  TFenetre_elasticite& f = Elasticite("console");
  Verifier(f, "modele");
  // The state is set straight on the menu and no calculation is run, so this covers the labels of
  // the results state and not any results.
  f.Menu->Changer(TMenu_elements_finis::resultats_statiques);
  Verifier(f, "resultats statiques");
  Verifier_menu_resultats(f, "resultats statiques");
  f.Menu->Changer(TMenu_elements_finis::resultats_modaux);
  Verifier(f, "resultats modaux");
}

// A steady and a transient heat model, then their results.
TEST_F(Libelles_kelmsolid, Thermique_modele_et_resultats) {
  for (const char* modele : {"flux", "transitoire"}) {
    SCOPED_TRACE(modele);
    TFenetre_elasticite& f = Elasticite(modele);
    // The std::string on the left is needed: two C strings cannot be joined with +.
    Verifier(f, std::string("modele thermique ") + modele);
    f.Menu->Changer(TMenu_elements_finis::resultats_thermiques);
    Verifier(f, std::string("resultats thermiques ") + modele);
    Verifier_menu_resultats(f, std::string("resultats thermiques ") + modele);
    // Each model has a window of its own, so this one is released and the queue emptied before the
    // next pass creates another. f is not used after this.
    f.Marquer_enregistre();
    f.Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    fenetre = nullptr;
  }
}

// The window item 674 opens: its title and its quantities.
TEST_F(Libelles_kelmsolid, Fenetre_de_reponse_temporelle) {
  TFenetre_elasticite& f = Elasticite("transitoire");
  // Built directly on the model's window, not through the menu item; the transient model is the
  // one used here.
  auto* reponse = new TFenetre_reponse_temporelle(&f);
  ASSERT_NE(application.Creer_fenetre(reponse), nullptr);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  Verifier_fenetre(*reponse, {}, "reponse temporelle", table);
  char titre[256] = {};
  GetWindowTextA(reponse->handle, titre, sizeof titre);
  // The expected words come from the table entry of the command, so the title and the menu item
  // are held to the same wording.
  EXPECT_TRUE(kelm_libelles::Contient(titre, table.Cherche(cmd_reponse_temporelle)->mots)) << titre;
  // Closed here, with the queue emptied, before the fixture tears down the window it was built on.
  reponse->Fermer();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
}

TEST_F(Libelles_kelmsolid, Section_droite_modele_et_resultats) {
  // A cross-section model comes in through the same .cal reader and must reach the same modele
  // state as the others; only the results state chosen below differs.
  TFenetre_elasticite& f = Elasticite("carre");
  Verifier(f, "modele de section");
  f.Menu->Changer(TMenu_elements_finis::resultats_section);
  Verifier(f, "resultats de section");
  Verifier_menu_resultats(f, "resultats de section");
}

TEST_F(Libelles_kelmsolid, Plaque_sans_modele_avec_modele_et_resultats) {
  auto* f = new TFenetre_plaque(nullptr);
  // Plates have their own window class and .pla reader, so the Elasticite helper does not serve
  // and its steps are repeated here. One window goes through all four checks, the one without a
  // model first.
  Creer(f);
  Verifier(*f, "plaque sans modele");
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "plane/app/tests/data/plaque.pla", dossier / "plaque.pla");
  f->Lire_pla(dossier / "plaque");
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  // Fatal here, unlike in Elasticite: without the plate read, the checks below would run on the
  // wrong state.
  ASSERT_EQ(f->Etat_menu(), TMenu_elements_finis::modele);
  Verifier(*f, "plaque");
  f->Menu->Changer(TMenu_elements_finis::resultats_statiques);
  Verifier(*f, "plaque resultats statiques");
  Verifier_menu_resultats(*f, "plaque resultats statiques");
  f->Menu->Changer(TMenu_elements_finis::resultats_modaux);
  Verifier(*f, "plaque resultats modaux");
}
