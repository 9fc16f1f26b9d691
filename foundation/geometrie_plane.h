#pragma once
// Free routines of plane geometry shared by the drawing code, the model
// editors, the section contours and the solvers. Points are passed as x, y
// pairs; outputs are references and a boolean says whether a result exists.

#include <cstdint>

class TPoints_2d;

// Tolerance with which callers compare model coordinates.
double Precision_geometrique();

void Milieu(double& x, double& y, double x1, double y1, double x2, double y2);
bool Point_dans_rectangle(double x, double y, double x1, double y1, double x2, double y2);
bool Normer_vecteur(double& ux, double& uy, double dx, double dy);
bool Normale_unitaire(double& nx, double& ny, double dx, double dy);
double Module(double x, double y);
double Distance(double x1, double y1, double x2, double y2);

// Angle of the vector (dx, dy) in [0, 2 pi).
double Angle_polaire(double dx, double dy);
// Oriented angle at (xc, yc) from the direction of point 1 to that of point 2,
// in [0, 2 pi).
double Angle_entre_vecteurs(double x1, double y1, double x2, double y2, double xc, double yc);
double Tangente(double a);
double Degres(double a);
double Radians(double a);
double Puissance_entiere(std::uint8_t n, double x);
std::int32_t Min_entier(std::int32_t a, std::int32_t b);
std::int32_t Max_entier(std::int32_t a, std::int32_t b);
double Min_reel(double a, double b);
double Max_reel(double a, double b);

// Projects (x, y) on the segment when it lies within t of it, strictly
// between its ends.
bool Point_sur_segment(double& x, double& y, double t, double x1, double y1, double x2, double y2);
// Lines through 1-2 and 3-4; s and t are the parameters on each line.
bool Intersection_droites(double& s, double& t, double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double& x, double& y);
bool Cercle_trois_points(double& xc, double& yc, double x1, double y1, double x2, double y2, double x3, double y3);
// Corners of a band of width w centred on the segment.
bool Rectangle_autour_segment(double (&X)[4], double (&Y)[4], double x1, double y1, double x2, double y2, double w);

// Fill points with the list's subdivision count of equal parts; mode 2
// gives the points in reverse order.
void Discretiser_segment(std::uint8_t mode, TPoints_2d& points, double x1, double y1, double x2, double y2);
void Discretiser_arc(std::uint8_t mode, TPoints_2d& points, double xc, double yc, double x1, double y1, double x2,
                     double y2);
void Discretiser_cercle(std::uint8_t mode, TPoints_2d& points, double xc, double yc, double x0, double y0);
void Inverser_points(TPoints_2d& points);

// Closed ellipse of half-axes a, b about the origin; n parts asked in,
// parts made out (at most 200).
void Points_ellipse(std::int32_t& n, double (&X)[201], double (&Y)[201], double a, double b);
// Outline of an annular sector; n parts per arc in (at most 9), index of
// the last point out.
void Points_secteur_annulaire(std::uint8_t& n, double (&X)[21], double (&Y)[21], double xc, double yc, double R,
                              double r, double theta0, double delta);
