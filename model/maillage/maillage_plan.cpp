// The plane program's additions to the mesh: element geometry (volume,
// mass, side sag), mid-side and centre nodes, point location, statistics,
// the contour table, structure numbering, thicknesses, materials,
// symmetries tied to nodes and the Jacobian correction.

#include "model/maillage/contours_maillage.h"
#include "model/structure/element_fini.h"
#include "model/maillage/elements_maillage.h"
#include "model/structure/erreur_format.h"
#include "model/maillage/maillage.h"
#include "model/structure/materiaux.h"
#include "model/structure/symetries.h"

#include "foundation/geometrie_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "kernel/chemins.h"
#include "shell/fenetre_dessin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <unordered_map>
#include <vector>

// ---------------------------------------------------------------- plane element

void TElement_plan::Jacobien_inverse(double xi, double eta, double (&inverse)[4]) {
  Valeurs_nodales N, dxi, deta;
  Derivees_fonctions_de_forme(N, dxi, deta, xi, eta);
  // The earlier error code is set aside and cleared so that a failure of this Jacobian alone can
  // be recognised.
  const std::int32_t avant = erreur;
  erreur = 0;
  double d = 0, J[4];
  Jacobien(dxi, deta, d, J);
  // On failure the inverse is left untouched, so the caller must not read it unless it was filled
  // beforehand. An error raised by Jacobien stays in erreur; a zero determinant without an error
  // restores the earlier code.
  if (erreur != 0 || d == 0) {
    if (erreur == 0) erreur = avant;
    return;
  }
  erreur = avant;
  // Inverse of a 2 by 2 matrix stored by rows: swap the diagonal, negate the other two terms and
  // divide by the determinant. For J = (2, 0, 0, 4), d = 8 and the inverse is (0.5, 0, 0, 0.25).
  inverse[0] = J[3] / d;
  inverse[1] = -J[1] / d;
  inverse[2] = -J[2] / d;
  inverse[3] = J[0] / d;
}

// Interpolates the nodal x with the shape functions N; in an axisymmetric problem x is the
// distance to the axis.
double TElement_plan::Rayon_au_point(const Valeurs_nodales& N) const {
  double r = 0;
  for (std::int32_t k = 0; k < nombre_de_noeuds && k < 9; ++k) r += N[k] * x[k];
  return r;
}

// Sums weight, Jacobian determinant and thickness over the integration points. The number of
// points requested depends on the element type, and an unknown type sets error 279 and gives 0.
double TElement_plan::Volume() {
  std::int32_t n = 0;
  switch (type_element) {
    case 10: n = 1; break;
    case 11: n = 3; break;
    case 12: n = 4; break;
    case 13:
    case 14: n = 9; break;
    default: erreur = 279; return 0;
  }
  Points_regle Xi, Eta, Poids;
  // The count returned by the rule replaces the one requested and bounds the loop below.
  n = Points_integration(n, Xi, Eta, Poids);
  double f = epaisseur;
  double somme = 0;
  // The first point of non-positive Jacobian keeps its error: a folded
  // element has no volume to give, even where its other points are sound.
  erreur = 0;
  for (std::int32_t k = 0; k < n; ++k) {
    Valeurs_nodales N, dxi, deta;
    Derivees_fonctions_de_forme(N, dxi, deta, Xi[k], Eta[k]);
    const double d = Determinant_jacobien(dxi, deta);
    // In an axisymmetric problem the circumference at the point takes the place of the thickness,
    // so it must be recomputed at each point: a radius of 0.5 gives about 3.1416.
    if (axisymetrique) f = 2 * std::numbers::pi * Rayon_au_point(N);
    somme += Poids[k] * d * f;
  }
  return somme;
}

double TElement_plan::Masse() {
  // An element without material has zero density and so zero mass, but Volume still runs and can
  // still set erreur.
  const double rho = materiau ? materiau->propriete[2] : 0;
  return rho * Volume();
}

