// The one Qt application object of the process, created on first need so that
// the programs and the tests of the layer never have to make it themselves.
#pragma once

#include "win_kernel.h"

#include <QString>

class QApplication;

namespace kelm_plateforme {

QApplication* Assurer_application_qt();

// The session manager asks to end the desktop session: every top-level
// window gets WM_QUERYENDSESSION, then WM_ENDSESSION; false when one refused.
bool Demander_fin_de_session();

// The code of Qt's catalogues for a language ("fr"); empty for one the layer
// does not know.
QString Code_langue(LANGID langue);

}  // namespace kelm_plateforme
