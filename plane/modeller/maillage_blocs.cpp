/*
 * Meshes each zone of the geometry as a regular grid of nodes cut into elements.
 * Preparer_maillage_blocs detects the zones, and Fixer_divisions_groupe can then change the
 * divisions along their limits. Mailler_par_blocs makes the nodes at the limit ends, those inside
 * the limits, then one grid per zone. A grid takes its border from the node chains of the limits,
 * so zones on both sides of a limit share its nodes; its inner nodes come from a cubic mapping of
 * the sides. The first refusal stops the run and leaves only the limit end nodes.
 */
#include "plane/modeller/maillage_blocs.h"

#include "plane/modeller/domaines_blocs.h"
#include "plane/modeller/geometrie.h"

#include "foundation/listes.h"
#include "foundation/textes.h"
#include "model/maillage/maillage.h"

#include <algorithm>
#include <memory>

namespace {

// Types 10 and 12 have corner nodes only (3 and 4); 11, 13 and 14 also have mid-side nodes (6, 8
// and 9 nodes in all), so their grids need two intervals per element side.
bool Quadratique(std::int32_t type) { return type != 10 && type != 12; }

void Echec(std::int32_t detail) { Message_erreur(Message_numero(295) + " [" + Message_numero(detail) + "]"); }

// The node list refuses by returning 0; the node is freed then.
std::int32_t Nouveau_noeud(TMaillage& m, TFenetre_dessin* fenetre, double x, double y, std::int32_t code) {
  auto* n = new TNoeud(&m, x, y, code);
  const std::int32_t i = m.noeuds->Ajouter(n);
  if (i != 0 && fenetre) n->Dessiner(*fenetre, nullptr);
  return i;
}

// The limit's node chain from the given corner, or nil when it is not
// as long as expected.
std::unique_ptr<TEntiers> Chaine(const TGeometrie& g, std::int32_t limite, std::int32_t coin, std::int32_t longueur) {
  const TLimite_de_zone_dao* l = g.limites->Limite(limite);
  // A chain can only be read from one of its two ends; the corner chosen fixes the direction in
  // which the nodes enter the grid.
  if (!l || (coin != l->premier_noeud && coin != l->dernier_noeud)) return nullptr;
  auto c = l->Noeuds(coin);
  if (c->nombre != longueur) return nullptr;
  return c;
}

// Intervals between nodes along a limit, not nodes: 4 divisions give 4 for type 12 and 8 for type
// 13. A missing limit gives 0, hence one node after the callers' + 1, which they refuse.
std::int32_t Divisions(const TGeometrie& g, std::int32_t limite, std::int32_t type) {
  const TLimite_de_zone_dao* l = g.limites->Limite(limite);
  return l ? l->Nombre_divisions() * (Quadratique(type) ? 2 : 1) : 0;
}

void Position(const TMaillage& m, std::int32_t noeud, double& x, double& y) {
  m.noeuds->Noeud_principal(noeud)->Coordonnees(x, y);
}

// Elements of the present meshing left under the Jacobian limit so that
// their nodes on curved limits keep their curve, and elements whose nodes
// had to leave it so as not to fold; told once at the end.
std::int32_t Elements_courbe_gardee = 0, Elements_courbe_quittee = 0;

// Makes an element, then corrects its shape; false stops the sub-domain.
bool Element(TFenetre_dessin* fenetre, TGeometrie& g, std::uint8_t type, std::initializer_list<std::int32_t> noeuds,
             std::int32_t zone) {
  TMaillage& m = *g.maillage;
  // Nine places hold the largest element, type 14; the places that a smaller type does not use
  // stay 0.
  std::int32_t n[9] = {};
  std::copy(noeuds.begin(), noeuds.end(), n);
  if (!m.elements->Ajouter_element(fenetre, type, n, zone)) {
    Echec(792);
    return false;
  }
  TCorrection_jacobien correction = TCorrection_jacobien::aucune;
  // The element just added is the last one, so the element count is its number.
  const bool ok = m.Corriger_jacobien(m.elements->nombre, g.parametres->limite_jacobien, &correction);
  if (correction == TCorrection_jacobien::courbe_gardee) ++Elements_courbe_gardee;
  if (correction == TCorrection_jacobien::courbe_quittee) ++Elements_courbe_quittee;
  return ok;
}

// The cells of one step cut into two triangles on their shorter diagonal.
bool Cellule_tri3(TFenetre_dessin* f, TGeometrie& g, const TGrille_blocs& G, std::int32_t a, std::int32_t b,
                  std::int32_t zone) {
  const TNoeuds& N = *g.maillage->noeuds;
  auto P = [&G](std::int32_t i, std::int32_t j) { return G.Noeud(i, j); };
  const double d1 = N.Distance(P(a, b), P(a + 1, b + 1));
  const double d2 = N.Distance(P(a + 1, b), P(a, b + 1));
  // The second diagonal must be shorter by at least 1e-5 to be taken. On a square cell both are
  // equal up to rounding, and the margin makes all such cells fall on the first diagonal instead
  // of varying at random.
  if (d2 + 1e-5 <= d1)
    return Element(f, g, 10, {P(a, b), P(a + 1, b), P(a, b + 1)}, zone) &&
           Element(f, g, 10, {P(a + 1, b), P(a + 1, b + 1), P(a, b + 1)}, zone);
  return Element(f, g, 10, {P(a, b), P(a + 1, b), P(a + 1, b + 1)}, zone) &&
         Element(f, g, 10, {P(a, b), P(a + 1, b + 1), P(a, b + 1)}, zone);
}

// A cell here spans two grid steps each way, nine nodes. Its centre (a + 1, b + 1) is the mid-side
// node of whichever diagonal is chosen, so both triangles share it. Nodes go round the triangle,
// corner and mid-side in turn, and a tie again takes the first diagonal.
bool Cellule_tri6(TFenetre_dessin* f, TGeometrie& g, const TGrille_blocs& G, std::int32_t a, std::int32_t b,
                  std::int32_t zone) {
  const TNoeuds& N = *g.maillage->noeuds;
  auto P = [&G](std::int32_t i, std::int32_t j) { return G.Noeud(i, j); };
  const double d1 = N.Distance(P(a, b), P(a + 2, b + 2));
  const double d2 = N.Distance(P(a + 2, b), P(a, b + 2));
  if (d2 + 1e-5 >= d1)
    return Element(f, g, 11, {P(a, b), P(a + 1, b), P(a + 2, b), P(a + 2, b + 1), P(a + 2, b + 2), P(a + 1, b + 1)},
                   zone) &&
           Element(f, g, 11, {P(a, b), P(a + 1, b + 1), P(a + 2, b + 2), P(a + 1, b + 2), P(a, b + 2), P(a, b + 1)},
                   zone);
  return Element(f, g, 11, {P(a, b), P(a + 1, b), P(a + 2, b), P(a + 1, b + 1), P(a, b + 2), P(a, b + 1)}, zone) &&
         Element(f, g, 11,
                 {P(a + 2, b), P(a + 2, b + 1), P(a + 2, b + 2), P(a + 1, b + 2), P(a, b + 2), P(a + 1, b + 1)}, zone);
}

}  // namespace

