// The mesh operations that talk to the main window: node picks, the
// automatic renumbering under the hourglass, and the cut lines the user
// picks.

#include "foundation/dialogue_standard.h"
#include "foundation/fenetres.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/maillage/coupe_maillage.h"
#include "model/maillage/maillage.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <cmath>
#include <string>

// Turns picks in the drawing window and numbers typed in a dialog into node numbers, marks on the
// drawing and cuts through the mesh. A pick goes through the main window, and the global
// Erreur_globale read right after it is what ends the waiting loops; the node pickers then return
// 0. The outline picker filters the plain node picker, and the contour cut takes its three nodes
// from the outline picker. Both cuts follow one order: prompt and pick, advance the shared
// lettre_coupe once the picks are complete, build the cut, then draw its points.
std::int32_t TNoeuds::Designer(TFenetre_principale& fenetre) const {
  for (;;) {
    double x = 0, y = 0;
    fenetre.Pointer(x, y);
    if (Erreur_globale) return 0;
    // A result of 0 means that no node lies within the alignment tolerance of the pick, so the
    // loop simply waits for another one.
    const std::int32_t i = Chercher(x, y, fenetre.Tolerance_alignement());
    if (i != 0) return i;
  }
}

std::int32_t TContours::Designer_noeud_contour(TFenetre_principale& fenetre) {
  // The exterior sides are collected once, before the loop, because picking does not change the
  // mesh. A node that ends none of them is ignored and the user picks again.
  const auto segments = Cotes_exterieurs();
  for (;;) {
    const std::int32_t i = maillage->noeuds->Designer(fenetre);
    if (i == 0) return 0;
    for (std::int32_t k = 1; k <= segments->nombre; ++k) {
      const TSegment_exterieur* s = segments->Segment(k);
      if (s->noeud_1 == i || s->noeud_2 == i) return i;
    }
  }
}

void TMaillage::Renumeroter_noeuds(TFenetre_principale& fenetre) {
  // An empty mesh leaves before the cursor changes, so the hourglass set below is paired with
  // Curseur_normal.
  if (noeuds->nombre == 0) return;
  Curseur_attente();
  fenetre.Ecrire_message(Message_numero(1329));
  Numeroter_par_tranches();
  Curseur_normal();
}

namespace {

std::string Texte_coordonnees(double x, double y) {
  // Dividing by the length factor converts a stored coordinate to the display unit: with a factor
  // of 0.001, x = 0.025 is shown as 25. Without Unites the stored value is shown as it is.
  const double f = Unites ? Unites->Facteur_longueur() : 1;
  return Format_reel_compact(9, 3, x / f) + " ," + Format_reel_compact(9, 3, y / f);
}

}  // namespace

void TMaillage::Trouver_noeud(TFenetre_principale& fenetre) {
  const std::int32_t n = noeuds->nombre;
  if (n == 0) return;
  TFenetre_dessin* dessin = fenetre.Dessin;
  for (;;) {
    TDialogue_standard d(&fenetre, Message_numero(794));
    if (!d.Demander_entier(Message_numero(795), 1, 1, n)) return;
    const std::int32_t k = d.Entier();
    // The range is tested again after the dialog because k indexes the node list; a number outside
    // 1..n reopens the dialog.
    if (k < 1 || k > n) continue;
    double x = 0, y = 0;
    noeuds->Noeud(k)->Coordonnees(x, y);
    // The cross needs an open drawing, but the coordinates are still written in the message line
    // without one.
    if (dessin && dessin->handle) dessin->Croix(nullptr, 121, x, y, 2 * dessin->Hauteur_caractere());
    const std::string nom = Unites ? Unites->Nom_longueur() : std::string();
    fenetre.Ecrire_message(Couper(Message_numero(761) + Entier_en_texte(k, 5) + "  -  " + Message_numero(1831) +
                                      " = (" + Texte_coordonnees(x, y) + " ) " + nom,
                                  50));
  }
}

void TMaillage::Trouver_element(TFenetre_principale& fenetre) {
  const std::int32_t n = elements->nombre;
  if (n == 0) return;
  TFenetre_dessin* dessin = fenetre.Dessin;
  for (;;) {
    TDialogue_standard d(&fenetre, Message_numero(5603));
    if (!d.Demander_entier(Message_numero(795), 1, 1, n)) return;
    const std::int32_t k = d.Entier();
    if (k < 1 || k > n) continue;
    // With no open drawing there is nothing to show for the element, and the dialog just comes
    // back.
    if (dessin && dessin->handle) {
      const TElement_maille* e = elements->Element(k);
      e->Dessiner(*dessin, nullptr, 114);
      e->Marquer_centre(*dessin, nullptr, 12);
    }
  }
}

namespace {

void Ecrire_lettres(TFenetre_dessin& dessin, std::uint8_t lettre, double xa, double ya, double xb, double yb) {
  // The letter arrives as a character code: 65 writes A at the first end and A' at the second.
  const std::string l(1, static_cast<char>(lettre));
  dessin.Texte_entier(nullptr, 101, xa, ya, l);
  dessin.Texte_entier(nullptr, 101, xb, yb, l + "'");
}

}  // namespace

