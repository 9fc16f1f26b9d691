// The mesher's refinement towards the sizes carried by the boundary nodes,
// then smoothing: nodes moved towards better shapes, nodes of three or four
// triangles removed, the longest side of poor triangles swapped.
#include "numerics/delaunay.h"

#include "foundation/textes.h"
#include "model/sections/maillage_frontiere.h"

#include <algorithm>
#include <cmath>

namespace {
// With the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// The value must fit 32 bits.
std::int32_t Arrondi(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

// The squared geometric mean of three sizes, in single precision.
float Moyenne_carree(double h1, double h2, double h3) {
  // The product is raised to the power 2/3 through logarithms: sizes 2, 4 and 8 give 64, then 16,
  // the square of their mean 4.
  float s = static_cast<float>(h1) * static_cast<float>(h2) * static_cast<float>(h3);
  return std::exp(2.0f * std::log(s) / 3.0f);
}

// The key is directed: a fills the high half and b the low one, so a side and its reverse differ.
// The unsigned cast keeps the sign of b from spilling over a.
std::int64_t Cle(std::int32_t a, std::int32_t b) {
  return (static_cast<std::int64_t>(a) << 32) | static_cast<std::uint32_t>(b);
}
}  // namespace

// The side must exceed 1.1 times the mean of its end sizes: with sizes 10 and 10, a length of 11
// is refused and 12 passes.
bool TSegments_interieurs::Assez_long(std::int32_t a, std::int32_t b) const {
  double ha = noeuds->Noeud(a)->taille, hb = noeuds->Noeud(b)->taille;
  return 0.55 * (ha + hb) < noeuds->Distance(a, b);
}

// Two triangles sharing a side hold it in opposite directions. The direction kept first shuts out
// the other through its key.
bool TSegments_interieurs::Accepte(std::int32_t a, std::int32_t b) const {
  return Assez_long(a, b) && cles.Trouver(Cle(b, a)) == 0;
}

// Takes ownership of the object, which must be a TSegment_interieur. A refused one is deleted
// here, so the caller must not use its pointer after a return of 0.
std::int32_t TSegments_interieurs::Ajouter(Classkelm* objet) {
  auto* s = static_cast<TSegment_interieur*>(objet);
  if (!Accepte(s->a, s->b)) {
    delete s;
    return 0;
  }
  std::int32_t i = TObjets::Ajouter(s);
  if (i > 0) cles.Fixer(Cle(s->a, s->b), 1);
  return i;
}

// Isolated nodes go in first, then triangle centres, then rounds that divide long sides and insert
// the new nodes until a round adds none or an insertion fails. A last pass of centres follows if
// all insertions succeeded.
void TTriangulation_de_Delaunay::Raffiner() {
  sortie->Ajouter_ligne(Message_numero(1753));
  TNoeuds_isoles& isoles = *frontiere->noeuds_isoles;
  for (std::int32_t i = 1; i <= isoles.nombre; ++i) {
    const TNoeud_isole* p = isoles.Noeud(i);
    std::int32_t ix = 0, iy = 0;
    noeuds->Vers_grille(p->x, p->y, ix, iy);
    // Type 3 keeps these nodes where they were asked for: the smoothing moves and removes nodes of
    // type 4 alone.
    std::int32_t k = noeuds->Ajouter(new TNoeud_Delaunay(ix, 3, iy));
    if (k == 0) continue;
    std::int32_t a = 0, b = 0;
    std::int32_t t = triangles->Triangle_contenant(ix, iy);
    if (t == 0) {
      t = triangles->Triangle_par_cote(ix, iy, a, b);
      if (t != 0 && segments->Est_segment(a, b)) t = 0;
    }
    if (t == 0) {
      // A point outside the domain would leave a node no element uses.
      noeuds->Supprimer(k);
      Erreur(1, Message_numero(1740));
      return;
    }
    const TTriangle* tr = triangles->Triangle(t);
    float s =
        Moyenne_carree(noeuds->Noeud(tr->v1)->taille, noeuds->Noeud(tr->v2)->taille, noeuds->Noeud(tr->v3)->taille);
    // The new size is the geometric mean of the corner sizes over this divisor: corners 2, 4 and 8
    // with a valeur of 2 give 4 / 2 = 2.
    double d = p->valeur > 0 ? p->valeur : 1;
    noeuds->Fixer_taille(k, std::sqrt(s) / d);
    if (!triangles->Inserer_noeud(k)) {
      Erreur(1, Message_numero(1740));
      return;
    }
    Ajouter_noeud_maillage(p->x, p->y);
  }
  Inserer_centres();
  if (En_erreur()) return;
  bool tous = true;
  bool ajoutes = false;
  // Masks and refused divisions are tied to node numbers and triangle positions, so those of an
  // earlier run must not be reused.
  cotes_longs_valides = false;
  divisions_vaines.Vider(0);
  nouvelles_vaines.clear();
  do {
    std::int32_t n0 = noeuds->nombre;
    triangles->Ranger(true);
    if (!Diviser_aretes()) return;
    ajoutes = noeuds->nombre > n0;
    // Diviser_aretes puts nodes in the list without touching the triangles. They must be inserted
    // here before the next round measures sides.
    for (std::int32_t k = n0 + 1; k <= noeuds->nombre && tous; ++k) tous = triangles->Inserer_noeud(k);
    if (ajoutes && tous) Afficher_nombres();
  } while (ajoutes && tous);
  if (tous) Inserer_centres();
  Afficher_nombres();
}

// The first loop adds nodes and the second inserts them, so every triangle is examined before the
// triangulation changes. Numbers above n0 identify the new nodes.
void TTriangulation_de_Delaunay::Inserer_centres() {
  std::int32_t n0 = noeuds->nombre;
  std::int32_t nt = triangles->nombre;
  for (std::int32_t i = 1; i <= nt; ++i) {
    const TTriangle* t = triangles->Triangle(i);
    const TNoeud_Delaunay *n1 = noeuds->Noeud(t->v1), *n2 = noeuds->Noeud(t->v2), *n3 = noeuds->Noeud(t->v3);
    double h1 = n1->taille, h2 = n2->taille, h3 = n3->taille;
    float s = Moyenne_carree(h1, h2, h3);
    // For an equilateral triangle of side L and uniform size h this asks 0.866 L² > 1.7 h², so L
    // above about 1.4 h. The negated form also skips a NaN.
    if (!(t->Double_aire() > 1.7 * s)) continue;
    // Each corner is weighted by the sizes of the other two, which pulls the point towards small
    // sizes: sizes 1, 1 and 2 give weights 3/8, 3/8 and 2/8.
    double somme = 2 * (h1 + h2 + h3);
    double w1 = (h2 + h3) / somme, w2 = (h1 + h3) / somme, w3 = (h1 + h2) / somme;
    double W = w1 + w2 + w3;
    std::int32_t X = Arrondi((n1->x * w1 + n2->x * w2 + n3->x * w3) / W);
    std::int32_t Y = Arrondi((n1->y * w1 + n2->y * w2 + n3->y * w3) / W);
    if (noeuds->Noeud_proche(X, Y) != 0) continue;
    std::int32_t k = noeuds->Ajouter(new TNoeud_Delaunay(X, 4, Y));
    if (k != 0) noeuds->Fixer_taille(k, std::sqrt(s));
  }
  for (std::int32_t k = n0 + 1; k <= noeuds->nombre; ++k) {
    if (!triangles->Inserer_noeud(k)) {
      Erreur(1, Message_numero(1740));
      return;
    }
  }
}

void TTriangulation_de_Delaunay::Cotes_longs() {
  TSegments_interieurs essai(noeuds.get());
  // A side no node divides in either direction (no point, or every point
  // refused before) changes nothing, kept or keeping out its reverse, and is
  // left out.
  double r = 0;
  auto vivant = [&](std::int32_t a, std::int32_t b) {
    return Divisions(a, b, r) > 0 && divisions_vaines.Trouver(Cle(a, b)) == 0;
  };
  // Bit k of the mask stands for the side from s[k] to s[k + 1]. The cycle repeats its first
  // vertex in s[3], which closes the third side.
  auto mettre = [&](std::int32_t i) {
    std::int32_t s[4];
    triangles->Triangle(i)->Sommets_cycle(s);
    std::uint8_t m = 0;
    for (int k = 0; k < 3; ++k)
      if (!segments->Est_segment(s[k], s[k + 1]) && essai.Assez_long(s[k], s[k + 1]) &&
          (vivant(s[k], s[k + 1]) || vivant(s[k + 1], s[k])))
        m |= static_cast<std::uint8_t>(1 << k);
    cotes_longs[static_cast<std::size_t>(i)] = m;
  };
  std::vector<std::int32_t> touchees;
  bool sures = triangles->Prendre_touches(touchees);
  cotes_longs.resize(static_cast<std::size_t>(triangles->nombre) + 1, 0);
  if (!cotes_longs_valides || !sures) {
    nouvelles_vaines.clear();
    for (std::int32_t i = 1; i <= triangles->nombre; ++i) mettre(i);
    cotes_longs_valides = true;
    return;
  }
  // The holders of sides found vain since the last pass are taken again.
  for (std::int64_t c : nouvelles_vaines) {
    std::int32_t a = static_cast<std::int32_t>(c >> 32), b = static_cast<std::int32_t>(c & 0xffffffff);
    // Both holders are needed, because each one's mask depends on the divisions of the side in
    // either direction.
    for (std::int32_t i : {triangles->Triangle_par_arete(a, b), triangles->Triangle_par_arete(b, a)})
      if (i != 0) touchees.push_back(i);
  }
  nouvelles_vaines.clear();
  for (std::int32_t i : touchees)
    if (i >= 1 && i <= triangles->nombre) mettre(i);
}

bool TTriangulation_de_Delaunay::Diviser_aretes() {
  // Only sides that pass the nodes' test can be kept, so the table's sides
  // are offered in its order from the positions holding one.
  Cotes_longs();
  TSegments_interieurs liste(noeuds.get());
  for (std::int32_t i = 1; i <= triangles->nombre; ++i) {
    std::uint8_t m = cotes_longs[static_cast<std::size_t>(i)];
    if (m == 0) continue;
    std::int32_t s[4];
    triangles->Triangle(i)->Sommets_cycle(s);
    for (int k = 0; k < 3; ++k)
      if ((m & (1 << k)) != 0 && liste.Accepte(s[k], s[k + 1])) liste.Ajouter(new TSegment_interieur(s[k], s[k + 1]));
  }
  // Nodes are only added here, so a division whose every point was refused
  // is refused again: it is not tried twice.
  for (std::int32_t i = 1; i <= liste.nombre && !En_erreur(); ++i) {
    const TSegment_interieur* c = liste.Segment(i);
    std::int64_t cle = Cle(c->a, c->b);
    if (divisions_vaines.Trouver(cle) != 0) continue;
    double r = 0;
    std::int32_t n = Divisions(c->a, c->b, r);
    std::int32_t avant = noeuds->nombre;
    if (n > 0 && r == 0) Division_uniforme(c->a, c->b, n);
    else if (n > 0) Division_geometrique(c->a, c->b, n, r);
    // The node count tells whether the division gave anything. A vain side is remembered for good,
    // and also queued so that the next Cotes_longs recomputes the masks of its holders.
    if (noeuds->nombre == avant) {
      divisions_vaines.Fixer(cle, 1);
      nouvelles_vaines.push_back(cle);
    }
  }
  return !En_erreur();
}

// Returns how many nodes to place between a and b, zero or less meaning none, and sets r to the
// ratio between successive steps, or to 0 for even spacing. Equal sizes of 10 over a length of 30
// give 60 / 20 - 1 = 2 nodes.
std::int32_t TTriangulation_de_Delaunay::Divisions(std::int32_t a, std::int32_t b, double& r) const {
  double ha = noeuds->Noeud(a)->taille, hb = noeuds->Noeud(b)->taille;
  double L = noeuds->Distance(a, b);
  r = 0;
  if (std::abs(hb - ha) < 0.0001) return Arrondi(2 * L / (ha + hb)) - 1;
  // This ratio makes steps growing geometrically from ha to hb fill L exactly. With ha = 1, hb = 8
  // and L = 6, rho is 14 / 7 = 2 and n is 3 - 2 = 1.
  double rho = (L + hb) / (L + ha);
  std::int32_t n = Arrondi(std::log(hb / ha) / std::log(rho) - 2);
  if (n > 0) {
    r = std::exp(std::log(hb / ha) / (n + 2));
    // A ratio this close to 1 would make the division by r - 1 in Division_geometrique unstable,
    // so even spacing is chosen.
    if (std::abs(r - 1) < 0.001) r = 0;
  }
  return n;
}

void TTriangulation_de_Delaunay::Division_uniforme(std::int32_t a, std::int32_t b, std::int32_t n) {
  const TNoeud_Delaunay *na = noeuds->Noeud(a), *nb = noeuds->Noeud(b);
  double h = (na->taille + nb->taille) / 2;
  double xa = na->x, ya = na->y, dx = nb->x - xa, dy = nb->y - ya;
  for (std::int32_t k = 1; k <= n && !En_erreur(); ++k) Ajouter_point(xa + dx * k / (n + 1), ya + dy * k / (n + 1), h);
}

void TTriangulation_de_Delaunay::Division_geometrique(std::int32_t a, std::int32_t b, std::int32_t n, double r) {
  const TNoeud_Delaunay *na = noeuds->Noeud(a), *nb = noeuds->Noeud(b);
  double ha = na->taille, hb = nb->taille;
  // The n + 1 steps ha·r, ha·r² and so on add up to c. As n was rounded, c can differ from L, and
  // the factor L / c stretches the steps to fit. For sizes 1 and 8, L = 6 and r = 2, the steps are
  // 2 and 4, and the node falls at 1/3 of the side.
  double c = (hb - r * ha) / (r - 1);
  if (std::abs(c) <= 1e-8) return;
  double L = noeuds->Distance(a, b);
  double xa = na->x, ya = na->y, dx = nb->x - xa, dy = nb->y - ya;
  double d = ha * r, s = 0;
  for (std::int32_t k = 1; k <= n && !En_erreur(); ++k) {
    s += d * (L / c) / L;
    // The node's size is the mean of the steps before and after it, d and r·d: steps 2 and 4 give
    // 3.
    Ajouter_point(xa + dx * s, ya + dy * s, (1 + r) * d / 2);
    d *= r;
  }
}

void TTriangulation_de_Delaunay::Ajouter_point(double x, double y, double h) {
  // A point too near an existing node is dropped without an error; Diviser_aretes sees it through
  // the unchanged node count.
  if (noeuds->Dans_une_taille(x, y)) return;
  std::int32_t k = noeuds->Ajouter(new TNoeud_Delaunay(Arrondi(x), 4, Arrondi(y)));
  if (k != 0) noeuds->Fixer_taille(k, h);
}

// ---------------------------------------------------------------- smoothing

void TTriangulation_de_Delaunay::Triangles_autour_noeuds(std::vector<std::int32_t>& debuts,
                                                         std::vector<std::int32_t>& boules) const {
  // Counted first, then filled in table order: one block, no list per node.
  std::int32_t n = noeuds->nombre;
  std::vector<std::uint8_t> mobile(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t v = 1; v <= n; ++v) mobile[static_cast<std::size_t>(v)] = noeuds->Noeud(v)->type == 4;
  debuts.assign(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t i = 1; i <= triangles->nombre; ++i) {
    const TTriangle* t = triangles->Triangle(i);
    for (std::int32_t v : {t->v1, t->v2, t->v3})
      if (mobile[static_cast<std::size_t>(v)]) ++debuts[static_cast<std::size_t>(v)];
  }
  // debuts[v - 1] is where node v's triangles start, from 1.
  std::int32_t debut = 1;
  // Counts become starts in place: the count of v is read before its slot is overwritten on the
  // next turn. Counts 3, 0, 4 give starts 1, 4, 4 and the end mark 8, so node 2 has an empty
  // range.
  for (std::int32_t v = 1; v <= n; ++v) {
    std::int32_t c = debuts[static_cast<std::size_t>(v)];
    debuts[static_cast<std::size_t>(v - 1)] = debut;
    debut += c;
  }
  debuts[static_cast<std::size_t>(n)] = debut;
  boules.assign(static_cast<std::size_t>(debut - 1), 0);
  // The fill advances this copy, leaving the starts intact for the caller.
  std::vector<std::int32_t> suivant(debuts.begin(), debuts.end());
  for (std::int32_t i = 1; i <= triangles->nombre; ++i) {
    const TTriangle* t = triangles->Triangle(i);
    for (std::int32_t v : {t->v1, t->v2, t->v3})
      if (mobile[static_cast<std::size_t>(v)])
        boules[static_cast<std::size_t>(suivant[static_cast<std::size_t>(v - 1)]++ - 1)] = i;
  }
}

// Nodes move in place, so each one sees the new positions of those before it. The lists stay valid
// because moving a node changes no triangle's vertices.
void TTriangulation_de_Delaunay::Passe_lissage(const std::vector<std::int32_t>& debuts,
                                               const std::vector<std::int32_t>& boules) {
  for (std::int32_t v = 1; v <= noeuds->nombre; ++v) {
    if (noeuds->Noeud(v)->type != 4) continue;
    std::int32_t d = debuts[static_cast<std::size_t>(v - 1)];
    std::int32_t f = debuts[static_cast<std::size_t>(v)];
    triangles->Lisser_noeud(v, boules.data() + (d - 1), f - d);
  }
}

void TTriangulation_de_Delaunay::Lisser() {
  std::int32_t p = niveau;
  if (p <= 0) return;
  noeuds->Invalider();
  triangles->Ranger();
  sortie->Ajouter_ligne(Message_numero(1754));
  std::vector<std::int32_t> debuts, boules;
  Triangles_autour_noeuds(debuts, boules);
  // Above level 2 one pass is held back for after the removals and swaps: level 3 makes two passes
  // here and one at the end.
  std::int32_t passes = p > 2 ? p - 1 : p;
  for (std::int32_t k = 0; k < passes; ++k) Passe_lissage(debuts, boules);

  // Triangle counts per node, kept up to date through the removals, so that
  // only the nodes of three or four triangles gather their ball.
  std::vector<std::int32_t> compte(static_cast<std::size_t>(noeuds->nombre) + 1, 0);
  for (std::int32_t i = 1; i <= triangles->nombre; ++i) {
    const TTriangle* t = triangles->Triangle(i);
    for (std::int32_t s : {t->v1, t->v2, t->v3}) ++compte[static_cast<std::size_t>(s)];
  }
  // Node numbers and positions stay those of the start until every ball
  // has been tried, in the same node order.
  triangles->Differer_retraits();
  for (std::int32_t v = 1; v <= noeuds->nombre; ++v) {
    std::int32_t c = compte[static_cast<std::size_t>(v)];
    if (noeuds->Noeud(v)->type != 4 || (c != 3 && c != 4)) continue;
    std::unique_ptr<TListe_triangles> boule = triangles->Triangles_autour(v);
    bool retire = false;
    if (boule->nombre == 4) retire = boule->Supprimer_noeud_4();
    else if (boule->nombre == 3) retire = boule->Supprimer_noeud_3();
    if (!retire) continue;
    const std::vector<std::int32_t>& P = boule->contour;
    if (P.size() == 3) {
      for (std::int32_t s : P) --compte[static_cast<std::size_t>(s)];
    } else {
      // The two outline nodes off the chosen diagonal lose a triangle.
      const TTriangle* t = triangles->Triangle(boule->positions[0]);
      // On the diagonal P[0]-P[2], those two nodes stay in two triangles each while P[1] and P[3]
      // drop from two to one; the other diagonal reverses the roles.
      bool diagonale_02 = t->A_sommet(P[0]) && t->A_sommet(P[2]);
      --compte[static_cast<std::size_t>(diagonale_02 ? P[1] : P[0])];
      --compte[static_cast<std::size_t>(diagonale_02 ? P[3] : P[2])];
    }
  }
  triangles->Appliquer_retraits();

  std::int32_t nt = triangles->nombre;
  for (std::int32_t i = 1; i <= nt && i <= triangles->nombre; ++i)
    if (triangles->Triangle(i)->Qualite() < 0.7) triangles->Echanger_plus_long_cote(i);

  if (p > 2) {
    // Removals and swaps have changed both numbering and neighbours, so the lists must be rebuilt
    // before nodes move again.
    Triangles_autour_noeuds(debuts, boules);
    Passe_lissage(debuts, boules);
  }
}

// Stops once the minimum is no longer above plancher. A result above plancher is exact; otherwise
// it merely shows that the floor was not beaten.
double TTriangles_Delaunay::Qualite_minimale(const std::int32_t* boule, std::int32_t n, double plancher) const {
  double q = 1;
  for (std::int32_t i = 0; i < n && q > plancher; ++i) q = std::min(q, Triangle(boule[i])->Qualite());
  return q;
}

// The target is the mean, over the ball, of the apexes of equilateral triangles built on the sides
// facing v. Each step towards it is kept if it raises the worst quality of the ball.
void TTriangles_Delaunay::Lisser_noeud(std::int32_t v, const std::int32_t* boule, std::int32_t n) {
  if (n < 3) return;
  TNoeud_Delaunay* noeud = noeuds->Noeud(v);
  double tx = 0, ty = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t p = 0, q = 0;
    Triangle(boule[i])->Autres_sommets(v, p, q);
    const TNoeud_Delaunay *np = noeuds->Noeud(p), *nq = noeuds->Noeud(q);
    double mx = (np->x + nq->x) / 2.0, my = (np->y + nq->y) / 2.0;
    // The apex lies to the left of p towards q, so their order matters: p (0, 0) and q (10, 0)
    // give (5, 8.66).
    tx += mx + 0.866025403784439 * -(nq->y - np->y);
    ty += my + 0.866025403784439 * (nq->x - np->x);
  }
  tx /= n;
  ty /= n;
  double q_meilleure = Qualite_minimale(boule, n);
  const std::int32_t ox = noeud->x, oy = noeud->y;
  std::int32_t bx = ox, by = oy;
  // Each fraction starts from the original position, not from the last candidate. After each turn
  // the node stands at the best position so far.
  for (double f : {1.0, 0.3, 0.15}) {
    noeud->x = Arrondi(ox + f * (tx - ox));
    noeud->y = Arrondi(oy + f * (ty - oy));
    // The best position again, or a worse triangle met: the candidate
    // cannot be kept, its exact minimum is not needed.
    if (noeud->x == bx && noeud->y == by) continue;
    double q = Qualite_minimale(boule, n, q_meilleure);
    if (q > q_meilleure) {
      q_meilleure = q;
      bx = noeud->x;
      by = noeud->y;
    } else {
      noeud->x = bx;
      noeud->y = by;
    }
  }
  // The circles depend on the node's position and are recomputed once, for the final one.
  if (bx != ox || by != oy)
    for (std::int32_t i = 0; i < n; ++i) Triangle(boule[i])->Cercle_circonscrit();
}

