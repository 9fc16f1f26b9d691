// The elasticity drawing: model views with supports and loads, deformed
// and mode shapes, reactions, displacement arrows; its probe; the status
// bar and the two command bars.

#include "plane/app/dessin_elasticite.h"

#include "foundation/outils_graphiques.h"
#include "foundation/controles.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "model/structure/combinaisons.h"
#include "model/maillage/contours_maillage.h"
#include "model/maillage/elements_maillage.h"
#include "model/structure/materiaux.h"
#include "model/structure/reactions.h"
#include "plane/app/barres_module.h"
#include "plane/app/fenetre_elasticite.h"
#include "plane/app/menu_elasticite.h"
#include "plane/app/resultats_module.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/masses.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "platform/test/script.h"
#include "plane/app/commandes_elasticite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

using module_plan::Facteur;
using module_plan::Nom;

// The first two values of every node's record, from 1 (index 0 unused).
void Deux_valeurs_nodales(TFichier_resultats& R, std::int32_t n, std::vector<double>& u, std::vector<double>& v) {
  // Both arrays are sized and zeroed before the file is opened, so callers may index 1 to n
  // whatever happens. A file that will not open, one holding fewer nodes than the mesh, or a
  // record that cannot be read simply leaves zeros, which are drawn as no displacement.
  u.assign(static_cast<std::size_t>(n) + 1, 0.0);
  v.assign(static_cast<std::size_t>(n) + 1, 0.0);
  if (!R.Ouvrir()) return;
  for (std::int32_t i = 1; i <= n && i <= R.Nombre_noeuds; ++i)
    if (auto r = R.Lire_noeud(i)) {
      u[static_cast<std::size_t>(i)] = r->V[0];
      v[static_cast<std::size_t>(i)] = r->V[1];
    }
  R.Fermer();
}

}  // namespace

// ---------------------------------------------------------------- drawing

TDessin_elasticite::TDessin_elasticite(TFenetre_elasticite* fenetre)
    : TDessin_structure_plane(fenetre, fenetre->Structure.get()), Fenetre(fenetre) {
  // The probe keeps a pointer back to this drawing and reads the mode, the structure and the loads
  // through it, so it works on live data and needs the drawing to outlive it.
  Sonde = new TAnalyse_elasticite(this);
}

void TDessin_elasticite::Traiter_message(TMessage_fenetre& m) {
  // A right click is consumed here to pick something for the probe; the base class does not see
  // it. Other messages go on unchanged.
  if (m.Message == WM_RBUTTONDOWN) {
    Designer(m);
    return;
  }
  TDessin_structure_plane::Traiter_message(m);
}

void TDessin_elasticite::Points(HDC dc) {
  const double h = Hauteur_caractere();
  for (std::int32_t i = 1; i <= Structure->Points_a_mailler->nombre; ++i) {
    const TPoint_a_mailler* p = Structure->Points_a_mailler->Point(i);
    Croix(dc, 151, p->x, p->y, h);
  }
}

void TDessin_elasticite::Liaisons(HDC dc) { Fenetre->Liaisons->Dessiner(*this, dc); }

// Draws whichever load case is loaded in the window's shared case object. Deformee relies on this
// by loading one case after another and calling this method each time.
void TDessin_elasticite::Charges(HDC dc) { Fenetre->Cas->Dessiner(*this, dc); }

// Draws the outline at rest, then moves the mesh nodes themselves and draws supports, outline and
// loads again, so the ordinary drawing methods serve for the deformed shape without knowing about
// it.
void TDessin_elasticite::Deformee(HDC dc, bool echelle_reelle) {
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  const std::int32_t n = Noeuds->Nombre_total();
  std::vector<double> u, v;
  Deux_valeurs_nodales(R, n, u, v);
  Structure->contours->Dessiner(*this, dc, 132);
  // Must stand before the nodes are moved: their coordinates are overwritten in place below, and
  // no other statement of this method puts them back.
  Noeuds_gardes garde(Noeuds);
  double d = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    d = std::max({d, std::fabs(u[static_cast<std::size_t>(i)]), std::fabs(v[static_cast<std::size_t>(i)])});
  // A structure that hardly moves would give a division by almost zero and a huge scale; with 1
  // instead, the shape stays practically at rest.
  if (d <= 1e-10) d = 1;
  // In the fitted case the largest single component, not the largest vector, sets the scale. If d
  // is 0.002 and the target length 6 * Facteur_ecran() / Echelle_ref comes to 0.1, a is 50 and
  // that component is drawn 0.1 long. In the real-scale case the factor is that of the length unit
  // and does not depend on d.
  const double a = echelle_reelle ? Facteur(&TUnites::Facteur_longueur) : 6 * Facteur_ecran() / Echelle_ref / d;
  for (std::int32_t i = 1; i <= n; ++i) {
    TNoeud* p = Noeuds->Noeud(i);
    p->Definir_coordonnees(p->x + a * u[static_cast<std::size_t>(i)], p->y + a * v[static_cast<std::size_t>(i)]);
  }
  // From here on everything is drawn with the nodes in their displaced positions.
  Liaisons(dc);
  Structure->contours->Dessiner(*this, dc, 151);
  // The loads of the study shown, case by case.
  const std::int32_t k = Fenetre->Numero_resultat;
  if (const TCombinaison* etude = Structure->Etudes->Etude(k); etude != nullptr) {
    TCas_de_charges_elasticite& cas = *Fenetre->Cas;
    // The loop below loads the terms' cases into the case object shared with the rest of the
    // window, so the number of the case being edited is kept to load it again afterwards. The
    // terms are counted from 0, unlike the nodes and reactions, which are counted from 1.
    const std::int32_t courant = cas.numero;
    for (std::int32_t j = 0; j < etude->Termes.nombre; ++j) {
      cas.Charger_cas(etude->Termes.cas[j]);
      Charges(dc);
    }
    // Puts the user's case back; the range test avoids asking for a case number the structure does
    // not have.
    if (courant >= 1 && courant <= Structure->Nombre_de_cas) cas.Charger_cas(courant);
    const double h = Hauteur_caractere();
    // Right of the axis symbol of the lower left corner.
    Texte(dc, 151, Xmin + 16 * h, Ymin + 3 * h, 0, 3 * h, 1.8 * h, etude->Texte());
  }
}

