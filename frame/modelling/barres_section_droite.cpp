// The menus, bars and status bar of the cross-section window.

#include "frame/modelling/fenetre_section_droite.h"

#include "model/maillage/maillage.h"
#include "shell/barre_resultats.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "frame/modelling/commandes_ossature.h"

// ---------------------------------------------------------------- menu bar

TMenu_section_droite::TMenu_section_droite(TWindowsObject* fenetre, std::int32_t etat_) : TMenu(fenetre, 0) {
  // The base is built with state 0, so this call is what fills the bar for the state asked for.
  Changer(etat_);
}

// Runs the base version first, then appends the section menus to the bar in the order they should
// appear, each popup being filled before it is attached.
void TMenu_section_droite::Changer(std::int32_t nouvel_etat) {
  TMenu::Changer(nouvel_etat);
  // Other states stop here and keep just what the base call set up.
  if (nouvel_etat != TFenetre_section_droite::etat_section && nouvel_etat != TFenetre_section_droite::etat_poutre)
    return;
  // The beam state adds two things to the section state: the abscissa entry in the mesh menu and
  // the whole results menu.
  const bool poutre = nouvel_etat == TFenetre_section_droite::etat_poutre;
  HMENU fichier = CreatePopupMenu();
  // The first entry must spell out std::pair: the list takes its element type from it, and the
  // bare braces after it convert to that type.
  for (auto [c, n] : {std::pair{cmd_imprimer, 416}, {cmd_rapport_caracteristiques, 494}, {cmd_rapport_contour, 574}})
    Ajouter_message(fichier, c, n);
  Ajouter_separateur(fichier);
  Ajouter_exportation(fichier);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_fermer, 336);
  Ajouter_sous_menu(handle, fichier, 409);

  HMENU vue = CreatePopupMenu();
  Ajouter_touches(vue, false);
  Ajouter_separateur(vue);
  Ajouter_message(vue, cmd_vue_geometrie, 431);
  Ajouter_message(vue, cmd_vue_caracteristiques_section, 494);
  Ajouter_separateur(vue);
  for (auto [c, n] : {std::pair{cmd_vue_noeuds_contour, 495},
                      {cmd_vue_elements, 432},
                      {cmd_vue_elements_reduits, 496},
                      {cmd_vue_contours_elements, 497},
                      {cmd_vue_elements_remplis, 498},
                      {cmd_vue_carte_qualite, 499},
                      {cmd_vue_carte_jacobiens, 500}})
    Ajouter_message(vue, c, n);
  Ajouter_sous_menu(handle, vue, 420);

  HMENU maillage = CreatePopupMenu();
  Ajouter_message(maillage, cmd_parametres_maillage, 440);
  Ajouter_message(maillage, cmd_mailler_section, 502);
  if (poutre) {
    Ajouter_separateur(maillage);
    Ajouter_message(maillage, cmd_abscisse_section, 503);
  }
  Ajouter_sous_menu(handle, maillage, 438);

  // Added to the bar itself and not to a popup, so one click runs it.
  Ajouter_message(handle, cmd_recalculer_section, 448);

  if (poutre) {
    HMENU resultats = CreatePopupMenu();
    Ajouter_message(resultats, cmd_palette_resultats, 153);
    Ajouter_separateur(resultats);
    Ajouter_message(resultats, cmd_contrainte_en_perspective, 504);
    Ajouter_message(resultats, cmd_vue_contrainte_tangentielle, 505);
    Ajouter_separateur(resultats);
    Ajouter_message(resultats, cmd_isovaleurs, 506);
    Ajouter_message(resultats, cmd_valeurs_en_traits, 508);
    Ajouter_separateur(resultats);
    Ajouter_message(resultats, cmd_courbe_points_marques, 509);
    Ajouter_message(resultats, cmd_courbe_valeurs, 510);
    Ajouter_sous_menu(handle, resultats, 451);
  }

  HMENU aide = CreatePopupMenu();
  // Built as text because the key name must follow a tab, which Windows menus use to set the
  // shortcut in its own column. Message 452 also titles the popup.
  Ajouter(aide, cmd_aide_contextuelle, Message_numero(452) + "\tF1");
  Ajouter_message(aide, cmd_aide_elasticite, 573);
  Ajouter_sous_menu(handle, aide, 452);
}

// ---------------------------------------------------------------- tool bar

