// The menu of the frame main window in its four states with its enabling
// rules, the two toolbars with their pictures, and the status bar.

#include "frame/app/fenetre_ossature.h"

#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "frame/app/dessin_ossature.h"
#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"
#include "model/structure/combinaisons.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/maillage/reperes_maillage.h"
#include "model/ossature/ressorts.h"
#include "shell/commandes_kelm.h"
#include "shell/menu_aide.h"
#include "frame/modelling/commandes_ossature.h"

#include <cstdio>
#include <vector>

// ---------------------------------------------------------------- menu

namespace {
// A buckling mode's item, apart from the eigenmodes' "Mode" of the results list.
constexpr std::int32_t message_mode_flambement = 7300;
}  // namespace

// The base class receives the state sans_structure directly, so the first menu has to be built
// here: Changer would return at once for a state already held. Construire reads fenetre->Ossature
// even in this state, so the window must own its structure object before it creates its menu.
TMenu_ossature::TMenu_ossature(TFenetre_ossature* fenetre_) : TMenu(fenetre_, sans_structure), fenetre(fenetre_) {
  Construire(sans_structure);
}

// The format names are written as literal captions, while the submenu's own title is message 412.
// The submenu is hung on the menu passed in, so its place depends on when the caller asks for it.
void TMenu_ossature::Ajouter_menu_importation(HMENU menu) {
  HMENU importation = CreatePopupMenu();
  Ajouter(importation, cmd_importer_iges, "IGES");
  Ajouter(importation, cmd_importer_dxf, "DXF (AUTOCAD)");
  Ajouter(importation, cmd_importer_geo, "GEO");
  Ajouter_sous_menu(menu, importation, 412);
}

// Every state's File menu opens with new, open, save and import...
HMENU TMenu_ossature::Debut_menu_fichier() {
  // The popup is returned unattached: the caller must add its own items and then hang it on the
  // bar, either through Fin_menu_fichier or, without a structure, by its own Ajouter_sous_menu. It
  // ends on a separator, so the caller's items can follow directly.
  HMENU fichier = CreatePopupMenu();
  Ajouter_message(fichier, cmd_nouveau, 363);
  Ajouter_message(fichier, cmd_ouvrir, 410);
  Ajouter_message(fichier, cmd_bibliotheque_modeles, 411);
  Ajouter_menu_importation(fichier);
  Ajouter_separateur(fichier);
  return fichier;
}

// ...and, once a structure is open, closes with printing, export and quit.
void TMenu_ossature::Fin_menu_fichier(HMENU fichier) {
  // Callers leave a separator as their last item before this call. Since the menu is attached to
  // the bar here, call it once for each File menu, after the state's own items, and before
  // building the next menu of the bar.
  Ajouter_message(fichier, cmd_imprimer, 416);
  Ajouter_message(fichier, cmd_reglage_imprimante, 417);
  Ajouter_separateur(fichier);
  Ajouter_exportation(fichier);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_fermer_structure, 419);
  Ajouter_message(fichier, cmd_fermer, 336);
  Ajouter_sous_menu(handle, fichier, 409);
}

// Hangs the Help menu at the end of the bar, so each state calls it last. The flag complet adds
// the longer list of entries and also changes the title, message 372 instead of 458; only the
// state without a structure sets it.
void TMenu_ossature::Ajouter_menu_aide(bool complet) {
  HMENU aide = CreatePopupMenu();
  // The caption is composed here, so Ajouter takes the text itself instead of a message number.
  // The tab makes Windows set the key name in the shortcut column of the menu.
  Ajouter(aide, cmd_aide_contextuelle, Texte(452) + "\tF1");
  Ajouter_message(aide, cmd_aide_elasticite, 573);
  Ajouter_message(aide, cmd_page_locale, 460);
  Ajouter_separateur(aide);
  std::vector<TEntree_aide> fin = {{cmd_configurer_ecran}, {cmd_informations_systeme}, {106, 456}, {}};
  // The extra entries go after the common ones and before the site entry, which is pushed
  // afterwards so that it closes the list in both forms.
  if (complet) fin.insert(fin.end(), {{618, 459}, {}, {694, 378}, {129, 155}, {130, 991}, {}});
  fin.push_back({cmd_site_internet});
  Ajouter_fin_menu_aide(aide, fin);
  Ajouter_sous_menu(handle, aide, complet ? 372 : 458);
}