void TDessin_elasticite::Legende_mode(HDC dc) {
  const double h = Hauteur_caractere();
  // The mode number comes from the window and the frequency from the structure, so both must stand
  // for the same mode when the caption is drawn.
  const std::string t = Majuscules_sans_accents(Message_numero(829)) + Entier_en_texte_court(Fenetre->Numero_resultat) +
                        "   " + Majuscules_sans_accents(Message_numero(830)) + " = " +
                        Format_reel_compact(0, 3, Structure->Frequence) + " Hz";
  Texte(dc, 151, Xmin + 16 * h, Ymin + 4 * h, 0, 3 * h, 1.8 * h, t);
}

// Has two paths after a common start. The still one moves the nodes and draws a single shape; the
// animated one leaves the nodes alone, works on precomputed pixels and runs its own message loop,
// returning when the animation is over.
void TDessin_elasticite::Mode_propre(HDC dc, bool anime) {
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  const std::int32_t n = Noeuds->Nombre_total();
  std::vector<double> u, v;
  Deux_valeurs_nodales(R, n, u, v);
  Noeuds_gardes garde(Noeuds);
  Structure->contours->Dessiner(*this, dc, 132);
  double m = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    m = std::max({m, std::fabs(u[static_cast<std::size_t>(i)]), std::fabs(v[static_cast<std::size_t>(i)])});
  // Avoids dividing by a vanishing maximum when no node moves.
  if (m < 1e-10) m = 1;
  const double h = Hauteur_caractere();
  // Supports are drawn before any node is moved, so they stay at their rest positions, unlike in
  // Deformee.
  Liaisons(dc);
  Legende_mode(dc);
  // A paint that comes while the animation runs draws the still shape.
  if (!anime || animation_en_cours) {
    // The largest component is drawn six character heights long. With h = 2 and m = 0.5, a is 24
    // and 0.5 becomes 12, which is 6 h.
    const double a = 6 * h / m;
    for (std::int32_t i = 1; i <= n; ++i) {
      TNoeud* p = Noeuds->Noeud(i);
      p->Definir_coordonnees(p->x + a * u[static_cast<std::size_t>(i)], p->y + a * v[static_cast<std::size_t>(i)]);
    }
    Structure->contours->Dessiner(*this, dc, 151);
    return;
  }
  // Six frames of the outer sides, swept back and forth in exclusive-or
  // until a left click.
  const double a = 3 * h / m;
  const std::unique_ptr<TSegments_exterieurs> cotes = Structure->contours->Cotes_exterieurs();
  // With no outer side there is nothing to animate. Leaving here is simple because the flag, the
  // pen mode and the mouse capture have not been touched yet.
  if (cotes == nullptr || cotes->nombre == 0) return;
  // The factors run from one extreme to the other without passing through 0, so the rest shape is
  // not one of the frames. As a is 3 h / m, the end frames move the largest component by 3 * 3 h =
  // 9 h, against 6 h in the still shape.
  const double facteurs[6] = {-3, -2, -1, 1, 2, 3};
  // Pixel positions are worked out once per frame and node, so the loop has only lines to draw.
  // The frames therefore keep the view scale in force when the animation starts.
  std::vector<std::vector<std::int32_t>> X(6), Y(6);
  for (int f = 0; f < 6; ++f) {
    X[f].assign(static_cast<std::size_t>(n) + 1, 0);
    Y[f].assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
      const TNoeud* p = Noeuds->Noeud(i);
      Vers_ecran(p->x + facteurs[f] * a * u[static_cast<std::size_t>(i)],
                 p->y + facteurs[f] * a * v[static_cast<std::size_t>(i)], X[f][static_cast<std::size_t>(i)],
                 Y[f][static_cast<std::size_t>(i)]);
    }
  }
  // Draws one frame in exclusive-or: a first call makes it appear and a second call with the same
  // frame wipes it, restoring the pixels beneath. Each frame drawn must therefore be drawn again
  // exactly once to vanish.
  auto tracer = [&](int f) {
    for (std::int32_t k = 1; k <= cotes->nombre; ++k) {
      const TSegment_element* c = cotes->Segment(k);
      const auto a1 = static_cast<std::size_t>(c->noeud_1), a2 = static_cast<std::size_t>(c->noeud_2);
      // The side's node numbers index arrays of n + 1 entries, so a side with an absent or
      // out-of-range node is skipped.
      if (a1 < 1 || a2 < 1 || a1 > static_cast<std::size_t>(n) || a2 > static_cast<std::size_t>(n)) continue;
      Ligne_pixels(dc, 15, X[f][a1], Y[f][a1], X[f][a2], Y[f][a2]);
    }
  };
  // Set before messages are dispatched: a paint arriving during the loop enters this method again,
  // and the flag sends it to the still path instead of starting a second nested animation.
  animation_en_cours = true;
  const int ancien = SetROP2(dc, R2_XORPEN);
  // Frame 0 must be on the screen once before the loop, since the first step of the sweep starts
  // by wiping it.
  tracer(0);
  // Mouse messages are directed to this window while the animation runs, so the click that ends it
  // is received even when the pointer is elsewhere in the application.
  SetCapture(handle);
  if (Fenetre->Barre_d_etat != nullptr) Fenetre->Barre_d_etat->Ecrire_premiere(Message_numero(154));
  MSG msg;
  // Throws away left clicks already queued for this window; one left over from before would stop
  // the animation at once.
  while (PeekMessageA(&msg, handle, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
  }
  TBoucle_imbriquee boucle;
  bool fini = false;
  const std::int32_t mode_anime = Mode;
  // A window closing ends the animation, the close coming after it; so does
  // another view chosen meanwhile, drawn once the animation is over.
  while (!fini && Mode == mode_anime && !TBoucle_imbriquee::Interrompue()) {
    // Each step wipes frame f and draws f + 1, so this line ends with frame 5 alone on the screen.
    // The next line walks back from 5 to 0, and a full sweep leaves frame 0 showing, as it found
    // it.
    for (int f = 0; f < 5; ++f) tracer(f), tracer(f + 1);
    for (int f = 5; f > 0; --f) tracer(f), tracer(f - 1);
    // Messages are handled between sweeps, so a click takes effect once the current back-and-forth
    // is complete. Messages of the whole thread are taken, which keeps menus and other windows
    // alive meanwhile.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_LBUTTONDOWN) fini = true;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    // A scripted run goes on with its next action after one sweep.
    if (kelm_plateforme::script::Script_en_cours()) fini = true;
  }
  const bool autre_vue = Mode != mode_anime;
  // Frame 0 is the one left by the last sweep, so drawing it once more removes it. If another view
  // was chosen, the whole window is repainted below instead.
  if (!autre_vue) tracer(0);
  ReleaseCapture();
  // The device context belongs to the caller, which goes on drawing the axes with it after the
  // animation; left in exclusive-or, those lines would come out in wrong colours.
  SetROP2(dc, ancien);
  // The dispatched messages may have destroyed the window, hence the check on the handle.
  if (autre_vue && IsWindow(handle)) InvalidateRect(handle, nullptr, TRUE);
  animation_en_cours = false;
}

