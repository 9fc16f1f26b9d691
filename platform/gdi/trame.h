// The rasteriser of the raster DCs: pixel-exact thin lines, filled contours,
// ellipses and spans on an RGB32 image, with a binary raster operation and a
// clip region. No antialiasing, so XOR and NOT drawings undo themselves.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <vector>

namespace kelm_plateforme {

struct Point_reel {
  double x;
  double y;
};

class Trame {
 public:
  // coupe: device pixels, intersected with the image here.
  Trame(QImage* image, const QRegion* coupe, int rop2);
  // The rectangles of image and clip already intersected (Rects_de_coupe),
  // kept by the caller for the life of the object.
  Trame(QImage* image, const std::vector<QRect>& rects, const QRect& boite, int rop2);
  Trame(const Trame&) = delete;
  Trame& operator=(const Trame&) = delete;

  void Pixel(int x, int y, uint32_t couleur);
  // Pixels x0..x1 inclusive of row y.
  void Span(int y, int64_t x0, int64_t x1, uint32_t couleur);
  // From a to b, b excluded. motif: on/off lengths in pixels (empty: solid);
  // phase: position in the pattern, advanced by the pixels stepped.
  // Gaps are painted with fond when fond_opaque.
  void Ligne_fine(int64_t xa, int64_t ya, int64_t xb, int64_t yb, uint32_t couleur, const std::vector<int>& motif,
                  int& phase, bool fond_opaque, uint32_t fond);
  // The solid line of Ligne_fine from a to b (a != b) when both ends lie in
  // one clip rectangle (the usual stroke of a paint); false, drawing
  // nothing, otherwise.
  bool Ligne_pleine_dans_un_rectangle(int64_t xa, int64_t ya, int64_t xb, int64_t yb, uint32_t couleur);
  // Contours in pixel-corner coordinates, sampled at pixel centres.
  void Remplir(const std::vector<std::vector<Point_reel>>& contours, bool enroulement, uint32_t couleur);
  // Wide round-ended strokes through the pixel centres of the points, as one union.
  void Traits_epais(const std::vector<Point_reel>& points, bool ferme, int largeur, uint32_t couleur);
  // Ellipse inscribed in the box (right and bottom excluded): outline ring of
  // epaisseur pixels (0: none) and interior.
  void Ellipse(int64_t gauche, int64_t haut, int64_t droite, int64_t bas, int epaisseur, bool avec_contour,
               uint32_t contour, bool avec_interieur, uint32_t interieur);

  bool Vide() const { return rects_->empty(); }
  QRect Boite() const { return boite_; }
  QRect Modifie() const {
    return modifie_x1_ < modifie_x0_ ? QRect()
                                     : QRect(QPoint(modifie_x0_, modifie_y0_), QPoint(modifie_x1_, modifie_y1_));
  }

 private:
  uint32_t Combiner(uint32_t p, uint32_t d) const;
  void Span_coupe(int y, int x0, int x1, uint32_t couleur);
  // Remplir's fill of one contour inside the box that every row crosses
  // twice or not at all; false, drawing nothing, for any other.
  bool Remplir_simple(const std::vector<Point_reel>& contour, uint32_t couleur);
  QImage* image_;
  std::vector<QRect> propres_;
  const std::vector<QRect>* rects_ = &propres_;
  QRect boite_;
  // The pixels changed, as a box (empty while x1 < x0).
  int modifie_x0_ = 0, modifie_y0_ = 0, modifie_x1_ = -1, modifie_y1_ = -1;
  // The image's pixels, taken at the first pixel written.
  uchar* bits_ = nullptr;
  qsizetype octets_par_ligne_ = 0;
  int rop2_;
};

// The rectangles of the image intersected with the clip, and their box.
void Rects_de_coupe(const QImage& image, const QRegion* coupe, std::vector<QRect>& rects, QRect& boite);

// Liang-Barsky: clips the segment to the box in place; false when nothing is left.
bool Couper_segment_reel(Point_reel& a, Point_reel& b, double x0, double y0, double x1, double y1);
// Sutherland-Hodgman against a box; keeps winding numbers inside it.
std::vector<Point_reel> Couper_contour(const std::vector<Point_reel>& contour, double x0, double y0, double x1,
                                       double y1);

}  // namespace kelm_plateforme
