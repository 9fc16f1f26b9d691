// Symbols of the beam programs.

#include "shell/symboles_poutre.h"

#include "foundation/textes.h"
#include "shell/fenetre_dessin.h"

#include <algorithm>
#include <cmath>

namespace {

// (x, y) turned by angle about the origin, then moved by (dx, dy).
void Placer(double angle, double dx, double dy, double& x, double& y) {
  const double c = std::cos(angle), s = std::sin(angle);
  // Both results are computed before x is overwritten, since x and y are input and output at once.
  const double xr = c * x - s * y, yr = s * x + c * y;
  x = xr + dx;
  y = yr + dy;
}

void Quadrilatere_place(TFenetre_dessin& d, HDC dc, std::int32_t couleur, std::int32_t contour, double angle, double x,
                        double y, double (&xs)[4], double (&ys)[4]) {
  // The caller's arrays are changed in place and hold the placed corners afterwards.
  for (int i = 0; i < 4; ++i) Placer(angle, x, y, xs[i], ys[i]);
  d.Quadrilatere(dc, couleur, contour, xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
}

}  // namespace

double Largeur_texte_caracteres(const std::string& texte) {
  // The limit of 80 matches the cut made in Texte_standard, so a longer text is measured as it is
  // drawn.
  return 1.4 * static_cast<double>(std::min<std::size_t>(texte.size(), 80));
}

double Largeur_texte(const TFenetre_dessin& dessin, const std::string& texte) {
  // Ten characters with u = 2 give 14 * 2 * 2 = 56.
  return Largeur_texte_caracteres(texte) * 2 * dessin.Hauteur_caractere();
}

void Texte_standard(TFenetre_dessin& dessin, HDC dc, std::int32_t code, const std::string& texte, double x, double y) {
  const double u = dessin.Hauteur_caractere();
  dessin.Texte(dc, code, x, y, 0, 3 * u, 2 * u, Couper(texte, 80));
}

void Rectangle_oriente(TFenetre_dessin& dessin, HDC dc, double d, double h, double angle, double x, double y) {
  double xs[4] = {-d, -d, 0, 0};
  double ys[4] = {-h / 2, h / 2, h / 2, -h / 2};
  Quadrilatere_place(dessin, dc, 12, 4, angle, x, y, xs, ys);
}

void Symbole_appui_rouleaux(TFenetre_dessin& dessin, HDC dc, double angle, double x, double y) {
  const double u = dessin.Hauteur_caractere();
  const double s = 8 * u;
  // Height of an equilateral triangle of side s, so the base lies at -a. With u = 1, s is 8 and a
  // is 6.93.
  const double a = 0.866025403784439 * s;
  double tx[3] = {0, -a, -a}, ty[3] = {0, 0.5 * s, -0.5 * s};
  for (int i = 0; i < 3; ++i) Placer(angle, x, y, tx[i], ty[i]);
  dessin.Triangle_plein(dc, 12, 4, tx[0], ty[0], tx[1], ty[1], tx[2], ty[2]);
  for (double yr : {0.3 * s, -0.3 * s}) {
    // The centre is one radius behind the base, so each roller touches it. With s = 8 the rollers
    // sit at 2.4 from the axis with radius 1.6, and their outer edges line up with the base's ends
    // at 4.
    double cx = -a - 0.2 * s, cy = yr;
    Placer(angle, x, y, cx, cy);
    dessin.Cercle(dc, 12, 4, cx, cy, 0.2 * s);
  }
  // The plate starts where the rollers end, one diameter behind the base, and is 2 u thick.
  const double x0 = -a - 0.4 * s, x1 = x0 - 2 * u;
  double xs[4] = {x0, x0, x1, x1}, ys[4] = {-0.7 * s, 0.7 * s, 0.7 * s, -0.7 * s};
  Quadrilatere_place(dessin, dc, 12, 4, angle, x, y, xs, ys);
}
