// The arcs, circles and fillets palettes, and the button pictures of all
// seven palettes.

#include "plane/modeller/palettes_dao.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/fenetre_dao.h"
#include "plane/modeller/geometrie.h"

#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"
#include "foundation/unites.h"

#include <cmath>

namespace {

std::string M(std::int32_t n) { return Message_numero(n); }
std::string Bulle(const std::string& t) { return Couper(t, 80); }

}  // namespace

// ---------------------------------------------------------------- arcs

TMenu_arcs::TMenu_arcs(TFenetre_dao* f) : TPalette_dao(f, 347, 7, 1, 7) {
  Barre->Source_images = new TBitmaps_palette_dao(Barre, TBitmaps_palette_dao::arcs, 7);
}

std::string TMenu_arcs::Texte_bulle(std::int32_t bouton) const {
  // The bracket opened here is closed by the cases that use the text.
  const std::string corde = " [ " + M(117) + " + " + M(118);
  switch (bouton) {
    case 1: return Bulle(M(769) + " [ 3 " + M(345) + " ]");
    case 2: return Bulle(M(1906) + corde + " ]");
    case 3: return Bulle(M(1907) + corde + " ]");
    case 4: return Bulle(M(769) + corde + " + " + M(5604) + " ]");
    case 5: return Bulle(M(769) + " [ 2 " + M(346) + " + " + M(5604) + " ]");
    case 6: return Bulle(M(769) + " [ " + M(1827) + " + " + M(117) + " + " + M(1908) + " ]");
    case 7: return Bulle(M(769) + " [ " + M(1827) + " + " + M(117) + " + " + M(216) + " ]");
    default: return std::string();
  }
}

void TMenu_arcs::Construire(std::int32_t bouton) {
  // The button number is passed on because it also selects the construction on the chord.
  if (bouton >= 1 && bouton <= 4) Arc_points(bouton);
  else if (bouton == 5) Arc_deux_segments();
  else if (bouton == 6) Arc_centre_extremites();
  else if (bouton == 7) Arc_centre_angle();
}

// Asks for two chord ends and a third point distinct from both. Button 4 also needs the point q
// and a radius; for buttons 1 to 3 these keep their initial values. An input that fails ends the
// command before anything is built.
void TMenu_arcs::Arc_points(std::int32_t bouton) {
  TPoint_2d p1, p2, p3, q;
  if (!fenetre->Pointer_deux_points(p1.x, p1.y, p2.x, p2.y)) return;
  if (!Choisir_distinct(724, p3, {p1, p2})) return;
  double R = 0;
  if (bouton == 4) {
    if (!Choisir(723, q)) return;
    if (!Demander_longueur(M(5604), 1e-10, 1e30, R)) return;
  }
  TArc_construit a;
  // The construction fills a centre and two ends, and the arc is added when it succeeds.
  if (Arc_sur_corde(bouton, p1, p2, p3, q, R, a)) Arc(a.c, a.a, a.b);
}

// Rounds the corner of two designated segments with an arc of given radius. The corner is their
// intersection i, and the positions pointed on the segments go to Arc_de_coin together with the
// click q.
void TMenu_arcs::Arc_deux_segments() {
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  TPoint_2d a1, a2, q, i;
  Invite(M(717) + " [ 1 / 2 ]");
  const std::int32_t s1 = courbes.Designer_segment(*fenetre, a1.x, a1.y);
  if (s1 == 0) return;
  Invite(M(717) + " [ 2 / 2 ]");
  const std::int32_t s2 = courbes.Designer_segment(*fenetre, a2.x, a2.y);
  if (s2 == 0) return;
  // Tested before the click and the radius are asked for, so that no input is requested for
  // segments without a corner.
  if (!courbes.Intersection(s1, s2, i.x, i.y)) return;
  if (!Cliquer(724, q)) return;
  double R = 0;
  if (!Demander_longueur(M(5604), 1e-10, 1e30, R)) return;
  TArc_construit a;
  if (!Arc_de_coin(i, a1, a2, q, R, a)) return;
  // Both ends must lie on segments of the geometry.
  for (TPoint_2d p : {a.a, a.b})
    if (courbes.Chercher_segment(p.x, p.y, Precision_geometrique()) == 0) return;
  Arc(a.c, a.a, a.b);
}

