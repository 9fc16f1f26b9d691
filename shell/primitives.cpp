// The drawing primitives of the drawing window: segments with the styles of
// their pen codes, arcs, filled shapes and stroke texts. Each draws and, in
// the same call, writes its journal record while the journal is open.

#include "foundation/geometrie_plane.h"
#include "foundation/listes.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"
#include "shell/contraste.h"
#include "shell/decoupage.h"
#include "shell/fenetre_dessin.h"
#include "shell/metafichier.h"
#include "shell/journal_dessin.h"
#include "shell/police_traits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double deux_pi = 2 * std::numbers::pi;

// The device context of a call: the one given, else one of the window for
// the duration of the call (none when the window has no handle yet).
class Contexte {
 public:
  // A context received is borrowed and left alone at the end; one obtained here belongs to this
  // object. Methods that draw many strokes build one Contexte and pass its Dc() down, so the
  // nested ones borrow it instead of asking the window each time.
  Contexte(HDC dc, HWND fenetre) : dc_(dc) {
    if (!dc_ && fenetre) {
      fenetre_ = fenetre;
      dc_ = GetDC(fenetre);
      propre_ = dc_ != nullptr;
    }
  }
  ~Contexte() {
    if (propre_) ReleaseDC(fenetre_, dc_);
  }
  // A copy would release the same context twice.
  Contexte(const Contexte&) = delete;
  Contexte& operator=(const Contexte&) = delete;
  HDC Dc() const { return dc_; }

 private:
  HDC dc_ = nullptr;
  HWND fenetre_ = nullptr;
  bool propre_ = false;
};

// A colour outside the table falls back to 0, so the pen and brush arrays are never indexed out of
// range.
std::int32_t Indice_couleur(std::int32_t c) { return c < 0 || c >= nombre_couleurs ? 0 : c; }

// Null as long as the graphic tools do not exist. The callers then skip SelectObject and draw with
// what the context already holds; Pinceau follows the same rule.
HPEN Plume_fine(std::int32_t couleur) {
  return Outils_graphiques ? Outils_graphiques->plumes[Indice_couleur(couleur)] : nullptr;
}

HBRUSH Pinceau(std::int32_t couleur) {
  return Outils_graphiques ? Outils_graphiques->pinceaux[Indice_couleur(couleur)] : nullptr;
}

}  // namespace

// A code is ten times the colour plus the style: 151 is colour 15 with the fine pen, 154 the same
// colour with the thick one. A last digit other than 1 takes the thick pen; Segment_coupe
// therefore rewrites dashed codes to end in 1 or 4 before they get here.
HPEN TFenetre_dessin::Plume(std::int32_t code) const {
  if (!Outils_graphiques) return nullptr;
  const std::int32_t couleur = En_couleur ? Indice_couleur(code / 10) : 0;
  return code % 10 == 1 ? Outils_graphiques->plumes[couleur] : Outils_graphiques->plumes_epaisses[couleur];
}

// ---------------------------------------------------------------- lines

void TFenetre_dessin::Tracer_segment(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) {
  // The metafile gets the colour the screen shows.
  if (Metafichier) Metafichier->Segment(En_couleur ? code : code % 10, x1, y1, x2, y2);
  std::int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  Vers_ecran(x1, y1, px1, py1);
  Vers_ecran(x2, y2, px2, py2);
  // Both ends on one pixel leave nothing to draw on the screen. The metafile has already received
  // the segment, so it keeps details the screen cannot show.
  if (px1 == px2 && py1 == py2) return;
  Contexte contexte(dc, handle);
  if (!contexte.Dc()) return;
  HPEN plume = Plume(code);
  HPEN contour = Plume_contour(code);
  // While a text is being drawn, strokes of its context and pen are stored as pairs of points. Any
  // other stroke first flushes those waiting, which keeps the drawing order.
  if (lot.dc) {
    if (contexte.Dc() == lot.dc && plume == lot.plume) {
      lot.points.push_back({px1, py1});
      lot.points.push_back({px2, py2});
      return;
    }
    Vider_lot();
  }
  HGDIOBJ ancienne = nullptr;
  // The wider outline goes down first and the stroke over it, leaving a rim on both sides. The pen
  // to restore is the one returned by the first SelectObject; the second returns the outline pen,
  // which is why its result is dropped.
  if (contour) {
    ancienne = SelectObject(contexte.Dc(), contour);
    MoveToEx(contexte.Dc(), px1, py1, nullptr);
    LineTo(contexte.Dc(), px2, py2);
    if (plume) SelectObject(contexte.Dc(), plume);
  } else if (plume && GetCurrentObject(contexte.Dc(), OBJ_PEN) != plume) {
    // A caller drawing many strokes of one pen may have selected it already.
    ancienne = SelectObject(contexte.Dc(), plume);
  }
  MoveToEx(contexte.Dc(), px1, py1, nullptr);
  LineTo(contexte.Dc(), px2, py2);
  // Null when the right pen was in place on arrival: it stays selected for the caller's next
  // strokes.
  if (ancienne) SelectObject(contexte.Dc(), ancienne);
}

