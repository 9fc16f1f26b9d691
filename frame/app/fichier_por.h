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

// Why a file was refused: a message whose first "%s" is the file's name and
// the others a, b and c. A refusal at a line gives the lines left unread
// after it, and the keyword line of the block being read when there was
// one; Texte_refus_por then names the block's line, the line the reading
// stopped at and that line's text, or the refused line itself when the
// block's reader gave it (ligne_refusee). lignes_restantes is -1 when no
// line is to blame.
struct TRefus_por {
  std::int32_t message = 0;
  std::string a, b, c;
  std::int32_t lignes_restantes = -1;
  std::string bloc;
  std::string ligne_refusee;
};

// Reads the blocks, in SI whatever the header said, into the emptied model;
// every "$CAS" block becomes one more case saved in its work file. False,
// with the reason in refus, when a block held a refused entry, the file ends
// before its end mark, a beam or spring names a missing node, or the file
// holds more than the model can. The reading stops at the first refusal.
bool Lire_blocs_por(TFichier_texte& fichier, std::int32_t version, TDonnees_por& d, TRefus_por* refus = nullptr);
// The refusal's message for the file at chemin, naming the line it stopped
// at when there is one.
std::string Texte_refus_por(const std::string& chemin, TRefus_por refus);
