// Shared by the tests of bars, palettes and button pictures: the catalogue,
// message boxes answered, an application, graphic tools with buttons of 26
// pixels, and a top-level window to hold the bars.
#pragma once

#include "foundation/tests/catalogue_et_reponses.h"

#include "foundation/fenetres.h"
#include "foundation/outils_graphiques.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"

#include "controls/barre_outils.h"
#include "test/pilote.h"

#include <vector>

class Essai_barres : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    outils.Creer_outils();
    outils.hauteur_bouton = 26;
    outils.facteur_ecran = 1;
    precedents = Outils_graphiques;
    Outils_graphiques = &outils;
  }
  void TearDown() override {
    if (fenetre) fenetre->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Outils_graphiques = precedents;
    Catalogue_reponses_et_application::TearDown();
  }

  // The window the bars of a test sit in, made once.
  TWindow* Fenetre() {
    if (!fenetre) {
      fenetre = new TWindow(nullptr, "Barres");
      fenetre->largeur = 400;
      fenetre->hauteur = 300;
    }
    return fenetre;
  }
  static std::vector<TBBUTTON> Boutons(const TToolBar& barre) {
    std::vector<TBBUTTON> b(static_cast<std::size_t>(SendMessageA(barre.handle, TB_BUTTONCOUNT, 0, 0)));
    for (std::size_t i = 0; i < b.size(); ++i) {
      SendMessageA(barre.handle, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&b[i]));
    }
    return b;
  }
  static std::vector<std::int32_t> Commandes(const TBarre_outils_kelm& barre) {
    std::vector<std::int32_t> c;
    for (std::int32_t i = 1; i <= barre.Commandes->nombre; ++i) c.push_back(barre.Commandes->Valeur(i));
    return c;
  }

  TOutils_graphiques outils;
  TOutils_graphiques* precedents = nullptr;
  TWindow* fenetre = nullptr;
};
