// In-memory dialog templates: parsed, then created as a modeless dialog and
// painted, since a template's sizes reach window creation and painting.
#include "application_qt.h"
#include "dialogs/modele_dialogue.h"
#include "fuzz/cible.h"
#include "test/pilote.h"
#include "windows.h"

#include <cstring>
#include <vector>

KELM_CIBLE_FUZZ(modele_dialogue) {
  static bool pret = (kelm_plateforme::Assurer_application_qt(), true);
  (void)pret;
  if (taille > 4096) return 0;
  // Templates are DWORD-aligned in memory, as the system builds them.
  std::vector<std::uint32_t> modele((taille + 3) / 4 + 1, 0);
  if (taille) std::memcpy(modele.data(), donnees, taille);
  const auto description = kelm_plateforme::Lire_modele_dialogue(modele.data(), taille);
  if (!description || description->elements.size() > 8) return 0;
  HWND d = CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(modele.data()), nullptr, nullptr, 0);
  if (d) {
    ShowWindow(d, SW_SHOW);
    UpdateWindow(d);
    DestroyWindow(d);
  }
  kelm_plateforme::pilote::Pomper_jusqu_au_repos(200);
  return 0;
}
