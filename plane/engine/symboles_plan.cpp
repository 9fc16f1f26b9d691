// Symbols of the supports, loads and masses of the plane models, drawn over
// the mesh by the palettes that edit them and by the module drawings.

#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/liaisons_plan.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/masses.h"
#include "plane/engine/structure_plane.h"
#include "shell/fenetre_dessin.h"

#include <algorithm>
#include <cmath>

namespace {

// The node of a support or load, nil outside the mesh.
const TNoeud* Noeud_dessine(const TMaillage& m, std::int32_t n) {
  // The range is tested before the lookup, which may itself give nil for an unused number, so
  // callers must test the result.
  return n >= 1 && n <= m.noeuds->Nombre_total() ? m.noeuds->Noeud(n) : nullptr;
}

// Draws in the background colour while f runs.
template <class F>
void En_effacement(TFenetre_dessin& fenetre, F&& f) {
  fenetre.Noir_et_blanc();
  f();
  // Colour has to come back here, or later drawings would stay in the background colour.
  fenetre.Couleur();
}

// The four sides of the square of corners (x +- s, y +- s) when the point is
// in view.
void Carre_autour(TFenetre_dessin& f, HDC dc, std::int32_t code, double s, double x, double y) {
  if (f.Code_region(x, y) != 0) return;
  f.Trait(dc, code, x - s, y - s, x + s, y + s);
}

}  // namespace

// ---------------------------------------------------------------- supports

void TLiaisons_plan::Effacer_un(TFenetre_dessin& f, const TLiaison& l) const {
  // Erasing redraws the same symbol, so the support and its node's frame must still be as they
  // were when it was drawn.
  En_effacement(f, [&] { Dessiner_un(f, nullptr, l); });
}

void TLiaisons_plan::Dessiner(TFenetre_dessin& f, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Dessiner_un(f, dc, *Liaison(i));
}

bool TLiaisons_plan::Ajouter_dessine(TFenetre_dessin& f, TLiaison* l) {
  // A support the list refuses is not drawn, and the caller learns it from the false result.
  if (Ajouter(l) <= 0) return false;
  Dessiner_un(f, nullptr, *l);
  return true;
}

bool TLiaisons_plan::Supprimer_au_noeud(TFenetre_dessin& f, std::int32_t noeud) {
  bool trouve = false;
  // Going backwards keeps the indices still to visit valid when an entry is removed. The symbol is
  // erased first because it is drawn from the support's own data. Several supports on the node all
  // go.
  for (std::int32_t i = nombre; i >= 1; --i)
    if (Liaison(i)->noeud == noeud) {
      Effacer_un(f, *Liaison(i));
      Supprimer(i);
      trouve = true;
    }
  return trouve;
}

void TLiaisons_elasticite::Dessiner_un(TFenetre_dessin& f, HDC dc, const TLiaison& l) const {
  if (Structure_plane == nullptr) return;
  const TNoeud* p = Noeud_dessine(*Structure_plane, l.noeud);
  if (p == nullptr) return;
  const double h = f.Hauteur_caractere();
  // The picking tolerance of the module windows is one character height.
  const double s = 0.4 * h, L = 8 * s;
  if (l.genre == 1 || l.genre == 2) {
    double R[4];
    // The result can be ignored: a node without a frame gets the identity, and its triangle then
    // points along x or y.
    Structure_plane->Rotation_noeud(l.noeud, R);
    // Rows of R are the local axes in global components.
    const double dx = l.genre == 1 ? R[0] : R[2], dy = l.genre == 1 ? R[1] : R[3];
    // The tip is on the node and the base lies L behind it, with half-width d across the axis.
    // With L = 3.2 character heights, d is about 1.9; for the axis (1, 0) the base corners are at
    // x - L, y + d and y - d.
    const double bx = p->x - L * dx, by = p->y - L * dy, d = L / 1.7;
    f.Triangle_plein(dc, 12, 4, p->x, p->y, bx - d * dy, by + d * dx, bx + d * dy, by - d * dx);
  } else if (l.genre == 30) {
    f.Cercle(dc, 12, 4, p->x, p->y, h);
  } else {
    f.Carre(dc, 124, p->x, p->y, 1.5 * h);
  }
}

void TLiaisons_plaque::Dessiner_un(TFenetre_dessin& f, HDC dc, const TLiaison& l) const {
  // A structure that is not a mesh has no nodes to look up, so nothing is drawn.
  const auto* m = dynamic_cast<const TMaillage*>(Structure);
  const TNoeud* p = m != nullptr ? Noeud_dessine(*m, l.noeud) : nullptr;
  if (p != nullptr) f.Croix(dc, 121, p->x, p->y, 2 * f.Hauteur_caractere());
}

// ---------------------------------------------------------------- plane loads

