// The result modes of the frame drawing: the deformed shape of a static
// study with its support reactions, mode shapes (still, in perspective with
// the sections, animated), per-element modal values, the diagrams along the
// beams; and the right click that opens the inspection window.

#include "frame/app/analyse_ossature.h"
#include "frame/app/dessin_ossature.h"
#include "frame/app/diagrammes_ossature.h"
#include "frame/app/fenetre_ossature.h"

#include "foundation/listes.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "frame/engine/charges.h"
#include "frame/engine/element_poutre.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/maillage_ossature.h"
#include "model/structure/combinaisons.h"
#include "model/ossature/deplacements.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/parametres_dessin.h"
#include "model/ossature/poutres.h"
#include "model/structure/reactions.h"
#include "model/ossature/ressorts.h"
#include "model/ossature/sections_poutres.h"
#include "shell/fenetre_principale.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace {

// Calls the given getter on the global unit settings. Without them the factor is 1.0, so a caption
// that divides or multiplies by it shows plain SI values.
double Facteur(double (TUnites::*f)() const) { return Unites ? (Unites->*f)() : 1.0; }
// The fallback name has to be the SI unit that goes with Facteur's 1.0, such as "N" or "Pa", or a
// caption would pair a number with the wrong unit.
std::string Nom(std::string (TUnites::*n)() const, const char* defaut) {
  return Unites ? (Unites->*n)() : std::string(defaut);
}

}  // namespace

// Null when the parent is not a frame window, so the callers test the result before using it.
TFenetre_ossature* TDessin_ossature::Fenetre() const { return dynamic_cast<TFenetre_ossature*>(parent); }

// The right click is taken first and so reaches Clic during an animation too. While one runs, a
// left click or Escape is consumed here and raises fin_animation, which Animer_mode tests between
// frames; other messages go to the base window.
void TDessin_ossature::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_RBUTTONDOWN) {
    Clic(m);
    return;
  }
  if (animation && (m.Message == WM_LBUTTONDOWN || (m.Message == WM_KEYDOWN && m.WParam == VK_ESCAPE))) {
    fin_animation = true;
    return;
  }
  TFenetre_dessin::Traiter_message(m);
}

// Looks for a node under the pointer first and for a beam when no visible node is found, then
// sizes the inspection window for what was designated.
void TDessin_ossature::Clic(TMessage_fenetre& m) {
  if (m.Message != WM_RBUTTONDOWN || !Analyse) return;
  TFenetre_ossature* f = Fenetre();
  TOssature* o = Ossature_courante;
  if (!f || !o) return;
  // The two coordinates are signed 16-bit halves of LParam and can be negative while the mouse is
  // captured. Without the cast, -5 would be read as 65531.
  const std::int32_t px = static_cast<std::int16_t>(LOWORD(m.LParam));
  const std::int32_t py = static_cast<std::int16_t>(HIWORD(m.LParam));
  double u = 0, v = 0;
  Vers_monde(px, py, u, v);
  // Hidden before the search, so that a click on empty space closes the inspection window and
  // shows nothing new.
  f->Masquer_enfants();
  Analyse->Cacher();
  std::int32_t n = o->Noeuds->Noeud_proche(*this, u, v);
  // A hidden node counts as no node, which lets the beam search below run instead of ending the
  // click.
  if (n > 0 && !o->Noeuds->Noeud(n)->visible) n = 0;
  std::int32_t b = 0;
  if (n == 0) {
    b = o->Poutres->Poutre_proche(*this, u, v);
    if (b > 0 && !o->Poutres->Poutre(b)->visible) b = 0;
  }
  if (n == 0 && b == 0) return;
  Analyse->Effacer_selection();
  // From here one of the two numbers is positive and the other is 0; the size asked for below
  // depends on which.
  Analyse->Noeud_designe = n;
  Analyse->Element_designe = b;
  std::int32_t colonnes = 0, lignes = 0;
  TAnalyse_ossature::Taille(Mode, f->Etat_menu(), o->Type_de_probleme, n > 0, colonnes, lignes);
  // No columns means that this mode and selection have nothing to show, and the window stays
  // hidden.
  if (colonnes == 0) return;
  // Wider than its mode's size when a text would not fit, within the screen.
  const std::int32_t ecran = GetSystemMetrics(SM_CXSCREEN) / std::max(Largeur_caractere(), 1);
  // With a mode size of 40 columns and a screen of 1920 / 8 = 240, a text asking for 120 gives 120
  // and one asking for 300 gives 240. The screen limits the text's width, not the size set by the
  // mode.
  colonnes = std::max(colonnes, std::min(Analyse->Colonnes_listage(Mode), ecran));
  Analyse->Dimensionner(colonnes, lignes);
  // The selection can change while the size stays the same, so the repaint is asked for
  // explicitly.
  if (Analyse->handle) InvalidateRect(Analyse->handle, nullptr, TRUE);
}

