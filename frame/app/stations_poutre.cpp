// Values along one beam of the study on view.

#include "frame/app/stations_poutre.h"

#include "frame/engine/forces_elementaires.h"
#include "model/ossature/geometrie_poutre.h"
#include "frame/app/diagrammes_ossature.h"
#include "model/ossature/deplacements.h"
#include "model/ossature/ossature.h"
#include "model/ossature/parametres_dessin.h"
#include "model/ossature/poutres.h"
#include "model/ossature/sections_poutres.h"

#include <algorithm>
#include <cmath>

// Reads one beam's stored element forces and loads, and derives internal forces, fibre stresses
// and displacements at points along beams. Charger must return true before Stations or Efforts_en
// is called, since both dereference the charges it fills. The result of Stations is what
// Contraintes_stations takes. Displacements follow another path: Pas_deformee gives a step,
// Deplacements_le_long_des_poutres turns it into global translations beam by beam, and
// Maxima_le_long_des_poutres scans that list. The stores opened here are the current ones, so beam
// numbers must belong to the study on view.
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
  return element.Stations_le_long(n, F, *charges);
}

void TResultats_poutre::Efforts_en(double x, double (&efforts)[6]) const {
  // P[0] carries the abscissa in and the six forces come back in P[1] to P[6], hence the copy that
  // skips the first slot.
  double P[7] = {x};
  element.Efforts_en_un_point(F, *charges, P);
  std::copy(P + 1, P + 7, efforts);
}

bool Contraintes_stations(const TResultats_poutre& r, const std::vector<Station_poutre>& stations, std::int32_t genre,
                          bool avec_effort_normal, std::vector<double>& premiere, std::vector<double>& seconde) {
  // Both vectors are sized and zeroed before the early return, so a false result still leaves one
  // 0 per station, and the batches can write from &premiere[debut]. Only genre 1 writes to
  // seconde.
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
    // 250 stations go in batches of 101, 101 and 48, starting at 0, 101 and 202.
    const std::size_t n = std::min(tranche, stations.size() - debut);
    std::unique_ptr<double[][8]> e(new double[n][8]);
    for (std::size_t i = 0; i < n; ++i) std::copy(stations[debut + i].begin(), stations[debut + i].end(), e[i]);
    // The section's routines take the index of the last station, not the count: 47 for a batch of
    // 48.
    const std::int32_t dernier = static_cast<std::int32_t>(n) - 1;
    if (genre == 1)
      geometrie.Contraintes_extremes(avec_effort_normal, dernier, L, e.get(), &premiere[debut], &seconde[debut]);
    else if (genre == 2) geometrie.Contrainte_maximale(dernier, e.get(), L, &premiere[debut]);
    else geometrie.Contraintes_combinees(dernier, e.get(), L, &premiere[debut]);
  }
  return true;
}

double Pas_deformee(const TOssature& o) {
  // The floor of 1 prevents a division by zero when the point count is 0. Beams totalling 40 m
  // with 80 points give a step of 0.5 m.
  return o.Poutres->Longueur_totale() / std::max<std::int32_t>(o.Parametres_dessin->Npoints_deformee, 1);
}

std::vector<Deplacements_poutre> Deplacements_le_long_des_poutres(const TOssature& o, double pas) {
  std::vector<Deplacements_poutre> liste;
  TForces_elementaires store;
  store.Ouvrir_courant();
  TCharges_sur_poutres charges;
  charges.Ouvrir_courant();
  auto e = std::make_unique<TElement_poutre>();
  struct Points {
    double p[TElement_poutre::points_maximum][4];
  };
  auto q = std::make_unique<Points>();
  auto& d = q->p;
  for (std::int32_t b = 1; b <= o.Poutres->nombre; ++b) {
    const TPoutre& p = *o.Poutres->Poutre(b);
    *q = {};
    // A skipped beam leaves no entry, so a position in the list does not give the beam number; use
    // dp.poutre.
    if (!e->Initialiser(b, &o)) continue;
    const double longueur = p.Longueur();
    const std::int32_t n = Intervalles_deformee(longueur, pas);
    // Point n is written too, so n must be at least 1 and below points_maximum. A length of 6 with
    // n = 4 gives 0, 1.5, 3, 4.5 and 6.
    for (std::int32_t i = 0; i <= n; ++i) d[i][0] = i * longueur / n;
    double R[18] = {};
    store.Lire(b, R);
    Vecteur_element F = {};
    std::copy(R, R + 18, F);
    const auto sur_poutre = charges.Charges_de_poutre(b);
    double t1[3], r1[3], t2[3], r2[3];
    o.Deplacements->Noeud(p.Noeud_1, t1, r1);
    o.Deplacements->Noeud(p.Noeud_2, t2, r2);
    // Column 0 of d must already hold the abscissas; columns 1 to 3 then hold the translations in
    // the beam's own axes.
    e->Deformee_en_un_point(F, *sur_poutre, t1, r1, t2, d, n);
    Deplacements_poutre dp;
    dp.poutre = b;
    for (std::int32_t i = 0; i <= n; ++i) {
      std::array<double, 3> g{};
      // Each group of three in repere is one beam axis in global components, so this sum turns
      // beam axes into global ones. With a first axis of (0, 1, 0), a d[i][1] of 2 adds (0, 2, 0).
      for (int j = 0; j < 3; ++j)
        g[j] = e->repere[j] * d[i][1] + e->repere[3 + j] * d[i][2] + e->repere[6 + j] * d[i][3];
      dp.abscisses.push_back(d[i][0]);
      dp.translations.push_back(g);
    }
    liste.push_back(std::move(dp));
  }
  return liste;
}

std::array<Maximum_le_long, 4> Maxima_le_long_des_poutres(const TOssature& o,
                                                          const std::vector<Deplacements_poutre>& deplacements) {
  std::array<Maximum_le_long, 4> m{};
  for (const Deplacements_poutre& dp : deplacements) {
    if (!o.Poutres->Poutre(dp.poutre)->Active()) continue;
    for (std::size_t i = 0; i < dp.translations.size(); ++i) {
      const auto& g = dp.translations[i];
      const double valeurs[4] = {g[0], g[1], g[2], std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2])};
      // Magnitudes are compared but the signed value is kept: -4 beats 3 and stays -4. The strict
      // test keeps the first of equal maxima, and leaves beam 0 where every value is 0.
      for (int j = 0; j < 4; ++j)
        if (std::fabs(valeurs[j]) > std::fabs(m[j].valeur)) m[j] = {valeurs[j], dp.poutre, dp.abscisses[i]};
    }
  }
  return m;
}