void TDessin_elasticite::Reactions(HDC dc) {
  const TReactions& R = *Structure->Reactions;
  double m = 0;
  for (std::int32_t i = 1; i <= R.nombre; ++i)
    m = std::max(m, std::hypot(R.Reaction(i)->Valeurs[0], R.Reaction(i)->Valeurs[1]));
  // Covers both an empty list and reactions that are all zero, and keeps the scale below from
  // dividing by zero.
  if (m <= 0) return;
  // The longest arrow gets a fixed length and the others are in proportion. For reactions (3, 4)
  // and (0, 10), m is 10, so the first arrow is half as long as the second.
  const double s = 20 * Facteur_ecran() / Echelle_ref / m;
  for (std::int32_t i = 1; i <= R.nombre; ++i) {
    const TReaction* r = R.Reaction(i);
    // Reactions whose node number does not exist in the present mesh are passed over rather than
    // used to look up a node.
    if (r->Noeud < 1 || r->Noeud > Noeuds->Nombre_total()) continue;
    const TNoeud* n = Noeuds->Noeud(r->Noeud);
    // The arrow starts at the node minus the scaled force and ends on the node, so it points along
    // the reaction with its tip on the support.
    Fleche_double(dc, 12, n->x - s * r->Valeurs[0], n->y - s * r->Valeurs[1], n->x, n->y, true);
  }
}

void TDessin_elasticite::Fleches_deplacements(HDC dc) {
  Structure->contours->Dessiner(*this, dc, 151);
  const std::int32_t n = Noeuds->Nombre_total();
  std::vector<double> u, v;
  Deux_valeurs_nodales(*Structure->Resultats_nodaux, n, u, v);
  // Scale and arrows take account of the nodes inside the current view, so zooming in on a quiet
  // area enlarges its arrows instead of keeping them tiny beside a distant maximum.
  auto dans_vue = [&](const TNoeud* p) { return p->x >= Xmin && p->x <= Xmax && p->y >= Ymin && p->y <= Ymax; };
  double d = 0;
  for (std::int32_t i = 1; i <= n; ++i)
    if (const TNoeud* p = Noeuds->Noeud(i); p->Visible() && dans_vue(p))
      d = std::max(d, std::hypot(u[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(i)]));
  // With practically no displacement the maximum is replaced by 1 to keep the divisions below
  // valid, and the scale legend is left out, as it would show that made-up maximum.
  const bool nul = d < 1e-6;
  if (nul) d = 1;
  std::vector<double> normes(static_cast<std::size_t>(n) + 1, 0.0);
  for (std::int32_t i = 1; i <= n; ++i)
    if (const TNoeud* p = Noeuds->Noeud(i); dans_vue(p))
      normes[static_cast<std::size_t>(i)] = std::hypot(u[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(i)]);
  // r is the width of one of five equal colour bands between 0 and the maximum d; a turns a
  // displacement into a drawn length.
  const double r = d / 5, a = Echelle_vecteurs(normes, d, 9 * Hauteur_caractere(), 1);
  for (std::int32_t i = 1; i <= n; ++i) {
    const TNoeud* p = Noeuds->Noeud(i);
    if (!dans_vue(p)) continue;
    const double du = u[static_cast<std::size_t>(i)], dv = v[static_cast<std::size_t>(i)];
    const double q = std::hypot(du, dv) / r;
    // Compares the arrow's drawn length with a tenth of a unit at the current scale. This drops
    // arrows too short to see, including zero ones, which have no direction.
    if (a * std::hypot(du, dv) < 0.1 / Echelle) continue;
    // Picks the colour by band. With d = 10, r is 2; a displacement of 7 gives q = 3.5, so colour
    // 13, passed on the next line as code 131. A value exactly on a limit falls in the lower band.
    const std::int32_t c = q > 4 ? 12 : q > 3 ? 13 : q > 2 ? 14 : q > 1 ? 10 : 11;
    Cote_simple(dc, c * 10 + 1, p->x, p->y, p->x + a * du, p->y + a * dv);
  }
  const double h = Hauteur_caractere();
  // Right of the axis symbol of the lower left corner.
  Texte(dc, 151, Xmin + 16 * h, Ymin + 3 * h, 0, 3 * h, 1.8 * h, Majuscules_sans_accents(Message_numero(519)));
  // Without a chosen unit system the legend falls back to a factor of 1 and metres.
  if (!nul)
    Legende_vecteurs(dc, a, d, 1, Unites != nullptr ? Unites->Facteur_longueur() : 1,
                     Unites != nullptr ? Unites->Nom_longueur() : "m");
}