std::unique_ptr<TCoupe> TMaillage::Coupe_droite(TFenetre_principale& fenetre) {
  fenetre.Choisir_mode(0);
  auto coupe = std::make_unique<TCoupe>();
  TFenetre_dessin* dessin = fenetre.Dessin;
  if (dessin == nullptr) return coupe;
  contours->Dessiner(*dessin, nullptr, 151);
  const double h = dessin->Hauteur_caractere();
  fenetre.Invite = Couper(Message_numero(714), 100);
  fenetre.Pointer(coupe->x1, coupe->y1);
  if (Erreur_globale) return coupe;
  Bip();
  dessin->Marque_carree(nullptr, 141, coupe->x1, coupe->y1, h);
  fenetre.Invite = Couper(Message_numero(715), 100);
  // A second point no farther from the first than the alignment tolerance is refused, since it
  // would give the cut no usable direction.
  do {
    fenetre.Pointer(coupe->x2, coupe->y2);
    if (Erreur_globale) {
      fenetre.Invite.clear();
      return coupe;
    }
  } while (std::hypot(coupe->x2 - coupe->x1, coupe->y2 - coupe->y1) <= fenetre.Tolerance_alignement());
  fenetre.Invite.clear();
  Bip();
  // Alignment may move the second point, so it comes before the marks, the segment and the
  // construction, which all read x2 and y2.
  fenetre.Aligner_coordonnees(coupe->x2, coupe->y2, coupe->x1, coupe->y1);
  // The letter advances only after both picks succeed, so a cancelled cut uses none. The first cut
  // goes from 64 to 65, which is 'A'.
  ++lettre_coupe;
  contours->Dessiner(*dessin, nullptr, 151);
  dessin->Marque_carree(nullptr, 141, coupe->x2, coupe->y2, h);
  dessin->Segment(nullptr, 103, coupe->x1, coupe->y1, coupe->x2, coupe->y2);
  Ecrire_lettres(*dessin, lettre_coupe, coupe->x1, coupe->y1, coupe->x2, coupe->y2);
  bool plein = false;
  Construire_coupe_droite(*this, *coupe, plein);
  const double dx = coupe->x2 - coupe->x1, dy = coupe->y2 - coupe->y1;
  const double longueur = std::hypot(dx, dy);
  for (std::int32_t i = 1; i <= coupe->nombre; ++i) {
    // The abscissa along the cut becomes a fraction of its length: 0.05 on a cut of 0.2 gives u =
    // 0.25, a quarter of the way from the first point. A zero length puts the marks on the first
    // point instead of dividing by zero.
    const double u = longueur > 0 ? coupe->Segment(i)->abscisse / longueur : 0;
    dessin->Carre(nullptr, 141, coupe->x1 + u * dx, coupe->y1 + u * dy, h);
  }
  if (plein) Message_information(Message_formate(237, Message_numero(8952)));
  return coupe;
}

std::unique_ptr<TCoupe> TMaillage::Coupe_contour(TFenetre_principale& fenetre) {
  fenetre.Choisir_mode(0);
  auto coupe = std::make_unique<TCoupe>();
  TFenetre_dessin* dessin = fenetre.Dessin;
  if (dessin == nullptr) return coupe;
  contours->Dessiner(*dessin, nullptr, 151);
  contours->Dessiner_noeuds(*dessin, nullptr);
  // Common exit for the cancelled picks: it clears the prompt and hands over the cut. The explicit
  // move is needed because coupe is captured by reference and a unique_ptr cannot be copied.
  auto fin = [&fenetre, &coupe]() {
    fenetre.Invite.clear();
    return std::move(coupe);
  };
  fenetre.Invite = Couper(Message_numero(714), 100);
  coupe->noeud_debut = contours->Designer_noeud_contour(fenetre);
  if (Erreur_globale || coupe->noeud_debut == 0) return fin();
  Bip();
  fenetre.Invite = Couper(Message_numero(715), 100);
  coupe->noeud_fin = contours->Designer_noeud_contour(fenetre);
  if (Erreur_globale || coupe->noeud_fin == 0) return fin();
  Bip();
  fenetre.Invite = Couper(Message_numero(734), 100);
  // The third node must differ from both ends; picking one of them again is ignored, while 0
  // cancels the whole cut.
  do {
    coupe->noeud_passage = contours->Designer_noeud_contour(fenetre);
    if (coupe->noeud_passage == 0) return fin();
  } while (coupe->noeud_passage == coupe->noeud_debut || coupe->noeud_passage == coupe->noeud_fin);
  fenetre.Invite.clear();
  ++lettre_coupe;
  contours->Dessiner(*dessin, nullptr, 151);
  Construire_coupe_contour(*this, *coupe);
  const double h = dessin->Hauteur_caractere();
  for (std::int32_t i = 1; i <= coupe->nombre; ++i)
    if (const TNoeud* p = noeuds->Noeud(coupe->Segment(i)->noeud_1)) dessin->Carre(nullptr, 131, p->x, p->y, h);
  // An empty cut has no first or last segment to read, so it gets no letters.
  if (coupe->nombre > 0) {
    const TNoeud* a = noeuds->Noeud(coupe->Segment(1)->noeud_1);
    const TNoeud* b = noeuds->Noeud(coupe->Segment(coupe->nombre)->noeud_1);
    if (a != nullptr && b != nullptr) Ecrire_lettres(*dessin, lettre_coupe, a->x, a->y, b->x, b->y);
  }
  return coupe;
}
