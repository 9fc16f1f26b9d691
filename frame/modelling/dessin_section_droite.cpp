// The cross-section window's drawing child, mode by mode.

#include "frame/modelling/dessin_section_droite.h"

#include "frame/modelling/fenetre_section_droite.h"

#include "model/maillage/maillage.h"
#include "model/sections/maillage_frontiere.h"
#include "model/ossature/sections_poutres.h"
#include "shell/metafichier.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "kernel/chemins.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Draws a beam section in the view that Mode selects. Peindre is the entry: it returns early
// without a section, refreshes the character sizes cw and ch in world units, reframes the view on
// entering or leaving mode 82, then hands over to one drawing method. Those methods read the
// section, meshes and efforts held by Fenetre and share the view bounds and Echelle of the base
// class. Vue_perspective must have created Repere before Perspective can draw. The section's Z
// axis points to negative world x, hence the minus signs in several modes.
constexpr std::int32_t plumes_isolignes[10] = {71, 91, 21, 101, 151, 111, 131, 41, 121, 141};

// The pen of a vector by its magnitude against the reference.
std::int32_t Plume_intensite(double rapport) {
  // Callers pass a magnitude divided by a fifth of the maximum, so the ratio runs from 0 to 5 and
  // gives five equal classes. For instance 0.7 of the maximum gives 3.5, code 20 and pen 201; the
  // lowest fifth gets pen 111, which Perspective tests for.
  const std::int32_t c = rapport > 4 ? 12 : rapport > 3 ? 20 : rapport > 2 ? 14 : rapport > 1 ? 10 : 11;
  return 10 * c + 1;
}

}  // namespace

std::int32_t Classe_par_seuils(double q) {
  // A value equal to a threshold goes to the better class: 0.5 gives 5 and 0.9 gives 1.
  // Carte_qualite uses the result minus one as a colour index, so it must stay within 1 to 6.
  if (q < 0.5) return 6;
  if (q < 0.6) return 5;
  if (q < 0.7) return 4;
  if (q < 0.8) return 3;
  if (q < 0.9) return 2;
  return 1;
}

// Walks the three edges once per band, adding the start vertex if it lies in the band and then the
// crossings met along the edge, which yields the polygon in outline order. With v = 0, 5, 10 and
// levels 0 to 10, band 3 gets values 3 and 4 on the first edge, nothing on the second, 4 and 3 on
// the third: a quadrilateral. Parts of the triangle outside L[0] to L[10] are dropped.
std::vector<TPolygone_bande> Polygones_bandes(const double (&L)[11], const double (&x)[3], const double (&y)[3],
                                              const double (&v)[3]) {
  std::vector<TPolygone_bande> resultat;
  for (std::int32_t k = 0; k < 10; ++k) {
    const double bas = L[k], haut = L[k + 1];
    // Clip the triangle to bas <= v <= haut, edge by edge (a convex cut of a
    // linear field keeps at most five vertices).
    TPolygone_bande p;
    p.bande = k;
    for (std::int32_t i = 0; i < 3; ++i) {
      const std::int32_t j = (i + 1) % 3;
      const double vi = v[i], vj = v[j];
      // Both bounds are inclusive, so a vertex exactly on a level belongs to the two bands that
      // share it and no gap opens between them. A flat triangle lying on such a level is returned
      // for both.
      const bool dedans = vi >= bas && vi <= haut;
      if (dedans) {
        p.x.push_back(x[i]);
        p.y.push_back(y[i]);
      }
      // A nearly flat edge has no usable crossing and would divide by almost zero. Its end vertex
      // is not lost, since it is tested as the start of the next edge.
      if (std::fabs(vj - vi) < 1e-10) continue;
      // Crossings of the two levels strictly inside the edge, in edge order.
      double t[2];
      std::int32_t n = 0;
      for (double niveau : {bas, haut}) {
        const double s = (niveau - vi) / (vj - vi);
        // The ends are excluded because a vertex on a level was already added by the inclusive
        // test; accepting 0 or 1 here would duplicate it.
        if (s > 0 && s < 1) t[n++] = s;
      }
      // On a descending edge the upper level is met first. From 10 down to 0 with levels 3 and 4
      // the parameters are 0.7 and 0.6, and without the swap the polygon would cross itself.
      if (n == 2 && t[0] > t[1]) std::swap(t[0], t[1]);
      for (std::int32_t m = 0; m < n; ++m) {
        p.x.push_back(x[i] + t[m] * (x[j] - x[i]));
        p.y.push_back(y[i] + t[m] * (y[j] - y[i]));
      }
    }
    // One or two points mean the band only touches the triangle at a vertex or along an edge, so
    // there is no area to fill.
    if (p.x.size() >= 3) resultat.push_back(std::move(p));
  }
  return resultat;
}

