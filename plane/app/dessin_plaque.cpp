// The plate drawing: flat views with supports and loads, the oblique view
// with its supports, loads, deflection and modes, the mode animation; its
// probe; the status bar and the two command bars.

#include "plane/app/dessin_plaque.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/structure/reactions.h"
#include "plane/app/barres_module.h"
#include "plane/app/fenetre_plaque.h"
#include "plane/app/resultats_module.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/masses.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "platform/test/script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// Square root of three, from which Oblique takes its coefficients r3 / 2 and r3 / 4.
constexpr double r3 = 1.7320508075688772;

using module_plan::Facteur;
using module_plan::Nom;

std::string V(double x, std::int32_t d = 4) { return Format_reel_compact(0, d, x); }

}  // namespace

// ---------------------------------------------------------------- load symbols

std::int32_t TGraphe_charges_plaque::Ajouter(Classkelm* objet) {
  // Loads of the same genre on the same node merge into one symbol: Fz of 100 and -30 on node 7
  // leave a single entry of 70. The list takes over the object; on a merge it is deleted at once,
  // so the caller must not use its pointer after the call. The result is the index of the entry
  // that holds the load.
  auto* g = static_cast<TGraphe_charge_plaque*>(objet);
  for (std::int32_t i = 1; i <= nombre; ++i) {
    TGraphe_charge_plaque* a = Graphe(i);
    if (a->genre != g->genre || a->noeud != g->noeud) continue;
    a->Fz += g->Fz, a->Mx += g->Mx, a->My += g->My;
    delete g;
    return i;
  }
  return TObjets::Ajouter(g);
}

// ---------------------------------------------------------------- drawing

TDessin_plaque::TDessin_plaque(TFenetre_plaque* fenetre)
    : TDessin_structure_plane(fenetre, fenetre->Structure.get()), Fenetre(fenetre) {
  Sonde = new TAnalyse_plaque(this);
}

// A right click goes to the probe through Clic and is not passed to the base class. The casts to
// 16 signed bits keep negative coordinates: without them -5 would arrive as 65531.
void TDessin_plaque::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_RBUTTONDOWN) {
    Clic(static_cast<std::int16_t>(LOWORD(m.LParam)), static_cast<std::int16_t>(HIWORD(m.LParam)));
    return;
  }
  TDessin_structure_plane::Traiter_message(m);
}

// Oblique projection of a point of the plate: x runs down to the left, y runs right and slightly
// down, z goes straight up at full length. The point (2, 0, 0) lands at (-1, -0.866), and a height
// of 1 adds exactly 1 to yo, which lets a deflection be added or removed on the vertical alone.
void TDessin_plaque::Oblique(double x, double y, double z, double& xo, double& yo) {
  xo = -0.5 * x + (r3 / 2) * y;
  yo = -(r3 / 4) * x - 0.25 * y + z;
}

// Deflection of each node, indexed by node number from 1; slot 0 stays at zero. If the results
// cannot be opened, or hold fewer nodes than the mesh, the entries not read remain zero, so
// callers can index by any node number of the mesh without a test.
std::vector<double> TDessin_plaque::Fleches() const {
  const std::int32_t n = Noeuds->Nombre_total();
  std::vector<double> w(static_cast<std::size_t>(n) + 1, 0.0);
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  if (!R.Ouvrir()) return w;
  for (std::int32_t i = 1; i <= n && i <= R.Nombre_noeuds; ++i)
    if (auto r = R.Lire_noeud(i)) w[static_cast<std::size_t>(i)] = r->Valeur_3();
  R.Fermer();
  return w;
}

// Factor applied to the deflections before projection. It is zero for the load view 13 and outside
// the two result states, which leaves the plate flat.
double TDessin_plaque::Amplification() const {
  const std::int32_t etat = Fenetre->Etat_menu();
  const bool modes = etat == TMenu_elements_finis::resultats_modaux;
  if (Mode == 13 || (etat != TMenu_elements_finis::resultats_statiques && !modes)) return 0;
  const std::vector<double> w = Fleches();
  double M = 0;
  for (double x : w) M = std::max(M, std::fabs(x));
  const double h = Hauteur_caractere();
  // The largest deflection is brought to 6 * Facteur_ecran() / Echelle_ref whatever its real size.
  // A maximum that is practically zero is replaced by 1 to avoid dividing by it.
  if (!modes) return 6 * Facteur_ecran() / (Echelle_ref * (M <= 1e-10 ? 1 : M));
  // A mode's amplitude has no unit: its largest deflection takes a fixed
  // number of character heights, three times five in the animated view.
  if (M * Facteur(&TUnites::Facteur_longueur) <= 1e-10) M = 1;
  // With h = 0.1 and a largest deflection of 0.02, the factor is 1.5 / 0.02 = 75 in view 31 and 1
  // / 0.02 = 50 in the still view.
  return (Mode == 31 ? 15 * h : 10 * h) / M;
}

