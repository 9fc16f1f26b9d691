#pragma once
// The system's stroke font: each glyph is a list of grid points joined in
// pairs; x in quarters of the character width (0 to 5), y in sixths of its
// height (-2 to 6). Codes are those of the OEM character set.

#include <cstdint>
#include <string_view>
#include <vector>

struct TPoint_glyphe {
  std::int8_t x = 0;
  std::int8_t y = 0;
};

constexpr std::int32_t nombre_glyphes = 102;

// The glyph of an OEM character, 0 for one the font does not draw.
std::int32_t Glyphe_du_caractere(unsigned char code);
// The glyphs that draw a text of the programs (CP1252), one per character
// cell. The font has the printable ASCII codes and seven accented ones; any
// other letter is drawn as its base letter or letters (É as E, œ as oe), so
// that a capital or a rarer accent is not lost; a code with no likeness
// leaves a blank cell (glyph 0).
std::vector<std::int32_t> Glyphes_texte(std::string_view texte);
// The points of glyph g (1 to 102), already expanded; empty outside.
const std::vector<TPoint_glyphe>& Points_glyphe(std::int32_t g);