// Chains the cavity's sides end to start into a list of nodes, without repeating the first. A
// broken chain leaves the list short, which the callers detect by its size.
void TListe_triangles::Contour_cavite() {
  contour.clear();
  if (aretes->nombre == 0) return;
  contour.push_back(aretes->Arete(1)->de);
  contour.push_back(aretes->Arete(1)->vers);
  while (static_cast<std::int32_t>(contour.size()) < aretes->nombre) {
    bool trouve = false;
    for (std::int32_t i = 1; i <= aretes->nombre; ++i) {
      if (aretes->Arete(i)->de == contour.back()) {
        contour.push_back(aretes->Arete(i)->vers);
        trouve = true;
        break;
      }
    }
    if (!trouve) return;
  }
}

bool TListe_triangles::Supprimer_noeud_4() {
  Aretes_cavite();
  Contour_cavite();
  if (aretes->nombre != 4 || contour.size() != 4) return false;
  double q_ancienne = 1;
  for (std::int32_t i = 1; i <= nombre; ++i) q_ancienne = std::min(q_ancienne, Triangle(i)->Qualite());
  const std::int32_t* P = contour.data();
  TTriangle c[4] = {TTriangle(P[0], P[1], P[2], noeuds), TTriangle(P[2], P[3], P[0], noeuds),
                    TTriangle(P[0], P[1], P[3], noeuds), TTriangle(P[1], P[2], P[3], noeuds)};
  double q[4] = {c[0].Qualite(), c[1].Qualite(), c[2].Qualite(), c[3].Qualite()};
  int choix = -1;
  // Both triangles of a split must beat the worst of the old four. If the first split does, it
  // raises the bar: with 0.5 and 0.6 the second must exceed 0.5 twice to be preferred.
  if (q[0] > q_ancienne && q[1] > q_ancienne) {
    choix = 0;
    q_ancienne = std::min(q[0], q[1]);
  }
  if (q[2] > q_ancienne && q[3] > q_ancienne) choix = 2;
  if (choix < 0) return false;
  // Two of the four positions receive the new triangles, and the other two go along with the node.
  // Copies are handed over because the candidates are local and the table keeps what it is given.
  table->Remplacer(positions[0], c[choix].Copie());
  table->Remplacer(positions[1], c[choix + 1].Copie());
  table->Retirer_boule(positions[2], positions[3], noeud);
  return true;
}