// Overwrites the coordinates of the nodes with their oblique images, so the ordinary drawing and
// search routines then work on the oblique view. The caller must hold a Noeuds_gardes beforehand:
// a second call on projected nodes would project them again.
void TDessin_plaque::Projeter_noeuds() {
  const std::int32_t n = Noeuds->Nombre_total();
  // The factor is also kept in a member, because Mode_propre needs the very value used here to
  // take the deflection out again.
  const double a = amplification_projetee = Amplification();
  const std::vector<double> w = a != 0 ? Fleches() : std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0);
  for (std::int32_t i = 1; i <= n; ++i) {
    TNoeud* p = Noeuds->Noeud(i);
    double x = 0, y = 0;
    Oblique(p->x, p->y, a * w[static_cast<std::size_t>(i)], x, y);
    p->Definir_coordonnees(x, y);
  }
}

// The points keep their plane coordinates, unlike the nodes in the oblique views, so this is
// called from the flat views only.
void TDessin_plaque::Points(HDC dc) {
  const double h = Hauteur_caractere();
  for (std::int32_t i = 1; i <= Structure->Points_a_mailler->nombre; ++i) {
    const TPoint_a_mailler* p = Structure->Points_a_mailler->Point(i);
    Croix(dc, 151, p->x, p->y, h);
  }
}

void TDessin_plaque::Liaisons_planes(HDC dc) { Fenetre->Liaisons->Dessiner(*this, dc); }

void TDessin_plaque::Axes(HDC dc) {
  const double h = Hauteur_caractere(), L = 10 * h;
  // The origin is set from the lower left corner in character heights: with h = 1, L is 10 and the
  // origin lies 18 to the right of Xmin and 5 above Ymin. The x and y arrows go through Oblique to
  // stay parallel to the projected plate.
  const double x0 = Xmin + 3 * L / 2 + 3 * h, y0 = Ymin + 2 * h + 0.6 * L / 2;
  double ax = 0, ay = 0, bx = 0, by = 0;
  Oblique(1.7 * L, 0, 0, ax, ay);
  Oblique(0, 1.7 * L, 0, bx, by);
  Fleche_simple(dc, 151, x0, y0, x0 + ax, y0 + ay);
  Fleche_simple(dc, 151, x0, y0, x0 + bx, y0 + by);
  Fleche_simple(dc, 151, x0, y0, x0, y0 + 0.6 * L);
  Texte(dc, 151, x0 + 1.1 * ax, y0 + 1.1 * ay, 0, 2 * h, 1.2 * h, "x");
  Texte(dc, 151, x0 + 1.1 * bx, y0 + 1.1 * by, 0, 2 * h, 1.2 * h, "y");
  Texte(dc, 151, x0 + h / 2, y0 + 0.7 * L, 0, 2 * h, 1.2 * h, "z");
}

// Draws the supports at the nodes as they stand, so the nodes must already be projected; with a
// deflected shape the symbols follow it.
void TDessin_plaque::Liaisons_3d(HDC dc) {
  const double s = 0.8 * Hauteur_caractere();
  // Images of the unit vectors along x and y. Oblique shortens them to about 0.66 and 0.90;
  // dividing by these lengths below gives the two kinds of segment the same size on the drawing.
  double xx = 0, xy = 0, yx = 0, yy = 0;
  Oblique(1, 0, 0, xx, xy);
  Oblique(0, 1, 0, yx, yy);
  const double nx = std::hypot(xx, xy), ny = std::hypot(yx, yy);
  const TLiaisons_plaque& L = *Fenetre->Liaisons;
  for (std::int32_t i = 1; i <= L.nombre; ++i) {
    const TLiaison* l = L.Liaison(i);
    // A support whose node number is outside the mesh is passed over, since it has no position to
    // draw at.
    if (l->noeud < 1 || l->noeud > Noeuds->Nombre_total()) continue;
    const TNoeud* n = Noeuds->Noeud(l->noeud);
    switch (l->genre) {
      // Genre 3 holds dz: a triangle below the node with its apex on it.
      case 3: Triangle_plein(dc, 11, 111, n->x, n->y, n->x - 2 * s, n->y - 4 * s, n->x + 2 * s, n->y - 4 * s); break;
      case 4:
        // Genre 4 holds Rotx and is drawn as a segment along y, centred on the node.
        Segment(dc, 121, n->x - 7 * s * yx / ny, n->y - 7 * s * yy / ny, n->x + 7 * s * yx / ny,
                n->y + 7 * s * yy / ny);
        break;
      case 5:
        // Genre 5 holds Roty and is drawn as a segment along x.
        Segment(dc, 121, n->x - 7 * s * xx / nx, n->y - 7 * s * xy / nx, n->x + 7 * s * xx / nx,
                n->y + 7 * s * xy / nx);
        break;
      case TLiaisons_plaque::encastrement: Carre_plein(dc, 12, 121, n->x, n->y, 4 * s); break;
      // The remaining genres, among them 13 to 15 with a given displacement or rotation and 23 to
      // 25 with a stiffness, share an arrow rising to the node; the probe tells them apart in view
      // 8.
      default: Fleche_simple(dc, 131, n->x, n->y - 5 * s, n->x, n->y); break;
    }
  }
}

