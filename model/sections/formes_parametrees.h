#pragma once
// The writer of the outline file "WProfils.dat": one typical size of each
// shape code, read from a shapes text file, built by the parametric shapes,
// cut into points and stored scrambled. The library's previews and the
// shape buttons draw from it.

#include "foundation/listes.h"
#include "model/sections/geometrie_section.h"

#include <cstdint>
#include <string>
#include <vector>

class TFichier_texte;

class TFormes_section_parametrees : public Classkelm {
 public:
  // The reader's limits, which the file keeps within.
  static constexpr std::int32_t maximum_points = 2900;
  static constexpr std::int32_t maximum_points_contour = 300;

  std::int32_t nombre_points = 0;
  std::int32_t plus_grand_contour = 0;
  std::uint16_t premiers[111] = {};
  std::uint16_t derniers[111] = {};
  // From 1.
  std::vector<double> x = std::vector<double>(maximum_points + 1);
  std::vector<double> y = std::vector<double>(maximum_points + 1);
  std::vector<std::int32_t> contours = std::vector<std::int32_t>(maximum_points + 1);

  // Reads the shapes file and writes the outline file; false, with the reason
  // in erreur, when the shapes file is missing or a shape is malformed (the
  // shapes before it are written all the same) or the file cannot be written.
  bool Convertir(const std::string& fichier_formes, const std::string& fichier_sortie, std::string& erreur);
  // Adds the outline of one shape; false when it cannot be built or does not
  // fit the table.
  bool Convertir_forme(std::int32_t code, const Dimensions_forme& dimensions);
  void Brouiller();
  // The listing of the table as it is written.
  void Editer(TFichier_texte& listing) const;
  bool Ecrire(const std::string& chemin) const;
};

// The points of contour k of a built outline, in its running direction,
// with a step length for arcs and circles.
std::vector<std::pair<double, double>> Discretiser_contour(const TGeometrie_section_droite& g, std::int32_t k,
                                                           double pas, bool cercle_fin);
