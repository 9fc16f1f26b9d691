// kelmsolid with its geometry editor opened from the workspace and the
// program closed in the ways a user does: nothing is left alive at exit (the
// object counter and the heap check would show a box the script did not
// expect).
#include "e2e.h"

#include <string>

namespace {

// How the run ends once the editor is open.
class Kelmsolid_geometrie : public kelm_e2e::Programme, public ::testing::WithParamInterface<const char*> {};

TEST_P(Kelmsolid_geometrie, Editeur_ouvert_puis_programme_ferme_sans_objet_restant) {
  const std::string script =
      std::string(
          "attendre_fenetre kelm_vx_6.15_elements_finis\ncible kelm_vx_6.15_elements_finis\ncommande 420\n"
          "attendre_fenetre kelm_vx_6.15_geometrie\n") +
      GetParam();
  const auto r = Lancer("kelmsolid", script, 60);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
}

// The workspace closed at once; the editor's palettes shown and its own
// Close command first.
INSTANTIATE_TEST_SUITE_P(Fins, Kelmsolid_geometrie,
                         ::testing::Values("cible kelm_vx_6.15_elements_finis\nfermer\n",
                                           "cible kelm_vx_6.15_geometrie\ncommande 421\ncommande 422\ncommande 142\n"
                                           "cible kelm_vx_6.15_elements_finis\ncommande 142\n"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           return std::string(i.index == 0 ? "Espace_ferme" : "Editeur_ferme_d_abord");
                         });

}  // namespace
