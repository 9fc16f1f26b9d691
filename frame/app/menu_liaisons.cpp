// The supports palette, its button bar and its pictures.

#include "frame/app/menu_liaisons.h"

#include "foundation/controles.h"
#include "foundation/dialogue_standard.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "frame/engine/liaisons_ossature.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/structure/symetries.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <cmath>
#include <numbers>

namespace {

// Buttons 1 to 5 edit the support list, and buttons 6 to 8 set or remove a symmetry plane.
// Executer_commande routes each press, and Mode_3002 decides whether it adds or deletes. Adding a
// support first builds one state per degree of freedom, from a form for kinds 3 to 5, then applies
// it to each node picked until the designation returns 0 or Erreur_globale is raised. Everything
// works on the global Ossature_courante and on the Liaisons list, so both must exist before a
// command runs.
constexpr const char* axes[3] = {"x", "y", "z"};

// Buttons 6, 7, 8 and their planes.
std::int32_t Plan_du_bouton(std::int32_t b) { return b == 6 ? 43 : b == 7 ? 42 : 41; }

std::int32_t Type_probleme() { return Ossature_courante ? Ossature_courante->Type_de_probleme : 0; }

}  // namespace

// ---------------------------------------------------------------- pictures

void TBitmaps_liaisons::Plan_de_symetrie(int axe, bool perspective) {
  const double w = Largeur_case();
  if (perspective) {
    // A parallelogram standing for the plane, crossed by its axis.
    const double xs[4] = {0.3 * w, 0.7 * w, 0.7 * w, 0.3 * w};
    // The left side runs from 0.15 to 0.7 and the right one from 0.3 to 0.85, both 0.55 of the
    // cell high, which keeps the sides parallel.
    const double ys[4] = {0.15 * w, 0.3 * w, 0.85 * w, 0.7 * w};
    Polygone_plein(DC_memoire, 14, 14, 4, xs, ys);
  } else {
    Quadrilatere_contour(DC_memoire, 14, 14, 0.5 * w, 0.1 * w, 0.5 * w, 0.9 * w, 0.06 * w);
  }
  Lettres(Couleur_icone(), 0.2, 0.2, 0.3, axes[axe]);
}

void TBitmaps_liaisons::Dessiner_images() {
  if (!DC_memoire) return;
  Choisir_case(1);
  Icone_liaisons_1();
  Choisir_case(2);
  Icone_liaisons_2();
  Choisir_case(3);
  Icone_liaisons_3();
  Choisir_case(4);
  Icone_liaisons_4();
  Choisir_case(5);
  Icone_liaisons_5();
  for (int k = 0; k < 3; ++k) {
    Choisir_case(6 + k);
    Plan_de_symetrie(k, true);
  }
  // Only x and y have an edge-on picture, in cells 9 and 10, because button 8 is enabled on a
  // spatial frame only.
  for (int k = 0; k < 2; ++k) {
    Choisir_case(9 + k);
    Plan_de_symetrie(k, false);
  }
  Dessiner_icones_bascule(11);
}

TBarre_outils_liaisons::TBarre_outils_liaisons(TWindowsObject* palette) : TBarre_outils_kelm(palette, 1, 17) {
  for (std::int32_t b = 1; b <= 8; ++b) {
    if (b == 4 || b == 5 || b == 6) Ajouter_separateur();
    Ajouter_bouton(b, b);
  }
  Ajouter_boutons_mode();
  Source_images = new TBitmaps_liaisons(this);
}

// ---------------------------------------------------------------- palette

TMenu_liaisons::TMenu_liaisons(TFenetre_principale* fenetre, TLiaisons_ossature* liaisons)
    : TFenetre_outils(fenetre, Message_numero(339)), Fenetre(fenetre), Liaisons(liaisons) {
  Barre = new TBarre_outils_liaisons(this);
}

void TMenu_liaisons::Activer_boutons() {
  if (!Barre || !Barre->handle) return;
  // Only the pictures of buttons 6 and 7 change with the problem type. Their command numbers stay
  // the same, so Plan_du_bouton holds in both cases.
  const bool spatial = Type_probleme() == TOssature::portique_spatial;
  Barre->Activer(8, spatial);
  Barre->Changer_image(6, spatial ? 6 : 9);
  Barre->Changer_image(7, spatial ? 7 : 10);
}

