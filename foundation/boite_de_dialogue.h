#pragma once
// Dialog boxes described in code: a template under construction, in dialog
// units, with its item builders and layout helpers, and its serialisation
// into the in-memory DLGTEMPLATE form that the indirect dialogs run. No
// dialog of the system comes from a resource file.

#include "foundation/listes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// One item of a template. The class name says which control it is; the text
// is the caption (for an icon, the icon's resource name).
struct TElement_dialogue {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t largeur = 0;
  std::int16_t hauteur = 0;
  std::uint16_t identificateur = 0;  // 0: none
  std::uint32_t style = 0;  // window style plus control style
  std::string classe;  // at most 20 characters
  std::string texte;  // at most 255 characters
};

// The item's address rounded up to a multiple of 4.
std::uintptr_t Aligner_4(std::uintptr_t adresse);

class TBoite_de_dialogue : public Classkelm {
 public:
  static constexpr std::int32_t nombre_maximal_elements = 60;
  // WS_POPUP, WS_VISIBLE, WS_CAPTION, WS_SYSMENU, DS_CENTER, DS_MODALFRAME,
  // DS_SETFONT.
  static constexpr std::uint32_t style_defaut = 0x90C808C0u;

  std::uint32_t style = style_defaut;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t largeur = 0;
  std::int16_t hauteur = 0;
  std::int16_t hauteur_ligne = 8;
  std::int16_t largeur_caractere = 4;
  std::string titre;  // at most 80 characters
  bool fonte_fixe = false;  // "courier new" instead of "MS Sans Serif"
  std::int32_t nombre_elements = 0;
  // Creation order, which is also the tab and z order.
  std::array<TElement_dialogue, nombre_maximal_elements> elements;

  TBoite_de_dialogue(const std::string& titre_, std::int16_t x_, std::int16_t y_, std::int16_t largeur_,
                     std::int16_t hauteur_);

  void Positionner(std::int16_t x_, std::int16_t y_, std::int16_t largeur_, std::int16_t hauteur_);
  // The dialog starts hidden.
  void Invisible();
  // Appends a copy; false, after an error box, when the template is full.
  bool Ajouter(const TElement_dialogue& element);
  // Item i (from 1) copied out; an error box and the record left as it was
  // when there is no such item.
  bool Element(std::int32_t i, TElement_dialogue& element) const;
  void Remplacer(std::int32_t i, const TElement_dialogue& element);

  std::int32_t Ordonnee_ligne(std::int32_t n) const;
  std::int32_t Abscisse_colonne(std::int32_t n) const;

  void Ajouter_texte(std::int32_t ligne, std::int32_t colonne, const std::string& texte,
                     std::uint16_t style_supplementaire = 0);
  void Ajouter_trait(std::int32_t ligne, std::int32_t colonnes);
  // Enlarges the box to hold its title and every item; never shrinks it.
  void Ajuster();
  void Ajouter_OK(std::int32_t largeur_bouton);
  void Ajouter_OK_Annuler(std::int32_t largeur_bouton);
  // A centred default push button below everything; width 0 gives 15
  // character widths.
  void Ajouter_bouton(const std::string& texte, std::int32_t largeur_bouton, std::uint16_t identificateur);

  // False, after an error box naming it, when two items share a non-zero ID.
  bool Verifier_identificateurs() const;
  // The template in the Windows format; null when the IDs clash or no memory
  // could be had. The caller owns the block.
  std::unique_ptr<TBloc_memoire> Construire_modele() const;

  // Item builders: each fills the record given and does not append it.
  void Element_vide(TElement_dialogue& e) const;
  void Element_texte(TElement_dialogue& e, const std::string& texte) const;
  void Element_icone(TElement_dialogue& e, const std::string& nom_ressource) const;
  void Element_liste(TElement_dialogue& e, std::int32_t colonnes, std::int32_t lignes) const;
  void Element_saisie(TElement_dialogue& e) const;
  void Element_bouton(TElement_dialogue& e) const;
  void Element_bouton_defaut(TElement_dialogue& e) const;
  void Element_groupe(TElement_dialogue& e, const std::string& texte) const;
  void Element_radio(TElement_dialogue& e, const std::string& texte) const;
  void Element_case(TElement_dialogue& e, const std::string& texte) const;
  void Element_dessine(TElement_dialogue& e) const;
  void Element_defilement_horizontal(TElement_dialogue& e) const;
  void Element_defilement_vertical(TElement_dialogue& e) const;
  // An up-down control attaches itself to the item appended just before it.
  void Element_compteur(TElement_dialogue& e) const;
};

// A box of text lines closed by one OK button; its height comes from its
// items.
class TBoite_de_dialogue_information : public TBoite_de_dialogue {
 public:
  explicit TBoite_de_dialogue_information(const std::string& titre_);
  void Terminer();
};

// Text lines, then a list box (ID 101) with OK and Cancel below it.
class TBoite_de_dialogue_liste : public TBoite_de_dialogue_information {
 public:
  static constexpr std::uint16_t identificateur_liste = 101;

  explicit TBoite_de_dialogue_liste(const std::string& titre_);
  void Ajouter_liste(std::int32_t colonnes, std::int32_t lignes);
};
