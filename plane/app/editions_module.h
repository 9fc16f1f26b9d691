#pragma once
// The parts of the modes report that the elasticity and plate windows
// write alike.

#include <string>

class TFichier_texte;
class TStructure_plane;

namespace module_plan {

// The framed title of the modes report and the project's name.
void Ecrire_entete_modes(TFichier_texte& f, const std::string& nom_fichier);

// The element energies of the mode read last, from their scratch files.
void Ecrire_energies_mode(TFichier_texte& f, const TStructure_plane& s);

}  // namespace module_plan
