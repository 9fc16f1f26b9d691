// The node and beam palette: its bar, its pictures and its commands.

#include "frame/modelling/menu_noeuds_poutres.h"

#include "foundation/controles.h"
#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "frame/modelling/bibliotheque.h"
#include "frame/modelling/fenetre_geometrie_ossature.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "model/structure/vecteurs_3d.h"
#include "shell/fenetre_dessin.h"

#include <cmath>

namespace {

// Dereferences Ossature_courante without a test, so a caller must know that a model exists.
// Executer_commande makes that check before it runs any command; public methods reached by another
// path need their own, as Saisir_poutres and Supprimer_poutres have.
TOssature& Modele() { return *Ossature_courante; }

// Without a model this answers false, so the callers fall back to the two-coordinate form.
bool Spatial() { return Ossature_courante && Ossature_courante->Type_de_probleme == TOssature::portique_spatial; }

}  // namespace

// The comparison uses nombre and not Nombre_actives. Supprimer does not lower nombre, so beams
// deleted through it still take up room here. Without a model the list is never full.
bool Liste_poutres_pleine() {
  return Ossature_courante && Ossature_courante->Poutres->nombre >= Ossature_courante->Poutres->Nombre_maximum;
}

void Signaler_liste_poutres_pleine() {
  // The limit is read again here for the message, and is given as 0 when there is no model.
  const std::int32_t n = Ossature_courante ? Ossature_courante->Poutres->Nombre_maximum : 0;
  Message_erreur(Message_formate(5520, Entier_en_texte_court(n)));
}

// ---------------------------------------------------------------- bar and pictures

TBarre_outils_noeuds_poutres::TBarre_outils_noeuds_poutres(TWindowsObject* proprietaire)
    : TBarre_outils_kelm(proprietaire, 2, 13) {
  // Button b starts with picture b and sends command b, so the numbers here, in Texte_bulle and in
  // Executer_commande must stay in step. The separators before 8 and 17 part the node commands 1
  // to 7, the beam and spring commands 8 to 16 and the deletions 17 to 20.
  for (std::int32_t b = 1; b <= 20; ++b) {
    if (b == 8 || b == 17) Ajouter_separateurs(2);
    Ajouter_bouton(b, b);
  }
  Source_images = new TBitmaps_noeuds_poutres(this);
}

// The axes start a quarter of a cell in from both edges, which leaves room for the third arrow to
// run back towards the corner. In a cell 20 wide the origin is (5, 5), the first arrow ends at
// (17, 5) and the third at (1, 1).
void TBitmaps_noeuds_poutres::Axes(bool spatial) {
  const double w = Largeur_case();
  const double o = 0.25 * w;
  Fleche_simple(DC_memoire, 121, o, o, 0.85 * w, o);
  Fleche_simple(DC_memoire, 101, o, o, o, 0.85 * w);
  if (spatial) Fleche_simple(DC_memoire, 91, o, o, 0.05 * w, 0.05 * w);
}

// axe indexes the table of end points and must be 0, 1 or 2. The segment starts from the same
// origin as Axes and stops short of the arrow tip, at 0.75 against 0.85 of the cell, so the arrow
// head stays visible.
void TBitmaps_noeuds_poutres::Poutre_axe(std::int32_t axe, bool spatial) {
  const double w = Largeur_case();
  Axes(spatial);
  const double o = 0.25 * w;
  const double bout[3][2] = {{0.75 * w, o}, {o, 0.75 * w}, {0.1 * w, 0.1 * w}};
  Segment(DC_memoire, 144, o, o, bout[axe][0], bout[axe][1]);
}

// Two crossing diagonals centred on (x, y), reaching 0.15 of a cell each way. It is called after
// the object it strikes out, so that it lies on top.
void TBitmaps_noeuds_poutres::Suppression(double x, double y) {
  const double w = Largeur_case();
  Segment(DC_memoire, 122, x - 0.15 * w, y - 0.15 * w, x + 0.15 * w, y + 0.15 * w);
  Segment(DC_memoire, 122, x - 0.15 * w, y + 0.15 * w, x + 0.15 * w, y - 0.15 * w);
}

