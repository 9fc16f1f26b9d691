// The loads palette, its button bar and its pictures.

#include "frame/app/menu_charges.h"

#include "foundation/dialogue_standard.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "frame/engine/charges.h"
#include "frame/engine/dessin_charges.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_principale.h"

#include "foundation/controles.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// Button, load code, tooltip message.
constexpr struct {
  // bouton is the command the palette receives, code the kind of load. Each button and each code
  // appears once, so the table can be searched both ways. Button 1 is absent because it names the
  // load case and adds no load.
  std::int32_t bouton, code, message;
} boutons_charges[] = {
    {2, 1, 851}, {3, 2, 852},  {4, 5, 855},  {5, 6, 856},  {6, 9, 859},   {7, 10, 861},  {8, 23, 912},
    {9, 3, 853}, {10, 4, 854}, {11, 7, 857}, {12, 8, 858}, {13, 12, 897}, {14, 20, 898}, {15, 21, 899},
};

bool Code_de_noeud(std::int32_t code) { return code == 1 || code == 2; }

// Codes 9 and 10, the weight and the temperature of the whole case, are in neither group, so they
// need no node or beam to start. Neither is code 0, which lets a case be named in an empty model.
bool Code_de_poutre(std::int32_t code) {
  return (code >= 3 && code <= 8) || code == 12 || code == 20 || code == 21 || code == 23;
}

}  // namespace

// Returns 0 for a command without a load, which the callers take as "not a load button".
std::int32_t Code_charge_bouton(std::int32_t commande) {
  for (const auto& b : boutons_charges)
    if (b.bouton == commande) return b.code;
  return 0;
}

std::string Texte_code_charge(std::int32_t code) {
  for (const auto& b : boutons_charges)
    if (b.code == code) return Couper(Message_numero(b.message), 80);
  return {};
}

// ---------------------------------------------------------------- pictures

void TBitmaps_charges::Barre_horizontale() {
  const double w = Largeur_case();
  // The bar ends at 0.35 of the cell's side; the load symbols placed against it stop at 0.37, just
  // clear of its edge.
  Rectangle_plein(DC_memoire, 14, 14, 0.1 * w, 0.25 * w, 0.9 * w, 0.35 * w);
}

void TBitmaps_charges::Barre_inclinee() {
  const double w = Largeur_case();
  // The centre line runs from 0.2w at x = 0.1w to 0.5w at x = 0.9w, a slope of 0.3 over 0.8. The
  // arrows of pictures 12 and 13 repeat these numbers to follow the bar, so they must change
  // together.
  const double xs[4] = {0.1 * w, 0.9 * w, 0.9 * w, 0.1 * w};
  const double ys[4] = {0.15 * w, 0.45 * w, 0.55 * w, 0.25 * w};
  Polygone_plein(DC_memoire, 14, 14, 4, xs, ys);
}

// Draws two arcs whose ends lie at distance t from their centre, since c and 0.5 are the cosine
// and sine of 30 degrees. rapport scales only the second: 1 gives equal couples, 1.6 gives radii
// of 0.25w and 0.4w for a couple that grows along the bar.
void TBitmaps_charges::Couples_repartis(double rapport) {
  const double w = Largeur_case();
  const double c = std::sqrt(3.0) / 2;
  for (int i = 0; i < 2; ++i) {
    const double x = (0.3 + 0.4 * i) * w, y = 0.3 * w;
    const double t = (i == 0 ? 0.25 : 0.25 * rapport) * w;
    Cote_decalee_simple(DC_memoire, 101, true, x, y, x - c * t, y + 0.5 * t, x + c * t, y + 0.5 * t);
  }
}