void Points_ellipse_centrale(double a, double b, double (&xs)[51], double (&ys)[51]) {
  // Fifty equal steps make 51 points, the last one falling back on the first to close the curve.
  for (std::int32_t k = 0; k <= 50; ++k) {
    const double t = k * 2 * std::numbers::pi / 50;
    xs[k] = a * std::cos(t);
    ys[k] = b * std::sin(t);
  }
}

TFenetre_dessin_section_droite::TFenetre_dessin_section_droite(TFenetre_section_droite* fenetre)
    : TFenetre_dessin(fenetre, "", 100, 100), Fenetre(fenetre) {
  Initialiser_echelle();
}

bool Cadrer_sur_section(TFenetre_dessin& dessin, TSection_droite* s) {
  // On false the view is left untouched, which lets Echelle_initiale fall back on the base class
  // framing.
  if (!s || s->Nombre_lignes() == 0) return false;
  s->Calculer_boite();
  // The box in world coordinates: x = y of the turned points, y = z.
  const double dy = (s->y_max - s->y_min) / 8, dz = (s->z_max - s->z_min) / 8;
  // The margin is added on both sides, so a box 0.2 wide gets 0.025 left and right and is framed
  // over 0.25.
  dessin.Cadrer(s->y_min - dy, s->z_min - dz, s->y_max + dy, s->z_max + dz);
  // The reference view is copied after Cadrer so that it records the framing just set and not the
  // previous one.
  dessin.Xmin_ref = dessin.Xmin;
  dessin.Ymin_ref = dessin.Ymin;
  dessin.Xmax_ref = dessin.Xmax;
  dessin.Ymax_ref = dessin.Ymax;
  dessin.Echelle_ref = dessin.Echelle;
  return true;
}

void Dessiner_contour_section(TFenetre_dessin& dessin, HDC dc, const TSection_droite& s) {
  // Lines are numbered from 1, and their ends are point numbers that the section resolves to
  // coordinates.
  for (std::int32_t i = 1; i <= s.Nombre_lignes(); ++i) {
    const TLigne_frontiere* l = s.lignes->Ligne(i);
    double y1 = 0, z1 = 0, y2 = 0, z2 = 0;
    s.Coordonnees_point(l->premier_point, y1, z1);
    s.Coordonnees_point(l->second_point, y2, z2);
    switch (l->type) {
      case TLigne_frontiere::segment: dessin.Segment(dc, 101, y1, z1, y2, z2); break;
      case TLigne_frontiere::arc: dessin.Arc_general(dc, false, 101, l->centre_y, l->centre_z, y1, z1, y2, z2); break;
      // A full circle passes its first point as both start and end; the true flag tells it apart
      // from an arc of no length.
      case TLigne_frontiere::cercle: dessin.Arc_general(dc, true, 101, l->centre_y, l->centre_z, y1, z1, y1, z1); break;
      default: break;
    }
  }
}

void TFenetre_dessin_section_droite::Echelle_initiale() {
  if (!Cadrer_sur_section(*this, Fenetre ? Fenetre->Section.get() : nullptr)) TFenetre_dessin::Echelle_initiale();
}

void TFenetre_dessin_section_droite::Contour(HDC dc) { Dessiner_contour_section(*this, dc, *Fenetre->Section); }

void TFenetre_dessin_section_droite::Elements_frontiere(HDC dc, std::int32_t plume) {
  const TMaillage_frontiere& f = *Fenetre->Frontiere;
  for (std::int32_t i = 1; i <= f.elements->nombre; ++i) {
    double x[3], y[3];
    const TElement_frontiere* e = f.elements->Element(i);
    e->Coordonnees(x, y);
    // An element of order p has p + 1 nodes, joined by straight chords: order 2 gives two segments
    // through the middle node. The arrays hold three nodes, so the order must not exceed 2.
    const std::int32_t n = e->Ordre() + 1;
    for (std::int32_t k = 0; k + 1 < n; ++k) Segment(dc, plume, x[k], y[k], x[k + 1], y[k + 1]);
  }
}

