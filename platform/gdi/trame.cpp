/*
 * Draws thin lines, polygons, thick strokes and ellipses into the 32-bit pixels of a QImage,
 * limited to a list of clip rectangles and mixed by a ROP2 code. Shapes are reduced to horizontal
 * spans: Span trims them to the clip's bounding box and Span_coupe writes them rectangle by
 * rectangle. Thin lines go to Span_coupe one pixel at a time or straight into the image, and thick
 * strokes become contours for Remplir. Writes widen the modifie_ bounds. The fill and stroke
 * scratch lists are static, shared by the Trame objects, so only one thread may fill at a time.
 */
#include "gdi/trame.h"
#include "kernel/tas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelm_plateforme {

namespace {

using Grand = __int128;

// Floor of a / b for b > 0.
int64_t Division_plancher(Grand a, Grand b) {
  // Integer division truncates towards zero, so a negative inexact quotient is lowered by one: -7
  // / 2 gives -3, then -4.
  Grand q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return static_cast<int64_t>(q);
}

constexpr double pi = 3.14159265358979323846;

}  // namespace

// A null region stands for the whole image, and a null image gives no rectangles. The results
// never leave the image, and a QRegion's rectangles do not overlap; the drawing code relies on
// both.
void Rects_de_coupe(const QImage& image, const QRegion* coupe, std::vector<QRect>& rects, QRect& boite) {
  rects.clear();
  boite = QRect();
  if (image.isNull()) return;
  QRegion r(image.rect());
  if (coupe) r &= *coupe;
  for (const QRect& rect : r) rects.push_back(rect);
  boite = r.boundingRect();
}

// Computes its own clip list. Without a usable image it stops before that, and no rectangle is
// added.
Trame::Trame(QImage* image, const QRegion* coupe, int rop2) : image_(image), rop2_(rop2) {
  if (!image_ || image_->isNull()) return;
  Rects_de_coupe(*image_, coupe, propres_, boite_);
}

// Borrows the caller's list without copying it, so the vector must outlive this object. The
// rectangles and the box must belong to this image, as Rects_de_coupe makes them: pixels are
// written with no other bounds check.
Trame::Trame(QImage* image, const std::vector<QRect>& rects, const QRect& boite, int rop2)
    : image_(image), rects_(&rects), boite_(boite), rop2_(rop2) {
  if (!image_ || image_->isNull()) rects_ = &propres_;
}

// For code 7, f is 6, so the second and third terms are kept: (~p & d) | (p & ~d), an exclusive
// or. Code 13 gives f = 12, a plain copy of the pen.
uint32_t Trame::Combiner(uint32_t p, uint32_t d) const {
  // ROP2 codes minus one are the truth table of (pen, destination).
  const unsigned f = static_cast<unsigned>(std::clamp(rop2_, 1, 16) - 1);
  if (f == 12) return p;
  uint32_t r = 0;
  if (f & 1) r |= ~p & ~d;
  if (f & 2) r |= ~p & d;
  if (f & 4) r |= p & ~d;
  if (f & 8) r |= p & d;
  // The terms work on the alpha bits too, so alpha is forced back to opaque.
  return 0xff000000u | (r & 0x00ffffffu);
}

// Both ends are included and x0 must not exceed x1. The intersection with the clip rectangles is
// what keeps the writes inside the image.
void Trame::Span_coupe(int y, int x0, int x1, uint32_t couleur) {
  // Fetched once, at the first write, and kept. The image's buffer must therefore stay where it is
  // while this object draws.
  if (!bits_) {
    bits_ = image_->bits();
    octets_par_ligne_ = image_->bytesPerLine();
  }
  auto* ligne = reinterpret_cast<uint32_t*>(bits_ + y * octets_par_ligne_);
  if (x0 == x1) {
    // One pixel, as thin lines draw them: in at most one clip rectangle.
    for (const QRect& r : *rects_) {
      if (y < r.top() || y > r.bottom() || x0 < r.left() || x0 > r.right()) continue;
      ligne[x0] = rop2_ == 13 ? couleur : Combiner(couleur, ligne[x0]);
      // A right bound below the left one means that nothing has been written yet, so the first
      // write sets the bounds instead of widening them.
      if (modifie_x1_ < modifie_x0_) {
        modifie_x0_ = modifie_x1_ = x0;
        modifie_y0_ = modifie_y1_ = y;
      } else {
        modifie_x0_ = std::min(modifie_x0_, x0);
        modifie_x1_ = std::max(modifie_x1_, x0);
        modifie_y0_ = std::min(modifie_y0_, y);
        modifie_y1_ = std::max(modifie_y1_, y);
      }
      return;
    }
    return;
  }
  // A longer span may cross several rectangles, so all of them are visited. A span from 5 to 40
  // over a rectangle from 10 to 20 writes 10 to 20.
  for (const QRect& r : *rects_) {
    if (y < r.top() || y > r.bottom()) continue;
    const int a = std::max(x0, r.left());
    const int b = std::min(x1, r.right());
    if (a > b) continue;
    if (rop2_ == 13) {
      // QRect's right edge is inclusive and std::fill's end is not, hence the + 1.
      std::fill(ligne + a, ligne + b + 1, couleur);
    } else {
      for (int x = a; x <= b; ++x) ligne[x] = Combiner(couleur, ligne[x]);
    }
    if (modifie_x1_ < modifie_x0_) {
      modifie_x0_ = a;
      modifie_x1_ = b;
      modifie_y0_ = modifie_y1_ = y;
    } else {
      modifie_x0_ = std::min(modifie_x0_, a);
      modifie_x1_ = std::max(modifie_x1_, b);
      modifie_y0_ = std::min(modifie_y0_, y);
      modifie_y1_ = std::max(modifie_y1_, y);
    }
  }
}

