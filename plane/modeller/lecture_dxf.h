#pragma once
// Reader of plane drawings in the ASCII DXF exchange form: the lines, arcs,
// circles and 2-D polylines (bulged pieces as arcs) of the ENTITIES
// section, in world axes and scaled to metres. The line style is carried
// from entity to entity: the last line type read or layer looked up sets it.
// A damaged file is read up to the line that fails; the entity it cuts is
// left out.

#include "plane/modeller/fenetre_iddao.h"

#include <cstdint>
#include <string>
#include <vector>

struct TDessin_dxf {
  // genre 1 segment, 2 arc counter-clockwise from 1 to 2 about the centre,
  // 9 circle (both ends at the same point); code 101 or 102.
  std::vector<TTrace_courbe> courbes;
  // The number of the line where the reading failed, 0 when it did not.
  std::int32_t ligne_erreur = 0;
  // A polyline had more vertices than are kept (its first 198).
  bool sommets_perdus = false;
};

// 1 continuous, 2 dashed, 0 for a line type name that is neither.
std::int32_t Style_type_ligne(const std::string& nom);

// The text read from a DXF file; false for a damaged one, with ligne_erreur
// set and the curves read before that line.
bool Lire_texte_dxf(const std::string& texte, double echelle, TDessin_dxf& dessin);
// False when the file cannot be read, with ligne_erreur 0.
bool Lire_fichier_dxf(const std::string& nom, double echelle, TDessin_dxf& dessin);
