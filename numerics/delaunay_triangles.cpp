// The mesher's grid nodes, triangle geometry, triangle table and the
// insertion of one node by cavity.
#include "numerics/delaunay.h"

#include "foundation/textes.h"
#include "model/sections/maillage_frontiere.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace {
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t Arrondi(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }
}  // namespace

// Twice the area fits 32 bits on the grid; the products alone do not.
std::int32_t Orientation(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb, std::int32_t xc,
                         std::int32_t yc) {
  // Positive when a, b, c turn counterclockwise, zero when they are in line, negative otherwise.
  // (0, 0), (4, 0), (0, 3) gives 4 * 3 - 0 * 0 = 12, twice the area of 6.
  std::int64_t d = static_cast<std::int64_t>(xb - xa) * (yc - ya) - static_cast<std::int64_t>(yb - ya) * (xc - xa);
  return static_cast<std::int32_t>(d);
}

// ---------------------------------------------------------------- blocks

namespace {
#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer each block comes from operator new, so that the tool can follow it; a
// block reused from a slab would hide an access after its release.
constexpr bool reserves_actives = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool reserves_actives = false;
#else
constexpr bool reserves_actives = true;
#endif
#else
constexpr bool reserves_actives = true;
#endif

// Blocks of one size cut from slabs of 64 KiB; a freed block heads the free
// list. The slabs go back when a mesher ends, or with the thread, once every
// block came back; blocks still in use (freed later, or by another thread)
// keep theirs.
class TReserve {
 public:
  // Rounds up to a multiple of 16, so 40 becomes 48. Even the smallest block then has room for the
  // free list's link.
  explicit TReserve(std::size_t taille) : taille((taille + 15) / 16 * 16) {}
  // The reserve owns its slabs through raw pointers, so a copy would release them twice.
  TReserve(const TReserve&) = delete;
  TReserve& operator=(const TReserve&) = delete;
  ~TReserve() { Liberer(); }
  // With no block in use, the slabs go back to the general allocator.
  void Liberer() {
    if (vivants != 0) return;
    for (std::byte* p : plaques) delete[] p;
    // The swap also gives back the vector's own storage, which clear() would keep.
    std::vector<std::byte*>().swap(plaques);
    libres = nullptr;
    plaque = static_cast<std::size_t>(-1);
    suivant = nullptr;
    restant = 0;
  }
  std::size_t Taille() const { return taille; }
  void* Prendre() {
    ++vivants;
    if (libres != nullptr) {
      void* b = libres;
      // A free block stores the address of the next free one in its first bytes. The link is read
      // here, before the caller writes over it.
      libres = *static_cast<void**>(b);
      return b;
    }
    if (restant < taille) {
      // plaque starts at the largest size_t, so the first increment wraps to slab 0. After
      // Recommencer the slabs already held are cut again before a new one is allocated. The tail
      // of the old slab stays unused: with blocks of 48 bytes, 1365 fit and 16 bytes are left.
      if (++plaque >= plaques.size()) plaques.push_back(new std::byte[taille_plaque]);
      suivant = plaques[plaque];
      restant = taille_plaque;
    }
    void* b = suivant;
    suivant += taille;
    restant -= taille;
    return b;
  }
  // The last block returned is the first one handed out again. It must have come from Prendre,
  // since its first bytes are overwritten with the link.
  void Rendre(void* b) {
    --vivants;
    *static_cast<void**>(b) = libres;
    libres = b;
  }
  // With no block in use, the next ones are cut again from the first slab
  // on: blocks taken in a row lie side by side.
  void Recommencer() {
    if (vivants != 0) return;
    libres = nullptr;
    plaque = static_cast<std::size_t>(-1);
    // suivant can keep its old value: with restant at zero, the next Prendre picks a slab and sets
    // it.
    restant = 0;
  }

 private:
  static constexpr std::size_t taille_plaque = 65536;
  std::size_t taille;
  void* libres = nullptr;
  std::vector<std::byte*> plaques;
  std::size_t plaque = static_cast<std::size_t>(-1);
  std::byte* suivant = nullptr;
  std::size_t restant = 0;
  // Blocks handed out and not yet returned. Liberer and Recommencer do nothing unless it is zero,
  // as both would take memory from under live objects.
  std::int64_t vivants = 0;
};

TReserve* Reserve(TReserve_Delaunay r) {
  // One set per thread, so no locking is needed. The order of the sizes must follow the values of
  // TReserve_Delaunay, which index the array.
  thread_local TReserve reserves[4] = {TReserve(sizeof(TTriangle)), TReserve(sizeof(TArete)),
                                       TReserve(sizeof(TSegment_interieur)), TReserve(sizeof(TNoeud_Delaunay))};
  return &reserves[static_cast<int>(r)];
}

// The items of the list made again in its order, in blocks side by side
// when no other item of their kind is alive: walks over the list then read
// memory in order. Positions and contents stay.
template <typename T>
void Ranger_objets(TObjets& liste, TReserve_Delaunay reserve) {
  // A list that does not own its items may not delete them, as their owner would be left with dead
  // pointers.
  if (!reserves_actives || liste.non_proprietaire) return;
  // All contents are copied out first, so that every old block can be returned before the first
  // new one is taken. Addresses of items kept elsewhere are dead afterwards; positions stay valid.
  std::vector<T> copies;
  copies.reserve(static_cast<std::size_t>(liste.nombre));
  for (std::int32_t i = 1; i <= liste.nombre; ++i) copies.push_back(*static_cast<T*>(liste.Element(i)));
  for (std::int32_t i = 1; i <= liste.nombre; ++i) {
    delete liste.Element(i);
    liste.Placer(i, nullptr);
  }
  // Takes effect only if no other block of this kind is out. Otherwise the new items reuse freed
  // blocks in whatever order the free list gives, which costs locality but not correctness.
  Reserve(reserve)->Recommencer();
  for (std::int32_t i = 1; i <= liste.nombre; ++i) liste.Placer(i, new T(copies[static_cast<std::size_t>(i - 1)]));
}
}  // namespace

// Pointers to triangles or nodes must be fetched again after this call. With croissance set, a
// table last arranged at 30000 triangles is left alone until it holds 40000, where 3 * 40000
// reaches 4 * 30000.
void TTriangles_Delaunay::Ranger(bool croissance) {
  // A table that the caches hold gains nothing; a larger one is arranged
  // again, when asked, once it has grown by a third.
  if (nombre < 20000 || (croissance && 3 * nombre < 4 * nombre_range)) return;
  nombre_range = nombre;
  Ranger_objets<TTriangle>(*this, TReserve_Delaunay::triangles);
  Ranger_objets<TNoeud_Delaunay>(*noeuds, TReserve_Delaunay::noeuds);
}

// Acts on the calling thread's reserves only, and skips each one that still has blocks out.
void Rendre_reserves() {
  if (!reserves_actives) return;
  for (TReserve_Delaunay r : {TReserve_Delaunay::triangles, TReserve_Delaunay::aretes,
                              TReserve_Delaunay::segments_interieurs, TReserve_Delaunay::noeuds})
    Reserve(r)->Liberer();
}

