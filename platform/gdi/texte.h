// Text conversions and fonts shared by the text calls and the metafile player.
#pragma once

#include "gdi/gdi_interne.h"

#include <QFont>
#include <QString>

#include <vector>

namespace kelm_plateforme {

QString Texte_cp1252(const char* octets, int longueur);
// Bytes of the Symbol font: Greek letters and mathematical signs.
QString Texte_symbole(const char* octets, int longueur);
// The installed font a LOGFONT maps to.
const QFont& Police_de(Fonte_gdi* fonte);
// The text of the bytes in the font's character set.
QString Texte_unicode(Fonte_gdi* fonte, const char* octets, int longueur);

// ExtTextOut of a Unicode text (the metafile player's EMR_EXTTEXTOUTW).
BOOL Ecrire_texte_unicode(HDC dc, int x, int y, UINT options, const RECT* rect, const QString& texte,
                          const std::vector<int>& avances);

}  // namespace kelm_plateforme
