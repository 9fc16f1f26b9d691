// The plane geometry as a whole: emptying, bounding box, framing, the
// sub-domains of three or four sides and the grouping of zone limits.

#include "plane/modeller/geometrie.h"

#include "shell/geometrie_elements_finis.h"

#include "model/maillage/maillage.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Owns the lists of points, curves, limits and boundaries, frames them in a window and groups zone
// limits for block meshing. Framing starts from the box around the curves. Grouping builds a
// TSous_domaine for each zone number, which collects the limits touching that zone and chains them
// end to end into three or four sides. Limits must therefore already have their zones, and their
// end nodes if the corners are to be used.
TGeometrie* Geometrie_dao = nullptr;
TMaillage* Maillage_dao = nullptr;

TGeometrie::TGeometrie(TMaillage* maillage_)
    : points(std::make_unique<TPoints>(this)),
      courbes(std::make_unique<TCourbes>(this)),
      limites(std::make_unique<TLimites_des_zones_dao>(this)),
      frontieres(std::make_unique<TFrontieres>(this)),
      parametres(std::make_unique<TParametres_du_maillage>()),
      maillage(maillage_) {
  // The lists are emptied through their pointers, so they must exist by now; Vider leaves
  // code_ligne and legende alone.
  Vider();
  code_ligne = 101;
  legende = true;
}

TGeometrie::~TGeometrie() {
  // Limits and boundaries refer to curves: free them first.
  frontieres.reset();
  limites.reset();
  courbes.reset();
  points.reset();
}

void TGeometrie::Vider() {
  frontieres->Vider();
  limites->Vider();
  courbes->Vider();
  points->Vider();
  annotations = true;
  masquer_marques = false;
  montrer_points = true;
  reserve = 0;
}

void TGeometrie::Boite_englobante(double& xmin, double& ymin, double& xmax, double& ymax) const {
  if (courbes->nombre == 0) {
    xmin = ymin = 0;
    xmax = ymax = 1;
    return;
  }
  // Inverted extremes, so that the first curve replaces all four.
  xmin = ymin = 1e20;
  xmax = ymax = -1e20;
  for (std::int32_t i = 1; i <= courbes->nombre; ++i) {
    double a, b, c, d;
    courbes->Courbe(i)->Boite_englobante(a, b, c, d);
    xmin = std::min(xmin, a);
    ymin = std::min(ymin, b);
    xmax = std::max(xmax, c);
    ymax = std::max(ymax, d);
  }
}

void TGeometrie::Cadrage(std::int32_t w, std::int32_t h, double (&vue)[4], double& echelle) {
  double xmin, ymin, xmax, ymax;
  Boite_englobante(xmin, ymin, xmax, ymax);
  double dx = xmax - xmin, dy = ymax - ymin;
  // Taken before the corrections below, so a geometry reduced to one point gives 0 here.
  longueur_reference = dx > dy ? dx : dy;
  // A flat geometry is framed by its longer side.
  if (dx <= 0) dx = dy > 0 ? dy : 1;
  if (dy <= 0) dy = dx;
  // The factor 1.2 leaves a margin, and the tighter direction decides. A 10 by 5 box at the origin
  // in 600 by 600 pixels gives min(50, 100) = 50, a view 12 units wide from x = -1 + 0.6 = -0.4.
  echelle = std::min(w / (1.2 * dx), h / (1.2 * dy));
  xmin = xmin - (w / echelle - dx) / 2 + 0.06 * dx;
  ymin = ymin - (h / echelle - dy) / 2;
  vue[0] = xmin;
  vue[1] = ymin;
  vue[2] = xmin + w / echelle;
  vue[3] = ymin + h / echelle;
}

// ---------------------------------------------------------------- sub-domains

