#pragma once
// Fixture of the geometry editor tests: the French catalogue, scripted
// answers, a current application, a data folder with its ini file, the
// graphic tools, the unit settings in metres, and an editor window over a
// stub workspace that records its requests. Picks are fed as scripted
// clicks at model coordinates.

#include "plane/modeller/fenetre_dao.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/geometrie.h"

#include "foundation/imprimante.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/unites.h"
#include "model/maillage/maillage.h"
#include "shell/fenetre_dessin.h"
#include "test/dossier_temporaire.h"
#include "test/pilote.h"
#include "test/script.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Cadre_essai : public TProprietaire_dao {
 public:
  std::vector<std::pair<std::int32_t, std::string>> requetes;
  std::int32_t a_propos = 0;
  void Ouvrir_module(std::int32_t requete, const std::string& nom) override { requetes.emplace_back(requete, nom); }
  void A_propos_programme() override { ++a_propos; }
};

class Fenetre_dao_essai : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    // The file dialogs move into the folder chosen, as the system's do.
    repertoire = std::filesystem::current_path();
    racine = dossier.chemin();
    installation.dossier_donnees = racine.string() + "/";
    installation.dossier_travail = racine.string() + "/";
    std::ofstream(racine / "kelmdat.ini") << "[imprimante]\nlongueur=250\ncouleur=oui\n";
    outils = std::make_unique<TOutils_graphiques>();
    outils->Creer_outils();
    Outils_graphiques = outils.get();
    imprimante = std::make_unique<TImprimante>();
    Imprimante = imprimante.get();
    unites_precedentes = Unites;
    Unites = &unites;
    unites.Fichier_en_SI = true;
    Erreur_globale = false;
    fenetre = new TFenetre_dao(nullptr, &cadre);
    application.Creer_fenetre(fenetre);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  void TearDown() override {
    // Every scripted pick was taken.
    EXPECT_FALSE(kelm_plateforme::script::Script_en_cours());
    if (fenetre && fenetre->handle) {
      fenetre->Marquer_enregistre();
      fenetre->Liberer();
    }
    fenetre = nullptr;
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Unites = unites_precedentes;
    Imprimante = nullptr;
    imprimante.reset();
    Outils_graphiques = nullptr;
    outils.reset();
    Erreur_globale = false;
    std::filesystem::current_path(repertoire);
    Catalogue_reponses_et_application::TearDown();
  }
  TGeometrie& G() { return *fenetre->Geometrie; }
  TFenetre_dessin& D() { return *fenetre->Dessin; }
  // The view framed on the rectangle, so that picks land where meant.
  void Cadrer(double x1, double y1, double x2, double y2) {
    D().Cadrer(x1, y1, x2, y2);
    D().Xmin_ref = D().Xmin, D().Xmax_ref = D().Xmax, D().Ymin_ref = D().Ymin, D().Ymax_ref = D().Ymax;
    D().Echelle_ref = D().Echelle;
  }
  std::string Clic(double x, double y) {
    std::int32_t px = 0, py = 0;
    D().Vers_ecran(x, y, px, py);
    return "clic " + std::to_string(px) + " " + std::to_string(py) + "\n";
  }
  // Clicks, then a cancel (a right click ends the picking loops).
  void Script(const std::string& lignes, bool annuler = true) {
    const std::string nom = (racine / "pointage.txt").string();
    std::ofstream(nom) << "cible kelm_vx_6.15_fenetre_dessin\n" << lignes << (annuler ? "touche ESCAPE\n" : "");
    std::string erreur;
    ASSERT_TRUE(kelm_plateforme::script::Charger(nom, &erreur)) << erreur;
  }
  std::string Copier_donnee(const char* nom) {
    const std::filesystem::path source =
        std::filesystem::path(KELM_SOURCE_DIR) / "plane" / "modeller" / "tests" / "data" / nom;
    std::filesystem::copy_file(source, racine / nom, std::filesystem::copy_options::overwrite_existing);
    return (racine / nom).string();
  }
  std::string Png(const char* nom) const { return (racine / nom).string(); }
  std::int32_t Segments() { return G().courbes->Nombre_segments(); }
  std::int32_t Arcs() { return G().courbes->Nombre_arcs(); }

  kelm_test::Dossier_temporaire dossier{"kelm_geometrie"};
  std::filesystem::path racine;
  std::filesystem::path repertoire;
  std::unique_ptr<TOutils_graphiques> outils;
  std::unique_ptr<TImprimante> imprimante;
  TUnites unites{"essai"};
  TUnites* unites_precedentes = nullptr;
  Cadre_essai cadre;
  TFenetre_dao* fenetre = nullptr;
};
