// Fibres of a beam section and the normal stresses they give along the
// beam; the drawing of the section in the stress window.

#include "model/ossature/geometrie_poutre.h"

#include "foundation/geometrie_plane.h"
#include "model/ossature/sections_poutres.h"
#include "shell/fenetre_dessin.h"

#include <cmath>

// The section is held by pointer and must outlive this object, while its shape code is copied
// once. No fibre exists until Construire_fibres has run; it appends without emptying the list, so
// it is meant to run once, before any stress or drawing call.
TGeometrie_poutre::TGeometrie_poutre(const TSection_poutre& section) : Section(&section), Forme(section.Code_forme()) {}

void TGeometrie_poutre::Ajouter_fibre(double y0, double z0, double y1, double z1) {
  // A refused fibre leaves the contour's end where it was, so the table of ends never points past
  // the list.
  if (Fibres.Ajouter(new TFibre(y0, z0, y1, z1)) == 0) return;
  Fins_de_contours[Contour_courant] = Fibres.nombre;
}

// Repeats the contour's first fibre at its end, so that drawing consecutive pairs closes the
// outline. With four fibres in contour 1, fibre 5 becomes a copy of fibre 1. An empty contour is
// left empty.
void TGeometrie_poutre::Fermer_contour() {
  // Entry 0 of the table stays 0, so contour 1 begins at fibre 1 by the same formula as the
  // others.
  const std::int32_t premiere = Fins_de_contours[Contour_courant - 1] + 1;
  if (premiere > Fins_de_contours[Contour_courant]) return;
  const TFibre& f = *Fibres.Fibre(premiere);
  Ajouter_fibre(f.Y_debut, f.Z_debut, f.Y_fin, f.Z_fin);
}

void TGeometrie_poutre::Contour_suivant() {
  Fermer_contour();
  // Contours past the table's room give no fibres: a linear stress is
  // extreme on the outer contour, which comes first.
  if (Contour_courant >= contours_maximum) return;
  ++Contour_courant;
  // The new contour starts empty: its end equals the previous one's until a fibre is added.
  Fins_de_contours[Contour_courant] = Fibres.nombre;
}

// Appends the points of contour c in the order of its boundary lines. Each curved line is cut into
// about its length divided by pas, within limits; points is not emptied here, which is the
// caller's part.
void TGeometrie_poutre::Contour_points(const TGeometrie_section_droite& g, std::int32_t c, double pas,
                                       TPoints_2d& points) const {
  TPoints_2d morceau(40);
  for (std::int32_t i = 1; i <= g.Nombre_lignes(); ++i) {
    const TLigne_frontiere& l = *g.lignes->Ligne(i);
    if (l.numero_contour != c) continue;
    double y1, z1, y2, z2, yc, zc;
    l.Extremites(y1, z1, y2, z2, yc, zc);
    const std::uint8_t mode = l.sens == 2 ? 2 : 1;
    // A zero step, from a section without perimeter, would divide by zero; one piece is used
    // instead.
    const double m = pas > 0 ? std::trunc(l.Longueur() / pas) : 1;
    morceau.Vider();
    switch (l.type) {
      case TLigne_frontiere::segment:
        // A straight line gives only the end it is entered by, chosen by its direction, as its
        // other end comes with the next line. No inner point is needed, since a linear stress
        // peaks at an end. The continue goes to the next line of the section, past the copying of
        // morceau.
        if (l.sens == 1) points.Ajouter(y1, z1);
        else points.Ajouter(y2, z2);
        continue;
      case TLigne_frontiere::arc:
        // Between 1 and 30 pieces: with a step of 1/200 of the perimeter, an arc that is a quarter
        // of it would ask for 50 and gets 30.
        morceau.Fixer_parametre(static_cast<std::int32_t>(std::fmax(1, std::fmin(m, 30))));
        Discretiser_arc(mode, morceau, yc, zc, y1, z1, y2, z2);
        break;
      case TLigne_frontiere::cercle:
        // At least 3, so that a small hole still encloses an area. Round sections take a fixed 40,
        // because their stresses use only the radius of the first fibre.
        morceau.Fixer_parametre(Ronde() ? 40 : static_cast<std::int32_t>(std::fmax(3, std::fmin(m, 1000))));
        Discretiser_cercle(mode, morceau, yc, zc, y1, z1);
        break;
      default: continue;
    }
    for (std::int32_t k = 1; k <= morceau.nombre; ++k) {
      double y, z;
      morceau.Point(k, y, z);
      points.Ajouter(y, z);
    }
  }
}

