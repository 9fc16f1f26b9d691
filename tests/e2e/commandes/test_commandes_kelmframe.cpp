// kelmframe: every command of its menus and toolbars reaches a handler, with
// a model being edited and with the results of a static and a modal run on
// view.

#include "parcours_commandes.h"

#include "foundation/tests/catalogue_et_reponses.h"
#include "frame/app/fenetre_portique.h"
#include "frame/app/fenetre_ossature.h"
#include "foundation/textes.h"
#include "test/dossier_temporaire.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace kelm_commandes;

// A simply supported beam under a uniform load, with modal parameters.
class Commandes_kelmframe : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override
  {
    Catalogue_reponses_et_application::SetUp();
    if (HasFatalFailure()) return;
    // The file dialogs move into the folder they show.
    repertoire = std::filesystem::current_path();
    installation.dossier_travail = dossier.chemin() + "/";
    fs::copy_file(fs::path(KELM_SOURCE_DIR) / "frame/app/tests/data/appuis.por", dossier / "appuis.por");
    fenetre = new TFenetre_portique;
    ASSERT_TRUE(application.Creer_fenetre(fenetre));
    fenetre->Lire_fichier_por(dossier / "appuis");
    ASSERT_EQ(fenetre->Etat_menu(), TMenu_ossature::edition);
  }
  void TearDown() override
  {
    if (fenetre && IsWindow(fenetre->handle)) {
      fenetre->Marquer_enregistre();
      fenetre->Liberer();
    }
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    std::filesystem::current_path(repertoire);
    Catalogue_reponses_et_application::TearDown();
  }
  std::string Base() const { return dossier / "appuis"; }
  void Calculer()
  {
    kelm_test::Attendre_fichier_enregistrer(Base() + ".por");
    fenetre->Calcul_statique();
    ASSERT_TRUE(fs::exists(Base() + ".o1"));
    kelm_test::Attendre_dialogue(Message_numero(827), {kelm_test::Appuyer(IDOK)});
    fenetre->Analyse_modale();
    ASSERT_TRUE(fs::exists(Base() + ".od"));
  }
  void Parcourir(const std::string& etat)
  {
    Verifier_commandes(*fenetre, etat, a_part, {}, fenetre->Dessin ? fenetre->Dessin->handle : nullptr);
  }

  // Not sent: closing the window would end the walk, and the animation of a
  // mode shape runs until a click. Both are the window's own commands.
  const std::set<std::int32_t> a_part{142, 572};
  std::filesystem::path repertoire;
  kelm_test::Dossier_temporaire dossier{"kelm_commandes_kelmframe"};
  TFenetre_portique* fenetre = nullptr;
};

}  // namespace

TEST_F(Commandes_kelmframe, Chaque_commande_de_l_edition_a_son_traitement)
{
  Parcourir("edition");
}

// Both runs, the static results on view.
TEST_F(Commandes_kelmframe, Chaque_commande_des_resultats_statiques_a_son_traitement)
{
  Calculer();
  ASSERT_TRUE(fenetre->Lire_resultats_statiques(1));
  Parcourir("resultats statiques");
}

TEST_F(Commandes_kelmframe, Chaque_commande_des_resultats_modaux_a_son_traitement)
{
  Calculer();
  // The mode on view as the reader shows it, without the animation that
  // waits for a click.
  ASSERT_TRUE(fenetre->Lire_resultats_modaux(1, false));
  fenetre->Nature_resultats = TFenetre_portique::resultats_modaux;
  fenetre->Etude_visible = 1;
  fenetre->Menu->Changer(TMenu_ossature::resultats_modaux);
  fenetre->Choisir_mode(22);
  Parcourir("resultats modaux");
}
