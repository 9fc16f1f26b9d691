/*
 * Registers four named script actions whose lambdas report done, wait or error to the script
 * runner. The two window actions look the main window up afresh on each call, so they may run
 * before the application or its window exists. The two file actions take exactly one path and work
 * through the file system alone.
 */
#include "shell/actions_script_programme.h"

#include "foundation/application.h"
#include "test/script.h"

#include "windows.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using kelm_plateforme::script::Resultat_action;

// Null while there is no application, main window or handle; callers take that as a reason to
// wait.
HWND Fenetre_principale() {
  return Application_courante && Application_courante->fenetre_principale
             ? Application_courante->fenetre_principale->handle
             : nullptr;
}

}  // namespace

void Enregistrer_actions_script_programme() {
  kelm_plateforme::script::Enregistrer_action("iconiser", [](const std::vector<std::string>&, std::string*) {
    HWND h = Fenetre_principale();
    if (!h) return Resultat_action::attendre;
    ShowWindow(h, SW_MINIMIZE);
    return Resultat_action::fait;
  });
  kelm_plateforme::script::Enregistrer_action("attendre_restauree", [](const std::vector<std::string>&, std::string*) {
    HWND h = Fenetre_principale();
    // A missing window counts as not restored.
    return h && !IsIconic(h) ? Resultat_action::fait : Resultat_action::attendre;
  });
  kelm_plateforme::script::Enregistrer_action(
      "attendre_fichier", [](const std::vector<std::string>& a, std::string* erreur) {
        if (a.size() != 1) {
          if (erreur) *erreur = "attendre_fichier takes a path";
          return Resultat_action::erreur;
        }
        return std::ifstream(a[0]) ? Resultat_action::fait : Resultat_action::attendre;
      });
  kelm_plateforme::script::Enregistrer_action("signaler", [](const std::vector<std::string>& a, std::string* erreur) {
    if (a.size() != 1) {
      if (erreur) *erreur = "signaler takes a path";
      return Resultat_action::erreur;
    }
    // Opening for output empties an existing file; the stream closes on return.
    std::ofstream f(a[0]);
    if (!f) {
      if (erreur) *erreur = "cannot create " + a[0];
      return Resultat_action::erreur;
    }
    return Resultat_action::fait;
  });
}