// Gives twice the largest ratio of sag to chord among the sides. For a side from (0,0) to (2,0)
// with its middle node at (1,0.1), the sag is 0.1, the ratio 0.05 and the result 0.1.
double TElement_plan::Fleche_des_cotes() const {
  if (type_element == 10 || type_element == 12) return 0;
  // The ninth node of type 14 is the centre, not on the outline, so only the first eight are
  // walked.
  std::int32_t n = type_element == 14 ? 8 : nombre_de_noeuds;
  if (n < 6) return 0;
  double X[10], Y[10];
  for (std::int32_t k = 0; k < n; ++k) {
    X[k] = x[k];
    Y[k] = y[k];
  }
  // Repeating the first node closes the outline, which lets the last side read its end at index n.
  X[n] = X[0];
  Y[n] = Y[0];
  double maximum = 0;
  for (std::int32_t k = 0; k + 2 <= n; k += 2) {
    const double dx = X[k + 2] - X[k], dy = Y[k + 2] - Y[k];
    const double corde = std::hypot(dx, dy);
    // A zero chord has no direction: its side counts as straight.
    if (corde < 1e-30) continue;
    // The cross product of the chord with the vector to the middle node, divided by the chord, is
    // the signed distance of that node from the chord.
    const double distance = ((X[k + 1] - X[k]) * dy - (Y[k + 1] - Y[k]) * dx) / corde;
    maximum = std::max(maximum, std::fabs(distance / corde));
  }
  return 2 * maximum;
}

// ---------------------------------------------------------------- nodes

bool TNoeud::Visible() const { return !maillage || maillage->zone_affichee == 0 || maillage->zone_affichee == marque; }

std::string TNoeud::Texte_coordonnees() const {
  const double f = Unites ? Unites->Facteur_longueur() : 1.0;
  const std::string unite = Unites ? Unites->Nom_longueur() : std::string("m");
  return Couper(
      " [ " + Format_reel_compact(12, 3, x / f) + " , " + Format_reel_compact(12, 3, y / f) + " " + unite + " ]", 80);
}

// ---------------------------------------------------------------- mesh element

void TElement_maille::Centre_pondere(double& xc, double& yc) const {
  // Corners weigh -0.25 and middle nodes 0.5, which sum to 1 over eight nodes. On a square of side
  // 2 from the origin, x gets -0.25 * 4 + 0.5 * 4 = 1, the true centre. The result is a centre
  // only when all eight nodes exist.
  xc = 0;
  yc = 0;
  for (std::int32_t k = 0; k < 8; ++k) {
    const TNoeud* n = maillage->noeuds->Noeud(noeuds[k]);
    if (!n) continue;
    const double w = (k % 2 == 0) ? -0.25 : 0.5;
    xc += w * n->x;
    yc += w * n->y;
  }
}

void TElement_maille::Creer_noeud_central() {
  if (type_element != 13) return;
  double xc, yc;
  Centre_pondere(xc, yc);
  auto* n = new TNoeud(maillage, xc, yc, 0);
  // The new node takes the zone of its element because TNoeud::Visible compares this mark with the
  // zone displayed.
  n->marque = zone;
  const std::int32_t numero = maillage->noeuds->Ajouter_noeud_supplementaire(n);
  n->nouveau_numero = numero;
  noeuds[8] = numero;
}

void TElement_maille::Placer_noeud_central() {
  if (type_element != 14) return;
  if (TNoeud* c = maillage->noeuds->Noeud(noeuds[8])) Centre_pondere(c->x, c->y);
}

namespace {
bool Quadratique(std::int32_t type) { return type == 11 || type == 13 || type == 14; }
}  // namespace

void TElement_maille::Placer_noeuds_milieux() {
  if (!Quadratique(type_element)) return;
  const std::int32_t n = type_element == 11 ? 6 : 8;
  // Middle nodes sit at odd positions between their two corners. The modulo closes the outline: in
  // a triangle, position 5 lies between positions 4 and 0.
  for (std::int32_t k = 1; k < n; k += 2) {
    TNoeud* m = maillage->noeuds->Noeud(noeuds[k]);
    const TNoeud* a = maillage->noeuds->Noeud(noeuds[k - 1]);
    const TNoeud* b = maillage->noeuds->Noeud(noeuds[(k + 1) % n]);
    // Only nodes with code 0 are moved; the others keep the place they were given.
    if (m && a && b && m->code == 0) Milieu(m->x, m->y, a->x, a->y, b->x, b->y);
  }
  // The centre is computed from the middle nodes, so it must come after them.
  Placer_noeud_central();
}