// Positions start at 0, meaning no node yet. The product is taken in 32 bits, so callers check it
// against taille_maximale in 64 bits before building a grid.
TGrille_blocs::TGrille_blocs(std::int32_t n1, std::int32_t n2)
    : N1(n1), N2(n2), cases(static_cast<std::size_t>(std::max(n1 * n2, 0)), 0) {}

bool Creer_noeuds_des_limites(TGeometrie& g, TFenetre_dessin* fenetre, std::int32_t type) {
  TMaillage& m = *g.maillage;
  const TLimites_des_zones_dao& L = *g.limites;
  for (std::int32_t i = 1; i <= L.nombre; ++i) {
    const TLimite_de_zone_dao* l = L.Limite(i);
    TPoints_2d liste(1000);
    liste.Fixer_parametre(std::clamp(l->Nombre_divisions() * (Quadratique(type) ? 2 : 1), 1, 1000));
    l->Discretiser_uniforme(liste);
    // The first and last points are skipped because Creer_noeuds has already put nodes at the
    // limit ends. With 3 divisions and a quadratic type the list has 7 points, and 5 nodes are
    // made here.
    for (std::int32_t k = 2; k < liste.nombre; ++k) {
      double x = 0, y = 0;
      liste.Point(k, x, y);
      // The limit's number is the code of its nodes; inner nodes of the grids get code 0.
      if (Nouveau_noeud(m, fenetre, x, y, i) == 0) return false;
    }
  }
  return true;
}