void TMenu_arcs::Arc_centre_extremites() {
  TPoint_2d c, p1, p2, q;
  // A first end on the centre would give a zero radius, and equal ends would leave no distinct
  // arc, so both cases are kept out at input.
  if (!Choisir(723, c) || !Choisir_distinct(714, p1, {c}) || !Choisir_distinct(1910, p2, {c, p1})) return;
  if (!Cliquer(724, q)) return;
  TArc_construit a;
  // The leading :: reaches the free function. Without it the name would find this method, which
  // takes no arguments.
  if (::Arc_centre_extremites(c, p1, p2, q, a)) Arc(a.c, a.a, a.b);
}

void TMenu_arcs::Arc_centre_angle() {
  TPoint_2d c, p1;
  if (!Choisir(723, c) || !Choisir_distinct(714, p1, {c})) return;
  double balayage = 0;
  if (!Demander_angle(M(1911), 0, 360, balayage)) return;
  TArc_construit a;
  // As above, :: selects the free function, which works out the end from the centre, the start and
  // the sweep.
  if (::Arc_centre_angle(c, p1, balayage, a)) Arc(a.c, a.a, a.b);
}

// ---------------------------------------------------------------- circles

TMenu_cercles::TMenu_cercles(TFenetre_dao* f) : TPalette_dao(f, 348, 4, 1, 4) {
  Barre->Source_images = new TBitmaps_palette_dao(Barre, TBitmaps_palette_dao::cercles, 4);
}

std::string TMenu_cercles::Texte_bulle(std::int32_t bouton) const {
  switch (bouton) {
    case 1: return Bulle(M(1827) + " + " + M(5604));
    case 2: return Bulle(M(1827) + " + " + M(765));
    case 3: return Bulle(M(1081));
    case 4: return Bulle(" 3 " + M(345));
    default: return std::string();
  }
}

void TMenu_cercles::Construire(std::int32_t bouton) {
  if (bouton >= 1 && bouton <= 3) Cercle(bouton);
  else if (bouton == 4) Cercle_par_trois_points();
}

// The three buttons differ in what they ask for, but all end with a centre c and a point p on the
// circle.
void TMenu_cercles::Cercle(std::int32_t bouton) {
  TPoint_2d c, p;
  if (bouton == 1) {
    if (!Choisir(723, c)) return;
    double R = 0;
    // The smallest radius is the alignment tolerance of the window, not the 1e-10 used for the
    // arcs.
    if (!Demander_longueur(M(5604), fenetre->Tolerance_alignement(), 1e30, R)) return;
    // No point was pointed on the circle, so one is taken beside the centre: centre (2, 3) and
    // radius 5 give (7, 3).
    p = {c.x + R, c.y};
  } else if (bouton == 2) {
    if (!Choisir(723, c) || !Choisir_distinct(724, p, {c})) return;
  } else {
    TPoint_2d a;
    if (!Choisir(724, a) || !Choisir_distinct(1912, p, {a})) return;
    // The two points are the ends of a diameter. From (0, 0) and (4, 0) the centre is (2, 0), and
    // p already lies on the circle.
    Milieu(c.x, c.y, a.x, a.y, p.x, p.y);
  }
  // Equal start and end points stand for a full circle.
  Arc(c, p, p);
}

void TMenu_cercles::Cercle_par_trois_points() {
  TPoint_2d p[3];
  // The prompts are numbered 1 to 3, and a failed choice drops the points already taken.
  for (std::int32_t k = 0; k < 3; ++k)
    if (!Choisir(M(716) + " [ " + std::to_string(k + 1) + " ]", p[k])) return;
  TPoint_2d c;
  if (!Cercle_trois_points(c.x, c.y, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y)) return;
  // One of the three points is enough here, since they are at the same distance from c.
  Arc(c, p[0], p[0]);
}

// ---------------------------------------------------------------- fillets

TMenu_raccords::TMenu_raccords(TFenetre_dao* f) : TPalette_dao(f, 350, 5, 1, 5) {
  Barre->Source_images = new TBitmaps_palette_dao(Barre, TBitmaps_palette_dao::raccordements, 5);
}

std::string TMenu_raccords::Texte_bulle(std::int32_t bouton) const {
  // Buttons 1 to 5 take messages 1916 to 1920.
  return bouton >= 1 && bouton <= 5 ? Bulle(M(1915 + bouton)) : std::string();
}

