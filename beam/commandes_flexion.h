/*
 * Gives names to the fixed numbers that buttons and windows exchange, and pairs each command with
 * the words of its label. The bars attach these numbers to their buttons, and Actualiser enables
 * or disables the buttons by the same numbers. The result commands also serve as drawing modes:
 * Valeur_en_abscisse compares the current mode with them to choose a unit and a title.
 */
#pragma once
// kelmbeam's commands and drawing modes by name: the beam window, its
// palettes and the section optimisation window. The numbers are those of
// the menus, toolbars, script files and stored settings: they never change.
// Each command carries the words its label must hold.

#include "shell/commandes_kelm.h"

// As constexpr values these can be case labels, so two equal numbers in one switch fail to
// compile.
inline constexpr std::int32_t cmd_limites_optimisation = 117;
inline constexpr std::int32_t cmd_points_diagramme = 124;
inline constexpr std::int32_t cmd_pesanteur = 125;
inline constexpr std::int32_t cmd_retour_donnees = 212;
inline constexpr std::int32_t cmd_optimiser = 213;
// Also a drawing mode, like the rotation, shear, moment and stress commands below; changing one
// affects both uses.
inline constexpr std::int32_t cmd_fleche = 218;
inline constexpr std::int32_t cmd_charges = 227;
inline constexpr std::int32_t cmd_optimisation = 229;
inline constexpr std::int32_t cmd_vue_contraintes = 330;
inline constexpr std::int32_t cmd_supprimer_noeuds = 456;
inline constexpr std::int32_t cmd_materiau = 490;
inline constexpr std::int32_t cmd_bibliotheque_materiaux = 492;
inline constexpr std::int32_t cmd_liaisons = 500;
inline constexpr std::int32_t cmd_noeud_en_abscisse = 531;
inline constexpr std::int32_t cmd_rotation = 552;
inline constexpr std::int32_t cmd_effort_tranchant = 555;
inline constexpr std::int32_t cmd_moment_flechissant = 559;
inline constexpr std::int32_t cmd_contrainte_normale = 560;
inline constexpr std::int32_t cmd_valeur_en_abscisse = 561;
inline constexpr std::int32_t cmd_sections = 579;
inline constexpr std::int32_t cmd_contrainte_fibre_superieure = 583;
inline constexpr std::int32_t cmd_contrainte_fibre_inferieure = 584;
inline constexpr std::int32_t cmd_famille_cercle_plein = 630;
inline constexpr std::int32_t cmd_famille_carre_plein = 632;
inline constexpr std::int32_t cmd_famille_bibliotheque = 636;

// Drawing modes of the beam drawing.
inline constexpr std::int32_t mode_sans_poutre = 0;
// The commands that add or delete nodes switch to this mode with the literal 123, so both must
// stay equal.
inline constexpr std::int32_t mode_donnees = 123;

// Holds one line for each command constant above; the two drawing modes have no label. A new
// command needs its constant and its line here.
inline constexpr Libelle_commande libelles_flexion[] = {
    KELM_LIBELLE(cmd_limites_optimisation, "limites"),
    KELM_LIBELLE(cmd_points_diagramme, "points"),
    KELM_LIBELLE(cmd_pesanteur, "paramètres|pesanteur"),
    KELM_LIBELLE(cmd_retour_donnees, "données"),
    KELM_LIBELLE(cmd_optimiser, "calculer|optimiser"),
    KELM_LIBELLE(cmd_fleche, "déformée|flèche"),
    KELM_LIBELLE(cmd_charges, "charges"),
    KELM_LIBELLE(cmd_optimisation, "optimisation"),
    KELM_LIBELLE(cmd_vue_contraintes, "contraintes"),
    KELM_LIBELLE(cmd_supprimer_noeuds, "supprimer noeuds"),
    KELM_LIBELLE(cmd_materiau, "matériau"),
    KELM_LIBELLE(cmd_bibliotheque_materiaux, "bibliothèque matériaux"),
    KELM_LIBELLE(cmd_liaisons, "liaisons"),
    KELM_LIBELLE(cmd_noeud_en_abscisse, "noeud abscisse"),
    KELM_LIBELLE(cmd_rotation, "rotation"),
    KELM_LIBELLE(cmd_effort_tranchant, "effort tranchant"),
    KELM_LIBELLE(cmd_moment_flechissant, "moment fléchissant"),
    KELM_LIBELLE(cmd_contrainte_normale, "contrainte normale"),
    KELM_LIBELLE(cmd_valeur_en_abscisse, "valeur abscisse"),
    KELM_LIBELLE(cmd_sections, "sections"),
    KELM_LIBELLE(cmd_contrainte_fibre_superieure, "contrainte supérieure"),
    KELM_LIBELLE(cmd_contrainte_fibre_inferieure, "contrainte inférieure"),
    KELM_LIBELLE(cmd_famille_cercle_plein, "cercle"),
    KELM_LIBELLE(cmd_famille_carre_plein, "carré"),
    KELM_LIBELLE(cmd_famille_bibliotheque, "bibliothèque"),
};
