#pragma once
// The forms that give a beam section its shape and values: the chooser of
// parametric shapes (48 shapes, or the 10 that may vary along a beam), the
// dimension forms of a constant and of a varying shape, the values-only
// form and the section taken from the profiles library.

#include "foundation/dialogue_indirect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TFormes_section_profils;
class TSection_poutre;

// The shape code of a chooser button 51..98; 0 outside.
std::int32_t Code_bouton_forme(std::int32_t bouton);

class TSection_parametree : public TDialogue_indirect {
 public:
  static constexpr std::int32_t premier_bouton = 51;
  static constexpr std::int32_t dernier_bouton = 98;

  TWindowsObject* Parent = nullptr;  // not owned
  std::uint16_t Bouton_choisi = premier_bouton;
  std::uint16_t Bouton_precedent = premier_bouton;
  std::unique_ptr<TFormes_section_profils> Formes;

  // complet: the 48 shapes; otherwise the 10 of varying sections.
  TSection_parametree(TWindowsObject* parent_, bool complet);
  ~TSection_parametree() override;

  void Traiter_message(TMessage_fenetre& message) override;
  void Dessiner_bouton(HDC dc, std::int32_t identificateur, std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                       std::int32_t bas) override;
  std::int32_t Code_forme() const { return Code_bouton_forme(Bouton_choisi); }
};

// The labels of the dimension fields of a shape, n of them.
std::vector<std::string> Libelles_dimensions(std::int32_t code, std::int32_t n);
// The designation of a shape from its dimensions typed in millimetres.
std::string Designation_forme(std::int32_t code, const std::vector<double>& mm);

// numero: the section's number (1..80), shown in the titles. True when the
// section was changed.
bool Saisir_section_parametree(TWindowsObject* parent, std::int32_t numero, TSection_poutre& section);
bool Saisir_section_variable(TWindowsObject* parent, std::int32_t numero, TSection_poutre& section);
bool Saisir_section_quelconque(TWindowsObject* parent, std::int32_t numero, TSection_poutre& section);
// True when a profile was chosen.
bool Section_de_bibliotheque(TWindowsObject* parent, TSection_poutre& section);