// Returns true when Mode is one of the result views drawn here, even if the drawing stopped early
// for lack of data, and false when the view is not handled.
bool TDessin_ossature::Dessiner_resultats(HDC dc) {
  TFenetre_ossature* f = Fenetre();
  if (!f) return false;
  switch (Mode) {
    case 22:
      // Mode 22 serves two kinds of results: nature 3 gives the still mode shape with its
      // frequency title, the others the static deformed shape. Mode 37 reuses the same drawing
      // with the buckling title.
      if (f->Nature_resultats == 3) Dessiner_mode(dc, false);
      else Dessiner_deformee(dc);
      return true;
    case 37: Dessiner_mode(dc, true); return true;
    case 30:
    case 38: Dessiner_valeurs_modales(dc); return true;
    case 31: Animer_mode(dc); return true;
    // These modes share one method, which tests Mode again for its captions and double diagrams. A
    // mode added here also needs its values in Valeurs and its caption in Dessiner_diagramme.
    case 29:
    case 54:
    case 70:
    case 71:
    case 72:
    case 73:
    case 74: Dessiner_diagramme(dc); return true;
    default: return false;
  }
}

// ---------------------------------------------------------------- static study

void TDessin_ossature::Dessiner_deformee(HDC dc) {
  // The model and its deformed shape are used untested, so both must exist before this view is
  // chosen.
  TOssature& o = *Ossature_courante;
  const double h = Hauteur_caractere();
  const TDeformee& d = *o.Deformee;
  if (const TCombinaison* e = o.Etudes->Etude(d.Etude)) Texte_entier(dc, 151, Xmin + 80 * h, Ymin + 4 * h, e->Texte());
  o.Poutres->Dessiner(*this, dc, 132);
  Dessiner_ressorts(dc, 132);
  liaisons.Dessiner(*this, dc);
  // The loads of the study's cases, each times its factor, on the scales of
  // the largest of them; the case in use is put back after.
  Initialiser_maxima();
  // May be null. The load loops test it and then do nothing, while the reactions and the deformed
  // shape are still drawn.
  const TCombinaison* etude = o.Etudes->Etude(d.Etude);
  // cas is shared with the rest of the drawing and the loops below load other cases into it, hence
  // the number kept here.
  const std::int32_t en_cours = cas.Numero;
  // A first pass over all the cases settles the maxima before anything is drawn. With a single
  // pass, the first cases would be drawn on a smaller maximum than the last ones.
  for (std::int32_t i = 1; etude && i <= etude->Termes.nombre; ++i)
    if (cas.Charger(etude->Cas(i))) cas.Maxima(etude->Coefficient(i));
  // The reactions enter the same maximum as the loads, so that both kinds of arrows share one
  // scale and can be compared by eye.
  for (std::int32_t i = 1; i <= o.Reactions->nombre; ++i)
    Force_maximale = std::max(Force_maximale, o.Reactions->Reaction(i)->Force_resultante());
  for (std::int32_t i = 1; etude && i <= etude->Termes.nombre; ++i) {
    if (!cas.Charger(etude->Cas(i))) continue;
    for (std::int32_t k = 1; k <= cas.nombre; ++k) cas.Charge(k)->Dessiner(*this, dc);
  }
  // A number outside 1 to Nombre_de_cas names no case to load again, so it is left out.
  if (etude && en_cours >= 1 && en_cours <= o.Nombre_de_cas) cas.Charger(en_cours);
  Dessiner_reactions(dc);
  for (std::int32_t i = 1; i <= d.nombre; ++i) {
    const TVecteur_deformee& s = *d.Vecteur(i);
    // The deformed shape is held as segments already in drawing coordinates, and no projection is
    // applied here.
    Segment(dc, 154, s.X1, s.Y1, s.X2, s.Y2);
  }
}

