// Drawing of the beam: layout, data view, supports and loads, section bands,
// diagrams with their legend, the stress view and the right-click probe.

#include "beam/dessin_poutre_flexion.h"

#include "beam/fenetre_poutre_flexion.h"
#include "beam/poutre_droite.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "shell/symboles_poutre.h"
#include "beam/commandes_flexion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Indexed by Premiere_identique(i) modulo 13 in Dessiner_sections, so sections that count as
// identical share one colour and the series repeats after 13 entries. The length here and that
// modulo must change together.
constexpr std::int32_t couleurs_sections[13] = {18, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};

double F_longueur() { return Unites ? Unites->Facteur_longueur() : 1; }

struct Format_legende {
  std::int32_t code, largeur, decimales, message;
};
// One row per result code: the code, the number width, the decimals and the message number of the
// title. Legende looks rows up by code and keeps a default format with message 0 for a code that
// has no row.
constexpr Format_legende formats[] = {{218, 8, 3, 1202}, {552, 9, 4, 1203}, {555, 10, -1, 977}, {559, 10, -1, 978},
                                      {560, 9, 2, 469},  {583, 9, 2, 1220}, {584, 9, 2, 1221}};

// The display factor and unit text of a result code.
void Unite_resultat(std::int32_t code, double& f, std::string& nom) {
  // Set before the early return, so without unit settings the caller still gets a usable factor of
  // 1 and an empty unit text.
  f = 1;
  nom.clear();
  if (!Unites) return;
  switch (code) {
    case cmd_fleche:
      f = Unites->Facteur_longueur();
      nom = Unites->Nom_longueur();
      break;
    case cmd_rotation:
      f = Unites->Facteur_angle();
      nom = Unites->Nom_angle();
      break;
    case cmd_effort_tranchant:
      f = Unites->Facteur_force();
      nom = Unites->Nom_force();
      break;
    case cmd_moment_flechissant:
      f = Unites->Facteur_moment();
      nom = Unites->Nom_moment();
      break;
    // A code that matches none of the cases above is taken as a stress, which covers 560, 583 and
    // 584 but also any unknown code.
    default:
      f = Unites->Facteur_contrainte();
      nom = Unites->Nom_contrainte();
      break;
  }
  // Legende divides by this factor, so a zero is replaced by 1.
  if (f == 0) f = 1;
}

}  // namespace

TDessin_poutre_flexion::TDessin_poutre_flexion(TFenetre_poutre_flexion* p)
    : TFenetre_dessin(p, "", 100, 100), proprietaire(p) {
  sonde = new TAnalyse_flexion(this);
}

// True when the mode is one of the listed result codes and the results are still valid. The probe
// relies on it to choose between computed values and plain data, so a new result mode has to be
// added to this list as well.
bool TDessin_poutre_flexion::Resultat_dessine() const {
  for (std::int32_t m : {218, 330, 552, 555, 559, 560, 583, 584})
    if (Mode == m) return Poutre().resultats_valides;
  return false;
}

TPoutre_droite& TDessin_poutre_flexion::Poutre() const { return *proprietaire->poutre; }

// A left click goes straight to TWindow, past the TFenetre_dessin handler that receives the other
// messages. A right click is consumed by Clic and passed on to nobody.
void TDessin_poutre_flexion::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_RBUTTONDOWN) {
    Clic(m);
    return;
  }
  // Only the right button probes.
  if (m.Message == WM_LBUTTONDOWN) {
    TWindow::Traiter_message(m);
    return;
  }
  TFenetre_dessin::Traiter_message(m);
}

// Sets the scale, the visible world rectangle and the load maxima that the drawing methods read.
// Axes_et_noeuds calls it first, so nothing that uses Xmin, Ymax, force_max or intensite_max
// should be drawn before that call.
void TDessin_poutre_flexion::Mise_en_page() {
  TPoutre_droite& p = Poutre();
  const bool c = Mode == cmd_vue_contraintes;
  const double W = Largeur_dessin, H = Hauteur_dessin;
  const double L = std::max(p.Longueur(), 1e-6);
  // Pixels per unit of length once the side margins are taken off. With W = 1000, a screen factor
  // of 1 and a beam of length 10 outside the stress view, k = (1000 - 70) / 10 = 93. The two lower
  // bounds prevent a division by zero on a beam without length and a null or negative scale in a
  // very narrow window.
  const double k = std::max((W - Facteur_ecran() * (c ? 50 : 70)) / L, 1e-6);
  Echelle = k;
  const double u = Hauteur_caractere();
  Xmin = p.Abscisse_debut() - u * (c ? 15 : 40);
  // Places the beam axis, y = 0, at a fixed share of the height above the bottom edge: one third
  // in the stress view, 1 / 2.2 otherwise. With a visible height of 6.6 in the second case, Ymin
  // is -3 and Ymax is 3.6.
  Ymin = -(H / k) / (c ? 3 : 2.2);
  Xmax = Xmin + W / k;
  Ymax = Ymin + H / k;
  // Rescanned at each layout so that arrow lengths follow the current loads. Nodal loads count
  // only by valeur_1, because their valeur_2 is drawn as a symbol of fixed size; other loads count
  // by both end values.
  force_max = intensite_max = 0;
  for (std::int32_t i = 1; i <= p.charges.nombre; ++i) {
    const auto* ch = p.charges.Charge(i);
    if (ch->code == TCharge_flexion::nodale) force_max = std::max(force_max, std::abs(ch->valeur_1));
    else intensite_max = std::max({intensite_max, std::abs(ch->valeur_1), std::abs(ch->valeur_2)});
  }
}

