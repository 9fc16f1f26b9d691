// The commands of the main window that edit the beam: picking nodes, nodes
// at an abscissa and their deletion, supports, loads, sections, gravity and
// material, and the value of a result at an abscissa.

#include "beam/dessin_poutre_flexion.h"
#include "beam/fenetre_poutre_flexion.h"
#include "foundation/dialogue_standard.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "beam/commandes_flexion.h"

#include <cmath>
#include <numbers>

namespace {

// Without a unit system the factor is 1, so values pass as typed. A typed value is multiplied by
// the factor to reach the model, and a model value is divided by it for display.
double Facteur(double (TUnites::*f)() const) { return Unites ? (Unites->*f)() : 1.0; }
std::string Nom(std::string (TUnites::*f)() const) { return Unites ? (Unites->*f)() : std::string(); }

}  // namespace

// ---------------------------------------------------------------- picking

std::int32_t TFenetre_poutre_flexion::Pointer_noeud() {
  // Waits until a click falls on a node, ignoring the others. The result 0 means that picking was
  // abandoned, and callers rely on it to end their own loops.
  while (true) {
    double x = 0, y = 0;
    if (!Pointer(x, y)) return 0;
    const double t = Tolerance_alignement();
    for (std::int32_t i = 1; i <= poutre->noeuds.nombre; ++i) {
      // The target is narrow along the beam and tall across it: with t = 0.01 a click counts
      // within 0.015 of the node and 0.1 of the axis. If two nodes are that close, the lower
      // number wins.
      if (std::abs(x - poutre->noeuds.Abscisse(i)) < 1.5 * t && std::abs(y) < 10 * t) {
        MessageBeep(0);
        return i;
      }
    }
  }
}

bool TFenetre_poutre_flexion::Choisir_deux_noeuds(std::int32_t& premier, std::int32_t& second) {
  // With two nodes there is a single possible choice, so nothing is asked. Callers that loop must
  // allow for this, as the call then never reports an abandon.
  if (poutre->noeuds.nombre == 2) {
    premier = poutre->Premier_noeud();
    second = poutre->Dernier_noeud();
    return true;
  }
  Invite = Couper(Message_numero(714), 100);
  premier = Pointer_noeud();
  if (premier == 0) return false;
  Invite = Couper(Message_numero(715), 100);
  // Picking the first node again is ignored and the question stays open.
  do {
    second = Pointer_noeud();
    if (second == 0) return false;
  } while (second == premier);
  return true;
}

bool TFenetre_poutre_flexion::Choisir_intervalle(std::int32_t& premier, std::int32_t& second) {
  if (!Choisir_deux_noeuds(premier, second)) return false;
  // Puts the left node first, as the linear loads need to match their first value with the left
  // end.
  if (poutre->noeuds.Abscisse(second) < poutre->noeuds.Abscisse(premier)) std::swap(premier, second);
  return true;
}

// ---------------------------------------------------------------- nodes

void TFenetre_poutre_flexion::Noeud_en_abscisse() {
  Masquer_enfants();
  Choisir_mode(123);
  TDialogue_standard d(this, Message_numero(1210));
  d.Ajouter_reel(Message_numero(1833) + " [ " + Nom(&TUnites::Nom_longueur) + " ]", 0, 10, 3, -2e6, 2e6);
  if (!d.Executer()) return;
  const double x = d.Lire_reel(1) * Facteur(&TUnites::Facteur_longueur);
  // A node already present at this abscissa is kept and no second one is created.
  if (poutre->noeuds.Noeud_en(x) == 0) poutre->noeuds.Ajouter(x);
  poutre->Selectionner_tout();
  Effacer_resultats();
  // The elements depend on the sorted nodes, so they are rebuilt before the drawing.
  poutre->Construire();
  Document_modifie();
  Redessiner_tout();
}