std::string TMenu_liaisons::Texte_bulle(std::int32_t identifiant) const {
  static constexpr std::int32_t messages[5] = {1577, 1576, 1606, 1596, 1601};
  if (identifiant >= 1 && identifiant <= 5) return Couper(Message_numero(messages[identifiant - 1]), 80);
  // Button 6 gives axes[0], so its text ends in "x = A", where A is the coordinate
  // Imposer_symetrie takes from the picked node.
  if (identifiant >= 6 && identifiant <= 8)
    return Couper(Message_numero(1585) + " : " + axes[identifiant - 6] + " = A", 80);
  return TFenetre_outils::Texte_bulle(identifiant);
}

void TMenu_liaisons::Executer_commande(std::int32_t commande) {
  if (commande < 1 || commande > 8 || !Ossature_courante || !Liaisons) return;
  // A designation cancelled by an earlier command does not end this one.
  Erreur_globale = false;
  if (Mode_3002) {
    if (commande <= 5) Supprimer_liaisons();
    else Supprimer_symetrie(Plan_du_bouton(commande));
  } else {
    if (commande <= 5) Dialogue_liaison(commande);
    else Imposer_symetrie(Plan_du_bouton(commande));
  }
  // Deletion mode ends by itself once neither a support nor a symmetry plane is left, since it
  // would have nothing to act on.
  if (Liaisons->nombre == 0 && !Ossature_courante->Symetries->Existe() && Mode_3002) {
    Mode_3002 = false;
    Actualiser_boutons_mode(true);
  }
  if (Fenetre->Barre_d_etat) Fenetre->Barre_d_etat->Effacer();
}

void TMenu_liaisons::Dialogue_liaison(std::int32_t genre) {
  enum { libre, bloque, impose, elastique };
  // Index 0 to 2 are the translations along x, y, z and 3 to 5 the rotations. Kinds 1 and 2 show
  // no form and leave both arrays at zero.
  int etat[6] = {};
  double valeur[6] = {};
  bool accepte = true;
  if (genre >= 3 && genre <= 5) {
    static constexpr std::int32_t titres[3] = {1598, 1596, 1601};
    TDialogue_standard d(Fenetre, Couper(Message_numero(titres[genre - 3]), 80));
    const TUnites& u = *Unites;
    const double pi = std::numbers::pi;
    if (genre == 3) {
      d.Ajouter_texte(Message_numero(1603));
      for (const char* a : axes) d.Ajouter_case(std::string("   D") + a + " = 0   ", false);
      d.Ajouter_texte(Message_numero(1604));
      for (const char* a : axes) d.Ajouter_case(std::string("   Rot") + a + " = 0  ", false);
    } else if (genre == 4) {
      d.Ajouter_texte(Message_numero(1605) + " [ " + u.Nom_longueur() + " ]");
      for (const char* a : axes) d.Ajouter_reel(std::string("D") + a, 0, 12, 6, -1e30, 1e30);
      d.Ajouter_texte(Message_numero(1580) + " [ " + u.Nom_angle() + " ]");
      // The bound is one full turn in the display unit: with a factor of π/180, r is 360.
      const double r = 2 * pi / u.Facteur_angle();
      for (const char* a : axes) d.Ajouter_reel(std::string("Rot") + a, 0, 12, 6, -r, r);
      d.Ajouter_texte(Message_numero(157));
    } else {
      d.Ajouter_texte(Message_numero(1926) + " :  F = - K D    [ " + Message_numero(1118) + "  :  " +
                      u.Nom_force_lineique() + " ]");
      for (const char* a : axes) d.Ajouter_reel(std::string("K") + a, 0, 12, 6, 0, 1e30);
      d.Ajouter_texte(Message_numero(5500) + " :  M = - K Rot   [ " + Message_numero(1118) + "  :  " + u.Nom_moment() +
                      "/" + u.Nom_angle() + " ]");
      for (const char* a : axes) d.Ajouter_reel(std::string("K") + a, 0, 12, 6, 0, 1e30);
      d.Ajouter_texte(Message_numero(157));
    }
    // Fields count the texts too: 1 is the first text, 2 to 4 the translations, 5 the second text,
    // 6 to 8 the rotations. A plane frame thus loses Dz, Rotx and Roty, and a grid loses Dx, Dy
    // and Rotz.
    if (Type_probleme() == TOssature::portique_plan)
      for (std::int32_t c : {4, 6, 7}) d.Desactiver_champ(c);
    if (Type_probleme() == TOssature::plancher)
      for (std::int32_t c : {2, 3, 8}) d.Desactiver_champ(c);
    accepte = d.Executer();
    if (accepte) {
      for (int k = 0; k < 6; ++k) {
        // The rotations skip the text in field 5: k = 2 reads field 4, k = 3 reads field 6.
        const std::int32_t champ = k < 3 ? 2 + k : 3 + k;
        if (genre == 3) {
          if (d.Lire_case(champ)) etat[k] = bloque;
          continue;
        }
        const double v = d.Lire_reel(champ);
        // A value of practically zero leaves the component free, so an untouched field adds no
        // support.
        if (std::fabs(v) <= 1e-10) continue;
        if (genre == 4) {
          etat[k] = impose;
          valeur[k] = v * (k < 3 ? u.Facteur_longueur() : u.Facteur_angle());
        } else {
          etat[k] = elastique;
          // A rotational stiffness is a moment per angle, hence the division: with factors 1000
          // and π/180, a typed 1 is kept as about 57296.
          valeur[k] = v * (k < 3 ? u.Facteur_force_lineique() : u.Facteur_moment() / u.Facteur_angle());
        }
      }
    }
  }
  Fenetre->Invite = Couper(Message_numero(702), 100);
  if (!accepte) return;
  bool designe = false;
  for (;;) {
    const std::int32_t n = Ossature_courante->Noeuds->Designer_noeud(*Fenetre);
    // Either way of ending keeps the supports already added to earlier nodes.
    if (n == 0 || Erreur_globale) break;
    designe = true;
    auto ajouter = [&](std::int32_t code, double v) {
      auto* l = new TLiaison_ossature(n, code, v);
      if (Fenetre->Dessin) l->Dessiner(*Fenetre->Dessin, nullptr);
      Liaisons->Ajouter(l);
    };
    if (genre == 1 || genre == 2) {
      // Clamped and pinned supports are a single entry with a code of its own and no value, not
      // one entry per component.
      ajouter(genre == 1 ? 31 : 30, 0);
      continue;
    }
    // The code carries both component and state: 1 to 6 blocked, 11 to 16 imposed, 21 to 26
    // elastic. An elastic Roty (k = 4) becomes code 25.
    for (int k = 0; k < 6; ++k) {
      if (etat[k] == bloque) ajouter(k + 1, 0);
      else if (etat[k] == impose) ajouter(k + 11, valeur[k]);
      else if (etat[k] == elastique) ajouter(k + 21, valeur[k]);
    }
  }
  if (!designe) return;
  // Merging waits until the picking is over, so a node designated twice is handled in the same
  // pass.
  Liaisons->Regrouper_par_noeud();
  Fenetre->Document_modifie();
  Fenetre->Redessiner_tout();
}

