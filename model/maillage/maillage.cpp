// The mesh model, its node orderings and the mesh generator's settings.

#include "model/maillage/maillage.h"

#include "foundation/geometrie_plane.h"
#include "foundation/installation.h"
#include "foundation/textes.h"
#include "model/structure/materiaux.h"
#include "model/maillage/renumerotation.h"
#include "model/sections/section_droite.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Holds the mesh with its lists and settings, and computes node orderings. An ordering only writes
// a rank into nouveau_numero of each node; the node list and the numbers stored in elements stay
// as they are. Ranks come from a sweep directed by two points, from slices along the longer
// extent, or from Renumeroter_si_rangs_invalides, which starts from the slices and keeps whichever
// graph ordering gives a smaller profile. The problem type tested here also decides whether
// elements receive a thickness.
bool Probleme_axisymetrique(std::int32_t type) { return type == 3 || type == 6; }

TMaillage::TMaillage() {
  noeuds = std::make_unique<TNoeuds>(this);
  elements = std::make_unique<TElements>(this);
  contours = std::make_unique<TContours>(this);
  limites_des_zones = std::make_unique<TLimites_des_zones>(this);
  grandeurs = std::make_unique<TGrandeur_elements>();
  reperes = std::make_unique<TChangements_repere_maillage>(this);
  // Comes last because it empties the lists through the pointers set above.
  Vider();
}

TMaillage::~TMaillage() {
  noeuds.reset();
  elements.reset();
  liste_supplementaire.reset();
  limites_des_zones.reset();
  contours.reset();
  grandeurs.reset();
  reperes.reset();
}

void TMaillage::Vider() {
  Effacer();
  Type_de_probleme = 0;
  noeuds->Vider();
  elements->Vider();
  // The constructor does not create this list, so it may be absent.
  if (liste_supplementaire) liste_supplementaire->Vider();
  degre = 1;
  nombre_de_structures = 1;
  zone_affichee = 0;
  std::fill(epaisseurs, epaisseurs + 21, 0.0);
  lettre_coupe = 64;
  limites_des_zones->Vider();
  contours->Vider();
  if (reperes) reperes->Vider();
}

const TMateriau* TMaillage::Materiau(std::int32_t k) const {
  // A number outside the table gives a null pointer, which callers must expect.
  return k >= 1 && k <= TMateriaux::nombre_materiaux ? Materiaux->Materiau(k) : nullptr;
}

