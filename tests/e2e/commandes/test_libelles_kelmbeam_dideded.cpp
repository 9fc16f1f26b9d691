// kelmbeam's and dideded's labels against what their commands do: the beam
// window as it starts and with a beam, its optimisation window, and
// dideded's window.

#include "parcours_commandes.h"
#include "parcours_libelles.h"

#include "beam/commandes_flexion.h"
#include "beam/fenetre_optimisation.h"
#include "beam/fenetre_poutre_flexion.h"
#include "dideded/commandes_dideded.h"
#include "dideded/fenetre_dideded.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace kelm_commandes;
using kelm_libelles::Table;
using kelm_libelles::Verifier_fenetre;

using Libelles_programme = Fenetre_programme;

}  // namespace

// One window goes through both beam states in turn, so the check without a beam has to come before
// the file is read.
TEST_F(Libelles_programme, Kelmbeam_sans_poutre_puis_avec_et_son_optimisation) {
  const Table table{libelles_flexion};
  auto* f = new TFenetre_poutre_flexion(nullptr);
  Creer(f);
  Verifier_fenetre(*f, {f->Barre_haut, f->Barre_gauche}, "sans poutre", table);
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "beam/tests/data/poutre.fle", dossier / "poutre.fle");
  // The path is given without its extension: poutre here for the poutre.fle copied just above.
  f->Lire_fichier(dossier / "poutre");
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  // With fewer than two nodes the second pass would only repeat the check without a beam, so the
  // test stops here.
  ASSERT_GT(f->poutre->noeuds.nombre, 1);
  Verifier_fenetre(*f, {f->Barre_haut, f->Barre_gauche}, "poutre", table);
  auto* optimisation = new TFenetre_optimisation(f);
  ASSERT_NE(application.Creer_fenetre(optimisation), nullptr);
  // The test builds this window itself instead of going through a command, so it also sets the
  // beam window's pointer to it.
  f->optimisation = optimisation;
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  Verifier_fenetre(*optimisation, {}, "optimisation", table);
}

TEST_F(Libelles_programme, Dideded) {
  // The window is reached below through the fixture's own fenetre, so Creer has to run first.
  Creer(new TWinDidededs);
  Verifier_fenetre(*fenetre, {fenetre->Barre_haut, fenetre->Barre_gauche}, "depart", Table{libelles_dideded});
}
