#pragma once
// dideded's commands by name. The numbers are those of the menu, toolbar,
// script files and stored settings: they never change. Each command carries
// the words its label must hold.

#include "shell/commandes_kelm.h"

inline constexpr std::int32_t cmd_materiau_dideded = 490;
inline constexpr std::int32_t cmd_tenseur = 663;
inline constexpr std::int32_t cmd_rosette_45 = 680;
inline constexpr std::int32_t cmd_rosette_60 = 681;
inline constexpr std::int32_t cmd_rosette_120 = 682;
inline constexpr std::int32_t cmd_facette = 683;

inline constexpr Libelle_commande libelles_dideded[] = {
    KELM_LIBELLE(cmd_rapport, "éditions|rapport"), KELM_LIBELLE(cmd_materiau_dideded, "matériau"),
    KELM_LIBELLE(cmd_tenseur, "tenseur"),          KELM_LIBELLE(cmd_rosette_45, "rosette 45"),
    KELM_LIBELLE(cmd_rosette_60, "rosette 60"),    KELM_LIBELLE(cmd_rosette_120, "rosette 120"),
    KELM_LIBELLE(cmd_facette, "facette"),
};