// A request larger than the reserve's block, such as one for a bigger derived class, goes to
// operator new.
void* Prendre_bloc(TReserve_Delaunay reserve, std::size_t taille) {
  if (!reserves_actives) return ::operator new(taille);
  TReserve* r = Reserve(reserve);
  if (taille > r->Taille()) return ::operator new(taille);
  return r->Prendre();
}

// The size must be the one given to Prendre_bloc: it alone decides whether the block returns to
// the reserve or to operator delete.
void Rendre_bloc(TReserve_Delaunay reserve, void* bloc, std::size_t taille) {
  if (bloc == nullptr) return;
  if (!reserves_actives) return ::operator delete(bloc);
  TReserve* r = Reserve(reserve);
  if (taille > r->Taille()) return ::operator delete(bloc);
  r->Rendre(bloc);
}

// ---------------------------------------------------------------- nodes

TNoeuds_Delaunay::TNoeuds_Delaunay(TTriangulation_de_Delaunay* proprietaire)
    : TObjets(1000, maximum_absolu, 500), proprietaire(proprietaire) {}

// Boundary node i becomes table node i, because the first refusal ends the loop; the four corners
// follow as n + 1 to n + 4. Both the scale and the origin used by Vers_grille are set here, so
// this runs before any conversion.
void TNoeuds_Delaunay::Construire() {
  TMaillage_frontiere& frontiere = *proprietaire->frontiere;
  std::int32_t n = frontiere.noeuds->nombre;
  double xmax = 0, ymax = 0;
  frontiere.Limites(xmin, ymin, xmax, ymax);
  double etendue = std::max(xmax - xmin, ymax - ymin);
  // Written as !(etendue > 0) so that NaN is refused too; a zero extent would make the division
  // below fail.
  if (n < 3 || !(etendue > 0) || !std::isfinite(etendue)) {
    proprietaire->Erreur(1743, Message_numero(1743));
    return;
  }
  // One scale serves both axes, which keeps angles: a 20 by 10 outline spans the full grid length
  // in x and half of it in y.
  echelle = echelle_grille / etendue;
  std::unique_ptr<TEntiers> types = frontiere.Types_noeuds();
  for (std::int32_t i = 1; i <= n; ++i) {
    TNoeud_frontiere* f = frontiere.noeuds->Noeud(i);
    std::int32_t ix = 0, iy = 0;
    Vers_grille(f->x, f->y, ix, iy);
    // Zero means that the table is full or that another node lies too close on the grid. Going on
    // would shift the later numbers away from the boundary's.
    if (Ajouter(new TNoeud_Delaunay(ix, types->Valeur(i), iy)) == 0) {
      proprietaire->Erreur(1747, Message_numero(1747));
      return;
    }
  }
  // Counterclockwise from the lower left. The square has a side of 46340, and 46340 * 46340 =
  // 2147395600 is still below 2147483647, so twice the area of any triangle in it fits 32 bits.
  // Wider corners would overflow Orientation.
  static constexpr std::int32_t cx[4] = {-1000, 45340, 45340, -1000};
  static constexpr std::int32_t cy[4] = {-1000, -1000, 45340, 45340};
  for (int c = 0; c < 4; ++c) {
    coins[c] = Ajouter(new TNoeud_Delaunay(cx[c], 1, cy[c]));
    if (coins[c] == 0) proprietaire->Erreur(237, Message_formate(237, Message_numero(354)));
  }
}

void TNoeuds_Delaunay::Ranger(std::int32_t i) const {
  const TNoeud_Delaunay* n = Noeud(i);
  // The clamp files nodes outside the grid in its border cells. Truncation here and floor in
  // Chercher differ only below the origin, where the clamp gives cell 0 in both.
  std::int32_t cx = std::clamp((n->x - origine_grille) / cote_case, 0, cases - 1);
  std::int32_t cy = std::clamp((n->y - origine_grille) / cote_case, 0, cases - 1);
  grille[static_cast<std::size_t>(cy * cases + cx)].push_back(i);
}

// The grid is a cache built by the first search after it was dropped, then kept current by
// Ajouter. Cells are stored row by row.
void TNoeuds_Delaunay::Indexer() const {
  grille.assign(static_cast<std::size_t>(cases * cases), {});
  for (std::int32_t i = 1; i <= nombre; ++i) Ranger(i);
  grille_valide = true;
}

// Every node within the square of half side rayon about the point is
// offered to the test, cell by cell; true when one passed.
template <typename Test>
bool TNoeuds_Delaunay::Chercher(double x, double y, double rayon, Test&& test) const {
  if (!grille_valide) Indexer();
  auto cellule = [](double v) {
    return std::clamp(static_cast<std::int32_t>(std::floor((v - origine_grille) / cote_case)), 0, cases - 1);
  };
  std::int32_t x0 = cellule(x - rayon), x1 = cellule(x + rayon);
  std::int32_t y0 = cellule(y - rayon), y1 = cellule(y + rayon);
  // The search goes on after a hit, because Noeud_proche compares all hits. Whole cells are
  // visited, so nodes outside the square are offered as well and each test must measure for
  // itself.
  bool trouve = false;
  for (std::int32_t cy = y0; cy <= y1; ++cy)
    for (std::int32_t cx = x0; cx <= x1; ++cx)
      for (std::int32_t i : grille[static_cast<std::size_t>(cy * cases + cx)])
        if (test(i)) trouve = true;
  return trouve;
}

// Takes over the object, and frees it when it is refused for closeness. A node is refused only
// when both differences are under 4: with (100, 100) in the table, (103, 97) is refused and (104,
// 100) accepted.
std::int32_t TNoeuds_Delaunay::Ajouter(Classkelm* objet) {
  auto* n = static_cast<TNoeud_Delaunay*>(objet);
  bool proche = Chercher(n->x, n->y, 4, [&](std::int32_t i) {
    const TNoeud_Delaunay* m = Noeud(i);
    return std::abs(m->x - n->x) < 4 && std::abs(m->y - n->y) < 4;
  });
  if (proche) {
    delete n;
    return 0;
  }
  std::int32_t i = TObjets::Ajouter(n);
  if (i > 0) {
    // An upper bound on the node sizes, used as search radius. Removing a node does not lower it,
    // which only makes searches wider.
    taille_maximale = std::max(taille_maximale, n->taille);
    if (grille_valide) Ranger(i);
  }
  return i;
}

void TNoeuds_Delaunay::Supprimer(std::int32_t i) {
  TObjets::Supprimer(i);
  // Later nodes move down by one, so the numbers filed in the cells no longer match.
  grille_valide = false;
}

// Sizes should be changed through here: a size above taille_maximale would lie outside the search
// radius and its node could be missed.
void TNoeuds_Delaunay::Fixer_taille(std::int32_t i, double h) {
  Noeud(i)->taille = h;
  taille_maximale = std::max(taille_maximale, h);
}