void TDessin_plaque::Dessiner_charges_3d(HDC dc, const TCas_de_charges_plaque& cas) {
  using C = TCharge_plaque;
  // Nodal and line loads are first gathered node by node, then drawn; surface loads are gathered
  // element by element further down. Both parts place their arrows on projected nodes, so
  // Projeter_noeuds has to come first.
  const double h = Hauteur_caractere();
  if (cas.Nombre_du_type(C::nodale) + cas.Nombre_du_type(C::lineique) > 0) {
    TGraphe_charges_plaque graphe;
    for (std::int32_t i = 1; i <= cas.nombre; ++i) {
      const C* c = cas.Charge(i);
      if (c->genre == C::nodale) {
        graphe.Ajouter(new TGraphe_charge_plaque(C::nodale, c->cible, c->valeurs[0], c->valeurs[1], c->valeurs[2]));
      } else if (c->genre == C::lineique) {
        // A line load is put on each node of its edge, with Nombre_de_valeurs serving as the node
        // count, which must not exceed the three slots here. A node shared by two loaded edges
        // gets one arrow for their sum.
        const std::int32_t noeuds[3] = {c->cible, c->noeud_2, c->noeud_3};
        for (std::int32_t k = 0; k < c->Nombre_de_valeurs(); ++k)
          graphe.Ajouter(
              new TGraphe_charge_plaque(C::lineique, noeuds[k], c->valeurs[0], c->valeurs[1], c->valeurs[2]));
      }
    }
    // Largest |Fz| of the nodal loads and of the line loads, kept apart because a force and a
    // force per length have no common scale.
    double m18 = 0, m19 = 0;
    for (std::int32_t i = 1; i <= graphe.nombre; ++i) {
      const TGraphe_charge_plaque* g = graphe.Graphe(i);
      double& m = g->genre == C::nodale ? m18 : m19;
      m = std::max(m, std::fabs(g->Fz));
    }
    // The largest nodal arrow is 20 character heights long, the largest line arrow 15: nodal
    // forces of 500 and -250 give 20 h upwards and 10 h downwards. The value 1e-6 avoids a
    // division by zero when there are only moments.
    const double e18 = 20 * h / (m18 == 0 ? 1e-6 : m18), e19 = 15 * h / (m19 == 0 ? 1e-6 : m19);
    for (std::int32_t i = 1; i <= graphe.nombre; ++i) {
      const TGraphe_charge_plaque* g = graphe.Graphe(i);
      if (g->noeud < 1 || g->noeud > Noeuds->Nombre_total()) continue;
      const TNoeud* n = Noeuds->Noeud(g->noeud);
      const bool nodale = g->genre == C::nodale;
      if (std::fabs(g->Fz) > 1e-8) {
        // The arrow ends at the node and points along the sign of Fz.
        const double l = g->Fz * (nodale ? e18 : e19);
        Fleche_simple(dc, nodale ? 121 : 141, n->x, n->y - l, n->x, n->y);
        if (nodale) Marque(dc, 121, n->x, n->y, h / 2);
      }
      // Moments get a symbol of fixed size that shows their presence, not their magnitude or
      // direction.
      if (g->Mx * g->Mx + g->My * g->My > 1e-8) {
        if (nodale)
          Fleche_courbe(dc, 131, n->x, n->y, 5 * h, 110 * std::numbers::pi / 180, 30 * std::numbers::pi / 180);
        else Cote_simple(dc, 131, n->x - (r3 / 2) * 5 * h, n->y + h, n->x + (r3 / 2) * 5 * h, n->y + h);
      }
    }
  }
  if (cas.Nombre_du_type(C::plaque) + cas.Nombre_du_type(C::zone) + cas.Nombre_du_type(C::element) > 0) {
    const std::int32_t ne = Elements->nombre;
    // Net surface load of each element: loads on the whole plate, on its zone and on the element
    // itself add up. With 1000 on the plate and -400 on one zone, the elements of that zone hold
    // 600, the others 1000.
    std::vector<double> somme(static_cast<std::size_t>(ne) + 1, 0.0);
    for (std::int32_t i = 1; i <= cas.nombre; ++i) {
      const C* c = cas.Charge(i);
      for (std::int32_t e = 1; e <= ne; ++e) {
        const TElement_maille* el = Elements->Element(e);
        if (c->genre == C::plaque || (c->genre == C::zone && el->zone == c->cible) ||
            (c->genre == C::element && e == c->cible))
          somme[static_cast<std::size_t>(e)] += c->valeurs[0];
      }
    }
    double m = 0;
    for (double s : somme) m = std::max(m, std::fabs(s));
    // With loads that cancel out everywhere there is nothing to scale by. Otherwise the largest
    // sum gives an arrow of 10 character heights, so in the example above 600 is drawn 6 h long.
    if (m > 0) {
      const double e = 10 * h / m;
      for (std::int32_t k = 1; k <= ne; ++k) {
        const double s = somme[static_cast<std::size_t>(k)];
        if (std::fabs(s) <= 1e-8) continue;
        double xc = 0, yc = 0;
        Elements->Element(k)->Centre(xc, yc);
        Fleche_simple(dc, 141, xc, yc - s * e, xc, yc);
      }
    }
  }
}

