// Conversions between numbers and text, the keyword test and the CP1252
// helper. Nothing here depends on the user's locale.

#include "foundation/textes.h"

#include "kernel/pages_de_codes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

bool Est_chiffre(char c) { return c >= '0' && c <= '9'; }

// A signed decimal integer, the whole text.
bool Lire_entier_decimal(std::string_view t, std::int32_t& n) {
  std::size_t debut = 0;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) debut = 1;
  // An empty text or a lone sign stops here, so t[0] exists when the '+' test below reads it.
  if (debut == t.size()) return false;
  for (std::size_t k = debut; k < t.size(); ++k) {
    if (!Est_chiffre(t[k])) return false;
  }
  // from_chars refuses '+'.
  const char* premier = t.data() + (t[0] == '+' ? 1 : 0);
  const auto r = std::from_chars(premier, t.data() + t.size(), n);
  // An out-of-range number gives an error code: "99999999999" passes the digit test yet is refused
  // here.
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// A real written as sign, digits, point, digits, then "E" and a signed
// exponent; at least one digit in the mantissa.
bool Lire_reel_decimal(std::string_view t, double& x) {
  std::size_t k = 0;
  if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
  std::size_t chiffres = 0;
  while (k < t.size() && Est_chiffre(t[k])) ++k, ++chiffres;
  if (k < t.size() && t[k] == '.') {
    ++k;
    while (k < t.size() && Est_chiffre(t[k])) ++k, ++chiffres;
  }
  // Refuses "E3" or a lone sign. It also guarantees that t is not empty before t[0] is read
  // further down.
  if (chiffres == 0) return false;
  // Only a capital 'E' is known here; Texte_en_reel rewrites the other exponent marks before
  // calling.
  if (k < t.size() && t[k] == 'E') {
    ++k;
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
    std::size_t exposant = 0;
    while (k < t.size() && Est_chiffre(t[k])) ++k, ++exposant;
    if (exposant == 0) return false;
  }
  // The scan must have used the whole text: "1.2.3" stops at its second point and is refused.
  if (k != t.size()) return false;
  std::string copie(t[0] == '+' ? t.substr(1) : t);
  const auto r = std::from_chars(copie.data(), copie.data() + copie.size(), x, std::chars_format::general);
  return r.ec == std::errc() && r.ptr == copie.data() + copie.size();
}

std::string Aligner_droite(std::string s, std::int32_t largeur) {
  if (largeur > 0 && s.size() < static_cast<std::size_t>(largeur)) {
    s.insert(0, static_cast<std::size_t>(largeur) - s.size(), ' ');
  }
  return s;
}

// Scientific notation with a four-digit exponent in a field of the given
// width: sign position, one digit, point, width - 9 decimals (1 to 17).
std::string Scientifique_4(std::int32_t largeur, double x) {
  // Sign, digit, point, 'E', exponent sign and four exponent digits take 9 places, so a width of
  // 23 leaves 14 decimals. Narrower than 10 still gives one decimal, and the text then exceeds the
  // width.
  const int decimales = std::clamp(largeur - 9, 1, 17);
  char tampon[64];
  // Formatted without its sign, so the first character is always the digit and the sign place can
  // be filled apart.
  std::snprintf(tampon, sizeof tampon, "%.*E", decimales, std::fabs(x));
  std::string s(tampon);
  const std::size_t e = s.find('E');
  std::string mantisse = s.substr(0, e);
  const char signe_exposant = s[e + 1];
  std::string chiffres = s.substr(e + 2);
  while (chiffres.size() < 4) chiffres.insert(0, 1, '0');
  // A negative zero gets a blank like a positive one, so "-0" is never written.
  std::string r = (std::signbit(x) && x != 0 ? "-" : " ") + mantisse + "E" + signe_exposant + chiffres;
  return Aligner_droite(r, largeur);
}

}  // namespace

// ---------------------------------------------------------------- CP1252

bool Est_utf8_valide(std::string_view texte) { return kelm_plateforme::Est_utf8_valide(texte); }

std::string Cp1252(std::string_view utf8) { return kelm_plateforme::Cp1252_de_utf8(utf8); }

std::string Couper(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }

// The cut comes first because it can itself bring a carriage return to the end: "AB\rC" cut to 3
// gives "AB\r", then "AB".
std::string Couper_nom(std::string_view s, std::size_t n) {
  std::string r = Couper(s, n);
  while (!r.empty() && r.back() == '\r') r.pop_back();
  return r;
}

std::string Sans_mnemoniques(std::string_view s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Skips the mark and copies the next character whatever it is, so the second '&' of "&&" is
    // kept and not taken for a new mark. A '&' ending the text stays.
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    r += s[i];
  }
  return r;
}

// ---------------------------------------------------------------- conversions

std::string Supprimer_blancs(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    if (c == ' ') continue;
    // Only a to z are capitalised; accented CP1252 letters pass unchanged. Only the space
    // character counts as a blank, so tabs stay.
    r += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return Couper(r, 255);
}

