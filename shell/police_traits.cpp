/*
 * Holds a small stroke font and turns text into the numbers of its glyphs. The packed byte table
 * is unpacked once, at start-up, into a list of points for each glyph, and is only read after
 * that. Text goes through Glyphes_texte, which turns CP1252 bytes into glyph numbers;
 * Points_glyphe then gives the points for a number, to be taken two by two as the ends of strokes.
 * The glyph number links the two steps: it counts from 1, and 0 stands for a glyph without
 * strokes.
 */
#include "shell/police_traits.h"

#include <array>

namespace {

// Glyph g uses the bytes index_glyphes[g - 1] to index_glyphes[g] - 1,
// counted from 1. A byte above 100 is the point (byte mod 100) twice: it
// ends one stroke and starts the next.
// 103 glyph starts, 667 stroke bytes.
constexpr std::int32_t index_glyphes[103] = {
    1,   1,   5,   9,   17,  31,  43,  55,  57,  61,  65,  71,  75,  78,  80,  85,  87,  96,  101, 108, 121,
    125, 134, 145, 148, 164, 175, 179, 184, 187, 191, 194, 204, 204, 209, 221, 229, 236, 242, 247, 257, 263,
    269, 275, 281, 284, 289, 293, 302, 309, 320, 329, 341, 345, 351, 354, 359, 363, 368, 372, 376, 378, 382,
    385, 387, 389, 399, 409, 417, 427, 435, 441, 453, 460, 464, 470, 476, 480, 490, 497, 506, 516, 526, 531,
    539, 545, 552, 555, 560, 564, 568, 572, 581, 583, 592, 596, 609, 621, 631, 641, 652, 663, 668,
};
// The glyphs follow one another without separators, so a byte added or removed here moves every
// later start in index_glyphes. The last start stays one past the end: 668 for 667 bytes.
constexpr std::uint8_t octets_traits[667] = {
    36,  32,  30,  31,  26,  24,  46,  44,  25,  21,  45,  41,  14,  54,  12,  52,  55,  146, 126, 115, 114, 123, 143,
    152, 151, 140, 120, 11,  36,  30,  10,  56,  16,  126, 125, 115, 16,  41,  151, 150, 140, 41,  50,  114, 115, 126,
    136, 145, 144, 112, 111, 120, 130, 52,  36,  34,  46,  135, 131, 40,  26,  135, 131, 20,  14,  52,  12,  54,  35,
    31,  13,  53,  35,  31,  31,  130, 27,  13,  53,  20,  121, 131, 130, 20,  10,  56,  20,  112, 114, 126, 146, 154,
    152, 140, 20,  25,  136, 30,  20,  40,  15,  126, 146, 155, 154, 110, 50,  15,  126, 146, 155, 154, 143, 33,  43,
    152, 151, 140, 120, 11,  40,  146, 112, 52,  56,  116, 114, 144, 153, 151, 140, 120, 11,  55,  146, 126, 115, 111,
    120, 140, 151, 152, 143, 13,  16,  156, 20,  23,  114, 115, 126, 146, 155, 154, 143, 123, 112, 111, 120, 140, 151,
    152, 43,  11,  120, 140, 151, 155, 146, 126, 115, 114, 123, 53,  34,  33,  31,  30,  34,  33,  31,  130, 27,  55,
    113, 51,  14,  54,  12,  52,  15,  153, 11,  15,  126, 146, 155, 154, 143, 133, 32,  30,  31,  10,  136, 50,  23,
    43,  10,  116, 146, 155, 154, 143, 13,  43,  152, 151, 140, 10,  55,  146, 126, 115, 111, 120, 140, 51,  10,  116,
    136, 155, 151, 130, 10,  56,  116, 110, 50,  13,  43,  56,  116, 10,  13,  43,  55,  146, 126, 115, 111, 120, 140,
    151, 153, 33,  10,  16,  50,  56,  13,  53,  26,  46,  36,  30,  20,  40,  56,  151, 140, 120, 111, 12,  10,  16,
    56,  13,  24,  50,  16,  110, 50,  10,  116, 133, 156, 50,  10,  116, 150, 56,  15,  111, 120, 140, 151, 155, 146,
    126, 15,  10,  116, 146, 155, 154, 143, 13,  15,  111, 120, 140, 151, 155, 146, 126, 15,  32,  50,  10,  116, 146,
    155, 154, 143, 13,  33,  50,  55,  146, 126, 115, 114, 123, 143, 152, 151, 140, 120, 11,  16,  56,  36,  30,  16,
    111, 120, 140, 151, 56,  16,  130, 56,  16,  120, 133, 140, 56,  10,  56,  16,  50,  16,  133, 56,  33,  30,  16,
    156, 110, 50,  46,  126, 120, 40,  16,  50,  26,  146, 140, 20,  14,  136, 54,  17,  57,  26,  35,  43,  40,  42,
    133, 123, 112, 111, 120, 130, 41,  16,  10,  12,  123, 133, 142, 141, 130, 120, 11,  42,  133, 123, 112, 111, 120,
    130, 41,  46,  40,  42,  133, 123, 112, 111, 120, 130, 41,  11,  142, 133, 123, 112, 111, 120, 40,  46,  136, 125,
    20,  13,  33,  17,  128, 138, 147, 142, 133, 123, 112, 111, 120, 130, 41,  16,  10,  12,  123, 133, 142, 40,  33,
    30,  35,  36,  33,  137, 128, 17,  35,  36,  16,  10,  43,  11,  22,  40,  26,  136, 131, 40,  13,  10,  12,  123,
    132, 30,  32,  143, 152, 50,  13,  10,  12,  123, 133, 142, 40,  12,  111, 120, 130, 141, 142, 133, 123, 12,  13,
    18,  12,  123, 133, 142, 141, 130, 120, 11,  43,  48,  42,  133, 123, 112, 111, 120, 130, 41,  13,  10,  12,  123,
    43,  42,  133, 123, 112, 141, 130, 120, 11,  25,  121, 130, 40,  3,   43,  13,  111, 120, 130, 41,  43,  40,  13,
    130, 53,  13,  120, 132, 140, 53,  13,  50,  10,  53,  13,  31,  53,  18,  13,  153, 110, 50,  46,  136, 125, 124,
    113, 122, 121, 130, 40,  36,  30,  26,  136, 145, 144, 153, 142, 141, 130, 20,  13,  124, 142, 53,  43,  40,  42,
    133, 123, 112, 111, 120, 130, 41,  24,  135, 44,  43,  40,  42,  133, 123, 112, 111, 120, 130, 41,  26,  45,  11,
    142, 133, 123, 112, 111, 120, 40,  25,  46,  11,  142, 133, 123, 112, 111, 120, 40,  26,  45,  11,  142, 133, 123,
    112, 111, 120, 40,  24,  135, 44,  42,  133, 123, 112, 111, 120, 130, 41,  30,  137, 28,  24,  126, 146, 144, 24,
};

// Unpacks both tables into one point list per glyph. The array has one slot more than there are
// glyphs, so that a glyph number is its own index; the loop starts at 1 and slot 0 stays empty for
// Points_glyphe to return.
std::array<std::vector<TPoint_glyphe>, nombre_glyphes + 1> Developper() {
  std::array<std::vector<TPoint_glyphe>, nombre_glyphes + 1> glyphes;
  for (std::int32_t g = 1; g <= nombre_glyphes; ++g) {
    auto& points = glyphes[g];
    // Starts count from 1 and the array from 0, hence i - 1. The end is the start of the next
    // glyph, so the start table needs one entry more than there are glyphs; two equal starts give
    // an empty glyph, as for the space, glyph 1.
    for (std::int32_t i = index_glyphes[g - 1]; i < index_glyphes[g]; ++i) {
      const std::int32_t b = octets_traits[i - 1];
      // The tens digit is x and the units digit y: 46 and 146 both give (4, 6), but 146 adds it
      // twice.
      const std::int32_t p = b > 100 ? b % 100 : b;
      std::int32_t y = p % 10;
      // Units 7 and 8 stand for heights below the base line, since a digit has no sign: 28 gives
      // (2, -2).
      if (y == 7) y = -1;
      if (y == 8) y = -2;
      const TPoint_glyphe point{static_cast<std::int8_t>(p / 10), static_cast<std::int8_t>(y)};
      points.push_back(point);
      // The copy keeps the list in pairs: bytes 10, 146, 50 become (1,0) (4,6) (4,6) (5,0), two
      // joined strokes. Without it the pairing of all the points after it in the glyph would shift
      // by one.
      if (b > 100) points.push_back(point);
    }
  }
  return glyphes;
}

}  // namespace

