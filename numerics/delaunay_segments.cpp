// The mesher's boundary segments: building and checking them, chaining the
// contours and orienting them, forcing missing segments back by diagonal
// swaps, and deleting what lies outside the contours.
#include "numerics/delaunay.h"

#include "foundation/textes.h"
#include "model/sections/maillage_frontiere.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
// Packs two node numbers into one key that depends on their order. Est_segment sorts them first to
// ignore direction, while Supprimer_exterieur keeps the order to tell the two holders of a side
// apart.
std::int64_t Cle(std::int32_t a, std::int32_t b) {
  return (static_cast<std::int64_t>(a) << 32) | static_cast<std::uint32_t>(b);
}
}  // namespace

// The node list is borrowed from the owner, which must have created it before this constructor
// runs.
TSegments_frontiere::TSegments_frontiere(TTriangulation_de_Delaunay* proprietaire)
    : TObjets(100, maximum_absolu, 50), proprietaire(proprietaire), noeuds(proprietaire->noeuds.get()) {}

// Builds the segments, then rejects crossings, chains and orients the contours, and rejects nodes
// lying on a segment. Each failure is recorded in the owner's error state.
void TSegments_frontiere::Construire() {
  TElements_frontiere& elements = *proprietaire->frontiere->elements;
  for (int groupe = 0; groupe < 2; ++groupe) {
    for (std::int32_t i = 1; i <= elements.nombre; ++i) {
      const TElement_frontiere* e = elements.Element(i);
      // Flagged elements are taken in the first round and the rest in the second, so contour
      // segments fill positions 1 to nombre_segments_contour. The other methods rely on that
      // split.
      if ((e->drapeau != 0) != (groupe == 0)) continue;
      Ajouter(new TSegment_frontiere(e->Premier_noeud(), e->Noeud_milieu(), e->Dernier_noeud()));
    }
    if (groupe == 0) nombre_segments_contour = nombre;
  }

  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TSegment_frontiere* s = Segment(i);
    const TNoeud_Delaunay *a = noeuds->Noeud(s->a), *b = noeuds->Noeud(s->b);
    std::int32_t xmin = std::min(a->x, b->x), xmax = std::max(a->x, b->x);
    std::int32_t ymin = std::min(a->y, b->y), ymax = std::max(a->y, b->y);
    for (std::int32_t j = i + 1; j <= nombre; ++j) {
      const TSegment_frontiere* t = Segment(j);
      const TNoeud_Delaunay *c = noeuds->Noeud(t->a), *d = noeuds->Noeud(t->b);
      // A segment lying wholly on or beyond one side of the box cannot cross its interior, which
      // spares the four orientation tests.
      if ((c->x <= xmin && d->x <= xmin) || (c->x >= xmax && d->x >= xmax) || (c->y <= ymin && d->y <= ymin) ||
          (c->y >= ymax && d->y >= ymax))
        continue;
      std::int64_t oc = noeuds->Orientation(s->a, s->b, t->a);
      std::int64_t od = noeuds->Orientation(s->a, s->b, t->b);
      std::int64_t oa = noeuds->Orientation(t->a, t->b, s->a);
      std::int64_t ob = noeuds->Orientation(t->a, t->b, s->b);
      // Strictly opposite signs on both tests mean a true crossing. Segments that share an end
      // give a zero product and pass.
      if (oc * od < 0 && oa * ob < 0) {
        proprietaire->Erreur(1, Message_numero(1744));
        return;
      }
    }
  }

  if (nombre_segments_contour == 0) {
    // Without a contour there is no domain to keep.
    proprietaire->Erreur(1, Message_numero(0));
    return;
  }
  if (!Contours()) return;
  // Contours can return true after recording an area error, so the error state is checked as well.
  if (proprietaire->En_erreur()) return;

  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TSegment_frontiere* s = Segment(i);
    const TNoeud_Delaunay *a = noeuds->Noeud(s->a), *b = noeuds->Noeud(s->b);
    std::int32_t xmin = std::min(a->x, b->x), xmax = std::max(a->x, b->x);
    std::int32_t ymin = std::min(a->y, b->y), ymax = std::max(a->y, b->y);
    for (std::int32_t k = 1; k <= noeuds->nombre; ++k) {
      const TNoeud_Delaunay* n = noeuds->Noeud(k);
      if (n->type != 2 || k == s->a || k == s->b) continue;
      if (n->x < xmin || n->x > xmax || n->y < ymin || n->y > ymax) continue;
      // Zero orientation puts the node on the line through a and b, and the box test above has
      // already confined it between them.
      if (noeuds->Orientation(s->a, s->b, k) == 0) {
        proprietaire->Erreur(1, Message_numero(1745));
        return;
      }
    }
  }
}