void TFenetre_poutre_flexion::Supprimer_noeuds() {
  Choisir_mode(123);
  Invite = Couper(Message_numero(702), 100);
  // A beam keeps at least two nodes, so the loop ends by itself when two remain.
  while (poutre->noeuds.nombre > 2) {
    const std::int32_t n = Pointer_noeud();
    if (n == 0) break;
    // The deletion can be refused; the model is then left as it is and another node is awaited.
    if (poutre->Supprimer_noeud(n)) {
      poutre->Selectionner_tout();
      Effacer_resultats();
      Redessiner_tout();
      Document_modifie();
    }
  }
}

// ---------------------------------------------------------------- supports

void TFenetre_poutre_flexion::Ajouter_liaisons(std::int32_t code) {
  // Stays 0 for the codes that carry no value; the four codes tested below ask for one.
  double valeur = 0;
  if (code == 12 || code == 16 || code == 22 || code == 26) {
    TDialogue_standard d(this, Texte_appui_elastique(Lettres_axes(12), static_cast<std::uint8_t>(code)));
    double facteur = 1;
    switch (code) {
      case 12:
        d.Ajouter_reel(Message_numero(1208) + " [ " + Nom(&TUnites::Nom_longueur) + " ]", 0, 10, 3, -1e6, 1e6);
        facteur = Facteur(&TUnites::Facteur_longueur);
        break;
      case 16: {
        const double fa = Facteur(&TUnites::Facteur_angle);
        // Limits the rotation to a quarter turn, expressed in the shown unit: in degrees fa is
        // pi/180 and the bound is 90.
        const double borne = std::numbers::pi / 2 / fa;
        d.Ajouter_reel(Message_numero(1209) + " [ " + Nom(&TUnites::Nom_angle) + " ]", 0, 10, 3, -borne, borne);
        facteur = fa;
        break;
      }
      case 22:
        // The lower bound is above zero, so a spring always has some stiffness.
        d.Ajouter_reel(Message_numero(1581) + " [ " + Nom(&TUnites::Nom_force_lineique) + " ]", 0, 10, 3, 1e-6, 1e6);
        facteur = Facteur(&TUnites::Facteur_force_lineique);
        break;
      default:
        d.Ajouter_reel(Message_numero(1581) + " [ " + Nom(&TUnites::Nom_moment) + "/" + Nom(&TUnites::Nom_angle) + " ]",
                       0, 10, 3, 1e-6, 1e6);
        // A moment per angle converts by the ratio of both factors: 1000 for the moment and pi/180
        // for the angle give about 57296.
        facteur = Facteur(&TUnites::Facteur_moment) / Facteur(&TUnites::Facteur_angle);
        break;
    }
    if (!d.Executer()) return;
    valeur = d.Lire_reel(1) * facteur;
  }
  Invite = Couper(Message_numero(702), 100);
  while (true) {
    const std::int32_t n = Pointer_noeud();
    if (n == 0) break;
    // A hinge joins two elements, so a click on an end of the beam is ignored.
    if (code == 50 && (n == poutre->Premier_noeud() || n == poutre->Dernier_noeud())) continue;
    // A hinge node has no rotation equation: nothing may act on its rotation.
    bool refus = (code == 16 || code == 26) && poutre->liaisons.Rotule_en(n);
    // The same rule seen from the other side: a hinge is refused where an imposed rotation, a
    // rotational spring or a nodal moment already acts. Verifier tests this again before the
    // solve, because the model may not come from this window.
    if (code == 50) {
      for (std::int32_t i = 1; i <= poutre->liaisons.nombre && !refus; ++i) {
        const auto* l = poutre->liaisons.Liaison(i);
        refus = l->noeud == n && (l->code == 16 || l->code == 26);
      }
      for (std::int32_t i = 1; i <= poutre->charges.nombre && !refus; ++i) {
        const auto* c = poutre->charges.Charge(i);
        refus = c->code == TCharge_flexion::nodale && c->noeud_1 == n && std::abs(c->valeur_2) > 0;
      }
    }
    if (refus) {
      Message_erreur(Message_formate(5110, std::to_string(n)));
      continue;
    }
    TLiaison_flexion* trouvee = nullptr;
    bool meme = false;
    // Looks for supports already on the node. The same code again is ignored, and codes 2 and 6
    // together amount to 31, since Numeroter_ddl removes for 31 both entries that they remove
    // separately.
    for (std::int32_t i = 1; i <= poutre->liaisons.nombre; ++i) {
      auto* l = poutre->liaisons.Liaison(i);
      if (l->noeud != n) continue;
      if (l->code == code) meme = true;
      if ((code == 2 && l->code == 6) || (code == 6 && l->code == 2)) trouvee = l;
    }
    if (meme) continue;
    if (trouvee) {
      // The existing support is changed in place, so the node does not end up with two entries.
      trouvee->code = 31;
      if (dessin) dessin->Dessiner_liaison(nullptr, *trouvee);
    } else {
      auto* l = new TLiaison_flexion(n, code, valeur);
      poutre->liaisons.Ajouter(l);
      if (dessin) dessin->Dessiner_liaison(nullptr, *l);
    }
    Document_modifie();
  }
  poutre->liaisons.Normaliser();
  Redessiner_tout();
}

