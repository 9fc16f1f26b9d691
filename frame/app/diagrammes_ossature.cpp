// Diagrams of internal forces, stresses and strain energy along the beams.

#include "frame/app/diagrammes_ossature.h"

#include "frame/app/stations_poutre.h"
#include "model/ossature/ossature.h"
#include "model/ossature/parametres_dessin.h"
#include "model/ossature/poutres.h"

#include <algorithm>
#include <cmath>

// A beam of 3 m in a total of 30 m with 100 points gets 10 intervals. One of 0.1 m would round to
// 0 and is raised to 2.
std::int32_t Intervalles_diagramme(double longueur, double totale, std::int32_t npoints) {
  const double n = totale > 0 ? std::round(npoints * longueur / totale) : 2;
  return static_cast<std::int32_t>(std::clamp(n, 2.0, 60.0));
}

// Whole steps that fit in the beam: 5 m with a step of 0.6 m gives 8. A step that is not positive
// gives 1.
std::int32_t Intervalles_deformee(double longueur, double pas) {
  const double n = pas > 0 ? std::floor(longueur / pas) : 1;
  return static_cast<std::int32_t>(std::clamp(n, 1.0, 90.0));
}

namespace {

bool Dans_filtre(const TPoutre& p, std::int32_t filtre) { return p.Active() && (filtre == 0 || p.Section == filtre); }

// The values of the mode at the stations: v, and w for the double diagrams.
void Valeurs(std::int32_t mode, const TResultats_poutre& r, const std::vector<Station_poutre>& s,
             std::vector<double>& v, std::vector<double>& w) {
  // Both lists get one zero per station first, so in the modes with a single value w stays 0 and
  // hypot(v, w) is simply |v|.
  v.assign(s.size(), 0);
  w.assign(s.size(), 0);
  if (mode == 54 || mode == 74) {
    std::vector<double> autre;
    // The second output goes to a discarded list, which leaves w at zero.
    Contraintes_stations(r, s, mode == 54 ? 2 : 3, true, v, autre);
    return;
  }
  for (std::size_t k = 0; k < s.size(); ++k) {
    switch (mode) {
      case 71: v[k] = s[k][1]; break;
      case 29: v[k] = s[k][7]; break;
      case 73: v[k] = s[k][4]; break;
      case 70:
        v[k] = s[k][5];
        w[k] = s[k][6];
        break;
      case 72:
        v[k] = s[k][2];
        w[k] = s[k][3];
        break;
      default: break;
    }
  }
}

// The largest value of the mode at the stations.
double Extreme(std::int32_t mode, const std::vector<double>& v, const std::vector<double>& w) {
  double m = 0;
  for (std::size_t k = 0; k < v.size(); ++k) {
    // The double modes are measured by the resultant of the two components: 3 and 4 count as 5.
    const double a = (mode == 70 || mode == 72) ? std::hypot(v[k], w[k]) : std::fabs(v[k]);
    m = std::max(m, a);
  }
  return m;
}

}  // namespace

bool Calculer_diagramme(const TOssature& o, std::int32_t mode, std::int32_t filtre, TDiagramme& d) {
  d = TDiagramme{};
  const TPoutres& poutres = *o.Poutres;
  // The scale comes from all the beams of the filter, hidden ones included, at a fixed 30
  // intervals. Hiding a beam or changing the number of points therefore leaves it unchanged.
  for (std::int32_t b = 1; b <= poutres.nombre; ++b) {
    if (!Dans_filtre(*poutres.Poutre(b), filtre)) continue;
    TResultats_poutre r;
    if (!r.Charger(b, &o)) continue;
    std::vector<double> v, w;
    Valeurs(mode, r, r.Stations(30), v, w);
    d.extreme = std::max(d.extreme, Extreme(mode, v, w));
  }
  const double totale = filtre == 0 ? poutres.Longueur_totale() : poutres.Longueur_section(filtre);
  // Protects the caller's division by extreme and the share of the total length computed below.
  if (d.extreme < 1e-10 || totale < 1e-6) return false;
  const std::int32_t npoints = o.Parametres_dessin ? o.Parametres_dessin->Npoints_effort : 100;
  bool trouve = false;
  for (std::int32_t b = 1; b <= poutres.nombre; ++b) {
    const TPoutre& p = *poutres.Poutre(b);
    if (!Dans_filtre(p, filtre) || !p.visible) continue;
    TResultats_poutre r;
    if (!r.Charger(b, &o)) continue;
    const auto s = r.Stations(Intervalles_diagramme(p.Longueur(), totale, npoints));
    TDiagramme_poutre q;
    q.poutre = b;
    Valeurs(mode, r, s, q.v, q.w);
    auto prendre = [&](double x, double v, double w) {
      d.max_v = std::max(d.max_v, std::fabs(v));
      d.max_w = std::max(d.max_w, std::fabs(w));
      const double a = std::hypot(v, w);
      // The first station is taken even if its value is 0, so poutre_max is set as soon as one
      // drawn beam has a station.
      if (!trouve || a > d.max_vw) {
        d.max_vw = a;
        d.poutre_max = b;
        d.abscisse_max = x;
        trouve = true;
      }
    };
    for (std::size_t k = 0; k < s.size(); ++k) {
      q.x.push_back(s[k][0]);
      prendre(s[k][0], q.v[k], q.w[k]);
    }
    // The moments' extremes between the stations, where the report and the
    // inspection window take them too.
    if (mode == 70)
      for (const std::int32_t k : {5, 6})
        for (const double x : r.element.Zeros_tranchant(k, r.F, *r.charges, s)) {
          // The abscissa comes first in a station, so e[4] and e[5] are the same quantities as
          // s[k][5] and s[k][6]. They enter the maxima but not q, and the drawn curve has no
          // station there.
          double e[6];
          r.Efforts_en(x, e);
          prendre(x, e[4], e[5]);
        }
    d.poutres.push_back(std::move(q));
  }
  return true;
}