void TBitmaps_barre_horizontale_section::Dessiner_images() {
  // Without a bitmap handle there is nothing to draw into.
  if (!handle) return;
  // Each call selects the cell that the next icon is drawn in. Cell numbers must match the image
  // numbers given to Ajouter_bouton in the tool bar below, or buttons show the wrong picture.
  Choisir_case(1);
  Icone_imprimer();
  Choisir_case(2);
  Icone_editions();
  Choisir_case(3);
  Icone_redessiner();
  // The four magnifier icons fill cells 4 to 7.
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
  Ajouter_bouton(cmd_imprimer, 1);
  Ajouter_bouton(cmd_rapport_caracteristiques, 2);
  Ajouter_separateur();
  Ajouter_bouton(cmd_redessiner, 3);
  // Relies on four consecutive command identifiers starting at cmd_zoom_fenetre: k = 3 pairs
  // cmd_zoom_fenetre + 3 with image 7.
  for (std::int32_t k = 0; k < 4; ++k) Ajouter_bouton(cmd_zoom_fenetre + k, 4 + k);
  Ajouter_separateur();
  Ajouter_bouton(cmd_section_tri3, 8);
  Ajouter_bouton(cmd_section_tri6, 9);
}

// ---------------------------------------------------------------- results tool window

TFenetre_outils_resultats_section::TFenetre_outils_resultats_section(TFenetre_section_droite* fenetre_)
    : TFenetre_outils(fenetre_, Message_numero(451)), fenetre(fenetre_) {
  Barre = new TBarre_outils_resultats(this, 18, 0);
}

// One command takes its tooltip from message 505, the same text as its entry in the results menu;
// the others fall back to the base class.
std::string TFenetre_outils_resultats_section::Texte_bulle(std::int32_t identifiant) const {
  if (identifiant == cmd_vue_contrainte_tangentielle) return Message_numero(505);
  return TFenetre_outils::Texte_bulle(identifiant);
}

// Carries out a palette button by handing its command to the section window as a WM_COMMAND, so
// the palette and that window's menu share one handler.
void TFenetre_outils_resultats_section::Executer_commande(std::int32_t commande) {
  // With no elements in the mesh, the section is updated before the command is passed on.
  if (fenetre->Maillage->elements->nombre == 0) fenetre->Actualiser_section();
  TMessage_fenetre m;
  m.Message = WM_COMMAND;
  m.WParam = static_cast<WPARAM>(commande);
  fenetre->Executer_commande(m);
  // Done after the command returns, so the palette is shown and active again whatever window the
  // command brought forward.
  Montrer_et_activer();
}

// ---------------------------------------------------------------- element count

std::int32_t TEdit_maillage::Valeur(std::int32_t n) {
  // Returns the count typed in the field, or n when the text is not a whole number from 1 to
  // maximum_elements. With n = 500, a typed 0 gives 500. The fallback n is not range-checked here,
  // so the caller must pass a usable one.
  std::int32_t lu = 0;
  std::int32_t resultat = n;
  // The range tests come after the conversion, so lu is judged only once it has succeeded.
  if (Texte_en_entier(Supprimer_blancs(Lire_titre()), lu) && lu >= 1 && lu <= TFenetre_section_droite::maximum_elements)
    resultat = lu;
  // Written back in both cases, so the field shows exactly the value returned.
  Ecrire_titre(Entier_en_texte_court(resultat));
  return resultat;
}

// ---------------------------------------------------------------- status bar

namespace {

// Gives three equal parts, each 17 character widths wide. The widths are indexed from 1, like the
// part numbers passed to Ecrire.
TLargeurs_parties Parties_section() {
  TLargeurs_parties p;
  p.nombre = 3;
  for (std::int32_t i = 1; i <= 3; ++i) p.largeurs[i] = 17 * Largeur_caractere();
  return p;
}

}  // namespace

// Parties_section is a free function because the widths are needed for the base class, before the
// fenetre member is set.
TMessages_section_droite::TMessages_section_droite(TFenetre_section_droite* fenetre_)
    : TStatusBar(fenetre_, Parties_section()), fenetre(fenetre_) {}

void TMessages_section_droite::Actualiser() {
  // Does nothing until the status bar has its window and the section has a mesh.
  if (!handle || !fenetre->Maillage) return;
  const std::int32_t noeuds = fenetre->Maillage->noeuds->nombre;
  const std::int32_t elements = fenetre->Maillage->elements->nombre;
  // A count of 0 writes nothing. Exactly 1 picks the singular message 761, and larger counts pick
  // 780; the element line below works the same way with 763 and 792.
  if (noeuds > 0) Ecrire(1, " " + Entier_en_texte_court(noeuds) + " " + Message_numero(noeuds == 1 ? 761 : 780));
  if (elements > 0) Ecrire(2, " " + Entier_en_texte_court(elements) + " " + Message_numero(elements == 1 ? 763 : 792));
}
