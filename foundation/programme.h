#pragma once
// Globals every program sets or reads: the program-kind letter ('O' for
// kelmframe, 'E' kelmsolid, 'F' kelmbeam, 'R' dideded) and the abandon flag of
// an interactive operation.

extern char Lettre_programme;
extern bool Erreur_globale;

#include <cstdint>

// State of the program-wide pseudo-random generator, set by the start-up so
// that runs repeat exactly.
extern std::uint32_t Graine_aleatoire;
// The next value in [0, 1): x := x * 134775813 + 1 modulo 2^32, x / 2^32.
double Nombre_aleatoire();
