// Cut lines through a mesh: the crossings of a straight segment with the
// element sides, and the walk along the boundary between two nodes.

#include "model/maillage/coupe_maillage.h"

#include "model/maillage/maillage.h"

#include <cmath>
#include <vector>

namespace {

// Builds a cut as a list of points by one of two routes. A straight cut intersects the segment
// with the sides of the sub-triangles of active elements. A contour cut walks along the outer
// segments from one node to another, then fills in lengths and elements from neighbouring points.
// Both routes share the limit of 200 points, and a cut left with fewer than 3 points is emptied
// with genre 0.
TSegment_coupe* Ajouter_point(TCoupe& coupe) {
  auto* point = new TSegment_coupe();
  return coupe.Ajouter(point) != 0 ? point : nullptr;
}

void Croiser_cote(const TMaillage& maillage, TCoupe& coupe, std::int32_t element, std::int32_t a, std::int32_t b) {
  if (coupe.Pleine()) return;
  for (std::int32_t i = 1; i <= coupe.nombre; ++i) {
    TSegment_coupe* p = coupe.Segment(i);
    // Neighbours run along a shared side in opposite directions, so a second visit shows up as b,
    // a. It completes the stored point instead of adding another; on a side between two
    // sub-triangles of one element, element_2 stays 0.
    if (p->noeud_1 == b && p->noeud_2 == a) {
      if (p->element_1 != element) p->element_2 = element;
      return;
    }
  }
  const TNoeud* na = maillage.noeuds->Noeud(a);
  const TNoeud* nb = maillage.noeuds->Noeud(b);
  if (na == nullptr || nb == nullptr) return;
  const double dx = coupe.x2 - coupe.x1, dy = coupe.y2 - coupe.y1;
  const double den = (nb->x - na->x) * dy - (nb->y - na->y) * dx;
  // A side parallel to the cut has no single crossing, and the divisions below would fail.
  if (std::fabs(den) <= 1e-8) return;
  // t is the position along the side and u the position along the cut. For the cut (0, 0)-(10, 0)
  // and the side (4, -1)-(4, 3), den is -40, t is 0.25, u is 0.4 and abscisse becomes 4.
  const double t = ((na->y - coupe.y1) * dx - (na->x - coupe.x1) * dy) / den;
  const double u = ((na->x - coupe.x1) * (na->y - nb->y) - (na->x - nb->x) * (na->y - coupe.y1)) / den;
  if (!(t > 1e-10 && t < 1 && u > 1e-10 && u < 1)) return;
  TSegment_coupe* p = Ajouter_point(coupe);
  if (p == nullptr) return;
  p->noeud_1 = a;
  p->noeud_2 = b;
  p->element_1 = element;
  p->element_2 = 0;
  p->parametre = t;
  p->abscisse = std::hypot(u * dx, u * dy);
}

}  // namespace

void Construire_coupe_droite(const TMaillage& maillage, TCoupe& coupe, bool& plein) {
  coupe.Vider();
  coupe.genre = 0;
  for (std::int32_t e = 1; e <= maillage.elements->nombre; ++e) {
    const TElement_maille* element = maillage.elements->Element(e);
    if (!element->Zone_active()) continue;
    std::int32_t n, t[8][4];
    element->Sous_triangles_noeuds(n, t);
    // Entry 3 of a row is read as the end of the third side, so each row must be a closed
    // triangle.
    for (std::int32_t k = 0; k < n; ++k)
      for (int s = 0; s < 3; ++s) Croiser_cote(maillage, coupe, e, t[k][s], t[k][s + 1]);
  }
  plein = coupe.Pleine();
  if (coupe.nombre < 3) coupe.Vider();
  else coupe.genre = 1;
}