// Fin_menu_fichier is not used here because its printing, export and close items need an open
// structure, so Quit is added and the menu attached by hand. Units is a command placed straight on
// the bar, without a popup.
void TMenu_ossature::Menu_sans_structure() {
  HMENU fichier = Debut_menu_fichier();
  Ajouter_message(fichier, cmd_fermer, 336);
  Ajouter_sous_menu(handle, fichier, 409);
  Ajouter_message(handle, cmd_unites, 214);
  Ajouter_menu_aide(true);
}

// Builds the whole bar of the edition state in display order, from left to right. The load case
// items are not added here: Construire calls Actualiser_cas_de_charges right afterwards, which
// appends them to the modele popup.
void TMenu_ossature::Menu_edition() {
  const TOssature& o = *fenetre->Ossature;
  HMENU fichier = Debut_menu_fichier();
  Ajouter_message(fichier, cmd_enregistrer, 413);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_rapport, 414);
  Ajouter_message(fichier, cmd_editeur_texte, 415);
  Ajouter_separateur(fichier);
  Fin_menu_fichier(fichier);

  HMENU vue = CreatePopupMenu();
  // The flag follows the problem type here, true only for a space frame, whereas the View menu of
  // the results states passes true in each case.
  Ajouter_touches(vue, o.Type_de_probleme == TOssature::portique_spatial);
  Ajouter_separateur(vue);
  // Naming std::pair in the first entry lets the compiler deduce the element type of the list; the
  // other entries can then be plain braces. Keep it on whichever entry comes first.
  for (auto [c, n] : {std::pair{cmd_vue_tous_numeros, 428},
                      {cmd_chercher_noeud, 429},
                      {cmd_vue_numeros_noeuds, 354},
                      {cmd_chercher_poutre, 430},
                      {cmd_vue_numeros_elements, 355}})
    Ajouter_message(vue, c, n);
  Ajouter_separateur(vue);
  for (auto [c, n] : {std::pair{cmd_vue_geometrie, 431}, {cmd_vue_subdivisions, 432}, {cmd_vue_materiaux, 342}})
    Ajouter_message(vue, c, n);
  Ajouter_separateur(vue);
  for (auto [c, n] : {std::pair{cmd_vue_reperes_poutres, 433},
                      {cmd_vue_sections, 341},
                      {cmd_vue_aires_sections, 434},
                      {cmd_vue_inerties_sections, 435},
                      {cmd_vue_constantes_torsion, 436}})
    Ajouter_message(vue, c, n);
  Ajouter_separateur(vue);
  Ajouter_message(vue, cmd_vue_cas_de_charges, 437);
  Ajouter_sous_menu(handle, vue, 420);

  // This popup is kept in a member, unlike the others, because Actualiser_cas_de_charges changes
  // its items again whenever the load cases change.
  modele = CreatePopupMenu();
  Ajouter_message(modele, cmd_parametres_dessin, 440);
  Ajouter_separateur(modele);
  Ajouter_message(modele, cmd_verifier_structure, 84);
  Ajouter_separateur(modele);
  for (auto [c, n] : {std::pair{cmd_noeuds_et_poutres, 442},
                      {cmd_transformations, 360},
                      {cmd_sections, 341},
                      {cmd_section_poutre, 443},
                      {cmd_orienter_poutres, 444},
                      {cmd_relaxations, 340}}) {
    Ajouter_message(modele, c, n);
  }
  HMENU reperes = CreatePopupMenu();
  Ajouter_message(reperes, cmd_ajouter_repere_local, 331);
  Ajouter_message(reperes, cmd_supprimer_reperes_locaux, 332);
  Ajouter_sous_menu(modele, reperes, 1344);
  Ajouter_separateur(modele);
  Ajouter_message(modele, cmd_negliger_cisaillement, 1627);
  Ajouter_separateur(modele);
  Ajouter_message(modele, cmd_materiaux, 342);
  Ajouter_message(modele, cmd_liaisons, 447);
  Ajouter_sous_menu(handle, modele, 438);

  HMENU calcul = CreatePopupMenu();
  Ajouter_message(calcul, cmd_calcul_statique, 449);
  Ajouter_message(calcul, cmd_analyse_modale, 450);
  Ajouter_separateur(calcul);
  Ajouter_message(calcul, cmd_parametres_calcul, 75);
  Ajouter_sous_menu(handle, calcul, 448);
  Ajouter_message(handle, cmd_afficher_resultats, 451);
  Ajouter_message(handle, cmd_unites, 214);
  Ajouter_menu_aide(false);
}