// Relies on Force_maximale as Dessiner_deformee has just set it, and must therefore run after the
// pass that computes the maxima.
void TDessin_ossature::Dessiner_reactions(HDC dc) {
  TOssature& o = *Ossature_courante;
  const TReactions& r = *o.Reactions;
  const double h = Hauteur_caractere();
  // The largest force is 30 character heights long before projection: with a maximum of 5000 N, a
  // reaction of 2500 N gets 15. The floor avoids a division by zero when there is no force at all.
  const double k = 30 * h / std::max(Force_maximale, 1e-6);
  for (std::int32_t i = 1; i <= r.nombre; ++i) {
    const TReaction& re = *r.Reaction(i);
    const TNoeud_ossature* n = o.Noeuds->Noeud(re.Noeud);
    if (!n || !n->visible) continue;
    double u, v;
    n->Point_ecran(*this, u, v);
    // Near-zero resultants get no arrow, which would have no readable direction. The moment has
    // the same threshold below.
    if (re.Force_resultante() > 0.001) {
      double a, b;
      // The force is projected as a vector and added to the node's projected point, which works
      // because the projection is linear and has no offset.
      Repere->Projeter(k * re.Valeurs[0], k * re.Valeurs[1], k * re.Valeurs[2], a, b);
      Fleche_double(dc, 12, u, v, u + a, v + b, true);
    }
    if (re.Moment_resultant() > 0.001) {
      // The symbol has a fixed size and does not show the moment's magnitude. In a plane frame a
      // negative moment mirrors it: the angles 36 and 90 degrees become 144 and -90. The other
      // problem types keep the first form.
      const bool inverse = o.Type_de_probleme == TOssature::portique_plan && re.Valeurs[5] < 0;
      Symbole_encastrement(dc, 4, 12, u, v, 6 * h, inverse ? 4 * std::numbers::pi / 5 : std::numbers::pi / 5,
                           inverse ? -std::numbers::pi / 2 : std::numbers::pi / 2);
    }
  }
}

// ---------------------------------------------------------------- modes

std::string TDessin_ossature::Titre_mode(bool flambement) const {
  const TFenetre_ossature* f = Fenetre();
  const TOssature& o = *Ossature_courante;
  // Both titles print the same field, Frequence: without a unit for buckling, in Hz for vibration.
  // The mode number also comes from a different field of the window, and is 0 without a window.
  if (flambement)
    return Couper(Message_numero(1536), 80) + " - " + Couper(Message_numero(829), 80) +
           std::to_string(f ? f->Mode_flambement_visible : 0) + " - " + Couper(Message_numero(1538), 80) + " = " +
           Format_reel_compact(12, 3, o.Frequence);
  return Couper(Message_numero(829), 80) + std::to_string(f ? f->Etude_visible : 0) + "  : " +
         Couper(Message_numero(830), 80) + " = " + Format_reel_compact(9, 3, o.Frequence) + " Hz";
}

namespace {

// The mode's scale: the largest displacement drawn 15 screen units long at
// the reference zoom, the largest rotation turned by the angular setting.
void Facteurs_mode(const TOssature& o, double echelle_ref, double& kd, double& kr) {
  double D = 0, R = 0, r = 0;
  std::int32_t n;
  // The translations use the single maximum number 8, while the three rotation components, 4 to 6,
  // are compared by absolute value.
  o.Deplacements_maillage->Maximum(8, D, n);
  for (std::int32_t k = 4; k <= 6; ++k) {
    o.Deplacements_maillage->Maximum(k, r, n);
    R = std::max(R, std::fabs(r));
  }
  // The floors keep the divisions below finite for a mode without any translation or without any
  // rotation.
  D = std::max(std::fabs(D), 1e-8);
  R = std::max(R, 1e-10);
  // This is a third of the full amplitude; callers multiply it by up to 3. With D = 0.02, a screen
  // factor of 1 and a reference zoom of 100, kd = 5 / 0.02 / 100 = 2.5, and 3 * 2.5 * 0.02 * 100
  // gives 15.
  kd = 5 * Facteur_ecran() / D / (echelle_ref > 0 ? echelle_ref : 1);
  // With a setting of 10 degrees and a largest rotation of 0.05 rad, kr is 0.1745 / 0.05 = 3.49,
  // so that rotation is drawn as 10 degrees.
  kr = o.Parametres_dessin->Echelle_deformee_angulaire * std::numbers::pi / 180 / R;
}

}  // namespace