void TFenetre_poutre_flexion::Supprimer_liaisons() {
  Invite = Couper(Message_numero(706), 100);
  while (poutre->liaisons.nombre > 0) {
    const std::int32_t n = Pointer_noeud();
    if (n == 0) break;
    // Removes one support per click, the one with the highest index on the node. Leaving the loop
    // at once matters, as the deletion changes the list being walked.
    for (std::int32_t i = poutre->liaisons.nombre; i >= 1; --i) {
      if (poutre->liaisons.Liaison(i)->noeud != n) continue;
      poutre->liaisons.Supprimer(i);
      Document_modifie();
      Redessiner_tout();
      break;
    }
  }
}

// ---------------------------------------------------------------- loads

void TFenetre_poutre_flexion::Ajouter_charges(std::int32_t bouton) {
  const std::string nf = Nom(&TUnites::Nom_force), nl = Nom(&TUnites::Nom_force_lineique);
  const double fl = Facteur(&TUnites::Facteur_force_lineique);
  switch (bouton) {
    case 1: {
      TDialogue_standard d(this, Message_numero(851));
      d.Ajouter_reel("Fy [ " + nf + " ]", 0, 10, 3, -1e30, 1e30);
      d.Ajouter_reel("Mz [ " + Nom(&TUnites::Nom_moment) + " ]", 0, 10, 3, -1e30, 1e30);
      if (!d.Executer()) return;
      const double fy = d.Lire_reel(1) * Facteur(&TUnites::Facteur_force);
      const double mz = d.Lire_reel(2) * Facteur(&TUnites::Facteur_moment);
      // A load that is practically zero is refused. Absolute values are summed so that a force and
      // a moment of opposite signs do not cancel out.
      if (std::abs(fy) + std::abs(mz) <= 1e-8) return;
      Invite = Couper(Message_numero(702), 100);
      // The same values are placed on each node clicked, as a new load each time, until the
      // picking is abandoned.
      while (true) {
        const std::int32_t n = Pointer_noeud();
        if (n == 0) break;
        // A force alone is accepted on a hinge; the moment is what has no equation there.
        if (std::abs(mz) > 0 && poutre->liaisons.Rotule_en(n)) {
          Message_erreur(Message_formate(5110, std::to_string(n)));
          continue;
        }
        auto* c = TCharge_flexion::Create_nodale(n, fy, mz);
        poutre->charges.Ajouter(c);
        if (dessin) dessin->Dessiner_charge(nullptr, *c);
      }
      break;
    }
    case 2:
    case 3: {
      double p1 = 0, p2 = 0;
      if (bouton == 2) {
        TDialogue_standard d(this, Message_numero(853));
        d.Ajouter_reel(Message_numero(860) + " pY  [ " + nl + " ]", 0, 10, 3, -1e30, 1e30);
        if (!d.Executer()) return;
        // A uniform load is a trapezoidal one with equal ends, so the model needs one kind of
        // distributed load.
        p1 = p2 = d.Lire_reel(1) * fl;
        if (std::abs(p1) <= 1e-8) return;
      } else {
        TDialogue_standard d(this, Message_numero(854));
        d.Ajouter_reel(Message_numero(77) + " pY  [ " + nl + " ]", 0, 10, 3, -1e30, 1e30);
        d.Ajouter_reel(Message_numero(78) + " pY  [ " + nl + " ]", 0, 10, 3, -1e30, 1e30);
        if (!d.Executer()) return;
        p1 = d.Lire_reel(1) * fl;
        p2 = d.Lire_reel(2) * fl;
        if (std::abs(p1) + std::abs(p2) <= 1e-8) return;
      }
      // With two nodes the interval is chosen without a click, so repeating would add loads
      // forever; the condition stops after one pass.
      do {
        std::int32_t a = 0, b = 0;
        if (!Choisir_intervalle(a, b)) break;
        auto* c = TCharge_flexion::Create_trapeze(a, b, p1, p2);
        poutre->charges.Ajouter(c);
        if (dessin) dessin->Dessiner_charge(nullptr, *c);
      } while (poutre->noeuds.nombre > 2);
      break;
    }
    // Own weight is a flag and not an entry in the list; Construire turns it into element loads.
    case 4: poutre->charges.poids_propre = true; break;
    default: return;
  }
  Redessiner_tout();
}

