/*
 * Characters pass between CP1252, CP850 and UTF-8 by way of Unicode code points. Single bytes go
 * through the two tables, read by index in one direction and searched in the other. Whole strings
 * are decoded into code points and encoded again one at a time, with a shortcut for pure ASCII,
 * which has the same bytes in all three. No state is kept between calls.
 */
#include "kernel/pages_de_codes.h"

namespace kelm_plateforme {

namespace {

// Stands both for a byte without a character and for a broken UTF-8 sequence.
constexpr char32_t inconnu = 0xFFFD;

// 0x80..0x9F of CP1252; the rest of its upper half is Latin-1.
constexpr char16_t cp1252_80[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Upper half of CP850 (multilingual Latin-1 OEM page).
constexpr char16_t cp850_80[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

}  // namespace

char32_t Unicode_de_cp1252(unsigned char octet) {
  if (octet >= 0x80 && octet < 0xA0) return cp1252_80[octet - 0x80];
  return octet;
}

// 0x80..0x9F as code points are control characters, not CP1252 bytes, so they fall through to the
// table search and give -1. U+0153 is found at index 28 and gives 0x9C.
int Cp1252_de_unicode(char32_t point) {
  if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<int>(point);
  // The table holds U+FFFD in its unassigned slots; without this test the search would answer 0x81
  // for it.
  if (point == inconnu) return -1;
  for (int i = 0; i < 32; ++i)
    if (cp1252_80[i] == point) return 0x80 + i;
  return -1;
}

char32_t Unicode_de_cp850(unsigned char octet) {
  return octet < 0x80 ? char32_t(octet) : char32_t(cp850_80[octet - 0x80]);
}

// Unlike CP1252, no range above ASCII maps straight through, so the whole half is searched: U+00E9
// is at index 2 and gives 0x82.
int Cp850_de_unicode(char32_t point) {
  if (point < 0x80) return static_cast<int>(point);
  for (int i = 0; i < 128; ++i)
    if (cp850_80[i] == point) return 0x80 + i;
  return -1;
}

// The lead byte gives the number of continuation bytes, the first bits and the smallest value that
// length may carry. E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
std::u32string Points_de_utf8(std::string_view texte) {
  std::u32string points;
  size_t i = 0;
  while (i < texte.size()) {
    const unsigned char c = static_cast<unsigned char>(texte[i]);
    int suite = 0;
    char32_t point = 0;
    char32_t minimum = 0;
    if (c < 0x80) {
      points.push_back(c);
      ++i;
      continue;
    }
    if ((c & 0xE0) == 0xC0) {
      suite = 1;
      point = c & 0x1F;
      minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      suite = 2;
      point = c & 0x0F;
      minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      suite = 3;
      point = c & 0x07;
      minimum = 0x10000;
    } else {
      points.push_back(inconnu);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text costs one byte only, so the bytes left are looked
    // at again: a final E2 82 gives two U+FFFD.
    if (i + suite >= texte.size()) {
      points.push_back(inconnu);
      ++i;
      continue;
    }
    bool bon = true;
    for (int k = 1; k <= suite; ++k) {
      const unsigned char s = static_cast<unsigned char>(texte[i + k]);
      if ((s & 0xC0) != 0x80) {
        bon = false;
        break;
      }
      point = (point << 6) | (s & 0x3F);
    }
    // Refuses overlong forms (C0 80 would decode to 0), values beyond Unicode and surrogates. Only
    // the lead byte is skipped, so a valid character after it survives: C3 41 gives U+FFFD, then
    // 'A'.
    if (!bon || point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      points.push_back(inconnu);
      ++i;
      continue;
    }
    points.push_back(point);
    i += suite + 1;
  }
  return points;
}

// Applies the same tests as Points_de_utf8 and must stay in step with it, since Cp1252_de_fichier
// decodes only what passes here. Empty text is valid.
bool Est_utf8_valide(std::string_view texte) {
  size_t i = 0;
  while (i < texte.size()) {
    const unsigned char c = static_cast<unsigned char>(texte[i]);
    int suite;
    char32_t point;
    char32_t minimum;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if ((c & 0xE0) == 0xC0) {
      suite = 1;
      point = c & 0x1F;
      minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      suite = 2;
      point = c & 0x0F;
      minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      suite = 3;
      point = c & 0x07;
      minimum = 0x10000;
    } else return false;
    if (i + suite >= texte.size()) return false;
    for (int k = 1; k <= suite; ++k) {
      const unsigned char s = static_cast<unsigned char>(texte[i + k]);
      if ((s & 0xC0) != 0x80) return false;
      point = (point << 6) | (s & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += suite + 1;
  }
  return true;
}

bool Est_ascii(std::string_view texte) {
  for (char c : texte)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The length follows from the value: U+00E9 takes two bytes, C3 A9. The value is not checked, so
// the caller must pass a code point of at most 0x10FFFF.
void Ajouter_utf8(std::string& sortie, char32_t point) {
  if (point < 0x80) {
    sortie.push_back(static_cast<char>(point));
  } else if (point < 0x800) {
    sortie.push_back(static_cast<char>(0xC0 | (point >> 6)));
    sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else if (point < 0x10000) {
    sortie.push_back(static_cast<char>(0xE0 | (point >> 12)));
    sortie.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else {
    sortie.push_back(static_cast<char>(0xF0 | (point >> 18)));
    sortie.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

std::string Utf8_de_cp1252(std::string_view texte) {
  if (Est_ascii(texte)) return std::string(texte);
  std::string sortie;
  // Only a first estimate: a character such as U+20AC takes three bytes, and the string grows when
  // needed.
  sortie.reserve(texte.size() + texte.size() / 2);
  for (char c : texte) Ajouter_utf8(sortie, Unicode_de_cp1252(static_cast<unsigned char>(c)));
  return sortie;
}

std::string Cp1252_de_utf8(std::string_view texte, bool* ok) {
  // Set before the ASCII shortcut, which returns without looking at ok again.
  if (ok) *ok = true;
  if (Est_ascii(texte)) return std::string(texte);
  std::string sortie;
  for (char32_t point : Points_de_utf8(texte)) {
    const int octet = Cp1252_de_unicode(point);
    if (octet < 0) {
      // The conversion goes on, one '?' for each code point without a byte. Broken UTF-8 ends here
      // too, as U+FFFD has no CP1252 byte.
      if (ok) *ok = false;
      sortie.push_back('?');
    } else {
      sortie.push_back(static_cast<char>(octet));
    }
  }
  return sortie;
}

std::string Cp1252_de_fichier(std::string_view texte) {
  // The bytes E9 74 are not valid UTF-8 and are kept as CP1252, while C3 A9 is valid and becomes
  // the single byte E9.
  if (Est_ascii(texte) || !Est_utf8_valide(texte)) return std::string(texte);
  return Cp1252_de_utf8(texte);
}

}  // namespace kelm_plateforme
