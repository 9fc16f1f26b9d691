#pragma once
// Geometric transformations of the frame model: a translation, a rotation
// about an axis or a mirror in a plane, and the modeless dialog that moves
// the chosen beams by one or adds up to 200 successive transformed copies.

#include "foundation/dialogue_indirect.h"
#include "foundation/listes.h"

#include <cstdint>

class TBoite_de_dialogue;
class TFenetre_principale;

class TTransformation_ossature : public Classkelm {
 public:
  static constexpr std::int32_t aucune = 0;
  static constexpr std::int32_t translation = 1;
  static constexpr std::int32_t rotation = 2;
  static constexpr std::int32_t symetrie = 3;

  TFenetre_principale* Proprietaire = nullptr;  // not owned
  std::int32_t Genre = aucune;
  double Matrice[4][4] = {};

  explicit TTransformation_ossature(TFenetre_principale* proprietaire) : Proprietaire(proprietaire) {}

  // Metres and radians; each changes nothing when its data define nothing.
  void Definir_translation(double dx, double dy, double dz);
  void Definir_rotation(double angle, const double (&p1)[3], const double (&p2)[3]);
  void Definir_symetrie(const double (&p1)[3], const double (&p2)[3], const double (&p3)[3]);
  // Asks the data of operation code 142 to 155; true when defined.
  bool Definir(std::int32_t code);
  void Appliquer(double& x, double& y, double& z) const;
  // A direction turns with the transformation, without its translation.
  void Appliquer_direction(double (&v)[3]) const;

 private:
  bool Noeud(std::int32_t invite, double (&p)[3]) const;
};

TBoite_de_dialogue* Boite_dialogue_transformations();

class TMenu_transformations : public TDialogue_indirect {
 public:
  TFenetre_principale* Proprietaire = nullptr;  // not owned

  explicit TMenu_transformations(TFenetre_principale* proprietaire);

  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;

  std::int32_t Entite_choisie();
  std::int32_t Operation_choisie();
  void Executer(std::int32_t code);
  void Deplacer(const TTransformation_ossature& t, const TEntiers& selection);
  // False when the beam list filled up.
  bool Copier(const TTransformation_ossature& t, const TEntiers& selection);

 private:
  bool Appliquer(const TTransformation_ossature& t, const TEntiers& selection);
};