void Trame::Pixel(int x, int y, uint32_t couleur) { Span(y, x, x, couleur); }

// Takes 64-bit ends because shapes may reach far outside the image. They are trimmed to the box
// first, which makes the casts to int exact.
void Trame::Span(int y, int64_t x0, int64_t x1, uint32_t couleur) {
  if (rects_->empty() || y < boite_.top() || y > boite_.bottom()) return;
  x0 = std::max<int64_t>(x0, boite_.left());
  x1 = std::min<int64_t>(x1, boite_.right());
  if (x0 > x1) return;
  Span_coupe(y, static_cast<int>(x0), static_cast<int>(x1), couleur);
}

// Draws the n pixels from the first end and leaves out the last point, so joined segments do not
// write their common point twice. The pattern holds alternating dash and gap lengths, starting
// with a dash; an empty one gives a solid line.
void Trame::Ligne_fine(int64_t xa, int64_t ya, int64_t xb, int64_t yb, uint32_t couleur, const std::vector<int>& motif,
                       int& phase, bool fond_opaque, uint32_t fond) {
  const int64_t dx = xb - xa, dy = yb - ya;
  const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  if (n == 0) return;
  int periode = 0;
  for (int l : motif) periode += l;
  const int depart_phase = phase;
  // Updated before any return for clipping, so the dashes continue correctly on the next segment
  // even if this one is invisible. With a period of 12, a phase of 5 and 30 steps, it becomes (5 +
  // 6) % 12 = 11.
  phase = periode > 0 ? static_cast<int>((phase + n % periode) % periode) : 0;
  if (rects_->empty()) return;
  if (periode == 0 && Ligne_pleine_dans_un_rectangle(xa, ya, xb, yb, couleur)) return;
  // One pixel is drawn per step along the longer axis; x is taken when both are equal.
  const bool axe_x = std::llabs(dx) >= std::llabs(dy);
  const int64_t m0 = axe_x ? xa : ya, s = (axe_x ? dx : dy) > 0 ? 1 : -1;
  const int64_t mineur0 = axe_x ? ya : xa, dmineur = axe_x ? dy : dx;
  // Minor coordinate of step i: rounded exactly, in 128-bit arithmetic only
  // where 64 bits could overflow.
  const bool court = n <= (int64_t(1) << 30) && std::llabs(dmineur) <= (int64_t(1) << 30);
  // Rounds to the nearest pixel. From (0,0) to (5,2), n is 5 and steps 0 to 4 give y = 0, 0, 1, 1,
  // 2. In the short case the product 2 * i * dmineur stays within 2^61.
  auto mineur = [&](int64_t i) {
    if (court) {
      const int64_t a = 2 * i * dmineur + n, b = 2 * n;
      const int64_t q = a / b;
      return mineur0 + ((a % b != 0 && a < 0) ? q - 1 : q);
    }
    return mineur0 + Division_plancher(Grand(2) * i * dmineur + n, Grand(2) * n);
  };
  const int64_t bmaj0 = axe_x ? boite_.left() : boite_.top();
  const int64_t bmaj1 = axe_x ? boite_.right() : boite_.bottom();
  const int64_t bmin0 = axe_x ? boite_.top() : boite_.left();
  const int64_t bmin1 = axe_x ? boite_.bottom() : boite_.right();
  // Steps whose major coordinate lies in the box.
  int64_t i0, i1;
  // Going backwards, the far edge of the box is met first. From 10 down to a box of 0 to 4, the
  // steps run from 10 - 4 = 6 to 10.
  if (s > 0) {
    i0 = bmaj0 - m0;
    i1 = bmaj1 - m0;
  } else {
    i0 = m0 - bmaj1;
    i1 = m0 - bmaj0;
  }
  i0 = std::max<int64_t>(i0, 0);
  // Stopping at n - 1 is what excludes the end point.
  i1 = std::min<int64_t>(i1, n - 1);
  if (i0 > i1) return;
  // The minor coordinate is monotonic: narrow the steps to the box's band.
  const bool croissant = dmineur >= 0;
  // Binary search, valid because the condition is false up to some step and true after it. It
  // returns i1 + 1 when no step qualifies, and it avoids walking the hidden part of a very long
  // line.
  auto premier = [&](auto condition) {  // first i in [i0, i1 + 1) with condition true
    int64_t bas = i0, haut = i1 + 1;
    while (bas < haut) {
      const int64_t milieu = bas + (haut - bas) / 2;
      if (condition(milieu)) haut = milieu;
      else bas = milieu + 1;
    }
    return bas;
  };
  int64_t j0, j1;
  // Both ends in the box: every step is, the searches are not needed.
  const bool entiere = xa >= boite_.left() && xa <= boite_.right() && xb >= boite_.left() && xb <= boite_.right() &&
                       ya >= boite_.top() && ya <= boite_.bottom() && yb >= boite_.top() && yb <= boite_.bottom();
  if (entiere) {
    j0 = i0;
    j1 = i1;
  } else if (croissant) {
    // The first step inside the band and the last one before leaving it. If the line misses the
    // band, j0 exceeds j1 and nothing is drawn.
    j0 = premier([&](int64_t i) { return mineur(i) >= bmin0; });
    j1 = premier([&](int64_t i) { return mineur(i) > bmin1; }) - 1;
  } else {
    j0 = premier([&](int64_t i) { return mineur(i) <= bmin1; });
    j1 = premier([&](int64_t i) { return mineur(i) < bmin0; }) - 1;
  }
  // Along the steps, floor((2 i dmineur + n) / 2n) moves by a fixed quotient
  // and remainder: kept incrementally where 64 bits hold it.
  const int64_t deux_n = 2 * n;
  int64_t q = 0, r = 0, q_pas = 0, r_pas = 0;
  if (court && j0 <= j1) {
    const int64_t a = 2 * j0 * dmineur + n;
    q = a / deux_n;
    r = a % deux_n;
    // A remainder takes the sign of the dividend. Bringing it into 0 to 2n - 1 turns the truncated
    // quotient into the floor that mineur computes.
    if (r < 0) {
      r += deux_n;
      --q;
    }
    q_pas = (2 * dmineur) / deux_n;
    r_pas = (2 * dmineur) % deux_n;
    // For n = 5 and dmineur = -2, -4 / 10 gives 0 and -4, corrected to -1 and 6.
    if (r_pas < 0) {
      r_pas += deux_n;
      --q_pas;
    }
  }
  if (court && periode == 0 && j0 <= j1) {
    // A solid line whose pixels all lie in one clip rectangle (the usual
    // case in a paint) is written straight into the image.
    const int64_t maj_a = m0 + s * j0, maj_b = m0 + s * j1;
    // Both coordinates are monotonic, so the first and last steps bound all the pixels between
    // them.
    const int64_t mi_a = mineur(j0), mi_b = mineur(j1);
    const int64_t xa_ = axe_x ? std::min(maj_a, maj_b) : std::min(mi_a, mi_b);
    const int64_t xb_ = axe_x ? std::max(maj_a, maj_b) : std::max(mi_a, mi_b);
    const int64_t ya_ = axe_x ? std::min(mi_a, mi_b) : std::min(maj_a, maj_b);
    const int64_t yb_ = axe_x ? std::max(mi_a, mi_b) : std::max(maj_a, maj_b);
    for (const QRect& rect : *rects_) {
      if (xa_ < rect.left() || xb_ > rect.right() || ya_ < rect.top() || yb_ > rect.bottom()) continue;
      if (!bits_) {
        bits_ = image_->bits();
        octets_par_ligne_ = image_->bytesPerLine();
      }
      for (int64_t i = j0; i <= j1; ++i) {
        const int64_t maj = m0 + s * i, mi = mineur0 + q;
        q += q_pas;
        r += r_pas;
        // Both r and r_pas are below 2n, so one carry per step is enough.
        if (r >= deux_n) {
          r -= deux_n;
          ++q;
        }
        const int64_t x = axe_x ? maj : mi, y = axe_x ? mi : maj;
        auto* pixel = reinterpret_cast<uint32_t*>(bits_ + y * octets_par_ligne_) + x;
        *pixel = rop2_ == 13 ? couleur : Combiner(couleur, *pixel);
      }
      if (modifie_x1_ < modifie_x0_) {
        modifie_x0_ = int(xa_);
        modifie_x1_ = int(xb_);
        modifie_y0_ = int(ya_);
        modifie_y1_ = int(yb_);
      } else {
        modifie_x0_ = std::min(modifie_x0_, int(xa_));
        modifie_x1_ = std::max(modifie_x1_, int(xb_));
        modifie_y0_ = std::min(modifie_y0_, int(ya_));
        modifie_y1_ = std::max(modifie_y1_, int(yb_));
      }
      return;
    }
  }
  // The general path, for dashes, lines across several clip rectangles and very long lines. Each
  // pixel is clipped on its own.
  for (int64_t i = j0; i <= j1; ++i) {
    int64_t mi_courant = 0;
    if (court) {
      mi_courant = mineur0 + q;
      // Advanced before the dash test, so that a skipped gap does not leave the position behind.
      q += q_pas;
      r += r_pas;
      if (r >= deux_n) {
        r -= deux_n;
        ++q;
      }
    }
    bool trait = true;
    if (periode > 0) {
      // With a pattern of 8 and 4, a phase of 5 and step 4 give position 9: past the dash of 8, so
      // in the gap. Even entries are dashes. As pos is below the period, the search ends inside
      // the pattern.
      int64_t pos = (depart_phase + i) % periode;
      size_t k = 0;
      while (pos >= motif[k]) pos -= motif[k++];
      trait = (k % 2) == 0;
    }
    // Gaps are painted in the background colour or left untouched.
    if (!trait && !fond_opaque) continue;
    const int64_t maj = m0 + s * i, mi = court ? mi_courant : mineur(i);
    const int x = static_cast<int>(axe_x ? maj : mi), y = static_cast<int>(axe_x ? mi : maj);
    Span_coupe(y, x, x, trait ? couleur : fond);
  }
}

