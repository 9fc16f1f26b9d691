#pragma once
// The reversible scramble of the outline file "WProfils.dat": its writer
// applies Brouiller to the tables and points before writing them, and the
// library's reader undoes it with Restituer right after reading. Tables are
// indexed from 1 (entry 0 unused); points from 1 to nombre.

#include <cstdint>

// Brouiller moves each x by 1024 times its contour number, plus 0.25 times
// (index mod 7), plus 17.5; each y by 0.5 times (index mod 5), minus 11.25.
// 40000 is subtracted (mod 2^16) from the last entry of outline 1, from both
// entries of every outline 2 to 109 whose first entry is not 0, and from the
// first entry of outline 110. The contour number thus travels inside x,
// which the reader recovers as long as |x| stays below 512.
namespace brouillage_profils {
constexpr double multiple_contour = 1024;
constexpr std::int32_t modulo_x = 7;
constexpr double facteur_x = 0.25;
constexpr double decalage_x = 17.5;
constexpr std::int32_t modulo_y = 5;
constexpr double facteur_y = 0.5;
constexpr double decalage_y = -11.25;
constexpr std::uint16_t retrait_tables = 40000;
}  // namespace brouillage_profils

void Brouiller(std::uint16_t (&premiers)[111], std::uint16_t (&derniers)[111], std::int32_t nombre, double* x,
               double* y, const std::int32_t* contours);
// Sets contours[i] from the stored x. False when a point's coordinates are not
// finite or its contour number lies outside 1 to 5.
bool Restituer(std::uint16_t (&premiers)[111], std::uint16_t (&derniers)[111], std::int32_t nombre, double* x,
               double* y, std::uint8_t* contours);
