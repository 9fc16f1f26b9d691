// A mode the modal result file holds without its nodal values is refused,
// and the model keeps the frequency of the mode shown before.

#include "plane/app/resultats_module.h"

#include "plane/engine/resultats_nodaux.h"
#include "plane/app/tests/fenetres/module_plan_essai.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Lecture_mode = essai_plan::Fenetre_plan;

TEST_F(Lecture_mode, ModeWithoutNodalValuesKeepsTheFrequency) {
  TStructure_plane& s = *module->Structure;
  s.Heure = "08:15:00";
  s.Frequence = 7;
  const std::string nom = dossier.chemin() + "/modele.ed";
  std::ofstream(nom) << "$DEBUT\nKELM\n08:15:00\n$MODE\n1\nFREQ\n12.5\n////\n$FIN\n";
  kelm_test::Attendre_boite_message(IDOK);
  EXPECT_FALSE(module_plan::Lire_mode(*module, s, nom, 1, &TFichier_resultats::Lire_mode));
  EXPECT_DOUBLE_EQ(s.Frequence, 7);
}

}  // namespace
