// Drawing calls: lines, polygons, rectangles, ellipses, rectangle fills,
// pixels and block transfers, on raster DCs and into metafile recorders.
#include "gdi/emf.h"
#include "gdi/gdi_interne.h"
#include "gdi/trame.h"
#include "kernel/tas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace kelm_plateforme {

namespace {

// The dash patterns of GDI's cosmetic pens, in pixels; made before the
// program starts, as the heap count a program compares at exit wants.
const std::vector<int> plein, tiret{18, 6}, point{3, 3}, tiret_point{9, 6, 3, 6}, tiret_point_point{9, 3, 3, 3, 3, 3};

// An empty list stands for a solid line and is also what an unlisted style gets. The reference
// stays good because the lists live as long as the program.
const std::vector<int>& Motif(int style) {
  switch (style) {
    case PS_DASH: return tiret;
    case PS_DOT: return point;
    case PS_DASHDOT: return tiret_point;
    case PS_DASHDOTDOT: return tiret_point_point;
    default: return plein;
  }
}

// Gives the rectangles that drawing may touch, and their bounding box, from a cache in the
// context. It is rebuilt when the image size, the clip's active flag or the region of an active
// clip differs from the last time, so functions that change the clip need not reset it.
const Decoupe_en_cache& Decoupe(Contexte_gdi* c, const QImage* image) {
  Decoupe_en_cache& d = c->decoupe;
  const QSize taille = image ? image->size() : QSize();
  const bool active = c->etat.coupe_active;
  if (d.valide && d.taille == taille && d.active == active && (!active || d.coupe == c->etat.coupe)) return d;
  d.valide = true;
  d.taille = taille;
  d.active = active;
  d.coupe = active ? c->etat.coupe : QRegion();
  if (image) {
    Rects_de_coupe(*image, active ? &d.coupe : nullptr, d.rects, d.boite);
  } else {
    d.rects.clear();
    d.boite = QRect();
  }
  return d;
}

struct Dessin {
  // A rop2 of 0 means the DC's own mode; it is free for that because the R2_ values start at 1.
  explicit Dessin(Contexte_gdi* contexte, int rop2 = 0) : Dessin(contexte, Image_du_dc(contexte), rop2) {}
  Dessin(Contexte_gdi* contexte, QImage* image, int rop2)
      : c(contexte),
        trame(image, Decoupe(contexte, image).rects, contexte->decoupe.boite, rop2 ? rop2 : contexte->etat.rop2) {}
  // The change is reported once, when the object goes out of scope, so a call that draws thousands
  // of lines with one Dessin makes one callback.
  ~Dessin() { Marquer(c, trame.Modifie()); }
  Contexte_gdi* c;
  Trame trame;
};

bool Plume_visible(const Contexte_gdi* c) { return c->etat.plume && c->etat.plume->style != PS_NULL; }
bool Pinceau_visible(const Contexte_gdi* c) { return c->etat.pinceau && c->etat.pinceau->style != BS_NULL; }

void Tracer_lignes(Dessin& d, const POINT* points, int nombre, bool ferme) {
  Contexte_gdi* c = d.c;
  if (!Plume_visible(c) || nombre < 2) return;
  const Plume_gdi* p = c->etat.plume;
  const uint32_t couleur = Vers_argb(p->couleur);
  // Pens up to one pixel wide follow their dash style, and phase_tirets is handed on from segment
  // to segment without a reset. Wider pens are drawn solid, as one stroke through all the points.
  if (p->largeur <= 1) {
    const bool opaque = c->etat.mode_fond == OPAQUE;
    const uint32_t fond = Vers_argb(c->etat.couleur_fond);
    // A closed figure has one segment more than an open one: with 4 points it has 4, the last
    // going from point 3 to (3 + 1) % 4 = 0.
    const int segments = ferme ? nombre : nombre - 1;
    for (int i = 0; i < segments; ++i) {
      const POINT& a = points[i];
      const POINT& b = points[(i + 1) % nombre];
      d.trame.Ligne_fine(a.x, a.y, b.x, b.y, couleur, Motif(p->style), c->phase_tirets, opaque, fond);
    }
    return;
  }
  // Kept from one stroke to the next: a paint makes thousands.
  Hors_compte_tas hors_compte;
  static std::vector<Point_reel> reels;
  reels.clear();
  for (int i = 0; i < nombre; ++i) reels.push_back({double(points[i].x), double(points[i].y)});
  d.trame.Traits_epais(reels, ferme, p->largeur, couleur);
}

// Runs of a frame ring `epaisseur` pixels wide inside the box, and the interior.
void Cadre_et_interieur(Dessin& d, int64_t g, int64_t h, int64_t dr, int64_t b, int epaisseur, bool contour,
                        uint32_t couleur_contour, bool interieur, uint32_t couleur_interieur) {
  // The right and bottom edges are exclusive. Rows are first cut to the drawable box, so a huge
  // rectangle costs only its visible rows, and 64-bit edges let sums such as h + epaisseur exceed
  // the int range.
  const QRect boite = d.trame.Boite();
  if (boite.isEmpty()) return;
  const int64_t y0 = std::max<int64_t>(h, boite.top()), y1 = std::min<int64_t>(b - 1, boite.bottom());
  for (int64_t y = y0; y <= y1; ++y) {
    const int yy = static_cast<int>(y);
    if (!contour) {
      if (interieur) d.trame.Span(yy, g, dr - 1, couleur_interieur);
      continue;
    }
    // These rows are contour over their full width. For a box 10 wide and 6 high with epaisseur 2,
    // they are rows 0, 1, 4 and 5; rows 2 and 3 have contour at columns 0-1 and 8-9 and interior
    // at 2-7. The spans of a row never overlap, which matters for modes that combine with the
    // destination, such as R2_XORPEN.
    if (y < h + epaisseur || y >= b - epaisseur || dr - g <= 2 * int64_t(epaisseur)) {
      d.trame.Span(yy, g, dr - 1, couleur_contour);
      continue;
    }
    d.trame.Span(yy, g, g + epaisseur - 1, couleur_contour);
    if (interieur) d.trame.Span(yy, g + epaisseur, dr - epaisseur - 1, couleur_interieur);
    d.trame.Span(yy, dr - epaisseur, dr - 1, couleur_contour);
  }
}

void Normaliser(int& a, int& b) {
  if (a > b) std::swap(a, b);
}

// False means a missing rectangle or brush; a BS_NULL brush succeeds and draws nothing. A
// recording DC gets the call first, whatever the brush's style, and there rop2 is not used.
bool Remplir_rect_pinceau(Contexte_gdi* c, const RECT* rect, Pinceau_gdi* pinceau, int rop2) {
  if (!rect || !pinceau) return false;
  if (c->emf) {
    Emf_remplir_rect(c, *rect, pinceau);
    return true;
  }
  if (pinceau->style == BS_NULL) return true;
  Dessin d(c, rop2);
  Cadre_et_interieur(d, rect->left, rect->top, rect->right, rect->bottom, 0, false, 0, true,
                     Vers_argb(pinceau->couleur));
  return true;
}

// Bits 16 to 23 of the code are a truth table: bit k holds the result for pattern = bit 2 of k,
// source = bit 1 and destination = bit 0. The loop ORs together the cases that are set. SRCINVERT
// has 0x66, bits 1, 2, 5 and 6, the cases where source and destination differ, which makes s ^ d.
uint32_t Rop3(uint32_t rop, uint32_t p, uint32_t s, uint32_t d) {
  const unsigned code = (rop >> 16) & 0xff;
  if (code == 0xCC) return s;
  if (code == 0xF0) return p;
  uint32_t r = 0;
  for (unsigned k = 0; k < 8; ++k) {
    if (!((code >> k) & 1)) continue;
    r |= ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
  }
  // The complements also flip the alpha byte, so it is set back to opaque. The two shortcuts above
  // return their operand untouched, so it must come with its alpha already set.
  return 0xff000000u | (r & 0xffffffu);
}

bool Rop_utilise_source(uint32_t rop) {
  const unsigned code = (rop >> 16) & 0xff;
  // The entries with source 1 are moved onto those with source 0; a difference means the source
  // counts. SRCCOPY, 0xCC, gives 0x33 against 0x00, so it does; PATCOPY, 0xF0, gives 0x30 on both
  // sides, so it does not.
  return ((code >> 2) & 0x33) != (code & 0x33);
}

// Applies a ROP3 over the destination rectangle; source(i, j) gives the
// source pixel of offset (i, j), or false to leave that pixel alone.
template <class Source>
void Transferer(Contexte_gdi* c, int x, int y, int largeur, int hauteur, uint32_t rop, Source source) {
  QImage* image = Image_du_dc(c);
  if (!image) return;
  // The 64-bit sums keep x + largeur from overflowing. Sizes must already be positive here, which
  // PatBlt and StretchBlt see to.
  QRegion zone(Rect_pixels(x, y, int64_t(x) + largeur, int64_t(y) + hauteur));
  zone &= QRegion(image->rect());
  if (c->etat.coupe_active) zone &= c->etat.coupe;
  const uint32_t motif = Pinceau_visible(c) ? Vers_argb(c->etat.pinceau->couleur) : 0xff000000u;
  // The rectangles of a QRegion do not overlap, so a pixel is combined at most once; a second pass
  // would undo an inversion.
  for (const QRect& r : zone) {
    for (int yy = r.top(); yy <= r.bottom(); ++yy) {
      auto* ligne = reinterpret_cast<uint32_t*>(image->scanLine(yy));
      for (int xx = r.left(); xx <= r.right(); ++xx) {
        uint32_t s = 0;
        if (!source(xx - x, yy - y, s)) continue;
        ligne[xx] = Rop3(rop, motif, s, ligne[xx]);
      }
    }
  }
  Marquer(c, zone.boundingRect());
}

}  // namespace

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT ancien) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return FALSE;
  if (ancien) *ancien = c->etat.position;
  c->etat.position = {x, y};
  // A move starts the dash pattern again. LineTo leaves phase_tirets without a reset, so
  // consecutive LineTo calls can continue one pattern.
  c->phase_tirets = 0;
  if (c->emf) Emf_point(c, EMR_MOVETOEX, x, y);
  return TRUE;
}

