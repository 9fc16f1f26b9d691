// The printer window: replays a drawing journal on the printer page.

#include "shell/fenetre_imprimante.h"

#include "foundation/textes.h"

#include <algorithm>
#include <cmath>

namespace {

// Ties go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
std::int32_t Arrondi(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

// Colour indices outside the table print in colour 0.
std::int32_t Indice_couleur(std::int32_t c) { return c >= 0 && c < nombre_couleurs ? c : 0; }

// White would vanish on paper: it prints black.
COLORREF Couleur_papier(std::int32_t i) { return Couleur(i == 15 ? 0 : i); }

}  // namespace

// Takes over the device context, which the destructor deletes; the caller must not delete it as
// well. The 100 x 100 size only gives the base class a valid starting view, since Zone sets the
// real one during replay.
TFenetre_imprimante::TFenetre_imprimante(const std::string& journal, HDC dc, bool couleur, double longueur_mm)
    : TFenetre_dessin(nullptr, std::string(), 100, 100),
      Nom_journal(Couper(journal, 255)),
      Imprimer_en_couleur(couleur),
      Longueur_imprimee(longueur_mm),
      Contexte(dc) {
  // The base constructor has just set WS_VISIBLE; this window serves for its drawing methods and
  // is not meant to show.
  style &= ~static_cast<DWORD>(WS_VISIBLE);
  Desactiver_creation_automatique();
  Preparer_outils(dc);
}

TFenetre_imprimante::~TFenetre_imprimante() {
  if (Contexte) {
    // GDI does not delete a pen or brush that is still selected, so the context gets its first
    // objects back before the members holding ours are destroyed.
    if (Ancienne_plume) SelectObject(Contexte, Ancienne_plume);
    if (Ancien_pinceau) SelectObject(Contexte, Ancien_pinceau);
    DeleteDC(Contexte);
    Contexte = nullptr;
  }
  Liberer_region();
}

void TFenetre_imprimante::Preparer_outils(HDC dc) {
  const int horzres = dc ? GetDeviceCaps(dc, HORZRES) : 0;
  const int horzsize = dc ? GetDeviceCaps(dc, HORZSIZE) : 0;
  // A null context or a device reporting no width counts as one pixel per millimetre, so the pens
  // below can still be built.
  Pixels_par_mm = horzsize > 0 ? static_cast<double>(horzres) / horzsize : 1;
  // Widths follow the device's resolution and are at least one pixel. At 24 pixels per mm the thin
  // pen is 4 + 1 = 5 pixels, the thick one 10 and the fine one 3.
  const int mince = std::max(1, Arrondi(0.15 * Pixels_par_mm) + 1);
  const int epaisse = std::max(1, Arrondi(0.4 * Pixels_par_mm));
  const int fine = std::max(1, Arrondi(0.11 * Pixels_par_mm));
  for (std::int32_t i = 0; i < nombre_couleurs; ++i) {
    const COLORREF c = Couleur_papier(i);
    const auto k = static_cast<std::size_t>(i);
    Pinceaux[k] = std::make_unique<TPinceau>(c);
    Plumes_minces[k] = std::make_unique<TPlume>(PS_SOLID, mince, c);
    Plumes_epaisses[k] = std::make_unique<TPlume>(PS_SOLID, epaisse, c);
    Plumes_fines[k] = std::make_unique<TPlume>(PS_SOLID, fine, c);
  }
  if (dc) {
    // The objects found in the context are kept for the destructor to put back.
    Ancienne_plume = SelectObject(dc, Plumes_minces[0]->Handle());
    Ancien_pinceau = SelectObject(dc, Pinceaux[0]->Handle());
    // With the winding rule, the overlapping parts of a polygon whose outline turns the same way
    // twice are filled instead of left as holes.
    SetPolyFillMode(dc, WINDING);
    // Puts the device's position where Dernier_x and Dernier_y say it is; Tracer_segment skips its
    // move on the strength of that match.
    MoveToEx(dc, 0, 0, nullptr);
  }
  Dernier_x = 0;
  Dernier_y = 0;
}

// ---------------------------------------------------------------- mapping

void TFenetre_imprimante::Zone(HDC dc, double xmin, double ymin, double xmax, double ymax) {
  const int horzres = GetDeviceCaps(dc, HORZRES);
  const int vertres = GetDeviceCaps(dc, VERTRES);
  const int horzsize = GetDeviceCaps(dc, HORZSIZE);
  const int vertsize = GetDeviceCaps(dc, VERTSIZE);
  // On a page higher than it is wide, the drawing is turned a quarter so that its length runs
  // along the longer side.
  Tourne = horzsize < vertsize;
  Xmin = xmin;
  Ymin = ymin;
  Xmax = xmax;
  Ymax = ymax;
  const double par_mm = Tourne ? (vertsize > 0 ? static_cast<double>(vertres) / vertsize : 1)
                               : (horzsize > 0 ? static_cast<double>(horzres) / horzsize : 1);
  const double largeur = xmax - xmin;
  // Pixels per world unit that give the drawing its printed length. A width of 10 units printed
  // 250 mm long at 24 pixels per mm gives 600; an empty width falls back to 1 instead of dividing
  // by zero.
  Echelle = largeur > 0 ? Longueur_imprimee / largeur * par_mm : 1;
  // A drawing longer or higher than the printable area at the printed length
  // is made smaller so that nothing of it, its captions included, falls off.
  const double long_page = Tourne ? vertres : horzres, large_page = Tourne ? horzres : vertres;
  // One factor serves both directions, so proportions are kept. A drawing 8400 pixels long on a
  // 6720-pixel page is reduced by 0.8, or by more if its height asks for it.
  const double l0 = largeur * Echelle, h0 = (ymax - ymin) * Echelle;
  double reduction = 1;
  if (l0 > long_page && l0 > 0) reduction = std::min(reduction, long_page / l0);
  if (h0 > large_page && h0 > 0) reduction = std::min(reduction, large_page / h0);
  Echelle *= reduction;
  const double l = largeur * Echelle;
  const double h = (ymax - ymin) * Echelle;
  if (Tourne) {
    // The drawing's x axis runs down the page.
    Largeur_page = horzres;
    // The margins are in the drawing's own axes, before the turn, so x is centred on the page's
    // height. A drawing of 6000 x 3000 pixels on a page of 4800 x 6720 gets 360 and 900.
    Decalage_page_x = (vertres - l) / 2;
    Decalage_page_y = (horzres - h) / 2;
  } else {
    Decalage_page_x = (horzres - l) / 2;
    Decalage_page_y = (vertres - h) / 2;
  }
}

// Being virtual, this also places what the inherited drawing methods send through Vers_ecran. The
// margins are added first and the turn comes last, because Zone computed them for the unturned
// drawing.
void TFenetre_imprimante::Vers_ecran(double x, double y, std::int32_t& px, std::int32_t& py) {
  TFenetre_dessin::Vers_ecran(x, y, px, py);
  px += Arrondi(Decalage_page_x);
  py += Arrondi(Decalage_page_y);
  if (Tourne) {
    // px is overwritten before py needs it, hence the copy. On a page 4800 wide, (360, 900)
    // becomes (3900, 360): the drawing's upper-left corner lands near the page's upper right.
    const std::int32_t ancien_x = px;
    px = Largeur_page - py;
    py = ancien_x;
  }
}

void TFenetre_imprimante::Limiter(HDC dc, double x1, double y1, double x2, double y2) {
  std::int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  Vers_ecran(x1, y1, px1, py1);
  Vers_ecran(x2, y2, px2, py2);
  Liberer_region();
  // The upward y axis and the quarter turn change which corner comes first, so the limits are
  // sorted before the region is made.
  Region_coupe = CreateRectRgn(std::min(px1, px2), std::min(py1, py2), std::max(px1, px2), std::max(py1, py2));
  if (dc && Region_coupe) SelectClipRgn(dc, Region_coupe);
}

// ---------------------------------------------------------------- lines

void TFenetre_imprimante::Tracer_segment(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) {
  std::int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  Vers_ecran(x1, y1, px1, py1);
  Vers_ecran(x2, y2, px2, py2);
  const std::int32_t style_trait = code % 10;
  // Code 124 is colour 12 with the thick pen of style 4; without colour printing the same line
  // takes the thick pen of colour 0.
  const std::int32_t couleur = Imprimer_en_couleur ? Indice_couleur(code / 10) : 0;
  // The pen the device holds, not the one last chosen here: the stroke text
  // selects the screen's pen for its strokes, a hair line on paper.
  const auto k = static_cast<std::size_t>(couleur);
  TPlume* plume = style_trait == 1   ? Plumes_minces[k].get()
                  : style_trait == 4 ? Plumes_epaisses[k].get()
                  : style_trait == 5 ? Plumes_fines[k].get()
                                     : nullptr;
  if (plume && GetCurrentObject(dc, OBJ_PEN) != plume->Handle()) SelectObject(dc, plume->Handle());
  // A segment that starts where the last one ended needs no move, because LineTo leaves the
  // position at its end. Polygon and Ellipse do not touch that position, so filled shapes do not
  // upset it.
  if (px1 != Dernier_x || py1 != Dernier_y) MoveToEx(dc, px1, py1, nullptr);
  LineTo(dc, px2, py2);
  Dernier_x = px2;
  Dernier_y = py2;
}

void TFenetre_imprimante::Segment_coupe(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) {
  // Cuts the segment to the view in place; the dash count below is therefore based on the part
  // that is left.
  if (!Couper_segment(x1, y1, x2, y2)) return;
  Trace_visible = true;
  const std::int32_t style_trait = code % 10;
  if (style_trait == 1 || style_trait == 4) {
    Tracer_segment(dc, code, x1, y1, x2, y2);
    return;
  }
  // Dashes of about 2 mm on paper.
  const double longueur_mm = std::hypot(x2 - x1, y2 - y1) * Echelle / Pixels_par_mm;
  // At least one piece, so the divisions below are defined and a very short segment still leaves
  // ink. A 10 mm line makes five pieces, of which 0, 2 and 4 are inked.
  const std::int32_t n = std::max(1, Arrondi(longueur_mm / 2));
  const double dx = (x2 - x1) / n;
  const double dy = (y2 - y1) / n;
  // Keeps the colour and replaces the style by 5, the fine pen: 93 becomes 95.
  const std::int32_t code_fin = (code / 10) * 10 + 5;
  for (std::int32_t i = 0; i < n; ++i) {
    // Even pieces are inked. Style 3 also inks pieces 1, 7, 13 and so on, which joins 0 to 2 into
    // a long dash, followed by a gap, the short dash 4 and another gap.
    const bool encre = i % 2 == 0 || (style_trait == 3 && i >= 1 && (i - 1) % 6 == 0);
    if (encre) Tracer_segment(dc, code_fin, x1 + i * dx, y1 + i * dy, x1 + (i + 1) * dx, y1 + (i + 1) * dy);
  }
}

// ---------------------------------------------------------------- filled shapes

void TFenetre_imprimante::Choisir_remplissage(HDC dc, std::int32_t couleur, std::int32_t contour) {
  couleur = Indice_couleur(couleur);
  contour = Indice_couleur(contour);
  // Asks the context what it holds, as Tracer_segment does, since both change the pen and neither
  // keeps a record of it.
  HGDIOBJ pinceau = Pinceaux[static_cast<std::size_t>(couleur)]->Handle();
  if (GetCurrentObject(dc, OBJ_BRUSH) != pinceau) SelectObject(dc, pinceau);
  HGDIOBJ plume = Plumes_minces[static_cast<std::size_t>(contour)]->Handle();
  if (GetCurrentObject(dc, OBJ_PEN) != plume) SelectObject(dc, plume);
}

void TFenetre_imprimante::Polygone_plein(HDC dc, std::int32_t couleur, std::int32_t contour, std::int32_t n,
                                         const double* xs, const double* ys) {
  // The bound protects the fixed array below, which holds exactly sommets_polygone points.
  if (n < 1 || n > sommets_polygone) return;
  POINT points[sommets_polygone];
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t px = 0, py = 0;
    Vers_ecran(xs[i], ys[i], px, py);
    points[i] = POINT{px, py};
  }
  Choisir_remplissage(dc, couleur, contour);
  Polygon(dc, points, n);
}

