/*
 * Names the integers that stand for commands and drawing modes, and ties many of the commands to
 * label words in three constant tables. Nothing here holds state or runs a command: the values are
 * compile-time constants, and the tables take their row type and macro from the shared shell
 * header, along with a few command names. A number does not identify a command by itself, because
 * 395 and 618 each have two names for different windows, so it has to be read together with the
 * window that receives it. The two French tables keep the main and profiles windows apart for the
 * same reason, while the English one repeats a subset of the main table's commands.
 */
#pragma once
// kelmframe's commands and drawing modes by name: the main window in its
// four menu states, its results tool window, and the beam results, cross-
// section, section cut and profiles-library windows. The numbers are those
// of the menus, toolbars, script files and stored settings: they never
// change. Each command carries the words its label must hold.

#include "shell/commandes_kelm.h"

// Main window: file and model.
inline constexpr std::int32_t cmd_bibliotheque_modeles = 105;
inline constexpr std::int32_t cmd_limites_structure = 106;
// The word "paramètres" is also tied to 125 and 460, so label words confirm a command but cannot
// be used to look one up.
inline constexpr std::int32_t cmd_parametres_dessin = 112;  // TFenetre_portique
inline constexpr std::int32_t cmd_verifier_structure = 114;
inline constexpr std::int32_t cmd_transformations = 118;
inline constexpr std::int32_t cmd_parametres_calcul = 125;
// Not interchangeable with 214 or 563, whose label words are also "résultats".
inline constexpr std::int32_t cmd_palette_resultats = 127;
// Command numbers and the type codes of the model library are separate series: 125, 127 and 129
// are commands here and space models in Modele_spatial.
inline constexpr std::int32_t cmd_construire_bibliotheque = 129;
inline constexpr std::int32_t cmd_convertir_formes_sections = 130;
inline constexpr std::int32_t cmd_informations_calcul = 131;
inline constexpr std::int32_t cmd_fermer_structure = 141;
inline constexpr std::int32_t cmd_importer_iges = 156;
inline constexpr std::int32_t cmd_importer_dxf = 157;
// Sits between the import commands 156, 157 and 161, so a range test from 156 to 161 would take in
// the text editor.
inline constexpr std::int32_t cmd_editeur_texte = 159;
inline constexpr std::int32_t cmd_importer_geo = 161;
inline constexpr std::int32_t cmd_orienter_vue = 176;
// Its label words include "limites", the word tied to 106; the two differ by number and by the
// word "vue".
inline constexpr std::int32_t cmd_limites_vue_3d = 179;
// Main window: drawing modes of the View menu.
inline constexpr std::int32_t cmd_vue_sections = 181;
// From 181 to 187 the command is the drawing mode of the same name plus 121: 182 - 121 = 61,
// mode_aires_sections. Inserting or moving a value in either run would break this match.
inline constexpr std::int32_t cmd_vue_aires_sections = 182;
inline constexpr std::int32_t cmd_vue_inerties_sections = 183;
inline constexpr std::int32_t cmd_vue_constantes_torsion = 184;
inline constexpr std::int32_t cmd_vue_reperes_poutres = 185;
inline constexpr std::int32_t cmd_vue_geometrie = 186;
// Has no row in the label tables, so no words are tied to it.
inline constexpr std::int32_t cmd_vue_mode_66 = 187;
// The step of 121 ends here: 188 would give 67, but mode_materiaux is 10. Likewise 190 would give
// 69, while mode_liaisons is 8.
inline constexpr std::int32_t cmd_vue_materiaux = 188;
// A view command, distinct from cmd_liaisons (500). It has no row in the label tables.
inline constexpr std::int32_t cmd_vue_liaisons = 190;
inline constexpr std::int32_t cmd_vue_cas_de_charges = 192;
// Main window: calculation and results.
inline constexpr std::int32_t cmd_retour_modele = 212;
// Numbered among the main window's calculation commands though it is marked for the section
// window; its word "calcul" is in the main table.
inline constexpr std::int32_t cmd_recalculer_section = 213;  // TFenetre_section_droite
inline constexpr std::int32_t cmd_afficher_resultats = 214;
inline constexpr std::int32_t cmd_calcul_statique = 216;
// The calculation commands are not one block: static is 216, modal 217 and buckling 577.
inline constexpr std::int32_t cmd_analyse_modale = 217;
inline constexpr std::int32_t cmd_deformee = 218;
inline constexpr std::int32_t cmd_charges = 219;
inline constexpr std::int32_t cmd_combinaisons = 223;
inline constexpr std::int32_t cmd_changer_etude = 225;
inline constexpr std::int32_t cmd_nouveau_cas_de_charges = 227;
inline constexpr std::int32_t cmd_masses = 228;
// The xz command comes before xy here, whereas the shear diagrams 555 and 556 go y then z. Take
// care when pairing the two sets by position.
inline constexpr std::int32_t cmd_cisaillement_xz = 361;
inline constexpr std::int32_t cmd_cisaillement_xy = 364;
inline constexpr std::int32_t cmd_von_mises = 367;
inline constexpr std::int32_t cmd_gauchissement_torsion = 385;
inline constexpr std::int32_t cmd_energie_deformation = 393;
inline constexpr std::int32_t cmd_energie_cinetique = 394;
inline constexpr std::int32_t cmd_negliger_cisaillement = 395;
// Same number as cmd_negliger_cisaillement. One switch cannot have both as case labels, as the
// compiler rejects duplicate values, so the window must be settled before the number is. The main
// table has a row for the other name.
inline constexpr std::int32_t cmd_contrainte_cisaillement = 395;  // TFenetre_section_droite, TFenetre_coupe
inline constexpr std::int32_t cmd_ajouter_repere_local = 442;
inline constexpr std::int32_t cmd_supprimer_reperes_locaux = 443;
inline constexpr std::int32_t cmd_subdivisions_poutres = 450;
inline constexpr std::int32_t cmd_vue_noeuds_contour = 454;
inline constexpr std::int32_t cmd_mailler_section = 459;
inline constexpr std::int32_t cmd_parametres_maillage = 460;
// Distinct from cmd_subdivisions_poutres (450), although "subdivisions" appears among the words of
// both.
inline constexpr std::int32_t cmd_vue_subdivisions = 467;  // TFenetre_ossature
inline constexpr std::int32_t cmd_chercher_noeud = 473;
inline constexpr std::int32_t cmd_chercher_poutre = 475;
inline constexpr std::int32_t cmd_section_tri3 = 479;
inline constexpr std::int32_t cmd_section_tri6 = 480;
// Of the three reports 486 to 488, the contour one (487) has a row in the label tables.
inline constexpr std::int32_t cmd_rapport_section = 486;
inline constexpr std::int32_t cmd_rapport_contour = 487;
inline constexpr std::int32_t cmd_rapport_maillage_section = 488;
inline constexpr std::int32_t cmd_materiaux = 490;
inline constexpr std::int32_t cmd_liaisons = 500;
inline constexpr std::int32_t cmd_noeuds_et_poutres = 530;
inline constexpr std::int32_t cmd_noeud_par_coordonnees = 531;
inline constexpr std::int32_t cmd_saisir_poutres = 538;
inline constexpr std::int32_t cmd_supprimer_poutres = 542;
inline constexpr std::int32_t cmd_journal_calcul = 551;
// The beam results window's diagrams of displacement and of normal stress.
inline constexpr std::int32_t cmd_diagramme_deplacement_x = 368;
// The four displacement diagrams run x, y, z, total from 368 to 371. The maximal displacements
// keep this order 200 higher, so 369 pairs with 569. These four have no label row.
inline constexpr std::int32_t cmd_diagramme_deplacement_y = 369;
inline constexpr std::int32_t cmd_diagramme_deplacement_z = 370;
inline constexpr std::int32_t cmd_diagramme_deplacement_total = 371;
// 554 to 559 hold the six components in the order normal force, shear y, shear z, torsion, bending
// y, bending z. The label words carry the same axes: ty, tz, my, mz.
inline constexpr std::int32_t cmd_diagramme_effort_normal = 554;
inline constexpr std::int32_t cmd_diagramme_tranchant_y = 555;
inline constexpr std::int32_t cmd_diagramme_tranchant_z = 556;
inline constexpr std::int32_t cmd_diagramme_moment_torsion = 557;
inline constexpr std::int32_t cmd_diagramme_flechissant_y = 558;
inline constexpr std::int32_t cmd_diagramme_flechissant_z = 559;
inline constexpr std::int32_t cmd_diagramme_contrainte = 560;
inline constexpr std::int32_t cmd_rapport_resultats = 563;
inline constexpr std::int32_t cmd_rapport_efforts = 564;
inline constexpr std::int32_t cmd_resultats_poutre = 565;
// Listed after 565 but numbered between 560 and 563. The list is not sorted, so a new number has
// to be checked against the whole file, buckling range included.
inline constexpr std::int32_t cmd_valeur_en_un_point = 561;  // TFenetre_poutre
inline constexpr std::int32_t cmd_diagramme_contrainte_n = 566;
inline constexpr std::int32_t cmd_diagramme_contrainte_mf = 567;
// 568 to 570 are the axis commands, with the axis in their label words: dx, dy, dz.
inline constexpr std::int32_t cmd_deplacement_maximal_x = 568;
inline constexpr std::int32_t cmd_deplacement_maximal_y = 569;
inline constexpr std::int32_t cmd_deplacement_maximal_z = 570;
// Its one word "déplacement" also occurs in the words of 568 to 570, so a label for dx would hold
// it too.
inline constexpr std::int32_t cmd_deplacement_maximal = 571;
// Easy to confuse with mode_animation (31), which is a drawing mode. Both are plain integers, and
// the compiler accepts one in place of the other.
inline constexpr std::int32_t cmd_animation_mode = 572;
inline constexpr std::int32_t cmd_efforts_en_un_point = 573;  // TFenetre_poutre
// The shear diagram without an axis, as 575 is for bending; 555, 556, 558 and 559 name one axis.
// The English table lists 574 and 575 and leaves the axis commands out.
inline constexpr std::int32_t cmd_diagramme_effort_tranchant = 574;
inline constexpr std::int32_t cmd_diagramme_moment_flechissant = 575;
inline constexpr std::int32_t cmd_choisir_section_visible = 576;
// Starts the buckling calculation; the commands that pick one of its modes are computed by
// cmd_mode_flambement.
inline constexpr std::int32_t cmd_calcul_flambement = 577;
// The buckling modes of the results menu, one command a mode (1 to 20).
constexpr std::int32_t cmd_mode_flambement(std::int32_t numero) { return 582 + numero; }
inline constexpr std::int32_t cmd_sections = 579;
inline constexpr std::int32_t cmd_relaxations = 580;
// Last fixed number before the buckling modes. cmd_mode_flambement(1) is 583 and
// cmd_mode_flambement(20) is 602, so 583 to 602 must stay free of other commands. Going back, the
// mode is the command minus 582: 590 is mode 8.
inline constexpr std::int32_t cmd_orienter_poutres = 581;
// The next fixed number after the buckling range. cmd_mode_flambement checks no bounds and would
// return 612 for mode 30, so callers must keep to 1 to 20.
inline constexpr std::int32_t cmd_vue_contrainte_tangentielle = 612;
inline constexpr std::int32_t cmd_vue_caracteristiques_section = 614;
inline constexpr std::int32_t cmd_rapport_caracteristiques = 615;
// Shares 618 with cmd_calculer_famille of the profiles window, so the meaning of 618 depends on
// the window that receives it.
inline constexpr std::int32_t cmd_profils = 618;  // TFenetre_ossature
inline constexpr std::int32_t cmd_section_poutre = 619;
// One of the results commands whose words are given in both languages: "contraintes sections" and
// "stresses sections".
inline constexpr std::int32_t cmd_coupe_section = 625;
inline constexpr std::int32_t cmd_abscisse_section = 627;
// Distinct from cmd_gauchissement_torsion (385), which has label words while this one has none.
inline constexpr std::int32_t cmd_gauchissement = 628;
inline constexpr std::int32_t cmd_contrainte_en_perspective = 629;
// Distinct from cmd_masses (228): the label of this one must also hold "modales".
inline constexpr std::int32_t cmd_masses_modales = 693;
inline constexpr std::int32_t cmd_fichier_test = 694;
// The profiles-library window.
inline constexpr std::int32_t cmd_modifier_famille = 616;
inline constexpr std::int32_t cmd_nouvelle_famille = 617;
// Same number as cmd_profils. Its words stand in libelles_profils; joining that table to the main
// one would give 618 two rows with different words.
inline constexpr std::int32_t cmd_calculer_famille = 618;  // TFenetre_profiles
// 616 to 624 is not purely the profiles window's range: 618 is shared and 619 is
// cmd_section_poutre. Test for the named commands, not for the range.
inline constexpr std::int32_t cmd_index_bibliotheque = 620;
inline constexpr std::int32_t cmd_lire_fiche = 621;
inline constexpr std::int32_t cmd_verifier_bibliotheque = 622;
inline constexpr std::int32_t cmd_liste_reference = 623;
inline constexpr std::int32_t cmd_exporter_fiche = 624;
// Differs from 618 in its words by the plural: "calculer familles" against "calculer famille".
inline constexpr std::int32_t cmd_calculer_toutes_familles = 640;

