// Zone limits of the geometry: maximal chains of curves between corner
// points, the zones on their two sides, the mesh nodes at their ends and
// their "$limites de zones" block.

#include "plane/modeller/geometrie.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/maillage/maillage.h"

#include <cmath>
#include <vector>

// Cuts the curves into zone limits, ties them to mesh nodes and writes them out. Construire
// classes the points by the curves that meet there, then gives each chain between two limit ends a
// number, stored in the limite field of its curves. That field is the only link from limit to
// curves, and the chain is found again from it on demand. Creer_noeuds relies on the end points
// set by Construire, and Ecrire on the nodes it stores.
std::unique_ptr<TPolycourbe> TLimite_de_zone_dao::Courbes() const {
  auto chaine = std::make_unique<TPolycourbe>(geometrie);
  const TCourbes& courbes = *geometrie->courbes;
  std::int32_t p = premier_point;
  const TCourbe* derniere = nullptr;
  // Tested after the step, because a closed limit has the same first and last point and would
  // otherwise give an empty chain.
  do {
    TCourbe* suivante = nullptr;
    for (std::int32_t i = 1; i <= courbes.nombre && !suivante; ++i) {
      TCourbe* c = courbes.Courbe(i);
      if (c->limite != numero || c == derniere || chaine->Indice(c) != 0) continue;
      if (c->point_1 == p || c->point_2 == p) suivante = c;
    }
    if (!suivante) break;
    // Written into the curve itself, although the method is const: 1 when the chain runs from
    // point_1 to point_2, 2 when it runs back.
    suivante->sens = suivante->point_1 == p ? 1 : 2;
    p = suivante->sens == 1 ? suivante->point_2 : suivante->point_1;
    if (chaine->Ajouter(suivante) == 0) break;
    derniere = suivante;
  } while (p != dernier_point);
  return chaine;
}

// Rebuilds the whole chain at each call. Any point other than the first gives the last curve; on a
// closed limit the common end gives the first.
TCourbe* TLimite_de_zone_dao::Courbe_extreme(std::int32_t point) const {
  auto chaine = Courbes();
  if (chaine->nombre == 0) return nullptr;
  return point == premier_point ? chaine->Courbe(1) : chaine->Courbe(chaine->nombre);
}

// Once zone_1 is taken, a further call overwrites zone_2.
void TLimite_de_zone_dao::Ajouter_zone(std::int32_t zone) {
  if (zone_1 == 0) zone_1 = zone;
  else zone_2 = zone;
}

// Interior nodes are those whose code is the limit's number. They are listed by rising index from
// the first node and by falling index from the last, so their numbering must follow the limit's
// direction. Without a mesh only the two ends are returned.
std::unique_ptr<TEntiers> TLimite_de_zone_dao::Noeuds(std::int32_t depart) const {
  auto liste = std::make_unique<TEntiers>(1000);
  const TNoeuds* n = geometrie->maillage ? geometrie->maillage->noeuds.get() : nullptr;
  const bool du_premier = depart == premier_noeud;
  liste->Ajouter(du_premier ? premier_noeud : dernier_noeud);
  if (n) {
    if (du_premier) {
      for (std::int32_t i = 1; i <= n->nombre; ++i)
        if (n->Noeud_principal(i)->code == numero) liste->Ajouter(i);
    } else {
      for (std::int32_t i = n->nombre; i >= 1; --i)
        if (n->Noeud_principal(i)->code == numero) liste->Ajouter(i);
    }
  }
  liste->Ajouter(du_premier ? dernier_noeud : premier_noeud);
  return liste;
}

// ---------------------------------------------------------------- list

TLimites_des_zones_dao::TLimites_des_zones_dao(TGeometrie* g) : TObjets(30, 1500, 20), geometrie(g) {}

TLimites_des_zones_dao::~TLimites_des_zones_dao() = default;

void TLimites_des_zones_dao::Vider() {
  TObjets::Vider();
  // The groups are indexed by limit number and mean nothing once the limits are gone.
  groupes.reset();
}