// Unlike Placer_noeuds_milieux, this straightens the sides of type 11 whatever the code of the
// middle node, curved limits included.
void TElement_maille::Ajuster_noeuds_milieux() {
  if (type_element != 11) return;
  for (std::int32_t k = 1; k < 6; k += 2) {
    TNoeud* m = maillage->noeuds->Noeud(noeuds[k]);
    const TNoeud* a = maillage->noeuds->Noeud(noeuds[k - 1]);
    const TNoeud* b = maillage->noeuds->Noeud(noeuds[(k + 1) % 6]);
    if (m && a && b) Milieu(m->x, m->y, a->x, a->y, b->x, b->y);
  }
}

// Moves each middle node by the fraction t of its way to the middle of the chord, and returns how
// many were held back on curves. With garder_courbes false none is held back and the result is 0.
std::int32_t TElement_maille::Rapprocher_noeuds_milieux(double t, bool garder_courbes) {
  if (!Quadratique(type_element)) return 0;
  const std::int32_t n = type_element == 11 ? 6 : 8;
  std::int32_t gardes = 0;
  for (std::int32_t k = 1; k < n; k += 2) {
    TNoeud* m = maillage->noeuds->Noeud(noeuds[k]);
    const TNoeud* a = maillage->noeuds->Noeud(noeuds[k - 1]);
    const TNoeud* b = maillage->noeuds->Noeud(noeuds[(k + 1) % n]);
    if (!m || !a || !b) continue;
    if (garder_courbes && m->code != 0) {
      // Off the chord by more than rounding: the limit is curved there.
      const double dx = b->x - a->x, dy = b->y - a->y;
      const double corde2 = dx * dx + dy * dy;
      // This cross product equals the distance from the chord times its length, so comparing it
      // with the squared chord tests a relative sag without a square root. A chord of 2 with a sag
      // of 0.001 gives 0.002 against 4e-9: curved.
      const double ecart = (m->x - a->x) * dy - (m->y - a->y) * dx;
      if (std::fabs(ecart) > 1e-9 * corde2) {
        ++gardes;
        continue;
      }
    }
    double xm, ym;
    Milieu(xm, ym, a->x, a->y, b->x, b->y);
    // With t = 0.1 each call leaves 90 % of the offset, so twenty calls leave about 12 % of it.
    m->x += t * (xm - m->x);
    m->y += t * (ym - m->y);
  }
  return gardes;
}

bool TElement_maille::Contient_point(double xp, double yp) const {
  std::int32_t n;
  double X[10], Y[10];
  Sommets(n, X, Y);
  double xmin = 1e10, ymin = 1e10, xmax = -1e10, ymax = -1e10;
  for (std::int32_t k = 0; k < n; ++k) {
    xmin = std::min(xmin, X[k]);
    xmax = std::max(xmax, X[k]);
    ymin = std::min(ymin, Y[k]);
    ymax = std::max(ymax, Y[k]);
  }
  // The bounding box rejects most far points cheaply before the side tests.
  if (xp < xmin || xp > xmax || yp < ymin || yp > ymax) return false;
  // The point must lie to the left of each side or on it, which requires counterclockwise vertices
  // and a list closed by Sommets, since index n is read. For the side (0,0) to (1,0), the point
  // (0.5,0.5) gives 0.5 and passes; a point on the outline gives 0 and also counts as inside.
  for (std::int32_t k = 0; k < n; ++k)
    if ((X[k] - xp) * (Y[k + 1] - yp) - (Y[k] - yp) * (X[k + 1] - xp) < 0) return false;
  return true;
}