// Turns the beam's local frame about its axis by the scaled twist less alpha. kr yields radians,
// so alpha must be in radians too.
void Repere_section_deformee(const TPoutre& p, double kr, double torsion, double alpha, double (&R)[9]) {
  p.Repere_local(R, kr * torsion - alpha);
}

// Displacements are stored by node of the calculation mesh, not of the model, so the mesh is
// rebuilt and drawn element by element. The flambement flag changes nothing but the title.
void TDessin_ossature::Dessiner_mode(HDC dc, bool flambement) {
  TOssature& o = *Ossature_courante;
  // The sections may have changed since the logos were last drawn.
  Calculer_logo_maximum();
  const double h = Hauteur_caractere();
  Texte_entier(dc, 151, Xmin + 40 * h, Ymin + 4 * h, Majuscules_sans_accents(Titre_mode(flambement)));
  double kd, kr;
  Facteurs_mode(o, Echelle_ref, kd, kr);
  liaisons.Dessiner(*this, dc);
  TMaillage_ossature maillage(&o);
  if (!maillage.Reconstruire_noeuds()) return;
  const TDeplacements_maillage& d = *o.Deplacements_maillage;
  // Gathers the position, translation and rotation of a mesh node. For an absent node it returns
  // false and leaves p unset, so the element must then be skipped.
  auto place = [&](std::int32_t noeud, double(&p)[3], double(&t)[3], double(&r)[3]) {
    const TNoeud_calcul* c = maillage.Noeuds->Noeud(noeud);
    t[0] = t[1] = t[2] = r[0] = r[1] = r[2] = 0;
    if (!c) return false;
    d.Noeud(noeud, t, r);
    p[0] = c->x;
    p[1] = c->y;
    p[2] = c->z;
    return true;
  };
  for (std::int32_t i = 1; i <= maillage.Elements->nombre; ++i) {
    const TElement_ossature& e = *maillage.Elements->Element(i);
    // An element of code code_resl belongs to no beam: p stays null and there is no visibility to
    // test. It is drawn and left by the continue below, before p is used.
    const TPoutre* p = e.code != code_resl ? o.Poutres->Poutre(e.numero) : nullptr;
    if (e.code != code_resl && (!p || !p->visible)) continue;
    double P1[3], P2[3], t1[3], t2[3], r1[3], r2[3];
    if (!place(e.noeud_1, P1, t1, r1) || !place(e.noeud_2, P2, t2, r2)) continue;
    double u1, v1, u2, v2;
    // The amplitude 3 equals the outer images of the animation, so the still view shows the same
    // extreme shape.
    Repere->Projeter(P1[0] + 3 * kd * t1[0], P1[1] + 3 * kd * t1[1], P1[2] + 3 * kd * t1[2], u1, v1);
    Repere->Projeter(P2[0] + 3 * kd * t2[0], P2[1] + 3 * kd * t2[1], P2[2] + 3 * kd * t2[2], u2, v2);
    if (e.code == code_resl) {
      Symbole_appui(dc, 151, u1, v1, u2, v2, 3 * h);
      continue;
    }
    Segment(dc, 154, u1, v1, u2, v2);
    if (o.Type_de_probleme == TOssature::portique_plan || !o.Parametres_dessin->Sections_visibles) continue;
    TSection_poutre* s = p->Section >= 1 ? o.Sections->Section(p->Section) : nullptr;
    if (!s || s->Geometrie->Nombre_lignes() == 0) continue;
    const double L = p->Longueur();
    // One section stands for the whole element, taken at its middle as a fraction of the beam:
    // from 2 m to 3 m on a beam of 10 m, 0.25. A beam of no length uses 0.5.
    TSection_droite* g = s->Geometrie_en(L > 0 ? 0.5 * (e.abscisse_1 + e.abscisse_2) / L : 0.5);
    if (!g) continue;
    double c[3];
    p->Cosinus_directeurs(c[0], c[1], c[2]);
    // The twist is the mean rotation of the two ends projected on the beam's axis; the bending
    // part of the rotations is dropped.
    const double torsion = 0.5 * ((r1[0] + r2[0]) * c[0] + (r1[1] + r2[1]) * c[1] + (r1[2] + r2[2]) * c[2]);
    double R[9];
    Repere_section_deformee(*p, kr, torsion, s->Propriete_en(14, 0), R);
    // Midpoint of the two displaced ends: the mean of 3 * kd * t1 and 3 * kd * t2 is 1.5 * kd *
    // (t1 + t2). The section therefore sits on the segment drawn above.
    const double centre[3] = {0.5 * (P1[0] + P2[0]) + 1.5 * kd * (t1[0] + t2[0]),
                              0.5 * (P1[1] + P2[1]) + 1.5 * kd * (t1[1] + t2[1]),
                              0.5 * (P1[2] + P2[2]) + 1.5 * kd * (t1[2] + t2[2])};
    Dessiner_section_en_perspective(*this, dc, R, centre, *g);
  }
}

