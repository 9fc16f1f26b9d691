// Drawing and picking of the plane geometry in the geometry window: points,
// curves, zone limits and their divisions, boundary orientation, axes and
// framing, and the commands that place and remove isolated nodes.

#include "plane/modeller/geometrie.h"

#include "foundation/geometrie_plane.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <cmath>

// ---------------------------------------------------------------- points

void TPoint::Dessiner(TFenetre_dessin& fenetre, HDC dc) const {
  const TPoint& p = *this;
  // A point whose region code is not 0 gets no mark at all, not even a part of one.
  if (fenetre.Code_region(p.x, p.y) != 0) return;
  const std::int32_t code = (Outils_graphiques && Outils_graphiques->largeur_ecran > 900) ? 154 : 151;
  const double h = fenetre.Hauteur_caractere();
  // Points with a genre other than 0 show as crosses, the others as smaller squares, so the mark
  // follows the genre the point has at this moment.
  if (p.genre != 0) fenetre.Croix(dc, code, p.x, p.y, 1.5 * h);
  else fenetre.Marque_carree(dc, code, p.x, p.y, 0.8 * h);
}

// Draws the same mark again between Noir_et_blanc and Couleur. Call it before the genre changes:
// Dessiner picks cross or square from the genre, and the wrong shape would otherwise be drawn over
// the old mark.
void TPoint::Effacer(TFenetre_dessin& fenetre) const {
  fenetre.Noir_et_blanc();
  Dessiner(fenetre, nullptr);
  fenetre.Couleur();
}

void TPoints::Dessiner(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Point(i)->Dessiner(fenetre, dc);
}

void TPoints::Dessiner_noeuds(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Point(i)->genre != 0) Point(i)->Dessiner(fenetre, dc);
}

// Waits in a loop for a click that hits a point, beeps and returns its number, counted from 1.
// Clicks that hit nothing are ignored; 0 means that Pointer returned false or that there is no
// point to pick.
std::int32_t TPoints::Designer(TFenetre_principale& fenetre) const {
  const TPoints& points = *this;
  if (points.nombre == 0) return 0;
  const double tolerance = fenetre.Tolerance_alignement();
  for (;;) {
    double x = 0, y = 0;
    if (!fenetre.Pointer(x, y)) return 0;
    const std::int32_t i = points.Chercher(x, y, tolerance);
    if (i != 0) {
      Bip();
      return i;
    }
  }
}

// A click on a point of genre 0 still beeps in Designer but is not accepted, and the loop waits
// for another; 0 passes straight through to the caller.
std::int32_t TPoints::Designer_noeud(TFenetre_principale& fenetre) const {
  for (;;) {
    const std::int32_t i = Designer(fenetre);
    if (i == 0 || Point(i)->genre != 0) return i;
  }
}

void TPoints::Placer_noeuds_isoles(TFenetre_principale& fenetre) {
  TPoints& points = *this;
  if (points.nombre == 0) return;
  // All points are drawn first, since the normal drawing shows them only when montrer_points is
  // set and the user must see what to pick.
  if (fenetre.Dessin) points.Dessiner(*fenetre.Dessin, nullptr);
  fenetre.Invite = Couper(Message_numero(716), 100);
  for (std::int32_t i; (i = points.Designer(fenetre)) != 0;) {
    TPoint* p = points.Point(i);
    if (p->genre != 0) continue;
    p->genre = 2;
    if (fenetre.Dessin) p->Dessiner(*fenetre.Dessin, nullptr);
  }
}

void TPoints::Retirer_noeuds_isoles(TFenetre_principale& fenetre) {
  TPoints& points = *this;
  if (points.nombre == 0) return;
  fenetre.Invite = Couper(Message_numero(702), 100);
  for (std::int32_t i; (i = points.Designer(fenetre)) != 0;) {
    TPoint* p = points.Point(i);
    if (p->genre != 2) continue;
    // Erased while the genre is still 2, so that the cross is what gets overdrawn; the square
    // follows once the genre is 0.
    if (fenetre.Dessin) p->Effacer(*fenetre.Dessin);
    p->genre = 0;
    // The mesh size at a limit end is the reference size divided by this coefficient, so 1.0
    // brings back the plain reference size.
    p->coefficient = 1.0;
    if (fenetre.Dessin) p->Dessiner(*fenetre.Dessin, nullptr);
  }
}

