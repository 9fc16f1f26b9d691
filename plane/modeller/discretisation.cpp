// Cuts of a zone limit into mesh points: uniform into its divisions, or
// graded geometrically between the mesh sizes of its two end points. Both
// work on a fine polyline of the limit, arcs included.

#include "plane/modeller/geometrie.h"

#include "model/maillage/maillage.h"
#include "plane/modeller/courbes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

double TLimite_de_zone_dao::Longueur() const { return Courbes()->Longueur(); }

void TLimite_de_zone_dao::Polyligne(std::int32_t K, double D, TPoints_2d& poly, double& longueur) const {
  poly.Vider();
  longueur = 0;
  auto chaine = Courbes();
  TPoints_2d morceaux(100);
  for (std::int32_t i = 1; i <= chaine->nombre; ++i) {
    const TCourbe* c = chaine->Courbe(i);
    std::int32_t n = 1;
    if (c->Est_arc()) {
      const double t = D > 0 ? c->Longueur() * K / D : 1;
      // A small arc of a long limit keeps a piece every 5 degrees at least:
      // the cut's points must lie on the arc, not on a few chords of it.
      const auto* arc = dynamic_cast<const TArc*>(c);
      const double par_angle = arc ? std::ceil(arc->Ouverture() / (std::numbers::pi / 36)) : 1;
      n = static_cast<std::int32_t>(std::clamp(std::max(std::trunc(t) + 1, par_angle), 1.0, 1000.0));
    }
    morceaux.Fixer_parametre(n);
    c->Discretiser(c->sens, morceaux);
    const std::int32_t garder = i == chaine->nombre ? morceaux.nombre : morceaux.nombre - 1;
    for (std::int32_t k = 1; k <= garder; ++k) {
      double x, y;
      morceaux.Point(k, x, y);
      poly.Ajouter(x, y);
    }
  }
  for (std::int32_t k = 1; k < poly.nombre; ++k) longueur += poly.Distance(k, k + 1);
}

namespace {

// Places each abscissa on the piece of the polyline that holds it: the
// first such piece (marquer) or the last one. The tolerance only catches
// the rounding of the last targets; a target is never extrapolated beyond
// its piece, which would put it off the limit.
void Placer(const TPoints_2d& poly, const std::vector<double>& cibles, double tolerance, bool marquer,
            std::vector<double>& X, std::vector<double>& Y) {
  std::vector<bool> place(cibles.size(), false);
  double total = 0;
  for (std::int32_t k = 1; k < poly.nombre; ++k) total += poly.Distance(k, k + 1);
  const double eps = 1e-12 * std::max(total, 1.0);
  double s = 0;
  for (std::int32_t k = 1; k < poly.nombre; ++k) {
    double x1, y1, x2, y2;
    poly.Point(k, x1, y1);
    poly.Point(k + 1, x2, y2);
    const double d = std::hypot(x2 - x1, y2 - y1);
    const bool derniere = k + 1 == poly.nombre;
    for (std::size_t j = 0; j < cibles.size(); ++j) {
      const double t = cibles[j];
      if (marquer && place[j]) continue;
      const bool dedans = marquer ? (s - tolerance < t && (t <= s + d + eps || (derniere && t < s + d + tolerance)))
                                  : ((t >= s - eps || k == 1) && t < s + d + tolerance);
      if (!dedans) continue;
      const double u = d > 0 ? std::clamp((t - s) / d, 0.0, 1.0) : 0;
      X[j] = x1 + u * (x2 - x1);
      Y[j] = y1 + u * (y2 - y1);
      place[j] = true;
    }
    s += d;
  }
}

void Remplir(TPoints_2d& liste, const TPoints_2d& poly, const std::vector<double>& X, const std::vector<double>& Y) {
  const std::int32_t parametre = liste.parametre;
  liste.Vider();
  double x, y;
  poly.Point(1, x, y);
  liste.Ajouter(x, y);
  for (std::size_t j = 0; j < X.size(); ++j) liste.Ajouter(X[j], Y[j]);
  poly.Point(poly.nombre, x, y);
  liste.Ajouter(x, y);
  liste.parametre = parametre;
}

}  // namespace

std::int32_t TLimite_de_zone_dao::Cotes_minimum() const {
  auto chaine = Courbes();
  double ouverture = 0;
  for (std::int32_t i = 1; i <= chaine->nombre; ++i)
    if (const auto* arc = dynamic_cast<const TArc*>(chaine->Courbe(i))) ouverture += arc->Ouverture();
  return static_cast<std::int32_t>(std::ceil(ouverture / (std::numbers::pi / 4) - 1e-9));
}