// Draws one constant value per mesh element as a rectangle standing on the beam along its local y
// axis. The values are read by element number, so the rebuilt mesh must number its elements as the
// one that produced the file.
void TDessin_ossature::Dessiner_valeurs_modales(HDC dc) {
  TOssature& o = *Ossature_courante;
  const TFenetre_ossature* f = Fenetre();
  const double h = Hauteur_caractere();
  Texte_entier(dc, 151, Xmin + 40 * h, Ymin + 4 * h,
               Couper(Message_numero(829) + std::to_string(f ? f->Etude_visible : 0) + " - " +
                          Message_numero(Mode == 30 ? 833 : 834),
                      80));
  // A value of 100 is drawn Echelle_effort character heights high; with a setting of 10, a value
  // of 50 gives 5.
  const double k = h * o.Parametres_dessin->Echelle_effort / 100;
  liaisons.Dessiner(*this, dc);
  TMaillage_ossature maillage(&o);
  const bool maille = maillage.Reconstruire_noeuds();
  // At least one place is reserved, so that an empty mesh does not ask for an array of size zero.
  TReels valeurs(std::max<std::int32_t>(maillage.Elements->nombre, 1));
  // The mode selects the file here and the title above; the two choices must stay in step.
  if (maille && valeurs.Lire_fichier(Nom_fichier_temporaire(Mode == 30 ? 13 : 14))) {
    for (std::int32_t i = 1; i <= maillage.Elements->nombre; ++i) {
      const TElement_ossature& e = *maillage.Elements->Element(i);
      if (e.code == code_resl) continue;
      const TPoutre* p = o.Poutres->Poutre(e.numero);
      const TNoeud_calcul* a = maillage.Noeuds->Noeud(e.noeud_1);
      const TNoeud_calcul* b = maillage.Noeuds->Noeud(e.noeud_2);
      if (!p || !p->visible || !a || !b) continue;
      double x[3], y[3], z[3];
      p->Axes_locaux(x, y, z);
      const double s = valeurs.Valeur(i) * k;
      const double d[3] = {y[0] * s, y[1] * s, y[2] * s};
      Segment_3d(dc, 101, a->x + d[0], a->y + d[1], a->z + d[2], a->x, a->y, a->z);
      Segment_3d(dc, 101, b->x, b->y, b->z, b->x + d[0], b->y + d[1], b->z + d[2]);
      Segment_3d(dc, 101, a->x + d[0], a->y + d[1], a->z + d[2], b->x + d[0], b->y + d[1], b->z + d[2]);
    }
  }
  // Drawn last, the beams lie over the foot of the rectangles, and they appear even when no value
  // could be read.
  o.Poutres->Dessiner(*this, dc, 151);
}

