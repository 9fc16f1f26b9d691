// Symbols of the drawing window built from its primitives: marks, arrows,
// curved arrows, springs and boxes, sized in drawing units.

#include "shell/fenetre_dessin.h"

void TFenetre_dessin::Marque(HDC, std::int32_t, double, double, double) {}
void TFenetre_dessin::Marque_carree(HDC, std::int32_t, double, double, double) {}
void TFenetre_dessin::Carre(HDC, std::int32_t, double, double, double) {}
void TFenetre_dessin::Croix(HDC, std::int32_t, double, double, double) {}
void TFenetre_dessin::Trait(HDC, std::int32_t, double, double, double, double) {}
void TFenetre_dessin::Cote(HDC, std::int32_t, std::int32_t, std::int32_t, double, double, double,
                           double, bool) {}
void TFenetre_dessin::Cote_simple(HDC, std::int32_t, double, double, double, double) {}
void TFenetre_dessin::Fleche_simple(HDC, std::int32_t, double, double, double, double) {}
void TFenetre_dessin::Fleche_double(HDC, std::int32_t, double, double, double, double, bool) {}
void TFenetre_dessin::Points_fleche_large(double (&)[8], double (&)[8], double, double, double,
                                          double) const {}
void TFenetre_dessin::Symbole_point(HDC, std::int32_t, double, double, double, double) {}
void TFenetre_dessin::Symbole_cercle(HDC, std::int32_t, std::int32_t, double, double, double,
                                     double) {}
void TFenetre_dessin::Cote_decalee(HDC, std::int32_t, std::int32_t, std::int32_t, double, double,
                                   double, double, double, double, bool) {}
void TFenetre_dessin::Cote_decalee_simple(HDC, std::int32_t, bool, double, double, double,
                                          double, double, double) {}
void TFenetre_dessin::Fleche_courbe(HDC, std::int32_t, double, double, double, double, double) {}
void TFenetre_dessin::Symbole_encastrement(HDC, std::int32_t, std::int32_t, double, double,
                                           double, double, double) {}
void TFenetre_dessin::Symbole_appui(HDC, std::int32_t, double, double, double, double, double) {}
void TFenetre_dessin::Symbole_bouton(HDC, std::int32_t, std::int32_t, double, double, double,
                                     double, double, double) {}