// Each node is tested against its own size. The largest size is enough as radius, since no node
// reaches further than that.
bool TNoeuds_Delaunay::Dans_une_taille(double x, double y) const {
  return Chercher(x, y, taille_maximale, [&](std::int32_t i) {
    const TNoeud_Delaunay* m = Noeud(i);
    double dx = m->x - x, dy = m->y - y;
    return std::sqrt(dx * dx + dy * dy) < m->taille;
  });
}

// Rounding moves a point by up to half a grid step: with xmin 10 and echelle 100, 12.504 gives
// 250, which Transferer turns back into 12.5.
void TNoeuds_Delaunay::Vers_grille(double x, double y, std::int32_t& ix, std::int32_t& iy) const {
  ix = Arrondi((x - xmin) * echelle);
  iy = Arrondi((y - ymin) * echelle);
}

std::int32_t TNoeuds_Delaunay::Orientation(std::int32_t i, std::int32_t j, std::int32_t k) const {
  const TNoeud_Delaunay *a = Noeud(i), *b = Noeud(j), *c = Noeud(k);
  return ::Orientation(a->x, a->y, b->x, b->y, c->x, c->y);
}

double TNoeuds_Delaunay::Distance(std::int32_t i, std::int32_t j) const {
  const TNoeud_Delaunay *a = Noeud(i), *b = Noeud(j);
  double dx = b->x - a->x, dy = b->y - a->y;
  return std::sqrt(dx * dx + dy * dy);
}

// Gives the lowest number among the nodes close enough, not the nearest one, so that the answer
// does not depend on the order of the cells. A node of size 40 counts when it is less than 30
// away; 0 means none.
std::int32_t TNoeuds_Delaunay::Noeud_proche(std::int32_t ix, std::int32_t iy) const {
  std::int32_t premier = 0;
  Chercher(ix, iy, 0.75 * taille_maximale, [&](std::int32_t i) {
    const TNoeud_Delaunay* m = Noeud(i);
    double dx = m->x - ix, dy = m->y - iy;
    bool proche = std::sqrt(dx * dx + dy * dy) < 0.75 * m->taille;
    if (proche && (premier == 0 || i < premier)) premier = i;
    return proche;
  });
  return premier;
}

// ---------------------------------------------------------------- triangle

void TTriangle::Coordonnees(std::int32_t (&x)[3], std::int32_t (&y)[3]) const {
  const std::int32_t s[3] = {v1, v2, v3};
  for (int k = 0; k < 3; ++k) noeuds->Noeud(s[k])->Coordonnees(x[k], y[k]);
}

std::int32_t TTriangle::Double_aire() const { return noeuds->Orientation(v1, v2, v3); }

// Side k starts at vertex k, and side 3 closes the triangle.
double TTriangle::Longueur_cote(std::int32_t k) const {
  switch (k) {
    case 1: return noeuds->Distance(v1, v2);
    case 2: return noeuds->Distance(v2, v3);
    case 3: return noeuds->Distance(v3, v1);
    default: return 0;
  }
}

// p and q follow v in the triangle's own order, so (v, p, q) keeps its orientation: for (5, 8, 3)
// and v = 8 they are 3 and 5. A v that is not a vertex is treated as v3.
void TTriangle::Autres_sommets(std::int32_t v, std::int32_t& p, std::int32_t& q) const {
  if (v == v1) {
    p = v2;
    q = v3;
  } else if (v == v2) {
    p = v3;
    q = v1;
  } else {
    p = v1;
    q = v2;
  }
}

// a and b must both be vertices of the triangle; otherwise the first vertex that differs from them
// is returned.
std::int32_t TTriangle::Sommet_oppose(std::int32_t a, std::int32_t b) const {
  if (v1 != a && v1 != b) return v1;
  if (v2 != a && v2 != b) return v2;
  return v3;
}

void TTriangle::Signaler(std::int32_t message) const {
  const TTriangulation_de_Delaunay* m = noeuds ? noeuds->proprietaire : nullptr;
  if (m && m->sortie) m->sortie->Message_erreur(Message_numero(message));
}

void TTriangle::Cercle_circonscrit() {
  std::int32_t x[3], y[3];
  Coordonnees(x, y);
  // 64 bits, because the products below can exceed 32.
  std::int64_t ax = x[1] - x[0], ay = y[1] - y[0], bx = x[2] - x[0], by = y[2] - y[0];
  std::int64_t d = ax * by - ay * bx;
  // The centre is equally far from the three vertices, which gives ax * cx + ay * cy = u and bx *
  // cx + by * cy = w, solved below by determinants. For (0, 0), (4, 0), (0, 3): u = 8, w = 4.5, d
  // = 12, so the centre is (2, 1.5) and the radius 2.5.
  double u = (static_cast<double>(ax * (x[1] + x[0])) + static_cast<double>(ay * (y[1] + y[0]))) / 2;
  double w = (static_cast<double>(bx * (x[2] + x[0])) + static_cast<double>(by * (y[2] + y[0]))) / 2;
  // A wrong triangle is reported and the run goes on: an insertion that
  // made a flat one has already stopped the run (Inserer_noeud).
  if (d <= 0) Signaler(d < 0 ? 1738 : 1739);
  if (d == 0) {
    // A flat triangle: the circle on its longest side keeps every later
    // test finite.
    double l[3] = {Longueur_cote(1), Longueur_cote(2), Longueur_cote(3)};
    int k = static_cast<int>(std::max_element(l, l + 3) - l);
    int s = (k + 1) % 3;
    cx = (x[k] + x[s]) / 2.0;
    cy = (y[k] + y[s]) / 2.0;
    rayon = l[k] / 2;
    return;
  }
  double D = static_cast<double>(d);
  cx = (static_cast<double>(by) * u - static_cast<double>(ay) * w) / D;
  cy = (static_cast<double>(ax) * w - static_cast<double>(bx) * u) / D;
  const double dx = cx - x[0], dy = cy - y[0];
  rayon = std::sqrt(dx * dx + dy * dy);
}

bool TTriangle::Dans_cercle(double x, double y) const {
  constexpr double e = 1e-12;
  // The square around the circle rejects far points before the square root is needed.
  if (x <= cx - rayon - e || x >= cx + rayon + e || y <= cy - rayon - e || y >= cy + rayon + e) return false;
  const double dx = x - cx, dy = y - cy;
  return std::sqrt(dx * dx + dy * dy) < rayon + e;
}

// Each value tells where the point lies relative to one side: positive on the triangle's side for
// a counterclockwise triangle, zero on the line, negative beyond it.
void TTriangle::Orientations(std::int32_t x, std::int32_t y, std::int32_t (&o)[3]) const {
  const TNoeud_Delaunay *a = noeuds->Noeud(v1), *b = noeuds->Noeud(v2), *c = noeuds->Noeud(v3);
  o[0] = ::Orientation(a->x, a->y, b->x, b->y, x, y);
  o[1] = ::Orientation(b->x, b->y, c->x, c->y, x, y);
  o[2] = ::Orientation(c->x, c->y, a->x, a->y, x, y);
}

// The stored circle rejects distant points cheaply. A point on a side counts as contained, so two
// neighbours can both hold it.
bool TTriangle::Contient_point(std::int32_t x, std::int32_t y) const {
  if (!Dans_cercle(x, y)) return false;
  std::int32_t o[3];
  Orientations(x, y, o);
  return o[0] >= 0 && o[1] >= 0 && o[2] >= 0;
}

