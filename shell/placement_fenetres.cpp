// Tool windows opened where they hide nothing the user looks at.

#include "shell/placement_fenetres.h"

#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

bool Contient(const RECT& a, LONG x, LONG y, LONG l, LONG h) {
  return x >= a.left && y >= a.top && x + l <= a.right && y + h <= a.bottom;
}

// Counts of drawn cells of a grid over the drawing area, summed so that any
// rectangle's count is four look-ups.
class Occupation {
 public:
  Occupation(const RECT& zone, const std::function<bool(LONG, LONG)>& dessine) : zone_(zone) {
    colonnes_ = std::max<LONG>(0, (zone.right - zone.left + pas - 1) / pas);
    lignes_ = std::max<LONG>(0, (zone.bottom - zone.top + pas - 1) / pas);
    somme_.assign(static_cast<std::size_t>((colonnes_ + 1) * (lignes_ + 1)), 0);
    for (LONG j = 0; j < lignes_; ++j)
      for (LONG i = 0; i < colonnes_; ++i) {
        // A cell is drawn when any of its pixels is: lines one pixel wide
        // count.
        bool d = false;
        for (LONG v = 0; dessine && v < pas && !d; ++v)
          for (LONG u = 0; u < pas && !d; ++u) d = dessine(zone.left + i * pas + u, zone.top + j * pas + v);
        Case(i + 1, j + 1) = (d ? 1 : 0) + Case(i, j + 1) + Case(i + 1, j) - Case(i, j);
      }
  }
  // The drawn cells that a rectangle of the screen touches.
  std::int64_t Couverts(LONG x, LONG y, LONG l, LONG h) const {
    auto c = [&](LONG v, LONG origine, LONG n, LONG arrondi) {
      return std::clamp<LONG>((std::max<LONG>(v - origine, 0) + arrondi) / pas, 0, n);
    };
    const LONG i0 = c(x, zone_.left, colonnes_, 0), i1 = c(x + l, zone_.left, colonnes_, pas - 1);
    const LONG j0 = c(y, zone_.top, lignes_, 0), j1 = c(y + h, zone_.top, lignes_, pas - 1);
    return Lire(i1, j1) - Lire(i0, j1) - Lire(i1, j0) + Lire(i0, j0);
  }

  static constexpr LONG pas = 3;

 private:
  std::int64_t& Case(LONG i, LONG j) { return somme_[static_cast<std::size_t>(j * (colonnes_ + 1) + i)]; }
  std::int64_t Lire(LONG i, LONG j) const { return somme_[static_cast<std::size_t>(j * (colonnes_ + 1) + i)]; }
  RECT zone_;
  LONG colonnes_ = 0, lignes_ = 0;
  std::vector<std::int64_t> somme_;
};

// Where the last windows placed were put, so that a move of the user's
// shows; held without the heap, which the programs check is given back.
struct Place_connue {
  HWND fenetre = nullptr;
  POINT coin{};
};
std::array<Place_connue, 32> places;
std::size_t suivante = 0;

Place_connue* Place_de(HWND h) {
  for (Place_connue& p : places)
    if (p.fenetre == h && h) return &p;
  return nullptr;
}

void Retenir_place(HWND h) {
  RECT r{};
  if (!GetWindowRect(h, &r)) return;
  Place_connue* p = Place_de(h);
  if (!p) {
    // A slot of a window gone, else the oldest.
    for (Place_connue& q : places)
      if (!p && (!q.fenetre || !IsWindow(q.fenetre))) p = &q;
    if (!p) p = &places[suivante++ % places.size()];
  }
  *p = {h, POINT{r.left, r.top}};
}

}  // namespace