void TMenu_raccords::Construire(std::int32_t bouton) {
  switch (bouton) {
    case 1: Raccord_segments(); break;
    case 2: Segment_tangent_arcs(); break;
    case 3: Raccord_arcs(); break;
    case 4: Raccord_segment_arc(); break;
    case 5: Segment_tangent_point_arc(); break;
    default: break;
  }
}

namespace {

// An arc designated by the user, with what the tangent and fillet constructions need: the pointed
// position as well as the circle. The position matters because two circles can have up to four
// common tangents.
struct Arc_pointe {
  std::int32_t numero = 0;
  TPoint_2d clic, c;
  double R = 0;
};

}  // namespace

// Prompts for an arc and fills the record from it. When none is designated it returns false with
// number 0, and the centre and radius are left as they were.
static bool Designer_arc(TFenetre_dao& f, const std::string& invite, Arc_pointe& a) {
  f.Invite = Couper(invite, 100);
  TCourbes& courbes = *f.Geometrie->courbes;
  a.numero = courbes.Designer_arc(f, a.clic.x, a.clic.y);
  if (a.numero == 0) return false;
  const TArc* arc = courbes.Arc(a.numero);
  // The centre and radius are copied out, so callers do not keep a pointer into the list of
  // curves.
  a.c = {arc->xc, arc->yc};
  a.R = arc->Rayon();
  return true;
}

void TMenu_raccords::Raccord_segments() {
  std::int32_t i, j;
  // i and j have no value before this call, so they may be used only after it succeeds.
  if (!fenetre->Choisir_deux_segments(M(717) + " [ 1 / 2 ]", M(717) + " [ 2 / 2 ]", i, j)) return;
  TPoint_2d q;
  if (!Choisir(723, q)) return;
  double Rf = 0;
  if (!Demander_longueur(M(5604), 1e-10, 1e30, Rf)) return;
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  TPoint_2d a1, b1, a2, b2;
  // The fillet is computed from the segment ends, so both pairs are read before the call. The
  // point q and the radius Rf complete its input.
  courbes.Courbe(i)->Extremites(a1.x, a1.y, b1.x, b1.y);
  courbes.Courbe(j)->Extremites(a2.x, a2.y, b2.x, b2.y);
  TArc_construit a;
  if (Raccord_droites(a1, b1, a2, b2, q, Rf, a)) Arc(a.c, a.a, a.b);
}

void TMenu_raccords::Segment_tangent_arcs() {
  Arc_pointe a1, a2;
  // The second arc is not asked for when the first one is refused.
  if (!Designer_arc(*fenetre, M(718) + " [ 1 / 2 ]", a1) || !Designer_arc(*fenetre, M(718) + " [ 2 / 2 ]", a2)) return;
  TSegment_construit s;
  // Both pointed positions go in with the circles, and the segment joins the two ends that come
  // back.
  if (Tangente_deux_cercles(a1.c, a1.R, a1.clic, a2.c, a2.R, a2.clic, s)) Segment(s.a, s.b);
}

void TMenu_raccords::Raccord_arcs() {
  Arc_pointe a1, a2;
  if (!Designer_arc(*fenetre, M(718) + " [ 1 / 2 ]", a1) || !Designer_arc(*fenetre, M(718) + " [ 2 / 2 ]", a2)) return;
  TPoint_2d q;
  if (!Cliquer(723, q)) return;
  double Rf = 0;
  if (!Demander_longueur(M(5604), 1e-10, 1e30, Rf)) return;
  TArc_construit a;
  // Unlike the common tangent, this also takes the click q and the radius Rf, and gives an arc
  // instead of a segment.
  if (Raccord_cercles(a1.c, a1.R, a1.clic, a2.c, a2.R, a2.clic, q, Rf, a)) Arc(a.c, a.a, a.b);
}

