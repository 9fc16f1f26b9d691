#pragma once
// What the block readers of the beam file share. A block reader stops at the
// first line it cannot take and says why: the whole file is then refused, as
// a beam read in part would be taken for the one that was saved.

#include <cstdint>
#include <string>
#include <string_view>

class TFichier_texte;
class TLigne_fichier_texte;

// Why a reading stopped: the file ended inside a block (coupe), or the line
// that was refused.
struct TRefus_lecture {
  bool coupe = false;
  std::string ligne;
  // More nodes than a beam can hold: that most (0: another refusal).
  std::int32_t noeuds_maximum = 0;
};

// Each false, after noting the cause in refus.
bool Refuser_ligne(TRefus_lecture& refus, std::string_view ligne);
bool Refuser_coupe(TRefus_lecture& refus);
// The next line of a block, split; false (a cut) at the end of the file.
bool Lire_ligne_bloc(TFichier_texte& f, TLigne_fichier_texte& ligne, TRefus_lecture& refus);
// The count line that opens a counted block: a whole number from 0.
bool Lire_nombre_bloc(TFichier_texte& f, std::int32_t& n, TRefus_lecture& refus);

// A value the file's layout holds: finite and below the 1e30 at which its
// writer and the number reader stop (a larger one is not read as written).
bool Valeur_admise(double x);
// Word i of the line as such a value.
bool Mot_valeur(const TLigne_fichier_texte& ligne, std::int32_t i, double& x);

// The first n characters of the line in capitals (ASCII letters only).
std::string Cle_ligne(std::string_view ligne, std::size_t n);
