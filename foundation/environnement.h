#pragma once
// Start-up and shut-down of the environment every program shares: the object
// counter, the memory probe, the installation with its ini files and
// libraries, the graphic tools, the units of the program's section and the
// calculation settings, made in that order and freed in reverse dependency
// order.

#include <cstdint>

// True when every global object exists and is initialised. The programs
// probe 4,096,000 bytes.
bool Initialiser_environnement(std::int64_t taille_sonde);
// Frees every global object that exists, whether or not the start-up
// succeeded.
void Terminer_environnement();