bool TGrille_blocs::Mailler_quadrangle(TFenetre_dessin* fenetre, TGeometrie& g, const TSous_domaine& d,
                                       std::int32_t type) {
  TMaillage& m = *g.maillage;
  const std::int32_t n1 = Divisions(g, d.cotes[0], type) + 1;
  const std::int32_t n2 = Divisions(g, d.cotes[1], type) + 1;
  // Opposite sides must agree, or a chain would not fit its grid row.
  if (n1 < 2 || n2 < 2 || static_cast<std::int64_t>(n1) * n2 > taille_maximale ||
      Divisions(g, d.cotes[2], type) + 1 != n1 || Divisions(g, d.cotes[3], type) + 1 != n2) {
    Echec(780);
    return false;
  }
  // Each chain is read so that its grid index rises: sides 1 and 4 from the first corner, side 2
  // from the second, side 3 backwards from the fourth. Starting side 3 at the third corner would
  // twist the grid.
  auto c1 = Chaine(g, d.cotes[0], d.sommets[0], n1);
  auto c2 = Chaine(g, d.cotes[1], d.sommets[1], n2);
  auto c3 = Chaine(g, d.cotes[2], d.sommets[3], n1);
  auto c4 = Chaine(g, d.cotes[3], d.sommets[0], n2);
  if (!c1 || !c2 || !c3 || !c4) {
    Echec(780);
    return false;
  }
  TGrille_blocs G(n1, n2);
  for (std::int32_t k = 1; k <= n1; ++k) {
    G.Definir(k, 1, c1->Valeur(k));
    G.Definir(k, n2, c3->Valeur(k));
  }
  for (std::int32_t k = 1; k <= n2; ++k) {
    G.Definir(1, k, c4->Valeur(k));
    G.Definir(n1, k, c2->Valeur(k));
  }
  // Corners, then two inner points per side from its first corner.
  double X[12], Y[12];
  // Places 0 to 3 hold the corners, 4 and 5 the inner points of side 1, up to 10 and 11 for side
  // 4. Unlike the chains, all sides run round the loop here, so side 3 goes from xi = 1/3 to -1/3;
  // xi_k and eta_k must keep this same order.
  for (int i = 0; i < 4; ++i) Position(m, d.sommets[i], X[i], Y[i]);
  for (int i = 0; i < 4; ++i)
    g.limites->Limite(d.cotes[i])
        ->Points_aux_tiers(d.sommets[i], X[4 + 2 * i], Y[4 + 2 * i], X[5 + 2 * i], Y[5 + 2 * i]);
  static const double xi_k[12] = {-1, 1, 1, -1, -1.0 / 3, 1.0 / 3, 1, 1, 1.0 / 3, -1.0 / 3, -1, -1};
  static const double eta_k[12] = {-1, -1, 1, 1, -1, -1, -1.0 / 3, 1.0 / 3, 1, 1, 1.0 / 3, -1.0 / 3};
  for (std::int32_t b = 2; b < n2; ++b)
    for (std::int32_t a = 2; a < n1; ++a) {
      // The eight-node element has no centre node. Cells start at odd indices, so their centres
      // are the positions where both indices are even; these stay 0 in the grid and no element
      // uses them.
      if (type == 13 && a % 2 == 0 && b % 2 == 0) continue;
      // Grid indices map evenly onto -1 to 1: with n1 = 5, a = 2 gives xi = -0.5.
      const double xi = -1 + (a - 1) * 2.0 / (n1 - 1), eta = -1 + (b - 1) * 2.0 / (n2 - 1);
      double x = 0, y = 0;
      for (int k = 0; k < 12; ++k) {
        double Nk;
        // Each function is 1 at its own support point and 0 at the eleven others. At a corner the
        // formula gives 2 * 2 * (18 - 10) / 32 = 1, and at a third point of a side 9 * 2 - 10 does
        // not arise, since 9 * (1/9 + 1) - 10 = 0 cancels it.
        if (k < 4) Nk = (1 + xi * xi_k[k]) * (1 + eta * eta_k[k]) * (9 * (xi * xi + eta * eta) - 10) / 32;
        else if (k < 6 || (k >= 8 && k < 10))
          Nk = 9 * (1 - xi * xi) * (1 + 9 * xi * xi_k[k]) * (1 + eta * eta_k[k]) / 32;
        else Nk = 9 * (1 - eta * eta) * (1 + 9 * eta * eta_k[k]) * (1 + xi * xi_k[k]) / 32;
        x += Nk * X[k];
        y += Nk * Y[k];
      }
      const std::int32_t n = Nouveau_noeud(m, fenetre, x, y, 0);
      if (n == 0) {
        Echec(780);
        return false;
      }
      G.Definir(a, b, n);
    }
  auto P = [&G](std::int32_t i, std::int32_t j) { return G.Noeud(i, j); };
  const std::int32_t z = d.zone;
  switch (type) {
    case 12:
      for (std::int32_t a = 1; a < n1; ++a)
        for (std::int32_t b = 1; b < n2; ++b)
          if (!Element(fenetre, g, 12, {P(a, b), P(a + 1, b), P(a + 1, b + 1), P(a, b + 1)}, z)) return false;
      return true;
    case 13:
    case 14:
      // Steps of 2 fit exactly because doubled divisions make n1 and n2 odd.
      for (std::int32_t a = 1; a <= n1 - 2; a += 2)
        for (std::int32_t b = 1; b <= n2 - 2; b += 2) {
          std::initializer_list<std::int32_t> bord = {P(a, b),         P(a + 1, b),     P(a + 2, b), P(a + 2, b + 1),
                                                      P(a + 2, b + 2), P(a + 1, b + 2), P(a, b + 2), P(a, b + 1)};
          const bool fait = type == 13 ? Element(fenetre, g, 13, bord, z)
                                       : Element(fenetre, g, 14,
                                                 {P(a, b), P(a + 1, b), P(a + 2, b), P(a + 2, b + 1), P(a + 2, b + 2),
                                                  P(a + 1, b + 2), P(a, b + 2), P(a, b + 1), P(a + 1, b + 1)},
                                                 z);
          if (!fait) return false;
        }
      return true;
    case 10:
      for (std::int32_t a = 1; a < n1; ++a)
        for (std::int32_t b = 1; b < n2; ++b)
          if (!Cellule_tri3(fenetre, g, G, a, b, z)) return false;
      return true;
    default:
      for (std::int32_t a = 1; a <= n1 - 2; a += 2)
        for (std::int32_t b = 1; b <= n2 - 2; b += 2)
          if (!Cellule_tri6(fenetre, g, G, a, b, z)) return false;
      return true;
  }
}

