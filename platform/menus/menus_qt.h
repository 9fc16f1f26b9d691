// The Qt side of the menus: installs the menu part's hooks in the window part
// (bar above the client area, menu given to CreateWindowEx, system menu), and
// gives the tests a window's Qt menu bar.
#pragma once

#include "win_types.h"

class QMenuBar;

namespace kelm_plateforme {

void Installer_menus_qt();
QMenuBar* Barre_qt_de(HWND fenetre);

}  // namespace kelm_plateforme
