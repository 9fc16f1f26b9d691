// Drawing and picking of the plane program's mesh: node and element
// numbers, attribute colours, zone-limit chains, node designation and the
// commands that give local frames to nodes.

#include "model/maillage/contours_maillage.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/maillage.h"
#include "model/maillage/noeuds_maillage.h"
#include "model/maillage/reperes_maillage.h"
#include "model/structure/symetries.h"

#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Draws numbers, attribute colours and local frames on the mesh, and turns the user's clicks into
// nodes, elements or chains of nodes. The picking methods loop until a click hits something, and
// give 0 or a null pointer when pointing is cancelled, which their callers take as the end of the
// command. TMaillage::Designer_noeuds returns a list even for one node, so the two frame commands
// treat a single node and a whole zone limit alike. Those commands change the frame list and then
// refresh the drawing.
void Numero(TFenetre_dessin& fenetre, std::int32_t couleur, double x, double y, std::int32_t n) {
  const double h = fenetre.Hauteur_caractere();
  fenetre.Texte(nullptr, couleur * 10 + 1, x, y, 0, 2 * h, 2.5 * h, Entier_en_texte_court(n));
}
}  // namespace

// ---------------------------------------------------------------- nodes

void TNoeuds::Dessiner_tous(TFenetre_dessin& fenetre, HDC dc) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Noeud_principal(i)->Dessiner(fenetre, dc);
}

void TNoeuds::Dessiner_numero(TFenetre_dessin& fenetre, std::int32_t couleur, std::int32_t i) const {
  if (const TNoeud* n = Noeud(i)) Numero(fenetre, couleur, n->x, n->y, i);
}

void TNoeuds::Dessiner_numeros(TFenetre_dessin& fenetre, std::int32_t couleur) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Dessiner_numero(fenetre, couleur, i);
}

bool TNoeuds::Point_sur_segment(TFenetre_principale& fenetre, std::int32_t i, std::int32_t j, double x,
                                double y) const {
  const TNoeud* a = Noeud(i);
  const TNoeud* b = Noeud(j);
  if (!a || !b) return false;
  // The leading :: selects the free function; the plain name would find this method, whose
  // parameters differ.
  return ::Point_sur_segment(x, y, fenetre.Tolerance_alignement(), a->x, a->y, b->x, b->y);
}

void TNoeuds::Boite_englobante(TFenetre_dessin& fenetre, double marge, double x_defaut, double y_defaut) const {
  // The limits start inverted, so that xmax < xmin after the loop means no visible node was found.
  double xmin = 1e16, ymin = 1e16, xmax = -1e16, ymax = -1e16;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TNoeud* n = Noeud_principal(i);
    if (!n->Visible()) continue;
    xmin = std::min(xmin, n->x);
    xmax = std::max(xmax, n->x);
    ymin = std::min(ymin, n->y);
    ymax = std::max(ymax, n->y);
  }
  double echelle = 1;  // pixels per unit
  // Without a visible node, the view runs from the origin to the default corner and the scale
  // stays 1.
  if (xmax < xmin) {
    xmin = ymin = 0;
    xmax = x_defaut;
    ymax = y_defaut;
  } else {
    const double m = Facteur_ecran() * marge;
    // The floor of one pixel keeps the divisions valid when the margin is larger than the window.
    const double W = std::max(fenetre.Largeur_dessin - m, 1.0), H = std::max(fenetre.Hauteur_dessin - m, 1.0);
    // pas is the length of one pixel in mesh units; the larger of the two ratios lets both
    // directions fit at one scale. A mesh of 10 by 4 in a 220 by 120 window with m = 20 gives
    // max(0.05, 0.04) = 0.05, hence a scale of 20. The 1e-30 floor covers a mesh reduced to one
    // point.
    const double pas = std::max({(xmax - xmin) / W, (ymax - ymin) / H, 1e-30});
    echelle = 1 / pas;
    const double xc = (xmin + xmax) / 2, yc = (ymin + ymax) / 2;
    // The full window size is used here, not W and H, which leaves the margin around the centred
    // mesh. In the same example the view is 220 * 0.05 = 11 wide and 6 high.
    xmin = xc - fenetre.Largeur_dessin * pas / 2;
    xmax = xc + fenetre.Largeur_dessin * pas / 2;
    ymin = yc - fenetre.Hauteur_dessin * pas / 2;
    ymax = yc + fenetre.Hauteur_dessin * pas / 2;
  }
  fenetre.Xmin_ref = xmin;
  fenetre.Ymin_ref = ymin;
  fenetre.Xmax_ref = xmax;
  fenetre.Ymax_ref = ymax;
  fenetre.Echelle_ref = echelle;
  fenetre.Vue_initiale();
}