void TMaillage::Ordonner_noeuds(std::int32_t mode, double x1, double y1, double x2, double y2) {
  if (elements->nombre == 0) return;
  const std::int32_t n = noeuds->nombre;
  // Rank 0 means not yet numbered: numeroter skips any node that already has a rank, so passes may
  // meet a node twice.
  for (std::int32_t i = 1; i <= n; ++i) noeuds->Noeud_principal(i)->nouveau_numero = 0;
  std::int32_t c = 0;
  auto numeroter = [&](TNoeud* p) {
    if (p->nouveau_numero == 0) p->nouveau_numero = ++c;
  };
  if (mode == 1) {
    // The centre Q lies on the line through both points, 1000 times their distance behind the
    // first. For (0,0) and (1,0) it is (-1000,0). Circles around it are almost straight across the
    // mesh, so the ranks advance from the first point towards the second.
    const double qx = 1001 * x1 - 1000 * x2, qy = 1001 * y1 - 1000 * y2;
    const double L = std::hypot(x2 - x1, y2 - y1);
    // The step shrinks with the square root of the node count: 100 nodes over a length of 10 give
    // 0.5.
    const double pas = L / std::sqrt(4.0 * n);
    double r = std::hypot(qx - x1, qy - y1);
    // This is the radius at which the circle reaches the second point. The sweep stops once past
    // it, and nodes further out are left to the closing loop.
    const double r_fin = L + r;
    // Coincident points give no step: the list order stands.
    while (pas > 0 && c < n) {
      r += pas;
      for (std::int32_t i = 1; i <= n && c < n; ++i) {
        TNoeud* p = noeuds->Noeud_principal(i);
        if (p->nouveau_numero == 0 && std::hypot(p->x - qx, p->y - qy) <= r) numeroter(p);
      }
      if (r > r_fin) break;
    }
  } else {
    // In the other mode rays turn around the second point, starting from the direction given by
    // the first.
    const double theta0 = Angle_polaire(x1 - x2, y1 - y2);
    // The 170 rays are about 2.1 degrees apart and bound 169 sectors; the gap between the last ray
    // and the first is left to the closing loop.
    const double delta = 2 * M_PI / 170;
    double ex[171], ey[171];
    for (int k = 1; k <= 170; ++k) {
      ex[k] = x2 + 1000 * std::cos(theta0 + (k - 1) * delta);
      ey[k] = y2 + 1000 * std::sin(theta0 + (k - 1) * delta);
    }
    // Sign of the line (P2, E) at a point.
    auto cote = [&](int k, double px, double py) { return (ex[k] - x2) * (py - y2) - (ey[k] - y2) * (px - x2); };
    for (int k = 2; k <= 170 && c < n; ++k) {
      for (std::int32_t i = 1; i <= n && c < n; ++i) {
        TNoeud* p = noeuds->Noeud_principal(i);
        if (p->nouveau_numero != 0) continue;
        // A node is in the sector when it lies on the same side of ray k - 1 as ray k, and on the
        // same side of ray k as ray k - 1. Zero counts as inside, so a node on a ray goes to the
        // first sector that touches it.
        const bool apres = cote(k - 1, p->x, p->y) * cote(k - 1, ex[k], ey[k]) >= 0;
        const bool avant = cote(k, p->x, p->y) * cote(k, ex[k - 1], ey[k - 1]) >= 0;
        if (apres && avant) numeroter(p);
      }
    }
  }
  // Nodes the sweep did not reach take the remaining ranks in list order, so every node ends with
  // a distinct rank from 1 to n.
  for (std::int32_t i = 1; i <= n; ++i) numeroter(noeuds->Noeud_principal(i));
}

void TMaillage::Numeroter_par_tranches() {
  const std::int32_t n = noeuds->nombre;
  if (n == 0) return;
  double dx, dy;
  noeuds->Limites(dx, dy);
  // Slicing across the longer extent puts fewer nodes in each slice, which keeps the ranks of
  // neighbours close.
  const bool selon_y = dy > dx;
  const double etendue = selon_y ? dy : dx;
  auto coordonnee = [&](std::int32_t i) {
    const TNoeud* p = noeuds->Noeud_principal(i);
    return selon_y ? p->y : p->x;
  };
  std::vector<std::int32_t> numero(static_cast<std::size_t>(n) + 1, 0);
  std::int32_t c = 0;
  if (etendue > 0) {
    // An extent of 60 gives slices 0.5 wide.
    const double pas = etendue / 120;
    // From the smallest coordinate rather than from 1e6, so that a mesh
    // lying above 1e6 does not sweep empty slices.
    double niveau = coordonnee(1);
    for (std::int32_t i = 2; i <= n; ++i) niveau = std::min(niveau, coordonnee(i));
    // The second test ends the loop when the step is too small to change niveau in floating point;
    // without it the loop would not finish.
    while (c < n && niveau + pas > niveau) {
      niveau += pas;
      for (std::int32_t i = 1; i <= n; ++i)
        if (numero[static_cast<std::size_t>(i)] == 0 && coordonnee(i) < niveau)
          numero[static_cast<std::size_t>(i)] = ++c;
    }
  }
  // All nodes at one point, or a step lost in rounding: the list order.
  for (std::int32_t i = 1; i <= n; ++i) {
    if (numero[static_cast<std::size_t>(i)] == 0) numero[static_cast<std::size_t>(i)] = ++c;
    noeuds->Noeud_principal(i)->nouveau_numero = numero[static_cast<std::size_t>(i)];
  }
}

