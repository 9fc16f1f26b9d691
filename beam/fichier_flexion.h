#pragma once
// The beam file ".fle": the blocks after the common header (material, nodes,
// sections, supports, loads, end line), read and written for the current
// beam, and the whole file by name.

#include <string>

class TFenetre_principale;
class TFichier_texte;
class TPoutre_droite;

// Blocks of the material, nodes, sections, supports and loads, then
// "$fin du fichier".
void Ecrire_blocs_flexion(TFichier_texte& fichier, TPoutre_droite& poutre);
// Reads the blocks that follow a header of version v into a beam emptied
// beforehand; old-layout blocks and units are taken for v < 4.
void Lire_blocs_flexion(TFichier_texte& fichier, double v, TPoutre_droite& poutre);

// The whole file under nom (without extension), its header by the window:
// false when the file cannot be created or a write failed.
bool Ecrire_fichier_flexion(TFenetre_principale& fenetre, const std::string& nom,
                            TPoutre_droite& poutre);
// Reads the file nom (without extension; empty asks the user) into the beam,
// emptied beforehand; the version read, 0 when the file was refused.
double Lire_fichier_flexion(TFenetre_principale& fenetre, const std::string& nom,
                            TPoutre_droite& poutre);