void TFenetre_imprimante::Cercle(HDC dc, std::int32_t couleur, std::int32_t contour, float x, float y, float r) {
  std::int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  // Two opposite corners of the bounding square are mapped and then sorted, since the turn and the
  // upward y axis can swap them.
  Vers_ecran(static_cast<double>(x) - r, static_cast<double>(y) - r, px1, py1);
  Vers_ecran(static_cast<double>(x) + r, static_cast<double>(y) + r, px2, py2);
  Choisir_remplissage(dc, couleur, contour);
  Ellipse(dc, std::min(px1, px2), std::min(py1, py2), std::max(px1, px2), std::max(py1, py2));
}

// ---------------------------------------------------------------- printing

bool TFenetre_imprimante::Imprimer() {
  if (!Contexte) return false;
  DOCINFOA document{};
  document.cbSize = sizeof document;
  document.lpszDocName = "";
  // Nothing has been started when this fails, so there is no job to abort.
  if (StartDocA(Contexte, &document) <= 0) return false;
  StartPage(Contexte);
  TLecteur_journal lecteur;
  // The journal is read with the job already open, so a file that cannot be opened or replayed
  // must cancel the job through AbortDoc instead of ending the page.
  if (!lecteur.Ouvrir(Nom_journal) || !Rejouer(lecteur)) {
    SetLastError(0);
    AbortDoc(Contexte);
    Message_erreur(Message_chemin(5032, Nom_journal));
    return false;
  }
  EndPage(Contexte);
  EndDoc(Contexte);
  return true;
}