void TDessin_plaque::Legende(HDC dc, const std::string& texte) {
  const double h = Hauteur_caractere();
  Texte(dc, 151, Xmin + 20 * 4 * h, Ymin + 4 * h, 0, 3 * h, 1.8 * h, texte);
}

void TDessin_plaque::Deformee(HDC dc) {
  Liaisons_3d(dc);
  Elements->Dessiner(*this, dc);
  // The result number selects a combination; without one, only the supports and the deflected mesh
  // are drawn.
  const std::int32_t k = Fenetre->Numero_resultat;
  if (const TCombinaison* etude = Structure->Etudes->Etude(k); etude != nullptr) {
    // The cases of the combination are loaded one after another into the window's own load case.
    // Each is drawn with its own arrow scale, so lengths cannot be compared from one case to the
    // next.
    TCas_de_charges_plaque& cas = *Fenetre->Cas;
    const std::int32_t courant = cas.numero;
    for (std::int32_t j = 0; j < etude->Termes.nombre; ++j)
      if (cas.Charger_cas(etude->Termes.cas[j])) Dessiner_charges_3d(dc, cas);
    // Puts back the case that was current before the loop; otherwise the other views and the
    // probe, which read the same object, would show the last case of the combination.
    if (courant >= 1 && courant <= Structure->Nombre_de_cas) cas.Charger_cas(courant);
    Legende(dc, etude->Texte());
  }
}

void TDessin_plaque::Mode_propre(HDC dc, bool anime) {
  Liaisons_3d(dc);
  const std::string n = Entier_en_texte_court(Fenetre->Numero_resultat);
  Legende(dc, Message_numero(829) + n + "   " + Message_numero(anime ? 8760 : 8761) + " = " +
                  Format_reel(9, 1, Structure->Frequence) + " Hz");
  Elements->Dessiner(*this, dc);
  // A paint that comes while the animation runs draws the still shape.
  if (!anime || animation_en_cours) return;
  // The animation moves only the exterior edges, which keeps each frame quick to draw; without
  // such edges the still shape is all there is.
  const std::unique_ptr<TSegments_exterieurs> cotes = Structure->contours->Cotes_exterieurs();
  if (cotes == nullptr || cotes->nombre == 0) return;
  // The frames from the plane coordinates, which the caller keeps.
  const std::int32_t nn = Noeuds->Nombre_total();
  std::vector<double> x0(static_cast<std::size_t>(nn) + 1), y0(x0);
  // The frames run from -3 to 3 times this third, so the extreme ones reach the amplitude of the
  // still shape: a projected factor of 75 gives a = 25 and frames at -75, -50, -25, 25, 50 and 75.
  const double a = amplification_projetee / 3;
  const std::vector<double> w = Fleches();
  for (std::int32_t i = 1; i <= nn; ++i) {
    const TNoeud* p = Noeuds->Noeud(i);
    // Undo the still shape's lift: three times the frames' scale.
    x0[static_cast<std::size_t>(i)] = p->x;
    y0[static_cast<std::size_t>(i)] = p->y - 3 * a * w[static_cast<std::size_t>(i)];
  }
  const double facteurs[6] = {-3, -2, -1, 1, 2, 3};
  // Pixel positions are worked out once for all six frames. Besides saving time, this makes a
  // frame fall on exactly the same pixels each time it is traced, which erasing by XOR depends on.
  std::vector<std::vector<std::int32_t>> X(6), Y(6);
  for (int f = 0; f < 6; ++f) {
    X[f].assign(static_cast<std::size_t>(nn) + 1, 0);
    Y[f].assign(static_cast<std::size_t>(nn) + 1, 0);
    for (std::int32_t i = 1; i <= nn; ++i) {
      const auto k = static_cast<std::size_t>(i);
      Vers_ecran(x0[k], y0[k] + facteurs[f] * a * w[k], X[f][k], Y[f][k]);
    }
  }
  // Traces one frame with the XOR pen: the first call shows it, a second call removes it. Node
  // numbers are cast to unsigned, so a negative one becomes huge and is rejected by the upper
  // bound.
  auto tracer = [&](int f) {
    for (std::int32_t k = 1; k <= cotes->nombre; ++k) {
      const TSegment_element* c = cotes->Segment(k);
      const auto a1 = static_cast<std::size_t>(c->noeud_1), a2 = static_cast<std::size_t>(c->noeud_2);
      if (a1 < 1 || a2 < 1 || a1 > static_cast<std::size_t>(nn) || a2 > static_cast<std::size_t>(nn)) continue;
      Ligne_pixels(dc, 15, X[f][a1], Y[f][a1], X[f][a2], Y[f][a2]);
    }
  };
  // Set before messages are dispatched below: a paint arriving through them comes back into
  // Mode_propre and would otherwise start a second animation inside this one.
  animation_en_cours = true;
  const int ancien = SetROP2(dc, R2_XORPEN);
  Structure->contours->Dessiner(*this, dc, 151);
  // The loop expects frame 0 to be on the screen when it starts.
  tracer(0);
  // With the capture, mouse messages reach the drawing even when the pointer is over another
  // window of the program's thread.
  SetCapture(handle);
  if (Fenetre->Barre_d_etat != nullptr) Fenetre->Barre_d_etat->Ecrire_premiere(Message_numero(154));
  MSG msg;
  TBoucle_imbriquee boucle;
  bool fini = false;
  // Dispatched messages can change Mode during the animation, so the starting view is kept for
  // comparison.
  const std::int32_t mode_anime = Mode;
  // A window closing ends the animation, the close coming after it; so does
  // another view chosen meanwhile, drawn once the animation is over.
  while (!fini && Mode == mode_anime && !TBoucle_imbriquee::Interrompue()) {
    // Each step removes the frame shown and draws its neighbour. This pass ends with frame 5 alone
    // on the screen, the next one comes back to frame 0, so the loop can be repeated or left in a
    // known state.
    for (int f = 0; f < 5; ++f) tracer(f), tracer(f + 1);
    for (int f = 5; f > 0; --f) tracer(f), tracer(f - 1);
    // Messages for all windows of the thread are handled between sweeps, which keeps the program
    // responsive. The click that ends the animation is still dispatched as usual.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_LBUTTONDOWN) fini = true;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    // A scripted run goes on with its next action after one sweep.
    if (kelm_plateforme::script::Script_en_cours()) fini = true;
  }
  // If the view is unchanged, frame 0 is the one still showing and a last trace removes it. If
  // another view was chosen, the whole window is repainted instead, provided it still exists.
  const bool autre_vue = Mode != mode_anime;
  if (!autre_vue) tracer(0);
  ReleaseCapture();
  SetROP2(dc, ancien);
  if (autre_vue && IsWindow(handle)) InvalidateRect(handle, nullptr, TRUE);
  Structure->Resultats_nodaux->Fermer();
  animation_en_cours = false;
}