// ---------------------------------------------------------------- elements

void TElement_maille::Dessiner_attribut(TFenetre_dessin& fenetre, HDC dc, std::int32_t mode) const {
  if (!Visible(fenetre)) return;
  // The attribute number itself serves as the fill colour. Mode 2 shows the thickness attribute
  // and other modes the material.
  Dessiner_rempli(fenetre, dc, mode == 2 ? attribut_epaisseur : attribut_materiau, 15);
}

void TElements::Dessiner_numero(TFenetre_dessin& fenetre, std::int32_t couleur, std::int32_t i) const {
  const TElement_maille* e = Element(i);
  if (!e) return;
  double x, y;
  e->Centre(x, y);
  Numero(fenetre, couleur, x, y, i);
}

void TElements::Dessiner_numeros(TFenetre_dessin& fenetre, std::int32_t couleur) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Dessiner_numero(fenetre, couleur, i);
}

void TElements::Dessiner_attributs(TFenetre_dessin& fenetre, HDC dc, std::int32_t mode) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Element(i)->Dessiner_attribut(fenetre, dc, mode);
}

std::int32_t TElements::Designer_element(TFenetre_principale& fenetre) const {
  for (;;) {
    double x = 0, y = 0;
    if (!fenetre.Pointer(x, y)) return 0;
    // A click outside the elements gives 0 and the loop waits for another one.
    if (const std::int32_t i = Element_au_point(x, y)) return i;
  }
}

// ---------------------------------------------------------------- zone limits

void TLimite_de_zone::Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code_) const {
  // The chain is worked out anew at each call. Drawing joins consecutive nodes, so a chain of
  // fewer than two nodes leaves no trace.
  auto chaine = Noeuds(premier_noeud);
  for (std::int32_t k = 1; k < chaine->nombre; ++k)
    maillage->noeuds->Dessiner_segment(fenetre, dc, chaine->Valeur(k), chaine->Valeur(k + 1), code_);
}

void TLimites_des_zones::Dessiner_toutes(TFenetre_dessin& fenetre, HDC dc, std::int32_t code_) const {
  for (std::int32_t i = 1; i <= nombre; ++i) Element_de_limite(i)->Dessiner(fenetre, dc, code_);
}

std::unique_ptr<TEntiers> TLimites_des_zones::Designer_limite(TFenetre_principale& fenetre) const {
  for (;;) {
    double x = 0, y = 0;
    if (!fenetre.Pointer(x, y)) return nullptr;
    // Limits are tried in list order and the first one close enough to the click wins. A click
    // that misses them all goes back to pointing.
    for (std::int32_t i = 1; i <= nombre; ++i) {
      const TLimite_de_zone* l = Element_de_limite(i);
      auto chaine = l->Noeuds(l->premier_noeud);
      for (std::int32_t k = 1; k < chaine->nombre; ++k)
        if (maillage->noeuds->Point_sur_segment(fenetre, chaine->Valeur(k), chaine->Valeur(k + 1), x, y)) {
          Bip();
          return chaine;
        }
    }
  }
}

