#pragma once
// The small modeless palette from which an attribute number 0 to 20 is picked
// with one of 21 colour buttons; the sample button shows the current one. The
// sections and materials palettes derive from it and give its template.

#include "foundation/dialogue_indirect.h"

#include <cstdint>

class TMenu_attribut : public TDialogue_indirect {
 public:
  static constexpr std::int32_t id_echantillon = 49;
  static constexpr std::int32_t id_premier = 50;
  static constexpr std::int32_t id_dernier = 70;

  std::int32_t Attribut = 11;
  std::int32_t Type_palette = 0;

  TMenu_attribut(TWindowsObject* parent_, TBoite_de_dialogue* boite, std::int32_t type_palette);

  void Traiter_message(TMessage_fenetre& message) override;
  void Dessiner_bouton(HDC dc, std::int32_t identificateur, std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                       std::int32_t bas) override;
  virtual void Choisir(std::uint8_t attribut);
};