// Drawing modes of the frame drawing and the cross-section window.
inline constexpr std::int32_t mode_aucun = 0;
// Modes stay between 0 and 82 and the commands here start at 105, so no value belongs to both
// series. The modes have gaps, for example from 8 to 10, so they do not count the modes.
inline constexpr std::int32_t mode_subdivisions = 1;
// 5 to 7 are the numbering modes: everything, beams, nodes.
inline constexpr std::int32_t mode_tous_numeros = 5;
inline constexpr std::int32_t mode_numeros_poutres = 6;
inline constexpr std::int32_t mode_numeros_noeuds = 7;
inline constexpr std::int32_t mode_liaisons = 8;
inline constexpr std::int32_t mode_materiaux = 10;
inline constexpr std::int32_t mode_charges = 12;
inline constexpr std::int32_t mode_charges_et_noeuds = 13;
inline constexpr std::int32_t mode_masses = 14;
// Three stress modes lie far apart: this one is 20, the normal stress 54 and the perspective view
// 82.
inline constexpr std::int32_t mode_carte_contrainte = 20;
inline constexpr std::int32_t mode_deformee = 22;
inline constexpr std::int32_t mode_grandeur_section = 25;
// This mode and the next match commands 393 and 394, each 364 lower.
inline constexpr std::int32_t mode_energie_deformation = 29;
inline constexpr std::int32_t mode_energie_cinetique = 30;
inline constexpr std::int32_t mode_animation = 31;
inline constexpr std::int32_t mode_contour_noeuds = 35;
// One mode serves for buckling against twenty commands, so 37 does not tell which buckling mode is
// meant; that number has to be kept apart.
inline constexpr std::int32_t mode_flambement = 37;
inline constexpr std::int32_t mode_contrainte_normale = 54;
inline constexpr std::int32_t mode_sections = 60;
inline constexpr std::int32_t mode_aires_sections = 61;
inline constexpr std::int32_t mode_inerties_sections = 62;
inline constexpr std::int32_t mode_constantes_torsion = 63;
inline constexpr std::int32_t mode_reperes_poutres = 64;
inline constexpr std::int32_t mode_geometrie = 65;
// End of the run that matches the view commands: 66 + 121 = 187. Adding 121 to the next mode, 70,
// gives 191, which is no command here.
inline constexpr std::int32_t mode_66 = 66;
// 70 to 73 run bending, normal, shear, torsion, while the matching commands are 575, 554, 574 and
// 557. No fixed difference links them, so the pairs must be written out.
inline constexpr std::int32_t mode_moment_flechissant = 70;
inline constexpr std::int32_t mode_effort_normal = 71;
inline constexpr std::int32_t mode_effort_tranchant = 72;
inline constexpr std::int32_t mode_moment_torsion = 73;
// Follows the force modes in number, but its command, 367, belongs to the shear group at 361 and
// 364.
inline constexpr std::int32_t mode_von_mises = 74;
inline constexpr std::int32_t mode_vecteurs_cisaillement = 80;
inline constexpr std::int32_t mode_axes_section = 81;
// Highest mode here. Its command is 629, again with no fixed step from its neighbours.
inline constexpr std::int32_t mode_contrainte_en_perspective = 82;

