// The frame geometry window: drawing modes, local frames at nodes, search by
// number and the problem-type choice.

#include "frame/modelling/fenetre_geometrie_ossature.h"

#include "foundation/dialogue_standard.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "frame/modelling/menu_noeuds_poutres.h"
#include "frame/modelling/probleme_et_repere.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "model/structure/symetries.h"
#include "model/structure/vecteurs_3d.h"
#include "shell/fenetre_dessin.h"
#include "frame/modelling/commandes_ossature.h"

#include <cmath>
#include <numbers>

// Turns the main window's commands into drawing modes, searches by number and edits of local
// frames at nodes, and passes the other commands to the base class. A local frame is built by
// Definir_repere_local: it sets axe, lets Choisir_direction fill a or b through one of three kinds
// of input, makes the two axes perpendicular and of unit length, then attaches them to the nodes
// picked. axe, a and b are shared between these steps, so axe has to be set before each call of
// Choisir_direction. Both editing loops mark the document as modified once, at their end, and only
// if something changed.
TFenetre_geometrie_ossature::TFenetre_geometrie_ossature() = default;

bool TFenetre_geometrie_ossature::Probleme_spatial() const {
  return Ossature_courante && Ossature_courante->Type_de_probleme == TOssature::portique_spatial;
}

void TFenetre_geometrie_ossature::Vue_initiale() {
  if (Liste_noeuds && Dessin) Liste_noeuds->Cadrer(*Dessin);
  Redessiner_tout();
}

bool TFenetre_geometrie_ossature::Choisir_probleme() {
  auto* dialogue = new TProbleme(this);
  // The result is taken before Liberer, after which the dialog must not be used.
  const bool ok = dialogue->Executer() == IDOK;
  dialogue->Liberer();
  return ok;
}

void TFenetre_geometrie_ossature::Executer_commande(TMessage_fenetre& m) {
  const std::int32_t c = Numero_commande(m);
  switch (c) {
    case cmd_vue_sections: Mode_sections(); break;
    case cmd_vue_aires_sections: Choisir_mode(mode_aires_sections); break;
    case cmd_vue_inerties_sections: Choisir_mode(mode_inerties_sections); break;
    case cmd_vue_constantes_torsion: Choisir_mode(mode_constantes_torsion); break;
    case cmd_vue_reperes_poutres: Choisir_mode(mode_reperes_poutres); break;
    case cmd_vue_geometrie: Choisir_mode(mode_geometrie); break;
    case cmd_vue_materiaux: Mode_materiaux(); break;
    case cmd_vue_liaisons: Mode_liaisons(); break;
    case cmd_vue_cas_de_charges: Choisir_mode(mode_charges_et_noeuds); break;
    case cmd_ajouter_repere_local: Definir_repere_local(); break;
    case cmd_supprimer_reperes_locaux: Supprimer_reperes_locaux(); break;
    case cmd_chercher_noeud: Chercher_noeud(); break;
    case cmd_vue_numeros_noeuds: Choisir_mode(mode_numeros_noeuds); break;
    case cmd_chercher_poutre: Chercher_poutre(); break;
    case cmd_vue_numeros_elements: Choisir_mode(mode_numeros_poutres); break;
    case cmd_vue_tous_numeros: Choisir_mode(mode_tous_numeros); break;
    case cmd_noeuds_et_poutres: Ouvrir_menu_noeuds_poutres(); break;
    case cmd_noeud_par_coordonnees:
    case cmd_saisir_poutres:
    case cmd_supprimer_poutres:
      // The children are hidden before the palette is tested, so these three commands hide them
      // even when there is no palette.
      Masquer_enfants();
      if (!Menu_noeuds_poutres) break;
      if (c == cmd_noeud_par_coordonnees) Menu_noeuds_poutres->Noeud_par_coordonnees();
      else if (c == cmd_saisir_poutres) Menu_noeuds_poutres->Saisir_poutres();
      else Menu_noeuds_poutres->Supprimer_poutres();
      break;
    default: TFenetre_ossature_principale::Executer_commande(m); break;
  }
}

