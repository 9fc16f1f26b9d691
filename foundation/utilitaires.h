#pragma once
// Small text, file and menu routines the program subsystems share: blank
// strings and accent-free capitals for reports, OEM/ANSI conversion of file
// texts, the description of a support condition, the column codes at the
// head of a library file, framed titles, the erasure of a model's result
// files before it is saved again, and the toggling of a menu check mark.

#include "foundation/ligne_fichier_texte.h"

#include "windows.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// n blanks, at most 80.
std::string Chaine_espaces(std::uint8_t n);
// The ASCII capitals in small letters (file names and keywords compared
// without regard to case); other characters are kept.
std::string Minuscules(std::string_view texte);
// Capitals without the French accents; other characters are kept.
std::string Majuscules_sans_accents(std::string_view texte);
std::string Oem_vers_ansi(std::string_view texte);
std::string Ansi_vers_oem(std::string_view texte);
// "rzt" for the axisymmetric problem kinds 3 and 6, "xyz" otherwise.
std::string Lettres_axes(std::uint8_t type_probleme);
// The report text of a support condition of kind code (TLiaison).
std::string Texte_appui_elastique(std::string_view lettres, std::uint8_t code);

using TCodes_colonnes = std::array<std::string, 20>;
// Reads the column codes of a library file up to its end line "///"; codes
// beyond the twentieth are skipped, and the end of the file ends the list.
void Lire_liste_codes(TFichier_texte& fichier, std::uint8_t& nombre, TCodes_colonnes& codes);
// An empty line, the title framed in "+-|", an empty line.
void Ecrire_titre_encadre(TFichier_texte& fichier, std::string_view titre);
// Error box: the file cannot be read.
void Erreur_fichier(const std::string& nom);
// Erases every result file of the model chemin (its path without extension)
// that a program of letter lettre ('e', 'o', 'p') writes, whatever the study
// number and the case of the names.
void Effacer_fichiers_resultats(char lettre, const std::string& chemin);
// True when the extension (without its dot) names a result file of that
// letter.
bool Extension_resultat(char lettre, std::string_view extension);
void Basculer_coche_menu(HMENU menu, UINT commande);