// Each side is written as start, middle, end for the quadratic types and as start, end, 0 for the
// others. TContours::Construire uses that 0 to tell which slot holds the last node.
std::int32_t TElement_maille::Cotes_orientes(std::int32_t (&cotes)[4][3]) const {
  if (Quadratique(type_element)) {
    const std::int32_t n = type_element == 11 ? 6 : 8;
    for (std::int32_t k = 0; k < n / 2; ++k) {
      cotes[k][0] = noeuds[2 * k];
      cotes[k][1] = noeuds[2 * k + 1];
      cotes[k][2] = noeuds[(2 * k + 2) % n];
    }
    return n / 2;
  }
  const std::int32_t n = Nombre_de_noeuds();
  for (std::int32_t k = 0; k < n; ++k) {
    cotes[k][0] = noeuds[k];
    cotes[k][1] = noeuds[(k + 1) % n];
    cotes[k][2] = 0;
  }
  return n;
}

// ---------------------------------------------------------------- elements

bool TElements::Ajouter_element(TFenetre_dessin* fenetre, std::uint8_t type, const std::int32_t (&n)[9],
                                std::int32_t region) {
  auto* e = new TElement_maille(maillage, type, region, n);
  e->zone = 1;
  e->attribut_epaisseur = 11;
  e->attribut_materiau = 11;
  // The list must accept the element before its centre node is created, so a refusal adds no node
  // to the mesh.
  if (Ajouter(e) == 0) return false;
  if (type == 13) e->Creer_noeud_central();
  e->Placer_noeuds_milieux();
  if (fenetre) e->Dessiner(*fenetre, nullptr, 111);
  return true;
}

std::int32_t TElements::Element_au_point(double x, double y) const {
  // Points on a shared side belong to both elements, and the lower number wins. No match gives 0.
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Element(i)->Contient_point(x, y)) return i;
  return 0;
}

bool TElements::Materiau_utilise(std::int32_t m) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Element(i)->attribut_materiau == m) return true;
  return false;
}

bool TElements::Epaisseur_utilisee(std::int32_t e) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Element(i)->attribut_epaisseur == e) return true;
  return false;
}

void TElements::Ajuster_noeuds_milieux() {
  for (std::int32_t i = 1; i <= nombre; ++i) Element(i)->Ajuster_noeuds_milieux();
}

void TElements::Statistiques_qualite(double& minimum, double& maximum, double& moyenne) const {
  minimum = maximum = moyenne = 0;
  if (nombre == 0) return;
  // The minimum starts at 1 and the maximum at 0, so a quality above 1 never raises the minimum.
  minimum = 1.0;
  double somme = 0;
  TElement_cao E;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    Vers_element_cao(i, E);
    const double q = E.Qualite();
    minimum = std::min(minimum, q);
    maximum = std::max(maximum, q);
    somme += q;
  }
  moyenne = somme / nombre;
}

void TElements::Statistiques_jacobien(double& minimum, double& maximum, double& moyenne) const {
  minimum = maximum = moyenne = 0;
  if (nombre == 0) return;
  minimum = 1.0;
  double somme = 0;
  TElement_cao E;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    Vers_element_cao(i, E);
    double rmin = 0, rmax = 0;
    E.Extremes_nodaux(rmin, rmax);
    minimum = std::min(minimum, rmin);
    maximum = std::max(maximum, rmax);
    // The mean is taken over the lowest ratio of each element. Two elements with ranges 0.6 to 1.0
    // and 0.8 to 1.2 give a minimum of 0.6, a maximum of 1.2 and a mean of 0.7.
    somme += rmin;
  }
  moyenne = somme / nombre;
}

// ---------------------------------------------------------------- contours