BOOL WINAPI GetCurrentPositionEx(HDC dc, LPPOINT position) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c || !position) return FALSE;
  *position = c->etat.position;
  return TRUE;
}

BOOL WINAPI LineTo(HDC dc, int x, int y) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return FALSE;
  // The start point is copied before the position is overwritten. The new position is kept while
  // recording too, so GetCurrentPositionEx works on both kinds of DC.
  const POINT points[2] = {c->etat.position, {x, y}};
  c->etat.position = {x, y};
  if (c->emf) {
    Emf_point(c, EMR_LINETO, x, y);
    return TRUE;
  }
  Dessin d(c);
  Tracer_lignes(d, points, 2, false);
  return TRUE;
}

BOOL WINAPI Polyline(HDC dc, const POINT* points, int nombre) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c || !points || nombre < 2) return FALSE;
  if (c->emf) {
    Emf_points(c, false, points, nombre);
    return TRUE;
  }
  c->phase_tirets = 0;
  Dessin d(c);
  Tracer_lignes(d, points, nombre, false);
  return TRUE;
}

BOOL WINAPI PolyPolyline(HDC dc, const POINT* points, const DWORD* nombres, DWORD lignes) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c || !points || !nombres) return FALSE;
  // The counts are all checked before the first line is drawn or recorded, so a refused call
  // leaves nothing behind.
  for (DWORD k = 0; k < lignes; ++k) {
    if (nombres[k] < 2) return FALSE;
  }
  const POINT* p = points;
  if (c->emf) {
    // Recorded as the moves and lines that draw it.
    for (DWORD k = 0; k < lignes; p += nombres[k++]) {
      Emf_point(c, EMR_MOVETOEX, p[0].x, p[0].y);
      for (DWORD i = 1; i < nombres[k]; ++i) Emf_point(c, EMR_LINETO, p[i].x, p[i].y);
    }
    return TRUE;
  }
  // One clip and one change report for all the lines; each starts its dash
  // pattern afresh, as after a move.
  Dessin d(c);
  if (Plume_visible(c) && c->etat.plume->largeur <= 1 && c->etat.plume->style == PS_SOLID) {
    // Thin solid lines, the strokes of texts: what Tracer_lignes does for
    // each, its settings taken once.
    const uint32_t couleur = Vers_argb(c->etat.plume->couleur);
    const bool opaque = c->etat.mode_fond == OPAQUE;
    const uint32_t fond = Vers_argb(c->etat.couleur_fond);
    for (DWORD k = 0; k < lignes; p += nombres[k++]) {
      c->phase_tirets = 0;
      for (DWORD i = 0; i + 1 < nombres[k]; ++i) {
        const POINT& a = p[i];
        const POINT& b = p[i + 1];
        if ((a.x != b.x || a.y != b.y) && d.trame.Ligne_pleine_dans_un_rectangle(a.x, a.y, b.x, b.y, couleur)) continue;
        d.trame.Ligne_fine(a.x, a.y, b.x, b.y, couleur, plein, c->phase_tirets, opaque, fond);
      }
    }
    return TRUE;
  }
  for (DWORD k = 0; k < lignes; p += nombres[k++]) {
    c->phase_tirets = 0;
    Tracer_lignes(d, p, static_cast<int>(nombres[k]), false);
  }
  return TRUE;
}