// Serves both results states, despite its name: it builds only the File and View menus, which they
// share. It chooses the differing items from etat, not from the argument of Construire, so the two
// must agree when it runs.
void TMenu_ossature::Menu_resultats_statiques() {
  HMENU fichier = Debut_menu_fichier();
  HMENU rapports = CreatePopupMenu();
  Ajouter_message(rapports, cmd_rapport_resultats, 451);
  if (etat == resultats_statiques) Ajouter_message(rapports, cmd_rapport_efforts, 461);
  Ajouter_message(rapports, cmd_journal_calcul, 462);
  if (etat == resultats_modaux) Ajouter_message(rapports, cmd_masses_modales, 837);
  Ajouter_sous_menu(fichier, rapports, 518);
  Ajouter_separateur(fichier);
  Fin_menu_fichier(fichier);
  HMENU vue = CreatePopupMenu();
  Ajouter_touches(vue, true);
  if (etat == resultats_statiques) {
    Ajouter_separateur(vue);
    Ajouter_message(vue, cmd_vue_subdivisions, 432);
    Ajouter_message(vue, cmd_vue_reperes_poutres, 433);
  }
  Ajouter_sous_menu(handle, vue, 420);
}

// Adds what follows File and View on the bar in the modal state, so it must run after
// Menu_resultats_statiques. The return to the model is a direct command that bears the title of
// the edition state's model menu, message 438.
void TMenu_ossature::Menu_resultats_modaux() {
  HMENU resultats = CreatePopupMenu();
  Ajouter_message(resultats, cmd_choisir_section_visible, 463);
  Ajouter_message(resultats, cmd_parametres_dessin, 440);
  Ajouter_separateur(resultats);
  Ajouter_message(resultats, cmd_deformee, 491);
  Ajouter_message(resultats, cmd_animation_mode, 492);
  Ajouter_separateur(resultats);
  Ajouter_message(resultats, cmd_energie_deformation, 471);
  Ajouter_message(resultats, cmd_energie_cinetique, 493);
  Ajouter_sous_menu(handle, resultats, 451);
  Ajouter_message(handle, cmd_retour_modele, 438);
  Ajouter_message(handle, cmd_unites, 214);
  Ajouter_menu_aide(false);
}