namespace {

// One walk from noeud_debut; false (cut emptied) when it misses
// noeud_passage or cannot go on.
bool Parcourir(const TSegments_exterieurs& S, TCoupe& coupe, bool premier_sens) {
  coupe.Vider();
  std::int32_t deuxieme = 0, element = 0;
  for (std::int32_t i = 1; i <= S.nombre; ++i) {
    const TSegment_exterieur* s = S.Segment(i);
    if (premier_sens && s->noeud_1 == coupe.noeud_debut) deuxieme = s->noeud_2, element = s->element;
    if (!premier_sens && s->noeud_2 == coupe.noeud_debut) deuxieme = s->noeud_1, element = s->element;
  }
  if (deuxieme == 0) return false;
  auto ajouter = [&coupe](std::int32_t noeud, std::int32_t e) {
    TSegment_coupe* p = Ajouter_point(coupe);
    if (p == nullptr) return;
    p->noeud_1 = noeud;
    p->element_1 = e;
  };
  ajouter(coupe.noeud_debut, element);
  ajouter(deuxieme, element);
  bool passage = coupe.noeud_debut == coupe.noeud_passage || deuxieme == coupe.noeud_passage;
  std::int32_t precedent = coupe.noeud_debut, courant = deuxieme;
  while (courant != coupe.noeud_fin && !coupe.Pleine()) {
    bool avance = false;
    // The scan carries on from the new node, so one pass can advance several steps when segments
    // are stored in walking order. Comparing with precedent keeps the walk from turning back.
    for (std::int32_t i = 1; i <= S.nombre && courant != coupe.noeud_fin && !coupe.Pleine(); ++i) {
      const TSegment_exterieur* s = S.Segment(i);
      std::int32_t suivant = 0;
      if (s->noeud_2 == courant && s->noeud_1 != precedent) suivant = s->noeud_1;
      else if (s->noeud_1 == courant && s->noeud_2 != precedent) suivant = s->noeud_2;
      if (suivant == 0) continue;
      ajouter(suivant, s->element);
      passage = passage || suivant == coupe.noeud_passage;
      precedent = courant;
      courant = suivant;
      avance = true;
    }
    // An open chain: a whole scan that adds nothing ends the walk.
    if (!avance) {
      coupe.Vider();
      return false;
    }
  }
  if (!passage) coupe.Vider();
  return passage;
}

}  // namespace

void Construire_coupe_contour(TMaillage& maillage, TCoupe& coupe) {
  coupe.genre = 0;
  const auto S = maillage.contours->Cotes_exterieurs();
  // On the ring 1-2, 2-3, 3-4, 4-1, going from 1 to 3 through 4, the first walk gives 1, 2, 3 and
  // misses 4; the second gives 1, 4, 3.
  if (!Parcourir(*S, coupe, true) && !Parcourir(*S, coupe, false)) return;
  const std::int32_t n = coupe.nombre;
  double abscisse = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    TSegment_coupe* p = coupe.Segment(i);
    // The last point has no successor and takes the node before it. The search below accepts a
    // segment in either order, so it still finds the element.
    p->noeud_2 = i < n ? coupe.Segment(i + 1)->noeud_1 : coupe.Segment(i - 1)->noeud_1;
    if (i > 1) {
      double xa = 0, ya = 0, xb = 0, yb = 0;
      maillage.noeuds->Coordonnees_de_deux(coupe.Segment(i - 1)->noeud_1, p->noeud_1, xa, ya, xb, yb);
      abscisse += std::hypot(xb - xa, yb - ya);
    }
    p->abscisse = abscisse;
    p->parametre = 0;
    p->element_2 = 0;
    for (std::int32_t k = 1; k <= S->nombre; ++k) {
      const TSegment_exterieur* s = S->Segment(k);
      if ((s->noeud_1 == p->noeud_1 && s->noeud_2 == p->noeud_2) ||
          (s->noeud_1 == p->noeud_2 && s->noeud_2 == p->noeud_1)) {
        p->element_1 = s->element;
        break;
      }
    }
  }
  if (coupe.nombre < 3) coupe.Vider();
  else coupe.genre = 2;
}
