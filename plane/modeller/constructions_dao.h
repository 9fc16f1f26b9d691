#pragma once
// The geometry of the construction palettes as functions of their inputs:
// arcs on chords and about corners, fillets, tangents and straight lines.
// Each gives false when the input is degenerate and nothing is to be built.

#include <cstdint>

struct TPoint_2d {
  double x = 0;
  double y = 0;
};

// An arc from a to b counter-clockwise about c.
struct TArc_construit {
  TPoint_2d c, a, b;
};

struct TSegment_construit {
  TPoint_2d a, b;
};

// The line code with style k (1..4) or colour k (1..20).
std::int32_t Code_style(std::int32_t code, std::int32_t style);
std::int32_t Code_couleur(std::int32_t code, std::int32_t couleur);

// Arcs palette buttons 1 to 4 on the chord P1 P2 with the side point P3;
// button 4 also takes the centre-side point Q and the radius R.
bool Arc_sur_corde(std::int32_t bouton, TPoint_2d p1, TPoint_2d p2, TPoint_2d p3, TPoint_2d q, double R,
                   TArc_construit& arc);
// Button 5: the arc of radius R about the corner I of two lines, from A1 to
// A2 (points clicked on them), on the side of Q.
bool Arc_de_coin(TPoint_2d i, TPoint_2d a1, TPoint_2d a2, TPoint_2d q, double R, TArc_construit& arc);
// Button 6: centre, start point, end direction and side point.
bool Arc_centre_extremites(TPoint_2d c, TPoint_2d p1, TPoint_2d p2, TPoint_2d q, TArc_construit& arc);
// Button 7: centre, start point and sweep in radians.
bool Arc_centre_angle(TPoint_2d c, TPoint_2d p1, double balayage, TArc_construit& arc);

// The less-than-half-turn arc about f between its two tangent points.
TArc_construit Arc_court(TPoint_2d f, TPoint_2d t1, TPoint_2d t2);
// Fillet of radius Rf of the lines A1 B1 and A2 B2 on the side of Q.
bool Raccord_droites(TPoint_2d a1, TPoint_2d b1, TPoint_2d a2, TPoint_2d b2, TPoint_2d q, double Rf,
                     TArc_construit& arc);
// Segment tangent to the circles (C1, R1) and (C2, R2) picked at A1 and A2.
bool Tangente_deux_cercles(TPoint_2d c1, double R1, TPoint_2d a1, TPoint_2d c2, double R2, TPoint_2d a2,
                           TSegment_construit& s);
// Fillet of two circles picked at A1 and A2, centre on the side of Q.
bool Raccord_cercles(TPoint_2d c1, double R1, TPoint_2d a1, TPoint_2d c2, double R2, TPoint_2d a2, TPoint_2d q,
                     double Rf, TArc_construit& arc);
// Fillet of the line A B (clicked at S) and the circle (C, R) clicked at P.
bool Raccord_droite_cercle(TPoint_2d a, TPoint_2d b, TPoint_2d s, TPoint_2d c, double R, TPoint_2d p, double Rf,
                           double L, TArc_construit& arc);
// Tangent point from P to the circle (C, R) on the side of the pick A.
bool Tangente_point_cercle(TPoint_2d p, TPoint_2d c, double R, TPoint_2d a, TPoint_2d& t);

// Straight lines of length L. The line through P1 and P2: three segments,
// P1 P2, P1 back to P1 - L u and P2 on to P2 + L u, so none overlaps.
bool Droite_deux_points(TPoint_2d p1, TPoint_2d p2, double L, TSegment_construit (&s)[3]);
// The two bisectors of the lines A1 B1 and A2 B2.
bool Bissectrices(TPoint_2d a1, TPoint_2d b1, TPoint_2d a2, TPoint_2d b2, double L, TSegment_construit (&s)[2]);
// Tangent to the circle (C, R) picked at A along the unit direction t
// turned by 90 degrees: the tangent point.
TPoint_2d Point_tangent(TPoint_2d c, double R, TPoint_2d a, double tx, double ty);