std::string Debut_sans_blancs(std::int32_t n, std::string_view s) {
  const std::string t = Supprimer_blancs(Couper(s, 80));
  // The lower clamp matters: a negative n converted to an unsigned size would keep the whole text
  // instead of nothing.
  return Couper(t, static_cast<std::size_t>(std::clamp(n, 0, 15)));
}

// Both sides lose blanks and lower case, so "Mat eriau" starts with "MATER". The cuts to 15 and 30
// come before the blanks go, so leading blanks use up part of them. An empty or blank key matches
// any text.
bool Commence_par(std::string_view texte, std::string_view cle) {
  const std::string k = Supprimer_blancs(Couper(cle, 15));
  const std::string t = Supprimer_blancs(Couper(texte, 30));
  return t.compare(0, k.size(), k) == 0 && t.size() >= k.size();
}

// Blanks vanish even between digits, so "1 000" reads as 1000. An empty text is accepted as 0, and
// a refused one also leaves n at 0, so only the result tells them apart.
bool Texte_en_entier(std::string_view s, std::int32_t& n) {
  n = 0;
  const std::string t = Couper(Supprimer_blancs(Couper(s, 80)), 30);
  if (t.empty()) return true;
  std::int32_t valeur = 0;
  if (!Lire_entier_decimal(t, valeur)) return false;
  n = valeur;
  return true;
}

// Only the first 30 characters count, blanks included, where Texte_en_entier looks at 80 before
// removing them.
bool Texte_en_entier_court(std::string_view s, std::int32_t& n) { return Texte_en_entier(Couper(s, 30), n); }

bool Texte_en_reel(std::string_view s, double& x) {
  x = 0;
  std::string t = Couper(Supprimer_blancs(Couper(s, 80)), 30);
  if (t.empty()) return true;
  // Makes a lone "." readable: it becomes ".0", which has a digit and gives 0.
  if (t.back() == '.') t += '0';
  const std::size_t e = t.find_first_of("DE");
  std::string mantisse = t.substr(0, e);
  // A mark with nothing after it is dropped, so "12e" reads as 12. Otherwise the exponent must be
  // a whole integer and is clipped to -30..30: "1e99" becomes "1E30", while "1e+" is refused.
  if (e != std::string::npos && e + 1 < t.size()) {
    std::int32_t exposant = 0;
    if (!Texte_en_entier(std::string_view(t).substr(e + 1), exposant)) return false;
    mantisse += "E" + std::to_string(std::clamp(exposant, -30, 30));
  }
  double valeur = 0;
  if (!Lire_reel_decimal(mantisse, valeur)) return false;
  x = valeur;
  return true;
}

std::string Entier_en_texte(std::int32_t n, std::int32_t largeur) {
  return Couper(Aligner_droite(std::to_string(n), largeur), 30);
}

std::string Entier_en_texte_court(std::int32_t n) { return Couper(std::to_string(n), 15); }

// The minus sign counts: -12 gives 3.
std::int32_t Longueur_entier(std::int32_t n) { return static_cast<std::int32_t>(std::to_string(n).size()); }

std::string Grouper_milliers(std::string_view s) {
  const std::string t = Couper(s, 30);
  std::string r;
  int compte = 0;
  for (std::size_t k = t.size(); k-- > 0;) {
    r.insert(0, 1, t[k]);
    // Groups are counted from the right, and the test on k avoids a point before the first
    // character: "123456" gives "123.456".
    if (++compte % 3 == 0 && k != 0) r.insert(0, 1, '.');
  }
  return r;
}

std::string Entier_en_texte_groupe(std::int32_t n) { return Grouper_milliers(std::to_string(n)); }

std::string Texte_intervalle(std::int32_t a, std::int32_t b) {
  // Two values of 11 characters and the 7 fixed ones make 29, so the cut never removes the closing
  // bracket.
  return Couper(" [ " + std::to_string(a) + ".." + std::to_string(b) + " ]", 30);
}

std::string Format_reel(std::int32_t largeur, std::int32_t decimales, double x) {
  // Must come before the clamp, which lets a NaN through.
  if (std::isnan(x)) x = 0;
  x = std::clamp(x, -1e30, 1e30);
  std::string r;
  if (decimales >= 0) {
    char tampon[64];
    // The largest text, 1e30 with 20 decimals and a sign, takes 53 characters and fits the buffer.
    // The final cut to 30 can lose digits, which Format_reel_fidele notices by reading the text
    // back.
    std::snprintf(tampon, sizeof tampon, "%*.*f", std::clamp(largeur, 0, 40), std::min(decimales, 20), x);
    r = tampon;
  } else {
    // Below 1e-30 the exponent passes the readers' range (they clip it to
    // -30), so the value would read back changed: written as zero.
    if (std::fabs(x) < 1e-30) x = 0;
    // Asks for two places more, then erases the first two of the four exponent digits. They are
    // always "00" since the value is zero or within 1e-30..1e30, and the text comes back to the
    // asked width.
    r = Scientifique_4(largeur + 2, x);
    const std::size_t n = r.size();
    r.erase(n - 4, 2);
  }
  return Couper(r, 30);
}

std::string Format_reel_compact(std::int32_t largeur, std::int32_t decimales, double x) {
  return Supprimer_blancs(Format_reel(largeur, decimales, x));
}