// False when the contours cannot be formed; the error state then tells why.
bool TSegments_frontiere::Contours() {
  std::vector<std::int32_t> compte(static_cast<std::size_t>(noeuds->nombre) + 1, 0);
  for (std::int32_t i = 1; i <= nombre_segments_contour; ++i) {
    ++compte[static_cast<std::size_t>(Segment(i)->a)];
    ++compte[static_cast<std::size_t>(Segment(i)->b)];
  }
  for (std::size_t k = 1; k < compte.size(); ++k) {
    // A closed contour passes through each of its nodes with exactly two segment ends. A count of
    // 1 is an open end and 3 or more a branching, both refused before the chaining starts.
    if (compte[k] != 0 && compte[k] != 2) {
      proprietaire->Erreur(1, Message_formate(281, Entier_en_texte_court(compte[k]),
                                              Entier_en_texte_court(static_cast<std::int32_t>(k))));
      return false;
    }
  }

  // Chaining: each contour follows its end node through the unchained
  // segments, turning a segment round when it is met by its last node.
  std::vector<TSegment_frontiere*> chaine;
  std::vector<bool> pris(static_cast<std::size_t>(nombre_segments_contour) + 1, false);
  nombre_contours = 1;
  TSegment_frontiere* s = Segment(1);
  s->contour = 1;
  pris[1] = true;
  chaine.push_back(s);
  std::int32_t debut = s->a, fin = s->b;
  for (;;) {
    while (fin != debut) {
      std::int32_t trouve = 0;
      for (std::int32_t i = 1; i <= nombre_segments_contour && trouve == 0; ++i) {
        if (pris[static_cast<std::size_t>(i)]) continue;
        TSegment_frontiere* t = Segment(i);
        if (t->a == fin) {
          fin = t->b;
          trouve = i;
        } else if (t->b == fin) {
          // Turning the segment round makes it start where the chain stands, so a whole contour
          // runs in one direction.
          std::swap(t->a, t->b);
          fin = t->b;
          trouve = i;
        }
      }
      if (trouve == 0) {
        proprietaire->Erreur(1, Message_numero(0));
        return false;
      }
      pris[static_cast<std::size_t>(trouve)] = true;
      Segment(trouve)->contour = nombre_contours;
      chaine.push_back(Segment(trouve));
    }
    std::int32_t suivant = 0;
    // The next contour starts from the last segment not yet taken; when none is left, every
    // segment belongs to a contour.
    for (std::int32_t i = nombre_segments_contour; i >= 1 && suivant == 0; --i)
      if (!pris[static_cast<std::size_t>(i)]) suivant = i;
    if (suivant == 0) break;
    ++nombre_contours;
    s = Segment(suivant);
    s->contour = nombre_contours;
    pris[static_cast<std::size_t>(suivant)] = true;
    chaine.push_back(s);
    debut = s->a;
    fin = s->b;
  }
  // Positions follow the chain from here on, so each contour occupies consecutive places. The
  // chain holds every contour segment once, so none is lost in the rewriting.
  for (std::size_t i = 0; i < chaine.size(); ++i) Placer(static_cast<std::int32_t>(i) + 1, chaine[i]);

  std::vector<double> aires(static_cast<std::size_t>(nombre_contours) + 1, 0);
  std::int32_t plus_grand = 1;
  for (std::int32_t c = 1; c <= nombre_contours; ++c) {
    aires[static_cast<std::size_t>(c)] = Aire_contour(c);
    if (std::abs(aires[static_cast<std::size_t>(c)]) < 1e-6) proprietaire->Erreur(1, Message_numero(1743));
    if (std::abs(aires[static_cast<std::size_t>(c)]) > std::abs(aires[static_cast<std::size_t>(plus_grand)]))
      plus_grand = c;
  }
  // The contour of greatest area becomes number 1, the outer one. Labels and areas are exchanged
  // together, then the positions regrouped: with areas 4 and 100, contour 2 takes number 1.
  if (plus_grand != 1) {
    for (std::int32_t i = 1; i <= nombre_segments_contour; ++i) {
      TSegment_frontiere* t = Segment(i);
      if (t->contour == 1) t->contour = plus_grand;
      else if (t->contour == plus_grand) t->contour = 1;
    }
    std::swap(aires[1], aires[static_cast<std::size_t>(plus_grand)]);
    Placer_par_contour();
  }
  double trous = 0;
  for (std::int32_t i = 1; i <= nombre_segments_contour; ++i) {
    TSegment_frontiere* t = Segment(i);
    double a = aires[static_cast<std::size_t>(t->contour)];
    // The outer contour must have positive area and the others negative, which puts the domain on
    // the left of every contour segment. Supprimer_exterieur depends on this to tell inside from
    // outside.
    if ((t->contour == 1 && a < 0) || (t->contour > 1 && a > 0)) std::swap(t->a, t->b);
  }
  for (std::int32_t c = 2; c <= nombre_contours; ++c) trous += std::abs(aires[static_cast<std::size_t>(c)]);
  // The holes cannot cover more than the outer contour: an outer area of 100 with holes of 60 and
  // 50 is an error.
  if (std::abs(aires[1]) - trous < 0) proprietaire->Erreur(1, Message_numero(1743));
  return true;
}

