// Reading of an in-memory dialog template (DLGTEMPLATE and its DLGITEMTEMPLATE
// items) into a description that the dialog manager builds its windows from.
// Every length is checked against the bytes given: a malformed template is
// refused, never overread.
#pragma once

#include "win_types.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kelm_plateforme {

// Predefined class atoms of the item class arrays.
constexpr WORD Atome_bouton = 0x0080;
constexpr WORD Atome_saisie = 0x0081;
constexpr WORD Atome_statique = 0x0082;
constexpr WORD Atome_liste = 0x0083;
constexpr WORD Atome_defilement = 0x0084;
constexpr WORD Atome_combo = 0x0085;

// A menu, class or title array: absent, an ordinal (0xFFFF, n) or a string.
struct Nom_ou_ordinal {
  bool present = false;
  bool est_ordinal = false;
  WORD ordinal = 0;
  std::u16string texte;
};

struct Element_modele {
  DWORD style = 0;
  DWORD style_etendu = 0;
  short x = 0, y = 0, largeur = 0, hauteur = 0;
  WORD identifiant = 0;
  Nom_ou_ordinal classe;  // ordinal: a predefined atom
  Nom_ou_ordinal texte;  // ordinal: a resource number (icons)
  std::vector<BYTE> donnees_creation;
  // The class name as the class table knows it ("Button", "msctls_updown32"...).
  std::string Nom_classe() const;
};

struct Description_dialogue {
  DWORD style = 0;
  DWORD style_etendu = 0;
  short x = 0, y = 0, largeur = 0, hauteur = 0;
  Nom_ou_ordinal menu;
  Nom_ou_ordinal classe;
  std::u16string titre;
  bool a_fonte = false;  // DS_SETFONT
  WORD points = 0;
  std::u16string fonte;
  std::vector<Element_modele> elements;
};

// Reads the template at modele, of at most taille bytes. Items are aligned on
// addresses that are multiples of 4, as the writers of templates align them.
// Gives nothing when the bytes end early, a string has no terminator within
// them, a creation-data size is impossible, or the template is of the
// extended kind (DLGTEMPLATEEX), which the layer does not read.
std::optional<Description_dialogue> Lire_modele_dialogue(const void* modele, std::size_t taille);

// The bound used when only the address is known (DialogBoxIndirectParamA): far
// above what the system writes (60 items of 255 characters), so that a
// template missing a terminator is refused after a bounded read.
constexpr std::size_t Taille_maximale_modele = 256 * 1024;

}  // namespace kelm_plateforme
