// What the window part of the layer needs from the drawing part: device
// contexts over a window's retained image and over the screen.
#pragma once

#include "win_types.h"

#include <functional>

class QImage;
class QRect;

namespace kelm_plateforme {

// Called with each rectangle (device pixels) that a drawing call changed, so
// the owner can copy it to the screen.
using Marqueur_modification = std::function<void(const QRect&)>;

// A device context that draws into image (owned by the caller, which must keep
// it alive until the DC is released). fenetre is what WindowFromDC answers.
HDC Creer_dc_sur_image(QImage* image, Marqueur_modification marquer, HWND fenetre);

// The window's image changed size (the DC keeps its selected objects).
void Changer_image_du_dc(HDC dc, QImage* image);

// Frees a DC made by Creer_dc_sur_image; the objects selected into it stay alive.
void Liberer_dc_sur_image(HDC dc);

// The screen DC (GetDC(0)): measures and draws into a scratch image.
HDC Creer_dc_ecran();

// The window given to Creer_dc_sur_image (what WindowFromDC answers), or 0.
HWND Fenetre_du_dc(HDC dc);

// Images in another format than RGB32/ARGB32 are converted in place on the
// first drawing call.

}  // namespace kelm_plateforme