void TGeometrie_poutre::Construire_fibres() {
  if (!Section || Section->Geometrie->Nombre_lignes() == 0) return;
  if (Section->Type_section != TSection_poutre::variable) {
    const TSection_droite& g = *Section->Geometrie;
    const double pas = g.Perimetre() / 200;
    TPoints_2d points(100);
    for (std::int32_t c = 1; c <= g.compteur_contours && c <= contours_maximum; ++c) {
      points.Vider();
      Contour_points(g, c, pas, points);
      for (std::int32_t k = 1; k <= points.nombre; ++k) {
        double y, z;
        points.Point(k, y, z);
        Ajouter_fibre_constante(y, z);
      }
      // The last contour is not followed by another; the call after the loop closes it.
      if (c < g.compteur_contours && c < contours_maximum) Contour_suivant();
    }
    Fermer_contour();
    return;
  }
  const auto g0 = Section->Nouvelle_geometrie_debut();
  const auto g1 = Section->Nouvelle_geometrie_fin();
  // Both ends share one step, taken from the larger perimeter. Fibres join the points of the two
  // ends by rank, which relies on both geometries listing their contours and lines in the same
  // order.
  const double pas = std::fmax(g0->Perimetre(), g1->Perimetre()) / 200;
  TPoints_2d p0(100), p1(100);
  for (std::int32_t c = 1; c <= g0->compteur_contours && c <= contours_maximum; ++c) {
    p0.Vider();
    p1.Vider();
    Contour_points(*g0, c, pas, p0);
    Contour_points(*g1, c, pas, p1);
    for (std::int32_t k = 1; k <= p0.nombre; ++k) {
      double y0, z0, y1 = 0, z1 = 0;
      p0.Point(k, y0, z0);
      if (k <= p1.nombre) p1.Point(k, y1, z1);
      Ajouter_fibre(y0, z0, y1, z1);
    }
    if (c < g0->compteur_contours && c < contours_maximum) Contour_suivant();
  }
  Fermer_contour();
}

// Linear between the two beam ends, t being 0 at the start and 1 at the end, without clamping. A
// fibre going from y = 100 to y = 60 is at 90 for t = 0.25. An unknown fibre gives the origin.
void TGeometrie_poutre::Point_fibre(std::int32_t i, double t, double& y, double& z) const {
  y = z = 0;
  const TFibre* f = Fibres.Fibre(i);
  if (!f) return;
  y = f->Y_debut + t * (f->Y_fin - f->Y_debut);
  z = f->Z_debut + t * (f->Z_fin - f->Z_debut);
}

double TGeometrie_poutre::Extremum(std::int32_t type, double t) const {
  // Starting from 0 counts the origin in: a maximum is never negative and a minimum never
  // positive. Fibres with y from 2 to 5 have a minimum of 0.
  double e = 0;
  for (std::int32_t i = 1; i <= Fibres.nombre; ++i) {
    double y, z;
    Point_fibre(i, t, y, z);
    switch (type) {
      case 1: e = std::fmax(e, y); break;
      case 2: e = std::fmin(e, y); break;
      case 3: e = std::fmax(e, z); break;
      case 4: e = std::fmin(e, z); break;
      default: break;
    }
  }
  return e;
}

namespace {

// A term whose property is not there is left out rather than made infinite.
double Terme(double numerateur, double propriete) { return propriete > 1e-20 ? numerateur / propriete : 0; }

}  // namespace

