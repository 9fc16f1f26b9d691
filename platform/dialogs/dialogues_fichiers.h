// The Qt dialog behind GetOpenFileNameA and GetSaveFileNameA, built apart so
// that the tests see what a user would.
#pragma once

#include "win_dialogs.h"

#include <QFileDialog>

#include <memory>
#include <string>

namespace kelm_plateforme {

// The installed examples beside the program; empty when there are none.
std::string Dossier_exemples();

// The dialog for the structure, not yet shown: title, folder, filters, the
// proposed name and the places of its side bar.
std::unique_ptr<QFileDialog> Dialogue_fichier_qt(const OPENFILENAMEA& ofn, bool enregistrer);

}  // namespace kelm_plateforme