namespace {

// A text that reads back as exactly that value.
bool Se_relit(const std::string& t, double x) {
  double relu = 0;
  return Texte_en_reel(t, relu) && relu == x;
}

}  // namespace

std::string Format_reel_fidele(std::int32_t largeur, double x) {
  // What the widest text, eighteen digits, reads back as: the value itself,
  // or its clipped form beyond the range written.
  constexpr std::int32_t plus_large = 26;
  double cible = 0;
  Texte_en_reel(Format_reel(plus_large, -1, x), cible);
  std::string t = Format_reel(largeur, -1, x);
  // Compares with cible, not x, so that a value beyond the range stops at once: 1e40 is written as
  // 1E30 and reads back as such. The widest text reads back as cible by construction, so the loop
  // ends on a match.
  for (std::int32_t l = largeur + 1; l <= plus_large && !Se_relit(t, cible); ++l) t = Format_reel(l, -1, x);
  return t;
}

std::string Format_reel_fidele(std::int32_t largeur, std::int32_t decimales, double x) {
  if (decimales < 0) return Format_reel_fidele(largeur, x);
  // More decimals, the width growing with them, keep the fixed form; a value
  // too small or too large for it takes the exponent form.
  std::string t = Format_reel(largeur, decimales, x);
  // For 0.125 asked with width 8 and 2 decimals, "0.13" reads back wrong; 3 decimals in width 9
  // give "0.125" and stop the loop. Format_reel caps the decimals at 20, so going further would
  // change nothing.
  for (std::int32_t d = decimales + 1; d <= 20 && !Se_relit(t, x); ++d) t = Format_reel(largeur + d - decimales, d, x);
  return Se_relit(t, x) ? t : Format_reel_fidele(largeur, x);
}

std::string Reel_en_texte(double x) {
  if (std::isnan(x)) x = 0;
  return Scientifique_4(23, x);
}

std::string Reel_en_texte_18(double x) { return Format_reel(18, -1, x); }

std::string Reel_en_texte_18_blanc(double x) { return Reel_en_texte_18(x) + " "; }

// The width is not fixed: it goes from 18 up to 26 characters as the value needs.
std::string Reel_en_texte_exact(double x) { return Format_reel_fidele(18, x); }

std::string Supprimer_zeros(std::string_view s) {
  std::string t = Couper(s, 30);
  // An exponent form ends in exponent digits, never in decimals to trim.
  if (t.find('.') == std::string::npos || t.size() < 4 || t.find_first_of("Ee") != std::string::npos) {
    return t;
  }
  while (t.size() >= 2 && t.back() == '0' && t[t.size() - 2] != '.') t.pop_back();
  // One decimal always remains: "2.500" gives "2.5" and "3.000" gives "3.0".
  return t;
}

float Reel_en_simple(double x) {
  if (std::fabs(x) < 1e-30) return 0.0f;
  if (x > 1e30) return 1e30f;
  if (x < -1e30) return -1e30f;
  return static_cast<float>(x);
}

std::string Texte_duree(std::uint32_t e) {
  const std::uint32_t ms = e % 1000;
  const std::uint32_t s = (e / 1000) % 60;
  const std::uint32_t m = (e / 60000) % 60;
  const std::uint32_t h = e / 3600000;
  std::string r;
  // Once a unit is shown, all the smaller ones follow even at zero: 3600000 gives "1 h  0 min  0 s
  // 0 ms". Hours are not turned into days.
  if (h > 0) r += std::to_string(h) + " h  ";
  if (!r.empty() || m >= 1) r += std::to_string(m) + " min  ";
  if (!r.empty() || s >= 1) r += std::to_string(s) + " s  ";
  r += std::to_string(ms) + " ms";
  return Couper(r, 30);
}

// ---------------------------------------------------------------- names

std::string Nom_sans_extension(std::string_view chemin) {
  const std::size_t debut_nom = chemin.find_last_of("\\/:");
  const std::size_t point = chemin.rfind('.');
  if (point == std::string_view::npos) return std::string(chemin);
  // The last point belongs to a folder name, as in "a.b/c", so the file has no extension.
  if (debut_nom != std::string_view::npos && point < debut_nom) return std::string(chemin);
  // The difference counts the point itself: more than 14 characters after it are taken as part of
  // the name.
  if (chemin.size() - point > 15) return std::string(chemin);
  return std::string(chemin.substr(0, point));
}

std::string Nom_de_fichier(std::string_view chemin) {
  const std::size_t p = chemin.find_last_of("\\/:");
  // A path ending in a separator gives an empty name.
  return std::string(p == std::string_view::npos ? chemin : chemin.substr(p + 1));
}

std::string Nom_fichier_donnees(const std::string& nom, std::string_view extension) {
  // The extension is added as it stands, so it must bring its own point.
  return nom.empty() ? std::string() : nom + std::string(extension);
}

// ---------------------------------------------------------------- version

std::string Version_texte() { return "6.15"; }

std::string Version_majeure() {
  const std::string v = Version_texte();
  return Couper(v.substr(0, v.find('.')), 4);
}