bool TGrille_blocs::Mailler_triangle(TFenetre_dessin* fenetre, TGeometrie& g, const TSous_domaine& d,
                                     std::int32_t type) {
  TMaillage& m = *g.maillage;
  const std::int32_t n = Divisions(g, d.cotes[0], type) + 1;
  // Every side must agree with the first, or the chains would not close the grid.
  if (n < 2 || static_cast<std::int64_t>(n) * n > taille_maximale || Divisions(g, d.cotes[1], type) + 1 != n ||
      Divisions(g, d.cotes[2], type) + 1 != n) {
    Echec(780);
    return false;
  }
  // Corners 1, 2 and 3 lie at (1, 1), (n, 1) and (1, n), and only positions with a + b <= n + 1
  // are used. Side 2 is the slanting edge a + b = n + 1, read from the third corner so that k = 1
  // falls on (1, n).
  auto c1 = Chaine(g, d.cotes[0], d.sommets[0], n);
  auto c2 = Chaine(g, d.cotes[1], d.sommets[2], n);
  auto c3 = Chaine(g, d.cotes[2], d.sommets[0], n);
  if (!c1 || !c2 || !c3) {
    Echec(780);
    return false;
  }
  TGrille_blocs G(n, n);
  for (std::int32_t k = 1; k <= n; ++k) {
    G.Definir(k, 1, c1->Valeur(k));
    G.Definir(1, k, c3->Valeur(k));
    G.Definir(k, n - k + 1, c2->Valeur(k));
  }
  double X[9], Y[9];
  for (int i = 0; i < 3; ++i) Position(m, d.sommets[i], X[i], Y[i]);
  for (int i = 0; i < 3; ++i)
    g.limites->Limite(d.cotes[i])
        ->Points_aux_tiers(d.sommets[i], X[3 + 2 * i], Y[3 + 2 * i], X[4 + 2 * i], Y[4 + 2 * i]);
  // The bounds keep a + b <= n, strictly inside the slanting edge. For n = 5 this gives (2, 2),
  // (2, 3) and (3, 2); for n = 3 there is no inner node.
  for (std::int32_t a = 2; a <= n - 2; ++a)
    for (std::int32_t b = 2; b <= n - a; ++b) {
      const double L2 = (a - 1.0) / (n - 1), L3 = (b - 1.0) / (n - 1), L1 = 1 - L2 - L3;
      const double L[3] = {L1, L2, L3};
      const double bulle = L1 * L2 * L3;
      double N[9];
      // The cubic triangle has a tenth, central point; its share is spread over the nine others by
      // the bulle terms. At the centroid each corner weighs -1/6 and each side point 1/4, which
      // still add up to 1.
      for (int i = 0; i < 3; ++i) N[i] = 0.5 * L[i] * (3 * L[i] - 1) * (3 * L[i] - 2) - 4.5 * bulle;
      // Side i runs from corner i to corner i + 1.
      for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        N[3 + 2 * i] = 4.5 * L[i] * L[j] * (3 * L[i] - 1) + 6.75 * bulle;
        N[4 + 2 * i] = 4.5 * L[j] * L[i] * (3 * L[j] - 1) + 6.75 * bulle;
      }
      double x = 0, y = 0;
      for (int k = 0; k < 9; ++k) {
        x += N[k] * X[k];
        y += N[k] * Y[k];
      }
      const std::int32_t i = Nouveau_noeud(m, fenetre, x, y, 0);
      if (i == 0) {
        Echec(780);
        return false;
      }
      G.Definir(a, b, i);
    }
  auto P = [&G](std::int32_t i, std::int32_t j) { return G.Noeud(i, j); };
  const std::int32_t z = d.zone;
  // A three-sided zone is always cut into triangles: types 10 and 12 give type 10, the others type
  // 11.
  if (!Quadratique(type)) {
    for (std::int32_t a = 1; a <= n - 2; ++a)
      for (std::int32_t b = 1; b <= n - a - 1; ++b)
        if (!Cellule_tri3(fenetre, g, G, a, b, z)) return false;
    // The cells along the slanting edge are only half inside, so each gives a single triangle.
    // With n = 5 there are 6 whole cells and 4 halves, 16 triangles in all.
    for (std::int32_t a = 1; a <= n - 1; ++a) {
      const std::int32_t b = n - a;
      if (!Element(fenetre, g, 10, {P(a, b), P(a + 1, b), P(a, b + 1)}, z)) return false;
    }
    return true;
  }
  for (std::int32_t a = 1; a <= n - 2; a += 2) {
    // As n and a are odd, b is even: the row of mid-side nodes. Corners are (a, b - 1), (a + 2, b
    // - 1) and (a, b + 1), the last two on the slanting edge.
    const std::int32_t b = n - a;
    if (!Element(fenetre, g, 11, {P(a, b - 1), P(a + 1, b - 1), P(a + 2, b - 1), P(a + 1, b), P(a, b + 1), P(a, b)}, z))
      return false;
  }
  if (n >= 4)
    for (std::int32_t a = 1; a <= n - 4; a += 2)
      for (std::int32_t b = 1; b <= n - a - 3; b += 2)
        if (!Cellule_tri6(fenetre, g, G, a, b, z)) return false;
  return true;
}

