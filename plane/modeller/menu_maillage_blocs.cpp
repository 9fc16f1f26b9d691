/*
 * Runs the block-meshing palette: it draws the button pictures, gives their tips and turns a
 * command into a call on the geometry window. Executer_commande sends the divisions command
 * straight to the window and the rest to Executer, which translates the command into an element
 * type first. The pictures and the buttons are matched by position, so their two tables must keep
 * the same order.
 */
#include "plane/modeller/menu_maillage_blocs.h"

#include "plane/modeller/fenetre_dao.h"

#include "foundation/textes.h"
#include "shell/barre_outils_kelm.h"
#include "plane/modeller/commandes_dao.h"

void TBitmaps_maillage_blocs::Dessiner_images() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  // A block cut into a 3 by 3 grid.
  Choisir_case(1);
  const double a = 0.15 * w, b = 0.85 * w;
  for (std::int32_t i = 0; i <= 3; ++i) {
    // For a cell 20 wide the lines fall at 3, 7.67, 12.33 and 17; the first and last form the
    // outline.
    const double t = a + (b - a) * i / 3;
    Segment(DC_memoire, i == 0 || i == 3 ? 101 : 121, t, a, t, b);
    Segment(DC_memoire, i == 0 || i == 3 ? 101 : 121, a, t, b, t);
  }
  const std::int32_t formes[5] = {479, 480, 482, 483, 484};
  for (std::int32_t k = 0; k < 5; ++k) {
    // Cell 1 holds the grid of the divisions button, so the five shapes fill cells 2 to 6.
    Choisir_case(k + 2);
    Icone_forme_section(formes[k]);
  }
}

TMenu_maillage_blocs::TMenu_maillage_blocs(TFenetre_dao* fenetre)
    : TFenetre_outils(fenetre, Message_numero(1774)), Fenetre(fenetre) {
  Barre = new TBarre_outils_kelm(this, 1, 6);
  const std::int32_t boutons[6] = {466, 479, 480, 482, 483, 484};
  for (std::int32_t k = 0; k < 6; ++k) Barre->Ajouter_bouton(boutons[k], k + 1);
  Barre->Source_images = new TBitmaps_maillage_blocs(Barre);
}

std::string TMenu_maillage_blocs::Texte_bulle(std::int32_t identifiant) const {
  switch (identifiant) {
    case cmd_dao_divisions_limites: return Message_numero(559);
    case cmd_dao_mailler_tri3: return Message_numero(1776);
    case cmd_dao_mailler_tri6: return Message_numero(1777);
    case cmd_dao_mailler_qua4: return Message_numero(1778);
    case cmd_dao_mailler_qua8: return Message_numero(1779);
    case cmd_dao_mailler_qua9: return Message_numero(1780);
    default: return std::string();
  }
}

std::int32_t TMenu_maillage_blocs::Type_element(std::int32_t commande) {
  switch (commande) {
    case cmd_dao_mailler_tri3: return 10;
    case cmd_dao_mailler_tri6: return 11;
    case cmd_dao_mailler_qua4: return 12;
    case cmd_dao_mailler_qua8: return 13;
    case cmd_dao_mailler_qua9: return 14;
    default: return 0;
  }
}

void TMenu_maillage_blocs::Executer_commande(std::int32_t commande) {
  if (commande == cmd_dao_divisions_limites) Fenetre->Divisions_limites();
  else Executer(commande);
}

void TMenu_maillage_blocs::Executer(std::int32_t commande) {
  const std::int32_t type = Type_element(commande);
  // An unknown command leaves here, before the mode changes or the document is marked as modified.
  if (type == 0) return;
  Fenetre->Choisir_mode(17);
  Fenetre->Mailler_par_blocs(type);
  Fenetre->Document_modifie();
  Fenetre->Actualiser_commandes();
}
