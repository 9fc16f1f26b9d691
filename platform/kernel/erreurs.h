// The last-error code of the kernel calls and its mapping from errno.
#pragma once

#include "win_types.h"

namespace kelm_plateforme {

DWORD Erreur_de_errno(int code);
// Sets the last error from errno and returns FALSE, for the failing paths.
BOOL Echec_errno();
BOOL Echec(DWORD code);

}  // namespace kelm_plateforme
