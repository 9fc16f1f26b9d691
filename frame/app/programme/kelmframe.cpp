// kelmframe: the frame program. The suite's common start and end sequence
// around the title window and the main application.
#include "frame/app/fenetre_portique.h"
#include "frame/modelling/actions_script_ossature.h"

#include "foundation/demarrage.h"
#include "foundation/textes.h"
#include "shell/actions_script_programme.h"
#include "shell/fenetre_titre.h"

#include "windows.h"

#include <string>

namespace {

class TApplication_kelm : public TApplication {
 public:
  void Initialiser_instance() override {
    TApplication::Initialiser_instance();
    Creer_accelerateurs();
  }
  void Creer_fenetre_principale() override { fenetre_principale = new TWinoss; }
};

}  // namespace

int main() {
  Enregistrer_actions_script_ossature();
  Enregistrer_actions_script_programme();
  return Executer_programme('O', "kelm_vx_6.15_ossatures", 4096000, Executer_application<TApplication_titre>,
                            Executer_application<TApplication_kelm>);
}