void TDessin_elasticite::Resultats_section(HDC dc) {
  const TResultat_section_droite& S = *Structure->Resultat_section;
  const double h = Hauteur_caractere();
  auto texte = [&](double x, double y, const std::string& t) { Texte(dc, 151, x, y, 0, 3 * h, 1.8 * h, t); };
  Structure->contours->Dessiner(*this, dc, 101);
  // The reference axes start at the origin of the model, ten character heights long, with their
  // names just beyond the tips at 13 h.
  Fleche_simple(dc, 151, 0, 0, 10 * h, 0);
  Fleche_simple(dc, 151, 0, 0, 0, 10 * h);
  texte(13 * h, 0, std::string(1, Structure->Nom_axe_1()));
  texte(0, 13 * h, std::string(1, Structure->Nom_axe_2()));
  // ANG is in radians and turns the Y and Z axes about the point AXE. Y points along (c, s) and Z
  // along (-s, c), a quarter turn further: for ANG = 0 they follow the two reference axes, and for
  // a quarter turn Y follows the second one.
  const double c = std::cos(S.ANG), s = std::sin(S.ANG);
  const double X = S.AXE[0], Y = S.AXE[1];
  Fleche_simple(dc, 151, X, Y, X + 30 * h * c, Y + 30 * h * s);
  Fleche_simple(dc, 151, X, Y, X - 30 * h * s, Y + 30 * h * c);
  texte(X + 33 * h * c, Y + 33 * h * s, "Y");
  texte(X - 33 * h * s, Y + 33 * h * c, "Z");
  Croix(dc, 114, S.CEN[0], S.CEN[1], h);
  texte(S.CEN[0] + h, S.CEN[1] + h, "C");
  // The inertia ellipse, dashed: semi-axis along Y from hfz, along Z from hfy.
  const double m = std::max(std::fabs(S.hfy), std::fabs(S.hfz));
  // When both values are zero there is no ellipse to draw, and dividing by m must be avoided.
  if (m > 0) {
    // The larger semi-axis is drawn 20 h long and the other in proportion. With hfy = 4 and hfz =
    // 2, a is 10 h along Y and b is 20 h along Z.
    const double a = 20 * h * std::fabs(S.hfz) / m, b = 20 * h * std::fabs(S.hfy) / m;
    double px[51], py[51];
    for (int k = 0; k <= 50; ++k) {
      // Each point is computed in the ellipse's own axes as (u, v), then turned by ANG and shifted
      // to AXE. The 51 points cover a full turn, the last falling on the first.
      const double t = k * 2 * std::numbers::pi / 50, u = a * std::cos(t), v = b * std::sin(t);
      px[k] = X + c * u - s * v;
      py[k] = Y + s * u + c * v;
    }
    // Joining every other pair of points, 1-2, 3-4 and so on up to 49-50, makes 25 dashes and
    // stays inside the arrays.
    for (int k = 1; k < 50; k += 2) Segment(dc, 131, px[k], py[k], px[k + 1], py[k + 1]);
  }
  texte(Xmin + 4 * h, Ymin + 3 * h, Message_numero(8789));
}

// Chooses the picture from Mode, leaves the views it does not treat to the base class, then lays
// the axes and local frames on top.
void TDessin_elasticite::Peindre(HDC dc) {
  HCURSOR curseur = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  // Leaving view 20 brings the initial scale back, and this has to happen before anything is
  // drawn. It depends on Mode_precedent being recorded at the end of each paint.
  if (Mode_precedent == 20 && Mode != 20) Echelle_initiale();
  TStructure_plane& s = *Structure;
  const bool modes = Fenetre->Etat_menu() == TMenu_elements_finis::resultats_modaux;
  switch (Mode) {
    case 1:
      // The view a model opens in: what holds it and what loads it too.
      TDessin_structure_plane::Peindre(dc);
      // Types 5 and 6 show thermal loads in place of supports and mechanical loads, and type 11
      // shows neither. The command bars switch off the matching commands for the same types.
      if (s.Type_de_probleme == 5 || s.Type_de_probleme == 6) {
        Fenetre->Charges_thermiques->Dessiner(*this, dc, s);
      } else if (s.Type_de_probleme != 11) {
        Liaisons(dc);
        Charges(dc);
      }
      break;
    case 8:
      s.limites_des_zones->Dessiner_toutes(*this, dc, 101);
      Noeuds->Dessiner_tous(*this, dc);
      Liaisons(dc);
      Points(dc);
      break;
    case 9: Fenetre->Charges_thermiques->Dessiner(*this, dc, s); break;
    case 91: Fenetre->Charges_transitoires->Dessiner(*this, dc, s); break;
    case 12:
      s.limites_des_zones->Dessiner_toutes(*this, dc, 101);
      Noeuds->Dessiner_tous(*this, dc);
      Points(dc);
      Charges(dc);
      break;
    case 13:
      s.contours->Dessiner(*this, dc, 151);
      Liaisons(dc);
      Charges(dc);
      break;
    case 15:
      s.contours->Dessiner(*this, dc, 151);
      Noeuds->Dessiner_tous(*this, dc);
      Liaisons(dc);
      Points(dc);
      break;
    case 22:
      // View 22 is shared: after a modal analysis it shows the still mode shape, otherwise the
      // deformed shape of the study.
      if (modes) Mode_propre(dc, false);
      else Deformee(dc, false);
      break;
    // This call returns only when the animation ends, so the axes and frames below are drawn after
    // it.
    case 31: Mode_propre(dc, true); break;
    case 36:
      s.contours->Dessiner(*this, dc, 151);
      Reactions(dc);
      break;
    case 39:
      Points(dc);
      Fleches_deplacements(dc);
      break;
    case 81: Resultats_section(dc); break;
    case 90: Deformee(dc, true); break;
    default: TDessin_structure_plane::Peindre(dc); break;
  }
  // The axes, symmetry lines and local frames over every picture but the iso-values and the section.
  if (Mode != 20 && Mode != 81) s.Dessiner_axes_et_symetries(*this, dc);
  if (Mode != 20 && Mode != 81) s.reperes->Dessiner(*this, dc, 121);
  Mode_precedent = Mode;
  SetCursor(curseur);
}

