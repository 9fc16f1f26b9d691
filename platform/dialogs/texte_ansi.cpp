/*
 * Turns CP1252 bytes into QString and back, with UTF-8 as the step between; a null pointer gives
 * an empty string.
 */
#include "dialogs/texte_ansi.h"

#include "kernel/pages_de_codes.h"

namespace kelm_plateforme {

QString Depuis_ansi(const char* texte)
{
  if (texte == nullptr) return {};
  return QString::fromStdString(Utf8_de_cp1252(texte));
}

QString Depuis_ansi(const std::string& texte) { return QString::fromStdString(Utf8_de_cp1252(texte)); }

std::string Vers_ansi(const QString& texte) { return Cp1252_de_utf8(texte.toStdString()); }

}  // namespace kelm_plateforme