TLimite_de_zone_dao* TLimites_des_zones_dao::Ajouter(std::int32_t p1, std::int32_t p2, bool contour) {
  auto* l = new TLimite_de_zone_dao(geometrie, nombre + 1, p1, p2);
  // An inner limit has the domain on both sides; the first side is filled at the end of
  // Construire.
  if (!contour) l->zone_2 = 1;
  if (TObjets::Ajouter(l) == 0) return nullptr;
  return l;
}

// The highest zone number in use, not a count of distinct zones: zones 1 and 3 alone give 3.
std::int32_t TLimites_des_zones_dao::Nombre_de_zones() const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TLimite_de_zone_dao* l = Limite(i);
    n = std::max({n, l->zone_1, l->zone_2});
  }
  return n;
}

bool TLimites_des_zones_dao::Construire() {
  Vider();
  TPoints& points = *geometrie->points;
  TCourbes& courbes = *geometrie->courbes;
  const std::int32_t np = points.nombre;
  // Points are numbered from 1, so entry 0 is unused.
  std::vector<std::int32_t> degre(static_cast<std::size_t>(np) + 1, 0);
  auto D = [&degre](std::int32_t p) -> std::int32_t& { return degre[static_cast<std::size_t>(p)]; };
  auto valide = [np](std::int32_t p) { return p >= 1 && p <= np; };
  for (std::int32_t p = 1; p <= np; ++p) {
    std::int32_t a = 0, b = 0;
    courbes.Compter_courbes_du_point(p, a, b);
    D(p) = a + b;
  }
  for (std::int32_t p = 1; p <= np; ++p) {
    // A free end must end a limit, so it is raised to the degree of a junction.
    if (D(p) == 1) D(p) = 3;
    if (D(p) == 2) {
      auto deux = courbes.Courbes_du_point(p);
      double t1x = 0, t1y = 0, t2x = 0, t2y = 0;
      // Where two curves run on smoothly their tangents at p are opposite and the dot product is
      // near -1. The margin 0.03 allows a turn of about 14 degrees: 10 degrees gives 0.015 and
      // passes, 20 degrees gives 0.06 and makes a corner.
      if (deux->nombre == 2 && deux->Courbe(1)->Tangente(p, t1x, t1y) && deux->Courbe(2)->Tangente(p, t2x, t2y) &&
          std::fabs(t1x * t2x + t1y * t2y + 1) > 0.03)
        D(p) = 3;
    }
    if (D(p) == 3) points.Point(p)->genre = 1;
    // Comes after the line above so that a smooth point of genre 2 ends a limit yet keeps its
    // genre.
    if (D(p) == 2 && points.Point(p)->genre == 2) D(p) = 3;
  }
  auto bout = [&](std::int32_t p) { return valide(p) && D(p) >= 3; };

  for (std::int32_t i = 1; i <= courbes.nombre; ++i) {
    TCourbe* c = courbes.Courbe(i);
    c->limite = 0;
    if (bout(c->point_1) && bout(c->point_2)) {
      TLimite_de_zone_dao* l = Ajouter(c->point_1, c->point_2, c->Est_contour());
      if (!l) return false;
      c->limite = l->numero;
    }
  }
  // Walks from p through the starting curve until a limit end or back to
  // the start, and appends the limit.
  auto suivre = [&](TCourbe* depart, std::int32_t debut, std::int32_t p) {
    // The number Ajouter will give at the end of the walk; no other limit may be added in between.
    const std::int32_t numero = nombre + 1;
    depart->limite = numero;
    TCourbe* courante = depart;
    while (!bout(p) && p != debut) {
      auto deux = courbes.Courbes_du_point(p);
      TCourbe* autre = nullptr;
      for (std::int32_t k = 1; k <= deux->nombre; ++k)
        if (deux->Courbe(k) != courante) autre = deux->Courbe(k);
      // No free curve leads on, so the limit ends at this point.
      if (!autre || autre->limite != 0) break;
      autre->limite = numero;
      p = autre->point_1 == p ? autre->point_2 : autre->point_1;
      courante = autre;
    }
    // The last curve walked decides for the whole limit whether it lies on the outline.
    return Ajouter(debut, p, courante->Est_contour()) != nullptr;
  };
  for (std::int32_t i = 1; i <= courbes.nombre; ++i) {
    TCourbe* c = courbes.Courbe(i);
    if (c->limite != 0 || !valide(c->point_1) || !valide(c->point_2)) continue;
    // The walk starts from the limit end and goes towards the smooth point, so that the chain is
    // followed over its full length.
    if (D(c->point_1) == 2 && bout(c->point_2)) {
      if (!suivre(c, c->point_2, c->point_1)) return false;
    } else if (bout(c->point_1) && D(c->point_2) == 2) {
      if (!suivre(c, c->point_1, c->point_2)) return false;
    }
  }
  // What remains is closed loops without any corner, begun at an end of their first curve. Run
  // earlier, this pass could start in the middle of an open chain.
  for (std::int32_t i = 1; i <= courbes.nombre; ++i) {
    TCourbe* c = courbes.Courbe(i);
    if (c->limite != 0 || !valide(c->point_1) || !valide(c->point_2)) continue;
    if (D(c->point_1) == 2 && D(c->point_2) == 2)
      if (!suivre(c, c->point_2, c->point_1)) return false;
  }
  // An outline limit thus has zone 1 on one side only, an inner one on both.
  for (std::int32_t i = 1; i <= nombre; ++i) Limite(i)->Ajouter_zone(1);
  return true;
}

