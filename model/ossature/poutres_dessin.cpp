// Beams on the frame views: drawing in section, material and axis pens, the
// section outline across a beam, picking and the interactive editing.

#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/parametres_dessin.h"
#include "model/ossature/poutres.h"
#include "model/ossature/sections_poutres.h"
#include "model/structure/vecteurs_3d.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <cmath>

namespace {

void Projeter(const TFenetre_dessin& fenetre, const double (&p)[3], double& u, double& v) {
  fenetre.Repere->Projeter(p[0], p[1], p[2], u, v);
}

// The contour lines of g in the plane of R's y and z axes at origine.
void Dessiner_geometrie(TFenetre_dessin& fenetre, HDC dc, const double (&R)[9], const double (&origine)[3],
                        const TGeometrie_section_droite& g, double echelle) {
  // Contour coordinates p and q go on the local y and z axes, with nothing along the beam. The
  // rows of R are the local axes, so the transposed product turns the offset back into global
  // directions. With R the identity and a scale of 2, the contour point (3, 1) lies at (0, 6, 2)
  // from origine.
  auto point = [&](double p, double q, double& u, double& v) {
    const double local[3] = {0, echelle * p, echelle * q};
    double d[3];
    Produit_transposee_vecteur(R, local, d);
    const double e[3] = {origine[0] + d[0], origine[1] + d[1], origine[2] + d[2]};
    Projeter(fenetre, e, u, v);
  };
  for (std::int32_t i = 1; i <= g.Nombre_lignes(); ++i) {
    const TLigne_frontiere& l = *g.lignes->Ligne(i);
    double y1, z1, y2, z2, yc, zc;
    l.Extremites(y1, z1, y2, z2, yc, zc);
    std::int32_t n = 1;
    double a0 = 0, da = 0, r = 0;
    if (l.type == TLigne_frontiere::arc) {
      // An arc gets about one chord per degree of opening, held between 1 and 30: 10 degrees gives
      // 10 chords, 90 degrees gives 30 chords of 3 degrees. The lower bound also keeps the
      // division for da away from zero on a very flat arc.
      n = static_cast<std::int32_t>(std::nearbyint(Degres(l.Ouverture())));
      n = std::max(1, std::min(n, 30));
      a0 = std::atan2(z1 - zc, y1 - yc);
      da = l.Ouverture() / n;
      r = l.Rayon();
    } else if (l.type == TLigne_frontiere::cercle) {
      // A circle has no end points to start from, so a0 stays 0 and 30 chords of 12 degrees close
      // the turn.
      n = 30;
      r = l.Rayon();
      da = 2 * std::acos(-1.0) / n;
    } else if (l.type != TLigne_frontiere::segment) {
      continue;
    }
    double u0, v0;
    auto sommet = [&](std::int32_t k, double& u, double& v) {
      // A segment keeps n = 1, so k is 0 or 1 here and simply picks one end or the other.
      if (l.type == TLigne_frontiere::segment) {
        point(k == 0 ? y1 : y2, k == 0 ? z1 : z2, u, v);
      } else {
        const double a = a0 + k * da;
        point(yc + r * std::cos(a), zc + r * std::sin(a), u, v);
      }
    };
    sommet(0, u0, v0);
    for (std::int32_t k = 1; k <= n; ++k) {
      double u, v;
      sommet(k, u, v);
      // Each chord starts from the point where the last one ended, so the outline has no gaps and
      // a shared vertex is projected once.
      fenetre.Segment(dc, 131, u0, v0, u, v);
      u0 = u;
      v0 = v;
    }
  }
}

// The scale comes from the larger of this section's extent and the shared reference, so sections
// keep their relative sizes on screen. With a character height of 2, a logo factor of 10 and a
// reference of 0.4, the scale is 50: a 0.4 section is drawn 20 high and a 0.2 section 10. Without
// any extent the scale is 0, which shrinks the outline to its point instead of dividing by zero.
double Echelle_logo(const TFenetre_dessin& fenetre, const TGeometrie_section_droite& g) {
  double D = g.Plus_grande_dimension();
  if (Ossature_courante) D = std::fmax(D, Ossature_courante->Poutres->Dimension_reference);
  if (D <= 0) return 0;
  const double logo = Ossature_courante ? Ossature_courante->Parametres_dessin->Echelle_logo : 10;
  return fenetre.Hauteur_caractere() * logo / D;
}

}  // namespace

// ---------------------------------------------------------------- one beam

void TPoutre::Points_ecran(const TFenetre_dessin& fenetre, double& u1, double& v1, double& u2, double& v2) const {
  double p1[3], p2[3];
  Extremites(p1, p2);
  Projeter(fenetre, p1, u1, v1);
  Projeter(fenetre, p2, u2, v2);
}