// For sections that are not round, min and max are only widened, so the caller must first set min
// very high and max very low. Round sections, and the case without fibres, overwrite both.
bool TGeometrie_poutre::Extremes_station(bool avec_effort_normal, double t, double N, double My, double Mz, double& min,
                                         double& max) const {
  if (Fibres.nombre == 0) {
    min = max = 0;
    return false;
  }
  double A, J, Iyy, Izz;
  Section->Caracteristiques_en(t, A, J, Iyy, Izz);
  const double sN = avec_effort_normal ? Terme(N, A) : 0;
  if (Ronde()) {
    double y, z;
    Point_fibre(1, t, y, z);
    // Every diameter of a round section is a principal axis, so the two moments combine into one:
    // My = 3 and Mz = 4 bend like 5. Fibre 1 gives the radius as its distance from the origin, and
    // the extremes lie at plus and minus that radius.
    const double sM = Terme(std::sqrt(My * My + Mz * Mz) * std::sqrt(y * y + z * z), Izz);
    min = sN - sM;
    max = sN + sM;
    return true;
  }
  for (std::int32_t i = 1; i <= Fibres.nombre; ++i) {
    double y, z;
    Point_fibre(i, t, y, z);
    // A positive My raises the stress on the positive z side, a positive Mz lowers it on the
    // positive y side. With My z / Iyy = 1, Mz y / Izz = 2 and an axial stress of 3, the fibre
    // carries 2.
    const double s = Terme(My * z, Iyy) - Terme(Mz * y, Izz) + sN;
    if (s < min) min = s;
    if (s > max) max = s;
  }
  return true;
}

void TGeometrie_poutre::Contraintes_normales(bool avec_effort_normal, std::int32_t n, double L, const double* x,
                                             const double* N, const double* My, const double* Mz, double* min,
                                             double* max) const {
  if (n > stations_maximum) n = stations_maximum;
  for (std::int32_t i = 0; i <= n; ++i) {
    min[i] = 1e20;
    max[i] = -1e20;
    // A beam without length is taken at its start section rather than dividing by zero.
    Extremes_station(avec_effort_normal, L > 0 ? x[i] / L : 0, N[i], My[i], Mz[i], min[i], max[i]);
  }
}

void TGeometrie_poutre::Contraintes_extremes(bool avec_effort_normal, std::int32_t n, double L,
                                             const Efforts_station* efforts, double* min, double* max) const {
  if (n > stations_maximum) n = stations_maximum;
  for (std::int32_t i = 0; i <= n; ++i) {
    const Efforts_station& e = efforts[i];
    // Starting values that any stress of the section must replace, as Extremes_station requires.
    min[i] = 1e12;
    max[i] = -1e12;
    Extremes_station(avec_effort_normal, L > 0 ? e[0] / L : 0, e[1], e[5], e[6], min[i], max[i]);
  }
}

// The larger of the two extremes in absolute value: -120 and 80 give 120. Stations past the
// hundredth are not computed, and their places in s are left untouched.
void TGeometrie_poutre::Contrainte_maximale(std::int32_t n, const Efforts_station* efforts, double L, double* s) const {
  if (n > stations_maximum) n = stations_maximum;
  if (n < 0) return;
  // Sized for the clamped n, so the clamp has to come first.
  double min[stations_maximum + 1], max[stations_maximum + 1];
  Contraintes_extremes(true, n, L, efforts, min, max);
  for (std::int32_t i = 0; i <= n; ++i) s[i] = std::fmax(std::fabs(min[i]), std::fabs(max[i]));
}

void TGeometrie_poutre::Contraintes_combinees(std::int32_t n, const Efforts_station* efforts, double L,
                                              double* s) const {
  if (n > stations_maximum) n = stations_maximum;
  for (std::int32_t i = 0; i <= n; ++i) {
    s[i] = 0;
    // Only round sections have a combined stress here; the others keep 0.
    if (!Ronde() || Fibres.nombre == 0) continue;
    const Efforts_station& e = efforts[i];
    const double t = L > 0 ? e[0] / L : 0;
    double A, J, Iyy, Izz, y, z;
    Section->Caracteristiques_en(t, A, J, Iyy, Izz);
    Point_fibre(1, t, y, z);
    const double r = std::sqrt(y * y + z * z);
    const double sN = Terme(e[1], A);
    const double sM = Terme(std::sqrt(e[5] * e[5] + e[6] * e[6]) * r, Izz);
    // Squaring both extremes makes compression count like tension.
    const double s2 = std::fmax((sN - sM) * (sN - sM), (sN + sM) * (sN + sM));
    const double tau = Terme(e[4] * r, J);
    // Von Mises stress, normal and torsional stress both being taken at the outer radius. An axial
    // stress of 5, a bending stress of 15 and a shear of 20 give the root of 400 + 1200, that is
    // 40.
    s[i] = std::sqrt(s2 + 3 * tau * tau);
  }
}

