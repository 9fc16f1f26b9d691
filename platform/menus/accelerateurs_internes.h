// Accelerator tables as data, and the match of a key message against one;
// TranslateAcceleratorA adds the keyboard state and sends the command.
#pragma once

#include "win_menus.h"

#include <optional>

namespace kelm_plateforme {

struct Modificateurs {
  bool controle = false;
  bool majuscule = false;
  bool alt = false;
};

// The command of the first entry matching a key message, with the modifier
// keys down at the time: virtual-key entries match WM_KEYDOWN and
// WM_SYSKEYDOWN, character entries WM_CHAR and WM_SYSCHAR.
std::optional<WORD> Commande_accelerateur(HACCEL table, const MSG& message, Modificateurs touches);

}  // namespace kelm_plateforme