void TFenetre_geometrie_ossature::Ouvrir_menu_noeuds_poutres() {
  // With a missing or empty node list, nothing is hidden and the drawing mode stays as it is.
  if (!Liste_noeuds || Liste_noeuds->nombre == 0) return;
  Masquer_enfants();
  Choisir_mode(65);
  if (Menu_noeuds_poutres) Menu_noeuds_poutres->Montrer_et_activer();
}

// ---------------------------------------------------------------- search

void TFenetre_geometrie_ossature::Chercher_noeud() {
  const std::int32_t n = Liste_noeuds ? Liste_noeuds->nombre : 0;
  TDialogue_standard dialogue(this, Message_numero(794));
  if (!dialogue.Demander_entier(Message_numero(795) + " " + Texte_intervalle(1, n), 1, 1, n)) return;
  if (Dessin) Liste_noeuds->Ecrire_numero(*Dessin, nullptr, dialogue.Entier());
}

void TFenetre_geometrie_ossature::Chercher_poutre() {
  const std::int32_t n = Liste_poutres ? Liste_poutres->nombre : 0;
  TDialogue_standard dialogue(this, Message_numero(796));
  if (!dialogue.Demander_entier(Message_numero(795) + " " + Texte_intervalle(1, n), 1, 1, n)) return;
  const std::int32_t i = dialogue.Entier();
  if (!Dessin || !Liste_poutres->Poutre(i)) return;
  // The beam is traced before its number, so that the number ends up on top.
  Liste_poutres->Poutre(i)->Tracer(*Dessin, nullptr, 114);
  Liste_poutres->Ecrire_numero(*Dessin, nullptr, i);
}

// ---------------------------------------------------------------- local frames

void TFenetre_geometrie_ossature::Stocker_direction(const double (&v)[3]) {
  // Axis 1 goes into a, any other value of axe into b. The length is kept as entered;
  // Definir_repere_local does the normalising.
  double* cible = axe == 1 ? a : b;
  for (int k = 0; k < 3; ++k) cible[k] = v[k];
}

bool TFenetre_geometrie_ossature::Choisir_direction() {
  TDialogue_standard dialogue(this, Message_numero(1344));
  dialogue.Ajouter_texte(Message_numero(1345) + " " + Entier_en_texte_court(axe));
  std::string choix = Message_numero(134) + Separateur + Message_numero(135) + Separateur + Message_numero(137);
  // The extra entry is added only for problems that are not spatial.
  if (!Probleme_spatial()) choix += Separateur + Message_numero(138);
  dialogue.Ajouter_choix(choix, 1);
  if (!dialogue.Executer()) return false;
  // Fields are numbered in the order they were added: the text is field 1, the choice field 2.
  switch (dialogue.Lire_choix(2)) {
    case 1: return Direction_par_deux_noeuds();
    case 2: return Direction_par_parametres();
    case 3: return Direction_par_angle();
    default: return false;
  }
}