// Gives the pen that outlines a colour too close to the background, or null when no outline is
// wanted. The contrast of the whole palette is measured once and kept until the background
// changes.
HPEN TFenetre_dessin::Plume_contour(std::int32_t code) {
  if (!En_couleur || sans_contour || Niveaux_de_gris) return nullptr;
  const COLORREF fond = Couleur_fond_ecran();
  if (!contours.mesure || contours.fond != fond) {
    for (std::int32_t i = 0; i < nombre_couleurs; ++i)
      contours.faible[i] = Rapport_contraste(::Couleur(i), fond) < contraste_lisible;
    contours.fond = fond;
    contours.mesure = true;
    // The two pens belong to contours, and the former ones are freed before being replaced. As
    // lot.contour may hold one of these handles, the background must not change while a text is
    // being drawn.
    if (contours.fine) DeleteObject(contours.fine);
    if (contours.epaisse) DeleteObject(contours.epaisse);
    // Light on a dark background, dark on a light one.
    const COLORREF clair = Luminance_relative(fond) < 0.18 ? RGB(200, 200, 200) : RGB(64, 64, 64);
    contours.fine = CreatePen(PS_SOLID, 3, clair);
    contours.epaisse = CreatePen(PS_SOLID, 4, clair);
  }
  // The style chooses between the outlines as it does in Plume, fine for 1 and thick otherwise. A
  // colour outside the palette gets none.
  const std::int32_t couleur = code / 10;
  if (couleur < 0 || couleur >= nombre_couleurs || !contours.faible[couleur]) return nullptr;
  return code % 10 == 1 ? contours.fine : contours.epaisse;
}

// Sends the waiting strokes and empties the list, but leaves lot.dc set, so the batch can go on.
// The strokes themselves are drawn with the pen already selected in that context.
void TFenetre_dessin::Vider_lot() {
  if (lot.points.empty()) return;
  // Every stroke a line of two points.
  std::array<DWORD, 256> deux;
  // PolyPolyline wants the number of points of each line. One table of 256 twos serves for any
  // batch by sending it in blocks: 600 strokes go as 256, 256 and 88.
  deux.fill(2);
  const std::size_t traits = lot.points.size() / 2;
  auto tracer = [&] {
    for (std::size_t k = 0; k < traits; k += deux.size()) {
      const std::size_t n = std::min(deux.size(), traits - k);
      PolyPolyline(lot.dc, lot.points.data() + 2 * k, deux.data(), static_cast<DWORD>(n));
    }
  };
  // The outlines of all the strokes first, so that none covers a stroke.
  if (lot.contour) {
    HGDIOBJ plume = SelectObject(lot.dc, lot.contour);
    tracer();
    // The text's pen goes back in place here, because the second pass draws with whatever is
    // selected.
    SelectObject(lot.dc, plume);
  }
  tracer();
  lot.points.clear();
}

