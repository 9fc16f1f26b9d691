#include "shell/decoupage.h"

#include <algorithm>

std::int32_t Code_region_rectangle(double x, double y, double xmin, double ymin, double xmax, double ymax) {
  std::int32_t c = 0;
  if (x < xmin) c += 1;
  if (x > xmax) c += 2;
  if (y < ymin) c += 4;
  if (y > ymax) c += 8;
  return c;
}

bool Couper_segment_rectangle(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                              double ymax) {
  double a1 = x1, b1 = y1, a2 = x2, b2 = y2;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  // The slopes of the ends as passed in, worked out at the first move only:
  // most segments need none.
  double m = 0, n = 0;
  // Every move puts one end on an edge line; more than eight moves only
  // happen with rounding at huge or non-finite coordinates: taken as unseen.
  for (int deplacements = 0;; ++deplacements) {
    const std::int32_t c1 = Code_region_rectangle(a1, b1, xmin, ymin, xmax, ymax);
    const std::int32_t c2 = Code_region_rectangle(a2, b2, xmin, ymin, xmax, ymax);
    if (c1 == 0 && c2 == 0) {
      x1 = a1;
      y1 = b1;
      x2 = a2;
      y2 = b2;
      return true;
    }
    if ((c1 & c2) || deplacements == 8) return false;
    if (deplacements == 0) {
      m = dx != 0 ? dy / dx : 0;
      n = dy != 0 ? dx / dy : 0;
    }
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
}

namespace {

// Point-in-polygon by crossings.
bool Contient(std::int32_t n, const double* xs, const double* ys, double x, double y) {
  bool dedans = false;
  for (std::int32_t i = 0, j = n - 1; i < n; j = i++) {
    if ((ys[i] > y) != (ys[j] > y) && x < (xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) + xs[i]) dedans = !dedans;
  }
  return dedans;
}

}  // namespace

bool Polygone_visible_rectangle(std::int32_t n, const double* xs, const double* ys, double xmin, double ymin,
                                double xmax, double ymax) {
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t j = i + 1 < n ? i + 1 : 0;
    double a1 = xs[i], b1 = ys[i], a2 = xs[j], b2 = ys[j];
    if (Couper_segment_rectangle(a1, b1, a2, b2, xmin, ymin, xmax, ymax)) return true;
  }
  // A zone larger than the rectangle has no edge in it but still covers it.
  return Contient(n, xs, ys, (xmin + xmax) / 2, (ymin + ymax) / 2);
}

bool Disque_visible_rectangle(double x, double y, double r, double xmin, double ymin, double xmax, double ymax) {
  const double ex = std::max({xmin - x, 0.0, x - xmax});
  const double ey = std::max({ymin - y, 0.0, y - ymax});
  return ex * ex + ey * ey <= r * r;
}
