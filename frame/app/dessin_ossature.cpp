// The frame model drawn by mode; result modes belong to the results layer.

#include "frame/app/dessin_ossature.h"

#include "frame/app/analyse_ossature.h"

#include "foundation/geometrie_plane.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/maillage/reperes_maillage.h"
#include "model/ossature/ressorts.h"
#include "model/ossature/sections_poutres.h"
#include "model/structure/symetries.h"
#include "shell/repere.h"

#include <algorithm>
#include <cmath>

// Paints the frame model according to the drawing mode. Preparer marks nodes, beams and springs as
// inside or outside the viewing box, and several drawing methods here read those flags instead of
// testing the box again, so they must be refreshed when the box or the geometry changes. Peindre
// turns the view if needed, draws the axes, picks the content by Mode, adds the nodal frames and
// records the mode for the next paint. Modes absent from its switch go to the results drawing.
bool Mode_en_perspective(std::int32_t mode) {
  return mode == 60 || mode == 61 || mode == 62 || mode == 63 || mode == 64 || mode == 66;
}

// Supports, loads and masses are held by reference, so the objects passed in must outlive this
// window.
TDessin_ossature::TDessin_ossature(TWindowsObject* proprietaire, TLiaisons_ossature& liaisons_, TCas_de_charges& cas_,
                                   TMasses& masses_)
    : TDessin_charges(proprietaire, "", 100, 100), liaisons(liaisons_), cas(cas_), masses(masses_) {
  Repere->Initialiser(TOssature::portique_plan);
  Initialiser_echelle();
  Analyse = new TAnalyse_ossature(this);
  Fenetre_3d = std::make_unique<TFenetre_3d>();
}

// Rewrites the flag of every node, beam and spring on each call, so nothing stays hidden by an
// earlier box. Beams and springs are tested through their two end points.
void TDessin_ossature::Preparer() {
  TOssature* o = Ossature_courante;
  if (!o) return;
  // Without an active viewing box everything is shown.
  const TFenetre_3d* b = Fenetre_3d && Fenetre_3d->Active ? Fenetre_3d.get() : nullptr;
  auto segment = [b](const double(&p1)[3], const double(&p2)[3]) {
    return !b || b->Contient_element(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]);
  };
  for (std::int32_t i = 1; i <= o->Noeuds->nombre; ++i) {
    TNoeud_ossature& n = *o->Noeuds->Noeud(i);
    n.visible = !b || b->Contient_triangle(n.x, n.y, n.z);
  }
  double p1[3], p2[3];
  for (std::int32_t i = 1; i <= o->Poutres->nombre; ++i) {
    TPoutre& p = *o->Poutres->Poutre(i);
    p.Extremites(p1, p2);
    p.visible = segment(p1, p2);
  }
  for (std::int32_t i = 1; i <= o->Ressorts->nombre; ++i) {
    TRessort& r = *o->Ressorts->Ressort(i);
    r.Extremites(p1, p2);
    r.visible = segment(p1, p2);
  }
}

// The model's lists draw every spring and every beam by material; here
// those outside the viewing box are left out.
void TDessin_ossature::Dessiner_ressorts(HDC dc, std::int32_t plume) {
  const TRessorts& r = *Ossature_courante->Ressorts;
  for (std::int32_t i = 1; i <= r.nombre; ++i) {
    const TRessort& s = *r.Ressort(i);
    if (!s.visible) continue;
    if (plume == 0) s.Dessiner(*this, dc);
    else s.Tracer(*this, dc, plume);
  }
}

void TDessin_ossature::Ecrire_numeros_ressorts(HDC dc) {
  const TRessorts& r = *Ossature_courante->Ressorts;
  const double h = Hauteur_caractere();
  for (std::int32_t i = 1; i <= r.nombre; ++i) {
    if (!r.Ressort(i)->visible) continue;
    double u1, v1, u2, v2;
    r.Ressort(i)->Points_ecran(*this, u1, v1, u2, v2);
    Texte(dc, 111, (u1 + u2) / 2 - h, (v1 + v2) / 2 - h, 0, 3 * h, 2 * h, Entier_en_texte_court(i));
  }
}

void TDessin_ossature::Dessiner_par_materiau(HDC dc) {
  const TOssature& o = *Ossature_courante;
  for (std::int32_t i = 1; i <= o.Poutres->nombre; ++i) {
    if (o.Poutres->Poutre(i)->visible) o.Poutres->Poutre(i)->Dessiner_par_materiau(*this, dc);
  }
  // Drawn after the beams so that the nodes lie over the beam ends.
  o.Noeuds->Dessiner(*this, dc);
}

