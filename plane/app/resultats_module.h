#pragma once
// The reading of a mode and the units of the values shown, alike in the
// elasticity and plate windows.

#include <cstdint>
#include <string>

class TFenetre_principale;
class TFichier_resultats;
class TFichier_texte;
class TStructure_plane;
class TUnites;

namespace module_plan {

// Reads mode m of the modal result file "nom": its frequency into the
// model, its nodal values by "lire_noeuds", its element energies into their
// scratch files. False when the file could not be read or does not hold
// the mode (message 5620 says which); the frequency is then kept.
bool Lire_mode(TFenetre_principale& f, TStructure_plane& s, const std::string& nom, std::int32_t m,
               bool (TFichier_resultats::*lire_noeuds)(TFichier_texte&, const std::string&));

// A factor or a unit name of the user's units, or the SI default while no
// units are loaded.
double Facteur(double (TUnites::*f)() const);
std::string Nom(std::string (TUnites::*f)() const, const char* defaut);

}  // namespace module_plan