// Returns false before writing anything, so Ligne_fine can carry on with its general path. The two
// ends must differ: the loop writes its first pixel before testing the count.
bool Trame::Ligne_pleine_dans_un_rectangle(int64_t xa, int64_t ya, int64_t xb, int64_t yb, uint32_t couleur) {
  // Both ends in one clip rectangle: so is every pixel between them, and
  // the coordinates are those of an image, far from overflowing.
  const int64_t gauche = std::min(xa, xb), droite = std::max(xa, xb);
  const int64_t haut = std::min(ya, yb), bas = std::max(ya, yb);
  const QRect* dedans = nullptr;
  for (const QRect& r : *rects_) {
    if (gauche >= r.left() && droite <= r.right() && haut >= r.top() && bas <= r.bottom()) {
      dedans = &r;
      break;
    }
  }
  if (!dedans) return false;
  // The steps of Ligne_fine from the first end, its minor coordinate
  // floor((2 i dmineur + n) / 2n) kept as a quotient and a remainder; as
  // |dmineur| <= n, the quotient moves by -1, 0 or 1 a step.
  const int64_t dx = xb - xa, dy = yb - ya;
  const bool axe_x = std::llabs(dx) >= std::llabs(dy);
  const int64_t n = axe_x ? std::llabs(dx) : std::llabs(dy);
  const int64_t m0 = axe_x ? xa : ya, s = (axe_x ? dx : dy) > 0 ? 1 : -1;
  const int64_t mineur0 = axe_x ? ya : xa, dmineur = axe_x ? dy : dx;
  const int64_t deux_n = 2 * n;
  int64_t q_pas, r_pas;
  // Exact diagonals are set apart because 2 * dmineur would equal plus or minus 2n, outside the
  // range the remainder step must keep. Otherwise a negative slope borrows one: n = 5 and dmineur
  // = -2 give -1 and 6.
  if (dmineur == n) {
    q_pas = 1;
    r_pas = 0;
  } else if (dmineur == -n) {
    q_pas = -1;
    r_pas = 0;
  } else if (dmineur >= 0) {
    q_pas = 0;
    r_pas = 2 * dmineur;
  } else {
    q_pas = -1;
    r_pas = 2 * dmineur + deux_n;
  }
  if (!bits_) {
    bits_ = image_->bits();
    octets_par_ligne_ = image_->bytesPerLine();
  }
  // Walked with a pointer: one step along the major axis a pixel, one
  // along the minor axis each time the quotient moves.
  const int64_t ligne = octets_par_ligne_ / int64_t(sizeof(uint32_t));
  // Counted in pixels, not bytes, since the pointer is a uint32_t one. Along y, a step jumps a
  // whole image row.
  const int64_t pas_majeur = axe_x ? s : s * ligne;
  const int64_t pas_mineur = axe_x ? ligne : 1;
  auto* pixel =
      reinterpret_cast<uint32_t*>(bits_ + (axe_x ? mineur0 : m0) * octets_par_ligne_) + (axe_x ? m0 : mineur0);
  // At step 0 the numerator is n, whose quotient by 2n is 0 and remainder n. Starting there gives
  // the rounding to nearest.
  int64_t q = 0, r = n;
  auto parcourir = [&](auto ecrire) {
    for (int64_t i = 0;;) {
      ecrire(pixel);
      // Leaves right after the last write, so q still holds the minor offset of the last pixel,
      // which the bounds below use.
      if (++i == n) break;
      int64_t dq = q_pas;
      r += r_pas;
      if (r >= deux_n) {
        r -= deux_n;
        ++dq;
      }
      q += dq;
      pixel += pas_majeur + dq * pas_mineur;
    }
  };
  // The mode is chosen once, outside the loop, so a plain copy does not test it at each pixel.
  if (rop2_ == 13) parcourir([couleur](uint32_t* p) { *p = couleur; });
  else parcourir([this, couleur](uint32_t* p) { *p = Combiner(couleur, *p); });
  const int64_t mi = mineur0 + q;
  const int64_t maj_fin = m0 + s * (n - 1);
  const int x0 = int(axe_x ? std::min(m0, maj_fin) : std::min(mineur0, mi));
  const int x1 = int(axe_x ? std::max(m0, maj_fin) : std::max(mineur0, mi));
  const int y0 = int(axe_x ? std::min(mineur0, mi) : std::min(m0, maj_fin));
  const int y1 = int(axe_x ? std::max(mineur0, mi) : std::max(m0, maj_fin));
  if (modifie_x1_ < modifie_x0_) {
    modifie_x0_ = x0;
    modifie_x1_ = x1;
    modifie_y0_ = y0;
    modifie_y1_ = y1;
  } else {
    modifie_x0_ = std::min(modifie_x0_, x0);
    modifie_x1_ = std::max(modifie_x1_, x1);
    modifie_y0_ = std::min(modifie_y0_, y0);
    modifie_y1_ = std::max(modifie_y1_, y1);
  }
  return true;
}

