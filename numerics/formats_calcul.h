// Number and message formats of the calculation log and the solver's
// progress lines, through the system's own text routines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Decimal integer, right-aligned in largeur characters when largeur >= 1.
std::string Texte_entier_calcul(int64_t valeur, int largeur = -1);

// Fixed notation with decimales >= 0, right-aligned in largeur characters;
// with decimales < 0, exponent form of exactly largeur characters with a
// two-digit exponent. x is clipped to -1e30..1e30.
std::string Texte_reel_calcul(int largeur, int decimales, double x);

// The same with every blank removed.
std::string Texte_reel_compact_calcul(int largeur, int decimales, double x);

// The 23-character scientific form of the log: sign or blank, one digit,
// point, 14 digits, "E", sign, four exponent digits.
std::string Texte_scientifique_23(double x);

// modele with each "%s" replaced by the next parameter, in order (two at
// most); missing parameters give nothing, extra ones are dropped.
std::string Inserer_parametres(const std::string& modele,
                               std::initializer_list<std::string> parametres);

// modele with its "%s" replaced by a file path, within longueur characters:
// a path too long loses its beginning ("...") rather than its file name.
std::string Inserer_chemin(const std::string& modele, const std::string& chemin,
                           std::size_t longueur);

// "1 h  2 min  3 s  4 ms" for a duration in milliseconds.
std::string Duree_texte_calcul(uint32_t duree_ms);

// Current date and time texts.
std::string Date_texte_calcul();
std::string Heure_texte_calcul();

// The system's millisecond tick count.
uint32_t Temps_ms_calcul();

std::string Couper_texte(const std::string& texte, std::size_t longueur);

// A label that a value follows directly keeps one blank before the value,
// even when its catalogue line lost its trailing blanks.
std::string Avec_blanc_final(const std::string& texte);