namespace {

// Profile of the node order rang (rang[i - 1] the rank of node i): the sum
// over nodes of the distance to the lowest rank sharing an element.
std::int64_t Profil_rangs(const TElements& elements, std::int32_t n, const std::vector<std::int32_t>& rang) {
  std::vector<std::int32_t> bas(static_cast<std::size_t>(n) + 1);
  // Each rank starts as its own lowest neighbour, so a node without elements adds nothing to the
  // profile.
  for (std::int32_t k = 0; k <= n; ++k) bas[static_cast<std::size_t>(k)] = k;
  for (std::int32_t e = 1; e <= elements.nombre; ++e) {
    const TElement_maille* el = elements.Element(e);
    // Starts above any rank, so the first valid node of the element replaces it.
    std::int32_t m = n + 1;
    for (std::int32_t k = 0; k < el->Nombre_de_noeuds(); ++k)
      if (el->noeuds[k] >= 1 && el->noeuds[k] <= n) m = std::min(m, rang[static_cast<std::size_t>(el->noeuds[k] - 1)]);
    for (std::int32_t k = 0; k < el->Nombre_de_noeuds(); ++k)
      if (el->noeuds[k] >= 1 && el->noeuds[k] <= n) {
        const auto q = static_cast<std::size_t>(rang[static_cast<std::size_t>(el->noeuds[k] - 1)]);
        bas[q] = std::min(bas[q], m);
      }
  }
  std::int64_t profil = 0;
  // An element whose nodes have ranks 2, 5 and 9, taken alone, adds 0 + 3 + 7 = 10.
  for (std::int32_t k = 1; k <= n; ++k) profil += k - bas[static_cast<std::size_t>(k)];
  return profil;
}

}  // namespace