void TDessin_plaque::Peindre_oblique(HDC dc) {
  TStructure_plane& s = *Structure;
  // The guard must be in place before Projeter_noeuds overwrites the plane coordinates. If it
  // could not keep them, nothing is drawn rather than losing them.
  Noeuds_gardes garde(Noeuds);
  if (!garde.Garde()) return;
  Projeter_noeuds();
  // On a change of view the scale is set again once the nodes hold their oblique coordinates, and
  // before Axes uses the limits and the character height.
  if (Mode != Mode_precedent) Echelle_initiale();
  Axes(dc);
  // View 13 shows the current load case on the flat plate, view 31 the animated mode. What is left
  // shows a still mode in the modal state and the deflection of a combination otherwise.
  const bool modes = Fenetre->Etat_menu() == TMenu_elements_finis::resultats_modaux;
  if (Mode == 13) {
    s.contours->Dessiner(*this, dc, 151);
    Liaisons_3d(dc);
    Dessiner_charges_3d(dc, *Fenetre->Cas);
  } else if (Mode == 31 || modes) {
    Mode_propre(dc, Mode == 31);
  } else {
    Deformee(dc);
  }
}

void TDessin_plaque::Peindre(HDC dc) {
  HCURSOR curseur = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const bool change = Mode != Mode_precedent;
  // Leaving one of these views calls for a new scale before the next one is drawn. Entering an
  // oblique view is dealt with in Peindre_oblique, after its projection.
  if (change && (Mode_precedent == 13 || Mode_precedent == 20 || Mode_precedent == 22 || Mode_precedent == 31))
    Echelle_initiale();
  TStructure_plane& s = *Structure;
  switch (Mode) {
    case 1:
      // The view a plate opens in: what holds it and what loads it too.
      TDessin_structure_plane::Peindre(dc);
      Liaisons_planes(dc);
      Fenetre->Cas->Dessiner(s, *this, dc);
      break;
    case 8:
      s.limites_des_zones->Dessiner_toutes(*this, dc, 101);
      Noeuds->Dessiner_tous(*this, dc);
      Liaisons_planes(dc);
      s.Dessiner_axes_et_symetries(*this, dc);
      Points(dc);
      break;
    case 12:
      s.limites_des_zones->Dessiner_toutes(*this, dc, 101);
      Noeuds->Dessiner_tous(*this, dc);
      Points(dc);
      Fenetre->Cas->Dessiner(s, *this, dc);
      break;
    case 13:
    case 22:
    case 31: Peindre_oblique(dc); break;
    case 15:
      s.contours->Dessiner(*this, dc, 151);
      Noeuds->Dessiner_tous(*this, dc);
      Points(dc);
      Liaisons_planes(dc);
      break;
    default: TDessin_structure_plane::Peindre(dc); break;
  }
  // Recorded only after drawing: both this method and Peindre_oblique compare Mode with the
  // previous one to detect a change of view.
  Ecrire_mode_precedent(Mode);
  SetCursor(curseur);
}

