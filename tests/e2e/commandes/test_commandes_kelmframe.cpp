// kelmframe: every command of its menus and toolbars reaches a handler, with
// a model being edited and with the results of a static and a modal run on
// view.

#include "parcours_commandes.h"

#include "frame/app/fenetre_portique.h"
#include "frame/app/fenetre_ossature.h"
#include "foundation/textes.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace kelm_commandes;

// A simply supported beam under a uniform load, with modal parameters.
class Commandes_kelmframe : public Fenetre_programme {
 protected:
  void SetUp() override {
    Fenetre_programme::SetUp();
    if (HasFatalFailure()) return;
    fs::copy_file(fs::path(KELM_SOURCE_DIR) / "frame/app/tests/data/appuis.por", dossier / "appuis.por");
    portique = new TFenetre_portique;
    Creer(portique);
    portique->Lire_fichier_por(dossier / "appuis");
    ASSERT_EQ(portique->Etat_menu(), TMenu_ossature::edition);
  }
  std::string Base() const { return dossier / "appuis"; }
  void Calculer() {
    kelm_test::Attendre_fichier_enregistrer(Base() + ".por");
    portique->Calcul_statique();
    ASSERT_TRUE(fs::exists(Base() + ".o1"));
    kelm_test::Attendre_dialogue(Message_numero(827), {kelm_test::Appuyer(IDOK)});
    portique->Analyse_modale();
    ASSERT_TRUE(fs::exists(Base() + ".od"));
  }
  void Parcourir(const std::string& etat) {
    Verifier_commandes(*portique, etat, a_part, {}, portique->Dessin ? portique->Dessin->handle : nullptr);
  }

  // Not sent: closing the window would end the walk, and the animation of a
  // mode shape runs until a click. Both are the window's own commands.
  const std::set<std::int32_t> a_part{142, 572};
  TFenetre_portique* portique = nullptr;
};

}  // namespace

TEST_F(Commandes_kelmframe, Chaque_commande_de_l_edition_a_son_traitement) { Parcourir("edition"); }

// Both runs, the static results on view.
TEST_F(Commandes_kelmframe, Chaque_commande_des_resultats_statiques_a_son_traitement) {
  Calculer();
  ASSERT_TRUE(portique->Lire_resultats_statiques(1));
  Parcourir("resultats statiques");
}

TEST_F(Commandes_kelmframe, Chaque_commande_des_resultats_modaux_a_son_traitement) {
  Calculer();
  // The mode on view as the reader shows it, without the animation that
  // waits for a click.
  ASSERT_TRUE(portique->Lire_resultats_modaux(1, false));
  portique->Nature_resultats = TFenetre_portique::resultats_modaux;
  portique->Etude_visible = 1;
  portique->Menu->Changer(TMenu_ossature::resultats_modaux);
  portique->Choisir_mode(22);
  Parcourir("resultats modaux");
}
