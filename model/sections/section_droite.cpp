// Section properties by Green's theorem along the contour: Gauss points on
// segments, closed forms on arcs and circles.

#include "model/sections/section_droite.h"

#include "foundation/geometrie_plane.h"
#include "foundation/types_calcul.h"
#include "shell/transformation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

struct Sommes {
  double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;

  void Ajouter(const Sommes& s, double signe) {
    A += signe * s.A;
    Sy += signe * s.Sy;
    Sz += signe * s.Sz;
    Iyy += signe * s.Iyy;
    Izz += signe * s.Izz;
    Iyz += signe * s.Iyz;
  }
};

// One point of a line integral: position, derivatives and weight.
void Ajouter_point_integration(Sommes& s, double y, double z, double dy, double dz, double w) {
  s.A += w * y * dz;
  s.Sz += w * y * z * dz;
  s.Sy -= w * y * z * dy;
  s.Iyy += w * y * z * z * dz;
  s.Izz -= w * z * y * y * dy;
  s.Iyz += w * (y * y / 2) * z * dz;
}

Sommes Integrer_segment(double ya, double za, double yb, double zb) {
  double x[10], w[10];
  const std::int32_t n = Points_de_gauss(2, x, w);
  Sommes s;
  const double dy = (yb - ya) / 2;
  const double dz = (zb - za) / 2;
  for (std::int32_t i = 0; i < n; ++i)
    Ajouter_point_integration(s, (ya + yb) / 2 + x[i] * dy, (za + zb) / 2 + x[i] * dz, dy, dz, w[i]);
  return s;
}

// Quadratic line through three points at x = -1, 0, 1.
void Point_quadratique(const double (&Y)[3], const double (&Z)[3], double x, double& y, double& z, double& dy,
                       double& dz) {
  const double N[3] = {-x * (1 - x) / 2, 1 - x * x, x * (1 + x) / 2};
  const double dN[3] = {(2 * x - 1) / 2, -2 * x, (2 * x + 1) / 2};
  y = z = dy = dz = 0;
  for (int i = 0; i < 3; ++i) {
    y += N[i] * Y[i];
    z += N[i] * Z[i];
    dy += dN[i] * Y[i];
    dz += dN[i] * Z[i];
  }
}

Sommes Integrer_arc(const TLigne_frontiere& l, double perimetre) {
  double y1, z1, y2, z2, cy, cz;
  l.Extremites(y1, z1, y2, z2, cy, cz);
  const double R = l.Rayon();
  const double t = l.Ouverture();
  const double L = std::sqrt((y1 - y2) * (y1 - y2) + (z1 - z2) * (z1 - z2));
  Sommes s;
  if (t >= 1e-6 && L > 1e-30) {
    // The circular segment between the arc and its chord, taken about the
    // chord's middle M (along e, and across towards the arc along n) so that
    // a flat arc far from its centre keeps its digits; then the chord.
    const Segment_circulaire g = Termes_segment_circulaire(R, t);
    const double ey = (y2 - y1) / L, ez = (z2 - z1) / L, ny = ez, nz = -ey;
    const double My = (y1 + y2) / 2, Mz = (z1 + z2) / 2;
    s.A = g.A;
    s.Sy = My * g.A + ny * g.Sv;
    s.Sz = Mz * g.A + nz * g.Sv;
    s.Iyy = Mz * Mz * g.A + 2 * Mz * nz * g.Sv + ez * ez * g.Iuu + nz * nz * g.Ivv;
    s.Izz = My * My * g.A + 2 * My * ny * g.Sv + ey * ey * g.Iuu + ny * ny * g.Ivv;
    s.Iyz = My * Mz * g.A + (My * nz + Mz * ny) * g.Sv + ey * ez * g.Iuu + ny * nz * g.Ivv;
    s.Ajouter(Integrer_segment(y1, z1, y2, z2), 1);
    return s;
  }
  double nx = 0, ny = 0;
  if (1e-4 * perimetre < l.Longueur() && Normale_unitaire(nx, ny, y2 - y1, z2 - z1)) {
    // A very flat arc: a quadratic line through its midpoint, off the
    // chord's middle by the sagitta, away from the centre (the chord's left
    // normal points to the centre of a counterclockwise arc).
    const double f = 2 * R * std::sin(t / 4) * std::sin(t / 4);
    const double Y[3] = {y1, (y1 + y2) / 2 - f * nx, y2};
    const double Z[3] = {z1, (z1 + z2) / 2 - f * ny, z2};
    double x[10], w[10];
    const std::int32_t n = Points_de_gauss(4, x, w);
    for (std::int32_t i = 0; i < n; ++i) {
      double y, z, dy, dz;
      Point_quadratique(Y, Z, x[i], y, z, dy, dz);
      Ajouter_point_integration(s, y, z, dy, dz, w[i]);
    }
    return s;
  }
  return Integrer_segment(y1, z1, y2, z2);
}

