/*
 * Names the command and drawing-mode numbers that pass between menus, toolbars and windows. A
 * button or menu item is created with a command number, which comes back in a WM_COMMAND message
 * and is matched by a case label in an Executer_commande switch. Some places write the numbers as
 * literals instead, such as the vertical bar tables and the preparation of a run, so they must
 * agree with the values here. The two tables at the end tie commands to label words; some rows use
 * constants that come in through the included headers, cmd_rapport among them.
 */
#pragma once
// kelmsolid's commands and drawing modes by name: the workspace, the
// elasticity window (mechanical, heat and cross-section problems), the plate
// window and the windows they open. The geometry editor's are in
// plane/modeller/commandes_dao.h. The numbers are those of the menus,
// toolbars, script files and stored settings: they never change. Each
// command carries the words its label must hold.

#include "plane/engine/grandeurs_plan.h"
#include "plane/modeller/commandes_dao.h"

// TWinkelm does not take this command itself; it falls through to TCadre_de_travail, which opens
// the editor with an empty file name.
inline constexpr std::int32_t cmd_editeur_seul = 147;  // TCadre_de_travail
inline constexpr std::int32_t cmd_limites_structure = 106;
inline constexpr std::int32_t cmd_compacter_cas = 114;
inline constexpr std::int32_t cmd_parametres_calcul = 125;
inline constexpr std::int32_t cmd_palette_resultats = 127;
inline constexpr std::int32_t cmd_deformee_echelle_reelle = 128;
inline constexpr std::int32_t cmd_fermer_structure = 141;
inline constexpr std::int32_t cmd_vue_materiaux = 188;
inline constexpr std::int32_t cmd_vue_epaisseurs = 189;
inline constexpr std::int32_t cmd_vue_liaisons = 190;
inline constexpr std::int32_t cmd_vue_charges_thermiques = 191;
inline constexpr std::int32_t cmd_vue_cas_de_charges = 192;
// The elasticity bar's table holds this as the literal 206, with image 5, the bascule_1 cell. The
// plate bar has no such button.
inline constexpr std::int32_t cmd_charges_thermiques = 206;
// The number has a second use as a request to TWinkelm::Ouvrir_module. As a menu command it opens
// the plate window and starts its Ouvrir; as a request it opens the window and imports the mesh
// named in the text.
inline constexpr std::int32_t cmd_ouvrir_plaque = 207;  // TWinkelm
inline constexpr std::int32_t cmd_retour_modele = 212;
inline constexpr std::int32_t cmd_afficher_resultats = 214;
inline constexpr std::int32_t cmd_parametres_modes = 215;
// TFenetre_elasticite::Calculer passes this number to Preparer_calcul as the literal 216. On the
// horizontal bar its image is cell 10.
inline constexpr std::int32_t cmd_calculer = 216;
// Calculer_modes passes the literal 217 in the same way; the button shows cell 11.
inline constexpr std::int32_t cmd_analyse_modale = 217;
inline constexpr std::int32_t cmd_deformee = 218;
inline constexpr std::int32_t cmd_charges = 219;
// Shown with image 2, the sections cell, on both vertical bars, whose tables write it as 220.
inline constexpr std::int32_t cmd_epaisseurs = 220;
inline constexpr std::int32_t cmd_combinaisons = 223;
inline constexpr std::int32_t cmd_changer_resultat = 225;
inline constexpr std::int32_t cmd_nouveau_cas_de_charges = 227;
// The same command has image 8 on the elasticity bar and 7 on the plate bar, because the plate's
// images leave out bascule_1 and the later cells move up by one.
inline constexpr std::int32_t cmd_masses = 228;
inline constexpr std::int32_t cmd_pas_critique = 230;
inline constexpr std::int32_t cmd_isovaleurs_sur_deformee = 332;
inline constexpr std::int32_t cmd_vue_deplacements = 384;
inline constexpr std::int32_t cmd_energie_deformation = 393;
inline constexpr std::int32_t cmd_energie_cinetique = 394;
inline constexpr std::int32_t cmd_kirchhoff = 395;
// Unlike 207 and 660, this number is not among the requests Ouvrir_module accepts. The command
// opens the geometry window without asking for a file.
inline constexpr std::int32_t cmd_ouvrir_geometrie = 420;  // TWinkelm
inline constexpr std::int32_t cmd_ajouter_repere_local = 442;
// Actualiser_barre_verticale turns this button off while the mesh has no local frame. The bar
// tables hold it as 443, with image 7 for elasticity and 6 for the plate.
inline constexpr std::int32_t cmd_supprimer_reperes_locaux = 443;
inline constexpr std::int32_t cmd_chercher_noeud = 473;
inline constexpr std::int32_t cmd_chercher_element = 475;
inline constexpr std::int32_t cmd_materiaux = 490;
inline constexpr std::int32_t cmd_liaisons = 500;
inline constexpr std::int32_t cmd_symetrie_xzs = 501;
inline constexpr std::int32_t cmd_symetrie_xys = 503;
inline constexpr std::int32_t cmd_vue_reactions = 506;
inline constexpr std::int32_t cmd_journal_calcul = 551;
inline constexpr std::int32_t cmd_animation_mode = 572;
inline constexpr std::int32_t cmd_vue_contrainte_tangentielle = 612;
inline constexpr std::int32_t cmd_efforts_section = 613;
inline constexpr std::int32_t cmd_vue_caracteristiques_section = 614;
// Also a request number: Ouvrir_module(660, name) opens the elasticity window and imports that
// mesh, while the menu command opens it and starts its Ouvrir.
inline constexpr std::int32_t cmd_ouvrir_elasticite = 660;  // TWinkelm
inline constexpr std::int32_t cmd_contraintes_principales = 661;
inline constexpr std::int32_t cmd_coupe_droite = 664;
inline constexpr std::int32_t cmd_coupe_frontiere = 665;
inline constexpr std::int32_t cmd_vue_flux_chaleur = 666;
// Boutons_barre_horizontale adds this button only when "thermique" is true, ahead of the static
// and modal runs. Its image is cell 14, the last one, beyond the 13 cells the plate window takes.
inline constexpr std::int32_t cmd_calcul_thermique = 667;
inline constexpr std::int32_t cmd_flux_limite = 668;
inline constexpr std::int32_t cmd_cercle_mohr = 671;
// On the elasticity bar this is the literal 672 with image 9, the bascule_2 cell, placed right
// after the button for 206.
inline constexpr std::int32_t cmd_charges_thermiques_transitoires = 672;
inline constexpr std::int32_t cmd_pas_de_temps = 673;
inline constexpr std::int32_t cmd_reponse_temporelle = 674;
inline constexpr std::int32_t cmd_masses_modales = 693;

