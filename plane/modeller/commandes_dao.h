/*
 * Gives the geometry window's commands and its four drawing modes fixed integer values, then ties
 * most of the commands to label words in one table. Commands and modes are two separate series of
 * plain 32-bit integers, so the compiler accepts one in place of the other and the prefixes
 * cmd_dao_ and mode_dao_ are the only guard. A command reaches the table through KELM_LIBELLE,
 * which takes the constant and its words, so the constant must be declared above the table.
 * Everything is inline constexpr: the header can be included in many sources and still defines
 * each value once.
 */
#pragma once
// The geometry editor's commands and drawing modes by name (kelmsolid's
// geometry and mesh window, in its editing, meshing and construction
// states). The numbers are those of the menus, toolbars, script files and
// stored settings: they never change. Each command carries the words its
// label must hold.

#include "shell/commandes_kelm.h"

// The values rise down the list with gaps, 106 being followed by 113 for instance. A new command
// needs an unused number of its own; closing a gap by renumbering its neighbours would make stored
// files point to other commands.
inline constexpr std::int32_t cmd_dao_bibliotheque_formes = 105;
inline constexpr std::int32_t cmd_dao_limites = 106;
inline constexpr std::int32_t cmd_dao_supprimer_segments = 113;
inline constexpr std::int32_t cmd_dao_reconstruire = 114;
inline constexpr std::int32_t cmd_dao_construction = 115;
inline constexpr std::int32_t cmd_dao_mesurer = 116;
inline constexpr std::int32_t cmd_dao_vue_rectangle = 117;
inline constexpr std::int32_t cmd_dao_transformations = 118;
inline constexpr std::int32_t cmd_dao_palette_styles = 135;
inline constexpr std::int32_t cmd_dao_basculer_contour = 136;
inline constexpr std::int32_t cmd_dao_exporter_femap = 155;
// The three import commands, 156, 157 and 162, have no entry in the label table below, whereas the
// export command 155 has one. A lookup in the table must therefore allow for a command that is not
// found.
inline constexpr std::int32_t cmd_dao_importer_iges = 156;
inline constexpr std::int32_t cmd_dao_importer_dxf = 157;
inline constexpr std::int32_t cmd_dao_importer_iges_unix = 162;
inline constexpr std::int32_t cmd_dao_vers_plaque = 207;
inline constexpr std::int32_t cmd_dao_fermer_vers_cadre = 208;
inline constexpr std::int32_t cmd_dao_vers_section = 211;
inline constexpr std::int32_t cmd_dao_retour_geometrie = 212;
inline constexpr std::int32_t cmd_dao_proprietes_surface = 213;
inline constexpr std::int32_t cmd_dao_palette_points = 421;
inline constexpr std::int32_t cmd_dao_palette_segments = 422;
inline constexpr std::int32_t cmd_dao_palette_droites = 423;
inline constexpr std::int32_t cmd_dao_palette_arcs = 424;
inline constexpr std::int32_t cmd_dao_palette_cercles = 425;
inline constexpr std::int32_t cmd_dao_palette_raccordements = 426;
// Not the same command as 113, although both labels speak of deleting segments: 113 carries
// "supprimer lignes|segments", this one "supprimer segments". Code that handles one does not
// handle the other by itself.
inline constexpr std::int32_t cmd_dao_supprimer_segments_designes = 427;  // TFenetre_iddao
inline constexpr std::int32_t cmd_dao_supprimer_arcs = 428;  // TFenetre_iddao
inline constexpr std::int32_t cmd_dao_style_courbes = 429;  // TFenetre_iddao
// Shares its label word "style" with 429, so the number, not the word, tells the two apart.
inline constexpr std::int32_t cmd_dao_style_trait = 430;
inline constexpr std::int32_t cmd_dao_accrochage = 432;
inline constexpr std::int32_t cmd_dao_droite_verticale = 433;
inline constexpr std::int32_t cmd_dao_droite_horizontale = 434;
inline constexpr std::int32_t cmd_dao_decouper_vue = 435;
inline constexpr std::int32_t cmd_dao_sens_frontieres = 436;
inline constexpr std::int32_t cmd_dao_maillage_blocs = 437;
inline constexpr std::int32_t cmd_dao_parametres_affichage = 439;
inline constexpr std::int32_t cmd_dao_dessiner_points = 440;
inline constexpr std::int32_t cmd_dao_maillage_libre = 450;
inline constexpr std::int32_t cmd_dao_vue_limites_zones = 453;
inline constexpr std::int32_t cmd_dao_vue_noeuds_contour = 454;
inline constexpr std::int32_t cmd_dao_points_a_mailler = 455;
inline constexpr std::int32_t cmd_dao_retirer_points_a_mailler = 456;
inline constexpr std::int32_t cmd_dao_parametres_maillage = 460;
inline constexpr std::int32_t cmd_dao_palette_blocs = 465;
inline constexpr std::int32_t cmd_dao_divisions_limites = 466;
inline constexpr std::int32_t cmd_dao_coefficient_taille = 471;
inline constexpr std::int32_t cmd_dao_chercher_noeud = 473;
inline constexpr std::int32_t cmd_dao_chercher_element = 475;
// The six values from 479 to 484 follow each other without a gap, and none of them has a label
// entry.
inline constexpr std::int32_t cmd_dao_mailler_tri3 = 479;
inline constexpr std::int32_t cmd_dao_mailler_tri6 = 480;
inline constexpr std::int32_t cmd_dao_mailler_tri6_deplaces = 481;
inline constexpr std::int32_t cmd_dao_mailler_qua4 = 482;
inline constexpr std::int32_t cmd_dao_mailler_qua8 = 483;
inline constexpr std::int32_t cmd_dao_mailler_qua9 = 484;
inline constexpr std::int32_t cmd_dao_statistiques_maillage = 485;
inline constexpr std::int32_t cmd_dao_carte_jacobiens = 489;
inline constexpr std::int32_t cmd_dao_vers_elasticite = 660;