void TFenetre_dessin_section_droite::Noeuds_frontiere(HDC dc) {
  Contour(dc);
  const TMaillage_frontiere& f = *Fenetre->Frontiere;
  const double h = Hauteur_caractere();
  for (std::int32_t i = 1; i <= f.noeuds->nombre; ++i) {
    const TNoeud_frontiere* n = f.noeuds->Noeud(i);
    Carre(dc, 131, n->x, n->y, 0.7 * h);
  }
}

// Fills the elements with the colour of their class and gathers minimum, maximum and mean in the
// same pass for the line at the bottom. The colours are indexed by class, and the legend is built
// from the same six colours.
void TFenetre_dessin_section_droite::Carte_qualite(HDC dc, bool poids) {
  std::int32_t couleurs[6];
  Couleurs_bandes(couleurs);
  TMaillage& m = *Fenetre->Maillage;
  // The starting bounds suit values between 0 and 1. With no element they are printed as they
  // stand, a minimum of 1 and a maximum of 0.
  double qmin = 1, qmax = 0, somme = 0;
  for (std::int32_t i = 1; i <= m.elements->nombre; ++i) {
    TElement_plan e;
    m.elements->Vers_element_plan(i, e);
    double q = 0;
    if (poids) {
      double rmax = 0;
      // Only the first of the two nodal extremes is used for the colour and the statistics; rmax
      // is discarded.
      e.Extremes_nodaux(q, rmax);
    } else {
      q = e.Qualite();
    }
    m.elements->Element(i)->Dessiner_rempli(*this, dc, couleurs[Classe_par_seuils(q) - 1], 15);
    qmin = std::min(qmin, q);
    qmax = std::max(qmax, q);
    somme += q;
  }
  const double xg = Xmax - 5 * cw;
  double y = Ymax - 2 * ch;
  const double limites[5] = {0.5, 0.6, 0.7, 0.8, 0.9};
  // The legend runs downwards from class 6, below 0.5, to class 1. A limit is written under a box
  // as the border with the next one, so the sixth box has none.
  for (std::int32_t k = 0; k < 6; ++k) {
    Rectangle_plein(dc, couleurs[5 - k], 15, xg, y - ch, xg + 4 * cw, y);
    if (k < 5) Texte(dc, 151, xg, y - ch - 0.3 * ch, 0, 0.6 * ch, 0.6 * cw, Format_reel_compact(5, 1, limites[k]));
    y -= 2.6 * ch;
  }
  const std::int32_t n = m.elements->nombre;
  // The nested substitutions fill message 1732 in order: the label, the minimum, the maximum, then
  // the mean. The mean is guarded against a mesh without elements.
  const std::string ligne = Couper(
      Substituer(
          Substituer(Message_numero(1732), Message_numero(poids ? 1735 : 1733), Format_reel_compact(10, 2, qmin)),
          Format_reel_compact(10, 2, qmax), Format_reel_compact(10, 2, n > 0 ? somme / n : 0)),
      80);
  Texte(dc, 151, Xmin + 12 * cw, Ymin + 0.6 * ch, 0, ch, cw, ligne);
}

void TFenetre_dessin_section_droite::Donnees_principales(HDC dc) {
  Contour(dc);
  const double h = Hauteur_caractere();
  // Z is drawn towards negative x and Y towards positive y. A section point (Y, Z) is therefore
  // plotted at (-Z, Y), as the shear centre is below.
  Fleche_simple(dc, 151, 0, 0, -30 * h, 0);
  Fleche_simple(dc, 151, 0, 0, 0, 30 * h);
  Texte(dc, 151, -33 * h, 3 * h, 0, 4 * h, 3 * h, "Z");
  Texte(dc, 151, 0, 33 * h, 0, 4 * h, 3 * h, "Y");
  std::string legende = "YZ = " + Majuscules_sans_accents(Message_numero(1471));
  const TSection_poutre* s = Fenetre->Section_modele();
  if (s) {
    const double yC = s->Propriete(TSection_poutre::YCISAILLEMENT);
    const double zC = s->Propriete(TSection_poutre::ZCISAILLEMENT);
    // The shear centre is marked, and explained in the legend, only when it lies measurably away
    // from the origin of the axes.
    if (std::hypot(yC, zC) > 1e-5) {
      Croix(dc, 114, -zC, yC, h);
      Texte(dc, 111, -zC + 3 * h, yC, 0, 4 * h, 3 * h, "C");
      legende += "    C = " + Majuscules_sans_accents(Message_numero(1457));
    }
    // The ellipse of inertia: semi-axes as the radii of gyration.
    const double A = s->Propriete(TSection_poutre::AIRE);
    // The radius from IYY measures the spread along Z, so it becomes the semi-axis along world x.
    // An area that is not positive gives zero radii, and the ellipse is then skipped.
    const double a0 = A > 0 ? std::sqrt(std::fabs(s->Propriete(TSection_poutre::IYY)) / A) : 0;
    const double b0 = A > 0 ? std::sqrt(std::fabs(s->Propriete(TSection_poutre::IZZ)) / A) : 0;
    const double m = std::max(a0, b0);
    if (m > 0) {
      double xs[51], ys[51];
      // The larger semi-axis is fixed at 20 character heights, so the ellipse shows proportions
      // and not true size: radii of 0.08 and 0.04 are drawn as 20h and 10h.
      Points_ellipse_centrale(a0 * 20 * h / m, b0 * 20 * h / m, xs, ys);
      // Drawing one segment in two makes the dashes. The last start is 49, whose end is point 50,
      // the final entry of the arrays.
      for (std::int32_t k = 1; k < 50; k += 2) Segment(dc, 131, xs[k], ys[k], xs[k + 1], ys[k + 1]);
    }
  }
  Texte(dc, 151, Xmin + 2.4 * h, Ymin + 4 * h, 0, 4 * h, 2.4 * h, Couper(legende, 80));
}