void TDessin_plaque::Clic(std::int32_t px, std::int32_t py) {
  if (Sonde == nullptr) return;
  // The earlier probe is hidden and its selection cleared first, so a click that finds nothing
  // leaves no old result showing.
  Fenetre->Masquer_enfants();
  Sonde->Effacer_selection();
  double x = 0, y = 0;
  Vers_monde(px, py, x, y);
  const double t = Taille_symbole();
  auto noeud = [&] {
    // In the oblique views the node is looked for among its images.
    if (Mode_oblique(Mode)) {
      Noeuds_gardes garde(Noeuds);
      // The click is in the coordinates of the drawing, so the nodes are projected with the same
      // amplification as the picture for the time of the search.
      if (garde.Garde()) Projeter_noeuds();
      return Sonde->Noeud_designe = Noeuds->Chercher(x, y, t);
    }
    return Sonde->Noeud_designe = Noeuds->Chercher(x, y, t);
  };
  auto element = [&] { return Sonde->Element_designe = Elements->Element_au_point(x, y); };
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
      if (element()) {
        // Room for a sketch of 80 screen units beside the text, turned into character cells: with
        // a screen factor of 1 and characters of 8 by 16, this gives 10 + 30 columns and 5 + 2
        // rows. The lower bound of 1 prevents a division by zero.
        const auto m = static_cast<std::int32_t>(std::lround(Facteur_ecran() * 80));
        colonnes = m / std::max<std::int32_t>(1, Largeur_caractere()) + 30;
        lignes = m / std::max<std::int32_t>(1, ::Hauteur_caractere()) + 2;
      }
      break;
    case 8:
      if (noeud()) colonnes = 40, lignes = 4;
      break;
    case 12:
    case 13:
    case 14:
      // A node has priority: the element is looked for only when no node lies within reach of the
      // click.
      if (noeud() || element()) colonnes = 50, lignes = 4 + 2;
      break;
    case 22:
      if (noeud()) colonnes = 50, lignes = 8;
      break;
    case 24:
      if (noeud()) colonnes = 75, lignes = 12;
      break;
    default: break;
  }
  // Zero columns means that nothing was found or that the view has no probe.
  if (colonnes == 0) return;
  Sonde->Dimensionner(colonnes, lignes);
  if (Sonde->handle) InvalidateRect(Sonde->handle, nullptr, TRUE);
}

// ---------------------------------------------------------------- probe

TAnalyse_plaque::TAnalyse_plaque(TDessin_plaque* dessin_) : TFenetre_analyse(dessin_), dessin(dessin_) {}

