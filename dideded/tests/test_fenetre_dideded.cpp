// The dideded window through the test driver: what is greyed without a
// state, the thresholds of the readings and tensor dialogs, the tensor dialog
// reopened, the facet normal, and a material change recomputing the state.
#include "dideded/fenetre_dideded.h"

#include "foundation/outils_graphiques.h"
#include "foundation/tests/catalogue_et_reponses.h"
#include "test/dossier_temporaire.h"
#include "test/pilote.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

using kelm_test::Appuyer;
using kelm_test::Mettre_texte;

// Runs the didided window for real and checks it through its menu and its Etat. The fixture makes
// a temporary data folder, the graphic tools and the window, in that order, and takes them down in
// reverse. Each test registers the answers to a dialog first, then sends the command that opens
// it, because Commande returns only once the messages have settled. What is then read from the
// window is the result of the whole exchange.
class Fenetre_dideded : public Catalogue_reponses_et_application {
 protected:
  void SetUp() override {
    Catalogue_reponses_et_application::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so it is tested here; fenetre
    // then stays null, which TearDown allows for.
    if (HasFatalFailure()) return;
    installation.dossier_donnees = dossier.chemin() + "/";
    installation.dossier_travail = installation.dossier_donnees;
    outils = std::make_unique<TOutils_graphiques>();
    outils->Creer_outils();
    Outils_graphiques = outils.get();
    fenetre = new TWinDidededs;
    application.Creer_fenetre(fenetre);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  void TearDown() override {
    if (fenetre && fenetre->handle) fenetre->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    // The global is a plain pointer to what outils owns, so it is cleared before the tools go, and
    // after the window's last messages have been pumped.
    Outils_graphiques = nullptr;
    outils.reset();
    Catalogue_reponses_et_application::TearDown();
  }
  bool Grise(int commande) const {
    return (GetMenuState(GetMenu(fenetre->handle), commande, MF_BYCOMMAND) & MF_GRAYED) != 0;
  }
  void Commande(int numero) {
    kelm_plateforme::pilote::Commande(fenetre->handle, numero);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  void Tenseur(const char* szz) {
    // Only field 106 is typed; the other components keep what the dialog shows.
    kelm_test::Attendre_dialogue("Tenseur", {Mettre_texte(106, szz), Appuyer(IDOK)});
    Commande(663);
  }

  kelm_test::Dossier_temporaire dossier{"kelm_fenetre_dideded"};
  std::unique_ptr<TOutils_graphiques> outils;
  TWinDidededs* fenetre = nullptr;
};

}  // namespace

TEST_F(Fenetre_dideded, Sans_etat_les_commandes_d_etat_sont_grisees) {
  ASSERT_NE(fenetre->handle, nullptr);
  for (int c : {147, 148, 149, 150, 151, 152, 153, 154, 683}) EXPECT_TRUE(Grise(c)) << c;
  EXPECT_FALSE(Grise(490));
  EXPECT_FALSE(Grise(680));
}

TEST_F(Fenetre_dideded, Seuils_des_lectures_et_du_tenseur) {
  // 0.05 micro-strain is below 1e-7 as a strain: no state.
  kelm_test::Attendre_dialogue(
      "Rosette", {Mettre_texte(100, "0"), Mettre_texte(200, "0"), Mettre_texte(300, "0.05"), Appuyer(IDOK)});
  Commande(680);
  EXPECT_EQ(fenetre->Etat->Type_etat, 0);
  // The two values bracket the tensor threshold: 0.0005 leaves type 0, 0.002 gives type 4.
  Tenseur("0.0005");
  EXPECT_EQ(fenetre->Etat->Type_etat, 0);
  Tenseur("0.002");
  EXPECT_EQ(fenetre->Etat->Type_etat, 4);
  EXPECT_FALSE(Grise(147));
  EXPECT_FALSE(Grise(683));
}

TEST_F(Fenetre_dideded, Tenseur_rouvert_montre_ses_composantes) {
  kelm_test::Attendre_dialogue("Tenseur", {Mettre_texte(101, "50"), Mettre_texte(102, "0.00005"), Appuyer(IDOK)});
  Commande(663);
  char sxx[32] = {}, sxy[32] = {};
  // The fields are read while the dialog is open, into locals that outlive the Commande call
  // below. Leaving by Cancel must keep the state typed before, hence the final check on type 4.
  kelm_test::Attendre_dialogue("Tenseur", {kelm_test::Appeler([&](HWND d) {
                                             GetDlgItemTextA(d, 101, sxx, sizeof sxx);
                                             GetDlgItemTextA(d, 102, sxy, sizeof sxy);
                                           }),
                                           Appuyer(IDCANCEL)});
  Commande(663);
  EXPECT_STREQ(sxx, "50.000");
  EXPECT_STREQ(sxy, "");
  EXPECT_EQ(fenetre->Etat->Type_etat, 4);
}

TEST_F(Fenetre_dideded, Facette_et_materiau) {
  Tenseur("100");
  kelm_test::Attendre_dialogue("Normale",
                               {Mettre_texte(100, "3"), Mettre_texte(200, "4"), Mettre_texte(300, "0"), Appuyer(IDOK)});
  Commande(683);
  ASSERT_TRUE(fenetre->Etat->facette);
  // The typed normal (3, 4, 0) has length 5, so its unit form is (0.6, 0.8, 0).
  EXPECT_NEAR(fenetre->Etat->normale[0], 0.6, 1e-12);
  EXPECT_NEAR(fenetre->Etat->normale[1], 0.8, 1e-12);
  // A new modulus recomputes the strains at once.
  const double e3 = fenetre->Etat->e3;
  // At fixed stress the strain goes as 1/E, so the factor 2 below relies on a starting modulus of
  // 200000.
  kelm_test::Attendre_dialogue("Mat", {Mettre_texte(200, "100000"), Appuyer(IDOK)});
  Commande(490);
  EXPECT_NEAR(fenetre->Etat->e3, 2 * e3, 1e-15);
}

// F1 opens the elasticity help at 210 (rosette), 20 (tensor) or 10 (no state).
TEST(Aide_dideded, La_page_d_aide_porte_les_trois_sujets) {
  std::ifstream f(std::string(KELM_SOURCE_DIR) + "/data/help/elas.html");
  // A file that cannot be opened gives an empty page, and every anchor is then reported as absent.
  const std::string page((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  for (const char* ancre : {"id=\"contexte-10\"", "id=\"contexte-20\"", "id=\"contexte-210\""})
    EXPECT_NE(page.find(ancre), std::string::npos) << ancre;
}