void TLimite_de_zone_dao::Discretiser_uniforme(TPoints_2d& liste) const {
  if (liste.parametre == 0) liste.Fixer_parametre(std::max(divisions, 1));
  const std::int32_t n = std::max(liste.parametre, 1);
  TPoints_2d poly(200);
  double L = 0;
  Polyligne(900, Longueur(), poly, L);
  if (poly.nombre == 0) {
    liste.Vider();
    return;
  }
  const double pas = L / n;
  std::vector<double> cibles;
  for (std::int32_t j = 2; j <= n; ++j) cibles.push_back((j - 1) * pas);
  std::vector<double> X(cibles.size(), 0), Y(cibles.size(), 0);
  Placer(poly, cibles, pas / 30, true, X, Y);
  Remplir(liste, poly, X, Y);
}

void TLimite_de_zone_dao::Discretiser(TPoints_2d& liste) const {
  const TParametres_du_maillage* p = geometrie->parametres.get();
  const bool tri3 = p && p->type_element == 10;
  const double href = p ? p->taille_reference : 0;
  const double L_lim = Longueur();
  TPoints_2d poly(200);
  double L = 0;
  Polyligne(950, std::max(L_lim, geometrie->longueur_reference), poly, L);
  if (poly.nombre == 0) {
    liste.Vider();
    return;
  }
  std::vector<double> abscisses;
  if (!(href > 0) || !std::isfinite(href)) {
    // Without a reference size the limit's own divisions decide.
    const std::int32_t n = std::max(divisions, 1) * (tri3 ? 1 : 2);
    for (std::int32_t j = 0; j <= n; ++j) abscisses.push_back(L * j / n);
  } else {
    const TPoint* a = geometrie->points->Point(premier_point);
    const TPoint* b = geometrie->points->Point(dernier_point);
    double h1 = href / (a ? a->coefficient : 1.0);
    const double h2 = href / (b ? b->coefficient : 1.0);
    const std::int32_t maximum = tri3 ? 490 : 980;
    double q = 1, f = 1;
    std::int32_t n = 0;
    if (std::fabs(h2 - h1) >= 1e-4) {
      const double q0 = (L + h2) / (L + h1);
      const double m = std::log(h2 / h1) / std::log(q0);
      const double r = std::nearbyint(m - 2);
      if (r >= 1) {
        n = static_cast<std::int32_t>(std::min(r, static_cast<double>(maximum)));
        q = std::pow(h2 / h1, 1.0 / (n + 2));
        const double S = (h2 - q * h1) / (q - 1);
        f = L / S;
      }
    }
    if (std::fabs(q - 1) < 0.001) {
      const double r = std::nearbyint(2 * L / (h1 + h2)) - 1;
      n = static_cast<std::int32_t>(std::clamp(r, 0.0, static_cast<double>(maximum)));
      h1 = L / (n + 1);
      q = 1;
      f = 1;
    }
    // A small hole in a coarse mesh: its sides follow its curvature, at
    // most 45 degrees each (8 for a full circle), evenly.
    const std::int32_t cotes = std::min(Cotes_minimum(), maximum + 1);
    if (n + 1 < cotes) {
      n = cotes - 1;
      h1 = L / (n + 1);
      q = 1;
      f = 1;
    }
    double s = 0, pas = h1 * q;
    abscisses.push_back(0);
    for (std::int32_t k = 0; k <= n; ++k) {
      if (!tri3) abscisses.push_back(s + pas * f / 2);
      s += pas * f;
      abscisses.push_back(s);
      pas *= q;
    }
    abscisses.back() = L;
  }
  std::vector<double> cibles(abscisses.begin() + 1, abscisses.end() - 1);
  std::vector<double> X(cibles.size(), 0), Y(cibles.size(), 0);
  Placer(poly, cibles, 1e-5 * L_lim, false, X, Y);
  Remplir(liste, poly, X, Y);
}

void TLimite_de_zone_dao::Points_aux_tiers(std::int32_t noeud, double& x1, double& y1, double& x2, double& y2) const {
  TPoints_2d liste(4);
  liste.Fixer_parametre(3);
  Discretiser_uniforme(liste);
  if (liste.nombre < 4) {
    x1 = y1 = x2 = y2 = 0;
    return;
  }
  const bool du_premier = noeud == premier_noeud;
  liste.Point(du_premier ? 2 : 3, x1, y1);
  liste.Point(du_premier ? 3 : 2, x2, y2);
}