// Takes a code of the DOS character set, not CP1252: printable ASCII maps in sequence, 32 to glyph
// 1 and 126 to glyph 95, and the seven codes listed below take 96 to 102. Any other code, control
// characters included, gives 0.
std::int32_t Glyphe_du_caractere(unsigned char code) {
  if (code >= 32 && code <= 126) return code - 31;
  switch (code) {
    case 131: return 96;
    case 133: return 97;
    case 130: return 98;
    case 138: return 99;
    case 136: return 100;
    case 135: return 101;
    case 248: return 102;
    default: return 0;
  }
}

// Expanded before the program starts, so that it is not counted against the
// heap a program compares at exit.
static const auto glyphes_developpes = Developper();

// A number out of range gets the empty list of slot 0, so callers need no check before looping
// over the points. The reference is to the table built at start-up and stays good while the
// program runs; static initialisers of other source files must not count on that table being built
// yet.
const std::vector<TPoint_glyphe>& Points_glyphe(std::int32_t g) {
  const auto& glyphes = glyphes_developpes;
  if (g < 1 || g > nombre_glyphes) return glyphes[0];
  return glyphes[g];
}

namespace {

// The CP1252 codes 128 to 255 written with the font's characters: the seven
// the font draws stand for themselves (the CP1252 code), the others are given
// their likeness in ASCII; an empty likeness leaves a blank cell.
constexpr std::string_view semblables[128] = {
    "EUR",  "",   ",",    "f",  "\"", "...", "+",  "+",    "^",    "o/oo", "S",    "<",  "OE",  "",    "Z",   "",
    "",     "'",  "'",    "\"", "\"", "*",   "-",  "-",    "~",    "TM",   "s",    ">",  "oe",  "",    "z",   "Y",
    " ",    "!",  "c",    "L",  "",   "Y",   "|",  "S",    "\"",   "(c)",  "a",    "\"", "-",   "-",   "(R)", "-",
    "\xB0", "+-", "2",    "3",  "'",  "u",   "",   ".",    ",",    "1",    "o",    "\"", "1/4", "1/2", "3/4", "?",
    "A",    "A",  "A",    "A",  "A",  "A",   "AE", "C",    "E",    "E",    "E",    "E",  "I",   "I",   "I",   "I",
    "D",    "N",  "O",    "O",  "O",  "O",   "O",  "x",    "O",    "U",    "U",    "U",  "U",   "Y",   "Th",  "ss",
    "\xE0", "a",  "\xE2", "a",  "a",  "a",   "ae", "\xE7", "\xE8", "\xE9", "\xEA", "e",  "i",   "i",   "i",   "i",
    "d",    "n",  "o",    "o",  "o",  "o",   "o",  "/",    "o",    "u",    "u",    "u",  "u",   "y",   "th",  "y",
};

// The glyph of an ASCII code or of one of the seven CP1252 codes the font draws.
std::int32_t Glyphe_ansi(unsigned char c) {
  switch (c) {
    // The same seven glyphs as in Glyphe_du_caractere, under their CP1252 codes; a change of glyph
    // order must be made in both switches.
    case 0xE2: return 96;
    case 0xE0: return 97;
    case 0xE9: return 98;
    case 0xE8: return 99;
    case 0xEA: return 100;
    case 0xE7: return 101;
    case 0xB0: return 102;
    // Codes from 128 up must not be passed on, because the other function reads them in the DOS
    // set: 0x82, a low quotation mark in CP1252, would come out as glyph 98, the e acute.
    default: return c < 128 ? Glyphe_du_caractere(c) : 0;
  }
}

}  // namespace

// Gives at least one glyph per byte, and sometimes several, so a position in the result is not a
// position in the text. Byte 0xBC becomes "1/4", that is glyphs 18, 16 and 21.
std::vector<std::int32_t> Glyphes_texte(std::string_view texte) {
  std::vector<std::int32_t> glyphes;
  glyphes.reserve(texte.size());
  for (const char caractere : texte) {
    // Where char is signed, an accented letter would be negative, pass the test below 128 and
    // never reach its likeness.
    const auto c = static_cast<unsigned char>(caractere);
    if (c < 128) {
      glyphes.push_back(Glyphe_ansi(c));
      continue;
    }
    const std::string_view semblable = semblables[c - 128];
    if (semblable.empty()) glyphes.push_back(0);
    // The likeness is not looked up again in semblables: its characters go straight to
    // Glyphe_ansi, so an entry may hold only ASCII or the seven codes listed there; any other
    // would come out blank.
    for (const char s : semblable) glyphes.push_back(Glyphe_ansi(static_cast<unsigned char>(s)));
  }
  return glyphes;
}