// Pictures 1 to 20 belong to the buttons of the same number; 21 to 24 are the plane variants of 1,
// 2, 10 and 11 that Activer_boutons switches to. The count must match the 24 given to the base
// class.
void TBitmaps_noeuds_poutres::Dessiner_images() {
  if (!handle || !DC_memoire) return;
  const double w = Largeur_case();
  for (std::int32_t c = 1; c <= 24; ++c) {
    // All coordinates below are fractions of a single cell, so the cell has to be chosen before
    // anything is drawn for it.
    Choisir_case(c);
    switch (c) {
      case 1:
      case 21:
        // The plane variant shares the drawing: case 21 makes the argument false and the third
        // arrow is left out. Cases 22, 23 and 24 work the same way.
        Axes(c == 1);
        Dessiner_noeud(14, 0.65 * w, 0.65 * w);
        break;
      case 2:
      case 22:
        Axes(c == 2);
        Segment(DC_memoire, 141, 0.25 * w, 0.25 * w, 0.7 * w, 0.6 * w);
        Dessiner_noeud(14, 0.7 * w, 0.6 * w);
        break;
      case 3:
        Segment(DC_memoire, 71, 0.15 * w, 0.5 * w, 0.85 * w, 0.5 * w);
        Croix(DC_memoire, 121, 0.15 * w, 0.5 * w, 0.1 * w);
        Croix(DC_memoire, 121, 0.85 * w, 0.5 * w, 0.1 * w);
        Dessiner_noeud(14, 0.5 * w, 0.5 * w);
        break;
      case 4:
        Segment(DC_memoire, 71, 0.1 * w, 0.5 * w, 0.9 * w, 0.5 * w);
        Croix(DC_memoire, 121, 0.1 * w, 0.5 * w, 0.08 * w);
        Croix(DC_memoire, 121, 0.9 * w, 0.5 * w, 0.08 * w);
        for (double x : {0.3, 0.5, 0.7}) Dessiner_noeud(14, x * w, 0.5 * w);
        break;
      case 5:
        Segment(DC_memoire, 144, 0.1 * w, 0.4 * w, 0.9 * w, 0.4 * w);
        Dessiner_noeud(12, 0.6 * w, 0.4 * w);
        break;
      case 6:
        Segment(DC_memoire, 144, 0.1 * w, 0.3 * w, 0.9 * w, 0.3 * w);
        Segment(DC_memoire, 71, 0.5 * w, 0.3 * w, 0.5 * w, 0.8 * w);
        Dessiner_noeud(12, 0.5 * w, 0.8 * w);
        break;
      case 7:
        Fleche_simple(DC_memoire, 121, 0.25 * w, 0.25 * w, 0.7 * w, 0.7 * w);
        Dessiner_noeud(7, 0.2 * w, 0.2 * w);
        Dessiner_noeud(14, 0.75 * w, 0.75 * w);
        break;
      case 8:
        Segment(DC_memoire, 144, 0.15 * w, 0.3 * w, 0.85 * w, 0.7 * w);
        Dessiner_noeud(14, 0.15 * w, 0.3 * w);
        Dessiner_noeud(14, 0.85 * w, 0.7 * w);
        break;
      case 9: {
        // The corner points are kept in arrays because the polyline and the node marks must use
        // the same places.
        const double xs[4] = {0.1 * w, 0.35 * w, 0.65 * w, 0.9 * w};
        const double ys[4] = {0.2 * w, 0.8 * w, 0.2 * w, 0.8 * w};
        Polyligne(DC_memoire, 144, 4, xs, ys);
        for (int k = 0; k < 4; ++k) Dessiner_noeud(14, xs[k], ys[k]);
        break;
      }
      case 10:
      case 23: Poutre_axe(0, c == 10); break;
      case 11:
      case 24: Poutre_axe(1, c == 11); break;
      case 12: Poutre_axe(2, true); break;
      case 13:
        Segment(DC_memoire, 144, 0.1 * w, 0.5 * w, 0.9 * w, 0.5 * w);
        for (double x : {0.1, 0.3667, 0.6333, 0.9}) Dessiner_noeud(14, x * w, 0.5 * w);
        break;
      case 14:
        Segment(DC_memoire, 144, 0.1 * w, 0.3 * w, 0.5 * w, 0.5 * w);
        Segment(DC_memoire, 124, 0.5 * w, 0.5 * w, 0.9 * w, 0.7 * w);
        Dessiner_noeud(14, 0.5 * w, 0.5 * w);
        Dessiner_noeud(14, 0.9 * w, 0.7 * w);
        break;
      case 15: {
        // Contour_profil fills these arrays and returns the number of points used, which must not
        // exceed 16. The outline is then shifted by half a cell to bring it to the middle.
        double xs[16], ys[16];
        const std::int32_t n = Contour_profil(xs, ys, 0.6 * w, 0.12 * w);
        for (std::int32_t k = 0; k < n; ++k) {
          xs[k] += 0.5 * w;
          ys[k] += 0.5 * w;
        }
        Polygone_plein(DC_memoire, 14, 14, n, xs, ys);
        break;
      }
      case 16:
      case 20:
        // Pictures 16 and 20 share the spring symbol; only the deletion, 20, gets the cross.
        Symbole_appui(DC_memoire, 141, 0.5 * w, 0.85 * w, 0.5 * w, 0.25 * w, 0.3 * w);
        Rectangle_plein(DC_memoire, 7, 0, 0.2 * w, 0.1 * w, 0.8 * w, 0.25 * w);
        if (c == 20) Suppression(0.5 * w, 0.55 * w);
        break;
      case 17:
        Segment(DC_memoire, 144, 0.1 * w, 0.5 * w, 0.9 * w, 0.5 * w);
        Suppression(0.5 * w, 0.5 * w);
        break;
      case 18:
        Lettres(Couleur_icone(), 0.5, 0.5, 0.6, "G");
        Suppression(0.5 * w, 0.5 * w);
        break;
      case 19:
        Segment(DC_memoire, 141, 0.1 * w, 0.2 * w, 0.9 * w, 0.8 * w);
        Suppression(0.5 * w, 0.5 * w);
        break;
      default: break;
    }
  }
}