// Third-order moments along a piece of line.
void Ajouter_moments_3(double& Cy, double& Cz, double y, double z, double dy, double dz, double w) {
  const double yz2 = (y * z) * (y * z) / 2;
  Cy += w * (-z * y * y * y * dy + yz2 * dz);
  Cz += w * (-yz2 * dy + y * z * z * z * dz);
}

void Moments_3_segment(double& Cy, double& Cz, double ya, double za, double yb, double zb, double h) {
  TPoints_2d morceaux(10);
  const double L = Distance(ya, za, yb, zb);
  // The pieces stop at 1,000 anyway; a non-finite length gets one piece
  // instead of a cast out of range.
  const double q = h > 0 ? L / h : 1;
  const std::int32_t n = q >= 1 ? (q < 1000 ? static_cast<std::int32_t>(std::nearbyint(q)) : 1000) : 1;
  morceaux.Fixer_parametre(n);
  if (morceaux.parametre < 2) morceaux.Fixer_parametre(2);
  Discretiser_segment(1, morceaux, ya, za, yb, zb);
  double x[10], w[10];
  const std::int32_t ng = Points_de_gauss(5, x, w);
  for (std::int32_t k = 1; k < morceaux.nombre; ++k) {
    double y1, z1, y2, z2;
    morceaux.Segment(k, y1, z1, y2, z2);
    const double dy = (y2 - y1) / 2;
    const double dz = (z2 - z1) / 2;
    for (std::int32_t i = 0; i < ng; ++i)
      Ajouter_moments_3(Cy, Cz, (y1 + y2) / 2 + x[i] * dy, (z1 + z2) / 2 + x[i] * dz, dy, dz, w[i]);
  }
}

// The arc from (y1, z1) to (y2, z2) about (yc, zc), counterclockwise,
// integrated in travel order (mode 2: from the second point back).
void Moments_3_arc(double& Cy, double& Cz, std::uint8_t mode, double yc, double zc, double y1, double z1, double y2,
                   double z2, double h) {
  const double t = Angle_entre_vecteurs(y1, z1, y2, z2, yc, zc);
  if (t < 1e-5) {
    if (mode == 2) Moments_3_segment(Cy, Cz, y2, z2, y1, z1, h);
    else Moments_3_segment(Cy, Cz, y1, z1, y2, z2, h);
    return;
  }
  TPoints_2d echantillons(100);
  std::int32_t n = static_cast<std::int32_t>(std::nearbyint(Degres(t))) / 4;
  n = std::max(2, std::min(n, 1000));
  // Pieces of three samples must cover the whole arc.
  if (n % 2 == 1) n = n < 1000 ? n + 1 : n - 1;
  echantillons.Fixer_parametre(n);
  Discretiser_arc(mode, echantillons, yc, zc, y1, z1, y2, z2);
  double x[10], w[10];
  const std::int32_t ng = Points_de_gauss(2, x, w);
  for (std::int32_t k = 1; k + 2 <= echantillons.nombre; k += 2) {
    double Y[3], Z[3];
    for (int j = 0; j < 3; ++j) echantillons.Point(k + j, Y[j], Z[j]);
    for (std::int32_t i = 0; i < ng; ++i) {
      double y, z, dy, dz;
      Point_quadratique(Y, Z, x[i], y, z, dy, dz);
      Ajouter_moments_3(Cy, Cz, y, z, dy, dz, w[i]);
    }
  }
}

}  // namespace

void Axes_principaux(double Iyy, double Izz, double Iyz, double& I1, double& I2, double& angle) {
  const double d = Izz - Iyy, p = 2 * Iyz;
  double phi = 0;
  // The thresholds are taken at the scale of the moments: on a length they
  // would give a small section's axes a quarter turn.
  if (!(std::fabs(p) <= 1e-10 * (std::fabs(Iyy) + std::fabs(Izz)))) {
    if (std::fabs(p) <= 1e-6 * std::fabs(d)) {
      phi = std::atan(p / d);
    } else {
      const double echelle = std::max(std::fabs(d), std::fabs(p));
      phi = Angle_polaire(d / echelle, p / echelle);
      if (phi > pi) phi -= 2 * pi;
    }
  }
  const double m = (Iyy + Izz) / 2, k = (Iyy - Izz) / 2;
  I1 = m + std::cos(phi) * k - std::sin(phi) * Iyz;
  I2 = m - std::cos(phi) * k + std::sin(phi) * Iyz;
  angle = phi / 2;
}

void TGeometrie_section_droite::Placer_dans_repere(double y0, double z0, double a) {
  TTransformation repere;
  repere.Translation_rotation(-y0, -z0, std::cos(a), std::sin(a));
  Transformer([&repere](double& y, double& z) { repere.Appliquer(y, z, y, z); });
  // A code-110 section is turned by exchanging its dimensions, so its
  // outline already stands turned.
  if (code_forme <= -8 && code_forme != -110 && !contour_tourne) {
    Tourner_90();
    contour_tourne = true;
  }
  Calculer_boite();
}

