#pragma once
// The numbered points of the plane geometry: position, mesh-size
// coefficient and kind, and the list with its "$points" block.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <string>

class TFenetre_dessin;
class TFenetre_principale;
class TFichier_texte;
class TGeometrie;

// Base of the geometry objects that reach the point, curve and limit lists
// through their geometry.
class Classdao : public Classkelm {
 public:
  TGeometrie* geometrie = nullptr;  // not owned

  explicit Classdao(TGeometrie* g) : geometrie(g) {}
};

class TPoint : public Classkelm {
 public:
  double x = 0;
  double y = 0;
  // Local mesh size = reference size / coefficient.
  double coefficient = 1.0;
  // 0 ordinary, 1 end of a zone limit, 2 isolated node chosen by the user.
  std::int32_t genre = 0;

  TPoint(double x_, double y_) : x(x_), y(y_) {}
  void Coordonnees(double& xp, double& yp) const {
    xp = x;
    yp = y;
  }
  void Fixer_coordonnees(double xp, double yp) {
    x = xp;
    y = yp;
  }
  // Strictly within the tolerance; then (xp, yp) snaps to the point.
  bool Proche(double& xp, double& yp, double tolerance) const;
  // Strictly inside the rectangle of the two corners, in any order.
  bool Dans_rectangle(double x1, double y1, double x2, double y2) const;
  // Nothing outside the window; a cross for a node, a square otherwise.
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  void Effacer(TFenetre_dessin& fenetre) const;
};

class TPoints : public TObjets {
 public:
  static constexpr std::int32_t nombre_maximal = 1500;

  TGeometrie* geometrie = nullptr;

  explicit TPoints(TGeometrie* g) : TObjets(100, nombre_maximal, 100), geometrie(g) {}
  TPoint* Point(std::int32_t i) const { return static_cast<TPoint*>(Element(i)); }
  // Appends a point; 0 (and the point freed) when the list is full.
  std::int32_t Ajouter_point(double x, double y);
  // The first point near (x, y), which snaps to it; 0 when none.
  std::int32_t Chercher(double& x, double& y, double tolerance) const;
  double Distance(std::int32_t i, std::int32_t j) const;
  std::int32_t Nombre_noeuds_isoles() const;

  void Ecrire(TFichier_texte& fichier) const;
  // After the block key. False at the first line that does not read (the
  // line is given in erreur), or when the list is full.
  bool Lire(TFichier_texte& fichier, std::string& erreur);

  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  // Only the points of non-zero kind.
  void Dessiner_noeuds(TFenetre_dessin& fenetre, HDC dc) const;
  // Picks until a point is hit; 0 when the user cancels.
  std::int32_t Designer(TFenetre_principale& fenetre) const;
  std::int32_t Designer_noeud(TFenetre_principale& fenetre) const;
  void Placer_noeuds_isoles(TFenetre_principale& fenetre);
  void Retirer_noeuds_isoles(TFenetre_principale& fenetre);
};