// ---------------------------------------------------------------- palette

TMenu_noeuds_poutres::TMenu_noeuds_poutres(TFenetre_geometrie_ossature* proprietaire)
    : TFenetre_outils(proprietaire, Message_numero(362)), Proprietaire(proprietaire) {
  Barre = new TBarre_outils_noeuds_poutres(this);
}

// Command 7 takes its text from elsewhere, so the numbering closes up after it: 6 gives message
// 1016, 8 gives 1017 and 20 gives 1029. An unknown command gives an empty text.
std::string TMenu_noeuds_poutres::Texte_bulle(std::int32_t identifiant) const {
  std::int32_t n = 0;
  if (identifiant >= 1 && identifiant <= 6) n = 1010 + identifiant;
  else if (identifiant == 7) n = 572;
  else if (identifiant >= 8 && identifiant <= 20) n = 1009 + identifiant;
  else return std::string();
  return Couper(Message_numero(n), 80);
}

// To be run again whenever the type of problem changes, since both the enabled state and the
// pictures depend on it. It does nothing until the bar has a window and a model exists.
void TMenu_noeuds_poutres::Activer_boutons() {
  if (!Barre || !Barre->handle || !Ossature_courante) return;
  const std::int32_t type = Ossature_courante->Type_de_probleme;
  const bool spatial = type == TOssature::portique_spatial;
  // The beam along z needs the third dimension, and the two spring commands, 16 and 20, are closed
  // for a plancher.
  Barre->Activer(12, spatial);
  Barre->Activer(16, type != TOssature::plancher);
  Barre->Activer(20, type != TOssature::plancher);
  for (std::int32_t b : {1, 2, 10, 11}) {
    // Maps 1, 2, 10 and 11 to the plane pictures 21, 22, 23 and 24. A spatial model gets its own
    // number back, so the change works in both directions.
    const std::int32_t plan = b <= 2 ? 20 + b : 13 + b;
    Barre->Changer_image(b, spatial ? b : plan);
  }
}