// Invalid results send every result mode back to the data view, so stale diagrams are not shown.
// The section bands come after the data because they are filled shapes laid over the axis.
void TDessin_poutre_flexion::Peindre(HDC dc) {
  TPoutre_droite& p = Poutre();
  if (p.noeuds.nombre == 0) {
    Ecrire_entete(dc);
  } else if (Mode == mode_donnees || !p.resultats_valides || Mode == 0) {
    Dessiner_donnees(dc);
    Dessiner_sections(dc);
  } else if (Mode == cmd_vue_contraintes) {
    Axes_et_noeuds(dc);
    Dessiner_contraintes(dc);
  } else {
    Dessiner_donnees(dc);
    Dessiner_diagramme(dc, Mode);
  }
  Ecrire_mode_precedent(Mode);
}

void TDessin_poutre_flexion::Axes_et_noeuds(HDC dc) {
  TPoutre_droite& p = Poutre();
  // Must come before anything is measured or drawn here, since it fixes the scale for the current
  // window size and beam.
  Mise_en_page();
  const double u = Hauteur_caractere();
  const double xa = p.Abscisse_debut(), xb = p.Abscisse_fin();
  Trait(dc, 151, xa, -2 * u, xb, 2 * u);
  Segment(dc, 151, xb, 0, xb + 20 * u, 0);
  Segment(dc, 151, xb + 17 * u, u, xb + 20 * u, 0);
  Segment(dc, 151, xb + 17 * u, -u, xb + 20 * u, 0);
  Texte(dc, 151, xb + 20 * u, 3 * u, 0, 3 * u, 2 * u, "X");
  Segment(dc, 151, xa, 2 * u, xa, 50 * u);
  Segment(dc, 151, xa - u, 47 * u, xa, 50 * u);
  Segment(dc, 151, xa + u, 47 * u, xa, 50 * u);
  Texte(dc, 151, xa + 3 * u, 50 * u, 0, 3 * u, 2 * u, "Y");
  for (std::int32_t i = 1; i <= p.noeuds.nombre; ++i) {
    if (!p.noeuds.Selectionne(i)) continue;
    const double x = p.noeuds.Abscisse(i);
    Segment(dc, 151, x, -6 * u, x, -34 * u);
    Texte(dc, 151, x - 2 * u, -40 * u, 0, 3 * u, 2 * u, std::to_string(i));
  }
}

// Axes_et_noeuds comes first because Dessiner_charge needs the load maxima computed during its
// layout step. The row of abscissae at -46u sits just under the node numbers at -40u.
void TDessin_poutre_flexion::Dessiner_donnees(HDC dc) {
  TPoutre_droite& p = Poutre();
  if (p.noeuds.nombre == 0) return;
  Axes_et_noeuds(dc);
  const double u = Hauteur_caractere();
  for (std::int32_t i = 1; i <= p.liaisons.nombre; ++i) Dessiner_liaison(dc, *p.liaisons.Liaison(i));
  for (std::int32_t i = 1; i <= p.charges.nombre; ++i) Dessiner_charge(dc, *p.charges.Charge(i));
  const std::string unite = Unites ? Unites->Nom_longueur() : "m";
  Texte(dc, 151, Xmin + 10 * u, -46 * u, 0, 3 * u, 2 * u, "X(" + unite + ")=");
  for (std::int32_t i = 1; i <= p.noeuds.nombre; ++i) {
    if (!p.noeuds.Selectionne(i)) continue;
    const double x = p.noeuds.Abscisse(i);
    // Stored lengths are divided by the display factor: with a factor of 0.001, an abscissa of 2.5
    // is written as 2500.
    Texte(dc, 151, x - 7 * u, -46 * u, 0, 3 * u, 2 * u, Format_reel_compact(5, 2, x / F_longueur()));
  }
}

