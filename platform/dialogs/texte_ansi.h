// The "A" strings of the API are CP1252 bytes; Qt speaks Unicode. These two
// conversions are the boundary for the dialog, menu and control parts.
#pragma once

#include <QString>

#include <string>

namespace kelm_plateforme {

QString Depuis_ansi(const char* texte);
QString Depuis_ansi(const std::string& texte);
// Characters without a CP1252 form become '?'.
std::string Vers_ansi(const QString& texte);

}  // namespace kelm_plateforme
