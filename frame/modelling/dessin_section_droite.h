#pragma once
// The drawing child of the cross-section window: the outline, its boundary
// nodes, the mesh and two quality maps, the principal data, the shear
// vectors, a perspective view of the normal stress and the colour-band or
// iso-line map of the quantity the window computed.

#include "shell/fenetre_dessin.h"

#include <cstdint>
#include <vector>

class TFenetre_section_droite;
class TSection_droite;

// Frames the drawing on the section's box with an eighth of it as margin,
// kept as the reference view; false when the section has no line.
bool Cadrer_sur_section(TFenetre_dessin& dessin, TSection_droite* section);
// The section's outline in pen 101: its segments, arcs and circles.
void Dessiner_contour_section(TFenetre_dessin& dessin, HDC dc, const TSection_droite& section);

// Quality class 1 (best) to 6 of a shape quality or nodal weight.
std::int32_t Classe_par_seuils(double q);

// One band of a linear field on a triangle: the polygon of the points whose
// value lies between the two levels, with its band index from 0.
struct TPolygone_bande {
  std::int32_t bande = 0;
  std::vector<double> x, y;
};

// Cuts triangle (x, y, v) by the eleven levels L into the polygons of its
// ten bands (three to five vertices each).
std::vector<TPolygone_bande> Polygones_bandes(const double (&L)[11], const double (&x)[3], const double (&y)[3],
                                              const double (&v)[3]);

// The points of the dashed central ellipse of mode 81 before scaling:
// semi-axes a along world x and b along world y, 51 points.
void Points_ellipse_centrale(double a, double b, double (&xs)[51], double (&ys)[51]);

class TFenetre_dessin_section_droite : public TFenetre_dessin {
 public:
  TFenetre_section_droite* Fenetre = nullptr;
  // 330 colour bands, 331 iso-lines.
  std::int32_t Representation = 330;

  explicit TFenetre_dessin_section_droite(TFenetre_section_droite* fenetre);

  void Peindre(HDC dc) override;
  void Echelle_initiale() override;

 private:
  double cw = 0, ch = 0;
  // The mode of the last paint: entering and leaving the perspective view
  // changes the view.
  std::int32_t mode_peint = 0;
  void Contour(HDC dc);
  void Elements_frontiere(HDC dc, std::int32_t plume);
  void Noeuds_frontiere(HDC dc);
  void Carte_qualite(HDC dc, bool poids);
  void Donnees_principales(HDC dc);
  void Vecteurs_cisaillement(HDC dc);
  void Vue_perspective();
  void Perspective(HDC dc);
  void Carte_contraintes(HDC dc);
  void Encadre_efforts(HDC dc, double colonne, double u);
};
