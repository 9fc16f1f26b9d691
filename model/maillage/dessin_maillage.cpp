// Drawing of mesh nodes, elements and boundary sides in a drawing window.

#include "model/maillage/contours_maillage.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/maillage.h"
#include "model/maillage/noeuds_maillage.h"
#include "shell/fenetre_dessin.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

// Draws the mesh through the window's primitives, leaving out elements with no node in view. An
// element takes its closed outline either as it is or shrunk towards its centre, then strokes or
// fills it; a colour argument of 0 stands for the element's own colour. The list methods run over
// the elements, with a separate path for prints and exports that avoids tracing shared sides
// twice. Boundary sides are loaded from their work file for one drawing and dropped again.
bool TNoeud::Dans_fenetre(const TFenetre_dessin& fenetre) const { return fenetre.Code_region(x, y) == 0; }

void TNoeud::Dessiner(TFenetre_dessin& fenetre, HDC dc) const {
  fenetre.Marque(dc, 121, x, y, 0.5 * fenetre.Hauteur_caractere());
}

void TNoeuds::Dessiner_segment(TFenetre_dessin& fenetre, HDC dc, std::int32_t a, std::int32_t b,
                               std::int32_t code) const {
  const TNoeud* na = Noeud(a);
  const TNoeud* nb = Noeud(b);
  if (na != nullptr && nb != nullptr) fenetre.Segment(dc, code, na->x, na->y, nb->x, nb->y);
}

// ---------------------------------------------------------------- elements

bool TElement_maille::Visible(const TFenetre_dessin& fenetre) const {
  // The test looks at nodes alone: one node in the window is enough, and a node number that finds
  // no node is passed over.
  const std::int32_t n = Nombre_de_noeuds();
  for (std::int32_t i = 0; i < n; ++i)
    if (const TNoeud* p = maillage->noeuds->Noeud(noeuds[i]))
      if (p->Dans_fenetre(fenetre)) return true;
  return false;
}

void TElement_maille::Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code) const {
  if (!Visible(fenetre)) return;
  if (code == 0) code = Couleur();
  std::int32_t n;
  double xs[10], ys[10];
  Sommets(n, xs, ys);
  // Side i ends at point i + 1, so the outline needs n + 1 points, the last repeating the first.
  for (std::int32_t i = 0; i < n; ++i) fenetre.Segment(dc, code, xs[i], ys[i], xs[i + 1], ys[i + 1]);
  if (type_element == 14) Marquer_centre(fenetre, dc, 12);
}

void TElement_maille::Marquer_centre(TFenetre_dessin& fenetre, HDC dc, std::int32_t couleur) const {
  if (!Visible(fenetre)) return;
  // Couleur() gives a line code whose last digit is dropped to get the colour: 121 becomes 12, and
  // the mark below is drawn with 12 * 10 + 1 = 121.
  if (couleur == 0) couleur = Couleur() / 10;
  double xc, yc;
  Centre(xc, yc);
  fenetre.Marque(dc, couleur * 10 + 1, xc, yc, 0.6 * fenetre.Hauteur_caractere());
}