// The test here protects the commands below that use Modele() and Proprietaire unchecked. An
// unknown number returns at once and leaves the status bar as it was.
void TMenu_noeuds_poutres::Executer_commande(std::int32_t commande) {
  if (!Ossature_courante || !Proprietaire) return;
  switch (commande) {
    case 1: Noeud_par_coordonnees(); break;
    case 2: Noeud_polaire(); break;
    case 3: Noeud_milieu(); break;
    case 4: Noeuds_intermediaires(); break;
    case 5: Couper_a_distance(); break;
    case 6: Noeud_sur_poutre(); break;
    case 7: Modifier_noeud(); break;
    case 8: Saisir_poutres(); break;
    case 9: Chaine_de_poutres(); break;
    case 10: Poutre_parallele_x(); break;
    case 11: Poutre_parallele_y(); break;
    case 12: Poutre_parallele_z(); break;
    case 13: Diviser_poutres(); break;
    case 14: Prolonger_poutre(); break;
    case 15: Bibliotheque_modeles(); break;
    case 16: Saisir_ressorts(); break;
    case 17: Supprimer_poutres(); break;
    case 18: Supprimer_poutres_section(); break;
    case 19: Supprimer_poutres_fenetre(); break;
    case 20: Supprimer_ressorts(); break;
    default: return;
  }
  // Reached after a cancelled command too, since the methods return nothing that tells the two
  // apart.
  if (Proprietaire->Barre_d_etat) Proprietaire->Barre_d_etat->Effacer();
}

// A missing drawing window or node is passed over in silence, so callers may draw without testing
// first.
void TMenu_noeuds_poutres::Dessiner_noeud(std::int32_t i) const {
  if (Proprietaire->Dessin && Modele().Noeuds->Noeud(i))
    Modele().Noeuds->Noeud(i)->Dessiner(*Proprietaire->Dessin, nullptr);
}

// Deletion only marks the beam: it stays in the list with Liaison at 0, so the numbers of the
// other beams hold and callers can delete while looping over the indices. The beam is drawn before
// the mark is set, while it is still active. A missing or already inactive beam is skipped.
void TMenu_noeuds_poutres::Supprimer(std::int32_t i) const {
  TPoutre* p = Modele().Poutres->Poutre(i);
  if (!p || !p->Active()) return;
  if (Proprietaire->Dessin) p->Dessiner(*Proprietaire->Dessin);
  p->Liaison = 0;
}

// ---------------------------------------------------------------- nodes

void TMenu_noeuds_poutres::Noeud_par_coordonnees() {
  if (!Ossature_courante || !Proprietaire) return;
  TNoeuds_ossature& noeuds = *Modele().Noeuds;
  const bool spatial = Spatial();
  const std::int32_t d = spatial ? 3 : 2;
  // The count before any addition serves twice: for the row labels, 8 to 17 when the model has 7
  // nodes, and for the choice to draw the new nodes. The labels are a forecast, since a row left
  // empty uses no number.
  const std::int32_t n = noeuds.nombre;
  TDialogue_standard dialogue(Proprietaire, Message_numero(1212));
  // The choice is numbered like the unit codes, 1 to 4 for M, CM, MM and µM. A code outside that
  // range opens the dialogue on the fourth.
  const std::int32_t code = Unites ? Unites->code_longueur : 1;
  dialogue.Ajouter_choix(
      Message_numero(215) + Separateur + "M" + Separateur + "CM" + Separateur + "MM" + Separateur + Cp1252("µ") + "M",
      code >= 1 && code <= 4 ? code : 4);
  std::string tetes = std::string("x") + Separateur + "y";
  if (spatial) tetes += std::string(1, Separateur) + "z";
  dialogue.Ajouter_groupe(tetes, d, 10, 12);
  for (std::int32_t i = 1; i <= 10; ++i) {
    dialogue.Ajouter_reels(Couper(Message_numero(761) + " " + Entier_en_texte(n + i, 4), 15), -2000000, 2000000);
  }
  if (!dialogue.Executer()) return;
  // The chosen unit must be set before the factor is read, because the coordinates typed in the
  // dialogue are in that unit and not in the one in force when it opened.
  if (Unites) {
    Unites->Fixer_longueur(dialogue.Lire_choix(1));
    Unites->Ecrire();
  }
  const double facteur = Unites ? Unites->Facteur_longueur() : 1;
  for (std::int32_t i = 1; i <= 10; ++i) {
    // Field 1 is the unit and field 2 the group with its column heads, so row i is field 2 + i,
    // from 3 to 12.
    const std::int32_t position = 2 + i;
    const TChamp_dialogue_standard* champ = dialogue.Champ(position);
    // A row left wholly empty asks for no node.
    bool vide = true;
    for (std::int32_t k = 1; k <= d; ++k) vide = vide && Supprimer_blancs(champ->Partie(k)).empty();
    if (vide) continue;
    const double x = dialogue.Lire_reel_partie(position, 1) * facteur;
    const double y = dialogue.Lire_reel_partie(position, 2) * facteur;
    const double z = spatial ? dialogue.Lire_reel_partie(position, 3) * facteur : 0;
    const std::int32_t k = noeuds.Ajouter_noeud(Precision_geometrique(), x, y, z);
    // n is still the count from before the loop: nodes entered into an empty model are not drawn
    // one by one here, not even after the first has been added.
    if (n >= 1 && k > 0) Dessiner_noeud(k);
    Proprietaire->Document_modifie();
  }
}

