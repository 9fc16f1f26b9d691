#pragma once
// Curves of the plane geometry between numbered points: segments, arcs run
// counter-clockwise and circles (an arc whose ends are one point), chains of
// curves with their area and length, and the curve list with its searches
// and its file blocks.

#include "plane/modeller/points_geometrie.h"

#include <cstdint>
#include <memory>
#include <string>

class TPoints_2d;

class TCourbe : public Classdao {
 public:
  // Colour * 10 + style; styles 1 and 4 are outline curves.
  std::int32_t code = 101;
  std::int32_t point_1 = 0;
  std::int32_t point_2 = 0;
  // The zone limit holding the curve, 0 before the limits are built.
  std::int32_t limite = 0;
  // 1: the last chaining ran from point 1 to point 2; 2 the other way.
  std::int32_t sens = 1;
  // Work mark of the boundary construction.
  std::int32_t marque = 0;
  bool visible = true;

  TCourbe(TGeometrie* g, std::int32_t code_, std::int32_t p1, std::int32_t p2)
      : Classdao(g), code(code_), point_1(p1), point_2(p2) {}

  std::int32_t Style() const { return code % 10; }
  std::int32_t Couleur() const { return code / 10; }
  bool Est_contour() const { return Style() == 1 || Style() == 4; }
  // 1 segment, 2 arc, 9 circle.
  virtual std::int32_t Type_ligne() const = 0;
  bool Est_arc() const { return Type_ligne() != 1; }

  // Unit tangent at the given end, pointing into the curve.
  virtual bool Tangente(std::int32_t point, double& tx, double& ty) const = 0;
  virtual double Longueur() const = 0;
  virtual void Milieu(double& x, double& y) const = 0;
  // The list's parameter of equal parts, from point 1 to point 2 (sens 2
  // reversed).
  virtual void Discretiser(std::int32_t sens_, TPoints_2d& liste) const = 0;
  virtual bool Point_proche(double& x, double& y, double tolerance) const = 0;
  virtual void Boite_englobante(double& xmin, double& ymin, double& xmax, double& ymax) const = 0;

  void Extremites(double& x1, double& y1, double& x2, double& y2) const;
  void Origine(double& x, double& y) const;
  void Extremite(double& x, double& y) const;
  bool Dans_rectangle(double x1, double y1, double x2, double y2) const;
  // A forced code of 0 draws with the curve's own code.
  void Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code_force);
  void Effacer(TFenetre_dessin& fenetre);
};

class TSegment : public TCourbe {
 public:
  using TCourbe::TCourbe;

  std::int32_t Type_ligne() const override { return 1; }
  bool Tangente(std::int32_t point, double& tx, double& ty) const override;
  double Longueur() const override;
  void Milieu(double& x, double& y) const override;
  void Discretiser(std::int32_t sens_, TPoints_2d& liste) const override;
  bool Point_proche(double& x, double& y, double tolerance) const override;
  void Boite_englobante(double& xmin, double& ymin, double& xmax, double& ymax) const override;

  bool Direction(double& ux, double& uy) const;
  bool Normale(double& nx, double& ny) const;
  // Positive on the left of the direction from point 1 to point 2.
  double Distance_signee(double x, double y) const;
  void Projeter(double& x, double& y) const;
  bool Pied_sur_segment(double& x, double& y) const;
  void Parallele(double distance, double xp, double yp, double demi_longueur, double& x1, double& y1, double& x2,
                 double& y2) const;
};

class TArc : public TCourbe {
 public:
  double xc = 0;
  double yc = 0;

  TArc(TGeometrie* g, std::int32_t code_, std::int32_t p1, std::int32_t p2, double xc_, double yc_)
      : TCourbe(g, code_, p1, p2), xc(xc_), yc(yc_) {}

  std::int32_t Type_ligne() const override { return point_1 == point_2 ? 9 : 2; }
  bool Tangente(std::int32_t point, double& tx, double& ty) const override;
  double Longueur() const override;
  void Milieu(double& x, double& y) const override;
  void Discretiser(std::int32_t sens_, TPoints_2d& liste) const override;
  bool Point_proche(double& x, double& y, double tolerance) const override;
  void Boite_englobante(double& xmin, double& ymin, double& xmax, double& ymax) const override;

