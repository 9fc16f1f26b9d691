// Mesh elements, their list, mid-side completion and the shape check.

#include "model/maillage/elements_maillage.h"

#include "model/maillage/maillage.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// Keeps mesh elements as node numbers plus a type code and answers geometric questions from them.
// Coordinates are looked up in the mesh's node list on each call, so a moved node counts at once.
// Local positions start from 1, while the noeuds array starts from 0. The list converts a record
// into a computing element, gives neighbouring six-node triangles one shared node per side, and
// runs the shape check, which moves nodes in the mesh and converts again until the element passes
// or the tries run out.
TElement_maille::TElement_maille(TMaillage* maillage, std::uint8_t type, std::int32_t region,
                                 const std::int32_t (&n)[9])
    : maillage(maillage), type_element(type), region(region) {
  std::copy(n, n + 9, noeuds);
}

std::int32_t TElement_maille::Nombre_de_noeuds() const {
  switch (type_element) {
    case 10: return 3;
    case 11: return 6;
    case 12: return 4;
    case 13: return 8;
    case 14: return 9;
    default: return 0;
  }
}

// A QUA8 counts eight nodes for computing but nine positions, because its sub-triangles all meet
// at the centre kept in the ninth place.
std::int32_t TElement_maille::Nombre_de_positions() const { return type_element == 13 ? 9 : Nombre_de_noeuds(); }

void TElement_maille::Coordonnees(Valeurs_nodales& xn, Valeurs_nodales& yn) const {
  const std::int32_t n = Nombre_de_positions();
  // A node number that the list does not resolve leaves its entries of xn and yn as the caller set
  // them.
  for (std::int32_t i = 0; i < n; ++i)
    if (const TNoeud* p = maillage->noeuds->Noeud(noeuds[i])) p->Coordonnees(xn[i], yn[i]);
}

bool TElement_maille::Zone_active() const { return maillage->zone_affichee == 0 || maillage->zone_affichee == zone; }

void TElement_maille::Noeuds_contour(std::int32_t& n, std::int32_t (&liste)[10]) const {
  // The centre of a QUA9 is not on the outline, so its count drops from 9 to 8; a TRI6 keeps all
  // six nodes, corners and mid-sides alternating.
  n = type_element == 14 ? 8 : Nombre_de_noeuds();
  std::copy(noeuds, noeuds + n, liste);
  liste[n] = noeuds[0];
}

void TElement_maille::Sommets(std::int32_t& n, double (&xs)[10], double (&ys)[10]) const {
  std::int32_t liste[10];
  Noeuds_contour(n, liste);
  // The bound includes n, so the closing copy of the first node gets coordinates too: a TRI3 fills
  // four points.
  for (std::int32_t i = 0; i <= n; ++i)
    if (const TNoeud* p = maillage->noeuds->Noeud(liste[i])) p->Coordonnees(xs[i], ys[i]);
}

void TElement_maille::Centre(double& xc, double& yc) const {
  xc = 0;
  yc = 0;
  const std::int32_t n = Nombre_de_noeuds();
  if (n == 0) return;
  for (std::int32_t i = 0; i < n; ++i)
    if (const TNoeud* p = maillage->noeuds->Noeud(noeuds[i])) {
      xc += p->x;
      yc += p->y;
    }
  xc /= n;
  yc /= n;
}

std::int32_t TElement_maille::Couleur() const {
  switch (zone) {
    case 1: return 101;
    case 2: return 111;
    case 3: return 121;
    case 4: return 91;
    default: return 141;
  }
}