// The new node is placed relative to an existing one, so an empty model has nothing to start from.
// A pick that gives 0 ends the command with nothing changed.
void TMenu_noeuds_poutres::Noeud_polaire() {
  TNoeuds_ossature& noeuds = *Modele().Noeuds;
  if (noeuds.nombre < 1) return;
  Proprietaire->Invite = Message_numero(705);
  const std::int32_t o = noeuds.Designer_noeud(*Proprietaire);
  if (o == 0) return;
  const bool spatial = Spatial();
  TDialogue_standard dialogue(Proprietaire, Message_numero(1012));
  dialogue.Ajouter_reel(Cp1252("Théta [ ° ]"), 0, 10, 3, -360, 360);
  if (spatial) dialogue.Ajouter_reel(Cp1252("Phi [ ° ]"), 0, 10, 3, -360, 360);
  // The lower bound above zero keeps the new node from falling on its origin.
  dialogue.Ajouter_reel(Message_numero(1828) + " [ " + Unites->Nom_longueur() + " ]", 0, 10, 3, 1e-10, 200000);
  if (!dialogue.Executer()) return;
  const double theta = Radians(dialogue.Lire_reel(1));
  const double phi = spatial ? Radians(dialogue.Lire_reel(2)) : 0;
  // The Phi field exists only in a spatial model, so the length is field 3 there and field 2 in a
  // plane one.
  const double R = dialogue.Lire_reel(spatial ? 3 : 2) * Unites->Facteur_longueur();
  double x, y, z;
  noeuds.Noeud(o)->Coordonnees(x, y, z);
  // Theta turns in the x-y plane and phi is the elevation above it. From (1, 1, 0), theta 90, phi
  // 0 and R 2 give (1, 3, 0). In a plane model phi is 0, so z stays that of the origin node.
  const std::int32_t k = noeuds.Ajouter_noeud(Precision_geometrique(), x + R * std::cos(phi) * std::cos(theta),
                                              y + R * std::cos(phi) * std::sin(theta), z + R * std::sin(phi));
  if (k > 0) Dessiner_noeud(k);
  Proprietaire->Document_modifie();
}

// Shared by the midpoint, with k = 1, and by the command that asks for a count. The new nodes are
// found by comparing the count before and after, which relies on additions going to the end of the
// list.
void TMenu_noeuds_poutres::Noeuds_entre(std::int32_t k) {
  TNoeuds_ossature& noeuds = *Modele().Noeuds;
  std::int32_t a = 0, b = 0;
  if (!noeuds.Designer_deux_noeuds(*Proprietaire, a, b)) return;
  const std::int32_t avant = noeuds.nombre;
  noeuds.Ajouter_intermediaires(a, b, k);
  for (std::int32_t i = avant + 1; i <= noeuds.nombre; ++i) Dessiner_noeud(i);
  Proprietaire->Document_modifie();
}

void TMenu_noeuds_poutres::Noeud_milieu() {
  if (Modele().Noeuds->nombre >= 2) Noeuds_entre(1);
}

void TMenu_noeuds_poutres::Noeuds_intermediaires() {
  if (Modele().Noeuds->nombre < 2) return;
  TDialogue_standard dialogue(Proprietaire, Message_numero(1014));
  if (!dialogue.Demander_entier(Message_numero(1030) + " [ 1..49 ]", 0, 1, 49)) return;
  Noeuds_entre(dialogue.Entier());
}