// Picks what lies under the pointer, stores it in the probe and sizes the probe for the text to
// come. The view decides which kinds of object can be picked; the probe's Lignes must cover the
// same views with texts that fit these sizes.
void TDessin_elasticite::Designer(TMessage_fenetre& m) {
  if (Sonde == nullptr) return;
  // The old pick is cleared first because the probe looks at the node, then the element, then the
  // limit; a node left over would hide a newly picked element.
  Sonde->Effacer_selection();
  double x = 0, y = 0;
  // Mouse coordinates are signed 16-bit values packed in LParam. Without the cast, a position of
  // -5 would be read as 65531.
  Vers_monde(static_cast<std::int16_t>(LOWORD(m.LParam)), static_cast<std::int16_t>(HIWORD(m.LParam)), x, y);
  const double t = Taille_symbole();
  // These three helpers store the number found in the probe and also return it, so a test such as
  // if (noeud()) both picks and tells whether something was found, 0 meaning nothing.
  auto noeud = [&] { return Sonde->Noeud_designe = Noeuds->Chercher(x, y, t); };
  auto element = [&] { return Sonde->Element_designe = Elements->Element_au_point(x, y); };
  auto limite = [&] {
    const TLimites_des_zones& Z = *Structure->limites_des_zones;
    Sonde->Limite_designee = Z.Segment_au_point(Sonde->Point_limite_1, Sonde->Point_limite_2, x, y, t);
    if (Sonde->Limite_designee > 0 && handle) {
      // The picked limit stands out until the next picture.
      HDC dc = GetDC(handle);
      Z.Element_de_limite(Sonde->Limite_designee)->Dessiner(*this, dc, 121);
      ReleaseDC(handle, dc);
    }
    return Sonde->Limite_designee;
  };
  std::int32_t colonnes = 0, lignes = 0;
  switch (Mode) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
      if (element()) colonnes = 44, lignes = 9;
      break;
    case 8:
      if (noeud()) colonnes = 40, lignes = 4;
      break;
    case 9:
    case 12:
    case 13:
    case 14:
      // The first hit wins and stops the search: a node is preferred to an element, and a zone
      // limit is looked for only when neither is found.
      if (noeud() || element() || limite()) {
        // Grown past 50 x 5 for the many or long lines of a loaded node.
        const std::vector<std::string> L = Sonde->Lignes();
        std::size_t large = 0;
        // Width is counted up to 80 characters because the probe's Peindre cuts its lines there. A
        // longest line of 60 gives 64 columns; one of 90 gives 84.
        for (const std::string& l : L) large = std::max(large, std::min<std::size_t>(l.size(), 80));
        colonnes = std::max<std::int32_t>(50, static_cast<std::int32_t>(large) + 4);
        // The first line goes into the title, so nine lines of text need eight rows.
        lignes = std::max<std::int32_t>(5, static_cast<std::int32_t>(L.size()) - 1);
      }
      break;
    case 22:
    case 36:
      if (noeud()) colonnes = 50, lignes = 6;
      break;
    // Wide enough for the flux and the principal stresses of a loaded part.
    case 27:
      if (noeud()) colonnes = 64, lignes = 5;
      break;
    case 24:
    case 39:
      if (noeud()) colonnes = 72, lignes = 12;
      break;
    default: break;
  }
  // No columns means that nothing was picked or that the view has no probe, so the probe window is
  // not resized or repainted.
  if (colonnes == 0) return;
  Sonde->Dimensionner(colonnes, lignes);
  // The repaint is asked for explicitly, so that a new pick is shown even when the size is the
  // same as before.
  if (Sonde->handle) InvalidateRect(Sonde->handle, nullptr, TRUE);
}

// ---------------------------------------------------------------- probe

TAnalyse_elasticite::TAnalyse_elasticite(TDessin_elasticite* dessin_) : TFenetre_analyse(dessin_), dessin(dessin_) {}

namespace {

// A temperature of the model (K) in the chosen unit.
double Temperature_affichee(double T) { return Unites != nullptr && Unites->code_temperature == 2 ? T - 273.15 : T; }

// Rows from 1: the row's text, the rows before it kept blank.
void Ecrire(std::vector<std::string>& L, std::size_t ligne, const std::string& texte) {
  // Growing the list fills the gap with empty strings: writing row 4 after the title alone gives
  // five entries, with rows 1 to 3 blank. Peindre skips blanks but keeps their place.
  if (L.size() <= ligne) L.resize(ligne + 1);
  L[ligne] = texte;
}

// Whether a load whose nodes are given applies to what the probe shows: a
// node among them, an element holding all of them, a zone limit running
// through all of them.
bool Sur_la_designation(const TStructure_plane& s, const TFenetre_analyse& sonde,
                        std::initializer_list<std::int32_t> noeuds) {
  // A 0 among the given nodes stands for an unused place and is ignored for elements and limits. A
  // load on nodes 4, 7 and 0 thus applies to an element holding 4 and 7. A picked node is above 0
  // and so cannot match an unused place.
  std::vector<std::int32_t> cible;
  if (sonde.Noeud_designe > 0) {
    return std::ranges::find(noeuds, sonde.Noeud_designe) != noeuds.end();
  }
  if (sonde.Element_designe > 0) {
    const TElement_maille* e = s.elements->Element(sonde.Element_designe);
    cible.assign(e->noeuds, e->noeuds + e->Nombre_de_noeuds());
  } else if (sonde.Limite_designee > 0 && sonde.Limite_designee <= s.limites_des_zones->nombre) {
    const TLimite_de_zone* l = s.limites_des_zones->Element_de_limite(sonde.Limite_designee);
    // The limit is followed node by node from its first one, so a load on any stretch of it is
    // recognised, not just one covering the whole limit.
    const std::unique_ptr<TEntiers> chaine = l->Noeuds(l->premier_noeud);
    for (std::int32_t k = 1; k <= chaine->nombre; ++k) cible.push_back(chaine->Valeur(k));
  } else {
    return false;
  }
  return std::ranges::all_of(noeuds,
                             [&](std::int32_t n) { return n == 0 || std::ranges::find(cible, n) != cible.end(); });
}

}  // namespace

