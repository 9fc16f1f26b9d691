// The menus, bars and status bar of the cross-section window.

#include "frame/modelling/fenetre_section_droite.h"

#include "model/maillage/maillage.h"
#include "shell/barre_resultats.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

// ---------------------------------------------------------------- menu bar

TMenu_section_droite::TMenu_section_droite(TWindowsObject* fenetre, std::int32_t etat_) : TMenu(fenetre, 0) {
  Changer(etat_);
}

void TMenu_section_droite::Changer(std::int32_t nouvel_etat) {
  TMenu::Changer(nouvel_etat);
  if (nouvel_etat != TFenetre_section_droite::etat_section && nouvel_etat != TFenetre_section_droite::etat_poutre)
    return;
  const bool poutre = nouvel_etat == TFenetre_section_droite::etat_poutre;
  HMENU fichier = CreatePopupMenu();
  for (auto [c, n] : {std::pair{148, 416}, {615, 494}, {487, 574}}) Ajouter_message(fichier, c, n);
  Ajouter_separateur(fichier);
  Ajouter_exportation(fichier);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, 142, 336);
  Ajouter_sous_menu(handle, fichier, 409);

  HMENU vue = CreatePopupMenu();
  Ajouter_touches(vue, false);
  Ajouter_separateur(vue);
  Ajouter_message(vue, 186, 431);
  Ajouter_message(vue, 614, 494);
  Ajouter_separateur(vue);
  for (auto [c, n] : {std::pair{454, 495}, {467, 432}, {468, 496}, {469, 497}, {472, 498}, {478, 499}, {451, 500}})
    Ajouter_message(vue, c, n);
  Ajouter_sous_menu(handle, vue, 420);

  HMENU maillage = CreatePopupMenu();
  Ajouter_message(maillage, 460, 440);
  Ajouter_message(maillage, 459, 502);
  if (poutre) {
    Ajouter_separateur(maillage);
    Ajouter_message(maillage, 627, 503);
  }
  Ajouter_sous_menu(handle, maillage, 438);

  Ajouter_message(handle, 213, 448);

  if (poutre) {
    HMENU resultats = CreatePopupMenu();
    Ajouter_message(resultats, 127, 153);
    Ajouter_separateur(resultats);
    Ajouter_message(resultats, 629, 504);
    Ajouter_message(resultats, 612, 505);
    Ajouter_separateur(resultats);
    Ajouter_message(resultats, 330, 506);
    Ajouter_message(resultats, 331, 508);
    Ajouter_separateur(resultats);
    Ajouter_message(resultats, 664, 509);
    Ajouter_message(resultats, 665, 510);
    Ajouter_sous_menu(handle, resultats, 451);
  }

  HMENU aide = CreatePopupMenu();
  Ajouter(aide, 108, Message_numero(452) + "\tF1");
  Ajouter_message(aide, 121, 573);
  Ajouter_sous_menu(handle, aide, 452);
}

// ---------------------------------------------------------------- tool bar

void TBitmaps_barre_horizontale_section::Dessiner_images() {
  if (!handle) return;
  Choisir_case(1);
  Icone_imprimer();
  Choisir_case(2);
  Icone_editions();
  Choisir_case(3);
  Icone_redessiner();
  for (std::int32_t k = 1; k <= 4; ++k) {
    Choisir_case(3 + k);
    Icone_loupe(k);
  }
  // Three-node and six-node triangles.
  Choisir_case(8);
  Icone_forme_section(1);
  Choisir_case(9);
  Icone_forme_section(2);
}

TBarre_horizontale_section::TBarre_horizontale_section(TWindowsObject* fenetre) : TBarre_outils_kelm(fenetre, 1, 30) {
  Source_images = new TBitmaps_barre_horizontale_section(this);
  Ajouter_bouton(148, 1);
  Ajouter_bouton(615, 2);
  Ajouter_separateur();
  Ajouter_bouton(175, 3);
  for (std::int32_t k = 0; k < 4; ++k) Ajouter_bouton(171 + k, 4 + k);
  Ajouter_separateur();
  Ajouter_bouton(479, 8);
  Ajouter_bouton(480, 9);
}

// ---------------------------------------------------------------- results tool window

TFenetre_outils_resultats_section::TFenetre_outils_resultats_section(TFenetre_section_droite* fenetre_)
    : TFenetre_outils(fenetre_, Message_numero(451)), fenetre(fenetre_) {
  Barre = new TBarre_outils_resultats(this, 18, 0);
}

std::string TFenetre_outils_resultats_section::Texte_bulle(std::int32_t identifiant) const {
  if (identifiant == 612) return Message_numero(505);
  return TFenetre_outils::Texte_bulle(identifiant);
}

void TFenetre_outils_resultats_section::Executer_commande(std::int32_t commande) {
  if (fenetre->Maillage->elements->nombre == 0) fenetre->Actualiser_section();
  TMessage_fenetre m;
  m.Message = WM_COMMAND;
  m.WParam = static_cast<WPARAM>(commande);
  fenetre->Executer_commande(m);
  Montrer_et_activer();
}

// ---------------------------------------------------------------- element count

std::int32_t TEdit_maillage::Valeur(std::int32_t n) {
  std::int32_t lu = 0;
  std::int32_t resultat = n;
  if (Texte_en_entier(Supprimer_blancs(Lire_titre()), lu) && lu >= 1 && lu <= TFenetre_section_droite::maximum_elements)
    resultat = lu;
  Ecrire_titre(Entier_en_texte_court(resultat));
  return resultat;
}

// ---------------------------------------------------------------- status bar

namespace {

TLargeurs_parties Parties_section() {
  TLargeurs_parties p;
  p.nombre = 3;
  for (std::int32_t i = 1; i <= 3; ++i) p.largeurs[i] = 17 * Largeur_caractere();
  return p;
}

}  // namespace

TMessages_section_droite::TMessages_section_droite(TFenetre_section_droite* fenetre_)
    : TStatusBar(fenetre_, Parties_section()), fenetre(fenetre_) {}

void TMessages_section_droite::Actualiser() {
  if (!handle || !fenetre->Maillage) return;
  const std::int32_t noeuds = fenetre->Maillage->noeuds->nombre;
  const std::int32_t elements = fenetre->Maillage->elements->nombre;
  if (noeuds > 0) Ecrire(1, " " + Entier_en_texte_court(noeuds) + " " + Message_numero(noeuds == 1 ? 761 : 780));
  if (elements > 0) Ecrire(2, " " + Entier_en_texte_court(elements) + " " + Message_numero(elements == 1 ? 763 : 792));
}
