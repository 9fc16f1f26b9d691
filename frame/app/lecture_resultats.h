#pragma once
// The frame result files read back into the model: a static study (".o"
// and its number), a vibration mode (".od") or a buckling mode (".f" and the
// study number). Each file is read whole into new stores, which replace
// the model's only once the file has been read to its end; a missing file,
// one older than the model or a damaged one leaves the model's results as
// they were.

#include <cstdint>
#include <string>

class TFichier_texte;
class TOssature;

// The results file nom opened past its time stamp, which matches the model;
// false once the user was told why not, naming the file.
bool Ouvrir_fichier_resultats(const TOssature& ossature, const std::string& nom, TFichier_texte& f);

// Static results of file nom into the model, its element-forces store 1 and
// its loads by beam 1. avec_calcul: the file held its calculation block.
bool Lire_fichier_statique(TOssature& ossature, const std::string& nom, bool& avec_calcul);

// Mode m of a modes or buckling file into the model's mesh displacements and
// its current frequency (or load factor); the modal energy shares of the
// elements go to scratch files 14 and 13.
bool Lire_fichier_mode(TOssature& ossature, const std::string& nom, std::int32_t m);

// The first count after "$nombre", 0 when the file or the line is missing.
std::int32_t Nombre_modes_fichier(const std::string& nom);

// The scratch file of the strain (14) or kinetic (13) energy shares.
std::string Nom_fichier_energies(std::int32_t n);
// Whether the mode read last came with its energy shares: a modal run made
// without its energy option writes none.
bool Energies_modales_presentes();
