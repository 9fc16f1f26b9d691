// Plane transformation: rotation, mirror and rotation with translation.

#include "shell/transformation.h"

#include "foundation/geometrie_plane.h"

// Stores a kind in Genre with the numbers it needs, from which Appliquer picks its formula.
// Cosinus and Sinus hold an angle for the rotations but the line's unit normal for the mirror.
// Fields a setter leaves alone keep old values, which its formula does not read.
void TTransformation::Rotation(double xa, double ya, double c, double s) {
  Genre = rotation;
  Xa = xa;
  Ya = ya;
  Cosinus = c;
  Sinus = s;
}

void TTransformation::Rotation_translation(double c, double s, double tx, double ty) {
  Genre = rotation_translation;
  Cosinus = c;
  Sinus = s;
  Tx = tx;
  Ty = ty;
}

// Turns by the opposite angle after the shift, so with tx and ty negated it undoes
// Rotation_translation.
void TTransformation::Translation_rotation(double tx, double ty, double c, double s) {
  Genre = translation_rotation;
  Tx = tx;
  Ty = ty;
  Cosinus = c;
  Sinus = s;
}

void TTransformation::Symetrie(double x1, double y1, double x2, double y2) {
  Xa = x1;
  Ya = y1;
  double nx = 0;
  double ny = 0;
  const bool ok = Normale_unitaire(nx, ny, x2 - x1, y2 - y1);
  Cosinus = nx;
  Sinus = ny;
  Genre = ok ? symetrie : identite;
}

void TTransformation::Appliquer(double x, double y, double& xr, double& yr) const {
  const double c = Cosinus;
  const double s = Sinus;
  switch (Genre) {
    case translation:
      xr = x + Tx;
      yr = y + Ty;
      break;
    case rotation:
      xr = c * (x - Xa) - s * (y - Ya) + Xa;
      yr = s * (x - Xa) + c * (y - Ya) + Ya;
      break;
    case symetrie: {
      // Signed distance to the line; the normal's sign cancels out. Across the x axis, (3, 2)
      // gives (3, -2).
      const double d = (x - Xa) * c + (y - Ya) * s;
      xr = x - 2 * d * c;
      yr = y - 2 * d * s;
      break;
    }
    case rotation_translation:
      xr = c * x - s * y + Tx;
      yr = s * x + c * y + Ty;
      break;
    case translation_rotation:
      xr = c * (x + Tx) + s * (y + Ty);
      yr = -s * (x + Tx) + c * (y + Ty);
      break;
    default:
      xr = x;
      yr = y;
      break;
  }
}
