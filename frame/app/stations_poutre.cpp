// Values along one beam of the study on view.

#include "frame/app/stations_poutre.h"

#include "frame/engine/forces_elementaires.h"
#include "model/ossature/geometrie_poutre.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/ossature/sections_poutres.h"

#include <algorithm>
#include <cmath>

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
  double P[7] = {x};
  element.Efforts_en_un_point(F, *charges, P);
  std::copy(P + 1, P + 7, efforts);
}

bool Contraintes_stations(const TResultats_poutre& r, const std::vector<Station_poutre>& stations, std::int32_t genre,
                          bool avec_effort_normal, std::vector<double>& premiere, std::vector<double>& seconde) {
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
    else if (genre == 2) geometrie.Contrainte_maximale(dernier, e.get(), L, &premiere[debut]);
    else geometrie.Contraintes_combinees(dernier, e.get(), L, &premiere[debut]);
  }
  return true;
}