void TDessin_poutre_flexion::Dessiner_liaison(HDC dc, const TLiaison_flexion& l) {
  TPoutre_droite& p = Poutre();
  // The range tests come before Selectionne, so a support that refers to a node number outside the
  // list is dropped without being looked up.
  if (l.noeud < 1 || l.noeud > p.noeuds.nombre || !p.noeuds.Selectionne(l.noeud)) return;
  const double u = Hauteur_caractere();
  const double x = p.noeuds.Abscisse(l.noeud);
  // Cases_noeud reads the same codes: 2, 12 and 22 give a vertical reaction, 6, 16 and 26 a
  // moment, 31 both, and 50 neither. A new code needs a symbol here and its reactions there.
  switch (l.code) {
    case 2: Symbole_appui_rouleaux(*this, dc, std::numbers::pi / 2, x, -2 * u); break;
    case 6:
      Segment(dc, 124, x - 3 * u, 3.5 * u, x + 3 * u, 3.5 * u);
      Segment(dc, 124, x - 3 * u, -3.5 * u, x + 3 * u, -3.5 * u);
      break;
    case 12:
      Segment(dc, 124, x, -2 * u, x - 3 * u, -6 * u);
      Segment(dc, 124, x, -2 * u, x + 3 * u, -6 * u);
      break;
    case 16: Segment(dc, 124, x - 3 * u, -3 * u, x + 3 * u, 3 * u); break;
    case 22: {
      const double xs[4] = {x, x - 3 * u, x + 3 * u, x - 3 * u};
      const double ys[4] = {-2 * u, -5 * u, -8 * u, -11 * u};
      Polyligne(dc, 124, 4, xs, ys);
      Segment(dc, 124, x - 3 * u, -11 * u, x + 3 * u, -11 * u);
      break;
    }
    case 26: Marque_carree(dc, 124, x, 0, 3.5 * u); break;
    case 31:
      // The symbol is turned by half a circle at any node other than the first, so that it faces
      // the other way at the far end.
      Rectangle_oriente(*this, dc, 5 * u, 10 * u, l.noeud == p.Premier_noeud() ? 0 : std::numbers::pi, x, 0);
      break;
    case 50: Cercle(dc, 10, 10, x, 0, 3.25 * u); break;
    default: break;
  }
}

// Draws one load arrow above the axis. c is its length in character heights and p gives only the
// direction: c = 20 spans 2u to 22u, and a negative p swaps the two ends. Arrows of almost no
// length, or beyond the beam ends by more than 1e-5, are left out.
void TDessin_poutre_flexion::Fleche_charge(HDC dc, bool force, double p, double c, double x) {
  const TPoutre_droite& pt = Poutre();
  if (c < 1e-5 || x < pt.Abscisse_debut() - 1e-5 || x > pt.Abscisse_fin() + 1e-5) return;
  const double u = Hauteur_caractere();
  const double bas = 2 * u, haut = 2 * u + c * u;
  const double y1 = p > 0 ? bas : haut, y2 = p > 0 ? haut : bas;
  if (force) Symbole_cercle(dc, 9, 15, x, y1, x, y2);
  else Cote_simple(dc, 101, x, y1, x, y2);
}

void TDessin_poutre_flexion::Dessiner_charge(HDC dc, const TCharge_flexion& c) {
  TPoutre_droite& p = Poutre();
  const double u = Hauteur_caractere();
  if (c.code == TCharge_flexion::trapeze) {
    if (c.noeud_1 < 1 || c.noeud_2 < 1 || c.noeud_1 > p.noeuds.nombre || c.noeud_2 > p.noeuds.nombre) return;
    double xa = p.noeuds.Abscisse(c.noeud_1), xb = p.noeuds.Abscisse(c.noeud_2);
    // p1 belongs to the left node.
    if (xb < xa) std::swap(xa, xb);
    const double lab = xb - xa;
    const double L = std::max(p.Longueur(), 1e-9);
    // About 30 arrows for a load over the full length, in proportion for a shorter one. On a beam
    // of 10, a load over 5 gives 15 + 2 = 17 arrows. The added 2 also keeps n - 1 above zero in
    // the divisions below.
    const std::int32_t n = static_cast<std::int32_t>(std::nearbyint(std::abs(lab) * 30 / L)) + 2;
    // Lengths are relative to the largest distributed load on the beam, so loads can be compared
    // by eye. When that maximum is negligible the load is scaled by its own values, and a load
    // that is zero at both ends is not drawn.
    double pmax = intensite_max;
    if (pmax <= 1e-5) pmax = std::max(std::abs(c.valeur_1), std::abs(c.valeur_2));
    if (pmax <= 1e-30) return;
    for (std::int32_t j = 0; j < n; ++j) {
      // Linear interpolation between the end values: 0 and 300 with n = 4 give 0, 100, 200 and
      // 300. With pmax = 600 the last arrow is 10u long. If the sign changes along the load, the
      // arrows reverse at that point.
      const double pj = c.valeur_1 + j * (c.valeur_2 - c.valeur_1) / (n - 1);
      Fleche_charge(dc, false, pj, std::abs(20 * pj / pmax), xa + j * lab / (n - 1));
    }
    return;
  }
  if (c.noeud_1 < 1 || c.noeud_1 > p.noeuds.nombre || !p.noeuds.Selectionne(c.noeud_1)) return;
  const double x = p.noeuds.Abscisse(c.noeud_1);
  // The largest nodal force gets 30u and the others a proportional length: 50 beside a maximum of
  // 200 gives 7.5u.
  if (std::abs(c.valeur_1) > 1e-5)
    Fleche_charge(dc, true, c.valeur_1, force_max > 1e-5 ? 30 * std::abs(c.valeur_1) / force_max : 35, x);
  // The second value of a nodal load is shown by a symbol of constant size, whose two angles
  // depend on the sign alone.
  if (std::abs(c.valeur_2) > 1e-6) {
    const bool positif = c.valeur_2 > 0;
    Symbole_encastrement(dc, 9, 11, x, 0, 10 * u, positif ? std::numbers::pi / 4 : 3 * std::numbers::pi / 4,
                         positif ? std::numbers::pi / 3 : -std::numbers::pi / 3);
  }
}

