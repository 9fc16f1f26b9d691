#pragma once
// The reading of a mode, alike in the elasticity and plate windows.

#include <cstdint>
#include <string>

class TFenetre_principale;
class TFichier_resultats;
class TFichier_texte;
class TStructure_plane;

namespace module_plan {

// Reads mode m of the modal result file "nom": its frequency into the
// model, its nodal values by "lire_noeuds", its element energies into their
// scratch files. False when the file could not be read or does not hold
// the mode (message 5620 says which); the frequency is then kept.
bool Lire_mode(TFenetre_principale& f, TStructure_plane& s, const std::string& nom, std::int32_t m,
               bool (TFichier_resultats::*lire_noeuds)(TFichier_texte&, const std::string&));

}  // namespace module_plan