void TFenetre_dessin::Segment_coupe(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) {
  // Trace_visible is raised once a part remains in the view and is not lowered here. Arc_general
  // calls this for many chords, and the flag then tells whether at least one of them was seen; the
  // caller clears it beforehand.
  if (!Couper_segment(x1, y1, x2, y2)) return;
  Trace_visible = true;
  const std::int32_t style = code % 10;
  const std::int32_t couleur = code / 10;
  if (style == 1 || style == 4) {
    Tracer_segment(dc, code, x1, y1, x2, y2);
    return;
  }
  const double l = Distance(x1, y1, x2, y2);
  // Dashes are pieces of about two pixels times the screen factor: with l * Echelle at 100 and a
  // factor of 1, n is 50. The minimum of 1 gives a very short segment one stroke and avoids a
  // division by zero.
  const auto n =
      std::max<std::int32_t>(1, static_cast<std::int32_t>(std::nearbyint(l * Echelle / 2 / Facteur_ecran())));
  const double dx = (x2 - x1) / n;
  const double dy = (y2 - y1) / n;
  // The pieces are solid strokes, thick for style 6 and fine for the others: 156 is drawn with
  // 154, 152 and 153 with 151.
  const std::int32_t trait = couleur * 10 + (style == 6 ? 4 : 1);
  const std::int32_t fin = couleur * 10 + 1;
  Contexte contexte(dc, handle);
  for (std::int32_t i = 0; i < n; ++i) {
    const bool plein = i % 2 == 0;
    // Even pieces are drawn for every dashed style. Style 3 also fills pieces 1, 7, 13 and so on:
    // 0, 1 and 2 join into a long dash, 3 is a gap, 4 a short dash, 5 a gap, and the pattern
    // starts again at 6.
    const bool point = style == 3 && (i - 1) % 6 == 0;
    if (!plein && !point) continue;
    Tracer_segment(contexte.Dc(), plein ? trait : fin, x1 + i * dx, y1 + i * dy, x1 + (i + 1) * dx, y1 + (i + 1) * dy);
  }
}

// Segment_coupe works on its own copies of the coordinates, so the journal receives the segment
// with its full ends, and only if some of it was visible.
void TFenetre_dessin::Segment(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) {
  Trace_visible = false;
  Segment_coupe(dc, code, x1, y1, x2, y2);
  if (Journal_ouvert && Trace_visible) Journaliser_segment(code, x1, y1, x2, y2);
}

// Style 2 is journalled as separate solid strokes of the same colour; any other style is one
// record that keeps its code.
void TFenetre_dessin::Journaliser_segment(std::int32_t code, double x1, double y1, double x2, double y2) {
  if (code % 10 != 2) {
    Journal.Ecrire_ligne(Record_segment(x1, y1, x2, y2, code));
    return;
  }
  const double u = Hauteur_caractere();
  const double l = Distance(x1, y1, x2, y2);
  TPoints_2d points(4);
  // The pieces are about two character heights long: l = 30 and u = 1 give 15 + 1 = 16. The cap of
  // 150 bounds the number of records and is applied before the conversion to an integer.
  points.Fixer_parametre(static_cast<std::int32_t>(std::min(l / (2 * u), 150.0)) + 1);
  Discretiser_segment(1, points, x1, y1, x2, y2);
  const std::int32_t trait = (code / 10) * 10 + 1;
  double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  // Pieces are numbered from 1; the step of 2 writes the odd ones and leaves the even ones as
  // gaps.
  for (std::int32_t k = 1; points.Segment(k, a1, b1, a2, b2); k += 2)
    Journal.Ecrire_ligne(Record_segment(a1, b1, a2, b2, trait));
}