void TDessin_poutre_flexion::Dessiner_sections(HDC dc) {
  TPoutre_droite& p = Poutre();
  const double u = Hauteur_caractere();
  const double xa = p.Abscisse_debut(), xb = p.Abscisse_fin();
  for (std::int32_t i = 1; i <= p.sections.nombre; ++i) {
    const TSection* s = p.sections.Section(i);
    if (s->noeud_debut < 1 || s->noeud_fin < 1 || s->noeud_debut > p.noeuds.nombre || s->noeud_fin > p.noeuds.nombre)
      continue;
    double d = p.noeuds.Abscisse(s->noeud_debut), f = p.noeuds.Abscisse(s->noeud_fin);
    if (f < d) std::swap(d, f);
    // Bands are cut to the beam. On a beam from 0 to 10, a band from 8 to 12 becomes 8 to 10,
    // while one from 11 to 12 collapses to 10 and 10 and is rejected by d < f.
    d = std::clamp(d, xa, xb);
    f = std::clamp(f, xa, xb);
    if (d < f) Rectangle_plein(dc, couleurs_sections[p.sections.Premiere_identique(i) % 13], 15, d, -2 * u, f, 2 * u);
  }
}

void TDessin_poutre_flexion::Titre_diagramme(HDC dc, double y, const std::string& titre) {
  const double u = Hauteur_caractere();
  // Written smaller rather than cut by the window's edge, unit included.
  Texte_ajuste(dc, 151, Xmin + 5 * u, y, 4 * u, 2.5 * u, Xmax - Xmin - 10 * u, titre);
}

// Reads the graph left in the beam by Calculer_graphe, so it must run after that call and with the
// same code. s is the vertical scale of the curve, which puts the marks at the height of the
// values they name.
void TDessin_poutre_flexion::Legende(HDC dc, std::int32_t code, double s) {
  const TPoutre_droite& p = Poutre();
  const TGraphe& g = p.graphe;
  const double u = Hauteur_caractere();
  Format_legende fmt{code, 10, -1, 0};
  for (const auto& f : formats)
    if (f.code == code) fmt = f;
  double f = 1;
  std::string unite;
  Unite_resultat(code, f, unite);
  const double e = std::max(std::abs(g.minimum), std::abs(g.maximum));
  std::int32_t largeur = fmt.largeur, decimales = fmt.decimales;
  // The fixed format suits values between 1 and 10000 in the displayed unit. Outside that range
  // the width becomes 10 with -1 decimals, as in the default format: an extreme of 25000 switches,
  // one of 12.5 keeps the row of the table.
  if (e / f > 10000 || e / f < 1) {
    largeur = 10;
    decimales = -1;
  }
  Titre_diagramme(dc, 60 * u, Majuscules_sans_accents(Message_numero(fmt.message)) + " [ " + unite + " ]");
  const double xa = p.Abscisse_debut();
  // Zero is included in the range, so a curve running from 2 to 8 is marked at 8 and at 0.
  const double maxi = std::max(g.maximum, 0.0), mini = std::min(g.minimum, 0.0);
  for (double v : {maxi, mini}) {
    Segment(dc, 151, xa - u, s * v, xa + u, s * v);
    Texte(dc, 151, Xmin + 3 * u, s * v - u, 0, 3 * u, 2 * u, Format_reel(largeur, decimales, v / f));
  }
  const double fl = F_longueur();
  for (auto [x, v] : {std::pair{g.x_minimum, g.minimum}, std::pair{g.x_maximum, g.maximum}}) {
    // An extreme that falls on a node gets no guide line or abscissa of its own, as node positions
    // belong to the row written by Dessiner_donnees.
    if (p.noeuds.Noeud_en(x) != 0) continue;
    Segment(dc, 123, x, s * v, x, -53 * u);
    Texte(dc, 121, x - 9 * u, -58 * u, 0, 3 * u, 2 * u, Format_reel(6, 3, x / fl));
  }
  if (code == cmd_contrainte_normale) {
    const double y = Ymin + 4 * u;
    double x = Xmin + 3 * u;
    // The pens 134 and 104 are those Dessiner_diagramme uses for the first and second curves, and
    // must stay matched. x moves on by the measured text width so that the second entry does not
    // overlap the first.
    for (auto [plume, couleur, message] : {std::tuple{134, 131, 1223}, std::tuple{104, 101, 1222}}) {
      Segment(dc, plume, x, y, x + 10 * u, y);
      const std::string t = Majuscules_sans_accents(Message_numero(message));
      Texte_standard(*this, dc, couleur, t, x + 11 * u, y - u);
      x += 11 * u + Largeur_texte(*this, t) + 6 * u;
    }
  }
}

