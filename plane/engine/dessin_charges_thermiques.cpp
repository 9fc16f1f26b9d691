// The thermal loads drawn over the model.

#include "plane/engine/charges_thermiques.h"

#include "foundation/geometrie_plane.h"
#include "model/maillage/contours_maillage.h"
#include "plane/engine/structure_plane.h"
#include "shell/fenetre_dessin.h"

#include <cmath>
#include <numbers>

namespace {

// A triangle outline of side s centred on the point.
void Triangle_autour(TFenetre_dessin& f, HDC dc, std::int32_t code, double x, double y, double s) {
  // Distance from centre to corner of an equilateral triangle of side s; the corners lie at 90,
  // 210 and 330 degrees.
  const double r = s / std::sqrt(3.0);
  double px[3], py[3];
  for (int k = 0; k < 3; ++k) {
    const double a = std::numbers::pi / 2 + k * 2 * std::numbers::pi / 3;
    px[k] = x + r * std::cos(a), py[k] = y + r * std::sin(a);
  }
  for (int k = 0; k < 3; ++k) f.Segment(dc, code, px[k], py[k], px[(k + 1) % 3], py[(k + 1) % 3]);
}

// An open arrow head at (x, y) pointing along (dx, dy), of that length and
// half-opening in radians.
void Pointe_de_fleche(TFenetre_dessin& f, HDC dc, std::int32_t code, double x, double y, double dx, double dy,
                      double longueur, double ouverture) {
  const double n = std::hypot(dx, dy);
  if (n < 1e-20) return;
  const double a = std::atan2(dy, dx);
  for (double s : {-1.0, 1.0}) {
    // The strokes run back from the tip, at the opening on either side: pointing along +x with 0.4
    // rad, they end 0.92 longueur behind it and 0.39 to each side.
    const double b = a + std::numbers::pi + s * ouverture;
    f.Segment(dc, code, x, y, x + longueur * std::cos(b), y + longueur * std::sin(b));
  }
}

}  // namespace

// Symbol sizes are multiples of the character height. A symbol whose node is not found is not
// drawn, and qmax must be the largest flux of the whole list so that arrows can be compared.
void Dessiner_charge_thermique(const TCharge_thermique& c, TFenetre_dessin& f, HDC dc, const TStructure_plane& s,
                               double qmax) {
  using T = TCharge_thermique;
  const double h = f.Hauteur_caractere();
  const TNoeuds& noeuds = *s.noeuds;
  auto point = [&](std::int32_t i, double& x, double& y) {
    const TNoeud* n = noeuds.Noeud(i);
    if (n == nullptr) return false;
    x = n->x, y = n->y;
    return true;
  };
  // The segments of a side, node j to node j + 1.
  auto segments = [&](auto&& tracer) {
    const std::int32_t nn[3] = {c.noeud_1, c.noeud_2, c.noeud_3};
    // A side of three nodes gives two segments, each with its own symbol; one of two nodes gives
    // one.
    for (std::int32_t j = 0; j + 1 < c.Nombre_de_valeurs(); ++j) {
      double x1, y1, x2, y2;
      if (point(nn[j], x1, y1) && point(nn[j + 1], x2, y2)) tracer(x1, y1, x2, y2);
    }
  };
  auto centres = [&](auto garder) {
    for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
      if (!garder(e)) continue;
      double xc, yc;
      s.elements->Element(e)->Centre(xc, yc);
      f.Fleche_angle(dc, 101, xc, yc, h);
    }
  };
  double x, y;
  switch (c.genre) {
    case T::imposee:
      if (point(c.noeud_1, x, y)) f.Croix(dc, 124, x, y, 1.5 * h);
      break;
    case T::nodale:
      if (point(c.noeud_1, x, y)) Triangle_autour(f, dc, 101, x, y, 2 * h);
      break;
    case T::surfacique:
      // Keeps the arrow length below from being divided by zero.
      if (qmax <= 1e-8) break;
      segments([&](double x1, double y1, double x2, double y2) {
        double nx, ny;
        if (!Normale_unitaire(nx, ny, x2 - x1, y2 - y1)) return;
        // The largest flux is 10 characters high and half of it 5. The sign of B swaps the ends of
        // the arrow but leaves it on the same side.
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2, l = 10 * h / qmax * std::abs(c.B);
        // Heat entering points into the body, on the left of the side.
        if (c.B > 0) f.Cote_simple(dc, 121, mx - l * nx, my - l * ny, mx, my);
        else f.Cote_simple(dc, 121, mx, my, mx - l * nx, my - l * ny);
      });
      break;
    case T::source_totale: centres([](std::int32_t) { return true; }); break;
    // noeud_1 holds a zone number here and an element number for source_element; a number that no
    // element matches draws nothing.
    case T::source_zone: centres([&](std::int32_t e) { return s.elements->Element(e)->zone == c.noeud_1; }); break;
    case T::source_element: centres([&](std::int32_t e) { return e == c.noeud_1; }); break;
    case T::convection:
      segments([&](double x1, double y1, double x2, double y2) {
        // The middles of four equal parts: on a side of length 8 the marks fall at 1, 3, 5 and 7.
        for (double t : {0.125, 0.375, 0.625, 0.875})
          f.Marque_carree(dc, 131, x1 + t * (x2 - x1), y1 + t * (y2 - y1), 1.5 * h);
      });
      break;
    case T::rayonnement:
      segments([&](double x1, double y1, double x2, double y2) {
        // (dy, -dx) is the side turned a quarter turn clockwise, so the head points away from the
        // body on the left: a side along +x gives -y.
        Pointe_de_fleche(f, dc, 151, (x1 + x2) / 2, (y1 + y2) / 2, y2 - y1, -(x2 - x1), 3 * h, 0.4);
      });
      break;
    default: break;
  }
}

void TCharges_thermiques::Dessiner(TFenetre_dessin& f, HDC dc, const TStructure_plane& s) {
  // Taken once over the list so that the flux arrows share one scale.
  const double qmax = Flux_maximum();
  if (Dessin != 0) {
    if (s.limites_des_zones) s.limites_des_zones->Dessiner_toutes(f, dc, 151);
    s.noeuds->Dessiner_tous(f, dc);
    if (s.Points_a_mailler)
      for (std::int32_t i = 1; i <= s.Points_a_mailler->nombre; ++i) {
        const TPoint_a_mailler* p = s.Points_a_mailler->Point(i);
        f.Marque(dc, 151, p->x, p->y, f.Hauteur_caractere());
      }
  } else if (s.contours) {
    s.contours->Dessiner(f, dc, 151);
  }
  for (std::int32_t i = 1; i <= nombre; ++i) Dessiner_charge_thermique(*Charge(i), f, dc, s, qmax);
}