bool TContours::Construire() {
  Vider();
  // Sides still waiting for their second element, by (start, last) node.
  std::unordered_map<std::uint64_t, std::vector<std::int32_t>> ouverts;
  // Packs two node numbers into one key, the first in the high half, so that (3, 7) and (7, 3)
  // differ. The cast through 32 unsigned bits keeps the sign of b out of the high half.
  auto cle = [](std::int32_t a, std::int32_t b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
  };
  std::vector<std::array<std::int32_t, 5>> cotes;
  const TElements& elements = *maillage->elements;
  for (std::int32_t e = 1; e <= elements.nombre; ++e) {
    std::int32_t c[4][3];
    const std::int32_t n = elements.Element(e)->Cotes_orientes(c);
    for (std::int32_t k = 0; k < n; ++k) {
      const std::int32_t a = c[k][0], b = c[k][1], d = c[k][2];
      const std::int32_t fin = d != 0 ? d : b;
      // Elements turning the same way run along their common side in opposite directions, so the
      // partner is looked up reversed. If element 1 opened 4 to 9, element 2 arrives with 9 to 4,
      // finds the key (4, 9) and is written as the second element of that record.
      auto it = ouverts.find(cle(fin, a));
      if (it != ouverts.end() && !it->second.empty()) {
        cotes[static_cast<std::size_t>(it->second.front())][4] = e;
        // A matched record no longer waits, so a third element on the same side opens a record of
        // its own.
        it->second.erase(it->second.begin());
        continue;
      }
      ouverts[cle(a, fin)].push_back(static_cast<std::int32_t>(cotes.size()));
      cotes.push_back({a, b, d, e, 0});
    }
  }
  std::FILE* f = Creer_flux_exclusif(Nom_fichier());
  if (f == nullptr) return false;
  bool ecrit = true;
  // Sides with a single element are written first and shared sides second. Cote_de_limite depends
  // on this order to stop early.
  for (int passe = 0; passe < 2; ++passe)
    for (const auto& r : cotes)
      if ((r[4] == 0) == (passe == 0)) ecrit = ecrit && std::fwrite(r.data(), sizeof(std::int32_t), 5, f) == 5;
  // The file is closed even after a failed write, and the result of closing counts because
  // buffered data may only fail then.
  return std::fclose(f) == 0 && ecrit;
}

void TContours::Charger_tous() {
  Vider();
  std::FILE* f = kelm_plateforme::Ouvrir_flux(Nom_fichier(), "rb");
  if (f == nullptr) return;
  std::int32_t r[5];
  // A record is five integers, three nodes then two elements, as Construire writes them. An
  // incomplete record at the end is dropped.
  while (std::fread(r, sizeof(std::int32_t), 5, f) == 5) {
    auto* cote = new TCote_element(maillage);
    std::copy(r, r + 3, cote->noeuds);
    std::copy(r + 3, r + 5, cote->elements);
    if (Ajouter(cote) == 0) break;
  }
  std::fclose(f);
}

// Loads the whole side file, searches it and empties the list again, so the contour list is empty
// on return whatever it held before. No match gives 0 with direction 0.
std::int32_t TContours::Cote_de_limite(std::int32_t a, std::int32_t b, std::int32_t& direction) {
  Charger_tous();
  std::int32_t resultat = 0;
  direction = 0;
  for (std::int32_t i = 1; i <= nombre && resultat == 0; ++i) {
    const TCote_element* c = Cote(i);
    // The limit sides come first in the file, so the first side with a second element ends the
    // search.
    if (c->Element(2) != 0) break;
    const std::int32_t n = c->Nombre_de_noeuds();
    // Only neighbouring nodes match. On a side running 4, 5, 9, the pair 4, 5 gives direction 1
    // and the pair 9, 5 gives direction 2, while 4, 9 matches nothing.
    for (std::int32_t k = 1; k < n && resultat == 0; ++k)
      if (c->Noeud(k) == a && c->Noeud(k + 1) == b) {
        resultat = c->Element(1);
        direction = 1;
      }
    for (std::int32_t k = n; k > 1 && resultat == 0; --k)
      if (c->Noeud(k) == a && c->Noeud(k - 1) == b) {
        resultat = c->Element(1);
        direction = 2;
      }
  }
  Vider();
  return resultat;
}

// ---------------------------------------------------------------- mesh

