#pragma once
// Every command a main window offers, from its menu bar and its toolbars,
// sent as a choice of the user would send it: a command nobody takes falls to
// the main window's own dispatcher, which answers 1. Dialogs are answered
// (cancelled) by the test driver, a pick or an animation ends at once.

#include "foundation/controles.h"
#include "foundation/outils_graphiques.h"
#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/menus.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_principale.h"
#include "test/dossier_temporaire.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kelm_commandes {

struct Commande_vue {
  std::int32_t commande = 0;
  bool grise = false;
  std::string lieu;
};

inline void Commandes_du_menu(HMENU menu, const std::string& lieu, std::vector<Commande_vue>& vues) {
  const int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) {
    if (HMENU sous_menu = GetSubMenu(menu, i)) {
      Commandes_du_menu(sous_menu, lieu, vues);
      continue;
    }
    const UINT c = GetMenuItemID(menu, i);
    if (c == 0 || c == static_cast<UINT>(-1)) continue;
    const UINT etat = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    vues.push_back({static_cast<std::int32_t>(c), (etat & (MF_GRAYED | MF_DISABLED)) != 0, lieu});
  }
}

// The menu bar in its state, then the buttons of the window's three bars.
inline std::vector<Commande_vue> Commandes_offertes(TFenetre_principale& f, const std::string& etat) {
  std::vector<Commande_vue> vues;
  if (f.handle && GetMenu(f.handle)) Commandes_du_menu(GetMenu(f.handle), "menu " + etat, vues);
  for (TToolBar* barre : {f.Barre_haut, f.Barre_gauche, f.Barre_resultats}) {
    auto* b = dynamic_cast<TBarre_outils_kelm*>(barre);
    if (!b || !b->Boutons || !b->handle) continue;
    for (std::int32_t i = 1; i <= b->Boutons->nombre; ++i) {
      const std::int32_t c = b->Boutons->Bouton(i)->Commande;
      if (c != 0) vues.push_back({c, !b->Bouton_actif(c), "barre " + etat});
    }
  }
  return vues;
}

// Sends every command offered and not greyed but those set aside, once
// each; the commands that reached no handler, each with where it was seen.
// A greyed command is the program's answer to the state it is in.
inline std::map<std::int32_t, std::string> Commandes_sans_traitement(TFenetre_principale& f, const std::string& etat,
                                                                     const std::set<std::int32_t>& a_part,
                                                                     std::set<std::int32_t>& envoyees,
                                                                     HWND dessin = nullptr) {
  std::map<std::int32_t, std::string> sans;
  for (const Commande_vue& v : Commandes_offertes(f, etat)) {
    if (v.grise || a_part.count(v.commande) || !envoyees.insert(v.commande).second) continue;
    if (!f.handle || !IsWindow(f.handle)) break;
    // A pick started by the command ends unchosen, as when the program is
    // left; an animation of the drawing ends at Escape.
    PostQuitMessage(0);
    if (dessin) PostMessageA(dessin, WM_KEYDOWN, VK_ESCAPE, 0);
    const LRESULT r = SendMessageA(f.handle, WM_COMMAND, static_cast<WPARAM>(v.commande), 0);
    MSG m;
    while (PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    while (PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    if (r == 1) sans[v.commande] = v.lieu;
  }
  return sans;
}

// Dialogs cancelled without counting as failures: the walk opens many. The
// file dialogs move into the folder they show: the working folder is put
// back after.
class Reponses_automatiques {
 public:
  Reponses_automatiques() : repertoire(std::filesystem::current_path()) {
    kelm_test::Signaler_echecs_par(nullptr);
    kelm_test::Reinitialiser_reponses();
    kelm_test::Activer_reponses_automatiques(true);
  }
  ~Reponses_automatiques() {
    kelm_test::Reinitialiser_reponses();
    std::error_code e;
    std::filesystem::current_path(repertoire, e);
  }

 private:
  std::filesystem::path repertoire;
};

// The walk of the state on view as a test: a failure for each command
// without a handler but those the program offers so (admises). The
// window's dispatcher must refuse a number no program uses, or the walk
// would prove nothing.
inline void Verifier_commandes(TFenetre_principale& f, const std::string& etat, const std::set<std::int32_t>& a_part,
                               const std::set<std::int32_t>& admises = {}, HWND dessin = nullptr) {
  ASSERT_TRUE(f.handle && IsWindow(f.handle)) << etat;
  EXPECT_EQ(SendMessageA(f.handle, WM_COMMAND, 32000, 0), 1) << etat;
  Reponses_automatiques automatiques;
  std::set<std::int32_t> envoyees;
  const auto sans = Commandes_sans_traitement(f, etat, a_part, envoyees, dessin);
  for (const auto& [commande, lieu] : sans)
    if (!admises.count(commande)) ADD_FAILURE() << "command " << commande << " (" << lieu << ") has no handler";
  // A walk that found nothing to send would prove nothing either.
  EXPECT_GT(envoyees.size(), 5u) << etat;
}

// The program's window made in a folder of its own, freed after the walk.
class Fenetre_programme : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    // The file dialogs move into the folder they show.
    repertoire = std::filesystem::current_path();
    installation.dossier_donnees = dossier.chemin() + "/";
    installation.dossier_travail = dossier.chemin() + "/";
    outils.Creer_outils();
    Outils_graphiques = &outils;
  }
  void TearDown() override {
    if (fenetre && IsWindow(fenetre->handle)) {
      fenetre->Marquer_enregistre();
      fenetre->Liberer();
    }
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    Outils_graphiques = nullptr;
    std::filesystem::current_path(repertoire);
    Catalogue_reponses_et_application::TearDown();
  }
  void Creer(TFenetre_principale* f) {
    fenetre = f;
    ASSERT_NE(application.Creer_fenetre(fenetre), nullptr);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }

  std::filesystem::path repertoire;
  kelm_test::Dossier_temporaire dossier{"kelm_commandes_programme"};
  TOutils_graphiques outils;
  TFenetre_principale* fenetre = nullptr;
};

}  // namespace kelm_commandes
