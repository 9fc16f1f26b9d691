// The frame program's title application, run as the program block runs it:
//   titre_ossature [FILE]
// Prints "fermee MS" once its title window has closed itself, MS being the
// milliseconds it stayed open, and ends with 0; 1 when the window was not
// made, 2 when it did not close.

#include "shell/fenetre_titre.h"

#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "test/pilote.h"

#include <chrono>
#include <cstdio>

int main() {
  GetSystemMetrics(SM_CXSCREEN);
  TInstallation installation;
  installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
  Installation = &installation;
  TOutils_graphiques outils;
  outils.Creer_outils();
  Outils_graphiques = &outils;

  const auto debut = std::chrono::steady_clock::now();
  int code = 0;
  {
    TApplication_titre application;
    Application_courante = &application;
    application.Initialiser_instance();
    const HWND titre = application.fenetre_principale ? application.fenetre_principale->handle : nullptr;
    if (application.statut != 0 || !titre || !IsWindowVisible(titre)) {
      code = 1;
    } else if (!kelm_plateforme::pilote::Pomper_jusqu_a([titre] { return !IsWindow(titre); }, 5000)) {
      code = 2;
    } else {
      const auto ms =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count();
      std::printf("fermee %lld\n", static_cast<long long>(ms));
    }
    Application_courante = nullptr;
  }
  Outils_graphiques = nullptr;
  Installation = nullptr;
  return code;
}