// Reads the nodal results file twice, first for the largest shear stress and then to draw the
// vectors scaled by it. If the file does not open, only the boundary appears.
void TFenetre_dessin_section_droite::Vecteurs_cisaillement(HDC dc) {
  Elements_frontiere(dc, 151);
  std::FILE* f = kelm_plateforme::Ouvrir_flux(Fenetre->Fichier_resultats_nodaux, "rb");
  if (!f) return;
  const TEfforts_section& F = Fenetre->Efforts;
  const TMaillage& m = *Fenetre->Maillage;
  // Combines the results per unit TY, TZ and MT with the actual efforts. The record is turned in
  // place before it is combined, so it must be freshly read for each call.
  auto tau = [&](Resultats_nodaux_section& r, double& t1, double& t2) {
    Tourner_resultats_nodaux(r);
    t1 = F.TY * r[5] + F.TZ * r[7] + F.MT * r[3];
    t2 = F.TY * r[6] + F.TZ * r[8] + F.MT * r[4];
  };
  double M = 0;
  Resultats_nodaux_section r{};
  while (std::fread(r, sizeof r, 1, f) == 1) {
    double t1 = 0, t2 = 0;
    tau(r, t1, t2);
    M = std::max(M, 1e-6 * std::hypot(t1, t2));
  }
  // Without stress there is nothing to scale by; 1 keeps the divisions below defined.
  if (M < 1e-6) M = 1;
  // The largest vector gets a half-length of 6 character heights. It is centred on its node, so it
  // spans 12 in total. R is the fifth of the maximum that Plume_intensite classes against.
  const double R = M / 5, k = 6 * Hauteur_caractere() / M;
  std::rewind(f);
  // Record i belongs to node i, so the record is read before a node can be skipped; skipping ahead
  // of the read would shift the later vectors to wrong nodes. The loop stops at the shorter of
  // mesh and file.
  for (std::int32_t i = 1; i <= m.noeuds->nombre && std::fread(r, sizeof r, 1, f) == 1; ++i) {
    const TNoeud* n = m.noeuds->Noeud(i);
    if (Code_region(n->x, n->y) != 0) continue;
    double t1 = 0, t2 = 0;
    tau(r, t1, t2);
    const double dx = 1e-6 * t1 * k, dy = 1e-6 * t2 * k;
    // Half-lengths below a tenth of a pixel are not drawn.
    if (std::hypot(dx, dy) > 0.1 / Echelle)
      Cote_simple(dc, Plume_intensite(1e-6 * std::hypot(t1, t2) / R), n->x - dx, n->y - dy, n->x + dx, n->y + dy);
  }
  std::fclose(f);
  Texte(dc, 151, Xmin + 20 * cw, Ymin + ch, 0, 0.6 * ch, 0.6 * cw, Majuscules_sans_accents(Message_numero(1446)));
}