char TMaillage::Nom_axe_1() const {
  if (Type_de_probleme == 11) return 'y';
  return Axisymetrique() ? 'r' : 'x';
}

char TMaillage::Nom_axe_2() const { return (Type_de_probleme == 11 || Axisymetrique()) ? 'z' : 'y'; }

char TMaillage::Nom_axe_3() const { return Axisymetrique() ? 't' : 'z'; }

// Spreads a number from element to element through shared nodes; one common node is enough to
// connect them. Zone 0 means not yet numbered and other zones are left alone, so renumbering the
// whole mesh needs zones cleared to 0 beforehand.
void TMaillage::Renumeroter() {
  nombre_de_structures = 0;
  const std::int32_t nn = noeuds->nombre;
  if (nn == 0) return;
  const std::int32_t ne = elements->nombre;
  // Elements by node, for the elements still to number.
  std::vector<std::int32_t> debut(static_cast<std::size_t>(nn) + 2, 0);
  auto valide = [nn](std::int32_t n) { return n >= 1 && n <= nn; };
  for (std::int32_t e = 1; e <= ne; ++e) {
    const TElement_maille* el = elements->Element(e);
    if (el->zone != 0) continue;
    for (std::int32_t k = 0; k < el->Nombre_de_noeuds(); ++k)
      if (valide(el->noeuds[k])) ++debut[static_cast<std::size_t>(el->noeuds[k]) + 1];
  }
  // The running sum turns counts into starts: the elements of node n occupy debut[n] up to debut[n
  // + 1], excluded. If node 1 has two elements and node 2 has one, the starts are 0, 2 and 3. This
  // is why counts go in at n + 1 and the table has nn + 2 entries.
  for (std::size_t i = 1; i < debut.size(); ++i) debut[i] += debut[i - 1];
  std::vector<std::int32_t> liste(static_cast<std::size_t>(debut.back()));
  // The filling pass advances a copy, because the search still needs the original starts.
  std::vector<std::int32_t> place(debut.begin(), debut.end());
  for (std::int32_t e = 1; e <= ne; ++e) {
    const TElement_maille* el = elements->Element(e);
    if (el->zone != 0) continue;
    for (std::int32_t k = 0; k < el->Nombre_de_noeuds(); ++k)
      if (valide(el->noeuds[k])) liste[static_cast<std::size_t>(place[static_cast<std::size_t>(el->noeuds[k])]++)] = e;
  }
  std::vector<std::int32_t> pile;
  std::int32_t compte = 0;
  for (std::int32_t e0 = 1; e0 <= ne; ++e0) {
    if (elements->Element(e0)->zone != 0) continue;
    // Past 255 parts the remaining ones share the last number.
    if (compte < 255) ++compte;
    elements->Element(e0)->zone = static_cast<std::uint8_t>(compte);
    pile.assign(1, e0);
    while (!pile.empty()) {
      const TElement_maille* el = elements->Element(pile.back());
      pile.pop_back();
      for (std::int32_t k = 0; k < el->Nombre_de_noeuds(); ++k) {
        const std::int32_t n = el->noeuds[k];
        if (!valide(n)) continue;
        for (std::int32_t j = debut[static_cast<std::size_t>(n)]; j < debut[static_cast<std::size_t>(n) + 1]; ++j) {
          TElement_maille* v = elements->Element(liste[static_cast<std::size_t>(j)]);
          if (v->zone == 0) {
            // Marking an element when it is pushed, not when it is popped, keeps it from entering
            // the stack twice.
            v->zone = static_cast<std::uint8_t>(compte);
            pile.push_back(liste[static_cast<std::size_t>(j)]);
          }
        }
      }
    }
  }
  nombre_de_structures = static_cast<std::uint8_t>(compte);
  // Marks are cleared first, so a node used by no element ends with 0 and is hidden as soon as one
  // zone is displayed.
  for (std::int32_t i = 1; i <= nn; ++i) noeuds->Noeud_principal(i)->marque = 0;
  for (std::int32_t e = 1; e <= ne; ++e) {
    const TElement_maille* el = elements->Element(e);
    for (std::int32_t k = 0; k < el->Nombre_de_noeuds(); ++k)
      if (valide(el->noeuds[k])) noeuds->Noeud_principal(el->noeuds[k])->marque = el->zone;
  }
}