// Appends the menus of state s to handle without clearing it first, so handle must be an empty
// bar. Items are greyed only after they have been added.
void TMenu_ossature::Construire(std::int32_t s) {
  // The old popup belongs to the previous bar. Clearing the pointer makes
  // Actualiser_cas_de_charges do nothing outside edition, where Menu_edition sets it again.
  modele = nullptr;
  switch (s) {
    case edition:
      Menu_edition();
      // Must follow Menu_edition, which creates the popup that this call fills.
      Actualiser_cas_de_charges();
      break;
    case resultats_statiques: {
      Menu_resultats_statiques();
      HMENU resultats = CreatePopupMenu();
      Ajouter_message(resultats, cmd_informations_calcul, 159);
      Ajouter_separateur(resultats);
      for (auto [c, n] :
           {std::pair{cmd_palette_resultats, 153}, {cmd_choisir_section_visible, 463}, {cmd_parametres_dessin, 440}})
        Ajouter_message(resultats, c, n);
      Ajouter_separateur(resultats);
      Ajouter_message(resultats, cmd_deformee, 464);
      Ajouter_separateur(resultats);
      for (auto [c, n] : {std::pair{cmd_diagramme_effort_normal, 465},
                          {cmd_diagramme_effort_tranchant, 466},
                          {cmd_diagramme_moment_torsion, 467},
                          {cmd_diagramme_moment_flechissant, 468},
                          {cmd_diagramme_contrainte, 469},
                          {cmd_von_mises, 470},
                          {cmd_energie_deformation, 471}}) {
        Ajouter_message(resultats, c, n);
      }
      Ajouter_separateur(resultats);
      Ajouter_message(resultats, cmd_coupe_section, 472);
      Ajouter_message(resultats, cmd_resultats_poutre, 473);
      Ajouter_separateur(resultats);
      for (auto [c, n] : {std::pair{cmd_deplacement_maximal_x, 474},
                          {cmd_deplacement_maximal_y, 475},
                          {cmd_deplacement_maximal_z, 476},
                          {cmd_deplacement_maximal, 477}})
        Ajouter_message(resultats, c, n);
      Ajouter_separateur(resultats);
      Ajouter_message(resultats, cmd_calcul_flambement, 478);
      // The buckling modes computed for the study on view.
      const std::int32_t modes = std::min<std::int32_t>(20, fenetre->Nombre_modes_flambement(fenetre->Etude_visible));
      // At most 20 modes are listed: 25 computed modes give items 1 to 20, and none computed gives
      // no item. The width of two in the format lines up the numbers, " 3" under "12".
      for (std::int32_t k = 1; k <= modes; ++k) {
        char numero[8];
        std::snprintf(numero, sizeof numero, "%2d", static_cast<int>(k));
        Ajouter(resultats, cmd_mode_flambement(k), Couper(Texte(message_mode_flambement) + numero, 47));
      }
      Ajouter_sous_menu(handle, resultats, 451);
      Ajouter_message(handle, cmd_retour_modele, 438);
      Ajouter_message(handle, cmd_unites, 214);
      Ajouter_menu_aide(false);
      // A plane frame loaded in its plane has no torsion moment, and a floor loaded across its
      // plane has no axial force, so the matching diagram is greyed.
      const std::int32_t type = fenetre->Ossature->Type_de_probleme;
      if (type == TOssature::portique_plan) Griser(cmd_diagramme_moment_torsion);
      if (type == TOssature::plancher) Griser(cmd_diagramme_effort_normal);
      // Choosing the section on view needs two; the equivalent stress needs
      // a circle or a tube given by its dimensions; stresses and the
      // cross-section view need a section outline.
      const TOssature& o = *fenetre->Ossature;
      if (o.Nombre_de_sections() <= 1) Griser(cmd_choisir_section_visible);
      if (!o.Poutres->Sections_circulaires()) Griser(cmd_von_mises);
      if (!o.Poutres->Sections_avec_contour())
        for (std::int32_t c : {cmd_diagramme_contrainte, cmd_coupe_section}) Griser(c);
      break;
    }
    case resultats_modaux:
      Menu_resultats_statiques();
      Menu_resultats_modaux();
      break;
    // Any value other than the three states with a structure falls back to the menu without one.
    default: Menu_sans_structure(); break;
  }
  // Runs for each state, after the items exist. Turning the view makes sense only for a space
  // frame; the other problem types lie in a plane.
  Activer(cmd_orienter_vue, fenetre->Ossature->Type_de_probleme == TOssature::portique_spatial);
}

// Switches the whole bar to another state. The order matters: the base class changes state first,
// Construire then fills the bar, Attacher follows, and the commands are enabled last, when their
// items exist. Asking for the current state does nothing, so a forced rebuild has to pass through
// another state.
void TMenu_ossature::Changer(std::int32_t nouvel_etat) {
  if (nouvel_etat == etat) return;
  TMenu::Changer(nouvel_etat);
  // The window keeps its own copy of the menu handle, which must be taken again after the base
  // class has changed state.
  fenetre->handle_menu = handle;
  // Going back to edition with several load cases starts from case 1. It is loaded before
  // Construire because the check mark set there is read from Cas->Numero.
  if (nouvel_etat == edition && fenetre->Ossature->Nombre_de_cas > 1) fenetre->Cas->Charger(1);
  Construire(nouvel_etat);
  Attacher();
  fenetre->Actualiser_commandes();
}