void TElement_maille::Sommets_reduits(const TFenetre_dessin& fenetre, std::int32_t& n, double (&xs)[10],
                                      double (&ys)[10]) const {
  double px[10], py[10];
  Sommets(n, px, py);
  // With fewer than three points there is no inside to shrink into, so the points are copied
  // unchanged, the closing one included.
  if (n < 3) {
    std::copy(px, px + n + 1, xs);
    std::copy(py, py + n + 1, ys);
    return;
  }
  double xc, yc;
  Centre(xc, yc);
  double d = 0.35 * fenetre.Hauteur_caractere();
  // Small elements take a smaller inset, so their outline does not turn over.
  const bool lineaire = type_element == 10 || type_element == 12;
  for (std::int32_t i = 0; i < n; ++i) {
    double mx, my;
    // Types 10 and 12 have their side middles computed from the corners; for the others, the
    // points at odd indices serve as side middles.
    if (lineaire) {
      mx = (px[i] + px[i + 1]) / 2;
      my = (py[i] + py[i + 1]) / 2;
    } else {
      if (i % 2 == 0) continue;
      mx = px[i];
      my = py[i];
    }
    const double r = std::hypot(mx - xc, my - yc);
    // The inset ends up at no more than half the distance from the centre to the nearest side
    // middle. With a character height of 10, d starts at 3.5; a middle 2 away from the centre
    // brings it down to 1.
    if (r < d) d = r / 2;
  }
  // Side i runs from point i to point i + 1, moved inwards by d.
  double ax[10], ay[10], ux[10], uy[10];
  for (std::int32_t i = 0; i < n; ++i) {
    const double dx = px[i + 1] - px[i], dy = py[i + 1] - py[i];
    const double l = std::hypot(dx, dy);
    // A side of zero length gets a zero direction instead of a division by zero; den is then 0
    // below and the point is used as it stands.
    ux[i] = l > 0 ? dx / l : 0;
    uy[i] = l > 0 ? dy / l : 0;
    // The shift goes to the left of the side's direction, which is inwards when the outline runs
    // counter-clockwise. With d = 1, the side (0, 0)-(4, 0) moves up to y = 1.
    ax[i] = px[i] - d * uy[i];
    ay[i] = py[i] + d * ux[i];
  }
  for (std::int32_t i = 0; i < n; ++i) {
    // Side a is the one that arrives at point i; for point 0 the modulo wraps round to the last
    // side, n - 1.
    const std::int32_t a = (i + n - 1) % n, b = i;
    // Point i is where the shifted sides a and b meet; sides in line meet
    // at the shifted point itself.
    const double den = ux[a] * uy[b] - uy[a] * ux[b];
    if (std::fabs(den) < 1e-9) {
      xs[i] = ax[b];
      ys[i] = ay[b];
    } else {
      // t is the distance along shifted side a to its crossing with b. On a square of side 4 with
      // d = 1, the corner (0, 0) has a starting at (1, 4) going down and b at (0, 1) going right:
      // t is 3 and the point is (1, 1).
      const double t = ((ax[b] - ax[a]) * uy[b] - (ay[b] - ay[a]) * ux[b]) / den;
      xs[i] = ax[a] + t * ux[a];
      ys[i] = ay[a] + t * uy[a];
    }
  }
  xs[n] = xs[0];
  ys[n] = ys[0];
}