void TDessin_poutre_flexion::Dessiner_diagramme(HDC dc, std::int32_t code) {
  TPoutre_droite& p = Poutre();
  // Fills p.graphe, which the beam holds and every diagram reuses; g below is a reference to it.
  // Another call to Calculer_graphe while drawing would change the points under this loop.
  p.Calculer_graphe(code);
  const TGraphe& g = p.graphe;
  if (g.nombre < 2) return;
  const double u = Hauteur_caractere();
  // The largest ordinate is drawn 30u high whatever the result: with an absolute extreme of 150, a
  // value of 60 stands at 12u.
  const double s = 30 * u / g.Extremum_absolu();
  Legende(dc, code, s);
  const bool contrainte = code == cmd_contrainte_normale || code == cmd_contrainte_fibre_superieure ||
                          code == cmd_contrainte_fibre_inferieure;
  const double limite = p.materiau.Propriete(5);
  for (std::int32_t c = 1; c <= g.nombre_courbes; ++c) {
    for (std::int32_t i = 1; i < g.nombre; ++i) {
      const auto* a = g.Point(i);
      const auto* b = g.Point(i + 1);
      const double ya = c == 1 ? a->valeur_1 : a->valeur_2;
      const double yb = c == 1 ? b->valeur_1 : b->valeur_2;
      // On stress curves, a piece whose mean value exceeds the material limit in either direction
      // is replaced by a mark at its middle. With a limit of 235, ends at 220 and 260 average 240
      // and give a mark instead of a line.
      if (contrainte && std::abs((ya + yb) / 2) > limite) {
        Marque(dc, 121, (a->x + b->x) / 2, s * (ya + yb) / 2, 0.75 * u);
        continue;
      }
      Segment(dc, c == 1 ? 134 : 104, a->x, s * ya, b->x, s * yb);
    }
  }
}

// Fills one triangle with the colours of the stress bands it crosses, taking the stress as linear
// between corners. The 11 levels must be in ascending order; band j lies between levels j - 1 and
// j.
void TDessin_poutre_flexion::Colorier_niveau(HDC dc, const double (&x0)[3], const double (&y0)[3],
                                             const double (&v0)[3], const double (&niveaux)[11],
                                             const std::int32_t (&couleurs)[10]) {
  // Corners sorted by stress.
  double x[3] = {x0[0], x0[1], x0[2]}, y[3] = {y0[0], y0[1], y0[2]}, v[3] = {v0[0], v0[1], v0[2]};
  // Two passes of neighbour swaps are enough for three values: 3, 2, 1 becomes 2, 1, 3 and then 1,
  // 2, 3. The coordinates move with their stress, and v[0] and v[2] can then serve as minimum and
  // maximum.
  for (int passe = 0; passe < 2; ++passe)
    for (int i = 0; i < 2; ++i)
      if (v[i] > v[i + 1]) {
        std::swap(v[i], v[i + 1]);
        std::swap(x[i], x[i + 1]);
        std::swap(y[i], y[i + 1]);
      }
  // A tolerance tied to the band height, so that a corner lying on a level is not lost to rounding
  // between two bands.
  const double t = 1e-8 * (niveaux[1] - niveaux[0]);
  for (int j = 1; j <= 10; ++j) {
    const double bas = niveaux[j - 1], haut = niveaux[j];
    if (v[2] < bas - t || v[0] > haut + t) continue;
    const std::int32_t couleur = couleurs[j - 1];
    // The loop goes on after a full fill. A triangle whose stress is constant and equal to a level
    // therefore fits both neighbouring bands, and the upper colour, painted last, remains.
    if (v[0] >= bas - t && v[2] <= haut + t) {
      Triangle_plein(dc, couleur, couleur, x[0], y[0], x[1], y[1], x[2], y[2]);
      continue;
    }
    // The part of the triangle between the two level lines: walk its edges
    // and keep the points inside and the crossings.
    std::vector<double> px, py;
    // With corner stresses 0, 10, 20 and a band from 5 to 15, the first edge gives the crossing at
    // 5, the second the corner at 10 and the crossing at 15, and the third the crossings at 15 and
    // 5: a polygon of five points.
    for (int k = 0; k < 3; ++k) {
      const int l = (k + 1) % 3;
      auto garder = [&](double xx, double yy) {
        px.push_back(xx);
        py.push_back(yy);
      };
      if (v[k] >= bas - t && v[k] <= haut + t) garder(x[k], y[k]);
      const double dv = v[l] - v[k];
      // An edge of constant stress crosses no level, and its dv would be a division by nearly
      // zero.
      if (std::abs(dv) <= 1e-10) continue;
      std::vector<double> coupes;
      for (double niveau : {bas, haut}) {
        const double r = (niveau - v[k]) / dv;
        // The strict bounds leave out the corners themselves, which the test above has already
        // kept.
        if (r > 0 && r < 1) coupes.push_back(r);
      }
      // On an edge where the stress falls, the upper level is met before the lower one. Sorting by
      // position keeps the points in outline order; otherwise the polygon would cross itself.
      std::sort(coupes.begin(), coupes.end());
      for (double r : coupes) garder(x[k] + r * (x[l] - x[k]), y[k] + r * (y[l] - y[k]));
    }
    if (px.size() >= 3)
      Polygone_plein(dc, couleur, couleur, static_cast<std::int32_t>(px.size()), px.data(), py.data());
  }
}

