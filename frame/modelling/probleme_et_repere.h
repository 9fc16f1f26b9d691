#pragma once
// Two small dialogs of the frame modeller: the kind of structure a new model
// is (plane frame, space frame, plane grid), and the two viewing angles of
// the drawing with a live preview of the axes.

#include "foundation/dialogue_indirect.h"

#include <cstdint>

class TBoite_de_dialogue;
class TEdit;
class TFenetre_principale;
class TScrollBar;

TBoite_de_dialogue* Boite_dialogue_probleme();
TBoite_de_dialogue* Boite_dialogue_repere();

// Buttons 51, 52 and 53 stand for problem types 7, 8 and 9.
class TProbleme : public TDialogue_indirect {
 public:
  std::int32_t Choix_precedent = 51;
  std::int32_t Choix_courant = 51;

  // Empties the current model's problem type until OK sets it.
  explicit TProbleme(TWindowsObject* parent_);

  void Traiter_message(TMessage_fenetre& message) override;
  void Dessiner_bouton(HDC dc, std::int32_t identificateur, std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                       std::int32_t bas) override;
};

class TMenu_repere : public TDialogue_indirect {
 public:
  TFenetre_principale* Proprietaire = nullptr;  // not owned
  // Degrees, each in [-180, 180]; the first turns the view, the second tilts it.
  std::int32_t Angle_1 = 0;
  std::int32_t Angle_2 = 0;
  // Children of the dialog.
  TEdit* Edit_1 = nullptr;
  TEdit* Edit_2 = nullptr;
  TScrollBar* Barre_1 = nullptr;
  TScrollBar* Barre_2 = nullptr;

  explicit TMenu_repere(TFenetre_principale* proprietaire);

  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Valider() override;
  void Dessin_element(TMessage_fenetre& message) override;

  void Afficher_angles();
  void Defilement_angle(std::int32_t numero, std::int32_t code);
  void Lire_angle(std::int32_t numero);
  void Valeurs_par_defaut();
  void Redessiner_apercu();

 private:
  void Dessiner_apercu(HDC dc, const RECT& r);
};
