/*
 * Climbs from a live window handle to its top-level window and returns that one's Qt widget.
 */
#include "dialogs/fenetre_proprietaire.h"

#include "user/fenetres_internes.h"

namespace kelm_plateforme {

QWidget* Widget_proprietaire(HWND fenetre) {
  if (fenetre == nullptr || !IsWindow(fenetre)) return nullptr;
  return Widget_de(Fenetre_de_premier_niveau(fenetre));
}

}  // namespace kelm_plateforme
