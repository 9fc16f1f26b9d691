// A mesh made in the geometry editor and handed to the elasticity window is
// computed at once: the user gives the problem, supports and a load, and
// the first static run goes through without asking for thicknesses.
#include "e2e.h"

namespace {

namespace fs = kelm_e2e::fs;
using kelm_e2e::Lire;

// A unit square, each side its own zone limit.
const char* const carre_geo =
    "$debut du fichier\n$version\n6.15\n$SI unites\n$nom du fichier\ncarre.geo\n$date\n27/12/2026\n"
    "$points\n4\n   1  0.0 0.0 0  1.00\n   2  1.0 0.0 0  1.00\n   3  1.0 1.0 0  1.00\n   4  0.0 1.0 0  1.00\n"
    "$courbes\nsegment 1 2 101 0\nsegment 2 3 101 0\nsegment 3 4 101 0\nsegment 4 1 101 0\n////\n"
    "$fenetre\n-0.1 1.1 -0.1 1.1\n$fin du fichier\n";

class Transfert_calcule : public kelm_e2e::Kelmsolid_cas {};

}  // namespace

TEST_F(Transfert_calcule, Carre_maille_transmis_tenu_a_gauche_sous_son_poids_et_calcule) {
  std::ofstream(sortie / "carre.geo", std::ios::binary) << carre_geo;
  // The hand-over, the problem given (plane stress), the model saved.
  Sans_surprise(Lancer_seul("carre.geo",
                            "attendre_fenetre kelm_vx_6.15_geometrie\ncible kelm_vx_6.15_geometrie\n"
                            "commande 450\ncommande 479\n"
                            "message NO\ndialogue \"finir le probl\" | appuyer 1\ncommande 660\n"
                            "attendre_fenetre kelm_vx_6.15_elasticite\ncible kelm_vx_6.15_elasticite\n"
                            "enregistrer @S@/carre.cal\ncommande 143\n"
                            "cible kelm_vx_6.15_elements_finis\nfermer\n"));
  std::string cal = Lire(sortie / "carre.cal");
  ASSERT_FALSE(cal.empty());
  // The elements' thickness, one unit.
  const std::size_t e = cal.find("$epaisseurs\n");
  ASSERT_NE(e, std::string::npos) << cal;
  std::istringstream epaisseur(cal.substr(e + 12));
  int attribut = 0;
  double valeur = 0;
  epaisseur >> attribut >> valeur;
  EXPECT_EQ(attribut, 11) << cal.substr(e, 40);
  EXPECT_DOUBLE_EQ(valeur, 1) << cal.substr(e, 40);
  // The user's part: the left side held, the square under its own weight.
  std::vector<int> gauche;
  std::istringstream noeuds(cal.substr(cal.find("$NOEUDS\n") + 8));
  int n = 0;
  noeuds >> n;
  for (int i = 0; i < n; ++i) {
    int numero, a, b;
    double x, y;
    noeuds >> numero >> x >> y >> a >> b;
    if (std::fabs(x) < 1e-9) gauche.push_back(numero);
  }
  ASSERT_GE(gauche.size(), 2u);
  std::string blocs = "$liaisons\n" + std::to_string(2 * gauche.size()) + "\n";
  for (int k : gauche) blocs += "sup 1 " + std::to_string(k) + "\nsup 2 " + std::to_string(k) + "\n";
  blocs += "$cas de charges\n1\npoids\n///\n";
  cal.insert(cal.find("$fin du fichier"), blocs);
  std::ofstream(sortie / "carre.cal", std::ios::binary | std::ios::trunc) << cal;
  // The first run goes through: no box about the thicknesses, results written.
  Sans_surprise(Lancer_sur("carre.cal", "enregistrer @S@/carre.cal\ncommande 216\n"));
  EXPECT_FALSE(Lire(sortie / "carre.E1").empty());
}
