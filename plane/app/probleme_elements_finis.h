#pragma once
// The dialog that asks the kind of a model read or handed over without
// one: plane stress or strain, axisymmetry, plane or axisymmetric heat
// conduction, or a cross-section. Each click sets the kind at once.

#include "foundation/dialogue_indirect.h"

#include <cstdint>

class TStructure;

class TProbleme_elements_finis : public TDialogue_indirect {
 public:
  TStructure* Structure;  // not owned

  // The kind becomes plane stress, the first choice.
  TProbleme_elements_finis(TWindowsObject* parent, TStructure* structure);
  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;
  // The kind of a radio button, 0 for any other control.
  static std::int32_t Type_du_bouton(std::int32_t identifiant);
};