// No quality is compared: three triangles round a node have a single replacement, their outline.
bool TListe_triangles::Supprimer_noeud_3() {
  Aretes_cavite();
  Contour_cavite();
  if (aretes->nombre != 3 || contour.size() != 3) return false;
  table->Remplacer(positions[0], new TTriangle(contour[0], contour[1], contour[2], noeuds));
  table->Retirer_boule(positions[1], positions[2], noeud);
  return true;
}

// The swap is tried on copies and kept if both new triangles beat the worse of the old pair.
// Otherwise the copies are deleted and the table is untouched.
void TTriangles_Delaunay::Echanger_plus_long_cote(std::int32_t i) {
  TTriangle* t = Triangle(i);
  std::int32_t k = 1;
  for (std::int32_t c = 2; c <= 3; ++c)
    if (t->Longueur_cote(c) > t->Longueur_cote(k)) k = c;
  std::int32_t s[4];
  t->Sommets_cycle(s);
  std::int32_t a = s[k - 1], b = s[k];
  if (proprietaire->segments->Est_segment(a, b)) return;
  // The neighbour holds the same side in the opposite direction; with none there is no diagonal to
  // swap.
  std::int32_t j = Triangle_par_arete(b, a);
  if (j == 0) return;
  TTriangle* u = Triangle(j);
  double q_min = std::min(t->Qualite(), u->Qualite());
  TTriangle* c1 = t->Copie();
  TTriangle* c2 = u->Copie();
  if (Echanger_diagonale(noeuds, c1, c2) && c1->Qualite() > q_min && c2->Qualite() > q_min) {
    Remplacer(i, c1);
    Remplacer(j, c2);
  } else {
    delete c1;
    delete c2;
  }
}