bool Mailler_par_blocs(TGeometrie& g, TFenetre_dessin* fenetre, std::int32_t type) {
  TMaillage& m = *g.maillage;
  m.Vider();
  // The end nodes must exist before the limits are filled and the chains read, and emptying the
  // mesh has just removed them.
  g.limites->Creer_noeuds();
  Elements_courbe_gardee = 0;
  Elements_courbe_quittee = 0;
  bool ok = Creer_noeuds_des_limites(g, fenetre, type);
  if (!ok) Echec(780);
  const std::int32_t zones = g.limites->Nombre_de_zones();
  for (std::int32_t k = 1; ok && k <= zones; ++k) {
    TSous_domaine d(&g, k);
    if (!d.valide) {
      // More than four sides, or sides that do not close.
      Message_erreur(Texte_domaine_non_ferme());
      ok = false;
      break;
    }
    ok = d.nombre_cotes == 4 ? TGrille_blocs::Mailler_quadrangle(fenetre, g, d, type)
                             : TGrille_blocs::Mailler_triangle(fenetre, g, d, type);
  }
  // A failure in a late zone also discards the zones already meshed, so no partial mesh remains.
  if (!ok) {
    m.elements->Vider();
    m.noeuds->Vider();
    g.limites->Creer_noeuds();
  }
  if (m.elements->nombre == 0) return false;
  const std::string limite = Format_reel_compact(10, 2, g.parametres->limite_jacobien);
  if (Elements_courbe_gardee > 0)
    Message_information(Message_formate(7800, Entier_en_texte_court(Elements_courbe_gardee), limite));
  if (Elements_courbe_quittee > 0)
    Message_information(Message_formate(7801, Entier_en_texte_court(Elements_courbe_quittee)));
  m.noeuds->Numeroter();
  m.Renumeroter();
  m.Numeroter_par_tranches();
  return true;
}