void TFenetre_poutre_flexion::Supprimer_charges_nodales() {
  Invite = Couper(Message_numero(707), 100);
  while (poutre->charges.Nombre_de_type(TCharge_flexion::nodale) > 0) {
    const std::int32_t n = Pointer_noeud();
    if (n == 0) break;
    // One load per click, searching from the end, so stacked loads on a node go one at a time.
    for (std::int32_t i = poutre->charges.nombre; i >= 1; --i) {
      const auto* c = poutre->charges.Charge(i);
      if (c->code != TCharge_flexion::nodale || c->noeud_1 != n) continue;
      poutre->charges.Supprimer(i);
      Redessiner_tout();
      break;
    }
  }
}

void TFenetre_poutre_flexion::Supprimer_charges_reparties() {
  while (poutre->charges.Nombre_de_type(TCharge_flexion::trapeze) > 0) {
    std::int32_t a = 0, b = 0;
    if (!Choisir_deux_noeuds(a, b)) break;
    for (std::int32_t i = poutre->charges.nombre; i >= 1; --i) {
      const auto* c = poutre->charges.Charge(i);
      if (c->code != TCharge_flexion::trapeze || c->noeud_1 != a || c->noeud_2 != b) continue;
      poutre->charges.Supprimer(i);
      Redessiner_tout();
      break;
    }
    // With two nodes no click is needed to choose the span, so without this exit one press would
    // delete every load on it.
    if (poutre->noeuds.nombre == 2) break;
  }
}

void TFenetre_poutre_flexion::Supprimer_charges(std::int32_t bouton) {
  switch (bouton) {
    case 1: Supprimer_charges_nodales(); break;
    // Buttons 2 and 3 create the same kind of load, so they share the deletion.
    case 2:
    case 3: Supprimer_charges_reparties(); break;
    case 4: poutre->charges.poids_propre = false; break;
    default: break;
  }
  Redessiner_tout();
}

// ---------------------------------------------------------------- sections

void TFenetre_poutre_flexion::Nouvelle_section(std::int32_t genre) {
  if (palette_sections) palette_sections->Cacher();
  Effacer_resultats();
  auto* s = new TSection;
  // The new section passes to Ajouter_section when the dialog is accepted, and is deleted here
  // when it is not.
  if (Definir_section(this, genre, *s)) Ajouter_section(s);
  else delete s;
  if (palette_sections) palette_sections->Montrer_et_activer();
}

