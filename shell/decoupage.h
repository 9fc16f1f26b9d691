#pragma once
// Region codes and Cohen-Sutherland clipping of a plane segment to an
// axis-parallel rectangle, shared by the drawing window and the space box.

#include <cstdint>

// 1 left of xmin, 2 right of xmax, 4 below ymin, 8 above ymax; 0 inside or
// on the border.
std::int32_t Code_region_rectangle(double x, double y, double xmin, double ymin, double xmax,
                                   double ymax);

// Clips the segment in place; false (arguments untouched) when nothing of it
// lies in the rectangle.
bool Couper_segment_rectangle(double& x1, double& y1, double& x2, double& y2, double xmin,
                              double ymin, double xmax, double ymax);