void TAnalyse_elasticite::Charges_thermiques(std::vector<std::string>& L) const {
  using T = TCharge_thermique;
  const TStructure_plane& s = *dessin->Structure;
  const TCharges_thermiques* C = dessin->Fenetre->Charges_thermiques.get();
  // The list already holds the title line, so its length on entry, not emptiness, tells at the end
  // whether a load was added.
  const std::size_t avant = L.size();
  const std::string nt = Nom(&TUnites::Nom_temperature, "K");
  const std::int32_t e = Element_designe;
  for (std::int32_t i = 1; C != nullptr && i <= C->nombre; ++i) {
    // The fields change meaning with the kind of load. A is a temperature in the imposed,
    // convection and radiation kinds, while B holds the flux, source or coefficient. For sources,
    // noeud_1 holds an element or zone number instead of a node.
    const T& c = *C->Charge(i);
    const bool noeud = Noeud_designe > 0 && c.noeud_1 == Noeud_designe;
    const bool cote = c.Sur_cote() && Sur_la_designation(s, *this, {c.noeud_1, c.noeud_2, c.noeud_3});
    const std::string q = Format_reel_compact(0, 4, c.B);
    switch (c.genre) {
      case T::imposee:
        if (noeud)
          L.push_back(Message_numero(1398) + " = " + Format_reel_compact(0, 2, Temperature_affichee(c.A)) + " " + nt);
        break;
      case T::nodale:
        if (noeud) L.push_back(Message_numero(1390) + "  Q = " + q + " W");
        break;
      case T::surfacique:
        if (cote) L.push_back(Message_numero(1390) + " - q = " + q + " W/m2");
        break;
      case T::source_totale:
      case T::source_zone:
      case T::source_element:
        // A total source applies to any element, an element source to the one it names, and a zone
        // source to the elements of that zone. Testing e first keeps Element(e) from being called
        // with no element picked.
        if (e > 0 && (c.genre == T::source_totale || (c.genre == T::source_element && c.noeud_1 == e) ||
                      (c.genre == T::source_zone && s.elements->Element(e)->zone == c.noeud_1)))
          L.push_back(Message_numero(1390) + " - q = " + q + " W/m3");
        break;
      case T::convection:
        if (cote)
          L.push_back(Message_numero(1391) + "  - " + Message_numero(8781) + " = " + q + " W/(m2.K)  " +
                      Message_numero(1396) + " = " + Format_reel_compact(0, 2, Temperature_affichee(c.A)) + " " + nt);
        break;
      case T::rayonnement:
        if (cote)
          L.push_back(Message_numero(1392) + " - " + Message_numero(1407) + " = " + q + "  " + Message_numero(1396) +
                      " = " + Format_reel_compact(0, 2, Temperature_affichee(c.A)) + " " + nt);
        break;
      default: break;
    }
  }
  if (L.size() == avant) L.push_back(Message_numero(891));
}

// Lists the loads of the case currently loaded in the window that touch the pick. Nodal loads need
// a picked node, body loads a picked element, and side loads accept a node, an element or a zone
// limit.
void TAnalyse_elasticite::Charges_du_cas(std::vector<std::string>& L) const {
  using C = TCharge_elasticite;
  const TStructure_plane& s = *dessin->Structure;
  const TCas_de_charges_elasticite& cas = *dessin->Fenetre->Cas;
  const double fc = Facteur(&TUnites::Facteur_contrainte);
  const std::string nc = Nom(&TUnites::Nom_contrainte, "Pa");
  const char a1 = s.Nom_axe_1(), a2 = s.Nom_axe_2();
  const std::size_t avant = L.size();
  const bool element = Element_designe > 0;
  for (std::int32_t i = 1; i <= cas.nombre; ++i) {
    const C* c = cas.Charge(i);
    switch (c->genre) {
      case C::nodale:
        if (Noeud_designe > 0 && c->noeud_1 == Noeud_designe)
          L.push_back(Message_numero(761) + " " + Entier_en_texte_court(c->noeud_1) +
                      " fx = " + Format_reel_compact(0, 3, c->valeur_1) +
                      "  fy = " + Format_reel_compact(0, 3, c->valeur_2) + " N");
        break;
      case C::pression:
      case C::lineique: {
        // Side loads carry up to three nodes, the unused ones being 0 and left out of the text.
        // Line loads are divided by 1000 for display: 5000 N/m is written as 5 N/mm.
        if (!Sur_la_designation(s, *this, {c->noeud_1, c->noeud_2, c->noeud_3})) break;
        std::string t = Message_numero(c->genre == C::pression ? 871 : 8771) + " - " + Message_numero(780) + " =";
        for (std::int32_t n : {c->noeud_1, c->noeud_2, c->noeud_3})
          if (n > 0) t += " " + Entier_en_texte_court(n);
        L.push_back(t);
        // Side loads are kept per metre of side.
        if (c->genre == C::pression)
          L.push_back(Message_numero(8782) + " = " + Format_reel_compact(0, 4, c->valeur_1 / fc) + " " + nc);
        else
          L.push_back(std::string("f") + a1 + " = " + Format_reel_compact(0, 4, c->valeur_1 / 1000) + " N/mm  f" + a2 +
                      " = " + Format_reel_compact(0, 4, c->valeur_2 / 1000) + " N/mm");
        break;
      }
      // The body loads act on every element.
      case C::poids:
        if (element) L.push_back(Message_numero(859));
        break;
      case C::thermique:
        if (element)
          // Held in kelvin, shown as entered.
          L.push_back(Message_numero(861) + " - " + Message_numero(1381) + " = " +
                      Format_reel_compact(0, 2, Temperature_affichee(c->valeur_1)) + " " + Message_numero(221));
        break;
      case C::inertie:
        // The stored value is divided by 2 pi, which turns radians into turns: 62.83 is shown as
        // about 10.
        if (element)
          L.push_back(Message_numero(8784) + " = " + Format_reel_compact(0, 4, c->valeur_1 / (2 * std::numbers::pi)) +
                      " " + Message_numero(8785));
        break;
      default: break;
    }
  }
  if (L.size() == avant) L.push_back(Message_numero(8772));
}