// The words of each label, from what each command does.
inline constexpr Libelle_commande libelles_ossature[] = {
    KELM_LIBELLE(cmd_bibliotheque_modeles, "bibliothèque modèles"),
    KELM_LIBELLE(cmd_limites_structure, "limites"),
    KELM_LIBELLE(cmd_parametres_dessin, "paramètres"),
    KELM_LIBELLE(cmd_verifier_structure, "vérifier"),
    KELM_LIBELLE(cmd_transformations, "transformations"),
    KELM_LIBELLE(cmd_parametres_calcul, "paramètres"),
    KELM_LIBELLE(cmd_palette_resultats, "résultats"),
    KELM_LIBELLE(cmd_construire_bibliotheque, "bibliothèque"),
    KELM_LIBELLE(cmd_convertir_formes_sections, "convertir sections"),
    KELM_LIBELLE(cmd_informations_calcul, "informations calcul"),
    KELM_LIBELLE(cmd_fermer_structure, "fermer"),
    KELM_LIBELLE(cmd_importer_iges, "iges"),
    KELM_LIBELLE(cmd_importer_dxf, "dxf"),
    KELM_LIBELLE(cmd_editeur_texte, "éditeur"),
    KELM_LIBELLE(cmd_importer_geo, "geo"),
    KELM_LIBELLE(cmd_orienter_vue, "vue|orientation|orienter"),
    KELM_LIBELLE(cmd_limites_vue_3d, "limites|vue"),
    KELM_LIBELLE(cmd_vue_sections, "sections"),
    KELM_LIBELLE(cmd_vue_aires_sections, "aires"),
    KELM_LIBELLE(cmd_vue_inerties_sections, "inerties"),
    KELM_LIBELLE(cmd_vue_constantes_torsion, "torsion"),
    KELM_LIBELLE(cmd_vue_reperes_poutres, "repères poutres"),
    KELM_LIBELLE(cmd_vue_geometrie, "géométrie"),
    KELM_LIBELLE(cmd_vue_materiaux, "matériaux"),
    KELM_LIBELLE(cmd_vue_cas_de_charges, "charges"),
    KELM_LIBELLE(cmd_retour_modele, "modèle"),
    KELM_LIBELLE(cmd_recalculer_section, "calcul"),
    KELM_LIBELLE(cmd_afficher_resultats, "résultats"),
    KELM_LIBELLE(cmd_calcul_statique, "statique"),
    KELM_LIBELLE(cmd_analyse_modale, "modale"),
    KELM_LIBELLE(cmd_deformee, "déformée"),
    KELM_LIBELLE(cmd_charges, "charges"),
    KELM_LIBELLE(cmd_combinaisons, "combinaisons"),
    KELM_LIBELLE(cmd_changer_etude, "etudes|études"),
    KELM_LIBELLE(cmd_nouveau_cas_de_charges, "cas|charges"),
    KELM_LIBELLE(cmd_masses, "masses"),
    KELM_LIBELLE(cmd_isovaleurs, "isovaleurs"),
    KELM_LIBELLE(cmd_valeurs_en_traits, "traits"),
    KELM_LIBELLE(cmd_cisaillement_xz, "cisaillement xz"),
    KELM_LIBELLE(cmd_cisaillement_xy, "cisaillement xy"),
    KELM_LIBELLE(cmd_von_mises, "von mises"),
    KELM_LIBELLE(cmd_gauchissement_torsion, "gauchissement torsion"),
    KELM_LIBELLE(cmd_energie_deformation, "énergie déformation"),
    KELM_LIBELLE(cmd_energie_cinetique, "énergie cinétique"),
    KELM_LIBELLE(cmd_negliger_cisaillement, "cisaillement|tranchant"),
    KELM_LIBELLE(cmd_ajouter_repere_local, "ajouter|définir"),
    KELM_LIBELLE(cmd_supprimer_reperes_locaux, "supprimer"),
    KELM_LIBELLE(cmd_subdivisions_poutres, "subdivisions"),
    KELM_LIBELLE(cmd_vue_noeuds_contour, "contour"),
    KELM_LIBELLE(cmd_mailler_section, "mailler"),
    KELM_LIBELLE(cmd_parametres_maillage, "paramètres"),
    KELM_LIBELLE(cmd_vue_subdivisions, "maillage|subdivisions"),
    KELM_LIBELLE(cmd_chercher_noeud, "chercher noeud"),
    KELM_LIBELLE(cmd_chercher_poutre, "chercher poutre"),
    KELM_LIBELLE(cmd_rapport_contour, "contour"),
    KELM_LIBELLE(cmd_materiaux, "matériaux"),
    KELM_LIBELLE(cmd_liaisons, "liaisons"),
    KELM_LIBELLE(cmd_noeuds_et_poutres, "noeuds poutres"),
    KELM_LIBELLE(cmd_noeud_par_coordonnees, "coordonnées"),
    KELM_LIBELLE(cmd_saisir_poutres, "poutre"),
    KELM_LIBELLE(cmd_supprimer_poutres, "supprimer poutres"),
    KELM_LIBELLE(cmd_journal_calcul, "journal|calcul"),
    KELM_LIBELLE(cmd_diagramme_effort_normal, "normal"),
    KELM_LIBELLE(cmd_diagramme_tranchant_y, "tranchant ty"),
    KELM_LIBELLE(cmd_diagramme_tranchant_z, "tranchant tz"),
    KELM_LIBELLE(cmd_diagramme_moment_torsion, "torsion"),
    KELM_LIBELLE(cmd_diagramme_flechissant_y, "fléchissant my"),
    KELM_LIBELLE(cmd_diagramme_flechissant_z, "fléchissant mz"),
    KELM_LIBELLE(cmd_diagramme_contrainte, "contrainte"),
    KELM_LIBELLE(cmd_rapport_resultats, "résultats"),
    KELM_LIBELLE(cmd_rapport_efforts, "efforts"),
    KELM_LIBELLE(cmd_resultats_poutre, "poutre"),
    KELM_LIBELLE(cmd_deplacement_maximal_x, "déplacement dx"),
    KELM_LIBELLE(cmd_deplacement_maximal_y, "déplacement dy"),
    KELM_LIBELLE(cmd_deplacement_maximal_z, "déplacement dz"),
    KELM_LIBELLE(cmd_deplacement_maximal, "déplacement"),
    KELM_LIBELLE(cmd_animation_mode, "animation"),
    KELM_LIBELLE(cmd_diagramme_effort_tranchant, "tranchant"),
    KELM_LIBELLE(cmd_diagramme_moment_flechissant, "fléchissant"),
    KELM_LIBELLE(cmd_choisir_section_visible, "section"),
    KELM_LIBELLE(cmd_calcul_flambement, "flambement"),
    KELM_LIBELLE(cmd_sections, "sections"),
    KELM_LIBELLE(cmd_relaxations, "relaxations"),
    KELM_LIBELLE(cmd_orienter_poutres, "orientation poutres"),
    KELM_LIBELLE(cmd_vue_contrainte_tangentielle, "tangentielle"),
    KELM_LIBELLE(cmd_vue_caracteristiques_section, "caractéristiques"),
    KELM_LIBELLE(cmd_rapport_caracteristiques, "caractéristiques|rapport"),
    KELM_LIBELLE(cmd_profils, "profilé|profilés|profils"),
    KELM_LIBELLE(cmd_section_poutre, "section poutre"),
    KELM_LIBELLE(cmd_coupe_section, "contraintes sections"),
    KELM_LIBELLE(cmd_abscisse_section, "abscisse"),
    KELM_LIBELLE(cmd_contrainte_en_perspective, "perspective"),
    KELM_LIBELLE(cmd_courbe_points_marques, "courbe points"),
    KELM_LIBELLE(cmd_courbe_valeurs, "courbe"),
    KELM_LIBELLE(cmd_masses_modales, "masses modales"),
    KELM_LIBELLE(cmd_fichier_test, "test"),
};

