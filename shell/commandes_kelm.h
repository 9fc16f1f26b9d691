#pragma once
// The commands every main window shares, by name, with the words each one's
// menu label must hold. The numbers are those of the menus, toolbars, script
// files and stored settings: they never change. Each program's own commands
// and drawing modes are in its own header, which includes this one.
//
// A constant followed by a comment naming classes is what that number means
// in those windows' command handlers only; the others hold in every handler.

#include <cstdint>

// One command as the label tests read it: its number, its constant's name
// and the words its label holds, in lower case, separated by blanks; "a|b"
// takes either word.
struct Libelle_commande {
  std::int32_t numero;
  const char* nom;
  const char* mots;
};

#define KELM_LIBELLE(constante, mots) \
  Libelle_commande { constante, #constante, mots }

inline constexpr std::int32_t cmd_a_propos = 101;
inline constexpr std::int32_t cmd_configurer_ecran = 102;
inline constexpr std::int32_t cmd_aide_contextuelle = 108;
inline constexpr std::int32_t cmd_unites = 109;
inline constexpr std::int32_t cmd_informations_systeme = 110;
inline constexpr std::int32_t cmd_page_locale = 119;
inline constexpr std::int32_t cmd_aide_elasticite = 121;
inline constexpr std::int32_t cmd_site_internet = 126;
inline constexpr std::int32_t cmd_aide_elasticite_flexion = 132;
inline constexpr std::int32_t cmd_fermer = 142;
inline constexpr std::int32_t cmd_enregistrer = 143;
inline constexpr std::int32_t cmd_ouvrir = 145;
inline constexpr std::int32_t cmd_nouveau = 146;
inline constexpr std::int32_t cmd_rapport = 147;
inline constexpr std::int32_t cmd_imprimer = 148;
inline constexpr std::int32_t cmd_reglage_imprimante = 149;
inline constexpr std::int32_t cmd_exporter_hpgl = 150;
inline constexpr std::int32_t cmd_exporter_hpgl2 = 151;
inline constexpr std::int32_t cmd_exporter_postscript = 152;
inline constexpr std::int32_t cmd_exporter_wmf = 153;
inline constexpr std::int32_t cmd_exporter_emf = 154;
inline constexpr std::int32_t cmd_afficher_emf = 160;
inline constexpr std::int32_t cmd_zoom_fenetre = 171;
inline constexpr std::int32_t cmd_zoom_avant = 172;
inline constexpr std::int32_t cmd_zoom_arriere = 173;
inline constexpr std::int32_t cmd_vue_initiale = 174;
inline constexpr std::int32_t cmd_redessiner = 175;
inline constexpr std::int32_t cmd_centrer_vue = 177;
inline constexpr std::int32_t cmd_configurer_affichage = 178;
// The results palette's views, in every program that draws fields.
inline constexpr std::int32_t cmd_isovaleurs = 330;
inline constexpr std::int32_t cmd_valeurs_en_traits = 331;
inline constexpr std::int32_t cmd_courbe_points_marques = 664;
inline constexpr std::int32_t cmd_courbe_valeurs = 665;
// The load cases of the model menu, one command a case (1 to 20).
constexpr std::int32_t cmd_cas_de_charges(std::int32_t numero) { return 240 + numero; }
// The drawing modes by command of the common table.
inline constexpr std::int32_t cmd_vue_carte_jacobiens = 451;
inline constexpr std::int32_t cmd_vue_carte_noeuds_milieux = 452;
inline constexpr std::int32_t cmd_vue_elements = 467;
inline constexpr std::int32_t cmd_vue_elements_reduits = 468;
inline constexpr std::int32_t cmd_vue_contours_elements = 469;
inline constexpr std::int32_t cmd_vue_elements_remplis = 472;
inline constexpr std::int32_t cmd_vue_numeros_noeuds = 474;
inline constexpr std::int32_t cmd_vue_numeros_elements = 476;
inline constexpr std::int32_t cmd_vue_tous_numeros = 477;
inline constexpr std::int32_t cmd_vue_carte_qualite = 478;

inline constexpr Libelle_commande libelles_communs[] = {
    KELM_LIBELLE(cmd_a_propos, "propos"),
    KELM_LIBELLE(cmd_configurer_ecran, "écran"),
    KELM_LIBELLE(cmd_aide_contextuelle, "aide"),
    KELM_LIBELLE(cmd_unites, "unités"),
    KELM_LIBELLE(cmd_informations_systeme, "système"),
    KELM_LIBELLE(cmd_page_locale, "page"),
    KELM_LIBELLE(cmd_aide_elasticite, "aide élasticité"),
    KELM_LIBELLE(cmd_site_internet, "site"),
    KELM_LIBELLE(cmd_aide_elasticite_flexion, "aide"),
    KELM_LIBELLE(cmd_fermer, "fermer|quitter"),
    KELM_LIBELLE(cmd_enregistrer, "enregistrer"),
    KELM_LIBELLE(cmd_ouvrir, "ouvrir"),
    KELM_LIBELLE(cmd_nouveau, "nouveau|nouvelle"),
    KELM_LIBELLE(cmd_rapport, "rapport|éditions"),
    KELM_LIBELLE(cmd_imprimer, "imprimer"),
    KELM_LIBELLE(cmd_reglage_imprimante, "imprimante"),
    KELM_LIBELLE(cmd_exporter_hpgl, "hpgl"),
    KELM_LIBELLE(cmd_exporter_hpgl2, "hpgl 2"),
    KELM_LIBELLE(cmd_exporter_postscript, "postscript"),
    KELM_LIBELLE(cmd_exporter_wmf, "wmf|métafichier"),
    KELM_LIBELLE(cmd_exporter_emf, "emf|métafichier"),
    KELM_LIBELLE(cmd_afficher_emf, "métafichier"),
    KELM_LIBELLE(cmd_zoom_fenetre, "fenêtre|rectangle|zoom"),
    KELM_LIBELLE(cmd_zoom_avant, "zoom|agrandir"),
    KELM_LIBELLE(cmd_zoom_arriere, "zoom|réduire"),
    KELM_LIBELLE(cmd_vue_initiale, "vue"),
    KELM_LIBELLE(cmd_redessiner, "redessiner"),
    KELM_LIBELLE(cmd_centrer_vue, "centrer"),
    KELM_LIBELLE(cmd_configurer_affichage, "affichage"),
    KELM_LIBELLE(cmd_vue_carte_jacobiens, "jacobiens"),
    KELM_LIBELLE(cmd_vue_carte_noeuds_milieux, "milieux"),
    KELM_LIBELLE(cmd_vue_elements, "maillage|éléments"),
    KELM_LIBELLE(cmd_vue_elements_reduits, "réduits"),
    KELM_LIBELLE(cmd_vue_contours_elements, "contours"),
    KELM_LIBELLE(cmd_vue_elements_remplis, "remplis"),
    KELM_LIBELLE(cmd_vue_numeros_noeuds, "noeuds"),
    KELM_LIBELLE(cmd_vue_numeros_elements, "numéros|éléments"),
    KELM_LIBELLE(cmd_vue_tous_numeros, "numéros"),
    KELM_LIBELLE(cmd_vue_carte_qualite, "qualité"),
};