// Builds the probe's text from the pick and the current view. Entry 0 is the title and entry i
// goes on row i; an empty result means nothing is picked. Designer also calls it to measure the
// text before sizing the window.
std::vector<std::string> TAnalyse_elasticite::Lignes() const {
  std::vector<std::string> L;
  TStructure_plane& s = *dessin->Structure;
  const std::int32_t mode = dessin->Mode;
  const double fl = Facteur(&TUnites::Facteur_longueur), fc = Facteur(&TUnites::Facteur_contrainte);
  const std::string nl = Nom(&TUnites::Nom_longueur, "m"), nc = Nom(&TUnites::Nom_contrainte, "Pa");
  const bool charges = mode == 9 || mode == 12 || mode == 13;
  const auto Charges = [&] {
    if (mode == 9) Charges_thermiques(L);
    else Charges_du_cas(L);
  };
  const std::int32_t n = Noeud_designe;
  // A node number beyond the present mesh is treated like no node at all, and the element or limit
  // is tried instead.
  if (n < 1 || n > s.noeuds->Nombre_total()) {
    if (Element_designe > 0 && Element_designe <= s.elements->nombre) {
      const TElement_maille* e = s.elements->Element(Element_designe);
      L.push_back(Message_numero(763) + " " + Entier_en_texte_court(Element_designe));
      if (charges) {
        Charges();
        return L;
      }
      if (mode == 14) {
        L.push_back(Message_numero(8772));
        return L;
      }
      const TMateriau* m = s.Materiau(e->attribut_materiau);
      // An element without a known material shows its number alone.
      if (m == nullptr) return L;
      // Each row gives the caption's message number, the material property to read, the divisor
      // for display and the unit. Only the first is converted: with a stress factor of 1e6, a
      // value of 210e9 is shown as 210000.
      const struct {
        std::int32_t message, propriete;
        double facteur;
        std::string unite;
      } lignes[] = {{634, 1, fc, " " + nc}, {635, 2, 1, ""},         {636, 3, 1, " kg/m3"},
                    {637, 4, 1, " 1/K"},    {639, 6, 1, " W/(m.K)"}, {640, 7, 1, " J/(kg.K)"}};
      L.push_back(Message_numero(631) + " " + Entier_en_texte_court(e->attribut_materiau));
      for (const auto& p : lignes)
        L.push_back(Message_numero(p.message) + " " + Format_reel_compact(0, 4, m->Propriete(p.propriete) / p.facteur) +
                    p.unite);
      // The thickness line is written only for attributes up to 20, which bounds the index into
      // the thickness table.
      if (e->attribut_epaisseur <= 20)
        L.push_back(Message_numero(643) + " : " + Format_reel_compact(0, 4, s.epaisseurs[e->attribut_epaisseur] / fl) +
                    " " + nl);
    } else if (Limite_designee > 0 && Limite_designee <= s.limites_des_zones->nombre) {
      L.push_back(Message_numero(8780));
      if (charges) Charges();
      if (mode == 14) L.push_back(Message_numero(8772));
    }
    return L;
  }
  L.push_back(Message_numero(761) + " " + Entier_en_texte_court(n) + " " + s.noeuds->Noeud(n)->Texte_coordonnees());
  const char a1 = s.Nom_axe_1(), a2 = s.Nom_axe_2();
  if (mode == 8) {
    const TLiaisons_elasticite& Li = *dessin->Fenetre->Liaisons;
    for (std::int32_t i = 1; i <= Li.nombre; ++i) {
      const TLiaison* li = Li.Liaison(i);
      if (li->noeud != n) continue;
      // The last digit of the kind gives the axis, 2 for the second and otherwise the first; the
      // tens give the nature. Kind 12 is an imposed displacement along the second axis, 21 a
      // stiffness along the first, and 30 and 31 name both axes. Remaining kinds show just the
      // axis name.
      const std::int32_t g = li->genre;
      const char axe = (g % 10 == 2) ? a2 : a1;
      std::string t;
      if (g >= 11 && g <= 16)
        t = std::string("d") + axe + " = " + Format_reel_compact(0, 4, li->valeur / fl) + " " + nl;
      else if (g >= 21 && g <= 26) t = std::string(1, axe) + ", K = " + Format_reel_compact(0, 4, li->valeur) + " N/m";
      else if (g == 30 || g == 31) t = std::string(1, a1) + std::string(1, a2);
      else t = std::string(1, axe);
      L.push_back(t);
    }
    // A single entry is the title, so no support was found on this node.
    if (L.size() == 1) L.push_back(Message_numero(8770));
    return L;
  }
  if (charges) {
    Charges();
    return L;
  }
  if (mode == 14) {
    // Several nodal masses may sit on the same node and are added up: 2 and 3 are shown as 5 Kg.
    double masse = 0;
    for (std::int32_t i = 1; i <= s.Masses->nombre; ++i)
      if (const TMasse_elements_finis* m = s.Masses->Masse(i);
          m->Genre == TMasse_elements_finis::nodale && m->Numero == n)
        masse += m->Valeur;
    L.push_back(masse > 0 ? Message_numero(142) + " = " + Format_reel_compact(0, 3, masse) + " Kg"
                          : Message_numero(8772));
    return L;
  }
  // Views without nodal results stop here with the title, before the result file is opened.
  if (mode != 22 && mode != 36 && mode != 27 && mode != 24 && mode != 39) return L;
  TFichier_resultats& R = *s.Resultats_nodaux;
  if (!R.Ouvrir()) return L;
  const std::unique_ptr<TResultat_nodal> r = R.Lire_noeud(n);
  // The file is closed at once; the record read is held by r and used after that.
  R.Fermer();
  if (!r) return L;
  // Elastic displacements are far below a unit: written with their exponent.
  const auto Deplacements = [&] {
    Ecrire(L, 1, " " + Message_numero(519) + " : ");
    Ecrire(L, 2,
           std::string("d") + a1 + " = " + Format_reel_compact(11, -1, r->Valeur_1() / fl) + " " + nl + "   d" + a2 +
               " = " + Format_reel_compact(11, -1, r->Valeur_2() / fl) + " " + nl);
  };
  if (mode == 22 || mode == 36) {
    Deplacements();
    const TReactions& Re = *s.Reactions;
    // An index of 0 or less means that the node has no reaction, and only the displacements are
    // shown.
    if (const std::int32_t i = Re.Indice_noeud(n); i > 0) {
      const TReaction* re = Re.Reaction(i);
      // The caption takes a line of the six: the reaction comes next.
      Ecrire(L, 3, Message_numero(522));
      Ecrire(L, 4,
             std::string("R") + a1 + " = " + Format_reel_compact(0, 4, re->Valeurs[0]) + " N   R" + a2 + " = " +
                 Format_reel_compact(0, 4, re->Valeurs[1]) + " N");
    }
  } else if (mode == 27) {
    Ecrire(L, 1,
           Message_numero(1404) + " = " + Format_reel_compact(0, 2, Temperature_affichee(r->Temperature_noeud())) +
               " " + Nom(&TUnites::Nom_temperature, "K"));
    Ecrire(L, 2,
           Message_numero(1394) + " : ( F" + std::string(1, a1) + " = " + Format_reel_compact(0, 2, r->Flux_x()) +
               " , F" + std::string(1, a2) + " = " + Format_reel_compact(0, 2, r->Flux_y()) + " ) W/m2");
    Ecrire(L, 3, Message_numero(1405) + " = " + Format_reel_compact(0, 2, r->Flux_norme()) + " W/m2");
  } else {
    Deplacements();
    // The stress tensor is symmetric, so Sigma_xy appears on both rows. Rows 6 and 9 stay blank to
    // separate the blocks, and the last text is on row 10, within the 12 rows Designer asks for.
    Ecrire(L, 4,
           "SIGMA = [ " + Format_reel_compact(0, 4, r->Sigma_xx() / fc) + "  " +
               Format_reel_compact(0, 4, r->Sigma_xy() / fc) + " ]");
    Ecrire(L, 5,
           "        [ " + Format_reel_compact(0, 4, r->Sigma_xy() / fc) + "  " +
               Format_reel_compact(0, 4, r->Sigma_yy() / fc) + " ]");
    Ecrire(L, 7, "Von Mises = " + Format_reel_compact(0, 4, r->Von_Mises() / fc) + " " + nc);
    Ecrire(L, 8, "Tresca = " + Format_reel_compact(0, 4, r->Tresca() / fc) + " " + nc);
    Ecrire(L, 10,
           Message_numero(1631) + " " + Format_reel_compact(0, 4, r->Sigma_1() / fc) + " , " +
               Format_reel_compact(0, 4, r->Sigma_2() / fc) + " , " + Format_reel_compact(0, 4, r->Sigma_3() / fc) +
               " " + nc);
  }
  return L;
}