// The sort must be stable: it groups the segments by contour while keeping the chained order
// within each one.
void TSegments_frontiere::Placer_par_contour() {
  std::vector<TSegment_frontiere*> ordre;
  for (std::int32_t i = 1; i <= nombre_segments_contour; ++i) ordre.push_back(Segment(i));
  std::stable_sort(ordre.begin(), ordre.end(),
                   [](const TSegment_frontiere* p, const TSegment_frontiere* q) { return p->contour < q->contour; });
  for (std::size_t i = 0; i < ordre.size(); ++i) Placer(static_cast<std::int32_t>(i) + 1, ordre[i]);
}

bool TSegments_frontiere::Extremite_contour(std::int32_t v) const {
  for (std::int32_t i = 1; i <= nombre_segments_contour; ++i)
    if (Segment(i)->a == v || Segment(i)->b == v) return true;
  return false;
}

bool TSegments_frontiere::Est_segment(std::int32_t u, std::int32_t v) const {
  // The pairs are rebuilt when the number of segments has changed. Exchanging a segment's ends
  // needs no rebuild, since the smaller node number comes first in the key.
  if (paires_comptees != nombre) {
    paires.Vider(static_cast<std::size_t>(nombre));
    dernier_noeud_segments = 0;
    for (std::int32_t i = 1; i <= nombre; ++i) {
      const TSegment_frontiere* s = Segment(i);
      paires.Fixer(Cle(std::min(s->a, s->b), std::max(s->a, s->b)), 1);
      dernier_noeud_segments = std::max({dernier_noeud_segments, s->a, s->b});
    }
    paires_comptees = nombre;
  }
  // Most sides asked about end at a refinement node, numbered after every
  // boundary node.
  if (std::max(u, v) > dernier_noeud_segments) return false;
  return paires.Trouver(Cle(std::min(u, v), std::max(u, v))) != 0;
}

double TSegments_frontiere::Aire_contour(std::int32_t c) const {
  double aire = 0;
  for (std::int32_t i = 1; i <= nombre_segments_contour; ++i) {
    const TSegment_frontiere* s = Segment(i);
    if (s->contour != c) continue;
    const TNoeud_Delaunay *a = noeuds->Noeud(s->a), *b = noeuds->Noeud(s->b);
    // Signed trapezoid under the side, positive in total for an anticlockwise contour. The unit
    // square from (0, 0) through (1, 0), (1, 1) and (0, 1) gets 1 from its top side and 0 from the
    // others.
    aire += -0.5 * static_cast<double>(b->x - a->x) * static_cast<double>(a->y + b->y);
  }
  return aire;
}

void TSegments_frontiere::Restaurer(bool contours) {
  std::int32_t premier = contours ? 1 : nombre_segments_contour + 1;
  std::int32_t dernier = contours ? nombre_segments_contour : nombre;
  for (std::int32_t i = premier; i <= dernier && !proprietaire->En_erreur(); ++i) {
    const TSegment_frontiere* s = Segment(i);
    // A segment counts as present here when a triangle holds it from a to b. Segments_manquants is
    // looser and accepts either direction.
    if (proprietaire->triangles->Triangle_par_arete(s->a, s->b) != 0) continue;
    TListe_triangles liste(proprietaire);
    liste.Forcer_segment(s->a, s->b);
  }
}

std::int32_t TSegments_frontiere::Segments_manquants(bool contours) const {
  std::int32_t premier = contours ? 1 : nombre_segments_contour + 1;
  std::int32_t dernier = contours ? nombre_segments_contour : nombre;
  std::int32_t manquants = 0;
  for (std::int32_t i = premier; i <= dernier; ++i) {
    const TSegment_frontiere* s = Segment(i);
    const TTriangles_Delaunay& t = *proprietaire->triangles;
    if (t.Triangle_par_arete(s->a, s->b) == 0 && t.Triangle_par_arete(s->b, s->a) == 0) ++manquants;
  }
  return manquants;
}

