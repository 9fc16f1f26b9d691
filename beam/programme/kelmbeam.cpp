// kelmbeam: the continuous-beam program. The suite's common start and end
// sequence around the title window and the main application.

#include "beam/fenetre_poutre_flexion.h"
#include "beam/titre_flexion.h"
#include "foundation/application.h"
#include "foundation/environnement.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

#include <malloc.h>

#include <cstdlib>
#include <string>

namespace {

std::size_t Tas_utilise() { return mallinfo2().uordblks; }

}  // namespace

int main() {
  const std::size_t tas_initial = Tas_utilise();
  Lettre_programme = 'F';
  if (!Instance_unique("kelm_vx_6.15_flexion")) return 0;
  if (!Initialiser_environnement(1024000)) {
    Terminer_environnement();
    return 1;
  }
  std::int32_t statut = 0;
  {
    TApplication_titre_flexion titre;
    Application_courante = &titre;
    titre.Executer();
    Application_courante = nullptr;
  }
  {
    TApplication_kelm_flexion application;
    Application_courante = &application;
    application.Executer();
    statut = application.statut;
    Application_courante = nullptr;
  }
  Terminer_environnement();
  // The window layer's run-time keeps megabytes of caches to the end of the
  // process, so the heap count is a real leak report only on request; the
  // object counter reports the system's own objects still alive anyway.
  const std::size_t tas_final = Tas_utilise();
  if (tas_final > tas_initial && std::getenv("KELM_MEMOIRE_NON_RECUPEREE"))
    Message_erreur(Cp1252("Mémoire dynamique non récupérée : ") + std::to_string(tas_final - tas_initial));
  return statut;
}