// Returns false with nothing drawn when the contour needs the general fill. True means finished,
// even if there was nothing to paint.
bool Trame::Remplir_simple(const std::vector<Point_reel>& contour, uint32_t couleur) {
  // Large enough for the capsules of Traits_epais: 4 corners and two arcs of at most 31 points
  // make 66.
  constexpr size_t sommets_max = 72;
  const size_t k = contour.size();
  if (k < 3 || k > sommets_max) return false;
  // The same edges, crossings and pixel centres as Remplir, which comes
  // back here for its one-contour case: where every row crosses the contour
  // twice or not at all, both fill rules fill between the two crossings.
  const double cx0 = boite_.left() - 2.0, cy0 = boite_.top() - 2.0;
  const double cx1 = boite_.right() + 3.0, cy1 = boite_.bottom() + 3.0;
  for (const Point_reel& p : contour) {
    // Written as a negated test so that a NaN coordinate is refused as well.
    if (!(p.x >= cx0 && p.x <= cx1 && p.y >= cy0 && p.y <= cy1)) return false;
  }
  struct Arete {
    double x0, y0, x1, y1;
  };
  std::array<Arete, sommets_max> aretes;
  size_t m = 0;
  double ymin = 1e300, ymax = -1e300;
  for (size_t i = 0; i < k; ++i) {
    const Point_reel& a = contour[i];
    const Point_reel& b = contour[(i + 1) % k];
    // Horizontal edges are left out: they would divide by zero in the crossing formula, and their
    // neighbours already mark the sides of the rows.
    if (a.y == b.y) continue;
    if (a.y < b.y) aretes[m++] = {a.x, a.y, b.x, b.y};
    else aretes[m++] = {b.x, b.y, a.x, a.y};
    ymin = std::min({ymin, a.y, b.y});
    ymax = std::max({ymax, a.y, b.y});
  }
  if (m == 0) return true;
  // By their lower end, so that a row looks only at the edges it may cross.
  std::array<const Arete*, sommets_max> ordre;
  // Insertion sort on pointers, cheap for so few edges; the edges themselves do not move.
  for (size_t i = 0; i < m; ++i) {
    const Arete* a = &aretes[i];
    size_t j = i;
    for (; j > 0 && ordre[j - 1]->y0 > a->y0; --j) ordre[j] = ordre[j - 1];
    ordre[j] = a;
  }
  const int ya = std::max(boite_.top(), static_cast<int>(std::floor(ymin - 0.5)));
  const int yb = std::min(boite_.bottom(), static_cast<int>(std::ceil(ymax)));
  struct Rangee {
    int y;
    int64_t x0, x1;
  };
  // Rows are collected first and drawn at the end. Drawing at once would paint some rows twice if
  // a later row sent the contour back to Remplir, which shows with a mode that reads the
  // destination.
  static std::vector<Rangee> rangees;
  rangees.clear();
  std::array<const Arete*, sommets_max> actives;
  size_t nombre_actives = 0, suivante = 0;
  for (int y = ya; y <= yb; ++y) {
    const double yc = y + 0.5;
    while (suivante < m && ordre[suivante]->y0 <= yc) actives[nombre_actives++] = ordre[suivante++];
    size_t gardees = 0;
    for (size_t i = 0; i < nombre_actives; ++i) {
      // An edge is active while y0 <= yc < y1. Where two edges follow each other through a vertex
      // lying exactly on a row's centre, only one of them is counted.
      if (actives[i]->y1 > yc) actives[gardees++] = actives[i];
    }
    nombre_actives = gardees;
    if (nombre_actives == 0) continue;
    // More than two crossings need the fill rule, which Remplir applies.
    if (nombre_actives != 2) return false;
    double xs[2];
    for (size_t i = 0; i < 2; ++i) {
      const Arete& a = *actives[i];
      xs[i] = a.x0 + (yc - a.y0) * (a.x1 - a.x0) / (a.y1 - a.y0);
    }
    const double gauche = std::min(xs[0], xs[1]), droite = std::max(xs[0], xs[1]);
    // Keeps the pixels whose centre lies between the crossings. For 2.3 and 5.7, ceil(1.8) = 2 and
    // ceil(5.2) - 1 = 5, so pixels 2 to 5.
    const double xa = std::ceil(gauche - 0.5);
    const double xb = std::ceil(droite - 0.5) - 1;
    if (xb >= xa) rangees.push_back({y, static_cast<int64_t>(xa), static_cast<int64_t>(xb)});
  }
  for (const Rangee& r : rangees) Span(r.y, r.x0, r.x1, couleur);
  return true;
}