// ---------------------------------------------------------------- forcing

std::int32_t TTriangles_Delaunay::Triangle_de_depart(std::int32_t a, std::int32_t b) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TTriangle* t = Triangle(i);
    if (!t->A_sommet(a)) continue;
    std::int32_t p = 0, q = 0;
    t->Autres_sommets(a, p, q);
    // The segment leaves a through this triangle when the other two vertices lie strictly on
    // either side of the line. A vertex exactly on the line matches neither sign, so that triangle
    // is passed over.
    if (noeuds->Orientation(a, b, p) < 0 && noeuds->Orientation(a, b, q) > 0) return i;
  }
  return 0;
}

// Walks from a to b collecting the triangles crossed, then swaps diagonals so that triangles leave
// the list until two remain; the last swap makes their shared side the segment. With no starting
// triangle it returns without an error.
void TListe_triangles::Forcer_segment(std::int32_t a, std::int32_t b) {
  std::int32_t depart = table->Triangle_de_depart(a, b);
  if (depart == 0) return;
  TTriangle* t = table->Triangle(depart);
  Ajouter_position(t, depart);
  std::int32_t r = 0, l = 0;
  t->Autres_sommets(a, r, l);
  for (;;) {
    // The pair l, r is the side through which the segment leaves the current triangle; the
    // neighbour holds it in reverse. The new vertex then replaces whichever end lies on its own
    // side of the line.
    std::int32_t u = table->Triangle_par_arete(l, r);
    if (u == 0) {
      proprietaire->Erreur(1, Message_numero(1741));
      break;
    }
    TTriangle* tu = table->Triangle(u);
    Ajouter_position(tu, u);
    std::int32_t o = tu->Sommet_oppose(l, r);
    if (o == b) break;
    if (noeuds->Orientation(a, b, r) >= 0 || noeuds->Orientation(a, b, o) <= 0) r = o;
    else l = o;
  }
  if (nombre == 0) return;
  if (nombre > 2) {
    bool r1 = false, r2 = false;
    // Swaps at both ends of the list come first, repeated while either one shortens it.
    do {
      std::int32_t j = 2;
      r1 = nombre >= 2 && Echanger_entrees(1, j, a, b);
      r2 = false;
      if (nombre > 2) {
        j = nombre;
        r2 = Echanger_entrees(nombre - 1, j, a, b);
      }
    } while ((r1 || r2) && nombre != 2 && nombre >= 2);
    std::int32_t balayages = 0;
    while (nombre >= 3 && balayages < 200) {
      ++balayages;
      bool succes = false;
      std::int32_t k = 1;
      while (nombre > 2 && k <= nombre - 1) {
        std::int32_t j = k + 1;
        if (Echanger_entrees(k, j, a, b)) {
          succes = true;
          // A removal changes the neighbours in the list, so pairs already refused may now succeed
          // and the sweep starts again from the first.
          k = 1;
        } else {
          ++k;
        }
      }
      if (!succes && nombre >= 4) {
        // When no pair shortens the list, an inner diagonal is swapped anyway to change the
        // configuration. This alters the table's triangles in place rather than through Remplacer,
        // so the side index must be invalidated.
        Echanger_diagonale(noeuds, Triangle(2), Triangle(3));
        table->Invalider_aretes();
      }
    }
    // The limit of 200 sweeps guarantees an end; a list still longer than two is then reported as
    // an error.
    if (balayages >= 200 && nombre >= 3) proprietaire->Erreur(1, Message_numero(1741));
  }
  if (nombre == 2) Dernier_echange();
}

// Swaps on copies, then puts them in both the table and this list. Triangles that no longer
// straddle the line from a to b leave the list. True means that the list got shorter, not just
// that a swap took place.
bool TListe_triangles::Echanger_entrees(std::int32_t i, std::int32_t& j, std::int32_t a, std::int32_t b) {
  TTriangle* t1 = Triangle(i)->Copie();
  TTriangle* t2 = Triangle(j)->Copie();
  if (!Echanger_diagonale(noeuds, t1, t2)) {
    delete t1;
    delete t2;
    return false;
  }
  table->Remplacer(positions[static_cast<std::size_t>(i - 1)], t1);
  table->Remplacer(positions[static_cast<std::size_t>(j - 1)], t2);
  Placer(i, t1);
  Placer(j, t2);
  bool retire = false;
  if (t1->Du_meme_cote(a, b)) {
    Retirer(i);
    retire = true;
    // Removing entry i moves the later ones down by one, so j must follow its triangle; the caller
    // sees the change through the reference.
    if (j > i) --j;
  }
  if (t2->Du_meme_cote(a, b)) {
    Retirer(j);
    retire = true;
  }
  return retire;
}