// Joins a segment and an arc by a fillet. The position s pointed on the segment plays the same
// part as the clic of the arc: both are handed to the construction with the shapes they belong to.
void TMenu_raccords::Raccord_segment_arc() {
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  Invite(717);
  TPoint_2d s;
  const std::int32_t i = courbes.Designer_segment(*fenetre, s.x, s.y);
  if (i == 0) return;
  Arc_pointe a;
  if (!Designer_arc(*fenetre, M(718), a)) return;
  double Rf = 0;
  if (!Demander_longueur(M(5604), 1e-10, 1e30, Rf)) return;
  TPoint_2d p1, p2;
  courbes.Courbe(i)->Extremites(p1.x, p1.y, p2.x, p2.y);
  TArc_construit r;
  if (Raccord_droite_cercle(p1, p2, s, a.c, a.R, a.clic, Rf, Longueur_infinie(), r)) Arc(r.c, r.a, r.b);
}

void TMenu_raccords::Segment_tangent_point_arc() {
  TPoint_2d p;
  if (!Choisir(716, p)) return;
  Arc_pointe a;
  if (!Designer_arc(*fenetre, M(718), a)) return;
  TPoint_2d t;
  // A point outside a circle has two tangents to it, hence the pointed position among the
  // arguments. The new segment runs from p to the contact point t.
  if (Tangente_point_cercle(p, a.c, a.R, a.clic, t)) Segment(p, t);
}

// ---------------------------------------------------------------- pictures

TBitmaps_palette_dao::TBitmaps_palette_dao(TWindowsObject* barre, Genre genre_, std::int32_t cases)
    : TFenetre_bitmaps(barre, cases), genre(genre_) {}

void TBitmaps_palette_dao::Dessiner_images() {
  // Nothing can be drawn before the window and its memory context exist.
  if (!handle || !DC_memoire) return;
  switch (genre) {
    case trait: Images_trait(); break;
    case segments: Images_segments(); break;
    case points: Images_points(); break;
    case droites: Images_droites(); break;
    // Arcs, circles and fillets share one method, which tells them apart by genre again.
    default: Images_courbes(); break;
  }
}

void TBitmaps_palette_dao::Images_trait() {
  const double w = Largeur_case();
  for (std::int32_t k = 1; k <= 4; ++k) {
    Choisir_case(k);
    // Cells 1 to 4 show the lines numbered 151 to 154.
    Segment(DC_memoire, 150 + k, 0.05 * w, 0.5 * w, 0.95 * w, 0.5 * w);
  }
  for (std::int32_t k = 5; k <= 24; ++k) {
    Choisir_case(k);
    // Cells 5 to 24 show the fills numbered 1 to 20, so the cell number is shifted by 4.
    Rectangle_plein(DC_memoire, k - 4, k - 4, 0.05 * w, 0.05 * w, 0.95 * w, 0.95 * w);
  }
}

void TBitmaps_palette_dao::Images_segments() {
  const double w = Largeur_case();
  // Takes positions as fractions of the cell, while the drawing calls around it take them already
  // multiplied by w.
  auto marque = [&](double x, double y) { Carre_plein(DC_memoire, 12, 12, x * w, y * w, 0.05 * w); };
  Choisir_case(1);
  Segment(DC_memoire, 144, 0.2 * w, 0.2 * w, 0.8 * w, 0.8 * w);
  marque(0.2, 0.2);
  marque(0.8, 0.8);
  Choisir_case(2);
  Segment(DC_memoire, 144, 0.15 * w, 0.5 * w, 0.85 * w, 0.5 * w);
  marque(0.15, 0.5);
  Choisir_case(3);
  Segment(DC_memoire, 144, 0.5 * w, 0.15 * w, 0.5 * w, 0.85 * w);
  marque(0.5, 0.15);
  Choisir_case(4);
  const double xs[4] = {0.1 * w, 0.4 * w, 0.6 * w, 0.9 * w}, ys[4] = {0.2 * w, 0.8 * w, 0.3 * w, 0.7 * w};
  Polyligne(DC_memoire, 144, 4, xs, ys);
  Choisir_case(5);
  // The fifth point repeats the first, which closes the rectangle. The polyline of cell 4 stays
  // open.
  const double rx[5] = {0.15 * w, 0.15 * w, 0.85 * w, 0.85 * w, 0.15 * w},
               ry[5] = {0.25 * w, 0.75 * w, 0.75 * w, 0.25 * w, 0.25 * w};
  Polyligne(DC_memoire, 144, 5, rx, ry);
}