// A point on a side or a vertex is in no triangle here; Point_sur_cote answers for the sides.
bool TTriangle::Contient_point_strict(std::int32_t x, std::int32_t y) const {
  if (!Dans_cercle(x, y)) return false;
  std::int32_t o[3];
  Orientations(x, y, o);
  return o[0] > 0 && o[1] > 0 && o[2] > 0;
}

bool TTriangle::Point_sur_cote(std::int32_t x, std::int32_t y, std::int32_t& a, std::int32_t& b) const {
  std::int32_t o[3];
  Orientations(x, y, o);
  // One zero and two positive values put the point strictly between the ends of that side. At a
  // vertex two values are zero, so the answer is false, and a and b are left as they were.
  if (o[0] == 0 && o[1] > 0 && o[2] > 0) {
    a = v1;
    b = v2;
  } else if (o[0] > 0 && o[1] == 0 && o[2] > 0) {
    a = v2;
    b = v3;
  } else if (o[0] > 0 && o[1] > 0 && o[2] == 0) {
    a = v3;
    b = v1;
  } else {
    return false;
  }
  return true;
}

bool TTriangle::Du_meme_cote(std::int32_t a, std::int32_t b) const {
  std::int32_t o[3] = {noeuds->Orientation(a, b, v1), noeuds->Orientation(a, b, v2), noeuds->Orientation(a, b, v3)};
  // Zero fits both cases, so a triangle that only touches the line through a and b counts as being
  // on one side.
  return (o[0] >= 0 && o[1] >= 0 && o[2] >= 0) || (o[0] <= 0 && o[1] <= 0 && o[2] <= 0);
}

double TTriangle::Qualite() const {
  // The vertices fetched once; the sides and area as Longueur_cote and
  // Double_aire give them.
  const TNoeud_Delaunay *n1 = noeuds->Noeud(v1), *n2 = noeuds->Noeud(v2), *n3 = noeuds->Noeud(v3);
  auto longueur = [](const TNoeud_Delaunay* u, const TNoeud_Delaunay* w) {
    double dx = w->x - u->x, dy = w->y - u->y;
    return std::sqrt(dx * dx + dy * dy);
  };
  double a = longueur(n1, n2), b = longueur(n2, n3), c = longueur(n3, n1);
  double p = a + b + c, m = std::max({a, b, c});
  if (p <= 0) return 0;
  // An equilateral triangle gives 1 whatever its size: with side s, twice the area is 0.866 s²,
  // the perimeter 3s and the longest side s. A 3-4-5 triangle gives 3.4641 * 12 / 12 / 5, about
  // 0.69. A clockwise triangle gives a negative value.
  return 3.4641016 * ::Orientation(n1->x, n1->y, n2->x, n2->y, n3->x, n3->y) / p / m;
}