// Both ends must fall inside: a beam that crosses the rectangle or has one end in it does not
// count.
bool TPoutre::Dans_rectangle(const TFenetre_dessin& fenetre, double x1, double y1, double x2, double y2) const {
  double u1, v1, u2, v2;
  Points_ecran(fenetre, u1, v1, u2, v2);
  return Point_dans_rectangle(u1, v1, x1, y1, x2, y2) && Point_dans_rectangle(u2, v2, x1, y1, x2, y2);
}

bool TPoutre::Visible_dans_fenetre(const TFenetre_dessin& fenetre) const {
  double u1, v1, u2, v2;
  Points_ecran(fenetre, u1, v1, u2, v2);
  return fenetre.Couper_segment(u1, v1, u2, v2);
}

// The tens of the pen come from the section number and the last digit from the line style. Numbers
// above 40 are first lowered by 40, so 45 shares the pen of 5. With style 1, section 5 gives 51
// and section 25 gives 52; with style 4 they give 54 and 56. The second last digit keeps 1 to 20
// apart from 21 to 40.
std::int32_t TPoutre::Plume_section() const {
  std::int32_t s = Section;
  if (s > 40) s -= 40;
  const std::int32_t style = (Ossature_courante && Ossature_courante->Parametres_dessin->Trait_poutre != 4) ? 1 : 4;
  if (s <= 20) return s * 10 + style;
  return (s - 20) * 10 + (style == 4 ? 6 : 2);
}

void TPoutre::Tracer(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const {
  if (!Active()) return;
  double u1, v1, u2, v2;
  Points_ecran(fenetre, u1, v1, u2, v2);
  fenetre.Segment(dc, plume, u1, v1, u2, v2);
}

// The visible flag is tested here, while Tracer tests only that the beam is active; a caller that
// goes straight to Tracer must test visibility itself.
void TPoutre::Dessiner_couleur(TFenetre_dessin& fenetre, HDC dc) const {
  if (visible) Tracer(fenetre, dc, Plume_section());
}

void TPoutre::Dessiner(TFenetre_dessin& fenetre) const {
  fenetre.Noir_et_blanc();
  Dessiner_couleur(fenetre, nullptr);
  fenetre.Couleur();
}

void TPoutre::Dessiner_par_materiau(TFenetre_dessin& fenetre, HDC dc) const { Tracer(fenetre, dc, Materiau * 10 + 1); }

// The three rows of R are drawn as segments from the middle of the beam. Their lengths differ so
// the axes can be told apart: with a character height of 2, x is 18 long, y 12 and z 36.
void TPoutre::Dessiner_repere_local(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const {
  if (!Active()) return;
  double R[9], m[3];
  Repere_local(R, 0);
  Milieu(m[0], m[1], m[2]);
  const double h = 6 * fenetre.Hauteur_caractere();
  const double longueurs[3] = {1.5 * h, h, 3 * h};
  for (int a = 0; a < 3; ++a) {
    const double L = longueurs[a];
    fenetre.Segment_3d(dc, plume, m[0], m[1], m[2], m[0] + L * R[3 * a], m[1] + L * R[3 * a + 1],
                       m[2] + L * R[3 * a + 2]);
  }
}

void TPoutre::Dessiner_section(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const {
  if (!Active() || !Ossature_courante) return;
  // The beam line comes before the section tests, so a beam whose section is missing or has no
  // contour still shows its axis.
  Tracer(fenetre, dc, plume);
  TSection_poutre* s = Ossature_courante->Sections->Section(Section);
  if (!s || s->Geometrie->Nombre_lignes() == 0) return;
  double R[9];
  Repere_local(R, 0);
  const double L = Longueur();
  auto dessiner_a = [&](const TGeometrie_section_droite& g, double t) {
    double o[3];
    Point_a_abscisse(t * L, o[0], o[1], o[2]);
    Dessiner_geometrie(fenetre, dc, R, o, g, Echelle_logo(fenetre, g));
  };
  // A variable section is outlined near both ends, with the start and end geometries, instead of
  // once at the middle. On a beam of length 5 the outlines stand at 0.5 and 4.5, clear of the
  // nodes.
  if (s->Type_section == TSection_poutre::variable) {
    dessiner_a(*s->Nouvelle_geometrie_debut(), 0.1);
    dessiner_a(*s->Nouvelle_geometrie_fin(), 0.9);
  } else {
    dessiner_a(*s->Geometrie, 0.5);
  }
}

void TPoutre::Dessiner_logo(TFenetre_dessin& fenetre) const {
  fenetre.Noir_et_blanc();
  Dessiner_section(fenetre, nullptr, Plume_section());
  fenetre.Couleur();
}

void Dessiner_section_en_perspective(TFenetre_dessin& fenetre, HDC dc, const double (&R)[9], const double (&point)[3],
                                     const TSection_droite& geometrie) {
  Dessiner_geometrie(fenetre, dc, R, point, geometrie, Echelle_logo(fenetre, geometrie));
}

// ---------------------------------------------------------------- the list

void TPoutres::Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Poutre(i)->visible) Poutre(i)->Tracer(fenetre, dc, plume);
  }
  // Nodes are drawn after the beams so that their marks end up over the lines.
  if (Ossature_courante) Ossature_courante->Noeuds->Dessiner(fenetre, dc);
}