// Drawing modes of the elasticity and plate drawings.
inline constexpr std::int32_t mode_liaisons = 8;
// Modes are numbered apart from commands: cmd_deformee is 218 but mode_deformee is 22. The status
// bar has no case of its own for 9, so it shows the result summary, when one is given.
inline constexpr std::int32_t mode_charges_thermiques = 9;
// In this mode the status bar shows the number of materials. Its switch uses the literal 10, so a
// change here has to be made there too.
inline constexpr std::int32_t mode_materiaux = 10;
// Matched as the literal 11 by the status bar, which then shows the number of thicknesses.
inline constexpr std::int32_t mode_epaisseurs = 11;
// The status bar treats 12 and 13 alike and shows the load case summary for both; 12 has no name
// in this list.
inline constexpr std::int32_t mode_charges = 13;
// From here down, the modes fall into the status bar's default branch, which shows the result
// summary when one is given and otherwise leaves the first part empty.
inline constexpr std::int32_t mode_masses = 14;
inline constexpr std::int32_t mode_charges_plaque = 15;
inline constexpr std::int32_t mode_isovaleurs = 20;
inline constexpr std::int32_t mode_deformee = 22;
inline constexpr std::int32_t mode_contraintes_principales = 24;
inline constexpr std::int32_t mode_grandeur = 25;
inline constexpr std::int32_t mode_flux_chaleur = 27;
inline constexpr std::int32_t mode_energie_deformation = 29;
inline constexpr std::int32_t mode_energie_cinetique = 30;
inline constexpr std::int32_t mode_animation = 31;
inline constexpr std::int32_t mode_reactions = 36;
inline constexpr std::int32_t mode_deplacements = 39;
inline constexpr std::int32_t mode_vecteurs_cisaillement = 80;
inline constexpr std::int32_t mode_axes_section = 81;