void TListe_triangles::Dernier_echange() {
  TTriangle* t1 = Triangle(1)->Copie();
  TTriangle* t2 = Triangle(2)->Copie();
  if (Echanger_diagonale(noeuds, t1, t2)) {
    table->Remplacer(positions[0], t1);
    table->Remplacer(positions[1], t2);
    Placer(1, t1);
    Placer(2, t2);
  } else {
    delete t1;
    delete t2;
  }
}

// ---------------------------------------------------------------- outside

void TTriangles_Delaunay::Supprimer_exterieur() {
  std::int32_t premier = *std::min_element(noeuds->coins, noeuds->coins + 4);
  std::int32_t dernier = *std::max_element(noeuds->coins, noeuds->coins + 4);
  for (std::int32_t i = nombre; i >= 1; --i) {
    const TTriangle* t = Triangle(i);
    // The corner test is a range test, so the four corner nodes must have consecutive numbers.
    auto coin = [&](std::int32_t v) { return v >= premier && v <= dernier; };
    if (coin(t->v1) || coin(t->v2) || coin(t->v3)) Supprimer(i);
  }
  for (int c = 3; c >= 0; --c) Supprimer_noeud(noeuds->coins[c]);
  // At this level the triangulation keeps everything but the triangles touching the corners,
  // whatever the contours say.
  if (proprietaire->niveau == -2) return;

  // Each directed side is held by one triangle at most, so a map gives the
  // table scan's answer.
  std::unordered_map<std::int64_t, std::int32_t> par_arete;
  par_arete.reserve(static_cast<std::size_t>(nombre) * 3);
  for (std::int32_t i = nombre; i >= 1; --i) {
    const TTriangle* t = Triangle(i);
    par_arete[Cle(t->v1, t->v2)] = i;
    par_arete[Cle(t->v2, t->v3)] = i;
    par_arete[Cle(t->v3, t->v1)] = i;
  }
  auto tenant = [&](std::int32_t a, std::int32_t b) {
    auto it = par_arete.find(Cle(a, b));
    return it == par_arete.end() ? 0 : it->second;
  };
  // Flags per triangle: 0 undecided, 1 inside, 2 outside. The contour sides give the first flags,
  // which then spread from neighbour to neighbour.
  std::vector<std::uint8_t> drapeaux(static_cast<std::size_t>(nombre) + 1, 0);
  TSegments_frontiere& segments = *proprietaire->segments;
  for (std::int32_t i = 1; i <= segments.nombre_segments_contour; ++i) {
    const TSegment_frontiere* s = segments.Segment(i);
    std::int32_t t = tenant(s->a, s->b);
    if (t == 0) {
      proprietaire->Erreur(1, Message_numero(1742));
      return;
    }
    drapeaux[static_cast<std::size_t>(t)] = 1;
    // The reverse side can have no holder where the contour is already the edge of the
    // triangulation once the corner triangles are gone.
    std::int32_t u = tenant(s->b, s->a);
    if (u != 0) drapeaux[static_cast<std::size_t>(u)] = 2;
  }
  for (bool change = true; change;) {
    change = false;
    for (std::int32_t i = 1; i <= nombre; ++i) {
      std::uint8_t& d = drapeaux[static_cast<std::size_t>(i)];
      if (d != 0) continue;
      const TTriangle* t = Triangle(i);
      // Each side is listed reversed, which is how the neighbour across it holds it. Triangles
      // along a contour are flagged beforehand and are not revisited, so the spread stops at them.
      const std::int32_t cotes[3][2] = {{t->v2, t->v1}, {t->v3, t->v2}, {t->v1, t->v3}};
      for (const auto& c : cotes) {
        std::int32_t v = tenant(c[0], c[1]);
        if (v != 0 && drapeaux[static_cast<std::size_t>(v)] != 0) {
          d = drapeaux[static_cast<std::size_t>(v)];
          change = true;
          break;
        }
      }
    }
  }
  // Outside triangles go, and so do those no flag reached. Going backwards keeps the flags of the
  // lower positions matched to their triangles.
  for (std::int32_t i = nombre; i >= 1; --i)
    if (drapeaux[static_cast<std::size_t>(i)] != 1) Supprimer(i);
}