std::unique_ptr<TEntiers> TLimites_des_zones::Designer_limite_orientee(TFenetre_principale& fenetre) const {
  for (;;) {
    auto chaine = Designer_limite(fenetre);
    if (!chaine) return nullptr;
    // The orientation is read from the first two nodes, so a shorter chain cannot be placed on the
    // contour.
    if (chaine->nombre < 2) continue;
    std::int32_t sens = 0;
    if (maillage->contours->Cote_de_limite(chaine->Valeur(1), chaine->Valeur(2), sens) == 0) continue;
    // Direction 2 means the exterior side runs from the second node to the first. If the chain is
    // 5, 6, 7 and the side goes from 6 to 5, the result is 7, 6, 5.
    if (sens == 2) std::reverse(chaine->Donnees(), chaine->Donnees() + chaine->nombre);
    return chaine;
  }
}

std::unique_ptr<TEntiers> TMaillage::Designer_noeuds(TFenetre_principale& fenetre) {
  fenetre.Invite = Couper(Message_numero(741), 100);
  for (;;) {
    double x = 0, y = 0;
    if (!fenetre.Pointer(x, y)) return nullptr;
    const double tolerance = fenetre.Tolerance_alignement();
    // Nodes are tried before limits, so a click near a node that lies on a limit gives that node
    // alone. The limit is taken when the click falls between nodes.
    if (const std::int32_t n = noeuds->Chercher(x, y, tolerance)) {
      auto liste = std::make_unique<TEntiers>(1);
      liste->Ajouter(n);
      return liste;
    }
    if (const std::int32_t i = limites_des_zones->Limite_au_point(x, y, tolerance)) {
      const TLimite_de_zone* l = limites_des_zones->Element_de_limite(i);
      // The chain starts here from the last node of the limit, unlike in Designer_limite.
      return l->Noeuds(l->dernier_noeud);
    }
  }
}

// ---------------------------------------------------------------- local frames

void TChangements_repere_maillage::Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code) const {
  const double h = fenetre.Hauteur_caractere();
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TChangement_repere_maillage* r = Repere(i);
    const TNoeud* n = maillage ? maillage->noeuds->Noeud(r->noeud) : nullptr;
    if (!n) continue;
    // The arrow follows the local x axis (c, s) and the plain stroke the axis at right angles to
    // it, (-s, c). With c = 1 and s = 0 the arrow ends 10.5 h along x and the stroke 7 h along y.
    // Lengths follow the character height.
    fenetre.Fleche_simple(dc, code, n->x, n->y, n->x + 10.5 * h * r->c, n->y + 10.5 * h * r->s);
    fenetre.Segment(dc, 151, n->x, n->y, n->x - 7 * h * r->s, n->y + 7 * h * r->c);
  }
}

// Repeats the two strokes of Dessiner between Noir_et_blanc and Couleur. The factors 10.5 and 7
// must stay equal to those in Dessiner, or the strokes would no longer fall on the drawn ones.
void TChangements_repere_maillage::Effacer_repere(std::int32_t i, TFenetre_dessin& fenetre) const {
  const TChangement_repere_maillage* r = Repere(i);
  const TNoeud* n = (r && maillage) ? maillage->noeuds->Noeud(r->noeud) : nullptr;
  if (!n) return;
  const double h = fenetre.Hauteur_caractere();
  fenetre.Noir_et_blanc();
  fenetre.Fleche_simple(nullptr, 151, n->x, n->y, n->x + 10.5 * h * r->c, n->y + 10.5 * h * r->s);
  fenetre.Segment(nullptr, 151, n->x, n->y, n->x - 7 * h * r->s, n->y + 7 * h * r->c);
  fenetre.Couleur();
}