// Fits the view to the projected boundary nodes. Peindre calls it on entering mode 82 and not at
// each paint, so a later change of view survives repainting.
void TFenetre_dessin_section_droite::Vue_perspective() {
  if (!Repere) Repere = std::make_unique<TRepere>();
  Repere->Orienter(30, 30);
  const TMaillage_frontiere& f = *Fenetre->Frontiere;
  double x1 = 1e16, y1 = 1e16, x2 = -1e16, y2 = -1e16;
  for (std::int32_t i = 1; i <= f.noeuds->nombre; ++i) {
    const TNoeud_frontiere* n = f.noeuds->Noeud(i);
    double u = 0, v = 0;
    // The section is laid in the plane of zero X, the second coordinate; negating x recovers Z
    // from the world abscissa.
    Repere->Projeter(-n->x, 0, n->y, u, v);
    x1 = std::min(x1, u), x2 = std::max(x2, u), y1 = std::min(y1, v), y2 = std::max(y2, v);
  }
  double dx = x2 - x1, dy = y2 - y1;
  // A projection reduced to a point, or a boundary without nodes, gets a unit extent in place of
  // an enormous scale.
  if (dx < 1e-6 && dy < 1e-6) dx = dy = 1;
  const double sf = Facteur_ecran();
  // The 50 scaled pixels leave 25 on each side, and the smaller ratio keeps both directions inside
  // the window.
  const double e =
      std::min((Largeur_dessin - 50 * sf) / std::max(dx, 1e-12), (Hauteur_dessin - 50 * sf) / std::max(dy, 1e-12));
  // A window smaller than its margins gives no positive scale; the former view is then kept.
  if (!(e > 0)) return;
  Echelle = e;
  Xmin = (x1 + x2) / 2 - Largeur_dessin / e / 2;
  Xmax = (x1 + x2) / 2 + Largeur_dessin / e / 2;
  Ymin = (y1 + y2) / 2 - Hauteur_dessin / e / 2;
  Ymax = (y1 + y2) / 2 + Hauteur_dessin / e / 2;
  Xmin_ref = Xmin, Xmax_ref = Xmax, Ymin_ref = Ymin, Ymax_ref = Ymax, Echelle_ref = Echelle;
}

// Draws the normal stress as an ordinate along the beam axis at each boundary node. The first loop
// draws the outline and finds the maximum together, since the ordinates cannot be scaled before it
// is known.
void TFenetre_dessin_section_droite::Perspective(HDC dc) {
  if (!Repere) return;
  const TMaillage_frontiere& f = *Fenetre->Frontiere;
  const TSection_droite& s = *Fenetre->Section;
  const TEfforts_section& F = Fenetre->Efforts;
  auto sigma = [&](double u, double v) {
    // The nodal record is passed zeroed, so the stress is evaluated from the efforts, area,
    // inertias and position alone.
    const Resultats_nodaux_section r{};
    return Valeur_grandeur_section(560, F, s.aire, s.I1, s.I2, u, v, r);
  };
  auto projeter = [&](double a, double b, double c, double& u, double& v) { Repere->Projeter(a, b, c, u, v); };
  double M = 0;
  for (std::int32_t i = 1; i <= f.elements->nombre; ++i) {
    double x[3], y[3];
    const TElement_frontiere* e = f.elements->Element(i);
    e->Coordonnees(x, y);
    const std::int32_t n = e->Ordre() + 1;
    for (std::int32_t k = 0; k < n; ++k) {
      M = std::max(M, std::fabs(sigma(x[k], y[k])));
      if (k + 1 < n) {
        double u1, v1, u2, v2;
        projeter(-x[k], 0, y[k], u1, v1);
        projeter(-x[k + 1], 0, y[k + 1], u2, v2);
        Segment(dc, 151, u1, v1, u2, v2);
      }
    }
  }
  if (M < 1e-6) M = 1;
  const double h = Hauteur_caractere();
  // The largest stress gives an ordinate of 15 character heights before projection. The sign is
  // kept, so opposite stresses stand on opposite sides of the section.
  const double R = M / 5, k = 15 * h / M;
  for (std::int32_t i = 1; i <= f.noeuds->nombre; ++i) {
    const TNoeud_frontiere* n = f.noeuds->Noeud(i);
    const double sg = sigma(n->x, n->y);
    double u1, v1, u2, v2;
    projeter(-n->x, 0, n->y, u1, v1);
    projeter(-n->x, sg * k, n->y, u2, v2);
    const std::int32_t plume = Plume_intensite(std::fabs(sg) / R);
    // Stresses up to a fifth of the maximum are drawn as plain segments: 0.15 of it gives a ratio
    // of 0.75 and pen 111. The rest go through Cote_simple.
    if (plume == 111) Segment(dc, plume, u1, v1, u2, v2);
    else Cote_simple(dc, plume, u1, v1, u2, v2);
  }
  // The axes are projected as offsets from a fixed corner point, so they show the orientation
  // without depending on where the section lies.
  const double L = 10 * h, ox = Xmin + 20 * h, oy = Ymin + 20 * h;
  const double axes[3][3] = {{1.3 * L, 0, 0}, {0, L, 0}, {0, 0, L}};
  const double etiquettes[3][3] = {{2.5 * L, 0, 0}, {0, 1.5 * L, 0}, {0, 0, 1.5 * L}};
  const char* noms[3] = {"Z", "X", "Y"};
  for (int a = 0; a < 3; ++a) {
    double u, v;
    projeter(axes[a][0], axes[a][1], axes[a][2], u, v);
    Fleche_simple(dc, 151, ox, oy, ox + u, oy + v);
    projeter(etiquettes[a][0], etiquettes[a][1], etiquettes[a][2], u, v);
    Texte(dc, 151, ox + u, oy + v, 0, 0.5 * L, 0.33 * L, noms[a]);
  }
  Texte(dc, 151, Xmin + 20 * cw, Ymin + ch, 0, 0.6 * ch, 0.6 * cw, Majuscules_sans_accents(Message_numero(960)));
}

