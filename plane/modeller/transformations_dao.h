#pragma once
// The modeless transformations dialog of the geometry editor: it builds a
// translation, rotation or mirror from picks and typed values, shows it in
// the drawing, and moves or copies the curves picked one at a time or
// lying inside a rubber-band rectangle.

#include "foundation/dialogue_indirect.h"

#include <cstdint>
#include <memory>
#include <vector>

class TFenetre_dao;
class TTransformation;
struct TTrace_courbe;

class TMenu_transformations_dao : public TDialogue_indirect {
 public:
  TFenetre_dao* fenetre = nullptr;

  explicit TMenu_transformations_dao(TFenetre_dao* f);
  // Builds the hidden dialog window and ticks its two default radios.
  void Preparer();
  void Traiter_message(TMessage_fenetre& message) override;
  void Fermeture(TMessage_fenetre& message) override;
  void Activation_cadre(TMessage_fenetre& message) override;

  void Executer(std::int32_t genre);
  // Nothing when the user cancelled or the data were too small.
  std::unique_ptr<TTransformation> Transformation(std::int32_t genre);
  void Copier(const TTransformation& t, bool symetrie, bool par_designation);
  void Deplacer(const TTransformation& t, bool par_designation);
  // The curves with both points strictly inside the rectangle, in list
  // order; with retirer they are erased and deleted as they are taken.
  std::vector<TTrace_courbe> Courbes_dans_rectangle(double x1, double y1, double x2, double y2, bool retirer);

  // The kind of a push button, 0 for another control.
  static std::int32_t Genre_bouton(std::int32_t identifiant);

 private:
  bool Coche(std::int32_t identifiant) const;
  std::unique_ptr<TTransformation> Definir_translation(std::int32_t genre);
  std::unique_ptr<TTransformation> Definir_rotation(std::int32_t genre);
  std::unique_ptr<TTransformation> Definir_symetrie(std::int32_t genre);
};

// Copies n of a copy count field: 1 to 20.
constexpr std::int32_t copies_maximum = 20;