// Asks first for one direction, as c and s, then gives it to the nodes picked in turn until
// pointing is cancelled. Leaving a dialogue or a pick before the direction is known ends the
// command with no frame added.
void TChangements_repere_maillage::Designer_noeuds(TMaillage& m, TFenetre_principale& fenetre) {
  if (fenetre.Dessin) Dessiner(*fenetre.Dessin, nullptr, 151);
  TDialogue_standard choix(&fenetre, Message_numero(1344));
  choix.Ajouter_choix(Message_numero(134) + Separateur + Message_numero(135) + Separateur + Message_numero(137) +
                          Separateur + Message_numero(138),
                      1);
  if (!choix.Executer()) return;
  double c = 0, s = 0;
  switch (choix.Lire_choix(1)) {
    case 1: {
      // The direction goes from the first picked node to the second. If Normer_vecteur reports
      // failure on their difference, the command ends.
      const std::int32_t a = m.noeuds->Designer(fenetre);
      if (a == 0) return;
      const std::int32_t b = m.noeuds->Designer(fenetre);
      if (b == 0) return;
      const TNoeud* na = m.noeuds->Noeud(a);
      const TNoeud* nb = m.noeuds->Noeud(b);
      if (!Normer_vecteur(c, s, nb->x - na->x, nb->y - na->y)) return;
      break;
    }
    case 2: {
      TDialogue_standard d(&fenetre, Message_numero(8938));
      d.Ajouter_reel("x", 1, 12, 4, -1e30, 1e30);
      d.Ajouter_reel("y", 0, 12, 4, -1e30, 1e30);
      if (!d.Executer()) return;
      c = d.Lire_reel(1);
      s = d.Lire_reel(2);
      break;
    }
    case 3: {
      // f converts the user's angle unit to radians, and the limits are divided by it to allow one
      // full turn either way. In degrees f is pi / 180, so the range is -360 to 360, and an entry
      // of 90 gives c = 0 and s = 1 up to rounding. Without Unites the entry is in radians.
      const double f = Unites ? Unites->Facteur_angle() : 1.0;
      TDialogue_standard d(&fenetre, Message_numero(1927));
      const std::string unite = Unites ? Unites->Nom_angle() : std::string();
      if (!d.Demander_reel(Message_numero(216) + " [ " + unite + " ]", 0, -2 * std::numbers::pi / f,
                           2 * std::numbers::pi / f))
        return;
      const double a = d.Reel() * f;
      c = std::cos(a);
      s = std::sin(a);
      break;
    }
    default: return;
  }
  for (;;) {
    auto liste = m.Designer_noeuds(fenetre);
    if (!liste) return;
    for (std::int32_t k = 1; k <= liste->nombre; ++k) {
      const TNoeud* n = m.noeuds->Noeud(liste->Valeur(k));
      // Nodes on a symmetry plane get no frame, even when they belong to a picked limit; the rest
      // of the chain is still handled.
      if (!n || m.Symetries->Sur_un_plan(fenetre.Tolerance_alignement(), n->x, n->y, 0)) continue;
      Ajouter_repere(new TChangement_repere_maillage(m.Type_de_probleme, c, s, liste->Valeur(k)));
    }
    if (fenetre.Dessin) {
      Dessiner(*fenetre.Dessin, nullptr, 151);
      fenetre.Redessiner_tout();
    }
  }
}

// Runs until no frame is left or pointing is cancelled. Picking a limit removes the frames of all
// the nodes in its chain.
void TChangements_repere_maillage::Supprimer_aux_noeuds(TMaillage& m, TFenetre_principale& fenetre) {
  if (fenetre.Dessin) Dessiner(*fenetre.Dessin, nullptr, 151);
  while (nombre > 0) {
    auto liste = m.Designer_noeuds(fenetre);
    if (!liste) return;
    for (std::int32_t k = 1; k <= liste->nombre; ++k) {
      // The position is looked up again for each node, because a removal can change the positions
      // of the others. 0 means the node has no frame.
      const std::int32_t i = Indice_noeud(liste->Valeur(k));
      if (i == 0) continue;
      // This has to precede Supprimer, since Effacer_repere reads the node and direction from
      // frame i.
      if (fenetre.Dessin) Effacer_repere(i, *fenetre.Dessin);
      Supprimer(i);
      fenetre.Redessiner_tout();
    }
  }
}
