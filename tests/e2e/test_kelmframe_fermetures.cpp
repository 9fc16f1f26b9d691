// kelmframe's window closed while one of its own loops runs: the beam pick
// of the results, the zoom window before and during its band, a mode's
// animation, a beam designation on a changed model. The loop ends, then the
// program closes cleanly, asking to save a changed model first.
#include "e2e.h"

namespace {

using kelm_e2e::Lire;
using kelm_e2e::fs::path;

// The cantilever computed (static and modal runs), its static results shown.
const std::string resultats = R"(attendre_fenetre kelm_vx_6.15_ossatures
cible kelm_vx_6.15_ossatures
enregistrer @SORTIE@/@CAS@/console.por
commande 216
dialogue "Param" | appuyer 1
commande 217
dialogue "Choix des r" | ligne 101 0 | appuyer 1
commande 214
)";

class Kelmframe_fermetures : public kelm_e2e::Programme_cas {
 protected:
  Kelmframe_fermetures() : Programme_cas(path(KELM_SOURCE_DIR) / "tests" / "e2e" / "kelmframe_calculs") {}
};

}  // namespace

TEST_F(Kelmframe_fermetures, Fenetre_fermee_pendant_une_boucle_de_la_fenetre) {
  const struct Cas {
    const char* nom;
    std::string script;
  } cas[] = {
      {"pointage d'une poutre", resultats + "commande 565\nattendre\nfermer\n"},
      {"zoom fenetre, premier coin", resultats + "commande 171\nattendre\nfermer\n"},
      {"zoom fenetre, bande", resultats + "commande 171\nattendre\ncible kelm_vx_6.15_fenetre_dessin\n"
                                          "clic 100 100\nattendre\nfermer\n"},
      {"animation d'un mode", resultats + "commande 212\ndialogue \"Choix des r\" | ligne 101 1 | appuyer 1\n"
                                          "commande 214\nattendre\nfermer\n"},
  };
  int n = 0;
  for (const auto& c : cas) {
    // Each case on its own copy of the model, with no results yet.
    const std::string dossier = std::to_string(++n);
    kelm_e2e::fs::create_directories(sortie / dossier);
    kelm_e2e::fs::copy_file(source / "data" / "console.por", sortie / dossier / "console.por");
    const auto r = Lancer_script("kelmframe", Ecrire_script("fermeture", c.script, {{"CAS", dossier}}),
                                 dossier + "/console.por", 90);
    EXPECT_EQ(r.code, 0) << c.nom << "\n" << r.sortie;
    EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << c.nom << "\n" << r.sortie;
  }
}

// A changed model: the close during the pick asks to save it, and the file
// saved holds the whole portal.
TEST_F(Kelmframe_fermetures, Modele_change_enregistre_a_la_fermeture_pendant_un_pointage) {
  const std::string script = std::string(kelm_e2e::portique_kelmframe) +
                             "cible kelm_vx_6.15_ossatures\ncommande 538\nattendre\nmessage YES\n"
                             "enregistrer @SORTIE@/portique.por\nfermer\n";
  const auto r = Lancer_script("kelmframe", Ecrire_script("fermeture", script));
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  const std::string por = Lire(sortie / "portique.por");
  EXPECT_NE(por.find("$noeuds ( 4 )"), std::string::npos) << por;
  EXPECT_NE(por.find("$poutres ( 3 )"), std::string::npos) << por;
}
