// kelmframe: the frame program. The suite's common start and end sequence
// around the title window and the main application.
#include "frame/app/fenetre_ossature.h"

#include "foundation/application.h"
#include "foundation/environnement.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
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

template <class Application>
void Executer_application() {
  Application application;
  Application_courante = &application;
  application.Executer();
  Application_courante = nullptr;
}

}  // namespace

int main() {
  // What the layer keeps for the whole process is made before the heap
  // counter is read, so that the check sees what the program leaves.
  GetSystemMetrics(SM_CXSCREEN);
  const SIZE_T tas_initial = Octets_tas_en_usage();
  Lettre_programme = 'O';
  if (Instance_unique("kelm_vx_6.15_ossatures")) {
    if (Initialiser_environnement(4096000)) {
      Executer_application<TApplication_titre>();
      Executer_application<TApplication_kelm>();
    }
    Terminer_environnement();
  }
  const SIZE_T tas_final = Octets_tas_en_usage();
  if (tas_final > tas_initial)
    Message_erreur(Cp1252("Mémoire dynamique non récupérée : ") + std::to_string(tas_final - tas_initial));
  return 0;
}
