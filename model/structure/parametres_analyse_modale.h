#pragma once
// Settings of an eigenvalue analysis, vibration modes or buckling, with the
// "$modes propres" and "$flambement" blocks of the model files.

#include "foundation/listes.h"

#include <cstdint>

class TFichier_texte;

class TParametres_analyse_modale : public Classkelm {
 public:
  static constexpr std::int32_t modes_propres = 15;
  static constexpr std::int32_t flambement = 14;
  static constexpr std::int32_t pas_de_temps = 17;

  std::int32_t Nature;
  // 1 subspace iteration, 2 inverse iteration.
  std::int32_t Methode = 1;
  std::int32_t Nombre = 1;
  double Precision = 0.01;
  double Decalage = 0;
  bool Energie = false;

  explicit TParametres_analyse_modale(std::int32_t nature);
  void Defaut();
  void Ecrire(TFichier_texte& fichier) const;
  void Lire(TFichier_texte& fichier);
};
