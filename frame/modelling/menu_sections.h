#pragma once
// The sections palette: composes the current section number from a colour,
// a line style and a page, gives it to beams by designation, by group or by
// window, and defines what a section number is (typed values, a library
// profile, a parametrised or varying shape, an imported outline).

#include "model/structure/menu_attribut.h"

#include <cstdint>
#include <memory>

class TEdit;
class TFenetre_ossature_principale;
class TSection_droite;
class TSection_poutre;
class TStatic;
class TUpdown;

TBoite_de_dialogue* Boite_dialogue_sections();

class TMenu_sections : public TMenu_attribut {
 public:
  TFenetre_ossature_principale* Proprietaire = nullptr;  // not owned
  // 0 solid, 20 dashed.
  std::uint8_t Style = 0;
  TEdit* Edit_page = nullptr;
  TUpdown* Compteur_page = nullptr;
  std::int32_t Page = 0;
  TStatic* Texte_numero = nullptr;

  explicit TMenu_sections(TFenetre_ossature_principale* proprietaire);

  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Dessiner_bouton(HDC dc, std::int32_t identificateur, std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                       std::int32_t bas) override;
  void Choisir(std::uint8_t indice) override;

  // 40 x page + style + colour, always in 1..80.
  std::int32_t Numero_section() const;
  void Actualiser_numero();
  void Trait_continu();
  void Trait_discontinu();
  // The page typed in the edit, taken only when it is 0 or 1.
  void Page_modifiee();

  void Affecter_section(std::int32_t poutre);
  void Affecter_par_poutre();
  void Affecter_par_groupe();
  void Affecter_par_fenetre();
  // The section of a designated beam (beam 1 when one section is in use);
  // -1 without an active beam or when cancelled.
  std::int32_t Section_designee();
  void Section_quelconque();
  void Section_parametree();
  void Section_variable();
  void Section_bibliotheque();
  void Importer_iges();
  void Importer_geo();
  void Tourner_section();
  // Edits a copy of record S, which replaces it only when the form succeeds.
  bool Modifier_section(std::int32_t S);
  void Modifier_section_designee();
  void Aide();

 private:
  // Record S replaced by the new one (the list frees the old one).
  void Remplacer(std::int32_t S, std::unique_ptr<TSection_poutre> section);
  // A shape picked from the shapes dialog, its dimensions constant along
  // the beam or varying.
  void Section_de_forme(bool constante);
  void Adopter_contour(std::int32_t S, std::unique_ptr<TSection_droite> contour);
  void Avant_commande();
  void Apres_commande();
  void Modifie();
};