void TAnalyse_elasticite::Peindre(HDC dc) {
  // The text is rebuilt at each paint, so it follows the current view, units and load case rather
  // than those in force when the pick was made.
  const std::vector<std::string> L = Lignes();
  if (L.empty()) return;
  Ecrire_titre(L[0]);
  for (std::size_t i = 1; i < L.size(); ++i)
    if (!L[i].empty()) Ecrire_texte_case_simple(dc, 10, 2, static_cast<std::int32_t>(i), Couper(L[i], 80));
}

// ---------------------------------------------------------------- bars

TBarre_horizontale_elasticite::TBarre_horizontale_elasticite(TFenetre_elasticite* fenetre_)
    : TBarre_outils_kelm(fenetre_, 1, 30), fenetre(fenetre_) {
  Source_images = new module_plan::TBitmaps_module(this, module_plan::images_horizontales);
  module_plan::Boutons_barre_horizontale(*this, true);
}

void TBarre_horizontale_elasticite::Actualiser() {
  static constexpr std::int32_t calculs[] = {216, 217, 667};
  const std::int32_t etat = fenetre->Etat_menu();
  const std::int32_t type = fenetre->Structure->Type_de_probleme;
  // The common update sets the buttons first; the lines below then correct some of them for this
  // module, so the order matters.
  module_plan::Actualiser_barre_horizontale(*this, etat, calculs);
  if (etat == TMenu_elements_finis::modele) {
    // Types 5 and 6 have the ordinary calculation switched off, and modal analysis is closed to
    // these two and to type 11. The thermal calculation depends on whether thermal loads exist,
    // whatever the type.
    if (type == 5 || type == 6) Activer(cmd_calculer, false);
    if (type == 5 || type == 6 || type == 11) Activer(cmd_analyse_modale, false);
    Activer(cmd_calcul_thermique, fenetre->Avec_charges_thermiques());
  }
}

TBarre_verticale_elasticite::TBarre_verticale_elasticite(TFenetre_elasticite* fenetre_)
    : TBarre_outils_kelm(fenetre_, 30, 1), fenetre(fenetre_) {
  Source_images = new module_plan::TBitmaps_module(this, module_plan::images_verticales_elasticite);
  module_plan::Boutons_barre_verticale(*this, module_plan::boutons_verticaux_elasticite);
}

void TBarre_verticale_elasticite::Actualiser() {
  const TStructure_plane& s = *fenetre->Structure;
  const std::int32_t type = s.Type_de_probleme;
  // The shared update reports whether the buttons need further adjustment. The choices by type
  // below apply only when it returns true.
  if (!module_plan::Actualiser_barre_verticale(*this, s,
                                               type != 0 && fenetre->Etat_menu() == TMenu_elements_finis::modele))
    return;
  // Transient thermal loads are off by default and switched on again at the end for types 5 and 6,
  // so this line must come first.
  Activer(cmd_charges_thermiques_transitoires, false);
  // Type 6 goes through this block and the last one, and so loses the thicknesses as well as the
  // mechanical commands; type 5 keeps its thicknesses.
  if (type == 3 || type == 6) {
    Activer(cmd_epaisseurs, false);
    Activer(cmd_masses, false);
  }
  if (type == 11)
    for (std::int32_t c :
         {cmd_liaisons, 222, cmd_charges, cmd_charges_thermiques, cmd_epaisseurs, cmd_ajouter_repere_local, cmd_masses})
      Activer(c, false);
  if (type == 5 || type == 6) {
    for (std::int32_t c : {cmd_liaisons, 222, cmd_charges, cmd_ajouter_repere_local, cmd_masses}) Activer(c, false);
    Activer(cmd_charges_thermiques_transitoires, true);
  }
}