std::vector<std::string> TAnalyse_plaque::Lignes() const {
  // The first entry is the title, the following ones the rows. A designated node is treated before
  // an element, and an element before a limit; an empty list means there is nothing to show.
  std::vector<std::string> L;
  TStructure_plane& s = *dessin->Structure;
  const std::int32_t mode = dessin->Mode;
  // Stored values are divided by these factors for display: with a length factor of 0.001, a
  // deflection of 0.0025 reads 2.5.
  const double fl = Facteur(&TUnites::Facteur_longueur), fa = Facteur(&TUnites::Facteur_angle),
               ff = Facteur(&TUnites::Facteur_force), fm = Facteur(&TUnites::Facteur_moment),
               fc = Facteur(&TUnites::Facteur_contrainte), fq = Facteur(&TUnites::Facteur_force_lineique);
  const std::string nl = Nom(&TUnites::Nom_longueur, "m"), na = Nom(&TUnites::Nom_angle, "rad"),
                    nf = Nom(&TUnites::Nom_force, "N"), nm = Nom(&TUnites::Nom_moment, "N.m"),
                    nc = Nom(&TUnites::Nom_contrainte, "Pa"), nq = Nom(&TUnites::Nom_force_lineique, "N/m");
  const std::int32_t n = Noeud_designe, e = Element_designe;
  const TFenetre_plaque& F = *dessin->Fenetre;
  if (n >= 1 && n <= s.noeuds->Nombre_total()) {
    L.push_back(Message_numero(761) + " " + Entier_en_texte_court(n));
    if (mode == 8) {
      const TLiaisons_plaque& Li = *F.Liaisons;
      // The size before the loop tells afterwards whether a line was added; if not, a message says
      // so. The load and mass lists below work the same way.
      const std::size_t avant = L.size();
      for (std::int32_t i = 1; i <= Li.nombre; ++i) {
        const TLiaison* l = Li.Liaison(i);
        if (l->noeud != n) continue;
        const std::int32_t g = l->genre;
        static const char* noms[] = {"dz", "Rotx", "Roty"};
        // The last digit of the genre names the direction: 3, 13 and 23 give dz, 4, 14 and 24
        // Rotx, 5, 15 and 25 Roty. The clamp keeps the index within the table for other genres.
        const char* ddl = noms[std::clamp(g % 10 - 3, 0, 2)];
        std::string t = g == TLiaisons_plaque::encastrement ? Message_numero(1577) : std::string(ddl);
        if (g >= 13 && g <= 15) t += " = " + (g == 13 ? V(l->valeur / fl) + " " + nl : V(l->valeur / fa) + " " + na);
        else if (g >= 23 && g <= 25)
          t += ", K = " +
               (g == 23 ? V(l->valeur * fl / ff) + " " + nf + "/" + nl : V(l->valeur * fa / fm) + " " + nm + "/" + na);
        L.push_back(t);
      }
      if (L.size() == avant) L.push_back(Message_numero(8770));
      return L;
    }
    if (mode == 12 || mode == 13) {
      using C = TCharge_plaque;
      const TCas_de_charges_plaque& cas = *F.Cas;
      const std::size_t avant = L.size();
      for (std::int32_t i = 1; i <= cas.nombre; ++i) {
        const C* c = cas.Charge(i);
        if (c->genre == C::nodale && c->cible == n) {
          L.push_back("Fz = " + V(c->valeurs[0] / ff) + " " + nf + " - Mx = " + V(c->valeurs[1] / fm) + " " + nm +
                      " - My = " + V(c->valeurs[2] / fm) + " " + nm);
        } else if (c->genre == C::lineique && (c->cible == n || c->noeud_2 == n || c->noeud_3 == n)) {
          std::string t = Message_numero(8771) + " - " + Message_numero(780) + " =  [";
          const std::int32_t noeuds[3] = {c->cible, c->noeud_2, c->noeud_3};
          for (std::int32_t k = 0; k < c->Nombre_de_valeurs(); ++k) t += "  " + Entier_en_texte_court(noeuds[k]);
          L.push_back(t + "  ]");
          // A moment per unit of length has the dimension of a force, hence the force factor and
          // unit for mx and my.
          L.push_back("fz = " + V(c->valeurs[0] / fq) + " " + nq + " - mx = " + V(c->valeurs[1] / ff) + " " + nf +
                      " - my = " + V(c->valeurs[2] / ff) + " " + nf);
        }
      }
      if (L.size() == avant) L.push_back(Message_numero(8772));
      return L;
    }
    if (mode == 14) {
      const TMasses_elements_finis& M = *s.Masses;
      const std::size_t avant = L.size();
      for (std::int32_t i = 1; i <= M.nombre; ++i)
        if (M.Masse(i)->Genre == TMasse_elements_finis::nodale && M.Masse(i)->Numero == n)
          L.push_back(Message_numero(142) + " = " + V(M.Masse(i)->Valeur) + " Kg");
      if (L.size() == avant) L.push_back(Message_numero(8772));
      return L;
    }
    // In the other views a designated node gives its title alone.
    if (mode != 22 && mode != 24) return L;
    // The file is open just for this one reading. The result is held by its own pointer, so it can
    // be used after the file is closed.
    TFichier_resultats& R = *s.Resultats_nodaux;
    if (!R.Ouvrir()) return L;
    const std::unique_ptr<TResultat_nodal> r = R.Lire_noeud(n);
    R.Fermer();
    if (!r) return L;
    const std::string rx = mode == 22 ? "     rotx =" : "    rotx =", ry = mode == 22 ? "     roty =" : "    roty =";
    L.push_back(" " + Message_numero(519) + " : ");
    // Results store the two rotations first and the deflection third, whereas the reactions
    // further down start with Rz.
    L.push_back("dz =" + V(r->Valeur_3() / fl, 6) + " " + nl + rx + V(r->Valeur_1() / fa, 6) + " " + na + ry +
                V(r->Valeur_2() / fa, 6) + " " + na);
    if (mode == 24) {
      L.push_back(Message_numero(8773) + " [ " + V(r->Sigma_xx() / fc) + " " + V(r->Sigma_yy() / fc) + " " +
                  V(r->Sigma_xy() / fc) + " ] : " + nc);
      L.push_back("Von Mises = " + V(r->Von_Mises() / fc) + " " + nc + "   Tresca = " + V(r->Tresca() / fc) + " " + nc);
      L.push_back(" " + Message_numero(8774) + " [ " + V(r->Valeur_9() / ff) + " " + V(r->Valeur_10() / ff) + " " +
                  V(r->Valeur_11() / ff) + " ] : " + nf);
    }
    L.push_back(" " + Message_numero(mode == 22 ? 8775 : 8776) + " : ");
    const TReactions& Re = *s.Reactions;
    if (const std::int32_t i = Re.Indice_noeud(n); i > 0) {
      const TReaction* re = Re.Reaction(i);
      L.push_back("Rz =  " + V(re->Valeurs[0] / ff) + " " + nf + "        Mx =  " + V(re->Valeurs[1] / fm) + " " + nm +
                  "     My = " + V(re->Valeurs[2] / fm) + " " + nm);
    } else {
      L.push_back("[    " + Message_numero(8777) + "   ]");
    }
    return L;
  }
  if (e >= 1 && e <= s.elements->nombre) {
    L.push_back(Message_numero(763) + " " + Entier_en_texte_court(e));
    const TElement_maille* el = s.elements->Element(e);
    if (mode == 12 || mode == 13 || mode == 14) {
      using C = TCharge_plaque;
      const TCas_de_charges_plaque& cas = *F.Cas;
      const std::size_t avant = L.size();
      for (std::int32_t i = 1; i <= cas.nombre; ++i) {
        const C* c = cas.Charge(i);
        // Surface loads are forces per area, hence the stress factor and unit although the label
        // reads Fz.
        if (c->genre == C::plaque) L.push_back(Message_numero(8778) + " :  Fz = " + V(c->valeurs[0] / fc) + " " + nc);
        else if ((c->genre == C::zone && el->zone == c->cible) || (c->genre == C::element && c->cible == e))
          L.push_back(Message_numero(8779) + " :  Fz = " + V(c->valeurs[0] / fc) + " " + nc);
      }
      if (cas.poids) L.push_back(Message_numero(859));
      if (L.size() == avant) L.push_back(Message_numero(8772));
      return L;
    }
    // Outside the load and mass views, an element shows its material and thickness instead.
    const TMateriau* m = s.Materiau(el->attribut_materiau);
    if (m == nullptr) return L;
    L.push_back(Message_numero(631) + " " + m->nom);
    // Always in MPa, whatever units are chosen for the rest.
    L.push_back(Message_numero(634) + " " + V(m->Propriete(1) / 1e6) + " MPa");
    L.push_back(Message_numero(635) + " " + V(m->Propriete(2)));
    L.push_back(Message_numero(636) + " " + V(m->Propriete(3)) + " kg/m3");
    if (el->attribut_epaisseur <= 20)
      L.push_back(" " + Message_numero(643) + " : " + V(s.epaisseurs[el->attribut_epaisseur] / fl) + " " + nl);
  } else if (Limite_designee > 0) {
    L.push_back(Message_numero(8780));
  }
  return L;
}