// Points beyond points_polyligne are ignored, and fewer than two draw nothing. Each side goes
// through Segment, so it is clipped and journalled by itself and its dashes restart at each
// vertex.
void TFenetre_dessin::Polyligne(HDC dc, std::int32_t code, std::int32_t n, const double* xs, const double* ys) {
  Contexte contexte(dc, handle);
  const std::int32_t m = std::min(n, points_polyligne);
  for (std::int32_t i = 0; i + 1 < m; ++i) Segment(contexte.Dc(), code, xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

// Works in pixels, with no conversion or clipping here, and writes to neither the journal nor the
// metafile.
void TFenetre_dessin::Ligne_pixels(HDC dc, std::int32_t couleur, std::int32_t px1, std::int32_t py1, std::int32_t px2,
                                   std::int32_t py2) {
  Contexte contexte(dc, handle);
  if (!contexte.Dc()) return;
  HPEN plume = Plume_fine(couleur);
  HGDIOBJ ancienne = plume ? SelectObject(contexte.Dc(), plume) : nullptr;
  MoveToEx(contexte.Dc(), px1, py1, nullptr);
  LineTo(contexte.Dc(), px2, py2);
  if (ancienne) SelectObject(contexte.Dc(), ancienne);
}

// Projects both ends and hands over a plane segment, so the journal holds the projected view and
// not the space coordinates. Repere must be set before the call.
void TFenetre_dessin::Segment_3d(HDC dc, std::int32_t code, double x1, double y1, double z1, double x2, double y2,
                                 double z2) {
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  Repere->Projeter(x1, y1, z1, u1, v1);
  Repere->Projeter(x2, y2, z2, u2, v2);
  Segment(dc, code, u1, v1, u2, v2);
}

// ---------------------------------------------------------------- arcs

void TFenetre_dessin::Arc_general(HDC dc, bool cercle_complet, std::int32_t code, double xc, double yc, double x1,
                                  double y1, double x2, double y2) {
  // The first end gives the radius; the second one only the direction where the sweep stops. For a
  // full circle it is not used in the drawing.
  const double r = Distance(xc, yc, x1, y1);
  // A null radius or an end on the centre has no direction to sweep from.
  if (r < 1e-10) return;
  if (!cercle_complet && Distance(xc, yc, x2, y2) < 1e-10) return;
  const double balayage = cercle_complet ? deux_pi : Angle_entre_vecteurs(x1, y1, x2, y2, xc, yc);
  const std::int32_t style = code % 10;
  Trace_visible = false;
  // The number of chords grows with the square root of the radius on screen: r * Echelle = 100
  // gives 10 * 0.6 * 6.28 for a full circle, hence 37, then 36 chords after the decrement. Styles
  // 2 and 3 take four times as many, since some are left out as gaps. The limit of 300 comes
  // before the conversion to an integer.
  double t = std::sqrt(r * Echelle) * 0.6 * balayage;
  if (style == 2 || style == 3) t *= 4;
  if (t > 300) t = 300;
  auto n = static_cast<std::int32_t>(t);
  n = std::max(n, 15);
  if (cercle_complet) n = std::max(n, 20);
  n -= 1;
  const double pas = balayage / n;
  // All chords turn by the same angle, so one sine and one cosine are enough: each step rotates
  // the vector from the centre to get the next point.
  const double c = std::cos(pas);
  const double s = std::sin(pas);
  Contexte contexte(dc, handle);
  double ax = x1 - xc, ay = y1 - yc;
  for (std::int32_t i = 0; i < n; ++i) {
    const double bx = c * ax - s * ay;
    const double by = s * ax + c * ay;
    // The same rhythm as in Segment_coupe, counted in chords: solid styles draw them all, the
    // others the even ones, and style 3 adds chords 1, 7, 13 and so on.
    const bool trace = style == 1 || style == 4 || i % 2 == 0 || (style == 3 && (i - 1) % 6 == 0);
    if (trace) Segment_coupe(contexte.Dc(), code, xc + ax, yc + ay, xc + bx, yc + by);
    ax = bx;
    ay = by;
  }
  // The curve is journalled whole as soon as one chord was visible, not chord by chord; style 2
  // alone is broken into strokes.
  if (!Journal_ouvert || !Trace_visible) return;
  if (style == 2) {
    Journaliser_tirets_arc(cercle_complet, code, xc, yc, x1, y1, x2, y2, r, balayage);
  } else if (cercle_complet) {
    Journal.Ecrire_ligne(Record_cercle(xc, yc, x1, y1, code));
  } else {
    Journal.Ecrire_ligne(Record_arc(xc, yc, x1, y1, x2, y2, code));
  }
}

void TFenetre_dessin::Journaliser_tirets_arc(bool cercle_complet, std::int32_t code, double xc, double yc, double x1,
                                             double y1, double x2, double y2, double r, double balayage) {
  const double u = Hauteur_caractere();
  TPoints_2d points(4);
  // As for a straight segment, with the length of the arc r * balayage: a radius of 10 over a
  // quarter turn with u = 0.5 gives 15.7, hence 16.
  points.Fixer_parametre(static_cast<std::int32_t>(std::min(r * balayage / (2 * u), 150.0)) + 1);
  if (cercle_complet) Discretiser_cercle(1, points, xc, yc, x1, y1);
  else Discretiser_arc(1, points, xc, yc, x1, y1, x2, y2);
  const std::int32_t trait = (code / 10) * 10 + 1;
  double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  for (std::int32_t k = 1; points.Segment(k, a1, b1, a2, b2); k += 2)
    Journal.Ecrire_ligne(Record_segment(a1, b1, a2, b2, trait));
}

// Draws the bare arc from the first end to the second; no arrowhead is added here.
void TFenetre_dessin::Fleche(HDC dc, std::int32_t code, double xc, double yc, double x1, double y1, double x2,
                             double y2) {
  Arc_general(dc, false, code, xc, yc, x1, y1, x2, y2);
}

// Draws a full circle of radius r, starting to the right of the centre.
void TFenetre_dessin::Fleche_angle(HDC dc, std::int32_t code, double xc, double yc, double r) {
  Arc_general(dc, true, code, xc, yc, xc + r, yc, xc + r, yc);
}

// ---------------------------------------------------------------- filled shapes

void TFenetre_dessin::Polygone_plein(HDC dc, std::int32_t couleur, std::int32_t contour, std::int32_t n,
                                     const double* xs, const double* ys) {
  // The bound protects the fixed arrays below. The extra element receives a copy of the first
  // vertex, which closes the outline for the visibility test.
  if (n < 1 || n > sommets_polygone) return;
  double x_[sommets_polygone + 1];
  double y_[sommets_polygone + 1];
  std::copy(xs, xs + n, x_);
  std::copy(ys, ys + n, y_);
  x_[n] = x_[0];
  y_[n] = y_[0];
  if (!Polygone_visible_rectangle(n, x_, y_, Xmin, Ymin, Xmax, Ymax)) return;
  // In black and white the metafile and the journal also receive colour 0, unlike Segment, whose
  // journal record keeps the colour of its code.
  if (!En_couleur) couleur = contour = 0;
  if (Metafichier) Metafichier->Polygone(couleur, contour, n, x_, y_);
  Contexte contexte(dc, handle);
  // Without a context the screen is skipped, but the journal below is still written.
  if (contexte.Dc()) {
    POINT sommets[sommets_polygone];
    for (std::int32_t i = 0; i < n; ++i) {
      std::int32_t px = 0, py = 0;
      Vers_ecran(x_[i], y_[i], px, py);
      sommets[i] = POINT{px, py};
    }
    HDC h = contexte.Dc();
    HBRUSH pinceau = Pinceau(couleur);
    HPEN plume = Plume_fine(contour);
    HGDIOBJ ancien_pinceau = pinceau ? SelectObject(h, pinceau) : nullptr;
    HGDIOBJ ancienne_plume = plume ? SelectObject(h, plume) : nullptr;
    // With WINDING, an outline that crosses itself keeps the inner areas it goes round twice in
    // the same direction. The mode stays set in the context afterwards.
    if (GetPolyFillMode(h) == ALTERNATE) SetPolyFillMode(h, WINDING);
    Polygon(h, sommets, n);
    if (ancien_pinceau) SelectObject(h, ancien_pinceau);
    if (ancienne_plume) SelectObject(h, ancienne_plume);
  }
  if (Journal_ouvert) {
    // The header record announces n, and the n vertices must follow it directly, without the
    // closing copy.
    Journal.Ecrire_ligne(Record_polygone(couleur, contour, n));
    for (std::int32_t i = 0; i < n; ++i) Journal.Ecrire_ligne(Record_sommet(x_[i], y_[i]));
  }
}

void TFenetre_dessin::Quadrilatere(HDC dc, std::int32_t couleur, std::int32_t contour, double x1, double y1, double x2,
                                   double y2, double x3, double y3, double x4, double y4) {
  const double xs[4] = {x1, x2, x3, x4};
  const double ys[4] = {y1, y2, y3, y4};
  Polygone_plein(dc, couleur, contour, 4, xs, ys);
}

void TFenetre_dessin::Triangle_plein(HDC dc, std::int32_t couleur, std::int32_t contour, double x1, double y1,
                                     double x2, double y2, double x3, double y3) {
  const double xs[3] = {x1, x2, x3};
  const double ys[3] = {y1, y2, y3};
  Polygone_plein(dc, couleur, contour, 3, xs, ys);
}

void TFenetre_dessin::Rectangle_plein(HDC dc, std::int32_t couleur, std::int32_t contour, double x1, double y1,
                                      double x2, double y2) {
  // The corners go round the rectangle; in another order the sides would cross and the shape
  // become a bow tie.
  Quadrilatere(dc, couleur, contour, x1, y1, x1, y2, x2, y2, x2, y1);
}

void TFenetre_dessin::Rectangle_centre(HDC dc, std::int32_t couleur, std::int32_t contour, double x_, double y_,
                                       double s) {
  // The size s is a multiple of the character height, so the square follows the scale of the
  // texts.
  Carre_plein(dc, couleur, contour, x_, y_, s * Hauteur_caractere());
}

void TFenetre_dessin::Carre_plein(HDC dc, std::int32_t couleur, std::int32_t contour, double x_, double y_,
                                  double cote) {
  const double d = cote / 2;
  Rectangle_plein(dc, couleur, contour, x_ - d, y_ - d, x_ + d, y_ + d);
}

void TFenetre_dessin::Quadrilatere_contour(HDC dc, std::int32_t couleur, std::int32_t contour, double x1, double y1,
                                           double x2, double y2, double w) {
  double xs[4], ys[4];
  // A false result means that no rectangle could be built around the segment, and nothing is
  // drawn.
  if (!Rectangle_autour_segment(xs, ys, x1, y1, x2, y2, w)) return;
  Polygone_plein(dc, couleur, contour, 4, xs, ys);
}

void TFenetre_dessin::Cercle(HDC dc, std::int32_t couleur, std::int32_t contour, double x_, double y_, double r) {
  if (!Disque_visible_rectangle(x_, y_, r, Xmin, Ymin, Xmax, Ymax)) return;
  if (!En_couleur) couleur = contour = 0;
  if (Metafichier) Metafichier->Cercle(couleur, contour, x_, y_, r);
  Contexte contexte(dc, handle);
  if (contexte.Dc()) {
    std::int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    Vers_ecran(x_ - r, y_ - r, px1, py1);
    Vers_ecran(x_ + r, y_ + r, px2, py2);
    HDC h = contexte.Dc();
    HBRUSH pinceau = Pinceau(couleur);
    HPEN plume = Plume_fine(contour);
    HGDIOBJ ancien_pinceau = pinceau ? SelectObject(h, pinceau) : nullptr;
    HGDIOBJ ancienne_plume = plume ? SelectObject(h, plume) : nullptr;
    if (GetPolyFillMode(h) == ALTERNATE) SetPolyFillMode(h, WINDING);
    // Ordering the corners makes the box independent of the direction of the screen axes, where y
    // may run downwards.
    Ellipse(h, std::min(px1, px2), std::min(py1, py2), std::max(px1, px2), std::max(py1, py2));
    if (ancien_pinceau) SelectObject(h, ancien_pinceau);
    if (ancienne_plume) SelectObject(h, ancienne_plume);
  }
  if (Journal_ouvert) Journal.Ecrire_ligne(Record_disque(couleur, contour, x_, y_, r));
}

// ---------------------------------------------------------------- texts

namespace {

// The character cells a text takes once drawn: a letter the font draws as
// two (œ as oe) takes two.
double Cellules_texte(const std::string& texte) {
  // The text is cut before its letters are expanded, exactly as Ecrire_texte_dc does, so that the
  // measured length matches what is drawn.
  return static_cast<double>(Glyphes_texte(std::string_view(texte).substr(0, TFenetre_dessin::longueur_texte)).size());
}

}  // namespace

void TFenetre_dessin::Ecrire_texte_dc(HDC dc, std::int32_t code, double x_, double y_, double angle, double hauteur_,
                                      double largeur_, const std::string& texte) {
  // The test bears on the starting point alone: a text that starts outside the view is dropped
  // whole, even if its end would reach into it.
  if (Code_region(x_, y_) != 0) return;
  const bool droit = std::fabs(angle) < 1e-8;
  const double c = droit ? 1 : std::cos(angle);
  const double s = droit ? 0 : std::sin(angle);
  const auto glyphes = Glyphes_texte(std::string_view(texte).substr(0, longueur_texte));
  // The glyph grid has four steps in the width and six in the height, so grid point (4, 6) falls
  // at one full width and one full height from the origin.
  const double ux = largeur_ / 4;
  const double uy = hauteur_ / 6;
  const bool sans_rotation = std::fabs(c - 1) < 1e-8;
  Contexte contexte(dc, handle);
  // Every stroke has the text's pen: selected once for all of them.
  HPEN plume = contexte.Dc() ? Plume(code) : nullptr;
  HGDIOBJ ancienne = plume ? SelectObject(contexte.Dc(), plume) : nullptr;
  // Thousands of numbers make a drawing of hundreds of thousands of short
  // strokes: those of one text go to the device in one call.
  if (ancienne) {
    // The batch opens only if the pen was really selected, since Vider_lot draws with the pen in
    // place. Otherwise the strokes are drawn one at a time.
    lot.dc = contexte.Dc();
    lot.plume = plume;
    lot.contour = Plume_contour(code);
  }
  // A solid stroke inside the view is drawn as its clipping would leave it.
  const bool plein = code % 10 == 1 || code % 10 == 4;
  // A solid stroke with both ends in the view needs no clipping and skips Segment_coupe; it must
  // then raise Trace_visible itself.
  auto trait = [&](double a1, double b1, double a2, double b2) {
    if (plein && a1 >= Xmin && a1 <= Xmax && b1 >= Ymin && b1 <= Ymax && a2 >= Xmin && a2 <= Xmax && b2 >= Ymin &&
        b2 <= Ymax) {
      Trace_visible = true;
      Tracer_segment(contexte.Dc(), code, a1, b1, a2, b2);
    } else {
      Segment_coupe(contexte.Dc(), code, a1, b1, a2, b2);
    }
  };
  for (const std::int32_t glyphe : glyphes) {
    const auto& points = Points_glyphe(glyphe);
    // Points go in pairs, one pair per stroke. A blank glyph has no strokes but still advances by
    // a cell.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
      const double X1 = points[i].x * ux, Y1 = points[i].y * uy;
      const double X2 = points[i + 1].x * ux, Y2 = points[i + 1].y * uy;
      if (sans_rotation) trait(x_ + X1, y_ + Y1, x_ + X2, y_ + Y2);
      else trait(x_ + c * X1 - s * Y1, y_ + s * X1 + c * Y1, x_ + c * X2 - s * Y2, y_ + s * X2 + c * Y2);
    }
    // The advance follows the direction of the text. These are copies of the arguments, so Texte
    // still has the starting point for its journal record.
    x_ += 1.4 * largeur_ * c;
    y_ += 1.4 * largeur_ * s;
  }
  // The order matters: the flush needs the text's pen still selected, then clearing lot.dc closes
  // the batch so that later strokes are drawn directly, and last the former pen comes back.
  Vider_lot();
  lot.dc = nullptr;
  if (ancienne) SelectObject(contexte.Dc(), ancienne);
}

void TFenetre_dessin::Texte(HDC dc, std::int32_t code, double x_, double y_, double angle, double hauteur_,
                            double largeur_, const std::string& texte) {
  // Written as a negated comparison so that a NaN is refused along with a null size. A negative
  // size passes.
  if (!(std::fabs(largeur_) >= 1e-8) || !(std::fabs(hauteur_) >= 1e-8)) return;
  Ecrire_texte_dc(dc, code, x_, y_, angle, hauteur_, largeur_, texte);
  // The start is tested as in Ecrire_texte_dc, so a text skipped on the screen is not journalled.
  // The record is given the text uncut.
  if (Journal_ouvert && Code_region(x_, y_) == 0)
    Journal.Ecrire_ligne(Record_texte(x_, y_, angle, hauteur_, largeur_, code, texte));
}

void TFenetre_dessin::Texte_entier(HDC dc, std::int32_t code, double x_, double y_, const std::string& texte) {
  const double u = Hauteur_caractere();
  Texte(dc, code, x_, y_, 0, 3 * u, 1.8 * u, texte);
}

void TFenetre_dessin::Texte_reel(HDC dc, std::int32_t code, double x_, double y_, double hauteur_, double largeur_,
                                 const std::string& texte) {
  // Aligns the text to the right by moving its start back by its cells: 5 cells of width 2 begin 5
  // * 1.4 * 2 = 14 units before x_.
  const double longueur = Cellules_texte(texte);
  Texte(dc, code, x_ - longueur * 1.4 * largeur_, y_, 0, hauteur_, largeur_, texte);
}

void TFenetre_dessin::Texte_valeur(HDC dc, std::int32_t code, double x_, double y_, double hauteur_, double largeur_,
                                   const std::string& texte) {
  // Blanks go first so that they do not count in the centring. Five cells of width 2 then begin 7
  // units before x_.
  const std::string t = Supprimer_blancs(texte);
  const double longueur = Cellules_texte(t);
  Texte(dc, code, x_ - longueur * 1.4 * largeur_ * 0.5, y_, 0, hauteur_, largeur_, t);
}

double TFenetre_dessin::Largeur_texte_traits(const std::string& texte, double largeur_) {
  // Each cell advances 1.4 widths; the last glyph ends at 5 quarters.
  const double n = Cellules_texte(texte);
  // Three cells of width 2 measure (2 * 1.4 + 1.25) * 2 = 8.1 units; an empty text measures 0.
  return n > 0 ? ((n - 1) * 1.4 + 1.25) * largeur_ : 0;
}

void TFenetre_dessin::Texte_ajuste(HDC dc, std::int32_t code, double x_, double y_, double hauteur_, double largeur_,
                                   double place, const std::string& texte) {
  const double l = Largeur_texte_traits(texte, largeur_);
  if (l > place && l > 0) {
    // Height and width shrink by the same ratio, so the letters keep their shape; a text that fits
    // is not enlarged. With no place left the ratio is 0 and Texte draws nothing.
    const double rapport = std::max(0.0, place) / l;
    hauteur_ *= rapport;
    largeur_ *= rapport;
  }
  Texte(dc, code, x_, y_, 0, hauteur_, largeur_, texte);
}

std::int32_t TFenetre_dessin::Couleur_contrastee(std::int32_t c) {
  const COLORREF rgb = ::Couleur(c);
  // Picks whichever of black (0) and white (15) contrasts more with the colour; a tie goes to
  // black.
  return Rapport_contraste(rgb, RGB(0, 0, 0)) >= Rapport_contraste(rgb, RGB(255, 255, 255)) ? 0 : 15;
}

void TFenetre_dessin::Texte_sur_fond(HDC dc, std::int32_t code, double x_, double y_, double hauteur_, double largeur_,
                                     const std::string& texte) {
  // The backing is drawn before the text, which it would otherwise cover. It is left out in black
  // and white, where Polygone_plein turns every fill into colour 0, the same as the text's pen.
  if (En_couleur && Code_region(x_, y_) == 0 && !texte.empty()) {
    const Boite_texte b = Boite_texte_sur_fond(x_, y_, hauteur_, largeur_, texte);
    const std::int32_t fond = Couleur_contrastee(code / 10);
    Rectangle_plein(dc, fond, fond, b.x1, b.y1, b.x2, b.y2);
  }
  // Its backing makes it read: no outline of the screen's background.
  sans_contour = En_couleur;
  Texte(dc, code, x_, y_, 0, hauteur_, largeur_, texte);
  // Plume_contour reads this flag for every stroke, so it is lowered again as soon as the text is
  // done.
  sans_contour = false;
}

TFenetre_dessin::Boite_texte TFenetre_dessin::Boite_texte_sur_fond(double x_, double y_, double hauteur_,
                                                                   double largeur_, const std::string& texte) {
  // The cells the glyphs take, descenders and a thin margin included.
  const double fin = x_ + (Cellules_texte(texte) * 1.4 - 0.2) * largeur_;
  const double marge = 0.25 * largeur_;
  // Glyphs go down to -2 sixths of the height, hence the third below the baseline. With a width of
  // 1, three cells end at 3 * 1.4 - 0.2 = 4 before the margin.
  return {x_ - marge, y_ - hauteur_ / 3 - marge, fin + marge, y_ + hauteur_ + marge};
}

void TFenetre_dessin::Ligne_de_legende(HDC dc, std::int32_t code, double x_, double y_, double hauteur_,
                                       double largeur_, double place, const std::string& texte) {
  // The frame is the text's height; the line crosses it at mid-height.
  const double x2 = x_ + (retrait_ligne_de_legende - 1) * largeur_;
  Trait(dc, 151, x_, y_ - hauteur_ / 3, x2, y_ + hauteur_);
  // One stroke, as the line is drawn in the picture.
  Segment(dc, code, x_ + 0.5 * largeur_, y_ + hauteur_ / 3, x2 - 0.5 * largeur_, y_ + hauteur_ / 3);
  const double retrait = retrait_ligne_de_legende * largeur_;
  // The indent is taken off the place available, so the text shrinks to fit what remains to the
  // right of the sample.
  Texte_ajuste(dc, 151, x_ + retrait, y_, hauteur_, largeur_, place - retrait, texte);
}

void TFenetre_dessin::Ecrire_entete(HDC dc) {
  Contexte contexte(dc, handle);
  if (!contexte.Dc()) return;
  std::string version = Message_numero(62);
  // Adds the blank between the message and the version number only if the message does not already
  // end with one.
  if (!version.empty() && version.back() != ' ') version += ' ';
  Ecrire_texte_case_simple(contexte.Dc(), 10, 3, Nombre_de_lignes() - 1,
                           "KELM - " + version + Version_texte() + " - " + Date_version_texte());
  // The rosette program's drawings carry no such notice.
  if (Lettre_programme != 'R') Ecrire_texte_case_simple(contexte.Dc(), 10, 3, Nombre_de_lignes(), Message_numero(152));
}
