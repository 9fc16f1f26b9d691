#pragma once
// Region codes and Cohen-Sutherland clipping of a plane segment to an
// axis-parallel rectangle, shared by the drawing window and the space box.

#include <cstdint>

// 1 left of xmin, 2 right of xmax, 4 below ymin, 8 above ymax; 0 inside or
// on the border.
std::int32_t Code_region_rectangle(double x, double y, double xmin, double ymin, double xmax, double ymax);

// Clips the segment in place; false (arguments untouched) when nothing of it
// lies in the rectangle.
bool Couper_segment_rectangle(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                              double ymax);

// Some part of the polygon (n vertices, closed on itself) shows in the
// rectangle: an edge crosses it, or the polygon covers it whole.
bool Polygone_visible_rectangle(std::int32_t n, const double* xs, const double* ys, double xmin, double ymin,
                                double xmax, double ymax);

// Some part of the disc meets the rectangle, not only its centre.
bool Disque_visible_rectangle(double x, double y, double r, double xmin, double ymin, double xmax, double ymax);
