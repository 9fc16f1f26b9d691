// kelmbeam: the continuous-beam program. The suite's common start and end
// sequence around the title window and the main application.

#include "beam/actions_script_flexion.h"
#include "beam/fenetre_poutre_flexion.h"
#include "beam/titre_flexion.h"
#include "foundation/demarrage.h"
#include "foundation/textes.h"
#include "shell/actions_script_programme.h"

#include "windows.h"

#include <string>

namespace {}  // namespace

int main() {
  Enregistrer_actions_script_flexion();
  Enregistrer_actions_script_programme();
  return Executer_programme('F', "kelm_vx_6.15_flexion", 1024000, Executer_application<TApplication_titre_flexion>,
                            Executer_application<TApplication_kelm_flexion>);
}
