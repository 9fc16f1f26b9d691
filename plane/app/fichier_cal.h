#pragma once
// The blocks of the plane model file after its header, their reader, and
// the compaction of the load cases that every write starts with. The
// elasticity window writes the header and hands its model here; the
// fixture generator of the tests does the same without a window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCas_de_charges_elasticite;
class TCharges_thermiques;
class TFichier_texte;
class TLiaisons_elasticite;
class TStructure_plane;
struct TRefus_fichier;

struct TModele_cal {
  TStructure_plane& Structure;
  TLiaisons_elasticite& Liaisons;
  // The one case held in memory; the others lie in their scratch files.
  TCas_de_charges_elasticite& Cas;
  // The steady and transient heat loads; nil: no thermal blocks.
  TCharges_thermiques* Thermiques = nullptr;
  TCharges_thermiques* Transitoires = nullptr;
  // The cases read go to their scratch files; false for a reading that only
  // checks a file, which must leave the window's cases there.
  bool Ranger_cas = true;
};

// A model of its own with every part the file's blocks go to: a file read
// whole to check it before it replaces a window's model, or by itself.
struct TModele_cal_a_part {
  TModele_cal_a_part();
  ~TModele_cal_a_part();
  TModele_cal_a_part(const TModele_cal_a_part&) = delete;
  TModele_cal_a_part& operator=(const TModele_cal_a_part&) = delete;
  std::unique_ptr<TStructure_plane> structure;
  std::unique_ptr<TLiaisons_elasticite> liaisons;
  std::unique_ptr<TCas_de_charges_elasticite> cas;  // case 1
  std::unique_ptr<TCharges_thermiques> thermiques, transitoires;
  TModele_cal modele;
};

// The problem keyword written after "$PROBLEME"; empty for a kind with none.
std::string Mot_probleme(std::int32_t type);
// The kind read from a keyword line, by its first three letters in any case;
// 0 for another text.
std::int32_t Type_de_mot_probleme(const std::string& ligne);

// Removes the empty cases and renumbers the others 1 to n, the
// combinations with them. The current case is stored first; afterwards it
// is the case left in memory, or case 1 when that one went.
void Compacter_cas(TModele_cal& m);

// Blocks from "$HEURE" to "$fin du fichier"; the cases must be compacted.
// The structure takes heure as its time stamp.
void Ecrire_blocs_cal(TFichier_texte& f, TModele_cal& m, const std::string& heure);

// From the line after the header to "$FIN" or the end of the file, with
// the header's version as read (the materials tell 6.12 from 6.15). The
// texts of refused lines and blocks (message 271 and the line) go to
// rejets. False when no "$PROBLEME" keyword set the kind.
//
// With refus, the file is taken whole or refused: the reading stops at the
// first block refused or line rejected, a file that ends before its end
// line is refused, and so is one whose supports or loads name a node it
// does not hold; refus says why and where. The result is then whether the
// file was taken, the kind being left to the problem dialog.
bool Lire_blocs_cal(TFichier_texte& f, double version, TModele_cal& m, std::vector<std::string>& rejets,
                    TRefus_fichier* refus = nullptr);