// Computes six images of the mode in pixels, then sweeps through them until stopped. The call does
// not return before that; messages are handled inside its own loop.
void TDessin_ossature::Animer_mode(HDC dc) {
  TOssature& o = *Ossature_courante;
  o.Poutres->Dessiner(*this, dc, 132);
  const double h = Hauteur_caractere();
  Texte_entier(dc, 101, Xmin + 40 * h, Ymin + 4 * h, Titre_mode(false));
  liaisons.Dessiner(*this, dc);
  // Without a visible window there is nothing to animate, and the drawing ends with the undeformed
  // beams, the title and the supports.
  if (!handle || !IsWindowVisible(handle)) return;
  double kd, kr;
  Facteurs_mode(o, Echelle_ref, kd, kr);
  TMaillage_ossature maillage(&o);
  if (!maillage.Reconstruire_noeuds()) return;
  const std::int32_t nn = maillage.Noeuds->nombre;
  // There is no image at rest: the step from -1 to 1 is twice the others, so the shape passes
  // fastest through the middle, as in an oscillation.
  const double amplitudes[6] = {-3, -2, -1, 1, 2, 3};
  std::vector<TEntiers> X, Y;
  for (double a : amplitudes) {
    // The pixels are appended in node order, so Valeur(i) later gives node i. Projecting
    // everything beforehand leaves nothing but lines to draw in the loop.
    X.emplace_back(nn + 1);
    Y.emplace_back(nn + 1);
    for (std::int32_t i = 1; i <= nn; ++i) {
      const TNoeud_calcul& c = *maillage.Noeuds->Noeud(i);
      double t[3], r[3], u, v;
      o.Deplacements_maillage->Noeud(i, t, r);
      Repere->Projeter(c.x + a * kd * t[0], c.y + a * kd * t[1], c.z + a * kd * t[2], u, v);
      std::int32_t px, py;
      Vers_ecran(u, v, px, py);
      X.back().Ajouter(px);
      Y.back().Ajouter(py);
    }
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> traits;
  for (std::int32_t i = 1; i <= maillage.Elements->nombre; ++i) {
    const TElement_ossature& e = *maillage.Elements->Element(i);
    const TPoutre* p = e.code != code_resl ? o.Poutres->Poutre(e.numero) : nullptr;
    if (p && !p->visible) continue;
    // Node numbers index the pixel lists directly at every frame, so an element with an end
    // outside 1 to nn is left out here, once.
    if (e.noeud_1 >= 1 && e.noeud_1 <= nn && e.noeud_2 >= 1 && e.noeud_2 <= nn)
      traits.emplace_back(e.noeud_1, e.noeud_2);
  }
  auto image = [&](std::size_t j) {
    for (auto [a, b] : traits) Ligne_pixels(dc, 15, X[j].Valeur(a), Y[j].Valeur(a), X[j].Valeur(b), Y[j].Valeur(b));
  };
  // In XOR drawing a second pass over the same lines restores what was beneath them, so no frame
  // needs the background redrawn.
  SetROP2(dc, R2_XORPEN);
  // The loop expects one image to be on the screen already, because each step begins by erasing
  // the one it leaves.
  image(0);
  Capturer_souris();
  if (TFenetre_principale* f = Fenetre()) f->Ecrire_message(Message_numero(154));
  TBoucle_imbriquee boucle;
  Vider_clics();
  animation = true;
  // The click that ended an earlier animation left this flag true, and it would stop the new one
  // before its first step.
  fin_animation = false;
  const auto pause = std::chrono::milliseconds(30);
  const std::int32_t mode_anime = Mode;
  // A window closing ends the animation, the close coming after it; so does
  // another view chosen meanwhile, drawn once the animation is over.
  auto finie = [&] {
    return fin_animation || Mode != mode_anime || TBoucle_imbriquee::Interrompue() || !IsWindow(handle);
  };
  // The user's commands are taken at every frame, not once a sweep.
  auto pas = [&](std::size_t j, std::size_t k) {
    // Drawing image j again erases it, and image k takes its place. Swapping j and k between the
    // sweeps keeps exactly one image on the screen after each step.
    image(j);
    image(k);
    std::this_thread::sleep_for(pause);
    Traiter_un_message();
  };
  while (!finie()) {
    // The first sweep ends on image 5, where the second starts, and the second ends on image 0,
    // ready for the next round. That is ten frames, at least 300 ms. Stopping at j = 1 also keeps
    // the unsigned index from wrapping.
    for (std::size_t j = 0; j + 1 < 6 && !finie(); ++j) pas(j, j + 1);
    for (std::size_t j = 5; j >= 1 && !finie(); --j) pas(j, j - 1);
  }
  animation = false;
  Liberer_souris();
  // Back to plain drawing, or whatever is drawn next in this context would be combined with the
  // pixels beneath it.
  SetROP2(dc, R2_COPYPEN);
  if (TFenetre_principale* f = Fenetre()) f->Ecrire_message("");
  // The messages handled during the animation may have destroyed the window, hence the test on the
  // handle.
  if (Mode != mode_anime && IsWindow(handle)) InvalidateRect(handle, nullptr, TRUE);
}

// ---------------------------------------------------------------- diagrams

void TDessin_ossature::Dessiner_diagramme(HDC dc) {
  TOssature& o = *Ossature_courante;
  const std::int32_t filtre = o.Parametres_dessin->Filtre_section;
  TDiagramme d;
  // False means no values to draw: the beams and the captions still appear, without diagrams or
  // the mark of the maximum.
  const bool dessine = Calculer_diagramme(o, Mode, filtre, d);
  const double h = Hauteur_caractere();
  const std::int32_t type = o.Type_de_probleme;
  // Character sizes in pixels divided by the zoom, so that the captions keep the same size on the
  // screen. The :: picks the global function instead of the member used for h.
  const double cw = 0.6 * Largeur_caractere() / Echelle, ch = 0.6 * ::Hauteur_caractere() / Echelle;
  if (dessine) {
    // The extreme value gets Echelle_effort character heights. It cannot be zero here, since
    // Calculer_diagramme returns false below 1e-10.
    double ks = h * o.Parametres_dessin->Echelle_effort / d.extreme;
    const bool double_diagramme = type == TOssature::portique_spatial && (Mode == 70 || Mode == 72);
    // The whole diagram inside the drawing area, above the captions: the
    // scale shrinks until no ordinate drawn from a point of a beam in view
    // reaches past an edge.
    {
      const double marge = 2 / Echelle;
      const double gauche = Xmin + marge, droite = Xmax - marge, haut = Ymax - marge;
      // The lower limit leaves room for the captions, which rise one line higher when the section
      // filter is written.
      const double bas = Ymin + (filtre != 0 ? 5 : 4) * ch + marge;
      // Solves p + d * ks = edge for the scale: with p = 8, an edge at 10 and d = 0.5, ks may not
      // exceed 4. A zero d sets no limit. This d is a projected ordinate and hides the diagram d.
      auto borner = [&ks](double p, double d, double b1, double b2) {
        if (d > 0) ks = std::min(ks, (b2 - p) / d);
        if (d < 0) ks = std::min(ks, (b1 - p) / d);
      };
      for (const TDiagramme_poutre& q : d.poutres) {
        const TPoutre& p = *o.Poutres->Poutre(q.poutre);
        double O[3], x[3], y[3], z[3];
        p.Origine(O[0], O[1], O[2]);
        p.Axes_locaux(x, y, z);
        auto ordonnees = [&](const std::vector<double>& v, const double(&axe)[3]) {
          for (std::size_t k = 0; k < v.size() && k < q.x.size(); ++k) {
            double pu, pv, du, dv;
            Repere->Projeter(O[0] + q.x[k] * x[0], O[1] + q.x[k] * x[1], O[2] + q.x[k] * x[2], pu, pv);
            // A point out of view must not limit the scale: it may lie beyond an edge already,
            // which would give a negative ks.
            if (pu < gauche || pu > droite || pv < bas || pv > haut) continue;
            Repere->Projeter(axe[0] * v[k], axe[1] * v[k], axe[2] * v[k], du, dv);
            borner(pu, du, gauche, droite);
            borner(pv, dv, bas, haut);
          }
        };
        if (double_diagramme) {
          ordonnees(q.v, y);
          ordonnees(q.w, z);
        } else {
          // Has to pick the same component as seule below, or the scale would be fitted to values
          // that are not drawn.
          ordonnees((Mode == 70 && !double_diagramme) ? q.w : q.v, y);
        }
      }
    }
    for (const TDiagramme_poutre& q : d.poutres) {
      const TPoutre& p = *o.Poutres->Poutre(q.poutre);
      double O[3], x[3], y[3], z[3];
      p.Origine(O[0], O[1], O[2]);
      p.Axes_locaux(x, y, z);
      auto point = [&](std::size_t k, const double(&axe)[3], double valeur, double(&P)[3], double(&Q)[3]) {
        // P is the station on the beam's axis and Q the tip of its ordinate at the final scale.
        for (int j = 0; j < 3; ++j) {
          P[j] = O[j] + q.x[k] * x[j];
          Q[j] = P[j] + axe[j] * valeur * ks;
        }
      };
      const std::vector<double>& seule = (Mode == 70 && !double_diagramme) ? q.w : q.v;
      auto diagramme = [&](const std::vector<double>& v, const double(&axe)[3], std::int32_t contour, bool signe) {
        for (std::size_t k = 0; k < v.size(); ++k) {
          double P[3], Q[3];
          point(k, axe, v[k], P, Q);
          // A single diagram colours each ordinate by its sign, 101 above zero and 121 otherwise.
          // A double one needs colour to tell its two components apart, so both keep one colour
          // each, the same as in the legend below.
          const std::int32_t ordonnee = signe ? (v[k] > 0 ? 101 : 121) : contour;
          Segment_3d(dc, ordonnee, P[0], P[1], P[2], Q[0], Q[1], Q[2]);
          if (k + 1 < v.size()) {
            double P2[3], Q2[3];
            point(k + 1, axe, v[k + 1], P2, Q2);
            Segment_3d(dc, contour, Q[0], Q[1], Q[2], Q2[0], Q2[1], Q2[2]);
          }
        }
      };
      if (double_diagramme) {
        diagramme(q.v, y, 131, false);
        diagramme(q.w, z, 101, false);
      } else {
        diagramme(seule, y, 131, true);
      }
    }
  }
  o.Poutres->Dessiner(*this, dc, 154);
  // Captions.
  const double ff = Facteur(&TUnites::Facteur_force), fm = Facteur(&TUnites::Facteur_moment);
  const std::string uf = Nom(&TUnites::Nom_force, "N"), um = Nom(&TUnites::Nom_moment, "N.m");
  auto V = [](double v) { return Format_reel_compact(10, 2, v); };
  std::string ligne;
  switch (Mode) {
    case 71: ligne = Message_numero(465) + " : max N = " + V(d.max_v / ff) + " " + uf; break;
    case 72:
      ligne = Message_numero(466) + " : max TY = " + V(d.max_v / ff) + " " + uf;
      if (type == TOssature::portique_spatial) ligne += " - max TZ = " + V(d.max_w / ff) + " " + uf;
      break;
    case 70:
      ligne = Message_numero(468) + " : ";
      if (type == TOssature::portique_spatial) ligne += "max MFY = " + V(d.max_v / fm) + " " + um + " - ";
      // A spatial frame names its two moments separately, v then w. The other types have one
      // caption, which takes the larger of the two components.
      ligne += "max MFZ = " + V((type == TOssature::portique_spatial ? d.max_w : std::max(d.max_v, d.max_w)) / fm) +
               " " + um;
      break;
    case 73: ligne = Message_numero(467) + " : max MX = " + V(d.max_v / fm) + " " + um; break;
    case 54:
      ligne = Message_numero(8800) + " : max = " + V(d.max_v / Facteur(&TUnites::Facteur_contrainte)) + " " +
              Nom(&TUnites::Nom_contrainte, "Pa");
      break;
    case 74:
      ligne = Message_numero(8801) + " : max = " + V(d.max_v / Facteur(&TUnites::Facteur_contrainte)) + " " +
              Nom(&TUnites::Nom_contrainte, "Pa");
      break;
    case 29:
      // Multiplied where the other captions divide, because the length is in the denominator: with
      // a factor of 0.001 for mm, 50 J/m reads 0.05 J/mm.
      ligne = Message_numero(8802) + " : max = " + V(d.max_v * Facteur(&TUnites::Facteur_longueur)) + " J/" +
              Nom(&TUnites::Nom_longueur, "m");
      break;
    default: break;
  }
  Texte(dc, 151, Xmin + 20 * cw, Ymin + 2.5 * ch, 0, ch, cw, ligne);
  if ((Mode == 72 || Mode == 70) && type != TOssature::portique_plan) {
    Texte(dc, 131, Xmax - 6 * cw, Ymin + 3 * ch, 0, ch, cw, Mode == 72 ? "TY" : "MfY");
    Texte(dc, 101, Xmax - 6 * cw, Ymin + ch, 0, ch, cw, Mode == 72 ? "TZ" : "MfZ");
  }
  // The extreme also counts hidden beams, so dessine can be true with no beam drawn; poutre_max is
  // then 0 and there is no point to mark.
  if (dessine && d.poutre_max > 0) {
    const double fl = Facteur(&TUnites::Facteur_longueur);
    Texte(dc, 151, Xmin + 20 * cw, Ymin + ch, 0, ch, cw,
          "max : " + Message_numero(777) + " " + std::to_string(d.poutre_max) +
              " - X = " + Format_reel_compact(12, 2, d.abscisse_max / fl) + " " + Nom(&TUnites::Nom_longueur, "m"));
    double X, Y, Z, u, v;
    // The mark is set on the beam's axis at the abscissa of the maximum, not at the tip of the
    // ordinate.
    o.Poutres->Poutre(d.poutre_max)->Point_a_abscisse(d.abscisse_max, X, Y, Z);
    Repere->Projeter(X, Y, Z, u, v);
    Marque_carree(dc, 144, u, v, 3 * h);
  }
  if (filtre != 0)
    Texte(dc, 151, Xmin + 20 * cw, Ymin + 4 * ch, 0, ch, cw, Message_numero(1071) + " " + std::to_string(filtre));
}
