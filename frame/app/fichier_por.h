#pragma once
// The blocks of the frame model file ".por" after its header: the model,
// its supports, every load case (kept in the cases' work files), masses,
// combinations, modal and buckling settings, and the mesh count.

#include <cstdint>
#include <string>

class TFichier_texte;
class TLiaisons_ossature;
class TMasses;
class TOssature;

// What the file holds beyond the frame model itself.
struct TDonnees_por {
  TOssature& ossature;
  TLiaisons_ossature& liaisons;
  TMasses& masses;
};

// Items after the header, "$HEURE" to "$FIN DU FICHIER". heure becomes the
// model's time stamp. False when a load case could not be read back from its
// work file (the block is then missing).
bool Ecrire_blocs_por(TFichier_texte& fichier, TDonnees_por& d, const std::string& heure);
// Reads the blocks into the emptied model; every "$CAS" block becomes one
// more case saved in its work file. False when a block held a refused entry.
bool Lire_blocs_por(TFichier_texte& fichier, std::int32_t version, TDonnees_por& d);