BOOL WINAPI Polygon(HDC dc, const POINT* points, int nombre) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c || !points || nombre < 2) return FALSE;
  if (c->emf) {
    Emf_points(c, true, points, nombre);
    return TRUE;
  }
  Dessin d(c);
  // The interior is filled first, so that the outline drawn afterwards lies on top of it.
  if (Pinceau_visible(c)) {
    std::vector<std::vector<Point_reel>> contour(1);
    for (int i = 0; i < nombre; ++i) contour[0].push_back({double(points[i].x), double(points[i].y)});
    d.trame.Remplir(contour, c->etat.remplissage == WINDING, Vers_argb(c->etat.pinceau->couleur));
  }
  c->phase_tirets = 0;
  Tracer_lignes(d, points, nombre, true);
  return TRUE;
}

BOOL WINAPI Rectangle(HDC dc, int gauche, int haut, int droite, int bas) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return FALSE;
  Normaliser(gauche, droite);
  Normaliser(haut, bas);
  if (c->emf) {
    Emf_boite(c, EMR_RECTANGLE, gauche, haut, droite, bas);
    return TRUE;
  }
  Dessin d(c);
  const bool plume = Plume_visible(c), pinceau = Pinceau_visible(c);
  const uint32_t cp = plume ? Vers_argb(c->etat.plume->couleur) : 0;
  const uint32_t cb = pinceau ? Vers_argb(c->etat.pinceau->couleur) : 0;
  // For edges 0 and 10, the fill covers 0 to 8 without a pen; a 1-pixel pen takes 0 and 9 and
  // leaves 1 to 8 to the brush. Subtracting in 64 bits cannot overflow.
  if (!plume) {
    // Without a pen the filled box is one pixel smaller each way.
    Cadre_et_interieur(d, gauche, haut, int64_t(droite) - 1, int64_t(bas) - 1, 0, false, 0, pinceau, cb);
  } else {
    Cadre_et_interieur(d, gauche, haut, droite, bas, c->etat.plume->largeur, true, cp, pinceau, cb);
  }
  return TRUE;
}

