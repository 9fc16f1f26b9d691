#pragma once
// The parts of the reports that the elasticity and plate windows write
// alike.

#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "plane/engine/structure_plane.h"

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

// The results report of study n: the options dialog, the heading, then the
// displacements, stresses and reactions chosen. E is the window's report.
template <class E>
void Editer_resultats(E& e, std::int32_t n) {
  std::vector<bool> c;
  if (!Choisir_sections(e.Fenetre, 72, {1547, 1548, 1549}, c) || !e.Ouvrir()) return;
  const TCombinaison* etude = e.Structure->Etudes->Etude(n);
  e.Ecrire_titre(Couper(e.Message(93) + " : " + (etude != nullptr ? etude->Texte() : std::string()), 255));
  e.fichier.Ecrire_ligne(e.Message(66) + e.Nom_donnees);
  if (c[0]) e.Ecrire_deplacements();
  if (c[1]) e.Ecrire_contraintes();
  if (c[2]) e.Ecrire_reactions();
}

// The framed title of the modes report and the project's name.
void Ecrire_entete_modes(TFichier_texte& f, const std::string& nom_fichier);

// The framed title of mode m.
std::string Titre_mode(std::int32_t m);

// The pulsation and frequency lines of a mode, then the vector's caption;
// compact drops the trailing zeros.
void Ecrire_frequences_mode(TFichier_texte& f, double frequence, bool compact);

// The element energies of the mode read last, from their scratch files.
void Ecrire_energies_mode(TFichier_texte& f, const TStructure_plane& s);

}  // namespace module_plan
