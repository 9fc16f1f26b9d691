// Named cursors, icons and bitmaps of the resource catalogue as Qt images.
// The window part asks here for LoadCursorA with a name (the loader is
// installed when the program or a library module is first asked for), and
// the dialog and window parts draw an icon handle with Image_icone.
#pragma once

#include "win_types.h"

class QImage;

namespace kelm_plateforme {

// The image of a named resource of the module (see Trouver_ressource); a
// null image when there is none or the PNG cannot be read.
QImage Image_ressource(HMODULE module, LPCSTR nom, int genre_ressource);

// A cursor of the catalogue as the window part's cursor handle; null when
// the module has no such cursor.
HCURSOR Charger_curseur_ressource(HINSTANCE module, LPCSTR nom);

// The image behind an icon handle from LoadIconA; a null image for any other
// handle.
QImage Image_icone(HICON icone);

// Installs the named-cursor loader in the window part, once.
void Preparer_ressources();

}  // namespace kelm_plateforme