bool TFenetre_geometrie_ossature::Direction_par_deux_noeuds() {
  std::int32_t i = 0, j = 0;
  if (!Liste_noeuds || !Liste_noeuds->Designer_deux_noeuds(*this, i, j)) return false;
  double p[3], q[3];
  Liste_noeuds->Noeud(i)->Coordonnees(p[0], p[1], p[2]);
  Liste_noeuds->Noeud(j)->Coordonnees(q[0], q[1], q[2]);
  // The direction runs from the first node to the second: (1, 2, 0) and (4, 6, 0) give (3, 4, 0).
  // Its length is not tested here; that is left to Normer_3d at the end of Definir_repere_local.
  const double v[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
  Stocker_direction(v);
  return true;
}

bool TFenetre_geometrie_ossature::Direction_par_parametres() {
  TDialogue_standard dialogue(this, Message_numero(8938));
  const bool spatial = Probleme_spatial();
  for (const char* nom : {"x", "y", "z"}) {
    // A problem that is not spatial gets no z field, which is why field 3 is read below only in
    // the spatial case.
    if (nom[0] == 'z' && !spatial) break;
    dialogue.Ajouter_reel(Message_numero(860) + nom, 0, 10, 3, -1e30, 1e30);
  }
  if (!dialogue.Executer()) return false;
  const double v[3] = {dialogue.Lire_reel(1), dialogue.Lire_reel(2), spatial ? dialogue.Lire_reel(3) : 0};
  // A vector this short has no usable direction: (1e-6, 0, 0) is refused.
  if (Norme_3d(v) <= 1e-5) return false;
  Stocker_direction(v);
  return true;
}

bool TFenetre_geometrie_ossature::Direction_par_angle() {
  const double facteur = Unites->Facteur_angle();
  // A full turn in the user's unit, the limit on either side: with degrees, facteur is pi/180 and
  // L is 360. An entry of 90 then gives the direction (0, 1, 0).
  const double L = 2 * std::numbers::pi / facteur;
  TDialogue_standard dialogue(this, Message_numero(1927));
  if (!dialogue.Demander_reel(Message_numero(216) + " [ " + Unites->Nom_angle() + " ]", 0, -L, L)) return false;
  const double t = dialogue.Reel() * facteur;
  const double v[3] = {std::cos(t), std::sin(t), 0};
  Stocker_direction(v);
  return true;
}

void TFenetre_geometrie_ossature::Definir_repere_local() {
  if (!Ossature_courante || !Liste_noeuds) return;
  TOssature& o = *Ossature_courante;
  if (Dessin) o.Reperes->Dessiner(*Dessin, nullptr);
  // Clears what an earlier call left in the members.
  for (int k = 0; k < 3; ++k) a[k] = b[k] = 0;
  axe = 1;
  if (!Choisir_direction()) return;
  if (Probleme_spatial()) {
    axe = 2;
    if (!Choisir_direction()) return;
  } else {
    // In the plane the second axis is the first turned by +90 degrees: a = (3, 4, 0) gives b =
    // (-4, 3, 0).
    b[0] = -a[1];
    b[1] = a[0];
    b[2] = 0;
  }
  double c[3];
  // The first axis keeps its direction; the second is replaced by its part perpendicular to it.
  // With a = (1, 0, 0) and b = (1, 1, 0), c is (0, 0, 1) and c x a makes b = (0, 1, 0). Parallel
  // axes give a zero c, hence a zero b, which the normalising below has to refuse.
  Produit_vectoriel(a, b, c);
  Produit_vectoriel(c, a, b);
  if (!Normer_3d(a) || !Normer_3d(b)) return;
  const double x[3] = {a[0], a[1], a[2]}, y[3] = {b[0], b[1], b[2]};
  bool ajoute = false;
  for (;;) {
    Invite = Message_numero(702);
    const std::int32_t n = Liste_noeuds->Designer_noeud(*this);
    if (n == 0) break;
    double px, py, pz;
    Liste_noeuds->Noeud(n)->Coordonnees(px, py, pz);
    // A node on a symmetry plane gets no local frame; the loop just waits for the next pick.
    if (o.Symetries->Sur_un_plan(Tolerance_alignement(), px, py, pz)) continue;
    const std::int32_t i = o.Reperes->Ajouter(new TChangement_repere(n, x, y));
    if (Dessin && i > 0) o.Reperes->Dessiner_repere(*Dessin, i, nullptr);
    ajoute = true;
  }
  if (ajoute) Document_modifie();
}

void TFenetre_geometrie_ossature::Supprimer_reperes_locaux() {
  if (!Ossature_courante || !Liste_noeuds) return;
  TChangements_repere& reperes = *Ossature_courante->Reperes;
  if (Dessin) reperes.Dessiner(*Dessin, nullptr);
  Invite = Message_numero(702);
  bool supprime = false;
  // Ends when no frame is left or no node is picked. A node without a local frame is passed over
  // and the next pick awaited.
  while (reperes.nombre > 0) {
    const std::int32_t n = Liste_noeuds->Designer_noeud(*this);
    if (n == 0) break;
    const std::int32_t i = reperes.Indice_noeud(n);
    if (i == 0) continue;
    // Drawn while entry i still exists: once Supprimer has run, the index no longer stands for
    // this frame.
    if (Dessin) reperes.Dessiner_un(i, *Dessin);
    reperes.Supprimer(i);
    supprime = true;
  }
  if (supprime) Document_modifie();
}
