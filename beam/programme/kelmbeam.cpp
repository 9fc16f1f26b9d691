// kelmbeam: the continuous-beam program. The suite's common start and end
// sequence around the title window and the main application.

#include "beam/fenetre_poutre_flexion.h"
#include "beam/titre_flexion.h"
#include "foundation/application.h"
#include "foundation/environnement.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

#include "windows.h"

#include <string>

namespace {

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
  Lettre_programme = 'F';
  if (Instance_unique("kelm_vx_6.15_flexion")) {
    if (Initialiser_environnement(1024000)) {
      Executer_application<TApplication_titre_flexion>();
      Executer_application<TApplication_kelm_flexion>();
    }
    Terminer_environnement();
  }
  const SIZE_T tas_final = Octets_tas_en_usage();
  if (tas_final > tas_initial)
    Message_erreur(Cp1252("Mémoire dynamique non récupérée : ") + std::to_string(tas_final - tas_initial));
  return 0;
}
