#pragma once
// The dialog that lists the load combinations of a structure and lets the
// user add, delete and edit them on a working copy; OK puts the copy back
// into the structure and marks the document modified when it differs.

#include "foundation/dialogue_indirect.h"

#include <cstdint>
#include <memory>

class TCombinaisons;
class TFenetre_principale;
class TListBox;
class TStructure;

class TDialogue_combinaisons : public TDialogue_indirect {
 public:
  TFenetre_principale* Parent;  // not owned
  std::int32_t Selection = 0;  // from 0
  TStructure* Structure;  // not owned
  std::unique_ptr<TCombinaisons> Copie;
  TListBox* Liste = nullptr;  // a child of the dialog

  TDialogue_combinaisons(TFenetre_principale* parent_, TStructure* structure);
  ~TDialogue_combinaisons() override;

  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Valider() override;

 private:
  void Remplir_liste();
  void Editer(std::int32_t indice);
};

TBoite_de_dialogue* Boite_combinaisons();