// Cell k holds the picture of button k, because the bar adds each button with its own number as
// image. Moving a cell here would put the wrong picture on a button.
void TBitmaps_charges::Dessiner_images() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Choisir_case(1);
  Icone_charges_1();
  Choisir_case(2);
  Icone_charges_2();
  Choisir_case(3);
  Icone_charges_3();
  Choisir_case(4);
  Barre_horizontale();
  Symbole_cercle(DC_memoire, 9, 9, 0.5 * w, 0.95 * w, 0.5 * w, 0.37 * w);
  Choisir_case(5);
  Barre_horizontale();
  Symbole_encastrement(DC_memoire, 9, 9, 0.5 * w, 0.3 * w, 0.5 * w, pi / 6, pi / 4);
  Choisir_case(6);
  Icone_charges_6();
  Choisir_case(7);
  Icone_charges_7();
  Choisir_case(8);
  Icone_charges_8();
  Choisir_case(9);
  Icone_charges_9();
  Choisir_case(10);
  Icone_charges_10();
  Choisir_case(11);
  Barre_horizontale();
  // Three arrows on part of the bar only, starting at 0.55w, 0.70w and 0.85w and all ending at
  // 0.37w, so they lengthen from 0.18w to 0.48w.
  for (int i = 0; i < 3; ++i) {
    const double x = (0.4 + 0.2 * i) * w;
    Cote_simple(DC_memoire, 101, x, (0.55 + 0.15 * i) * w, x, 0.37 * w);
  }
  Choisir_case(12);
  Barre_inclinee();
  for (int i = 0; i < 6; ++i) {
    const double x = (0.15 + 0.14 * i) * w;
    // Height of the bar's centre line at x, plus 0.08w. The bar is 0.05w thick on each side of
    // that line, which leaves a gap of 0.03w. At x = 0.15w this gives about 0.299w.
    const double y = (0.2 + 0.3 * (x / w - 0.1) / 0.8 + 0.08) * w;
    Cote_simple(DC_memoire, 101, x, y + 0.35 * w, x, y);
  }
  Choisir_case(13);
  Barre_inclinee();
  {
    // Square to the bar: along its normal (-0.3, 0.8) normalised.
    const double n = std::hypot(0.3, 0.8), nx = -0.3 / n, ny = 0.8 / n;
    for (int i = 0; i < 6; ++i) {
      const double x = (0.15 + 0.14 * i) * w;
      const double y = (0.2 + 0.3 * (x / w - 0.1) / 0.8 + 0.08) * w;
      // The unit normal is about (-0.35, 0.94), so each arrow is 0.3w long and leans with the bar,
      // whereas those of picture 12 stay vertical.
      Cote_simple(DC_memoire, 101, x + 0.3 * w * nx, y + 0.3 * w * ny, x, y);
    }
  }
  Choisir_case(14);
  Barre_horizontale();
  Couples_repartis(1);
  Choisir_case(15);
  Barre_horizontale();
  Couples_repartis(1.6);
  // The mode icons follow the fifteen load pictures, hence cell 16.
  Dessiner_icones_bascule(16);
}

TBarre_outils_charges::TBarre_outils_charges(TWindowsObject* palette) : TBarre_outils_kelm(palette, 2, 13) {
  for (std::int32_t b = 1; b <= 15; ++b) {
    // The separators set apart the naming button, the point loads (2 to 5), the weight (6), the
    // temperatures (7 and 8) and the loads spread along a beam (9 to 15).
    if (b == 2 || b == 6 || b == 7 || b == 9) Ajouter_separateur();
    Ajouter_bouton(b, b);
  }
  Ajouter_boutons_mode();
  Source_images = new TBitmaps_charges(this);
}

// ---------------------------------------------------------------- palette

TMenu_charges::TMenu_charges(TFenetre_principale* fenetre, TCas_de_charges* cas)
    : TFenetre_outils(fenetre, ""), Fenetre(fenetre), Cas(cas) {
  Barre = new TBarre_outils_charges(this);
}

void TMenu_charges::Actualiser_titre() {
  Ecrire_titre(Couper(Message_numero(904) + Entier_en_texte(Cas->Numero, 3), 80));
  if (Fenetre->Barre_d_etat) Fenetre->Barre_d_etat->Effacer();
}

void TMenu_charges::Activer_boutons() {
  if (!Barre || !Barre->handle || !Ossature_courante) return;
  const bool actif = Ossature_courante->Type_de_probleme != TOssature::plancher;
  // Buttons 7 and 8 carry codes 10 and 23, the two temperature loads, which are not offered for a
  // plancher model.
  Barre->Activer(7, actif);
  Barre->Activer(8, actif);
}

std::string TMenu_charges::Texte_bulle(std::int32_t identifiant) const {
  const std::int32_t code = Code_charge_bouton(identifiant);
  if (code != 0) return Texte_code_charge(code);
  // Button 1 and the mode buttons have no load code, so their text is left to the base class.
  return TFenetre_outils::Texte_bulle(identifiant);
}

