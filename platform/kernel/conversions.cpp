// CharToOemA / OemToCharA (CP1252 and CP850) and the wide-character
// conversions of CP1252, CP850 and UTF-8 with their buffer protocol.
#include "win_kernel.h"

#include "kernel/erreurs.h"
#include "kernel/pages_de_codes.h"

#include <cstring>
#include <string>

using namespace kelm_plateforme;

namespace {

// Goes from CP1252 to Unicode to CP850, since the two pages place accented letters differently:
// 'é' is 0xE9 in the first and 0x82 in the second. One byte gives one byte, so source and
// destination may be the same buffer. A character CP850 lacks becomes '?'.
void Ansi_vers_oem(const char* source, char* destination, size_t longueur) {
  for (size_t i = 0; i < longueur; ++i) {
    const unsigned char c = static_cast<unsigned char>(source[i]);
    const int oem = c < 0x80 ? c : Cp850_de_unicode(Unicode_de_cp1252(c));
    destination[i] = oem < 0 ? '?' : char(oem);
  }
}

void Oem_vers_ansi(const char* source, char* destination, size_t longueur) {
  for (size_t i = 0; i < longueur; ++i) {
    const unsigned char c = static_cast<unsigned char>(source[i]);
    const int ansi = c < 0x80 ? c : Cp1252_de_unicode(Unicode_de_cp850(c));
    destination[i] = ansi < 0 ? '?' : char(ansi);
  }
}

// CP_ACP is taken as 1252 and CP_OEMCP as 850, whatever the locale of the machine.
bool Page_connue(UINT page) {
  return page == CP_ACP || page == 1252 || page == CP_OEMCP || page == 850 || page == CP_UTF8;
}

std::u32string Decoder(UINT page, std::string_view octets) {
  if (page == CP_UTF8) return Points_de_utf8(octets);
  std::u32string points;
  for (char c : octets) {
    const unsigned char o = static_cast<unsigned char>(c);
    points.push_back((page == CP_OEMCP || page == 850) ? Unicode_de_cp850(o) : Unicode_de_cp1252(o));
  }
  return points;
}

}  // namespace

// Converts exactly longueur bytes; a zero byte among them does not stop it, and no terminator is
// added.
BOOL WINAPI CharToOemBuffA(LPCSTR source, LPSTR destination, DWORD longueur) {
  if (!source || !destination) return Echec(ERROR_INVALID_PARAMETER);
  Ansi_vers_oem(source, destination, longueur);
  return TRUE;
}

BOOL WINAPI OemToCharBuffA(LPCSTR source, LPSTR destination, DWORD longueur) {
  if (!source || !destination) return Echec(ERROR_INVALID_PARAMETER);
  Oem_vers_ansi(source, destination, longueur);
  return TRUE;
}

BOOL WINAPI CharToOemA(LPCSTR source, LPSTR destination) {
  if (!source || !destination) return Echec(ERROR_INVALID_PARAMETER);
  // The extra byte is the terminator, converted with the text, so the destination needs strlen + 1
  // bytes.
  Ansi_vers_oem(source, destination, std::strlen(source) + 1);
  return TRUE;
}

BOOL WINAPI OemToCharA(LPCSTR source, LPSTR destination) {
  if (!source || !destination) return Echec(ERROR_INVALID_PARAMETER);
  Oem_vers_ansi(source, destination, std::strlen(source) + 1);
  return TRUE;
}

int WINAPI MultiByteToWideChar(UINT page, DWORD options, LPCSTR source, int octets, LPWSTR destination,
                               int caracteres) {
  if (!Page_connue(page) || !source || octets == 0 || caracteres < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // A negative length means a null-terminated source. The terminator is then converted too and
  // counted in the result; with an explicit length nothing is added.
  const size_t n = octets < 0 ? std::strlen(source) + 1 : size_t(octets);
  const std::string_view texte(source, n);
  if ((options & MB_ERR_INVALID_CHARS) && page == CP_UTF8 && !Est_utf8_valide(texte)) {
    SetLastError(1113);  // ERROR_NO_UNICODE_TRANSLATION
    return 0;
  }
  std::u16string unites;
  for (char32_t p : Decoder(page, texte)) {
    // Code points beyond 16 bits become a surrogate pair. U+1F600 less 0x10000 is 0xF600; its
    // upper bits give 0xD83D and its low ten bits 0xDE00.
    if (p >= 0x10000) {
      p -= 0x10000;
      unites.push_back(char16_t(0xD800 + (p >> 10)));
      unites.push_back(char16_t(0xDC00 + (p & 0x3FF)));
    } else {
      unites.push_back(char16_t(p));
    }
  }
  // A capacity of zero is a query: the result is the number of 16-bit units needed, and
  // destination may be null.
  if (caracteres == 0) return int(unites.size());
  // The text is fully converted before this test, so a buffer that is too small is left untouched.
  if (!destination || unites.size() > size_t(caracteres)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  for (size_t i = 0; i < unites.size(); ++i) destination[i] = uint16_t(unites[i]);
  return int(unites.size());
}

int WINAPI WideCharToMultiByte(UINT page, DWORD, LPCWSTR source, int caracteres, LPSTR destination, int octets,
                               LPCSTR defaut, BOOL* defaut_utilise) {
  if (!Page_connue(page) || !source || caracteres == 0 || octets < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = 0;
  if (caracteres < 0) {
    while (source[n]) ++n;
    ++n;
  } else {
    n = size_t(caracteres);
  }
  if (defaut_utilise) *defaut_utilise = FALSE;
  // Only the first byte of defaut is used; a null or empty string means '?'.
  const char remplacement = (defaut && *defaut) ? *defaut : '?';
  std::string sortie;
  for (size_t i = 0; i < n; ++i) {
    char32_t p = source[i];
    // Joins a surrogate pair into one code point and skips its second half: 0xD83D, 0xDE00 gives
    // U+1F600. A character outside the code page thus yields one replacement, not two. The bound
    // on i + 1 keeps the look-ahead inside the n units.
    if (p >= 0xD800 && p < 0xDC00 && i + 1 < n && source[i + 1] >= 0xDC00 && source[i + 1] < 0xE000)
      p = 0x10000 + ((p - 0xD800) << 10) + (source[++i] - 0xDC00);
    if (page == CP_UTF8) {
      Ajouter_utf8(sortie, p);
      continue;
    }
    const int o = (page == CP_OEMCP || page == 850) ? Cp850_de_unicode(p) : Cp1252_de_unicode(p);
    if (o < 0) {
      sortie.push_back(remplacement);
      if (defaut_utilise) *defaut_utilise = TRUE;
    } else {
      sortie.push_back(char(o));
    }
  }
  // Same protocol as MultiByteToWideChar, with sizes in bytes: zero asks for the size needed, and
  // a short buffer fails without being written.
  if (octets == 0) return int(sortie.size());
  if (!destination || sortie.size() > size_t(octets)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(destination, sortie.data(), sortie.size());
  return int(sortie.size());
}