// Rebuilds the variable tail of the model menu: load cases, new case, combinations, masses. Each
// of these is removed before being added again, so repeated calls make no duplicates and keep the
// order.
void TMenu_ossature::Actualiser_cas_de_charges() {
  if (!modele) return;
  for (std::int32_t c : {cmd_masses, cmd_nouveau_cas_de_charges, cmd_combinaisons}) Supprimer(modele, c);
  // All 20 possible items are removed, not just the present count, since cases may have been
  // deleted since the last call. The loop relies on cmd_cas_de_charges giving consecutive numbers.
  for (std::int32_t c = cmd_cas_de_charges(1); c <= cmd_cas_de_charges(20); ++c) Supprimer(modele, c);
  const TOssature& o = *fenetre->Ossature;
  const std::int32_t n = std::min<std::int32_t>(o.Nombre_de_cas, 20);
  for (std::int32_t k = 1; k <= n; ++k) {
    char numero[8];
    std::snprintf(numero, sizeof numero, "%2d", k);
    Ajouter(modele, cmd_cas_de_charges(k), Couper(Texte(437) + " " + numero, 80));
  }
  // With no case the item reads message 904, with 1 to 19 cases message 910, and at 20 it is left
  // out because the menu has no room for another case.
  if (o.Nombre_de_cas < 20) Ajouter_message(modele, cmd_nouveau_cas_de_charges, o.Nombre_de_cas == 0 ? 904 : 910);
  const std::int32_t combinaisons = o.Combinaisons->nombre;
  // Combining needs two cases, but existing combinations keep the item reachable with fewer: one
  // case and no combination leaves it out, one case and three combinations show it.
  if (o.Nombre_de_cas >= 2 || (combinaisons >= 1 && combinaisons <= 19)) Ajouter_message(modele, cmd_combinaisons, 906);
  Ajouter_message(modele, cmd_masses, 799);
  // The check mark goes to the current case only if it is among the listed ones; a number of 0 or
  // beyond n marks nothing.
  const std::int32_t courant = fenetre->Cas->Numero;
  if (courant >= 1 && courant <= n) Cocher(cmd_cas_de_charges(courant), true);
}

// Enables the commands of the edition state from the contents of the structure; the other states
// set theirs in Construire. Here b counts the active beams, not the full Poutres->nombre that the
// toolbars test.
void TMenu_ossature::Actualiser() {
  if (etat != edition) return;
  const TOssature& o = *fenetre->Ossature;
  const std::int32_t b = o.Poutres->Nombre_actives();
  const std::int32_t r = o.Ressorts->nombre;
  Activer(cmd_noeuds_et_poutres, true);
  Activer(cmd_verifier_structure, o.Noeuds->nombre > 0);
  for (std::int32_t c :
       {118, 467, 450, 579, 619, 580, 490, 186, 181, 182, 184, 183, 185, 188, 190, 476, 475, 477, 228, 504, 581, 216}) {
    Activer(c, b > 0);
  }
  Activer(cmd_negliger_cisaillement, true);
  Cocher(cmd_negliger_cisaillement, o.Sans_cisaillement);
  // Springs alone are enough to support and load a structure. With 0 beams and 2 springs, the
  // items in the list above are disabled by b while those below are enabled.
  const bool e = b > 0 || r > 0;
  for (std::int32_t c :
       {cmd_liaisons, cmd_nouveau_cas_de_charges, cmd_masses, cmd_vue_cas_de_charges, cmd_analyse_modale})
    Activer(c, e);
  for (std::int32_t c = cmd_cas_de_charges(1); c <= cmd_cas_de_charges(20); ++c) Activer(c, e);
  // A static run needs something acting on the structure: a load case or at least one displacement
  // imposed at a support. No case but one imposed displacement is therefore enough.
  if (e) Activer(cmd_calcul_statique, o.Nombre_de_cas > 0 || fenetre->Liaisons->Nombre_deplacements_imposes() > 0);
  else Griser(cmd_vue_geometrie);
  Activer(cmd_afficher_resultats, fenetre->Resultats_presents());
}

// ---------------------------------------------------------------- toolbars