void TMenu_noeuds_poutres::Couper_a_distance() {
  if (Modele().Poutres->Nombre_actives() == 0) return;
  Modele().Poutres->Designer_et_couper(*Proprietaire);
  // The cut picks its own beam and reports through Erreur_globale, so the document is marked as
  // changed only when no error was raised.
  if (!Erreur_globale) Proprietaire->Document_modifie();
}

void TMenu_noeuds_poutres::Noeud_sur_poutre() {
  TNoeuds_ossature& noeuds = *Modele().Noeuds;
  TPoutres& poutres = *Modele().Poutres;
  // Three nodes are the least that make sense: the two ends of a beam and one more to project onto
  // it.
  if (poutres.Nombre_actives() < 1 || noeuds.nombre < 3) return;
  Proprietaire->Invite = Message_numero(702);
  const std::int32_t p = noeuds.Designer_noeud(*Proprietaire);
  if (p == 0) return;
  Proprietaire->Invite = Message_numero(711);
  const std::int32_t b = poutres.Designer_poutre(*Proprietaire);
  if (b == 0) return;
  const TPoutre& poutre = *poutres.Poutre(b);
  // An end of the beam is its own projection, so there is nothing to add or cut.
  if (p == poutre.Noeud_1 || p == poutre.Noeud_2) return;
  double o[3], u[3], q[3];
  poutre.Origine(o[0], o[1], o[2]);
  poutre.Cosinus_directeurs(u[0], u[1], u[2]);
  noeuds.Noeud(p)->Coordonnees(q[0], q[1], q[2]);
  // The projection is the dot product of the vector from the beam's origin to the node with the
  // beam's direction; since the direction cosines form a unit vector, t is a length. For a beam
  // from (0, 0, 0) to (4, 0, 0) and a node at (1, 3, 0), t is 1 and the foot is (1, 0, 0).
  const double t = (q[0] - o[0]) * u[0] + (q[1] - o[1]) * u[1] + (q[2] - o[2]) * u[2];
  const std::int32_t f =
      noeuds.Ajouter_noeud(Precision_geometrique(), o[0] + t * u[0], o[1] + t * u[1], o[2] + t * u[2]);
  // The foot is added even when it lies beyond the ends of the beam; in that case only the node is
  // new and the beam stays whole.
  if (f > 0) Dessiner_noeud(f);
  // The beam is cut only strictly between its ends, with the releases its
  // two pieces inherit.
  if (t >= 0 && t <= poutre.Longueur() && f != poutre.Noeud_1 && f != poutre.Noeud_2) {
    poutres.Couper_a_abscisse(Proprietaire->Dessin, b, t);
  }
  Proprietaire->Document_modifie();
}

void TMenu_noeuds_poutres::Modifier_noeud() {
  TNoeuds_ossature& noeuds = *Modele().Noeuds;
  Proprietaire->Invite = Message_numero(702);
  const std::int32_t n = noeuds.Designer_noeud(*Proprietaire);
  if (n == 0) return;
  TNoeud_ossature& noeud = *noeuds.Noeud(n);
  const bool spatial = Spatial();
  const double facteur = Unites->Facteur_longueur();
  TDialogue_standard dialogue(Proprietaire, Message_numero(1011) + " [ " + Unites->Nom_longueur() + " ]");
  // Coordinates are shown divided by the unit factor and multiplied by it on reading, so the node
  // itself keeps model units.
  dialogue.Ajouter_reel("x", noeud.x / facteur, 10, 3, -200000000, 200000000);
  dialogue.Ajouter_reel("y", noeud.y / facteur, 10, 3, -200000000, 200000000);
  if (spatial) dialogue.Ajouter_reel("z", noeud.z / facteur, 10, 3, -200000000, 200000000);
  if (!dialogue.Executer()) return;
  const double x = dialogue.Lire_reel(1) * facteur, y = dialogue.Lire_reel(2) * facteur;
  // A plane model has no z field; the node keeps the z it had.
  const double z = spatial ? dialogue.Lire_reel(3) * facteur : noeud.z;
  // Another node at the new place refuses the move; the node itself does not.
  for (std::int32_t i = 1; i <= noeuds.nombre; ++i) {
    if (i == n) continue;
    const TNoeud_ossature& autre = *noeuds.Noeud(i);
    // All nodes are compared before anything is written, so a refused move leaves the node
    // untouched. The distance is in model units, after the factor has been applied.
    if (Distance_3d(autre.x, autre.y, autre.z, x, y, z) < 0.01) return;
  }
  noeud.x = x;
  noeud.y = y;
  noeud.z = z;
  // Beams refer to their nodes by number and follow the move, so the whole drawing is renewed and
  // not the node alone.
  Proprietaire->Redessiner_tout();
  Proprietaire->Document_modifie();
}