// ---------------------------------------------------------------- curves

void TCourbe::Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code_force) {
  TCourbe& c = *this;
  const std::int32_t code = code_force != 0 ? code_force : c.code;
  double x1, y1, x2, y2;
  c.Extremites(x1, y1, x2, y2);
  // Cleared before the drawing call and read after it, so that visible reflects this curve and not
  // an earlier one.
  fenetre.Trace_visible = false;
  const auto* a = dynamic_cast<const TArc*>(&c);
  if (!a) fenetre.Segment(dc, code, x1, y1, x2, y2);
  else if (a->Type_ligne() == 9) fenetre.Fleche_angle(dc, code, a->xc, a->yc, a->Rayon());
  else fenetre.Fleche(dc, code, a->xc, a->yc, x1, y1, x2, y2);
  c.visible = fenetre.Trace_visible;
  if (a && c.visible && c.geometrie && c.geometrie->annotations && !fenetre.Journal_ouvert)
    fenetre.Marque(dc, code_force == 1 ? 1 : 151, a->xc, a->yc, 0.6 * fenetre.Hauteur_caractere());
}

void TCourbe::Effacer(TFenetre_dessin& fenetre) {
  fenetre.Noir_et_blanc();
  Dessiner(fenetre, nullptr, 0);
  fenetre.Couleur();
}

void TCourbes::Dessiner(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Courbe(i)->Dessiner(fenetre, dc, 0);
}

std::int32_t TCourbes::Designer(TFenetre_principale& fenetre) const {
  const TCourbes& courbes = *this;
  if (courbes.nombre == 0) return 0;
  const double tolerance = fenetre.Tolerance_alignement();
  for (;;) {
    double x = 0, y = 0;
    if (!fenetre.Pointer(x, y)) return 0;
    if (const std::int32_t i = courbes.Chercher(x, y, tolerance)) return i;
  }
}

namespace {
std::int32_t Designer_genre(const TCourbes& courbes, TFenetre_principale& fenetre, double& x, double& y, bool arc) {
  x = 0;
  y = 0;
  // With no curve of the wanted kind the function returns at once; otherwise the loop could end
  // only when Pointer returns false.
  if ((arc ? courbes.Nombre_arcs() : courbes.Nombre_segments()) == 0) return 0;
  for (;;) {
    if (!fenetre.Pointer(x, y)) return 0;
    const double tolerance = fenetre.Tolerance_alignement();
    const std::int32_t i = arc ? courbes.Chercher_arc(x, y, tolerance) : courbes.Chercher_segment(x, y, tolerance);
    if (i == 0) continue;
    if (fenetre.Dessin) fenetre.Dessin->Marque_carree(nullptr, 141, x, y, 2 * fenetre.Dessin->Hauteur_caractere());
    Bip();
    return i;
  }
}
}  // namespace

std::int32_t TCourbes::Designer_segment(TFenetre_principale& fenetre, double& x, double& y) const {
  return Designer_genre(*this, fenetre, x, y, false);
}

std::int32_t TCourbes::Designer_arc(TFenetre_principale& fenetre, double& x, double& y) const {
  return Designer_genre(*this, fenetre, x, y, true);
}

// ---------------------------------------------------------------- limits

void TLimite_de_zone_dao::Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code_force) const {
  auto chaine = Courbes();
  for (std::int32_t i = 1; i <= chaine->nombre; ++i) chaine->Courbe(i)->Dessiner(fenetre, dc, code_force);
}

void TLimite_de_zone_dao::Dessiner_divisions(TFenetre_dessin& fenetre, HDC dc) const {
  const TLimite_de_zone_dao& l = *this;
  Dessiner(fenetre, dc, 101);
  TPoints_2d liste(100);
  // Set beforehand because Discretiser_uniforme falls back on the limit's own divisions field when
  // the parameter is 0.
  liste.Fixer_parametre(l.Nombre_divisions());
  l.Discretiser_uniforme(liste);
  const double s = 0.7 * fenetre.Hauteur_caractere();
  // The two ends of the limit get no square: 4 divisions give 5 points, and squares at points 2, 3
  // and 4.
  for (std::int32_t k = 2; k < liste.nombre; ++k) {
    double x, y;
    liste.Point(k, x, y);
    fenetre.Carre(dc, 131, x, y, s);
  }
}