std::string TMaillage::Texte_bilan() const {
  std::string t;
  if (nombre_de_structures >= 2) t = Entier_en_texte_court(nombre_de_structures) + " " + Message_numero(787) + "  - ";
  t += Entier_en_texte_court(noeuds->nombre) + " " + Message_numero(780) + "  - " +
       Entier_en_texte_court(elements->nombre) + " " + Message_numero(792);
  return Couper(t, 80);
}

std::int32_t TMaillage::Nombre_de_materiaux() const {
  std::int32_t n = 0;
  for (std::int32_t m = 1; m <= 20; ++m) n += elements->Materiau_utilise(m) ? 1 : 0;
  return n;
}

std::int32_t TMaillage::Nombre_d_epaisseurs() const {
  std::int32_t n = 0;
  for (std::int32_t e = 1; e <= 20; ++e) n += elements->Epaisseur_utilisee(e) ? 1 : 0;
  return n;
}

void TMaillage::Ecrire_materiaux(TFichier_texte& f) const {
  f.Ecrire_ligne("$materiaux");
  for (std::int32_t m = 1; m <= 20; ++m)
    if (elements->Materiau_utilise(m))
      if (const TMateriau* mat = Materiau(m)) Ecrire_materiau_elements_finis(f, m, *mat);
  f.Ecrire_ligne("0");
}

void TMaillage::Ecrire_epaisseurs(TFichier_texte& f) const {
  // An axisymmetric problem or type 11 has no thickness block, and Epaisseurs_valides exempts the
  // same two cases.
  if (Axisymetrique() || Type_de_probleme == 11) return;
  f.Ecrire_ligne("$epaisseurs");
  for (std::int32_t e = 1; e <= 20; ++e)
    if (elements->Epaisseur_utilisee(e))
      f.Ecrire_ligne(Entier_en_texte_court(e) + " " + Supprimer_blancs(Format_reel_fidele(12, epaisseurs[e])));
  // The 0 is the end mark that Lire_epaisseurs looks for.
  f.Ecrire_ligne("0");
}

bool TMaillage::Lire_epaisseurs(TFichier_texte& f, std::string* refusee) {
  // When the file is not in SI, values are scaled by 0.001: 12 in the file is stored as 0.012.
  const double facteur = (Unites && !Unites->Fichier_en_SI) ? 0.001 : 1.0;
  TLigne_fichier_texte ligne;
  while (!f.Fin()) {
    if (ligne.Lire(f) == 0) continue;
    std::int32_t e = 0;
    if (!ligne.Mot_entier(1, e)) {
      Erreur_format_ligne(ligne.Texte(), refusee);
      return false;
    }
    // The end mark has to be tested before the range, which would refuse 0.
    if (e == 0) return true;
    double t = 0;
    // The number is checked before it serves as an index. Thicknesses read before a refused line
    // stay stored.
    if (e < 1 || e > 20 || !ligne.Mot_reel(2, t) || !std::isfinite(t)) {
      Erreur_format_ligne(ligne.Texte(), refusee);
      return false;
    }
    epaisseurs[e] = t * facteur;
  }
  return true;
}

bool TMaillage::Epaisseurs_valides() const {
  if (Axisymetrique() || Type_de_probleme == 11) return true;
  for (std::int32_t i = 1; i <= elements->nombre; ++i) {
    const std::int32_t e = elements->Element(i)->attribut_epaisseur;
    // The bound is tested first because the table ends at index 20; a thickness that is zero,
    // negative or below 1e-10 makes the mesh invalid.
    if (e > 20 || epaisseurs[e] < 1e-10) return false;
  }
  return true;
}