bool TMaillage::Renumeroter_si_rangs_invalides() {
  const std::int32_t n = noeuds->nombre;
  std::vector<bool> vu(static_cast<std::size_t>(n) + 1, false);
  bool valides = true;
  for (std::int32_t i = 1; i <= n && valides; ++i) {
    const std::int32_t r = noeuds->Noeud_principal(i)->nouveau_numero;
    // n ranks within 1 to n and without repeats use each value once, so the existing order is
    // complete and is kept.
    valides = r >= 1 && r <= n && !vu[static_cast<std::size_t>(r)];
    if (valides) vu[static_cast<std::size_t>(r)] = true;
  }
  if (valides) return false;
  // Every pair of nodes of an element is a neighbour pair.
  std::vector<std::int32_t> debut(static_cast<std::size_t>(n) + 1, 0);
  auto dans = [n](std::int32_t q) { return q >= 1 && q <= n; };
  for (std::int32_t e = 1; e <= elements->nombre; ++e) {
    const TElement_maille* el = elements->Element(e);
    std::int32_t m = 0;
    // Counts the element's nodes that exist in the list; each of them gains m - 1 neighbours, for
    // example 2 in a TRI3.
    for (std::int32_t k = 0; k < el->Nombre_de_noeuds(); ++k) m += dans(el->noeuds[k]) ? 1 : 0;
    for (std::int32_t k = 0; k < el->Nombre_de_noeuds(); ++k)
      if (dans(el->noeuds[k])) debut[static_cast<std::size_t>(el->noeuds[k])] += m - 1;
  }
  // Counts were stored one place further on, so running sums turn them into start offsets: counts
  // 2, 4, 2 become 0, 2, 6, 8. The neighbours of node i, counted from 0, lie from debut[i] up to
  // debut[i + 1].
  for (std::int32_t i = 0; i < n; ++i) debut[static_cast<std::size_t>(i) + 1] += debut[static_cast<std::size_t>(i)];
  std::vector<std::int32_t> voisins(static_cast<std::size_t>(debut.back()));
  // The next free slot of each node; a copy, because debut must keep the starts.
  std::vector<std::int32_t> place(debut.begin(), debut.end() - 1);
  for (std::int32_t e = 1; e <= elements->nombre; ++e) {
    const TElement_maille* el = elements->Element(e);
    for (std::int32_t a = 0; a < el->Nombre_de_noeuds(); ++a)
      for (std::int32_t b = 0; b < el->Nombre_de_noeuds(); ++b)
        if (a != b && dans(el->noeuds[a]) && dans(el->noeuds[b]))
          voisins[static_cast<std::size_t>(place[static_cast<std::size_t>(el->noeuds[a] - 1)]++)] = el->noeuds[b] - 1;
  }
  // Distinct pairs, for the reordering passes.
  TConnexions paires;
  bool toutes = true;
  for (std::int32_t i = 0; i < n && toutes; ++i) {
    auto a = voisins.begin() + debut[static_cast<std::size_t>(i)];
    auto b = voisins.begin() + debut[static_cast<std::size_t>(i) + 1];
    // Two nodes sharing several elements appear once per element; sorting brings the repeats
    // together so that unique can drop them.
    std::sort(a, b);
    const auto fin = std::unique(a, b);
    // Each pair is seen from both ends and is added only from the lower node, with numbers counted
    // from 1 again. The first refusal ends the collection.
    for (auto it = a; it != fin && toutes; ++it)
      if (*it > i) toutes = paires.Ajouter(new TConnexion(i + 1, *it + 1)) != 0;
  }
  // The mesh's own slices unless an ordering of the graph does better.
  Numeroter_par_tranches();
  std::vector<std::int32_t> choisi(static_cast<std::size_t>(n));
  for (std::int32_t i = 1; i <= n; ++i)
    choisi[static_cast<std::size_t>(i - 1)] = noeuds->Noeud_principal(i)->nouveau_numero;
  // The profile of the slices is the value the graph orderings have to beat.
  std::int64_t profil = Profil_rangs(*elements, n, choisi);
  std::vector<std::int32_t> autre(static_cast<std::size_t>(n));
  for (bool sloan : {false, true}) {
    if (sloan) Numeroter_sloan(n, debut, voisins, autre.data());
    else Numeroter_cuthill_mckee_inverse(n, debut, voisins, autre.data());
    const std::int64_t p = Profil_rangs(*elements, n, autre);
    // Strictly smaller: on a tie the earlier candidate stays, the slices first of all.
    if (p < profil) profil = p, choisi = autre;
  }
  // The passes only keep an order when its profile is no larger; past the
  // list's capacity they are left out.
  if (toutes && n > 0) {
    // Passes the chosen ranks in node order; they are copied back only when the call answers true.
    TEntiers numerotation(n);
    numerotation.Fixer_capacite(n);
    for (std::int32_t r : choisi) numerotation.Ajouter(r);
    if (::Renumeroter_noeuds(n, paires, numerotation))
      std::copy(numerotation.Donnees(), numerotation.Donnees() + n, choisi.begin());
  }
  for (std::int32_t i = 1; i <= n; ++i)
    noeuds->Noeud_principal(i)->nouveau_numero = choisi[static_cast<std::size_t>(i - 1)];
  return true;
}

// ---------------------------------------------------------------- TParametres_du_maillage

TParametres_du_maillage::TParametres_du_maillage() { Lire_ini(); }

// Also puts the fixed settings back to their starting values on each call; only the element count
// is read from the ini file.
void TParametres_du_maillage::Lire_ini() {
  type_element = 11;
  lissage = 3;
  reel_1 = 15.0;
  rapport = 1.3;
  limite_jacobien = 0.7;
  reel_2 = 0;
  par_nombre_elements = true;
  TFichier_ini ini(Fichier_ini_donnees());
  nombre_elements = ini.Lire_entier("maillage", "nelements", 300, 100, 3000);
}

void TSection_droite::Construire_maillage_frontiere(const TParametres_du_maillage& parametres,
                                                    TMaillage_frontiere& frontiere) const {
  // Only the element type and the element count go on to the overload; the other settings have no
  // part in the boundary mesh.
  Construire_maillage_frontiere(parametres.type_element, parametres.nombre_elements, frontiere);
}