// ---------------------------------------------------------------- beams

void TMenu_noeuds_poutres::Saisir_poutres() {
  if (!Ossature_courante || !Proprietaire || Modele().Noeuds->nombre < 2) return;
  Modele().Poutres->Saisir_poutre(*Proprietaire);
  Proprietaire->Document_modifie();
}

// Each beam starts at the node where the one before ended. Picking nodes 1, 2, 2 and 5 gives the
// beams 1-2 and 2-5, and the chain ends at the first pick that gives 0.
void TMenu_noeuds_poutres::Chaine_de_poutres() {
  TNoeuds_ossature& noeuds = *Modele().Noeuds;
  TPoutres& poutres = *Modele().Poutres;
  if (noeuds.nombre < 2) return;
  Proprietaire->Invite = Message_numero(702);
  std::int32_t precedent = noeuds.Designer_noeud(*Proprietaire);
  if (precedent == 0) return;
  for (;;) {
    const std::int32_t n = noeuds.Designer_noeud(*Proprietaire);
    if (n == 0) break;
    // A second pick of the same node would make a beam of no length; it is ignored and the chain
    // goes on.
    if (n == precedent) continue;
    // Tested before the beam is created, so that a full list ends the chain with nothing
    // allocated.
    if (Liste_poutres_pleine()) {
      Signaler_liste_poutres_pleine();
      break;
    }
    const std::int32_t k = poutres.Ajouter(new TPoutre(precedent, n));
    if (k > 0 && Proprietaire->Dessin) poutres.Poutre(k)->Dessiner_couleur(*Proprietaire->Dessin, nullptr);
    // Moves on whether or not Ajouter returned a number, so the next beam starts from the last
    // node picked.
    precedent = n;
  }
  Proprietaire->Document_modifie();
}

void TMenu_noeuds_poutres::Poutre_parallele(char lettre) {
  Modele().Poutres->Ajouter_selon_axe(*Proprietaire, lettre);
  Proprietaire->Document_modifie();
}

// Does nothing for a missing or inactive beam or for fewer than two parts. It does not look at the
// room left in the list; Diviser_poutres does that before calling.
void TMenu_noeuds_poutres::Diviser(std::int32_t i, std::int32_t n) {
  TPoutres& poutres = *Modele().Poutres;
  const TPoutre* p = poutres.Poutre(i);
  if (!p || !p->Active() || n < 2) return;
  poutres.Couper_poutre(Proprietaire->Dessin, i, n);
}

void TMenu_noeuds_poutres::Diviser_poutres() {
  TPoutres& poutres = *Modele().Poutres;
  if (poutres.Nombre_actives() == 0) return;
  Proprietaire->Invite = Message_numero(711);
  TDialogue_standard dialogue(Proprietaire, Message_numero(1022));
  // The number of parts is asked once and then applied to each beam picked, until a pick gives 0.
  if (!dialogue.Demander_entier(Message_numero(1866) + " [ 2..30 ]", 2, 2, 30)) return;
  const std::int32_t n = dialogue.Entier();
  for (;;) {
    Proprietaire->Invite = Message_numero(711);
    const std::int32_t b = poutres.Designer_poutre(*Proprietaire);
    if (b == 0) break;
    // Room is asked for n further beams. With a limit of 100 and n = 30, a list of 70 passes and
    // one of 71 is refused.
    if (poutres.nombre + n > poutres.Nombre_maximum) {
      Signaler_liste_poutres_pleine();
      break;
    }
    Diviser(b, n);
    Proprietaire->Document_modifie();
  }
}