void TPoutres::Dessiner_tout(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Poutre(i)->Dessiner_couleur(fenetre, dc);
  if (!Ossature_courante) return;
  Ossature_courante->Noeuds->Dessiner(fenetre, dc);
  if (nombre > 0) Dessiner_relaxations(*Ossature_courante, fenetre, dc);
}

void TPoutres::Dessiner_par_materiau(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Poutre(i)->Dessiner_par_materiau(fenetre, dc);
  if (Ossature_courante) Ossature_courante->Noeuds->Dessiner(fenetre, dc);
}

void TPoutres::Dessiner_reperes(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TPoutre& p = *Poutre(i);
    // Neither of the two calls below looks at the visible flag, so a hidden beam must be skipped
    // here.
    if (!p.visible) continue;
    p.Tracer(fenetre, dc, 151);
    p.Dessiner_repere_local(fenetre, dc, 121);
  }
  if (Ossature_courante) Ossature_courante->Noeuds->Dessiner(fenetre, dc);
}

void TPoutres::Dessiner_section(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume, std::int32_t n) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Poutre(i)->visible && Poutre(i)->Section == n) Poutre(i)->Tracer(fenetre, dc, plume);
  }
}

void TPoutres::Ecrire_numero(TFenetre_dessin& fenetre, HDC dc, std::int32_t i) const {
  const TPoutre* p = Poutre(i);
  if (!p || !p->Active() || !p->visible) return;
  double u1, v1, u2, v2;
  p->Points_ecran(fenetre, u1, v1, u2, v2);
  const double h = fenetre.Hauteur_caractere();
  fenetre.Texte(dc, 131, (u1 + u2) / 2 - h, (v1 + v2) / 2 - h, 0, 3 * h, 2 * h, Entier_en_texte_court(i));
}

void TPoutres::Ecrire_numeros(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Ecrire_numero(fenetre, dc, i);
}

// The first beam in list order that passes the test is returned, not the closest one, so where
// beams overlap on screen the lowest number wins. A section filter of 0 accepts every section.
std::int32_t TPoutres::Poutre_proche(const TFenetre_dessin& fenetre, double u, double v) const {
  const std::int32_t filtre = Ossature_courante ? Ossature_courante->Parametres_dessin->Filtre_section : 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TPoutre& p = *Poutre(i);
    if (!p.Active() || !p.visible || (filtre != 0 && p.Section != filtre)) continue;
    double u1, v1, u2, v2;
    p.Points_ecran(fenetre, u1, v1, u2, v2);
    // Fresh copies for each beam keep whatever Point_sur_segment writes into them from affecting
    // the next test.
    double x = u, y = v;
    if (Point_sur_segment(x, y, fenetre.Taille_symbole(), u1, v1, u2, v2)) {
      Bip();
      return i;
    }
  }
  return 0;
}

std::int32_t TPoutres::Designer_poutre(TFenetre_principale& fenetre) const {
  // With no active beam no click could ever hit, and the loop below would only end on
  // Erreur_globale.
  if (Nombre_actives() == 0) return 0;
  std::int32_t n = 0;
  // A click that misses asks again. When Erreur_globale stops the loop n is still 0, which callers
  // take as the end of the picking.
  do {
    double u = 0, v = 0;
    fenetre.Pointer(u, v);
    if (!Erreur_globale && fenetre.Dessin) n = Poutre_proche(*fenetre.Dessin, u, v);
  } while (n == 0 && !Erreur_globale);
  if (n > 0) fenetre.Ecrire_message(Message_numero(777) + " : " + Entier_en_texte_court(n));
  return n;
}

// When the frame has a single section, beam 1 answers for all and no click is needed. A result of
// 0 means that no beam was picked.
std::int32_t TPoutres::Designer_section(TFenetre_principale& fenetre) const {
  fenetre.Invite = Message_numero(713);
  const std::int32_t b =
      (Ossature_courante && Ossature_courante->Nombre_de_sections() == 1 && nombre > 0) ? 1 : Designer_poutre(fenetre);
  return b > 0 ? Poutre(b)->Section : 0;
}