// Drawing modes of the geometry drawing.
inline constexpr std::int32_t mode_dao_elements = 1;
// Modes are numbered independently of the commands. The mode for zone limits is 17 while the
// command with the matching name is 453, so a command number must be translated to a mode, never
// passed on as one.
inline constexpr std::int32_t mode_dao_limites_zones = 17;
inline constexpr std::int32_t mode_dao_contour_noeuds = 35;
inline constexpr std::int32_t mode_dao_geometrie = 65;

// Entries follow the order of the constants, which makes a missing one easy to spot. Words are not
// unique keys: "points" serves 421 and 440, "blocs" 437 and 465. The accented words are ordinary
// narrow literals, so their bytes depend on the encoding in which this header is saved and
// compiled.
inline constexpr Libelle_commande libelles_dao[] = {
    KELM_LIBELLE(cmd_dao_bibliotheque_formes, "bibliothèque"),
    KELM_LIBELLE(cmd_dao_limites, "limites"),
    KELM_LIBELLE(cmd_dao_supprimer_segments, "supprimer lignes|segments"),
    KELM_LIBELLE(cmd_dao_reconstruire, "reconstruire"),
    KELM_LIBELLE(cmd_dao_construction, "construction"),
    KELM_LIBELLE(cmd_dao_mesurer, "mesurer"),
    KELM_LIBELLE(cmd_dao_vue_rectangle, "rectangle"),
    KELM_LIBELLE(cmd_dao_transformations, "transformations"),
    KELM_LIBELLE(cmd_dao_basculer_contour, "contour|construction"),
    KELM_LIBELLE(cmd_dao_exporter_femap, "femap"),
    KELM_LIBELLE(cmd_dao_vers_plaque, "plaque"),
    KELM_LIBELLE(cmd_dao_vers_section, "section"),
    KELM_LIBELLE(cmd_dao_retour_geometrie, "géométrie"),
    KELM_LIBELLE(cmd_dao_proprietes_surface, "surface"),
    KELM_LIBELLE(cmd_dao_palette_points, "points"),
    KELM_LIBELLE(cmd_dao_palette_segments, "segments"),
    KELM_LIBELLE(cmd_dao_palette_droites, "droites"),
    KELM_LIBELLE(cmd_dao_palette_arcs, "arcs"),
    KELM_LIBELLE(cmd_dao_palette_cercles, "cercles"),
    KELM_LIBELLE(cmd_dao_palette_raccordements, "raccordements"),
    KELM_LIBELLE(cmd_dao_supprimer_segments_designes, "supprimer segments"),
    KELM_LIBELLE(cmd_dao_supprimer_arcs, "supprimer arcs"),
    KELM_LIBELLE(cmd_dao_style_courbes, "style"),
    KELM_LIBELLE(cmd_dao_style_trait, "style"),
    KELM_LIBELLE(cmd_dao_accrochage, "accrochage"),
    KELM_LIBELLE(cmd_dao_droite_verticale, "verticale"),
    KELM_LIBELLE(cmd_dao_droite_horizontale, "horizontale"),
    KELM_LIBELLE(cmd_dao_decouper_vue, "découper"),
    KELM_LIBELLE(cmd_dao_sens_frontieres, "frontières"),
    KELM_LIBELLE(cmd_dao_maillage_blocs, "blocs"),
    KELM_LIBELLE(cmd_dao_parametres_affichage, "affichage"),
    KELM_LIBELLE(cmd_dao_dessiner_points, "points"),
    KELM_LIBELLE(cmd_dao_maillage_libre, "libre"),
    KELM_LIBELLE(cmd_dao_vue_limites_zones, "limites zones"),
    KELM_LIBELLE(cmd_dao_vue_noeuds_contour, "contour"),
    KELM_LIBELLE(cmd_dao_points_a_mailler, "points mailler"),
    KELM_LIBELLE(cmd_dao_retirer_points_a_mailler, "retirer points"),
    KELM_LIBELLE(cmd_dao_parametres_maillage, "paramètres"),
    KELM_LIBELLE(cmd_dao_palette_blocs, "blocs"),
    KELM_LIBELLE(cmd_dao_coefficient_taille, "taille"),
    KELM_LIBELLE(cmd_dao_chercher_noeud, "chercher noeud"),
    KELM_LIBELLE(cmd_dao_chercher_element, "élément"),
    KELM_LIBELLE(cmd_dao_statistiques_maillage, "statistiques"),
    KELM_LIBELLE(cmd_dao_carte_jacobiens, "jacobiens"),
    KELM_LIBELLE(cmd_dao_vers_elasticite, "élasticité"),
};
