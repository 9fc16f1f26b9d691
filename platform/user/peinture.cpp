// Painting over the retained image of each window: update regions, WM_PAINT
// and WM_ERASEBKGND, device contexts on the image, scrolling.
#include "user/fenetres_internes.h"

#include "gdi/dc_surface.h"
#include "gdi/gdi_interne.h"
#include "win_gdi.h"
#include "win_kernel.h"

#include <QAbstractEventDispatcher>
#include <QPainter>

#include <algorithm>

namespace kelm_plateforme {

namespace {

// Every DC handed out on a window image (or the screen, window 0).
std::map<HDC, HWND> dc_fenetres;

// Shift from image coordinates to those of the client widget: a child's image starts inside its
// margins, a top-level window's at the corner.
QPoint Decalage_image(const Fenetre* f) {
  return f->Enfant() ? QPoint(f->marges.left(), f->marges.top()) : QPoint(0, 0);
}

RECT Vers_rect(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// RECT edges are exclusive and QRect corners inclusive, hence the minus one: 0..10 becomes corners
// 0 and 9, a width of 10.
QRect De_rect(const RECT& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// A blank image of that size; a null one when memory cannot be had.
QImage Image_blanche(const QSize& taille) {
  QImage image(taille, QImage::Format_RGB32);
  if (!image.isNull()) image.fill(0xffffffffu);
  return image;
}

// Opens a DC drawing straight into the window's image, with a callback that tells Qt what changed.
// The DC is recorded both in the global map and in the window's own list, so it can be found from
// either side; Fermer_dc undoes both.
HDC Ouvrir_dc(Fenetre* f) {
  if (f->image.isNull()) {
    // Controls get an image only when somebody draws into them.
    f->image = Image_blanche(Taille_pixels_bornee(f->Rect_client_local().width(), f->Rect_client_local().height()));
    if (f->image.isNull()) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
  }
  // The callback keeps the handle and looks the window up each time, since a DC may outlive the
  // Fenetre a pointer would name.
  HWND h = f->hwnd;
  HDC dc = Creer_dc_sur_image(
      &f->image,
      [h](const QRect& zone) {
        Fenetre* g = Trouver_fenetre_meme_detruite(h);
        if (!g || !g->zone_client) return;
        // A paint of a large drawing changes thousands of small rectangles:
        // Qt hears of their box as it grows, not of each one (until the client
        // widget paints; a built-in control's widget is told of each).
        const QRect z = zone.translated(Decalage_image(g));
        if (g->classe->fabrique) {
          g->zone_client->update(z);
          return;
        }
        if (g->zone_signalee.contains(z)) return;
        g->zone_signalee |= z;
        g->zone_client->update(g->zone_signalee);
      },
      h);
  if (dc) {
    dc_fenetres[dc] = h;
    f->dc_ouverts.push_back(dc);
  }
  return dc;
}

// A DC not in the map is ignored, so closing one twice does nothing.
void Fermer_dc(HDC dc) {
  auto it = dc_fenetres.find(dc);
  if (it == dc_fenetres.end()) return;
  if (Fenetre* f = Trouver_fenetre_meme_detruite(it->second)) {
    auto& v = f->dc_ouverts;
    v.erase(std::remove(v.begin(), v.end(), dc), v.end());
  }
  dc_fenetres.erase(it);
  Liberer_dc_sur_image(dc);
}

// A paint DC draws only where the window was invalid, as on Windows.
void Limiter_a_la_region(HDC dc, const QRegion& region) {
  // Starts empty and gathers the rectangles one by one; an empty update region therefore leaves a
  // clip in which nothing is drawn.
  HRGN total = CreateRectRgn(0, 0, 0, 0);
  for (const QRect& r : region) {
    HRGN morceau = CreateRectRgn(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    CombineRgn(total, total, morceau, RGN_OR);
    DeleteObject(morceau);
  }
  SelectClipRgn(dc, total);
  DeleteObject(total);
}

}  // namespace

QSize Taille_pixels_bornee(int largeur, int hauteur) {
  constexpr int cote_max = 16384;
  constexpr qint64 pixels_max = qint64(1) << 24;
  const int l = std::clamp(largeur, 1, cote_max);
  int h = std::clamp(hauteur, 1, cote_max);
  // Only the height gives way to the pixel limit: 16384 by 2000 is too many, so the height becomes
  // 16777216 / 16384 = 1024.
  if (qint64(l) * h > pixels_max) h = int(std::max<qint64>(1, pixels_max / l));
  return QSize(l, h);
}

void Redimensionner_image(Fenetre* f) {
  // A built-in control nobody has drawn into still has no image, and a resize must not give it
  // one.
  if (f->classe->fabrique && f->image.isNull()) return;
  const QRect c = f->Rect_client_local();
  // A minimized window keeps its image at the former size, contents included.
  if (f->minimisee) return;
  const QSize taille = Taille_pixels_bornee(c.width(), c.height());
  if (f->image.size() == taille) return;
  QImage nouvelle = Image_blanche(taille);
  if (nouvelle.isNull()) {
    // No memory for it: the window keeps no image and its DCs fail.
    Liberer_dc_de(f);
    f->image = QImage();
    return;
  }
  if (!f->image.isNull()) {
    // The old picture stays at the top left and any new area is white. The painter ends with this
    // block, before the image it paints on is assigned to the window.
    QPainter p(&nouvelle);
    p.drawImage(0, 0, f->image);
  }
  f->image = nouvelle;
  // Open DCs are told of the change because the image object keeps its address while the pixels
  // behind it are new.
  for (HDC dc : f->dc_ouverts) Changer_image_du_dc(dc, &f->image);
}

void Liberer_dc_de(Fenetre* f) {
  // Works on a copy, as Fermer_dc removes each DC from the window's own list during the loop.
  const std::vector<HDC> dcs = f->dc_ouverts;
  for (HDC dc : dcs) Fermer_dc(dc);
}

// Adds to the update region, clipped to the client area. The erase flag is only ever raised here,
// so one request to erase survives later ones without it. Waking the dispatcher lets a sleeping
// event loop notice the waiting paint.
void Invalider(Fenetre* f, const QRegion& region, bool effacer) {
  const QRegion r = region.intersected(f->Rect_client_local());
  if (r.isEmpty()) return;
  f->region_maj += r;
  if (effacer) f->effacer = true;
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

// Nothing is consumed: the same window is found again until BeginPaint or ValidateRect empties its
// region.
bool Fenetre_a_peindre(HWND filtre, HWND* fenetre) {
  for (HWND h : Toutes_les_fenetres()) {
    Fenetre* f = Trouver_fenetre(h);
    if (f->region_maj.isEmpty() || f->minimisee || !IsWindowVisible(h)) continue;
    if (filtre && h != filtre && !IsChild(filtre, h)) continue;
    *fenetre = h;
    return true;
  }
  return false;
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

BOOL WINAPI InvalidateRect(HWND h, const RECT* rect, BOOL effacer) {
  if (!h) {
    // A null handle means every window, each over its whole client area; the rectangle is not
    // used.
    for (HWND t : Toutes_les_fenetres())
      if (Fenetre* f = Trouver_fenetre(t)) Invalider(f, QRegion(f->Rect_client_local()), effacer != 0);
    return TRUE;
  }
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return FALSE;
  Invalider(f, rect ? QRegion(De_rect(*rect)) : QRegion(f->Rect_client_local()), effacer != 0);
  return TRUE;
}

BOOL WINAPI InvalidateRgn(HWND h, HRGN region, BOOL effacer) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return FALSE;
  if (!region) return InvalidateRect(h, nullptr, effacer);
  auto* r = Objet_de_type<Region_gdi>(region, Type_objet::region);
  if (!r) return FALSE;
  Invalider(f, r->region, effacer != 0);
  return TRUE;
}

HWND WINAPI WindowFromDC(HDC dc) { return Fenetre_du_dc(dc); }

BOOL WINAPI ValidateRect(HWND h, const RECT* rect) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return FALSE;
  if (rect) f->region_maj -= QRegion(De_rect(*rect));
  else f->region_maj = QRegion();
  // Once nothing is left to paint, a pending erase is dropped too, or it would carry over to a
  // later invalidation that did not ask for it.
  if (f->region_maj.isEmpty()) f->effacer = false;
  return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND h, LPRECT rect, BOOL) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return FALSE;
  if (rect) *rect = f->region_maj.isEmpty() ? RECT{0, 0, 0, 0} : Vers_rect(f->region_maj.boundingRect());
  return !f->region_maj.isEmpty();
}

BOOL WINAPI UpdateWindow(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return FALSE;
  // Sent straight to the window procedure, ahead of whatever waits in the queue, and only if
  // something is invalid.
  if (!f->region_maj.isEmpty()) SendMessageA(h, WM_PAINT, 0, 0);
  return TRUE;
}

HDC WINAPI BeginPaint(HWND h, LPPAINTSTRUCT ps) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f || !ps) return nullptr;
  Garde_fenetre garde(f);
  *ps = PAINTSTRUCT{};
  HDC dc = Ouvrir_dc(f);
  ps->hdc = dc;
  // The bounding box and the clip must be taken before the region is emptied below.
  ps->rcPaint = f->region_maj.isEmpty() ? RECT{0, 0, 0, 0} : Vers_rect(f->region_maj.boundingRect());
  const bool effacer = f->effacer;
  if (dc) Limiter_a_la_region(dc, f->region_maj);
  // Emptied before WM_ERASEBKGND goes out, so that anything the handler invalidates is kept for
  // the next paint.
  f->region_maj = QRegion();
  f->effacer = false;
  ps->fErase = TRUE;
  if (effacer && dc) ps->fErase = Appeler_procedure(f, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  return dc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return FALSE;
  Fermer_dc(ps->hdc);
  return TRUE;
}

HDC WINAPI GetDC(HWND h) {
  if (!h) {
    HDC dc = Creer_dc_ecran();
    // Listed under the null window so that ReleaseDC recognizes the screen DC as one handed out
    // here.
    if (dc) dc_fenetres[dc] = nullptr;
    return dc;
  }
  Fenetre* f = Trouver_fenetre(h);
  return f ? Ouvrir_dc(f) : nullptr;
}

int WINAPI ReleaseDC(HWND, HDC dc) {
  if (!dc_fenetres.count(dc)) return 0;
  Fermer_dc(dc);
  return 1;
}

// Moves pixels inside the image, shifts the waiting update region with them and invalidates what
// was uncovered. A null defile scrolls the whole client area and the child windows too; a null
// coupe sets no limit beyond the client area.
BOOL WINAPI ScrollWindow(HWND h, int dx, int dy, const RECT* defile, const RECT* coupe) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return FALSE;
  const QRect client = f->Rect_client_local();
  const QRect zone = defile ? De_rect(*defile).intersected(client) : client;
  const QRect limite = coupe ? De_rect(*coupe).intersected(client) : client;
  if (!f->image.isNull() && !zone.isEmpty()) {
    // Source and destination overlap in the same image, so the pixels are copied out first.
    const QImage copie = f->image.copy(zone);
    QPainter p(&f->image);
    p.setClipRect(limite.intersected(zone.translated(dx, dy)));
    p.drawImage(zone.topLeft() + QPoint(dx, dy), copie);
  }
  // What the move uncovered, and the waiting update region, move along.
  const QRegion decouvert = QRegion(zone).subtracted(QRegion(zone.translated(dx, dy))).intersected(limite);
  const QRegion deplace = f->region_maj.intersected(zone).translated(dx, dy).intersected(limite);
  // Waiting parts outside the scrolled zone stay where they are; those inside are replaced by
  // their shifted copy, or they would mark the wrong pixels.
  f->region_maj = f->region_maj.subtracted(QRegion(zone)) + deplace;
  // With a zone 100 rows high and dy = -10, rows 10..99 move to 0..89 and rows 90..99 are
  // uncovered, to be erased and painted.
  Invalider(f, decouvert, true);
  // The painter above bypasses the DC callback, so Qt has to be told here that the image changed.
  if (f->zone_client) f->zone_client->update();
  if (!defile) {
    // Iterates over a copy and looks each child up again, because moving a window can run code
    // that changes the list.
    const std::vector<HWND> enfants = f->enfants;
    for (HWND e : enfants)
      if (Fenetre* fe = Trouver_fenetre(e))
        SetWindowPos(e, nullptr, fe->rect.left() + dx, fe->rect.top() + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return TRUE;
}