// Draws records in file order, since each F or R changes the placement or the clipping of those
// that follow.
bool TFenetre_imprimante::Rejouer(TLecteur_journal& lecteur) {
  HDC dc = Contexte;
  TEnregistrement_journal e;
  bool cadre_vu = false;
  while (lecteur.Lire(e)) {
    const double* r = e.reels;
    if (!cadre_vu) {
      // Without its frame first, nothing of the journal can be placed.
      if (e.lettre != 'F' || !e.valide || !(r[1] > r[0])) return false;
      cadre_vu = true;
    }
    // Records that do not read, and polygons of more than 19 vertices, are
    // skipped.
    if (!e.valide) continue;
    switch (e.lettre) {
      // The record holds xmin, xmax, ymin, ymax while Zone takes the lower-left corner first,
      // hence the crossed indices.
      case 'F': Zone(dc, r[0], r[2], r[1], r[3]); break;
      case 'R': Limiter(dc, r[0], r[1], r[2], r[3]); break;
      case 'S': Segment_coupe(dc, e.code, r[0], r[1], r[2], r[3]); break;
      // The record gives a centre and a point on the circle; the radius is their distance, 5 for
      // (2, 3) and (5, 7).
      case 'C': Fleche_angle(dc, e.code, r[0], r[1], std::hypot(r[2] - r[0], r[3] - r[1])); break;
      case 'A': Fleche(dc, e.code, r[0], r[1], r[2], r[3], r[4], r[5]); break;
      case 'T': Ecrire_texte_dc(dc, e.code, r[0], r[1], r[2], r[3], r[4], e.texte); break;
      case 'P':
        Polygone_plein(dc, e.couleur, e.contour, static_cast<std::int32_t>(e.xs.size()), e.xs.data(), e.ys.data());
        break;
      case 'E':
        Cercle(dc, e.couleur, e.contour, static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]));
        break;
      default: break;
    }
  }
  // An empty journal leaves this false, and Imprimer then aborts the job instead of printing a
  // blank page.
  return cadre_vu;
}