// The squares are recomputed from the present geometry and division count, so erase before
// changing either, or the old squares stay on the screen.
void TLimite_de_zone_dao::Effacer_divisions(TFenetre_dessin& fenetre) const {
  fenetre.Noir_et_blanc();
  Dessiner_divisions(fenetre, nullptr);
  fenetre.Couleur();
}

void TLimites_des_zones_dao::Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code_force) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Limite(i)->Dessiner(fenetre, dc, code_force);
}

// Zero has two meanings here: the pick was given up, or the picked curve belongs to no limit.
std::int32_t TLimites_des_zones_dao::Designer(TFenetre_principale& fenetre) const {
  const std::int32_t c = geometrie->courbes->Designer(fenetre);
  return c == 0 ? 0 : geometrie->courbes->Courbe(c)->limite;
}

// ---------------------------------------------------------------- boundaries

void TFrontieres::Dessiner_sens(TFenetre_dessin& fenetre) const {
  const TFrontieres& f = *this;
  const double h = 3 * fenetre.Hauteur_caractere();
  const double w = 0.6 * h;
  for (std::int32_t i = 1; i <= f.nombre; ++i) {
    const TFrontiere* b = f.Frontiere(i);
    const TCourbe* c = b->premiere_courbe;
    double mx, my, tx = 0, ty = 0;
    c->Milieu(mx, my);
    // On an arc the direction is the normal to the radius at the middle of the curve; on a segment
    // it is the tangent at point_1.
    if (const auto* a = dynamic_cast<const TArc*>(c)) Normale_unitaire(tx, ty, mx - a->xc, my - a->yc);
    else c->Tangente(c->point_1, tx, ty);
    if (b->sens == 2) {
      tx = -tx;
      ty = -ty;
    }
    // The arrow tip is the middle of the curve, and the arms go back by h and sideways by w. With
    // h = 3, w = 1.8, the tip at (0, 0) and the direction (1, 0), they end at (-3, 1.8) and (-3,
    // -1.8).
    const double bx = mx - h * tx, by = my - h * ty;
    fenetre.Segment(nullptr, 111, mx, my, bx - w * ty, by + w * tx);
    fenetre.Segment(nullptr, 111, mx, my, bx + w * ty, by - w * tx);
  }
}

// ---------------------------------------------------------------- whole geometry

void TGeometrie::Dessiner_axes(TFenetre_dessin& fenetre, HDC dc) const {
  const double h = fenetre.Hauteur_caractere();
  const double ox = fenetre.Xmin + 3 * h, oy = fenetre.Ymin + 3 * h;
  fenetre.Tracer_segment(dc, 111, ox, oy, ox + 6 * h, oy);
  fenetre.Texte(dc, 151, ox + 7.2 * h, oy, 0, 1.5 * h, 2.5 * h, "x");
  fenetre.Tracer_segment(dc, 111, ox, oy, ox, oy + 6 * h);
  fenetre.Texte(dc, 151, ox, oy + 7.2 * h, 0, 1.5 * h, 2.5 * h, "y");
}

void TGeometrie::Dessiner(TFenetre_dessin& fenetre, HDC dc) {
  Dessiner_axes(fenetre, dc);
  courbes->Dessiner(fenetre, dc);
  if (montrer_points) points->Dessiner(fenetre, dc);
}

void TGeometrie::Cadrer(TFenetre_dessin& fenetre) {
  double vue[4], echelle = 1;
  Cadrage(fenetre.Largeur_dessin, fenetre.Hauteur_dessin, vue, echelle);
  // Cadrage fills vue in the order x minimum, y minimum, x maximum, y maximum. The reference frame
  // is completed before Vue_initiale is called.
  fenetre.Xmin_ref = vue[0];
  fenetre.Ymin_ref = vue[1];
  fenetre.Xmax_ref = vue[2];
  fenetre.Ymax_ref = vue[3];
  fenetre.Echelle_ref = echelle;
  fenetre.Vue_initiale();
}