void TElement_maille::Sous_triangles(std::int32_t& n, std::int32_t (&t)[8][4]) const {
  // Appends one closed triangle at index n and advances n, so n must be 0 before the first call.
  auto poser = [&t, &n](std::int32_t a, std::int32_t b, std::int32_t c) {
    t[n][0] = a, t[n][1] = b, t[n][2] = c, t[n][3] = a;
    ++n;
  };
  n = 0;
  switch (type_element) {
    case 10: poser(1, 2, 3); break;
    case 11:
      // Corners are 1, 3 and 5: three triangles each cut off one corner and the fourth joins the
      // mid-side nodes 2, 4 and 6.
      poser(1, 2, 6);
      poser(2, 3, 4);
      poser(4, 5, 6);
      poser(2, 4, 6);
      break;
    case 12:
      poser(1, 2, 3);
      poser(3, 4, 1);
      break;
    case 13:
    case 14:
      // Eight triangles fan out around position 9, one for each piece of the outline; the call
      // after the loop closes the turn from 8 back to 1.
      for (std::int32_t k = 1; k <= 7; ++k) poser(k, k + 1, 9);
      poser(8, 1, 9);
      break;
    default: break;
  }
}

void TElement_maille::Sous_triangles_noeuds(std::int32_t& n, std::int32_t (&t)[8][4]) const {
  Sous_triangles(n, t);
  // Replaces each local position by the mesh node number held there: position 4 reads noeuds[3].
  for (std::int32_t i = 0; i < n; ++i)
    for (auto& p : t[i]) p = noeuds[p - 1];
}

std::int32_t TElement_maille::Position_noeud(std::int32_t noeud) const {
  // Stays 0 when the node is not in the element; otherwise the result counts from 1, as in
  // Sous_triangles.
  std::int32_t position = 0;
  const std::int32_t n = Nombre_de_positions();
  for (std::int32_t i = 0; i < n; ++i)
    if (noeuds[i] == noeud) position = i + 1;
  return position;
}

// ---------------------------------------------------------------- TElement_cao

void TElement_cao::Corriger() {
  if (type_element != 11) return;
  // Each row holds the mid-side position, then the two corners of its side, counted from 1.
  constexpr std::int32_t cotes[3][3] = {{2, 1, 3}, {4, 3, 5}, {6, 5, 1}};
  for (const auto& c : cotes) {
    const std::int32_t m = c[0] - 1, a = c[1] - 1, b = c[2] - 1;
    const double mx = (x[a] + x[b]) / 2, my = (y[a] + y[b]) / 2;
    // A mid-side node 1.0 away from the middle ends up 0.9 away. The new place is also written to
    // the mesh node, which moves it for the elements sharing it.
    x[m] += (mx - x[m]) * 0.1;
    y[m] += (my - y[m]) * 0.1;
    if (maillage != nullptr)
      if (TNoeud* p = maillage->noeuds->Noeud(noeuds[m])) p->Definir_coordonnees(x[m], y[m]);
  }
}

// ---------------------------------------------------------------- TElements

TElements::TElements(TMaillage* maillage) : TObjets(1000, nombre_maximal, 1000), maillage(maillage) {}

std::int32_t TElements::Nombre_de_type(std::int32_t type) const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Element(i)->type_element == type) ++n;
  return n;
}

void TElements::Vers_element_plan(std::int32_t i, TElement_plan& E) const {
  const TElement_maille* e = Element(i);
  if (e == nullptr) return;
  E.numero = i;
  E.type_element = e->type_element;
  E.nombre_de_noeuds = e->Nombre_de_noeuds();
  E.zone = e->zone;
  E.attribut_epaisseur = e->attribut_epaisseur;
  E.attribut_materiau = e->attribut_materiau;
  E.region = e->region;
  std::copy(e->noeuds, e->noeuds + 9, E.noeuds);
  e->Coordonnees(E.x, E.y);
  E.type_de_probleme = maillage->Type_de_probleme;
  E.axisymetrique = Probleme_axisymetrique(E.type_de_probleme);
  // The table has entries 0 to 20, hence the bound. In an axisymmetric problem E.epaisseur is left
  // as it was.
  if (!E.axisymetrique && e->attribut_epaisseur <= 20) E.epaisseur = maillage->epaisseurs[e->attribut_epaisseur];
  E.materiau = maillage->Materiau(e->attribut_materiau);
}

void TElements::Vers_element_cao(std::int32_t i, TElement_cao& E) const {
  Vers_element_plan(i, E);
  E.maillage = maillage;
}