// Scan-line fill of all the contours together, by the nonzero winding rule when enroulement is
// true and by the even-odd rule otherwise. The contours are closed implicitly, from the last point
// to the first.
void Trame::Remplir(const std::vector<std::vector<Point_reel>>& contours, bool enroulement, uint32_t couleur) {
  // Its work lists keep their room from one fill to the next.
  Hors_compte_tas hors_compte;
  if (rects_->empty()) return;
  if (contours.size() == 1 && Remplir_simple(contours[0], couleur)) return;
  struct Arete {
    double x0, y0, x1, y1;
    int sens;
  };
  // Scratch lists kept from one fill to the next: a paint fills thousands of
  // small contours (every thick line is one), one thread at a time.
  static std::vector<Arete> aretes;
  static std::vector<const Arete*> actives;
  static std::vector<std::pair<double, int>> croisements;
  static std::vector<Point_reel> coupe;
  aretes.clear();
  actives.clear();
  const double cx0 = boite_.left() - 2.0, cy0 = boite_.top() - 2.0;
  const double cx1 = boite_.right() + 3.0, cy1 = boite_.bottom() + 3.0;
  double ymin = 1e300, ymax = -1e300;
  for (const auto& brut : contours) {
    // A contour inside the box comes out of the clipping as it went in.
    const bool entier = std::all_of(brut.begin(), brut.end(), [&](const Point_reel& p) {
      return p.x >= cx0 && p.x <= cx1 && p.y >= cy0 && p.y <= cy1;
    });
    // Cutting to slightly more than the box keeps far coordinates small enough for the conversions
    // to int below.
    if (!entier) coupe = Couper_contour(brut, cx0, cy0, cx1, cy1);
    const std::vector<Point_reel>& c = entier ? brut : coupe;
    const size_t k = c.size();
    if (k < 3) continue;
    for (size_t i = 0; i < k; ++i) {
      const Point_reel& a = c[i];
      const Point_reel& b = c[(i + 1) % k];
      if (a.y == b.y) continue;
      // Edges are stored downwards; sens remembers the direction they were drawn in, for the
      // winding count.
      if (a.y < b.y) aretes.push_back({a.x, a.y, b.x, b.y, 1});
      else aretes.push_back({b.x, b.y, a.x, a.y, -1});
      ymin = std::min({ymin, a.y, b.y});
      ymax = std::max({ymax, a.y, b.y});
    }
  }
  if (aretes.empty()) return;
  // Sorting lets a single index feed the active list. The edges must not be added to afterwards,
  // as that list holds pointers into this one.
  std::sort(aretes.begin(), aretes.end(), [](const Arete& a, const Arete& b) { return a.y0 < b.y0; });
  const int ya = std::max(boite_.top(), static_cast<int>(std::floor(ymin - 0.5)));
  const int yb = std::min(boite_.bottom(), static_cast<int>(std::ceil(ymax)));
  size_t suivante = 0;
  for (int y = ya; y <= yb; ++y) {
    const double yc = y + 0.5;
    while (suivante < aretes.size() && aretes[suivante].y0 <= yc) actives.push_back(&aretes[suivante++]);
    actives.erase(std::remove_if(actives.begin(), actives.end(), [&](const Arete* a) { return a->y1 <= yc; }),
                  actives.end());
    croisements.clear();
    for (const Arete* a : actives) {
      if (a->y0 > yc) continue;
      const double x = a->x0 + (yc - a->y0) * (a->x1 - a->x0) / (a->y1 - a->y0);
      croisements.push_back({x, a->sens});
    }
    std::sort(croisements.begin(), croisements.end());
    int total = 0;
    // Crossings at 1, 3, 5 and 8 with directions +1, +1, -1, -1 give totals 1, 2, 1: winding fills
    // from 1 to 8, while even-odd leaves 3 to 5 empty. Neighbouring intervals share no pixel, so
    // each one is combined once.
    for (size_t i = 0; i + 1 < croisements.size(); ++i) {
      total += croisements[i].second;
      const bool dedans = enroulement ? total != 0 : (i % 2) == 0;
      if (!dedans) continue;
      // Pixel centres px + 0.5 in [xa, xb).
      const double xa = std::ceil(croisements[i].first - 0.5);
      const double xb = std::ceil(croisements[i + 1].first - 0.5) - 1;
      if (xb < xa) continue;
      Span(y, static_cast<int64_t>(xa), static_cast<int64_t>(xb), couleur);
    }
  }
}