void TMenu_liaisons::Supprimer_liaisons() {
  Fenetre->Invite = Couper(Message_numero(706), 100);
  while (Liaisons->nombre > 0) {
    const std::int32_t n = Ossature_courante->Noeuds->Designer_noeud(*Fenetre);
    if (n == 0 || Erreur_globale) return;
    // Going down from the last position lets Supprimer(i) remove an entry without shifting those
    // still to be visited. All supports of the node go, whatever their code.
    for (std::int32_t i = Liaisons->nombre; i >= 1; --i) {
      if (Liaisons->Liaison(i)->noeud != n) continue;
      // The drawing is erased first because it needs the support that the next call removes.
      if (Fenetre->Dessin) Liaisons->Liaison(i)->Effacer(*Fenetre->Dessin);
      Liaisons->Supprimer(i);
      Fenetre->Document_modifie();
    }
  }
}

void TMenu_liaisons::Imposer_symetrie(std::int32_t plan) {
  Fenetre->Invite = Couper(Message_numero(729), 100);
  const std::int32_t n = Ossature_courante->Noeuds->Designer_noeud(*Fenetre);
  if (n == 0 || Erreur_globale) return;
  const TNoeud_ossature& p = *Ossature_courante->Noeuds->Noeud(n);
  // The plane passes through the picked node: for a node at x = 2, button 6 gives plane 43 at 2.
  Ossature_courante->Symetries->Fixer(plan, n, plan == 41 ? p.z : plan == 42 ? p.y : p.x);
  Fenetre->Redessiner_tout();
  Fenetre->Document_modifie();
}

void TMenu_liaisons::Supprimer_symetrie(std::int32_t plan) {
  TSymetries& s = *Ossature_courante->Symetries;
  // Removing a plane that is not set leaves the document unmodified.
  if (!s.Active(plan)) return;
  s.Supprimer(plan);
  Fenetre->Document_modifie();
  Fenetre->Redessiner_tout();
}