bool Echanger_diagonale(TNoeuds_Delaunay* noeuds, TTriangle* t1, TTriangle* t2) {
  std::int32_t v;
  // Neighbours run along their shared side in opposite directions, hence the reversed ends. v is
  // the vertex of t1 facing that side.
  if (t2->Contient_arete(t1->v2, t1->v1)) v = t1->v3;
  else if (t2->Contient_arete(t1->v3, t1->v2)) v = t1->v1;
  else if (t2->Contient_arete(t1->v1, t1->v3)) v = t1->v2;
  else return false;
  std::int32_t p = 0, q = 0;
  t1->Autres_sommets(v, p, q);
  std::int32_t w = t2->Sommet_oppose(p, q);
  // p and q must lie strictly on either side of the line v to w, so the four points form a convex
  // outline. These two signs are also what makes (v, p, w) and (v, w, q) counterclockwise. On
  // failure neither triangle is changed.
  if (noeuds->Orientation(v, w, p) < 0 && noeuds->Orientation(v, w, q) > 0) {
    t1->v1 = v, t1->v2 = p, t1->v3 = w;
    t2->v1 = v, t2->v2 = w, t2->v3 = q;
    t1->Cercle_circonscrit();
    t2->Cercle_circonscrit();
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- edges

std::int32_t TAretes::Ajouter(Classkelm* objet) {
  auto* e = static_cast<TArete*>(objet);
  // A side shared by two triangles arrives once in each direction, and the pair cancels: (1, 2)
  // then (2, 1) leaves nothing. What remains is the outline of the added triangles. Zero is
  // returned for a cancelled side.
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TArete* f = Arete(i);
    if (f->de == e->vers && f->vers == e->de) {
      Supprimer(i);
      delete e;
      return 0;
    }
  }
  return TObjets::Ajouter(e);
}

// ---------------------------------------------------------------- table

TTriangles_Delaunay::TTriangles_Delaunay(TTriangulation_de_Delaunay* proprietaire, std::int32_t maximum)
    : TTable_triangles(1000, maximum, 500), proprietaire(proprietaire) {}

// Starts from the corner square cut along the diagonal c[0] to c[2], both halves counterclockwise.
// The nodes must have been built before, since the corner numbers come from them.
void TTriangles_Delaunay::Initialiser() {
  TObjets::Vider();
  aretes_valides = false;
  noeuds = proprietaire->noeuds.get();
  const std::int32_t* c = noeuds->coins;
  Ajouter(new TTriangle(c[0], c[1], c[2], noeuds));
  Ajouter(new TTriangle(c[0], c[2], c[3], noeuds));
}

namespace {
// Directed key with a in the high half. Node numbers start at 1, so no side has key 0, which
// TCotes_triangles uses to mark an empty slot.
std::int64_t Cle_arete(std::int32_t a, std::int32_t b) {
  return (static_cast<std::int64_t>(a) << 32) | static_cast<std::uint32_t>(b);
}
}  // namespace

// The size is a power of two, at least 64 and at least twice the expected count; decalage is 64
// less its base-two logarithm. For 100 keys the size goes 64, 128, 256 and decalage ends at 56.
void TCotes_triangles::Vider(std::size_t prevus) {
  std::size_t n = 64;
  decalage = 58;
  while (n < 2 * prevus) n *= 2, --decalage;
  cases.assign(n, Entree{0, 0});
  masque = n - 1;
  occupes = 0;
}

// Returns the value slot of the key, creating it with 0 if absent. The address holds only until
// the next insertion or removal, since entries can move.
std::int32_t* TCotes_triangles::Place(std::int64_t cle) {
  // At most half the slots are used, so each probe ends at an empty one. With 64 slots the 33rd
  // key doubles the table, and the old entries are placed again one by one.
  if (2 * (occupes + 1) > cases.size()) {
    std::vector<Entree> anciennes = std::move(cases);
    Vider(std::max<std::size_t>(occupes + 1, anciennes.size()));
    for (const Entree& e : anciennes)
      if (e.cle != 0) *Place(e.cle) = e.valeur;
  }
  std::size_t k = Case(cle);
  while (cases[k].cle != 0 && cases[k].cle != cle) k = (k + 1) & masque;
  if (cases[k].cle == 0) {
    cases[k] = Entree{cle, 0};
    ++occupes;
  }
  return &cases[k].valeur;
}

void TCotes_triangles::Effacer_si(std::int64_t cle, std::int32_t valeur) {
  if (cases.empty()) return;
  std::size_t k = Case(cle);
  while (cases[k].cle != cle) {
    if (cases[k].cle == 0) return;
    k = (k + 1) & masque;
  }
  // A value of 0 erases the key whoever holds it. Otherwise the entry goes only if it names that
  // triangle, so a side now held by another one stays.
  if (valeur != 0 && cases[k].valeur != valeur) return;
  // The later keys of the run move back into the hole, so no lookup stops
  // short of its key.
  for (std::size_t j = (k + 1) & masque; cases[j].cle != 0; j = (j + 1) & masque) {
    std::size_t ideal = Case(cases[j].cle);
    // An entry may fill the hole only if its own starting slot is not after it. With the hole at
    // 10 and the entry at 12, a start at 10 gives 2 >= 2 and it moves; a start at 11 gives 1 and
    // it stays, as a lookup would begin past the hole.
    if (((j - ideal) & masque) >= ((j - k) & masque)) {
      cases[k] = cases[j];
      k = j;
    }
  }
  cases[k] = Entree{0, 0};
  --occupes;
}

void TTriangles_Delaunay::Indexer(const TTriangle* t, std::int32_t i) const {
  par_arete.Fixer(Cle_arete(t->v1, t->v2), i);
  par_arete.Fixer(Cle_arete(t->v2, t->v3), i);
  par_arete.Fixer(Cle_arete(t->v3, t->v1), i);
}

void TTriangles_Delaunay::Desindexer(const TTriangle* t, std::int32_t i) const {
  for (std::int64_t c : {Cle_arete(t->v1, t->v2), Cle_arete(t->v2, t->v3), Cle_arete(t->v3, t->v1)})
    par_arete.Effacer_si(c, i);
}

void TTriangles_Delaunay::Indexer_aretes() const {
  par_arete.Vider(static_cast<std::size_t>(nombre) * 3 + 16);
  // Last first, so that the first holder of a side stays.
  for (std::int32_t i = nombre; i >= 1; --i) Indexer(Triangle(i), i);
  // Lookups compare this with nombre, and rebuild the index when they differ.
  nombre_indexe = nombre;
  aretes_valides = true;
}

std::int32_t TTriangles_Delaunay::Ajouter(Classkelm* objet) {
  auto* t = static_cast<TTriangle*>(objet);
  std::int32_t i = TObjets::Ajouter(t);
  if (i >= 1) {
    t->Cercle_circonscrit();
    touches.push_back(i);
    // The index is extended only if it covered every earlier triangle. A side already present
    // keeps its holder, which has the lower number, as a full rebuild would have it.
    if (aretes_valides && nombre_indexe == i - 1) {
      for (std::int64_t c : {Cle_arete(t->v1, t->v2), Cle_arete(t->v2, t->v3), Cle_arete(t->v3, t->v1)})
        par_arete.Ajouter_si_absent(c, i);
      nombre_indexe = i;
    } else {
      aretes_valides = false;
    }
  } else {
    // A holed mesh would pass for a good one: the run stops instead.
    proprietaire->Erreur(1, Message_formate(message_table_triangles_pleine, Entier_en_texte_court(capacite_maximale)));
  }
  return i;
}

// The position keeps its number and only the triangle changes. While the index is current it is
// updated side by side; otherwise the next lookup rebuilds it.
std::int32_t TTriangles_Delaunay::Remplacer(std::int32_t i, Classkelm* objet) {
  auto* t = static_cast<TTriangle*>(objet);
  t->Cercle_circonscrit();
  const TTriangle* ancien = Triangle(i);
  if (i >= 1 && i <= nombre) touches.push_back(i);
  if (differe && ancien != nullptr && ancien != t) {
    Oter_autour(ancien, i);
    Mettre_autour(t, i);
  }
  if (aretes_valides && nombre_indexe == nombre && ancien != nullptr && ancien != t) {
    // Done before the replacement, while the old triangle can still be read for its sides.
    Desindexer(ancien, i);
    std::int32_t r = TObjets::Remplacer(i, objet);
    if (r != 0) {
      for (std::int64_t c : {Cle_arete(t->v1, t->v2), Cle_arete(t->v2, t->v3), Cle_arete(t->v3, t->v1)})
        par_arete.Fixer_minimum(c, i);
    }
    return r;
  }
  aretes_valides = false;
  return TObjets::Remplacer(i, objet);
}

// Later triangles move down by one, so both the side index and the positions in touches stop
// matching the table.
void TTriangles_Delaunay::Supprimer(std::int32_t i) {
  TObjets::Supprimer(i);
  aretes_valides = false;
  touches_sures = false;
}

// Hands over the positions added or replaced since the last call, sorted and without repeats: 7,
// 3, 7 comes out as 3, 7. False means that a removal has shifted positions in the meantime, so the
// list cannot be relied on. Both records start afresh.
bool TTriangles_Delaunay::Prendre_touches(std::vector<std::int32_t>& positions) {
  positions.swap(touches);
  touches.clear();
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  bool sures = touches_sures;
  touches_sures = true;
  return sures;
}

// Scans in order and gives the lowest match. Zero also covers a point lying exactly on a side,
// which Triangle_par_cote looks for.
std::int32_t TTriangles_Delaunay::Triangle_contenant(std::int32_t ix, std::int32_t iy) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Triangle(i)->Contient_point_strict(ix, iy)) return i;
  return 0;
}

std::int32_t TTriangles_Delaunay::Triangle_par_cote(std::int32_t ix, std::int32_t iy, std::int32_t& a,
                                                    std::int32_t& b) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Triangle(i)->Point_sur_cote(ix, iy, a, b)) return i;
  return 0;
}

// The direction matters: the neighbour of (1, 2, 3) across side 1 to 2 is found with a = 2 and b =
// 1. Zero means that no triangle holds the side, as on the outer border.
std::int32_t TTriangles_Delaunay::Triangle_par_arete(std::int32_t a, std::int32_t b) const {
  if (!aretes_valides || nombre_indexe != nombre) Indexer_aretes();
  return par_arete.Trouver(Cle_arete(a, b));
}

std::unique_ptr<TListe_triangles> TTriangles_Delaunay::Triangles_autour(std::int32_t v) const {
  auto liste = std::make_unique<TListe_triangles>(proprietaire);
  liste->noeud = v;
  // The kept lists leave out triangles already marked as removed. They are sorted, so both ways
  // give the positions in ascending order.
  if (differe) {
    for (std::int32_t i : autour[static_cast<std::size_t>(v)]) liste->Ajouter_position(Triangle(i), i);
    return liste;
  }
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Triangle(i)->A_sommet(v)) liste->Ajouter_position(Triangle(i), i);
  return liste;
}