Place_outil Place_fenetre_outil(const std::vector<SIZE>& formes, bool redimensionnable, const RECT& ecran,
                                const RECT& proprietaire, const RECT& dessin,
                                const std::function<bool(LONG, LONG)>& dessine) {
  if (formes.empty()) return {};
  const RECT zone{std::max(dessin.left, ecran.left), std::max(dessin.top, ecran.top),
                  std::min(dessin.right, ecran.right), std::min(dessin.bottom, ecran.bottom)};
  // The drawing is read only when the owner leaves no room beside it.
  std::optional<Occupation> lue;
  // A window keeps a few pixels off what is drawn: window managers frame it
  // with a caption taller than its own.
  constexpr LONG ecart = 12;
  auto couverts = [&](LONG x, LONG y, LONG l, LONG h) {
    if (!lue) lue.emplace(zone, dessine);
    return lue->Couverts(x - ecart, y - ecart, l + 2 * ecart, h + 2 * ecart);
  };
  const LONG n = 24;
  // Against an edge of the drawing: from the top right corner down the
  // right edge, along the bottom, up the left edge, along the top.
  auto bords = [&](LONG lw, LONG hw) {
    const LONG x0 = zone.left, y0 = zone.top;
    const LONG x1 = std::max(x0, zone.right - lw), y1 = std::max(y0, zone.bottom - hw);
    std::vector<POINT> places;
    for (LONG k = 0; k <= n; ++k) places.push_back({x1, y0 + (y1 - y0) * k / n});
    for (LONG k = 0; k <= n; ++k) places.push_back({x1 - (x1 - x0) * k / n, y1});
    for (LONG k = 0; k <= n; ++k) places.push_back({x0, y1 - (y1 - y0) * k / n});
    for (LONG k = 0; k <= n; ++k) places.push_back({x0 + (x1 - x0) * k / n, y0});
    return places;
  };
  // Then, for a window that may be resized, anywhere over an empty part.
  auto dedans = [&](LONG lw, LONG hw) {
    std::vector<POINT> places;
    const LONG x1 = std::max(zone.left, zone.right - lw), y1 = std::max(zone.top, zone.bottom - hw);
    for (LONG j = 1; j < n; ++j)
      for (LONG i = 1; i < n; ++i)
        places.push_back({zone.left + (x1 - zone.left) * i / n, zone.top + (y1 - zone.top) * j / n});
    return places;
  };
  // Each form in turn, before the next is tried: beside the owner, level
  // with its drawing (right, left, below, above), else inside the drawing.
  // A form other than the first is one only when the drawing holds it.
  auto tient = [&](std::size_t f) {
    return f == 0 || (formes[f].cx <= zone.right - zone.left && formes[f].cy <= zone.bottom - zone.top);
  };
  for (std::size_t f = 0; f < formes.size(); ++f) {
    if (!tient(f)) continue;
    const LONG l = formes[f].cx, h = formes[f].cy;
    const LONG haut = std::clamp(dessin.top, ecran.top, std::max(ecran.top, ecran.bottom - h));
    const LONG gauche = std::clamp(dessin.left, ecran.left, std::max(ecran.left, ecran.right - l));
    for (const POINT p : {POINT{proprietaire.right, haut}, POINT{proprietaire.left - l, haut},
                          POINT{gauche, proprietaire.bottom}, POINT{gauche, proprietaire.top - h}})
      if (Contient(ecran, p.x, p.y, l, h)) return {RECT{p.x, p.y, p.x + l, p.y + h}, f};
    // A window that may be resized gives up to half its width and height,
    // the largest area first, to hide nothing.
    std::vector<std::pair<LONG, LONG>> tailles{{l, h}};
    if (redimensionnable) {
      for (int i = 10; i >= 5; --i)
        for (int j = 10; j >= 5; --j)
          if (i < 10 || j < 10) tailles.push_back({l * i / 10, h * j / 10});
      std::stable_sort(tailles.begin() + 1, tailles.end(),
                       [](const auto& a, const auto& b) { return a.first * a.second > b.first * b.second; });
    }
    // A palette stays at an edge: the other diagrams it calls are drawn
    // where this one leaves room inside.
    for (const bool au_bord : {true, false}) {
      if (!au_bord && !redimensionnable) break;
      for (const auto& [lw, hw] : tailles)
        for (const POINT p : au_bord ? bords(lw, hw) : dedans(lw, hw))
          if (couverts(p.x, p.y, lw, hw) == 0) return {RECT{p.x, p.y, p.x + lw, p.y + hw}, f};
    }
  }
  // A window of a fixed size goes inside the drawing, over an empty part,
  // rather than over what is drawn.
  if (!redimensionnable)
    for (std::size_t f = 0; f < formes.size(); ++f)
      for (const POINT p : tient(f) ? dedans(formes[f].cx, formes[f].cy) : std::vector<POINT>{})
        if (couverts(p.x, p.y, formes[f].cx, formes[f].cy) == 0)
          return {RECT{p.x, p.y, p.x + formes[f].cx, p.y + formes[f].cy}, f};
  // Else, of every form, against the edge where it hides the least.
  Place_outil meilleure{RECT{zone.left, zone.top, zone.left + formes[0].cx, zone.top + formes[0].cy}, 0};
  std::int64_t moins = std::numeric_limits<std::int64_t>::max();
  for (std::size_t f = 0; f < formes.size(); ++f) {
    const LONG l = formes[f].cx, h = formes[f].cy;
    for (const POINT p : tient(f) ? bords(l, h) : std::vector<POINT>{})
      if (const std::int64_t c = couverts(p.x, p.y, l, h); c < moins)
        moins = c, meilleure = {RECT{p.x, p.y, p.x + l, p.y + h}, f};
  }
  return meilleure;
}

RECT Place_fenetre_outil(LONG l, LONG h, bool redimensionnable, const RECT& ecran, const RECT& proprietaire,
                         const RECT& dessin, const std::function<bool(LONG, LONG)>& dessine) {
  return Place_fenetre_outil({SIZE{l, h}}, redimensionnable, ecran, proprietaire, dessin, dessine).rect;
}

