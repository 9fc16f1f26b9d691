// Sibling order of child windows (creation order, which is a dialog's
// template order) and the WS_GROUP groups the dialog manager and the
// automatic radio buttons work in.
#pragma once

#include "win_types.h"

#include <vector>

namespace kelm_plateforme {

// The live children of a window, in creation order.
std::vector<HWND> Enfants_de(HWND parent);
// The siblings from the nearest WS_GROUP at or before the control up to the
// next WS_GROUP, the control included.
std::vector<HWND> Groupe_de(HWND controle);

}  // namespace kelm_plateforme