void TFenetre_dessin_section_droite::Encadre_efforts(HDC dc, double colonne, double u) {
  const TEfforts_section& F = Fenetre->Efforts;
  const double valeurs[6] = {F.N, F.TY, F.TZ, F.MT, F.MFY, F.MFZ};
  const char* noms[6] = {"N  ", "TY ", "TZ ", "MT ", "MFY", "MFZ"};
  // Without a unit system the factors are 1 and the labels below fall back on metres and newtons.
  const double ff = Unites ? Unites->Facteur_force() : 1, fm = Unites ? Unites->Facteur_moment() : 1;
  for (std::int32_t k = 0; k < 6; ++k) {
    // From the top: line k of six counted from the bottom is 6 - k.
    const double y = Ymin + u + 1.7 * u * (6 - k);
    std::string ligne = noms[k];
    // A negligible effort keeps its name but shows no value. The first three entries are forces
    // and the others moments, so the order of the arrays decides the unit.
    if (std::fabs(valeurs[k]) > 1e-4)
      ligne = Couper(ligne + " = " + Supprimer_blancs(Format_reel_compact(10, -1, valeurs[k] / (k < 3 ? ff : fm))), 20);
    Texte(dc, 151, colonne + 0.6 * u, y, 0, 1.2 * u, 0.7 * u, ligne);
  }
  const double fl = Unites ? Unites->Facteur_longueur() : 1;
  const std::string nl = Unites ? Unites->Nom_longueur() : "m";
  Texte(dc, 151, colonne + 0.6 * u, Ymin + 13.7 * u, 0, 1.2 * u, 0.7 * u,
        "X = " + Supprimer_blancs(Format_reel_compact(12, 3, Fenetre->Abscisse / fl)) + " " + nl);
  Texte(dc, 151, colonne + 0.6 * u, Ymin + 0.5 * u, 0, 1.2 * u, 0.7 * u,
        Message_numero(212) + " " + nl + " " + (Unites ? Unites->Nom_force() : "N"));
  const double yl = Ymin + u + 1.7 * u * 6 + 2 * u;
  Segment(dc, 151, colonne, yl, Xmax, yl);
}

