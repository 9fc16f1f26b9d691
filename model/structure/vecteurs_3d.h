#pragma once
// Vectors of space (x, y, z) and 3 x 3 matrices stored row by row, for the
// frame model's geometry.

double Distance_3d(double x1, double y1, double z1, double x2, double y2, double z2);
double Norme_3d(const double v[3]);
// False, v unchanged, when its length is 1e-14 or less.
bool Normer_3d(double v[3]);
// The unit direction from point 1 to point 2; for points closer than 1e-12
// the difference itself.
void Cosinus_directeurs(double& cx, double& cy, double& cz, double x1, double y1, double z1, double x2, double y2,
                        double z2);
void Produit_matrice_vecteur(const double M[9], const double v[3], double r[3]);
void Produit_transposee_vecteur(const double M[9], const double v[3], double r[3]);
void Produit_vectoriel(const double a[3], const double b[3], double c[3]);
