// The supports palettes' shared part.

#include "plane/app/fenetres/palettes_liaisons.h"

#include "foundation/programme.h"
#include "foundation/textes.h"
#include "model/structure/symetries.h"
#include "plane/app/fenetres/fenetre_structure_plane.h"
#include "plane/engine/liaisons_plan.h"
#include "plane/engine/structure_plane.h"
#include "shell/fenetre_dessin.h"

#include <memory>

// Runs the button dispatch and the node picking shared by the supports palettes. Executer_commande
// sends support buttons to the derived Ajouter_liaisons or Supprimer_liaisons according to
// Mode_3002, and the last two buttons to the window's symmetry planes. The derived methods come
// back through Poser_aux_noeuds and Retirer_aux_noeuds, which report whether the list changed.
TMenu_liaisons_plan::TMenu_liaisons_plan(TFenetre_structure_plane* fenetre, TLiaisons_plan* liaisons,
                                         const std::string& titre, std::int32_t boutons)
    : TFenetre_outils(fenetre, titre), Fenetre(fenetre), Liaisons(liaisons), boutons_liaisons(boutons) {}

void TMenu_liaisons_plan::Executer_commande(std::int32_t b) {
  if (b < 1 || b > boutons_liaisons + 2) return;
  // The planes follow the supports: with 5 of these, button 6 gives 43 and button 7 gives 42.
  const std::int32_t plan = b == boutons_liaisons + 1 ? 43 : 42;
  if (!Mode_3002) {
    if (b <= boutons_liaisons) Ajouter_liaisons(b);
    else Fenetre->Designer_plan_symetrie(plan);
  } else {
    if (b <= boutons_liaisons) Supprimer_liaisons();
    else Fenetre->Supprimer_symetrie(plan);
  }
  Avec_liaisons = Liaisons->nombre > 0 || Fenetre->Structure->Symetries->Existe();
  // With no support or plane left there is nothing to remove, so the palette returns to adding.
  if (!Avec_liaisons) Mode_3002 = false;
  Fenetre->Actualiser_etat();
}

bool TMenu_liaisons_plan::Poser_aux_noeuds(const std::function<bool(std::int32_t)>& poser) {
  TStructure_plane& s = *Fenetre->Structure;
  bool pris = false;
  Fenetre->Invite = Message_numero(702);
  for (;;) {
    std::unique_ptr<TEntiers> noeuds = s.Designer_noeuds(*Fenetre);
    if (!noeuds || Erreur_globale) break;
    // poser stands before || so that later nodes are still treated once pris is true.
    for (std::int32_t i = 1; i <= noeuds->nombre; ++i) pris = poser(noeuds->Valeur(i)) || pris;
  }
  return pris;
}

bool TMenu_liaisons_plan::Ajouter_liaison(std::int32_t noeud, std::int32_t genre, double valeur) {
  return Liaisons->Ajouter_dessine(*Fenetre->Dessin, new TLiaison(noeud, genre, valeur));
}

bool TMenu_liaisons_plan::Retirer_aux_noeuds() {
  TStructure_plane& s = *Fenetre->Structure;
  Fenetre->Invite = Message_numero(707);
  bool change = false;
  while (Liaisons->nombre > 0) {
    std::unique_ptr<TEntiers> noeuds = s.Designer_noeuds(*Fenetre);
    if (!noeuds || Erreur_globale) break;
    for (std::int32_t i = 1; i <= noeuds->nombre; ++i)
      change = Liaisons->Supprimer_au_noeud(*Fenetre->Dessin, noeuds->Valeur(i)) || change;
  }
  return change;
}
