// What the tool bar offers inside the layer (and to its tests): a click on a
// button by index, as the mouse gives it, and the tooltip request.
#pragma once

#include "win_types.h"

#include <string>

namespace kelm_plateforme {

void Cliquer_bouton(HWND barre, int index);
// Asks the parent for the tooltip of a command (WM_NOTIFY, TTN_NEEDTEXT); empty
// without TBSTYLE_TOOLTIPS or when the parent gives no text.
std::string Demander_bulle(HWND barre, int commande);

}  // namespace kelm_plateforme