void TCas_de_charges_elasticite::Dessiner(TFenetre_dessin& f, HDC dc) const {
  if (nombre == 0 || structure == nullptr) return;
  TGraphe_charges_elasticite graphe;
  Graphe_du_cas(*structure, *this, graphe);
  double fmax = 0, qmax = 0;
  for (std::int32_t i = 1; i <= graphe.nombre; ++i) {
    const TGraphe_charge_elasticite& g = *graphe.Graphe(i);
    // Point forces and the other loads have separate maxima, so large values of one kind do not
    // shrink the symbols of the other.
    double& m = g.genre == 1 ? fmax : qmax;
    m = std::max(m, std::hypot(g.fx, g.fy));
  }
  // The floor avoids a division by zero when the loads of a kind are all zero.
  fmax = std::max(fmax, 1e-6);
  qmax = std::max(qmax, 1e-6);
  const double u = 10 * f.Hauteur_caractere();
  for (std::int32_t i = 1; i <= graphe.nombre; ++i) {
    const TGraphe_charge_elasticite& g = *graphe.Graphe(i);
    const TNoeud* p = Noeud_dessine(*structure, g.noeud);
    if (p == nullptr) continue;
    if (g.genre == 1) {
      // The largest point force is 15 character heights long and the largest load of the other
      // kind 10; with fmax = 200, a force of 100 measures 7.5. Both symbols start upstream and end
      // on the node.
      const double s = 1.5 * u / fmax;
      f.Symbole_point(dc, 111, p->x - s * g.fx, p->y - s * g.fy, p->x, p->y);
    } else {
      const double s = u / qmax;
      f.Cote_simple(dc, 101, p->x - s * g.fx, p->y - s * g.fy, p->x, p->y);
    }
  }
}

void TCas_de_charges_elasticite::Effacer(TFenetre_dessin& f) const {
  // Lengths depend on the largest load of the case, so erase before changing a load; afterwards
  // the redrawn symbols would no longer cover the old ones.
  En_effacement(f, [&] { Dessiner(f, nullptr); });
}

// ---------------------------------------------------------------- plate loads

void TCharge_plaque::Dessiner(const TMaillage& m, TFenetre_dessin& f, HDC dc) const {
  const double h = f.Hauteur_caractere();
  const TElements& E = *m.elements;
  auto centre = [&](std::int32_t i, double& x, double& y) { E.Element(i)->Centre(x, y); };
  double x = 0, y = 0;
  switch (genre) {
    case plaque:
      for (std::int32_t i = 1; i <= E.nombre; ++i) {
        centre(i, x, y);
        Carre_autour(f, dc, 101, h, x, y);
      }
      break;
    case zone:
      for (std::int32_t i = 1; i <= E.nombre; ++i)
        if (E.Element(i)->zone == cible) {
          centre(i, x, y);
          f.Carre(dc, 131, x, y, 1.5 * h);
        }
      break;
    case element:
      // The target is an element number here, tested against the mesh because it indexes the list
      // directly.
      if (cible >= 1 && cible <= E.nombre) {
        centre(cible, x, y);
        f.Croix(dc, 131, x, y, 2 * h);
      }
      break;
    case nodale:
      if (const TNoeud* p = Noeud_dessine(m, cible)) f.Fleche_angle(dc, 111, p->x, p->y, 3 * h);
      break;
    case lineique:
      // A number outside the mesh, such as 0, draws nothing, so the nodes need not all be given.
      for (std::int32_t n : {cible, noeud_2, noeud_3})
        if (const TNoeud* p = Noeud_dessine(m, n)) f.Marque_carree(dc, 102, p->x, p->y, 2 * h);
      break;
    default: break;
  }
}

void TCharge_plaque::Effacer(const TMaillage& m, TFenetre_dessin& f) const {
  // The load must still have the kind and target it was drawn with.
  En_effacement(f, [&] { Dessiner(m, f, nullptr); });
}

void TCas_de_charges_plaque::Dessiner(const TMaillage& m, TFenetre_dessin& f, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Charge(i)->Dessiner(m, f, dc);
}

// ---------------------------------------------------------------- masses

void TMasse_elements_finis::Dessiner_avec_stylo(const TMaillage& m, TFenetre_dessin& f, HDC dc,
                                                std::int32_t stylo) const {
  // Numero is a node or an element number according to Genre, and each branch checks it against
  // its own range. Another kind draws nothing.
  if (Genre == nodale) {
    if (const TNoeud* p = Noeud_dessine(m, Numero)) f.Fleche_angle(dc, stylo, p->x, p->y, 2 * f.Hauteur_caractere());
  } else if (Genre == element && Numero >= 1 && Numero <= m.elements->nombre) {
    m.elements->Element(Numero)->Dessiner(f, dc, stylo);
  }
}

void TMasses_elements_finis::Dessiner(const TMaillage& m, TFenetre_dessin& f, HDC dc) const {
  // The mesh comes first so that the mass symbols lie over it.
  m.elements->Dessiner(f, dc);
  for (std::int32_t i = 1; i <= nombre; ++i) Masse(i)->Dessiner(m, f, dc);
}
