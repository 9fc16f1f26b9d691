/*
 * Cuts the geometry into numbered faces by walking along its zone limits. Detecter_domaines first
 * checks the curves meeting at each point, then rebuilds the limits and fills a table with one
 * Entree per limit. Traceur shares that table: it walks from limit to limit until it is back at
 * its start point and marks each direction taken, so that no later walk starts there. Construction
 * limits are walked first, both ways, then the outline limits that no walk has used. The first
 * fault stops the search and is reported in the result.
 */
#include "plane/modeller/domaines_blocs.h"

#include "plane/modeller/geometrie.h"

#include "foundation/textes.h"
#include "shell/geometrie_elements_finis.h"

#include <memory>

std::string Texte_domaine_non_ferme() { return Message_numero(8757); }

namespace {

struct Entree {
  std::int32_t debut = 0, fin = 0;
  bool contour = false;
  // Directions already walked: from debut to fin, and back.
  bool direct = false, inverse = false;
};

// Unit tangent leaving point p into limit l.
bool Tangente_limite(const TLimite_de_zone_dao& l, std::int32_t p, double& tx, double& ty) {
  const TCourbe* c = l.Courbe_extreme(p);
  return c && c->Tangente(p, tx, ty);
}

class Traceur {
 public:
  Traceur(TGeometrie& g, std::vector<Entree>& table) : g(g), table(table) {}

  // The face on the right of limit l walked from a to b; false when it does
  // not close within four sides.
  bool Tracer(std::int32_t l, std::int32_t a, std::int32_t b, std::vector<std::int32_t>& cotes) {
    cotes.assign(1, l);
    Marquer(l, a);
    std::int32_t courante = l, point = b;
    while (point != a) {
      const std::int32_t suivante = Suivante(courante, point);
      // A fifth side is refused before it is added, so cotes then holds the four sides walked so
      // far, which the caller reports.
      if (suivante == 0 || cotes.size() == 4) return false;
      cotes.push_back(suivante);
      Marquer(suivante, point);
      const TLimite_de_zone_dao* s = g.limites->Limite(suivante);
      point = s->premier_point == point ? s->dernier_point : s->premier_point;
      courante = suivante;
    }
    return true;
  }

  // The limit after `courante` at `point`: the smallest turn to the right.
  std::int32_t Suivante(std::int32_t courante, std::int32_t point) const {
    double t0x = 0, t0y = 0;
    if (!Tangente_limite(*g.limites->Limite(courante), point, t0x, t0y)) return 0;
    auto courbes = g.courbes->Courbes_du_point(point);
    std::int32_t meilleure = 0;
    double produit = -1;
    for (std::int32_t k = 1; k <= courbes->nombre; ++k) {
      const TCourbe* c = courbes->Courbe(k);
      if (c->limite == courante || c->limite == 0) continue;
      double tx = 0, ty = 0;
      if (!c->Tangente(point, tx, ty)) continue;
      // Tangents leave the point, so t0 looks back along the current limit. Arriving eastwards, t0
      // is (-1, 0): north gives a negative product and straight on gives 0, so both are dropped;
      // south (0, -1) is kept with p = 0, and south-west, with p = 0.71, beats it.
      if (Produit_vectoriel_2d(t0x, t0y, tx, ty) <= 0) continue;
      const double p = Produit_scalaire_2d(t0x, t0y, tx, ty);
      if (p > produit) {
        produit = p;
        meilleure = c->limite;
      }
    }
    return meilleure;
  }

  bool Libre(std::int32_t l, std::int32_t depuis) const {
    const Entree& e = table[static_cast<std::size_t>(l)];
    return depuis == e.debut ? !e.direct : !e.inverse;
  }

 private:
  void Marquer(std::int32_t l, std::int32_t depuis) {
    Entree& e = table[static_cast<std::size_t>(l)];
    (depuis == e.debut ? e.direct : e.inverse) = true;
  }

  TGeometrie& g;
  std::vector<Entree>& table;
};

}  // namespace

TDetection_domaines Detecter_domaines(TGeometrie& g) {
  TDetection_domaines r;
  const TPoints& points = *g.points;
  for (std::int32_t p = 1; p <= points.nombre; ++p) {
    std::int32_t contour = 0, autres = 0;
    g.courbes->Compter_courbes_du_point(p, contour, autres);
    // A lone curve end is a fault, and outline curves must meet in twos: 2 outline and 1
    // construction curve pass, 1 and 2 do not. A point without curves passes.
    if (contour + autres == 1 || (contour != 0 && contour != 2)) r.points_en_defaut.push_back(p);
  }
  if (!r.points_en_defaut.empty()) {
    r.erreur = 1767;
    return r;
  }
  TLimites_des_zones_dao& L = *g.limites;
  if (!L.Construire()) {
    r.erreur = -1;
    return r;
  }
  std::vector<Entree> table(static_cast<std::size_t>(L.nombre) + 1);
  for (std::int32_t i = 1; i <= L.nombre; ++i) {
    TLimite_de_zone_dao* l = L.Limite(i);
    const TCourbe* c = l->Courbe_extreme(l->premier_point);
    table[static_cast<std::size_t>(i)] = {l->premier_point, l->dernier_point, c && c->Est_contour()};
    l->zone_1 = l->zone_2 = 0;
  }
  Traceur traceur(g, table);
  std::vector<std::int32_t> cotes;
  // One face per walked direction not yet taken by an earlier face.
  auto essayer = [&](std::int32_t l, std::int32_t a, std::int32_t b) {
    // A direction already walked belongs to a counted face, so it is a success, not a new zone.
    if (!traceur.Libre(l, a)) return true;
    if (!traceur.Tracer(l, a, b, cotes)) {
      r.cotes_en_defaut = cotes;
      r.erreur = -1;
      return false;
    }
    ++r.domaines;
    for (std::int32_t c : cotes) L.Limite(c)->Ajouter_zone(r.domaines);
    return true;
  };
  // Construction limits bound a face on each side, outline limits one face,
  // on the side where the walk can go on.
  for (std::int32_t i = 1; i <= L.nombre; ++i) {
    const Entree& e = table[static_cast<std::size_t>(i)];
    if (e.contour) continue;
    if (!essayer(i, e.debut, e.fin) || !essayer(i, e.fin, e.debut)) return r;
  }
  for (std::int32_t i = 1; i <= L.nombre; ++i) {
    const Entree& e = table[static_cast<std::size_t>(i)];
    if (!e.contour || e.direct || e.inverse) continue;
    // The walk needs a right turn at its far end. For a counter-clockwise square the first test
    // finds none at the end point, but the second does at the start point, so the limit is walked
    // backwards.
    if (traceur.Suivante(i, e.fin) != 0) {
      if (!essayer(i, e.debut, e.fin)) return r;
    } else if (traceur.Suivante(i, e.debut) != 0) {
      if (!essayer(i, e.fin, e.debut)) return r;
    } else {
      r.cotes_en_defaut.assign(1, i);
      r.erreur = -1;
      return r;
    }
  }
  return r;
}