void TLimites_des_zones_dao::Creer_noeuds() {
  TMaillage* m = geometrie->maillage;
  if (!m) return;
  const TPoints& points = *geometrie->points;
  std::vector<std::int32_t> noeud(static_cast<std::size_t>(points.nombre) + 1, 0);
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TLimite_de_zone_dao* l = Limite(i);
    // -1 marks a point that needs a node. Marking first gives one node per point, shared by the
    // limits that meet there.
    for (std::int32_t p : {l->premier_point, l->dernier_point})
      if (p >= 1 && p <= points.nombre) noeud[static_cast<std::size_t>(p)] = -1;
  }
  // Drops all the nodes of the mesh, not only those at limit ends.
  m->noeuds->Vider();
  for (std::int32_t p = 1; p <= points.nombre; ++p) {
    if (noeud[static_cast<std::size_t>(p)] == 0) continue;
    const TPoint* pt = points.Point(p);
    noeud[static_cast<std::size_t>(p)] = m->noeuds->Ajouter(new TNoeud(m, pt->x, pt->y, 0));
  }
  auto de = [&](std::int32_t p) { return (p >= 1 && p <= points.nombre) ? noeud[static_cast<std::size_t>(p)] : 0; };
  for (std::int32_t i = 1; i <= nombre; ++i) {
    TLimite_de_zone_dao* l = Limite(i);
    // An end point outside the list gets node 0.
    l->Fixer_noeuds(de(l->premier_point), de(l->dernier_point));
  }
  m->noeuds->Numeroter();
}

void TLimites_des_zones_dao::Ecrire(TFichier_texte& f) const {
  f.Ecrire_ligne("$limites de zones");
  f.Ecrire_ligne(Entier_en_texte_court(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TLimite_de_zone_dao* l = Limite(i);
    // Fixed columns of 3, 5, 5, 4, 4, 4, 5 and 5 characters; their order and widths are the file
    // format.
    f.Ecrire_ligne(Entier_en_champ(i, 3) + Entier_en_champ(l->premier_noeud, 5) + Entier_en_champ(l->dernier_noeud, 5) +
                   Entier_en_champ(l->divisions, 4) + Entier_en_champ(l->zone_1, 4) + Entier_en_champ(l->zone_2, 4) +
                   Entier_en_champ(l->premier_point, 5) + Entier_en_champ(l->dernier_point, 5));
  }
}