// The profiles-library window's own menu.
inline constexpr Libelle_commande libelles_profils[] = {
    KELM_LIBELLE(cmd_modifier_famille, "modifier famille"),
    KELM_LIBELLE(cmd_nouvelle_famille, "nouvelle famille"),
    KELM_LIBELLE(cmd_calculer_famille, "calculer famille"),
    KELM_LIBELLE(cmd_index_bibliotheque, "index"),
    KELM_LIBELLE(cmd_lire_fiche, "fiche"),
    KELM_LIBELLE(cmd_verifier_bibliotheque, "vérifier"),
    KELM_LIBELLE(cmd_liste_reference, "référence"),
    KELM_LIBELLE(cmd_exporter_fiche, "exporter fiche"),
    KELM_LIBELLE(cmd_calculer_toutes_familles, "calculer familles"),
};

// The words of the Results items in the English catalogue, where a wrong
// diagram would give a wrong result.
inline constexpr Libelle_commande libelles_resultats_ossature_anglais[] = {
    KELM_LIBELLE(cmd_palette_resultats, "results"),
    KELM_LIBELLE(cmd_informations_calcul, "calculation information"),
    KELM_LIBELLE(cmd_parametres_dessin, "parameters"),
    KELM_LIBELLE(cmd_deformee, "deformed|shape"),
    KELM_LIBELLE(cmd_diagramme_effort_normal, "normal force"),
    KELM_LIBELLE(cmd_diagramme_effort_tranchant, "shear force"),
    KELM_LIBELLE(cmd_diagramme_moment_torsion, "torsional|torsion moment"),
    KELM_LIBELLE(cmd_diagramme_moment_flechissant, "bending moment"),
    KELM_LIBELLE(cmd_diagramme_contrainte, "stress"),
    KELM_LIBELLE(cmd_von_mises, "von mises"),
    KELM_LIBELLE(cmd_energie_deformation, "strain energy"),
    KELM_LIBELLE(cmd_coupe_section, "stresses sections"),
    KELM_LIBELLE(cmd_resultats_poutre, "beam"),
    KELM_LIBELLE(cmd_deplacement_maximal_x, "displacement dx"),
    KELM_LIBELLE(cmd_deplacement_maximal_y, "displacement dy"),
    KELM_LIBELLE(cmd_deplacement_maximal_z, "displacement dz"),
    KELM_LIBELLE(cmd_deplacement_maximal, "displacement"),
    KELM_LIBELLE(cmd_calcul_flambement, "buckling"),
    KELM_LIBELLE(cmd_journal_calcul, "log|calculation"),
    KELM_LIBELLE(cmd_animation_mode, "animation"),
    KELM_LIBELLE(cmd_energie_cinetique, "kinetic energy"),
};