// The same buttons add loads or, while Mode_3002 is set, delete loads of their kind. Commands that
// are unknown, or that lack the node or active beam they need, return before anything is saved or
// marked as modified.
void TMenu_charges::Executer_commande(std::int32_t commande) {
  TOssature* o = Ossature_courante;
  if (commande == 0 || !o || !Cas) return;
  // A designation cancelled by an earlier command does not end this one.
  Erreur_globale = false;
  std::int32_t code = 0;
  if (commande == 1) Nommer_cas();
  else code = Code_charge_bouton(commande);
  if (commande != 1 && code == 0) return;
  if (Code_de_noeud(code) && o->Noeuds->nombre == 0) return;
  if (Code_de_poutre(code) && o->Poutres->Nombre_actives() == 0) return;
  if (Mode_3002) {
    Supprimer_charges(code);
  } else {
    switch (code) {
      case 1:
      case 2: Cas->Dialogue_charge_nodale(code); break;
      case 3: Cas->Dialogue_charge_uniforme(); break;
      case 4: Cas->Dialogue_charge_lineaire(); break;
      case 5:
      case 6: Cas->Dialogue_charge_en_travee(code); break;
      case 7: Cas->Dialogue_charge_partielle(); break;
      case 8: Cas->Dialogue_charge_verticale(); break;
      case 9: Cas->Imposer_poids(1.0); break;
      case 10: Cas->Dialogue_temperature(); break;
      case 12: Cas->Dialogue_charge_locale(); break;
      case 20: Cas->Dialogue_couple_uniforme(); break;
      case 21: Cas->Dialogue_couple_lineaire(); break;
      case 23: Dialogue_temperature_poutres(); break;
      default: break;
    }
  }
  Cas->Sauver();
  Fenetre->Document_modifie();
  // Once the last load is deleted the palette leaves deletion mode, so the next button pressed
  // adds a load again.
  if (Cas->nombre == 0 && Mode_3002) {
    Mode_3002 = false;
    Actualiser_boutons_mode(true);
  }
  if (Fenetre->Barre_d_etat) Fenetre->Barre_d_etat->Effacer();
}

void TMenu_charges::Nommer_cas() {
  TDialogue_standard d(Fenetre, Couper(Message_numero(914), 80));
  if (d.Demander_chaine("", Cas->Nom)) Cas->Nom = Couper(d.Chaine(), 50);
}

// One value is asked for, then given to each beam picked until the picking is cancelled.
void TMenu_charges::Dialogue_temperature_poutres() {
  TDialogue_standard d(Fenetre, Couper(Message_numero(861), 80));
  double t = 0;
  if (d.Demander_reel(Couper(Message_numero(872), 50) + " [ " + Unites->Nom_temperature() + " ]", 0, -1e30, 1e30))
    t = d.Reel();
  // t starts at 0, so a cancelled dialogue and a temperature of zero both end here.
  if (std::fabs(t) <= 1e-8) return;
  for (;;) {
    Fenetre->Invite = Couper(Message_numero(711), 100);
    const std::int32_t b = Ossature_courante->Poutres->Designer_poutre(*Fenetre);
    if (b == 0 || Erreur_globale) return;
    // A beam holds one temperature: the new one replaces the old.
    if (const std::int32_t k = Cas->Indice_charge(charge_temperature_poutre, b)) Cas->Supprimer(k);
    Cas->Ajouter_et_dessiner(TCharge::Create_temperature_poutre(b, t));
  }
}

// Returns the index in the case of a load of this code on the picked node or beam, or 0 when the
// picking ends. Picking one that carries no such load simply asks again.
std::int32_t TMenu_charges::Designer_charge(std::int32_t code) {
  const TOssature& o = *Ossature_courante;
  for (;;) {
    std::int32_t n = 0;
    if (Code_de_noeud(code)) {
      Fenetre->Invite = Couper(Message_numero(707), 100);
      n = o.Noeuds->Designer_noeud(*Fenetre);
    } else {
      Fenetre->Invite = Couper(Message_numero(712), 100);
      n = o.Poutres->Designer_poutre(*Fenetre);
    }
    // Also without the cancel flag: a model without beams answers 0 at once.
    if (n == 0 || Erreur_globale) return 0;
    if (const std::int32_t i = Cas->Indice_charge(code, n)) return i;
  }
}

void TMenu_charges::Supprimer_charges(std::int32_t code) {
  // Deletion goes by the stored type, not by the button: code 12 is looked up as a uniform load,
  // and codes 20 and 21 share the type of the distributed couple.
  if (code == 12) code = charge_uniforme;
  if (code == 20 || code == 21) code = charge_couple_reparti;
  // Goes on until no load of the type is left or the user cancels. Executer_commande lowers
  // Erreur_globale beforehand; with the flag still up, nothing would be deleted.
  while (Cas->Nombre_de_type(code) > 0 && !Erreur_globale) {
    if (code == charge_poids) {
      Cas->Supprimer_poids();
    } else if (code == charge_temperature) {
      Cas->Supprimer_temperature();
    } else {
      const std::int32_t i = Designer_charge(code);
      if (i == 0) return;
      // The load is wiped from the drawing before it leaves the case, because index i no longer
      // stands for it afterwards.
      if (TDessin_charges* f = Dessin_charges(Fenetre)) Cas->Charge(i)->Effacer(*f);
      Cas->Supprimer(i);
    }
  }
}