void TDessin_poutre_flexion::Dessiner_contraintes(HDC dc) {
  TPoutre_droite& p = Poutre();
  const double u = Hauteur_caractere();
  double fc = Unites ? Unites->Facteur_contrainte() : 1;
  if (fc == 0) fc = 1;
  const std::string unite = Unites ? Unites->Nom_contrainte() : "Pa";
  Titre_diagramme(dc, 70 * u, Majuscules_sans_accents(Message_numero(580)) + " [ " + unite + " ]");
  const double dmax = p.sections.Distance_max();
  if (dmax <= 0) return;
  // Heights are scaled so that the largest fibre distance takes 15u, independently of the
  // horizontal scale.
  const double h = 15 * u / dmax;
  // The levels come from the extremes of the normal stress over the whole beam, so one colour
  // means the same stress in every element. From -100 to 100 the levels are -100, -80 and so on up
  // to 100.
  p.Calculer_graphe(560);
  const double mini = p.graphe.minimum, maxi = p.graphe.maximum;
  double niveaux[11];
  for (int i = 0; i < 11; ++i) niveaux[i] = mini + i * (maxi - mini) / 10;
  std::int32_t couleurs[10];
  Palette(couleurs);
  // The key: ten boxes down from 9u below the top edge.
  const double gauche = Xmax - 54 * u;
  std::vector<std::string> textes;
  std::size_t largeur = 0;
  for (double n : niveaux) {
    textes.push_back(Format_reel_compact(0, 2, n / fc));
    largeur = std::max(largeur, textes.back().size());
  }
  for (int i = 0; i < 10; ++i) {
    const double haut = Ymax - 9 * u - i * 6 * u;
    Rectangle_plein(dc, couleurs[i], couleurs[i], gauche, haut - 6 * u, gauche + 7.2 * u, haut);
  }
  for (int i = 0; i < 11; ++i) {
    // Shorter numbers are padded on the left to the longest one. The lowest level is at the top of
    // the key, and text i stands at the upper edge of box i.
    const std::string t =
        std::string(largeur - textes[static_cast<std::size_t>(i)].size(), ' ') + textes[static_cast<std::size_t>(i)];
    Texte_standard(*this, dc, 151, t, gauche + 8.5 * u, Ymax - 9 * u - i * 6 * u - u);
  }
  Texte_standard(*this, dc, 151, "INT. =" + Format_reel_compact(0, 2, (maxi - mini) / 10 / fc), gauche,
                 Ymax - 9 * u - 66 * u - 2 * u);

  const double xa = p.Abscisse_debut(), xb = p.Abscisse_fin();
  std::int32_t precedente = -1;
  for (std::int32_t e = 1; e <= p.elements.nombre; ++e) {
    const auto* el = p.elements.Element(e);
    if (!p.noeuds.Selectionne(el->noeud_1) || !p.noeuds.Selectionne(el->noeud_2)) continue;
    const TSection* s = p.sections.Section(el->section);
    if (!s || s->inertie <= 0) continue;
    const double Le = el->Longueur();
    // Slices are about 1/400 of the beam long, with 2 to 200 per element. On a beam of 10, an
    // element of 2 gets 2 / 0.025 = 80 slices, and one of 8 is held at 200 instead of 320.
    std::int32_t n = static_cast<std::int32_t>(std::nearbyint(Le / ((xb - xa) / 400)));
    n = std::clamp(n, 2, 200);
    const double x0 = p.noeuds.Abscisse(el->noeud_1);
    for (std::int32_t k = 0; k < n; ++k) {
      const double xg = k * Le / n, xd = (k + 1) * Le / n;
      const double Mg = el->Efforts_en_x(559, xg), Md = el->Efforts_en_x(559, xd);
      for (int b = 0; b < 5; ++b) {
        const double y1 = -s->v_inf + b * (s->v_sup + s->v_inf) / 5;
        const double y2 = -s->v_inf + (b + 1) * (s->v_sup + s->v_inf) / 5;
        const double X[4] = {x0 + xg, x0 + xd, x0 + xd, x0 + xg};
        const double Y[4] = {y1, y1, y2, y2};
        const double S[4] = {-y1 * Mg / s->inertie, -y1 * Md / s->inertie, -y2 * Md / s->inertie,
                             -y2 * Mg / s->inertie};
        // The rectangle is split along the diagonal from corner 0 to corner 2, because
        // Colorier_niveau takes triangles.
        Colorier_niveau(dc, {X[0], X[1], X[2]}, {Y[0] * h, Y[1] * h, Y[2] * h}, {S[0], S[1], S[2]}, niveaux, couleurs);
        Colorier_niveau(dc, {X[0], X[2], X[3]}, {Y[0] * h, Y[2] * h, Y[3] * h}, {S[0], S[2], S[3]}, niveaux, couleurs);
      }
    }
    const double xe1 = x0, xe2 = x0 + Le;
    Segment(dc, 151, xe1, s->v_sup * h, xe2, s->v_sup * h);
    Segment(dc, 151, xe1, -s->v_inf * h, xe2, -s->v_inf * h);
    if (precedente != el->section) Segment(dc, 151, xe1, -s->v_inf * h, xe1, s->v_sup * h);
    const auto* suivant = e < p.elements.nombre ? p.elements.Element(e + 1) : nullptr;
    // Closes the outline on the right at the last element, where the section changes, or where the
    // next element is not drawn because its far node is not selected.
    if (!suivant || suivant->section != el->section || !p.noeuds.Selectionne(suivant->noeud_2))
      Segment(dc, 151, xe2, -s->v_inf * h, xe2, s->v_sup * h);
    precedente = el->section;
  }
}

