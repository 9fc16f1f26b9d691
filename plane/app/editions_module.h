#pragma once
// The parts of the reports that the elasticity and plate windows write
// alike.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class TFichier_texte;
class TWindowsObject;
class TStructure_plane;

namespace module_plan {

// The options dialog of a report titled by message "titre": one box a
// section, each named by its message, all checked. False when cancelled or
// with nothing checked.
bool Choisir_sections(TWindowsObject* parent, std::int32_t titre, std::initializer_list<std::int32_t> sections,
                      std::vector<bool>& choix);

// The framed title of the modes report and the project's name.
void Ecrire_entete_modes(TFichier_texte& f, const std::string& nom_fichier);

// The element energies of the mode read last, from their scratch files.
void Ecrire_energies_mode(TFichier_texte& f, const TStructure_plane& s);

}  // namespace module_plan
