// kelmbeam and dideded: every command of their menus and toolbars reaches a
// handler, with a beam read from a file and with the program as it starts.

#include "parcours_commandes.h"

#include "beam/dessin_poutre_flexion.h"
#include "beam/fenetre_poutre_flexion.h"
#include "dideded/fenetre_dideded.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace kelm_commandes;

// Not sent: closing the window would end the walk.
const std::set<std::int32_t> a_part{142};

using Commandes_programme = Fenetre_programme;

}  // namespace

TEST_F(Commandes_programme, Chaque_commande_de_kelmbeam_a_son_traitement) {
  auto* f = new TFenetre_poutre_flexion(nullptr);
  Creer(f);
  fs::copy_file(fs::path(KELM_SOURCE_DIR) / "beam/tests/data/poutre.fle", dossier / "poutre.fle");
  f->Lire_fichier(dossier / "poutre");
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_GT(f->poutre->noeuds.nombre, 1);
  Verifier_commandes(*f, "poutre", a_part, {}, f->dessin ? f->dessin->handle : nullptr);
}

TEST_F(Commandes_programme, Chaque_commande_de_dideded_a_son_traitement) {
  Creer(new TWinDidededs);
  Verifier_commandes(*fenetre, "depart", a_part, {}, fenetre->Dessin ? fenetre->Dessin->handle : nullptr);
}