void TSection_droite::Calculer_proprietes(bool principal) {
  const bool deja_tourne = contour_tourne;
  const double perimetre = Perimetre();
  Sommes s;
  for (std::int32_t i = 1; i <= lignes->nombre; ++i) {
    const TLigne_frontiere& l = *lignes->Ligne(i);
    switch (l.type) {
      case TLigne_frontiere::segment: {
        double y1, z1, y2, z2, yc, zc;
        l.Extremites(y1, z1, y2, z2, yc, zc);
        s.Ajouter(l.sens == 2 ? Integrer_segment(y2, z2, y1, z1) : Integrer_segment(y1, z1, y2, z2), 1);
        break;
      }
      case TLigne_frontiere::arc: s.Ajouter(Integrer_arc(l, perimetre), l.sens == 2 ? -1 : 1); break;
      case TLigne_frontiere::cercle: {
        const double R = l.Rayon();
        const double As = (l.sens == 2 ? -1 : 1) * pi * R * R;
        const double cy = l.centre_y, cz = l.centre_z;
        s.A += As;
        s.Sz += cz * As;
        s.Sy += cy * As;
        s.Iyy += (cz * cz + R * R / 4) * As;
        s.Izz += (cy * cy + R * R / 4) * As;
        s.Iyz += cy * cz * As;
        break;
      }
      default: break;
    }
  }

  // Symmetries of the shape, in the orientation the points stand in.
  const bool sym_y = deja_tourne ? Symetrique_selon_Y() : Symetrique_axe_1();
  const bool sym_z = deja_tourne ? Symetrique_selon_Z() : Symetrique_axe_2();
  if (sym_y || sym_z) s.Iyz = 0;
  if (sym_y) s.Sz = 0;
  if (sym_z) s.Sy = 0;

  aire = s.A;
  // A contour without area has no centroid: keep the origin.
  y_centre = s.A != 0 ? s.Sy / s.A : 0;
  z_centre = s.A != 0 ? s.Sz / s.A : 0;
  double Iyy = s.Iyy - z_centre * z_centre * s.A;
  double Izz = s.Izz - y_centre * y_centre * s.A;

  if (principal) {
    Axes_principaux(Iyy, Izz, s.Iyz - y_centre * z_centre * s.A, I1, I2, alpha);
    Placer_dans_repere(y_centre, z_centre, alpha);
    if (code_forme == code_contour_libre) alpha = 0;
  } else {
    I1 = Iyy;
    I2 = Izz;
    alpha = 0;
    Calculer_boite();
  }
  // A turned code is built unturned: its moments are exchanged, once.
  if (code_forme <= -8 && code_forme != -110 && !deja_tourne) std::swap(I1, I2);
}

void TSection_droite::Tourner() {
  Tourner_selon_code();
  std::swap(I1, I2);
}

bool TSection_droite::Symetrie_propriete(std::int32_t n) const {
  switch (n) {
    case 6:
    case 9: return !Symetrique_selon_Z();
    case 7:
    case 10: return !Symetrique_selon_Y();
    case 8: {
      const std::int32_t c = std::abs(code_forme);
      return c != 1 && c != 2;
    }
    case 14:
    case 15: return !Symetrique_selon_Y() && !Symetrique_selon_Z();
    default: return true;
  }
}

void TSection_droite::Mailler_contour(double& Cy, double& Cz) const {
  Cy = 0;
  Cz = 0;
  const double h = 1e-4 * Perimetre();
  for (std::int32_t i = 1; i <= lignes->nombre; ++i) {
    const TLigne_frontiere& l = *lignes->Ligne(i);
    double y1, z1, y2, z2, yc, zc;
    l.Extremites(y1, z1, y2, z2, yc, zc);
    const std::uint8_t mode = l.sens == 2 ? 2 : 1;
    switch (l.type) {
      case TLigne_frontiere::segment:
        if (mode == 2) Moments_3_segment(Cy, Cz, y2, z2, y1, z1, h);
        else Moments_3_segment(Cy, Cz, y1, z1, y2, z2, h);
        break;
      case TLigne_frontiere::arc: Moments_3_arc(Cy, Cz, mode, yc, zc, y1, z1, y2, z2, h); break;
      case TLigne_frontiere::cercle: {
        const double R = l.Rayon();
        const double qy[5] = {yc + R, yc, yc - R, yc, yc + R};
        const double qz[5] = {zc, zc + R, zc, zc - R, zc};
        for (int q = 0; q < 4; ++q) Moments_3_arc(Cy, Cz, mode, yc, zc, qy[q], qz[q], qy[q + 1], qz[q + 1], h);
        break;
      }
      default: break;
    }
  }
  if (Symetrique_selon_Y()) Cz = 0;
  if (Symetrique_selon_Z()) Cy = 0;
}

std::unique_ptr<TSection_droite> TSection_droite::Dupliquer() const {
  auto copie = std::make_unique<TSection_droite>();
  Copier_dans(*copie);
  copie->aire = aire;
  copie->I1 = I1;
  copie->I2 = I2;
  copie->alpha = alpha;
  return copie;
}