  void Centre(double& x, double& y) const {
    x = xc;
    y = yc;
  }
  void Fixer_centre(double x, double y) {
    xc = x;
    yc = y;
  }
  void Donnees(double& xc_, double& yc_, double& x1, double& y1, double& x2, double& y2) const;
  double Rayon() const;
  double Angle_origine() const;
  double Angle_extremite() const;
  // 2 pi for a circle, else in [0, 2 pi).
  double Ouverture() const;
  void Projeter(double& x, double& y) const;
  // The centre moved onto the chord's bisector; false for a degenerate arc.
  bool Recentrer();
};

// A chain of curves of the geometry; it does not own them.
class TPolycourbe : public TObjets {
 public:
  TGeometrie* geometrie = nullptr;

  explicit TPolycourbe(TGeometrie* g) : TObjets(10, 1500, 10, true), geometrie(g) {}
  TCourbe* Courbe(std::int32_t i) const { return static_cast<TCourbe*>(Element(i)); }
  // Contour integral of (x dy - y dx) / 2 along the senses of the curves.
  double Aire() const;
  double Longueur() const;
};

class TCourbes : public TObjets {
 public:
  static constexpr std::int32_t nombre_maximal = 1500;

  TGeometrie* geometrie = nullptr;

  explicit TCourbes(TGeometrie* g) : TObjets(100, nombre_maximal, 100), geometrie(g) {}
  TCourbe* Courbe(std::int32_t i) const { return static_cast<TCourbe*>(Element(i)); }
  TSegment* Segment(std::int32_t i) const;
  // Arc or circle.
  TArc* Arc(std::int32_t i) const;
  // Append with the geometry's line code; 0 (curve freed) when full.
  std::int32_t Ajouter_segment(std::int32_t p1, std::int32_t p2);
  std::int32_t Ajouter_arc(std::int32_t p1, std::int32_t p2, double xc, double yc);
  std::int32_t Nombre_segments() const;
  std::int32_t Nombre_arcs() const;
  bool Segment_existe(std::int32_t p1, std::int32_t p2) const;
  bool Arc_existe(std::int32_t p1, std::int32_t p2, double xc, double yc) const;
  std::int32_t Chercher(double& x, double& y, double tolerance) const;
  std::int32_t Chercher_segment(double& x, double& y, double tolerance) const;
  std::int32_t Chercher_arc(double& x, double& y, double tolerance) const;
  std::int32_t Chercher_centre(double& x, double& y, double tolerance) const;
  std::unique_ptr<TPolycourbe> Courbes_du_point(std::int32_t p) const;
  std::unique_ptr<TPolycourbe> Segments_du_point(std::int32_t p) const;
  std::unique_ptr<TPolycourbe> Arcs_du_point(std::int32_t p) const;
  // A circle at p counts once.
  void Compter_courbes_du_point(std::int32_t p, std::int32_t& contour, std::int32_t& autres) const;
  bool Intersection(std::int32_t i, std::int32_t j, double& x, double& y) const;
  // p = 0: every arc. Arcs that cannot be recentred are deleted.
  void Recentrer_arcs(std::int32_t p);

  void Ecrire(TFichier_texte& fichier) const;
  // False at a word that does not read, a point outside the list or a
  // degenerate arc; the line is given in erreur.
  bool Lire(TFichier_texte& fichier, std::string& erreur);
  bool Lire_segments(TFichier_texte& fichier, std::string& erreur);
  bool Lire_arcs(TFichier_texte& fichier, std::string& erreur);

  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  // 0 when the user cancels.
  std::int32_t Designer(TFenetre_principale& fenetre) const;
  std::int32_t Designer_segment(TFenetre_principale& fenetre, double& x, double& y) const;
  std::int32_t Designer_arc(TFenetre_principale& fenetre, double& x, double& y) const;

 private:
  bool Ajouter_lue(TCourbe* c, const std::string& ligne, std::string& erreur);
};