// No triangle may still use node k: its number would be left as it is and would then name the
// following node. After removing node 5, vertex 6 becomes 5 and vertex 4 stays.
void TTriangles_Delaunay::Supprimer_noeud(std::int32_t k) {
  aretes_valides = false;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    TTriangle* t = Triangle(i);
    if (t->v1 > k) --t->v1;
    if (t->v2 > k) --t->v2;
    if (t->v3 > k) --t->v3;
  }
  noeuds->Supprimer(k);
}

void TTriangles_Delaunay::Retirer_boule(std::int32_t p, std::int32_t q, std::int32_t k) {
  if (!differe) {
    Supprimer(p);
    // Removing p has moved q down if it came later: for p = 3 and q = 7, the second removal is at
    // 6.
    if (q > p) --q;
    Supprimer(q);
    Supprimer_noeud(k);
    return;
  }
  // In deferred mode the items are only marked. Numbers stay as they are until Appliquer_retraits,
  // so positions held by the caller remain usable.
  for (std::int32_t i : {p, q}) {
    Oter_autour(Triangle(i), i);
    retires[static_cast<std::size_t>(i)] = true;
  }
  noeuds_retires[static_cast<std::size_t>(k)] = true;
  aretes_valides = false;
}

void TTriangles_Delaunay::Oter_autour(const TTriangle* t, std::int32_t i) {
  for (std::int32_t v : {t->v1, t->v2, t->v3}) {
    auto& l = autour[static_cast<std::size_t>(v)];
    // Each list is kept sorted, which allows the binary search; a position that is not there is
    // ignored.
    auto it = std::lower_bound(l.begin(), l.end(), i);
    if (it != l.end() && *it == i) l.erase(it);
  }
}

void TTriangles_Delaunay::Mettre_autour(const TTriangle* t, std::int32_t i) {
  for (std::int32_t v : {t->v1, t->v2, t->v3}) {
    auto& l = autour[static_cast<std::size_t>(v)];
    auto it = std::lower_bound(l.begin(), l.end(), i);
    if (it == l.end() || *it != i) l.insert(it, i);
  }
}

void TTriangles_Delaunay::Differer_retraits() {
  // Entry 0 is unused, as numbers start at 1. The arrays are sized for the present counts, so no
  // node or triangle may be added before Appliquer_retraits.
  autour.assign(static_cast<std::size_t>(noeuds->nombre) + 1, {});
  for (std::int32_t i = 1; i <= nombre; ++i) Mettre_autour(Triangle(i), i);
  retires.assign(static_cast<std::size_t>(nombre) + 1, false);
  noeuds_retires.assign(static_cast<std::size_t>(noeuds->nombre) + 1, false);
  differe = true;
}

void TTriangles_Delaunay::Appliquer_retraits() {
  if (!differe) return;
  differe = false;
  autour.clear();
  // New node numbers: each removed one below a node moves it down by one.
  std::vector<std::int32_t> nouveau(noeuds_retires.size(), 0);
  std::int32_t n = 0;
  // With nodes 2 and 4 of 5 removed, nodes 1, 3 and 5 become 1, 2 and 3; the removed ones keep 0.
  for (std::size_t v = 1; v < noeuds_retires.size(); ++v)
    if (!noeuds_retires[v]) nouveau[v] = ++n;
  // The kept entries move down in place; the list is made not to own while
  // its tail is cut, the removed items being freed here.
  auto tasser = [](TObjets& liste, const std::vector<bool>& retire) {
    std::int32_t garde = 0;
    for (std::int32_t i = 1; i <= liste.nombre; ++i) {
      Classkelm* o = liste.Element(i);
      if (retire[static_cast<std::size_t>(i)]) delete o;
      else liste.Placer(++garde, o);
    }
    bool non_proprietaire = liste.non_proprietaire;
    liste.non_proprietaire = true;
    while (liste.nombre > garde) liste.TObjets::Supprimer(liste.nombre);
    liste.non_proprietaire = non_proprietaire;
  };
  // The marked triangles go first; those left use only kept nodes, so the renumbering below gives
  // no zero.
  tasser(*this, retires);
  for (std::int32_t i = 1; i <= nombre; ++i) {
    TTriangle* t = Triangle(i);
    t->v1 = nouveau[static_cast<std::size_t>(t->v1)];
    t->v2 = nouveau[static_cast<std::size_t>(t->v2)];
    t->v3 = nouveau[static_cast<std::size_t>(t->v3)];
  }
  tasser(*noeuds, noeuds_retires);
  // The nodes were cut through the base class, which does not drop the search grid as
  // TNoeuds_Delaunay::Supprimer does.
  noeuds->Invalider();
  aretes_valides = false;
  retires.clear();
  noeuds_retires.clear();
}

// Gathers the triangles whose circle holds node k, turns them into a cavity, and fills it with
// triangles around k. The node must already be in the node table. False means that the error has
// been reported.
bool TTriangles_Delaunay::Inserer_noeud(std::int32_t k) {
  TListe_triangles liste(proprietaire);
  liste.noeud = k;
  const TNoeud_Delaunay* p = noeuds->Noeud(k);
  // When the walk fails, the list is still empty and the whole table is scanned. That list may
  // hold triangles unconnected to the cavity, so voisinage stays unset and Construire_cavite makes
  // the selection.
  if (!Candidats_voisins(p->x, p->y, liste))
    for (std::int32_t i = 1; i <= nombre; ++i)
      if (Triangle(i)->Dans_cercle(p->x, p->y)) liste.Ajouter_position(Triangle(i), i);
  if (liste.nombre == 0) {
    proprietaire->Erreur(1, Message_numero(8949));
    return false;
  }
  liste.Construire_cavite();
  if (liste.nombre == 0) {
    proprietaire->Erreur(1, Message_numero(1740));
    return false;
  }
  return liste.Valider();
}

std::int32_t TTriangles_Delaunay::Case_depart(std::int32_t x, std::int32_t y) {
  // Spreads the corner square over the cells: v + 1000 runs from 0 to 46340, and dividing by 46341
  // keeps 45340 in the last cell.
  auto c = [](std::int32_t v) { return std::clamp((v + 1000) * cases_depart / 46341, 0, cases_depart - 1); };
  return c(y) * cases_depart + c(x);
}

// Remembers a triangle near the point, so that the next walk in this area starts close by. The
// entry is only a hint and may go stale; Candidats_voisins checks its range, and any triangle will
// do as a start.
void TTriangles_Delaunay::Retenir(std::int32_t i, std::int32_t x, std::int32_t y) {
  dernier = i;
  if (departs.empty()) departs.assign(static_cast<std::size_t>(cases_depart * cases_depart), 0);
  departs[static_cast<std::size_t>(Case_depart(x, y))] = i;
}