void TDessin_poutre_flexion::Clic(TMessage_fenetre& m) {
  // The cast through a signed 16-bit type keeps negative mouse coordinates negative.
  const std::int32_t px = static_cast<std::int16_t>(LOWORD(m.LParam));
  const std::int32_t py = static_cast<std::int16_t>(HIWORD(m.LParam));
  double x = 0, y = 0;
  Vers_monde(px, py, x, y);
  if (!sonde) return;
  // The old selection is dropped first, so a click away from the beam axis just closes the probe.
  sonde->Cacher();
  sonde->Effacer_selection();
  TPoutre_droite& p = Poutre();
  if (std::abs(y) < 3 * Hauteur_caractere()) {
    // A node within symbol size wins over the element beneath it, as Element_en is asked only when
    // no node was found.
    sonde->Noeud_designe = p.Noeud_proche(x, Taille_symbole());
    if (sonde->Noeud_designe == 0) sonde->Element_designe = p.Element_en(x);
  }
  if (!sonde->Selection_presente()) return;
  // Wide enough for the longest text in the units shown.
  if (sonde->Noeud_designe != 0) sonde->Dimensionner(sonde->Colonnes(57), 4);
  else sonde->Dimensionner(sonde->Colonnes(55), p.resultats_valides ? 8 : 13);
  if (sonde->handle) InvalidateRect(sonde->handle, nullptr, TRUE);
}

// ---------------------------------------------------------------- probe

TAnalyse_flexion::TAnalyse_flexion(TDessin_poutre_flexion* d) : TFenetre_analyse(d), dessin(d) {}

void TAnalyse_flexion::Peindre(HDC dc) {
  const std::vector<Case_sonde> cases = Listage();
  if (cases.empty()) return;
  Ecrire_titre(Titre());
  for (const Case_sonde& k : cases) Ecrire_texte_case(dc, 0, k.fond, k.couleur, k.colonne, k.ligne, k.texte);
}

std::string TAnalyse_flexion::Titre() const {
  const TPoutre_droite& p = dessin->Poutre();
  if (Noeud_designe != 0) return Message_numero(761) + " " + std::to_string(Noeud_designe);
  if (Element_designe < 1 || Element_designe > p.elements.nombre) return {};
  const auto* el = p.elements.Element(Element_designe);
  return Message_numero(763) + " [ " + std::to_string(el->noeud_1) + " - " + std::to_string(el->noeud_2) +
         " ] : " + el->Texte_type();
}

// The single source of the probe's content: Peindre, Colonnes and Lignes all go through it, so the
// measured width matches what is painted. A designated node takes precedence over an element.
std::vector<TAnalyse_flexion::Case_sonde> TAnalyse_flexion::Listage() const {
  if (Noeud_designe != 0) return Cases_noeud();
  if (Element_designe != 0) return Cases_element();
  return {};
}

std::int32_t TAnalyse_flexion::Colonnes(std::int32_t minimum) const {
  std::int32_t colonnes = minimum;
  for (const Case_sonde& k : Listage()) colonnes = std::max(colonnes, Fin_texte(k.colonne, k.texte));
  return colonnes;
}

std::vector<std::string> TAnalyse_flexion::Lignes() const {
  std::vector<std::string> l;
  for (const Case_sonde& k : Listage()) l.push_back(k.texte);
  return l;
}

std::vector<TAnalyse_flexion::Case_sonde> TAnalyse_flexion::Cases_noeud() const {
  const TPoutre_droite& p = dessin->Poutre();
  const std::int32_t n = Noeud_designe;
  if (n < 1 || n > p.noeuds.nombre) return {};
  const double fl = F_longueur();
  const std::string nl = Unites ? Unites->Nom_longueur() : "m";
  if (!dessin->Resultat_dessine())
    return {
        {-1, 10, 2, 1, Message_numero(1833) + " = " + Format_reel_compact(0, 3, p.noeuds.Abscisse(n) / fl) + " " + nl}};
  double v, r1, r2;
  // The return value tells how many rotations were read; r2 is written only when it is 2, next to
  // r1.
  const std::int32_t lus = p.Rotations_au_noeud(n, v, r1, r2);
  double fa = Unites ? Unites->Facteur_angle() : 1, ff = Unites ? Unites->Facteur_force() : 1,
         fm = Unites ? Unites->Facteur_moment() : 1;
  const std::string na = Unites ? Unites->Nom_angle() : "rad", nf = Unites ? Unites->Nom_force() : "N",
                    nm = Unites ? Unites->Nom_moment() : "N.m";
  std::string t = Message_numero(1202) + " = " + Format_reel_compact(0, 3, v / fl) + " " + nl + "     " +
                  Message_numero(1203) + " = " + Format_reel_compact(0, 5, r1 / fa) + " " + na;
  if (lus == 2) t += " , " + Format_reel_compact(0, 5, r2 / fa) + " " + na;
  std::string r;
  // A node may carry several supports, so their reactions are appended to one line.
  for (std::int32_t i = 1; i <= p.liaisons.nombre; ++i) {
    const auto* l = p.liaisons.Liaison(i);
    if (l->noeud != n) continue;
    if (l->code == 2 || l->code == 12 || l->code == 22 || l->code == 31)
      r += "RY = " + Format_reel_compact(0, 3, l->reaction_y / ff) + " " + nf + "      ";
    if (l->code == 6 || l->code == 16 || l->code == 26 || l->code == 31)
      r += "MZ = " + Format_reel_compact(0, 3, l->reaction_mz / fm) + " " + nm + "      ";
  }
  bool appui = false;
  // Tested apart from r, since a support such as code 50 adds no reaction text. Message 1566
  // appears only when no support refers to the node.
  for (std::int32_t i = 1; i <= p.liaisons.nombre; ++i) appui = appui || p.liaisons.Liaison(i)->noeud == n;
  return {{-1, 10, 2, 1, t}, {-1, 13, 2, 2, appui ? r : Message_numero(1566)}};
}

