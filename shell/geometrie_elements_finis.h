#pragma once
// Plane geometry of the finite-element program: products, distances and
// projections on lines, points on circles and arcs, circle intersections
// and the inverse of a 3 x 3 matrix. Degenerate input gives false (and
// zeros where there is an output) instead of a division by zero.

#include <string>

double Produit_scalaire_2d(double a, double b, double c, double d);
double Produit_vectoriel_2d(double a, double b, double c, double d);
// Signed distance from P to the line A -> B, positive on its left.
double Distance_point_droite(bool& trouve, double px, double py, double ax, double ay, double bx, double by);
bool Projection_sur_droite(double& x, double& y, double px, double py, double ax, double ay, double bx, double by);
// Moves P onto the circle when it lies within the tolerance of it.
bool Point_sur_cercle(double& px, double& py, double tolerance, double cx, double cy, double R);
// The same for the arc of centre C from A to B, its end points excluded.
bool Point_sur_arc(double& px, double& py, double tolerance, double cx, double cy, double ax, double ay, double bx,
                   double by);
// Where the circle (C, R) meets the line perpendicular to the unit vector u
// at the distance d from C along u.
bool Points_sur_corde(double& x1, double& y1, double& x2, double& y2, double cx, double cy, double R, double ux,
                      double uy, double d);
bool Intersection_deux_cercles(double& x1, double& y1, double& x2, double& y2, double c1x, double c1y, double R1,
                               double c2x, double c2y, double R2);
bool Intersection_cercle_droite(double& x1, double& y1, double& x2, double& y2, double cx, double cy, double R,
                                double ax, double ay, double bx, double by);
// In place when the determinant is at least 1e-10 in size; row by row.
bool Inverser_matrice_3x3(double (&M)[9]);

bool Code_axisymetrique(int type_probleme);
std::string Completer_blancs(const std::string& texte, std::size_t n);