// The side is matched in the direction of the element's outline, so on a side shared by two
// elements turning the same way the order of a and b chooses between them. A side not found, or an
// attribute above 20, gives 0.
double TMaillage::Epaisseur_sur_cote(std::int32_t a, std::int32_t b) const {
  if (Axisymetrique()) return 0;
  for (std::int32_t i = 1; i <= elements->nombre; ++i) {
    const TElement_maille* e = elements->Element(i);
    std::int32_t n, liste[10];
    e->Noeuds_contour(n, liste);
    for (std::int32_t k = 0; k < n; ++k)
      if (liste[k] == a && liste[k + 1] == b)
        return e->attribut_epaisseur <= 20 ? epaisseurs[e->attribut_epaisseur] : 0;
  }
  return 0;
}

void TMaillage::Rattacher_symetries(std::int32_t version) {
  // A cross-section's symmetry lines (41 y = c, 42 x = c) are switched on
  // with a type that marks them and ties them to no node on them: they stay
  // where the file puts them.
  if (Type_de_probleme == 11) return;
  for (std::int32_t plan : {42, 43}) {
    if (!Symetries->Active(plan)) continue;
    const double c = Symetries->Coordonnee(plan);
    // Before version 5 the plane is known by its coordinate, and the last node within 1e-5 of it
    // is kept, or 0 when none is. Later versions carry the node number in the plane's type, and
    // the coordinate is taken from that node. Plane 42 works on y and plane 43 on x.
    if (version < 5) {
      std::int32_t trouve = 0;
      for (std::int32_t i = 1; i <= noeuds->nombre; ++i) {
        const TNoeud* n = noeuds->Noeud_principal(i);
        if (std::fabs((plan == 42 ? n->y : n->x) - c) < 1e-5) trouve = i;
      }
      Symetries->Fixer(plan, trouve, c);
    } else {
      const std::int32_t i = Symetries->Type_plan(plan);
      const TNoeud* n = (i >= 1 && i <= noeuds->nombre) ? noeuds->Noeud_principal(i) : nullptr;
      if (n) Symetries->Fixer(plan, i, plan == 42 ? n->y : n->x);
      else Symetries->Supprimer(plan);
    }
  }
}

bool TMaillage::Corriger_jacobien(std::int32_t i, double limite, TCorrection_jacobien* correction) {
  TElement_maille* e = elements->Element(i);
  if (!e) return false;
  // The element is rebuilt at each call because its nodes move between two measurements.
  auto minimum = [&] {
    TElement_plan E;
    elements->Vers_element_plan(i, E);
    double rmin = 0, rmax = 0;
    E.Extremes_nodaux(rmin, rmax);
    return rmin;
  };
  // These types have no middle node to move, so the shape can only be accepted or refused.
  if (e->type_element == 10 || e->type_element == 12) return minimum() >= 0.01;
  // First the nodes off the curves of the geometry alone; the outline then
  // wins over the ratio as long as the element does not fold.
  std::int32_t gardes = 0;
  // The ratio is tested before each move, so an element already above the limit is not touched.
  for (std::int32_t essai = 0; essai < 20; ++essai) {
    if (minimum() > limite) return true;
    gardes = e->Rapprocher_noeuds_milieux(0.1, true);
  }
  // The curve is kept under a much lower threshold than limite: with a limit of 0.7, an element
  // stuck at 0.4 keeps its curved side and is reported as courbe_gardee.
  if (gardes > 0 && minimum() >= 0.01) {
    e->Placer_noeud_central();
    if (correction) *correction = TCorrection_jacobien::courbe_gardee;
    return true;
  }
  if (gardes > 0) {
    if (correction) *correction = TCorrection_jacobien::courbe_quittee;
    // As a last resort the nodes on curves move too, again by a tenth per step and only until the
    // limit is passed.
    for (std::int32_t essai = 0; essai < 20; ++essai) {
      if (minimum() > limite) return true;
      e->Rapprocher_noeuds_milieux(0.1);
    }
  }
  if (e->type_element == 11) return false;
  // The middle nodes may have moved, so the centre of type 14 is computed again from them.
  e->Placer_noeud_central();
  return true;
}
