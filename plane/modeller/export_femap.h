#pragma once
// The mesh written in the comma-separated neutral exchange form that other
// pre- and post-processors read: the header, node and element blocks.

#include <cstdint>
#include <string>

class TMaillage;

// A separator line and, for an identifier other than 0, the identifier
// right-aligned in 6 characters.
std::string Bloc_neu(std::int32_t identifiant);
// The element lines of one mesh element; empty for a type the form does not
// take (a QUA9 among them).
std::string Element_neu(std::int32_t numero, std::int32_t type, const std::int32_t (&noeuds)[9]);
// 0 when the file was written; otherwise the message number of the fault,
// and no file is left (an old file of the name stays as it was).
std::int32_t Ecrire_neu(const TMaillage& maillage, const std::string& nom);