void TElement_maille::Dessiner_reduit(TFenetre_dessin& fenetre, HDC dc, std::int32_t code) const {
  if (!Visible(fenetre)) return;
  if (code == 0) code = Couleur();
  std::int32_t n;
  double xs[10], ys[10];
  Sommets_reduits(fenetre, n, xs, ys);
  for (std::int32_t i = 0; i < n; ++i) fenetre.Segment(dc, code, xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void TElement_maille::Remplir_reduit(TFenetre_dessin& fenetre, HDC dc, std::int32_t couleur) const {
  if (!Visible(fenetre)) return;
  if (couleur == 0) couleur = Couleur() / 10;
  std::int32_t n;
  double xs[10], ys[10];
  Sommets_reduits(fenetre, n, xs, ys);
  fenetre.Polygone_plein(dc, couleur, couleur, n, xs, ys);
}

void TElement_maille::Dessiner_contour(TFenetre_dessin& fenetre, HDC dc, std::int32_t couleur) const {
  if (!Visible(fenetre)) return;
  if (couleur == 0) couleur = Couleur() / 10;
  std::int32_t n;
  double xs[10], ys[10];
  Sommets(n, xs, ys);
  fenetre.Polygone_plein(dc, couleur, couleur, n, xs, ys);
  // The outline comes after the fill, which would otherwise cover it.
  for (std::int32_t i = 0; i < n; ++i) fenetre.Segment(dc, 151, xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

void TElement_maille::Dessiner_rempli(TFenetre_dessin& fenetre, HDC dc, std::int32_t couleur,
                                      std::int32_t contour) const {
  if (!Visible(fenetre)) return;
  std::int32_t n;
  double xs[10], ys[10];
  Sommets(n, xs, ys);
  fenetre.Polygone_plein(dc, couleur, contour, n, xs, ys);
}

void TElements::Dessiner(TFenetre_dessin& fenetre, HDC dc) const {
  if (fenetre.Journal_ouvert || fenetre.Metafichier != nullptr) {
    // Each side once, however large the mesh: prints and exports keep
    // every side.
    std::unordered_set<std::uint64_t> traces;
    // The key keeps the direction of the side: 1, 2 gives 2^32 + 2, while 2, 1 gives 2^33 + 1. The
    // step through unsigned 32 bits stops a sign from spreading into the upper half.
    auto cle = [](std::int32_t p, std::int32_t q) {
      return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p)) << 32) | static_cast<std::uint32_t>(q);
    };
    for (std::int32_t i = 1; i <= nombre; ++i) {
      const TElement_maille* e = Element(i);
      // A skipped element records no side, so a visible neighbour still draws the side they share.
      if (!e->Visible(fenetre)) continue;
      std::int32_t n, liste[10];
      e->Noeuds_contour(n, liste);
      for (std::int32_t k = 0; k < n; ++k) {
        const std::int32_t p = liste[k], q = liste[k + 1];
        // Neighbours list a shared side in opposite directions, so the reversed key is the one to
        // look for. The side keeps the colour of the element that came first.
        if (traces.count(cle(q, p)) != 0) continue;
        traces.insert(cle(p, q));
        maillage->noeuds->Dessiner_segment(fenetre, dc, p, q, e->Couleur());
      }
    }
  } else {
    for (std::int32_t i = 1; i <= nombre; ++i) Element(i)->Dessiner(fenetre, dc, 0);
  }
  std::unordered_set<std::int32_t> marques;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TElement_maille* e = Element(i);
    if (e->type_element != 11 && e->type_element != 13 && e->type_element != 14) continue;
    // Every second node of these types is marked: 2, 4, 6 for type 11, and up to 8 for types 13
    // and 14. The set keeps a node shared by several elements from being marked again.
    const std::int32_t dernier = e->type_element == 11 ? 6 : 8;
    for (std::int32_t k = 2; k <= dernier; k += 2) {
      const std::int32_t noeud = e->noeuds[k - 1];
      if (!marques.insert(noeud).second) continue;
      if (const TNoeud* p = maillage->noeuds->Noeud(noeud)) p->Dessiner(fenetre, dc);
    }
  }
}

void TElements::Dessiner_reduits(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Element(i)->Dessiner_reduit(fenetre, dc, 0);
}

void TElements::Remplir_reduits(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Element(i)->Remplir_reduit(fenetre, dc, 0);
}

void TElements::Dessiner_contours(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Element(i)->Dessiner_contour(fenetre, dc, 0);
}

// ---------------------------------------------------------------- boundary sides

void TCote_element::Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code) const {
  maillage->noeuds->Dessiner_segment(fenetre, dc, noeuds[0], noeuds[1], code);
  // A three-node side is drawn as two straight strokes through its middle node.
  if (noeuds[2] != 0) maillage->noeuds->Dessiner_segment(fenetre, dc, noeuds[1], noeuds[2], code);
}

void TCote_element::Dessiner_noeuds(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= Nombre_de_noeuds(); ++i)
    if (const TNoeud* p = maillage->noeuds->Noeud(Noeud(i))) p->Dessiner(fenetre, dc);
}

void TContours::Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code) {
  // Mode 1 replaces whatever the list held with the outer sides. If the work file cannot be opened
  // the list stays empty and nothing is drawn.
  Charger(1);
  for (std::int32_t i = 1; i <= nombre; ++i) Cote(i)->Dessiner(fenetre, dc, code);
  Vider();
}

void TContours::Dessiner_noeuds(TFenetre_dessin& fenetre, HDC dc) {
  Charger(1);
  for (std::int32_t i = 1; i <= nombre; ++i) Cote(i)->Dessiner_noeuds(fenetre, dc);
  Vider();
}