// Turns each segment into a capsule, a rectangle with round ends, and fills them in one go so that
// joints are not combined twice. A closed line also gets the segment from the last point to the
// first. Segments of zero length draw nothing.
void Trame::Traits_epais(const std::vector<Point_reel>& points, bool ferme, int largeur, uint32_t couleur) {
  if (rects_->empty() || points.empty()) return;
  // Its work lists keep their room from one stroke to the next.
  Hors_compte_tas hors_compte;
  const double h = largeur / 2.0;
  // Wider than the stroke, so that the round ends created where a segment is cut fall outside the
  // box.
  const double marge = largeur + 4.0;
  const double bx0 = boite_.left() - marge, by0 = boite_.top() - marge;
  const double bx1 = boite_.right() + marge, by1 = boite_.bottom() + marge;
  // Steps per half circle: 8 for a width of 3, 20 for 10, and 32 from 16 up.
  const int pas_arc = std::clamp(largeur * 2, 8, 32);
  // The round ends' points from their centres, by direction and width: the
  // beams of a frame share a few directions, and their cosines and sines
  // were most of a stroke's time.
  struct Bouts {
    double angle = 0;
    int largeur = 0;
    std::vector<Point_reel> fin, debut;
  };
  // Eight entries replaced in turn and matched by exact angle and width. A reference into them is
  // good only until a later miss reuses its slot, so it is used at once.
  static std::array<Bouts, 8> bouts;
  static size_t prochain_bout = 0;
  auto bouts_de = [&](double angle) -> const Bouts& {
    for (const Bouts& b : bouts) {
      if (b.largeur == largeur && b.angle == angle) return b;
    }
    Bouts& b = bouts[prochain_bout];
    prochain_bout = (prochain_bout + 1) % bouts.size();
    b.angle = angle;
    b.largeur = largeur;
    b.fin.clear();
    b.debut.clear();
    // Starts at 1 and stops short of pas_arc because the two ends of the half circle are the
    // capsule's corners, added separately.
    for (int k = 1; k < pas_arc; ++k) {
      const double t = angle - pi * k / pas_arc;
      b.fin.push_back({std::cos(t) * h, std::sin(t) * h});
    }
    for (int k = 1; k < pas_arc; ++k) {
      const double t = angle + pi - pi * k / pas_arc;
      b.debut.push_back({std::cos(t) * h, std::sin(t) * h});
    }
    return b;
  };
  static std::vector<std::vector<Point_reel>> capsules;
  size_t faites = 0;
  const size_t n = points.size();
  const size_t nombre = ferme ? n : n - 1;
  for (size_t i = 0; i < nombre; ++i) {
    Point_reel a = points[i], b = points[(i + 1) % n];
    if (a.x == b.x && a.y == b.y) continue;
    if (!Couper_segment_reel(a, b, bx0, by0, bx1, by1)) continue;
    // Pixel centres to pixel-corner coordinates.
    a.x += 0.5;
    a.y += 0.5;
    b.x += 0.5;
    b.y += 0.5;
    const double lx = b.x - a.x, ly = b.y - a.y, l = std::hypot(lx, ly);
    // Clipping can shrink a segment to a point, which would divide by zero just below.
    if (l == 0) continue;
    const double ux = lx / l, uy = ly / l, nx = -uy, ny = ux;
    const Bouts& arcs = bouts_de(std::atan2(ny, nx));
    if (faites == capsules.size()) capsules.emplace_back();
    std::vector<Point_reel>& c = capsules[faites++];
    c.clear();
    c.push_back({a.x + nx * h, a.y + ny * h});
    c.push_back({b.x + nx * h, b.y + ny * h});
    // Same orientation for every capsule, so a winding fill makes their union.
    for (const Point_reel& d : arcs.fin) c.push_back({b.x + d.x, b.y + d.y});
    c.push_back({b.x - nx * h, b.y - ny * h});
    c.push_back({a.x - nx * h, a.y - ny * h});
    for (const Point_reel& d : arcs.debut) c.push_back({a.x + d.x, a.y + d.y});
  }
  // Drops the capsules left over from an earlier, longer stroke, which would otherwise be filled
  // again.
  capsules.resize(faites);
  Remplir(capsules, true, couleur);
}

