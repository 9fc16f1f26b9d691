// The last error of the common dialogs, for CommDlgExtendedError.
#pragma once

#include "win_types.h"

namespace kelm_plateforme {

void Definir_erreur_dialogues(DWORD code);

}  // namespace kelm_plateforme