// The drawing fills a square of side c whose upper left corner is (x0, y0); a variable section
// adds a second square below, for the far end.
void TGeometrie_poutre::Dessiner_section(TFenetre_dessin& fenetre, HDC dc, double x0, double y0, double c) const {
  if (Fibres.nombre == 0) return;
  const bool varie = Section->Type_section == TSection_poutre::variable;
  const std::int32_t nv = varie ? 2 : 1;
  fenetre.Xmax = x0 + c;
  fenetre.Ymin = y0 - nv * c;
  double m = 0;
  // Fibres vary linearly, so the two ends bound the whole beam, and one scale for both keeps their
  // sizes comparable.
  for (double t : {0.0, 1.0}) {
    m = std::fmax(m, std::fmax(std::fmax(std::fabs(Y_maximum(t)), std::fabs(Y_minimum(t))),
                               std::fmax(std::fabs(Z_maximum(t)), std::fabs(Z_minimum(t)))));
  }
  if (m <= 1e-10) m = 1e-10;
  // The largest coordinate reaches 70 % of the half square: with c = 100 and m = 35, k is 1.
  const double h = c / 2, k = 0.7 * h / m;
  const double hc = fenetre.Hauteur_caractere();
  if (varie) {
    const double xa = x0 + c - 4 * hc;
    fenetre.Symbole_point(dc, 151, xa, y0 - c / 3, xa, y0 - 2 * c + c / 3);
  }
  fenetre.Trait(dc, 151, x0, y0 - nv * c, x0 + c, y0);
  const double a = 2 * hc;
  for (std::int32_t j = 1; j <= nv; ++j) {
    const double yc = y0 - j * c + h;
    fenetre.Fleche_simple(dc, 151, x0 + h, yc, x0 + a, yc);
    fenetre.Fleche_simple(dc, 151, x0 + h, yc, x0 + h, yc + h - a);
    fenetre.Texte_entier(dc, 151, x0 + 0.1 * h, yc + 0.1 * h, "Z");
    fenetre.Texte_entier(dc, 151, x0 + 1.1 * h, yc + 0.8 * h, "Y");
  }
  auto ecran = [&](double y, double z, std::int32_t j, double& u, double& v) {
    // Z runs to the left and Y upwards, as the arrows show, hence the minus sign on z only.
    u = x0 + h - k * z;
    v = y0 - j * c + h + k * y;
  };
  for (std::int32_t contour = 1; contour <= Contour_courant; ++contour) {
    // Each pass joins a fibre to the next, so the last one only ends a segment; the closing copy
    // makes a contour of four points give four segments.
    for (std::int32_t f = Fins_de_contours[contour - 1] + 1; f < Fins_de_contours[contour]; ++f) {
      const TFibre& a1 = *Fibres.Fibre(f);
      const TFibre& a2 = *Fibres.Fibre(f + 1);
      double u1, v1, u2, v2;
      ecran(a1.Y_debut, a1.Z_debut, 1, u1, v1);
      ecran(a2.Y_debut, a2.Z_debut, 1, u2, v2);
      fenetre.Segment(dc, 141, u1, v1, u2, v2);
      if (varie) {
        ecran(a1.Y_fin, a1.Z_fin, 2, u1, v1);
        ecran(a2.Y_fin, a2.Z_fin, 2, u2, v2);
        fenetre.Segment(dc, 141, u1, v1, u2, v2);
      }
    }
  }
}
