#pragma once
// Why a model file of the plane program (".geo", ".cal", ".pla") was
// refused whole, and the one box that says so: the file's name and the line
// where its reading stopped. The geometry window and the model windows
// share it.

#include <cstdint>
#include <string>

class TFichier_texte;

// message takes the file's name first, then the arguments that
// Texte_refus_fichier fills. A refusal at a line gives the lines left
// unread after it and the key line of the block being read; when the
// block's reader gave the refused line's text (ligne_refusee), the box
// names that line rather than the one the reading stopped at.
struct TRefus_fichier {
  std::int32_t message = 0;
  // Arguments of a refusal that names no line (lignes_restantes -1).
  std::string a, b;
  std::int32_t lignes_restantes = -1;
  std::string bloc;
  std::string ligne_refusee;

  bool Refuse() const { return message != 0; }
  // The reading stops here, in the block of that key line (empty: none):
  // the lines left are counted, so that the box can name the line.
  void Refuser_ici(TFichier_texte& fichier, std::int32_t numero, const std::string& cle = std::string());
  // A block's reader refused it: at the end of the file, the file was cut
  // inside the block; otherwise the block and the line are named.
  void Refuser_bloc(TFichier_texte& fichier, const std::string& cle);
};

// The file ends before its end line: refused at its last line.
constexpr std::int32_t refus_coupe = 6001;
// A block's reader refused a line: the block's line and the refused one.
constexpr std::int32_t refus_ligne = 6000;

// The box's text for the file at chemin (read again to find the lines).
std::string Texte_refus_fichier(const std::string& chemin, TRefus_fichier refus);