void TDessin_ossature::Echelle_initiale() {
  TOssature* o = Ossature_courante;
  // With no node there is no extent to fit, so the default scale is used.
  if (!o || o->Noeuds->nombre == 0) {
    Initialiser_echelle();
    return;
  }
  o->Noeuds->Cadrer(*this);
}

void TDessin_ossature::Dessiner_axes(HDC dc) {
  const TOssature& o = *Ossature_courante;
  auto segment = [&](std::int32_t plume, double x1, double y1, double z1, double x2, double y2, double z2) {
    double u1, v1, u2, v2;
    Repere->Projeter(x1, y1, z1, u1, v1);
    Repere->Projeter(x2, y2, z2, u2, v2);
    Segment_coupe(dc, plume, u1, v1, u2, v2);
  };
  const double loin = 100000;
  segment(152, 0, 0, 0, loin, 0, 0);
  segment(152, 0, 0, 0, 0, loin, 0);
  segment(152, 0, 0, 0, 0, 0, loin);
  // Each active symmetry plane is suggested by two half-lines lying in it, which start where it
  // cuts its normal axis: 41 is the plane z = c, 42 is y = c and 43 is x = c.
  if (o.Symetries->Active(41)) {
    const double c = o.Symetries->Coordonnee(41);
    segment(123, 0, 0, c, loin, 0, c);
    segment(123, 0, 0, c, 0, loin, c);
  }
  if (o.Symetries->Active(42)) {
    const double c = o.Symetries->Coordonnee(42);
    segment(123, 0, c, 0, loin, c, 0);
    segment(123, 0, c, 0, 0, c, loin);
  }
  if (o.Symetries->Active(43)) {
    const double c = o.Symetries->Coordonnee(43);
    segment(123, c, 0, 0, c, loin, 0);
    segment(123, c, 0, 0, c, 0, loin);
  }
  // The triad in the lower-left corner.
  const double L = 6 * Hauteur_caractere();
  // The triad's origin stands 2 L in from the corner. The projected axis vectors are added to it
  // as offsets, which relies on the model's origin projecting to (0, 0).
  const double x0 = Xmin + 2 * L, y0 = Ymin + 2 * L;
  const double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // Label distances in units of L: the x label sits at twice the axis length, the y and z labels
  // at one and a half times.
  const double etiquette[3] = {2, 1.5, 1.5};
  const char* noms[3] = {"x", "y", "z"};
  for (int k = 0; k < 3; ++k) {
    double u, v;
    Repere->Projeter(L * axes[k][0], L * axes[k][1], L * axes[k][2], u, v);
    Segment(dc, 111, x0, y0, x0 + u, y0 + v);
    const double e = etiquette[k] * L;
    Repere->Projeter(e * axes[k][0], e * axes[k][1], e * axes[k][2], u, v);
    Texte(dc, 151, x0 + u, y0 + v, 0, 0.5 * L, 0.33 * L, noms[k]);
  }
}

void TDessin_ossature::Dessiner_subdivisions(HDC dc) {
  const TOssature& o = *Ossature_courante;
  o.Noeuds->Dessiner(*this, dc);
  const double s = 0.5 * Hauteur_caractere();
  for (std::int32_t i = 1; i <= o.Poutres->nombre; ++i) {
    const TPoutre& p = *o.Poutres->Poutre(i);
    if (!p.Active() || !p.visible) continue;
    p.Tracer(*this, dc, 101);
    const std::int32_t n = p.Subdivisions;
    const double L = p.Longueur();
    // Only interior points get a cross, the ends being nodes. With n = 4 and L = 6 the crosses
    // fall at 1.5, 3 and 4.5; with n = 1 the loop does not run, nor is L divided by n.
    for (std::int32_t k = 1; k < n; ++k) {
      double x, y, z, u, v;
      p.Point_a_abscisse(k * L / n, x, y, z);
      Repere->Projeter(x, y, z, u, v);
      Croix(dc, 151, u, v, s);
    }
  }
}

void TDessin_ossature::Calculer_logo_maximum() {
  TOssature& o = *Ossature_courante;
  double plus_grande = 0;
  for (std::int32_t n = 1; n <= TSections_poutres::nombre_sections; ++n) {
    if (o.Poutres->Section_utilisee(n)) plus_grande = std::max(plus_grande, o.Sections->Section(n)->Valeur_logo());
  }
  // Stored in the model's beam list, so it must be set before the sections are drawn. The floor
  // keeps the reference above zero when no section is in use or their logo values are zero.
  o.Poutres->Dimension_reference = std::max(plus_grande, 1e-6);
}

