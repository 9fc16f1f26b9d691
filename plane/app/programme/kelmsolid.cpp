// kelmsolid: the finite-element program. The suite's common start and end
// sequence around the title window and the workspace.
#include "plane/app/actions_script_elasticite.h"
#include "plane/app/cadre_de_travail.h"
#include "plane/app/titre_elements_finis.h"

#include "foundation/demarrage.h"
#include "foundation/unites.h"
#include "shell/actions_script_programme.h"

namespace {

class TApplication_kelm_elements_finis : public TApplication {
 public:
  TApplication_kelm_elements_finis() {
    if (Unites != nullptr) Unites->Fichier_en_SI = false;
  }
  void Initialiser_instance() override {
    TApplication::Initialiser_instance();
    // Showing the workspace made it active over the model opened from the
    // command line.
    if (auto* cadre = dynamic_cast<TWinkelm*>(fenetre_principale)) cadre->Rendre_clavier_au_module();
    Creer_accelerateurs();
  }
  void Creer_fenetre_principale() override { fenetre_principale = new TWinkelm; }
};

}  // namespace

int main() {
  Enregistrer_actions_script_elasticite();
  Enregistrer_actions_script_programme();
  return Executer_programme('E', "kelm_vx_6.15_elements_finis", 4096000, Executer_application<TApplication_titre_mef>,
                            Executer_application<TApplication_kelm_elements_finis>);
}