bool Preparer_maillage_blocs(TGeometrie& g, TDetection_domaines& detection) {
  g.maillage->Vider();
  detection = Detecter_domaines(g);
  if (!detection.Reussie()) return false;
  g.limites->Creer_noeuds();
  g.Grouper_limites();
  return true;
}

std::vector<std::int32_t> Fixer_divisions_groupe(TGeometrie& g, std::int32_t limite, std::int32_t n) {
  std::vector<std::int32_t> changees;
  TLimites_des_zones_dao& L = *g.limites;
  if (limite < 1 || limite > L.nombre || n < 1) return changees;
  // Groups count only while their list matches the limits one for one; otherwise, or in group 0,
  // the designated limit changes alone. With groups 1, 2, 1, 0, limit 1 changes limits 1 and 3,
  // and limit 4 only itself.
  const bool groupes = L.groupes && L.groupes->nombre == L.nombre;
  const std::int32_t groupe = groupes ? L.groupes->Valeur(limite) : 0;
  for (std::int32_t i = 1; i <= L.nombre; ++i)
    if (i == limite || (groupes && groupe != 0 && L.groupes->Valeur(i) == groupe)) {
      L.Limite(i)->Fixer_nombre_divisions(n);
      changees.push_back(i);
    }
  return changees;
}