bool TTriangles_Delaunay::Candidats_voisins(std::int32_t x, std::int32_t y, TListe_triangles& liste) {
  if (nombre == 0) return false;
  if (!aretes_valides || nombre_indexe != nombre) Indexer_aretes();
  // Walk towards the point across the sides it lies beyond.
  std::int32_t t = departs.empty() ? 0 : departs[static_cast<std::size_t>(Case_depart(x, y))];
  if (t < 1 || t > nombre) t = dernier >= 1 && dernier <= nombre ? dernier : nombre;
  std::int32_t pas = 0;
  for (;; ++pas) {
    // More steps than triangles means that the walk is going in circles; the caller then scans.
    if (pas > nombre) return false;
    const TTriangle* tr = Triangle(t);
    std::int32_t s[4];
    tr->Sommets_cycle(s);
    // Across the first side the point lies beyond that has a neighbour; a
    // hole in the way may leave another side to go round it.
    std::int32_t suivant = 0;
    // Tells a point inside the triangle, beyond no side, from one whose way is blocked because no
    // side it lies beyond has a neighbour.
    bool au_dela = false;
    for (int k = 0; k < 3 && suivant == 0; ++k) {
      const TNoeud_Delaunay *a = noeuds->Noeud(s[k]), *b = noeuds->Noeud(s[k + 1]);
      if (::Orientation(a->x, a->y, b->x, b->y, x, y) < 0) {
        au_dela = true;
        suivant = Triangle_par_arete(s[k + 1], s[k]);
      }
    }
    if (!au_dela) break;
    if (suivant == 0) return false;
    t = suivant;
  }
  // The cavity grows from the triangles holding the point through sides
  // into triangles whose circle holds it: the scan's list after its
  // selection, gathered without the scan.
  std::vector<std::int32_t>& pile = pile_recherche;
  std::vector<TTrouve>& trouves = trouves_recherche;
  pile.clear();
  trouves.clear();
  if (vus.size() < static_cast<std::size_t>(nombre) + 1) {
    vus.resize(static_cast<std::size_t>(nombre) + 1 + nombre / 2, 0);
    gardes.resize(vus.size(), 0);
  }
  // An entry counts as marked when it equals the current search number, which spares clearing the
  // arrays for each node. When the number wraps to 0, old marks could match again, so they are
  // wiped and counting restarts at 1.
  if (++recherche == 0) {
    std::fill(vus.begin(), vus.end(), 0);
    std::fill(gardes.begin(), gardes.end(), 0);
    recherche = 1;
  }
  // vus marks each triangle tested, gardes only those whose circle holds the point.
  // Aretes_voisinage later reads gardes to tell the inside of the cavity from the outside.
  auto offrir = [&](std::int32_t i) {
    if (i == 0 || vus[static_cast<std::size_t>(i)] == recherche) return;
    vus[static_cast<std::size_t>(i)] = recherche;
    if (Triangle(i)->Dans_cercle(x, y)) {
      pile.push_back(static_cast<std::int32_t>(trouves.size()));
      trouves.push_back({i, {0, 0, 0}});
      gardes[static_cast<std::size_t>(i)] = recherche;
    }
  };
  offrir(t);
  {
    const TTriangle* tr = Triangle(t);
    std::int32_t s[4];
    tr->Sommets_cycle(s);
    for (int k = 0; k < 3; ++k) {
      const TNoeud_Delaunay *a = noeuds->Noeud(s[k]), *b = noeuds->Noeud(s[k + 1]);
      // A point on a side also belongs to the triangle across it, which becomes a second root.
      if (::Orientation(a->x, a->y, b->x, b->y, x, y) == 0) offrir(Triangle_par_arete(s[k + 1], s[k]));
    }
  }
  while (!pile.empty()) {
    std::size_t f = static_cast<std::size_t>(pile.back());
    pile.pop_back();
    std::int32_t s[4];
    Triangle(trouves[f].position)->Sommets_cycle(s);
    for (int k = 0; k < 3; ++k) {
      std::int32_t voisin = Triangle_par_arete(s[k + 1], s[k]);
      // Noted for Aretes_voisinage, so that it needs no second lookup. f is an index and not a
      // reference, because offrir can make trouves reallocate.
      trouves[f].voisins[k] = voisin;
      offrir(voisin);
    }
  }
  if (trouves.empty()) return false;
  std::sort(trouves.begin(), trouves.end());
  for (const TTrouve& f : trouves) liste.Ajouter_position(Triangle(f.position), f.position);
  // Every root of the search holds the node in its closed triangle and its
  // circle, and every other find was reached from one through a find.
  liste.voisinage = true;
  return true;
}

// ---------------------------------------------------------------- working list

TListe_triangles::TListe_triangles(TTriangulation_de_Delaunay* proprietaire)
    : TTable_triangles(20, maximum_absolu, 20, true),
      proprietaire(proprietaire),
      noeuds(proprietaire->noeuds.get()),
      table(proprietaire->triangles.get()),
      nouveaux(std::make_unique<TTable_triangles>(20, maximum_absolu, 20)) {}

std::int32_t TListe_triangles::Ajouter_position(TTriangle* t, std::int32_t position) {
  std::int32_t i = TObjets::Ajouter(t);
  // Entry i of the list pairs with positions[i - 1]; Retirer keeps the two in step.
  if (i > 0) positions.push_back(position);
  return i;
}

void TListe_triangles::Retirer(std::int32_t i) {
  Supprimer(i);
  positions.erase(positions.begin() + (i - 1));
}

// The list's sides one by one, each cancelling the first kept reverse side
// as TAretes::Ajouter does, with the reverse sides found in a sorted copy in
// place of the list scan.
void TListe_triangles::Aretes_cavite() {
  std::vector<std::pair<std::int32_t, std::int32_t>> cotes;
  cotes.reserve(static_cast<std::size_t>(aretes->nombre + 3 * nombre));
  for (std::int32_t e = 1; e <= aretes->nombre; ++e) cotes.emplace_back(aretes->Arete(e)->de, aretes->Arete(e)->vers);
  // Sides already in aretes before this call are not matched against each other, only against
  // those of the listed triangles.
  const std::size_t anciens = cotes.size();
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TTriangle* t = Triangle(i);
    cotes.emplace_back(t->v1, t->v2);
    cotes.emplace_back(t->v2, t->v3);
    cotes.emplace_back(t->v3, t->v1);
  }
  std::vector<std::pair<std::int64_t, std::size_t>> tries(cotes.size());
  for (std::size_t k = 0; k < cotes.size(); ++k) tries[k] = {Cle_arete(cotes[k].first, cotes[k].second), k};
  // Equal keys end up in order of insertion, so the first match found is the earliest one.
  std::sort(tries.begin(), tries.end());
  std::vector<bool> garde(cotes.size(), true);
  for (std::size_t k = anciens; k < cotes.size(); ++k) {
    // The earlier sides reversed, in their order: the first still kept goes.
    std::int64_t inverse = Cle_arete(cotes[k].second, cotes[k].first);
    auto it = std::lower_bound(tries.begin(), tries.end(), std::make_pair(inverse, std::size_t{0}));
    // Only sides that came before k can cancel it, as when they are added one at a time.
    for (; it != tries.end() && it->first == inverse && it->second < k; ++it) {
      if (!garde[it->second]) continue;
      garde[it->second] = false;
      garde[k] = false;
      break;
    }
  }
  aretes->Vider();
  for (std::size_t k = 0; k < cotes.size(); ++k)
    if (garde[k]) aretes->TObjets::Ajouter(new TArete(cotes[k].first, cotes[k].second));
}

