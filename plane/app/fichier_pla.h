#pragma once
// The blocks of the plate model file after its header, their reader, and
// the compaction of the plate load cases that every write starts with. The
// plate window writes the header and hands its model here; the fixture
// generator of the tests does the same without a window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCas_de_charges_plaque;
class TFichier_texte;
class TLiaisons_plaque;
class TStructure_plane;
struct TRefus_fichier;

struct TModele_pla {
  TStructure_plane& Structure;
  TLiaisons_plaque& Liaisons;
  // The one case held in memory; the others lie in their scratch files.
  TCas_de_charges_plaque& Cas;
  // Discrete Kirchhoff elements rather than DST triangles and MITC4.
  bool& Kirchhoff;
  // The cases read go to their scratch files; false for a reading that only
  // checks a file, which must leave the window's cases there.
  bool Ranger_cas = true;
};

// A model of its own with every part the file's blocks go to: a file read
// whole to check it before it replaces a window's model, or by itself.
struct TModele_pla_a_part {
  TModele_pla_a_part();
  ~TModele_pla_a_part();
  TModele_pla_a_part(const TModele_pla_a_part&) = delete;
  TModele_pla_a_part& operator=(const TModele_pla_a_part&) = delete;
  std::unique_ptr<TStructure_plane> structure;
  std::unique_ptr<TLiaisons_plaque> liaisons;
  std::unique_ptr<TCas_de_charges_plaque> cas;  // case 1
  bool kirchhoff = false;
  TModele_pla modele;
};

// Removes the empty cases and renumbers the others 1 to n, the combinations
// with them. The case in memory stays in memory under its new number; when
// it was empty, case 1 is loaded.
void Compacter_cas_plaque(TModele_pla& m);

// Blocks from "$HEURE" to "$fin du fichier"; the cases must be compacted.
// The structure takes heure as its time stamp; the last case is left in
// memory.
void Ecrire_blocs_pla(TFichier_texte& f, TModele_pla& m, const std::string& heure);

// From the line after the header to a "$FIN" line or the end of the file.
// Texts of refused lines (message 271 and the line) go to rejets. An
// element other than TRI3 or QUA4 is refused: false, and its text in
// rejets.
//
// With refus, the file is taken whole or refused, as Lire_blocs_cal does;
// an element a plate cannot take is refused there too (message 7004).
bool Lire_blocs_pla(TFichier_texte& f, double version, TModele_pla& m, std::vector<std::string>& rejets,
                    TRefus_fichier* refus = nullptr);

// The text refusing the first element that a plate cannot take; empty when
// every element is a TRI3 or a QUA4.
std::string Refus_elements_plaque(const TStructure_plane& s);