// Lays out a legend column on the right and a title strip at the bottom, then draws the map
// clipped to what remains. The sizes are set in pixels and divided by Echelle, so the layout does
// not grow with the zoom.
void TFenetre_dessin_section_droite::Carte_contraintes(HDC dc) {
  TMaillage& m = *Fenetre->Maillage;
  TGrandeur_elements& E = *m.grandeurs;
  const double sf = Facteur_ecran();
  const double H = 44.64 * sf, W = 6 * sf;
  // The view is fitted only on entering the mode, otherwise repainting would undo a zoom.
  if (Mode_precedent != 20) {
    double x1 = 1e16, y1 = 1e16, x2 = -1e16, y2 = -1e16;
    for (std::int32_t i = 1; i <= m.noeuds->nombre; ++i) {
      const TNoeud* n = m.noeuds->Noeud(i);
      x1 = std::min(x1, n->x), x2 = std::max(x2, n->x), y1 = std::min(y1, n->y), y2 = std::max(y2, n->y);
    }
    // The fitting area excludes column, strip and a margin of 10 scaled pixels per side. The floor
    // of 1 keeps the scale positive in a tiny window.
    const double lx = std::max(Largeur_dessin - H - 20 * sf, 1.0), ly = std::max(Hauteur_dessin - W - 20 * sf, 1.0);
    const double e = std::min(lx / std::max(x2 - x1, 1e-12), ly / std::max(y2 - y1, 1e-12));
    if (e > 0 && std::isfinite(e)) {
      Echelle = e;
      const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
      // Centres the mesh in the free area and not in the window. With a width of 500 and a factor
      // of 1, lx is 435.36 and the centre falls at pixel 227.68, halfway to the column.
      Xmin = cx - (lx / 2 + 10 * sf) / e;
      Xmax = Xmin + Largeur_dessin / e;
      Ymin = cy - (ly / 2 + W + 10 * sf) / e;
      Ymax = Ymin + Hauteur_dessin / e;
      Xmin_ref = Xmin, Xmax_ref = Xmax, Ymin_ref = Ymin, Ymax_ref = Ymax, Echelle_ref = Echelle;
    }
    Mode_precedent = 20;
  }
  const double u = 3 * sf / Echelle;
  const double colonne = Xmax - H / Echelle;
  const double bande = Ymin + W / Echelle;
  const double e = 0.5 / Echelle;  // half a pixel inside the view
  Segment(dc, 151, Xmin + e, Ymin + e, Xmax - e, Ymin + e);
  Segment(dc, 151, Xmax - e, Ymin + e, Xmax - e, Ymax - e);
  Segment(dc, 151, Xmax - e, Ymax - e, Xmin + e, Ymax - e);
  Segment(dc, 151, Xmin + e, Ymax - e, Xmin + e, Ymin + e);
  Segment(dc, 151, colonne, Ymin, colonne, Ymax);
  Segment(dc, 151, Xmin, bande, colonne, bande);
  Texte(dc, 151, colonne + 4.2 * u, Ymax - 2 * u, 0, 1.2 * u, 0.7 * u, E.unite);
  Texte(dc, 151, Xmin + 0.6 * u, Ymin + 0.5 * u, 0, 1.2 * u, 0.7 * u, E.titre);
  E.Ouvrir();
  const bool bandes = Representation != 331;
  double L[11];
  // Eleven levels bound ten equal bands: from -20 to 80 the step is 10 and L[3] is 10. The legend
  // and the map share them.
  for (std::int32_t k = 0; k < 11; ++k) L[k] = E.minimum + k * (E.maximum - E.minimum) / 10;
  std::int32_t couleurs[10];
  Palette(couleurs);
  auto nombre = [&](double x) { return Supprimer_blancs(Format_reel(E.largeur, E.decimales, x)); };
  if (bandes) {
    double y = Ymax - 4 * u;
    // Values increase downwards. Eleven labels sit on the edges of ten boxes, so the last turn
    // writes a label only.
    for (std::int32_t k = 0; k < 11; ++k) {
      Texte(dc, 151, colonne + 8 * 0.6 * u, y - 0.5 * u, 0, 1.2 * u, 0.7 * u, nombre(L[k]));
      if (k < 10) Rectangle_plein(dc, couleurs[k], 15, colonne + 0.6 * u, y - 2 * u, colonne + 4 * u, y);
      y -= 2 * u;
    }
    Texte(dc, 151, colonne + 0.6 * u, y - 0.5 * u, 0, 1.2 * u, 0.7 * u, "int =" + nombre((E.maximum - E.minimum) / 10));
  } else {
    double y = Ymax - 4 * u;
    Texte(dc, 151, colonne + 0.6 * u, y, 0, 1.2 * u, 0.7 * u, "min= " + nombre(E.minimum));
    y -= 2 * u;
    Texte(dc, 151, colonne + 0.6 * u, y, 0, 1.2 * u, 0.7 * u, "max= " + nombre(E.maximum));
    y -= 2 * u;
    Texte(dc, 151, colonne + 0.6 * u, y, 0, 1.2 * u, 0.7 * u, "int= " + nombre((E.maximum - E.minimum) / 10));
    y -= 4 * u;
    // Levels 0 and 10 are the extremes themselves, so only the nine inner ones are drawn as lines,
    // with pen k - 1 of the table here and in the map.
    for (std::int32_t k = 1; k <= 9; ++k) {
      Ligne_de_legende(dc, plumes_isolignes[k - 1], colonne + 0.6 * u, y, 1.2 * u, 0.7 * u, Xmax - colonne - 1.2 * u,
                       Entier_en_texte_court(k) + " : " + nombre(L[k]));
      y -= 2 * u;
    }
  }
  Encadre_efforts(dc, colonne, u);
  // Set after the legend and efforts are written, since it would clip them away; it keeps a zoomed
  // map off the column and the strip.
  Limiter(dc, Xmin, bande, colonne, Ymax);
  for (std::int32_t i = 1; i <= m.elements->nombre; ++i) {
    const TElement_maille* e = m.elements->Element(i);
    if (!e->Zone_active()) continue;
    Valeurs_element v{};
    if (!E.Lire(i, v)) continue;
    Valeurs_nodales xn{}, yn{};
    e->Coordonnees(xn, yn);
    std::int32_t n = 0;
    std::int32_t t[8][4];
    e->Sous_triangles(n, t);
    for (std::int32_t s = 0; s < n; ++s) {
      double x[3], y[3], w[3];
      for (int a = 0; a < 3; ++a) {
        const std::int32_t p = t[s][a];
        // Sub-triangles give node numbers from 1. The coordinates are stored from 0 while the
        // values are stored from 1, hence the two different indices.
        x[a] = xn[p - 1], y[a] = yn[p - 1], w[a] = v[p];
      }
      bool visible = false;
      for (int a = 0; a < 3 && !visible; ++a) {
        double xa = x[a], ya = y[a], xb = x[(a + 1) % 3], yb = y[(a + 1) % 3];
        visible = Couper_segment(xa, ya, xb, yb);
      }
      if (!visible) continue;
      if (bandes) {
        for (const TPolygone_bande& p : Polygones_bandes(L, x, y, w))
          Polygone_plein(dc, couleurs[p.bande], couleurs[p.bande], static_cast<std::int32_t>(p.x.size()), p.x.data(),
                         p.y.data());
      } else {
        for (std::int32_t k = 1; k <= 9; ++k) {
          double px[3], py[3];
          std::int32_t c = 0;
          for (int a = 0; a < 3; ++a) {
            const int b = (a + 1) % 3;
            if (((w[a] < L[k] && L[k] < w[b]) || (w[b] < L[k] && L[k] < w[a])) && std::fabs(w[b] - w[a]) > 1e-11) {
              // Linear interpolation along the edge: between 2 and 6, level 3 lies at r = 0.25.
              // The test above has already excluded a vanishing divisor.
              const double r = (L[k] - w[a]) / (w[b] - w[a]);
              px[c] = x[a] + r * (x[b] - x[a]), py[c] = y[a] + r * (y[b] - y[a]);
              ++c;
            }
          }
          // The field is linear on the triangle, so the line is straight between the two edges it
          // crosses.
          if (c == 2) Segment(dc, plumes_isolignes[k - 1], px[0], py[0], px[1], py[1]);
        }
      }
    }
  }
  if (Metafichier) Metafichier->Vider_polygones();
  // The boundary comes after the fills, which would otherwise cover it, and before the clipping
  // region is released.
  Elements_frontiere(dc, 151);
  Liberer_region();
  E.Fermer();
}

