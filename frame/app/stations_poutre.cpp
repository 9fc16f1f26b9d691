// Values along one beam of the study on view.

#include "frame/app/stations_poutre.h"

#include "frame/engine/forces_elementaires.h"
#include "model/geometrie_poutre.h"
#include "model/materiaux.h"
#include "model/ossature.h"
#include "model/poutres.h"
#include "model/sections_poutres.h"

#include <algorithm>
#include <cmath>

namespace {

double Sur(double a, double b) { return b != 0 ? a / b : 0; }

}  // namespace

bool TResultats_poutre::Charger(std::int32_t b, const TOssature* ossature) {
  poutre = b;
  if (!element.Initialiser(b, ossature)) return false;
  double R[18] = {};
  {
    TForces_elementaires store;
    store.Ouvrir_courant();
    store.Lire(b, R);
  }
  std::copy(R, R + 18, F);
  TCharges_sur_poutres toutes;
  toutes.Ouvrir_courant();
  charges = toutes.Charges_de_poutre(b);
  return true;
}

std::vector<Station_poutre> TResultats_poutre::Stations(std::int32_t n) const {
  n = std::max<std::int32_t>(n, 1);
  const double L = element.Longueur();
  std::int32_t points_de_charge = 0;
  for (std::int32_t i = 1; i <= charges->nombre; ++i) {
    const std::int32_t g = charges->Charge(i)->genre;
    if (g == charge_force_travee || g == charge_couple_travee) points_de_charge += 1;
    if (g == charge_partielle || g == charge_couple_reparti) points_de_charge += 2;
  }
  std::vector<Station_poutre> s;
  if (n + 1 + 2 * points_de_charge <= TElement_poutre::points_maximum) {
    double t[TElement_poutre::points_maximum][8];
    std::int32_t m = n;
    element.Efforts_le_long(m, F, t, *charges);
    for (std::int32_t i = 0; i <= m; ++i) {
      Station_poutre p;
      std::copy(t[i], t[i] + 8, p.begin());
      s.push_back(p);
    }
    return s;
  }
  // More stations than the element's table holds: the same stations, with
  // the forces of each point and its strain energy per unit length.
  std::vector<double> X;
  for (std::int32_t i = 0; i <= n; ++i) X.push_back(i * L / n);
  for (std::int32_t i = 1; i <= charges->nombre; ++i) {
    const TCharge& c = *charges->Charge(i);
    const bool ponctuelle = c.genre == charge_force_travee || c.genre == charge_couple_travee;
    const bool partielle = c.genre == charge_partielle || c.genre == charge_couple_reparti;
    std::vector<double> a;
    if ((ponctuelle || partielle) && c.d[6] > 1e-6) a.push_back(c.d[6]);
    if (partielle && L - 1e-6 > c.d[7]) a.push_back(c.d[7]);
    for (double p : a)
      for (double x : {p - 1e-6, p + 1e-6})
        if (x > 1e-6 && x < L - 1e-6) X.push_back(x);
  }
  std::sort(X.begin(), X.end());
  std::unique_ptr<double[][8]> t(new double[X.size()][8]());
  for (std::size_t i = 0; i < X.size(); ++i) t[i][0] = X[i];
  element.Efforts_aux_points(static_cast<std::int32_t>(X.size()), F, t.get(), *charges);
  const double nu = element.materiau ? element.materiau->Propriete(2) : 0;
  const double E = element.Module_young();
  const std::int32_t type = element.type_de_probleme;
  for (std::size_t i = 0; i < X.size(); ++i) {
    Station_poutre p;
    std::copy(t[i], t[i] + 8, p.begin());
    const double r = Sur(p[0], L);
    double A = 0, J = 0, Iyy = 0, Izz = 0, ky = 1, kz = 1;
    if (element.section) {
      element.section->Caracteristiques_en(r, A, J, Iyy, Izz);
      ky = element.section->Propriete_en(12, r);
      kz = element.section->Propriete_en(13, r);
    }
    if (ky < 1e-8) ky = 1;
    if (kz < 1e-8) kz = 1;
    double e = type == 9 ? 0 : p[1] * p[1];
    if (!element.negliger_cisaillement) {
      e += p[2] * p[2] / ky * 2 * (1 + nu);
      if (type == 8) e += p[3] * p[3] / kz * 2 * (1 + nu);
    }
    e = Sur(e, A) + Sur(p[6] * p[6], Izz);
    if (type == 8) e += Sur(p[5] * p[5], Iyy);
    if (type == 8 || type == 9) e += Sur(p[4] * p[4] * 2 * (1 + nu), J);
    p[7] = Sur(e, 2 * E);
    s.push_back(p);
  }
  return s;
}

void TResultats_poutre::Efforts_en(double x, double (&efforts)[6]) const {
  double P[7] = {x};
  element.Efforts_en_un_point(F, *charges, P);
  std::copy(P + 1, P + 7, efforts);
}

bool Contraintes_stations(const TResultats_poutre& r, const std::vector<Station_poutre>& stations,
                          std::int32_t genre, bool avec_effort_normal, std::vector<double>& premiere,
                          std::vector<double>& seconde) {
  premiere.assign(stations.size(), 0);
  seconde.assign(stations.size(), 0);
  const TOssature* o = Ossature_courante;
  const TPoutre* p = o ? o->Poutres->Poutre(r.poutre) : nullptr;
  const TSection_poutre* section = p ? o->Sections->Section(p->Section) : nullptr;
  if (!section || section->Geometrie->Nombre_lignes() == 0) return false;
  TGeometrie_poutre geometrie(*section);
  geometrie.Construire_fibres();
  const double L = r.element.Longueur();
  // The section's routines take at most 101 stations a call.
  constexpr std::size_t tranche = TGeometrie_poutre::stations_maximum + 1;
  for (std::size_t debut = 0; debut < stations.size(); debut += tranche) {
    const std::size_t n = std::min(tranche, stations.size() - debut);
    std::unique_ptr<double[][8]> e(new double[n][8]);
    for (std::size_t i = 0; i < n; ++i) std::copy(stations[debut + i].begin(), stations[debut + i].end(), e[i]);
    const std::int32_t dernier = static_cast<std::int32_t>(n) - 1;
    if (genre == 1)
      geometrie.Contraintes_extremes(avec_effort_normal, dernier, L, e.get(), &premiere[debut], &seconde[debut]);
    else if (genre == 2)
      geometrie.Contrainte_maximale(dernier, e.get(), L, &premiere[debut]);
    else
      geometrie.Contraintes_combinees(dernier, e.get(), L, &premiere[debut]);
  }
  return true;
}
