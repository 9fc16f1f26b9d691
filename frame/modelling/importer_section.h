#pragma once
// Section outlines drawn outside the program: the plane modeller's ".geo"
// geometry file (points, then segments and arcs, either as curves or in the
// older separate blocks) and the contour text of the IGES reader, turned
// into a free section outline of closed contours.

#include "foundation/classkelm.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TFichier_texte;
class TSection_droite;

class TImporter_une_section_droite : public Classkelm {
 public:
  static constexpr std::int32_t points_maximum = 1000;

  // Coordinates times echelle are metres; two points nearer than
  // echelle x tolerance are one.
  TImporter_une_section_droite(double echelle, double tolerance);
  ~TImporter_une_section_droite() override;

  bool Lire_fichier_geo(const std::string& nom);
  // The file is erased after reading.
  bool Lire_fichier_contours(const std::string& nom);
  // The section read, handed over; nil after a failure.
  std::unique_ptr<TSection_droite> Section_lue();

 private:
  double tolerance_fusion;
  double echelle;
  std::unique_ptr<TSection_droite> section;
  // The file's points by number, in file units.
  std::vector<std::pair<double, double>> points_fichier;

  std::int32_t Point(double y, double z);
  void Ajouter_segment(double y1, double z1, double y2, double z2);
  void Ajouter_cercle(double yc, double zc, double y, double z);
  void Ajouter_arc(double yc, double zc, double y1, double z1, double y2, double z2);
  // A file point by number; false (the line is ignored) outside those read.
  bool Point_fichier(std::int32_t n, double& y, double& z) const;
  bool Lire_contours(TFichier_texte& f);
  void Nouvelle_section();
};