void TFenetre_dessin_section_droite::Peindre(HDC dc) {
  if (!Fenetre || !Fenetre->Section || Fenetre->Section->code_forme == 0) return;
  cw = Largeur_caractere() / Echelle;
  ch = ::Hauteur_caractere() / Echelle;
  // Entering mode 82 fits the projected view and leaving it restores the plane one. Other changes,
  // such as 1 to 2, keep the current view.
  if (Mode != mode_peint) {
    if (Mode == 82) Vue_perspective();
    else if (mode_peint == 82) Echelle_initiale();
    mode_peint = Mode;
    // Both framings may have changed Echelle, so the character sizes are converted again before
    // drawing.
    cw = Largeur_caractere() / Echelle;
    ch = ::Hauteur_caractere() / Echelle;
  }
  TMaillage& m = *Fenetre->Maillage;
  switch (Mode) {
    case 1: m.elements->Dessiner(*this, dc); break;
    case 2: m.elements->Dessiner_reduits(*this, dc); break;
    case 3: m.elements->Dessiner_contours(*this, dc); break;
    case 4: m.elements->Remplir_reduits(*this, dc); break;
    case 20: Carte_contraintes(dc); break;
    case 32: Carte_qualite(dc, false); break;
    case 33: Carte_qualite(dc, true); break;
    case 35: Noeuds_frontiere(dc); break;
    case 65: Contour(dc); break;
    case 80: Vecteurs_cisaillement(dc); break;
    case 81: Donnees_principales(dc); break;
    case 82: Perspective(dc); break;
    default: break;
  }
}