std::int32_t TElements::Element_du_cote(std::int32_t a, std::int32_t b) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    std::int32_t n, liste[10];
    Element(i)->Noeuds_contour(n, liste);
    // Both directions match, since neighbours may run a shared side in opposite ways.
    for (std::int32_t k = 0; k < n; ++k)
      if ((liste[k] == a && liste[k + 1] == b) || (liste[k] == b && liste[k + 1] == a)) return i;
  }
  return 0;
}

bool TElements::Ajouter_noeuds_milieux() {
  // Interior sides meet twice, once each way: a map from a side to the
  // later elements that run it gives the forward search's first match.
  constexpr std::int32_t cotes[3][3] = {{2, 1, 3}, {4, 3, 5}, {6, 5, 1}};
  // The key is directed, from start corner to end corner; the value lists the elements running
  // that side, with the row of cotes concerned.
  std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::pair<std::int32_t, int>>> cote;
  for (std::int32_t i = nombre; i >= 1; --i) {
    const TElement_maille* e = Element(i);
    for (int c = 0; c < 3; ++c) cote[{e->noeuds[cotes[c][1] - 1], e->noeuds[cotes[c][2] - 1]}].push_back({i, c});
  }
  std::vector<bool> en_attente(static_cast<std::size_t>(nombre) + 1, true);
  for (std::int32_t i = 1; i <= nombre; ++i) {
    TElement_maille* e = Element(i);
    for (int c = 0; c < 3; ++c) {
      const std::int32_t m = cotes[c][0] - 1;
      // A side that already has its node is skipped: it was given one beforehand or by an earlier
      // neighbour. Outer sides need theirs before the call, as they have no neighbour to be found.
      if (e->noeuds[m] != 0) continue;
      const std::int32_t a = e->noeuds[cotes[c][1] - 1], b = e->noeuds[cotes[c][2] - 1];
      const TNoeud* pa = maillage->noeuds->Noeud(a);
      const TNoeud* pb = maillage->noeuds->Noeud(b);
      if (pa == nullptr || pb == nullptr) return false;
      const std::int32_t k =
          maillage->noeuds->Ajouter(new TNoeud(maillage, (pa->x + pb->x) / 2, (pa->y + pb->y) / 2, 0));
      if (k == 0) return false;
      // Candidates are stored from the last element down: the back of the
      // list is the first in list order.
      std::int32_t voisin = 0;
      int cote_voisin = 0;
      // The neighbour runs the side the other way: if this element goes from 4 to 7, the search is
      // for 7 to 4.
      auto trouve = cote.find({b, a});
      if (trouve != cote.end()) {
        for (auto it = trouve->second.rbegin(); it != trouve->second.rend(); ++it)
          if (it->first > i && en_attente[static_cast<std::size_t>(it->first)]) {
            voisin = it->first;
            cote_voisin = it->second;
            break;
          }
      }
      if (voisin == 0) return false;
      // Both elements receive the same node number, which joins them along the side and makes the
      // neighbour skip it on its own turn.
      Element(voisin)->noeuds[cotes[cote_voisin][0] - 1] = k;
      e->noeuds[m] = k;
    }
    en_attente[static_cast<std::size_t>(i)] = false;
  }
  return true;
}

void TElements::Controler_elements(std::int32_t& mauvais, double limite) {
  mauvais = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    auto E = std::make_unique<TElement_cao>();
    Vers_element_cao(i, *E);
    double r_min, r_max;
    E->Extremes_nodaux(r_min, r_max);
    // Each correction leaves nine tenths of the offset, so thirty of them bring it down to about 4
    // percent (0.9 to the power 30).
    for (int essai = 0; essai < 30 && r_min < limite; ++essai) {
      E->Corriger();
      // The new element is filled from the mesh, where Corriger has just written the moved nodes.
      E = std::make_unique<TElement_cao>();
      Vers_element_cao(i, *E);
      E->Extremes_nodaux(r_min, r_max);
    }
    if (r_min < 1e-10) mauvais = i;
  }
}