// Aretes_cavite on a search's list: the sides of the listed triangles in
// order, less those whose reverse a listed triangle holds, each side being
// held once in the table. The list is the search's finds, in their order.
void TListe_triangles::Aretes_voisinage() {
  const std::uint32_t marque = table->recherche;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    std::int32_t s[4];
    Triangle(i)->Sommets_cycle(s);
    const auto& trouve = table->trouves_recherche[static_cast<std::size_t>(i - 1)];
    for (int k = 0; k < 3; ++k) {
      // A side belongs to the outline when nothing lies across it or when the triangle there was
      // not kept by this search. This relies on list entry i being find i - 1, which ends as soon
      // as an entry is withdrawn.
      std::int32_t j = trouve.voisins[k];
      if (j == 0 || table->gardes[static_cast<std::size_t>(j)] != marque)
        aretes->TObjets::Ajouter(new TArete(s[k], s[k + 1]));
    }
  }
}

// The selection of a cavity: the listed triangles holding the node, grown
// across shared sides; the others leave the list. False when none holds it.
bool TListe_triangles::Selectionner() {
  const TNoeud_Delaunay* p = noeuds->Noeud(noeud);
  std::vector<std::uint8_t> drapeaux(static_cast<std::size_t>(nombre), 0);
  bool un = false;
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Triangle(i)->Contient_point(p->x, p->y)) drapeaux[static_cast<std::size_t>(i - 1)] = 1, un = true;
  if (!un) {
    proprietaire->Erreur(1740, Message_numero(1740));
    while (nombre > 0) Retirer(nombre);
    return false;
  }
  // Flags spread across shared sides until none changes: the closure,
  // reached from each flagged triangle through a map of the list's sides.
  {
    std::vector<std::pair<std::int64_t, std::int32_t>> par_cote;
    par_cote.reserve(static_cast<std::size_t>(nombre) * 3);
    for (std::int32_t i = 1; i <= nombre; ++i) {
      const TTriangle* u = Triangle(i);
      for (std::int64_t c : {Cle_arete(u->v1, u->v2), Cle_arete(u->v2, u->v3), Cle_arete(u->v3, u->v1)})
        par_cote.emplace_back(c, i);
    }
    std::sort(par_cote.begin(), par_cote.end());
    std::vector<std::int32_t> pile;
    for (std::int32_t i = 1; i <= nombre; ++i)
      if (drapeaux[static_cast<std::size_t>(i - 1)]) pile.push_back(i);
    while (!pile.empty()) {
      const TTriangle* t = Triangle(pile.back());
      pile.pop_back();
      // Reversed sides, to find the triangles across them.
      for (std::int64_t c : {Cle_arete(t->v2, t->v1), Cle_arete(t->v3, t->v2), Cle_arete(t->v1, t->v3)}) {
        auto it = std::lower_bound(par_cote.begin(), par_cote.end(), std::make_pair(c, std::int32_t{0}));
        for (; it != par_cote.end() && it->first == c; ++it) {
          std::int32_t i = it->second;
          if (drapeaux[static_cast<std::size_t>(i - 1)]) continue;
          drapeaux[static_cast<std::size_t>(i - 1)] = 1;
          pile.push_back(i);
        }
      }
    }
  }
  // Backwards, so that a removal does not shift the entries still to be checked away from their
  // flags.
  for (std::int32_t i = nombre; i >= 1; --i)
    if (!drapeaux[static_cast<std::size_t>(i - 1)]) Retirer(i);
  return true;
}

// Joins the node to each side of the cavity's outline. If a new triangle comes out clockwise, the
// node does not see that side from within: the listed triangle holding it is withdrawn and all is
// built again. Each repeat removes at least one triangle, so the loop ends.
void TListe_triangles::Construire_cavite() {
  for (;;) {
    nouveaux->Vider();
    aretes->Vider();
    contour.clear();
    if (nombre == 0) {
      proprietaire->Erreur(1740, Message_numero(1740));
      return;
    }
    if (voisinage) {
      // The selection and its growth would keep every entry.
      Aretes_voisinage();
    } else {
      if (!Selectionner()) return;
      Aretes_cavite();
    }
    for (std::int32_t e = 1; e <= aretes->nombre; ++e) {
      const TArete* a = aretes->Arete(e);
      nouveaux->Ajouter(new TTriangle(noeud, a->de, a->vers, noeuds));
    }
    bool repare = false;
    for (std::int32_t j = 1; j <= nouveaux->nombre; ++j) {
      if (nouveaux->Triangle(j)->Double_aire() >= 0) continue;
      // New triangle j was made from side j, so the two lists share their numbering.
      const TArete* a = aretes->Arete(j);
      for (std::int32_t i = 1; i <= nombre; ++i) {
        // If the side's triangle was already withdrawn in this pass for another side, nothing
        // matches and the next pass decides.
        if (Triangle(i)->Contient_arete(a->de, a->vers)) {
          Retirer(i);
          repare = true;
          // The list no longer equals the search's finds, so the next pass must select and cancel
          // sides the general way.
          voisinage = false;
          break;
        }
      }
    }
    for (std::int32_t j = 1; j <= nouveaux->nombre; ++j)
      if (nouveaux->Triangle(j)->Double_aire() == 0) proprietaire->Erreur(1739, Message_numero(1739));
    if (!repare) return;
  }
}

// Puts the new triangles in place of the old: 2 replaced by 4 means two positions reused and two
// triangles appended. The cavity must be built first, since its new triangles are taken from
// nouveaux.
bool TListe_triangles::Valider() {
  std::int32_t m = nombre, n = nouveaux->nombre;
  // Runs only when there are fewer new triangles than old. Each removal shifts the table, so the
  // later positions still to be removed are lowered to follow; the first n lie before them, as the
  // list is in ascending order.
  for (std::int32_t i = n + 1; i <= m; ++i) {
    std::int32_t p = positions[static_cast<std::size_t>(i - 1)];
    table->Supprimer(p);
    for (std::int32_t j = i + 1; j <= m; ++j)
      if (positions[static_cast<std::size_t>(j - 1)] > p) --positions[static_cast<std::size_t>(j - 1)];
  }
  // The table takes over the new triangles from here on; otherwise they would be freed again with
  // this list.
  nouveaux->non_proprietaire = true;
  if (n > 0) {
    const TNoeud_Delaunay* p = noeuds->Noeud(noeud);
    // positions[0] is about to receive a new triangle with the node as a vertex, a good start for
    // the next walk nearby.
    table->Retenir(positions.empty() ? table->nombre : positions[0], p->x, p->y);
  }
  for (std::int32_t i = 1; i <= n; ++i) {
    TTriangle* t = nouveaux->Triangle(i);
    if (i <= m) {
      table->Remplacer(positions[static_cast<std::size_t>(i - 1)], t);
    } else if (table->Ajouter(t) == 0) {
      // The triangles after i have not been handed to the table and no longer belong to the list,
      // so they are freed here.
      for (std::int32_t k = i + 1; k <= n; ++k) delete nouveaux->Triangle(k);
      return false;
    }
  }
  return true;
}