std::vector<TAnalyse_flexion::Case_sonde> TAnalyse_flexion::Cases_element() const {
  const TPoutre_droite& p = dessin->Poutre();
  const std::int32_t e = Element_designe;
  if (e < 1 || e > p.elements.nombre) return {};
  const auto* el = p.elements.Element(e);
  const std::string nl = Unites ? Unites->Nom_longueur() : "m", na = Unites ? Unites->Nom_angle() : "rad",
                    nf = Unites ? Unites->Nom_force() : "N", nm = Unites ? Unites->Nom_moment() : "N.m";
  const double fl = F_longueur(), fa = Unites ? Unites->Facteur_angle() : 1, ff = Unites ? Unites->Facteur_force() : 1,
               fm = Unites ? Unites->Facteur_moment() : 1;
  std::vector<Case_sonde> cases;
  auto simple = [&](std::int32_t colonne, std::int32_t ligne, std::string texte) {
    cases.push_back({-1, 10, colonne, ligne, std::move(texte)});
  };
  auto bandeau = [&](std::int32_t ligne, std::string texte) { cases.push_back({4, 14, 1, ligne, std::move(texte)}); };
  if (dessin->Resultat_dessine()) {
    // Round-off beside the beam's largest value of a kind reads 0, as in the report.
    std::array<double, 4> plus_grand{};
    for (std::int32_t i = 1; i <= p.elements.nombre; ++i) {
      const auto* autre = p.elements.Element(i);
      for (int k = 0; k < 4; ++k) {
        plus_grand[k % 2] = std::max(plus_grand[k % 2], std::abs(autre->deplacements[k]));
        plus_grand[2 + k % 2] = std::max(plus_grand[2 + k % 2], std::abs(autre->efforts[k]));
      }
    }
    bandeau(1, " " + Message_numero(1202) + " - " + Message_numero(1203) + " [ " + nl + " , " + na + " ]");
    const auto& d = el->deplacements;
    const auto& f = el->efforts;
    for (int k = 0; k < 2; ++k) {
      const std::int32_t col = k == 0 ? 2 : 26;
      const std::string n = std::to_string(k == 0 ? el->noeud_1 : el->noeud_2);
      // Efforts at the first node change sign, so both ends are read in the same sense: stored
      // values of -500 and 500 both show as 500.
      const double signe = k == 0 ? -1 : 1;
      // Sans_residu runs before the division, because plus_grand is kept in stored units.
      simple(col, 2, "v [" + n + "] = " + Format_reel_compact(0, 6, Sans_residu(d[2 * k], plus_grand[0]) / fl));
      simple(col, 3, "rot [" + n + "] = " + Format_reel_compact(0, 6, Sans_residu(d[2 * k + 1], plus_grand[1]) / fa));
      simple(col, 5,
             "TY [" + n + "] = " + Format_reel_compact(0, 2, Sans_residu(signe * f[2 * k], plus_grand[2]) / ff));
      simple(col, 6,
             "MfZ [" + n + "] = " + Format_reel_compact(0, 2, Sans_residu(signe * f[2 * k + 1], plus_grand[3]) / fm));
    }
    bandeau(4, " " + Message_numero(977) + " - " + Message_numero(978) + " [ " + nf + " , " + nm + " ]");
    return cases;
  }
  bandeau(1, " " + Message_numero(1071) + " : ");
  const TSection* s = p.sections.Section(el->section);
  if (s && s->aire > 1e-10) {
    simple(2, 2, s->nom + "   " + s->designation);
    // The section and material figures use fixed units whatever the display settings: an area of
    // 0.00285 reads 28.5 cm2, and a modulus of 2.1e11 reads 210000 MPa.
    simple(2, 3, Message_numero(1075) + " = " + Format_reel_compact(0, 2, s->aire * 1e4) + " cm2");
    simple(2, 4, "IZ = " + Format_reel_compact(0, 2, s->inertie * 1e8) + " cm4 ");
    simple(2, 5, s->Texte_fibre('s'));
    simple(2, 6, s->Texte_fibre('i'));
  }
  const TMateriau& m = p.materiau;
  bandeau(7, " " + Message_numero(631) + " : ");
  simple(2, 8, m.nom);
  simple(2, 9, Message_numero(634) + " = " + Format_reel_compact(0, 0, m.Propriete(1) * 1e-6) + " MPa");
  simple(2, 10, Message_numero(636) + " = " + Format_reel_compact(0, 0, m.Propriete(3)) + " kg/m3");
  simple(2, 11, Message_numero(638) + " = " + Format_reel_compact(0, 0, m.Propriete(5) * 1e-6) + " MPa");
  return cases;
}
