// Beams and springs entered by clicking nodes in a main window, driven by
// the script runner's mouse actions.

#include "shell/tests/fenetre_principale_essai.h"

#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "test/script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns node numbers into mouse actions. Each node's position is converted to pixels, a script of
// moves and clicks is written to a file, and that script is loaded before the command under test
// starts, so that the command finds its clicks waiting. The right click at the end is what lets
// the command return.
class Saisie_ossature : public Fenetre_principale_essai {
 protected:
  // Clicks at the nodes' pixels in turn, then a right click that ends the
  // command.
  void Cliquer_noeuds(std::initializer_list<std::int32_t> noeuds) {
    std::string texte = "cible kelm_vx_6.15_fenetre_dessin\n";
    for (std::int32_t n : noeuds) {
      const TNoeud_ossature& p = *ossature.Noeuds->Noeud(n);
      std::int32_t px = 0, py = 0;
      // The pixels depend on the current view, so the window must exist and its frame must be
      // initialised before this is called.
      fenetre->Dessin->Vers_ecran(p.x, p.y, px, py);
      texte += "deplacer " + std::to_string(px) + " " + std::to_string(py) + "\nclic " + std::to_string(px) + " " +
               std::to_string(py) + "\n";
    }
    texte += "clic 5 5 droit\n";
    const std::string nom = racine.string() + "/saisie.txt";
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // it is loaded on the next lines.
    std::ofstream(nom) << texte;
    std::string erreur;
    ASSERT_TRUE(kelm_plateforme::script::Charger(nom, &erreur)) << erreur;
  }
  TOssature ossature;
};

}  // namespace

TEST_F(Saisie_ossature, Poutres_entre_noeuds_designes) {
  TOssature_courante courante(ossature);
  Creer();
  fenetre->Dessin->Repere->Initialiser(7);
  for (double x : {20.0, 60.0}) ossature.Noeuds->Ajouter_noeud(1e-4, x, 20, 0);
  ossature.Noeuds->Ajouter_noeud(1e-4, 60, 60, 0);
  // 1-2, then 2-2 refused until 3 is clicked, then 2-1 a duplicate.
  Cliquer_noeuds({1, 2, 2, 2, 3, 2, 1});
  ossature.Poutres->Saisir_poutre(*fenetre);
  EXPECT_TRUE(Erreur_globale);
  ASSERT_EQ(ossature.Poutres->nombre, 2);
  EXPECT_EQ(ossature.Poutres->Poutre(2)->Noeud_1, 2);
  EXPECT_EQ(ossature.Poutres->Poutre(2)->Noeud_2, 3);
}

TEST_F(Saisie_ossature, Poutres_designees_supprimees) {
  TOssature_courante courante(ossature);
  Creer();
  fenetre->Dessin->Repere->Initialiser(7);
  const double a[3] = {20, 20, 0}, b[3] = {60, 20, 0}, c[3] = {60, 60, 0};
  ossature.Poutres->Ajouter_entre_points(1e-4, a, b);
  ossature.Poutres->Ajouter_entre_points(1e-4, b, c);
  std::int32_t px = 0, py = 0;
  // The point (60, 40) is the middle of the second beam, well away from the node it shares with
  // the first, so the click can only designate that one.
  fenetre->Dessin->Vers_ecran(60, 40, px, py);
  const std::string nom = racine.string() + "/suppression.txt";
  std::ofstream(nom) << "cible kelm_vx_6.15_fenetre_dessin\ndeplacer " << px << " " << py << "\nclic " << px << " "
                     << py << "\nclic 5 5 droit\n";
  std::string erreur;
  ASSERT_TRUE(kelm_plateforme::script::Charger(nom, &erreur)) << erreur;
  ossature.Poutres->Supprimer_designees(*fenetre);
  EXPECT_EQ(ossature.Poutres->Poutre(1)->Liaison, 1);
  // The designated beam is only marked with link code 0 and keeps its place, so it can still be
  // read as number 2.
  EXPECT_EQ(ossature.Poutres->Poutre(2)->Liaison, 0);
}
