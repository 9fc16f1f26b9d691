#pragma once
// Plane helpers of the geometry editor: points on arcs and circles, cross
// and dot products, projections and signed distances to lines.

#include <cstdint>

double Produit_scalaire_2d(double a, double b, double c, double d);
double Produit_vectoriel_2d(double a, double b, double c, double d);
// Within the tolerance of the arc from 1 to 2 counter-clockwise about the
// centre (whole circle when 1 = 2); (x, y) moves onto it.
bool Point_sur_arc(double& x, double& y, double xc, double yc, double x1, double y1, double x2,
                   double y2, double tolerance);
bool Point_sur_cercle(double& x, double& y, double xc, double yc, double rayon, double tolerance);
// Foot of the perpendicular from P on AB; false when A = B.
bool Projection_sur_droite(double xa, double ya, double xb, double yb, double xp, double yp,
                           double& xf, double& yf);
// (P - A) . unit normal of AB turned +90 degrees; ok false and 0 when A = B.
double Intersection_droites_directions(double xp, double yp, double xa, double ya, double xb,
                                       double yb, bool& ok);