BOOL WINAPI Ellipse(HDC dc, int gauche, int haut, int droite, int bas) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return FALSE;
  Normaliser(gauche, droite);
  Normaliser(haut, bas);
  if (c->emf) {
    Emf_boite(c, EMR_ELLIPSE, gauche, haut, droite, bas);
    return TRUE;
  }
  Dessin d(c);
  const bool plume = Plume_visible(c), pinceau = Pinceau_visible(c);
  d.trame.Ellipse(gauche, haut, droite, bas, plume ? c->etat.plume->largeur : 0, plume,
                  plume ? Vers_argb(c->etat.plume->couleur) : 0, pinceau,
                  pinceau ? Vers_argb(c->etat.pinceau->couleur) : 0);
  return TRUE;
}

int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH pinceau) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return 0;
  // R2_COPYPEN replaces the DC's own drawing mode, so a raster fill does not depend on the last
  // SetROP2.
  return Remplir_rect_pinceau(c, rect, Pinceau_de(pinceau), R2_COPYPEN) ? 1 : 0;
}

int WINAPI FrameRect(HDC dc, const RECT* rect, HBRUSH pinceau) {
  Contexte_gdi* c = Dc_valide(dc);
  Pinceau_gdi* p = Pinceau_de(pinceau);
  if (!c || !rect || !p) return 0;
  if (rect->right <= rect->left || rect->bottom <= rect->top) return 1;
  // The corners belong to the top and bottom sides. For {0, 0, 4, 3} rows 0 and 2 are full and the
  // vertical sides are one pixel each at row 1. At a height of 1 or 2 the vertical sides are empty
  // and the loop skips them.
  const RECT cotes[4] = {{rect->left, rect->top, rect->right, rect->top + 1},
                         {rect->left, rect->bottom - 1, rect->right, rect->bottom},
                         {rect->left, rect->top + 1, rect->left + 1, rect->bottom - 1},
                         {rect->right - 1, rect->top + 1, rect->right, rect->bottom - 1}};
  for (const RECT& r : cotes)
    if (r.right > r.left && r.bottom > r.top) Remplir_rect_pinceau(c, &r, p, R2_COPYPEN);
  return 1;
}

