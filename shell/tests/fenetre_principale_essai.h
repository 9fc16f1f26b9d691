#pragma once
// Test fixture for the main-window base: the French catalogue, scripted
// answers, a current application, a data folder for the ini files, the
// graphic tools and the printer settings, and a main window whose drawing
// window paints a framed, filled rectangle.

#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include "foundation/controles.h"
#include "foundation/imprimante.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/tests/catalogue_et_reponses.h"
#include "test/dossier_temporaire.h"
#include "test/pilote.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

// A rectangle 0..100 x 0..50: colour-12 (red) frame around a white (colour 15) fill.
class Dessin_essai : public TFenetre_dessin {
 public:
  using TFenetre_dessin::TFenetre_dessin;
  void Peindre(HDC dc) override {
    Rectangle_plein(dc, 15, 15, 10, 10, 90, 40);
    Segment(dc, 121, 0, 0, 100, 0);
    Segment(dc, 121, 100, 0, 100, 50);
    Segment(dc, 121, 100, 50, 0, 50);
    Segment(dc, 121, 0, 50, 0, 0);
  }
};

struct Enfants_essai {
  bool barre_d_etat = false;
  bool barre_gauche = false;
  bool barre_haut = false;
};

class Principale_essai : public TFenetre_principale {
 public:
  explicit Principale_essai(Enfants_essai enfants = {}) : TFenetre_principale(nullptr, "essai", 640, 480) {
    Dessin = new Dessin_essai(this, std::string(), 100, 100);
    if (enfants.barre_d_etat) {
      TLargeurs_parties parties;
      parties.nombre = 1;
      parties.largeurs[1] = 100;
      Barre_d_etat = new TStatusBar(this, parties);
    }
    if (enfants.barre_gauche) Barre_gauche = new TToolBar(this, 6, 1);
    if (enfants.barre_haut) Barre_haut = new TToolBar(this, 1, 8);
  }
};

class Fenetre_principale_essai : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    racine = dossier.chemin();
    installation.dossier_donnees = racine.string() + "/";
    installation.dossier_travail = racine.string() + "/";
    std::ofstream(racine / "kelmdat.ini") << "[imprimante]\nlongueur=250\ncouleur=oui\n";
    outils = std::make_unique<TOutils_graphiques>();
    outils->Creer_outils();
    Outils_graphiques = outils.get();
    imprimante = std::make_unique<TImprimante>();
    Imprimante = imprimante.get();
    Erreur_globale = false;
  }
  void TearDown() override {
    if (fenetre && fenetre->handle) fenetre->Liberer();
    fenetre = nullptr;
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Imprimante = nullptr;
    imprimante.reset();
    Outils_graphiques = nullptr;
    // A window class keeps the background brush it was registered with for
    // the rest of the process: the tools that gave it must live as long, as
    // they do in the programs.
    static std::vector<std::unique_ptr<TOutils_graphiques>> gardes;
    gardes.push_back(std::move(outils));
    Catalogue_reponses_et_application::TearDown();
  }
  Principale_essai* Creer(Enfants_essai enfants = {}) {
    fenetre = new Principale_essai(enfants);
    application.Creer_fenetre(fenetre);
    fenetre->Montrer(SW_SHOWNORMAL);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    return fenetre;
  }
  // A child's rectangle in its parent's client coordinates.
  static RECT Place(HWND enfant) {
    RECT r{};
    GetWindowRect(enfant, &r);
    MapWindowPoints(nullptr, GetParent(enfant), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  static RECT Client(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    return r;
  }

  kelm_test::Dossier_temporaire dossier{"kelm_principale"};
  std::filesystem::path racine;
  std::unique_ptr<TOutils_graphiques> outils;
  std::unique_ptr<TImprimante> imprimante;
  Principale_essai* fenetre = nullptr;
};
