#pragma once
// The quantities of a plane model's results, by the numbers of the commands
// that show them (the results pop-up, the isovalues, the cuts and the time
// response): the engine reads them from its result files by the same numbers.

#include <cstdint>

inline constexpr std::int32_t cmd_grandeur_sigma_xx = 362;
inline constexpr std::int32_t cmd_grandeur_sigma_yy = 363;
inline constexpr std::int32_t cmd_grandeur_sigma_xy = 364;
inline constexpr std::int32_t cmd_grandeur_sigma_3 = 365;
inline constexpr std::int32_t cmd_grandeur_tresca = 366;
inline constexpr std::int32_t cmd_grandeur_von_mises = 367;
inline constexpr std::int32_t cmd_grandeur_deplacement_1 = 368;
inline constexpr std::int32_t cmd_grandeur_deplacement_2 = 369;
inline constexpr std::int32_t cmd_grandeur_deplacement_3 = 370;
inline constexpr std::int32_t cmd_grandeur_deplacement_total = 371;
inline constexpr std::int32_t cmd_grandeur_rotation_x = 372;
inline constexpr std::int32_t cmd_grandeur_rotation_y = 373;
inline constexpr std::int32_t cmd_grandeur_moment_xx = 375;
inline constexpr std::int32_t cmd_grandeur_moment_yy = 376;
inline constexpr std::int32_t cmd_grandeur_moment_xy = 377;
inline constexpr std::int32_t cmd_grandeur_temperature = 378;
inline constexpr std::int32_t cmd_grandeur_flux = 379;
inline constexpr std::int32_t cmd_grandeur_flux_1 = 380;
inline constexpr std::int32_t cmd_grandeur_flux_2 = 381;
inline constexpr std::int32_t cmd_grandeur_principale_1 = 382;
inline constexpr std::int32_t cmd_grandeur_principale_2 = 383;
inline constexpr std::int32_t cmd_grandeur_gauchissement = 385;
inline constexpr std::int32_t cmd_grandeur_cisaillement_1 = 386;
inline constexpr std::int32_t cmd_grandeur_cisaillement_2 = 387;
inline constexpr std::int32_t cmd_grandeur_section_tau_xy = 388;
inline constexpr std::int32_t cmd_grandeur_section_tau_xz = 389;
inline constexpr std::int32_t cmd_grandeur_contrainte_normale = 390;
inline constexpr std::int32_t cmd_grandeur_von_mises_section = 391;
inline constexpr std::int32_t cmd_grandeur_cisaillement = 392;

// A command that shows a quantity of the result files as isovalues.
constexpr bool Commande_grandeur(std::int32_t c) {
  return (c >= cmd_grandeur_sigma_xx && c <= cmd_grandeur_rotation_y) ||
         (c >= cmd_grandeur_moment_xx && c <= cmd_grandeur_principale_2) ||
         (c >= cmd_grandeur_gauchissement && c <= cmd_grandeur_cisaillement);
}
