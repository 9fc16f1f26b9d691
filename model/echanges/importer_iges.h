#pragma once
// Reader of drawings in the fixed 80-column IGES exchange form: straight
// lines and circular arcs, moved by their transformation matrices, scaled,
// and written as the "seg"/"arc"/"fin" contour text the section-outline
// import reads.

#include "foundation/classkelm.h"

#include <cstdint>
#include <string>

class TTransformation_iges : public Classkelm {
 public:
  // Row by row.
  double R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double T[3] = {};

  void Appliquer(double& x, double& y, double& z) const;
  // Negative for a mirror in the plane: arcs then run the other way.
  double Determinant_plan() const { return R[0] * R[4] - R[1] * R[3]; }
};

class TDirectory_iges : public Classkelm {
 public:
  std::string enregistrements;
  std::int32_t type_entite = 0;
  std::int32_t pointeur_parametres = 0;
  std::int32_t nombre_lignes_parametres = 0;
  std::int32_t code_trace = 0;
  std::int32_t pointeur_transformation = 0;

  // Field k (1..20), 8 characters.
  std::string Champ(std::int32_t k) const;
};

class TParametres_iges : public Classkelm {
 public:
  static constexpr std::int32_t nombre_maximal = 30;

  std::int32_t nombre = 0;
  std::string valeurs[nombre_maximal];
};

class TImporter_iges : public Classkelm {
 public:
  static constexpr std::int32_t numero_copie = 37;
  static constexpr std::int32_t numero_contours = 36;

  std::string Nom_fichier_contours() const;
  // True when no error occurred; otherwise the error is shown.
  bool Importer(const std::string& nom_fichier, double facteur);
  // The error of the last import (0 when none) and its detail text.
  std::int32_t erreur = 0;
  std::string texte_erreur;
};