void TDessin_ossature::Dessiner_logos(HDC dc) {
  TOssature& o = *Ossature_courante;
  Calculer_logo_maximum();
  for (std::int32_t i = 1; i <= o.Poutres->nombre; ++i) {
    const TPoutre& p = *o.Poutres->Poutre(i);
    if (p.visible && p.Visible_dans_fenetre(*this)) p.Dessiner_section(*this, dc, 131);
  }
}

namespace {

// Area in cm2 (mode 61), Iyy and Izz in cm4 (62), torsion constant in cm4
// (63) at relative abscissa x of the beam's section.
void Proprietes_en(const TSection_poutre& s, std::int32_t mode, double x, double& a, double& b) {
  double A = 0, J = 0, Iyy = 0, Izz = 0;
  s.Caracteristiques_en(x, A, J, Iyy, Izz);
  // The factors turn m2 into cm2 and m4 into cm4: an Iyy of 2e-5 m4 gives 2000. Outside mode 62, b
  // repeats a, which makes the shape a circle.
  a = mode == 61 ? A * 1e4 : mode == 62 ? Iyy * 1e8 : J * 1e8;
  b = mode == 62 ? Izz * 1e8 : a;
}

}  // namespace

void TDessin_ossature::Dessiner_proprietes(HDC dc) {
  TOssature& o = *Ossature_courante;
  auto section = [&](const TPoutre& p) -> const TSection_poutre* {
    // A section number below 1 means none assigned; the null result makes retenue drop the beam
    // from both passes.
    return p.Section >= 1 ? o.Sections->Section(p.Section) : nullptr;
  };
  auto retenue = [&](const TPoutre& p) { return p.visible && p.Visible_dans_fenetre(*this) && section(p); };
  // The first pass finds the range of values over the beams that will be drawn, the second scales
  // the ellipses by it. Both must use the same filter, or the sizes would not match the beams
  // shown.
  double vmin = 1e10, vmax = 0;
  auto prendre = [&](double v) {
    vmin = std::min(vmin, v);
    vmax = std::max(vmax, v);
  };
  for (std::int32_t i = 1; i <= o.Poutres->nombre; ++i) {
    const TPoutre& p = *o.Poutres->Poutre(i);
    if (!retenue(p)) continue;
    const TSection_poutre& s = *section(p);
    for (double x : {0.0, 1.0}) {
      // A constant section has the same values at both ends, so one reading is enough; a varying
      // one is read at each end.
      if (x == 1.0 && s.Constante()) break;
      double a, b;
      Proprietes_en(s, Mode, x, a, b);
      if (Mode == 62) {
        prendre(b);
        // A practically zero Iyy is kept out of the range, since it would pull the minimum down
        // and flatten the differences between the other beams.
        if (std::fabs(a) > 1e-10) prendre(a);
      } else {
        prendre(a);
      }
    }
  }
  if (vmax < 1e-10) return;
  vmin = std::max(vmin, 1e-10);
  const double h = Hauteur_caractere();
  // Maps the range linearly to radii from 1.5 h to 7.5 h. With vmin = 100 and vmax = 500, a value
  // of 300 gives 6 * 200 / 400 + 1.5 = 4.5 h. When all values are equal the division is avoided
  // and the radius is 6 h.
  auto rayon = [&](double v) {
    if (std::fabs(vmax - vmin) < 1e-10) return 6 * h;
    return h * (6 * (v - vmin) / (vmax - vmin) + 1.5);
  };
  for (std::int32_t i = 1; i <= o.Poutres->nombre; ++i) {
    const TPoutre& p = *o.Poutres->Poutre(i);
    if (!retenue(p)) continue;
    const TSection_poutre& s = *section(p);
    double R[9];
    p.Repere_local(R, 0);
    const double L = p.Longueur();
    // The middle comes first on purpose: a constant section gets that single ellipse and the loop
    // stops, while a varying one also gets one near each end.
    for (double x : {0.5, 0.1, 0.9}) {
      if (x != 0.5 && s.Constante()) break;
      double a, b;
      Proprietes_en(s, Mode, x, a, b);
      if (Mode == 62 ? a + b <= 1e-10 : a <= 1e-10) continue;
      double c[3];
      p.Point_a_abscisse(x * L, c[0], c[1], c[2]);
      std::int32_t n = 20;
      double X[201], Y[201];
      Points_ellipse(n, X, Y, rayon(a), Mode == 62 ? rayon(b) : rayon(a));
      // A plane point (u, v) is the local vector (0, v, -u), back in global axes.
      auto point = [&](std::int32_t k, double(&g)[3]) {
        const double l[3] = {0, Y[k], -X[k]};
        // R holds the local axes one after the other, three global components each, so the sum
        // turns the local vector into global axes before the centre c is added.
        for (int j = 0; j < 3; ++j) g[j] = c[j] + R[j] * l[0] + R[3 + j] * l[1] + R[6 + j] * l[2];
      };
      // The last segment ends at index n, so 20 segments use the 21 points from 0 to 20.
      for (std::int32_t k = 0; k < n; ++k) {
        double g1[3], g2[3];
        point(k, g1);
        point((k + 1) % (n + 1), g2);
        Segment_3d(dc, 131, g1[0], g1[1], g1[2], g2[0], g2[1], g2[2]);
      }
    }
  }
}