// A new beam is laid in line with the one picked, which itself keeps its length. The sign of the
// distance chooses the end it starts from.
void TMenu_noeuds_poutres::Prolonger_poutre() {
  TPoutres& poutres = *Modele().Poutres;
  Proprietaire->Invite = Message_numero(711);
  const std::int32_t b = poutres.Designer_poutre(*Proprietaire);
  if (b == 0) return;
  TDialogue_standard dialogue(Proprietaire, Message_numero(1023));
  const double d =
      dialogue.Demander_reel(Message_numero(215), 0, -1e30, 1e30) ? dialogue.Reel() * Unites->Facteur_longueur() : 0;
  // A refused dialogue gives 0 and leaves here too, together with distances too small to make a
  // beam.
  if (std::fabs(d) <= 1e-6) return;
  const TPoutre& p = *poutres.Poutre(b);
  double base[3], u[3];
  // For a beam from x = 0 to x = 4, a distance of 1 gives a new beam from 4 to 5. A distance of -1
  // starts at the origin and, as d keeps its sign below, runs from 0 to -1.
  if (d > 0) p.Extremite(base[0], base[1], base[2]);
  else p.Origine(base[0], base[1], base[2]);
  p.Cosinus_directeurs(u[0], u[1], u[2]);
  const double bout[3] = {base[0] + d * u[0], base[1] + d * u[1], base[2] + d * u[2]};
  if (Liste_poutres_pleine()) {
    Signaler_liste_poutres_pleine();
    return;
  }
  const std::int32_t k = poutres.Ajouter_entre_points(Precision_geometrique(), base, bout);
  if (k > 0 && Proprietaire->Dessin) poutres.Poutre(k)->Dessiner_couleur(*Proprietaire->Dessin, nullptr);
  Proprietaire->Document_modifie();
}

void TMenu_noeuds_poutres::Bibliotheque_modeles() {
  TBibliotheque bibliotheque(Proprietaire);
  // The result is not looked at: the view is reframed, redrawn and marked as changed in either
  // case. The reframing comes first so that the redraw uses it.
  bibliotheque.Executer();
  if (Proprietaire->Dessin) Modele().Noeuds->Cadrer(*Proprietaire->Dessin);
  Proprietaire->Redessiner_tout();
  Proprietaire->Document_modifie();
}

void TMenu_noeuds_poutres::Saisir_ressorts() {
  // With fewer than two nodes the command ends before the spring list asks for anything.
  if (Modele().Noeuds->nombre < 2) return;
  Modele().Ressorts->Saisir(*Proprietaire);
  Proprietaire->Document_modifie();
}

void TMenu_noeuds_poutres::Supprimer_ressorts() {
  Modele().Ressorts->Supprimer_designe(*Proprietaire);
  Proprietaire->Document_modifie();
}

void TMenu_noeuds_poutres::Supprimer_poutres() {
  if (!Ossature_courante || !Proprietaire) return;
  Modele().Poutres->Supprimer_designees(*Proprietaire);
  Proprietaire->Document_modifie();
}

void TMenu_noeuds_poutres::Supprimer_poutres_section() {
  TPoutres& poutres = *Modele().Poutres;
  Proprietaire->Invite = Message_numero(713);
  const std::int32_t b = poutres.Designer_poutre(*Proprietaire);
  if (b == 0) return;
  // The picked beam serves only to name a section. Its number is kept aside, and every beam
  // carrying it is deleted, the picked one included.
  const std::uint8_t section = poutres.Poutre(b)->Section;
  for (std::int32_t i = 1; i <= poutres.nombre; ++i) {
    if (poutres.Poutre(i)->Section == section) Supprimer(i);
  }
  Proprietaire->Document_modifie();
}

void TMenu_noeuds_poutres::Supprimer_poutres_fenetre() {
  TPoutres& poutres = *Modele().Poutres;
  if (!Proprietaire->Dessin) return;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Proprietaire->Pointer_rectangle(x1, y1, x2, y2);
  // Set when the rectangle was not completed; the corners then mean nothing and no beam may be
  // deleted from them.
  if (Erreur_globale) return;
  for (std::int32_t i = 1; i <= poutres.nombre; ++i) {
    // Inactive beams may pass this test, but Supprimer leaves them alone.
    if (poutres.Poutre(i)->Dans_rectangle(*Proprietaire->Dessin, x1, y1, x2, y2)) Supprimer(i);
  }
  Proprietaire->Document_modifie();
}