void TBitmaps_palette_dao::Images_points() {
  const double w = Largeur_case();
  auto marque = [&](double x, double y) { Carre_plein(DC_memoire, 12, 12, x * w, y * w, 0.06 * w); };
  for (std::int32_t k = 1; k <= 10; ++k) {
    Choisir_case(k);
    switch (k) {
      case 1:
        marque(0.3, 0.3);
        marque(0.7, 0.6);
        break;
      case 2:
        Lettres(151, 0.5, 0.7, 0.3, "xy");
        marque(0.5, 0.3);
        break;
      case 3:
        Segment(DC_memoire, 144, 0.2 * w, 0.2 * w, 0.8 * w, 0.7 * w);
        marque(0.8, 0.7);
        break;
      case 4:
        Segment(DC_memoire, 144, 0.1 * w, 0.5 * w, 0.9 * w, 0.5 * w);
        marque(0.5, 0.5);
        break;
      case 5:
        Segment(DC_memoire, 144, 0.1 * w, 0.3 * w, 0.9 * w, 0.3 * w);
        Segment(DC_memoire, 121, 0.5 * w, 0.3 * w, 0.5 * w, 0.8 * w);
        marque(0.5, 0.3);
        break;
      case 6:
        Segment(DC_memoire, 144, 0.1 * w, 0.1 * w, 0.9 * w, 0.9 * w);
        Segment(DC_memoire, 144, 0.1 * w, 0.9 * w, 0.9 * w, 0.1 * w);
        marque(0.5, 0.5);
        break;
      case 7:
        Segment(DC_memoire, 144, 0.1 * w, 0.5 * w, 0.9 * w, 0.5 * w);
        // Radius 0.3 about 0.5 cuts the horizontal line at 0.2 and 0.8, where the two marks go.
        Cercle(DC_memoire, 0, 144, 0.5 * w, 0.5 * w, 0.3 * w);
        marque(0.2, 0.5);
        marque(0.8, 0.5);
        break;
      case 8:
        Cercle(DC_memoire, 0, 144, 0.4 * w, 0.5 * w, 0.3 * w);
        Cercle(DC_memoire, 0, 144, 0.6 * w, 0.5 * w, 0.3 * w);
        // The centres are 0.1 either side of the middle and the radius is 0.3, so the circles
        // cross at sqrt(0.09 - 0.01) = 0.283 above and below 0.5, rounded here to 0.22 and 0.78.
        marque(0.5, 0.22);
        marque(0.5, 0.78);
        break;
      case 9:
        Segment(DC_memoire, 144, 0.1 * w, 0.5 * w, 0.9 * w, 0.5 * w);
        for (double x : {0.1, 0.3, 0.5, 0.7, 0.9}) marque(x, 0.5);
        break;
      default:
        Cercle(DC_memoire, 0, 144, 0.5 * w, 0.5 * w, 0.35 * w);
        marque(0.5, 0.5);
        break;
    }
  }
}

void TBitmaps_palette_dao::Images_droites() {
  const double w = Largeur_case();
  auto marque = [&](double x, double y) { Carre_plein(DC_memoire, 12, 12, x * w, y * w, 0.06 * w); };
  for (std::int32_t k = 1; k <= 12; ++k) {
    Choisir_case(k);
    switch (k) {
      case 1: Segment(DC_memoire, 144, 0.05 * w, 0.5 * w, 0.95 * w, 0.5 * w); break;
      case 2: Segment(DC_memoire, 144, 0.5 * w, 0.05 * w, 0.5 * w, 0.95 * w); break;
      case 3:
        Segment(DC_memoire, 144, 0.05 * w, 0.2 * w, 0.95 * w, 0.8 * w);
        marque(0.5, 0.5);
        break;
      case 4:
        Segment(DC_memoire, 144, 0.05 * w, 0.2 * w, 0.95 * w, 0.8 * w);
        // The line climbs 0.6 over 0.9, so at 0.35 it stands at 0.2 + 0.3 * 2 / 3 = 0.4, and at
        // 0.65 it stands at 0.6. Moving the line means moving both marks.
        marque(0.35, 0.4);
        marque(0.65, 0.6);
        break;
      case 5:
        Segment(DC_memoire, 144, 0.1 * w, 0.3 * w, 0.9 * w, 0.3 * w);
        Segment(DC_memoire, 121, 0.1 * w, 0.7 * w, 0.9 * w, 0.7 * w);
        break;
      case 6:
        Segment(DC_memoire, 144, 0.1 * w, 0.3 * w, 0.9 * w, 0.3 * w);
        Segment(DC_memoire, 121, 0.5 * w, 0.05 * w, 0.5 * w, 0.95 * w);
        break;
      case 7:
        Segment(DC_memoire, 144, 0.1 * w, 0.3 * w, 0.9 * w, 0.3 * w);
        Segment(DC_memoire, 121, 0.1 * w, 0.7 * w, 0.9 * w, 0.7 * w);
        marque(0.5, 0.7);
        break;
      case 8:
        // The two segments meet at (0.9, 0.5) and mirror each other, so the horizontal line
        // through that point is their bisector.
        Segment(DC_memoire, 144, 0.1 * w, 0.1 * w, 0.9 * w, 0.5 * w);
        Segment(DC_memoire, 144, 0.1 * w, 0.9 * w, 0.9 * w, 0.5 * w);
        Segment(DC_memoire, 121, 0.05 * w, 0.5 * w, 0.95 * w, 0.5 * w);
        break;
      default:
        // Cells 9 to 12 share this picture. The circle reaches 0.45 - 0.25 = 0.2, the height of
        // the line, so the two touch.
        Cercle(DC_memoire, 0, 144, 0.5 * w, 0.45 * w, 0.25 * w);
        Segment(DC_memoire, 121, 0.05 * w, 0.2 * w, 0.95 * w, 0.2 * w);
        break;
    }
  }
}