std::size_t Placer_pres_du_proprietaire(TWindowsObject& fenetre, const std::vector<SIZE>& formes) {
  if (!fenetre.handle || !fenetre.parent || !fenetre.parent->handle) return 0;
  // A window opened from a drawing window belongs to the drawing's main
  // window, and keeps off that drawing.
  TWindowsObject* maitre = fenetre.parent;
  HWND dessin = nullptr;
  if (dynamic_cast<TFenetre_dessin*>(maitre) && maitre->parent && maitre->parent->handle &&
      (GetWindowLongA(maitre->handle, GWL_STYLE) & WS_CHILD)) {
    dessin = maitre->handle;
    maitre = maitre->parent;
  }
  const HWND proprietaire = maitre->handle;
  RECT ecran{}, cadre{}, outil{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &ecran, 0))
    ecran = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  GetWindowRect(proprietaire, &cadre);
  GetWindowRect(fenetre.handle, &outil);
  // The owner's drawing window, else its whole client area.
  auto* principale = dynamic_cast<TFenetre_principale*>(maitre);
  if (!dessin)
    dessin =
        principale && principale->Dessin && principale->Dessin->handle && IsWindowVisible(principale->Dessin->handle)
            ? principale->Dessin->handle
            : proprietaire;
  RECT client{};
  GetClientRect(dessin, &client);
  POINT coin{0, 0};
  ClientToScreen(dessin, &coin);
  const RECT zone{coin.x, coin.y, coin.x + client.right, coin.y + client.bottom};
  // The other windows the owner shows are in the way as its drawing is.
  std::vector<RECT> autres;
  for (HWND w = GetWindow(fenetre.handle, GW_HWNDFIRST); w; w = GetWindow(w, GW_HWNDNEXT)) {
    RECT a{};
    if (w != fenetre.handle && GetWindow(w, GW_OWNER) == proprietaire && IsWindowVisible(w) && GetWindowRect(w, &a))
      autres.push_back(a);
  }
  auto dans_autre = [&autres](LONG x, LONG y) {
    return std::any_of(autres.begin(), autres.end(),
                       [&](const RECT& a) { return x >= a.left && x < a.right && y >= a.top && y < a.bottom; });
  };
  std::function<bool(LONG, LONG)> dessine = dans_autre;
  HDC dc = nullptr;
  if (dessin != proprietaire) {
    UpdateWindow(dessin);
    dc = GetDC(dessin);
    // The background is the colour most of the area has.
    std::map<COLORREF, int> couleurs;
    for (LONG y = 0; y < client.bottom; y += 16)
      for (LONG x = 0; x < client.right; x += 16) ++couleurs[GetPixel(dc, x, y)];
    COLORREF fond = CLR_INVALID;
    int plus = 0;
    for (const auto& [c, n] : couleurs)
      if (n > plus) plus = n, fond = c;
    dessine = [dc, fond, coin, dans_autre](LONG x, LONG y) {
      const COLORREF c = GetPixel(dc, x - coin.x, y - coin.y);
      return (c != fond && c != CLR_INVALID) || dans_autre(x, y);
    };
  }
  const bool redimensionnable = (GetWindowLongA(fenetre.handle, GWL_STYLE) & WS_THICKFRAME) != 0;
  const Place_outil p = Place_fenetre_outil(
      formes.empty() ? std::vector<SIZE>{SIZE{outil.right - outil.left, outil.bottom - outil.top}} : formes,
      redimensionnable, ecran, cadre, zone, dessine);
  if (dc) ReleaseDC(dessin, dc);
  MoveWindow(fenetre.handle, p.rect.left, p.rect.top, p.rect.right - p.rect.left, p.rect.bottom - p.rect.top, TRUE);
  Retenir_place(fenetre.handle);
  return p.forme;
}

bool Deplacee_par_l_utilisateur(const TWindowsObject& fenetre) {
  RECT r{};
  const Place_connue* p = Place_de(fenetre.handle);
  return p && GetWindowRect(fenetre.handle, &r) && (p->coin.x != r.left || p->coin.y != r.top);
}

void Placer_a_l_affichage(TWindowsObject& fenetre, const TMessage_fenetre& message) {
  if (message.Message == WM_SHOWWINDOW && message.WParam && !Deplacee_par_l_utilisateur(fenetre))
    Placer_pres_du_proprietaire(fenetre);
}

void Montrer_a_sa_place(TWindowsObject& fenetre) {
  if (fenetre.handle && !IsWindowVisible(fenetre.handle) && !Deplacee_par_l_utilisateur(fenetre))
    Placer_pres_du_proprietaire(fenetre);
  fenetre.Montrer_et_activer();
}
