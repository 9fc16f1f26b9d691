#pragma once
// Plane helpers of the geometry editor: points on arcs and signed distances
// to lines. Products, projections and points on circles are the shell's
// (shell/geometrie_elements_finis.h).

#include <cstdint>

// Within the tolerance of the arc from 1 to 2 counter-clockwise about the
// centre (whole circle when 1 = 2); (x, y) moves onto it.
// Unlike the shell's Point_sur_arc, the ends count as on the arc.
bool Point_sur_arc_geometrie(double& x, double& y, double xc, double yc, double x1, double y1, double x2, double y2,
                             double tolerance);
// (P - A) . unit normal of AB turned +90 degrees; ok false and 0 when A = B.
double Intersection_droites_directions(double xp, double yp, double xa, double ya, double xb, double yb, bool& ok);
