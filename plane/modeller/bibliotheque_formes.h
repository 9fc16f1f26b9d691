#pragma once
// The shape library: a numbered, parametrised shape (plates with holes or
// notches, rings, disks, sections, a link arm, a rack tooth, an eye, a
// perforated disk, a finned base) built into the empty geometry through the
// editing services, with the sub-domain lines for block meshing on request.

#include "foundation/listes.h"

#include <cstdint>
#include <memory>
#include <string>

class TDialogue_standard;
class TFenetre_iddao;
struct TPoint_2d;

class TBibliotheque_formes : public Classkelm {
 public:
  static constexpr std::int32_t contour = 1;
  static constexpr std::int32_t sous_domaine = 2;

  TFenetre_iddao* proprietaire = nullptr;  // not owned
  std::unique_ptr<TDialogue_standard> dialogue;
  std::string titre;
  std::int32_t couleur = 10;
  bool sous_domaines = false;

  TBibliotheque_formes(TFenetre_iddao* proprietaire_, bool sous_domaines_);
  ~TBibliotheque_formes() override;

  void Executer();
  // Builds shape n with the values of its fields, in display units, as the
  // dialog would give them; false when n names no shape or a condition
  // fails (nothing is then built).
  bool Construire(std::int32_t n, const double* valeurs, std::int32_t nombre);
  // Whether n names a shape.
  static bool Forme_existe(std::int32_t n);

  void Segment(std::int32_t genre, TPoint_2d a, TPoint_2d b);
  void Arc(std::int32_t genre, TPoint_2d c, TPoint_2d t1, TPoint_2d t2);
  void Symetrie(TPoint_2d a, TPoint_2d b);
  void Translater(double dx, double dy);
  void Tourner(double angle);

 private:
  // The fields of shape n added to the dialog; the count of values.
  std::int32_t Ajouter_champs(std::int32_t n);
  bool Avec_origine(std::int32_t n) const;
  bool Generer(std::int32_t n, const double* v);
};
