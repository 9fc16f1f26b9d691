#pragma once
// Data errors met while reading a model or mesh file: message 271, alone or
// followed by the offending line.

#include <string>

void Erreur_format();
void Erreur_format_ligne(const std::string& ligne);
// The same, or only the line kept in refusee when a caller names the
// refusal itself (refusee not null).
void Erreur_format_ligne(const std::string& ligne, std::string* refusee);
