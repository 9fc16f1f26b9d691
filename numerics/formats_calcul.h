// Formats of the calculation log and the solver's progress lines that the
// system's text routines (foundation/textes.h) do not already give.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Decimal integer, right-aligned in largeur characters when largeur >= 1.
std::string Texte_entier_calcul(int64_t valeur, int largeur = -1);

// modele with each "%s" replaced by the next parameter, in order (two at
// most); missing parameters give nothing, extra ones are dropped.
std::string Inserer_parametres(const std::string& modele, std::initializer_list<std::string> parametres);

// modele with its "%s" replaced by a file path (and a second by raison),
// within longueur characters: a path too long loses its beginning ("...")
// rather than its file name or the reason.
std::string Inserer_chemin(const std::string& modele, const std::string& chemin, std::size_t longueur,
                           const std::string& raison = std::string());

// A label that a value follows directly keeps one blank before the value,
// even when its catalogue line lost its trailing blanks.
std::string Avec_blanc_final(const std::string& texte);
