#include "shell/decoupage.h"

std::int32_t Code_region_rectangle(double x, double y, double xmin, double ymin, double xmax,
                                   double ymax) {
  std::int32_t c = 0;
  if (x < xmin) c += 1;
  if (x > xmax) c += 2;
  if (y < ymin) c += 4;
  if (y > ymax) c += 8;
  return c;
}

bool Couper_segment_rectangle(double& x1, double& y1, double& x2, double& y2, double xmin,
                              double ymin, double xmax, double ymax) {
  double a1 = x1, b1 = y1, a2 = x2, b2 = y2;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double m = dx != 0 ? dy / dx : 0;
  const double n = dy != 0 ? dx / dy : 0;
  // Every move puts one end on an edge line; more than eight moves only
  // happen with rounding at huge or non-finite coordinates: taken as unseen.
  for (int deplacements = 0; deplacements <= 8; ++deplacements) {
    const std::int32_t c1 = Code_region_rectangle(a1, b1, xmin, ymin, xmax, ymax);
    const std::int32_t c2 = Code_region_rectangle(a2, b2, xmin, ymin, xmax, ymax);
    if (c1 == 0 && c2 == 0) {
      x1 = a1;
      y1 = b1;
      x2 = a2;
      y2 = b2;
      return true;
    }
    if (c1 & c2) return false;
    const bool premier = c1 != 0;
    double& x = premier ? a1 : a2;
    double& y = premier ? b1 : b2;
    const std::int32_t c = premier ? c1 : c2;
    if (c == 1) {
      y += (xmin - x) * m;
      x = xmin;
    } else if (c == 2) {
      y += (xmax - x) * m;
      x = xmax;
    } else if (c == 4 || c == 5 || c == 6) {
      x += (ymin - y) * n;
      y = ymin;
    } else {
      x += (ymax - y) * n;
      y = ymax;
    }
  }
  return false;
}