void TAnalyse_plaque::Peindre(HDC dc) {
  // The title goes to its own place and entry i to row i, so the order built by Lignes is the
  // layout of the probe.
  const std::vector<std::string> L = Lignes();
  if (L.empty()) return;
  Ecrire_titre(L[0]);
  for (std::size_t i = 1; i < L.size(); ++i)
    Ecrire_texte_case_simple(dc, 10, 2, static_cast<std::int32_t>(i), Couper(L[i], 100));
}

// ---------------------------------------------------------------- bars

TBarre_horizontale_plaque::TBarre_horizontale_plaque(TFenetre_plaque* fenetre_)
    : TBarre_outils_kelm(fenetre_, 1, 50), fenetre(fenetre_) {
  // The plate uses only the leading part of the image table for horizontal bars, so the images it
  // needs must stay at its start.
  Source_images = new module_plan::TBitmaps_module(
      this, std::span(module_plan::images_horizontales).first(module_plan::images_horizontales_plaque));
  module_plan::Boutons_barre_horizontale(*this, false);
}

void TBarre_horizontale_plaque::Actualiser() {
  static constexpr std::int32_t calculs[] = {216, 217};
  module_plan::Actualiser_barre_horizontale(*this, fenetre->Etat_menu(), calculs);
}

TBarre_verticale_plaque::TBarre_verticale_plaque(TFenetre_plaque* fenetre_)
    : TBarre_outils_kelm(fenetre_, 30, 1), fenetre(fenetre_) {
  Source_images = new module_plan::TBitmaps_module(this, module_plan::images_verticales_plaque);
  module_plan::Boutons_barre_verticale(*this, module_plan::boutons_verticaux_plaque);
}

void TBarre_verticale_plaque::Actualiser() {
  // The last argument is true only in the model state, so the bar has to be refreshed when the
  // menu state changes.
  module_plan::Actualiser_barre_verticale(*this, *fenetre->Structure,
                                          fenetre->Etat_menu() == TMenu_elements_finis::modele);
}