TBarre_horizontale::TBarre_horizontale(TFenetre_ossature* fenetre_)
    : TBarre_outils_kelm(fenetre_, 1, 50), fenetre(fenetre_) {
  // The second number of each pair below is the picture's cell in Dessiner_images, not the
  // button's position: the redraw button comes sixth but shows cell 13. Change a cell in both
  // places together.
  Source_images = new TBitmaps_barre_horizontale(this);
  for (auto [c, i] :
       {std::pair{cmd_nouveau, 1}, {cmd_ouvrir, 2}, {cmd_enregistrer, 3}, {cmd_imprimer, 4}, {cmd_rapport, 5}})
    Ajouter_bouton(c, i);
  Ajouter_separateur();
  for (auto [c, i] : {std::pair{cmd_redessiner, 13},
                      {cmd_zoom_fenetre, 6},
                      {cmd_zoom_avant, 7},
                      {cmd_zoom_arriere, 8},
                      {cmd_vue_initiale, 9},
                      {cmd_orienter_vue, 10}})
    Ajouter_bouton(c, i);
  Ajouter_separateur();
  Ajouter_bouton(cmd_calcul_statique, 11);
  Ajouter_bouton(cmd_analyse_modale, 12);
  Ajouter_separateurs(2);
  Ajouter_bouton(cmd_unites, 15);
  Ajouter_separateur();
  Ajouter_bouton(cmd_aide_contextuelle, 14);
}

void TBarre_horizontale::Activer_calculs(bool actif) {
  Activer(cmd_calcul_statique, actif);
  Activer(cmd_analyse_modale, actif);
}

// Each branch first sets all the buttons and then the exceptions, so nothing lingers from the
// previous state. Reversing the two steps would lose the exceptions.
void TBarre_horizontale::Actualiser() {
  const std::int32_t etat = fenetre->Etat_menu();
  const TOssature& o = *fenetre->Ossature;
  const bool spatial = o.Type_de_probleme == TOssature::portique_spatial;
  if (etat == TMenu_ossature::edition) {
    Activer_tous();
    Activer(cmd_orienter_vue, spatial);
    Activer_calculs(o.Poutres->nombre > 0 || o.Ressorts->nombre > 0);
  } else if (etat == TMenu_ossature::resultats_statiques || etat == TMenu_ossature::resultats_modaux) {
    // A rebuild through state 0 (after a buckling run) greyed every button.
    Activer_tous();
    Activer(cmd_orienter_vue, spatial);
    // Calculations start from the model only, so both buttons stay grey while results are on view.
    Activer_calculs(false);
  } else {
    // Without a structure only the commands that need none are given back: new, open, help and
    // units.
    Desactiver_tous();
    for (std::int32_t c : {cmd_nouveau, cmd_ouvrir, cmd_aide_contextuelle, cmd_unites}) Activer(c, true);
  }
}

TBarre_verticale::TBarre_verticale(TFenetre_ossature* fenetre_)
    : TBarre_outils_kelm(fenetre_, 30, 1), fenetre(fenetre_) {
  Source_images = new TBitmaps_barre_verticale(this);
  for (auto [c, i] : {std::pair{cmd_noeuds_et_poutres, 1},
                      {cmd_noeud_par_coordonnees, 2},
                      {cmd_saisir_poutres, 3},
                      {cmd_supprimer_poutres, 4},
                      {cmd_materiaux, 5},
                      {cmd_sections, 6},
                      {cmd_relaxations, 7},
                      {cmd_orienter_poutres, 8},
                      {cmd_ajouter_repere_local, 11},
                      {cmd_supprimer_reperes_locaux, 12},
                      {cmd_liaisons, 9},
                      {cmd_charges, 10},
                      {cmd_masses, 13}}) {
    Ajouter_bouton(c, i);
  }
}

// The whole bar consists of modelling tools, so it is live in the edition state only. There, all
// buttons are enabled first and then those whose objects are absent are greyed.
void TBarre_verticale::Actualiser() {
  if (fenetre->Etat_menu() != TMenu_ossature::edition) {
    Desactiver_tous();
    return;
  }
  const TOssature& o = *fenetre->Ossature;
  Activer_tous();
  // A beam joins two nodes, so entering one needs at least two.
  Activer(cmd_saisir_poutres, o.Noeuds->nombre >= 2);
  const bool e = o.Poutres->nombre > 0 || o.Ressorts->nombre > 0;
  for (std::int32_t c : {cmd_supprimer_poutres, cmd_materiaux, cmd_sections, cmd_relaxations, cmd_orienter_poutres,
                         cmd_liaisons, cmd_charges})
    Activer(c, e);
  Activer(cmd_supprimer_reperes_locaux, o.Reperes->nombre > 0);
}

