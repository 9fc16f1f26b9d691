// The added-masses palette, its button bar and its pictures, and the
// deletion of masses by designation.

#include "frame/app/menu_masses.h"

#include "foundation/controles.h"
#include "foundation/dialogue_standard.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "frame/engine/masses.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

namespace {

// Message of the uniform masses: the catalogue's own 1515 names their removal.
constexpr std::int32_t message_masses_uniformes = 5501;

// The node (kind 1) or beam designated, 0 when the designation ends.
std::int32_t Designer(TFenetre_principale& f, std::int32_t genre) {
  // Both callers need a current structure, which is dereferenced here without a test.
  const TOssature& o = *Ossature_courante;
  const std::int32_t n = genre == 1 ? o.Noeuds->Designer_noeud(f) : o.Poutres->Designer_poutre(f);
  // A cancelled designation is turned into 0, so callers have a single end value to check.
  return Erreur_globale ? 0 : n;
}

}  // namespace

// Each designation removes one mass of the given kind, and the loop asks again while any of that
// kind is left. Picking a node or beam that carries none changes nothing and simply prompts again.
void TMasses::Supprimer_designees(TFenetre_principale& f, std::int32_t genre) {
  if (!Ossature_courante) return;
  while (Nombre_de_type(genre) > 0) {
    f.Invite = Couper(Message_numero(genre == 1 ? 739 : 740), 100);
    const std::int32_t n = Designer(f, genre);
    if (n == 0) return;
    // The search starts from the end, so the mass added last goes first. If node 3 carries two
    // masses, one pick removes the later one and a second pick the other.
    for (std::int32_t i = nombre; i >= 1; --i) {
      if (Masse(i)->genre != genre || Masse(i)->cible != n) continue;
      // Erasing comes before removal, while the mass can still be reached at position i.
      if (f.Dessin) Masse(i)->Effacer(*f.Dessin);
      Supprimer(i);
      break;
    }
  }
}

// ---------------------------------------------------------------- pictures

void TBitmaps_masses::Dessiner_images() {
  if (!DC_memoire) return;
  const double c = Largeur_case();
  Choisir_case(1);
  Cercle(DC_memoire, 11, 4, 0.5 * c, 0.5 * c, 0.25 * c);
  Choisir_case(2);
  Rectangle_plein(DC_memoire, 11, 4, 0.1 * c, 0.3 * c, 0.9 * c, 0.8 * c);
  // The strip ends at 0.3, exactly where the larger rectangle begins, so the mass appears to lie
  // on the beam.
  Rectangle_plein(DC_memoire, 14, 14, 0.1 * c, 0.16 * c, 0.9 * c, 0.3 * c);
  Dessiner_icones_bascule(3);
}

TBarre_outils_masses::TBarre_outils_masses(TWindowsObject* palette) : TBarre_outils_kelm(palette, 1, 6) {
  Ajouter_bouton(1, 1);
  Ajouter_bouton(2, 2);
  Ajouter_boutons_mode();
  Source_images = new TBitmaps_masses(this);
}

// ---------------------------------------------------------------- palette

TMenu_masses::TMenu_masses(TFenetre_principale* fenetre, TMasses* masses)
    : TFenetre_outils(fenetre, Message_numero(799)), Fenetre(fenetre), Masses(masses) {
  Barre = new TBarre_outils_masses(this);
}

std::string TMenu_masses::Texte_bulle(std::int32_t identifiant) const {
  if (identifiant == 1) return Couper(Message_numero(1514), 80);
  if (identifiant == 2) return Couper(Message_numero(message_masses_uniformes), 80);
  return {};
}

void TMenu_masses::Executer_commande(std::int32_t commande) {
  const TOssature* o = Ossature_courante;
  if ((commande != 1 && commande != 2) || !o || !Masses) return;
  // Without a node, or below without an active beam, there would be nothing to designate, so the
  // command stops before any form opens.
  if (commande == 1 && o->Noeuds->nombre == 0) return;
  if (commande == 2 && o->Poutres->Nombre_actives() == 0) return;
  // A designation cancelled by an earlier command does not end this one.
  Erreur_globale = false;
  // The command number serves as the kind of mass: 1 for nodes, 2 for beams.
  if (Mode_3002) Masses->Supprimer_designees(*Fenetre, commande);
  else if (commande == 1) Saisir_masse_nodale();
  else Saisir_masse_uniforme();
  // With no mass of either kind left, deletion mode is switched off and the mode buttons are
  // refreshed.
  if (Masses->nombre == 0 && Mode_3002) {
    Mode_3002 = false;
    Actualiser_boutons_mode(true);
  }
  Fenetre->Document_modifie();
}

namespace {

// The form, then one mass of the value on each node or beam designated.
void Saisir(TFenetre_principale& f, TMasses& masses, std::int32_t genre, std::int32_t titre, const std::string& libelle,
            double facteur) {
  TDialogue_standard d(&f, Couper(Message_numero(titre), 80));
  // The lower bound of 1e-10 rules out a zero or negative mass. Cancelling the form ends the
  // command before any designation.
  if (!d.Demander_reel(libelle, 0, 1e-10, 1e30)) return;
  const double valeur = d.Reel() * facteur;
  f.Invite = Couper(Message_numero(genre == 1 ? 702 : 711), 100);
  for (;;) {
    const std::int32_t n = Designer(f, genre);
    if (n == 0) return;
    auto* m = new TMasse(genre, valeur, n);
    // The new mass is drawn only if Ajouter lengthened the list, and it is fetched back from the
    // list's end. The pointer m is not used after it has been handed over.
    const std::int32_t avant = masses.nombre;
    masses.Ajouter(m);
    if (masses.nombre > avant && f.Dessin) masses.Masse(masses.nombre)->Dessiner(*f.Dessin, nullptr);
  }
}

}  // namespace

// Nodal masses are typed in kilograms and kept as typed, hence the factor 1.
void TMenu_masses::Saisir_masse_nodale() {
  Saisir(*Fenetre, *Masses, 1, 1514, Couper(Message_numero(142), 50) + " [ Kg ]", 1);
}

// The factor is inverted because the length is in the denominator: with centimetres (0.01), 2
// kg/cm becomes 2 / 0.01 = 200 kg/m.
void TMenu_masses::Saisir_masse_uniforme() {
  // Typed per display length, kept per metre.
  Saisir(*Fenetre, *Masses, 2, message_masses_uniformes,
         Couper(Message_numero(143), 50) + " [ Kg/" + Unites->Nom_longueur() + " ]", 1 / Unites->Facteur_longueur());
}
