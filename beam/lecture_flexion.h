#pragma once
// What the block readers of the beam file share: the report of a line they
// refuse, and the key of a line.

#include <cstdint>
#include <string>
#include <string_view>

// Error box: message 271, " : " and the line; the reading goes on.
void Erreur_lecture_ligne(std::string_view ligne);
// The first n characters of the line in capitals (ASCII letters only).
std::string Cle_ligne(std::string_view ligne, std::size_t n);