BOOL WINAPI InvertRect(HDC dc, const RECT* rect) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c || !rect) return FALSE;
  if (c->emf) return TRUE;
  Dessin d(c, R2_NOT);
  Cadre_et_interieur(d, rect->left, rect->top, rect->right, rect->bottom, 0, false, 0, true, 0);
  return TRUE;
}

COLORREF WINAPI SetPixel(HDC dc, int x, int y, COLORREF couleur) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return CLR_INVALID;
  couleur &= 0xffffffu;
  if (c->emf) {
    Emf_pixel(c, x, y, couleur);
    return couleur;
  }
  Dessin d(c, R2_COPYPEN);
  if (!d.trame.Boite().contains(x, y)) return CLR_INVALID;
  d.trame.Pixel(x, y, Vers_argb(couleur));
  return couleur;
}

COLORREF WINAPI GetPixel(HDC dc, int x, int y) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return CLR_INVALID;
  QImage* i = Image_du_dc(c);
  if (!i || !i->rect().contains(x, y)) return CLR_INVALID;
  if (c->etat.coupe_active && !c->etat.coupe.contains(QPoint(x, y))) return CLR_INVALID;
  return Vers_colorref(reinterpret_cast<const uint32_t*>(i->constScanLine(y))[x]);
}

BOOL WINAPI PatBlt(HDC dc, int x, int y, int largeur, int hauteur, DWORD rop) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c || Rop_utilise_source(rop)) return FALSE;
  // A negative size extends to the left or upwards: x = 10 with largeur = -4 becomes x = 6 with 4.
  // The guards avoid overflow in the negation and the sum; a size they turn away stays negative,
  // and the next test ends the call without drawing.
  if (largeur < 0 && largeur > INT32_MIN && x > INT32_MIN - largeur) x += largeur, largeur = -largeur;
  if (hauteur < 0 && hauteur > INT32_MIN && y > INT32_MIN - hauteur) y += hauteur, hauteur = -hauteur;
  if (largeur <= 0 || hauteur <= 0) return TRUE;
  if (c->emf) {
    if (rop == PATCOPY && c->etat.pinceau) Emf_remplir_rect(c, RECT{x, y, x + largeur, y + hauteur}, c->etat.pinceau);
    return TRUE;
  }
  Transferer(c, x, y, largeur, hauteur, rop, [](int, int, uint32_t& s) {
    s = 0;
    return true;
  });
  return TRUE;
}

