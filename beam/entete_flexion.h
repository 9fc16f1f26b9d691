#pragma once
// The common data-file header as the beam file uses it; the one place the
// beam program reaches the header writer and reader of its main window.

#include <string>

class TFichier_texte;

// Creates nom + ".fle" and writes the header; false when it cannot be made.
bool Ecrire_entete_flexion(const std::string& nom, TFichier_texte& fichier);
// Opens nom + ".fle" and checks its header; the version, 0 when refused (the
// file is then closed). The file is left just after the version line.
double Lire_entete_flexion(TFichier_texte& fichier, const std::string& nom);
