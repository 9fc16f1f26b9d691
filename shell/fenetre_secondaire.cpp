// Secondary frames: the drawing window fills the client area at every size.

#include "shell/fenetre_secondaire.h"

#include "shell/fenetre_dessin.h"
#include "shell/fenetres_annexes.h"

// Trims the frame's system menu once its window exists, then refits the drawing window on later
// size changes.
bool TFenetre_secondaire::Apres_creation() {
  const bool fait = TFenetre_principale::Apres_creation();
  Reduire_menu_systeme(handle, {8, 7, 3, 3, 0});
  Invite.clear();
  return fait;
}

void TFenetre_secondaire::Dimensionnement(TMessage_fenetre& message) {
  if (!Dessin || !handle) return;
  // A minimized window has no useful client area, so the drawing keeps its last size and scale.
  if (message.WParam == SIZE_MINIMIZED) return;
  RECT client{};
  GetClientRect(handle, &client);
  const std::int32_t w = client.right - client.left;
  const std::int32_t h = client.bottom - client.top;
  if (w <= 0 || h <= 0) return;
  Dessin->Deplacer(0, 0, w, h, true);
  // The new extents must be stored before Echelle_initiale, which comes last.
  Dessin->Ecrire_hauteur(h - 1);
  Dessin->Ecrire_largeur(w - 1);
  Dessin->Echelle_initiale();
}