void TPoutres::Saisir_poutre(TFenetre_principale& fenetre) {
  if (!Ossature_courante) return;
  const TNoeuds_ossature& noeuds = *Ossature_courante->Noeuds;
  for (;;) {
    fenetre.Invite = Message_numero(714);
    const std::int32_t a = noeuds.Designer_noeud(fenetre);
    if (a == 0) return;
    fenetre.Invite = Message_numero(715);
    std::int32_t b = 0;
    // The second node is asked again while it equals the first, which would make a beam of no
    // length. Giving up returns 0, which differs from a, so the loop ends and the test below
    // leaves the method.
    do {
      b = noeuds.Designer_noeud(fenetre);
    } while (b == a && !Erreur_globale);
    if (b == 0) return;
    const std::int32_t k = Ajouter(new TPoutre(a, b));
    if (k > 0 && fenetre.Dessin) Poutre(k)->Dessiner_si_active(*fenetre.Dessin, nullptr);
  }
}

void TPoutres::Ajouter_selon_axe(TFenetre_principale& fenetre, char lettre) {
  if (!Ossature_courante) return;
  fenetre.Invite = Message_numero(714);
  const std::int32_t a = Ossature_courante->Noeuds->Designer_noeud(fenetre);
  if (a == 0) return;
  TDialogue_standard dialogue(&fenetre, Message_formate(971, std::string(1, lettre)));
  if (!dialogue.Demander_reel(Message_numero(970) + " [ " + Unites->Nom_longueur() + " ]", 0, -200000, 200000)) {
    return;
  }
  // The length is typed in the displayed unit, and the factor brings it to the model's unit: 250
  // with a factor of 0.01 becomes 2.5. A negative length goes backwards along the axis.
  const double L = dialogue.Reel() * Unites->Facteur_longueur();
  double p1[3];
  Ossature_courante->Noeuds->Noeud(a)->Coordonnees(p1[0], p1[1], p1[2]);
  double p2[3] = {p1[0], p1[1], p1[2]};
  // Any letter other than y or z, in either case, means the x axis.
  const int axe = (lettre == 'y' || lettre == 'Y') ? 1 : (lettre == 'z' || lettre == 'Z') ? 2 : 0;
  p2[axe] += L;
  const std::int32_t k = Ajouter_entre_points(Precision_geometrique(), p1, p2);
  if (k > 0 && fenetre.Dessin) Poutre(k)->Dessiner_si_active(*fenetre.Dessin, nullptr);
}

void TPoutres::Supprimer_designees(TFenetre_principale& fenetre) {
  fenetre.Invite = Message_numero(711);
  while (nombre > 0) {
    const std::int32_t b = Designer_poutre(fenetre);
    if (b == 0) return;
    // The beam must be redrawn before Liaison becomes 0, since Tracer draws nothing for an
    // inactive beam. The beam stays in the list, so the other beams keep their numbers, and
    // Poutre_proche no longer finds it.
    if (fenetre.Dessin) Poutre(b)->Dessiner(*fenetre.Dessin);
    Poutre(b)->Liaison = 0;
  }
}

void TPoutres::Designer_et_couper(TFenetre_principale& fenetre) {
  if (!Ossature_courante) return;
  fenetre.Invite = Message_numero(711);
  const std::int32_t b = Designer_poutre(fenetre);
  if (b == 0) return;
  const TPoutre& p = *Poutre(b);
  fenetre.Invite = Message_numero(705);
  std::int32_t n = 0;
  // Only the two ends of the chosen beam are accepted; the distance asked for next is measured
  // from the end picked here.
  do {
    n = Ossature_courante->Noeuds->Designer_noeud(fenetre);
    if (n == 0) return;
  } while (n != p.Noeud_1 && n != p.Noeud_2);
  const double facteur = Unites->Facteur_longueur();
  const double L = p.Longueur() / facteur;
  TDialogue_standard dialogue(
      &fenetre, Message_numero(215) + " = " + Format_reel_compact(10, 3, L) + " " + Unites->Nom_longueur());
  // The bounds are in the displayed unit and keep the cut strictly between the ends, so neither
  // part has zero length.
  if (!dialogue.Demander_reel(Message_numero(961), 0, 0.001, L - 0.001)) return;
  double d = dialogue.Reel();
  // The cut position counts from the first node, so a distance taken from the second is turned
  // round: 2 from the second node of a beam of length 6 becomes 4.
  if (n == p.Noeud_2) d = L - d;
  Couper_a_abscisse(fenetre.Dessin, b, d * facteur);
}