// Draws three axes from the centre of the cell picked by Choisir_case. Lengths are fractions of
// the cell width, so the icon scales: for a width of 20, the centre is (10, 10) and the ends are
// (17, 7), (3, 7) and (10, 18).
void TBitmaps_barre_horizontale::Icone_vue_3d() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double c = 0.5 * w;
  Segment(DC_memoire, 151, c, c, c + 0.35 * w, c - 0.15 * w);
  Segment(DC_memoire, 151, c, c, c - 0.35 * w, c - 0.15 * w);
  Segment(DC_memoire, 151, c, c, c, c + 0.4 * w);
}

void TBitmaps_barre_horizontale::Dessiner_images() {
  if (!handle) return;
  Choisir_case(1);
  Icone_nouveau();
  Choisir_case(2);
  Icone_ouvrir();
  Choisir_case(3);
  Icone_enregistrer();
  Choisir_case(4);
  Icone_imprimer();
  Choisir_case(5);
  Icone_editions();
  // The four magnifier variants fill cells 6 to 9, the numbers given to the zoom and initial view
  // buttons; k = 2 draws cell 7, used by cmd_zoom_avant.
  for (std::int32_t k = 1; k <= 4; ++k) {
    Choisir_case(5 + k);
    Icone_loupe(k);
  }
  Choisir_case(10);
  Icone_vue_3d();
  Choisir_case(11);
  Icone_calcul_statique();
  Choisir_case(12);
  Icone_calcul_modal();
  Choisir_case(13);
  Icone_redessiner();
  Choisir_case(14);
  Icone_aide();
  Choisir_case(15);
  Icone_unites();
}

void TBitmaps_barre_verticale::Icone_coordonnees() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Segment(DC_memoire, 151, 0.2 * w, 0.2 * w, 0.8 * w, 0.2 * w);
  Segment(DC_memoire, 151, 0.2 * w, 0.2 * w, 0.2 * w, 0.8 * w);
  Croix(DC_memoire, 111, 0.6 * w, 0.6 * w, 0.1 * w);
}

// The corners must be listed in order round the outline, or the filled shape would cross itself.
// For a width of 20 they are (4, 4), (14, 4), (16, 14) and (6, 14). The extra cross distinguishes
// the delete button's picture from the entry button's.
void TBitmaps_barre_verticale::Icone_pave(bool seconde_marque) {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double xs[4] = {0.2 * w, 0.7 * w, 0.8 * w, 0.3 * w};
  const double ys[4] = {0.2 * w, 0.2 * w, 0.7 * w, 0.7 * w};
  Polygone_plein(DC_memoire, 14, 14, 4, xs, ys);
  if (seconde_marque) Croix(DC_memoire, 111, 0.8 * w, 0.8 * w, 0.1 * w);
}

// The cells follow the picture numbers given in the TBarre_verticale constructor, which differ
// from the button order after the eighth: the ninth button shows cell 11.
void TBitmaps_barre_verticale::Dessiner_images() {
  if (!handle) return;
  Choisir_case(1);
  Icone_coordonnees();
  Choisir_case(2);
  Icone_noeuds_poutres();
  Choisir_case(3);
  Icone_pave(false);
  Choisir_case(4);
  Icone_pave(true);
  Choisir_case(5);
  Icone_materiaux();
  Choisir_case(6);
  Icone_sections();
  Choisir_case(7);
  Icone_relaxations();
  Choisir_case(8);
  Icone_repere_local(1);
  Choisir_case(9);
  Icone_liaisons();
  Choisir_case(10);
  Icone_charges();
  Choisir_case(11);
  Icone_repere_local(2);
  Choisir_case(12);
  Icone_repere_local(3);
  Choisir_case(13);
  Icone_masses();
}

// ---------------------------------------------------------------- status bar

