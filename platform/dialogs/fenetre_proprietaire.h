// The Qt widget that shows the owner of a dialog, so that the message boxes
// and common dialogs of the layer open over their owner.
#pragma once

#include "win_types.h"

class QWidget;

namespace kelm_plateforme {

// The frame of the top-level window of fenetre; null for 0 or an unknown handle.
QWidget* Widget_proprietaire(HWND fenetre);

}  // namespace kelm_plateforme