void TDessin_ossature::Peindre(HDC dc) {
  TOssature* o = Ossature_courante;
  // A paint asked while the mode is animated only validates the window.
  if (!o || animation) return;
  Curseur_attente();
  // Section views of a plane frame are shown in perspective.
  if (Mode != Mode_precedent && o->Type_de_probleme == TOssature::portique_plan) {
    // The view is turned only when the mode changes, so a repaint in the same mode keeps the
    // user's orientation. Going from 5 to 60 sets 30, 30; going from 60 to 5 returns to 0, 0;
    // going from 5 to 8 leaves the view alone.
    if (Mode_en_perspective(Mode)) {
      Repere->Orienter(30, 30);
      // The fit depends on the projected extent, so it follows the rotation.
      Echelle_initiale();
    } else if (Mode_en_perspective(Mode_precedent)) {
      Repere->Orienter(0, 0);
      Echelle_initiale();
    }
  }
  if (o->Noeuds->nombre > 0) {
    Dessiner_axes(dc);
  } else {
    Ecrire_entete(dc);
  }
  TPoutres& poutres = *o->Poutres;
  switch (Mode) {
    case 1: Dessiner_subdivisions(dc); break;
    case 5:
    case 6:
    case 7:
      poutres.Dessiner(*this, dc, 154);
      // Mode 5 numbers beams, springs and nodes; mode 6 leaves out the nodes, and mode 7 shows
      // node numbers only.
      if (Mode != 7) {
        poutres.Ecrire_numeros(*this, dc);
        Ecrire_numeros_ressorts(dc);
      }
      if (Mode != 6) o->Noeuds->Ecrire_numeros(*this, dc);
      break;
    case 8:
    case 12:
    case 13:
    case 14:
      poutres.Dessiner(*this, dc, 151);
      Dessiner_ressorts(dc);
      // The four modes share beams and springs. Mode 8 adds the supports, 12 the supports and
      // loads, 13 those and the nodes, and 14 the masses without the supports.
      if (Mode == 13) o->Noeuds->Dessiner(*this, dc);
      if (Mode != 14) liaisons.Dessiner(*this, dc);
      if (Mode == 12 || Mode == 13) cas.Dessiner(dc);
      if (Mode == 14) masses.Dessiner(*this, dc);
      break;
    case 10: Dessiner_par_materiau(dc); break;
    case 60:
      Dessiner_logos(dc);
      Dessiner_ressorts(dc);
      break;
    case 61:
    case 62:
    case 63:
      poutres.Dessiner_tout(*this, dc);
      Dessiner_proprietes(dc);
      break;
    case 64: poutres.Dessiner_reperes(*this, dc); break;
    case 65:
      poutres.Dessiner_tout(*this, dc);
      Dessiner_ressorts(dc);
      // The view a model opens in: what holds it and what loads it too.
      liaisons.Dessiner(*this, dc);
      cas.Dessiner(dc);
      break;
    // The returned flag is ignored: a mode that the results drawing does not know either simply
    // adds no content.
    default: Dessiner_resultats(dc); break;
  }
  o->Reperes->Dessiner(*this, dc);
  // Must stay after the orientation test above, which compares Mode with the mode of the last
  // completed paint.
  Ecrire_mode_precedent(Mode);
  Curseur_normal();
}
