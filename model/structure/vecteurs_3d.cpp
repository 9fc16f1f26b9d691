// Space vectors and 3 x 3 matrices of the frame geometry.

#include "model/structure/vecteurs_3d.h"

#include <cmath>

// Computes lengths, directions and products on plain arrays of doubles, with no state between
// calls. The products build their result in locals before storing it, so the result array may be
// one of the operands.
double Distance_3d(double x1, double y1, double z1, double x2, double y2, double z2) {
  const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double Norme_3d(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

bool Normer_3d(double v[3]) {
  const double n = Norme_3d(v);
  if (n <= 1e-14) return false;
  for (int i = 0; i < 3; ++i) v[i] /= n;
  return true;
}

void Cosinus_directeurs(double& cx, double& cy, double& cz, double x1, double y1, double z1, double x2, double y2,
                        double z2) {
  double d = Distance_3d(x1, y1, z1, x2, y2, z2);
  // Avoids dividing by zero: coinciding points give (0, 0, 0).
  if (d < 1e-12) d = 1;
  cx = (x2 - x1) / d;
  cy = (y2 - y1) / d;
  cz = (z2 - z1) / d;
}

void Produit_matrice_vecteur(const double M[9], const double v[3], double r[3]) {
  double s[3];
  for (int i = 0; i < 3; ++i) s[i] = M[3 * i] * v[0] + M[3 * i + 1] * v[1] + M[3 * i + 2] * v[2];
  for (int i = 0; i < 3; ++i) r[i] = s[i];
}

void Produit_transposee_vecteur(const double M[9], const double v[3], double r[3]) {
  double s[3];
  // Walks down column i of the row-by-row matrix; for a rotation this undoes
  // Produit_matrice_vecteur.
  for (int i = 0; i < 3; ++i) s[i] = M[i] * v[0] + M[3 + i] * v[1] + M[6 + i] * v[2];
  for (int i = 0; i < 3; ++i) r[i] = s[i];
}

void Produit_vectoriel(const double a[3], const double b[3], double c[3]) {
  // For (1, 0, 0) and (0, 1, 0) only z is not zero: 1 * 1 - 0 * 0 = 1.
  const double x = a[1] * b[2] - a[2] * b[1];
  const double y = a[2] * b[0] - a[0] * b[2];
  const double z = a[0] * b[1] - a[1] * b[0];
  c[0] = x;
  c[1] = y;
  c[2] = z;
}