void TBitmaps_palette_dao::Images_courbes() {
  const double w = Largeur_case();
  auto marque = [&](double x, double y) { Carre_plein(DC_memoire, 12, 12, x * w, y * w, 0.06 * w); };
  // The count comes from the palette that made the pictures: 7 for arcs, 4 for circles, 5 for
  // fillets.
  const std::int32_t n = Nombre_cases;
  for (std::int32_t k = 1; k <= n; ++k) {
    Choisir_case(k);
    if (genre == cercles) {
      Cercle(DC_memoire, 0, 144, 0.5 * w, 0.5 * w, 0.35 * w);
      if (k == 1 || k == 2) marque(0.5, 0.5);
      // The circle has radius 0.35 about 0.5, so 0.85 lies on it; the diameter of cell 3 runs from
      // 0.15 to 0.85 for the same reason.
      if (k == 2) marque(0.85, 0.5);
      if (k == 3) Segment(DC_memoire, 121, 0.15 * w, 0.5 * w, 0.85 * w, 0.5 * w);
      if (k == 4)
        for (auto [x, y] : {std::pair{0.15, 0.5}, {0.5, 0.85}, {0.85, 0.5}}) marque(x, y);
    } else if (genre == arcs) {
      double xc = 0, yc = 0;
      // The ends stay fixed while the third point moves from 0.60 in cell 1 to 0.90 in cell 7, so
      // the arc deepens from button to button. That point stays off the height 0.3 of the ends, so
      // the three are not in line.
      Cercle_trois_points(xc, yc, 0.85 * w, 0.3 * w, 0.15 * w, 0.3 * w, 0.5 * w, (0.55 + 0.05 * k) * w);
      Fleche(DC_memoire, 144, xc, yc, 0.85 * w, 0.3 * w, 0.15 * w, 0.3 * w);
      marque(0.85, 0.3);
      marque(0.15, 0.3);
      // The centre is already in cell units times w, so it is divided by w before marque
      // multiplies it again. It is marked from cell 5 on.
      if (k >= 5) marque(xc / w, yc / w);
    } else {
      Segment(DC_memoire, 144, 0.15 * w, 0.1 * w, 0.15 * w, 0.5 * w);
      Segment(DC_memoire, 144, 0.5 * w, 0.85 * w, 0.9 * w, 0.85 * w);
      // The arc has its centre at (0.5, 0.5) and radius 0.35, so its ends fall on the ends of the
      // two segments, (0.5, 0.85) and (0.15, 0.5).
      Fleche(DC_memoire, 124, 0.5 * w, 0.5 * w, 0.5 * w, 0.85 * w, 0.15 * w, 0.5 * w);
      // The fillet cells have the same drawing, so the number is what tells them apart.
      Lettres(151, 0.75, 0.3, 0.3, std::to_string(k));
    }
  }
}