// Takes over the section: it is either added to the model or deleted, so the caller must not use
// it afterwards.
void TFenetre_poutre_flexion::Ajouter_section(TSection* section) {
  TPoutre_droite& p = *poutre;
  // The first section covers the whole beam without asking, which leaves no element without a
  // section. Later ones need an interval, unless the beam has two nodes.
  if (p.noeuds.nombre == 2 || p.sections.nombre == 0) {
    section->noeud_debut = p.Premier_noeud();
    section->noeud_fin = p.Dernier_noeud();
  } else if (!Choisir_intervalle(section->noeud_debut, section->noeud_fin)) {
    delete section;
    return;
  }
  p.sections.Ajouter(section);
  p.Regrouper_sections();
  Document_modifie();
  Redessiner_tout();
}

// ---------------------------------------------------------------- gravity, material

void TFenetre_poutre_flexion::Pesanteur() {
  if (!Parametres_calcul) return;
  TDialogue_standard d(this, Message_numero(571));
  d.Ajouter_reel(Message_numero(1657) + Parametres_calcul->Texte_bornes_pesanteur(),
                 Parametres_calcul->acceleration_pesanteur, 10, 2, 1, 200);
  if (!d.Executer()) return;
  // Taken without a unit factor. Construire reads it at the next solve if own weight is set.
  Parametres_calcul->acceleration_pesanteur = d.Lire_reel(1);
  Parametres_calcul->Ecrire();
}

void TFenetre_poutre_flexion::Materiau() {
  Masquer_enfants();
  Definir_materiau(this, false, poutre->materiau);
  Document_modifie();
  // The stiffness and own weight of the elements come from the material, so earlier results no
  // longer hold.
  Effacer_resultats();
}

void TFenetre_poutre_flexion::Materiau_bibliotheque() {
  Masquer_enfants();
  Definir_materiau(this, true, poutre->materiau);
  Document_modifie();
  Effacer_resultats();
}

// ---------------------------------------------------------------- value at an abscissa

void TFenetre_poutre_flexion::Valeur_en_abscisse() {
  if (!poutre->resultats_valides || !Resultat_affiche()) return;
  const double fl = Facteur(&TUnites::Facteur_longueur);
  const std::string nl = Nom(&TUnites::Nom_longueur);
  TDialogue_standard d(this, Message_numero(116));
  // The bounds are the ends of the beam in the shown unit. With fl = 0.01 a beam from 0 to 6
  // accepts 0 to 600, and 250 is read back as 2.5.
  d.Ajouter_reel(Message_numero(1833) + " [ " + nl + " ]", 0, 10, 3, poutre->Abscisse_debut() / fl,
                 poutre->Abscisse_fin() / fl);
  if (!d.Executer()) return;
  const double X = d.Lire_reel(1) * fl;
  const std::int32_t code = Mode_dessin();
  double a = 0, b = 0;
  if (poutre->Valeur_en_x(code, X, a, b) == 0) return;
  // Title, factor and unit start with those of a stress; the cases below replace them for the
  // other results, so the stress modes need no case.
  std::int32_t message = 960;
  double f = Facteur(&TUnites::Facteur_contrainte);
  std::string unite = Nom(&TUnites::Nom_contrainte);
  switch (code) {
    case cmd_fleche:
      message = 1202;
      f = fl;
      unite = nl;
      break;
    case cmd_rotation:
      message = 1203;
      f = Facteur(&TUnites::Facteur_angle);
      unite = Nom(&TUnites::Nom_angle);
      break;
    case cmd_effort_tranchant:
      message = 977;
      f = Facteur(&TUnites::Facteur_force);
      unite = Nom(&TUnites::Nom_force);
      break;
    case cmd_moment_flechissant:
      message = 978;
      f = Facteur(&TUnites::Facteur_moment);
      unite = Nom(&TUnites::Nom_moment);
      break;
    default: break;
  }
  // Keeps the divisions below from dividing by zero.
  if (f == 0) f = 1;
  std::string t = Message_numero(message) + " = " + Format_reel(10, -1, a / f) + "  ";
  // The normal stress has two values at an abscissa, so the second one is written as well.
  if (code == cmd_contrainte_normale) t += Format_reel(10, -1, b / f) + "  ";
  t += unite + "   [ X = " + Format_reel_compact(0, 3, X / fl) + " " + nl + " ]";
  Ecrire_message(t);
}