// The right and bottom edges are excluded: from 0 to 10, the widest rows cover pixels 0 to 9. Each
// row is split into outline, interior and outline again.
void Trame::Ellipse(int64_t gauche, int64_t haut, int64_t droite, int64_t bas, int epaisseur, bool avec_contour,
                    uint32_t contour, bool avec_interieur, uint32_t interieur) {
  if (rects_->empty() || droite <= gauche || bas <= haut) return;
  const double cx = (double(gauche) + double(droite)) / 2, cy = (double(haut) + double(bas)) / 2;
  const double a = (double(droite) - double(gauche)) / 2, b = (double(bas) - double(haut)) / 2;
  // Span of row y of the ellipse of half-axes (ra, rb); empty when first > second.
  auto rangee = [&](int64_t y, double ra, double rb) -> std::pair<int64_t, int64_t> {
    if (ra <= 0 || rb <= 0) return {1, 0};
    const double t = (y + 0.5 - cy) / rb;
    if (t < -1 || t > 1) return {1, 0};
    // Guards the square root against a slightly negative value from rounding.
    const double d = ra * std::sqrt(std::max(0.0, 1 - t * t));
    // Pixel centres in [cx - d, cx + d].
    const double x0 = std::ceil(cx - d - 0.5), x1 = std::floor(cx + d - 0.5);
    if (x1 < x0) return {1, 0};
    return {static_cast<int64_t>(x0), static_cast<int64_t>(x1)};
  };
  // Rows are limited to the box in 64 bits, so the later casts of y are exact.
  const int64_t y0 = std::max<int64_t>(haut, boite_.top()), y1 = std::min<int64_t>(bas - 1, boite_.bottom());
  for (int64_t y = y0; y <= y1; ++y) {
    const auto [g, d] = rangee(y, a, b);
    if (g > d) continue;
    if (!avec_contour || epaisseur <= 0) {
      if (avec_interieur) Span(static_cast<int>(y), g, d, interieur);
      continue;
    }
    int64_t ig, id;
    if (epaisseur == 1) {
      // Interior: pixels whose four neighbours are in the ellipse.
      const auto [g0, d0] = rangee(y - 1, a, b);
      const auto [g1, d1] = rangee(y + 1, a, b);
      // If the row is 2 to 7, the one above 4 to 5 and the one below 1 to 8, the interior is 4 to
      // 5 and the outline 2 to 3 and 6 to 7. An empty neighbouring row makes the whole row
      // outline.
      ig = std::max({g + 1, g0, g1});
      id = std::min({d - 1, d0, d1});
      if (g0 > d0 || g1 > d1) ig = 1, id = 0;
    } else {
      // A thicker outline is what lies outside an ellipse with shorter half-axes. Once these reach
      // zero the row comes back empty and is all outline.
      const auto [gi, di] = rangee(y, a - epaisseur, b - epaisseur);
      ig = gi;
      id = di;
    }
    if (ig > id) {
      Span(static_cast<int>(y), g, d, contour);
      continue;
    }
    // The three spans are disjoint, so no pixel is combined twice. Span ignores an empty one.
    Span(static_cast<int>(y), g, ig - 1, contour);
    if (avec_interieur) Span(static_cast<int>(y), ig, id, interieur);
    Span(static_cast<int>(y), id + 1, d, contour);
  }
}

