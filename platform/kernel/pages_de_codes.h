// CP1252 (the system's strings), CP850 (the OEM page) and UTF-8 (Linux file
// names, catalogue files, Qt) converted into one another. Used by every part
// of the kernel services and by the Windows-style code-page calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelm_plateforme {

// Unicode of a CP1252 byte; 0xFFFD for the five unassigned bytes.
char32_t Unicode_de_cp1252(unsigned char octet);
// CP1252 byte of a code point, or -1 when CP1252 has no such character.
int Cp1252_de_unicode(char32_t point);

char32_t Unicode_de_cp850(unsigned char octet);
int Cp850_de_unicode(char32_t point);

bool Est_utf8_valide(std::string_view texte);
bool Est_ascii(std::string_view texte);

// CP1252 to UTF-8; unassigned bytes become U+FFFD.
std::string Utf8_de_cp1252(std::string_view texte);
// UTF-8 to CP1252; characters missing from CP1252 become '?'. ok (when given)
// is false if any was missing.
std::string Cp1252_de_utf8(std::string_view texte, bool* ok = nullptr);
// Text read from a file: UTF-8 with non-ASCII characters is converted, any
// other text is taken as CP1252 already.
std::string Cp1252_de_fichier(std::string_view texte);

// Decodes UTF-8 into code points; invalid sequences give U+FFFD.
std::u32string Points_de_utf8(std::string_view texte);
void Ajouter_utf8(std::string& sortie, char32_t point);

}  // namespace kelm_plateforme