namespace {

// Widths are given for parts 1 to 3 only; part 0, which takes the mode's message, has none here.
// They are counted in characters so that they follow the font: at 8 pixels a character they are
// 96, 96 and 200.
TLargeurs_parties Parties_ossature() {
  TLargeurs_parties p;
  p.nombre = 3;
  p.largeurs[1] = 12 * Largeur_caractere();
  p.largeurs[2] = 12 * Largeur_caractere();
  p.largeurs[3] = 25 * Largeur_caractere();
  return p;
}

// Pads with blanks on the left to at least w characters: 7 with w = 3 gives "  7". A longer number
// is not cut, so 1234 stays whole. The buffer holds widths up to 15.
std::string Largeur(std::int32_t n, int w) {
  char t[16];
  std::snprintf(t, sizeof t, "%*d", w, n);
  return t;
}

}  // namespace

TMessages_ossature::TMessages_ossature(TFenetre_ossature* fenetre_)
    : TStatusBar(fenetre_, Parties_ossature()), fenetre(fenetre_) {}

// The parts are filled as soon as the base class has done its work; if there is still no handle,
// Actualiser returns at once. The base result is passed on unchanged.
bool TMessages_ossature::Apres_creation() {
  const bool ok = TStatusBar::Apres_creation();
  Actualiser();
  return ok;
}

// Clearing means going back to the permanent text: a passing message is replaced by that of the
// current drawing mode, or by nothing when the mode has none.
void TMessages_ossature::Effacer() { Actualiser(); }

void TMessages_ossature::Actualiser() {
  if (!handle) return;
  const TOssature& o = *fenetre->Ossature;
  const std::int32_t n = o.Noeuds->nombre, b = o.Poutres->nombre;
  // A count of zero empties the part. Otherwise 1 takes the singular message and 2 or more the
  // plural; the beams below work the same way.
  Ecrire(1, n > 0 ? " " + std::to_string(n) + " " + Message_numero(n < 2 ? 761 : 780) : std::string());
  Ecrire(2, b > 0 ? " " + std::to_string(b) + " " + Message_numero(b < 2 ? 777 : 797) : std::string());
  Ecrire(3, " " + (Unites ? Unites->Texte() : std::string()));
  std::string texte;
  // The drawing may not exist yet; mode 0 then falls to the default case and leaves the text
  // empty.
  switch (fenetre->Dessin ? fenetre->Dessin->Mode : 0) {
    case 8: texte = " " + std::to_string(fenetre->Liaisons->nombre) + " " + Message_numero(8814); break;
    case 10: texte = " " + Largeur(o.Nombre_de_materiaux(), 3) + " " + Message_numero(632); break;
    case 12:
    case 13: texte = " " + fenetre->Cas->Texte_resume(); break;
    case 60:
      // With section 2 current out of 5, this gives message 1140, then " = 2 -   5 " and message
      // 1111.
      texte = Message_numero(1140) + " = " + std::to_string(o.Section_courante) + " - " +
              Largeur(o.Nombre_de_sections(), 3) + " " + Message_numero(1111);
      break;
    default: break;
  }
  // Written even when the text is empty, so that the message of the previous mode disappears.
  Ecrire(0, Couper(texte, 100));
}

// ---------------------------------------------------------------- tooltips

std::string TFenetre_ossature::Texte_bulle(std::int32_t identifiant) const {
  // Holds the number of the message to show. Commands without a case here are left to the base
  // class, so a new button needs its text in one of the two places.
  std::int32_t n = 0;
  switch (identifiant) {
    // The same button produces a report of the model in edition and of the results elsewhere,
    // hence two texts.
    case cmd_rapport: n = Etat_menu() == TMenu_ossature::edition ? 71 : 72; break;
    case cmd_calcul_statique: n = 449; break;
    case cmd_analyse_modale: n = 450; break;
    case cmd_charges: n = 374; break;
    case cmd_masses: n = 799; break;
    case cmd_materiaux: n = 342; break;
    case cmd_liaisons: n = 339; break;
    case cmd_noeuds_et_poutres: n = 442; break;
    case cmd_noeud_par_coordonnees: n = 1011; break;
    case cmd_saisir_poutres: n = 1017; break;
    case cmd_supprimer_poutres: n = 1026; break;
    case cmd_sections: n = 341; break;
    case cmd_relaxations: n = 340; break;
    case cmd_orienter_poutres: n = 444; break;
    default: return TFenetre_principale::Texte_bulle(identifiant);
  }
  return Couper(Message_numero(n), 80);
}