// Narrows the part t0 to t1 of the segment against each side in turn. From x = -5 to 15 in a box
// of 0 to 10, t0 is 0.25 and t1 is 0.75, giving 0 and 10. Returns false, with both points
// unchanged, when nothing is left; an end already inside keeps its exact value.
bool Couper_segment_reel(Point_reel& a, Point_reel& b, double x0, double y0, double x1, double y1) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side: either wholly beyond it or not limited by it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  // Copied because a is overwritten before b is computed from the same origin.
  const Point_reel debut = a;
  if (t0 > 0) a = {debut.x + t0 * dx, debut.y + t0 * dy};
  if (t1 < 1) b = {debut.x + t1 * dx, debut.y + t1 * dy};
  return true;
}

// Cuts the contour by one side after another, each pass working on the result of the previous one.
// The result is empty when nothing remains. Separate pieces of a concave contour stay joined by
// edges along the border.
std::vector<Point_reel> Couper_contour(const std::vector<Point_reel>& contour, double x0, double y0, double x1,
                                       double y1) {
  std::vector<Point_reel> courant = contour, sortie;
  for (int cote = 0; cote < 4 && !courant.empty(); ++cote) {
    auto dedans = [&](const Point_reel& p) {
      switch (cote) {
        case 0: return p.x >= x0;
        case 1: return p.x <= x1;
        case 2: return p.y >= y0;
        default: return p.y <= y1;
      }
    };
    // Called only for points on opposite sides of the border, so the divisor is not zero. The
    // border coordinate is set directly, free of rounding.
    auto intersection = [&](const Point_reel& p, const Point_reel& q) {
      double t;
      switch (cote) {
        case 0: t = (x0 - p.x) / (q.x - p.x); return Point_reel{x0, p.y + t * (q.y - p.y)};
        case 1: t = (x1 - p.x) / (q.x - p.x); return Point_reel{x1, p.y + t * (q.y - p.y)};
        case 2: t = (y0 - p.y) / (q.y - p.y); return Point_reel{p.x + t * (q.x - p.x), y0};
        default: t = (y1 - p.y) / (q.y - p.y); return Point_reel{p.x + t * (q.x - p.x), y1};
      }
    };
    sortie.clear();
    const size_t n = courant.size();
    for (size_t i = 0; i < n; ++i) {
      const Point_reel& p = courant[i];
      const Point_reel& q = courant[(i + 1) % n];
      const bool dp = dedans(p), dq = dedans(q);
      // The point goes in before the crossing that follows it, which keeps the contour in order.
      if (dp) sortie.push_back(p);
      if (dp != dq) sortie.push_back(intersection(p, q));
    }
    courant.swap(sortie);
  }
  return courant;
}

}  // namespace kelm_plateforme