TSous_domaine::TSous_domaine(TGeometrie* g, std::int32_t zone_) : Classdao(g), zone(zone_) {
  const TLimites_des_zones_dao& limites = *g->limites;
  std::vector<std::int32_t> liste;
  for (std::int32_t i = 1; i <= limites.nombre; ++i) {
    const TLimite_de_zone_dao* l = limites.Limite(i);
    if (l->zone_1 == zone || l->zone_2 == zone) liste.push_back(i);
  }
  nombre_cotes = static_cast<std::int32_t>(liste.size());
  // Leaves valide false, though nombre_cotes keeps the count found.
  if (nombre_cotes < 3 || nombre_cotes > 4) return;
  auto collectee = [&liste](std::int32_t n) { return std::find(liste.begin(), liste.end(), n) != liste.end(); };

  const TLimite_de_zone_dao* L1 = limites.Limite(liste[0]);
  const std::int32_t s = L1->premier_point;
  double t1x = 0, t1y = 0, t2x = 0, t2y = 0;
  if (const TCourbe* c = L1->Courbe_extreme(s)) c->Tangente(s, t1x, t1y);
  auto du_point = g->courbes->Courbes_du_point(s);
  for (std::int32_t k = 1; k <= du_point->nombre; ++k) {
    const TCourbe* c = du_point->Courbe(k);
    // Limits of other zones may also meet at s; only a side of this zone can tell on which side of
    // L1 the zone lies.
    if (c->limite != L1->numero && collectee(c->limite)) c->Tangente(s, t2x, t2y);
  }
  std::int32_t point;
  // With L1 leaving s along +x and the neighbouring side along +y, the product is 1: the zone is
  // on the left, and L1 is walked from its first point to its last. Otherwise it is walked
  // backwards, to keep the corners counter-clockwise.
  if (Produit_vectoriel_2d(t1x, t1y, t2x, t2y) > 0) {
    sommets[0] = L1->premier_noeud;
    point = L1->dernier_point;
  } else {
    sommets[0] = L1->dernier_noeud;
    point = L1->premier_point;
  }
  cotes[0] = liste[0];
  for (std::int32_t k = 1; k < nombre_cotes; ++k) {
    std::int32_t trouve = 0;
    for (std::int32_t n : liste) {
      const TLimite_de_zone_dao* l = limites.Limite(n);
      if (n == cotes[k - 1]) continue;
      if (l->premier_point == point || l->dernier_point == point) {
        trouve = n;
        break;
      }
    }
    if (trouve == 0) return;
    const TLimite_de_zone_dao* l = limites.Limite(trouve);
    const bool du_premier = l->premier_point == point;
    // Corner k is the node where side k begins, whichever way the limit itself runs.
    sommets[k] = du_premier ? l->premier_noeud : l->dernier_noeud;
    cotes[k] = trouve;
    point = du_premier ? l->dernier_point : l->premier_point;
  }
  valide = true;
}

// With three sides the fourth entry stays 0.
void TSous_domaine::Cotes(std::int32_t (&c)[4]) const { std::copy(cotes, cotes + 4, c); }

void TSous_domaine::Sommets(std::int32_t (&s)[4]) const { std::copy(sommets, sommets + 4, s); }

// ---------------------------------------------------------------- grouping

void TGeometrie::Grouper_limites() {
  TLimites_des_zones_dao& L = *limites;
  // One entry per limit, at the index of its number; 0 means not grouped yet.
  L.groupes = std::make_unique<TEntiers>(std::max(L.nombre, 1));
  for (std::int32_t i = 1; i <= L.nombre; ++i) L.groupes->Ajouter(0);
  auto groupe = [&L](std::int32_t i) -> std::int32_t& { return L.groupes->Valeur(i); };
  struct Bloc {
    std::int32_t n;
    std::int32_t c[4];
  };
  std::vector<Bloc> blocs;
  const std::int32_t zones = L.Nombre_de_zones();
  for (std::int32_t z = 1; z <= zones; ++z) {
    TSous_domaine d(this, z);
    if (!d.valide) continue;
    blocs.push_back({d.nombre_cotes, {d.cotes[0], d.cotes[1], d.cotes[2], d.cotes[3]}});
  }
  std::int32_t g = 0;
  for (;;) {
    std::int32_t libre = 0;
    for (std::int32_t i = 1; i <= L.nombre && libre == 0; ++i)
      if (groupe(i) == 0) libre = i;
    if (libre == 0) break;
    groupe(libre) = ++g;
    bool change = true;
    // Repeated until nothing changes, since a limit shared by two blocks carries the group across.
    // With blocks 1-2-3-4 and 3-5-6-7, limit 1 brings in 3, then 6; 2 and 4 form group 2, 5 and 7
    // group 3.
    while (change) {
      change = false;
      for (const Bloc& b : blocs) {
        if (b.n == 4) {
          for (int k = 0; k < 4; ++k) {
            const std::int32_t a = b.c[k], o = b.c[(k + 2) % 4];
            // Earlier groups were spread to their end, so a grouped side facing a free one belongs
            // to the current group g.
            if (groupe(a) != 0 && groupe(o) == 0) {
              groupe(o) = g;
              change = true;
            }
          }
        } else {
          // A triangle has no opposite sides: one grouped side brings in the other two.
          for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
              if (i != j && groupe(b.c[i]) != 0 && groupe(b.c[j]) == 0) {
                groupe(b.c[j]) = g;
                change = true;
              }
        }
      }
    }
  }
}