BOOL WINAPI StretchBlt(HDC destination, int x, int y, int largeur, int hauteur, HDC source, int xs, int ys,
                       int largeur_source, int hauteur_source, DWORD rop) {
  Contexte_gdi* c = Dc_valide(destination);
  if (!c) return FALSE;
  // Operations that need no source are passed on before the source DC is looked at, so it may be
  // null for them.
  if (!Rop_utilise_source(rop)) return PatBlt(destination, x, y, largeur, hauteur, rop);
  Contexte_gdi* s = Dc_valide(source);
  if (!s || largeur == 0 || hauteur == 0 || largeur_source == 0 || hauteur_source == 0) return FALSE;
  if (c->emf) return TRUE;
  QImage* image_source = Image_du_dc(s);
  if (!image_source) return FALSE;
  // Negative sizes mirror, as in GDI: bring the destination to positive sizes.
  if (largeur < 0) {
    // For x = 10, largeur = -4, xs = 0 and largeur_source = 4 this gives 6, 4, 4 and -4. The
    // sampling formula below then yields source pixel 3 for i = 0 and pixel 0 for i = 3.
    x += largeur;
    largeur = -largeur;
    xs += largeur_source;
    largeur_source = -largeur_source;
  }
  if (hauteur < 0) {
    y += hauteur;
    hauteur = -hauteur;
    ys += hauteur_source;
    hauteur_source = -hauteur_source;
  }
  // A copy of the part read, so that a transfer within one image reads the
  // pixels as they were.
  const int64_t ls = largeur_source, hs = hauteur_source;
  const QRect lue =
      Rect_pixels(xs, ys, xs + ls + (ls < 0 ? -1 : 1), ys + hs + (hs < 0 ? -1 : 1)) & image_source->rect();
  if (lue.isEmpty()) return TRUE;
  const QImage copie = image_source->copy(lue);
  if (rop == SRCCOPY && ls == largeur && hs == hauteur) {
    // Plain copy at the same size: whole rows at once.
    QImage* image = Image_du_dc(c);
    if (!image) return FALSE;
    QRegion zone(Rect_pixels(x, y, int64_t(x) + largeur, int64_t(y) + hauteur));
    zone &= QRegion(image->rect());
    // Keeps only destination pixels that have a source pixel. With xs = -2 and x = 5 the part read
    // starts at 0 and lands at 7, so columns 5 and 6 stay as they were.
    zone &= QRegion(lue.translated(x - xs, y - ys));
    if (c->etat.coupe_active) zone &= c->etat.coupe;
    for (const QRect& r : zone) {
      for (int yy = r.top(); yy <= r.bottom(); ++yy) {
        const auto* source = reinterpret_cast<const uint32_t*>(copie.constScanLine(yy - y + ys - lue.top()));
        auto* ligne = reinterpret_cast<uint32_t*>(image->scanLine(yy));
        for (int xx = r.left(); xx <= r.right(); ++xx) ligne[xx] = source[xx - x + xs - lue.left()] | 0xff000000u;
      }
    }
    Marquer(c, zone.boundingRect());
    return TRUE;
  }
  // Each destination pixel takes the source pixel under its centre: from 4 pixels to 2, i = 0
  // gives floor(0.5 * 4 / 2) = 1 and i = 1 gives 3. With a negative ls truncation would not do, as
  // -0.5 has to become -1. Outside the copy the destination pixel is left alone.
  Transferer(c, x, y, largeur, hauteur, rop, [&](int i, int j, uint32_t& p) {
    const int64_t sx = xs + static_cast<int64_t>(std::floor((i + 0.5) * double(ls) / largeur)) - lue.left();
    const int64_t sy = ys + static_cast<int64_t>(std::floor((j + 0.5) * double(hs) / hauteur)) - lue.top();
    if (sx < 0 || sy < 0 || sx >= copie.width() || sy >= copie.height()) return false;
    p = reinterpret_cast<const uint32_t*>(copie.constScanLine(static_cast<int>(sy)))[sx] | 0xff000000u;
    return true;
  });
  return TRUE;
}

BOOL WINAPI BitBlt(HDC destination, int x, int y, int largeur, int hauteur, HDC source, int xs, int ys, DWORD rop) {
  // Zero and negative sizes draw nothing and succeed on a valid DC, so the mirroring of StretchBlt
  // is not reached from here.
  if (largeur <= 0 || hauteur <= 0) return Dc_valide(destination) ? TRUE : FALSE;
  return StretchBlt(destination, x, y, largeur, hauteur, source, xs, ys, largeur, hauteur, rop);
}
