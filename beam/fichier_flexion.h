#pragma once
// The beam file ".fle": the blocks after the common header (material, nodes,
// sections, supports, loads, end line), read and written for the current
// beam, and the whole file by name.

#include <string>

class TFenetre_principale;
class TFichier_texte;
class TPoutre_droite;
struct TRefus_lecture;

// Blocks of the material, nodes, sections, supports and loads, then
// "$fin du fichier".
void Ecrire_blocs_flexion(TFichier_texte& fichier, TPoutre_droite& poutre);
// Reads the blocks that follow a header of version v into a beam emptied
// beforehand; old-layout blocks and units are taken for v < 4. False at the
// first line refused, or when the file ends before "$fin du fichier" (refus
// says which); the beam then holds a part of the file.
bool Lire_blocs_flexion(TFichier_texte& fichier, double v, TPoutre_droite& poutre, TRefus_lecture& refus);

// The whole file under nom (without extension), its header by the window:
// false when the file cannot be created or a write failed.
bool Ecrire_fichier_flexion(TFenetre_principale& fenetre, const std::string& nom, TPoutre_droite& poutre);
// Reads the file nom (without extension; empty asks the user) and puts the
// beam read in place of poutre's; the version read. A file refused (no
// header, a line refused, cut short) gets one error box and gives 0, poutre
// and the window's file name being left as they were.
double Lire_fichier_flexion(TFenetre_principale& fenetre, const std::string& nom, TPoutre_droite& poutre);