// The number identifies a row, not the words: both symmetry commands carry "symétrie" and three
// displacement quantities carry "déplacement". Having a constant does not imply having a row;
// cmd_compacter_cas and cmd_vue_liaisons, for example, have none. The commands of the workspace
// are in the second table.
inline constexpr Libelle_commande libelles_elasticite[] = {
    // The report of the state on view: in a results state, under Reports.
    KELM_LIBELLE(cmd_rapport, "rapport|éditions|résultats"),
    KELM_LIBELLE(cmd_limites_structure, "limites"),
    KELM_LIBELLE(cmd_parametres_calcul, "paramètres"),
    KELM_LIBELLE(cmd_palette_resultats, "résultats"),
    KELM_LIBELLE(cmd_deformee_echelle_reelle, "déformée réelle"),
    KELM_LIBELLE(cmd_fermer_structure, "fermer"),
    KELM_LIBELLE(cmd_vue_materiaux, "matériaux"),
    KELM_LIBELLE(cmd_vue_epaisseurs, "épaisseurs"),
    KELM_LIBELLE(cmd_vue_charges_thermiques, "thermiques"),
    KELM_LIBELLE(cmd_vue_cas_de_charges, "charges"),
    KELM_LIBELLE(cmd_charges_thermiques, "thermiques"),
    KELM_LIBELLE(cmd_retour_modele, "modèle"),
    KELM_LIBELLE(cmd_afficher_resultats, "résultats"),
    KELM_LIBELLE(cmd_calculer, "calcul|calculer"),
    KELM_LIBELLE(cmd_analyse_modale, "modale"),
    KELM_LIBELLE(cmd_deformee, "déformée"),
    KELM_LIBELLE(cmd_charges, "charges"),
    KELM_LIBELLE(cmd_epaisseurs, "épaisseurs"),
    KELM_LIBELLE(cmd_combinaisons, "combinaisons"),
    KELM_LIBELLE(cmd_masses, "masses"),
    KELM_LIBELLE(cmd_pas_critique, "pas critique"),
    KELM_LIBELLE(cmd_isovaleurs, "isovaleurs"),
    KELM_LIBELLE(cmd_valeurs_en_traits, "traits"),
    KELM_LIBELLE(cmd_isovaleurs_sur_deformee, "isovaleurs déformée"),
    KELM_LIBELLE(cmd_vue_deplacements, "déplacements"),
    KELM_LIBELLE(cmd_energie_deformation, "énergie déformation"),
    KELM_LIBELLE(cmd_energie_cinetique, "énergie cinétique"),
    KELM_LIBELLE(cmd_kirchhoff, "tranchant|cisaillement"),
    KELM_LIBELLE(cmd_ajouter_repere_local, "ajouter|définir"),
    KELM_LIBELLE(cmd_supprimer_reperes_locaux, "supprimer"),
    KELM_LIBELLE(cmd_chercher_noeud, "chercher noeud"),
    KELM_LIBELLE(cmd_chercher_element, "élément"),
    KELM_LIBELLE(cmd_materiaux, "matériaux"),
    KELM_LIBELLE(cmd_liaisons, "liaisons"),
    KELM_LIBELLE(cmd_symetrie_xzs, "symétrie"),
    KELM_LIBELLE(cmd_symetrie_xys, "symétrie"),
    KELM_LIBELLE(cmd_vue_reactions, "réactions"),
    KELM_LIBELLE(cmd_journal_calcul, "journal|calcul"),
    KELM_LIBELLE(cmd_animation_mode, "animation"),
    KELM_LIBELLE(cmd_vue_contrainte_tangentielle, "tangentielle"),
    KELM_LIBELLE(cmd_efforts_section, "efforts section"),
    KELM_LIBELLE(cmd_vue_caracteristiques_section, "caractéristiques"),
    KELM_LIBELLE(cmd_contraintes_principales, "principales"),
    KELM_LIBELLE(cmd_coupe_droite, "courbe points"),
    KELM_LIBELLE(cmd_coupe_frontiere, "courbe"),
    KELM_LIBELLE(cmd_vue_flux_chaleur, "flux chaleur"),
    KELM_LIBELLE(cmd_calcul_thermique, "calcul thermique"),
    KELM_LIBELLE(cmd_flux_limite, "flux limite"),
    KELM_LIBELLE(cmd_cercle_mohr, "mohr"),
    KELM_LIBELLE(cmd_charges_thermiques_transitoires, "transitoires"),
    KELM_LIBELLE(cmd_pas_de_temps, "pas temps"),
    KELM_LIBELLE(cmd_reponse_temporelle, "réponse temporelle"),
    KELM_LIBELLE(cmd_masses_modales, "masses modales"),
    KELM_LIBELLE(cmd_grandeur_tresca, "tresca"),
    KELM_LIBELLE(cmd_grandeur_von_mises, "von mises"),
    KELM_LIBELLE(cmd_grandeur_deplacement_1, "déplacement"),
    KELM_LIBELLE(cmd_grandeur_deplacement_2, "déplacement"),
    KELM_LIBELLE(cmd_grandeur_deplacement_3, "déplacement"),
    KELM_LIBELLE(cmd_grandeur_deplacement_total, "déplacement total"),
    KELM_LIBELLE(cmd_grandeur_rotation_x, "rotation"),
    KELM_LIBELLE(cmd_grandeur_rotation_y, "rotation"),
    KELM_LIBELLE(cmd_grandeur_temperature, "température"),
    KELM_LIBELLE(cmd_grandeur_flux, "flux"),
    KELM_LIBELLE(cmd_grandeur_flux_1, "flux"),
    KELM_LIBELLE(cmd_grandeur_flux_2, "flux"),
    KELM_LIBELLE(cmd_grandeur_principale_1, "principale"),
    KELM_LIBELLE(cmd_grandeur_principale_2, "principale"),
    KELM_LIBELLE(cmd_grandeur_gauchissement, "gauchissement"),
    KELM_LIBELLE(cmd_grandeur_cisaillement_1, "cisaillement"),
    KELM_LIBELLE(cmd_grandeur_cisaillement_2, "cisaillement"),
    KELM_LIBELLE(cmd_grandeur_contrainte_normale, "normale"),
    KELM_LIBELLE(cmd_grandeur_von_mises_section, "von mises"),
    KELM_LIBELLE(cmd_grandeur_cisaillement, "cisaillement"),
};

// The workspace's bar and Help menu.
inline constexpr Libelle_commande libelles_cadre[] = {
    KELM_LIBELLE(cmd_editeur_seul, "éditeur"),
    KELM_LIBELLE(cmd_ouvrir_plaque, "plaque"),
    KELM_LIBELLE(cmd_ouvrir_geometrie, "géométrique|géométrie"),
    KELM_LIBELLE(cmd_ouvrir_elasticite, "élasticité"),
};
