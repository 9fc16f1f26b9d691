// The masses palette of the plane module windows.

#include "plane/app/fenetres/menu_masses.h"

#include "foundation/dialogue_standard.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "plane/app/fenetres/fenetre_structure_plane.h"
#include "plane/app/fenetres/icones_plan.h"
#include "plane/engine/masses.h"
#include "plane/engine/structure_plane.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_dessin.h"

namespace {

// Lets the user put masses on a plane model and take them off again by picking in the module
// window. A command goes to Supprimer_masses when Mode_3002 is set; otherwise command 1 goes to
// Ajouter_masses_nodales. Both work on the list Masses and repeat the pick until it returns a
// number below 1. The document is marked as modified once they are done.
class TBitmaps_masses_elements_finis : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_masses_elements_finis(TWindowsObject* barre) : TFenetre_bitmaps(barre, 5) {}
  void Dessiner_images() override {
    if (!DC_memoire) return;
    Choisir_case(1);
    Icone_masse_nodale(*this);
    // The mode pictures start in cell 2, right after the one button picture; another button would
    // push this number up.
    Dessiner_icones_bascule(2);
  }
};

}  // namespace

TMenu_masses_elements_finis::TMenu_masses_elements_finis(TFenetre_structure_plane* fenetre,
                                                         TMasses_elements_finis* masses)
    : TFenetre_outils(fenetre, Message_numero(799)), Fenetre(fenetre), Masses(masses) {
  Barre = new TBarre_outils_kelm(this, 1, 6);
  Barre->Ajouter_bouton(1, 1);
  Barre->Ajouter_boutons_mode();
  Barre->Source_images = new TBitmaps_masses_elements_finis(Barre);
}

std::string TMenu_masses_elements_finis::Texte_bulle(std::int32_t c) const {
  if (c == 1) return Message_numero(1514);
  if (c == 2) return Message_numero(1515);
  return std::string();
}

void TMenu_masses_elements_finis::Executer_commande(std::int32_t k) {
  // Without nodes there is nothing to pick for command 1, and leaving here also keeps the document
  // from being marked as modified.
  if (k == 1 && Fenetre->Structure->noeuds->nombre == 0) return;
  if (Mode_3002) Supprimer_masses(k);
  else if (k == 1) Ajouter_masses_nodales();
  // An empty list leaves nothing to remove, so the palette drops the removing mode and the next
  // command 1 adds.
  if (Masses->nombre == 0) Mode_3002 = false;
  Fenetre->Document_modifie();
}

void TMenu_masses_elements_finis::Ajouter_masses_nodales() {
  TDialogue_standard d(Fenetre, Message_numero(1514));
  // The lower bound of 1e-10 keeps the mass strictly positive. The value is asked once and serves
  // for every node picked afterwards.
  if (!d.Demander_reel(Message_numero(142) + " [ Kg ]", 0, 1e-10, 1e30)) return;
  const double m = d.Reel();
  const TStructure_plane& s = *Fenetre->Structure;
  Fenetre->Invite = Message_numero(702);
  for (;;) {
    const std::int32_t n = s.noeuds->Designer(*Fenetre);
    if (n < 1) break;
    auto* masse = new TMasse_elements_finis(TMasse_elements_finis::nodale, m, n);
    // The new mass is drawn at once, without a full redraw, but only if the list accepted it.
    if (Masses->Ajouter(masse) > 0 && Fenetre->Dessin != nullptr) masse->Dessiner(s, *Fenetre->Dessin, nullptr);
  }
}

void TMenu_masses_elements_finis::Supprimer_masses(std::int32_t genre) {
  const TStructure_plane& s = *Fenetre->Structure;
  const std::int32_t cherche = genre == 1 ? TMasse_elements_finis::nodale : TMasse_elements_finis::element;
  while (Masses->nombre > 0) {
    Fenetre->Invite = Message_numero(genre == 1 ? 739 : 740);
    const std::int32_t n = genre == 1 ? s.noeuds->Designer(*Fenetre) : s.elements->Designer_element(*Fenetre);
    if (n < 1) break;
    // The search runs from the end and stops at the first match, so a pick removes the latest
    // entry only. With masses on node 7 at places 3 and 5, the first pick removes 5 and a second
    // one removes 3.
    for (std::int32_t i = Masses->nombre; i >= 1; --i)
      if (Masses->Masse(i)->Genre == cherche && Masses->Masse(i)->Numero == n) {
        Masses->Supprimer(i);
        break;
      }
    if (Fenetre->Dessin != nullptr) Fenetre->Dessin->Rafraichir();
  }
}
